// The edit's part in the drag and drop of text on real system edit windows: what a drop inserts and selects, a
// move within the edit and from another, the point on the selection, text dropped by the system's drag loop, and
// text dragged with the real mouse from an edit to a list or another edit and from a list to an edit.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include <ole2.h>

#include "../../base/dpi_fixture.h"
#include "bridge/context/application_context.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/list/list.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_control.h"
#include "functions/drag_drop/drag_drop_data.h"
#include "support/drag_doubles.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::test {
namespace {

class EditDragDrop : public ControlsAtDpi<CChampSaisie, testing::TestWithParam<int>> {
 protected:
  // The system's drag loop loads the cursors of each effect once for the process, and over an edit its I-beam.
  static void SetUpTestSuite() {
    ControlsAtDpi::SetUpTestSuite();
    if (FAILED(OleInitialize(nullptr))) return;
    HWND target =
        CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE, 300, 300, 100, 100, nullptr, nullptr, nullptr, nullptr);
    for (const DWORD effect : {DROPEFFECT_NONE, DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_LINK}) {
      EffectTarget answers(effect);
      RegisterDragDrop(target, &answers);
      DropAt(POINT{350, 350}, L"x");
      RevokeDragDrop(target);
    }
    SetCursor(LoadCursorW(nullptr, IDC_IBEAM));
    DestroyWindow(target);
    OleUninitialize();
  }
  void SetUp() override { Open(GetParam()); }
  CChampSaisie& Add(int top, bool multiline, int32_t maximum = 0) {
    CChampSaisie& edit = Make(kEditType);
    edit.m_bMultiligne = multiline;
    edit.m_nLongueurMax = maximum;
    GiveDescriptionFont(edit, 0);
    Show(edit, Place(edit, RECT{10, top, 290, top + (multiline ? 80 : 24)}), false);
    edit.AppliqueTailleSaisieMax();
    return edit;
  }
  // Drops the text (none: data without text) through the system's drag loop at a screen point.
  static DWORD DropAt(POINT screen, const wchar_t* text) {
    SetCursorPos(screen.x, screen.y);
    ComPtr<CSourceDonnees> data(new CSourceDonnees());
    if (text) AjouteTexteHGlobal(data.get(), text, false, CP_ACP);
    DropSourceAfter source;
    DWORD effect = DROPEFFECT_NONE;
    DoDragDrop(data.get(), &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
    return effect;
  }
  static std::wstring Text(CChampSaisie& edit) {
    CChaine text;
    edit.GetTexteFenetre(text, 0);
    return text.pszOuVide();
  }
  static std::pair<int32_t, int32_t> Selection(CChampSaisie& edit) {
    int32_t start = -1, end = -1;
    edit.GetSelection(start, end);
    return {start, end};
  }
  // The client point of a character of the edit.
  static POINT At(CChampSaisie& edit, int32_t index) {
    const LRESULT point = SendMessageW(edit.hGetHwnd(), EM_POSFROMCHAR, WPARAM(index), 0);
    return POINT{static_cast<int16_t>(LOWORD(point)) + 1, static_cast<int16_t>(HIWORD(point)) + 2};
  }
  // A client point past the end of a single line.
  static POINT PastTheEnd(CChampSaisie& edit) {
    const POINT last = At(edit, static_cast<int32_t>(GetWindowTextLengthW(edit.hGetHwnd())) - 1);
    return POINT{last.x + 20, last.y};
  }
};

// A single line takes the first line of the dropped text, up to its maximum length, and selects what it took; a
// full one takes nothing and the drop still counts.
TEST_P(EditDragDrop, ASingleLineTakesTheFirstLineUpToItsRoom) {
  struct Case {
    const wchar_t* before;
    int32_t maximum;
    const wchar_t* dropped;
    int32_t at;
    const wchar_t* after;
    int32_t inserted;
  };
  const Case cases[] = {
      {L"abcdef", 0, L"XY\r\nZ", 3, L"abcXYdef", 2},
      {L"abcdefgh", 10, L"12345", 8, L"abcdefgh12", 2},
      {L"abcdefghij", 10, L"12345", 4, L"abcdefghij", 0},
      {L"abc", 0, L"-", -5, L"-abc", 1},
      {L"abc", 0, L"-", 99, L"abc-", 1},
  };
  int top = 10;
  for (const Case& c : cases) {
    CChampSaisie& edit = Add(top, false, c.maximum);
    top += 30;
    edit.SetTexteFenetre(c.before);
    EXPECT_EQ(edit.nInsereTexte(c.dropped, c.at), c.inserted) << c.before;
    EXPECT_EQ(Text(edit), c.after) << c.before;
  }
  // Through a drop at a point: the characters taken are selected.
  CChampSaisie& edit = Add(top, false, 10);
  edit.SetTexteFenetre(L"abcdefgh");
  ASSERT_TRUE(edit.bDeposeTexte(L"12345", PastTheEnd(edit), false, nullptr));
  EXPECT_EQ(Text(edit), L"abcdefgh12");
  EXPECT_EQ(Selection(edit), std::make_pair(8, 10));
}

// Several lines take the whole text past their room, and count the room.
TEST_P(EditDragDrop, SeveralLinesTakeTheWholeTextAndCountTheRoom) {
  CChampSaisie& edit = Add(10, true, 10);
  edit.SetTexteFenetre(L"abcdefgh");
  EXPECT_EQ(edit.nInsereTexte(L"12\r\n34", 8), 2);
  EXPECT_EQ(Text(edit), L"abcdefgh12\r\n34");
}

// A rich text counts one character at a paragraph's end: the dragged text is the one selected, with CR LF between
// its lines, and a move takes away or a drop brings exactly the characters counted.
TEST_P(EditDragDrop, ARichTextCountsOneCharacterAtAParagraphsEnd) {
  CChampSaisie& edit = Make(kEditType);
  edit.m_bMultiligne = true;
  edit.m_bRTF = true;
  GiveDescriptionFont(edit, 0);
  Show(edit, Place(edit, RECT{10, 10, 290, 90}), false);
  edit.SetTexteFenetre(L"one\r\ntwo three");
  CChaine selected;
  edit.SetSelection(4, 7, false);
  edit.GetTexteSelectionBrut(selected, false);
  EXPECT_STREQ(selected.pszOuVide(), L"two");
  edit.SetSelection(2, 6, false);
  edit.GetTexteSelectionBrut(selected, false);
  EXPECT_STREQ(selected.pszOuVide(), L"e\r\ntw");

  edit.SetSelection(4, 7, false);
  edit.SupprimeSelection();
  EXPECT_EQ(Selection(edit), std::make_pair(4, 4));
  EXPECT_EQ(edit.nInsereTexte(L"X\r\nY", 4), 3);
  CChaine text;
  edit.GetTexteFenetre(text, kTexteLignesSimples);
  std::wstring lines = text.pszOuVide();
  std::replace(lines.begin(), lines.end(), L'\r', L'\n');  // the rich window's own paragraph mark
  EXPECT_EQ(lines, L"one\nX\nY three");
}

// A move inside the edit: into its own selection it is refused; elsewhere the text goes there and stays selected.
// A move from another edit takes the text away from it.
TEST_P(EditDragDrop, AMovedSelectionLeavesItsPlaceOrItsSourceEdit) {
  CChampSaisie& edit = Add(10, false);
  edit.SetTexteFenetre(L"one two three");
  SetFocus(edit.hGetHwnd());
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit.hGetHwnd(); }));
  edit.SetSelection(4, 7, false);
  EXPECT_TRUE(edit.bPointDansSelection(At(edit, 5)));
  EXPECT_FALSE(edit.bPointDansSelection(At(edit, 10)));
  EXPECT_FALSE(edit.bDeposeTexte(L"two", At(edit, 5), true, &edit));
  EXPECT_EQ(Text(edit), L"one two three");
  ASSERT_TRUE(edit.bDeposeTexte(L"two", PastTheEnd(edit), true, &edit));
  EXPECT_EQ(Text(edit), L"one  threetwo");
  EXPECT_EQ(Selection(edit), std::make_pair(10, 13));

  CChampSaisie& source = Add(50, false);
  source.SetTexteFenetre(L"left right");
  source.SetSelection(0, 5, false);
  ASSERT_TRUE(edit.bDeposeTexte(L"left ", At(edit, 0), true, &source));
  EXPECT_EQ(Text(source), L"right");
  EXPECT_EQ(Text(edit), L"left one  threetwo");
  // With nothing selected no point is on the selection.
  edit.SetSelection(2, 2, false);
  EXPECT_FALSE(edit.bPointDansSelection(At(edit, 2)));
}

