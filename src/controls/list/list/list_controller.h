// CControleurListe: the controller of a list box, base of the controllers of every list-like control.
#ifndef CONTROLS_LIST_LIST_LIST_CONTROLLER_H_
#define CONTROLS_LIST_LIST_LIST_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/standard_controller.h"
#include "draw/inertia/inertial_scrolling.h"

class CChampListe;

namespace ox {
// The automatic scrolling while the mouse is dragged beyond the rows.
inline constexpr UINT_PTR kListAutoScrollTimer = 1;
inline constexpr int32_t kListAutoScrollSpan = 2000;  // period: this divided by the distance beyond the rows
inline constexpr int32_t kListAutoScrollFastest = 1;
inline constexpr int32_t kListAutoScrollSlowest = 200;
// Where the resizing of a drop-down list started.
inline constexpr int32_t kListResizeGrip = 7;
inline constexpr int32_t kListResizeBottom = 9;
}  // namespace ox

// Turns the messages of a list's window into list operations: the mouse protocol of the rows (press, move,
// release, double click, right button, wheel), pan-and-throw scrolling, the automatic scrolling of a drag beyond
// the rows, the keys and characters, the scroll bars, the resizing of a drop-down list by its grip, the
// owner-drawn items and the calls that other threads send to the list's window.
//
class CControleurListe : public CControleurStandard {
 public:
  explicit CControleurListe(CChampListe* pclListe);

  CChampListe* pclGetListe() const;
  const Carte& CarteMessages() const override;

  // ---- The mouse protocol of the rows.
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonDroitEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonDroitRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  // Wheel turns: the steps of turns below a notch are added up until they make one.
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  LRESULT OnPositionEnChangement(WPARAM wParam, LPARAM lParam);
  LRESULT OnPositionChangee(WPARAM wParam, LPARAM lParam);
  // A drop-down or pop-up list closes when the application, or its own window, loses the activation.
  LRESULT OnActivationApplication(WPARAM wParam, LPARAM lParam);
  LRESULT OnActivation(WPARAM wParam, LPARAM lParam);
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  // The mouse left the list: its tip goes once the cursor is outside its window, and its hot row with it.
  LRESULT OnSortieSourisPrive(WPARAM wParam, LPARAM lParam) override;
  // A pixel-scrolling list takes touch input, and every list keeps the pen service off, on a ready digitizer.
  void OnInitialisation() override;
  // The steps that a wheel turn of that delta makes with the system's wheel lines, the remainder kept for the
  // next turn the same way.
  static int32_t nPasMolette(int32_t nDelta, int32_t nLignesSysteme, int32_t& nReste);

  // ---- The automatic-scrolling timer of a drag beyond the rows.
  virtual void DemarreDefilementAuto(int32_t x, int32_t y);
  void LanceMinuterie();
  void ArreteMinuterie();
  // The timer runs at the period of a distance beyond the rows: started again only when the period changes, so
  // that steady small moves do not hold its ticks back.
  void RelanceMinuterie(int32_t nDistance);
  void Minuterie(UINT_PTR nIdentifiant);
  // The period for a distance beyond the rows, clamped to 1..200 ms.
  static int32_t nPeriodeDefilementAuto(int32_t nDistance);

  // ---- The resizing of a drop-down list by its grip or its bottom edge.
  // A press at a client point on the grip or the bottom edge of a resizable drop-down starts its resizing: true
  // then.
  bool bCommenceRedimensionEnPoint(int32_t x, int32_t y);
  void CommenceRedimension(int32_t nZone, POINT point);
  void Redimensionne(int32_t x, int32_t y);
  // A drop-down or pop-up list shows its own cursors: the sizing ones over its grip and its bottom edge and while
  // they are dragged, the arrow elsewhere. It holds the mouse while it shows, so the cursor is set as the mouse
  // moves as well as when the system asks. False for another list.
  bool bCurseurEnPoint(int32_t x, int32_t y) override;

  // ---- Owner-drawn items of the native window, the background brush of its colour messages.
  LRESULT DessineElement(const DRAWITEMSTRUCT& element);
  LRESULT MesureElement(MEASUREITEMSTRUCT& element);
  HBRUSH hGetBrosseFond();

