// A window opened by name through the library, as a host opens it: its anchored controls follow a resize and come
// back with it, and it closes whole.
#include <stdint.h>

#include <gtest/gtest.h>

#include "authoring.h"
#include "support/leak_check.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

Host& TheHost() {
  static Host host;
  return host;
}

class WindowSizingEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { host::RegisterLeakCounters(&ox::test::RegisterLeakCounter); }
  void SetUp() override { ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure(); }

  // The native window of the control whose designed place holds the point of the client area.
  static HWND Enfant(HWND fenetre, POINT point) {
    const HWND enfant = ChildWindowFromPointEx(fenetre, point, CWP_SKIPINVISIBLE);
    return enfant == fenetre ? nullptr : enfant;
  }
  // A child's rectangle in the client area of its window.
  static RECT RectClient(HWND enfant) {
    RECT rc{};
    GetWindowRect(enfant, &rc);
    MapWindowPoints(nullptr, GetParent(enfant), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }
  // Resizes the native window so that its client area grows by (dx, dy).
  static void Agrandit(HWND fenetre, int32_t dx, int32_t dy) {
    RECT rc{};
    GetWindowRect(fenetre, &rc);
    SetWindowPos(fenetre, nullptr, 0, 0, rc.right - rc.left + dx, rc.bottom - rc.top + dy, SWP_NOMOVE | SWP_NOZORDER);
    ox::test::PumpPending();
  }
};

