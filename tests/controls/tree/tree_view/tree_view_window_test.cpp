// A tree view on a window that the library opens by name, through the real DLLs: items added by path through its
// interface object, branches opened with a click on their mark and with the keys, a leaf's mark left to the row,
// the click's and right press's notifications, an item added while the tree is shown, the native items after items
// added one by one, its scroll bar as items come, and a caption edited in place, renamed by Enter, which ends the
// entry.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <utility>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/procedure_call.h>
#include <ox220obj/root_object.h>
#include <ox220obj/tree_view_interface.h>
#include <ox220obj/value.h>

#include "authoring.h"
#include "controls/list/library_scroll_bars.h"
#include "controls/tree_view.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/bmp_file.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

// The type code of a branch procedure's value, and the item element's property that holds it.
constexpr uint16_t kTreeProcedure = 0x8D;
constexpr int32_t kNodeObjectProperty = 256;

// The application's procedure that fills a branch at its first opening, as the VM hands it over: it counts its runs
// and answers a boolean, writing its result into the value that the library gives it.
class BranchProcedure : public ISourceProcedureVM {
 public:
  class Call : public IAppelVM {
   public:
    explicit Call(BranchProcedure& procedure) : procedure_(procedure) {}
    virtual ~Call() = default;
    void OXSTDCALL Libere() override { delete this; }
    void OXSTDCALL Debute() override {}
    void OXSTDCALL SetObjetAppelant(void*) override {}
    void OXSTDCALL PrepareResultat(CValeur* result) override { result_ = result; }
    OXBOOL OXSTDCALL bAjouteValeur(const CValeur*, OXMOT) override { return 1; }
    OXBOOL OXSTDCALL bAjouteTexte(const wchar_t*, CXError*) override { return 1; }
    OXBOOL OXSTDCALL bAjouteEntier(int32_t, OXMOT) override { return 1; }
    int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t, CXError*, OXMOT) override {
      ++procedure_.runs;
      // False is a boolean 0; a result left empty is a success, as True is.
      if (result_ && !procedure_.answer) {
        auto* value = reinterpret_cast<DispositionValeur*>(result_);
        value->nType = uint16_t(TypeCode::kBoolean);
        const int32_t zero = 0;
        std::memcpy(value->abDonnee, &zero, sizeof zero);
      }
      return 1;
    }

   private:
    BranchProcedure& procedure_;
    CValeur* result_ = nullptr;
  };

  void OXTHISCALL Libere() override {}
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return new Call(*this); }

  bool answer = false;
  int runs = 0;
};

class TreeViewOnAWindow : public AuthoredWindowTest {
 protected:
  void TearDown() override {
    if (face) face->nLibere();
    face = nullptr;
    AuthoredWindowTest::TearDown();
  }
  // Opens a window with the tree view "Files": A (A1 (A11), A2), B (B1), C, every branch collapsed.
  // Opens a window with the tree view "Files" of that design, empty, and takes its interface.
  void OpenTree(Control design = TreeView(L"Files").At(16, 16, 260, 200)) {
    window = &Open(Window(L"Trees").Size(300, 240).Add(std::move(design)));
    ControlHandle files = (*window)[L"Files"];
    ASSERT_TRUE(files.Exists());
    hwnd = files.Hwnd();
    auto* root = static_cast<IObjetRacine*>(files.Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    face = static_cast<IInterfaceChampArbre*>(static_cast<IInterfaceChampType*>(raw));
    ASSERT_NE(face, nullptr);
  }
  void OpenFiles() {
    OpenTree();
    ASSERT_NE(face, nullptr);
    for (const wchar_t* path : {L"A\tA1\tA11", L"A\tA2", L"B\tB1", L"C"}) Add(path);
    ASSERT_EQ(face->nGetNbLignes(), 7);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != 0; }));
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  int32_t Add(const wchar_t* path) {
    int32_t row = -1;
    return face->bAjouteElement(path, nullptr, 0, nullptr, 0, nullptr, 0x2000, &row);
  }
  // The rows shown from the top, as the tree finds them under a point of its text column, and the middle of each.
  std::map<int, int> Shown() {
    std::map<int, int> centres;
    RECT client{};
    GetClientRect(hwnd, &client);
    int previous = -2, start = 0;
    for (int y = 0; y <= client.bottom; ++y) {
      int32_t column = -1;
      const int row = y < client.bottom ? face->nGetCelluleEnPoint(Screen::Scaled(150), y, &column) : -3;
      if (row != previous) {
        if (previous >= 0) centres[int(centres.size())] = (start + y - 1) / 2;
        previous = row;
        start = y;
      }
    }
    return centres;
  }
  int RowShownAt(int shown) {
    const auto centres = Shown();
    const auto it = centres.find(shown);
    if (it == centres.end()) return -1;
    int32_t column = -1;
    return face->nGetCelluleEnPoint(Screen::Scaled(150), it->second, &column);
  }
  int ShownCount() { return int(Shown().size()); }
  POINT TextOf(int shown) { return ToScreen(POINT{Screen::Scaled(150), Shown()[shown]}); }
  // The mark box of a row of that level: the offset of its ancestors' levels and then a box of 16.
  POINT MarkOf(int shown, int level) { return ToScreen(POINT{Screen::Scaled(16 * level + 8), Shown()[shown]}); }
  POINT ToScreen(POINT p) const {
    ClientToScreen(hwnd, &p);
    return p;
  }
  // The selected item's number among the shown ones, from 0.
  int Current() { return _wtoi((*window)[L"Files"].Text(Property::kValue).c_str()) - 1; }
  void Key(WORD key) {
    keyboard.Press(key);
    ox::test::PumpFor(std::chrono::milliseconds(30));
  }
  // The text of the caption's editor when it has the focus over the tree, else "?".
  std::wstring Editor() const {
    const HWND focus = GetFocus();
    if (focus == nullptr || focus == hwnd || GetParent(focus) != hwnd || !IsWindowVisible(focus)) return L"?";
    wchar_t text[64] = {};
    GetWindowTextW(focus, text, 64);
    return text;
  }

  // Declared before the window's fields: the tree lets it go when it closes.
  BranchProcedure procedure;
  OpenWindow* window = nullptr;
  HWND hwnd = nullptr;
  IInterfaceChampArbre* face = nullptr;
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

