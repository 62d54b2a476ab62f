// IOXCanevasDessin: the drawing canvas that the library hands to the virtual machine's drawing functions. The
// library implements it (draw/canvas/); the virtual machine calls it. Calling convention: thiscall.
// Slots 0 to 4 are the known ones; from 5 on the numbers are our choice: how the drawing functions start a drawing,
// draw with the canvas's painter and tell it what they drew.
#ifndef OX220OBJ_DRAWING_CANVAS_H
#define OX220OBJ_DRAWING_CANVAS_H

#include <ox220obj/abi.h>

#include <windows.h>

class CObjet;    // a control, as the virtual machine designates it
class IPeintre;  // <ox220obj/painter.h>

class IOXCanevasDessin {
 public:
  OX_SLOTS_BEGIN();
  // Slots 0 and 1 do nothing.
  OX_SLOT(0) virtual void OXTHISCALL Rien0() = 0;
  OX_SLOT(1) virtual void OXTHISCALL Rien1() = 0;
  // The painter to draw with; the canvas takes a reference.
  OX_SLOT(2) virtual void OXTHISCALL SetPeintre(IPeintre* pPeintre) = 0;
  // Ends the drawing; with bRepeint the target control repaints.
  OX_SLOT(3) virtual void OXTHISCALL Termine(OXBOOL bRepeint) = 0;
  // Whether there is something to draw on.
  OX_SLOT(4) virtual OXBOOL OXTHISCALL bEstValide() = 0;

  // From here on the numbers are our choice.
  // Starts a drawing on a control (an image control draws into its drawing picture), with its picture's scaled
  // form when asked; a drawing under way ends first, repainting its target. False, with nothing started, for a
  // control that cannot be drawn on.
  OX_SLOT(5) virtual OXBOOL OXTHISCALL bDebuteSurChamp(CObjet* pChamp, OXBOOL bEchelle) = 0;
  // Starts a drawing on a device context; a drawing under way ends first.
  OX_SLOT(6) virtual void OXTHISCALL DebuteSurDC(HDC hdc) = 0;
  // The painter to draw with now, without a reference for the caller, its pen, brush and font set to the canvas's;
  // null when there is nothing to draw on.
  OX_SLOT(7) virtual IPeintre* OXTHISCALL pclGetPeintreCourant() = 0;
  // What was drawn, in drawing coordinates {left, top, right, bottom}; null for everything. The target repaints it
  // (a burst of them becomes one repaint).
  OX_SLOT(8) virtual void OXTHISCALL ZoneDessinee(const RECT* pRect) = 0;
  OX_SLOTS_END(9);

  OX_INTERFACE_BODY(IOXCanevasDessin)
};

#endif  // OX220OBJ_DRAWING_CANVAS_H
