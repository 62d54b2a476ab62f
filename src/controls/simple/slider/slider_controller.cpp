/*
 * Turns window messages into changes of the slider's value, which the slider itself holds. A press
 * takes one of two paths: on the thumb it begins a drag that mouse moves continue, beside it a
 * repeat that the timer continues toward a target value, which mouse moves update. Both paths rest
 * on the mouse capture and end through Relache, or through Abandonne when input is no longer
 * allowed. A value change can run event code that closes the window, so handlers do their
 * bookkeeping before the change or check that the slider is still alive after it.
 */
#include "controls/simple/slider/slider_controller.h"

#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/simple/slider/slider.h"

namespace {
// The slider wants the arrow keys.
constexpr LRESULT kCodeDialogue = DLGC_WANTARROWS;
}  // namespace

CControleurPotentiometre::CControleurPotentiometre(CChampPotentiometre* pclCurseur) : CControleurStandard(pclCurseur) {}

CControleurPotentiometre::~CControleurPotentiometre() = default;

// Dereferences m_pclChamp unchecked, so callers test that pointer first.
CChampPotentiometre& CControleurPotentiometre::Curseur() const {
  return *static_cast<CChampPotentiometre*>(m_pclChamp);
}

// The table is built once, on the first call, and shared by all sliders. It is chained to the base
// class's table, which it extends.
const CControleur::Carte& CControleurPotentiometre::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_ERASEBKGND, &CControleurPotentiometre::OnEffaceFond),
                               Entree(WM_GETDLGCODE, &CControleurPotentiometre::OnCodeDialogue),
                               Entree(WM_SYSCOLORCHANGE, &CControleurPotentiometre::OnCouleursSysteme),
                               Entree(WM_CHAR, &CControleurPotentiometre::OnIgnore),
                               Entree(BM_SETSTATE, &CControleurPotentiometre::OnIgnore),
                               Entree(BM_SETCHECK, &CControleurPotentiometre::OnIgnore),
                               Entree(BM_SETSTYLE, &CControleurPotentiometre::OnIgnore),
                           });
  return carte;
}

LRESULT CControleurPotentiometre::OnIgnore(WPARAM, LPARAM) { return 0; }
// A non-zero answer tells Windows that the background is already erased, so the class brush does
// not paint over the slider before each repaint.
LRESULT CControleurPotentiometre::OnEffaceFond(WPARAM, LPARAM) { return 1; }
LRESULT CControleurPotentiometre::OnCodeDialogue(WPARAM, LPARAM) { return kCodeDialogue; }

LRESULT CControleurPotentiometre::OnCouleursSysteme(WPARAM, LPARAM) {
  if (m_pclChamp) Curseur().Curseur().RechargeCouleurs();
  return 0;
}

int32_t CControleurPotentiometre::nPositionAxe(const ox::MouseEvent& evenement) const {
  return Curseur().bVertical() ? evenement.y : evenement.x;
}

// Arms the repeat, or arms it again with another delay: the running timer is stopped first. A zero
// or negative delay becomes USER_TIMER_MINIMUM, since a negative one cast to UINT would be a huge
// wait. Without a window nothing starts.
void CControleurPotentiometre::DemarreRepetition(int32_t nDelai) {
  const HWND hWnd = m_pclChamp ? m_pclChamp->hGetHwnd() : nullptr;
  if (!hWnd) return;
  if (m_bRepetition) ArreteRepetition();
  m_nMinuterie =
      SetTimer(hWnd, ox::kSliderRepeatTimer, static_cast<UINT>(nDelai > 0 ? nDelai : USER_TIMER_MINIMUM), nullptr);
  m_bRepetition = true;
}

// Clears the flag even when the window is already gone, so a late timer message finds
// m_bRepetition false and OnMinuterie does nothing with it.
void CControleurPotentiometre::ArreteRepetition() {
  m_bRepetition = false;
  if (m_nMinuterie && m_pclChamp && m_pclChamp->hGetHwnd()) KillTimer(m_pclChamp->hGetHwnd(), m_nMinuterie);
  m_nMinuterie = 0;
}

