// The rectangle that a control's tooltip would take at a point, on a work area narrower than the tooltip's least
// width at the control's resolution: the work area's width bounds it.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include "../../controls/base/dpi_fixture.h"
#include "controls/base/control_type.h"
#include "core/colours/colour.h"
#include "draw/tooltips/tooltip.h"

namespace ox::test {
namespace {

using TooltipRectangle = ControlsAtDpi<CChamp, ::testing::Test, Drawing::kLibraryAlone>;

RECT WorkArea(HWND window) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

TEST_F(TooltipRectangle, IsNoWiderThanAWorkAreaNarrowerThanItsLeastWidth) {
  // At 4800 dpi the least width of 200 pixels at 96 dpi is 10000 pixels, wider than any screen here.
  Open(4800);
  CChamp& label = Make(static_cast<int32_t>(ControlType::Label));
  Show(label, Place(label, RECT{0, 0, 1, 1}), false);
  label.SetTexteBulle(L"Short");
  const RECT work = WorkArea(label.hGetHwnd());
  ASSERT_LT(work.right - work.left, label.nDpiDepuis96(200));

  CInfoBulle tooltip(window->hGetHwnd(), window);
  RECT rect = {};
  CCadreLibelle look;
  tooltip.CalculeBulle(label, false, rect, look, work.left + 10, work.top + 10);
  EXPECT_EQ(rect.right - rect.left, (work.right - work.left) + label.nDpiDepuis96(4));
  EXPECT_EQ(rect.left, work.left);
}

// The tooltip's colours go to the system's tooltip window and into the look it paints with; -3 stands for the
// default colour of each. A tool exists once it is added, and only on its own window.
TEST_F(TooltipRectangle, ColoursReachTheTipAndItsLookAndToolsAreFoundByWindow) {
  Open(96);
  CChamp& label = Make(static_cast<int32_t>(ControlType::Label));
  Show(label, Place(label, RECT{0, 0, 80, 20}), false);
  label.SetTexteBulle(L"Tip");
  CInfoBulle tooltip(window->hGetHwnd(), window);
  ASSERT_NE(tooltip.hGetFenetre(), nullptr);
  EXPECT_FALSE(tooltip.bOutilExiste(label.hGetHwnd()));
  ASSERT_TRUE(tooltip.AjouteOutil(label.hGetHwnd(), L"Tip"));
  EXPECT_TRUE(tooltip.bOutilExiste(label.hGetHwnd()));
  EXPECT_FALSE(tooltip.bOutilExiste(window->hGetHwnd()));

  struct Case {
    uint32_t background, text;
    uint32_t storedBackground, storedText;
  } cases[] = {
      {RGB(250, 240, 10), RGB(20, 30, 200), RGB(250, 240, 10), RGB(20, 30, 200)},
      {ox::kTooltipColourDefault, ox::kTooltipColourDefault, kCouleurFondBulle, kCouleurTexteBulle},
      {ox::kTooltipColourDefault, RGB(1, 2, 3), kCouleurFondBulle, RGB(1, 2, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.background << " " << c.text);
    tooltip.SetCouleurs(c.background, c.text);
    EXPECT_EQ(COLORREF(SendMessageW(tooltip.hGetFenetre(), TTM_GETTIPBKCOLOR, 0, 0)), nCouleurRGB(c.storedBackground));
    EXPECT_EQ(COLORREF(SendMessageW(tooltip.hGetFenetre(), TTM_GETTIPTEXTCOLOR, 0, 0)), nCouleurRGB(c.storedText));
    RECT rect = {};
    CCadreLibelle look;
    tooltip.CalculeBulle(label, false, rect, look, 10, 10);
    EXPECT_EQ(look.nCouleurFond, c.storedBackground);
    EXPECT_EQ(look.styleLibelle.nGetCouleurFond(), c.storedBackground);
    EXPECT_EQ(look.styleLibelle.nGetCouleur(), c.storedText);
  }
}

}  // namespace
}  // namespace ox::test
