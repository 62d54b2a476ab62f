// ISourceChargementImage: the object through which an image object loads a picture by name on behalf of a
// control (IImagePeintre::bChargeSource). The library implements it for its controls (CChamp::ChargeImageAvecTaille);
// the host's drawing module reads it while the load runs and keeps nothing of it. Calling convention: thiscall.
#ifndef OX220OBJ_PICTURE_LOADING_SOURCE_H
#define OX220OBJ_PICTURE_LOADING_SOURCE_H

#include <windows.h>

#include <ox220obj/abi.h>

namespace ox {
// From this version on, a source is handed the caller's value before each load.
inline constexpr int32_t kPictureSourceVersionWithValue = 3;
// The modes of IImagePeintre::bChargeSource: a load asked by the application, an internal load, an internal load
// asked with kPictureLoadInternalFlag among its image flags.
inline constexpr int32_t kPictureSourceModeApplication = 0;
inline constexpr int32_t kPictureSourceModeInternal = 1;
inline constexpr int32_t kPictureSourceModeInternalFlagged = 2;
inline constexpr uint32_t kPictureLoadInternalFlag = 0x10000;
}  // namespace ox

class ISourceChargementImage {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXTHISCALL nGetVersion() = 0;
  OX_RESERVED_4(OXTHISCALL, 1);
  // The value the caller gives for this load (from kPictureSourceVersionWithValue on).
  OX_SLOT(5) virtual void OXTHISCALL SetValeur(OXMOT nValeur) = 0;
  OX_SLOTS_END(6);

  OX_INTERFACE_BODY(ISourceChargementImage)
};

#endif  // OX220OBJ_PICTURE_LOADING_SOURCE_H
