/*
 * Turns the mouse, keyboard, wheel, timer and scroll-command input of a scroll bar into position
 * changes. A press records what it follows in the bar's tracking state, which mouse moves, repeat
 * ticks and the release then consult. User changes generally go one way: compute a position within
 * the limits, store it, raise the notification, then apply whatever position the event code left.
 * That event code may destroy the window, so handlers check for this before they touch the bar
 * again. The owner control is told separately, through scroll codes, and only while the bar is set
 * to notify it.
 */
#include "controls/simple/scroll_bar/scroll_bar_controller.h"

#include <algorithm>

#include "controls/base/control_hierarchy.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/scroll_requests.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/system/owned_handle.h"

namespace {
// GetKeyState sets the high bit of a SHORT while the key is down, which makes the value negative.
bool bBoutonGaucheBas() { return GetKeyState(VK_LBUTTON) < 0; }

// Taking a 64-bit value lets callers add steps to a 32-bit position without overflow. The inner
// max keeps the upper limit at or above the lower one, as std::clamp requires: with nMin 1 and
// nMax -4 the answer is 1.
int32_t nBorne(int64_t n, int32_t nMin, int32_t nMax) {
  return int32_t(std::clamp<int64_t>(n, nMin, std::max(nMin, nMax)));
}
}  // namespace

CControleurAscenseur::CControleurAscenseur(CChampAscenseur* pclAscenseur) : CControleurStandard(pclAscenseur) {}

CControleurAscenseur::~CControleurAscenseur() = default;

// The cast is unchecked: it holds because the constructor accepts only a CChampAscenseur. The
// pointer can become null during a base handler, so callers that run one test m_pclChamp before
// coming back here.
CChampAscenseur& CControleurAscenseur::Ascenseur() const { return *static_cast<CChampAscenseur*>(m_pclChamp); }

// The map is built on the first call and then shared; it extends the base map. Both scroll
// messages use one handler, because the bar has a single position whatever its orientation.
const CControleur::Carte& CControleurAscenseur::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_VSCROLL, &CControleurAscenseur::OnCommandeDefilement),
                               Entree(WM_HSCROLL, &CControleurAscenseur::OnCommandeDefilement),
                           });
  return carte;
}

// ---- Window life

void CControleurAscenseur::OnInitialisation() {
  CChampAscenseur& a = Ascenseur();
  a.SetCurseurHandle(LoadCursorW(nullptr, IDC_ARROW));
  // The window takes the bounds and the position that were set before it existed.
  a.AppliqueEtatFenetre();
  CChamp* pclProprietaire = a.Hierarchie().pclProprietaire;
  // A mirrored window counts client x from its right edge. An embedded bar under a right-to-left
  // owner drops that style, so x runs from the left in its hit tests and layout.
  if (!a.bAutonome() && pclProprietaire && pclProprietaire->bEstDroiteAGauche()) {
    const HWND hWnd = a.hGetHwnd();
    SetWindowLongW(hWnd, GWL_EXSTYLE, GetWindowLongW(hWnd, GWL_EXSTYLE) & ~WS_EX_LAYOUTRTL);
  }
}

void CControleurAscenseur::OnLiberation() {
  CChampAscenseur& a = Ascenseur();
  a.ArreteClignotement();
  a.ArreteRepetition();
}

// ---- Mouse

