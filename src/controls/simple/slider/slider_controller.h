// CControleurPotentiometre: turns the mouse, the wheel, the keys and the repeat timer into a slider's changes.
#ifndef CONTROLS_SIMPLE_SLIDER_SLIDER_CONTROLLER_H_
#define CONTROLS_SIMPLE_SLIDER_SLIDER_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/standard_controller.h"

class CChampPotentiometre;

// A press on the thumb drags it; a press beside it steps one unit at once toward the press, then one unit per
// repeat interval after the first delay, and stops on the value under the mouse. Every change goes through
// `CChampPotentiometre::ModifieValeur`, so that each raises event 28 once.
class CControleurPotentiometre : public CControleurStandard {
 public:
  explicit CControleurPotentiometre(CChampPotentiometre* pclCurseur);
  ~CControleurPotentiometre() override;

  const Carte& CarteMessages() const override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override { return OnBoutonGaucheEnfonce(evenement); }
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  LRESULT OnCouleursSysteme(WPARAM wParam, LPARAM lParam);
  LRESULT OnIgnore(WPARAM wParam, LPARAM lParam);
  LRESULT OnEffaceFond(WPARAM wParam, LPARAM lParam);
  LRESULT OnCodeDialogue(WPARAM wParam, LPARAM lParam);

  bool bGlisse() const { return m_bGlisse; }
  bool bRepete() const { return m_bRepetition; }
  // The control lost its input: the mouse goes, the drag and the repeat end.
  void Abandonne();

 protected:
  CChampPotentiometre& Curseur() const;
  void DemarreRepetition(int32_t nDelai);
  void ArreteRepetition();
  // The mouse position along the axis.
  int32_t nPositionAxe(const ox::MouseEvent& evenement) const;
  void Relache();

  bool m_bGlisse = false;
  int32_t m_nDirection = 1;
  int32_t m_nCible = 0;
  bool m_bRepetition = false;
  UINT_PTR m_nMinuterie = 0;
  bool m_bTransmission = false;
};

#endif  // CONTROLS_SIMPLE_SLIDER_SLIDER_CONTROLLER_H_
