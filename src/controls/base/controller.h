// CControleur: turns the messages of a control's native window into control actions.
#ifndef CONTROLS_BASE_CONTROLLER_H_
#define CONTROLS_BASE_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include <memory>

#include <ox220obj/private_messages.h>

#include "core/containers/message_map.h"

class CChamp;

namespace ox {
// Key and modifier codes of input event records.
enum InputModifier : uint32_t {
  kModifierShift = 0x2000000,
  kModifierCtrl = 0x4000000,
  kModifierAlt = 0x8000000,
};
// Whether a key or a mouse button is down, in this thread's key state.
bool bToucheEnfoncee(int nTouche);
// The kinds of click that a list whose rows hold controls takes before one of those controls.
enum SubControlClick : int32_t { kClicSousChampPresse = 0, kClicSousChampRelache = 1 };

// The common head of the input event records that the controller's handlers build and pass to its event
// operations: the message triple, a single key or modifier, and the modifiers when two or more are down.
struct InputEvent {
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  UINT nMessage = 0;  // 0 outside the mouse handlers
  uint32_t nTouche = 0;
  uint32_t nModificateurs = 0;
};

// WM_SIZE (width, height) and WM_MOVE (x, y): the signed halves of lParam.
struct SizeEvent : InputEvent {
  int32_t nPremier = 0;
  int32_t nSecond = 0;
};

// Focus gained (1) or lost (0), or the identifier of a timer.
struct StateEvent : InputEvent {
  intptr_t nValeur = 0;
};

// A button, double-click, move or non-client mouse message: client coordinates for client messages, screen
// coordinates for non-client ones.
struct MouseEvent : InputEvent {
  int32_t x = 0;
  int32_t y = 0;
  bool bEstRelachement() const { return nMessage == WM_LBUTTONUP || nMessage == WM_RBUTTONUP; }
};

// A key message, real or simulated.
struct KeyEvent : InputEvent {
  UINT nMessageTouche = 0;
  uint32_t nCodeTouche = 0;  // the virtual key
  int32_t nRepetitions = 1;  // 1 when built without lParam
};

// WM_MOUSEWHEEL: the point in client coordinates, the delta, and the lines to scroll (-1 or 1 by pages).
struct WheelEvent : InputEvent {
  int32_t x = 0;
  int32_t y = 0;
  int32_t nDelta = 0;
  bool bParPage = false;
  int32_t nLignes = 0;
};

// The mouse and wheel operations of a control's input relay, each given the message before the controller; one
// that answers `Handled::Yes` has taken the press, release or wheel turn, which then goes no further (a relay's
// answer to the other messages is not asked).
class InputRelay {
 public:
  virtual Handled BoutonGaucheEnfonce(MouseEvent&) { return Handled::No; }
  virtual Handled BoutonGaucheRelache(MouseEvent&) { return Handled::No; }
  virtual Handled BoutonDroitEnfonce(MouseEvent&) { return Handled::No; }
  virtual Handled BoutonDroitRelache(MouseEvent&) { return Handled::No; }
  virtual Handled BoutonMilieuEnfonce(MouseEvent&) { return Handled::No; }
  virtual Handled BoutonMilieuRelache(MouseEvent&) { return Handled::No; }
  virtual Handled DoubleClicDroit(MouseEvent&) { return Handled::No; }
  virtual Handled DoubleClicMilieu(MouseEvent&) { return Handled::No; }
  virtual Handled SourisDeplacee(MouseEvent&) { return Handled::No; }
  virtual Handled Molette(WheelEvent&) { return Handled::No; }

 protected:
  ~InputRelay() = default;
};

// An object that a controller may own: it can refuse the creation of the control's window.
class ControllerAttachment {
 public:
  virtual bool bAccepteCreation() = 0;
  virtual void Libere() = 0;

 protected:
  ~ControllerAttachment() = default;
};

// Builds the records from a message, with the modifier rules of each kind.
MouseEvent EvenementSouris(UINT nMessage, WPARAM wParam, LPARAM lParam);
MouseEvent EvenementSourisNonClient(UINT nMessage, WPARAM wParam, LPARAM lParam);
KeyEvent EvenementTouche(UINT nMessage, WPARAM wParam, LPARAM lParam);
// The wheel's lines from the delta and the system's setting (3 when it cannot be read).
void CalculeLignesMolette(WheelEvent& evenement);
}  // namespace ox

