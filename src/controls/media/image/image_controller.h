// CControleurImage: the mouse, the wheel and the keys of an image control.
#ifndef CONTROLS_MEDIA_IMAGE_IMAGE_CONTROLLER_H_
#define CONTROLS_MEDIA_IMAGE_IMAGE_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/standard_controller.h"

class CChampImage;

namespace ox {
// One wheel notch zooms in by at least this many percent, and out by at least as much.
inline constexpr double kZoomWheelStep = 2.0;
inline constexpr double kZoomWheelFactor = 0.1;
inline constexpr double kZoomWheelDivisor = 1.1;
// An arrow key scrolls a tenth of what lies beyond the page.
inline constexpr int32_t kImageKeySteps = 10;
}  // namespace ox

// A picture that is neither clickable nor scrollable lets every mouse message through to the window beneath. A
// clickable one raises its click on the release inside it; a scrollable one pans while dragged, zooms around the
// cursor with Ctrl and the wheel, and scrolls with the wheel, the arrows and the page keys.
class CControleurImage : public CControleurStandard {
 public:
  explicit CControleurImage(CChampImage* pclImage);

  const Carte& CarteMessages() const override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisSortie() override;
  LRESULT OnSortieSourisPrive(WPARAM wParam, LPARAM lParam) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  void OnLiberation() override;
  // The control's frame, then the room of the window's own scroll bars, which the scroll manager shows.
  LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam) override;
  // A picture that lets the mouse through passes the non-client mouse messages beneath too, except on its own
  // scroll bars, which take them.
  LRESULT OnNcMouseMove(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnNcLButtonUp(WPARAM wParam, LPARAM lParam);

  // The window under a client point that takes the mouse there, and a mouse message passed to it.
  HWND hFenetreDessous(POINT ecran);
  void TransmetDessous(UINT nMessage, WPARAM wParam, POINT point);
  // A non-client message, whose point is on the screen, passed to the window under it with the same point.
  void TransmetDessousNonClient(UINT nMessage, WPARAM wParam, LPARAM lParam);
  // The zoom after a number of wheel lines (positive in, negative out), within the bounds.
  static double dZoomMolette(double dZoom, int32_t nLignes, double dMinimum, double dMaximum);
  // The arrow keys' step for a bar's range and page.
  static int32_t nPasTouche(int32_t nMinimum, int32_t nMaximum, int32_t nPage);
  bool bGlisse() const { return m_bGlisse != 0; }
  // The last point of a client mouse message that the window received, in client pixels: the mouse position that
  // the control's code reads while no mouse message is being handled (the mouse has left it). False before the first.
  bool bDernierPointSouris(POINT& point) const {
    point = m_ptDernierSouris;
    return m_bDernierSourisValide;
  }

 private:
  CChampImage* pclImage() const;
  LRESULT OnTestZone(WPARAM wParam, LPARAM lParam);
  LRESULT OnDefilementVertical(WPARAM wParam, LPARAM lParam);
  LRESULT OnDefilementHorizontal(WPARAM wParam, LPARAM lParam);
  LRESULT OnCurseur(WPARAM wParam, LPARAM lParam);
  LRESULT OnCommandeSysteme(WPARAM wParam, LPARAM lParam);
  // A file dropped from the shell: its picture is shown.
  LRESULT OnFichiersDeposes(WPARAM wParam, LPARAM lParam);
  // Moves the picture to scroll positions, each held within its bar's range.
  void PlaceDefilement(int32_t nPositionH, int32_t nPositionV);
  void NoteSouris(const ox::MouseEvent& evenement) {
    m_ptDernierSouris = POINT{evenement.x, evenement.y};
    m_bDernierSourisValide = true;
  }
  // The mouse came over the control or left it: a style with a hover cell is drawn again.
  void RedessineSurvol(bool bDessusAvant);

  int32_t m_bGlisse = 0;
  LPARAM m_nPointDepart = 0;  // the press's client point, as a mouse message carries it
  int32_t m_nPositionHDepart = 0;
  int32_t m_nPositionVDepart = 0;
  POINT m_ptDernierSouris{};
  bool m_bDernierSourisValide = false;
};

#endif  // CONTROLS_MEDIA_IMAGE_IMAGE_CONTROLLER_H_
