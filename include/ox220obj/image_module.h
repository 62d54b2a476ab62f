// IModuleImage: the image module "MainIMG" (1, 25; <ox220obj/module_manager.h>), which makes pictures for the
// library's image caches and loads the pictures that the application context asks of it by name, from bytes or
// from a control's picture source. The host implements it; the library asks the module manager for it and keeps it
// until it releases it (slot 6, as the other modules). Calling convention: stdcall with the object first (our
// choice, as the drawing module). Slots 6, 7, 16, 53 to 56 and 61 are the module's; 62 to 65 are our choice.
//
// Also here: IImageChargee, the picture that the module answers by name (its slots 2, 4, 5 and 7 are the module's),
// and IFluxHote, a stream object of the host from which the context loads pictures (slot 5, its kind, is the
// host's; slot 6 is our choice). Both use the module's convention.
#ifndef OX220OBJ_IMAGE_MODULE_H
#define OX220OBJ_IMAGE_MODULE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/painter_records.h>

class CXError;        // <ox220obj/error.h>
class IImagePeintre;  // <ox220obj/painter_image.h>
class ITampon;        // <ox220obj/byte_buffer.h>

// A picture loaded by the image module.
class IImageChargee {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_2(OXSTDCALL, 0);
  OX_SLOT(2) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_RESERVED_1(OXSTDCALL, 3);
  // The loader's flags (the library's image flags), applied to the picture.
  OX_SLOT(4) virtual void OXSTDCALL AppliqueDrapeaux(uint32_t nDrapeaux) = 0;
  // Where the picture shows: {x, y, width, height}.
  OX_SLOT(5) virtual void OXSTDCALL SetRectangle(const RectPeintre* pRect) = 0;
  OX_RESERVED_1(OXSTDCALL, 6);
  OX_SLOT(7) virtual void OXSTDCALL GetTaille(int32_t* pnLargeur, int32_t* pnHauteur) = 0;
  // The scale factor the picture was made for: 1.0 for 96 dpi, 2.0 for 192 dpi (our choice).
  OX_SLOT(8) virtual double OXSTDCALL rGetEchelle() = 0;
  OX_SLOTS_END(9);

  OX_INTERFACE_BODY(IImageChargee)
};

// A stream object of the host (a media or data stream handed over by the virtual machine).
class IFluxHote {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL, 0);
  OX_RESERVED_1(OXSTDCALL, 4);
  // The stream's kind; the picture loaders read kinds ox::kFluxHoteImage*.
  OX_SLOT(5) virtual int32_t OXSTDCALL nGenre() = 0;
  // Reads up to nOctets bytes at the stream's position and moves past them; the count read, 0 at the end.
  OX_SLOT(6) virtual uint32_t OXSTDCALL nLit(void* pBuffer, uint32_t nOctets) = 0;
  OX_SLOTS_END(7);

  OX_INTERFACE_BODY(IFluxHote)
};

namespace ox {
// The kinds of host streams that hold a picture's bytes: 3 and 5 to 10.
inline constexpr int32_t kFluxHoteImage3 = 3;
inline constexpr int32_t kFluxHoteImagePremier = 5;
inline constexpr int32_t kFluxHoteImageDernier = 10;

// The format codes of the image module's writer: the option word is a number for BMP, JPEG and GIF, and the address
// of a record of five 32-bit integers for PNG and for the JPEG variant (our choice of their meaning: the PNG record's
// third is the background colour, ox::kImageColourUnset for none; the JPEG record's second is the quality).
enum ImageFileFormat : int32_t {
  kImageFileBmp = 1,
  kImageFileJpeg = 2,
  kImageFileGif = 3,
  kImageFilePng = 8,
  kImageFileGifVariant = 100,
  kImageFileJpegRecord = 101,
};
inline constexpr uint32_t kImageColourUnset = 0xFBADC0DE;
// The file dialogs' filters that the image module gives.
enum ImageFilterKind : int32_t { kImageFilterOpen = 0, kImageFilterSave = 1, kImageFilterBitmap = 2 };
}  // namespace ox