// The system's drag loop drops text on an edit that takes drops: the edit's drop target inserts it under the
// cursor and selects it; data without text, or an edit that takes no drops, changes nothing.
TEST_P(EditDragDrop, TheDragLoopDropsTextUnderTheCursor) {
  ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
  CChampSaisie& edit = Add(10, false);
  edit.SetTexteFenetre(L"abc");
  edit.SetModeDepot(kDragDropAutomatic);
  // Well to the right of the window's left edge, past the end of the text.
  POINT at{200, At(edit, 0).y};
  ClientToScreen(edit.hGetHwnd(), &at);
  const auto drop = [&](const wchar_t* text) { return DropAt(at, text); };
  EXPECT_NE(drop(L"dropped"), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(Text(edit), L"abcdropped");
  EXPECT_EQ(Selection(edit), std::make_pair(3, 10));
  EXPECT_EQ(drop(nullptr), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(Text(edit), L"abcdropped");
  edit.SetModeDepot(kDragDropNone);
  EXPECT_EQ(drop(L"more"), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(Text(edit), L"abcdropped");
  OleUninitialize();
}

// Text dragged with the real mouse from an edit's selection, and rows dragged onto an edit: the edit starts the drag
// from its selection and a move takes the text away from its source. A copy is dropped as the edit's drag loop would
// drop it: Ctrl held through SendInput does not reach the drop under Wine here.
class EditDragWithMouse : public EditDragDrop {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
    CContexteApplication::pclCree();
    InitGlisserDeposer();
    EditDragDrop::SetUp();
    SetForegroundWindow(window->hGetHwnd());
  }
  void TearDown() override {
    if (GetKeyState(VK_LBUTTON) < 0) mouse.Release(POINT{20, 20});
    if (list) {
      list->Detruit();
      list->nLibereReference();
    }
    EditDragDrop::TearDown();
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
    OleUninitialize();
  }
  // An edit that drags its selection and takes drops.
  CChampSaisie& Field(int top, const wchar_t* text) {
    CChampSaisie& edit = Add(top, false);
    edit.SetTexteFenetre(text);
    edit.SetModeSource(kDragDropAutomatic);
    edit.SetModeDepot(kDragDropAutomatic);
    return edit;
  }
  CChampListe& List(std::initializer_list<const wchar_t*> rows) {
    CObjet* object = nullptr;
    EXPECT_EQ(pclCreeChampParType(kListType, &object), S_OK);
    list = static_cast<CChampListe*>(object->pclGetChamp());
    list->Hierarchie().pclFenetreMere = window;
    Place(*list, RECT{10, 150, 150, 280});
    CChaine reason;
    EXPECT_TRUE(list->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
    for (const wchar_t* row : rows) list->AjouteLigne(row);
    list->SetModeSource(kDragDropAutomatic);
    list->SetModeCible(kDragDropAutomatic);
    return *list;
  }
  static std::vector<std::wstring> Rows(CChampListe& rows) {
    std::vector<std::wstring> texts;
    for (int64_t i = 0; i < rows.nGetNbLignes(); ++i) texts.emplace_back(rows.pszGetTexteLigne(i));
    return texts;
  }
  static POINT Row(CChampListe& rows, int64_t row) {
    RECT rect{};
    rows.RectangleLigne(row, rect);
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(rows.hGetHwnd(), &point);
    return point;
  }
  static POINT OnScreen(CChampSaisie& edit, POINT client) {
    ClientToScreen(edit.hGetHwnd(), &client);
    return client;
  }
  // Gives the edit the focus and selects the characters from start to end.
  static void Select(CChampSaisie& edit, int32_t start, int32_t end) {
    SetFocus(edit.hGetHwnd());
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit.hGetHwnd(); }));
    edit.SetSelection(start, end, false);
  }
  // The whole gesture is queued at once: the drag detection and the OLE drag loop take it as it comes.
  static void Drag(POINT from, POINT to) {
    InputBatch gesture;
    gesture.MoveTo(from).Press().MoveTo(POINT{from.x, from.y + 8}).MoveTo(POINT{to.x, to.y - 2}).MoveTo(to).Release();
    gesture.Send();
    PumpFor(std::chrono::milliseconds(300));
    PumpPending();
  }
  // A copy as the edit's own drag runs it, up to the drop: the edit's drag data, the edit as the drag under way,
  // the drop on the target at a client point.
  bool CopyDrop(CChampSaisie& source, CChampStandard& target, POINT client) {
    ComPtr<CSourceDonnees> data(new CSourceDonnees());
    DragRecord record;
    record.nProcessus = GetCurrentProcessId();
    record.pclSource = &source;
    HGLOBAL block = nullptr;
    EXPECT_TRUE(bCreeHGlobal(&block, &record, sizeof record));
    pclAjouteFormatHGlobal(data.get(), ReglagesGlisserDeposer().nFormatChamp, block);
    DWORD effects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    source.RemplitDonneesGlisser(data.get(), POINT{}, effects);
    EXPECT_EQ(effects, static_cast<DWORD>(DROPEFFECT_COPY | DROPEFFECT_MOVE));
    CChampStandard* previous = gpclContexteApplication->SetSourceGlisser(&source);
    const bool dropped = target.bDepotAuto(data.get(), DROPEFFECT_COPY, client);
    gpclContexteApplication->SetSourceGlisser(previous);
    return dropped;
  }
  static POINT Client(CChampListe& rows, int64_t row) {
    RECT rect{};
    rows.RectangleLigne(row, rect);
    return POINT{rect.left + 4, rect.top + 4};
  }

  CChampListe* list = nullptr;
  Mouse mouse;
};

