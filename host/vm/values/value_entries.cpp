// The conversion and calculation entries that the library finds by name in the VM's module: every conversion,
// comparison, text match, logical and arithmetic operation that the library asks of the VM.
#include <windows.h>

#include <stdint.h>
#include <string.h>

#include "value_codes.h"
#include "values/number_object.h"
#include "values/operations.h"
#include "values/value_area.h"
#include "vm_exports.h"

using namespace ox;
using namespace ox::host;

namespace {

// A type argument carries flags such as VAL_NULL beside its code, so the mask is applied before a
// type is narrowed to the uint8_t that the value functions take.
constexpr int32_t kCodeMask = kTypeCodeMask;
constexpr int32_t kOverflowFails = 1;       // the conversion flag's bit 0
constexpr uint32_t kFirstRealCodePage = 4;  // 0 to 3 are CP_ACP, CP_OEMCP, CP_MACCP and CP_THREAD_ACP

// Without an options block the defaults of ConversionOptions hold, except that overflowFails
// always follows the flag: flag 3 has bit 0 set and makes an overflow fail, flag 2 lets integers
// wrap.
ConversionOptions OptionsFrom(int32_t flag, const void* options) {
  ConversionOptions result;
  result.overflowFails = (flag & kOverflowFails) != 0;
  // The options block starts with the code page of 8-bit texts. 0, a code page the system lacks, or one of the
  // pseudo code pages that depend on the machine's settings (below kFirstRealCodePage) keep Windows-1252.
  if (options != nullptr) {
    uint32_t codePage;
    // The copy asks no alignment of the block, but its first four bytes must be readable.
    memcpy(&codePage, options, sizeof codePage);
    // For example 1 (CP_OEMCP) is below 4 and leaves 1252 in place, while 1250 is taken if the
    // system has it.
    if (codePage >= kFirstRealCodePage && IsValidCodePage(codePage)) result.codePage = codePage;
  }
  return result;
}

// The flags are dropped here, so ReadArea never learns that an operand is null. Entries that give
// null a meaning of its own must test VAL_NULL on the type word before they call this.
Datum Read(const void* area, int32_t type) { return ReadArea(area, static_cast<uint8_t>(type & kCodeMask)); }

// Null operands: null equals only null and sorts before every other value.
bool NullOrder(int32_t typeA, int32_t typeB, int& order) {
  const bool nullA = (typeA & VAL_NULL) != 0;
  const bool nullB = (typeB & VAL_NULL) != 0;
  // False means that neither operand is null; `order` is then still unset and the caller must fill
  // it through Order.
  if (!nullA && !nullB) return false;
  // A null against 5 gives -1, 5 against a null gives 1, and two nulls give 0.
  order = nullA == nullB ? 0 : (nullA ? -1 : 1);
  return true;
}

// Turns an ordering into a yes or no. The predicates passed in compare with exactly -1, 0 or 1, so
// `order` must be one of these and not just negative or positive. A null against 7 gives -1:
// nInferieurEx answers 1, nSuperieurEx and nEgaliteEx answer 0. When Order fails, its code is
// returned and *answer stays as it was.
int32_t Relation(const void* a, int32_t typeA, const void* b, int32_t typeB, int32_t* answer,
                 bool (*holds)(int order)) {
  int order;
  if (!NullOrder(typeA, typeB, order)) {
    if (const int32_t result = Order(Read(a, typeA), Read(b, typeB), order); result != kDone) return result;
  }
  if (answer != nullptr) *answer = holds(order) ? 1 : 0;
  return kDone;
}

int32_t Text(const void* a, int32_t typeA, const void* b, int32_t typeB, int32_t* answer, TextTest test,
             Leniency leniency) {
  bool holds = false;
  if ((typeA | typeB) & VAL_NULL) {
    // Nulls never reach MatchText. Two nulls satisfy the equality test alone: nSoupleEgalEx
    // answers 1 for them, but nContientEx answers 0, as does every text test with a single null.
    holds = (typeA & VAL_NULL) && (typeB & VAL_NULL) && test == TextTest::kEqual;
  } else if (const int32_t result = MatchText(Read(a, typeA), Read(b, typeB), test, leniency, holds); result != kDone) {
    return result;
  }
  if (answer != nullptr) *answer = holds ? 1 : 0;
  return kDone;
}

// Stores a value computed for an operation entry into its result area.
int32_t Deliver(const Datum& value, uint8_t code, void* result, int32_t* resultCode) {
  // The empty braces mean the default options: Windows-1252 for 8-bit texts, and a value outside
  // the range of `code` fails instead of wrapping.
  if (const int32_t r = WriteArea(value, code, result, {}); r != kDone) return r;
  // Set after the write has succeeded, so a caller never gets a code for an area that was not
  // filled. The caller needs this code to release the area later.
  if (resultCode != nullptr) *resultCode = code;
  return kDone;
}

int32_t Logic(const void* a, int32_t typeA, const void* b, int32_t typeB, void* result, int32_t* resultCode,
              bool conjunction) {
  bool x, y;
  // Both operands are converted before the operation, with no short circuit: a false first operand
  // does not save an AND whose second operand has no boolean value, and the call returns that
  // conversion's failure.
  if (const int32_t r = BooleanOf(Read(a, typeA), x); r != kDone) return r;
  if (const int32_t r = BooleanOf(Read(b, typeB), y); r != kDone) return r;
  return Deliver(Datum::Boolean(conjunction ? (x && y) : (x || y)), kBoolean, result, resultCode);
}

int32_t Calculate(Arithmetic operation, const void* a, int32_t codeA, const void* b, int32_t codeB, void* result,
                  int32_t* resultCode) {
  // Compute hands back the result's type code along with the value, and Deliver writes the area by
  // that code. If Compute fails, neither the result area nor *resultCode is touched.
  Datum value;
  uint8_t code = 0;
  if (const int32_t r = Compute(operation, Read(a, codeA), Read(b, codeB), value, code); r != kDone) return r;
  return Deliver(value, code, result, resultCode);
}

// The result code alone; the result area is left empty.
int32_t ResultType(Arithmetic operation, int32_t codeA, int32_t codeB, void* result, int32_t* resultCode) {
  // The area must have room for kTemporaryAreaSize bytes. It is cleared before the types are
  // checked, so it is empty after kIncompatible too.
  if (result != nullptr) memset(result, 0, kTemporaryAreaSize);
  // Only the codes count here: the operands' values are not read, and a null flag does not change
  // the answer.
  const uint8_t code =
      ResultCodeFor(operation, static_cast<uint8_t>(codeA & kCodeMask), static_cast<uint8_t>(codeB & kCodeMask));
  if (code == 0) return kIncompatible;
  if (resultCode != nullptr) *resultCode = code;
  return kDone;
}

}  // namespace

