// A table bound to a data file of the stand-in host's engine, on a window that the library opens by name, through the
// real DLLs: Ctrl+A over many records asks first and selects them only on Yes, and the width fit measures the first
// ten records of the file and no more.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/database_manager.h>
#include <ox220obj/functions.h>
#include <ox220obj/table_interface.h>
#include <ox220obj/value.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "data/data_engine.h"
#include "runtime/host_runtime.h"
#include "support/clipboard.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

namespace data = ox::host::data;

// The dialogs' Yes/No question, which a list asks through the VM.
constexpr int32_t kDialogsFamily = 1, kYesNo = 6;
constexpr int32_t kSelectionCount = 223;
constexpr uint32_t kLargeSelectionText = 4319;

class TableBoundRecords : public ColumnsOnAWindowBase {
 protected:
  void SetUp() override {
    ColumnsOnAWindowBase::SetUp();
    data::ResetDatabase();
    host::ClearBuiltinCalls();
  }
  void TearDown() override {
    ColumnsOnAWindowBase::TearDown();
    host::SetBuiltinAnswer(kDialogsFamily, kYesNo, std::nullopt);
    TheHost().Library().StopHostTexts();
    data::ResetDatabase();
  }
  // A file NAMES of one unique item NAME, with a record per name in order.
  static void NamesFile(const std::vector<std::wstring>& names) {
    ASSERT_TRUE(data::CreateDataFile(L"NAMES", {{.name = L"NAME", .key = QfKey::kUnique}}));
    for (const std::wstring& name : names) ASSERT_TRUE(data::AddRecord(L"NAMES", {name}));
  }
  // A table browsing NAMES in one column bound to NAME, of several selected rows or one.
  IInterfaceChampTable* OpenNames(bool multiple) {
    Control design = Table(L"Orders").At(16, 16, 240, 150);
    auto& part = design.Own<TablePart>();
    part.Content(ListContent::kBound);
    part.source = L"NAMES";
    part.Column(L"Name", Edit(L"cellName"), 80);
    part.columns[0].link = L"NAME";
    part.MultiSelection(multiple);
    Stripe(part);
    return FindOrders(Open(Window(L"Tables").Size(300, 220).Add(std::move(design))));
  }
  int64_t SelectedRows() {
    host::Functions functions(TheHost().Library());
    EXPECT_TRUE(functions.Ready());
    auto* reference = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<void**>(face) + 1);
    return functions
        .Call(kSelectionCount, {host::Argument::Object(reference->pclGetElement(), arg::kControlDesignation)})
        .integer;
  }
  // The questions asked through the VM since the last look, with their texts.
  static std::vector<std::wstring> Questions() {
    std::vector<std::wstring> asked;
    for (const host::BuiltinCall& call : host::RecordedBuiltinCalls())
      if (call.family == kDialogsFamily && call.number == kYesNo)
        asked.push_back(call.arguments.empty() ? std::wstring() : call.arguments[0]);
    host::ClearBuiltinCalls();
    return asked;
  }
  // The first row clicked with the real mouse, which gives the table the keyboard, then Ctrl+A.
  void ClickTheFirstRowAndSelectAll() {
    SetForegroundWindow(window->Hwnd());
    POINT point{ox::test::Screen::Scaled(40), RowPitch() / 2};
    ClientToScreen(hwnd, &point);
    ClickWith(point);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hwnd; }));
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    Questions();
    // The list reads Ctrl as it is held when the key comes: it stays down until the key is handled.
    ox::test::Keyboard keyboard;
    keyboard.Down(VK_CONTROL);
    keyboard.Press('A');
    ox::test::PumpFor(std::chrono::milliseconds(100));
    keyboard.Up(VK_CONTROL);
    ox::test::PumpFor(std::chrono::milliseconds(30));
  }
};

// The system keeps the bitmaps and regions of the first scroll bars and frames that it draws for the whole process: a
// first bound table is opened and clicked before the tests count handles.
class WarmUp : public TableBoundRecords {};
TEST_F(WarmUp, AFirstBoundTableClicked) {
  std::vector<std::wstring> names;
  for (int i = 1; i <= 600; ++i) names.push_back(L"N" + std::to_wstring(100000 + i));
  NamesFile(names);
  ASSERT_NE(OpenNames(true), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"N100001"; })) << CellText(0, 0);
  ClickTheFirstRowAndSelectAll();
}

