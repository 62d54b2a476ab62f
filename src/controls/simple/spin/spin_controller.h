// CControleurSpin: hands the spin button its mouse, keys and repeat timer.
#ifndef CONTROLS_SIMPLE_SPIN_SPIN_CONTROLLER_H_
#define CONTROLS_SIMPLE_SPIN_SPIN_CONTROLLER_H_

#include "controls/base/standard_controller.h"

class CChampSpin;

// The spin itself decides what each input does (`CChampSpin::BoutonEnfonce` and the rest); the controller only
// turns the messages into those calls, and keeps the system's own button procedure out of them.
class CControleurSpin : public CControleurStandard {
 public:
  explicit CControleurSpin(CChampSpin* pclSpin);

  const Carte& CarteMessages() const override;
  void OnInitialisation() override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisSortie() override;
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  ox::Handled OnToucheRelachee(ox::KeyEvent& evenement) override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;

  // The system's button would paint its own face and take the focus state.
  LRESULT OnIgnore(WPARAM wParam, LPARAM lParam);
  LRESULT OnEffaceFond(WPARAM wParam, LPARAM lParam);
  LRESULT OnCodeDialogue(WPARAM wParam, LPARAM lParam);

 private:
  CChampSpin& Spin() const;
};

#endif  // CONTROLS_SIMPLE_SPIN_SPIN_CONTROLLER_H_
