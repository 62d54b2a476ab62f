// The syntaxes of the oldest language functions that leave parameters out, called through the function table as a
// compiled application calls them: each reaches its body with the values that the body would be given in full.
// A case calls the short syntax on one window and the full syntax, with the values written out, on a twin window
// with the same controls and rows; the answers, the errors and what the controls then hold must be the same. The
// observers read the controls through syntaxes that take every parameter, so a wrong constant cannot hide.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <ox220obj/control_reference.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "controls/list.h"
#include "controls/looper.h"
#include "controls/table.h"
#include "controls/tree_view.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kListSelection = 10, kListSelect = 17, kListCount = 19, kTableAddText = 21, kListFirstShown = 35,
                  kTreeAdd = 43, kTreeCurrentPath = 53, kTreeNextChild = 54, kTreeSelectionPath = 55, kTreeSelect = 56;
constexpr int32_t kFirstChild = 0x1000, kNextChild = 4;

// What an argument stands for in a case: a control of the window that the call runs in, or a value.
struct Arg {
  enum Kind {
    kList,
    kListReference,
    kTable,
    kTableReference,
    kTree,
    kWindowName,
    kInteger,
    kText,
    kWord,
    kPath,
    kBoolean,
    kTyped,
    kSelection
  };
  Kind kind;
  int32_t integer = 0;
  const wchar_t* text = L"";
};
Arg List() { return {Arg::kList}; }
Arg ListReference() { return {Arg::kListReference}; }
Arg Grid() { return {Arg::kTable}; }
Arg GridReference() { return {Arg::kTableReference}; }
Arg Tree() { return {Arg::kTree}; }
Arg WindowName() { return {Arg::kWindowName}; }
Arg Int(int32_t n) { return {Arg::kInteger, n}; }
Arg Text(const wchar_t* t) { return {Arg::kText, 0, t}; }
Arg Word(const wchar_t* t) { return {Arg::kWord, 0, t}; }
Arg Path(const wchar_t* t) { return {Arg::kPath, 0, t}; }
Arg Bool(bool b) { return {Arg::kBoolean, b ? 1 : 0}; }
Arg Typed(const wchar_t* t) { return {Arg::kTyped, 0, t}; }
Arg Selection(const wchar_t* t) { return {Arg::kSelection, 0, t}; }  // which bound items a data move takes

// One syntax and its arguments.
struct Call {
  int32_t syntax;
  std::vector<Arg> arguments;
};
struct Case {
  const char* name;
  int32_t function;
  Call shortSyntax;
  Call fullSyntax;       // the same call with the values the adapter passes written out
  bool changes = false;  // whether the call changes what the controls hold
};

