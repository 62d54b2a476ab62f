// The language functions of the looper, called through the function table on a looper of a window that the library
// opened by name: its rows added, counted, selected, deleted, moved and swapped (with windows per row too), its values
// searched in one attribute and in all, what lies under a point, and the refusals of a control that is no looper.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/looper_interface.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/looper.h"
#include "controls/table.h"
#include "data/data_engine.h"
#include "host/authoring/running_code_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kAddValues = 266, kAddText = 267, kModifyText = 269, kDeleteRow = 270, kInsertText = 272,
                  kDeleteAll = 273, kCount = 274, kSelection = 275, kSelect = 276, kDeselect = 277, kSearch = 279,
                  kRecordId = 280, kSort = 281, kFirstDisplayed = 282, kPointInfo = 283, kDescribeContextMenu = 681,
                  kSelectedCount = 288, kMoveRow = 360, kPositionSelection = 647, kApplyPositionSelection = 648,
                  kSearchRow = 671, kCancelSlide = 669, kSwapRows = 552, kShowLoading = 694, kHideLoading = 695,
                  kFocusNow = 264;
constexpr uint32_t kWrongType = 10010, kInvalidValue = 10042, kNotALooper = 10145, kNotAnAttribute = 10146,
                   kMoveNotALooper = 10404, kNoRememberedPosition = 10421;
constexpr int kLine96 = 30;

class LooperFunctions : public RunningCodeTest {
 protected:
  // A window with the looper "People" (a label, an edit and a second edit a row), the table "Grid" of one column and
  // a button; with `several`, several rows can be selected.
  void OpenPeople(bool several = false) {
    Control people = Looper(L"People").At(16, 16, 300, 200);
    people.Common().anchoring = peopleAnchoring;
    auto& part = people.Own<LooperPart>();
    part.LineHeight(kLine96);
    if (several) part.MultiSelection();
    part.tableStyle.layout[0] = 0;
    part.Add(Label(L"Name").At(4, 4, 100, 20))
        .Add(Edit(L"Town").At(110, 4, 90, 22))
        .Add(Edit(L"Code").At(204, 4, 60, 22));
    Control table = Table(L"Grid").At(330, 16, 160, 120);
    table.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 60);
    OpenWindow& window = Open(Window(L"Rolls")
                                  .Size(520, 260)
                                  .Add(std::move(people))
                                  .Add(std::move(table))
                                  .Add(Button(L"Go").Caption(L"Go").At(330, 180, 60, 28)));
    open = &window;
    RunIn(window.Hwnd());
    hwnd = window[L"People"].Hwnd();
    face = static_cast<IInterfaceChampZoneRepetee*>(static_cast<IInterfaceChampType*>(Face(hwnd)));
    looper = Argument::Object(ReferenceOf(face)->pclGetElement(), arg::kControlDesignation);
    auto* gridFace =
        static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(Face(window[L"Grid"].Hwnd())));
    grid = Argument::Object(ReferenceOf(gridFace)->pclGetElement(), arg::kControlDesignation);
    auto* column = static_cast<IReferenceChamp*>(gridFace->pclGetInterfaceColonne(0));
    held.push_back(column);
    gridColumn = Argument::Object(column, arg::kControlReference);
    button = Argument::Object(ReferenceOf(Face(window[L"Go"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != FALSE; }));
  }
  // A window with the looper "People" bound to 300 fresh orders (a label on the order's id a row), three rows a
  // line; with `several`, several rows can be selected.
  void OpenOrdersThreeALine(bool several) {
    host::data::ResetDatabase();
    ASSERT_TRUE(host::data::GenerateOrders(L"ORDERS", 300, 3));
    Control people = Looper(L"People").At(16, 16, 300, 200);
    auto& part = people.Own<LooperPart>();
    part.Content(ListContent::kBound);
    part.source = L"ORDERS";
    part.LineHeight(kLine96);
    if (several) part.MultiSelection();
    part.Add(Label(L"Id").At(4, 4, 60, 20).DataLink(L"ORDERS.ID"));
    OpenWindow& window = Open(Window(L"Orders").Size(340, 240).Add(std::move(people)));
    RunIn(window.Hwnd());
    hwnd = window[L"People"].Hwnd();
    face = static_cast<IInterfaceChampZoneRepetee*>(static_cast<IInterfaceChampType*>(Face(hwnd)));
    looper = Argument::Object(ReferenceOf(face)->pclGetElement(), arg::kControlDesignation);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != FALSE; }));
    face->SetNbRepetitionsParLigne(3);
    ox::test::PumpFor(std::chrono::milliseconds(60));
  }
  CallResult Call(int32_t number, std::vector<Argument> arguments, std::vector<Argument> further = {}) {
    return functions->Call(number, arguments, further);
  }
  static Argument Text(const std::wstring& text) { return Argument::Text(text, 0x8083); }
  static Argument Word(const std::wstring& text) { return Argument::Text(text, arg::kText); }
  static Argument Value(const std::wstring& text) { return Argument::Text(text, arg::kTypedValue); }
  static Argument Int(int32_t n) { return Argument::Integer(n); }
  // The reference of a template control, through its window in the live row.
  Argument TemplateReference(const wchar_t* name) {
    return Argument::Object(ReferenceOf(Face(open->Member(name).Hwnd())), arg::kControlReference);
  }
  void Fill(std::initializer_list<const wchar_t*> rows) {
    for (const wchar_t* row : rows) ASSERT_EQ(Call(kAddText, {looper, Text(row)}).integer, 1) << row;
  }
  int64_t Count() { return Call(kCount, {looper}).integer; }
  // With windows per row: the row's window of the looper whose top is at y, and the edit of a row's window that
  // shows a town.
  HWND RowWindowAt(int y) const {
    for (HWND h = GetWindow(hwnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
      RECT r{};
      GetWindowRect(h, &r);
      POINT top{r.left, r.top};
      ScreenToClient(hwnd, &top);
      if (top.x == 0 && top.y == y && IsWindowVisible(h)) return h;
    }
    return nullptr;
  }
  static HWND TownEditIn(HWND row) {
    for (HWND h = row ? GetWindow(row, GW_CHILD) : nullptr; h; h = GetWindow(h, GW_HWNDNEXT)) {
      wchar_t kind[32] = {}, text[64] = {};
      GetClassNameW(h, kind, 32);
      GetWindowTextW(h, text, 64);
      if (_wcsicmp(kind, L"Edit") == 0 && wcsncmp(text, L"Town", 4) == 0) return h;
    }
    return nullptr;
  }
  // A click in the middle of a window, and an X typed at the end of its text.
  static void TypeXAtTheEndOf(HWND edit) {
    ox::test::Mouse mouse;
    ox::test::Keyboard keyboard;
    RECT rect{};
    GetWindowRect(edit, &rect);
    mouse.Click(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; })) << "the row's own edit takes the input";
    keyboard.Press(VK_END);
    keyboard.Type(L"X");
  }

  uint16_t peopleAnchoring = 0;
  OpenWindow* open = nullptr;
  HWND hwnd = nullptr;
  IInterfaceChampZoneRepetee* face = nullptr;
  Argument looper, grid, gridColumn, button;
};

