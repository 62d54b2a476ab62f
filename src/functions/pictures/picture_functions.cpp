// The language functions of pictures: a control's drawing saved as a picture file, pictures described, copied
// between controls, device contexts and the screen with a raster operation, a control's picture tinted, and the
// animation of a label or an image chosen by its name and read by its parameters.
#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include <ox220obj/file_designation.h>
#include <ox220obj/image_module.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/base/type_labels.h"
#include "controls/media/capture/control_capture.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_view.h"
#include "controls/simple/label/label.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/effects/timed_animation.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"

namespace {

using ox::fn::Fonction;

constexpr int32_t kTypeLibelle = ox::nIdType(ox::ControlType::Label);
constexpr int32_t kTypeImage = ox::nIdType(ox::ControlType::Image);
constexpr int32_t kTypeGraphe = ox::nIdType(ox::ControlType::Chart);
constexpr int32_t kTypeCamera = ox::nIdType(ox::ControlType::Camera);
constexpr int32_t kTypeCodeBarre = ox::nIdType(ox::ControlType::BarCode);
constexpr int32_t kTypeTreeMap = ox::nIdType(ox::ControlType::TreeMap);
constexpr int32_t kTypeTableauDeBord = ox::nIdType(ox::ControlType::Board);

CChamp* pclChampDe(CObjet* pclObjet) { return pclObjet ? pclObjet->pclGetChamp() : nullptr; }

// A text typed value (type 16).
void ResultatTexte(CValeur& resultat, const wchar_t* pszTexte) {
  const CChaineVM texte(pszOuVide(pszTexte));
  resultat.SetType16(&texte);
}

// ---- The picture of a control

// Whether the control's picture can be read and written: the image and the controls built on it.
CChampImage* pclImageDeChamp(CChamp* pclChamp) { return dynamic_cast<CChampImage*>(pclChamp); }

// The device context that holds the control's picture; a control without a picture records error 10044.
HDC hDCImage(CChamp& champ, CXError* pclErreur) {
  CChampImage* pclImage = pclImageDeChamp(&champ);
  if (!pclImage) {
    champ.ErreurImageRefusee(pclErreur);
    return nullptr;
  }
  IImagePeintre* pclPicture = pclImage->pclGetImageVue();
  return pclPicture ? pclPicture->hGetDC() : nullptr;
}

// The picture of an image-capable control changed in place: the copies that its view and renderings keep are
// made again and it repaints (a rectangle of the picture may show anywhere in the control, at any zoom).
void RafraichitImage(CChamp& champ) {
  if (CChampImage* pclImage = pclImageDeChamp(&champ)) {
    if (CRenduControle* pclVue = pclImage->pclGetRendu()) pclVue->InvalideCache();
    pclImage->LibereRenduImage();
  }
  champ.Invalide(nullptr, 0);
}

// The width and height of the bitmap selected in a device context; 0 and 0 without one.
SIZE TailleBitmapDC(HDC hdc) {
  const HGDIOBJ hBitmap = hdc ? GetCurrentObject(hdc, OBJ_BITMAP) : nullptr;
  BITMAP bitmap{};
  if (!hBitmap || !GetObjectW(hBitmap, sizeof bitmap, &bitmap)) return SIZE{0, 0};
  return SIZE{bitmap.bmWidth, std::abs(bitmap.bmHeight)};
}

// The pixels of a 32-bit device-independent bitmap selected in a device context, or null.
bool bPixels32(HDC hdc, DIBSECTION& section) {
  const HGDIOBJ hBitmap = hdc ? GetCurrentObject(hdc, OBJ_BITMAP) : nullptr;
  return hBitmap && GetObjectW(hBitmap, sizeof section, &section) == int(sizeof section) &&
         section.dsBm.bmBitsPixel == 32 && section.dsBm.bmBits;
}
uint32_t* pLignePixels(const DIBSECTION& section, int32_t y) {
  // A bottom-up bitmap holds its last row first.
  const int32_t nLigne = section.dsBmih.biHeight > 0 ? section.dsBm.bmHeight - 1 - y : y;
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(section.dsBm.bmBits) +
                                     size_t(nLigne) * size_t(section.dsBm.bmWidthBytes));
}

// ---- 139: a control's drawing or a device context's bitmap saved as a file

constexpr int32_t kQualiteDefaut = 100;
constexpr int32_t kCouleursBmp16 = 16;
constexpr int32_t kOptionBmp16 = 4;
constexpr int32_t kBitsCapture = 24;
constexpr int32_t kBitsBmp = 32;

