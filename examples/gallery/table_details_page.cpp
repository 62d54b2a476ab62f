// Table details: orders whose rows open a detail window below their cells by the expand button at their left (the
// second row is open), and a feed whose rows, dragged down at their top, show the pull window above them.
#include <windows.h>

#include <initializer_list>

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
constexpr int32_t kDetailHeight = 58;
// The room of the expand button at the left of each row.
constexpr int32_t kButtonColumn = 28;

Control Line(const wchar_t* name, const wchar_t* text, int32_t x, int32_t y, int32_t width, bool bold = false) {
  return Label(name)
      .Caption(text)
      .At(x, y, width, 18)
      .Font(ox::gallery::kFace, 9, bold)
      .TextColour(bold ? ox::gallery::kInkColour : ox::gallery::kMutedColour);
}

void RegisterWindows() {
  const Window detail =
      InternalWindowOf(L"IW_GalleryOrderDetail", kWidth, kDetailHeight,
                       {Label(L"DetailCard").At(0, 0, kWidth, kDetailHeight).Background(Rgb(240, 245, 252)),
                        Line(L"DetailTitle", L"Two parcels, sent on Monday", 40, 8, 300, true),
                        Line(L"DetailNote", L"Signed for at the door; the invoice went by mail.", 40, 30, 380)});
  ox::host::RegisterDescription(detail.Name(), detail.Bytes(), ox::host::kInternalWindow);
  const Window pull = InternalWindowOf(L"IW_GalleryPull", kWidth, 48,
                                       {Label(L"PullCard").At(0, 0, kWidth, 48).Background(Rgb(232, 240, 250)),
                                        Line(L"PullText", L"Release to see the latest posts", 0, 15, kWidth, true)
                                            .Align(Align::kCentre, Align::kCentre)});
  ox::host::RegisterDescription(pull.Name(), pull.Bytes(), ox::host::kInternalWindow);
}

Control Orders() {
  Control table = Table(L"Orders").At(kLeft, 88, kWidth, 190);
  auto& part = table.Own<TablePart>();
  part.Column(L"Open", Edit(L"cellOpen"), kButtonColumn)
      .Column(L"Order", Edit(L"cellOrder"), 90)
      .Column(L"Customer", Edit(L"cellCustomer"), 200)
      .Column(L"Total", Edit(L"cellTotal"), 100);
  // The expand buttons' column holds no values: it takes no typing, so its title shows no search button.
  part.columns[0].title = L"";
  constexpr size_t kEditableOption = 6;
  part.columns[0].options[kEditableOption] = 0;
  part.detailWindow = L"IW_GalleryOrderDetail";
  ox::gallery::StyleTable(part);
  return table;
}

Control Feed() {
  Control table = Table(L"Feed").At(kLeft, 336, kWidth, 170);
  auto& part = table.Own<TablePart>();
  part.Column(L"Post", Edit(L"cellPost"), 300).Column(L"When", Edit(L"cellWhen"), 120);
  part.pullToRefresh = 1;
  part.pullWindow = L"IW_GalleryPull";
  part.forcedPixelScrolling = 1;
  ox::gallery::StyleTable(part);
  return table;
}

void Fill(OpenWindow& window, const wchar_t* name, std::initializer_list<const wchar_t*> rows) {
  auto* root = static_cast<IObjetRacine*>(window[name].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* table = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw));
  for (const wchar_t* row : rows) table->nAjouteLigneTexte(row, 0);
  table->nLibere();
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
          .Add(ox::gallery::Note(L"Hint", L"The button at a row's left opens its detail below its cells.", kLeft, 56,
                                 kWidth))
          .Add(Orders())
          .Add(ox::gallery::Note(L"FeedHint", L"Drag the rows down at their top: the pull window refreshes them.",
                                 kLeft, 304, kWidth))
          .Add(Feed());
  page.events = [](OpenWindow& window) {
    Fill(window, L"Orders",
         {L"\tA-1041\tMarta Ruiz\t128.40", L"\tA-1042\tJonas Berg\t76.00", L"\tA-1043\tAiko Sato\t212.15",
          L"\tA-1044\tLeo Martin\t39.90"});
    Fill(window, L"Feed",
         {L"Spring timetable is out\t09:40", L"Road works on the bridge\t08:15", L"New library hours\tyesterday",
          L"Market moves to the square\tyesterday"});
    // The second order's detail is open.
    if (const HWND orders = window[L"Orders"].Hwnd()) {
      const HDC screen = GetDC(nullptr);
      const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
      ReleaseDC(nullptr, screen);
      const int32_t row = MulDiv(20, static_cast<int32_t>(dpi), 96);
      Press(orders, MulDiv(13, static_cast<int32_t>(dpi), 96), row + row / 2);
    }
  };
}
