// A combo box whose drop-down is a table, on a window that the library opens by name, through the real DLLs with
// real keys: its closed field shows the display column's cell of the chosen row, a typed first letter chooses the
// row whose display cell begins with it, and the standard combo queries answer with the display column.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <map>
#include <string>
#include <tuple>

#include <ox220obj/combo_table_interface.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/exports.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/combo_table.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The code column is narrow and holds one letter; the name column, the display column, holds long names.
Control Towns(const wchar_t* name, const wchar_t* display) {
  Control design = ComboTable(name).At(16, 16, 220, 24);
  design.Own<ComboTablePart>()
      .Column(L"Code", Edit(L"cellCode"), 40)
      .Column(L"TownName", Edit(L"cellName"), 160)
      .Display(display);
  return design;
}

class ComboTableOnAWindow : public AuthoredWindowTest {
 protected:
  // The interface object of a table combo of an open window; the caller releases it.
  static IInterfaceChampComboTable* Face(const ControlHandle& combo) {
    auto* root = static_cast<IObjetRacine*>(combo.Object());
    void* face = root ? root->pclGetInterface() : nullptr;
    return face ? static_cast<IInterfaceChampComboTable*>(static_cast<IInterfaceChampType*>(face)) : nullptr;
  }
  ControlHandle OpenTowns(const wchar_t* display = L"TownName") {
    OpenWindow& window = Open(Window(L"TableCombos").Size(280, 120).Add(Towns(L"Town", display)));
    opened = &window;
    ControlHandle town = window[L"Town"];
    IInterfaceChampComboTable* face = Face(town);
    EXPECT_NE(face, nullptr);
    if (face) {
      for (const wchar_t* row : {L"B\tBerne", L"C\tCork", L"W\tWellington Harbour"}) face->nAjouteLigne(row);
      face->nLibere();
    }
    return town;
  }
  // Gives the focus to the combo by a click on its field; the drop-down that the click opens is closed again.
  void Focus(const ControlHandle& combo) {
    const RECT r = combo.ScreenRect();
    mouse.Click(POINT{r.left + ox::test::Screen::Scaled(20), (r.top + r.bottom) / 2});
    ox::test::PumpFor(std::chrono::milliseconds(150));
    if (SendMessageW(combo.Hwnd(), CB_GETDROPPEDSTATE, 0, 0)) keys.Press(VK_ESCAPE);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(combo.Hwnd(), CB_GETDROPPEDSTATE, 0, 0) == 0; }));
  }
  static LRESULT Current(const ControlHandle& combo) { return SendMessageW(combo.Hwnd(), CB_GETCURSEL, 0, 0); }
  // The rightmost column of the field, short of the focus rectangle and the button, where a line through the
  // text's middle holds a pixel of another colour than the field's (the band's most frequent colour).
  static int RightmostText(const ControlHandle& combo) {
    RECT client{};
    GetClientRect(combo.Hwnd(), &client);
    const auto capture = ox::test::Capture::Window(combo.Hwnd());
    const int top = client.bottom / 2 - ox::test::Screen::Scaled(3);
    const int bottom = client.bottom / 2 + ox::test::Screen::Scaled(3);
    const int left = ox::test::Screen::Scaled(5);
    const int right = client.right - ox::test::Screen::Scaled(30);
    std::map<COLORREF, int> counts;
    for (int x = left; x < right; ++x)
      for (int y = top; y < bottom; ++y) ++counts[capture.Pixel({x, y})];
    COLORREF background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
      if (count > most) std::tie(background, most) = std::tie(colour, count);
    int rightmost = -1;
    for (int x = left; x < right; ++x)
      for (int y = top; y < bottom; ++y)
        if (!ox::test::Near(capture.Pixel({x, y}), background, 60)) rightmost = x;
    return rightmost;
  }

  // Opens the drop-down with F4 and drags, in its first row, the border between the code and the name columns
  // 30 pixels to the right: where the name's text began in that row before and after.
  std::pair<int, int> DragTheDropDownsColumnBorder(const ControlHandle& combo) {
    using ox::test::Screen;
    keys.Press(VK_F4);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(combo.Hwnd(), CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(combo.Hwnd(), &info)) return {-1, -1};
    const HWND list = info.hwndList;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(list) != FALSE; }));
    ox::test::PumpFor(std::chrono::milliseconds(200));
    const auto dark = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110; };
    // The first text band in the code column: the first row's letter.
    const int codeRight = Screen::Scaled(38);
    int top = -1, bottom = -1;
    {
      const auto capture = ox::test::Capture::Window(list);
      for (int y = 0; y < Screen::Scaled(60) && bottom < 0; ++y) {
        bool ink = false;
        for (int x = 0; x < codeRight && !ink; ++x) ink = dark(capture.Pixel({x, y}));
        if (ink && top < 0) top = y;
        if (!ink && top >= 0) bottom = y;
      }
    }
    if (top < 0 || bottom <= top) return {-1, -1};
    const int row = (top + bottom) / 2;
    const auto nameStart = [&] {
      const auto capture = ox::test::Capture::Window(list);
      for (int x = Screen::Scaled(43); x < Screen::Scaled(200); ++x)
        for (int y = top; y < bottom; ++y)
          if (dark(capture.Pixel({x, y}))) return x;
      return -1;
    };
    const int before = nameStart();
    const auto screenPoint = [&](int x) {
      POINT p{x, row};
      ClientToScreen(list, &p);
      return p;
    };
    // The border, found by the cursor that the pointer takes over it.
    mouse.MoveTo(screenPoint(Screen::Scaled(20)));
    ox::test::PumpFor(std::chrono::milliseconds(60));
    CURSORINFO cursor{};
    cursor.cbSize = sizeof cursor;
    GetCursorInfo(&cursor);
    const HCURSOR arrow = cursor.hCursor;
    int border = -1;
    for (int x = Screen::Scaled(34); x <= Screen::Scaled(46) && border < 0; ++x) {
      mouse.MoveTo(screenPoint(x));
      ox::test::PumpFor(std::chrono::milliseconds(40));
      GetCursorInfo(&cursor);
      if (cursor.hCursor != arrow) border = x;
    }
    if (border < 0) return {before, -1};
    mouse.Press(screenPoint(border));
    ox::test::PumpFor(std::chrono::milliseconds(60));
    for (int step = 1; step <= 6; ++step) {
      mouse.MoveTo(screenPoint(border + step * Screen::Scaled(5)));
      ox::test::PumpFor(std::chrono::milliseconds(40));
    }
    mouse.Release(screenPoint(border + Screen::Scaled(30)));
    ox::test::PumpFor(std::chrono::milliseconds(200));
    return {before, nameStart()};
  }
  void CloseDropDown(const ControlHandle& combo) {
    keys.Press(VK_ESCAPE);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(combo.Hwnd(), CB_GETDROPPEDSTATE, 0, 0) == 0; }));
  }

  OpenWindow* opened = nullptr;
  ox::test::Mouse mouse;
  ox::test::Keyboard keys;
};