// Over 500 bound records Ctrl+A asks with the count of rows; No leaves the selection as it was, Yes selects every
// record, the last one too, which the table had not read yet. Up to 500 nothing is asked.
TEST_F(TableBoundRecords, CtrlAOverManyRecordsAsksFirstAndSelectsThemOnlyOnYes) {
  TheHost().Library().UseHostTexts({{kLargeSelectionText, L"Select the %1 rows?"}});
  struct Case {
    const char* name;
    int records;
    const wchar_t* answer;
    int asked;
    int64_t selected;
  };
  for (const Case& c : {Case{"many records, No", 600, L"0", 1, 1}, Case{"many records, Yes", 600, L"1", 1, 600},
                        Case{"500 records", 500, L"0", 0, 500}}) {
    SCOPED_TRACE(c.name);
    data::ResetDatabase();
    std::vector<std::wstring> names;
    for (int i = 1; i <= c.records; ++i) names.push_back(L"N" + std::to_wstring(100000 + i));
    NamesFile(names);
    host::SetBuiltinAnswer(kDialogsFamily, kYesNo, std::wstring(c.answer));
    ASSERT_NE(OpenNames(true), nullptr);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"N100001"; })) << CellText(0, 0);
    ClickTheFirstRowAndSelectAll();
    const std::vector<std::wstring> asked = Questions();
    ASSERT_EQ(int(asked.size()), c.asked);
    if (c.asked) EXPECT_EQ(asked[0], L"Select the " + std::to_wstring(c.records) + L" rows?");
    EXPECT_TRUE(ox::test::PumpUntil([&] { return SelectedRows() == c.selected; })) << SelectedRows();
    CloseOrders();
  }
}

// A table of single selection selects nothing more with Ctrl+A, and asks nothing.
TEST_F(TableBoundRecords, CtrlAInATableOfOneSelectedRowAsksNothing) {
  std::vector<std::wstring> names;
  for (int i = 1; i <= 600; ++i) names.push_back(L"N" + std::to_wstring(100000 + i));
  NamesFile(names);
  host::SetBuiltinAnswer(kDialogsFamily, kYesNo, std::wstring(L"1"));
  ASSERT_NE(OpenNames(false), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"N100001"; })) << CellText(0, 0);
  ClickTheFirstRowAndSelectAll();
  EXPECT_TRUE(Questions().empty());
  EXPECT_EQ(SelectedRows(), 1);
}

// The widths that fit a bound table's column are measured on the first ten records in the order of the file's key: a
// name far wider than the others widens the column as the tenth record, and not as the eleventh.
TEST_F(TableBoundRecords, TheWidthFitMeasuresTheFirstTenRecordsOnly) {
  const std::wstring wide(60, L'W');
  const auto fitted = [&](int wideRecord) {
    data::ResetDatabase();
    std::vector<std::wstring> names;
    for (int i = 1; i <= 12; ++i)
      names.push_back((i < 10 ? L"N0" : L"N") + std::to_wstring(i) + (i == wideRecord ? wide : L""));
    NamesFile(names);
    EXPECT_NE(OpenNames(false), nullptr);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == names[0]; })) << CellText(0, 0);
    host::HostValue widths[2];
    static_assert(sizeof(host::HostValue) == sizeof(DispositionValeur), "the widths lie one after the other");
    EXPECT_TRUE(face->bGetLargeursOptimales(nullptr, static_cast<CValeur*>(widths[0].Raw()), 2));
    const int32_t width = _wtoi(widths[0].Read().text.c_str());
    EXPECT_EQ(widths[1].Read().text, L"0") << "the table has one column";
    CloseOrders();
    return width;
  };
  const int32_t narrow = fitted(0);
  ASSERT_GT(narrow, 0);
  EXPECT_GT(fitted(10), narrow + ox::test::Screen::Scaled(200)) << "the tenth record is measured";
  EXPECT_EQ(fitted(11), narrow) << "the eleventh is not";
}

// Copied whole, or all selected and copied with Ctrl+C, a bound table gives every record, those that it has not shown
// yet too, one line each.
TEST_F(TableBoundRecords, TheCopiesOfABoundTableHoldEveryRecord) {
  constexpr UINT kCopyAll = 31911;
  std::vector<std::wstring> names;
  std::wstring expected;
  for (int i = 1; i <= 40; ++i) {
    names.push_back(L"N" + std::to_wstring(100000 + i));
    expected += (i > 1 ? L"\r\n" : L"") + names.back();
  }
  NamesFile(names);
  ASSERT_NE(OpenNames(true), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"N100001"; })) << CellText(0, 0);
  ox::test::EmptyTheClipboard();
  SendMessageW(hwnd, WM_COMMAND, kCopyAll, 0);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(ox::test::ClipboardText(), expected);
  ClickTheFirstRowAndSelectAll();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return SelectedRows() == 40; })) << SelectedRows();
  EXPECT_EQ(CopiedWithCtrlC(), expected);
}

}  // namespace
}  // namespace ox::authoring
