// The description records of a list of panes and of each of its panes. A pane's controls are written and read by
// its container; these records carry the pane's own fields around them, and the list's record carries its panes,
// its template and the host's option.
#ifndef CONTROLS_LIST_PANES_PANE_RECORD_H_
#define CONTROLS_LIST_PANES_PANE_RECORD_H_

#include <stdint.h>

#include <functional>
#include <vector>

class CFluxMemoire;

namespace ox {

inline constexpr uint32_t kPaneRecordVersion = 103;
inline constexpr uint32_t kPaneRecordVersionHeight = 101;     // the height, from here on
inline constexpr uint32_t kPaneRecordVersionVisible = 102;    // the visible flag
inline constexpr uint32_t kPaneRecordVersionSelection = 103;  // the selection mode
inline constexpr uint32_t kPaneListVersion = 170201;
inline constexpr uint32_t kPaneListVersionMin = 170200;
inline constexpr uint32_t kPaneListVersionMax = 170300;
inline constexpr uint32_t kPaneListVersionHostOption = 170201;
// Selection modes of a pane: a click never selects its row, always does, or does when no control takes the click.
inline constexpr int32_t kPaneNeverSelected = 0;
inline constexpr int32_t kPaneAlwaysSelected = 1;
inline constexpr int32_t kPaneSelectedAutomatically = -1;

// A pane's own fields. The height is a length at 96 dpi.
struct PaneFields {
  bool bDecrit = true;
  int32_t nHauteur = 0;
  bool bVisible = true;
  int32_t nModeSelection = kPaneSelectedAutomatically;
};

// The pane's controls, written or read by its container where the record holds them.
using PaneControls = std::function<void(CFluxMemoire&)>;

void EcritPanneau(CFluxMemoire& flux, const PaneFields& pane, const PaneControls& controles);
// Fields that the record's version lacks keep the values given; no version is refused.
void LitPanneau(CFluxMemoire& flux, PaneFields& pane, const PaneControls& controles);

// The list's own part, after the common part of a control: its designed panes (the template apart), the template's
// position and record, the host's option.
struct PaneListRecord {
  int32_t nNbPanneaux = 0;
  int32_t nPositionModele = -1;
  uint32_t nOptionHote = 0;
};
// Writes or reads the record of a designed pane, 0-based in row order.
using PaneWriter = std::function<void(CFluxMemoire&, int32_t nPanneau)>;
// The template's record is written and read through `modele`; it is there only when the position is not -1.
void EcritListePanneaux(CFluxMemoire& flux, const PaneListRecord& liste, const PaneWriter& panneau,
                        const PaneWriter& modele);
// A version outside 170200..170300 raises 10014 or 10084. The host option keeps its value below 170201.
void LitListePanneaux(CFluxMemoire& flux, PaneListRecord& liste, const PaneWriter& panneau, const PaneWriter& modele);

// A control of a pane, as the pane's automatic selection sees it.
struct PaneControl {
  int32_t nType = 0;
  bool bLaissePasserSouris = false;  // lets the mouse through to the pane
  bool bPrendClics = false;          // takes input from clicks
};
// Whether a click on the pane selects its row.
bool bPanneauSelectionnable(int32_t nModeSelection, const std::vector<PaneControl>& controles);

}  // namespace ox

#endif  // CONTROLS_LIST_PANES_PANE_RECORD_H_