// The syntax numbers follow the function table; the values are those its adapters pass for what is left out.
const Case kCases[] = {
    {"ListAddWithoutText", 9, {1, {ListReference()}}, {2, {ListReference(), Text(L"")}}, true},
    {"ListSelectionFirst", 10, {1, {ListReference()}}, {2, {ListReference(), Int(1)}}},
    {"ListDeleteSelected", 11, {1, {ListReference()}}, {2, {ListReference(), Int(-1)}}, true},
    {"ListModifySelected",
     15,
     {1, {ListReference(), Text(L"Dublin")}},
     {2, {ListReference(), Text(L"Dublin"), Int(-1)}},
     true},
    {"ListDeleteAllPlain", 16, {1, {ListReference()}}, {2, {ListReference(), Bool(false)}}, true},
    {"ListSearchWholeFromTheStart",
     94,
     {1, {ListReference(), Typed(L"Cork")}},
     {3, {ListReference(), Typed(L"Cork"), Bool(true), Int(0)}}},
    {"ListSearchExactFromTheStart",
     94,
     {2, {ListReference(), Typed(L"Ber"), Bool(false)}},
     {3, {ListReference(), Typed(L"Ber"), Bool(false), Int(0)}}},
    {"TableDeleteSelectedRow", 8, {1, {Grid()}}, {2, {Grid(), Int(-1)}}, true},
    {"TableAddEmptyRow", 21, {1, {Grid()}}, {2, {Grid(), Text(L"")}}, true},
    {"TableDisplayInitially", 28, {2, {Grid()}}, {3, {Grid(), Word(L"I")}}},
    {"TableSelectionFirstRow", 25, {1, {Grid()}}, {3, {Grid(), Int(1), Int(0)}}},
    {"TableSelectionNthRow", 25, {2, {Grid(), Int(1)}}, {3, {Grid(), Int(1), Int(0)}}},
    {"TableSortSwitchedOn", 59, {3, {Grid()}}, {4, {Grid(), Bool(true)}}},
    {"TableSelectAllAsTheListDoes", 26, {1, {Grid()}}, {0, {}}},
    {"TreeAddDefaultImages", 43, {1, {Tree(), Path(L"D")}}, {3, {Tree(), Path(L"D"), Int(7), Int(7)}}, true},
    {"TreeInsertDefaultImages",
     50,
     {1, {Tree(), Path(L"C"), Path(L"E")}},
     {3, {Tree(), Path(L"C"), Path(L"E"), Int(7), Int(7)}},
     true},
    {"TreeModifyKeepsImages",
     51,
     {1, {Tree(), Path(L"C"), Path(L"F")}},
     {3, {Tree(), Path(L"C"), Path(L"F"), Int(0), Int(0)}},
     true},
    {"TreeMoveDefaultOption",
     44,
     {1, {Tree(), Path(L"C"), Path(L"A")}},
     {2, {Tree(), Path(L"C"), Path(L"A"), Int(0)}},
     true},
    {"TreeCountDefaultOption", 52, {1, {Tree(), Path(L"A")}}, {2, {Tree(), Path(L"A"), Int(0)}}},
    {"TreeCountRootsDefaultOption", 52, {4, {Tree(), Int(0)}}, {5, {Tree(), Int(0), Int(0)}}},
    {"TreeCountEverything", 52, {3, {Tree()}}, {5, {Tree(), Int(0), Int(0)}}},
    {"TreeCurrentPathByCaptions", 53, {1, {Tree()}}, {2, {Tree(), Bool(false)}}},
    {"TreeSelectionFirstByCaptions", 55, {1, {Tree()}}, {3, {Tree(), Bool(false), Int(-1)}}},
    {"TreeSelectionFirstByIdentifiers", 55, {2, {Tree(), Bool(true)}}, {3, {Tree(), Bool(true), Int(-1)}}},
    {"TreeSortOtherWay", 88, {1, {Tree(), Path(L"A")}}, {2, {Tree(), Path(L"A"), Int(8)}}},
    {"TreeSortRootsOtherWay", 88, {3, {Tree()}}, {5, {Tree(), Int(0), Int(8)}}},
    {"TreeSortRootsByElement", 88, {4, {Tree(), Int(0)}}, {5, {Tree(), Int(0), Int(8)}}},
    {"WindowHeightOfTheCurrentWindow", 65, {1, {}}, {2, {WindowName()}}},
    {"WindowWidthOfTheCurrentWindow", 66, {1, {}}, {2, {WindowName()}}},
    {"WindowYOfTheCurrentWindow", 69, {1, {}}, {2, {WindowName()}}},
    {"WindowXOfTheCurrentWindow", 70, {1, {}}, {2, {WindowName()}}},
    {"WindowStateOfTheCurrentWindow", 75, {1, {}}, {2, {WindowName()}}},
    {"WindowDisplayStateUnchanged", 90, {3, {}}, {5, {WindowName(), Int(-1)}}},
    {"WindowScreenXOfTheCurrentWindow", 67, {1, {}}, {2, {WindowName()}}},
    {"WindowScreenYOfTheCurrentWindow", 68, {1, {}}, {2, {WindowName()}}},
    {"WindowShiftedXOfTheCurrentWindow", 71, {1, {}}, {2, {WindowName()}}},
    {"WindowShiftedYOfTheCurrentWindow", 72, {1, {}}, {2, {WindowName()}}},
    {"ReadDataIntoTheCurrentWindow", 4, {1, {}}, {3, {WindowName(), Selection(L"")}}},
    {"ReadDataIntoAWindowWhole", 4, {2, {WindowName()}}, {3, {WindowName(), Selection(L"")}}},
    {"WriteTheCurrentWindowToData", 5, {1, {}}, {3, {WindowName(), Selection(L"")}}},
    {"WriteAWindowToDataWhole", 5, {2, {WindowName()}}, {3, {WindowName(), Selection(L"")}}},
    {"ResetTheWindowsControlsPlainly", 6, {1, {}}, {2, {Bool(false)}}},
    {"ResetAControlPlainly", 6, {3, {ListReference()}}, {4, {ListReference(), Bool(false)}}},
    {"ProcessMessagesWithoutWaiting", 30, {1, {}}, {2, {Int(0)}}},
};

