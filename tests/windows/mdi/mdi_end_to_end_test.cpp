// An MDI frame that the host opens by name, with children that the language opens inside it: their aliases, the
// active child, the children in z-order, their arrangement, the maximised child's title in the frame's caption
// with a real click, and the frame closing with its children.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;

// Language functions of the MDI frame.
constexpr int32_t kArrange = 58;
constexpr int32_t kOpenChild = 83;
constexpr int32_t kActiveChild = 89;
constexpr int32_t kFrameName = 176;
constexpr int32_t kNthChild = 202;
constexpr int32_t kTopMargin = 201;
constexpr int32_t kOpenModeless = 12;
// Errors.
constexpr uint32_t kNotAnMdiChild = 10003;
constexpr uint32_t kNoMdiFrame = 10004;
constexpr uint32_t kNoWindowOfThatName = 10006;
constexpr uint32_t kUnknownOption = 10007;

Window Desk() { return Window(L"Desk").Title(L"Desk").Size(640, 420).MdiFrame(); }
Window Child(const wchar_t* name) {
  return Window(name).Title(name).Size(280, 160).Background(Rgb(246, 247, 250)).MdiChild();
}

class MdiOnScreen : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    TheHost().Register(Child(L"Letter"));
    TheHost().Register(Child(L"Invoice"));
    TheHost().Register(Window(L"Loose").Size(200, 100));
    TheHost().Register(Child(L"Note").Add(Edit(L"Text").At(10, 10, 200, 24)));
    functions_ = std::make_unique<host::Functions>(TheHost().Library());
    ASSERT_TRUE(functions_->Ready());
  }
  void TearDown() override {
    functions_.reset();
    AuthoredWindowTest::TearDown();
  }
  host::CallResult Call(int32_t number, const std::vector<Argument>& arguments = {}) {
    return functions_->Call(number, arguments);
  }
  static HWND Client(OpenWindow& frame) { return FindWindowExW(frame.Hwnd(), nullptr, L"MDICLIENT", nullptr); }
  static std::wstring Caption(HWND window) {
    wchar_t text[256] = {};
    InternalGetWindowText(window, text, 256);
    return text;
  }
  // A point of the window's maximise box, as the system tests it.
  static POINT MaximiseBox(HWND window) {
    RECT rc{};
    GetWindowRect(window, &rc);
    for (int y = rc.top; y < rc.top + 40; ++y)
      for (int x = rc.right - 1; x > rc.left; --x)
        if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTMAXBUTTON) return POINT{x - 4, y + 4};
    return POINT{};
  }
  std::unique_ptr<host::Functions> functions_;
};

