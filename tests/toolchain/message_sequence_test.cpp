// The message recorder: what it hears of a window, how it tells sent from posted messages and those of the
// default procedure, how a sequence is compared with the expected one and what a failure shows.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ox220obj/private_messages.h>

#include "support/message_sequence.h"
#include "support/pump.h"

namespace ox::test {
namespace {

// The test sends or posts kPing; Procedure answers it by sending kPong with wParam one higher, so
// each kPong can be traced to its kPing.
constexpr UINT kPing = WM_APP + 1;
constexpr UINT kPong = WM_APP + 2;
constexpr RECT kPlace{30, 30, 230, 130};

// Procedure is a plain callback and cannot see the fixture, so the running test's recorder reaches
// it through this pointer. It is null outside SetUp and TearDown, and default handling then goes
// straight to DefWindowProcW.
MessageRecorder* gRecorder = nullptr;

// A window whose default handling goes through the recorder, so that what the default procedure sends is marked.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // This branch returns before the recorder's DefaultProcedure is reached, so kPong counts as the
  // window's own sending.
  if (message == kPing) {
    SendMessageW(window, kPong, wParam + 1, 0);
    return 0;
  }
  return gRecorder ? gRecorder->DefaultProcedure(window, message, wParam, lParam)
                   : DefWindowProcW(window, message, wParam, lParam);
}

// The window class is registered once for the suite, while each test gets its own window and
// recorder. Every window of the class must be gone before TearDownTestSuite, since Windows refuses
// to unregister a class still in use.
class MessageRecorderTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const WNDCLASSW windowClass{
        .lpfnWndProc = Procedure, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = L"OxRecorderTest"};
    RegisterClassW(&windowClass);
  }
  static void TearDownTestSuite() { UnregisterClassW(L"OxRecorderTest", GetModuleHandleW(nullptr)); }

  void SetUp() override {
    window_ = CreateWindowExW(0, L"OxRecorderTest", L"", WS_POPUP | WS_VISIBLE, kPlace.left, kPlace.top,
                              kPlace.right - kPlace.left, kPlace.bottom - kPlace.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    PumpPending();
    // Set only after the window exists and its first messages are pumped, so their default
    // handling bypasses the recorder.
    gRecorder = &recorder_;
  }
  void TearDown() override {
    // Cleared before DestroyWindow, whose messages still run through Procedure and would otherwise
    // use the recorder.
    gRecorder = nullptr;
    DestroyWindow(window_);
  }

  HWND window_ = nullptr;
  MessageRecorder recorder_;
};

