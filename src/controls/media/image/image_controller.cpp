/*
 * Turns the window messages of an image control into panning, zooming, clicks, drags, hover
 * repaints and file drops. A press notes the start point and scroll positions, moves pan from them
 * while m_bGlisse is set, and the release clears it and may become a click. Drag panning,
 * Ctrl+wheel and the arrow keys all set their position through PlaceDefilement, while scroll-bar
 * messages and the plain wheel go straight to the control's CDefilementImage. A picture that is
 * not interactive hands its mouse messages to the window beneath it. Notifications can run
 * application code that ends the control, so handlers hold a KeepAlive or fetch pclImage() again
 * before going on.
 */
#include "controls/media/image/image_controller.h"

#include <shellapi.h>
#include <windowsx.h>

#include <math.h>

#include <algorithm>

#include "controls/base/control_scroll_bars.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_view.h"
#include "core/objects/counted_reference.h"
#include "draw/drag_drop/drag_control.h"
#include "draw/frames/frame_style.h"

namespace {
constexpr int32_t kLignesMoletteDefaut = 3;

// Converts a wheel delta into signed lines with the user's wheel setting. At 3 lines a notch, a
// delta of 120 gives 3 and -120 gives -3; the product is taken before the division so that part of
// a notch is not lost early.
int32_t nLignesMolette(int32_t nDelta) {
  UINT nLignes = kLignesMoletteDefaut;
  if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &nLignes, 0)) nLignes = kLignesMoletteDefaut;
  return int32_t(nLignes) * nDelta / WHEEL_DELTA;
}

// Either source is enough: the key flags carried by the message, or the keyboard's own state.
bool bControleEnfonce(WPARAM wParam) {
  return (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) || ox::bToucheEnfoncee(VK_CONTROL);
}
bool bMajEnfonce(WPARAM wParam) { return (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) || ox::bToucheEnfoncee(VK_SHIFT); }
}  // namespace

CControleurImage::CControleurImage(CChampImage* pclImage) : CControleurStandard(pclImage) {}

// The cast is unchecked: it holds because the constructor accepts nothing but a CChampImage. The
// result can be null, which is why the handlers test it before use.
CChampImage* CControleurImage::pclImage() const { return static_cast<CChampImage*>(m_pclChamp); }

// The map is built once, on the first call, and then shared by the controllers of this type. It is
// given the standard controller's map along with the entries added here.
const CControleur::Carte& CControleurImage::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_NCHITTEST, &CControleurImage::OnTestZone),
                               Entree(WM_NCLBUTTONUP, &CControleurImage::OnNcLButtonUp),
                               Entree(WM_VSCROLL, &CControleurImage::OnDefilementVertical),
                               Entree(WM_HSCROLL, &CControleurImage::OnDefilementHorizontal),
                               Entree(WM_SETCURSOR, &CControleurImage::OnCurseur),
                               Entree(WM_SYSCOMMAND, &CControleurImage::OnCommandeSysteme),
                               Entree(WM_DROPFILES, &CControleurImage::OnFichiersDeposes),
                           });
  return carte;
}

// ---- The window beneath

HWND CControleurImage::hFenetreDessous(POINT ecran) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return nullptr;
  // GW_HWNDNEXT goes down the Z order, so the siblings are tried from the nearest one below this
  // window to the lowest.
  for (HWND h = GetWindow(hWnd, GW_HWNDNEXT); h; h = GetWindow(h, GW_HWNDNEXT)) {
    RECT rect{};
    if (!IsWindowVisible(h) || !GetWindowRect(h, &rect) || !PtInRect(&rect, ecran)) continue;
    // Containing the point is not enough: the sibling must also claim it as client area. One that
    // answers HTTRANSPARENT there, as this controller does outside a circular frame, is passed
    // over. The hit test takes screen coordinates, hence the unconverted point.
    if (SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM(ecran.x, ecran.y)) == HTCLIENT) return h;
  }
  // With no sibling willing to take the point, the parent window is what lies beneath.
  return GetParent(hWnd);
}

