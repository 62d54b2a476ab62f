// Drawing of a frame style by kind: the background, then the border. Most steps go through the painter of
// the drawing context; the highlight boxes, shadow lines, rounded outlines without smoothing and the
// background fills of image frames use GDI on the same device context.
#include <windows.h>

#include <stdlib.h>

#include <algorithm>

#include <ox220obj/model_module.h>
#include <ox220obj/painter.h>

#include "bridge/context/application_context.h"
#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "core/records/drawing_descriptions.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_model.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"

namespace {

// Paints one frame within its rectangle: Dessine picks the routine for the frame's kind, and the
// bevel, rounded and model routines lay the background before the border. Bevels are built by
// DessineDemiBord, one half outline at a time, and their depth comes from which colour goes on
// which half. Model and circle kinds can also be drawn in separate passes through DessinePasse.
// The routines share bSansFond, the switch that holds back the background. Rectangles stay in the
// context's coordinates until a step adds its origin, which must happen once for each.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kButtonOuterOutline = 0xE4E4E4;
constexpr uint32_t kButtonLowerOutline = 0xF6F5F3;
constexpr uint8_t kLitOutlineAlpha = 0xA0;
constexpr uint8_t kButtonBackgroundAlpha = 254;
constexpr int32_t kMaximumBevelSpan = 32000;
constexpr int32_t kGradientWhitePercent = 90;
constexpr int32_t kHighlightPercent = 45;
constexpr int32_t kLightHighlightPercent = 38;
constexpr int32_t kBottomRight = 0, kTopLeft = 1;
constexpr int32_t kModelScaleBase = 1000;
// Flags of model drawing.
constexpr int32_t kModelNoFill = ox::kFramePassOutline, kModelShapeOnly = ox::kFramePassShape,
                  kModelNoOutline = ox::kFramePassFill, kModelUnscaled = 8;
constexpr int32_t kModelCornerKind = 1;
constexpr int32_t kModelFillNone = 3, kModelFillColour = 0;
constexpr int32_t kModelPart5 = 5;
constexpr double kModelWideSide = 2.0, kModelThreeSide = 3.0;
// Arrow directions.
constexpr int32_t kArrowUp = 0, kArrowLeft = 1, kArrowDown = 2;

// The host may ask for gradient frames without a background colour to fade into black rather than into the
// face colour: that is the drawing code's host value of the application context.
bool bDegradeNoirParDefaut() { return gpclContexteApplication && gpclContexteApplication->nGetValeurHote6() != 0; }

// A colour that counts as default gives a pen that draws nothing, so a caller can leave out one
// side of a border by passing kCouleurDefaut, as the bottom-right kinds do. The width goes in
// twice, as an integer and as a double.
DescStylo Stylo(uint32_t couleur, int32_t largeur, uint32_t drapeau = 0, uint8_t alpha = ox::kOpaque) {
  DescStylo stylo{};
  stylo.nTaille = sizeof(DescStylo);
  stylo.nStyle = bCouleurParDefaut(couleur) ? ox::kPenNone : ox::kPenSolid;
  stylo.nLargeur = largeur;
  stylo.nCouleur = couleur;
  stylo.nDrapeau = drapeau;
  stylo.nAlpha = alpha;
  stylo.nDeux = 2;
  stylo.dValeur10 = 10.0;
  stylo.dLargeur = largeur;
  return stylo;
}

DescBrosse Brosse(uint32_t couleur, uint8_t alpha = ox::kOpaque) {
  DescBrosse brosse{};
  brosse.nTaille = sizeof(DescBrosse);
  brosse.nStyle = bCouleurParDefaut(couleur) ? ox::kBrushNone : ox::kBrushFilled;
  brosse.nCouleur = couleur;
  brosse.nAlpha = alpha;
  return brosse;
}

uint32_t AvecPalette(uint32_t couleur) {
  const COLORREF rgb = nCouleurRGB(couleur);
  return (couleur >> 24) == 0 ? (rgb | ox::gnDrapeauPalette) : rgb;
}

// A pen of the colour and width; with no colour or width, the stock null pen, which is the system's.
class StyloGDI {
 public:
  StyloGDI(uint32_t couleur, int32_t largeur)
      : m_propre(bCouleurParDefaut(couleur) || largeur <= 0 ? nullptr
                                                            : CreatePen(PS_SOLID, largeur, AvecPalette(couleur))) {}
  // A failed CreatePen also ends up with the null pen. The wrapper must outlive its selection, so
  // callers declare it before their ScopedSelect.
  HGDIOBJ get() const { return m_propre ? m_propre.get() : GetStockObject(NULL_PEN); }

