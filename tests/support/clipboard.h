// The clipboard as tests read and fill it.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace ox::test {

// The clipboard's Unicode text; "(nothing)" without one, "(closed)" when the clipboard cannot be opened.
std::wstring ClipboardText();
// The text held under `format`, with the same answers when there is none: CF_TEXT read as bytes, each widened to
// one unit, any other format as Unicode units.
std::wstring ClipboardText(UINT format);
// The size in bytes of the block held under `format`, 0 without one.
SIZE_T ClipboardBlockSize(UINT format);
// Empties the clipboard.
void EmptyTheClipboard();
// What Ctrl+C, pressed with the real keyboard on `control` of the top-level `window` brought to the front and the
// control focused, puts on the clipboard, emptied first.
std::wstring CopiedWithCtrlC(HWND window, HWND control);
// Empties the clipboard and puts on it each text, as Unicode units ended by a zero, under its format; false when
// the clipboard cannot be opened or a text does not go on.
bool PutOnClipboard(std::initializer_list<std::pair<UINT, std::wstring_view>> texts);

}  // namespace ox::test
