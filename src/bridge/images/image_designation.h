// Where a picture comes from: a designation text, bytes already in memory, a routine that produces them, or
// an object that provides them.
#ifndef BRIDGE_IMAGES_IMAGE_DESIGNATION_H
#define BRIDGE_IMAGES_IMAGE_DESIGNATION_H

#include <stdint.h>

#include "bridge/vm/vm_string.h"

class CDesignationImage;

// An object that provides the bytes of a picture, held by the record with a reference. The record's owner gives
// its providers; no object of the library is one.
class IFournisseurImage {
 public:
  virtual void AjouteReference() = 0;
  virtual void Libere() = 0;
  // The provider's version: a provider in the first place is asked for the picture from version 8 on.
  virtual int32_t nVersion() = 0;
  // Fills the record's value (`CDesignationImage::ValeurAFournir`).
  virtual void FournitValeur(CDesignationImage& record) = 0;

 protected:
  ~IFournisseurImage() = default;
};

namespace ox {
enum DesignationFlag : uint32_t {
  kDesignationValueSet = 0x1,  // the value was set explicitly
  kDesignationProviderA = 0x10,
  kDesignationProviderC = 0x80,
};
constexpr int32_t kProviderVersionWithPictures = 8;
}  // namespace ox

// The record of an image designation. The meaning of texts 2 to 5, of the three numbers, of the pair and of
// the word belongs to the controls that fill and read them. Reference counted when it lives on the heap (its
// count starts at 0 and its user takes the references); embedded in other objects, it dies with its owner.
class CDesignationImage {
 public:
  using PFN_VALEUR = void (*)(CDesignationImage* record);

  CDesignationImage();
  CDesignationImage(const CDesignationImage&) = delete;
  CDesignationImage& operator=(const CDesignationImage&) = delete;

  // Slots, in their fixed order: destroy, release, then the setters.
  virtual void Detruit(uint32_t flags);
  // Drops one reference; the last destroys the record. Answers the new count.
  virtual int32_t Release();
  // Each text setter frees the previous copy and keeps a copy of the text, or null.
  virtual void SetTexte1(const wchar_t* text);
  virtual void SetTexte2(const wchar_t* text);
  virtual void SetTexte3(const wchar_t* text);
  virtual void SetNombre1(int32_t value);
  virtual void SetNombre2(int32_t value);
  virtual void SetNombre3(int32_t value);
  virtual void SetPaire(int32_t first, int32_t second);
  virtual void SetTexte4(const wchar_t* text);
  virtual void SetTexte5(const wchar_t* text);
  // Shares the buffer of a virtual-machine string and marks the value as set explicitly.
  virtual void SetValeur(const CChaineVM& value);
  virtual void SetRoutineValeur(PFN_VALEUR routine);
  virtual void SetMot(uint32_t word);

  void AjouteReference();
  // The value: the one set explicitly, or else what the routine, provider A (version 8 or more) or provider C
  // fills, in that order of preference.
  CChaineVM* pValeur();
  // Where a routine or a provider writes the value.
  CChaineVM& ValeurAFournir() { return m_value; }
  // Replaces provider B: releases the previous one and takes a reference on the new one.
  void SetFournisseur(IFournisseurImage* provider);
  // Sets providers A and C, taking a reference on each (and their flag bits).
  void SetFournisseurs(IFournisseurImage* providerA, IFournisseurImage* providerC);
  // Every field of the other through the setters; the texts are copied, not shared.
  void Copie(const CDesignationImage& other);

  const wchar_t* pszTexte(int32_t index) const { return m_texts[index - 1]; }
  int32_t nNombre(int32_t index) const { return m_numbers[index - 1]; }
  int32_t nPremierDePaire() const { return m_pair[0]; }
  int32_t nSecondDePaire() const { return m_pair[1]; }
  uint32_t nDrapeaux() const { return m_flags; }
  uint32_t nMot() const { return m_word; }
  int32_t nReferences() const { return m_references; }
  IFournisseurImage* pclFournisseurA() const { return m_providerA; }
  IFournisseurImage* pclFournisseurB() const { return m_providerB; }
  IFournisseurImage* pclFournisseurC() const { return m_providerC; }

 protected:
  virtual ~CDesignationImage();

 private:
  static constexpr int32_t kTexts = 5;
  void SetText(int32_t index, const wchar_t* text);

  volatile long m_references = 0;
  wchar_t* m_texts[kTexts] = {};
  int32_t m_numbers[3] = {};
  int32_t m_pair[2] = {-1, -1};
  uint32_t m_flags = 0;
  CChaineVM m_value;
  PFN_VALEUR m_routine = nullptr;
  uint32_t m_word = 0;
  IFournisseurImage* m_providerA = nullptr;
  IFournisseurImage* m_providerB = nullptr;
  IFournisseurImage* m_providerC = nullptr;
};

class CValeur;
class CFluxMemoire;

namespace ox {
// The designation's record in a stream: version 0 stands for an object with nothing set and carries nothing more.
inline constexpr uint32_t kDesignationRecordEmpty = 0;
inline constexpr uint32_t kDesignationRecordVersion = 2;
}  // namespace ox

// Writes the record of the designation: the version, the five texts in their order, each behind a byte that says
// whether the designation has it, the pair as two words, then the word. Without a designation, version 0 alone.
void EcritEnregistrementDesignation(CFluxMemoire& flux, const CDesignationImage* pclDesignation);
// Reads a record into the designation through its setters: version 0 sets nothing, version 1 has no word. Texts
// without the UTF-8 tag are read in code page 1252. False when the record runs past the data.
bool bLitEnregistrementDesignation(CFluxMemoire& flux, CDesignationImage& designation);

// The designation that a typed value stands for: a byte string (code 28) gives a new designation holding those
// bytes as its value, an image value (code 30) one whose first text is the name its picture was loaded from, any
// other value one whose first text is the value's text. A new designation has no reference yet: its user takes
// one. Null when the value designates nothing this library can hold (an image value without a name, another
// library object).
CDesignationImage* pclDesignationDepuisValeur(const CValeur& valeur);

#endif  // BRIDGE_IMAGES_IMAGE_DESIGNATION_H
