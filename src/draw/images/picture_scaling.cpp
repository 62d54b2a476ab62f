/*
 * Adapts the drawing of a picture to a target whose DPI is not 96 and undoes the change
 * afterwards. bCharge asks bAAdapter whether the picture qualifies; Adapte then saves the current
 * options and scale and takes one of three routes: the picture's own scale, the parameters' zoom,
 * or a stretched or fitted mode with a new rectangle. The drawing has to happen while the object
 * lives, because the destructor restores the saved values. No reference is taken on the picture,
 * so it must outlive the object.
 */
#include "draw/images/picture_scaling.h"

#include <stdlib.h>
#include <wchar.h>

#include <ox220obj/image_parameters.h>
#include <ox220obj/painter_image.h>

namespace {
constexpr int32_t kReferenceDpi = 96;
constexpr uint32_t kModeMask = 0xFFFF;
constexpr uint32_t kCentreVertically = 0x10000, kBottom = 0x20000, kCentreHorizontally = 0x40000, kRight = 0x80000;
constexpr uint32_t kAlignmentFlags = kCentreVertically | kBottom | kCentreHorizontally | kRight;
constexpr uint32_t kNoAdaptation = 0x2000000;
constexpr uint32_t kScaledDrawing = 0x200000;
constexpr uint32_t kModeAtSize = 1, kModeCentred = 2, kModeStretched = 3, kModeTiled = 4, kModeFitted = 5,
                   kModeFitWidth = 9, kModeFitCentred = 10;
constexpr int32_t kTolerance = 2, kWideTolerance = 6;
constexpr int32_t kRatioBase = 1000;

bool bFormat(IImagePeintre* image, const wchar_t* nom) {
  const wchar_t* format = image->pszGetFormat();
  return format && wcscmp(format, nom) == 0;
}

bool bModeJamaisAdapte(uint32_t mode) { return mode == kModeStretched || (mode >= kModeFitted && mode <= 8); }
}  // namespace

CImageVectorielle::~CImageVectorielle() {
  if (!bActif) return;
  pclParametres->SetOptions(nModeSauve);
  // Adapte stores a zoom only when one of its two factors differs from 1.0, so a pair of 1.0 means
  // the zoom was not touched.
  if (dZoomXSauve != 1.0 || dZoomYSauve != 1.0) pclParametres->SetEchelle(dZoomXSauve, dZoomYSauve);
  pclImage->SetEchelle(dEchelleSauvee);
  pclParametres->nLibereImplementation();
}

bool CImageVectorielle::bAAdapter(int32_t dpi, const RECT& rect) const {
  if (!pclImage || !pclParametres || dpi == kReferenceDpi) return false;
  if (pclImage->dGetEchelle() != 1.0) return false;
  const int32_t colonnes = pclParametres->nGetDessinsX(), lignes = pclParametres->nGetDessinsY();
  if (colonnes < 1 || lignes < 1) return false;
  const uint32_t options = pclParametres->nGetOptions();
  const uint32_t mode = options & kModeMask;
  if (bModeJamaisAdapte(mode)) return false;
  const int32_t fw = pclImage->nGetLargeur() / colonnes, fh = pclImage->nGetHauteur() / lignes;
  const int32_t rw = rect.right - rect.left, rh = rect.bottom - rect.top;
  if (mode == kModeFitCentred && rw <= fw && rh <= fh) return false;
  if (nOptions & ox::kScaleUseZoomAndTolerance) {
    // The tolerance compares the rectangle with the frame before any DPI scaling: for a frame of
    // 100 x 100, a rectangle of 102 x 99 is left alone, while one of 103 x 100 goes on unless the
    // wide tolerance applies.
    const int32_t tolerance = (nOptions & ox::kScaleWideTolerance) ? kWideTolerance : kTolerance;
    if (abs(rw - fw) <= tolerance && abs(rh - fh) <= tolerance) return false;
  }
  if (options & kNoAdaptation) return false;
  return !bFormat(pclImage, L"EMF");
}

int32_t CImageVectorielle::bCharge(IImagePeintre* image, int32_t dpi, IParamImage* parametres, RECT* rect) {
  pclImage = image;
  pclParametres = parametres;
  if (!rect || !bAAdapter(dpi, *rect)) return 0;
  pclParametres->nAjouteReference();
  bActif = 1;
  Adapte(dpi, rect);
  return 1;
}

