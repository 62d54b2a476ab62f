// Small pieces that several subsystems share: the release of an object whose count is its fifth word, the
// hash and equality of the drawing caches' record keys, a text table that owns its values, and an owning
// pointer to an object destroyed through its first operation.
#ifndef CORE_RECORDS_SHARED_HELPERS_H_
#define CORE_RECORDS_SHARED_HELPERS_H_

#include <stdint.h>

#include "core/containers/hash_table.h"
#include "core/strings/wide_string.h"

// An object of an interface table whose reference count is its fifth 32-bit word.
class CObjetPartage {
 public:
  virtual void Detruit(uint32_t flags) = 0;
  // Interlocked; at 0 the object is destroyed through its first operation and 0 is answered.
  int32_t Release();
  void AjouteReference();

 protected:
  ~CObjetPartage() = default;
  int32_t nMots[3] = {};
  volatile long nRef = 1;
};

// Keys of the drawing caches: eight 32-bit words.
uint32_t nHacheCleEnregistrement(const uint32_t* cle);
// Words 1 to 7 equal (word 0 is not compared).
bool bEgaliteCleEnregistrement7(const uint32_t* a, const uint32_t* b);

// Texts mapped to strings that the table owns.
class CTableHachageTextesPossedes : public CTableHachage {
 public:
  using CTableHachage::CTableHachage;
  ~CTableHachageTextesPossedes() override;

  uint32_t nHache(Cle cle) const override { return nHacheTexte(reinterpret_cast<const wchar_t*>(cle)); }
  bool bEgal(Cle stockee, Cle cle) const override;
  // The key text is the caller's and must outlive the pair; the value is copied and owned.
  void AjouteTexte(const wchar_t* cle, const wchar_t* valeur);
  const CChaine* pclCherche(const wchar_t* cle);
  // Frees every value and removes every pair.
  void Vide();
};

// Destroys the held object (its first operation with flag 1) with itself.
template <typename T>
class CPointeurPossesseur {
 public:
  explicit CPointeurPossesseur(T* objet = nullptr) : pclObjet(objet) {}
  ~CPointeurPossesseur() {
    if (pclObjet) pclObjet->Detruit(1);
  }
  CPointeurPossesseur(const CPointeurPossesseur&) = delete;
  CPointeurPossesseur& operator=(const CPointeurPossesseur&) = delete;
  T* operator->() const { return pclObjet; }

  T* pclObjet;
};

#endif  // CORE_RECORDS_SHARED_HELPERS_H_
