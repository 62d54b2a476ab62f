// The frame handler's hit testing: a window whose frame the library draws keeps its sizing border inside its client
// area, a popup that closes on deactivation is sized only from the sides it opened towards, and the menu bar that the
// library draws answers as a menu.
#include <windows.h>
#include <windowsx.h>

#include "controls/base/control_geometry.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"

namespace {

// The sizing border of a library-drawn frame: the 5 pixels at each edge of the client area (0 to 4, and from
// extent - 4 to extent).
constexpr int32_t kBordDimensionnement = 4;

// Popup options that choose the sides a popup that closes on deactivation may be sized from.
constexpr uint32_t kPopupTailleGauche = 0x10;  // the left side rather than the right
constexpr uint32_t kPopupTailleHaut = 0x20;    // the top side rather than the bottom

bool bCodeDimensionnement(LRESULT nCode) { return nCode >= HTLEFT && nCode <= HTBOTTOMRIGHT; }

// Whether a popup that closes on deactivation keeps a sizing code, from its options.
bool bCotePermis(LRESULT nCode, uint32_t nOptions) {
  const bool bGauche = (nOptions & kPopupTailleGauche) != 0;
  const bool bHaut = (nOptions & kPopupTailleHaut) != 0;
  switch (nCode) {
    case HTLEFT:
      return bGauche;
    case HTRIGHT:
      return !bGauche;
    case HTTOP:
      return bHaut;
    case HTTOPLEFT:
      return bHaut && bGauche;
    case HTTOPRIGHT:
      return bHaut && !bGauche;
    case HTBOTTOM:
      return !bHaut;
    case HTBOTTOMLEFT:
      return !bHaut && bGauche;
    case HTBOTTOMRIGHT:
      return !bHaut && !bGauche;
    default:
      return true;
  }
}

// The sizing code of a client point of a library-drawn frame, or HTCLIENT.
LRESULT nZoneBord(int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur) {
  LRESULT nCode = HTCLIENT;
  if (y >= 0 && y <= kBordDimensionnement)
    nCode = HTTOP;
  else if (y >= nHauteur - kBordDimensionnement && y <= nHauteur)
    nCode = HTBOTTOM;
  if (x >= 0 && x <= kBordDimensionnement)
    nCode = nCode == HTTOP ? HTTOPLEFT : nCode == HTBOTTOM ? HTBOTTOMLEFT : HTLEFT;
  else if (x >= nLargeur - kBordDimensionnement && x <= nLargeur)
    nCode = nCode == HTTOP ? HTTOPRIGHT : nCode == HTBOTTOM ? HTBOTTOMRIGHT : HTRIGHT;
  return nCode;
}

}  // namespace

bool CFenetre::bCadreDessine() {
  if (!Cadre().bSansBordure() || bEnDestruction() || EtatFermeture().bFenetreEnDestruction) return false;
  const HWND hWnd = hGetHwnd();
  if (hWnd && GetParent(hWnd) && !(GetWindowLongW(hWnd, GWL_STYLE) & WS_POPUP)) {
    const wchar_t* pszNom = pszGetNom();
    return pszNom && wcscmp(pszNom, ox::kNomPostIt) == 0;
  }
  return true;
}

bool CFenetre::bDansBarreTitre(int32_t x, int32_t y) {
  if (!bCadreDessine() || Cadre().bFermeSurDesactivation) return false;
  // TODO(windows): a window used as a combo box's drop-down list has no caption band.
  // The band is measured from the window's corner; a drawn frame's client area starts there too.
  const POINT origine = Geometrie().ptOrigineClient;
  return bPointDansBandeTitre(x + origine.x, y + origine.y);
}

LRESULT CCadreFenetre::OnTestPosition(WPARAM wParam, LPARAM lParam) {
  LRESULT nCode = OnNcHitTest(wParam, lParam);
  CFenetre* pclFenetre = this->pclFenetre();
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return nCode;
  const HWND hWnd = pclFenetre->hGetHwnd();

  if (nCode == HTCLIENT && pclFenetre->bCadreDessine() && !IsZoomed(hWnd)) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(hWnd, &point);
    RECT client{};
    GetClientRect(hWnd, &client);
    // Client coordinates of a mirrored window run from the right.
    if (pclFenetre->bDroiteAGauche()) point.x = client.right - point.x;
    nCode = nZoneBord(static_cast<int16_t>(point.x), static_cast<int16_t>(point.y), client.right, client.bottom);
  }

  // A fixed frame, and a side of a popup that its options do not let the user drag, are a plain border.
  if (bCodeDimensionnement(nCode) &&
      (!pclFenetre->Cadre().bRedimensionnable ||
       (pclFenetre->Cadre().bFermeSurDesactivation && !bCotePermis(nCode, pclFenetre->Ouverture().nOptionsPopup))))
    nCode = HTBORDER;

  // The menu bar that the library draws above the client area.
  CMenu* pclMenu = pclFenetre->Menus().pclMenuPrincipal;
  if (pclFenetre->bMenuDessine() && !pclFenetre->bMenuDansForme() && pclMenu && pclMenu->nGetNbVisibles() > 0) {
    RECT barre{};
    pclFenetre->GetRectZoneClient(barre, true);
    RECT fenetre{};
    GetWindowRect(hWnd, &fenetre);
    const POINT point{GET_X_LPARAM(lParam) - fenetre.left, GET_Y_LPARAM(lParam) - fenetre.top};
    if (PtInRect(&barre, point)) nCode = HTMENU;
  }
  return nCode;
}
