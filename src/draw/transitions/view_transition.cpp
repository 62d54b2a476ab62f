/*
 * Draws single frames of a transition from an old picture (m_avant) to a new one (m_apres) for a
 * progress p between 0 and 1. Calcule fetches the runner's off-screen image and passes it to
 * DessineDans, which copies a whole picture at either end and otherwise chooses the drawing by
 * m_nGenre. The pictures have their origin at 0,0 while the target is offset by m_rect, so each
 * copy mixes the two coordinate systems. A frame depends on p and not on the frame before, but
 * some kinds, such as the flips and skews, do not cover the whole rectangle and leave the target's
 * earlier pixels around the picture.
 */
#include "draw/transitions/view_transition.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/graphics/blending.h"
#include "draw/transitions/transition_runner.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// Truncates towards zero, so for a progress below 1 a computed width or height does not exceed the
// full one.
int32_t Entier(double d) { return static_cast<int32_t>(d); }

// Copies a picture into the parallelogram whose top-left, top-right and bottom-left corners are given, pixel by
// pixel through the inverse mapping (the system's parallelogram blit does not shear everywhere).
void CopieParallelogramme(HDC destination, const POINT (&coins)[3], const CDCMemoire& image) {
  const int32_t w = image.nLargeur, h = image.nHauteur;
  if (w <= 0 || h <= 0 || !image.hDC) return;
  // The target offset of one step along a source row (ax, ay) and of one step down a source column
  // (bx, by).
  const double ax = double(coins[1].x - coins[0].x) / w, ay = double(coins[1].y - coins[0].y) / w;
  const double bx = double(coins[2].x - coins[0].x) / h, by = double(coins[2].y - coins[0].y) / h;
  const double det = ax * by - ay * bx;
  // The corners lie on one line and the mapping has no inverse. Incline comes to this at p = 0.5,
  // where the picture has closed to a line.
  if (std::fabs(det) < 1e-9) return;
  // The fourth corner follows from the other three; it is needed for the bounding box.
  const LONG xs[] = {coins[0].x, coins[1].x, coins[2].x, coins[1].x + coins[2].x - coins[0].x};
  const LONG ys[] = {coins[0].y, coins[1].y, coins[2].y, coins[1].y + coins[2].y - coins[0].y};
  const LONG gauche = *std::min_element(std::begin(xs), std::end(xs));
  const LONG haut = *std::min_element(std::begin(ys), std::end(ys));
  const int32_t lz = *std::max_element(std::begin(xs), std::end(xs)) - gauche;
  const int32_t hz = *std::max_element(std::begin(ys), std::end(ys)) - haut;
  if (lz <= 0 || hz <= 0) return;
  // With 32 bits a row needs no padding, and top-down puts row 0 first, so a pixel is found at y *
  // width + x.
  constexpr uint32_t kDib = ox::kMemoryDeviceDib | ox::kMemoryTopDown;
  CDCMemoire source, zone;
  if (!source.bCree(destination, w, h, 32, kDib) || !zone.bCree(destination, lz, hz, 32, kDib)) return;
  BitBlt(source.hDC, 0, 0, w, h, image.hDC, 0, 0, SRCCOPY);
  // The work area starts with what the target shows, so that the pixels of the box outside the
  // parallelogram are written back unchanged.
  BitBlt(zone.hDC, 0, 0, lz, hz, destination, gauche, haut, SRCCOPY);
  // GDI may still hold the two copies in its batch; they must be done before the bits are read
  // directly.
  GdiFlush();
  const auto* pSource = static_cast<const uint32_t*>(source.pBits);
  auto* pZone = static_cast<uint32_t*>(zone.pBits);
  if (!pSource || !pZone) return;
  for (int32_t y = 0; y < hz; ++y) {
    for (int32_t x = 0; x < lz; ++x) {
      // Measured at the pixel's centre, relative to the top-left corner.
      const double dx = gauche + x + 0.5 - coins[0].x, dy = haut + y + 0.5 - coins[0].y;
      // Solves d = u * a + v * b for the source position. With a 100 by 100 picture and corners
      // (0,0), (75,25) and (25,75), a is (0.75, 0.25), b is (0.25, 0.75) and det is 0.5; the
      // target pixel 50,50 gives u = v = 50.5, thus source pixel 50,50.
      const double u = (dx * by - dy * bx) / det, v = (ax * dy - ay * dx) / det;
      // Keeps the indexes below inside the source: u and v are then not negative, and truncating
      // them gives at most w - 1 and h - 1.
      if (u < 0 || v < 0 || u >= w || v >= h) continue;
      pZone[size_t(y) * size_t(lz) + size_t(x)] = pSource[size_t(v) * size_t(w) + size_t(u)];
    }
  }
  BitBlt(destination, gauche, haut, lz, hz, zone.hDC, 0, 0, SRCCOPY);
}

