// CControleurJauge: runs on the window's thread what other threads ask of a progress bar.
#ifndef CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_CONTROLLER_H_
#define CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_CONTROLLER_H_

#include "controls/base/standard_controller.h"

class CChampJauge;

// The bounds and value that a worker posts or sends (the private messages of `ox::ProgressBarMessage`, the
// integer in wParam), the deferred repaint of a throttled value, the mouse's hovering and the steps of the bar fill's
// animated picture.
class CControleurJauge : public CControleurStandard {
 public:
  explicit CControleurJauge(CChampJauge* pclJauge);

  const Carte& CarteMessages() const override;
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  // A bar that keeps the mouse follows its hovering, as every ordinary control does.
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;

  LRESULT OnMinimum(WPARAM wParam, LPARAM lParam);
  LRESULT OnMaximum(WPARAM wParam, LPARAM lParam);
  LRESULT OnValeur(WPARAM wParam, LPARAM lParam);
  // A bar with no use for the mouse lets it through to what lies below.
  LRESULT OnTestZone(WPARAM wParam, LPARAM lParam);

 private:
  CChampJauge& Jauge() const;
};

#endif  // CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_CONTROLLER_H_
