/*
 * Carries a drawing target through the drawing code and offers clipping, filling and hatching on
 * it. Callers' coordinates are moved by the context's origin on a copy, then go to GDI when there
 * is a device context, else to a painter. The painter is created on first need and bound to the
 * current device context, so it has to be released before that device context changes or goes
 * away. The clipping methods return a SaveDC number that the caller hands back to RestaureDC. The
 * derived contexts differ in where their device context comes from and in what their destructors
 * undo.
 */
#include "draw/context/drawing_context.h"

#include <vector>

#include <ox220obj/painter.h>

#include "bridge/context/application_context.h"
#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "draw/canvas/drawing_primitives.h"
#include "draw/context/drawing_module_request.h"

namespace {
constexpr int kWindingFill = WINDING;

bool bMiroir(HDC dc) { return dc && GetLayout(dc) != 0; }

DescBrosse BrosseDe(uint32_t couleur) {
  DescBrosse brosse{};
  brosse.nTaille = sizeof(DescBrosse);
  brosse.nStyle = ox::kBrushFilled;
  brosse.nCouleur = couleur;
  brosse.nAlpha = ox::kOpaque;
  return brosse;
}
}  // namespace

CContexteDessin::CContexteDessin(HDC dc, POINT origine, uint32_t drapeaux) {
  Init();
  hDC = dc;
  nOrigineX = origine.x;
  nOrigineY = origine.y;
  nDrapeaux = drapeaux;
}

CContexteDessin::CContexteDessin(const CContexteDessin& source) {
  Init();
  hDC = source.hDC;
  nOrigineX = source.nOrigineX;
  nOrigineY = source.nOrigineY;
  nDrapeaux = source.nDrapeaux;
  for (int i = 0; i < 4; ++i) anReserve[i] = source.anReserve[i];
  pclPeintre = source.pclPeintre;
  // Both contexts release the painter in their destructors, so the copy needs a reference of its
  // own. The external painter is copied without one because LiberePeintre never touches it.
  if (pclPeintre) pclPeintre->nAjouteReference();
  pclPeintreExterne = source.pclPeintreExterne;
  nLargeurMiroir = source.nLargeurMiroir;
}

CContexteDessin::CContexteDessin(IPeintre* peintreExterne) {
  Init();
  pclPeintreExterne = peintreExterne;
}

CContexteDessin::~CContexteDessin() { LiberePeintre(); }

void CContexteDessin::Init() {
  hDC = hDC2 = nullptr;
  nOrigineX = nOrigineY = 0;
  nDrapeaux = 0;
  for (uint32_t& mot : anReserve) mot = 0;
  nReserveNonCopie = nReserveNonCopie2 = 0;
  nDrapeauxPeintre = 0;
  pclPeintre = pclPeintreExterne = nullptr;
  nLargeurMiroir = 0;
}

void CContexteDessin::LiberePeintre() {
  if (!pclPeintre) return;
  pclPeintre->nLibere();
  pclPeintre = nullptr;
}

void CContexteDessin::ChangeDC(HDC dc) {
  // The same device context keeps its painter, along with any state that painter has saved.
  if (dc == hDC) return;
  LiberePeintre();
  hDC = dc;
}

IPeintre* CContexteDessin::pclGetPeintre() {
  if (pclPeintreExterne) return pclPeintreExterne;
  // A failed creation leaves the pointer null, so the next call tries again.
  if (!pclPeintre) pclPeintre = pclCreePeintre();
  return pclPeintre;
}

IPeintre* CContexteDessin::pclGetPeintreRef() {
  IPeintre* peintre = pclGetPeintre();
  if (peintre) peintre->nAjouteReference();
  return peintre;
}

IPeintre* CContexteDessin::pclCreePeintre() {
  IFabriquePeintre* module = pclGetFabriquePeintre();
  if (!module) return nullptr;
  // Without a second device context, or when both are the same, a single-target painter is enough.
  // The module reference obtained above is released once the painter exists.
  IPeintre* peintre = (!hDC2 || hDC2 == hDC) ? module->pclCreePeintre(hDC, nDrapeauxPeintre)
                                             : module->pclCreePeintreDouble(hDC, hDC2, nDrapeauxPeintre);
  module->Libere();
  return peintre;
}

void CContexteDessin::AppliqueOrigine(IPeintre* peintre) {
  if (peintre) peintre->Translate(nOrigineX, nOrigineY);
}

void CContexteDessin::DecaleRect(RECT& rect) const { OffsetRect(&rect, nOrigineX, nOrigineY); }

void CContexteDessin::DecalePoints(POINT* points, int32_t nombre) const {
  for (int32_t i = 0; i < nombre; ++i) {
    points[i].x += nOrigineX;
    points[i].y += nOrigineY;
  }
}

