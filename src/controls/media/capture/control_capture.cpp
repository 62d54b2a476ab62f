// The capture of a control's drawing: a bitmap of the control's size drawn by the control, then written or encoded
// by the host's image module.
#include "controls/media/capture/control_capture.h"

#include <windows.h>

#include <wchar.h>

#include <ox220obj/image_module.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/base/paint_options.h"
#include "controls/base/type_labels.h"
#include "controls/media/image/image.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/services/module_buffer.h"

namespace {

// These are the kinds bTypeCapturable accepts. clCaptureChamp also uses the image type to find a
// picture's own pixels and description value.
constexpr int32_t kTypeImage = ox::nIdType(ox::ControlType::Image);
constexpr int32_t kTypeGraphe = ox::nIdType(ox::ControlType::Chart);
constexpr int32_t kTypeCamera = ox::nIdType(ox::ControlType::Camera);
constexpr int32_t kTypeCodeBarre = ox::nIdType(ox::ControlType::BarCode);
constexpr int32_t kTypeTreeMap = ox::nIdType(ox::ControlType::TreeMap);
constexpr int32_t kTypeTableauDeBord = ox::nIdType(ox::ControlType::Board);
// What a captured control paints: its background, frame and content, as into another control's picture, without
// the clipping of a layout cell.
constexpr uint32_t kOptionsCapture = ox::kPaintFrameOption | ox::kPaintForAnother | ox::kPaintNoCellClip |
                                     ox::kPaintChildren | ox::kPaintBackground | ox::kPaintClient;
// The drawing context's flags of a capture into memory.
constexpr uint32_t kContexteCapture = 0x401;
// hCreeBitmapCapture makes these two depths only.
constexpr int32_t kBitsCapture = 24;
constexpr int32_t kBitsBmp = 32;
// Passed by value as the option word, whereas the JPEG and PNG presets pass the address of a
// record.
constexpr int32_t kOptionGif = 256;

// The image control's picture when its own bitmap is to be saved: a loaded picture that has transparent pixels.
IImagePeintre* pclImagePropre(CChamp& champ) {
  if (champ.nGetTypeChamp() != kTypeImage) return nullptr;
  auto* pclImage = dynamic_cast<CChampImage*>(&champ);
  IImagePeintre* pclPicture = pclImage ? pclImage->pclGetImage() : nullptr;
  // hCopieImage reads through the picture's device context, so a picture without one cannot be
  // used. A null answer makes clCaptureChamp draw the control instead.
  return pclPicture && pclPicture->hGetDC() && pclPicture->bEstTransparent() ? pclPicture : nullptr;
}

// A copy of the picture's pixels, alpha included, in a bitmap of its own.
HBITMAP hCopieImage(IImagePeintre& image) {
  const int32_t nLargeur = image.nGetLargeur(), nHauteur = image.nGetHauteur();
  HBITMAP hBitmap = hCreeBitmapCapture(nullptr, nLargeur, nHauteur, kBitsBmp, RGB(0, 0, 0));
  if (!hBitmap) return nullptr;
  const ox::MemoryDc dc(CreateCompatibleDC(nullptr));
  // On return the selection is undone before the device context goes, so the caller receives a
  // bitmap that is selected nowhere and that it must delete.
  const ox::ScopedSelect choix(dc.get(), hBitmap);
  // Between 32-bit bitmaps SRCCOPY carries the fourth byte along with the colours, which is how
  // the alpha survives. The copy covers the whole bitmap, so none of the black fill remains.
  BitBlt(dc.get(), 0, 0, nLargeur, nHauteur, image.hGetDC(), 0, 0, SRCCOPY);
  return hBitmap;
}

// The memory destination or a file; the result as the destination asks.
void Enregistre(CXError* pclErreur, HBITMAP hBitmap, const wchar_t* pszDestination, int32_t nFormat, OXMOT nOption,
                CValeur& resultat) {
  // A null destination skips the comparison and is refused by bSauveBitmapFichier, which gives a
  // false result.
  if (pszDestination && wcscmp(pszDestination, ox::kCaptureToMemory) == 0) {
    CChaineVMA octets;
    if (bEncodeBitmapMemoire(octets, hBitmap, nFormat, nOption, pclErreur))
      resultat.SetType28(octets);
    else
      resultat.SetType1(0);
    return;
  }
  resultat.SetType1(bSauveBitmapFichier(pclErreur, hBitmap, pszDestination, nFormat, nOption) ? 1 : 0);
}

}  // namespace

