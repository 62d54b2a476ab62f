// The spin button's mouse, keys and auto-repeat.
#include <windows.h>

#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/simple/spin/spin.h"

// SetTimer with the same window and identifier replaces the running timer, so this serves both for
// the first delay and for the interval that follows it. A delay of 0 or less becomes
// USER_TIMER_MINIMUM, while 400 stays 400.
void CChampSpin::DemarreRepetition(int32_t nDelai) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  SetTimer(hWnd, ox::kSpinRepeatTimer, static_cast<UINT>(nDelai > 0 ? nDelai : USER_TIMER_MINIMUM), nullptr);
  m_bRepetition = true;
}

void CChampSpin::ArreteRepetition() {
  if (!m_bRepetition) return;
  m_bRepetition = false;
  if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, ox::kSpinRepeatTimer);
}

void CChampSpin::BoutonEnfonce(POINT point) {
  // A greyed spin, or one that takes no input, does not step.
  if (bEstInactif() || !bSaisieAutorisee()) return;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // Taking the focus and stepping can both run code that destroys the spin, so alive is consulted
  // before any member is read again.
  const ox::KeepAlive alive(*this);
  if (Focus().bFocusAuClic && !bAFocus()) {
    if (!DonneFocus(ox::kFocusReasonFunction, nullptr)) return;
    if (!alive.Continue() || !IsWindow(hWnd)) return;
  }
  // With the capture, moves and the release reach this window even when the pointer is outside it.
  // Minuterie also reads the capture as a sign that the press still lasts.
  SetCapture(hWnd);
  if (m_cadreAugmentation.bContient(point.x, point.y)) {
    // The Tenue flag records which button the press began on and lasts until the release. The
    // Enfoncee flag follows the pointer and is the one that Minuterie steps by.
    m_bAugmentationTenue = m_bAugmentationEnfoncee = true;
    // Started before the step, so that a release handled while Augmente runs finds m_bRepetition
    // set and stops the timer.
    DemarreRepetition(m_nDelai);
    Augmente();
    // The step's code may have closed the window or let the spin go.
    if (!alive.Continue() || !hGetHwnd()) return;
  }
  if (m_cadreDiminution.bContient(point.x, point.y)) {
    m_bDiminutionTenue = m_bDiminutionEnfoncee = true;
    DemarreRepetition(m_nDelai);
    Diminue();
    if (!alive.Continue() || !hGetHwnd()) return;
  }
  Redessine(ox::kSpinRedraw);
}

void CChampSpin::BoutonRelache() {
  const HWND hWnd = hGetHwnd();
  if (hWnd && GetCapture() == hWnd) ReleaseCapture();
  ArreteRepetition();
  m_bAugmentationEnfoncee = m_bDiminutionEnfoncee = false;
  m_bAugmentationTenue = m_bDiminutionTenue = false;
  Redessine(ox::kSpinRedraw);
}

void CChampSpin::SourisDeplacee(POINT point) {
  const bool bDansAugmentation = m_cadreAugmentation.bContient(point.x, point.y);
  const bool bDansDiminution = m_cadreDiminution.bContient(point.x, point.y);
  if (m_bRepetition) {
    // Out of the held button the stepping pauses; back in, it goes on at the next tick.
    bool bChange = true;
    if (m_bAugmentationTenue && m_bAugmentationEnfoncee && !bDansAugmentation)
      m_bAugmentationEnfoncee = false;
    else if (m_bDiminutionTenue && m_bDiminutionEnfoncee && !bDansDiminution)
      m_bDiminutionEnfoncee = false;
    else if (m_bAugmentationTenue && !m_bAugmentationEnfoncee && bDansAugmentation)
      m_bAugmentationEnfoncee = true;
    else if (m_bDiminutionTenue && !m_bDiminutionEnfoncee && bDansDiminution)
      m_bDiminutionEnfoncee = true;
    else
      bChange = false;
    if (bChange) Redessine(ox::kSpinRedraw);
    return;
  }
  // With no hover look and the pointer elsewhere, the flags are cleared without a redraw.
  if (!bAspectSurvol() && !bSourisDessus()) {
    m_bAugmentationSurvolee = m_bDiminutionSurvolee = false;
    return;
  }
  if (bDansDiminution) {
    if (m_bDiminutionSurvolee) return;
    m_bDiminutionSurvolee = true;
    m_bAugmentationSurvolee = false;
  } else if (bDansAugmentation) {
    if (m_bAugmentationSurvolee) return;
    m_bAugmentationSurvolee = true;
    m_bDiminutionSurvolee = false;
  } else {
    if (!m_bAugmentationSurvolee && !m_bDiminutionSurvolee) return;
    m_bAugmentationSurvolee = m_bDiminutionSurvolee = false;
  }
  Redessine(ox::kSpinRedraw);
}

void CChampSpin::SourisSortie() {
  if (!m_bAugmentationSurvolee && !m_bDiminutionSurvolee) return;
  m_bAugmentationSurvolee = m_bDiminutionSurvolee = false;
  Redessine(ox::kSpinRedrawHover);
}

void CChampSpin::Minuterie() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // GetKeyState is negative while the button is down. A lost capture or a button already up ends
  // the press here, even if no release message came.
  if (GetCapture() != hWnd || GetKeyState(VK_LBUTTON) >= 0) {
    BoutonRelache();
    return;
  }
  // Arming again on each tick switches from m_nDelai to m_nIntervalle: with 400 and 50, steps fall
  // at about 0, 400, 450 and 500 ms. The ticks go on while the pointer is outside the held button,
  // but step nothing.
  DemarreRepetition(m_nIntervalle);
  const ox::KeepAlive alive(*this);
  if (m_bDiminutionEnfoncee) {
    Diminue();
    if (!alive.Continue() || !hGetHwnd()) return;
  }
  if (m_bAugmentationEnfoncee) Augmente();
}

bool CChampSpin::bToucheEnfoncee(UINT nTouche) {
  const bool bAugmente = bVertical() ? nTouche == VK_UP : nTouche == VK_RIGHT;
  const bool bDiminue = bVertical() ? nTouche == VK_DOWN : nTouche == VK_LEFT;
  if (!bAugmente && !bDiminue) return false;
  bool& bEnfonce = bAugmente ? m_bAugmentationEnfoncee : m_bDiminutionEnfoncee;
  // A held key sends repeated key-down messages. Each one steps, but only the first changes the
  // button's look and redraws it.
  if (!bEnfonce) {
    bEnfonce = true;
    Redessine(ox::kSpinRedraw);
  }
  if (bAugmente)
    Augmente();
  else
    Diminue();
  return true;
}

bool CChampSpin::bToucheRelachee(UINT nTouche) {
  const bool bAugmente = bVertical() ? nTouche == VK_UP : nTouche == VK_RIGHT;
  const bool bDiminue = bVertical() ? nTouche == VK_DOWN : nTouche == VK_LEFT;
  if (!bAugmente && !bDiminue) return false;
  (bAugmente ? m_bAugmentationEnfoncee : m_bDiminutionEnfoncee) = false;
  Redessine(ox::kSpinRedraw);
  return true;
}
