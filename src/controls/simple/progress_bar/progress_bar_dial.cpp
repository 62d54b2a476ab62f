/*
 * Draws the progress bar as a round dial, with either a needle or a coloured band that grows with
 * the value. Positions come from the style's centre and angles and from `dRayon`, recomputed on
 * each call, so a resize needs no stored geometry. `PeintContenu` lays down the frame, face, band,
 * ticks and needle in that order, each over the last. A cumulative dial also keeps a bitmap of
 * itself, to which a rising value adds only its new slices. `Redessine` drops that bitmap whenever
 * such an increment is not possible.
 */
#include "controls/simple/progress_bar/progress_bar_dial.h"

#include <stdio.h>

#include <float.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <ox220obj/painter.h>

#include <ox220obj/painter_image.h>

#include "controls/base/control_geometry.h"
#include "controls/simple/progress_bar/progress_bar.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/canvas/drawing_primitives.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/progress_bar_element.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// Tick length as a share of the radius, unless the style asks for the fixed length below, in
// pixels at 96 DPI.
constexpr double kRatioGraduation = 0.07;
constexpr int32_t kGraduationFixe = 2;
// Room that a label takes along the radius, in font heights.
constexpr double kHauteurLibelle = 1.5;
constexpr double kEcartLibelleExterieur = 0.02;
// The dial's frame kind that outlines the circle.
constexpr int32_t kGenreCercle = 2;
// The needle's shadow: two pixels right and down, black at this opacity.
constexpr int32_t kDecalageOmbre = 2;
constexpr uint8_t kOpaciteOmbre = 0x20;
constexpr uint8_t kOpaque = 0xFF;
// The end of a needle shape's list of points.
constexpr double kFinForme = 666;
// A walk along the range stops after this many steps, however small the step is against the bounds.
constexpr int32_t kPasMaximum = 10000;
// Pen widths of the major ticks.
constexpr int32_t kStyloFin = 1, kStyloMoyen = 2, kStyloLarge = 3;
// The slices of the cumulative band get finer on larger dials.
constexpr int32_t kLargeursFinesse[] = {64, 128, 256};
// The band's slices start at a fifth of a graduation step, the same as a minor tick, before the
// client's width refines them.
constexpr int32_t kSousPasBande = 5;

// A corner of a needle: `t` runs along it from the tail's end (0) to the tip (1), `w` across it in
// needle widths, so -0.5 and 0.5 are its two edges.
struct PointForme {
  double t;
  double w;
};
constexpr PointForme kForme1[] = {{0, -0.5}, {1, 0}, {0, 0.5}, {kFinForme, 0}};
constexpr PointForme kForme2[] = {{0, -0.5}, {0.95, -0.5}, {1, 0}, {0.95, 0.5}, {0, 0.5}, {kFinForme, 0}};
constexpr PointForme kForme3[] = {{0, -0.5}, {0.85, -0.5}, {1, 0}, {0.85, 0.5}, {0, 0.5}, {kFinForme, 0}};
// The negative `t` puts a point behind the tail's end: with a length of 80 and a tail of 20 it
// lies at -0.25 * 100 - 20 = -45 from the centre.
constexpr PointForme kForme4[] = {{0, -0.5}, {1, 0}, {0, 0.5}, {-0.25, 0}, {kFinForme, 0}};
// Besides being the default shape, these four corners carry the colours of the relief, so their
// order matters to `DessineFormeAiguille`.
constexpr PointForme kFormeDroite[] = {{0, -0.5}, {1, -0.5}, {1, 0.5}, {0, 0.5}, {kFinForme, 0}};

const PointForme* pFormeAiguille(int32_t nForme) {
  switch (nForme) {
    case 1:
      return kForme1;
    case 2:
      return kForme2;
    case 3:
      return kForme3;
    case 4:
      return kForme4;
    default:
      return kFormeDroite;
  }
}

double dRadians(double dDegres) { return dDegres * kPi / 180.0; }

// Whether a step is too small against a value to move it: a walk by that step from there would stand still.
// Measured against the value's own precision, so that extended-precision registers decide it as memory does.
bool bPasPerdu(double dValeur, double dPas) { return !(std::fabs(dPas) > std::fabs(dValeur) * DBL_EPSILON); }

void Segment(HDC hdc, POINT a, POINT b, uint32_t nCouleur, int32_t nLargeur) {
  // The pen is declared before its selection, so it is destroyed after it: GDI does not delete a
  // pen that is still selected.
  const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, nLargeur, nCouleurRGB(nCouleur)));
  const ox::ScopedSelect choix(hdc, stylo.get());
  MoveToEx(hdc, a.x, a.y, nullptr);
  LineTo(hdc, b.x, b.y);
}

