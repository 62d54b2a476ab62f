// Tables on a window that the library opens by name from authored description bytes, through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

class TableOnAWindow : public AuthoredWindowTest {};

// A table of two edit columns at 16, 16, 200 x 120, then a label below it.
Window Design(const Control& table) {
  return Window(L"Tables").Size(260, 220).Add(table).Add(Label(L"After").Caption(L"After").At(16, 150, 120, 24));
}

Control TwoColumns() {
  Control design = Table(L"Orders").At(16, 16, 200, 120);
  design.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"));
  return design;
}

// The system keeps the bitmaps and regions of the first native scroll bars and frames that it draws for the whole
// process: a first window is opened before the tests count handles.
class WarmUp : public TableOnAWindow {};
TEST_F(WarmUp, AFirstTableOnAWindow) {
  OpenWindow& window = Open(Design(TwoColumns()));
  HWND table = window[L"Orders"].Hwnd();
  ox::test::PumpUntil([&] { return table && IsWindowVisible(table); });
  ox::test::Capture::Window(table);
}

TEST_F(TableOnAWindow, ADescribedTableOpensWithItsWindowAndTheControlAfterItToo) {
  OpenWindow& window = Open(Design(TwoColumns()));
  ControlHandle table = window[L"Orders"];
  ASSERT_TRUE(table.Exists());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return table.Hwnd() && IsWindowVisible(table.Hwnd()); }));
  const RECT rect = table.ScreenRect();
  EXPECT_EQ(rect.right - rect.left, ox::test::Screen::Scaled(200));
  EXPECT_EQ(rect.bottom - rect.top, ox::test::Screen::Scaled(120));
  ControlHandle after = window[L"After"];
  ASSERT_TRUE(after.Exists());
  EXPECT_EQ(after.Text(Property::kCaption), L"After");
}

TEST_F(TableOnAWindow, ALaterRecordWithUnknownBytesInTheTablesBlockStillOpensTheNextControl) {
  Control design = TwoColumns();
  auto& part = design.Own<TablePart>();
  part.tableVersion = 700;
  part.laterTableFields.assign(12, 0xEE);
  OpenWindow& window = Open(Design(design));
  EXPECT_TRUE(window[L"Orders"].Exists());
  ControlHandle after = window[L"After"];
  ASSERT_TRUE(after.Exists());
  EXPECT_EQ(after.Text(Property::kCaption), L"After");
}

}  // namespace
}  // namespace ox::authoring
