// The image object of the drawing module: a picture loaded from a file, a stream, bytes in memory, a resource or
// a bitmap, or made blank at a size, held as one surface per frame. It has its own device context and painter,
// a scale (image pixels per device pixel), and for animated pictures an animation and a frame source.
#ifndef OX220VM_DRAWING_PICTURE_H
#define OX220VM_DRAWING_PICTURE_H

#include <windows.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <ox220obj/painter_image.h>

#include "picture_codec.h"
#include "surface.h"

namespace ox::host {

class Picture;

// The animation object of an animated picture: which frame shows, where, and with which parameters.
class PictureAnimation final : public IAnimationImage {
 public:
  explicit PictureAnimation(Picture& picture) : picture_(picture) {}
  OXBOOL OXTHISCALL bEstActive() override;
  void OXTHISCALL SetRectangle(const RectPeintre* pRect) override;
  void OXTHISCALL SetParametres(IParamImage* pParametres) override;
  int32_t OXTHISCALL nGetNombreImages() override;
  void OXTHISCALL SetImageCourante(int32_t nImage) override;
  int32_t OXTHISCALL nGetDelaiImage(int32_t nImage) override;

  RectPeintre Rectangle() const { return rectangle_; }
  IParamImage* Parameters() const { return parameters_; }

 private:
  Picture& picture_;
  RectPeintre rectangle_{};
  IParamImage* parameters_ = nullptr;  // the caller's; not owned
};

// The frame source of an animated picture.
class PictureFrames final : public ISourceImages {
 public:
  explicit PictureFrames(Picture& picture) : picture_(picture) {}
  int32_t OXTHISCALL nSelectionneImage(int32_t nImage) override;
  IImagePeintre* OXTHISCALL pclGetImageCourante() override;

 private:
  Picture& picture_;
};

// The companion of a picture (its slot 18): its references are the picture's; it draws zones of the picture onto
// any device context, or the whole of it greyed, and keeps the last destination and display parameters it was told
// of (a raster picture is drawn at any size as it is).
class PictureCompanion final : public ICompagnonImage {
 public:
  explicit PictureCompanion(Picture& picture) : picture_(picture) {}
  int32_t OXTHISCALL nAjouteReference() override;
  int32_t OXTHISCALL nLibere() override;
  void OXTHISCALL DessineZone(HDC hdc, const RectPeintre* pSource, const RectPeintre* pDestination,
                              IParamImage* pParametres) override;
  void OXTHISCALL SetParametres(IParamImage* pParametres) override { parameters_ = pParametres; }
  void OXTHISCALL SetDestination(const RECT* pRect) override;
  void OXTHISCALL GetTaille(int32_t* pnLargeur, int32_t* pnHauteur) override;
  // The picture drawn as it would be, turned to greys and lightened, over what the destination shows.
  void OXTHISCALL DessineGrise(HDC hdc) override;
  // Every picture of this module is made of pixels.
  OXBOOL OXTHISCALL bEstVectoriel() override { return OXFALSE; }
  // Every picture of this module is a bitmap that can be resampled.
  int32_t OXTHISCALL nGetGenre() override { return ox::kPictureKindResampled; }
  void OXTHISCALL EntreModeVignette(int32_t quality) override { quality_ = quality; }
  void OXTHISCALL QuitteModeVignette() override { quality_ = kFullQuality; }
  // The picture's current frame laid out in the size on the colour, resampled at the thumbnail mode's quality;
  // the pixels left of the colour are transparent (picture_thumbnail.cpp).
  IImagePeintre* OXTHISCALL pclCreeVignette(int32_t width, int32_t height, uint32_t transparent) override;
  RECT Destination() const { return destination_; }
  int32_t Quality() const { return quality_; }

 private:
  static constexpr int32_t kFullQuality = 255;
  Picture& picture_;
  RECT destination_{};
  IParamImage* parameters_ = nullptr;  // the caller's
  int32_t quality_ = kFullQuality;
};

// The device context of a picture (its slot 2).
class PictureSurfaceObject final : public ISurfacePeintre {
 public:
  explicit PictureSurfaceObject(Picture& picture) : picture_(picture) {}
  HDC OXTHISCALL hGetDC() override;

 private:
  Picture& picture_;
};

// The image object (see above): its frames, the current one, its scale and what it keeps for drawing.
class Picture final : public IImagePeintre {
 public:
  Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // The picture behind an image object of this module, or null for any other object.
  static Picture* From(IImagePeintre* image);
  // The picture whose current frame's device context this is, or null.
  static Picture* FromDc(HDC dc);
  static long Live();

