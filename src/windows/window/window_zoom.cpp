// The zoom of a window and its change of DPI: the window grows or shrinks around a fixed point, every length that it
// and its controls keep is rescaled through their tables of remembered values (so that going back to a zoom or a DPI
// gives back the very same pixels, however often it is done), the size grip and the window's shape follow, and the
// whole window is redrawn. Also the small size conversions that the rest of the window code uses.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_geometry.h"
#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "core/geometry/rectangle.h"
#include "core/objects/reference_snapshot.h"
#include "draw/services/scaling_memory.h"
#include "windows/mdi/mdi_client.h"
#include "windows/menu/menu.h"
#include "windows/window/monitors.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"

namespace {

constexpr int32_t kZoomMin = 50;
constexpr int32_t kZoomMax = 400;
// The automatic feature that lets the user zoom a window.
constexpr int32_t kFonctionnaliteZoom = 32105;
// The fixed point's place in the client area, in thousandths of its width and height.
constexpr int32_t kMillieme = 1000;
// The feature of the zoom by Ctrl with the wheel, and the step of one wheel message.
constexpr int32_t kFonctionnaliteZoomMolette = 0x7D2E;
constexpr int32_t kPasZoomMolette = 25;
// Mode of `SetZoom`: keep the point in place; put the window back where it stood at 100 %.
constexpr int32_t kModePointFixe = 1;
constexpr int32_t kModePositionPleine = 2;
// Units of `nConvertitUnite`.
constexpr int32_t kUnite96 = 1;
constexpr int32_t kUnitePixels = 2;
constexpr int32_t kUniteChamp = 3;
// A position that is not set.
constexpr LONG kPositionNonDefinie = -1;

// The window's rectangle and its client part, in the coordinates of its parent's client area for a child window,
// else on the screen.
void GetRectsFenetre(HWND hWnd, RECT& fenetre, RECT& client) {
  GetWindowRect(hWnd, &fenetre);
  GetClientRect(hWnd, &client);
  MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  if (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) {
    const HWND hParent = GetParent(hWnd);
    MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&fenetre), 2);
    MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&client), 2);
  }
  // A mirrored window maps its corners the other way round.
  if (client.left > client.right) std::swap(client.left, client.right);
  if (fenetre.left > fenetre.right) std::swap(fenetre.left, fenetre.right);
}

}  // namespace

// ---- What the control layer asks of the window's zoom.

bool CFenetre::bEstZoome() { return Taille().nZoom != ox::kZoomFull; }
int32_t CFenetre::nGetZoomPropre() { return Taille().nZoom; }

// ---- Zoom.

void CFenetre::SetZoom(int32_t nZoom, int32_t nMode, const POINT& point) {
  ox::WindowSize& taille = Taille();
  if (nZoom < kZoomMin || nZoom > kZoomMax || nZoom == taille.nZoom) return;
  const stEchelle changement{taille.nZoom == ox::kZoomFull ? 1 : 0, taille.nZoom, nZoom, taille.nDpiX, taille.nDpiX};
  RECT rc{};
  const HWND hWnd = hGetHwnd();
  if (hWnd) {
    // An MDI child stands in its MDI client.
    if (Mdi().bFilleMdi())
      GetRectangle(rc);
    else
      GetRectInterieurFenetre(rc);
    CalculeRectZoom(changement, nMode, point, rc);
  }
  taille.nZoom = nZoom;
  AppliqueZoom(rc, changement);
  if (Mdi().bFilleMdi() && hWnd) {
    if (const HWND hClient = GetParent(hWnd)) InvalidateRect(hClient, nullptr, FALSE);
  }
}

