// How an adapter reads each argument and hands each result, by the language type code of the syntax's type list.
// `ArgumentCode<code>` names the C++ type that the body receives and reads it from the argument pointer;
// `ResultCode<code>` names the storage of a result and hands it to the VM. Functions 1 to 114 and 115 to 735 read
// three codes differently (0x1C, 0x1E and 0x8082): each range keeps its own reading, chosen by `Range`.
#ifndef FUNCTIONS_FRAME_ARGUMENT_CODES_H
#define FUNCTIONS_FRAME_ARGUMENT_CODES_H

#include <stdint.h>

#include <type_traits>

#include <ox220obj/functions.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"

class CObjet;
class IReferenceChamp;

namespace ox::fn {

// The two ranges of functions whose adapters read some codes apart.
enum class Range { kFirst, kLater };  // functions 1 to 114, and 115 to 735
constexpr Range RangeOf(int32_t number) { return number <= 114 ? Range::kFirst : Range::kLater; }

// Codes named by the adapters (flags included where a syntax gives them so).
namespace code {
using namespace ox::arg;
inline constexpr uint32_t kOptionalInteger = 0x8008;
inline constexpr uint32_t kIntegerByReference = 0x4008;
inline constexpr uint32_t kOptionalText = 0x807A;
inline constexpr uint32_t kOptionalString = 0x8082;
inline constexpr uint32_t kOptionalTextValue = 0x8083;
inline constexpr uint32_t kOptionalTextValue2 = 0x8283;
inline constexpr uint32_t kControlReference1000 = 0x1039;
inline constexpr uint32_t kDefaultButton = 0x208;
inline constexpr uint32_t kDurationAddress = 0xC0084;  // args[k] itself, null when the adapter supplies none
inline constexpr uint32_t kObjectResult2 = 0x2008B;
inline constexpr uint32_t kDescribedObject3 = 0x3006F;
inline constexpr uint32_t kByAddressOptional = 0x804D;
inline constexpr uint32_t kValueOf64 = 0x53;
inline constexpr uint32_t kIdentifier64 = 0x5C;
inline constexpr uint32_t kPoint = 0x96;
inline constexpr uint32_t kArrayObject = 0x64;
inline constexpr uint32_t kObjectValue70 = 0x70;
inline constexpr uint32_t kSimpleValue58 = 0x58;
}  // namespace code

using arg::Kind;

// The word that args[k] points at.
inline OXMOT Word(void* p) { return *static_cast<const OXMOT*>(p); }
inline int32_t Int32(void* p) { return *static_cast<const int32_t*>(p); }

// How a parameter reaches the body, by its code and range.
template <uint32_t C, Range R = Range::kFirst, typename = void>
struct ArgumentCode;

#define OX_ARGUMENT_CODE(TEST, TYPE, READ)              \
  template <uint32_t C, Range R>                        \
  struct ArgumentCode<C, R, std::enable_if_t<(TEST)>> { \
    using Type = TYPE;                                  \
    static Type Read(void* p) { return READ; }          \
  }

// Booleans and 32-bit integers.
OX_ARGUMENT_CODE(C == 0x1, bool, Int32(p) != 0);
OX_ARGUMENT_CODE(Kind(C) == 0x8 || C == code::kDefaultButton || C == 0x27A || C == 0x801A ||
                     (Kind(C) == 0x84 && C != code::kDurationAddress) || (Kind(C) == 0x85),
                 int32_t, Int32(p));
OX_ARGUMENT_CODE(C == code::kIntegerByReference, int32_t*, static_cast<int32_t*>(p));
OX_ARGUMENT_CODE(C == code::kDurationAddress, int32_t*, static_cast<int32_t*>(p));
OX_ARGUMENT_CODE(C == 0x9, int64_t, *static_cast<const int64_t*>(p));
OX_ARGUMENT_CODE(C == 0xC, double, *static_cast<const double*>(p));
// Words whose meaning the family gives: handles, message parameters, objects of the VM.
OX_ARGUMENT_CODE(C == 0xE || C == 0x68 || C == 0x70 || C == 0x43 || C == 0x29 || C == 0x2F || C == 0x31 || C == 0x58 ||
                     C == 0x5B || C == 0x64 || C == 0x6E || C == 0x7F || C == 0x8D || C == 0x41 || C == 0x42 ||
                     C == 0x1007C || (C & 0xFFFF) == 0x6F,
                 OXMOT, Word(p));
// Texts: passed as they are, or an empty text for a null pointer.
OX_ARGUMENT_CODE(Kind(C) == 0x74 || Kind(C) == 0x7A || Kind(C) == 0x83, const wchar_t*,
                 *static_cast<const wchar_t* const*>(p));
OX_ARGUMENT_CODE(C == 0x79 || C == 0x7E || C == 0x82, const wchar_t*,
                 [](const wchar_t* t) { return t != nullptr ? t : L""; }(*static_cast<const wchar_t* const*>(p)));
// VM strings shared with the body (one more reference).
OX_ARGUMENT_CODE(C == arg::kWindowName || (R == Range::kFirst && C == code::kOptionalString), CChaineVM,
                 CChaineVM(*static_cast<const CChaineVM*>(p)));
OX_ARGUMENT_CODE(R == Range::kFirst && C == arg::kBuffer, CChaineVMA, CChaineVMA(*static_cast<const CChaineVMA*>(p)));
// Values read by address.
OX_ARGUMENT_CODE(C == 0x49 || C == code::kByAddressOptional ||
                     (R == Range::kLater && (C == code::kOptionalString || C == 0x1C)),
                 void*, p);
OX_ARGUMENT_CODE(C == arg::kTypedValue, CValeur*, static_cast<CValeur*>(p));
// 64-bit values (two words, low first).
OX_ARGUMENT_CODE(C == code::kValueOf64 || C == code::kIdentifier64 || C == code::kPoint, uint64_t,
                 *static_cast<const uint64_t*>(p));
// Objects of the library.
// A designation that may also name a window (0x2B) is passed as a control designation is.
OX_ARGUMENT_CODE(C == arg::kControlDesignation || C == arg::kWindowOrControlDesignation, CObjet*,
                 reinterpret_cast<CObjet*>(Word(p)));
OX_ARGUMENT_CODE(Kind(C) == arg::kControlReference, IReferenceChamp*, reinterpret_cast<IReferenceChamp*>(Word(p)));
OX_ARGUMENT_CODE(C == arg::kElementDesignation, void*,
                 [](OXMOT w) -> void* { return w != 0 ? reinterpret_cast<void**>(w) + 1 : nullptr; }(Word(p)));
OX_ARGUMENT_CODE(C == arg::kFileDesignation, void*, reinterpret_cast<void*>(Word(p)));

#undef OX_ARGUMENT_CODE

// How a result is kept and handed.
enum class ResultForm { kNone, kWord32, kWord, kWord64, kReal, kString, kTypedValue, kPointer };

constexpr ResultForm FormOf(uint32_t c) {
  // A duration with any unit is a 32-bit count.
  if ((c & 0xFFFFu) == arg::kDuration) return ResultForm::kWord32;
  switch (c) {
    case 0x0:
      return ResultForm::kNone;
    case 0x1:
    case 0x8:
    case 0x70:
      return ResultForm::kWord32;
    case 0xE:
      return ResultForm::kWord;
    case 0x9:
      return ResultForm::kWord64;
    case 0xC:
      return ResultForm::kReal;
    case 0x79:
    case 0x7E:
    case 0x82:
      return ResultForm::kString;
    case arg::kTypedValue:
      return ResultForm::kTypedValue;
    default:
      return ResultForm::kPointer;  // 0x39, 0x8C, 0x8B and 0x6F with any qualifier, 0x1E
  }
}

// The code handed with the result: objects of a described class (0x6F) and object handles (0x8B) go without their
// qualifier; a duration keeps its unit (0x150084 is handed whole).
constexpr uint32_t HandedCode(uint32_t c) {
  if ((c & 0xFFFFu) == arg::kDescribedObject) return arg::kDescribedObject;
  if ((c & 0xFFFFu) == arg::kObjectResult) return arg::kObjectResult;
  return c;
}
static_assert(HandedCode(0x5006F) == arg::kDescribedObject && HandedCode(code::kObjectResult2) == arg::kObjectResult);
static_assert(HandedCode(arg::kDurationMilliseconds) == arg::kDurationMilliseconds);
static_assert(FormOf(arg::kDurationHundredths) == ResultForm::kWord32 && FormOf(0x2006F) == ResultForm::kPointer);

}  // namespace ox::fn

#endif  // FUNCTIONS_FRAME_ARGUMENT_CODES_H