// Sends a client-area mouse message on to the window beneath. The point goes through screen
// coordinates because the two windows have different origins: (10, 5) in a picture at screen (300,
// 200) is (310, 205), which a target at (250, 180) receives as (60, 25).
void CControleurImage::TransmetDessous(UINT nMessage, WPARAM wParam, POINT point) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  ClientToScreen(hWnd, &point);
  const HWND hCible = hFenetreDessous(point);
  if (!hCible) return;
  ScreenToClient(hCible, &point);
  SendMessageW(hCible, nMessage, wParam, MAKELPARAM(point.x, point.y));
}

// Non-client messages already carry screen coordinates, so lParam goes on unchanged; it is only
// unpacked to find the target. The halves are read as signed, since monitors left of or above the
// main one have negative coordinates.
void CControleurImage::TransmetDessousNonClient(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  const POINT ecran{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (const HWND hCible = hFenetreDessous(ecran)) SendMessageW(hCible, nMessage, wParam, lParam);
}

// ---- Mouse

ox::Handled CControleurImage::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  NoteSouris(evenement);
  CChampImage* pclChamp = pclImage();
  if (!pclChamp) return ox::Handled::No;
  if (!pclChamp->bEstInteractif()) {
    TransmetDessous(WM_LBUTTONDOWN, evenement.wParam, POINT{evenement.x, evenement.y});
    return ox::Handled::Yes;
  }
  // The qualified call asks the base class's version of the test, whatever an override would
  // answer. An inactive picture swallows the press: it neither pans nor passes it beneath.
  if (!pclChamp->CChamp::bEstActif()) return ox::Handled::Yes;
  // A picture that may be dragged away offers a drag from the press; a press released before it became one
  // goes on as a click.
  if (pclChamp->nGetModeGlisser() != ox::kDragDropNone) {
    // Starting a drag can run application code, so the control is held, and the press goes no
    // further if its window is gone afterwards.
    const ox::KeepAlive alive(*pclChamp);
    if (pclChamp->bDemarreGlisser(POINT{evenement.x, evenement.y}) || !alive.HasNativeWindow()) return ox::Handled::Yes;
  }
  // The capture keeps moves and the release coming when the cursor leaves the picture. The release
  // handler also relies on it: without the capture it makes no click.
  if (const HWND hWnd = hGetHwnd()) SetCapture(hWnd);
  m_bGlisse = 1;
  // The start point is packed as in a mouse message and read back with GET_X_LPARAM and
  // GET_Y_LPARAM, which restore the sign of each half. An axis whose bar is not shown starts from
  // position 0.
  m_nPointDepart = MAKELPARAM(evenement.x, evenement.y);
  m_nPositionHDepart = pclChamp->Defilement().bHorizontaleAffichee() ? pclChamp->Defilement().nGetPositionH() : 0;
  m_nPositionVDepart = pclChamp->Defilement().bVerticaleAffichee() ? pclChamp->Defilement().nGetPositionV() : 0;
  // The press may have ended before it was processed: the release runs at once.
  if (!ox::bToucheEnfoncee(VK_LBUTTON)) return OnBoutonGaucheRelache(evenement);
  return ox::Handled::Yes;
}

