#include "controls/base/window_thunk.h"

#include <stdint.h>
#include <string.h>

#include <new>

#include "controls/base/native_window.h"

// Each block of thunks is two pages of its own from VirtualAlloc: a code page, written once while it is
// read-write and then made execute-read for good, and a data page that stays read-write and is never executable.
// Thunk i's code reads its object and its target from entry i of the data page, so giving a thunk to a new
// object writes data only: no code page is ever made writable again while other threads may be running its
// neighbours.

namespace ox {
namespace {

constexpr size_t kPageSize = 4096;
constexpr size_t kBlockSize = 2 * kPageSize;
constexpr size_t kCodeStride = 16;
constexpr size_t kThunksPerBlock = kPageSize / kCodeStride;
constexpr uint8_t kBreakpoint = 0xCC;  // fills the code page around the thunks

// What a thunk reads: the object and the entry that it jumps to.
struct ThunkData {
  CFenetreWin* object;
  void* target;
};
static_assert(sizeof(ThunkData) * kThunksPerBlock <= kPageSize);

// The entry that every thunk jumps to, with the object in place of the window handle. The window is the
// object's own: a thunk is installed only after its object stored the handle, and taken out before the object
// forgets it.
LRESULT CALLBACK EntreeThunk(CFenetreWin* objet, UINT message, WPARAM wParam, LPARAM lParam) {
  return CFenetreWin::ProcFenetre(objet, objet->hGetHwnd(), message, wParam, lParam);
}

void Ecrit32(uint8_t*& p, uint32_t value) {
  memcpy(p, &value, sizeof value);
  p += sizeof value;
}

#if defined(_WIN64)
// mov rcx, [rip + object]; jmp [rip + target]
void EcritCode(uint8_t* code, const ThunkData* data) {
  constexpr uint8_t kMovRcxRipRelative[] = {0x48, 0x8B, 0x0D};
  constexpr uint8_t kJmpRipRelative[] = {0xFF, 0x25};
  uint8_t* p = code;
  memcpy(p, kMovRcxRipRelative, sizeof kMovRcxRipRelative);
  p += sizeof kMovRcxRipRelative;
  Ecrit32(p, uint32_t(reinterpret_cast<const uint8_t*>(&data->object) - (p + sizeof(uint32_t))));
  memcpy(p, kJmpRipRelative, sizeof kJmpRipRelative);
  p += sizeof kJmpRipRelative;
  Ecrit32(p, uint32_t(reinterpret_cast<const uint8_t*>(&data->target) - (p + sizeof(uint32_t))));
}
#else
// mov eax, [object]; mov [esp + 4], eax; jmp [target]: the object takes the window handle's place and the
// stdcall entry removes the four arguments itself.
void EcritCode(uint8_t* code, const ThunkData* data) {
  constexpr uint8_t kMovEaxMemory = 0xA1;
  constexpr uint8_t kMovFirstArgumentEax[] = {0x89, 0x44, 0x24, 0x04};
  constexpr uint8_t kJmpMemory[] = {0xFF, 0x25};
  uint8_t* p = code;
  *p++ = kMovEaxMemory;
  Ecrit32(p, uint32_t(reinterpret_cast<uintptr_t>(&data->object)));
  memcpy(p, kMovFirstArgumentEax, sizeof kMovFirstArgumentEax);
  p += sizeof kMovFirstArgumentEax;
  memcpy(p, kJmpMemory, sizeof kJmpMemory);
  p += sizeof kJmpMemory;
  Ecrit32(p, uint32_t(reinterpret_cast<uintptr_t>(&data->target)));
}
#endif

// A block of thunks and the chain of blocks.
struct Bloc {
  uint8_t* base;
  ThunkData* data;
  Bloc* next;
  size_t used;
  bool busy[kThunksPerBlock];
};

SRWLOCK gVerrou = SRWLOCK_INIT;
Bloc* gpBlocs = nullptr;
long gnPages = 0;

Bloc* NouveauBloc() {
  auto* base = static_cast<uint8_t*>(VirtualAlloc(nullptr, kBlockSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
  if (!base) return nullptr;
  auto* bloc = new (std::nothrow) Bloc{};
  if (!bloc) {
    VirtualFree(base, 0, MEM_RELEASE);
    return nullptr;
  }
  bloc->base = base;
  bloc->data = reinterpret_cast<ThunkData*>(base + kPageSize);
  memset(base, kBreakpoint, kPageSize);
  for (size_t i = 0; i < kThunksPerBlock; ++i) EcritCode(base + i * kCodeStride, &bloc->data[i]);
  DWORD ancienne = 0;
  if (!VirtualProtect(base, kPageSize, PAGE_EXECUTE_READ, &ancienne)) {
    VirtualFree(base, 0, MEM_RELEASE);
    delete bloc;
    return nullptr;
  }
  FlushInstructionCache(GetCurrentProcess(), base, kPageSize);
  bloc->next = gpBlocs;
  gpBlocs = bloc;
  gnPages += kBlockSize / kPageSize;
  return bloc;
}

}  // namespace

WindowThunk* WindowThunk::Cree(CFenetreWin* pclObjet) {
  AcquireSRWLockExclusive(&gVerrou);
  Bloc* bloc = gpBlocs;
  while (bloc && bloc->used == kThunksPerBlock) bloc = bloc->next;
  if (!bloc) bloc = NouveauBloc();
  WindowThunk* thunk = nullptr;
  if (bloc) {
    size_t i = 0;
    while (bloc->busy[i]) ++i;
    bloc->busy[i] = true;
    ++bloc->used;
    bloc->data[i].object = pclObjet;
    bloc->data[i].target = reinterpret_cast<void*>(&EntreeThunk);
    thunk = reinterpret_cast<WindowThunk*>(bloc->base + i * kCodeStride);
  }
  ReleaseSRWLockExclusive(&gVerrou);
  return thunk;
}

void WindowThunk::Libere() {
  auto* code = reinterpret_cast<uint8_t*>(this);
  AcquireSRWLockExclusive(&gVerrou);
  for (Bloc** lien = &gpBlocs; *lien; lien = &(*lien)->next) {
    Bloc* bloc = *lien;
    if (code < bloc->base || code >= bloc->base + kPageSize) continue;
    const size_t i = size_t(code - bloc->base) / kCodeStride;
    if (bloc->busy[i]) {
      bloc->busy[i] = false;
      bloc->data[i] = {};
      if (--bloc->used == 0) {
        *lien = bloc->next;
        VirtualFree(bloc->base, 0, MEM_RELEASE);
        gnPages -= kBlockSize / kPageSize;
        delete bloc;
      }
    }
    break;
  }
  ReleaseSRWLockExclusive(&gVerrou);
}

WNDPROC WindowThunk::Procedure() const { return reinterpret_cast<WNDPROC>(const_cast<WindowThunk*>(this)); }

long WindowThunk::nPagesReservees() {
  AcquireSRWLockShared(&gVerrou);
  const long pages = gnPages;
  ReleaseSRWLockShared(&gVerrou);
  return pages;
}

}  // namespace ox
