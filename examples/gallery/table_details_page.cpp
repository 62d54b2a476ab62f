// Table details: the countries of the system's ISO 3166-1 list in a table bound to them, whose rows open a detail
// window below their cells by the expand button at their left (the second row is open): the country's official
// name and its three codes, read from the row's record; then the countries by their two-letter codes in a table
// whose rows, dragged down at their top, show the pull window above them.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/database_manager.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "data/data_engine.h"
#include "pages.h"
#include "runtime/host_runtime.h"
#include "table_look.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;
constexpr int32_t kDetailHeight = 58;
// The room of the expand button at the left of each row.
constexpr int32_t kButtonColumn = 28;
constexpr int32_t kRight = 2;  // a column's alignment
constexpr wchar_t kDetailWindow[] = L"IW_GalleryCountryDetail";

Control Line(const wchar_t* name, const wchar_t* text, int32_t x, int32_t y, int32_t width, bool bold = false) {
  return Label(name)
      .Caption(text)
      .At(x, y, width, 18)
      .Font(ox::gallery::kFace, 9, bold)
      .TextColour(bold ? ox::gallery::kInkColour : ox::gallery::kMutedColour);
}

// The item of the current record of the countries' file, as text; empty when it cannot be read.
std::wstring CurrentItem(const wchar_t* item) {
  IRubriqueQF* field = ox::host::data::DefaultContext()->pclGetRubrique(ox::gallery::kCountryFile, item);
  if (!field) return {};
  ox::host::HostValue value;
  const bool read = field->bLitValeur(static_cast<CValeur*>(value.Raw()), -1, nullptr) != 0;
  field->nLibere();
  return read ? value.Read().text : std::wstring();
}

// The detail's two lines. Their initialisation runs while the detail window loads, with the countries' file on the
// expanding row's record: each line writes its own caption from that record.
struct DetailLines {
  Control title = Line(L"DetailTitle", L"", 40, 8, 400, true);
  Control codes = Line(L"DetailCodes", L"", 40, 30, 400);
};

const DetailLines& Lines() {
  static const DetailLines lines;
  return lines;
}

void RegisterWindows() {
  const Window detail =
      InternalWindowOf(kDetailWindow, kWidth, kDetailHeight,
                       {Label(L"DetailCard").At(0, 0, kWidth, kDetailHeight).Background(Rgb(240, 245, 252)),
                        Lines().title, Lines().codes});
  ox::host::RegisterDescription(detail.Name(), detail.Bytes(), ox::host::kInternalWindow);
  const Window pull = InternalWindowOf(L"IW_GalleryPull", kWidth, 48,
                                       {Label(L"PullCard").At(0, 0, kWidth, 48).Background(Rgb(232, 240, 250)),
                                        Line(L"PullText", L"Release to read the codes again", 0, 15, kWidth, true)
                                            .Align(Align::kCentre, Align::kCentre)});
  ox::host::RegisterDescription(pull.Name(), pull.Bytes(), ox::host::kInternalWindow);
}

// The code of a detail line's initialisation: its caption is the text made from the row's record.
void WriteCaptionOnInitialise(Host& host, const Control& line, std::function<std::wstring()> text) {
  ox::host::SetEventCode(line.Identifier(), static_cast<int32_t>(Event::kInitialise), [&host, text] {
    void* face = ox::host::CurrentEventObject();
    if (!face || !host.Module()) return;
    // The interface object is {type table, common table, object}: the common table names the object.
    auto* common = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(face) + sizeof(void*));
    CObjet* object = common->pclGetElement();
    if (!object) return;
    ox::host::HostValue caption(text());
    host.Module()->SetPropriete(reinterpret_cast<CChamp*>(object), static_cast<int32_t>(Property::kCaption),
                                static_cast<CValeur*>(caption.Raw()));
  });
}

