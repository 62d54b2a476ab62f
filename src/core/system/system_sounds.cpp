#include "core/system/system_sounds.h"

namespace ox {
namespace {

// An asynchronous sound plays on a thread of the system's multimedia library, which outlives the call and can
// outlive this library: a host that unloads us right after a beep would take the multimedia library with us when
// nothing else holds it, and leave its thread running in unmapped code. Pinned once, it stays for the process.
bool bEpingleMultimedia() {
  static const bool bEpingle = [] {
    HMODULE hModule = nullptr;
    return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, L"winmm.dll", &hModule) != 0;
  }();
  return bEpingle;
}

}  // namespace

bool bJoueSonAsynchrone(LPCWSTR pszSon, DWORD nDrapeaux) {
  // Without the pin the sound could outlive its code: better silent.
  if (!bEpingleMultimedia()) return false;
  return PlaySoundW(pszSon, nullptr, nDrapeaux | SND_ASYNC) != 0;
}

}  // namespace ox
