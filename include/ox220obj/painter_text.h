// The drawing module's text objects: IPolicePeintre, a font made by the painter, and IMiseEnPageTexte, a laid-out
// text that knows its size and draws itself. The host's drawing module implements them; the library (draw/)
// calls them. The module names their operations without numbers: the slots are our choice. Calling convention:
// thiscall (the module's member calls).
#ifndef OX220OBJ_PAINTER_TEXT_H
#define OX220OBJ_PAINTER_TEXT_H

#include <ox220obj/abi.h>
#include <ox220obj/painter_records.h>

class IPeintre;  // <ox220obj/painter.h>

class IPolicePeintre {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXTHISCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXTHISCALL nLibere() = 0;

  OX_INTERFACE_BODY(IPolicePeintre)
};

class IMiseEnPageTexte {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXTHISCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXTHISCALL nLibere() = 0;
  OX_SLOT(2) virtual void OXTHISCALL GetTaille(double* pdLargeur, double* pdHauteur) = 0;
  // Draws the text with its top-left corner at the position, in the brush's colour.
  OX_SLOT(3) virtual void OXTHISCALL Dessine(IPeintre* pPeintre, double dX, double dY, const DescBrosse* pBrosse) = 0;

  OX_INTERFACE_BODY(IMiseEnPageTexte)
};

#endif  // OX220OBJ_PAINTER_TEXT_H