// A filled polygon through the painter (with its opacity), else through GDI when it is opaque.
void Polygone(CContexteDessin& contexte, const std::vector<POINT>& points, uint32_t nCouleur, uint8_t nOpacite) {
  if (points.size() < 3) return;
  if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
    std::vector<PointPeintre> sommets;
    for (const POINT& p : points) sommets.push_back(PointPeintre{p.x, p.y});
    DescBrosse brosse = ox::BrossePrimitive(nCouleur);
    brosse.nAlpha = nOpacite;
    pclPeintre->Polygone(&brosse, nullptr, sommets.data(), int32_t(sommets.size()));
    return;
  }
  // Plain GDI polygons have no opacity, so without a painter a translucent shape such as the
  // needle's shadow is left out rather than drawn solid.
  if (!contexte.hDC || nOpacite != kOpaque) return;
  const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(nCouleurRGB(nCouleur)));
  const ox::ScopedSelect choixBrosse(contexte.hDC, brosse.get());
  // Without a pen the polygon gets no outline in a foreign colour.
  const ox::ScopedSelect choixStylo(contexte.hDC, GetStockObject(NULL_PEN));
  Polygon(contexte.hDC, points.data(), int32_t(points.size()));
}
}  // namespace

CVueChampJaugeCirculaire_Win32::CVueChampJaugeCirculaire_Win32(CChampJauge* pclJauge)
    : CVueChampJauge_Win32(pclJauge) {}

CVueChampJaugeCirculaire_Win32::~CVueChampJaugeCirculaire_Win32() { LibereImageCumul(); }

// Paints the whole gauge, at its present value, into a new bitmap of the client's size. On failure
// no bitmap is held and the caller falls back to an ordinary repaint.
bool CVueChampJaugeCirculaire_Win32::bCreeImageCumul(HDC hEcran, HDC hMemoire, SIZE taille) {
  // Made compatible with the screen's context, not the memory one: a new memory context holds a
  // monochrome bitmap, and a bitmap compatible with it would have no colours.
  m_imageCumul.reset(CreateCompatibleBitmap(hEcran, taille.cx, taille.cy));
  if (!m_imageCumul) return false;
  m_tailleCumul = taille;
  {
    // The inner block ends the selection before the caller selects the bitmap again.
    const ox::ScopedSelect selection(hMemoire, m_imageCumul.get());
    CContexteDessin contexte(hMemoire, POINT{0, 0}, 0);
    Jauge().Peint(contexte, false, nullptr);
  }
  m_bCumulValide = true;
  return true;
}

// Clears the bitmap, its size and its validity together, so that `bDessineIncrement` builds all
// three afresh.
void CVueChampJaugeCirculaire_Win32::LibereImageCumul() {
  m_imageCumul.reset();
  m_tailleCumul = SIZE{};
  m_bCumulValide = false;
}

// ---- Geometry

POINT CVueChampJaugeCirculaire_Win32::Centre() const {
  return Jauge().ConvertitTaille(pclStyle()->nCentreX, pclStyle()->nCentreY);
}

// The largest radius that the dial may use. It starts from the client's smaller side, then each
// diagonal that the dial's arc covers limits it to the nearer of the two edges on that side. For
// an arc from -180 to 0 centred at (100, 100) in a client of 200 by 110, only -135 and -45 count,
// each allowing 100; the 10 pixels below the centre do not shrink the dial.
double CVueChampJaugeCirculaire_Win32::dRayon() const {
  const CChampJauge& jauge = Jauge();
  const CElementStyleJauge* pclElement = pclStyle();
  const int32_t w = jauge.Geometrie().nLargeurClient, h = jauge.Geometrie().nHauteurClient;
  const POINT c = Centre();
  double r = std::min(w, h);
  const double dDebut = pclElement->dAngleDebut, dFin = pclElement->dAngleFin;
  const struct {
    double dAngle;
    int32_t nLimite;
  } diagonales[] = {{-135, std::min(c.x, c.y)},
                    {-45, std::min(w - c.x, c.y)},
                    {45, std::min(w - c.x, h - c.y)},
                    {135, std::min(c.x, h - c.y)}};
  for (const auto& d : diagonales)
    if (d.dAngle >= dDebut && d.dAngle <= dFin) r = std::min(r, double(d.nLimite));
  // A centre outside the client gives a negative limit; the radius then becomes 0, which the
  // callers that divide by it test for.
  return std::max(r, 0.0);
}

// Client coordinates grow downwards, so adding the sine makes angles run clockwise: 90 degrees at
// radius 50 lies 50 pixels below the centre.
POINT CVueChampJaugeCirculaire_Win32::PointSurCercle(double dAngle, double r) const {
  const POINT c = Centre();
  const double a = dRadians(dAngle);
  // `floor` of the value plus a half rounds to the nearest pixel on both sides of the centre; a
  // bare cast would pull every point towards it.
  return POINT{c.x + int32_t(floor(r * cos(a) + 0.5)), c.y + int32_t(floor(r * sin(a) + 0.5))};
}

