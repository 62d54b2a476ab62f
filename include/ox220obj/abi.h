// Shared by every header of the boundary between ox220obj and its host (the virtual machine ox220vm or a
// stand-in): calling conventions, fixed-width words, the 32-bit boolean, and the macros that number the slots of
// an interface. Nobody implements it; every boundary header includes it.
//
// Interfaces are C++ abstract classes. MinGW's C++ ABI gives each virtual function one slot in declaration order,
// so the slot order of a boundary interface is the order of its declarations: there is no virtual destructor (it
// would take two slots), no overload, and every slot says its calling convention. Slot numbers are checked at
// compile time: OX_SLOTS_BEGIN opens the numbering, and OX_SLOT(n) fails to compile unless the next declared
// virtual is slot n. Reserved slots fill numbers that nobody calls.
#ifndef OX220OBJ_ABI_H
#define OX220OBJ_ABI_H

#include <stddef.h>
#include <stdint.h>

// Calling conventions. On x86_64 Windows there is one convention, and the attributes would only raise warnings.
#if defined(__i386__)
#define OXCDECL __cdecl
#define OXSTDCALL __stdcall
#define OXTHISCALL __thiscall
#else
#define OXCDECL
#define OXSTDCALL
#define OXTHISCALL
#endif

// 32-bit boolean of every boundary signature and record: 0 false, any other value true.
typedef int32_t OXBOOL;
#define OXTRUE 1
#define OXFALSE 0

// A word that holds either a 32-bit value or a pointer (the answers of the VM's "Execution" entry, the values of
// the component description): 4 bytes on i686, 8 on x86_64.
typedef intptr_t OXMOT;

// Static checks of fixed sizes and offsets of records, on the product target only; x86_64 has its own pointer
// widths. OX_CHECK_SIZE(type, bytes) and OX_CHECK_OFFSET(type, field, bytes).
#if defined(__i386__)
#define OX_CHECK_SIZE(type, bytes) static_assert(sizeof(type) == (bytes), #type " size")
#define OX_CHECK_OFFSET(type, field, bytes) static_assert(offsetof(type, field) == (bytes), #type "::" #field)
#else
#define OX_CHECK_SIZE(type, bytes) static_assert(true, "")
#define OX_CHECK_OFFSET(type, field, bytes) static_assert(true, "")
#endif

// Slot numbering. Every slot declaration (named or reserved) takes exactly one value of __COUNTER__, and nothing
// else inside an interface's body may use it.
#define OX_SLOTS_BEGIN() enum : int { oxPremierCompteur_ = __COUNTER__ + 1 }

// Opens the numbering of an interface that extends another one: its first own slot is n.
#define OX_SLOTS_CONTINUE(n) enum : int { oxPremierCompteur_ = __COUNTER__ + 1 - (n) }

// Placed before a virtual declaration: that declaration must be slot n.
#define OX_SLOT(n) static_assert(__COUNTER__ - oxPremierCompteur_ == (n), "slot " #n " is out of place");

// Placed after the last slot: the interface has n slots.
#define OX_SLOTS_END(n) static_assert(__COUNTER__ - oxPremierCompteur_ == (n), "the interface has " #n " slots")

