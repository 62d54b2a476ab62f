// Drawing of a fill: GradientFill looked up once, rectangle meshes for the four straight angles with their
// intermediate stops, two triangles for the other angles, an off-screen retry and a solid fallback.
#include <windows.h>

#include <math.h>

#include <algorithm>
#include <vector>

#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_probes.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/fills/fill.h"

namespace {
using GradientFillFunction = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

constexpr uint32_t kLibraryTried = 1;
constexpr uint32_t kFunctionTried = 2;
constexpr int32_t kRight = 0, kDown = 90, kLeft = 180, kUp = 270, kDiagonal = 45;
constexpr int32_t kHalfTurn = 180, kQuarterTurn = 90, kFullTurn = 360;
constexpr int32_t kFirstInside = 1, kLastInside = 99, kFullPercent = 100;
constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kEvenMix = 50;

uint32_t gnEtapesTentees = 0;
GradientFillFunction gpfnGradientFill = nullptr;

// Looks GradientFill up on the first call and answers from the kept pointer afterwards. The bit is
// set before the load, so a failed load is not tried again and each later call returns null. The
// module is not freed, which keeps the pointer valid.
GradientFillFunction pfnGradientFill() {
  if (!(gnEtapesTentees & kLibraryTried)) {
    gnEtapesTentees |= kLibraryTried;
    if (HMODULE module = LoadLibraryW(L"Msimg32.dlL")) {
      gnEtapesTentees |= kFunctionTried;
      gpfnGradientFill = reinterpret_cast<GradientFillFunction>(GetProcAddress(module, "GradientFill"));
    }
  }
  return gpfnGradientFill;
}

// Each 8-bit channel goes to the high byte of a 16-bit one, as GradientFill expects: 0x80 becomes
// 0x8000.
TRIVERTEX Sommet(LONG x, LONG y, uint32_t couleur) {
  const COLORREF rgb = nCouleurRGB(couleur);
  TRIVERTEX sommet{};
  sommet.x = x;
  sommet.y = y;
  sommet.Red = COLOR16((rgb & 0xFF) << 8);
  sommet.Green = COLOR16(((rgb >> 8) & 0xFF) << 8);
  sommet.Blue = COLOR16(((rgb >> 16) & 0xFF) << 8);
  sommet.Alpha = 0xFFFF;
  return sommet;
}

double Radians(double degres) { return degres * kPi / kHalfTurn; }

void RemplitUni(HDC dc, const RECT& rect, uint32_t couleur) {
  FillRect(dc, &rect, ox::GdiObject<HBRUSH>(hCreeBrosse(couleur)).get());
}
}  // namespace

