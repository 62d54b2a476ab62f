// Window messages recorded and compared with an expected sequence kept as data.
//
// A test lists what a window should receive, in order, as a table of `ExpectedMessage`: the message, how it came
// (sent, posted, from the default procedure), the parameters that matter, whether it may be missing. A
// `MessageRecorder` records what really reached the windows it watches, through hooks of the thread, which leave
// the windows' procedures as they are (the library notices a foreign procedure on its own windows), or from a
// test's own procedure or handling stage (`Record`). On a mismatch, `Matches` fails with both sequences side by
// side, messages by name:
//
//   MessageRecorder recorder;
//   recorder.Watch(control);
//   SendMessageW(control, WM_SETTEXT, 0, LPARAM(L"New"));
//   EXPECT_TRUE(recorder.Matches({{WM_SETTEXT, kSent}, {WM_PAINT, kPosted | kOptional}}));
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace ox::test {

// How a message came, and what an expected entry checks of it. Combine with |.
enum MessageFlag : unsigned {
  kSent = 1u << 0,        // through SendMessage (from this thread or another) or a call of the procedure
  kPosted = 1u << 1,      // taken from the queue (PostMessage, WM_PAINT, WM_TIMER...) and dispatched
  kDefWinProc = 1u << 2,  // sent while the window's default procedure ran (see `DefaultProcedure`)
  kWParam = 1u << 3,      // expected: wParam must be the one given
  kLParam = 1u << 4,      // expected: lParam must be the one given
  kOptional = 1u << 5,    // expected: may be missing, where it depends on the system's version or timing
};

// A message that a test expects. Without kSent or kPosted, either way of coming matches; kDefWinProc must be
// the same on both sides. `window` null matches any watched window.
struct ExpectedMessage {
  UINT message;
  unsigned flags = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  HWND window = nullptr;
};

// A message that reached a watched window.
struct RecordedMessage {
  HWND window;
  UINT message;
  unsigned flags;  // kSent or kPosted, and kDefWinProc
  WPARAM wParam;
  LPARAM lParam;
};

// How a recorded sequence must stand to the expected one.
enum class SequenceMatch {
  kExactly,     // the same messages, nothing more
  kStartsWith,  // the expected ones first, anything after them
  kContains,    // the expected ones in this order, anything between and around them
};

// A message's name: WM_* by name, the library's private messages by their constants' (kMessageQueryObject...),
// WM_USER+n, WM_APP+n, a registered message by its string, anything else in hex.
std::string MessageName(UINT message);

// Records the messages that reach the watched windows of the thread that made it, until it is destroyed.
class MessageRecorder {
 public:
  MessageRecorder();
  ~MessageRecorder();
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  // Records what reaches the window from now on. `label` names it in a failure's report (by default its handle,
  // or nothing while only one window is watched).
  void Watch(HWND window, const char* label = nullptr);
  // Records only these messages, or everything but these, from now on.
  void Only(std::initializer_list<UINT> messages);
  void Ignore(std::initializer_list<UINT> messages);

  // Adds a message that a test's own procedure or handling stage received.
  void Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned how = kSent);
  // The default procedure, for a window procedure that a test writes: what the window receives while it runs is
  // marked kDefWinProc.
  LRESULT DefaultProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  const std::vector<RecordedMessage>& Recorded() const { return recorded_; }
  // The recorded messages, without their parameters.
  std::vector<UINT> Messages() const;
  size_t Count(UINT message) const;
  void Clear() { recorded_.clear(); }

  // Whether the recorded messages stand to `expected` as `match` says; the failure shows both sequences.
  ::testing::AssertionResult Matches(const std::vector<ExpectedMessage>& expected,
                                     SequenceMatch match = SequenceMatch::kExactly) const;

  // For the thread's hooks.
  bool bWatches(HWND window) const;
  void OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned how);

 private:
  std::string Label(HWND window) const;

  struct Watched {
    HWND window;
    std::string label;
  };
  DWORD thread_;
  std::vector<Watched> watched_;
  std::set<UINT> only_;
  std::set<UINT> ignored_;
  std::vector<HWND> inDefault_;
  std::vector<RecordedMessage> recorded_;
};

// Lets what is queued run for 150 ms, then counts the paints that reach the windows over the next 150 ms: 0 once
// the windows have settled, where a paint that causes another would keep them painting.
size_t PaintsOnceSettled(std::initializer_list<HWND> windows);

}  // namespace ox::test