bool ox::bTypeCapturable(int32_t nType) {
  return nType == kTypeImage || nType == kTypeGraphe || nType == kTypeCamera || nType == kTypeCodeBarre ||
         nType == kTypeTreeMap || nType == kTypeTableauDeBord;
}

void CompleteExtensionImage(CChaine& sChemin, int32_t nFormat) {
  const wchar_t* pszExtension = nullptr;
  switch (nFormat) {
    case ox::kImageFileBmp:
      pszExtension = L".bmp";
      break;
    case ox::kImageFileJpeg:
    case ox::kImageFileJpegRecord:
      pszExtension = L".jpg";
      break;
    case ox::kImageFileGif:
    case ox::kImageFileGifVariant:
      pszExtension = L".gif";
      break;
    case ox::kImageFilePng:
      pszExtension = L".png";
      break;
    // An unlisted format leaves the path as it was given.
    default:
      return;
  }
  // The extension of the last part of the path only: a dot in a folder's name is none.
  const wchar_t* pszChemin = sChemin.pszOuVide();
  const wchar_t* pszNom = pszChemin;
  // For C:\v1.2\photo the last part is photo, so the extension is added. A last part such as
  // photo.old already has a dot and is kept, whatever the format.
  for (const wchar_t* p = pszChemin; *p; ++p)
    if (*p == L'\\' || *p == L'/' || *p == L':') pszNom = p + 1;
  if (wcschr(pszNom, L'.')) return;
  // The scan's pointers may refer to the old text of sChemin, so none of them is used after this
  // change.
  sChemin.Ajoute(pszExtension);
}

CChaine& sGetNomTypeChamp(const CChamp* pclChamp, CChaine& sNom) {
  if (pclChamp) return pclChamp->sGetTexteHote(sNom);
  // Emptied first so that the caller's earlier text is not taken for the answer if the load fails.
  sNom.Vide();
  bChargeTexteModule(ox::kTextNoControlKind, sNom);
  return sNom;
}

bool bSauveBitmapFichier(CXError* pclErreur, HBITMAP hBitmap, const wchar_t* pszDestination, int32_t nFormat,
                         OXMOT nOption) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  IModuleImage* pclModule = pclContexte ? pclContexte->pclGetModuleImage() : nullptr;
  // The empty destination has to be refused before the path is completed, otherwise it would
  // become a bare extension such as .bmp.
  if (!pclModule || !hBitmap || !pszDestination || !pszDestination[0]) return false;
  CChaine sChemin;
  sChemin.Affecte(pszDestination);
  CompleteExtensionImage(sChemin, nFormat);
  return pclModule->nSauveBitmap(hBitmap, sChemin.pszOuVide(), nFormat, nOption, pclErreur) != 0;
}

bool bSauveBitmapDC(CXError* pclErreur, HDC hdc, const wchar_t* pszDestination, int32_t nFormat, OXMOT nOption) {
  // This handle still belongs to the device context and is not deleted here; only the copy made
  // below is.
  const HBITMAP hBitmap = hdc ? static_cast<HBITMAP>(GetCurrentObject(hdc, OBJ_BITMAP)) : nullptr;
  BITMAP bitmap{};
  // A memory device context without a bitmap of its own holds the one-pixel stock bitmap.
  if (!hBitmap || !GetObjectW(hBitmap, sizeof bitmap, &bitmap) || bitmap.bmWidth <= 1 || bitmap.bmHeight <= 1)
    return false;
  // The image module reads a bitmap that no device context holds: a copy of it.
  HBITMAP hCopie = hCreeBitmapCapture(nullptr, bitmap.bmWidth, bitmap.bmHeight, kBitsBmp, RGB(0, 0, 0));
  if (!hCopie) return false;
  {
    const ox::MemoryDc dc(CreateCompatibleDC(hdc));
    // The inner block ends this selection before the save, so that the copy is free when the
    // module reads it.
    const ox::ScopedSelect choix(dc.get(), hCopie);
    BitBlt(dc.get(), 0, 0, bitmap.bmWidth, bitmap.bmHeight, hdc, 0, 0, SRCCOPY);
  }
  const bool bSauve = bSauveBitmapFichier(pclErreur, hCopie, pszDestination, nFormat, nOption);
  DeleteObject(hCopie);
  return bSauve;
}