// The format that the format text names by its first three letters, with its option and bits per pixel.
struct FormatSauvegarde {
  int32_t nFormat = ox::kImageFileBmp;
  OXMOT nOption = 0;
  int32_t nBits = kBitsBmp;
};
FormatSauvegarde FormatDeTexte(const wchar_t* pszFormat, int32_t nCouleurs, int32_t nQualite) {
  FormatSauvegarde format;
  pszFormat = pszOuVide(pszFormat);
  if (_wcsnicmp(pszFormat, L"JPG", 3) == 0 || _wcsnicmp(pszFormat, L"GIF", 3) == 0) {
    format.nFormat = _wcsnicmp(pszFormat, L"JPG", 3) == 0 ? ox::kImageFileJpeg : ox::kImageFileGif;
    format.nOption = nQualite;
    format.nBits = kBitsCapture;
    return format;
  }
  // 2 and 256 colours are drawn at 24 bits; 16 colours too, and say so to the writer.
  if (nCouleurs == 2 || nCouleurs == 256 || nCouleurs == kCouleursBmp16) format.nBits = kBitsCapture;
  if (nCouleurs == kCouleursBmp16) format.nOption = kOptionBmp16;
  return format;
}

bool bSauveImageChamp(CObjetComposante& appelant, CObjet* pclDesignation, OXMOT nDestination, int32_t nCouleurs,
                      const wchar_t* pszFormat, int32_t nQualite) {
  CChamp* pclChamp = pclChampDe(pclDesignation);
  if (!pclChamp) return false;
  const auto* pszDestination = reinterpret_cast<const wchar_t*>(nDestination);
  const int32_t nType = pclChamp->nGetTypeChamp();
  if (!ox::bTypeCapturable(nType)) {
    CChaine sGenre;
    SignaleErreur(appelant, ox::kErrorImageOperationRefused, sGetNomTypeChamp(pclChamp, sGenre).pszOuVide(),
                  pszOuVide(pclChamp->pszGetNom()));
    return false;
  }
  const FormatSauvegarde format = FormatDeTexte(pszFormat, nCouleurs, nQualite);
  if (nType == kTypeCamera || nType == kTypeTreeMap || nType == kTypeTableauDeBord) {
    // TODO(media): the views of the camera, the tree map and the board save their own picture through their capture
    // interface, their errors copied into the caller's record. The camera and the board are not built yet, and
    // nothing says what the tree map's view saves: no view has a capture interface, so nothing is saved.
    return false;
  }
  RECT rect{};
  pclChamp->GetRectangleDansFenetre(rect);
  HBITMAP hBitmap = hCreeBitmapCapture(pclChamp->hGetHwnd(), rect.right - rect.left, rect.bottom - rect.top,
                                       format.nBits, RGB(0, 0, 0));
  if (!hBitmap) return false;
  {
    const ox::MemoryDc dc(CreateCompatibleDC(nullptr));
    const ox::ScopedSelect choix(dc.get(), hBitmap);
    DessineChampCapture(*pclChamp, dc.get(), 0);
  }
  const bool bSauve =
      bSauveBitmapFichier(appelant.pclGetErreur(), hBitmap, pszDestination, format.nFormat, format.nOption);
  DeleteObject(hBitmap);
  return bSauve;
}
bool bSauveImageChampBmp(CObjetComposante& appelant, CObjet* pclDesignation, OXMOT nDestination) {
  return bSauveImageChamp(appelant, pclDesignation, nDestination, 0, L"BMP", kQualiteDefaut);
}
bool bSauveImageChampCouleurs(CObjetComposante& appelant, CObjet* pclDesignation, OXMOT nDestination,
                              int32_t nCouleurs) {
  return bSauveImageChamp(appelant, pclDesignation, nDestination, nCouleurs, L"BMP", kQualiteDefaut);
}
bool bSauveImageChampFormat(CObjetComposante& appelant, CObjet* pclDesignation, OXMOT nDestination, int32_t nCouleurs,
                            const wchar_t* pszFormat) {
  return bSauveImageChamp(appelant, pclDesignation, nDestination, nCouleurs, pszFormat, kQualiteDefaut);
}