class WarmUp : public LooperFunctions {};
// The first window's resources, and those of the first rows drawn.
TEST_F(WarmUp, AFirstLooper) {
  OpenPeople();
  Fill({L"Ann\tParis\tA1", L"Bob\tRome\tB2", L"Cyd\tOslo\tC3"});
  Call(kAddValues, {looper}, {Argument::Text(L"Dan"), Argument::Text(L"Bern"), Argument::Text(L"D4")});
  Call(kSelect, {looper, Int(3)});
  Call(kMoveRow, {looper, Int(1), Int(3)});
  Call(kDeleteRow, {looper, Int(1)});
  Call(kInsertText, {looper, Text(L"Eve\tLima\tE5"), Int(1)});
  ox::test::PumpPending();
  Call(kDeleteAll, {looper});
  ox::test::PumpPending();
  // And the first looper scrolled by code, its scroll bar shown.
  for (int i = 0; i < 20; ++i) Fill({L"Row\tTown\tC"});
  Call(kFirstDisplayed, {looper, Int(10)});
  ox::test::PumpPending();
}
// Wine's cache of drawing contexts grows once to the number of windows that paint together: the rows' own windows
// let it grow here, before any leak is judged.
TEST_F(WarmUp, RowsWithWindowsOfTheirOwn) {
  OpenPeople();
  for (int i = 0; i < 12; ++i) Fill({L"Row\tTown\tC"});
  face->SetOptionN(1);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  Call(kSwapRows, {looper, Int(2), Int(12)});
  Call(kMoveRow, {looper, Int(1), Int(12)});
  ox::test::PumpFor(std::chrono::milliseconds(40));
  Call(kFirstDisplayed, {looper, Int(6)});
  ox::test::PumpFor(std::chrono::milliseconds(40));
  Call(kFirstDisplayed, {looper, Int(1)});
  ox::test::PumpFor(std::chrono::milliseconds(40));
  if (HWND edit = TownEditIn(RowWindowAt(ox::test::Screen::Scaled(kLine96)))) TypeXAtTheEndOf(edit);
  ox::test::PumpFor(std::chrono::milliseconds(40));
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

TEST_F(LooperFunctions, EveryFunctionRefusesAControlThatIsNoLooper) {
  OpenPeople();
  struct Case {
    int32_t number;
    std::vector<Argument> arguments;
    uint32_t error;
  };
  const Case cases[] = {
      {kAddValues, {grid}, kNotALooper},
      {kAddText, {grid, Text(L"x")}, kNotALooper},
      {kModifyText, {grid, Text(L"x")}, kNotALooper},
      {kDeleteRow, {grid, Int(1)}, kNotALooper},
      {kInsertText, {grid, Text(L"x")}, kNotALooper},
      {kDeleteAll, {grid}, kNotALooper},
      {kCount, {grid, Int(2)}, kNotALooper},
      {kSelection, {grid}, kNotALooper},
      {kSelectedCount, {button}, kNotALooper},
      {kSearch, {gridColumn, Value(L"x")}, kNotALooper},
      {kSearchRow, {grid, Value(L"x")}, kNotALooper},
      {kPointInfo, {grid, Int(1), Int(4), Int(4)}, kNotALooper},
      {kMoveRow, {grid, Int(1), Int(1)}, kMoveNotALooper},
      {kSelect, {grid}, kNotALooper},
      {kDeselect, {grid, Int(1)}, kNotALooper},
      {kCancelSlide, {grid}, kNotALooper},
      {kShowLoading, {grid}, kNotALooper},
      {kHideLoading, {button}, kNotALooper},
      {kPositionSelection, {grid}, kNotALooper},
      {kApplyPositionSelection, {grid, Word(L"1")}, kNotALooper},
      {kSelect, {Argument::Object(nullptr, arg::kControlDesignation)}, kWrongType},
  };
  for (const Case& c : cases) EXPECT_EQ(Call(c.number, c.arguments).error.number, c.error) << c.number;
  // A refused add leaves the table as it was, and answers false.
  EXPECT_EQ(Call(kAddText, {grid, Text(L"x")}).integer, 0);
  EXPECT_EQ(Call(kCount, {grid}).integer, -1);
  EXPECT_EQ(Call(kRecordId, {grid}).error.number, kNotALooper);
}

// The text of the looper's first row shown and selection is read, and applied again once both moved; without a
// text the last one read comes back, and before any the looper has none to restore.
TEST_F(LooperFunctions, APositionAndSelectionTextIsReadAndAppliedAgain) {
  OpenPeople();
  EXPECT_EQ(Call(kApplyPositionSelection, {looper}).error.number, kNoRememberedPosition);
  for (int i = 1; i <= 20; ++i) Fill({(L"P" + std::to_wstring(i) + L"\tTown\tC").c_str()});
  ASSERT_FALSE(Call(kFirstDisplayed, {looper, Int(10)}).Failed());
  ASSERT_FALSE(Call(kSelect, {looper, Int(12)}).Failed());
  const CallResult read = Call(kPositionSelection, {looper});
  ASSERT_FALSE(read.Failed()) << read.error.number;
  EXPECT_FALSE(read.text.empty());
  const auto moveAway = [&] {
    ASSERT_FALSE(Call(kFirstDisplayed, {looper, Int(1)}).Failed());
    Call(kDeselect, {looper});
    ASSERT_EQ(Call(kSelectedCount, {looper}).integer, 0);
  };
  const auto cameBack = [&](const char* how) {
    EXPECT_EQ(Call(kFirstDisplayed, {looper}).integer, 10) << how;
    EXPECT_EQ(Call(kSelection, {looper}).integer, 12) << how;
    EXPECT_EQ(Call(kSelectedCount, {looper}).integer, 1) << how;
  };
  moveAway();
  const CallResult applied = Call(kApplyPositionSelection, {looper, Word(read.text)});
  EXPECT_FALSE(applied.Failed()) << applied.error.number;
  cameBack("the text applied");
  moveAway();
  EXPECT_FALSE(Call(kApplyPositionSelection, {looper}).Failed());
  cameBack("the text kept");
  EXPECT_EQ(Call(kApplyPositionSelection, {looper, Word(L"not a position")}).error.number, 10420u);
}

TEST_F(LooperFunctions, RowsAreAddedCountedSelectedMovedAndDeleted) {
  OpenPeople();
  Fill({L"Ann\tParis\tA1", L"Bob\tRome\tB2", L"Cyd\tOslo\tC3"});
  const CallResult added =
      Call(kAddValues, {looper}, {Argument::Text(L"Dan"), Argument::Text(L"Bern"), Argument::Text(L"D4")});
  EXPECT_EQ(added.integer, 4);
  EXPECT_EQ(Call(kCount, {looper}).integer, 4);
  EXPECT_EQ(Call(kCount, {looper, Int(1)}).integer, 4);
  EXPECT_EQ(Call(kCount, {looper, Int(2)}).integer, 0) << "the attributes made for the controls are hidden";
  ASSERT_NE(face->pclAjouteAttribut(L"Extra"), nullptr);
  EXPECT_EQ(Call(kCount, {looper, Int(2)}).integer, 1) << "mode 2 counts the attributes shown";
  EXPECT_EQ(Call(kCount, {looper, Int(7)}).integer, -1);
  EXPECT_EQ(Call(kRecordId, {looper}).integer, 0) << "a looper in memory has no records";

  Call(kDeselect, {looper});
  EXPECT_EQ(Call(kSelection, {looper, Int(1)}).integer, -1) << "no row is selected";
  Call(kSelect, {looper, Int(3)});
  EXPECT_EQ(Call(kSelection, {looper}).integer, 3);
  EXPECT_EQ(Call(kSelectedCount, {looper}).integer, 1);
  Call(kDeselect, {looper});
  EXPECT_EQ(Call(kSelectedCount, {looper}).integer, 0);

  EXPECT_EQ(Call(kMoveRow, {looper, Int(2), Int(2)}).integer, 2) << "a row moved to itself stays";
  EXPECT_EQ(Call(kMoveRow, {looper, Int(1), Int(3)}).integer, 3);
  EXPECT_EQ(Call(kSearchRow, {looper, Value(L"Ann")}).integer, 3);

  EXPECT_EQ(Call(kDeleteRow, {looper, Int(1), Int(5)}).error.number, kInvalidValue);
  EXPECT_EQ(Count(), 4) << "an unknown deletion mode deletes nothing";
  EXPECT_EQ(Call(kDeleteRow, {looper, Int(1)}).error.number, 0u);
  EXPECT_EQ(Count(), 3);
  Call(kInsertText, {looper, Text(L"Eve\tLima\tE5"), Int(1)});
  EXPECT_EQ(Call(kSearchRow, {looper, Value(L"Eve")}).integer, 1);
  Call(kDeleteAll, {looper});
  EXPECT_EQ(Count(), 0);
}

// Rows added, changed, selected and deleted through the functions, counted from 1: where each value is found, the
// count and the selected row.
TEST_F(LooperFunctions, RowsAddedChangedSelectedAndDeletedByFunctionCountFromOne) {
  OpenPeople();
  const auto state = [&] {
    std::vector<int64_t> where;
    for (const wchar_t* name : {L"Ann", L"Bob", L"Bea", L"Cyd", L"Lima"})
      where.push_back(Call(kSearchRow, {looper, Value(name)}).integer);
    return std::make_tuple(where, Count(), Call(kSelection, {looper}).integer);
  };
  Fill({L"Ann\tParis\tA1", L"Bob\tRome\tB2", L"Cyd\tOslo\tC3"});
  EXPECT_FALSE(Call(kModifyText, {looper, Text(L"Bea\tLima\tB5"), Int(2)}).Failed());
  EXPECT_FALSE(Call(kSelect, {looper, Int(2)}).Failed());
  EXPECT_FALSE(Call(kDeleteRow, {looper, Int(1)}).Failed());
  ox::test::PumpPending();
  const auto byFunction = state();
  EXPECT_EQ(byFunction, std::make_tuple(std::vector<int64_t>{-1, -1, 1, 2, 1}, int64_t{2}, int64_t{1}));
  // A row out of range changes nothing.
  EXPECT_TRUE(Call(kDeleteRow, {looper, Int(3)}).Failed());
  EXPECT_EQ(state(), byFunction);
}

// The same rows made twice, through the looper's own list operations (counted from 0) and through the functions
// (counted from 1): the rows where each value is found, the count and the selected row are the same, and a row out
// of range changes nothing either way. Rows made through the looper's own operations are searched like the others.
TEST_F(LooperFunctions, RowsByFunctionAreTheRowsMadeThroughTheLooperItself) {
  OpenPeople();
  const wchar_t* rows[] = {L"Ann\tParis\tA1", L"Bob\tRome\tB2", L"Cyd\tOslo\tC3"};
  const wchar_t* inserted = L"Dan\tBern\tD4";
  const wchar_t* changed = L"Bea\tLima\tB5";
  const auto state = [&] {
    std::vector<int64_t> where;
    for (const wchar_t* name : {L"Ann", L"Bob", L"Bea", L"Cyd", L"Dan", L"Lima", L"D4"})
      where.push_back(Call(kSearchRow, {looper, Value(name)}).integer);
    return std::make_tuple(where, Count(), Call(kSelection, {looper}).integer);
  };
  // Through the looper's own operations.
  for (const wchar_t* row : rows) face->nAjouteLigne(row);
  face->nInsereTexte(inserted, 1);
  face->ModifieTexteLigne(2, changed);
  face->SelectionneLigne(2);
  face->SupprimeLigne(0);
  ox::test::PumpPending();
  const auto byHand = state();
  face->SupprimeLigne(3);
  face->ModifieTexteLigne(7, L"Zed\tZug\tZ9");
  EXPECT_EQ(state(), byHand) << "rows out of range change nothing";
  ASSERT_FALSE(Call(kDeleteAll, {looper}).Failed());
  ASSERT_EQ(Count(), 0);
  // Through the functions.
  Fill({rows[0], rows[1], rows[2]});
  EXPECT_FALSE(Call(kInsertText, {looper, Text(inserted), Int(2)}).Failed());
  EXPECT_FALSE(Call(kModifyText, {looper, Text(changed), Int(3)}).Failed());
  EXPECT_FALSE(Call(kSelect, {looper, Int(3)}).Failed());
  EXPECT_FALSE(Call(kDeleteRow, {looper, Int(1)}).Failed());
  ox::test::PumpPending();
  const auto byFunction = state();
  EXPECT_EQ(byFunction, byHand);
  EXPECT_EQ(byFunction, std::make_tuple(std::vector<int64_t>{-1, -1, 2, 3, 1, 2, 1}, int64_t{3}, int64_t{2}));
  EXPECT_TRUE(Call(kDeleteRow, {looper, Int(4)}).Failed());
  EXPECT_EQ(state(), byFunction);
}

TEST_F(LooperFunctions, SearchesInTheAttributeOfATemplateControlAndInEveryAttribute) {
  OpenPeople();
  Fill({L"Ann\tParis\tP1", L"Bob\tRome\tRO", L"Cyd\tRomeo\tX9", L"Dan\tOslo\tRome"});
  const Argument town = TemplateReference(L"Town");
  EXPECT_EQ(Call(kSearch, {town, Value(L"Rome")}).integer, 2) << "an equal value";
  EXPECT_EQ(Call(kSearch, {town, Value(L"Rome"), Int(1), Int(3)}).integer, -1) << "from row 3 on";
  EXPECT_EQ(Call(kSearch, {town, Value(L"Rom"), Int(0), Int(3)}).integer, 3) << "a value that begins with it";
  EXPECT_EQ(Call(kSearch, {town, Value(L"slo"), Int(2)}).integer, 4) << "a value that contains it";
  EXPECT_EQ(Call(kSearch, {town, Value(L"x"), Int(5)}).error.number, kInvalidValue);
  EXPECT_EQ(Call(kSearch, {TemplateReference(L"Name"), Value(L"Bob")}).integer, 2);
  EXPECT_EQ(Call(kSearch, {Argument::Object(ReferenceOf(Face(open->Hwnd())), arg::kControlReference), Value(L"x")})
                .error.number,
            kNotAnAttribute);
  // Every attribute, a value that contains it from the first row without a mode.
  EXPECT_EQ(Call(kSearchRow, {looper, Value(L"ome")}).integer, 2);
  EXPECT_EQ(Call(kSearchRow, {looper, Value(L"Rome"), Int(1), Int(3)}).integer, 4);
  EXPECT_EQ(Call(kSearchRow, {looper, Value(L"Rome"), Int(9)}).error.number, kInvalidValue);
}

TEST_F(LooperFunctions, TheRowsAreSortedOnANamedAttributeAndTheSortIsTakenOff) {
  OpenPeople();
  Fill({L"Ann\tRome\tA1", L"Bob\tOslo\tB2", L"Cyd\tParis\tC3"});
  const std::wstring town = face->pszGetNomAttribut(1);
  EXPECT_EQ(Call(kSort, {looper, Word(town)}).integer, 1);
  EXPECT_EQ(Call(kSearchRow, {looper, Value(L"Oslo")}).integer, 1);
  EXPECT_EQ(Call(kSearchRow, {looper, Value(L"Rome")}).integer, 3);
  EXPECT_EQ(Call(kSort, {looper, Word(L"-" + town)}).integer, 1);
  EXPECT_EQ(Call(kSearchRow, {looper, Value(L"Rome")}).integer, 1);
  EXPECT_EQ(Call(kSort, {looper, Word(L"Nowhere")}).error.number, 10028u) << "no attribute of that name";
  EXPECT_EQ(Call(kSort, {grid, Word(L"Code")}).error.number, kNotALooper);
}

TEST_F(LooperFunctions, APointTellsItsRowAndTheControlUnderIt) {
  OpenPeople();
  Fill({L"Ann\tParis\tA1", L"Bob\tRome\tB2"});
  // Row 2's edit, in 96-dpi lengths of the looper.
  EXPECT_EQ(Call(kPointInfo, {looper, Int(1), Int(150), Int(kLine96 + 14)}).value.text, L"2");
  EXPECT_EQ(Call(kPointInfo, {looper, Int(4), Int(150), Int(kLine96 + 14)}).value.text, L"Town");
  EXPECT_EQ(Call(kPointInfo, {looper, Int(4), Int(280), Int(kLine96 + 14)}).value.text, L"") << "between controls";
  EXPECT_EQ(Call(kPointInfo, {looper, Int(1), Int(150), Int(kLine96 * 5)}).value.text, L"-1") << "below the rows";
  EXPECT_EQ(Call(kPointInfo, {looper, Int(4), Int(150), Int(kLine96 * 5)}).value.text, L"");
  // The same point on the screen.
  POINT screen{ox::test::Screen::Scaled(150), ox::test::Screen::Scaled(14)};
  ClientToScreen(hwnd, &screen);
  EXPECT_EQ(Call(kPointInfo, {looper, Int(0x10004), Int(screen.x), Int(screen.y)}).value.text, L"Town");
  EXPECT_EQ(Call(kPointInfo, {looper, Int(3), Int(1), Int(1)}).error.number, kInvalidValue);
  EXPECT_EQ(Call(kFirstDisplayed, {looper}).integer, 1);
}

// Code that gives the focus to a template control of a looper that no row is being typed into puts the input in
// that control over the caret row, with the caret row's values, as a click on it would.
TEST_F(LooperFunctions, CodeThatFocusesATemplateControlPutsTheInputInItOverTheCaretRow) {
  OpenPeople();
  Fill({L"Ann\tParis\tA1", L"Bob\tRome\tB2", L"Cyd\tOslo\tC3"});
  ASSERT_FALSE(Call(kSelect, {looper, Int(2)}).Failed());
  ox::test::PumpPending();
  const CallResult focused = Call(kFocusNow, {TemplateReference(L"Code")});
  ASSERT_FALSE(focused.Failed()) << focused.error.number;
  const HWND code = open->Member(L"Code").Hwnd();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == code; }));
  EXPECT_EQ(open->Member(L"Code").Text(Property::kValue), L"B2");
  EXPECT_EQ(Call(kSelection, {looper}).integer, 2) << "the caret row stays";
  RECT live{};
  GetWindowRect(code, &live);
  POINT top{live.left, live.top};
  ScreenToClient(hwnd, &top);
  EXPECT_GE(top.y, ox::test::Screen::Scaled(kLine96)) << "over row 2";
  EXPECT_LT(top.y, ox::test::Screen::Scaled(2 * kLine96)) << "over row 2";
}

