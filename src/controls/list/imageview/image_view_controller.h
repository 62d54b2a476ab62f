// The controllers of the image list view: the grid's mouse, wheel, scroll bars, key releases and the image
// loading timer over the list controller; the three-dimensional one hit-tests its scene on a press and leaves the
// wheel and the scroll bars alone.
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

  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  ox::Handled OnToucheRelachee(ox::KeyEvent& evenement) override;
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
  LRESULT OnEffaceFond(WPARAM wParam, LPARAM lParam);

  // A drag beyond the client area along the scrolled axis scrolls by time steps.
  void DemarreDefilementAutoImage(int32_t x, int32_t y);
};

class CControleurListeImage3D : public CControleurListeImage {
 public:
  using CControleurListeImage::CControleurListeImage;

  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnMolette(ox::WheelEvent& /*evenement*/) override { return ox::Handled::No; }
  const Carte& CarteMessages() const override;
  LRESULT OnDefilementIgnore(WPARAM wParam, LPARAM lParam);
};

#endif  // CONTROLS_LIST_IMAGEVIEW_IMAGE_VIEW_CONTROLLER_H_
