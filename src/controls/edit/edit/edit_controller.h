// CControleurSaisieBase and CControleurSaisie: the controllers of plain and rich-text edits.
#ifndef CONTROLS_EDIT_EDIT_EDIT_CONTROLLER_H_
#define CONTROLS_EDIT_EDIT_EDIT_CONTROLLER_H_

#include <stdint.h>

#include "controls/base/standard_controller.h"
#include "core/strings/wide_string.h"
#include "draw/caret/contrast_caret.h"

class CChampSaisie;

// Turns the messages of a plain edit's window into the edit's keyboard, focus, mouse, clipboard and scrolling
// operations; every other message goes on to the ordinary controller and then to the system's edit procedure.
class CControleurSaisieBase : public CControleurStandard {
 public:
  explicit CControleurSaisieBase(CChampSaisie* pclSaisie);
  CChampSaisie* pclGetSaisie() const;
  const Carte& CarteMessages() const override;

  // The client area is the text rectangle: inside the frames, a single line placed in the spare height.
  LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam) override;

  // The keyboard: a key-down tells the mask whether it is the keypad's minus before the window's shortcuts see
  // it; the edit then runs the key itself and hands it to its window.
  bool bTraiteToucheAvant(ox::KeyEvent& evenement) override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  // The amount that data binding asks of an edit with a currency conversion.
  LRESULT OnEcartDevise(WPARAM wParam, LPARAM lParam);
  // Text commands that go through the edit's change detection, and those answered at once.
  LRESULT OnCouper(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommandeTexte(WPARAM wParam, LPARAM lParam);
  LRESULT OnProcDefautSaisie(WPARAM wParam, LPARAM lParam);
  LRESULT OnSansEffet(WPARAM wParam, LPARAM lParam);
  LRESULT OnTexteVue(WPARAM wParam, LPARAM lParam);
  // The input box hands its window format to the edit's mask.
  LRESULT OnFormatMasque(WPARAM wParam, LPARAM lParam);
  LRESULT OnMajAscenseurs(WPARAM wParam, LPARAM lParam);
  // The window's own notifications, reflected back to it: a full text beeps.
  LRESULT OnNotificationReflechie(WPARAM wParam, LPARAM lParam);
  // A triple click: the button press that follows a double click closely selects the whole text; any other press
  // is the edit's own.
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  // The release and the moves of the button reach the window, which ends or extends its selection; a move of a
  // few pixels just after a focusing click that selected the whole text keeps that selection.
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  // The mouse left the window: a hovered link lets go of it.
  ox::Handled OnSourisSortie() override;
  // An input method's composition: the text before it, compared with the text after it as one change.
  LRESULT OnDebutComposition(WPARAM wParam, LPARAM lParam);
  LRESULT OnFinComposition(WPARAM wParam, LPARAM lParam);
  // The focus: the selection kept at its loss comes back on an unchanged text, and the edit's own steps follow.
  LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam) override;

  // Handlers of the edit's messages. The mouse moves and button releases of the common controller's events are
  // the edit's too, and come with their bodies.
  // The message through the edit's change detection.
  LRESULT ExecuteCommandeEdition(UINT nMessage, WPARAM wParam, LPARAM lParam);
  LRESULT OnCaractere(WPARAM wParam, LPARAM lParam);
  LRESULT OnColler(WPARAM wParam, LPARAM lParam);
  LRESULT OnDoubleClic(WPARAM wParam, LPARAM lParam);
  LRESULT OnFichiersDeposes(WPARAM wParam, LPARAM lParam);
  // The context menu: none, the system edit's own, or the control's custom or automatic menu, during which the
  // edit knows that its menu is shown.
  LRESULT OnMenuContextuel(WPARAM wParam, LPARAM lParam);
  // The end of that menu, the currency commands of its menu and the commands of the edit's own menu.
  LRESULT OnCommande(WPARAM wParam, LPARAM lParam);
  // A resize shows nothing until it is settled; the formatting toolbar follows a rich edit that moves or hides.
  LRESULT OnTailleSaisie(WPARAM wParam, LPARAM lParam);
  LRESULT OnPositionChangee(WPARAM wParam, LPARAM lParam);
  // The system's commands, after which a scroll bar moved by the keyboard menu follows.
  LRESULT OnCommandeSysteme(WPARAM wParam, LPARAM lParam);
  LRESULT OnDefilementHorizontal(WPARAM wParam, LPARAM lParam);
  LRESULT OnDefilementVertical(WPARAM wParam, LPARAM lParam);
  // Private messages: the formatting toolbar is hidden, the spell check runs at once, the links are detected again.
  LRESULT OnMasqueBarre(WPARAM wParam, LPARAM lParam);
  LRESULT OnVerificationImmediate(WPARAM wParam, LPARAM lParam);
  LRESULT OnGardeSelection(WPARAM wParam, LPARAM lParam);
  LRESULT OnDetecteLiens(WPARAM wParam, LPARAM lParam);
  // A press of the right button takes the focus when the edit can have it; its release shows the system edit's
  // menu unless the application swallowed it.
  ox::Handled OnBoutonDroitEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonDroitRelache(ox::MouseEvent& evenement) override;
  void OnInitialisation() override;
  // The wheel: a single-line numeric, date or time edit steps its value; else a multi-line edit scrolls and any
  // other edit lets its window take it.
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  // The cue text's fade steps at each tick of its timer.
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  // Touch input, looked up by name in the system's user library: a tap on the password's reveal button toggles it.
  LRESULT OnToucher(WPARAM wParam, LPARAM lParam);
  void InscritToucher();
  // A tap on the password's reveal button, or near it, presses it; the next one releases it.
  void TapeRevelation(const TOUCHINPUT& contact);
  // The hit-test code of a point of the non-client area: a frame button or the system's answer.
  LRESULT nTesteZone(WPARAM wParam, LPARAM lParam);
  // A press on the frame button runs it; the mouse over it draws it hovered.
  LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnNcMouseMove(WPARAM wParam, LPARAM lParam) override;
  // The window's own colour message, which its parent hands back to it: the view's colours.
  LRESULT OnCouleurs(WPARAM wParam, LPARAM lParam);
  // A move with the left button down is in the window's processing: the user selects with the mouse.
  bool bSelectionSourisEnCours() const { return m_bBoutonPendantDeplacement; }

 protected:
  uint32_t m_nTickDoubleClic = 0;  // GetTickCount of the last double click kept for a triple click; 0: none
  int32_t m_xDoubleClic = 0;
  int32_t m_yDoubleClic = 0;
  CChaine m_sTexteComposition;               // the text when an input method's composition started
  bool m_bBoutonPendantDeplacement = false;  // a move with the left button down is in the window's processing
  uint32_t m_nDernierContact = 0;            // identifier of the last touch contact handled
  bool m_bPressionToucher = false;           // a tap holds the password's reveal button pressed
  CCaretContraste m_caret;                   // the caret of a background that hides the usual one
};

// The rich-text edit's controller: the plain one, its paint, its notifications and its style changes.
class CControleurSaisie : public CControleurSaisieBase {
 public:
  using CControleurSaisieBase::CControleurSaisieBase;
  const Carte& CarteMessages() const override;

  // The rich edit's own messages: its paint, its notifications and its style changes.
  LRESULT OnPeinture(WPARAM wParam, LPARAM lParam);
  LRESULT OnEffaceFond(WPARAM wParam, LPARAM lParam);
  LRESULT OnNotification(WPARAM wParam, LPARAM lParam);
  // A style change repaints nothing that was not already waiting to be repainted.
  LRESULT OnStyleModifie(WPARAM wParam, LPARAM lParam);
  LRESULT OnStyleEnModification(WPARAM wParam, LPARAM lParam);
  // A change that the rich edit made by itself (ink, embedded objects), reported once its notification is over.
  LRESULT OnModificationDifferee(WPARAM wParam, LPARAM lParam);
  // Ctrl+wheel zooms a rich edit: its zoom caches are asked again.
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;

 protected:
  bool m_bEncreEnAttente = false;  // an ink gesture or recognition waits for the next resize request
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_CONTROLLER_H_
