// What the fuzzers of the real library share: the authoring host that loaded it, an input's time (whose end
// closes what holds the thread in a loop of its own), and the closing of every window that an input opened.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"

namespace ox::fuzz {

// The host, whose library the first call loads (the program's set-up checks that it did).
ox::authoring::Host& TheHost();

// The language's functions of that library, made by the program's set-up.
std::unique_ptr<ox::host::Functions>& TheFunctions();
// Calls a function of the language on a control (by its reference, first of the arguments), from the running event
// code.
void CallOn(int32_t function, const ox::authoring::ControlHandle& control, std::vector<ox::host::Argument> more = {});

// The name of the window that the mutated descriptions open.
inline constexpr wchar_t kFuzzedName[] = L"Fuzzed";

// One input's time: its end for the timer, and the windows that were there before it. An input that ends in an
// exception (the code refusing bad input) before it closed what it opened has its window closed by CloseAll as it
// unwinds.
class Scenario {
 public:
  Scenario();
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;
  const std::set<HWND>& Before() const { return before_; }
  bool Over() const;

 private:
  std::set<HWND> before_;
  UINT_PTR timer_ = 0;
  int exceptions_ = 0;  // the exceptions in flight when it began
};

// Lets an open window show and paint.
void Show(HWND window);
// The window that a description named kFuzzedName opened, found by that name or else as the new top-level window
// of the library's class.
HWND OpenedWindow(const std::set<HWND>& before);
// Closes the input's window as its close box does, then every window that the input left on the screen, and
// forgets the event code and what the host recorded.
void CloseAll(HWND opened, const std::set<HWND>& before);

}  // namespace ox::fuzz
