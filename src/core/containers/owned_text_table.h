// A hash table from texts to strings that it owns.
#ifndef CORE_CONTAINERS_OWNED_TEXT_TABLE_H_
#define CORE_CONTAINERS_OWNED_TEXT_TABLE_H_

#include <stdint.h>

#include "core/containers/hash_table.h"
#include "core/strings/wide_string.h"

// Texts mapped to strings that the table owns; keys hash with `nHacheTexte` and compare exactly.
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

#endif  // CORE_CONTAINERS_OWNED_TEXT_TABLE_H_
