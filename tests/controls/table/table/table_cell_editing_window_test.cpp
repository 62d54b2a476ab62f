// A table edited in place on a window that the library opens by name, with the real mouse and keyboard: a click
// puts the column's edit over the cell, typing and Tab store the text and raise the row and column events in their
// order, Tab after the last cell leaves for the next control, and a window closed by an exit event leaves nothing
// behind (the fixture counts what a test leaves).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/combo.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "host/authoring/running_code_fixture.h"
#include "support/clipboard.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"
#include "title_drag_gesture.h"

namespace ox::authoring {
namespace {

class TableEditedInPlace : public ColumnsOnAWindowBase {
 protected:
  static constexpr int kCodeWidth = 60;
  static constexpr int kTownWidth = 100;
  // Opens the edit-mode table "Orders" with its columns Code and Town, and an edit "After" that follows it in the
  // tab order.
  // A multi-line town edit keeps Up and Down while its caret is off its first or last line; a Note column of that
  // width makes the table wider than its view.
  // With the input row, a blank row after the last one takes a new row. Lines per row let a row grow past the view.
  IInterfaceChampTable* OpenEditable(bool multilineTown = false, int noteWidth = 0, bool inputRow = false,
                                     int linesPerRow = 0) {
    Control code = Edit(L"cellCode");
    Control town = Edit(L"cellTown");
    if (multilineTown) town.Own<EditPart>().Multiline();
    if (completingTown) town.Own<EditPart>().flags |= kEditCompletes;
    codeId = code.Identifier();
    townId = town.Identifier();
    Control design = Table(L"Orders").At(16, 16, 220, 120);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", std::move(code), kCodeWidth).Column(L"Town", std::move(town), kTownWidth);
    part.columns.back().multiline = multilineTown ? 1 : 0;
    part.columns.back().wordWrap = multilineTown ? 1 : 0;
    if (noteWidth > 0) part.Column(L"Note", Edit(L"cellNote"), noteWidth);
    part.editMode = 1;
    part.inputRow = inputRow ? 1 : 0;
    part.linesPerRow = linesPerRow;
    part.transposed = transposed;
    part.Selection(3);
    Stripe(part);
    Control after = Edit(L"After").At(16, 150, 120, 22);
    if (completingTown) after.Own<EditPart>().flags |= kEditCompletes;
    Window tables = Window(L"Tables").Size(300, 220).Add(std::move(design)).Add(std::move(after));
    if (buttonKind) tables.Add(Button(L"Button").Caption(L"Button").Kind(*buttonKind).At(150, 150, 90, 26));
    IInterfaceChampTable* opened = FindOrders(Open(std::move(tables)));
    tableId = Orders().Identifier();
    return opened;
  }
  // OpenEditable shows the rows side by side when this is set first.
  int32_t transposed = 0;
  // OpenEditable gives the town edit, and "After", the completion of what is typed when this is set first.
  bool completingTown = false;
  static constexpr uint32_t kEditCompletes = 0x4;
  // OpenEditable adds a button "Button" of this kind after "After": a cancel button takes Escape, a validation
  // button Enter.
  std::optional<ButtonKind> buttonKind;
  // The number of times "Button" was pressed, once a test counts them.
  void CountPresses() {
    pressed = 0;
    host::SetEventCode((*window)[L"Button"].Identifier(), static_cast<int32_t>(Event::kClick), [this] { ++pressed; });
  }
  int pressed = 0;
  // Opens the edit-mode table "Orders" with a break on its Code, the header "groupTop" above each group, and these
  // rows ("code\ttown").
  IInterfaceChampTable* OpenEditableInGroups(const std::vector<const wchar_t*>& rows) {
    Control code = Edit(L"cellCode");
    codeId = code.Identifier();
    Control design = Table(L"Orders").At(16, 16, 220, 160);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", std::move(code), kCodeWidth).Column(L"Town", Edit(L"cellTown"), kTownWidth);
    part.editMode = 1;
    part.Selection(3);
    TableBreak group;
    group.column = 0;
    group.header.name = L"groupTop";
    group.footerShown = 0;
    part.breaks.push_back(group);
    Stripe(part);
    IInterfaceChampTable* opened = FindOrders(Open(Window(L"Tables").Size(300, 240).Add(std::move(design))));
    if (!opened) return nullptr;
    tableId = Orders().Identifier();
    for (const wchar_t* row : rows) opened->nAjouteLigneTexte(row, 1);
    return opened;
  }
  // Edits the first row's town and ends the editing out of edit mode, then turns the edit mode back on: the table
  // is in edit mode with its editor closed, the first row current and the keyboard its own.
  void CloseTheEditorInEditMode(IInterfaceChampTable& t) {
    Click(CellPoint(0, kCodeWidth + 20));
    ASSERT_TRUE(EditorOver(0, kCodeWidth + 20));
    t.SetModeEdition(0);
    Press(VK_ESCAPE);
    ASSERT_EQ(GetFocus(), hwnd);
    t.SetModeEdition(1);
  }
  // Presses a key alone, or the chord of two.
  void PressKeys(const std::vector<WORD>& keys) {
    if (keys.size() == 1) {
      Press(keys[0]);
      return;
    }
    ox::test::Keyboard().Chord({keys[0], keys[1]});
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  // Presses each key (or chord of two) in turn: the row they reach is current.
  void PressKeysToRow(std::initializer_list<std::vector<WORD>> presses, const wchar_t* row) {
    for (const std::vector<WORD>& keys : presses) PressKeys(keys);
    ASSERT_EQ(Orders().Text(Property::kValue), row);
  }
  // A key (or a chord of two) pressed on a row, and the row it reaches.
  struct KeyCase {
    const char* name;
    std::vector<WORD> keys;
    const wchar_t* from;
    const wchar_t* to;
  };
  // Presses each case's keys in turn: each reaches its row, and a key that leaves the row raises the row's exit once,
  // while that row is still current; a key that stays raises none. `after` checks more after each case.
  void ExpectAnExitForEachRowLeft(const std::vector<KeyCase>& cases,
                                  const std::function<void(const KeyCase&)>& after = {}) {
    std::wstring currentAtExit;
    host::SetEventCode(tableId, static_cast<int32_t>(Event::kRowExit),
                       [&] { currentAtExit = Orders().Text(Property::kValue); });
    for (const KeyCase& key : cases) {
      SCOPED_TRACE(key.name);
      ASSERT_EQ(Orders().Text(Property::kValue), key.from);
      Events();
      currentAtExit.clear();
      PressKeys(key.keys);
      EXPECT_EQ(Orders().Text(Property::kValue), key.to);
      const std::vector<std::wstring> events = Events();
      const bool leaves = std::wcscmp(key.from, key.to) != 0;
      EXPECT_EQ(std::count(events.begin(), events.end(), L"row exit"), leaves ? 1 : 0);
      if (leaves) EXPECT_EQ(currentAtExit, key.from) << "the row is left before the new one is current";
      if (after) after(key);
    }
    host::ClearEventCode(tableId);
  }
  // Opens the editable table with two rows, Paris and Rome, whose Rome cell is greyed; false when it did not open.
  bool OpenWithGreyedRome() {
    IInterfaceChampTable* t = OpenEditable();
    if (!t) return false;
    t->nAjouteLigneTexte(L"A1\tParis", 1);
    t->nAjouteLigneTexte(L"B2\tRome", 1);
    SetCell(1, 1, Property::kState, 4);
    return true;
  }
  // Opens a table that selects rows (it does not edit) with three rows out of code order, and gives it the focus.
  bool OpenSearchable() {
    Control design = Table(L"Orders").At(16, 16, 220, 120);
    auto& part = design.Own<TablePart>();
    Control code = Edit(L"cellCode");
    codeId = code.Identifier();
    part.Column(L"Code", std::move(code), kCodeWidth).Column(L"Town", Edit(L"cellTown"), kTownWidth);
    part.Selection(1);
    IInterfaceChampTable* t = FindOrders(Open(Window(L"Tables").Size(300, 220).Add(std::move(design))));
    if (!t) return false;
    for (const wchar_t* row : {L"C3\tOslo", L"A1\tParis", L"B2\tRome"}) t->nAjouteLigneTexte(row, 1);
    SetFocus(hwnd);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return GetFocus() == hwnd;
  }
  // Opens the table with the rows A1 Paris and B2 Rome, and clicks Rome: its edit stands over the cell.
  bool EditTheLastTown() {
    IInterfaceChampTable* t = OpenEditable();
    if (!t) return false;
    t->nAjouteLigneTexte(L"A1\tParis", 1);
    t->nAjouteLigneTexte(L"B2\tRome", 1);
    Click(CellPoint(1, kCodeWidth + 20));
    return EditorOver(1, kCodeWidth + 20);
  }
  // Opens a table whose Town is an editable combo box, with the rows A1 Paris and B2 Rome, clicks B2 and tabs to
  // its town: the keyboard is in the combo's edit part. The combo box, or null.
  HWND EditAComboTown() {
    Control town = ComboBox(L"cellTown");
    town.Own<ComboPart>().Rows(L"Paris\r\nRome\r\nLyon").Editable(true);
    townId = town.Identifier();
    Control design = Table(L"Orders").At(16, 16, 220, 120);
    auto& part = design.Own<TablePart>();
    Control code = Edit(L"cellCode");
    codeId = code.Identifier();
    part.Column(L"Code", std::move(code), kCodeWidth).Column(L"Town", std::move(town), kTownWidth);
    part.editMode = 1;
    part.Selection(3);
    IInterfaceChampTable* t = FindOrders(Open(Window(L"Tables").Size(300, 220).Add(std::move(design))));
    if (!t) return nullptr;
    tableId = Orders().Identifier();
    t->nAjouteLigneTexte(L"A1\tParis", 1);
    t->nAjouteLigneTexte(L"B2\tRome", 1);
    Click(CellPoint(1, 20));
    Press(VK_TAB);
    const HWND combo = GetParent(GetFocus());
    return combo && GetParent(combo) == hwnd && IsWindowVisible(combo) ? combo : nullptr;
  }
  // Opens the table with rows of up to eight lines, clicks Rome and gives it twelve lines, typing its last
  // character: its row grows past the view's bottom. The editor, or null.
  HWND EditATallRow() {
    IInterfaceChampTable* t = OpenEditable(true, 0, false, 8);
    if (!t) return nullptr;
    for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) t->nAjouteLigneTexte(row, 1);
    Click(CellPoint(1, kCodeWidth + 20));
    if (!EditorOver(1, kCodeWidth + 20)) return nullptr;
    const HWND edit = GetFocus();
    SetWindowTextW(edit, L"Rome\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n1");
    SendMessageW(edit, EM_SETSEL, 38, 38);
    Type(L"1");
    return GetFocus() == edit ? edit : nullptr;
  }
  static POINT ScreenCentre(HWND control) {
    RECT rc{};
    GetWindowRect(control, &rc);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  void Type(const std::wstring& text) {
    ox::test::Keyboard().Type(text);
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  // The row and column events raised since the last call, as "entry Town", "row entry" and so on.
  std::vector<std::wstring> Events() {
    std::vector<std::wstring> names;
    for (const host::RaisedEvent& e : host::RaisedEvents()) {
      const std::wstring who = e.identifier == tableId  ? L"row"
                               : e.identifier == codeId ? L"Code"
                               : e.identifier == townId ? L"Town"
                                                        : L"";
      if (who.empty()) continue;
      if (e.identifier == tableId && e.event == static_cast<int32_t>(Event::kRowEntry)) names.push_back(L"row entry");
      if (e.identifier == tableId && e.event == static_cast<int32_t>(Event::kRowExit)) names.push_back(L"row exit");
      if (e.identifier != tableId && e.event == static_cast<int32_t>(Event::kEntry)) names.push_back(L"entry " + who);
      if (e.identifier != tableId && e.event == static_cast<int32_t>(Event::kExit)) names.push_back(L"exit " + who);
    }
    host::ClearRaisedEvents();
    return names;
  }
  // Opens the table over A1 Paris, B2 Rome and C3 Oslo and clicks Rome into its editor; null when it is not there.
  IInterfaceChampTable* EditRome() {
    IInterfaceChampTable* t = OpenEditable();
    if (!t) return nullptr;
    for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) t->nAjouteLigneTexte(row, 1);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    Click(CellPoint(1, kCodeWidth + 20));
    return EditorOver(1, kCodeWidth + 20) ? t : nullptr;
  }
  // The text of the window that has the focus: the editor's, while a cell is edited.
  static std::wstring EditorText() {
    wchar_t text[32] = {};
    GetWindowTextW(GetFocus(), text, 32);
    return std::wstring(text);
  }
  // The focused editor's rectangle in the table's client area; empty when no column control has the focus.
  RECT FocusedEditor() const {
    RECT rc{};
    const HWND focus = GetFocus();
    if (!focus || GetParent(focus) != hwnd || !IsWindowVisible(focus)) return rc;
    GetWindowRect(focus, &rc);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }
  // The first row's code at any zoom: the editor that a click puts there, and the height of its window's font.
  int EditorFontHeight() {
    Click(CellPoint(0, 20));
    if (!EditorOver(0, 20)) return 0;
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(GetFocus(), WM_GETFONT, 0, 0)), sizeof font, &font);
    return static_cast<int>(std::abs(font.lfHeight));
  }
  // One turn of Ctrl+wheel over the table's first cell; the zoom that it leaves.
  std::wstring TurnWheel(int notches) {
    const POINT point = CellPoint(0, 20);
    ox::test::InputBatch().MoveTo(point).Send();
    ox::test::Keyboard keyboard;
    keyboard.Down(VK_CONTROL);
    // Under Wine a wheel sent with SendInput loses the keys held: the turn is posted with them.
    PostMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, notches * WHEEL_DELTA), MAKELPARAM(point.x, point.y));
    ox::test::PumpFor(std::chrono::milliseconds(50));
    keyboard.Up(VK_CONTROL);
    return Orders().Text(Property::kSelectedText);
  }
  uint64_t tableId = 0;
  void TearDown() override {
    functions.reset();
    ColumnsOnAWindowBase::TearDown();
  }
  // The library's function table, taken on first use.
  host::Functions& Functions() {
    if (!functions) functions = std::make_unique<host::Functions>(TheHost().Library());
    return *functions;
  }
  std::unique_ptr<host::Functions> functions;
  uint64_t codeId = 0;
  uint64_t townId = 0;
};

