// A table whose second column shows a container of a label and a button in every row, on a window that the library
// opens by name, through the real DLLs, with the real mouse: every row shows its own label text and a button, and a
// click on a row's button runs the button's code with that row current.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>
#include <ox220obj/window_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "host/authoring/running_code_fixture.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

constexpr int32_t kNameWidth = 80;
constexpr int32_t kBoxWidth = 170;
constexpr int32_t kRowHeight = 26;
// The button's place in the container, at 96 dpi.
constexpr int32_t kButtonX = 90, kButtonY = 2, kButtonWidth = 70, kButtonHeight = 22;
constexpr int32_t kRows = 5;
// The edit that shows a row's text in place of the label, at 96 dpi.
constexpr int32_t kEditX = 4, kEditY = 2, kEditWidth = 80, kEditHeight = 22;

// The tooltip of the thread that has a tool for a control's window.
struct TipSearch {
  HWND control;
  HWND tip = nullptr;
};

BOOL CALLBACK FindTipOf(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TipSearch*>(data);
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (_wcsicmp(name, L"tooltips_class32") != 0) return TRUE;
  TTTOOLINFOW tool = {};
  tool.cbSize = sizeof tool;
  for (LRESULT i = 0; SendMessageW(window, TTM_ENUMTOOLSW, WPARAM(i), reinterpret_cast<LPARAM>(&tool)); ++i)
    if (tool.uId == reinterpret_cast<UINT_PTR>(search->control)) search->tip = window;
  return search->tip ? FALSE : TRUE;
}

// The bar of a note: the visible window without children, other than the note, that stands inside the note's
// rectangle and is narrower than half of it.
struct BarSearch {
  HWND note;
  RECT rect{};
  HWND bar = nullptr;
  RECT barRect{};
};

BOOL CALLBACK FindBar(HWND child, LPARAM data) {
  auto* search = reinterpret_cast<BarSearch*>(data);
  RECT r{};
  GetWindowRect(child, &r);
  if (child == search->note || !IsWindowVisible(child) || GetWindow(child, GW_CHILD)) return TRUE;
  const RECT& note = search->rect;
  if (r.left >= note.left && r.right <= note.right && r.top >= note.top && r.bottom <= note.bottom &&
      r.right - r.left < (note.right - note.left) / 2) {
    search->bar = child;
    search->barRect = r;
  }
  return TRUE;
}

class ContainerColumnOnAWindow : public ColumnsOnAWindowBase {
 protected:
  // The language function that answers the current column.
  static constexpr int32_t kCurrentColumn = 184;
  // The language's functions, and the table as their argument: its interface object, let go at the end, and its
  // element designated as a control.
  struct TableFunctions {
    explicit TableFunctions(HWND table)
        : functions(TheHost().Library()),
          face(reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(table))) {}
    ~TableFunctions() {
      if (face != nullptr) TheHost().Module()->LibereObjet(face);
    }
    TableFunctions(const TableFunctions&) = delete;
    TableFunctions& operator=(const TableFunctions&) = delete;
    bool Ready() const { return functions.Ready() && face != nullptr; }
    host::Argument Table() const {
      return host::Argument::Object(ReferenceOf(face)->pclGetElement(), arg::kControlDesignation);
    }
    host::Functions functions;
    void* face;
  };
  // With `valueEdit`, the row's text is shown by an edit in place of the label; with `noteEdit`, an edit of its own
  // (a note kept row by row) stands in place of the button.
  // With `inputRow`, a blank row after the last one takes a new row; with `noteLines`, the note takes several lines
  // and shows a vertical scroll bar.
  void OpenTable(int32_t editMode, bool anchorButton = false, bool valueEdit = false, bool noteEdit = false,
                 bool inputRow = false, bool noteLines = false) {
    Control box = Container(L"cellBox");
    boxId = box.Identifier();
    // Code for the container's own initialisation, entry and exit, which the column's content never raises.
    for (Event event : {Event::kInitialise, Event::kEntry, Event::kExit})
      host::SetEventCode(boxId, static_cast<int32_t>(event),
                         [this, event] { boxEvents.push_back(static_cast<int32_t>(event)); });
    Control button = noteEdit ? Edit(L"edNote").At(kButtonX, kButtonY, kButtonWidth, kButtonHeight)
                              : Button(toggle ? L"tglStar" : L"btnGo")
                                    .Caption(toggle ? kToggleCaption : L"Go")
                                    .At(kButtonX, kButtonY, kButtonWidth, kButtonHeight);
    if (toggle && !noteEdit) button.Toggle();
    if (buttonTip) button.Tooltip(L"Go on");
    if (noteLines) button.Own<EditPart>().Multiline().Bars(EditBars::kAlways, EditBars::kNone);
    if (anchorButton) button.AnchorRight();
    if (noteHistory) button.Own<EditPart>().keepHistory = 1;
    buttonId = button.Identifier();
    if (nestedNote) {
      // The note in a container of its own, which covers the note's place exactly.
      Control inner = Container(L"noteBox").At(kButtonX, kButtonY, kButtonWidth, kButtonHeight);
      button.At(0, 0, kButtonWidth, kButtonHeight);
      inner.Own<ContainerPart>().Add(std::move(button));
      button = std::move(inner);
    }
    Control value =
        valueEdit ? Edit(L"lblRow").At(kEditX, kEditY, kEditWidth, kEditHeight) : Label(L"lblRow").At(4, 4, 80, 18);
    if (valueEdit && password) value.Own<EditPart>().Password();
    valueId = value.Identifier();
    box.Own<ContainerPart>().Add(std::move(value)).Add(std::move(button));
    Control design = Table(L"Orders").At(16, 16, kNameWidth + kBoxWidth + 30, 180);
    auto& part = design.Own<TablePart>();
    part.style.rowHeight = kRowHeight;
    if (striped) Stripe(part);
    Control name = Edit(L"cellName");
    if (passwordName) name.Own<EditPart>().Password();
    nameId = name.Identifier();
    part.Column(L"Name", std::move(name), kNameWidth).Column(L"Box", std::move(box), kBoxWidth);
    part.columns.back().valueChild = toggle && toggleIsValue ? L"tglStar" : L"lblRow";
    tableId = design.Identifier();
    boxColumnId = part.columns.back().identifier;
    part.editMode = editMode;
    part.inputRow = inputRow ? 1 : 0;
    // The window's menus: one that a row's button names, one that the table names.
    Window tables = Window(L"Tables")
                        .Size(kNameWidth + kBoxWidth + 80, 240)
                        .PopupMenu(L"MnuGo", {Option(L"OptGo", L"&Go on", kGoOption)})
                        .PopupMenu(L"MnuTable", {Option(L"OptTable", L"&Table", kTableOption)})
                        .Add(std::move(design));
    goMenuId = tables.MenuIdentifier(L"OptGo");
    tableMenuId = tables.MenuIdentifier(L"OptTable");
    ASSERT_NE(FindOrders(Open(tables)), nullptr);
    for (int32_t r = 1; r <= kRows; ++r) {
      // A toggle that stands for the value starts off on every row.
      const std::wstring row =
          L"n" + std::to_wstring(r) + (toggle && toggleIsValue ? std::wstring(L"\t0") : L"\tRow " + std::to_wstring(r));
      face->nAjouteLigneTexte(row.c_str(), 0);
    }
    host::SetEventCode(buttonId, static_cast<int32_t>(Event::kClick),
                       [this] { clickedRows.push_back(Orders().Text(Property::kValue)); });
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  void TearDown() override {
    host::ClearEventCode(buttonId);
    host::ClearEventCode(nameId);
    host::ClearEventCode(tableId);
    host::ClearEventCode(boxColumnId);
    host::ClearEventCode(valueId);
    host::ClearEventCode(boxId);
    ColumnsOnAWindowBase::TearDown();
  }
  // The top of a 0-based row in the client area, found through the table's own point test.
  int32_t RowTop(int32_t row) {
    int32_t column = -1;
    for (int32_t y = 0; y < Screen::Scaled(180); ++y)
      if (face->nGetCelluleEnPoint(Screen::Scaled(10), y, &column) == row) return y;
    return -1;
  }
  // A point of the button in a row, in the client area.
  POINT ButtonPoint(int32_t row, int32_t shift = 0) {
    const RECT cell = ColumnRect(1);
    return POINT{cell.left + shift + Screen::Scaled(kButtonX + kButtonWidth / 2),
                 RowTop(row) + Screen::Scaled(kButtonY + kButtonHeight / 2)};
  }
  // The value of a child as a program reads it through a 1-based row ("Orders[row].child"); "?" when the row or the
  // child cannot be read.
  std::wstring MemberValue(int32_t row, const wchar_t* child, Property property = Property::kValue) {
    CObjet* element = Common()->pclGetElementIndice(row);
    if (!element) return L"?";
    std::wstring text = L"?";
    if (auto* face = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(element)->pclGetInterface())) {
      if (auto* member = reinterpret_cast<CChamp*>(face->pclChercheMembre(child, 1))) text = Get(member, property).text;
      face->nLibere();
    }
    reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
    return text;
  }
  // A program's write of a child's property through a 1-based row ("Orders[row].child = value"); false when the row
  // or the child cannot be reached.
  bool SetMember(int32_t row, const wchar_t* child, Property property, host::HostValue& value) {
    CObjet* element = Common()->pclGetElementIndice(row);
    if (!element) return false;
    bool written = false;
    if (auto* face = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(element)->pclGetInterface())) {
      if (auto* member = reinterpret_cast<CChamp*>(face->pclChercheMembre(child, 1))) {
        Set(member, property, value);
        written = true;
      }
      face->nLibere();
    }
    reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
    return written;
  }
  // The text of the window that has the focus.
  static std::wstring FocusText() {
    wchar_t text[32] = {};
    GetWindowTextW(GetFocus(), text, 32);
    return std::wstring(text);
  }
  // With notes of several lines and a shown bar: "a" typed into row 3's note.
  void TypeIntoRow3sNote(ox::test::Keyboard& keyboard) {
    OpenTable(1, false, false, true, false, true);
    TabIntoRow(2, keyboard);
    keyboard.Type(L"a");
    ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"a"; })) << "typed into row 3's note";
  }
  // With the row's text in a value edit: a press on row 3's edit, then the text typed at its end.
  void TypeAtTheEndOfRow3sValueEdit(ox::test::Keyboard& keyboard, const wchar_t* text) {
    const RECT cell = ColumnRect(1);
    Click(POINT{cell.left + Screen::Scaled(kEditX + kEditWidth / 2),
                RowTop(2) + Screen::Scaled(kEditY + kEditHeight / 2)});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3"; })) << "the focus is on row 3's edit";
    keyboard.Press(VK_END);
    keyboard.Type(text);
  }
  // A press on a row's name cell, then Tab into the row's container.
  void TabIntoRow(int32_t row, ox::test::Keyboard& keyboard) {
    const RECT name = ColumnRect(0);
    Click(POINT{name.left + Screen::Scaled(20), RowTop(row) + Screen::Scaled(8)});
    keyboard.Press(VK_TAB);
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  // A table whose notes keep a history, the focus in row 3's note: the note's window, null when it took no focus.
  HWND IntoRow3sNoteWithHistory(ox::test::Keyboard& keyboard) {
    noteHistory = true;
    OpenTable(1, false, false, true);
    TabIntoRow(2, keyboard);
    const HWND note = window->Member(L"edNote").Hwnd();
    return note && ox::test::PumpUntil([&] { return GetFocus() == note; }) ? note : nullptr;
  }
  // Alt+Down in the focused note (a note that keeps a history) opens its pop-up list, which takes the mouse.
  void OpenTheNotesPopUpList(HWND note, ox::test::Keyboard& keyboard) {
    keyboard.Down(VK_MENU);
    keyboard.Press(VK_DOWN);
    keyboard.Up(VK_MENU);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetCapture() != nullptr && GetCapture() != note; }))
        << "the pop-up list shows and holds the mouse";
  }
  // Down from the last row's name goes on to the blank input row below it, then Tab into its container's value
  // edit.
  void IntoTheInputRowsValueEdit(ox::test::Keyboard& keyboard) {
    const RECT name = ColumnRect(0);
    Click(POINT{name.left + Screen::Scaled(20), RowTop(kRows - 1) + Screen::Scaled(8)});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n5"; })) << FocusText();
    keyboard.Press(VK_DOWN);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    keyboard.Press(VK_TAB);
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  void Click(POINT client) {
    ClientToScreen(hwnd, &client);
    mouse.Click(client);
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }
  // The dark pixels in a rectangle of the client area (96 dpi sizes from a client point).
  static int DarkIn(const ox::test::Capture& capture, POINT origin, int width96, int height96) {
    int dark = 0;
    for (int y = origin.y; y < origin.y + Screen::Scaled(height96); ++y)
      for (int x = origin.x; x < origin.x + Screen::Scaled(width96); ++x) {
        const COLORREF c = capture.Pixel(POINT{x, y});
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 110) ++dark;
      }
    return dark;
  }

  // A property of the row's toggle itself, as it stands for the row it shows.
  std::wstring Toggles(Property property) { return window->Member(L"tglStar").Text(property); }
  // Whether the focus is on the toggle's window.
  bool FocusOnToggle() { return GetFocus() && GetFocus() == window->Member(L"tglStar").Hwnd(); }

  static constexpr const wchar_t* kToggleCaption = L"Star";
  // Set before `OpenTable`: with `toggle`, a toggle button "tglStar" stands in place of the button, and with
  // `toggleIsValue` too it stands for the column's value; with `password`, the value edit hides its text; with
  // `passwordName`, the name column's edit does.
  bool toggle = false;
  bool toggleIsValue = false;
  bool password = false;
  bool passwordName = false;
  // With `buttonTip`, the button shows a tooltip; with `striped`, the rows alternate two backgrounds.
  bool buttonTip = false;
  bool striped = false;
  // With `nestedNote` and a note, the note lies in a container nested in the row's container; with `noteHistory`,
  // the note keeps what its user typed and offers it in a pop-up list.
  bool nestedNote = false;
  bool noteHistory = false;
  static constexpr UINT kGoOption = 301;
  static constexpr UINT kTableOption = 302;
  uint64_t goMenuId = 0;
  uint64_t tableMenuId = 0;
  uint64_t buttonId = 0;
  uint64_t nameId = 0;
  uint64_t tableId = 0;
  uint64_t boxColumnId = 0;
  uint64_t valueId = 0;
  uint64_t boxId = 0;
  std::vector<std::wstring> clickedRows;
  // The container's own events heard, in order.
  std::vector<int32_t> boxEvents;
  ox::test::Mouse mouse;
};

