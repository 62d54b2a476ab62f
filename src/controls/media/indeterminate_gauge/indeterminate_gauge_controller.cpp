/*
 * Offers timer ticks to the gauge, when there is one, and passes those it does not take to the
 * image control's controller.
 */
#include "controls/media/indeterminate_gauge/indeterminate_gauge_controller.h"

#include "controls/media/indeterminate_gauge/indeterminate_gauge.h"

CControleurJaugeInfinie::CControleurJaugeInfinie(CChampJaugeInfinie* pclJauge)
    : CControleurImage(pclJauge), m_pclJauge(pclJauge) {}

ox::Handled CControleurJaugeInfinie::OnMinuterie(ox::StateEvent& evenement) {
  if (m_pclJauge && m_pclJauge->bPrendMinuterie(UINT_PTR(evenement.nValeur))) return ox::Handled::Yes;
  return CControleurImage::OnMinuterie(evenement);
}
