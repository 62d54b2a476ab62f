// IImagePeintre: an image object of the drawing module (pictures, bitmaps, animated pictures), with the surface
// that gives its device context, its bitmap part, its animation object and its frame source. The host's drawing
// module implements them; the library (draw/, bridge/, controls/media/) calls them. Calling convention: thiscall
// (the module's member calls).
//
// Slot numbers. The module's own numbers are kept: 0, 1, 6, 9, 10, 15, 16, 18, 35, 39, 45, 49, 55, 57 and 58 of
// IImagePeintre, and 4, 6, 7, 25 and 54 of its bitmap part. The operations that the module names without a number are
// our choice, from 40 on, in the slots that no known number takes. Two of our earlier choices (a stream at 49, a
// crop at 45) stood where the module's numbers for the scalability answer and the copy are: they moved to the
// module's stream slot (9) and to 42. The scalability answers were read two ways: 54 is the bitmap part's, not
// the image's, whose 54 loads through a control's picture source; so both numbers live, one on each object.
// Slot 18 is one object read three ways (the bitmap part of the scalability test, the first frame whose size a
// loader answers, the companion that takes a destination rectangle): the bitmap part of the picture, null for
// a picture that has none; for a still picture its frame is the picture itself.
#ifndef OX220OBJ_PAINTER_IMAGE_H
#define OX220OBJ_PAINTER_IMAGE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/painter_records.h>

class IImagePeintre;
class IPeintre;                // <ox220obj/painter.h>
class IParamImage;             // <ox220obj/image_parameters.h>
class ITampon;                 // <ox220obj/byte_buffer.h>
class ISourceChargementImage;  // <ox220obj/picture_loading_source.h>
class IXStream;                // <ox220obj/stream.h>

namespace ox {
inline constexpr wchar_t kImageResourceType[] = L"RT_IIMAGE";
inline constexpr int32_t kImageResourceBitmap = 2;  // the type argument for a bitmap resource
inline constexpr int32_t kImageFormatMemory = 2;    // the format of images loaded from memory
// The EXIF orientation tag, and the two mirrors of IImagePeintre::bMiroir: top to bottom, left to right.
inline constexpr int32_t kImageTagOrientation = 0x112;
inline constexpr int32_t kImageMirrorVertical = 1;
inline constexpr int32_t kImageMirrorHorizontal = 2;
inline constexpr int32_t kImageFormatStream = 3;     // the format of images loaded from a stream wrapper
inline constexpr int32_t kImageFileKind = 2;         // the kind of a picture loaded from a file path
inline constexpr int32_t kPictureKindResampled = 2;  // ICompagnonImage::nGetGenre: a bitmap that can be resampled
// The format numbers that IImagePeintre::nGetNumeroFormat answers. An icon file holds several sizes of its icon.
inline constexpr int32_t kImageNumberNone = 0;
inline constexpr int32_t kImageNumberBmp = 1;
inline constexpr int32_t kImageNumberJpeg = 2;
inline constexpr int32_t kImageNumberGif = 3;
inline constexpr int32_t kImageNumberPng = 4;
inline constexpr int32_t kImageNumberTiff = 5;
inline constexpr int32_t kImageNumberEmf = 6;
inline constexpr int32_t kImageNumberWmf = 7;
inline constexpr int32_t kImageNumberIconSizes = 9;
}  // namespace ox

// A picture among the resources of a module: the module, the resource's identifier (a number made a pointer, or a
// name) and its type (L"RT_IIMAGE" or ox::kImageResourceBitmap). Its first word is its size in bytes.
struct DescRessourceImage {
  uint32_t nTaille;
  HINSTANCE hModule;
  OXMOT nIdentifiant;
  OXMOT nType;
};
OX_CHECK_SIZE(DescRessourceImage, 16);
OX_CHECK_OFFSET(DescRessourceImage, nIdentifiant, 8);

// The object of an image that holds its device context (an image's slot 2).
class ISurfacePeintre {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_1(OXTHISCALL, 0);
  OX_SLOT(1) virtual HDC OXTHISCALL hGetDC() = 0;

  OX_INTERFACE_BODY(ISurfacePeintre)
};

