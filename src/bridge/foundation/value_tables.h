// Hash tables keyed by typed values: CTableHachageValeurTexte maps values to texts (the list controls) and
// owns both; CTableHachageValeur compares its keys as integers (mode 1) or as texts without case, the base of
// the column value index of the table control (CIndexValeurLigne).
#ifndef BRIDGE_FOUNDATION_VALUE_TABLES_H
#define BRIDGE_FOUNDATION_VALUE_TABLES_H

#include <stdint.h>

#include "core/containers/hash_table.h"

class CValeur;

// The hash of a value's bytes: 0 for an empty value, 1 when the bytes cannot be had.
uint32_t nHacheValeurOctets(const CValeur& valeur);
// Same type code, and equal for the virtual machine (two empty values are equal).
bool bValeursEgales(const CValeur& a, const CValeur& b);

class CTableHachageValeurTexte : public CTableHachage {
 public:
  using CTableHachage::CTableHachage;
  ~CTableHachageValeurTexte() override;

  uint32_t nHache(Cle cle) const override { return nHacheValeurOctets(*reinterpret_cast<const CValeur*>(cle)); }
  bool bEgal(Cle stockee, Cle cle) const override {
    return bValeursEgales(*reinterpret_cast<const CValeur*>(stockee), *reinterpret_cast<const CValeur*>(cle));
  }
  // Keeps copies of both; an equal value already there is not looked for.
  void Ajoute(const CValeur& valeur, const wchar_t* texte);
  const wchar_t* pszCherche(const CValeur& valeur);
};

class CTableHachageValeur : public CTableHachage {
 public:
  static constexpr uint32_t kSeaux = 127;
  static constexpr int32_t kModeEntier = 1;

  explicit CTableHachageValeur(int32_t mode) : CTableHachage(kSeaux), nMode(mode) {}

  uint32_t nHache(Cle cle) const override;
  bool bEgal(Cle stockee, Cle cle) const override;

  int32_t nMode;
};

#endif  // BRIDGE_FOUNDATION_VALUE_TABLES_H
