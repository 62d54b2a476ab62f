// The surround window of a control: a ring around the control's native window, with a hole where the control is,
// that stays where it was put and lets the mouse through.
#include <windows.h>

#include <gtest/gtest.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/controller.h"
#include "core/system/owned_handle.h"
#include "support/pump.h"
#include "windows/surround/surround_window.h"

namespace {

// A controller of its own, whose hit tests a class counts: each one asks the control whether it takes the input.
#define COUNTED_HIT_TESTS                                                            \
  CControleur* pclCreeControleur(int32_t) override { return new CControleur(this); } \
  bool bAccepteSaisieContexte() override {                                           \
    ++testsZone;                                                                     \
    return false;                                                                    \
  }                                                                                  \
  int testsZone = 0;

// A control of the library's class inside a top-level window of the library's class, that records the surround
// paints it is asked for.
class ChampEntoure : public CChamp {
 public:
  int32_t nGetType() const override { return static_cast<int32_t>(ox::ControlType::Button); }
  int32_t nGetIdTexteType() const override { return 738; }
  void DessineEntourage(HDC hdc, POINT ptOrigine) override {
    ++peintures;
    origine = ptOrigine;
    if (hdc) SetPixel(hdc, 0, 0, RGB(255, 0, 0));
  }
  int peintures = 0;
  POINT origine{};
  COUNTED_HIT_TESTS
};

class Parent : public CChamp {
 public:
  int32_t nGetType() const override { return static_cast<int32_t>(ox::ControlType::Window); }
  int32_t nGetIdTexteType() const override { return 737; }
  COUNTED_HIT_TESTS
};

class SurroundTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }
  void SetUp() override {
    parent = new Parent;
    parent->bCreeEx(L"Parent", WS_POPUP | WS_VISIBLE, nullptr, nullptr, GetModuleHandleW(nullptr),
                    RECT{0, 0, 400, 300});
    ASSERT_NE(parent->hGetHwnd(), nullptr);
    champ = new ChampEntoure;
    champ->Hierarchie().pclFenetreMere = parent;
    champ->bCreeEx(L"", WS_CHILD | WS_VISIBLE, parent->hGetHwnd(), nullptr, GetModuleHandleW(nullptr),
                   RECT{100, 100, 180, 124});
    ASSERT_NE(champ->hGetHwnd(), nullptr);
    ox::test::PumpPending();
  }
  void TearDown() override {
    champ->CFenetreWin::Detruit();
    champ->Hierarchie().pclFenetreMere = nullptr;
    champ->nLibereReference();
    parent->nLibereReference();
    ox::test::PumpPending();
  }
  Parent* parent = nullptr;
  ChampEntoure* champ = nullptr;
};

TEST_F(SurroundTest, TheRingLiesAroundTheControlWithAHoleWhereItIs) {
  auto* anneau = new CFenImage(*champ, 6, 4);
  anneau->Affiche();
  const HWND hAnneau = anneau->hGetHwnd();
  ASSERT_NE(hAnneau, nullptr);
  RECT rc{};
  GetWindowRect(hAnneau, &rc);
  EXPECT_EQ(rc.left, 94);
  EXPECT_EQ(rc.top, 96);
  EXPECT_EQ(rc.right, 186);
  EXPECT_EQ(rc.bottom, 128);
  EXPECT_TRUE(IsWindowVisible(hAnneau));
  EXPECT_FALSE(IsWindowEnabled(hAnneau));

  const ox::GdiObject<HRGN> hRegionHeld(CreateRectRgn(0, 0, 0, 0));
  const HRGN hRegion = hRegionHeld.get();
  ASSERT_NE(GetWindowRgn(hAnneau, hRegion), ERROR);
  EXPECT_TRUE(PtInRegion(hRegion, 2, 2));
  EXPECT_TRUE(PtInRegion(hRegion, 90, 30));
  EXPECT_FALSE(PtInRegion(hRegion, 6, 4));
  EXPECT_FALSE(PtInRegion(hRegion, 85, 27));
  EXPECT_TRUE(PtInRegion(hRegion, 86, 28));

  // The owner paints its surroundings with its top-left corner at the margins.
  UpdateWindow(hAnneau);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return champ->peintures > 0; }));
  EXPECT_EQ(champ->origine.x, 6);
  EXPECT_EQ(champ->origine.y, 4);
  // The mouse goes through.
  EXPECT_EQ(SendMessageW(hAnneau, WM_NCHITTEST, 0, MAKELPARAM(96, 98)), HTTRANSPARENT);

  anneau->Masque();
  EXPECT_FALSE(IsWindow(hAnneau));
  anneau->nLibereReference();
}

TEST_F(SurroundTest, NoOneButTheRingMovesIt) {
  auto* anneau = new CFenImage(*champ, 6, 4);
  anneau->Affiche();
  anneau->Affiche();  // shown already: nothing more
  const HWND hAnneau = anneau->hGetHwnd();
  SetWindowPos(hAnneau, nullptr, 10, 10, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT rc{};
  GetWindowRect(hAnneau, &rc);
  EXPECT_EQ(rc.left, 94);
  EXPECT_EQ(rc.top, 96);
  EXPECT_EQ(rc.right - rc.left, 92);
  EXPECT_EQ(rc.bottom - rc.top, 32);
  // Released while shown, it goes with its window.
  anneau->nLibereReference();
  EXPECT_FALSE(IsWindow(hAnneau));
}

// The owner and its window hear the hit test that the ring lets through.
TEST_F(SurroundTest, TheOwnerAndItsWindowHearTheRingsHitTest) {
  champ->CreeVue();
  parent->CreeVue();
  ASSERT_NE(champ->pclGetControleur(), nullptr);
  auto* anneau = new CFenImage(*champ, 6, 4);
  anneau->Affiche();
  const HWND hAnneau = anneau->hGetHwnd();
  ASSERT_NE(hAnneau, nullptr);
  const int champAvant = champ->testsZone, parentAvant = parent->testsZone;
  EXPECT_EQ(SendMessageW(hAnneau, WM_NCHITTEST, 0, MAKELPARAM(96, 98)), HTTRANSPARENT);
  EXPECT_EQ(champ->testsZone, champAvant + 1);
  EXPECT_EQ(parent->testsZone, parentAvant + 1);
  anneau->Masque();
  anneau->nLibereReference();
  champ->DetruitVues();
  parent->DetruitVues();
}

}  // namespace