class WarmUp : public TreeViewOnAWindow {};
TEST_F(WarmUp, AFirstTreeViewOnAWindow) { OpenFiles(); }
// The first check boxes drawn in the process leave the system's pictures of them.
TEST_F(WarmUp, AFirstTreeViewWithCheckBoxes) {
  OpenFiles();
  face->SetCaseACocher(1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  mouse.Click(TextOf(1));
  ox::test::PumpFor(std::chrono::milliseconds(50));
}

// The first scroll bar drawn in the process leaves the system's pictures of its parts.
TEST_F(WarmUp, AFirstTreeViewWithItsScrollBar) {
  OpenFiles();
  for (int i = 0; i < 30; ++i) ASSERT_EQ(Add((L"R" + std::to_wstring(100 + i)).c_str()), 1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::LibraryScrollBar(hwnd, true) != nullptr; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
}

TEST_F(TreeViewOnAWindow, AClickOnAMarkTogglesItsBranchAndALeafsMarkIsTheRows) {
  OpenFiles();
  EXPECT_EQ(ShownCount(), 3) << "new items start collapsed";
  mouse.Click(MarkOf(0, 0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 5; }));
  EXPECT_EQ(RowShownAt(1), 1);
  EXPECT_EQ(face->nGetEtatElement(L"A"), 1);
  ox::test::SaveWindowSheet(hwnd, L"tree-view-open");
  mouse.Click(MarkOf(0, 0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 3; }));
  EXPECT_EQ(face->nGetEtatElement(L"A"), 2);
  // C has no children: the press on its mark's place is a press on the row, which selects it.
  mouse.Click(MarkOf(2, 0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  EXPECT_EQ(ShownCount(), 3);
}

// An item whose branch a procedure fills shows the closed mark; a procedure answering False leaves it closed, its mark
// shown and its branch still to be filled, so that the next press asks again; once it answers True it is gone.
TEST_F(TreeViewOnAWindow, ABranchWhoseProcedureAnswersFalseStaysClosedAndAsksAgain) {
  OpenFiles();
  // The pixels of the middle columns of C's mark box that are not its row's background (selected or not), away from
  // the row's middle line, where a leaf's line may run: the plus's upright and the box's edges.
  const auto Ink = [&] {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    const int y = Shown()[2];
    const COLORREF background = capture.Pixel(POINT{Screen::Scaled(250), y});
    int ink = 0;
    for (int py = y - Screen::Scaled(6); py <= y + Screen::Scaled(6); ++py)
      for (int px = Screen::Scaled(8) - 1; px <= Screen::Scaled(8) + 1; ++px)
        if ((py < y - 1 || py > y + 1) && capture.Pixel(POINT{px, py}) != background) ++ink;
    return ink;
  };
  const int leaf = Ink();
  // C, a leaf, gets the procedure through its item element's property, as the language sets it.
  auto* reference = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<void**>(face) + 1);
  auto* item = static_cast<IReferenceChamp*>(reference->pclGetInterfaceEnfant(L"C", 0));
  ASSERT_NE(item, nullptr);
  ox::host::HostValue value(kTreeProcedure, L"");
  auto* layout = static_cast<DispositionValeur*>(value.Raw());
  ISourceProcedureVM* source = &procedure;
  std::memcpy(layout->abDonnee, &source, sizeof source);
  EXPECT_EQ(item->nSetPropriete(kNodeObjectProperty, static_cast<CValeur*>(value.Raw())), 1);
  item->nLibere();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Ink() > leaf + 3; })) << "C shows the closed mark";
  const int closed = Ink();
  mouse.Click(MarkOf(2, 0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return procedure.runs == 1; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(face->nGetEtatElement(L"C"), 2) << "still closed";
  EXPECT_GT(Ink(), closed / 2) << "with its closed mark";
  EXPECT_EQ(ShownCount(), 3);
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  mouse.Click(MarkOf(2, 0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return procedure.runs == 2; })) << "the next press asks again";
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  procedure.answer = true;
  mouse.Click(MarkOf(2, 0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return procedure.runs == 3; }));
  EXPECT_EQ(face->nGetTypeElement(L"C"), 14) << "filled with nothing, C is a leaf";
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  mouse.Click(MarkOf(2, 0));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(procedure.runs, 3) << "the procedure is gone";
}