int32_t CVueChampJaugeCirculaire_Win32::nLongueurGraduation() const {
  if (pclStyle()->nOptionsCadran & ox::kDialFixedTick) return Jauge().nDpiDepuis96(kGraduationFixe);
  // The fraction is cut off: a radius of 150 gives 10.5, thus 10 pixels.
  return int32_t(kRatioGraduation * dRayon());
}

// The value between two major ticks, taken from the power of ten of the range. A range of 250
// gives e = 2 and a base of 100 / 10 = 10, thus 25 steps of 10.
double CVueChampJaugeCirculaire_Win32::dPasGraduation() const {
  const double d = Jauge().Plage().Maximum() - Jauge().Plage().Minimum();
  // An empty range has no logarithm to take; the step of 1 keeps callers from dividing or walking
  // by zero.
  if (!(d > 0)) return 1;
  const double e = floor(log10(d));
  const double dBase = pow(10.0, e) / 10.0;
  const double n = floor(d / dBase);
  if (dBase == 1) return dBase;
  if (n < 3) return dBase / 5;
  if (n < 5) return dBase / 2;
  return dBase;
}

int32_t CVueChampJaugeCirculaire_Win32::nHauteurLibelle() const {
  // Windows font heights may be negative, which asks for a character height instead of a cell
  // height, so the sign is dropped.
  return Jauge().nDpiDepuis96(std::abs(pclStyle()->styleCadran.police().nGetHauteur()));
}

// The label's room as a share of the radius: a height of 16 on a radius of 200 gives 1.5 * 16 /
// 200 = 0.12.
double CVueChampJaugeCirculaire_Win32::dRatioHauteurLibelle() const {
  const double r = dRayon();
  if (!(r > 0)) return 0;
  return kHauteurLibelle * nHauteurLibelle() / r;
}

// The radius of the tick circle as a share of the dial's. Labels outside push the ticks inwards by
// their own room: a band radius of 0.9 with labels of 0.12 leaves 0.78.
double CVueChampJaugeCirculaire_Win32::dRatioGraduation() const {
  double dRatio = pclStyle()->dRayonBande;
  if (pclStyle()->nOptionsCadran & ox::kDialLabelsOutside) dRatio -= dRatioHauteurLibelle();
  return dRatio;
}

// Tells whether two values put the needle's tip on the same pixel. The tip moves farthest of the
// points on the needle's forward axis, so it is the one compared.
bool CVueChampJaugeCirculaire_Win32::bMemePointeAiguille(double dAvant, double dApres) {
  const double dLongueur = pclStyle()->dLongueurAiguille * dRayon();
  const POINT a = PointSurCercle(Jauge().dValeurVersAngle(dAvant), dLongueur);
  const POINT b = PointSurCercle(Jauge().dValeurVersAngle(dApres), dLongueur);
  return a.x == b.x && a.y == b.y;
}

// ---- Drawing

void CVueChampJaugeCirculaire_Win32::PeintContenu(CContexteDessin& contexte) {
  if (!m_pclChamp || !pclStyle()) return;
  CChampJauge& jauge = Jauge();
  const bool bCumulatif = jauge.nGetCadranCumulatif() != 0;
  // The pass that paints the needle apart draws nothing else, not even the frame. A cumulative
  // dial has no needle, so it ignores this flag.
  if (!bCumulatif && bAiguilleSeule) {
    DessineAiguille(contexte);
    return;
  }
  CElementStyleJauge* pclElement = pclStyle();
  // The frame takes the current client size before it draws, and its inner rectangle is read
  // afterwards for `m_rectContenu`.
  pclElement->cadreBarre.SetRect(RECT{0, 0, jauge.Geometrie().nLargeurClient, jauge.Geometrie().nHauteurClient});
  pclElement->cadreBarre.Dessine(contexte);
  pclElement->cadreBarre.GetRectInterieurPropre(&m_rectContenu);
  DessineCadran(contexte);
  // The band goes under the ticks, which would otherwise disappear beneath its filled slices.
  if (bCumulatif) DessineBandeCumul(contexte, jauge.Plage().Minimum(), jauge.Plage().Valeur());
  DessineGraduations(contexte);
  if (bCumulatif) return;
  // TODO(windows): the controls that lie over the dial in the window's painting order, up to the needle layer
  // offset, are drawn here between the dial and its needle once the window paints in layers.
  if (!bFondSeul) DessineAiguille(contexte);
}