class WarmUp : public ContainerColumnOnAWindow {};
// The first native buttons and themed parts that the process draws keep their handles: one table is opened, one
// button pressed and the column widened first.
TEST_F(WarmUp, AFirstButtonPressed) {
  OpenTable(0);
  Click(ButtonPoint(0));
  const RECT cell = ColumnRect(1);
  face->SetLargeurColonne(1, cell.right - cell.left + Screen::Scaled(40));
  Repainted();
  Click(ButtonPoint(2));
}

// The first menu that the process shows keeps the system's handles for menus.
TEST_F(WarmUp, AFirstMenuShown) {
  OpenTable(1);
  Orders().Set(Property::kPopupMenu, std::wstring(L"MnuTable"));
  const RECT cell = ColumnRect(1);
  POINT beside{cell.left + Screen::Scaled(kButtonX + kButtonWidth + 4), RowTop(1) + Screen::Scaled(kButtonY + 4)};
  ClientToScreen(hwnd, &beside);
  Choose(beside, 0);
}

// The input row's editors and the row that typing makes keep handles of their own on first use too.
TEST_F(WarmUp, AKeyTypedIntoTheInputRow) {
  OpenTable(1, false, true, false, true);
  ox::test::Keyboard keyboard;
  IntoTheInputRowsValueEdit(keyboard);
  keyboard.Type(L"W");
  ox::test::PumpFor(std::chrono::milliseconds(100));
}

// A password edit's first typing makes the system's objects for its hidden text once.
TEST_F(WarmUp, AFirstPasswordTyped) {
  password = true;
  OpenTable(1, false, true, false, true);
  ox::test::Keyboard keyboard;
  IntoTheInputRowsValueEdit(keyboard);
  keyboard.Type(L"pw");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  Click(POINT{ColumnRect(0).left + Screen::Scaled(20), RowTop(0) + Screen::Scaled(8)});
}

// The first pop-up list that the process shows draws the system's size grip in its corner, and the system keeps a
// pen and a region for that grip from then on.
TEST_F(WarmUp, AFirstPopUpListShown) {
  ox::test::Keyboard keyboard;
  const HWND note = IntoRow3sNoteWithHistory(keyboard);
  ASSERT_NE(note, nullptr) << "row 3's note has the focus";
  OpenTheNotesPopUpList(note, keyboard);
  keyboard.Press(VK_ESCAPE);
  ox::test::PumpFor(std::chrono::milliseconds(100));
}

// Every row draws the container with its own label text and its button; the texts differ from row to row, and a
// selected row's label takes the row's text colour.
TEST_F(ContainerColumnOnAWindow, EveryRowShowsItsLabelAndItsButton) {
  OpenTable(0);
  const ox::test::Capture capture = Repainted();
  const RECT cell = ColumnRect(1);
  for (int32_t r = 0; r < kRows; ++r) {
    const int32_t top = RowTop(r);
    ASSERT_GE(top, 0) << "row " << r;
    EXPECT_GT(DarkIn(capture, POINT{cell.left + Screen::Scaled(4), top + Screen::Scaled(4)}, 60, 16), 0)
        << "the label's text in row " << r;
    EXPECT_GT(DarkIn(capture, POINT{cell.left + Screen::Scaled(kButtonX + 20), top + Screen::Scaled(6)}, 30, 14), 0)
        << "the button's caption in row " << r;
  }
  // The label's texts differ in their last digit: the rows' pixels in that place are not all alike.
  int differing = 0;
  for (int32_t r = 1; r < kRows; ++r) {
    const int a = DarkIn(capture, POINT{cell.left + Screen::Scaled(4), RowTop(0) + Screen::Scaled(4)}, 60, 16);
    const int b = DarkIn(capture, POINT{cell.left + Screen::Scaled(4), RowTop(r) + Screen::Scaled(4)}, 60, 16);
    if (a != b) ++differing;
  }
  EXPECT_GT(differing, 0);

  // A selected row's label takes the row's selected text colour: no dark text on the selection's background.
  face->SelectionneLigne(1);
  const ox::test::Capture selected = Repainted();
  const POINT label{cell.left + Screen::Scaled(4), RowTop(1) + Screen::Scaled(4)};
  EXPECT_EQ(DarkIn(selected, label, 60, 16), 0);
  EXPECT_GT(DarkIn(selected, POINT{label.x, RowTop(0) + Screen::Scaled(4)}, 60, 16), 0) << "row 0 keeps its colour";
}

// While the window shows its rules, the first row draws the container as designed and every other row a faint copy
// over light grey: no dark caption, and a grey that is not the table's white.
TEST_F(ContainerColumnOnAWindow, InRulesDisplayTheRowsAfterTheFirstAreFadedCopies) {
  OpenTable(0);
  auto* root = static_cast<IObjetRacine*>(window->Self().Object());
  ASSERT_NE(root, nullptr);
  auto* fenetre = static_cast<IInterfaceFenetre*>(root->pclGetInterface());
  ASSERT_NE(fenetre, nullptr);
  fenetre->SetAffichageRegles(OXTRUE);
  const ox::test::Capture capture = Repainted();
  fenetre->SetAffichageRegles(OXFALSE);
  root->nLibereReference();  // the interface request's reference
  const RECT cell = ColumnRect(1);
  const POINT caption0{cell.left + Screen::Scaled(kButtonX + 20), RowTop(0) + Screen::Scaled(6)};
  EXPECT_GT(DarkIn(capture, caption0, 30, 14), 0) << "row 0's button caption";
  for (int32_t r = 1; r < kRows; ++r) {
    SCOPED_TRACE(r);
    const int32_t top = RowTop(r);
    EXPECT_EQ(DarkIn(capture, POINT{cell.left + Screen::Scaled(kButtonX + 20), top + Screen::Scaled(6)}, 30, 14), 0);
    // Beside the button: the light grey that the copy is blended over (0xC0 at alpha 40 of white: about 0xCA).
    const COLORREF c =
        capture.Pixel(POINT{cell.left + Screen::Scaled(kButtonX + kButtonWidth + 3), top + Screen::Scaled(12)});
    EXPECT_GE(GetRValue(c), 0xC0);
    EXPECT_LE(GetRValue(c), 0xD8);
  }
  // Out of rules display the rows show their buttons again.
  const ox::test::Capture again = Repainted();
  EXPECT_GT(DarkIn(again, POINT{cell.left + Screen::Scaled(kButtonX + 20), RowTop(1) + Screen::Scaled(6)}, 30, 14), 0);
}

