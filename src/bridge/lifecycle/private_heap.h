// The library's private growable heap: controls, buffers and the text blocks of typed values live in it.
// Start-up creates it and the last shutdown destroys it; code that runs before start-up (white-box tests)
// gets it created on first use. In debug builds freed blocks are filled with 0xDD and live blocks are counted.
#ifndef BRIDGE_LIFECYCLE_PRIVATE_HEAP_H
#define BRIDGE_LIFECYCLE_PRIVATE_HEAP_H

#include <windows.h>

#include <stddef.h>
#include <stdint.h>

namespace ox {
inline constexpr SIZE_T kPrivateHeapInitialSize = 64 * 1024;
}  // namespace ox

// A block of n bytes (zeroed), or null.
void* pAlloueTas(size_t nOctets);
// A block resized to n bytes (new bytes zeroed), or null with the old block kept.
void* pRealloueTas(void* pBloc, size_t nOctets);
// Frees a block of the private heap; null does nothing.
void LibereTas(void* pBloc);

// Creates the heap; true when there is one afterwards.
bool bCreeTasPrive();
// Destroys the heap and every block still in it.
void DetruitTasPrive();
// Blocks allocated and not yet freed since the heap was created.
int64_t nBlocsTasVivants();

#endif  // BRIDGE_LIFECYCLE_PRIVATE_HEAP_H