class WarmUp : public TableEditedInPlace {};
TEST_F(WarmUp, AFirstEditableTable) { ASSERT_NE(OpenEditable(), nullptr); }
// A first combo box in a table cell: its first drawing fills the system's caches.
TEST_F(WarmUp, AFirstComboBoxCell) { ASSERT_NE(EditAComboTown(), nullptr); }
// The first table scrolled across draws its horizontal scroll bar's pictures into the system's caches.
TEST_F(WarmUp, AFirstTableScrolledAcross) {
  IInterfaceChampTable* t = OpenEditable(false, 200);
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis\tfirst", 1);
  Click(CellPoint(0, kCodeWidth + 20));
  Press(VK_TAB);
  Press(VK_ESCAPE);
}
// The first table zoomed past its width draws its scroll bar's pictures at that size into the system's caches.
TEST_F(WarmUp, AFirstZoomedTable) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  EditorFontHeight();
  Orders().Set(Property::kSelectedText, 135);
  TurnWheel(1);
  EditorFontHeight();
  Orders().Set(Property::kSelectedText, 115);
  TurnWheel(-1);
  EditorFontHeight();
}
// The first sort and header entry draw their title pictures into the system's caches.
TEST_F(WarmUp, AFirstRowTallerThanTheView) {
  ASSERT_NE(EditATallRow(), nullptr);
  Press(VK_ESCAPE);
}

TEST_F(WarmUp, AFirstTableInGroups) { ASSERT_NE(OpenEditableInGroups({L"A1\tParis", L"B2\tOslo"}), nullptr); }

TEST_F(WarmUp, AFirstHeaderEntry) {
  ASSERT_TRUE(OpenSearchable());
  Type(L"b");
  Press(VK_ESCAPE);
}

// The editor takes the look of the cell it stands over: over a cell with a background of its own it shows that
// background, over one without the usual one; the column's other cells keep their own look meanwhile.
TEST_F(TableEditedInPlace, TheEditorTakesTheBackgroundOfTheCellItEdits) {
  constexpr COLORREF kOwn = RGB(255, 220, 120);
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  t->nAjouteLigneTexte(L"B2\tRome", 1);
  t->nAjouteLigneTexte(L"C3\tOslo", 1);
  SetCell(1, 1, Property::kBackgroundColour, static_cast<int32_t>(kOwn));
  // A point of the focused editor away from its text and from the dotted focus rectangle round its client area,
  // on the screen.
  const auto blank = [] {
    RECT rc{};
    GetClientRect(GetFocus(), &rc);
    POINT pt{rc.right - ox::test::Screen::Scaled(4), (rc.top + rc.bottom) / 2};
    ClientToScreen(GetFocus(), &pt);
    return pt;
  };
  Click(CellPoint(1, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(1, kCodeWidth + 20));
  EXPECT_EQ(ox::test::Screen::Pixel(blank()), kOwn) << "Rome's own background";
  RECT around{};
  GetWindowRect(GetFocus(), &around);
  InflateRect(&around, ox::test::Px(80), ox::test::Px(30));
  ox::test::SaveScreenSheet(around, L"table-editor-over-a-coloured-cell");
  // The table painted again while Rome is edited: the towns of the other rows keep their stripes, whatever look
  // the column's control took for Rome.
  const ox::test::Capture shot = Repainted();
  const int x = ox::test::Screen::Scaled(kCodeWidth + kTownWidth - 6);
  EXPECT_EQ(shot.Pixel(POINT{x, RowPitch() / 2}), kRowColour) << "Paris";
  EXPECT_EQ(shot.Pixel(POINT{x, 2 * RowPitch() + RowPitch() / 2}), kRowColour) << "Oslo";
  EXPECT_EQ(ox::test::Screen::Pixel(blank()), kOwn) << "and Rome's editor keeps its own";
  Click(CellPoint(0, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(0, kCodeWidth + 20));
  EXPECT_NE(ox::test::Screen::Pixel(blank()), kOwn) << "Paris has none";
  Press(VK_ESCAPE);
}

TEST_F(TableEditedInPlace, AClickEditsTheCellTypingAndTabStoreTheTextAndRaiseTheEventsInOrder) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  t->nAjouteLigneTexte(L"B2\t", 1);
  t->nAjouteLigneTexte(L"C3\tRome", 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  host::ClearRaisedEvents();
  Click(CellPoint(1, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(1, kCodeWidth + 20)) << "the Town edit stands over row 2's town";
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"row entry", L"entry Town"}));
  Type(L"abc");
  Press(VK_TAB);
  EXPECT_EQ(CellText(1, 1), L"abc");
  EXPECT_TRUE(EditorOver(2, 20)) << "after the row's last cell, the next row's first";
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"exit Town", L"row exit", L"row entry", L"entry Code"}));
  // Shift+Tab comes back to the town, which shows what was stored.
  ox::test::Keyboard().Chord({VK_SHIFT, VK_TAB});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20));
  wchar_t text[32] = {};
  GetWindowTextW(GetFocus(), text, 32);
  EXPECT_STREQ(text, L"abc");
  EXPECT_EQ(CellText(0, 1), L"Paris") << "the other rows keep their cells";
  EXPECT_EQ(CellText(2, 1), L"Rome");
}

// A double click in the editor of a cell is the editor's: it selects the word under it, and the table takes it for
// no press of its own, so that the editor stays in its cell with what it holds.
TEST_F(TableEditedInPlace, ADoubleClickInTheEditorSelectsAWordAndTheEditorStaysInItsCell) {
  ASSERT_NE(EditRome(), nullptr);
  Events();
  const HWND editor = GetFocus();
  POINT word = CellPoint(1, kCodeWidth + 12);
  ox::test::InputBatch().MoveTo(word).Click().Click().Send();
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  EXPECT_EQ(GetFocus(), editor);
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20));
  DWORD start = 99, end = 99;
  SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 4u) << "Rome";
  EXPECT_EQ(Events(), std::vector<std::wstring>{}) << "no exit nor entry of the cell or its row";
  EXPECT_EQ(CellText(1, 1), L"Rome");
}

// The exact search of a column, which may answer from the column's index once it has searched it, finds what the
// user typed into its cells: the row whose town was typed over is no longer found, the row typed to it is.
TEST_F(TableEditedInPlace, TheColumnsSearchFindsWhatTheUserTypedIntoItsCells) {
  ASSERT_NE(EditRome(), nullptr);
  Press(VK_ESCAPE);
  auto* town = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(1));
  ASSERT_NE(town, nullptr);
  host::Functions functions(TheHost().Library());
  ASSERT_TRUE(functions.Ready());
  constexpr int32_t kSearchColumn = 73;
  // Equal, which the search word gives by default.
  const auto search = [&](const wchar_t* text) {
    const host::CallResult found = functions.Call(kSearchColumn, {host::Argument::Object(town, arg::kControlReference),
                                                                  host::Argument::Text(text, arg::kTypedValue)});
    EXPECT_EQ(found.error.number, 0u);
    return found.integer;
  };
  EXPECT_EQ(search(L"Rome"), 2);
  EXPECT_EQ(search(L"Rome"), 2) << "searched again: the index may answer";
  for (const auto& [row, text] : {std::pair{1, L"Nice"}, std::pair{2, L"Rome"}}) {
    Click(CellPoint(row, kCodeWidth + 20));
    ASSERT_TRUE(EditorOver(row, kCodeWidth + 20));
    SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
    Type(text);
    Press(VK_TAB);
  }
  ASSERT_EQ(CellText(1, 1), L"Nice");
  ASSERT_EQ(CellText(2, 1), L"Rome");
  EXPECT_EQ(search(L"Rome"), 3);
  EXPECT_EQ(search(L"Nice"), 2);
  town->nLibere();
}

// The language's focus function given a column of a table in edit mode whose editor was closed: the column's edit
// takes the focus in the table; the focus does not pass on to the control after the table, and the VM hears no
// warning of a hidden control.
TEST_F(TableEditedInPlace, TheFocusFunctionGivenAColumnGivesTheFocusToTheColumnsEdit) {
  constexpr int32_t kGiveFocus = 42;
  constexpr uint32_t kFocusToNext = 10626, kHiddenNoFocus = 10627;
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  t->nAjouteLigneTexte(L"B2\tRome", 1);
  CloseTheEditorInEditMode(*t);
  if (HasFatalFailure()) return;
  auto* town = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(1));
  ASSERT_NE(town, nullptr);
  host::Answers().warnings = true;
  host::ClearReportedErrors();
  host::Functions functions(TheHost().Library());
  const host::CallResult result = functions.Call(kGiveFocus, {host::Argument::Object(town, arg::kControlReference)});
  town->nLibere();
  host::Answers().warnings = false;
  EXPECT_FALSE(result.Failed()) << result.error.number;
  const HWND focus = GetFocus();
  EXPECT_NE(focus, (*window)[L"After"].Hwnd());
  EXPECT_NE(focus, hwnd);
  EXPECT_EQ(GetParent(focus), hwnd) << "the column's edit, a child of the table";
  for (const host::ReportedError& reported : host::ReportedErrors()) {
    EXPECT_NE(reported.identifier, kFocusToNext) << reported.message;
    EXPECT_NE(reported.identifier, kHiddenNoFocus) << reported.message;
  }
}

// The program deletes the row whose cell is being edited: the editor opens again over the row that took its place
// and shows that row's text; the last row deleted so gives its place to the row before it.
TEST_F(TableEditedInPlace, ARowDeletedWhileItsCellIsEditedReopensTheEditorOverTheRowInItsPlace) {
  IInterfaceChampTable* t = EditRome();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(EditorText(), L"Rome");
  t->SupprimeLigne32(1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20));
  EXPECT_EQ(EditorText(), L"Oslo");
  EXPECT_EQ(Orders().Text(Property::kValue), L"2");
  t->SupprimeLigne32(1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(EditorOver(0, kCodeWidth + 20));
  EXPECT_EQ(EditorText(), L"Paris");
  EXPECT_EQ(t->nGetNbLignes(), 1);
}

// "Cut" chosen while the user types into a cell of the selected row: the row goes, what was typed is written
// nowhere, and the editor opens over the row in its place.
TEST_F(TableEditedInPlace, ARowCutWhileItsCellIsEditedWritesNothingIntoTheRowsLeft) {
  constexpr WPARAM kCut = 31902;  // the table's "cut"
  IInterfaceChampTable* t = EditRome();
  ASSERT_NE(t, nullptr);
  ox::test::Keyboard().Chord({VK_CONTROL, 'A'});
  ox::test::Keyboard().Type(L"Zed");
  ASSERT_EQ(EditorText(), L"Zed");
  SendMessageW(hwnd, WM_COMMAND, kCut, 0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(t->nGetNbLignes(), 2);
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20));
  EXPECT_EQ(EditorText(), L"Oslo");
  // Left, the editor writes what it shows.
  Click(CellPoint(0, 20));
  EXPECT_EQ(CellText(0, 1), L"Paris");
  EXPECT_EQ(CellText(1, 0), L"C3");
  EXPECT_EQ(CellText(1, 1), L"Oslo");
}

