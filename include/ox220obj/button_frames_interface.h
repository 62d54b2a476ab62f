// ICadresBouton: the interface object of the frames of a button's four states (normal, hover, pressed and a
// fourth), each a frame with its caption style, so that other modules can set a property on all four at once.
// Made on the first request and handed out with a reference added; the release never destroys the frames,
// which belong to the style element that embeds them. Calling convention: thiscall.
#ifndef OX220OBJ_BUTTON_FRAMES_INTERFACE_H
#define OX220OBJ_BUTTON_FRAMES_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>

class ICadre;       // <ox220obj/frame_interface.h>
class IStyleTexte;  // <ox220obj/text_style_interface.h>

class ICadresBouton {
 public:
  OX_SLOTS_BEGIN();
  // Destroys the interface object (through slot 19); the frames live on.
  OX_SLOT(0) virtual void OXTHISCALL Detruit() = 0;
  OX_SLOT(1) virtual void OXTHISCALL AjouteReference() = 0;
  OX_SLOT(2) virtual void OXTHISCALL Libere() = 0;
  OX_SLOT(3) virtual void* OXTHISCALL pclGetCadres() = 0;
  // The interface object of a state's frame (0 to 3) with a reference added; null for another state.
  OX_SLOT(4) virtual ICadre* OXTHISCALL pclGetInterfaceCadre(int32_t nEtat) = 0;
  // Every state's kind; kind 17 (a gradient) gives the hover, pressed and fourth states kinds 22, 21 and 17.
  OX_SLOT(5) virtual void OXTHISCALL SetGenre(int32_t nGenre) = 0;
  OX_SLOT(6) virtual void OXTHISCALL SetLargeur(int32_t nLargeur) = 0;
  OX_SLOT(7) virtual void OXTHISCALL SetCouleurFond(uint32_t nCouleur) = 0;
  // Both colours as given.
  OX_SLOT(8) virtual void OXTHISCALL SetCouleurs(uint32_t nLigne, uint32_t nSeconde) = 0;
  // The line colour; the second colour is derived from it.
  OX_SLOT(9) virtual void OXTHISCALL SetCouleur(uint32_t nCouleur) = 0;
  OX_SLOT(10) virtual void OXTHISCALL GetRectInterieur(const RECT* pRect, RECT* pInterieur) = 0;
  // The interface object of a state's caption style (0 to 3) with a reference added; null for another state.
  OX_SLOT(11) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyle(int32_t nEtat) = 0;
  OX_SLOT(12) virtual void OXTHISCALL SetCouleurTexte(uint32_t nCouleur) = 0;
  OX_SLOT(13) virtual void OXTHISCALL SetCouleurFondTexte(uint32_t nCouleur) = 0;
  OX_SLOT(14) virtual void OXTHISCALL SetAlignement(uint32_t nVertical, uint32_t nHorizontal) = 0;
  OX_SLOT(15) virtual void OXTHISCALL SetLogFont(const LOGFONTW* pPolice) = 0;
  OX_SLOT(16) virtual void OXTHISCALL SetMultiligne(OXBOOL bMultiligne) = 0;
  // The normal state's multi-line flag.
  OX_SLOT(17) virtual OXBOOL OXTHISCALL bMultiligne() = 0;
  OX_SLOT(18) virtual void OXTHISCALL Neutre18() = 0;
  OX_SLOT(19) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(20);

  OX_INTERFACE_BODY(ICadresBouton)
};

#endif  // OX220OBJ_BUTTON_FRAMES_INTERFACE_H