// The bitmap part of an image (its slot 18), taken with a reference: it draws zones of the picture onto any
// device context, answers the size of the current frame, takes the final destination rectangle of a drawing so
// that a vector picture can be drawn at that size, and tells whether it scales as a vector picture would.
class ICompagnonImage {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXTHISCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXTHISCALL nLibere() = 0;
  // A zone of the picture into a destination of a device context, with the display parameters (null: stretched).
  OX_SLOT(2)
  virtual void OXTHISCALL DessineZone(HDC hdc, const RectPeintre* pSource, const RectPeintre* pDestination,
                                      IParamImage* pParametres) = 0;
  OX_RESERVED_1(OXTHISCALL, 3);
  // The display parameters of the greyed drawing (slot 25), null to let them go; the caller keeps them.
  OX_SLOT(4) virtual void OXTHISCALL SetParametres(IParamImage* pParametres) = 0;
  OX_RESERVED_1(OXTHISCALL, 5);
  // Rectangles are {left, top, right, bottom}.
  OX_SLOT(6) virtual void OXTHISCALL SetDestination(const RECT* pRect) = 0;
  // The size of the current frame in pixels.
  OX_SLOT(7) virtual void OXTHISCALL GetTaille(int32_t* pnLargeur, int32_t* pnHauteur) = 0;
  OX_RESERVED_16(OXTHISCALL, 8);
  OX_RESERVED_1(OXTHISCALL, 24);
  // Draws the picture greyed, as a disabled control shows it, into the destination of slot 6 on the device context,
  // with the display parameters of slot 4 (its current drawing, its layout).
  OX_SLOT(25) virtual void OXTHISCALL DessineGrise(HDC hdc) = 0;
  OX_RESERVED_8(OXTHISCALL, 26);
  OX_RESERVED_4(OXTHISCALL, 34);
  OX_RESERVED_2(OXTHISCALL, 38);
  // Slots 40 to 43 make thumbnails (our choice). The picture's kind: ox::kPictureKindResampled for a bitmap that
  // can be resampled at any size; thumbnails are made of those only.
  OX_SLOT(40) virtual int32_t OXTHISCALL nGetGenre() = 0;
  // Thumbnail mode, with a quality byte (0 to 255: from 128 on the picture is resampled smoothly, below that each
  // pixel of the thumbnail takes the nearest pixel of the picture); leaving it puts the full quality back.
  OX_SLOT(41) virtual void OXTHISCALL EntreModeVignette(int32_t nQualite) = 0;
  OX_SLOT(42) virtual void OXTHISCALL QuitteModeVignette() = 0;
  // A new image of a size that shows the picture laid out by the display parameters of slot 4 (fitted and centred
  // without them) on the colour, which stays transparent where the picture does not cover it; null when none can
  // be made. Released by the caller.
  OX_SLOT(43)
  virtual IImagePeintre* OXTHISCALL pclCreeVignette(int32_t nLargeur, int32_t nHauteur,
                                                    uint32_t nCouleurTransparente) = 0;
  OX_RESERVED_8(OXTHISCALL, 44);
  OX_RESERVED_2(OXTHISCALL, 52);
  // True when the picture keeps its sharpness at any size.
  OX_SLOT(54) virtual OXBOOL OXTHISCALL bEstVectoriel() = 0;
  OX_SLOTS_END(55);

  OX_INTERFACE_BODY(ICompagnonImage)
};

// The animation of an animated picture.
class IAnimationImage {
 public:
  OX_SLOTS_BEGIN();
  // The frames are an animation played in time; false for pages or an icon's sizes, which are only counted and
  // selected (our choice of meaning).
  OX_SLOT(0) virtual OXBOOL OXTHISCALL bEstActive() = 0;
  OX_SLOT(1) virtual void OXTHISCALL SetRectangle(const RectPeintre* pRect) = 0;
  OX_SLOT(2) virtual void OXTHISCALL SetParametres(IParamImage* pParametres) = 0;
  OX_SLOT(3) virtual int32_t OXTHISCALL nGetNombreImages() = 0;
  OX_SLOT(4) virtual void OXTHISCALL SetImageCourante(int32_t nImage) = 0;
  // How long a frame shows, in milliseconds, as the file gives it; 0 for a frame out of range (our choice).
  OX_SLOT(5) virtual int32_t OXTHISCALL nGetDelaiImage(int32_t nImage) = 0;