// Towns in three columns under titles, with room for the drop-down's frame and a scroll bar; six rows, the third
// chosen.
class TableComboDropDown : public ComboTableOnAWindow {
 protected:
  // By default, columns that fit the drop-down's width, and room for the titles, six rows and the grip's room under
  // them.
  ControlHandle OpenChosen(int townWidth = 120, int countryWidth = 110, int codeWidth = 60, int height = 156) {
    Control design = ComboTable(L"Town").At(16, 16, 220, 24);
    design.Own<ComboTablePart>()
        .Column(L"Town", Edit(L"cellTown"), townWidth)
        .Column(L"Country", Edit(L"cellCountry"), countryWidth)
        .Column(L"Code", Edit(L"cellCode"), codeWidth)
        .DropDownSize(310, height)
        .Display(L"Town");
    OpenWindow& window = Open(Window(L"TableCombos").Size(400, 260).Add(design));
    opened = &window;
    ControlHandle town = window[L"Town"];
    if (IInterfaceChampComboTable* face = Face(town)) {
      for (const wchar_t* row : {L"Bern\tSwitzerland\tBRN", L"Cork\tIreland\tORK", L"Dublin\tIreland\tDUB",
                                 L"Florence\tItaly\tFLR", L"Geneva\tSwitzerland\tGVA", L"Helsinki\tFinland\tHEL"})
        face->nAjouteLigne(row);
      face->SelectionneLigne(2);
      face->nLibere();
    }
    return town;
  }
  // The rows of the list's client area, at its left, in the selection's colour: {first, last}, or {-1, -1}.
  static std::pair<int, int> HighlightedBand(HWND list) {
    const auto capture = ox::test::Capture::Window(list);
    const COLORREF selection = GetSysColor(COLOR_HIGHLIGHT);
    int first = -1, last = -1;
    for (int y = 0; y < capture.Height(); ++y)
      if (ox::test::Near(capture.Pixel({ox::test::Screen::Scaled(4), y}), selection, 40)) {
        if (first < 0) first = y;
        last = y;
      }
    return {first, last};
  }
  // Twelve rows, more than the drop-down shows, and the drop-down opened with the pointer away from it: its window.
  HWND OpenWithMoreRows(const ControlHandle& town) {
    if (IInterfaceChampComboTable* face = Face(town)) {
      for (const wchar_t* row : {L"Kiel\tGermany\tKEL", L"Lyon\tFrance\tLYS", L"Milan\tItaly\tMIL",
                                 L"Nice\tFrance\tNCE", L"Oslo\tNorway\tOSL", L"Porto\tPortugal\tOPO"})
        face->nAjouteLigne(row);
      face->nLibere();
    }
    return OpenDropDown(town);
  }
  // The combo of the design on a window, filled by a program with 200 towns before its window first shows, a cell
  // for each of its columns (a name, a code, then a number), and the row kFarRow chosen while they are added.
  static constexpr int kFarRow = 100;
  ControlHandle OpenWithAFarRowChosen(const Control& design, int columns) {
    opened_.push_back(std::make_unique<OpenWindow>(TheHost().Open(Window(L"TableCombos").Size(400, 260).Add(design))));
    opened = opened_.back().get();
    ControlHandle town = (*opened)[L"Town"];
    if (IInterfaceChampComboTable* face = Face(town)) {
      for (int n = 0; n < 200; ++n) {
        std::wstring row = L"Town " + std::to_wstring(n) + L"\tT" + std::to_wstring(n);
        if (columns > 2) row += L"\t" + std::to_wstring(n);
        face->nAjouteLigne(row.c_str());
        if (n == kFarRow) face->SelectionneLigne(kFarRow);
      }
      face->nLibere();
    }
    return town;
  }
  // The drop-down opened with the pointer away from it: its window.
  HWND OpenDropDown(const ControlHandle& town) {
    mouse.MoveTo(POINT{2, 2});
    SetFocus(town.Hwnd());
    SendMessageW(town.Hwnd(), CB_SHOWDROPDOWN, TRUE, 0);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(town.Hwnd(), &info)) return nullptr;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(info.hwndList) != FALSE; }));
    ox::test::PumpFor(std::chrono::milliseconds(300));
    return info.hwndList;
  }
  static BOOL CALLBACK CountScrollBar(HWND child, LPARAM data) {
    wchar_t name[32] = {};
    GetClassNameW(child, name, 32);
    if (wcscmp(name, L"OXSCROLLBAR") == 0 && IsWindowVisible(child)) ++*reinterpret_cast<int*>(data);
    return TRUE;
  }
  // The shown bars of a drop-down: the upright one and the one across, by their shape.
  static BOOL CALLBACK FindBars(HWND child, LPARAM data) {
    wchar_t name[32] = {};
    GetClassNameW(child, name, 32);
    if (wcscmp(name, L"OXSCROLLBAR") != 0 || !IsWindowVisible(child)) return TRUE;
    RECT rc{};
    GetWindowRect(child, &rc);
    HWND** found = reinterpret_cast<HWND**>(data);
    *found[rc.bottom - rc.top > rc.right - rc.left ? 0 : 1] = child;
    return TRUE;
  }
  static int VisibleScrollBars(HWND list) {
    int count = 0;
    EnumChildWindows(list, &CountScrollBar, reinterpret_cast<LPARAM>(&count));
    return count;
  }
};