bool bSauveImageDC(CObjetComposante& appelant, OXMOT nDC, OXMOT nDestination, int32_t nCouleurs,
                   const wchar_t* pszFormat, int32_t nQualite) {
  const FormatSauvegarde format = FormatDeTexte(pszFormat, nCouleurs, nQualite);
  return bSauveBitmapDC(appelant.pclGetErreur(), reinterpret_cast<HDC>(nDC),
                        reinterpret_cast<const wchar_t*>(nDestination), format.nFormat, format.nOption);
}
bool bSauveImageDCBmp(CObjetComposante& appelant, OXMOT nDC, OXMOT nDestination) {
  return bSauveImageDC(appelant, nDC, nDestination, 0, L"BMP", kQualiteDefaut);
}
bool bSauveImageDCCouleurs(CObjetComposante& appelant, OXMOT nDC, OXMOT nDestination, int32_t nCouleurs) {
  return bSauveImageDC(appelant, nDC, nDestination, nCouleurs, L"BMP", kQualiteDefaut);
}
bool bSauveImageDCFormat(CObjetComposante& appelant, OXMOT nDC, OXMOT nDestination, int32_t nCouleurs,
                         const wchar_t* pszFormat) {
  return bSauveImageDC(appelant, nDC, nDestination, nCouleurs, pszFormat, kQualiteDefaut);
}

// ---- 122: what a picture holds

// The image module's two yes/no answers and the three numbers of a frame, as this library reads them: whether the
// picture has transparent pixels, whether its frames are an animation (pages are not), and each frame's width, height
// and bits per pixel.
bool bImageAnimee(IImagePeintre& image) {
  IAnimationImage* pclAnimation = image.pclGetAnimation();
  return pclAnimation && pclAnimation->bEstActive() && pclAnimation->nGetNombreImages() > 1;
}

constexpr int32_t kInfoTransparence = 0, kInfoAnimation = 1, kInfoImages = 2;
// The host text of a picture that nothing describes.
constexpr uint32_t kTexteSansDescription = 1093;

// The image module's description of a designated file ("PNG 20 x 10"...), or host text 1093 when it has none.
void sDecritImage(CObjetComposante& appelant, CChaineVM& sResultat, void* pDesignation) {
  const auto* pclDesignation = static_cast<const DesignationFichierVM*>(pDesignation);
  if (pclDesignation &&
      ((pclDesignation->nDrapeaux & kDesignationBlocMemoire) != 0 || pclDesignation->pclConteneur != nullptr)) {
    // TODO(bridge): a part of a container file, a block in memory, and a designation that asks its source objects
    // for its path are described once the library reads those parts of a designation.
    ox::fn::SignaleNonDisponible(appelant);
    return;
  }
  CContexteApplication* pclContexte = gpclContexteApplication;
  IModuleImage* pclModule = pclContexte ? pclContexte->pclGetModuleImage() : nullptr;
  const wchar_t* pszChemin = pclDesignation ? pclDesignation->pszChemin : nullptr;
  const wchar_t* pszDescription =
      pclModule && pszChemin && *pszChemin ? pclModule->pszChargeFichier(pszChemin) : nullptr;
  CChaine sTexte;
  if (!pszDescription || !*pszDescription) {
    bChargeTexteModule(kTexteSansDescription, sTexte);
    pszDescription = sTexte.pszOuVide();
  }
  sResultat.nAffecte(pszDescription, -1);
}

void clInfoFichierImage(CObjetComposante&, CValeur& resultat, const wchar_t* pszNom, int32_t nGenre) {
  ResultatTexte(resultat, L"");
  if (nGenre != kInfoTransparence && nGenre != kInfoAnimation && nGenre != kInfoImages) return;
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  IImagePeintre* pclImage = nullptr;
  // What the loading reports on a failure is not read: a picture that does not load answers the empty text.
  pclContexte->nChargeImageFichier(nullptr, pszOuVide(pszNom), 0, &pclImage, nullptr, 0, 0);
  if (!pclImage) return;
  switch (nGenre) {
    case kInfoTransparence:
      ResultatTexte(resultat, pclImage->bEstTransparent() ? L"1" : L"0");
      break;
    case kInfoAnimation:
      ResultatTexte(resultat, bImageAnimee(*pclImage) ? L"1" : L"0");
      break;
    default: {
      IAnimationImage* pclAnimation = pclImage->pclGetAnimation();
      ISourceImages* pclImages = pclImage->pclGetSourceImages();
      const int32_t nImages = pclAnimation ? pclAnimation->nGetNombreImages() : 1;
      CChaine sLignes;
      for (int32_t i = 0; i < nImages; ++i) {
        // A frame that cannot be selected has no line.
        IImagePeintre* pclCourante = pclImage;
        if (pclImages) {
          pclImages->nSelectionneImage(i);
          pclCourante = pclImages->pclGetImageCourante();
        }
        if (!pclCourante) continue;
        wchar_t szLigne[64];
        swprintf(szLigne, 64, L"%d\t%d\t%d\t%d", i + 1, pclCourante->nGetLargeur(), pclCourante->nGetHauteur(),
                 pclCourante->nGetBitsParPixel());
        if (!sLignes.bVide()) sLignes.Ajoute(L"\r\n");
        sLignes.Ajoute(szLigne);
      }
      if (pclImages) pclImages->nSelectionneImage(0);
      ResultatTexte(resultat, sLignes.pszOuVide());
      break;
    }
  }
  pclImage->nLibere();
}