// A greyed cell draws inactive: its text takes the grey of disabled text, where its row's other cells stay black.
TEST_F(TableEditedInPlace, AGreyedCellShowsItsTextInTheGreyOfDisabledText) {
  ASSERT_TRUE(OpenWithGreyedRome());
  // The darkest pixel of a cell: its text's ink.
  auto darkest = [&](const ox::test::Capture& capture, int row, int left96, int right96) {
    int least = 3 * 255;
    for (int y = row * RowPitch() + 2; y < (row + 1) * RowPitch() - 2; ++y)
      for (int x = ox::test::Screen::Scaled(left96) + 2; x < ox::test::Screen::Scaled(right96) - 2; ++x) {
        const COLORREF c = capture.Pixel(POINT{x, y});
        least = std::min(least, GetRValue(c) + GetGValue(c) + GetBValue(c));
      }
    return least;
  };
  const ox::test::Capture capture = Repainted();
  const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
  const int greyInk = GetRValue(grey) + GetGValue(grey) + GetBValue(grey);
  EXPECT_LT(darkest(capture, 1, 0, kCodeWidth), 3 * 60) << "the row's code stays black";
  EXPECT_LT(darkest(capture, 0, kCodeWidth, kCodeWidth + kTownWidth), 3 * 60) << "Paris stays black";
  EXPECT_NEAR(darkest(capture, 1, kCodeWidth, kCodeWidth + kTownWidth), greyInk, 3 * 24) << "Rome is greyed";
  ox::test::SaveWindowSheet(hwnd, L"table-greyed-cell", false);
}

// A press on a greyed cell of another row moves to its row without editing the cell; on that row, now selected, it
// takes nothing; the row's other cell is edited as usual.
TEST_F(TableEditedInPlace, AGreyedCellMovesToItsRowButIsNotEdited) {
  ASSERT_TRUE(OpenWithGreyedRome());
  ox::test::PumpFor(std::chrono::milliseconds(50));
  Click(CellPoint(1, kCodeWidth + 20));
  EXPECT_EQ(SendMessageW(hwnd, CB_GETCURSEL, 0, 0), 1) << "the row of the greyed cell is current";
  EXPECT_FALSE(EditorOver(1, kCodeWidth + 20)) << "the greyed town is not edited";
  host::ClearRaisedEvents();
  Click(CellPoint(1, kCodeWidth + 20));
  EXPECT_FALSE(EditorOver(1, kCodeWidth + 20));
  EXPECT_EQ(Events(), std::vector<std::wstring>{}) << "the press on the selected row took nothing";
  Click(CellPoint(1, 20));
  EXPECT_TRUE(EditorOver(1, 20)) << "the row's code is edited";
}

// An option of the table's own in the menu over its in-place editor reaches the table: "copy all" chosen while
// the town's edit has the focus puts the table's rows on the clipboard; an option of the edit's stays the edit's.
TEST_F(TableEditedInPlace, ATableCommandChosenInTheEditorsMenuRunsOnTheTable) {
  ASSERT_TRUE(EditTheLastTown());
  const HWND editor = GetFocus();
  constexpr WPARAM kCopyAll = 31911;  // the table's "copy all"
  ox::test::EmptyTheClipboard();
  SendMessageW(editor, WM_COMMAND, kCopyAll, 0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const std::wstring copied = ox::test::ClipboardText();
  EXPECT_NE(copied.find(L"Paris"), std::wstring::npos) << copied;
  EXPECT_NE(copied.find(L"B2"), std::wstring::npos) << copied;
  EXPECT_EQ(GetFocus(), editor) << "the editing goes on";
  // The edit's own "select all" stays with the edit.
  constexpr WPARAM kSelectAll = 31920;
  SendMessageW(editor, EM_SETSEL, 0, 0);
  SendMessageW(editor, WM_COMMAND, kSelectAll, 0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  DWORD start = 1;
  DWORD end = 0;
  SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 4u) << "Rome";
}

// F2 and Enter on a table that edits by keys start editing the current row from its first editable column.
TEST_F(TableEditedInPlace, F2AndEnterEditTheCurrentRowFromItsFirstColumn) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  for (const wchar_t* row : {L"A1\tParis", L"B2\tLyon", L"C3\tRome"}) t->nAjouteLigneTexte(row, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  Click(CellPoint(1, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(1, kCodeWidth + 20));
  for (const WORD key : {VK_F2, VK_RETURN}) {
    SCOPED_TRACE(key == VK_F2 ? "F2" : "Enter");
    // Escape ends the editing out of edit mode only (an edit-mode table keeps its editor).
    t->SetModeEdition(0);
    Press(VK_ESCAPE);
    ASSERT_FALSE(EditorOver(1, 20) || EditorOver(1, kCodeWidth + 20)) << "Escape ends the editing";
    t->SetModeEdition(1);
    Press(key);
    EXPECT_TRUE(EditorOver(1, 20)) << "the row's first column is edited";
  }
}

// A table that shows its rows side by side goes from row to row with Tab and with Left and Right, which leave the
// text only from its start or its end, and from cell to cell of the row with Up and Down.
TEST_F(TableEditedInPlace, ATransposedTableGoesFromRowToRowAcrossAndFromCellToCellDown) {
  transposed = 1;
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) t->nAjouteLigneTexte(row, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  // The middle of a row's strip across and of a column's band down, on the screen.
  RECT title{};
  face->GetRectangleTitreColonne(0, &title);
  POINT point{RowPitch() + RowPitch() / 2, (title.top + title.bottom) / 2};
  ClientToScreen(hwnd, &point);
  // A press across such a table selects its row, and F2 edits the row.
  Click(point);
  Press(VK_F2);
  ASSERT_EQ(EditorText(), L"B2");
  ASSERT_EQ(Orders().Text(Property::kValue), L"2");
  struct Case {
    const char* name;
    std::vector<WORD> keys;
    int caret;  // where the caret is put before the keys, -1 to leave it
    const wchar_t* row;
    const wchar_t* text;
  };
  const Case cases[] = {
      {"Down goes to the row's next cell", {VK_DOWN}, -1, L"2", L"Rome"},
      {"Up comes back to the row's first cell", {VK_UP}, -1, L"2", L"B2"},
      {"Tab goes to the next row", {VK_TAB}, -1, L"3", L"C3"},
      {"Shift+Tab goes back to the row before", {VK_SHIFT, VK_TAB}, -1, L"2", L"B2"},
      {"Right inside the text moves the caret", {VK_RIGHT}, 0, L"2", L"B2"},
      {"Right at the end of the text goes to the next row", {VK_RIGHT}, 2, L"3", L"C3"},
      {"Left inside the text moves the caret", {VK_LEFT}, 1, L"3", L"C3"},
      {"Left at the start of the text goes to the row before", {VK_LEFT}, 0, L"2", L"B2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.caret >= 0) SendMessageW(GetFocus(), EM_SETSEL, c.caret, c.caret);
    PressKeys(c.keys);
    EXPECT_EQ(Orders().Text(Property::kValue), c.row);
    EXPECT_EQ(GetParent(GetFocus()), hwnd) << "a cell is still edited";
    EXPECT_EQ(EditorText(), c.text);
  }
}

// The editor of a cell that the keyboard reaches holds the cell's whole text selected, so that typing replaces it.
TEST_F(TableEditedInPlace, TabIntoACellSelectsItsWholeTextAndTypingReplacesIt) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  for (const wchar_t* row : {L"A1\tParis", L"B2\tLyon"}) t->nAjouteLigneTexte(row, 1);
  Click(CellPoint(1, 20));
  ASSERT_TRUE(EditorOver(1, 20));
  Press(VK_TAB);
  ASSERT_TRUE(EditorOver(1, kCodeWidth + 20));
  DWORD start = 1, end = 0;
  SendMessageW(GetFocus(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 4u) << "Lyon";
  Type(L"Rome");
  EXPECT_EQ(CellText(1, 1), L"Rome");
}

// A table edited in place row by row keeps editing while the focus is away: its editors stay over the row, and
// Shift+Tab brings the keyboard back to the row's first cell.
TEST_F(TableEditedInPlace, TabInTheLastCellGivesTheFocusToTheNextControl) {
  ASSERT_TRUE(EditTheLastTown());
  const HWND town = GetFocus();
  Press(VK_END);
  Type(L"x");
  Events();
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), (*window)[L"After"].Hwnd());
  EXPECT_EQ(CellText(1, 1), L"Romex");
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"exit Town", L"row exit"})) << "the row is left once";
  RECT rc{};
  GetWindowRect(town, &rc);
  EXPECT_TRUE(IsWindowVisible(town));
  EXPECT_TRUE(PtInRect(&rc, CellPoint(1, kCodeWidth + 20))) << "the town's editor stays over its cell";
  ox::test::Keyboard().Chord({VK_SHIFT, VK_TAB});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(EditorOver(1, 20));
  wchar_t text[32] = {};
  GetWindowTextW(GetFocus(), text, 32);
  EXPECT_STREQ(text, L"B2");
}

// The blank row after the last one: while a cell is edited a click below the rows edits it, text typed into it and
// Tab make it a row (the editing goes on in that row), Down from the last row reaches it, leaving it empty adds
// nothing, and it is never deleted. An idle table's click on it edits nothing.
TEST_F(TableEditedInPlace, TypingIntoTheBlankInputRowAddsARowAndTheBlankRowIsNeverDeleted) {
  IInterfaceChampTable* t = OpenEditable(false, 0, true);
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  t->nAjouteLigneTexte(L"B2\tRome", 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  Click(CellPoint(2, 20));
  EXPECT_FALSE(EditorOver(2, 20)) << "an idle table's blank row is no cell";
  Click(CellPoint(1, 20));
  ASSERT_TRUE(EditorOver(1, 20));
  Click(CellPoint(2, 20));
  ASSERT_TRUE(EditorOver(2, 20)) << "the Code edit stands over the blank row";
  EXPECT_EQ(t->nGetNbLignes(), 2) << "the blank row is no row yet";
  Type(L"C3");
  Press(VK_TAB);
  EXPECT_EQ(t->nGetNbLignes(), 3);
  EXPECT_EQ(CellText(2, 0), L"C3");
  EXPECT_TRUE(EditorOver(2, kCodeWidth + 20)) << "the editing goes on in the new row's town";
  Type(L"Oslo");
  Press(VK_TAB);
  EXPECT_EQ(CellText(2, 1), L"Oslo");
  EXPECT_EQ(t->nGetNbLignes(), 3) << "the row is added once";
  EXPECT_TRUE(EditorOver(3, 20)) << "Tab after the last row's last cell goes on into the blank row";
  // Up and Down move between the last row and the blank row; Tab through the empty blank row leaves the table and
  // adds nothing.
  Press(VK_UP);
  EXPECT_TRUE(EditorOver(2, 20));
  Press(VK_DOWN);
  EXPECT_TRUE(EditorOver(3, 20)) << "Down moves onto the blank row";
  Press(VK_TAB);
  EXPECT_TRUE(EditorOver(3, kCodeWidth + 20));
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), (*window)[L"After"].Hwnd());
  EXPECT_EQ(t->nGetNbLignes(), 3);
  // The blank row is not deleted; a row is.
  t->SupprimeLigne32(3);
  EXPECT_EQ(t->nGetNbLignes(), 3);
  t->SupprimeLigne32(0);
  EXPECT_EQ(t->nGetNbLignes(), 2);
  EXPECT_EQ(CellText(0, 0), L"B2");
}

// At the last cell of the last row, Right has nowhere to go and stays; Page Down leaves the table for the next
// control. Page Up on the first row leaves it backwards, and Up there does nothing.
TEST_F(TableEditedInPlace, AtTheEdgesRightStaysAndPageDownOrPageUpLeaveTheTable) {
  ASSERT_TRUE(EditTheLastTown());
  Press(VK_END);
  Press(VK_RIGHT);
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20)) << "Right after the last cell stays";
  Press(VK_NEXT);
  EXPECT_EQ(GetFocus(), (*window)[L"After"].Hwnd()) << "Page Down on the last row leaves forwards";
  Click(CellPoint(0, 20));
  ASSERT_TRUE(EditorOver(0, 20));
  Press(VK_UP);
  EXPECT_TRUE(EditorOver(0, 20)) << "Up on the first row does nothing";
  Press(VK_DOWN);
  EXPECT_TRUE(EditorOver(1, 20)) << "Down keeps the column";
  Press(VK_UP);
  Press(VK_PRIOR);
  EXPECT_EQ(GetFocus(), (*window)[L"After"].Hwnd()) << "Page Up on the first row leaves backwards";
}

// The other columns' controls stand over the edited row: a press on one of them moves the editor there with the
// exit and entry events, and a press on the edited control is the control's own.
TEST_F(TableEditedInPlace, APressOnAnotherColumnsControlMovesTheEditorWithItsEvents) {
  ASSERT_TRUE(EditTheLastTown());
  Events();
  Click(CellPoint(1, 20));
  EXPECT_TRUE(EditorOver(1, 20)) << "the code's edit has the focus";
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"exit Town", L"entry Code"}));
  Click(CellPoint(1, 30));
  EXPECT_TRUE(EditorOver(1, 20));
  EXPECT_EQ(Events(), (std::vector<std::wstring>{})) << "a press on the edited control raises nothing";
  // An exit that refuses keeps the editor where it is.
  host::SetEventCode(codeId, static_cast<int32_t>(Event::kExit), [] { host::AnswerEvent(0); });
  Click(CellPoint(1, kCodeWidth + 20));
  EXPECT_TRUE(EditorOver(1, 20));
  host::ClearEventCode(codeId);
}