void WriteDetails(Host& host) {
  WriteCaptionOnInitialise(host, Lines().title, [] {
    // Most countries have no official name of their own: their short name is it.
    std::wstring official = CurrentItem(L"OFFICIAL_NAME");
    return official.empty() ? CurrentItem(L"NAME") : official;
  });
  WriteCaptionOnInitialise(host, Lines().codes, [] {
    // The numeric code is written with its three digits, as the standard gives it.
    std::wstring numeric = CurrentItem(L"NUMERIC");
    if (numeric.size() < 3) numeric.insert(0, 3 - numeric.size(), L'0');
    return L"Two-letter code " + CurrentItem(L"ALPHA2") + L", three-letter code " + CurrentItem(L"ALPHA3") +
           L", numeric code " + numeric;
  });
}

// The countries bound by name: each row is a record of the file, its detail read from it.
Control Countries() {
  ox::gallery::LoadCountryFile();
  Control table = Table(L"Countries").At(kLeft, 88, kWidth, 190);
  auto& part = table.Own<TablePart>();
  part.Content(ListContent::kBound);
  part.source = ox::gallery::kCountryFile;
  part.browseItem = L"NAME";
  part.Column(L"Open", Edit(L"cellOpen"), kButtonColumn)
      .Column(L"Country", Edit(L"cellCountry"), 230)
      .Column(L"Code", Edit(L"cellCode"), 80)
      .Column(L"Number", Edit(L"cellNumber"), 100);
  part.columns[1].link = L"NAME";
  part.columns[2].link = L"ALPHA3";
  part.columns[3].link = L"NUMERIC";
  part.columns[3].options[0] = kRight;  // the numbers at the right of their column
  // The expand buttons' column holds no values: it takes no typing, so its title shows no search button.
  part.columns[0].title = L"";
  constexpr size_t kEditableOption = 6;
  part.columns[0].options[kEditableOption] = 0;
  part.detailWindow = kDetailWindow;
  ox::gallery::StyleTable(part);
  return table;
}

Control Codes() {
  Control table = Table(L"Codes").At(kLeft, 336, kWidth, 170);
  auto& part = table.Own<TablePart>();
  part.Column(L"Code", Edit(L"cellAlpha2"), 80).Column(L"Country", Edit(L"cellName"), 340);
  part.pullToRefresh = 1;
  part.pullWindow = L"IW_GalleryPull";
  part.forcedPixelScrolling = 1;
  ox::gallery::StyleTable(part);
  return table;
}

IInterfaceChampTable* TableOf(OpenWindow& window, const wchar_t* name) {
  auto* root = static_cast<IObjetRacine*>(window[name].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  return raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
}

// A click at a point of a table's client area.
void Press(HWND table, int32_t x, int32_t y) {
  SendMessageW(table, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageW(table, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}
}  // namespace

OX_GALLERY_PAGE(table_details, L"Table details") {
  RegisterWindows();
  page.design =
      Window(L"GalleryTableDetails")
          .Title(L"ox220obj gallery: table details")
          .Size(520, 540)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Table details", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"The button at a country's left opens its names and codes below it.", kLeft,
                                 56, kWidth))
          .Add(Countries())
          .Add(ox::gallery::Note(L"FeedHint", L"Drag the rows down at their top: the pull window refreshes them.",
                                 kLeft, 304, kWidth))
          .Add(Codes());
  page.events = [](OpenWindow& window) {
    WriteDetails(window.GetHost());
    if (IInterfaceChampTable* codes = TableOf(window, L"Codes")) {
      std::vector<ox::gallery::Country> countries = ox::gallery::Countries();
      std::sort(countries.begin(), countries.end(),
                [](const ox::gallery::Country& a, const ox::gallery::Country& b) { return a.alpha2 < b.alpha2; });
      for (const ox::gallery::Country& country : countries)
        codes->nAjouteLigneTexte(ox::gallery::Cells({country.alpha2, country.name}).c_str(), 0);
      codes->nLibere();
    }
    // The second country's detail is open.
    if (const HWND countries = window[L"Countries"].Hwnd()) {
      const HDC screen = GetDC(nullptr);
      const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
      ReleaseDC(nullptr, screen);
      const int32_t row = MulDiv(20, static_cast<int32_t>(dpi), 96);
      Press(countries, MulDiv(13, static_cast<int32_t>(dpi), 96), row + row / 2);
    }
  };
}
