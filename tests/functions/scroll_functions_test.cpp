// The scrollable size of a window and the queries of the scroll-bar controls that a control carries, through the
// function table with the window's code running.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include <ox220obj/control_reference.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kScrollableSize = 318, kBarPosition = 581, kBarUsable = 638, kBarPositions = 649;
constexpr uint32_t kDesignation = arg::kControlDesignation, kObjectDesignation = arg::kObjectDesignation;

bool HasStyle(HWND hwnd, LONG style) { return (GetWindowLongW(hwnd, GWL_STYLE) & style) != 0; }

class ScrollFunctions : public RunningCodeTest {
 protected:
  // The system draws scroll bars from pictures that it makes once per process: one is shown before any test.
  static void SetUpTestSuite() {
    RunningCodeTest::SetUpTestSuite();
    const HWND warm = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL | WS_VISIBLE, 0,
                                      0, 200, 120, nullptr, nullptr, nullptr, nullptr);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = 1000;
    info.nPage = 100;
    SetScrollInfo(warm, SB_HORZ, &info, TRUE);
    SetScrollInfo(warm, SB_VERT, &info, TRUE);
    UpdateWindow(warm);
    ox::test::PumpPending();
    DestroyWindow(warm);
  }

  OpenWindow& OpenOrders() {
    OpenWindow& window =
        Open(Window(L"Orders").Size(360, 200).Add(Button(L"Print").Caption(L"Print").At(16, 16, 100, 28)));
    RunIn(window.Hwnd());
    return window;
  }
  // The designation of the control or window of a native window, as the VM hands it.
  Argument Designation(HWND hwnd, uint32_t code = kDesignation) {
    return Argument::Object(ReferenceOf(Face(hwnd))->pclGetElement(), code);
  }
  CallResult SetSize(const Argument& designation, int32_t width, int32_t height) {
    return functions->Call(kScrollableSize, {designation, Argument::Integer(width), Argument::Integer(height)});
  }
};

TEST_F(ScrollFunctions, AWindowScrollsOverTheSizeItIsGivenAndMinusOneKeepsASide) {
  OpenWindow& window = OpenOrders();
  const HWND hwnd = window.Hwnd();
  EXPECT_FALSE(HasStyle(hwnd, WS_HSCROLL));
  EXPECT_FALSE(HasStyle(hwnd, WS_VSCROLL));

  // Wider than the window and lower: only the horizontal bar appears.
  EXPECT_FALSE(SetSize(Designation(hwnd), 1200, 60).Failed());
  ox::test::PumpPending();
  EXPECT_TRUE(HasStyle(hwnd, WS_HSCROLL));
  EXPECT_FALSE(HasStyle(hwnd, WS_VSCROLL));
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE;
  ASSERT_TRUE(GetScrollInfo(hwnd, SB_HORZ, &info));
  EXPECT_GE(info.nMax, 1100);

  // Then taller too; -1 keeps the width.
  EXPECT_FALSE(SetSize(Designation(hwnd), -1, 900).Failed());
  ox::test::PumpPending();
  EXPECT_TRUE(HasStyle(hwnd, WS_VSCROLL));
  EXPECT_TRUE(HasStyle(hwnd, WS_HSCROLL));
}

TEST_F(ScrollFunctions, OnlyAWindowTakesAScrollableSize) {
  OpenWindow& window = OpenOrders();
  const HWND print = window[L"Print"].Hwnd();
  const CallResult refused = SetSize(Designation(print), 500, 500);
  EXPECT_EQ(refused.error.number, 10142u);
  EXPECT_FALSE(HasStyle(window.Hwnd(), WS_HSCROLL));
  // No designation changes nothing and reports nothing.
  EXPECT_FALSE(SetSize(Argument::Object(nullptr, kDesignation), 500, 500).Failed());
  EXPECT_FALSE(HasStyle(window.Hwnd(), WS_VSCROLL));
}

TEST_F(ScrollFunctions, ControlsWithoutScrollBarControlsAnswerAsHavingNone) {
  OpenWindow& window = OpenOrders();
  struct Case {
    int32_t function;
    std::vector<int32_t> integers;  // after the designation
    int64_t expected;
  };
  const Case cases[] = {
      {kBarPosition, {}, 1},      {kBarPosition, {0}, 1}, {kBarPosition, {1, 5}, 1},    {kBarPosition, {2}, 0},
      {kBarPosition, {-1, 3}, 0}, {kBarPositions, {}, 0}, {kBarPositions, {0}, 0},      {kBarPositions, {7}, 0},
      {kBarUsable, {}, 0},        {kBarUsable, {1}, 0},   {kBarUsable, {INT32_MAX}, 0},
  };
  for (HWND hwnd : {window[L"Print"].Hwnd(), window.Hwnd()}) {
    for (const Case& c : cases) {
      std::vector<Argument> arguments{Designation(hwnd, c.function == kBarUsable ? kDesignation : kObjectDesignation)};
      for (int32_t n : c.integers) arguments.push_back(Argument::Integer(n));
      const CallResult result = functions->Call(c.function, arguments);
      EXPECT_FALSE(result.Failed()) << c.function;
      EXPECT_EQ(result.integer, c.expected) << c.function << " with " << c.integers.size() << " integers";
    }
  }
  // A designation of nothing has no control: 0 for every query.
  EXPECT_EQ(functions->Call(kBarPosition, {Argument::Object(nullptr, kObjectDesignation)}).integer, 0);
  EXPECT_EQ(functions->Call(kBarPositions, {Argument::Object(nullptr, kObjectDesignation)}).integer, 0);
  EXPECT_EQ(functions->Call(kBarUsable, {Argument::Object(nullptr, kDesignation)}).integer, 0);
}