// The edited column's title dragged before the first column: the editor goes with its column to the new place, and
// the typing goes on into it.
TEST_F(TableEditedInPlace, AColumnDraggedWhileItsCellIsEditedTakesTheEditorAlong) {
  ASSERT_TRUE(EditTheLastTown());
  const HWND editor = GetFocus();
  auto title = [&](int32_t column, int dx) {
    RECT rect{};
    face->GetRectangleTitreColonne(column, &rect);
    POINT point{(rect.left + rect.right) / 2 + dx, (rect.top + rect.bottom) / 2};
    ClientToScreen(hwnd, &point);
    return point;
  };
  ox::test::Mouse mouse;
  const POINT from = title(1, 0);
  const POINT step = title(1, ox::test::Screen::Scaled(7));
  const POINT to = title(0, -ox::test::Screen::Scaled(20));
  Gesture(mouse, from, [&] {
    ox::test::Mouse other;
    other.MoveTo(step);
    Pause();
    other.MoveTo(to);
    Pause();
    other.Release(to);
  });
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  RECT town{}, code{};
  face->GetRectangleTitreColonne(1, &town);
  face->GetRectangleTitreColonne(0, &code);
  ASSERT_LT(town.left, code.left) << "the Town column shows first";
  EXPECT_EQ(GetFocus(), editor);
  EXPECT_TRUE(EditorOver(1, 20)) << "the editor stands over Town's new place";
  const RECT rc = FocusedEditor();
  EXPECT_LT(rc.left, ox::test::Screen::Scaled(5));
  EXPECT_NEAR(rc.right - rc.left, ox::test::Screen::Scaled(kTownWidth), ox::test::Screen::Scaled(4));
}

// A column entered where it runs past the view's right edge scrolls the table until it shows whole, and its editor
// stands over the scrolled cell; a column entered left of the view scrolls back to its start. The editors keep
// their cells' widths.
TEST_F(TableEditedInPlace, AColumnEnteredPastTheViewsEdgeScrollsIntoViewUnderItsEditor) {
  constexpr int kNoteWidth = 200;
  IInterfaceChampTable* t = OpenEditable(false, kNoteWidth);
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis\tfirst", 1);
  t->nAjouteLigneTexte(L"B2\tRome\tsecond", 1);
  RECT client{};
  GetClientRect(hwnd, &client);
  const int scaledTown = ox::test::Screen::Scaled(kTownWidth);
  const int scaledNote = ox::test::Screen::Scaled(kNoteWidth);
  Click(CellPoint(1, kCodeWidth + 20));
  const RECT town = FocusedEditor();
  ASSERT_FALSE(IsRectEmpty(&town));
  EXPECT_EQ(town.left, ox::test::Screen::Scaled(kCodeWidth));
  // The grid line that the editor leaves visible at the cell's right.
  const int grid = scaledTown - (town.right - town.left);
  Press(VK_TAB);
  const RECT note = FocusedEditor();
  ASSERT_FALSE(IsRectEmpty(&note)) << "the note is edited";
  EXPECT_EQ(note.right + grid, client.right) << "scrolled until its end meets the view's";
  EXPECT_EQ(note.right - note.left, scaledNote - grid);
  ox::test::Keyboard().Chord({VK_SHIFT, VK_TAB});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const RECT back = FocusedEditor();
  EXPECT_EQ(back.left, 0) << "the town scrolls back to the view's left edge";
  EXPECT_EQ(back.right - back.left, scaledTown - grid);
  wchar_t text[32] = {};
  GetWindowTextW(GetFocus(), text, 32);
  EXPECT_STREQ(text, L"Rome");
}

// In a multi-line column, Up and Down move the caret through the text and leave the cell only from its first or
// last line.
TEST_F(TableEditedInPlace, AMultiLineCellKeepsUpAndDownUntilTheCaretReachesItsEdge) {
  IInterfaceChampTable* t = OpenEditable(true);
  ASSERT_NE(t, nullptr);
  for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) t->nAjouteLigneTexte(row, 1);
  Click(CellPoint(1, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(1, kCodeWidth + 20));
  const HWND edit = GetFocus();
  SetWindowTextW(edit, L"one\r\ntwo");
  SendMessageW(edit, EM_SETSEL, 0, 0);
  Press(VK_DOWN);
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20)) << "from the first line, Down goes to the second";
  EXPECT_EQ(SendMessageW(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 1);
  Press(VK_UP);
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20)) << "from the last line, Up goes back to the first";
  EXPECT_EQ(SendMessageW(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 0);
  Press(VK_DOWN);
  Press(VK_DOWN);
  EXPECT_TRUE(EditorOver(2, kCodeWidth + 20)) << "on the last line, Down moves to the cell below";
  Press(VK_UP);
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20)) << "and Up on the first line of Oslo comes back";
}

// Typing a text that needs more lines into a multi-line cell makes its row taller at once, and the editor grows
// with the row, its caret where the typing left it.
TEST_F(TableEditedInPlace, AMultiLineEditorThatNeedsMoreLinesGrowsWithItsRowWhileTheUserTypes) {
  IInterfaceChampTable* t = OpenEditable(true);
  ASSERT_NE(t, nullptr);
  for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) t->nAjouteLigneTexte(row, 1);
  Click(CellPoint(1, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(1, kCodeWidth + 20));
  const HWND edit = GetFocus();
  const RECT before = FocusedEditor();
  Press(VK_END);
  Type(L" upon the Tiber river");
  EXPECT_EQ(CellText(1, 1), L"Rome upon the Tiber river");
  ASSERT_EQ(GetFocus(), edit) << "the editing goes on";
  const RECT after = FocusedEditor();
  EXPECT_GT(after.bottom - after.top, before.bottom - before.top) << "the editor follows its taller row";
  EXPECT_EQ(after.top, before.top);
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 25u);
  EXPECT_EQ(end, 25u);
  Press(VK_ESCAPE);
}

// Rows that fit their cells again while a cell below them is edited in place take the editor down with its row.
TEST_F(TableEditedInPlace, TheEditorFollowsItsRowWhenTheRowsAboveItFitTheirCellsAgain) {
  IInterfaceChampTable* t = OpenEditable(true);
  ASSERT_NE(t, nullptr);
  Set(Column(1), Property::kMultiline, 0);
  for (const wchar_t* row : {L"A1\tParis upon the Seine and its islands", L"B2\tRome", L"C3\tOslo"})
    t->nAjouteLigneTexte(row, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  Click(CellPoint(2, 20));
  ASSERT_TRUE(EditorOver(2, 20));
  const RECT before = FocusedEditor();
  // The town column wraps its texts again: the first row grows by a line or more.
  Set(Column(1), Property::kMultiline, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const RECT after = FocusedEditor();
  EXPECT_GE(after.top, before.top + RowPitch() / 2) << "the editor moved down with its row";
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  Press(VK_ESCAPE);
}

// A column hidden or shown left of the cell edited in place moves its editor with the cell.
TEST_F(TableEditedInPlace, TheEditorFollowsItsCellWhenAColumnBeforeItIsHiddenOrShown) {
  ASSERT_TRUE(EditTheLastTown());
  const RECT before = FocusedEditor();
  Set(Column(0), Property::kVisible, 0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const RECT hidden = FocusedEditor();
  EXPECT_EQ(hidden.left, before.left - ox::test::Screen::Scaled(kCodeWidth));
  EXPECT_EQ(hidden.top, before.top);
  EXPECT_EQ(hidden.right - hidden.left, before.right - before.left);
  Set(Column(0), Property::kVisible, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(FocusedEditor().left, before.left);
  Press(VK_ESCAPE);
}

// A row of eight lines is taller than the view: moving the caret down through them scrolls the table by pixels so
// that the caret's line stays in the view, and on the way back up no line leaves it above.
TEST_F(TableEditedInPlace, TheCaretOfATallRowsEditorStaysInTheViewAsItMovesThroughTheLines) {
  const HWND edit = EditATallRow();
  ASSERT_NE(edit, nullptr);
  RECT client{};
  GetClientRect(hwnd, &client);
  ASSERT_GT(FocusedEditor().bottom, client.bottom) << "the row is taller than the view leaves below its top";
  const auto CaretInTable = [&] {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const LRESULT at = SendMessageW(edit, EM_POSFROMCHAR, end, 0);
    POINT point{static_cast<int16_t>(LOWORD(at)), static_cast<int16_t>(HIWORD(at))};
    MapWindowPoints(edit, hwnd, &point, 1);
    return point.y;
  };
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)), sizeof font, &font);
  const int line = static_cast<int>(std::abs(font.lfHeight));
  const int lines = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
  ASSERT_EQ(lines, 12);
  SendMessageW(edit, EM_SETSEL, 0, 0);
  const int top = FocusedEditor().top;
  for (int i = 1; i < lines; ++i) {
    Press(VK_DOWN);
    ASSERT_EQ(SendMessageW(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), i);
    EXPECT_LE(CaretInTable() + line, client.bottom) << "on line " << i + 1 << " of " << lines;
  }
  EXPECT_LT(FocusedEditor().top, top) << "the table scrolled, the editor with it";
  for (int i = lines - 2; i >= 0; --i) {
    Press(VK_UP);
    ASSERT_EQ(SendMessageW(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), i);
    EXPECT_GE(CaretInTable(), 0) << "on line " << i + 1;
  }
  Press(VK_ESCAPE);
}

// Escape while a cell is edited gives the cell its value back and never reaches the window's cancel button: an
// edit-mode table goes on editing, its editor showing the value back; out of edit mode the editing ends and the
// table keeps the keyboard.
TEST_F(TableEditedInPlace, EscapeGivesTheCellItsValueBackWithoutPressingTheCancelButton) {
  buttonKind = ButtonKind::kCancel;
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  CountPresses();
  Click(CellPoint(0, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(0, kCodeWidth + 20));
  Type(L"zz");
  ASSERT_NE(CellText(0, 1), L"Paris") << "the typing reaches the cell at once";
  Press(VK_ESCAPE);
  EXPECT_EQ(CellText(0, 1), L"Paris");
  ASSERT_TRUE(EditorOver(0, kCodeWidth + 20)) << "the edit-mode table goes on editing";
  wchar_t text[32] = {};
  GetWindowTextW(GetFocus(), text, 32);
  EXPECT_STREQ(text, L"Paris") << "its editor shows the value back";
  EXPECT_EQ(pressed, 0) << "the cancel button is not pressed in edit mode";
  Type(L"yy");
  t->SetModeEdition(0);
  Press(VK_ESCAPE);
  EXPECT_FALSE(EditorOver(0, kCodeWidth + 20)) << "out of edit mode the editing ends";
  EXPECT_EQ(GetFocus(), hwnd) << "the table keeps the keyboard";
  EXPECT_EQ(CellText(0, 1), L"Paris");
  EXPECT_EQ(pressed, 0) << "the cancel button is not pressed out of edit mode";
}

// Enter in a single-line cell goes to the next cell of the row; a validation button on the window takes Enter
// first, and the editor stays in its cell.
TEST_F(TableEditedInPlace, EnterInASingleLineCellGoesToTheNextCellUnlessTheWindowsValidationButtonTakesIt) {
  for (const bool withButton : {false, true}) {
    SCOPED_TRACE(withButton ? "a validation button" : "no button");
    if (withButton) buttonKind = ButtonKind::kValidation;
    IInterfaceChampTable* t = OpenEditable();
    ASSERT_NE(t, nullptr);
    t->nAjouteLigneTexte(L"A1\tParis", 1);
    if (withButton) CountPresses();
    Click(CellPoint(0, 20));
    ASSERT_TRUE(EditorOver(0, 20));
    Press(VK_RETURN);
    wchar_t text[32] = {};
    if (withButton) {
      // The pressed button takes the focus; the code's editor stays over its cell.
      EXPECT_EQ(pressed, 1);
      const HWND over = WindowFromPoint(CellPoint(0, 20));
      EXPECT_EQ(GetParent(over), hwnd);
      GetWindowTextW(over, text, 32);
      EXPECT_STREQ(text, L"A1");
    } else {
      EXPECT_TRUE(EditorOver(0, kCodeWidth + 20)) << "the row's town is edited";
      GetWindowTextW(GetFocus(), text, 32);
      EXPECT_STREQ(text, L"Paris");
    }
    CloseOrders();
  }
}

// An edit-mode table whose editor is closed (the program turned the edit mode on after the editing ended): each key
// that takes the user to another row raises the row's exit once, before the new row is current; a key that stays
// on the row raises nothing.
TEST_F(TableEditedInPlace, AKeyThatLeavesTheRowOfATableWithItsEditorClosedRaisesTheRowsExit) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) t->nAjouteLigneTexte(row, 1);
  ASSERT_NO_FATAL_FAILURE(CloseTheEditorInEditMode(*t));
  ExpectAnExitForEachRowLeft({{"Up on the first row", {VK_UP}, L"1", L"1"},
                              {"Down", {VK_DOWN}, L"1", L"2"},
                              {"Up", {VK_UP}, L"2", L"1"},
                              {"End", {VK_END}, L"1", L"3"},
                              {"Home", {VK_HOME}, L"3", L"1"},
                              {"Page Down", {VK_NEXT}, L"1", L"3"},
                              {"Page Up", {VK_PRIOR}, L"3", L"1"},
                              {"Ctrl+End", {VK_CONTROL, VK_END}, L"1", L"3"},
                              {"Ctrl+Home", {VK_CONTROL, VK_HOME}, L"3", L"1"}},
                             [&](const KeyCase& key) {
                               EXPECT_FALSE(EditorOver(std::stoi(key.to) - 1, kCodeWidth + 20))
                                   << "the keys open no editor";
                             });
}