// A container repeated in the rows is not one object to the program: a control in it is named by its own full
// name, not by the container's name and its own.
TEST_F(LooperFunctions, AControlInAContainerOfItsRowsIsNamedByItsOwnFullName) {
  constexpr int32_t kFocusedControl = 29;
  Control people = Looper(L"People").At(16, 16, 300, 200);
  auto& part = people.Own<LooperPart>();
  part.LineHeight(kLine96);
  part.tableStyle.layout[0] = 0;
  Control box = Container(L"Box").At(4, 2, 200, 26);
  box.Own<ContainerPart>().Add(Edit(L"Inner").At(2, 2, 90, 22));
  part.Add(std::move(box));
  OpenWindow& window = Open(Window(L"Rolls").Size(520, 260).Add(std::move(people)));
  open = &window;
  RunIn(window.Hwnd());
  const CallResult focused = Call(kFocusNow, {TemplateReference(L"Inner")});
  ASSERT_FALSE(focused.Failed()) << focused.error.number;
  const HWND inner = open->Member(L"Inner").Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == inner; }));
  const CallResult name = Call(kFocusedControl, {});
  ASSERT_EQ(name.members.size(), 2u);
  EXPECT_NE(name.members[0].text, L"Box.Inner");
  EXPECT_NE(name.members[0].text.find(L"Inner"), std::wstring::npos) << name.members[0].text;
}

