// The entries that ox220vm.dll exports under their plain names, for the library (which finds them with
// GetProcAddress, as it does in the real VM's module) and for the host's own tests (which call them directly).
#ifndef OX220VM_VM_EXPORTS_H
#define OX220VM_VM_EXPORTS_H

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>

#if defined(OX220VM_BUILDING)
#define OX_VM_EXPORT __declspec(dllexport)
#else
#define OX_VM_EXPORT __declspec(dllimport)
#endif

extern "C" {

// The numbered-command entry: 3053 answers a service, 3052 hears that the library goes away.
OX_VM_EXPORT OXMOT OXCDECL Execution(int32_t command, OXMOT parameter);

// Conversion: the source area and code to a temporary area of the destination code; FinConversion releases what
// a conversion or calculation put in a temporary.
OX_VM_EXPORT int32_t OXCDECL nConversionDepassementExt(const void* source, uint32_t sourceCode, void* destination,
                                                       uint32_t destinationCode, int32_t flag, const void* options);
OX_VM_EXPORT void OXCDECL FinConversion(void* temporary, uint32_t code);
// 102: the number service.
OX_VM_EXPORT void* OXCDECL pQueryProxy(int32_t number);

// Whether values of two types compare; the type code of an operation on two types (0 when they do not combine).
OX_VM_EXPORT OXBOOL OXCDECL bCanCompareEx(uint32_t typeA, uint32_t typeB);
OX_VM_EXPORT uint32_t OXCDECL wAjouteEx(uint32_t typeA, uint32_t typeB);
OX_VM_EXPORT uint32_t OXCDECL wSoustraitEx(uint32_t typeA, uint32_t typeB);
OX_VM_EXPORT uint32_t OXCDECL wMultiplieEx(uint32_t typeA, uint32_t typeB);
OX_VM_EXPORT uint32_t OXCDECL wDiviseEx(uint32_t typeA, uint32_t typeB);
OX_VM_EXPORT uint32_t OXCDECL wModuloEx(uint32_t typeA, uint32_t typeB);

// Relations and tests: (area, type word, area, type word, out answer, 0, 0) → code; the answer is 1 when the
// relation holds (nComparaisonEx answers the order -1, 0 or 1, and 2 for values that are only different).
#define OX_VM_RELATION(name) \
  OX_VM_EXPORT int32_t OXCDECL name(const void* a, uint32_t typeA, const void* b, uint32_t typeB, int32_t* answer, OXMOT, OXMOT);
OX_VM_RELATION(nComparaisonEx)
OX_VM_RELATION(nEgaliteEx)
OX_VM_RELATION(nSuperieurEx)
OX_VM_RELATION(nInferieurEx)
OX_VM_RELATION(nPresqueEgalEx)
OX_VM_RELATION(nSoupleEgalEx)
OX_VM_RELATION(nCommenceParEx)
OX_VM_RELATION(nCommenceParSoupleEx)
OX_VM_RELATION(nCommenceParTresSoupleEx)
OX_VM_RELATION(nContientEx)
OX_VM_RELATION(nContientSoupleEx)
OX_VM_RELATION(nContientTresSoupleEx)
OX_VM_RELATION(nTermineParEx)
OX_VM_RELATION(nTermineParSoupleEx)
OX_VM_RELATION(nTermineParTresSoupleEx)
OX_VM_RELATION(nETLogiqueEx)
OX_VM_RELATION(nOULogiqueEx)
#undef OX_VM_RELATION
OX_VM_EXPORT int32_t OXCDECL nNONLogiqueEx(const void* a, uint32_t typeA, int32_t* answer, OXMOT, OXMOT);

// Arithmetic: (area, code, area, code, 20-byte result area, out result code, 0, 0) → code; 100 and above fail.
OX_VM_EXPORT int32_t OXCDECL nNegationEx(const void* a, uint32_t codeA, void* result, uint32_t* resultCode, OXMOT,
                                         OXMOT);
#define OX_VM_ARITHMETIC(name)                                                                                  \
  OX_VM_EXPORT int32_t OXCDECL name(const void* a, uint32_t codeA, const void* b, uint32_t codeB, void* result, \
                                    uint32_t* resultCode, OXMOT, OXMOT);
OX_VM_ARITHMETIC(nAdditionEx)
OX_VM_ARITHMETIC(nSoustractionEx)
OX_VM_ARITHMETIC(nMultiplicationEx)
OX_VM_ARITHMETIC(nDivisionEx)
OX_VM_ARITHMETIC(nModuloEx)
#undef OX_VM_ARITHMETIC

}  // extern "C"

#endif  // OX220VM_VM_EXPORTS_H