// Moves the view to a position in content pixels, clamped per axis from 0 to the content's size
// less the view's, and never below 0: content 800 wide in a view of 300 scrolls to 500 at most.
// Callers may therefore pass values out of range. An axis whose bar is not shown keeps its present
// position, whatever is asked for it.
void CControleurImage::PlaceDefilement(int32_t nPositionH, int32_t nPositionV) {
  CChampImage* pclChamp = pclImage();
  const HWND hWnd = hGetHwnd();
  if (!pclChamp || !hWnd) return;
  SIZE client{}, contenu{};
  pclChamp->GetTailleVue(client);
  pclChamp->GetTailleContenu(contenu);
  CDefilementImage& defilement = pclChamp->Defilement();
  int32_t h = defilement.nGetPositionH(), v = defilement.nGetPositionV();
  // The window's bar and the bar control that stands in for it take the position.
  if (defilement.bHorizontaleAffichee()) {
    h = std::clamp<int32_t>(nPositionH, 0, std::max<int32_t>(0, contenu.cx - client.cx));
    defilement.SetPosition(SB_HORZ, h);
  }
  if (defilement.bVerticaleAffichee()) {
    v = std::clamp<int32_t>(nPositionV, 0, std::max<int32_t>(0, contenu.cy - client.cy));
    defilement.SetPosition(SB_VERT, v);
  }
  // A request that changes nothing, such as dragging on past an edge, ends here without a repaint.
  if (h == defilement.nGetPositionH() && v == defilement.nGetPositionV()) return;
  defilement.SetPositions(h, v);
  pclChamp->Invalide(nullptr, 0);
}

ox::Handled CControleurImage::OnSourisDeplacee(ox::MouseEvent& evenement) {
  NoteSouris(evenement);
  CChampImage* pclChamp = pclImage();
  if (!pclChamp) return ox::Handled::No;
  if (!pclChamp->bEstInteractif()) {
    // Hover is still followed for a picture that passes its mouse on. The state is read before
    // SurvolDebut changes it, so that RedessineSurvol can tell whether it changed.
    const bool bDessus = pclChamp->bSourisDessus();
    SurvolDebut();
    if (!pclImage()) return ox::Handled::Yes;  // the entry event may have closed the window
    RedessineSurvol(bDessus);
    TransmetDessous(WM_MOUSEMOVE, evenement.wParam, POINT{evenement.x, evenement.y});
    return ox::Handled::Yes;
  }
  if (m_bGlisse) {
    // The drag notification is sent for each move during a press, even when the picture does not
    // pan by dragging, and its code may destroy the window.
    const ox::KeepAlive alive(*pclChamp);
    pclChamp->nEnvoieNotification(ox::kEventPictureDrag);
    if (!alive.HasNativeWindow()) return ox::Handled::Yes;
    if (pclChamp->bDefilementParGlisser()) {
      const int32_t x0 = GET_X_LPARAM(m_nPointDepart), y0 = GET_Y_LPARAM(m_nPointDepart);
      // The content follows the cursor: pressed at x = 100 with position 40, a move to x = 70 asks
      // for 100 + 40 - 70 = 70. Measuring from the press rather than from the last move keeps the
      // clamping at the edges from adding up as drift.
      PlaceDefilement(x0 + m_nPositionHDepart - evenement.x, y0 + m_nPositionVDepart - evenement.y);
    }
  }
  const bool bDessus = pclChamp->bSourisDessus();
  SurvolDebut();
  if (pclImage()) RedessineSurvol(bDessus);
  return ox::Handled::No;
}

// Repaints when the hover state differs from the one the caller read before the change, and only
// if the control reports a hover state to draw. The control is fetched again because the calls in
// between may have ended it.
void CControleurImage::RedessineSurvol(bool bDessusAvant) {
  CChampImage* pclChamp = pclImage();
  if (!pclChamp || !pclChamp->hGetHwnd() || pclChamp->bSourisDessus() == bDessusAvant) return;
  // The style's hover cell is drawn in the client area, which the ordinary hover refresh leaves as it is.
  if (pclChamp->bEtatSurvol(true)) pclChamp->Invalide(nullptr, 0);
}

// The hover state must be read before the standard handling, which may reset it; read afterwards,
// the two states would match and the hover drawing would stay on screen.
ox::Handled CControleurImage::OnSourisSortie() {
  CChampImage* pclChamp = pclImage();
  const bool bDessus = pclChamp && pclChamp->bSourisDessus();
  const ox::Handled nSuite = CControleurStandard::OnSourisSortie();
  RedessineSurvol(bDessus);
  return nSuite;
}