// The system keeps the bitmaps and regions of the first focus rectangle, combo button and drop-down scroll bar that
// it draws.
class WarmUp : public TableComboDropDown {};
TEST_F(WarmUp, AFirstTableComboFocusedWithARowChosen) {
  ControlHandle town = OpenTowns();
  Focus(town);
  keys.Type(L"b");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(town) == 0; }));
  // The first column sized in a drop-down makes system regions of its own.
  DragTheDropDownsColumnBorder(town);
  CloseDropDown(town);
}
TEST_F(WarmUp, AFirstDropDownWithAScrollBar) {
  ControlHandle town = OpenChosen();
  ASSERT_NE(OpenWithMoreRows(town), nullptr);
  CloseDropDown(town);
}

TEST_F(ComboTableOnAWindow, ATypedFirstLetterChoosesTheRowWhoseDisplayCellBeginsWithIt) {
  ControlHandle town = OpenTowns();
  Focus(town);
  keys.Type(L"w");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current(town) == 2; })) << Current(town);
  EXPECT_EQ(town.Text(Property::kDisplayedValue), L"Wellington Harbour");
  ox::test::SaveWindowSheet(town.Hwnd(), L"table_combo_wellington");
  // The field draws the long name, not the one-letter code.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RightmostText(town) > ox::test::Screen::Scaled(100); }))
      << "the text ends at " << RightmostText(town);

  // An upper-case letter finds the row too; a letter that no name begins with changes nothing.
  keys.Type(L"C");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current(town) == 1; })) << Current(town);
  EXPECT_EQ(town.Text(Property::kDisplayedValue), L"Cork");
  ox::test::SaveWindowSheet(town.Hwnd(), L"table_combo_cork");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RightmostText(town) < ox::test::Screen::Scaled(60); }));
  keys.Type(L"x");
  ox::test::PumpFor(std::chrono::milliseconds(150));
  EXPECT_EQ(Current(town), 1);
}