void CFenetre::CalculeRectZoom(const stEchelle& changement, int32_t nMode, const POINT& point, RECT& rc) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || IsZoomed(hWnd)) return;
  RECT fenetre{};
  RECT client{};
  GetRectsFenetre(hWnd, fenetre, client);
  const int32_t w = nLargeur(client);
  const int32_t h = nHauteur(client);
  // 1. The fixed point in thousandths of the client area; an empty client area has its point at its corner.
  const POINT fixe = nMode == kModePointFixe ? point : POINT{0, 0};
  int32_t rx = 0;
  int32_t ry = 0;
  if (w > 0) rx = (bDroiteAGauche() ? (w - fixe.x) : fixe.x) * kMillieme / w;
  if (h > 0) ry = fixe.y * kMillieme / h;
  rx = std::clamp(rx, 0, kMillieme);
  ry = std::clamp(ry, 0, kMillieme);
  // 2. The new client area.
  const int32_t wNouveau = MulDiv(w, changement.nMultiplicateur1, changement.nDiviseur1);
  const int32_t hNouveau = MulDiv(h, changement.nMultiplicateur1, changement.nDiviseur1);
  const int32_t x = client.left - MulDiv(wNouveau - w, rx, kMillieme);
  const int32_t y = client.top - MulDiv(hNouveau - h, ry, kMillieme);
  // 3. The frame and caption keep their margins.
  rc = RECT{x - (client.left - fenetre.left), y - (client.top - fenetre.top),
            x + wNouveau + (fenetre.right - client.right), y + hNouveau + (fenetre.bottom - client.bottom)};
  // 4. Back where it stood at 100 %, or kept inside the work area.
  const POINT& plein = Taille().ptPositionZoomPlein;
  if (nMode == kModePositionPleine && !(plein.x == kPositionNonDefinie && plein.y == kPositionNonDefinie)) {
    OffsetRect(&rc, plein.x - rc.left, plein.y - rc.top);
    return;
  }
  if (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) return;
  RECT travail{};
  GetRectTravailMoniteur(hWnd, travail, true);
  if (rc.top < travail.top) OffsetRect(&rc, 0, travail.top - rc.top);
  if (rc.left < travail.left && fenetre.left >= travail.left) OffsetRect(&rc, travail.left - rc.left, 0);
}

void CFenetre::NotifieZoom(bool bDebut) {
  const ox::KeepAlive garde(*this);
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!garde.Continue()) return;
    if (bDebut)
      pclChamp->DebutZoom();
    else
      pclChamp->FinZoom();
  }
}

