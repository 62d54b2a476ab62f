// The controller of the image list view: the image loading timer, the size changes that lay the grid out again,
// the scroll bars' requests along and across the grid, and the private messages of the control's window, over the
// list controller.
#ifndef CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_CONTROLLER_H_
#define CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/list/list/list_controller.h"

class CChampListeImage;

class CControleurListeImage : public CControleurListe {
 public:
  explicit CControleurListeImage(CChampListeImage* pclListe);

  CChampListeImage* pclGetListeImage() const;
  const Carte& CarteMessages() const override;

  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  // In image mode the release ends the lasso, the move runs the grid's hover and lasso, the wheel scrolls the grid
  // and Shift pressed or released during a lasso changes its form; in list mode, the list's.
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  ox::Handled OnToucheRelachee(ox::KeyEvent& evenement) override;
  // The drag scroll along the scrolled axis of the grid.
  void DemarreDefilementAuto(int32_t x, int32_t y) override;

  // The scroll bars' requests go to the scrolled axis or across it, by the fill direction.
  LRESULT OnDefilementVerticalImage(WPARAM wParam, LPARAM lParam);
  LRESULT OnDefilementHorizontalImage(WPARAM wParam, LPARAM lParam);
  // The private messages of the control's window. The row-image drawing callback is not among them: a code address
  // taken from a window message would let any program that can post to the window run code here, so only the
  // interface object sets it (`CChampListeImage::SetDessinLigne`); message 0x741 is left to the default handling.
  LRESULT OnOptionsDessin(WPARAM wParam, LPARAM lParam);
  LRESULT OnReglageVignette(WPARAM wParam, LPARAM lParam);
  // The grid paints its whole client area, the uncovered parts included.
  LRESULT OnEffaceFond(WPARAM wParam, LPARAM lParam);
};

// The controller of the three-dimensional look: a press goes to the item of the scene under the mouse, the wheel
// and the scroll bars do nothing in the control.
class CControleurListeImage3D : public CControleurListeImage {
 public:
  using CControleurListeImage::CControleurListeImage;
  const Carte& CarteMessages() const override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  // The scroll bars' requests are ignored in the three-dimensional look.
  LRESULT OnDefilementVertical3D(WPARAM wParam, LPARAM lParam);
  LRESULT OnDefilementHorizontal3D(WPARAM wParam, LPARAM lParam);
};

#endif  // CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_CONTROLLER_H_