bool bSauveBitmapBmp(HBITMAP hBitmap, const wchar_t* pszDestination, CXError* pclErreur) {
  return bSauveBitmapFichier(pclErreur, hBitmap, pszDestination, ox::kImageFileBmp, 0);
}

bool bEncodeBitmapMemoire(CChaineVMA& sOctets, HBITMAP hBitmap, int32_t nFormat, OXMOT nOption, CXError* pclErreur) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  IModuleImage* pclModule = pclContexte ? pclContexte->pclGetModuleImage() : nullptr;
  if (!pclModule || !hBitmap) return false;
  ox::TamponModule tampon;
  // A success without bytes counts as a failure, so the caller is not given an empty picture.
  if (!pclModule->nEncodeBitmap(hBitmap, nFormat, nOption, &tampon, pclErreur) || tampon.nTaille == 0) return false;
  // The length goes with the bytes because an encoded picture can contain zeros, which would cut
  // short a text copy.
  return sOctets.nAffecte(reinterpret_cast<const char*>(tampon.pOctets()), tampon.nTaille) == ox::kResultOk;
}

HBITMAP hCreeBitmapCapture(HWND hWnd, int32_t nLargeur, int32_t nHauteur, int32_t nBitsParPixel, COLORREF couleur) {
  // With only positive sizes let through, the negated height below always means that the top row
  // comes first.
  if (nLargeur <= 0 || nHauteur <= 0) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = nLargeur;
  info.bmiHeader.biHeight = -nHauteur;
  info.bmiHeader.biPlanes = 1;
  // Any depth other than 24 becomes 32: a request for 16 gives a 32-bit bitmap.
  info.bmiHeader.biBitCount = WORD(nBitsParPixel == kBitsCapture ? kBitsCapture : kBitsBmp);
  info.bmiHeader.biCompression = BI_RGB;
  void* pBits = nullptr;
  const ox::WindowDc fenetre(hWnd);
  // The pixel memory belongs to the bitmap and goes with it when the caller calls DeleteObject.
  // pBits is not needed, since the fill goes through GDI.
  HBITMAP hBitmap = CreateDIBSection(fenetre.get(), &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
  if (!hBitmap) return nullptr;
  const ox::MemoryDc dc(CreateCompatibleDC(fenetre.get()));
  const ox::ScopedSelect choix(dc.get(), hBitmap);
  const ox::GdiObject<HBRUSH> fond(CreateSolidBrush(couleur));
  const RECT rect{0, 0, nLargeur, nHauteur};
  FillRect(dc.get(), &rect, fond.get());
  return hBitmap;
}

void DessineChampCapture(CChamp& champ, HDC hdc, uint32_t nDrapeauxContexte) {
  CContexteDessin contexte(hdc, POINT{0, 0}, nDrapeauxContexte);
  champ.PeintDans(contexte, 0, 0, 0, kOptionsCapture);
  // The painter is released while the device context still exists, since the caller destroys that
  // context after this returns.
  contexte.LiberePeintre();
}

// After the refusals, the bitmap comes from one of two places: a copy of the image's own pixels,
// for a transparent picture saved as PNG, or a new drawing of the control. Enregistre then writes
// or encodes it in the same way for both.
void clCaptureChamp(CXError* pclErreur, CChamp& champ, const wchar_t* pszDestination, int32_t nFormat, OXMOT nOption,
                    int32_t nBitsParPixel, CValeur& resultat) {
  // False is set first, so every early return below leaves a defined result.
  resultat.SetType1(0);
  const int32_t nType = champ.nGetTypeChamp();
  if (!ox::bTypeCapturable(nType)) {
    CChaine sGenre;
    champ.sGetTexteHote(sGenre);
    CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorImageOperationRefused, sGenre.pszOuVide(),
                       champ.pszGetNom());
    return;
  }
  if (nType == kTypeCamera) {
    // TODO(media): the camera's view saves its picture through its capture interface, and for the memory its
    // picture's bytes are decoded and encoded again in the format. The camera control is not built yet: nothing is
    // captured.
    return;
  }
  CChampImage* pclImage = nType == kTypeImage ? dynamic_cast<CChampImage*>(&champ) : nullptr;
  // The option word is read as an address only for this format and only when it is not zero. The
  // description value is written into the caller's own record, where it remains after the call.
  if (nFormat == ox::kImageFileJpegRecord && nOption && pclImage && pclImage->pclGetImage())
    reinterpret_cast<ox::OptionsJpeg*>(nOption)->n[3] = pclImage->nGetValeurDescription();
  RECT rect{};
  champ.GetRectangleDansFenetre(rect);
  // The size comes from the rectangle's edges: left 10 and right 210 give a width of 200.
  const int32_t nLargeur = rect.right - rect.left, nHauteur = rect.bottom - rect.top;
  // The test also applies when the picture's own pixels are copied, although that bitmap takes the
  // picture's size and not the control's.
  if (nLargeur <= 0 || nHauteur <= 0) {
    CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorCaptureWithoutSize, champ.pszGetNom());
    return;
  }
  HBITMAP hBitmap = nullptr;
  IImagePeintre* pclPropre = nFormat == ox::kImageFilePng ? pclImagePropre(champ) : nullptr;
  if (pclPropre) {
    auto* pOptions = reinterpret_cast<ox::OptionsPng*>(nOption);
    if (pOptions) {
      // These two values mark the bitmap as the picture's own. They replace what the caller's
      // record held and stay there after the call.
      pOptions->n[1] = 0;
      pOptions->n[3] = 1;
    }
    hBitmap = hCopieImage(*pclPropre);
  } else {
    // Black is the ground for every format except PNG, which takes its colour from the record.
    COLORREF fond = RGB(0, 0, 0);
    if (nFormat == ox::kImageFilePng) {
      const auto* pOptions = reinterpret_cast<const ox::OptionsPng*>(nOption);
      const uint32_t nCouleur = pOptions ? uint32_t(pOptions->n[2]) : ox::kImageColourUnset;
      // An unset colour, or no record at all, gives the system's window colour. Otherwise only the
      // low 24 bits are kept: 0x12FF8040 becomes 0xFF8040.
      fond = nCouleur == ox::kImageColourUnset ? GetSysColor(COLOR_WINDOW) : COLORREF(nCouleur & 0xFFFFFF);
    }
    hBitmap = hCreeBitmapCapture(champ.hGetHwnd(), nLargeur, nHauteur, nBitsParPixel, fond);
    if (hBitmap) {
      const ox::MemoryDc dc(CreateCompatibleDC(nullptr));
      // The selection ends with this block, so the bitmap is free before Enregistre passes it to
      // the image module.
      const ox::ScopedSelect choix(dc.get(), hBitmap);
      DessineChampCapture(champ, dc.get(), kContexteCapture);
    }
  }
  // The result is already false here, and this function adds nothing to the error record for it.
  if (!hBitmap) return;
  Enregistre(pclErreur, hBitmap, pszDestination, nFormat, nOption, resultat);
  // Enregistre does not take the bitmap over, so it is deleted here whether the save succeeded or
  // not.
  DeleteObject(hBitmap);
}