 private:
  ox::GdiObject<HPEN> m_propre;
};

// While a frame draws, its line width and corner sizes are kept within its rectangle: a damaged record can hold
// sizes that overflow the drawing's arithmetic or keep the painter busy without end. They are restored after.
class TaillesBornees {
 public:
  TaillesBornees(int32_t& largeur, int32_t& largeurCoin, int32_t& hauteurCoin, const RECT& rect)
      : m_largeur(largeur),
        m_largeurCoin(largeurCoin),
        m_hauteurCoin(hauteurCoin),
        m_anciennes{largeur, largeurCoin, hauteurCoin} {
    // In a rectangle of 100 by 40, a line width of 500 becomes 100, a corner width of 300 becomes
    // 100 and a corner height of 300 becomes 40. The initialiser list has saved the old values
    // before these writes go through the references into the frame's own fields.
    const int32_t w = nEtendue(rect.left, rect.right), h = nEtendue(rect.top, rect.bottom);
    m_largeur = std::clamp(largeur, -std::max(w, h), std::max(w, h));
    m_largeurCoin = std::clamp(largeurCoin, -w, w);
    m_hauteurCoin = std::clamp(hauteurCoin, -h, h);
  }
  ~TaillesBornees() {
    m_largeur = m_anciennes[0];
    m_largeurCoin = m_anciennes[1];
    m_hauteurCoin = m_anciennes[2];
  }
  TaillesBornees(const TaillesBornees&) = delete;
  TaillesBornees& operator=(const TaillesBornees&) = delete;

 private:
  static int32_t nEtendue(LONG debut, LONG fin) {
    // The difference is taken in 64 bits because two extreme 32-bit coordinates would overflow;
    // the cap is the largest span that DessineDemiBord accepts.
    return int32_t(std::min<int64_t>(std::abs(int64_t(fin) - debut), kMaximumBevelSpan));
  }
  int32_t& m_largeur;
  int32_t& m_largeurCoin;
  int32_t& m_hauteurCoin;
  int32_t m_anciennes[3];
};

// The frame's background fill (its gradient, else its colour) over the zone.
void RemplitFond(CCadre& cadre, CContexteDessin& contexte, RECT zone) {
  // A fill object takes precedence over the colour. It is handed the zone unshifted together with
  // the context, whereas the colour path below shifts its own copy of the zone before calling the
  // painter.
  if (cadre.bAvecFond && cadre.pclFond) {
    cadre.pclFond->DessineDegrade(contexte, zone);
    return;
  }
  if (bCouleurParDefaut(cadre.nCouleurFond) || cadre.nCouleurFond == ox::kCouleurDefaut2) return;
  IPeintre* peintre = contexte.pclGetPeintre();
  if (!peintre) return;
  contexte.DecaleRect(zone);
  const DescBrosse brosse = Brosse(cadre.nCouleurFond, cadre.nOpacite);
  const RectPeintre r = VersPeintre(zone);
  peintre->Rectangle(&brosse, nullptr, &r);
}

// The background under a bevel or a line. Away from 96 dpi the frame's interior starts past its border scaled,
// while the border keeps the pixels it draws: the fill then reaches the drawn border, so that no ring between the
// two is left unpainted.
void DessineFondSousBord(CCadre& cadre, CContexteDessin& contexte) {
  if (cadre.bSansFond) return;
  if (cadre.bFondSurTout()) {
    cadre.DessineFond(contexte);
    return;
  }
  RECT zone;
  cadre.GetRectSousTrace(cadre.rect, &zone);
  RemplitFond(cadre, contexte, zone);
}

}  // namespace