// The private leave message needs the same read, call and compare as OnSourisSortie.
LRESULT CControleurImage::OnSortieSourisPrive(WPARAM wParam, LPARAM lParam) {
  CChampImage* pclChamp = pclImage();
  const bool bDessus = pclChamp && pclChamp->bSourisDessus();
  const LRESULT nResultat = CControleurStandard::OnSortieSourisPrive(wParam, lParam);
  RedessineSurvol(bDessus);
  return nResultat;
}

ox::Handled CControleurImage::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  NoteSouris(evenement);
  CChampImage* pclChamp = pclImage();
  if (!pclChamp) return ox::Handled::No;
  if (!pclChamp->bEstInteractif()) {
    TransmetDessous(WM_LBUTTONUP, evenement.wParam, POINT{evenement.x, evenement.y});
    return ox::Handled::Yes;
  }
  // The pan flag is taken and cleared before any of the returns below, so a release that makes no
  // click still ends the pan.
  const bool bGlissait = std::exchange(m_bGlisse, 0) != 0;
  // Without the capture the press was taken over or never began here, so the release is no click.
  if (!bACapture()) return ox::Handled::Yes;
  LibereCapture();
  // As with a button, releasing outside the client area cancels the click. The test also needs the
  // press to have been noted, and the control still to be active.
  RECT client{};
  GetRectClient(client);
  if (!pclChamp->CChamp::bEstActif() || !bGlissait || !PtInRect(&client, POINT{evenement.x, evenement.y}))
    return ox::Handled::Yes;
  const ox::KeepAlive alive(*pclChamp);
  // The click takes the focus from the window's current control for its code, and gives it back afterwards.
  ox::Reference<CChamp> precedent;
  if (!pclChamp->bAFocus()) {
    ox::WindowDisplayServices* pclServices = pclChamp->pclGetServicesAffichageMere();
    CChamp* pclCourant = pclServices ? pclServices->pclGetChampEnCours() : nullptr;
    if (pclCourant) {
      // The counted reference keeps the earlier control alive through the click's code. It stays
      // empty when the current control is this picture itself, and then no focus is handed back.
      precedent = ox::Reference<CChamp>(pclCourant != pclChamp ? pclCourant : nullptr);
      const bool bPris = pclChamp->DonneFocus(ox::kFocusReasonFunction, nullptr);
      if (!alive.Continue() || !bPris) return ox::Handled::Yes;
    }
  }
  // The click's code runs here and may close the window or move the focus, so everything is tested
  // again before the focus is handed back.
  pclChamp->EnvoieNotification18();
  if (!alive.Continue() || !pclChamp->hGetHwnd()) return ox::Handled::Yes;
  // A picture that pans keeps the focus for its keys, and so does one in a floating pane whose frame the noted
  // control does not lie in: the focus would leave the frame that the user just clicked.
  if (!pclChamp->bAFocus() || pclChamp->bDefilementActif() || !precedent || !precedent->hGetHwnd())
    return ox::Handled::Yes;
  CChamp* pclVolet = nullptr;
  CChamp* pclVoletPrecedent = nullptr;
  if (pclChamp->bDansVoletFlottant(pclVolet) &&
      (!precedent->bDansVoletFlottant(pclVoletPrecedent) || pclVoletPrecedent != pclVolet))
    return ox::Handled::Yes;
  precedent->DonneFocus(ox::kFocusReasonFunction, nullptr);
  return ox::Handled::Yes;
}

ox::Handled CControleurImage::OnDoubleClicGauche(ox::MouseEvent& evenement) {
  NoteSouris(evenement);
  CChampImage* pclChamp = pclImage();
  if (!pclChamp) return ox::Handled::No;
  // A picture that is no button still hears its double click when the application has code for it.
  if (!pclChamp->bEstCliquable() && !pclChamp->bCodeEvenement(ox::kEventDoubleClick)) {
    TransmetDessous(WM_LBUTTONDBLCLK, evenement.wParam, POINT{evenement.x, evenement.y});
    return ox::Handled::Yes;
  }
  // Reached by a clickable picture or by one with code for the event; this test replaces the
  // bEstInteractif() used by the other mouse handlers.
  pclChamp->nEnvoieNotification(ox::kEventDoubleClick);
  return ox::Handled::Yes;
}