// With the blank input row shown, the keys that would go past the last row leave the list where it is, on the row:
// no exit is raised for a move that does not happen. Alt with the row keys moves the row as the keys alone do, so
// it leaves the row through its exit as they do.
TEST_F(TableEditedInPlace, KeysThatStayOnTheLastRowBeforeTheInputRowRaiseNoExitAndAltMovesAreChecked) {
  IInterfaceChampTable* t = OpenEditable(false, 0, true);
  ASSERT_NE(t, nullptr);
  for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) t->nAjouteLigneTexte(row, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_NO_FATAL_FAILURE(CloseTheEditorInEditMode(*t));
  Press(VK_END);
  ASSERT_EQ(Orders().Text(Property::kValue), L"3") << "End stops at the last row, above the input row";
  ExpectAnExitForEachRowLeft({{"Down on the last row", {VK_DOWN}, L"3", L"3"},
                              {"End on the last row", {VK_END}, L"3", L"3"},
                              {"Page Down on the last row", {VK_NEXT}, L"3", L"3"},
                              {"Ctrl+End on the last row", {VK_CONTROL, VK_END}, L"3", L"3"},
                              {"Alt+Down on the last row", {VK_MENU, VK_DOWN}, L"3", L"3"},
                              {"Alt+Up", {VK_MENU, VK_UP}, L"3", L"2"},
                              {"Alt+Home", {VK_MENU, VK_HOME}, L"2", L"1"},
                              {"Alt+Up on the first row", {VK_MENU, VK_UP}, L"1", L"1"},
                              {"Alt+End", {VK_MENU, VK_END}, L"1", L"3"}});
}

// The page keys of a scrolled edit-mode table whose editor is closed go first to the view's top or bottom row and a
// page further only from there, as the list moves: each leaves the row through one exit, before the new row is
// current.
TEST_F(TableEditedInPlace, PageKeysFromTheMiddleOfAScrolledViewLeaveTheRowOnceForTheRowTheListReaches) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  for (int i = 1; i <= 16; ++i) t->nAjouteLigneTexte((L"R" + std::to_wstring(i) + L"\tTown").c_str(), 1);
  ASSERT_NO_FATAL_FAILURE(CloseTheEditorInEditMode(*t));
  // The last row at the view's bottom, then two rows up: the caret stands in the middle of a scrolled view.
  ASSERT_NO_FATAL_FAILURE(PressKeysToRow({{VK_END}, {VK_UP}, {VK_UP}}, L"14"));
  // The view shows rows 11 to 15 whole and 16 cut by its bottom edge: a page is five rows.
  ExpectAnExitForEachRowLeft({{"Page Up from the middle: the view's top row", {VK_PRIOR}, L"14", L"11"},
                              {"Page Down from the top: the view's bottom row", {VK_NEXT}, L"11", L"15"},
                              {"Page Down from the bottom: a page further, to the end", {VK_NEXT}, L"15", L"16"},
                              {"Page Down on the last row", {VK_NEXT}, L"16", L"16"},
                              {"Page Up from the bottom: the view's top row", {VK_PRIOR}, L"16", L"11"},
                              {"Page Up from the top: a page further", {VK_PRIOR}, L"11", L"6"},
                              {"Page Up to the first row", {VK_PRIOR}, L"6", L"1"},
                              {"Page Up on the first row, in a view that cannot go up", {VK_PRIOR}, L"1", L"1"}});
}

// A page down from the bottom row of a view whose rows are taller than the next page's goes to the bottom of the
// next page as the list lays it out, and the exit is raised for that row alone: the row left for is the one whose
// height is fitted to its cells, and no row around it (the old page count's, or one row before or after) is.
TEST_F(TableEditedInPlace, APageDownPastTallRowsLeavesTheRowForTheBottomRowOfTheNextPage) {
  IInterfaceChampTable* t = OpenEditable(true);
  ASSERT_NE(t, nullptr);
  const std::wstring longTown = L"Paris upon the Seine and its many islands";
  const auto wraps = [](int i) { return (i >= 4 && i <= 7) || i == 9; };
  for (int i = 1; i <= 16; ++i)
    t->nAjouteLigneTexte((L"R" + std::to_wstring(i) + L"\t" + (wraps(i) ? longTown : L"Town")).c_str(), 1);
  ASSERT_NO_FATAL_FAILURE(CloseTheEditorInEditMode(*t));
  // The first two rows twice as tall, and rows 4 to 7 and 9, whose towns wrap over lines, given the plain height:
  // they are fitted again only when something fits them. Row 8 alone keeps a town that fits on one line.
  auto height = [&](int row) { return std::stoi(Get(Column(0, row), Property::kHeight).text); };
  const int plain = height(1);
  SetRow(0, Property::kHeight, 2 * (plain - 1));
  SetRow(1, Property::kHeight, 2 * (plain - 1));
  for (int row = 1; row <= 16; ++row)
    if (wraps(row)) SetRow(row - 1, Property::kHeight, plain - 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  for (int row = 1; row <= 16; ++row)
    if (wraps(row)) ASSERT_EQ(height(row), plain) << "row " << row << " is not fitted yet";
  // The view shows rows 1 and 2 tall, then 3, with 4 cut: a page of three rows. The next page, from row 4, shows
  // the plain rows 4 to 8 whole; a count of this view's rows from row 4 would end on row 6.
  ExpectAnExitForEachRowLeft({{"Page Down from the first row: the view's bottom row", {VK_NEXT}, L"1", L"3"},
                              {"Page Down from the bottom: the next page's bottom row", {VK_NEXT}, L"3", L"8"}});
  for (int row = 1; row <= 16; ++row)
    if (wraps(row)) EXPECT_EQ(height(row), plain) << "row " << row << " is not left for";
}

// Rows that the keyboard does not reach (those of a folded group) are passed over as the list passes over them: a
// key that finds no other row leaves the row where it is and raises no exit, and a key that reaches a row raises one.
TEST_F(TableEditedInPlace, KeysOverAFoldedGroupRaiseAnExitOnlyForARowTheyReach) {
  IInterfaceChampTable* t = OpenEditableInGroups({L"A1\tParis", L"A1\tRome", L"B2\tOslo", L"B2\tLyon"});
  ASSERT_NE(t, nullptr);
  // A click in the collapse box of group B's header, below group A's header and two rows, folds it.
  const int header = ox::test::Screen::Scaled(24);
  POINT box{ox::test::Screen::Scaled(5) + ox::test::Screen::Scaled(9) / 2, header + 2 * RowPitch() + header / 2};
  ClientToScreen(hwnd, &box);
  Click(box);
  CObjet* row3 = Common()->pclGetElementIndice(3);
  ASSERT_NE(row3, nullptr);
  CObjet* zone = Member(row3, L"groupTop");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(zone), Property::kBreakState).text, L"1") << "group B is folded";
  Release(zone);
  Release(row3);
  SetFocus(hwnd);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(GetFocus(), hwnd);
  ASSERT_NO_FATAL_FAILURE(PressKeysToRow({{VK_HOME}, {VK_DOWN}}, L"2"));
  ExpectAnExitForEachRowLeft({{"Down before the folded group", {VK_DOWN}, L"2", L"2"},
                              {"End before the folded group", {VK_END}, L"2", L"2"},
                              {"Page Down before the folded group", {VK_NEXT}, L"2", L"2"},
                              {"Up", {VK_UP}, L"2", L"1"},
                              {"End", {VK_END}, L"1", L"2"}});
}

// A typed letter that finds another row, with the editor closed, leaves the current row through its exit before
// the found row becomes the current one.
TEST_F(TableEditedInPlace, ATypedLetterThatFindsAnotherRowLeavesTheRowThroughItsExitFirst) {
  IInterfaceChampTable* t = OpenEditable(false, 0, true);
  ASSERT_NE(t, nullptr);
  for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) t->nAjouteLigneTexte(row, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_NO_FATAL_FAILURE(CloseTheEditorInEditMode(*t));
  ASSERT_EQ(Orders().Text(Property::kValue), L"1");
  std::wstring currentAtExit;
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kRowExit),
                     [&] { currentAtExit = Orders().Text(Property::kValue); });
  Events();
  Type(L"C");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Orders().Text(Property::kValue), L"3") << "the letter finds the row whose code begins with it";
  const std::vector<std::wstring> events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), L"row exit"), 1);
  EXPECT_EQ(currentAtExit, L"1") << "the row is left before the found one is current";
  host::ClearEventCode(tableId);
  Press(VK_ESCAPE);
}

// A press on the window outside the table, where no control takes the focus, ends the editing of the cell through
// its exit, keeping what was typed; a cell exit that refuses keeps the editor in its cell.
TEST_F(TableEditedInPlace, APressOutsideTheTableEndsTheEditingOfTheCellThroughItsExit) {
  ASSERT_TRUE(EditTheLastTown());
  const HWND top = GetAncestor(hwnd, GA_ROOT);
  POINT outside{ox::test::Screen::Scaled(250), ox::test::Screen::Scaled(200)};
  ClientToScreen(top, &outside);
  ASSERT_EQ(WindowFromPoint(outside), top) << "the press lands on the window itself";
  host::SetEventCode(townId, static_cast<int32_t>(Event::kExit), [] { host::AnswerEvent(0); });
  SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
  Type(L"Lyon");
  Events();
  Click(outside);
  EXPECT_TRUE(EditorOver(1, kCodeWidth + 20)) << "the refusing exit keeps the town edited";
  host::ClearEventCode(townId);
  Events();
  Click(outside);
  EXPECT_FALSE(EditorOver(1, kCodeWidth + 20)) << "the town's edit is gone";
  EXPECT_EQ(GetFocus(), hwnd) << "the table keeps the keyboard";
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"exit Town"}));
  EXPECT_EQ(CellText(1, 1), L"Lyon");
}

// A table whose column is a combo box opens, and Tab from the code cell puts the keyboard in the combo's edit
// part. The table's look at its columns' messages once asked each message's own control again, without end.
TEST_F(TableEditedInPlace, ATableWithAComboBoxColumnOpensAndItsComboTakesTheKeyboard) {
  const HWND combo = EditAComboTown();
  ASSERT_NE(combo, nullptr);
  Type(L"x");
  wchar_t text[32] = {};
  GetWindowTextW(GetFocus(), text, 32);
  EXPECT_NE(std::wstring(text).find(L'x'), std::wstring::npos) << "the combo's edit takes what is typed";
}

// The column's exit event answers 0, then the row's entry: each refusal keeps the editor where it is.
TEST_F(TableEditedInPlace, AnExitEventThatAnswersFalseKeepsTheEditorInItsCell) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  t->nAjouteLigneTexte(L"B2\tRome", 1);
  Click(CellPoint(0, 20));
  ASSERT_TRUE(EditorOver(0, 20));
  host::SetEventCode(codeId, static_cast<int32_t>(Event::kExit), [] { host::AnswerEvent(0); });
  Press(VK_TAB);
  EXPECT_TRUE(EditorOver(0, 20)) << "the code stays edited";
  Press(VK_DOWN);
  EXPECT_TRUE(EditorOver(0, 20)) << "and so does its row";
  host::ClearEventCode(codeId);
  Press(VK_TAB);
  EXPECT_TRUE(EditorOver(0, kCodeWidth + 20)) << "an exit that lets go moves on";
}

// Entry code that deletes a column, the one entered or the one before it: the table keeps its other columns and
// their cells, the cell entered is not taken for another column's, and the editing goes on from the column whose
// control has the focus.
class EntryCodeThatDeletesAColumn : public TableEditedInPlace {
 protected:
  // The language functions that give a control the focus now, and that answer a table's current column.
  static constexpr int32_t kFocusNow = 264;
  static constexpr int32_t kCurrentColumn = 184;
  // Opens Code, Town and Note over two rows, edits the first code, and tabs into the town, whose entry code runs
  // `entry` the first time (it deletes a column).
  void TabIntoTown(const std::function<void(IInterfaceChampTable&)>& entry) {
    IInterfaceChampTable* t = OpenEditable(false, 80);
    ASSERT_NE(t, nullptr);
    t->nAjouteLigneTexte(L"A1\tParis\tnear", 1);
    t->nAjouteLigneTexte(L"B2\tRome\tfar", 1);
    Click(CellPoint(0, 20));
    ASSERT_TRUE(EditorOver(0, 20));
    int entries = 0;
    host::SetEventCode(townId, static_cast<int32_t>(Event::kEntry), [&entries, t, &entry] {
      if (++entries == 1) entry(*t);
    });
    Press(VK_TAB);
    host::ClearEventCode(townId);
    EXPECT_EQ(entries, 1);
    ASSERT_EQ(t->nGetNbColonnes(), 2);
  }
  void TabIntoTownDeleting(int32_t column) {
    TabIntoTown([column](IInterfaceChampTable& t) { t.bSupprimeColonne(column); });
  }
  // The table's current column, counted from 1 as the language counts it.
  int64_t CurrentColumn() {
    const host::Argument table = host::Argument::Object(ReferenceOf(face)->pclGetElement(), arg::kControlDesignation);
    return Functions().Call(kCurrentColumn, {table}).integer;
  }
  // Gives a column (0-based) the focus through the language, as entry code does.
  void FocusColumn(IInterfaceChampTable& t, int32_t column) {
    auto* reference = static_cast<IReferenceChamp*>(t.pclGetInterfaceColonne(column));
    ASSERT_NE(reference, nullptr);
    EXPECT_FALSE(Functions().Call(kFocusNow, {host::Argument::Object(reference, arg::kControlReference)}).Failed());
    reference->nLibere();
  }
};

