// The menus that a table opens by itself, with the real mouse and keyboard through the real DLLs: the copy options
// and the columns sub-menu of a right click on a cell, the zoom option, and the header's filter menu, whose kind
// typed at the title filters the rows and is saved for the next opening.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/table_interface.h>

#include "../../base/recording_procedure.h"
#include "authoring.h"
#include "builtin_windows.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "runtime/host_runtime.h"
#include "support/clipboard.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/persisted_settings.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

using ox::test::DrawnMenuPopups;
using ox::test::MenuOnScreen;
using ox::test::MouseButton;
using ox::test::Screen;

constexpr UINT kCopy = 31901;
constexpr UINT kCopyCell = 31924;
constexpr UINT kCopyAll = 31911;
constexpr UINT kZoom100 = 32105;
constexpr UINT kEqual = 31978;
constexpr UINT kStartsWith = 31979;
constexpr UINT kFirstColour = 29800;
constexpr UINT kRememberSort = 32037;
constexpr UINT kFirstColumn = 30000;
constexpr Property kListZoom = Property::kSelectedText;
constexpr uint64_t kOrdersIdentifier = 0x00A00000C0FFEE35ull;

const std::map<uint32_t, std::wstring> kTexts = {{3937, L"Columns"},
                                                 {4101, L"Copy the row"},
                                                 {4166, L"Copy the rows"},
                                                 {4102, L"Copy %1"},
                                                 {2639, L"Copy all"},
                                                 {1947, L"Cut"},
                                                 {1948, L"Paste"},
                                                 {8083, L"Zoom 100 %"},
                                                 {4507, L"Totals"},
                                                 {4508, L"Sum"},
                                                 {4509, L"Average"},
                                                 {4510, L"Count"},
                                                 {9039, L"Minimum"},
                                                 {9040, L"Maximum"},
                                                 {5534, L"Search"},
                                                 {5535, L"Filter"},
                                                 {5536, L"Remove the filter"},
                                                 {5537, L"Equal to"},
                                                 {5538, L"Starts with"},
                                                 {5539, L"Contains"},
                                                 {5540, L"Ends with"},
                                                 {5541, L"Different from"},
                                                 {5542, L"Does not start with"},
                                                 {5543, L"Does not contain"},
                                                 {5544, L"Does not end with"},
                                                 {7057, L"Remember the filter"},
                                                 {7058, L"Remember the sort"},
                                                 {7323, L"Copy the column"},
                                                 {7328, L"Several lines"},
                                                 {5567, L"Equal to %1"},
                                                 {5556, L"starts with %1"}};

using ox::test::ClipboardText;
using ox::test::EmptyTheClipboard;

// Steps run from inside the loop of a menu that the library draws, which dispatches thread timers: one a tick (50 ms
// apart), a step that answers false tried again on the next tick. After ten seconds the menu's windows are
// destroyed, which ends its loop.
struct InTheDrawnMenu {
  static inline std::vector<std::function<bool()>> steps;
  static inline int ticks = 0;
  static void Start(std::vector<std::function<bool()>> run) {
    steps = std::move(run);
    ticks = 0;
    SetTimer(nullptr, 0, 50, &Tick);
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!steps.empty() && ++ticks > 200) {
      ADD_FAILURE() << "the menu's steps did not end: " << steps.size() << " left";
      steps.clear();
      for (HWND popup : DrawnMenuPopups()) DestroyWindow(popup);
    }
    if (steps.empty()) {
      KillTimer(nullptr, timer);
      return;
    }
    if (steps.front()()) steps.erase(steps.begin());
  }
};