// Draws straight angles as bands between stops and other angles as two triangles. False means that
// GradientFill is absent or refused the device context, and the caller must then fall back.
bool CFond::bDessineDegrade(HDC dc, const RECT& rect) const {
  GradientFillFunction gradientFill = pfnGradientFill();
  if (!gradientFill) return false;
  std::vector<TRIVERTEX> sommets;
  const int32_t angle = nAngle;
  if (angle == kRight || angle == kDown || angle == kLeft || angle == kUp) {
    int32_t n = std::clamp(nNombreCouleurs, 2, 4);
    // Two intermediate stops that both lie at the same end would show nothing between the end
    // colours, so the fill is drawn with two colours.
    if (n == 4 && ((anPositions[0] < kFirstInside && anPositions[1] < kFirstInside) ||
                   (anPositions[0] > kLastInside && anPositions[1] > kLastInside)))
      n = 2;
    const bool inverse = angle == kLeft || angle == kUp;
    const bool vertical = angle == kDown || angle == kUp;
    // The system's rectangle modes run only rightwards or downwards. The opposite angles therefore
    // swap the end colours: at 180, the left vertex takes nCouleur2.
    sommets.push_back(Sommet(rect.left, rect.top, inverse ? nCouleur2 : nCouleur1));
    sommets.push_back(Sommet(rect.right, rect.bottom, inverse ? nCouleur1 : nCouleur2));
    const int32_t stops = n - 2;
    int32_t precedent = inverse ? kFullPercent : 0;
    for (int32_t i = 0; i < stops; ++i) {
      // Reversed gradients take the stops from the end, so that they still run in increasing order.
      const int32_t source = (inverse && n == 4) ? stops - 1 - i : i;
      int32_t q;
      if (!inverse) {
        // Stops stored out of order are pushed one percent past the previous one, up to 99:
        // positions 30 and 20 are drawn at 30 and 31.
        q = std::min(std::max(anPositions[source], precedent + 1), kLastInside);
        precedent = q;
      } else {
        const int32_t aVenir = stops - 1 - i;
        // Here the positions are walked downwards and then mirrored. `aVenir` leaves one percent
        // for each stop still to come. At 180 with stops at 30 and 70, the first pass takes 70 and
        // draws at 30, and the second takes 30 and draws at 70.
        const int32_t p = std::min({std::max(anPositions[source], aVenir), kLastInside, precedent - 1});
        precedent = p;
        q = kFullPercent - p;
      }
      const uint32_t couleur = anCouleursIntermediaires[source];
      if (vertical) {
        const LONG y = ((kFullPercent - q) * rect.top + q * rect.bottom) / kFullPercent;
        sommets.push_back(Sommet(rect.left, y, couleur));
        sommets.push_back(Sommet(rect.right, y, couleur));
      } else {
        const LONG x = ((kFullPercent - q) * rect.left + q * rect.right) / kFullPercent;
        sommets.push_back(Sommet(x, rect.top, couleur));
        sommets.push_back(Sommet(x, rect.bottom, couleur));
      }
    }
    // Vertices 0 and 1 are the outer corners, and stop i owns vertices 2+2i and 3+2i, the two ends
    // of its line. Each band goes from the first end of one line to the second end of the next:
    // two stops give {0,3}, {2,5} and {4,1}.
    std::vector<GRADIENT_RECT> mailles;
    if (stops == 0) {
      mailles.push_back({0, 1});
    } else {
      mailles.push_back({0, 3});
      for (int32_t i = 1; i < stops; ++i) mailles.push_back({ULONG(2 + 2 * (i - 1)), ULONG(3 + 2 * i)});
      mailles.push_back({ULONG(2 + 2 * (stops - 1)), 1});
    }
    return gradientFill(dc, sommets.data(), ULONG(sommets.size()), mailles.data(), ULONG(mailles.size()),
                        vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H) != FALSE;
  }

  // From here only the two main colours count; the intermediate stops are not drawn at slanted
  // angles.
  const uint32_t c1 = nCouleurRGB(nCouleur1), c2 = nCouleurRGB(nCouleur2);
  // Corners: top-left, bottom-left, top-right, bottom-right.
  uint32_t coins[4];
  if (angle == kDiagonal) {
    const uint32_t milieu = nMelangeCouleurs(c1, c2, kEvenMix);
    coins[0] = c1;
    coins[3] = c2;
    coins[1] = coins[2] = milieu;
  } else {
    int32_t a = (angle < 0 || angle > kFullTurn) ? 0 : angle;
    uint32_t debut = c1, fin = c2;
    // The second half turn is the first one with the colours exchanged: 225 is drawn as 45 from
    // the second colour to the first.
    if (a >= kHalfTurn) {
      debut = c2;
      fin = c1;
      a -= kHalfTurn;
    }
    int s, e, m1, m2;
    // Past 90 the gradient starts at the top-right corner and ends at the bottom-left; up to 90 it
    // goes from top-left to bottom-right.
    if (a > kQuarterTurn) {
      a -= kQuarterTurn;
      s = 2, e = 1, m1 = 0, m2 = 3;
    } else {
      s = 0, e = 3, m1 = 1, m2 = 2;
    }
    double t;
    // `t` shares the blend between the two remaining corners. At 45 it is 0.5, so both get the
    // same mix. At 30, b is 60 and t is about 0.66, which gives percentages of 34 for m1 and 65
    // for m2 after truncation.
    if (a >= kDiagonal) {
      t = (sin(Radians(a)) + cos(Radians(a))) * cos(Radians(a)) / 2;
    } else {
      const double b = kQuarterTurn - a;
      t = 1 - (sin(Radians(b)) + cos(Radians(b))) * cos(Radians(b)) / 2;
    }
    t = std::clamp(t, 0.0, 1.0);
    coins[s] = debut;
    coins[e] = fin;
    coins[m1] = nMelangeCouleurs(fin, debut, int32_t((1 - t) * kFullPercent));
    coins[m2] = nMelangeCouleurs(fin, debut, int32_t(t * kFullPercent));
  }
  sommets.push_back(Sommet(rect.left, rect.top, coins[0]));
  sommets.push_back(Sommet(rect.left, rect.bottom, coins[1]));
  sommets.push_back(Sommet(rect.right, rect.top, coins[2]));
  sommets.push_back(Sommet(rect.right, rect.bottom, coins[3]));
  // Both triangles share the edge from top-left to bottom-right, so the colours meet without a
  // seam.
  GRADIENT_TRIANGLE triangles[2] = {{0, 2, 3}, {0, 3, 1}};
  return gradientFill(dc, sommets.data(), 4, triangles, 2, GRADIENT_FILL_TRIANGLE) != FALSE;
}