// In a combo table whose field takes typing, the typed text is completed from the display column, not the code.
TEST_F(ComboTableOnAWindow, TypedTextIsCompletedFromTheDisplayColumn) {
  Control design = Towns(L"Town", L"TownName");
  design.Own<ComboTablePart>().Editable(true).Completion(true);
  OpenWindow& window = Open(Window(L"TableCombos").Size(280, 120).Add(std::move(design)));
  ControlHandle town = window[L"Town"];
  IInterfaceChampComboTable* face = Face(town);
  ASSERT_NE(face, nullptr);
  for (const wchar_t* row : {L"L\tLyon", L"P\tParis", L"U\tPau"}) face->nAjouteLigne(row);
  face->nLibere();
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(town.Hwnd(), &info));
  const HWND edit = info.hwndItem;
  ASSERT_TRUE(edit && edit != town.Hwnd());
  const auto text = [&] {
    wchar_t buffer[64] = {};
    GetWindowTextW(edit, buffer, 64);
    return std::wstring(buffer);
  };
  RECT r{};
  GetWindowRect(edit, &r);
  mouse.Click(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  keys.Type(L"pa");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return text() == L"Paris"; })) << text();
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 5u);
  EXPECT_EQ(Current(town), 1);
  // The next letter replaces the completed tail and completes again; "u" is only a code, never completed.
  keys.Type(L"u");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return text() == L"Pau"; })) << text();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(town) == 2; })) << Current(town);
  SetWindowTextW(edit, L"");
  keys.Type(L"u");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(text(), L"u");
}

TEST_F(ComboTableOnAWindow, TheRowTextQueriesAnswerTheDisplayColumnAndMinusOneWithoutABuffer) {
  ControlHandle town = OpenTowns();
  wchar_t text[64] = {};
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text)), 18);
  EXPECT_STREQ(text, L"Wellington Harbour");
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXT, 2, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXTLEN, 0, 0), 5);
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXTLEN, 3, 0), CB_ERR);

  // The interface object names another display column: the queries follow it.
  IInterfaceChampComboTable* face = Face(town);
  ASSERT_NE(face, nullptr);
  EXPECT_STREQ(face->pszGetColonneAffichee(), L"TownName");
  face->SetColonneAffichee(L"Code");
  EXPECT_EQ(face->nGetLargeurPropre(), 1);
  face->nLibere();
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text)), 1);
  EXPECT_STREQ(text, L"W");
}

// F4 opens the drop-down: the table, in its window under the field, with the rows' cells of every column.
TEST_F(ComboTableOnAWindow, F4OpensTheTableUnderTheField) {
  ControlHandle town = OpenTowns();
  Focus(town);
  keys.Press(VK_F4);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(town.Hwnd(), CB_GETDROPPEDSTATE, 0, 0) != 0; }));
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(town.Hwnd(), &info));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(info.hwndList) != FALSE; }));
  ox::test::PumpFor(std::chrono::milliseconds(200));
  RECT list{};
  GetWindowRect(info.hwndList, &list);
  const RECT field = town.ScreenRect();
  EXPECT_GE(list.top, field.bottom - 1);
  EXPECT_GT(list.bottom - list.top, ox::test::Screen::Scaled(40));
  ox::test::SaveWindowSheet(info.hwndList, L"table_combo_open", false);
  keys.Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(town.Hwnd(), CB_GETDROPPEDSTATE, 0, 0) == 0; }));
}

// A display column name that names no column: the field shows nothing, a typed letter finds no row.
TEST_F(ComboTableOnAWindow, WithoutADisplayColumnTypingChoosesNothing) {
  ControlHandle town = OpenTowns(L"Nowhere");
  Focus(town);
  keys.Type(L"c");
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(Current(town), CB_ERR);
  EXPECT_EQ(town.Text(Property::kDisplayedValue), L"");
  wchar_t text[8] = {L'?'};
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)), 0);
  EXPECT_STREQ(text, L"");
}

// In the open drop-down, a press on the border between two columns in the rows sizes the first column as the
// pointer moves, as in any table; the release ends the sizing without choosing the row or closing the list.
TEST_F(ComboTableOnAWindow, ADragOnAColumnBorderInTheDropDownWidensTheColumnAndChoosesNothing) {
  ControlHandle town = OpenTowns();
  Focus(town);
  const auto [before, after] = DragTheDropDownsColumnBorder(town);
  ASSERT_GT(before, 0);
  EXPECT_GE(after, before + ox::test::Screen::Scaled(24)) << "the name began at " << before << ", now at " << after;
  EXPECT_NE(SendMessageW(town.Hwnd(), CB_GETDROPPEDSTATE, 0, 0), 0);
  EXPECT_EQ(town.Text(Property::kDisplayedValue), L"");
  CloseDropDown(town);
  EXPECT_EQ(town.Text(Property::kDisplayedValue), L"");
}

