// IDescriptionCodeBarre: the description object of a bar-code control, 30 operations. Slot 1 answers its version;
// from slot 3 on, each field has its getter and then its setter; slot 2 copies another description of the same
// interface into it. The library implements it (bridge/types); the virtual machine, the bar-code control and the
// bar-code engine (<ox220obj/barcode_engine.h>) hand such objects around and read them through these slots.
// The fields: 1 bar colour, 2 background colour, 3 symbology kind, the text, the rectangle {left, top, right,
// bottom}, 4 option flags, 5 and 6 integer options, a real, 7 an integer option, a second real, 8 and 9 integer
// options (9 only from version 3).
// Calling convention: stdcall with the object first (our choice, as the virtual machine's objects). The slot
// numbers are the control's; the other slots are reserved.
#ifndef OX220OBJ_BARCODE_DESCRIPTION_H
#define OX220OBJ_BARCODE_DESCRIPTION_H

#include <ox220obj/abi.h>

namespace ox {
// From this version on a description has its last field (slot 28).
inline constexpr int32_t kBarcodeDescriptionWithLastField = 3;
}  // namespace ox

class IDescriptionCodeBarre {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_1(OXSTDCALL, 0);
  OX_SLOT(1) virtual int32_t OXSTDCALL nGetVersion() = 0;
  // Takes every field of the source (its last one only from version 3 on); 1 when done.
  OX_SLOT(2) virtual OXBOOL OXSTDCALL bCopieDe(IDescriptionCodeBarre* pSource) = 0;
  OX_SLOT(3) virtual int32_t OXSTDCALL nGetMot1() = 0;
  OX_SLOT(4) virtual void OXSTDCALL SetMot1(int32_t n) = 0;
  OX_SLOT(5) virtual int32_t OXSTDCALL nGetMot2() = 0;
  OX_SLOT(6) virtual void OXSTDCALL SetMot2(int32_t n) = 0;
  OX_SLOT(7) virtual int32_t OXSTDCALL nGetMot3() = 0;
  OX_SLOT(8) virtual void OXSTDCALL SetMot3(int32_t n) = 0;
  OX_SLOT(9) virtual const wchar_t* OXSTDCALL pszGetTexte() = 0;
  OX_RESERVED_1(OXSTDCALL, 10);
  OX_SLOT(11) virtual void OXSTDCALL SetTexte(const wchar_t* pszTexte) = 0;
  // Four 32-bit words.
  OX_SLOT(12) virtual const int32_t* OXSTDCALL pnGetRectangle() = 0;
  OX_SLOT(13) virtual void OXSTDCALL SetRectangle(const int32_t* pnRectangle) = 0;
  OX_SLOT(14) virtual int32_t OXSTDCALL nGetMot4() = 0;
  OX_SLOT(15) virtual void OXSTDCALL SetMot4(int32_t n) = 0;
  OX_SLOT(16) virtual int32_t OXSTDCALL nGetMot5() = 0;
  OX_SLOT(17) virtual void OXSTDCALL SetMot5(int32_t n) = 0;
  OX_SLOT(18) virtual int32_t OXSTDCALL nGetMot6() = 0;
  OX_SLOT(19) virtual void OXSTDCALL SetMot6(int32_t n) = 0;
  OX_SLOT(20) virtual double OXSTDCALL dGetReel1() = 0;
  OX_SLOT(21) virtual void OXSTDCALL SetReel1(double n) = 0;
  OX_SLOT(22) virtual int32_t OXSTDCALL nGetMot7() = 0;
  OX_SLOT(23) virtual void OXSTDCALL SetMot7(int32_t n) = 0;
  OX_SLOT(24) virtual double OXSTDCALL dGetReel2() = 0;
  OX_SLOT(25) virtual void OXSTDCALL SetReel2(double n) = 0;
  OX_SLOT(26) virtual int32_t OXSTDCALL nGetMot8() = 0;
  OX_SLOT(27) virtual void OXSTDCALL SetMot8(int32_t n) = 0;
  OX_SLOT(28) virtual int32_t OXSTDCALL nGetMot9() = 0;
  OX_SLOT(29) virtual void OXSTDCALL SetMot9(int32_t n) = 0;
  OX_SLOTS_END(30);

  OX_INTERFACE_BODY(IDescriptionCodeBarre)
};

#endif  // OX220OBJ_BARCODE_DESCRIPTION_H