// The system keeps the cursors, the picture and the regions of the first drag loop with a picture for the process.
using WarmUp = EditDragWithMouse;
TEST_P(WarmUp, TheFirstDragFillsTheSystemsCaches) {
  CChampSaisie& edit = Field(10, L"warm up");
  CChampListe& rows = List({L"x1"});
  Select(edit, 0, 4);
  Drag(OnScreen(edit, At(edit, 1)), Row(rows, 0));
}

// A selection dragged onto a list becomes a row there: a move with the mouse takes it out of the edit, a copy
// leaves it.
TEST_P(EditDragWithMouse, ASelectionDraggedOntoAListBecomesARow) {
  CChampSaisie& edit = Field(10, L"one two three");
  CChampListe& rows = List({L"x1", L"x2", L"x3"});
  Select(edit, 4, 7);
  EXPECT_TRUE(CopyDrop(edit, rows, Client(rows, 1)));
  EXPECT_EQ(Rows(rows), (std::vector<std::wstring>{L"x1", L"two", L"x2", L"x3"}));
  EXPECT_EQ(Text(edit), L"one two three");

  Select(edit, 4, 7);
  Drag(OnScreen(edit, At(edit, 5)), Row(rows, 0));
  EXPECT_EQ(Rows(rows), (std::vector<std::wstring>{L"two", L"x1", L"two", L"x2", L"x3"}));
  EXPECT_EQ(Text(edit), L"one  three");
  EXPECT_EQ(Selection(edit), std::make_pair(4, 4));
}