// A first frame whose child is maximised fills the system's caches of MDI menus and captions.
class WarmUp : public MdiOnScreen {};
TEST_F(WarmUp, AFrameWithAMaximisedChild) {
  OpenWindow& frame = Open(Desk());
  Call(kOpenChild, {Argument::String(L"Letter")});
  Call(kOpenChild, {Argument::String(L"Invoice")});
  Call(kOpenChild, {Argument::String(L"Letter")});
  const HWND client = Client(frame);
  ox::test::PumpUntil([&] { return GetWindow(client, GW_CHILD) != nullptr; });
  Call(kActiveChild, {Argument::Text(L"ALIAS_000001", arg::kText)});
  Call(kArrange, {Argument::Text(L"TILEH", arg::kText)});
  Call(kArrange, {Argument::Text(L"CASCADE", arg::kText)});
  SendMessageW(GetWindow(client, GW_CHILD), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
}

TEST_F(MdiOnScreen, WithoutAFrameTheFunctionsSayThereIsNone) {
  EXPECT_EQ(Call(kOpenChild, {Argument::String(L"Letter")}).error.number, kNoMdiFrame);
  EXPECT_EQ(Call(kActiveChild).error.number, kNoMdiFrame);
  EXPECT_EQ(Call(kArrange, {Argument::Text(L"CASCADE", arg::kText)}).error.number, kNoMdiFrame);
  const host::CallResult name = Call(kFrameName);
  EXPECT_FALSE(name.Failed());
  EXPECT_EQ(name.text, L"");
  EXPECT_EQ(Call(kNthChild, {Argument::Integer(1)}).text, L"");
  const host::CallResult margin = Call(kTopMargin, {Argument::Integer(40)});
  EXPECT_FALSE(margin.Failed());
  EXPECT_EQ(margin.integer, 0);
}

TEST_F(MdiOnScreen, TheTopMarginOfTheMdiAreaMovesItsTopEdge) {
  OpenWindow& frame = Open(Desk());
  const HWND client = Client(frame);
  ASSERT_NE(client, nullptr);
  const auto top = [&] {
    RECT rc{};
    GetWindowRect(client, &rc);
    POINT corner{rc.left, rc.top};
    ScreenToClient(frame.Hwnd(), &corner);
    return corner.y;
  };
  const int64_t before = Call(kTopMargin).integer;
  EXPECT_EQ(top(), before);
  // The margin before the change comes back; the area's top moves to the new one, its bottom stays.
  RECT area{};
  GetWindowRect(client, &area);
  EXPECT_EQ(Call(kTopMargin, {Argument::Integer(60)}).integer, before);
  EXPECT_EQ(top(), 60);
  RECT moved{};
  GetWindowRect(client, &moved);
  EXPECT_EQ(moved.bottom, area.bottom);
  // A negative margin only reads it.
  EXPECT_EQ(Call(kTopMargin, {Argument::Integer(-1)}).integer, 60);
  EXPECT_EQ(Call(kTopMargin).integer, 60);
  EXPECT_EQ(top(), 60);
}

// Typing into an edit of a child marks the child modified: its caption shows " *" once, whatever the keys.
TEST_F(MdiOnScreen, TypingIntoAChildsEditMarksItsCaptionOnce) {
  OpenWindow& frame = Open(Desk());
  const HWND client = Client(frame);
  ASSERT_NE(client, nullptr);
  ASSERT_FALSE(Call(kOpenChild, {Argument::String(L"Note")}).Failed());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetWindow(client, GW_CHILD) != nullptr; }));
  const HWND child = GetWindow(client, GW_CHILD);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Caption(child) == L"Note"; })) << Caption(child);
  const HWND edit = GetWindow(child, GW_CHILD);
  ASSERT_NE(edit, nullptr);
  RECT rc{};
  GetWindowRect(edit, &rc);
  ox::test::Mouse mouse;
  mouse.Click(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  ox::test::Keyboard keyboard;
  keyboard.Type(L"ab");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Caption(child) == L"Note *"; })) << Caption(child);
  keyboard.Type(L"c");
  ox::test::PumpPending();
  EXPECT_EQ(Caption(child), L"Note *");
}

TEST_F(MdiOnScreen, ChildrenOpenUnderAliasesAndAreFoundActivatedAndArranged) {
  OpenWindow& frame = Open(Desk());
  const HWND client = Client(frame);
  ASSERT_NE(client, nullptr);

  const host::CallResult first = Call(kOpenChild, {Argument::String(L"Letter")});
  ASSERT_FALSE(first.Failed()) << first.error.message;
  EXPECT_EQ(first.text, L"ALIAS_000001");
  const host::CallResult second = Call(kOpenChild, {Argument::String(L"Invoice")});
  EXPECT_EQ(second.text, L"ALIAS_000002");
  const host::CallResult named = Call(kOpenChild, {Argument::String(L"Letter"), Argument::Text(L"Draft", arg::kText)});
  EXPECT_EQ(named.text, L"Draft");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetWindow(client, GW_CHILD) != nullptr; }));

  EXPECT_EQ(Call(kFrameName).text, L"Desk");
  EXPECT_EQ(Call(kActiveChild).text, L"Draft");
  EXPECT_EQ(Call(kNthChild, {Argument::Integer(1)}).text, L"Draft");
  EXPECT_EQ(Call(kNthChild, {Argument::Integer(3)}).text, L"ALIAS_000001");
  EXPECT_EQ(Call(kNthChild, {Argument::Integer(4)}).text, L"");
  EXPECT_EQ(Call(kNthChild, {Argument::Integer(0)}).text, L"");

  // Activating answers the child that was active before, also when it was the one asked for.
  EXPECT_EQ(Call(kActiveChild, {Argument::Text(L"ALIAS_000001", arg::kText)}).text, L"Draft");
  EXPECT_EQ(Call(kActiveChild).text, L"ALIAS_000001");
  EXPECT_EQ(Call(kActiveChild, {Argument::Text(L"ALIAS_000001", arg::kText)}).text, L"ALIAS_000001");
  EXPECT_EQ(Call(kActiveChild, {Argument::Text(L"Nobody", arg::kText)}).error.number, kNoWindowOfThatName);

  // Arrangement words ignore the case of their letters; an unknown one is refused.
  EXPECT_FALSE(Call(kArrange, {Argument::Text(L"tileh", arg::kText)}).Failed());
  RECT a{}, b{};
  GetWindowRect(GetWindow(client, GW_CHILD), &a);
  GetWindowRect(GetWindow(GetWindow(client, GW_CHILD), GW_HWNDNEXT), &b);
  EXPECT_EQ(a.left, b.left) << "horizontal tiles lie one above the other";
  EXPECT_NE(a.top, b.top);
  EXPECT_EQ(Call(kArrange, {Argument::Text(L"SIDEWAYS", arg::kText)}).error.number, kUnknownOption);

  EXPECT_EQ(Call(kOpenChild, {Argument::String(L"Loose")}).error.number, kNotAnMdiChild);

  EXPECT_FALSE(Call(kArrange, {Argument::Text(L"CLOSEALL", arg::kText)}).Failed());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetWindow(client, GW_CHILD) == nullptr; }));
}