bool CContexteDessin::bRectVisible(RECT* rect) {
  if (!hDC || !rect) return true;
  if (nOrigineX == 0 && nOrigineY == 0) return RectVisible(hDC, rect) != FALSE;
  RECT decale = *rect;
  DecaleRect(decale);
  return RectVisible(hDC, &decale) != FALSE;
}

// Converts a caller's rectangle in place to device context coordinates and, under a mirrored
// layout, flips it. The window origin is taken off before the flip and put back after it, so that
// CorrigeRectangleMiroir works on coordinates counted from 0,0.
void CContexteDessin::CorrigeRectMiroir(RECT& rect) {
  DecaleRect(rect);
  if (!bMiroir(hDC)) return;
  POINT origine{};
  GetWindowOrgEx(hDC, &origine);
  OffsetRect(&rect, -origine.x, -origine.y);
  RECT miroir;
  CorrigeRectangleMiroir(rect, miroir, hDC, nLargeurMiroir);
  rect = miroir;
  OffsetRect(&rect, origine.x, origine.y);
}

int32_t CContexteDessin::nRestreintRect(const RECT& rect, uint32_t drapeaux) {
  RECT decale = rect;
  DecaleRect(decale);
  // Saved before the clip changes, so that RestaureDC brings back the former clip. With
  // kClipNoSave the answer is 0 and the clip stays narrowed.
  const int32_t etat = (drapeaux & ox::kClipNoSave) ? 0 : SaveDC(hDC);
  if (drapeaux & ox::kClipAlsoPainterState) {
    // The painter's state is saved before SetDecoupe below for the same reason.
    if (IPeintre* peintre = pclGetPeintre()) peintre->SauveEtat();
  }
  if (drapeaux & ox::kClipAlsoPainter) {
    SIZE fenetre{}, vue{};
    GetWindowExtEx(hDC, &fenetre);
    GetViewportExtEx(hDC, &vue);
    // The painter is clipped only when window and viewport extents are equal, that is when the
    // device context does not scale. Otherwise only the GDI clip applies.
    IPeintre* peintre = (fenetre.cx == vue.cx && fenetre.cy == vue.cy) ? pclGetPeintre() : nullptr;
    if (peintre) {
      // Under a mirrored layout the painter's zone starts one pixel further left with the right
      // edge unchanged: left 10 and right 50 give x 9 and width 41, while the GDI clip below stays
      // 10 to 50.
      const int32_t x = bMiroir(hDC) ? decale.left - 1 : decale.left;
      const RectPeintre zone{x, decale.top, decale.right - x, decale.bottom - decale.top};
      peintre->SetDecoupe(&zone, 0);
    }
  }
  IntersectClipRect(hDC, decale.left, decale.top, decale.right, decale.bottom);
  return etat;
}

int32_t CContexteDessin::nExclutRect(const RECT& rect, uint32_t drapeaux) {
  const int32_t etat = (drapeaux & ox::kClipNoSave) ? 0 : SaveDC(hDC);
  if (drapeaux & ox::kClipAlsoPainterState) {
    if (IPeintre* peintre = pclGetPeintre()) peintre->SauveEtat();
  }
  ExclutRect(rect);
  return etat;
}

void CContexteDessin::ExclutRect(const RECT& rect) {
  RECT decale = rect;
  DecaleRect(decale);
  ExcludeClipRect(hDC, decale.left, decale.top, decale.right, decale.bottom);
}

int32_t CContexteDessin::nRestreintPolygone(const POINT* points, int32_t nombre) {
  // Works on a copy because DecalePoints moves the points in place and the caller's array must
  // stay as it is.
  std::vector<POINT> copie(points, points + nombre);
  DecalePoints(copie.data(), nombre);
  const int32_t etat = SaveDC(hDC);
  // ExtSelectClipRgn uses a copy of the region, so the handle can be deleted as soon as this
  // statement ends.
  if (const ox::GdiObject<HRGN> region{CreatePolygonRgn(copie.data(), nombre, kWindingFill)})
    ExtSelectClipRgn(hDC, region.get(), RGN_AND);
  return etat;
}

int32_t CContexteDessin::nRestreintRectArrondi(const RECT& rect, int32_t rayon) {
  RECT decale = rect;
  DecaleRect(decale);
  const int32_t etat = SaveDC(hDC);
  // The rounding value is passed as the full width and height of the corner ellipse: 8 curves each
  // corner over 4 pixels.
  if (const ox::GdiObject<HRGN> region{
          CreateRoundRectRgn(decale.left, decale.top, decale.right, decale.bottom, rayon, rayon)})
    ExtSelectClipRgn(hDC, region.get(), RGN_AND);
  return etat;
}

