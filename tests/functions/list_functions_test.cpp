// The language functions on the rows of a list box, called through the function table on a list box of a window
// that the library opened by name: rows added, inserted, changed and deleted, the selection, the counts, the search,
// the sort, the moves, the first displayed row, the colours and the row under a point.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <ox220obj/combo_interface.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/file_designation.h>
#include <ox220obj/list_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/combo.h"
#include "controls/combo_table.h"
#include "controls/edit.h"
#include "controls/image_view.h"
#include "controls/list.h"
#include "controls/table.h"
#include "data/data_engine.h"
#include "designated_pictures.h"
#include "host/authoring/running_code_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kDisplay = 115, kFill = 198;
constexpr int32_t kAdd = 9, kSelection = 10, kDelete = 11, kModify = 15, kDeleteAll = 16, kSelect = 17, kDeselect = 18,
                  kCount = 19, kSelectAllOf = 26, kDeselectOf = 27, kFirstShown = 35, kOpenCombo = 40, kCloseCombo = 41,
                  kSearch = 94, kColours = 121, kSearchOption = 132, kInsert = 133, kSelectedCount = 114,
                  kRowAtPoint = 237, kSort = 330, kMove = 358;
constexpr uint32_t kControlNotFound = 10005, kComboExpected = 10008, kOutOfRange = 10038, kBoundRefused = 10043,
                   kNotNumeric = 10054, kIndexOutOfRange = 10055, kNoImages = 10126, kPointRefused = 10153,
                   kNoneSelected = 10402, kUnknownMove = 10403, kMultipleSelection = 10413, kInvalidValue = 10042;
constexpr uint32_t kWrongType = 10010, kUnknownOption = 10049, kWithoutSource = 10050, kTooNested = 10207;
constexpr int32_t kLevelMinor = 2;
constexpr int32_t kSwap = static_cast<int32_t>(0x80000000u);
constexpr int32_t kScreenPoint = 0x10000;

using Rows = std::vector<std::wstring>;

class ListFunctions : public RunningCodeTest {
 protected:
  // A window with the list "Towns" (20-pixel rows) and a button.
  OpenWindow& OpenTowns(const std::wstring& rows = L"Bali\r\nBerne\r\nCork", bool multiple = false) {
    Control list = ListBox(L"Towns").At(16, 16, 160, 95);
    list.Own<ListPart>().Rows(rows).RowHeight(20).MultiSelection(multiple);
    OpenWindow& window =
        Open(Window(L"Atlas").Size(320, 200).Add(list).Add(Button(L"Go").Caption(L"Go").At(200, 16, 80, 28)));
    RunIn(window.Hwnd());
    towns = Reference(window, L"Towns");
    return window;
  }
  Argument Reference(OpenWindow& window, const std::wstring& name) {
    return Argument::Object(ReferenceOf(Face(window[name].Hwnd())), arg::kControlReference);
  }
  Argument Designation(OpenWindow& window, const std::wstring& name) {
    return Argument::Object(ReferenceOf(Face(window[name].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  }
  CallResult Call(int32_t number, std::vector<Argument> arguments, std::vector<Argument> further = {}) {
    return functions->Call(number, arguments, further);
  }
  static Argument Text(const std::wstring& text) { return Argument::Text(text, 0x8083); }
  static Argument Int(int32_t n) { return Argument::Integer(n); }

  // The rows of the list, read through its text property.
  Rows RowsOf(OpenWindow& window) { return LinesOf(window[L"Towns"].Text(Property::kSecondLine)); }
  int64_t Count() { return Call(kCount, {towns}).integer; }
  // The selected rows in row order, from 1.
  std::vector<int64_t> Selected() {
    std::vector<int64_t> rows;
    for (int32_t n = 1;; ++n) {
      const int64_t row = Call(kSelection, {towns, Int(n)}).integer;
      if (row == -1) return rows;
      rows.push_back(row);
    }
  }

  // A window with the combo "Towns" over Bali, Berne and Cork.
  OpenWindow& OpenCombo(bool editable) {
    Control combo = ComboBox(L"Towns").At(16, 16, 160, 24);
    combo.Own<ComboPart>().Rows(L"Bali\r\nBerne\r\nCork").Editable(editable);
    OpenWindow& window = Open(Window(L"Atlas").Size(320, 200).Add(combo));
    RunIn(window.Hwnd());
    towns = Reference(window, L"Towns");
    return window;
  }
  static COMBOBOXINFO Info(HWND combo) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo, &info);
    return info;
  }
  // The rows as the combo answers them to the system's own query.
  Rows ComboRows(OpenWindow& window) {
    Rows rows;
    const HWND combo = window[L"Towns"].Hwnd();
    for (int64_t i = 0, n = Count(); i < n; ++i) {
      wchar_t text[64] = {};
      SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text));
      rows.push_back(text);
    }
    return rows;
  }
  // The text in the editable combo's edit part.
  std::wstring Shown(OpenWindow& window) {
    wchar_t text[64] = {};
    GetWindowTextW(Info(window[L"Towns"].Hwnd()).hwndItem, text, 64);
    return text;
  }
  Argument towns;
};

// The system keeps the bitmaps and regions of the first scroll bars that it draws, shown and hidden, and of the
// first items that a list window draws, for the whole process.
class WarmUp : public ListFunctions {};
TEST_F(WarmUp, AListWhoseBarIsShownAndTakenAway) {
  OpenTowns(L"");
  std::wstring rows = L"1";
  for (int i = 2; i <= 30; ++i) rows += L"\n" + std::to_wstring(i);
  for (int i = 0; i < 2; ++i) {
    Call(kAdd, {towns, Text(rows)});
    ox::test::PumpPending();

    Call(kDeleteAll, {towns});
    ox::test::PumpPending();
  }
}