// Tries the gradient directly, then through a bitmap, then a solid fill with the first colour. The
// gradient spans the whole rectangle even when part of it is hidden, so partial repaints keep the
// same colours.
void CFond::DessineDegrade(CContexteDessin& contexte, const RECT& rect) const {
  RECT visible = rect;
  if (!contexte.bRectVisible(&visible)) return;
  RECT zone = rect;
  contexte.DecaleRect(zone);
  if (IsRectEmpty(&zone) || !contexte.hDC) return;
  HDC dc = contexte.hDC;
  const bool possible = pfnGradientFill() && !bAffichage8BitsOuMoins(dc) && bVersionWindowsMin(0, 0);
  if (possible) {
    if (bDessineDegrade(dc, zone)) return;
    // Some device contexts (printers, metafiles) refuse gradients: draw off-screen and copy.
    const int largeur = zone.right - zone.left, hauteur = zone.bottom - zone.top;
    const ox::MemoryDc memoire(CreateCompatibleDC(dc));
    // The bitmap is made compatible with the target and not with the new memory context, whose
    // initial bitmap is monochrome.
    const ox::GdiObject<HBITMAP> bitmap(memoire ? CreateCompatibleBitmap(dc, largeur, hauteur) : nullptr);
    bool copie = false;
    if (bitmap) {
      const ox::ScopedSelect select(memoire.get(), bitmap.get());
      const RECT local{0, 0, largeur, hauteur};
      if (bDessineDegrade(memoire.get(), local))
        copie = BitBlt(dc, zone.left, zone.top, largeur, hauteur, memoire.get(), 0, 0, SRCCOPY) != FALSE;
    }
    if (copie) return;
  }
  RemplitUni(dc, zone, nCouleur1);
}

// Clips to the ellipse, then draws the gradient as for a rectangle. The saved state brings the
// caller's clipping back afterwards. If the region cannot be made, the whole rectangle is filled.
void CFond::DessineDegradeEllipse(CContexteDessin& contexte, const RECT& rect) const {
  if (!contexte.hDC) return;
  HDC dc = contexte.hDC;
  RECT zone = rect;
  contexte.DecaleRect(zone);
  const int etat = SaveDC(dc);
  // A region leaves out its right and bottom edges, hence the added pixel.
  if (const ox::GdiObject<HRGN> region{CreateEllipticRgn(zone.left, zone.top, zone.right + 1, zone.bottom + 1)}) {
    POINT fenetre{}, vue{};
    GetWindowOrgEx(dc, &fenetre);
    GetViewportOrgEx(dc, &vue);
    // Clip regions are in device units, so the context's origins are applied by hand; only the
    // shift is converted, not a scale.
    OffsetRgn(region.get(), vue.x - fenetre.x, vue.y - fenetre.y);
    ExtSelectClipRgn(dc, region.get(), RGN_AND);
  }
  // `rect` is passed as received, because DessineDegrade applies the context's shift itself;
  // passing `zone` would shift it twice.
  DessineDegrade(contexte, rect);
  RestoreDC(dc, etat);
}

void CFond::DessineDegradeArrondi(CContexteDessin& contexte, const RECT& rect, int32_t largeurCoin,
                                  int32_t hauteurCoin) const {
  if (!contexte.hDC) return;
  HDC dc = contexte.hDC;
  RECT zone = rect;
  contexte.DecaleRect(zone);
  POINT fenetre{}, vue{};
  GetWindowOrgEx(dc, &fenetre);
  GetViewportOrgEx(dc, &vue);
  const int etat = SaveDC(dc);
  // The corner sizes are the full width and height of the rounding ellipse: 16 gives a radius of
  // 8.
  if (const ox::GdiObject<HRGN> region{
          CreateRoundRectRgn(zone.left, zone.top, zone.right + 1, zone.bottom + 1, largeurCoin, hauteurCoin)}) {
    // Regions are in device units.
    OffsetRgn(region.get(), vue.x - fenetre.x, vue.y - fenetre.y);
    ExtSelectClipRgn(dc, region.get(), RGN_AND);
  }
  DessineDegrade(contexte, rect);
  RestoreDC(dc, etat);
}
