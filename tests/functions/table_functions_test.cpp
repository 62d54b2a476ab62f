// The language functions of the tables, called through the function table on a table of a window that the library
// opened by name: rows added, replaced, inserted, deleted and moved, what lies under a point, the numbered columns,
// the sorts, the frozen columns and the cells entered by the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/column_interface.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/database_manager.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/combo.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/list.h"
#include "controls/table.h"
#include "controls/tree_table.h"
#include "data/data_engine.h"
#include "host/authoring/running_code_fixture.h"
#include "host/authoring/table_cells.h"
#include "support/clipboard.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/own_store.h"
#include "support/persisted_settings.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kDeleteRow = 8, kAddText = 21, kColumnDescription = 82, kSaveRow = 23, kDisplay = 28, kAddValues = 39,
                  kSort = 59, kModifyValues = 77, kInsertValues = 95, kPointInfo = 96, kColumnByNumber = 119,
                  kModifyText = 145, kInsertText = 146, kLoadingOption = 154, kSort2 = 195, kFillFromSource = 173,
                  kFillNamed = 182, kFrozen = 219, kEditColumn = 222, kLooperAdd = 267, kAddValuesEdit = 338,
                  kMoveRow = 359, kSwapRows = 552, kEditCell = 687, kAddValuesOption = 709, kModifyValuesOption = 710,
                  kDeleteRowAside = 711, kPositionSelection = 391, kApplyPositionSelection = 392,
                  kModifyValuesEdit = 341, kSearchColumn = 73, kRaiseFlag = 81, kForbidFeature = 260,
                  kChangeInternalWindow = 262, kDeleteAll = 22;
constexpr int32_t kListAdd = 9, kListDelete = 11, kListInsert = 133, kListDeleteAll = 16, kListSelection = 10,
                  kListSelect = 17, kListDeselect = 18, kListCount = 19, kListSelectedCount = 114, kListSearch = 94;
constexpr uint32_t kWrongType = 10010, kNoSuchColumn = 10028, kSortArgumentNotText = 10030, kNotAColumn = 10035,
                   kWithoutSource = 10037, kBoundListRefused = 10043, kOutOfRange = 10038, kInvalidValue = 10042,
                   kListWithoutSource = 10050, kIndexOutOfRange = 10055, kNotALooper = 10145,
                   kRowsCannotBeAdded = 10168, kNotAnInternalWindow = 10142;

using Rows = std::vector<std::wstring>;

// A first column whose cells show a container of a label and a button.
void AddBoxColumn(TablePart& part) {
  Control box = Container(L"cellBox");
  box.Own<ContainerPart>()
      .Add(Label(L"lblRow").At(4, 4, 60, 18))
      .Add(Button(L"btnGo").Caption(L"Go").At(70, 2, 50, 22));
  part.Column(L"Box", std::move(box), 130);
}

class TableFunctions : public RunningCodeTest {
 protected:
  // A window with the table "Grid" of three columns (a code, a town, a numeric quantity) and a button.
  OpenWindow& OpenGrid(bool editMode = false, void (*tune)(TablePart&) = nullptr) {
    Control design = Table(L"Grid").At(16, 16, 260, 160);
    auto& part = design.Own<TablePart>();
    if (tune) tune(part);
    part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 100);
    Control quantity = Edit(L"cellQty");
    quantity.Own<EditPart>().Kind(EditKind::kNumeric);
    part.Column(L"Qty", std::move(quantity), 60);
    part.editMode = editMode ? 1 : 0;
    return OpenLedger(std::move(design));
  }
  // The window "Ledger" with that table "Grid" and a button "Go", shown.
  OpenWindow& OpenLedger(Control design) {
    OpenWindow& window =
        Open(Window(L"Ledger").Size(360, 240).Add(design).Add(Button(L"Go").Caption(L"Go").At(290, 16, 60, 28)));
    RunIn(window.Hwnd());
    hwnd = window[L"Grid"].Hwnd();
    face = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(Face(hwnd)));
    grid = Argument::Object(ReferenceOf(face)->pclGetElement(), arg::kControlDesignation);
    gridReference = Argument::Object(ReferenceOf(face), arg::kControlReference);
    button = Argument::Object(ReferenceOf(Face(window[L"Go"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != FALSE; }));
    return window;
  }
  CallResult Call(int32_t number, std::vector<Argument> arguments, std::vector<Argument> further = {}) {
    return functions->Call(number, arguments, further);
  }
  static Argument Text(const std::wstring& text) { return Argument::Text(text, 0x8083); }
  static Argument Word(const std::wstring& text) { return Argument::Text(text, arg::kText); }
  static Argument Int(int32_t n) { return Argument::Integer(n); }
  // The reference of a column (0-based), released with the test.
  Argument ColumnReference(int32_t column) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(column));
    held.push_back(reference);
    return Argument::Object(reference, arg::kControlReference);
  }
  // The value of a cell of a 0-based row and column, as text.
  std::wstring Cell(int32_t row, int32_t column) { return CellValue(*face, row, column); }
  // Each row as its cells joined by "|".
  Rows RowsOf() {
    Rows rows;
    for (int32_t r = 0; r < face->nGetNbLignes(); ++r) {
      std::wstring row;
      for (int32_t c = 0; c < 3; ++c) row += (c ? L"|" : L"") + Cell(r, c);
      rows.push_back(row);
    }
    return rows;
  }
  // Adds rows of texts, each "code\ttown\tquantity".
  void Fill(std::initializer_list<const wchar_t*> rows) {
    for (const wchar_t* row : rows) ASSERT_FALSE(Call(kAddText, {grid, Text(row)}).Failed());
  }
  // A client point at 96 dpi in a 0-based row and column (its centre).
  POINT CellCentre96(int32_t row, int32_t column) {
    RECT rc{};
    face->GetRectangleColonneAvecTitre(column, &rc);
    RECT data{};
    face->GetRectangleZoneDonnees(&data);
    const int pitch = (ox::test::Screen::Scaled(18) + 1);
    const int x = (rc.left + rc.right) / 2, y = data.top + row * pitch + pitch / 2;
    return POINT{MulDiv(x, 96, ox::test::Screen::Dpi()), MulDiv(y, 96, ox::test::Screen::Dpi())};
  }

  // Opens the table's context menu on a 0-based row and column, with the texts of its copy options, and closes it
  // without a choice; false when no menu showed.
  bool MenuOpenedAndClosed(int32_t row, int32_t column) {
    RECT place{}, data{};
    face->GetRectangleColonneAvecTitre(column, &place);
    face->GetRectangleZoneDonnees(&data);
    const int pitch = ox::test::Screen::Scaled(18) + 1;
    POINT point{(place.left + place.right) / 2, data.top + row * pitch + pitch / 2};
    ClientToScreen(hwnd, &point);
    SetForegroundWindow(GetAncestor(hwnd, GA_ROOT));
    ox::test::PumpPending();
    TheHost().Library().UseHostTexts({{4101, L"Copy the row"}, {4102, L"Copy %1"}, {2639, L"Copy all"}});
    ox::test::MenuOnScreen::Choose(0);
    SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(point.x, point.y));
    const bool seen = ox::test::MenuOnScreen::WaitSeenAndClosed();
    TheHost().Library().StopHostTexts();
    ox::test::PumpPending();
    return seen;
  }

  // The table "Grid" of a code and a rich-text memo, edited in place, with two rows.
  void OpenNotes() {
    Control design = Table(L"Grid").At(16, 16, 260, 160);
    auto& part = design.Own<TablePart>();
    Control memo = Edit(L"cellMemo");
    memo.Own<EditPart>().Multiline().richText = 1;
    part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Memo", std::move(memo), 160);
    part.editMode = 1;
    OpenLedger(std::move(design));
    Fill({L"A\tfirst", L"B\tsecond"});
    ox::test::PumpPending();
  }

  HWND hwnd = nullptr;
  IInterfaceChampTable* face = nullptr;
  Argument grid, gridReference, button;
};

class WarmUp : public TableFunctions {};
TEST_F(WarmUp, AFirstTable) {
  OpenGrid();
  Fill({L"A1\tParis\t3"});
  ox::test::PumpPending();
}
// The first table grown wider than itself shows a horizontal bar, whose bitmaps and regions the system keeps: the
// window is drawn whole once the bar is there, however late a loaded machine would have drawn it.
TEST_F(WarmUp, AFirstTableGrownWiderThanItself) {
  OpenWindow& window = OpenGrid();
  Fill({L"A1\tParis\t3", L"B2\tRome\t4"});
  Argument town = ColumnReference(1);
  town.code = 0x1039;
  Keep(Call(197, {town, Word(L"Town2")}));
  RedrawWindow(window.Hwnd(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));
}
// The first container column copied at run time makes the system's lasting regions for its button.
TEST_F(WarmUp, AFirstContainerColumnCopied) {
  OpenGrid(false, AddBoxColumn);
  Fill({L"x\tA1\tParis\t3"});
  Keep(Call(197, {ColumnReference(1), Word(L"Code2")}));
  Keep(Call(197, {ColumnReference(0), Word(L"Box2")}));
  ox::test::PumpPending();
}
// The first rich edit that the system shows over a cell makes its lasting objects.
TEST_F(WarmUp, AFirstRichTextCell) {
  OpenNotes();
  EXPECT_EQ(Call(181, {ColumnReference(1)}).value.text, L"first");
}
// The system keeps the fonts, bitmaps and regions of the first menu that it shows for the whole process.
TEST_F(WarmUp, AFirstTableMenu) {
  OpenGrid();
  Fill({L"A1\tParis\t3"});
  EXPECT_TRUE(MenuOpenedAndClosed(0, 1));
}
// The system keeps the bitmaps and regions of the first combo box that it draws for the whole process.
TEST_F(WarmUp, AFirstComboBox) {
  Control combo = ComboBox(L"Ports").At(16, 16, 160, 24);
  combo.Own<ComboPart>().Rows(L"Bali\r\nBerne");
  OpenWindow& window = Open(Window(L"Atlas").Size(320, 200).Add(combo));
  RunIn(window.Hwnd());
  ox::test::PumpPending();
}
// The system keeps the bitmaps and regions of the first list scroll bars that it draws for the whole process.
TEST_F(WarmUp, AListWhoseBarIsShownAndTakenAway) {
  Control list = ListBox(L"Towns").At(16, 16, 160, 95);
  list.Own<ListPart>().RowHeight(20);
  OpenWindow& window = Open(Window(L"Atlas").Size(320, 200).Add(list));
  RunIn(window.Hwnd());
  const Argument towns = Argument::Object(ReferenceOf(Face(window[L"Towns"].Hwnd())), arg::kControlReference);
  std::wstring rows = L"1";
  for (int i = 2; i <= 30; ++i) rows += L"\n" + std::to_wstring(i);
  for (int i = 0; i < 2; ++i) {
    Call(kListAdd, {towns, Text(rows)});
    ox::test::PumpPending();
    Call(kListDeleteAll, {towns});
    ox::test::PumpPending();
  }
}

TEST_F(TableFunctions, RowsOfValuesAreAddedAndReplacedColumnByColumn) {
  OpenGrid(false, [](TablePart& part) { part.inputRow = 1; });
  struct Case {
    int32_t number;
    std::vector<Argument> arguments;
    std::vector<Argument> further;
    int64_t answer;
    Rows rows;
  };
  const Case cases[] = {
      // Values for every column; then fewer, the rest taking their defaults; then more, the extra one dropped.
      {kAddValues, {grid}, {Text(L"A1"), Text(L"Paris"), Int(3)}, 1, {L"A1|Paris|3"}},
      {kAddValues, {grid}, {Text(L"B2")}, 2, {L"A1|Paris|3", L"B2||0"}},
      {kAddValuesOption,
       {grid},
       {Text(L"C3"), Text(L"Rome"), Int(7), Text(L"extra")},
       3,
       {L"A1|Paris|3", L"B2||0", L"C3|Rome|7"}},
      {kAddValuesEdit,
       {grid},
       {Text(L"D4"), Text(L"Oslo"), Int(1)},
       4,
       {L"A1|Paris|3", L"B2||0", L"C3|Rome|7", L"D4|Oslo|1"}},
      // A row replaced by values, and by a text; a text row is cut at its tabulations.
      {kModifyValues,
       {grid, Int(2)},
       {Text(L"B9"), Text(L"Bern"), Int(5)},
       0,
       {L"A1|Paris|3", L"B9|Bern|5", L"C3|Rome|7", L"D4|Oslo|1"}},
      // The option form inserts its row before the one given.
      {kModifyValuesOption,
       {grid, Int(4)},
       {Text(L"D5")},
       0,
       {L"A1|Paris|3", L"B9|Bern|5", L"C3|Rome|7", L"D5||0", L"D4|Oslo|1"}},
      {kModifyText,
       {grid, Text(L"A0\tLima"), Int(1)},
       {},
       1,
       {L"A0|Lima|0", L"B9|Bern|5", L"C3|Rome|7", L"D5||0", L"D4|Oslo|1"}},
  };
  for (const Case& c : cases) {
    const CallResult result = Call(c.number, c.arguments, c.further);
    EXPECT_FALSE(result.Failed()) << c.number << " " << result.error.number;
    if (c.number != kModifyValues && c.number != kModifyValuesOption) EXPECT_EQ(result.integer, c.answer) << c.number;
    EXPECT_EQ(RowsOf(), c.rows) << c.number;
  }
}

TEST_F(TableFunctions, RowsAreInsertedAndACellIsWrittenThroughItsColumn) {
  OpenGrid();
  Fill({L"A1\tParis\t3", L"B2\tRome\t4"});
  EXPECT_FALSE(Call(kInsertValues, {grid, Int(1)}, {Text(L"Z0"), Text(L"Kiev"), Int(9)}).Failed());
  EXPECT_FALSE(Call(kInsertText, {gridReference, Text(L"Y5\tNice\t2"), Int(3)}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"Z0|Kiev|9", L"A1|Paris|3", L"Y5|Nice|2", L"B2|Rome|4"}));
  // Through a column, the text goes into that column's cell of the row.
  EXPECT_FALSE(Call(kInsertText, {ColumnReference(1), Text(L"Turin"), Int(4)}).Failed());
  EXPECT_EQ(Cell(3, 1), L"Turin");
  EXPECT_EQ(face->nGetNbLignes(), 4);
  // A row that does not exist is the list's error.
  const CallResult beyond = Call(kInsertValues, {grid, Int(9)}, {Text(L"X")});
  EXPECT_EQ(beyond.error.number, kOutOfRange);
  EXPECT_EQ(face->nGetNbLignes(), 4);
}

// A table that selects several rows keeps one in edit mode: selecting a row by program moves the selection there, and
// the further rows named are not added.
TEST_F(TableFunctions, InEditModeSelectingARowOfATableOfSeveralRowsMovesItsOneSelection) {
  OpenGrid(true);
  Fill({L"A\ta\t1", L"B\tb\t2", L"C\tc\t3", L"D\td\t4"});
  face->SetModeSelection(2);
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(1)}).Failed());
  ASSERT_EQ(Call(kListSelection, {gridReference}).integer, 1);
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(3)}, {Int(4)}).Failed());
  EXPECT_EQ(Call(kListSelection, {gridReference}).integer, 3);
  EXPECT_EQ(Call(kListSelectedCount, {gridReference}).integer, 1);
}

TEST_F(TableFunctions, DeletingARowOrTheSelection) {
  OpenGrid();
  Fill({L"A\ta\t1", L"B\tb\t2", L"C\tc\t3", L"D\td\t4", L"E\te\t5"});
  // Without a row and without a selection nothing goes, and no error is raised (the first row added was selected).
  ASSERT_FALSE(Call(kListDeselect, {gridReference}).Failed());
  const CallResult none = Call(kDeleteRow, {grid});
  EXPECT_FALSE(none.Failed()) << none.error.number;
  EXPECT_EQ(face->nGetNbLignes(), 5);
  EXPECT_FALSE(Call(kDeleteRow, {grid, Int(2)}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"A|a|1", L"C|c|3", L"D|d|4", L"E|e|5"}));
  // Several selected rows go together.
  face->SetModeSelection(2);
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(1)}, {Int(3)}).Failed());
  EXPECT_FALSE(Call(kDeleteRow, {grid}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"C|c|3", L"E|e|5"}));
  EXPECT_EQ(Call(kDeleteRow, {grid, Int(7)}).error.number, kOutOfRange);
  EXPECT_EQ(Call(kListCount, {gridReference}).integer, 2);
  // The list function deletes a table's row, or its selected rows, alike.
  Fill({L"F\tf\t6", L"G\tg\t7"});
  EXPECT_FALSE(Call(kListDelete, {gridReference, Int(2)}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"C|c|3", L"F|f|6", L"G|g|7"}));
  ASSERT_FALSE(Call(kListDeselect, {gridReference}).Failed());
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(1)}, {Int(3)}).Failed());
  EXPECT_FALSE(Call(kListDelete, {gridReference}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"F|f|6"}));
  EXPECT_EQ(Call(kListDelete, {gridReference, Int(4)}).error.number, kOutOfRange);
  EXPECT_EQ(RowsOf(), (Rows{L"F|f|6"}));
}