class TableMenus : public ColumnsOnAWindowBase {
 protected:
  void SetUp() override {
    ColumnsOnAWindowBase::SetUp();
    TheHost().Library().UseHostTexts(kTexts);
    store = ox::test::UseOwnStore(L"ox_table_menus_", L".bin");
  }
  void TearDown() override {
    ColumnsOnAWindowBase::TearDown();
    TheHost().Library().StopHostTexts();
    ox::test::DropOwnStore(store);
  }
  // Columns "Code", "Town" and "Price", 80 pixels wide; the window's code adds the rows "n\tTown n\t3n". The rows
  // stand side by side when `transposed` is set first.
  // `filterKind`: the filter that a letter typed on the table enters, 0 for the search.
  // `numericPrice`: the prices are typed in a numeric edit, with that mask when one is given.
  void OpenTable(int rows, bool rememberFilters = false, int32_t filterKind = 0, bool numericPrice = false,
                 const wchar_t* priceMask = nullptr) {
    Control design = Table(L"Orders").At(16, 16, 320, 160);
    auto& part = design.Own<TablePart>();
    Control price = Edit(L"cellPrice");
    if (numericPrice) price.Own<EditPart>().Kind(EditKind::kNumeric);
    if (priceMask) price.Own<EditPart>().mask = priceMask;
    part.Column(L"Code", Edit(L"cellCode"), 80)
        .Column(L"Town", Edit(L"cellTown"), 80)
        .Column(L"Price", std::move(price), 80);
    part.MultiSelection(true);
    part.transposed = transposed;
    part.rememberFilters = rememberFilters ? 1 : 0;
    part.filterKind = filterKind;
    design.Common().base.identifier = kOrdersIdentifier;
    Window tables = TownsWindow(std::move(design), rows);
    ASSERT_NE(FindOrders(Open(tables)), nullptr);
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpPending();
  }
  // A table of 40 towns filtered from the title's menu on those that begin with "Town 1" (11 rows), the entry closed
  // and the focus back on the table.
  void OpenTownsStartingWithTown1() {
    OpenTable(40);
    ASSERT_TRUE(Choose(Title(1), kStartsWith, 0));
    ASSERT_TRUE(ox::test::PumpUntil([] { return GetFocus() != nullptr; }));
    keyboard.Type(L"Town 1");
    keyboard.Press(VK_RETURN);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 11; }));
    if (GetFocus() != hwnd) keyboard.Press(VK_ESCAPE);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hwnd; }));
  }
  // A table of three rows whose columns leave room past the last title, so that its header band ends on the menu
  // button: the button's place on the screen.
  POINT OpenTableEndingOnTheMenuButton() {
    OpenTable(3);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT button{client.right - ox::test::Screen::Scaled(8), -face->nGetHauteurEntete() / 2};
    ClientToScreen(hwnd, &button);
    return button;
  }
  // The centre of a cell, and of a column's title, on the screen.
  POINT CellPoint(int32_t row, int32_t column) {
    RECT title{};
    face->GetRectangleTitreColonne(column, &title);
    POINT point{(title.left + title.right) / 2, row * RowPitch() + RowPitch() / 2};
    ClientToScreen(hwnd, &point);
    return point;
  }
  std::wstring Visible(int32_t column) { return Get(Column(column), Property::kVisible).text; }
  // What the menu showed while a right click on a table of four columns on a window that draws its menus (the table's
  // context menu is then the library's own popup) opened its columns sub-menu and the real mouse clicked the third
  // column's option; then Escape twice.
  struct DrawnMenuRun {
    bool menu = false, columns = false;
    int popupsAfter = -1, tickedBefore = -1, tickedAfter = -1;
    std::wstring hiddenWhileOpen;
  };
  DrawnMenuRun HideTheThirdColumnFromTheDrawnMenu() {
    // Without a caption for the totals, the columns are the menu's only sub-menu.
    std::map<uint32_t, std::wstring> texts = kTexts;
    texts.erase(4507);
    TheHost().Library().UseHostTexts(texts);
    OpenDrawnTable();
    DrawnMenuRun run;
    if (!face) return run;
    HWND menu = nullptr, columns = nullptr;
    RECT sub{};
    int tries = 0;
    // An option of the columns sub-menu (its four options share its height above the shadow): its middle, and the
    // selection-coloured pixels of its tick's frame in the menu's left column.
    const auto pitch = [&] { return (sub.bottom - sub.top - Screen::Scaled(6)) / 4; };
    const auto row = [&](int option) {
      return POINT{(sub.left + sub.right) / 2, sub.top + pitch() * option + pitch() / 2};
    };
    const auto tickPixels = [&](int option) {
      const ox::test::Capture shot = ox::test::Capture::Screen(sub);
      return shot.Count(RECT{0, pitch() * option + 2, Screen::Scaled(24), pitch() * (option + 1) - 2},
                        GetSysColor(COLOR_HIGHLIGHT), 40);
    };
    InTheDrawnMenu::Start({
        [&] {
          const std::vector<HWND> shown = DrawnMenuPopups();
          if (shown.size() != 1) return false;
          menu = shown.front();
          return true;
        },
        // Down then Right until an option opens a sub-menu: the columns.
        [&] {
          for (HWND popup : DrawnMenuPopups())
            if (popup != menu) columns = popup;
          if (columns) return GetWindowRect(columns, &sub) != FALSE;
          if (++tries > 30) return true;
          ox::test::QueueKeys({VK_DOWN, VK_RIGHT});
          return false;
        },
        [&] {
          if (columns) ox::test::QueueMouse(row(0), false);
          return true;
        },
        [&] {
          if (!columns) return true;
          run.tickedBefore = tickPixels(2);
          ox::test::QueueMouse(row(2), true);
          return true;
        },
        // The mouse back on the first option, so that the third shows its tick alone.
        [&] {
          if (columns) ox::test::QueueMouse(row(0), false);
          return true;
        },
        [&] {
          run.hiddenWhileOpen = Visible(2);
          run.popupsAfter = static_cast<int>(DrawnMenuPopups().size());
          if (columns) run.tickedAfter = tickPixels(2);
          ox::test::QueueKeys({VK_ESCAPE, VK_ESCAPE});
          return true;
        },
    });
    mouse.Click(CellPoint(0, 0), MouseButton::Right);
    EXPECT_TRUE(ox::test::PumpUntil([] { return InTheDrawnMenu::steps.empty() && DrawnMenuPopups().empty(); }));
    run.menu = menu != nullptr;
    run.columns = columns != nullptr;
    return run;
  }
  // Four columns on a window that draws its menus: the table's context menu is the library's own popup.
  void OpenDrawnTable() {
    Control design = Table(L"Orders").At(16, 16, 340, 160);
    design.Own<TablePart>()
        .Column(L"Code", Edit(L"cellCode"), 70)
        .Column(L"Town", Edit(L"cellTown"), 70)
        .Column(L"Price", Edit(L"cellPrice"), 70)
        .Column(L"Stock", Edit(L"cellStock"), 70);
    Window tables = Window(L"Tables").Size(400, 220).Add(std::move(design));
    tables.Menu({Option(L"OptFile", L"&File", 401)}, true);
    ASSERT_NE(FindOrders(Open(tables)), nullptr);
    for (const wchar_t* row : {L"1\tLyon\t3\t7", L"2\tNice\t6\t9"}) face->nAjouteLigneTexte(row, 0);
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpPending();
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
  int32_t transposed = 0;
};

