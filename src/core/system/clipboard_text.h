// Text put on the clipboard in both of its text formats.
#ifndef CORE_SYSTEM_CLIPBOARD_TEXT_H_
#define CORE_SYSTEM_CLIPBOARD_TEXT_H_

// Puts the text on the clipboard (opened by the caller) as CF_TEXT and CF_UNICODETEXT, then closes it. The
// CF_TEXT block is sized for the text's ANSI form, double-byte characters included.
void CopieTexteClipboard(const wchar_t* texte);

#endif  // CORE_SYSTEM_CLIPBOARD_TEXT_H_
