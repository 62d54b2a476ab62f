// The layout of the VM's strings (CChaineVM for UTF-16 text, CChaineVMA for 8-bit text and bytes), which the
// library and the VM share without copying. A string variable is one pointer to the first character; null is the
// empty string. The buffer comes from the VM's allocator (<ox220obj/vm_allocator.h>), which puts a 16-byte header
// in front of the text and room for a 16-bit zero terminator after the capacity. The host's allocator builds the
// header; the library's string types (controls/base) and the host both read and write it.
#ifndef OX220OBJ_VM_STRING_H
#define OX220OBJ_VM_STRING_H

#include <ox220obj/abi.h>

// The header, in memory order, ending where the text begins. Lengths and capacities are in bytes for both
// types (twice the character count for CChaineVM).
struct EnteteChaineVM {
  uint32_t nFlags;     // bit 0: a marker that travels with the text (the VM's meaning); other bits carried along
  int32_t nRef;        // holders of the buffer, in the library or the VM; read and changed only interlocked
  uint32_t nCapacite;  // room for text, in bytes, terminator not included
  uint32_t nLongueur;  // current text length, in bytes
};
static_assert(sizeof(EnteteChaineVM) == 16, "EnteteChaineVM");
static_assert(offsetof(EnteteChaineVM, nRef) == 4, "EnteteChaineVM::nRef");
static_assert(offsetof(EnteteChaineVM, nLongueur) == 12, "EnteteChaineVM::nLongueur");

namespace ox {

inline constexpr uint32_t kVmStringHeaderSize = 16;
inline constexpr uint32_t kVmStringTerminatorSize = 2;  // both types end with two zero bytes
inline constexpr uint32_t kVmStringMarker = 0x1;        // nFlags bit 0
// No string holds this many units (characters of CChaineVM, bytes of CChaineVMA) or more: error 108.
inline constexpr uint32_t kVmStringUnitLimit = 0x7FFFFF00;

// Byte offsets of the header words before the text pointer.
inline constexpr int32_t kVmStringFlagsOffset = -16;
inline constexpr int32_t kVmStringRefOffset = -12;
inline constexpr int32_t kVmStringCapacityOffset = -8;
inline constexpr int32_t kVmStringLengthOffset = -4;

// The header of a non-null text pointer.
inline EnteteChaineVM* VmStringHeader(void* pTexte) {
  return reinterpret_cast<EnteteChaineVM*>(static_cast<char*>(pTexte) - kVmStringHeaderSize);
}
inline const EnteteChaineVM* VmStringHeaderConst(const void* pTexte) {
  return reinterpret_cast<const EnteteChaineVM*>(static_cast<const char*>(pTexte) - kVmStringHeaderSize);
}

}  // namespace ox

#endif  // OX220OBJ_VM_STRING_H
