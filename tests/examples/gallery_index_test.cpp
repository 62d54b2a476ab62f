// The gallery's index window: each of its buttons opens its page beside it, through the real library, and closing
// the index closes the pages.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "authored_window_fixture.h"
#include "gallery_index.h"
#include "pages.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using GalleryIndex = AuthoredWindowTest;

RECT FrameOf(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return frame;
}

// Brings a window forward and waits until it stays there: the system's late focus notices for the window that was
// active before can otherwise take the activation back between a button's press and its release, which cancels the
// click.
bool Activate(HWND window) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    SetForegroundWindow(window);
    if (!ox::test::PumpUntil([&] { return GetForegroundWindow() == window; })) continue;
    ox::test::PumpFor(std::chrono::milliseconds(100));
    if (GetForegroundWindow() == window) return true;
  }
  return false;
}

// A window's title, for a failure's message.
std::string TitleOf(HWND window) {
  wchar_t title[256] = L"(none)";
  if (window) GetWindowTextW(window, title, 256);
  char narrow[768] = "";
  WideCharToMultiByte(CP_UTF8, 0, title, -1, narrow, sizeof narrow, nullptr, nullptr);
  return narrow;
}

// Closes the index and waits until its pages and itself are gone.
bool CloseAll(ox::gallery::Index& index) {
  index.Close();
  return ox::test::PumpUntil([&] {
    for (size_t i = 0; i < ox::gallery::Pages().size(); ++i)
      if (index.PageWindow(i)) return false;
    return !index.IsOpen();
  });
}

// The first opening of the pages fills what the library and the system make once and keep: classes, fonts, caches.
// Each page is given the moment its own opening code takes (the table combos open a drop-down, whose size grip the
// system draws with pens of its own).
using WarmUp = AuthoredWindowTest;
TEST_F(WarmUp, TheIndexOpensEveryPage) {
  ox::gallery::Index index(TheHost());
  ASSERT_TRUE(index.Open());
  for (size_t i = 0; i < ox::gallery::Pages().size(); ++i) {
    EXPECT_TRUE(index.ShowPage(i)) << i;
    ox::test::PumpFor(std::chrono::milliseconds(200));
  }
  EXPECT_TRUE(CloseAll(index));
}

TEST_F(GalleryIndex, EveryButtonOpensItsPageBesideTheIndexOnce) {
  ox::gallery::Index index(TheHost());
  ASSERT_TRUE(index.Open());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(index.Hwnd()) != 0; }));
  const std::vector<ox::gallery::Page>& pages = ox::gallery::Pages();
  ASSERT_GE(pages.size(), 12u);
  ox::test::Mouse mouse;
  for (size_t i = 0; i < pages.size(); ++i) {
    ASSERT_TRUE(Activate(index.Hwnd())) << pages[i].name;
    mouse.Click(index.Button(i).Centre());
    // The larger pages take a while to open on a loaded machine.
    ASSERT_TRUE(
        ox::test::PumpUntil([&] { return IsWindowVisible(index.PageWindow(i)) != 0; }, std::chrono::seconds(20)))
        << pages[i].name << ", the foreground window being \"" << TitleOf(GetForegroundWindow()) << "\"";
    // The page comes forward as it opens; let it settle there before the index is brought back.
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetForegroundWindow() == index.PageWindow(i); })) << pages[i].name;
    // Beside the index, whose buttons stay in sight.
    RECT overlap{};
    const RECT indexFrame = FrameOf(index.Hwnd()), pageFrame = FrameOf(index.PageWindow(i));
    EXPECT_FALSE(IntersectRect(&overlap, &indexFrame, &pageFrame)) << pages[i].name;
  }
  // A page that is open already comes forward: no second window.
  const HWND first = index.PageWindow(0);
  ASSERT_TRUE(Activate(index.Hwnd()));
  mouse.Click(index.Button(0).Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetForegroundWindow() == first; }));
  EXPECT_EQ(index.PageWindow(0), first);

  EXPECT_TRUE(CloseAll(index));
}

}  // namespace
}  // namespace ox::authoring