// The town's column gone, no editor is left over the row; the code and the note keep their cells, and a press edits
// the code again. The deletion ended the town's editing and took the keyboard from the town's edit, which refuses
// the entry whatever the code answers: no column is left edited, as the deletion left it.
class EntryCodeThatDeletesTheEnteredColumn : public EntryCodeThatDeletesAColumn,
                                             public testing::WithParamInterface<bool> {};

TEST_P(EntryCodeThatDeletesTheEnteredColumn, LeavesNoColumnEditedAndTheOtherCells) {
  ASSERT_TRUE(Functions().Ready());
  ASSERT_NO_FATAL_FAILURE(TabIntoTown([](IInterfaceChampTable& t) {
    t.bSupprimeColonne(1);
    if (GetParam()) host::AnswerEvent(0);
  }));
  EXPECT_EQ(GetFocus(), hwnd) << "the table keeps the keyboard";
  EXPECT_EQ(CurrentColumn(), 0) << "no column is edited";
  EXPECT_EQ(CellText(0, 0), L"A1");
  EXPECT_EQ(CellText(0, 1), L"near");
  EXPECT_EQ(CellText(1, 1), L"far");
  Click(CellPoint(0, 20));
  EXPECT_TRUE(EditorOver(0, 20));
  EXPECT_EQ(CurrentColumn(), 1);
}

INSTANTIATE_TEST_SUITE_P(Deleting, EntryCodeThatDeletesTheEnteredColumn, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "AnsweringZero" : "AnsweringNothing");
                         });

// The code's column gone, the town is edited under its new index: what is typed there goes into the town's cell, not
// into the note that took the town's old index, and Escape gives the town its own value back.
TEST_F(EntryCodeThatDeletesAColumn, AColumnBeforeIt) {
  ASSERT_NO_FATAL_FAILURE(TabIntoTownDeleting(0));
  ASSERT_TRUE(EditorOver(0, 20)) << "the town's edit, now first, has the focus";
  Type(L"Z");
  Press(VK_ESCAPE);
  EXPECT_EQ(CellText(0, 0), L"Paris") << "Escape puts back the town's value";
  EXPECT_EQ(CellText(0, 1), L"near");
  EXPECT_EQ(CellText(1, 0), L"Rome");
  EXPECT_EQ(CellText(1, 1), L"far");
  Click(CellPoint(0, 20));
  ASSERT_TRUE(EditorOver(0, 20));
  Press(VK_END);
  Type(L"Z");
  Press(VK_TAB);
  EXPECT_EQ(CellText(0, 0), L"ParisZ");
  EXPECT_EQ(CellText(0, 1), L"near");
}

// The town's entry code moves the editing on to the note, then deletes a column, the code's before the town or the
// town's own, and answers 0: the note stays edited where it now stands, second, its editor with the keyboard over its
// cell, and Tab goes on from the note to the next row.
struct MovedOnCase {
  const char* name;
  int32_t deleted;
  // The first cell of the first row once the column is gone.
  const wchar_t* firstCell;
};

void PrintTo(const MovedOnCase& c, std::ostream* os) { *os << c.name; }

class EntryCodeThatMovesTheEditingOnAndDeletesAColumn : public EntryCodeThatDeletesAColumn,
                                                        public testing::WithParamInterface<MovedOnCase> {
 protected:
  // Tabs into the town, whose entry code gives the note the focus, deletes the case's column and answers 0.
  void TabIntoTownMovingOn() {
    ASSERT_TRUE(Functions().Ready());
    ASSERT_NO_FATAL_FAILURE(TabIntoTown([this](IInterfaceChampTable& t) {
      FocusColumn(t, 2);
      t.bSupprimeColonne(GetParam().deleted);
      host::AnswerEvent(0);
    }));
  }
  // The note now follows the column left first: the town, or the code.
  static int NoteX96() { return GetParam().deleted == 0 ? kTownWidth : kCodeWidth; }
};

TEST_P(EntryCodeThatMovesTheEditingOnAndDeletesAColumn, LeavesTheNoteEditedWhereItNowStands) {
  ASSERT_NO_FATAL_FAILURE(TabIntoTownMovingOn());
  EXPECT_TRUE(EditorOver(0, NoteX96() + 20)) << "the note's edit keeps the keyboard over its cell";
  EXPECT_EQ(CurrentColumn(), 2) << "the note, now second, is the edited column";
  Press(VK_END);
  Type(L"Z");
  Press(VK_TAB);
  EXPECT_EQ(CellText(0, 1), L"nearZ");
  EXPECT_EQ(CellText(0, 0), GetParam().firstCell);
  EXPECT_TRUE(EditorOver(1, 20)) << "Tab leaves the note for the next row's first cell";
}

// Escape in the note gives back the note's own value, noted as the editing moved on to it.
TEST_P(EntryCodeThatMovesTheEditingOnAndDeletesAColumn, EscapeGivesTheNoteItsValueBack) {
  ASSERT_NO_FATAL_FAILURE(TabIntoTownMovingOn());
  ASSERT_TRUE(EditorOver(0, NoteX96() + 20));
  Press(VK_END);
  Type(L"Z");
  Press(VK_ESCAPE);
  EXPECT_EQ(CellText(0, 1), L"near");
  EXPECT_EQ(CellText(0, 0), GetParam().firstCell);
}

INSTANTIATE_TEST_SUITE_P(Deleting, EntryCodeThatMovesTheEditingOnAndDeletesAColumn,
                         testing::Values(MovedOnCase{"AColumnBeforeTheTown", 0, L"Paris"},
                                         MovedOnCase{"TheTown", 1, L"A1"}),
                         [](const testing::TestParamInfo<MovedOnCase>& info) { return std::string(info.param.name); });

// The note is edited and a press enters the code, whose entry code deletes the town between them and gives the focus
// to the note or to the table, which refuses the entry, answering 0 or not: the column the editing came from, the
// note, has moved down, and it is the edited column under its index of now.
struct PreviousMovedCase {
  const char* name;
  bool focusesTheNote;
  bool answersZero;
};

void PrintTo(const PreviousMovedCase& c, std::ostream* os) { *os << c.name; }

class EntryCodeThatDeletesAColumnBeforeThePreviousOne : public EntryCodeThatDeletesAColumn,
                                                        public testing::WithParamInterface<PreviousMovedCase> {};

TEST_P(EntryCodeThatDeletesAColumnBeforeThePreviousOne, LeavesThePreviousColumnEditedWhereItNowStands) {
  ASSERT_TRUE(Functions().Ready());
  IInterfaceChampTable* t = OpenEditable(false, 80);
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis\tnear", 1);
  t->nAjouteLigneTexte(L"B2\tRome\tfar", 1);
  Click(CellPoint(0, kCodeWidth + kTownWidth + 20));
  ASSERT_TRUE(EditorOver(0, kCodeWidth + kTownWidth + 20));
  int entries = 0;
  host::SetEventCode(codeId, static_cast<int32_t>(Event::kEntry), [&] {
    if (++entries != 1) return;
    t->bSupprimeColonne(1);
    if (GetParam().focusesTheNote)
      FocusColumn(*t, 1);
    else
      SetFocus(hwnd);
    if (GetParam().answersZero) host::AnswerEvent(0);
  });
  Click(CellPoint(0, 20));
  host::ClearEventCode(codeId);
  EXPECT_EQ(entries, 1);
  ASSERT_EQ(t->nGetNbColonnes(), 2);
  EXPECT_EQ(CurrentColumn(), 2) << "the note, now second, is the edited column";
  EXPECT_EQ(CellText(0, 0), L"A1");
  EXPECT_EQ(CellText(0, 1), L"near");
}

INSTANTIATE_TEST_SUITE_P(Deleting, EntryCodeThatDeletesAColumnBeforeThePreviousOne,
                         testing::Values(PreviousMovedCase{"TheNoteFocused", true, false},
                                         PreviousMovedCase{"TheTableFocused", false, false},
                                         PreviousMovedCase{"TheTableFocusedAndZeroAnswered", false, true}),
                         [](const testing::TestParamInfo<PreviousMovedCase>& info) {
                           return std::string(info.param.name);
                         });

// The program deletes a column while a town is edited, outside any event: another column leaves the town edited
// under its column's index of now, its editor over it and what was typed kept; the town's own column ends the
// editing, what was typed dropped, and leaves no editor behind.
class AColumnDeletedWhileACellIsEdited : public TableEditedInPlace {
 protected:
  // Opens Code, Town and Note over two rows, edits the first town and types "Z" at its end.
  IInterfaceChampTable* EditTheTownTyping() {
    IInterfaceChampTable* t = OpenEditable(false, 80);
    if (!t) return nullptr;
    t->nAjouteLigneTexte(L"A1\tParis\tnear", 1);
    t->nAjouteLigneTexte(L"B2\tRome\tfar", 1);
    Click(CellPoint(0, kCodeWidth + 20));
    if (!EditorOver(0, kCodeWidth + 20)) return nullptr;
    const int length = GetWindowTextLengthW(GetFocus());
    SendMessageW(GetFocus(), EM_SETSEL, length, length);
    Type(L"Z");
    return t;
  }
  void Delete(IInterfaceChampTable& t, int32_t column) {
    ASSERT_TRUE(t.bSupprimeColonne(column));
    ox::test::PumpFor(std::chrono::milliseconds(50));
    ASSERT_EQ(t.nGetNbColonnes(), 2);
  }
};

TEST_F(AColumnDeletedWhileACellIsEdited, AnEarlierColumnLeavesTheTownEditedWhereItNowStands) {
  IInterfaceChampTable* t = EditTheTownTyping();
  ASSERT_NE(t, nullptr);
  ASSERT_NO_FATAL_FAILURE(Delete(*t, 0));
  EXPECT_TRUE(EditorOver(0, 20)) << "the town's editor stands over the town's cell, now the first";
  EXPECT_EQ(EditorText(), L"ParisZ");
  Press(VK_TAB);
  EXPECT_TRUE(EditorOver(0, kTownWidth + 20)) << "Tab goes on to the note, after the town";
  EXPECT_EQ(CellText(0, 0), L"ParisZ");
  EXPECT_EQ(CellText(0, 1), L"near") << "the note, at the town's old index, keeps its cell";
  EXPECT_EQ(CellText(1, 0), L"Rome");
}

TEST_F(AColumnDeletedWhileACellIsEdited, ALaterColumnLeavesTheEditorInItsCell) {
  IInterfaceChampTable* t = EditTheTownTyping();
  ASSERT_NE(t, nullptr);
  ASSERT_NO_FATAL_FAILURE(Delete(*t, 2));
  EXPECT_TRUE(EditorOver(0, kCodeWidth + 20));
  EXPECT_EQ(EditorText(), L"ParisZ");
  PressKeys({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(EditorOver(0, 20)) << "Shift+Tab goes back to the code";
  EXPECT_EQ(CellText(0, 1), L"ParisZ");
}

TEST_F(AColumnDeletedWhileACellIsEdited, TheEditedColumnEndsTheEditingAndDropsWhatWasTyped) {
  IInterfaceChampTable* t = EditTheTownTyping();
  ASSERT_NE(t, nullptr);
  ASSERT_NO_FATAL_FAILURE(Delete(*t, 1));
  EXPECT_EQ(GetFocus(), hwnd) << "the table keeps the keyboard, with no editor over its cells";
  const RECT editor = FocusedEditor();
  EXPECT_TRUE(IsRectEmpty(&editor));
  EXPECT_EQ(CellText(0, 0), L"A1");
  EXPECT_EQ(CellText(0, 1), L"near");
  EXPECT_EQ(CellText(1, 1), L"far");
  // The editing starts again on the column now under the press, with that column's cell.
  Click(CellPoint(0, kCodeWidth + 20));
  EXPECT_TRUE(EditorOver(0, kCodeWidth + 20));
  EXPECT_EQ(EditorText(), L"near");
  Press(VK_TAB);
  EXPECT_EQ(CellText(0, 1), L"near");
  EXPECT_EQ(CellText(0, 0), L"A1");
}

// The program sorts the table while a cell is edited: the cell is left through its exit first, and the rows sort
// with what was typed; an exit that refuses keeps the rows in their order and the editor in its cell.
TEST_F(TableEditedInPlace, ASortWhileACellIsEditedWaitsForTheCellsExitToLetItGo) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"B2\tParis", 1);
  t->nAjouteLigneTexte(L"C3\tRome", 1);
  Click(CellPoint(1, 20));
  ASSERT_TRUE(EditorOver(1, 20));
  Press(VK_HOME);
  Type(L"A");
  int exits = 0;
  host::SetEventCode(codeId, static_cast<int32_t>(Event::kExit), [&exits] {
    ++exits;
    host::AnswerEvent(0);
  });
  t->Trie();
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(CellText(0, 0), L"B2") << "the rows keep their order";
  EXPECT_EQ(CellText(1, 0), L"AC3");
  EXPECT_TRUE(EditorOver(1, 20)) << "the code stays edited";
  host::ClearEventCode(codeId);
  host::ClearRaisedEvents();
  t->Trie();
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(CellText(0, 0), L"AC3");
  EXPECT_EQ(CellText(0, 1), L"Rome") << "the row keeps its cells together";
  EXPECT_EQ(CellText(1, 0), L"B2");
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"exit Code"})) << "the row is not left";
  EXPECT_TRUE(EditorOver(0, 20)) << "the editor follows its row";
}

