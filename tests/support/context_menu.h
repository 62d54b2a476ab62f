// A system pop-up menu seen from inside its own loop: a test opens a context menu with the real mouse, and this
// reads the menu's options once it shows, then clicks the one to choose with real input left for the loop. The
// menu loop dispatches thread timers, which is where this runs; pumping there would take the input away from it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "support/screen.h"

namespace ox::test {

class MenuOnScreen {
 public:
  struct Item {
    UINT id;  // the command; 0 for a separator, -1 for a sub-menu
    std::wstring text;
    bool separator;
    bool checked;
    bool greyed;
    RECT place;  // on the screen, as the menu showed it
  };

  // Waits for the next pop-up menu, then clicks its option with that command; 0 (or a command it lacks) closes it
  // with Escape. When no menu shows within five seconds, Escape is pressed so that a loop that starts late ends.
  static void Choose(UINT command);
  // The same through a sub-menu: the menu's sub-menu of that rank (0 for its first) is opened, then its option with
  // that command clicked; the sub-menu's options are kept apart (SubItems).
  static void ChooseIn(int subMenu, UINT command);
  static const std::vector<Item>& SubItems() { return subItems_; }
  // Whether the menu has been seen, and its options as it showed them.
  static bool Seen() { return !items_.empty(); }
  static const std::vector<Item>& Items() { return items_; }
  static const Item* Find(UINT command);
  // Where the menu's top left corner was on the screen, and its pixels as it showed (before any choice).
  static POINT Origin() { return origin_; }
  static const Capture& Picture() { return picture_; }
  // With a name, the next menu seen is also saved as a picture of that name for a person (see SaveScreenSheet).
  static void SaveAs(const wchar_t* name) { sheet_ = name ? name : L""; }
  // Waits until the menu was seen and has closed; false when it never showed.
  static bool WaitSeenAndClosed();

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD);
  static void CALLBACK SubTick(HWND, UINT, UINT_PTR timer, DWORD);

  static inline std::vector<Item> items_;
  static inline std::vector<Item> subItems_;
  static inline int subMenu_ = -1;
  static inline HWND first_ = nullptr;
  static inline POINT origin_{};
  static inline Capture picture_;
  static inline std::wstring sheet_;
  static inline UINT choose_ = 0;
  static inline int ticks_ = 0;
};

// The popup windows of this thread that the library draws itself (a window that draws its menus shows its context
// menus so), as they show: topmost tool windows of the library's class.
std::vector<HWND> DrawnMenuPopups();
// Real input left in the queue for a menu loop that runs (called from a thread timer inside it), nothing pumped:
// the keys pressed and released in order; the mouse moved to a point and, with `click`, its left button clicked.
void QueueKeys(const std::vector<WORD>& keys);
void QueueMouse(POINT point, bool click);

}  // namespace ox::test
