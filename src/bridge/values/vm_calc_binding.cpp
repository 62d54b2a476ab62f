/*
 * Binds the virtual machine's conversion and calculation entries by name from its module and runs
 * comparisons, addition and division of typed values through them. The bound pointers are
 * process-wide state shared by these functions: until the calculation entries are bound, or once
 * OublieEntreesVM has cleared them, the operations answer kResultNoAllocator, except that a
 * comparison with a null operand answers kResultNullValue first. Comparisons pass the operands'
 * zones and type words straight to an entry, and some answers are the inverse of the opposite
 * test. Calculations receive their result in a temporary area, which is then moved into a value.
 */
#include "bridge/values/vm_calc_binding.h"

#include <string.h>

#include "bridge/values/value.h"
#include "bridge/values/value_converter.h"
#include "bridge/values/value_result.h"

OXPFN_ConversionVM gpfnConversionDepassementExt = nullptr;
OXPFN_FinConversionVM gpfnFinConversion = nullptr;
IServiceNombresVM* gpclServiceNombresVM = nullptr;

namespace ox {
#define OX_BRIDGE_DEFINE_ENTRY_(name, type) type gpfn_##name = nullptr;
OX220OBJ_VM_CALC_ENTRIES(OX_BRIDGE_DEFINE_ENTRY_)
#undef OX_BRIDGE_DEFINE_ENTRY_

void OublieEntreesVM() {
  gpfnConversionDepassementExt = nullptr;
  gpfnFinConversion = nullptr;
  gpclServiceNombresVM = nullptr;
#define OX_BRIDGE_CLEAR_ENTRY_(name, type) gpfn_##name = nullptr;
  OX220OBJ_VM_CALC_ENTRIES(OX_BRIDGE_CLEAR_ENTRY_)
#undef OX_BRIDGE_CLEAR_ENTRY_
}

void PrendTemporaireVM(CValeur& valeur, uint16_t nCode, void* pTemporaire) {
  valeur.ChangeType(nCode, 0);
  // Heap texts, number objects and objects are handed over by the pointer the temporary holds; the other
  // codes (strings of the virtual machine among them) by the temporary's address.
  const void* pDonnees = pTemporaire;
  // The temporary is a plain byte area, so the pointer stored in its first bytes is copied out
  // rather than read through a cast.
  if (bCodePrendPointeur(static_cast<uint8_t>(nCode))) memcpy(&pDonnees, pTemporaire, sizeof pDonnees);
  valeur.Convertisseur().EcritDonneesPtr(pDonnees);
  // Comes last because the converter has just read from the temporary.
  if (gpfnFinConversion != nullptr) gpfnFinConversion(pTemporaire, nCode);
}
}  // namespace ox

namespace {

bool bVersionAcceptee(int32_t nVersion, int32_t nVersionMinimale) {
  // The bridge's own interface version must lie between nVersionMinimale and nVersion, both
  // included.
  return nVersion >= ox::kCalcInterfaceVersion && nVersionMinimale <= ox::kCalcInterfaceVersion;
}

// A missing entry leaves the one bound before: a module that lacks it must not unbind a working machine.
template <typename T>
bool bLie(HMODULE hModule, const char* pszNom, T& pfn) {
  const auto pfnTrouvee = reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(hModule, pszNom)));
  if (pfnTrouvee == nullptr) return false;
  pfn = pfnTrouvee;
  return true;
}

int32_t nCompare(OXPFN_ComparaisonVM pfn, const CValeur& a, const CValeur& b, int32_t* pnReponse) {
  // Tested before the entry, so a null operand gives this code even with no machine bound. Both
  // early returns leave the caller's answer untouched.
  if (a.bNull() || b.bNull()) return ox::kResultNullValue;
  if (pfn == nullptr) return ox::kResultNoAllocator;
  int32_t nReponse = 0;
  const int32_t nCode = pfn(a.pZone(), a.nType(), b.pZone(), b.nType(), &nReponse, 0, 0);
  if (pnReponse != nullptr) *pnReponse = nReponse;
  return nCode;
}

int32_t nCompareInverse(OXPFN_ComparaisonVM pfn, const CValeur& a, const CValeur& b, int32_t* pbReponse) {
  int32_t nReponse = 0;
  const int32_t nCode = nCompare(pfn, a, b, &nReponse);
  // With these codes from the early returns, nReponse is still its initial 0, and inverting it
  // would report a true answer for a comparison that was not made.
  if (nCode == ox::kResultNullValue || nCode == ox::kResultNoAllocator) return nCode;
  if (pbReponse != nullptr) *pbReponse = nReponse == 0 ? 1 : 0;
  return nCode;
}

}  // namespace

BOOL bLieEntreesConversionVM(HMODULE hModuleVM, int32_t nVersion, int32_t nVersionMinimale) {
  if (!bVersionAcceptee(nVersion, nVersionMinimale) || hModuleVM == nullptr) return FALSE;
  // Binding stops at the first missing entry; those found before it stay bound although the
  // function answers FALSE.
  if (!bLie(hModuleVM, "nConversionDepassementExt", gpfnConversionDepassementExt)) return FALSE;
  if (!bLie(hModuleVM, "FinConversion", gpfnFinConversion)) return FALSE;
  OXPFN_QueryProxyVM pfnQueryProxy = nullptr;
  if (!bLie(hModuleVM, kNomQueryProxyVM, pfnQueryProxy)) return FALSE;
  gpclServiceNombresVM = static_cast<IServiceNombresVM*>(pfnQueryProxy(ox::kVmNumberServiceProxy));
  return TRUE;
}