// Draws the face picture cut to the circle, then either the front picture or, when none is
// defined, the circle's outline.
void CVueChampJaugeCirculaire_Win32::DessineCadran(CContexteDessin& contexte) {
  CChampJauge& jauge = Jauge();
  CElementStyleJauge* pclElement = pclStyle();
  const POINT c = Centre();
  // Two pixels less than the radius keep the outline inside the client.
  const int32_t k = int32_t(dRayon() - 2);
  RECT cercle{c.x - k, c.y - k, c.x + k, c.y + k};
  contexte.DecaleRect(cercle);
  RECT client{0, 0, jauge.Geometrie().nLargeurClient, jauge.Geometrie().nHauteurClient};
  contexte.DecaleRect(client);
  // The pictures are fitted to the whole client, not to the circle's square.
  const RectPeintre tout{client.left, client.top, client.right - client.left, client.bottom - client.top};
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (IImagePeintre* pclFace = pclElement->imageFace.hGetImage(); pclFace && pclPeintre && contexte.hDC) {
    const ox::ScopedDcState etat(contexte.hDC);
    const ox::GdiObject<HRGN> region(CreateEllipticRgnIndirect(&cercle));
    // The intersection keeps any clipping already set on the context. GDI copies the region, so
    // its handle may be deleted at the end of the block.
    ExtSelectClipRgn(contexte.hDC, region.get(), RGN_AND);
    pclPeintre->DessineImage(pclFace, &pclElement->imageFace.parametres, &tout);
  }
  if (!pclElement->imageDevant.bDefini()) {
    if (pclElement->cadreCadran.nGenre == kGenreCercle && contexte.hDC) {
      const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, std::max(pclElement->cadreCadran.nLargeur, 1),
                                                nCouleurRGB(pclElement->cadreCadran.nCouleurLigne)));
      const ox::ScopedSelect choixStylo(contexte.hDC, stylo.get());
      const ox::ScopedSelect choixBrosse(contexte.hDC, GetStockObject(NULL_BRUSH));
      Ellipse(contexte.hDC, cercle.left, cercle.top, cercle.right, cercle.bottom);
    }
  } else if (IImagePeintre* pclDevant = pclElement->imageDevant.hGetImage(); pclDevant && pclPeintre) {
    pclPeintre->DessineImage(pclDevant, &pclElement->imageDevant.parametres, &tout);
  }
}

// Draws a one-pixel arc from `dDebut` clockwise to `dFin`, both in the dial's degrees.
void CVueChampJaugeCirculaire_Win32::Arc(CContexteDessin& contexte, double dRayonArc, double dDebut, double dFin,
                                         uint32_t nCouleur) {
  if (!contexte.hDC) return;
  const POINT c = Centre();
  const int32_t r = int32_t(dRayonArc);
  if (r <= 0) return;
  POINT a = PointSurCercle(dDebut, r), b = PointSurCercle(dFin, r);
  // GDI takes equal end points as a whole ellipse, so an arc too short to span a pixel would come
  // out as a full circle.
  if (a.x == b.x && a.y == b.y) return;
  const int32_t ox = contexte.nOrigineX, oy = contexte.nOrigineY;
  const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, 1, nCouleurRGB(nCouleur)));
  const ox::ScopedSelect choix(contexte.hDC, stylo.get());
  // GDI arcs run counter-clockwise; the dial's angles grow clockwise, so the end comes first.
  ::Arc(contexte.hDC, c.x - r + ox, c.y - r + oy, c.x + r + ox, c.y + r + oy, b.x + ox, b.y + oy, a.x + ox, a.y + oy);
}