// The functions shared by every list-like control add, insert and delete a row of a list box and of a combo box as
// of a table; the deletion that sets rows aside takes only the current row of a table, never its whole selection.
TEST_F(TableFunctions, TheListLikeFunctionsWorkOnListsCombosAndTables) {
  OpenGrid();
  Fill({L"A\ta\t1", L"B\tb\t2", L"C\tc\t3"});
  Control list = ListBox(L"Towns").At(16, 16, 160, 95);
  list.Own<ListPart>().Rows(L"Bali\r\nBerne\r\nCork").RowHeight(20);
  Control combo = ComboBox(L"Ports").At(16, 120, 160, 24);
  combo.Own<ComboPart>().Rows(L"Bali\r\nBerne\r\nCork");
  OpenWindow& atlas = Open(Window(L"Atlas").Size(320, 200).Add(list).Add(combo));
  RunIn(atlas.Hwnd());
  const auto designate = [&](const wchar_t* name) {
    return Argument::Object(ReferenceOf(Face(atlas[name].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  };
  const Argument towns = designate(L"Towns"), ports = designate(L"Ports");
  const Argument portsReference = Argument::Object(ReferenceOf(Face(atlas[L"Ports"].Hwnd())), arg::kControlReference);
  const auto listRows = [&] { return LinesOf(atlas[L"Towns"].Text(Property::kSecondLine)); };
  const auto comboRows = [&] {
    Rows rows;
    const HWND hwndCombo = atlas[L"Ports"].Hwnd();
    for (int64_t i = 0, n = Call(kListCount, {portsReference}).integer; i < n; ++i) {
      wchar_t text[64] = {};
      SendMessageW(hwndCombo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
      rows.push_back(text);
    }
    return rows;
  };
  struct Case {
    int32_t number;
    std::vector<Argument> arguments;
    std::vector<Argument> further;
    int64_t answer;  // for function 709
    uint32_t error;
    bool onCombo;
    Rows rows;
  };
  const Case cases[] = {
      {kAddValuesOption, {towns}, {Text(L"Dax")}, 4, 0, false, {L"Bali", L"Berne", L"Cork", L"Dax"}},
      {kModifyValuesOption,
       {towns, Int(2)},
       {Text(L"Agen")},
       0,
       0,
       false,
       {L"Bali", L"Agen", L"Berne", L"Cork", L"Dax"}},
      {kDeleteRowAside, {towns, Int(1)}, {}, 0, 0, false, {L"Agen", L"Berne", L"Cork", L"Dax"}},
      {kDeleteRowAside, {towns, Int(9)}, {}, 0, kOutOfRange, false, {L"Agen", L"Berne", L"Cork", L"Dax"}},
      {kAddValuesOption, {ports}, {Text(L"Dax")}, 4, 0, true, {L"Bali", L"Berne", L"Cork", L"Dax"}},
      {kModifyValuesOption,
       {ports, Int(1)},
       {Text(L"Agen")},
       0,
       0,
       true,
       {L"Agen", L"Bali", L"Berne", L"Cork", L"Dax"}},
      {kDeleteRowAside, {ports, Int(3)}, {}, 0, 0, true, {L"Agen", L"Bali", L"Cork", L"Dax"}},
      // Another kind of control is refused, and the add answers -1.
      {kAddValuesOption, {button}, {Text(L"Dax")}, -1, kWrongType, true, {L"Agen", L"Bali", L"Cork", L"Dax"}},
      {kModifyValuesOption, {button, Int(1)}, {Text(L"Dax")}, 0, kWrongType, true, {L"Agen", L"Bali", L"Cork", L"Dax"}},
      {kDeleteRowAside, {button, Int(1)}, {}, 0, kWrongType, true, {L"Agen", L"Bali", L"Cork", L"Dax"}},
  };
  for (const Case& c : cases) {
    const CallResult result = Call(c.number, c.arguments, c.further);
    EXPECT_EQ(result.error.number, c.error) << c.number;
    if (c.number == kAddValuesOption) EXPECT_EQ(result.integer, c.answer) << c.number;
    EXPECT_EQ(c.onCombo ? comboRows() : listRows(), c.rows) << c.number;
  }
  // On the table: without a row, the insertion goes before the current row and the deletion takes that row alone.
  face->SetModeSelection(2);
  ASSERT_FALSE(Call(kListDeselect, {gridReference}).Failed());
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(2)}).Failed());
  EXPECT_FALSE(Call(kModifyValuesOption, {grid, Int(-1)}, {Text(L"N"), Text(L"n"), Int(9)}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"A|a|1", L"N|n|9", L"B|b|2", L"C|c|3"}));
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(1)}, {Int(3)}).Failed());
  const int64_t before = face->nGetNbLignes();
  EXPECT_FALSE(Call(kDeleteRowAside, {grid}).Failed());
  EXPECT_EQ(face->nGetNbLignes(), before - 1) << "one row, not the selection";
  // The cell count of a selection answers alike under both its numbers, a list box counting no cells.
  constexpr int32_t kCellCount = 441, kCellCount2 = 682;
  for (const Argument& control : {towns, grid}) {
    const CallResult first = Call(kCellCount, {control}), second = Call(kCellCount2, {control});
    EXPECT_EQ(first.error.number, second.error.number);
    EXPECT_EQ(first.integer, second.integer);
  }
}

// Rows added, inserted, selected and deleted through the functions, counted from 1, end as the same rows added,
// inserted and deleted through the table's own operations, counted from 0, and selected with the mouse.
TEST_F(TableFunctions, RowsByFunctionAreTheRowsMadeThroughTheTableAndTheMouse) {
  OpenGrid();
  const wchar_t* rows[] = {L"A\ta\t1", L"B\tb\t2", L"C\tc\t3"};
  const auto state = [&] { return std::make_pair(RowsOf(), Call(kListSelection, {gridReference}).integer); };
  for (const wchar_t* row : rows) face->nAjouteLigneTexte(row, 0);
  face->nInsereLigneTexte(1, L"Z\tz\t9");
  ox::test::PumpPending();
  // A press in the middle of the third row's first cell.
  RECT cell{}, data{};
  face->GetRectangleColonneAvecTitre(0, &cell);
  face->GetRectangleZoneDonnees(&data);
  const int pitch = ox::test::Screen::Scaled(18) + 1;
  POINT point{(cell.left + cell.right) / 2, data.top + 2 * pitch + pitch / 2};
  ClientToScreen(hwnd, &point);
  ox::test::Mouse().Click(point);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Call(kListSelection, {gridReference}).integer == 3; }));
  face->SupprimeLigne32(0);
  const auto byHand = state();
  ASSERT_FALSE(Call(kListDeleteAll, {gridReference}).Failed());
  ASSERT_EQ(face->nGetNbLignes(), 0);
  for (const wchar_t* row : rows) EXPECT_FALSE(Call(kAddText, {grid, Text(row)}).Failed());
  EXPECT_FALSE(Call(kInsertText, {gridReference, Text(L"Z\tz\t9"), Int(2)}).Failed());
  EXPECT_FALSE(Call(kListSelect, {gridReference, Int(3)}).Failed());
  EXPECT_FALSE(Call(kDeleteRow, {grid, Int(1)}).Failed());
  const auto byFunction = state();
  EXPECT_EQ(byFunction, byHand);
  EXPECT_EQ(byFunction.first, (Rows{L"Z|z|9", L"B|b|2", L"C|c|3"}));
  // The row selected is the second row now, counted from 1.
  EXPECT_EQ(byFunction.second, 2);
  // A row out of range changes nothing.
  EXPECT_EQ(Call(kDeleteRow, {grid, Int(4)}).error.number, kOutOfRange);
  EXPECT_EQ(state(), byFunction);
}

// A row inserted and a row changed through the list's own operations of the table's interface are cut into the
// table's cells as its text rows are: they read back cell by cell, and a row out of range changes nothing.
TEST_F(TableFunctions, RowsInsertedAndChangedThroughTheListsOperationsKeepTheTablesCells) {
  OpenGrid();
  for (const wchar_t* row : {L"A\ta\t1", L"B\tb\t2", L"C\tc\t3"}) face->nAjouteLigneTexte(row, 0);
  EXPECT_EQ(face->nInsereTexte(L"Z\tz\t9", 1), 1);
  face->ModifieTexteLigne(2, L"Q\tq\t7");
  face->ModifieTexteLigne(9, L"X\tx\t5");
  face->ModifieTexteLigne(-1, L"X\tx\t5");
  ox::test::PumpPending();
  EXPECT_EQ(RowsOf(), (Rows{L"A|a|1", L"Z|z|9", L"Q|q|7", L"C|c|3"}));
  // The list's search answers no row on a table, without an error, whatever its rows hold: a table's rows are
  // searched through its columns, where the inserted and changed rows are found.
  const auto value = [](const std::wstring& text) { return Argument::Text(text, arg::kTypedValue); };
  for (const wchar_t* text : {L"Z", L"Q\tq\t7", L"q"}) {
    const CallResult listSearch = Call(kListSearch, {gridReference, value(text)});
    EXPECT_EQ(listSearch.error.number, 0u) << text;
    EXPECT_EQ(listSearch.integer, -1) << text;
  }
  EXPECT_EQ(Call(kSearchColumn, {gridReference, value(L"z")}).integer, 2);
  EXPECT_EQ(Call(kSearchColumn, {ColumnReference(1), value(L"q")}).integer, 3);
  // Past the last row the text goes in at the end.
  EXPECT_EQ(face->nInsereTexte(L"E\te\t4", 40), 4);
  EXPECT_EQ(RowsOf().back(), L"E|e|4");
}

// Conditions set on columns hide the rows that fail them, are described one a line, and go column by column.
TEST_F(TableFunctions, FiltersOnColumnsHideRowsAreDescribedAndGo) {
  constexpr int32_t kAddFilter = 336, kDeleteFilters = 337, kDescribeFilters = 553;
  constexpr int32_t kContains = 31980, kGreaterOrEqual = 31987, kBetween = 32082;
  OpenGrid();
  Fill({L"A\tParis\t1", L"B\tRome\t4", L"C\tRoma\t2", L"D\tOslo\t5"});
  const auto value = [](const std::wstring& text) { return Argument::Text(text, arg::kTypedValue); };
  EXPECT_FALSE(Call(kAddFilter, {ColumnReference(1), Int(kContains), value(L"Rom")}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"B|Rome|4", L"C|Roma|2"}));
  EXPECT_FALSE(
      Call(kAddFilter, {ColumnReference(2), Int(kGreaterOrEqual), Argument::Integer(3, arg::kTypedValue)}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"B|Rome|4"}));
  EXPECT_EQ(Call(kDescribeFilters, {grid}).text, L"Town;31980;Rom\r\nQty;31987;3");
  // Refused: an operator that is none, a reference that is no column, between without its two bounds.
  EXPECT_EQ(Call(kAddFilter, {ColumnReference(0), Int(5), value(L"A")}).error.number, kInvalidValue);
  EXPECT_EQ(Call(kAddFilter, {gridReference, Int(kContains), value(L"A")}).error.number, kNotAColumn);
  EXPECT_EQ(Call(kAddFilter, {ColumnReference(0), Int(kBetween), value(L"A")}).error.number, kInvalidValue);
  EXPECT_EQ(RowsOf(), (Rows{L"B|Rome|4"}));
  const CallResult notATable = Call(kDescribeFilters, {button});
  EXPECT_EQ(notATable.error.number, kWrongType);
  EXPECT_EQ(notATable.text, L"");
  // The town's condition goes; the quantity's stays.
  EXPECT_FALSE(Call(kDeleteFilters, {ColumnReference(1)}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"B|Rome|4", L"D|Oslo|5"}));
  EXPECT_EQ(Call(kDescribeFilters, {grid}).text, L"Qty;31987;3");
  EXPECT_FALSE(Call(kDeleteFilters, {ColumnReference(2)}).Failed());
  EXPECT_EQ(face->nGetNbLignes(), 4);
  EXPECT_EQ(Call(kDescribeFilters, {grid}).text, L"");
  // "=" ignores case; a number column compares with a text as a number (as texts, only 1 is below 10).
  constexpr int32_t kEqual = 31978, kLess = 31988;
  EXPECT_FALSE(Call(kAddFilter, {ColumnReference(1), Int(kEqual), value(L"rome")}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"B|Rome|4"}));
  EXPECT_FALSE(Call(kDeleteFilters, {ColumnReference(1)}).Failed());
  EXPECT_FALSE(Call(kAddFilter, {ColumnReference(2), Int(kLess), value(L"10")}).Failed());
  EXPECT_EQ(face->nGetNbLignes(), 4);
  EXPECT_FALSE(Call(kDeleteFilters, {ColumnReference(2)}).Failed());
  // The table's own reference takes all its conditions away at once.
  EXPECT_FALSE(Call(kAddFilter, {ColumnReference(1), Int(kContains), value(L"Rom")}).Failed());
  EXPECT_FALSE(
      Call(kAddFilter, {ColumnReference(2), Int(kGreaterOrEqual), Argument::Integer(3, arg::kTypedValue)}).Failed());
  EXPECT_EQ(face->nGetNbLignes(), 1);
  EXPECT_FALSE(Call(kDeleteFilters, {gridReference}).Failed());
  EXPECT_EQ(face->nGetNbLignes(), 4);
  EXPECT_EQ(Call(kDescribeFilters, {grid}).text, L"");
}

// The selection counted by mode: rows, columns, cells (none while the table selects no cells); another mode is
// error 10042, and a control that is no table error 10010.
TEST_F(TableFunctions, TheSelectionIsCountedByRowsColumnsOrCells) {
  constexpr int32_t kSelectionCount = 223, kCellCount = 682;
  OpenGrid();
  Fill({L"A\ta\t1", L"B\tb\t2", L"C\tc\t3"});
  face->SetModeSelection(2);
  ASSERT_FALSE(Call(kListDeselect, {gridReference}).Failed());
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(1)}, {Int(3)}).Failed());
  EXPECT_EQ(Call(kSelectionCount, {grid}).integer, 2);
  EXPECT_EQ(Call(kSelectionCount, {grid, Int(0)}).integer, 2);
  EXPECT_EQ(Call(kSelectionCount, {grid, Int(1)}).integer, 0);
  EXPECT_EQ(Call(kSelectionCount, {grid, Int(2)}).integer, 0);
  EXPECT_EQ(Call(kCellCount, {grid}).integer, 0);
  const CallResult odd = Call(kSelectionCount, {grid, Int(5)});
  EXPECT_EQ(odd.error.number, kInvalidValue);
  EXPECT_EQ(odd.integer, 0);
  EXPECT_EQ(Call(kSelectionCount, {button}).error.number, kWrongType);
}

// The series of automatic colours that the table's colour menu offers, handed to the program: by index from 1 in
// a style's palette, lighter or darker past the first eleven, or the next of the process's count.
TEST_F(TableFunctions, TheAutomaticColoursAreGivenByIndexStyleOrCount) {
  constexpr int32_t kAutomaticColour = 414;
  const auto colour = [&](std::vector<Argument> arguments) {
    const CallResult result = Call(kAutomaticColour, std::move(arguments));
    EXPECT_FALSE(result.Failed());
    return uint32_t(result.integer);
  };
  EXPECT_EQ(colour({Int(1)}), 0x69BFFFu);
  EXPECT_EQ(colour({Int(0)}), 0x69BFFFu) << "index 0 reads as 1";
  EXPECT_EQ(colour({Int(11)}), 0x40D4FFu);
  EXPECT_EQ(colour({Int(2), Int(1)}), 0xE3BC6Au) << "the second palette";
  EXPECT_EQ(colour({Int(122)}), colour({Int(1)})) << "the series repeats every 121 colours";
  // Past the palette a hue is made lighter, then darker, keeping its hue.
  const auto lightness = [](uint32_t c) {
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return std::max({r, g, b}) + std::min({r, g, b});
  };
  EXPECT_GT(lightness(colour({Int(12)})), lightness(colour({Int(1)})));
  EXPECT_LT(lightness(colour({Int(45)})), lightness(colour({Int(1)})));
  // The pale style changes even the first colours.
  const uint32_t pale = colour({Int(1), Int(2)});
  EXPECT_NE(pale, 0x2DBF8Eu);
  EXPECT_GT(lightness(pale), lightness(0x2DBF8E));
  // Without an index the colours follow one another through the process's count.
  const uint32_t first = colour({}), second = colour({}), third = colour({});
  bool consecutive = false;
  for (int32_t index = 1; index <= 121 && !consecutive; ++index)
    consecutive =
        colour({Int(index)}) == first && colour({Int(index + 1)}) == second && colour({Int(index + 2)}) == third;
  EXPECT_TRUE(consecutive);
}

// The text of the table's position and selection is read, and applied again once the selection moved; without a
// text the position and selection that the table kept come back.
TEST_F(TableFunctions, APositionAndSelectionTextIsReadAndAppliedAgain) {
  OpenGrid();
  Fill({L"A\ta\t1", L"B\tb\t2", L"C\tc\t3", L"D\td\t4"});
  face->SetModeSelection(2);
  ASSERT_FALSE(Call(kListDeselect, {gridReference}).Failed());
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(2)}, {Int(4)}).Failed());
  const CallResult read = Call(kPositionSelection, {grid});
  ASSERT_FALSE(read.Failed()) << read.error.number;
  EXPECT_FALSE(read.text.empty());
  ASSERT_FALSE(Call(kListDeselect, {gridReference}).Failed());
  ASSERT_EQ(Call(kListSelectedCount, {gridReference}).integer, 0);
  const CallResult applied = Call(kApplyPositionSelection, {grid, Word(read.text)});
  EXPECT_FALSE(applied.Failed()) << applied.error.number;
  EXPECT_EQ(Call(kListSelectedCount, {gridReference}).integer, 2);
  EXPECT_EQ(Call(kListSelection, {gridReference, Int(1)}).integer, 2);
  EXPECT_EQ(Call(kPositionSelection, {button}).error.number, kWrongType);
  // An empty text is no text: each restores what the table kept, with the same answer and the same selection.
  const CallResult kept = Call(kApplyPositionSelection, {grid});
  const int64_t keptSelected = Call(kListSelectedCount, {gridReference}).integer;
  const CallResult empty = Call(kApplyPositionSelection, {grid, Word(L"")});
  EXPECT_EQ(empty.error.number, kept.error.number);
  EXPECT_EQ(Call(kListSelectedCount, {gridReference}).integer, keptSelected);
}

// The mode set at run time: crossing between a multiple selection and another mode empties the selection.
TEST_F(TableFunctions, ChangingTheSelectionModeAcrossMultipleSelectionDeselects) {
  OpenGrid();
  Fill({L"A\ta\t1", L"B\tb\t2", L"C\tc\t3"});
  face->SetModeSelection(1);
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(2)}).Failed());
  ASSERT_EQ(Call(kListSelectedCount, {gridReference}).integer, 1);
  face->SetModeSelection(2);
  EXPECT_EQ(Call(kListSelectedCount, {gridReference}).integer, 0);
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(1)}, {Int(3)}).Failed());
  EXPECT_EQ(Call(kListSelectedCount, {gridReference}).integer, 2);
  // Within the multiple mode the selection stays; back to a single one it goes.
  face->SetModeSelection(2);
  EXPECT_EQ(Call(kListSelectedCount, {gridReference}).integer, 2);
  face->SetModeSelection(1);
  EXPECT_EQ(Call(kListSelectedCount, {gridReference}).integer, 0);
  EXPECT_EQ(face->nGetModeSelection(), 3);
}

// Adding or changing rows "as the user would" needs a table that lets the user add rows; nothing changes otherwise.
TEST_F(TableFunctions, RowsAddedAsTheUserWouldNeedATableThatTakesNewRows) {
  OpenGrid();
  Fill({L"A\ta\t1"});
  EXPECT_EQ(Call(kAddValuesEdit, {grid}, {Text(L"B"), Text(L"b"), Int(2)}).error.number, kRowsCannotBeAdded);
  EXPECT_EQ(Call(kModifyValuesEdit, {grid, Int(1)}, {Text(L"Z")}).error.number, kRowsCannotBeAdded);
  EXPECT_EQ(Call(kAddValuesEdit, {button}, {Text(L"B")}).error.number, kWrongType);
  EXPECT_EQ(RowsOf(), (Rows{L"A|a|1"}));
}