// ---- Wheel

double CControleurImage::dZoomMolette(double dZoom, int32_t nLignes, double dMinimum, double dMaximum) {
  // Only the sign of nLignes counts, not its size. The step grows with the zoom but is at least
  // kZoomWheelStep either way: max picks the larger rise, and min the larger fall, as both its
  // values are negative for a divisor above 1.
  const double dPas = nLignes > 0 ? std::max(ox::kZoomWheelStep, dZoom * ox::kZoomWheelFactor)
                                  : std::min(-ox::kZoomWheelStep, dZoom / ox::kZoomWheelDivisor - dZoom);
  // The maximum is applied last, so it wins should the minimum lie above it.
  return std::min(std::max(dZoom + dPas, dMinimum), dMaximum);
}

// Ctrl+wheel zooms around the cursor; the plain wheel scrolls the bar under the cursor, or else an
// axis chosen by Shift. Once the picture takes the wheel the event counts as handled, even if no
// bar moves.
ox::Handled CControleurImage::OnMolette(ox::WheelEvent& evenement) {
  CChampImage* pclChamp = pclImage();
  if (!pclChamp || !pclChamp->bPrendMolette()) return ox::Handled::No;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return ox::Handled::No;
  CDefilementImage& defilement = pclChamp->Defilement();
  if (bControleEnfonce(evenement.wParam)) {
    // The point under the cursor stays where it is.
    POINT curseur{};
    GetCursorPos(&curseur);
    ScreenToClient(hWnd, &curseur);
    const double z = pclChamp->dGetZoom();
    const double dNouveau = dZoomMolette(z, nLignesMolette(evenement.nDelta), pclChamp->dGetZoomMinimum(),
                                         double(pclChamp->nGetZoomMaximum()));
    // An unchanged zoom means a limit was reached. A zoom of 0 must leave here, because the
    // positions below are divided by it.
    if (dNouveau == z || z == 0) return ox::Handled::Yes;
    // The positions are read before the zoom changes, as the formula below needs those that belong
    // to the old zoom.
    const int32_t h = defilement.nGetPositionH(), v = defilement.nGetPositionV();
    pclChamp->SetZoomLibre(dNouveau);
    // The content point under the cursor is scaled by the zoom ratio, then put back under the
    // cursor. From zoom 100 to 200 with position 100 and the cursor at 50, it is (100 + 50) * 2 -
    // 50 = 250. The new zoom is set first so that PlaceDefilement clamps to the new content size.
    PlaceDefilement(int32_t((h + curseur.x) * dNouveau / z) - curseur.x,
                    int32_t((v + curseur.y) * dNouveau / z) - curseur.y);
    pclChamp->Invalide(nullptr, 0);
    return ox::Handled::Yes;
  }
  int32_t nDelta = evenement.nDelta;
  // An enlarged picture scrolls faster in proportion: at zoom 250 a delta of 120 becomes 300. At
  // 100 or below the delta stays as it is.
  if (pclChamp->dGetZoom() > 100) nDelta = MulDiv(nDelta, int32_t(pclChamp->dGetZoom()), 100);
  // The bar under the cursor takes the wheel; elsewhere the vertical bar, or the horizontal one with Shift.
  POINT ecran{};
  GetCursorPos(&ecran);
  // The system's procedure is asked directly, not this controller's own hit test, which can answer
  // HTTRANSPARENT and would hide which bar lies there.
  LRESULT nZone = DefWindowProcW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(ecran.x, ecran.y));
  // The bar controls stand in for the window's bars, inside the client area.
  for (const int32_t nBarre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal}) {
    CChamp* pclBarre = pclChamp->pclGetBarreDefilement(nBarre);
    RECT rc{};
    if (CChampImage::bBarreAffichee(pclBarre) && GetWindowRect(pclBarre->hGetHwnd(), &rc) && PtInRect(&rc, ecran))
      nZone = nBarre == ox::kScrollBarVertical ? HTVSCROLL : HTHSCROLL;
  }
  const bool bHorizontal = nZone == HTHSCROLL || (nZone != HTVSCROLL && bMajEnfonce(evenement.wParam));
  if (bHorizontal) {
    // Horizontally the size of the delta is not used: each wheel event moves one line. SB_LINEUP
    // and SB_LINEDOWN have the same values as SB_LINELEFT and SB_LINERIGHT.
    if (defilement.bHorizontaleAffichee())
      defilement.OnDefilementHorizontal(MAKEWPARAM(nDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0), false);
    return ox::Handled::Yes;
  }
  if (defilement.bVerticaleAffichee()) defilement.bOnMolette(nDelta);
  return ox::Handled::Yes;
}