void Copie(HDC destination, int x, int y, int largeur, int hauteur, HDC source, int xs, int ys) {
  if (largeur <= 0 || hauteur <= 0) return;
  BitBlt(destination, x, y, largeur, hauteur, source, xs, ys, SRCCOPY);
}

void Etire(HDC destination, int x, int y, int largeur, int hauteur, HDC source, int xs, int ys, int ls, int hs) {
  // Empty parts are normal near the ends of a run. A negative size must not get through either,
  // since StretchBlt would mirror the picture.
  if (largeur <= 0 || hauteur <= 0 || ls <= 0 || hs <= 0) return;
  SetStretchBltMode(destination, COLORONCOLOR);
  StretchBlt(destination, x, y, largeur, hauteur, source, xs, ys, ls, hs, SRCCOPY);
}

// A constant-alpha blend: nothing at 0, a plain copy at 255.
void Melange(HDC destination, int x, int y, int largeur, int hauteur, HDC source, int xs, int ys, int32_t nAlpha) {
  if (largeur <= 0 || hauteur <= 0 || nAlpha <= 0) return;
  if (nAlpha >= 255) {
    Copie(destination, x, y, largeur, hauteur, source, xs, ys);
    return;
  }
  bAlphaBlend(destination, x, y, largeur, hauteur, source, xs, ys, uint8_t(nAlpha), false);
}

// A constant-alpha blend of a stretched part: through a scratch picture of the destination's size.
void MelangeEtire(HDC destination, int x, int y, int largeur, int hauteur, HDC source, int xs, int ys, int ls, int hs,
                  int32_t nAlpha) {
  if (largeur <= 0 || hauteur <= 0 || nAlpha <= 0) return;
  if (nAlpha >= 255) {
    Etire(destination, x, y, largeur, hauteur, source, xs, ys, ls, hs);
    return;
  }
  // bAlphaBlend takes one size for both sides, so the stretching has to be done beforehand.
  CDCMemoire travail;
  if (!travail.bCree(destination, largeur, hauteur, 0, 0)) return;
  Etire(travail.hDC, 0, 0, largeur, hauteur, source, xs, ys, ls, hs);
  bAlphaBlend(destination, x, y, largeur, hauteur, travail.hDC, 0, 0, uint8_t(nAlpha), false);
}
}  // namespace

// Starts fast and slows down: p = 0.5 already gives about 0.90. The end is returned as exactly 1,
// so that the test for the last frame in DessineDans does not hang on the rounding of the sines.
double ox::dAdoucissement(double p) {
  if (p == 1.0) return 1.0;
  return std::sin(std::sin(p * kPi / 2) * kPi / 2);
}

double CTransitionVue::Adoucit(double p) { return nParametre1 == 1 ? ox::dAdoucissement(p) : p; }

void CTransitionVue::SetParametre(int32_t nNumero, int32_t nValeur) {
  if (nNumero == ox::kTransitionEasing) nParametre1 = nValeur;
}

// Draws the trapezium as strips one pixel thick, columns or rows, whose two ends move in a
// straight line from the first edge (haut1, bas1) to the second (haut2, bas2). For rows, haut and
// bas are thus horizontal positions.
void ox::DessineTrapeze(HDC destination, const Trapeze& t, HDC source, const RECT& rs, bool bColonnes) {
  const int32_t n = t.fin - t.debut;
  if (n <= 0) return;
  const int32_t nSource = bColonnes ? rs.right - rs.left : rs.bottom - rs.top;
  const int32_t nTravers = bColonnes ? rs.bottom - rs.top : rs.right - rs.left;
  const double dTranche = double(nSource) / n;
  const int32_t nTranche = dTranche > 0 ? std::max(1, int32_t(std::ceil(dTranche))) : 1;
  SetStretchBltMode(destination, COLORONCOLOR);
  for (int32_t i = 0; i < n; ++i) {
    // Divided by n - 1 so that the last strip lies on the second edge; a single strip would divide
    // by zero and uses the first edge.
    const double f = n > 1 ? double(i) / (n - 1) : 0.0;
    const int32_t haut = int32_t(std::lround(t.haut1 + (t.haut2 - t.haut1) * f));
    const int32_t bas = int32_t(std::lround(t.bas1 + (t.bas2 - t.bas1) * f));
    if (bas <= haut) continue;
    const int32_t s = int32_t(i * dTranche);
    if (bColonnes) {
      StretchBlt(destination, t.debut + i, haut, 1, bas - haut, source, rs.left + s, rs.top, nTranche, nTravers,
                 SRCCOPY);
    } else {
      StretchBlt(destination, haut, t.debut + i, bas - haut, 1, source, rs.left, rs.top + s, nTravers, nTranche,
                 SRCCOPY);
    }
  }
}

