#include "controls/base/control_rectangles.h"

#include "controls/base/control.h"
#include "controls/base/control_geometry.h"

namespace {

// The window that holds the control: its native window's parent, else its window's.
HWND hParent(CChamp& champ) {
  if (champ.hGetHwnd()) return champ.hGetFenetreParente();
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
      if (CChamp::bFenetreDroiteAGauche(champ.hGetHwnd()))
        Miroir(rect, p, p.y);
      else
        Decale(rect, p.x, p.y);
      break;
    }
    case ox::kSpaceInParent: {
      const HWND parent = hParent(champ);
      const ox::ControlGeometry& g = champ.Geometrie();
      // In a right-to-left parent the control's x counts its left edge from the parent's right.
      const POINT p = Ecran(parent, POINT{CChamp::bFenetreDroiteAGauche(parent) ? g.nX + g.nLargeur : g.nX, g.nY});
      Decale(rect, p.x, p.y);
      break;
    }
    case ox::kSpaceParentClient: {
      const HWND parent = hParent(champ);
      const POINT p = Ecran(parent, POINT{0, 0});
      if (CChamp::bFenetreDroiteAGauche(parent))
        Miroir(rect, p, p.y);
      else
        Decale(rect, p.x, p.y);
      break;
    }
    default:
      break;
  }
}

// From the screen into the space whose origin P is, mirrored for a right-to-left layout.
void DepuisPoint(RECT& rect, bool bDroiteAGauche, POINT p) {
  if (bDroiteAGauche)
    Miroir(rect, p, -p.y);
  else
    Decale(rect, -p.x, -p.y);
}

void DepuisEcran(RECT& rect, CChamp& champ, int32_t espace) {
  switch (espace) {
    case ox::kSpaceOwnClient:
      // The client origin is where the native window stands now, whatever position the control still holds.
      DepuisPoint(rect, champ.bEstDroiteAGauche(), Ecran(champ.hGetHwnd(), POINT{0, 0}));
      break;
    case ox::kSpaceInParent:
      DepuisPoint(rect, CChamp::bFenetreDroiteAGauche(hParent(champ)),
                  Ecran(hParent(champ), POINT{champ.Geometrie().nX, champ.Geometrie().nY}));
      break;
    case ox::kSpaceParentClient:
      DepuisPoint(rect, CChamp::bFenetreDroiteAGauche(hParent(champ)), Ecran(hParent(champ), POINT{0, 0}));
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
  EcranVersClientParentPoint(coin);
  m_geometrie.nX = coin.x;
  m_geometrie.nY = coin.y;
}

void ConvertitRectangle(RECT& rect, CChamp& source, int32_t nEspaceSource, CChamp& cible, int32_t nEspaceCible) {
  VersEcran(rect, source, nEspaceSource);
  DepuisEcran(rect, cible, nEspaceCible);
}
