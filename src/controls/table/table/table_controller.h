// CControleurTable: the controller of a table, base of the controllers of the table family.
#ifndef CONTROLS_TABLE_TABLE_TABLE_CONTROLLER_H_
#define CONTROLS_TABLE_TABLE_TABLE_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/list/list/list_controller.h"

class CChampTable;
class CMinuterie;

namespace ox {
// The table's deferred row layout runs again every this many milliseconds while the window is busy.
inline constexpr int32_t kTableDeferredLayoutPeriod = 250;
}  // namespace ox

// Turns the messages of a table's window into table operations: the mouse over the header band, the cells and
// the borders (resizing, moving and sorting by titles, the row-resizing and cell-selection drags), the wheel and
// its zoom, the keys, the non-client hit test and the calls that other threads send to the table's window.
//
// The message map answers the private messages of the table; its mouse, wheel, size, move, timer, focus and key
// operations (the overrides of the list controller's event operations) come with their bodies.
class CControleurTable : public CControleurListe {
 public:
  explicit CControleurTable(CChampTable* pclTable);
  ~CControleurTable() override;

  CChampTable* pclGetTable() const;
  const Carte& CarteMessages() const override;

  // ---- Table controller: the messages that no event operation of the base covers.
  LRESULT nSurCurseur(WPARAM wParam, LPARAM lParam);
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
  // The resizing of a combo box's drop-down table by its grip.
  void RedimensionneListeDeroulante(int32_t x, int32_t y);

  // ---- Table controller: the table's private messages (their constants in `ox::`).
  LRESULT OnTriTitre(WPARAM wParam, LPARAM lParam);              // sort on column wParam - 1, direction lParam
  LRESULT OnRedimensionneColonne(WPARAM wParam, LPARAM lParam);  // pointer position, column
  LRESULT OnTotauxARecalculer(WPARAM wParam, LPARAM lParam);
  LRESULT OnSupprimeColonne(WPARAM wParam, LPARAM lParam);
  LRESULT OnAjouteColonne(WPARAM wParam, LPARAM lParam);
  LRESULT OnDispositionDifferee(WPARAM wParam, LPARAM lParam);

 protected:
  CMinuterie* m_pclMinuterieDisposition = nullptr;  // owned: the deferred row layout
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_CONTROLLER_H_
