// Controls placed in the break zones of a table or a looper with two break levels, for the tests of where a
// description writes them: each control's own place in its zone and where it stands from the top of the zones' stack.
#ifndef TESTS_CONTROLS_TABLE_TABLE_BREAK_ZONE_PLACES_H
#define TESTS_CONTROLS_TABLE_TABLE_BREAK_ZONE_PLACES_H

#include <stdint.h>

#include <array>
#include <vector>

#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"

namespace ox::test {

// A control of a break zone: the zone's level and side, the control's name, its x, y, width and height in its zone
// at 96 dpi, and its y from the top of the zones' stack.
struct PlacedControl {
  int32_t level;
  bool header;
  const wchar_t* name;
  std::array<int32_t, 4> own;
  int32_t stacked;
};

// Gives the two headers 20 and 16 pixels and the two footers 12 and 8, at 96 dpi.
inline void SizeBreakZones(CChampTable& table) {
  table.pclGetEntete(0)->SetHauteur96(20);
  table.pclGetEntete(1)->SetHauteur96(16);
  table.pclGetPied(0)->SetHauteur96(12);
  table.pclGetPied(1)->SetHauteur96(8);
}

// A control in each zone sized by SizeBreakZones, the outer header's first; `betweenHeadersAndFooters` is what the
// stack holds between the inner header and the inner footer.
inline std::vector<PlacedControl> ControlsInBreakZones(int32_t betweenHeadersAndFooters) {
  const int32_t footers = 20 + 16 + betweenHeadersAndFooters;
  return {
      {0, true, L"Top", {40, 5, 50, 10}, 5},
      {1, true, L"Inner", {24, 2, 80, 12}, 20 + 2},
      {1, false, L"InnerTotal", {36, 3, 40, 4}, footers + 3},
      {0, false, L"Total", {30, 1, 40, 6}, footers + 8 + 1},
  };
}

// The one control of the placed control's zone, or null.
inline CChamp* ControlOfZone(CChampTable& table, const PlacedControl& placed) {
  CZoneRupture* zone = placed.header ? table.pclGetEntete(placed.level) : table.pclGetPied(placed.level);
  return zone && zone->Conteneur().nGetNbChamps() == 1 ? zone->Conteneur().pclGetChamp(0) : nullptr;
}

}  // namespace ox::test

#endif  // TESTS_CONTROLS_TABLE_TABLE_BREAK_ZONE_PLACES_H