// A column searched for a value: equal (by default), beginning with it or containing it, from a row on; a
// reference to the table itself searches every column of its rows.
TEST_F(TableFunctions, AColumnIsSearchedForAValue) {
  OpenWindow& window = OpenGrid();
  Fill({L"A1\tRome\t3", L"B2\tParis\t4", L"C3\tRomans\t5", L"D4\tLondon\t6"});
  const Argument town = ColumnReference(1);
  const auto value = [](const std::wstring& text) { return Argument::Text(text, arg::kTypedValue); };
  struct Case {
    std::vector<Argument> arguments;
    int64_t row;
  };
  const Case cases[] = {
      {{town, value(L"romans")}, 3},                   // equal, case aside
      {{town, value(L"Rom")}, -1},                     // not equal
      {{town, value(L"Rom"), Int(0)}, 1},              // begins with it
      {{town, value(L"Rom"), Int(0), Int(2)}, 3},      // ... from row 2
      {{town, value(L"Rom"), Int(0), Int(-4)}, 1},     // a start below 1 is the first row
      {{town, value(L"ond"), Int(2)}, 4},              // contains it
      {{town, value(L"Paris"), Int(-1), Int(3)}, -1},  // equal, from past it
      {{ColumnReference(2), value(L"5")}, 3},          // a number column
      {{gridReference, value(L"Paris")}, 2},           // the table: its rows, every column
  };
  for (const Case& c : cases) {
    const CallResult result = Call(kSearchColumn, c.arguments);
    EXPECT_EQ(result.error.number, 0u);
    EXPECT_EQ(result.integer, c.row) << (c.arguments.size() > 1 ? c.arguments[1].text : L"");
  }
  EXPECT_EQ(Call(kSearchColumn, {town, value(L"Rome"), Int(3)}).error.number, kInvalidValue);
  const Argument buttonReference = Argument::Object(ReferenceOf(Face(window[L"Go"].Hwnd())), arg::kControlReference);
  EXPECT_EQ(Call(kSearchColumn, {buttonReference, value(L"Go")}).error.number, kWrongType);
}

// The list functions add and insert a table's rows from texts cut at their tabulations, as the table's own do.
TEST_F(TableFunctions, TheListFunctionsAddAndInsertRowsOfATable) {
  OpenGrid();
  EXPECT_EQ(Call(kListAdd, {gridReference, Text(L"A\ta\t1")}).integer, 1);
  EXPECT_EQ(Call(kListAdd, {gridReference, Text(L"B\tb\t2\r\nC\tc\t3")}).integer, 1);
  EXPECT_EQ(RowsOf(), (Rows{L"A|a|1", L"B|b|2", L"C|c|3"}));
  EXPECT_EQ(Call(kListInsert, {gridReference, Text(L"D\td\t4"), Int(2)}).integer, 1);
  EXPECT_EQ(RowsOf(), (Rows{L"A|a|1", L"D|d|4", L"B|b|2", L"C|c|3"}));
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(3)}).Failed());
  EXPECT_EQ(Call(kListInsert, {gridReference, Text(L"E\te\t5")}).integer, 1) << "before the current row";
  EXPECT_EQ(RowsOf(), (Rows{L"A|a|1", L"D|d|4", L"E|e|5", L"B|b|2", L"C|c|3"}));
}

// Only the rows that the program added are deleted all at once: rows that the table read from a source stay.
TEST_F(TableFunctions, DeletingEveryRowLeavesTheRowsReadFromASource) {
  OpenGrid();
  Fill({L"A\ta\t1", L"B\tb\t2"});
  face->SetModeContenu(2);
  EXPECT_FALSE(Call(kDeleteAll, {grid}).Failed());
  EXPECT_EQ(face->nGetNbLignes(), 2);
  face->SetModeContenu(0);
  EXPECT_FALSE(Call(kDeleteAll, {grid}).Failed());
  EXPECT_EQ(face->nGetNbLignes(), 0);
}

// A column takes an automatic feature's prohibition for its table or its cell's control.
TEST_F(TableFunctions, AFeatureIsForbiddenThroughAColumn) {
  OpenGrid();
  for (const int32_t feature : {0x7D4D, 0x7D25}) {
    const CallResult result =
        Call(kForbidFeature, {ColumnReference(1), Argument::Integer(feature, arg::kOptional | arg::kInteger)});
    EXPECT_EQ(result.error.number, 0u) << feature;
  }
}

// The code of a row's expansion shows another window below the row than the table's own detail window, with the
// parameters given; outside that code the table is no internal window.
TEST_F(TableFunctions, TheExpansionCodeOfARowGivesItAnotherDetailWindow) {
  using ox::test::Screen;
  TheHost().Register(InternalWindowOf(L"IW_OwnDetail", 200, 30, {Label(L"Own").Caption(L"Own").At(4, 4, 80, 20)}));
  TheHost().Register(
      InternalWindowOf(L"IW_OtherDetail", 200, 50, {Label(L"Other").Caption(L"Other").At(4, 4, 80, 20)}));
  OpenWindow& window = OpenGrid(false, [](TablePart& part) { part.detailWindow = L"IW_OwnDetail"; });
  Fill({L"A\ta\t1", L"B\tb\t2"});
  const Argument other = Argument::Object(L"IW_OtherDetail", 0x5B);
  EXPECT_EQ(Call(kChangeInternalWindow, {grid, other}).error.number, kNotAnInternalWindow);
  CallResult loaded;
  window[L"Grid"].On(Event::kRowExpanding, [&] { loaded = Call(kChangeInternalWindow, {grid, other}, {Int(7)}); });
  RECT data{};
  face->GetRectangleZoneDonnees(&data);
  POINT button{Screen::Scaled(5) + Screen::Scaled(16) / 2, data.top + Screen::Scaled(3) + Screen::Scaled(16) / 2};
  ClientToScreen(hwnd, &button);
  ox::test::Mouse().Click(button);
  HWND hosted = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      wchar_t name[32] = {};
      GetClassNameW(child, name, 32);
      if (IsWindowVisible(child) && std::wstring(name) != L"Edit") hosted = child;
    }
    return hosted != nullptr;
  })) << "a detail window shows";
  EXPECT_EQ(loaded.error.number, 0u) << loaded.error.message;
  RECT rc{};
  GetWindowRect(hosted, &rc);
  EXPECT_EQ(rc.bottom - rc.top, Screen::Scaled(50)) << "the window that the code named";
  for (const wchar_t* name : {L"IW_OwnDetail", L"IW_OtherDetail"}) host::UnregisterDescription(name);
}

// A column copied under a new name comes after the table's columns with the source's settings and empty cells, and
// its name finds it; a name that a column has already, or one with a window part, copies nothing.
TEST_F(TableFunctions, AColumnIsCopiedUnderANewNameAfterTheTablesColumns) {
  constexpr int32_t kClone = 197;
  constexpr uint32_t kNameUsed = 10122, kTargetInvalid = 10469;
  OpenWindow& window = OpenGrid();
  Fill({L"A1\tParis\t3", L"B2\tRome\t4"});
  Argument town = ColumnReference(1);
  town.code = 0x1039;
  const CallResult copy = Call(kClone, {town, Word(L"Town2")});
  ASSERT_FALSE(copy.Failed()) << copy.error.number;
  IReferenceChamp* copied = Keep(copy);
  ASSERT_NE(copied, nullptr);
  EXPECT_STREQ(copied->pszGetNom(), L"Town2");
  EXPECT_EQ(window[L"Grid"].Text(Property::kColumnCount), L"4");
  EXPECT_EQ(Call(kColumnByNumber, {grid, Int(4)}).members[0].text, L"Town2");
  RECT source{}, placed{};
  face->GetRectangleColonneAvecTitre(1, &source);
  face->GetRectangleColonneAvecTitre(3, &placed);
  EXPECT_EQ(placed.right - placed.left, source.right - source.left) << "the copy keeps the source's width";
  RECT last{};
  face->GetRectangleColonneAvecTitre(2, &last);
  EXPECT_GE(placed.left, last.right) << "after the last column";
  EXPECT_EQ(CellValue(*face, 0, 3), L"");
  EXPECT_EQ(RowsOf(), (Rows{L"A1|Paris|3", L"B2|Rome|4"})) << "the other columns keep their cells";
  EXPECT_FALSE(Call(kModifyText, {grid, Text(L"A1\tParis\t3\tLyon"), Int(1)}).Failed());
  EXPECT_EQ(CellValue(*face, 0, 3), L"Lyon") << "the copy takes its cells";
  for (const wchar_t* name : {L"Code", L"Town2"})
    EXPECT_EQ(Call(kClone, {town, Word(name)}).error.number, kNameUsed) << name;
  const CallResult elsewhere = Call(kClone, {town, Word(L"Ledger.Town3")});
  EXPECT_EQ(elsewhere.error.number, kTargetInvalid);
  EXPECT_EQ(elsewhere.pointer, nullptr);
  EXPECT_EQ(window[L"Grid"].Text(Property::kColumnCount), L"4");
}

// A table that offers its cells as children: the cell control of a column copied at run time enters the window's
// index of its controls, as the cell controls of the columns it was made with do.
TEST_F(TableFunctions, TheCellControlOfAColumnCopiedAtRunTimeIsFoundThroughTheWindow) {
  constexpr int32_t kClone = 197;
  OpenGrid();
  face->SetChampRechercheEnfant(1);
  void* windowObject = TheHost().FindWindowObject(L"Ledger");
  ASSERT_NE(windowObject, nullptr);
  const auto Find = [&](const wchar_t* name) { return TheHost().Module()->pclTrouveObjet(name, windowObject); };
  ASSERT_EQ(Find(L"cellTown"), nullptr) << "the table offered its cells after the window indexed it";
  const CallResult copy = Call(kClone, {ColumnReference(1), Word(L"Town2")});
  ASSERT_FALSE(copy.Failed()) << copy.error.number;
  Keep(copy);
  // The copy's cell control carries its source's name; the source's own, made before the table offered its cells,
  // is in no index, so the name finds the copy's.
  EXPECT_NE(Find(L"cellTown"), nullptr);
}

// A column copied at run time hears that it is complete (event 14) once; a container column's copy, then its
// container and each of the container's two controls, each once.
TEST_F(TableFunctions, AColumnCopiedAtRunTimeHearsThatItIsCompleteWithItsContainersControls) {
  constexpr int32_t kClone = 197;
  const auto Completed = [] {
    std::vector<uint64_t> identifiers;
    for (const host::RaisedEvent& raised : host::RaisedEvents())
      if (raised.event == static_cast<int32_t>(Event::kReset)) identifiers.push_back(raised.identifier);
    return identifiers;
  };
  OpenGrid(false, AddBoxColumn);
  Fill({L"x\tA1\tParis\t3"});
  host::ClearRaisedEvents();
  const CallResult plain = Call(kClone, {ColumnReference(1), Word(L"Code2")});
  ASSERT_FALSE(plain.Failed()) << plain.error.number;
  Keep(plain);
  EXPECT_EQ(Completed().size(), 1u) << "an edit column: the column alone";
  host::ClearRaisedEvents();
  const CallResult copy = Call(kClone, {ColumnReference(0), Word(L"Box2")});
  ASSERT_FALSE(copy.Failed()) << copy.error.number;
  Keep(copy);
  const std::vector<uint64_t> completed = Completed();
  ASSERT_EQ(completed.size(), 4u) << "the column, its container and the container's two controls";
  EXPECT_EQ(std::set<uint64_t>(completed.begin(), completed.end()).size(), 4u) << "each once";
  ox::test::PumpPending();
}

// The program makes columns: an edit column, a combo column, and a type that no column holds is refused.
TEST_F(TableFunctions, TheProgramMakesColumnsOfTheCellTypesThatColumnsHold) {
  constexpr int32_t kCreate = 564, kColumnType = 56, kComboOfAList = 10002, kListBox = 7;
  constexpr uint32_t kParentInvalid = 10650;
  OpenWindow& window = OpenGrid();
  Fill({L"A\ta\t1"});
  const CallResult note = Call(kCreate, {Argument::Object(L"Grid.Note", 0x7F), Int(kColumnType)});
  ASSERT_FALSE(note.Failed()) << note.error.number;
  EXPECT_NE(Keep(note), nullptr);
  const CallResult pick = Call(kCreate, {Argument::Object(L"Grid.Pick", 0x7F), Int(kComboOfAList)});
  ASSERT_FALSE(pick.Failed()) << pick.error.number;
  EXPECT_NE(Keep(pick), nullptr);
  EXPECT_EQ(window[L"Grid"].Text(Property::kColumnCount), L"5");
  EXPECT_EQ(Call(kColumnByNumber, {grid, Int(4)}).members[0].text, L"Note");
  EXPECT_EQ(Call(kCreate, {Argument::Object(L"Grid.Box", 0x7F), Int(kListBox)}).error.number, kParentInvalid);
  EXPECT_EQ(window[L"Grid"].Text(Property::kColumnCount), L"5");
}

// A row that can show a detail window opens and closes it when the program expands or collapses the row.
TEST_F(TableFunctions, ExpandingARowByProgramOpensItsDetailWindow) {
  constexpr int32_t kCollapse = 319, kExpand = 320;
  TheHost().Register(InternalWindowOf(L"IW_RowDetail", 200, 40, {Label(L"More").Caption(L"More").At(4, 4, 80, 20)}));
  OpenGrid(false, [](TablePart& part) { part.detailWindow = L"IW_RowDetail"; });
  Fill({L"A\ta\t1", L"B\tb\t2"});
  const auto detailShown = [&] {
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      wchar_t name[32] = {};
      GetClassNameW(child, name, 32);
      if (IsWindowVisible(child) && std::wstring(name) != L"Edit") return true;
    }
    return false;
  };
  ASSERT_FALSE(detailShown());
  EXPECT_FALSE(Call(kExpand, {grid, Int(2)}).Failed());
  EXPECT_TRUE(ox::test::PumpUntil(detailShown)) << "the second row's detail window opens";
  EXPECT_FALSE(Call(kCollapse, {grid, Int(2)}).Failed());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !detailShown(); })) << "and closes";
  host::UnregisterDescription(L"IW_RowDetail");
}

// The table's own flag is raised from its own code, or on a table named; other controls refuse it.
TEST_F(TableFunctions, TheTablesFlagIsRaisedFromItsCodeOrByName) {
  OpenWindow& window = OpenGrid();
  EXPECT_EQ(Call(kRaiseFlag, {}).error.number, kWrongType) << "the window's code runs";
  RunIn(window[L"Go"].Hwnd());
  EXPECT_EQ(Call(kRaiseFlag, {}).error.number, kWrongType) << "a button's code runs";
  RunIn(hwnd);
  EXPECT_EQ(Call(kRaiseFlag, {}).error.number, 0u);
  EXPECT_EQ(Call(kRaiseFlag, {grid}).error.number, 0u);
  EXPECT_EQ(Call(kRaiseFlag, {button}).error.number, kWrongType);
}

TEST_F(TableFunctions, MovingAndSwappingRows) {
  OpenGrid();
  Fill({L"A\ta\t1", L"B\tb\t2", L"C\tc\t3"});
  EXPECT_EQ(Call(kMoveRow, {grid, Int(1), Int(3)}).integer, 3);
  EXPECT_EQ(RowsOf(), (Rows{L"B|b|2", L"C|c|3", L"A|a|1"}));
  // Onto itself nothing moves and the row is answered.
  EXPECT_EQ(Call(kMoveRow, {grid, Int(2), Int(2)}).integer, 2);
  EXPECT_FALSE(Call(kSwapRows, {grid, Int(1), Int(3)}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"A|a|1", L"C|c|3", L"B|b|2"}));
  EXPECT_EQ(Call(kMoveRow, {button, Int(1), Int(2)}).error.number, kWrongType);
}

TEST_F(TableFunctions, WhatLiesUnderAPoint) {
  OpenGrid();
  Fill({L"A\ta\t1", L"B\tb\t2"});
  ox::test::PumpPending();
  const POINT town = CellCentre96(1, 1);
  struct Case {
    int32_t kind;
    POINT point;
    int64_t integer;
    std::wstring text;
  };
  const Case cases[] = {
      {1, town, 2, L""},
      {2, town, 2, L""},
      {3, town, 0, L"Town"},
      // Below the last row there is no row and no column.
      {1, POINT{town.x, 150}, -1, L""},
      {3, POINT{town.x, 150}, 0, L""},
  };
  for (const Case& c : cases) {
    const CallResult result = Call(kPointInfo, {grid, Int(c.kind), Int(c.point.x), Int(c.point.y)});
    EXPECT_FALSE(result.Failed()) << c.kind;
    if (c.kind == 3)
      EXPECT_EQ(result.value.text, c.text);
    else
      EXPECT_EQ(result.value.text, std::to_wstring(c.integer)) << c.kind << " " << c.point.y;
  }
  // Screen coordinates with 0x10000.
  POINT screen{ox::test::Screen::Scaled(town.x), ox::test::Screen::Scaled(town.y)};
  ClientToScreen(hwnd, &screen);
  EXPECT_EQ(Call(kPointInfo, {grid, Int(0x10001), Int(screen.x), Int(screen.y)}).value.text, L"2");
  EXPECT_EQ(Call(kPointInfo, {grid, Int(9), Int(town.x), Int(town.y)}).error.number, kInvalidValue);
  EXPECT_EQ(Call(kPointInfo, {button, Int(1), Int(1), Int(1)}).value.text, L"-1");
}

TEST_F(TableFunctions, TheColumnOfANumber) {
  OpenWindow& window = OpenGrid();
  EXPECT_EQ(window[L"Grid"].Text(Property::kColumnCount), L"3");
  const CallResult second = Call(kColumnByNumber, {grid, Int(2)});
  ASSERT_EQ(second.members.size(), 2u);
  EXPECT_EQ(second.members[0].text, L"Town");
  EXPECT_NE(second.members[1].pointer, nullptr);
  // One past the count is the empty result without an error; further is an error.
  const CallResult past = Call(kColumnByNumber, {grid, Int(4)});
  EXPECT_FALSE(past.Failed());
  ASSERT_EQ(past.members.size(), 2u);
  EXPECT_EQ(past.members[0].text, L"");
  EXPECT_EQ(Call(kColumnByNumber, {grid, Int(5)}).error.number, kIndexOutOfRange);
  EXPECT_EQ(Call(kColumnByNumber, {grid, Int(0)}).error.number, kIndexOutOfRange);
}