ox::Handled CControleurAscenseur::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  // Records the press, takes the capture, makes the first step at once and then arms the repeat. A
  // press on the thumb makes no step: it only prepares the drag that OnSourisDeplacee follows.
  CChampAscenseur& a = Ascenseur();
  a.SetDernierPoint(POINT{evenement.x, evenement.y});
  if (!a.bAccepteSaisie()) return ox::Handled::Yes;
  const HWND hWnd = a.hGetHwnd();
  if (a.Focus().bFocusAuClic && !a.bAFocus()) {
    // Giving the focus can run event code that destroys the bar or its window, or the focus can be
    // refused. In each case the press is dropped before any capture is taken.
    const ox::KeepAlive alive(a);
    const bool bPris = a.DonneFocus(ox::kFocusReasonFunction, nullptr);
    if (!alive.Continue() || !IsWindow(hWnd) || !bPris) return ox::Handled::Yes;
  }
  a.ArreteClignotement();
  a.SetPhaseClignotement(false);
  const HWND hAvant = GetCapture();
  // The previous holder is kept so that RendCapture can give the capture back. Null is stored when
  // the bar already had it, since it must not be restored to itself.
  a.SetCaptureSauvee(hAvant != hWnd ? hAvant : nullptr);
  SetCapture(hWnd);
  m_nDecalagePrise = 0;
  m_nCorrectionPosition = 0;
  switch (a.nGetZone(evenement.x, evenement.y)) {
    case ox::kPartFirstArrow:
      a.SetSuivi(ox::kTrackingFirstArrow);
      break;
    case ox::kPartBeforeThumb:
      a.SetSuivi(ox::kTrackingBeforeThumb);
      break;
    case ox::kPartAfterThumb:
      a.SetSuivi(ox::kTrackingAfterThumb);
      break;
    case ox::kPartSecondArrow:
      a.SetSuivi(ox::kTrackingSecondArrow);
      break;
    case ox::kPartThumb: {
      a.SetSuivi(ox::kTrackingThumb);
      const int32_t nDebut = a.nGetDecalageCurseur();
      // The distance from the start of the thumb to the mouse. Grabbing at 42 a thumb that starts
      // at 30 gives 12, and a later move to 60 then puts the start at 48.
      m_nDecalagePrise = a.nCoordonnee(evenement.x, evenement.y) - nDebut;
      // The thumb does not jump when it is grabbed.
      const int32_t nDepuisDebut =
          a.bEstVerticale() ? a.nPositionDepuisPoint(0, nDebut) : a.nPositionDepuisPoint(nDebut, 0);
      // Pixels are coarser than positions on a long range, so the thumb's start may convert to a
      // neighbouring position. If the value is 50 and the pixel answers 49, the correction is 1.
      m_nCorrectionPosition = a.Plage().Valeur() - nDepuisDebut;
      if (a.bNotifieProprietaireActif()) a.NotifieProprietaire(SB_THUMBTRACK, a.Plage().Valeur());
      a.Redessine(ox::kScrollRedrawWhole);
      return ox::Handled::Yes;
    }
    default:
      return ox::Handled::Yes;
  }
  // The step runs before the timer is armed here, so a short click still scrolls once. The longer
  // initial delay is requested after it; later ticks use the interval set in PasRepetition. Event
  // code may have ended the press meanwhile, hence the test of window and tracking.
  PasRepetition();
  if (IsWindow(hWnd) && a.nGetSuivi() != ox::kTrackingNone) a.LanceRepetition(UINT(a.nGetDelaiEffectif()));
  return ox::Handled::Yes;
}

// Windows sends the second of two quick presses as a double click; treating it as a press keeps
// rapid clicks on an arrow from losing every other step.
ox::Handled CControleurAscenseur::OnDoubleClicGauche(ox::MouseEvent& evenement) {
  return OnBoutonGaucheEnfonce(evenement);
}

// Converts the last mouse point to a position, removing the grab offset only along the bar.
// Outside a thumb drag the offset and the correction are both 0, so the raw point is converted.
int32_t CControleurAscenseur::nPositionSousSouris() {
  CChampAscenseur& a = Ascenseur();
  const POINT p = a.GetDernierPoint();
  const int32_t x = a.bEstVerticale() ? p.x : p.x - m_nDecalagePrise;
  const int32_t y = a.bEstVerticale() ? p.y - m_nDecalagePrise : p.y;
  // The correction is used once: exchange returns it and leaves 0, so later moves of the same drag
  // depend on the pixel alone.
  const int64_t n = int64_t(a.nPositionDepuisPoint(x, y)) + std::exchange(m_nCorrectionPosition, 0);
  // The correction never takes the position out of the range that the event code sees.
  return nBorne(n, a.Plage().Minimum(), a.nGetPositionMax());
}