CTransitionVueGdi::CTransitionVueGdi(int32_t nGenre, const RECT& rect) : m_nGenre(nGenre), m_rect(rect) {}

// Creates the image before the first frame and refuses to start without it. Alpha blending is
// required whatever the kind, even for those that only copy.
bool CTransitionVueGdi::bDemarre() {
  CDCMemoire* pclImage = pclRunner ? pclRunner->pclCreeImage() : nullptr;
  if (!pclImage || !pclImage->hDC) return false;
  return GetDeviceCaps(pclImage->hDC, SHADEBLENDCAPS) != 0 || bAlphaBlendDisponible();
}

// Goes by the kind alone and does not read nParametre1, unlike the base class. The vertical pushes
// stay linear.
double CTransitionVueGdi::Adoucit(double p) {
  switch (m_nGenre) {
    case ox::kTransitionPushRight:
    case ox::kTransitionPushLeft:
    case ox::kTransitionCoverFromLeft:
    case ox::kTransitionCoverFromRight:
      return ox::dAdoucissement(p);
    default:
      return p;
  }
}

void CTransitionVueGdi::SetParametre(int32_t nNumero, int32_t nValeur) {
  switch (nNumero) {
    case ox::kTransitionEasing:
      nParametre1 = nValeur;
      break;
    case ox::kTransitionBand:
      m_nBande = nValeur;
      break;
    case ox::kTransitionSplit:
      // Any value turns the split on, 0 included, and nothing in this switch turns it off again.
      m_bScinde = 1;
      m_nHauteurScission = nValeur;
      m_dFacteurScission = 0.5;
      break;
    case ox::kTransitionCover:
      m_bRecouvre = nValeur;
      break;
    default:
      break;
  }
}

// Draws p as given: easing has to be applied before. Without a runner or an image the frame is
// skipped.
void CTransitionVueGdi::Calcule(double p) {
  CDCMemoire* pclImage = pclRunner ? pclRunner->pclCreeImage() : nullptr;
  if (pclImage && pclImage->hDC) DessineDans(pclImage->hDC, p);
}

void CTransitionVueGdi::Pousse(HDC hdc, double p, bool bVersDroite) const {
  const int32_t L = m_rect.left, T = m_rect.top, w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
  const int32_t d = m_nBande > 0 ? m_nBande : w;
  // For a push to the right with a band of 40 and p = 0.5, o is 20: the new picture's columns 20
  // to 39 appear at the left edge and the old picture starts 20 pixels further right.
  const int32_t o = Entier(d * p);
  if (bVersDroite) {
    // The new picture comes in from the left, pushing the old one to the right.
    Copie(hdc, L, T, o, h, m_apres.hDC, d - o, 0);
    Copie(hdc, L + o, T, w - o, h, m_avant.hDC, 0, 0);
  } else {
    // Without a band, at w = 200 and p = 0.25, the old picture's columns 50 to 199 stand at the
    // left and the new picture's columns 0 to 49 fill the last 50.
    Copie(hdc, L, T, w - o, h, m_avant.hDC, o, 0);
    Copie(hdc, L + w - o, T, o, h, m_apres.hDC, 0, 0);
  }
}

