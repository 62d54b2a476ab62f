#include "support/clipboard.h"

#include <windows.h>

#include <wchar.h>

namespace ox::test {

std::wstring ClipboardText() {
  std::wstring text = L"(nothing)";
  if (!OpenClipboard(nullptr)) return L"(closed)";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      text.assign(units, wcsnlen(units, GlobalSize(data) / sizeof(wchar_t)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void EmptyTheClipboard() {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  CloseClipboard();
}

}  // namespace ox::test
