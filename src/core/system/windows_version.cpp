#include "core/system/windows_version.h"

#include <windows.h>

namespace {

constexpr DWORD kVersionInfoSize = sizeof(OSVERSIONINFOW);  // 276 bytes
static_assert(kVersionInfoSize == 276);
constexpr LONG kStatusSuccess = 0;

bool ReportedVersion(OSVERSIONINFOW& info) {
  info = {};
  info.dwOSVersionInfoSize = kVersionInfoSize;
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
  return GetVersionExW(&info) == 1;
#pragma clang diagnostic pop
}

}  // namespace

bool bVersionWindowsMin(uint32_t major, uint32_t minor) {
  OSVERSIONINFOW info;
  if (!ReportedVersion(info) || info.dwPlatformId != VER_PLATFORM_WIN32_NT) return false;
  return (info.dwMajorVersion >= major && info.dwMinorVersion >= minor) || info.dwMajorVersion >= major + 1;
}

bool bEstWindowsVista() { return bVersionWindowsMin(6, 0); }
bool bEstWindows7() { return bVersionWindowsMin(6, 1); }
bool bEstWindows8() { return bVersionWindowsMin(6, 2); }

bool bEstWindows10() {
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  if (!ntdll) return false;
  auto rtlGetVersion =
      reinterpret_cast<RtlGetVersionFunction>(reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
  if (!rtlGetVersion) return false;
  OSVERSIONINFOW info = {};
  info.dwOSVersionInfoSize = kVersionInfoSize;
  return rtlGetVersion(&info) == kStatusSuccess && info.dwMajorVersion >= 10;
}

bool bEstWindows2000() {
  OSVERSIONINFOW info;
  return ReportedVersion(info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT && info.dwMajorVersion >= 5;
}

bool bEstWindowsXP() { return bVersionWindowsMin(5, 1); }

bool bEstWindowsXPMin() { return bEstWindowsVista() || bVersionWindowsMin(5, 2) || bVersionWindowsMin(5, 1); }
