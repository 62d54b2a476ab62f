// The custom shape's bookkeeping: a rebuild that stops early leaves no rebuild marker, the region the window keeps is
// its own (the system holds another copy), switching the shape off takes the region away, and frame-image data too
// short to be a picture is refused.
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "controls/base/control_geometry.h"
#include "core/system/owned_handle.h"
#include "window_fixture.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_remembered.h"

namespace ox::test {
namespace {

class WindowShapeBookkeeping : public WindowTest {
 protected:
  static bool bARegion(HWND h) {
    const ox::GdiObject<HRGN> regionHeld(CreateRectRgn(0, 0, 0, 0));
    const HRGN region = regionHeld.get();
    const bool bRegion = GetWindowRgn(h, region) != ERROR;
    return bRegion;
  }
};

TEST_F(WindowShapeBookkeeping, ARebuildWithoutAFrameImageStopsWithoutItsMarkerOrARegion) {
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP | WS_VISIBLE);
  fenetre->SetFormePersonnalisee(true);
  EXPECT_EQ(fenetre->Cadre().bRegionEnCours, 0);
  EXPECT_FALSE(fenetre->Cadre().regionFenetre);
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
  fenetre->Cadre().regionFenetre.reset(region);
  fenetre->SetFormePersonnalisee(false);
  EXPECT_FALSE(fenetre->Cadre().regionFenetre);
  EXPECT_FALSE(bARegion(fenetre->hGetHwnd()));
}

TEST_F(WindowShapeBookkeeping, FrameImageDataOf520BytesOrLessIsRefused) {
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP | WS_VISIBLE);
  const std::vector<uint8_t> octets(520, 0x42);
  EXPECT_FALSE(fenetre->bChargeImageCadreMemoire(octets.data(), uint32_t(octets.size())));
  EXPECT_FALSE(fenetre->bChargeImageCadreMemoire(nullptr, 4096));
  EXPECT_EQ(fenetre->Cadre().pclSourceImageCadre, nullptr);
}

// A button whose picture is cut out: what it paints is its shape.
class BoutonDecoupe : public ChampTest {
 public:
  bool bImageDecoupee() override { return true; }
};

// Shaped buttons that stick out of the client area: the window grows by the largest overshoot, keeps that growth
// (its extension) over later rebuilds, and the buttons' places join the region.
TEST_F(WindowShapeBookkeeping, AShapedButtonBeyondTheClientAreaWidensTheWindowByItsOvershootOnce) {
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP | WS_VISIBLE);
  const HWND hWnd = fenetre->hGetHwnd();
  RECT avant{};
  GetWindowRect(hWnd, &avant);
  RECT client{};
  GetClientRect(hWnd, &client);
  fenetre->Geometrie().nLargeurClient = client.right;
  fenetre->Geometrie().nHauteurClient = client.bottom;
  const auto ajoute = [&](int32_t x, int32_t w) {
    BoutonDecoupe* bouton = AjouteChamp(fenetre, new BoutonDecoupe, x, 20, w, 30);
    fenetre->FocusFenetre().lstChamps.pInsere(bouton, false);
  };
  ajoute(client.right - 30, 60);  // 30 beyond the right edge
  ajoute(client.right - 10, 30);  // 20 beyond
  for (int rebuild = 0; rebuild < 2; ++rebuild) {
    // As a rebuild of the region does.
    fenetre->MetAJourTailleDessin();
    ox::GdiObject<HRGN> region(CreateRectRgn(0, 0, 10, 10));
    fenetre->EtendPourBoutonsDecoupes(region);
    RECT apres{};
    GetWindowRect(hWnd, &apres);
    EXPECT_EQ(apres.right - apres.left, avant.right - avant.left + 30) << rebuild;
    EXPECT_EQ(fenetre->Memorisation().nExtensionLargeur, 30) << rebuild;
    EXPECT_EQ(fenetre->Memorisation().nExtensionHauteur, 0) << rebuild;
    // The button's own place joins the region (window coordinates).
    POINT dedans{client.right + 20, 35};
    ClientToScreen(hWnd, &dedans);
    RECT fenetreRc{};
    GetWindowRect(hWnd, &fenetreRc);
    EXPECT_TRUE(PtInRegion(region.get(), dedans.x - fenetreRc.left, dedans.y - fenetreRc.top)) << rebuild;
  }
}

}  // namespace
}  // namespace ox::test
