// Buffers of virtual-machine strings at the level of the allocator: what the string types and the byte helpers
// share. Sizes are in bytes and already checked against the limit by the callers.
#ifndef BRIDGE_VM_VM_STRING_BLOCK_H
#define BRIDGE_VM_VM_STRING_BLOCK_H

#include <stdint.h>

#include <ox220obj/vm_string.h>

namespace ox {

// The header in front of a non-null text pointer.
inline EnteteChaineVM* EnteteDe(const void* pTexte) {
  return reinterpret_cast<EnteteChaineVM*>(const_cast<char*>(static_cast<const char*>(pTexte)) - kVmStringHeaderSize);
}

// A new buffer of nOctets bytes (count 1, length 0, terminated) in *ppTexte, which must be null.
int32_t nBlocAlloue(void** ppTexte, uint32_t nOctets);
// Resizes the unique buffer of *ppTexte (it may move); text, length and flags are kept.
int32_t nBlocRealloue(void** ppTexte, uint32_t nOctets);
// Sets the length in bytes and writes the two zero bytes after it.
void BlocFixeLongueur(void* pTexte, uint32_t nOctets);
// True when the byte range [p, p + n) lies inside the text and terminator of the buffer.
bool bDansBloc(const void* pTexte, const void* p);

inline bool bTailleHorsLimite(int64_t nUnites) { return nUnites < 0 || nUnites >= int64_t{kVmStringUnitLimit}; }

}  // namespace ox

#endif  // BRIDGE_VM_VM_STRING_BLOCK_H