// A selection dragged onto another edit lands under the mouse and is selected there; a move takes it from the source
// edit, a copy leaves it and the source, left without the focus, still answers it through the fallback.
TEST_P(EditDragWithMouse, ASelectionDraggedOntoAnotherEditLandsUnderTheMouse) {
  CChampSaisie& source = Field(10, L"left right");
  CChampSaisie& target = Field(50, L"abc");
  Select(source, 0, 4);
  EXPECT_TRUE(CopyDrop(source, target, PastTheEnd(target)));
  EXPECT_EQ(Text(target), L"abcleft");
  EXPECT_EQ(Selection(target), std::make_pair(3, 7));
  EXPECT_EQ(GetFocus(), target.hGetHwnd());
  EXPECT_EQ(Text(source), L"left right");
  // The source kept its selection for the drag; once the drag is over it collapses, as on leaving the edit.
  source.SetSelection(0, 0, false);
  CChaine selected;
  source.GetTexteSelectionBrut(selected, false);
  EXPECT_STREQ(selected.pszOuVide(), L"");
  source.GetTexteSelectionBrut(selected, true);
  EXPECT_STREQ(selected.pszOuVide(), L"left");

  Select(source, 5, 10);
  Drag(OnScreen(source, At(source, 6)), OnScreen(target, At(target, 0)));
  EXPECT_EQ(Text(target), L"rightabcleft");
  EXPECT_EQ(Selection(target), std::make_pair(0, 5));
  EXPECT_EQ(Text(source), L"left ");
}

