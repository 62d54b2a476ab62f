// A table bound to a data file of the stand-in host's engine, on a window that the library opens by name, with the
// real mouse and keyboard: it shows the records, a cell typed into and left is written into its record, and the
// records are read again when the header's menu filters them or a title sorts them.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/database_manager.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>
#include <ox220obj/value.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/options.h"
#include "controls/table.h"
#include "data/data_engine.h"
#include "host/drawing/drawing_fixture.h"
#include "runtime/host_runtime.h"
#include "support/bmp_file.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

namespace data = ox::host::data;

constexpr UINT kStartsWith = 31979;
constexpr UINT kRemoveFilter = 31976;
constexpr int32_t kDiskFull = 70999;

class TableBoundOnAWindow : public ColumnsOnAWindowBase {
 protected:
  static constexpr int kNameWidth = 80;
  static constexpr int kCityWidth = 100;

  void SetUp() override {
    ColumnsOnAWindowBase::SetUp();
    data::ResetDatabase();
    ASSERT_TRUE(data::CreateDataFile(L"PEOPLE", {{.name = L"NAME", .key = QfKey::kUnique}, {.name = L"CITY"}}));
    for (int i = 1; i <= 30; ++i)
      ASSERT_TRUE(data::AddRecord(L"PEOPLE", {L"P" + std::to_wstring(i), L"Town" + std::to_wstring(i)}));
  }
  void TearDown() override {
    ColumnsOnAWindowBase::TearDown();
    data::ClearFailures();
    data::ResetDatabase();
  }
  // The NAME of the record on which the source now stands in the default context, "?" when none is read.
  static std::wstring CurrentName() {
    IRubriqueQF* item = data::DefaultContext()->pclGetRubrique(L"PEOPLE", L"NAME");
    if (!item) return L"?";
    host::HostValue value;
    const bool read = item->bLitValeur(static_cast<CValeur*>(value.Raw()), -1, nullptr) != 0;
    item->nLibere();
    return read ? value.Read().text : std::wstring(L"?");
  }
  // A plain table whose columns Name and City read the records of PEOPLE into memory rows, shown once every record
  // is read, and which selects several rows: the rows given are selected.
  void OpenMemoryRowsSelecting(std::initializer_list<int64_t> rows) {
    constexpr int32_t kSeveralRows = 4;
    ASSERT_NE(OpenOnPeople(ListContent::kFromSource), nullptr);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 30; })) << face->nGetNbLignes();
    face->SetModeSelection(kSeveralRows);
    bool first = true;
    for (const int64_t row : rows) {
      if (first)
        face->SelectionneLigne(static_cast<int32_t>(row));
      else
        face->AjouteSelection(static_cast<int32_t>(row));
      first = false;
    }
  }
  // The NAME of each record of PEOPLE, in the file's order.
  static std::vector<std::wstring> RecordNames() {
    std::vector<std::wstring> names;
    for (const int64_t record : data::RecordNumbers(L"PEOPLE"))
      names.push_back(data::ReadItem(L"PEOPLE", record, L"NAME"));
    return names;
  }
  // An edit-mode table whose columns Name and City are bound to the items of PEOPLE, in the file's order.
  // With a detail window name, its rows open that window below their cells.
  IInterfaceChampTable* OpenBound(bool immediateWrite = true, const wchar_t* detailWindow = nullptr,
                                  ListContent content = ListContent::kBound) {
    Control design = PeopleTable(content);
    auto& part = design.Own<TablePart>();
    part.editMode = 1;
    part.immediateWrite = immediateWrite ? 1 : 0;
    part.Selection(3);
    if (detailWindow) part.detailWindow = detailWindow;
    Stripe(part);
    return FindOrders(Open(Window(L"Tables").Size(300, 220).Add(std::move(design))));
  }
  // The design of a table whose columns Name and City are bound to the items of PEOPLE, its records read as
  // `content` says.
  static Control PeopleTable(ListContent content) {
    Control design = Table(L"Orders").At(16, 16, 240, 150);
    auto& part = design.Own<TablePart>();
    part.Content(content);
    part.source = L"PEOPLE";
    part.Column(L"Name", Edit(L"cellName"), kNameWidth).Column(L"City", Edit(L"cellCity"), kCityWidth);
    part.columns[0].link = L"NAME";
    part.columns[1].link = L"CITY";
    return design;
  }
  // That table opened, with a selection mode when one is given.
  IInterfaceChampTable* OpenOnPeople(ListContent content, int32_t selection = 0) {
    Control design = PeopleTable(content);
    if (selection) design.Own<TablePart>().Selection(selection);
    return FindOrders(Open(Window(L"Tables").Size(300, 220).Add(std::move(design))));
  }
  // A browsing table that selects several rows, shown with its records.
  void OpenBrowsedSelectingSeveral() {
    constexpr int32_t kSeveralRows = 4;
    ASSERT_NE(OpenOnPeople(ListContent::kBound, kSeveralRows), nullptr);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(2, 0) == L"P3"; })) << CellText(2, 0);
  }
};

// A check box of a bound table clicked with the real mouse: its value goes into the row's record at once, and only
// the clicked row changes.
class TableBoundCheckBoxes : public TableBoundOnAWindow {
 protected:
  void SetUp() override {
    TableBoundOnAWindow::SetUp();
    ASSERT_TRUE(data::CreateDataFile(L"TASKS", {{.name = L"TITLE", .key = QfKey::kUnique}, {.name = L"DONE"}}));
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(data::AddRecord(L"TASKS", {L"T" + std::to_wstring(i), L"0"}));
  }
  // An edit-mode table that browses a file in two columns, each bound to its item.
  struct BoundColumn {
    const wchar_t* title;
    Control cell;
    int width;
    const wchar_t* link;
  };
  IInterfaceChampTable* OpenTwoColumns(const wchar_t* source, BoundColumn first, BoundColumn second) {
    Control design = Table(L"Orders").At(16, 16, 240, 150);
    auto& part = design.Own<TablePart>();
    part.Content(ListContent::kBound);
    part.source = source;
    part.Column(first.title, std::move(first.cell), first.width)
        .Column(second.title, std::move(second.cell), second.width);
    part.columns[0].link = first.link;
    part.columns[1].link = second.link;
    part.editMode = 1;
    Stripe(part);
    return FindOrders(Open(Window(L"Tables").Size(300, 220).Add(std::move(design))));
  }
  IInterfaceChampTable* OpenTasks() {
    return OpenTwoColumns(L"TASKS", {L"Title", Edit(L"cellTitle"), kNameWidth, L"TITLE"},
                          {L"Done", CheckBox(L"cellDone"), 60, L"DONE"});
  }
  // The middle of a row's box on the screen: a few pixels inside the first pixel of the box's grey frame on the
  // row's middle line in the Done column (the stripes are lighter).
  POINT Box(int row) {
    const int y = row * RowPitch() + RowPitch() / 2;
    const ox::test::Capture capture = Repainted();
    const RECT cell = ColumnRect(1);
    for (int x = cell.left + 1; x < cell.right; ++x) {
      const COLORREF c = capture.Pixel(POINT{x, y});
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 190) {
        POINT point{x + ox::test::Screen::Scaled(6), y};
        ClientToScreen(hwnd, &point);
        return point;
      }
    }
    return POINT{-1, -1};
  }
};

// The titles of a bound table: the header's menu filters its records, a click sorts them, and an engine that fails
// while the records are read again raises its error.
class TableBoundTitles : public TableBoundCheckBoxes {
 protected:
  void SetUp() override {
    TableBoundCheckBoxes::SetUp();
    // The header's menu names its options with the texts of the host.
    TheHost().Library().UseHostTexts({{5534, L"Search"},
                                      {5535, L"Filter"},
                                      {5536, L"Remove the filter"},
                                      {5537, L"Equal to"},
                                      {5538, L"Starts with"},
                                      {5556, L"starts with %1"}});
  }
  void TearDown() override {
    TheHost().Library().StopHostTexts();
    host::Answers().warnings = false;
    host::ClearReportedErrors();
    TableBoundCheckBoxes::TearDown();
  }
  // The bound table shown with its first record, its window in front.
  void OpenBoundInFront() {
    ASSERT_NE(OpenBound(), nullptr);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
    SetForegroundWindow(window->Hwnd());
  }
  std::wstring Names(int32_t count) {
    std::wstring names;
    for (int32_t row = 0; row < count; ++row) names += (row ? L" " : L"") + CellText(row, 0);
    return names;
  }
  // "Starts with" chosen in the Name title's menu, "P2" typed and Enter.
  void FilterTheNamesStartingWithP2() {
    ASSERT_TRUE(Choose(Title(0), kStartsWith, 0));
    ASSERT_TRUE(ox::test::PumpUntil([] { return GetFocus() != nullptr; }));
    ox::test::Keyboard().Type(L"P2");
    ox::test::Keyboard().Press(VK_RETURN);
  }
  bool Reported(uint32_t number) {
    for (const host::ReportedError& error : host::ReportedErrors())
      if (error.identifier == number) return true;
    return false;
  }
};

// The first bound table edited draws its pictures and its editor into the system's caches, the first box clicked
// its themed parts, and the first menu shown its bitmaps.
class WarmUp : public TableBoundTitles {};
TEST_F(WarmUp, AFirstBoundTableEdited) {
  ASSERT_NE(OpenBound(), nullptr);
  ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; });
  Click(CellPoint(0, kNameWidth + 20));
  Press(VK_TAB);
  Press(VK_ESCAPE);
}
// A first bound table scrolled by the wheel and given a column, which brings its bar across.
TEST_F(WarmUp, AFirstBoundTableGivenAColumn) {
  IInterfaceChampTable* t = OpenBound();
  ASSERT_NE(t, nullptr);
  ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; });
  SetForegroundWindow(window->Hwnd());
  ox::test::Mouse().MoveTo(CellPoint(1, 20));
  ox::test::Mouse().Wheel(-1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  Click(CellPoint(1, 20));
  t->pclAjouteNouvelleColonne(L"Note", 2);
  t->InsereNouvelleColonne(L"Mark", 2, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  t->bSupprimeColonne(0);
  t->bSupprimeColonne(2);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  Repainted();
}
TEST_F(WarmUp, AFirstHeaderMenuShown) {
  ASSERT_NE(OpenBound(), nullptr);
  ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; });
  SetForegroundWindow(window->Hwnd());
  FilterTheNamesStartingWithP2();
  ox::test::PumpUntil([&] { return face->nGetNbLignes() == 11; });
  Choose(Title(0), kRemoveFilter);
}
TEST_F(WarmUp, AFirstBoundBoxClicked) {
  ASSERT_NE(OpenTasks(), nullptr);
  ox::test::PumpUntil([&] { return CellText(0, 0) == L"T1"; });
  SetForegroundWindow(window->Hwnd());
  Click(Box(1));
  Click(Box(1));
}