// The field draws the chosen row's display cell as its column draws it: a colour given to the column shows there.
TEST_F(ComboTableOnAWindow, TheFieldDrawsTheDisplayCellInItsColumnsColour) {
  OpenWindow& window = Open(
      Window(L"TableCombos").Size(280, 120).Add(Towns(L"Town", L"TownName")).Add(Edit(L"Other").At(16, 60, 100, 22)));
  opened = &window;
  ControlHandle town = window[L"Town"];
  if (IInterfaceChampComboTable* rows = Face(town)) {
    for (const wchar_t* row : {L"B\tBerne", L"C\tCork", L"W\tWellington Harbour"}) rows->nAjouteLigne(row);
    rows->nLibere();
  }
  // The focus elsewhere, so that the field shows the row's own colours rather than the selection's.
  SetFocus(window[L"Other"].Hwnd());
  town.Set(Property::kValue, 3);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current(town) == 2; })) << Current(town);
  const auto Red = [&] {
    const auto capture = ox::test::Capture::Window(town.Hwnd());
    return capture.Count({0, 0, capture.Width(), capture.Height()}, RGB(220, 0, 0), 60);
  };
  EXPECT_EQ(Red(), 0);
  // The program colours the display column, reached through the drop-down table.
  IInterfaceChampComboTable* face = Face(town);
  ASSERT_NE(face, nullptr);
  auto* table = static_cast<IInterfaceChampTable*>(face->pclGetInterfaceTable());
  face->nLibere();
  ASSERT_NE(table, nullptr);
  auto* column = static_cast<IReferenceChamp*>(table->pclGetInterfaceColonne(1));
  ASSERT_NE(column, nullptr);
  host::HostValue red(static_cast<int32_t>(RGB(220, 0, 0)));
  opened->GetHost().Module()->SetPropriete(reinterpret_cast<CChamp*>(column->pclGetObjet()),
                                           static_cast<int32_t>(Property::kTextColour),
                                           static_cast<CValeur*>(red.Raw()));
  column->nLibere();
  table->nLibere();
  InvalidateRect(town.Hwnd(), nullptr, TRUE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Red() > 20; })) << Red();
  ox::test::SaveWindowSheet(town.Hwnd(), L"table_combo_column_colour");
}

// More rows than the drop-down shows: the scroll bar stops short of the bottom, where the drop-down's size grip
// stands in the corner below it, drawn over the rows.
TEST_F(TableComboDropDown, ItsSizeGripStandsUnderTheScrollBar) {
  using ox::test::Screen;
  ControlHandle town = OpenChosen();
  const HWND list = OpenWithMoreRows(town);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(VisibleScrollBars(list), 1);
  ox::test::SaveWindowSheet(list, L"table_combo_drop_down_grip", false);
  RECT client{};
  GetClientRect(list, &client);
  const auto capture = ox::test::Capture::Window(list);
  const int grip = Screen::Scaled(12);
  const RECT corner{client.right - grip, client.bottom - grip, client.right, client.bottom};
  EXPECT_GE(capture.Count(corner, GetSysColor(COLOR_BTNSHADOW), 16), 3) << "no grip in the corner";
  // The rows' texts do not reach into the corner.
  int ink = 0;
  for (int y = corner.top; y < corner.bottom; ++y)
    for (int x = corner.left; x < corner.right; ++x) {
      const COLORREF c = capture.Pixel({x, y});
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 60) ++ink;
    }
  EXPECT_EQ(ink, 0);
  CloseDropDown(town);
}

// Columns wider than the drop-down and more rows than it holds: both bars show, the upright one stops above the
// square where they meet, and the size grip stands in that square.
TEST_F(TableComboDropDown, WithBothBarsItsGripStandsInTheirCorner) {
  ControlHandle town = OpenChosen(160, 150, 100, 142);
  const HWND list = OpenWithMoreRows(town);
  ASSERT_NE(list, nullptr);
  ox::test::SaveWindowSheet(list, L"table_combo_drop_down_both_bars", false);
  ASSERT_EQ(VisibleScrollBars(list), 2);
  HWND upright = nullptr, across = nullptr;
  HWND* found[2] = {&upright, &across};
  EnumChildWindows(list, &FindBars, reinterpret_cast<LPARAM>(found));
  ASSERT_NE(upright, nullptr);
  ASSERT_NE(across, nullptr);
  RECT v{}, h{};
  GetWindowRect(upright, &v);
  GetWindowRect(across, &h);
  EXPECT_LE(v.bottom, h.top) << "the upright bar ends above the bar across";
  EXPECT_LE(h.right, v.left) << "the bar across ends beside the upright bar";
  const RECT corner{v.left, h.top, v.right, h.bottom};
  const auto capture = ox::test::Capture::Screen(corner);
  EXPECT_GE(capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, GetSysColor(COLOR_BTNSHADOW), 16), 3)
      << "no grip in the bars' corner";
  CloseDropDown(town);
}