void CImageVectorielle::Adapte(int32_t dpi, RECT* rect) {
  // Saved ahead of the early returns below, since the destructor writes both values back whatever
  // route was taken.
  nModeSauve = pclParametres->nGetOptions();
  dEchelleSauvee = pclImage->dGetEchelle();
  const int32_t colonnes = pclParametres->nGetDessinsX(), lignes = pclParametres->nGetDessinsY();
  if (colonnes < 1 || lignes < 1) return;
  int32_t fw = MulDiv(pclImage->nGetLargeur() / colonnes, dpi, kReferenceDpi);
  int32_t fh = MulDiv(pclImage->nGetHauteur() / lignes, dpi, kReferenceDpi);
  const int32_t rw = rect->right - rect->left, rh = rect->bottom - rect->top;
  if (fw <= 0 || rw <= 0) return;
  const int32_t ratioCadre = MulDiv(kRatioBase, fh, fw), ratioRect = MulDiv(kRatioBase, rh, rw);
  const uint32_t mode = nModeSauve & kModeMask;
  const bool ajuste = mode == kModeFitWidth || mode == kModeFitCentred;
  // A tiled picture is adapted only if a single scaled frame covers the rectangle, so that no
  // second tile would show.
  if (mode == kModeTiled && !(fw >= rw && fh >= rh)) return;
  if (mode != kModeAtSize && mode != kModeCentred && mode != kModeTiled && !ajuste) return;
  const bool vectoriel = bFormat(pclImage, L"SVG");
  // At 144 DPI the scale becomes 96 / 144, about 0.667. A picture with more than one column of
  // drawings keeps its scale.
  auto parEchelle = [&] {
    if (colonnes > 1) return;
    pclImage->SetEchelle(double(kReferenceDpi) / dpi);
  };
  if (!vectoriel && mode != kModeFitCentred) {
    parEchelle();
    return;
  }
  double zoomX = 1.0, zoomY = 1.0;
  pclParametres->GetEchelle(&zoomX, &zoomY);
  if ((nOptions & ox::kScaleUseZoomAndTolerance) && (zoomX != 1.0 || zoomY != 1.0)) {
    dZoomXSauve = zoomX;
    dZoomYSauve = zoomY;
    // An existing zoom is multiplied, not replaced: 0.5 at 144 DPI becomes 0.75, and the rectangle
    // stays as it was.
    pclParametres->SetEchelle(zoomX * dpi / kReferenceDpi, zoomY * dpi / kReferenceDpi);
    return;
  }
  if (ajuste) {
    if (fw > rw) {
      if (mode == kModeFitCentred && ratioCadre < ratioRect) fh = MulDiv(fh, rw, fw);
      fw = rw;
    }
    if (fh > rh) {
      if (mode == kModeFitCentred && ratioCadre > ratioRect) fw = MulDiv(fw, rh, fh);
      fh = rh;
    }
  }
  if ((nOptions & ox::kScaleAtSizeByImageScale) && mode == kModeAtSize) {
    parEchelle();
    return;
  }
  if (bZoneSource && mode == kModeAtSize) {
    fw = (rectZoneSource.right - rectZoneSource.left) / colonnes;
    fh = (rectZoneSource.bottom - rectZoneSource.top) / lignes;
  }
  const uint32_t nouveau = ajuste ? kModeFitted : kModeStretched;
  pclParametres->SetOptions(nouveau | (nModeSauve & kAlignmentFlags) | kScaledDrawing);
  const bool centre = mode == kModeCentred || mode == kModeFitCentred;
  if ((nModeSauve & kCentreHorizontally) || centre) rect->left += (rw - fw) / 2;
  if ((nModeSauve & kCentreVertically) || centre) rect->top += (rh - fh) / 2;
  // Right and bottom come after centring and so win over it; they read the old right and bottom
  // edges, which the lines below overwrite. In a rectangle from 0 to 200, a frame 150 wide is
  // centred from 25 to 175, or set right from 50 to 200.
  if (nModeSauve & kRight) rect->left = rect->right - fw;
  if (nModeSauve & kBottom) rect->top = rect->bottom - fh;
  rect->right = rect->left + fw;
  rect->bottom = rect->top + fh;
  if (nOptions & ox::kScaleHandDestination) {
    if (ICompagnonImage* compagnon = pclImage->pclGetCompagnon()) compagnon->SetDestination(rect);
  }
}
