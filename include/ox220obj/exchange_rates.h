// The runtime's table of exchange rates, which a currency-converting edit field reads. The runtime module that the
// module manager gives for slot 12 exports `OBJ_pclGetTauxDeChange`, which answers the table; the table is the
// runtime's, read only, and outlives every caller.
#ifndef OX220OBJ_EXCHANGE_RATES_H
#define OX220OBJ_EXCHANGE_RATES_H

#include <stdint.h>

#include <ox220obj/abi.h>

// A currency's symbol: a NUL-terminated UTF-16 text in its 16 bytes.
using SymboleDevise = wchar_t[8];

struct TableTauxDeChange {
  // Units of each currency for one unit of the reference currency, times 1,000,000.
  const int32_t* pnTaux;
  const SymboleDevise* pSymboles;
  uint16_t nNombre;   // currencies in both arrays
  uint16_t nDefautA;  // the currency that 0xFFFF stands for where the first default is asked
  uint16_t nDefautB;  // and where the second one is
};

namespace ox {
// The entry point's name, and currency numbers that name no index.
inline constexpr const char kEntreeTauxDeChange[] = "OBJ_pclGetTauxDeChange";
inline constexpr uint16_t kDeviseDefaut = 0xFFFF;
inline constexpr uint16_t kDeviseAucune = 0xFFFE;
// The scale of a rate: the reference currency's own rate.
inline constexpr int32_t kTauxReference = 1000000;
}  // namespace ox

// The entry point (no arguments; C linkage and calling convention, our choice).
extern "C" {
typedef const TableTauxDeChange* (*OXPFN_OBJ_pclGetTauxDeChange)();
}

#endif  // OX220OBJ_EXCHANGE_RATES_H
