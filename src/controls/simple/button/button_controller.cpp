/*
 * Turns the native messages of a push button's window into visual states, clicks, focus moves and
 * dialog answers for its CChampBouton. A press takes the mouse capture and shows the pressed look;
 * the release clicks only if the capture is still held and the pointer is on the face, and the
 * space key follows a similar path. The capture is therefore the shared sign that a press is under
 * way, while m_precedent carries the previously focused control from press to release. Clicks,
 * focus changes and drags run application code that may destroy the window, so these handlers hold
 * a KeepAlive and test it before touching the button again.
 */
#include "controls/simple/button/button_controller.h"
#include "controls/base/control_container.h"
#include "controls/base/scrollable_container.h"
#include "core/objects/reference_snapshot.h"

#include <math.h>

#include <algorithm>

#include "controls/base/control_services.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "controls/base/window_event_host.h"
#include "controls/base/window_input.h"
#include "controls/simple/button/button.h"
#include "controls/simple/button/button_view.h"
#include "draw/drag_drop/drag_control.h"
#include "draw/elements/button_element.h"

namespace {
// What the dialog code answers for the button's window.
constexpr LRESULT kDialogDefault = DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS;
// Differs from kDialogDefault only in the default-button flag. The want flags make the dialog
// manager deliver Tab and the arrows here as key messages, which OnToucheEnfoncee needs for its
// arrow handling.
constexpr LRESULT kDialogUndefault =
    DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON | DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTARROWS;
}  // namespace

CControleurBouton::CControleurBouton(CChampBouton* pclBouton) : CControleurStandard(pclBouton) {}

CControleurBouton::~CControleurBouton() = default;

// The cast is unchecked: it holds because the constructor accepts nothing but a CChampBouton. The
// field pointer must not be null here, whereas pclGetVue tolerates null.
CChampBouton& CControleurBouton::Bouton() const { return *static_cast<CChampBouton*>(m_pclChamp); }

CVueChampBouton_Win32* CControleurBouton::pclGetVue() const {
  CVueChamp_Win32* pclVue = m_pclChamp ? static_cast<CVueChamp_Win32*>(m_pclChamp->pclGetVue()) : nullptr;
  return pclVue ? static_cast<CVueChampBouton_Win32*>(pclVue->pclIdentification()) : nullptr;
}

// Takes client coordinates and answers false when there is no view. PtInRect leaves out the right
// and bottom edges, so on a face from 0 to 100 x = 99 is inside and x = 100 is outside.
bool CControleurBouton::bDansFace(int32_t x, int32_t y) const {
  CVueChampBouton_Win32* pclVue = pclGetVue();
  if (!pclVue) return false;
  const RECT& face = pclVue->GetRectFace();
  return PtInRect(&face, POINT{x, y}) != FALSE;
}

// Overwrites the window's current event with a left-button release at this point, for mouse moves
// as well as real releases. Does nothing without an event host or an execution context. MAKELPARAM
// keeps 16 bits per coordinate, so a negative one must be read back as signed.
void CControleurBouton::NoteRelache(POINT point) const {
  CChampBouton& bouton = Bouton();
  ox::WindowEventHost* pclFenetre = bouton.pclGetEvenementsFenetreMere();
  if (!pclFenetre || !ox::ContexteExecution(bouton)) return;
  pclFenetre->EvenementCourant() =
      ox::CurrentEventRecord{bouton.hGetHwnd(), bouton.pszGetNom(), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y)};
}

// The map is built once, on the first call, on top of the standard controller's map, and then
// shared by all instances; it must hold nothing that belongs to one button.
const CControleur::Carte& CControleurBouton::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_NCHITTEST, &CControleurBouton::OnHitTestBouton),
                               Entree(WM_SETTEXT, &CControleurBouton::OnSetText),
                               Entree(WM_GETTEXT, &CControleurBouton::OnGetText),
                               Entree(WM_GETTEXTLENGTH, &CControleurBouton::OnGetTextLength),
                               Entree(WM_WINDOWPOSCHANGING, &CControleurBouton::OnPositionEnCours),
                               Entree(WM_GETDLGCODE, &CControleurBouton::OnCodeDialogue),
                               Entree(WM_CHAR, &CControleurBouton::OnIgnore),
                               Entree(BM_SETSTYLE, &CControleurBouton::OnSetStyle),
                               // The system class's own state changes would paint its look over the library's.
                               Entree(BM_SETSTATE, &CControleurBouton::OnIgnore),
                               Entree(BM_SETCHECK, &CControleurBouton::OnIgnore),
                           });
  return carte;
}

