// A hierarchical table bound to two data files of the stand-in host's engine, countries then towns, on a window
// that the library opens by name, with the real keys: the countries are read at once, a country's towns when it
// first opens, and a level that shows no item hands its records' children to the level above.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/database_manager.h>
#include <ox220obj/functions.h>
#include <ox220obj/tree_table_interface.h>

#include "../../table/table/table_column_window_fixture.h"
#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "controls/options.h"
#include "controls/tree_table.h"
#include "data/data_engine.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

namespace data = ox::host::data;

class TreeTableOfCountries : public ColumnsOnAWindowBase {
 protected:
  void SetUp() override {
    ColumnsOnAWindowBase::SetUp();
    data::ResetDatabase();
    std::vector<data::ItemSpec> countries{{.name = L"CODE", .key = QfKey::kUnique},
                                          {.name = L"NAME", .key = QfKey::kUnique}};
    if (visited) countries.push_back({.name = L"VISITED", .type = QfType::kBoolean});
    ASSERT_TRUE(data::CreateDataFile(L"COUNTRY", countries));
    std::vector<data::ItemSpec> towns{{.name = L"NAME", .key = QfKey::kUnique},
                                      {.name = L"COUNTRY", .key = QfKey::kDuplicates}};
    if (visited) towns.push_back({.name = L"VISITED", .type = QfType::kBoolean});
    ASSERT_TRUE(data::CreateDataFile(L"TOWN", towns));
    for (const auto& [code, name] : {std::pair{L"IT", L"Italy"}, {L"FR", L"France"}, {L"NO", L"Norway"}})
      ASSERT_TRUE(visited ? data::AddRecord(L"COUNTRY", {code, name, L"0"})
                          : data::AddRecord(L"COUNTRY", {code, name}));
    for (const auto& [name, country] :
         {std::pair{L"Rome", L"IT"}, {L"Paris", L"FR"}, {L"Milan", L"IT"}, {L"Lyon", L"FR"}})
      ASSERT_TRUE(visited ? data::AddRecord(L"TOWN", {name, country, L"0"})
                          : data::AddRecord(L"TOWN", {name, country}));
  }
  void TearDown() override {
    ColumnsOnAWindowBase::TearDown();
    data::ResetDatabase();
  }
  // The tree table "Orders" on that source, its tree column Name and a column Code bound to an item of level 0's
  // file (the country's code), browsed on that item.
  // With `other`, a third column Other bound to that item, whose cell control holds "stale".
  void OpenCountries(const wchar_t* source, const wchar_t* code = L"CODE", const wchar_t* other = nullptr,
                     ListContent content = ListContent::kFromSource, int32_t editMode = 0) {
    Control design = TreeTable(L"Orders").At(16, 16, 260, 200);
    auto& part = design.Own<TreeTablePart>();
    part.Content(content);
    part.editMode = editMode;
    part.source = source;
    part.browseItem = code;
    part.Column(L"Name", Edit(L"cellName"), 160).Column(L"Code", Edit(L"cellCode"), 60);
    part.columns[0].link = L"NAME";
    part.columns[1].link = code;
    if (other) {
      part.Column(L"Other", Edit(L"cellOther").InitialValue(L"stale"), 40);
      part.columns[2].link = other;
    }
    Stripe(part);
    ASSERT_NE(FindOrders(Open(Window(L"Trees").Size(300, 240).Add(std::move(design)))), nullptr);
    tree = static_cast<IInterfaceChampTableHierarchique*>(static_cast<IInterfaceChampType*>(static_cast<void*>(face)));
  }
  // The rows as "name:code/level", between spaces.
  std::wstring Rows() {
    std::wstring rows;
    for (int32_t row = 0; row < face->nGetNbLignes(); ++row)
      rows += (row ? L" " : L"") + CellText(row, 0) + L":" + CellText(row, 1) + L"/" +
              std::to_wstring(tree->nGetNiveauLigne(row));
    return rows;
  }
  // A row's text clicked (at x, in 96-dpi pixels).
  void ClickRow(int32_t row, int32_t x = 200) {
    POINT point{ox::test::Screen::Scaled(x), row * RowPitch() + RowPitch() / 2};
    ClientToScreen(hwnd, &point);
    ox::test::InputBatch().MoveTo(point).Click().Send();
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }
  // A row's text clicked, then a key.
  void OpenRow(int32_t row) {
    ClickRow(row);
    Press(VK_ADD);
  }

  // A row opened by the program's expand function, whatever the table's edit mode.
  void Expand(int32_t row) {
    constexpr int32_t kExpand = 320;
    CallOnOrders(kExpand, {host::Argument::Integer(row + 1)});
  }

  // Folders in a file linked to itself: Papers (Letters, with Old, and Bills) and Music.
  static void MakeFolders() {
    ASSERT_TRUE(data::CreateDataFile(L"FOLDER", {{.name = L"ID", .key = QfKey::kUnique},
                                                 {.name = L"PARENT", .key = QfKey::kDuplicates},
                                                 {.name = L"NAME", .key = QfKey::kDuplicates}}));
    for (const auto& [id, parent, name] : {std::tuple{L"A", L"", L"Papers"},
                                           {L"B", L"A", L"Letters"},
                                           {L"C", L"A", L"Bills"},
                                           {L"D", L"", L"Music"},
                                           {L"E", L"B", L"Old"}})
      ASSERT_TRUE(data::AddRecord(L"FOLDER", {id, parent, name}));
  }

