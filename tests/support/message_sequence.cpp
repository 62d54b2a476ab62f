// The recorder's thread hooks, and the comparison of a recorded sequence with an expected one.
#include "support/message_sequence.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <sstream>

#include "support/holders.h"
#include "support/pump.h"

namespace ox::test {
namespace {

// The recorders of a thread share one pair of hooks: a sent message is seen before the window's procedure runs,
// a posted one when the thread's loop takes it from the queue. A recorder may end on another thread than its own.
struct ThreadHooks {
  std::vector<MessageRecorder*> recorders;
  ox::WindowsHook sent;
  ox::WindowsHook posted;
};
// Guards gHooks and the recorder lists in it, since recorders of different threads share the map.
std::mutex gHooksLock;
std::map<DWORD, ThreadHooks> gHooks;

// Hands a message to the recorders of the current thread, which is the one the hook runs on. The
// list is copied under the lock and the recorders are called after its release, so gHooksLock,
// which is not recursive, is not held while they record.
void Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned how) {
  std::vector<MessageRecorder*> recorders;
  {
    const std::lock_guard lock(gHooksLock);
    const auto found = gHooks.find(GetCurrentThreadId());
    if (found == gHooks.end()) return;
    recorders = found->second.recorders;
  }
  for (MessageRecorder* recorder : recorders)
    if (recorder->bWatches(window)) recorder->OnMessage(window, message, wParam, lParam, how);
}

LRESULT CALLBACK OnSent(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    Deliver(sent->hwnd, sent->message, sent->wParam, sent->lParam, kSent);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK OnPosted(int code, WPARAM removal, LPARAM lParam) {
  // A message that is only peeked at (PM_NOREMOVE) stays in the queue and passes this hook again
  // when it is taken, so counting both would record it twice.
  if (code == HC_ACTION && removal == PM_REMOVE) {
    const auto* posted = reinterpret_cast<const MSG*>(lParam);
    // Messages posted to the thread itself have no window and so belong to no watched one.
    if (posted->hwnd) Deliver(posted->hwnd, posted->message, posted->wParam, posted->lParam, kPosted);
  }
  return CallNextHookEx(nullptr, code, removal, lParam);
}

std::string Hex(uintptr_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
  return text;
}

// What an entry of either side says of its message, for the report.
std::string Describe(UINT message, unsigned flags, WPARAM wParam, LPARAM lParam, bool withWParam, bool withLParam,
                     const std::string& label) {
  std::string text = label.empty() ? "" : label + ": ";
  text += MessageName(message);
  if (flags & kSent) text += " sent";
  if (flags & kPosted) text += " posted";
  if (flags & kDefWinProc) text += " defwinproc";
  if (withWParam) text += " w=" + Hex(wParam);
  if (withLParam) text += " l=" + Hex(static_cast<uintptr_t>(lParam));
  return text;
}

}  // namespace

MessageRecorder::MessageRecorder() : thread_(GetCurrentThreadId()) {}

// A recorder that never watched anything was never registered and has nothing to undo. The others
// use the stored thread id, not the current one, because the destructor may run on another thread.
MessageRecorder::~MessageRecorder() {
  if (watched_.empty()) return;
  const std::lock_guard lock(gHooksLock);
  ThreadHooks& hooks = gHooks[thread_];
  std::erase(hooks.recorders, this);
  if (!hooks.recorders.empty()) return;
  gHooks.erase(thread_);  // unhooks both
}

// The first window watched registers the recorder with its thread, and the thread's first recorder
// installs the hooks; later windows only join the list. The expectations report a wrong thread
// without stopping the call.
void MessageRecorder::Watch(HWND window, const char* label) {
  EXPECT_EQ(GetWindowThreadProcessId(window, nullptr), thread_)
      << "a recorder hears only the windows of the thread that made it";
  EXPECT_EQ(GetCurrentThreadId(), thread_) << "a recorder starts watching on its own thread";
  if (watched_.empty()) {
    const std::lock_guard lock(gHooksLock);
    ThreadHooks& hooks = gHooks[thread_];
    if (hooks.recorders.empty()) {
      hooks.sent.reset(SetWindowsHookExW(WH_CALLWNDPROC, &OnSent, nullptr, thread_));
      hooks.posted.reset(SetWindowsHookExW(WH_GETMESSAGE, &OnPosted, nullptr, thread_));
      EXPECT_NE(hooks.sent.get(), nullptr) << "the recorder's hook of sent messages: error " << GetLastError();
      EXPECT_NE(hooks.posted.get(), nullptr) << "the recorder's hook of posted messages: error " << GetLastError();
    }
    hooks.recorders.push_back(this);
  }
  watched_.push_back(Watched{window, label ? label : ""});
}

// Replaces the earlier choice, while Ignore adds to what is already ignored. An empty set lets
// every message through.
void MessageRecorder::Only(std::initializer_list<UINT> messages) { only_ = messages; }
void MessageRecorder::Ignore(std::initializer_list<UINT> messages) { ignored_.insert(messages); }

bool MessageRecorder::bWatches(HWND window) const {
  return std::any_of(watched_.begin(), watched_.end(), [&](const Watched& w) { return w.window == window; });
}

// Both filters apply, so a message named in Only and in Ignore is dropped. Sent messages arrive
// before the window's procedure runs, so a message stands ahead of those its handling sends.
void MessageRecorder::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned how) {
  if (!only_.empty() && !only_.contains(message)) return;
  if (ignored_.contains(message)) return;
  if (std::find(inDefault_.begin(), inDefault_.end(), window) != inDefault_.end()) how |= kDefWinProc;
  recorded_.push_back(RecordedMessage{window, message, how, wParam, lParam});
}

