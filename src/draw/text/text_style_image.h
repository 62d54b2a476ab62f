// CStyleTexteImage: a text style that lays out and draws a picture beside, above or below its text (the toolbox's
// and the tab headers' captions), with the display parameters of the picture, among them the cells of a strip of
// states (normal, pressed, disabled, hot, pressed and hot). Its record is the text style's.
#ifndef DRAW_TEXT_TEXT_STYLE_IMAGE_H_
#define DRAW_TEXT_TEXT_STYLE_IMAGE_H_

#include <windows.h>

#include <stdint.h>

#include "draw/images/image_parameters.h"
#include "draw/text/text_style.h"

class CContexteDessin;
class CSourceDPI;
class IImagePeintre;

namespace ox {
// Where the picture goes beside its text.
enum ImagePlace : int32_t { kImageLeft = 0, kImageRight = 1, kImageAbove = 2, kImageBelow = 3 };
// The cells of a strip of states, from 1.
enum ImageStateCell : int32_t { kImageCellDisabled = 3, kImageCellHot = 4, kImageCellPressed = 5 };
// The display flags that a control drawn at its adjusted rendering gives the picture.
inline constexpr uint32_t kImageFlagsAdjusted = 0x200006;
}  // namespace ox

class CStyleTexteImage : public CStyleTexte {
 public:
  explicit CStyleTexteImage(CSourceDPI* source) : CStyleTexte(source) {}

  // The picture's size at the resolution of the scaling source (96 dpi without one), one cell wide when the
  // display parameters give several states; 0 x 0 without a picture.
  SIZE TailleImage(IImagePeintre* pclImage, const CSourceDPI* pclEchelle);
  // The size of the text and the picture laid out together, widened by the style's margin, into `rect` (at 0, 0).
  void CalculeTaille(CContexteDessin* pclContexte, const wchar_t* pszTexte, IImagePeintre* pclImage,
                     const CSourceDPI* pclEchelle, RECT& rect);
  // Draws the picture in its band of the style's rectangle and the text in the rest; the state (disabled, pressed,
  // hot) picks the strip's cell; with `bRenduAjuste` the picture takes the adjusted display flags. The text's
  // rectangle is handed back.
  void DessineAvecImage(CContexteDessin* pclContexte, const wchar_t* pszTexte, IImagePeintre* pclImage, bool bGrise,
                        bool bEnfonce, bool bSurvole, bool bRenduAjuste, const CSourceDPI* pclEchelle,
                        RECT* pRectTexte);

  int32_t nPositionImage = ox::kImageBelow;
  // The width kept for the picture left or right of the text, and whether it goes against the style's edge rather
  // than next to the text.
  int32_t nLargeurMinImage = 0;
  int32_t bImageAuBord = 0;
  CParamImage paramImage;

 private:
  SIZE TailleTexte(CContexteDessin* pclContexte, const wchar_t* pszTexte);
};

#endif  // DRAW_TEXT_TEXT_STYLE_IMAGE_H_
