/*
 * Traces a magenta-keyed picture into one closed polygon. Calcule copies the pixels into m_pixels,
 * and the later steps read that copy through bTransparent and bOpaque. Four corner marches give a
 * rough quadrilateral, taken clockwise on screen, so the outward side of an edge (dx, dy) is (dy,
 * -dx). The passes that follow add points, push them out to the opaque boundary, thin them and
 * finally shift them to pixel edges. They share one vector of points and depend on its order, the
 * last point joining the first.
 */
#include "draw/effects/picture_outline.h"

#include <math.h>

#include <string.h>

#include <algorithm>

#include "core/system/owned_handle.h"
#include "draw/services/device_context.h"

namespace {
constexpr uint32_t kMagenta = 0x00FF00FF;  // in DIB memory order, the same both ways
// Leaves out the top byte, so a magenta pixel is transparent whatever its fourth byte holds.
constexpr uint32_t kColourMask = 0x00FFFFFF;
constexpr int32_t kMaximumSteps = 10000;
constexpr double kRayLength = 10000.0;
constexpr double kTolerance = 0.0001;
constexpr int32_t kRefinementPasses = 10;
constexpr int32_t kWideningPasses = 2;

bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

struct Vecteur {
  double x, y;
};

// The intersection of the segments, when their lines meet at a point that lies on both.
bool bCroise(Vecteur a1, Vecteur a2, Vecteur b1, Vecteur b2, Vecteur* intersection = nullptr) {
  // d is the cross product of the two directions and is 0 for parallel lines, which count as not
  // crossing even when they overlap. For (0,0)-(4,4) and (0,4)-(4,0), d is -32 and t is 0.5, so
  // the point is (2,2).
  const double d = (a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x);
  if (d == 0) return false;
  const double t = ((b1.x - a1.x) * (b2.y - b1.y) - (b1.y - a1.y) * (b2.x - b1.x)) / d;
  const Vecteur p{a1.x + t * (a2.x - a1.x), a1.y + t * (a2.y - a1.y)};
  auto surSegment = [&p](Vecteur s1, Vecteur s2) {
    return p.x >= std::min(s1.x, s2.x) - kTolerance && p.x <= std::max(s1.x, s2.x) + kTolerance &&
           p.y >= std::min(s1.y, s2.y) - kTolerance && p.y <= std::max(s1.y, s2.y) + kTolerance;
  };
  if (!surSegment(a1, a2) || !surSegment(b1, b2)) return false;
  if (intersection) *intersection = p;
  return true;
}

Vecteur V(POINT p) { return Vecteur{double(p.x), double(p.y)}; }
int64_t nLongueur2(POINT a, POINT b) {
  const int64_t dx = b.x - a.x, dy = b.y - a.y;
  return dx * dx + dy * dy;
}
}  // namespace

bool CContourImage::bTransparent(int32_t x, int32_t y) const {
  // Outside counts as transparent, so callers may probe neighbours past the border without a range
  // check.
  if (x < 0 || y < 0 || x >= nLargeur || y >= nHauteur) return true;
  return (m_pixels[size_t(y) * nLargeur + x] & kColourMask) == kMagenta;
}

// Walks from depart in steps of one pixel's length. Through opaque pixels it returns the last one
// before transparency; through transparent pixels it returns the first opaque one, or the last
// point reached before leaving the picture. A point of (-1, -1) means that the step limit ran out,
// which callers detect by the negative x.
CContourImage::Marche CContourImage::Avance(POINT depart, double dx, double dy, bool aTraversOpaque) const {
  const double longueur = sqrt(dx * dx + dy * dy);
  if (longueur > 0) dx /= longueur, dy /= longueur;
  POINT precedent = depart;
  for (int32_t k = 0; k < kMaximumSteps; ++k) {
    const POINT p{depart.x + LONG(k * dx), depart.y + LONG(k * dy)};
    const bool dedans = p.x >= 0 && p.y >= 0 && p.x < nLargeur && p.y < nHauteur;
    const bool transparent = bTransparent(p.x, p.y);
    if (aTraversOpaque) {
      if (transparent) return Marche{k == 0 ? depart : precedent, !dedans};
    } else {
      if (!transparent) return Marche{p, false};
      if (!dedans) return Marche{k == 0 ? depart : precedent, true};
    }
    precedent = p;
  }
  return Marche{POINT{-1, -1}, false};
}

