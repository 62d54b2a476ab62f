// The VM's own strings as the host makes and reads them: a text pointer preceded by a 16-byte header {flags,
// reference count, capacity in bytes, length in bytes} and followed by a 16-bit terminator. Blocks come from the
// host's allocator (service 13), which counts the live ones.
#ifndef OX220VM_STRINGS_VM_STRING_H
#define OX220VM_STRINGS_VM_STRING_H

#include <windows.h>

#include <stdint.h>

#include <string>

#include "value_codes.h"

namespace ox::host {

// The header of a VM string, given its text pointer (not null).
inline EnteteChaineVM* HeaderOf(const void* text) {
  return reinterpret_cast<EnteteChaineVM*>(static_cast<uint8_t*>(const_cast<void*>(text)) - sizeof(EnteteChaineVM));
}

// The allocator's blocks. Allocate answers a text pointer with one reference, the given capacity and length 0.
void* AllocateStringBlock(uint32_t capacityBytes);
void* ReallocateStringBlock(void* text, uint32_t capacityBytes);
void FreeStringBlock(void* text);
int32_t LiveStringBlocks();

// A new VM string (one reference) holding the bytes; null for no bytes. `wide` strings hold UTF-16 units.
void* NewVmString(const void* bytes, uint32_t byteCount);
inline void* NewVmStringW(const std::wstring& text) {
  return NewVmString(text.data(), static_cast<uint32_t>(text.size() * sizeof(wchar_t)));
}
inline void* NewVmStringA(const std::string& bytes) {
  return NewVmString(bytes.data(), static_cast<uint32_t>(bytes.size()));
}
void AddVmStringReference(void* text);
// Releases one reference; the last frees the block. A null pointer does nothing.
void ReleaseVmString(void* text);

// What a VM string holds: UTF-16 units or bytes. A null pointer is the empty string.
std::wstring ReadVmStringW(const void* text);
std::string ReadVmStringA(const void* text);

}  // namespace ox::host

#endif  // OX220VM_STRINGS_VM_STRING_H