// ---- 214 and 216: a label's or an image's animation

void ChangeAnimationChamp(CObjetComposante&, CObjet* pclDesignation, const wchar_t* pszNom) {
  CChamp* pclChamp = pclChampDe(pclDesignation);
  if (!pclChamp) return;
  const int32_t nType = pclChamp->nGetTypeChamp();
  if (nType != kTypeLibelle && nType != kTypeImage) return;
  const int32_t nGenre = nChercheTypeAnimation(pszNom);
  if (nGenre == 0) return;
  if (nType == kTypeLibelle) {
    auto* pclLibelle = dynamic_cast<CChampLibelle*>(pclChamp);
    if (!pclLibelle) return;
    // The effect is stopped, made again for the kind and started.
    pclLibelle->SetGenreEffet(nGenre);
    pclLibelle->ActiveEffet(true);
  } else {
    CChampImage* pclImage = pclImageDeChamp(pclChamp);
    if (!pclImage || !CEffetAnimation::bGenreAccepte(nGenre, ox::kAnimationTypeImage, true)) return;
    // The animation is stopped, its object made again for the kind and started.
    pclImage->SetModeAnimation(nGenre);
  }
  pclChamp->Invalide(nullptr, 0);
}

void clParametreAnimationChamp(CObjetComposante&, CValeur& resultat, CObjet* pclDesignation, const wchar_t* pszNom) {
  CChamp* pclChamp = pclChampDe(pclDesignation);
  CValeur valeur;
  if (pclChamp && pclChamp->nGetTypeChamp() == kTypeLibelle) {
    if (auto* pclLibelle = dynamic_cast<CChampLibelle*>(pclChamp))
      pclLibelle->GetParametreEffet(pszOuVide(pszNom), valeur);
  } else if (pclChamp && pclChamp->nGetTypeChamp() == kTypeImage) {
    if (CChampImage* pclImage = pclImageDeChamp(pclChamp)) pclImage->GetParametreAnimation(valeur, pszOuVide(pszNom));
  }
  if (valeur.bNull() || valeur.nCode() == 0) {
    ResultatTexte(resultat, L"");
    return;
  }
  resultat.Affecte(valeur);
}

// ---- 129: pictures copied with a raster operation

constexpr int32_t kOperationParDefaut = int32_t(SRCCOPY);
constexpr int32_t kOperationDessin = -1;  // the source control draws itself
constexpr int32_t kIndiceSrcCopy = 10;
constexpr int32_t kCaptureCouches = 0x40000000;  // layered windows are copied with the source
constexpr int32_t kToutEntier = -1;              // the full width or height
constexpr OXMOT kSourceEcran = 1;

// The raster operations of indexes 0 to 14; any other value copies.
DWORD nOperationRaster(int32_t nIndice) {
  static constexpr DWORD kOperations[] = {BLACKNESS,   DSTINVERT, MERGECOPY, MERGEPAINT, NOTSRCCOPY,
                                          NOTSRCERASE, PATCOPY,   PATINVERT, PATPAINT,   SRCAND,
                                          SRCCOPY,     SRCERASE,  SRCINVERT, SRCPAINT,   WHITENESS};
  return nIndice >= 0 && nIndice < int32_t(std::size(kOperations)) ? kOperations[nIndice] : SRCCOPY;
}

// A rectangle as the functions give it: position, then height before width.
struct RectCopie {
  int32_t x = 0, y = 0, nHauteur = kToutEntier, nLargeur = kToutEntier;
  void Complete(SIZE image) {
    if (nLargeur == kToutEntier) nLargeur = image.cx;
    if (nHauteur == kToutEntier) nHauteur = image.cy;
  }
};

// A 24-bit bitmap of a size, selected into a memory device context.
struct ImageTemporaire {
  ImageTemporaire(HDC modele, int32_t nLargeur, int32_t nHauteur)
      : dc(CreateCompatibleDC(modele)), bitmap(hCreeBitmapCapture(nullptr, nLargeur, nHauteur, 24, RGB(0, 0, 0))) {
    if (dc && bitmap) ancien = SelectObject(dc.get(), bitmap.get());
  }
  ~ImageTemporaire() {
    if (ancien) SelectObject(dc.get(), ancien);
  }
  ImageTemporaire(const ImageTemporaire&) = delete;
  ImageTemporaire& operator=(const ImageTemporaire&) = delete;
  bool bPret() const { return ancien != nullptr; }
  ox::MemoryDc dc;
  ox::GdiObject<HBITMAP> bitmap;
  HGDIOBJ ancien = nullptr;
};