// The first combo that draws its field and its button, and opens its list.
TEST_F(WarmUp, AComboThatOpens) {
  OpenWindow& window = OpenCombo(false);
  SendMessageW(window[L"Towns"].Hwnd(), CB_SHOWDROPDOWN, TRUE, 0);
  ox::test::PumpPending();
  SendMessageW(window[L"Towns"].Hwnd(), CB_SHOWDROPDOWN, FALSE, 0);
  ox::test::PumpPending();
}

// The first rows that a list window draws itself, with its caret, and its focus rectangle.
TEST_F(WarmUp, AListThatTakesRowsBeforeItsCurrentOne) {
  OpenTowns();
  for (int i = 0; i < 4; ++i) {
    Call(kInsert, {towns, Text(L"Dover")});
    ox::test::PumpPending();
    Call(kSelect, {towns, Int(2)});
    ox::test::PumpPending();
  }
}

// ---- Adding, inserting, changing and deleting rows

TEST_F(ListFunctions, AddingATextWithLineFeedsAddsOneRowPerLineAndACarriageReturnAloneStaysInTheRow) {
  OpenWindow& window = OpenTowns(L"Bali");
  EXPECT_EQ(Call(kAdd, {towns, Text(L"Dover\r\nEssen\nFaro")}).integer, 1);
  EXPECT_EQ(Call(kAdd, {towns, Text(L"Gent\rHull")}).integer, 1);
  EXPECT_EQ(Call(kAdd, {towns}).integer, 1);
  EXPECT_EQ(RowsOf(window), (Rows{L"Bali", L"Dover", L"Essen", L"Faro", L"Gent\rHull", L""}));
  EXPECT_EQ(Count(), 6);
}

// A combo box whose drop-down is a table takes rows of cells, a tab between them, and shows its display column.
TEST_F(ListFunctions, AComboWithATableAddsInsertsAndEmptiesTheRowsOfItsTable) {
  Control combo = ComboTable(L"Towns").At(16, 16, 200, 24);
  combo.Own<ComboTablePart>()
      .Column(L"Code", Edit(L"cellCode"), 40)
      .Column(L"Town", Edit(L"cellTown"))
      .Display(L"Town");
  OpenWindow& window = Open(Window(L"Atlas").Size(320, 200).Add(combo));
  RunIn(window.Hwnd());
  towns = Reference(window, L"Towns");
  const HWND hwnd = window[L"Towns"].Hwnd();
  const auto text = [&](int row) {
    wchar_t buffer[64] = {};
    SendMessageW(hwnd, CB_GETLBTEXT, WPARAM(row), reinterpret_cast<LPARAM>(buffer));
    return std::wstring(buffer);
  };
  EXPECT_EQ(Call(kAdd, {towns, Text(L"B\tBerne\r\nC\tCork")}).integer, 1);
  EXPECT_EQ(Call(kInsert, {towns, Text(L"A\tAarau"), Int(1)}).integer, 1);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(text(0), L"Aarau");
  EXPECT_EQ(text(2), L"Cork");
  // Its drop-down opens and closes, and the row chosen in it is its selection.
  Call(kOpenCombo, {towns});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(hwnd, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
  Call(kCloseCombo, {towns});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(hwnd, CB_GETDROPPEDSTATE, 0, 0) == 0; }));
  window[L"Towns"].Set(Property::kValue, 3);
  EXPECT_EQ(Call(kSelection, {towns, Int(1)}).integer, 3);
  Call(kDeleteAll, {towns});
  EXPECT_EQ(Count(), 0);
  // The table functions reach its table too: the table's delete-all.
  constexpr int32_t kTableDeleteAll = 22;
  Call(kAdd, {towns, Text(L"D\tDover")});
  ASSERT_EQ(Count(), 1);
  Call(kTableDeleteAll, {Designation(window, L"Towns")});
  EXPECT_EQ(Count(), 0);
  // So do the collapse functions, and a display from the source finds that its table has none.
  constexpr int32_t kCollapseAll = 316, kDisplayFromSource = 115;
  constexpr uint32_t kListWithoutSource = 10050;
  EXPECT_FALSE(Call(kCollapseAll, {Designation(window, L"Towns")}).Failed());
  EXPECT_EQ(Call(kDisplayFromSource, {towns}).error.number, kListWithoutSource);
}

TEST_F(ListFunctions, InsertingGoesBeforeTheCurrentRowOrAtTheRowGiven) {
  OpenWindow& window = OpenTowns();
  // A single-selection list opens on its first row, so the row goes before it.
  EXPECT_EQ(Call(kInsert, {towns, Text(L"Dover")}).integer, 1);
  Call(kSelect, {towns, Int(2)});
  EXPECT_EQ(Call(kInsert, {towns, Text(L"Amiens")}).integer, 1);
  EXPECT_EQ(Call(kInsert, {towns, Text(L"Aachen"), Int(0)}).integer, 1);
  EXPECT_EQ(Call(kInsert, {towns, Text(L"Zug"), Int(99)}).integer, 1);
  EXPECT_EQ(RowsOf(window), (Rows{L"Aachen", L"Dover", L"Amiens", L"Bali", L"Berne", L"Cork", L"Zug"}));
}

TEST_F(ListFunctions, InsertingWithoutACurrentRowAppends) {
  OpenWindow& window = OpenTowns(L"Bali\r\nBerne", true);
  EXPECT_EQ(Call(kInsert, {towns, Text(L"Dover")}).integer, 1);
  EXPECT_EQ(RowsOf(window), (Rows{L"Bali", L"Berne", L"Dover"}));
}