// The system keeps the bitmaps of the first menu that it draws for the whole process: a first menu is shown before
// the tests count handles.
class WarmUp : public TableMenus {};
TEST_F(WarmUp, AFirstTableWithABarAcross) { OpenATableWithABarAcross(); }
TEST_F(WarmUp, AFirstTableMenuShownWithItsSubMenusAndTheHeaderEntry) {
  OpenTable(40);
  Choose(CellPoint(0, 0), 0);
  Choose(CellPoint(0, 0), kFirstColumn + 2, 0);
  Choose(Title(1), kStartsWith, 0);
  ox::test::PumpUntil([] { return GetFocus() != nullptr; });
  keyboard.Type(L"Town");
  keyboard.Press(VK_RETURN);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  CloseOrders();
}
// And the first popup that the library draws itself, with its shadow captured again.
TEST_F(WarmUp, AFirstDrawnTableMenuWithItsColumnsSubMenu) { HideTheThirdColumnFromTheDrawnMenu(); }
// The system keeps the bitmaps and regions of the first horizontal scroll bar that it shows for the whole process:
// a first table is zoomed wider than itself, then back.
TEST_F(WarmUp, AFirstTableZoomedWiderThanItself) {
  OpenTable(3);
  for (const int32_t zoom : {150, 100}) {
    Orders().Set(kListZoom, zoom);
    InvalidateRect(hwnd, nullptr, TRUE);
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
}

TEST_F(TableMenus, ACellsMenuCopiesItsCellTheSelectedRowsOrAllTheRows) {
  OpenTable(3);
  face->SelectionneLigne(0);
  face->AjouteSelection(1);
  // The menu over a selected row keeps the selection.
  MenuOnScreen::SaveAs(L"table_cell_menu");
  ASSERT_TRUE(Choose(CellPoint(1, 1), 0));
  EXPECT_NE(MenuOnScreen::Find(kCopy), nullptr);
  EXPECT_NE(MenuOnScreen::Find(kCopyCell), nullptr);
  EXPECT_NE(MenuOnScreen::Find(kCopyAll), nullptr);
  EmptyTheClipboard();
  ASSERT_TRUE(Choose(CellPoint(1, 1), kCopy));
  EXPECT_EQ(ClipboardText(), L"0\tTown 0\t0\r\n1\tTown 1\t3");
  ASSERT_TRUE(Choose(CellPoint(1, 1), kCopyCell));
  EXPECT_EQ(ClipboardText(), L"Town 1");
  ASSERT_TRUE(Choose(CellPoint(1, 1), kCopyAll));
  EXPECT_EQ(ClipboardText(), L"0\tTown 0\t0\r\n1\tTown 1\t3\r\n2\tTown 2\t6");
}

// A right press on a row that is not selected makes it the current and only selected row before the menu shows; a
// table that refuses every menu, or a column whose control refuses it, shows none, and the table's refusal keeps the
// selection as it was.
TEST_F(TableMenus, ARightPressSelectsItsRowAndTheMenuShowsOnlyWherePermitted) {
  OpenTable(3);
  face->SelectionneLigne(0);
  face->AjouteSelection(1);
  EmptyTheClipboard();
  ASSERT_TRUE(Choose(CellPoint(2, 1), kCopy));
  EXPECT_EQ(ClipboardText(), L"2\tTown 2\t6");
  EXPECT_EQ(Orders().Text(Property::kValue), L"3");
  // Over a column whose control refuses every menu: the row is still selected, and no menu shows.
  host::HostValue none{std::wstring(L"<NO CONTEXT MENU>")};
  Set(Column(1), Property::kPopupMenu, none);
  EXPECT_FALSE(Choose(CellPoint(1, 1), 0));
  EXPECT_EQ(Orders().Text(Property::kValue), L"2");
  ASSERT_TRUE(Choose(CellPoint(0, 0), 0)) << "another column keeps the table's menu";
  EXPECT_EQ(Orders().Text(Property::kValue), L"1");
  // A table that refuses every menu: the press selects nothing.
  Orders().Set(Property::kPopupMenu, std::wstring(L"<NO CONTEXT MENU>"));
  EXPECT_FALSE(Choose(CellPoint(2, 0), 0));
  EXPECT_EQ(Orders().Text(Property::kValue), L"1");
}

// A table that shows its rows across takes a right press on a strip's cell for that strip's row, which the
// press selects, and for that cell, which the menu copies.
TEST_F(TableMenus, ARightClickAcrossATransposedTableSelectsTheStripsRowAndCopiesTheCellUnderIt) {
  transposed = 1;
  OpenTable(3);
  // The middle of a row's strip across, and of a column's cells down, on the screen.
  const auto cell = [&](int32_t row, int32_t column) {
    RECT title{};
    face->GetRectangleTitreColonne(column, &title);
    POINT point{row * RowPitch() + RowPitch() / 2, (title.top + title.bottom) / 2};
    ClientToScreen(hwnd, &point);
    return point;
  };
  struct Case {
    int32_t row, column;
    const wchar_t* text;
  };
  for (const Case& c : {Case{2, 1, L"Town 2"}, Case{1, 0, L"1"}, Case{0, 1, L"Town 0"}}) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << ", column " << c.column);
    EmptyTheClipboard();
    ASSERT_TRUE(Choose(cell(c.row, c.column), kCopyCell));
    EXPECT_EQ(ClipboardText(), c.text);
    EXPECT_EQ(Orders().Text(Property::kValue), std::to_wstring(c.row + 1));
  }
}

