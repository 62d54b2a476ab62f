// CControleurJaugeInfinie: the timers of the indeterminate progress control.
#ifndef CONTROLS_MEDIA_INDETERMINATE_GAUGE_INDETERMINATE_GAUGE_CONTROLLER_H_
#define CONTROLS_MEDIA_INDETERMINATE_GAUGE_INDETERMINATE_GAUGE_CONTROLLER_H_

#include "controls/media/image/image_controller.h"

class CChampJaugeInfinie;

// An image control's controller whose timer ticks go to the gauge first: its refresh timer repaints it, and while it
// lets ticks go (hidden, its window's updates withheld, the application's gauges still) every tick is answered at
// once, the native bar's own included. The others go on to the image control's animation, then to the native bar.
class CControleurJaugeInfinie : public CControleurImage {
 public:
  explicit CControleurJaugeInfinie(CChampJaugeInfinie* pclJauge);

  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;

 private:
  CChampJaugeInfinie* m_pclJauge;
};

#endif  // CONTROLS_MEDIA_INDETERMINATE_GAUGE_INDETERMINATE_GAUGE_CONTROLLER_H_
