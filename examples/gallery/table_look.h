// The gallery's tables share one look: white headers, a thin line below each row, texts centred in their rows.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "controls/table.h"

namespace ox::gallery {

inline void StyleTable(authoring::TablePart& part) {
  part.tableStyle.header.background = RGB(255, 255, 255);
  part.tableStyle.header2.background = RGB(255, 255, 255);
  part.tableStyle.layout[0] = 1;  // a line below each row
  part.tableStyle.colour1 = RGB(205, 212, 222);
  part.style.textMargin = 4;
  for (authoring::TextStyleRecord* text : {&part.style.normal, &part.style.selected}) {
    text->vertical = authoring::Align::kCentre;
  }
}

}  // namespace ox::gallery
