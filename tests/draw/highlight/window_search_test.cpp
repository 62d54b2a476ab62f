// A search of a window's texts through the real DLLs and the language functions: the found words of a wrapped,
// right-aligned label are highlighted on screen, the current one in its own colour, and stepping moves it.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/combo.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/list.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;

constexpr int32_t kHighlight = 558, kSearch = 560, kNext = 561, kPrevious = 562;
constexpr int32_t kWholeWords = 2;
// The caller reaches a container's children itself: the container searches only its own texts.
constexpr int32_t kNotChildren = 0x10;
constexpr COLORREF kOthers = RGB(220, 0, 0), kCurrent = RGB(0, 150, 0);

int CountNear(const RECT& rect, COLORREF colour) {
  const ox::test::Capture capture = ox::test::Capture::Screen(rect);
  return capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, colour, 50);
}

// The box of the pixels near the colour, in screen coordinates; empty when none.
RECT Box(const RECT& rect, COLORREF colour) {
  const ox::test::Capture capture = ox::test::Capture::Screen(rect);
  RECT box = {LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
  for (int y = 0; y < capture.Height(); ++y)
    for (int x = 0; x < capture.Width(); ++x)
      if (capture.Count(RECT{x, y, x + 1, y + 1}, colour, 50)) {
        box.left = std::min<LONG>(box.left, x + rect.left);
        box.top = std::min<LONG>(box.top, y + rect.top);
        box.right = std::max<LONG>(box.right, x + rect.left + 1);
        box.bottom = std::max<LONG>(box.bottom, y + rect.top + 1);
      }
  return box.left == LONG_MAX ? RECT{} : box;
}

class WindowSearch : public RunningCodeTest {
 protected:
  Argument Designation(void* object) { return Argument::Object(object, arg::kObjectDesignation); }
};

Window RowsWindow() {
  Control orders = ListBox(L"Orders").At(10, 10, 150, 80);
  orders.Own<ListPart>().Rows(L"first order\r\nnothing here\r\norder after order");
  Control pick = ComboBox(L"Pick").At(170, 10, 150, 24);
  pick.Own<ComboPart>().Rows(L"an order\r\nnothing").Editable(false);
  Control typed = ComboBox(L"Typed").At(170, 50, 150, 24);
  typed.Own<ComboPart>().Rows(L"an order\r\nnothing").Editable(true);
  Control area = Container(L"Area").At(10, 100, 200, 60);
  area.Own<ContainerPart>().Add(Label(L"Inside").Caption(L"one order").At(4, 4, 150, 24));
  return std::move(Window(L"Rows")
                       .Size(340, 180)
                       .Add(std::move(orders))
                       .Add(std::move(pick))
                       .Add(std::move(typed))
                       .Add(std::move(area)));
}

// The first list, combo and container of the process fill caches of the system's that stay.
class WarmUp : public WindowSearch {};
TEST_F(WarmUp, AFirstListComboAndContainer) { EXPECT_NE(Open(RowsWindow())[L"Pick"].Hwnd(), nullptr); }

constexpr wchar_t kText[] =
    L"The order ships once the order is paid; a second order waits until the first order has left the warehouse.";

TEST_F(WindowSearch, FoundWordsOfAWrappedRightAlignedLabelAreHighlightedAndSteppedThrough) {
  OpenWindow& window = Open(Window(L"Search")
                                .Size(300, 160)
                                .Background(Rgb(255, 255, 255))
                                .Add(Label(L"Notes")
                                         .Caption(kText)
                                         .Multiline()
                                         .Align(Align::kEnd)
                                         .TextColour(Rgb(0, 0, 0))
                                         .Background(Rgb(255, 255, 255))
                                         .At(10, 10, 200, 120)));
  const RECT label = window[L"Notes"].ScreenRect();
  const auto found = functions->Call(
      kSearch, {Designation(window.Self().Object()), Argument::Text(L"order"), Argument::Integer(kWholeWords),
                Argument::Integer(int32_t(kCurrent)), Argument::Integer(int32_t(kOthers))});
  ASSERT_FALSE(found.Failed());
  EXPECT_EQ(found.integer, 4);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CountNear(label, kOthers) > 0 && CountNear(label, kCurrent) > 0; }))
      << "the occurrences show in their colour, the first one in the current colour";
  // The text wraps onto several lines, and every line ends at the label's right edge.
  const RECT others = Box(label, kOthers);
  EXPECT_GT(others.bottom - others.top, 30) << "occurrences on several lines";
  const RECT first = Box(label, kCurrent);
  // The next one becomes current: the current colour moves down or right.
  functions->Call(kNext, {Designation(window.Self().Object())});
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const RECT now = Box(label, kCurrent);
    return !IsRectEmpty(&now) && (now.top != first.top || now.left != first.left);
  }));
  // Back to the first one, then before it: the last one.
  functions->Call(kPrevious, {Designation(window.Self().Object())});
  functions->Call(kPrevious, {Designation(window.Self().Object())});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Box(label, kCurrent).top > first.top; })) << "the last one";
}

