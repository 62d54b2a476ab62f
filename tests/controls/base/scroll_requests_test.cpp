// The position that each scroll request asks for, as the scroll-bar control, a control's scrolled content and a
// window's bars all work it out.
#include <gtest/gtest.h>

#include <windows.h>

#include "controls/base/scroll_requests.h"

namespace {

TEST(ScrollRequests, EachCodeMovesWithinTheRange) {
  const ox::PasDefilement pas{10, 80, 345};
  struct Case {
    int32_t code;
    int64_t current;
    int64_t expected;
  };
  const Case cases[] = {
      {SB_LINEUP, 100, 90},      {SB_LINEDOWN, 100, 110},    {SB_PAGEUP, 100, 20},    {SB_PAGEDOWN, 100, 180},
      {SB_THUMBTRACK, 100, 345}, {SB_THUMBPOSITION, 0, 345}, {SB_TOP, 100, 5},        {SB_BOTTOM, 100, 400},
      {SB_ENDSCROLL, 100, 100},  {SB_LINEUP, 8, 5},          {SB_PAGEDOWN, 390, 400}, {SB_LINEDOWN, 400, 400},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nPositionDefilementDemandee(c.code, c.current, pas, 5, 400), c.expected)
        << "code " << c.code << " from " << c.current;
  }
}

TEST(ScrollRequests, AnEmptyRangeKeepsTheMinimum) {
  const ox::PasDefilement pas{10, 80, 50};
  for (const int32_t code : {SB_LINEDOWN, SB_BOTTOM, SB_THUMBTRACK, SB_ENDSCROLL})
    EXPECT_EQ(nPositionDefilementDemandee(code, 0, pas, 0, -20), 0) << code;
}

TEST(ScrollRequests, PageIsFourFifthsOfTheClient) {
  EXPECT_EQ(ox::nPageDefilement(200), 160);
  EXPECT_EQ(ox::nPageDefilement(7), 5);
}

}  // namespace