class IModuleImage {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL, 0);
  OX_RESERVED_2(OXSTDCALL, 4);
  OX_SLOT(6) virtual void OXSTDCALL Libere() = 0;
  // A picture of a file name (the library passes 0 as nZero), or null; released by the caller (its slot 2).
  OX_SLOT(7) virtual IImageChargee* OXSTDCALL pclChargeImage(const wchar_t* pszNom, int32_t nZero) = 0;
  OX_RESERVED_8(OXSTDCALL, 8);
  // The same with the caller's image flags.
  OX_SLOT(16)
  virtual IImageChargee* OXSTDCALL pclChargeImageDrapeaux(const wchar_t* pszNom, uint32_t nDrapeaux, int32_t nZero) = 0;
  OX_RESERVED_32(OXSTDCALL, 17);
  OX_RESERVED_4(OXSTDCALL, 49);
  // Slots 53 to 56 load a picture and answer its description as a text that stays valid until the module's next
  // call or its release, or null when they load nothing: from the bytes of a picture, from a block of memory with
  // the two values that go with it (its size and its format), from a file name, or from a name through a
  // control's picture source.
  OX_SLOT(53) virtual const wchar_t* OXSTDCALL pszChargeOctets(const void* pOctets, uint32_t nTaille) = 0;
  OX_SLOT(54)
  virtual const wchar_t* OXSTDCALL pszChargeBloc(const void* pBloc, uint32_t nValeur1, int32_t nValeur2) = 0;
  OX_SLOT(55) virtual const wchar_t* OXSTDCALL pszChargeFichier(const wchar_t* pszNom) = 0;
  OX_SLOT(56) virtual const wchar_t* OXSTDCALL pszChargeSource(void* pclSource, const wchar_t* pszNom) = 0;
  OX_RESERVED_4(OXSTDCALL, 57);
  // A picture of a name through a control's picture source, with the caller's image flags; a failure is described
  // in the error object when one is given.
  OX_SLOT(61)
  virtual IImageChargee* OXSTDCALL pclChargeImageSource(void* pclSource, const wchar_t* pszNom, uint32_t nDrapeaux,
                                                        CXError* pErreur) = 0;
  // The sharing query: 0 lets owners share the images and bitmaps they make from the same resource.
  OX_SLOT(62) virtual int32_t OXSTDCALL nRefusePartage() = 0;
  // A new image object of the drawing module from a copy of a bitmap (the caller keeps its bitmap), or null.
  OX_SLOT(63) virtual IImagePeintre* OXSTDCALL pclCreeImageBitmap(HBITMAP hBitmap) = 0;
  // (1, palette) on a display of 256 colours or fewer, the module's pictures are drawn in this palette of a window
  // from now on; the window keeps and deletes the palette.
  OX_SLOT(64) virtual void OXSTDCALL SetPalette(int32_t nMode, HPALETTE hPalette) = 0;
  // Writes a bitmap (not selected into any device context) to a file in a format (`ox::ImageFileFormat`) with the
  // format's option word; non-zero when the file was written. A failure is described in the error object when one
  // is given.
  OX_SLOT(65)
  virtual int32_t OXSTDCALL nSauveBitmap(HBITMAP hBitmap, const wchar_t* pszFichier, int32_t nFormat, OXMOT nOption,
                                         CXError* pErreur) = 0;
  // The same written into a buffer, which holds the whole file after it (our choice).
  OX_SLOT(66)
  virtual int32_t OXSTDCALL nEncodeBitmap(HBITMAP hBitmap, int32_t nFormat, OXMOT nOption, ITampon* pTampon,
                                          CXError* pErreur) = 0;
  // The filter of the file dialogs for the pictures that the module opens (ox::kImageFilterOpen), saves
  // (ox::kImageFilterSave) or writes as bitmaps (ox::kImageFilterBitmap), as "name|patterns|...||" texts that stay
  // valid while the module lives; null for none (our choice).
  OX_SLOT(67) virtual const wchar_t* OXSTDCALL pszGetFiltre(int32_t nGenre) = 0;
  OX_SLOTS_END(68);

  OX_INTERFACE_BODY(IModuleImage)
};

#endif  // OX220OBJ_IMAGE_MODULE_H