TEST_F(TreeViewOnAWindow, TheKeysOpenCloseAndClimb) {
  OpenFiles();
  mouse.Click(TextOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; }));
  Key(VK_RIGHT);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 5; }));
  Key(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; }));
  Key(VK_ADD);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 6; })) << "keypad plus opens A1";
  Key(VK_LEFT);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 5; })) << "Left closes the open A1";
  EXPECT_EQ(Current(), 1);
  Key(VK_LEFT);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << "the second Left climbs to A";
  Key(VK_SUBTRACT);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 3; })) << "keypad minus closes A";
  keyboard.Down(VK_CONTROL);
  Key(VK_ADD);
  keyboard.Up(VK_CONTROL);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(ShownCount(), 3) << "Ctrl with the keypad's plus is not the tree's";
  Key(VK_MULTIPLY);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 5; })) << "keypad star opens A";
}

// A branch near the bottom opened by a press on its mark: the tree scrolls its items into view and keeps the focus.
TEST_F(TreeViewOnAWindow, TheScrollAfterABranchOpensLeavesTheFocusOnTheTree) {
  OpenTree();
  for (const wchar_t* path : {L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H"}) Add(path);
  for (int child = 1; child <= 12; ++child) Add((L"Z\tZ" + std::to_wstring(child)).c_str());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != 0; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(RowShownAt(ShownCount() - 1), 8) << "Z is the last item shown";
  mouse.Click(TextOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hwnd; }));
  mouse.Click(MarkOf(8, 0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RowShownAt(0) > 0; })) << "the opened branch scrolls into view";
  EXPECT_EQ(face->nGetEtatElement(L"Z"), 1);
  EXPECT_EQ(GetFocus(), hwnd);
}

// A caption edited in place, in edit mode: the press that opens the editor raises the click once; Escape gives the
// caption back, renames nothing and leaves the editor open; Enter renames the item, which its new path finds with its
// children, and ends the entry: the editor goes. A press on the item opens it again on the new caption, and leaving
// the item for another one renames it as well.
TEST_F(TreeViewOnAWindow, EnterRenamesTheItemEditedInPlaceAndEndsTheEntry) {
  OpenFiles();
  int clicks = 0;
  (*window)[L"Files"].On(Event::kClick, [&] { ++clicks; });
  face->SetEdition(1);
  face->SetModeEdition(1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const int32_t kindOfB = face->nGetTypeElement(L"B");
  ASSERT_NE(kindOfB, -1);
  const auto openOn = [&](int row, const wchar_t* caption) {
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
    mouse.Click(TextOf(row));
    return ox::test::PumpUntil([&] { return Current() == row && Editor() == caption; });
  };
  ASSERT_TRUE(openOn(1, L"B")) << Editor();
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(clicks, 1) << "the press that opens the editor";

  keyboard.Chord({VK_CONTROL, 'A'});
  keyboard.Type(L"Bee");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Editor() == L"Bee"; })) << Editor();
  Key(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Editor() == L"B"; })) << "Escape leaves the editor open: " << Editor();
  EXPECT_EQ(face->nGetTypeElement(L"B"), kindOfB) << "Escape renames nothing";
  EXPECT_EQ(face->nGetTypeElement(L"Bee"), -1);

  keyboard.Chord({VK_CONTROL, 'A'});
  keyboard.Type(L"Bee");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Editor() == L"Bee"; })) << Editor();
  Key(VK_RETURN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Editor() == L"?"; })) << "Enter ends the entry: " << Editor();
  EXPECT_EQ(face->nGetTypeElement(L"Bee"), kindOfB) << "the item is renamed";
  EXPECT_EQ(face->nGetTypeElement(L"B"), -1) << "its old caption names nothing";
  EXPECT_NE(face->nGetTypeElement(L"Bee\tB1"), -1) << "its child goes with it";
  EXPECT_EQ(face->nGetNbLignes(), 7) << "nothing added";
  EXPECT_EQ(clicks, 1) << "the keys raise no click";

  // Opened again, the editor shows the new caption; Escape keeps it, and Enter with nothing typed renames nothing.
  ASSERT_TRUE(openOn(1, L"Bee")) << Editor();
  Key(VK_ESCAPE);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Editor(), L"Bee") << "Escape keeps the caption that Enter wrote";
  Key(VK_RETURN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Editor() == L"?"; })) << Editor();
  EXPECT_EQ(face->nGetTypeElement(L"Bee"), kindOfB);
  EXPECT_EQ(face->nGetNbLignes(), 7);

  // Leaving the item for another one ends its entry too.
  ASSERT_TRUE(openOn(1, L"Bee")) << Editor();
  keyboard.Chord({VK_CONTROL, 'A'});
  keyboard.Type(L"Bird");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Editor() == L"Bird"; })) << Editor();
  mouse.Click(TextOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 2 && Editor() == L"C"; })) << Editor();
  EXPECT_EQ(face->nGetTypeElement(L"Bird"), kindOfB);
  EXPECT_EQ(face->nGetTypeElement(L"Bee"), -1);
  ASSERT_EQ(face->bSelectionne(L"Bird"), 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; }));
}

