// Table combos: combo boxes whose drop-down is a table with columns and titles, in the look of the gallery's
// tables, over the countries of the system's ISO 3166-1 list. The first is shown dropped open, its closed field
// showing the name of the country chosen; the second, closed, shows the two-letter code of its chosen country.
#include <windows.h>

#include <utility>
#include <vector>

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

Control Names() {
  Control combo = ComboTable(L"CountryTable").At(kLeft, 88, 220, 24);
  combo.Own<ComboTablePart>()
      .Column(L"Country", Edit(L"cellCountry"), 170)
      .Column(L"Code", Edit(L"cellCode"), 60)
      // The last column takes what the drop-down's frame leaves, so the rows reach its right edge.
      .Column(L"Number", Edit(L"cellNumber"), 78)
      // Seven whole rows under the titles, at 96 and 144 dpi alike: a partly shown row would sit under them.
      .DropDownSize(330, 152)
      .Display(L"Country");
  DropDownLook(combo);
  return combo;
}

Control Codes() {
  Control combo = ComboTable(L"CodeTable").At(kLeft + 252, 88, 200, 24);
  combo.Own<ComboTablePart>()
      .Column(L"Code", Edit(L"cellAlpha2"), 50)
      .Column(L"Official name", Edit(L"cellOfficialName"), 200)
      .DropDownSize(266, 0)
      .Display(L"Code");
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

// Adds a row for each country as a program adds them, a tab between the cells, and chooses the named one.
template <typename RowOf>
void Fill(OpenWindow& window, const wchar_t* name, const std::vector<ox::gallery::Country>& countries,
          const wchar_t* chosen, RowOf rowOf) {
  auto* root = static_cast<IObjetRacine*>(window[name].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* combo = static_cast<IInterfaceChampComboTable*>(static_cast<IInterfaceChampType*>(raw));
  int32_t row = 0;
  for (const ox::gallery::Country& country : countries) {
    combo->nAjouteLigne(rowOf(country).c_str());
    if (country.alpha2 == chosen) combo->SelectionneLigne(row);
    ++row;
  }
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
          .Add(Names())
          .Add(Codes());
  page.events = [](OpenWindow& window) {
    const std::vector<ox::gallery::Country> countries = ox::gallery::Countries();
    Fill(window, L"CountryTable", countries, L"IE", [](const ox::gallery::Country& country) {
      return ox::gallery::Cells({country.name, country.alpha3, country.numeric});
    });
    Fill(window, L"CodeTable", countries, L"CH", [](const ox::gallery::Country& country) {
      return ox::gallery::Cells({country.alpha2, country.officialName.empty() ? country.name : country.officialName});
    });
    // Opened once the page is the foreground window, whose activation would close it again.
    gComboOuvert = window[L"CountryTable"].Hwnd();
    SetTimer(nullptr, 0, kDelaiOuverture, &OuvreListe);
  };
}