TEST_F(TableFunctions, FunctionsOfSourceFilledTablesRefuseAMemoryTable) {
  OpenGrid();
  struct Case {
    int32_t number;
    std::vector<Argument> arguments;
    uint32_t error;
  };
  const Case cases[] = {
      {kSaveRow, {grid}, kWithoutSource},
      {kSaveRow, {button}, kWrongType},
      {kLoadingOption, {grid, Word(L"Tout")}, kWithoutSource},
      {kDisplay, {grid}, kListWithoutSource},
      {kDisplay, {grid, Int(1)}, kListWithoutSource},
      {kAddValues, {button}, kWrongType},
      {kLooperAdd, {grid, Text(L"x")}, kNotALooper},
  };
  for (const Case& c : cases) EXPECT_EQ(Call(c.number, c.arguments).error.number, c.error) << c.number;
  EXPECT_EQ(face->nGetNbLignes(), 0);
}

// A table that reads its rows from a source writes its current row back to it; a table with no source behind it
// has nothing to write, and the call succeeds without changing the row.
TEST_F(TableFunctions, SavingTheCurrentRowOfASourceFilledTableIsCarriedOut) {
  OpenGrid();
  Fill({L"A\ta\t1", L"B\tb\t2"});
  face->SetModeContenu(2);
  face->SelectionneLigne(1);
  const CallResult saved = Call(kSaveRow, {grid});
  EXPECT_FALSE(saved.Failed()) << saved.error.number;
  EXPECT_EQ(face->nGetNbLignes(), 2);
  face->SetModeContenu(0);
}

// A duration column keeps its durations as texts of digits ("HHMMSSLLL", a minus sign first when negative): they
// sort as durations, so that two hours back come before one hour back; an empty cell counts as no time.
TEST_F(TableFunctions, ADurationColumnSortsByItsDurations) {
  Control design = Table(L"Grid").At(16, 16, 260, 160);
  Control delay = Edit(L"cellDelay");
  delay.Own<EditPart>().Kind(EditKind::kDuration);
  design.Own<TablePart>()
      .Column(L"Code", Edit(L"cellCode"), 60)
      .Column(L"Delay", std::move(delay), 100)
      .Column(L"Qty", Edit(L"cellQty"), 60);
  OpenLedger(std::move(design));
  Fill({L"A\t230000000\t1", L"B\t020000000\t2", L"E\t\t5", L"C\t-010000000\t3", L"D\t-020000000\t4"});
  const auto codes = [&] {
    std::wstring codes;
    for (int32_t r = 0; r < face->nGetNbLignes(); ++r) codes += Cell(r, 0);
    return codes;
  };
  ASSERT_FALSE(Call(kSort, {grid, Word(L"Delay")}).Failed());
  EXPECT_EQ(codes(), L"DCEBA");
  ASSERT_FALSE(Call(kSort, {grid, Word(L"-Delay")}).Failed());
  EXPECT_EQ(codes(), L"ABECD");
}

TEST_F(TableFunctions, SortingOnColumnsAndSwitchingTheSortOffAndOn) {
  OpenGrid();
  Fill({L"B\tRome\t2", L"A\tParis\t2", L"C\tOslo\t1"});
  struct Case {
    std::vector<Argument> arguments;
    std::vector<Argument> further;
    uint32_t error;
    Rows rows;
  };
  const Case cases[] = {
      {{grid, Word(L"-Qty")}, {Text(L"Code")}, 0, {L"A|Paris|2", L"B|Rome|2", L"C|Oslo|1"}},
      {{grid, Word(L"+Town")}, {}, 0, {L"C|Oslo|1", L"A|Paris|2", L"B|Rome|2"}},
      // An unknown column or a further argument that is no text sorts nothing.
      {{grid, Word(L"Code")}, {Text(L"Price")}, kNoSuchColumn, {L"C|Oslo|1", L"A|Paris|2", L"B|Rome|2"}},
      {{grid, Word(L"Code")}, {Int(2)}, kSortArgumentNotText, {L"C|Oslo|1", L"A|Paris|2", L"B|Rome|2"}},
      {{grid, Word(L"Nothing")}, {}, kNoSuchColumn, {L"C|Oslo|1", L"A|Paris|2", L"B|Rome|2"}},
      // The sort switched on again repeats the sort of several keys: first change the order by hand.
      {{grid, Word(L"Town")}, {Text(L"-Code")}, 0, {L"C|Oslo|1", L"A|Paris|2", L"B|Rome|2"}},
  };
  for (const Case& c : cases) {
    const CallResult result = Call(kSort, c.arguments, c.further);
    EXPECT_EQ(result.error.number, c.error);
    EXPECT_EQ(result.integer, 1);
    EXPECT_EQ(RowsOf(), c.rows) << c.error;
  }
  ASSERT_EQ(Call(kMoveRow, {grid, Int(1), Int(3)}).integer, 3);
  EXPECT_EQ(Call(kSort, {grid}).integer, 1);
  EXPECT_EQ(RowsOf(), (Rows{L"C|Oslo|1", L"A|Paris|2", L"B|Rome|2"}));
  // Off, then on again without a remembered sort: every column in turn, ascending.
  EXPECT_EQ(Call(kSort, {grid, Argument::Boolean(false)}).integer, 1);
  EXPECT_EQ(Call(kSort2, {grid}).integer, 1);
  EXPECT_EQ(RowsOf(), (Rows{L"A|Paris|2", L"B|Rome|2", L"C|Oslo|1"}));
  // The second sort function switches the sort off and on with a boolean too, and answers true.
  ASSERT_EQ(Call(kMoveRow, {grid, Int(1), Int(3)}).integer, 3);
  EXPECT_EQ(Call(kSort2, {grid, Argument::Boolean(false)}).integer, 1);
  EXPECT_EQ(RowsOf(), (Rows{L"B|Rome|2", L"C|Oslo|1", L"A|Paris|2"}));
  EXPECT_EQ(Call(kSort2, {grid, Argument::Boolean(true)}).integer, 1);
  EXPECT_EQ(RowsOf(), (Rows{L"A|Paris|2", L"B|Rome|2", L"C|Oslo|1"}));
  // A column named in full that the VM does not know is no column: the text sort says so.
  EXPECT_EQ(Call(kSort, {Word(L"Ledger.Grid.Code")}).error.number, kNotAColumn);
  EXPECT_EQ(Call(kSort, {button, Word(L"Code")}).error.number, kWrongType);
}

TEST_F(TableFunctions, ColumnDescriptionsSetCaptionsAndWidthsInLetters) {
  OpenGrid();
  const auto width = [&](int32_t column) {
    RECT rc{};
    face->GetRectangleColonneAvecTitre(column, &rc);
    return rc.right - rc.left;
  };
  const auto caption = [&](int32_t column) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(column));
    host::HostValue value;
    TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(reference->pclGetObjet()),
                                     static_cast<int32_t>(Property::kCaption), static_cast<CValeur*>(value.Raw()));
    reference->nLibere();
    return value.Read().text;
  };
  EXPECT_FALSE(Call(kColumnDescription, {grid, Text(L"Ref\t5\r\nCity\t10\tD")}).Failed());
  EXPECT_EQ(caption(0), L"Ref");
  EXPECT_EQ(caption(1), L"City");
  EXPECT_GT(width(0), 10);
  EXPECT_NEAR(width(1), 2 * width(0), 2);
  // The third column has no line: no caption, and no width.
  EXPECT_EQ(caption(2), L"");
  EXPECT_LE(width(2), 1);
  EXPECT_EQ(Call(kColumnDescription, {button, Text(L"x")}).error.number, kWrongType);
  // The third field aligns the column, the fourth gives an edit column its input length.
  const auto property = [&](int32_t column, Property which) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(column));
    host::HostValue value;
    TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(reference->pclGetObjet()), static_cast<int32_t>(which),
                                     static_cast<CValeur*>(value.Raw()));
    reference->nLibere();
    return value.Read().text;
  };
  EXPECT_FALSE(Call(kColumnDescription, {grid, Text(L"Ref\t5\tD\t4\r\nCity\t10\tC\r\nQty\t5\tX")}).Failed());
  EXPECT_EQ(property(0, Property::kHorizontalAlignment), L"2");
  EXPECT_EQ(property(0, Property::kMaximumLength), L"4");
  EXPECT_EQ(property(1, Property::kHorizontalAlignment), L"1");
  // Another letter leaves the alignment as it was.
  const std::wstring before = property(2, Property::kHorizontalAlignment);
  EXPECT_FALSE(Call(kColumnDescription, {grid, Text(L"Ref\t5\r\nCity\t10\r\nQty\t5\tX")}).Failed());
  EXPECT_EQ(property(2, Property::kHorizontalAlignment), before);
}

TEST_F(TableFunctions, AColumnIsFrozenWithThoseShownBeforeIt) {
  OpenGrid();
  EXPECT_EQ(Call(kFrozen, {ColumnReference(1)}).integer, 0);
  EXPECT_EQ(Call(kFrozen, {ColumnReference(1), Argument::Boolean(true)}).integer, 0);
  EXPECT_EQ(Call(kFrozen, {ColumnReference(0)}).integer, 1);
  EXPECT_EQ(Call(kFrozen, {ColumnReference(1)}).integer, 1);
  EXPECT_EQ(Call(kFrozen, {ColumnReference(2)}).integer, 0);
  // Releasing the first column releases the ones after it.
  EXPECT_EQ(Call(kFrozen, {ColumnReference(0), Argument::Boolean(false)}).integer, 1);
  EXPECT_EQ(Call(kFrozen, {ColumnReference(1)}).integer, 0);
  EXPECT_EQ(Call(kFrozen, {gridReference}).error.number, kNotAColumn);
}

TEST_F(TableFunctions, ColumnsAreGroupedUnderACaptionOnALineAboveTheirTitles) {
  constexpr int32_t kGroup = 536;
  OpenGrid();
  // The caption is a string of the call (0x82).
  const auto Caption = [](const wchar_t* text) { return Argument::Text(text, 0x82); };
  // The header band lies outside the rows' client area: a second header line makes that area lower.
  const auto dataTop = [&] {
    RECT client{};
    GetClientRect(hwnd, &client);
    return -client.bottom;
  };
  const LONG plainTop = dataTop();
  struct Case {
    std::vector<Argument> arguments;
    uint32_t error;
  };
  // One column, a first column below 1 and columns that run backwards change nothing.
  const Case refused[] = {
      {{grid, Int(3), Int(3), Caption(L"One")}, 0},
      {{grid, Int(0), Int(2), Caption(L"None")}, 0},
      {{grid, Int(3), Int(1), Caption(L"Back")}, kIndexOutOfRange},
      {{grid, Int(2), Int(4), Caption(L"Beyond")}, kIndexOutOfRange},
      {{button, Int(1), Int(2), Caption(L"Button")}, kWrongType},
      {{grid, gridReference, ColumnReference(1), Caption(L"Ref")}, kNoSuchColumn},
  };
  for (const Case& c : refused) {
    const CallResult result = Call(kGroup, c.arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.error.number, c.error);
  }
  EXPECT_EQ(dataTop(), plainTop);
  EXPECT_FALSE(face->bGetGrilleEntete());
  // A group takes a second header line; a second group beside it takes none.
  EXPECT_FALSE(Call(kGroup, {grid, Int(1), Int(2), Caption(L"Place")}).Failed());
  EXPECT_TRUE(face->bGetGrilleEntete());
  const LONG groupedTop = dataTop();
  EXPECT_GT(groupedTop, plainTop);
  EXPECT_FALSE(Call(kGroup, {grid, ColumnReference(1), ColumnReference(2), Caption(L"Stock")}).Failed());
  EXPECT_EQ(dataTop(), groupedTop);
}

// The second header line that a first group brings is as high as the band was: titles on several lines keep their
// room under the group.
TEST_F(TableFunctions, AFirstGroupMakesEachHeaderLineAsHighAsTheBandWas) {
  constexpr int32_t kGroup = 536;
  OpenGrid();
  auto* code = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(0));
  ASSERT_NE(code, nullptr);
  held.push_back(code);
  static_cast<IInterfaceColonne*>(code)->SetTitre(L"Code\r\nShort");
  face->SetTitresMultilignes(OXTRUE);
  const int32_t band = face->nGetHauteurEntete();
  ASSERT_GT(band, ox::test::Screen::Scaled(17));
  EXPECT_FALSE(Call(kGroup, {grid, Int(2), Int(3), Argument::Text(L"Stock", 0x82)}).Failed());
  EXPECT_NEAR(face->nGetHauteurEntete(), 2 * band, 2);
}

TEST_F(TableFunctions, ARefreshMarkedRunningCountsItsRequests) {
  constexpr int32_t kRefresh = 591, kLooperRefresh = 592;
  OpenGrid(false, [](TablePart& part) { part.pullToRefresh = 1; });
  const auto running = [&] { return Call(kRefresh, {grid}).integer; };
  EXPECT_EQ(running(), 0);
  Call(kRefresh, {grid, Argument::Boolean(true)});
  Call(kRefresh, {grid, Argument::Boolean(true)});
  EXPECT_EQ(running(), 1);
  Call(kRefresh, {grid, Argument::Boolean(false)});
  EXPECT_EQ(running(), 1);
  Call(kRefresh, {grid, Argument::Boolean(false)});
  EXPECT_EQ(running(), 0);
  // One end too many leaves the count at 0: the next start runs again and the next end finishes.
  Call(kRefresh, {grid, Argument::Boolean(false)});
  Call(kRefresh, {grid, Argument::Boolean(true)});
  EXPECT_EQ(running(), 1);
  Call(kRefresh, {grid, Argument::Boolean(false)});
  EXPECT_EQ(running(), 0);
  // The looper's function refuses a table; any function refuses a button.
  const CallResult looper = Call(kLooperRefresh, {grid});
  EXPECT_EQ(looper.error.number, kNotALooper);
  EXPECT_EQ(looper.integer, 0);
  EXPECT_EQ(Call(kLooperRefresh, {grid, Argument::Boolean(true)}).error.number, kNotALooper);
  EXPECT_EQ(Call(kRefresh, {button}).error.number, kWrongType);
}

TEST_F(TableFunctions, WithoutPullToRefreshNoRefreshRuns) {
  constexpr int32_t kRefresh = 591;
  OpenGrid();
  Call(kRefresh, {grid, Argument::Boolean(true)});
  EXPECT_EQ(Call(kRefresh, {grid}).integer, 0);
}

TEST_F(TableFunctions, TheProgramTakesOverTheLoadOfExtraRows) {
  constexpr int32_t kExtra = 670, kLooperExtra = 635;
  OpenGrid(false, [](TablePart& part) { part.extraOption = 1; });
  EXPECT_EQ(Call(kExtra, {grid}).integer, 0);
  EXPECT_FALSE(Call(kExtra, {grid, Argument::Boolean(true)}).Failed());
  EXPECT_EQ(Call(kExtra, {grid}).integer, 1);
  Call(kExtra, {grid, Argument::Boolean(true)});
  EXPECT_EQ(Call(kExtra, {grid}).integer, 1);
  Call(kExtra, {grid, Argument::Boolean(false)});
  EXPECT_EQ(Call(kExtra, {grid}).integer, 0);
  EXPECT_EQ(Call(kLooperExtra, {grid, Argument::Boolean(true)}).error.number, kNotALooper);
  EXPECT_EQ(Call(kExtra, {grid}).integer, 0);
  EXPECT_EQ(Call(kExtra, {button}).error.number, kWrongType);
}

TEST_F(TableFunctions, ATableWhoseDescriptionRefusesExtraRowsLoadsNone) {
  constexpr int32_t kExtra = 670;
  OpenGrid();
  Call(kExtra, {grid, Argument::Boolean(true)});
  EXPECT_EQ(Call(kExtra, {grid}).integer, 0);
}

// The program shows the table's loading window over its rows and takes it away; the table answers whether it loads.
TEST_F(TableFunctions, TheProgramShowsAndHidesTheLoadingWindow) {
  constexpr int32_t kLoading = 199, kShow = 692, kHide = 693, kLooperShow = 694, kLooperHide = 695;
  TheHost().Register(
      InternalWindowOf(L"FI_EtatChargementTable", 200, 100, {Label(L"Wait").Caption(L"Loading").At(4, 4, 120, 20)}));
  OpenGrid();
  Fill({L"A\ta\t1"});
  const auto covered = [&] {
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (IsWindowVisible(child)) return true;
    return false;
  };
  ASSERT_FALSE(covered());
  EXPECT_EQ(Call(kLoading, {grid}).integer, 0);
  EXPECT_FALSE(Call(kShow, {grid}).Failed());
  EXPECT_TRUE(ox::test::PumpUntil(covered)) << "the loading window covers the rows";
  EXPECT_EQ(Call(kLoading, {grid}).integer, 1);
  EXPECT_FALSE(Call(kHide, {grid}).Failed());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !covered(); })) << "a table with rows closes it at the end";
  EXPECT_EQ(Call(kLoading, {grid}).integer, 0);
  // The looper's functions refuse a table and change nothing; every function refuses a button.
  struct Case {
    int32_t number;
    Argument control;
    uint32_t error;
  };
  for (const Case& c :
       {Case{kLooperShow, grid, kNotALooper}, Case{kLooperHide, grid, kNotALooper}, Case{kShow, button, kWrongType},
        Case{kHide, button, kWrongType}, Case{kLoading, button, kWrongType}})
    EXPECT_EQ(Call(c.number, {c.control}).error.number, c.error) << c.number;
  ox::test::PumpPending();
  EXPECT_FALSE(covered());
  EXPECT_EQ(Call(kLoading, {grid}).integer, 0);
  host::UnregisterDescription(L"FI_EtatChargementTable");
}

