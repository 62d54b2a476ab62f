// Lists: a list box bound to the countries of the system's ISO 3166-1 list, read through the host's engine by name,
// and one filled from its design-time rows, taller than the default,
// and a table with striped rows and a grid, whose rows the page adds once it is open, one cell merged down; and a
// table with flat titles, two of them grouped under one title, sorted by one of its columns; and two combo boxes of
// the countries, one that takes typing and one that only offers its rows. The image view has a page of its own
// (pictures_page.cpp).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/private_messages.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "controls/combo.h"
#include "controls/edit.h"
#include "controls/list.h"
#include "controls/options.h"
#include "controls/table.h"
#include "pages.h"
#include "record_writer.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;
// The room before the text of a row, at 96 dpi.
constexpr int32_t kTextMargin = 4;
// A cell's merge property: with the row below.
constexpr int32_t kMergeDown = 4;

// Both lists' rows: a margin before the text, centred in the row's height. The sunken frame's lower and right
// sides are drawn in the shadow shade: in the highlight shade they would vanish against the page's pale background.
void StyleRows(ListPart& part) {
  part.style.textMargin = kTextMargin;
  part.style.element.frame.frame.line = kShadeSecond;
  for (TextStyleRecord* text : {&part.style.normal, &part.style.selected}) text->vertical = Align::kCentre;
}

// The countries, loaded once into the engine's file COUNTRY and browsed by name.
Control Countries() {
  ox::gallery::LoadCountryFile();
  Control countries = ListBox(L"Countries").At(kLeft, 88, 200, 150);
  ListPart& part = countries.Own<ListPart>();
  part.Content(ListContent::kBound);
  part.source = ox::gallery::kCountryFile;
  part.browseItem = L"NAME";
  part.displayedItem = L"NAME";
  StyleRows(part);
  return countries;
}

Control Letters() {
  Control letters = ListBox(L"Letters").At(kLeft + 232, 88, 160, 150);
  letters.Own<ListPart>().Rows(L"Alpha\r\nBravo\r\nCharlie\r\nDelta").RowHeight(24);
  StyleRows(letters.Own<ListPart>());
  return letters;
}
// A table whose rows alternate a white and a pale blue style, separated by a grey grid, with a column of check boxes.
Control Cities() {
  Control table = Table(L"Cities").At(kLeft, 296, kWidth, 130);
  auto& part = table.Own<TablePart>();
  part.Column(L"City", Edit(L"cellCity"), 150).Column(L"Country", Edit(L"cellCountry"), 130);
  part.Column(L"Population", Edit(L"cellPopulation"), 120).Column(L"Capital", CheckBox(L"cellCapital"), 60);
  part.tableStyle.header.background = RGB(255, 255, 255);
  part.tableStyle.header2.background = RGB(235, 243, 252);
  part.tableStyle.layout[0] = 1;  // a line below each row
  part.tableStyle.layout[2] = 1;  // a line right of each cell
  part.tableStyle.colour1 = RGB(205, 212, 222);
  part.tableStyle.colour2 = RGB(205, 212, 222);
  StyleRows(part);
  for (TextStyleRecord* rows : {&part.tableStyle.header, &part.tableStyle.header2}) rows->vertical = Align::kCentre;
  // Raised titles on the button face, their captions centred.
  CaptionFrameRecord& titles = part.tableStyle.headerFrame;
  titles.frame.kind = static_cast<int32_t>(FrameKind::kRaised3D);
  titles.frame.background = 0xF2000000;  // the button face
  titles.captionMode = 3;                // inside the frame
  titles.caption.horizontal = Align::kCentre;
  titles.caption.vertical = Align::kCentre;
  return table;
}

// The table's rows, added as a program adds them, each a text with a tab between its cells.
void FillCities(OpenWindow& window) {
  auto* root = static_cast<IObjetRacine*>(window[L"Cities"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* table = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw));
  for (const wchar_t* row :
       {L"Bern\tSwitzerland\t134,794\t1", L"Cork\tIreland\t222,333\t0", L"Dublin\tIreland\t592,713\t1",
        L"Florence\tItaly\t367,150\t0", L"Geneva\tSwitzerland\t203,856\t0"})
    table->nAjouteLigneTexte(row, 0);
  // Cork and Dublin share their country: Cork's cell is merged down over Dublin's.
  if (auto* country = static_cast<IReferenceChamp*>(table->pclGetInterfaceColonne(1))) {
    if (CObjet* cell = country->pclGetElementIndice(2)) {
      auto* cellRoot = reinterpret_cast<IObjetRacine*>(cell);
      if (auto* element = static_cast<IReferenceChamp*>(cellRoot->pclGetInterface())) {
        ox::host::HostValue down(kMergeDown);
        element->nSetPropriete(static_cast<int32_t>(Property::kMergeWithNext), static_cast<CValeur*>(down.Raw()));
        element->nLibere();
      }
      cellRoot->nLibereReference();
    }
    country->nLibere();
  }
  table->nLibere();
}
// A header grid of two lines over three columns: the group title "Ascent" over the last two columns' own titles,
// and the first column's title over both lines.
std::vector<uint8_t> AscentGroup() {
  constexpr uint32_t kGridVersion = 1001;  // its cells have no text styles of their own
  constexpr uint32_t kMergedRight = 0x2, kMergedDown = 0x4, kCoveredLeft = 0x4000, kCoveredAbove = 0x8000;
  constexpr int32_t kColumns = 3, kLines = 2;
  constexpr uint32_t kFlags[kLines][kColumns] = {{kMergedDown, kMergedRight, kCoveredLeft}, {kCoveredAbove, 0, 0}};
  RecordWriter out;
  out.Word(kGridVersion);
  {
    Block block(out);
    out.Signed(kColumns);
    out.Signed(kLines);
    for (int32_t line = 0; line < kLines; ++line)
      for (int32_t column = 0; column < kColumns; ++column) {
        out.Word(kFlags[line][column]);
        out.Text(line == 0 && column == 1 ? L"Ascent" : L"");
      }
  }
  return out.Take();
}

