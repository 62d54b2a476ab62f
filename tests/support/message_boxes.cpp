/*
 * Looks through the top-level windows every 20 ms on a thread of its own, stores the label text of
 * a visible dialog of this process and then posts it an OK. The lock guards the texts, which the
 * test reads from another thread.
 */
#include "support/message_boxes.h"

#include <windows.h>

namespace ox::test {
namespace {

BOOL CALLBACK ReadLabel(HWND child, LPARAM parameter) {
  wchar_t name[16] = {};
  GetClassNameW(child, name, 16);
  if (_wcsicmp(name, L"Static") != 0) return TRUE;
  wchar_t text[256] = {};
  GetWindowTextW(child, text, 256);
  // A label without text, such as an icon's, is passed over; of several with text the last one
  // stays.
  if (text[0]) *reinterpret_cast<std::wstring*>(parameter) = text;
  return TRUE;
}

}  // namespace

MessageBoxes::MessageBoxes() {
  thread_ = std::thread([this] {
    while (!stop_) {
      EnumWindows(&MessageBoxes::CloseIfBox, reinterpret_cast<LPARAM>(this));
      Sleep(20);
    }
  });
}

BOOL CALLBACK MessageBoxes::CloseIfBox(HWND window, LPARAM parameter) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (process != GetCurrentProcessId() || wcscmp(name, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  std::wstring text;
  EnumChildWindows(window, ReadLabel, reinterpret_cast<LPARAM>(&text));
  reinterpret_cast<MessageBoxes*>(parameter)->Close(std::move(text));
  PostMessageW(window, WM_COMMAND, IDOK, 0);
  return TRUE;
}

MessageBoxes::~MessageBoxes() {
  // The thread calls back into this object, so it must have ended before the members go.
  stop_ = true;
  thread_.join();
}

std::vector<std::wstring> MessageBoxes::Texts() {
  std::lock_guard guard(lock_);
  return texts_;
}

void MessageBoxes::Close(std::wstring text) {
  std::lock_guard guard(lock_);
  texts_.push_back(std::move(text));
}

}  // namespace ox::test