// Draws the band's circles, the major and minor ticks, then the labels, as the style's options
// ask. Each walk computes its value as the minimum plus k steps instead of adding up, so rounding
// errors do not pile up along the range.
void CVueChampJaugeCirculaire_Win32::DessineGraduations(CContexteDessin& contexte) {
  CChampJauge& jauge = Jauge();
  CElementStyleJauge* pclElement = pclStyle();
  const uint32_t o = pclElement->nOptionsCadran;
  const double dMin = jauge.Plage().Minimum(), dMax = jauge.Plage().Maximum();
  const double r = dRayon();
  const double dRayonGraduation = dRatioGraduation() * r;
  const int32_t nLongueur = nLongueurGraduation();
  const int32_t nLongueurMajeure = (o & ox::kDialDoubleMajor) ? 2 * nLongueur : nLongueur;
  const double dPas = dPasGraduation();
  const double dPasMineur = dPas / 5;
  const bool bMajeures = o & ox::kDialMajorTicks, bMineures = o & ox::kDialMinorTicks;
  const int32_t ox = contexte.nOrigineX, oy = contexte.nOrigineY;
  // A tick runs inwards from the tick circle; the context's origin is added here because
  // `PointSurCercle` works in client coordinates.
  auto graduation = [&](double dValeur, int32_t nLong, uint32_t nCouleur, int32_t nLargeur) {
    if (!contexte.hDC) return;
    const double a = jauge.dValeurVersAngle(dValeur);
    POINT p1 = PointSurCercle(a, dRayonGraduation), p2 = PointSurCercle(a, dRayonGraduation - nLong);
    p1.x += ox, p1.y += oy, p2.x += ox, p2.y += oy;
    Segment(contexte.hDC, p1, p2, nCouleur, nLargeur);
  };
  // A step too small to move the value from the minimum draws no walk at all.
  const bool bMarche = dMax > dMin && !bPasPerdu(dMin, dPas);
  if ((o & ox::kDialBand) && (bMajeures || bMineures)) {
    const double a1 = jauge.dValeurVersAngle(dMin), a2 = jauge.dValeurVersAngle(dMax);
    Arc(contexte, dRayonGraduation, a1, a2, pclElement->nCouleurGraduationMineure);
    // The inner circle lies one plain tick length in, so doubled major ticks reach past it.
    Arc(contexte, dRayonGraduation - nLongueur, a1, a2, pclElement->nCouleurGraduationMineure);
  }
  if (bMajeures) {
    const int32_t nBout = (o & ox::kDialThinPens) ? kStyloFin : kStyloLarge;
    // The two ends are drawn apart from the walk: they take their own pen width, and the maximum
    // gets its tick even when no whole number of steps reaches it.
    graduation(dMin, nLongueurMajeure, pclElement->nCouleurGraduation, nBout);
    graduation(dMax, nLongueurMajeure, pclElement->nCouleurGraduation, nBout);
    const int32_t nPas =
        (o & ox::kDialThinPens) ? kStyloFin : ((o & ox::kDialMajorPenWide) ? kStyloLarge : kStyloMoyen);
    for (int32_t k = 1; bMarche && k < kPasMaximum; ++k) {
      // Starts at k = 1 and stops before the maximum, as both ends are already drawn.
      const double v = dMin + k * dPas;
      if (v >= dMax) break;
      graduation(v, nLongueurMajeure, pclElement->nCouleurGraduation, nPas);
    }
  }
  if (bMineures && dPasMineur > 0 && !bPasPerdu(dMin, dPasMineur)) {
    for (int32_t k = 0; k < kPasMaximum; ++k) {
      const double v = dMin + k * dPasMineur;
      if (v > dMax) break;
      // Every fifth minor step falls on a major one: with steps of 10 and 2, k = 5 gives 10, which
      // already has its tick. Without major ticks these places are drawn as minor ones.
      if (bMajeures && k % 5 == 0) continue;
      graduation(v, nLongueur, pclElement->nCouleurGraduationMineure, kStyloFin);
    }
  }
  if (!(o & ox::kDialLabels) || !bMarche) return;
  const int32_t nHauteur = nHauteurLibelle();
  // Labels thin out when the font is large against the radius. At a height of 16, a radius of 200
  // labels each major step, 60 every second one (80 > 60) and 40 every fifth (48 > 40).
  double dPasLibelle = dPas;
  if (3 * nHauteur > r)
    dPasLibelle *= 5;
  else if (5 * nHauteur > r)
    dPasLibelle *= 2;
  const double dRatioHauteur = dRatioHauteurLibelle();
  // Inside labels lie beyond the ticks towards the centre: a band of 0.9, ticks of 0.07 and labels
  // of 0.12 put them at 0.71. Outside ones take 0.9 - 0.06 + 0.02 = 0.86.
  double dRatioLibelle = pclElement->dRayonBande - (r > 0 ? nLongueur / r : 0) - dRatioHauteur;
  if (o & ox::kDialLabelsOutside) dRatioLibelle = pclElement->dRayonBande - dRatioHauteur / 2 + kEcartLibelleExterieur;
  double dDernier = dMin;
  bool bPremier = true;
  for (int32_t k = 0; k < kPasMaximum; ++k) {
    double v = dMin + k * dPasLibelle;
    // A last step that misses the maximum by a rounding error is taken as the maximum, or it could
    // be passed over or labelled twice.
    if (std::fabs(dMax - v) < dPasLibelle * 1e-10) v = dMax;
    if (v > dMax) break;
    // Labels show whole parts only, so a value with the same whole part as the one before gets
    // none: steps of 0.5 from 0 label 0 and 1, not 0.5.
    if (bPremier || trunc(v) != trunc(dDernier)) DessineLibelle(contexte, v, dRatioLibelle * r);
    bPremier = false;
    dDernier = v;
    if (v == dMax) break;
  }
  // The maximum gets its own label only if the last step leaves it room. With steps of 10, a range
  // of 0 to 255 labels 255 after 250, while one of 0 to 101 stops at 100.
  if (dDernier != dMax && dMax - dDernier > 0.2 * dPas) DessineLibelle(contexte, dMax, dRatioLibelle * r);
}