// Reserved slots: slots that no caller uses. They keep the numbers of the slots after them; their bodies take no
// argument and answer 0. A group of them is written as a statement that gives its convention and the number of
// its first slot, a literal: `OX_RESERVED_4(OXSTDCALL, 147);` declares slots 147 to 150. Each reserved member is
// named for its place, `nReserve<first>_<k>` being slot first + k (nReserve147_0 ... nReserve147_3), so an
// interface's members are the same in every file; each one is checked as OX_SLOT checks a named slot, and takes
// its one value of __COUNTER__.
#define OX_R_(convention, first, k)                                   \
  static_assert(__COUNTER__ - oxPremierCompteur_ == (first) + (k),    \
                "reserved slot " #first " + " #k " is out of place"); \
  virtual intptr_t convention nReserve##first##_##k() { return 0; }

// Slots first to first + n - 1: each group is the one before it followed by as many slots again.
// clang-format off
#define OX_RESERVED_K1_(c, f) OX_R_(c, f, 0)
#define OX_RESERVED_K2_(c, f) OX_RESERVED_K1_(c, f) OX_R_(c, f, 1)
#define OX_RESERVED_K4_(c, f) OX_RESERVED_K2_(c, f) OX_R_(c, f, 2) OX_R_(c, f, 3)
#define OX_RESERVED_K8_(c, f) OX_RESERVED_K4_(c, f) OX_R_(c, f, 4) OX_R_(c, f, 5) OX_R_(c, f, 6) OX_R_(c, f, 7)
#define OX_RESERVED_K16_(c, f)                                                                        \
  OX_RESERVED_K8_(c, f) OX_R_(c, f, 8) OX_R_(c, f, 9) OX_R_(c, f, 10) OX_R_(c, f, 11) OX_R_(c, f, 12) \
  OX_R_(c, f, 13) OX_R_(c, f, 14) OX_R_(c, f, 15)
#define OX_RESERVED_K32_(c, f)                                                                           \
  OX_RESERVED_K16_(c, f) OX_R_(c, f, 16) OX_R_(c, f, 17) OX_R_(c, f, 18) OX_R_(c, f, 19) OX_R_(c, f, 20) \
  OX_R_(c, f, 21) OX_R_(c, f, 22) OX_R_(c, f, 23) OX_R_(c, f, 24) OX_R_(c, f, 25) OX_R_(c, f, 26)        \
  OX_R_(c, f, 27) OX_R_(c, f, 28) OX_R_(c, f, 29) OX_R_(c, f, 30) OX_R_(c, f, 31)
#define OX_RESERVED_K64_(c, f)                                                                           \
  OX_RESERVED_K32_(c, f) OX_R_(c, f, 32) OX_R_(c, f, 33) OX_R_(c, f, 34) OX_R_(c, f, 35) OX_R_(c, f, 36) \
  OX_R_(c, f, 37) OX_R_(c, f, 38) OX_R_(c, f, 39) OX_R_(c, f, 40) OX_R_(c, f, 41) OX_R_(c, f, 42)        \
  OX_R_(c, f, 43) OX_R_(c, f, 44) OX_R_(c, f, 45) OX_R_(c, f, 46) OX_R_(c, f, 47) OX_R_(c, f, 48)        \
  OX_R_(c, f, 49) OX_R_(c, f, 50) OX_R_(c, f, 51) OX_R_(c, f, 52) OX_R_(c, f, 53) OX_R_(c, f, 54)        \
  OX_R_(c, f, 55) OX_R_(c, f, 56) OX_R_(c, f, 57) OX_R_(c, f, 58) OX_R_(c, f, 59) OX_R_(c, f, 60)        \
  OX_R_(c, f, 61) OX_R_(c, f, 62) OX_R_(c, f, 63)
// clang-format on

// 1, 2, 4 ... 64 reserved slots of a convention from slot `first` on.
#define OX_RESERVED_1(c, first) OX_RESERVED_K1_(c, first) static_assert(true, "")
#define OX_RESERVED_2(c, first) OX_RESERVED_K2_(c, first) static_assert(true, "")
#define OX_RESERVED_4(c, first) OX_RESERVED_K4_(c, first) static_assert(true, "")
#define OX_RESERVED_8(c, first) OX_RESERVED_K8_(c, first) static_assert(true, "")
#define OX_RESERVED_16(c, first) OX_RESERVED_K16_(c, first) static_assert(true, "")
#define OX_RESERVED_32(c, first) OX_RESERVED_K32_(c, first) static_assert(true, "")
#define OX_RESERVED_64(c, first) OX_RESERVED_K64_(c, first) static_assert(true, "")

// An interface is destroyed through its own slot, never by delete: its destructor is protected and not virtual.
// NOLINTBEGIN(bugprone-macro-parentheses): Name is a class name, which parentheses would break.
#define OX_INTERFACE_BODY(Name) \
 protected:                     \
  Name() = default;             \
  ~Name() = default;            \
  Name(const Name&) = default;  \
  Name& operator=(const Name&) = default;
// NOLINTEND(bugprone-macro-parentheses)

#endif  // OX220OBJ_ABI_H