// Opened while the pointer rests where the fourth row will show: the drop-down shows the chosen row highlighted,
// the band of column titles above the rows and every row without a scroll bar; the pointer's first move takes the
// highlight to the row under it, as in any drop-down.
TEST_F(TableComboDropDown, OpensOnTheChosenRowUnderItsTitlesWhereverThePointerRests) {
  using ox::test::Screen;
  ControlHandle town = OpenChosen();
  const RECT field = town.ScreenRect();
  const POINT resting{field.left + Screen::Scaled(60), field.bottom + Screen::Scaled(18 + 3 * 19 + 9)};
  mouse.MoveTo(resting);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  SetFocus(town.Hwnd());
  SendMessageW(town.Hwnd(), CB_SHOWDROPDOWN, TRUE, 0);
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(town.Hwnd(), &info));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(info.hwndList) != FALSE; }));
  ox::test::PumpFor(std::chrono::milliseconds(300));
  ox::test::SaveWindowSheet(info.hwndList, L"table_combo_drop_down_titles", false);

  // The titles lie in the frame above the client area, the rows of the client area below them.
  RECT window{}, client{};
  GetWindowRect(info.hwndList, &window);
  GetClientRect(info.hwndList, &client);
  POINT origin{0, 0};
  ClientToScreen(info.hwndList, &origin);
  EXPECT_GE(origin.y - window.top, Screen::Scaled(15)) << "no band of titles above the rows";
  const auto titles =
      ox::test::Capture::Screen(RECT{origin.x, window.top + 2, origin.x + Screen::Scaled(60), origin.y});
  int ink = 0;
  for (int y = 0; y < titles.Height(); ++y)
    for (int x = 0; x < titles.Width(); ++x) {
      const COLORREF c = titles.Pixel({x, y});
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110) ++ink;
    }
  EXPECT_GT(ink, 10) << "no title written in the band";
  EXPECT_GE(client.bottom, 6 * Screen::Scaled(16)) << "the six rows do not fit";
  EXPECT_EQ(VisibleScrollBars(info.hwndList), 0);

  // The highlight is on the third row, the chosen one, not on the row under the pointer.
  const auto [first, last] = HighlightedBand(info.hwndList);
  ASSERT_GE(first, 0);
  const int pitch = last - first + 2;  // the band and the grid line below it
  EXPECT_EQ((first + pitch / 2) / pitch, 2) << "highlighted from " << first << " to " << last;
  EXPECT_EQ(Current(town), 2);

  // The pointer moves: the row under it is highlighted.
  mouse.MoveTo(POINT{resting.x + Screen::Scaled(10), resting.y});
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const auto [top, bottom] = HighlightedBand(info.hwndList);
    return top >= 0 && (top + pitch / 2) / pitch == 3;
  }));
  CloseDropDown(town);
}

// A row chosen beyond the first page, as a program fills the rows before its window first shows, is in view when
// F4 opens the drop-down: highlighted, whole, inside its rows.
TEST_F(TableComboDropDown, F4OpensOnAChosenRowBeyondTheFirstPage) {
  Control design = ComboTable(L"Town").At(16, 16, 220, 24);
  design.Own<ComboTablePart>()
      .Column(L"Town", Edit(L"cellTown"), 120)
      .Column(L"Code", Edit(L"cellCode"), 60)
      .DropDownSize(230, 142)
      .Display(L"Town");
  ControlHandle town = OpenWithAFarRowChosen(design, 2);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(opened->Hwnd()) != 0; }));
  // Its first opening.
  mouse.MoveTo(POINT{2, 2});
  SetFocus(town.Hwnd());
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(town.Hwnd(), &info));
  keys.Press(VK_F4);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(info.hwndList) != FALSE; }));
  ox::test::PumpFor(std::chrono::milliseconds(300));
  ox::test::SaveWindowSheet(info.hwndList, L"table_combo_open_far_row", false);

  EXPECT_EQ(Current(town), kFarRow);
  RECT client{};
  GetClientRect(info.hwndList, &client);
  const auto [first, last] = HighlightedBand(info.hwndList);
  ASSERT_GE(first, 0) << "the chosen row is not in view";
  EXPECT_LT(last, client.bottom);
  EXPECT_GT(last - first, ox::test::Screen::Scaled(8)) << "only a sliver of the chosen row shows";
  CloseDropDown(town);
}

// A drop-down as high as its titles and seven whole rows, its chosen row far down: the scroll bar shows and the grip
// stands at its end, so the rows take the whole height and the chosen row comes in view as the last one, at the
// bottom, with whole rows above it rather than a row cut under the titles by the grip's room kept below.
TEST_F(TableComboDropDown, AChosenRowFarDownShowsAtTheBottomUnderWholeRows) {
  Control design = ComboTable(L"Town").At(16, 16, 220, 24);
  design.Own<ComboTablePart>()
      .Column(L"Town", Edit(L"cellTown"), 170)
      .Column(L"Code", Edit(L"cellCode"), 60)
      .Column(L"Number", Edit(L"cellNumber"), 78)
      .DropDownSize(330, 152)
      .Display(L"Town");
  ControlHandle town = OpenWithAFarRowChosen(design, 3);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(opened->Hwnd()) != 0; }));
  const HWND list = OpenDropDown(town);
  ASSERT_NE(list, nullptr);
  ox::test::SaveWindowSheet(list, L"table_combo_far_row_whole_rows", false);
  ASSERT_EQ(VisibleScrollBars(list), 1);
  EXPECT_EQ(Current(town), kFarRow);
  const auto [first, last] = HighlightedBand(list);
  ASSERT_GE(first, 0) << "the chosen row is not in view";
  RECT client{};
  GetClientRect(list, &client);
  // The band, the grid line below it, and at most a pixel or two that the seven rows leave at a scaled size.
  EXPECT_LE(client.bottom - (last + 2), ox::test::Screen::Scaled(2))
      << "the chosen row from " << first << " to " << last << " in rows " << client.bottom << " high";
  // Whole rows above it: the top row starts at the top, under the titles, within the pixel or two left over.
  const int pitch = last - first + 2;
  const int cut = first % pitch;
  EXPECT_TRUE(cut <= ox::test::Screen::Scaled(2) || pitch - cut <= ox::test::Screen::Scaled(2))
      << "the top row cut by " << pitch - cut << " of " << pitch;
  CloseDropDown(town);
}

