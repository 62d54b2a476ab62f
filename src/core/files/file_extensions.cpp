#include "core/files/file_extensions.h"

#include <windows.h>

#include <wchar.h>

#include "core/files/path_split.h"

namespace {
constexpr size_t kCheminMaximum = MAX_PATH;

bool bExtension(const wchar_t* pszChemin, const wchar_t* pszAttendue) {
  if (pszChemin == nullptr || wcsnlen(pszChemin, kCheminMaximum + 1) > kCheminMaximum) return false;
  wchar_t szExtension[ox::kPathPartCapacity] = {};
  SepareChemin(pszChemin, nullptr, nullptr, nullptr, szExtension);
  return _wcsicmp(szExtension, pszAttendue) == 0;
}
}  // namespace

bool bExtensionPng(const wchar_t* pszChemin) { return bExtension(pszChemin, L".png"); }
bool bExtensionIco(const wchar_t* pszChemin) { return bExtension(pszChemin, L".ico"); }
bool bExtensionSvg(const wchar_t* pszChemin) { return bExtension(pszChemin, L".svg"); }
