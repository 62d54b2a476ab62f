// CImageVectorielle: wraps one picture drawing at a DPI other than 96: the picture's scale, or its display
// parameters' zoom and mode, are changed for the target resolution before the drawing and put back after it.
// Vector pictures stay sharp; "EMF" pictures are never adapted.
#ifndef DRAW_IMAGES_PICTURE_SCALING_H_
#define DRAW_IMAGES_PICTURE_SCALING_H_

#include <windows.h>

#include <stdint.h>

class IImagePeintre;
class IParamImage;

namespace ox {
// Options of `CImageVectorielle`.
enum PictureScalingOption : uint32_t {
  kScaleAtSizeByImageScale = 1,  // a picture in display mode 1 takes the image scale path
  kScaleUseZoomAndTolerance = 2,
  kScaleHandDestination = 4,
  kScaleWideTolerance = 8,
};
}  // namespace ox

class CImageVectorielle {
 public:
  explicit CImageVectorielle(uint32_t options = 0) : nOptions(options) {}
  CImageVectorielle(const CImageVectorielle&) = delete;
  CImageVectorielle& operator=(const CImageVectorielle&) = delete;
  ~CImageVectorielle();

  // Adapts the picture for the DPI (the rectangle may change); 1 when something was changed.
  int32_t bCharge(IImagePeintre* image, int32_t dpi, IParamImage* parametres, RECT* rect);

  int32_t bActif = 0;
  uint32_t nOptions;
  IImagePeintre* pclImage = nullptr;
  IParamImage* pclParametres = nullptr;
  uint32_t nModeSauve = 1;
  double dEchelleSauvee = 1.0;
  double dZoomXSauve = 1.0, dZoomYSauve = 1.0;
  int32_t bZoneSource = 0;
  RECT rectZoneSource{0, 0, 0, 0};

 private:
  bool bAAdapter(int32_t dpi, const RECT& rect) const;
  void Adapte(int32_t dpi, RECT* rect);
};

#endif  // DRAW_IMAGES_PICTURE_SCALING_H_
