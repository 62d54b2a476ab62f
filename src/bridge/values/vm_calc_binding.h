// The virtual machine's conversion, comparison and arithmetic entries, bound by name when the virtual machine
// calls bInitZLConvFromVM and bInitZLCalcFromVM, and the wrappers through which the library uses them. The
// library converts and computes values only through these entries.
#ifndef BRIDGE_VALUES_VM_CALC_BINDING_H
#define BRIDGE_VALUES_VM_CALC_BINDING_H

#include <windows.h>

#include <ox220obj/vm_calc.h>
#include <ox220obj/vm_number_service.h>

class CValeur;

extern OXPFN_ConversionVM gpfnConversionDepassementExt;
extern OXPFN_FinConversionVM gpfnFinConversion;
extern IServiceNombresVM* gpclServiceNombresVM;  // the number service behind code 13

namespace ox {
#define OX_BRIDGE_DECLARE_ENTRY_(name, type) extern type gpfn_##name;
OX220OBJ_VM_CALC_ENTRIES(OX_BRIDGE_DECLARE_ENTRY_)
#undef OX_BRIDGE_DECLARE_ENTRY_

// Clears every entry (the library is unloaded, or a test starts afresh).
void OublieEntreesVM();

// Sets a value from what an entry of the virtual machine put into a temporary of the given code, then lets the
// virtual machine release the temporary.
void PrendTemporaireVM(CValeur& valeur, uint16_t nCode, void* pTemporaire);
}  // namespace ox

BOOL bLieEntreesConversionVM(HMODULE hModuleVM, int32_t nVersion, int32_t nVersionMinimale);
BOOL bLieEntreesCalculVM(HMODULE hModuleVM, int32_t nVersion, int32_t nVersionMinimale);

// Comparisons: 103 when either value is null, else the virtual machine's code.
int32_t nEgaliteValeurs(const CValeur& a, const CValeur& b, int32_t* pnReponse);
int32_t nDifferenceValeurs(const CValeur& a, const CValeur& b, int32_t* pbDifferent);
int32_t nSuperieurValeurs(const CValeur& a, const CValeur& b, int32_t* pnReponse);
int32_t nSuperieurEgalValeurs(const CValeur& a, const CValeur& b, int32_t* pbReponse);
int32_t nInferieurValeurs(const CValeur& a, const CValeur& b, int32_t* pnReponse);
int32_t nInferieurEgalValeurs(const CValeur& a, const CValeur& b, int32_t* pbReponse);
int32_t nCommenceParValeurs(const CValeur& a, const CValeur& b, int32_t* pnReponse);
// a = a + b.
int32_t nAjouteValeur(CValeur& a, const CValeur& b);
// resultat = a / b.
int32_t nDivisionValeurs(const CValeur& a, const CValeur& b, CValeur& resultat);

#endif  // BRIDGE_VALUES_VM_CALC_BINDING_H
