// A window opened through the library on the display it finds: on a display of 256 colours or fewer it makes one
// palette that holds its colours and hands it to the application's image module; on a true-colour display it makes
// none.
#include <windows.h>
#include <gtest/gtest.h>

#include <stdint.h>

#include "drawing/drawing.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/holders.h"

namespace ox::authoring {
namespace {

constexpr int32_t kPaletteColours = 256;
constexpr int32_t kPaletteModeWindow = 1;

class WindowPaletteEndToEnd : public AuthoredWindowTest {};

TEST_F(WindowPaletteEndToEnd, APaletteDisplayGivesTheWindowAPaletteOfItsColoursForItsPictures) {
  const ox::WindowDc screenDc(nullptr);
  const HDC screen = screenDc.get();
  const int colours = GetDeviceCaps(screen, NUMCOLORS);
  OpenWindow& window = Open(Window(L"Palette")
                                .Size(240, 120)
                                .Background(Rgb(10, 120, 200))
                                .Add(Button(L"Send").Caption(L"Send").At(20, 20, 100, 28)));
  ASSERT_TRUE(window.IsOpen());
  int32_t mode = 0;
  const HPALETTE palette = ox::host::LastImagePalette(&mode);
  if (colours < 0 || colours > kPaletteColours) {
    EXPECT_EQ(palette, nullptr) << "a true-colour display needs no palette";
    return;
  }
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(mode, kPaletteModeWindow);
  PALETTEENTRY entries[kPaletteColours]{};
  ASSERT_EQ(GetPaletteEntries(palette, 0, kPaletteColours, entries), UINT(kPaletteColours));
  bool background = false;
  for (const PALETTEENTRY& entry : entries)
    background = background || (entry.peRed == 10 && entry.peGreen == 120 && entry.peBlue == 200);
  EXPECT_TRUE(background) << "the window's background colour is one of the palette's";
}

}  // namespace
}  // namespace ox::authoring
