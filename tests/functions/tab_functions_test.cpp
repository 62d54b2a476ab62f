// The dynamic panes of a tab opened, closed, read as a configuration text and applied again through the function
// table, on a window that the library opened by name, with the window's code (or a pane's) running.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "host/authoring/running_code_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kOpen = 606, kClose = 607, kCloseAll = 608, kConfiguration = 609, kApply = 610, kState = 634;
constexpr uint32_t kWrongKind = 10416, kUnknownAlias = 10679, kNotATab = 10654;
constexpr int32_t kElement = 118, kCreate = 564, kPaneType = 57, kClone = 197;
constexpr uint32_t kTargetInvalid = 10469;
constexpr int32_t kFocusedControl = 29;

class TabFunctions : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    TheHost().Register(InternalWindowOf(L"IW_Pane", 300, 140, {paneButton_}));
    Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
    TabPart& part = tab.Own<TabPart>();
    part.dynamicMode = 1;
    part.defaultWindow = L"IW_Pane";
    part.defaultCaption = L"New";
    part.AddPane(L"Home", {homeButton_});
    window_ = &Open(Window(L"DynamicTabs").Size(380, 240).Add(tab).Add(Button(L"Other").At(10, 212, 80, 22)));
    RunIn(window_->Hwnd());
  }
  Argument Designation(const wchar_t* name) {
    return Argument::Object(ReferenceOf(Face((*window_)[name].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  }
  std::wstring OpenPane() {
    const CallResult result = functions->Call(kOpen, {Designation(L"Tabs"), Argument::Text(L"IW_Pane")});
    ox::test::PumpPending();
    EXPECT_FALSE(result.Failed());
    EXPECT_EQ(result.members.size(), 2u);
    if (result.members.size() != 2) return L"";
    EXPECT_NE(result.members[1].pointer, nullptr);
    return result.members[0].text;
  }
  std::wstring Configuration() { return functions->Call(kConfiguration, {Designation(L"Tabs")}).text; }
  int64_t State(const std::wstring& alias) {
    return functions->Call(kState, {Designation(L"Tabs"), Argument::Text(alias, arg::kText)}).integer;
  }
  // The aliases of the configuration text, in its order (the last field of each record).
  std::vector<std::wstring> Aliases(const std::wstring& text) {
    std::vector<std::wstring> aliases;
    for (size_t at = 0; (at = text.find(L"ALIAS_", at)) != std::wstring::npos;) {
      const size_t end = text.find(L'\t', at);
      aliases.push_back(text.substr(at, end - at));
      at = end;
    }
    return aliases;
  }

  // The first button of a pane's internal window that the window's names find.
  HWND PaneButton() {
    return ControlHandle(window_->GetHost(), window_->Name(), paneButton_.Name(), paneButton_.Identifier()).Hwnd();
  }

  Control homeButton_ = Button(L"Home").At(12, 12, 100, 26);
  Control paneButton_ = Button(L"PaneButton").Caption(L"In the pane").At(8, 8, 100, 26);
  OpenWindow* window_ = nullptr;
};

TEST_F(TabFunctions, PanesOpenAfterThePaneWhoseCodeRunsCloseByAliasAndComeBackFromTheirConfiguration) {
  const std::wstring first = OpenPane();
  ASSERT_EQ(first.rfind(L"ALIAS_", 0), 0u);
  // The code of a control inside the first pane opens the next pane right after it.
  const HWND inFirst = PaneButton();
  ASSERT_NE(inFirst, nullptr);
  const std::wstring last = OpenPane();
  RunIn(inFirst);
  const std::wstring middle = OpenPane();
  RunIn(window_->Hwnd());
  EXPECT_EQ(Aliases(Configuration()), (std::vector<std::wstring>{first, middle, last}));

  EXPECT_EQ(State(first), 1);
  EXPECT_EQ(State(L"ALIAS_NONE"), 0);
  const CallResult notATab = functions->Call(kState, {Designation(L"Other"), Argument::Text(first, arg::kText)});
  EXPECT_EQ(notATab.integer, -1);
  EXPECT_EQ(notATab.error.number, kWrongKind);

  const CallResult unknown = functions->Call(kClose, {Designation(L"Tabs"), Argument::Text(L"ALIAS_NONE", arg::kText)});
  EXPECT_EQ(unknown.error.number, kUnknownAlias);
  functions->Call(kClose, {Designation(L"Tabs"), Argument::Text(middle, arg::kText)});
  ox::test::PumpPending();
  EXPECT_EQ(State(middle), 0);
  const std::wstring saved = Configuration();
  EXPECT_EQ(Aliases(saved), (std::vector<std::wstring>{first, last}));

  functions->Call(kCloseAll, {Designation(L"Tabs")});
  ox::test::PumpPending();
  EXPECT_EQ(Configuration(), L"");
  EXPECT_EQ(State(first), 0);

  const CallResult applied = functions->Call(kApply, {Designation(L"Tabs"), Argument::Text(saved)});
  ox::test::PumpPending();
  EXPECT_FALSE(applied.Failed());
  EXPECT_EQ(applied.integer, 1);
  EXPECT_EQ(State(first), 1) << "a pane keeps its alias";
  EXPECT_EQ(State(last), 1);

  // The code of a pane closes its own pane.
  ASSERT_NE(PaneButton(), nullptr);
  RunIn(PaneButton());
  functions->Call(kClose, {});
  ox::test::PumpPending();
  RunIn(window_->Hwnd());
  EXPECT_EQ(Aliases(Configuration()).size(), 1u);
  // The tab's current pane.
  functions->Call(kClose, {Designation(L"Tabs")});
  ox::test::PumpPending();
  EXPECT_EQ(Configuration(), L"");

  const CallResult wrong = functions->Call(kOpen, {Designation(L"Other"), Argument::Text(L"IW_Pane")});
  EXPECT_EQ(wrong.error.number, kWrongKind);
  ASSERT_EQ(wrong.members.size(), 2u);
  EXPECT_EQ(wrong.members[0].text, L"");
  EXPECT_EQ(wrong.members[1].pointer, nullptr);
}

TEST_F(TabFunctions, AnEnumerationWalksTheTabsPanesAndTheProgramAddsAPaneToIt) {
  const std::wstring added = OpenPane();
  IReferenceChamp* tab = ReferenceOf(Face((*window_)[L"Tabs"].Hwnd()));
  const auto element = [&](int32_t n) {
    return functions->Call(kElement, {Argument::Object(tab, arg::kControlReference), Argument::Integer(n)});
  };
  for (int32_t n = 1; n <= 2; ++n) {
    const CallResult pane = element(n);
    ASSERT_FALSE(pane.Failed()) << n;
    ASSERT_EQ(pane.members.size(), 2u);
    EXPECT_NE(pane.members[1].pointer, nullptr) << n;
  }
  const CallResult after = element(3);
  EXPECT_FALSE(after.Failed()) << "the one after the last ends the loop";
  ASSERT_EQ(after.members.size(), 2u);
  EXPECT_EQ(after.members[1].pointer, nullptr);

  // A pane made by the program comes after the others and is counted with them.
  const CallResult created = functions->Call(kCreate, {Argument::Object(L"Tabs", 0x7F), Argument::Integer(kPaneType)});
  ox::test::PumpPending();
  EXPECT_FALSE(created.Failed());
  EXPECT_NE(Keep(created), nullptr);
  EXPECT_NE(element(3).members[1].pointer, nullptr);
  EXPECT_EQ(element(4).members[1].pointer, nullptr);
  const CallResult refused = functions->Call(kCreate, {Argument::Object(L"Other", 0x7F), Argument::Integer(kPaneType)});
  EXPECT_EQ(refused.error.number, kNotATab);
  (void)added;

  // A copy of the first pane, with its button, comes at the end under the new caption.
  auto* home = static_cast<IReferenceChamp*>(const_cast<void*>(element(1).members[1].pointer));
  ASSERT_NE(home, nullptr);
  const CallResult copied =
      functions->Call(kClone, {Argument::Object(home, 0x1039), Argument::Text(L"Copy of home", arg::kText)});
  ox::test::PumpPending();
  ASSERT_FALSE(copied.Failed()) << copied.error.number;
  IReferenceChamp* copy = Keep(copied);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(element(4).members[1].pointer, nullptr);
  IReferenceChamp* fourth = static_cast<IReferenceChamp*>(const_cast<void*>(element(4).members[1].pointer));
  EXPECT_EQ(fourth->pclGetElement(), copy->pclGetElement());
  const CallResult child =
      functions->Call(kElement, {Argument::Object(copy, arg::kControlReference), Argument::Integer(1)});
  ASSERT_EQ(child.members.size(), 2u);
  EXPECT_EQ(child.members[0].text, L"Home") << "the pane's control came with it";
  const CallResult dotted =
      functions->Call(kClone, {Argument::Object(home, 0x1039), Argument::Text(L"Win.Copy", arg::kText)});
  EXPECT_EQ(dotted.error.number, kTargetInvalid);
}

// A control on a tab's page is named as one of its window: the page is no container of the program's.
TEST_F(TabFunctions, TheFocusedControlOfAPageIsNamedWithoutItsPane) {
  const HWND home =
      ControlHandle(window_->GetHost(), window_->Name(), homeButton_.Name(), homeButton_.Identifier()).Hwnd();
  ASSERT_NE(home, nullptr);
  SetFocus(home);
  ox::test::PumpPending();
  ASSERT_EQ(GetFocus(), home);
  const CallResult focused = functions->Call(kFocusedControl, {});
  ASSERT_EQ(focused.members.size(), 2u);
  EXPECT_EQ(focused.members[0].text, L"Home");
}

// The pane that holds the focus closes: the window forgets its controls, and a click elsewhere then moves the focus
// from nothing rather than from a control that is gone.
TEST_F(TabFunctions, AClickAfterThePaneWithTheFocusClosedFocusesTheClickedControl) {
  const std::wstring alias = OpenPane();
  const HWND inPane = PaneButton();
  ASSERT_NE(inPane, nullptr);
  SetFocus(inPane);
  ox::test::PumpPending();
  ASSERT_EQ(functions->Call(kFocusedControl, {}).members.at(0).text, L".PaneButton");
  functions->Call(kClose, {Designation(L"Tabs"), Argument::Text(alias, arg::kText)});
  ox::test::PumpPending();
  ASSERT_EQ(State(alias), 0);

  const HWND home =
      ControlHandle(window_->GetHost(), window_->Name(), homeButton_.Name(), homeButton_.Identifier()).Hwnd();
  ASSERT_NE(home, nullptr);
  RECT rect{};
  GetWindowRect(home, &rect);
  ox::test::InputBatch().MoveTo(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}).Click().Send();
  ox::test::PumpPending();
  EXPECT_EQ(GetFocus(), home);
  EXPECT_EQ(functions->Call(kFocusedControl, {}).members.at(0).text, L"Home");
}

// A tab of two panes on a window wider than the tab: the second pane holds a button on its page and one beside it,
// right of the tab.
class PaneControls : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
    TabPart& part = tab.Own<TabPart>();
    part.AddPane(L"First", {Button(L"First").Caption(L"First").At(12, 12, 100, 26)});
    part.AddPane(L"Second", {inside_, beside_});
    window_ = &Open(Window(L"PaneControls").Size(500, 240).Add(tab));
    RunIn(window_->Hwnd());
    tab_ = (*window_)[L"Tabs"].Hwnd();
  }
  ControlHandle Child(const Control& child) {
    return ControlHandle(window_->GetHost(), window_->Name(), child.Name(), child.Identifier());
  }
  // The window's point at the top left corner of a native window.
  static POINT InWindow(HWND window, HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(window, &corner);
    return corner;
  }
  void SelectPane(int32_t number) {
    (*window_)[L"Tabs"].Set(Property::kValue, number);
    ox::test::PumpPending();
  }
  // Device pixels of the window in the program's units, those the tab's X reads in.
  int32_t Units(int32_t pixels) {
    const double unit = std::stoi((*window_)[L"Tabs"].Text(Property::kX)) / double(InWindow(window_->Hwnd(), tab_).x);
    return int32_t(std::lround(pixels * unit));
  }
  std::wstring Read(CChamp* control, Property property) {
    host::HostValue value;
    TheHost().Module()->GetPropriete(control, static_cast<int32_t>(property), static_cast<CValeur*>(value.Raw()));
    return value.Read().text;
  }

  Control inside_ = Button(L"Inside").Caption(L"Inside").At(12, 12, 100, 26);
  Control beside_ = Button(L"Beside").Caption(L"Beside").At(350, 40, 100, 26);
  OpenWindow* window_ = nullptr;
  HWND tab_ = nullptr;
};