void CTransitionVueGdi::PousseScinde(HDC hdc, double p, bool bVersDroite) const {
  // The top band moves at half the speed of the rest. The lower band's height is taken from the horizontal
  // values (right less band less left), as callers that set both the split and a band expect.
  const int32_t L = m_rect.left, T = m_rect.top, w = m_rect.right - m_rect.left, h = m_rect.bottom - m_rect.top;
  const int32_t hHaut = std::clamp(m_nHauteurScission, 0, h);
  const int32_t hBas = std::clamp(int32_t(m_rect.right - m_nBande - m_rect.left), 0, h - hHaut);
  // Moves one horizontal band by o. The two parts are o and w - o wide, so they meet without a
  // gap, and both read the rows at the same y as they are drawn.
  const auto bande = [&](int32_t y, int32_t hauteur, int32_t o) {
    if (bVersDroite) {
      Copie(hdc, L, T + y, o, hauteur, m_apres.hDC, w - o, y);
      Copie(hdc, L + o, T + y, w - o, hauteur, m_avant.hDC, 0, y);
    } else {
      Copie(hdc, L, T + y, w - o, hauteur, m_avant.hDC, o, y);
      Copie(hdc, L + w - o, T + y, o, hauteur, m_apres.hDC, 0, y);
    }
  };
  // At w = 200 and p = 0.5 the top band has moved 50 pixels and the lower one 100. The top band is
  // only half way as p nears 1; the full copy that DessineDans makes at p = 1 completes it.
  bande(0, hHaut, Entier(m_dFacteurScission * w * p));
  bande(hHaut, hBas, Entier(w * p));
}

// q is the progress of the corners alone, which the caller may have rescaled. Without bEtireFond
// the middle is left as the target has it.
void CTransitionVueGdi::Coins(HDC hdc, HDC hdcFond, double q, bool bEtireFond) const {
  const int32_t L = m_rect.left, T = m_rect.top, R = m_rect.right, B = m_rect.bottom;
  const int32_t w = R - L, h = B - T;
  if (bEtireFond) Etire(hdc, L, T, w, h, hdcFond, 0, 0, m_avant.nLargeur, m_avant.nHauteur);
  // Halved because two quarters share each side: at w = 200, h = 100 and q = 0.5 each corner is 50
  // by 25, and at q = 1 the four meet in the middle.
  const int32_t ex = Entier(w * q) / 2, ey = Entier(h * q) / 2;
  // The right and lower quarters take w - mx and h - my, so an odd size loses nothing: 201 columns
  // split into 100 and 101.
  const int32_t mx = w / 2, my = h / 2;
  const int32_t nAlpha = Entier(255 * q);
  // The four quarters of the new picture around its centre grow from the four corners.
  MelangeEtire(hdc, L, T, ex, ey, m_apres.hDC, 0, 0, mx, my, nAlpha);
  MelangeEtire(hdc, R - ex, T, ex, ey, m_apres.hDC, mx, 0, w - mx, my, nAlpha);
  Etire(hdc, L, B - ey, ex, ey, m_apres.hDC, 0, my, mx, h - my);
  Etire(hdc, R - ex, B - ey, ex, ey, m_apres.hDC, mx, my, w - mx, h - my);
}

void CTransitionVueGdi::Retourne(HDC hdc, double p, bool bAxeVertical, bool bPremierBordProche) const {
  const int32_t L = m_rect.left, T = m_rect.top, R = m_rect.right, B = m_rect.bottom;
  const bool bPremiereMoitie = p < 0.5;
  // Rises from 0 to 0.5, then falls back to 0. At the middle the face has no thickness left, which
  // is where the old picture can be exchanged for the new one unnoticed.
  const double e = bPremiereMoitie ? p : 1 - p;
  const CDCMemoire& face = bPremiereMoitie ? m_avant : m_apres;
  // The near edge is the first one (right, or bottom) in the first half and the other one after.
  const bool bPremierProche = bPremiereMoitie == bPremierBordProche;
  const RECT source{0, 0, face.nLargeur, face.nHauteur};
  if (bAxeVertical) {
    const int32_t w = R - L, h = B - T;
    // The perspective: the near edge grows by d at both ends and the far edge shrinks by d. At w =
    // 200, h = 100 and p = 0.25, d is 9 and retrait is 50, so the face takes the middle 100
    // columns, with edges 82 and 118 high.
    const int32_t d = Entier(std::fabs(std::sin(e * kPi / 2)) * h / 4);
    const int32_t retrait = Entier(w * e);
    ox::Trapeze t{L + retrait, R - retrait, T + d, B - d, T - d, B + d};
    if (!bPremierProche) t = ox::Trapeze{L + retrait, R - retrait, T - d, B + d, T + d, B - d};
    ox::DessineTrapeze(hdc, t, face.hDC, source, true);
  } else {
    // The same turn about the horizontal axis: the strips are rows and the depth comes from the
    // width.
    const int32_t w = R - L, h = B - T;
    const int32_t d = Entier(std::fabs(std::sin(e * kPi / 2)) * w / 4);
    const int32_t retrait = Entier(h * e);
    ox::Trapeze t{T + retrait, B - retrait, L + d, R - d, L - d, R + d};
    if (!bPremierProche) t = ox::Trapeze{T + retrait, B - retrait, L - d, R + d, L + d, R - d};
    ox::DessineTrapeze(hdc, t, face.hDC, source, false);
  }
}

