// The real library loaded by the stand-in VM, with its function table ready to call.
#ifndef TESTS_FUNCTIONS_FUNCTION_FIXTURE_H
#define TESTS_FUNCTIONS_FUNCTION_FIXTURE_H

#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "calls/function_calls.h"
#include "host.h"

namespace ox::host::test {

class LoadedFunctions : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library.Load()) << library.Failure();
    functions = std::make_unique<Functions>(library);
    ASSERT_TRUE(functions->Ready());
  }
  void TearDown() override {
    functions.reset();
    library.Unload();
  }

  Library library;
  std::unique_ptr<Functions> functions;
};

// A system message box of this process that is on screen, or null; and a press on its first button.
HWND FindBox();
void PressFirstButton(HWND box);

// Closes every system box of the process that appears while it lives (a user who answers at once).
class BoxCloser {
 public:
  BoxCloser();
  ~BoxCloser();
  BoxCloser(const BoxCloser&) = delete;
  BoxCloser& operator=(const BoxCloser&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// What WinHelp hands its viewer: the command, the file name and the data word of a request without a data block
// (a context number).
struct ViewerRequest {
  uint32_t command = 0;
  std::string file;
  uint32_t data = 0;
};

// A stand-in for the WinHelp viewer while it lives: a hidden top-level window of the viewer's class, to which
// WinHelp hands each request instead of starting the viewer; it records them.
class HelpViewer {
 public:
  HelpViewer();
  ~HelpViewer();
  HelpViewer(const HelpViewer&) = delete;
  HelpViewer& operator=(const HelpViewer&) = delete;

  bool Ready() const { return window_ != nullptr; }
  std::vector<ViewerRequest> Take() { return std::exchange(requests_, {}); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  std::vector<ViewerRequest> requests_;
};

}  // namespace ox::host::test

#endif  // TESTS_FUNCTIONS_FUNCTION_FIXTURE_H
