// The capture of a control's drawing as a picture file or as the bytes of one: the image control, the chart, the
// bar code, the tree map and the board are drawn into a bitmap, which the host's image module encodes in a format
// (ox::ImageFileFormat) with the format's option word. The image control saves itself through the four presets;
// the language's save and copy functions call the rest.
#ifndef CONTROLS_MEDIA_CAPTURE_CONTROL_CAPTURE_H_
#define CONTROLS_MEDIA_CAPTURE_CONTROL_CAPTURE_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>

class CChaine;
class CChaineVMA;
class CChamp;
class CValeur;
class CXError;

namespace ox {
// The destination that asks for the encoded bytes instead of a file (compared whole, letter case included).
inline constexpr wchar_t kCaptureToMemory[] = L"*EN MEMOIRE*";
// The host text that names no kind of control.
inline constexpr uint32_t kTextNoControlKind = 747;

// The option record of format 101 (JPEG): five integers, the fourth the image control's description value.
struct OptionsJpeg {
  int32_t n[5] = {16, 80, 0, 0, 0};
};
// The option record of format 8 (PNG): the third is the colour under the drawing (kImageColourUnset: the library's
// default), the second and the fourth say whether the picture's own bitmap is saved (0 and 1) or a drawing of it.
struct OptionsPng {
  int32_t n[5] = {1, 0, int32_t(0xFBADC0DE), 0, 0};
};

// Whether a control of that type can be captured: image, chart, camera, bar code, tree map, board.
bool bTypeCapturable(int32_t nType);
}  // namespace ox

// The path with the format's extension (".bmp", ".jpg", ".gif", ".png") added when its last part has none.
void CompleteExtensionImage(CChaine& sChemin, int32_t nFormat);
// The host text that names the control's kind, or host text 747 without a control.
CChaine& sGetNomTypeChamp(const CChamp* pclChamp, CChaine& sNom);

// A bitmap (not selected into any device context) written by the image module, its path completed with the
// format's extension; false without an application context or an image module, or when the module fails (its error
// goes into the error record).
bool bSauveBitmapFichier(CXError* pclErreur, HBITMAP hBitmap, const wchar_t* pszDestination, int32_t nFormat,
                         OXMOT nOption);
// The bitmap selected in the device context, saved so; false when it has none.
bool bSauveBitmapDC(CXError* pclErreur, HDC hdc, const wchar_t* pszDestination, int32_t nFormat, OXMOT nOption);
bool bSauveBitmapBmp(HBITMAP hBitmap, const wchar_t* pszDestination, CXError* pclErreur);
// The bytes of the bitmap's file in the format; false when nothing was encoded.
bool bEncodeBitmapMemoire(CChaineVMA& sOctets, HBITMAP hBitmap, int32_t nFormat, OXMOT nOption, CXError* pclErreur);

// The control drawn into a bitmap of its size and of the bits per pixel, saved to the destination or, for
// ox::kCaptureToMemory, encoded into a buffer: the result is a boolean, or the buffer (type 28) for the memory.
// Errors 10044 (a control that cannot be captured) and 10173 (a control without size) go into the error record.
void clCaptureChamp(CXError* pclErreur, CChamp& champ, const wchar_t* pszDestination, int32_t nFormat, OXMOT nOption,
                    int32_t nBitsParPixel, CValeur& resultat);
void clCaptureChampBmp(CXError* pclErreur, CChamp& champ, const wchar_t* pszDestination, CValeur& resultat);
void clCaptureChampJpeg(CXError* pclErreur, CChamp& champ, const wchar_t* pszDestination, CValeur& resultat);
void clCaptureChampGif(CXError* pclErreur, CChamp& champ, const wchar_t* pszDestination, CValeur& resultat);
void clCaptureChampPng(CXError* pclErreur, CChamp& champ, const wchar_t* pszDestination, CValeur& resultat);

// A device-independent bitmap of the size and bits per pixel (24 or 32, top row first) compatible with the window's
// device context (the screen's without one), filled with the colour; null when it cannot be made.
HBITMAP hCreeBitmapCapture(HWND hWnd, int32_t nLargeur, int32_t nHauteur, int32_t nBitsParPixel, COLORREF couleur);
// The control drawn whole (background, frame, content) into the device context at its origin.
void DessineChampCapture(CChamp& champ, HDC hdc, uint32_t nDrapeauxContexte);

#endif  // CONTROLS_MEDIA_CAPTURE_CONTROL_CAPTURE_H_
