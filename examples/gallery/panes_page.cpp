// Lists of panes: a list of order panes designed in the window, a template pane that the program copies twice for
// new draft orders, and a note below that moves down as the list grows.
#include <windows.h>

#include <string>

#include <ox220obj/functions.h>

#include "calls/function_calls.h"
#include "controls/panes.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;
constexpr int32_t kListTop = 88;
constexpr int32_t kFrame = 2;
constexpr int32_t kPaneHeight = 44;
constexpr int32_t kAddPane = 499;

struct Order {
  const wchar_t* number;
  const wchar_t* detail;
};
constexpr Order kOrders[] = {
    {L"Order 1042 \x2013 Anna Berg", L"3 items, 58.20 EUR, shipped 28 Dec"},
    {L"Order 1043 \x2013 Ben Okafor", L"1 item, 12.90 EUR, awaiting payment"},
    {L"Order 1044 \x2013 Carla Duarte", L"5 items, 131.75 EUR, packed"},
};

// A pane's two lines and its button, in the row whose top is at `top` in the list's client area.
std::vector<Control> PaneControls(const std::wstring& suffix, const wchar_t* title, const wchar_t* detail,
                                  int32_t top) {
  return {Label(L"Title" + suffix).Caption(title).Font(L"Segoe UI", 10, true).At(12, top + 4, 330, 18),
          Label(L"Detail" + suffix).Caption(detail).TextColour(RGB(96, 96, 96)).At(12, top + 22, 330, 18),
          Button(L"Open" + suffix).Caption(L"Open").At(kWidth - 2 * kFrame - 92, top + 10, 76, 24)};
}

Control Orders() {
  const int32_t designed = static_cast<int32_t>(std::size(kOrders));
  Control list = PaneList(L"Orders").At(kLeft, kListTop, kWidth, (designed + 1) * kPaneHeight + 2 * kFrame);
  auto& part = list.Own<PaneListPart>();
  // The sunken frame's lower and right sides in the shadow shade, so that they show against the pale page.
  part.style.element.frame.frame.line = kShadeSecond;
  for (int32_t i = 0; i < designed; ++i)
    part.Pane(kPaneHeight, PaneControls(std::to_wstring(i), kOrders[i].number, kOrders[i].detail, i * kPaneHeight), 1);
  part.Template(kPaneHeight, PaneControls(L"New", L"New order \x2013 draft", L"No items yet", designed * kPaneHeight),
                1);
  return list;
}
}  // namespace

OX_GALLERY_PAGE(panes, L"Lists of panes") {
  const int32_t designed = static_cast<int32_t>(std::size(kOrders));
  page.design =
      Window(L"GalleryPanes")
          .Title(L"ox220obj gallery: lists of panes")
          .Size(520, 420)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Lists of panes", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"Three designed orders and two drafts copied from the template.", kLeft, 56,
                                 kWidth))
          .Add(Orders())
          .Add(ox::gallery::Note(L"Below", L"This note sits below the list and moves down as panes are added.", kLeft,
                                 kListTop + (designed + 1) * kPaneHeight + 2 * kFrame + 12, kWidth));
  page.events = [](OpenWindow& window) {
    ox::host::Functions functions(window.GetHost().Library());
    if (!functions.Ready()) return;
    const ox::host::Argument orders =
        ox::host::Argument::Object(window[L"Orders"].Object(), ox::arg::kControlDesignation);
    for (int i = 0; i < 2; ++i) functions.Call(kAddPane, {orders});
  };
}
