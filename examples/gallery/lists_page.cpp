// Lists: list boxes filled from their design-time rows, one with the default row height and one with taller rows,
// and a table of three columns with striped rows and a grid.
#include <string>

#include "controls/edit.h"
#include "controls/list.h"
#include "controls/table.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;
// The room before the text of a row, at 96 dpi.
constexpr int32_t kTextMargin = 4;

// Both lists' rows: a margin before the text, centred in the row's height.
void StyleRows(ListPart& part) {
  part.style.textMargin = kTextMargin;
  for (TextStyleRecord* text : {&part.style.normal, &part.style.selected}) text->vertical = Align::kCentre;
}

Control Towns() {
  Control towns = ListBox(L"Towns").At(kLeft, 88, 200, 150);
  towns.Own<ListPart>().Rows(L"Bali\r\nBerne\r\nCork\r\nDublin\r\nEdinburgh\r\nFlorence\r\nGeneva\r\nHelsinki");
  StyleRows(towns.Own<ListPart>());
  return towns;
}

Control Letters() {
  Control letters = ListBox(L"Letters").At(kLeft + 232, 88, 160, 150);
  letters.Own<ListPart>().Rows(L"Alpha\r\nBravo\r\nCharlie\r\nDelta").RowHeight(24);
  StyleRows(letters.Own<ListPart>());
  return letters;
}
// A table whose rows alternate a white and a pale blue style, separated by a grey grid.
Control Towns2() {
  Control table = Table(L"Cities").At(kLeft, 296, kWidth, 150);
  auto& part = table.Own<TablePart>();
  part.Column(L"City", Edit(L"cellCity"), 180).Column(L"Country", Edit(L"cellCountry"), 160);
  part.Column(L"Population", Edit(L"cellPopulation"), 120);
  part.tableStyle.header.background = RGB(255, 255, 255);
  part.tableStyle.header2.background = RGB(235, 243, 252);
  part.tableStyle.layout[0] = 1;  // a line below each row
  part.tableStyle.layout[2] = 1;  // a line right of each cell
  part.tableStyle.colour1 = RGB(205, 212, 222);
  part.tableStyle.colour2 = RGB(205, 212, 222);
  StyleRows(part);
  return table;
}
}  // namespace

OX_GALLERY_PAGE(lists, L"Lists") {
  page.design =
      Window(L"GalleryLists")
          .Title(L"ox220obj gallery: lists")
          .Size(520, 470)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Lists", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"Rows given at design time, at the default and a taller height.", kLeft, 56,
                                 kWidth))
          .Add(Towns())
          .Add(Letters())
          .Add(ox::gallery::Note(L"TableHint", L"A table whose rows are striped and ruled.", kLeft, 264, kWidth))
          .Add(Towns2());
}
