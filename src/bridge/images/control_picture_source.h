// CSourceImageChamp: the picture source through which a control's pictures load by name
// (CChamp::ChargeImageAvecTaille hands one to the application context's file loader for each load).
#ifndef BRIDGE_IMAGES_CONTROL_PICTURE_SOURCE_H
#define BRIDGE_IMAGES_CONTROL_PICTURE_SOURCE_H

#include <ox220obj/picture_loading_source.h>

class CSourceImageChamp final : public ISourceChargementImage {
 public:
  int32_t OXTHISCALL nGetVersion() override { return ox::kPictureSourceVersionWithValue; }
  void OXTHISCALL SetValeur(OXMOT nValeur) override { m_nValeur = nValeur; }

  // The value given for the current load.
  OXMOT nValeur() const { return m_nValeur; }

 private:
  OXMOT m_nValeur = 0;
};

#endif  // BRIDGE_IMAGES_CONTROL_PICTURE_SOURCE_H