// The program's delete-row function without a row deletes the selected rows of a table that reads its records into
// memory with their records: read again, the file has only the rows left.
TEST_F(TableBoundOnAWindow, SelectedRowsDeletedByTheProgramTakeTheirRecordsFromTheFile) {
  constexpr int32_t kDeleteRow = 8;
  // The program selects the first and third rows of a table that selects several.
  ASSERT_NO_FATAL_FAILURE(OpenMemoryRowsSelecting({0, 2}));
  CallOnOrders(kDeleteRow);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(face->nGetNbLignes(), 28);
  EXPECT_EQ(CellText(0, 0), L"P2");
  EXPECT_EQ(CellText(1, 0), L"P4");
  const std::vector<std::wstring> names = RecordNames();
  EXPECT_EQ(names.size(), 28u);
  EXPECT_EQ(std::count(names.begin(), names.end(), L"P1"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), L"P3"), 0);
}

// The engine refuses one of the selected records that the program deletes (by the table's function or the list's):
// its row stays, the others go with their records, and the program hears of the refusal.
class TableBoundSelectionDeleted : public TableBoundOnAWindow {
 protected:
  static constexpr int32_t kDeleteRow = 8, kListDeleteRow = 11;
  void DeleteTheSelectionWithOneRefused(int32_t function) {
    ASSERT_NO_FATAL_FAILURE(OpenMemoryRowsSelecting({0, 2, 4}));
    // The rows go from the last up: the second deletion, the third row's, is refused.
    data::FailCall(L"bSupprime", kDiskFull, L"The disk is full.", 1);
    host::CallResult deleted;
    if (function == kListDeleteRow) {
      host::Functions functions(TheHost().Library());
      ASSERT_TRUE(functions.Ready());
      auto* reference = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<void**>(face) + 1);
      deleted = functions.Call(function, {host::Argument::Object(reference, arg::kControlReference)});
    } else {
      deleted = TryOnOrders(function);
    }
    EXPECT_TRUE(deleted.Failed());
    EXPECT_EQ(deleted.error.number, static_cast<uint32_t>(kDiskFull));
    ox::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(face->nGetNbLignes(), 28);
    EXPECT_EQ(CellText(0, 0), L"P2");
    EXPECT_EQ(CellText(1, 0), L"P3");
    const std::vector<std::wstring> names = RecordNames();
    EXPECT_EQ(names.size(), 28u);
    for (const wchar_t* name : {L"P1", L"P5"}) EXPECT_EQ(std::count(names.begin(), names.end(), name), 0) << name;
    EXPECT_EQ(std::count(names.begin(), names.end(), L"P3"), 1);
  }
};

TEST_F(TableBoundSelectionDeleted, ByTheTablesFunction) { DeleteTheSelectionWithOneRefused(kDeleteRow); }
TEST_F(TableBoundSelectionDeleted, ByTheListsFunction) { DeleteTheSelectionWithOneRefused(kListDeleteRow); }

// A table that selects several rows keeps one in edit mode: when the program deletes the selected caret row, the
// row that takes its place becomes the one selected row instead of joining the rows selected before edit mode.
TEST_F(TableBoundOnAWindow, InEditModeTheRowThatTakesTheDeletedCaretRowsPlaceIsSelectedAlone) {
  constexpr int32_t kListSelection = 10, kSelectionCount = 223;
  ASSERT_NO_FATAL_FAILURE(OpenBrowsedSelectingSeveral());
  host::Functions functions(TheHost().Library());
  ASSERT_TRUE(functions.Ready());
  auto* reference = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<void**>(face) + 1);
  const host::Argument table = host::Argument::Object(reference->pclGetElement(), arg::kControlDesignation);
  const auto count = [&] { return functions.Call(kSelectionCount, {table}).integer; };
  // Three rows from the keyboard: the table opens on its first record, Down moves to the second row and Shift+Down
  // twice extends the selection to the fourth, the caret row.
  SetForegroundWindow(window->Hwnd());
  SetFocus(hwnd);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  ox::test::Keyboard keyboard;
  keyboard.Press(VK_DOWN);
  keyboard.Down(VK_SHIFT);
  keyboard.Press(VK_DOWN);
  keyboard.Press(VK_DOWN);
  keyboard.Up(VK_SHIFT);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(count(), 3);
  face->SetModeEdition(1);
  face->SupprimeLigne32(3);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(CellText(3, 0), L"P5");
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(functions.Call(kListSelection, {host::Argument::Object(reference, arg::kControlReference)}).integer, 4)
      << "the row in the deleted one's place, counted from 1";
}

// A row deleted above the caret and the selected rows of a browsed table: they stay on their records, one row higher,
// and deleting the selection then takes those records and no other.
TEST_F(TableBoundOnAWindow, RowsSelectedBelowADeletedRowKeepTheirRecords) {
  constexpr int32_t kDeleteRow = 8, kListSelection = 10;
  ASSERT_NO_FATAL_FAILURE(OpenBrowsedSelectingSeveral());
  host::Functions functions(TheHost().Library());
  ASSERT_TRUE(functions.Ready());
  auto* reference = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<void**>(face) + 1);
  const auto selected = [&](int32_t n) {
    return functions
        .Call(kListSelection, {host::Argument::Object(reference, arg::kControlReference), host::Argument::Integer(n)})
        .integer;
  };
  // P4 and P7 (rows 3 and 6) selected, the caret on P7; P2 goes.
  face->SelectionneLigne(3);
  face->AjouteSelection(6);
  face->SupprimeLigne32(1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(data::RecordCount(L"PEOPLE"), 29);
  std::wstring shown;
  for (int32_t row = 0; row < 6; ++row) shown += (row ? L" " : L"") + CellText(row, 0);
  EXPECT_EQ(shown, L"P1 P3 P4 P5 P6 P7");
  EXPECT_EQ(selected(1), 3) << "P4, counted from 1";
  EXPECT_EQ(selected(2), 6) << "P7, counted from 1";
  const host::CallResult deleted =
      functions.Call(kDeleteRow, {host::Argument::Object(reference->pclGetElement(), arg::kControlDesignation)});
  ASSERT_FALSE(deleted.Failed()) << deleted.error.number;
  ox::test::PumpFor(std::chrono::milliseconds(100));
  std::vector<std::wstring> names;
  for (const int64_t record : data::RecordNumbers(L"PEOPLE"))
    names.push_back(data::ReadItem(L"PEOPLE", record, L"NAME"));
  EXPECT_EQ(names.size(), 27u);
  for (const wchar_t* gone : {L"P2", L"P4", L"P7"}) EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0) << gone;
  for (const wchar_t* kept : {L"P3", L"P5", L"P6", L"P8"})
    EXPECT_EQ(std::count(names.begin(), names.end(), kept), 1) << kept;
}

// A bound image column shows each record's own picture, read from the record's item like any bound column.
TEST_F(TableBoundOnAWindow, AnImageColumnShowsThePictureItsRecordNames) {
  constexpr COLORREF kRed = RGB(255, 0, 0);
  constexpr COLORREF kGreen = RGB(0, 160, 0);
  constexpr COLORREF kBlue = RGB(0, 0, 255);
  const auto picture = [](const wchar_t* name, uint32_t (*pixel)(int, int)) {
    return ox::test::WriteTemporaryFile(name, ox::host::test::MakePng(30, 20, pixel));
  };
  const std::wstring red = picture(L"ox_bound_photo_red.png", [](int, int) { return 0xFFFF0000u; });
  const std::wstring green = picture(L"ox_bound_photo_green.png", [](int, int) { return 0xFF00A000u; });
  const std::wstring blue = picture(L"ox_bound_photo_blue.png", [](int, int) { return 0xFF0000FFu; });
  ASSERT_TRUE(data::CreateDataFile(L"PHOTOS", {{.name = L"NAME", .key = QfKey::kUnique}, {.name = L"PHOTO"}}));
  for (const auto& [name, path] : {std::pair{L"A", red}, std::pair{L"B", green}, std::pair{L"C", blue}})
    ASSERT_TRUE(data::AddRecord(L"PHOTOS", {name, path}));
  Control photo = Image(L"cellPhoto");
  photo.Own<ImagePart>().Mode(3);
  Control design = Table(L"Orders").At(16, 16, 260, 160);
  auto& part = design.Own<TablePart>();
  part.Content(ListContent::kBound);
  part.source = L"PHOTOS";
  part.Column(L"Name", Edit(L"cellName"), kNameWidth).Column(L"Photo", std::move(photo), 120);
  part.columns[0].link = L"NAME";
  part.columns[1].link = L"PHOTO";
  ASSERT_NE(FindOrders(Open(Window(L"Tables").Size(320, 220).Add(std::move(design)))), nullptr);
  // The colours met going down the photo column's middle, each run of a picture's colour counted once.
  const auto coloursDown = [&] {
    const ox::test::Capture capture = Repainted();
    const RECT column = ColumnRect(1);
    std::vector<COLORREF> seen;
    for (int y = 0; y < capture.Height(); ++y) {
      const COLORREF pixel = capture.Pixel(POINT{(column.left + column.right) / 2, y});
      for (COLORREF colour : {kRed, kGreen, kBlue})
        if (ox::test::Near(pixel, colour, 40) && (seen.empty() || seen.back() != colour)) seen.push_back(colour);
    }
    return seen;
  };
  const std::vector<COLORREF> expected{kRed, kGreen, kBlue};
  EXPECT_TRUE(ox::test::PumpUntil([&] { return coloursDown() == expected; })) << "each row shows its record's picture";
}

TEST_F(TableBoundOnAWindow, ItShowsTheRecordsAndWritesATypedCellIntoItsRecord) {
  IInterfaceChampTable* t = OpenBound();
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
  EXPECT_EQ(CellText(2, 1), L"Town3");
  Click(CellPoint(2, kNameWidth + 20));
  ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
  ox::test::Keyboard().Type(L"Harbour");
  Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([] { return data::ReadItem(L"PEOPLE", 3, L"CITY") == L"Harbour"; }))
      << data::ReadItem(L"PEOPLE", 3, L"CITY");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 2, L"CITY"), L"Town2");
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), 30);
  EXPECT_EQ(CellText(2, 1), L"Harbour");
}