TEST_F(LooperFunctions, ItsAutomaticMenuCopiesTheRowsAndNeitherRemembersNorSorts) {
  // The runtime's texts of the options; an option without a text is not shown.
  TheHost().Library().UseHostTexts({{0x1005, L"Copy the row"},
                                    {0x1046, L"Copy the rows"},
                                    {0x0A4F, L"Copy all"},
                                    {0x121A, L"Copy the repetition"},
                                    {0x121B, L"Copy the repetitions"},
                                    {4637, L"Remember"},
                                    {6526, L"Sort"}});
  OpenPeople();
  Fill({L"Ann\tParis\tA1", L"Bob\tRome\tB2"});
  const CallResult menu = Call(kDescribeContextMenu, {Argument::Object(ReferenceOf(face), arg::kControlReference)});
  ASSERT_FALSE(menu.Failed());
  EXPECT_NE(menu.text.find(L"\t31901\t"), std::wstring::npos) << menu.text;  // the selected rows
  EXPECT_NE(menu.text.find(L"\t31911\t"), std::wstring::npos) << menu.text;  // every row
  EXPECT_EQ(menu.text.find(L"\t31938\t"), std::wstring::npos) << menu.text;
  EXPECT_EQ(menu.text.find(L"\t32020\t"), std::wstring::npos) << menu.text;
  EXPECT_NE(menu.text.find(L"\t31901\tCopy the row\r\n"), std::wstring::npos) << menu.text;
  face->SetNbRepetitionsParLigne(3);
  const CallResult mosaic = Call(kDescribeContextMenu, {Argument::Object(ReferenceOf(face), arg::kControlReference)});
  EXPECT_NE(mosaic.text.find(L"\t31901\tCopy the repetition\r\n"), std::wstring::npos) << mosaic.text;
  TheHost().Library().StopHostTexts();
}