ox::Handled CControleurAscenseur::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampAscenseur& a = Ascenseur();
  a.SetDernierPoint(POINT{evenement.x, evenement.y});
  CControleurStandard::OnSourisDeplacee(evenement);
  // The base handler may have detached the control or destroyed its window.
  if (!m_pclChamp || !a.hGetHwnd()) return ox::Handled::Yes;
  const HWND hWnd = a.hGetHwnd();
  const int32_t nZone = a.nGetZone(evenement.x, evenement.y);
  if (nZone != a.nGetPartieSurvolee()) {
    a.SetPartieSurvolee(nZone);
    if (!a.bEstGrise()) a.Redessine(ox::kScrollRedrawMouse);
  }
  // An inactive bar follows the mouse no further: the press ends as a release would.
  if (GetCapture() == hWnd && bBoutonGaucheBas() && a.bAccepteSaisie()) {
    // Only the thumb follows mouse moves. Presses on arrows and track advance by the repeat timer,
    // which reads the point stored above.
    if (a.nGetSuivi() == ox::kTrackingThumb) {
      const int32_t nPosition = nPositionSousSouris();
      if (nPosition != a.Plage().Valeur()) {
        // The position is stored first so that the event code reads the new value. SetPosition
        // then takes the value again from the range, so a position changed by that code is the one
        // applied.
        a.StockePosition(nPosition);
        bool bDetruite = false;
        a.NotifieModification(ox::kEventScrollChange, bDetruite);
        if (bDetruite) return ox::Handled::Yes;
        a.SetPosition(a.Plage().Valeur(), true);
        a.ActualiseDisposition();
        a.Redessine(ox::kScrollRedrawWhole);
        if (a.bNotifieProprietaireActif()) a.NotifieProprietaire(SB_THUMBTRACK, a.Plage().Valeur());
      }
    }
    return ox::Handled::Yes;
  }
  // Reached when the button is up, the capture is lost or input is refused. A pending press or a
  // capture still held is closed through the release handler; a plain hover does nothing more.
  if (a.nGetSuivi() != ox::kTrackingNone || GetCapture() == hWnd) return OnBoutonGaucheRelache(evenement);
  return ox::Handled::Yes;
}

void CControleurAscenseur::AbandonneSuivi() { Ascenseur().TermineSuivi(); }

ox::Handled CControleurAscenseur::OnBoutonGaucheRelache(ox::MouseEvent&) {
  CChampAscenseur& a = Ascenseur();
  const HWND hWnd = a.hGetHwnd();
  // Another window has the capture, or there is no window: the state is reset and nothing is
  // raised.
  if (!hWnd || GetCapture() != hWnd) {
    a.SetSuivi(ox::kTrackingNone);
    a.ArreteRepetition();
    return ox::Handled::Yes;
  }
  // A bar made inactive while it was pressed still gives the capture back, but raises nothing.
  if (!a.bAccepteSaisie()) {
    AbandonneSuivi();
    return ox::Handled::Yes;
  }
  // The timer and the capture are given up before any notification, so event code that opens a
  // window or runs long does not find the mouse still held. The tracking mode is cleared later
  // because the thumb test still needs it.
  a.ArreteRepetition();
  a.RendCapture();
  if (a.nGetSuivi() == ox::kTrackingThumb && a.bNotifieProprietaireActif())
    a.NotifieProprietaire(SB_THUMBPOSITION, a.Plage().Valeur());
  a.SetSuivi(ox::kTrackingNone);
  bool bDetruite = false;
  a.NotifieModification(ox::kEventScrollEnd, bDetruite);
  if (bDetruite) return ox::Handled::Yes;
  a.ChangementUtilisateur();
  if (!IsWindow(hWnd)) return ox::Handled::Yes;
  if (GetFocus() == hWnd) a.LanceClignotement();
  a.Redessine(ox::kScrollRedrawWhole);
  a.PeintMaintenant();
  if (a.bNotifieProprietaireActif()) a.NotifieProprietaire(SB_ENDSCROLL, 0);
  return ox::Handled::Yes;
}

ox::Handled CControleurAscenseur::OnSourisSortie() {
  CChampAscenseur& a = Ascenseur();
  // Only a part that was hot, on a bar that shows it, needs repainting.
  const int32_t nAvant = a.nGetPartieSurvolee();
  a.SetPartieSurvolee(ox::kPartNone);
  if (nAvant != ox::kPartNone && !a.bEstGrise()) a.Redessine(ox::kScrollRedrawMouse);
  return CControleurStandard::OnSourisSortie();
}