// A bound column whose edit completes what is typed completes it from the item's records; the completed text goes
// into the edited row's own record, and the other records keep theirs.
TEST_F(TableBoundOnAWindow, TypingInABoundCellCompletesFromTheRecordsAndWritesItsOwnRecord) {
  ASSERT_TRUE(data::AddRecord(L"PEOPLE", {L"P31", L"Harbour"}));
  Control design = PeopleTable(ListContent::kBound);
  auto& part = design.Own<TablePart>();
  part.editMode = 1;
  part.Selection(3);
  part.columns[1].cell->Own<EditPart>().flags |= 0x4;
  Stripe(part);
  ASSERT_NE(FindOrders(Open(Window(L"Tables").Size(300, 220).Add(std::move(design)))), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
  Click(CellPoint(1, kNameWidth + 20));
  ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
  ox::test::Keyboard().Type(L"ha");
  ox::test::PumpFor(std::chrono::milliseconds(50));
  wchar_t text[32] = {};
  GetWindowTextW(GetFocus(), text, 32);
  EXPECT_STREQ(text, L"Harbour");
  EXPECT_TRUE(EditorOver(1, kNameWidth + 20)) << "the rows stay where they are";
  Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([] { return data::ReadItem(L"PEOPLE", 2, L"CITY") == L"Harbour"; }))
      << data::ReadItem(L"PEOPLE", 2, L"CITY");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 1, L"CITY"), L"Town1");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 31, L"CITY"), L"Harbour");
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), 31);
  EXPECT_EQ(CellText(1, 1), L"Harbour");
}

// Another program deletes the record of a row that the table still shows: what is typed into that row goes into no
// other record, neither the one written just before nor the one now shown in the row's place.
class TableBoundRecordGone : public TableBoundOnAWindow {
 protected:
  void TypeIntoARowWhoseRecordWentElsewhere(ListContent content) {
    ASSERT_NE(OpenBound(true, nullptr, content), nullptr);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
    if (content == ListContent::kFromSource)
      ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 30; })) << face->nGetNbLignes();
    Click(CellPoint(2, kNameWidth + 20));
    ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
    ox::test::Keyboard().Type(L"Harbour");
    Press(VK_TAB);
    ASSERT_TRUE(ox::test::PumpUntil([] { return data::ReadItem(L"PEOPLE", 3, L"CITY") == L"Harbour"; }))
        << data::ReadItem(L"PEOPLE", 3, L"CITY");
    ASSERT_TRUE(data::DeleteRecord(L"PEOPLE", 4));
    Click(CellPoint(3, kNameWidth + 20));
    ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
    ox::test::Keyboard().Type(L"Lost");
    Press(VK_TAB);
    ox::test::PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(data::ReadItem(L"PEOPLE", 3, L"NAME"), L"P3");
    EXPECT_EQ(data::ReadItem(L"PEOPLE", 3, L"CITY"), L"Harbour");
    const std::wstring shown = CellText(3, 0);
    for (int64_t record = 1; record <= 30; ++record)
      if (data::ReadItem(L"PEOPLE", record, L"CITY") == L"Lost")
        EXPECT_EQ(data::ReadItem(L"PEOPLE", record, L"NAME"), shown) << "record " << record;
  }
};

TEST_F(TableBoundRecordGone, InABrowsedTable) { TypeIntoARowWhoseRecordWentElsewhere(ListContent::kBound); }
TEST_F(TableBoundRecordGone, InATableOfMemoryRows) { TypeIntoARowWhoseRecordWentElsewhere(ListContent::kFromSource); }

// A table that reads its records into memory: a city that the program writes into a row out of view is what the row
// shows once it is scrolled to and drawn; filling the row then reads nothing again from its record.
TEST_F(TableBoundOnAWindow, AValueWrittenIntoARowOutOfViewIsWhatItShowsOnceScrolledTo) {
  ASSERT_NE(OpenBound(true, nullptr, ListContent::kFromSource), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 30; })) << face->nGetNbLignes();
  host::HostValue moved(L"Harbour");
  SetCell(25, 1, Property::kValue, moved);
  SendMessageW(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  Repainted();
  EXPECT_EQ(CellText(25, 1), L"Harbour");
  EXPECT_EQ(CellText(24, 1), L"Town25");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 26, L"NAME"), L"P26");
}

// A browsed table holds only the records around its view: the language reading a cell of a row far below it, or
// above it once scrolled, reads that row's record, and a value written there reads back; a row past the last record
// is still no row (10068).
TEST_F(TableBoundOnAWindow, TheLanguageReadsACellOfARowOutsideTheRecordsHeldAroundTheView) {
  ASSERT_NE(OpenOnPeople(ListContent::kBound), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
  ASSERT_EQ(face->nGetNbLignes(), 30);
  EXPECT_EQ(CellText(25, 0), L"P26");
  EXPECT_EQ(CellText(29, 1), L"Town30");
  EXPECT_EQ(CellText(12, 0), L"P13");
  EXPECT_EQ(CellText(1, 0), L"P2") << "the rows in view read as before";
  // A value written there is held as one written into a row in view: it reads back, and no record takes it.
  host::HostValue written(L"Harbour");
  SetCell(25, 1, Property::kValue, written);
  EXPECT_EQ(CellText(25, 1), L"Harbour");
  for (int64_t record = 1; record <= 30; ++record)
    EXPECT_EQ(data::ReadItem(L"PEOPLE", record, L"CITY"), L"Town" + std::to_wstring(record));
  SendMessageW(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  Repainted();
  EXPECT_EQ(CellText(2, 1), L"Town3");
  EXPECT_EQ(CellText(28, 0), L"P29");
  // The row element as the language indexes the table itself.
  CObjet* row = Common()->pclGetElementIndice(4);
  ASSERT_NE(row, nullptr);
  reinterpret_cast<IObjetRacine*>(row)->nLibereReference();
  // A language function given a far row: the list's selection, then the row past the last record.
  constexpr int32_t kListSelection = 10, kListSelect = 17;
  host::Functions functions(TheHost().Library());
  ASSERT_TRUE(functions.Ready());
  const host::Argument table = host::Argument::Object(
      reinterpret_cast<IReferenceChamp*>(reinterpret_cast<void**>(face) + 1), arg::kControlReference);
  SendMessageW(hwnd, WM_VSCROLL, SB_TOP, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_FALSE(functions.Call(kListSelect, {table, host::Argument::Integer(27)}).Failed());
  EXPECT_EQ(functions.Call(kListSelection, {table}).integer, 27);
  EXPECT_EQ(functions.Call(kListSelect, {table, host::Argument::Integer(31)}).error.number, 10068u);
}

// Columns given to the open table and taken from it: its rows are read again from the source each time, its first
// visible row, selected record and caret row where they were, the new column empty.
TEST_F(TableBoundOnAWindow, AColumnAddedOrRemovedAtRunTimeReadsTheRowsAgainInTheirPlace) {
  IInterfaceChampTable* t = OpenBound();
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
  SetForegroundWindow(window->Hwnd());
  const auto topRow = [&] { return t->nGetCelluleEnPoint(ox::test::Screen::Scaled(20), RowPitch() / 2, nullptr); };
  ox::test::Mouse().MoveTo(CellPoint(1, 20));
  ox::test::Mouse().Wheel(-1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return topRow() > 0; }));
  const int first = topRow();
  Click(CellPoint(1, 20));
  const std::wstring selected = std::to_wstring(first + 2);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == selected; }))
      << Orders().Text(Property::kValue);
  struct Step {
    const char* what;
    std::function<void()> change;
    int columns;
  };
  const std::vector<Step> steps{
      {"a column added", [&] { EXPECT_NE(t->pclAjouteNouvelleColonne(L"Note", 2), nullptr); }, 3},
      {"a column inserted first", [&] { t->InsereNouvelleColonne(L"Mark", 2, 0); }, 4},
      {"the inserted column removed", [&] { EXPECT_TRUE(t->bSupprimeColonne(0)); }, 3},
      {"the added column removed", [&] { EXPECT_TRUE(t->bSupprimeColonne(2)); }, 2},
  };
  for (const Step& s : steps) {
    s.change();
    ox::test::PumpFor(std::chrono::milliseconds(60));
    const int name = t->nGetNbColonnes() == 4 ? 1 : 0;
    EXPECT_EQ(t->nGetNbColonnes(), s.columns) << s.what;
    EXPECT_EQ(t->nGetNbLignes(), 30) << s.what;
    EXPECT_EQ(CellText(0, name), L"P1") << s.what;
    EXPECT_EQ(CellText(first + 4, name + 1), L"Town" + std::to_wstring(first + 5)) << s.what;
    EXPECT_EQ(CellText(first + 1, name), L"P" + std::to_wstring(first + 2)) << s.what;
    if (s.columns > 2) EXPECT_EQ(CellText(first + 1, s.columns == 4 ? 0 : 2), L"") << s.what;
    EXPECT_EQ(topRow(), first) << s.what;
    EXPECT_EQ(Orders().Text(Property::kValue), selected) << s.what;
  }
  // The rows are shown from the records again: the visible ones drawn as a fresh paint draws them.
  const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
  EXPECT_TRUE(shown.SameAs(RECT{0, 0, shown.Width(), shown.Height()}, Repainted(), POINT{0, 0}));
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), 30);
}

// A column deleted while a bound cell is edited: the rows are read again from their records and the editing ends,
// what was typed dropped. The table keeps the keyboard with no editor over its cells, and the record its value.
TEST_F(TableBoundOnAWindow, AColumnDeletedWhileABoundCellIsEditedEndsTheEditingAndWritesNothing) {
  IInterfaceChampTable* t = OpenBound();
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
  Click(CellPoint(2, kNameWidth + 20));
  const HWND editor = GetFocus();
  ASSERT_TRUE(editor != nullptr && GetParent(editor) == hwnd && IsWindowVisible(editor));
  ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
  ox::test::Keyboard().Type(L"Harbour");
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(CellText(2, 1), L"Harbour") << "the typed text is in the cell, not yet in its record";
  ASSERT_TRUE(t->bSupprimeColonne(0));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_EQ(t->nGetNbColonnes(), 1);
  EXPECT_EQ(GetFocus(), hwnd) << "the table keeps the keyboard";
  // The column controls are put away out of the view, not hidden.
  RECT shown{};
  GetWindowRect(editor, &shown);
  MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&shown), 2);
  RECT client{};
  GetClientRect(hwnd, &client);
  RECT over{};
  EXPECT_FALSE(IsWindowVisible(editor) && IntersectRect(&over, &shown, &client)) << "no editor is left over the cells";
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 3, L"CITY"), L"Town3");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(2, 0) == L"Town3"; })) << CellText(2, 0);
  // An editing still alive would write what was typed as the row is left.
  Press(VK_DOWN);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 3, L"CITY"), L"Town3") << "leaving the row writes nothing";
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), 30);
}

// Without the immediate write, the row's record is written when the row is left, not when its cells are.
TEST_F(TableBoundOnAWindow, WithoutTheImmediateWriteTheRowIsWrittenWhenItIsLeft) {
  IInterfaceChampTable* t = OpenBound(false);
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
  Click(CellPoint(1, 20));
  ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
  ox::test::Keyboard().Type(L"Ada");
  Press(VK_TAB);
  EXPECT_EQ(CellText(1, 0), L"Ada");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 2, L"NAME"), L"P2") << "the row is not left yet";
  Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([] { return data::ReadItem(L"PEOPLE", 2, L"NAME") == L"Ada"; }))
      << data::ReadItem(L"PEOPLE", 2, L"NAME");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 2, L"CITY"), L"Town2");
}