// A button anchored to the container's right follows the column when it widens, in every row drawn and under the
// mouse: its caption leaves its design place, and a click at its new place runs its code with that row current.
TEST_F(ContainerColumnOnAWindow, AButtonAnchoredRightFollowsTheColumnsNewWidth) {
  OpenTable(0, true);
  Click(ButtonPoint(0));
  clickedRows.clear();
  const RECT before = ColumnRect(1);
  const int32_t wider = Screen::Scaled(40);
  face->SetLargeurColonne(1, before.right - before.left + wider);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(ColumnRect(1).right - ColumnRect(1).left, before.right - before.left + wider);
  const ox::test::Capture capture = Repainted();
  const RECT cell = ColumnRect(1);
  for (int32_t r = 0; r < kRows; ++r) {
    SCOPED_TRACE(r);
    const int32_t top = RowTop(r) + Screen::Scaled(6);
    EXPECT_GT(DarkIn(capture, POINT{cell.left + wider + Screen::Scaled(kButtonX + 20), top}, 30, 14), 0)
        << "the caption at the button's new place";
    EXPECT_EQ(DarkIn(capture, POINT{cell.left + Screen::Scaled(kButtonX + 20), top}, 16, 14), 0)
        << "nothing left at its design place";
  }
  Click(ButtonPoint(2, wider));
  EXPECT_EQ(clickedRows, (std::vector<std::wstring>{L"3"}));
}

// A text colour given to one row's container cell shows in that row's label, drawn or placed over the current row,
// and the other rows keep the label's own colour.
TEST_F(ContainerColumnOnAWindow, ACellsTextColourShowsInItsRowsLabelOnly) {
  constexpr COLORREF kRed = RGB(220, 0, 0);
  OpenTable(0);
  SetCell(1, 1, Property::kTextColour, static_cast<int32_t>(kRed));
  const RECT cell = ColumnRect(1);
  const auto reds = [&](const ox::test::Capture& capture, int32_t row) {
    int n = 0;
    const int32_t top = RowTop(row);
    for (int32_t y = top + Screen::Scaled(4); y < top + Screen::Scaled(20); ++y)
      for (int32_t x = cell.left + Screen::Scaled(4); x < cell.left + Screen::Scaled(80); ++x) {
        const COLORREF c = capture.Pixel(POINT{x, y});
        if (GetRValue(c) > 150 && GetGValue(c) < 90 && GetBValue(c) < 90) ++n;
      }
    return n;
  };
  const ox::test::Capture drawn = Repainted();
  EXPECT_GT(reds(drawn, 1), 0) << "row 2's label, drawn";
  EXPECT_EQ(reds(drawn, 0), 0) << "row 1's label keeps its colour";
  EXPECT_EQ(reds(drawn, 2), 0) << "row 3's label keeps its colour";
  Click(ButtonPoint(1));
  ASSERT_EQ(clickedRows, (std::vector<std::wstring>{L"2"}));
  const ox::test::Capture placed = Repainted();
  EXPECT_GT(reds(placed, 1), 0) << "row 2's label under the container placed on it";
  EXPECT_EQ(reds(placed, 2), 0);
  Click(ButtonPoint(2));
  const ox::test::Capture after = Repainted();
  EXPECT_EQ(reds(after, 2), 0) << "row 3's label, current, takes its own colour back";
  EXPECT_GT(reds(after, 1), 0);
}

// A click on row 3's button runs its code with row 3 current, in a display table and in an edit-mode table; the
// button clicked again, in its row (where its window stands) or in another row (one button serves every row), runs
// it again with the row clicked current.
TEST_F(ContainerColumnOnAWindow, AClickOnARowsButtonRunsItsCodeWithThatRowCurrent) {
  for (int32_t editMode : {0, 1}) {
    SCOPED_TRACE(editMode ? "edit mode" : "display");
    OpenTable(editMode);
    Click(ButtonPoint(2));
    ASSERT_EQ(clickedRows, (std::vector<std::wstring>{L"3"}));
    std::vector<std::wstring> expected{L"3"};
    for (int32_t row : {2, 4, 4, 0}) {
      Click(ButtonPoint(row));
      expected.push_back(std::to_wstring(row + 1));
      EXPECT_EQ(clickedRows, expected);
      EXPECT_EQ(Orders().Text(Property::kValue), std::to_wstring(row + 1));
    }
    // A press beside the controls selects the row and runs nothing.
    const RECT cell = ColumnRect(1);
    Click(POINT{cell.left + Screen::Scaled(kButtonX + kButtonWidth + 4), RowTop(1) + Screen::Scaled(kButtonY + 4)});
    EXPECT_EQ(clickedRows.size(), expected.size());
    EXPECT_EQ(Orders().Text(Property::kValue), L"2");
    // The table goes with its window: its interface is let go first.
    if (face) face->nLibere();
    face = nullptr;
    window->Close();
    ox::test::PumpFor(std::chrono::milliseconds(50));
    host::ClearEventCode(buttonId);
    clickedRows.clear();
  }
}

// A right press on a row's button is the button's own, as it is outside a table: it runs no click code and shows the
// button's menu, not the table's.
TEST_F(ContainerColumnOnAWindow, ARightPressOnARowsButtonShowsTheButtonsMenuAndRunsNoClick) {
  OpenTable(1);
  Orders().Set(Property::kPopupMenu, std::wstring(L"MnuTable"));
  int goRuns = 0;
  int tableRuns = 0;
  ControlHandle(TheHost(), window->Name(), L"OptGo", goMenuId).On(Event::kMenuOption, [&] { ++goRuns; });
  ControlHandle(TheHost(), window->Name(), L"OptTable", tableMenuId).On(Event::kMenuOption, [&] { ++tableRuns; });
  for (int32_t row = 1; row <= kRows; ++row) {
    CObjet* element = Common()->pclGetElementIndice(row);
    ASSERT_NE(element, nullptr);
    auto* member = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(element)->pclGetInterface());
    ASSERT_NE(member, nullptr);
    host::HostValue menuName(std::wstring(L"MnuGo"));
    if (auto* button = reinterpret_cast<CChamp*>(member->pclChercheMembre(L"btnGo", 1)))
      Set(button, Property::kPopupMenu, menuName);
    member->nLibere();
    reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
  }
  POINT onButton = ButtonPoint(2);
  ClientToScreen(hwnd, &onButton);
  ASSERT_TRUE(Choose(onButton, kGoOption));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return goRuns == 1; }));
  EXPECT_EQ(tableRuns, 0);
  EXPECT_TRUE(clickedRows.empty());
  EXPECT_EQ(Orders().Text(Property::kValue), L"3");
  // Beside the controls, the table's menu shows.
  const RECT cell = ColumnRect(1);
  POINT beside{cell.left + Screen::Scaled(kButtonX + kButtonWidth + 4), RowTop(3) + Screen::Scaled(kButtonY + 4)};
  ClientToScreen(hwnd, &beside);
  ASSERT_TRUE(Choose(beside, kTableOption));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return tableRuns == 1; }));
  EXPECT_EQ(goRuns, 1);
  EXPECT_TRUE(clickedRows.empty());
}

// A program reads and writes a row's controls as "Orders[row].control": the label stands for the column's value of
// that row, the button's caption is its own until the program gives one row a caption of its own.
TEST_F(ContainerColumnOnAWindow, AProgramReadsARowsControlsThroughTheRowAndWritesThatRowOnly) {
  OpenTable(1);
  struct Row {
    CObjet* element;
    CChamp* button;  // kept by its row element
  };
  std::vector<Row> rows;
  for (int32_t row : {2, 3}) {
    CObjet* element = Common()->pclGetElementIndice(row + 1);
    ASSERT_NE(element, nullptr);
    auto* face = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(element)->pclGetInterface());
    ASSERT_NE(face, nullptr);
    // The row keeps the last member it answered: the label is read before the button is asked for.
    auto* label = reinterpret_cast<CChamp*>(face->pclChercheMembre(L"lblRow", 1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Get(label, Property::kValue).text, L"Row " + std::to_wstring(row + 1));
    auto* button = reinterpret_cast<CChamp*>(face->pclChercheMembre(L"btnGo", 1));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Get(button, Property::kCaption).text, L"Go") << "the button's own caption";
    rows.push_back(Row{element, button});
    face->nLibere();
  }
  host::HostValue stop(std::wstring(L"Stop"));
  Set(rows[0].button, Property::kCaption, stop);
  EXPECT_EQ(Get(rows[0].button, Property::kCaption).text, L"Stop");
  EXPECT_EQ(Get(rows[1].button, Property::kCaption).text, L"") << "a row of its own, with nothing written";
  for (const Row& row : rows) reinterpret_cast<IObjetRacine*>(row.element)->nLibereReference();
}

// Two properties of a row's control written through the row stay with that row, through the drawing of the rows
// that loads each row into the container in turn; the other rows keep what they had.
TEST_F(ContainerColumnOnAWindow, TwoPropertiesOfARowsControlStayWithThatRowThroughTheDrawing) {
  OpenTable(1);
  const std::wstring state = MemberValue(3, L"btnGo", Property::kState);
  ASSERT_NE(state, L"?");
  ASSERT_NE(state, L"4");
  host::HostValue halt(std::wstring(L"Halt"));
  host::HostValue greyed(4);
  ASSERT_TRUE(SetMember(4, L"btnGo", Property::kCaption, halt));
  ASSERT_TRUE(SetMember(4, L"btnGo", Property::kState, greyed));
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "as written" : "after the rows are drawn");
    EXPECT_EQ(MemberValue(4, L"btnGo", Property::kCaption), L"Halt");
    EXPECT_EQ(MemberValue(4, L"btnGo", Property::kState), L"4");
    EXPECT_EQ(MemberValue(3, L"btnGo", Property::kCaption), L"");
    EXPECT_EQ(MemberValue(3, L"btnGo", Property::kState), state);
    EXPECT_EQ(MemberValue(5, L"btnGo", Property::kState), state);
    Repainted();
  }
}