ox::Handled CControleurAscenseur::OnTaille(ox::SizeEvent& evenement) {
  // The thumb's place must be read before the base handler applies the new size; afterwards the
  // old rectangle could no longer be invalidated.
  const RECT avant = m_pclChamp ? Ascenseur().RectCurseur() : RECT{};
  const ox::Handled nReponse = CControleurStandard::OnTaille(evenement);
  if (!m_pclChamp) return nReponse;
  // A bar placed without a repaint (its host moves it so) still shows its thumb where its new length puts it.
  Ascenseur().ActualiseDisposition();
  Ascenseur().InvalideCurseurDeplace(avant);
  return nReponse;
}

// ---- Auto-repeat and blinking

void CControleurAscenseur::PasRepetition() {
  CChampAscenseur& a = Ascenseur();
  // Each step stops the timer and rearms it only at its end, so the interval starts after the
  // event code has finished. A return on the way leaves the repeat off.
  a.ArreteRepetition();
  const HWND hWnd = a.hGetHwnd();
  if (!hWnd || GetCapture() != hWnd || !bBoutonGaucheBas()) return;
  const int32_t p = a.nGetPositionMax();
  const int32_t q = nPositionSousSouris();
  const POINT point = a.GetDernierPoint();
  const int32_t h = a.nGetZone(point.x, point.y);
  const int32_t nPosition = a.Plage().Valeur();
  const int32_t nMin = a.Plage().Minimum();
  const int64_t nPage = a.Plage().Page();
  const bool bOwner = a.bNotifieProprietaireActif();
  bool bRepete = true;
  int32_t nNouvelle = nPosition;
  const auto inverse = [&](const RECT& rect) {
    if (const ox::WindowDc hdc{hWnd}) InvertRect(hdc.get(), &rect);
  };
  switch (a.nGetSuivi()) {
    case ox::kTrackingSecondArrow:
      // With the mouse off the arrow the position stays put but bRepete remains true, so scrolling
      // resumes when the mouse comes back. The same holds for the first arrow.
      if (h != ox::kPartSecondArrow) break;
      if (nPosition < p)
        nNouvelle = nBorne(int64_t(nPosition) + a.Plage().Pas(), nMin, p);
      else
        bRepete = false;
      if (bOwner) a.NotifieProprietaire(SB_LINEDOWN, 0);
      break;
    case ox::kTrackingFirstArrow:
      if (h != ox::kPartFirstArrow) break;
      if (nPosition > nMin)
        nNouvelle = int32_t(std::max<int64_t>(int64_t(nPosition) - a.Plage().Pas(), nMin));
      else
        bRepete = false;
      if (bOwner) a.NotifieProprietaire(SB_LINEUP, 0);
      break;
    case ox::kTrackingAfterThumb: {
      // The target keeps paging from passing the mouse. From 20 with a page of 10 and the mouse at
      // 47, the steps are 30, 40 and 47. The max keeps the position from going back once the thumb
      // has reached the mouse.
      const int32_t nCible = std::max(q, nPosition);
      if (int64_t(nPosition) + nPage < p) {
        const int64_t nSuivante = int64_t(nPosition) + nPage;
        nNouvelle = nSuivante < nCible ? int32_t(nSuivante) : nCible;
        if (nCible != nPosition && bOwner) a.NotifieProprietaire(SB_PAGEDOWN, 0);
      } else {
        // A page that would reach or pass the largest position goes straight to it and ends the
        // repeat.
        nNouvelle = p;
        bRepete = false;
        if (bOwner) a.NotifieProprietaire(SB_BOTTOM, 0);
      }
      // The track is inverted directly on the window as press feedback; the redraw requested at
      // the end of the step paints over it.
      if (h == ox::kPartAfterThumb) inverse(a.RectApresCurseur());
      break;
    }
    case ox::kTrackingBeforeThumb: {
      const int32_t nCible = std::min(q, nPosition);
      // Mirror of the case above: from 50 with a page of 10 and the mouse at 23, the steps are 40,
      // 30 and 23.
      if (int64_t(nPosition) - nPage > nMin) {
        const int64_t nPrecedente = int64_t(nPosition) - nPage;
        nNouvelle = nPrecedente > nCible ? int32_t(nPrecedente) : nCible;
        if (nCible != nPosition && bOwner) a.NotifieProprietaire(SB_PAGEUP, 0);
      } else {
        nNouvelle = nMin;
        bRepete = false;
        if (bOwner) a.NotifieProprietaire(SB_TOP, 0);
      }
      if (h == ox::kPartBeforeThumb) inverse(a.RectAvantCurseur());
      break;
    }
    default:
      return;
  }
  // The new position was computed before the owner was told, so one that the owner sets while
  // handling the scroll code is replaced here.
  a.StockePosition(nNouvelle);
  bool bDetruite = false;
  a.NotifieModification(ox::kEventScrollChange, bDetruite);
  if (bDetruite) return;
  a.ChangementUtilisateur();
  if (!IsWindow(hWnd)) return;
  a.SetPosition(a.Plage().Valeur(), true);
  a.ActualiseDisposition();
  a.Redessine(ox::kScrollRedrawWhole);
  if (bRepete) a.LanceRepetition(UINT(a.nGetIntervalleEffectif()));
}

