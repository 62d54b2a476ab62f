// Tables: rows grouped by breaks. A table of cities grouped by their country, a pale header with its collapse box
// above each group and a thin footer below it, the header pinned while its group scrolls; and a table with two
// breaks, by country and then by region, the inner header drawn under the outer one; and a table of orders whose
// last column holds, in every row, a label with the order's state and a button that opens the order.
#include <windows.h>

#include <initializer_list>
#include <string>

#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "pages.h"
#include "runtime/host_runtime.h"
#include "table_look.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;

// The label of a group's header: it shows the value of the table's column that its link names, for the group's
// first row.
Control GroupLabel(const wchar_t* name, const wchar_t* link, int32_t left, int32_t height, bool bold) {
  Control label = Label(name).At(left, 0, 220, height).DataLink(link).Font(L"Segoe UI", 9, bold);
  label.Align(Align::kStart, Align::kCentre);
  return label;
}

TableBreak Break(int32_t column, uint32_t header, int32_t headerHeight, uint32_t footer, int32_t footerHeight,
                 bool pinned) {
  TableBreak group;
  group.column = column;
  group.header.height = headerHeight;
  group.header.background = header;
  group.header.pinned = pinned;
  group.footer.height = footerHeight;
  group.footer.background = footer;
  return group;
}

Control Cities() {
  Control table = Table(L"Cities").At(kLeft, 88, kWidth, 170);
  auto& part = table.Own<TablePart>();
  part.Column(L"Country", Edit(L"cellCountry"), 150).Column(L"City", Edit(L"cellCity"), 150);
  ox::gallery::StyleTable(part);
  part.breaks.push_back(Break(0, RGB(222, 232, 246), 22, RGB(240, 240, 240), 8, true));
  part.breaks.back().header.controls.push_back(GroupLabel(L"CountryOfGroup", L"Cities.Country", 22, 22, true));
  return table;
}

Control Regions() {
  Control table = Table(L"Regions").At(kLeft, 316, kWidth, 180);
  auto& part = table.Own<TablePart>();
  part.Column(L"Country", Edit(L"cellRegionCountry"), 120).Column(L"Region", Edit(L"cellRegion"), 130);
  part.Column(L"City", Edit(L"cellRegionCity"), 130);
  ox::gallery::StyleTable(part);
  part.breaks.push_back(Break(0, RGB(210, 224, 244), 20, RGB(232, 232, 232), 6, false));
  part.breaks.push_back(Break(1, RGB(236, 242, 250), 16, RGB(246, 246, 246), 4, false));
  part.breaks[0].header.controls.push_back(GroupLabel(L"RegionCountry", L"Regions.Country", 22, 20, true));
  part.breaks[1].header.controls.push_back(GroupLabel(L"RegionOfGroup", L"Regions.Region", 36, 16, false));
  return table;
}

// The button of the orders' rows, whose code the page's events give.
uint64_t gOpenButton = 0;

// The orders: each row's last cell is a container of a label (the cell's value) and a button.
Control Orders() {
  Control box = Container(L"cellOrder");
  Control state = Label(L"OrderState").At(6, 0, 110, 26);
  state.Align(Align::kStart, Align::kCentre);
  Control open = Button(L"OrderOpen").Caption(L"Open").At(124, 3, 64, 20);
  gOpenButton = open.Identifier();
  box.Own<ContainerPart>().Add(std::move(state)).Add(std::move(open));
  Control table = Table(L"Orders").At(kLeft, 528, kWidth, 108);
  auto& part = table.Own<TablePart>();
  part.Column(L"Order", Edit(L"cellOrderNumber"), 90).Column(L"Customer", Edit(L"cellCustomer"), 160);
  part.Column(L"State", std::move(box), 196);
  part.columns.back().valueChild = L"OrderState";
  ox::gallery::StyleTable(part);
  part.style.rowHeight = 26;
  return table;
}

// Adds the rows of a table, as a program adds them, each a text with a tab between its cells.
void Fill(OpenWindow& window, const wchar_t* name, std::initializer_list<const wchar_t*> rows) {
  auto* root = static_cast<IObjetRacine*>(window[name].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* table = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw));
  for (const wchar_t* row : rows) table->nAjouteLigneTexte(row, 0);
  table->nLibere();
}
}  // namespace

OX_GALLERY_PAGE(tables, L"Tables") {
  page.design =
      Window(L"GalleryTables")
          .Title(L"ox220obj gallery: tables")
          .Size(520, 652)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Tables", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"Rows grouped by country under a pinned header, a footer closing each.",
                                 kLeft, 56, kWidth))
          .Add(Cities())
          .Add(ox::gallery::Note(L"RegionsHint", L"Two breaks: by country, then by region.", kLeft, 284, kWidth))
          .Add(Regions())
          .Add(ox::gallery::Note(L"OrdersHint", L"A column of controls: a state and a button in every row.", kLeft, 506,
                                 kWidth))
          .Add(Orders());
  page.events = [](OpenWindow& window) {
    Fill(window, L"Cities",
         {L"Ireland\tCork", L"Ireland\tDublin", L"Italy\tFlorence", L"Italy\tMilan", L"Italy\tTurin",
          L"Switzerland\tBern", L"Switzerland\tGeneva"});
    Fill(window, L"Regions",
         {L"Italy\tLombardy\tMilan", L"Italy\tLombardy\tBergamo", L"Italy\tTuscany\tFlorence",
          L"Switzerland\tBern\tThun", L"Switzerland\tVaud\tLausanne"});
    Fill(window, L"Orders",
         {L"1042\tBrennan & Sons\tShipped", L"1043\tCasa Verde\tWaiting for stock", L"1044\tNordlicht\tPaid"});
    window[L"Orders"].Set(Property::kValue, 2);
    // The button's code reads the row it was pressed in as the table's current row.
    ox::host::SetEventCode(gOpenButton, static_cast<int32_t>(Event::kClick), [&window] {
      window[L"OrdersHint"].Set(Property::kCaption,
                                L"Opened the order of row " + window[L"Orders"].Text(Property::kValue) + L".");
    });
  };
}