void CCadre::Dessine(CContexteDessin& contexte) {
  // Must live until the end of the switch, as the routines below read the three sizes from the
  // frame's fields. Its destructor puts the stored sizes back.
  const TaillesBornees bornees(nLargeur, nLargeurCoin, nHauteurCoin, rect);
  const uint32_t second = nCouleur2, ligne = nCouleurLigne, fond = nCouleurFond;
  switch (nGenre) {
    case ox::kFrameBackground:
      DessineFond(contexte);
      break;
    case ox::kFrameLine:
      DessineBordSimple(contexte, ligne, ligne);
      break;
    // The first colour goes to the top and left, the second to the bottom and right; raised and
    // sunken are the same call with the two swapped.
    case ox::kFrameRaisedLine:
      DessineBordSimple(contexte, ligne, second);
      break;
    case ox::kFrameSunkenLine:
      DessineBordSimple(contexte, second, ligne);
      break;
    case ox::kFrameSunken3D:
      DessineBordDouble(contexte, second, nCouleurNuance(second), nCouleurNuance2(ligne), ligne, rect);
      break;
    case ox::kFrameRaised3D:
      DessineBordDouble(contexte, nCouleurNuance2(ligne), ligne, nCouleurNuance(second), second, rect);
      break;
    case ox::kFrameEtched:
      DessineBordDouble(contexte, second, ligne, ligne, second, rect);
      break;
    case ox::kFrameBump:
      DessineBordDouble(contexte, ligne, second, second, ligne, rect);
      break;
    case ox::kFrameSunkenRaised:
      DessineBordQuadruple(contexte, second, nCouleurNuance(second), nCouleurNuance2(ligne), ligne);
      break;
    case ox::kFrameRaisedSunken:
      DessineBordQuadruple(contexte, nCouleurNuance2(ligne), ligne, nCouleurNuance(second), second);
      break;
    case ox::kFrameSunkenBlack:
      DessineBordDouble(contexte, second, kBlack, ligne, kBlack, rect);
      break;
    case ox::kFrameRaisedBlack:
      DessineBordDouble(contexte, ligne, kBlack, second, kBlack, rect);
      break;
    case ox::kFrameBottomRightSecond:
      DessineBordSimple(contexte, ox::kCouleurDefaut, second);
      break;
    case ox::kFrameRaisedLightInner:
      DessineBordDouble(contexte, ligne, nCouleurNuance2(ligne), nCouleurNuance(second), second, rect);
      break;
    case ox::kFrameBottomLine:
    case ox::kFrameSeparator: {
      DessineFond(contexte);
      IPeintre* peintre = contexte.pclGetPeintre();
      if (!peintre) break;
      const bool bas = nGenre == ox::kFrameBottomLine;
      // The separator runs through the middle: with top 10 and bottom 31 it lies at y 20. The
      // bottom line lies at y 30 and stays one pixel wide whatever nLargeur says.
      const int32_t y = bas ? rect.bottom - 1 : (rect.top + rect.bottom) / 2;
      const DescStylo stylo = Stylo(ligne, bas ? 1 : nLargeur);
      peintre->Ligne(&stylo, PointPeintre{rect.left + contexte.nOrigineX, y + contexte.nOrigineY},
                     PointPeintre{rect.right + contexte.nOrigineX, y + contexte.nOrigineY});
      break;
    }
    case ox::kFrameRaisedBackgroundInner:
      DessineBordDouble(contexte, nCouleurNuance2(ligne), fond, nCouleurNuance(second), second, rect);
      break;
    case ox::kFrameGradient:
      DessineDegradeGenre(contexte);
      break;
    case ox::kFrameGradientShadow:
      DessineDegradeGenre(contexte);
      DessineLigneOmbre(contexte, second);
      break;
    case ox::kFrameHighlightShadow:
    case ox::kFrameLightHighlightShadow:
      DessineBoiteSurbrillance(contexte,
                               nGenre == ox::kFrameHighlightShadow ? kHighlightPercent : kLightHighlightPercent, true);
      DessineLigneOmbre(contexte, second);
      break;
    case ox::kFrameHighlight:
    case ox::kFrameLightHighlight:
      DessineBoiteSurbrillance(contexte, nGenre == ox::kFrameHighlight ? kHighlightPercent : kLightHighlightPercent,
                               false);
      break;
    case ox::kFrameRounded:
    case ox::kFrameRoundedClipped:
      DessineRectangleArrondi(contexte);
      break;
    case ox::kFrameImage:
      if (bImageAbsente)
        DessineCroixImageAbsente(contexte);
      else
        DessineImage(contexte);
      break;
    case ox::kFrameBottomRightLine:
      DessineBordSimple(contexte, ox::kCouleurDefaut, ligne);
      break;
    case ox::kFrameRoundedLit:
      DessineRectangleArrondiEclaire(contexte);
      break;
    case ox::kFrameRoundedButton:
      DessineBoutonArrondi(contexte);
      break;
    case ox::kFrameModel:
      DessineModele(contexte, 0);
      break;
    case ox::kFrameCircle:
      DessineCercle(contexte, 0);
      break;
    default:
      break;
  }
}

void CCadre::DessineSansFond(CContexteDessin& contexte) {
  bSansFond = 1;
  Dessine(contexte);
  bSansFond = 0;
}

void CCadre::DessineFond(CContexteDessin& contexte) {
  if (bSansFond) return;
  RECT zone;
  // The base class's interior is asked for by name below: a caption frame overrides
  // GetRectInterieur, and a virtual call would answer that override's rectangle instead.
  if (bFondSurTout())
    zone = rect;
  else
    CCadre::GetRectInterieur(rect, &zone);
  RemplitFond(*this, contexte, zone);
}

// Draws the top-left or the bottom-right half of an outline. The corners come in as bottom-left
// (x1, y1) and top-right (x2, y2), both inclusive, so y1 is the larger y. A half spanning more
// than 32000 pixels either way is not drawn.
void CCadre::DessineDemiBord(CContexteDessin& contexte, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             uint32_t couleur, int32_t partie) {
  if (abs(x2 - x1) > kMaximumBevelSpan || abs(y2 - y1) > kMaximumBevelSpan) return;
  IPeintre* peintre = contexte.pclGetPeintre();
  if (!peintre) return;
  const int32_t dx = contexte.nOrigineX, dy = contexte.nOrigineY;
  const int32_t w = nLargeur;
  // For one pixel, a rectangle from 0,0 to 10,8 arrives as (0,7) and (9,0). The bottom-right half
  // then goes (0,7), (9,7), (9,-1) and the top-left half (0,7), (0,0), (10,0), each ending one
  // pixel past the corner.
  if (w == 1) {
    const DescStylo stylo = Stylo(couleur, 1);
    PointPeintre points[3];
    if (partie == kBottomRight) {
      points[0] = {x1, y1}, points[1] = {x2, y1}, points[2] = {x2, y2 - 1};
    } else {
      points[0] = {x1, y1}, points[1] = {x1, y2}, points[2] = {x2 + 1, y2};
    }
    for (PointPeintre& p : points) p.x += dx, p.y += dy;
    peintre->Polyligne(&stylo, points, 3);
    return;
  }
  PointPeintre points[6];
  // Wider borders are six-point L shapes with ends cut at 45 degrees, so the halves meet along a
  // diagonal. For a 20 by 20 rectangle at 0,0 and a width of 3, the top-left half is (0,19),
  // (3,16), (3,3), (16,3), (19,0), (0,0). The other half has its outer edges at 20, one past the
  // last pixel.
  if (partie == kTopLeft) {
    points[0] = {x1, y1}, points[1] = {x1 + w, y1 - w}, points[2] = {x1 + w, y2 + w};
    points[3] = {x2 - w, y2 + w}, points[4] = {x2, y2}, points[5] = {x1, y2};
  } else {
    points[0] = {x1 - 1, y1 + 1}, points[1] = {x1 + w - 1, y1 - w + 1}, points[2] = {x2 - w + 1, y1 - w + 1};
    points[3] = {x2 - w + 1, y2 + w - 1}, points[4] = {x2 + 1, y2 - 1}, points[5] = {x2 + 1, y1 + 1};
  }
  for (PointPeintre& p : points) p.x += dx, p.y += dy;
  const DescBrosse brosse = Brosse(couleur);
  peintre->Polygone(&brosse, nullptr, points, 6);
}

