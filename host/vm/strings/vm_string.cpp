/*
 * Makes, resizes, shares and frees text blocks whose holders keep a pointer to the text, not to
 * the header before it. NewVmString fills a block from AllocateStringBlock, and ReleaseVmString
 * passes it to FreeStringBlock when its reference count reaches zero. Both counts, the references
 * of a block and the total of live blocks, change atomically.
 */
#include "strings/vm_string.h"

#include <stdlib.h>
#include <string.h>

namespace ox::host {
namespace {

constexpr uint32_t kTerminatorBytes = 2;
constexpr uint8_t kFreedPoison = 0xDD;  // freed blocks are overwritten, so that a use after free shows

volatile LONG liveBlocks = 0;

uint8_t* BlockOf(void* text) { return static_cast<uint8_t*>(text) - sizeof(EnteteChaineVM); }

}  // namespace

void* AllocateStringBlock(uint32_t capacityBytes) {
  if (capacityBytes >= kVmStringUnitLimit * 2u) return nullptr;
  auto* block = static_cast<uint8_t*>(malloc(sizeof(EnteteChaineVM) + capacityBytes + kTerminatorBytes));
  if (block == nullptr) return nullptr;
  auto* header = reinterpret_cast<EnteteChaineVM*>(block);
  header->nFlags = 0;
  header->nRef = 1;
  header->nCapacite = capacityBytes;
  header->nLongueur = 0;
  uint8_t* text = block + sizeof(EnteteChaineVM);
  memset(text, 0, kTerminatorBytes);
  InterlockedIncrement(&liveBlocks);
  return text;
}

// On null the old block is unchanged and still the caller's. On success the old pointer must be
// dropped, since realloc may move the block; the reference count and the live total stay as they
// were.
void* ReallocateStringBlock(void* text, uint32_t capacityBytes) {
  if (capacityBytes >= kVmStringUnitLimit * 2u) return nullptr;
  auto* block =
      static_cast<uint8_t*>(realloc(BlockOf(text), sizeof(EnteteChaineVM) + capacityBytes + kTerminatorBytes));
  if (block == nullptr) return nullptr;
  auto* header = reinterpret_cast<EnteteChaineVM*>(block);
  header->nCapacite = capacityBytes;
  // Shrinking cuts the text: a length of 10 bytes under a new capacity of 6 becomes 6, and the
  // terminator takes bytes 6 and 7.
  if (header->nLongueur > capacityBytes) header->nLongueur = capacityBytes;
  uint8_t* newText = block + sizeof(EnteteChaineVM);
  memset(newText + header->nLongueur, 0, kTerminatorBytes);
  return newText;
}

void FreeStringBlock(void* text) {
  if (text == nullptr) return;
  uint8_t* block = BlockOf(text);
  const auto* header = reinterpret_cast<const EnteteChaineVM*>(block);
  // The size is read from the header before the fill overwrites it.
  memset(block, kFreedPoison, sizeof(EnteteChaineVM) + header->nCapacite + kTerminatorBytes);
  free(block);
  InterlockedDecrement(&liveBlocks);
}

// Exchanging 0 for 0 changes nothing and reads the total atomically.
int32_t LiveStringBlocks() { return InterlockedCompareExchange(&liveBlocks, 0, 0); }

void* NewVmString(const void* bytes, uint32_t byteCount) {
  if (byteCount == 0) return nullptr;
  void* text = AllocateStringBlock(byteCount);
  if (text == nullptr) return nullptr;
  memcpy(text, bytes, byteCount);
  memset(static_cast<uint8_t*>(text) + byteCount, 0, kTerminatorBytes);
  HeaderOf(text)->nLongueur = byteCount;
  return text;
}

void AddVmStringReference(void* text) {
  if (text != nullptr) InterlockedIncrement(reinterpret_cast<volatile LONG*>(&HeaderOf(text)->nRef));
}

void ReleaseVmString(void* text) {
  if (text == nullptr) return;
  if (InterlockedDecrement(reinterpret_cast<volatile LONG*>(&HeaderOf(text)->nRef)) == 0) FreeStringBlock(text);
}

std::wstring ReadVmStringW(const void* text) {
  if (text == nullptr) return {};
  // The header's length counts bytes, so 6 give 3 units; zero units inside the text are kept.
  return std::wstring(static_cast<const wchar_t*>(text), HeaderOf(text)->nLongueur / sizeof(wchar_t));
}

std::string ReadVmStringA(const void* text) {
  if (text == nullptr) return {};
  return std::string(static_cast<const char*>(text), HeaderOf(text)->nLongueur);
}

}  // namespace ox::host
