// The window's own two controls in its client area: the size grip in the bottom-right corner and the menu bar
// drawn inside a custom shape. The window makes their native windows, places them, shows or hides the grip and
// keeps both above its controls. Neither is a child of the window's container: each only points to it, so that
// the controls' walks, counts and language functions never see them.
#include <windows.h>

#include <utility>

#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/simple/window_controls/window_controls.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_scrolling.h"
#include "windows/window/window_size.h"

namespace {

// The plane numbers that the drawn menu bar and the grip take while their overlaps are paired, so that every
// control of the window lies below them.
constexpr int32_t kPlanBarreMenu = 10001;
constexpr int32_t kPlanPoignee = 100000;

constexpr UINT kSommetSansBouger = SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOSENDCHANGING;

CPoigneeFenetre* pclPoigneeDe(ox::WindowMenus& menus) { return static_cast<CPoigneeFenetre*>(menus.pclPoignee); }

// Places a satellite at a rectangle of the client area, in device pixels and at 96 DPI.
void PlaceSatellite(CChamp& champ, const RECT& rc) {
  ox::ControlGeometry& g = champ.Geometrie();
  champ.SetPosition96(champ.nDpiVers96(rc.left), champ.nDpiVers96(rc.top), 0);
  champ.SetTaille96(champ.nDpiVers96(rc.right - rc.left), champ.nDpiVers96(rc.bottom - rc.top));
  g.nX = rc.left;
  g.nY = rc.top;
  g.nLargeur = rc.right - rc.left;
  g.nHauteur = rc.bottom - rc.top;
}

// A control's current rectangle in the window's client coordinates, whatever container holds it.
RECT RectDansFenetre(CChamp& champ) {
  RECT rc{};
  champ.GetRectangle(rc);
  POINT origine{rc.left, rc.top};
  champ.GetOrigineConteneurs(origine);
  OffsetRect(&rc, origine.x - rc.left, origine.y - rc.top);
  return rc;
}

}  // namespace

bool CFenetre::bPoigneeVisible() {
  const ox::WindowMenus& menus = Menus();
  if (!menus.pclPoignee || !menus.bPoigneeTaille || !Cadre().bRedimensionnable || menus.bBarreEtat ||
      Mdi().bParentMdi())
    return false;
  const HWND hWnd = hGetHwnd();
  if (hWnd && IsZoomed(hWnd)) return false;
  // The corner belongs to the window's own scroll bars while one shows.
  if (bAscenseursActifs() && Defilement().bBarreVerticale) return false;
  return !Defilement().bBarreHorizontale;
}

void CFenetre::MetAJourPoignee() {
  const HWND hWnd = hGetHwnd();
  CPoigneeFenetre* pclPoignee = pclPoigneeDe(Menus());
  if (!hWnd || !pclPoignee) return;
  const bool bVisible = bPoigneeVisible();
  const int32_t gx = nDpiDepuis96Force(ox::kGripSide96);
  const int32_t gy = MulDiv(ox::kGripSide96, Taille().nDpiY, ox::kDesignDpi);
  RECT rc{};
  GetRectPoignee(rc);
  if (Menus().bPoigneeTaille && !pclPoignee->hGetHwnd()) {
    pclPoignee->SetFenetreMere(this);
    pclPoignee->SetConteneur(&Conteneur());
    PlaceSatellite(*pclPoignee, rc);
    if (!pclPoignee->pclGetStyle() && FAILED(pclPoignee->hrInitialiseStyle())) return;
    if (!Description().sImageGrippe.bVide()) pclPoignee->SetImage(Description().sImageGrippe.psz());
    const CRectangle place(rc);
    if (!pclPoignee->bCreeFenetre(hWnd, bVisible ? 1 : 0, nullptr, &place)) return;
  }
  if (const HWND hPoignee = pclPoignee->hGetHwnd()) {
    pclPoignee->SetPosition(rc.left, rc.top);
    pclPoignee->SetTaille(rc.right - rc.left, rc.bottom - rc.top);
    pclPoignee->SetReferencePosition(Taille().nLargeurReference - gx, Taille().nHauteurReference - gy, 0);
    // A grip that a popup above its anchor made inert stays undrawn too.
    pclPoignee->SetSansDessin(Menus().bPoigneeSansDessin != 0 || !pclPoignee->bActive());
    PlaceChampsPropresAuDessus(1);
    if ((IsWindowVisible(hPoignee) != FALSE) != bVisible) ShowWindow(hPoignee, bVisible ? SW_SHOWNA : SW_HIDE);
  }
}