// A program's write of a row's control through the row ("Orders[4].btnGo") shows in that row at once, without
// anything else asking the table to paint; the other rows stay as they were.
TEST_F(ContainerColumnOnAWindow, AProgramsWriteOfARowsControlShowsInThatRowAtOnce) {
  OpenTable(1);
  const ox::test::Capture before = Repainted();
  const RECT cell = ColumnRect(1);
  const auto buttonIn = [&](int32_t row) {
    const int32_t left = cell.left + Screen::Scaled(kButtonX);
    const int32_t top = RowTop(row) + Screen::Scaled(kButtonY);
    return RECT{left, top, left + Screen::Scaled(kButtonWidth), top + Screen::Scaled(kButtonHeight)};
  };
  const RECT row3 = buttonIn(2);
  const RECT row4 = buttonIn(3);
  ASSERT_GT(row4.top, row3.top);
  host::HostValue halt(std::wstring(L"Halt now"));
  ASSERT_TRUE(SetMember(4, L"btnGo", Property::kCaption, halt));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const ox::test::Capture shown = ox::test::Capture::Window(hwnd);
  EXPECT_FALSE(shown.SameAs(row4, before, POINT{row4.left, row4.top})) << "row 4's button shows its new caption";
  EXPECT_TRUE(shown.SameAs(row3, before, POINT{row3.left, row3.top})) << "row 3's keeps its own";
  const ox::test::Capture repainted = Repainted();
  EXPECT_TRUE(repainted.SameAs(row4, shown, POINT{row4.left, row4.top})) << "what a full paint shows";
}

// A program reads the place of a row's button in the window: the column's place in the table, the table's in the
// window and the button's in the container, whether the container stands over the row or waits parked.
TEST_F(ContainerColumnOnAWindow, ARowsButtonAnswersItsPlaceInTheWindowThroughItsColumn) {
  OpenTable(0);
  const auto ButtonX = [&](int32_t row) {
    CObjet* element = Common()->pclGetElementIndice(row);
    EXPECT_NE(element, nullptr);
    if (!element) return -1;
    int32_t x = -1;
    auto* face = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(element)->pclGetInterface());
    if (auto* button = face ? reinterpret_cast<CChamp*>(face->pclChercheMembre(L"btnGo", 1)) : nullptr)
      x = std::stoi(Get(button, Property::kX).text);
    if (face) face->nLibere();
    reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
    return x;
  };
  POINT cell{ColumnRect(1).left, 0};
  MapWindowPoints(hwnd, window->Hwnd(), &cell, 1);
  const int32_t expected = cell.x + Screen::Scaled(kButtonX);
  EXPECT_NEAR(ButtonX(3), expected, 1) << "the container parked";
  Click(ButtonPoint(2));
  ASSERT_EQ(clickedRows, (std::vector<std::wstring>{L"3"}));
  EXPECT_NEAR(ButtonX(3), expected, 1) << "the container over row 3";
}

// From the keyboard: in an edit-mode table, Tab from a row's name cell gives the focus to the row's button, whose
// space bar runs its code with that row current.
TEST_F(ContainerColumnOnAWindow, TabGivesTheFocusToTheRowsButtonAndItsSpaceBarRunsItsCode) {
  OpenTable(1);
  ox::test::Keyboard keyboard;
  TabIntoRow(1, keyboard);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Go"; })) << "the focus is on the row's button";
  keyboard.Press(VK_SPACE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !clickedRows.empty(); }));
  EXPECT_EQ(clickedRows, (std::vector<std::wstring>{L"2"}));
}

// The pointer over a row's button runs the button's hover code, as over a button of its own: the pointer going to
// another row's button leaves the first and enters the second, and going to the row's label, to a row whose button
// a program hid, or out of the table leaves it.
TEST_F(ContainerColumnOnAWindow, ThePointerOverARowsButtonEntersAndLeavesItRowByRow) {
  OpenTable(0);
  host::HostValue hidden(0);
  ASSERT_TRUE(SetMember(5, L"btnGo", Property::kVisible, hidden));
  std::vector<std::wstring> hovers;
  host::SetEventCode(buttonId, static_cast<int32_t>(Event::kHoverEnter), [&] { hovers.push_back(L"in"); });
  host::SetEventCode(buttonId, static_cast<int32_t>(Event::kHoverLeave), [&] { hovers.push_back(L"out"); });
  const auto moveTo = [&](POINT client) {
    ClientToScreen(hwnd, &client);
    mouse.MoveTo(client);
    ox::test::PumpFor(std::chrono::milliseconds(80));
  };
  const RECT cell = ColumnRect(1);
  // From the name column: the pointer may still stand where an earlier press left it.
  moveTo(POINT{ColumnRect(0).left + Screen::Scaled(10), RowTop(0) + Screen::Scaled(8)});
  ASSERT_TRUE(hovers.empty());
  const std::vector<std::pair<POINT, std::vector<std::wstring>>> steps = {
      {ButtonPoint(2), {L"in"}},
      {ButtonPoint(2, Screen::Scaled(6)), {L"in"}},
      {ButtonPoint(3), {L"in", L"out", L"in"}},
      {POINT{cell.left + Screen::Scaled(20), RowTop(3) + Screen::Scaled(8)}, {L"in", L"out", L"in", L"out"}},
      {ButtonPoint(1), {L"in", L"out", L"in", L"out", L"in"}},
      {ButtonPoint(4), {L"in", L"out", L"in", L"out", L"in", L"out"}},
      {ButtonPoint(1), {L"in", L"out", L"in", L"out", L"in", L"out", L"in"}},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    moveTo(steps[i].first);
    EXPECT_EQ(hovers, steps[i].second) << "step " << i;
  }
  // Out of the table, on the window beside it.
  RECT table{};
  GetWindowRect(hwnd, &table);
  mouse.MoveTo(POINT{table.right + Screen::Scaled(12), table.top + Screen::Scaled(20)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return hovers.size() == 8; }));
  EXPECT_EQ(hovers.back(), L"out");
}

// A row's text typed into its edit survives the table's repaints: every row drawn lends the edit its own text, and
// the edit gets back what the user typed, with the caret where the user left it.
TEST_F(ContainerColumnOnAWindow, TypingInARowsEditSurvivesTheRowsDrawnMeanwhile) {
  OpenTable(1, false, true);
  const RECT cell = ColumnRect(1);
  ox::test::Keyboard keyboard;
  ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfRow3sValueEdit(keyboard, L"Q"));
  keyboard.Press(VK_HOME);
  keyboard.Press(VK_RIGHT);
  keyboard.Press(VK_RIGHT);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(FocusText(), L"Row 3Q");
  // Every row is drawn again, the last one being row 5; the edit's change code hears nothing of the rows lent.
  int changes = 0;
  host::SetEventCode(valueId, static_cast<int32_t>(Event::kModified), [&] { ++changes; });
  for (int i = 0; i < 2; ++i) Repainted();
  EXPECT_EQ(FocusText(), L"Row 3Q") << "the text typed, not the last row drawn";
  EXPECT_EQ(changes, 0);
  keyboard.Type(L"Z");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() != L"Row 3Q"; }));
  EXPECT_EQ(FocusText(), L"RoZw 3Q") << "the caret stayed after the second character";
  EXPECT_EQ(changes, 1) << "the key typed";
  // The row keeps what was typed, the others their own texts.
  const ox::test::Capture capture = Repainted();
  EXPECT_EQ(FocusText(), L"RoZw 3Q");
  EXPECT_GT(DarkIn(capture, POINT{cell.left + Screen::Scaled(8), RowTop(4) + Screen::Scaled(6)}, 40, 14), 0)
      << "row 5 still shows its own text";
}

// A program that writes the edited row's value while the user types in the row's value edit is shown there: the
// rows drawn keep the user's typing, the program's write takes its place.
TEST_F(ContainerColumnOnAWindow, AProgramsWriteOfTheEditedRowsValueReplacesTheTypingInItsEdit) {
  OpenTable(1, false, true);
  ox::test::Keyboard keyboard;
  ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfRow3sValueEdit(keyboard, L"Q"));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3Q"; }));
  Repainted();
  EXPECT_EQ(FocusText(), L"Row 3Q") << "the rows drawn keep the typing";
  host::HostValue written(std::wstring(L"Given"));
  SetCell(2, 1, Property::kValue, written);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Given"; })) << FocusText();
  Repainted();
  EXPECT_EQ(FocusText(), L"Given");
  EXPECT_EQ(CellText(2, 1), L"Given");
}

// Typing in a row's edit that stands for the column's value runs the column's change code with that row current,
// then the table's; column code that moves to another row leaves the table's change code unrun.
TEST_F(ContainerColumnOnAWindow, TypingInTheValueEditRunsTheColumnsChangeCodeThenTheTables) {
  OpenTable(1, false, true);
  std::vector<std::wstring> columnRuns;
  int tableRuns = 0;
  bool moveRow = false;
  host::SetEventCode(boxColumnId, static_cast<int32_t>(Event::kModified), [&] {
    columnRuns.push_back(Orders().Text(Property::kValue));
    if (moveRow) Orders().Set(Property::kValue, 1);
  });
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kModified), [&] { ++tableRuns; });
  // Tab into row 3's edit: the cell is edited in place.
  ox::test::Keyboard keyboard;
  TabIntoRow(2, keyboard);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3"; })) << "the focus is on row 3's edit";
  keyboard.Press(VK_END);
  keyboard.Type(L"Q");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return tableRuns == 1; }));
  EXPECT_EQ(columnRuns, (std::vector<std::wstring>{L"3"}));

  moveRow = true;
  keyboard.Type(L"R");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return columnRuns.size() == 2; }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(columnRuns.back(), L"3");
  EXPECT_EQ(tableRuns, 1) << "the row moved: the table's change code does not run";
  EXPECT_EQ(Orders().Text(Property::kValue), L"1");
  // Row 3 kept both keys, stored before each change code ran.
  EXPECT_EQ(MemberValue(3, L"lblRow"), L"Row 3QR");
}

// A row's own edit keeps what was typed into it in that row alone: the note typed into row 3 is there when row 3 is
// entered again, and row 4 shows none.
TEST_F(ContainerColumnOnAWindow, ANoteTypedIntoARowsEditStaysWithThatRow) {
  OpenTable(1, false, false, true);
  ox::test::Keyboard keyboard;
  TabIntoRow(2, keyboard);
  keyboard.Type(L"hi");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"hi"; })) << "typed into row 3's note";
  TabIntoRow(3, keyboard);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(FocusText(), L"") << "row 4's note";
  TabIntoRow(2, keyboard);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"hi"; })) << FocusText();
  // A program reads each row's note through the row.
  for (const auto& [row, note] : std::vector<std::pair<int32_t, std::wstring>>{{3, L"hi"}, {4, L""}})
    EXPECT_EQ(MemberValue(row, L"edNote"), note) << "row " << row;
}