void CCadre::DessineBordSimple(CContexteDessin& contexte, uint32_t c1, uint32_t c2) {
  DessineFondSousBord(*this, contexte);
  const RECT& r = rect;
  // The order matters where the halves meet: the top-left one comes second and keeps the shared
  // corner.
  DessineDemiBord(contexte, r.left, r.bottom - 1, r.right - 1, r.top, c2, kBottomRight);
  DessineDemiBord(contexte, r.left, r.bottom - 1, r.right - 1, r.top, c1, kTopLeft);
}

// Draws two nested rings: cA and cB are the outer and inner top-left colours, cC and cD the outer
// and inner bottom-right ones. The outer top-left half starts at bottom - 2, so with one-pixel
// lines the bottom-left corner keeps cC.
void CCadre::DessineBordDouble(CContexteDessin& contexte, uint32_t cA, uint32_t cB, uint32_t cC, uint32_t cD,
                               const RECT& r) {
  DessineFondSousBord(*this, contexte);
  DessineDemiBord(contexte, r.left, r.bottom - 1, r.right - 1, r.top, cC, kBottomRight);
  DessineDemiBord(contexte, r.left, r.bottom - 2, r.right - 2, r.top, cA, kTopLeft);
  // The inner ring needs a height of at least 4: 4 - 1 = 3 passes the test, while a height of 3
  // gives 2 and gets the outer ring alone.
  if (r.bottom - r.top - 1 > 2) {
    DessineDemiBord(contexte, r.left + 1, r.bottom - 2, r.right - 2, r.top + 1, cD, kBottomRight);
    DessineDemiBord(contexte, r.left + 1, r.bottom - 3, r.right - 3, r.top + 1, cB, kTopLeft);
  }
}

void CCadre::DessineBordQuadruple(CContexteDessin& contexte, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4) {
  DessineBordDouble(contexte, c1, c2, c3, c4, rect);
  RECT interieur = rect;
  // The inner pair of rings starts two pixels further in and takes the same colours in reverse
  // order, which turns sunken into raised and the other way round.
  InflateRect(&interieur, -2, -2);
  const int32_t sansFond = std::exchange(bSansFond, 1);  // the background was drawn once
  DessineBordDouble(contexte, c4, c3, c2, c1, interieur);
  // Put back to the saved value rather than 0, because DessineSansFond may have set it for the
  // whole drawing.
  bSansFond = sansFond;
}

void CCadre::DessineDegradeGenre(CContexteDessin& contexte) {
  if (bSansFond || !contexte.hDC) return;
  // The gradient runs from white mixed with a base colour at 90 percent to that base. The base is
  // the frame's background colour if it has one, else black when the host asks for it, else the
  // face colour.
  uint32_t base = nCouleurRGB(ox::kCouleur3DFace);
  if (!bCouleurParDefaut(nCouleurFond)) {
    base = nCouleurRGB(nCouleurFond);
  } else if (bDegradeNoirParDefaut()) {
    base = kBlack;
  }
  RECT zone;
  CCadre::GetRectInterieur(rect, &zone);
  contexte.DecaleRect(zone);
  RemplitDegrade(contexte.hDC, zone, nMelangeCouleurs(kWhite, base, kGradientWhitePercent), base, true);
}

void CCadre::DessineLigneOmbre(CContexteDessin& contexte, uint32_t couleur) {
  HDC dc = contexte.hDC;
  if (!dc) return;
  RECT r = rect;
  contexte.DecaleRect(r);
  const StyloGDI stylo(couleur, 1);
  const ox::ScopedSelect select(dc, stylo.get());
  MoveToEx(dc, r.left, r.bottom - 1, nullptr);
  LineTo(dc, r.right, r.bottom - 1);
  // LineTo leaves out its end point. For a rectangle from 0,0 to 10,8 the bottom line covers x 0
  // to 9, and this one has to aim at y -1 to reach row 0.
  MoveToEx(dc, r.right - 1, r.bottom - 1, nullptr);
  LineTo(dc, r.right - 1, r.top - 1);
}