ox::Handled CControleurAscenseur::OnMinuterie(ox::StateEvent& evenement) {
  CChampAscenseur& a = Ascenseur();
  switch (evenement.nValeur) {
    case ox::kTimerBlink:
      // The timer is stopped and started around the phase change, so each phase lasts a full
      // period from its redraw.
      a.ArreteClignotement();
      a.SetPhaseClignotement(!a.bPhaseClignotement());
      a.Redessine(ox::kScrollRedrawWhole);
      a.LanceClignotement();
      return ox::Handled::Yes;
    case ox::kTimerRepeat:
      PasRepetition();
      return ox::Handled::Yes;
    default:
      return ox::Handled::No;
  }
}

ox::Handled CControleurAscenseur::OnFocusRecu(ox::StateEvent& evenement) {
  CChampAscenseur& a = Ascenseur();
  if (a.bAccepteSaisie() && a.Focus().bFocusAuClic) {
    a.SetPhaseClignotement(true);
    a.LanceClignotement();
  }
  return CControleurStandard::OnFocusRecu(evenement);
}

ox::Handled CControleurAscenseur::OnFocusPerdu(ox::StateEvent& evenement) {
  CChampAscenseur& a = Ascenseur();
  a.SetPhaseClignotement(false);
  a.ArreteClignotement();
  return CControleurStandard::OnFocusPerdu(evenement);
}

// ---- Keyboard, wheel and scroll commands

ox::Handled CControleurAscenseur::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  CChampAscenseur& a = Ascenseur();
  if (!a.bAccepteSaisie()) return ox::Handled::No;
  const int32_t p = a.nGetPositionMax();
  const int32_t nMin = a.Plage().Minimum();
  const int64_t nPosition = a.Plage().Valeur();
  // The page step is limited to the width of the range: for bounds 1 to 5 and a page of 10 it is
  // 4.
  const int64_t nPas = std::min<int64_t>(a.Plage().Page(), int64_t(a.Plage().Maximum()) - nMin);
  int64_t nNouvelle = 0;
  switch (evenement.nCodeTouche) {
    case VK_PRIOR:
      nNouvelle = double(nPosition - nPas) > double(nMin) ? nPosition - nPas : nMin;
      break;
    case VK_NEXT:
      nNouvelle = double(nPosition + nPas) < double(p) ? nPosition + nPas : p;
      break;
    case VK_END:
      nNouvelle = p;
      break;
    case VK_HOME:
      nNouvelle = nMin;
      break;
    case VK_LEFT:
    case VK_UP:
      nNouvelle = std::max<int64_t>(nPosition - a.Plage().Pas(), nMin);
      break;
    case VK_RIGHT:
    case VK_DOWN:
      nNouvelle = std::min<int64_t>(nPosition + a.Plage().Pas(), p);
      break;
    default:
      // Other keys leave before any state has changed, so they can be handled elsewhere.
      return ox::Handled::No;
  }
  a.ArreteClignotement();
  a.SetPhaseClignotement(true);
  const HWND hWnd = a.hGetHwnd();
  a.StockePosition(int32_t(std::clamp<int64_t>(nNouvelle, INT32_MIN, INT32_MAX)));
  bool bDetruite = false;
  // A key press is a complete action, so it raises the end notification rather than the change one
  // used during drags and repeats.
  a.NotifieModification(ox::kEventScrollEnd, bDetruite);
  if (bDetruite) return ox::Handled::Yes;
  a.ChangementUtilisateur();
  if (!IsWindow(hWnd)) return ox::Handled::Yes;
  a.SetPosition(a.Plage().Valeur(), true);
  a.ActualiseDisposition();
  a.Redessine(ox::kScrollRedrawWhole);
  if (GetFocus() == hWnd) a.LanceClignotement();
  if (a.bNotifieProprietaireActif()) a.NotifieProprietaire(SB_THUMBPOSITION, a.Plage().Valeur());
  return ox::Handled::Yes;
}