// Leaving a row's container for another row's name keeps the row's own cell: the column's cell holds the value
// child's text, whether a label or an edit shows it.
TEST_F(ContainerColumnOnAWindow, LeavingARowsNoteForAnotherRowKeepsTheRowsCell) {
  for (const bool valueEdit : {false, true}) {
    SCOPED_TRACE(valueEdit ? "value edit" : "value label");
    OpenTable(1, false, valueEdit, true);
    ox::test::Keyboard keyboard;
    TabIntoRow(2, keyboard);
    if (valueEdit) {
      ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3"; })) << FocusText();
      Click(ButtonPoint(2));
    }
    keyboard.Type(L"hi");
    ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"hi"; })) << "typed into row 3's note";
    const RECT name = ColumnRect(0);
    Click(POINT{name.left + Screen::Scaled(20), RowTop(3) + Screen::Scaled(8)});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n4"; })) << FocusText();
    EXPECT_EQ(CellText(2, 1), L"Row 3");
    EXPECT_EQ(MemberValue(3, L"edNote"), L"hi");
    EXPECT_EQ(MemberValue(3, L"lblRow"), L"Row 3");
    if (!valueEdit) CloseOrders();
  }
}

// A press goes from a row's value edit to its note edit; what is typed into the note stays with that row when a
// click on another row's edit takes the focus there, with that row current.
TEST_F(ContainerColumnOnAWindow, APressOnAnotherRowsEditTakesThatRowAndTheNoteStaysWithItsRow) {
  OpenTable(1, false, true, true);
  ox::test::Keyboard keyboard;
  TabIntoRow(2, keyboard);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3"; })) << "the focus is on row 3's value edit";
  Click(ButtonPoint(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText().empty(); })) << "on to row 3's note: " << FocusText();
  keyboard.Type(L"ok");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"ok"; }));
  Repainted();
  EXPECT_EQ(FocusText(), L"ok") << "the note typed survives the rows drawn";
  const RECT cell = ColumnRect(1);
  Click(
      POINT{cell.left + Screen::Scaled(kEditX + kEditWidth / 2), RowTop(3) + Screen::Scaled(kEditY + kEditHeight / 2)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 4"; })) << FocusText();
  EXPECT_EQ(Orders().Text(Property::kValue), L"4");
  EXPECT_EQ(MemberValue(3, L"edNote"), L"ok") << "row 3 kept its note";
  EXPECT_EQ(MemberValue(4, L"edNote"), L"");
}

// A press on a control of the row's container goes through its column, which sends it on to the control once:
// while the name cell's exit refuses, the press leaves the name edited; once it lets go, the control takes the
// focus, with its row current.
TEST_F(ContainerColumnOnAWindow, APressOnARowsNoteLeavesTheEditedNameThroughItsExit) {
  OpenTable(1, false, true, true);
  const RECT name = ColumnRect(0);
  Click(POINT{name.left + Screen::Scaled(20), RowTop(2) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n3"; })) << "row 3's name is edited: " << FocusText();
  host::SetEventCode(nameId, static_cast<int32_t>(Event::kExit), [] { host::AnswerEvent(0); });
  const RECT cell = ColumnRect(1);
  const POINT note{cell.left + Screen::Scaled(kButtonX + kButtonWidth / 2),
                   RowTop(2) + Screen::Scaled(kButtonY + kButtonHeight / 2)};
  Click(note);
  EXPECT_EQ(FocusText(), L"n3") << "the refusing exit keeps the name edited";
  host::ClearEventCode(nameId);
  Click(note);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FocusText().empty(); })) << "the note has the focus: " << FocusText();
  EXPECT_EQ(Orders().Text(Property::kValue), L"3");
}

// Exit code run by a press into a row's note deletes a column: the container's own, or the one before it. The press
// ends with the table whole; when the container's column is left, the note takes the press under its new index.
TEST_F(ContainerColumnOnAWindow, ExitCodeThatDeletesAColumnEndsThePressWithTheTableWhole) {
  for (const int32_t deleted : {1, 0}) {
    SCOPED_TRACE(deleted == 1 ? "the container's column" : "the column before it");
    OpenTable(1, false, true, true);
    const RECT name = ColumnRect(0);
    Click(POINT{name.left + Screen::Scaled(20), RowTop(2) + Screen::Scaled(8)});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n3"; })) << "row 3's name is edited";
    const RECT cell = ColumnRect(1);
    const POINT note{cell.left + Screen::Scaled(kButtonX + kButtonWidth / 2),
                     RowTop(2) + Screen::Scaled(kButtonY + kButtonHeight / 2)};
    const int32_t columns = face->nGetNbColonnes();
    int exits = 0;
    host::SetEventCode(nameId, static_cast<int32_t>(Event::kExit), [this, &exits, deleted] {
      if (++exits == 1) face->bSupprimeColonne(deleted);
    });
    Click(note);
    host::ClearEventCode(nameId);
    EXPECT_EQ(exits, 1);
    ASSERT_EQ(face->nGetNbColonnes(), columns - 1);
    EXPECT_EQ(Orders().Text(Property::kValue), L"3");
    if (deleted == 1) {
      EXPECT_EQ(FocusText(), L"n3") << "the name stays edited";
      EXPECT_EQ(CellText(2, 0), L"n3");
    } else {
      EXPECT_TRUE(FocusText().empty()) << "the note has the focus: " << FocusText();
      EXPECT_EQ(CellText(2, 0), L"Row 3") << "the container's column is the first";
    }
    ASSERT_NO_FATAL_FAILURE(CloseOrders());
  }
}

// Outside in-place editing no cell is left: a press on a row's button runs its code and no column's exit.
TEST_F(ContainerColumnOnAWindow, APressOnARowsButtonOutsideEditingRunsNoColumnsExit) {
  OpenTable(0);
  int exits = 0;
  host::SetEventCode(nameId, static_cast<int32_t>(Event::kExit), [&] {
    ++exits;
    host::AnswerEvent(0);
  });
  Click(ButtonPoint(2));
  EXPECT_EQ(clickedRows, (std::vector<std::wstring>{L"3"}));
  EXPECT_EQ(exits, 0);
}

// A press on the frame of a row's note makes the checks of the edited name first: while the name's exit refuses,
// the name stays edited; once the exit lets go, the press leaves the name.
TEST_F(ContainerColumnOnAWindow, APressOnARowsNoteFrameLeavesTheEditedNameThroughItsExitFirst) {
  OpenTable(1, false, true, true);
  const RECT name = ColumnRect(0);
  Click(POINT{name.left + Screen::Scaled(20), RowTop(2) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n3"; })) << "row 3's name is edited: " << FocusText();
  const HWND edited = GetFocus();
  const RECT cell = ColumnRect(1);
  POINT inside{cell.left + Screen::Scaled(kButtonX + 10), RowTop(2) + Screen::Scaled(kButtonY + kButtonHeight / 2)};
  ClientToScreen(hwnd, &inside);
  const HWND note = WindowFromPoint(inside);
  ASSERT_NE(note, hwnd) << "row 3's note stands over its cell";
  RECT frame{};
  GetWindowRect(note, &frame);
  const POINT border{frame.left, (frame.top + frame.bottom) / 2};
  ASSERT_NE(SendMessageW(note, WM_NCHITTEST, 0, MAKELPARAM(border.x, border.y)), HTCLIENT) << "the note's frame";
  int exits = 0;
  bool refuse = true;
  host::SetEventCode(nameId, static_cast<int32_t>(Event::kExit), [&] {
    ++exits;
    if (refuse) host::AnswerEvent(0);
  });
  mouse.Click(border);
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  EXPECT_EQ(exits, 1) << "the name's exit ran for the press";
  EXPECT_EQ(GetFocus(), edited) << "the refusing exit keeps the name edited";
  refuse = false;
  mouse.Click(border);
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  EXPECT_EQ(exits, 2) << "the name is left";
  EXPECT_EQ(Orders().Text(Property::kValue), L"3");
}

// A note of several lines with its scroll bar, typed into and left by Enter, is painted and then left alone: the
// rows drawn behind it do not have it painted again and again. Enter is the table's, as in any cell: the note takes
// no new line, and the editing goes on to the next row's first cell.
TEST_F(ContainerColumnOnAWindow, ANoteOfSeveralLinesLeftByEnterIsPaintedThenLeftAlone) {
  ox::test::Keyboard keyboard;
  ASSERT_NO_FATAL_FAILURE(TypeIntoRow3sNote(keyboard));
  const HWND note = GetFocus();
  // Enter, then the messages are let run for a while: a pump that waits for a quiet queue would never end if the
  // painting did not.
  ox::test::QueueKeys({VK_RETURN});
  const auto Paints = [](int milliseconds) {
    int paints = 0;
    const DWORD end = GetTickCount() + milliseconds;
    MSG message;
    while (GetTickCount() < end) {
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_PAINT) ++paints;
        TranslateMessage(&message);
        DispatchMessageW(&message);
        if (GetTickCount() >= end) break;
      }
      Sleep(1);
    }
    return paints;
  };
  Paints(300);
  EXPECT_LT(Paints(300), 10) << "the painting has stopped";
  EXPECT_NE(GetFocus(), note);
  EXPECT_EQ(FocusText(), L"n4") << "on to row 4's name";
  EXPECT_EQ(MemberValue(3, L"edNote"), L"a") << "row 3 keeps its note";
}

