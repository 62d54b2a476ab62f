// IOXCanevasDessin: the drawing canvas that the library hands to the virtual machine's drawing functions. The
// library implements it (draw/canvas/); the virtual machine calls it. Calling convention: thiscall.
#ifndef OX220OBJ_DRAWING_CANVAS_H
#define OX220OBJ_DRAWING_CANVAS_H

#include <ox220obj/abi.h>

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

  OX_INTERFACE_BODY(IOXCanevasDessin)
};

#endif  // OX220OBJ_DRAWING_CANVAS_H
