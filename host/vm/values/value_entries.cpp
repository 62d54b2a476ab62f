// The conversion and calculation entries that the library finds by name in the VM's module: every conversion,
// comparison, text match, logical and arithmetic operation that the library asks of the VM.
#include <windows.h>

#include <stdint.h>

#include "boundary_pending.h"
#include "values/operations.h"
#include "values/value_area.h"
#include "values/number_object.h"
#include "vm_exports.h"

using namespace ox::host;
using pending::kFlagNull;

namespace {

constexpr uint32_t kCodeMask = 0x00FF;

ConversionOptions OptionsFrom(int32_t flag, const void* options) {
  ConversionOptions result;
  result.overflowFails = (flag & 1) != 0;
  // The options block starts with the code page of 8-bit texts (0: Windows-1252).
  if (options != nullptr) {
    uint32_t codePage;
    memcpy(&codePage, options, sizeof codePage);
    if (codePage != 0) result.codePage = codePage;
  }
  return result;
}

Datum Read(const void* area, uint32_t type) { return ReadArea(area, static_cast<uint8_t>(type & kCodeMask)); }

// Null operands: null equals only null and sorts before every other value.
bool NullOrder(uint32_t typeA, uint32_t typeB, int& order) {
  const bool nullA = (typeA & kFlagNull) != 0;
  const bool nullB = (typeB & kFlagNull) != 0;
  if (!nullA && !nullB) return false;
  order = nullA == nullB ? 0 : (nullA ? -1 : 1);
  return true;
}

int32_t Relation(const void* a, uint32_t typeA, const void* b, uint32_t typeB, int32_t* answer,
                 bool (*holds)(int order)) {
  int order;
  if (!NullOrder(typeA, typeB, order)) {
    if (const int32_t result = Order(Read(a, typeA), Read(b, typeB), order); result != kDone) return result;
  }
  if (answer != nullptr) *answer = holds(order) ? 1 : 0;
  return kDone;
}

int32_t Text(const void* a, uint32_t typeA, const void* b, uint32_t typeB, int32_t* answer, TextTest test,
             Leniency leniency) {
  bool holds = false;
  if ((typeA | typeB) & kFlagNull) {
    holds = (typeA & kFlagNull) && (typeB & kFlagNull) && test == TextTest::kEqual;
  } else if (const int32_t result = MatchText(Read(a, typeA), Read(b, typeB), test, leniency, holds); result != kDone) {
    return result;
  }
  if (answer != nullptr) *answer = holds ? 1 : 0;
  return kDone;
}

int32_t Logic(const void* a, uint32_t typeA, const void* b, uint32_t typeB, int32_t* answer, bool conjunction) {
  bool x, y;
  if (const int32_t result = BooleanOf(Read(a, typeA), x); result != kDone) return result;
  if (const int32_t result = BooleanOf(Read(b, typeB), y); result != kDone) return result;
  if (answer != nullptr) *answer = (conjunction ? (x && y) : (x || y)) ? 1 : 0;
  return kDone;
}

int32_t Calculate(Arithmetic operation, const void* a, uint32_t codeA, const void* b, uint32_t codeB, void* result,
                  uint32_t* resultCode) {
  Datum value;
  uint8_t code = 0;
  if (const int32_t r = Compute(operation, Read(a, codeA), Read(b, codeB), value, code); r != kDone) return r;
  if (const int32_t r = WriteArea(value, code, result, {}); r != kDone) return r;
  if (resultCode != nullptr) *resultCode = code;
  return kDone;
}

}  // namespace