// ---- Start and end of service

void CControleurBouton::OnInitialisation() {
  CChampBouton& bouton = Bouton();
  // A window whose updates are held back leaves its buttons' animations off.
  bouton.SetAnimationActive(!bouton.bMiseAJourRetenue());
  bouton.ChargeImages(1);
  bouton.SetCurseurHandle(LoadCursorW(nullptr, IDC_ARROW));
  // Makes the validation button the default before anything has the focus; OnPositionEnCours does
  // it again whenever the window is about to be shown.
  if (bouton.bEstBoutonValidation()) bouton.DevientBoutonDefaut();
  bouton.FenetreCreee();
  bouton.ChargeRaccourci();
  bouton.CreeHalo();
}

// Animations are stopped and reset before the attached objects are freed, and the halo made by
// OnInitialisation goes last.
void CControleurBouton::OnLiberation() {
  CChampBouton& bouton = Bouton();
  bouton.ArreteImagesEtats();
  bouton.ReinitialiseImagesAnimees();
  bouton.LibereObjetsAttaches();
  bouton.LibereHalo();
}

// ---- Mouse

ox::Handled CControleurBouton::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampBouton& bouton = Bouton();
  // The qualified call runs CChamp's own test even if the button class redefines it. The release
  // handler uses the unqualified one to choose between the arrow and the plain click.
  if (!bouton.CChamp::bEstActif()) return ox::Handled::Yes;
  bouton.ArreteCompteARebours();
  bouton.SetTraite(true);
  // Forgets the control left over from an earlier press, so a release can only hand the focus back
  // to the one recorded by its own press.
  m_precedent.Reset();
  const HWND hWnd = bouton.hGetHwnd();
  // Taking the focus and offering a drag run application code, which may close the button's window.
  const ox::KeepAlive alive(bouton);
  if (bouton.bPrendFocusAuClic() && !bouton.bAFocus()) {
    ox::WindowDisplayServices* pclServices = bouton.pclGetServicesAffichageMere();
    CChamp* pclCourant = pclServices ? pclServices->pclGetChampEnCours() : nullptr;
    // Read before DonneFocus moves the focus, and left empty if the current control is this
    // button. It reaches m_precedent only once the focus was really taken.
    ox::Reference<CChamp> courant(pclCourant && pclCourant != &bouton ? pclCourant : nullptr);
    const bool bPris = bouton.DonneFocus(ox::kFocusReasonFunction, nullptr);
    if (!alive.HasNativeWindow()) return ox::Handled::Yes;
    // A refused focus cancels the press: no capture is taken, so the release that follows does not
    // click.
    if (!bPris) {
      bouton.SetTraite(false);
      return ox::Handled::Yes;
    }
    m_precedent = std::move(courant);
    // The button was released while the focus moved: its release still counts.
    if (GetKeyState(VK_LBUTTON) >= 0) PostMessageW(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(evenement.x, evenement.y));
  }
  const int32_t nEtat = bouton.nGetEtatVisuel(ox::kRequestFace);
  // A toggle accepts a press in any visual state, since it may already look pressed. Another
  // button must look normal or hovered, otherwise no capture is taken and no click follows.
  if (nEtat == ox::kVisualNormal || nEtat == ox::kVisualHover || bouton.bEstInterrupteur()) {
    SetCapture(hWnd);
    const POINT point{evenement.x, evenement.y};
    bouton.MetAJourEtatSouris(
        {.nEtat = ox::kVisualPressed, .pPoint = &point, .nRedessin = ox::kRedrawPress, .bHalo = true});
    // A button that may be dragged offers a drag from its press, its pressed look already on the screen. A press
    // released before it became a drag leaves its release in the queue: the button clicks as usual.
    if (bouton.nGetModeGlisser() == ox::kDragDropProgrammed) {
      UpdateWindow(hWnd);
      if (bouton.bDemarreGlisser(point) && alive.Continue() && alive.HasNativeWindow()) {
        // The drag may already have taken the capture away, so it is released only if still held
        // here. With the capture gone and the normal look back, a later release does not click.
        if (GetCapture() == hWnd) ReleaseCapture();
        bouton.SetTraite(false);
        bouton.MetAJourEtatSouris({.nEtat = ox::kVisualNormal, .nRedessin = ox::kRedrawPress});
      }
    }
  }
  return ox::Handled::Yes;
}