  // With `visited`: the tree table on countries and towns with a check box column Seen bound to the towns' VISITED
  // (or to the link given), in edit mode, and France opened.
  void OpenWithBoxes(const wchar_t* link = L"TOWN.VISITED") {
    Control design = TreeTable(L"Orders").At(16, 16, 260, 200);
    auto& part = design.Own<TreeTablePart>();
    part.Content(ListContent::kFromSource);
    part.editMode = 1;
    part.source = L"COUNTRY;;:NAME;CODE\tTOWN;COUNTRY;:NAME";
    part.browseItem = L"CODE";
    part.Column(L"Name", Edit(L"cellName"), 160).Column(L"Seen", CheckBox(L"cellSeen"), 60);
    part.columns[0].link = L"NAME";
    part.columns[1].link = link;
    Stripe(part);
    ASSERT_NE(FindOrders(Open(Window(L"Trees").Size(300, 240).Add(std::move(design)))), nullptr);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; })) << face->nGetNbLignes();
    Expand(0);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 5; })) << face->nGetNbLignes();
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  // A cell's box on the screen: the first pixel of the row's middle line, across the cell, that differs from the
  // background beside the box near the cell's right edge, a few pixels in.
  POINT Box(int32_t column, int32_t row) {
    const int32_t y = row * RowPitch() + RowPitch() / 2;
    const RECT cell = ColumnRect(column);
    const ox::test::Capture capture = Repainted();
    const COLORREF background = capture.Pixel(POINT{cell.right - ox::test::Screen::Scaled(4), y});
    const auto distance = [](int a, int b) { return a > b ? a - b : b - a; };
    for (int32_t x = cell.left; x < cell.right - ox::test::Screen::Scaled(4); ++x) {
      const COLORREF c = capture.Pixel(POINT{x, y});
      if (distance(GetRValue(c), GetRValue(background)) + distance(GetGValue(c), GetGValue(background)) +
              distance(GetBValue(c), GetBValue(background)) >
          3 * 24) {
        POINT point{x + ox::test::Screen::Scaled(5), y};
        ClientToScreen(hwnd, &point);
        return point;
      }
    }
    return POINT{-1, -1};
  }

  IInterfaceChampTableHierarchique* tree = nullptr;
  // Both files have a yes/no item VISITED, no in every record.
  bool visited = false;
};

// Opening the countries one by one: each reads its towns under it the first time only.
class CountriesOpened : public TreeTableOfCountries {
 protected:
  void OpenEachCountry() {
    OpenCountries(L"COUNTRY;;:NAME;CODE\tTOWN;COUNTRY;:NAME");
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; })) << face->nGetNbLignes();
    EXPECT_EQ(Rows(), L"France:FR/0 Italy:IT/0 Norway:NO/0") << "the countries alone, in the order of their names";
    OpenRow(0);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 5; })) << Rows();
    EXPECT_EQ(Rows(), L"France:FR/0 Lyon:/1 Paris:/1 Italy:IT/0 Norway:NO/0")
        << "France's towns under it, by name, with no country code of their own";
    OpenRow(3);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 7; })) << Rows();
    EXPECT_EQ(Rows(), L"France:FR/0 Lyon:/1 Paris:/1 Italy:IT/0 Milan:/1 Rome:/1 Norway:NO/0");
    // A country without towns has nothing to open; one closed and opened again reads nothing again.
    OpenRow(6);
    OpenRow(0);
    Press(VK_SUBTRACT);
    Press(VK_ADD);
    EXPECT_EQ(face->nGetNbLignes(), 7) << Rows();
    EXPECT_EQ(tree->nGetNiveauLigne(1), 1);
  }
};

// The first bound tree table opened and opened further draws its marks and its editor into the system's caches.
class WarmUp : public CountriesOpened {
 protected:
  void SetUp() override {
    visited = true;
    CountriesOpened::SetUp();
  }
};
TEST_F(WarmUp, AFirstBoundTreeTableOpened) { OpenEachCountry(); }
TEST_F(WarmUp, AFirstBoxOfATreeTableDrawn) {
  OpenWithBoxes();
  EXPECT_GE(Box(1, 2).x, 0);
}

TEST_F(CountriesOpened, ACountrysTownsAreReadUnderItWhenItFirstOpens) { OpenEachCountry(); }

