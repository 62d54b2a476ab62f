// The splitter's view and controller.
#include <algorithm>
#include <utility>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/simple/splitter/splitter.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/style_element.h"

namespace {
// The kind of action under which a drag of the bar is timed.
constexpr int32_t kGenreChronoGlissement = 7;
}  // namespace

// The destructor is defaulted here rather than inline, so its code is generated in this file
// alone.
CVueChampSeparateur_Win32::~CVueChampSeparateur_Win32() = default;

// The frame is sized to the client area with its origin at 0,0 and drawn first. The picture goes
// over it, within the frame's inner rectangle, so a splitter without a picture shows its frame
// alone.
void CVueChampSeparateur_Win32::PeintContenu(CContexteDessin& contexte) {
  auto* pclSeparateur = static_cast<CChampSeparateur*>(m_pclChamp);
  if (!pclSeparateur) return;
  CElementStyle* pclStyle = pclSeparateur->pclGetStyle();
  if (!pclStyle) return;
  const ox::ControlGeometry& g = pclSeparateur->Geometrie();
  CCadre& cadre = pclStyle->cadre();
  cadre.SetRect(0, 0, g.nLargeurClient, g.nHauteurClient);
  cadre.Dessine(contexte);
  IImagePeintre* pclImage = pclSeparateur->pclGetImage();
  if (!pclImage) return;
  RECT r{};
  cadre.GetRectInterieurPropre(&r);
  contexte.DecaleRect(r);
  if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
    // The painter takes a width and a height, not a right and bottom edge: left 2 and right 102
    // give a width of 100.
    const RectPeintre destination{r.left, r.top, r.right - r.left, r.bottom - r.top};
    pclPeintre->DessineImage(pclImage, &pclSeparateur->ParamImage(), &destination);
  }
}

CControleurSeparateur::~CControleurSeparateur() = default;

// The pointer is dereferenced without a test, so a handler must check m_pclChamp before calling
// this.
CChampSeparateur& CControleurSeparateur::Separateur() const { return *static_cast<CChampSeparateur*>(m_pclChamp); }

const CControleur::Carte& CControleurSeparateur::CarteMessages() const {
  // Built once, on the first call, from the base map and the entries below; it holds member
  // function pointers and no state of one splitter.
  static const Carte carte(CControleur::CarteMessages(),
                           {
                               Entree(WM_ERASEBKGND, &CControleurSeparateur::OnEffaceFond),
                               Entree(WM_SETCURSOR, &CControleurSeparateur::OnCurseur),
                               Entree(ox::kMessageSplitterApply, &CControleurSeparateur::OnAppliquePosition),
                               Entree(WM_CHAR, &CControleurSeparateur::OnIgnore),
                               Entree(BM_SETSTATE, &CControleurSeparateur::OnIgnore),
                               Entree(BM_SETCHECK, &CControleurSeparateur::OnIgnore),
                               Entree(BM_SETSTYLE, &CControleurSeparateur::OnIgnore),
                           });
  return carte;
}

LRESULT CControleurSeparateur::OnIgnore(WPARAM, LPARAM) { return 0; }
// A nonzero answer tells Windows that the background is already erased, so nothing is filled
// before PeintContenu draws.
LRESULT CControleurSeparateur::OnEffaceFond(WPARAM, LPARAM) { return 1; }

LRESULT CControleurSeparateur::OnAppliquePosition(WPARAM, LPARAM) {
  if (m_pclChamp) Separateur().AppliquePosition();
  return 0;
}

LRESULT CControleurSeparateur::OnCurseur(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp) return 0;
  // A splitter that takes no input shows the arrow; any other its own cursor, chosen with its window.
  if (m_pclChamp->bSaisieAutorisee()) return m_pclChamp->nTraiteCurseur(wParam, lParam);
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  // TRUE ends the WM_SETCURSOR handling, which keeps the arrow from being replaced.
  return TRUE;
}

