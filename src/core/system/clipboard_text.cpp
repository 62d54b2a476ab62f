#include "core/system/clipboard_text.h"

#include <windows.h>

#include <cwchar>

#include "core/system/owned_handle.h"

void CopieTexteClipboard(const wchar_t* texte) {
  if (texte == nullptr) texte = L"";
  const size_t longueur = wcslen(texte);
  // The ANSI form may need two bytes for a character: the block takes the size the conversion asks for.
  const int octets = WideCharToMultiByte(CP_ACP, 0, texte, -1, nullptr, 0, nullptr, nullptr);
  if (octets > 0) {
    if (ox::GlobalMemory ansi(GlobalAlloc(GMEM_MOVEABLE, size_t(octets))); ansi) {
      WideCharToMultiByte(CP_ACP, 0, texte, -1, ox::LockedGlobal<char>(ansi.get()).get(), octets, nullptr, nullptr);
      if (SetClipboardData(CF_TEXT, ansi.get())) ansi.release();  // the clipboard's now
    }
  }
  if (ox::GlobalMemory large(GlobalAlloc(GMEM_MOVEABLE, (longueur + 1) * sizeof(wchar_t))); large) {
    wmemcpy(ox::LockedGlobal<wchar_t>(large.get()).get(), texte, longueur + 1);
    if (SetClipboardData(CF_UNICODETEXT, large.get())) large.release();  // the clipboard's now
  }
  CloseClipboard();
}