// The rows that the tree reads from its source, the countries and then a country's towns when it opens, leave the
// current row where it is and run no code of a new current row; a row that the program adds under a country becomes
// the current row, and that code runs once for it.
TEST_F(TreeTableOfCountries, ARowFilledFromTheSourceIsNotMadeCurrentButOneThatTheProgramAddsIs) {
  host::ClearRaisedEvents();
  OpenCountries(L"COUNTRY;;:NAME;CODE\tTOWN;COUNTRY;:NAME");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; })) << face->nGetNbLignes();
  EXPECT_EQ(RaisedByOrders(Event::kListSelection), 0) << "no row is current yet";
  SetForegroundWindow(window->Hwnd());
  POINT point{ox::test::Screen::Scaled(200), RowPitch() / 2};
  ClientToScreen(hwnd, &point);
  ox::test::InputBatch().MoveTo(point).Click().Send();
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  ASSERT_EQ(Orders().Text(Property::kValue), L"1");
  host::ClearRaisedEvents();
  Press(VK_ADD);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 5; })) << Rows();
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(RaisedByOrders(Event::kListSelection), 0) << "France's towns are read without moving the current row";
  EXPECT_EQ(Orders().Text(Property::kValue), L"1");

  const uint64_t treeId = Orders().Identifier();
  std::wstring current;
  host::SetEventCode(treeId, static_cast<int32_t>(Event::kListSelection),
                     [&] { current = Orders().Text(Property::kValue); });
  EXPECT_EQ(tree->nAjouteFilsTexte(0, L"Nice\t"), 3);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  host::ClearEventCode(treeId);
  EXPECT_EQ(RaisedByOrders(Event::kListSelection), 1);
  EXPECT_EQ(current, L"4") << "the added town is current when the code runs";
  EXPECT_EQ(Rows(), L"France:FR/0 Lyon:/1 Paris:/1 Nice:/1 Italy:IT/0 Norway:NO/0");
}

// A browsed tree table with no source adds no row at its end, and says that it has no source, as any browsed table.
TEST_F(TreeTableOfCountries, ABrowsedTreeTableWithoutASourceSaysSoWhenTheProgramAddsARow) {
  OpenCountries(L"", L"CODE", nullptr, ListContent::kBound);
  host::Answers().warnings = true;
  host::ClearReportedErrors();
  EXPECT_EQ(face->nAjouteLigneTexte(L"Nice\tFR", 0), -1);
  std::vector<uint32_t> reported;
  for (const host::ReportedError& error : host::ReportedErrors()) reported.push_back(error.identifier);
  host::Answers().warnings = false;
  host::ClearReportedErrors();
  EXPECT_EQ(reported, std::vector<uint32_t>{10613});
  EXPECT_EQ(face->nGetNbLignes(), 0);
}

TEST_F(TreeTableOfCountries, ALevelThatShowsNoItemGivesItsRecordsChildrenToTheLevelAbove) {
  // The countries show nothing: their towns become the top-level rows, country by country in the order of CODE.
  OpenCountries(L"COUNTRY;;;CODE\tTOWN;COUNTRY;:NAME");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 4; })) << Rows();
  EXPECT_EQ(Rows(), L"Lyon:/0 Paris:/0 Milan:/0 Rome:/0");
}

// A column bound to the towns' file (the level below) shows nothing on a country's row, as on the rows of any other
// level: not its cell control's value.
TEST_F(TreeTableOfCountries, TheCountriesRowsLeaveTheColumnsOfTheTownsFileEmpty) {
  OpenCountries(L"COUNTRY;;:NAME;CODE\tTOWN;COUNTRY;:NAME", L"CODE", L"TOWN.COUNTRY");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; })) << Rows();
  for (int32_t row = 0; row < 3; ++row) EXPECT_EQ(CellText(row, 2), L"") << "row " << row;
}

// A tree table bound to the source as a browsing table reads its records into the binding's window, one level: a
// click on a row reads that record again into the row, in place of what the window held, which goes.
TEST_F(TreeTableOfCountries, ABoundTreeTableReadsAClickedRowAgainInTheBindingsWindow) {
  OpenCountries(L"COUNTRY;;;CODE\tTOWN;COUNTRY;:NAME", L"CODE", nullptr, ListContent::kBound);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; })) << face->nGetNbLignes();
  for (int32_t row : {1, 0, 2, 1}) {
    ClickRow(row);
    EXPECT_EQ(Orders().Get(Property::kValue).text, std::to_wstring(row + 1));
  }
  Press(VK_DOWN);
  Press(VK_HOME);
  EXPECT_EQ(face->nGetNbLignes(), 3);
  EXPECT_EQ(Orders().Get(Property::kValue).text, L"1");
}

// The values that an item of a file's records holds (their names by default), in the order of their record
// numbers, between commas.
std::wstring Names(const wchar_t* file, const wchar_t* item = L"NAME") {
  std::wstring names;
  const wchar_t* comma = L"";
  for (const int64_t record : data::RecordNumbers(file))
    names += std::exchange(comma, L",") + data::ReadItem(file, record, item);
  return names;
}

