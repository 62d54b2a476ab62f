/*
 * Runs the messages and events of a progress bar's window against the bar itself. The message map
 * sends the bounds, the value and the hit test to their handlers, which pass the integer in wParam
 * to the bar; the timer event shows a value whose repaint was held back. Handlers test
 * `m_pclChamp` first, because `Jauge()` dereferences it unchecked.
 */
#include "controls/simple/progress_bar/progress_bar_controller.h"

#include "controls/simple/progress_bar/progress_bar.h"

CControleurJauge::CControleurJauge(CChampJauge* pclJauge) : CControleurStandard(pclJauge) {}

CChampJauge& CControleurJauge::Jauge() const { return *static_cast<CChampJauge*>(m_pclChamp); }

const CControleur::Carte& CControleurJauge::CarteMessages() const {
  // Built once, on the first call, and shared by every controller of this class; the base class's
  // map comes in as its parent.
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(ox::kMessageProgressMinimum, &CControleurJauge::OnMinimum),
                               Entree(ox::kMessageProgressMaximum, &CControleurJauge::OnMaximum),
                               Entree(ox::kMessageProgressValue, &CControleurJauge::OnValeur),
                               Entree(WM_NCHITTEST, &CControleurJauge::OnTestZone),
                           });
  return carte;
}

LRESULT CControleurJauge::OnMinimum(WPARAM wParam, LPARAM) {
  if (m_pclChamp) Jauge().bSetMinimum(static_cast<int32_t>(wParam));
  return 0;
}

LRESULT CControleurJauge::OnMaximum(WPARAM wParam, LPARAM) {
  if (m_pclChamp) Jauge().bSetMaximum(static_cast<int32_t>(wParam));
  return 0;
}

LRESULT CControleurJauge::OnValeur(WPARAM wParam, LPARAM) {
  // The value takes the embedded interface's path, whereas the bounds go straight to the bar.
  if (m_pclChamp) Jauge().Progression().SetValeur(static_cast<int32_t>(wParam));
  return 0;
}

LRESULT CControleurJauge::OnTestZone(WPARAM, LPARAM) {
  if (!m_pclChamp) return HTTRANSPARENT;
  return Jauge().bTransparentSouris() ? HTTRANSPARENT : HTCLIENT;
}

ox::Handled CControleurJauge::OnSourisDeplacee(ox::MouseEvent&) {
  SurvolDebut();
  // Hovering is only noted here, so the event is left unhandled.
  return ox::Handled::No;
}

ox::Handled CControleurJauge::OnMinuterie(ox::StateEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::No;
  if (static_cast<UINT_PTR>(evenement.nValeur) == CChampJauge::kMinuterieRepeintDiffere) {
    Jauge().RepeintDiffere();
    return ox::Handled::Yes;
  }
  // TODO(draw): the style's animated fill picture steps here once fills carry an animated picture.
  return ox::Handled::No;
}
