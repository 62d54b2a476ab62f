// The caption button of the host's activity module, in a window opened by name through the library and clicked
// with the real mouse: it shows the module's glyph in the caption, a click on it runs the module's action, and a
// press that leaves it before the release runs nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

class CaptionButtonEndToEnd : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    host::SetActivityModule(true);
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    host::SetActivityModule(false);
  }
  // The centre of the module's glyph on the screen, found by its colour in the window's frame; none: (-1, -1).
  static POINT Glyphe(HWND hWnd) {
    const ox::test::Capture capture = ox::test::Capture::Window(hWnd, false);
    const COLORREF couleur = host::ActivityGlyphColour();
    long x = 0, y = 0, n = 0;
    for (int j = 0; j < capture.Height(); ++j) {
      for (int i = 0; i < capture.Width(); ++i) {
        if (capture.Pixel(POINT{i, j}) != couleur) continue;
        x += i;
        y += j;
        ++n;
      }
    }
    if (n == 0) return POINT{-1, -1};
    RECT fenetre{};
    GetWindowRect(hWnd, &fenetre);
    return POINT{fenetre.left + x / n, fenetre.top + y / n};
  }
  OpenWindow& OuvreAvecBouton(const wchar_t* nom) {
    OpenWindow& window = Open(Window(nom).Size(320, 160).Title(L"Order"));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Glyphe(window.Hwnd()).x >= 0; }));
    return window;
  }
  ox::test::Mouse mouse;
};

// What a first caption button keeps for the process: the system's caption fonts and the frame's glyphs.
TEST(WarmUp, AFirstCaptionButtonIsDrawnAndClicked) {
  ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
  host::SetActivityModule(true);
  OpenWindow window = TheHost().Open(Window(L"CaptionButtonWarmUp").Size(200, 100).Title(L"Warm-up"));
  ox::test::PumpPending();
  RedrawWindow(window.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
  host::SetActivityModule(false);
}

TEST_F(CaptionButtonEndToEnd, TheButtonShowsInTheCaptionAndAClickRunsTheModulesAction) {
  OpenWindow& window = OuvreAvecBouton(L"CaptionButtonClick");
  const POINT bouton = Glyphe(window.Hwnd());
  ASSERT_GE(bouton.x, 0);
  // It lies in the caption, above the client area.
  POINT client{};
  ClientToScreen(window.Hwnd(), &client);
  EXPECT_LT(bouton.y, client.y);
  EXPECT_GE(host::ActivityButtonGlyphs(), 1);

  mouse.Click(bouton);
  EXPECT_TRUE(ox::test::PumpUntil([] { return host::ActivityButtonClicks() == 1; }));
  EXPECT_TRUE(window.IsOpen());
  EXPECT_NE(GetCapture(), window.Hwnd());
}

TEST_F(CaptionButtonEndToEnd, APressThatLeavesTheButtonBeforeTheReleaseRunsNothing) {
  OpenWindow& window = OuvreAvecBouton(L"CaptionButtonDragOut");
  const POINT bouton = Glyphe(window.Hwnd());
  ASSERT_GE(bouton.x, 0);
  RECT rc{};
  GetClientRect(window.Hwnd(), &rc);
  POINT dehors{rc.right / 2, rc.bottom / 2};
  ClientToScreen(window.Hwnd(), &dehors);

  mouse.Press(bouton);
  mouse.MoveTo(dehors);
  mouse.Release(dehors);
  ox::test::PumpPending();
  EXPECT_EQ(host::ActivityButtonClicks(), 0);
  // The window let the mouse go.
  EXPECT_NE(GetCapture(), window.Hwnd());
}

}  // namespace
}  // namespace ox::authoring