ox::Handled CControleurBouton::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampBouton& bouton = Bouton();
  if (!pclGetVue()) return ox::Handled::Yes;
  // Cleared before the activity test, so a button disabled during its own press does not keep the
  // flag.
  bouton.SetTraite(false);
  if (!bouton.CChamp::bEstActif()) return ox::Handled::Yes;
  const HWND hWnd = bouton.hGetHwnd();
  // Without the capture the press did not start here or was cancelled, so there is no click and
  // the remembered control is dropped.
  if (GetCapture() != hWnd) {
    m_precedent.Reset();
    return ox::Handled::Yes;
  }
  // The capture is given up before the click, so the application code does not run with the mouse
  // still tied to this button.
  ReleaseCapture();
  const POINT point{evenement.x, evenement.y};
  NoteRelache(point);
  // The click runs with this object's state taken out first: its code may destroy the window and this object.
  ox::Reference<CChamp> precedent = std::move(m_precedent);
  CChampBouton* pclBouton = &bouton;
  const ox::KeepAlive alive(*pclBouton);
  // Releasing outside the face cancels the click; the focus then stays on the button, as the local
  // reference is simply dropped.
  if (!bDansFace(point.x, point.y)) {
    pclBouton->MetAJourEtatSouris({.nEtat = ox::kVisualNormal, .nRedessin = ox::kRedrawPress});
    return ox::Handled::Yes;
  }
  pclBouton->MetAJourEtatSouris({.nEtat = ox::kVisualHover, .pPoint = &point});
  if (pclBouton->bEstActif() && pclBouton->bFlecheSurvolee())
    pclBouton->ClicFleche();
  else
    pclBouton->Clic();
  if (!alive.Continue() || !alive.HasNativeWindow()) return ox::Handled::Yes;
  // The click's code may have minimized the top-level window. The pointer is then no longer over
  // the button, so the hover look set before the click is removed.
  if (CChamp* pclFenetre = pclBouton->pclGetChampFenetreMere();
      pclFenetre && pclFenetre->hGetHwnd() && IsIconic(GetAncestor(pclFenetre->hGetHwnd(), GA_ROOT)))
    pclBouton->MetAJourEtatSouris({.nEtat = ox::kVisualNormal});
  // What the click's code changed shows.
  pclBouton->Redessine(ox::kRedrawPress);
  pclBouton->RedessineHalo();
  // Gives the focus back to the control that had it before the press, but only if the button still
  // has it: a focus moved by the click's code is left alone. The control must also still have a
  // window.
  if (pclBouton->bAFocus() && pclBouton->nGetGenre() == ox::kButtonNormal && !pclBouton->bGardeFocus() && precedent &&
      precedent.Get() != pclBouton && precedent->hGetHwnd())
    precedent->DonneFocus(ox::kFocusReasonForced9, nullptr);
  return ox::Handled::Yes;
}

// Windows sends the second press of a quick pair as a double click instead of a press. Handling it
// as a press makes two quick clicks count as two.
ox::Handled CControleurBouton::OnDoubleClicGauche(ox::MouseEvent& evenement) {
  if (!Bouton().CChamp::bEstActif()) return ox::Handled::Yes;
  return OnBoutonGaucheEnfonce(evenement);
}