extern "C" {

OX_VM_EXPORT int32_t OXCDECL nConversionDepassementExt(const void* source, int32_t sourceCode, void* destination,
                                                       int32_t destinationCode, int32_t flag, void* options) {
  const uint8_t target = static_cast<uint8_t>(destinationCode & kCodeMask);
  // The conversion goes through a Datum, so source and destination codes need not be related; a
  // pair without a conversion comes back as WriteArea's failure code. The options apply to the
  // writing side alone.
  return WriteArea(Read(source, sourceCode), target, destination, OptionsFrom(flag, options));
}

OX_VM_EXPORT void OXCDECL FinConversion(void* temporary, int32_t code) {
  // The code must be the one the temporary was written with, since it decides what is released.
  ReleaseArea(temporary, static_cast<uint8_t>(code & kCodeMask));
}

OX_VM_EXPORT void* OXCDECL pQueryProxy(int32_t number) {
  // Only one service number is known; any other gets a null pointer.
  return number == kVmNumberServiceProxy ? NumberService() : nullptr;
}

OX_VM_EXPORT int32_t OXCDECL bCanCompareEx(const void*, int32_t typeA, const void*, int32_t typeB, int32_t* answer,
                                           int32_t, int32_t) {
  // The verdict goes into *answer and the return value is kDone even when the types cannot be
  // compared. Flags are masked off, so a null operand is judged by its type.
  const bool can = CanCompare(static_cast<uint8_t>(typeA & kCodeMask), static_cast<uint8_t>(typeB & kCodeMask));
  if (answer != nullptr) *answer = can ? 1 : 0;
  return kDone;
}

// Each entry made here fixes one operation and ignores the operand pointers and the two last
// arguments, which keep the signature equal to that of the calculating entries.
#define OX_RESULT_TYPE_ENTRY(name, operation)                                                             \
  OX_VM_EXPORT int32_t OXCDECL name(const void*, int32_t codeA, const void*, int32_t codeB, void* result, \
                                    int32_t* resultCode, int32_t, int32_t) {                              \
    return ResultType(operation, codeA, codeB, result, resultCode);                                       \
  }
OX_RESULT_TYPE_ENTRY(wAjouteEx, Arithmetic::kAdd)
OX_RESULT_TYPE_ENTRY(wSoustraitEx, Arithmetic::kSubtract)
OX_RESULT_TYPE_ENTRY(wMultiplieEx, Arithmetic::kMultiply)
OX_RESULT_TYPE_ENTRY(wDiviseEx, Arithmetic::kDivide)
OX_RESULT_TYPE_ENTRY(wModuloEx, Arithmetic::kModulo)
#undef OX_RESULT_TYPE_ENTRY

#define OX_RELATION_ENTRY(name, test)                                                                            \
  OX_VM_EXPORT int32_t OXCDECL name(const void* a, int32_t typeA, const void* b, int32_t typeB, int32_t* answer, \
                                    int32_t, int32_t) {                                                          \
    return Relation(a, typeA, b, typeB, answer, [](int order) { return test; });                                 \
  }
OX_RELATION_ENTRY(nEgaliteEx, order == 0)
OX_RELATION_ENTRY(nSuperieurEx, order == 1)
OX_RELATION_ENTRY(nInferieurEx, order == -1)
#undef OX_RELATION_ENTRY

OX_VM_EXPORT int32_t OXCDECL nComparaisonEx(const void* a, int32_t typeA, const void* b, int32_t typeB, int32_t* answer,
                                            int32_t, int32_t) {
  // Hands out the order itself, which Relation cannot do because its predicate reduces the order
  // to 0 or 1. Nulls follow the same rule as there.
  int order;
  if (!NullOrder(typeA, typeB, order)) {
    if (const int32_t result = Order(Read(a, typeA), Read(b, typeB), order); result != kDone) return result;
  }
  if (answer != nullptr) *answer = order;
  return kDone;
}

OX_VM_EXPORT int32_t OXCDECL nPresqueEgalEx(const void* a, int32_t typeA, const void* b, int32_t typeB, int32_t* answer,
                                            int32_t, int32_t) {
  bool equal;
  if ((typeA | typeB) & VAL_NULL) {
    // A null is nearly equal only to another null; NearlyEqual is not asked when either side is
    // null.
    equal = (typeA & VAL_NULL) && (typeB & VAL_NULL);
  } else if (const int32_t result = NearlyEqual(Read(a, typeA), Read(b, typeB), equal); result != kDone) {
    return result;
  }
  if (answer != nullptr) *answer = equal ? 1 : 0;
  return kDone;
}

// The test and the leniency are fixed per entry; the null rule and the answer's form come from
// Text.
#define OX_TEXT_ENTRY(name, test, leniency)                                                                      \
  OX_VM_EXPORT int32_t OXCDECL name(const void* a, int32_t typeA, const void* b, int32_t typeB, int32_t* answer, \
                                    int32_t, int32_t) {                                                          \
    return Text(a, typeA, b, typeB, answer, test, leniency);                                                     \
  }
OX_TEXT_ENTRY(nSoupleEgalEx, TextTest::kEqual, Leniency::kLoose)
OX_TEXT_ENTRY(nCommenceParEx, TextTest::kBeginsWith, Leniency::kExact)
OX_TEXT_ENTRY(nCommenceParSoupleEx, TextTest::kBeginsWith, Leniency::kLoose)
OX_TEXT_ENTRY(nCommenceParTresSoupleEx, TextTest::kBeginsWith, Leniency::kVeryLoose)
OX_TEXT_ENTRY(nContientEx, TextTest::kContains, Leniency::kExact)
OX_TEXT_ENTRY(nContientSoupleEx, TextTest::kContains, Leniency::kLoose)
OX_TEXT_ENTRY(nContientTresSoupleEx, TextTest::kContains, Leniency::kVeryLoose)
OX_TEXT_ENTRY(nTermineParEx, TextTest::kEndsWith, Leniency::kExact)
OX_TEXT_ENTRY(nTermineParSoupleEx, TextTest::kEndsWith, Leniency::kLoose)
OX_TEXT_ENTRY(nTermineParTresSoupleEx, TextTest::kEndsWith, Leniency::kVeryLoose)
#undef OX_TEXT_ENTRY

OX_VM_EXPORT int32_t OXCDECL nETLogiqueEx(const void* a, int32_t typeA, const void* b, int32_t typeB, void* result,
                                          int32_t* resultCode, int32_t, int32_t) {
  return Logic(a, typeA, b, typeB, result, resultCode, true);
}

OX_VM_EXPORT int32_t OXCDECL nOULogiqueEx(const void* a, int32_t typeA, const void* b, int32_t typeB, void* result,
                                          int32_t* resultCode, int32_t, int32_t) {
  return Logic(a, typeA, b, typeB, result, resultCode, false);
}

OX_VM_EXPORT int32_t OXCDECL nNONLogiqueEx(const void* a, int32_t typeA, const void*, int32_t, void* result,
                                           int32_t* resultCode, int32_t, int32_t) {
  // A unary operation keeps the eight parameters of the binary entries and ignores the second
  // operand.
  bool x;
  if (const int32_t r = BooleanOf(Read(a, typeA), x); r != kDone) return r;
  return Deliver(Datum::Boolean(!x), kBoolean, result, resultCode);
}

OX_VM_EXPORT int32_t OXCDECL nNegationEx(const void* a, int32_t codeA, const void*, int32_t, void* result,
                                         int32_t* resultCode, int32_t, int32_t) {
  Datum value;
  uint8_t code = 0;
  // Negate chooses the result's code, so the caller must go by *resultCode and not assume codeA.
  if (const int32_t r = Negate(Read(a, codeA), value, code); r != kDone) return r;
  return Deliver(value, code, result, resultCode);
}

// Unlike the result type entries, these do not clear the result area first: it is written only
// when a value has been computed.
#define OX_ARITHMETIC_ENTRY(name, operation)                                                                  \
  OX_VM_EXPORT int32_t OXCDECL name(const void* a, int32_t codeA, const void* b, int32_t codeB, void* result, \
                                    int32_t* resultCode, int32_t, int32_t) {                                  \
    return Calculate(operation, a, codeA, b, codeB, result, resultCode);                                      \
  }
OX_ARITHMETIC_ENTRY(nAdditionEx, Arithmetic::kAdd)
OX_ARITHMETIC_ENTRY(nSoustractionEx, Arithmetic::kSubtract)
OX_ARITHMETIC_ENTRY(nMultiplicationEx, Arithmetic::kMultiply)
OX_ARITHMETIC_ENTRY(nDivisionEx, Arithmetic::kDivide)
OX_ARITHMETIC_ENTRY(nModuloEx, Arithmetic::kModulo)
#undef OX_ARITHMETIC_ENTRY

}  // extern "C"
