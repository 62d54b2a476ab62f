// The image popup: it shows its owner's bitmap, never erases its background, and paints nothing before the owner
// gave it a picture; the owned-object helpers.
#include "dialogs/image_popup/image_popup.h"
#include "bridge/lifecycle/process_lifecycle.h"

#include "core/system/desktop_composition.h"
#include "core/system/owned_handle.h"

#include <gtest/gtest.h>

#include "support/pump.h"
#include "support/screen.h"

namespace {

class ImagePopup : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
};

TEST_F(ImagePopup, ShowsTheOwnersBitmapAndNeverErases) {
  ox::MemoryDc memory;
  ox::GdiObject<HBITMAP> bitmap;
  {
    const ox::WindowDc screen(nullptr);
    memory.reset(CreateCompatibleDC(screen.get()));
    bitmap.reset(CreateCompatibleBitmap(screen.get(), 40, 20));
  }
  const ox::ScopedSelect selected(memory.get(), bitmap.get());
  const RECT all = {0, 0, 40, 20};
  FillRect(memory.get(), &all, ox::GdiObject<HBRUSH>(CreateSolidBrush(RGB(255, 0, 0))).get());

  auto* popup = new CFenetreImage;
  popup->nStyleEtendu = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  popup->bCreeEx(L"", 0, nullptr, nullptr, GetModuleHandleW(nullptr), RECT{200, 200, 240, 220});
  HWND window = popup->hGetHwnd();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & WS_POPUP, WS_POPUP);
  EXPECT_TRUE(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  // Before its fields are set it erases nothing and paints nothing.
  const ox::MemoryDc target(CreateCompatibleDC(nullptr));
  EXPECT_EQ(SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.get()), 0), 1);

  popup->hdcMemoire = memory.get();
  popup->nLargeur = 40;
  popup->nHauteur = 20;
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
  UpdateWindow(window);
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const ox::test::Capture capture = ox::test::Capture::Window(window);
    return capture.RegionIs(RECT{0, 0, 40, 20}, RGB(255, 0, 0));
  }));
  DestroyWindow(window);
  popup->nLibereReference();
}

struct Counted {
  explicit Counted(int& deaths) : deaths(deaths) {}
  ~Counted() { ++deaths; }
  int& deaths;
};

TEST(OwnedObjects, ReplacingAnObjectByItselfDeletesNothing) {
  int deaths = 0;
  Counted* slot = new Counted(deaths);
  Counted* same = slot;
  EXPECT_EQ(RemplaceObjetPossede(slot, same), same);
  EXPECT_EQ(deaths, 0);
  EXPECT_NE(RemplaceObjetPossede(slot, new Counted(deaths)), same);
  EXPECT_EQ(deaths, 1);
  RemplaceObjetPossede<Counted>(slot, nullptr);
  EXPECT_EQ(deaths, 2);
  EXPECT_FALSE(bTesteObjet(nullptr));
}

TEST(DesktopComposition, AnswersNothingWithoutAWindowOrWithoutComposition) {
  EXPECT_FALSE(bRenduNCActif(nullptr));
  HWND window =
      CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  // The frame is rendered by the manager only while it composes.
  if (!bCompositionDWMActive()) EXPECT_FALSE(bRenduNCActif(window));
  // The library is looked up once: the second answer is the first.
  EXPECT_EQ(bChargeDWM(), bChargeDWM());
  DestroyWindow(window);
}

}  // namespace