// A looper bound to 300 orders, three rows a line: the first displayed row asked for within the page is the start of
// the line that holds it (rows 6 and 5 give the line of rows 6 to 8 and that of rows 3 to 5), not a row as many
// lines down.
TEST_F(LooperFunctions, BoundWithThreeRowsALineTheFirstDisplayedRowIsItsLinesStart) {
  ASSERT_NO_FATAL_FAILURE(OpenOrdersThreeALine(false));
  // (Rows are given 1-based.)
  for (const auto& [asked, shown] : {std::pair{7, 7}, std::pair{1, 1}, std::pair{6, 4}}) {
    ASSERT_FALSE(Call(kFirstDisplayed, {looper, Int(asked)}).Failed());
    EXPECT_EQ(Call(kFirstDisplayed, {looper}).integer, shown) << "asked for " << asked;
  }
  host::data::ResetDatabase();
}

// A looper bound to 300 orders, three rows a line, several rows to select: from the first row, Shift+End selects
// every row up to the last one, whose record is read only then.
TEST_F(LooperFunctions, BoundWithThreeRowsALineShiftEndSelectsUpToTheLastRecord) {
  ASSERT_NO_FATAL_FAILURE(OpenOrdersThreeALine(true));
  ASSERT_FALSE(Call(kSelect, {looper, Int(1)}).Failed());
  SetFocus(hwnd);
  ox::test::PumpFor(std::chrono::milliseconds(20));
  ox::test::Keyboard keyboard;
  keyboard.Down(VK_SHIFT);
  keyboard.Press(VK_END);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  keyboard.Up(VK_SHIFT);
  ox::test::PumpFor(std::chrono::milliseconds(20));
  const int64_t count = Call(kSelectedCount, {looper}).integer;
  EXPECT_EQ(count, 300);
  EXPECT_EQ(Call(kSelection, {looper, Int(static_cast<int32_t>(count))}).integer, 300) << "the last record";
  host::data::ResetDatabase();
}