// A command that reaches the table from an accelerator, with no menu shown, is the table's too.
TEST_F(TableMenus, AnAcceleratorsCommandRunsTheTablesOwnCommand) {
  OpenTable(3);
  EmptyTheClipboard();
  SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(kCopyAll, 1), 0);
  EXPECT_EQ(ClipboardText(), L"0\tTown 0\t0\r\n1\tTown 1\t3\r\n2\tTown 2\t6");
}

TEST_F(TableMenus, TheColumnsSubMenuHidesAColumnButNeverTheLastOne) {
  OpenTable(3);
  ASSERT_TRUE(Choose(CellPoint(0, 0), kFirstColumn + 2, 0));
  ASSERT_EQ(MenuOnScreen::SubItems().size(), 3u);
  EXPECT_TRUE(MenuOnScreen::SubItems()[2].checked);
  EXPECT_EQ(Visible(2), L"0");
  ASSERT_TRUE(Choose(CellPoint(0, 0), kFirstColumn + 1, 0));
  ASSERT_EQ(MenuOnScreen::SubItems().size(), 3u);
  EXPECT_FALSE(MenuOnScreen::SubItems()[2].checked);
  // Only "Code" is left: choosing it keeps it.
  ASSERT_TRUE(Choose(CellPoint(0, 0), kFirstColumn, 0));
  EXPECT_TRUE(MenuOnScreen::SubItems()[0].checked);
  EXPECT_FALSE(MenuOnScreen::SubItems()[1].checked);
  EXPECT_EQ(Visible(0), L"1");
}

// A column option of a menu that the library draws, clicked with the real mouse, shows or hides its column while the
// menu stays open with the option's tick changed; Escape closes it.
TEST_F(TableMenus, AColumnOptionOfADrawnMenuKeepsTheMenuOpenWhileItHidesTheColumn) {
  const DrawnMenuRun run = HideTheThirdColumnFromTheDrawnMenu();
  ASSERT_TRUE(run.menu) << "the menu drawn by the library showed";
  ASSERT_TRUE(run.columns) << "its columns sub-menu opened";
  EXPECT_EQ(run.popupsAfter, 2) << "the menu and its sub-menu stay open";
  EXPECT_EQ(run.hiddenWhileOpen, L"0") << "the column hid while the menu showed";
  EXPECT_GT(run.tickedBefore, 10);
  EXPECT_LT(run.tickedAfter, run.tickedBefore / 2) << "the option lost its tick";
  EXPECT_EQ(Visible(2), L"0");
  EXPECT_EQ(Visible(3), L"1");
}

TEST_F(TableMenus, AZoomedTableOffersTheZoomBackToAHundred) {
  OpenTable(3);
  ASSERT_TRUE(Choose(CellPoint(0, 0), 0));
  EXPECT_EQ(MenuOnScreen::Find(kZoom100), nullptr);
  Orders().Set(kListZoom, 150);
  ox::test::PumpPending();
  ASSERT_TRUE(Choose(CellPoint(0, 0), kZoom100));
  EXPECT_EQ(Orders().Text(kListZoom), L"100");
}