void CControleurPotentiometre::Abandonne() {
  const HWND hWnd = m_pclChamp ? m_pclChamp->hGetHwnd() : nullptr;
  // Read before the flags are cleared below; it limits the repaint to a slider that really was
  // pressed.
  const bool bEtaitEnfonce = m_bGlisse || m_bRepetition;
  if (hWnd && GetCapture() == hWnd) ReleaseCapture();
  m_bGlisse = false;
  ArreteRepetition();
  if (bEtaitEnfonce && hWnd) InvalidateRect(hWnd, nullptr, TRUE);
}

ox::Handled CControleurPotentiometre::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  if (!m_pclChamp || !m_pclChamp->bSaisieAutorisee()) return ox::Handled::Yes;
  CChampPotentiometre& curseur = Curseur();
  const HWND hWnd = curseur.hGetHwnd();
  if (!hWnd) return ox::Handled::Yes;
  const ox::KeepAlive alive(curseur);
  if (curseur.bPeutPrendreFocus() && !curseur.bAFocus()) {
    // Giving the focus can run code elsewhere that destroys the slider or its window, hence the
    // two checks before going on.
    if (!curseur.DonneFocus(ox::kFocusReasonFunction, nullptr)) return ox::Handled::Yes;
    if (!alive.Continue() || !IsWindow(hWnd)) return ox::Handled::Yes;
  }
  const int32_t p = nPositionAxe(evenement);
  // With the capture, moves and the release reach this window even when the mouse leaves it.
  // OnMinuterie also takes the loss of the capture as the end of the press.
  SetCapture(hWnd);
  const RECT& r = curseur.GetRectCurseur();
  const bool bSurCurseur =
      evenement.x >= r.left && evenement.x < r.right && evenement.y >= r.top && evenement.y < r.bottom;
  // Beside the thumb: with the value at 5 and a press on the point worth 9, the target is 9 and
  // the value goes to 6 at once; the timer does the rest.
  if (!bSurCurseur) {
    const int32_t nValeurPoint = curseur.nValeurDepuisPosition(p);
    const int32_t nValeur = curseur.Plage().Valeur();
    m_nCible = nValeurPoint;
    // Armed before the value changes, so that if the event's code calls Abandonne there is already
    // a timer for it to stop.
    DemarreRepetition(curseur.nGetDelaiInitial());
    // The side of the thumb and the side of the value must agree. A press whose point gives the
    // current value takes no step and leaves the direction as it was.
    if (p < curseur.nPositionDepuisValeur() && nValeurPoint < nValeur) {
      m_nDirection = -1;
      curseur.ModifieValeur(int64_t(nValeur) - 1);
    } else if (p >= curseur.nPositionDepuisValeur() && nValeurPoint > nValeur) {
      m_nDirection = 1;
      curseur.ModifieValeur(int64_t(nValeur) + 1);
    }
    // The event's code may have closed the window, or let the slider go.
    if (!alive.Continue() || !curseur.hGetHwnd()) return ox::Handled::Yes;
  } else {
    m_bGlisse = true;
    // Remembers where the thumb was gripped, so it does not jump on the first move: thumb position
    // 40 and press at 43 keep an offset of 3, and a move to 60 then counts as 57.
    curseur.SetDecalagePrise(p - curseur.nPositionDepuisValeur());
  }
  // Greyed by the event's code: the press is over.
  if (!curseur.bSaisieAutorisee()) {
    Abandonne();
    return ox::Handled::Yes;
  }
  curseur.InvalideRect(nullptr, true);
  // Paints the pressed look now instead of waiting for the queue to empty.
  UpdateWindow(hWnd);
  return ox::Handled::Yes;
}

