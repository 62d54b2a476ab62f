// What the list of panes adds to the list's style, its record, and what its painter draws for a row.
#ifndef CONTROLS_LIST_PANES_PANE_STYLE_H_
#define CONTROLS_LIST_PANES_PANE_STYLE_H_

#include <stdint.h>

#include "core/colours/colour.h"
#include "draw/frames/frame_style.h"

class CFluxMemoire;

namespace ox {

inline constexpr uint32_t kPaneStyleVersion = 4;
inline constexpr uint32_t kPaneStyleVersionDefaults = 2;    // below: a new control's defaults apply after reading
inline constexpr uint32_t kPaneStyleVersionFrame = 3;       // the selection frame, from here on
inline constexpr uint32_t kPaneStyleVersionBackground = 4;  // the panes' background colour
inline constexpr uint32_t kPaneSeparatorColour = 0xCACACA;
inline constexpr uint32_t kPaneSelectionColour = 0xF58C05;
inline constexpr uint32_t kPaneSelectionColourEnd = 0xE65E01;
inline constexpr int32_t kPaneSelectionAngle = 90;
// The panes' background colour that leaves the list's own answer.
inline constexpr uint32_t kPaneBackgroundFromList = kCouleurDefaut2;
// The list frame of a new list of panes: a rounded box of these colours and corners (at 96 dpi).
inline constexpr uint32_t kPaneListFrameBackground = 0xF7F7F7;
inline constexpr uint32_t kPaneListFrameColour = 0xAEA7A1;
inline constexpr int32_t kPaneListFrameCorner = 9;

}  // namespace ox

// The separator between panes, the frame over a selected pane and the colour given to the panes' controls.
struct CStyleListePanneaux {
  CStyleListePanneaux() { AppliqueDefauts(); }
  CStyleListePanneaux(const CStyleListePanneaux&) = delete;
  CStyleListePanneaux& operator=(const CStyleListePanneaux&) = delete;

  // A new control's: light grey lines, an orange gradient over the selected pane, the list's background.
  void AppliqueDefauts();
  // Written after the list style's own record.
  void Ecrit(CFluxMemoire& flux) const;
  // Answers the version read; below 2 the panes' own defaults of a new control are applied.
  uint32_t Lit(CFluxMemoire& flux);

  uint32_t nCouleurSeparateur = ox::kPaneSeparatorColour;
  CCadre cadreSelection;
  uint32_t nCouleurFondPanneau = ox::kPaneBackgroundFromList;
};

namespace ox {
// What the painter draws for one row: a fill of the row's colour, the selection frame, the separator below it.
struct DessinLignePanneau {
  bool bRemplit = false;
  uint32_t nCouleur = kCouleurDefaut;
  bool bCadreSelection = false;
  bool bSeparateur = false;
};
// `nCouleurLigne` is the row's own colour (`kCouleurDefaut` without one); a selected row shows its frame only
// while the application runs; the last row has no separator, nor has any row when the separator has no colour.
DessinLignePanneau DecideDessinLigne(uint32_t nCouleurLigne, bool bSelectionnee, bool bEdition, int64_t nLigne,
                                     int64_t nNbLignes, uint32_t nCouleurSeparateur);
}  // namespace ox

#endif  // CONTROLS_LIST_PANES_PANE_STYLE_H_
