// Table totals: the countries of the system's ISO 3166-1 list in a table whose totals stay under its rows, a count
// of the countries under their three-letter codes and the sum of their numeric codes, each total row's caption on
// its left.
#include <windows.h>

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
// The kinds of total that a column shows, as the bits of its totals.
constexpr uint32_t kSum = 1u << 0;
constexpr uint32_t kCount = 1u << 1;
constexpr int32_t kRight = 2;  // a column's alignment

Control NumberEdit(const wchar_t* name) {
  Control edit = Edit(name);
  edit.Own<EditPart>().Kind(EditKind::kNumeric);
  return edit;
}

// The countries: name, three-letter code and numeric code; the totals count the codes and sum the numbers.
Control Countries() {
  Control table = Table(L"Countries").At(kLeft, 88, kWidth, 300);
  auto& part = table.Own<TablePart>();
  // The three columns fill the table up to its bar.
  part.Column(L"Country", Edit(L"cellCountryName"), 271).Column(L"Code", Edit(L"cellCountryCode"), 80);
  part.Column(L"Number", NumberEdit(L"cellCountryNumber"), 100);
  part.columns[1].optionMask = kCount;
  part.columns[2].optionMask = kSum;
  part.columns[2].options[0] = kRight;  // the numbers and their sum at the right of their column
  part.totalsActive = 1;
  part.specialCaptions[0] = L"Sum of the numeric codes";
  part.specialCaptions[1] = L"Countries";
  ox::gallery::StyleTable(part);
  return table;
}

IInterfaceChampTable* TableOf(OpenWindow& window, const wchar_t* name) {
  auto* root = static_cast<IObjetRacine*>(window[name].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  return raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
}
}  // namespace

OX_GALLERY_PAGE(table_totals, L"Table totals") {
  page.design =
      Window(L"GalleryTableTotals")
          .Title(L"ox220obj gallery: table totals")
          .Size(520, 420)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Table totals", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"The countries of ISO 3166-1: a count and a sum kept under the rows.", kLeft,
                                 56, kWidth))
          .Add(Countries());
  page.events = [](OpenWindow& window) {
    if (IInterfaceChampTable* table = TableOf(window, L"Countries")) {
      for (const ox::gallery::Country& country : ox::gallery::Countries())
        table->nAjouteLigneTexte(ox::gallery::Cells({country.name, country.alpha3, country.numeric}).c_str(), 0);
      table->nLibere();
    }
  };
}
