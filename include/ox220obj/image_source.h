// ISourceImage and IProprietaireSourceImage: what an image control hands out to the modules that take its picture
// (the picture editor, the picture consumers), and what an image source attached to the control uses to talk back.
// The library implements both (controls/media/image: CSourceImage, CProprietaireSourceImage). Their references are
// the control's. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_IMAGE_SOURCE_H
#define OX220OBJ_IMAGE_SOURCE_H

#include <windows.h>

#include <ox220obj/abi.h>

class IImagePeintre;  // <ox220obj/painter_image.h>
class IProprietaireSourceImage;

// What a source answers as its kind.
inline constexpr int32_t kImageSourceKind = 11;

class ISourceImage {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_SLOT(2) virtual intptr_t OXSTDCALL nReserve2() = 0;
  OX_SLOT(3) virtual intptr_t OXSTDCALL nReserve3() = 0;
  OX_SLOT(4) virtual intptr_t OXSTDCALL nReserve4() = 0;
  OX_SLOT(5) virtual intptr_t OXSTDCALL nReserve5() = 0;
  // Destroys the control.
  OX_SLOT(6) virtual void OXSTDCALL DetruitControle() = 0;
  OX_SLOT(7) virtual int32_t OXSTDCALL nGetGenre() = 0;  // kImageSourceKind
  // The control's rendering (a reference for the caller): flags 2 and 4 kept as the rendering flags, 8 asks for
  // the picture itself rather than the rendering at the control's size.
  OX_SLOT(8) virtual IImagePeintre* OXSTDCALL pclGetRendu(uint32_t nDrapeaux) = 0;
  OX_SLOT(9) virtual HBITMAP OXSTDCALL hGetBitmap(uint32_t nDrapeaux, int32_t nFormat) = 0;
  OX_SLOT(10) virtual intptr_t OXSTDCALL nReserve10() = 0;
  // Paints the control into the device context at the context's origin.
  OX_SLOT(11) virtual void OXSTDCALL Dessine(HDC hdc) = 0;
  // Asks for a redraw with the flags; a burst of requests is folded into one redraw.
  OX_SLOT(12) virtual void OXSTDCALL DemandeInvalidation(uint32_t nDrapeaux, OXBOOL bForce) = 0;
  OX_SLOT(13) virtual int32_t OXSTDCALL nGetLargeur() = 0;
  OX_SLOT(14) virtual int32_t OXSTDCALL nGetHauteur() = 0;
  // A consumer attached to the source: the new one gets a reference, the old one loses its own.
  OX_SLOT(15) virtual IUnknown* OXSTDCALL pclGetConsommateur() = 0;
  OX_SLOT(16) virtual void OXSTDCALL SetConsommateur(IUnknown* pConsommateur) = 0;
  // The bitmap of slot 8's rendering (the rendering keeps it).
  OX_SLOT(17) virtual HBITMAP OXSTDCALL hGetBitmapRendu(uint32_t nDrapeaux) = 0;
  // Releases the rendering when asked.
  OX_SLOT(18) virtual void OXSTDCALL LibereRendu(OXBOOL bRendu) = 0;
  OX_SLOT(19) virtual HWND OXSTDCALL hGetFenetre() = 0;
  OX_SLOT(20) virtual uint32_t OXSTDCALL nGetPageCode() = 0;
  OX_SLOT(21) virtual intptr_t OXSTDCALL nReserve21() = 0;
  OX_SLOT(22) virtual OXBOOL OXSTDCALL bRenduDisponible() = 0;
  // A bitmap of the control for the caller to delete: flag 0x200 the picture's own, else the rendering drawn on
  // the control's background.
  OX_SLOT(23) virtual HBITMAP OXSTDCALL hGetBitmapFormat(uint32_t nDrapeaux, int32_t nFormat, int32_t nZero) = 0;
  OX_SLOT(24) virtual intptr_t OXSTDCALL nReserve24() = 0;
  OX_SLOT(25) virtual void* OXSTDCALL pclGetContexte() = 0;
  OX_SLOT(26) virtual intptr_t OXSTDCALL nReserve26() = 0;
  OX_SLOT(27) virtual intptr_t OXSTDCALL nReserve27() = 0;
  OX_SLOT(28) virtual intptr_t OXSTDCALL nReserve28() = 0;
  OX_SLOT(29) virtual double OXSTDCALL dGetEchelle() = 0;
  OX_SLOT(30) virtual IProprietaireSourceImage* OXSTDCALL pclGetProprietaire() = 0;
  // The control's picture with a reference for the caller.
  OX_SLOT(31) virtual IImagePeintre* OXSTDCALL pclGetImage() = 0;
  OX_SLOTS_END(32);

