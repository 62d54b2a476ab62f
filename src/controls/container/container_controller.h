// CControleurConteneur: the controller of the container base and of the group.
#ifndef CONTROLS_CONTAINER_CONTAINER_CONTROLLER_H_
#define CONTROLS_CONTAINER_CONTAINER_CONTROLLER_H_

#include <windows.h>

#include "controls/base/standard_controller.h"

class CChamp;
class CChampConteneurBase;

namespace ox {
// A press on a control's background moves the control's window when that window is set to be dragged by its
// background: the press goes to the window, at the same place of the screen. False, and nothing sent, otherwise.
bool bPresseDeplaceFenetre(CChamp& champ, const MouseEvent& evenement);
}  // namespace ox

// Makes a container behave as a piece of its window: its scroll manager takes the scroll messages, the wheel and
// the size changes; the colour requests of its edit and static children go back to those children (the base's).
class CControleurConteneur : public CControleurStandard {
 public:
  explicit CControleurConteneur(CChampConteneurBase* pclConteneur);

  const Carte& CarteMessages() const override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  // A press on the background of a window dragged by its background moves the window, except from inside a floating
  // pane.
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  // The control layer's frame, then the room of the window's own scroll bars, which the scroll manager shows.
  LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam) override;
  // The container's scroll-bar controls have no window: the window's own bars show. The control layer's showing
  // and hiding of its bars' windows, which would disable the window's bars, is left out.
  LRESULT OnShowWindow(WPARAM wParam, LPARAM lParam) override;

 private:
  CChampConteneurBase* pclConteneur() const;
  LRESULT OnDefilementVertical(WPARAM wParam, LPARAM lParam);
  LRESULT OnDefilementHorizontal(WPARAM wParam, LPARAM lParam);
  // A press on the window's own scroll bars tracks them through the system's command; other commands stay
  // swallowed, as for every control.
  LRESULT OnCommandeSysteme(WPARAM wParam, LPARAM lParam);
};

#endif  // CONTROLS_CONTAINER_CONTAINER_CONTROLLER_H_
