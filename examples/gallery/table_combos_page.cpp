// Table combos: combo boxes whose drop-down is a table with columns and titles, in the look of the gallery's
// tables. The first is shown dropped open, its closed field showing the town of the row chosen; the second, closed,
// shows the name of its chosen airport.
#include <windows.h>

#include <utility>

#include <ox220obj/combo_table_interface.h>
#include <ox220obj/root_object.h>

#include "controls/combo_table.h"
#include "controls/edit.h"
#include "pages.h"
#include "table_look.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;

// The gallery's table look, in the drop-down's own one-line black frame.
void DropDownLook(Control& combo) {
  TablePart& table = combo.Own<ComboTablePart>().Drop();
  ox::gallery::StyleTable(table);
  table.style.element.frame.frame.line = Rgb(0, 0, 0);
}

Control Towns() {
  Control combo = ComboTable(L"TownTable").At(kLeft, 88, 220, 24);
  combo.Own<ComboTablePart>()
      .Column(L"Town", Edit(L"cellTown"), 120)
      .Column(L"Country", Edit(L"cellCountry"), 110)
      // The last column takes what the drop-down's frame leaves, so the rows reach its right edge.
      .Column(L"Code", Edit(L"cellCode"), 78)
      .DropDownSize(310, 142)
      .Display(L"Town");
  DropDownLook(combo);
  return combo;
}

Control Airports() {
  Control combo = ComboTable(L"AirportTable").At(kLeft + 252, 88, 200, 24);
  combo.Own<ComboTablePart>()
      .Column(L"Airport", Edit(L"cellAirport"), 150)
      .Column(L"IATA", Edit(L"cellIata"), 60)
      .DropDownSize(216, 0)
      .Display(L"Airport");
  DropDownLook(combo);
  return combo;
}

// The combo that the page opens a moment after it shows, as a click on its button would.
HWND gComboOuvert = nullptr;
constexpr UINT kDelaiOuverture = 100;
void CALLBACK OuvreListe(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND combo = std::exchange(gComboOuvert, nullptr);
  if (!combo || !IsWindow(combo)) return;
  SetFocus(combo);
  SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
}

// Adds the rows as a program adds them, a tab between the cells, and chooses one.
void Fill(OpenWindow& window, const wchar_t* name, std::initializer_list<const wchar_t*> rows, int32_t chosen) {
  auto* root = static_cast<IObjetRacine*>(window[name].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* combo = static_cast<IInterfaceChampComboTable*>(static_cast<IInterfaceChampType*>(raw));
  for (const wchar_t* row : rows) combo->nAjouteLigne(row);
  combo->SelectionneLigne(chosen);
  combo->nLibere();
}
}  // namespace

OX_GALLERY_PAGE(table_combos, L"Table combos") {
  page.design =
      Window(L"GalleryTableCombos")
          .Title(L"ox220obj gallery: table combos")
          .Size(520, 360)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Table combos", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"Combo boxes whose drop-down is a table; the field shows one column.", kLeft,
                                 56, kWidth))
          .Add(Towns())
          .Add(Airports());
  page.events = [](OpenWindow& window) {
    Fill(window, L"TownTable",
         {L"Bern\tSwitzerland\tBRN", L"Cork\tIreland\tORK", L"Dublin\tIreland\tDUB", L"Florence\tItaly\tFLR",
          L"Geneva\tSwitzerland\tGVA", L"Helsinki\tFinland\tHEL"},
         2);
    Fill(window, L"AirportTable", {L"Zurich Kloten\tZRH", L"Geneva Cointrin\tGVA", L"Basel Mulhouse\tBSL"}, 1);
    // Opened once the page is the foreground window, whose activation would close it again.
    gComboOuvert = window[L"TownTable"].Hwnd();
    SetTimer(nullptr, 0, kDelaiOuverture, &OuvreListe);
  };
}