// Two items of one caption: the one edited is renamed, not the first that the caption names.
TEST_F(TreeViewOnAWindow, EnterRenamesTheEditedItemOfTwoOfTheSameCaption) {
  OpenFiles();
  int32_t row = -1;
  ASSERT_EQ(face->bAjouteElement(L"C", nullptr, 0, nullptr, 0, nullptr, 0x2000 | 0x4000, &row), 1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 4; }));
  face->SetEdition(1);
  face->SetModeEdition(1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  mouse.Click(TextOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Editor() == L"C"; })) << Editor();
  keyboard.Chord({VK_CONTROL, 'A'});
  keyboard.Type(L"Cee");
  Key(VK_RETURN);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_NE(face->nGetTypeElement(L"Cee"), -1);
  EXPECT_NE(face->nGetTypeElement(L"C"), -1) << "the first C keeps its caption";
  mouse.Click(TextOf(2));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2 && Editor() == L"C"; })) << Editor();
  mouse.Click(TextOf(3));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 3 && Editor() == L"Cee"; })) << Editor();
}

// Without caption editing the edit-mode tree opens no editor: what is typed and Enter rename nothing.
TEST_F(TreeViewOnAWindow, ATreeWhoseCaptionsAreNotEditedKeepsThemWhateverIsTyped) {
  OpenFiles();
  face->SetModeEdition(1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  mouse.Click(TextOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 1; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Editor(), L"?") << "no editor";
  keyboard.Type(L"Bee");
  Key(VK_RETURN);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_NE(face->nGetTypeElement(L"B"), -1);
  EXPECT_EQ(face->nGetTypeElement(L"Bee"), -1);
  EXPECT_EQ(face->nGetNbLignes(), 7);
}

// The same letter typed again moves to the next shown item that begins with it, and past the last one back to the
// first; the items of a closed branch are passed over.
TEST_F(TreeViewOnAWindow, TheSameLetterTypedAgainMovesToTheNextItemBeginningWithIt) {
  OpenFiles();
  Add(L"Anna");
  Add(L"B\tAbel");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 4; }));
  mouse.Click(TextOf(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 3; }));
  keyboard.Type(L"a");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << "a finds A, from the top: " << Current();
  keyboard.Type(L"a");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current() > 0; })) << "the second a finds Anna: " << Current();
  const int anna = Current();
  keyboard.Type(L"a");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 0; })) << "the third a goes back to A: " << Current();
  EXPECT_EQ(ShownCount(), 4) << "B stays closed over Abel";
  keyboard.Type(L"a");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == anna; })) << Current();
}

TEST_F(TreeViewOnAWindow, TheValueIsTheSelectedItemsNumberAmongThoseShown) {
  OpenFiles();
  ControlHandle files = (*window)[L"Files"];
  EXPECT_EQ(files.Text(Property::kValue), L"-1") << "nothing selected";
  files.Set(Property::kValue, 2);
  EXPECT_EQ(files.Text(Property::kValue), L"2") << "A, then B";
  ASSERT_EQ(face->bSelectionne(L"B\tB1"), 1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return files.Text(Property::kValue) == L"3"; }));
  ASSERT_EQ(face->bEnroule(L"B"), 1);
  EXPECT_EQ(files.Text(Property::kValue), L"-1") << "the selected item is hidden";
  mouse.Click(TextOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return files.Text(Property::kValue) == L"2"; }));
  files.Set(Property::kValue, 9);
  EXPECT_EQ(files.Text(Property::kValue), L"-1") << "past the items shown: nothing is selected";
  Key(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return files.Text(Property::kValue) == L"1"; }))
      << "and no row is current: Down goes to the first item";
}

