// A picture that draws nothing: the image object of the painter's interface with every operation answering
// nothing, so that code which only passes images around, or asks what kind they are, can be tested. A test
// overrides what it needs.
#ifndef SUPPORT_FAKE_PICTURE_H_
#define SUPPORT_FAKE_PICTURE_H_

#include <ox220obj/painter_image.h>

namespace ox::test {

class FakePicture : public IImagePeintre {
 public:
  int32_t OXTHISCALL nAjouteReference() override { return 1; }
  int32_t OXTHISCALL nLibere() override { return 1; }
  ISurfacePeintre* OXTHISCALL pclGetSurface() override { return nullptr; }
  OXBOOL OXTHISCALL bChargeFichier(const wchar_t*, int32_t, void*) override { return 0; }
  OXBOOL OXTHISCALL bChargeFlux(IXStream*, int32_t, int32_t) override { return 0; }
  OXBOOL OXTHISCALL bChargeMemoire(const void*, uint32_t, int32_t, int32_t) override { return 0; }
  int32_t OXTHISCALL nGetLargeur() override { return 0; }
  int32_t OXTHISCALL nGetHauteur() override { return 0; }
  ICompagnonImage* OXTHISCALL pclGetCompagnon() override { return nullptr; }
  OXBOOL OXTHISCALL bEstTransparent() override { return 0; }
  int32_t OXTHISCALL nGetBitsParPixel() override { return 32; }
  const wchar_t* OXTHISCALL pszGetFormat() override { return L"BMP"; }
  OXBOOL OXTHISCALL bChargeRessource(const void*, HINSTANCE, OXMOT, OXMOT, OXMOT) override { return 0; }
  IPeintre* OXTHISCALL pclGetPeintre() override { return nullptr; }
  HDC OXTHISCALL hGetDC() override { return nullptr; }
  OXBOOL OXTHISCALL bRecadre(const RectPeintre*) override { return 0; }
  OXBOOL OXTHISCALL bSauveTampon(ITampon*, int32_t) override { return 0; }
  IImagePeintre* OXTHISCALL pclCopie(int32_t) override { return nullptr; }
  OXBOOL OXTHISCALL bLitEtiquette(int32_t, int32_t*) override { return 0; }
  IImagePeintre* OXTHISCALL pclCopie24() override { return nullptr; }
  OXBOOL OXTHISCALL bMiroir(int32_t) override { return 0; }
  IImagePeintre* OXTHISCALL pclTourne(double) override { return nullptr; }
  IAnimationImage* OXTHISCALL pclGetAnimation() override { return nullptr; }
  ISourceImages* OXTHISCALL pclGetSourceImages() override { return nullptr; }
  OXBOOL OXTHISCALL bEstVectorielle() override { return 0; }
  OXBOOL OXTHISCALL bCreeSurface(int32_t, int32_t) override { return 0; }
  int32_t OXTHISCALL nGetNumeroFormat() override { return ox::kImageNumberBmp; }
  OXBOOL OXTHISCALL bChargeDescriptionRessource(const void*, const DescRessourceImage*) override { return 0; }
  OXBOOL OXTHISCALL bChargeSource(ISourceChargementImage*, const wchar_t*, int32_t, int32_t) override { return 0; }
  double OXTHISCALL dGetEchelle() override { return 1.0; }
  void OXTHISCALL SetEchelle(double) override {}
};

// The animation of a picture that plays three frames of its own, 100 ms each, always running.
class ThreeFrames : public IAnimationImage {
 public:
  OXBOOL OXTHISCALL bEstActive() override { return 1; }
  void OXTHISCALL SetRectangle(const RectPeintre*) override {}
  void OXTHISCALL SetParametres(IParamImage*) override {}
  int32_t OXTHISCALL nGetNombreImages() override { return 3; }
  void OXTHISCALL SetImageCourante(int32_t) override {}
  int32_t OXTHISCALL nGetDelaiImage(int32_t) override { return 100; }
};

}  // namespace ox::test

#endif  // SUPPORT_FAKE_PICTURE_H_
