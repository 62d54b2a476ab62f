// Paged internal-window controls on windows that the library opens: pages added, inserted, deleted and gone to
// through the language functions, the pages' controls clicked, and pages swiped with the real mouse, at 96 and
// 144 dpi.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "data/data_engine.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/descriptions.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

// Numbers of the language functions under test, handed to Call, which puts the control in front of
// the other arguments.
constexpr int32_t kAddPage = 527, kPageCount = 528, kPage = 529, kPreviousPage = 530, kNextPage = 531,
                  kDeletePage = 532, kDeleteAllPages = 533, kRereadSource = 535, kInsertPage = 565,
                  kChangeInternalWindow = 262;
constexpr auto kPageChanged = static_cast<Event>(33);
constexpr auto kBeforeRelease = static_cast<Event>(174);

using ox::test::Px;

// The page functions take the window to show as an object argument carrying its name, not as plain
// text.
Argument WindowName(const wchar_t* name) { return Argument::Object(name, 0x5B); }

// Each registered window holds one button of its own, and the tests tell which page is in view by
// the button that is visible. A test opens its window with OpenPaged or OpenBound, or sets
// control_ itself, before it uses Call or Number, because every call is addressed to control_.
class PagedInternalWindow : public RunningCodeTest {
 protected:
  // The same Control goes into the window's description and stays in buttons_: PageButton needs
  // its identifier later to find the button that a page made from that description.
  void SetUp() override {
    RunningCodeTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      buttons_[i] = Button(kButtons[i]).Caption(kButtons[i]).At(10, 10, 90, 26);
      TheHost().Register(InternalWindowOf(kWindows[i], 240, 120, {buttons_[i]}));
    }
  }
  // The descriptions are still registered while the base teardown runs, and go after it. Windows
  // that a test registers under other names are not in kWindows, so that test must unregister them
  // itself.
  void TearDown() override {
    RunningCodeTest::TearDown();
    for (const wchar_t* name : kWindows) host::UnregisterDescription(name);
  }
  // "Holder" with the paged control "Pages" showing "IW_A" first; or the same control unpaged.
  OpenWindow& OpenPaged(bool paged = true) {
    // Position and size are in 96 dpi units; the tests convert them with Px before comparing them
    // with screen coordinates. The control is 240 wide and 120 high, which sets the half-page
    // distances of the drag tests.
    Control pages = InternalWindow(L"Pages", L"IW_A").At(20, 20, 240, 120);
    pages.Own<InternalWindowPart>().paged = paged ? 1 : 0;
    OpenWindow& window = Open(Window(L"Holder").Size(300, 180).Add(pages));
    RunIn(window.Hwnd());
    // The control can be reached as an argument once its native window exists: the handle leads to
    // its face, the face to the reference, and that to the element the functions accept. Until
    // then control_ is just the integer 0.
    control_ = Argument::Object(ReferenceOf(Face(window[L"Pages"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
    return window;
  }
  // "Holder" with "Pages" showing one page of "IW_A" for each record of "ORDERS", in the order of the sort key.
  OpenWindow& OpenBound(const wchar_t* key) {
    // The data source goes in text1 and the sort key in text2, with displayMode 1. IW_A is then
    // the pattern of every page, so Shown gives 0 whichever record is in view; the tests tell
    // pages apart by number and by CurrentOrder.
    Control design = InternalWindow(L"Pages", L"IW_A").At(20, 20, 240, 120);
    InternalWindowPart& part = design.Own<InternalWindowPart>();
    part.paged = 1;
    part.displayMode = 1;
    part.text1 = L"ORDERS";
    part.text2 = key;
    OpenWindow& window = Open(Window(L"Holder").Size(300, 180).Add(design));
    RunIn(window.Hwnd());
    control_ = Argument::Object(ReferenceOf(Face(window[L"Pages"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
    return window;
  }
  // The record of "ORDERS" that the host's data context holds as current.
  static int64_t CurrentOrder() {
    // The -1 comes back if the call leaves the number untouched, which makes a missing current
    // record stand out in a comparison.
    int64_t number = -1;
    ox::host::data::DefaultContext()->bNumeroCourant(L"ORDERS", &number);
    return number;
  }
  // The arguments are taken by value, so putting the control in front does not alter the caller's
  // list.
  CallResult Call(int32_t number, std::vector<Argument> arguments = {}, std::vector<Argument> further = {}) {
    arguments.insert(arguments.begin(), control_);
    return functions->Call(number, arguments, further);
  }
  // A failed call is recorded as a test failure, yet the test goes on with the integer it
  // returned. Calls that are expected to be refused therefore go through Call, whose result still
  // holds the error number.
  int64_t Number(int32_t number, std::vector<Argument> arguments = {}) {
    const CallResult result = Call(number, std::move(arguments));
    EXPECT_FALSE(result.Failed()) << number << ": " << result.error.message;
    return result.integer;
  }
  // The button of the page window i (0 for IW_A) when a page shows it, else null.
  HWND PageButton(OpenWindow& window, int i) {
    // The lookup goes through the holder's name and not through a page, so when two pages show the
    // same window it has to choose between two buttons of one name and identifier.
    return ControlHandle(window.GetHost(), window.Name(), kButtons[i], buttons_[i].Identifier()).Hwnd();
  }
  // A window that no page has loaded gives no handle, while one on a hidden page gives a handle
  // that is not visible; both count as not shown.
  bool Shows(OpenWindow& window, int i) {
    const HWND button = PageButton(window, i);
    return button != nullptr && IsWindowVisible(button) != 0;
  }
  // The page that shows, as the index of its window, or -1.
  int Shown(OpenWindow& window) {
    // Pending messages are handled first, so that changes still waiting in the queue are on the
    // screen before the buttons are looked at. The result indexes kWindows and is not a page
    // number: if page 1 shows IW_C, the answer is 2.
    ox::test::PumpPending();
    for (int i = 0; i < 3; ++i)
      if (Shows(window, i)) return i;
    return -1;
  }

  // The two name arrays and buttons_ run in parallel: index i stands for one window and its button
  // in all three.
  static constexpr const wchar_t* kWindows[3] = {L"IW_A", L"IW_B", L"IW_C"};
  static constexpr const wchar_t* kButtons[3] = {L"A1", L"B1", L"C1"};
  // These values are replaced in SetUp, before a test body reads them.
  Control buttons_[3] = {Button(L"A1"), Button(L"B1"), Button(L"C1")};
  Argument control_ = Argument::Integer(0);
  ox::test::Mouse mouse;
};

TEST_F(PagedInternalWindow, TheFirstPageShowsTheControlsWindowAndItsButtonTakesClicks) {
  OpenWindow& window = OpenPaged();
  EXPECT_EQ(Number(kPageCount), 1) << "one page, for the control's window name";
  EXPECT_EQ(Number(kPage), 1);
  ASSERT_EQ(Shown(window), 0);
  const HWND button = PageButton(window, 0);
  EXPECT_TRUE(IsChild(window[L"Pages"].Hwnd(), button)) << "the page lies inside the control";
  RECT rc{}, own{};
  GetWindowRect(button, &rc);
  GetWindowRect(window[L"Pages"].Hwnd(), &own);
  EXPECT_EQ(rc.left - own.left, Px(10)) << "the page stands at the control's origin";
  int clicks = 0;
  // The handler is attached to the button on the page through the holder window, so the click
  // proves both that the mouse reaches the page's control and that its event is routed to the
  // program.
  ControlHandle(window.GetHost(), window.Name(), L"A1", buttons_[0].Identifier()).On(Event::kClick, [&] { ++clicks; });
  mouse.Click(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; }));
}

// A paged control with a border of its own draws it once: its pages are borderless copies whose content starts at
// its client area's origin.
TEST_F(PagedInternalWindow, APageOfABorderedControlHasNoBorderOfItsOwn) {
  Control pages = InternalWindow(L"Pages", L"IW_A").At(20, 20, 240, 120);
  InternalWindowPart& part = pages.Own<InternalWindowPart>();
  part.paged = 1;
  part.style.element.frame.frame.kind = static_cast<int32_t>(FrameKind::kLine);
  part.style.element.frame.frame.width = 4;
  OpenWindow& window = Open(Window(L"Holder").Size(300, 180).Add(pages));
  RunIn(window.Hwnd());
  ASSERT_EQ(Shown(window), 0);
  const HWND control = window[L"Pages"].Hwnd();
  RECT frame{};
  GetWindowRect(control, &frame);
  // The point (0, 0) of the client area, turned into screen coordinates, lies inside the border,
  // whereas GetWindowRect gives the outer corner.
  POINT origin{};
  ClientToScreen(control, &origin);
  // Without a visible border the two origins would coincide and the checks below would prove
  // nothing, so the test stops here.
  ASSERT_GT(origin.x, frame.left) << "the control has its border";
  RECT button{};
  GetWindowRect(PageButton(window, 0), &button);
  // A page with a border of its own would push its button further right than the 10 units of its
  // description.
  EXPECT_EQ(button.left - origin.x, Px(10)) << "the page's content starts at the control's client origin";
  POINT pageOrigin{};
  ClientToScreen(GetParent(PageButton(window, 0)), &pageOrigin);
  EXPECT_EQ(pageOrigin.y, origin.y);
}

TEST_F(PagedInternalWindow, PagesAreAddedCountedAndGoneToByNumberClampedToThePages) {
  OpenWindow& window = OpenPaged();
  const uint64_t pages = window[L"Pages"].Identifier();
  EXPECT_EQ(Number(kAddPage, {WindowName(L"IW_B")}), 2) << "the new page's number";
  // The failed addition must not use up a number either: the next page added is 3, not 4.
  EXPECT_EQ(Number(kAddPage, {WindowName(L"Nowhere")}), 0) << "no page for a window that does not exist";
  EXPECT_EQ(Number(kAddPage, {WindowName(L"IW_C")}), 3);
  EXPECT_EQ(Number(kPageCount), 3);
  EXPECT_EQ(Shown(window), 0) << "adding does not change the page shown";

  host::ClearRaisedEvents();
  // Each row starts from the page the row before left, so their order matters. From page 1: 2
  // moves there; 10 is clamped to 3 and moves; 3 is already shown, so no event; 0 is clamped to 1
  // and moves; -4 is clamped to 1 as well and changes nothing.
  const struct {
    int32_t asked, shown;
    size_t events;
  } cases[] = {{2, 2, 1}, {10, 3, 1}, {3, 3, 0}, {0, 1, 1}, {-4, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    host::ClearRaisedEvents();
    Number(kPage, {Argument::Integer(c.asked)});
    EXPECT_EQ(Number(kPage), c.shown);
    // The pages were added in the order of kWindows, so page n shows window n - 1.
    EXPECT_EQ(Shown(window), c.shown - 1);
    EXPECT_EQ(Count(pages, kPageChanged), c.events) << "the page-change event, once for a change";
  }
}

TEST_F(PagedInternalWindow, NextAndPreviousSlideOnePageAndAnswerFalseAtTheEnds) {
  OpenWindow& window = OpenPaged();
  Number(kAddPage, {WindowName(L"IW_B")});
  // The whole result is kept to tell a plain answer of 0 from a failed call, which could also
  // carry 0.
  const CallResult back = Call(kPreviousPage);
  EXPECT_FALSE(back.Failed());
  EXPECT_EQ(back.integer, 0) << "no page before the first";
  EXPECT_EQ(Number(kNextPage), 1);
  EXPECT_EQ(Number(kPage), 2);
  EXPECT_EQ(Shown(window), 1);
  EXPECT_EQ(Number(kNextPage), 0) << "the last page bounces";
  EXPECT_EQ(Number(kPage), 2);
  EXPECT_EQ(Number(kPreviousPage), 1);
  EXPECT_EQ(Shown(window), 0);
}

// The pages run A B C, then A B after the current page 3 is deleted, then B after page 1 is. The
// insertions give C B, then C B A, then B C B A.
TEST_F(PagedInternalWindow, DeletingAndInsertingPagesKeepsTheNumbersInOrder) {
  OpenWindow& window = OpenPaged();
  Number(kAddPage, {WindowName(L"IW_B")});
  Number(kAddPage, {WindowName(L"IW_C")});
  Number(kPage, {Argument::Integer(3)});
  ASSERT_EQ(Shown(window), 2);
  host::ClearRaisedEvents();
  EXPECT_EQ(Number(kDeletePage), 1) << "the current page goes";
  EXPECT_GE(Count(window[L"Pages"].Identifier(), kBeforeRelease), 1u) << "its window's release is announced";
  EXPECT_EQ(Number(kPageCount), 2);
  EXPECT_EQ(Number(kPage), 2) << "the new last page shows";
  EXPECT_EQ(Shown(window), 1);
  EXPECT_EQ(Number(kDeletePage, {Argument::Integer(5)}), 0) << "no fifth page";
  // Deleting a page before the current one lowers its number from 2 to 1, while its window stays
  // in view.
  EXPECT_EQ(Number(kDeletePage, {Argument::Integer(1)}), 1);
  EXPECT_EQ(Number(kPage), 1);
  EXPECT_EQ(Shown(window), 1) << "IW_B stays on screen as page 1";

  // A position below 1 is taken as 1. That is the current page's own position, so the number in
  // view stays 1 and the new window takes the view, with IW_B moved to page 2.
  Call(kInsertPage, {Argument::Integer(-3), WindowName(L"IW_C")});
  EXPECT_EQ(Number(kPageCount), 2);
  EXPECT_EQ(Number(kPage), 1) << "a page inserted where the current one is becomes the current page";
  EXPECT_EQ(Shown(window), 2) << "the front page shows IW_C";
  Call(kInsertPage, {Argument::Integer(9), WindowName(L"IW_A")});
  EXPECT_EQ(Number(kPageCount), 3);
  Number(kPage, {Argument::Integer(3)});
  EXPECT_EQ(Shown(window), 0) << "a position past the end appends";
  // Here the insertion lies before the current page 3, so that page keeps the view and becomes
  // page 4.
  Call(kInsertPage, {Argument::Integer(1), WindowName(L"IW_B")});
  EXPECT_EQ(Number(kPage), 4) << "the page shown moves up with the pages after the insertion";
  EXPECT_EQ(Shown(window), 0);
  Number(kPage, {Argument::Integer(1)});
  EXPECT_EQ(Shown(window), 1);

  Call(kDeleteAllPages);
  EXPECT_EQ(Number(kPageCount), 0);
  EXPECT_EQ(Number(kPage), 0);
  EXPECT_EQ(Shown(window), -1);
  EXPECT_EQ(Number(kNextPage), 0);
  Call(kRereadSource, {Argument::Text(L"*", arg::kText)});
  EXPECT_EQ(Number(kPageCount), 0) << "\"*\" changes nothing";
}

TEST_F(PagedInternalWindow, ANameShownOnTwoPagesIsFoundOnTheCurrentOne) {
  OpenWindow& window = OpenPaged();
  Number(kAddPage, {WindowName(L"IW_B")});
  Number(kAddPage, {WindowName(L"IW_A")});
  // Pages 1 and 3 both show IW_A. A lookup that kept to the first button found would fail on page
  // 3, and one that kept to the last would fail on page 1; the return to 3 checks that the choice
  // follows the current page each time.
  for (int32_t page : {3, 1, 3}) {
    SCOPED_TRACE(page);
    Number(kPage, {Argument::Integer(page)});
    ox::test::PumpPending();
    const HWND button = PageButton(window, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(IsWindowVisible(button)) << "the button of the page shown, not its twin on a hidden page";
  }
}

TEST_F(PagedInternalWindow, TheWindowChangeOfAPagedControlChangesItsCurrentPage) {
  OpenWindow& window = OpenPaged();
  Number(kAddPage, {WindowName(L"IW_B")});
  // Page 1 is current, so the pages go from A B to C B: the window is replaced in place and the
  // count stays 2.
  const CallResult changed = Call(kChangeInternalWindow, {WindowName(L"IW_C")});
  EXPECT_FALSE(changed.Failed()) << changed.error.message;
  EXPECT_EQ(Shown(window), 2) << "page 1 shows IW_C";
  EXPECT_EQ(Number(kPageCount), 2);
  EXPECT_EQ(window[L"Pages"].Text(Property::kLoadedWindow), L"IW_C");
}

// A paged control whose pages come from the host's engine: one page of its window for each record, in the order of
// the sort key (descending after a "-"), read a few at a time; the page shown has its record as the current one
// when the page-change event runs, and the program's page operations are refused.
TEST_F(PagedInternalWindow, PagesFromADataFileShowOneRecordEachInTheKeysOrder) {
  namespace data = ox::host::data;
  for (const wchar_t* key : {L"ID", L"-ID"}) {
    SCOPED_TRACE(key);
    // Each pass builds the same data again, so the two sort keys differ in nothing but the order
    // expected from them.
    data::ResetDatabase();
    ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 7, 3));
    std::vector<int64_t> order = data::RecordNumbers(L"ORDERS", L"ID");
    ASSERT_EQ(order.size(), 7u);
    // The expected numbers are read in ascending order; for the descending key the list is simply
    // turned round, so order[n - 1] is the record of page n in both passes.
    if (key[0] == L'-') std::reverse(order.begin(), order.end());
    OpenWindow& window = OpenBound(key);
    const auto current = &PagedInternalWindow::CurrentOrder;
    EXPECT_EQ(Shown(window), 0) << "the first record's page shows the control's window";
    EXPECT_EQ(Number(kPage), 1);
    EXPECT_EQ(current(), order[0]) << "its record is the current one";
    EXPECT_EQ(Number(kPageCount), 7) << "every record counts, read or not";
    EXPECT_GT(data::EngineCounts().readsForWindow, 0) << "the binding reads the records for the control's window";

    std::vector<int64_t> heard;
    // The record is noted inside the handler, since reading it after the call would not show
    // whether it was already current when the event ran.
    window[L"Pages"].On(kPageChanged, [&] { heard.push_back(current()); });
    Number(kPage, {Argument::Integer(6)});
    EXPECT_EQ(Number(kPage), 6) << "the records up to the sixth are read for it";
    EXPECT_EQ(Shown(window), 0);
    // Going from page 1 straight to page 6 must give one entry, order[5], and none for the pages
    // passed over.
    EXPECT_EQ(heard, (std::vector<int64_t>{order[5]})) << "the page's record is current in the event";
    EXPECT_EQ(Number(kNextPage), 1);
    EXPECT_EQ(Number(kPage), 7);
    EXPECT_EQ(current(), order[6]);
    EXPECT_EQ(Number(kNextPage), 0) << "no page after the last record";
    Number(kPage, {Argument::Integer(2)});
    EXPECT_EQ(current(), order[1]);

    EXPECT_EQ(Call(kAddPage, {WindowName(L"IW_B")}).error.number, 10479u) << "the source gives the pages";
    EXPECT_EQ(Call(kDeletePage).error.number, 10479u);
    // The counts are cleared just before the source is closed, so that the check below sees the
    // effect of this one close.
    data::ResetCounts();
    EXPECT_TRUE(data::DefaultContext()->bFermeSource(L"ORDERS"));
    EXPECT_EQ(data::EngineCounts().closesForWindow, 0) << "the context was given the window back after the binding";
    // The window closes within the pass: its handler refers to heard, which goes away when the
    // pass ends, and the next pass opens a window of the same name.
    EXPECT_TRUE(CloseOpened());
    data::ResetDatabase();
  }
}

// Loading the pages beside the one in view reads their records; the record of the page in view is current again
// once they are loaded, whether the user swipes to a page, a swipe bounces back or the program goes to a page.
TEST_F(PagedInternalWindow, LoadingTheNeighbouringPagesLeavesThePageInViewsRecordCurrent) {
  namespace data = ox::host::data;
  data::ResetDatabase();
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 7, 3));
  const std::vector<int64_t> order = data::RecordNumbers(L"ORDERS", L"ID");
  ASSERT_EQ(order.size(), 7u);
  OpenWindow& window = OpenBound(L"ID");
  const auto current = &PagedInternalWindow::CurrentOrder;
  RECT own{};
  GetWindowRect(window[L"Pages"].Hwnd(), &own);
  const int y = own.top + Px(90);
  // Multiplying before dividing makes the last move land exactly on the end point. At 96 dpi, a
  // drag from 220 to 90 moves to 188, 155, 123 and 90.
  const auto drag = [&](int from, int to) {
    mouse.Press(POINT{own.left + from, y});
    for (int step = 1; step <= 4; ++step) mouse.MoveTo(POINT{own.left + from + (to - from) * step / 4, y});
    mouse.Release(POINT{own.left + to, y});
    ox::test::PumpPending();
  };
  EXPECT_EQ(current(), order[0]) << "on opening";
  // 130 of the page's 240 units is past half, so the page turns; the 60 of the next drag is not,
  // and bounces.
  drag(Px(220), Px(220) - Px(130));
  // The page number is polled while messages are pumped, because the turn may finish some time
  // after the button is released.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Number(kPage) == 2; }));
  EXPECT_EQ(current(), order[1]) << "after a swipe to the second page";
  drag(Px(200), Px(200) - Px(60));
  EXPECT_EQ(Number(kPage), 2);
  EXPECT_EQ(current(), order[1]) << "after a swipe that bounces back";
  Number(kPage, {Argument::Integer(5)});
  EXPECT_EQ(current(), order[4]) << "after the program goes to the fifth page";
  EXPECT_EQ(Number(kPreviousPage), 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Number(kPage) == 4; }));
  EXPECT_EQ(current(), order[3]) << "after the previous page";
  EXPECT_TRUE(CloseOpened());
  data::ResetDatabase();
}

TEST_F(PagedInternalWindow, ASourceThatTheEngineDoesNotKnowGivesNoPage) {
  namespace data = ox::host::data;
  data::ResetDatabase();
  Control design = InternalWindow(L"Pages", L"IW_A").At(20, 20, 240, 120);
  InternalWindowPart& part = design.Own<InternalWindowPart>();
  part.paged = 1;
  part.displayMode = 1;
  // The control still names IW_A as its window, but with an unknown source there must be no
  // fallback to a single page for it.
  part.text1 = L"NOWHERE";
  OpenWindow& window = Open(Window(L"Holder").Size(300, 180).Add(design));
  RunIn(window.Hwnd());
  control_ = Argument::Object(ReferenceOf(Face(window[L"Pages"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  EXPECT_EQ(Number(kPageCount), 0);
  EXPECT_EQ(Number(kPage), 0);
  EXPECT_EQ(Shown(window), -1);
  EXPECT_EQ(Number(kNextPage), 0);
  Call(kRereadSource, {Argument::Text(L"I", arg::kText)});
  EXPECT_EQ(Number(kPageCount), 0) << "reading again finds nothing either";
}

TEST_F(PagedInternalWindow, PageFunctionsRefuseAControlWithoutPages) {
  OpenPaged(false);
  // This is a different error from the 10479 given when the pages come from a data source: here
  // the control has no pages at all.
  EXPECT_EQ(Call(kPageCount).error.number, 10474u);
  EXPECT_EQ(Call(kAddPage, {WindowName(L"IW_B")}).error.number, 10474u);
}

TEST_F(PagedInternalWindow, ADragOfHalfAPageTurnsItAndAShorterOneBouncesBack) {
  OpenWindow& window = OpenPaged();
  Number(kAddPage, {WindowName(L"IW_B")});
  const uint64_t pages = window[L"Pages"].Identifier();
  RECT own{};
  GetWindowRect(window[L"Pages"].Hwnd(), &own);
  const int y = own.top + Px(90);  // below the page's button
  const auto drag = [&](int from, int to) {
    mouse.Press(POINT{own.left + from, y});
    for (int step = 1; step <= 4; ++step) mouse.MoveTo(POINT{own.left + from + (to - from) * step / 4, y});
    mouse.Release(POINT{own.left + to, y});
    ox::test::PumpPending();
  };
  host::ClearRaisedEvents();
  // Half of the page is 120 units: 100 falls short and 130, in the next drag, goes past it.
  drag(Px(200), Px(200) - Px(100));
  EXPECT_EQ(Number(kPage), 1) << "less than half of 240 bounces";
  EXPECT_EQ(Count(pages, kPageChanged), 0u);
  drag(Px(220), Px(220) - Px(130));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Number(kPage) == 2; })) << "more than half turns to the next page";
  EXPECT_EQ(Shown(window), 1);
  EXPECT_EQ(Count(pages, kPageChanged), 1u);
  // 150 units would be enough to turn, so it is the missing third page that keeps the control on
  // page 2.
  drag(Px(200), Px(200) - Px(150));
  EXPECT_EQ(Number(kPage), 2) << "no page after the last";
  drag(Px(40), Px(40) + Px(150));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Number(kPage) == 1; })) << "a drag to the right goes back";
  EXPECT_EQ(Shown(window), 0);
}