// State 0 means that nothing was saved, and then neither the device context nor the painter is
// touched. RestoreDC also discards states saved after this one, so nested clips may be undone by
// restoring the outermost. The painter pops a single state, so pass kRestorePainterToo only where
// kClipAlsoPainterState was given.
void CContexteDessin::RestaureDC(int32_t etat, uint32_t drapeauPeintre) {
  if (!etat) return;
  RestoreDC(hDC, etat);
  if (drapeauPeintre == ox::kRestorePainterToo) {
    if (IPeintre* peintre = pclGetPeintre()) peintre->RestaureEtat();
  }
}

void CContexteDessin::RemplitRect(const RECT& rect, uint32_t couleur) {
  RECT zone = rect;
  // Skips work outside the clip; without a device context there is no clip to ask, and the painter
  // route goes on.
  if (hDC && !bRectVisible(&zone)) return;
  if (bCouleurParDefaut(couleur)) return;
  RECT decale = rect;
  DecaleRect(decale);
  if (hDC) {
    // Only a code whose top byte is 0 receives gnDrapeauPalette.
    const uint32_t rgb = nCouleurRGB(couleur) | ((couleur >> 24) == 0 ? ox::gnDrapeauPalette : 0);
    // The temporary brush lives until the end of the full expression, so it is still valid while
    // FillRect uses it.
    FillRect(hDC, &decale, ox::GdiObject<HBRUSH>(CreateSolidBrush(rgb)).get());
    return;
  }
  if (IPeintre* peintre = pclGetPeintre()) {
    const DescBrosse brosse = BrosseDe(couleur);
    const RectPeintre zonePeintre{decale.left, decale.top, decale.right - decale.left, decale.bottom - decale.top};
    peintre->Rectangle(&brosse, nullptr, &zonePeintre);
  }
}

namespace {
// The system's brush pattern of a hatch, or -1.
int nMotifHachure(int32_t hachure) {
  switch (hachure) {
    case ox::kHachureCroix:
      return HS_CROSS;
    case ox::kHachureCroixDiagonale:
      return HS_DIAGCROSS;
    case ox::kHachureVerticale:
      return HS_VERTICAL;
    case ox::kHachureHorizontale:
      return HS_HORIZONTAL;
    case ox::kHachureDiagonaleAvant:
      return HS_FDIAGONAL;
    case ox::kHachureDiagonaleArriere:
      return HS_BDIAGONAL;
    default:
      return -1;
  }
}

COLORREF nRGBContexte(uint32_t couleur) {
  return nCouleurRGB(couleur) | ((couleur >> 24) == 0 ? ox::gnDrapeauPalette : 0);
}

// The first multiple of the hatch step at or after the value.
int32_t nPremierTrait(int32_t valeur) {
  // The second modulo keeps the remainder between 0 and 7 for negative values too: -3 gives 5, so
  // the first line is at 0; 10 gives 2, so the first line is at 16.
  const int32_t reste = ((valeur % ox::kPasHachure) + ox::kPasHachure) % ox::kPasHachure;
  return reste == 0 ? valeur : valeur + ox::kPasHachure - reste;
}

// The lines of a hatch over a rectangle (in device coordinates), each on the same grid as the system's hatch
// brushes: every step from the device origin; the painter cuts them to the rectangle.
void TraceHachures(IPeintre* peintre, const RECT& r, int motif, uint32_t couleur) {
  const DescStylo stylo = ox::StyloPrimitive(couleur, 1, 0);
  auto trait = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    peintre->Ligne(&stylo, PointPeintre{x1, y1}, PointPeintre{x2, y2});
  };
  // A cross pattern sets both flags of its pair, so its two families of lines are drawn one after
  // the other.
  const bool verticales = motif == HS_VERTICAL || motif == HS_CROSS;
  const bool horizontales = motif == HS_HORIZONTAL || motif == HS_CROSS;
  const bool avant = motif == HS_FDIAGONAL || motif == HS_DIAGCROSS;
  const bool arriere = motif == HS_BDIAGONAL || motif == HS_DIAGCROSS;
  if (verticales)
    for (int32_t x = nPremierTrait(r.left); x < r.right; x += ox::kPasHachure) trait(x, r.top, x, r.bottom);
  if (horizontales)
    for (int32_t y = nPremierTrait(r.top); y < r.bottom; y += ox::kPasHachure) trait(r.left, y, r.right, y);
  // Lines x - y = c (forward) and x + y = c (backward), carried one pixel past both edges.
  if (avant)
    for (int32_t c = nPremierTrait(r.left - r.bottom); c < r.right - r.top; c += ox::kPasHachure)
      trait(c + r.top - 1, r.top - 1, c + r.bottom + 1, r.bottom + 1);
  if (arriere)
    for (int32_t c = nPremierTrait(r.left + r.top); c < r.right + r.bottom; c += ox::kPasHachure)
      trait(c - r.top + 1, r.top - 1, c - r.bottom - 1, r.bottom + 1);
}
}  // namespace