void CCadre::DessineBoiteSurbrillance(CContexteDessin& contexte, int32_t pourcentage, bool avecOmbre) {
  HDC dc = contexte.hDC;
  if (!dc) return;
  const uint32_t bord = ox::kCouleurFondSelection;
  const uint32_t remplissage = nMelangeCouleurs(nCouleurRGB(bord), nCouleurRGB(ox::kCouleurFondFenetre), pourcentage);
  RECT boite{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
  // With a shadow the box gives up one more pixel at right and bottom. In a 20 by 20 rectangle at
  // 0,0 it then covers 1 to 17, as GDI leaves out the right and bottom edges, and the shadow lies
  // at 19.
  if (avecOmbre) boite.right -= 1, boite.bottom -= 1;
  RECT boiteDC = boite;
  contexte.DecaleRect(boiteDC);
  {
    // The selections are declared after the brush and pen and so are undone first: a GDI object
    // must be out of the device context before it is deleted.
    const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(remplissage | ox::gnDrapeauPalette));
    const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, 1, nCouleurRGB(bord)));
    const ox::ScopedSelect selectBrosse(dc, brosse.get());
    const ox::ScopedSelect selectStylo(dc, stylo.get());
    ::Rectangle(dc, boiteDC.left, boiteDC.top, boiteDC.right, boiteDC.bottom);
  }
  // The gradient shows around the box only.
  const int etat = SaveDC(dc);
  ExcludeClipRect(dc, boiteDC.left, boiteDC.top, boiteDC.right, boiteDC.bottom);
  DessineDegradeGenre(contexte);
  RestoreDC(dc, etat);
}

void CCadre::DessineRectangleArrondi(CContexteDessin& contexte) {
  const int32_t cw = nDpiDepuis96(nLargeurCoin), ch = nDpiDepuis96(nHauteurCoin);
  const bool region = bUtiliseRegion();
  const bool decoupe = nGenre == ox::kFrameRoundedClipped;
  IPeintre* peintre = contexte.pclGetPeintre();
  RECT r = rect;
  contexte.DecaleRect(r);
  if (!bAvecFond || !pclFond) {
    int32_t etat = 0;
    if (decoupe && contexte.hDC) {
      etat = region ? contexte.nRestreintRect(RECT{rect.left, rect.top, rect.right + 1, rect.bottom + nLargeur + 1},
                                              ox::kClipAlsoPainterState)
                    : SaveDC(contexte.hDC);
      POINT coins[2] = {{r.left, r.top}, {r.right + 1, r.bottom + 1}};
      // The clip region counts in device units, so the corners are converted before it is built.
      LPtoDP(contexte.hDC, coins, 2);
      if (const ox::GdiObject<HRGN> rgn{CreateRoundRectRgn(coins[0].x, coins[0].y, coins[1].x, coins[1].y, cw, ch)})
        ExtSelectClipRgn(contexte.hDC, rgn.get(), RGN_AND);
    }
    if (!bSansFond && peintre) {
      const DescBrosse brosse = Brosse(nCouleurFond, nOpacite);
      const RectPeintre zone = VersPeintre(r);
      // The clipped kind drawn by the painter gets fill and outline in one rounded call. Otherwise
      // a plain rectangle is filled: the clip set above rounds it for the clipped kind, while the
      // plain rounded kind fills its corners too.
      if (decoupe && region) {
        const DescStylo stylo = Stylo(nCouleurLigne, nLargeur, !bCouleurParDefaut(nCouleurLigne) ? 0 : 1);
        peintre->RectangleArrondi(&brosse, &stylo, &zone, cw);
      } else if (!bCouleurParDefaut(nCouleurFond)) {
        peintre->Rectangle(&brosse, nullptr, &zone);
      }
    }
    // Undoes nRestreintRect or SaveDC. The painter's state was narrowed by nRestreintRect alone,
    // so it is restored in that case alone.
    if (etat) {
      RestoreDC(contexte.hDC, etat);
      if (region && peintre) peintre->RestaureEtat();
    }
  } else if (!bSansFond) {
    pclFond->DessineDegradeArrondi(contexte, rect, cw, ch);
  }
  if (bCouleurParDefaut(nCouleurLigne)) return;
  if (region) {
    if (!peintre) return;
    const DescStylo stylo = Stylo(nCouleurLigne, nLargeur, 1);
    const RectPeintre contour{r.left, r.top, r.right - 1 - r.left, r.bottom - 1 - r.top};
    // The outline is given as a position and a size ending at the last pixel; an odd corner size
    // is taken down to the even one below, 7 to 6.
    peintre->ContourArrondi(&stylo, &contour, (cw % 2) ? cw - 1 : cw);
    return;
  }
  HDC dc = contexte.hDC;
  if (!dc) return;
  // RoundRect also fills its inside with the selected brush; the null brush leaves the background
  // drawn above in view.
  const ox::ScopedSelect selectBrosse(dc, GetStockObject(NULL_BRUSH));
  const StyloGDI stylo(nCouleurLigne, nLargeur);
  const ox::ScopedSelect selectStylo(dc, stylo.get());
  RoundRect(dc, r.left, r.top, r.right, r.bottom, cw, ch);
}

