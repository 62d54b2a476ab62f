// The popup menu window that the library draws, reached through its export with a native menu: keys choose the
// right command, Escape none; the menu shows its ticks, greyed items and shadow; a tall menu scrolls and a sub-menu
// near the screen's right edge opens on the left of its parent.
#include <gtest/gtest.h>

#include <windows.h>

#include <windowsx.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/compatible_bitmap.h"
#include "support/context_menu.h"
#include "support/holders.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "windows/menu/menu_font_rows.h"

namespace ox::authoring {
namespace {

using TrackPopup = BOOL(__cdecl*)(HMENU, UINT, int, int, int, HWND);

constexpr UINT kFileA = 301;
constexpr UINT kFileB = 302;
constexpr UINT kTicked = 303;
constexpr UINT kGreyed = 304;

// Real key strokes for a menu loop that is running: they are left in the queue for the loop, which takes them
// itself (the input helpers would pump them away).
void PressKeys(std::initializer_list<WORD> keys) { ox::test::QueueKeys(keys); }

// The mouse, moved and pressed for real, without pumping.
void MouseAt(POINT point, DWORD button) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(point.x, 65535, width - 1);
  input.mi.dy = MulDiv(point.y, 65535, height - 1);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
  SendInput(1, &input, sizeof input);
}

// The popup windows of this thread that the library shows.
std::vector<HWND> Popups() { return ox::test::DrawnMenuPopups(); }

// Runs `look` from inside the menu's own loop, once the menu shows, then each of `steps` on the ticks that follow
// (50 ms apart). The loop dispatches timers, so a thread timer reaches the code while the export is still running.
struct WhileShown {
  static inline std::function<void()> look;
  static inline std::vector<std::function<bool()>> steps;  // a step that answers false is tried again
  static inline bool done = false;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!done) {
      if (Popups().empty()) return;
      done = true;
      if (look) look();
      if (steps.empty()) KillTimer(nullptr, timer);
      return;
    }
    if (steps.empty()) {
      KillTimer(nullptr, timer);
      return;
    }
    if (steps.front()()) steps.erase(steps.begin());
  }
};

// A guard against a menu that never closes: after a while its windows are destroyed, which ends its loop.
void CALLBACK CloseAll(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  for (HWND popup : Popups()) DestroyWindow(popup);
}

class PopupMenuExport : public AuthoredWindowTest {
 protected:
  static void SetUpTestSuite() {
    AuthoredWindowTest::SetUpTestSuite();
    // The system makes some drawing objects once per process, with the first popup it draws: show one first.
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, L"Warm");
    WhileShown::done = false;
    WhileShown::look = [] { PressKeys({VK_ESCAPE}); };
    SetTimer(nullptr, 0, 50, &WhileShown::Tick);
    auto track = reinterpret_cast<TrackPopup>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ox220obj.dll"), "OXTrackPopupMenuLookXP")));
    OpenWindow warm = TheHost().Open(Window(L"WarmOwner").Size(100, 50));
    ox::test::PumpUntil([&] { return IsWindowVisible(warm.Hwnd()) != 0; });
    SetForegroundWindow(warm.Hwnd());
    ox::test::PumpPending();
    if (track) track(menu, 0, 50, 50, 0, warm.Hwnd());
    DestroyMenu(menu);
    // And the glyphs of the scroll arrows, which the system draws from a font it makes on first use.
    const ox::test::CompatibleBitmap bitmap(16, 16);
    const HDC memory = bitmap.Dc();
    RECT glyph{0, 0, 16, 16};
    DrawFrameControl(memory, &glyph, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_FLAT | DFCS_INACTIVE);
    DrawFrameControl(memory, &glyph, DFC_SCROLL, DFCS_SCROLLUP | DFCS_FLAT);
    warm.Close();
    ox::test::PumpUntil([&] { return !warm.IsOpen(); });
  }
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    track_ = reinterpret_cast<TrackPopup>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ox220obj.dll"), "OXTrackPopupMenuLookXP")));
    ASSERT_NE(track_, nullptr);
    OpenWindow& window = Open(Window(L"Owner").Size(300, 200).At(100, 100).Background(RGB(255, 255, 255)));
    owner_ = window.Hwnd();
    SetForegroundWindow(owner_);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetForegroundWindow() == owner_; }));
    ox::test::PumpPending();
    WhileShown::done = false;
    WhileShown::look = nullptr;
    WhileShown::steps.clear();
  }
  void TearDown() override {
    if (menu_) DestroyMenu(menu_);
    AuthoredWindowTest::TearDown();
  }

  // A menu of a sub-menu, a separator, a ticked and a greyed option.
  HMENU NestedMenu() {
    HMENU recent = CreatePopupMenu();
    AppendMenuW(recent, MF_STRING, kFileA, L"File &A");
    AppendMenuW(recent, MF_STRING, kFileB, L"File &B");
    menu_ = CreatePopupMenu();
    AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), L"&Recent");
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_STRING | MF_CHECKED, kTicked, L"&Ticked");
    AppendMenuW(menu_, MF_STRING | MF_GRAYED, kGreyed, L"&Greyed");
    return menu_;
  }

  // What the screen shows of the menu's popup at (150, 150), closed by Escape without a choice.
  ox::test::Capture Shot(HMENU menu) {
    ox::test::Capture shot = ox::test::Capture::Screen(RECT{0, 0, 1, 1});
    WhileShown::look = [&] {
      RECT window{};
      GetWindowRect(Popups().front(), &window);
      shot = ox::test::Capture::Screen(window);
      PressKeys({VK_ESCAPE});
    };
    EXPECT_TRUE(Track(menu, POINT{150, 150}).empty());
    return shot;
  }
  // Shows the menu at the point and answers the commands that reached the owner window.
  std::vector<UINT> Track(HMENU menu, POINT at) {
    SetTimer(nullptr, 0, 50, &WhileShown::Tick);
    SetTimer(nullptr, 0, 15000, &CloseAll);
    track_(menu, 0, at.x, at.y, 0, owner_);
    // The command is posted to the owner's queue: read it there before anything dispatches it.
    std::vector<UINT> commands;
    MSG msg;
    while (PeekMessageW(&msg, owner_, WM_COMMAND, WM_COMMAND, PM_REMOVE)) commands.push_back(LOWORD(msg.wParam));
    return commands;
  }

  TrackPopup track_ = nullptr;
  HWND owner_ = nullptr;
  HMENU menu_ = nullptr;
  ox::test::Keyboard keyboard;
};

