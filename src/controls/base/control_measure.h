// The measurement part of a control: what drawing code asks of the control it draws for.
#ifndef CONTROLS_BASE_CONTROL_MEASURE_H_
#define CONTROLS_BASE_CONTROL_MEASURE_H_

#include <stdint.h>

#include "draw/fonts/dpi_source.h"
#include "draw/frames/frame_style.h"

class CChamp;

// The resolution source that the control hands its style element, fonts and text styles: the control's DPI and
// the code page of its window's texts. The control scales fonts through the DPI; the fonts do not scale
// themselves for it.
//
// It is also the owner that the control gives the frames of its style element: the control's DPI and native
// window, the image folder of its window, the control's picture loading and its warnings. A window owns its own
// frames.
class CMesureChamp : public CSourceDPI, public ox::FrameOwner {
 public:
  explicit CMesureChamp(CChamp& champ) : m_champ(champ) {}
  CMesureChamp(const CMesureChamp&) = delete;
  CMesureChamp& operator=(const CMesureChamp&) = delete;
  virtual ~CMesureChamp() = default;

  int32_t nGetDPI(int32_t nMode = 0) const override;
  int32_t nGetPageCode() const override;
  bool bGereEchelle(int32_t /*reserve*/ = 0) const override { return false; }
  CTableImagesFenetre* pclGetTableImages() const override;
  bool bImagesALEchelle() const override;
  void* pclGetChargeurImage() const override;

  int32_t nDpiDepuis96(int32_t longueur) const override;
  bool bAFenetreSysteme() const override;
  bool bResoutNomImage(CChaine& nom) const override;
  IImagePeintre* pclChargeImage(const wchar_t* nom, CParamImage& parametres) const override;
  void Avertit(uint32_t warning, const wchar_t* name) const override;

 private:
  CChamp& m_champ;
};

namespace ox {
// The owner of the frames of the control's style element: the control itself, through its measurement part.
FrameOwner* pclProprietaireCadres(CChamp& champ);
// Gives the control's style element the control as the owner of its frames (image frames load their pictures
// again); `RetireProprietaireStyle` takes it back before the element or the control goes.
void DonneProprietaireStyle(CChamp& champ);
void RetireProprietaireStyle(CChamp& champ);
// With the control's native window, the image frames of a style element that the control owns load their pictures.
void ChargeImagesStyle(CChamp& champ);
// Resolves a picture name in place through the image folder of the control's window (the control itself when it
// is a window): the folder of the text that the window's description request gave. False for a window without
// one, and for a control outside any window.
bool bResoutNomImageFenetre(CChamp& champ, CChaine& nom);
}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_MEASURE_H_