// Rows moved from a list onto an edit leave the list; a press on the edit outside its selection drags nothing and
// places the caret.
TEST_P(EditDragWithMouse, RowsMovedOntoAnEditLeaveTheList) {
  CChampSaisie& edit = Field(10, L"abc");
  CChampListe& rows = List({L"x1", L"x2", L"x3"});
  rows.DeselectionneTout();
  rows.AjouteSelection(1);
  Drag(Row(rows, 1), OnScreen(edit, PastTheEnd(edit)));
  EXPECT_EQ(Text(edit), L"abcx2");
  EXPECT_EQ(Rows(rows), (std::vector<std::wstring>{L"x1", L"x3"}));

  Select(edit, 0, 1);
  mouse.Click(OnScreen(edit, At(edit, 3)));
  PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Text(edit), L"abcx2");
  EXPECT_EQ(Selection(edit).first, Selection(edit).second);
}

// Over the selection of an edit that drags it the mouse shows the arrow; beside it, or where the edit drags
// nothing, the I-beam.
TEST_P(EditDragWithMouse, TheArrowShowsOverASelectionThatCanBeDragged) {
  CChampSaisie& edit = Field(10, L"hello world");
  Select(edit, 0, 5);
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
  mouse.MoveTo(OnScreen(edit, At(edit, 2)));
  EXPECT_TRUE(PumpUntil([&] { return GetCursor() == arrow; }));
  mouse.MoveTo(OnScreen(edit, At(edit, 8)));
  EXPECT_TRUE(PumpUntil([&] { return GetCursor() == beam; }));
  edit.SetModeSource(kDragDropNone);
  mouse.MoveTo(OnScreen(edit, At(edit, 3)));
  PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(GetCursor(), beam);
}

INSTANTIATE_TEST_SUITE_P(, EditDragDrop, testing::Values(96, 144));
INSTANTIATE_TEST_SUITE_P(, WarmUp, testing::Values(96));
INSTANTIATE_TEST_SUITE_P(, EditDragWithMouse, testing::Values(96));

}  // namespace
}  // namespace ox::test