TEST_F(PopupMenuExport, DownRightEnterChoosesTheFirstOptionOfTheSubMenu) {
  HMENU menu = NestedMenu();
  WhileShown::look = [] { PressKeys({VK_DOWN, VK_RIGHT, VK_RETURN}); };
  EXPECT_EQ(Track(menu, POINT{150, 150}), std::vector<UINT>{kFileA});
  EXPECT_TRUE(Popups().empty());
}

// Letters choose the option they underline; Up steps back over the separator, from the end when nothing is
// highlighted and round to the end from the first option; a greyed option is highlighted but not chosen.
TEST_F(PopupMenuExport, KeysChooseTheOptionTheyReach) {
  struct Case {
    const char* what;
    std::vector<WORD> keys;
    std::vector<UINT> chosen;
  };
  const Case cases[] = {
      {"a plain option", {'T'}, {kTicked}},
      {"a sub-menu, then one of its options", {'R', 'B'}, {kFileB}},
      {"a greyed option takes no letter", {'G', VK_ESCAPE}, {}},
      {"a letter that no option underlines", {'Q', VK_ESCAPE}, {}},
      {"Alt closes the menu", {VK_MENU}, {}},
      {"Up from nothing reaches the last option, then the one above the separator",
       {VK_UP, VK_UP, VK_RETURN},
       {kTicked}},
      {"Up from the first option goes round to the last", {VK_UP, VK_UP, VK_UP, VK_UP, VK_UP, VK_RETURN}, {kTicked}},
      {"Up to the sub-menu, then into it", {VK_UP, VK_UP, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN}, {kFileB}},
      {"a greyed option highlighted by Up is not chosen", {VK_UP, VK_RETURN, VK_ESCAPE}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HMENU menu = NestedMenu();
    WhileShown::done = false;
    WhileShown::look = [keys = c.keys] { ox::test::QueueKeys(keys); };
    EXPECT_EQ(Track(menu, POINT{150, 150}), c.chosen);
    EXPECT_TRUE(Popups().empty());
    DestroyMenu(menu_);
    menu_ = nullptr;
  }
}

// A right click outside the menu closes it and goes on to the window under the point, which may open its own
// context menu there; a right click on an option does nothing.
TEST_F(PopupMenuExport, ARightClickOutsideClosesTheMenuAndReachesTheWindowUnderThePoint) {
  HMENU menu = NestedMenu();
  RECT client{};
  GetClientRect(owner_, &client);
  POINT target{client.right - 10, client.bottom - 10};
  POINT screen = target;
  ClientToScreen(owner_, &screen);
  bool stillShown = false;
  WhileShown::look = [&] {
    const HWND popup = Popups().front();
    RECT window{};
    GetWindowRect(popup, &window);
    POINT onOption{(window.left + window.right) / 2, window.top + 12};
    ScreenToClient(popup, &onOption);
    SendMessageW(popup, WM_RBUTTONDOWN, 0, MAKELPARAM(onOption.x, onOption.y));
    stillShown = !Popups().empty();
    POINT outside = screen;
    ScreenToClient(popup, &outside);
    PostMessageW(popup, WM_RBUTTONDOWN, 0, MAKELPARAM(outside.x, outside.y));
  };
  EXPECT_TRUE(Track(menu, POINT{150, 150}).empty());
  EXPECT_TRUE(stillShown);
  EXPECT_TRUE(Popups().empty());
  MSG msg{};
  ASSERT_TRUE(PeekMessageW(&msg, owner_, WM_RBUTTONDOWN, WM_RBUTTONDOWN, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 0u);
  EXPECT_EQ(GET_X_LPARAM(msg.lParam), target.x);
  EXPECT_EQ(GET_Y_LPARAM(msg.lParam), target.y);
}

TEST_F(PopupMenuExport, EscapeChoosesNothing) {
  HMENU menu = NestedMenu();
  WhileShown::look = [] { PressKeys({VK_DOWN, VK_ESCAPE}); };
  EXPECT_TRUE(Track(menu, POINT{150, 150}).empty());
  EXPECT_TRUE(Popups().empty());
}
// The darkest grey level of a region of a capture.
int Darkest(const ox::test::Capture& shot, RECT region) {
  int darkest = 255;
  for (int y = region.top; y < region.bottom; ++y)
    for (int x = region.left; x < region.right; ++x) {
      const COLORREF c = shot.Pixel(POINT{x, y});
      darkest = std::min(darkest, (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3);
    }
  return darkest;
}

TEST_F(PopupMenuExport, ShowsTicksGreyedOptionsAndAShadow) {
  HMENU menu = NestedMenu();
  const ox::test::Capture shot = Shot(menu);
  const int w = shot.Width(), h = shot.Height();
  ASSERT_GT(w, 40);
  // The shadow darkens the white window behind, along the right and the bottom edges.
  EXPECT_LT(Darkest(shot, RECT{w - 7, 20, w - 5, 24}), 0xB0);
  EXPECT_LT(Darkest(shot, RECT{20, h - 7, 24, h - 5}), 0xB0);
  // The shadow fades towards its outer edge; on a screen of 96 DPI the edge is almost the window behind.
  EXPECT_GT(Darkest(shot, RECT{w - 2, 20, w, 24}), Darkest(shot, RECT{w - 7, 20, w - 5, 24}) + 0x30);
  if (ox::test::Screen::Dpi() == 96) EXPECT_GT(Darkest(shot, RECT{w - 2, 20, w, 24}), 0xC0);
  // The ticked option's check mark sits in a frame of the selection colour in the left column.
  const COLORREF line = GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_GT(shot.Count(RECT{0, 0, 24, h - 7}, line, 40), 10);
  // The first option's text is black; the last (greyed) option's text is lighter than black but still drawn.
  const RECT first{24, 2, w - 30, 20};
  const RECT last{24, h - 7 - 20, w - 30, h - 7 - 2};
  EXPECT_LT(Darkest(shot, first), 0x40);
  EXPECT_GT(Darkest(shot, last), 0x60);
  EXPECT_LT(Darkest(shot, last), 0xE0);
}
// A native item's bitmap is the option's picture: a red square shows in the popup.
TEST_F(PopupMenuExport, AnItemsBitmapShowsAsItsPicture) {
  constexpr COLORREF kRed = RGB(255, 0, 0);
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT square{0, 0, 16, 16};
  HBRUSH red = CreateSolidBrush(kRed);
  FillRect(dc, &square, red);
  DeleteObject(red);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  menu_ = CreatePopupMenu();
  AppendMenuW(menu_, MF_STRING, kFileA, L"File &A");
  MENUITEMINFOW item{};
  item.cbSize = sizeof item;
  item.fMask = MIIM_BITMAP;
  item.hbmpItem = bitmap;
  SetMenuItemInfoW(menu_, kFileA, FALSE, &item);
  const ox::test::Capture shot = Shot(menu_);
  ASSERT_GT(shot.Width(), 40);
  EXPECT_GT(shot.Count(RECT{0, 0, shot.Width(), shot.Height()}, kRed, 30), 100);
  DeleteObject(bitmap);
}
// A host's menu has no window of the library: its texts take the system's menu font of the screen, at any DPI.
TEST_F(PopupMenuExport, ItsTextsTakeTheScreensMenuFont) {
  HMENU menu = NestedMenu();
  const ox::test::Capture shot = Shot(menu);
  ASSERT_GT(shot.Width(), 40);
  // The rows of "Recent", the first run of black rows on the side of the texts, above the underline of its "R".
  int first = -1, last = -1;
  for (int y = 2; y < shot.Height() - 7; ++y) {
    const bool inked = Darkest(shot, RECT{24, y, shot.Width() / 2, y + 1}) < 0x40;
    if (inked && first < 0) first = y;
    if (first >= 0 && !inked) {
      last = y;
      break;
    }
  }
  ASSERT_GE(first, 0);
  EXPECT_NEAR(last - first, ox::test::MenuFontRows(L"Recent"), 1) << "DPI " << ox::test::Screen::Dpi();
}
TEST_F(PopupMenuExport, AMenuTallerThanTheScreenScrollsWhileItsLowerArrowIsPressed) {
  menu_ = CreatePopupMenu();
  for (UINT i = 1; i <= 90; ++i) AppendMenuW(menu_, MF_STRING, i, (L"Option " + std::to_wstring(i)).c_str());
  RECT window{};
  ox::test::Capture before = ox::test::Capture::Screen(RECT{0, 0, 1, 1});
  ox::test::Capture after = before;
  WhileShown::look = [&] {
    GetWindowRect(Popups().front(), &window);
    before = ox::test::Capture::Screen(RECT{window.left, window.top + 14, window.right - 7, window.top + 60});
    MouseAt(POINT{(window.left + window.right) / 2, GetSystemMetrics(SM_CYSCREEN) - 7}, MOUSEEVENTF_LEFTDOWN);
  };
  int ticks = 0;
  WhileShown::steps = {
      [&] { return ++ticks >= 6; },
      [&] {
        after = ox::test::Capture::Screen(RECT{window.left, window.top + 14, window.right - 7, window.top + 60});
        MouseAt(POINT{(window.left + window.right) / 2, GetSystemMetrics(SM_CYSCREEN) - 7}, MOUSEEVENTF_LEFTUP);
        return true;
      },
      [] {
        PressKeys({VK_ESCAPE});
        return true;
      }};
  EXPECT_TRUE(Track(menu_, POINT{200, 50}).empty());
  // The body fills the monitor's height, between two arrows; what shows below the top arrow has moved.
  EXPECT_EQ(window.top, 0);
  EXPECT_GE(window.bottom - 7, GetSystemMetrics(SM_CYSCREEN));
  ASSERT_GT(before.Width(), 0);
  EXPECT_FALSE(before.SameAs(RECT{0, 0, before.Width(), before.Height()}, after, POINT{0, 0}));
}

TEST_F(PopupMenuExport, ASubMenuAtTheScreensRightEdgeOpensOnTheLeftOfItsParent) {
  HMENU menu = NestedMenu();
  RECT parent{}, child{};
  WhileShown::look = [] { PressKeys({VK_DOWN, VK_RIGHT}); };
  WhileShown::steps = {[&] {
                         const std::vector<HWND> popups = Popups();
                         if (popups.size() < 2) return false;
                         // The newest level comes first in the thread's z-order.
                         GetWindowRect(popups[0], &child);
                         GetWindowRect(popups[1], &parent);
                         // With OX_SHEET_DIR set, a picture of the two levels as they show.
                         RECT both{};
                         UnionRect(&both, &child, &parent);
                         ox::test::SaveScreenSheet(both, L"sub_menu_flip");
                         return true;
                       },
                       [] {
                         PressKeys({VK_ESCAPE});
                         return true;
                       }};
  const int right = GetSystemMetrics(SM_CXSCREEN);
  EXPECT_TRUE(Track(menu, POINT{right - 110, 150}).empty());
  ASSERT_GT(child.right, child.left);
  // The child's body (its window without the 7-pixel shadow) ends where its parent begins.
  EXPECT_LE(child.right - 7, parent.left);
  EXPECT_LE(parent.right, right + 7);
}
TEST_F(PopupMenuExport, ANullMenuShowsNothingAndSendsNothing) {
  track_(nullptr, 0, 150, 150, 0, owner_);
  EXPECT_TRUE(Popups().empty());
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, owner_, WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
}

}  // namespace
}  // namespace ox::authoring