ox::Handled CControleurBouton::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampBouton& bouton = Bouton();
  const POINT point{evenement.x, evenement.y};
  // Windows also sends mouse moves when the pointer has not moved; comparing with the last point
  // lets such a message change the state without asking for a redraw.
  const bool bBouge = point.x != m_dernierPoint.x || point.y != m_dernierPoint.y;
  m_dernierPoint = point;
  CVueChampBouton_Win32* pclVue = pclGetVue();
  if (!pclVue) return ox::Handled::Yes;
  // The language's queries about the last mouse event read the pointer's place from here as well.
  NoteRelache(point);
  if (!bouton.CChamp::bEstActif()) return ox::Handled::Yes;
  const HWND hWnd = bouton.hGetHwnd();
  const bool bDedans = bDansFace(point.x, point.y);
  const bool bBoutonBas = (evenement.wParam & MK_LBUTTON) != 0;
  int32_t s = bouton.nGetEtatVisuel(ox::kRequestFace);
  bool bSansRedessin = false;
  // The button is held inside the face but the look is not pressed, for example when the pointer
  // comes back in. Treating the state as normal sends it through the branch below, where the
  // capture decides: pressed if this window holds it, hover if the press began elsewhere.
  if (bDedans && bBoutonBas && s != ox::kVisualPressed) {
    s = ox::kVisualNormal;
    bSansRedessin = !bBouge;
  }
  if (bDedans && (s == ox::kVisualNormal || s == ox::kVisualDefault)) {
    // The message may be older than the pointer's real position. Outside group mode, a pointer
    // that has already left the face ends the handling here, so no late hover look appears.
    POINT curseur{};
    GetCursorPos(&curseur);
    ScreenToClient(hWnd, &curseur);
    const RECT& face = pclVue->GetRectFace();
    if (!bouton.bModeGroupe() && !PtInRect(&face, curseur)) return ox::Handled::Yes;
    if (bouton.bEstInterrupteur() && bouton.bModeGroupe()) return ox::Handled::Yes;
    bouton.MetAJourEtatSouris({.nEtat = GetCapture() == hWnd ? ox::kVisualPressed : ox::kVisualHover,
                               .pPoint = &point,
                               .nRedessin = bSansRedessin ? 0u : uint32_t(ox::kRedrawMove)});
  } else if (bDedans && s == ox::kVisualHover) {
    bouton.MetAJourEtatSouris(
        {.nEtat = GetCapture() == hWnd ? ox::kVisualPressed : ox::kVisualHover, .pPoint = &point});
  }
  // The state is read again because the branches above may have changed it. Leaving the face while
  // held shows the normal look but keeps the capture, so coming back can press again.
  if (bouton.nGetEtatVisuel(ox::kRequestFace) == ox::kVisualPressed && !bDedans) {
    bouton.MetAJourEtatSouris({.nEtat = ox::kVisualNormal, .pPoint = &point, .nRedessin = ox::kRedrawMove});
  } else if (bouton.nGetEtatVisuel(ox::kRequestFace) != ox::kVisualPressed && bDedans && GetCapture() == hWnd &&
             !bouton.bEnfonce()) {
    // Back inside with the button still held: pressed again.
    bouton.MetAJourEtatSouris({.nEtat = ox::kVisualPressed, .pPoint = &point, .nRedessin = ox::kRedrawMove});
  }
  if (bouton.bHaloVoulu() && bouton.pclGetHalo()) {
    const RECT& face = pclVue->GetRectFace();
    const bool bHaloMontre = bouton.bHaloMontre();
    // Acts only when the halo shown disagrees with the pointer's place: inside with no halo shows
    // it, outside with a halo updates it, and the other two cases do nothing.
    if ((PtInRect(&face, point) != FALSE) != bHaloMontre) {
      if (bHaloMontre) {
        bouton.MetAJourHalo();
      } else {
        bouton.MontreHalo();
        bouton.DessineImagesAnimees();
      }
    }
  }
  // Windows reports a leaving pointer once per request, so the request is renewed by each move
  // that gets this far; OnSourisSortie handles the report.
  ox::DemandeSortieSouris(hWnd);
  return ox::Handled::Yes;
}

ox::Handled CControleurBouton::OnSourisSortie() {
  CChampBouton& bouton = Bouton();
  // While the capture is held, the look is left to the move and release handlers.
  if (GetCapture() != bouton.hGetHwnd() && bouton.nGetEtatVisuel(ox::kRequestFace) != ox::kVisualNormal)
    bouton.MetAJourEtatSouris({.nEtat = ox::kVisualNormal, .nRedessin = ox::kRedrawMouse});
  if (bouton.bHaloVoulu()) bouton.MetAJourHalo();
  return CControleurStandard::OnSourisSortie();
}

// ---- Keyboard