// A copy of the control beside the page stays beside it, where the program placed it in the window, and shows and
// hides with its pane; its source stays where it was.
TEST_F(PaneControls, ACopyOfAControlBesideThePageStandsBesideItWhereTheProgramPutsIt) {
  const HWND source = Child(beside_).Hwnd();
  ASSERT_NE(source, nullptr);
  ASSERT_EQ(GetParent(source), GetParent(tab_));
  SelectPane(2);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(source) != 0; }));
  const POINT sourceBefore = InWindow(window_->Hwnd(), source);
  SelectPane(1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(source) == 0; }));

  const int32_t x = ox::test::Screen::Scaled(360), y = ox::test::Screen::Scaled(120);
  const CallResult copied =
      functions->Call(kClone, {Argument::Object(ReferenceOf(Face(source)), 0x1039), Argument::Text(L"Twin", arg::kText),
                               Argument::Integer(Units(x)), Argument::Integer(Units(y))});
  ASSERT_FALSE(copied.Failed()) << copied.error.number;
  IReferenceChamp* copy = Keep(copied);
  ASSERT_NE(copy, nullptr);
  const HWND twin = copy->hGetHwnd();
  ASSERT_TRUE(IsWindow(twin));
  EXPECT_EQ(GetParent(twin), GetParent(tab_)) << "its window is beside the tab too";
  ox::test::PumpPending();
  EXPECT_FALSE(IsWindowVisible(twin)) << "its pane is not the current one";

  SelectPane(2);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(twin) != 0; })) << "it shows with its pane";
  const POINT placed = InWindow(window_->Hwnd(), twin);
  EXPECT_NEAR(placed.x, x, 1) << "where the program put it in the window";
  EXPECT_NEAR(placed.y, y, 1);
  // The program reads back the place it gave, in the units it gave it in.
  EXPECT_EQ(Read(reinterpret_cast<CChamp*>(copy->pclGetElement()), Property::kX), std::to_wstring(Units(x)));
  EXPECT_EQ(Read(reinterpret_cast<CChamp*>(copy->pclGetElement()), Property::kY), std::to_wstring(Units(y)));
  const POINT sourceAfter = InWindow(window_->Hwnd(), source);
  EXPECT_EQ(sourceAfter.x, sourceBefore.x);
  EXPECT_EQ(sourceAfter.y, sourceBefore.y);
  SelectPane(1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(twin) == 0; })) << "it hides with its pane";
}