// A right click on the edit that stands over a cell shows the table's menu once the table names one, the column's
// control naming none; before, the edit's own.
TEST_F(TableMenus, TheEditOverACellShowsTheTablesMenuOnceTheTableNamesOne) {
  constexpr UINT kLog = 301;
  constexpr UINT kCut = 31916;  // the edit's "cut"
  Control design = Table(L"Orders").At(16, 16, 320, 160);
  auto& part = design.Own<TablePart>();
  part.Column(L"Code", Edit(L"cellCode"), 80).Column(L"Town", Edit(L"cellTown"), 80);
  part.editMode = 1;
  Window tables = Window(L"Tables")
                      .Size(380, 220)
                      .PopupMenu(L"MnuTable", {Option(L"OptLog", L"&Log", kLog)})
                      .Add(std::move(design));
  ASSERT_NE(FindOrders(Open(tables)), nullptr);
  face->nAjouteLigneTexte(L"1\tParis", 0);
  SetForegroundWindow(window->Hwnd());
  ox::test::PumpPending();
  mouse.Click(CellPoint(0, 1));
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  const HWND editor = GetFocus();
  ASSERT_TRUE(editor && GetParent(editor) == hwnd) << "the town's edit stands over the cell";
  RECT rc{};
  GetWindowRect(editor, &rc);
  const POINT centre{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  ASSERT_TRUE(Choose(centre, 0));
  EXPECT_EQ(MenuOnScreen::Find(kLog), nullptr);
  EXPECT_NE(MenuOnScreen::Find(kCut), nullptr) << "the edit's own menu";
  Orders().Set(Property::kPopupMenu, std::wstring(L"MnuTable"));
  ASSERT_TRUE(Choose(centre, 0));
  EXPECT_NE(MenuOnScreen::Find(kLog), nullptr) << "the table's menu";
  EXPECT_EQ(MenuOnScreen::Find(kCut), nullptr);
  EXPECT_EQ(GetFocus(), editor) << "the editing goes on";
}

// A key that the table does not take itself runs the option whose shortcut it is in a shown column's own menu.
TEST_F(TableMenus, AShortcutOfAColumnsOwnMenuRunsItsOption) {
  constexpr int32_t kCtrlP = 0x20000050;
  MenuItem print = Option(L"OptPrint", L"&Print", 201);
  print.shortcut = kCtrlP;
  Control design = Table(L"Orders").At(16, 16, 320, 160);
  design.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 80).Column(L"Town", Edit(L"cellTown"), 80);
  Window tables = Window(L"Tables").Size(380, 220).PopupMenu(L"MnuTown", {print}).Add(std::move(design));
  ASSERT_NE(FindOrders(Open(tables)), nullptr);
  face->nAjouteLigneTexte(L"1\tParis", 0);
  host::HostValue menuName(std::wstring(L"MnuTown"));
  Set(Column(1), Property::kPopupMenu, menuName);
  int runs = 0;
  ControlHandle(TheHost(), window->Name(), L"OptPrint", tables.MenuIdentifier(L"OptPrint")).On(Event::kMenuOption, [&] {
    ++runs;
  });
  SetForegroundWindow(window->Hwnd());
  SetFocus(hwnd);
  ox::test::PumpPending();
  keyboard.Chord({VK_CONTROL, 'P'});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return runs == 1; })) << runs;
}

// A column's menu named with a plus sign joins the table's own options, before or after them, with one separator
// between the two groups and none at either end.
TEST_F(TableMenus, AColumnsMenuMergedWithThePlusSignHasOneSeparatorBetweenTheGroups) {
  constexpr UINT kLog = 301;
  Control design = Table(L"Orders").At(16, 16, 320, 160);
  design.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 80).Column(L"Town", Edit(L"cellTown"), 80);
  Window tables =
      Window(L"Tables").Size(380, 220).PopupMenu(L"MnuCol", {Option(L"OptLog", L"&Log", kLog)}).Add(std::move(design));
  ASSERT_NE(FindOrders(Open(tables)), nullptr);
  face->nAjouteLigneTexte(L"1\tParis", 0);
  SetForegroundWindow(window->Hwnd());
  ox::test::PumpPending();
  for (const wchar_t* name : {L"+MnuCol", L"MnuCol+"}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
    host::HostValue menuName{std::wstring(name)};
    Set(Column(1), Property::kPopupMenu, menuName);
    ASSERT_TRUE(Choose(CellPoint(0, 1), 0));
    const std::vector<MenuOnScreen::Item>& items = MenuOnScreen::Items();
    ASSERT_GE(items.size(), 3u);
    EXPECT_FALSE(items.front().separator);
    EXPECT_FALSE(items.back().separator);
    for (size_t i = 1; i < items.size(); ++i)
      EXPECT_FALSE(items[i - 1].separator && items[i].separator) << "two separators at " << i;
    const auto log = std::find_if(items.begin(), items.end(), [](const MenuOnScreen::Item& i) { return i.id == kLog; });
    ASSERT_NE(log, items.end());
    if (name[0] == L'+') {
      EXPECT_EQ(log + 1, items.end()) << "the column's menu comes last";
      EXPECT_TRUE((log - 1)->separator);
    } else {
      EXPECT_EQ(log, items.begin()) << "the column's menu comes first";
      EXPECT_TRUE((log + 1)->separator);
    }
    EXPECT_NE(MenuOnScreen::Find(kCopyAll), nullptr) << "with the table's own options";
  }
}