// Escape in a bound row that is not written yet reads the row again from its record: what was typed into its other
// cells goes too, and the record keeps its values.
TEST_F(TableBoundOnAWindow, EscapeReadsABoundRowAgainFromItsRecord) {
  IInterfaceChampTable* t = OpenBound(false);
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
  Click(CellPoint(1, 20));
  ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
  ox::test::Keyboard().Type(L"Ada");
  Press(VK_TAB);
  ASSERT_EQ(CellText(1, 0), L"Ada");
  Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(1, 0) == L"P2"; })) << CellText(1, 0);
  EXPECT_EQ(CellText(1, 1), L"Town2");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 2, L"NAME"), L"P2");
  EXPECT_EQ(CellText(0, 0), L"P1") << "the other rows stay";
}

// The window's initialisation reaches the table's columns through the table: the table's own code runs first, then
// each column control's, once each.
TEST_F(TableBoundOnAWindow, TheTablesInitialisationRunsItsColumnsControlsAfterItsOwn) {
  Control design = Table(L"Orders").At(16, 16, 240, 150);
  Control name = Edit(L"cellName");
  Control city = Edit(L"cellCity");
  std::vector<std::wstring> ran;
  host::SetEventCode(design.Identifier(), static_cast<int32_t>(Event::kInitialise), [&] { ran.push_back(L"table"); });
  host::SetEventCode(name.Identifier(), static_cast<int32_t>(Event::kInitialise), [&] { ran.push_back(L"name"); });
  host::SetEventCode(city.Identifier(), static_cast<int32_t>(Event::kInitialise), [&] { ran.push_back(L"city"); });
  auto& part = design.Own<TablePart>();
  part.Content(ListContent::kBound);
  part.source = L"PEOPLE";
  part.Column(L"Name", std::move(name), kNameWidth).Column(L"City", std::move(city), kCityWidth);
  part.columns[0].link = L"NAME";
  part.columns[1].link = L"CITY";
  ASSERT_NE(FindOrders(Open(Window(L"Tables").Size(300, 220).Add(std::move(design)))), nullptr);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(ran, (std::vector<std::wstring>{L"table", L"name", L"city"}));
  host::ClearAllEventCode();
}

// A row's expansion event and its detail window's code read the row's record: the source is put on it while they
// run and back on the record it was on afterwards, without a position left behind.
TEST_F(TableBoundOnAWindow, ARowsExpansionRunsOnItsRecordAndPutsTheSourceBack) {
  TheHost().Register(
      InternalWindowOf(L"IW_PersonDetail", 200, 40, {Label(L"Said").Caption(L"Details").At(8, 8, 120, 20)}));
  ASSERT_NE(OpenBound(true, L"IW_PersonDetail"), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(3, 0) == L"P4"; }));
  const std::wstring before = CurrentName();
  const int64_t positions = data::EngineCounts().livePositions;
  std::wstring duringEvent;
  const uint64_t id = (*window)[L"Orders"].Identifier();
  host::SetEventCode(id, static_cast<int32_t>(Event::kRowExpanding), [&] { duringEvent = CurrentName(); });
  POINT button{ox::test::Screen::Scaled(5) + ox::test::Screen::Scaled(8),
               3 * RowPitch() + ox::test::Screen::Scaled(3) + ox::test::Screen::Scaled(8)};
  ClientToScreen(hwnd, &button);
  Click(button);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !duringEvent.empty(); }));
  host::ClearEventCode(id);
  EXPECT_EQ(duringEvent, L"P4") << "the event runs on row 3's record";
  EXPECT_EQ(CurrentName(), before) << "the source is back where it was";
  EXPECT_LE(data::EngineCounts().livePositions, positions) << "no position left behind";
  host::UnregisterDescription(L"IW_PersonDetail");
}

// Typing a name into the bound table searches its rows through the header entry: the row found becomes the current
// one, and the source's current record is left where it was.
TEST_F(TableBoundOnAWindow, TypingSearchesTheRowsAndPutsTheSourceBack) {
  ASSERT_NE(OpenBound(), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; }));
  SetForegroundWindow(window->Hwnd());
  SetFocus(hwnd);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const std::wstring before = CurrentName();
  ox::test::Keyboard().Type(L"P4");
  ox::test::PumpFor(std::chrono::milliseconds(900));
  const std::wstring row = Orders().Text(Property::kValue);
  EXPECT_EQ(CellText(std::stoi(row) - 1, 0), L"P4") << "the row found is the current one: " << row;
  EXPECT_EQ(CurrentName(), before) << "the source is back where it was, as after a click on the row";
  Press(VK_ESCAPE);
}

// A row typed into the input row below the records of a table on a small file: the table browses the file or reads
// its records into memory, and writes each cell at once or the row when it is left.
struct NewRowCase {
  ListContent content;
  bool immediateWrite;
};
class TableBoundInputRow : public TableBoundOnAWindow, public testing::WithParamInterface<NewRowCase> {
 protected:
  void SetUp() override {
    TableBoundOnAWindow::SetUp();
    ASSERT_TRUE(data::CreateDataFile(L"GUESTS", {{.name = L"NAME", .key = QfKey::kUnique}, {.name = L"CITY"}}));
    for (const wchar_t* name : {L"Ann", L"Bob", L"Cy"}) ASSERT_TRUE(data::AddRecord(L"GUESTS", {name, L"Town"}));
  }
  void TearDown() override {
    host::Answers().warnings = false;
    host::ClearReportedErrors();
    TableBoundOnAWindow::TearDown();
  }
  // The program inserts "Bea\tDock" at row 1 while the table's code for a new current row notes the current row:
  // that row, and how many times the code ran.
  std::pair<std::wstring, int> InsertBeaWatchingTheCurrentRow() {
    const uint64_t tableId = Orders().Identifier();
    std::wstring current;
    host::SetEventCode(tableId, static_cast<int32_t>(Event::kListSelection),
                       [&] { current = Orders().Text(Property::kValue); });
    host::ClearRaisedEvents();
    face->nInsereLigneTexte(1, L"Bea\tDock");
    ox::test::PumpFor(std::chrono::milliseconds(100));
    host::ClearEventCode(tableId);
    return {current, RaisedByOrders(Event::kListSelection)};
  }
  // (Records added before the call make it wait for that many rows.)
  void OpenGuests(int rows = 3) {
    Control design = Table(L"Orders").At(16, 16, 240, 150);
    auto& part = design.Own<TablePart>();
    part.Content(GetParam().content);
    part.source = L"GUESTS";
    part.Column(L"Name", Edit(L"cellName"), kNameWidth).Column(L"City", Edit(L"cellCity"), kCityWidth);
    part.columns[0].link = L"NAME";
    part.columns[1].link = L"CITY";
    part.editMode = 1;
    part.inputRow = 1;
    part.immediateWrite = GetParam().immediateWrite ? 1 : 0;
    part.Selection(3);
    Stripe(part);
    ASSERT_NE(FindOrders(Open(Window(L"Tables").Size(300, 220).Add(std::move(design)))), nullptr);
    // The records read into memory come with the first timer.
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == rows; })) << face->nGetNbLignes();
    ASSERT_EQ(CellText(2, 0), L"Cy");
    SetForegroundWindow(window->Hwnd());
  }
  // A name and a city typed into the input row below the three records; the row is left by a click on the first.
  void TypeANewRow(const wchar_t* name, const wchar_t* city) {
    Click(CellPoint(3, 20));
    ox::test::Keyboard().Type(name);
    Press(VK_TAB);
    ox::test::Keyboard().Type(city);
    Click(CellPoint(0, kNameWidth + 20));
  }
  bool Reported(uint32_t number) {
    for (const host::ReportedError& error : host::ReportedErrors())
      if (error.identifier == number) return true;
    return false;
  }
};

TEST_P(TableBoundInputRow, ARowTypedIntoTheInputRowIsAddedToTheFileWhenItIsLeft) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  TypeANewRow(L"Dee", L"Harbour");
  EXPECT_TRUE(ox::test::PumpUntil([] { return data::RecordCount(L"GUESTS") == 4; })) << data::RecordCount(L"GUESTS");
  EXPECT_EQ(data::ReadItem(L"GUESTS", 4, L"NAME"), L"Dee");
  EXPECT_EQ(data::ReadItem(L"GUESTS", 4, L"CITY"), L"Harbour");
  EXPECT_EQ(CellText(3, 0), L"Dee");
  EXPECT_EQ(CellText(3, 1), L"Harbour");
  EXPECT_EQ(data::ReadItem(L"GUESTS", 3, L"NAME"), L"Cy") << "the other records stay";
  // Typed into again and left, the new row changes its own record: no second one is added.
  Press(VK_ESCAPE);
  Click(CellPoint(3, kNameWidth + 20));
  ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
  ox::test::Keyboard().Type(L"Quay");
  Press(VK_TAB);
  Click(CellPoint(0, 20));
  EXPECT_TRUE(ox::test::PumpUntil([] { return data::ReadItem(L"GUESTS", 4, L"CITY") == L"Quay"; }))
      << data::ReadItem(L"GUESTS", 4, L"CITY");
  EXPECT_EQ(data::RecordCount(L"GUESTS"), 4);
}

// A new row starts empty: a cell left untyped leaves its item empty in the new record, whichever record the source
// stood on.
TEST_P(TableBoundInputRow, ACellLeftUntypedInTheInputRowLeavesItsItemEmpty) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  Click(CellPoint(3, 20));
  ox::test::Keyboard().Type(L"Dee");
  Press(VK_TAB);
  Click(CellPoint(0, kNameWidth + 20));
  EXPECT_TRUE(ox::test::PumpUntil([] { return data::RecordCount(L"GUESTS") == 4; })) << data::RecordCount(L"GUESTS");
  EXPECT_EQ(data::ReadItem(L"GUESTS", 4, L"NAME"), L"Dee");
  EXPECT_EQ(data::ReadItem(L"GUESTS", 4, L"CITY"), L"");
}