// The table's own entry and exit while it is in edit mode: Shift+Tab from the next control into a table with no
// current row edits the first row's first cell; a click elsewhere leaves the edited cell through its exit event,
// which may refuse and keep the keyboard in the cell.
TEST_F(TableEditedInPlace, TabbingIntoTheTableEditsTheFirstCellAndLeavingItRunsTheCellsExit) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  t->nAjouteLigneTexte(L"B2\tRome", 1);
  const HWND after = (*window)[L"After"].Hwnd();
  ox::test::InputBatch().MoveTo(ScreenCentre(after)).Click().Send();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == after; }));
  Events();
  ox::test::Keyboard().Chord({VK_SHIFT, VK_TAB});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(EditorOver(0, 20)) << "the first row's code is edited";
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"row entry", L"entry Code"}));
  Type(L"z");
  host::SetEventCode(codeId, static_cast<int32_t>(Event::kExit), [] { host::AnswerEvent(0); });
  Click(ScreenCentre(after));
  EXPECT_TRUE(EditorOver(0, 20)) << "an exit that refuses keeps the keyboard in the cell";
  host::ClearEventCode(codeId);
  Events();
  Click(ScreenCentre(after));
  EXPECT_EQ(GetFocus(), after);
  EXPECT_EQ(Events(), (std::vector<std::wstring>{L"exit Code", L"row exit"}));
  EXPECT_EQ(CellText(0, 0), L"z") << "the code was selected whole when the editor took the focus";
}

// A table left while it edits keeps its editors over the row; tabbing back into it resumes at the row's first
// editable cell.
TEST_F(TableEditedInPlace, TabbingBackIntoATableThatEditsResumesAtTheRowsFirstCell) {
  ASSERT_TRUE(EditTheLastTown());
  const HWND after = (*window)[L"After"].Hwnd();
  Click(ScreenCentre(after));
  ASSERT_EQ(GetFocus(), after);
  ox::test::Keyboard().Chord({VK_SHIFT, VK_TAB});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(EditorOver(1, 20));
  wchar_t text[32] = {};
  GetWindowTextW(GetFocus(), text, 32);
  EXPECT_STREQ(text, L"B2");
}

// A letter typed into a table that does not edit opens its header entry over the sort column's title (the first
// column that takes typed text when none is sorted), and the entry's text searches that column; Tab moves the entry
// to the next column and Escape closes it, the table keeping the keyboard.
TEST_F(TableEditedInPlace, ALetterTypedIntoTheTableSearchesItsColumnFromTheHeaderEntry) {
  ASSERT_TRUE(OpenSearchable());
  Type(L"b");
  const HWND entry = GetFocus();
  ASSERT_NE(entry, hwnd) << "the header entry has the keyboard";
  ASSERT_TRUE(IsWindowVisible(entry));
  RECT rc{};
  GetWindowRect(entry, &rc);
  RECT table{};
  GetWindowRect(hwnd, &table);
  EXPECT_LT(rc.top, CellPoint(0, 20).y - RowPitch() / 2) << "over the titles, above the first row";
  EXPECT_GE(rc.top, table.top);
  EXPECT_LT(rc.left, table.left + ox::test::Screen::Scaled(kCodeWidth)) << "over the code's title";
  EXPECT_EQ(CellText(0, 0), L"A1") << "the search sorted the rows on the code first";
  EXPECT_EQ(Orders().Text(Property::kValue), L"2") << "the row whose code starts with b is current";
  Press(VK_TAB);
  ASSERT_TRUE(IsWindowVisible(GetFocus()));
  GetWindowRect(GetFocus(), &rc);
  EXPECT_GE(rc.left, table.left + ox::test::Screen::Scaled(kCodeWidth)) << "Tab moves it over the town's title";
  Type(L"o");
  EXPECT_EQ(Orders().Text(Property::kValue), L"1") << "Oslo, first once the entry sorted the rows on the town";
  Press(VK_ESCAPE);
  EXPECT_EQ(GetFocus(), hwnd);
  EXPECT_FALSE(IsWindowVisible(entry));
}

// A table that takes no input opens no header entry on a typed letter: its rows stay unsorted and the current one
// stays where it was, the table keeping the keyboard.
TEST_F(TableEditedInPlace, ALetterTypedIntoATableWithoutInputOpensNoHeaderEntry) {
  ASSERT_TRUE(OpenSearchable());
  const std::wstring current = Orders().Text(Property::kValue);
  Orders().Set(Property::kState, 1);
  Type(L"b");
  EXPECT_EQ(GetFocus(), hwnd) << "no entry takes the keyboard";
  EXPECT_EQ(CellText(0, 0), L"C3") << "no search sorted the rows";
  EXPECT_EQ(Orders().Text(Property::kValue), current);
}

// Each title of a table that takes input shows its search button in its lower right corner: a click on the Town's
// opens the header entry over that title, the Code's moves it over the Code's title; a click on a title away from its
// button sorts and opens no entry.
TEST_F(TableEditedInPlace, TheSearchButtonOfATitleOpensAndClosesTheHeaderEntryOverIt) {
  ASSERT_TRUE(OpenSearchable());
  POINT client{0, 0};
  ClientToScreen(hwnd, &client);
  // The titles stand above the client area; the button is the search glyph's cell, 11 pixels square at 96 dpi.
  const int right = client.x + ox::test::Screen::Scaled(kCodeWidth + kTownWidth);
  const POINT button{right - ox::test::Screen::Scaled(7), client.y - ox::test::Screen::Scaled(6)};
  const COLORREF before = ox::test::Screen::Pixel(POINT{right - ox::test::Screen::Scaled(40), button.y});
  int ink = 0;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if (ox::test::Screen::Pixel(POINT{button.x + dx, button.y + dy}) != before) ++ink;
  EXPECT_GT(ink, 0) << "the glyph is drawn where the button is";
  Click(button);
  const HWND entry = GetFocus();
  ASSERT_NE(entry, hwnd) << "the header entry has the keyboard";
  ASSERT_TRUE(IsWindowVisible(entry));
  RECT rc{};
  GetWindowRect(entry, &rc);
  EXPECT_GE(rc.left, client.x + ox::test::Screen::Scaled(kCodeWidth) - 1) << "over the town's title";
  EXPECT_LT(rc.top, client.y) << "over the titles";
  // The entry covers its own title; the code's button moves it there, and its search sorts on the code.
  Click(POINT{button.x - ox::test::Screen::Scaled(kTownWidth), button.y});
  ASSERT_TRUE(IsWindowVisible(GetFocus()));
  GetWindowRect(GetFocus(), &rc);
  EXPECT_LT(rc.left, client.x + ox::test::Screen::Scaled(kCodeWidth)) << "over the code's title";
  EXPECT_EQ(CellText(0, 0), L"A1");
  Press(VK_ESCAPE);
  ASSERT_EQ(GetFocus(), hwnd);
  Click(POINT{client.x + ox::test::Screen::Scaled(kCodeWidth + 30), client.y - ox::test::Screen::Scaled(8)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(0, 0) == L"C3"; })) << "a click on a title sorts on it";
  EXPECT_EQ(GetFocus(), hwnd) << "and opens no entry";
}

// Over its own title the open header entry takes the mouse; a horizontal scroll, a move or the hiding of the table
// closes it.
TEST_F(TableEditedInPlace, TheHeaderEntryTakesTheMouseOverItsTitleAndClosesWhenTheTableScrollsMovesOrHides) {
  const std::vector<std::pair<const char*, std::function<void(HWND)>>> closers{
      {"scrolled", [](HWND table) { SendMessageW(table, WM_HSCROLL, SB_LINERIGHT, 0); }},
      {"moved", [](HWND table) { SetWindowPos(table, nullptr, 20, 18, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
      {"hidden", [](HWND table) { ShowWindow(table, SW_HIDE); }},
  };
  ASSERT_TRUE(OpenSearchable());
  for (const auto& [name, close] : closers) {
    SCOPED_TRACE(name);
    SetFocus(hwnd);
    Type(L"b");
    const HWND entry = GetFocus();
    ASSERT_NE(entry, hwnd);
    ASSERT_TRUE(IsWindowVisible(entry));
    RECT rc{};
    GetWindowRect(entry, &rc);
    const LPARAM middle = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, middle), HTTRANSPARENT);
    close(hwnd);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    EXPECT_FALSE(IsWindowVisible(entry));
    EXPECT_NE(SendMessageW(hwnd, WM_NCHITTEST, 0, middle), HTTRANSPARENT);
  }
}

// The column's event before a search may refuse it, and a deletion in the entry searches nothing: the current row
// stays where the last search put it.
TEST_F(TableEditedInPlace, TheColumnsEventBeforeASearchMayRefuseItAndADeletionSearchesNothing) {
  ASSERT_TRUE(OpenSearchable());
  int searches = 0;
  host::SetEventCode(codeId, static_cast<int32_t>(Event::kBeforeSearch), [&searches] { ++searches; });
  Type(L"c");
  EXPECT_EQ(Orders().Text(Property::kValue), L"3");
  EXPECT_EQ(searches, 1);
  // The first Backspace takes the completed part away, the second the letter typed.
  Press(VK_BACK);
  Press(VK_BACK);
  EXPECT_EQ(Orders().Text(Property::kValue), L"3") << "Backspace moves nothing";
  EXPECT_EQ(searches, 1);
  host::SetEventCode(codeId, static_cast<int32_t>(Event::kBeforeSearch), [] { host::AnswerEvent(0); });
  Type(L"a");
  EXPECT_EQ(Orders().Text(Property::kValue), L"3") << "a refused search moves nothing";
  host::ClearEventCode(codeId);
  Press(VK_BACK);
  Press(VK_BACK);
  Type(L"b");
  EXPECT_EQ(Orders().Text(Property::kValue), L"2");
  Press(VK_ESCAPE);
}

// What is typed into the header entry completes from its column: the first cell that begins with it fills the
// entry, the part not typed selected so that typing on replaces it; a text that no cell begins with stays as typed,
// and one typed in another case takes the cell's own.
TEST_F(TableEditedInPlace, TypingInTheHeaderEntryCompletesFromTheColumn) {
  ASSERT_TRUE(OpenSearchable());
  Type(L"b");
  Press(VK_TAB);
  const HWND entry = GetFocus();
  ASSERT_NE(entry, hwnd);
  // The entry sorted the rows on the town: Oslo, Paris, Rome.
  const auto text = [entry] {
    wchar_t buffer[32] = {};
    GetWindowTextW(entry, buffer, 32);
    return std::wstring(buffer);
  };
  Type(L"Ro");
  EXPECT_EQ(text(), L"Rome");
  DWORD start = 0, end = 0;
  SendMessageW(entry, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 2u) << "the completed part is selected";
  EXPECT_EQ(end, 4u);
  EXPECT_EQ(Orders().Text(Property::kValue), L"3") << "and its row is current";
  Type(L"x");
  EXPECT_EQ(text(), L"Rox") << "no cell begins so: the text stays as typed";
  for (int i = 0; i < 3; ++i) Press(VK_BACK);
  Type(L"pa");
  EXPECT_EQ(text(), L"Paris") << "a completion in another case takes the cell's text";
  EXPECT_EQ(Orders().Text(Property::kValue), L"2");
  Press(VK_ESCAPE);
}

// A column whose edit completes what is typed completes it from the column's other cells: the first that begins
// with it in its case, else in any case, fills the editor, its added part selected; the edited cell, which holds
// what is typed, completes nothing. A text that no cell begins with stays as typed; a column whose edit does not
// complete, and an edit outside the table, complete nothing.
TEST_F(TableEditedInPlace, TypingInACellCompletesFromTheColumnsOtherCells) {
  completingTown = true;
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  for (const wchar_t* row : {L"A1\tRoma", L"B2\tRome", L"C3\tOslo", L"D4\trouen"}) t->nAjouteLigneTexte(row, 1);
  Click(CellPoint(0, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(0, kCodeWidth + 20));
  const HWND editor = GetFocus();
  const auto text = [](HWND edit) {
    wchar_t buffer[32] = {};
    GetWindowTextW(edit, buffer, 32);
    return std::wstring(buffer);
  };
  const auto selection = [](HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::pair<DWORD, DWORD>(start, end);
  };
  Press(VK_END);
  for (int i = 0; i < 4; ++i) Press(VK_BACK);
  ASSERT_EQ(text(editor), L"");
  Type(L"R");
  EXPECT_EQ(text(editor), L"Rome") << "not the edited Roma, which holds R now";
  EXPECT_EQ(selection(editor), (std::pair<DWORD, DWORD>(1, 4))) << "the completed part is selected";
  Type(L"o");
  EXPECT_EQ(text(editor), L"Rome");
  EXPECT_EQ(selection(editor), (std::pair<DWORD, DWORD>(2, 4)));
  Type(L"x");
  EXPECT_EQ(text(editor), L"Rox") << "no cell begins so: the text stays as typed";
  for (int i = 0; i < 3; ++i) Press(VK_BACK);
  Type(L"os");
  EXPECT_EQ(text(editor), L"Oslo") << "in another case, the cell's own text";
  EXPECT_EQ(selection(editor), (std::pair<DWORD, DWORD>(2, 4)));
  Press(VK_TAB);
  EXPECT_EQ(CellText(0, 1), L"Oslo") << "the cell keeps the completed text";
  EXPECT_EQ(CellText(1, 1), L"Rome");
  // The code's edit does not complete.
  Click(CellPoint(1, 20));
  ASSERT_TRUE(EditorOver(1, 20));
  Press(VK_END);
  for (int i = 0; i < 2; ++i) Press(VK_BACK);
  Type(L"C");
  EXPECT_EQ(text(GetFocus()), L"C");
  Press(VK_ESCAPE);
  // "After" completes too, but belongs to no table and is bound to no file.
  const HWND after = (*window)[L"After"].Hwnd();
  Click(ScreenCentre(after));
  ASSERT_EQ(GetFocus(), after);
  Type(L"Ro");
  EXPECT_EQ(text(after), L"Ro");
}

// Each change that the user makes in a cell's control reaches the cell at once, before the cell is left, and raises
// the column's modification event; a memory table's sum follows it.
TEST_F(TableEditedInPlace, EachKeyTypedInACellControlReachesTheCellAtOnceAndRaisesTheColumnsModification) {
  ASSERT_TRUE(EditTheLastTown());
  std::vector<std::wstring> seen;
  host::SetEventCode(townId, static_cast<int32_t>(Event::kModified), [this, &seen] { seen.push_back(CellText(1, 1)); });
  Press(VK_END);
  Type(L"x");
  EXPECT_EQ(CellText(1, 1), L"Romex") << "the cell holds the typed text while the edit still stands over it";
  Type(L"y");
  EXPECT_EQ(CellText(1, 1), L"Romexy");
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"Romex", L"Romexy"})) << "the column's event sees the stored text";
  EXPECT_EQ(CellText(0, 1), L"Paris");
  host::ClearEventCode(townId);
  // Leaving the cell keeps the typing; Escape in the code gives that cell back what it held when it was entered.
  ox::test::Keyboard().Chord({VK_SHIFT, VK_TAB});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_TRUE(EditorOver(1, 20));
  EXPECT_EQ(CellText(1, 1), L"Romexy");
  Press(VK_END);
  Type(L"z");
  EXPECT_EQ(CellText(1, 0), L"B2z");
  Press(VK_ESCAPE);
  EXPECT_EQ(CellText(1, 0), L"B2");
  EXPECT_EQ(CellText(1, 1), L"Romexy");
}

