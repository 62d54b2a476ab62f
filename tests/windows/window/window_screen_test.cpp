// A window opened by a host program through the library: its title in the caption and its background colour on
// screen, around a label and a button. Set OX_SHEET_DIR to a folder to get a screenshot of it.
#include <gtest/gtest.h>

#include <string>

#include "authoring.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr COLORREF kFond = RGB(40, 120, 180);

Host& ScreenHost() {
  static Host host;
  return host;
}

// The test's window: a title, a colour, a label and a button.
Window Palette(const wchar_t* name) {
  return Window(name)
      .Size(320, 160)
      .Title(L"Palette of colours")
      .Background(kFond)
      .Add(Label(L"Status").Caption(L"Ready").At(16, 16, 200, 24))
      .Add(Button(L"Send").Caption(L"&Send").At(16, 100, 96, 28));
}

// The caches that a first window fills (fonts, brushes, the painter's module) stay for the process.
TEST(WarmUp, AFirstWindowFillsTheLibrarysCaches) {
  Host& host = ScreenHost();
  ASSERT_TRUE(host.Ready()) << host.Failure();
  OpenWindow window = host.Open(Palette(L"Warm"));
  const HWND hWnd = window.Hwnd();
  ox::test::PumpUntil([&] { return IsWindowVisible(hWnd) && !GetUpdateRect(hWnd, nullptr, FALSE); });
  window.Close();
  ox::test::PumpPending();
}

TEST(WindowOnScreen, ItsTitleAndBackgroundShowAroundItsControls) {
  Host& host = ScreenHost();
  ASSERT_TRUE(host.Ready()) << host.Failure();
  OpenWindow window = host.Open(Palette(L"Palette"));
  ASSERT_TRUE(window.IsOpen());
  const HWND hWnd = window.Hwnd();
  ox::test::PumpUntil([&] { return IsWindowVisible(hWnd) && !GetUpdateRect(hWnd, nullptr, FALSE); });
  ox::test::PumpPending();
  wchar_t title[64] = {};
  GetWindowTextW(hWnd, title, 64);
  EXPECT_STREQ(title, L"Palette of colours");
  // A window that names no icon shows the library's.
  EXPECT_NE(SendMessageW(hWnd, WM_GETICON, ICON_SMALL, 0), 0);
  EXPECT_NE(SendMessageW(hWnd, WM_GETICON, ICON_BIG, 0), 0);
  const ox::test::Capture client = ox::test::Capture::Window(hWnd);
  // Away from the controls the window's own colour shows.
  EXPECT_EQ(client.Pixel(POINT{client.Width() - 10, client.Height() - 10}), kFond);
  EXPECT_EQ(client.Pixel(POINT{260, 60}), kFond);
  RECT frame{};
  GetWindowRect(hWnd, &frame);
  EXPECT_TRUE(ox::test::SaveScreenSheet(frame, L"window_on_screen"));
  window.Close();
  ox::test::PumpPending();
  EXPECT_FALSE(IsWindow(hWnd));
}

// A window that keeps the default background colour paints the system's face colour: its background frame draws
// nothing for that colour, and the system never erases the window.
TEST(WindowOnScreen, TheDefaultBackgroundIsTheSystemsFaceColour) {
  Host& host = ScreenHost();
  ASSERT_TRUE(host.Ready()) << host.Failure();
  OpenWindow window =
      host.Open(Window(L"Plain").Size(240, 120).Add(Label(L"Status").Caption(L"Ready").At(16, 16, 100, 24)));
  ASSERT_TRUE(window.IsOpen());
  const HWND hWnd = window.Hwnd();
  ox::test::PumpUntil([&] { return IsWindowVisible(hWnd) && !GetUpdateRect(hWnd, nullptr, FALSE); });
  ox::test::PumpPending();
  const ox::test::Capture client = ox::test::Capture::Window(hWnd);
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  EXPECT_TRUE(client.RegionIs(RECT{140, 40, 230, 110}, face)) << std::hex << client.Pixel(POINT{200, 80});
  EXPECT_TRUE(client.RegionIs(RECT{4, 60, 60, 110}, face));
  window.Close();
  ox::test::PumpPending();
}

// The background colour property of a window changes the colour it paints, and the library's default colour (-2)
// brings the face colour back; the getter answers -1 for it.
TEST(WindowOnScreen, ItsBackgroundColourPropertyRepaintsIt) {
  Host& host = ScreenHost();
  ASSERT_TRUE(host.Ready()) << host.Failure();
  OpenWindow window = host.Open(Window(L"Coloured").Size(240, 120).Background(kFond));
  const HWND hWnd = window.Hwnd();
  ox::test::PumpUntil([&] { return IsWindowVisible(hWnd) && !GetUpdateRect(hWnd, nullptr, FALSE); });
  ox::test::PumpPending();
  const RECT away{120, 40, 230, 110};
  EXPECT_TRUE(ox::test::Capture::Window(hWnd).RegionIs(away, kFond));
  constexpr COLORREF kRouge = RGB(200, 40, 30);
  constexpr int32_t kCouleurBibliotheque = -2;
  struct Cas {
    int32_t argument;
    COLORREF painted;
    std::wstring read;
  };
  for (const Cas& cas : {Cas{static_cast<int32_t>(kRouge), kRouge, std::to_wstring(kRouge)},
                         Cas{kCouleurBibliotheque, GetSysColor(COLOR_3DFACE), L"-1"}}) {
    window.Self().Set(Property::kBackgroundColour, cas.argument);
    ox::test::PumpUntil([&] { return !GetUpdateRect(hWnd, nullptr, FALSE); });
    ox::test::PumpPending();
    EXPECT_TRUE(ox::test::Capture::Window(hWnd).RegionIs(away, cas.painted)) << cas.argument;
    EXPECT_EQ(window.Self().Text(Property::kBackgroundColour), cas.read);
  }
  window.Close();
  ox::test::PumpPending();
}

}  // namespace
}  // namespace ox::authoring