TEST_F(PagedInternalWindow, WhileTheMouseDragsThePageTheNextPageShowsBesideIt) {
  constexpr COLORREF kRed = RGB(200, 30, 30), kBlue = RGB(30, 60, 200);
  // The label covers its whole page, so a single pixel anywhere on the control tells which page
  // lies there.
  for (const auto& [name, colour] : {std::pair{L"IW_Red", kRed}, std::pair{L"IW_Blue", kBlue}})
    TheHost().Register(
        InternalWindowOf(name, 240, 120, {Label(std::wstring(name) + L"Card").At(0, 0, 240, 120).Background(colour)}));
  Control pages = InternalWindow(L"Pages", L"IW_Red").At(20, 20, 240, 120);
  pages.Own<InternalWindowPart>().paged = 1;
  OpenWindow& window = Open(Window(L"Colours").Size(300, 180).Add(pages));
  RunIn(window.Hwnd());
  control_ = Argument::Object(ReferenceOf(Face(window[L"Pages"].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  Number(kAddPage, {WindowName(L"IW_Blue")});
  RECT own{};
  GetWindowRect(window[L"Pages"].Hwnd(), &own);
  const int y = own.top + Px(60);
  const POINT start{own.left + Px(220), y};
  EXPECT_EQ(ox::test::Screen::Pixel(POINT{own.left + Px(200), y}), kRed);
  mouse.Press(start);
  // Four moves of 30 units bring the page about 120 to the left. The boundary between the pages
  // then lies near 120: the point at 200 falls on the next page and the one at 40 on the current
  // page.
  for (int step = 1; step <= 4; ++step) mouse.MoveTo(POINT{start.x - Px(30) * step, y});
  ox::test::PumpPending();
  EXPECT_EQ(ox::test::Screen::Pixel(POINT{own.left + Px(200), y}), kBlue) << "the next page comes in from the right";
  EXPECT_EQ(ox::test::Screen::Pixel(POINT{own.left + Px(40), y}), kRed) << "the current page goes out to the left";
  // The mouse goes back through the same points to the start before the release, so what counts is
  // where the drag ends, not how far it went.
  for (int step = 3; step >= 0; --step) mouse.MoveTo(POINT{start.x - Px(30) * step, y});
  mouse.Release(start);
  ox::test::PumpPending();
  EXPECT_EQ(Number(kPage), 1) << "brought back, the page stays";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ox::test::Screen::Pixel(POINT{own.left + Px(200), y}) == kRed; }));
  // TearDown unregisters the names in kWindows, and these two are not among them.
  for (const wchar_t* name : {L"IW_Red", L"IW_Blue"}) host::UnregisterDescription(name);
}