void MessageRecorder::Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, unsigned how) {
  OnMessage(window, message, wParam, lParam, how);
}

// While DefWindowProcW runs, the window stands in inDefault_, so what the default handling sends
// back to it is marked kDefWinProc: for example the WM_CONTEXTMENU that comes out of WM_RBUTTONUP.
LRESULT MessageRecorder::DefaultProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  inDefault_.push_back(window);
  const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
  // Only one entry goes: when calls for the same window nest, the outer call's entry must stay to
  // mark the rest of its messages.
  inDefault_.erase(std::find(inDefault_.begin(), inDefault_.end(), window));
  return result;
}

std::vector<UINT> MessageRecorder::Messages() const {
  std::vector<UINT> messages;
  for (const RecordedMessage& r : recorded_) messages.push_back(r.message);
  return messages;
}

size_t MessageRecorder::Count(UINT message) const {
  return size_t(std::count_if(recorded_.begin(), recorded_.end(),
                              [&](const RecordedMessage& r) { return r.message == message; }));
}

// A given label wins. Without one, the handle is shown only when several windows are watched or
// this one is not among them; a single unlabelled window needs no name.
std::string MessageRecorder::Label(HWND window) const {
  if (!window) return "";
  for (const Watched& w : watched_)
    if (w.window == window && !w.label.empty()) return w.label;
  bool several = false;
  for (const Watched& w : watched_) several = several || w.window != watched_.front().window;
  return several || !bWatches(window) ? Hex(reinterpret_cast<uintptr_t>(window)) : "";
}