TEST_F(ListFunctions, ChangingARowTakesTheCurrentRowWithoutARowAndNamesARowThatIsNotThere) {
  OpenWindow& window = OpenTowns();
  Call(kModify, {towns, Text(L"Basel"), Argument::Integer(2, 0x8008)});
  Call(kSelect, {towns, Int(3)});
  Call(kModify, {towns, Text(L"Como")});
  EXPECT_EQ(RowsOf(window), (Rows{L"Bali", L"Basel", L"Como"}));

  const CallResult missing = Call(kModify, {towns, Text(L"X"), Argument::Integer(9, 0x8008)});
  EXPECT_EQ(missing.error.number, kOutOfRange);
  EXPECT_EQ(RowsOf(window), (Rows{L"Bali", L"Basel", L"Como"}));
}

TEST_F(ListFunctions, DeletingWithoutARowDeletesEverySelectedRowAndDeletingAllEmptiesTheList) {
  OpenWindow& window = OpenTowns(L"A\r\nB\r\nC\r\nD\r\nE\r\nF", true);
  Call(kDelete, {towns, Int(1)});
  // B C D E F: E and C are selected, then deleted.
  Call(kSelect, {towns, Int(4)}, {Int(2)});
  Call(kDelete, {towns});
  EXPECT_EQ(RowsOf(window), (Rows{L"B", L"D", L"F"}));
  EXPECT_TRUE(Selected().empty());

  Call(kDeleteAll, {towns, Argument::Boolean(true)});
  EXPECT_EQ(Count(), 0);
  // Without a current row nothing is deleted.
  EXPECT_EQ(Call(kAdd, {towns, Text(L"G")}).integer, 1);
  Call(kDelete, {towns});
  EXPECT_EQ(Count(), 1);
}

TEST_F(ListFunctions, ARowsDeletionFromAnotherThreadIsCarriedToTheListsThread) {
  OpenWindow& window = OpenTowns(L"A\r\nB\r\nC\r\nD\r\nE\r\nF", true);
  Call(kSelect, {towns, Int(2)}, {Int(5), Int(3)});
  std::atomic<bool> done{false};
  std::thread worker([&] {
    Call(kDelete, {towns});
    Call(kDelete, {towns, Int(1)});
    done = true;
  });
  // The list's thread serves the deletions while it waits.
  const bool finished = ox::test::PumpUntil([&] { return done.load(); });
  worker.join();
  ASSERT_TRUE(finished);
  EXPECT_EQ(RowsOf(window), (Rows{L"D", L"F"}));
  EXPECT_TRUE(Selected().empty());
}

TEST_F(ListFunctions, ImageFunctionsNameAListBoxThatHoldsNoImages) {
  OpenTowns();
  const CallResult add = Call(kAdd, {towns, Text(L"Dover"), Argument::Object(nullptr, arg::kFileDesignation)});
  EXPECT_EQ(add.integer, 0);
  EXPECT_EQ(add.error.number, kNoImages);
  EXPECT_EQ(Call(kModify, {towns, Text(L"X"), Argument::Object(nullptr, arg::kFileDesignation)}).error.number,
            kNoImages);
  EXPECT_EQ(Count(), 3);
}

// An image list view takes rows with the pictures of designated files: added, inserted before a row and changed;
// a block in memory is not read, and a combo box whose drop-down holds no images has none.
TEST_F(ListFunctions, AnImageListViewTakesRowsWithTheirPictures) {
  const ox::test::DesignatedPictures pictures(L"list");
  ASSERT_TRUE(pictures.Written());
  const auto File = &ox::test::DesignatedPictures::File;
  Control view = ImageView(L"Towns").At(8, 8, 300, 150);
  Control combo = ComboBox(L"Plain").At(8, 170, 160, 24);
  combo.Own<ComboPart>().Rows(L"Bali");
  OpenWindow& window = Open(Window(L"Atlas").Size(340, 220).Add(view).Add(combo));
  RunIn(window.Hwnd());
  towns = Reference(window, L"Towns");
  const HWND hwnd = window[L"Towns"].Hwnd();
  const auto Pixels = [&](COLORREF colour) {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    return capture.Count({0, 0, capture.Width(), capture.Height()}, colour, 40);
  };

  EXPECT_EQ(Call(kAdd, {towns, Text(L"Cork"), File(pictures.red)}).integer, 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Pixels(RGB(255, 0, 0)) >= 100; }));
  EXPECT_EQ(Call(kInsert, {towns, Text(L"Bali"), File(pictures.red), Int(1)}).integer, 1);
  EXPECT_EQ(RowsOf(window), (Rows{L"Bali", L"Cork"}));
  Call(kModify, {towns, Text(L"Berne"), File(pictures.blue), Int(1)});
  EXPECT_EQ(RowsOf(window), (Rows{L"Berne", L"Cork"}));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Pixels(RGB(0, 0, 255)) >= 100; }));

  const CallResult memory = Call(kAdd, {towns, Text(L"Dover"), File(pictures.inMemory)});
  EXPECT_EQ(memory.integer, 0);
  EXPECT_TRUE(memory.Failed());
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(Call(kAdd, {Reference(window, L"Plain"), Text(L"Dover"), File(pictures.red)}).error.number, kNoImages);
}

TEST_F(ListFunctions, ABoundListRefusesRowsGivenByProgram) {
  OpenWindow& window = OpenTowns();
  window[L"Towns"].Set(Property::kMemoryContent, 0);
  for (const CallResult& result :
       {Call(kAdd, {towns, Text(L"Dover")}), Call(kDeleteAll, {towns}), Call(kInsert, {towns, Text(L"Dover"), Int(1)}),
        Call(kSort, {towns}), Call(kMove, {towns, Int(1), Int(2)})}) {
    EXPECT_EQ(result.error.number, kBoundRefused);
    EXPECT_NE(result.error.message.find(L"Towns"), std::wstring::npos) << result.error.message;
  }
}