// Writes one label centred on its point of the circle. The text is measured before the font turns,
// so the rectangle has the upright text's size.
void CVueChampJaugeCirculaire_Win32::DessineLibelle(CContexteDessin& contexte, double dValeur, double dRayonLibelle) {
  CElementStyleJauge* pclElement = pclStyle();
  CStyleTexte& style = pclElement->styleCadran;
  // The whole part, which may lie beyond the 32-bit integers; a value between -1 and 0 reads 0, not -0.
  wchar_t szTexte[64];
  swprintf(szTexte, 64, L"%.0f", trunc(dValeur) + 0.0);
  int32_t w = 0, h = 0;
  style.Mesure(&contexte, szTexte, &w, &h, 0);
  const double a = Jauge().dValeurVersAngle(dValeur);
  const bool bTourne = (pclElement->nOptionsCadran & ox::kDialLabelsTurned) != 0;
  // At the top of the dial, -90 degrees, the font's angle is 0 and the text stands upright; on the
  // right, at 0, it is -90.
  if (bTourne) style.police().SetAngle(int32_t(-a - 90));
  const POINT p = PointSurCercle(a, dRayonLibelle);
  const RECT r{p.x - w / 2 + 1, p.y - h / 2, p.x + w / 2 + 2, p.y + h / 2 + 1};
  style.DessineTexteDans(&contexte, szTexte, r, false);
  // The style's font serves the following labels and measures too, so its angle goes back to 0.
  if (bTourne) style.police().SetAngle(0);
}

// Draws the needle's shape turned to an angle and moved by `dx` and `dy`, which set the shadow off
// from the needle. The tail extends behind the centre by `dQueue`.
void CVueChampJaugeCirculaire_Win32::DessineFormeAiguille(CContexteDessin& contexte, double dAngle, double dLongueur,
                                                          double dQueue, uint32_t nCouleur, uint8_t nOpacite,
                                                          int32_t dx, int32_t dy) {
  CElementStyleJauge* pclElement = pclStyle();
  const POINT c = Centre();
  const double co = cos(dRadians(dAngle)), si = sin(dRadians(dAngle));
  const double nLargeur = Jauge().nDpiDepuis96(pclElement->nLargeurAiguille);
  auto place = [&](const PointForme& f) {
    // Maps 0..1 onto the whole needle, with the dial's centre at 0: a length of 80 and a tail of
    // 20 put t = 0 at -20, t = 0.95 at 75 and t = 1 at 80.
    const double d = f.t * (dLongueur + dQueue) - dQueue;
    return POINT{int32_t(c.x + co * d - si * f.w * nLargeur) + contexte.nOrigineX + dx,
                 int32_t(c.y + si * d + co * f.w * nLargeur) + contexte.nOrigineY + dy};
  };
  std::vector<POINT> points;
  for (const PointForme* f = pFormeAiguille(pclElement->nFormeAiguille); f->t != kFinForme; ++f)
    points.push_back(place(*f));
  Polygone(contexte, points, nCouleur, nOpacite);
  // The shadow is translucent, so it stays flat; only the opaque needle gets the relief.
  if (!pclElement->bReliefAiguille || nOpacite != kOpaque || !contexte.hDC) return;
  // The relief: the plain shape's two triangles, shaded from the needle's colour to its mix with white.
  const POINT p0 = place(kFormeDroite[0]), p1 = place(kFormeDroite[1]), p2 = place(kFormeDroite[2]),
              p3 = place(kFormeDroite[3]);
  const COLORREF nAiguille = nCouleurRGB(nCouleur);
  const COLORREF nClair = nMelangeCouleurs(nAiguille, ox::kBlanc, 50);
  // `TRIVERTEX` channels have 16 bits, so each 8-bit channel moves to the high byte: 0x80 becomes
  // 0x8000.
  auto sommet = [](POINT p, COLORREF couleur) {
    return TRIVERTEX{p.x,
                     p.y,
                     COLOR16(GetRValue(couleur) << 8),
                     COLOR16(GetGValue(couleur) << 8),
                     COLOR16(GetBValue(couleur) << 8),
                     0xFF00};
  };
  // The two triangles share the diagonal from p1 to p3. Corners p0 and p1 hold the needle's
  // colour, p2 and p3 the lighter one, so the shade runs across the width.
  TRIVERTEX sommets[] = {sommet(p0, nAiguille), sommet(p1, nAiguille), sommet(p3, nClair),
                         sommet(p3, nClair),    sommet(p1, nAiguille), sommet(p2, nClair)};
  GRADIENT_TRIANGLE triangles[] = {{0, 1, 2}, {3, 4, 5}};
  const ox::ScopedDcState etat(contexte.hDC);
  // The triangles fill the straight shape's whole rectangle; clipping to the actual needle's path
  // keeps the gradient inside a pointed one.
  BeginPath(contexte.hDC);
  Polygon(contexte.hDC, points.data(), int32_t(points.size()));
  EndPath(contexte.hDC);
  SelectClipPath(contexte.hDC, RGN_AND);
  GradientFill(contexte.hDC, sommets, 6, triangles, 2, GRADIENT_FILL_TRIANGLE);
}