// The closed field writes the chosen row's display cell centred in its height, as a plain combo writes its text.
TEST_F(TableComboDropDown, TheClosedFieldCentresTheCellsText) {
  ControlHandle town = OpenChosen();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current(town) == 2; }));
  ox::test::PumpFor(std::chrono::milliseconds(150));
  RECT client{};
  GetClientRect(town.Hwnd(), &client);
  const auto capture = ox::test::Capture::Window(town.Hwnd());
  const COLORREF background = capture.Pixel({ox::test::Screen::Scaled(70), client.bottom / 2});
  int top = -1, bottom = -1;
  for (int y = 1; y < client.bottom - 1; ++y)
    for (int x = ox::test::Screen::Scaled(4); x < ox::test::Screen::Scaled(60); ++x)
      if (!ox::test::Near(capture.Pixel({x, y}), background, 80)) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  ox::test::SaveWindowSheet(town.Hwnd(), L"table_combo_field_centred");
  ASSERT_GE(top, 0);
  const int middle = (top + bottom) / 2;
  EXPECT_NEAR(middle, client.bottom / 2, ox::test::Screen::Scaled(2))
      << "the text runs from " << top << " to " << bottom << " in a field " << client.bottom << " high";
}

// Rows of a background colour of their own: the closed field, without the focus, shows its cell over the field
// that the system's look draws, its border kept.
TEST_F(TableComboDropDown, AFieldWhoseRowsHaveABackgroundKeepsItsBorder) {
  Control design = ComboTable(L"Town").At(16, 16, 220, 24);
  auto& part = design.Own<ComboTablePart>();
  part.Column(L"Town", Edit(L"cellTown"), 120).DropDownSize(310, 142).Display(L"Town");
  for (TextStyleRecord* rows : {&part.Drop().tableStyle.header, &part.Drop().tableStyle.header2})
    rows->background = Rgb(255, 255, 255);
  OpenWindow& window = Open(Window(L"TableCombos").Size(400, 260).Add(design).Add(Edit(L"Other").At(16, 100, 100, 22)));
  opened = &window;
  ControlHandle town = window[L"Town"];
  if (IInterfaceChampComboTable* face = Face(town)) {
    face->nAjouteLigne(L"Bern");
    face->SelectionneLigne(0);
    face->nLibere();
  }
  SetFocus(window[L"Other"].Hwnd());
  ox::test::PumpFor(std::chrono::milliseconds(200));
  ox::test::SaveWindowSheet(town.Hwnd(), L"table_combo_field_border");
  // The field's left edge, over its middle half.
  RECT client{};
  GetClientRect(town.Hwnd(), &client);
  const auto capture = ox::test::Capture::Window(town.Hwnd());
  int border = 0;
  for (int y = client.bottom / 4; y < client.bottom * 3 / 4; ++y)
    if (!ox::test::Near(capture.Pixel({0, y}), RGB(255, 255, 255), 30)) ++border;
  EXPECT_GE(border, client.bottom / 2 - 1) << "the field's left border";
}

// The drop-down wears the one-line black frame that the table combo gives its table, on its four sides, around
// the band of titles and the rows.
TEST_F(TableComboDropDown, ItsDropDownHasAOneLineBlackFrameOnEverySide) {
  ControlHandle town = OpenChosen();
  const HWND list = OpenDropDown(town);
  ASSERT_NE(list, nullptr);
  ox::test::SaveWindowSheet(list, L"table_combo_drop_down_frame", false);
  const auto capture = ox::test::Capture::Window(list, false);
  const int w = capture.Width(), h = capture.Height();
  const auto black = [&](int x, int y) { return ox::test::Near(capture.Pixel({x, y}), RGB(0, 0, 0), 40); };
  for (const auto& [x, y, side] : {std::tuple{0, h / 2, "left"}, std::tuple{w - 1, h / 2, "right"},
                                   std::tuple{w / 2, 0, "top"}, std::tuple{w / 3, h - 1, "bottom"}})
    EXPECT_TRUE(black(x, y)) << "the " << side << " side at (" << x << ", " << y << ")";
  // One line: inside it, the rows.
  EXPECT_FALSE(black(1, h / 2));
  EXPECT_FALSE(black(w - 2, h / 2));
  CloseDropDown(town);
}