// The totals that the application computes: five captions at most, a caption once a column, none without a caption;
// clearing them takes every one away at once.
TEST_F(TableFunctions, CustomTotalsTakeFiveCaptionsAndGoAllAtOnce) {
  constexpr int32_t kAddTotal = 690, kClearTotals = 691;
  constexpr uint32_t kNoFreeTotal = 10744, kNullCaption = 10745, kCaptionUsed = 10746;
  constexpr int32_t kFirstCustomRow = 0x7FFF0006;
  OpenGrid();
  Fill({L"A\ta\t1", L"B\tb\t2"});
  const Argument procedure = Argument::Integer(1, 0x8D);
  const auto add = [&](Argument column, Argument caption) {
    return Call(kAddTotal, {std::move(column), std::move(caption), procedure, procedure, procedure});
  };
  const auto caption = [](const wchar_t* text) { return Argument::Text(text, arg::kTextValue); };
  for (int32_t k = 0; k < 5; ++k) {
    const CallResult added = add(ColumnReference(2), caption((L"Calc" + std::to_wstring(k)).c_str()));
    EXPECT_EQ(added.error.number, 0u) << added.error.message;
    EXPECT_EQ(added.integer, kFirstCustomRow + k);
  }
  EXPECT_TRUE(face->bGetTotauxActifs());
  struct Case {
    Argument column;
    Argument caption;
    uint32_t error;
    int32_t row;
  };
  const Argument none = Argument::NullText();
  for (const Case& c :
       {Case{ColumnReference(2), caption(L"Calc5"), kNoFreeTotal, 0},
        Case{ColumnReference(2), caption(L"Calc1"), kCaptionUsed, 0},
        Case{ColumnReference(0), caption(L"Calc1"), 0, kFirstCustomRow + 1},
        Case{ColumnReference(0), none, kNullCaption, 0}, Case{gridReference, caption(L"Other"), kNotAColumn, 0}}) {
    const CallResult added = add(c.column, c.caption);
    EXPECT_EQ(added.error.number, c.error) << added.error.message;
    EXPECT_EQ(added.integer, c.row);
  }
  // A procedure that the VM cannot give adds nothing.
  const Argument lost = Argument::Integer(0, 0x8D);
  EXPECT_EQ(Call(kAddTotal, {ColumnReference(1), caption(L"Calc1"), procedure, lost, procedure}).integer, 0);
  EXPECT_EQ(add(ColumnReference(1), caption(L"Calc1")).integer, kFirstCustomRow + 1) << "the row was left free";
  EXPECT_FALSE(Call(kClearTotals, {grid}).Failed());
  EXPECT_FALSE(face->bGetTotauxActifs()) << "no total is left";
  EXPECT_EQ(add(ColumnReference(2), caption(L"Again")).integer, kFirstCustomRow) << "the first row is free again";
  EXPECT_EQ(Call(kClearTotals, {button}).error.number, kWrongType);
}

// The table is sorted again as it was last sorted, after rows came out of order; a control without a table refuses.
TEST_F(TableFunctions, TheLastSortIsAppliedAgain) {
  constexpr int32_t kSortAgain = 729;
  constexpr uint32_t kCannotSortAgain = 10752;
  OpenGrid();
  Fill({L"B\tb\t2", L"A\ta\t1"});
  ASSERT_FALSE(Call(kSort, {grid, Word(L"-Code")}).Failed());
  ASSERT_EQ(RowsOf(), (Rows{L"B|b|2", L"A|a|1"}));
  ASSERT_FALSE(Call(kModifyText, {grid, Text(L"C\tc\t3"), Int(2)}).Failed());
  ASSERT_EQ(RowsOf(), (Rows{L"B|b|2", L"C|c|3"})) << "a changed row stays where it is";
  EXPECT_FALSE(Call(kSortAgain, {grid}).Failed());
  EXPECT_EQ(RowsOf(), (Rows{L"C|c|3", L"B|b|2"}));
  EXPECT_EQ(Call(kSortAgain, {button}).error.number, kCannotSortAgain);
}

TEST_F(TableFunctions, TheProgramEntersACell) {
  OpenGrid(true);
  Fill({L"A\tParis\t1", L"B\tRome\t2"});
  ox::test::PumpPending();
  // The focus goes to the edit of a column, which lies over its cell.
  const auto editorOver = [&](int32_t column) {
    const HWND focus = GetFocus();
    if (!focus || !IsChild(hwnd, focus)) return false;
    RECT edit{}, rc{};
    GetWindowRect(focus, &edit);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&edit), 2);
    face->GetRectangleColonneAvecTitre(column, &rc);
    return edit.left >= rc.left - 2 && edit.right <= rc.right + 2;
  };
  // The second row's town.
  const CallResult entered = Call(kEditCell, {grid, Int(2), ColumnReference(1)});
  EXPECT_FALSE(entered.Failed()) << entered.error.number;
  EXPECT_EQ(entered.integer, 1);
  EXPECT_TRUE(editorOver(1));
  EXPECT_EQ(Call(kListSelection, {gridReference}).integer, 2);
  // The column entered with a text: the editor shows it, fully selected.
  EXPECT_FALSE(Call(kEditColumn, {ColumnReference(0), Int(1), Text(L"Z9")}).Failed());
  EXPECT_TRUE(editorOver(0));
  const HWND code = GetFocus();
  wchar_t text[16] = {};
  GetWindowTextW(code, text, 16);
  EXPECT_STREQ(text, L"Z9");
  DWORD start = 0, end = 0;
  SendMessageW(code, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 2u);
  EXPECT_EQ(Call(kListSelection, {gridReference}).integer, 1);
  // A column indexed by a row ("Town[2]") enters that row without one given; a row given still wins.
  auto* town = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(1));
  held.push_back(town);
  CObjet* cell = town->pclGetElementIndice(2);
  ASSERT_NE(cell, nullptr);
  auto* cellReference = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(cell)->pclGetInterface());
  reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
  held.push_back(cellReference);
  const Argument townOfSecondRow = Argument::Object(cellReference, arg::kControlReference);
  EXPECT_FALSE(Call(kEditColumn, {townOfSecondRow}).Failed());
  EXPECT_TRUE(editorOver(1));
  EXPECT_EQ(Call(kListSelection, {gridReference}).integer, 2);
  EXPECT_FALSE(Call(kEditColumn, {townOfSecondRow, Int(1)}).Failed());
  EXPECT_EQ(Call(kListSelection, {gridReference}).integer, 1);
  // No such row: false.
  EXPECT_EQ(Call(kEditCell, {grid, Int(9)}).integer, 0);
  EXPECT_EQ(Call(kEditCell, {button, Int(1)}).error.number, kWrongType);
}

// A table that the user does not edit refuses the program's entry of a cell, and its row stays as it was.
TEST_F(TableFunctions, ATableOutOfEditModeRefusesTheProgramsEntryOfACell) {
  OpenGrid();
  Fill({L"A\tParis\t1", L"B\tRome\t2"});
  ox::test::PumpPending();
  const int64_t before = Call(kListSelection, {gridReference}).integer;
  const CallResult entered = Call(kEditCell, {grid, Int(2), ColumnReference(1)});
  EXPECT_FALSE(entered.Failed()) << entered.error.number;
  EXPECT_EQ(entered.integer, 0);
  EXPECT_EQ(Call(kListSelection, {gridReference}).integer, before) << "no row was selected for it";
}

// The rich-text functions reach a rich-text column's edit through the column: the editing of its cell in the current
// row is entered first, and what is appended goes to the cell. A column of plain edits is no rich-text edit.
TEST_F(TableFunctions, TheRichTextFunctionsReachARichTextColumnsEdit) {
  constexpr int32_t kRichAttribute = 144, kRichPlainText = 181, kRichAppend = 241;
  constexpr uint32_t kNoRichTextEdit = 10067;
  OpenNotes();
  const CallResult appended = Call(kRichAppend, {ColumnReference(1), Text(L" more")});
  EXPECT_FALSE(appended.Failed()) << appended.error.number;
  EXPECT_EQ(Call(kRichPlainText, {ColumnReference(1)}).value.text, L"first more");
  // The first row's cell is edited, and it holds the appended text.
  EXPECT_EQ(Call(kListSelection, {gridReference}).integer, 1);
  const HWND editor = GetFocus();
  ASSERT_TRUE(editor != nullptr && IsChild(hwnd, editor));
  wchar_t text[32] = {};
  GetWindowTextW(editor, text, 32);
  EXPECT_STREQ(text, L"first more");
  EXPECT_NE(Cell(0, 1).find(L"more"), std::wstring::npos) << Cell(0, 1);
  // In the second row, the edit follows the row made current.
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(2)}).Failed());
  EXPECT_EQ(Call(kRichPlainText, {ColumnReference(1)}).value.text, L"second");
  const CallResult plain = Call(kRichAttribute, {ColumnReference(0), Int(0)});
  EXPECT_EQ(plain.error.number, kNoRichTextEdit);
  EXPECT_EQ(Cell(1, 0), L"B");
}

// A column answers for itself where the language asks about controls: its parent is its table, the table's index
// functions give the column being edited and the row of the table's code, and the name at a point is the column's.
TEST_F(TableFunctions, AColumnAnswersForItselfAsAControlWould) {
  constexpr int32_t kParent = 123, kCurrentColumn = 184, kCurrentIndex = 179, kNameAtPoint = 524;
  OpenGrid(true);
  Fill({L"A\tParis\t1", L"B\tRome\t2", L"C\tOslo\t3"});
  ox::test::PumpPending();
  const CallResult parent = Call(kParent, {ColumnReference(1)});
  ASSERT_EQ(parent.members.size(), 2u);
  EXPECT_EQ(parent.members[0].text, L"Grid");
  EXPECT_NE(parent.members[1].pointer, nullptr);
  EXPECT_EQ(Call(kCurrentColumn, {grid}).integer, 0) << "no column edited yet";
  ASSERT_EQ(Call(kEditCell, {grid, Int(2), ColumnReference(2)}).integer, 1);
  EXPECT_EQ(Call(kCurrentColumn, {grid}).integer, 3);
  EXPECT_EQ(Call(kCurrentColumn, {button}).integer, -1);
  RunIn(hwnd);
  EXPECT_EQ(Call(kCurrentIndex, {}).integer, 2) << "the table's code runs for its current row";
  // The name under a screen point in a cell is its column's.
  SetForegroundWindow(GetAncestor(hwnd, GA_ROOT));
  ox::test::PumpPending();
  for (const POINT cell : {CellCentre96(0, 1), CellCentre96(2, 0)}) {
    POINT screen{ox::test::Screen::Scaled(cell.x), ox::test::Screen::Scaled(cell.y)};
    ClientToScreen(hwnd, &screen);
    const CallResult name = Call(kNameAtPoint, {Int(screen.x), Int(screen.y)});
    EXPECT_EQ(name.text, cell.x == CellCentre96(0, 1).x ? L"Town" : L"Code") << cell.x << "," << cell.y;
  }
}

// The focus given to a column now, from another control: the table edits that column's cell in its current row.
TEST_F(TableFunctions, AColumnGivenTheFocusEditsItsCell) {
  constexpr int32_t kFocusNow = 264;
  OpenWindow& window = OpenGrid(true);
  Fill({L"A\tParis\t1", L"B\tRome\t2"});
  ox::test::PumpPending();
  SetFocus(window[L"Go"].Hwnd());
  ox::test::PumpPending();
  const auto editedColumn = [&]() -> int32_t {
    const HWND focus = GetFocus();
    if (!focus || !IsChild(hwnd, focus)) return -1;
    RECT edit{};
    GetWindowRect(focus, &edit);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&edit), 2);
    for (int32_t c = 0; c < 3; ++c) {
      RECT rc{};
      face->GetRectangleColonneAvecTitre(c, &rc);
      if (edit.left >= rc.left - 2 && edit.right <= rc.right + 2) return c;
    }
    return -2;
  };
  EXPECT_FALSE(Call(kFocusNow, {ColumnReference(2)}).Failed());
  EXPECT_EQ(editedColumn(), 2);
  EXPECT_EQ(Call(kListSelection, {gridReference}).integer, 1);
  // While a cell is edited, the editing moves to the column given the focus, on the same row.
  EXPECT_FALSE(Call(kEditCell, {grid, Int(2), ColumnReference(0)}).Failed());
  EXPECT_FALSE(Call(kFocusNow, {ColumnReference(1)}).Failed());
  EXPECT_EQ(editedColumn(), 1);
  EXPECT_EQ(Call(kListSelection, {gridReference}).integer, 2);
}

// The help context number of a column is its cells' control's; no description gives one yet, so every element
// answers 0, without an error.
TEST_F(TableFunctions, AColumnAnswersTheHelpNumberOfItsCells) {
  constexpr int32_t kHelpNumber = 60;
  OpenGrid();
  for (const Argument& element : {ColumnReference(1), gridReference}) {
    const CallResult number = Call(kHelpNumber, {element});
    EXPECT_FALSE(number.Failed()) << number.error.number;
    EXPECT_EQ(number.integer, 0);
  }
}

// A table out of edit mode edits no cell: its column does not take the focus.
TEST_F(TableFunctions, AColumnOfATableOutOfEditModeTakesNoFocus) {
  OpenWindow& window = OpenGrid(false);
  Fill({L"A\tParis\t1"});
  ox::test::PumpPending();
  const HWND go = window[L"Go"].Hwnd();
  SetFocus(go);
  ox::test::PumpPending();
  EXPECT_FALSE(Call(264, {ColumnReference(1)}).Failed());
  EXPECT_FALSE(IsChild(hwnd, GetFocus()));
}

// A sort while a cell is edited moves the edited row: the editor follows it to its new place.
TEST_F(TableFunctions, ASortWhileACellIsEditedTakesTheEditorAlongWithItsRow) {
  OpenGrid(true);
  Fill({L"A\tParis\t1", L"B\tRome\t2", L"C\tOslo\t3"});
  ox::test::PumpPending();
  const auto editorTop = [&] {
    RECT edit{};
    GetWindowRect(GetFocus(), &edit);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&edit), 2);
    return edit.top;
  };
  ASSERT_EQ(Call(kEditCell, {grid, Int(1), ColumnReference(1)}).integer, 1);
  const LONG first = editorTop();
  ASSERT_EQ(Call(kEditCell, {grid, Int(3), ColumnReference(1)}).integer, 1);
  const LONG third = editorTop();
  ASSERT_GT(third, first);
  ASSERT_FALSE(Call(kSort, {grid, Word(L"-Code")}).Failed());
  EXPECT_EQ(RowsOf().front(), L"C|Oslo|3");
  EXPECT_EQ(editorTop(), first) << "Oslo's row is now the first";
  wchar_t text[16] = {};
  GetWindowTextW(GetFocus(), text, 16);
  EXPECT_STREQ(text, L"Oslo");
}

// The focus given to a column edits the column's cell in the table's current row, the first row when none is current;
// while another cell is edited, the column's cell takes the editor. A table out of edit mode edits no cell.
TEST_F(TableFunctions, AColumnGivenTheFocusEditsItsCellInTheCurrentRow) {
  constexpr int32_t kFocusNow = 264;
  OpenGrid(true);
  Fill({L"A\tParis\t1", L"B\tRome\t2", L"C\tOslo\t3"});
  ox::test::PumpPending();
  const auto editor = [&] {
    const HWND focus = GetFocus();
    if (!focus || GetParent(focus) != hwnd || !IsWindowVisible(focus)) return std::wstring(L"(no editor)");
    wchar_t text[16] = {};
    GetWindowTextW(focus, text, 16);
    return std::wstring(text);
  };
  face->DeselectionneTout();
  ASSERT_FALSE(Call(kFocusNow, {ColumnReference(1)}).Failed());
  EXPECT_EQ(editor(), L"Paris") << "no current row: the first";
  ASSERT_FALSE(Call(kFocusNow, {ColumnReference(2)}).Failed());
  EXPECT_EQ(editor(), L"1") << "the editor moves to the column's cell";
  ASSERT_EQ(Call(kEditCell, {grid, Int(3), ColumnReference(0)}).integer, 1);
  ASSERT_EQ(editor(), L"C");
  ASSERT_FALSE(Call(kFocusNow, {ColumnReference(1)}).Failed());
  EXPECT_EQ(editor(), L"Oslo");
  EXPECT_EQ(RowsOf(), (Rows{L"A|Paris|1", L"B|Rome|2", L"C|Oslo|3"}));
  // Out of edit mode, Escape ends the editing, and the column's cell is not edited.
  face->SetModeEdition(FALSE);
  ox::test::Keyboard().Press(VK_ESCAPE);
  ox::test::PumpPending();
  ASSERT_EQ(editor(), L"(no editor)");
  face->SelectionneLigne(1);
  Call(kFocusNow, {ColumnReference(1)});
  EXPECT_EQ(editor(), L"(no editor)");
}

// ---- Filling from a data source