// ---- Keys

int32_t CControleurImage::nPasTouche(int32_t nMinimum, int32_t nMaximum, int32_t nPage) {
  // The step is a fraction of the distance that can be scrolled, and at least one pixel. If that
  // reaches a third of the page, a fraction of the page replaces it, so that a long picture does
  // not jump too far per key; a page no larger than kImageKeySteps is itself the step.
  int32_t nPas = std::max(1, (nMaximum - nMinimum - nPage) / ox::kImageKeySteps);
  if (nPas >= nPage / 3) nPas = nPage > ox::kImageKeySteps ? nPage / ox::kImageKeySteps : nPage;
  return nPas;
}

ox::Handled CControleurImage::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  CChampImage* pclChamp = pclImage();
  if (!pclChamp || !pclChamp->CChamp::bEstActif() || !pclChamp->bDefilementActif()) return ox::Handled::No;
  // Page Up and Page Down act as Up and Down, with the same step. Other keys are left unhandled.
  bool bHorizontal = false, bArriere = false;
  switch (evenement.nCodeTouche) {
    case VK_LEFT:
      bHorizontal = bArriere = true;
      break;
    case VK_RIGHT:
      bHorizontal = true;
      break;
    case VK_UP:
    case VK_PRIOR:
      bArriere = true;
      break;
    case VK_DOWN:
    case VK_NEXT:
      break;
    default:
      return ox::Handled::No;
  }
  CDefilementImage& defilement = pclChamp->Defilement();
  // An arrow for an axis without a visible bar is still consumed, though nothing moves.
  if (bHorizontal ? !defilement.bHorizontaleAffichee() : !defilement.bVerticaleAffichee()) return ox::Handled::Yes;
  SIZE client{}, contenu{};
  pclChamp->GetTailleVue(client);
  pclChamp->GetTailleContenu(contenu);
  // The bar's range is 0 to the content less one pixel, its page the client.
  const int32_t nMaximum = (bHorizontal ? contenu.cx : contenu.cy) - 1;
  const int32_t nPage = bHorizontal ? client.cx : client.cy;
  const int32_t nPas = nPasTouche(0, nMaximum, nPage);
  // Content of 1000 in a page of 300 gives nMaximum 999 and a highest position of 999 - 300 + 1 =
  // 700. When the content is smaller than the page that limit is zero or negative, and the outer
  // max keeps a forward key from moving the view back.
  const int32_t nPosition = bHorizontal ? defilement.nGetPositionH() : defilement.nGetPositionV();
  // The highest position shows the content's last pixel at the page's end.
  const int32_t nNouvelle =
      bArriere ? std::max(0, nPosition - nPas) : std::max(nPosition, std::min(nPosition + nPas, nMaximum - nPage + 1));
  // The other axis is passed its present position, so a key moves one axis only.
  if (bHorizontal)
    PlaceDefilement(nNouvelle, defilement.nGetPositionV());
  else
    PlaceDefilement(defilement.nGetPositionH(), nNouvelle);
  return ox::Handled::Yes;
}

// ---- Timer and size