// The rectangle of a 32-bit picture made opaque (nothing for another picture).
void RendOpaque(HDC hdc, const RectCopie& rect) {
  DIBSECTION pixels{};
  if (!bPixels32(hdc, pixels)) return;
  GdiFlush();
  const int32_t nHauteur = std::abs(pixels.dsBm.bmHeight), nLargeur = pixels.dsBm.bmWidth;
  for (int32_t y = std::max(0, rect.y); y < std::min(nHauteur, rect.y + rect.nHauteur); ++y) {
    uint32_t* pLigne = pLignePixels(pixels, y);
    for (int32_t x = std::max(0, rect.x); x < std::min(nLargeur, rect.x + rect.nLargeur); ++x) pLigne[x] |= 0xFF000000u;
  }
}

bool bCopieRectangle(HDC hdcDestination, const RectCopie& destination, HDC hdcSource, const RectCopie& source,
                     int32_t nOperation) {
  bool bCapture = false;
  if (nOperation & kCaptureCouches) {
    nOperation &= ~kCaptureCouches;
    bCapture = bEstWindows2000();
  }
  const DWORD nRop = nOperationRaster(nOperation);
  SetStretchBltMode(hdcDestination, COLORONCOLOR);
  if (!bCapture) {
    const bool bMemeTaille = source.nLargeur == destination.nLargeur && source.nHauteur == destination.nHauteur;
    const BOOL bCopie = bMemeTaille ? BitBlt(hdcDestination, destination.x, destination.y, destination.nLargeur,
                                             destination.nHauteur, hdcSource, source.x, source.y, nRop)
                                    : StretchBlt(hdcDestination, destination.x, destination.y, destination.nLargeur,
                                                 destination.nHauteur, hdcSource, source.x, source.y, source.nLargeur,
                                                 source.nHauteur, nRop);
    if (bCopie) return true;
  }
  // Through two pictures of this library: the source's pixels with the layered windows, then the operation.
  ImageTemporaire premiere(hdcDestination, source.nLargeur, source.nHauteur);
  ImageTemporaire seconde(hdcDestination, destination.nLargeur, destination.nHauteur);
  if (!premiere.bPret() || !seconde.bPret()) return false;
  BitBlt(premiere.dc.get(), 0, 0, source.nLargeur, source.nHauteur, hdcSource, source.x, source.y,
         SRCCOPY | CAPTUREBLT);
  SetStretchBltMode(seconde.dc.get(), COLORONCOLOR);
  const BOOL bEtire = StretchBlt(seconde.dc.get(), 0, 0, destination.nLargeur, destination.nHauteur, premiere.dc.get(),
                                 0, 0, source.nLargeur, source.nHauteur, nRop);
  BitBlt(hdcDestination, destination.x, destination.y, destination.nLargeur, destination.nHauteur, seconde.dc.get(), 0,
         0, SRCCOPY);
  return bEtire != 0;
}

// The nine integers of a copy: the operation, the source rectangle, the destination rectangle.
struct ParametresCopie {
  int32_t nOperation = kOperationParDefaut;
  RectCopie source, destination;
};
ParametresCopie ParametresDe(const int32_t (&n)[9]) {
  ParametresCopie p;
  p.nOperation = n[0];
  p.source = RectCopie{n[1], n[2], n[3], n[4]};
  p.destination = RectCopie{n[5], n[6], n[7], n[8]};
  return p;
}

bool bCopieImageDC(CObjetComposante& appelant, OXMOT nSource, CChamp& destination, ParametresCopie p) {
  const HDC hdcDestination = hDCImage(destination, appelant.pclGetErreur());
  if (!hdcDestination) return false;
  HDC hdcSource = reinterpret_cast<HDC>(nSource);
  SIZE tailleSource{};
  const bool bEcran = nSource == kSourceEcran;
  const ox::WindowDc ecran(nullptr);
  if (bEcran) {
    hdcSource = ecran.get();
    tailleSource = SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (p.nOperation == kIndiceSrcCopy && bEstWindowsVista()) p.nOperation = kCaptureCouches | int32_t(SRCCOPY);
  } else {
    tailleSource = TailleBitmapDC(hdcSource);
  }
  if (!hdcSource) return false;
  p.source.Complete(tailleSource);
  p.destination.Complete(TailleBitmapDC(hdcDestination));
  const bool bCopie = bCopieRectangle(hdcDestination, p.destination, hdcSource, p.source, p.nOperation);
  // The raster operations know colours only: what they leave in a picture with transparency is opaque, except the
  // pixels that a plain copy takes, with their alpha, from a picture that has it.
  DIBSECTION pixelsSource{};
  const bool bAlphaCopie = p.nOperation != kOperationDessin && nOperationRaster(p.nOperation) == SRCCOPY &&
                           !(p.nOperation & kCaptureCouches) && bPixels32(hdcSource, pixelsSource);
  if (bCopie && !bAlphaCopie) RendOpaque(hdcDestination, p.destination);
  // A 32-bit source copied into a 16-bit picture leaves the image control's own copies behind: they are made again,
  // as for any copy.
  RafraichitImage(destination);
  return bCopie;
}

