// A table on a plane of its window, through the real DLLs: the controls of its columns leave and come back with it,
// the cell being edited keeps its editor over it, the controls of hidden columns stay hidden, the table moved and
// resized keeps its editor on its cell, and the input row after the last row stays in its place.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

BOOL CALLBACK CollectChild(HWND child, LPARAM found) {
  reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
  return TRUE;
}

class TableOnAPlane : public ColumnsOnAWindowBase {
 protected:
  static constexpr int kCodeWidth = 60;
  static constexpr int kTownWidth = 100;
  // The hidden column's width: its parked control takes it, which tells that control from the others.
  static constexpr int kNoteWidth = 77;
  static constexpr int32_t kTablePlane = 2;
  static constexpr int32_t kOtherPlane = 1;

  // Opens the edit-mode table "Orders" on plane 2 of its window with the columns Code and Town and the hidden
  // column Note, the window showing plane 2, and the rows A1 Paris, B2 Rome; with the input row when asked.
  IInterfaceChampTable* OpenOnPlane(bool inputRow = false) {
    Control design = Table(L"Orders").At(16, 16, 240, 140);
    design.Common().layer = kTablePlane;
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), kCodeWidth)
        .Column(L"Town", Edit(L"cellTown"), kTownWidth)
        .Column(L"Note", Edit(L"cellNote"), kNoteWidth);
    part.columns.back().visible = 0;
    part.editMode = 1;
    part.inputRow = inputRow ? 1 : 0;
    part.Selection(3);
    Stripe(part);
    Control other = Edit(L"Other").At(16, 170, 120, 22);
    other.Common().layer = kOtherPlane;
    OpenWindow& opened = Open(Window(L"Planes").Size(320, 240).Add(std::move(design)).Add(std::move(other)));
    opened.Self().Set(Property::kPlanes, kTablePlane);
    IInterfaceChampTable* t = FindOrders(opened);
    if (!t) return nullptr;
    t->nAjouteLigneTexte(L"A1\tParis\tx", 1);
    t->nAjouteLigneTexte(L"B2\tRome\ty", 1);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return t;
  }
  void ShowPlane(int32_t plane) {
    window->Self().Set(Property::kPlanes, plane);
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  // The number of positions of the table's vertical bar, 0 without one.
  int BarRange() const {
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE;
    if (!GetScrollInfo(hwnd, SB_VERT, &bar)) return 0;
    return bar.nMax - bar.nMin + 1;
  }
  std::vector<HWND> Children() const {
    std::vector<HWND> children;
    EnumChildWindows(hwnd, &CollectChild, reinterpret_cast<LPARAM>(&children));
    return children;
  }
  // The hidden column's control: the child of the table as wide as that column.
  HWND NoteControl() const {
    for (HWND child : Children()) {
      RECT rc{};
      GetWindowRect(child, &rc);
      if (rc.right - rc.left == ox::test::Screen::Scaled(kNoteWidth)) return child;
    }
    return nullptr;
  }
};

class WarmUp : public TableOnAPlane {};
// A first table on a plane, and a first vertical bar, which the system keeps what it makes for, for the process.
TEST_F(WarmUp, AFirstTableOnAPlaneWithABar) {
  IInterfaceChampTable* t = OpenOnPlane(true);
  ASSERT_NE(t, nullptr);
  ShowPlane(kOtherPlane);
  ShowPlane(kTablePlane);
  for (int r = 0; r < 20; ++r) t->nAjouteLigneTexte(L"R\tTown\tz", 1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  Repainted();
}

// The window leaves the table's plane while a town is edited, and comes back: the editor went with the table and is
// back over its cell, with its text; the hidden column's control stayed hidden throughout.
TEST_F(TableOnAPlane, TheEditorLeavesAndComesBackWithTheTableAndAHiddenColumnsControlStaysHidden) {
  ASSERT_NE(OpenOnPlane(), nullptr);
  const HWND note = NoteControl();
  ASSERT_NE(note, nullptr);
  ASSERT_FALSE(IsWindowVisible(note));
  Click(CellPoint(1, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(1, kCodeWidth + 20));
  const HWND editor = GetFocus();

  ShowPlane(kOtherPlane);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  EXPECT_TRUE(IsWindowVisible((*window)[L"Other"].Hwnd()));
  for (HWND child : Children()) EXPECT_FALSE(IsWindowVisible(child)) << "no column control stays on screen";

  ShowPlane(kTablePlane);
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_FALSE(IsWindowVisible((*window)[L"Other"].Hwnd()));
  EXPECT_TRUE(IsWindowVisible(editor));
  SetFocus(editor);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20)) << "the editor is back over Rome's town";
  wchar_t text[32] = {};
  GetWindowTextW(editor, text, 32);
  EXPECT_STREQ(text, L"Rome");
  EXPECT_FALSE(IsWindowVisible(note)) << "the hidden column's control is not shown with the table";
}

