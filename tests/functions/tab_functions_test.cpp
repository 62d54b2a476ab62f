// The dynamic panes of a tab opened, closed, read as a configuration text and applied again through the function
// table, on a window that the library opened by name, with the window's code (or a pane's) running.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kOpen = 606, kClose = 607, kCloseAll = 608, kConfiguration = 609, kApply = 610, kState = 634;
constexpr uint32_t kWrongKind = 10416, kUnknownAlias = 10679;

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
    part.AddPane(L"Home", {Button(L"Home").At(12, 12, 100, 26)});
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

}  // namespace
}  // namespace ox::authoring