// The arrows and the pages in a row's note move to the same column's cell of another row: the focus is in that
// row's container, on its note. The column's control is the container, not an edit, so even a note of several
// lines is left by Up and Down wherever its caret stands. A press that takes the focus from the row's name into its
// note makes the container's column the edited one as Tab does.
TEST_F(ContainerColumnOnAWindow, TheArrowsAndPagesInARowsNoteMoveToTheContainerCellOfAnotherRow) {
  ox::test::Keyboard keyboard;
  ASSERT_NO_FATAL_FAILURE(TypeIntoRow3sNote(keyboard));
  const auto InRowsNote = [&](const wchar_t* row, const wchar_t* note) {
    return ox::test::PumpUntil([&] {
      const HWND focus = GetFocus();
      return Orders().Text(Property::kValue) == row && focus && focus == window->Member(L"edNote").Hwnd() &&
             FocusText() == note;
    });
  };
  struct Case {
    const char* name;
    WORD key;
    const wchar_t* row;
    const wchar_t* note;
  };
  for (const Case& c :
       {Case{"Down", VK_DOWN, L"4", L""}, Case{"Up", VK_UP, L"3", L"a"}, Case{"Page Down", VK_NEXT, L"5", L""}}) {
    SCOPED_TRACE(c.name);
    keyboard.Press(c.key);
    EXPECT_TRUE(InRowsNote(c.row, c.note)) << "row " << Orders().Text(Property::kValue) << ", " << FocusText();
  }
  // A press from row 2's name into its note, then Down.
  const RECT name = ColumnRect(0);
  Click(POINT{name.left + Screen::Scaled(20), RowTop(1) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n2"; })) << FocusText();
  Click(ButtonPoint(1));
  ASSERT_TRUE(InRowsNote(L"2", L""));
  keyboard.Press(VK_DOWN);
  EXPECT_TRUE(InRowsNote(L"3", L"a")) << "row " << Orders().Text(Property::kValue) << ", " << FocusText();
}

// Escape in a row's value edit gives the cell its value back; an edit-mode table goes on editing, the edit showing
// the value back.
TEST_F(ContainerColumnOnAWindow, EscapeInARowsValueEditGivesTheCellItsValueBack) {
  OpenTable(1, false, true, true);
  ox::test::Keyboard keyboard;
  TabIntoRow(2, keyboard);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3"; })) << FocusText();
  const HWND edit = GetFocus();
  keyboard.Press(VK_END);
  keyboard.Type(L"x");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(2, 1) == L"Row 3x"; })) << "the typing reaches the cell";
  keyboard.Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(2, 1) == L"Row 3"; })) << CellText(2, 1);
  EXPECT_EQ(MemberValue(3, L"lblRow"), L"Row 3");
  EXPECT_EQ(GetFocus(), edit) << "the edit-mode table goes on editing";
  EXPECT_EQ(FocusText(), L"Row 3");
  // A press from row 2's name into its value edit enters the container's cell: Escape undoes what is typed there.
  const RECT name = ColumnRect(0);
  Click(POINT{name.left + Screen::Scaled(20), RowTop(1) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n2"; })) << FocusText();
  const RECT cell = ColumnRect(1);
  Click(
      POINT{cell.left + Screen::Scaled(kEditX + kEditWidth / 2), RowTop(1) + Screen::Scaled(kEditY + kEditHeight / 2)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 2"; })) << FocusText();
  keyboard.Press(VK_END);
  keyboard.Type(L"y");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(1, 1) == L"Row 2y"; })) << "the typing reaches the cell";
  keyboard.Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(1, 1) == L"Row 2"; })) << CellText(1, 1);
  EXPECT_EQ(MemberValue(2, L"lblRow"), L"Row 2");
  EXPECT_EQ(FocusText(), L"Row 2");
}

// A note of two lines shows its vertical scroll bar at its right edge, inside its frame, over the note's full
// height inside the frame.
TEST_F(ContainerColumnOnAWindow, ANoteOfTwoLinesShowsItsScrollBarAtItsRightEdge) {
  ox::test::Keyboard keyboard;
  ASSERT_NO_FATAL_FAILURE(TypeIntoRow3sNote(keyboard));
  const HWND note = GetFocus();
  // The second line comes in as a paste does: Enter here leaves the note for the table.
  SendMessageW(note, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\r\nb"));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"a\r\nb"; }))
      << "two lines: " << FocusText() << (GetFocus() == note ? " in the note" : " elsewhere");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  BarSearch search{note};
  GetWindowRect(note, &search.rect);
  EnumChildWindows(window->Hwnd(), &FindBar, reinterpret_cast<LPARAM>(&search));
  ASSERT_NE(search.bar, nullptr) << "the note shows its bar";
  RECT client{};
  GetClientRect(note, &client);
  POINT origin{0, 0};
  ClientToScreen(note, &origin);
  const int32_t frame = origin.x - search.rect.left;
  EXPECT_EQ(search.barRect.right, search.rect.right - frame)
      << "the bar's right edge is the note's inside right edge: bar " << search.barRect.left << "-"
      << search.barRect.right << ", note " << search.rect.left << "-" << search.rect.right;
  EXPECT_GT(search.barRect.right - search.barRect.left, 0);
  EXPECT_EQ(search.barRect.top, origin.y) << "from the top inside the frame";
  EXPECT_EQ(search.barRect.bottom, origin.y + client.bottom) << "to the bottom inside the frame";
}

// The first key typed into the value edit of the blank input row's container makes a row of it, which the table
// then treats as any row: the selection's change is told once, and the next keys go into the same row.
TEST_F(ContainerColumnOnAWindow, AKeyTypedIntoTheInputRowsEditMakesARowThatTheTableTellsOfOnce) {
  OpenTable(1, false, true, false, true);
  int selections = 0;
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kListSelection), [&] { ++selections; });
  ox::test::Keyboard keyboard;
  IntoTheInputRowsValueEdit(keyboard);
  ASSERT_NE(GetFocus(), hwnd);
  ASSERT_EQ(face->nGetNbLignes(), kRows) << Orders().Text(Property::kValue);
  EXPECT_EQ(Orders().Text(Property::kValue), std::to_wstring(kRows + 1)) << "the input row is current";
  selections = 0;
  keyboard.Press(VK_END);
  keyboard.Type(L"Z");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == kRows + 1; }))
      << "the row is made; current " << Orders().Text(Property::kValue) << " focus " << FocusText();
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(selections, 1) << "the new row's selection is told";
  EXPECT_EQ(Orders().Text(Property::kValue), std::to_wstring(kRows + 1)) << "the new row is current, not the input row";
  keyboard.Type(L"Y");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(face->nGetNbLignes(), kRows + 1) << "one row for the whole typing";
  EXPECT_EQ(selections, 1) << "and told once";
  EXPECT_EQ(Orders().Text(Property::kValue), std::to_wstring(kRows + 1)) << "and stays current";
}

// A row's toggle keeps its checked state in that row, whether it stands beside the column's value or for it, and
// whether a press or Space changes it: row 3's stays on when row 4 is entered and when row 3 is entered again, row 4's
// stays off, the rows are drawn each with its own state, and the toggle keeps its caption on every row.
TEST_F(ContainerColumnOnAWindow, ARowsToggleKeepsItsStateInThatRowAndItsCaption) {
  struct Case {
    bool isValue;
    bool space;
    const char* name;
  };
  for (const Case& c : {Case{false, false, "beside the value, pressed"}, Case{false, true, "beside the value, Space"},
                        Case{true, false, "the value, pressed"}, Case{true, true, "the value, Space"}}) {
    SCOPED_TRACE(c.name);
    toggle = true;
    toggleIsValue = c.isValue;
    OpenTable(1);
    // The row's state as a program reads it through the row: the column's own cell, or the toggle's slot.
    const Property kept = c.isValue ? Property::kValue : Property::kSelectionValue;
    const auto state = [&](int32_t row) { return MemberValue(row, L"tglStar", kept); };
    const std::wstring off = state(3);
    ox::test::Keyboard keyboard;
    if (c.space) {
      TabIntoRow(2, keyboard);
      ASSERT_TRUE(FocusOnToggle()) << "the focus is on row 3's toggle";
      keyboard.Press(VK_SPACE);
    } else {
      Click(ButtonPoint(2));
    }
    ASSERT_TRUE(ox::test::PumpUntil([&] { return state(3) != off; })) << "row 3 keeps the new state";
    const std::wstring on = state(3);
    EXPECT_EQ(Toggles(Property::kSelectionValue), on);
    const RECT name = ColumnRect(0);
    Click(POINT{name.left + Screen::Scaled(20), RowTop(3) + Screen::Scaled(8)});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n4"; })) << FocusText();
    EXPECT_EQ(state(3), on) << "row 3 left";
    EXPECT_EQ(state(4), off);
    // Drawn from their rows while row 4 is current, the rows never pressed match and row 3 differs.
    const ox::test::Capture image = Repainted();
    const auto toggleFace = [&](int32_t row) {
      const POINT centre = ButtonPoint(row);
      return RECT{centre.x - Screen::Scaled(20), centre.y - Screen::Scaled(6), centre.x + Screen::Scaled(20),
                  centre.y + Screen::Scaled(6)};
    };
    const auto corner = [&](int32_t row) { return POINT{toggleFace(row).left, toggleFace(row).top}; };
    EXPECT_TRUE(image.SameAs(toggleFace(0), image, corner(4), 8));
    EXPECT_FALSE(image.SameAs(toggleFace(2), image, corner(4), 8)) << "row 3 is drawn pressed";
    TabIntoRow(2, keyboard);
    ASSERT_TRUE(FocusOnToggle()) << "back on row 3's toggle";
    EXPECT_EQ(Toggles(Property::kCaption), kToggleCaption);
    EXPECT_EQ(Toggles(Property::kSelectionValue), on) << "row 3 entered again";
    EXPECT_EQ(state(3), on);
    TabIntoRow(3, keyboard);
    ASSERT_TRUE(FocusOnToggle()) << "on row 4's toggle";
    EXPECT_EQ(Toggles(Property::kCaption), kToggleCaption);
    EXPECT_NE(Toggles(Property::kSelectionValue), on) << "row 4's toggle";
    CloseOrders();
  }
}