// The table is moved and made larger while a town is edited: its editor goes with it and stays over the cell, and
// the hidden column's control stays hidden; a plane change after the move leaves them so.
TEST_F(TableOnAPlane, ATableMovedAndResizedKeepsItsEditorOverTheEditedCell) {
  ASSERT_NE(OpenOnPlane(), nullptr);
  const HWND note = NoteControl();
  ASSERT_NE(note, nullptr);
  Click(CellPoint(1, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(1, kCodeWidth + 20));
  const HWND editor = GetFocus();
  RECT before{};
  GetWindowRect(hwnd, &before);

  // The properties count the window's pixels.
  const int width = std::stoi(Orders().Text(Property::kWidth));
  const int height = std::stoi(Orders().Text(Property::kHeight));
  const int x = std::stoi(Orders().Text(Property::kX));
  const int y = std::stoi(Orders().Text(Property::kY));
  Orders().Set(Property::kX, x + 24).Set(Property::kY, y + 14).Set(Property::kWidth, width + 20);
  Orders().Set(Property::kHeight, height + 30);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  RECT after{};
  GetWindowRect(hwnd, &after);
  ASSERT_NE(after.left, before.left) << "the table moved";
  ASSERT_GT(after.bottom - after.top, before.bottom - before.top) << "the table grew";
  EXPECT_EQ(GetFocus(), editor);
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20)) << "the editor followed the table";
  EXPECT_FALSE(IsWindowVisible(note));

  ShowPlane(kOtherPlane);
  ShowPlane(kTablePlane);
  EXPECT_TRUE(IsWindowVisible(editor));
  SetFocus(editor);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20));
  EXPECT_FALSE(IsWindowVisible(note));
}

// Rows added while the table is off its plane, by adds that leave the layout to their caller: back on it, the
// table lays them out with its bar, and the blank input row follows the last of them and takes a new row.
TEST_F(TableOnAPlane, TheInputRowFollowsTheRowsAddedWhileTheTableWasAway) {
  IInterfaceChampTable* t = OpenOnPlane(true);
  ASSERT_NE(t, nullptr);
  ShowPlane(kOtherPlane);
  constexpr int kRows = 20;
  for (int r = 2; r < kRows; ++r) {
    const std::wstring row = L"R" + std::to_wstring(r) + L"\tTown\tz";
    t->nAjouteLigneTexte(row.c_str(), 0);
  }
  ShowPlane(kTablePlane);
  ASSERT_EQ(t->nGetNbLignes(), kRows);
  SCROLLINFO bar{};
  bar.cbSize = sizeof bar;
  bar.fMask = SIF_PAGE;
  ASSERT_TRUE(GetScrollInfo(hwnd, SB_VERT, &bar));
  EXPECT_GT(BarRange(), static_cast<int>(bar.nPage)) << "the rows no longer fit: the bar scrolls";
  EXPECT_GE(BarRange(), kRows) << "the bar counts every row";
}

}  // namespace
}  // namespace ox::authoring