// Only a bound list has an element behind a selected row to make current: memory rows are refused, and so is a rank
// beyond the selected rows or a control that is no list.
TEST_F(ListFunctions, MakingASelectedRowCurrentInTheBindingNeedsABoundList) {
  constexpr int32_t kActivateSelected = 258;
  constexpr uint32_t kNoSuchSelectedRow = 10140;
  OpenWindow& window = OpenTowns();
  ASSERT_FALSE(Call(kSelect, {towns, Int(2)}).Failed());
  const Argument list = Designation(window, L"Towns");
  EXPECT_EQ(Call(kActivateSelected, {list, Int(1)}).error.number, kBoundRefused);
  EXPECT_EQ(Call(kActivateSelected, {Designation(window, L"Go"), Int(1)}).error.number, kControlNotFound);
  window[L"Towns"].Set(Property::kMemoryContent, 0);
  // One row stays selected.
  for (const int32_t rank : {0, 2, -1})
    EXPECT_EQ(Call(kActivateSelected, {list, Int(rank)}).error.number, kNoSuchSelectedRow) << rank;
}

TEST_F(ListFunctions, AReferenceToAnotherControlIsNoList) {
  OpenWindow& window = OpenTowns();
  const Argument button = Reference(window, L"Go");
  EXPECT_EQ(Call(kCount, {button}).error.number, kControlNotFound);
  EXPECT_EQ(Call(kAdd, {button, Text(L"X")}).integer, 0);
  EXPECT_EQ(Call(kOpenCombo, {towns}).error.number, kComboExpected);
  EXPECT_EQ(Call(kRowAtPoint, {Designation(window, L"Go"), Int(1), Int(4), Int(4)}).error.number, kPointRefused);
}

// ---- The selection

TEST_F(ListFunctions, SelectingTheFurtherRowsOfAMultipleSelectionAndDeselectingSome) {
  OpenWindow& window = OpenTowns(L"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG", true);
  Call(kSelect, {towns, Int(6)}, {Int(2), Int(4), Int(2)});
  EXPECT_EQ(Selected(), (std::vector<int64_t>{2, 4, 6}));
  EXPECT_EQ(Call(kSelectedCount, {towns}).integer, 3);
  EXPECT_EQ(Call(kSelection, {towns}).integer, 2);

  Call(kDeselect, {towns, Int(4)}, {Int(6)});
  EXPECT_EQ(Selected(), (std::vector<int64_t>{2}));

  // A further argument that is no number ends the selection with an error.
  const CallResult text = Call(kSelect, {towns, Int(1)}, {Argument::Text(L"x", arg::kText), Int(3)});
  EXPECT_EQ(text.error.number, kNotNumeric);
  EXPECT_EQ(Selected(), (std::vector<int64_t>{1, 2}));

  Call(kSelect, {towns});
  EXPECT_EQ(Call(kSelectedCount, {towns}).integer, 7);
  Call(kDeselect, {towns, Int(1)}, {Int(7)});
  EXPECT_EQ(Call(kSelectedCount, {towns}).integer, 5);
  Call(kDeselect, {towns});
  EXPECT_EQ(Call(kSelectedCount, {towns}).integer, 0);
  // The table's selection functions refuse a list box, which has no table, and leave its rows as they are.
  Call(kSelect, {towns});
  EXPECT_EQ(Call(kSelectAllOf, {Designation(window, L"Towns")}).error.number, kWrongType);
  EXPECT_EQ(Call(kDeselectOf, {Designation(window, L"Towns"), Int(3)}).error.number, kWrongType);
  EXPECT_EQ(Call(kSelectedCount, {towns}).integer, 7);
}

TEST_F(ListFunctions, ASingleSelectionKeepsOneRowAndARowThatIsNotThereIsALesserError) {
  OpenTowns();
  Call(kSelect, {towns, Int(1)});
  Call(kSelect, {towns, Int(3)}, {Int(2)});
  EXPECT_EQ(Selected(), (std::vector<int64_t>{3}));
  EXPECT_EQ(Call(kSelection, {towns, Int(2)}).integer, -1);
  EXPECT_EQ(Call(kSelection, {towns, Int(0)}).integer, -1);

  const CallResult missing = Call(kSelect, {towns, Int(9)});
  EXPECT_EQ(missing.error.number, kOutOfRange);
  EXPECT_EQ(missing.error.level, kLevelMinor);
  EXPECT_EQ(Selected(), (std::vector<int64_t>{3}));
}

// ---- Counts, first displayed row, search and its option

TEST_F(ListFunctions, TheFirstDisplayedRowIsReadAndSet) {
  OpenTowns(L"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL");
  EXPECT_EQ(Call(kFirstShown, {towns}).integer, 1);
  Call(kFirstShown, {towns, Int(4)});
  EXPECT_EQ(Call(kFirstShown, {towns}).integer, 4);
  EXPECT_EQ(Call(kFirstShown, {towns, Int(40)}).error.number, kOutOfRange);
  EXPECT_EQ(Call(kFirstShown, {towns}).integer, 4);
}