ox::Handled CControleurImage::OnMinuterie(ox::StateEvent& evenement) {
  CChampImage* pclChamp = pclImage();
  if (!pclChamp) return ox::Handled::No;
  // The event's value is the timer's identifier; a timer the animation does not accept is reported
  // as unhandled.
  return pclChamp->bOnMinuterieAnimation(UINT_PTR(evenement.nValeur)) ? ox::Handled::Yes : ox::Handled::No;
}

ox::Handled CControleurImage::OnTaille(ox::SizeEvent& evenement) {
  const ox::KeepAlive alive(m_pclChamp);
  const ox::Handled nSuite = CControleurStandard::OnTaille(evenement);
  // The picture adjusts after the standard handling of the new size, and only if the control
  // outlived it.
  if (alive.Continue() && pclImage()) pclImage()->OnTailleImage();
  return nSuite;
}

void CControleurImage::OnLiberation() {
  // The animation stops before the standard release, while the control can still be reached.
  if (CChampImage* pclChamp = pclImage()) pclChamp->ArreteAnimation();
  CControleurStandard::OnLiberation();
}

LRESULT CControleurImage::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  const LRESULT lResultat = CControleurStandard::OnNcCalcSize(wParam, lParam);
  CChampImage* pclChamp = pclImage();
  // The bar controls stand inside the client area in place of the window's bars: those take no room of their own.
  if (pclChamp && !pclChamp->pclGetBarreDefilement(ox::kScrollBarVertical) &&
      !pclChamp->pclGetBarreDefilement(ox::kScrollBarHorizontal))
    RetireBarresFenetre(pclChamp->hGetHwnd(), wParam, lParam);
  return lResultat;
}

// ---- Hit test, scroll bars and cursor

LRESULT CControleurImage::OnTestZone(WPARAM wParam, LPARAM lParam) {
  CChampImage* pclChamp = pclImage();
  // HTTRANSPARENT makes the system offer the point to the windows of the same thread that lie
  // beneath.
  if (!pclChamp) return HTTRANSPARENT;
  const HWND hWnd = hGetHwnd();
  if (pclChamp->bLaissePasserSouris()) return HTTRANSPARENT;
  // A circular frame takes the mouse only inside its circle.
  CElementStyle* pclStyle = pclChamp->pclGetStyle();
  if (hWnd && pclStyle && pclStyle->cadre().nGenre == ox::kFrameCircle) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(hWnd, &point);
    SIZE client{};
    pclChamp->GetTailleClient(client);
    // The circle is centred in the client area with half its shorter side as radius. In a client
    // of 200 by 100 the centre is (100, 50) and r is 50, so the point (160, 50) gives 3600 against
    // 2500 and falls outside. Comparing squares avoids a square root.
    const double dx = point.x - client.cx / 2.0, dy = point.y - client.cy / 2.0;
    const double r = std::min(client.cx, client.cy) / 2.0;
    if (dx * dx + dy * dy > r * r) return HTTRANSPARENT;
  }
  // The window's own scroll bars: the system's answer, since a static window sees through all of itself.
  const LRESULT lResultat = hWnd ? DefWindowProcW(hWnd, WM_NCHITTEST, wParam, lParam) : HTCLIENT;
  if (lResultat == HTHSCROLL || lResultat == HTVSCROLL) return lResultat;
  // Everything but the bars counts as client area, borders included, so presses there arrive as
  // ordinary mouse messages.
  return HTCLIENT;
}

LRESULT CControleurImage::OnDefilementVertical(WPARAM wParam, LPARAM) {
  if (CChampImage* pclChamp = pclImage()) pclChamp->Defilement().OnDefilementVertical(wParam, false);
  return 0;
}

LRESULT CControleurImage::OnDefilementHorizontal(WPARAM wParam, LPARAM) {
  CChampImage* pclChamp = pclImage();
  if (pclChamp && pclChamp->hGetHwnd()) pclChamp->Defilement().OnDefilementHorizontal(wParam, false);
  return 0;
}