  // ---- Message handlers of the map: characters, capture, scroll bars, the colour request, the current row, the
  // owner-drawn items and the calls that other threads send.
  LRESULT OnCaractere(WPARAM wParam, LPARAM lParam);
  LRESULT OnCaptureChangee(WPARAM wParam, LPARAM lParam);
  LRESULT OnDefilementVertical(WPARAM wParam, LPARAM lParam);
  LRESULT OnDefilementHorizontal(WPARAM wParam, LPARAM lParam);
  LRESULT OnCouleurListe(WPARAM wParam, LPARAM lParam);
  LRESULT OnLigneEnCours(WPARAM wParam, LPARAM lParam);
  // The thumb is dragged (wParam 1) or released (0): the range tip shows the row under it, or goes.
  LRESULT OnSuiviPouce(WPARAM wParam, LPARAM lParam);
  LRESULT OnDessineElement(WPARAM wParam, LPARAM lParam);
  LRESULT OnMesureElement(WPARAM wParam, LPARAM lParam);
  LRESULT OnAjouteLigneThread(WPARAM wParam, LPARAM lParam);
  LRESULT OnSupprimeLigneThread(WPARAM wParam, LPARAM lParam);
  LRESULT OnTexteLigneThread(WPARAM wParam, LPARAM lParam);
  LRESULT OnSupprimeToutThread(WPARAM wParam, LPARAM lParam);
  // The vertical scroll bar's range that the list posted while it changed its rows.
  LRESULT OnMajAscenseurVertical(WPARAM wParam, LPARAM lParam);
  // The frame of a list answers as its border, its client area as the client whatever the system said.
  LRESULT OnTestZone(WPARAM wParam, LPARAM lParam);

  // ---- The frame of a drop-down or pop-up list: its scroll bars and its grip, reached with the mouse held.
  // A point of the list's window outside its client area goes to the window again as the non-client message, at
  // its screen point: true then (and for a list without a window), false for a point of the client area.
  bool bRenvoieNonClient(UINT nMessage, WPARAM nTouches, int32_t x, int32_t y);
  // The area of a point of the list's window, in window coordinates: the client, a scroll bar, the grip or the
  // bottom edge of a resizable drop-down.
  int32_t nZoneSouris(POINT fenetre);
  LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnNcBoutonGaucheRelache(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcDoubleClic(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcMouseMove(WPARAM wParam, LPARAM lParam) override;

 protected:
  // What follows a press on a list that is not a drop-down: the press on a row of an active list, the control's
  // own press handling on another; then the focus, once the button is up.
  void ApresClic(ox::MouseEvent& evenement);
  int32_t m_bDansClic = 0;  // inside the list's handling of a left-button press
  int32_t m_bMinuterieActive = 0;
  UINT_PTR m_nIdMinuterie = 0;
  int32_t m_nSensDefilement = 0;  // 0 down (the mouse is below the rows), 1 up
  UINT m_nPeriode = 0;            // of the running timer
  // The hit area of a resizable drop-down's point, in window coordinates: its grip, its bottom edge, or none.
  int32_t nZoneDeroulante(POINT point);
  // A press, release or double click of a scroll bar of the frame: to the bar's own window when it has one, to
  // the window's own bar otherwise; the list keeps the mouse afterwards while it shows.
  void TransmetBarre(int32_t nZone, UINT nMessage, WPARAM wParam, LPARAM lParam);
  // A non-client release or double click of a drop-down or pop-up list: to a scroll bar of the frame under it.
  LRESULT nTransmetBarreSurCadre(UINT nMessage, WPARAM wParam, LPARAM lParam);
  int32_t m_bRedimension = 0;
  int32_t m_nZoneRedimension = 0;
  POINT m_ptDebutRedimension{};
  SIZE m_szDebutRedimension{};
  int32_t m_bHauteurBloquee = 0;  // the height stays while resizing (0 in the list box)
  CDefilementInertie m_clInertie;
  int32_t m_nResteMolette = 0;   // wheel delta times lines not yet made into a step
  int32_t m_bRetraitRegion = 0;  // the window region is being removed after a themed size change
};

#endif  // CONTROLS_LIST_LIST_LIST_CONTROLLER_H_