// The engine refuses the record (its disk full, or the name that the file's unique key has already): the error is
// reported and the file keeps its three records. A row that the table browses goes; a row read into memory keeps
// what was typed, and is added once the engine takes it.
TEST_P(TableBoundInputRow, AnEngineErrorOnTheAddIsReportedAndAddsNoRecord) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  host::Answers().warnings = true;
  host::ClearReportedErrors();
  data::FailCall(L"bAjoute", kDiskFull, L"The disk is full.");
  TypeANewRow(L"Dee", L"Harbour");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Reported(kDiskFull); }));
  if (GetParam().content == ListContent::kFromSource) {
    EXPECT_EQ(CellText(3, 0), L"Dee") << "the typed row stays in memory";
    Click(CellPoint(0, 20));
    EXPECT_TRUE(ox::test::PumpUntil([] { return data::RecordCount(L"GUESTS") == 4; })) << data::RecordCount(L"GUESTS");
    EXPECT_EQ(data::ReadItem(L"GUESTS", 4, L"CITY"), L"Harbour");
    return;
  }
  EXPECT_EQ(data::RecordCount(L"GUESTS"), 3);
  EXPECT_EQ(face->nGetNbLignes(), 3) << "the refused row is cancelled";
  EXPECT_EQ(CellText(2, 0), L"Cy");
  // Once the engine works again, the next row typed is added.
  // (The refusal ended the editing, which a click on a row opens again: the input row is reached from there.)
  Click(CellPoint(0, 20));
  TypeANewRow(L"Eve", L"Quay");
  EXPECT_TRUE(ox::test::PumpUntil([] { return data::RecordCount(L"GUESTS") == 4; })) << data::RecordCount(L"GUESTS");
  EXPECT_EQ(data::ReadItem(L"GUESTS", 4, L"NAME"), L"Eve");
}

// The engine adds the record but cannot give its position: the row is written all the same. Typed into again and
// left, it adds no second record (a browsing table changes its record), and no other record takes its values.
TEST_P(TableBoundInputRow, ARowAddedWithoutItsPositionIsNeverAddedAgain) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  host::Answers().warnings = true;
  host::ClearReportedErrors();
  Click(CellPoint(3, 20));
  ox::test::Keyboard().Type(L"Dee");
  Press(VK_TAB);
  ox::test::Keyboard().Type(L"Harbour");
  // The position is asked for once the record is added, as the row is left.
  data::FailCall(L"bSauvePosition", kDiskFull, L"The position is lost.");
  Click(CellPoint(0, kNameWidth + 20));
  ASSERT_TRUE(ox::test::PumpUntil([] { return data::RecordCount(L"GUESTS") == 4; })) << data::RecordCount(L"GUESTS");
  EXPECT_EQ(data::ReadItem(L"GUESTS", 4, L"NAME"), L"Dee");
  // A new name, which the file's unique key would take as another record.
  Press(VK_ESCAPE);
  Click(CellPoint(3, 20));
  ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
  ox::test::Keyboard().Type(L"Dora");
  Press(VK_TAB);
  Click(CellPoint(0, 20));
  ox::test::PumpFor(std::chrono::milliseconds(300));
  EXPECT_EQ(data::RecordCount(L"GUESTS"), 4);
  for (int record : {1, 2, 3}) EXPECT_EQ(data::ReadItem(L"GUESTS", record, L"CITY"), L"Town") << record;
}

// A row that the program adds to a browsed table or to one that reads its records into memory becomes the current
// row, and the application's code for a new current row runs for it, as when the user moves to a row. Added with "do
// not make it current", it runs no such code.
TEST_P(TableBoundInputRow, ARowThatTheProgramAddsRunsTheCodeOfANewCurrentRow) {
  constexpr uint32_t kNotCurrent = 0x8;
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  const uint64_t tableId = Orders().Identifier();
  const auto selections = [&] { return RaisedByOrders(Event::kListSelection); };
  std::wstring current;
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kListSelection),
                     [&] { current = Orders().Text(Property::kValue); });
  host::ClearRaisedEvents();
  face->nAjouteLigneTexte(L"Dee\tPier", kNotCurrent);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(selections(), 0) << "a row that is not to be current runs nothing";
  // A browsed table adds one row at a time: the row begun is given up first. One that reads its records keeps it.
  const bool browsed = GetParam().content == ListContent::kBound;
  if (browsed) face->SupprimeLigne32(3);
  ox::test::PumpFor(std::chrono::milliseconds(100));

  host::ClearRaisedEvents();
  face->nAjouteLigneTexte(L"Eve\tQuay", 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  host::ClearEventCode(tableId);
  EXPECT_EQ(selections(), 1);
  EXPECT_EQ(current, browsed ? L"4" : L"5") << "the new row is current when its code runs";
  EXPECT_EQ(Orders().Text(Property::kValue), current);
}

// A row that the program inserts between the rows is the current row, and the code of a new current row runs once
// for it, whether the table browses its file or reads its records into memory.
TEST_P(TableBoundInputRow, ARowThatTheProgramInsertsRunsTheCodeOfANewCurrentRowOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  const auto [current, raised] = InsertBeaWatchingTheCurrentRow();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(current, L"2") << "the inserted row is current when its code runs";
  EXPECT_EQ(Orders().Text(Property::kValue), L"2");
  const std::vector<std::wstring> shown = {CellText(0, 0), CellText(1, 0), CellText(1, 1), CellText(2, 0)};
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"Ann", L"Bea", L"Dock", L"Bob"}));
}

// The row that the program's add has just begun below the records is read and written through its columns, as
// the language reads and writes COL[4]; the row after it is no row. A browsed table's row given up is no row any more.
TEST_P(TableBoundInputRow, TheRowThatTheProgramAddsIsReadAndWrittenThroughItsColumns) {
  // Whether the language's read of COL[row + 1] fails: the table raises its no-such-row error.
  const auto refused = [&](int32_t row) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(0));
    if (!reference) return false;
    bool thrown = false;
    try {
      if (CObjet* cell = reference->pclGetElementIndice(row + 1))
        reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
    } catch (...) {
      thrown = true;
    }
    reference->nLibere();
    return thrown;
  };
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  ASSERT_EQ(face->nAjouteLigneTexte(L"Eve\tQuay", 0), 3);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(CellText(3, 0), L"Eve");
  EXPECT_EQ(CellText(3, 1), L"Quay");
  host::HostValue pier(std::wstring(L"Pier"));
  SetCell(3, 1, Property::kValue, pier);
  EXPECT_EQ(CellText(3, 1), L"Pier");
  EXPECT_TRUE(refused(4)) << "the row after the new one";
  // A browsed table gives the row up when it is deleted before it has its record.
  if (GetParam().content != ListContent::kBound) return;
  face->SupprimeLigne32(3);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(refused(3)) << "the row given up";
  EXPECT_EQ(CellText(2, 0), L"Cy");
}

// The code of the new current row closes the window: the row is added all the same and nothing is left open.
TEST_P(TableBoundInputRow, TheCodeOfANewCurrentRowMayCloseTheWindow) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  const uint64_t tableId = Orders().Identifier();
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kListSelection), [&] { window->Close(); });
  EXPECT_EQ(face->nAjouteLigneTexte(L"Eve\tQuay", 0), 3);
  host::ClearEventCode(tableId);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
}

// Rows that the program adds from a text become the current row one after the other: the first one's code closes the
// window, and the add stops there, with nothing left open.
TEST_P(TableBoundInputRow, TheCodeOfANewCurrentRowMayCloseTheWindowWhileRowsAreAddedFromAText) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  const uint64_t tableId = Orders().Identifier();
  int runs = 0;
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kListSelection), [&] {
    ++runs;
    window->Close();
  });
  // (The answer is -1 when the closing let the table go at once, else the first row added: a negative row puts the
  // rows before the first.)
  const int32_t first = face->nInsereLigneTexte(-1, L"Eve\tQuay\r\nFay\tMill");
  EXPECT_TRUE(first == -1 || first == 0) << first;
  host::ClearEventCode(tableId);
  EXPECT_EQ(runs, 1) << "no second row is added to the closed table";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
}

// A row that the program adds to a table that reads its records into memory has no record until it is written:
// deleted before that, it goes from the table and the file keeps its records.
TEST_P(TableBoundInputRow, ARowAddedAndNeverWrittenIsDeletedWithoutTheFile) {
  constexpr uint32_t kNotCurrent = 0x8;
  if (GetParam().content != ListContent::kFromSource) GTEST_SKIP() << "a browsed table's new row is the row begun";
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  ASSERT_EQ(face->nAjouteLigneTexte(L"Dee\tPier", kNotCurrent), 3);
  ASSERT_EQ(face->nGetNbLignes(), 4);
  face->SupprimeLigne32(3);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(face->nGetNbLignes(), 3) << "the row is deleted";
  EXPECT_EQ(CellText(2, 0), L"Cy");
  EXPECT_EQ(data::RecordCount(L"GUESTS"), 3);
}

INSTANTIATE_TEST_SUITE_P(ContentsAndWrites, TableBoundInputRow,
                         testing::Values(NewRowCase{ListContent::kBound, true}, NewRowCase{ListContent::kBound, false},
                                         NewRowCase{ListContent::kFromSource, true},
                                         NewRowCase{ListContent::kFromSource, false}),
                         [](const testing::TestParamInfo<NewRowCase>& info) {
                           return std::string(info.param.content == ListContent::kBound ? "Browsed" : "InMemory") +
                                  (info.param.immediateWrite ? "EachCell" : "EachRow");
                         });

// A row that the program inserts between the records of a browsed table stands at its place, the records after it
// one row lower, until it is left: the file then has its record, and the table shows it between the same two rows.
// Deleted before it is left, the row goes and the records move back up.
class TableBoundInsertion : public TableBoundInputRow {
 protected:
  // The program switches the table to reading its rows straight from the file ("Fixe"), through the language's
  // loading-mode function; the rows are read again from the first record.
  void ReadTheFileDirectly() {
    constexpr int32_t kLoadingOption = 154;
    host::Functions functions(TheHost().Library());
    ASSERT_TRUE(functions.Ready());
    void* running = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window->Hwnd()));
    host::SetRunningObject(running);
    auto* reference = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<void**>(face) + 1);
    const host::CallResult fixed =
        functions.Call(kLoadingOption, {host::Argument::Object(reference->pclGetElement(), arg::kControlDesignation),
                                        host::Argument::Text(L"Fixe", arg::kText)});
    host::SetRunningObject(nullptr);
    if (running) TheHost().Module()->LibereObjet(running);
    ASSERT_FALSE(fixed.Failed()) << fixed.error.number;
    ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"Ann"; }));
    ox::test::PumpFor(std::chrono::milliseconds(100));
  }
  // The last row that the table's height shows whole (the view holding more rows than that).
  int32_t LastRowShownWhole() {
    RECT client{};
    GetClientRect(hwnd, &client);
    const int32_t last = (client.bottom + 1) / RowPitch() - 1;
    EXPECT_GT(last, 0);
    EXPECT_LT(last, 19);
    return last;
  }
};