::testing::AssertionResult MessageRecorder::Matches(const std::vector<ExpectedMessage>& expected,
                                                    SequenceMatch match) const {
  constexpr unsigned kHow = kSent | kPosted;
  const auto sameMessage = [](const ExpectedMessage& e, const RecordedMessage& r) {
    return e.message == r.message && (!e.window || e.window == r.window);
  };
  // An expected message with neither kSent nor kPosted accepts both ways, and the parameters count
  // only when their flags are set. The kDefWinProc flag is compared every time, so leaving it out
  // demands a message from outside the default handling.
  const auto same = [&](const ExpectedMessage& e, const RecordedMessage& r) {
    return sameMessage(e, r) && (!(e.flags & kHow) || (e.flags & kHow) == (r.flags & kHow)) &&
           (e.flags & kDefWinProc) == (r.flags & kDefWinProc) && (!(e.flags & kWParam) || e.wParam == r.wParam) &&
           (!(e.flags & kLParam) || e.lParam == r.lParam);
  };

  // One line a step, walking both sequences: '=' alike, '~' the same message otherwise, '-' expected and not
  // recorded, '+' recorded and not expected, ' ' recorded between expected ones where that is allowed.
  struct Row {
    char mark;
    const ExpectedMessage* expected;
    const RecordedMessage* recorded;
  };
  std::vector<Row> rows;
  bool ok = true;
  size_t i = 0, j = 0;
  // Each round moves on in at least one sequence, so the walk ends. A full match is tried first,
  // so an optional message that did come is consumed as an ordinary one.
  while (i < expected.size() || j < recorded_.size()) {
    const ExpectedMessage* e = i < expected.size() ? &expected[i] : nullptr;
    const RecordedMessage* r = j < recorded_.size() ? &recorded_[j] : nullptr;
    if (e && r && same(*e, *r)) {
      rows.push_back({'=', e, r});
      ++i, ++j;
    } else if (e && (e->flags & kOptional)) {
      ++i;  // an optional message that did not come: not worth a line
    } else if (!e) {
      // Expected messages are used up: what remains is an error only for an exact match, and is
      // listed as passed over only when matching in order.
      const bool allowed = match != SequenceMatch::kExactly;
      if (!allowed) ok = false;
      if (!allowed || match == SequenceMatch::kContains) rows.push_back({allowed ? ' ' : '+', nullptr, r});
      ++j;
    } else if (!r) {
      rows.push_back({'-', e, nullptr});
      ok = false;
      ++i;
    } else if (match == SequenceMatch::kContains) {
      // Recorded messages are skipped until the expected one turns up: A, X, B satisfies A, B. If
      // it never does, the recording runs out and the branch above reports it missing.
      rows.push_back({' ', nullptr, r});
      ++j;
    } else if (sameMessage(*e, *r)) {
      rows.push_back({'~', e, r});
      ok = false;
      ++i, ++j;
    } else {
      // Recorded messages before the expected one come later are extra; else the expected one is missing.
      const auto later = std::find_if(recorded_.begin() + j, recorded_.end(),
                                      [&](const RecordedMessage& other) { return sameMessage(*e, other); });
      // With A, B expected, A, X, B gives X as extra and then meets B; with A, B, C expected, A, C
      // gives B as missing and then meets C. One difference thus does not spoil the lines after
      // it.
      ok = false;
      if (later != recorded_.end()) {
        // Stops at the found message without consuming it; the next round compares it in full.
        for (; &recorded_[j] != &*later; ++j) rows.push_back({'+', nullptr, &recorded_[j]});
      } else {
        rows.push_back({'-', e, nullptr});
        ++i;
      }
    }
  }
  if (ok) return ::testing::AssertionSuccess();

  std::vector<std::pair<std::string, std::string>> lines;
  size_t width = std::string("expected").size();
  for (const Row& row : rows) {
    std::string left = "-", right = "-";
    // Parameters that the expectation leaves open are hidden on lines that are alike, but the
    // recorded side shows them on any other line, where they may explain the difference.
    const bool w = row.expected ? (row.expected->flags & kWParam) != 0 : true;
    const bool l = row.expected ? (row.expected->flags & kLParam) != 0 : true;
    if (row.expected)
      left = Describe(row.expected->message, row.expected->flags & ~kOptional, row.expected->wParam,
                      row.expected->lParam, w, l, Label(row.expected->window));
    if (row.recorded)
      right = Describe(row.recorded->message, row.recorded->flags, row.recorded->wParam, row.recorded->lParam,
                       w || row.mark != '=', l || row.mark != '=', Label(row.recorded->window));
    if (row.mark == ' ') left = "";
    width = std::max(width, left.size());
    lines.emplace_back(std::string(1, row.mark) + " " + left, right);
  }
  std::ostringstream report;
  static const char* const kMatchNames[] = {"exactly", "at the start", "in this order"};
  // The name is picked by the enumerator's value, so the table must keep the order of
  // SequenceMatch.
  report << "the recorded messages are not the expected ones (" << kMatchNames[int(match)] << ": " << expected.size()
         << " expected, " << recorded_.size() << " recorded)\n";
  report << "  " << std::string("expected").append(width - std::string("expected").size() + 3, ' ') << "recorded\n";
  // The left text already carries its mark and a blank, two characters that width does not count,
  // so width + 5 leaves at least three blanks and lines up with the heading.
  for (const auto& [left, right] : lines) report << left << std::string(width + 5 - left.size(), ' ') << right << "\n";
  return ::testing::AssertionFailure() << report.str();
}

// Counts the WM_PAINT messages that still reach the windows after 150 ms of settling, over three
// further pumps of 50 ms; windows at rest give 0. It must run on the thread of the windows, as
// Watch expects.
size_t PaintsOnceSettled(std::initializer_list<HWND> windows) {
  PumpFor(std::chrono::milliseconds(150));
  MessageRecorder recorder;
  recorder.Only({WM_PAINT});
  for (const HWND window : windows) recorder.Watch(window);
  for (int i = 0; i < 3; ++i) PumpFor(std::chrono::milliseconds(50));
  return recorder.Count(WM_PAINT);
}

}  // namespace ox::test