// A multiline edit carries a vertical scroll-bar control: a new position moves the bar and scrolls the text to that
// line, as when the bar's box is dragged there; the position read back is the new one.
TEST_F(ScrollFunctions, ANewPositionMovesTheBarAndScrollsTheControl) {
  Control notes = Edit(L"Notes").At(16, 16, 200, 100);
  notes.Own<EditPart>().Multiline().Bars(EditBars::kAlways, EditBars::kNone);
  OpenWindow& window = Open(Window(L"Journal").Size(360, 200).Add(std::move(notes)));
  RunIn(window.Hwnd());
  std::wstring lines;
  for (int32_t n = 1; n <= 60; ++n) lines += L"Line " + std::to_wstring(n) + L"\r\n";
  window[L"Notes"].Set(Property::kValue, lines);
  ox::test::PumpPending();
  const HWND edit = window[L"Notes"].Hwnd();
  const auto position = [&](std::vector<int32_t> integers) {
    std::vector<Argument> arguments{Designation(edit, kObjectDesignation)};
    for (int32_t n : integers) arguments.push_back(Argument::Integer(n));
    return functions->Call(kBarPosition, arguments).integer;
  };
  ASSERT_EQ(position({1}), 1);
  ASSERT_GT(functions->Call(kBarPositions, {Designation(edit, kObjectDesignation)}).integer, 11);
  EXPECT_EQ(position({1, 11}), 1);  // the position before the change
  EXPECT_EQ(position({}), 11);
  ox::test::PumpPending();
  EXPECT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 10);
  EXPECT_EQ(position({1, 1}), 11);
  EXPECT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

// A scrolling container carries its two scroll-bar controls from its opening, before any module asked for them:
// their positions are the window's bars', and a new position scrolls the area as the bar's box dragged there. A
// container that does not scroll answers as having none.
TEST_F(ScrollFunctions, AScrollingContainersBarsAnswerFromItsOpeningAndANewPositionScrollsIt) {
  Control top = Button(L"Top").Caption(L"Top").At(8, 8, 80, 24);
  Control area = Container(L"Area").At(16, 16, 200, 150);
  area.Own<ContainerPart>().VirtualSize(-1, 600).Add(top);
  Control plain = Container(L"Plain").At(230, 16, 100, 150);
  plain.Own<ContainerPart>().Add(Button(L"Alone").Caption(L"Alone").At(8, 8, 80, 24));
  OpenWindow& window = Open(Window(L"Boxes").Size(360, 200).Add(std::move(area)).Add(std::move(plain)));
  RunIn(window.Hwnd());
  const HWND scrolled = window[L"Area"].Hwnd();
  ASSERT_NE(scrolled, nullptr);
  const auto call = [&](HWND hwnd, int32_t function, std::vector<int32_t> integers) {
    std::vector<Argument> arguments{Designation(hwnd, kObjectDesignation)};
    for (int32_t n : integers) arguments.push_back(Argument::Integer(n));
    const CallResult result = functions->Call(function, arguments);
    EXPECT_FALSE(result.Failed());
    return result.integer;
  };
  const HWND button = GetWindow(scrolled, GW_CHILD);
  ASSERT_NE(button, nullptr);
  const auto topOfButton = [&] {
    RECT rc{};
    GetWindowRect(button, &rc);
    MapWindowPoints(nullptr, scrolled, reinterpret_cast<POINT*>(&rc), 2);
    return int32_t(rc.top);
  };

  SendMessageW(scrolled, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 120), 0);
  ASSERT_EQ(GetScrollPos(scrolled, SB_VERT), 120);
  EXPECT_EQ(call(scrolled, kBarPosition, {}), 121) << "the vertical bar's position, plus one";
  EXPECT_EQ(call(scrolled, kBarPosition, {0}), 1) << "the horizontal bar stands at its start";
  EXPECT_EQ(call(scrolled, kBarPosition, {1, 41}), 121) << "the position before the change";
  EXPECT_EQ(GetScrollPos(scrolled, SB_VERT), 40);
  EXPECT_EQ(topOfButton(), 8 - 40) << "the children moved with the area";
  EXPECT_EQ(call(scrolled, kBarPosition, {}), 41);
  EXPECT_EQ(call(scrolled, kBarPosition, {1, 1}), 41);
  EXPECT_EQ(GetScrollPos(scrolled, SB_VERT), 0);
  EXPECT_EQ(topOfButton(), 8);

  const HWND still = window[L"Plain"].Hwnd();
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(call(still, kBarPosition, {}), 1);
  EXPECT_EQ(call(still, kBarPosition, {1, 5}), 1);
  EXPECT_EQ(call(still, kBarPosition, {}), 1) << "no bar took the position";
  EXPECT_EQ(call(still, kBarPositions, {1}), 0);
}

}  // namespace
}  // namespace ox::authoring