LRESULT CControleurImage::OnCurseur(WPARAM wParam, LPARAM lParam) {
  CChampImage* pclChamp = pclImage();
  // Over a scroll-bar control (a child window that asks its parent first) the bar's own cursor stands.
  const bool bSurImage = reinterpret_cast<HWND>(wParam) == hGetHwnd();
  // The low word of lParam is the hit-test code. Returning 1 ends the cursor processing, so that
  // the default does not replace the cursor just set.
  if (pclChamp && bSurImage && pclChamp->bSetCurseurImage(LOWORD(lParam))) return 1;
  return nProcDefaut(WM_SETCURSOR, wParam, lParam);
}

namespace {
bool bSurBarre(WPARAM nZone) { return nZone == HTHSCROLL || nZone == HTVSCROLL; }
}  // namespace

LRESULT CControleurImage::OnNcMouseMove(WPARAM wParam, LPARAM lParam) {
  CChampImage* pclChamp = pclImage();
  // Scroll bars stay with this window even when the picture is not interactive, so it can still be
  // scrolled with them.
  if (pclChamp && !pclChamp->bEstInteractif() && !bSurBarre(wParam)) {
    TransmetDessousNonClient(WM_NCMOUSEMOVE, wParam, lParam);
    return 0;
  }
  return CControleurStandard::OnNcMouseMove(wParam, lParam);
}

LRESULT CControleurImage::OnNcLButtonDown(WPARAM wParam, LPARAM lParam) {
  CChampImage* pclChamp = pclImage();
  if (pclChamp && !pclChamp->bEstInteractif() && !bSurBarre(wParam)) {
    TransmetDessousNonClient(WM_NCLBUTTONDOWN, wParam, lParam);
    return 0;
  }
  // A static window takes a press anywhere as its own: on the scroll bars the system's tracking starts instead.
  const HWND hWnd = hGetHwnd();
  // The system's procedure follows this press with WM_SYSCOMMAND, which OnCommandeSysteme must let
  // through for the tracking to start.
  if (hWnd && bSurBarre(wParam)) return DefWindowProcW(hWnd, WM_NCLBUTTONDOWN, wParam, lParam);
  return CControleurStandard::OnNcLButtonDown(wParam, lParam);
}

LRESULT CControleurImage::OnNcLButtonUp(WPARAM wParam, LPARAM lParam) {
  CChampImage* pclChamp = pclImage();
  if (pclChamp && !pclChamp->bEstInteractif()) {
    TransmetDessousNonClient(WM_NCLBUTTONUP, wParam, lParam);
    return 0;
  }
  const HWND hWnd = hGetHwnd();
  return hWnd && bSurBarre(wParam) ? DefWindowProcW(hWnd, WM_NCLBUTTONUP, wParam, lParam) : 0;
}

LRESULT CControleurImage::OnCommandeSysteme(WPARAM wParam, LPARAM lParam) {
  // A press on the window's own scroll bars tracks them through the system's command.
  const WPARAM nCommande = wParam & 0xFFF0;
  // The system uses the low four bits of the command for itself, so they are masked off first:
  // 0xF077 becomes 0xF070, SC_VSCROLL. Commands other than the two scroll ones are swallowed here.
  if (nCommande != SC_VSCROLL && nCommande != SC_HSCROLL) return 0;
  return nProcDefaut(WM_SYSCOMMAND, wParam, lParam);
}

LRESULT CControleurImage::OnFichiersDeposes(WPARAM wParam, LPARAM) {
  CChampImage* pclChamp = pclImage();
  const auto hDepot = reinterpret_cast<HDROP>(wParam);
  // An application that handles the drop itself keeps it, and frees it.
  if (!pclChamp || !hDepot || pclChamp->bEstIntercepte(WM_DROPFILES)) return 0;
  // The drop handle must stay valid until the control has taken the files from it, so DragFinish
  // comes after.
  pclChamp->bDeposeFichiers(hDepot);
  DragFinish(hDepot);
  return 0;
}