// Copies made by the program on a pane of a tab that stretches with its window: a button on the page, one beside it
// anchored to the page's right side.
class CopiesOnAPane : public PaneControls {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    Control tab = Tab(L"Tabs").At(10, 10, 340, 200).StretchWidth();
    tab.Own<TabPart>().AddPane(L"Only", {inside_, beside_.AnchorRight()});
    window_ = &Open(Window(L"CopiesOnAPane").Size(560, 240).Add(tab));
    RunIn(window_->Hwnd());
    tab_ = (*window_)[L"Tabs"].Hwnd();
  }
  // The copy of that control, named so, that the program puts at (x, y) of the window, in pixels at 96 dpi.
  HWND Copy(const Control& source, const wchar_t* name, int32_t x, int32_t y) {
    const CallResult copied = functions->Call(
        kClone, {Argument::Object(ReferenceOf(Face(Child(source).Hwnd())), 0x1039), Argument::Text(name, arg::kText),
                 Argument::Integer(Units(Px(x))), Argument::Integer(Units(Px(y)))});
    EXPECT_FALSE(copied.Failed()) << copied.error.number;
    IReferenceChamp* copy = Keep(copied);
    ox::test::PumpPending();
    return copy ? copy->hGetHwnd() : nullptr;
  }
  void Widen(int32_t by) {
    ASSERT_TRUE(ox::test::WidenWindow(window_->Hwnd(), tab_, by)) << "the tab stretches with its window";
    ox::test::PumpPending();
  }
  static int32_t Px(int32_t length) { return ox::test::Screen::Scaled(length); }
};