TEST_F(MessageRecorderTest, HearsSentAndPostedMessagesInTheOrderTheyCame) {
  recorder_.Watch(window_);
  recorder_.Only({kPing, kPong});
  // Posted first but handled last: SendMessageW to a window of the same thread calls the procedure
  // at once, while the posted kPing waits for PumpPending. Hence wParam 10 and its answer 11 come
  // before 1 and its answer 2.
  PostMessageW(window_, kPing, 1, 0);
  SendMessageW(window_, kPing, 10, 0);
  PumpPending();
  EXPECT_TRUE(recorder_.Matches({{kPing, kSent | kWParam, 10},
                                 {kPong, kSent | kWParam, 11},
                                 {kPing, kPosted | kWParam, 1},
                                 {kPong, kSent | kWParam, 2}}));
  EXPECT_EQ(recorder_.Count(kPong), 2u);

  // A window it does not watch is not heard.
  recorder_.Clear();
  // This window shares the class, and so Procedure and gRecorder, with the watched one. Its
  // creation, its kPing and the kPong that follows must all be left out because of the window
  // alone.
  const HWND other = CreateWindowExW(0, L"OxRecorderTest", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  SendMessageW(other, kPing, 0, 0);
  DestroyWindow(other);
  EXPECT_TRUE(recorder_.Recorded().empty());
}

TEST_F(MessageRecorderTest, MarksWhatTheDefaultProcedureSends) {
  recorder_.Watch(window_);
  // A move and a resize: the default handling of WM_WINDOWPOSCHANGED sends WM_MOVE and WM_SIZE.
  SetWindowPos(window_, nullptr, 40, 40, 150, 90, SWP_NOZORDER | SWP_NOACTIVATE);
  // The window goes from 200 by 100 at 30, 30 to 150 by 90 at 40, 40, so both WM_MOVE and WM_SIZE
  // are due. A pop-up without border or caption has a client area as large as itself, which is why
  // the lParam holds 150 and 90. Other messages may come in between, hence kContains.
  EXPECT_TRUE(recorder_.Matches({{WM_WINDOWPOSCHANGING, kSent},
                                 {WM_WINDOWPOSCHANGED, kSent},
                                 {WM_MOVE, kSent | kDefWinProc},
                                 {WM_SIZE, kSent | kDefWinProc | kLParam, 0, MAKELPARAM(150, 90)}},
                                SequenceMatch::kContains));
  // A message sent by the procedure itself is not the default procedure's.
  recorder_.Clear();
  recorder_.Only({kPing, kPong});
  SendMessageW(window_, kPing, 0, 0);
  EXPECT_TRUE(recorder_.Matches({{kPing, kSent}, {kPong, kSent}}));
}

// How a recorded sequence compares, on messages given by hand as a test's own handling stage would give them.
TEST(MessageSequences, CompareAsTheirMatchSays) {
  // One row: the messages recorded, what is expected of them, and the verdict that Matches must
  // give. `what` names the row in a failure.
  struct Case {
    const char* what;
    std::vector<UINT> recorded;
    std::vector<ExpectedMessage> expected;
    SequenceMatch match;
    bool matches;
  };
  // kExactly forgives only a missing kOptional entry; kStartsWith allows extra messages after the
  // expected ones but not before; kContains allows them anywhere as long as the order holds. So
  // MOVE, CREATE, MOVE, SIZE contains CREATE, SIZE, but SIZE, MOVE, CREATE does not.
  const Case cases[] = {
      {"the same", {WM_CREATE, WM_SIZE}, {{WM_CREATE}, {WM_SIZE}}, SequenceMatch::kExactly, true},
      {"one more", {WM_CREATE, WM_SIZE, WM_MOVE}, {{WM_CREATE}, {WM_SIZE}}, SequenceMatch::kExactly, false},
      {"one less", {WM_CREATE}, {{WM_CREATE}, {WM_SIZE}}, SequenceMatch::kExactly, false},
      {"another order", {WM_SIZE, WM_CREATE}, {{WM_CREATE}, {WM_SIZE}}, SequenceMatch::kExactly, false},
      {"an optional one missing",
       {WM_CREATE, WM_SIZE},
       {{WM_CREATE}, {WM_MOVE, kOptional}, {WM_SIZE}},
       SequenceMatch::kExactly,
       true},
      {"an optional one there",
       {WM_CREATE, WM_MOVE, WM_SIZE},
       {{WM_CREATE}, {WM_MOVE, kOptional}, {WM_SIZE}},
       SequenceMatch::kExactly,
       true},
      {"at the start", {WM_CREATE, WM_SIZE, WM_MOVE}, {{WM_CREATE}, {WM_SIZE}}, SequenceMatch::kStartsWith, true},
      {"not at the start", {WM_MOVE, WM_CREATE}, {{WM_CREATE}}, SequenceMatch::kStartsWith, false},
      {"in order among others",
       {WM_MOVE, WM_CREATE, WM_MOVE, WM_SIZE},
       {{WM_CREATE}, {WM_SIZE}},
       SequenceMatch::kContains,
       true},
      {"out of order among others",
       {WM_SIZE, WM_MOVE, WM_CREATE},
       {{WM_CREATE}, {WM_SIZE}},
       SequenceMatch::kContains,
       false},
      {"sent expected, posted came", {WM_CREATE}, {{WM_CREATE, kPosted}}, SequenceMatch::kExactly, false},
      {"a wParam that differs", {WM_CREATE}, {{WM_CREATE, kWParam, 1}}, SequenceMatch::kExactly, false},
      {"a wParam that is the same", {WM_CREATE}, {{WM_CREATE, kWParam | kLParam, 0, 0}}, SequenceMatch::kExactly, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageRecorder recorder;
    // A new recorder for each row keeps earlier messages out. Both parameters are 0, so a row that
    // expects wParam 1 must fail.
    for (UINT message : c.recorded) recorder.Record(nullptr, message, 0, 0);
    // The result is turned into a bool because a mismatch is the right answer in many rows. The
    // second call to Matches runs only when the check fails, to print its report.
    EXPECT_EQ(bool(recorder.Matches(c.expected, c.match)), c.matches)
        << recorder.Matches(c.expected, c.match).message();
  }
}

TEST(MessageSequences, AFailureShowsBothSequencesByName) {
  MessageRecorder recorder;
  // A braced list in a range-based for needs a single element type, hence the casts of the WM_
  // constants.
  for (UINT message : {UINT(WM_CREATE), UINT(WM_SHOWWINDOW), UINT(WM_MOVE), ox::kMessageRemotePropertyWrite})
    recorder.Record(nullptr, message, message == WM_SHOWWINDOW ? 0 : 1, 0);
  // Each kind of line is provoked once or more: WM_CREATE agrees, WM_SHOWWINDOW came with wParam 0
  // where TRUE is expected, WM_MOVE is extra, the property write agrees, and WM_DESTROY never
  // comes.
  const std::string report = recorder
                                 .Matches({{WM_CREATE, kSent},
                                           {WM_SHOWWINDOW, kSent | kWParam, TRUE},
                                           {ox::kMessageRemotePropertyWrite},
                                           {WM_DESTROY}})
                                 .message();
  SCOPED_TRACE(report);
  // The first sign on a line gives the outcome: = for a match, ~ for a message whose details
  // differ, + for one that was not expected, - for one that is missing.
  EXPECT_NE(report.find("= WM_CREATE sent"), std::string::npos);
  EXPECT_NE(report.find("~ WM_SHOWWINDOW sent w=0x1"), std::string::npos);
  EXPECT_NE(report.find("WM_SHOWWINDOW sent w=0x0"), std::string::npos);
  EXPECT_NE(report.find("+ -"), std::string::npos) << "WM_MOVE came and was not expected";
  EXPECT_NE(report.find("= kMessageRemotePropertyWrite"), std::string::npos);
  EXPECT_NE(report.find("- WM_DESTROY"), std::string::npos);
}

TEST(MessageSequences, MessagesAreNamed) {
  EXPECT_EQ(MessageName(WM_NCCREATE), "WM_NCCREATE");
  EXPECT_EQ(MessageName(WM_CTLCOLORSTATIC), "WM_CTLCOLORSTATIC");
  EXPECT_EQ(MessageName(ox::kMessageRemotePropertyWrite), "kMessageRemotePropertyWrite");
  EXPECT_EQ(MessageName(ox::kMessageFloatingFrameCommand), "kMessageFloatingFrameCommand") << "below WM_USER";
  EXPECT_EQ(MessageName(WM_USER + 11), "WM_USER+11");
  // Offsets count from the nearer base: WM_APP + 7 is also WM_USER + 31751, but must not be named
  // so.
  EXPECT_EQ(MessageName(WM_APP + 7), "WM_APP+7");
  // The system picks this number at run time from 0xC000 to 0xFFFF, which is above WM_APP too, so
  // it must be named by its quoted string and not as an offset.
  const UINT registered = RegisterWindowMessageW(L"OxRecorderTestMessage");
  EXPECT_EQ(MessageName(registered), "\"OxRecorderTestMessage\"");
}

}  // namespace
}  // namespace ox::test
