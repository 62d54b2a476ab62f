// A borderless window whose frame image is keyed with magenta, opened through the real library: the window takes
// the shape of the image's other pixels, and the shape follows the image's stretching when the window is resized.
#include <windows.h>
#include <gtest/gtest.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "host/authoring/authored_window_fixture.h"
#include "support/bmp_file.h"
#include "support/holders.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

constexpr int32_t kLargeur = 300;
constexpr int32_t kHauteur = 200;
// The opaque part of the picture; everything else is magenta.
constexpr RECT kOpaque{50, 40, 250, 160};

// Writes a 24-bit picture of the window's size: a blue rectangle on magenta.
std::wstring EcritImage() {
  return ox::test::WriteTemporaryFile(L"shape_frame.bmp", ox::test::BmpFile(kLargeur, kHauteur, [](int x, int y) {
                                        const bool opaque = x >= kOpaque.left && x < kOpaque.right &&
                                                            y >= kOpaque.top && y < kOpaque.bottom;
                                        return opaque ? RGB(30, 80, 200) : RGB(255, 0, 255);
                                      }));
}

class WindowShape : public AuthoredWindowTest {
 protected:
  static void TearDownTestSuite() { DeleteFileW(Image().c_str()); }
  static const std::wstring& Image() {
    static const std::wstring chemin = EcritImage();
    return chemin;
  }
  OpenWindow& OuvreFenetreForme(const wchar_t* nom) {
    Window design(nom);
    design.Size(kLargeur, kHauteur).FrameImage(Image(), true).Resizable(false);
    design.Record().frame = 2;  // borderless: no title strip is added back
    design.Record().titleBar = 0;
    return Open(design);
  }
  // Whether the point of the client area belongs to the window's region.
  static bool bDansForme(HWND fenetre, POINT client) {
    const ox::GdiObject<HRGN> regionHeld(CreateRectRgn(0, 0, 0, 0));
    const HRGN region = regionHeld.get();
    const int genre = GetWindowRgn(fenetre, region);
    POINT ecran = client;
    ClientToScreen(fenetre, &ecran);
    RECT rc{};
    GetWindowRect(fenetre, &rc);
    const bool dedans = genre != ERROR && PtInRegion(region, ecran.x - rc.left, ecran.y - rc.top);
    return dedans;
  }
};

TEST_F(WindowShape, TheWindowTakesTheOutlineOfTheImagesOpaquePixels) {
  OpenWindow& window = OuvreFenetreForme(L"ShapeKeyed");
  ox::test::PumpPending();
  const HWND h = window.Hwnd();
  const ox::GdiObject<HRGN> regionHeld(CreateRectRgn(0, 0, 0, 0));
  const HRGN region = regionHeld.get();
  const int genre = GetWindowRgn(h, region);
  ASSERT_NE(genre, ERROR) << "the window has a region";
  const struct {
    POINT point;
    bool dedans;
  } cas[] = {{{150, 100}, true},  {{60, 50}, true},   {{240, 150}, true}, {{10, 10}, false},
             {{290, 190}, false}, {{150, 20}, false}, {{30, 100}, false}};
  for (const auto& c : cas) EXPECT_EQ(bDansForme(h, c.point), c.dedans) << c.point.x << "," << c.point.y;
  // What the region cuts away is not the window's: the mouse goes through it.
  POINT coin{10, 10};
  ClientToScreen(h, &coin);
  EXPECT_NE(WindowFromPoint(coin), h);
  POINT centre{150, 100};
  ClientToScreen(h, &centre);
  EXPECT_EQ(WindowFromPoint(centre), h);
}

TEST_F(WindowShape, ResizingStretchesTheShapeWithTheImage) {
  OpenWindow& window = OuvreFenetreForme(L"ShapeStretched");
  ox::test::PumpPending();
  const HWND h = window.Hwnd();
  RECT rc{};
  GetWindowRect(h, &rc);
  SetWindowPos(h, nullptr, 0, 0, (rc.right - rc.left) * 2, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
  ox::test::PumpPending();
  // Twice as wide: the opaque part now spans 100 to 500.
  EXPECT_FALSE(bDansForme(h, POINT{80, 100}));
  EXPECT_TRUE(bDansForme(h, POINT{110, 100}));
  EXPECT_TRUE(bDansForme(h, POINT{480, 100}));
  EXPECT_FALSE(bDansForme(h, POINT{520, 100}));
  // And back.
  SetWindowPos(h, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
  ox::test::PumpPending();
  EXPECT_TRUE(bDansForme(h, POINT{80, 100}));
  EXPECT_FALSE(bDansForme(h, POINT{270, 100}));
}

}  // namespace
}  // namespace ox::authoring