// Function 26 syntax 1 selects every row as function 17 syntax 2 does on the same table.
constexpr int32_t kSelectAllThroughTheList = 17;

class AdapterTable : public RunningCodeTest, public testing::WithParamInterface<Case> {
 protected:
  // A window with a multiple-selection list, a table of two columns and a tree view, filled alike every time.
  struct Twin {
    HWND hwnd = nullptr;
    OpenWindow* window = nullptr;
    std::wstring name;
    Argument list, listReference, table, tableReference, tree;
  };
  Twin OpenTwin(const std::wstring& name) {
    Control list = ListBox(L"Towns").At(16, 16, 160, 95);
    list.Own<ListPart>().Rows(L"Bali\r\nBerne\r\nCork").RowHeight(20).MultiSelection(true);
    Control grid = Table(L"Grid").At(190, 16, 200, 120);
    grid.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 100);
    OpenWindow& window =
        Open(Window(name).At(40, 40).Size(640, 300).Add(list).Add(grid).Add(TreeView(L"Files").At(400, 16, 200, 220)));
    Twin twin;
    twin.hwnd = window.Hwnd();
    twin.window = &window;
    twin.name = name;
    RunIn(twin.hwnd);
    auto* listFace = Face(window[L"Towns"].Hwnd());
    auto* gridFace = Face(window[L"Grid"].Hwnd());
    auto* treeFace = Face(window[L"Files"].Hwnd());
    twin.listReference = Argument::Object(ReferenceOf(listFace), arg::kControlReference);
    twin.list = Argument::Object(ReferenceOf(listFace)->pclGetElement(), arg::kControlDesignation);
    twin.tableReference = Argument::Object(ReferenceOf(gridFace), arg::kControlReference);
    twin.table = Argument::Object(ReferenceOf(gridFace)->pclGetElement(), arg::kControlDesignation);
    twin.tree = Argument::Object(ReferenceOf(treeFace)->pclGetElement(), arg::kControlDesignation);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(window[L"Files"].Hwnd()) != FALSE; }));
    for (const wchar_t* row : {L"1\tBali", L"2\tBerne", L"3\tCork"})
      EXPECT_FALSE(functions->Call(kTableAddText, {twin.table, Argument::Text(row, 0x8083)}).Failed());
    for (const wchar_t* path : {L"A", L"A\tB", L"C"})
      EXPECT_EQ(functions->CallSyntax(kTreeAdd, 1, {twin.tree, Argument::Text(path, arg::kTextValue)}).integer, 1);
    // The second row of the list and of the table selected, the tree's "C" selected.
    functions->CallSyntax(kListSelect, 1, {twin.listReference, Argument::Integer(2)});
    functions->CallSyntax(kListSelect, 1, {twin.tableReference, Argument::Integer(2)});
    functions->Call(kTreeSelect, {twin.tree, Argument::Text(L"C", arg::kTextValue)});
    return twin;
  }

  Argument Resolve(const Twin& twin, const Arg& a) {
    switch (a.kind) {
      case Arg::kList:
        return twin.list;
      case Arg::kListReference:
        return twin.listReference;
      case Arg::kTable:
        return twin.table;
      case Arg::kTableReference:
        return twin.tableReference;
      case Arg::kTree:
        return twin.tree;
      case Arg::kWindowName:
        return Argument::String(twin.name);
      case Arg::kInteger:
        return Argument::Integer(a.integer);
      case Arg::kText:
        return Argument::Text(a.text, 0x8083);
      case Arg::kWord:
        return Argument::Text(a.text, arg::kText);
      case Arg::kPath:
        return Argument::Text(a.text, arg::kTextValue);
      case Arg::kBoolean:
        return Argument::Boolean(a.integer != 0);
      case Arg::kTyped:
        return Argument::Text(a.text, arg::kTypedValue);
      case Arg::kSelection:
        return Argument::Text(a.text, 0x74);
    }
    return {};
  }

  // The call's answer and error, then what every control holds, read through full syntaxes.
  std::wstring Run(const Twin& twin, int32_t function, const Call& call) {
    RunIn(twin.hwnd);
    std::vector<Argument> arguments;
    for (const Arg& a : call.arguments) arguments.push_back(Resolve(twin, a));
    const CallResult result = functions->CallSyntax(function, call.syntax, arguments);
    std::wstring seen = L"status " + std::to_wstring(result.status) + L", answer " + std::to_wstring(result.integer) +
                        L" '" + result.text + L"', error " + std::to_wstring(result.error.number) + L"\n";
    return seen + State(twin);
  }
  std::wstring State(const Twin& twin) {
    std::wstring state = L"list '" + (*twin.window)[L"Towns"].Text(Property::kSecondLine) + L"'\n";
    for (const Argument& reference : {twin.listReference, twin.tableReference}) {
      state += L"rows " + std::to_wstring(functions->Call(kListCount, {reference}).integer) + L", first shown " +
               std::to_wstring(functions->CallSyntax(kListFirstShown, 1, {reference}).integer) + L", selected";
      for (int32_t n = 1; n < 10; ++n) {
        const int64_t row = functions->CallSyntax(kListSelection, 2, {reference, Argument::Integer(n)}).integer;
        if (row == -1) break;
        state += L" " + std::to_wstring(row);
      }
      state += L"\n";
    }
    state += L"tree";
    Walk(twin, L"",
         functions->CallSyntax(kTreeNextChild, 2, {twin.tree, Argument::Integer(0), Argument::Integer(kFirstChild)})
             .text,
         state);
    state +=
        L", current '" + functions->CallSyntax(kTreeCurrentPath, 2, {twin.tree, Argument::Boolean(false)}).text +
        L"', selected '" +
        functions->CallSyntax(kTreeSelectionPath, 3, {twin.tree, Argument::Boolean(false), Argument::Integer(1)}).text +
        L"'";
    return state;
  }
  // Depth first: the first child of an item, then the next ones that its parent answers in turn.
  void Walk(const Twin& twin, const std::wstring& parent, std::wstring child, std::wstring& state) {
    while (!child.empty()) {
      const std::wstring path = parent.empty() ? child : parent + L"\t" + child;
      state += L" [" + path + L"]";
      Walk(twin, path,
           functions
               ->CallSyntax(kTreeNextChild, 1,
                            {twin.tree, Argument::Text(path, arg::kTextValue), Argument::Integer(kFirstChild)})
               .text,
           state);
      child =
          parent.empty()
              ? functions
                    ->CallSyntax(kTreeNextChild, 2, {twin.tree, Argument::Integer(0), Argument::Integer(kNextChild)})
                    .text
              : functions
                    ->CallSyntax(kTreeNextChild, 1,
                                 {twin.tree, Argument::Text(parent, arg::kTextValue), Argument::Integer(kNextChild)})
                    .text;
    }
  }
};

