// IImageCadre: the interface object of a nine-zone image frame, through which other modules set its margins,
// repeat flags and zones. It is made on the frame's first request and handed out with a reference added to the
// frame; it lives until the frame dies or its slot 0 destroys it. Calling convention: thiscall. Booleans are
// 32-bit; rectangles are {left, top, right, bottom}.
#ifndef OX220OBJ_NINE_ZONE_INTERFACE_H
#define OX220OBJ_NINE_ZONE_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>

class IImageCadre {
 public:
  OX_SLOTS_BEGIN();
  // Destroys the interface object (through slot 14); the frame lives on.
  OX_SLOT(0) virtual void OXTHISCALL Detruit() = 0;
  OX_SLOT(1) virtual void OXTHISCALL AjouteReference() = 0;
  // Drops a reference of the frame; the last one destroys the frame and this object with it.
  OX_SLOT(2) virtual void OXTHISCALL Libere() = 0;
  OX_SLOT(3) virtual void* OXTHISCALL pclGetImageCadre() = 0;
  // Margins at 96 DPI; a negative one counts as 0.
  OX_SLOT(4) virtual void OXTHISCALL SetMarges(int32_t nGauche, int32_t nHaut, int32_t nDroite, int32_t nBas) = 0;
  OX_SLOT(5) virtual void OXTHISCALL GetMarges(RECT* pMarges) = 0;
  // 1 repeats the picture's zone, 0 stretches it.
  OX_SLOT(6) virtual void OXTHISCALL SetRepeteHautBas(OXBOOL bRepete) = 0;
  OX_SLOT(7) virtual void OXTHISCALL SetRepeteGaucheDroite(OXBOOL bRepete) = 0;
  OX_SLOT(8) virtual void OXTHISCALL SetRepeteCentre(OXBOOL bRepete) = 0;
  OX_SLOT(9) virtual OXBOOL OXTHISCALL bRepeteHautBas() = 0;
  OX_SLOT(10) virtual OXBOOL OXTHISCALL bRepeteGaucheDroite() = 0;
  OX_SLOT(11) virtual OXBOOL OXTHISCALL bRepeteCentre() = 0;
  // Nine flags in zone order (top-left, top, top-right, left, centre, right, bottom-left, bottom,
  // bottom-right): 1 draws the zone's part of the picture, 0 fills it.
  OX_SLOT(12) virtual void OXTHISCALL SetZones(const int32_t* pZones) = 0;
  OX_SLOT(13) virtual void OXTHISCALL GetZones(int32_t* pZones) = 0;
  OX_SLOT(14) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(15);

  OX_INTERFACE_BODY(IImageCadre)
};

#endif  // OX220OBJ_NINE_ZONE_INTERFACE_H