TEST_F(TableMenus, TheHeadersStartsWithThenATypedTextAndEnterKeepTheMatchingRowsAndTheFilterIsSaved) {
  OpenTable(40, true);
  MenuOnScreen::SaveAs(L"table_header_menu");
  ASSERT_TRUE(Choose(Title(1), kStartsWith, 0));
  EXPECT_NE(MenuOnScreen::Find(31974), nullptr);  // the search option
  ASSERT_TRUE(ox::test::PumpUntil([] { return GetFocus() != nullptr; }));
  keyboard.Type(L"Town 1");
  // The rows follow the typing: each change of the entry filters them.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 11; })) << "before Enter";
  keyboard.Press(VK_RETURN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 11; }));
  CloseOrders();
  EXPECT_EQ(ox::test::Persisted(store, L"FiltreXev"), L"1\tTown\t31979\tTown 1\t110");
  host::UsePersistence(store);
  OpenTable(40, true);
  EXPECT_EQ(face->nGetNbLignes(), 11);
  // The user is told that the saved filter applies: the column, the kind and the value.
  ASSERT_TRUE(ox::test::PumpUntil([] { return !LastToastArguments().empty(); }));
  const std::wstring toast = LastToastArguments()[0];
  EXPECT_NE(toast.find(L"Town\x1BPG- starts with \x1BPG+Town 1\x1BPG-"), std::wstring::npos) << toast;
  CloseToast();
  // Removing it from the menu brings every row back.
  ASSERT_TRUE(Choose(Title(1), 31976));
  EXPECT_EQ(face->nGetNbLignes(), 40);
}

// The search button of a filtered column's title opens its entry on the column's condition, its text selected, to be
// changed; Escape closes it and the filter stays.
TEST_F(TableMenus, TheSearchButtonOfAFilteredTitleOpensItsEntryOnTheConditionSelected) {
  ASSERT_NO_FATAL_FAILURE(OpenTownsStartingWithTown1());
  ASSERT_EQ(face->nGetNbLignes(), 11) << "the filter stays when the entry closes";
  RECT title{};
  face->GetRectangleTitreColonne(1, &title);
  // The button is the glyph's cell in the title's lower right corner, 11 pixels square at 96 dpi.
  POINT button{title.right - Screen::Scaled(7), -Screen::Scaled(6)};
  ClientToScreen(hwnd, &button);
  mouse.Click(button);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() != hwnd && IsWindowVisible(GetFocus()); }));
  const HWND entry = GetFocus();
  wchar_t text[64]{};
  GetWindowTextW(entry, text, 64);
  EXPECT_STREQ(text, L"Town 1");
  DWORD start = 0, end = 0;
  SendMessageW(entry, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 6u) << "the whole condition is selected";
  keyboard.Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindowVisible(entry); }));
  EXPECT_EQ(face->nGetNbLignes(), 11);
}

// The title menu's search takes the column's condition away, sorts on the column and opens an empty entry on the
// title; what the user types there moves to the first row whose cell begins with it, and the rows stay all shown.
TEST_F(TableMenus, TheSearchOptionDropsTheColumnsFilterAndTheTypedTextFindsItsRow) {
  ASSERT_NO_FATAL_FAILURE(OpenTownsStartingWithTown1());
  ASSERT_TRUE(Choose(Title(1), 31974));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 40; })) << "the filter is taken away";
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() != hwnd && IsWindowVisible(GetFocus()); }));
  const HWND entry = GetFocus();
  EXPECT_EQ(GetWindowTextLengthW(entry), 0) << "the entry opens empty";
  // A search runs in the column's order: the rows are sorted on the towns as texts.
  EXPECT_EQ(CellText(2, 1), L"Town 10");
  keyboard.Type(L"Town 3");
  // The row found is the first one, in the order shown, whose town begins with the text typed.
  int32_t first = -1;
  for (int32_t r = 0; r < 40 && first < 0; ++r)
    if (CellText(r, 1).rfind(L"Town 3", 0) == 0) first = r;
  ASSERT_GE(first, 0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == std::to_wstring(first + 1); }))
      << Orders().Text(Property::kValue) << " for row " << first;
  EXPECT_EQ(face->nGetNbLignes(), 40) << "a search keeps every row";
  keyboard.Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindowVisible(entry); }));
  EXPECT_EQ(face->nGetNbLignes(), 40);
}

