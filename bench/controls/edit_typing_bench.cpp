// 10,000 keys typed into a multi-line edit field that holds 50 KB of text, against the same keys sent to a system
// edit of the same styles. Each key is its key-down, its character and its key-up, as the system delivers a typed
// key; the caret stands in the middle of the text, so that every character moves the half after it. Near 1 means
// that the field's own handling of a key (its mask, its change detection, its change report) costs little beside
// what the system's edit does anyway, and grows with nothing but the key.
#include <windows.h>

#include <string>

#include "edit_bench_setup.h"
#include "support/bench.h"

namespace {

constexpr size_t kCharacters = 50 * 1024;
constexpr int kKeys = 10000;

// Lines of 64 units of words, as a note holds them.
const std::wstring& Texte() {
  static const std::wstring text = [] {
    std::wstring t;
    t.reserve(kCharacters);
    const wchar_t word[] = L"saisie ";
    while (t.size() < kCharacters) t += (t.size() % 66 == 64) ? L"\r\n" : std::wstring(1, word[t.size() % 7]);
    return t;
  }();
  return text;
}

HWND Parent() { return ox::bench::edits::ShownParent(); }

CChampSaisie* Edit() {
  static CChampSaisie* const edit =
      ox::bench::edits::NewEdit(Parent(), 400, 160, [](CChampSaisie& e) { e.m_bMultiligne = true; });
  return edit;
}

// Letters, a blank now and then, a line break now and then, and a Backspace now and then.
void Type(HWND hWnd) {
  SetWindowTextW(hWnd, Texte().c_str());
  SetFocus(hWnd);
  SendMessageW(hWnd, EM_SETSEL, kCharacters / 2, kCharacters / 2);
  for (int i = 0; i < kKeys; ++i) {
    WPARAM key = 'A' + i % 26;
    WPARAM character = L'a' + i % 26;
    if (i % 9 == 8) key = character = VK_SPACE;
    if (i % 97 == 96) key = VK_RETURN, character = L'\r';
    if (i % 31 == 30) key = VK_BACK, character = L'\b';
    SendMessageW(hWnd, WM_KEYDOWN, key, 1);
    SendMessageW(hWnd, WM_CHAR, character, 1);
    SendMessageW(hWnd, WM_KEYUP, key, 0xC0000001);
  }
}

void TypingIntoTheField(ox::bench::State& state) {
  CChampSaisie* edit = Edit();
  if (!edit) return;
  while (state.Next()) Type(edit->hGetHwnd());
}

void TypingIntoASystemEdit(ox::bench::State& state) {
  static const HWND edit = [] {
    const LONG style = Edit() ? GetWindowLongW(Edit()->hGetHwnd(), GWL_STYLE)
                              : WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    const HWND hWnd = CreateWindowExW(0, L"EDIT", L"", DWORD(style), 0, 200, 400, 160, Parent(), nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    // The field's font: the text is measured the same way in both.
    if (Edit()) SendMessageW(hWnd, WM_SETFONT, SendMessageW(Edit()->hGetHwnd(), WM_GETFONT, 0, 0), FALSE);
    return hWnd;
  }();
  while (state.Next()) Type(edit);
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::CompareTimes("edit-typing", TypingIntoTheField, TypingIntoASystemEdit);

}  // namespace
