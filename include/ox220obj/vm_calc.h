// The VM's conversion and calculation entries, exported by the VM's module and bound by name by the library's
// exports bInitZLConvFromVM and bInitZLCalcFromVM (<ox220obj/exports.h>). The library converts, compares and
// computes typed values only through them. The host exports them; the library's value code (bridge/values)
// calls them. C calling convention. An "area" is the address of a value area (DispositionValeur::abDonnee or a
// 20-byte temporary); a type word is the value's 16-bit type word, passed as 32 bits.
#ifndef OX220OBJ_VM_CALC_H
#define OX220OBJ_VM_CALC_H

#include <ox220obj/abi.h>

namespace ox {
inline constexpr int32_t kVmTemporaryAreaSize = 20;  // the temporary that conversions and operations fill
// bInitZLConvFromVM and bInitZLCalcFromVM accept a VM of version 2 or more whose minimum is 2 or less.
inline constexpr int32_t kCalcInterfaceVersion = 2;
}  // namespace ox

// Converts the value in pSource (of nCodeSource) to nCodeDestination into the temporary pDestination.
// nDrapeau is 1 in nearly every call; pOptions may be null. Answers 0, or 100 and above for a failure.
typedef int32_t(OXCDECL* OXPFN_ConversionVM)(const void* pSource, int32_t nCodeSource, void* pDestination,
                                             int32_t nCodeDestination, int32_t nDrapeau, void* pOptions);
// Releases what a conversion or an operation put into a temporary of the given code.
typedef void(OXCDECL* OXPFN_FinConversionVM)(void* pTemporaire, int32_t nCode);
// Comparison form: *pnReponse is non-zero when the relation holds. The last two arguments are 0.
typedef int32_t(OXCDECL* OXPFN_ComparaisonVM)(const void* pA, int32_t nTypeA, const void* pB, int32_t nTypeB,
                                              int32_t* pnReponse, int32_t nZero1, int32_t nZero2);
// Operation form: the result goes into the temporary pResultat, its code into *pnCodeResultat. The last two
// arguments are 0. Answers 0, or 100 and above for a failure.
typedef int32_t(OXCDECL* OXPFN_OperationVM)(const void* pA, int32_t nCodeA, const void* pB, int32_t nCodeB,
                                            void* pResultat, int32_t* pnCodeResultat, int32_t nZero1, int32_t nZero2);

// Entries bound by bInitZLConvFromVM, in lookup order (the third is <ox220obj/vm_number_service.h>'s).
#define OX220OBJ_VM_CONVERSION_ENTRIES(X)          \
  X(nConversionDepassementExt, OXPFN_ConversionVM) \
  X(FinConversion, OXPFN_FinConversionVM)

// The 30 entries bound by bInitZLCalcFromVM, in lookup order: X(name, pointer type). The library calls
// nEgaliteEx, nSuperieurEx, nInferieurEx, nCommenceParEx, nAdditionEx and nDivisionEx; the forms of the other
// 24 are our choice (the comparison form for tests, the operation form for computations).
#define OX220OBJ_VM_CALC_ENTRIES(X)                \
  X(bCanCompareEx, OXPFN_ComparaisonVM)            \
  X(wAjouteEx, OXPFN_OperationVM)                  \
  X(wSoustraitEx, OXPFN_OperationVM)               \
  X(wMultiplieEx, OXPFN_OperationVM)               \
  X(wDiviseEx, OXPFN_OperationVM)                  \
  X(wModuloEx, OXPFN_OperationVM)                  \
  X(nComparaisonEx, OXPFN_ComparaisonVM)           \
  X(nEgaliteEx, OXPFN_ComparaisonVM)               \
  X(nSuperieurEx, OXPFN_ComparaisonVM)             \
  X(nInferieurEx, OXPFN_ComparaisonVM)             \
  X(nPresqueEgalEx, OXPFN_ComparaisonVM)           \
  X(nSoupleEgalEx, OXPFN_ComparaisonVM)            \
  X(nCommenceParEx, OXPFN_ComparaisonVM)           \
  X(nCommenceParSoupleEx, OXPFN_ComparaisonVM)     \
  X(nCommenceParTresSoupleEx, OXPFN_ComparaisonVM) \
  X(nContientEx, OXPFN_ComparaisonVM)              \
  X(nContientSoupleEx, OXPFN_ComparaisonVM)        \
  X(nContientTresSoupleEx, OXPFN_ComparaisonVM)    \
  X(nTermineParEx, OXPFN_ComparaisonVM)            \
  X(nTermineParSoupleEx, OXPFN_ComparaisonVM)      \
  X(nTermineParTresSoupleEx, OXPFN_ComparaisonVM)  \
  X(nETLogiqueEx, OXPFN_OperationVM)               \
  X(nOULogiqueEx, OXPFN_OperationVM)               \
  X(nNONLogiqueEx, OXPFN_OperationVM)              \
  X(nNegationEx, OXPFN_OperationVM)                \
  X(nAdditionEx, OXPFN_OperationVM)                \
  X(nSoustractionEx, OXPFN_OperationVM)            \
  X(nMultiplicationEx, OXPFN_OperationVM)          \
  X(nDivisionEx, OXPFN_OperationVM)                \
  X(nModuloEx, OXPFN_OperationVM)

namespace ox {
#define OX220OBJ_COUNT_ENTRY_(name, type) +1  // NOLINT(bugprone-macro-parentheses): a term of the sum, not a value
inline constexpr int32_t kVmCalcEntryCount = 0 OX220OBJ_VM_CALC_ENTRIES(OX220OBJ_COUNT_ENTRY_);
#undef OX220OBJ_COUNT_ENTRY_
static_assert(kVmCalcEntryCount == 30, "the VM has 30 calculation entries");
}  // namespace ox

#endif  // OX220OBJ_VM_CALC_H