// The drop-down is as high as its frame, its band of titles, its six rows and the room of its size grip under
// them: the last row's line below it lies just above that room, which shows the background.
TEST_F(TableComboDropDown, ItsDropDownEndsWithItsLastRowAndItsGripsRoom) {
  using ox::test::Screen;
  ControlHandle town = OpenChosen();
  const HWND list = OpenDropDown(town);
  ASSERT_NE(list, nullptr);
  RECT client{};
  GetClientRect(list, &client);
  const auto capture = ox::test::Capture::Window(list);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const int bottom = client.bottom - Screen::Scaled(12);
  // Under the first column's text, clear of the texts and of the column lines.
  const int x = Screen::Scaled(100);
  EXPECT_FALSE(ox::test::Near(capture.Pixel({x, bottom - 1}), window, 16))
      << "background under the last row, at the bottom of rows " << bottom << " high";
  EXPECT_TRUE(capture.RegionIs(RECT{x, bottom, x + 1, client.bottom}, window, 16)) << "the grip's room";
  // The last row's text is whole above that line.
  int ink = 0;
  for (int y = bottom - Screen::Scaled(14); y < bottom - 1; ++y)
    for (int i = Screen::Scaled(2); i < Screen::Scaled(60); ++i) {
      const COLORREF c = capture.Pixel({i, y});
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110) ++ink;
    }
  EXPECT_GT(ink, 10) << "no text in the last row";
  CloseDropDown(town);
}

// A drop-down table designed with a text margin: its rows' texts and the closed field's text stand that far from
// the cells' left edge, as in a plain table; a combo whose table has none starts them at the edge.
TEST_F(TableComboDropDown, ItsCellsAndItsFieldKeepTheTablesTextMargin) {
  using ox::test::Screen;
  const auto design = [](const wchar_t* name, int32_t y, int32_t margin) {
    Control combo = ComboTable(name).At(16, y, 220, 24);
    combo.Own<ComboTablePart>().Column(L"Town", Edit(L"cellTown"), 120).DropDownSize(310, 0).Display(L"Town");
    combo.Own<ComboTablePart>().Drop().style.textMargin = margin;
    return combo;
  };
  OpenWindow& window = Open(Window(L"TableCombos")
                                .Size(400, 260)
                                .Add(design(L"Plain", 16, 0))
                                .Add(design(L"Indented", 60, 8))
                                .Add(Edit(L"Other").At(16, 200, 100, 22)));
  opened = &window;
  for (const wchar_t* name : {L"Plain", L"Indented"})
    if (IInterfaceChampComboTable* face = Face(window[name])) {
      face->nAjouteLigne(L"Bern");
      face->nAjouteLigne(L"Cork");
      face->SelectionneLigne(0);
      face->nLibere();
    }
  SetFocus(window[L"Other"].Hwnd());
  ox::test::PumpFor(std::chrono::milliseconds(200));
  const auto dark = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110; };
  // The first column holding ink, left of x 60, over a band of rows.
  const auto firstInk = [&](HWND hwnd, int top, int bottom) {
    const auto capture = ox::test::Capture::Window(hwnd);
    for (int x = 0; x < Screen::Scaled(60); ++x)
      for (int y = top; y < bottom; ++y)
        if (dark(capture.Pixel({x, y}))) return x;
    return -1;
  };
  const auto field = [&](const wchar_t* name) {
    RECT client{};
    GetClientRect(window[name].Hwnd(), &client);
    ox::test::SaveWindowSheet(window[name].Hwnd(), name == std::wstring(L"Plain") ? L"table_combo_field_plain"
                                                                                  : L"table_combo_field_indented");
    return firstInk(window[name].Hwnd(), client.bottom / 4, client.bottom * 3 / 4);
  };
  const int plainField = field(L"Plain"), indentedField = field(L"Indented");
  ASSERT_GE(plainField, 0);
  EXPECT_NEAR(indentedField - plainField, Screen::Scaled(8), 1)
      << "the fields' texts at " << plainField << " and " << indentedField;
  const auto row = [&](const wchar_t* name) {
    const HWND list = OpenDropDown(window[name]);
    if (!list) return -1;
    ox::test::SaveWindowSheet(
        list, name == std::wstring(L"Plain") ? L"table_combo_rows_plain" : L"table_combo_rows_indented", false);
    // The second row, not highlighted.
    const int x = firstInk(list, Screen::Scaled(21), Screen::Scaled(35));
    CloseDropDown(window[name]);
    return x;
  };
  const int plainRow = row(L"Plain"), indentedRow = row(L"Indented");
  ASSERT_GE(plainRow, 0);
  EXPECT_NEAR(indentedRow - plainRow, Screen::Scaled(8), 1)
      << "the rows' texts at " << plainRow << " and " << indentedRow;
}

}  // namespace
}  // namespace ox::authoring