// Flat titles on white, ruled in grey, the last two grouped.
Control Peaks() {
  Control table = Table(L"Peaks").At(kLeft, 468, kWidth, 100);
  auto& part = table.Own<TablePart>();
  part.Column(L"Peak", Edit(L"cellPeak"), 180).Column(L"Height (m)", Edit(L"cellHeight"), 120);
  part.Column(L"First climbed", Edit(L"cellClimbed"), 120);
  StyleRows(part);
  CaptionFrameRecord& titles = part.tableStyle.headerFrame;
  titles.frame.kind = static_cast<int32_t>(FrameKind::kLine);
  titles.frame.background = RGB(255, 255, 255);
  titles.frame.line = RGB(205, 212, 222);
  titles.captionMode = 3;  // inside the frame
  titles.caption.horizontal = Align::kCentre;
  titles.caption.vertical = Align::kCentre;
  part.headerGrid = AscentGroup();
  return table;
}

// The rows of a combo box given at design time: one field of each country, a line each.
template <typename FieldOf>
std::wstring CountryRows(FieldOf fieldOf) {
  std::wstring rows;
  for (const ox::gallery::Country& country : ox::gallery::Countries()) {
    if (!rows.empty()) rows += L"\r\n";
    rows += fieldOf(country);
  }
  return rows;
}

// An editable combo box over the countries' names, showing a name as typed, and a drop-down list of their
// three-letter codes; the second shows its third row.
// The drop-down's rows, and the field of a combo that takes no typing, keep the lists' margin before the text.
Control NameCombo() {
  Control combo = ComboBox(L"NameCombo").At(kLeft, 608, 200, 24);
  combo.Own<ComboPart>().Rows(CountryRows([](const ox::gallery::Country& country) { return country.name; }));
  combo.Own<ComboPart>().style.list.textMargin = kTextMargin;
  return combo;
}

Control CodeCombo() {
  Control combo = ComboBox(L"CodeCombo").At(kLeft + 232, 608, 160, 24);
  combo.Own<ComboPart>()
      .Rows(CountryRows([](const ox::gallery::Country& country) { return country.alpha3; }))
      .Editable(false);
  combo.Own<ComboPart>().style.list.textMargin = kTextMargin;
  return combo;
}

// The peaks, sorted by height, highest first, as a click on its title would sort them.
void FillPeaks(OpenWindow& window) {
  auto* root = static_cast<IObjetRacine*>(window[L"Peaks"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* table = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw));
  for (const wchar_t* row : {L"Dom\t4545\t1858", L"Eiger\t3967\t1858", L"Matterhorn\t4478\t1865"})
    table->nAjouteLigneTexte(row, 0);
  table->nLibere();
  SendMessageW(window[L"Peaks"].Hwnd(), ox::kMessageTableSortOnColumn, 2, 0);
}

}  // namespace

OX_GALLERY_PAGE(lists, L"Lists") {
  page.design =
      Window(L"GalleryLists")
          .Title(L"ox220obj gallery: lists")
          .Size(520, 644)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Lists", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"A list bound to the countries, by name; rows given at design time, taller.",
                                 kLeft, 56, kWidth))
          .Add(Countries())
          .Add(Letters())
          .Add(ox::gallery::Note(L"TableHint",
                                 L"A table whose rows are striped and ruled, one cell merged over two rows.", kLeft,
                                 264, kWidth))
          .Add(Cities())
          .Add(ox::gallery::Note(L"PeaksHint", L"Flat titles, two of them grouped, sorted by height.", kLeft, 440,
                                 kWidth))
          .Add(Peaks())
          .Add(ox::gallery::Note(
              L"ComboHint", L"Combo boxes of the countries: one that takes typing, one that only offers its codes.",
              kLeft, 584, kWidth))
          .Add(NameCombo())
          .Add(CodeCombo());
  page.events = [](OpenWindow& window) {
    FillCities(window);
    FillPeaks(window);
    window[L"NameCombo"].Set(Property::kValue, L"Switzerland");
    window[L"CodeCombo"].Set(Property::kValue, 3);
  };
}