// The normal end of a press, for a drag and a repeat alike: it lets the capture go, stops the
// timer and repaints the thumb at once.
void CControleurPotentiometre::Relache() {
  if (!m_pclChamp) return;
  const HWND hWnd = m_pclChamp->hGetHwnd();
  if (hWnd && GetCapture() == hWnd) ReleaseCapture();
  m_bGlisse = false;
  if (m_bRepetition) ArreteRepetition();
  if (hWnd) {
    m_pclChamp->InvalideRect(nullptr, true);
    UpdateWindow(hWnd);
  }
}

ox::Handled CControleurPotentiometre::OnBoutonGaucheRelache(ox::MouseEvent&) {
  if (!m_pclChamp) return ox::Handled::Yes;
  // A control that lost its input still lets the mouse go.
  if (!m_pclChamp->bSaisieAutorisee()) {
    Abandonne();
    return ox::Handled::Yes;
  }
  Relache();
  return ox::Handled::Yes;
}

ox::Handled CControleurPotentiometre::OnSourisDeplacee(ox::MouseEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::Yes;
  if (m_pclChamp->bSaisieAutorisee() && m_pclChamp->hGetHwnd()) {
    CChampPotentiometre& curseur = Curseur();
    const int32_t p = nPositionAxe(evenement);
    // During a repeat the target follows the mouse. If the mouse crosses to the other side of the
    // value, the direction turns: going up with the value at 8, a point worth 5 makes it go down
    // to 5.
    if (m_bRepetition) {
      const int32_t t = curseur.nValeurDepuisPosition(p);
      if ((m_nDirection > 0 && t < curseur.Plage().Valeur()) || (m_nDirection < 0 && t > curseur.Plage().Valeur()))
        m_nDirection = -m_nDirection;
      m_nCible = t;
    }
    if (m_bGlisse) {
      const ox::KeepAlive alive(curseur);
      // Takes off the grip offset from the press. At or beyond an end of the track the exact bound
      // is used; only points in between are converted.
      const int32_t q = p - curseur.nGetDecalagePrise();
      int32_t nValeur;
      if (q <= curseur.nGetDebutPiste())
        nValeur = curseur.Plage().Minimum();
      else if (q >= curseur.nGetFinPiste())
        nValeur = curseur.Plage().Maximum();
      else
        nValeur = curseur.nValeurDepuisPosition(q);
      curseur.ModifieValeur(nValeur);
      if (!alive.Continue() || !curseur.hGetHwnd()) return ox::Handled::Yes;
    }
  }
  // Also reached when the slider takes no input, but not when the drag's event code has closed the
  // window.
  SurvolDebut();
  return ox::Handled::Yes;
}

ox::Handled CControleurPotentiometre::OnMolette(ox::WheelEvent& evenement) {
  if (!m_pclChamp || !m_pclChamp->bSaisieAutorisee()) return ox::Handled::Yes;
  if (bOnMoletteAvant(evenement)) return ox::Handled::Yes;
  CChampPotentiometre& curseur = Curseur();
  const HWND hWnd = curseur.hGetHwnd();
  if (!hWnd) return ox::Handled::Yes;
  RECT interieur{};
  GetClientRect(hWnd, &interieur);
  const POINT point{evenement.x, evenement.y};
  if (!PtInRect(&interieur, point)) {
    // The parent may hand the wheel back to this slider; the flag stops that loop on the second
    // entry.
    if (m_bTransmission) return ox::Handled::Yes;
    const ox::KeepAlive alive(curseur);
    m_bTransmission = true;
    CChamp* pclFenetre = curseur.pclGetChampFenetreMere();
    if (CControleur* pclControleur = pclFenetre ? pclFenetre->pclGetControleur() : nullptr)
      pclControleur->OnMouseWheel(evenement.wParam, evenement.lParam);
    // The flag is a member, so it may be written only if the slider outlived the parent's
    // handling.
    if (alive.Continue()) m_bTransmission = false;
    return ox::Handled::Yes;
  }
  // No wheel steps while a press holds the capture, so they do not mix with the drag or the
  // repeat.
  if (GetCapture() == hWnd) return ox::Handled::Yes;
  // Only the sign counts, so one message moves one page step whatever its size. Turning forward
  // lowers the value: at 50 with a step of 10 it goes to 40.
  const int64_t s = evenement.nDelta > 0 ? 1 : -1;
  curseur.ModifieValeur(int64_t(curseur.Plage().Valeur()) - s * curseur.Plage().Pas());
  return ox::Handled::Yes;
}