class TableFunctionsOnData : public TableFunctions {
 protected:
  void SetUp() override {
    TableFunctions::SetUp();
    host::data::ResetDatabase();
    ASSERT_TRUE(host::data::GenerateOrders(L"ORDERS", 30, 3));
  }
  void TearDown() override {
    TableFunctions::TearDown();
    host::data::ResetDatabase();
  }
  // A window with the list box "Towns".
  OpenWindow& OpenTowns() {
    Control list = ListBox(L"Towns").At(16, 16, 160, 95);
    list.Own<ListPart>().RowHeight(20);
    OpenWindow& window = Open(Window(L"Atlas").Size(320, 200).Add(list));
    RunIn(window.Hwnd());
    towns = Argument::Object(ReferenceOf(Face(window[L"Towns"].Hwnd())), arg::kControlReference);
    townsDesignated =
        Argument::Object(ReferenceOf(Face(window[L"Towns"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
    return window;
  }
  int64_t Count() { return Call(kListCount, {towns}).integer; }
  // The table "Grid" whose columns are linked to the orders' ID and CUSTOMER, and a third one to none.
  static Control OrdersGrid() {
    Control design = Table(L"Grid").At(16, 16, 260, 160);
    TablePart& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Customer", Edit(L"cellCustomer"), 100);
    part.Column(L"Note", Edit(L"cellNote"), 60);
    part.columns[0].link = L"ORDERS.ID";
    part.columns[1].link = L"ORDERS.CUSTOMER";
    return design;
  }
  Argument towns, townsDesignated;
};

TEST_F(TableFunctionsOnData, AListIsFilledFromASourceOnce) {
  OpenTowns();
  const CallResult fill = Call(kFillFromSource, {townsDesignated, Argument::Object(L"ORDERS", 0x2F)});
  EXPECT_FALSE(fill.Failed()) << fill.error.number;
  EXPECT_EQ(Count(), 30);
  // By the source's name, with a count.
  const CallResult named = Call(kFillNamed, {Word(L"ORDERS"), towns, Argument::Integer(5, 0x8008)});
  EXPECT_FALSE(named.Failed()) << named.error.number;
  EXPECT_EQ(named.integer, 1);
  EXPECT_EQ(Count(), 60);
}

// A list whose rows a data binding fills is not filled again from a source: the call says which control, and its
// rows stay the binding's.
TEST_F(TableFunctionsOnData, AListThatASourceFillsIsRefusedAnotherFillByName) {
  Control list = ListBox(L"Towns").At(16, 16, 160, 95);
  ListPart& part = list.Own<ListPart>();
  part.content = ListContent::kFromSource;
  part.source = L"ORDERS";
  part.browseItem = L"ID";
  part.displayedItem = L"CUSTOMER";
  OpenWindow& window = Open(Window(L"Atlas").Size(320, 200).Add(list));
  RunIn(window.Hwnd());
  const Argument bound =
      Argument::Object(ReferenceOf(Face(window[L"Towns"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  const CallResult fill = Call(kFillFromSource, {bound, Argument::Object(L"ORDERS", 0x2F)});
  EXPECT_EQ(fill.error.number, kBoundListRefused);
  EXPECT_NE(fill.error.message.find(L"Towns"), std::wstring::npos) << fill.error.message;
}

TEST_F(TableFunctionsOnData, OnlyListsAndTablesAreFilled) {
  OpenGrid();
  const CallResult onButton = Call(kFillFromSource, {button, Argument::Object(L"ORDERS", 0x2F)});
  EXPECT_EQ(onButton.error.number, kWrongType);
  const CallResult named = Call(kFillNamed, {Argument::Integer(0, 0x8008), Word(L"ORDERS"), button});
  EXPECT_EQ(named.error.number, kWrongType);
  EXPECT_EQ(named.integer, 0);
  // A table takes its captions and widths, then a row per record; columns linked to no item stay empty.
  const CallResult table =
      Call(kFillNamed, {Argument::Integer(0, 0x8008), Word(L"ORDERS"), grid, Word(L"Ref\tCity"), Word(L"40 90")});
  EXPECT_FALSE(table.Failed()) << table.error.number;
  RECT rc{};
  face->GetRectangleColonneAvecTitre(1, &rc);
  EXPECT_NEAR(rc.right - rc.left, ox::test::Screen::Scaled(90), 2);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 30; }));
  EXPECT_EQ(RowsOf()[29], L"||0");
  // Building a table from a source and filling it on the source's key refuse other controls.
  constexpr int32_t kLinkSource = 106, kFillOnKey = 175;
  EXPECT_EQ(Call(kLinkSource, {button, Argument::Object(L"ORDERS", 0x2F)}).error.number, kWrongType);
  const CallResult onKey = Call(kFillOnKey, {Argument::Object(L"ORDERS", 0x2F), button});
  EXPECT_EQ(onKey.error.number, kWrongType);
  EXPECT_EQ(onKey.integer, 0);
}

// A table filled on its source's key: the source's first key item becomes the item that the table is browsed by,
// and the table takes the records, each column its linked item; a source that cannot be read fills nothing and
// reports nothing.
TEST_F(TableFunctionsOnData, ATableFilledOnItsSourcesKeyIsBrowsedByTheKeyAndTakesTheRecords) {
  OpenWindow& window = OpenLedger(OrdersGrid());
  constexpr int32_t kFillOnKey = 175;
  const CallResult onKey = Call(kFillOnKey, {Argument::Object(L"ORDERS", 0x2F), grid});
  EXPECT_FALSE(onKey.Failed()) << onKey.error.number;
  EXPECT_EQ(onKey.integer, 1);
  EXPECT_EQ(window[L"Grid"].Text(Property::kBrowseItem), L"ID");
  ASSERT_EQ(face->nGetNbLignes(), 30);
  EXPECT_EQ(RowsOf()[29], L"30|" + host::data::ReadItem(L"ORDERS", 30, L"CUSTOMER") + L"|");
  const CallResult unknown = Call(kFillOnKey, {Argument::Object(L"NOSUCHFILE", 0x2F), grid});
  EXPECT_FALSE(unknown.Failed()) << unknown.error.number;
  EXPECT_EQ(face->nGetNbLignes(), 30);
}

// A table filled from a source takes every record at once, each column the item it is linked to and a column linked
// to none staying empty; filled again, it adds the records again after its rows. Its fill timer is left alone: no
// row comes later.
TEST_F(TableFunctionsOnData, ATableFilledFromASourceTakesEveryRecordThroughItsColumnsLinks) {
  OpenLedger(OrdersGrid());
  const CallResult fill = Call(kFillFromSource, {grid, Argument::Object(L"ORDERS", 0x2F)});
  EXPECT_FALSE(fill.Failed()) << fill.error.number;
  EXPECT_EQ(face->nGetNbLignes(), 30);
  Rows rows = RowsOf();
  for (int64_t record : {1, 2, 30})
    EXPECT_EQ(rows[static_cast<size_t>(record - 1)],
              std::to_wstring(record) + L"|" + host::data::ReadItem(L"ORDERS", record, L"CUSTOMER") + L"|");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(face->nGetNbLignes(), 30);
  ASSERT_FALSE(Call(kFillFromSource, {grid, Argument::Object(L"ORDERS", 0x2F)}).Failed());
  EXPECT_EQ(face->nGetNbLignes(), 60);
  EXPECT_EQ(RowsOf()[30], rows[0]);
}

// A table filled from a source named by text takes the first records at once and the others from its timer, a step
// of them at each tick; no row comes while the left mouse button is held down.
TEST_F(TableFunctionsOnData, ATableFilledFromANamedSourceCarriesOnAStepAtATime) {
  struct Case {
    int32_t count;
    int32_t first;  // the rows there at once
    int32_t step;   // the rows each tick adds, the last one fewer
  };
  for (const Case& c : {Case{4, 4, 4}, Case{-1, 1, 1}, Case{0, 30, 0}}) {
    SCOPED_TRACE(c.count);
    OpenWindow& window = OpenLedger(OrdersGrid());
    RECT go{};
    GetWindowRect(window[L"Go"].Hwnd(), &go);
    const POINT onGo{(go.left + go.right) / 2, (go.top + go.bottom) / 2};
    ox::test::Mouse mouse;
    mouse.Press(onGo);
    const CallResult fill = Call(kFillNamed, {Argument::Integer(c.count, 0x8008), Word(L"ORDERS"), grid});
    EXPECT_FALSE(fill.Failed()) << fill.error.number;
    EXPECT_EQ(fill.integer, 1);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(face->nGetNbLignes(), c.first);
    mouse.Release(onGo);
    int64_t seen = c.first;
    ASSERT_TRUE(ox::test::PumpUntil([&] {
      const int64_t rows = face->nGetNbLignes();
      if (c.step > 0 && rows != seen && rows != 30) EXPECT_EQ((rows - c.first) % c.step, 0) << rows;
      seen = rows;
      return rows == 30;
    }));
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(face->nGetNbLignes(), 30);
    const Rows rows = RowsOf();
    for (int64_t record : {1, 2, 30})
      EXPECT_EQ(rows[static_cast<size_t>(record - 1)],
                std::to_wstring(record) + L"|" + host::data::ReadItem(L"ORDERS", record, L"CUSTOMER") + L"|");
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// ---- Rows added by the program to a table on a file

// A table on the file GUESTS (a unique NAME and a CITY, three records), browsing it or reading it into memory.
class TableFunctionsAddingRecords : public TableFunctionsOnData, public testing::WithParamInterface<ListContent> {
 protected:
  static constexpr int32_t kDiskFull = 70999;

  void SetUp() override {
    TableFunctionsOnData::SetUp();
    ASSERT_TRUE(host::data::CreateDataFile(L"GUESTS", {{.name = L"NAME", .key = QfKey::kUnique}, {.name = L"CITY"}}));
    for (const wchar_t* name : {L"Ann", L"Bob", L"Cy"}) ASSERT_TRUE(host::data::AddRecord(L"GUESTS", {name, L"Town"}));
  }
  void TearDown() override {
    host::data::ClearFailures();
    TableFunctionsOnData::TearDown();
  }
  void OpenGuests() {
    Control design = Table(L"Grid").At(16, 16, 260, 140);
    auto& part = design.Own<TablePart>();
    part.Content(GetParam());
    part.source = L"GUESTS";
    part.Column(L"Name", Edit(L"cellName"), 80).Column(L"City", Edit(L"cellCity"), 100);
    part.columns[0].link = L"NAME";
    part.columns[1].link = L"CITY";
    part.Selection(1);
    OpenLedger(std::move(design));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; })) << face->nGetNbLignes();
  }
  static int64_t Records() { return host::data::RecordCount(L"GUESTS"); }
  static std::wstring Item(int64_t record, const wchar_t* item) {
    return host::data::ReadItem(L"GUESTS", record, item);
  }
};

// The row that the program adds becomes a record when it saves the current row; saved again, the same record is
// written.
TEST_P(TableFunctionsAddingRecords, AnAddedRowIsSavedAsANewRecord) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  const CallResult added = Call(kAddValues, {grid}, {Text(L"Dee"), Text(L"Harbour")});
  ASSERT_FALSE(added.Failed()) << added.error.number;
  EXPECT_EQ(added.integer, 4);
  EXPECT_EQ(Records(), 3) << "not saved yet";
  const CallResult saved = Call(kSaveRow, {grid});
  EXPECT_FALSE(saved.Failed()) << saved.error.number;
  ASSERT_EQ(Records(), 4);
  EXPECT_EQ(Item(4, L"NAME"), L"Dee");
  EXPECT_EQ(Item(4, L"CITY"), L"Harbour");
  EXPECT_EQ(Cell(3, 0), L"Dee");
  // Saved again, the row is the record's: no second one. A row read into memory takes a change of its values.
  const bool inMemory = GetParam() == ListContent::kFromSource;
  if (inMemory) ASSERT_FALSE(Call(kModifyValues, {grid, Int(4)}, {Text(L"Dee"), Text(L"Quay")}).Failed());
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(4)}).Failed());
  EXPECT_FALSE(Call(kSaveRow, {grid}).Failed());
  EXPECT_EQ(Records(), 4);
  EXPECT_EQ(Item(4, L"CITY"), inMemory ? L"Quay" : L"Harbour");
}

// An engine error on the addition comes back to the program with the engine's number and adds no record. The row
// of a browsing table is cancelled; a row read into memory keeps its values and is saved once the engine takes it.
TEST_P(TableFunctionsAddingRecords, AnEngineErrorOnTheAddCancelsTheRowAndRaisesTheError) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  for (const wchar_t* name : {L"Eve", L"Bob"}) {
    SCOPED_TRACE(name);
    const bool injected = name[0] == L'E';
    if (injected) host::data::FailCall(L"bAjoute", kDiskFull, L"The disk is full.");
    ASSERT_FALSE(Call(kAddValues, {grid}, {Text(name), Text(L"Quay")}).Failed());
    const CallResult saved = Call(kSaveRow, {grid});
    EXPECT_TRUE(saved.Failed());
    if (injected) EXPECT_EQ(saved.error.number, static_cast<uint32_t>(kDiskFull));
    EXPECT_EQ(Records(), 3);
    EXPECT_EQ(Item(2, L"CITY"), L"Town") << "the record whose key the row has stays";
    if (GetParam() == ListContent::kBound) {
      EXPECT_EQ(face->nGetNbLignes(), 3) << "the refused row is cancelled";
    } else {
      EXPECT_EQ(face->nGetNbLignes(), 4);
      EXPECT_EQ(Cell(3, 0), name);
      if (!injected) return;
      EXPECT_FALSE(Call(kSaveRow, {grid}).Failed());
      EXPECT_EQ(Records(), 4);
      EXPECT_EQ(Item(4, L"NAME"), L"Eve");
      return;
    }
  }
}

// A second row added before the first is saved: a browsing table refuses it and keeps the first one's values; a
// table in memory takes both, and each is saved once as its own record.
TEST_P(TableFunctionsAddingRecords, ASecondAddBeforeTheSaveLosesNoRow) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  const bool inMemory = GetParam() == ListContent::kFromSource;
  ASSERT_FALSE(Call(kAddValues, {grid}, {Text(L"Dee"), Text(L"Harbour")}).Failed());
  const CallResult second = Call(kAddValues, {grid}, {Text(L"Eve"), Text(L"Quay")});
  EXPECT_FALSE(second.Failed()) << second.error.number;
  EXPECT_EQ(second.integer, inMemory ? 5 : 0);
  ASSERT_FALSE(Call(kSaveRow, {grid}).Failed());
  ASSERT_EQ(Records(), 4);
  EXPECT_EQ(Cell(3, 0), L"Dee");
  EXPECT_EQ(Item(4, L"NAME"), inMemory ? L"Eve" : L"Dee");
  if (!inMemory) return;
  ASSERT_FALSE(Call(kListSelect, {gridReference, Int(4)}).Failed());
  ASSERT_FALSE(Call(kSaveRow, {grid}).Failed());
  ASSERT_EQ(Records(), 5);
  EXPECT_EQ(Item(5, L"NAME"), L"Dee");
  EXPECT_EQ(Item(5, L"CITY"), L"Harbour");
}

INSTANTIATE_TEST_SUITE_P(BrowsedOrInMemory, TableFunctionsAddingRecords,
                         testing::Values(ListContent::kBound, ListContent::kFromSource),
                         [](const testing::TestParamInfo<ListContent>& info) {
                           return std::string(info.param == ListContent::kBound ? "Browsed" : "InMemory");
                         });

// A table read into memory from its file and sorted on the column of its browsing item (no key of the file, its texts
// in mixed case) is read again in that column's order, in the direction shown, whether displayed again from its
// first row or with all its rows.
TEST_F(TableFunctionsOnData, ATableReadIntoMemoryWhileSortedOnAColumnIsReadAgainInItsOrder) {
  ASSERT_TRUE(host::data::CreateDataFile(L"GUESTS", {{.name = L"NAME", .key = QfKey::kUnique}, {.name = L"CITY"}}));
  for (const auto& [name, city] :
       {std::pair{L"Bob", L"paris"}, {L"Ann", L"Lyon"}, {L"Dee", L"nice"}, {L"Cy", L"Athens"}})
    ASSERT_TRUE(host::data::AddRecord(L"GUESTS", {name, city}));
  Control design = Table(L"Grid").At(16, 16, 260, 140);
  auto& part = design.Own<TablePart>();
  part.Content(ListContent::kFromSource);
  part.source = L"GUESTS";
  part.browseItem = L"CITY";
  part.Column(L"Name", Edit(L"cellName"), 80).Column(L"City", Edit(L"cellCity"), 100);
  part.columns[0].link = L"NAME";
  part.columns[1].link = L"CITY";
  OpenLedger(std::move(design));
  const auto cities = [&] {
    std::wstring cities;
    for (int32_t r = 0; r < face->nGetNbLignes(); ++r) cities += Cell(r, 1) + L" ";
    return cities;
  };
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 4; })) << face->nGetNbLignes();
  EXPECT_EQ(cities(), L"Athens Lyon nice paris ");
  for (const wchar_t* sort : {L"-City", L"City"}) {
    SCOPED_TRACE(sort);
    const std::wstring sorted = sort[0] == L'-' ? L"paris nice Lyon Athens " : L"Athens Lyon nice paris ";
    ASSERT_FALSE(Call(kSort, {grid, Word(sort)}).Failed());
    ASSERT_EQ(cities(), sorted);
    for (const std::vector<Argument>& display :
         {std::vector<Argument>{grid}, std::vector<Argument>{grid, Word(L"T")}}) {
      ASSERT_FALSE(Call(kDisplay, display).Failed());
      ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 4; })) << face->nGetNbLignes();
      EXPECT_EQ(cities(), sorted);
    }
  }
}

// ---- Loading modes of a bound table

// A table bound to the orders, read through a query (whose count is known only by walking it, so that the table
// reads its rows block by block) or straight from the file.
class TableLoadingModes : public TableFunctionsOnData {
 protected:
  static constexpr int64_t kOrders = 30;
  static constexpr uint32_t kUnknownLoadingOption = 10070;

  void SetUp() override {
    TableFunctionsOnData::SetUp();
    ASSERT_TRUE(host::data::CreateQuery(L"SOME", L"ORDERS", L"", L"", L"", L"", false));
  }
  void OpenBound(const wchar_t* source) {
    Control design = Table(L"Grid").At(16, 16, 260, 100);
    auto& part = design.Own<TablePart>();
    part.Content(ListContent::kBound);
    part.source = source;
    part.Column(L"Ref", Edit(L"cellRef"), 60).Column(L"Customer", Edit(L"cellCustomer"), 100);
    part.columns[0].link = L"ID";
    part.columns[1].link = L"CUSTOMER";
    part.Selection(1);
    OpenLedger(std::move(design));
  }
  CallResult Mode(const wchar_t* keyword) { return Call(kLoadingOption, {grid, Word(keyword)}); }
  CallResult Mode(const wchar_t* keyword, int32_t n) { return Call(kLoadingOption, {grid, Word(keyword), Int(n)}); }
  int64_t Selected() { return Call(kListSelection, {gridReference}).integer; }
};

// Each keyword, in any case of its letters, sets its mode and answers what it gives, and the rows are read again:
// "Auto" and "Tout" read all of them before they answer (the query's later blocks are not left to the timer),
// "NbEnreg" keeps at most n of them, however long the timer reads. All but "Tout" give up the selected row.
TEST_F(TableLoadingModes, EachModeReadsTheRowsAgainAndAnswersItsResult) {
  OpenBound(L"SOME");
  constexpr int32_t kNoNumber = -2;
  constexpr int64_t kAnyRows = -1;
  struct Case {
    const wchar_t* keyword;
    int32_t n;
    int64_t result;
    int64_t rows;  // at once for "Auto" and "Tout", after the timer's blocks for a limit
    bool keepsSelection;
  };
  const Case cases[] = {
      {L"NbEnreg", 5, 5, 5, false},
      {L"NbEnreg", -5, 0, 0, false},
      {L"NBENREG", -1, kOrders, kOrders, false},
      {L"nbenreg", 0, 0, 0, false},
      {L"Auto", kNoNumber, kOrders, kOrders, false},
      {L"NbEnreg", 12, 12, 12, false},
      {L"tOUT", kNoNumber, kOrders, kOrders, true},
      {L"Fixe", kNoNumber, 1, kAnyRows, false},
      {L"Tout", kNoNumber, kOrders, kOrders, true},
  };
  for (const Case& c : cases) {
    const std::wstring what = std::wstring(c.keyword) + L" " + std::to_wstring(c.n);
    // From every record read, the third one selected.
    ASSERT_EQ(Mode(L"Tout").integer, kOrders) << what;
    face->SelectionneLigne(2);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Selected() == 3; })) << what;
    const CallResult r = c.n == kNoNumber ? Mode(c.keyword) : Mode(c.keyword, c.n);
    ASSERT_FALSE(r.Failed()) << what << " " << r.error.number;
    EXPECT_EQ(r.integer, c.result) << what;
    if (c.keepsSelection)
      EXPECT_EQ(Selected(), 3) << what;
    else
      EXPECT_NE(Selected(), 3) << what;
    const bool all = c.result == kOrders && c.n == kNoNumber;
    if (all) EXPECT_EQ(face->nGetNbLignes(), c.rows) << what;
    if (c.rows == kAnyRows || all) continue;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == c.rows; })) << what;
    ox::test::PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(face->nGetNbLignes(), c.rows) << what;
  }
}