// A list scrolled to its end on its plane, whose rows grew shorter while its window showed another plane, shows its
// last row at the bottom again when the program brings its plane back, where a program that scrolls it to its end
// would; the focus that it held went to a control that stayed.
TEST_F(ListFunctions, AListWhoseRowsShrankOffItsPlaneShowsItsLastRowAtTheBottomWhenThePlaneComesBack) {
  Control design = ListBox(L"Towns").At(16, 16, 160, 95);
  design.Own<ListPart>().Rows(L"A\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\nK\r\nL").RowHeight(20);
  design.Common().layer = 2;
  OpenWindow& window =
      Open(Window(L"Atlas").Size(320, 200).Add(design).Add(Button(L"Go").Caption(L"Go").At(200, 16, 80, 28)));
  RunIn(window.Hwnd());
  towns = Reference(window, L"Towns");
  const HWND list = window[L"Towns"].Hwnd();
  window.Self().Set(Property::kPlanes, 2);
  Call(kFirstShown, {towns, Int(12)});
  const int64_t end = Call(kFirstShown, {towns}).integer;
  ASSERT_GT(end, 6);
  SetForegroundWindow(window.Hwnd());
  SetFocus(list);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == list; }));

  window.Self().Set(Property::kPlanes, 1);
  ox::test::PumpPending();
  ASSERT_FALSE(IsWindowVisible(list));
  EXPECT_EQ(GetFocus(), window[L"Go"].Hwnd());
  // Twice as many rows fit now: the list, away, keeps its first row and the room under its last.
  window[L"Towns"].Set(Property::kRowHeight, 10);
  ASSERT_EQ(Call(kFirstShown, {towns}).integer, end);
  window.Self().Set(Property::kPlanes, 2);
  ox::test::PumpPending();
  EXPECT_TRUE(IsWindowVisible(list));
  const int64_t back = Call(kFirstShown, {towns}).integer;
  EXPECT_LT(back, end);
  Call(kFirstShown, {towns, Int(12)});
  EXPECT_EQ(Call(kFirstShown, {towns}).integer, back);
}

TEST_F(ListFunctions, SearchFindsTheStartOrTheWholeTextFromTheRowGiven) {
  OpenTowns(L"Bali\r\nBerne\r\nCork\r\nBern");
  auto search = [&](std::vector<Argument> more) {
    std::vector<Argument> arguments{towns};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return Call(kSearch, arguments).integer;
  };
  const Argument bern = Argument::Text(L"Bern", arg::kTypedValue);
  EXPECT_EQ(search({bern}), 4);
  EXPECT_EQ(search({bern, Argument::Boolean(false)}), 2);
  EXPECT_EQ(search({bern, Argument::Boolean(false), Int(3)}), 4);
  EXPECT_EQ(search({Argument::Text(L"Dover", arg::kTypedValue)}), -1);

  EXPECT_EQ(Call(kSearchOption, {towns}).integer, 0);
  EXPECT_EQ(Call(kSearchOption, {towns, Argument::Boolean(false)}).integer, 1);
  EXPECT_EQ(Call(kSearchOption, {towns, Argument::Boolean(false)}).integer, 0);
}

// ---- Sorting and moving

TEST_F(ListFunctions, SortingDescendingKeepsTheSelectedRow) {
  OpenWindow& window = OpenTowns(L"Berne\r\nCork\r\nBali");
  Call(kSelect, {towns, Int(1)});
  Call(kSort, {towns, Argument::Boolean(false)});
  EXPECT_EQ(RowsOf(window), (Rows{L"Cork", L"Berne", L"Bali"}));
  EXPECT_EQ(Selected(), (std::vector<int64_t>{2}));
  Call(kSort, {towns});
  EXPECT_EQ(RowsOf(window), (Rows{L"Bali", L"Berne", L"Cork"}));
}

TEST_F(ListFunctions, MovingAndSwappingRowsAnswerTheNewRow) {
  OpenWindow& window = OpenTowns(L"A\r\nB\r\nC\r\nD");
  EXPECT_EQ(Call(kMove, {towns, Int(1), Int(3)}).integer, 3);
  EXPECT_EQ(RowsOf(window), (Rows{L"B", L"C", L"A", L"D"}));
  EXPECT_EQ(Call(kMove, {towns, Int(1), Int(4), Int(kSwap)}).integer, 4);
  EXPECT_EQ(RowsOf(window), (Rows{L"D", L"C", L"A", L"B"}));
  EXPECT_EQ(Call(kMove, {towns, Int(2), Int(2)}).integer, 2);

  // The selected row of a single-selection list stands for -1.
  Call(kSelect, {towns, Int(4)});
  EXPECT_EQ(Call(kMove, {towns, Int(-1), Int(1)}).integer, 1);
  EXPECT_EQ(RowsOf(window), (Rows{L"B", L"D", L"C", L"A"}));

  struct Case {
    int32_t source, destination, option;
    int64_t answer;
    uint32_t error;
  };
  for (const Case& c :
       {Case{0, 2, 0, 0, kIndexOutOfRange}, Case{1, 9, 0, 0, kOutOfRange}, Case{1, 2, 5, -1, kUnknownMove}}) {
    const CallResult result = Call(kMove, {towns, Int(c.source), Int(c.destination), Int(c.option)});
    EXPECT_EQ(result.integer, c.answer) << c.source << " " << c.destination;
    EXPECT_EQ(result.error.number, c.error) << c.source << " " << c.destination;
  }
  EXPECT_EQ(RowsOf(window), (Rows{L"B", L"D", L"C", L"A"}));
}

TEST_F(ListFunctions, MinusOneNamesNoRowOfAMultipleSelectionNorOfAListWithoutSelection) {
  OpenTowns(L"A\r\nB", true);
  EXPECT_EQ(Call(kMove, {towns, Int(-1), Int(2)}).error.number, kMultipleSelection);
  OpenWindow& other = Open(Window(L"Other").Size(200, 140).Add(ListBox(L"Plain").At(8, 8, 120, 80)));
  EXPECT_EQ(Call(kMove, {Reference(other, L"Plain"), Int(-1), Int(2)}).error.number, kNoneSelected);
}