void CTransitionVueGdi::Incline(HDC hdc, double p, bool bVersDroite) const {
  const int32_t L = m_rect.left, T = m_rect.top, R = m_rect.right, B = m_rect.bottom;
  const bool bPremiereMoitie = p < 0.5;
  const double e = bPremiereMoitie ? p : 1 - p;
  const CDCMemoire& face = bPremiereMoitie ? m_avant : m_apres;
  // At e = 0.5 both offsets are half the size and the corners fall on one line, so the picture
  // closes there before the other one opens.
  const int32_t dx = Entier((R - L) * e), dy = Entier((B - T) * e);
  // The picture's top-left, top-right and bottom-left corners go to these points. The first skew is the mirror
  // of the second: its top-right corner drops and moves in, and its bottom edge moves in under it.
  POINT points[3];
  if (bVersDroite) {
    // The top-left corner stays, and so does the bottom-right one that follows from these three
    // points; the other two move towards the middle.
    points[0] = POINT{L, T};
    points[1] = POINT{R - dx, T + dy};
    points[2] = POINT{L + dx, B - dy};
  } else {
    // Here the top-right and bottom-left corners are the ones that stay.
    points[0] = POINT{L + dx, T + dy};
    points[1] = POINT{R, T};
    points[2] = POINT{L, B};
  }
  CopieParallelogramme(hdc, points, face);
}

