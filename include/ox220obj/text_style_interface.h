// IStyleTexte: the interface object through which other modules reach a text style of the library. It is
// made on the style's first request and returned with a reference added to the style. Calling convention:
// thiscall. Booleans are 32-bit.
#ifndef OX220OBJ_TEXT_STYLE_INTERFACE_H
#define OX220OBJ_TEXT_STYLE_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>

class IStyleTexte {
 public:
  OX_SLOTS_BEGIN();
  // Destroys the interface object (through slot 32); the style lives on.
  OX_SLOT(0) virtual void OXTHISCALL Detruit() = 0;
  OX_SLOT(1) virtual void OXTHISCALL AjouteReference() = 0;
  // Takes one reference from the style without ever destroying it; answers the new count.
  OX_SLOT(2) virtual int32_t OXTHISCALL nOteReference() = 0;
  OX_SLOT(3) virtual void* OXTHISCALL pclGetStyle() = 0;
  // Draws the text in the style's layout rectangle.
  OX_SLOT(4) virtual void OXTHISCALL Dessine(HDC hdc, const wchar_t* pszTexte, OXBOOL bGrise) = 0;
  OX_SLOT(5)
  virtual void OXTHISCALL DessineDans(HDC hdc, const wchar_t* pszTexte, const RECT* pRect, OXBOOL bGrise) = 0;
  // The text's size, never wrapped.
  OX_SLOT(6) virtual void OXTHISCALL Mesure(HDC hdc, const wchar_t* pszTexte, SIZE* pTaille) = 0;
  // The rectangle the text occupies in the layout rectangle.
  OX_SLOT(7) virtual void OXTHISCALL CalculeRect(HDC hdc, const wchar_t* pszTexte, RECT* pRect) = 0;
  OX_SLOT(8) virtual void OXTHISCALL SetRect(const RECT* pRect) = 0;
  OX_SLOT(9) virtual RECT* OXTHISCALL pGetRect() = 0;
  OX_SLOT(10) virtual void OXTHISCALL AjouteGauche(int32_t nValeur) = 0;
  OX_SLOT(11) virtual void OXTHISCALL Deplace(int32_t nDx, int32_t nDy) = 0;
  OX_SLOT(12) virtual void OXTHISCALL SetCouleur(uint32_t nCouleur) = 0;
  OX_SLOT(13) virtual uint32_t OXTHISCALL nGetCouleur() = 0;
  OX_SLOT(14) virtual void OXTHISCALL SetCouleurFond(uint32_t nCouleur) = 0;
  OX_SLOT(15) virtual uint32_t OXTHISCALL nGetCouleurFond() = 0;
  OX_SLOT(16) virtual int32_t OXTHISCALL nGetAlignementV() = 0;
  OX_SLOT(17) virtual int32_t OXTHISCALL nGetAlignementH() = 0;
  OX_SLOT(18) virtual void OXTHISCALL SetAlignement(uint32_t nVertical, uint32_t nHorizontal) = 0;
  OX_SLOT(19) virtual void OXTHISCALL SetRTF(int32_t nMode, void* pclProprietaire) = 0;
  OX_SLOT(20) virtual int32_t OXTHISCALL nGetRTF() = 0;
  OX_SLOT(21) virtual void OXTHISCALL SetLogFont(const LOGFONTW* pPolice) = 0;
  OX_SLOT(22) virtual void OXTHISCALL GetLogFont(LOGFONTW* pPolice) = 0;
  OX_SLOT(23) virtual void OXTHISCALL SetMultiligne(OXBOOL bMultiligne) = 0;
  OX_SLOT(24) virtual OXBOOL OXTHISCALL bMultiligne() = 0;
  OX_SLOT(25) virtual void OXTHISCALL SetEffet(int32_t nEffet) = 0;
  OX_SLOT(26) virtual int32_t OXTHISCALL nGetEffet() = 0;
  OX_SLOT(27) virtual void OXTHISCALL SetCouleurOmbre(uint32_t nCouleur) = 0;
  OX_SLOT(28) virtual uint32_t OXTHISCALL nGetCouleurOmbre() = 0;
  OX_SLOT(29)
  virtual void OXTHISCALL MesureAvecDC(HDC hdc, const wchar_t* pszTexte, int32_t nMode, int32_t nLargeur,
                                       SIZE* pTaille) = 0;
  // The font of the style's GDI font, brought back to 96 DPI.
  OX_SLOT(30) virtual void OXTHISCALL GetLogFont96(LOGFONTW* pPolice) = 0;
  OX_SLOT(31) virtual void OXTHISCALL SetLogFontBis(const LOGFONTW* pPolice, int32_t nIgnore) = 0;
  OX_SLOT(32) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(33);

  OX_INTERFACE_BODY(IStyleTexte)
};

#endif  // OX220OBJ_TEXT_STYLE_INTERFACE_H
