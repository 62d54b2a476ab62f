#include "bridge/images/image_designation.h"

#include <windows.h>

#include <stdlib.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string_buffer.h"
#include "core/objects/reference_counted.h"
#include "core/strings/wide_string.h"
#include "windows/window/image_value.h"

// Counted among the live objects, so that a record its user never releases is seen.
CDesignationImage::CDesignationImage() { ox::NoteCountedObjectBorn(); }

CDesignationImage::~CDesignationImage() {
  ox::NoteCountedObjectDied();
  for (wchar_t*& text : m_texts) {
    free(text);
    text = nullptr;
  }
  for (IFournisseurImage* provider : {m_providerA, m_providerC, m_providerB})
    if (provider) provider->Libere();
  m_value.Libere();
}

void CDesignationImage::Detruit(uint32_t flags) {
  if (flags & 1)
    delete this;
  else
    this->~CDesignationImage();
}

int32_t CDesignationImage::Release() {
  const LONG count = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&m_references));
  if (count == 0) Detruit(1);
  return count;
}

void CDesignationImage::AjouteReference() { InterlockedIncrement(reinterpret_cast<volatile LONG*>(&m_references)); }

void CDesignationImage::SetText(int32_t index, const wchar_t* text) {
  wchar_t* copy = text ? pszDupliqueTexte(text) : nullptr;
  free(m_texts[index]);
  m_texts[index] = copy;
}

void CDesignationImage::SetTexte1(const wchar_t* text) { SetText(0, text); }
void CDesignationImage::SetTexte2(const wchar_t* text) { SetText(1, text); }
void CDesignationImage::SetTexte3(const wchar_t* text) { SetText(2, text); }
void CDesignationImage::SetTexte4(const wchar_t* text) { SetText(3, text); }
void CDesignationImage::SetTexte5(const wchar_t* text) { SetText(4, text); }
void CDesignationImage::SetNombre1(int32_t value) { m_numbers[0] = value; }
void CDesignationImage::SetNombre2(int32_t value) { m_numbers[1] = value; }
void CDesignationImage::SetNombre3(int32_t value) { m_numbers[2] = value; }

void CDesignationImage::SetPaire(int32_t first, int32_t second) {
  m_pair[0] = first;
  m_pair[1] = second;
}

void CDesignationImage::SetValeur(const CChaineVM& value) {
  m_value.PartageTexte(value.pTexte());
  m_flags |= ox::kDesignationValueSet;
}

void CDesignationImage::SetRoutineValeur(PFN_VALEUR routine) { m_routine = routine; }
void CDesignationImage::SetMot(uint32_t word) { m_word = word; }

CChaineVM* CDesignationImage::pValeur() {
  if (m_flags & ox::kDesignationValueSet) return &m_value;
  if (m_routine)
    m_routine(this);
  else if (m_providerA && m_providerA->nVersion() >= ox::kProviderVersionWithPictures)
    m_providerA->FournitValeur(*this);
  else if (m_providerC)
    m_providerC->FournitValeur(*this);
  return &m_value;
}

void CDesignationImage::SetFournisseur(IFournisseurImage* provider) {
  if (provider) provider->AjouteReference();
  if (m_providerB) m_providerB->Libere();
  m_providerB = provider;
}

void CDesignationImage::SetFournisseurs(IFournisseurImage* providerA, IFournisseurImage* providerC) {
  if (providerA) providerA->AjouteReference();
  if (providerC) providerC->AjouteReference();
  if (m_providerA) m_providerA->Libere();
  if (m_providerC) m_providerC->Libere();
  m_providerA = providerA;
  m_providerC = providerC;
  m_flags = (m_flags & ~uint32_t(ox::kDesignationProviderA | ox::kDesignationProviderC)) |
            (providerA ? ox::kDesignationProviderA : 0) | (providerC ? ox::kDesignationProviderC : 0);
}

void CDesignationImage::Copie(const CDesignationImage& other) {
  if (&other == this) return;
  SetTexte1(other.m_texts[0]);
  SetTexte2(other.m_texts[1]);
  SetTexte3(other.m_texts[2]);
  SetNombre1(other.m_numbers[0]);
  SetNombre2(other.m_numbers[1]);
  SetNombre3(other.m_numbers[2]);
  SetPaire(other.m_pair[0], other.m_pair[1]);
  SetTexte4(other.m_texts[3]);
  SetTexte5(other.m_texts[4]);
  SetValeur(other.m_value);
  SetRoutineValeur(other.m_routine);
  SetMot(other.m_word);
  SetFournisseurs(other.m_providerA, other.m_providerC);
  SetFournisseur(other.m_providerB);
  m_flags = other.m_flags;
}

CDesignationImage* pclDesignationDepuisValeur(const CValeur& valeur) {
  if (valeur.nCode() == uint8_t(ox::TypeCode::kLibraryObject)) {
    // An image value designates the picture by the name it was loaded from; a picture made in memory, or
    // another library object, designates nothing that can travel.
    const CImageValeur* pclImage = CImageValeur::pclDepuisValeur(valeur);
    if (!pclImage || !pclImage->pszGetNom()[0]) return nullptr;
    auto* pDesignation = new CDesignationImage;
    pDesignation->SetTexte1(pclImage->pszGetNom());
    return pDesignation;
  }
  auto* pDesignation = new CDesignationImage;
  if (valeur.nCode() == uint8_t(ox::TypeCode::kVmBytes)) {
    CChaineVMA octets;
    valeur.nGetTamponVM(octets);
    // Both kinds of string share one buffer layout: the picture's bytes are the designation's value as they are.
    CChaineVM partage;
    ChaineVMAffecteRef(partage.ppVariable(), octets.pTexte());
    pDesignation->SetValeur(partage);
  } else {
    CValeur porteur;
    pDesignation->SetTexte1(pszValeurEnChaine(valeur, porteur));
  }
  return pDesignation;
}