// France opened and Lyon made the caret row, then a row deleted.
class CountryRowsDeleted : public TreeTableOfCountries {
 protected:
  // With `renamed`, records renamed in the engine once the rows are read: {file, name, new name}.
  void DeleteWithLyonCurrent(int32_t row,
                             std::vector<std::tuple<const wchar_t*, const wchar_t*, const wchar_t*>> renamed = {}) {
    OpenCountries(L"COUNTRY;;:NAME;CODE\tTOWN;COUNTRY;:NAME");
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; })) << Rows();
    OpenRow(0);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 5; })) << Rows();
    ClickRow(1);
    for (const auto& [file, name, newName] : renamed)
      for (const int64_t record : data::RecordNumbers(file))
        if (data::ReadItem(file, record, L"NAME") == name)
          ASSERT_TRUE(data::ChangeItem(file, record, L"NAME", newName));
    ASSERT_EQ(Rows(), L"France:FR/0 Lyon:/1 Paris:/1 Italy:IT/0 Norway:NO/0") << "nothing is read before the deletion";
    face->SupprimeLigne32(row);
  }
};

// A town's row takes its record out of the towns' file, and no country's record goes with it.
TEST_F(CountryRowsDeleted, ATownsRowTakesItsOwnRecordAndNoCountrys) {
  DeleteWithLyonCurrent(2);
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Milan,Lyon");
  EXPECT_EQ(face->nGetNbLignes(), 4) << Rows();
}

// The caret row reads its record again from the towns' file once a row goes, a town's or a country's: the name
// that the engine gave it meanwhile, and not an empty row.
TEST_F(CountryRowsDeleted, TheCaretTownReadsItsOwnRecordAgain) {
  DeleteWithLyonCurrent(4, {{L"TOWN", L"Lyon", L"Lugdunum"}});
  EXPECT_EQ(Rows(), L"France:FR/0 Lugdunum:/1 Paris:/1 Italy:IT/0");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France");
  face->SupprimeLigne32(2);
  EXPECT_EQ(Rows(), L"France:FR/0 Lugdunum:/1 Italy:IT/0");
}

// The caret row's country reads its record again too, from the countries' file.
TEST_F(CountryRowsDeleted, TheCaretTownsCountryReadsItsRecordAgain) {
  DeleteWithLyonCurrent(2, {{L"COUNTRY", L"France", L"Francia"}});
  EXPECT_EQ(Rows(), L"Francia:FR/0 Lyon:/1 Italy:IT/0 Norway:NO/0");
}

// A country's row takes its towns' records, then its own.
TEST_F(CountryRowsDeleted, ACountrysRowTakesItsTownsRecordsThenItsOwn) {
  DeleteWithLyonCurrent(0);
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,Norway");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Milan");
  EXPECT_EQ(Rows(), L"Italy:IT/0 Norway:NO/0");
}

// The engine refuses the second town's deletion: the town deleted first stays deleted, the other and their country
// keep their records and rows.
TEST_F(CountryRowsDeleted, ARefusedTownKeepsItsCountry) {
  data::FailCall(L"bSupprime", kQfErrorInjected, L"", 1);
  DeleteWithLyonCurrent(0);
  data::ClearFailures();
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Milan,Lyon");
  EXPECT_EQ(Rows(), L"France:FR/0 Lyon:/1 Italy:IT/0 Norway:NO/0");
}

// France and Italy opened, then a town of France and the country Italy selected and deleted by the program's
// delete-row function without a row: each record goes from its own level's file, Italy's towns with it, and France
// keeps its record and its other town.
TEST_F(CountryRowsDeleted, SelectedRowsOfTwoLevelsTakeTheirRecordsFromTheirOwnFiles) {
  constexpr int32_t kDeleteRow = 8, kSeveralRows = 4;
  OpenCountries(L"COUNTRY;;:NAME;CODE\tTOWN;COUNTRY;:NAME");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; })) << Rows();
  OpenRow(0);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 5; })) << Rows();
  OpenRow(3);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 7; })) << Rows();
  ASSERT_EQ(Rows(), L"France:FR/0 Lyon:/1 Paris:/1 Italy:IT/0 Milan:/1 Rome:/1 Norway:NO/0");
  face->SetModeSelection(kSeveralRows);
  face->SelectionneLigne(2);
  face->AjouteSelection(3);
  CallOnOrders(kDeleteRow);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Names(L"COUNTRY"), L"France,Norway");
  EXPECT_EQ(Names(L"TOWN"), L"Lyon");
  EXPECT_EQ(Rows(), L"France:FR/0 Lyon:/1 Norway:NO/0");
}

// A row opened with the keys (France by default), then the table's cells edited in place: a cell clicked, its text
// replaced by typing into its editor, and Enter.
class CountryRowsEdited : public TreeTableOfCountries {
 protected:
  void OpenBranch(const wchar_t* source = L"COUNTRY;;:NAME;CODE\tTOWN;COUNTRY;:NAME", const wchar_t* code = L"CODE",
                  int32_t rows = 3, int32_t opened = 0, int32_t rowsOpen = 5) {
    OpenCountries(source, code);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == rows; })) << Rows();
    OpenRow(opened);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == rowsOpen; })) << Rows();
    face->SetModeEdition(1);
    host::Answers().warnings = true;
    host::ClearReportedErrors();
  }
  void TearDown() override {
    host::Answers().warnings = false;
    host::ClearReportedErrors();
    TreeTableOfCountries::TearDown();
  }
  // The messages of the errors reported, between bars.
  static std::wstring Reported() {
    std::wstring messages;
    for (const host::ReportedError& error : host::ReportedErrors())
      messages += std::to_wstring(error.identifier) + L" " + error.message + L"|";
    return messages;
  }
  // At x, in 96-dpi pixels: the Name column's cells at 60, the Code column's at 190.
  void TypeIntoCell(int32_t row, int32_t x, const wchar_t* text) {
    ClickRow(row, x);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return EditorOver(row, x); })) << "row " << row;
    ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
    ox::test::Keyboard().Type(text);
    Press(VK_RETURN);
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
};

