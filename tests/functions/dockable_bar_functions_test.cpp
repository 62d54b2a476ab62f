// A dockable bar's place read, docked at an edge and floated through the function table, on a window that the
// library opened by name, with the window's code running.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kState = 210, kDock = 211, kFloat = 212;
constexpr uint32_t kNotABar = 10092, kSideFour = 10449, kBadValue = 10042;

// What a row expects of the bar afterwards: its state, and where it stands: a docked bar's rectangle in the
// window's client area, or the top-left corner of a floating bar's frame in that area.
struct Row {
  const char* what;
  int32_t function;
  const wchar_t* control;
  std::vector<int32_t> integers;
  uint32_t error;
  int32_t state;
  RECT place;
};

class DockableBarFunctions : public RunningCodeTest {};

TEST_F(DockableBarFunctions, TheStateDockingAndFloatingAnswerAndMoveTheBarOrReportTheirErrors) {
  // A bar sized to its three buttons of 20, 30 and 40 pixels: 106 by 26 in a row, 46 by 76 in a column.
  Control bar = DockableBar(L"Bar").At(0, 0, 400, 30);
  DockableBarPart& part = bar.Own<DockableBarPart>();
  part.AutomaticSize(true);
  const int32_t widths[] = {20, 30, 40};
  for (int32_t i = 0; i < 3; ++i) part.Add(Button(L"Item" + std::to_wstring(i)).Caption(L"").At(0, 0, widths[i], 20));
  OpenWindow& window =
      Open(Window(L"Docks").Size(400, 300).Add(bar).Add(Button(L"Below").Caption(L"Below").At(16, 60, 100, 24)));
  RunIn(window.Hwnd());
  const HWND barHwnd = window[L"Bar"].Hwnd();
  ASSERT_NE(barHwnd, nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(barHwnd) != FALSE; }));
  RECT client{};
  GetClientRect(window.Hwnd(), &client);
  const int32_t h = client.bottom;

  const Row rows[] = {
      {"at the top", kState, L"Bar", {}, 0, 0, {0, 0, 106, 26}},
      {"not a bar", kState, L"Below", {}, kNotABar, 0, {0, 0, 106, 26}},
      {"to the left at 50", kDock, L"Bar", {2, 0, 50}, 0, 2, {0, 50, 46, 126}},
      {"side 4", kDock, L"Bar", {4, 10, 10}, kSideFour, 2, {0, 50, 46, 126}},
      {"side 5", kDock, L"Bar", {5}, kBadValue, 2, {0, 50, 46, 126}},
      {"side -1", kDock, L"Bar", {-1, 0}, kBadValue, 2, {0, 50, 46, 126}},
      {"omitted side: the top", kDock, L"Bar", {}, 0, 0, {0, 0, 106, 26}},
      {"dock not a bar", kDock, L"Below", {1}, kNotABar, 0, {0, 0, 106, 26}},
      {"floated at 100, 80", kFloat, L"Bar", {100, 80}, 0, 4, {100, 80, 0, 0}},
      {"floating, moved to 150, 90", kFloat, L"Bar", {150, 90}, 0, 4, {150, 90, 0, 0}},
      {"float not a bar", kFloat, L"Below", {}, kNotABar, 4, {150, 90, 0, 0}},
      {"floating, docked at the bottom", kDock, L"Bar", {1, 0, 0}, 0, 1, {0, h - 26, 106, h}},
      {"floated with omitted place", kFloat, L"Bar", {}, 0, 4, {0, 0, 0, 0}},
  };
  const auto designation = [&](const wchar_t* name) {
    return Argument::Object(ReferenceOf(Face(window[name].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<Argument> arguments{designation(row.control)};
    for (int32_t n : row.integers) arguments.push_back(Argument::Integer(n));
    const CallResult result = functions->Call(row.function, arguments);
    ox::test::PumpPending();
    EXPECT_EQ(result.Failed() ? result.error.number : 0u, row.error);
    if (row.function == kState) EXPECT_EQ(result.integer, row.error != 0 ? 0 : row.state);
    EXPECT_EQ(functions->Call(kState, {designation(L"Bar")}).integer, row.state);
    RECT rect{};
    if (row.state == 4) {
      const HWND frame = GetParent(barHwnd);
      ASSERT_NE(frame, window.Hwnd());
      EXPECT_TRUE(IsWindowVisible(frame));
      GetWindowRect(frame, &rect);
      MapWindowPoints(nullptr, window.Hwnd(), reinterpret_cast<POINT*>(&rect), 2);
      EXPECT_EQ(rect.left, row.place.left);
      EXPECT_EQ(rect.top, row.place.top);
    } else {
      ASSERT_EQ(GetParent(barHwnd), window.Hwnd());
      GetWindowRect(barHwnd, &rect);
      MapWindowPoints(nullptr, window.Hwnd(), reinterpret_cast<POINT*>(&rect), 2);
      EXPECT_EQ(rect.left, row.place.left);
      EXPECT_EQ(rect.top, row.place.top);
      EXPECT_EQ(rect.right, row.place.right);
      EXPECT_EQ(rect.bottom, row.place.bottom);
    }
  }
}

}  // namespace
}  // namespace ox::authoring
