// What a nine-zone frame repaints when its control is resized: only the bands that the resize changes.
#include <gtest/gtest.h>

#include <vector>

#include "draw/frames/nine_zone_image.h"

// Found by argument lookup, which searches the global namespace of RECT.
bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

namespace ox::test {
namespace {

// Records every rectangle that the frame asks to repaint.
class RecordingTarget : public IRepaintTarget {
 public:
  // Checks the flags at once and keeps the rectangles in call order, so comparing the whole list
  // also fixes the order in which the bands are reported.
  void Invalide(const RECT& rect, uint32_t drapeaux) override {
    EXPECT_EQ(drapeaux, kInvalidateResized);
    rects.push_back(rect);
  }
  std::vector<RECT> rects;
};

// One flag drives both pairs of edges, while centre, top and bottom say whether those zones are
// drawn. An empty expected list means that nothing may be repainted.
struct ResizeCase {
  const char* name;
  int repeatEdges, centre, top, bottom;
  SIZE before, after;
  std::vector<RECT> expected;
};

// A band starts at the smaller of the old and new sizes less the far margin, and ends at the new
// size. From 100 x 100 to 120 x 90 the right band starts at 100 - 30 = 70 and the bottom one at 90
// - 50 = 40. Stretched edges change along their whole length, so their bands start at the near
// margin: 30 across, 20 down.
TEST(NineZoneResize, InvalidatesTheChangedBands) {
  // Margins: left 30, right 30, top 20, bottom 50.
  const ResizeCase cases[] = {
      {"wider, repeated edges", 1, 1, 1, 1, {100, 100}, {140, 100}, {{70, 0, 140, 100}}},
      {"narrower, stretched edges, centre drawn", 0, 1, 1, 1, {100, 100}, {80, 100}, {{30, 0, 80, 100}}},
      {"wider, stretched edges, no centre",
       0,
       0,
       1,
       1,
       {100, 100},
       {140, 100},
       {{30, 0, 140, 20}, {30, 50, 140, 100}, {70, 0, 140, 100}}},
      {"wider, no centre nor top edge", 0, 0, 0, 1, {100, 100}, {140, 100}, {{30, 50, 140, 100}, {70, 0, 140, 100}}},
      {"taller, repeated edges", 1, 1, 1, 1, {100, 100}, {100, 130}, {{0, 50, 100, 130}}},
      {"taller, stretched, centre drawn", 0, 1, 1, 1, {100, 100}, {100, 130}, {{0, 20, 100, 130}}},
      {"taller, stretched, no centre",
       0,
       0,
       1,
       1,
       {100, 100},
       {100, 130},
       {{0, 20, 30, 130}, {70, 20, 100, 130}, {0, 50, 100, 130}}},
      {"both, repeated", 1, 1, 1, 1, {100, 100}, {120, 90}, {{70, 0, 120, 90}, {0, 40, 120, 90}}},
      {"same size", 0, 0, 1, 1, {100, 100}, {100, 100}, {}},
  };
  for (const ResizeCase& c : cases) {
    CImageCadre frame;
    frame.bRepeteHautBas = frame.bRepeteGaucheDroite = c.repeatEdges;
    frame.abZones[kNineZoneCentre] = c.centre;
    frame.abZones[1] = c.top;
    frame.abZones[7] = c.bottom;
    // The side edges stay drawn in all the cases, which is why the taller, stretched one without a
    // centre expects a band on both sides.
    frame.abZones[3] = frame.abZones[5] = 1;
    RecordingTarget target;
    frame.InvalideRedimension(target, c.before.cx, c.before.cy, c.after.cx, c.after.cy);
    EXPECT_EQ(target.rects, c.expected) << c.name;
  }
}

// Heights use the doubled margins and side widths the plain ones: the sides start at 40 but are 30
// wide (270 = 300 - 30), and the bottom band starts at 300 - 100 = 200.
TEST(NineZoneResize, SideBandsUseTheUnscaledMargins) {
  CImageCadre frame;
  frame.bRepeteHautBas = 1;
  frame.abZones[kNineZoneCentre] = 0;
  frame.SetDpi(192, 192);  // clears the repeat flags; scaled margins 60, 60, 40, 100
  RecordingTarget target;
  frame.InvalideRedimension(target, 300, 300, 300, 320);
  const std::vector<RECT> expected{{0, 40, 30, 320}, {270, 40, 300, 320}, {0, 200, 300, 320}};
  EXPECT_EQ(target.rects, expected);
}

}  // namespace
}  // namespace ox::test