// The window hears of each change typed in a cell's control, after the column: its own modification event runs
// with the cell already holding the text.
TEST_F(TableEditedInPlace, EachKeyTypedInACellControlRaisesTheWindowsModificationAfterTheColumns) {
  ASSERT_TRUE(EditTheLastTown());
  std::vector<std::wstring> seen;
  const uint64_t windowId = window->Self().Identifier();
  host::SetEventCode(townId, static_cast<int32_t>(Event::kModified), [&] { seen.push_back(L"column"); });
  host::SetEventCode(windowId, static_cast<int32_t>(Event::kModified),
                     [this, &seen] { seen.push_back(L"window " + CellText(1, 1)); });
  Press(VK_END);
  Type(L"x");
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"column", L"window Romex"}));
  host::ClearEventCode(townId);
  host::ClearEventCode(windowId);
  Press(VK_ESCAPE);
}

// A cell that the program writes while its editor stands over it shows the new text in the editor, which the user
// then edits; writing another row's cell leaves the editor as it is. The program's writes are no typing: the
// column raises no modification.
TEST_F(TableEditedInPlace, ACellWrittenByTheProgramUnderItsEditorShowsInTheEditor) {
  ASSERT_TRUE(EditTheLastTown());
  const HWND editor = GetFocus();
  int modifications = 0;
  host::SetEventCode(townId, static_cast<int32_t>(Event::kModified), [&] { ++modifications; });
  const auto write = [this](int32_t row, const std::wstring& text) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(1));
    ASSERT_NE(reference, nullptr);
    CObjet* cell = reference->pclGetElementIndice(row + 1);
    reference->nLibere();
    ASSERT_NE(cell, nullptr);
    host::HostValue value(text);
    window->GetHost().Module()->SetPropriete(reinterpret_cast<CChamp*>(cell), static_cast<int32_t>(Property::kValue),
                                             static_cast<CValeur*>(value.Raw()));
    reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
  };
  const auto shown = [editor] {
    wchar_t text[64] = {};
    GetWindowTextW(editor, text, 64);
    return std::wstring(text);
  };
  write(1, L"Lyon");
  EXPECT_EQ(CellText(1, 1), L"Lyon");
  EXPECT_EQ(shown(), L"Lyon");
  write(0, L"Nice");
  EXPECT_EQ(CellText(0, 1), L"Nice");
  EXPECT_EQ(shown(), L"Lyon");
  EXPECT_EQ(modifications, 0);
  Press(VK_END);
  Type(L"s");
  EXPECT_EQ(CellText(1, 1), L"Lyons");
  EXPECT_EQ(GetFocus(), editor);
  host::ClearEventCode(townId);
}

// The first key typed into the blank input row makes it a row before its value is stored, and the column's event
// sees that row; the next keys go into the same row.
TEST_F(TableEditedInPlace, TheFirstKeyInTheInputRowMakesTheRowBeforeTheColumnsEventRuns) {
  IInterfaceChampTable* t = OpenEditable(false, 0, true);
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  Click(CellPoint(0, 20));
  ASSERT_TRUE(EditorOver(0, 20));
  Click(CellPoint(1, 20));
  ASSERT_TRUE(EditorOver(1, 20)) << "the Code edit stands over the blank row";
  ASSERT_EQ(t->nGetNbLignes(), 1);
  int64_t rowsAtEvent = -1;
  host::SetEventCode(codeId, static_cast<int32_t>(Event::kModified), [&] { rowsAtEvent = t->nGetNbLignes(); });
  Type(L"C");
  EXPECT_EQ(rowsAtEvent, 2) << "the row exists when the column's event runs";
  EXPECT_EQ(t->nGetNbLignes(), 2);
  EXPECT_EQ(CellText(1, 0), L"C");
  EXPECT_EQ(Orders().Text(Property::kValue), L"2") << "the new row is current, not the input row after it";
  Type(L"3");
  EXPECT_EQ(t->nGetNbLignes(), 2) << "one row for the whole typing";
  EXPECT_EQ(CellText(1, 0), L"C3");
  EXPECT_EQ(Orders().Text(Property::kValue), L"2");
  EXPECT_TRUE(EditorOver(1, 20)) << "the editing goes on in the new row";
  host::ClearEventCode(codeId);
  Press(VK_ESCAPE);
}

// A Tab into the next row leaves the row through its exit event: a window closed there ends the move quietly.
TEST_F(TableEditedInPlace, AWindowClosedByTheRowExitEventEndsTheMoveQuietly) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  t->nAjouteLigneTexte(L"B2\tRome", 1);
  const HWND top = window->Hwnd();
  Click(CellPoint(0, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(0, kCodeWidth + 20));
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kRowExit), [top] { DestroyWindow(top); });
  Events();
  Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(top); }));
  const std::vector<std::wstring> events = Events();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], L"exit Town");
  EXPECT_EQ(events[1], L"row exit");
  EXPECT_EQ(std::count(events.begin(), events.end(), L"row entry"), 0) << "no row is entered after the exit";
  ox::test::PumpFor(std::chrono::milliseconds(100));
}

TEST_F(TableEditedInPlace, AWindowClosedByTheColumnsExitEventEndsTheMoveQuietly) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  t->nAjouteLigneTexte(L"B2\tRome", 1);
  const HWND top = window->Hwnd();
  host::SetEventCode(townId, static_cast<int32_t>(Event::kExit), [top] { DestroyWindow(top); });
  Click(CellPoint(0, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(0, kCodeWidth + 20));
  Type(L"abc");
  Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(top); }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
}

// Ctrl+wheel zooms the edited cell's editor with the table: at 150 % its font is half as tall again, and a zoom
// back to 100 gives it its first size.
TEST_F(TableEditedInPlace, TheEditorsFontFollowsACtrlWheelZoomAndComesBackToItsSize) {
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  t->nAjouteLigneTexte(L"B2\tRome", 1);
  const int first = EditorFontHeight();
  ASSERT_GT(first, 0);
  Orders().Set(Property::kSelectedText, 135);
  ASSERT_EQ(TurnWheel(1), L"150");
  const int zoomed = EditorFontHeight();
  EXPECT_NEAR(zoomed, first * 1.5, 1) << "at 150 %";
  ox::test::SaveWindowSheet(hwnd, L"table-zoomed-150-editing");
  Orders().Set(Property::kSelectedText, 115);
  ASSERT_EQ(TurnWheel(-1), L"100");
  EXPECT_EQ(EditorFontHeight(), first) << "back at 100 %";
}

// Ctrl+0, on the keypad or above the letters, takes a zoomed table back to 100 %; at 100 % it changes nothing.
TEST_F(TableEditedInPlace, CtrlZeroTakesTheZoomBackTo100) {
  ASSERT_TRUE(OpenSearchable());
  for (const WORD zero : {WORD{'0'}, WORD{VK_NUMPAD0}}) {
    SCOPED_TRACE(zero == '0' ? "0" : "keypad 0");
    Orders().Set(Property::kSelectedText, 135);
    ASSERT_EQ(TurnWheel(1), L"150");
    const std::wstring row = Orders().Text(Property::kValue);
    PressKeys({VK_CONTROL, zero});
    EXPECT_EQ(Orders().Text(Property::kSelectedText), L"100");
    EXPECT_EQ(Orders().Text(Property::kValue), row) << "the key moves to no row";
    PressKeys({VK_CONTROL, zero});
    EXPECT_EQ(Orders().Text(Property::kSelectedText), L"100");
  }
}

// The language's text highlight over a table counts each cell once: the edit that edits a cell, or last edited it,
// holds no text of its own beside the rows'.
class TableTextHighlight : public TableEditedInPlace {
 protected:
  static constexpr int32_t kHighlightText = 558;
  int64_t Highlight(const wchar_t* text) {
    const host::Argument table =
        host::Argument::Object(ReferenceOf(face)->pclGetElement(), arg::kWindowOrControlDesignation);
    return Functions().Call(kHighlightText, {table, host::Argument::Text(text, arg::kTextValue)}).integer;
  }
};

TEST_F(TableTextHighlight, CountsAnEditedCellOnceWhileAndAfterItIsEdited) {
  ASSERT_TRUE(Functions().Ready());
  IInterfaceChampTable* t = OpenEditable();
  ASSERT_NE(t, nullptr);
  t->nAjouteLigneTexte(L"A1\tParis", 1);
  t->nAjouteLigneTexte(L"B2\tRome", 1);
  t->nAjouteLigneTexte(L"C3\tParis", 1);
  EXPECT_EQ(Highlight(L"Paris"), 2);
  Click(CellPoint(0, kCodeWidth + 20));
  ASSERT_TRUE(EditorOver(0, kCodeWidth + 20));
  EXPECT_EQ(Highlight(L"Paris"), 2) << "the edited cell once";
  Press(VK_ESCAPE);
  EXPECT_EQ(Highlight(L"Paris"), 2) << "the edit left with the cell's text";
  // The edited row deleted by the program, the edit keeps its old text: only the rows' texts count.
  t->SupprimeLigne32(0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Highlight(L"Paris"), 1);
  EXPECT_EQ(Highlight(L"Rome"), 1);
}

}  // namespace
}  // namespace ox::authoring