// A child that keeps the default background colour paints the system's face colour over its client area.
TEST_F(MdiOnScreen, AChildWithTheDefaultBackgroundPaintsTheFaceColour) {
  TheHost().Register(Window(L"Plain").Title(L"Plain").Size(240, 120).MdiChild());
  OpenWindow& frame = Open(Desk());
  const HWND client = Client(frame);
  Call(kOpenChild, {Argument::String(L"Plain")});
  HWND plain = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    plain = GetWindow(client, GW_CHILD);
    return plain && IsWindowVisible(plain) && !GetUpdateRect(plain, nullptr, FALSE);
  }));
  ox::test::PumpPending();
  const ox::test::Capture shot = ox::test::Capture::Window(plain);
  EXPECT_TRUE(shot.RegionIs(RECT{10, 10, shot.Width() - 10, shot.Height() - 10}, GetSysColor(COLOR_3DFACE)))
      << std::hex << shot.Pixel(POINT{shot.Width() / 2, shot.Height() / 2});
}

TEST_F(MdiOnScreen, AChildOpenedWithoutWaitingOpensInsideTheFrame) {
  OpenWindow& frame = Open(Desk());
  const HWND client = Client(frame);
  EXPECT_FALSE(Call(kOpenModeless, {Argument::String(L"Invoice")}).Failed());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetWindow(client, GW_CHILD) != nullptr; }));
  // It got the calling object's automatic alias.
  EXPECT_EQ(Call(kActiveChild).text, L"ALIAS_000001");
}

TEST_F(MdiOnScreen, MaximisingAChildJoinsTheTitlesAndTheFrameClosesWithItsChildren) {
  OpenWindow& frame = Open(Desk());
  const HWND client = Client(frame);
  Call(kOpenChild, {Argument::String(L"Letter")});
  Call(kOpenChild, {Argument::String(L"Invoice")});
  HWND invoice = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    invoice = GetWindow(client, GW_CHILD);
    return invoice && IsWindowVisible(invoice) && GetWindow(invoice, GW_HWNDNEXT);
  }));
  EXPECT_EQ(Caption(frame.Hwnd()), L"Desk");

  const POINT box = MaximiseBox(invoice);
  ASSERT_NE(box.x, 0) << "the child has a maximise box";
  // The system follows a press on a caption button in a loop of its own until the release: the click comes from
  // another thread while this one runs that loop.
  std::thread user([box] { ox::test::Mouse().Click(box); });
  const bool zoomed = ox::test::PumpUntil([&] { return IsZoomed(invoice) != 0; });
  user.join();
  ASSERT_TRUE(zoomed);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Caption(frame.Hwnd()) == L"Desk - [Invoice]"; }));
  // The caption that the system paints is the text that the frame answers.
  wchar_t answered[64] = {};
  GetWindowTextW(frame.Hwnd(), answered, 64);
  EXPECT_STREQ(answered, L"Desk - [Invoice]");

  frame.Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !frame.IsOpen(); }));
  EXPECT_FALSE(IsWindow(invoice));
}

}  // namespace
}  // namespace ox::authoring
