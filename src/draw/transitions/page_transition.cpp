/*
 * Draws the frames of a page swipe from a strip in memory, where the previous page starts at 0,
 * the current one at s and the next at 2s, s being the page size along the axis. `Initialise`
 * makes the strip, `DessinePage` puts the pages in it, `Joue` plays positions along it and
 * `Termine` gives the window its style back. Each position goes through `DessinePosition` to the
 * virtual `DessinePositionDans`, which copies a window-sized part of the strip or composes an
 * effect off screen. Position s shows the current page at rest.
 */
#include "draw/transitions/page_transition.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/graphics/blending.h"
#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/transitions/view_transition.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

int32_t Tronque(double d) { return static_cast<int32_t>(d); }

// Rectangles and copies are written along the swipe's axis: x along it, y across it. A vertical swipe exchanges
// them on the way to the device.
struct Axe {
  bool bVertical;
  // Swapping x and y turns {10, 0, 110, 50} along the axis into left 0, top 10, right 50, bottom
  // 110 on a vertical swipe.
  RECT Reel(const RECT& r) const { return bVertical ? RECT{r.top, r.left, r.bottom, r.right} : r; }
  void Copie(HDC destination, const RECT& cible, HDC source, int32_t xSource) const {
    const RECT d = Reel(cible);
    const POINT s = bVertical ? POINT{0, xSource} : POINT{xSource, 0};
    BitBlt(destination, d.left, d.top, d.right - d.left, d.bottom - d.top, source, s.x, s.y, SRCCOPY);
  }
  void Melange(HDC destination, const RECT& cible, HDC source, int32_t xSource, int32_t nAlpha) const {
    const RECT d = Reel(cible);
    const POINT s = bVertical ? POINT{0, xSource} : POINT{xSource, 0};
    bAlphaBlend(destination, d.left, d.top, d.right - d.left, d.bottom - d.top, source, s.x, s.y, uint8_t(nAlpha),
                false);
  }
  void Etire(HDC destination, const RECT& cible, HDC source, const RECT& rectSource) const {
    const RECT d = Reel(cible), s = Reel(rectSource);
    if (d.right <= d.left || d.bottom <= d.top) return;
    SetStretchBltMode(destination, COLORONCOLOR);
    StretchBlt(destination, d.left, d.top, d.right - d.left, d.bottom - d.top, source, s.left, s.top, s.right - s.left,
               s.bottom - s.top, SRCCOPY);
  }
  // The trapezoid of the rectangle whose near edge (along the axis) is inset by a and far edge by b.
  void Trapeze(HDC destination, const RECT& r, int32_t a, int32_t b, HDC source, const RECT& rectSource) const {
    // An inset is taken off both ends of its edge. A negative one makes the edge longer than the
    // page, which the flip relies on.
    const ox::Trapeze t{r.left, r.right, r.top + a, r.bottom - a, r.top + b, r.bottom - b};
    ox::DessineTrapeze(destination, t, source, Reel(rectSource), !bVertical);
  }
};
}  // namespace

CEffetTransition::CEffetTransition(ox::SwipeOwner* pclProprietaire) : m_pclProprietaire(pclProprietaire) {
  // Read once, because the strip is laid out along this axis.
  if (m_pclProprietaire) m_bVertical = m_pclProprietaire->bVertical();
}

int32_t CEffetTransition::Release() {
  const int32_t nReste = --m_nReferences;
  if (nReste == 0) delete this;
  return nReste;
}

int32_t CEffetTransition::nTaillePage() const {
  if (!m_pclProprietaire) return 0;
  const SIZE taille = m_pclProprietaire->Taille();
  return m_bVertical ? taille.cy : taille.cx;
}