// The first table of the process that scrolls, and the first refusals, leave the system's lasting objects.
class WarmUp : public AdapterTable {};
TEST_F(WarmUp, ATableScrollsAndAListRefusesATableFunction) {
  const Twin twin = OpenTwin(L"First");
  RunIn(twin.hwnd);
  for (int32_t n = 4; n <= 12; ++n)
    functions->Call(kTableAddText, {twin.table, Argument::Text(std::to_wstring(n) + L"\tTown", 0x8083)});
  functions->CallSyntax(80, 2, {twin.table, Argument::Integer(3)});
  functions->CallSyntax(26, 1, {twin.list});
  functions->CallSyntax(27, 1, {twin.list});
  State(twin);
}

TEST_P(AdapterTable, TheShortSyntaxReachesTheBodyAsTheFullOneDoes) {
  const Case& c = GetParam();
  const Twin first = OpenTwin(L"First");
  const Twin second = OpenTwin(L"Second");
  const std::wstring before = State(second);
  ASSERT_EQ(State(first), before);
  const std::wstring shortCall = Run(first, c.function, c.shortSyntax);
  const std::wstring fullCall = c.fullSyntax.syntax != 0
                                    ? Run(second, c.function, c.fullSyntax)
                                    : Run(second, kSelectAllThroughTheList, {2, {GridReference()}});
  EXPECT_EQ(shortCall, fullCall);
  // A call that should change the rows and leaves them proves little about the body it reached.
  if (c.changes) EXPECT_NE(State(first), before);
}

