// CControleurBouton: turns the input of a push button's window into its states and its click.
#ifndef CONTROLS_SIMPLE_BUTTON_BUTTON_CONTROLLER_H_
#define CONTROLS_SIMPLE_BUTTON_BUTTON_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/standard_controller.h"
#include "core/objects/counted_reference.h"

class CChampBouton;
class CVueChampBouton_Win32;

// The window-procedure object of the push button: mouse and keyboard input become the button's visual states
// and its click; it keeps the default-push-button style in step with the focus, gives the focus back after a
// click on a button that does not keep it, and answers the window's text, dialog-code, hit-test and style
// questions. The visual state itself lives in the button. Every handler that runs the click checks afterwards
// that the button's window still exists: the click's code may have closed it, and this object with it.
class CControleurBouton : public CControleurStandard {
 public:
  explicit CControleurBouton(CChampBouton* pclBouton);
  ~CControleurBouton() override;

  CChampBouton& Bouton() const;
  // The button's view, or null when the control's view is not a button's.
  CVueChampBouton_Win32* pclGetVue() const;

  const Carte& CarteMessages() const override;
  void OnInitialisation() override;
  void OnLiberation() override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisSortie() override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  ox::Handled OnToucheRelachee(ox::KeyEvent& evenement) override;
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  LRESULT OnEnable(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam) override;
  // The system's button procedure never hears of the focus: it would draw its own focus rectangle over the face,
  // beside the view's or over it, where the two cancel out.
  bool bFocusAuProcDefaut(UINT) override { return false; }

  LRESULT OnHitTestBouton(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
  LRESULT OnPositionEnCours(WPARAM wParam, LPARAM lParam);
  LRESULT OnCodeDialogue(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
  LRESULT OnIgnore(WPARAM wParam, LPARAM lParam);

 private:
  // Whether the point lies in the view's face.
  bool bDansFace(int32_t x, int32_t y) const;
  // Records in the owning window, for the language's queries about the last mouse event, a release at the point.
  void NoteRelache(POINT point) const;

  ox::Reference<CChamp> m_precedent;  // the control that had the focus before a press took it
  POINT m_dernierPoint{-1, -1};
};

#endif  // CONTROLS_SIMPLE_BUTTON_BUTTON_CONTROLLER_H_
