// The rectangle that a control's tooltip would take at a point, on a work area narrower than the tooltip's least
// width at the control's resolution: the work area's width bounds it.
#include <gtest/gtest.h>

#include <windows.h>

#include "../../controls/base/dpi_fixture.h"
#include "controls/base/control_type.h"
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

}  // namespace
}  // namespace ox::test
