// CControleurStandard: the controller layer of every ordinary control.
#ifndef CONTROLS_BASE_STANDARD_CONTROLLER_H_
#define CONTROLS_BASE_STANDARD_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/controller.h"

namespace ox {
// A function that code on another thread may have run on a control's thread (private message 0x779): it receives
// the control and the sender's argument. Only functions registered here are ever called.
using ControlThreadFunction = LRESULT (*)(CChamp& champ, LPARAM lParam);
void EnregistreFonctionThread(ControlThreadFunction pfnFonction);
bool bFonctionThreadEnregistree(LPARAM pfnFonction);
// Asks the system for a mouse-leave notification on the window (TrackMouseEvent, looked up by name).
void DemandeSortieSouris(HWND hWnd);
}  // namespace ox

// Between `CControleur` and the controllers of ordinary controls: bodies that know the ordinary control's state
// (hover, redraw switch, planes, scroll bars, value and text) and the private messages through which other
// threads and modules act on a control through its window. Never made by itself: each ordinary control's
// controller derives from it. Hover tracking, wheel routing and the left-button pass-through are offered to the
// controllers that want them (`SurvolDebut`, `RouteMolette`, `TransmetBoutonGauche`).
class CControleurStandard : public CControleur {
 public:
  using CControleur::CControleur;

  ox::Handled OnSourisSortie() override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  ox::Handled OnDeplacement(ox::SizeEvent& evenement) override;
  bool bMenuContextuelPermis() override;
  bool bCurseurEnPoint(int32_t x, int32_t y) override;

  LRESULT OnEnable(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnNcMouseMove(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnShowWindow(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnSortieSourisPrive(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnContraintTaille(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnSetRedraw(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnMetAJourBarreDefilement(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnLitValeur(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnLitTexte(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnLongueurTexte(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnRequeteProtegee(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnLitTexteElement(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnLongueurTexteElement(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnIdentifiantUnique(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnEcritOptions(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnAppelFonction(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnMemoriseValeur(WPARAM wParam, LPARAM lParam) override;

  // Sends a message to one of the control's scroll bars (the vertical one when bVerticale), lParam carried from the
  // control's client coordinates into the scroll bar's; nothing without that scroll bar.
  void EnvoieABarreDefilement(UINT nMessage, WPARAM wParam, LPARAM lParam, bool bVerticale);

 protected:
  // Bodies that some derived controllers take.
  // Hover start: the mouse-over flag, the mouse-enter notification, a hover repaint, the mouse-leave request.
  ox::Handled SurvolDebut();
  // Wheel routing: Ctrl+wheel to the zoom, then to the control or its window.
  ox::Handled RouteMolette(ox::WheelEvent& evenement);
  // The left button's press or release given to the control's default procedure.
  ox::Handled TransmetBoutonGauche(ox::MouseEvent& evenement);
  // Whether a focus message (WM_SETFOCUS, WM_KILLFOCUS) goes on to the control's default procedure once handled:
  // it does, unless the system's class would paint its own focus look over the library's.
  virtual bool bFocusAuProcDefaut(UINT /*nMessage*/) { return true; }

 private:
  // Whether the control repaints when hovered: active or focused, with a frame that has a hover look.
  bool bRepeintSurvol();
  void FinSurvol();
  LRESULT ChangementFocus(bool bRecu, WPARAM wParam, LPARAM lParam);
  // On showing: the scroll bars follow the control's shown state.
  void AccordeBarresAffichage();
};

#endif  // CONTROLS_BASE_STANDARD_CONTROLLER_H_