// A name typed into a row goes into the record of the row's own level: a town's into the towns' file, a country's
// into the countries'. No other record changes, and no record is added.
TEST_F(CountryRowsEdited, ANameTypedGoesIntoTheRecordOfItsRowsLevel) {
  OpenBranch();
  TypeIntoCell(2, 60, L"Nice");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Nice,Milan,Lyon");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  TypeIntoCell(0, 60, L"Gaul");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,Gaul,Norway");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Nice,Milan,Lyon");
  TypeIntoCell(1, 60, L"Lugdunum");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Nice,Milan,Lugdunum");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,Gaul,Norway");
  EXPECT_EQ(Names(L"TOWN", L"COUNTRY"), L"IT,FR,IT,FR") << "the towns stay France's";
  EXPECT_EQ(Names(L"COUNTRY", L"CODE"), L"IT,FR,NO");
  EXPECT_EQ(Rows(), L"Gaul:FR/0 Lugdunum:/1 Nice:/1 Italy:IT/0 Norway:NO/0");
  EXPECT_EQ(Reported(), L"");
}

// A file linked to itself has one file at every level: a subfolder's name goes into its own record.
TEST_F(CountryRowsEdited, ASubfoldersNameTypedGoesIntoItsRecord) {
  MakeFolders();
  OpenBranch(L"@FOLDER;PARENT;:NAME;ID", L"ID", 2, 1, 4);
  ASSERT_EQ(Rows(), L"Music:D/0 Papers:A/0 Bills:C/1 Letters:B/1");
  TypeIntoCell(3, 60, L"Mail");
  EXPECT_EQ(Names(L"FOLDER"), L"Papers,Mail,Bills,Music,Old");
  EXPECT_EQ(Names(L"FOLDER", L"PARENT"), L",A,A,,B");
  EXPECT_EQ(Reported(), L"");
}

// Without the immediate write, a town's row goes into its record when it is left; Escape before that reads it again
// from its own record.
TEST_F(CountryRowsEdited, WithoutTheImmediateWriteATownsRowIsWrittenWhenLeftOrReadAgainOnEscape) {
  OpenBranch();
  face->SetEcritureImmediate(0);
  TypeIntoCell(2, 60, L"Nice");
  EXPECT_EQ(Rows(), L"France:FR/0 Lyon:/1 Nice:/1 Italy:IT/0 Norway:NO/0");
  Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(2, 0) == L"Paris"; })) << Rows();
  TypeIntoCell(1, 60, L"Lugdunum");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Paris,Milan,Lyon") << "the row is not left yet";
  ClickRow(3, 60);
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Paris,Milan,Lugdunum");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  EXPECT_EQ(Reported(), L"");
}

// A branch read after a write, and written into in turn: Italy's towns come from the towns' file when Italy first
// opens after a town of France was written, and a town of Italy and Italy itself then go into their own records.
TEST_F(CountryRowsEdited, ABranchReadAfterAWriteIsWrittenIntoItsOwnRecords) {
  OpenBranch();
  TypeIntoCell(2, 60, L"Nice");
  ASSERT_EQ(Names(L"TOWN"), L"Rome,Nice,Milan,Lyon");
  Expand(3);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 7; })) << Rows();
  EXPECT_EQ(Rows(), L"France:FR/0 Lyon:/1 Nice:/1 Italy:IT/0 Milan:/1 Rome:/1 Norway:NO/0");
  TypeIntoCell(5, 60, L"Roma");
  TypeIntoCell(3, 60, L"Italia");
  EXPECT_EQ(Names(L"TOWN"), L"Roma,Nice,Milan,Lyon");
  EXPECT_EQ(Names(L"TOWN", L"COUNTRY"), L"IT,FR,IT,FR");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italia,France,Norway");
  EXPECT_EQ(Names(L"COUNTRY", L"CODE"), L"IT,FR,NO");
  EXPECT_EQ(Rows(), L"France:FR/0 Lyon:/1 Nice:/1 Italia:IT/0 Milan:/1 Roma:/1 Norway:NO/0");
  EXPECT_EQ(Reported(), L"");
}

// A town that the program adds under France has no record, and a tree table adds none from a row: its row is
// refused when it is written, and neither file gains a record.
TEST_F(CountryRowsEdited, ATownThatTheProgramAddsGoesIntoNoFile) {
  OpenBranch();
  ASSERT_EQ(tree->nAjouteFilsTexte(0, L"Nice\t"), 3);
  TypeIntoCell(3, 60, L"Nizza");
  EXPECT_EQ(Rows(), L"France:FR/0 Lyon:/1 Paris:/1 Nizza:/1 Italy:IT/0 Norway:NO/0");
  EXPECT_EQ(Reported(), L"10437 <Trees.Orders> : \r\nA hierarchical table cannot add a record to its data source.|");
  EXPECT_EQ(data::RecordCount(L"TOWN"), 4);
  EXPECT_EQ(data::RecordCount(L"COUNTRY"), 3);
}