void CVueChampJaugeCirculaire_Win32::DessineAiguille(CContexteDessin& contexte) {
  CChampJauge& jauge = Jauge();
  CElementStyleJauge* pclElement = pclStyle();
  const double a = jauge.dValeurVersAngle(jauge.Plage().Valeur());
  const double l = pclElement->dLongueurAiguille * dRayon();
  // The tail is a share of the needle's own length, not of the radius.
  const double t = pclElement->dQueueAiguille * l;
  if (l < 0) return;
  // TODO(bridge): a needle picture turned by the angle through the image service of the host's image module,
  // once its interface offers that service; without it the needle is drawn as its shape.
  DessineFormeAiguille(contexte, a, l, t, ox::kNoir, kOpaciteOmbre, kDecalageOmbre, kDecalageOmbre);
  // The needle covers its shadow, and the hub drawn next covers the needle where it crosses the
  // centre.
  DessineFormeAiguille(contexte, a, l, t, pclElement->nCouleurAiguille, kOpaque, 0, 0);
  DessineMoyeu(contexte);
}

void CVueChampJaugeCirculaire_Win32::DessineMoyeu(CContexteDessin& contexte) {
  CElementStyleJauge* pclElement = pclStyle();
  const double r = dRayon();
  IImagePeintre* pclImage = pclElement->imageMoyeu.hGetImage();
  // An undefined ratio is worked out on first drawing, from the picture's width or the style's
  // size, and stored in the style. The hub then follows later resizes: a picture of 30 pixels on a
  // radius of 100 gives 0.3, thus 60 on a radius of 200.
  if (pclElement->dRatioMoyeu == ox::kRatioMoyeuNonDefini) {
    const double dTaille = pclImage ? pclImage->nGetLargeur() : Jauge().nDpiDepuis96(pclElement->nTailleMoyeu);
    pclElement->dRatioMoyeu = r > 0 ? dTaille / r : 0;
  }
  const int32_t d = int32_t(floor(pclElement->dRatioMoyeu * r + 0.5));
  const POINT c = Centre();
  RECT carre{c.x - d, c.y - d, c.x + d, c.y + d};
  contexte.DecaleRect(carre);
  if (pclImage) {
    if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
      const RectPeintre destination{c.x - d / 2 + contexte.nOrigineX, c.y - d / 2 + contexte.nOrigineY, d, d};
      pclPeintre->DessineImage(pclImage, &pclElement->imageMoyeu.parametres, &destination);
    }
    return;
  }
  if (d <= 0 || !contexte.hDC) return;
  const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(nCouleurRGB(pclElement->nCouleurMoyeu)));
  const ox::ScopedSelect choixBrosse(contexte.hDC, brosse.get());
  const ox::ScopedSelect choixStylo(contexte.hDC, GetStockObject(NULL_PEN));
  // Without a pen GDI leaves out the right and bottom edges, hence the extra pixel.
  Ellipse(contexte.hDC, carre.left, carre.top, carre.right + 1, carre.bottom + 1);
}

