// Message boxes met by a test: a box is modal inside the library's handling of an input, so it is watched from
// another thread, which closes each one as a user would and keeps its text.
#pragma once

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ox::test {

// Closes every message box ("#32770") that the process shows while it lives, pressing its OK button, and keeps the
// texts of their labels in the order the boxes came.
class MessageBoxes {
 public:
  MessageBoxes();
  ~MessageBoxes();
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;

  std::vector<std::wstring> Texts();

 private:
  void Close(std::wstring text);
  // The window enumeration's callback: closes `window` when it is a visible box of this process.
  static BOOL CALLBACK CloseIfBox(HWND window, LPARAM parameter);

  std::atomic<bool> stop_{false};
  std::mutex lock_;
  std::vector<std::wstring> texts_;
  std::thread thread_;
};

}  // namespace ox::test
