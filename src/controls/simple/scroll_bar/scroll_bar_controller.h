// CControleurAscenseur: turns the input of a scroll bar's window into position changes and notifications.
#ifndef CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_CONTROLLER_H_
#define CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/standard_controller.h"

class CChampAscenseur;

// The window-procedure object of the scroll bar: a press on an arrow or a page area steps at once and then
// repeats on a timer while the button is held; a press on the thumb drags it; keys, the wheel and the scroll
// commands sent to the bar's window move it too. Each user change raises 17 (a step) or 29 (the end of an action)
// and tells the owner control with its scroll messages. Every step that raises an event stops at once when the
// event's code destroyed the window: this object went with it.
class CControleurAscenseur : public CControleurStandard {
 public:
  explicit CControleurAscenseur(CChampAscenseur* pclAscenseur);
  ~CControleurAscenseur() override;

  CChampAscenseur& Ascenseur() const;

  const Carte& CarteMessages() const override;
  void OnInitialisation() override;
  void OnLiberation() override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  ox::Handled OnFocusRecu(ox::StateEvent& evenement) override;
  ox::Handled OnFocusPerdu(ox::StateEvent& evenement) override;
  ox::Handled OnSourisSortie() override;
  // A new size lays the arrows and the thumb out again.
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  LRESULT OnCommandeDefilement(WPARAM wParam, LPARAM lParam);

  // One step of the auto-repeat (also the first step of a press).
  void PasRepetition();
  // Ends a press that can no longer go on: the capture goes back, the repeat stops, nothing is raised.
  void AbandonneSuivi();

 protected:
  int32_t nGetDecalagePrise() const { return m_nDecalagePrise; }

 private:
  // The position under the last mouse point, the thumb being held where it was grabbed.
  int32_t nPositionSousSouris();

  int32_t m_nDecalagePrise = 0;       // from the thumb's start to the grabbed point
  int32_t m_nCorrectionPosition = 0;  // added once to the next position computed from the mouse
};

#endif  // CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_CONTROLLER_H_