ox::Handled CControleurPotentiometre::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  if (!m_pclChamp || !m_pclChamp->bSaisieAutorisee()) return ox::Handled::No;
  CChampPotentiometre& curseur = Curseur();
  // In 64 bits: a page step near either end of the integers must reach the bound, not wrap round.
  const int64_t v = curseur.Plage().Valeur();
  const bool bVertical = curseur.bVertical();
  // In a right-to-left slider the horizontal arrows swap: VK_RIGHT lowers the value by one. Arrows
  // across the axis change nothing, yet count as handled.
  const int64_t nSens = curseur.bEstDroiteAGauche() ? -1 : 1;
  switch (evenement.nCodeTouche) {
    case VK_RIGHT:
      if (!bVertical) curseur.ModifieValeur(v + nSens);
      break;
    case VK_LEFT:
      if (!bVertical) curseur.ModifieValeur(v - nSens);
      break;
    case VK_UP:
      if (bVertical) curseur.ModifieValeur(v - 1);
      break;
    case VK_DOWN:
      if (bVertical) curseur.ModifieValeur(v + 1);
      break;
    case VK_HOME:
      curseur.ModifieValeur(curseur.Plage().Minimum());
      break;
    case VK_END:
      curseur.ModifieValeur(curseur.Plage().Maximum());
      break;
    case VK_PRIOR:
      curseur.ModifieValeur(v - curseur.Plage().Pas());
      break;
    case VK_NEXT:
      curseur.ModifieValeur(v + curseur.Plage().Pas());
      break;
    default:
      break;
  }
  return ox::Handled::Yes;
}

ox::Handled CControleurPotentiometre::OnMinuterie(ox::StateEvent& evenement) {
  // Another timer's message is left to others; only the repeat timer is handled here.
  if (!m_pclChamp || static_cast<UINT_PTR>(evenement.nValeur) != ox::kSliderRepeatTimer) return ox::Handled::No;
  if (!m_pclChamp->bSaisieAutorisee()) {
    Abandonne();
    return ox::Handled::Yes;
  }
  if (!m_bRepetition) return ox::Handled::Yes;
  CChampPotentiometre& curseur = Curseur();
  const HWND hWnd = curseur.hGetHwnd();
  // GetKeyState is negative while the button is down. A release that never arrived, or a lost
  // capture, ends the repeat here. The empty event is enough because the release handler reads
  // nothing from it.
  if (GetCapture() != hWnd || GetKeyState(VK_LBUTTON) >= 0) {
    ox::MouseEvent vide;
    return OnBoutonGaucheRelache(vide);
  }
  const int64_t v = curseur.Plage().Valeur();
  // Steps only while a whole unit fits before the target: from 5 toward 7 the ticks give 6, then
  // 7. After that the value is simply held at the target, and the timer keeps running in case the
  // mouse moves the target.
  if ((m_nDirection > 0 && v + 1 <= m_nCible) || (m_nDirection < 0 && v - 1 >= m_nCible)) {
    // Changes from the first delay to the shorter-term interval, before the value change can run
    // event code.
    DemarreRepetition(curseur.nGetIntervalle());
    curseur.ModifieValeur(v + m_nDirection);
  } else {
    curseur.ModifieValeur(m_nCible);
  }
  return ox::Handled::Yes;
}

ox::Handled CControleurPotentiometre::OnTaille(ox::SizeEvent& evenement) {
  // The base class handles the new size first; the track and thumb are laid out after it.
  const ox::Handled nResultat = CControleurStandard::OnTaille(evenement);
  if (m_pclChamp) Curseur().CalculeDisposition();
  return nResultat;
}