TEST_F(PagedInternalWindow, WithVerticalSlidingAnUpwardDragTurnsThePageAndASidewaysOneDoesNot) {
  OpenWindow& window = OpenPaged();
  Number(kAddPage, {WindowName(L"IW_B")});
  window[L"Pages"].Set(Property::kVerticalPages, 1);
  RECT own{};
  GetWindowRect(window[L"Pages"].Hwnd(), &own);
  // Both coordinates are interpolated here, so that one helper can drag along either axis.
  const auto drag = [&](POINT from, POINT to) {
    mouse.Press(from);
    for (int step = 1; step <= 4; ++step)
      mouse.MoveTo(POINT{from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
    mouse.Release(to);
    ox::test::PumpPending();
  };
  const int x = own.left + Px(200);
  // These 160 units would turn a page that slides sideways, being more than half of 240; staying
  // on page 1 shows that the axis has changed.
  drag(POINT{own.left + Px(220), own.top + Px(60)}, POINT{own.left + Px(60), own.top + Px(60)});
  EXPECT_EQ(Number(kPage), 1) << "a sideways drag moves nothing along a vertical axis";
  // The way is 70 units against a half of 60, since along this axis the height of 120 counts. The
  // x of 200 keeps the drag clear of the page's button, which ends at 100.
  drag(POINT{x, own.top + Px(110)}, POINT{x, own.top + Px(40)});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Number(kPage) == 2; })) << "more than half of 120 upwards";
  EXPECT_EQ(Shown(window), 1);
  RECT page{};
  GetWindowRect(GetParent(PageButton(window, 1)), &page);
  EXPECT_EQ(page.top, own.top) << "the page shown stands at the control's origin";
}

}  // namespace
}  // namespace ox::authoring
