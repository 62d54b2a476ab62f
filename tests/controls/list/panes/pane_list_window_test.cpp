// Lists of panes on windows that the library opens: panes added, inserted and deleted through the language
// functions with the controls below the list following, panes selected with the real mouse, and the rows dragged,
// at 96 and 144 dpi.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/pane_list_interface.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/panes.h"
#include "host/authoring/running_code_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kAdd = 499, kInsert = 500, kDelete = 501, kDeleteAll = 502, kSearch = 560;
constexpr uint32_t kNoTemplate = 10465, kFull = 10466, kOutside = 10467, kDescribed = 10468;
constexpr uint32_t kNoSuchRow = 10038;

using ox::test::Px;

// The list "Orders" at (16, 16): a frame of 2 pixels, two designed panes of 30 and the template of 40 at row 2,
// whose button and label are copied into every added pane; the label "Below" under it. The panes' controls are
// placed in the list's client area.
constexpr int32_t kListTop = 16, kFrame = 2, kDesigned = 30, kTemplate = 40;
constexpr int32_t kTemplateTop = 2 * kDesigned;
// A new pane's height: the list's row height for a new control.
constexpr int32_t kPaneListRowHeight96 = 23;

class PaneListWindow : public RunningCodeTest {
 protected:
  OpenWindow& OpenList(bool withTemplate = true, int32_t listHeight = 2 * kDesigned + kTemplate + 2 * kFrame) {
    Control list = PaneList(L"Orders").At(16, kListTop, 300, listHeight);
    auto& part = list.Own<PaneListPart>();
    part.Pane(kDesigned, {Label(L"First").Caption(L"First").At(8, 4, 200, 20)}, 1);
    part.Pane(kDesigned, {Label(L"Second").Caption(L"Second").At(8, kDesigned + 4, 200, 20)}, 0);
    if (withTemplate)
      part.Template(kTemplate, {Button(L"Act").Caption(L"Act").At(8, kTemplateTop + 8, 80, 24),
                                Label(L"Line").Caption(L"Line").At(104, kTemplateTop + 10, 150, 20)});
    OpenWindow& window = Open(Window(L"Shop").Size(360, 420).Add(list).Add(
        Label(L"Below").Caption(L"Below").At(16, kListTop + listHeight + 8, 200, 20)));
    RunIn(window.Hwnd());
    control_ = Argument::Object(ReferenceOf(Face(window[L"Orders"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
    return window;
  }
  CallResult Call(int32_t number, std::vector<Argument> arguments = {}) {
    arguments.insert(arguments.begin(), control_);
    return functions->Call(number, arguments, {});
  }
  // Five designed panes of a button each in the list "Long", which shows three and a half: no template, so the list
  // keeps its height.
  OpenWindow& OpenLongList() {
    Control list = PaneList(L"Long").At(16, 16, 300, 2 * kFrame + 105);
    auto& part = list.Own<PaneListPart>();
    for (int i = 0; i < 5; ++i)
      part.Pane(kDesigned, {Button(L"B" + std::to_wstring(i)).Caption(L"Act").At(8, 3 + i * kDesigned, 80, 24)}, 1);
    return Open(Window(L"Scroll").Size(360, 260).Add(list));
  }
  int64_t Add() {
    const CallResult result = Call(kAdd);
    EXPECT_FALSE(result.Failed()) << result.error.message;
    return result.integer;
  }
  static int32_t Top(HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return rc.top;
  }
  static int32_t Height(HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return rc.bottom - rc.top;
  }
  // The native windows of the buttons that the list holds, top first.
  static std::vector<HWND> Buttons(HWND list) {
    std::vector<HWND> buttons;
    for (HWND child = GetWindow(list, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      wchar_t text[16]{};
      GetWindowTextW(child, text, 16);
      if (std::wstring(text) == L"Act") buttons.push_back(child);
    }
    std::sort(buttons.begin(), buttons.end(), [](HWND a, HWND b) { return Top(a) < Top(b); });
    return buttons;
  }

  Argument control_ = Argument::Integer(0);
  ox::test::Mouse mouse;
};

// The first two windows of the program fill the system's lasting caches of their buttons, labels and frames.
class WarmUp : public PaneListWindow {};
TEST_F(WarmUp, TheFirstListOfPanesOpensWithItsCopies) {
  OpenList();
  EXPECT_EQ(Add(), 3);
}
TEST_F(WarmUp, TheSecondListOfPanesInsertsAndDeletesPanes) {
  OpenList();
  EXPECT_EQ(Add(), 3);
  EXPECT_FALSE(Call(kInsert, {Argument::Integer(3)}).Failed());
  EXPECT_FALSE(Call(kDelete, {Argument::Integer(4)}).Failed());
}
// A list that grows its window down to the bottom of the screen draws its panes in the largest buffers.
TEST_F(WarmUp, AListOfPanesGrowsItsWindowToTheBottomOfTheScreen) {
  OpenList();
  for (int i = 0; i < 30; ++i) Add();
  ox::test::PumpPending();
}

TEST_F(PaneListWindow, AddedPanesTakeTheTemplatesPlaceAndTheLabelBelowFollows) {
  OpenWindow& window = OpenList();
  const HWND list = window[L"Orders"].Hwnd();
  const HWND below = window[L"Below"].Hwnd();
  ox::test::PumpPending();
  // The template's place is given back at the first display: the list is as high as its designed panes.
  EXPECT_EQ(Height(list), Px(2 * kDesigned) + 2 * Px(kFrame)) << "the template is held apart";
  EXPECT_TRUE(Buttons(list).empty()) << "the template's controls are not shown";
  const int32_t belowTop = Top(below);
  EXPECT_EQ(belowTop - Top(list), Height(list) + Px(8)) << "the label closed up on the list";

  // Three panes are rows 2, 3 and 4: positions 3, 4 and 5 for the program.
  EXPECT_EQ(Add(), 3);
  EXPECT_EQ(Add(), 4);
  EXPECT_EQ(Add(), 5);
  ox::test::PumpPending();
  EXPECT_EQ(Top(below) - belowTop, 3 * Px(kTemplate)) << "the label moved down by three pane heights";
  EXPECT_EQ(Height(list), Px(2 * kDesigned + 3 * kTemplate) + 2 * Px(kFrame));
  const std::vector<HWND> buttons = Buttons(list);
  ASSERT_EQ(buttons.size(), 3u) << "each pane has its copy of the template's button";
  RECT listRect{};
  GetWindowRect(list, &listRect);
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_TRUE(IsWindowVisible(buttons[i])) << i;
    // Within a pixel of rounding between 96-dpi lengths and the screen's.
    EXPECT_NEAR(Top(buttons[i]) - listRect.top,
                Px(kFrame) + Px(2 * kDesigned) + static_cast<int32_t>(i) * Px(kTemplate) + Px(8), 1)
        << "the copy stands in its own row: " << i;
  }

  // Inserting before the template's place is refused with the positions that are allowed.
  const CallResult refused = Call(kInsert, {Argument::Integer(2)});
  EXPECT_EQ(refused.error.number, kOutside);
  // Inserting at the first added place moves the others down.
  EXPECT_FALSE(Call(kInsert, {Argument::Integer(3)}).Failed());
  ox::test::PumpPending();
  EXPECT_EQ(Top(below) - belowTop, 4 * Px(kTemplate));
  EXPECT_EQ(Buttons(list).size(), 4u);
}

// The window makes room below the list for the panes added, and gives it back as they go.
TEST_F(PaneListWindow, TheWindowGrowsAndShrinksBelowTheListWithItsPanes) {
  OpenWindow& window = OpenList();
  ox::test::PumpPending();
  const auto clientHeight = [&] {
    RECT rc{};
    GetClientRect(window.Hwnd(), &rc);
    return static_cast<int32_t>(rc.bottom - rc.top);
  };
  const int32_t opened = clientHeight();
  Add();
  Add();
  ox::test::PumpPending();
  EXPECT_EQ(clientHeight() - opened, 2 * Px(kTemplate));
  EXPECT_FALSE(Call(kDelete, {Argument::Integer(4)}).Failed());
  ox::test::PumpPending();
  EXPECT_EQ(clientHeight() - opened, Px(kTemplate));
  EXPECT_FALSE(Call(kDeleteAll).Failed());
  ox::test::PumpPending();
  EXPECT_EQ(clientHeight(), opened);
}

// In a group drawn as a container (type 43), the controls below the list in the group follow it.
TEST_F(PaneListWindow, InAGroupTheControlsBelowTheListInTheGroupFollowIt) {
  Control list = PaneList(L"Orders").At(8, 8, 300, kTemplate + 2 * kFrame);
  list.Own<PaneListPart>().Template(kTemplate, {Button(L"Act").Caption(L"Act").At(8, 8, 80, 24)});
  Control below = Label(L"Below").Caption(L"Below").At(8, kTemplate + 2 * kFrame + 16, 200, 20);
  Control group = Group(L"Box").At(16, 16, 320, 300);
  group.Own<ContainerPart>().Add(list).Add(below);
  OpenWindow& window = Open(Window(L"Shop").Size(360, 420).Add(group));
  RunIn(window.Hwnd());
  const ControlHandle orders(window.GetHost(), window.Name(), list.Name(), list.Identifier());
  const ControlHandle label(window.GetHost(), window.Name(), below.Name(), below.Identifier());
  control_ = Argument::Object(ReferenceOf(Face(orders.Hwnd()))->pclGetElement(), arg::kControlDesignation);
  ox::test::PumpPending();
  const int32_t belowTop = Top(label.Hwnd());
  const int32_t listHeight = Height(orders.Hwnd());
  EXPECT_EQ(Add(), 1);
  EXPECT_EQ(Add(), 2);
  ox::test::PumpPending();
  EXPECT_GT(Height(orders.Hwnd()), listHeight);
  EXPECT_EQ(Top(label.Hwnd()) - belowTop, Height(orders.Hwnd()) - listHeight) << "the label follows the list";
}

TEST_F(PaneListWindow, DeletingPanesShrinksTheListAndOnlyAddedPanesGo) {
  OpenWindow& window = OpenList();
  const HWND list = window[L"Orders"].Hwnd();
  const HWND below = window[L"Below"].Hwnd();
  ox::test::PumpPending();
  const int32_t belowTop = Top(below);
  const int32_t listHeight = Height(list);
  for (int i = 0; i < 3; ++i) Add();

  EXPECT_EQ(Call(kDelete, {Argument::Integer(1)}).error.number, kDescribed) << "a designed pane stays";
  EXPECT_EQ(Call(kDelete, {Argument::Integer(9)}).error.number, kNoSuchRow);
  EXPECT_FALSE(Call(kDelete, {Argument::Integer(4)}).Failed());
  ox::test::PumpPending();
  EXPECT_EQ(Top(below) - belowTop, 2 * Px(kTemplate)) << "the label moved back up by a pane";
  EXPECT_EQ(Buttons(list).size(), 2u);

  EXPECT_FALSE(Call(kDeleteAll).Failed());
  ox::test::PumpPending();
  EXPECT_EQ(Top(below), belowTop) << "every added pane went, the designed ones stay";
  EXPECT_EQ(Height(list), listHeight);
  EXPECT_TRUE(Buttons(list).empty());
  EXPECT_EQ(Add(), 3) << "the template's place is free again";
}

// The list box's own operations of the host's interface object, on a list of panes: a row deleted takes an added
// pane with its controls and the room it held and leaves a designed one, so that the language's deletions afterwards
// still know which panes were added; every row deleted takes every pane's controls with their windows.
TEST_F(PaneListWindow, TheListBoxDeletionsOfTheHostKeepThePanesInStep) {
  OpenWindow& window = OpenList();
  const HWND list = window[L"Orders"].Hwnd();
  const HWND below = window[L"Below"].Hwnd();
  ox::test::PumpPending();
  const int32_t belowTop = Top(below);
  const HWND first = window.Member(L"First").Hwnd();
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 3; ++i) Add();
  auto* rows = static_cast<IInterfaceChampListePanneaux*>(static_cast<IInterfaceChampType*>(Face(list)));

  rows->SupprimeLigne(3);
  ox::test::PumpPending();
  EXPECT_EQ(rows->nGetNbLignesPanneaux(), 4);
  EXPECT_EQ(Buttons(list).size(), 2u) << "the pane's button went with it";
  EXPECT_EQ(Top(below) - belowTop, 2 * Px(kTemplate)) << "and the room it held";
  rows->SupprimeLigne(0);
  ox::test::PumpPending();
  EXPECT_EQ(rows->nGetNbLignesPanneaux(), 4) << "a designed pane stays";
  EXPECT_TRUE(IsWindowVisible(first));
  EXPECT_EQ(Call(kDelete, {Argument::Integer(2)}).error.number, kDescribed);
  EXPECT_FALSE(Call(kDelete, {Argument::Integer(4)}).Failed()) << "the last added pane";
  EXPECT_EQ(Call(kDelete, {Argument::Integer(4)}).error.number, kNoSuchRow);
  ox::test::PumpPending();
  EXPECT_EQ(Buttons(list).size(), 1u);
  EXPECT_EQ(Top(below) - belowTop, Px(kTemplate));

  rows->SupprimeTout();
  ox::test::PumpPending();
  EXPECT_EQ(rows->nGetNbLignesPanneaux(), 0);
  EXPECT_FALSE(IsWindow(first)) << "every row's controls went with their windows";
  EXPECT_TRUE(Buttons(list).empty());
}

// The host's swap of two rows moves the template's place with the row that stood there, and a row that it inserts
// before that place moves the place down: a pane added afterwards stands in its own row with its copies of the
// template's controls.
TEST_F(PaneListWindow, APaneAddedAfterTheHostSwapsOrInsertsRowsStandsInItsRow) {
  OpenWindow& window = OpenList();
  const HWND list = window[L"Orders"].Hwnd();
  EXPECT_EQ(Add(), 3);
  ox::test::PumpPending();
  auto* rows = static_cast<IInterfaceChampListePanneaux*>(static_cast<IInterfaceChampType*>(Face(list)));
  // The added pane, the second designed one, the first: the added panes' place is the first row.
  rows->EchangeLignesPanneaux(0, 2);
  EXPECT_EQ(Add(), 2);
  ox::test::PumpPending();
  const std::vector<HWND> buttons = Buttons(list);
  ASSERT_EQ(buttons.size(), 2u);
  POINT origin{};
  ClientToScreen(list, &origin);
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_TRUE(IsWindowVisible(buttons[i])) << i;
    EXPECT_NEAR(Top(buttons[i]) - origin.y, static_cast<int32_t>(i) * Px(kTemplate) + Px(8), 1) << i;
  }

  // A new designed pane first: the added panes follow it, and so does the next one.
  void* inserted = rows->pclInserePanneau(0);
  ASSERT_NE(inserted, nullptr);
  static_cast<IReferenceChamp*>(inserted)->nLibere();
  EXPECT_EQ(Add(), 4);
  ox::test::PumpPending();
  const std::vector<HWND> after = Buttons(list);
  ASSERT_EQ(after.size(), 3u);
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_TRUE(IsWindowVisible(after[i])) << i;
    EXPECT_NEAR(Top(after[i]) - origin.y, Px(kPaneListRowHeight96) + static_cast<int32_t>(i) * Px(kTemplate) + Px(8), 2)
        << i;
  }
}

// A list designed with its template alone opens as its frame, whatever height it was drawn at, and its first pane
// makes it as high as the pane. The frame's border is reserved at the list's DPI.
TEST_F(PaneListWindow, AListWithoutPanesOpensAsItsFrameAndGrowsByItsFirstPane) {
  for (const int32_t designed : {150, kTemplate + 2 * kFrame, 20}) {
    SCOPED_TRACE(designed);
    Control design = PaneList(L"Orders").At(16, kListTop, 300, designed);
    design.Own<PaneListPart>().Template(kTemplate, {Button(L"Act").Caption(L"Act").At(8, 8, 80, 24)});
    OpenWindow& window = Open(Window(L"Shop").Size(360, 300).Add(design));
    RunIn(window.Hwnd());
    control_ = Argument::Object(ReferenceOf(Face(window[L"Orders"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
    const HWND list = window[L"Orders"].Hwnd();
    ox::test::PumpPending();
    EXPECT_EQ(Height(list), 2 * Px(kFrame));
    EXPECT_EQ(Add(), 1);
    ox::test::PumpPending();
    EXPECT_EQ(Height(list), Px(kTemplate) + 2 * Px(kFrame));
    EXPECT_EQ(Buttons(list).size(), 1u);
  }
}

TEST_F(PaneListWindow, TheThreeHundredAndFirstPaneIsRefused) {
  OpenWindow& window = OpenList();
  for (int i = 0; i < 300; ++i) ASSERT_EQ(Add(), 3 + i);
  const CallResult full = Call(kAdd);
  EXPECT_EQ(full.error.number, kFull);
  EXPECT_EQ(full.integer, -1);
  EXPECT_FALSE(Call(kDelete, {Argument::Integer(3)}).Failed());
  EXPECT_EQ(Add(), 302) << "after a deletion the list takes a pane again";
  EXPECT_TRUE(window[L"Orders"].Exists());
}

TEST_F(PaneListWindow, WithoutTemplateOrOnAnotherControlNothingIsAdded) {
  OpenWindow& window = OpenList(false);
  const CallResult none = Call(kAdd);
  EXPECT_EQ(none.error.number, kNoTemplate);
  EXPECT_EQ(none.integer, -1);
  control_ = Argument::Object(ReferenceOf(Face(window[L"Below"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  const CallResult wrong = Call(kAdd);
  EXPECT_TRUE(wrong.Failed());
  EXPECT_EQ(wrong.integer, -1);
  EXPECT_NE(wrong.error.message.find(L"Below"), std::wstring::npos) << wrong.error.message;
}

TEST_F(PaneListWindow, AClickSelectsAPaneThatMayBeSelectedAndShowsTheSelectionFrame) {
  OpenWindow& window = OpenList();
  const HWND list = window[L"Orders"].Hwnd();
  Add();
  ox::test::PumpPending();
  RECT rc{};
  GetWindowRect(list, &rc);
  // The second designed pane is never selected by a click; the first always is.
  mouse.Click(POINT{rc.left + Px(250), rc.top + Px(kFrame) + Px(kDesigned + 15)});
  ox::test::PumpPending();
  EXPECT_NE(window[L"Orders"].Text(Property::kValue), L"2");
  mouse.Click(POINT{rc.left + Px(250), rc.top + Px(kFrame) + Px(15)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return window[L"Orders"].Text(Property::kValue) == L"1"; }))
      << window[L"Orders"].Text(Property::kValue);
  // The added pane holds a button and a label only: a click beside them selects it.
  const POINT added{rc.left + Px(290), rc.top + Px(kFrame) + Px(2 * kDesigned + 20)};
  mouse.Click(added);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return window[L"Orders"].Text(Property::kValue) == L"3"; }))
      << window[L"Orders"].Text(Property::kValue);
  ox::test::PumpPending();
  const COLORREF frame = ox::test::Screen::Pixel(POINT{added.x, added.y - Px(10)});
  // The selection frame's gradient runs from 0xF58C05 to 0xE65E01 (colour codes, blue on the screen).
  EXPECT_GT(GetBValue(frame), 0xD0) << std::hex << frame;
  EXPECT_LT(GetRValue(frame), 0x20) << "the selection frame: " << std::hex << frame;
}

// A rounded list frame (kind 29, as a new list of panes has) keeps a selected first pane inside its corners: the
// client area's corner pixels are left to what lies outside the frame's curve, while the pane's middle shows the
// selection frame.
TEST_F(PaneListWindow, ASelectedPaneStaysInsideTheRoundedCornersOfTheListFrame) {
  constexpr int32_t kRounded = 29, kCorner = 9;
  Control design = PaneList(L"Orders").At(16, kListTop, 300, 2 * kDesigned + 2 * kFrame);
  auto& part = design.Own<PaneListPart>();
  part.style.rowFrame.kind = kRounded;
  part.style.rowFrame.cornerWidth = part.style.rowFrame.cornerHeight = kCorner;
  part.Pane(kDesigned, {Label(L"First").Caption(L"First").At(8, 4, 200, 20)}, 1);
  part.Pane(kDesigned, {Label(L"Second").Caption(L"Second").At(8, kDesigned + 4, 200, 20)}, 0);
  OpenWindow& window = Open(Window(L"Rounded").Size(360, 200).Add(design));
  const HWND list = window[L"Orders"].Hwnd();
  ox::test::PumpPending();
  RECT rc{};
  GetWindowRect(list, &rc);
  mouse.Click(POINT{rc.left + Px(250), rc.top + Px(kFrame) + Px(15)});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return window[L"Orders"].Text(Property::kValue) == L"1"; }));
  RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  const ox::test::Capture capture = ox::test::Capture::Window(list, true);
  ox::test::SaveWindowSheet(list, L"pane-list-rounded-selection", false);
  // The selection frame's gradient is blue to orange on the screen: what it paints differs from the list's grey.
  const auto selected = [](COLORREF c) { return std::abs(int(GetRValue(c)) - int(GetBValue(c))) > 0x80; };
  const COLORREF middle = capture.Pixel(POINT{Px(150), Px(15)});
  EXPECT_TRUE(selected(middle)) << "the selected pane: " << std::hex << middle;
  RECT client{};
  GetClientRect(list, &client);
  for (const POINT corner : {POINT{0, 0}, POINT{client.right - 1, 0}}) {
    const COLORREF c = capture.Pixel(corner);
    EXPECT_FALSE(selected(c)) << "outside the frame's curve at " << corner.x << ": " << std::hex << c;
  }
}

TEST_F(PaneListWindow, TheValueNamesThePaneWhoseControlHasTheFocus) {
  OpenWindow& window = OpenList();
  Add();
  Add();
  ox::test::PumpPending();
  const std::vector<HWND> buttons = Buttons(window[L"Orders"].Hwnd());
  ASSERT_EQ(buttons.size(), 2u);
  SetFocus(buttons[1]);
  ox::test::PumpPending();
  EXPECT_EQ(window[L"Orders"].Text(Property::kValue), L"4") << "the second added pane";
  SetFocus(window[L"Orders"].Hwnd());
  ox::test::PumpPending();
  EXPECT_NE(window[L"Orders"].Text(Property::kValue), L"4") << "the list box's own value once the list has it";
}

TEST_F(PaneListWindow, DraggingTheRowsScrollsThePanesControlsWithThemAndSelectsNothing) {
  OpenWindow& window = OpenLongList();
  const HWND hwnd = window[L"Long"].Hwnd();
  ox::test::PumpPending();
  std::vector<HWND> buttons = Buttons(hwnd);
  ASSERT_EQ(buttons.size(), 5u);
  const int32_t firstTop = Top(buttons[0]);
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  const POINT from{rc.left + Px(250), rc.top + Px(90)};
  const std::wstring before = window[L"Long"].Text(Property::kValue);
  mouse.Press(from);
  for (int step = 1; step <= 6; ++step) {
    mouse.MoveTo(POINT{from.x, from.y - step * Px(10)});
    ox::test::PumpPending();
    Sleep(30);
  }
  mouse.Release(POINT{from.x, from.y - Px(60)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Top(buttons[0]) < firstTop - Px(30); }))
      << "the first pane's button scrolled up with its row: " << firstTop - Top(buttons[0]);
  EXPECT_EQ(Top(buttons[1]) - Top(buttons[0]), Px(kDesigned)) << "the rows keep their spacing";
  EXPECT_EQ(window[L"Long"].Text(Property::kValue), before) << "a drag selects nothing";
}

// A designed pane's control is found by its name through the window. The template's controls keep their names while
// the application runs (the copies share them): adding and deleting panes leaves the names to them.
TEST_F(PaneListWindow, ThePanesControlsAreFoundByName) {
  OpenWindow& window = OpenList();
  ox::test::PumpPending();
  const HWND first = window.Member(L"First").Hwnd();
  ASSERT_NE(first, nullptr) << "a designed pane's label, by its name";
  EXPECT_EQ(GetParent(first), window[L"Orders"].Hwnd()) << "its window is the list's child";
  ASSERT_TRUE(window.Member(L"Act").Exists()) << "the template's button";
  Add();
  Add();
  EXPECT_FALSE(Call(kDeleteAll).Failed());
  ox::test::PumpPending();
  EXPECT_TRUE(window.Member(L"Act").Exists()) << "the name still finds the template's button";
  EXPECT_EQ(window.Member(L"Act").Hwnd(), nullptr) << "which stays apart, without a window";
  EXPECT_EQ(window.Member(L"First").Hwnd(), first);
}

// A search of the window's texts finds the panes' texts once, whether the window or the list is searched: the
// copies in the added panes count, the template held apart does not.
TEST_F(PaneListWindow, ASearchCountsThePanesTextsOnce) {
  OpenWindow& window = OpenList();
  Add();
  Add();
  ox::test::PumpPending();
  const auto found = [this](const Argument& searched, const wchar_t* text) {
    const CallResult result = functions->Call(kSearch, {searched, Argument::Text(text)}, {});
    EXPECT_FALSE(result.Failed()) << result.error.message;
    return result.integer;
  };
  const Argument whole = Argument::Object(window.Self().Object(), arg::kObjectDesignation);
  const Argument list =
      Argument::Object(ReferenceOf(Face(window[L"Orders"].Hwnd()))->pclGetElement(), arg::kObjectDesignation);
  EXPECT_EQ(found(whole, L"Line"), 2) << "the two copies of the template's label";
  EXPECT_EQ(found(list, L"Line"), 2) << "the list searches its panes";
  EXPECT_EQ(found(whole, L"First"), 1);
  EXPECT_EQ(found(list, L"Second"), 1);
  EXPECT_EQ(found(whole, L"Below"), 1) << "the controls outside the list";
  EXPECT_EQ(found(list, L"Below"), 0);
}

// A list deleted by the program takes its panes' names out of the window's index: no name finds a control of a
// list that is gone.
TEST_F(PaneListWindow, ADeletedListLeavesNoNameToItsPanesControls) {
  constexpr int32_t kDeleteControl = 236;
  OpenWindow& window = OpenList();
  Add();
  ox::test::PumpPending();
  ASSERT_TRUE(window.Member(L"First").Exists());
  ASSERT_TRUE(window.Member(L"Act").Exists());
  const Argument list = Argument::Object(ReferenceOf(Face(window[L"Orders"].Hwnd())), arg::kControlReference);
  const CallResult deleted = functions->Call(kDeleteControl, {list});
  EXPECT_FALSE(deleted.Failed()) << deleted.error.message;
  ox::test::PumpPending();
  EXPECT_FALSE(IsWindow(window.Member(L"Orders").Hwnd()));
  EXPECT_FALSE(window.Member(L"First").Exists()) << "a designed pane's label";
  EXPECT_FALSE(window.Member(L"Act").Exists()) << "the template's button";
  EXPECT_FALSE(window.Member(L"Line").Exists());
  EXPECT_TRUE(window.Member(L"Below").Exists());
}

// Tab from a pane's last control goes to the next pane's first, past the last pane out of the list; Shift+Tab goes
// back through the panes, then to the list.
TEST_F(PaneListWindow, TabMovesFromPaneToPane) {
  OpenWindow& window = OpenList();
  const HWND list = window[L"Orders"].Hwnd();
  for (int i = 0; i < 3; ++i) Add();
  ox::test::PumpPending();
  const std::vector<HWND> buttons = Buttons(list);
  ASSERT_EQ(buttons.size(), 3u);
  RECT rc{};
  GetWindowRect(buttons[0], &rc);
  mouse.Click(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == buttons[0]; }));
  ox::test::Keyboard keys;
  keys.Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == buttons[1]; })) << "the next pane's button";
  keys.Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == buttons[2]; }));
  keys.Chord({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == buttons[1]; })) << "back to the pane before";
  keys.Chord({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == buttons[0]; }));
  keys.Chord({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == list; })) << "no pane before takes the focus";
  SetFocus(buttons[2]);
  ox::test::PumpPending();
  keys.Press(VK_TAB);
  ox::test::PumpPending();
  EXPECT_TRUE(std::find(buttons.begin(), buttons.end(), GetFocus()) == buttons.end())
      << "past the last pane the focus leaves the panes";
}