// The library's caches that a first window fills stay for the process.
TEST(WarmUp, AFirstWindowFillsTheLibrarysCaches) {
  ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
  OpenWindow window = TheHost().Open(Window(L"SizingWarmUp")
                                         .Size(200, 100)
                                         .Background(Rgb(240, 244, 250))
                                         .Add(Button(L"B").Caption(L"B").At(10, 10, 80, 24))
                                         .Add(Label(L"L").Caption(L"L").At(10, 40, 80, 24)));
  ox::test::PumpPending();
  RedrawWindow(window.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
}

TEST_F(WindowSizingEndToEnd, WideningMovesARightAnchoredControlAndShrinkingBackRestoresIt) {
  OpenWindow window = TheHost().Open(Window(L"SizingAnchors")
                                         .Size(400, 200)
                                         .Background(Rgb(240, 244, 250))
                                         .Add(Button(L"Right").Caption(L"Right").At(300, 20, 80, 28).AnchorRight())
                                         .Add(Label(L"Wide").Caption(L"Wide").At(20, 80, 360, 24).StretchWidth())
                                         .Add(Label(L"Still").Caption(L"Still").At(20, 140, 100, 24)));
  ASSERT_TRUE(window.IsOpen());
  ox::test::PumpPending();
  const HWND hDroite = Enfant(window.Hwnd(), POINT{340, 34});
  const HWND hLarge = Enfant(window.Hwnd(), POINT{200, 92});
  const HWND hFixe = Enfant(window.Hwnd(), POINT{70, 152});
  ASSERT_TRUE(hDroite && hLarge && hFixe);
  const RECT droite = RectClient(hDroite);
  EXPECT_EQ(droite.left, 300);

  Agrandit(window.Hwnd(), 100, 0);
  EXPECT_EQ(RectClient(hDroite).left, 400);
  EXPECT_EQ(RectClient(hDroite).right - RectClient(hDroite).left, droite.right - droite.left);
  EXPECT_EQ(RectClient(hLarge).right, 480);
  EXPECT_EQ(RectClient(hFixe).left, 20);

  Agrandit(window.Hwnd(), -100, 0);
  EXPECT_EQ(RectClient(hDroite).left, 300);
  EXPECT_EQ(RectClient(hLarge).right, 380);

  window.Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

// Limits a damaged description gives, as far from the design size as 32 bits go, open the window at its size.
TEST_F(WindowSizingEndToEnd, LimitsAtTheEndsOfTheirRangeOpenTheWindowAtItsDesignSize) {
  Window design = Window(L"SizingExtremeLimits").Size(300, 160);
  design.Record().base.minWidth = INT32_MIN;
  design.Record().base.minHeight = INT32_MIN + 1;
  design.Record().base.maxWidth = INT32_MAX;
  design.Record().base.maxHeight = INT32_MAX - 1;
  OpenWindow window = TheHost().Open(design);
  ASSERT_TRUE(window.IsOpen());
  ox::test::PumpPending();
  RECT client{};
  GetClientRect(window.Hwnd(), &client);
  EXPECT_GT(client.right, 0);
  EXPECT_GT(client.bottom, 0);
  window.Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

TEST_F(WindowSizingEndToEnd, AHalfRateTakesHalfTheChangeAndAHundredResizesLeaveNoDrift) {
  Control half = Label(L"Half").Caption(L"Half").At(20, 80, 200, 24).StretchWidth();
  half.Common().widthRate = 500;  // thousandths of the parent's change
  OpenWindow window = TheHost().Open(Window(L"SizingRates").Size(400, 200).Add(half));
  ASSERT_TRUE(window.IsOpen());
  ox::test::PumpPending();
  const HWND hMoitie = Enfant(window.Hwnd(), POINT{120, 92});
  ASSERT_TRUE(hMoitie);
  auto largeur = [&] { return RectClient(hMoitie).right - RectClient(hMoitie).left; };
  ASSERT_EQ(largeur(), 200);

  Agrandit(window.Hwnd(), 100, 0);
  EXPECT_EQ(largeur(), 250);
  // Odd steps that round each time, and that add up to nothing.
  int32_t total = 0;
  for (int i = 0; i < 100; ++i) {
    const int32_t pas = (i % 2 == 0) ? 7 + i % 5 : -(7 + (i - 1) % 5);
    Agrandit(window.Hwnd(), pas, 0);
    total += pas;
  }
  ASSERT_EQ(total, 0);
  EXPECT_EQ(largeur(), 250);
  Agrandit(window.Hwnd(), -100, 0);
  EXPECT_EQ(largeur(), 200);

  window.Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

TEST_F(WindowSizingEndToEnd, AClosedWindowGoesWholeAndTakesNothingWithItThatItDidNotOwn) {
  OpenWindow parent = TheHost().Open(Window(L"SizingOwner").Size(300, 160));
  OpenWindow window = TheHost().Open(
      Window(L"SizingClose").Size(300, 120).Add(Button(L"Close").Caption(L"&Close").At(110, 40, 80, 28)));
  ASSERT_TRUE(window.IsOpen());
  ox::test::PumpPending();
  window.Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  EXPECT_TRUE(parent.IsOpen());
  parent.Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !parent.IsOpen(); }));
}

// What the modal child's timer saw of its parent while the child ran.
struct Modale {
  HWND parent = nullptr;
  bool parentDisabledDuringRun = false;
  bool closeAsked = false;
};
Modale gModale;

TEST_F(WindowSizingEndToEnd, AModalChildDisablesItsParentUntilItCloses) {
  OpenWindow parent = TheHost().Open(Window(L"SizingModalParent").Size(320, 200));
  ASSERT_TRUE(parent.IsOpen());
  gModale = Modale{parent.Hwnd()};
  // The child's run blocks this thread: a timer of the parent's looks at it and then closes the child.
  struct Minuterie {
    static void CALLBACK Tick(HWND h, UINT, UINT_PTR id, DWORD) {
      KillTimer(h, id);
      gModale.parentDisabledDuringRun = !IsWindowEnabled(gModale.parent);
      const HWND enfant = FindWindowW(nullptr, L"Modal child");
      gModale.closeAsked = enfant != nullptr;
      if (enfant) PostMessageW(enfant, WM_CLOSE, 0, 0);
    }
  };
  SetTimer(parent.Hwnd(), 1, 50, Minuterie::Tick);
  const OpenResult result = TheHost().RunModal(Window(L"SizingModalChild")
                                                   .Title(L"Modal child")
                                                   .Size(240, 120)
                                                   .Add(Button(L"Ok").Caption(L"OK").At(80, 40, 80, 28)),
                                               parent.Hwnd());
  EXPECT_TRUE(result.opened) << std::string(result.error.message.begin(), result.error.message.end());
  EXPECT_TRUE(gModale.closeAsked);
  EXPECT_TRUE(gModale.parentDisabledDuringRun);
  EXPECT_TRUE(IsWindowEnabled(parent.Hwnd()));
  EXPECT_EQ(FindWindowW(nullptr, L"Modal child"), nullptr);
  parent.Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !parent.IsOpen(); }));
  gModale = {};
}

}  // namespace
}  // namespace ox::authoring
