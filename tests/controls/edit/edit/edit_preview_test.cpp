// The file preview of edit fields on windows that the library opens by name, through the real DLLs and with the
// real mouse: a picture file's path in the edit shows its preview below it after a delay, sized from the picture.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/thread_windows.h"

namespace ox::authoring {
namespace {

// The preview shows as a topmost window that takes no input.
HWND VisiblePreview() {
  const std::vector<HWND> previews = ox::test::VisibleThreadWindows(WS_EX_TOPMOST, WS_DISABLED);
  return previews.empty() ? nullptr : previews.back();
}

// A PNG file of that size in the temporary folder, removed after the test.
class Picture {
 public:
  Picture(int width, int height, const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    path_ = std::wstring(folder) + name;
    ox::test::MemoryBitmap bitmap(width, height, RGB(30, 90, 200));
    saved_ = bitmap.SavePng(path_.c_str());
  }
  ~Picture() { DeleteFileW(path_.c_str()); }
  const std::wstring& Path() const { return path_; }
  bool Saved() const { return saved_; }

 private:
  std::wstring path_;
  bool saved_ = false;
};

class FilePreview : public AuthoredWindowTest {
 protected:
  // Types the path into the edit and leaves it for the other one, the mouse resting away from both.
  HWND TypeAndLeave(const wchar_t* name, const std::wstring& path) {
    mouse.MoveTo(rest_);
    OpenWindow& window = Open(
        Window(name).Size(700, 300).Add(Edit(L"Path").At(20, 20, 640, 28)).Add(Edit(L"Other").At(20, 220, 100, 28)));
    const HWND edit = window[L"Path"].Hwnd();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
    keyboard.Type(path);
    keyboard.Press(VK_TAB);
    const HWND other = window[L"Other"].Hwnd();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other; }));
    return edit;
  }
  void CloseAll() { ASSERT_TRUE(CloseOpened()); }

  POINT rest_{600, 700};
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// Leaving an edit that holds a picture's path shows its preview after the delay, below the edit on its right edge:
// a 1000 by 500 picture as 514 by 258 (the proportions at a larger side of 256, and the border), a 20 by 20 one
// at the smallest size; a move of the mouse by one pixel hides it.
TEST_F(FilePreview, LeavingTheEditShowsThePictureAfterTheDelay) {
  struct Case {
    int width, height;
    SIZE expected;
  };
  const Case cases[] = {{1000, 500, {514, 258}}, {20, 20, {50, 50}}, {300, 600, {258, 514}}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " by " << c.height);
    const Picture picture(c.width, c.height, (L"ox_preview_" + std::to_wstring(i) + L".png").c_str());
    ASSERT_TRUE(picture.Saved());
    const HWND edit = TypeAndLeave((L"Preview" + std::to_wstring(i++)).c_str(), picture.Path());
    const auto left = std::chrono::steady_clock::now();
    ASSERT_TRUE(ox::test::PumpUntil([] { return VisiblePreview() != nullptr; }));
    EXPECT_GE(std::chrono::steady_clock::now() - left, std::chrono::milliseconds(600));
    RECT preview{}, field{};
    GetWindowRect(VisiblePreview(), &preview);
    GetWindowRect(edit, &field);
    EXPECT_EQ(preview.right - preview.left, c.expected.cx);
    EXPECT_EQ(preview.bottom - preview.top, c.expected.cy);
    EXPECT_EQ(preview.right, field.right);
    EXPECT_EQ(preview.top, field.bottom);
    mouse.MoveTo(POINT{rest_.x + 1, rest_.y});
    EXPECT_TRUE(ox::test::PumpUntil([] { return VisiblePreview() == nullptr; }));
    CloseAll();
  }
}

// A tall picture whose larger candidate passes the room below the edit is shrunk to that room, its proportions
// kept: a 100 by 1000 picture ends on the screen, a tenth as wide as it is tall.
TEST_F(FilePreview, ATallPictureIsShrunkToTheRoomOnTheScreen) {
  const Picture picture(100, 1000, L"ox_preview_tall.png");
  ASSERT_TRUE(picture.Saved());
  const HWND edit = TypeAndLeave(L"PreviewTall", picture.Path());
  ASSERT_TRUE(ox::test::PumpUntil([] { return VisiblePreview() != nullptr; }));
  RECT preview{};
  GetWindowRect(VisiblePreview(), &preview);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(edit, MONITOR_DEFAULTTONEAREST), &monitor);
  EXPECT_LE(preview.bottom, monitor.rcWork.bottom);
  EXPECT_GT(preview.bottom - preview.top, 258);
  EXPECT_EQ(preview.right - preview.left - 2, std::max<int>(48, (preview.bottom - preview.top - 2) / 10));
  mouse.MoveTo(POINT{rest_.x + 1, rest_.y});
  EXPECT_TRUE(ox::test::PumpUntil([] { return VisiblePreview() == nullptr; }));
}

// A click on the preview hides it and reaches the edit underneath: a left click there gives the edit the focus.
TEST_F(FilePreview, AClickOnThePreviewHidesItAndReachesTheEdit) {
  const Picture picture(1000, 500, L"ox_preview_click.png");
  ASSERT_TRUE(picture.Saved());
  OpenWindow& window = Open(Window(L"PreviewClick")
                                .Size(700, 320)
                                .Add(Edit(L"Path").At(20, 20, 640, 28))
                                .Add(Edit(L"Other").At(20, 220, 100, 28)));
  const HWND edit = window[L"Path"].Hwnd();
  const HWND other = window[L"Other"].Hwnd();
  // The mouse rests where the preview will show: below the edit's right part, away from the other edit.
  POINT inside{400, 150};
  ClientToScreen(window.Hwnd(), &inside);
  mouse.MoveTo(inside);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  keyboard.Type(picture.Path());
  keyboard.Press(VK_TAB);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other; }));
  ASSERT_TRUE(ox::test::PumpUntil([] { return VisiblePreview() != nullptr; }));
  RECT preview{};
  GetWindowRect(VisiblePreview(), &preview);
  ASSERT_TRUE(PtInRect(&preview, inside));
  // The button alone, where the mouse rests: a move, even onto the same pixel, could hide the preview first.
  INPUT click[2]{};
  click[0].type = click[1].type = INPUT_MOUSE;
  click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  ASSERT_EQ(SendInput(2, click, sizeof(INPUT)), 2u);
  EXPECT_TRUE(ox::test::PumpUntil([] { return VisiblePreview() == nullptr; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
}

// A path that names no previewable file shows nothing.
TEST_F(FilePreview, OtherFilesShowNothing) {
  const Picture picture(100, 100, L"ox_preview_other.png");
  for (const std::wstring& path : {picture.Path() + L".txt", picture.Path() + L"x"}) {
    TypeAndLeave(L"PreviewNone", path);
    ox::test::PumpFor(std::chrono::milliseconds(1200));
    EXPECT_EQ(VisiblePreview(), nullptr);
    CloseAll();
  }
}

}  // namespace
}  // namespace ox::authoring
