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

#define OX_CONCAT_(a, b) a##b
#define OX_CONCAT(a, b) OX_CONCAT_(a, b)

// Slot numbering. Every slot declaration (named or reserved) takes exactly one value of __COUNTER__, and nothing
// else inside an interface's body may use it.
#define OX_SLOTS_BEGIN() enum : int { oxPremierCompteur_ = __COUNTER__ + 1 }

// Opens the numbering of an interface that extends another one: its first own slot is n.
#define OX_SLOTS_CONTINUE(n) enum : int { oxPremierCompteur_ = __COUNTER__ + 1 - (n) }

// Placed before a virtual declaration: that declaration must be slot n.
#define OX_SLOT(n) static_assert(__COUNTER__ - oxPremierCompteur_ == (n), "slot " #n " is out of place");

// Placed after the last slot: the interface has n slots.
#define OX_SLOTS_END(n) static_assert(__COUNTER__ - oxPremierCompteur_ == (n), "the interface has " #n " slots")

// A slot that no caller uses. It keeps the numbers of the slots after it; its body answers 0.
#define OX_RESERVED_SLOT(convention) \
  virtual intptr_t convention OX_CONCAT(nReserve, __COUNTER__)() { return 0; }

#define OX_RESERVED_R1_(c) OX_RESERVED_SLOT(c)
#define OX_RESERVED_R2_(c) OX_RESERVED_R1_(c) OX_RESERVED_R1_(c)
#define OX_RESERVED_R4_(c) OX_RESERVED_R2_(c) OX_RESERVED_R2_(c)
#define OX_RESERVED_R8_(c) OX_RESERVED_R4_(c) OX_RESERVED_R4_(c)
#define OX_RESERVED_R16_(c) OX_RESERVED_R8_(c) OX_RESERVED_R8_(c)
#define OX_RESERVED_R32_(c) OX_RESERVED_R16_(c) OX_RESERVED_R16_(c)
#define OX_RESERVED_R64_(c) OX_RESERVED_R32_(c) OX_RESERVED_R32_(c)

// 1, 2, 4 ... 64 reserved slots of a convention, written as a statement: `OX_RESERVED_4(OXSTDCALL);`.
#define OX_RESERVED_1(c) OX_RESERVED_R1_(c) static_assert(true, "")
#define OX_RESERVED_2(c) OX_RESERVED_R2_(c) static_assert(true, "")
#define OX_RESERVED_4(c) OX_RESERVED_R4_(c) static_assert(true, "")
#define OX_RESERVED_8(c) OX_RESERVED_R8_(c) static_assert(true, "")
#define OX_RESERVED_16(c) OX_RESERVED_R16_(c) static_assert(true, "")
#define OX_RESERVED_32(c) OX_RESERVED_R32_(c) static_assert(true, "")
#define OX_RESERVED_64(c) OX_RESERVED_R64_(c) static_assert(true, "")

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