// The base of every controller: mouse, capture, cursor, keyboard, hover and context menu handling. Its message
// map (`CarteMessages`, each class's table of {message, handler} over its base's, looked up once) gives the
// controller's handler of a message; the handler's result is the message's result and the message counts as
// handled. Made by its control (`CChamp::pclCreeControleur` with kind 1) and destroyed with it; it holds the
// control without a reference and checks it for null before use.
//
// Event operations (`OnBoutonGaucheEnfonce`, `OnTaille`...) receive the records above and answer whether they
// handled the event: `ox::Handled::Yes` stops the message there, `ox::Handled::No` lets the default processing go
// on. Handlers that may run application code hold the control with an `ox::KeepAlive` and check, before each
// further step, that its window still exists.
class CControleur {
 public:
  using Gestionnaire = LRESULT (CControleur::*)(WPARAM, LPARAM);
  using Carte = ox::MessageMap<Gestionnaire>;
  // An entry of a class's map, from a handler of that class.
  template <typename Classe>
  static ox::MessageEntry<Gestionnaire> Entree(UINT nMessage, LRESULT (Classe::*pfnHandler)(WPARAM, LPARAM)) {
    return {nMessage, static_cast<Gestionnaire>(pfnHandler)};
  }

  explicit CControleur(CChamp* pclChamp) : m_pclChamp(pclChamp) {}
  CControleur(const CControleur&) = delete;
  CControleur& operator=(const CControleur&) = delete;
  virtual ~CControleur();

  CChamp* pclGetChamp() const { return m_pclChamp; }
  // The controller's own object: what the window object of a control is reached through.
  virtual CControleur* pclGetObjet() { return this; }
  // The object the controller owns, if any; released with it.
  void SetObjetAttache(ox::ControllerAttachment* pclObjet);

  // Destroys the controller that the pointer owns. A controller whose handler is running (its window was destroyed
  // from inside the handler, which tore the views down) is deleted when that handler returns, not under it.
  static void Libere(std::unique_ptr<CControleur>& pclControleur);