// Three rows a line, every row is selected, by the function and by Ctrl+A: not only the first of each line, as the
// down key steps, nor the rectangle from the first row to the last.
TEST_F(LooperFunctions, WithThreeRowsALineEveryRowIsSelected) {
  OpenPeople(true);
  face->SetNbRepetitionsParLigne(3);
  for (int i = 1; i <= 8; ++i) Fill({(L"P" + std::to_wstring(i) + L"\tTown\tC").c_str()});
  const auto selected = [&] {
    std::vector<int64_t> rows;
    for (int n = 1; n <= Call(kSelectedCount, {looper}).integer; ++n)
      rows.push_back(Call(kSelection, {looper, Int(n)}).integer);
    return rows;
  };
  const std::vector<int64_t> every{1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_FALSE(Call(kSelect, {looper}).Failed());
  EXPECT_EQ(selected(), every) << "by the function";
  Call(kDeselect, {looper});
  ASSERT_FALSE(Call(kSelect, {looper, Int(1)}).Failed());
  SetFocus(hwnd);
  ox::test::PumpFor(std::chrono::milliseconds(20));
  ox::test::Keyboard keyboard;
  keyboard.Down(VK_CONTROL);
  keyboard.Press('A');
  ox::test::PumpFor(std::chrono::milliseconds(60));
  keyboard.Up(VK_CONTROL);
  ox::test::PumpFor(std::chrono::milliseconds(20));
  EXPECT_EQ(selected(), every) << "by Ctrl+A";
}

// Three rows a line, a Shift+click on a row left of the first row's place, on the next line, selects every row from
// the first row to it.
TEST_F(LooperFunctions, WithThreeRowsALineAShiftClickLeftOfTheFirstRowsPlaceSelectsEveryRowBetween) {
  OpenPeople(true);
  face->SetNbRepetitionsParLigne(3);
  for (int i = 1; i <= 8; ++i) Fill({(L"P" + std::to_wstring(i) + L"\tTown\tC").c_str()});
  ox::test::PumpPending();
  // A point on a row's label, in 96-dpi lengths of the looper, and in its pixels.
  const auto at = [](int row) { return POINT{row % 3 * 100 + 20, row / 3 * kLine96 + 14}; };
  const auto pixels = [&](int row) {
    return MAKELPARAM(ox::test::Screen::Scaled(at(row).x), ox::test::Screen::Scaled(at(row).y));
  };
  for (const int row : {1, 3})
    ASSERT_EQ(Call(kPointInfo, {looper, Int(1), Int(at(row).x), Int(at(row).y)}).value.text, std::to_wstring(row + 1));
  PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, pixels(1));
  PostMessageW(hwnd, WM_LBUTTONUP, 0, pixels(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Call(kSelection, {looper}).integer == 2; }));
  ox::test::Keyboard keyboard;
  keyboard.Down(VK_SHIFT);
  ox::test::PumpFor(std::chrono::milliseconds(20));
  PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, pixels(3));
  PostMessageW(hwnd, WM_LBUTTONUP, MK_SHIFT, pixels(3));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  keyboard.Up(VK_SHIFT);
  std::vector<int64_t> selected;
  for (int n = 1; n <= Call(kSelectedCount, {looper}).integer; ++n)
    selected.push_back(Call(kSelection, {looper, Int(n)}).integer);
  EXPECT_EQ(selected, (std::vector<int64_t>{2, 3, 4}));
}