TEST_F(ListFunctions, AKeywordNamesTheDestinationFromTheSourceRow) {
  OpenWindow& window = OpenTowns(L"A\r\nB\r\nC\r\nD");
  const Argument keyword = Argument::Text(L"tdDernier", arg::kText);
  EXPECT_EQ(Call(kMove, {towns, Int(1), keyword}).integer, 4);
  EXPECT_EQ(RowsOf(window), (Rows{L"B", L"C", L"D", L"A"}));
  EXPECT_EQ(Call(kMove, {towns, Int(2), Argument::Text(L"tdPrecedent", arg::kText), Int(kSwap)}).integer, 1);
  EXPECT_EQ(RowsOf(window), (Rows{L"C", L"B", L"D", L"A"}));
}

// ---- The keys after a selection by program

TEST_F(ListFunctions, TheDownKeyGoesOnFromTheRowThatTheProgramSelected) {
  OpenWindow& window = OpenTowns(L"A\r\nB\r\nC\r\nD");
  const HWND list = window[L"Towns"].Hwnd();
  SetForegroundWindow(window.Hwnd());
  SetFocus(list);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == list; }));
  Call(kSelect, {towns, Int(2)});
  ox::test::Keyboard keys;
  keys.Press(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Selected() == std::vector<int64_t>{3}; }));
}

// ---- Data sources

class ListFunctionsOnData : public ListFunctions {
 protected:
  void SetUp() override {
    ListFunctions::SetUp();
    host::data::ResetDatabase();
    ASSERT_TRUE(host::data::GenerateOrders(L"ORDERS", 30, 3));
  }
  void TearDown() override {
    ListFunctions::TearDown();
    host::data::ResetDatabase();
  }
};

TEST_F(ListFunctionsOnData, FillingFromASourceAppendsOneRowPerRecord) {
  OpenWindow& window = OpenTowns(L"");
  // The source and item names reach the function as words that point to their texts.
  const CallResult fill = Call(
      kFill, {towns, Argument::Object(L"ORDERS", 0x2F), Argument::Object(L"ID", 0x31), Argument::Object(L"ID", 0x31)});
  EXPECT_FALSE(fill.Failed()) << fill.error.number;
  const Rows rows = RowsOf(window);
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(rows[0], L"1");
  EXPECT_EQ(rows[29], L"30");
}

// A table is not filled as a list box is: the call says that it is not available and leaves the table empty.
TEST_F(ListFunctionsOnData, FillingATableFromASourceSaysItIsNotAvailable) {
  constexpr uint32_t kNotAvailable = 10016;
  Control table = Table(L"Grid").At(16, 16, 200, 120);
  table.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"));
  OpenWindow& window = Open(Window(L"Ledger").Size(260, 180).Add(table));
  RunIn(window.Hwnd());
  const Argument grid = Reference(window, L"Grid");
  const CallResult fill = Call(kFill, {grid, Argument::Object(L"ORDERS", 0x2F)});
  EXPECT_TRUE(fill.Failed());
  EXPECT_EQ(fill.error.number, kNotAvailable);
  EXPECT_EQ(Call(kCount, {grid}).integer, 0);
}

TEST_F(ListFunctionsOnData, DisplayingAgainReadsTheSourceAgainAndNeedsAKnownOption) {
  Control design = ListBox(L"Orders").At(16, 16, 160, 95);
  ListPart& part = design.Own<ListPart>();
  part.RowHeight(20).Content(ListContent::kFromSource);
  part.source = L"ORDERS";
  part.browseItem = L"ID";
  part.displayedItem = L"ID";
  OpenWindow& window = Open(Window(L"Ledger").Size(360, 160).Add(design).Add(ListBox(L"Towns").At(200, 16, 120, 95)));
  RunIn(window.Hwnd());
  const Argument orders = Reference(window, L"Orders");
  auto count = [&] { return Call(kCount, {orders}).integer; };
  ASSERT_TRUE(ox::test::PumpUntil([&] { return count() == 30; })) << count();

  // Each display reads the records that are left.
  int64_t left = 30;
  for (const wchar_t* option : {L"I", L"reexecute", L"SansMajCb", L"p", L"RESET"}) {
    ASSERT_TRUE(host::data::DeleteRecord(L"ORDERS", left--));
    EXPECT_FALSE(Call(kDisplay, {orders, Argument::Text(option, arg::kText)}).Failed()) << option;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return count() == left; })) << option << " " << count();
  }
  // "*" shows and selects the source's current record, and leaves the rows as they are.
  CContexteQF* source = host::data::DefaultContext();
  ASSERT_TRUE(source->bLitPremier(L"ORDERS", L"ID", 0));
  for (int i = 1; i < 12; ++i) ASSERT_TRUE(source->bLitSuivant(L"ORDERS", L"ID", 0));
  EXPECT_FALSE(Call(kDisplay, {orders, Argument::Text(L"*", arg::kText)}).Failed());
  EXPECT_EQ(Call(kSelection, {orders, Int(1)}).integer, 12);
  EXPECT_EQ(count(), left);

  const CallResult unknown = Call(kDisplay, {orders, Argument::Text(L"Later", arg::kText)});
  EXPECT_EQ(unknown.error.number, kUnknownOption);
  EXPECT_NE(unknown.error.message.find(L"Later"), std::wstring::npos);

  // A reset's event code that asks for the reset again: the twentieth request within the others is refused.
  std::vector<uint32_t> errors;
  window[L"Orders"].On(Event::kReset, [&] {
    if (errors.size() < 30)
      errors.push_back(Call(kDisplay, {orders, Argument::Text(L"Reset", arg::kText)}).error.number);
  });
  Call(kDisplay, {orders, Argument::Text(L"Reset", arg::kText)});
  // Nineteen requests ran, each raising the event once; the twentieth raised none.
  ASSERT_EQ(errors.size(), 19u);
  EXPECT_EQ(errors.back(), kTooNested);
  window[L"Orders"].On(Event::kReset, [] {});

  // A list of memory rows has no source to read again.
  EXPECT_EQ(Call(kDisplay, {Reference(window, L"Towns")}).error.number, kWithoutSource);
  EXPECT_EQ(Call(kDisplay, {Reference(window, L"Towns"), Int(1)}).error.number, kWithoutSource);
}