bool bCopieImageChamp(CObjetComposante& appelant, CChamp& source, CChamp& destination, const ParametresCopie& p) {
  const HDC hdcSource = hDCImage(source, appelant.pclGetErreur());
  if (!hdcSource) return false;
  if (p.nOperation != kOperationDessin)
    return bCopieImageDC(appelant, reinterpret_cast<OXMOT>(hdcSource), destination, p);
  const int32_t nType = source.nGetTypeChamp();
  if (nType != kTypeImage && nType != kTypeGraphe && nType != kTypeCamera && nType != kTypeCodeBarre) return false;
  const HDC hdcDestination = hDCImage(destination, appelant.pclGetErreur());
  if (!hdcDestination) return false;
  RECT rectSource{};
  source.GetRectangleDansFenetre(rectSource);
  RectCopie cible = p.destination;
  cible.Complete(SIZE{rectSource.right - rectSource.left, rectSource.bottom - rectSource.top});
  const RECT rect{cible.x, cible.y, cible.x + cible.nLargeur, cible.y + cible.nHauteur};
  CChampImage* pclImageSource = pclImageDeChamp(&source);
  IImagePeintre* pclChargee = pclImageSource && nType == kTypeImage ? pclImageSource->pclGetImage() : nullptr;
  ICompagnonImage* pclCompagnon = pclChargee ? pclChargee->pclGetCompagnon() : nullptr;
  if (pclImageDeChamp(&destination) && pclCompagnon) {
    // The loaded picture draws itself at its own size at the position.
    const RectPeintre zone{0, 0, pclChargee->nGetLargeur(), pclChargee->nGetHauteur()};
    const RectPeintre ou{cible.x, cible.y, zone.nLargeur, zone.nHauteur};
    pclCompagnon->DessineZone(hdcDestination, &zone, &ou, nullptr);
  } else {
    const int32_t nEtat = SaveDC(hdcDestination);
    IntersectClipRect(hdcDestination, rect.left, rect.top, rect.right, rect.bottom);
    SetViewportOrgEx(hdcDestination, cible.x, cible.y, nullptr);
    DessineChampCapture(source, hdcDestination, 0);
    RestoreDC(hdcDestination, nEtat);
    // A control paints with colours alone: where it painted, the picture is opaque.
    RendOpaque(hdcDestination, cible);
  }
  RafraichitImage(destination);
  return true;
}

// The given integers after the defaults, in the order of the nine.
template <size_t N>
void Remplit(int32_t (&n)[9], const int32_t (&donnes)[N], size_t nDebut) {
  for (size_t i = 0; i < N && nDebut + i < 9; ++i) n[nDebut + i] = donnes[i];
}
constexpr int32_t kDefauts[9] = {kOperationParDefaut, 0, 0, kToutEntier, kToutEntier, 0, 0, kToutEntier, kToutEntier};

template <size_t>
using Entier = int32_t;
template <size_t>
inline constexpr uint32_t kCodeEntier = ox::arg::kInteger;

