// The bar that the library draws, on a screen of the test's DPI (this program also runs at 144): its texts take the
// size of the system's menu font on that screen, centred in their options.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "client_top.h"
#include "host/authoring/authored_window_fixture.h"
#include "menu_font_rows.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The rows of a capture that hold a pixel of the colour.
int32_t InkRows(const ox::test::Capture& capture, COLORREF ink, int tolerance) {
  int32_t rows = 0;
  for (int y = 0; y < capture.Height(); ++y)
    rows += capture.Count(RECT{0, y, capture.Width(), y + 1}, ink, tolerance) > 0 ? 1 : 0;
  return rows;
}

class DrawnMenuBarDpi : public AuthoredWindowTest {};

TEST_F(DrawnMenuBarDpi, ItsTextsAreInTheSystemsMenuFontOfTheScreenCentredInTheirOptions) {
  OpenWindow& plain = Open(Window(L"NoBar").Size(240, 100).At(40, 40));
  const int32_t withoutBar = ox::test::ClientTop(plain.Hwnd());
  // Texts without a mnemonic: no underline below them.
  OpenWindow& window = Open(Window(L"DrawnBar")
                                .Size(240, 100)
                                .At(40, 240)
                                .Menu({SubMenu(L"MnuFile", L"File", {Option(L"OptOpen", L"Open", 101)}),
                                       SubMenu(L"MnuHelp", L"Help", {Option(L"OptAbout", L"About", 201)})},
                                      true));
  const HWND hwnd = window.Hwnd();
  ASSERT_EQ(GetMenu(hwnd), nullptr) << "the library draws the bar";
  ox::test::PumpUntil([&] { return !GetUpdateRect(hwnd, nullptr, FALSE); });
  ox::test::PumpPending();
  const int32_t bar = ox::test::ClientTop(hwnd) - withoutBar;
  ASSERT_GT(bar, 1);
  POINT client{0, 0};
  ClientToScreen(hwnd, &client);
  RECT clientRect{};
  GetClientRect(hwnd, &clientRect);
  // The bar's line, without the one-pixel edge below it.
  const ox::test::Capture line =
      ox::test::Capture::Screen(RECT{client.x, client.y - bar, client.x + clientRect.right, client.y - 1});
  const int32_t expected = ox::test::MenuFontRows(L"File Help");
  ASSERT_GT(expected, 0);
  const COLORREF ink = GetSysColor(COLOR_MENUTEXT);
  EXPECT_NEAR(InkRows(line, ink, 60), expected, 1) << "DPI " << ox::test::Screen::Dpi();
  // Each text is centred in its option: the first stands clear of the bar's left end.
  int32_t first = 0;
  while (first < line.Width() && line.Count(RECT{first, 0, first + 1, line.Height()}, ink, 60) == 0) ++first;
  EXPECT_GE(first, ox::test::Screen::Scaled(4));
}

}  // namespace
}  // namespace ox::authoring