// Fills the band between two values in thin slices, each with its own colour. `PeintContenu` asks
// for it from the minimum, `bDessineIncrement` only from the last value drawn.
void CVueChampJaugeCirculaire_Win32::DessineBandeCumul(CContexteDessin& contexte, double dDebut, double dFin) {
  CChampJauge& jauge = Jauge();
  CElementStyleJauge* pclElement = pclStyle();
  const double dMin = jauge.Plage().Minimum(), d = jauge.Plage().Maximum() - dMin;
  if (!(d > 0)) return;
  // For a range of 0 to 100 the step is 10 and a slice 2; a client 300 pixels wide passes all
  // three widths, which halves it three times to 0.25.
  double dSousPas = dPasGraduation() / kSousPasBande;
  for (const int32_t nLargeur : kLargeursFinesse)
    if (jauge.Geometrie().nLargeurClient > nLargeur) dSousPas /= 2;
  if (!(dSousPas > 0) || bPasPerdu(dDebut, dSousPas)) return;
  const double r = dRayon();
  const double dExterieur = dRatioGraduation() * r;
  // Without a width ratio the band is as wide as a tick is long.
  const double dLargeur =
      pclElement->dRatioLargeurBande > 0 ? pclElement->dRatioLargeurBande * r : nLongueurGraduation();
  const double dInterieur = dExterieur - dLargeur;
  const uint32_t o = pclElement->nOptionsCadran;
  const bool bBande = (o & ox::kDialBand) && (o & (ox::kDialMajorTicks | ox::kDialMinorTicks));
  for (int32_t k = 0; k < kPasMaximum; ++k) {
    const double v1 = dDebut + k * dSousPas;
    if (v1 >= dFin) break;
    // The last slice is cut at the end value, so the band does not run past it.
    const double v2 = std::min(v1 + dSousPas, dFin);
    const double a1 = jauge.dValeurVersAngle(v1), a2 = jauge.dValeurVersAngle(v2);
    std::vector<POINT> points = {PointSurCercle(a1, dInterieur), PointSurCercle(a1, dExterieur),
                                 PointSurCercle(a2, dExterieur), PointSurCercle(a2, dInterieur)};
    for (POINT& p : points) p.x += contexte.nOrigineX, p.y += contexte.nOrigineY;
    uint32_t nCouleur = 0;
    // The colour follows the slice's place in the whole range, not in the part being drawn, so an
    // added part continues the colours of the bitmap.
    pclElement->fondCadran.GetCouleurA(&nCouleur, &contexte, int32_t(trunc((v1 - dMin) / d * 100)));
    Polygone(contexte, points, nCouleur, kOpaque);
    // Arcs in the slice's colour round off its straight inner and outer edges; where
    // `DessineGraduations` draws its circles they are not needed.
    if (!bBande) {
      Arc(contexte, dInterieur, a1, a2, nCouleur);
      Arc(contexte, dExterieur + 1, a1, a2, nCouleur);
    }
  }
}

// ---- Repaints

void CVueChampJaugeCirculaire_Win32::Redessine(Property nPropriete, uint32_t nDrapeaux, intptr_t nInutilise) {
  // Only a value notice that asks for painting may take the short way. Any other change can alter
  // what the bitmap shows, so it is released before the ordinary repaint.
  if (nPropriete == Property::Value && (nDrapeaux & ox::kProgressNoticePaint) && bDessineIncrement()) return;
  LibereImageCumul();
  CVueChampJauge_Win32::Redessine(nPropriete, nDrapeaux, nInutilise);
}

// Brings the bitmap up to the new value and copies it straight to the window. It returns false
// when it put nothing on screen, and the caller then repaints in the ordinary way.
bool CVueChampJaugeCirculaire_Win32::bDessineIncrement() {
  CChampJauge& jauge = Jauge();
  const HWND hWnd = jauge.hGetHwnd();
  if (!jauge.nGetCadranCumulatif() || !hWnd) return false;
  // Slices can be added to the bitmap but not taken away, so a falling value starts it over.
  if (jauge.Plage().Valeur() < m_dDernierCumul) {
    m_dDernierCumul = 0;
    LibereImageCumul();
    return false;
  }
  const SIZE taille{jauge.Geometrie().nLargeurClient, jauge.Geometrie().nHauteurClient};
  if (taille.cx <= 0 || taille.cy <= 0) return false;
  if (m_imageCumul && (m_tailleCumul.cx != taille.cx || m_tailleCumul.cy != taille.cy)) LibereImageCumul();
  const ox::WindowDc ecran(hWnd);
  const HDC hEcran = ecran.get();
  if (!hEcran) return false;
  const ox::MemoryDc memoire(CreateCompatibleDC(hEcran));
  const HDC hMemoire = memoire.get();
  bool bFait = false;
  if (hMemoire) {
    if (!m_imageCumul) {
      // A new bitmap already shows the present value, so it needs no added slices.
      bCreeImageCumul(hEcran, hMemoire, taille);
    } else {
      const ox::ScopedSelect selection(hMemoire, m_imageCumul.get());
      CContexteDessin contexte(hMemoire, POINT{0, 0}, 0);
      DessineBandeCumul(contexte, m_dDernierCumul, jauge.Plage().Valeur());
    }
    if (m_imageCumul && m_bCumulValide) {
      // Recorded only once the bitmap really holds this value, as the next increment starts from
      // here.
      m_dDernierCumul = jauge.Plage().Valeur();
      // The earlier selections ended with their own blocks, so the bitmap is selected again for
      // the copy.
      const ox::ScopedSelect selection(hMemoire, m_imageCumul.get());
      BitBlt(hEcran, 0, 0, taille.cx, taille.cy, hMemoire, 0, 0, SRCCOPY);
      bFait = true;
    }
  }
  return bFait;
}