  OX_INTERFACE_BODY(ISourceImage)
};

// What an image source attached to the control uses to talk back.
class IProprietaireSourceImage {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_SLOT(2) virtual intptr_t OXSTDCALL nReserve2() = 0;
  // Redraws the control; with a true argument also updates its window at once.
  OX_SLOT(3) virtual void OXSTDCALL Redessine(OXBOOL bImmediat) = 0;
  // The control's width and height; answers 1.
  OX_SLOT(4) virtual int32_t OXSTDCALL nGetTaille(SIZE* pTaille) = 0;
  OX_SLOT(5) virtual intptr_t OXSTDCALL nReserve5() = 0;
  OX_SLOT(6) virtual HWND OXSTDCALL hGetFenetre() = 0;
  OX_SLOT(7) virtual HWND OXSTDCALL hGetFenetreParente() = 0;
  // Attaches the source (a reference is added) or, with none, detaches the attached one.
  OX_SLOT(8) virtual void OXSTDCALL AttacheSource(IUnknown* pSource) = 0;
  // Releases the control's picture.
  OX_SLOT(9) virtual void OXSTDCALL LibereImage() = 0;
  // The control's picture with a reference for the caller.
  OX_SLOT(10) virtual IImagePeintre* OXSTDCALL pclGetImage() = 0;
  OX_SLOT(11) virtual intptr_t OXSTDCALL nReserve11() = 0;
  // The control's resolution / 96.
  OX_SLOT(12) virtual double OXSTDCALL dGetEchelleDpi() = 0;
  OX_SLOT(13) virtual intptr_t OXSTDCALL nReserve13() = 0;
  OX_SLOT(14) virtual intptr_t OXSTDCALL nReserve14() = 0;
  // The bitmap of the control's picture (the picture keeps it).
  OX_SLOT(15) virtual HBITMAP OXSTDCALL hGetBitmapImage() = 0;
  OX_SLOT(16) virtual intptr_t OXSTDCALL nReserve16() = 0;
  OX_SLOT(17) virtual intptr_t OXSTDCALL nReserve17() = 0;
  OX_SLOT(18) virtual intptr_t OXSTDCALL nReserve18() = 0;
  OX_SLOT(19) virtual intptr_t OXSTDCALL nReserve19() = 0;
  OX_SLOT(20) virtual intptr_t OXSTDCALL nReserve20() = 0;
  OX_SLOT(21) virtual intptr_t OXSTDCALL nReserve21() = 0;
  OX_SLOT(22) virtual intptr_t OXSTDCALL nReserve22() = 0;
  OX_SLOT(23) virtual intptr_t OXSTDCALL nReserve23() = 0;
  OX_SLOT(24) virtual intptr_t OXSTDCALL nReserve24() = 0;
  OX_SLOT(25) virtual intptr_t OXSTDCALL nReserve25() = 0;
  OX_SLOT(26) virtual intptr_t OXSTDCALL nReserve26() = 0;
  // The scale factors: in display mode 0 both the zoom / 100, else both the resolution / 96.
  OX_SLOT(27) virtual void OXSTDCALL GetEchelles(double* pdX, double* pdY) = 0;
  OX_SLOTS_END(28);

  OX_INTERFACE_BODY(IProprietaireSourceImage)
};

#endif  // OX220OBJ_IMAGE_SOURCE_H