// Removes a point that repeats its predecessor, lies in line with its neighbours or is the corner
// of a one-pixel step such as (5,3), (4,3), (4,4). After a removal i stays, since the new triple
// has to be tested too. The walk does not wrap round, so the first and last points are kept.
void CContourImage::Simplifie(std::vector<POINT>& points) const {
  for (size_t i = 1; points.size() >= 3 && i + 1 < points.size();) {
    const POINT o = points[i - 1], p = points[i], q = points[i + 1];
    bool retire = p == o;
    if (!retire) {
      // Distance of q from the line through o and p.
      const double dx = p.x - o.x, dy = p.y - o.y;
      const double distance = fabs(dy * (q.x - o.x) - dx * (q.y - o.y)) / sqrt(dx * dx + dy * dy);
      retire = distance < kTolerance;
    }
    if (!retire) {
      const POINT droite{p.x + 1, p.y}, bas{p.x, p.y + 1};
      retire = (o == droite && q == bas) || (o == bas && q == droite);
    }
    if (retire)
      points.erase(points.begin() + ptrdiff_t(i));
    else
      ++i;
  }
}

void CContourImage::Calcule(HDC dc, int32_t largeur, int32_t hauteur, CTableau<POINT>& sortie) {
  sortie.Libere();
  hDC = dc;
  nLargeur = largeur;
  nHauteur = hauteur;
  if (largeur < 1 || hauteur < 1) return;

  // The picture's pixels, read once from a copy of the device context.
  m_pixels.assign(size_t(largeur) * hauteur, 0);
  {
    void* bits = nullptr;
    // A negative height is the DIB convention for top-down rows, which the y * nLargeur + x index
    // relies on.
    const ox::GdiObject<HBITMAP> copie(hCreeDIBSection(dc, largeur, -hauteur, ox::kBitsCouleursAlpha, &bits));
    const ox::MemoryDc memoire(CreateCompatibleDC(dc));
    if (!copie || !memoire) return;
    const ox::ScopedSelect select(memoire.get(), copie.get());
    BitBlt(memoire.get(), 0, 0, largeur, hauteur, dc, 0, 0, SRCCOPY);
    // GDI may batch drawing; the flush finishes the copy before the bits are read directly.
    GdiFlush();
    memcpy(m_pixels.data(), bits, m_pixels.size() * sizeof(uint32_t));
  }

  // 1. The first opaque pixel from each corner, diagonally inward.
  const POINT coins[4] = {{largeur - 1, 0}, {largeur - 1, hauteur - 1}, {0, hauteur - 1}, {0, 0}};
  const int32_t directions[4][2] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
  std::vector<POINT> points(4);
  for (int i = 0; i < 4; ++i) {
    const Marche m = Avance(coins[i], directions[i][0], directions[i][1], false);
    // A diagonal that meets no opaque pixel ends the work with an empty outline.
    if (m.sortie || m.point.x < 0) return;
    points[i] = m.point;
  }
  // Two opposite edges that cross would make a bow tie; swapping the ends of the edge between them
  // untangles it.
  if (bCroise(V(points[0]), V(points[1]), V(points[2]), V(points[3]))) std::swap(points[1], points[2]);
  if (bCroise(V(points[1]), V(points[2]), V(points[3]), V(points[0]))) std::swap(points[0], points[1]);

  // 2. Each edge may get one point where the transparency along it changes.
  {
    std::vector<POINT> nouveaux;
    const Vecteur cotes[4][2] = {{{double(largeur - 1), 0}, {double(largeur - 1), double(hauteur - 1)}},
                                 {{0, double(hauteur - 1)}, {double(largeur - 1), double(hauteur - 1)}},
                                 {{0, 0}, {0, double(hauteur - 1)}},
                                 {{0, 0}, {double(largeur - 1), 0}}};
    for (size_t i = 0; i < points.size(); ++i) {
      const POINT a = points[i], b = points[(i + 1) % points.size()];
      nouveaux.push_back(a);
      const int64_t l2 = nLongueur2(a, b);
      if (l2 < 2) continue;
      const double l = sqrt(double(l2));
      const double ux = (b.x - a.x) / l, uy = (b.y - a.y) / l;
      const bool premier = bTransparent(a.x + LONG(ux), a.y + LONG(uy));
      // Walks the edge to the first pixel whose transparency differs from the one at the start; k
      // * k < l2 stops before b.
      for (int64_t k = 1; k * k < l2; ++k) {
        const POINT c{a.x + LONG(k * ux), a.y + LONG(k * uy)};
        if (bTransparent(c.x, c.y) == premier) continue;
        const double nx = double(b.y - a.y) / l, ny = -double(b.x - a.x) / l;
        // The ray goes outward to a side of the picture, and the march then comes back inward from
        // there, so the point found is the outermost opaque pixel on that line.
        const Vecteur fin{c.x + kRayLength * nx, c.y + kRayLength * ny};
        POINT debut{-1, -1};
        for (const auto& cote : cotes) {
          Vecteur croisement{};
          if (bCroise(V(c), fin, cote[0], cote[1], &croisement)) debut = POINT{LONG(croisement.x), LONG(croisement.y)};
        }
        const Marche m = Avance(debut, -double(b.y - a.y), double(b.x - a.x), false);
        const bool dedans = debut.x >= 0 && !m.sortie && m.point.x >= 0;
        nouveaux.push_back(bTransparent(c.x, c.y) && dedans ? m.point : c);
        break;
      }
    }
    points.swap(nouveaux);
  }

  // 3. Refinement: a point on the boundary across the middle of every edge long enough.
  for (int32_t passe = 0; passe < kRefinementPasses; ++passe) {
    std::vector<POINT> nouveaux;
    for (size_t i = 0; i < points.size(); ++i) {
      const POINT a = points[i], b = points[(i + 1) % points.size()];
      nouveaux.push_back(a);
      if (nLongueur2(a, b) < 4) continue;
      const POINT milieu{(a.x + b.x + 1) / 2, (a.y + b.y + 1) / 2};
      const bool transparent = bTransparent(milieu.x, milieu.y);
      // A transparent middle lies outside the shape, so the march goes inward to the first opaque
      // pixel; from an opaque one it goes outward to the last opaque pixel. For (9,0)-(9,8) the
      // middle is (9,4) and inward is to the left.
      const Marche m = transparent ? Avance(milieu, -double(b.y - a.y), double(b.x - a.x), false)
                                   : Avance(milieu, double(b.y - a.y), -double(b.x - a.x), true);
      if (m.point.x >= 0) nouveaux.push_back(m.point);
    }
    points.swap(nouveaux);
  }

  // 4. Widening: each point moves one pixel onto an opaque neighbour outside its edge.
  for (int32_t passe = 0; passe < kWideningPasses; ++passe) {
    // Saved because points[0] has already been processed, and perhaps moved, when the last point
    // needs its successor.
    const POINT premier = points.front();
    for (size_t i = 0; i < points.size(); ++i) {
      POINT& p = points[i];
      const POINT suivant = i + 1 < points.size() ? points[i + 1] : premier;
      const LONG dx = suivant.x - p.x, dy = suivant.y - p.y;
      // The direction of the edge tells which side is out: down means right, up means left,
      // rightward means up, leftward means down.
      if (dy > 0 && bOpaque(p.x + 1, p.y))
        ++p.x;
      else if (dy < 0 && p.x - 1 >= 0 && bOpaque(p.x - 1, p.y))
        --p.x;  // NOLINT(bugprone-branch-clone): the same step as below, but the tests between come first
      else if (dx > 0 && p.y - 1 >= 0 && bOpaque(p.x, p.y - 1))
        --p.y;
      else if (dx > 0 && dy == 0 && p.x - 1 >= 0 && bOpaque(p.x - 1, p.y))
        --p.x;
      else if (dx < 0 && bOpaque(p.x, p.y + 1))
        ++p.y;
    }
    for (size_t i = 0; i + 1 < points.size();) {
      if (points[i] == points[i + 1])
        points.erase(points.begin() + ptrdiff_t(i));
      else
        ++i;
    }
  }

  // 5. Simplification.
  Simplifie(points);

  // 6a. Stair detail along steep or shallow edges.
  {
    std::vector<POINT> detail;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
      const POINT o = points[(i + n - 1) % n], p = points[i], q = points[(i + 1) % n];
      detail.push_back(p);
      // Keeps a long straight run before a one-pixel step: p (5,2) and q (6,8) get (5,7) between
      // them, not one slanted line.
      if (o.x == p.x && q.x == p.x + 1 && q.y - p.y > 1) {
        detail.push_back(POINT{p.x, q.y - 1});
      } else if (q.x - p.x >= 2 && q.y - p.y >= 2 * (q.x - p.x)) {
        LONG x = p.x;
        for (LONG y = p.y + 1; y <= q.y - 1; ++y) {
          if (bOpaque(x + 1, y)) ++x;
          detail.push_back(POINT{x, y});
        }
      } else if (q.y == p.y + 2 && p.x - q.x > 3) {
        LONG y = p.y;
        for (LONG x = p.x - 1; x >= q.x + 1; --x) {
          if (bOpaque(x, y + 1)) ++y;
          detail.push_back(POINT{x, y});
        }
      } else if (p.x == q.x + 1 && q.y == p.y + 2) {
        if (bOpaque(q.x, q.y - 1)) detail.push_back(POINT{q.x, q.y - 1});
      } else if (p.x == q.x + 2 && q.y == p.y + 2 && bTransparent(p.x - 1, p.y + 1)) {
        detail.push_back(POINT{p.x - 1, p.y});
        detail.push_back(POINT{p.x - 2, p.y + 1});
      } else if (q.x <= p.x - 2 && q.y <= p.y - 2) {
        LONG x = p.x;
        for (LONG y = p.y - 1; y >= q.y + 1; --y) {
          if (bOpaque(x - 1, y)) --x;
          detail.push_back(POINT{x, y});
        }
      } else if (o.y == p.y && q.y == p.y + 1 && p.x - q.x > 1) {
        // The flat counterpart of the first case: p (9,4) and q (3,5) get (4,4).
        detail.push_back(POINT{q.x + 1, p.y});
      }
    }
    points.swap(detail);
  }

  // 6b. Boundary shift: pixel centres become pixel edges on the right and bottom sides.
  {
    const size_t n = points.size();
    std::vector<POINT> decalages(n, POINT{0, 0});
    for (size_t i = 0; i < n; ++i) {
      const POINT o = points[(i + n - 1) % n], p = points[i], q = points[(i + 1) % n];
      // Right and bottom sides are met where the outline goes down, or leftward on a flat row;
      // other points keep a shift of 0.
      if (!(p.y > o.y || q.y > p.y || (p.y == o.y && p.x < o.x))) continue;
      const bool r = bTransparent(p.x + 1, p.y), d = bTransparent(p.x, p.y + 1);
      if (r && !d)
        decalages[i] = POINT{1, 0};
      else if (d && !r)
        decalages[i] = POINT{0, 1};
      else if (r && d)
        decalages[i] = (p.y < o.y || q.y < p.y) ? POINT{1, 1} : (q.y == p.y ? POINT{0, 1} : POINT{1, 0});
    }
    const POINT zero{0, 0}, droite{1, 0}, bas{0, 1};
    std::vector<POINT> decale;
    // The shifts are complete before this loop because an edge needs those of both its ends. Where
    // they differ, an extra point can keep the edge from slanting: (9,0) shifted by (1,0) and
    // (9,9) shifted by (0,1) give (10,0), then (10,9).
    for (size_t i = 0; i < n; ++i) {
      const POINT s = decalages[i], s2 = decalages[(i + 1) % n];
      const POINT a = points[i], a2 = points[(i + 1) % n];
      const POINT b{a.x + s.x, a.y + s.y}, b2{a2.x + s2.x, a2.y + s2.y};
      decale.push_back(b);
      if (s == s2) {
        const LONG w = b2.x - b.x;
        if (s == droite && w > 0 && (b2.y - b.y) / w >= 2) decale.push_back(a2);
      } else if (s == zero) {
        if (a.y == a2.y && s2.y == 1)
          decale.back() = POINT{a.x + 1, a.y + 1};
        else
          decale.push_back(a2);
      } else if (s2 == zero) {
        decale.push_back(a);
      } else if (!(s == bas && s2 == droite)) {
        decale.push_back(POINT{a2.x + s.x, a2.y + s.y});
      }
    }
    points.swap(decale);
  }

  // 7. Simplification again.
  Simplifie(points);
  for (const POINT& p : points) sortie.Ajoute(p);
}