void CCadre::DessineRectangleArrondiEclaire(CContexteDessin& contexte) {
  const int32_t cw = nLargeurCoin, ch = nHauteurCoin;
  IPeintre* peintre = contexte.pclGetPeintre();
  RECT r = rect;
  contexte.DecaleRect(r);
  if (!bAvecFond || !pclFond) {
    if (!bSansFond && contexte.hDC && peintre && !bCouleurParDefaut(nCouleurFond)) {
      // The painter fills a plain rectangle and the device context's clip rounds it. The clip has
      // to be gone before the outlines below, or it would apply to them as well.
      const int etat = SaveDC(contexte.hDC);
      // A clip region is in device units: a buffer that draws with its target's coordinates has moved its origin.
      POINT coins[2] = {{r.left, r.top}, {r.right + 1, r.bottom + 1}};
      LPtoDP(contexte.hDC, coins, 2);
      if (const ox::GdiObject<HRGN> rgn{CreateRoundRectRgn(coins[0].x, coins[0].y, coins[1].x, coins[1].y, cw, ch)})
        ExtSelectClipRgn(contexte.hDC, rgn.get(), RGN_AND);
      const DescBrosse brosse = Brosse(nCouleurFond);
      const RectPeintre zone = VersPeintre(r);
      peintre->Rectangle(&brosse, nullptr, &zone);
      RestoreDC(contexte.hDC, etat);
    }
  } else if (!bSansFond) {
    pclFond->DessineDegradeArrondi(contexte, rect, cw, ch);
  }
  if (!peintre) return;
  const int32_t x0 = r.left, y0 = r.top, x1 = r.right - 1, y1 = r.bottom - 1;
  const DescStylo lumiere = Stylo(kWhite, 1, 0, kLitOutlineAlpha);
  // For a 20 by 20 rectangle at 0,0 the light outline starts at 1,1 with a size of 18 and the main
  // one at 0,0 with a size of 19. Both end at 19, so with a one-pixel line the main outline, drawn
  // last, covers the light at right and bottom and leaves it showing at top and left.
  const RectPeintre interieur{x0 + 1, y0 + 1, x1 - x0 - 1, y1 - y0 - 1};
  peintre->ContourArrondi(&lumiere, &interieur, cw);
  const DescStylo stylo = Stylo(nCouleurLigne, nLargeur, 1);
  const RectPeintre contour{x0, y0, x1 - x0, y1 - y0};
  peintre->ContourArrondi(&stylo, &contour, cw);
}

void CCadre::DessineBoutonArrondi(CContexteDessin& contexte) {
  IPeintre* peintre = contexte.pclGetPeintre();
  if (!peintre) return;
  // The painter gets twice the stored corner size. The body stops nLargeur rows early to leave
  // room for the outline shifted down by that much: for 40 by 20 at 0,0 and a width of 1, the body
  // is 39 by 18 and the shifted outline ends at row 19.
  const int32_t rayon = 2 * nLargeurCoin, w = nLargeur;
  const int32_t x0 = rect.left + contexte.nOrigineX, y0 = rect.top + contexte.nOrigineY;
  const int32_t x1 = rect.right - 1 + contexte.nOrigineX, y1 = rect.bottom - w - 1 + contexte.nOrigineY;
  const int32_t W = x1 - x0, H = y1 - y0;
  if (!bCouleurParDefaut(nCouleurFond) && !bSansFond) {
    const DescBrosse brosse = Brosse(nCouleurFond, kButtonBackgroundAlpha);
    const RectPeintre zone{x0, y0, W, H};
    peintre->RectangleArrondi(&brosse, nullptr, &zone, rayon);
  }
  const RectPeintre decale{x0, y0 + w, W, H};
  const DescStylo exterieur = Stylo(kButtonOuterOutline, w, 1);
  peintre->ContourArrondi(&exterieur, &decale, rayon);
  if (contexte.hDC) {
    // Limits the second tone to the lower half of the shifted outline. This rectangle is given
    // without the context's origin, whereas the one for SetDecoupe already includes it; with the
    // numbers above and no origin, both begin at row 9.
    const int32_t etat =
        contexte.nRestreintRect(RECT{rect.left, rect.top + H / 2, rect.right, rect.bottom}, ox::kClipAlsoPainterState);
    const RectPeintre moitie{x0, y0 + H / 2, x1 + 1 - x0, y1 + w + 1 - (y0 + H / 2)};
    peintre->SetDecoupe(&moitie, 0);
    const DescStylo bas = Stylo(kButtonLowerOutline, w, 1);
    peintre->ContourArrondi(&bas, &decale, rayon);
    RestoreDC(contexte.hDC, etat);
    peintre->RestaureEtat();
  }
  const DescStylo contour = Stylo(nCouleurLigne, w, 1);
  const RectPeintre zone{x0, y0, W, H};
  peintre->ContourArrondi(&contour, &zone, rayon);
}