// A town's row has no item of the countries' file: what is typed into its Code cell goes into no record, and
// France's code stays.
TEST_F(CountryRowsEdited, ACodeTypedIntoATownsRowChangesNoCountry) {
  OpenBranch();
  TypeIntoCell(2, 190, L"XX");
  EXPECT_EQ(Names(L"COUNTRY", L"CODE"), L"IT,FR,NO");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Paris,Milan,Lyon");
  EXPECT_EQ(Reported(), L"");
}

// A town deleted while another town, whose name was typed in, is the caret row: the caret row is read again from its
// own record, and nothing is reported about the deleted town's record, on which the towns' file then stands.
TEST_F(CountryRowsEdited, ATownDeletedWhileAnotherIsCurrentReportsNothing) {
  OpenBranch();
  TypeIntoCell(1, 60, L"Lugdunum");
  ASSERT_EQ(Orders().Text(Property::kValue), L"2");
  face->SupprimeLigne32(2);
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Milan,Lugdunum");
  EXPECT_EQ(Rows(), L"France:FR/0 Lugdunum:/1 Italy:IT/0 Norway:NO/0");
  EXPECT_EQ(Reported(), L"");
}

// The program's functions on the rows of France and Italy opened: the record identifier of the current row, the
// sort, the moves and the swaps of branches.
class CountryRowsByProgram : public CountryRowsEdited {
 protected:
  static constexpr int32_t kRecordIdentifier = 79, kInsertChild = 308, kSortTree = 326, kSwapBranches = 547,
                           kMoveBranch = 548, kSearchColumns = 582;
  // Italy opened too: France Lyon Paris Italy Milan Rome Norway.
  void OpenBoth() {
    OpenBranch();
    Expand(3);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 7; })) << Rows();
    ASSERT_EQ(Rows(), L"France:FR/0 Lyon:/1 Paris:/1 Italy:IT/0 Milan:/1 Rome:/1 Norway:NO/0");
  }
  // The record identifier that the program reads with the row made current.
  int64_t IdentifierOf(int32_t row) {
    face->SelectionneLigne(row);
    EXPECT_EQ(Orders().Text(Property::kValue), std::to_wstring(row + 1));
    return CallOnOrders(kRecordIdentifier).integer;
  }
  // A branch moved by the program under a parent (a 1-based row, 0 for the top level), after its last child; the
  // new row from 1, or -1.
  host::CallResult Move(int32_t row, int32_t parent) {
    return TryOnOrders(kMoveBranch, {host::Argument::Integer(row + 1), host::Argument::Integer(parent),
                                     host::Argument::Boolean(false)});
  }
  host::CallResult Swap(int32_t a, int32_t b) {
    return TryOnOrders(kSwapBranches, {host::Argument::Integer(a + 1), host::Argument::Integer(b + 1)});
  }
};

// A town's row answers the number of its record in the towns' file, a country's row the number of its record in
// the countries' file (Rome, Paris, Milan, Lyon and Italy, France, Norway are numbered in that order), and a town
// that the program added under France, which has no record, 0. Reading them moves and changes no record, and a row
// keeps its number once its name was typed in and written.
TEST_F(CountryRowsByProgram, TheRecordIdentifierOfARowIsItsRecordInItsOwnLevelsFile) {
  OpenBoth();
  const std::pair<int32_t, int64_t> rows[] = {{1, 4}, {0, 2}, {2, 2}, {3, 1}, {4, 3}, {5, 1}, {6, 3}};
  for (const auto& [row, identifier] : rows) EXPECT_EQ(IdentifierOf(row), identifier) << "row " << row;
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Paris,Milan,Lyon");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  TypeIntoCell(1, 60, L"Lugdunum");
  ASSERT_EQ(Names(L"TOWN"), L"Rome,Paris,Milan,Lugdunum");
  EXPECT_EQ(IdentifierOf(1), 4);
  ASSERT_EQ(tree->nAjouteFilsTexte(0, L"Nice\t"), 3);
  EXPECT_EQ(IdentifierOf(3), 0);
  EXPECT_EQ(data::RecordCount(L"TOWN"), 4);
  EXPECT_EQ(Reported(), L"");
}

// A town that the program inserts as France's first child has no record: its identifier is 0, what is typed into it
// is refused with 10437, and neither file gains a record.
TEST_F(CountryRowsByProgram, ATownInsertedByTheProgramHasNoRecord) {
  OpenBoth();
  EXPECT_EQ(CallOnOrders(kInsertChild, {host::Argument::Integer(1), host::Argument::Integer(1)},
                         {host::Argument::Text(L"Nice")})
                .integer,
            2);
  ASSERT_EQ(Rows(), L"France:FR/0 Nice:/1 Lyon:/1 Paris:/1 Italy:IT/0 Milan:/1 Rome:/1 Norway:NO/0");
  EXPECT_EQ(IdentifierOf(1), 0);
  TypeIntoCell(1, 60, L"Nizza");
  EXPECT_NE(Reported().find(L"10437 "), std::wstring::npos) << Reported();
  EXPECT_EQ(data::RecordCount(L"TOWN"), 4);
  EXPECT_EQ(data::RecordCount(L"COUNTRY"), 3);
  EXPECT_EQ(IdentifierOf(2), 4) << "Lyon's record is still its own";
}

