// The first page, until there are controls: the library's interface version.
#include <windows.h>

#include <string>

#include "pages.h"

OX_GALLERY_PAGE(version, L"Version") {
  const std::wstring text = L"ox220obj.dll, interface version " + std::to_wstring(library.version);
  HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE, 16, 16, 320, 24, page, nullptr,
                               nullptr, nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
}
