// IFond: the interface object of a background fill (two colours, an angle and up to two intermediate stops),
// made on the fill's first request and handed out with a reference added to the fill. Calling convention:
// thiscall.
#ifndef OX220OBJ_FILL_INTERFACE_H
#define OX220OBJ_FILL_INTERFACE_H

#include <ox220obj/abi.h>

class IFond {
 public:
  OX_SLOTS_BEGIN();
  // Destroys the interface object (through slot 14); the fill lives on.
  OX_SLOT(0) virtual void OXTHISCALL Detruit() = 0;
  OX_SLOT(1) virtual void OXTHISCALL AjouteReference() = 0;
  // Drops a reference of the fill; the last one destroys the fill and this object with it.
  OX_SLOT(2) virtual void OXTHISCALL Libere() = 0;
  OX_SLOT(3) virtual void* OXTHISCALL pclGetFond() = 0;
  // Each colour setter also sets the colour that recolouring starts from.
  OX_SLOT(4) virtual void OXTHISCALL SetCouleur1(uint32_t nCouleur) = 0;
  OX_SLOT(5) virtual uint32_t OXTHISCALL nGetCouleur1() = 0;
  OX_SLOT(6) virtual void OXTHISCALL SetCouleur2(uint32_t nCouleur) = 0;
  OX_SLOT(7) virtual uint32_t OXTHISCALL nGetCouleur2() = 0;
  // Degrees, kept within 0 to 360.
  OX_SLOT(8) virtual void OXTHISCALL SetAngle(int32_t nAngle) = 0;
  OX_SLOT(9) virtual int32_t OXTHISCALL nGetAngle() = 0;
  // 2 to 4 colours.
  OX_SLOT(10) virtual int32_t OXTHISCALL nGetNombreCouleurs() = 0;
  OX_SLOT(11) virtual void OXTHISCALL SetNombreCouleurs(int32_t nNombre) = 0;
  // Stop 0 or 1: a colour (not the default colour nor no colour) at a position in percent.
  OX_SLOT(12) virtual void OXTHISCALL SetCouleurIntermediaire(int32_t nIndex, uint32_t nCouleur, int32_t nPosition) = 0;
  // Nothing for another index.
  OX_SLOT(13)
  virtual void OXTHISCALL GetCouleurIntermediaire(int32_t nIndex, uint32_t* pnCouleur, int32_t* pnPosition) = 0;
  OX_SLOT(14) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(15);

  OX_INTERFACE_BODY(IFond)
};

#endif  // OX220OBJ_FILL_INTERFACE_H
