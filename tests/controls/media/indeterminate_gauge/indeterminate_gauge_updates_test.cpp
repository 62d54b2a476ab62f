// The indeterminate progress control on a library window of the test: its marquee stands still while the window
// withholds its updates or while the gauge is hidden, and moves again once they flow and it shows.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <chrono>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/media/indeterminate_gauge/indeterminate_gauge.h"
#include "core/geometry/rectangle.h"
#include "support/message_sequence.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

// How many of the timer ticks that reach the window over the time repaint it, at once or later, and how many came.
struct Ticks {
  int repainting = 0;
  int all = 0;
};
Ticks TicksOver(HWND hwnd, std::chrono::milliseconds time) {
  MessageRecorder paints;
  paints.Watch(hwnd);
  paints.Only({WM_PAINT});
  Ticks ticks;
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      Sleep(1);
      continue;
    }
    const bool tick = msg.message == WM_TIMER && msg.hwnd == hwnd;
    if (tick) ValidateRect(hwnd, nullptr);
    const size_t before = paints.Count(WM_PAINT);
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    if (!tick) continue;
    ++ticks.all;
    if (paints.Count(WM_PAINT) > before || GetUpdateRect(hwnd, nullptr, FALSE)) ++ticks.repainting;
  }
  return ticks;
}

class GaugeOnALibraryWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!gpclContexteApplication) CContexteApplication::pclCree();
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }
  void SetUp() override {
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ControlType::Window), &object), S_OK);
    window = dynamic_cast<CFenetre*>(object);
    ASSERT_NE(window, nullptr);
    window->bCreeEx(L"Busy", WS_POPUP | WS_VISIBLE, nullptr, nullptr, GetModuleHandleW(nullptr),
                    RECT{60, 60, 320, 140});
    ASSERT_EQ(pclCreeChampParType(kIndeterminateGaugeType, &object), S_OK);
    gauge = dynamic_cast<CChampJaugeInfinie*>(object);
    ASSERT_NE(gauge, nullptr);
    gauge->Hierarchie().pclFenetreMere = window;
    auto& g = gauge->Geometrie();
    g.nLargeur = g.nLargeurClient = 200;
    g.nHauteur = g.nHauteurClient = 24;
    const CRectangle place{10, 10, 200, 24};
    ASSERT_TRUE(gauge->bCreeFenetre(window->hGetHwnd(), 1, nullptr, &place));
    // As the window's opening does once its controls' windows are made: the gauge starts.
    gauge->OnFenetreCreee();
    ASSERT_TRUE(IsWindowVisible(gauge->hGetHwnd()));
    ASSERT_NE(GetWindowLongW(gauge->hGetHwnd(), GWL_STYLE) & PBS_MARQUEE, 0);
  }
  void TearDown() override {
    if (window) window->SetAnimationsInactives(false);
    if (gauge) {
      gauge->DetruitFenetre();
      gauge->nLibereReference();
    }
    if (window) {
      window->Detruit();
      window->nLibereReference();
    }
  }

  CFenetre* window = nullptr;
  CChampJaugeInfinie* gauge = nullptr;
};

// The first marquee bar of the process, and its first library window, make lasting drawing objects.
class WarmUp : public GaugeOnALibraryWindow {};
TEST_F(WarmUp, AMarqueeRuns) { TicksOver(gauge->hGetHwnd(), std::chrono::milliseconds(100)); }

TEST_F(GaugeOnALibraryWindow, TheMarqueeStandsStillWhileItsWindowWithholdsUpdatesAndMovesOnceTheyFlow) {
  ASSERT_TRUE(gauge->bBarreSysteme());
  const HWND hwnd = gauge->hGetHwnd();
  const Ticks flowing = TicksOver(hwnd, std::chrono::milliseconds(300));
  EXPECT_GT(flowing.repainting, 0) << flowing.all << " ticks";
  window->SetAnimationsInactives(true);
  const Ticks withheld = TicksOver(hwnd, std::chrono::milliseconds(300));
  EXPECT_GT(withheld.all, 0) << "the timers still run";
  EXPECT_EQ(withheld.repainting, 0);
  window->SetAnimationsInactives(false);
  const Ticks again = TicksOver(hwnd, std::chrono::milliseconds(300));
  EXPECT_GT(again.repainting, 0) << again.all << " ticks";
}

// A gauge that no window holds (its window is gone, or it was never given one) counts its updates as held back.
TEST_F(GaugeOnALibraryWindow, TheMarqueeStandsStillWithoutAWindow) {
  const HWND hwnd = gauge->hGetHwnd();
  gauge->Hierarchie().pclFenetreMere = nullptr;
  const Ticks alone = TicksOver(hwnd, std::chrono::milliseconds(300));
  gauge->Hierarchie().pclFenetreMere = window;
  EXPECT_GT(alone.all, 0) << "the timers still run";
  EXPECT_EQ(alone.repainting, 0);
  const Ticks again = TicksOver(hwnd, std::chrono::milliseconds(300));
  EXPECT_GT(again.repainting, 0) << again.all << " ticks";
}

TEST_F(GaugeOnALibraryWindow, TheMarqueeStandsStillWhileTheGaugeIsHidden) {
  const HWND hwnd = gauge->hGetHwnd();
  gauge->SetVisibiliteFenetre(SW_HIDE, nullptr, window->hGetHwnd());
  ASSERT_FALSE(IsWindowVisible(hwnd));
  const Ticks hidden = TicksOver(hwnd, std::chrono::milliseconds(300));
  EXPECT_GT(hidden.all, 0) << "the timers still run";
  EXPECT_EQ(hidden.repainting, 0);
  gauge->SetVisibiliteFenetre(SW_SHOW, nullptr, window->hGetHwnd());
  ASSERT_TRUE(IsWindowVisible(hwnd));
  const Ticks shown = TicksOver(hwnd, std::chrono::milliseconds(300));
  EXPECT_GT(shown.repainting, 0) << shown.all << " ticks";
}

}  // namespace
}  // namespace ox::test
