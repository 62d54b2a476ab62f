// The currency table of the currency code: a rate and a 16-byte entry per currency, and the conversion of amounts
// between two rates.
#ifndef DRAW_SERVICES_CURRENCY_TABLES_H_
#define DRAW_SERVICES_CURRENCY_TABLES_H_

#include <stdint.h>

#include "core/numbers/currency.h"

namespace ox {
// Rates are amounts of a currency for one reference unit, scaled by this.
inline constexpr int32_t kEchelleTaux = 1000000;
// The answer for a currency that has no rate.
inline constexpr int32_t kSansTaux = -2;
// Index values: no currency, and the table's default (A with the flag, B without it).
inline constexpr uint16_t kIndexSansDevise = 0xFFFE;
inline constexpr uint16_t kIndexDeviseDefaut = 0xFFFF;
inline constexpr int32_t kTailleEntreeDevise = 16;
}  // namespace ox

// As the currency code holds it: the rates and the entries are arrays of `nNombre` elements.
struct TableDevises {
  const int32_t* pTaux = nullptr;
  const uint8_t* pEntrees = nullptr;  // 16 bytes each
  uint16_t nNombre = 0;
  uint16_t nDefautA = 0;
  uint16_t nDefautB = 0;
};

// The rate of a currency, or -2 for none (an empty table, index 0xFFFE, an index past the table).
int32_t nTauxDevise(const TableDevises& table, uint16_t nIndex, bool bDefautA);
// The 16-byte entry of a currency: null for an empty table, the empty text for an index past the table.
const void* pszDevise(const TableDevises& table, uint16_t nIndex, bool bDefautA);
// The amount in the currency of the second rate; true when both steps of the money arithmetic succeed. Equal
// rates copy the amount.
bool bConvertitDevise(const CMonetaire& montant, CMonetaire* pResultat, int32_t nTauxDe, int32_t nTauxVers);

#endif  // DRAW_SERVICES_CURRENCY_TABLES_H_