  // The class's message map: its own entries over its base's.
  virtual const Carte& CarteMessages() const;
  // The handler of a message, or null.
  Gestionnaire pfnGetGestionnaire(UINT nMessage) const { return CarteMessages().pfnCherche(nMessage); }
  // Runs the message's handler when there is one, with the result in lResultat.
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);

  // Life with the native window.
  virtual void OnInitialisation() {}
  virtual void OnLiberation() {}
  // Whether the attached object accepts the creation of the window.
  bool bAccepteCreation();
  bool bInitialise();
  void Libere();

  // Event operations.
  virtual ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnBoutonGaucheRelache(ox::MouseEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnBoutonDroitEnfonce(ox::MouseEvent& evenement);
  virtual ox::Handled OnBoutonDroitRelache(ox::MouseEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnBoutonMilieuEnfonce(ox::MouseEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnBoutonMilieuRelache(ox::MouseEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnSourisDeplacee(ox::MouseEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnDoubleClicGauche(ox::MouseEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnDoubleClicDroit(ox::MouseEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnDoubleClicMilieu(ox::MouseEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnMolette(ox::WheelEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnSourisSortie() { return ox::Handled::No; }
  virtual ox::Handled OnToucheEnfoncee(ox::KeyEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnToucheRelachee(ox::KeyEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnMinuterie(ox::StateEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnTaille(ox::SizeEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnDeplacement(ox::SizeEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnFermeture(ox::InputEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnFocusRecu(ox::StateEvent&) { return ox::Handled::No; }
  virtual ox::Handled OnFocusPerdu(ox::StateEvent&) { return ox::Handled::No; }
  // Whether the context menu may be shown.
  virtual bool bMenuContextuelPermis() { return true; }
  // Whether the control hands the wheel to its window (`CChamp::bRelaieMolette`).
  virtual bool bRelaieMolette() { return false; }
  // Ctrl+wheel: the window's zoom takes it.
  virtual bool bOnMoletteAvant(ox::WheelEvent& evenement);
  // A key pre-handler before the window's shortcuts, and the window's own key handling.
  virtual bool bTraiteToucheAvant(ox::KeyEvent&) { return false; }
  virtual bool bTraiteToucheParFenetre(ox::KeyEvent& evenement);
  // Whether the controller sets the cursor itself at a client point; each kind of controller answers for its own
  // cursor zones, the base has none.
  virtual bool bCurseurEnPoint(int32_t, int32_t) { return false; }
  // The control's input relay, when it made one.
  virtual ox::InputRelay* pclGetRelaisSaisie() { return nullptr; }

  // A key event for the message, given to `OnToucheEnfoncee`; true when that stopped it.
  bool bSimuleTouche(WPARAM wParam, LPARAM lParam, UINT nMessage);
  // The control's default window procedure.
  LRESULT nProcDefaut(UINT nMessage, WPARAM wParam, LPARAM lParam);

  // Handlers of the table that derived controllers replace.
  virtual LRESULT OnEnable(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnNcMouseMove(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnShowWindow(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnSortieSourisPrive(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnContraintTaille(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnSetRedraw(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnMetAJourBarreDefilement(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnLitValeur(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnLitTexte(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnLongueurTexte(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnRequeteProtegee(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnLitTexteElement(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnLongueurTexteElement(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnIdentifiantUnique(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnEcritOptions(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnAppelFonction(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnMemoriseValeur(WPARAM wParam, LPARAM lParam);

  // Handlers of the table that keep the base's body.
  LRESULT OnSize(WPARAM wParam, LPARAM lParam);
  LRESULT OnMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnClose(WPARAM wParam, LPARAM lParam);
  LRESULT OnTimer(WPARAM wParam, LPARAM lParam);
  LRESULT OnKeyDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnKeyUp(WPARAM wParam, LPARAM lParam);
  LRESULT OnSysKeyDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
  // Tells the owner of the internal-window control that holds the control, when there is one, of the press.
  void SignaleClicDansFenetreHebergee(const ox::MouseEvent& evenement);
  // Gives the list whose row holds the control, when there is one, the click first: false when the list consumed
  // it or the control lost its window.
  bool bListePrendClic(int32_t nGenre);
  LRESULT OnLButtonUp(WPARAM wParam, LPARAM lParam);
  LRESULT OnRButtonDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnRButtonUp(WPARAM wParam, LPARAM lParam);
  LRESULT OnMButtonDown(WPARAM wParam, LPARAM lParam);
  LRESULT OnMButtonUp(WPARAM wParam, LPARAM lParam);
  LRESULT OnRButtonDblClk(WPARAM wParam, LPARAM lParam);
  LRESULT OnMButtonDblClk(WPARAM wParam, LPARAM lParam);
  LRESULT OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
  LRESULT OnContextMenu(WPARAM wParam, LPARAM lParam);
  LRESULT OnWindowPosChanging(WPARAM wParam, LPARAM lParam);
  LRESULT OnWindowPosChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnExitMenuLoop(WPARAM wParam, LPARAM lParam);
  LRESULT OnRaccourciFenetre(WPARAM wParam, LPARAM lParam);
  LRESULT OnCtlColor(WPARAM wParam, LPARAM lParam);
  LRESULT OnHostedElement(WPARAM wParam, LPARAM lParam);
  LRESULT OnAfficheToast(WPARAM wParam, LPARAM lParam);
  LRESULT OnTacheContexte(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam);
  // Shared bodies: the default procedure, the message's default processing, and a plain 0.
  LRESULT OnProcDefaut(WPARAM wParam, LPARAM lParam);
  LRESULT OnZero(WPARAM wParam, LPARAM lParam);
  LRESULT OnThemeChanged(WPARAM wParam, LPARAM lParam);

  // Capture and state.
  HWND hGetHwnd() const;
  bool bACapture() const;
  void LibereCapture();
  void GetRectClient(RECT& rect) const;
  bool bChampActif() const;
  bool bChampSansSaisie() const;

 protected:
  // The message being handled, for the shared bodies that pass it on.
  UINT nMessageCourant() const { return m_nMessageCourant; }

  CChamp* m_pclChamp;

 private:
  ox::ControllerAttachment* m_pclObjetAttache = nullptr;  // owned, released through its `Libere`
  UINT m_nMessageCourant = 0;
  int32_t m_nHandlersEnCours = 0;  // nested handlers running
  bool m_bAbandonne = false;       // let go by its control while a handler ran: deleted when the last returns
};

#endif  // CONTROLS_BASE_CONTROLLER_H_