  OX_INTERFACE_BODY(IAnimationImage)
};

// The frames of an animated picture.
class ISourceImages {
 public:
  OX_SLOTS_BEGIN();
  // Selects the current frame; answers the previous one.
  OX_SLOT(0) virtual int32_t OXTHISCALL nSelectionneImage(int32_t nImage) = 0;
  // The current frame's image.
  OX_SLOT(1) virtual IImagePeintre* OXTHISCALL pclGetImageCourante() = 0;

  OX_INTERFACE_BODY(ISourceImages)
};

class IImagePeintre {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXTHISCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXTHISCALL nLibere() = 0;
  // The surface that holds the image's device context (our choice).
  OX_SLOT(2) virtual ISurfacePeintre* OXTHISCALL pclGetSurface() = 0;
  OX_RESERVED_2(OXTHISCALL, 3);
  OX_RESERVED_1(OXTHISCALL, 5);
  // Loads a file of a kind (the library passes ox::kImageFileKind), through the library's loader
  // (CChamp::pclGetChargeurImage) when one is given; true on success.
  OX_SLOT(6)
  virtual OXBOOL OXTHISCALL bChargeFichier(const wchar_t* pszFichier, int32_t nGenre, void* pChargeur) = 0;
  OX_RESERVED_2(OXTHISCALL, 7);
  // Loads the bytes of a stream from its position to its end (nFormat as bChargeMemoire); true on success.
  // The library passes 0 as nZero.
  OX_SLOT(9) virtual OXBOOL OXTHISCALL bChargeFlux(IXStream* pFlux, int32_t nFormat, int32_t nZero) = 0;
  // Loads from bytes in memory (ox::kImageFormatMemory); the library passes 0 as nZero.
  OX_SLOT(10)
  virtual OXBOOL OXTHISCALL bChargeMemoire(const void* pOctets, uint32_t nTaille, int32_t nFormat, int32_t nZero) = 0;
  OX_RESERVED_4(OXTHISCALL, 11);
  OX_SLOT(15) virtual int32_t OXTHISCALL nGetLargeur() = 0;
  OX_SLOT(16) virtual int32_t OXTHISCALL nGetHauteur() = 0;
  OX_RESERVED_1(OXTHISCALL, 17);
  // The picture's bitmap part, without a reference added; null for a picture without one (nothing loaded, or a
  // picture that is drawn from its description alone).
  OX_SLOT(18) virtual ICompagnonImage* OXTHISCALL pclGetCompagnon() = 0;
  // Whether the picture has transparent pixels (an alpha channel, or a colour key applies to it) (our choice).
  OX_SLOT(19) virtual OXBOOL OXTHISCALL bEstTransparent() = 0;
  OX_RESERVED_8(OXTHISCALL, 20);
  OX_RESERVED_4(OXTHISCALL, 28);
  OX_RESERVED_2(OXTHISCALL, 32);
  OX_RESERVED_1(OXTHISCALL, 34);
  // The format name ("PNG", "GIF", "BMP", "JPEG", ...; callers test for L"SVG" and L"EMF"); empty without a picture.
  OX_SLOT(35) virtual const wchar_t* OXTHISCALL pszGetFormat() = 0;
  // Slots 36 to 38 and 46 turn a photograph upright (our choice). A tag of the picture's metadata read as an
  // integer (ox::kImageTagOrientation, the EXIF orientation); false when the picture has no such tag.
  OX_SLOT(36) virtual OXBOOL OXTHISCALL bLitEtiquette(int32_t nEtiquette, int32_t* pnValeur) = 0;
  // A new picture of the same size in 24 bits per pixel, or null; released by the caller.
  OX_SLOT(37) virtual IImagePeintre* OXTHISCALL pclCopie24() = 0;
  // Mirrors the picture in place (ox::kImageMirror*); true when done.
  OX_SLOT(38) virtual OXBOOL OXTHISCALL bMiroir(int32_t nSens) = 0;
  // Loads a resource: nType is L"RT_IIMAGE" or ox::kImageResourceBitmap (as a pointer-sized word); the library
  // passes 0 as nZero. True on success; a failure is described in pErreurs (the error table of the caller).
  OX_SLOT(39)
  virtual OXBOOL OXTHISCALL bChargeRessource(const void* pErreurs, HINSTANCE hInstance, OXMOT nIdentifiant, OXMOT nType,
                                             OXMOT nZero) = 0;