// A looper with windows per row, twelve rows of which eight have windows (the seven in view and one below): rows
// swapped and moved by the functions, between two rows with windows and between one with windows and one without.
// Each place shows its row's values in the row's own window, in view and once the rows below are scrolled in, and an
// edit typed into in a swapped row's window writes that row.
TEST_F(LooperFunctions, WithWindowsPerRowSwappedAndMovedRowsShowAndTakeTheirOwnValues) {
  OpenPeople();
  std::vector<std::wstring> towns;
  for (int i = 0; i < 12; ++i) {
    towns.push_back(L"Town" + std::to_wstring(i));
    Fill({(L"P" + std::to_wstring(i) + L"\t" + towns.back() + L"\tC" + std::to_wstring(i)).c_str()});
  }
  face->SetOptionN(1);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  const int pitch = ox::test::Screen::Scaled(kLine96);
  RECT client{};
  GetClientRect(hwnd, &client);
  const auto townIn = [&](HWND row) {
    wchar_t text[64] = {};
    if (HWND edit = TownEditIn(row)) GetWindowTextW(edit, text, 64);
    return std::wstring(text);
  };
  // The towns that the places in view show, from the first row displayed, against the rows' own.
  const auto inPlace = [&](const char* step) {
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const int64_t first = Call(kFirstDisplayed, {looper}).integer - 1;
    std::vector<std::wstring> shown, expected;
    for (int64_t r = first; r < Count() && (r - first) * pitch < client.bottom; ++r) {
      shown.push_back(townIn(RowWindowAt(static_cast<int>(r - first) * pitch)));
      expected.push_back(towns[static_cast<size_t>(r)]);
    }
    EXPECT_EQ(shown, expected) << step;
    // Only the rows in view and one on each side have windows, and no two stand in one place.
    std::vector<LONG> tops;
    for (HWND h = GetWindow(hwnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
      RECT r{};
      GetWindowRect(h, &r);
      POINT top{r.left, r.top};
      ScreenToClient(hwnd, &top);
      if (top.x == 0 && IsWindowVisible(h)) tops.push_back(top.y);
    }
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(std::adjacent_find(tops.begin(), tops.end()), tops.end()) << step << ": two windows in one place";
    EXPECT_LE(tops.size(), shown.size() + 2) << step;
  };
  const auto swap = [&](int32_t a, int32_t b) {
    ASSERT_FALSE(Call(kSwapRows, {looper, Int(a), Int(b)}).Failed());
    std::swap(towns[static_cast<size_t>(a - 1)], towns[static_cast<size_t>(b - 1)]);
  };
  const auto move = [&](int32_t from, int32_t to) {
    ASSERT_EQ(Call(kMoveRow, {looper, Int(from), Int(to)}).integer, to);
    const std::wstring town = towns[static_cast<size_t>(from - 1)];
    towns.erase(towns.begin() + (from - 1));
    towns.insert(towns.begin() + (to - 1), town);
  };
  const auto scrollTo = [&](int32_t row) {
    ASSERT_FALSE(Call(kFirstDisplayed, {looper, Int(row)}).Failed());
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Call(kFirstDisplayed, {looper}).integer == row; }));
  };
  inPlace("opened");
  swap(3, 5);
  inPlace("two rows in view swapped");
  swap(2, 12);
  inPlace("a row in view swapped with one below");
  // Rows deleted above it bring the row that went below into view, where it gets windows of its own.
  for (int i = 0; i < 4; ++i) {
    ASSERT_FALSE(Call(kDeleteRow, {looper, Int(3)}).Failed());
    towns.erase(towns.begin() + 2);
  }
  inPlace("rows deleted above the row that went below");
  for (int i = 0; i < 4; ++i) {
    towns.push_back(L"Town" + std::to_wstring(12 + i));
    Fill({(L"Q" + std::to_wstring(i) + L"\t" + towns.back() + L"\tD").c_str()});
  }
  inPlace("rows added at the end");
  scrollTo(6);
  inPlace("the rows below scrolled in");
  scrollTo(1);
  inPlace("back at the top");
  move(1, 12);
  inPlace("the first row moved to the end");
  move(11, 2);
  inPlace("a row below moved into view");
  scrollTo(6);
  inPlace("the rows below scrolled in after the moves");
  scrollTo(1);

  // Row 2 now holds what row 12 held; its window's edit takes what is typed, and the row keeps it.
  swap(2, 12);
  ASSERT_NO_FATAL_FAILURE(inPlace("swapped back"));
  HWND edit = TownEditIn(RowWindowAt(pitch));
  ASSERT_NE(edit, nullptr);
  ASSERT_NO_FATAL_FAILURE(TypeXAtTheEndOf(edit));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return townIn(RowWindowAt(pitch)) == towns[1] + L"X"; }));
  RECT label{};
  GetWindowRect(RowWindowAt(4 * pitch), &label);
  ox::test::Mouse().Click(POINT{label.left + 8, label.top + 8});
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Call(kSearchRow, {looper, Value(towns[1] + L"X")}).integer == 2; }))
      << "the swapped row keeps what was typed into its window";
  towns[1] += L"X";
  inPlace("typed into");
  face->SetOptionN(2);
  ox::test::PumpFor(std::chrono::milliseconds(40));
}