void CFenetre::AppliqueZoom(const RECT& rcNouveau, const stEchelle& changement) {
  const HWND hWnd = hGetHwnd();
  const ox::KeepAlive garde(*this);
  if (!hWnd) {
    NotifieZoom(true);
    if (!garde.Continue()) return;
    ZoomeContenu(changement);
    if (garde.Continue()) NotifieZoom(false);
    return;
  }
  // 1. Frozen meanwhile; a maximised window is zoomed in its normal state and maximised again.
  SuspendDessinEx(true, 0);
  const bool bAgrandie = IsZoomed(hWnd) != 0;
  if (bAgrandie) ShowWindow(hWnd, SW_RESTORE);
  if (!garde.Continue() || !hGetHwnd()) return;
  // 2. The controls hear that the zoom begins, then every length is rescaled.
  NotifieZoom(true);
  if (!garde.Continue() || !hGetHwnd()) return;
  ZoomeContenu(changement);
  if (!garde.Continue() || !hGetHwnd()) return;
  // 3. The window counts as narrower than the system's minimum while it takes its new rectangle.
  Cadre().bLargeurMinForcee = 1;
  const bool bFilleAgrandie = Mdi().bFilleMdi() && bAgrandie;
  if (!bFilleAgrandie && !bAgrandie)
    SetWindowPos(hWnd, nullptr, rcNouveau.left, rcNouveau.top, nLargeur(rcNouveau), nHauteur(rcNouveau),
                 SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
  if (!garde.Continue() || !hGetHwnd()) return;
  if (!bAgrandie || bFilleAgrandie) {
    Geometrie().nX = rcNouveau.left;
    Geometrie().nY = rcNouveau.top;
  }
  Cadre().bLargeurMinForcee = 0;
  // 4. The grip in the client area's corner, at its size for the new scale.
  if (CChamp* pclPoignee = Menus().pclPoignee; pclPoignee && pclPoignee->hGetHwnd()) MetAJourPoignee();
  // 5.
  MetAJourRegion(false);
  if (bAgrandie) ShowWindow(hWnd, SW_MAXIMIZE);
  if (!garde.Continue() || !hGetHwnd()) return;
  // 6, 7.
  SuspendDessinEx(false, 0);
  NotifieZoom(false);
  if (!garde.Continue() || !hGetHwnd()) return;
  RedessineTout();
  Redessine(nullptr);
  MetAJourSiPossible();
  if (bCadreVerreEmule(0)) {
    RedessineCadre();
    MetAJourRegion(false);
  }
}

void CFenetre::ZoomeContenu(const stEchelle& changement) {
  // 1. The window's own lengths.
  ox::ControlGeometry& g = Geometrie();
  if (!(g.nX == ox::kPositionNotPlaced && g.nY == ox::kPositionNotPlaced)) {
    AdapteValeurDpi(g.nX, changement);
    AdapteValeurDpi(g.nY, changement);
  }
  AdapteValeurDpi(g.nLargeur, changement);
  AdapteValeurDpi(g.nHauteur, changement);
  AdapteValeurDpi(g.nLargeurClient, changement);
  AdapteValeurDpi(g.nHauteurClient, changement);
  ox::WindowSize& taille = Taille();
  AdapteValeurDpi(taille.nLargeurDescriptionDpi, changement);
  AdapteValeurDpi(taille.nHauteurDescriptionDpi, changement);
  AdapteValeurDpi(taille.nLargeurReference, changement);
  AdapteValeurDpi(taille.nHauteurReference, changement);
  AdapteValeurDpi(Memorisation().nExtensionHauteur, changement);
  AdapteValeurDpi(Memorisation().nExtensionLargeur, changement);
  AdaptePaireDpi(reinterpret_cast<int32_t*>(&Ouverture().ptPositionHorsEcran), changement);
  AdapteRectDpi(reinterpret_cast<int32_t*>(&Ouverture().rcCreation), changement);

  // 2. The outer size for the new client size, and the minimum size with it.
  SIZE fenetre{};
  GetTailleFenetrePourClient(fenetre, g.nLargeurClient, g.nHauteurClient);
  g.nLargeur = fenetre.cx;
  g.nHauteur = fenetre.cy;
  AdapteValeurDpi(taille.nLargeurMinDpi, changement);
  AdapteValeurDpi(taille.nHauteurMinDpi, changement);
  if (taille.nLargeurMinDpi > 0) g.nLargeurMin96 = nDpiVers96(taille.nLargeurMinDpi + (fenetre.cx - g.nLargeurClient));
  if (taille.nHauteurMinDpi > 0) g.nHauteurMin96 = nDpiVers96(taille.nHauteurMinDpi + (fenetre.cy - g.nHauteurClient));

  // 3. Every control rescales itself; the menus take the DPI. A break zone's controls take the change from their
  // table, which places them over its rows at their new scale.
  {
    const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
    for (CChamp* pclChamp : champs)
      if (!pclChamp->bMeneParElementHote()) pclChamp->ChangeEchelle(changement);
  }
  if (changement.nDiviseur2 != changement.nMultiplicateur2) {
    if (CMenu* pclMenu = Menus().pclMenuPrincipal) pclMenu->SetDPI(changement.nMultiplicateur2);
    for (CMenu* pclMenu : Menus().lstMenusSupplementaires) pclMenu->SetDPI(changement.nMultiplicateur2);
  }
  // 4. The grip goes back to its corner, the drawn menu bar over its zone.
  if (CChamp* pclPoignee = Menus().pclPoignee; pclPoignee && pclPoignee->hGetHwnd()) MetAJourPoignee();
  MetAJourBarreMenu();
  // TODO(draw): the tooltip's text style takes its font height again from the size that the tooltip keeps, once the
  // tooltip keeps one.
}

void CFenetre::ZoomParPas(int32_t nPas) {
  const HWND hWnd = hGetHwnd();
  if (!bEstAutorise(kFonctionnaliteZoom) || (hWnd && IsZoomed(hWnd))) return;
  ox::WindowSize& taille = Taille();
  if (taille.nZoom == ox::kZoomFull && hWnd) {
    RECT rc{};
    RECT client{};
    GetRectsFenetre(hWnd, rc, client);
    taille.ptPositionZoomPlein = POINT{rc.left, rc.top};
  }
  const int32_t nZoom = std::clamp(taille.nZoom + nPas, kZoomMin, kZoomMax);
  if (nZoom == taille.nZoom) return;
  POINT point{};
  if (hWnd) {
    GetCursorPos(&point);
    ScreenToClient(hWnd, &point);
  }
  SetZoom(nZoom, kModePointFixe, point);
}

bool CFenetre::bPeutZoomerEn(const POINT& point) {
  if (!bEstAutorise(kFonctionnaliteZoom)) return false;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  POINT ecran = point;
  ClientToScreen(hWnd, &ecran);
  const HWND hSous = WindowFromPoint(ecran);
  if (!hSous || (hSous != hWnd && !IsChild(hWnd, hSous))) return false;
  // A control that zooms its own content under the gesture takes it for itself: the control of the native window
  // under the point, or the one that the window paints there.
  CChamp* pclSous = nullptr;
  for (HWND h = hSous; h && h != hWnd && !pclSous; h = GetParent(h)) pclSous = CChamp::pclGetChampParHwnd(h);
  if (!pclSous) pclSous = Conteneur().pclChampEnPoint(point);
  if (pclSous && pclSous->bGereGesteZoom()) return false;
  return !bParentEstEnfant();
}

bool CFenetre::bZoomMolette(ox::WheelEvent& evenement) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || evenement.nDelta == 0 || !bEstAutorise(kFonctionnaliteZoomMolette)) return false;
  POINT point{};
  GetCursorPos(&point);
  ScreenToClient(hWnd, &point);
  if (!bPeutZoomerEn(point)) return false;
  // One step per wheel message, in the direction of the turn, as the frame handler does.
  ZoomParPas(evenement.nDelta > 0 ? kPasZoomMolette : -kPasZoomMolette);
  return true;
}

