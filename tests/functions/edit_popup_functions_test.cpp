// The functions of an edit's pop-up list through the real DLLs: rows added and deleted, the list opened under the
// edit and closed, and the error of a control without an edit part.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;

constexpr int32_t kAdd = 484, kDeleteAll = 485, kOpen = 486, kClose = 487;
constexpr uint32_t kNoEditPart = 10445;

class EditPopupFunctions : public RunningCodeTest {
 protected:
  static Argument Designation(const ControlHandle& control) {
    return Argument::Object(control.Object(), arg::kControlDesignation);
  }
  // The visible list window of the process that lies under the edit, or null.
  static HWND ListUnder(HWND edit) {
    RECT field{};
    GetWindowRect(edit, &field);
    for (HWND list = FindWindowExW(nullptr, nullptr, nullptr, nullptr); list;
         list = FindWindowExW(nullptr, list, nullptr, nullptr)) {
      DWORD process = 0;
      GetWindowThreadProcessId(list, &process);
      RECT rect{};
      GetWindowRect(list, &rect);
      if (process == GetCurrentProcessId() && IsWindowVisible(list) && rect.top >= field.bottom - 1 &&
          rect.top <= field.bottom + 4 && rect.left <= field.left + 4 && rect.left >= field.left - 4)
        return list;
    }
    return nullptr;
  }
};

// The first list window shown in the process makes the system keep the drawing objects of its frame and bars.
class WarmUp : public EditPopupFunctions {};
TEST_F(WarmUp, AFirstPopUpListOpensAndCloses) {
  OpenWindow& window = Open(Window(L"Warm").Size(320, 240).At(100, 100).Add(Edit(L"City").At(20, 20, 200, 24)));
  ControlHandle city = window[L"City"];
  const HWND field = city.Hwnd();
  functions->Call(kAdd, {Designation(city), Argument::Text(L"Paris")});
  functions->Call(kOpen, {Designation(city)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ListUnder(field) != nullptr; }));
  functions->Call(kClose, {Designation(city)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ListUnder(field) == nullptr; }));
}

TEST_F(EditPopupFunctions, RowsAreAddedAndTheListOpensUnderTheEditAndCloses) {
  OpenWindow& window = Open(Window(L"Popups")
                                .Size(320, 240)
                                .At(100, 100)
                                .Add(Edit(L"City").At(20, 20, 200, 24))
                                .Add(Button(L"OK").At(230, 20, 60, 24)));
  ControlHandle city = window[L"City"];
  const HWND field = city.Hwnd();
  // An empty list opens too, and closes.
  functions->Call(kOpen, {Designation(city)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ListUnder(field) != nullptr; }));
  functions->Call(kClose, {Designation(city)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ListUnder(field) == nullptr; }));

  EXPECT_EQ(functions->Call(kAdd, {Designation(city), Argument::Text(L"Paris")}).integer, 0);
  EXPECT_EQ(functions->Call(kAdd, {Designation(city), Argument::Text(L"Lyon")}).integer, 1);
  functions->Call(kOpen, {Designation(city)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ListUnder(field) != nullptr; }));
  functions->Call(kClose, {Designation(city)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ListUnder(field) == nullptr; }));
  // Deleted, the rows start again from 0.
  functions->Call(kDeleteAll, {Designation(city)});
  EXPECT_EQ(functions->Call(kAdd, {Designation(city), Argument::Text(L"Nice")}).integer, 0);

  // A button has no edit part.
  const auto refused = functions->Call(kAdd, {Designation(window[L"OK"]), Argument::Text(L"x")});
  EXPECT_TRUE(refused.Failed());
  EXPECT_EQ(refused.error.number, kNoEditPart);
  EXPECT_EQ(refused.integer, -1);
  for (const int32_t function : {kDeleteAll, kOpen, kClose})
    EXPECT_EQ(functions->Call(function, {Designation(window[L"OK"])}).error.number, kNoEditPart) << function;
}

}  // namespace
}  // namespace ox::authoring
