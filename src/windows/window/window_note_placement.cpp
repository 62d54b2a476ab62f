// Where a new note of the window goes: centred in the largest free area of the client area, or, when the controls
// leave no room for one, cascaded from the top right so that no two notes lie on one another.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <vector>

#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "windows/window/monitors.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_size.h"

namespace {

// Factory types: the notes, and two kinds of control that lie under everything and hide nothing.
constexpr int32_t kTypeNote = ox::nIdType(ox::ControlType::PostIt);
constexpr int32_t kTypesTransparents[] = {3, 8};
// A note's size, the grid of the free areas and the cascade's step, at 96 DPI.
constexpr int32_t kLargeurNote96 = 180;
constexpr int32_t kHauteurNote96 = 165;
constexpr int32_t kPasGrille96 = 20;
constexpr int32_t kPasCascade96 = 32;
constexpr int32_t kDpiReference = 96;

int32_t nArrondiBas(int32_t v, int32_t nPas) { return (v >= 0 ? v : v - nPas + 1) / nPas * nPas; }
int32_t nArrondiHaut(int32_t v, int32_t nPas) { return nArrondiBas(v + nPas - 1, nPas); }

// A sorted set of coordinates without repeats.
void AjouteCoordonnee(std::vector<int32_t>& ensemble, int32_t v) {
  const auto it = std::lower_bound(ensemble.begin(), ensemble.end(), v);
  if (it == ensemble.end() || *it != v) ensemble.insert(it, v);
}

int64_t nAire(const RECT& r) { return int64_t(r.right - r.left) * int64_t(r.bottom - r.top); }

// The control's inner rectangle in the window's client coordinates.
RECT RectInterieur(CChamp& champ, HWND hClient) {
  RECT rect{};
  if (const HWND hWnd = champ.hGetHwnd(); hWnd && hClient && GetWindowRect(hWnd, &rect)) {
    MapWindowPoints(nullptr, hClient, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  const ox::ControlGeometry& g = champ.Geometrie();
  return RECT{g.nX, g.nY, g.nX + g.nLargeur, g.nY + g.nHauteur};
}

}  // namespace

RECT CFenetre::GetPlusGrandRectLibre(std::vector<RECT>& obstacles, const ComparateurRectLibre& comparateur,
                                     int32_t nPas, const RECT& client) {
  if (nPas < 1) nPas = 1;
  std::sort(obstacles.begin(), obstacles.end(), [](const RECT& a, const RECT& b) { return a.top < b.top; });
  std::vector<int32_t> xs;
  std::vector<int32_t> ys;
  AjouteCoordonnee(xs, client.left);
  AjouteCoordonnee(xs, client.right);
  AjouteCoordonnee(ys, client.top);
  AjouteCoordonnee(ys, client.bottom);
  for (const RECT& obstacle : obstacles) {
    RECT inter{};
    if (IsRectEmpty(&obstacle) || !IntersectRect(&inter, &obstacle, &client)) continue;
    AjouteCoordonnee(xs, nArrondiBas(inter.left, nPas));
    AjouteCoordonnee(xs, nArrondiHaut(inter.right, nPas));
    AjouteCoordonnee(ys, nArrondiBas(inter.top, nPas));
    AjouteCoordonnee(ys, nArrondiHaut(inter.bottom, nPas));
  }
  RECT meilleur{0, 0, 0, 0};
  for (size_t i = 0; i < xs.size(); ++i) {
    for (size_t j = i + 1; j < xs.size(); ++j) {
      for (size_t k = 0; k < ys.size(); ++k) {
        for (size_t l = k + 1; l < ys.size(); ++l) {
          const RECT candidat{xs[i], ys[k], xs[j], ys[l]};
          bool bLibre = true;
          for (const RECT& o : obstacles) {
            if (o.top > candidat.bottom) break;
            if (candidat.left < o.right && o.left < candidat.right && candidat.top < o.bottom &&
                o.top < candidat.bottom) {
              bLibre = false;
              break;
            }
          }
          if (bLibre && comparateur(candidat, meilleur) > 0) meilleur = candidat;
        }
      }
    }
  }
  return meilleur;
}

RECT CFenetre::GetRectLibre(int32_t nLargeur, int32_t nHauteur) {
  const HWND hWnd = hGetHwnd();
  std::vector<RECT> obstacles;
  for (CChamp* pclChamp : m_focus.lstChamps) {
    if (!pclChamp->bEstVisible()) continue;
    const int32_t nType = pclChamp->nGetTypeChamp();
    if (std::find(std::begin(kTypesTransparents), std::end(kTypesTransparents), nType) != std::end(kTypesTransparents))
      continue;
    obstacles.push_back(RectInterieur(*pclChamp, hWnd));
  }
  RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (hWnd) GetClientRect(hWnd, &client);
  // Narrower or lower than the size asked for is never better; otherwise the larger area is.
  const auto comparateur = [nLargeur, nHauteur](const RECT& candidat, const RECT& meilleur) -> int32_t {
    if (candidat.right - candidat.left < nLargeur || candidat.bottom - candidat.top < nHauteur) return -1;
    const int64_t a = nAire(candidat);
    const int64_t b = nAire(meilleur);
    return a > b ? 1 : (a == b ? 0 : -1);
  };
  const int32_t nPas = MulDiv(kPasGrille96, m_taille.nDpiX > 0 ? m_taille.nDpiX : kDpiReference, kDpiReference);
  return GetPlusGrandRectLibre(obstacles, comparateur, nPas, client);
}

bool CFenetre::bAPostIt() {
  for (CChamp* pclChamp : m_focus.lstChamps)
    if (pclChamp->nGetTypeChamp() == kTypeNote) return true;
  return false;
}

bool CFenetre::bPostItEn(int32_t x, int32_t y) {
  const HWND hWnd = hGetHwnd();
  for (CChamp* pclChamp : m_focus.lstChamps) {
    if (pclChamp->nGetTypeChamp() != kTypeNote) continue;
    const RECT rect = RectInterieur(*pclChamp, hWnd);
    if (rect.left == x && rect.top == y) return true;
  }
  return false;
}

void CFenetre::GetPositionNouveauPostIt(POINT& position) {
  const int32_t nDpi = m_taille.nDpiX > 0 ? m_taille.nDpiX : kDpiReference;
  const int32_t w = MulDiv(kLargeurNote96, nDpi, kDpiReference);
  const int32_t h = MulDiv(kHauteurNote96, nDpi, kDpiReference);
  const HWND hWnd = hGetHwnd();
  RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (hWnd) GetClientRect(hWnd, &client);
  int32_t x = client.right - w / 4;
  int32_t y = 0;
  const RECT libre = GetRectLibre(w, h);
  if (libre.right - libre.left >= w && libre.bottom - libre.top >= h) {
    position = POINT{(libre.left + libre.right) / 2 - w / 2, (libre.top + libre.bottom) / 2 - h / 2};
    return;
  }
  RECT travail{};
  GetRectTravailMoniteur(hWnd, travail, true);
  RECT fenetre{};
  if (hWnd) GetWindowRect(hWnd, &fenetre);
  const int32_t nPas = MulDiv(kPasCascade96, nDpi, kDpiReference);
  // Each step passes one note at most: the walk ends once every note has been passed.
  for (int32_t nNotes = m_focus.lstChamps.nNombre(); nNotes >= 0 && bPostItEn(x, y); --nNotes) {
    y += nPas;
    if (fenetre.top + y + h > travail.bottom) {
      y = 0;
      x += nPas;
    }
  }
  position = POINT{x, y};
}