TEST_F(TreeViewOnAWindow, AnItemAddedByPathWhileShownAppearsInItsOpenBranch) {
  OpenFiles();
  ASSERT_EQ(face->bDeroule(L"B"), 1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 4; }));
  EXPECT_EQ(Add(L"B\tB2\tdeep"), 1);
  ASSERT_EQ(face->bSelectionne(L"B\tB2\tdeep"), 1) << "selecting opens the item's ancestors";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 6; }));
  EXPECT_EQ(face->nGetTypeElement(L"B\tB2"), 13);
  EXPECT_EQ(Current(), 4) << "A, B, B1, B2, then the new item";
  ox::test::SaveWindowSheet(hwnd, L"tree-view-added");
}

// The tree indexed by a number gives the element of that shown item, counted from 1 among the items whose branches
// are open, and the element's value is the item's path.
TEST_F(TreeViewOnAWindow, AnItemByIndexIsTheNthShownItemAndItsValueIsItsPath) {
  OpenFiles();
  auto* reference = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<void**>(face) + 1);
  const auto pathAt = [&](int32_t index) {
    CObjet* item = reference->pclGetElementIndice(index);
    if (!item) return std::wstring(L"?");
    host::HostValue value;
    window->GetHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(item), static_cast<int32_t>(Property::kValue),
                                             static_cast<CValeur*>(value.Raw()));
    reinterpret_cast<IObjetRacine*>(item)->nLibereReference();
    return value.Read().text;
  };
  EXPECT_EQ(pathAt(1), L"A");
  EXPECT_EQ(pathAt(2), L"B");
  EXPECT_EQ(pathAt(3), L"C");
  ASSERT_EQ(face->bDeroule(L"A"), 1);
  EXPECT_EQ(pathAt(2), L"A\tA1");
  EXPECT_EQ(pathAt(3), L"A\tA2") << "A1's branch stays closed";
  EXPECT_EQ(pathAt(4), L"B");
}

// An item's element reads and writes its node: its caption, its node mark, which leaves the item's expansion as it
// was, and its cell's value, which in a tree without check boxes is the item's text: the item is then found by its
// new path, and no longer by its old one. It reads the number of its children.
TEST_F(TreeViewOnAWindow, AnItemsElementReadsAndWritesItsCaptionItsMarkAndItsText) {
  OpenFiles();
  ASSERT_EQ(face->bDeroule(L"A"), 1);
  auto* reference = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<void**>(face) + 1);
  IModuleOX* module = window->GetHost().Module();
  const auto get = [&](CObjet* item, Property property) {
    host::HostValue value;
    module->GetPropriete(reinterpret_cast<CChamp*>(item), static_cast<int32_t>(property),
                         static_cast<CValeur*>(value.Raw()));
    return value.Read().text;
  };
  const auto set = [&](CObjet* item, Property property, host::HostValue value) {
    module->SetPropriete(reinterpret_cast<CChamp*>(item), static_cast<int32_t>(property),
                         static_cast<CValeur*>(value.Raw()));
  };
  CObjet* a = reference->pclGetElementIndice(1);
  CObjet* a1 = reference->pclGetElementIndice(2);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a1, nullptr);
  EXPECT_EQ(get(a, Property::kUnknown260), L"2") << "A1 and A2";
  for (int32_t mark : {0, 1}) {
    set(a, Property::kNodeMark, host::HostValue(mark));
    EXPECT_EQ(get(a, Property::kNodeMark), std::to_wstring(mark));
  }
  EXPECT_EQ(face->nGetNbLignes(), 7);
  EXPECT_EQ(get(a1, Property::kValue), L"A\tA1") << "A's branch stays open";
  set(a, Property::kTooltip, host::HostValue(std::wstring(L"Alpha")));
  EXPECT_EQ(get(a, Property::kTooltip), L"Alpha");
  // A top item's text, then a child's.
  set(a, Property::kMenuChecked, host::HostValue(std::wstring(L"Root")));
  EXPECT_EQ(get(a, Property::kMenuChecked), L"Root");
  EXPECT_EQ(get(a, Property::kValue), L"Root");
  EXPECT_NE(face->nGetTypeElement(L"Root"), -1);
  EXPECT_EQ(face->nGetTypeElement(L"A"), -1);
  set(a1, Property::kMenuChecked, host::HostValue(std::wstring(L"One")));
  EXPECT_EQ(get(a1, Property::kValue), L"Root\tOne");
  EXPECT_NE(face->nGetTypeElement(L"Root\tOne"), -1);
  EXPECT_EQ(face->nGetTypeElement(L"Root\tA1"), -1);
  EXPECT_NE(face->nGetTypeElement(L"Root\tOne\tA11"), -1);
  reinterpret_cast<IObjetRacine*>(a1)->nLibereReference();
  reinterpret_cast<IObjetRacine*>(a)->nLibereReference();
}