TEST_P(TableBoundInsertion, ARowInsertedBetweenTheRecordsIsAddedToTheFileWhereItStands) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  face->nInsereLigneTexte(1, L"Bea\tDock");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const std::vector<std::wstring> shown = {CellText(0, 0), CellText(1, 0), CellText(1, 1), CellText(2, 0),
                                           CellText(3, 0)};
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"Ann", L"Bea", L"Dock", L"Bob", L"Cy"}));
  EXPECT_EQ(data::RecordCount(L"GUESTS"), 3) << "the row has no record until it is left";
  ox::test::SaveWindowSheet(hwnd, L"table-bound-row-inserted");
  Click(CellPoint(0, kNameWidth + 20));
  ASSERT_TRUE(ox::test::PumpUntil([] { return data::RecordCount(L"GUESTS") == 4; })) << data::RecordCount(L"GUESTS");
  EXPECT_EQ(data::ReadItem(L"GUESTS", 4, L"NAME"), L"Bea");
  EXPECT_EQ(data::ReadItem(L"GUESTS", 4, L"CITY"), L"Dock");
  const std::vector<std::wstring> written = {CellText(0, 0), CellText(1, 0), CellText(2, 0), CellText(3, 0)};
  EXPECT_EQ(written, (std::vector<std::wstring>{L"Ann", L"Bea", L"Bob", L"Cy"}));
  for (int record : {1, 2, 3}) EXPECT_EQ(data::ReadItem(L"GUESTS", record, L"CITY"), L"Town") << record;
}

TEST_P(TableBoundInsertion, AnInsertedRowDeletedBeforeItIsLeftLeavesTheRecordsAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  face->nInsereLigneTexte(1, L"Bea\tDock");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(CellText(1, 0), L"Bea");
  face->nInsereLigneTexte(2, L"Cal\tMill");
  EXPECT_EQ(CellText(2, 0), L"Bob") << "one row is added at a time";
  face->SupprimeLigne32(1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const std::vector<std::wstring> shown = {CellText(0, 0), CellText(1, 0), CellText(2, 0)};
  EXPECT_EQ(shown, (std::vector<std::wstring>{L"Ann", L"Bob", L"Cy"}));
  EXPECT_EQ(data::RecordCount(L"GUESTS"), 3);
  // The rows are the records again: the next row inserted takes the place it is given.
  face->nInsereLigneTexte(2, L"Cal\tMill");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const std::vector<std::wstring> again = {CellText(1, 0), CellText(2, 0), CellText(3, 0)};
  EXPECT_EQ(again, (std::vector<std::wstring>{L"Bob", L"Cal", L"Cy"}));
}

// A row that the program inserts between the records of a browsed table is the current row, and the application's
// code for a new current row runs once for it.
TEST_P(TableBoundInsertion, ARowInsertedBetweenTheRecordsRunsTheCodeOfANewCurrentRow) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  const auto [current, raised] = InsertBeaWatchingTheCurrentRow();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(current, L"2") << "the inserted row is current when the code runs";
  EXPECT_EQ(CellText(1, 0), L"Bea");
}

// A row that the program adds to a browsed table whose rows fill the view above the end: the view scrolls down to
// the end, where the row goes, and it is the current row. Added with "do not make it current", the view goes down
// all the same and the current row stays where it was.
TEST_P(TableBoundInsertion, ARowAddedBelowAFullViewIsScrolledToAndIsCurrentUnlessItIsNotToBe) {
  constexpr uint32_t kNotCurrent = 0x8;
  for (int i = 4; i <= 20; ++i) ASSERT_TRUE(data::AddRecord(L"GUESTS", {L"G" + std::to_wstring(i), L"Town"}));
  ASSERT_NO_FATAL_FAILURE(OpenGuests(20));
  Click(CellPoint(1, 20));
  const auto top = [&] { return GetScrollPos(hwnd, SB_VERT); };
  ASSERT_EQ(top(), 0);
  ASSERT_EQ(Orders().Text(Property::kValue), L"2");

  face->nAjouteLigneTexte(L"Zed\tPier", kNotCurrent);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_GT(top(), 0) << "the view went down to the end";
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_PAGE | SIF_POS;
  ASSERT_TRUE(GetScrollInfo(hwnd, SB_VERT, &info));
  EXPECT_LE(info.nPos, 19);
  EXPECT_GT(info.nPos + static_cast<int>(info.nPage), 19) << "the row before the new one is in the view";
  EXPECT_EQ(Orders().Text(Property::kValue), L"2") << "the current row stays";
  face->SupprimeLigne32(20);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(face->nGetNbLignes(), 20);
  SendMessageW(hwnd, WM_VSCROLL, SB_TOP, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(top(), 0);

  face->nAjouteLigneTexte(L"Zed\tPier", 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_GT(top(), 0) << "the view scrolled down";
  EXPECT_EQ(Orders().Text(Property::kValue), L"21") << "the new row is current";
  EXPECT_EQ(CellText(20, 0), L"Zed");
  ox::test::SaveWindowSheet(hwnd, L"table-bound-row-added-below-full-view");
}

// A table that the program switches to reading its rows straight from the file ("Fixe") adds the program's row in
// its view when the view is full and the file goes on below it: the row stands at the last row shown whole, the
// records from there one row lower, the view does not move, and the row is the current one, options or not.
TEST_P(TableBoundInsertion, ARowAddedToAFullViewThatReadsItsFileDirectlyGoesInAtTheLastRowShownWhole) {
  constexpr uint32_t kNotCurrent = 0x8;
  for (int i = 4; i <= 20; ++i) ASSERT_TRUE(data::AddRecord(L"GUESTS", {L"G" + std::to_wstring(i), L"Town"}));
  ASSERT_NO_FATAL_FAILURE(OpenGuests(20));
  ASSERT_NO_FATAL_FAILURE(ReadTheFileDirectly());
  const int32_t lastWhole = LastRowShownWhole();
  const std::wstring below = CellText(lastWhole, 0);

  EXPECT_EQ(face->nAjouteLigneTexte(L"Zed\tPier", kNotCurrent), lastWhole);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 0) << "the view stays";
  EXPECT_EQ(CellText(lastWhole, 0), L"Zed");
  EXPECT_EQ(CellText(lastWhole + 1, 0), below) << "the records from the place stand one row lower";
  EXPECT_EQ(Orders().Text(Property::kValue), std::to_wstring(lastWhole + 1)) << "the new row is current";
  EXPECT_EQ(data::RecordCount(L"GUESTS"), 20) << "the row has no record until it is written";
  ox::test::SaveWindowSheet(hwnd, L"table-direct-row-added-in-full-view");
}

// A table that reads its rows straight from the file writes the rows that the program begins in it when the user
// clicks another row: a row inserted between the records, then one added in the full view. Each is added to the
// file with its values, and the records around it keep theirs.
TEST_P(TableBoundInsertion, ARowBegunInATableThatReadsItsFileDirectlyIsWrittenWhenAnotherRowIsClicked) {
  for (int i = 4; i <= 20; ++i) ASSERT_TRUE(data::AddRecord(L"GUESTS", {L"G" + std::to_wstring(i), L"Town"}));
  ASSERT_NO_FATAL_FAILURE(OpenGuests(20));
  ASSERT_NO_FATAL_FAILURE(ReadTheFileDirectly());
  int exits = 0;
  host::SetEventCode(Orders().Identifier(), static_cast<int32_t>(Event::kRowExit), [&] { ++exits; });
  face->nInsereLigneTexte(1, L"Bea\tDock");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(CellText(1, 0), L"Bea");
  exits = 0;
  Click(CellPoint(0, kNameWidth + 20));
  ASSERT_TRUE(ox::test::PumpUntil([] { return data::RecordCount(L"GUESTS") == 21; })) << data::RecordCount(L"GUESTS");
  EXPECT_EQ(exits, 1) << "one press leaves the row once";
  EXPECT_EQ(data::ReadItem(L"GUESTS", 21, L"NAME"), L"Bea");
  EXPECT_EQ(data::ReadItem(L"GUESTS", 21, L"CITY"), L"Dock");

  const int32_t lastWhole = LastRowShownWhole();
  ASSERT_EQ(face->nAjouteLigneTexte(L"Zed\tPier", 0), lastWhole);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(CellText(lastWhole, 0), L"Zed");
  exits = 0;
  Click(CellPoint(0, 20));
  ASSERT_TRUE(ox::test::PumpUntil([] { return data::RecordCount(L"GUESTS") == 22; })) << data::RecordCount(L"GUESTS");
  EXPECT_EQ(exits, 1) << "one press leaves the row once";
  EXPECT_EQ(data::ReadItem(L"GUESTS", 22, L"NAME"), L"Zed");
  EXPECT_EQ(data::ReadItem(L"GUESTS", 22, L"CITY"), L"Pier");
  for (int record = 1; record <= 20; ++record) EXPECT_EQ(data::ReadItem(L"GUESTS", record, L"CITY"), L"Town") << record;
}

// The program is told where the row that it inserts into a browsed table stands, though the table counts no row
// being added among its rows; a second row inserted while the first one is being added is refused.
TEST_P(TableBoundInsertion, TheProgramIsToldWhereTheRowThatItInsertsStands) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  const auto giveUp = [&](int32_t row) {
    face->SupprimeLigne32(row);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    ASSERT_EQ(CellText(2, 0), L"Cy");
  };
  EXPECT_EQ(face->nInsereLigneTexte(1, L"Bea\tDock"), 1);
  EXPECT_EQ(face->nInsereLigneTexte(2, L"Cal\tMill"), -1) << "one row is added at a time";
  ASSERT_NO_FATAL_FAILURE(giveUp(1));
  EXPECT_EQ(face->nInsereLigneTexte(-1, L"Eve\tQuay"), 0) << "a negative row: before the first";
  EXPECT_EQ(CellText(0, 0), L"Eve");
  ASSERT_NO_FATAL_FAILURE(giveUp(0));
  EXPECT_EQ(face->nInsereLigneTexte(3, L"Eve\tQuay"), 3) << "after the last row";
  EXPECT_EQ(CellText(3, 0), L"Eve");
  ASSERT_NO_FATAL_FAILURE(giveUp(3));
  EXPECT_EQ(face->nInsereLigneTexte(9, L"Fay\tMill"), 3) << "past the last row";
  ASSERT_NO_FATAL_FAILURE(giveUp(3));
  EXPECT_EQ(face->nAjouteLigneTexte(L"Gus\tPier", 0), 3);
  EXPECT_EQ(data::RecordCount(L"GUESTS"), 3);
}