// Space on the toggle of the blank input row's container, when the toggle stands for the column's value, makes a row
// that keeps the checked state, and the toggle keeps its caption.
TEST_F(ContainerColumnOnAWindow, SpaceOnTheInputRowsToggleMakesARowThatKeepsItsState) {
  toggle = true;
  toggleIsValue = true;
  OpenTable(1, false, false, false, true);
  const std::wstring off = MemberValue(1, L"tglStar");
  ox::test::Keyboard keyboard;
  IntoTheInputRowsValueEdit(keyboard);
  ASSERT_TRUE(FocusOnToggle()) << "the focus is on the input row's toggle";
  keyboard.Press(VK_SPACE);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == kRows + 1; })) << "the row is made";
  const RECT name = ColumnRect(0);
  Click(POINT{name.left + Screen::Scaled(20), RowTop(0) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n1"; })) << FocusText();
  EXPECT_EQ(face->nGetNbLignes(), kRows + 1);
  EXPECT_NE(MemberValue(kRows + 1, L"tglStar"), off) << "the new row keeps the state";
  EXPECT_EQ(MemberValue(1, L"tglStar"), off);
  EXPECT_EQ(Toggles(Property::kCaption), kToggleCaption);
}

// A password edit that stands for the column's value keeps each row's text in clear form: typed into row 3, it is
// row 3's cell once row 3 is left and comes back when row 3 is entered again; typed into the blank input row, it
// makes a row that holds it.
TEST_F(ContainerColumnOnAWindow, APasswordValueEditKeepsEachRowsTextInClearForm) {
  password = true;
  OpenTable(1, false, true, false, true);
  ox::test::Keyboard keyboard;
  ASSERT_NO_FATAL_FAILURE(TypeAtTheEndOfRow3sValueEdit(keyboard, L"x"));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3x"; })) << FocusText();
  const RECT name = ColumnRect(0);
  Click(POINT{name.left + Screen::Scaled(20), RowTop(3) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n4"; })) << FocusText();
  EXPECT_EQ(CellText(2, 1), L"Row 3x");
  EXPECT_EQ(MemberValue(3, L"lblRow"), L"Row 3x");
  EXPECT_EQ(CellText(3, 1), L"Row 4");
  TabIntoRow(2, keyboard);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3x"; })) << "row 3 entered again: " << FocusText();
  IntoTheInputRowsValueEdit(keyboard);
  keyboard.Type(L"pw");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == kRows + 1; })) << "the row is made";
  Click(POINT{name.left + Screen::Scaled(20), RowTop(0) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n1"; })) << FocusText();
  EXPECT_EQ(CellText(kRows, 1), L"pw") << "the new row's cell";
}

// A column whose edit hides its text keeps what is typed into a row's cell in clear form, as it is typed and once the
// cell is left.
TEST_F(ContainerColumnOnAWindow, APasswordColumnsCellKeepsItsTypedTextInClearForm) {
  passwordName = true;
  OpenTable(1);
  const RECT name = ColumnRect(0);
  Click(POINT{name.left + Screen::Scaled(20), RowTop(2) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n3"; })) << "row 3's name is edited: " << FocusText();
  ox::test::Keyboard keyboard;
  keyboard.Press(VK_END);
  keyboard.Type(L"x");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n3x"; })) << FocusText();
  EXPECT_EQ(CellText(2, 0), L"n3x") << "typed";
  Click(POINT{name.left + Screen::Scaled(20), RowTop(3) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n4"; })) << FocusText();
  EXPECT_EQ(CellText(2, 0), L"n3x") << "left";
}

// The window's tooltip asks which window stands under a point: over a row's button drawn in a row that is not the
// current one, the answer is the button's own window, which serves every row, so the button's tool is the one under
// the pointer; beside the button, and over a name cell, the table's window answers.
TEST_F(ContainerColumnOnAWindow, TheTooltipFindsARowsButtonUnderAPointOfAnyRow) {
  buttonTip = true;
  OpenTable(0);
  Click(ButtonPoint(2));
  ASSERT_EQ(clickedRows, (std::vector<std::wstring>{L"3"}));
  const HWND button = window->Member(L"btnGo").Hwnd();
  ASSERT_NE(button, nullptr);
  TipSearch search{button};
  EnumThreadWindows(GetCurrentThreadId(), FindTipOf, reinterpret_cast<LPARAM>(&search));
  ASSERT_NE(search.tip, nullptr) << "the button has its tool";
  const auto windowAt = [&](POINT client) {
    ClientToScreen(hwnd, &client);
    return reinterpret_cast<HWND>(SendMessageW(search.tip, TTM_WINDOWFROMPOINT, 0, reinterpret_cast<LPARAM>(&client)));
  };
  for (int32_t row : {0, 4}) EXPECT_EQ(windowAt(ButtonPoint(row)), button) << "row " << row + 1;
  const RECT cell = ColumnRect(1);
  EXPECT_EQ(windowAt(POINT{cell.left + Screen::Scaled(kButtonX + kButtonWidth + 4), RowTop(4) + Screen::Scaled(8)}),
            hwnd)
      << "beside the button";
  EXPECT_EQ(windowAt(POINT{ColumnRect(0).left + Screen::Scaled(20), RowTop(4) + Screen::Scaled(8)}), hwnd)
      << "a name cell";
}

// The container that shows the column's cells is no container of the window: it raises neither its initialisation
// when the window opens nor its entry and exit while the input goes into its row's edit and on to another cell.
TEST_F(ContainerColumnOnAWindow, TheColumnsContainerRaisesNoInitialisationEntryOrExit) {
  OpenTable(1, false, true);
  const RECT box = ColumnRect(1);
  Click(POINT{box.left + Screen::Scaled(kEditX + 10), RowTop(2) + Screen::Scaled(kEditY + 8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3"; })) << "row 3's edit: " << FocusText();
  Click(POINT{ColumnRect(0).left + Screen::Scaled(20), RowTop(3) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n4"; })) << FocusText();
  ox::test::Keyboard keyboard;
  keyboard.Press(VK_TAB);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 4"; }))
      << "Tab goes on to the box: " << FocusText();
  keyboard.Press(VK_TAB);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(boxEvents, std::vector<int32_t>{});
}

// The column of containers raises its own entry, once for each entry into its cell, by Tab from the row's name or by
// a press on a child from another cell, with the row and the column current as the entry of any column has them; a
// press on another child of the cell entered is no new entry, and an entry that answers 0 keeps the press from the
// child and gives the editing back to the name's column.
TEST_F(ContainerColumnOnAWindow, EnteringTheContainersCellRaisesTheColumnsOwnEntryOnce) {
  OpenTable(1, false, true);
  TableFunctions calls(hwnd);
  ASSERT_TRUE(calls.Ready());
  host::Functions& functions = calls.functions;
  const host::Argument table = calls.Table();
  const auto currentColumn = [&] { return functions.Call(kCurrentColumn, {table}).integer; };
  // Each entry as the row (1-based) and the column (1-based) current while its code runs.
  std::vector<std::pair<std::wstring, int64_t>> entries;
  bool refuse = false;
  host::SetEventCode(boxColumnId, static_cast<int32_t>(Event::kEntry), [&] {
    entries.emplace_back(Orders().Text(Property::kValue), currentColumn());
    if (refuse) host::AnswerEvent(0);
  });
  using Entries = std::vector<std::pair<std::wstring, int64_t>>;

  ox::test::Keyboard keyboard;
  TabIntoRow(2, keyboard);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3"; })) << "Tab into row 3's edit: " << FocusText();
  EXPECT_EQ(entries, (Entries{{L"3", 2}}));
  Click(ButtonPoint(2));
  EXPECT_EQ(entries.size(), 1u) << "the button is in the cell entered";

  const RECT box = ColumnRect(1);
  const auto pressValueEdit = [&](int32_t row) {
    Click(POINT{box.left + Screen::Scaled(kEditX + 10), RowTop(row) + Screen::Scaled(kEditY + 8)});
  };
  Click(POINT{ColumnRect(0).left + Screen::Scaled(20), RowTop(3) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n4"; })) << FocusText();
  entries.clear();
  pressValueEdit(3);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 4"; })) << "row 4's edit: " << FocusText();
  EXPECT_EQ(entries, (Entries{{L"4", 2}}));

  Click(POINT{ColumnRect(0).left + Screen::Scaled(20), RowTop(3) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n4"; })) << FocusText();
  entries.clear();
  refuse = true;
  pressValueEdit(3);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(entries, (Entries{{L"4", 2}}));
  EXPECT_EQ(FocusText(), L"n4") << "the refused press stays out of the edit";
  EXPECT_EQ(currentColumn(), 1) << "the name's column is edited again";
  host::ClearEventCode(boxColumnId);
}

// A press from the name into row 4's edit, whose column's entry code deletes a column before the name's and answers 0:
// the press stays out of the edit, and the editing goes back to the name's column where it now stands.
TEST_F(ContainerColumnOnAWindow, AnEntryThatDeletesAnEarlierColumnAndRefusesGivesTheEditingBackToTheNameWhereItStands) {
  OpenTable(1, false, true);
  // A narrow column before the name: the name is second, the box third.
  face->InsereNouvelleColonne(L"Mark", 2, 0);
  face->SetLargeurColonne(0, Screen::Scaled(16));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(face->nGetNbColonnes(), 3);
  TableFunctions calls(hwnd);
  ASSERT_TRUE(calls.Ready());
  const host::Argument table = calls.Table();
  const auto currentColumn = [&] { return calls.functions.Call(kCurrentColumn, {table}).integer; };
  int entries = 0;
  host::SetEventCode(boxColumnId, static_cast<int32_t>(Event::kEntry), [&] {
    if (++entries == 1) face->bSupprimeColonne(0);
    host::AnswerEvent(0);
  });
  Click(POINT{ColumnRect(1).left + Screen::Scaled(20), RowTop(3) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n4"; })) << FocusText();
  ASSERT_EQ(currentColumn(), 2);
  Click(POINT{ColumnRect(2).left + Screen::Scaled(kEditX + 10), RowTop(3) + Screen::Scaled(kEditY + 8)});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  host::ClearEventCode(boxColumnId);
  EXPECT_EQ(entries, 1);
  ASSERT_EQ(face->nGetNbColonnes(), 2);
  EXPECT_EQ(FocusText(), L"n4") << "the refused press stays out of the edit";
  EXPECT_EQ(currentColumn(), 1) << "the name's column, now first, is edited again";
  EXPECT_EQ(CellText(3, 0), L"n4");
}

// A press from a column after the box into row 4's edit, whose column's entry code deletes the column between them
// and answers 0: the editing goes back to the column it came from where that now stands.
TEST_F(ContainerColumnOnAWindow, AnEntryThatDeletesAColumnBeforeTheOneLeftAndRefusesGivesTheEditingBackWhereItStands) {
  OpenTable(1, false, true);
  // A narrow name, then the box, a narrow gap and a tail: the tail is fourth, all in view.
  face->SetLargeurColonne(0, Screen::Scaled(20));
  face->InsereNouvelleColonne(L"Gap", 2, 2);
  face->SetLargeurColonne(2, Screen::Scaled(12));
  face->InsereNouvelleColonne(L"Tail", 2, 3);
  face->SetLargeurColonne(3, Screen::Scaled(40));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(face->nGetNbColonnes(), 4);
  TableFunctions calls(hwnd);
  ASSERT_TRUE(calls.Ready());
  const host::Argument table = calls.Table();
  const auto currentColumn = [&] { return calls.functions.Call(kCurrentColumn, {table}).integer; };
  Click(POINT{ColumnRect(3).left + Screen::Scaled(10), RowTop(3) + Screen::Scaled(8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return currentColumn() == 4; })) << currentColumn();
  int entries = 0;
  host::SetEventCode(boxColumnId, static_cast<int32_t>(Event::kEntry), [&] {
    if (++entries == 1) face->bSupprimeColonne(2);
    host::AnswerEvent(0);
  });
  Click(POINT{ColumnRect(1).left + Screen::Scaled(kEditX + 10), RowTop(3) + Screen::Scaled(kEditY + 8)});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  host::ClearEventCode(boxColumnId);
  EXPECT_EQ(entries, 1);
  ASSERT_EQ(face->nGetNbColonnes(), 3);
  EXPECT_NE(FocusText(), L"Row 4") << "the refused press stays out of the edit";
  EXPECT_EQ(currentColumn(), 3) << "the tail, now third, is edited again";
}

// Leaving the container's cell raises the column's own exit once, with the row and the column that the name
// column's exit has: Tab out of it, a press on another column's cell. A press on another child of the cell leaves
// nothing, and an exit that answers 0 keeps the cell.
TEST_F(ContainerColumnOnAWindow, LeavingTheContainersCellRaisesTheColumnsOwnExitOnce) {
  OpenTable(1, false, true);
  TableFunctions calls(hwnd);
  ASSERT_TRUE(calls.Ready());
  host::Functions& functions = calls.functions;
  const host::Argument table = calls.Table();
  // Each exit as the row (1-based) and the column (1-based) current while its code runs.
  using Exits = std::vector<std::pair<std::wstring, int64_t>>;
  Exits boxExits;
  Exits nameExits;
  bool refuse = false;
  const auto here = [&] {
    return std::pair{Orders().Text(Property::kValue), functions.Call(kCurrentColumn, {table}).integer};
  };
  host::SetEventCode(boxColumnId, static_cast<int32_t>(Event::kExit), [&] {
    boxExits.push_back(here());
    if (refuse) host::AnswerEvent(0);
  });
  host::SetEventCode(nameId, static_cast<int32_t>(Event::kExit), [&] { nameExits.push_back(here()); });

  ox::test::Keyboard keyboard;
  TabIntoRow(2, keyboard);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3"; })) << "Tab into row 3's edit: " << FocusText();
  EXPECT_EQ(nameExits, (Exits{{L"3", 1}}));
  Click(ButtonPoint(2));
  EXPECT_TRUE(boxExits.empty()) << "the button is in the cell left";
  keyboard.Press(VK_TAB);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n4"; })) << "on to row 4's name: " << FocusText();
  EXPECT_EQ(boxExits, (Exits{{L"3", 2}}));

  const POINT name{ColumnRect(0).left + Screen::Scaled(20), RowTop(3) + Screen::Scaled(8)};
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "accepted");
    keyboard.Press(VK_TAB);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 4"; })) << "row 4's edit: " << FocusText();
    boxExits.clear();
    refuse = refused;
    Click(name);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(boxExits, (Exits{{L"4", 2}}));
    EXPECT_EQ(FocusText(), refused ? L"Row 4" : L"n4");
    EXPECT_EQ(functions.Call(kCurrentColumn, {table}).integer, refused ? 2 : 1);
    if (refused) {
      boxExits.clear();
      keyboard.Press(VK_TAB);
      ox::test::PumpFor(std::chrono::milliseconds(50));
      EXPECT_EQ(boxExits, (Exits{{L"4", 2}}));
      EXPECT_EQ(FocusText(), L"Row 4") << "a refused Tab keeps the cell";
      EXPECT_EQ(Orders().Text(Property::kValue), L"4");
    }
  }
  refuse = false;
  host::ClearEventCode(boxColumnId);
  host::ClearEventCode(nameId);
}

// The container that stands over the edited row's cell is painted with that cell's look: beside its children it
// shows the current row's background, as the row's other cells do, not the window's.
TEST_F(ContainerColumnOnAWindow, TheContainerOverTheEditedRowShowsThatRowsBackground) {
  striped = true;
  OpenTable(1, false, true);
  const RECT box = ColumnRect(1);
  Click(POINT{box.left + Screen::Scaled(kEditX + 10), RowTop(1) + Screen::Scaled(kEditY + 8)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 2"; })) << "row 2's edit: " << FocusText();
  const HWND container = window->Member(L"cellBox").Hwnd();
  ASSERT_TRUE(container && IsWindowVisible(container));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  RECT placed{};
  GetWindowRect(container, &placed);
  const auto onScreen = [&](POINT client) {
    ClientToScreen(hwnd, &client);
    return ox::test::Screen::Pixel(client);
  };
  const int32_t middle = Screen::Scaled(kRowHeight / 2);
  const COLORREF current = onScreen(POINT{ColumnRect(0).right - Screen::Scaled(4), RowTop(1) + middle});
  const COLORREF other = onScreen(POINT{ColumnRect(0).right - Screen::Scaled(4), RowTop(2) + middle});
  ASSERT_NE(current, other) << "the current row has a look of its own";
  const COLORREF beside = ox::test::Screen::Pixel(POINT{placed.right - Screen::Scaled(4), placed.top + middle});
  EXPECT_EQ(beside, current) << std::hex << beside << " against " << current;
}

// While a row's note shows its pop-up list, the keys but Tab are the note's: Down moves in the list and the table
// keeps its row, where Down without the list goes on to the row below.
TEST_F(ContainerColumnOnAWindow, ANoteShowingItsPopUpListKeepsTheArrowsFromTheTable) {
  ox::test::Keyboard keyboard;
  const HWND note = IntoRow3sNoteWithHistory(keyboard);
  ASSERT_NE(note, nullptr) << "row 3's note has the focus";
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == L"4" && GetFocus() == note; }))
      << "row " << Orders().Text(Property::kValue);
  OpenTheNotesPopUpList(note, keyboard);
  if (HasFatalFailure()) return;
  keyboard.Press(VK_DOWN);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Orders().Text(Property::kValue), L"4") << "the table keeps its row while the list shows";
  EXPECT_EQ(GetFocus(), note);
}

// Escape in a note that shows its pop-up list cancels the cell, as in any child of the row's container: the list
// closes with it, and no list is left shown over the row holding the mouse.
TEST_F(ContainerColumnOnAWindow, EscapeInANoteShowingItsPopUpListCancelsTheCellAndClosesTheList) {
  ox::test::Keyboard keyboard;
  const HWND note = IntoRow3sNoteWithHistory(keyboard);
  ASSERT_NE(note, nullptr) << "row 3's note has the focus";
  OpenTheNotesPopUpList(note, keyboard);
  if (HasFatalFailure()) return;
  const HWND popup = GetCapture();
  ASSERT_TRUE(IsWindowVisible(popup));
  keyboard.Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(popup) || !IsWindowVisible(popup); }))
      << "the pop-up list closed";
  EXPECT_NE(GetCapture(), popup) << "the list no longer holds the mouse";
  EXPECT_EQ(Orders().Text(Property::kValue), L"3") << "the table stays on the row";
  EXPECT_EQ(GetFocus(), note) << "the cell's editing goes on in the note";
}

// A note in a container nested in the row's container is edited in the cell as the row's other controls are: Escape
// there gives the cell its value back, and Down goes on to the row below.
TEST_F(ContainerColumnOnAWindow, EscapeAndDownInANoteOfANestedContainerAreTheTables) {
  nestedNote = true;
  OpenTable(1, false, true, true);
  ox::test::Keyboard keyboard;
  TabIntoRow(2, keyboard);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3"; })) << FocusText();
  keyboard.Press(VK_END);
  keyboard.Type(L"x");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CellText(2, 1) == L"Row 3x"; })) << "the typing reaches the cell";
  Click(ButtonPoint(2));
  const HWND note = window->Member(L"edNote").Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return note && GetFocus() == note; })) << "the nested note has the focus";
  keyboard.Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return CellText(2, 1) == L"Row 3"; })) << CellText(2, 1);
  EXPECT_EQ(MemberValue(3, L"lblRow"), L"Row 3");
  keyboard.Press(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == L"4"; }))
      << "row " << Orders().Text(Property::kValue);
}