ox::Handled CControleurBouton::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  CChampBouton& bouton = Bouton();
  const uint32_t nTouche = evenement.nCodeTouche;
  const bool bDroiteAGauche = bouton.bEstDroiteAGauche();
  if (nTouche == VK_SPACE && bouton.CChamp::bEstActif()) {
    if (!bouton.bEstInterrupteur()) {
      // A held key repeats its key-down message; once the look is pressed, the repeats change
      // nothing. The capture taken here is what OnToucheRelachee checks before it clicks.
      if (bouton.nGetEtatVisuel(ox::kRequestFace) != ox::kVisualPressed) {
        SetCapture(bouton.hGetHwnd());
        bouton.MetAJourEtatSouris({.nEtat = ox::kVisualPressed, .nRedessin = ox::kRedrawEnabled});
      }
    } else {
      // A toggle shows at once the look that the release will give it.
      bouton.MetAJourEtatSouris({.nEtat = bouton.bEstCoche() ? ox::kVisualNormal : ox::kVisualPressed,
                                 .regle = ox::ButtonStateRule::kAsGiven,
                                 .nRedessin = uint32_t(ox::kRedrawWhole) | uint32_t(ox::kViewPaintNow)});
    }
  } else if (nTouche == VK_RIGHT || nTouche == VK_LEFT) {
    // Right moves to the next control and Left to the previous one, the other way round when laid out right to left.
    if (ox::WindowInput* pclFenetre = bouton.pclGetSaisieFenetreMere())
      pclFenetre->bDeplaceFocusClavier((nTouche == VK_LEFT) != bDroiteAGauche, GetKeyState(VK_CONTROL) < 0);
  } else if (nTouche == VK_PRIOR || nTouche == VK_NEXT) {
    // Page Up and Page Down scroll the window's first container that scrolls its children.
    CChamp* pclFenetre = bouton.pclGetChampFenetreMere();
    if (CConteneurChamps* pclControles = pclFenetre ? pclFenetre->pclGetConteneurEnfants() : nullptr) {
      // The loop walks a copy of the descendants, so code run by the scroll message may change the
      // real list.
      ox::ReferenceSnapshot<CChamp> champs;
      pclControles->CopieDescendants(champs);
      for (CChamp* pclChamp : champs) {
        ox::ConteneurDefilant* pclConteneur = ox::pclCommeConteneurDefilant(pclChamp);
        if (!pclConteneur || !pclConteneur->bDefilementActif() || !pclChamp->hGetHwnd()) continue;
        SendMessageW(pclChamp->hGetHwnd(), WM_VSCROLL, nTouche == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0);
        break;
      }
    }
  }
  return ox::Handled::Yes;
}

ox::Handled CControleurBouton::OnToucheRelachee(ox::KeyEvent& evenement) {
  CChampBouton& bouton = Bouton();
  if (evenement.nCodeTouche != VK_SPACE) return ox::Handled::No;
  if (!bouton.CChamp::bEstActif()) return ox::Handled::Yes;
  const HWND hWnd = bouton.hGetHwnd();
  CChampBouton* pclBouton = &bouton;
  const ox::KeepAlive alive(*pclBouton);
  if (!pclBouton->bEstInterrupteur()) {
    // Losing the capture between key down and key up cancels the click. A toggle takes no capture
    // on key down, so it clicks without this test.
    if (GetCapture() != hWnd) return ox::Handled::Yes;
    ReleaseCapture();
    pclBouton->MetAJourEtatSouris({.nEtat = ox::kVisualNormal});
    pclBouton->Clic();
  } else {
    pclBouton->Clic();
  }
  if (!alive.Continue() || !alive.HasNativeWindow()) return ox::Handled::Yes;
  pclBouton->Redessine(ox::kRedrawWhole);
  return ox::Handled::Yes;
}

// ---- Focus, enabling, timers

LRESULT CControleurBouton::OnSetFocus(WPARAM wParam, LPARAM lParam) {
  Bouton().DevientBoutonDefaut();
  return CControleurStandard::OnSetFocus(wParam, lParam);
}

LRESULT CControleurBouton::OnKillFocus(WPARAM wParam, LPARAM lParam) {
  CChampBouton& bouton = Bouton();
  bouton.Redessine(ox::kRedrawFocus);
  bouton.RedessineHalo();
  bouton.CedeBoutonDefaut();
  return CControleurStandard::OnKillFocus(wParam, lParam);
}

// Answers without calling the base handler, so the enable message has no further effect here.
LRESULT CControleurBouton::OnEnable(WPARAM, LPARAM) { return 0; }

ox::Handled CControleurBouton::OnMinuterie(ox::StateEvent& evenement) {
  CChampBouton& bouton = Bouton();
  CChamp* pclFenetre = bouton.pclGetChampFenetreMere();
  // While the parent window is disabled, for example behind a modal dialog, timer ticks are
  // consumed and the animations stand still.
  if (pclFenetre && pclFenetre->hGetHwnd() && !IsWindowEnabled(pclFenetre->hGetHwnd())) return ox::Handled::Yes;
  const uint32_t nIdentifiant = uint32_t(evenement.wParam);
  // Each owner of a timer is asked in turn; an identifier that neither claims is reported as not
  // handled.
  if (bouton.bMinuterieContenu(nIdentifiant)) return ox::Handled::Yes;
  // The animated button image steps on this window's timer.
  if (bouton.ImageAnimee().bOnTimer(nIdentifiant, bouton.nGetEtatAnimation(ox::kRequestFace))) return ox::Handled::Yes;
  return ox::Handled::No;
}

