/*
 * Drives a system menu from thread timers that its modal loop dispatches, and lists the popups the
 * library draws itself. Choose starts a timer and returns; the test then opens the menu, and Tick
 * records its options and queues a click or Escape for the loop to handle after the callback
 * returns. For a sub-menu, Tick clicks its entry and hands over to SubTick, which does the same in
 * the second window. The state is static, so one menu can be awaited at a time.
 */
#include "support/context_menu.h"

#include <wchar.h>

#include <utility>

#include "support/pump.h"

namespace ox::test {
namespace {

// The menu window's class, and how long to wait for it in 50 ms ticks.
constexpr wchar_t kMenuClass[] = L"#32768";
constexpr UINT kTickMs = 50;
constexpr int kTicksMax = 100;

void QueueKey(WORD key) {
  INPUT inputs[2] = {};
  for (INPUT& input : inputs) {
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
  }
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
}

void QueueClick(POINT point) {
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  // Absolute mouse moves run from 0 to 65535 across the primary screen: at 1920 pixels wide, x =
  // 960 becomes 32785 and x = 1919 becomes 65535.
  inputs[0].mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  inputs[0].mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(3, inputs, sizeof(INPUT));
}

BOOL CALLBACK AddDrawnPopup(HWND window, LPARAM list) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  const LONG_PTR styles = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (IsWindowVisible(window) && wcscmp(name, L"OmbrixObject") == 0 && (styles & WS_EX_TOOLWINDOW) &&
      (styles & WS_EX_TOPMOST))
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> DrawnMenuPopups() {
  std::vector<HWND> found;
  EnumThreadWindows(GetCurrentThreadId(), &AddDrawnPopup, reinterpret_cast<LPARAM>(&found));
  return found;
}

void QueueKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    for (bool down : {true, false}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = key;
      input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
      // The arrow keys share their scan codes with the numeric keypad; the extended flag tells
      // them apart.
      const bool extended = key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
      input.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
      inputs.push_back(input);
    }
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void QueueMouse(POINT point, bool click) {
  if (click) {
    QueueClick(point);
    return;
  }
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof(INPUT));
}

// The options of a shown menu window.
std::vector<MenuOnScreen::Item> ItemsOf(HMENU menu) {
  std::vector<MenuOnScreen::Item> items;
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, UINT(i), text, 128, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
    RECT place{};
    GetMenuItemRect(nullptr, menu, UINT(i), &place);
    items.push_back({GetMenuItemID(menu, i), text, (state & MF_SEPARATOR) != 0, (state & MF_CHECKED) != 0,
                     (state & MF_GRAYED) != 0, place});
  }
  return items;
}

// Choose resets the rank to -1, so the rank is set after it. The timer cannot fire in between, as
// it needs this thread to dispatch messages.
void MenuOnScreen::ChooseIn(int subMenu, UINT command) {
  Choose(command);
  subMenu_ = subMenu;
  subItems_.clear();
  first_ = nullptr;
}

void CALLBACK MenuOnScreen::SubTick(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND popup = nullptr;
  // Both menu windows have the same class, so the search goes through all of them and passes over
  // the first menu and hidden ones.
  for (HWND w = FindWindowExW(nullptr, nullptr, kMenuClass, nullptr); w;
       w = FindWindowExW(nullptr, w, kMenuClass, nullptr))
    if (w != first_ && IsWindowVisible(w)) popup = w;
  if (!popup) {
    if (++ticks_ > kTicksMax) {
      KillTimer(nullptr, timer);
      QueueKey(VK_ESCAPE);
      QueueKey(VK_ESCAPE);
    }
    return;
  }
  KillTimer(nullptr, timer);
  const auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
  subItems_ = ItemsOf(menu);
  for (const Item& item : subItems_) {
    // Separators have the command 0 too, so a choice of 0 must match nothing and fall through to
    // the Escapes.
    if (choose_ == 0 || item.id != choose_) continue;
    QueueClick({(item.place.left + item.place.right) / 2, (item.place.top + item.place.bottom) / 2});
    return;
  }
  // The first Escape closes the sub-menu, the second the menu that opened it.
  QueueKey(VK_ESCAPE);
  QueueKey(VK_ESCAPE);
}

void MenuOnScreen::Choose(UINT command) {
  subMenu_ = -1;
  items_.clear();
  choose_ = command;
  ticks_ = 0;
  // Without a window the system picks the timer's number, so the callback stops it by the number
  // it is given.
  SetTimer(nullptr, 0, kTickMs, &Tick);
}

// Points into the recorded list, so the result holds only until the next Choose clears it. Among
// options with the same command, the first is returned.
const MenuOnScreen::Item* MenuOnScreen::Find(UINT command) {
  for (const Item& item : items_)
    if (item.id == command) return &item;
  return nullptr;
}

// Seen means that options were recorded, so Choose must come before this: it clears those of an
// earlier menu, which would end the first wait at once.
bool MenuOnScreen::WaitSeenAndClosed() {
  if (!PumpUntil([] { return Seen(); })) return false;
  PumpUntil([] { return FindWindowW(kMenuClass, nullptr) == nullptr; });
  PumpPending();
  return true;
}

void CALLBACK MenuOnScreen::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND popup = FindWindowW(kMenuClass, nullptr);
  if (!popup || !IsWindowVisible(popup)) {
    if (++ticks_ > kTicksMax) {
      KillTimer(nullptr, timer);
      QueueKey(VK_ESCAPE);
    }
    return;
  }
  // Stopped before the work below, so that one Choose records the options and queues its input
  // once.
  KillTimer(nullptr, timer);
  RECT shown{};
  GetWindowRect(popup, &shown);
  origin_ = POINT{shown.left, shown.top};
  picture_ = Capture::Screen(shown);
  // The name is taken out as it is used, so a later menu is not saved under it.
  if (!sheet_.empty()) SaveScreenSheet(shown, std::exchange(sheet_, std::wstring()).c_str());
  const auto menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
  int chosen = -1;
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, UINT(i), text, 128, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
    const UINT id = GetMenuItemID(menu, i);
    RECT place{};
    GetMenuItemRect(nullptr, menu, UINT(i), &place);
    items_.push_back(
        {id, text, (state & MF_SEPARATOR) != 0, (state & MF_CHECKED) != 0, (state & MF_GRAYED) != 0, place});
    if (choose_ != 0 && id == choose_) chosen = i;
  }
  if (subMenu_ >= 0) {
    // The sub-menu's option opens it; its own options show in a second menu window.
    int rank = 0;
    for (const Item& entry : items_) {
      // The rank rises only at sub-menu entries, as the first test skips the others. With command,
      // sub-menu, command, sub-menu and rank 1, the first sub-menu compares 0 and is passed over,
      // the second compares 1 and is clicked.
      if (entry.id != UINT(-1) || rank++ != subMenu_) continue;
      // SubTick needs this window to tell the new one from it, and the count restarts so that the
      // sub-menu gets the full wait.
      first_ = popup;
      ticks_ = 0;
      QueueClick({(entry.place.left + entry.place.right) / 2, (entry.place.top + entry.place.bottom) / 2});
      SetTimer(nullptr, 0, kTickMs, &SubTick);
      return;
    }
    QueueKey(VK_ESCAPE);
    return;
  }
  RECT item{};
  if (chosen < 0 || !GetMenuItemRect(nullptr, menu, UINT(chosen), &item)) {
    QueueKey(VK_ESCAPE);
    return;
  }
  QueueClick({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
}

}  // namespace ox::test