// A copy that the program puts beside the page after the tab grew stays where it was put, then follows only the
// growth that comes after it, as its source follows the whole.
TEST_F(CopiesOnAPane, ACopyPutBesideThePageAfterTheTabGrewFollowsOnlyTheLaterGrowth) {
  const HWND source = Child(beside_).Hwnd();
  const POINT sourceAtFirst = InWindow(window_->Hwnd(), source);
  Widen(Px(60));
  const HWND twin = Copy(beside_, L"Twin", 420, 120);
  ASSERT_TRUE(IsWindow(twin));
  ASSERT_EQ(GetParent(twin), GetParent(tab_));
  EXPECT_NEAR(InWindow(window_->Hwnd(), twin).x, Px(420), 1) << "where it was put";
  Widen(Px(40));
  EXPECT_NEAR(InWindow(window_->Hwnd(), twin).x, Px(420) + Px(40), 1) << "by the later growth alone";
  EXPECT_NEAR(InWindow(window_->Hwnd(), source).x, sourceAtFirst.x + Px(100), 1) << "its source by the whole";
}

// A copy goes on the side of the page where the program puts it, whichever side its source is on: on the page its
// window is the page's child, beside the page the tab's parent's, and each shows where it was put, uncovered.
TEST_F(CopiesOnAPane, ACopyGoesOnTheSideOfThePageWhereItIsPut) {
  const HWND page = GetParent(Child(inside_).Hwnd());
  struct Case {
    const Control* source;
    const wchar_t* name;
    POINT place;
    bool beside;
  };
  const Case cases[] = {
      {&beside_, L"BackOnThePage", {60, 150}, false},
      {&inside_, L"OutBeside", {420, 150}, true},
      {&beside_, L"StillBeside", {420, 190}, true},
      {&inside_, L"StillOnThePage", {180, 150}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HWND twin = Copy(*c.source, c.name, c.place.x, c.place.y);
    ASSERT_TRUE(IsWindow(twin));
    EXPECT_EQ(GetParent(twin), c.beside ? GetParent(tab_) : page);
    const POINT placed = InWindow(window_->Hwnd(), twin);
    EXPECT_NEAR(placed.x, Px(c.place.x), 1) << "where the program put it in the window";
    EXPECT_NEAR(placed.y, Px(c.place.y), 1);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(twin) != 0; }));
    RECT rect{};
    GetWindowRect(twin, &rect);
    EXPECT_EQ(WindowFromPoint(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}), twin)
        << "nothing covers it";
  }
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ox::test::SaveWindowSheet(window_->Hwnd(), L"tab-copies-on-both-sides-of-the-page");
}

}  // namespace
}  // namespace ox::authoring