  int32_t OXTHISCALL nAjouteReference() override;
  int32_t OXTHISCALL nLibere() override;
  ISurfacePeintre* OXTHISCALL pclGetSurface() override;
  int32_t OXTHISCALL nGetLargeur() override;
  int32_t OXTHISCALL nGetHauteur() override;
  ICompagnonImage* OXTHISCALL pclGetCompagnon() override;
  OXBOOL OXTHISCALL bEstTransparent() override;
  int32_t OXTHISCALL nGetBitsParPixel() override;
  const wchar_t* OXTHISCALL pszGetFormat() override;
  OXBOOL OXTHISCALL bChargeRessource(const void* pErreurs, HINSTANCE hInstance, OXMOT nIdentifiant, OXMOT nType,
                                     OXMOT nZero) override;
  IPeintre* OXTHISCALL pclGetPeintre() override;
  HDC OXTHISCALL hGetDC() override;
  OXBOOL OXTHISCALL bChargeFichier(const wchar_t* pszFichier, int32_t nGenre, void* pChargeur) override;
  OXBOOL OXTHISCALL bChargeMemoire(const void* pOctets, uint32_t nTaille, int32_t nFormat, int32_t nZero) override;
  OXBOOL OXTHISCALL bSauveTampon(ITampon* pTampon, int32_t nFormat) override;
  OXBOOL OXTHISCALL bRecadre(const RectPeintre* pRect) override;
  IImagePeintre* OXTHISCALL pclCopie(int32_t nZero) override;
  // The EXIF orientation that the file gave (none for a file without one).
  OXBOOL OXTHISCALL bLitEtiquette(int32_t nEtiquette, int32_t* pnValeur) override;
  IImagePeintre* OXTHISCALL pclCopie24() override;
  OXBOOL OXTHISCALL bMiroir(int32_t nSens) override;
  // By right angles only.
  IImagePeintre* OXTHISCALL pclTourne(double dDegres) override;
  // Every picture of this module is made of pixels.
  OXBOOL OXTHISCALL bEstVectorielle() override { return OXFALSE; }
  OXBOOL OXTHISCALL bChargeDescriptionRessource(const void* pZero, const DescRessourceImage* pDescription) override;
  // The stand-in host resolves no names of its own: every mode reads the named file.
  OXBOOL OXTHISCALL bChargeSource(ISourceChargementImage* pSource, const wchar_t* pszNom, int32_t nMode,
                                  int32_t nZero) override;
  IAnimationImage* OXTHISCALL pclGetAnimation() override;
  ISourceImages* OXTHISCALL pclGetSourceImages() override;
  OXBOOL OXTHISCALL bChargeFlux(IXStream* pFlux, int32_t nFormat, int32_t nZero) override;
  OXBOOL OXTHISCALL bCreeSurface(int32_t nLargeur, int32_t nHauteur) override;
  // From the format name: see ox::kImageNumber*.
  int32_t OXTHISCALL nGetNumeroFormat() override;
  double OXTHISCALL dGetEchelle() override;
  void OXTHISCALL SetEchelle(double dEchelle) override;

  // Loads a bitmap (a copy is taken); true on success.
  bool LoadBitmap(HBITMAP bitmap);

  int FrameCount() const { return static_cast<int>(frames_.size()); }
  // The frames are played in time; pages and an icon's sizes are only selected.
  bool Animated() const { return animated_ && frames_.size() > 1; }
  int CurrentFrame() const { return current_; }
  // Selects a frame (clamped to the frames); answers the previous one.
  int SelectFrame(int frame);
  int32_t FrameDelay(int frame) const;
  // The current frame's surface, or null for an empty picture.
  Surface* CurrentSurface() const;
  // The current frame with the pixels of the colour turned transparent; the surface itself when it has an alpha
  // channel of its own. The last keyed copy is kept.
  Surface* KeyedSurface(COLORREF key);
  double Scale() const { return scale_; }
  // The zone of a surface of this picture scaled to a size, made by GDI+ once and kept (the last few), or null
  // when the size is too large to keep or the picture can be drawn into (its pixels may change under a copy).
  Surface* ScaledZone(const Surface& surface, const RECT& zone, int width, int height, bool smooth);

 private:
  struct Scaled {
    const Surface* from;
    RECT zone;
    int width, height;
    bool smooth;
    std::unique_ptr<Surface> pixels;
  };
  void Forget();

  ~Picture();
  void Take(DecodedPicture&& decoded);

  std::atomic<int32_t> references_{1};
  std::vector<std::unique_ptr<Surface>> frames_;
  int32_t orientation_ = 0;  // the EXIF orientation tag's value, 0 without one
  std::vector<int32_t> delays_;
  bool animated_ = false;  // the frames are an animation's rather than pages or sizes
  std::wstring format_;
  int current_ = 0;
  double scale_ = 1.0;
  PictureAnimation animation_{*this};
  PictureFrames frameSource_{*this};
  PictureSurfaceObject surfaceObject_{*this};
  PictureCompanion companion_{*this};
  // The keyed copy of KeyedSurface and what it was made from.
  std::unique_ptr<Surface> keyed_;
  const Surface* keyedFrom_ = nullptr;
  COLORREF keyedColour_ = 0;
  std::vector<Scaled> scaled_;  // most recent first
  bool drawnInto_ = false;      // a painter or the device context was handed out
};

}  // namespace ox::host

#endif  // OX220VM_DRAWING_PICTURE_H