extern "C" {

OX_VM_EXPORT int32_t OXCDECL nConversionDepassementExt(const void* source, uint32_t sourceCode, void* destination,
                                                       uint32_t destinationCode, int32_t flag, const void* options) {
  const uint8_t target = static_cast<uint8_t>(destinationCode & kCodeMask);
  return WriteArea(Read(source, sourceCode), target, destination, OptionsFrom(flag, options));
}

OX_VM_EXPORT void OXCDECL FinConversion(void* temporary, uint32_t code) {
  ReleaseArea(temporary, static_cast<uint8_t>(code & kCodeMask));
}

OX_VM_EXPORT void* OXCDECL pQueryProxy(int32_t number) {
  return number == pending::kNumberServiceProxy ? NumberService() : nullptr;
}

OX_VM_EXPORT OXBOOL OXCDECL bCanCompareEx(uint32_t typeA, uint32_t typeB) {
  return CanCompare(static_cast<uint8_t>(typeA & kCodeMask), static_cast<uint8_t>(typeB & kCodeMask)) ? OXTRUE
                                                                                                         : OXFALSE;
}

#define OX_RESULT_TYPE_ENTRY(name, operation)                                                     \
  OX_VM_EXPORT uint32_t OXCDECL name(uint32_t typeA, uint32_t typeB) {                            \
    return ResultCodeFor(operation, static_cast<uint8_t>(typeA & kCodeMask), static_cast<uint8_t>(typeB & kCodeMask)); \
  }
OX_RESULT_TYPE_ENTRY(wAjouteEx, Arithmetic::kAdd)
OX_RESULT_TYPE_ENTRY(wSoustraitEx, Arithmetic::kSubtract)
OX_RESULT_TYPE_ENTRY(wMultiplieEx, Arithmetic::kMultiply)
OX_RESULT_TYPE_ENTRY(wDiviseEx, Arithmetic::kDivide)
OX_RESULT_TYPE_ENTRY(wModuloEx, Arithmetic::kModulo)
#undef OX_RESULT_TYPE_ENTRY

#define OX_RELATION_ENTRY(name, test)                                                                 \
  OX_VM_EXPORT int32_t OXCDECL name(const void* a, uint32_t typeA, const void* b, uint32_t typeB,     \
                                    int32_t* answer, OXMOT, OXMOT) {                                  \
    return Relation(a, typeA, b, typeB, answer, [](int order) { return test; });                     \
  }
OX_RELATION_ENTRY(nEgaliteEx, order == 0)
OX_RELATION_ENTRY(nSuperieurEx, order == 1)
OX_RELATION_ENTRY(nInferieurEx, order == -1)
#undef OX_RELATION_ENTRY

// The order as -1, 0 or 1; 2 for values that are only different (objects, NaN).
OX_VM_EXPORT int32_t OXCDECL nComparaisonEx(const void* a, uint32_t typeA, const void* b, uint32_t typeB,
                                            int32_t* answer, OXMOT, OXMOT) {
  int order;
  if (!NullOrder(typeA, typeB, order)) {
    if (const int32_t result = Order(Read(a, typeA), Read(b, typeB), order); result != kDone) return result;
  }
  if (answer != nullptr) *answer = order;
  return kDone;
}

OX_VM_EXPORT int32_t OXCDECL nPresqueEgalEx(const void* a, uint32_t typeA, const void* b, uint32_t typeB,
                                            int32_t* answer, OXMOT, OXMOT) {
  bool equal;
  if ((typeA | typeB) & kFlagNull) {
    equal = (typeA & kFlagNull) && (typeB & kFlagNull);
  } else if (const int32_t result = NearlyEqual(Read(a, typeA), Read(b, typeB), equal); result != kDone) {
    return result;
  }
  if (answer != nullptr) *answer = equal ? 1 : 0;
  return kDone;
}

#define OX_TEXT_ENTRY(name, test, leniency)                                                           \
  OX_VM_EXPORT int32_t OXCDECL name(const void* a, uint32_t typeA, const void* b, uint32_t typeB,     \
                                    int32_t* answer, OXMOT, OXMOT) {                                  \
    return Text(a, typeA, b, typeB, answer, test, leniency);                                          \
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

OX_VM_EXPORT int32_t OXCDECL nETLogiqueEx(const void* a, uint32_t typeA, const void* b, uint32_t typeB,
                                          int32_t* answer, OXMOT, OXMOT) {
  return Logic(a, typeA, b, typeB, answer, true);
}

OX_VM_EXPORT int32_t OXCDECL nOULogiqueEx(const void* a, uint32_t typeA, const void* b, uint32_t typeB,
                                          int32_t* answer, OXMOT, OXMOT) {
  return Logic(a, typeA, b, typeB, answer, false);
}

OX_VM_EXPORT int32_t OXCDECL nNONLogiqueEx(const void* a, uint32_t typeA, int32_t* answer, OXMOT, OXMOT) {
  bool x;
  if (const int32_t result = BooleanOf(Read(a, typeA), x); result != kDone) return result;
  if (answer != nullptr) *answer = x ? 0 : 1;
  return kDone;
}

OX_VM_EXPORT int32_t OXCDECL nNegationEx(const void* a, uint32_t codeA, void* result, uint32_t* resultCode, OXMOT,
                                         OXMOT) {
  Datum value;
  uint8_t code = 0;
  if (const int32_t r = Negate(Read(a, codeA), value, code); r != kDone) return r;
  if (const int32_t r = WriteArea(value, code, result, {}); r != kDone) return r;
  if (resultCode != nullptr) *resultCode = code;
  return kDone;
}

#define OX_ARITHMETIC_ENTRY(name, operation)                                                            \
  OX_VM_EXPORT int32_t OXCDECL name(const void* a, uint32_t codeA, const void* b, uint32_t codeB,       \
                                    void* result, uint32_t* resultCode, OXMOT, OXMOT) {                 \
    return Calculate(operation, a, codeA, b, codeB, result, resultCode);                               \
  }
OX_ARITHMETIC_ENTRY(nAdditionEx, Arithmetic::kAdd)
OX_ARITHMETIC_ENTRY(nSoustractionEx, Arithmetic::kSubtract)
OX_ARITHMETIC_ENTRY(nMultiplicationEx, Arithmetic::kMultiply)
OX_ARITHMETIC_ENTRY(nDivisionEx, Arithmetic::kDivide)
OX_ARITHMETIC_ENTRY(nModuloEx, Arithmetic::kModulo)
#undef OX_ARITHMETIC_ENTRY

}  // extern "C"
