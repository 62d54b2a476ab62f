#include "core/system/remote_session.h"

#include <windows.h>

#include <stdint.h>

#include <cwchar>

#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"

namespace {
// Windows 2000, the first version that answers the remote-session metric.
constexpr uint32_t kMetricMajorVersion = 5;
constexpr uint32_t kMetricMinorVersion = 0;
using PFN_GET_SYSTEM_METRICS = int(WINAPI*)(int);
}  // namespace

bool bSessionDistante() {
  static const bool reponse = bCalculeSessionDistante();
  return reponse;
}

bool bCalculeSessionDistante() {
  if (!bVersionWindowsMin(kMetricMajorVersion, kMetricMinorVersion)) return bSuiteTerminalServer();
  HMODULE user32 = GetModuleHandleW(L"USER32");
  if (user32 == nullptr) return false;
  const auto metrique =
      reinterpret_cast<PFN_GET_SYSTEM_METRICS>(reinterpret_cast<void*>(GetProcAddress(user32, "GetSystemMetrics")));
  return metrique && metrique(SM_REMOTESESSION) > 0;
}

bool bSuiteTerminalServer() {
  ox::RegistryKey cleOptions;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\ProductOptions", 0, KEY_READ,
                    cleOptions.put()) != ERROR_SUCCESS)
    return false;
  const HKEY cle = cleOptions.get();
  bool trouve = false;
  DWORD taille = 0, type = 0;
  if (RegQueryValueExW(cle, L"ProductSuite", nullptr, nullptr, nullptr, &taille) == ERROR_SUCCESS && taille > 0) {
    // Room for two more terminators, in case the stored list lacks them.
    auto* liste = static_cast<wchar_t*>(LocalAlloc(LPTR, taille + 2 * sizeof(wchar_t)));
    if (liste &&
        RegQueryValueExW(cle, L"ProductSuite", nullptr, &type, reinterpret_cast<BYTE*>(liste), &taille) ==
            ERROR_SUCCESS &&
        type == REG_MULTI_SZ) {
      for (const wchar_t* mot = liste; *mot && !trouve; mot += wcslen(mot) + 1)
        trouve = _wcsicmp(mot, L"Terminal Server") == 0;
    }
    LocalFree(liste);
  }
  return trouve;
}