// The between option of a date column's filter opens the automatic features' window of the two bounds, with the
// column's mask and display format; the bounds that it answers keep the rows from the one to the other, and a window
// that answers nothing leaves the rows. The project's English window is taken when it knows one.
TEST_F(TableMenus, TheBetweenOptionOfADateColumnFiltersOnTheBoundsThatItsWindowAnswers) {
  constexpr UINT kBetween = 32082;
  std::map<uint32_t, std::wstring> texts = kTexts;
  texts[7671] = L"Between";
  TheHost().Library().UseHostTexts(texts);
  Control design = Table(L"Orders").At(16, 16, 320, 160);
  Control day = Edit(L"cellDay");
  day.Own<EditPart>().Kind(EditKind::kDate).Mask(L"JJ/MM/AAAA");
  design.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 80).Column(L"Day", std::move(day), 100);
  ASSERT_NE(OpenOrders(std::move(design), 380, 220), nullptr);
  for (const wchar_t* row : {L"1\t20270101", L"2\t20270115", L"3\t20270120", L"4\t20270201"})
    face->nAjouteLigneTexte(row, 0);
  SetForegroundWindow(window->Hwnd());
  ox::test::PumpPending();
  std::vector<host::VmWindowRun> runs;
  std::wstring answer;
  const auto between = [&](const host::VmWindowRun& run) {
    runs.push_back(run);
    host::VmWindowAnswer reply;
    reply.opened = reply.returned = true;
    reply.text = answer;
    return reply;
  };
  host::SetVmWindow(L"OmbrixXev_Entre2Bornes", between);
  host::SetVmWindow(L"OmbrixXev_Between2Bounds", between);
  // Nothing answered: the rows stay.
  ASSERT_TRUE(Choose(Title(1), kBetween, 0));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].name, L"OmbrixXev_Entre2Bornes");
  EXPECT_TRUE(runs[0].modal);
  ASSERT_EQ(runs[0].arguments.size(), 2u);
  EXPECT_EQ(runs[0].arguments[0], L"JJ/MM/AAAA");
  EXPECT_EQ(face->nGetNbLignes(), 4);
  answer = L"20270110\t20270131";
  host::RegisterDescription(L"OmbrixXev_Between2Bounds", {0}, host::kInternalWindow);
  host::Answers().messageOwner = window->Hwnd();
  ASSERT_TRUE(Choose(Title(1), kBetween, 0));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].name, L"OmbrixXev_Between2Bounds");
  EXPECT_EQ(face->nGetNbLignes(), 2);
  host::UnregisterDescription(L"OmbrixXev_Between2Bounds");
  host::Answers().messageOwner = nullptr;
  host::SetVmWindow(L"OmbrixXev_Entre2Bornes", nullptr);
  host::SetVmWindow(L"OmbrixXev_Between2Bounds", nullptr);
}

// The typed "starts with" reads the rows as the user does: "evry" keeps the town written with its accent.
TEST_F(TableMenus, TheHeadersStartsWithIgnoresTheAccentsOfTheRows) {
  OpenTable(3);
  ASSERT_NE(face, nullptr);
  face->nAjouteLigneTexte(L"3\t\u00C9vry\t9", 0);
  ASSERT_EQ(face->nGetNbLignes(), 4);
  ASSERT_TRUE(Choose(Title(1), kStartsWith, 0));
  ASSERT_TRUE(ox::test::PumpUntil([] { return GetFocus() != nullptr; }));
  keyboard.Type(L"evry");
  keyboard.Press(VK_RETURN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 1; })) << face->nGetNbLignes();
}

// A table whose typed entries filter: the first character typed on it opens the title's entry with the table's
// filter kind, and the rows follow the entry.
TEST_F(TableMenus, ATypedCharacterFiltersWithTheTablesDefaultFilterKind) {
  OpenTable(40, false, kStartsWith);
  SetFocus(hwnd);
  ox::test::PumpPending();
  keyboard.Type(L"1");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 11; })) << face->nGetNbLignes();
  keyboard.Press(VK_ESCAPE);
  ox::test::PumpPending();
}

// A title's menu ends with the colour sub-menu, whose colours colour that column's texts.
TEST_F(TableMenus, TheTitlesMenuEndsWithTheColoursThatColourItsColumn) {
  std::map<uint32_t, std::wstring> texts = kTexts;
  texts[7663] = L"Colours";
  texts[7664] = L"No colour";
  TheHost().Library().UseHostTexts(texts);
  OpenTable(3);
  ASSERT_TRUE(Choose(Title(1), 0));
  const std::vector<MenuOnScreen::Item> items = MenuOnScreen::Items();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back().id, UINT(-1)) << "a sub-menu ends the menu";
  int last = -1;
  for (const MenuOnScreen::Item& item : items)
    if (item.id == UINT(-1)) ++last;
  const std::wstring before = Get(Column(1), Property::kTextColour).text;
  ASSERT_TRUE(Choose(Title(1), kFirstColour, last));
  EXPECT_NE(Get(Column(1), Property::kTextColour).text, before);
  EXPECT_EQ(Get(Column(0), Property::kTextColour).text, before) << "the other columns keep theirs";
}

// The title's entry takes its column's kind of input: over a column of numbers it takes digits only.
TEST_F(TableMenus, TheEntryOfANumberColumnsTitleTakesDigitsOnly) {
  OpenTable(3, false, 0, true);
  ASSERT_TRUE(Choose(Title(2), kEqual, 0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() != nullptr && GetFocus() != hwnd; }));
  keyboard.Type(L"a1b2");
  ox::test::PumpPending();
  wchar_t text[32] = {};
  GetWindowTextW(GetFocus(), text, 32);
  EXPECT_STREQ(text, L"12");
  keyboard.Press(VK_ESCAPE);
  ox::test::PumpPending();
}

// A number typed in the title's entry of a masked number column filters on the number, not on the text that the
// mask shows for it.
TEST_F(TableMenus, AMaskedNumberTypedInTheTitlesEntryFiltersOnItsValue) {
  constexpr UINT kGreaterOrEqual = 31987;
  std::map<uint32_t, std::wstring> texts = kTexts;
  texts[5547] = L"Greater or equal";
  TheHost().Library().UseHostTexts(texts);
  OpenTable(0, false, 0, true, L"999 999");
  for (int r = 0; r < 6; ++r)
    face->nAjouteLigneTexte((std::to_wstring(r) + L"\tTown\t" + std::to_wstring(r * 500)).c_str(), 0);
  ASSERT_TRUE(Choose(Title(2), kGreaterOrEqual, 0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() != nullptr && GetFocus() != hwnd; }));
  keyboard.Type(L"1500");
  ox::test::PumpPending();
  wchar_t text[32] = {};
  GetWindowTextW(GetFocus(), text, 32);
  keyboard.Press(VK_RETURN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; }))
      << face->nGetNbLignes() << " rows after typing, shown as " << testing::PrintToString(std::wstring(text));
}

