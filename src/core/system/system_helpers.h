// Small helpers over Win32: whether the process runs in a remote session, the copy of a bitmap into a packed
// 24-bit DIB in movable global memory, a BSTR holder, and a text put on the clipboard in both text formats.
#ifndef CORE_SYSTEM_SYSTEM_HELPERS_H_
#define CORE_SYSTEM_SYSTEM_HELPERS_H_

#include <windows.h>

#include <oleauto.h>

#include <stdint.h>

// Computed once per process.
bool bSessionDistante();
bool bCalculeSessionDistante();
bool bSuiteTerminalServer();
// A packed bottom-up 24-bit DIB of the bitmap, or null.
HGLOBAL hDIBDepuisBitmap(HBITMAP bitmap);
uint32_t nTailleTableCouleurs(const BITMAPINFOHEADER& entete);

class CChaineBSTR {
 public:
  explicit CChaineBSTR(const wchar_t* texte, bool proprietaire = true)
      : bstr(SysAllocString(texte)), bProprietaire(proprietaire ? 1 : 0) {}
  ~CChaineBSTR() {
    if (bProprietaire && bstr) SysFreeString(bstr);
  }
  CChaineBSTR(const CChaineBSTR&) = delete;
  CChaineBSTR& operator=(const CChaineBSTR&) = delete;

  BSTR bstr;
  int32_t bProprietaire;
};

// Puts the text on the clipboard (opened by the caller) as CF_TEXT and CF_UNICODETEXT, then closes it. The
// CF_TEXT block is sized for the text's ANSI form, double-byte characters included.
void CopieTexteClipboard(const wchar_t* texte);

#endif  // CORE_SYSTEM_SYSTEM_HELPERS_H_
