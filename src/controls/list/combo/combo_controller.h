// CControleurCombo: turns the messages of a combo box's window into combo actions.
#ifndef CONTROLS_LIST_COMBO_COMBO_CONTROLLER_H_
#define CONTROLS_LIST_COMBO_COMBO_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/standard_controller.h"

class CChampCombo;

namespace ox {
// Two mouse activations closer than this, the first while the drop-down was open, do not activate the window.
inline constexpr DWORD kComboActivationInterval = 200;
// The drop-down notifications that arrive as the reflected command (their code in wParam's high half).
inline constexpr uint16_t kComboDroppedDown = 7;
inline constexpr uint16_t kComboClosedUp = 8;
// The most rows of a progressive loading block kept above the chosen row when the drop-down scrolls to it.
inline constexpr int64_t kComboLoadingMargin = 8;
}  // namespace ox

// The controller of a combo box: opens and closes the drop-down with the mouse and the keyboard, chooses a row by
// its first character in a combo without typing, hands the wheel on, keeps the window's height, and answers the
// standard combo-box queries so that outside tools can read the control. The drop-down itself is the combo's.
class CControleurCombo : public CControleurStandard {
 public:
  explicit CControleurCombo(CChampCombo* pclCombo);
  ~CControleurCombo() override;

  CChampCombo* pclCombo() const;

  const Carte& CarteMessages() const override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  // The mouse over the combo: its hover starts (the entry event, the hot button), and ends when it leaves.
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisSortie() override;
  bool bTraiteToucheAvant(ox::KeyEvent& evenement) override;
  ox::Handled OnDeplacement(ox::SizeEvent& evenement) override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  LRESULT OnSortieSourisPrive(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam) override;

  LRESULT OnHitTest(WPARAM wParam, LPARAM lParam);
  LRESULT OnPositionEnCours(WPARAM wParam, LPARAM lParam);
  LRESULT OnActivationSouris(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcLButtonUp(WPARAM wParam, LPARAM lParam);
  LRESULT OnCaractere(WPARAM wParam, LPARAM lParam);
  // Keys of the combo's own window, through its pre-filter; the system keys that open the drop-down.
  LRESULT OnTouche(WPARAM wParam, LPARAM lParam);
  // The edit part's text change, which the combo follows.
  LRESULT OnCommande(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetCurSel(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetLbText(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetLbTextLen(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowDropDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetDroppedState(WPARAM wParam, LPARAM lParam);
  LRESULT OnNotificationListe(WPARAM wParam, LPARAM lParam);
  LRESULT OnPlacementSysteme(WPARAM wParam, LPARAM lParam);

 private:
  DWORD m_nDerniereActivation = 0;  // tick count of the last remembered mouse activation
  int32_t m_bOuverteALActivation = 0;
};

#endif  // CONTROLS_LIST_COMBO_COMBO_CONTROLLER_H_