// An item added by path from another thread goes in on the window's thread while the caller waits, and the caller
// gets the answer and the new row.
TEST_F(TreeViewOnAWindow, AnItemAddedFromAnotherThreadGoesInOnTheWindowsThreadAndAnswersItsRow) {
  OpenFiles();
  int32_t added = -1, row = -1;
  std::atomic<bool> done{false};
  std::thread other([&] {
    added = face->bAjouteElement(L"B\tB2", nullptr, 0, nullptr, 0, nullptr, 0x2000, &row);
    done = true;
  });
  const bool answered = ox::test::PumpUntil([&] { return done.load(); });
  other.join();
  ASSERT_TRUE(answered);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(row, 6) << "A, A1, A11, A2, B, B1, then B2";
  EXPECT_EQ(face->nGetNbLignes(), 8);
  EXPECT_EQ(face->nGetTypeElement(L"B\tB2"), face->nGetTypeElement(L"B\tB1"));
}

// Items added one by one into a collapsed branch: once the message loop has run, the tree's native window holds one
// item for each row from the top, the hidden rows of the closed branch too, each item's data its row.
TEST_F(TreeViewOnAWindow, TheNativeItemsFollowItemsAddedOneByOneIntoAClosedBranch) {
  OpenFiles();
  for (int i = 0; i < 40; ++i) ASSERT_EQ(Add((L"D\tD" + std::to_wstring(100 + i)).c_str()), 1);
  ASSERT_EQ(face->nGetNbLignes(), 48);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(hwnd, LB_GETCOUNT, 0, 0) == 48; }));
  for (WPARAM item = 0; item < 48; ++item) EXPECT_EQ(SendMessageW(hwnd, LB_GETITEMDATA, item, 0), LRESULT(item));
  EXPECT_EQ(SendMessageW(hwnd, LB_GETITEMDATA, 48, 0), LB_ERR);
  EXPECT_EQ(ShownCount(), 4);
}

// A window's rectangle in its parent's client area.
RECT RectIn(HWND window, HWND parent) {
  RECT r{};
  GetWindowRect(window, &r);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Each item added refreshes the tree's scroll bar: one that stays where it is keeps its place, and one moved away
// behind the tree's back is put back by the next item.
TEST_F(TreeViewOnAWindow, ItsScrollBarKeepsItsPlaceAsItemsComeAndGoesBackWhenMovedAway) {
  OpenFiles();
  for (int i = 0; i < 30; ++i) ASSERT_EQ(Add((L"R" + std::to_wstring(100 + i)).c_str()), 1);
  HWND bar = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (bar = ox::test::LibraryScrollBar(hwnd, true)) != nullptr; }));
  const HWND parent = GetParent(bar);
  const RECT placed = RectIn(bar, parent);
  for (int i = 30; i < 40; ++i) ASSERT_EQ(Add((L"R" + std::to_wstring(100 + i)).c_str()), 1);
  const RECT kept = RectIn(bar, parent);
  EXPECT_TRUE(EqualRect(&placed, &kept));
  SetWindowPos(bar, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_EQ(Add(L"R140"), 1);
  const RECT back = RectIn(bar, parent);
  EXPECT_TRUE(EqualRect(&placed, &back));
  EXPECT_EQ(ox::test::LibraryScrollBar(hwnd, true), bar);
}

TEST_F(TreeViewOnAWindow, ARightPressWithoutContextMenuSelectsItsRowBeforeItsEvent) {
  OpenFiles();
  ControlHandle files = (*window)[L"Files"];
  files.Set(Property::kPopupMenu, std::wstring(L"<NO CONTEXT MENU>"));
  int clicks = 0;
  int selectedAtRightPress = -2;
  files.On(Event::kClick, [&] { ++clicks; });
  files.On(Event::kRightButtonDown, [&] { selectedAtRightPress = Current(); });
  mouse.Click(TextOf(1), ox::test::MouseButton::Right);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return selectedAtRightPress != -2; }));
  EXPECT_EQ(selectedAtRightPress, 1) << "B is selected before the right press's event";
  mouse.Click(TextOf(2));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; })) << "one click event for a left press on a row";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
}