void CFenetre::DetruitBarreMenu() {
  CChamp* pclBarre = std::exchange(Menus().pclBarreMenu, nullptr);
  if (!pclBarre) return;
  if (pclBarre->hGetHwnd()) pclBarre->DetruitFenetre();
  pclBarre->SetConteneur(nullptr);
  pclBarre->SetFenetreMere(nullptr);
  pclBarre->nLibereReference();
}

void CFenetre::MetAJourBarreMenu() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // The bar is a control of its own only where the custom shape holds it; elsewhere the frame draws it.
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  if (!pclMenu || !bMenuDansForme() || !bMenuDessine() || pclMenu->nGetNbVisibles() == 0) {
    DetruitBarreMenu();
    return;
  }
  CChamp* pclBarre = Menus().pclBarreMenu;
  if (!pclBarre) {
    pclBarre = new CBarreMenuFenetre(this);
    Menus().pclBarreMenu = pclBarre;
  } else if (pclBarre->hGetHwnd()) {
    pclBarre->DetruitFenetre();
  }
  RECT zone{};
  GetRectZoneClient(zone, false);
  pclBarre->SetFenetreMere(this);
  pclBarre->SetConteneur(&Conteneur());
  PlaceSatellite(*pclBarre, zone);
  if (!pclBarre->pclGetStyle() && FAILED(pclBarre->hrInitialiseStyle())) return;
  const CRectangle place(zone);
  if (pclBarre->bCreeFenetre(hWnd, 1, nullptr, &place)) PlaceChampsPropresAuDessus(1);
}

namespace {

// One satellite taken above every control of the container: paired with each control it covers at a plane above
// theirs, then its native window raised.
void PlaceAuDessus(CChamp& champ, CConteneurChamps& conteneur, int32_t nPlan, int32_t nMode, bool bSiSuivi) {
  champ.SetOrdreEmpilement(nPlan, false);
  champ.OublieChevauchements();
  champ.VideListesChevauchement();
  champ.Invalide(nullptr, 0);
  conteneur.AjouteChevauchementsMode(&champ, nMode);
  champ.SetOrdreEmpilement(0, false);
  // The grip is raised only when some window lies above it: one already on top keeps its place.
  const HWND hWnd = champ.hGetHwnd();
  if (!hWnd || (bSiSuivi && !GetWindow(hWnd, GW_HWNDPREV))) return;
  SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, kSommetSansBouger);
}

}  // namespace

void CFenetre::PlaceChampsPropresAuDessus(int32_t nMode) {
  if (CChamp* pclBarre = Menus().pclBarreMenu) PlaceAuDessus(*pclBarre, Conteneur(), kPlanBarreMenu, nMode, false);
  CChamp* pclPoignee = Menus().pclPoignee;
  if (pclPoignee && Menus().bPoigneeTaille && pclPoignee->hGetHwnd())
    PlaceAuDessus(*pclPoignee, Conteneur(), kPlanPoignee, nMode, true);
}

bool CFenetre::bChevaucheChampsPropres(CChamp* pclChamp) {
  CChamp* pclPoignee = Menus().pclPoignee;
  CChamp* pclBarre = Menus().pclBarreMenu;
  if (!pclChamp || !pclPoignee || !pclPoignee->hGetHwnd() || pclChamp == pclPoignee || pclChamp == pclBarre)
    return false;
  RECT rc = RectDansFenetre(*pclChamp);
  RECT inter{};
  for (CChamp* pclPropre : {pclBarre, pclPoignee}) {
    if (!pclPropre) continue;
    const RECT propre = RectDansFenetre(*pclPropre);
    if (IntersectRect(&inter, &rc, &propre)) return true;
  }
  return false;
}

void CFenetre::VerifieChampsPropresAuDessus() {
  if (CChamp* pclPoignee = Menus().pclPoignee; pclPoignee && pclPoignee->hGetHwnd()) PlaceChampsPropresAuDessus(0);
}

void CFenetre::ReplaceGrippe() {
  if (CChamp* pclPoignee = Menus().pclPoignee; pclPoignee && pclPoignee->hGetHwnd()) PlaceChampsPropresAuDessus(0);
}

void CFenetre::ChampPlaceChange(CChamp& champ) {
  if (bChevaucheChampsPropres(&champ)) VerifieChampsPropresAuDessus();
}

void CFenetre::EmpilementChange() { ReplaceGrippe(); }