// The copies with a number of integers, and the syntax of each.
template <Fonction F, uint32_t CodeSource, uint32_t CodeDestination, typename Indices>
struct Copie;
template <Fonction F, uint32_t CodeSource, uint32_t CodeDestination, size_t... I>
struct Copie<F, CodeSource, CodeDestination, std::index_sequence<I...>> {
  static bool bEntreChamps(CObjetComposante& appelant, CObjet* pclSource, CObjet* pclDestination, Entier<I>... n) {
    int32_t v[9];
    std::copy(std::begin(kDefauts), std::end(kDefauts), v);
    if constexpr (sizeof...(I) > 0) Remplit(v, {n...}, 0);
    CChamp* pclChampSource = pclChampDe(pclSource);
    CChamp* pclChampDestination = pclChampDe(pclDestination);
    if (!pclChampSource || !pclChampDestination) return false;
    return bCopieImageChamp(appelant, *pclChampSource, *pclChampDestination, ParametresDe(v));
  }
  static bool bDepuisDC(CObjetComposante& appelant, OXMOT nSource, CObjet* pclDestination, Entier<I>... n) {
    int32_t v[9];
    std::copy(std::begin(kDefauts), std::end(kDefauts), v);
    if constexpr (sizeof...(I) > 0) Remplit(v, {n...}, 0);
    CChamp* pclChampDestination = pclChampDe(pclDestination);
    if (!pclChampDestination) return false;
    return bCopieImageDC(appelant, nSource, *pclChampDestination, ParametresDe(v));
  }
  static bool bDepuisEcran(CObjetComposante& appelant, int32_t nSource, CObjet* pclDestination, Entier<I>... n) {
    return bDepuisDC(appelant, OXMOT(nSource), pclDestination, n...);
  }
  static constexpr DescSyntaxe Champs() {
    return ox::fn::Syntaxe<F, &bEntreChamps, ox::arg::kBoolean, CodeSource, CodeDestination, kCodeEntier<I>...>();
  }
  static constexpr DescSyntaxe DC() {
    return ox::fn::Syntaxe<F, &bDepuisDC, ox::arg::kBoolean, CodeSource, CodeDestination, kCodeEntier<I>...>();
  }
  static constexpr DescSyntaxe Ecran() {
    return ox::fn::Syntaxe<F, &bDepuisEcran, ox::arg::kBoolean, CodeSource, CodeDestination, kCodeEntier<I>...>();
  }
  // TODO(media): the image objects of the language (their 32-bit picture, and a drawing object on the destination's)
  // copy a rectangle of one into another, stretched with display mode 3. Waits on those objects' own operations:
  // they belong to the drawing module, and nothing says how the library asks them for a picture or a drawing object.
  static constexpr DescSyntaxe Objets() {
    return ox::fn::SyntaxeNonDisponible<F, ox::arg::kBoolean, CodeSource, CodeDestination, kCodeEntier<I>...>();
  }
};

// ---- 420: a control's picture tinted

