// CCadreCurseur: the thumb of a slider, a frame with an optional picture.
#ifndef CONTROLS_SIMPLE_SLIDER_SLIDER_THUMB_H_
#define CONTROLS_SIMPLE_SLIDER_SLIDER_THUMB_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_geometry.h"
#include "draw/frames/frame_style.h"
#include "draw/images/system_colour_bitmaps.h"

class CContexteDessin;
class CParamImage;
class IImagePeintre;

namespace ox {
// The built-in thumb pictures: the kind of thumb, its picture's number, and the size of one of its two states.
struct BuiltInThumb {
  int32_t nGenre;
  int32_t nRessource;
  int32_t nLargeur;
  int32_t nHauteur;
};
inline constexpr int32_t kThumbKindPlain = 1;
inline constexpr int32_t kThumbKindFirstPicture = 2;
inline constexpr int32_t kThumbKindLastPicture = 9;
// The picture of a thumb kind, or null for a kind that draws the plain frame.
const BuiltInThumb* pclThumbPicture(int32_t nGenre);
}  // namespace ox

// The thumb: its rectangle and, when it holds one, its picture. A built-in picture is drawn by the thumb itself in
// the seven system colours it keeps, in two states side by side (normal, then pressed); a user picture is drawn
// with its own display parameters, one or two states across. Without a picture the frame's plain drawing runs.
class CCadreCurseur : public CCadre {
 public:
  CCadreCurseur();
  ~CCadreCurseur() override;
  CCadreCurseur(const CCadreCurseur&) = delete;
  CCadreCurseur& operator=(const CCadreCurseur&) = delete;

  // Drops the current picture and takes the built-in one; sizes the thumb from it.
  void ChargeImageInterne(int32_t nRessource);
  // Drops the current picture and takes the user's (one reference added); sizes the thumb from it.
  void SetImage(IImagePeintre* pclImage);
  void LibereImage();
  // The thumb rectangle from its picture: one state wide when two-state. A built-in picture's sizes are designed at
  // 96 dpi and taken at the DPI given here.
  void TailleDepuisImage();
  void SetDpi(int32_t nDpi) { m_nDpi = nDpi; }
  // The system colours again, for a built-in picture after a colour change.
  void RechargeCouleurs();
  // Draws in the frame `modele` (the style's thumb frame) or the picture, pressed or not.
  void DessineCurseur(CContexteDessin& contexte, CCadre& modele, bool bEnfonce);

  bool bAImage() const { return m_bAImage; }
  int32_t nGetRessource() const { return m_nRessource; }
  IImagePeintre* pclGetImage() const { return m_pclImage; }
  bool bDeuxEtats() const { return m_bDeuxEtats; }
  void SetDeuxEtats(bool bDeuxEtats) { m_bDeuxEtats = bDeuxEtats; }
  void SetParametres(CParamImage* pclParam) { m_pclParam = pclParam; }
  const uint32_t* anGetCouleurs() const { return m_anCouleurs; }

 private:
  void CalculeCouleurs();
  void DessineImageInterne(CContexteDessin& contexte, bool bEnfonce);

  bool m_bAImage = false;
  int32_t m_nRessource = 0;                           // 0 when the picture is the user's
  uint32_t m_anCouleurs[ox::kReplacementCount] = {};  // the scheme colours, as RGB
  IImagePeintre* m_pclImage = nullptr;                // one reference, the user's picture
  bool m_bDeuxEtats = true;
  CParamImage* m_pclParam = nullptr;  // the style's thumb picture parameters, not owned
  int32_t m_nDpi = ox::kDesignDpi;
};

#endif  // CONTROLS_SIMPLE_SLIDER_SLIDER_THUMB_H_