// Two siblings of one caption, told apart by their identifiers, each with its own image, the second with a child:
// switching the check boxes on keeps them two items in their places, with their images and the child under the
// second, each row drawing its box and its caption beside it; a real press on a box raises the check-box event and
// leaves the box clear, while the table takes input it ticks the second one's box only, and switching back keeps them
// apart still.
TEST_F(TreeViewOnAWindow, TheCheckBoxSwitchKeepsHomonymsApartAndAPressTicksOne) {
  const std::wstring red =
      ox::test::WriteTemporaryFile(L"tree_item_red.bmp", ox::test::BmpFile(16, 16, RGB(255, 0, 0)));
  const std::wstring blue =
      ox::test::WriteTemporaryFile(L"tree_item_blue.bmp", ox::test::BmpFile(16, 16, RGB(0, 0, 255)));
  ASSERT_FALSE(red.empty());
  ASSERT_FALSE(blue.empty());
  OpenTree();
  ASSERT_NE(face, nullptr);
  ControlHandle files = (*window)[L"Files"];
  const std::wstring second =
      L"P\tItem\x1BI"
      L"2\x1BI";
  int32_t row = -1;
  ASSERT_EQ(face->bAjouteElement(L"P\tItem", red.c_str(), 0, red.c_str(), 0, L"1", 0, &row), 1);
  ASSERT_EQ(face->bAjouteElement(L"P\tItem", blue.c_str(), 0, blue.c_str(), 0, L"2", 0x4000, &row), 1);
  ASSERT_EQ(face->bAjouteElement((second + L"\tChild").c_str(), nullptr, 0, nullptr, 0, nullptr, 0, &row), 1);
  DeleteFileW(red.c_str());
  DeleteFileW(blue.c_str());
  ASSERT_EQ(face->nCompteElements(L"P", 1), 2);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != 0; }));

  face->SetCaseACocher(1);
  // P, the first Item, the second and its child, every branch opened.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 4; })) << ShownCount();
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(face->nCompteElements(L"P", 1), 2) << "the homonyms were not merged";
  EXPECT_EQ(face->nGetTypeElement(L"P\tItem"), 14) << "the first Item has no child";
  EXPECT_EQ(face->nGetTypeElement(second.c_str()), 13) << "the child stayed under the second";
  const auto centres = Shown();
  const int half = Screen::Scaled(6);
  const auto Band = [&](int shown) {
    const int y = centres.at(shown);
    return RECT{0, y - half, Screen::Scaled(200), y + half};
  };
  const ox::test::Capture before = ox::test::Capture::Window(hwnd);
  ox::test::SaveWindowSheet(hwnd, L"tree-view-check-boxes");
  EXPECT_GT(before.Count(Band(1), RGB(255, 0, 0), 40), 40) << "the first Item kept its red image";
  EXPECT_EQ(before.Count(Band(1), RGB(0, 0, 255), 40), 0);
  EXPECT_GT(before.Count(Band(2), RGB(0, 0, 255), 40), 40) << "the second kept its blue one";
  EXPECT_EQ(before.Count(Band(2), RGB(255, 0, 0), 40), 0);
  // The second Item's box: the first thing drawn right of its image, and its caption right of the box.
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  const int y = centres.at(2);
  int image = -1;
  for (int x = 0; x < Screen::Scaled(200); ++x)
    if (before.Pixel(POINT{x, y}) == RGB(0, 0, 255)) image = x;
  ASSERT_GT(image, 0);
  int left = -1;
  for (int x = image + 1; x < image + Screen::Scaled(40) && left < 0; ++x)
    if (before.Pixel(POINT{x, y}) != background) left = x;
  ASSERT_GT(left, image) << "no box right of the image";
  for (int shown = 0; shown < 4; ++shown) {
    const int row = centres.at(shown);
    // Right of the marks, which hold the only other dark pixels.
    EXPECT_GT(before.Count({Screen::Scaled(34), row - half, Screen::Scaled(250), row + half},
                           GetSysColor(COLOR_WINDOWTEXT), 40),
              3)
        << "shown row " << shown << " shows no caption beside its box";
  }
  // A press on a box tells the application (the check-box event) and leaves the box to it while the tree view's table
  // takes no input; a table that takes input toggles the box itself: the second Item's box is ticked, the first's
  // stays clear.
  const int right = left + Screen::Scaled(13);
  const RECT box{left, y - half, right, y + half};
  const RECT firstBox{left, centres.at(1) - half, right, centres.at(1) + half};
  const auto Ink = [](const ox::test::Capture& capture, const RECT& r) {
    int ink = 0;
    for (int py = r.top; py < r.bottom; ++py)
      for (int px = r.left; px < r.right; ++px)
        if (GetRValue(capture.Pixel(POINT{px, py})) < 100) ++ink;
    return ink;
  };
  int boxEvents = 0;
  files.On(Event::kModified, [&] { ++boxEvents; });
  mouse.Click(ToScreen(POINT{(left + right) / 2, y}));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return boxEvents == 1; })) << "one check-box event for the press";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current() == 2; }));
  // Past the double-click time, so that the next press is a click of its own.
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  EXPECT_EQ(Ink(ox::test::Capture::Window(hwnd), box), Ink(before, box)) << "without input the box stays clear";
  EXPECT_EQ(boxEvents, 1);
  face->SetModeEdition(1);
  mouse.Click(ToScreen(POINT{(left + right) / 2, y}));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Ink(ox::test::Capture::Window(hwnd), box) > Ink(before, box) + 4; }))
      << "the press ticks the second Item's box";
  EXPECT_EQ(Current(), 2);
  const ox::test::Capture ticked = ox::test::Capture::Window(hwnd);
  ox::test::SaveWindowSheet(hwnd, L"tree-view-check-box-ticked");
  EXPECT_EQ(Ink(ticked, firstBox), Ink(before, firstBox)) << "the first Item's box stays clear";
  EXPECT_GT(ticked.Count(Band(2), RGB(0, 0, 255), 40), 40);
  face->SetCaseACocher(0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(face->nCompteElements(L"P", 1), 2);
  EXPECT_EQ(face->nGetTypeElement(second.c_str()), 13);
  EXPECT_EQ(face->nGetTypeElement((second + L"\tChild").c_str()), 14);
  EXPECT_EQ(face->nGetTypeElement(L"P\tItem\tChild"), -1) << "the child is not the first Item's";
  const ox::test::Capture after = ox::test::Capture::Window(hwnd);
  EXPECT_GT(after.Count({0, 0, after.Width(), after.Height()}, RGB(255, 0, 0), 40), 40);
  EXPECT_GT(after.Count({0, 0, after.Width(), after.Height()}, RGB(0, 0, 255), 40), 40);
}