TEST_F(WindowSearch, SteppingWithoutASearchIsAnErrorAndHighlightingEverywhereCounts) {
  OpenWindow& window = Open(Window(L"Plain").Size(300, 100).Add(Label(L"Line").Caption(L"a b a").At(10, 10, 200, 30)));
  const auto step = functions->Call(kNext, {Designation(window.Self().Object())});
  EXPECT_TRUE(step.Failed());
  EXPECT_EQ(step.error.number, 10478u);
  const auto marked = functions->Call(kHighlight, {Designation(window.Self().Object()), Argument::Text(L"a")});
  EXPECT_EQ(marked.integer, 2);
  // Nothing found: no occurrence, no error, and stepping through the empty result selects nothing.
  const auto none = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"zzz")});
  EXPECT_EQ(none.integer, 0);
  EXPECT_FALSE(functions->Call(kNext, {Designation(window.Self().Object())}).Failed());
}

// An edit's text is searched after its caption: the occurrence shown is selected in the edit, and kept as the
// selection the edit shows without the focus. A password's text is never searched.
TEST_F(WindowSearch, TheOccurrenceShownInAnEditIsSelectedAndAPasswordIsNotSearched) {
  Control password = Edit(L"Secret").At(10, 50, 200, 24);
  password.Own<EditPart>().Password();
  OpenWindow& window = Open(Window(L"Edits")
                                .Size(300, 120)
                                .Add(Edit(L"Notes").At(10, 10, 200, 24))
                                .Add(std::move(password))
                                .Add(Button(L"OK").At(220, 10, 60, 24)));
  SetWindowTextW(window[L"Notes"].Hwnd(), L"an order and an order");
  SetWindowTextW(window[L"Secret"].Hwnd(), L"order");
  const auto selection = [&] {
    DWORD start = 0, end = 0;
    SendMessageW(window[L"Notes"].Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::make_pair(int(start), int(end));
  };
  const auto found = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"order")});
  ASSERT_FALSE(found.Failed());
  EXPECT_EQ(found.integer, 2);
  EXPECT_EQ(selection(), std::make_pair(3, 8));
  functions->Call(kNext, {Designation(window.Self().Object())});
  EXPECT_EQ(selection(), std::make_pair(16, 21));
  // Wrapping round to the first one.
  functions->Call(kNext, {Designation(window.Self().Object())});
  EXPECT_EQ(selection(), std::make_pair(3, 8));
  // Once the text changes, its occurrences are gone: a new search finds the new text's.
  SetWindowTextW(window[L"Notes"].Hwnd(), L"order");
  const auto again = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"order")});
  EXPECT_EQ(again.integer, 1);
}

// A list searches its rows' texts after its caption, and a combo without typing its shown value and its drop-down's
// rows. A container adds its children's matches, unless told not to; the window, which asks every control itself,
// counts a nested control's matches once.
TEST_F(WindowSearch, RowsAComboShownValueAndAContainersChildrenAreSearched) {
  OpenWindow& window = Open(RowsWindow());
  window[L"Pick"].Set(Property::kValue, 1);
  const auto highlight = [&](const wchar_t* control, const wchar_t* text, int32_t options) {
    void* designated = control ? window[control].Object() : window.Self().Object();
    return functions->Call(kHighlight, {Designation(designated), Argument::Text(text), Argument::Integer(options)})
        .integer;
  };
  EXPECT_EQ(highlight(L"Orders", L"order", 0), 3);
  EXPECT_EQ(highlight(L"Orders", L"order", kWholeWords), 3);
  EXPECT_EQ(highlight(L"Orders", L"here", 0), 1);
  // The shown value "an order", then the drop-down's row of the same text.
  EXPECT_EQ(highlight(L"Pick", L"order", 0), 2);
  EXPECT_EQ(highlight(L"Pick", L"nothing", 0), 1) << "a row that is not shown";
  // A combo with typing searches its edit part's text instead.
  window[L"Typed"].Set(Property::kValue, L"order by order");
  EXPECT_EQ(highlight(L"Typed", L"order", 0), 2 + 1);
  EXPECT_EQ(highlight(L"Area", L"order", 0), 1);
  EXPECT_EQ(highlight(L"Area", L"order", kNotChildren), 0);
  EXPECT_EQ(highlight(nullptr, L"order", 0), 3 + 2 + 3 + 1);
  // An empty text finds nothing, in the rows either.
  EXPECT_EQ(highlight(nullptr, L"", 0), 0);
  const auto found = functions->Call(kSearch, {Designation(window.Self().Object()), Argument::Text(L"order")});
  EXPECT_EQ(found.integer, 1 + 2) << "only the label's and the edit part's occurrences are ones to step to";
}

}  // namespace
}  // namespace ox::authoring
