// Ctrl+C on a table of a window that the library opens by name, with the real keyboard, through the real DLLs: the
// selected rows, or the selected cells, reach the clipboard as tab-separated text.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "support/input.h"
#include "support/pump.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

std::wstring Clipboard() {
  std::wstring text = L"(nothing)";
  if (!OpenClipboard(nullptr)) return L"(closed)";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    const SIZE_T bytes = GlobalSize(data);
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      text.assign(units, wcsnlen(units, bytes / sizeof(wchar_t)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

class TableCopyOnAWindow : public ColumnsOnAWindowBase {
 protected:
  void OpenTable() {
    Control design = Table(L"Orders").At(16, 16, 240, 140);
    auto& part = design.Own<TablePart>();
    part.Column(L"A", Edit(L"cellA"), 80).Column(L"B", Edit(L"cellB"), 80).Column(L"C", Edit(L"cellC"), 60);
    part.MultiSelection(true);
    ASSERT_NE(OpenOrders(std::move(design), 300, 200), nullptr);
    for (const wchar_t* row : {L"A1\tB1\tC1", L"A2\tB2\tC2", L"A3\tB3\tC3"}) face->nAjouteLigneTexte(row, 0);
    // The third column is hidden: a copy leaves it out.
    Set(Column(2), Property::kVisible, 0);
  }
  std::wstring CopyWithCtrlC() {
    if (OpenClipboard(nullptr)) {
      EmptyClipboard();
      CloseClipboard();
    }
    SetForegroundWindow(window->Hwnd());
    SetFocus(hwnd);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    keyboard.Down(VK_CONTROL);
    keyboard.Press('C');
    keyboard.Up(VK_CONTROL);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return Clipboard();
  }
  ox::test::Keyboard keyboard;
};

// The system keeps the bitmaps and regions of the first native scroll bars and frames that it draws for the whole
// process: a first table is opened and copied before the tests count handles.
class WarmUp : public TableCopyOnAWindow {};
TEST_F(WarmUp, AFirstTableOnAWindowCopied) {
  OpenTable();
  face->SelectionneLigne(0);
  CopyWithCtrlC();
}

TEST_F(TableCopyOnAWindow, CtrlCCopiesTheSelectedRowsOrTheSelectedCellsWithoutTheHiddenColumn) {
  OpenTable();
  face->SelectionneLigne(2);
  face->AjouteSelection(0);
  EXPECT_EQ(CopyWithCtrlC(), L"A3\tB3\r\nA1\tB1");
  SetCell(0, 0, Property::kSelected, 1);
  SetCell(0, 1, Property::kSelected, 1);
  SetCell(1, 0, Property::kSelected, 1);
  EXPECT_EQ(CopyWithCtrlC(), L"A1\tB1\r\nA2");
}

}  // namespace
}  // namespace ox::authoring
