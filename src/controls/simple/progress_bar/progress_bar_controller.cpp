#include "controls/simple/progress_bar/progress_bar_controller.h"

#include "controls/simple/progress_bar/progress_bar.h"

CControleurJauge::CControleurJauge(CChampJauge* pclJauge) : CControleurStandard(pclJauge) {}

CChampJauge& CControleurJauge::Jauge() const { return *static_cast<CChampJauge*>(m_pclChamp); }

CControleur::Gestionnaire CControleurJauge::pfnGetGestionnaire(UINT nMessage) {
  switch (nMessage) {
    case ox::kMessageProgressMinimum:
      return static_cast<Gestionnaire>(&CControleurJauge::OnMinimum);
    case ox::kMessageProgressMaximum:
      return static_cast<Gestionnaire>(&CControleurJauge::OnMaximum);
    case ox::kMessageProgressValue:
      return static_cast<Gestionnaire>(&CControleurJauge::OnValeur);
    case WM_NCHITTEST:
      return static_cast<Gestionnaire>(&CControleurJauge::OnTestZone);
    default:
      return CControleurStandard::pfnGetGestionnaire(nMessage);
  }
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
  if (m_pclChamp) Jauge().Progression().SetValeur(static_cast<int32_t>(wParam));
  return 0;
}

LRESULT CControleurJauge::OnTestZone(WPARAM, LPARAM) {
  if (!m_pclChamp) return HTTRANSPARENT;
  return Jauge().bTransparentSouris() ? HTTRANSPARENT : HTCLIENT;
}

int32_t CControleurJauge::OnMinuterie(ox::StateEvent& evenement) {
  if (!m_pclChamp) return ox::kEventContinue;
  if (static_cast<UINT_PTR>(evenement.nValeur) == CChampJauge::kMinuterieRepeintDiffere) {
    Jauge().RepeintDiffere();
    return ox::kEventStop;
  }
  // TODO(draw): the style's animated fill picture steps here once fills carry an animated picture.
  return ox::kEventContinue;
}