// The title's entry opened from the menu closes at a press on the header band beside the titles.
TEST_F(TableMenus, APressOnTheHeaderBandBesideTheTitlesClosesTheTitlesEntry) {
  OpenTable(40);
  ASSERT_TRUE(Choose(Title(1), kStartsWith, 0));
  ASSERT_TRUE(ox::test::PumpUntil([] { return GetFocus() != nullptr; }));
  const HWND entry = GetFocus();
  ASSERT_NE(entry, hwnd);
  ASSERT_TRUE(IsWindowVisible(entry));
  // Past the three titles and short of the menu button at the band's end.
  POINT beside{ox::test::Screen::Scaled(3 * 80 + 20), -face->nGetHauteurEntete() / 2};
  ClientToScreen(hwnd, &beside);
  mouse.Click(beside);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindowVisible(entry); })) << "the entry closes";
}

// A right click on the header band beside the titles opens the menu of the title at the band's start: its filter
// keeps the rows whose first column starts with what is typed.
TEST_F(TableMenus, ARightClickOnTheBandBesideTheTitlesOpensTheFirstTitlesMenu) {
  OpenTable(40);
  POINT beside{ox::test::Screen::Scaled(3 * 80 + 20), -face->nGetHauteurEntete() / 2};
  ClientToScreen(hwnd, &beside);
  ASSERT_TRUE(Choose(beside, kStartsWith, 0)) << "no menu showed";
  ASSERT_TRUE(ox::test::PumpUntil([] { return GetFocus() != nullptr; }));
  keyboard.Type(L"1");
  keyboard.Press(VK_RETURN);
  // The codes 1 and 10 to 19.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 11; })) << face->nGetNbLignes() << " rows";
}

TEST_F(TableMenus, ALeftClickOnTheHeadersMenuButtonOpensTheTablesMenu) {
  const POINT button = OpenTableEndingOnTheMenuButton();
  MenuOnScreen::Choose(0);
  mouse.Click(button);
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  EXPECT_NE(GetCapture(), hwnd) << "the button is up again";
}

// The application's procedure for the table's context-menu message hears of the menu of the header's button first,
// with the table's window and the menu's place on the screen; when it answers the message no menu shows, and when
// it does not the table's menu shows as before.
TEST_F(TableMenus, TheProcedureForTheContextMenuMessageAnswersBeforeTheHeadersMenu) {
  const POINT button = OpenTableEndingOnTheMenuButton();
  static int released = 0;  // written when the table closes, after the test's own scope
  auto* procedure = new ox::test::Procedure(released);
  bool answers = true;
  procedure->code = [&] {
    if (answers) ox::host::AnswerEvent(1);
  };
  face->InterceptMessage(WM_CONTEXTMENU, procedure);

  MenuOnScreen::Choose(0);
  mouse.Click(button);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(procedure->arguments.size(), 1u);
  ASSERT_EQ(procedure->entiers.size(), 3u);
  EXPECT_EQ(procedure->entiers[0], int32_t(WM_CONTEXTMENU));
  EXPECT_EQ(procedure->entiers[1], int32_t(reinterpret_cast<INT_PTR>(hwnd)));
  const POINT place{int16_t(LOWORD(procedure->entiers[2])), int16_t(HIWORD(procedure->entiers[2]))};
  EXPECT_LE(std::abs(place.x - button.x), ox::test::Screen::Scaled(16));
  EXPECT_GE(place.y, button.y);
  EXPECT_FALSE(MenuOnScreen::WaitSeenAndClosed()) << "the procedure took the menu's place";

  answers = false;
  MenuOnScreen::Choose(0);
  mouse.Click(button);
  EXPECT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  EXPECT_EQ(procedure->arguments.size(), 2u);
  procedure->code = nullptr;  // the test's flag leaves with its scope
}

TEST_F(TableMenus, TheRememberSortOptionTurnsOnAndIsSavedForTheNextOpening) {
  OpenTable(3);
  EXPECT_EQ(Orders().Text(Property::kRememberSort), L"0");
  ASSERT_TRUE(Choose(Title(0), kRememberSort));
  EXPECT_EQ(Orders().Text(Property::kRememberSort), L"1");
  CloseOrders();
  EXPECT_EQ(ox::test::Persisted(store, L"MemoriseTriXev"), L"1");
  host::UsePersistence(store);
  OpenTable(3);
  EXPECT_EQ(Orders().Text(Property::kRememberSort), L"1");
  // Chosen again, it turns off.
  ASSERT_TRUE(Choose(Title(0), kRememberSort));
  EXPECT_EQ(Orders().Text(Property::kRememberSort), L"0");
}

}  // namespace
}  // namespace ox::authoring