// The program's sort of the whole tree by name, descending, puts its countries in that order, each with its towns,
// and moves the rows with their records: each row keeps its record's number, and a town's name typed in and a town
// deleted afterwards reach that town's own record.
TEST_F(CountryRowsByProgram, SortedRowsKeepTheirRecords) {
  OpenBoth();
  EXPECT_TRUE(
      CallOnOrders(kSortTree, {host::Argument::Integer(0), host::Argument::Text(L"-Name", arg::kText)}).integer);
  ASSERT_EQ(Rows(), L"Norway:NO/0 Italy:IT/0 Milan:/1 Rome:/1 France:FR/0 Lyon:/1 Paris:/1");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Paris,Milan,Lyon") << "a sort writes nothing";
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  EXPECT_EQ(IdentifierOf(5), 4);
  EXPECT_EQ(IdentifierOf(4), 2);
  TypeIntoCell(6, 60, L"Lutetia");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Lutetia,Milan,Lyon");
  face->SupprimeLigne32(2);
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Lutetia,Lyon");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  EXPECT_EQ(Rows(), L"Norway:NO/0 Italy:IT/0 Rome:/1 France:FR/0 Lyon:/1 Lutetia:/1");
  EXPECT_EQ(Reported(), L"");
}

// The program's search by columns over the rows read from both files, for whole texts: a town by its name in the
// whole tree and among Italy's descendants, a country by its code. It reads no record again and writes none.
TEST_F(CountryRowsByProgram, ASearchFindsTheRowsOfBothFilesAndWritesNothing) {
  OpenBoth();
  const auto search = [&](int32_t below, const wchar_t* keys) {
    constexpr int32_t kWholeTexts = 1;
    return CallOnOrders(kSearchColumns,
                        {host::Argument::Integer(below), host::Argument::Integer(kWholeTexts),
                         host::Argument::Text(keys, arg::kText), host::Argument::String(L"", arg::kString82)})
        .integer;
  };
  EXPECT_EQ(search(0, L"Name\tParis"), 3);
  EXPECT_EQ(search(4, L"Name\tRome"), 6);
  EXPECT_EQ(search(4, L"Name\tParis"), -1);
  EXPECT_EQ(search(0, L"Code\tNO"), 7);
  EXPECT_EQ(Rows(), L"France:FR/0 Lyon:/1 Paris:/1 Italy:IT/0 Milan:/1 Rome:/1 Norway:NO/0");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Paris,Milan,Lyon");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  EXPECT_EQ(Reported(), L"");
}

// Lyon moved under Italy, and swapped with Rome, stays a town: its row still reaches its own record, for a name
// typed in as for its deletion, and no country's record changes.
TEST_F(CountryRowsByProgram, ATownMovedUnderAnotherCountryKeepsItsRecord) {
  OpenBoth();
  const host::CallResult moved = Move(1, 4);
  ASSERT_FALSE(moved.Failed()) << moved.error.number;
  EXPECT_EQ(moved.integer, 6);
  ASSERT_EQ(Rows(), L"France:FR/0 Paris:/1 Italy:IT/0 Milan:/1 Rome:/1 Lyon:/1 Norway:NO/0");
  const host::CallResult swapped = Swap(5, 4);
  ASSERT_FALSE(swapped.Failed()) << swapped.error.number;
  ASSERT_EQ(Rows(), L"France:FR/0 Paris:/1 Italy:IT/0 Milan:/1 Lyon:/1 Rome:/1 Norway:NO/0");
  EXPECT_EQ(IdentifierOf(4), 4);
  TypeIntoCell(4, 60, L"Lugdunum");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Paris,Milan,Lugdunum");
  EXPECT_EQ(Names(L"TOWN", L"COUNTRY"), L"IT,FR,IT,FR") << "a move rewrites no link";
  face->SupprimeLigne32(4);
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Paris,Milan");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  EXPECT_EQ(Reported(), L"");
}

