// The custom shape's bookkeeping: a rebuild that stops early leaves no rebuild marker, the region the window keeps is
// its own (the system holds another copy), switching the shape off takes the region away, and frame-image data too
// short to be a picture is refused.
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "window_fixture.h"

namespace ox::test {
namespace {

class WindowShapeBookkeeping : public WindowTest {
 protected:
  static bool bARegion(HWND h) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool bRegion = GetWindowRgn(h, region) != ERROR;
    DeleteObject(region);
    return bRegion;
  }
};

TEST_F(WindowShapeBookkeeping, ARebuildWithoutAFrameImageStopsWithoutItsMarkerOrARegion) {
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP | WS_VISIBLE);
  fenetre->SetFormePersonnalisee(true);
  EXPECT_EQ(fenetre->Cadre().bRegionEnCours, 0);
  EXPECT_EQ(fenetre->Cadre().hRegionFenetre, nullptr);
  EXPECT_FALSE(bARegion(fenetre->hGetHwnd()));
}

TEST_F(WindowShapeBookkeeping, TheWindowKeepsItsOwnCopyOfTheRegionItGaveTheSystem) {
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP | WS_VISIBLE);
  HRGN region = CreateEllipticRgn(0, 0, 200, 100);
  fenetre->SetRegion(region, true);
  // The window's own region stays usable after the system took its copy.
  RECT boite{};
  EXPECT_EQ(GetRgnBox(region, &boite), COMPLEXREGION);
  EXPECT_TRUE(bARegion(fenetre->hGetHwnd()));
  fenetre->Cadre().bFormePersonnalisee = 1;
  fenetre->Cadre().hRegionFenetre = region;
  fenetre->SetFormePersonnalisee(false);
  EXPECT_EQ(fenetre->Cadre().hRegionFenetre, nullptr);
  EXPECT_FALSE(bARegion(fenetre->hGetHwnd()));
}

TEST_F(WindowShapeBookkeeping, FrameImageDataOf520BytesOrLessIsRefused) {
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP | WS_VISIBLE);
  const std::vector<uint8_t> octets(520, 0x42);
  EXPECT_FALSE(fenetre->bChargeImageCadreMemoire(octets.data(), uint32_t(octets.size())));
  EXPECT_FALSE(fenetre->bChargeImageCadreMemoire(nullptr, 4096));
  EXPECT_EQ(fenetre->Cadre().pclSourceImageCadre, nullptr);
}

}  // namespace
}  // namespace ox::test
