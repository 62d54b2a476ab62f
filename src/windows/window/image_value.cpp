#include "windows/window/image_value.h"

#include <windows.h>

#include <ox220obj/painter_image.h>

#include "windows/window/window.h"

CImageValeur::CImageValeur(CFenetre* fenetre) : m_fenetre(fenetre) { nRef = 1; }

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