// ---- Window queries

LRESULT CControleurBouton::OnHitTestBouton(WPARAM wParam, LPARAM lParam) {
  CChampBouton& bouton = Bouton();
  CVueChampBouton_Win32* pclVue = pclGetVue();
  const LRESULT lBase = CControleur::OnNcHitTest(wParam, lParam);
  if (!pclVue || bouton.EtatStyle(bouton.nGetEtatVisuel(ox::kRequestFace)).cadre.nGenre != ox::kFrameCircle)
    return lBase;
  // The screen coordinates are signed 16-bit values: on a monitor to the left of the main one x is
  // negative, and without the int16_t cast -10 would become 65526.
  POINT point{int32_t(int16_t(LOWORD(lParam))), int32_t(int16_t(HIWORD(lParam)))};
  ScreenToClient(bouton.hGetHwnd(), &point);
  const RECT& face = pclVue->GetRectFace();
  const double w = face.right - face.left, h = face.bottom - face.top;
  // The smaller side is the circle's diameter. A 100 by 40 face at the origin has its centre at
  // (50, 20) and radius 20: at (75, 20), 625 exceeds 400, so the hit passes to the window
  // underneath.
  const double d = std::min(w, h);
  const double dx = point.x - w * 0.5, dy = point.y - h * 0.5;
  if (dx * dx + dy * dy > (d * 0.5) * (d * 0.5)) return HTTRANSPARENT;
  return lBase;
}

// A null text leaves the label as it is and reports failure with 0.
LRESULT CControleurBouton::OnSetText(WPARAM, LPARAM lParam) {
  const auto* pszTexte = reinterpret_cast<const wchar_t*>(lParam);
  if (!pszTexte) return 0;
  Bouton().SetLibelle(pszTexte);
  return 1;
}

LRESULT CControleurBouton::OnGetText(WPARAM wParam, LPARAM lParam) {
  auto* pszTampon = reinterpret_cast<wchar_t*>(lParam);
  const int32_t nCapacite = int32_t(wParam);
  if (!pszTampon || nCapacite <= 0) return 0;
  const CChaine& sLibelle = Bouton().sGetLibelle();
  // The capacity counts the terminating null. With room for 5 and a label of 7 characters, 4 are
  // copied, the null goes at index 4 and 4 is returned.
  const int32_t n = std::min(sLibelle.nLongueur(), nCapacite - 1);
  if (n > 0) wmemcpy(pszTampon, sLibelle.psz(), size_t(n));
  pszTampon[n] = 0;
  return n;
}

LRESULT CControleurBouton::OnGetTextLength(WPARAM, LPARAM) { return Bouton().sGetLibelle().nLongueur(); }

LRESULT CControleurBouton::OnPositionEnCours(WPARAM wParam, LPARAM lParam) {
  CChampBouton& bouton = Bouton();
  const auto* pPosition = reinterpret_cast<const WINDOWPOS*>(lParam);
  // The flag is present only when the window is being shown; plain moves and resizes leave the
  // default button alone.
  if (pPosition && (pPosition->flags & SWP_SHOWWINDOW) && bouton.bEstBoutonValidation()) bouton.DevientBoutonDefaut();
  return CControleur::OnWindowPosChanging(wParam, lParam);
}

LRESULT CControleurBouton::OnCodeDialogue(WPARAM, LPARAM) {
  return Bouton().bEstBoutonDefautActif() ? kDialogDefault : kDialogUndefault;
}

LRESULT CControleurBouton::OnSetStyle(WPARAM wParam, LPARAM lParam) {
  CChampBouton& bouton = Bouton();
  // The system procedure records the new style first, so the steps after it see the changed
  // window.
  const LRESULT lResultat = nProcDefaut(BM_SETSTYLE, wParam, lParam);
  bouton.Dispose();
  if (lParam) bouton.Redessine(ox::kViewPaintNow);
  // Animated images are not drawn while a press is being handled or the capture is held.
  if (!bouton.bTraite() && GetCapture() != bouton.hGetHwnd()) bouton.DessineImagesAnimees();
  return lResultat;
}

// Returning 0 ends the message here, before the system procedure can act on it.
LRESULT CControleurBouton::OnIgnore(WPARAM, LPARAM) { return 0; }