// ---- Colours and the row under a point

TEST_F(ListFunctions, TheColoursPaintTheRowsBackground) {
  OpenWindow& window = OpenTowns();
  const COLORREF blue = RGB(0, 0, 200);
  Call(kColours, {towns, Int(static_cast<int32_t>(RGB(255, 255, 255))), Int(static_cast<int32_t>(blue))});
  const HWND list = window[L"Towns"].Hwnd();
  RECT client{};
  GetClientRect(list, &client);
  // A point right of every text, in the last row's band.
  const POINT inside{client.right - ox::test::Screen::Scaled(12), ox::test::Screen::Scaled(50)};
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ox::test::Capture::Window(list).Pixel(inside) == blue; }));
}

TEST_F(ListFunctions, TheRowUnderAPointIn96DpiLengthsOrOnTheScreen) {
  OpenWindow& window = OpenTowns();
  const Argument list = Designation(window, L"Towns");
  EXPECT_EQ(Call(kRowAtPoint, {list, Int(1), Int(10), Int(30)}).value.text, L"2");
  EXPECT_EQ(Call(kRowAtPoint, {list, Int(1), Int(10), Int(85)}).value.text, L"-1");
  POINT screen{ox::test::Screen::Scaled(10), ox::test::Screen::Scaled(50)};
  ClientToScreen(window[L"Towns"].Hwnd(), &screen);
  EXPECT_EQ(Call(kRowAtPoint, {list, Int(kScreenPoint | 1), Int(screen.x), Int(screen.y)}).value.text, L"3");
  const CallResult mode = Call(kRowAtPoint, {list, Int(2), Int(10), Int(30)});
  EXPECT_EQ(mode.error.number, kInvalidValue);
  EXPECT_TRUE(mode.value.text.empty());
}

// ---- A combo box: its rows are its drop-down list's, and its current row and shown text follow them

class ComboListFunctions : public ListFunctions {};

TEST_F(ComboListFunctions, RowsAddedInsertedChangedAndDeletedKeepTheChosenRowAndItsText) {
  OpenWindow& window = OpenCombo(false);
  auto shown = [&] { return window[L"Towns"].Text(Property::kDisplayedValue); };
  EXPECT_EQ(Call(kAdd, {towns, Text(L"Dover\r\nEssen")}).integer, 1);
  EXPECT_EQ(Call(kAdd, {towns, Text(L"Faro")}).integer, 1);
  EXPECT_EQ(Count(), 6);
  Call(kSelect, {towns, Int(2)});
  EXPECT_EQ(shown(), L"Berne");
  EXPECT_EQ(Call(kSelection, {towns}).integer, 2);

  // Rows that come before the chosen one move it down; its text stays.
  EXPECT_EQ(Call(kInsert, {towns, Text(L"Amiens")}).integer, 1);
  EXPECT_EQ(Call(kInsert, {towns, Text(L"Aachen"), Int(1)}).integer, 1);
  EXPECT_EQ(ComboRows(window), (Rows{L"Aachen", L"Bali", L"Amiens", L"Berne", L"Cork", L"Dover", L"Essen", L"Faro"}));
  EXPECT_EQ(Call(kSelection, {towns}).integer, 4);
  EXPECT_EQ(shown(), L"Berne");

  // A new text for the chosen row shows at once; one for another row leaves it.
  Call(kModify, {towns, Text(L"Bern")});
  Call(kModify, {towns, Text(L"Cobh"), Int(5)});
  EXPECT_EQ(shown(), L"Bern");
  EXPECT_EQ(Call(kModify, {towns, Text(L"Nowhere"), Int(12)}).error.number, kOutOfRange);

  // Deleting an earlier row moves the chosen row up; deleting the chosen row leaves none.
  Call(kDelete, {towns, Int(1)});
  EXPECT_EQ(Call(kSelection, {towns}).integer, 3);
  Call(kDelete, {towns});
  EXPECT_EQ(Call(kSelection, {towns}).integer, -1);
  EXPECT_EQ(shown(), L"");
  EXPECT_EQ(ComboRows(window), (Rows{L"Bali", L"Amiens", L"Cobh", L"Dover", L"Essen", L"Faro"}));

  Call(kDeleteAll, {towns});
  EXPECT_EQ(Count(), 0);
}

TEST_F(ComboListFunctions, AnEditableCombosTextFollowsTheRowChosenOrChanged) {
  OpenWindow& window = OpenCombo(true);
  Call(kSelect, {towns, Int(3)});
  EXPECT_EQ(Shown(window), L"Cork");
  Call(kModify, {towns, Text(L"Cobh")});
  EXPECT_EQ(Shown(window), L"Cobh");
  Call(kDeselect, {towns});
  EXPECT_EQ(Shown(window), L"");
  EXPECT_EQ(Call(kSelection, {towns}).integer, -1);

  // Of two rows of the same text, the one chosen stays chosen when its text shows.
  Call(kAdd, {towns, Text(L"Bali")});
  Call(kSelect, {towns, Int(4)});
  EXPECT_EQ(Shown(window), L"Bali");
  EXPECT_EQ(Call(kSelection, {towns}).integer, 4);
}

