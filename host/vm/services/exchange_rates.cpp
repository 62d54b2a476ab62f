// The stand-in runtime's exchange rates: four currencies against the euro, exported by the host's own module as
// the runtime exports its table. The rates are fixed, so that conversions give known results.
#include <windows.h>

#include <ox220obj/exchange_rates.h>

#include "services/module_registry.h"
#include "vm_exports.h"

namespace {

// Euro, US dollar, pound sterling and yen: units for one euro, times 1,000,000.
const int32_t kTaux[] = {1000000, 1100000, 850000, 160000000};
const SymboleDevise kSymboles[] = {L"EUR", L"USD", L"GBP", L"JPY"};
const TableTauxDeChange kTable = {kTaux, kSymboles, 4, 0, 1};

}  // namespace

extern "C" OX_VM_EXPORT const TableTauxDeChange* OBJ_pclGetTauxDeChange() { return &kTable; }

namespace ox::host {

HMODULE ExchangeRatesModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&kTable), &module);
  return module;
}

}  // namespace ox::host
