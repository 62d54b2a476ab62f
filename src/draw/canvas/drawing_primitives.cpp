/*
 * Turns each line, rectangle or ellipse into a painter call with pen and brush records, then tells
 * the owner which area changed. Every primitive starts in pclPrepare, which asks the owner for its
 * device context and painter; without a painter nothing is drawn or reported. A colour given with
 * the call makes a temporary pen or brush, while the not-set colour picks the current one in
 * stStylo or stBrosse. The offsets move what is drawn but not the reported area.
 */
#include "draw/canvas/drawing_primitives.h"

#include <algorithm>

#include <ox220obj/painter.h>
#include <ox220obj/painter_text.h>

#include "core/colours/colour.h"

namespace {
// A line is drawn one pixel wide and reported one pixel larger on every side.
constexpr int32_t kLineWidth = 1;
constexpr int32_t kLineMargin = 1;
// Shapes are reported larger on every side by the pen width and this.
constexpr int32_t kShapeMargin = 2;
constexpr int32_t kEllipseOutlineWidth = 1;
constexpr uint32_t kPenMarker = 2;
constexpr double kPenMiterLimit = 10.0;

DescStylo StyloSansTrait() { return ox::StyloPrimitive(ox::kSansCouleur, 0, 0); }
}  // namespace

// A default colour or a zero width gives kPenNone. Another colour with width 3 gives kPenSolid,
// with the width stored both as the integer 3 and as 3.0.
DescStylo ox::StyloPrimitive(uint32_t couleur, int32_t largeur, uint32_t mot) {
  DescStylo stylo{};
  stylo.nTaille = sizeof(DescStylo);
  const bool trace = !bCouleurParDefaut(couleur) && largeur != 0;
  stylo.nStyle = trace ? ox::kPenSolid : ox::kPenNone;
  stylo.nLargeur = largeur;
  stylo.nCouleur = couleur;
  stylo.nDrapeau = mot;
  stylo.nAlpha = ox::kOpaque;
  stylo.nDeux = kPenMarker;
  stylo.dValeur10 = kPenMiterLimit;
  stylo.dLargeur = largeur;
  return stylo;
}

DescBrosse ox::BrossePrimitive(uint32_t couleur) {
  DescBrosse brosse{};
  brosse.nTaille = sizeof(DescBrosse);
  brosse.nStyle = bCouleurParDefaut(couleur) ? ox::kBrushNone : ox::kBrushFilled;
  brosse.nCouleur = couleur;
  brosse.nAlpha = ox::kOpaque;
  return brosse;
}

CDessinPrimitives::CDessinPrimitives() : stStylo(StyloSansTrait()), stBrosse(ox::BrossePrimitive(ox::kSansCouleur)) {}

CDessinPrimitives::~CDessinPrimitives() {
  if (pclPolice) pclPolice->nLibere();
}

IPeintre* CDessinPrimitives::pclPrepare() {
  HDC dc = hGetDC();
  IPeintre* peintre = pclGetPeintre();
  if (!peintre) return nullptr;
  if (dc && nModeRaster != ox::kRasterCopyPen && nModeRaster != ox::kRasterUnchanged) SetROP2(dc, nModeRaster);
  return peintre;
}

void CDessinPrimitives::Ligne(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t) {
  IPeintre* peintre = pclPrepare();
  if (!peintre) return;
  const DescStylo stylo =
      couleur == ox::kCouleurNonFixee ? stStylo : ox::StyloPrimitive(couleur, kLineWidth, nMotStylo);
  peintre->Ligne(&stylo, PointPeintre{x1 + nDecalageX, y1 + nDecalageY},
                 PointPeintre{x2 + nDecalageX, y2 + nDecalageY});
  // The ends may come in either order. A line from (5, 7) to (20, 7) with nDecalageX at 10 is
  // drawn from x 15 to 30 but reported as 4, 6, 21, 8.
  const RECT zone{std::min(x1, x2) - kLineMargin, std::min(y1, y2) - kLineMargin, std::max(x1, x2) + kLineMargin,
                  std::max(y1, y2) + kLineMargin};
  ZoneModifiee(&zone);
}

void CDessinPrimitives::Forme(bool ellipse, int32_t gauche, int32_t haut, int32_t droite, int32_t bas,
                              uint32_t couleurFond, uint32_t couleurContour) {
  IPeintre* peintre = pclPrepare();
  if (!peintre) return;
  // An ellipse outline made from a colour is one wide whatever nLargeurStylo holds; a rectangle's
  // follows nLargeurStylo, so 0 there draws no outline.
  const int32_t largeur = ellipse ? kEllipseOutlineWidth : nLargeurStylo;
  const DescStylo stylo =
      couleurContour == ox::kCouleurNonFixee ? stStylo : ox::StyloPrimitive(couleurContour, largeur, nMotStylo);
  const DescBrosse brosse = couleurFond == ox::kCouleurNonFixee ? stBrosse : ox::BrossePrimitive(couleurFond);
  const RectPeintre rect{gauche + nDecalageX, haut + nDecalageY, droite - gauche, bas - haut};
  if (ellipse)
    peintre->Ellipse(&brosse, &stylo, &rect);
  else
    peintre->Rectangle(&brosse, &stylo, &rect);
  // With a pen width of 1 the margin is 3, so a shape from 10 to 50 is reported as 7 to 53.
  const int32_t marge = nLargeurStylo + kShapeMargin;
  const RECT zone{std::min(gauche, droite) - marge, std::min(haut, bas) - marge, std::max(gauche, droite) + marge,
                  std::max(haut, bas) + marge};
  ZoneModifiee(&zone);
}

void CDessinPrimitives::Rectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas, uint32_t couleurFond,
                                  uint32_t couleurContour) {
  Forme(false, gauche, haut, droite, bas, couleurFond, couleurContour);
}

void CDessinPrimitives::Ellipse(int32_t gauche, int32_t haut, int32_t droite, int32_t bas, uint32_t couleurFond,
                                uint32_t couleurContour) {
  Forme(true, gauche, haut, droite, bas, couleurFond, couleurContour);
}

void CDessinPrimitives::SetStylo(const DescStylo& stylo) {
  // Stored before the painter is asked for, because the owner may hand over the stored pen while
  // answering, as CCanevasDessin does.
  stStylo = stylo;
  if (IPeintre* peintre = pclGetPeintre()) peintre->SetStylo(&stStylo);
}

void CDessinPrimitives::SetBrosse(const DescBrosse& brosse) {
  stBrosse = brosse;
  if (IPeintre* peintre = pclGetPeintre()) peintre->SetBrosse(&stBrosse);
}

// Unlike the pen and brush, the font is not passed on here; CCanevasDessin gives it to the painter
// at the next request. Null leaves no current font.
void CDessinPrimitives::SetPolice(IPolicePeintre* police) {
  if (pclPolice == police) return;
  if (pclPolice) pclPolice->nLibere();
  pclPolice = police;
}