void CCadre::RemplitFondGDI(CContexteDessin& contexte, const RECT& zone) {
  if (bCouleurParDefaut(nCouleurFond)) return;
  if (bAvecFond && pclFond) {
    pclFond->DessineDegrade(contexte, zone);
    return;
  }
  if (!contexte.hDC) return;
  RECT r = zone;
  contexte.DecaleRect(r);
  // ExtTextOutW with ETO_OPAQUE and no text is a plain fill with the current background colour,
  // which stays set on the device context afterwards.
  SetBkColor(contexte.hDC, AvecPalette(nCouleurFond));
  ExtTextOutW(contexte.hDC, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

void CCadre::DessineImage(CContexteDessin& contexte) {
  if (!pclImageCadre) return;
  const int32_t dpi = nDpiDepuis96(ox::kReferenceDpi);
  pclImageCadre->SetDpi(dpi, dpi);
  if (pclImageCadre->bEstTransparent() && !bSansFond) RemplitFondGDI(contexte, rect);
  if (!pclImageCadre->pclGetSource()) {
    if (bCouleurParDefaut(nCouleurFond)) {
      // RemplitFondGDI reads the colour from the frame, so the face colour is lent to the field
      // and the stored value put back at once.
      const uint32_t fond = std::exchange(nCouleurFond, ox::kCouleur3DFace);
      RemplitFondGDI(contexte, rect);
      nCouleurFond = fond;
    }
    return;
  }
  pclImageCadre->Dessine(contexte, rect.right - rect.left, rect.bottom - rect.top,
                         bSansFond ? ox::kCouleurDefaut : nCouleurFond, rect.left, rect.top);
  uint32_t superposee = ox::kCouleurNonFixee;
  if (bGetCouleurFond(&superposee)) {
    const uint32_t fond = std::exchange(nCouleurFond, superposee);
    RemplitFondGDI(contexte, rect);
    nCouleurFond = fond;
  }
}

void CCadre::DessineCroixImageAbsente(CContexteDessin& contexte) {
  DessineFond(contexte);
  IPeintre* peintre = contexte.pclGetPeintre();
  if (!peintre) return;
  const DescStylo stylo = Stylo(kRed, 1);
  const int32_t dx = contexte.nOrigineX, dy = contexte.nOrigineY;
  peintre->Ligne(&stylo, PointPeintre{rect.left + dx, rect.top + dy}, PointPeintre{rect.right + dx, rect.bottom + dy});
  peintre->Ligne(&stylo, PointPeintre{rect.right + dx, rect.top + dy}, PointPeintre{rect.left + dx, rect.bottom + dy});
}

void CCadre::DessineFleche(CContexteDessin& contexte, int32_t direction, int32_t marge, uint32_t couleur,
                           bool agrandit) {
  IPeintre* peintre = contexte.pclGetPeintre();
  if (!peintre) return;
  const int32_t plus = agrandit ? 1 : 0;
  const int32_t x0 = rect.left + plus, y0 = rect.top + plus;
  const int32_t w = rect.right - rect.left + plus, h = rect.bottom - rect.top + plus;
  const int32_t cx = (w + 2 * x0 + 1) / 2, cy = (h + 1 + 2 * y0) / 2;
  const int32_t w2 = w - 2 * marge, h2 = h - 2 * marge;
  const bool vertical = direction == kArrowUp || direction == kArrowDown;
  // The triangle is about twice as wide as it is deep, so the available depth counts double. In a
  // 16 by 16 rectangle with a margin of 4, w2 and h2 are 8, taille is min(8, 16) = 8 and n is 4
  // lines.
  int32_t taille = vertical ? std::min(w2, 2 * h2) : std::min(h2, 2 * w2);
  if (taille == 2 && marge > 0) taille = 3;
  const int32_t n = (taille + 1) / 2;
  const DescStylo stylo = Stylo(couleur, 1);
  const int32_t dx = contexte.nOrigineX, dy = contexte.nOrigineY;
  for (int32_t i = 0; i < n; ++i) {
    PointPeintre a, b;
    if (vertical) {
      const int32_t y = direction == kArrowUp ? y0 + (h - n) / 2 + i : y0 + (n + h) / 2 - 1 - i;
      a = {cx - 1 - i, y}, b = {cx + i, y};
    } else {
      const int32_t x = direction == kArrowLeft ? x0 + (w - n) / 2 + i : x0 + (n + w) / 2 - 1 - i;
      a = {x, cy - 1 - i}, b = {x, cy + i};
    }
    peintre->Ligne(&stylo, PointPeintre{a.x + dx, a.y + dy}, PointPeintre{b.x + dx, b.y + dy});
  }
}

// Narrows the device context to the rounded interior and answers the SaveDC state, which the
// caller needs for RestoreDC. For other kinds, or with no device context, it answers 0 and changes
// nothing.
int32_t CCadre::nClipForme(CContexteDessin& contexte) {
  if (!bGenreForme() || !contexte.hDC) return 0;
  const int32_t etat = SaveDC(contexte.hDC);
  RECT r;
  // Unlike DessineFond this goes through the virtual call, so a caption frame answers with its own
  // interior.
  GetRectInterieur(rect, &r);
  contexte.DecaleRect(r);
  // A clip region is in device units: a moved window origin (a buffer's, a printed page's) moves it too.
  POINT coins[2] = {{r.left, r.top}, {r.right + 1, r.bottom + 1}};
  LPtoDP(contexte.hDC, coins, 2);
  if (const ox::GdiObject<HRGN> rgn{CreateRoundRectRgn(coins[0].x, coins[0].y, coins[1].x, coins[1].y,
                                                       nDpiDepuis96(nLargeurCoin), nDpiDepuis96(nHauteurCoin))})
    ExtSelectClipRgn(contexte.hDC, rgn.get(), RGN_AND);
  return etat;
}

// Draws one pass of a model or circle. The pass values are the drawing flags themselves: the
// outline pass is a drawing without fill, the fill pass one without outline. Other kinds draw
// nothing here.
void CCadre::DessinePasse(CContexteDessin& contexte, int32_t passe) {
  if (nGenre == ox::kFrameModel)
    DessineModele(contexte, passe);
  else if (nGenre == ox::kFrameCircle)
    DessineCercle(contexte, passe);
}

void CCadre::DessineModele(CContexteDessin& contexte, int32_t drapeaux) {
  if (IsRectEmpty(&rect) || !pclModele) return;
  // The shape narrows the caller's painter, which draws the face next; a copy's painter would be let go at once.
  if (contexte.hDC && !(drapeaux & kModelShapeOnly)) {
    CContexteDessinSansOrigine sansOrigine(contexte, 0);
    DessineAvecModele(pclModele, sansOrigine, drapeaux);
    return;
  }
  DessineAvecModele(pclModele, contexte, drapeaux);
}

void CCadre::DessineAvecModele(IModele* modele, CContexteDessin& contexte, int32_t drapeaux) {
  RemplissageModele remplissage{};
  if (bCouleurParDefaut(nCouleurFond) || bSansFond) {
    remplissage.nStyle = kModelFillNone;
  } else {
    remplissage.nCouleur = nCouleurFond;
    remplissage.nStyle = kModelFillColour;
  }
  modele->SetRemplissage(&remplissage);
  IRenduModele* rendu = ox::pclGetRenduModele();
  if (!rendu) return;
  // The factor is how much nDpiDepuis96 enlarges 1000: an answer of 1500 gives 1.5. DessineCercle
  // sets kModelUnscaled on a device context, which forces 1.0.
  const double facteur = (drapeaux & kModelUnscaled) ? 1.0 : nDpiDepuis96(kModelScaleBase) / double(kModelScaleBase);
  CEchelleModele echelle(facteur);
  RECT r{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
  if (modele->nQuestion25() && modele->nQuestion31() && !modele->nQuestionPartie(kModelPart5)) {
    CoteModele gauche{};
    modele->GetCoteGauche(&gauche);
    // A left side 2 or 4 wide takes back the pixel cut off above; one 1 or 3 wide does not.
    if (gauche.dLargeur >= kModelWideSide && gauche.dLargeur != kModelThreeSide) r.right += 1, r.bottom += 1;
  }
  contexte.DecaleRect(r);
  IPeintre* peintre = contexte.pclGetPeintre();
  if (drapeaux & kModelShapeOnly) {
    // The narrowed painter is the result of this pass, so its state is neither saved nor restored
    // here.
    if (rendu->bAccepte(modele)) rendu->DessineForme(peintre, modele, &r, &echelle);
    rendu->Libere();
    return;
  }
  if (bAvecFond && !(drapeaux & kModelNoFill) && peintre) {
    // The shape serves as a clip for DessineFond, which paints a rectangular zone. The state is
    // restored before the outline is drawn, so that the clip does not apply to it.
    peintre->SauveEtat();
    rendu->DessineForme(peintre, modele, &r, &echelle);
    DessineFond(contexte);
    peintre->RestaureEtat();
  }
  if (!(drapeaux & kModelNoFill) && !bCouleurParDefaut(nCouleurFond) && !bAvecFond && !bSansFond)
    rendu->DessineFond(peintre, modele, &r, &echelle, 1);
  if (!(drapeaux & kModelNoOutline)) rendu->DessineContour(peintre, &r, modele, &echelle);
  rendu->Libere();
}

void CCadre::DessineCercle(CContexteDessin& contexte, int32_t drapeaux) {
  if (IsRectEmpty(&rect)) return;
  IModele* modele = pclGetModele();
  if (!modele) return;
  modele->SetLargeurBord(nLargeur);
  // Without a line colour or width the border takes the background colour and blends with the
  // disc; if that is the default colour too, the border is hidden.
  const uint32_t couleur = (bCouleurParDefaut(nCouleurLigne) || nLargeur == 0) ? nCouleurFond : nCouleurLigne;
  modele->SetCouleurBord(couleur);
  modele->SetBordVisible(!bCouleurParDefaut(couleur) && std::max(nLargeur, 1) >= 1);
  RemplissageModele remplissage{nCouleurFond, kModelFillColour};
  modele->SetRemplissage(&remplissage);
  const CoteModele cote{nCote, double(nLargeur)};
  modele->SetCoteHaut(&cote);
  modele->SetCoteGauche(&cote);
  modele->SetCoteBas(&cote);
  modele->SetCoteDroit(&cote);
  // DessineAvecModele draws in the frame's rect, so rect itself is replaced for a while by a
  // centred square. A 100 by 60 frame at 0,0 becomes 20,0 to 80,60, with one pixel more at right
  // and bottom in the shape and fill passes. No return may come between here and the line that
  // puts it back.
  const RECT garde = rect;
  const int32_t largeur = rect.right - rect.left, hauteur = rect.bottom - rect.top;
  const int32_t cote2 = std::min(largeur, hauteur);
  const int32_t plus = (drapeaux & (kModelShapeOnly | kModelNoOutline)) ? 1 : 0;
  rect.left = garde.left + (largeur - cote2) / 2;
  rect.top = garde.top + (hauteur - cote2) / 2;
  rect.right = rect.left + cote2 + plus;
  rect.bottom = rect.top + cote2 + plus;
  // Half the side as corner size in both directions turns the square into a circle: a side of 60
  // gives 30.
  modele->SetForme(kModelCornerKind, cote2 / 2.0, cote2 / 2.0);
  if (contexte.hDC && (drapeaux & kModelShapeOnly)) {
    // The shape narrows the caller's painter, which draws the face next.
    DessineAvecModele(modele, contexte, drapeaux | kModelUnscaled);
  } else if (contexte.hDC) {
    CContexteDessinSansOrigine sansOrigine(contexte, 0);
    DessineAvecModele(modele, sansOrigine, drapeaux | kModelUnscaled);
  } else {
    DessineAvecModele(modele, contexte, drapeaux);
  }
  rect = garde;
  // Releases the model obtained from pclGetModele, once the last drawing has used it.
  modele->nLibere();
}