void CFenetre::SetZoomPropriete(CValeur& valeur) {
  const int32_t nZoom = std::clamp(nEntierPropriete(valeur), kZoomMin, kZoomMax);
  POINT centre{Geometrie().nLargeurClient / 2, Geometrie().nHauteurClient / 2};
  if (const HWND hWnd = hGetHwnd()) {
    RECT client{};
    GetClientRect(hWnd, &client);
    centre = POINT{client.right / 2, client.bottom / 2};
  }
  SetZoom(nZoom, kModePointFixe, centre);
}

void CFenetre::GetZoomPropriete(CValeur& resultat) { resultat.SetEntier(Taille().nZoom); }

// ---- DPI of the monitor.

void CFenetre::ChangeDpiMoniteur(int32_t nDpi, RECT& rc) {
  ox::WindowSize& taille = Taille();
  if (!bSuitDpiMoniteur() || nDpi <= 0 || nDpi == taille.nDpiX) return;
  const int32_t nAncien = taille.nDpiX > 0 ? taille.nDpiX : ox::kDesignDpi;
  // Before the native window exists nothing has been placed yet: the opening computes every length from the
  // description at the window's DPI, so only the DPI and the rectangle change.
  if (!hGetHwnd()) {
    GetRectPourDpi(nDpi, rc);
    taille.nDpiX = taille.nDpiY = nDpi;
    return;
  }
  taille.nDpiX = taille.nDpiY = nDpi;
  const stEchelle changement{bATableEchelle() ? 0 : 1, taille.nZoom, taille.nZoom, nAncien, nDpi};
  AppliqueZoom(rc, changement);
  if (!hGetHwnd()) return;
  // 2. The MDI children of an MDI parent take the new DPI too.
  if (Mdi().bParentMdi() && Mdi().pclClientMDI) {
    std::vector<CChamp*> filles;
    ListeFillesMDI(filles);
    const ox::ReferenceSnapshot<CChamp> instantane(filles);
    for (CChamp* pclChamp : instantane) {
      auto* pclFille = dynamic_cast<CFenetre*>(pclChamp);
      const HWND hFille = pclFille ? pclFille->hGetHwnd() : nullptr;
      if (!hFille) continue;
      RECT rcFille{};
      RECT client{};
      GetRectsFenetre(hFille, rcFille, client);
      pclFille->GetRectPourDpi(nDpi, rcFille);
      pclFille->ChangeDpiMoniteur(nDpi, rcFille);
    }
    if (const HWND hClient = Mdi().pclClientMDI->hGetHwnd()) InvalidateRect(hClient, nullptr, TRUE);
  }
}

