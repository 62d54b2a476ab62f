// CPositionsOnglets: the header positions of a tab control in its dynamic mode, which a header drag moves and
// animates.
#ifndef CONTROLS_CONTAINER_TAB_HEADER_POSITIONS_H_
#define CONTROLS_CONTAINER_TAB_HEADER_POSITIONS_H_

#include <windows.h>

#include <stdint.h>

#include <functional>

#include "core/containers/growable_array.h"

class CChampOnglet;
class CChampVolet;

// One header: its pane, the pane's index when the list was built, its rectangle in the tab's client coordinates
// and whether it is the current pane's.
struct PositionOnglet {
  CChampVolet* pclVolet;
  int32_t nIndice;
  int32_t nGauche;
  int32_t nHaut;
  int32_t nDroite;
  int32_t nBas;
  int32_t bSelectionne;
};

// A snapshot of the strip, one record per pane in the tab's order. While the user drags a header, a working copy
// is moved to show where the header would land and interpolated with the snapshot to animate the move; at the
// drop, the list's order becomes the tab's. The records hold the panes without references: a list lives no
// longer than the drag.
class CPositionsOnglets {
 public:
  // The drop position that `bTestDepot` finds: the index field of the record under the dragged header, or -1.
  struct Depot {
    RECT rectGlisse;
    int32_t nIndiceGlisse;
    bool bHorizontal;
    int32_t nIndiceTrouve = -1;
  };

  CPositionsOnglets() = default;
  CPositionsOnglets(const CPositionsOnglets&) = delete;
  CPositionsOnglets& operator=(const CPositionsOnglets&) = delete;

  int32_t nNombre() const { return m_tabPositions.nNombre(); }
  const PositionOnglet& operator[](int32_t n) const { return m_tabPositions[n]; }
  void Ajoute(const PositionOnglet& position) { m_tabPositions.Ajoute(position); }

  // The tab's headers, when the tab is in its dynamic mode and has its window; else the list stays as it is.
  void Construit(CChampOnglet& onglet);
  void Copie(const CPositionsOnglets& autre);
  // Record k is B's; unless B marks it selected, its rectangle lies p percent of the way from A's to B's.
  void Interpole(const CPositionsOnglets& a, const CPositionsOnglets& b, int32_t nPourcentage);
  // The record moves from one position to the other; those between slide by its length toward the place it left.
  void Deplace(int32_t nDe, int32_t nVers, bool bHorizontal);
  // Whether a record (other than the dragged one) lies under the dragged header's leading or trailing edge; a
  // function for `Parcourt`, which stops at the first one found.
  static bool bTestDepot(Depot& depot, const PositionOnglet& position);
  // The tab takes the list's order and current pane, when the list has one record per pane.
  void Applique(CChampOnglet& onglet);
  // The rectangle of the last header shown, from the last one visible in the strip backward.
  bool bDernierAffiche(CChampOnglet& onglet, RECT& rect) const;
  // Calls the function with each record in order, passing over floating panes; stops at the first false answer.
  void Parcourt(const std::function<bool(const PositionOnglet&)>& fonction) const;

 private:
  CTableau<PositionOnglet> m_tabPositions{1};
};

#endif  // CONTROLS_CONTAINER_TAB_HEADER_POSITIONS_H_
