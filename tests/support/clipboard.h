// The clipboard as tests read it.
#pragma once

#include <string>

namespace ox::test {

// The clipboard's Unicode text; "(nothing)" without one, "(closed)" when the clipboard cannot be opened.
std::wstring ClipboardText();
// Empties the clipboard.
void EmptyTheClipboard();

}  // namespace ox::test