void clCaptureChampBmp(CXError* pclErreur, CChamp& champ, const wchar_t* pszDestination, CValeur& resultat) {
  clCaptureChamp(pclErreur, champ, pszDestination, ox::kImageFileBmp, 0, kBitsBmp, resultat);
}

void clCaptureChampJpeg(CXError* pclErreur, CChamp& champ, const wchar_t* pszDestination, CValeur& resultat) {
  // The record is local and travels as an address in the option word. It must outlive the call,
  // and being local to this function it does.
  ox::OptionsJpeg options;
  clCaptureChamp(pclErreur, champ, pszDestination, ox::kImageFileJpegRecord, reinterpret_cast<OXMOT>(&options),
                 kBitsCapture, resultat);
}

void clCaptureChampGif(CXError* pclErreur, CChamp& champ, const wchar_t* pszDestination, CValeur& resultat) {
  clCaptureChamp(pclErreur, champ, pszDestination, ox::kImageFileGif, kOptionGif, kBitsCapture, resultat);
}

void clCaptureChampPng(CXError* pclErreur, CChamp& champ, const wchar_t* pszDestination, CValeur& resultat) {
  // A new record for each call matters because clCaptureChamp may change it. Its colour is unset,
  // so a drawn control gets the window colour as its ground.
  ox::OptionsPng options;
  // The 24 bits apply only to a drawn control; a copy of the picture's own pixels is made with 32.
  clCaptureChamp(pclErreur, champ, pszDestination, ox::kImageFilePng, reinterpret_cast<OXMOT>(&options), kBitsCapture,
                 resultat);
}