  // Slots 40 to 44, 47, 48, 50 and 51 are our choice.
  // A painter that draws into the image; released by the caller.
  OX_SLOT(40) virtual IPeintre* OXTHISCALL pclGetPeintre() = 0;
  // The image's own device context, or null.
  OX_SLOT(41) virtual HDC OXTHISCALL hGetDC() = 0;
  OX_SLOT(42) virtual OXBOOL OXTHISCALL bRecadre(const RectPeintre* pRect) = 0;
  // The bits per pixel of the current frame as the file gave it (1, 4, 8, 24, 32...), 0 without a picture (our
  // choice).
  OX_SLOT(43) virtual int32_t OXTHISCALL nGetBitsParPixel() = 0;
  // Saves into a buffer in a format.
  OX_SLOT(44) virtual OXBOOL OXTHISCALL bSauveTampon(ITampon* pTampon, int32_t nFormat) = 0;
  // A new image object with a copy of the pictures (the library passes 0), or null; released by the caller.
  OX_SLOT(45) virtual IImagePeintre* OXTHISCALL pclCopie(int32_t nZero) = 0;
  // A new picture turned by the angle in degrees, counter-clockwise (a negative angle turns clockwise), or null when
  // the picture cannot be turned so (the stand-in host turns by right angles only); released by the caller.
  OX_SLOT(46) virtual IImagePeintre* OXTHISCALL pclTourne(double dDegres) = 0;
  // The animation object and the frame source of an animated picture, or null.
  OX_SLOT(47) virtual IAnimationImage* OXTHISCALL pclGetAnimation() = 0;
  OX_SLOT(48) virtual ISourceImages* OXTHISCALL pclGetSourceImages() = 0;
  // True when the picture keeps its sharpness at any size (a picture drawn from its description).
  OX_SLOT(49) virtual OXBOOL OXTHISCALL bEstVectorielle() = 0;
  // Makes the image a transparent picture of a size, to be drawn into through its painter; true on success.
  OX_SLOT(50) virtual OXBOOL OXTHISCALL bCreeSurface(int32_t nLargeur, int32_t nHauteur) = 0;
  // The format number of the picture's decoder (ox::kImageNumber*), ox::kImageNumberNone without a picture (our
  // choice).
  OX_SLOT(51) virtual int32_t OXTHISCALL nGetNumeroFormat() = 0;
  OX_RESERVED_2(OXTHISCALL, 52);
  // Loads a picture by name through a control's picture source, in one of the source's modes
  // (ox::kPictureSourceMode*; the library passes 0 as nZero); true on success.
  OX_SLOT(54)
  virtual OXBOOL OXTHISCALL bChargeSource(ISourceChargementImage* pSource, const wchar_t* pszNom, int32_t nMode,
                                          int32_t nZero) = 0;
  // Loads a picture from a resource description (the library passes null as pZero); true on success.
  OX_SLOT(55)
  virtual OXBOOL OXTHISCALL bChargeDescriptionRessource(const void* pZero, const DescRessourceImage* pDescription) = 0;
  OX_RESERVED_1(OXTHISCALL, 56);
  // The image's scale: image pixels per device pixel (1.0 as loaded; 0.5 draws each pixel twice as large).
  OX_SLOT(57) virtual double OXTHISCALL dGetEchelle() = 0;
  OX_SLOT(58) virtual void OXTHISCALL SetEchelle(double dEchelle) = 0;
  OX_SLOTS_END(59);

  OX_INTERFACE_BODY(IImagePeintre)
};

#endif  // OX220OBJ_PAINTER_IMAGE_H