void CEffetTransition::Initialise(int32_t nLongueur, int32_t, uint32_t nCouleur) {
  m_nCouleur = nCouleur;
  if (!m_pclProprietaire) return;
  const HWND hWnd = m_pclProprietaire->hGetFenetre();
  const SIZE taille = m_pclProprietaire->Taille();
  const int32_t nLargeur = m_bVertical ? taille.cx : nLongueur;
  const int32_t nHauteur = m_bVertical ? nLongueur : taille.cy;
  m_bande.bCree(ox::WindowDc(hWnd).get(), nLargeur, nHauteur, 0, 0);
  if (m_bande.hDC) m_pclProprietaire->RemplitFond(m_bande.hDC, RECT{0, 0, nLargeur, nHauteur}, nCouleur);
  if (hWnd) {
    // The frames paint over the control's child windows.
    m_nStyleSauve = GetWindowLongW(hWnd, GWL_STYLE);
    m_bStyleSauve = true;
    SetWindowLongW(hWnd, GWL_STYLE, m_nStyleSauve & ~LONG(WS_CLIPCHILDREN));
  }
}

void CEffetTransition::DessinePage(int32_t nIndice, int32_t nDecalage, ox::SwipePage* pclPage) {
  if (!pclPage || !m_bande.hDC) return;
  CContexteDessin contexte(m_bande.hDC, POINT{}, 0);
  pclPage->Dessine(nIndice, contexte, m_bVertical ? 0 : nDecalage, m_bVertical ? nDecalage : 0);
  contexte.LiberePeintre();
}

void CEffetTransition::Termine() {
  if (!m_bStyleSauve || !m_pclProprietaire) return;
  if (const HWND hWnd = m_pclProprietaire->hGetFenetre()) SetWindowLongW(hWnd, GWL_STYLE, m_nStyleSauve);
  // Cleared so that a second call cannot write the old style over a later change.
  m_bStyleSauve = false;
}

// Blocks the calling thread until the end position is drawn. Positions follow the clock, so slow
// frames are skipped rather than delaying the end: from 300 by 100 in 150 ms, the frame at 75 ms
// is at 350. The loop stops before the full duration, hence the separate last frame at exactly
// `nFin`.
void CEffetTransition::Joue(int32_t nDepuis, int32_t nDelta, int32_t nMode) {
  const int32_t nFin = nDepuis + nDelta;
  int32_t nDuree = 0;
  const int32_t nGenre = m_pclProprietaire ? m_pclProprietaire->nGetAnimation(ox::kSwipeAnimationSetting, &nDuree) : -1;
  if (nMode == ox::kSwipeFollow || nGenre == -1) {
    DessinePosition(nFin);
    return;
  }
  const double dDuree = nDuree != 0 ? double(nDuree) : double(ox::kSwipeDefaultDuration);
  const uint64_t nDebut = ox::Horloge().TickCount();
  const auto fraction = [&] { return double(uint32_t(ox::Horloge().TickCount() - nDebut)) / dDuree; };
  for (;;) {
    const double f = fraction();
    if (f >= 1.0) break;
    DessinePosition(nDepuis + Tronque(nDelta * f));
    Sleep(ox::kSwipeFramePause);
  }
  DessinePosition(nFin);
}

void CEffetTransition::DessinePosition(int32_t p) {
  if (!m_pclProprietaire) return;
  const HWND hWnd = m_pclProprietaire->hGetFenetre();
  if (!hWnd) return;
  const ox::WindowDc hdc(hWnd);
  DessinePositionDans(hdc.get(), p);
}