// A branch that a move or a swap would take to another level would hold records of one level's file on the rows of
// another's, which the rows' writes and deletions would reach in the wrong file: the program's move of a town to
// the top level or of a country under another, and its swap of a town with a country, are refused and change no
// row and no record. A branch moved within its level is not.
TEST_F(CountryRowsByProgram, ABranchIsNotMovedToAnotherLevelsFile) {
  OpenBoth();
  const std::wstring before = Rows();
  for (const auto& [row, parent] : {std::pair{1, 0}, {3, 7}, {0, 4}}) {
    const host::CallResult moved = Move(row, parent);
    EXPECT_TRUE(moved.Failed()) << row << " under " << parent;
    EXPECT_EQ(moved.error.number, 10016u);
    EXPECT_EQ(moved.integer, -1);
    EXPECT_EQ(Rows(), before);
  }
  const host::CallResult swapped = Swap(1, 6);
  EXPECT_TRUE(swapped.Failed());
  EXPECT_EQ(swapped.error.number, 10016u);
  EXPECT_EQ(Rows(), before);
  TypeIntoCell(1, 60, L"Lugdunum");
  face->SupprimeLigne32(5);
  EXPECT_EQ(Names(L"TOWN"), L"Paris,Milan,Lugdunum");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  const host::CallResult moved = Move(3, 0);
  ASSERT_FALSE(moved.Failed()) << moved.error.number;
  EXPECT_EQ(Rows(), L"France:FR/0 Lugdunum:/1 Paris:/1 Norway:NO/0 Italy:IT/0 Milan:/1");
}

// The towns' file has a yes/no item, shown in a check box column Seen beside the name: a click on a town's box
// writes at once into the town's own record, and no country's record changes.
class TownVisited : public TreeTableOfCountries {
 protected:
  void SetUp() override {
    visited = true;
    TreeTableOfCountries::SetUp();
  }
};

TEST_F(TownVisited, ATownsBoxClickedGoesIntoItsOwnRecord) {
  OpenWithBoxes();
  ASSERT_EQ(CellText(2, 0), L"Paris");
  ASSERT_EQ(CellText(2, 1), L"0");
  face->SelectionneLigne(2);
  const POINT box = Box(1, 2);
  ASSERT_GE(box.x, 0);
  ox::test::InputBatch().MoveTo(box).Click().Send();
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  EXPECT_EQ(CellText(2, 1), L"1");
  EXPECT_EQ(Names(L"TOWN", L"VISITED"), L"0,1,0,0") << "Paris alone";
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Paris,Milan,Lyon");
  EXPECT_EQ(Names(L"TOWN", L"COUNTRY"), L"IT,FR,IT,FR");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  EXPECT_EQ(Names(L"COUNTRY", L"CODE"), L"IT,FR,NO");
  EXPECT_EQ(data::RecordCount(L"TOWN"), 4);
}

// A Seen column linked by the item name VISITED alone names that item of the table's source, the countries' file, as
// a column of any table does: on a town's row it names no item of the towns' file, and a click on the town's box
// writes into no record of either file, although both have a VISITED.
TEST_F(TownVisited, ABoxLinkedByTheItemAloneWritesNothingFromATownsRow) {
  OpenWithBoxes(L"VISITED");
  face->SelectionneLigne(2);
  const POINT box = Box(1, 2);
  ASSERT_GE(box.x, 0);
  ox::test::InputBatch().MoveTo(box).Click().Send();
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  ASSERT_EQ(CellText(2, 1), L"1") << "the box was clicked";
  EXPECT_EQ(Names(L"TOWN", L"VISITED"), L"0,0,0,0");
  EXPECT_EQ(Names(L"COUNTRY", L"VISITED"), L"0,0,0");
  EXPECT_EQ(Names(L"COUNTRY"), L"Italy,France,Norway");
  EXPECT_EQ(Names(L"TOWN"), L"Rome,Paris,Milan,Lyon");
}

// A folder's name typed into and the cell left: the row, read again from its record, keeps its node, and so its
// place and level in the tree and the subfolders that open under it.
TEST_F(TreeTableOfCountries, ARowReadAgainAfterAnEditKeepsItsNode) {
  MakeFolders();
  OpenCountries(L"@FOLDER;PARENT;:NAME;ID", L"ID", nullptr, ListContent::kFromSource, 1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 2; })) << Rows();
  ox::test::Keyboard keys;
  for (WORD end : {VK_RETURN, VK_ESCAPE}) {
    ClickRow(1, 60);
    Press(VK_F2);
    keys.Type(L"A");
    Press(end);
    ox::test::PumpFor(std::chrono::milliseconds(100));
  }
  const std::wstring rows = Rows();
  EXPECT_EQ(rows.find(L"/-1"), std::wstring::npos) << "every row keeps its node: " << rows;
  OpenRow(1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 4; })) << Rows();
}

// One part that serves every level of a file linked to itself: the folders without parent first, each folder's
// subfolders under it when it opens, at any depth.
TEST_F(TreeTableOfCountries, ARecursiveSourceReadsEachFoldersSubfoldersWhenItOpens) {
  MakeFolders();
  OpenCountries(L"@FOLDER;PARENT;:NAME;ID", L"ID");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 2; })) << Rows();
  EXPECT_EQ(Rows(), L"Music:D/0 Papers:A/0") << "one file at every level: the identifiers show on each";
  OpenRow(1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 4; })) << Rows();
  EXPECT_EQ(Rows(), L"Music:D/0 Papers:A/0 Bills:C/1 Letters:B/1");
  OpenRow(3);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 5; })) << Rows();
  EXPECT_EQ(Rows(), L"Music:D/0 Papers:A/0 Bills:C/1 Letters:B/1 Old:E/2");
}

}  // namespace
}  // namespace ox::authoring
