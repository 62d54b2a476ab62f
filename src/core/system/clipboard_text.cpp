#include "core/system/clipboard_text.h"

#include <windows.h>

#include <cwchar>

void CopieTexteClipboard(const wchar_t* texte) {
  if (texte == nullptr) texte = L"";
  const size_t longueur = wcslen(texte);
  // The ANSI form may need two bytes for a character: the block takes the size the conversion asks for.
  const int octets = WideCharToMultiByte(CP_ACP, 0, texte, -1, nullptr, 0, nullptr, nullptr);
  if (octets > 0) {
    if (HGLOBAL ansi = GlobalAlloc(GMEM_MOVEABLE, size_t(octets))) {
      auto* p = static_cast<char*>(GlobalLock(ansi));
      WideCharToMultiByte(CP_ACP, 0, texte, -1, p, octets, nullptr, nullptr);
      GlobalUnlock(ansi);
      if (!SetClipboardData(CF_TEXT, ansi)) GlobalFree(ansi);
    }
  }
  if (HGLOBAL large = GlobalAlloc(GMEM_MOVEABLE, (longueur + 1) * sizeof(wchar_t))) {
    wmemcpy(static_cast<wchar_t*>(GlobalLock(large)), texte, longueur + 1);
    GlobalUnlock(large);
    if (!SetClipboardData(CF_UNICODETEXT, large)) GlobalFree(large);
  }
  CloseClipboard();
}