void CTransitionVueGdi::DessineDans(HDC hdc, double p) {
  const int32_t L = m_rect.left, T = m_rect.top, R = m_rect.right, B = m_rect.bottom;
  const int32_t w = R - L, h = B - T;
  if (w <= 0 || h <= 0) return;
  HDC A = m_avant.hDC, Bi = m_apres.hDC;
  // Both ends are handled before the switch, so the cases below see only progress strictly between
  // 0 and 1, and each run ends on the untouched new picture whatever its kind.
  if (p <= 0.0) {
    Copie(hdc, L, T, w, h, A, 0, 0);
    return;
  }
  if (p >= 1.0) {
    Copie(hdc, L, T, w, h, Bi, 0, 0);
    return;
  }
  switch (m_nGenre) {
    case ox::kTransitionCrossFade:
      Copie(hdc, L, T, w, h, A, 0, 0);
      // Subtracting the truncated rest rounds the alpha up, so the fade begins with the first
      // frame: p = 0.001 gives 1, where 255 * p would truncate to 0.
      Melange(hdc, L, T, w, h, Bi, 0, 0, 255 - Entier(255 * (1 - p)));
      break;
    case ox::kTransitionPushRight:
    case ox::kTransitionPushLeft:
      if (m_bScinde)
        PousseScinde(hdc, p, m_nGenre == ox::kTransitionPushRight);
      else
        Pousse(hdc, p, m_nGenre == ox::kTransitionPushRight);
      break;
    case ox::kTransitionPushUp: {
      // With a band only the band comes in from the bottom: the new picture's bottom rows, their top lines first,
      // while the old look moves up by as much (or stays, under a cover).
      const int32_t d = m_nBande > 0 ? std::min(m_nBande, h) : h;
      // With h = 300, a band of 60 and p = 0.5, o is 30: the new picture's rows 240 to 269 show in
      // the last 30 rows.
      const int32_t o = Entier(d * p);
      if (m_bRecouvre)
        Copie(hdc, L, T, w, h, A, 0, 0);
      else
        Copie(hdc, L, T, w, h - o, A, 0, o);
      Copie(hdc, L, B - o, w, o, Bi, 0, h - d);
      break;
    }
    case ox::kTransitionPushDown: {
      // With a band only the band comes in from the top, its bottom lines first, and the old look moves down by as
      // much: the slide of the rows that a scroll by less than the view brings.
      const int32_t d = m_nBande > 0 ? std::min(m_nBande, h) : h;
      const int32_t o = Entier(d * p);
      // With a band of 60 and p = 0.5, the new picture's rows 30 to 59 come first and the old
      // picture starts at row 30.
      Copie(hdc, L, T, w, o, Bi, 0, d - o);
      Copie(hdc, L, T + o, w, h - o, A, 0, 0);
      break;
    }
    case ox::kTransitionCoverFromLeft: {
      const int32_t o = Entier(w * p);
      Copie(hdc, L, T, w, h, A, 0, 0);
      // The new picture slides in whole, so its right-hand columns show first; from the right it
      // is the left-hand ones.
      Copie(hdc, L, T, o, h, Bi, w - o, 0);
      break;
    }
    case ox::kTransitionCoverFromRight: {
      const int32_t o = Entier(w * p);
      Copie(hdc, L, T, w, h, A, 0, 0);
      Copie(hdc, R - o, T, o, h, Bi, 0, 0);
      break;
    }
    case ox::kTransitionCoverFromBottom:
    case ox::kTransitionCoverFromTop: {
      // A band is visible from the start and the cover grows from there: with h = 300, a band of
      // 60 and p = 0.5, e is 240 * 0.5 + 60 = 180.
      const int32_t e = m_nBande > 0 ? Entier((h - m_nBande) * p + m_nBande) : Entier(h * p);
      Copie(hdc, L, T, w, h, A, 0, 0);
      if (m_nGenre == ox::kTransitionCoverFromBottom)
        Copie(hdc, L, B - e, w, e, Bi, 0, 0);
      else
        Copie(hdc, L, T, w, e, Bi, 0, h - e);
      break;
    }
    case ox::kTransitionShrinkThenCorners:
      // The old picture loses ix on each side and is gone at p = 0.5; the second half is then
      // stretched to a full 0 to 1 for the corners, so p = 0.75 gives q = 0.5. The old picture is
      // not drawn behind them.
      if (p < 0.5) {
        const int32_t ix = Entier(w * p), iy = Entier(h * p);
        Etire(hdc, L + ix, T + iy, w - 2 * ix, h - 2 * iy, A, 0, 0, w, h);
      } else {
        Coins(hdc, A, 2 * (p - 0.5), false);
      }
      break;
    case ox::kTransitionCorners:
      Coins(hdc, A, p, true);
      break;
    case ox::kTransitionGrow: {
      Etire(hdc, L, T, w, h, A, 0, 0, w, h);
      const int32_t lw = Entier(w * p), lh = Entier(h * p);
      // Centred: at w = 200 and p = 0.25 the new picture is 50 wide and starts 75 from the left.
      Etire(hdc, L + (w - lw) / 2, T + (h - lh) / 2, lw, lh, Bi, 0, 0, w, h);
      break;
    }
    case ox::kTransitionSkewRight:
    case ox::kTransitionSkewLeft:
      Incline(hdc, p, m_nGenre == ox::kTransitionSkewRight);
      break;
    case ox::kTransitionFlipRightNear:
    case ox::kTransitionFlipLeftNear:
      Retourne(hdc, p, true, m_nGenre == ox::kTransitionFlipRightNear);
      break;
    case ox::kTransitionFlipTopNear:
    case ox::kTransitionFlipBottomNear:
      Retourne(hdc, p, false, m_nGenre == ox::kTransitionFlipBottomNear);
      break;
    case ox::kTransitionThroughBackground:
      // The third picture lies under both fades and shows alone at p = 0.5, where both alphas are
      // 0. The old picture is at 127 at p = 0.25.
      Copie(hdc, L, T, w, h, m_tierce.hDC, 0, 0);
      if (p < 0.5)
        Melange(hdc, L, T, w, h, A, 0, 0, Entier(255 * (1 - 2 * p)));
      else
        Melange(hdc, L, T, w, h, Bi, 0, 0, Entier(255 * (2 * p - 1)));
      break;
    case ox::kTransitionShrinkRight: {
      Etire(hdc, L, T, w, h, Bi, 0, 0, w, h);
      // The old picture shrinks against the right edge, centred on the height.
      const int32_t lw = Entier(w * (1 - p)), lh = Entier(h * (1 - p));
      Etire(hdc, R - lw, T + (h - lh) / 2, lw, lh, A, 0, 0, w, h);
      break;
    }
    case ox::kTransitionDropDown: {
      const int32_t o = Entier((m_nBande > 0 ? m_nBande : h) * p);
      // Only the old picture moves. The o rows above it are not drawn here and keep what the
      // target held; the new picture comes with the copy at p = 1.
      Copie(hdc, L, T + o, w, h - o, A, 0, 0);
      break;
    }
    // A kind without a case draws nothing between the two ends.
    default:
      break;
  }
}
