// CControleurTable: the controller of a table, base of the controllers of the table family.
#ifndef CONTROLS_TABLE_TABLE_TABLE_CONTROLLER_H_
#define CONTROLS_TABLE_TABLE_TABLE_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/list/list/list_controller.h"
#include "draw/timers/timer.h"

class CChampTable;
class CMinuterie;

namespace ox {
// The table's deferred row layout runs again every this many milliseconds while the window is busy.
inline constexpr int32_t kTableDeferredLayoutPeriod = 250;
// The automatic features of the wheel: Ctrl+wheel zooms, and the table's own zoom.
inline constexpr int32_t kFeatureCtrlWheelZoom = 32046;
inline constexpr int32_t kFeatureTableZoom = 32105;
// A notch of Ctrl+wheel zooms the table by this many percent.
inline constexpr int32_t kTableWheelZoomStep = 15;
// The narrowest width that a dragged column border gives a column.
inline constexpr int32_t kTableColumnWidthDragMin = 4;
}  // namespace ox

// Turns the messages of a table's window into table operations: the mouse over the header band, the cells and
// the borders (resizing, moving and sorting by titles, the row-resizing and cell-selection drags), the wheel and
// its zoom, the keys, the non-client hit test and the calls that other threads send to the table's window.
//
// The table's interactive state lives in the table (its mouse state, `CChampTable::SetCurseur`): the controller
// reads it, takes and lets go of the capture for it and routes each message to the table's operation or to the
// list's controller. Ctrl+wheel zooms by the sign of the turn, adding up the turns below a notch.
class CControleurTable : public CControleurListe, public CCibleMinuterie {
 public:
  explicit CControleurTable(CChampTable* pclTable);
  ~CControleurTable() override;

  CChampTable* pclGetTable() const;
  const Carte& CarteMessages() const override;

  // ---- Table controller: the overrides of the list controller's event operations (table_controller_mouse.cpp).
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonDroitEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonDroitRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  ox::Handled OnDeplacement(ox::SizeEvent& evenement) override;
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;
  ox::Handled OnFocusRecu(ox::StateEvent& evenement) override;
  ox::Handled OnFocusPerdu(ox::StateEvent& evenement) override;
  LRESULT OnSortieSourisPrive(WPARAM wParam, LPARAM lParam) override;
  // Key-down pre-processing: Alt+F4 goes on to the system (unless the window lies in a child window), every other
  // key is the table's.
  bool bTraiteToucheAvant(ox::KeyEvent& evenement) override;
  bool bCurseurEnPoint(int32_t x, int32_t y) override;
  // The pointer's move over a resizable drop-down, at a point in client coordinates: over its grip the table's
  // mouse state says so, and a press there resizes the drop-down; off the grip that state is left. True over the
  // grip, and while the drop-down is being resized (the move is the resizing's).
  bool bSuitPoigneeDeroulante(int32_t x, int32_t y);
  // The zoom step of a Ctrl+wheel turn of that delta: one step by its sign, the turns below a notch added up until
  // they make one, what a longer turn goes beyond it not kept.
  static int32_t nPasZoomMolette(int32_t nDelta, int32_t& nReste);

  // ---- Table controller: the messages that no event operation of the base covers.
  LRESULT nSurCreationNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT nSurTestZone(WPARAM wParam, LPARAM lParam);
  LRESULT nSurChangementPosition(WPARAM wParam, LPARAM lParam);
  LRESULT nSurBoutonGaucheEnfonceNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT nSurBoutonGaucheRelacheNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT nSurBoutonDroitRelacheNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT nSurDeplacementSourisNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT nSurDoubleClicGaucheNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT nSurDefilementVertical(WPARAM wParam, LPARAM lParam);
  LRESULT nSurDefilementHorizontal(WPARAM wParam, LPARAM lParam);
  LRESULT nSurCaractere(WPARAM wParam, LPARAM lParam);
  LRESULT nSurCommande(WPARAM wParam, LPARAM lParam);
  // A choice in a menu that the table showed, by its position in its native menu.
  LRESULT nSurCommandeParPosition(WPARAM wParam, LPARAM lParam);
  // What the table's press asks of its controller: panning from a point (the capture and the inertial scrolling),
  // and the list's own press on a row.
  void CommencePanoramique(int32_t x, int32_t y);
  void ClicLigneListe(ox::MouseEvent& evenement);

  // ---- Table controller: the table's private messages (their constants in `ox::`).
  LRESULT OnTriTitre(WPARAM wParam, LPARAM lParam);              // sort on column wParam - 1, direction lParam
  LRESULT OnRedimensionneColonne(WPARAM wParam, LPARAM lParam);  // pointer position, column
  LRESULT OnTotauxARecalculer(WPARAM wParam, LPARAM lParam);
  LRESULT OnSupprimeColonne(WPARAM wParam, LPARAM lParam);
  LRESULT OnAjouteColonne(WPARAM wParam, LPARAM lParam);
  LRESULT OnDispositionDifferee(WPARAM wParam, LPARAM lParam);
  // The deferred layout's timer step: waits while the window is busy.
  void EtapeDispositionDifferee(uintptr_t nArgument);

 protected:
  // The table's tip follows the raw mouse messages.
  void SuitBulle(const ox::MouseEvent& evenement);
  // Drag scrolling: in mouse state 15 or with the table's drag-scrolling option.
  bool bDefileParGlisser() const;
  // The zone under a point in client coordinates, with its column.
  static int32_t nZoneEnPoint(CChampTable& table, int32_t x, int32_t y, int32_t& nColonne);
  // The zone and column under a point of the screen (a non-client message's lParam); the point in client
  // coordinates.
  static int32_t nZoneEnPointEcran(CChampTable& table, LPARAM lParam, POINT& point, int32_t& nColonne);

  CMinuterie* m_pclMinuterieDisposition = nullptr;  // owned: the deferred row layout
  int32_t m_nResteZoom = 0;                         // Ctrl+wheel delta not yet made into a zoom step
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_CONTROLLER_H_
