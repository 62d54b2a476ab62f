// IDescriptionCodeBarre: the description object of a bar-code control, 30 operations. Slot 1 answers its version;
// the slots from 3 on read its fields; slot 2 copies another description of the same interface into it. The
// library implements it (bridge/types); the virtual machine and the bar-code control hand such objects around.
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
  OX_RESERVED_1(OXSTDCALL);  // 0
  OX_SLOT(1) virtual int32_t OXSTDCALL nGetVersion() = 0;
  // Takes every field of the source (its last one only from version 3 on); 1 when done.
  OX_SLOT(2) virtual OXBOOL OXSTDCALL bCopieDe(IDescriptionCodeBarre* pSource) = 0;
  OX_SLOT(3) virtual int32_t OXSTDCALL nGetMot1() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 4
  OX_SLOT(5) virtual int32_t OXSTDCALL nGetMot2() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 6
  OX_SLOT(7) virtual int32_t OXSTDCALL nGetMot3() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 8
  OX_SLOT(9) virtual const wchar_t* OXSTDCALL pszGetTexte() = 0;
  OX_RESERVED_2(OXSTDCALL);  // 10, 11
  // Four 32-bit words.
  OX_SLOT(12) virtual const int32_t* OXSTDCALL pnGetRectangle() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 13
  OX_SLOT(14) virtual int32_t OXSTDCALL nGetMot4() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 15
  OX_SLOT(16) virtual int32_t OXSTDCALL nGetMot5() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 17
  OX_SLOT(18) virtual int32_t OXSTDCALL nGetMot6() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 19
  OX_SLOT(20) virtual double OXSTDCALL dGetReel1() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 21
  OX_SLOT(22) virtual int32_t OXSTDCALL nGetMot7() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 23
  OX_SLOT(24) virtual double OXSTDCALL dGetReel2() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 25
  OX_SLOT(26) virtual int32_t OXSTDCALL nGetMot8() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 27
  OX_SLOT(28) virtual int32_t OXSTDCALL nGetMot9() = 0;
  OX_RESERVED_1(OXSTDCALL);  // 29
  OX_SLOTS_END(30);

  OX_INTERFACE_BODY(IDescriptionCodeBarre)
};

#endif  // OX220OBJ_BARCODE_DESCRIPTION_H