// A press on a pane's button selects the pane (it holds a button and a label only), and the button still takes
// the press.
TEST_F(PaneListWindow, ClickingAPanesButtonSelectsThePane) {
  OpenWindow& window = OpenList();
  const HWND list = window[L"Orders"].Hwnd();
  Add();
  Add();
  ox::test::PumpPending();
  const std::vector<HWND> buttons = Buttons(list);
  ASSERT_EQ(buttons.size(), 2u);
  RECT rc{};
  GetWindowRect(buttons[1], &rc);
  mouse.Click(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == buttons[1]; })) << "the button took the press";
  SetFocus(list);
  ox::test::PumpPending();
  EXPECT_EQ(window[L"Orders"].Text(Property::kValue), L"4") << "the second added pane is selected";
}

// An edit tells its parent nothing of its clicks: the list still takes the press on it first and selects its pane.
TEST_F(PaneListWindow, ClickingAPanesEditSelectsThePane) {
  Control list = PaneList(L"Notes").At(16, 16, 300, 2 * kFrame + 2 * kDesigned);
  auto& part = list.Own<PaneListPart>();
  part.Pane(kDesigned, {Label(L"Title").Caption(L"Title").At(8, 4, 80, 20)}, 1);
  part.Pane(kDesigned, {Edit(L"Note").At(8, kDesigned + 4, 200, 22)}, 1);
  OpenWindow& window = Open(Window(L"Memo").Size(360, 140).Add(list));
  const HWND edit = window.Member(L"Note").Hwnd();
  ASSERT_NE(edit, nullptr);
  RECT rc{};
  GetWindowRect(edit, &rc);
  mouse.Click(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit || IsChild(edit, GetFocus()); }))
      << "the edit took the press";
  SetFocus(window[L"Notes"].Hwnd());
  ox::test::PumpPending();
  EXPECT_EQ(window[L"Notes"].Text(Property::kValue), L"2") << "the edit's pane is selected";
}