// With windows per row, a looper made taller, by code or by the window that anchors its height, gives the rows that
// come into view windows of their own, each at its place and showing its row's values.
TEST_F(LooperFunctions, WithWindowsPerRowALooperMadeTallerGivesTheRowsThatComeIntoViewTheirWindows) {
  for (const bool byWindow : {false, true}) {
    SCOPED_TRACE(byWindow ? "the anchoring window made taller" : "made taller by code");
    peopleAnchoring = byWindow ? kAnchorHeight : 0;
    OpenPeople();
    for (int i = 0; i < 12; ++i) Fill({(L"P" + std::to_wstring(i) + L"\tTown" + std::to_wstring(i) + L"\tC").c_str()});
    face->SetOptionN(1);
    const int pitch = ox::test::Screen::Scaled(kLine96);
    const auto townAt = [&](int row) {
      wchar_t text[64] = {};
      if (HWND edit = TownEditIn(RowWindowAt(row * pitch))) GetWindowTextW(edit, text, 64);
      return std::wstring(text);
    };
    // The rows whose places lie in the client area, and whether each shows its own town in its own window.
    const auto rowsInView = [&] {
      RECT client{};
      GetClientRect(hwnd, &client);
      return std::min<int>(12, (client.bottom + pitch - 1) / pitch);
    };
    const auto allShown = [&] {
      for (int r = 0; r < rowsInView(); ++r)
        if (townAt(r) != L"Town" + std::to_wstring(r)) return false;
      return true;
    };
    ASSERT_TRUE(ox::test::PumpUntil(allShown)) << "the rows in view at first";
    ASSERT_LT(rowsInView(), 12);
    const int grown = ox::test::Screen::Scaled(200);
    RECT before{};
    GetWindowRect(hwnd, &before);
    if (byWindow) {
      RECT frame{};
      GetWindowRect(open->Hwnd(), &frame);
      SetWindowPos(open->Hwnd(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + grown,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
      (*open)[L"People"].Set(Property::kHeight, before.bottom - before.top + grown);
    }
    ASSERT_TRUE(ox::test::PumpUntil([&] { return rowsInView() == 12; })) << "the looper shows every row";
    EXPECT_TRUE(ox::test::PumpUntil(allShown));
    for (int r = 0; r < 12; ++r) EXPECT_EQ(townAt(r), L"Town" + std::to_wstring(r)) << "row " << r;
    face->SetOptionN(2);
    ox::test::PumpFor(std::chrono::milliseconds(40));
    open->Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !open->IsOpen(); }));
  }
}

}  // namespace
}  // namespace ox::authoring