// ---- Sizes.

int32_t CFenetre::nGetLargeurDescription() {
  return MulDiv(Taille().nLargeurDescription, Taille().nDpiX, ox::kDesignDpi);
}
int32_t CFenetre::nGetHauteurDescription() {
  return MulDiv(Taille().nHauteurDescription, Taille().nDpiY, ox::kDesignDpi);
}

// The minimum is kept as an outer length at 96 DPI; the zoom rescales its client part at the window's DPI, which is
// what remains once the frame is taken off.
int32_t CFenetre::nGetCadreMinimum(bool bLargeur) {
  if (const HWND hWnd = hGetHwnd()) {
    RECT fenetre{};
    RECT client{};
    GetWindowRect(hWnd, &fenetre);
    GetClientRect(hWnd, &client);
    return bLargeur ? nLargeur(fenetre) - client.right : nHauteur(fenetre) - client.bottom;
  }
  const int32_t nLargeurClient = nGetLargeurDescription();
  const int32_t nHauteurClient = nGetHauteurDescription();
  SIZE fenetre{};
  GetTailleFenetrePourClient(fenetre, nLargeurClient, nHauteurClient);
  return bLargeur ? fenetre.cx - nLargeurClient : fenetre.cy - nHauteurClient;
}

int32_t CFenetre::SetLargeurMin(int32_t nLargeur96) {
  CChamp::SetLargeurMin(nLargeur96);
  Taille().nLargeurMinDpi = nDpiDepuis96(nLargeur96) - nGetCadreMinimum(true);
  return nLargeur96;
}

int32_t CFenetre::SetHauteurMin(int32_t nHauteur96) {
  CChamp::SetHauteurMin(nHauteur96);
  Taille().nHauteurMinDpi = nDpiDepuis96(nHauteur96) - nGetCadreMinimum(false);
  return nHauteur96;
}

void CFenetre::PlacePoignee() {
  CChamp* pclPoignee = Menus().pclPoignee;
  if (!pclPoignee || !pclPoignee->hGetHwnd() || !bPoigneeVisible()) return;
  RECT poignee{};
  GetRectPoignee(poignee);
  pclPoignee->SetPosition(poignee.left, poignee.top);
  const int32_t nCote = nDpiDepuis96Force(ox::kGripSide96);
  pclPoignee->SetReferencePosition(Taille().nLargeurReference - nCote, Taille().nHauteurReference - nCote, 0);
}

int32_t CFenetre::nConvertitUnite(int32_t nValeur, int32_t nDe, int32_t nVers) {
  if (nDe == kUnite96 && nVers == kUnitePixels) return nDpiDepuis96Force(nValeur);
  if (nDe == kUnite96 && nVers == kUniteChamp) return nLongueurDepuisEcran(nDpiDepuis96Force(nValeur));
  if (nDe == kUnitePixels && nVers == kUniteChamp) return nLongueurDepuisEcran(nValeur);
  if (nDe == kUniteChamp && nVers == kUnitePixels) return nLongueurVersEcran(nValeur);
  return nValeur;
}

bool CFenetre::bEstMisALEchelle() { return Taille().nDpiX != ox::kDesignDpi; }