// A table that reads its rows straight from the file has no editor open on the row that the program begins. A key
// that takes the user to another row (the arrows, the page keys, Home and End with or without Ctrl) leaves that row
// through its exit code, and the row is written to the file.
TEST_P(TableBoundInsertion, ARowBegunInATableThatReadsItsFileDirectlyIsWrittenWhenAKeyLeavesIt) {
  for (int i = 4; i <= 20; ++i) ASSERT_TRUE(data::AddRecord(L"GUESTS", {L"G" + std::to_wstring(i), L"Town"}));
  ASSERT_NO_FATAL_FAILURE(OpenGuests(20));
  ASSERT_NO_FATAL_FAILURE(ReadTheFileDirectly());
  SetFocus(hwnd);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const uint64_t tableId = Orders().Identifier();
  int exits = 0;
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kRowExit), [&] { ++exits; });
  struct KeyCase {
    const char* name;
    std::vector<WORD> keys;
  };
  // (The keys that go to the end come last: the view stays at the top for the others.)
  const KeyCase cases[] = {{"Down", {VK_DOWN}},      {"Up", {VK_UP}},
                           {"Page Down", {VK_NEXT}}, {"Page Up", {VK_PRIOR}},
                           {"Home", {VK_HOME}},      {"Ctrl+Home", {VK_CONTROL, VK_HOME}},
                           {"End", {VK_END}},        {"Ctrl+End", {VK_CONTROL, VK_END}}};
  int records = 20;
  for (const KeyCase& key : cases) {
    SCOPED_TRACE(key.name);
    const std::wstring name = L"K" + std::to_wstring(records + 1);
    ASSERT_EQ(face->nInsereLigneTexte(2, (name + L"\tKey").c_str()), 2);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    ASSERT_EQ(CellText(2, 0), name);
    exits = 0;
    if (key.keys.size() == 1)
      Press(key.keys[0]);
    else
      ox::test::Keyboard().Chord({key.keys[0], key.keys[1]});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return data::RecordCount(L"GUESTS") == records + 1; }))
        << data::RecordCount(L"GUESTS");
    ++records;
    EXPECT_EQ(data::ReadItem(L"GUESTS", records, L"NAME"), name);
    EXPECT_EQ(data::ReadItem(L"GUESTS", records, L"CITY"), L"Key");
    EXPECT_EQ(exits, 1) << "the row's exit code runs once";
  }
  host::ClearEventCode(tableId);
  for (int record = 1; record <= 20; ++record) EXPECT_EQ(data::ReadItem(L"GUESTS", record, L"CITY"), L"Town") << record;
}

// The selected row of a browsed table is deleted: its record goes, and the row that takes its place is the current
// row.
TEST_P(TableBoundInsertion, ADeletedCurrentRowGivesItsPlaceToTheNextRecord) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  Click(CellPoint(1, kNameWidth + 20));
  Press(VK_ESCAPE);
  ASSERT_EQ(Orders().Text(Property::kValue), L"2");
  face->SupprimeLigne32(1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(data::RecordCount(L"GUESTS"), 2);
  EXPECT_EQ(CellText(1, 0), L"Cy");
  EXPECT_EQ(Orders().Text(Property::kValue), L"2") << "the next record's row is current";
}

// The last record of a browsed table scrolled to its end is deleted: no record below takes its place, so the view
// goes up one row with the records it shows and stays full, the record before it now last.
TEST_P(TableBoundInsertion, DeletingTheLastRecordOfAViewAtTheEndBringsTheRowAboveIntoView) {
  for (int i = 4; i <= 20; ++i) ASSERT_TRUE(data::AddRecord(L"GUESTS", {L"G" + std::to_wstring(i), L"Town"}));
  ASSERT_NO_FATAL_FAILURE(OpenGuests(20));
  const auto top = [&] { return GetScrollPos(hwnd, SB_VERT); };
  SendMessageW(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const int before = top();
  ASSERT_GT(before, 0);
  face->SupprimeLigne32(19);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(data::RecordCount(L"GUESTS"), 19);
  EXPECT_EQ(face->nGetNbLignes(), 19);
  EXPECT_EQ(top(), before - 1) << "the view went up one row";
  EXPECT_EQ(CellText(18, 0), L"G19");
  EXPECT_EQ(CellText(before - 1, 0), L"G" + std::to_wstring(before)) << "the row above the view is shown";

  // A record in the middle of a view scrolled part of the way has records below to take its place: the view stays.
  SendMessageW(hwnd, WM_VSCROLL, SB_TOP, 0);
  SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
  SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(top(), 2);
  face->SupprimeLigne32(4);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(face->nGetNbLignes(), 18);
  EXPECT_EQ(top(), 2) << "the top row stays";
  EXPECT_EQ(CellText(4, 0), L"G6");
}

INSTANTIATE_TEST_SUITE_P(Browsed, TableBoundInsertion,
                         testing::Values(NewRowCase{ListContent::kBound, true}, NewRowCase{ListContent::kBound, false}),
                         [](const testing::TestParamInfo<NewRowCase>& info) {
                           return std::string(info.param.immediateWrite ? "EachCell" : "EachRow");
                         });

// A table that writes the row it leaves: a program gives a row's city the null value, the row is left with a
// click, and its record's CITY is null; its NAME and the other records keep their values.
class TableBoundRowWrite : public TableBoundInputRow {};

TEST_P(TableBoundRowWrite, ANullThatTheProgramWritesIntoARowMarksItsItemNull) {
  ASSERT_NO_FATAL_FAILURE(OpenGuests());
  Click(CellPoint(1, kNameWidth + 20));
  Press(VK_ESCAPE);
  ASSERT_FALSE(data::ItemIsNull(L"GUESTS", 2, L"CITY"));
  auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(1));
  ASSERT_NE(reference, nullptr);
  CObjet* cell = reference->pclGetElementIndice(2);
  reference->nLibere();
  ASSERT_NE(cell, nullptr);
  host::HostValue null(static_cast<uint16_t>(static_cast<uint16_t>(TypeCode::kHeapTextW) | VAL_NULL), L"");
  Set(reinterpret_cast<CChamp*>(cell), Property::kValue, null);
  reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
  Click(CellPoint(0, 20));
  EXPECT_TRUE(ox::test::PumpUntil([] { return data::ItemIsNull(L"GUESTS", 2, L"CITY"); }));
  EXPECT_FALSE(data::ItemIsNull(L"GUESTS", 2, L"NAME"));
  EXPECT_EQ(data::ReadItem(L"GUESTS", 2, L"NAME"), L"Bob");
  for (int record : {1, 3}) {
    EXPECT_FALSE(data::ItemIsNull(L"GUESTS", record, L"CITY")) << record;
    EXPECT_EQ(data::ReadItem(L"GUESTS", record, L"CITY"), L"Town") << record;
  }
  EXPECT_EQ(data::RecordCount(L"GUESTS"), 3);
}

INSTANTIATE_TEST_SUITE_P(WrittenByRow, TableBoundRowWrite,
                         testing::Values(NewRowCase{ListContent::kBound, false},
                                         NewRowCase{ListContent::kFromSource, false}),
                         [](const testing::TestParamInfo<NewRowCase>& info) {
                           return std::string(info.param.content == ListContent::kBound ? "Browsed" : "InMemory");
                         });

TEST_F(TableBoundCheckBoxes, AClickedBoxIsWrittenIntoItsRecordAndOnlyItsRowChanges) {
  ASSERT_NE(OpenTasks(), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"T1"; })) << CellText(0, 0);
  SetForegroundWindow(window->Hwnd());
  const POINT box = Box(2);
  ASSERT_GE(box.x, 0) << "the box is drawn";
  Click(box);
  EXPECT_TRUE(ox::test::PumpUntil([] { return data::ReadItem(L"TASKS", 3, L"DONE") == L"1"; }))
      << data::ReadItem(L"TASKS", 3, L"DONE");
  EXPECT_EQ(CellText(2, 1), L"1");
  for (int record : {1, 2, 4, 5}) EXPECT_EQ(data::ReadItem(L"TASKS", record, L"DONE"), L"0") << record;
  // Another row's box, then the first one again, cleared in its record too.
  Click(Box(4));
  EXPECT_TRUE(ox::test::PumpUntil([] { return data::ReadItem(L"TASKS", 5, L"DONE") == L"1"; }))
      << data::ReadItem(L"TASKS", 5, L"DONE");
  EXPECT_EQ(data::ReadItem(L"TASKS", 3, L"DONE"), L"1");
  Click(box);
  EXPECT_TRUE(ox::test::PumpUntil([] { return data::ReadItem(L"TASKS", 3, L"DONE") == L"0"; }))
      << data::ReadItem(L"TASKS", 3, L"DONE");
  EXPECT_EQ(data::RecordCount(L"TASKS"), 5);
}

// A box clicked in a row whose record another program deleted goes into no other record.
TEST_F(TableBoundCheckBoxes, ABoxClickedInARowWhoseRecordWentIsWrittenIntoNoOtherRecord) {
  ASSERT_NE(OpenTasks(), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"T1"; })) << CellText(0, 0);
  SetForegroundWindow(window->Hwnd());
  // A first box written leaves the source on its record.
  Click(Box(1));
  ASSERT_TRUE(ox::test::PumpUntil([] { return data::ReadItem(L"TASKS", 2, L"DONE") == L"1"; }))
      << data::ReadItem(L"TASKS", 2, L"DONE");
  ASSERT_TRUE(data::DeleteRecord(L"TASKS", 3));
  Click(Box(2));
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(data::ReadItem(L"TASKS", 2, L"TITLE"), L"T2");
  EXPECT_EQ(data::ReadItem(L"TASKS", 2, L"DONE"), L"1");
  for (int record : {1, 4, 5}) EXPECT_EQ(data::ReadItem(L"TASKS", record, L"DONE"), L"0") << record;
}

// The filter reaches the records as the binding reads them: the table judges each one with its conditions.
TEST_F(TableBoundTitles, TheHeadersFilterShowsTheMatchingRecordsAndRemovingItShowsThemAll) {
  ASSERT_NO_FATAL_FAILURE(OpenBoundInFront());
  FilterTheNamesStartingWithP2();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 11; })) << face->nGetNbLignes();
  EXPECT_EQ(Names(3), L"P2 P20 P21");
  EXPECT_EQ(CellText(2, 1), L"Town21");
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), 30) << "the file keeps every record";
  ASSERT_TRUE(Choose(Title(0), kRemoveFilter));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 30; })) << face->nGetNbLignes();
  EXPECT_EQ(Names(3), L"P1 P2 P3");
}

// A table filled from its source whose filter set no row aside reads its rows from the source again when that
// filter is removed: a record added meanwhile shows.
TEST_F(TableBoundTitles, RemovingAFilterThatSetNoRowAsideReadsTheSourceAgain) {
  ASSERT_NE(OpenBound(true, nullptr, ListContent::kFromSource), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 30; })) << face->nGetNbLignes();
  SetForegroundWindow(window->Hwnd());
  ASSERT_TRUE(Choose(Title(0), kStartsWith, 0));
  ASSERT_TRUE(ox::test::PumpUntil([] { return GetFocus() != nullptr; }));
  // The entry completes "P" with the first name: the completion goes.
  ox::test::Keyboard().Type(L"P");
  ox::test::Keyboard().Press(VK_DELETE);
  ox::test::Keyboard().Press(VK_RETURN);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(face->nGetNbLignes(), 30) << "every row passes";
  ASSERT_TRUE(data::AddRecord(L"PEOPLE", {L"P31", L"Town31"}));
  ASSERT_TRUE(Choose(Title(0), kRemoveFilter));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 31; })) << face->nGetNbLignes();
}