// The template's button is anchored to the right: the copies follow the list's width, those made after a change
// too.
TEST_F(PaneListWindow, ThePanesControlsFollowTheListsWidth) {
  Control design = PaneList(L"Orders").At(16, kListTop, 300, kTemplate + 2 * kFrame);
  design.Own<PaneListPart>().Template(kTemplate, {Button(L"Act").Caption(L"Act").At(200, 8, 80, 24).AnchorRight()});
  OpenWindow& window = Open(Window(L"Shop").Size(460, 300).Add(design));
  RunIn(window.Hwnd());
  control_ = Argument::Object(ReferenceOf(Face(window[L"Orders"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  const HWND list = window[L"Orders"].Hwnd();
  Add();
  ox::test::PumpPending();
  RECT listRect{}, button{};
  GetWindowRect(list, &listRect);
  GetWindowRect(Buttons(list).at(0), &button);
  const int32_t before = button.left - listRect.left;
  window[L"Orders"].Set(Property::kWidth, Px(360));
  ox::test::PumpPending();
  GetWindowRect(list, &listRect);
  ASSERT_EQ(listRect.right - listRect.left, Px(360));
  GetWindowRect(Buttons(list).at(0), &button);
  EXPECT_NEAR(button.left - listRect.left - before, Px(60), 1) << "the copy moved with the right side";
  Add();
  ox::test::PumpPending();
  const std::vector<HWND> buttons = Buttons(list);
  ASSERT_EQ(buttons.size(), 2u);
  GetWindowRect(buttons[1], &button);
  EXPECT_NEAR(button.left - listRect.left - before, Px(60), 1) << "a copy made after the change stands there too";
  EXPECT_LE(button.right, listRect.right);
}

// Once shown, a list with a template is as high as its rows and its frame, whatever height its window is asked to
// take from outside (by its window's layout, say); a list without one keeps the height asked and scrolls.
TEST_F(PaneListWindow, AListWithATemplateKeepsTheHeightOfItsRows) {
  OpenWindow& window = OpenList();
  const HWND list = window[L"Orders"].Hwnd();
  Add();
  ox::test::PumpPending();
  // The rows and the frame that the list draws outside its client area.
  RECT client{};
  GetClientRect(list, &client);
  const int32_t frame = Height(list) - client.bottom;
  const int32_t rows = 2 * Px(kDesigned) + Px(kTemplate) + frame;
  RECT rect{};
  GetWindowRect(list, &rect);
  const int32_t width = rect.right - rect.left;
  for (int32_t asked : {300, 20}) {
    SetWindowPos(list, nullptr, 0, 0, width, Px(asked), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ox::test::PumpPending();
    EXPECT_EQ(Height(list), rows) << asked;
  }
  // The width is still the list's to change.
  SetWindowPos(list, nullptr, 0, 0, width + Px(20), Px(300), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ox::test::PumpPending();
  GetWindowRect(list, &rect);
  EXPECT_EQ(rect.right - rect.left, width + Px(20));
  EXPECT_EQ(Height(list), rows);
  // Deleting the added pane: the designed panes alone.
  EXPECT_FALSE(Call(kDelete, {Argument::Integer(3)}).Failed());
  ox::test::PumpPending();
  EXPECT_EQ(Height(list), 2 * Px(kDesigned) + frame);

  OpenWindow& other = OpenLongList();
  const HWND longList = other[L"Long"].Hwnd();
  GetWindowRect(longList, &rect);
  SetWindowPos(longList, nullptr, 0, 0, rect.right - rect.left, Px(80), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ox::test::PumpPending();
  EXPECT_EQ(Height(longList), Px(80));
}

// A drag whose capture another window takes ends there: the next click on a pane selects it, and nothing is thrown.
TEST_F(PaneListWindow, ADragThatLosesTheCaptureLeavesTheNextClickToSelect) {
  OpenWindow& window = OpenLongList();
  const HWND hwnd = window[L"Long"].Hwnd();
  ox::test::PumpPending();
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  const POINT from{rc.left + Px(250), rc.top + Px(60)};
  mouse.Press(from);
  for (int step = 1; step <= 3; ++step) {
    mouse.MoveTo(POINT{from.x, from.y - step * Px(6)});
    ox::test::PumpPending();
  }
  ASSERT_EQ(GetCapture(), hwnd) << "the drag holds the mouse";
  ReleaseCapture();
  ox::test::PumpPending();
  // Released beside the list: the list hears nothing of it.
  mouse.MoveTo(POINT{rc.right + Px(20), rc.bottom + Px(40)});
  mouse.Release(POINT{rc.right + Px(20), rc.bottom + Px(40)});
  ox::test::PumpPending();
  const std::wstring before = window[L"Long"].Text(Property::kValue);
  const HWND firstButton = Buttons(hwnd).at(0);
  const int32_t top = Top(firstButton);
  mouse.Click(POINT{rc.left + Px(250), rc.top + Px(kFrame) + Px(45)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return window[L"Long"].Text(Property::kValue) != before; }))
      << "the click selected a pane: " << window[L"Long"].Text(Property::kValue);
  EXPECT_EQ(Top(firstButton), top) << "nothing was thrown";
}

// The frame's right side stays the frame's after the list grew by its panes: the system's own bar, which the list
// never shows, is not drawn over it.
TEST_F(PaneListWindow, TheFramesRightSideStaysAsTheListGrows) {
  constexpr COLORREF kLine = RGB(200, 0, 0);
  constexpr COLORREF kLighter = RGB(255, 64, 64);
  Control design = PaneList(L"Orders").At(16, kListTop, 300, 2 * kDesigned + kTemplate + 2 * kFrame);
  auto& part = design.Own<PaneListPart>();
  part.style.element.frame.frame.line = kLine;
  part.Pane(kDesigned, {Button(L"First").Caption(L"First").At(200, 3, 80, 24)}, 1);
  part.Pane(kDesigned, {Button(L"Second").Caption(L"Second").At(200, kDesigned + 3, 80, 24)}, 1);
  part.Template(kTemplate, {Button(L"Act").Caption(L"Act").At(200, kTemplateTop + 8, 80, 24)});
  // Two panes added as soon as the window opens, before it shows, then one more once it is shown.
  opened_.push_back(std::make_unique<OpenWindow>(TheHost().Open(Window(L"Shop").Size(360, 420).Add(design))));
  OpenWindow& window = *opened_.back();
  RunIn(window.Hwnd());
  control_ = Argument::Object(ReferenceOf(Face(window[L"Orders"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  const HWND list = window[L"Orders"].Hwnd();
  Add();
  Add();
  for (int added = 2; added <= 3; ++added) {
    SCOPED_TRACE(added);
    if (added > 2) Add();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(list) != 0; }));
    SetForegroundWindow(window.Hwnd());
    SetFocus(list);
    ox::test::PumpFor(std::chrono::milliseconds(150));
    const ox::test::Capture capture = ox::test::Capture::Window(list, false);
    const int w = capture.Width();
    const int h = capture.Height();
    ASSERT_EQ(h, Px(2 * kDesigned + added * kTemplate) + 2 * Px(kFrame));
    int wrong = 0;
    for (int y = 2; y < h - 2; ++y)
      wrong += capture.Pixel(POINT{w - 1, y}) != kLighter || capture.Pixel(POINT{w - 2, y}) != kLine;
    EXPECT_EQ(wrong, 0) << "rows of the right side in other colours, of " << h - 4 << "; halfway down: " << std::hex
                        << capture.Pixel(POINT{w - 2, h / 2});
  }
}

// The host builds and orders the panes through the list's interface object: a pane inserted pushes the rows after
// it down and the list grows, two rows trade places with their controls, a row and then all rows go with their
// controls' windows.
TEST_F(PaneListWindow, TheHostBuildsAndOrdersThePanesThroughTheInterfaceObject) {
  OpenWindow& window = OpenList(false, 2 * kDesigned + 2 * kFrame);
  const HWND list = window[L"Orders"].Hwnd();
  ox::test::PumpPending();
  auto* panes = static_cast<IInterfaceChampListePanneaux*>(static_cast<IInterfaceChampType*>(Face(list)));
  ASSERT_EQ(panes->nGetNbLignesPanneaux(), 2);
  const HWND first = window.Member(L"First").Hwnd();
  const HWND second = window.Member(L"Second").Hwnd();
  const int32_t firstTop = Top(first), secondTop = Top(second), listHeight = Height(list);
  const int32_t belowTop = Top(window[L"Below"].Hwnd());

  void* added = panes->pclInserePanneau(1);
  ASSERT_NE(added, nullptr);
  ox::test::PumpPending();
  ASSERT_EQ(panes->nGetNbLignesPanneaux(), 3);
  const int32_t row = Px(kPaneListRowHeight96);
  EXPECT_EQ(Top(second) - secondTop, row) << "the pane after it moved down by the new pane's height";
  EXPECT_EQ(Top(first), firstTop);
  EXPECT_EQ(Height(list) - listHeight, row) << "the list grew by it";
  EXPECT_EQ(Top(window[L"Below"].Hwnd()) - belowTop, row);
  void* same = panes->pclGetInterfacePanneau(1);
  EXPECT_EQ(same, added);
  static_cast<IReferenceChamp*>(same)->nLibere();
  EXPECT_EQ(panes->pclInserePanneau(9), nullptr) << "no such row";
  EXPECT_EQ(panes->nAjoutePanneauExistant(added), -1) << "a pane that a row holds stays in its row";

  // A row holds a pane, no text: a text given to it leaves the pane and its controls in their row.
  panes->ModifieTexteLigne(1, L"Text");
  ox::test::PumpPending();
  void* still = panes->pclGetInterfacePanneau(1);
  EXPECT_EQ(still, added);
  static_cast<IReferenceChamp*>(still)->nLibere();
  EXPECT_EQ(Top(second) - secondTop, row);

  panes->EchangeLignesPanneaux(0, 2);
  ox::test::PumpPending();
  EXPECT_EQ(Top(second), firstTop) << "the second designed pane stands first";
  EXPECT_EQ(Top(first) - firstTop, Px(kDesigned) + row) << "the first stands last";

  EXPECT_FALSE(panes->bSupprimeLignePanneau(7));
  EXPECT_TRUE(panes->bSupprimeLignePanneau(2));
  ox::test::PumpPending();
  EXPECT_EQ(panes->nGetNbLignesPanneaux(), 2);
  EXPECT_FALSE(window.Member(L"First").Exists()) << "the row's controls went with it";
  static_cast<IReferenceChamp*>(added)->nLibere();

  panes->SetOptionHote(7);
  EXPECT_EQ(panes->nGetOptionHote(), 7u);
  panes->SupprimeToutesLignes();
  ox::test::PumpPending();
  EXPECT_EQ(panes->nGetNbLignesPanneaux(), 0);
  EXPECT_FALSE(IsWindow(second)) << "every row's controls went with their windows";
}

// A pane given another height at once keeps its stored height; taken out by the host (the list keeps its size) and
// put back, its windows are made again and its row takes the stored height: the pane after it stands right below
// it, and the list grows by that height.
TEST_F(PaneListWindow, APaneTakenOutAndPutBackTakesItsStoredHeightAndThePaneAfterItFollows) {
  OpenWindow& window = OpenList(false, 2 * kDesigned + 2 * kFrame);
  const HWND list = window[L"Orders"].Hwnd();
  ox::test::PumpPending();
  auto* panes = static_cast<IInterfaceChampListePanneaux*>(static_cast<IInterfaceChampType*>(Face(list)));
  const int32_t secondTop = Top(window.Member(L"Second").Hwnd());
  void* first = panes->pclGetInterfacePanneau(0);
  ASSERT_NE(first, nullptr);
  host::HostValue taller(kDesigned + 20);
  TheHost().Module()->SetPropriete(reinterpret_cast<CChamp*>(static_cast<IReferenceChamp*>(first)->pclGetElement()),
                                   static_cast<int32_t>(Property::kHeight), static_cast<CValeur*>(taller.Raw()));
  ox::test::PumpPending();
  ASSERT_EQ(Top(window.Member(L"Second").Hwnd()) - secondTop, Px(kDesigned + 20) - Px(kDesigned));
  ASSERT_TRUE(panes->bSupprimeLignePanneau(0));
  ox::test::PumpPending();
  ASSERT_EQ(panes->nGetNbLignesPanneaux(), 1);
  const int32_t shrunk = Height(list);
  ASSERT_EQ(panes->nInserePanneauExistant(0, first), 0);
  ox::test::PumpPending();
  EXPECT_EQ(Top(window.Member(L"Second").Hwnd()), secondTop) << "the second pane right below the first's row";
  EXPECT_EQ(Height(list) - shrunk, Px(kDesigned)) << "the list grew by the row's height";
  host::HostValue height;
  TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(static_cast<IReferenceChamp*>(first)->pclGetElement()),
                                   static_cast<int32_t>(Property::kHeight), static_cast<CValeur*>(height.Raw()));
  EXPECT_NEAR(std::stoi(height.Read().text), kDesigned, 1) << "the row's height, at 96 dpi";
  static_cast<IReferenceChamp*>(first)->nLibere();
}

// The list box's fills from a text make a new empty pane for each line: no row of a list of panes holds a text,
// and the window closes with every row's pane.
TEST_F(PaneListWindow, ATextGivenAsTheListsRowsMakesAPaneOfEachLine) {
  for (const Property property : {Property::kInitialContent, Property::kSecondLine}) {
    SCOPED_TRACE(static_cast<int32_t>(property));
    OpenWindow& window = OpenList(false, 2 * kDesigned + 2 * kFrame);
    const HWND hwnd = window.Hwnd();
    const HWND list = window[L"Orders"].Hwnd();
    ox::test::PumpPending();
    window[L"Orders"].Set(property, L"North\r\nSouth\r\nEast");
    ox::test::PumpPending();
    auto* panes = static_cast<IInterfaceChampListePanneaux*>(static_cast<IInterfaceChampType*>(Face(list)));
    ASSERT_EQ(panes->nGetNbLignesPanneaux(), 3);
    for (int32_t row = 0; row < 3; ++row) {
      void* pane = panes->pclGetInterfacePanneau(row);
      ASSERT_NE(pane, nullptr) << row;
      static_cast<IReferenceChamp*>(pane)->nLibere();
    }
    EXPECT_FALSE(window.Member(L"First").Exists()) << "the designed panes went with the rows they held";
    window.Close();
    ox::test::PumpPending();
    EXPECT_FALSE(IsWindow(hwnd));
  }
}

// A pane's own interface object: a height set at once grows its row, the rows after it and the list; a height set
// as the host's leaves the rows after it where they are; a pane that a click may not select is not selected; the
// pane draws its row into a device context.
TEST_F(PaneListWindow, APanesInterfaceObjectSetsItsHeightAndSelectionAndDrawsIt) {
  OpenWindow& window = OpenList(false, 2 * kDesigned + 2 * kFrame);
  const HWND list = window[L"Orders"].Hwnd();
  ox::test::PumpPending();
  auto* panes = static_cast<IInterfaceChampListePanneaux*>(static_cast<IInterfaceChampType*>(Face(list)));
  auto* pane = static_cast<IInterfacePanneauListe*>(panes->pclGetInterfacePanneau(0));
  ASSERT_NE(pane, nullptr);
  const HWND second = window.Member(L"Second").Hwnd();
  const int32_t secondTop = Top(second), listHeight = Height(list);
  pane->SetHauteurPanneau(kDesigned + 20, OXTRUE);
  ox::test::PumpPending();
  EXPECT_EQ(Top(second) - secondTop, Px(kDesigned + 20) - Px(kDesigned)) << "the next pane moved down";
  EXPECT_EQ(Height(list) - listHeight, Px(kDesigned + 20) - Px(kDesigned)) << "the list grew";
  // The pane's height reads as the list has its row now, at 96 dpi.
  host::HostValue height;
  TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(pane->pclGetElement()),
                                   static_cast<int32_t>(Property::kHeight), static_cast<CValeur*>(height.Raw()));
  EXPECT_NEAR(std::stoi(height.Read().text), kDesigned + 20, 1);

  // The first pane always takes a click; told never to, it does not.
  pane->SetModeSelection(0);
  const std::wstring before = window[L"Orders"].Text(Property::kValue);
  RECT rc{};
  GetWindowRect(list, &rc);
  mouse.Click(POINT{rc.left + Px(250), rc.top + Px(kFrame) + Px(10)});
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(window[L"Orders"].Text(Property::kValue), before) << "the click selected nothing";
  pane->SetModeSelection(1);
  mouse.Click(POINT{rc.left + Px(250), rc.top + Px(kFrame) + Px(10)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return window[L"Orders"].Text(Property::kValue) == L"1"; }))
      << "told to always, it takes the click: " << window[L"Orders"].Text(Property::kValue);

  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, Px(300), Px(100));
  ReleaseDC(nullptr, screen);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  RECT all{0, 0, Px(300), Px(100)};
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  pane->DessinePanneau(memory, 0, 0);
  EXPECT_NE(GetPixel(memory, Px(250), Px(10)), RGB(0, 0, 0)) << "the row is filled with the list's background";
  EXPECT_EQ(GetPixel(memory, Px(250), Px(kDesigned + 20) + Px(5)), RGB(0, 0, 0)) << "below the row nothing";
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  pane->nLibere();
}

// Below the last row the list frame shows its own colour; without one, the control's background: the list's own
// colour, or the window's when the list has none either.
TEST_F(PaneListWindow, BelowTheLastRowTheListFrameShowsTheControlsBackground) {
  constexpr COLORREF kOwn = RGB(200, 40, 40), kWindows = RGB(40, 160, 60), kFrames = RGB(0xF7, 0xF7, 0xF7);
  constexpr uint32_t kFromControl = 0xFF000001;
  const struct {
    const wchar_t* what;
    uint32_t frameColour;
    uint32_t listColour;
    COLORREF expected;
  } cases[] = {{L"the frame's own colour", kFrames, kOwn, kFrames},
               {L"the list's own colour", kFromControl, kOwn, kOwn},
               {L"the window's colour", kFromControl, kFromControl, kWindows}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    constexpr int32_t kHeight = 2 * kDesigned + 60 + 2 * kFrame;
    Control list = PaneList(L"Orders").At(16, kListTop, 300, kHeight);
    auto& part = list.Own<PaneListPart>();
    part.style.rowFrame.background = c.frameColour;
    part.style.element.frame.frame.background = c.listColour;
    part.Pane(kDesigned, {Label(L"First").Caption(L"First").At(8, 4, 200, 20)}, 1);
    part.Pane(kDesigned, {Label(L"Second").Caption(L"Second").At(8, kDesigned + 4, 200, 20)}, 0);
    OpenWindow& window = Open(Window(L"Colours").Size(360, 260).Background(kWindows).Add(list));
    const HWND hwnd = window[L"Orders"].Hwnd();
    ox::test::PumpPending();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ox::test::PumpPending();
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    // Halfway between the last row's bottom and the list's.
    const POINT below{rc.left + Px(150), rc.top + Px(kFrame) + Px(2 * kDesigned) + Px(30)};
    EXPECT_EQ(ox::test::Screen::Pixel(below), c.expected) << std::hex << ox::test::Screen::Pixel(below);
    EXPECT_TRUE(CloseOpened());
  }
}

// A name asked of the list is answered by its designed panes only: an added pane's copies are reached through its
// row, and the template's place at run time is not a row.
TEST_F(PaneListWindow, ANameAskedOfTheListIsAnsweredByItsDesignedPanesOnly) {
  OpenWindow& window = OpenList();
  ASSERT_EQ(Add(), 3);
  IReferenceChamp* list = ReferenceOf(Face(window[L"Orders"].Hwnd()));
  ASSERT_NE(list, nullptr);
  EXPECT_NE(list->pclChercheMembre(L"Second", 1), nullptr);
  EXPECT_EQ(list->pclChercheMembre(L"Line", 1), nullptr) << "the added pane's copy of Line";
}

// The program reaches a pane as LIST[n]: the 1-based index names the pane of that row, and an index outside the rows
// raises the list's error.
TEST_F(PaneListWindow, AnIndexOfTheListNamesThePaneOfItsRow) {
  OpenWindow& window = OpenList();
  ASSERT_EQ(Add(), 3);
  const HWND list = window[L"Orders"].Hwnd();
  IReferenceChamp* common = ReferenceOf(Face(list));
  ASSERT_NE(common, nullptr);
  auto* panes = static_cast<IInterfaceChampListePanneaux*>(static_cast<IInterfaceChampType*>(Face(list)));
  ASSERT_EQ(panes->nGetNbLignesPanneaux(), 3);
  for (int32_t row = 0; row < 3; ++row) {
    auto* pane = static_cast<IReferenceChamp*>(panes->pclGetInterfacePanneau(row));
    ASSERT_NE(pane, nullptr) << row;
    CObjet* element = common->pclGetElementIndice(row + 1);
    EXPECT_EQ(element, pane->pclGetElement()) << row;
    if (element) reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
    pane->nLibere();
  }
  for (const int32_t index : {0, 4, -1}) EXPECT_ANY_THROW(common->pclGetElementIndice(index)) << index;
}

// A pane answers a name from its own controls; asked outward, it goes on to the list's window when they have none.
TEST_F(PaneListWindow, APaneFindsItsOwnControlsAndOutwardTheWindows) {
  OpenWindow& window = OpenList();
  auto* panes =
      static_cast<IInterfaceChampListePanneaux*>(static_cast<IInterfaceChampType*>(Face(window[L"Orders"].Hwnd())));
  auto* pane = static_cast<IReferenceChamp*>(panes->pclGetInterfacePanneau(1));
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->pclChercheMembre(L"Second", 1), window.Member(L"Second").Object());
  EXPECT_EQ(pane->pclChercheMembre(L"Second", 2), window.Member(L"Second").Object());
  EXPECT_EQ(pane->pclChercheMembre(L"Below", 1), nullptr) << "not a control of the pane";
  EXPECT_EQ(pane->pclChercheMembre(L"Below", 2), window[L"Below"].Object());
  EXPECT_EQ(pane->pclChercheMembre(L"Nowhere", 2), nullptr);
  pane->nLibere();
}

// A state given to the list goes to every control of its panes, the added ones' too.
TEST_F(PaneListWindow, TheListsStateGoesToEveryControlOfItsPanes) {
  OpenWindow& window = OpenList();
  ASSERT_EQ(Add(), 3);
  const HWND list = window[L"Orders"].Hwnd();
  auto* panes = static_cast<IInterfaceChampListePanneaux*>(static_cast<IInterfaceChampType*>(Face(list)));
  // The state of the button that the pane of a row copied from the template.
  auto buttonState = [&](int32_t row) {
    auto* pane = static_cast<IReferenceChamp*>(panes->pclGetInterfacePanneau(row));
    if (!pane) return std::wstring(L"no pane");
    CObjet* button = pane->pclChercheMembre(L"Act", 1);
    pane->nLibere();
    if (!button) return std::wstring(L"no button");
    host::HostValue state;
    TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(button), static_cast<int32_t>(Property::kState),
                                     static_cast<CValeur*>(state.Raw()));
    return state.Read().text;
  };
  window[L"Orders"].Set(Property::kState, 4);
  ox::test::PumpPending();
  EXPECT_EQ(window.Member(L"First").Text(Property::kState), L"4");
  EXPECT_EQ(window.Member(L"Second").Text(Property::kState), L"4");
  EXPECT_EQ(buttonState(2), L"4") << "the added pane's button";

  window[L"Orders"].Set(Property::kState, 0);
  ox::test::PumpPending();
  EXPECT_EQ(window.Member(L"First").Text(Property::kState), L"0");
  EXPECT_EQ(buttonState(2), L"0");
}

}  // namespace
}  // namespace ox::authoring