BOOL bLieEntreesCalculVM(HMODULE hModuleVM, int32_t nVersion, int32_t nVersionMinimale) {
  if (!bVersionAcceptee(nVersion, nVersionMinimale) || hModuleVM == nullptr) return FALSE;
// One list item gives both the exported name and the pointer that receives it, so the two cannot
// drift apart.
#define OX_BRIDGE_BIND_ENTRY_(name, type) \
  if (!bLie(hModuleVM, #name, ox::gpfn_##name)) return FALSE;
  OX220OBJ_VM_CALC_ENTRIES(OX_BRIDGE_BIND_ENTRY_)
#undef OX_BRIDGE_BIND_ENTRY_
  return TRUE;
}

int32_t nEgaliteValeurs(const CValeur& a, const CValeur& b, int32_t* pnReponse) {
  return nCompare(ox::gpfn_nEgaliteEx, a, b, pnReponse);
}
int32_t nDifferenceValeurs(const CValeur& a, const CValeur& b, int32_t* pbDifferent) {
  return nCompareInverse(ox::gpfn_nEgaliteEx, a, b, pbDifferent);
}
int32_t nSuperieurValeurs(const CValeur& a, const CValeur& b, int32_t* pnReponse) {
  return nCompare(ox::gpfn_nSuperieurEx, a, b, pnReponse);
}
// a >= b is computed as not (a < b): for 3 and 3 the entry answers 0, which becomes 1.
int32_t nSuperieurEgalValeurs(const CValeur& a, const CValeur& b, int32_t* pbReponse) {
  return nCompareInverse(ox::gpfn_nInferieurEx, a, b, pbReponse);
}
int32_t nInferieurValeurs(const CValeur& a, const CValeur& b, int32_t* pnReponse) {
  return nCompare(ox::gpfn_nInferieurEx, a, b, pnReponse);
}
int32_t nInferieurEgalValeurs(const CValeur& a, const CValeur& b, int32_t* pbReponse) {
  return nCompareInverse(ox::gpfn_nSuperieurEx, a, b, pbReponse);
}
int32_t nCommenceParValeurs(const CValeur& a, const CValeur& b, int32_t* pnReponse) {
  return nCompare(ox::gpfn_nCommenceParEx, a, b, pnReponse);
}

int32_t nAjouteValeur(CValeur& a, const CValeur& b) {
  if (ox::gpfn_nAdditionEx == nullptr) return ox::kResultNoAllocator;
  // Read before a is overwritten with the sum. A null operand does not stop the addition; it only
  // marks the result.
  const bool bNull = a.bNull() || b.bNull();
  alignas(8) uint8_t abTemporaire[ox::kVmTemporaryAreaSize] = {};
  int32_t nCodeResultat = 0;
  const int32_t nCode =
      ox::gpfn_nAdditionEx(a.pZone(), a.nCode(), b.pZone(), b.nCode(), abTemporaire, &nCodeResultat, 0, 0);
  // Nothing has been written to a yet, so a failure leaves it as it was.
  if (ox::bEchec(nCode)) return nCode;
  if (ox::TypeCode(nCodeResultat) == ox::TypeCode::kNumberObject) {
    // The number object that the temporary holds is copied, then given back to the number service.
    INombreVM* pNombre = nullptr;
    memcpy(&pNombre, abTemporaire, sizeof pNombre);  // NOLINT(bugprone-sizeof-expression): the pointer itself
    a.ChangeType(uint16_t(ox::TypeCode::kNumberObject), 0);
    a.Convertisseur().EcritDonneesPtr(pNombre);
    if (pNombre != nullptr && gpclServiceNombresVM != nullptr) gpclServiceNombresVM->LibereNombre(pNombre);
  } else {
    ox::PrendTemporaireVM(a, static_cast<uint16_t>(nCodeResultat), abTemporaire);
  }
  // Flags are settled after the new content is in place: a sum with a null operand keeps the type
  // of the result but is flagged null.
  a.FixeType(static_cast<uint16_t>((a.nType() & ox::kClearNullAndBlank) | (bNull ? VAL_NULL : 0)));
  return nCode;
}

int32_t nDivisionValeurs(const CValeur& a, const CValeur& b, CValeur& resultat) {
  if (ox::gpfn_nDivisionEx == nullptr) return ox::kResultNoAllocator;
  // Taken before resultat is written, so it stays right even when resultat is one of the operands.
  const bool bNull = a.bNull() || b.bNull();
  alignas(8) uint8_t abTemporaire[ox::kVmTemporaryAreaSize] = {};
  int32_t nCodeResultat = 0;
  const int32_t nCode =
      ox::gpfn_nDivisionEx(a.pZone(), a.nCode(), b.pZone(), b.nCode(), abTemporaire, &nCodeResultat, 0, 0);
  if (ox::bEchec(nCode)) return nCode;
  resultat.AdopteValeurVM(static_cast<uint16_t>(nCodeResultat), abTemporaire);
  if (bNull) resultat.AjouteDrapeaux(VAL_NULL);
  return nCode;
}