void TeinteImageChamp(CObjetComposante& appelant, CObjet* pclDesignation, int32_t nCouleur) {
  CChamp* pclChamp = pclChampDe(pclDesignation);
  if (!pclChamp) return;
  const int32_t nType = pclChamp->nGetTypeChamp();
  if (nType != kTypeImage && nType != kTypeGraphe && nType != kTypeCamera && nType != kTypeCodeBarre) {
    CChaine sGenre;
    pclChamp->sGetTexteHote(sGenre);
    SignaleErreur(appelant, ox::kErrorImageOperationRefused, sGenre.pszOuVide(), pszOuVide(pclChamp->pszGetNom()));
    return;
  }
  CChampImage* pclImage = pclImageDeChamp(pclChamp);
  IImagePeintre* pclPicture = pclImage ? pclImage->pclGetImageVue() : nullptr;
  if (!pclPicture) return;
  const uint32_t r = uint32_t(nCouleur) & 0xFF, g = (uint32_t(nCouleur) >> 8) & 0xFF,
                 b = (uint32_t(nCouleur) >> 16) & 0xFF;
  // The 32-bit pixels of the picture, 0xAARRGGBB, rows of its width.
  DIBSECTION section{};
  if (bPixels32(pclPicture->hGetDC(), section)) {
    GdiFlush();
    const int32_t nLignes = std::abs(section.dsBm.bmHeight);
    for (int32_t y = 0; y < nLignes; ++y) {
      uint32_t* pLigne = pLignePixels(section, y);
      for (int32_t x = 0; x < section.dsBm.bmWidth; ++x) {
        const uint32_t p = pLigne[x];
        const uint32_t l = (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
        pLigne[x] = (p & 0xFF000000u) | ((l * r / 255) << 16) | ((l * g / 255) << 8) | (l * b / 255);
      }
    }
  }
  RafraichitImage(*pclChamp);
}

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeNonDisponible;
constexpr uint32_t kRien = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger,
                   kTexte = ox::arg::kText, kValeur = ox::arg::kTypedValue, kTexteChaine = 0x79;
constexpr uint32_t kChamp = ox::arg::kControlDesignation, kNote = ox::arg::kWindowOrControlDesignation;
constexpr uint32_t kFichier = ox::arg::kFileDesignation, kMot = 0x7F, kDC = 0x42, kEntierSysteme = 0xE;
constexpr uint32_t kDessin = 0x1007C, kCadre = 0x6006F, kTexteOptionnel = ox::fn::code::kOptionalText;

constexpr DescSyntaxe k122[] = {Syntaxe<Fonction::kImageInformation, sDecritImage, kTexteChaine, kFichier>(),
                                Syntaxe<Fonction::kImageInformation, clInfoFichierImage, kValeur, kTexte, kEntier>()};

template <size_t N>
using Avec = std::make_index_sequence<N>;
template <size_t N>
using CopieChamps = Copie<Fonction::kImageCopy, kNote, kNote, Avec<N>>;
template <size_t N>
using CopieDC = Copie<Fonction::kImageCopy, kEntierSysteme, kNote, Avec<N>>;
template <size_t N>
using CopieObjets = Copie<Fonction::kImageCopy, kDessin, kDessin, Avec<N>>;
constexpr DescSyntaxe k129[] = {
    Copie<Fonction::kImageCopy, kChamp, kChamp, Avec<0>>::Champs(),
    CopieChamps<1>::Champs(),
    CopieChamps<2>::Champs(),
    CopieChamps<3>::Champs(),
    CopieChamps<4>::Champs(),
    CopieChamps<5>::Champs(),
    CopieChamps<6>::Champs(),
    CopieChamps<7>::Champs(),
    CopieChamps<8>::Champs(),
    CopieDC<0>::DC(),
    CopieDC<1>::DC(),
    CopieDC<2>::DC(),
    CopieDC<3>::DC(),
    CopieDC<4>::DC(),
    Copie<Fonction::kImageCopy, kEntier, kNote, Avec<5>>::Ecran(),
    CopieDC<6>::DC(),
    CopieDC<7>::DC(),
    CopieDC<8>::DC(),
    Copie<Fonction::kImageCopy, kChamp, kChamp, Avec<9>>::Champs(),
    CopieDC<9>::DC(),
    CopieObjets<8>::Objets(),
    CopieObjets<7>::Objets(),
    CopieObjets<6>::Objets(),
    CopieObjets<5>::Objets(),
    CopieObjets<4>::Objets(),
    CopieObjets<3>::Objets(),
    CopieObjets<2>::Objets(),
    CopieObjets<1>::Objets(),
    CopieObjets<0>::Objets(),
};

constexpr DescSyntaxe k139[] = {
    Syntaxe<Fonction::kControlImageSave, bSauveImageChampBmp, kBooleen, kChamp, kMot>(),
    Syntaxe<Fonction::kControlImageSave, bSauveImageChampCouleurs, kBooleen, kChamp, kMot, kEntier>(),
    Syntaxe<Fonction::kControlImageSave, bSauveImageChampFormat, kBooleen, kChamp, kMot, kEntier, kTexte>(),
    Syntaxe<Fonction::kControlImageSave, bSauveImageChamp, kBooleen, kChamp, kMot, kEntier, kTexte, kEntier>(),
    Syntaxe<Fonction::kControlImageSave, bSauveImageDCBmp, kBooleen, kDC, kMot>(),
    Syntaxe<Fonction::kControlImageSave, bSauveImageDCCouleurs, kBooleen, kDC, kMot, kEntier>(),
    Syntaxe<Fonction::kControlImageSave, bSauveImageDCFormat, kBooleen, kDC, kMot, kEntier, kTexte>(),
    Syntaxe<Fonction::kControlImageSave, bSauveImageDC, kBooleen, kDC, kMot, kEntier, kTexte, kEntier>()};

constexpr DescSyntaxe k214[] = {
    Syntaxe<Fonction::kAnimationKind, ChangeAnimationChamp, kRien, kChamp, kTexteOptionnel>()};
constexpr DescSyntaxe k216[] = {
    Syntaxe<Fonction::kAnimationParameter, clParametreAnimationChamp, kValeur, kChamp, kTexte>()};
constexpr DescSyntaxe k420[] = {Syntaxe<Fonction::kImageTint, TeinteImageChamp, kRien, kChamp, kEntier>()};
// TODO(draw): a frame object of the language ("+:000:0:VM:Cadre") is copied into a model frame through the virtual
// machine and drawn into the rectangle of a drawing target, both corners included, once the library reads the
// language's frame objects.
constexpr DescSyntaxe k677[] = {
    SyntaxeNonDisponible<Fonction::kImageFrameDraw, kRien, kDessin, kEntier, kEntier, kEntier, kEntier, kCadre>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kImageInformation, k122),   ox::fn::Ligne(Fonction::kImageCopy, k129),
    ox::fn::Ligne(Fonction::kControlImageSave, k139),   ox::fn::Ligne(Fonction::kAnimationKind, k214),
    ox::fn::Ligne(Fonction::kAnimationParameter, k216), ox::fn::Ligne(Fonction::kImageTint, k420),
    ox::fn::Ligne(Fonction::kImageFrameDraw, k677),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleImages = {"pictures", kLignes};
}  // namespace ox::fn
