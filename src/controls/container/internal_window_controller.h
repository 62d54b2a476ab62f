// CControleurFenInterne: the controller of the controls that show a window inside another.
#ifndef CONTROLS_CONTAINER_INTERNAL_WINDOW_CONTROLLER_H_
#define CONTROLS_CONTAINER_INTERNAL_WINDOW_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/container/container_controller.h"

namespace ox {
// Option of an internal window: clicks on its client area pass through to what lies below.
inline constexpr uint32_t kInternalWindowClicksThrough = 0x8;

// What the controller asks of the control that shows a window inside another: its options and its second
// identifier, made from its own and the name of the window it shows.
class ControleFenetreInterne {
 public:
  virtual uint32_t nGetOptionsFenetreInterne() = 0;
  virtual uint64_t nGetSecondIdentifiant() = 0;
  // A press, move or release of the left button at a client point, offered to the page swipe first; true when
  // the swipe took it.
  virtual bool bSourisPage(UINT nMessage, POINT point) = 0;
  // The control's native window took a new size.
  virtual void ApresTaille() = 0;

 protected:
  ~ControleFenetreInterne() = default;
};
}  // namespace ox

// The container's controller, with the internal window's own hit test and the two private messages by which an
// outside caller asks for an identifier, or for the native window of the control that has one.
// The page swipe of a paged internal window takes the presses, moves and releases of the left button first.
class CControleurFenInterne : public CControleurConteneur {
 public:
  CControleurFenInterne(CChampConteneurBase* pclChamp, ox::ControleFenetreInterne& fenetre);

  const Carte& CarteMessages() const override;
  LRESULT OnIdentifiantUnique(WPARAM wParam, LPARAM lParam) override;
  // After the container's handling of a new size, the control chooses among its own layouts.
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;

  // The native window of the first control that has the identifier: among the internal window's own controls,
  // depth first, then among its parent window's; null for none.
  HWND hGetFenetreParIdentifiant(uint64_t nIdentifiant);

 private:
  LRESULT OnTestZone(WPARAM wParam, LPARAM lParam);
  LRESULT OnFenetreParIdentifiant(WPARAM wParam, LPARAM lParam);
  LRESULT OnBoutonEnfonce(WPARAM wParam, LPARAM lParam);
  LRESULT OnDeplacementSouris(WPARAM wParam, LPARAM lParam);
  LRESULT OnBoutonRelache(WPARAM wParam, LPARAM lParam);

  ox::ControleFenetreInterne& m_fenetre;
};

#endif  // CONTROLS_CONTAINER_INTERNAL_WINDOW_CONTROLLER_H_
