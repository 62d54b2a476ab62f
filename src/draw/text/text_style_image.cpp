// The text style with a picture: the layout of the two and their drawing.
#include "draw/text/text_style_image.h"

#include <windows.h>

#include <algorithm>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "draw/context/drawing_context.h"
#include "draw/fonts/dpi_source.h"

// Scales the whole strip first, then divides by the number of states, dropping any remainder. A
// strip of 80 x 16 with 5 states at 144 dpi becomes 120 x 24, so one cell is 24 x 24. The test for
// more than one state also keeps a count of zero out of the division.
SIZE CStyleTexteImage::TailleImage(IImagePeintre* pclImage, const CSourceDPI* pclEchelle) {
  if (!pclImage) return SIZE{0, 0};
  const int32_t nDpi = nDPIDeSource(pclEchelle);
  SIZE taille{MulDiv(pclImage->nGetLargeur(), nDpi, 96), MulDiv(pclImage->nGetHauteur(), nDpi, 96)};
  const int32_t nEtats = paramImage.nGetDessinsX();
  if (nEtats > 1) taille.cx /= nEtats;
  return taille;
}

SIZE CStyleTexteImage::TailleTexte(CContexteDessin* pclContexte, const wchar_t* pszTexte) {
  SIZE taille{0, 0};
  // A null or empty text takes no room, so only the picture and the margins count.
  if (!pszTexte || !pszTexte[0]) return taille;
  int32_t nLargeur = 0, nHauteur = 0;
  Mesure(pclContexte, pszTexte, &nLargeur, &nHauteur, ox::kMesureCoupe, 0);
  return SIZE{nLargeur, nHauteur};
}

// Side by side, the widths add up and the larger height wins; above or below, it is the reverse. A
// text of 60 x 14 beside a 16 x 16 picture, with a minimum width of 24 and a margin of 2, gives 88
// x 20. The minimum width is reserved even without a picture.
void CStyleTexteImage::CalculeTaille(CContexteDessin* pclContexte, const wchar_t* pszTexte, IImagePeintre* pclImage,
                                     const CSourceDPI* pclEchelle, RECT& rect) {
  const SIZE texte = TailleTexte(pclContexte, pszTexte);
  const SIZE image = TailleImage(pclImage, pclEchelle);
  SIZE taille{0, 0};
  switch (nPositionImage) {
    case ox::kImageLeft:
    case ox::kImageRight:
      taille = SIZE{texte.cx + std::max<LONG>(image.cx, nLargeurMinImage), std::max(texte.cy, image.cy)};
      break;
    case ox::kImageAbove:
    case ox::kImageBelow:
      taille = SIZE{std::max(texte.cx, image.cx), texte.cy + image.cy};
      break;
    default:
      break;
  }
  const int32_t nMarge = nGetMarge();
  rect = RECT{0, 0, taille.cx + 2 * nMarge, taille.cy + 2 * nMarge};
}