// A column linked to an item that the file lacks: showing the records again under a filter is refused with the
// column, its link and the source named, and the rows stay as they were.
TEST_F(TableBoundTitles, AFilterOnATableWithAColumnLinkedToAMissingItemIsRefusedWithTheColumnNamed) {
  ASSERT_NE(OpenTwoColumns(L"PEOPLE", {L"Name", Edit(L"cellName"), kNameWidth, L"NAME"},
                           {L"Age", Edit(L"cellAge"), 50, L"AGE"}),
            nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
  SetForegroundWindow(window->Hwnd());
  host::Answers().warnings = true;
  host::ClearReportedErrors();
  FilterTheNamesStartingWithP2();
  const auto refused = [] {
    for (const host::ReportedError& error : host::ReportedErrors())
      if (error.message.find(L"\"Age\"") != std::wstring::npos &&
          error.message.find(L"\"AGE\"") != std::wstring::npos &&
          error.message.find(L"\"PEOPLE\"") != std::wstring::npos)
        return true;
    return false;
  };
  EXPECT_TRUE(ox::test::PumpUntil(refused));
  host::Answers().warnings = false;
  host::ClearReportedErrors();
  EXPECT_EQ(face->nGetNbLignes(), 30);
  EXPECT_EQ(Names(3), L"P1 P2 P3");
}

// A title click browses the file in the order of the column's key, the other way on a second click; a column whose
// item is no key of the file keeps the order, and so does a filter.
TEST_F(TableBoundTitles, ATitleClickOrdersTheRecordsOnTheColumnsKey) {
  ASSERT_NO_FATAL_FAILURE(OpenBoundInFront());
  Click(Title(0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(1, 0) == L"P10"; })) << Names(4);
  EXPECT_EQ(Names(6), L"P1 P10 P11 P12 P13 P14");
  EXPECT_EQ(CellText(1, 1), L"Town10") << "a row keeps its record's items together";
  Click(Title(0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P9"; })) << Names(4);
  EXPECT_EQ(Names(4), L"P9 P8 P7 P6");
  Click(Title(1));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Names(4), L"P9 P8 P7 P6");
  FilterTheNamesStartingWithP2();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 11; })) << face->nGetNbLignes();
  EXPECT_EQ(Names(4), L"P29 P28 P27 P26");
}

// A title click keeps the selected record selected in the new order, at its new row.
TEST_F(TableBoundTitles, ATitleClickKeepsTheSelectedRecordSelectedAtItsNewRow) {
  ASSERT_NE(OpenTasks(), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(4, 0) == L"T5"; })) << CellText(4, 0);
  SetForegroundWindow(window->Hwnd());
  Click(Title(0));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  Click(CellPoint(1, 20));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (*window)[L"Orders"].Text(Property::kValue) == L"2"; }))
      << (*window)[L"Orders"].Text(Property::kValue);
  Click(Title(0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"T5"; })) << Names(5);
  EXPECT_EQ(Names(5), L"T5 T4 T3 T2 T1");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return (*window)[L"Orders"].Text(Property::kValue) == L"4"; }))
      << (*window)[L"Orders"].Text(Property::kValue);
}

// The columns' links given again by the program: the rows are read again through them, and the sort mark goes to
// the title of the column now bound to the item that the records are browsed by; both come back with the links.
TEST_F(TableBoundTitles, LinksGivenAgainMoveTheSortMarkToTheColumnOfTheBrowseItem) {
  ASSERT_NO_FATAL_FAILURE(OpenBoundInFront());
  (*window)[L"Orders"].Set(Property::kBrowseItem, L"NAME");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(1, 0) == L"P10"; })) << Names(4);
  // The titles lie in the table's frame, above its client area: they are read from the screen.
  const auto titles = [&] {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    std::vector<std::vector<COLORREF>> pixels(2);
    for (int32_t c = 0; c < 2; ++c) {
      RECT rect{};
      face->GetRectangleTitreColonne(c, &rect);
      MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&rect), 2);
      InflateRect(&rect, -1, -1);
      const ox::test::Capture capture = ox::test::Capture::Screen(rect);
      for (int y = 0; y < capture.Height(); ++y)
        for (int x = 0; x < rect.right - rect.left; ++x) pixels[c].push_back(capture.Pixel(POINT{x, y}));
    }
    return pixels;
  };
  const auto sortedOnName = titles();
  (*window)[L"Orders"].Set(Property::kDisplayedItem, L"CITY|NAME");
  EXPECT_EQ((*window)[L"Orders"].Text(Property::kDisplayedItem), L"CITY|NAME");
  // The rows are read again through the new links, in the same order.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(1, 1) == L"P10"; })) << CellText(1, 1);
  EXPECT_EQ(CellText(1, 0), L"Town10");
  const auto relinked = titles();
  EXPECT_NE(relinked[1], sortedOnName[1]) << "the mark came to the title of the column bound to NAME";
  EXPECT_NE(relinked[0], sortedOnName[0]) << "and left the other";
  ox::test::SaveWindowSheet(hwnd, L"table-links-sort-mark");
  (*window)[L"Orders"].Set(Property::kDisplayedItem, L"NAME|CITY");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(1, 0) == L"P10"; })) << CellText(1, 0);
  EXPECT_EQ(titles(), sortedOnName);
}

// The browse item given to the open table sorts its records on that item: "-" first for the descending order; the
// order it already has reads nothing again.
TEST_F(TableBoundTitles, TheBrowseItemGivenToTheOpenTableSortsItsRecordsOnIt) {
  ASSERT_NE(OpenBound(), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
  (*window)[L"Orders"].Set(Property::kBrowseItem, L"-NAME");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P9"; })) << Names(4);
  EXPECT_EQ(Names(4), L"P9 P8 P7 P6");
  EXPECT_EQ(CellText(0, 1), L"Town9") << "a row keeps its record's items together";
  data::ResetCounts();
  (*window)[L"Orders"].Set(Property::kBrowseItem, L"-name");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(data::EngineCounts().reads, 0) << "the same order, without case";
  (*window)[L"Orders"].Set(Property::kBrowseItem, L"NAME");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(1, 0) == L"P10"; })) << Names(4);
  EXPECT_EQ(Names(3), L"P1 P10 P11");
}

// A record renamed so that it sorts last stays between the rows around it while the rows scroll away and back line
// by line, also once the program deletes the row before it, the record it was placed after.
TEST_F(TableBoundTitles, ARenamedRecordKeepsItsRowWhenTheRowBeforeItIsDeleted) {
  constexpr int32_t kDeleteRow = 8;
  ASSERT_NE(OpenBound(), nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P1"; })) << CellText(0, 0);
  (*window)[L"Orders"].Set(Property::kBrowseItem, L"NAME");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Names(3) == L"P1 P10 P11"; })) << Names(3);
  SetForegroundWindow(window->Hwnd());
  const auto scroll = [&](WPARAM direction, int lines) {
    for (int i = 0; i < lines; ++i) SendMessageW(hwnd, WM_VSCROLL, direction, 0);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    Repainted();
  };
  scroll(SB_LINEDOWN, 8);
  const int top = face->nGetCelluleEnPoint(ox::test::Screen::Scaled(20), RowPitch() / 2, nullptr);
  ASSERT_EQ(top, 8);
  ASSERT_EQ(CellText(11, 0), L"P2");
  Click(CellPoint(11 - top, 20));
  ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
  ox::test::Keyboard().Type(L"Z2");
  Press(VK_TAB);
  ASSERT_TRUE(ox::test::PumpUntil([] { return data::ReadItem(L"PEOPLE", 2, L"NAME") == L"Z2"; }))
      << data::ReadItem(L"PEOPLE", 2, L"NAME");
  CallOnOrders(kDeleteRow, {host::Argument::Integer(11)});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const auto around = [&] { return CellText(9, 0) + L" " + CellText(10, 0) + L" " + CellText(11, 0); };
  ASSERT_EQ(face->nGetNbLignes(), 29);
  ASSERT_EQ(around(), L"P18 Z2 P20");
  for (const int lines : {3, 10}) {
    scroll(SB_LINEDOWN, lines);
    scroll(SB_LINEUP, lines);
    EXPECT_EQ(around(), L"P18 Z2 P20") << lines << " lines away and back";
  }
}

// A browsed table on a query, whose records are counted block by block: a browse item given while they are counted,
// or once they all are, orders the records on it at once.
TEST_F(TableBoundTitles, TheBrowseItemOfATableOnACountedQueryOrdersItsRecordsOnIt) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 3000, 7));
  ASSERT_TRUE(data::CreateQuery(L"SOME", L"ORDERS", L"QUANTITY", L"1", L"50", L"", false));
  std::vector<std::wstring> ids;
  for (const int64_t record : data::RecordNumbers(L"SOME", L"ID"))
    ids.push_back(data::ReadItem(L"ORDERS", record, L"ID"));
  ASSERT_GT(ids.size(), 100u);
  ASSERT_NE(OpenTwoColumns(L"SOME", {L"Order", Edit(L"cellId"), kNameWidth, L"ID"},
                           {L"Customer", Edit(L"cellCustomer"), kCityWidth, L"CUSTOMER"}),
            nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == ids[0]; })) << CellText(0, 0);
  (*window)[L"Orders"].Set(Property::kBrowseItem, L"-ID");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == ids.back(); })) << CellText(0, 0);
  EXPECT_EQ(CellText(1, 0), ids[ids.size() - 2]);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == int32_t(ids.size()); })) << face->nGetNbLignes();
  ox::test::PumpFor(std::chrono::milliseconds(200));
  (*window)[L"Orders"].Set(Property::kBrowseItem, L"ID");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == ids[0]; })) << CellText(0, 0);
  EXPECT_EQ(CellText(1, 0), ids[1]);
}

TEST_F(TableBoundTitles, AnEngineErrorWhileTheRecordsAreReadAgainIsRaised) {
  ASSERT_NO_FATAL_FAILURE(OpenBoundInFront());
  host::Answers().warnings = true;
  host::ClearReportedErrors();
  data::FailCall(L"bPrepareParcours", kDiskFull, L"The disk is full.");
  Click(Title(0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Reported(kDiskFull); }));
  // The refusal loses nothing shown: the rows read before stay, in their order.
  EXPECT_EQ(face->nGetNbLignes(), 30);
  EXPECT_EQ(CellText(0, 0), L"P1");
  // Once the engine works again, the next click reads the records in the column's order: the other way, since
  // the first click counts as the last one.
  Click(Title(0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 30; })) << face->nGetNbLignes();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"P9"; })) << CellText(0, 0);
}

}  // namespace
}  // namespace ox::authoring