bool CContexteDessin::RemplitHachures(const RECT& rect, int32_t hachure, uint32_t couleurFond, uint32_t couleurTrait) {
  const int motif = nMotifHachure(hachure);
  // Only an unknown pattern answers false. An invisible or empty rectangle, absent colours or a
  // missing painter still answer true, because the pattern itself was recognised.
  if (motif < 0) return false;
  RECT zone = rect;
  if (hDC && !bRectVisible(&zone)) return true;
  if (rect.right <= rect.left || rect.bottom <= rect.top) return true;
  RECT decale = rect;
  DecaleRect(decale);
  const bool fond = !bCouleurParDefaut(couleurFond);
  const bool traits = !bCouleurParDefaut(couleurTrait);
  if (hDC) {
    if (fond) FillRect(hDC, &decale, ox::GdiObject<HBRUSH>(CreateSolidBrush(nRGBContexte(couleurFond))).get());
    if (!traits) return true;
    // Between the lines the background just drawn (or what lay there) shows through.
    const int ancienMode = SetBkMode(hDC, TRANSPARENT);
    FillRect(hDC, &decale, ox::GdiObject<HBRUSH>(CreateHatchBrush(motif, nRGBContexte(couleurTrait))).get());
    SetBkMode(hDC, ancienMode);
    return true;
  }
  IPeintre* peintre = pclGetPeintre();
  if (!peintre) return true;
  const RectPeintre zonePeintre{decale.left, decale.top, decale.right - decale.left, decale.bottom - decale.top};
  if (fond) {
    const DescBrosse brosse = BrosseDe(couleurFond);
    peintre->Rectangle(&brosse, nullptr, &zonePeintre);
  }
  if (!traits) return true;
  // The diagonal lines overshoot the rectangle, so the painter is clipped to it while they are
  // drawn; the saved state then gives back the caller's clip.
  peintre->SauveEtat();
  peintre->SetDecoupe(&zonePeintre, 0);
  TraceHachures(peintre, decale, motif, couleurTrait);
  peintre->RestaureEtat();
  return true;
}

CContexteDessinEcran::CContexteDessinEcran() : m_ecran(ox::WindowDc::Whole(GetDesktopWindow())) { hDC = m_ecran.get(); }

CContexteDessinEcran::~CContexteDessinEcran() {
  // The painter must go while the screen's device context still exists. m_ecran is destroyed
  // before the base destructor runs, so leaving the release to the base would come too late.
  hDC = nullptr;
  LiberePeintre();
}

CContexteMesureEcran::CContexteMesureEcran() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  // The shared device context is borrowed, and only on the main thread. m_propre then stays empty,
  // so the destructor has nothing of the application's to release.
  if (pclContexte && GetCurrentThreadId() == pclContexte->nGetThreadPrincipal()) hDC = pclContexte->hGetDCEcran();
  if (hDC) return;
  m_propre = ox::WindowDc::Whole(GetDesktopWindow());
  hDC = m_propre.get();
}

CContexteMesureEcran::~CContexteMesureEcran() {
  // Same order as in CContexteDessinEcran: the painter is released before m_propre lets its device
  // context go.
  hDC = nullptr;
  LiberePeintre();
}

CContexteDessinSansOrigine::CContexteDessinSansOrigine(const CContexteDessin& source, int32_t mode)
    : CContexteDessin(source) {
  POINT precedente{};
  // This changes the device context that the source uses too, so drawing through the source is
  // displaced until this object is destroyed.
  SetWindowOrgEx(hDC, 0, 0, &precedente);
  nOrigineFenetreX = precedente.x;
  nOrigineFenetreY = precedente.y;
  if (precedente.x == 0 && precedente.y == 0 && mode == ox::kKeepWhenAtZero) {
    // A nonzero bRestaure means that there is nothing left to restore. The painter shared with the
    // source stays in use here.
    bRestaure = 1;
    return;
  }
  // Keeps drawing in the same place: with a context origin of 100 and a former window origin of
  // 30, x landed at 100 + x - 30, and now does so with origin 70 and window origin 0.
  nOrigineX -= precedente.x;
  nOrigineY -= precedente.y;
  // Drops only this copy's reference; the source keeps its painter. A new one is made because the
  // window origin has changed.
  LiberePeintre();
  if (pclPeintreExterne) return;  // the caller's painter stays the caller's
  pclPeintre = pclCreePeintre();
  if (pclPeintre) pclPeintre->SetOrigine(PointPeintre{0, 0});
}

CContexteDessinSansOrigine::~CContexteDessinSansOrigine() {
  if (!bRestaure) SetWindowOrgEx(hDC, nOrigineFenetreX, nOrigineFenetreY, nullptr);
  bRestaure = 1;
  LiberePeintre();
}

void RestreintDC(HDC dc, const RECT& rect) { IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom); }
