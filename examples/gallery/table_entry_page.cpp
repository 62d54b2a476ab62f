// Tables typed into: an edit-mode table of countries whose cells are edited in place with the columns' edits, and
// a blank row after the last one where a new country is typed; leaving a filled cell of that row adds the row. It
// starts with the first countries of the system's ISO 3166-1 list by name, few enough that the blank row shows.
#include <windows.h>

#include <vector>

#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "controls/edit.h"
#include "controls/table.h"
#include "pages.h"
#include "table_look.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;

constexpr size_t kFirstCountries = 5;

Control Countries() {
  Control table = Table(L"Countries").At(kLeft, 88, kWidth, 190);
  auto& part = table.Own<TablePart>();
  part.Column(L"Country", Edit(L"cellCountry"), 250).Column(L"Code", Edit(L"cellCode"), 80);
  part.Column(L"Number", Edit(L"cellNumber"), 100);
  part.editMode = 1;
  part.inputRow = 1;
  part.Selection(3);
  ox::gallery::StyleTable(part);
  part.tableStyle.layout[4] = 0;  // no blank rows below the last: the input row stands alone
  return table;
}
}  // namespace

OX_GALLERY_PAGE(table_entry, L"Tables: typing new rows") {
  page.design = Window(L"GalleryTableEntry")
                    .Title(L"ox220obj gallery: typing new rows")
                    .Size(520, 320)
                    .Background(ox::gallery::kPageColour)
                    .Add(ox::gallery::Heading(L"Heading", L"Typing new rows", kLeft, 20, kWidth))
                    .Add(ox::gallery::Note(L"Hint", L"Cells are edited in place; the blank last row takes a new one.",
                                           kLeft, 56, kWidth))
                    .Add(Countries());
  page.events = [](OpenWindow& window) {
    auto* root = static_cast<IObjetRacine*>(window[L"Countries"].Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    if (!raw) return;
    auto* table = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw));
    const std::vector<ox::gallery::Country> countries = ox::gallery::Countries();
    for (size_t row = 0; row < countries.size() && row < kFirstCountries; ++row) {
      const ox::gallery::Country& country = countries[row];
      table->nAjouteLigneTexte(ox::gallery::Cells({country.name, country.alpha3, country.numeric}).c_str(), 0);
    }
    table->nLibere();
  };
}
