/*
 * Reads and fills the system clipboard for tests, and copies from a control with real key presses.
 * Each function that opens the clipboard closes it before returning, since no other window can
 * open it meanwhile.
 */
#include "support/clipboard.h"

#include <string.h>
#include <wchar.h>

#include <chrono>

#include "support/input.h"
#include "support/pump.h"

namespace ox::test {

std::wstring ClipboardText() { return ClipboardText(CF_UNICODETEXT); }

std::wstring ClipboardText(UINT format) {
  std::wstring text = L"(nothing)";
  if (!OpenClipboard(nullptr)) return L"(closed)";
  if (HANDLE data = GetClipboardData(format)) {
    if (void* block = GlobalLock(data)) {
      const SIZE_T bytes = GlobalSize(data);
      if (format == CF_TEXT) {
        const auto* chars = static_cast<const char*>(block);
        // The block's size bounds the search for the zero, so text that lacks one is not read past
        // its end.
        text.assign(chars, chars + strnlen(chars, bytes));
      } else {
        const auto* units = static_cast<const wchar_t*>(block);
        text.assign(units, wcsnlen(units, bytes / sizeof(wchar_t)));
      }
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

SIZE_T ClipboardBlockSize(UINT format) {
  if (!OpenClipboard(nullptr)) return 0;
  HANDLE data = GetClipboardData(format);
  const SIZE_T bytes = data ? GlobalSize(data) : 0;
  CloseClipboard();
  return bytes;
}

void EmptyTheClipboard() {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  CloseClipboard();
}

std::wstring CopiedWithCtrlC(HWND window, HWND control) {
  EmptyTheClipboard();
  SetForegroundWindow(window);
  SetFocus(control);
  // Lets the activation and focus changes be handled before the keys arrive.
  PumpFor(std::chrono::milliseconds(30));
  Keyboard keyboard;
  keyboard.Down(VK_CONTROL);
  keyboard.Press('C');
  keyboard.Up(VK_CONTROL);
  PumpFor(std::chrono::milliseconds(50));
  return ClipboardText();
}

bool PutOnClipboard(std::initializer_list<std::pair<UINT, std::wstring_view>> texts) {
  if (!OpenClipboard(nullptr)) return false;
  bool all = EmptyClipboard() != 0;
  for (const auto& [format, text] : texts) {
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    void* units = block ? GlobalLock(block) : nullptr;
    if (!units) {
      if (block) GlobalFree(block);
      all = false;
      continue;
    }
    // The view need not end in a zero; the extra unit, zeroed by the allocation, ends the text.
    // "ab" takes 6 bytes, of which 4 are copied.
    memcpy(units, text.data(), text.size() * sizeof(wchar_t));
    GlobalUnlock(block);
    // Once this succeeds the system owns the block; only a refused one is still ours to free.
    if (!SetClipboardData(format, block)) {
      GlobalFree(block);
      all = false;
    }
  }
  CloseClipboard();
  return all;
}

}  // namespace ox::test
