// CCadreImageRessource: a frame style that also draws a picture inside its border, the picture's sub-image
// for the current state; the picture comes from a file or from an image resource of the library.
#ifndef DRAW_FRAMES_RESOURCE_IMAGE_FRAME_H_
#define DRAW_FRAMES_RESOURCE_IMAGE_FRAME_H_

#include "draw/frames/frame_style.h"
#include "draw/images/image_parameters.h"

namespace ox {
constexpr uint32_t kResourceImageRecordWord = 130;
}  // namespace ox

class CCadreImageRessource : public CCadre {
 public:
  CCadreImageRessource();
  ~CCadreImageRessource() override;

  bool bChargeImage();
  void DessineEtat(CContexteDessin& contexte, int32_t etat);
  static void Ecrit(CFluxMemoire& flux, CCadreImageRessource& cadre);
  static void Lit(CFluxMemoire& flux, CCadreImageRessource& cadre);

  CChaine sNomImageRessource;
  IImagePeintre* pclImage = nullptr;
  CParamImage paramImage;
  int32_t bCharge = 0;
  int32_t nIdRessource = 0;
  int32_t bTypeImage = 0;  // 1: resource type "RT_IIMAGE"; 0: bitmap resource

 private:
  bool bChargeRessource();
  void DeduitEtats();
};

#endif  // DRAW_FRAMES_RESOURCE_IMAGE_FRAME_H_