// The folders of the gallery's page, added in sorted order, on a tree view whose rows keep the default colours: its
// captions are the system's window text on the window's background, and every item with children shows its mark, the
// open ones too.
// With the top-level marks off the top-level items show neither mark nor picture: their own width stays empty.
TEST_F(TreeViewOnAWindow, WithoutTopLevelMarksTheTopLevelShowsNoPicture) {
  Control design = TreeView(L"Files").At(16, 16, 260, 200);
  design.Own<TreeViewPart>().topLevelMarks = 0;
  OpenTree(std::move(design));
  ASSERT_NE(face, nullptr);
  for (const wchar_t* path : {L"A\tA1", L"B", L"C"}) Add(path);
  ASSERT_EQ(face->bDeroule(L"A"), 1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 4; }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ox::test::SaveWindowSheet(hwnd, L"tree-view-no-top-level-marks");
  const auto capture = ox::test::Capture::Window(hwnd);
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  const auto centres = Shown();
  const int side = Screen::Scaled(16), half = Screen::Scaled(8);
  // A, B and C are shown rows 0, 2 and 3, their captions drawn after the room of their own width.
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  for (const int shown : {0, 2, 3}) {
    const int y = centres.at(shown);
    const RECT box{0, y - half, side, y + half};
    EXPECT_EQ(capture.Count(box, background, 0), side * 2 * half) << "shown row " << shown << " draws in its own width";
    EXPECT_GT(capture.Count(RECT{side, y - half, Screen::Scaled(120), y + half}, text, 40), 3) << shown;
  }
}

TEST_F(TreeViewOnAWindow, DefaultColoursShowTheCaptionsAndEveryParentItsMark) {
  OpenTree();
  ASSERT_NE(face, nullptr);
  for (const wchar_t* path :
       {L"Documents\tLetters\tTo the bank", L"Documents\tLetters\tTo the school", L"Documents\tInvoices",
        L"Music\tConcerts", L"Pictures\tHolidays\tSea", L"Pictures\tHolidays\tMountains", L"Pictures\tFamily"}) {
    int32_t row = -1;
    ASSERT_EQ(face->bAjouteElement(path, nullptr, 0, nullptr, 0, nullptr, 0, &row), 1) << "in sorted order";
  }
  ASSERT_EQ(face->bDeroule(L"Documents\tLetters"), 1);
  ASSERT_EQ(face->bDeroule(L"Pictures"), 1);
  ASSERT_EQ(face->bSelectionne(L"Documents\tLetters\tTo the school"), 1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ShownCount() == 9; }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ox::test::SaveWindowSheet(hwnd, L"tree-view-default-colours");
  const auto capture = ox::test::Capture::Window(hwnd);
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  // Documents, Invoices, Letters, To the bank, To the school, Music, Pictures, Family, Holidays: the parents and
  // their levels.
  const std::map<int, int> parents{{0, 0}, {2, 1}, {5, 0}, {6, 0}, {8, 1}};
  const auto centres = Shown();
  for (int shown = 0; shown < 9; ++shown) {
    const int y = centres.at(shown);
    const int half = Screen::Scaled(6);
    if (shown != 4) {
      const RECT caption{Screen::Scaled(40), y - half, Screen::Scaled(200), y + half};
      EXPECT_GT(capture.Count(caption, text, 40), 3) << "the caption of shown row " << shown << " is not drawn";
      EXPECT_GT(capture.Count(caption, background, 0), 20) << "row " << shown << " lost the window's background";
    }
    const auto parent = parents.find(shown);
    if (parent == parents.end()) continue;
    const int left = Screen::Scaled(16 * parent->second);
    const RECT mark{left, y - half, left + Screen::Scaled(16), y + half};
    // The mark's grey box; scaled to 144 dpi its edges blend into the row.
    EXPECT_GT(capture.Count(mark, RGB(128, 128, 128), 48), 8) << "shown row " << shown << " has no expand mark";
  }
}

}  // namespace
}  // namespace ox::authoring