TEST_F(ComboListFunctions, SelectingDeselectingSortingAndMovingFollowTheChosenRow) {
  OpenWindow& window = OpenCombo(false);
  Call(kSelect, {towns, Int(3)});
  EXPECT_EQ(window[L"Towns"].Text(Property::kValue), L"3");
  EXPECT_EQ(Call(kSelectedCount, {towns}).integer, 1);

  // Deselecting another row leaves the chosen one; deselecting it leaves none.
  Call(kDeselect, {towns, Int(1)});
  EXPECT_EQ(Call(kSelection, {towns}).integer, 3);
  Call(kDeselect, {towns, Int(3)});
  EXPECT_EQ(Call(kSelection, {towns}).integer, -1);

  // A descending sort keeps Cork chosen, now first.
  Call(kSelect, {towns, Int(3)});
  Call(kSort, {towns, Argument::Boolean(false)});
  EXPECT_EQ(ComboRows(window), (Rows{L"Cork", L"Berne", L"Bali"}));
  EXPECT_EQ(Call(kSelection, {towns}).integer, 1);

  // Cork moved to the end is still the chosen row; swapped with Berne it is second.
  EXPECT_EQ(Call(kMove, {towns, Int(1), Int(3)}).integer, 3);
  EXPECT_EQ(ComboRows(window), (Rows{L"Berne", L"Bali", L"Cork"}));
  EXPECT_EQ(Call(kSelection, {towns}).integer, 3);
  EXPECT_EQ(Call(kMove, {towns, Int(3), Int(1), Int(kSwap)}).integer, 1);
  EXPECT_EQ(Call(kSelection, {towns}).integer, 1);

  Call(kDeselect, {towns});
  EXPECT_EQ(Call(kSelection, {towns}).integer, -1);
  EXPECT_EQ(Call(kSearch, {towns, Argument::Text(L"Bali", arg::kTypedValue)}).integer, 2);
}

TEST_F(ComboListFunctions, TheListOpensWithTheFocusAndCloses) {
  OpenWindow& window = OpenCombo(false);
  const HWND combo = window[L"Towns"].Hwnd();
  EXPECT_EQ(Call(kOpenCombo, {towns}).error.number, 0u);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
  EXPECT_EQ(GetFocus(), combo);
  EXPECT_EQ(Call(kCloseCombo, {towns}).error.number, 0u);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) == 0; }));
}

// Rows added, changed, selected and deleted through the functions, counted from 1, end as the same rows added,
// changed, selected and deleted through the control's own operations, counted from 0: on a list box and on a combo
// box whose drop-down is a table.
TEST_F(ListFunctions, RowsByFunctionAreTheRowsMadeThroughTheControlItself) {
  struct Kind {
    const wchar_t* name;
    bool comboTable;
  };
  for (const Kind kind : {Kind{L"list box", false}, Kind{L"combo box of a table", true}}) {
    SCOPED_TRACE(kind.name);
    OpenWindow* window = nullptr;
    if (kind.comboTable) {
      Control combo = ComboTable(L"Towns").At(16, 16, 200, 24);
      combo.Own<ComboTablePart>().Column(L"Code", Edit(L"cellCode"), 40).Column(L"Town", Edit(L"cellTown"));
      combo.Own<ComboTablePart>().Display(L"Town");
      window = &Open(Window(L"Atlas").Size(320, 200).Add(combo));
      RunIn(window->Hwnd());
      towns = Reference(*window, L"Towns");
    } else {
      window = &OpenTowns(L"");
    }
    auto* type = static_cast<IInterfaceChampType*>(Face((*window)[L"Towns"].Hwnd()));
    const wchar_t* rows[] = {L"A\tAa", L"B\tBb", L"C\tCc"};
    const wchar_t* changed = L"B\tBx";
    if (!kind.comboTable) rows[0] = L"Aa", rows[1] = L"Bb", rows[2] = L"Cc", changed = L"Bx";
    // What each way leaves: the rows shown, the count and the selected rows from 1.
    const auto state = [&] {
      return std::make_tuple(kind.comboTable ? ComboRows(*window) : RowsOf(*window), Count(), Selected());
    };
    // Through the control's own operations.
    if (kind.comboTable) {
      auto* combo = static_cast<IInterfaceChampCombo*>(type);
      for (const wchar_t* row : rows) combo->nAjouteLigne(row);
      combo->ModifieLigne(1, changed);
      combo->SelectionneLigne(1);
      combo->SupprimeLigne(0);
    } else {
      auto* list = static_cast<IInterfaceChampListe*>(type);
      for (const wchar_t* row : rows) list->nAjouteLigne(row);
      list->ModifieTexteLigne(1, changed);
      list->SelectionneLigne(1);
      list->SupprimeLigne(0);
    }
    const auto byHand = state();
    Call(kDeleteAll, {towns});
    ASSERT_EQ(Count(), 0);
    // Through the functions.
    for (const wchar_t* row : rows) EXPECT_FALSE(Call(kAdd, {towns, Text(row)}).Failed());
    EXPECT_FALSE(Call(kModify, {towns, Text(changed), Argument::Integer(2, 0x8008)}).Failed());
    EXPECT_FALSE(Call(kSelect, {towns, Int(2)}).Failed());
    EXPECT_FALSE(Call(kDelete, {towns, Int(1)}).Failed());
    const auto byFunction = state();
    EXPECT_EQ(byFunction, byHand);
    EXPECT_EQ(std::get<0>(byFunction), (Rows{L"Bx", L"Cc"}));
    EXPECT_EQ(std::get<1>(byFunction), 2);
    EXPECT_EQ(std::get<2>(byFunction), (std::vector<int64_t>{1}));
    // A row out of range changes nothing.
    EXPECT_EQ(Call(kDelete, {towns, Int(3)}).error.number, kOutOfRange);
    EXPECT_EQ(state(), byFunction);
    window->Close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
  }
}

}  // namespace
}  // namespace ox::authoring