ox::Handled CControleurAscenseur::OnMolette(ox::WheelEvent& evenement) {
  if (bOnMoletteAvant(evenement)) return ox::Handled::Yes;
  CChampAscenseur& a = Ascenseur();
  const HWND hWnd = a.hGetHwnd();
  const int64_t nLignes = evenement.bParPage ? int64_t(evenement.nLignes) * a.Plage().Page() : evenement.nLignes;
  // While the bar holds the capture, the wheel leaves the position to the press in progress.
  // Otherwise a positive count lowers it: 50 with 3 lines gives 47, and with 2 pages of 10 gives
  // 30.
  if (!hWnd || GetCapture() != hWnd) {
    const int64_t n = int64_t(a.Plage().Valeur()) - nLignes;
    a.StockePosition(nBorne(std::min<int64_t>(n, a.nGetPositionMax()), a.Plage().Minimum(), a.nGetPositionMax()));
  }
  a.SetPosition(a.Plage().Valeur(), true);
  a.Redessine(ox::kScrollRedrawWhole);
  if (a.bNotifieProprietaireActif()) a.NotifieProprietaire(SB_THUMBPOSITION, a.Plage().Valeur());
  bool bDetruite = false;
  a.NotifieModification(ox::kEventScrollChange, bDetruite);
  if (bDetruite) return ox::Handled::Yes;
  a.ChangementUtilisateur();
  return ox::Handled::Yes;
}

// Applies a scroll message received by the bar itself. It raises the notifications but sends no
// scroll code to the owner.
LRESULT CControleurAscenseur::OnCommandeDefilement(WPARAM wParam, LPARAM) {
  CChampAscenseur& a = Ascenseur();
  const HWND hWnd = a.hGetHwnd();
  const int32_t nCode = LOWORD(wParam);
  const int64_t nPosition = a.Plage().Valeur();
  const int32_t nMin = a.Plage().Minimum();
  const int32_t nMax = a.Plage().Maximum();
  const int64_t nPas = std::min<int64_t>(a.Plage().Page(), int64_t(nMax) - nMin);
  // Past 16 bits the position comes from the last mouse point, not from the message.
  const auto depuisMessage = [&]() -> int64_t {
    // The message carries only 16 bits of position. For a larger maximum the point's share of the
    // bar's length is used: 150 on a bar of 300 pixels with a maximum of 200000 gives 100000. A
    // length of at least 1 avoids dividing by zero.
    if (nMax <= 0xFFFF) return HIWORD(wParam);
    const POINT p = a.GetDernierPoint();
    const int32_t nLongueur = std::max(a.nGetLongueur(), 1);
    return std::min<int64_t>(MulDiv(a.nCoordonnee(p.x, p.y), nMax, nLongueur), nMax);
  };
  const bool bPouce = nCode == SB_THUMBPOSITION || nCode == SB_THUMBTRACK;
  const ox::PasDefilement pas{a.Plage().Pas(), nPas, bPouce ? depuisMessage() : 0};
  a.SetPosition(int32_t(nPositionDefilementDemandee(nCode, nPosition, pas, nMin, nMax)), true);
  bool bDetruite = false;
  a.NotifieModification(nCode == SB_ENDSCROLL ? ox::kEventScrollEnd : ox::kEventScrollChange, bDetruite);
  if (bDetruite) return 0;
  a.ChangementUtilisateur();
  if (!IsWindow(hWnd)) return 0;
  a.Redessine(ox::kScrollRedrawWhole);
  a.PeintMaintenant();
  return 0;
}