void CEffetTransition::DessinePositionDans(HDC hdc, int32_t p) {
  const int32_t s = nTaillePage();
  if (s <= 0 || !m_pclProprietaire || !hdc) return;
  const SIZE taille = m_pclProprietaire->Taille();
  // The share of the move done, whichever its direction. With s = 400, positions 500 and 300 both
  // give 0.25, and `bAvant` tells them apart. A position beyond the neighbour is held at 1.
  const double r = std::min(1.0, std::fabs(double(p - s)) / s);
  const bool bAvant = p > s;
  const int32_t nGenre = m_pclProprietaire->nGetAnimation(ox::kSwipeAnimationSetting, nullptr);
  const bool bEffet = nGenre == ox::kSwipeSlideFade || nGenre == ox::kSwipeOuterCube || nGenre == ox::kSwipeZoom ||
                      nGenre == ox::kSwipeInnerCube || nGenre == ox::kSwipeCover || nGenre == ox::kSwipeFlip;
  // At 0 and 1 a single page fills the window, so a plain copy gives the exact image without the
  // rounding of an effect.
  if (r == 0.0 || r == 1.0 || !bEffet) {
    BitBlt(hdc, 0, 0, taille.cx, taille.cy, m_bande.hDC, m_bVertical ? 0 : p, m_bVertical ? p : 0, SRCCOPY);
    return;
  }
  CDoubleTampon tampon(hdc, taille.cx, taille.cy);
  if (!tampon.hDC) return;
  // The effects may leave parts of the window uncovered, so the background goes in first.
  m_pclProprietaire->RemplitFond(tampon.hDC, RECT{0, 0, taille.cx, taille.cy}, m_nCouleur);
  DessineEffet(tampon.hDC, nGenre, p, s, r, bAvant);
  tampon.Restitue();
}

