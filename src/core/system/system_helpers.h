// Small helpers over Win32: whether the process runs in a remote session, the copy of a bitmap into a packed
// DIB in movable global memory, a BSTR holder, and a text put on the clipboard in both text formats.
#ifndef CORE_SYSTEM_SYSTEM_HELPERS_H_
#define CORE_SYSTEM_SYSTEM_HELPERS_H_

#include <windows.h>

#include <oleauto.h>

#include <stdint.h>

// Computed once per process.
bool bSessionDistante();
bool bCalculeSessionDistante();
bool bSuiteTerminalServer();
namespace ox {
inline constexpr WORD kBitsCouleursVraies = 24;
}  // namespace ox

// A packed bottom-up DIB (header, colour table, bits) of the bitmap in movable global memory, at the depth asked
// for (1, 4, 8 or 24 bits per pixel), or null.
HGLOBAL hDIBDepuisBitmap(HBITMAP bitmap, WORD nBitsParPixel = ox::kBitsCouleursVraies);
// The size in bytes of the colour table that follows the header: the colours it uses, else all those of its depth
// up to 8 bits; three bytes each after a 12-byte core header, four after any other.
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
