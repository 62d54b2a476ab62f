// The gallery's tables share one look: white headers, a thin line below each row, texts centred in their rows, a
// frame whose four sides show on the page.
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
  // The sunken frame's lower and right sides in the shadow shade: in the highlight shade they would vanish against
  // the page's pale background.
  part.style.element.frame.frame.line = authoring::kShadeSecond;
  // Titles on the page's own grey with a line around each, their captions centred inside the frame.
  authoring::CaptionFrameRecord& titles = part.tableStyle.headerFrame;
  titles.frame.kind = static_cast<int32_t>(authoring::FrameKind::kLine);
  titles.frame.background = RGB(246, 247, 250);
  titles.frame.line = RGB(205, 212, 222);
  titles.captionMode = 3;
  titles.caption.vertical = authoring::Align::kCentre;
  titles.caption.horizontal = authoring::Align::kCentre;
  for (authoring::TextStyleRecord* text :
       {&part.style.normal, &part.style.selected, &part.tableStyle.header, &part.tableStyle.header2}) {
    text->vertical = authoring::Align::kCentre;
  }
}

}  // namespace ox::gallery