TEST_F(TableLoadingModes, AFileThatCountsItsRecordsKeepsTheLimitToo) {
  OpenBound(L"ORDERS");
  EXPECT_EQ(face->nGetNbLignes(), kOrders);
  EXPECT_EQ(Mode(L"NbEnreg", 4).integer, 4);
  EXPECT_EQ(face->nGetNbLignes(), 4);
  EXPECT_EQ(Mode(L"NbEnreg", 100).integer, 100);
  EXPECT_EQ(face->nGetNbLignes(), kOrders);
  EXPECT_EQ(Mode(L"Tout").integer, kOrders);
}

// "Position" selects the row it is given, counted from 1, alone, and answers it; -1 answers the first selected row
// the same way. A row that does not exist answers 0 and leaves the selection.
TEST_F(TableLoadingModes, PositionSelectsARowAndAnswersTheSelectedOne) {
  OpenBound(L"ORDERS");
  face->SelectionneLigne(1);
  const CallResult set = Mode(L"Position", 4);
  ASSERT_FALSE(set.Failed()) << set.error.number;
  EXPECT_EQ(set.integer, 4);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Selected() == 4; }));
  EXPECT_EQ(Mode(L"position", -1).integer, 4);
  for (int32_t missing : {0, static_cast<int32_t>(kOrders) + 1, -3}) {
    const CallResult r = Mode(L"Position", missing);
    EXPECT_FALSE(r.Failed()) << missing;
    EXPECT_EQ(r.integer, 0) << missing;
  }
  EXPECT_EQ(Mode(L"POSITION", -1).integer, 4);
  face->DeselectionneTout();
  EXPECT_EQ(Mode(L"Position", -1).integer, 0);
}

// An unknown keyword is refused with its text and changes nothing; a table without a source, or a control that is
// no table, is refused with its name.
TEST_F(TableLoadingModes, AnUnknownKeywordOrAnUnboundControlIsRefused) {
  OpenBound(L"ORDERS");
  ASSERT_EQ(Mode(L"NbEnreg", 3).integer, 3);
  const CallResult unknown = Mode(L"Toutes");
  EXPECT_EQ(unknown.error.number, kUnknownLoadingOption);
  EXPECT_EQ(face->nGetNbLignes(), 3);
  EXPECT_EQ(Mode(L"Tout\u00e9").error.number, kUnknownLoadingOption);
  EXPECT_EQ(Call(kLoadingOption, {button, Word(L"Tout")}).error.number, kWithoutSource);
}

// A data-bound table sorts through its source, on one key item: the sort function reads the records again in that
// item's order; two keys are refused and sort nothing.
TEST_F(TableLoadingModes, ASortFunctionReadsABoundTablesRecordsInTheOrderOfItsColumn) {
  OpenBound(L"ORDERS");
  ASSERT_EQ(Mode(L"Tout").integer, kOrders);
  const auto first = [&] { return Cell(0, 0); };
  ASSERT_FALSE(Call(kSort, {grid, Word(L"-Ref")}).Failed());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return first() == L"30"; })) << first();
  EXPECT_EQ(Cell(1, 0), L"29");
  EXPECT_EQ(Call(kSort, {grid, Word(L"Ref")}, {Text(L"Customer")}).error.number, 10029u);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(first(), L"30") << "two keys sort nothing";
  ASSERT_FALSE(Call(kSort, {grid, Word(L"+Ref")}).Failed());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return first() == L"1"; })) << first();
  EXPECT_EQ(face->nGetNbLignes(), kOrders);
}

// ---- Breaks and collapsing

class TableBreakFunctions : public TableFunctions {
 protected:
  static constexpr int32_t kCollapseAll = 316, kExpandAll = 317, kCollapse = 319, kExpand = 320, kToggle = 477,
                           kDescribe = 708, kAddBreak = 727, kDeleteBreak = 728;
  // Whether a 0-based row lies in a collapsed group, as its row element says.
  bool Collapsed(int32_t row) {
    CObjet* element = ReferenceOf(face)->pclGetElementIndice(row + 1);
    if (!element) return false;
    host::HostValue value;
    TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(element), static_cast<int32_t>(Property::kBreakState),
                                     static_cast<CValeur*>(value.Raw()));
    reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
    const std::wstring text = value.Read().text;
    return !text.empty() && text != L"0";
  }
  std::vector<bool> States() {
    std::vector<bool> states;
    for (int32_t r = 0; r < face->nGetNbLignes(); ++r) states.push_back(Collapsed(r));
    return states;
  }
};

TEST_F(TableBreakFunctions, ABreakAddedOnAColumnIsDescribedAndDeleted) {
  OpenGrid();
  Fill({L"A\tParis\t1", L"A\tRome\t2", L"B\tOslo\t3"});
  EXPECT_EQ(Call(kDescribe, {grid, Int(1)}).text, L"") << "no break yet";
  const CallResult added = Call(kAddBreak, {ColumnReference(0), Word(L"Head\tFoot"), Int(3)});
  ASSERT_FALSE(added.Failed()) << added.error.number;
  EXPECT_NE(added.pointer, nullptr);
  EXPECT_EQ(face->nGetNbRuptures(), 1);
  const std::pair<int32_t, std::wstring> descriptions[] = {
      {1, L"Head\t1\t1"}, {2, L"Foot\t0\t1"}, {0, L"Foot\t0\t1"}, {-1, L""}, {3, L""}};
  for (const auto& [n, text] : descriptions) EXPECT_EQ(Call(kDescribe, {grid, Int(n)}).text, text) << n;
  EXPECT_EQ(Call(kDescribe, {button, Int(1)}).error.number, kWrongType);
  // The break is deleted through its header's reference.
  auto* zone = static_cast<IObjetRacine*>(face->pclGetEnteteRupture(0));
  ASSERT_NE(zone, nullptr);
  auto* reference = static_cast<IReferenceChamp*>(zone->pclGetInterface());
  held.push_back(reference);
  EXPECT_FALSE(Call(kDeleteBreak, {Argument::Object(reference, arg::kControlReference)}).Failed());
  EXPECT_EQ(face->nGetNbRuptures(), 0);
}

// A tree table toggles its row's node: without breaks it has no break to miss.
TEST_F(TableBreakFunctions, ATreeTableWithoutBreaksTogglesWithoutAnError) {
  Control plan = TreeTable(L"Plan").At(16, 16, 300, 200);
  plan.Own<TreeTablePart>().Column(L"Task", Edit(L"cellTask"), 180);
  OpenWindow& window = Open(Window(L"Plans").Size(420, 260).Add(plan));
  RunIn(window.Hwnd());
  const HWND hwndPlan = window[L"Plan"].Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwndPlan) != FALSE; }));
  auto* planFace = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(Face(hwndPlan)));
  ASSERT_NE(planFace, nullptr);
  const Argument tree = Argument::Object(ReferenceOf(planFace)->pclGetElement(), arg::kControlDesignation);
  EXPECT_FALSE(Call(kToggle, {tree, Int(1)}).Failed());
  // Entering a cell and clearing the custom totals are for tables alone.
  constexpr int32_t kClearTotals = 691;
  EXPECT_EQ(Call(kEditCell, {tree}).error.number, kWrongType);
  EXPECT_EQ(Call(kClearTotals, {tree}).error.number, kWrongType);
  // Its column answers a tree column's type, and a column function takes it as a column.
  auto* column = static_cast<IReferenceChamp*>(planFace->pclGetInterfaceColonne(0));
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->nGetTypeChamp(), 68);
  const Argument task = Argument::Object(column, arg::kControlReference);
  EXPECT_EQ(Call(kFrozen, {task, Argument::Boolean(true)}).error.number, 0u);
  EXPECT_EQ(Call(kFrozen, {task}).integer, 1);
  column->nLibere();
}

TEST_F(TableBreakFunctions, AddingABreakRefusesWhatItCannotBuild) {
  OpenGrid();
  EXPECT_EQ(Call(kToggle, {grid, Int(1)}).error.number, 10427u) << "no break to toggle";
  struct Case {
    std::vector<Argument> arguments;
    uint32_t error;
  };
  const Case cases[] = {
      {{ColumnReference(0), Word(L"Same\tSame"), Int(3)}, 10750},
      {{ColumnReference(0), Word(L"Alone"), Int(3)}, 10750},
      {{ColumnReference(0), Word(L"Head"), Int(4)}, kInvalidValue},
      {{gridReference, Word(L"Head")}, kNotAColumn},
  };
  for (const Case& c : cases) EXPECT_EQ(Call(kAddBreak, c.arguments).error.number, c.error);
  EXPECT_EQ(face->nGetNbRuptures(), 0);
  // A name that a zone of the table already has.
  EXPECT_FALSE(Call(kAddBreak, {ColumnReference(0), Word(L"Head")}).Failed());
  EXPECT_EQ(Call(kAddBreak, {ColumnReference(1), Word(L"Head")}).error.number, 10122u);
  EXPECT_EQ(face->nGetNbRuptures(), 1);
  EXPECT_EQ(Call(kCollapse, {button}).error.number, 10300u);
}

TEST_F(TableBreakFunctions, GroupsCollapseExpandAndToggleByRow) {
  OpenGrid();
  Fill({L"A\tParis\t1", L"A\tRome\t2", L"A\tNice\t3", L"B\tOslo\t4", L"B\tBern\t5"});
  ASSERT_FALSE(Call(kAddBreak, {ColumnReference(0), Word(L"Head")}).Failed());
  using Expected = std::vector<bool>;
  EXPECT_EQ(States(), (Expected{false, false, false, false, false}));
  // A row of a group collapses the whole group.
  EXPECT_FALSE(Call(kCollapse, {grid, Int(2)}).Failed());
  EXPECT_EQ(States(), (Expected{true, true, true, false, false}));
  EXPECT_FALSE(Call(kToggle, {grid, Int(5)}).Failed());
  EXPECT_EQ(States(), (Expected{true, true, true, true, true}));
  EXPECT_FALSE(Call(kExpand, {grid, Int(1)}).Failed());
  EXPECT_EQ(States(), (Expected{false, false, false, true, true}));
  EXPECT_FALSE(Call(kExpandAll, {grid}).Failed());
  EXPECT_EQ(States(), (Expected{false, false, false, false, false}));
  EXPECT_FALSE(Call(kCollapseAll, {grid}).Failed());
  EXPECT_EQ(States(), (Expected{true, true, true, true, true}));
}

// With two levels, a zone's reference names the level whose group collapses, expands or toggles; a reference to
// anything but a zone of the table is refused with the errors of each function, and nothing changes.
TEST_F(TableBreakFunctions, AZonesReferenceNamesTheLevelThatCollapsesExpandsOrToggles) {
  OpenGrid();
  Fill({L"A\tParis\t1", L"A\tParis\t2", L"A\tRome\t3", L"B\tOslo\t4"});
  ASSERT_FALSE(Call(kAddBreak, {ColumnReference(0), Word(L"HeadCode")}).Failed());
  ASSERT_FALSE(Call(kAddBreak, {ColumnReference(1), Word(L"HeadTown")}).Failed());
  ASSERT_EQ(face->nGetNbRuptures(), 2);
  const auto zone = [&](int32_t level) {
    auto* element = static_cast<IObjetRacine*>(face->pclGetEnteteRupture(level));
    auto* reference = static_cast<IReferenceChamp*>(element->pclGetInterface());
    held.push_back(reference);
    return Argument::Object(reference, arg::kControlReference);
  };
  const Argument code = zone(0), town = zone(1);
  using Expected = std::vector<bool>;
  EXPECT_FALSE(Call(kCollapse, {grid, Int(1), town}).Failed());
  EXPECT_EQ(States(), (Expected{true, true, false, false})) << "Paris's group of towns alone";
  EXPECT_FALSE(Call(kExpand, {grid, Int(2), town}).Failed());
  EXPECT_EQ(States(), (Expected{false, false, false, false}));
  EXPECT_FALSE(Call(kToggle, {grid, Int(3), code}).Failed());
  EXPECT_EQ(States(), (Expected{true, true, true, false})) << "the whole of A";
  constexpr uint32_t kNotABreakOfTable = 10740, kNoBreakToToggle = 10427;
  EXPECT_EQ(Call(kExpand, {grid, Int(1), gridReference}).error.number, kNotABreakOfTable);
  EXPECT_EQ(Call(kToggle, {grid, Int(1), ColumnReference(0)}).error.number, kNoBreakToToggle);
  EXPECT_EQ(States(), (Expected{true, true, true, false}));
}

// A header answers the first row of a row's group and a footer its last one, from either function, -1 being the
// current row; a row that the table has not answers 0, and a reference to anything but a zone is refused.
TEST_F(TableBreakFunctions, AZoneGivesWhereItsGroupBeginsOrEnds) {
  constexpr int32_t kBreakRow = 295, kBreakRowOfTable = 393;
  constexpr uint32_t kNotABreakElement = 10151;
  OpenGrid();
  Fill({L"A\tParis\t1", L"A\tRome\t2", L"A\tNice\t3", L"B\tOslo\t4", L"B\tBern\t5"});
  ASSERT_FALSE(Call(kAddBreak, {ColumnReference(0), Word(L"Head\tFoot"), Int(3)}).Failed());
  const auto zone = [&](void* element) {
    auto* reference = static_cast<IReferenceChamp*>(static_cast<IObjetRacine*>(element)->pclGetInterface());
    held.push_back(reference);
    return Argument::Object(reference, arg::kControlReference);
  };
  const Argument head = zone(face->pclGetEnteteRupture(0)), foot = zone(face->pclGetPiedRupture(0));
  struct Case {
    const Argument* zone;
    int32_t row;
    int64_t expected;
  };
  const Case cases[] = {{&head, 2, 1}, {&head, 3, 1}, {&head, 5, 4}, {&head, 4, 4}, {&foot, 1, 3},
                        {&foot, 3, 3}, {&foot, 4, 5}, {&head, 6, 0}, {&foot, 0, 0}, {&foot, -2, 0}};
  for (const int32_t number : {kBreakRow, kBreakRowOfTable}) {
    for (const Case& c : cases) {
      const CallResult result = Call(number, {*c.zone, Int(c.row)});
      EXPECT_FALSE(result.Failed()) << number << " row " << c.row;
      EXPECT_EQ(result.integer, c.expected) << number << " row " << c.row;
    }
    face->SelectionneLigne(4);
    EXPECT_EQ(Call(number, {head}).integer, 4) << number;
    EXPECT_EQ(Call(number, {foot, Int(-1)}).integer, 5) << number;
    const CallResult refused = Call(number, {gridReference, Int(1)});
    EXPECT_EQ(refused.error.number, kNotABreakElement) << number;
    EXPECT_EQ(refused.integer, 0) << number;
  }
}

// A bound table keeps the breaks of its description though it shows no groups. The row it is adding belongs to no
// group: asked from there, a zone finds no row where the group begins or ends and answers 0, at either end.
TEST_F(TableFunctionsOnData, TheRowBeingAddedToABoundTableHasNoGroupToBeginOrEnd) {
  constexpr int32_t kBreakRow = 295, kBreakRowOfTable = 393;
  ASSERT_TRUE(host::data::CreateDataFile(L"GUESTS", {{.name = L"NAME", .key = QfKey::kUnique}, {.name = L"CITY"}}));
  for (const wchar_t* name : {L"Ann", L"Bob", L"Cy"}) ASSERT_TRUE(host::data::AddRecord(L"GUESTS", {name, L"Town"}));
  Control design = Table(L"Grid").At(16, 16, 260, 140);
  auto& part = design.Own<TablePart>();
  part.Content(ListContent::kBound);
  part.source = L"GUESTS";
  part.Column(L"Name", Edit(L"cellName"), 80).Column(L"City", Edit(L"cellCity"), 100);
  part.columns[0].link = L"NAME";
  part.columns[1].link = L"CITY";
  TableBreak level;
  level.column = 1;
  level.header.name = L"Head";
  level.footer.name = L"Foot";
  part.breaks.push_back(level);
  OpenLedger(std::move(design));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; })) << face->nGetNbLignes();
  const auto zone = [&](void* element) {
    auto* reference = static_cast<IReferenceChamp*>(static_cast<IObjetRacine*>(element)->pclGetInterface());
    held.push_back(reference);
    return Argument::Object(reference, arg::kControlReference);
  };
  ASSERT_NE(face->pclGetEnteteRupture(0), nullptr);
  const Argument head = zone(face->pclGetEnteteRupture(0)), foot = zone(face->pclGetPiedRupture(0));
  // A row added after the last one, which is the current row.
  ASSERT_FALSE(Call(kAddValues, {grid}, {Text(L"Dee"), Text(L"Town")}).Failed());
  for (const int32_t number : {kBreakRow, kBreakRowOfTable}) {
    EXPECT_EQ(Call(number, {foot, Int(-1)}).integer, 0) << number;
    EXPECT_EQ(Call(number, {foot}).integer, 0) << number;
  }
  ASSERT_FALSE(Call(kSaveRow, {grid}).Failed());
  // A row begun at the first place.
  const CallResult inserted = Call(kInsertValues, {grid, Int(1)}, {Text(L"Eve"), Text(L"Town")});
  ASSERT_FALSE(inserted.Failed()) << inserted.error.number;
  for (const int32_t number : {kBreakRow, kBreakRowOfTable}) {
    EXPECT_EQ(Call(number, {head, Int(1)}).integer, 0) << number;
    EXPECT_EQ(Call(number, {head}).integer, 0) << number;
  }
}

// A column deleted through its reference leaves its table, every row keeping its other cells.
TEST_F(TableFunctions, DeletingAColumnByItsReferenceTakesItFromItsTable) {
  constexpr int32_t kDeleteControl = 236;
  OpenGrid();
  Fill({L"A\tParis\t1", L"B\tRome\t2"});
  EXPECT_FALSE(Call(kDeleteControl, {ColumnReference(1)}).Failed());
  ox::test::PumpPending();
  ASSERT_EQ(face->nGetNbColonnes(), 2);
  EXPECT_EQ(Cell(0, 0), L"A");
  EXPECT_EQ(Cell(0, 1), L"1");
  EXPECT_EQ(Cell(1, 1), L"2");
  EXPECT_EQ(face->nGetNbLignes(), 2);
}