void CEffetTransition::DessineEffet(HDC hdc, int32_t nGenre, int32_t p, int32_t s, double r, bool bAvant) {
  const Axe axe{m_bVertical};
  const SIZE taille = m_pclProprietaire->Taille();
  const int32_t w = m_bVertical ? taille.cy : taille.cx;  // along the axis
  const int32_t h = m_bVertical ? taille.cx : taille.cy;  // across it
  const int32_t hControle = taille.cy;                    // the cubes' and the flip's depth, on both axes
  HDC bande = m_bande.hDC;
  // Where the pages start in the strip: the current one, and the neighbour the swipe goes to.
  int32_t xA = s, xB = bAvant ? 2 * s : 0;
  const auto echange = [&] {
    // Going back draws the mirror of going forward.
    if (!bAvant) {
      // The previous page becomes the outgoing one and the current page the incoming one. With s =
      // 400 and p = 300, r goes from 0.25 to 0.75: the frame of a forward move three quarters
      // done.
      std::swap(xA, xB);
      r = 1 - r;
    }
  };
  const auto page = [&](int32_t x) { return RECT{x, 0, x + s, h}; };
  switch (nGenre) {
    case ox::kSwipeSlideFade: {
      const int32_t x1 = Tronque(s * r);
      const int32_t o1 = bAvant ? -x1 : x1;
      // Forward with s = 400 and r = 0.25, the current page is at -100 with alpha 191 and the next
      // at 300 with alpha 63.
      axe.Melange(hdc, RECT{o1, 0, o1 + s, h}, bande, xA, Tronque(255 - 255 * r) & 0xFF);
      const int32_t o2 = Tronque((bAvant ? 1 - r : r - 1) * s);
      axe.Melange(hdc, RECT{o2, 0, o2 + s, h}, bande, xB, Tronque(255 * r) & 0xFF);
      break;
    }
    case ox::kSwipeOuterCube: {
      echange();
      const int32_t o = -Tronque(s * r);
      const double g = 1 - r;
      // The edge the pages share keeps its full height while the outer edges shrink. With s = 400
      // and r = 0.5, the pages span -50 to 200 and 200 to 350, their outer edges inset by 70. The
      // insets here scale with s, not with `hControle`.
      const int32_t m1 = Tronque(std::fabs(std::sin(r * kPi)) * s * 0.125);
      const int32_t m2 = Tronque(std::fabs(std::sin(g * kPi)) * s * 0.125);
      axe.Trapeze(hdc, RECT{-m1, 0, o + w, h}, Tronque(std::fabs(std::sin(r * kPi / 2)) * s * 0.25), 0, bande,
                  page(xA));
      axe.Trapeze(hdc, RECT{Tronque(s * g), 0, s - m2, h}, 0, Tronque(std::fabs(std::sin(g * kPi / 2)) * s * 0.25),
                  bande, page(xB));
      break;
    }
    case ox::kSwipeZoom: {
      // Each page is scaled around a moving centre. Forward with w = s = 400 and r = 0.25, the
      // current page spans -25 to 275 and the next 375 to 475.
      const double d = s * r;
      const int32_t o1 = bAvant ? Tronque(d * -0.75) : Tronque(d * 0.75);
      const int32_t cx = w / 2, cy = h / 2;
      const double q = 1 - r;
      const int32_t lx1 = Tronque(w * q * 0.5), ly1 = Tronque(h * q * 0.5);
      axe.Etire(hdc, RECT{cx + o1 - lx1, cy - ly1, cx + o1 + lx1, cy + ly1}, bande, page(xA));
      const int32_t o2 = Tronque((bAvant ? 1 - r : r - 1) * s * 0.75);
      const int32_t lx2 = Tronque(w * r * 0.5), ly2 = Tronque(h * r * 0.5);
      axe.Etire(hdc, RECT{cx + o2 - lx2, cy - ly2, cx + o2 + lx2, cy + ly2}, bande, page(xB));
      break;
    }
    case ox::kSwipeInnerCube: {
      echange();
      const int32_t o = -Tronque(s * r);
      // The reverse of the outer cube: the shared edge shrinks and the outer edges keep their full
      // height. At r = 0.5 and a control height of 400, both insets are 70.
      axe.Trapeze(hdc, RECT{o, 0, o + w, h}, 0, Tronque(std::fabs(std::sin(r * kPi / 2)) * hControle * 0.25), bande,
                  page(xA));
      axe.Trapeze(hdc, RECT{o + w, 0, o + 2 * w, h}, Tronque(std::fabs(std::sin((1 - r) * kPi / 2)) * hControle * 0.25),
                  0, bande, page(xB));
      break;
    }
    case ox::kSwipeCover:
      if (bAvant) {
        // The page that stays still is drawn first, as the moving one must lie over it. Forward,
        // the current page slides off the next; back, the previous page slides in over the current
        // one, from -300 when p = 300.
        axe.Copie(hdc, RECT{0, 0, w, h}, bande, 2 * s);
        axe.Copie(hdc, RECT{s - p, 0, s - p + w, h}, bande, s);
      } else {
        axe.Copie(hdc, RECT{0, 0, w, h}, bande, s);
        axe.Copie(hdc, RECT{-p, 0, -p + w, h}, bande, 0);
      }
      break;
    case ox::kSwipeFlip: {
      echange();
      const bool bPremiere = r <= 0.5;
      // t rises to 1 at the half, where the page has no width left, then falls as the other page
      // opens. With s, w and the height at 400 and r = 0.25, the page spans 100 to 300, one edge
      // inset by 70 and the other 70 longer at each end.
      const double t = bPremiere ? 2 * r : 2 - 2 * r;
      const int32_t half = Tronque(s * t) / 2;
      const int32_t depth = Tronque(std::fabs(std::sin(t * kPi / 2)) * hControle * 0.25);
      const RECT D{half, 0, w - half, h};
      if (bPremiere)
        axe.Trapeze(hdc, D, depth, -depth, bande, page(xA));
      else
        axe.Trapeze(hdc, D, -depth, depth, bande, page(xB));
      break;
    }
    default:
      break;
  }
}

void CEffetTransitionOnglet::DessinePositionDans(HDC hdc, int32_t p) {
  if (!m_pclProprietaire || !hdc) return;
  const RECT r = m_pclProprietaire->RectVolets();
  // The strip has the control's full height, so the source row is the pane's own top, while the
  // source column is the position alone. Only the pane area is written, which leaves the tabs
  // untouched.
  BitBlt(hdc, r.left, r.top, r.right - r.left, r.bottom - r.top, m_bande.hDC, p, r.top, SRCCOPY);
}