ox::Handled CControleurSeparateur::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  if (!m_pclChamp || m_pclChamp->bEstInactif() || !m_pclChamp->bSaisieAutorisee()) return ox::Handled::Yes;
  CChampSeparateur& separateur = Separateur();
  const HWND hWnd = separateur.hGetHwnd();
  if (!hWnd) return ox::Handled::Yes;
  POINT point{evenement.x, evenement.y};
  // The press point is kept in screen coordinates because the bar's window moves during the drag,
  // and client coordinates would shift with it.
  ClientToScreen(hWnd, &point);
  m_ptAppui = point;
  m_ptDepart = POINT{separateur.Geometrie().nX, separateur.Geometrie().nY};
  // This has to come before the first move, which passes its position through Plage().Borne.
  separateur.CalculeLimites(0);
  m_bGlisse = true;
  SetCapture(hWnd);
  return ox::Handled::Yes;
}

ox::Handled CControleurSeparateur::OnSourisDeplacee(ox::MouseEvent& evenement) {
  if (!m_pclChamp || !m_bGlisse) return ox::Handled::Yes;
  CChampSeparateur& separateur = Separateur();
  const HWND hWnd = separateur.hGetHwnd();
  if (!hWnd) return ox::Handled::Yes;
  // The button is up although no release ended the drag, so it ends here. The capture is let go
  // only if this window still holds it.
  if (!(evenement.wParam & MK_LBUTTON)) {
    m_bGlisse = false;
    if (GetCapture() == hWnd) ReleaseCapture();
    return ox::Handled::Yes;
  }
  POINT point{evenement.x, evenement.y};
  ClientToScreen(hWnd, &point);
  // Each move starts again from the position at the press and adds the whole displacement, so
  // clamping leaves no accumulated error. With a start of 100, a press at 300 and a limit of 120,
  // a pointer at 340 gives 120, and back at 310 it gives 110.
  int32_t x = m_ptDepart.x, y = m_ptDepart.y;
  if (separateur.bVertical()) {
    const int32_t dx = point.x - m_ptAppui.x;
    // In a right-to-left splitter x runs against the screen: a pointer 10 pixels further right
    // lowers x by 10.
    x += separateur.bEstDroiteAGauche() ? -dx : dx;
    x = separateur.Plage().Borne(x);
  } else {
    y += point.y - m_ptAppui.y;
    y = separateur.Plage().Borne(y);
  }
  // Every move of a drag is told to the application, also one that leaves the bar where it is (against a limit).
  const ox::KeepAlive alive(separateur);
  {
    // The previous value is restored afterwards instead of 0, so a move nested in another leaves
    // the outer one's mark in place.
    const int32_t bAvant = gpclContexteApplication ? gpclContexteApplication->SetDeplacementEnCours(1) : 0;
    separateur.SetPosition(x, y, true, false);
    if (gpclContexteApplication) gpclContexteApplication->SetDeplacementEnCours(bAvant);
  }
  // The move can end the splitter or its window; the event is sent only when both remain.
  if (!alive.Continue() || !separateur.hGetHwnd()) return ox::Handled::Yes;
  separateur.nEnvoieNotification(ox::kEventSplitterMoved);
  return ox::Handled::Yes;
}

ox::Handled CControleurSeparateur::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::Yes;
  const HWND hWnd = Separateur().hGetHwnd();
  if (m_bGlisse && hWnd) {
    // A drag that moved the bar is timed as one action of the window's statistics.
    POINT point{evenement.x, evenement.y};
    ClientToScreen(hWnd, &point);
    // Both points are in screen coordinates, and it is the pointer that is compared: a press and
    // release on the same spot records nothing.
    if (point.x != m_ptAppui.x || point.y != m_ptAppui.y) {
      CChronoAction chrono;
      chrono.nCodeAction = ox::kEventSplitterMoved;
      chrono.nCodeSecond = kGenreChronoGlissement;
      chrono.Demarre(m_pclChamp);
      chrono.Arrete();
    }
  }
  // Cleared before the capture is released, so a message handled during ReleaseCapture already
  // finds the drag ended.
  m_bGlisse = false;
  if (hWnd && GetCapture() == hWnd) ReleaseCapture();
  return ox::Handled::Yes;
}
