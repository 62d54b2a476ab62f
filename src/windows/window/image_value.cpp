#include "windows/window/image_value.h"

#include <windows.h>

#include <string.h>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_converter.h"
#include "bridge/values/value_result.h"
#include "windows/window/window.h"

namespace {
// The operation table of the image values: a library object of code 30 that starts with it is one of them.
const void* gpTableImageValeur = nullptr;
}  // namespace

CImageValeur::CImageValeur(CFenetre* fenetre) : m_fenetre(fenetre) {
  nRef = 1;
  // The class is final: every value shares this table.
  if (!gpTableImageValeur) {
    memcpy(&gpTableImageValeur, static_cast<const void*>(this), sizeof gpTableImageValeur);
    ox::InstalleLecteurTexteObjet(&pszTexteObjet);
  }
}

const wchar_t* CImageValeur::pszTexteObjet(const COXUnknown* objet) {
  // Only the table of an image value is compared: the shape is packed, as in pclDepuisValeur.
  const void* table = nullptr;
  memcpy(&table, static_cast<const void*>(objet), sizeof table);
  if (table != gpTableImageValeur) return nullptr;
  const wchar_t* nom = static_cast<const CImageValeur*>(objet)->pszGetNom();
  return *nom ? nom : nullptr;
}

CImageValeur* CImageValeur::pclDepuisValeur(const CValeur& valeur) {
  COXUnknown* objet = nullptr;
  if (valeur.nGetCodeGenre(&objet) != ox::kResultOk || !objet || !gpTableImageValeur) return nullptr;
  // The shape is packed: an object of another kind may lie on any boundary.
  const void* table = nullptr;
  memcpy(&table, static_cast<const void*>(objet), sizeof table);
  if (table != gpTableImageValeur) return nullptr;
  return static_cast<CImageValeur*>(objet);
}

void CImageValeur::StockeDans(CValeur& valeur) { valeur.SetType30(this); }

CImageValeur::~CImageValeur() { Vide(); }

void CImageValeur::Detruit(uint32_t flags) {
  this->CImageValeur::~CImageValeur();
  if (flags & 1) ::operator delete(this);
}

int32_t CImageValeur::Release() {
  const int32_t reste = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&nRef));
  if (reste == 0) Detruit(1);
  return reste;
}

int32_t CImageValeur::AjouteReference() { return InterlockedIncrement(reinterpret_cast<volatile LONG*>(&nRef)); }

void CImageValeur::Copie(const CImageValeur& source) {
  if (&source == this) return;
  IImagePeintre* image = source.m_image;
  if (!image) {
    Vide();
    return;
  }
  if (IImagePeintre* copie = image->pclCopie(0)) {
    AdopteImage(copie);
    return;
  }
  SetImage(image);
}

void CImageValeur::SetImage(IImagePeintre* image) {
  if (image) image->nAjouteReference();
  AdopteImage(image);
}

void CImageValeur::AdopteImage(IImagePeintre* image) {
  IImagePeintre* ancienne = m_image;
  m_image = image;
  if (ancienne) ancienne->nLibere();
}
