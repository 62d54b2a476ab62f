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

#endif  // CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_CONTROLLER_H_