INSTANTIATE_TEST_SUITE_P(OmittedParameters, AdapterTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The checks of the adapters themselves: the error, the neutral answer, and nothing changed.
class AdapterChecks : public AdapterTable {};
TEST_F(AdapterChecks, AControlOfTheWrongKindIsRefusedAndChangesNothing) {
  struct Refusal {
    int32_t function, syntax;
    std::vector<Arg> arguments;
    uint32_t error;
  };
  constexpr uint32_t kNotFound = 10005, kComboExpected = 10008, kWrongType = 10010, kNoSuchStart = 10077;
  const Refusal refusals[] = {
      {26, 1, {List()}, kWrongType},            // every row of a control without a table
      {26, 2, {List(), Int(1)}, kWrongType},    // rows of a control outside the table family
      {27, 1, {List()}, kWrongType},            // no selection of a control outside the table family
      {27, 2, {List(), Int(2)}, kWrongType},    // rows of a control without a table
      {80, 1, {List()}, kWrongType},            // the first displayed row of a control without a table
      {82, 2, {List()}, kWrongType},            // the widths of the columns of a control without a table
      {88, 4, {Tree(), Int(3)}, kNoSuchStart},  // the roots are element 0 and no other
      {88, 5, {Tree(), Int(3), Int(8)}, kNoSuchStart},
      {41, 1, {ListReference()}, kComboExpected},  // only a combo box closes its list
      {17, 2, {Typed(L"Towns")}, kNotFound},       // a reference that leads to no list
  };
  const Twin twin = OpenTwin(L"First");
  const std::wstring before = State(twin);
  for (const Refusal& r : refusals) {
    std::vector<Argument> arguments;
    for (const Arg& a : r.arguments) arguments.push_back(Resolve(twin, a));
    if (r.function == 17) arguments = {Argument::Object(nullptr, arg::kControlReference)};
    RunIn(twin.hwnd);
    const CallResult result = functions->CallSyntax(r.function, r.syntax, arguments);
    EXPECT_EQ(result.error.number, r.error) << r.function << " syntax " << r.syntax;
    EXPECT_EQ(result.integer, 0) << r.function << " syntax " << r.syntax;
    EXPECT_EQ(State(twin), before) << r.function << " syntax " << r.syntax;
  }
  // The refusal names the control and its kind.
  RunIn(twin.hwnd);
  const CallResult refused = functions->CallSyntax(27, 1, {twin.list});
  EXPECT_NE(refused.error.message.find(L"Towns"), std::wstring::npos) << refused.error.message;
}

TEST_F(AdapterChecks, TheTableFunctionsSelectAndDeselectEveryRowOfATable) {
  const Twin twin = OpenTwin(L"First");
  RunIn(twin.hwnd);
  // The table selects one row at a time.
  EXPECT_FALSE(functions->CallSyntax(26, 2, {twin.table, Argument::Integer(3)}).Failed());
  EXPECT_EQ(functions->CallSyntax(kListSelection, 2, {twin.tableReference, Argument::Integer(1)}).integer, 3);
  EXPECT_FALSE(functions->CallSyntax(27, 2, {twin.table, Argument::Integer(3)}).Failed());
  EXPECT_EQ(functions->CallSyntax(kListSelection, 2, {twin.tableReference, Argument::Integer(1)}).integer, -1);
  EXPECT_FALSE(functions->CallSyntax(26, 2, {twin.table, Argument::Integer(1)}).Failed());
  EXPECT_EQ(functions->CallSyntax(kListSelection, 2, {twin.tableReference, Argument::Integer(1)}).integer, 1);
  const CallResult cleared = functions->CallSyntax(27, 1, {twin.table});
  EXPECT_FALSE(cleared.Failed()) << cleared.error.message;
  EXPECT_EQ(functions->CallSyntax(kListSelection, 2, {twin.tableReference, Argument::Integer(1)}).integer, -1);
  // Fitting the columns' widths to their contents is no error on a table.
  EXPECT_FALSE(functions->CallSyntax(82, 2, {twin.table}).Failed());
}

TEST_F(AdapterChecks, TheTablesRowsAreCountedReadAndDeleted) {
  constexpr int32_t kDeleteAll = 22, kCount = 24, kNthSelection = 25;
  const Twin twin = OpenTwin(L"First");
  RunIn(twin.hwnd);
  EXPECT_EQ(functions->CallSyntax(kCount, 1, {twin.table}).integer, 3);
  EXPECT_EQ(functions->CallSyntax(kCount, 2, {twin.table, Argument::Integer(1)}).integer, 3);
  EXPECT_EQ(functions->CallSyntax(kCount, 2, {twin.table, Argument::Integer(2)}).integer, 2);
  EXPECT_GE(functions->CallSyntax(kCount, 2, {twin.table, Argument::Integer(3)}).integer, 3);
  EXPECT_EQ(functions->CallSyntax(kCount, 2, {twin.table, Argument::Integer(4)}).integer, 3);
  const CallResult unknown = functions->CallSyntax(kCount, 2, {twin.table, Argument::Integer(9)});
  EXPECT_EQ(unknown.integer, -1);
  EXPECT_FALSE(unknown.Failed());
  // The selected row, counted from 1, by row and by mode; a mode that the table does not know is refused.
  EXPECT_EQ(functions->CallSyntax(kNthSelection, 1, {twin.table}).integer, 2);
  EXPECT_EQ(functions->CallSyntax(kNthSelection, 2, {twin.table, Argument::Integer(2)}).integer, -1);
  EXPECT_EQ(
      functions->CallSyntax(kNthSelection, 3, {twin.table, Argument::Integer(1), Argument::Integer(7)}).error.number,
      10042u);
  // A list box is no table: its rows stay.
  EXPECT_EQ(functions->Call(kDeleteAll, {twin.list}).error.number, 10010u);
  EXPECT_EQ(functions->Call(kListCount, {twin.listReference}).integer, 3);
  EXPECT_FALSE(functions->Call(kDeleteAll, {twin.table}).Failed());
  EXPECT_EQ(functions->CallSyntax(kCount, 1, {twin.table}).integer, 0);
}

TEST_F(AdapterChecks, TheTablesFirstDisplayedRowIsCountedFromOne) {
  const Twin twin = OpenTwin(L"First");
  RunIn(twin.hwnd);
  for (int32_t n = 4; n <= 12; ++n)
    functions->Call(kTableAddText, {twin.table, Argument::Text(std::to_wstring(n) + L"\tTown", 0x8083)});
  EXPECT_EQ(functions->CallSyntax(80, 1, {twin.table}).integer, 1);
  EXPECT_FALSE(functions->CallSyntax(80, 2, {twin.table, Argument::Integer(3)}).Failed());
  EXPECT_EQ(functions->CallSyntax(80, 1, {twin.table}).integer, 3);
  EXPECT_EQ(functions->CallSyntax(kListFirstShown, 1, {twin.tableReference}).integer, 3);
  // "Premier" is the same as syntax 2; an unknown option is refused.
  EXPECT_FALSE(functions->CallSyntax(80, 3, {twin.table, Argument::Integer(5), Argument::Text(L"Premier", arg::kText)})
                   .Failed());
  EXPECT_EQ(functions->CallSyntax(80, 1, {twin.table}).integer, 5);
  EXPECT_EQ(functions->CallSyntax(80, 3, {twin.table, Argument::Integer(1), Argument::Text(L"premier", arg::kText)})
                .error.number,
            10042u);
  EXPECT_EQ(functions->CallSyntax(80, 1, {twin.table}).integer, 5);
  // A table bound to no data has no record behind its rows.
  const CallResult record = functions->Call(79, {twin.table});
  EXPECT_FALSE(record.Failed());
  EXPECT_EQ(record.integer, 0);
}

TEST_F(AdapterChecks, TheSelectionIsCountedByRowsColumnsAndCells) {
  constexpr int32_t kTreeSelected = 437, kColumn = 438, kColumns = 439, kCell = 440, kCells = 441, kSortSelection = 542;
  const Twin twin = OpenTwin(L"First");
  RunIn(twin.hwnd);
  EXPECT_EQ(functions->Call(kTreeSelected, {twin.tree}).integer, 1);
  const CallResult notATree = functions->Call(kTreeSelected, {twin.table});
  EXPECT_EQ(notATree.error.number, 10132u);
  EXPECT_EQ(notATree.integer, 0);
  // The table selects rows, not columns nor cells.
  EXPECT_EQ(functions->Call(kColumns, {twin.table}).integer, 0);
  EXPECT_EQ(functions->Call(kColumn, {twin.table, Argument::Integer(1)}).integer, -1);
  EXPECT_EQ(functions->Call(kCells, {twin.table}).integer, 0);
  EXPECT_EQ(functions->Call(kCell, {twin.table, Argument::Integer(1), Argument::Integer(0)}).integer, -1);
  const CallResult badWhat = functions->Call(kCell, {twin.table, Argument::Integer(1), Argument::Integer(2)});
  EXPECT_EQ(badWhat.error.number, 10042u);
  EXPECT_EQ(badWhat.integer, -1);
  // A list box is list-like: it has no columns to select. Putting the selection in row order keeps its rows.
  EXPECT_FALSE(functions->Call(kColumns, {twin.list}).Failed());
  functions->CallSyntax(kListSelect, 1, {twin.listReference, Argument::Integer(3)});
  functions->CallSyntax(kListSelect, 1, {twin.listReference, Argument::Integer(1)});
  EXPECT_FALSE(functions->Call(kSortSelection, {twin.list}).Failed());
  EXPECT_NE(State(twin).find(L"rows 3, first shown 1, selected 1 2 3\n"), std::wstring::npos) << State(twin);
}

TEST_F(AdapterChecks, DeselectingEveryRowOfALooperByTheListFunctionLeavesItsSelection) {
  constexpr int32_t kLooperAddText = 267, kLooperSelect = 276, kLooperSelection = 275, kListDeselect = 18;
  Control people = Looper(L"People").At(16, 16, 300, 200);
  auto& part = people.Own<LooperPart>();
  part.LineHeight(30);
  part.Add(Edit(L"Town").At(4, 4, 90, 22));
  OpenWindow& window = Open(Window(L"Rolls").Size(360, 260).Add(std::move(people)));
  RunIn(window.Hwnd());
  auto* face = Face(window[L"People"].Hwnd());
  const Argument looper = Argument::Object(ReferenceOf(face)->pclGetElement(), arg::kControlDesignation);
  const Argument reference = Argument::Object(ReferenceOf(face), arg::kControlReference);
  for (const wchar_t* town : {L"Bali", L"Cork"})
    ASSERT_FALSE(functions->Call(kLooperAddText, {looper, Argument::Text(town, 0x8083)}).Failed());
  ASSERT_FALSE(functions->Call(kLooperSelect, {looper, Argument::Integer(2)}).Failed());
  const CallResult result = functions->CallSyntax(kListDeselect, 1, {reference});
  EXPECT_FALSE(result.Failed()) << result.error.message;
  EXPECT_EQ(functions->Call(kLooperSelection, {looper}).integer, 2);
}

}  // namespace
}  // namespace ox::authoring