// Tab and Shift+Tab go from any child of a row's container to the neighbouring cells, never from child to child:
// from row 3's value edit and from its note on to row 4's name, and back from row 4's value edit to its name.
TEST_F(ContainerColumnOnAWindow, TabAndShiftTabGoFromAnyChildOfTheRowsContainerToTheNeighbouringCells) {
  OpenTable(1, false, true, true);
  ox::test::Keyboard keyboard;
  for (const bool fromNote : {false, true}) {
    SCOPED_TRACE(fromNote ? "from the note" : "from the value edit");
    TabIntoRow(2, keyboard);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 3"; })) << FocusText();
    if (fromNote) {
      Click(ButtonPoint(2));
      ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window->Member(L"edNote").Hwnd(); }));
    }
    keyboard.Press(VK_TAB);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n4"; })) << "on to row 4's name: " << FocusText();
  }
  keyboard.Press(VK_TAB);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"Row 4"; })) << FocusText();
  keyboard.Down(VK_SHIFT);
  keyboard.Press(VK_TAB);
  keyboard.Up(VK_SHIFT);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FocusText() == L"n4"; })) << "back to row 4's name: " << FocusText();
}

// An edit under the table that follows the container column by its name and stretches with it: a wider container
// column widens it by as much.
TEST_F(ColumnsOnAWindowBase, AnEditFollowingAContainerColumnWidensWithIt) {
  Control box = Container(L"cellBox");
  box.Own<ContainerPart>().Add(Label(L"lblRow").At(4, 4, 80, 18));
  Control design = Table(L"Orders").At(16, 16, 320, 120);
  design.Own<TablePart>().Column(L"Name", Edit(L"cellName"), 100).Column(L"Box", std::move(box), 140);
  Control total = Edit(L"Total").At(16 + 110, 150, 80, 24).StretchWidth();
  total.Common().attachedText = L"Box";
  ASSERT_NE(FindOrders(Open(Window(L"Tables").Size(380, 220).Add(std::move(design)).Add(std::move(total)))), nullptr);
  ControlHandle follower = (*window)[L"Total"];
  ASSERT_TRUE(ox::test::PumpUntil([&] { return follower.Hwnd() && IsWindowVisible(follower.Hwnd()); }));
  const RECT column = ColumnRect(1);
  const RECT before = follower.ScreenRect();

  Set(Column(1), Property::kWidth, int32_t(column.right - column.left) + Screen::Scaled(40));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const int32_t wider = (ColumnRect(1).right - ColumnRect(1).left) - (column.right - column.left);
  ASSERT_GT(wider, 0);
  const RECT after = follower.ScreenRect();
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.right - after.left, before.right - before.left + wider);
}

}  // namespace
}  // namespace ox::authoring
