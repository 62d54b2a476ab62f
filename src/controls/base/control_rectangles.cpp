#include "controls/base/control_rectangles.h"

#include "controls/base/control.h"

namespace {

bool bMiroir(HWND hFenetre) {
  return hFenetre != nullptr && (GetWindowLongPtrW(hFenetre, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

// The window that holds the control: its native window's parent, else its window's.
HWND hParent(CChamp& champ) {
  if (HWND hFenetre = champ.hGetHwnd()) return GetParent(hFenetre);
  CChamp* pclFenetre = champ.pclGetChampFenetreMere();
  return pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
}

POINT Ecran(HWND hFenetre, POINT point) {
  if (hFenetre) ClientToScreen(hFenetre, &point);
  return point;
}

void Decale(RECT& rect, LONG dx, LONG dy) { OffsetRect(&rect, dx, dy); }

// Mirrored about P: the right edge comes to P.x minus the former right, the width is kept; dy moves vertically.
void Miroir(RECT& rect, POINT p, LONG dy) {
  const LONG largeur = rect.right - rect.left;
  rect.left = p.x - rect.right;
  rect.right = rect.left + largeur;
  rect.top += dy;
  rect.bottom += dy;
}

void VersEcran(RECT& rect, CChamp& champ, int32_t espace) {
  switch (espace) {
    case ox::kSpaceOwnClient: {
      const POINT p = Ecran(champ.hGetHwnd(), POINT{0, 0});
      if (bMiroir(champ.hGetHwnd()))
        Miroir(rect, p, p.y);
      else
        Decale(rect, p.x, p.y);
      break;
    }
    case ox::kSpaceInParent: {
      const HWND parent = hParent(champ);
      const ox::ControlGeometry& g = champ.Geometrie();
      // In a right-to-left parent the control's x counts its left edge from the parent's right.
      const POINT p = Ecran(parent, POINT{bMiroir(parent) ? g.nX + g.nLargeur : g.nX, g.nY});
      Decale(rect, p.x, p.y);
      break;
    }
    case ox::kSpaceParentClient: {
      const HWND parent = hParent(champ);
      const POINT p = Ecran(parent, POINT{0, 0});
      if (bMiroir(parent))
        Miroir(rect, p, p.y);
      else
        Decale(rect, p.x, p.y);
      break;
    }
    default:
      break;
  }
}

// From the screen into the space whose origin P is, in the window whose layout decides on mirroring.
void DepuisPoint(RECT& rect, HWND hFenetre, POINT p) {
  if (bMiroir(hFenetre))
    Miroir(rect, p, -p.y);
  else
    Decale(rect, -p.x, -p.y);
}

void DepuisEcran(RECT& rect, CChamp& champ, int32_t espace) {
  switch (espace) {
    case ox::kSpaceOwnClient:
      // The client origin is where the native window stands now, whatever position the control still holds.
      DepuisPoint(rect, champ.hGetHwnd(), Ecran(champ.hGetHwnd(), POINT{0, 0}));
      break;
    case ox::kSpaceInParent:
      DepuisPoint(rect, hParent(champ), Ecran(hParent(champ), POINT{champ.Geometrie().nX, champ.Geometrie().nY}));
      break;
    case ox::kSpaceParentClient:
      DepuisPoint(rect, hParent(champ), Ecran(hParent(champ), POINT{0, 0}));
      break;
    default:
      break;
  }
}

}  // namespace

void CChamp::RelitPosition() {
  const HWND hFenetre = hGetHwnd();
  if (hFenetre == nullptr) return;
  RECT rect{};
  if (!GetWindowRect(hFenetre, &rect)) return;
  POINT coin{rect.left, rect.top};
  if (HWND parent = GetParent(hFenetre)) ScreenToClient(parent, &coin);
  m_geometrie.nX = coin.x;
  m_geometrie.nY = coin.y;
}

void ConvertitRectangle(RECT& rect, CChamp& source, int32_t nEspaceSource, CChamp& cible, int32_t nEspaceCible) {
  VersEcran(rect, source, nEspaceSource);
  DepuisEcran(rect, cible, nEspaceCible);
}