// Counts the edit windows among a window's children (the enumeration's callback).
BOOL CALLBACK CountEditWindow(HWND child, LPARAM counted) {
  wchar_t name[16] = {};
  GetClassNameW(child, name, 16);
  if (_wcsicmp(name, L"Edit") == 0) ++*reinterpret_cast<int*>(counted);
  return TRUE;
}

// A column deleted while the program still holds it leaves the window all the same: its cell control is found by
// name no more, and its native window under the table is gone.
TEST_F(TableFunctions, AColumnDeletedWhileHeldLeavesTheWindow) {
  constexpr int32_t kClone = 197, kDeleteControl = 236;
  OpenGrid();
  face->SetChampRechercheEnfant(1);
  void* windowObject = TheHost().FindWindowObject(L"Ledger");
  ASSERT_NE(windowObject, nullptr);
  const auto Find = [&](const wchar_t* name) { return TheHost().Module()->pclTrouveObjet(name, windowObject); };
  // The edit windows of the cell controls under the table (the table's own bars left out).
  const auto Children = [&] {
    int n = 0;
    EnumChildWindows(hwnd, &CountEditWindow, reinterpret_cast<LPARAM>(&n));
    return n;
  };
  const int before = Children();
  const CallResult copy = Call(kClone, {ColumnReference(1), Word(L"Town2")});
  ASSERT_FALSE(copy.Failed()) << copy.error.number;
  IReferenceChamp* copied = Keep(copy);
  ASSERT_NE(Find(L"cellTown"), nullptr);
  ASSERT_EQ(Children(), before + 1) << "the copy's cell control has its window under the table";
  EXPECT_FALSE(Call(kDeleteControl, {Argument::Object(copied, arg::kControlReference)}).Failed());
  ox::test::PumpPending();
  ASSERT_EQ(face->nGetNbColonnes(), 3);
  EXPECT_EQ(Find(L"cellTown"), nullptr);
  EXPECT_EQ(Children(), before);
}

// A total's action code on a column switches that total on and then off again, each time once the VM has carried
// out its pending work; the saving codes leave a control that is no window alone; a code of no action, and a total
// on a control that is no column, are refused, and a reference to nothing is refused before the VM is asked.
TEST_F(TableFunctions, AnActionCodeSwitchesAColumnsTotal) {
  constexpr int32_t kRunAction = 256, kRunActionToo = 675, kSumAction = 0x7CBC, kSaveWindowAction = 0x7CB5;
  constexpr uint32_t kReferenceEmpty = 10063;
  OpenWindow& window = OpenGrid();
  Fill({L"A\ta\t1", L"B\tb\t2"});
  ASSERT_FALSE(face->bGetTotauxActifs());
  const int32_t nestedWorkBegun = host::NestedWorkBegun();
  EXPECT_FALSE(Call(kRunAction, {ColumnReference(2), Int(kSumAction)}).Failed());
  EXPECT_TRUE(face->bGetTotauxActifs());
  EXPECT_FALSE(Call(kRunActionToo, {ColumnReference(2), Int(kSumAction)}).Failed());
  EXPECT_FALSE(face->bGetTotauxActifs());
  EXPECT_EQ(host::NestedWorkBegun(), nestedWorkBegun + 2);
  EXPECT_FALSE(Call(kRunAction, {gridReference, Int(kSaveWindowAction)}).Failed());
  const Argument go = Argument::Object(ReferenceOf(Face(window[L"Go"].Hwnd())), arg::kControlReference);
  EXPECT_EQ(Call(kRunAction, {go, Int(kSumAction)}).error.number, kNotAColumn);
  for (const int32_t code : {5, 0x7C9C, 0x7DA4})
    EXPECT_EQ(Call(kRunAction, {gridReference, Int(code)}).error.number, kInvalidValue) << code;
  const int32_t beforeEmpty = host::NestedWorkBegun();
  EXPECT_EQ(Call(kRunAction, {Argument::Object(nullptr, arg::kControlReference), Int(kSumAction)}).error.number,
            kReferenceEmpty);
  EXPECT_EQ(host::NestedWorkBegun(), beforeEmpty);
  EXPECT_FALSE(face->bGetTotauxActifs());
}

// On a window, the code that saves its controls' settings has the table write its layout at once, and the code
// that restores them has it take back the layout stored: here a wider town column. Another control ignores both.
TEST_F(TableFunctions, TheWindowsSavingAndRestoringActionCodesReachItsTable) {
  constexpr int32_t kRunAction = 256, kSaveControlsAction = 0x7CB6, kRestoreAction = 0x7CBA;
  const std::wstring store = test::UseOwnStore(L"ox-table-actions-");
  OpenWindow& window = OpenGrid();
  Fill({L"A\ta\t1"});
  const Argument ledger = Argument::Object(ReferenceOf(Face(window.Hwnd())), arg::kControlReference);
  const Argument go = Argument::Object(ReferenceOf(Face(window[L"Go"].Hwnd())), arg::kControlReference);
  for (const int32_t code : {kSaveControlsAction, kRestoreAction})
    EXPECT_FALSE(Call(kRunAction, {go, Int(code)}).Failed()) << code;
  EXPECT_EQ(test::Persisted(store, L"LargeurOuverture"), L"(no file)");

  EXPECT_FALSE(Call(kRunAction, {ledger, Int(kSaveControlsAction)}).Failed());
  EXPECT_EQ(test::Persisted(store, L"LargeurOuverture"), L"100");  // the town's, written last
  const std::wstring key = test::PersistedKey(store, L"LargeurOuverture");
  ASSERT_NE(key.find(L"Town"), std::wstring::npos) << key;
  host::SetPersistedSetting(key, L"LargeurOuverture", L"150");
  auto* town = static_cast<IInterfaceColonne*>(static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(1)));
  ASSERT_NE(town, nullptr);
  held.push_back(town);
  ASSERT_EQ(town->nGetLargeur96(), 100);
  EXPECT_FALSE(Call(kRunAction, {ledger, Int(kRestoreAction)}).Failed());
  EXPECT_EQ(town->nGetLargeur96(), 150);
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
  test::DropOwnStore(store);
}

// A table command run by an action code acts on the current row and the column of the reference, not on the cell
// where the last context menu opened.
TEST_F(TableFunctions, AnActionCodeActsOnTheCurrentRowNotWhereTheLastMenuOpened) {
  constexpr int32_t kRunAction = 256, kRunActionToo = 675, kCopyCellAction = 0x7CB4;
  OpenGrid();
  Fill({L"A\tParis\t1", L"B\tRome\t2", L"C\tOslo\t3"});
  // A menu opened on the code of the third row, then closed without a choice.
  ASSERT_TRUE(MenuOpenedAndClosed(2, 0));
  struct Case {
    int32_t function, row, column;
    const wchar_t* copied;
  };
  for (const Case& c : {Case{kRunAction, 0, 1, L"Paris"}, Case{kRunActionToo, 1, 2, L"2"}}) {
    face->SelectionneLigne(c.row);
    ox::test::EmptyTheClipboard();
    EXPECT_FALSE(Call(c.function, {ColumnReference(c.column), Int(kCopyCellAction)}).Failed()) << c.function;
    EXPECT_EQ(ox::test::ClipboardText(), c.copied) << c.function;
  }
}

TEST_F(TableFunctions, AColumnsPlaceIsReadAndChangedAndTheSortReadAsText) {
  constexpr int32_t kColumnPlace = 124, kMoveColumn = 147, kCurrentSort = 220;
  OpenGrid();
  Fill({L"B\tRome\t2", L"A\tParis\t3"});
  // Shown place and creation index, from 1.
  EXPECT_EQ(Call(kColumnPlace, {grid, Word(L"Qty"), Int(0)}).integer, 3);
  EXPECT_EQ(Call(kMoveColumn, {grid, Word(L"Qty"), Int(1)}).error.level, 1);
  EXPECT_EQ(Call(kColumnPlace, {grid, Word(L"qty"), Int(0)}).integer, 1);
  EXPECT_EQ(Call(kColumnPlace, {grid, Word(L"Code"), Int(0)}).integer, 2);
  EXPECT_EQ(Call(kColumnPlace, {grid, Word(L"Qty"), Int(1)}).integer, 3);
  // A place beyond the columns is the last one; by its reference, the column is found by its name.
  Call(kMoveColumn, {grid, Word(L"Qty"), Int(9)});
  EXPECT_EQ(Call(kColumnPlace, {grid, Word(L"Qty"), Int(0)}).integer, 3);
  Call(kMoveColumn, {grid, ColumnReference(1), Int(1)});
  EXPECT_EQ(Call(kColumnPlace, {grid, Word(L"Town"), Int(0)}).integer, 1);
  EXPECT_EQ(Call(kColumnPlace, {grid, Word(L"Code"), Int(0)}).integer, 2);
  // A column that the table does not have, and a control that is no table.
  const CallResult missing = Call(kColumnPlace, {grid, Word(L"Price"), Int(0)});
  EXPECT_EQ(missing.integer, 0);
  EXPECT_EQ(missing.error.number, kNoSuchColumn);
  EXPECT_EQ(Call(kMoveColumn, {grid, Word(L"Price"), Int(1)}).error.number, kNoSuchColumn);
  const CallResult notTable = Call(kColumnPlace, {button, Word(L"Code"), Int(0)});
  EXPECT_EQ(notTable.integer, 0);
  EXPECT_EQ(notTable.error.number, kWrongType);
  // The current sort: no key, then the column sorted descending.
  EXPECT_EQ(Call(kCurrentSort, {grid}).text, L"");
  ASSERT_FALSE(Call(kSort, {grid, Word(L"-Town")}).Failed());
  EXPECT_EQ(Call(kCurrentSort, {grid}).text, L"-Town");
  EXPECT_EQ(Call(kCurrentSort, {button}).error.number, kWrongType);
}

// The file PRODUCTS: an automatic identifier, a name, an array of three sizes and a boolean, with three records; and
// the file OLD of one record.
void CreateProducts() {
  host::data::ResetDatabase();
  ASSERT_TRUE(host::data::CreateDataFile(
      L"PRODUCTS", {{.name = L"ID", .type = QfType::kAutoId, .key = QfKey::kUnique},
                    {.name = L"NAME", .type = QfType::kText, .size = 50, .key = QfKey::kDuplicates},
                    {.name = L"SIZES", .type = QfType::kInt32, .arrayCount = 3},
                    {.name = L"PAID", .type = QfType::kBoolean}}));
  int first = 11;
  for (const wchar_t* name : {L"Lamp", L"Desk", L"Chair"}) {
    ASSERT_TRUE(host::data::AddRecord(L"PRODUCTS", {L"0", name, std::to_wstring(first) + L"\t2\t3", L"1"}));
    first += 10;
  }
  ASSERT_TRUE(host::data::CreateDataFile(L"OLD", {{.name = L"CODE", .key = QfKey::kUnique}}));
  ASSERT_TRUE(host::data::AddRecord(L"OLD", {L"X"}));
}
// The table "Grid" of 260 by 160 with the one column "Kept", its rows in memory or browsed from the file OLD.
Control PlainGrid(ListContent content) {
  Control design = Table(L"Grid").At(16, 16, 260, 160);
  auto& part = design.Own<TablePart>();
  part.Content(content);
  if (content == ListContent::kBound) part.source = L"OLD";
  part.Column(L"Kept", Edit(L"cellKept"), 60);
  return design;
}

// A table filled from a source it has no columns for (function 106): a column for each item that has one, named
// "_COL1", "_COL2"... without a gap where an item has none, three for an array item, bound to the items; the rows
// are the source's records.
class TableBuiltFromASource : public TableFunctions {
 protected:
  static constexpr int32_t kBuildFromSource = 106;
  static constexpr uint32_t kNoWidthFit = 0x10000000, kKeepOthers = 0x4000000, kCopyRecords = 0x8000000,
                            kReload = 0x2000000, kAutoIds = 0x80000000;
  static constexpr int kTableWidth = 260;

  void SetUp() override {
    TableFunctions::SetUp();
    CreateProducts();
  }
  void TearDown() override {
    TableFunctions::TearDown();
    host::data::ResetDatabase();
  }
  void OpenPlainGrid(ListContent content) { OpenLedger(PlainGrid(content)); }
  CallResult Build(const wchar_t* source, uint32_t options) {
    return Call(kBuildFromSource, {grid, Argument::Object(source, 0x2F), Int(static_cast<int32_t>(options))});
  }
  IInterfaceColonne* Column(int32_t column) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(column));
    if (reference) held.push_back(reference);
    return static_cast<IInterfaceColonne*>(reference);
  }
  // The columns' titles joined by "|".
  std::wstring Titles() {
    std::wstring titles;
    for (int32_t c = 0; c < face->nGetNbColonnes(); ++c) {
      IInterfaceColonne* column = Column(c);
      titles += (c ? L"|" : L"") + std::wstring(column && column->pszGetTitre() ? column->pszGetTitre() : L"?");
    }
    return titles;
  }
};

// The first bound table whose columns are fitted to its source's records makes a bitmap that the system keeps.
TEST_F(WarmUp, AFirstTableBuiltFromASourceAndFitted) {
  CreateProducts();
  OpenLedger(PlainGrid(ListContent::kBound));
  Keep(Call(106, {grid, Argument::Object(L"PRODUCTS", 0x2F)}));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; }));
  ox::test::PumpPending();
  host::data::ResetDatabase();
}

TEST_F(TableBuiltFromASource, EachItemGetsItsColumnsNumberedWithoutAGapAndTheRecordsAreTheRows) {
  OpenPlainGrid(ListContent::kBound);
  const CallResult built = Build(L"PRODUCTS", kNoWidthFit);
  ASSERT_FALSE(built.Failed()) << built.error.number;
  // The automatic identifier has no column, and takes no number.
  EXPECT_EQ(Titles(), L"NAME|SIZES|SIZES|SIZES|PAID");
  for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(face->nChercheColonne((L"_COL" + std::to_wstring(c + 1)).c_str()), c);
  EXPECT_EQ(face->nChercheColonne(L"Kept"), -1);
  // A text of 50 characters would be 510 pixels wide: it is as wide as the table; a check box is 20 wide.
  EXPECT_EQ(Column(0)->nGetLargeur96(), kTableWidth);
  EXPECT_EQ(Column(4)->nGetLargeur96(), 20);
  // The rows are the records in the order of the key; the array's columns show its three elements.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; }));
  EXPECT_EQ(RowsOf(), (Rows{L"Lamp|11|2", L"Desk|21|2", L"Chair|31|2"}));
  EXPECT_EQ(Cell(0, 3), L"3");
}

TEST_F(TableBuiltFromASource, TheOptionsChooseTheItemsTheColumnsThatStayAndTheRowsOfAMemoryTable) {
  OpenPlainGrid(ListContent::kMemory);
  // A memory table browses no source: it has the columns and no row, unless it copies the records.
  ASSERT_FALSE(Build(L"PRODUCTS", kNoWidthFit).Failed());
  EXPECT_EQ(face->nGetNbColonnes(), 5);
  EXPECT_EQ(face->nGetNbLignes(), 0);
  // The identifier gets a column with its option; the columns that were not built from a source stay with theirs,
  // and the generated ones go before the new build.
  host::data::ResetCounts();
  const CallResult copied = Build(L"PRODUCTS", kCopyRecords | kAutoIds | kKeepOthers);
  ASSERT_FALSE(copied.Failed()) << copied.error.number;
  EXPECT_EQ(Titles(), L"ID|NAME|SIZES|SIZES|SIZES|PAID");
  EXPECT_GE(host::data::EngineCounts().reads, 3);
  ASSERT_EQ(face->nGetNbLignes(), 3);
  EXPECT_EQ(RowsOf()[2], L"3|Chair|31");
  // The widths were fitted to what the columns show, within the table.
  for (int32_t c = 0; c < face->nGetNbColonnes(); ++c) EXPECT_LE(Column(c)->nGetLargeur96(), kTableWidth) << c;
}

// The fit of a data file's columns reads its first records: a long value widens its column past its title, and an
// element column of an array item is as wide as its own element.
TEST_F(TableBuiltFromASource, TheFitWidensEachColumnToItsValuesInTheFirstRecords) {
  OpenPlainGrid(ListContent::kBound);
  ASSERT_FALSE(Build(L"PRODUCTS", 0).Failed());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; }));
  const int32_t shortName = Column(0)->nGetLargeur96();
  // The three elements show short numbers: their columns, with the same title, are as wide as each other.
  EXPECT_LE(std::abs(Column(1)->nGetLargeur96() - Column(3)->nGetLargeur96()), 1);
  ASSERT_TRUE(host::data::AddRecord(L"PRODUCTS", {L"0", L"Folding garden chair in oak", L"5\t6\t1234567890", L"0"}));
  ASSERT_FALSE(Build(L"PRODUCTS", 0).Failed());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 4; }));
  const int32_t longName = Column(0)->nGetLargeur96();
  EXPECT_GT(longName, shortName + 60);
  EXPECT_LT(longName, kTableWidth);
  // Only the third element holds the long number.
  EXPECT_GT(Column(3)->nGetLargeur96(), Column(1)->nGetLargeur96() + 30);
  EXPECT_LE(std::abs(Column(1)->nGetLargeur96() - Column(2)->nGetLargeur96()), 1);
}

TEST_F(TableBuiltFromASource, AnotherFillReadsTheSourceAgainAndAnUnknownSourceLeavesTheTableAsItWas) {
  OpenPlainGrid(ListContent::kBound);
  ASSERT_FALSE(Build(L"PRODUCTS", 0).Failed());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; }));
  // The same source on the same key is read again, and shows a record added meanwhile.
  ASSERT_TRUE(host::data::AddRecord(L"PRODUCTS", {L"0", L"Shelf", L"41\t2\t3", L"0"}));
  host::data::ResetCounts();
  ASSERT_FALSE(Build(L"PRODUCTS", 0).Failed());
  EXPECT_GE(host::data::EngineCounts().reads, 4);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 4; }));
  EXPECT_EQ(RowsOf()[3], L"Shelf|41|2");
  // Reloaded through the binding it has, the table reads the source again too.
  host::data::ResetCounts();
  ASSERT_FALSE(Build(L"PRODUCTS", kReload).Failed());
  EXPECT_GE(host::data::EngineCounts().reads, 4);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 4; }));
  EXPECT_EQ(Titles(), L"NAME|SIZES|SIZES|SIZES|PAID");
  const Rows before = RowsOf();
  const CallResult unknown = Build(L"NOSUCHFILE", 0);
  EXPECT_EQ(unknown.error.number, static_cast<uint32_t>(kQfErrorUnknownSource));
  EXPECT_EQ(face->nGetNbColonnes(), 5);
  EXPECT_EQ(RowsOf(), before);
}

}  // namespace
}  // namespace ox::authoring