// Changes the style's rectangle and the display parameters while it draws and puts them back
// before it returns, so two drawings with the same style must not overlap.
void CStyleTexteImage::DessineAvecImage(CContexteDessin* pclContexte, const wchar_t* pszTexte, IImagePeintre* pclImage,
                                        bool bGrise, bool bEnfonce, bool bSurvole, bool bRenduAjuste,
                                        const CSourceDPI* pclEchelle, RECT* pRectTexte) {
  const RECT zone = rect();
  SIZE texte = TailleTexte(pclContexte, pszTexte);
  const SIZE image = TailleImage(pclImage, pclEchelle);
  const bool bCote = nPositionImage == ox::kImageLeft || nPositionImage == ox::kImageRight;
  if (bCote && (bMultiligne() || bCoupureMots()))
    texte.cx = std::min<LONG>(texte.cx, std::max<LONG>(0, (zone.right - zone.left) - image.cx));

  // The bands of the picture and of the text.
  RECT bandeImage = zone, rectTexte = zone;
  const LONG nBande = std::max<LONG>(nLargeurMinImage, image.cx);
  switch (nPositionImage) {
    case ox::kImageLeft:
      // Against the edge, the band is exactly as wide as the picture; otherwise it is at least
      // nLargeurMinImage and the picture is centred in it. With a 16-pixel picture, a minimum of
      // 24 and an area starting at 0, the picture starts at 0 and the text at 16 in the first
      // case, at 4 and 24 in the second.
      if (bImageAuBord) {
        bandeImage.right = zone.left + image.cx;
      } else {
        bandeImage.right = zone.left + nBande;
      }
      rectTexte.left = bandeImage.right;
      break;
    case ox::kImageRight:
      if (bImageAuBord) {
        bandeImage.left = zone.right - image.cx;
      } else {
        bandeImage.left = zone.right - nBande;
      }
      rectTexte.right = bandeImage.left;
      break;
    case ox::kImageAbove:
      bandeImage.bottom = zone.top + image.cy;
      rectTexte.top = bandeImage.bottom;
      break;
    default:
      bandeImage.top = zone.bottom - image.cy;
      rectTexte.bottom = bandeImage.top;
      break;
  }

  if (pclImage && pclContexte && image.cx > 0 && image.cy > 0) {
    RECT rectImage{bandeImage.left + ((bandeImage.right - bandeImage.left) - image.cx) / 2,
                   bandeImage.top + ((bandeImage.bottom - bandeImage.top) - image.cy) / 2, 0, 0};
    rectImage.right = rectImage.left + image.cx;
    rectImage.bottom = rectImage.top + image.cy;
    const HDC hdc = pclContexte->hDC;
    // A right-to-left context would mirror the picture: it is drawn left to right at the mirrored place.
    const DWORD nDisposition = hdc ? GetLayout(hdc) : 0;
    const bool bDroiteAGauche = (nDisposition & LAYOUT_RTL) != 0;
    if (bDroiteAGauche) {
      const LONG nLargeur = rectImage.right - rectImage.left;
      // Mirrors the place within the area: with an area from 0 to 100 and an origin of 0, a
      // picture from 4 to 20 goes to 80 to 96. The text rectangle is not mirrored here, because
      // the right-to-left layout is set again before the text is drawn.
      rectImage.left = zone.left + zone.right - rectImage.right + pclContexte->nOrigineX;
      rectImage.right = rectImage.left + nLargeur;
      SetLayout(hdc, 0);
    }
    const int32_t nEtats = paramImage.nGetDessinsX();
    const int32_t nCourant = paramImage.nGetDessinCourant();
    const uint32_t nOptions = paramImage.nGetOptions();
    int32_t nCellule = 0;
    bool bRenduGrise = false;
    // Disabled wins over pressed, and pressed over hot. A state whose cell the strip lacks falls
    // through: with 4 states, a picture both pressed and hot shows the hot cell. With fewer than 3
    // states, a disabled picture is greyed when drawn instead.
    if (bGrise) {
      if (nEtats > 2)
        nCellule = ox::kImageCellDisabled;
      else
        bRenduGrise = true;
    } else if (bEnfonce && nEtats >= ox::kImageCellPressed) {
      nCellule = ox::kImageCellPressed;
    } else if (bSurvole && nEtats >= ox::kImageCellHot) {
      nCellule = ox::kImageCellHot;
    }
    if (nCellule) paramImage.SetDessinCourant(nCellule);
    if (bRenduAjuste) paramImage.SetOptions(nOptions | ox::kImageFlagsAdjusted);
    ICompagnonImage* pclCompagnon = bRenduGrise ? pclImage->pclGetCompagnon() : nullptr;
    if (pclCompagnon) {
      pclCompagnon->SetDestination(&rectImage);
      pclCompagnon->SetParametres(&paramImage);
      pclCompagnon->DessineGrise(hdc);
      // Leaves the companion without a pointer to this object's parameters.
      pclCompagnon->SetParametres(nullptr);
    } else if (IPeintre* pclPeintre = pclContexte->pclGetPeintre()) {
      const RectPeintre ou{rectImage.left, rectImage.top, rectImage.right - rectImage.left,
                           rectImage.bottom - rectImage.top};
      pclPeintre->DessineImage(pclImage, &paramImage, &ou);
    }
    paramImage.SetOptions(nOptions);
    // Cells are set counting from 1, while the current one is read counting from 0, hence the
    // added 1.
    if (nCellule) paramImage.SetDessinCourant(nCourant + 1);
    if (bDroiteAGauche) SetLayout(hdc, LAYOUT_RTL | LAYOUT_BITMAPORIENTATIONPRESERVED);
  }

  if (bGrise && rectTexte.right < zone.right) ++rectTexte.right;
  // The text takes its place in its part of the area by the style's alignments.
  if (pclContexte && pszTexte && pszTexte[0]) {
    // Dessine works in the style's own rectangle, so the text's part stands in for it during the
    // call. Without the restoring afterwards, the next drawing would start from the narrowed area.
    SetRect(rectTexte);
    Dessine(pclContexte, pszTexte, bGrise);
    SetRect(zone);
  }
  if (pRectTexte) *pRectTexte = rectTexte;
}
