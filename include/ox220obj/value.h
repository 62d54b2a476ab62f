// The typed value CValeur, in which every value crosses between the library and the VM: its layout, the VM's
// type codes, the flags of its type word and the result codes of its views. The library's CValeur
// (bridge/values) has exactly the layout DispositionValeur; a host that builds values of its own gives them the
// same layout. The value area holds the VM's own representation, so that the VM's conversion and calculation
// entries (<ox220obj/vm_calc.h>) work on it in place. A value is copied only through its converter (CopieVers),
// never byte by byte: it may own a string reference, a heap block or an object.
#ifndef OX220OBJ_VALUE_H
#define OX220OBJ_VALUE_H

#include <ox220obj/abi.h>
#include <ox220obj/value_converter.h>

// Flags in the high byte of the type word.
inline constexpr uint16_t VAL_NULL = 0x0100;   // the null value
inline constexpr uint16_t VAL_BLANC = 0x0400;  // shown blank

namespace ox {

inline constexpr uint16_t kTypeCodeMask = 0x00FF;
inline constexpr uint16_t kClearNullAndBlank = 0xFAFF;  // what every typed setter does to the type word

// Layout of a typed value. nEntete is 0 after construction and never read or copied; the converter object
// (its interface pointer, then nType and abDonnee) follows it.
struct DispositionValeur {
  uint32_t nEntete;
  void* pInterfaceConvertisseur;
  uint16_t nType;
  uint8_t abDonnee[kValueAreaSize];
};
OX_CHECK_SIZE(DispositionValeur, 32);
OX_CHECK_OFFSET(DispositionValeur, pInterfaceConvertisseur, 4);
OX_CHECK_OFFSET(DispositionValeur, nType, 8);
OX_CHECK_OFFSET(DispositionValeur, abDonnee, 10);
static_assert(sizeof(DispositionValeur) == alignof(void*) + sizeof(IConvertisseurValeur),
              "the converter object, its interface pointer first, follows nEntete");

// Result codes of the value views and of the VM strings; codes of 100 and above from the VM's entries are
// failures handed back unchanged.
enum class ValueResult : int32_t {
  kDone = 0,
  kNoValue = 102,         // the empty value (code 0)
  kNullValue = 103,       // VAL_NULL is set
  kNoSuchView = 105,      // the type offers no such view, or a text conversion failed
  kSizeOutOfRange = 108,  // 0x7FFFFF00 units or more
  kInvalidDate = 110,
  kInvalidDuration = 112,
  kFirstFailure = 100,
};

// The VM's type codes (low byte of the type word). A code not listed installs the empty converter, and so do the
// text codes 20 to 23 and 134, which have no converter here but which the value tests count as texts.
enum class TypeCode : uint8_t {
  kEmpty = 0,
  kBoolean = 1,  // 32-bit value
  kUInt8 = 2,
  kUInt16 = 3,
  kUInt32 = 4,
  kUInt64 = 5,  // 64-bit integer whose ±1 overflows into the top bit
  kInt8 = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kCurrency = 10,  // 80-bit count of millionths, 10 bytes
  kReal32 = 11,
  kReal64 = 12,
  kNumberObject = 13,   // an INombreVM of the VM's number service (pointer)
  kSystemInteger = 14,  // 32-bit integer that is never negative for bEstPositif
  kInt32Alias = 15,     // installs code 8
  kVmString = 16,       // CChaineVM (pointer)
  kChar8 = 17,          // one 8-bit character and its terminator
  kHeapText8 = 18,      // 8-bit text in a block of the library's heap (pointer)
  kVmString8 = 19,      // CChaineVMA holding 8-bit text (pointer)
  kTextW20 = 20,        // a UTF-16 text code
  kTextA21 = 21,        // 8-bit text codes
  kTextA22 = 22,
  kTextA23 = 23,
  kShortTextW8 = 24,  // UTF-16 text of at most 8 characters, inline
  kShortTextW9 = 25,  // UTF-16 text of at most 9 characters, inline, starts as nine "0"
  kEightBytes = 26,
  kDuration = 27,       // 8 bytes
  kVmBytes = 28,        // CChaineVMA holding bytes (pointer)
  kMemoryBlock = 29,    // {address, length}, neither copied nor freed
  kLibraryObject = 30,  // COXUnknown, one reference (pointer)
  kLibraryObjectOrNull = 50,
  kLibraryObject65 = 65,
  kCharW = 81,         // one UTF-16 unit and its terminator
  kComInterface = 83,  // IUnknown, AddRef and Release
  kVmObject108 = 108,  // VM object whose slots 0 and 1 add and release a reference
  kHeapTextW = 110,    // UTF-16 text in a block of the library's heap (pointer)
  kVmObject = 111,     // same kind of object as 108, copied through SetType6F
  kShortText8A = 128,  // 8-bit text of at most 8 characters, inline
  kShortText9A = 129,  // 8-bit text of at most 9 characters, inline, starts as nine "0"
  kTextA134 = 134,     // an 8-bit text code
  kVmObject135 = 135,
  kVmObject136 = 136,
  kVmObject141 = 141,
  kVmObject142 = 142,
  kVmObject143 = 143,
  kVmString148 = 148,  // as 16
  kVmString149 = 149,  // as 16
  kEightBytes150 = 150,
  kSixteenBytes = 151,
};

}  // namespace ox

#endif  // OX220OBJ_VALUE_H
