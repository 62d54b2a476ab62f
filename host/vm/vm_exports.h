// The entries that ox220vm.dll exports under their plain names, for the library (which finds them with
// GetProcAddress, as in the real VM's module) and for the host's own tests (which call them directly). Their
// forms are the boundary's (<ox220obj/vm_calc.h>, <ox220obj/vm_execution.h>, <ox220obj/vm_number_service.h>).
#ifndef OX220VM_VM_EXPORTS_H
#define OX220VM_VM_EXPORTS_H

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>
#include <ox220obj/vm_calc.h>
#include <ox220obj/vm_execution.h>
#include <ox220obj/vm_number_service.h>

#if defined(OX220VM_BUILDING)
#define OX_VM_EXPORT __declspec(dllexport)
#else
#define OX_VM_EXPORT __declspec(dllimport)
#endif

extern "C" {

// The numbered-command entry: 3053 answers a service, 3052 hears that the library goes away.
OX_VM_EXPORT OXMOT OXCDECL Execution(int32_t command, OXMOT parameter);

// Converts a value into a temporary of another code. Flag bit 0 (set in nearly every call): a value outside the
// target's range fails with 120; without it integers wrap as in C. The options block, when given, starts with the
// code page of 8-bit texts and byte strings (Windows-1252 otherwise).
OX_VM_EXPORT int32_t OXCDECL nConversionDepassementExt(const void* source, int32_t sourceCode, void* destination,
                                                       int32_t destinationCode, int32_t flag, void* options);
OX_VM_EXPORT void OXCDECL FinConversion(void* temporary, int32_t code);
// 102: the number service.
OX_VM_EXPORT void* OXCDECL pQueryProxy(int32_t number);

// The comparison form: (area, type word, area, type word, out answer, 0, 0) → code.
// - bCanCompareEx: 1 when the two values can be ordered or compared for identity.
// - nComparaisonEx: the order -1, 0 or 1, and 2 for values that are only different (objects, NaN).
// - the others: 1 when the relation or test holds.
#define OX_VM_COMPARISON(name)                                                                                   \
  OX_VM_EXPORT int32_t OXCDECL name(const void* a, int32_t typeA, const void* b, int32_t typeB, int32_t* answer, \
                                    int32_t, int32_t);
OX_VM_COMPARISON(bCanCompareEx)
OX_VM_COMPARISON(nComparaisonEx)
OX_VM_COMPARISON(nEgaliteEx)
OX_VM_COMPARISON(nSuperieurEx)
OX_VM_COMPARISON(nInferieurEx)
OX_VM_COMPARISON(nPresqueEgalEx)
OX_VM_COMPARISON(nSoupleEgalEx)
OX_VM_COMPARISON(nCommenceParEx)
OX_VM_COMPARISON(nCommenceParSoupleEx)
OX_VM_COMPARISON(nCommenceParTresSoupleEx)
OX_VM_COMPARISON(nContientEx)
OX_VM_COMPARISON(nContientSoupleEx)
OX_VM_COMPARISON(nContientTresSoupleEx)
OX_VM_COMPARISON(nTermineParEx)
OX_VM_COMPARISON(nTermineParSoupleEx)
OX_VM_COMPARISON(nTermineParTresSoupleEx)
#undef OX_VM_COMPARISON

// The operation form: (area, code, area, code, 20-byte result area, out result code, 0, 0) → code; 100 and
// above fail, leaving the result area empty.
// - wAjouteEx ... wModuloEx: only the code that the operation would give (the result area stays empty).
// - nETLogiqueEx, nOULogiqueEx: a boolean (code 1); nNONLogiqueEx and nNegationEx ignore the second value.
#define OX_VM_OPERATION(name)                                                                                 \
  OX_VM_EXPORT int32_t OXCDECL name(const void* a, int32_t codeA, const void* b, int32_t codeB, void* result, \
                                    int32_t* resultCode, int32_t, int32_t);
OX_VM_OPERATION(wAjouteEx)
OX_VM_OPERATION(wSoustraitEx)
OX_VM_OPERATION(wMultiplieEx)
OX_VM_OPERATION(wDiviseEx)
OX_VM_OPERATION(wModuloEx)
OX_VM_OPERATION(nETLogiqueEx)
OX_VM_OPERATION(nOULogiqueEx)
OX_VM_OPERATION(nNONLogiqueEx)
OX_VM_OPERATION(nNegationEx)
OX_VM_OPERATION(nAdditionEx)
OX_VM_OPERATION(nSoustractionEx)
OX_VM_OPERATION(nMultiplicationEx)
OX_VM_OPERATION(nDivisionEx)
OX_VM_OPERATION(nModuloEx)
#undef OX_VM_OPERATION

}  // extern "C"

// Each entry has the form under which the library binds it.
#define OX_VM_CHECK_FORM(name, type) static_assert(sizeof(static_cast<type>(&(name))) == sizeof(void*), #name);
OX220OBJ_VM_CONVERSION_ENTRIES(OX_VM_CHECK_FORM)
OX220OBJ_VM_CALC_ENTRIES(OX_VM_CHECK_FORM)
OX_VM_CHECK_FORM(Execution, OXPFN_ExecutionVM)
OX_VM_CHECK_FORM(pQueryProxy, OXPFN_QueryProxyVM)
#undef OX_VM_CHECK_FORM

#endif  // OX220VM_VM_EXPORTS_H
