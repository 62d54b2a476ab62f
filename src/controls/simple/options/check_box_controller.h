// CControleurInterrupteur and CControleurSelecteur: the mouse and the keys of a check box and of a radio button.
#ifndef CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_CONTROLLER_H_
#define CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/standard_controller.h"

class CChampInterrupteur;
class CChampSelecteur;

// Turns the input of a check box's window into option operations: a press presses the option under the mouse, the
// release over that same option toggles it and raises the change, the hot option follows the mouse, Tab and Enter
// walk the options, the arrows move between options and columns, Space toggles the current option on its release.
// The toggle's code may destroy the control: every handler that runs it stops when the control is gone.
class CControleurInterrupteur : public CControleurStandard {
 public:
  explicit CControleurInterrupteur(CChampInterrupteur* pclChamp);
  ~CControleurInterrupteur() override;

  CChampInterrupteur& Champ() const;

  const Carte& CarteMessages() const override;
  // Its window made: the glyph image loaded and the options laid out; and again on each size change.
  void OnInitialisation() override;
  // Its control let go: the glyph animation stops.
  void OnLiberation() override;
  // The glyph animation's timer steps it; any other timer has the common handling.
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisSortie() override;
  bool bTraiteToucheAvant(ox::KeyEvent& evenement) override;
  ox::Handled OnToucheRelachee(ox::KeyEvent& evenement) override;
  LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam) override;
  // The smallest rectangle keeps every shown glyph in sight.
  LRESULT OnContraintTaille(WPARAM wParam, LPARAM lParam) override;
  // The cursor of the option under the point, greyed options included, when it has one.
  bool bCurseurEnPoint(int32_t x, int32_t y) override;

  LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
  LRESULT OnEtatOption(WPARAM wParam, LPARAM lParam);
  LRESULT OnOptionAffichee(WPARAM wParam, LPARAM lParam);
  LRESULT OnValeurOption(WPARAM wParam, LPARAM lParam);
  LRESULT OnCodeDialogue(WPARAM wParam, LPARAM lParam);
  // The context menu: the option under the point where it opens is recorded (none from the keyboard).
  LRESULT OnMenuContextuel(WPARAM wParam, LPARAM lParam);
  LRESULT OnIgnore(WPARAM wParam, LPARAM lParam);

 protected:
  // The key handed to the window's keyboard handling with the mode; true when the window took it.
  bool bToucheAFenetre(ox::KeyEvent& evenement, int32_t nMode);
  // The arrow keys of a right-to-left control exchanged.
  uint32_t nToucheLogique(uint32_t nTouche);
  // The start of a left-button release: gives the capture back whatever the control's state, and answers false,
  // the press cancelled, when the control is inactive.
  bool bDebutRelache();
};

// The radio button's controller: the release selects the option under the mouse, the arrows move the selection,
// Tab and Enter leave the control at once.
class CControleurSelecteur : public CControleurInterrupteur {
 public:
  explicit CControleurSelecteur(CChampSelecteur* pclChamp);

  CChampSelecteur& Selecteur() const;

  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  bool bTraiteToucheAvant(ox::KeyEvent& evenement) override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  ox::Handled OnToucheRelachee(ox::KeyEvent& evenement) override;
  LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam) override;
};

#endif  // CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_CONTROLLER_H_
