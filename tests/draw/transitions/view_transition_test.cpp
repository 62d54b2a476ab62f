// View transitions: every blit kind shows the old picture at 0, the new one at 1 and its own geometry halfway;
// the sheet of all of them, the 3D flips included, is written for a person to look at. Property transitions reach their
// end value.
#include "draw/transitions/view_transition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/system/owned_handle.h"
#include "draw/transitions/flip_transition.h"
#include "draw/transitions/property_transition.h"
#include "support/memory_bitmap.h"
#include "support/screen.h"

namespace {

using ox::test::MemoryBitmap;
using ox::test::Near;

// Halves and quarters of both sides are whole numbers (40 and 20, 30 and 15), so the probes need
// no allowance for rounded edges.
constexpr int kW = 80, kH = 60;
constexpr COLORREF kOld = RGB(200, 30, 30), kNew = RGB(30, 60, 200), kThird = RGB(40, 170, 60);
// Targets start in this white, which is far from all three picture colours, so a pixel a kind
// leaves alone can be told from a drawn one.
constexpr COLORREF kUntouched = RGB(255, 255, 255);

void Fill(HDC hdc, const RECT& rect, COLORREF colour) {
  FillRect(hdc, &rect, ox::GdiObject<HBRUSH>(CreateSolidBrush(colour)).get());
}

// A solid picture with a light mark in one quarter, so that the sheet shows which way a picture turns.
void Paint(CDCMemoire& picture, COLORREF colour, const RECT& mark) {
  // A failed assertion leaves only this helper; the test that called it goes on.
  ASSERT_TRUE(picture.bCree(nullptr, kW, kH, 32, ox::kMemoryDeviceDib | ox::kMemoryTopDown));
  Fill(picture.hDC, RECT{0, 0, kW, kH}, colour);
  // An empty rectangle draws no mark, which is how the third picture stays plain.
  Fill(picture.hDC, mark, RGB(250, 230, 120));
}

// A transition between the two pictures over the whole target.
struct Fixture {
  explicit Fixture(int32_t kind) : transition(kind, RECT{0, 0, kW, kH}) {
    // The old mark covers 4 to 15 in both directions. The new one covers columns 64 to 75 and rows
    // 44 to 55. The two never overlap, so a mark seen in a frame tells which picture it came from
    // and how far that moved.
    Paint(*transition.pclImageAvant(), kOld, RECT{4, 4, 16, 16});
    Paint(*transition.pclImageApres(), kNew, RECT{kW - 16, kH - 16, kW - 4, kH - 4});
    // Only some kinds have a third picture; for the others the pointer is null.
    if (CDCMemoire* third = transition.pclImageTierce()) Paint(*third, kThird, RECT{0, 0, 0, 0});
  }
  // The progress goes in as given, without easing, so 0.5 is halfway in the geometry too. Each
  // call draws on a fresh target.
  COLORREF At(double p, int x, int y) {
    MemoryBitmap target(kW, kH, kUntouched);
    transition.DessineDans(target.Dc(), p);
    return target.Pixel(x, y);
  }
  CTransitionVueGdi transition;
};

// How far, per channel, a colour may stand from the one expected.
constexpr int kColourTolerance = 12;

// The sums are done in int, so two bytes cannot overflow. For kOld and kNew the result is (115,
// 45, 115).
COLORREF Mix(COLORREF a, COLORREF b) {
  return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

constexpr int32_t kKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 19, 20, 21, 27, 30, 31, 1200, 15, 26};

// The picture is copied into a bitmap of the same class first, so both sides are compared in one
// format. Every pixel must match, with no tolerance.
bool SameAs(const MemoryBitmap& seen, const CDCMemoire& picture) {
  MemoryBitmap expected(kW, kH);
  BitBlt(expected.Dc(), 0, 0, kW, kH, picture.hDC, 0, 0, SRCCOPY);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      if (seen.Raw(x, y) != expected.Raw(x, y)) return false;
  return true;
}

TEST(ViewTransition, EveryKindShowsTheOldPictureAtZeroAndTheNewOneAtOne) {
  // This includes the kinds that stretch, skew or blend on the way, and kind 15, which draws
  // nothing in between: at 0 and 1 each must give an exact copy of its picture.
  for (int32_t kind : kKinds) {
    Fixture f(kind);
    MemoryBitmap start(kW, kH, kUntouched), end(kW, kH, kUntouched);
    f.transition.DessineDans(start.Dc(), 0.0);
    f.transition.DessineDans(end.Dc(), 1.0);
    EXPECT_TRUE(SameAs(start, *f.transition.pclImageAvant())) << "kind " << kind;
    EXPECT_TRUE(SameAs(end, *f.transition.pclImageApres())) << "kind " << kind;
  }
}

struct Halfway {
  int32_t kind;
  double p;
  POINT point;
  // 0 stands for the even mix of kOld and kNew; no row expects real black, so the value is free
  // for this.
  COLORREF expected;  // kUntouched: nothing drawn there
  const char* what;
};

const Halfway kHalfway[] = {
    {1, 0.5, {30, 30}, 0, "cross-fade: half of each"},
    {2, 0.5, {30, 30}, kNew, "push right: the new picture comes in at the left"},
    {2, 0.5, {50, 30}, kOld, "push right: the old one moves right"},
    {3, 0.5, {30, 30}, kOld, "push left: the old picture moves left"},
    {3, 0.5, {50, 30}, kNew, "push left: the new one comes in at the right"},
    {4, 0.5, {40, 20}, kOld, "push up: the old picture above"},
    {4, 0.5, {40, 40}, kNew, "push up: the new one below"},
    {5, 0.5, {40, 20}, kNew, "push down: the new picture above"},
    {5, 0.5, {40, 40}, kOld, "push down: the old one below"},
    {6, 0.5, {30, 30}, kNew, "cover from the left"},
    {6, 0.5, {50, 30}, kOld, "cover from the left: the rest stays"},
    {7, 0.5, {30, 30}, kOld, "cover from the right: the left stays"},
    {7, 0.5, {50, 30}, kNew, "cover from the right"},
    {8, 0.5, {40, 20}, kOld, "cover from the bottom: the top stays"},
    {8, 0.5, {40, 40}, kNew, "cover from the bottom"},
    {9, 0.5, {40, 20}, kNew, "cover from the top"},
    {9, 0.5, {40, 40}, kOld, "cover from the top: the bottom stays"},
    {10, 0.25, {40, 30}, kOld, "shrink: the old picture in the middle"},
    {10, 0.25, {5, 5}, kUntouched, "shrink: the edges are left"},
    {10, 0.75, {40, 30}, kUntouched, "then the corners: the middle is left"},
    {10, 0.75, {5, kH - 5}, kNew, "then the corners: the new quarters grow"},
    {11, 0.5, {40, 30}, kOld, "corners: the old picture in the middle"},
    {11, 0.5, {5, kH - 5}, kNew, "corners: the bottom quarters are copied"},
    {11, 0.5, {18, 12}, 0, "corners: the top quarters are blended"},
    {12, 0.5, {40, 30}, kNew, "grow: the new picture in the middle"},
    {12, 0.5, {5, 50}, kOld, "grow: the old one around it"},
    {13, 0.25, {40, 30}, kOld, "skew: the old picture leans"},
    {13, 0.25, {kW - 2, 5}, kUntouched, "skew: its top-right corner drops"},
    {13, 0.25, {2, kH - 5}, kUntouched, "skew: its bottom-left corner moves in"},
    {13, 0.75, {40, 30}, kNew, "skew: then the new picture straightens"},
    {14, 0.25, {40, 30}, kOld, "skew: the old picture leans the other way"},
    {14, 0.25, {2, 5}, kUntouched, "skew: its top-left corner drops"},
    {14, 0.25, {kW - 2, kH - 5}, kUntouched, "skew: its bottom-right corner moves in"},
    {19, 0.25, {40, 30}, kOld, "flip: the old face narrows"},
    {19, 0.25, {10, 30}, kUntouched, "flip: the sides are left"},
    {19, 0.75, {40, 30}, kNew, "flip: the new face widens"},
    {20, 0.25, {40, 30}, kOld, "flip: the old face narrows"},
    {20, 0.75, {10, 30}, kUntouched, "flip: the sides are left"},
    {21, 0.5, {40, 30}, kThird, "through the background: only the third picture"},
    {27, 0.5, {70, 30}, kOld, "shrink right: the old picture against the right edge"},
    {27, 0.5, {10, 30}, kNew, "shrink right: the new one behind"},
    {30, 0.25, {40, 30}, kOld, "flip about the horizontal axis"},
    {30, 0.25, {40, 5}, kUntouched, "flip: above and below are left"},
    {31, 0.75, {40, 30}, kNew, "flip: the new face"},
    {1200, 0.5, {40, 45}, kOld, "drop: the old picture moves down"},
    {1200, 0.5, {40, 10}, kUntouched, "drop: the rows above are left"},
    {15, 0.5, {40, 30}, kUntouched, "a kind without frames draws nothing on the way"},
};

TEST(ViewTransition, EveryKindDrawsItsOwnGeometryOnTheWay) {
  for (const Halfway& c : kHalfway) {
    Fixture f(c.kind);
    const COLORREF seen = f.At(c.p, int(c.point.x), int(c.point.y));
    // Turns the 0 of the blended rows into the colour they must show, (115, 45, 115).
    const COLORREF expected = c.expected != 0 ? c.expected : Mix(kOld, kNew);
    EXPECT_TRUE(Near(seen, expected, kColourTolerance))
        << c.what << " (kind " << c.kind << ", p " << c.p << "): 0x" << std::hex << seen;
  }
}

// The sheet: a row per kind, its frames at 0, 1/4, 1/2, 3/4 and 1, for a person to look at.
TEST(ViewTransition, SheetOfEveryKind) {
  constexpr double kSteps[] = {0.0, 0.25, 0.5, 0.75, 1.0};
  constexpr int kGap = 8, kLabel = 48;
  constexpr int32_t kFlips[] = {ox::kTransitionFlipHorizontalAxis, ox::kTransitionFlipVerticalAxis};
  // 23 kinds and 2 flips give 25 rows, so the sheet is 25 * 68 + 8 = 1708 pixels high.
  const int rows = int(std::size(kKinds) + std::size(kFlips));
  MemoryBitmap sheet(kLabel + 5 * (kW + kGap), rows * (kH + kGap) + kGap, RGB(236, 238, 242));
  SetBkMode(sheet.Dc(), TRANSPARENT);
  // Takes the drawing as a callable because the flips are of another class than the blit kinds but
  // share the layout. Each frame goes through a cell of its own, as the transitions draw at the
  // origin.
  auto Row = [&](int row, int32_t kind, auto&& draw) {
    const int y = kGap + row * (kH + kGap);
    const std::wstring label = std::to_wstring(kind);
    TextOutW(sheet.Dc(), 6, y + kH / 2 - 7, label.c_str(), int(label.size()));
    for (int column = 0; column < 5; ++column) {
      MemoryBitmap cell(kW, kH, kUntouched);
      draw(cell.Dc(), kSteps[column]);
      BitBlt(sheet.Dc(), kLabel + column * (kW + kGap), y, kW, kH, cell.Dc(), 0, 0, SRCCOPY);
    }
  };
  int row = 0;
  for (int32_t kind : kKinds) {
    Fixture f(kind);
    // The steps pass through Adoucit here, so the columns show evenly spaced moments in time
    // rather than evenly spaced geometry.
    Row(row++, kind, [&](HDC hdc, double p) { f.transition.DessineDans(hdc, f.transition.Adoucit(p)); });
  }
  // The 3D flips, over the view's background (the third picture).
  for (int32_t kind : kFlips) {
    CEffetRetournement flip(nullptr, RECT{0, 0, kW, kH}, kind);
    // The order is pictures first, then bDemarre, then frames. The third picture is used without a
    // null check, as both flip kinds have one.
    Paint(*flip.pclImageAvant(), kOld, RECT{4, 4, 16, 16});
    Paint(*flip.pclImageApres(), kNew, RECT{kW - 16, kH - 16, kW - 4, kH - 4});
    Paint(*flip.pclImageTierce(), kThird, RECT{0, 0, 0, 0});
    ASSERT_TRUE(flip.bDemarre());
    // The row number runs on from the loop above, which puts the flips below the blit kinds.
    Row(row++, kind, [&](HDC hdc, double p) { flip.DessineDans(hdc, flip.Adoucit(p)); });
  }
  EXPECT_TRUE(ox::test::SaveSheet(sheet, L"view_transitions"));
}

TEST(ViewTransition, CornersAtHalfwayShowEachQuarterOfTheNewPictureAtHalfSize) {
  Fixture f(11);
  MemoryBitmap target(kW, kH, kUntouched);
  f.transition.DessineDans(target.Dc(), 0.5);
  // The bottom-right quarter holds the new picture's mark, at half its size, in the corner.
  EXPECT_TRUE(Near(target.Pixel(kW - 5, kH - 5), RGB(250, 230, 120), kColourTolerance));
  // The new picture's 40 x 30 quarter is drawn as 20 x 15, at columns 60 to 79 and rows 45 to 59.
  // Its mark shrinks to columns 72 to 77 and rows 52 to 57, so (75, 55) is in the mark, (68, 48)
  // in the quarter beside it, and (58, 43) outside the quarter.
  EXPECT_TRUE(Near(target.Pixel(kW - 12, kH - 12), kNew, kColourTolerance));
  EXPECT_TRUE(Near(target.Pixel(kW - 22, kH - 17), kOld, kColourTolerance)) << "the quarter is 20 x 15";
}

TEST(ViewTransition, EasingIsSlowAtBothEndsAndExactAtOne) {
  // Equality is needed at 1, not closeness: only a progress of exactly 1 is sure to give the plain
  // new picture.
  EXPECT_EQ(ox::dAdoucissement(1.0), 1.0);
  EXPECT_EQ(ox::dAdoucissement(0.0), 0.0);
  // By half the time more than 85 percent of the way is done, so the curve is not symmetric about
  // its middle.
  EXPECT_GT(ox::dAdoucissement(0.5), 0.85);
  CTransitionVueGdi push(2, RECT{0, 0, kW, kH}), fade(1, RECT{0, 0, kW, kH});
  EXPECT_NEAR(push.Adoucit(0.5), ox::dAdoucissement(0.5), 1e-12);
  EXPECT_EQ(fade.Adoucit(0.5), 0.5) << "the cross-fade is linear, whatever parameter 1 says";
  fade.SetParametre(ox::kTransitionEasing, 1);
  // The same result before and after setting the parameter shows that the cross-fade ignores it.
  EXPECT_EQ(fade.Adoucit(0.5), 0.5);
}

TEST(ViewTransition, BandAndCoverParametersChangeThePushes) {
  Fixture up(4);
  up.transition.SetParametre(ox::kTransitionCover, 1);
  EXPECT_EQ(up.At(0.5, 40, 20), kOld) << "the old picture stays under the cover";
  // Row 20 would show the old colour in a plain push as well, which would have moved row 50 there.
  // The mark at its place of rest is what proves that nothing moved.
  EXPECT_EQ(up.At(0.5, 8, 8), RGB(250, 230, 120)) << "and does not move";
  Fixture band(6);
  band.transition.SetParametre(ox::kTransitionBand, 20);
  // Half a band of 20 would cover only 10 columns and leave x = 30 old; the full width at 0.5
  // covers 40.
  EXPECT_EQ(band.At(0.5, 30, 30), kNew) << "a cover travels the whole width whatever the band";
  Fixture drop(1200);
  drop.transition.SetParametre(ox::kTransitionBand, 20);
  // Half of 20 is 10 rows: row 5 is left bare, and row 15 shows the old picture's row 5.
  EXPECT_EQ(drop.At(0.5, 40, 5), kUntouched);
  EXPECT_EQ(drop.At(0.5, 40, 15), kOld) << "the drop moves by half the band";
  // A push down by a band moves the old look by half the band, with the band's bottom lines above it.
  Fixture down(5);
  down.transition.SetParametre(ox::kTransitionBand, 20);
  // The old mark's rows 4 to 15 have become rows 14 to 25, so row 20 is inside it and row 12 above
  // it.
  EXPECT_EQ(down.At(0.5, 8, 20), RGB(250, 230, 120)) << "the old look's mark moved down by 10";
  EXPECT_EQ(down.At(0.5, 8, 2), kNew);
  EXPECT_EQ(down.At(0.5, 8, 12), kOld);
  // The band is the top 20 rows of the new picture, and its lower half, rows 10 to 19, fills the
  // gap: row 2 shows row 12. The new picture's own last rows would show row 52 here, which is
  // inside its mark.
  EXPECT_EQ(down.At(0.5, 70, 2), kNew) << "the band's bottom lines, not the new picture's bottom ones";
  // A push up by a band moves the old look up by half the band, with the band's top lines below it: the rows that
  // end at the bottom of the new picture.
  Fixture upBand(4);
  upBand.transition.SetParametre(ox::kTransitionBand, 20);
  // The old picture's row 10 has come up to row 0. At the bottom, rows 50 to 59 show the new
  // picture's rows 40 to 49, the upper half of its last 20.
  EXPECT_EQ(upBand.At(0.5, 8, 0), RGB(250, 230, 120)) << "the old look's mark moved up by 10";
  EXPECT_EQ(upBand.At(0.5, 70, 55), RGB(250, 230, 120)) << "the new picture's row 45, inside its mark";
  EXPECT_EQ(upBand.At(0.5, 70, 52), kNew) << "the new picture's row 42, above its mark";
  EXPECT_EQ(upBand.At(0.5, 30, 40), kOld);
  Fixture upCover(4);
  upCover.transition.SetParametre(ox::kTransitionBand, 20);
  upCover.transition.SetParametre(ox::kTransitionCover, 1);
  // With both parameters set, the band still brings in the new rows at the bottom, but the old
  // picture no longer moves to make room.
  EXPECT_EQ(upCover.At(0.5, 8, 8), RGB(250, 230, 120)) << "under a cover the old look stays";
  EXPECT_EQ(upCover.At(0.5, 70, 55), RGB(250, 230, 120));
  Fixture upLong(4);
  upLong.transition.SetParametre(ox::kTransitionBand, 500);
  // The band of 500 is held to the height of 60, so the move is 30 rows: row 0 shows the old row
  // 30, and row 35 the new row 5. Half of 500 would have pushed the old picture out altogether.
  EXPECT_EQ(upLong.At(0.5, 8, 0), kOld) << "a band longer than the view travels the view";
  EXPECT_EQ(upLong.At(0.5, 8, 25), kOld);
  EXPECT_EQ(upLong.At(0.5, 8, 35), kNew);
}

// A split push moves its top band at half the speed of the rest: at p = 0.5 the band has moved a quarter of the
// width and the rows below it half the width.
TEST(ViewTransition, ASplitPushMovesItsTopBandAtHalfSpeed) {
  constexpr COLORREF kMark = RGB(250, 230, 120);
  struct Case {
    int32_t kind;
    POINT point;
    COLORREF expected;
    const char* what;
  };
  // The split sets off the top 20 rows. At 0.5 they have moved 20 columns and the rest 40. In kind
  // 2, (30, 10) shows the old picture's (10, 10), inside its mark, and (30, 50) the new picture's
  // (70, 50), inside the other mark. Kind 3 runs the other way: (50, 10) is still the old column
  // 70.
  const Case cases[] = {
      {2, {10, 10}, kNew, "right, top band: the new picture's last 20 columns at the left"},
      {2, {30, 10}, kMark, "right, top band: the old picture moved by 20, its mark with it"},
      {2, {50, 10}, kOld, "right, top band: the old picture"},
      {2, {30, 40}, kNew, "right, below: the new picture's last 40 columns at the left"},
      {2, {30, 50}, kMark, "right, below: the new picture's mark moved in by 40"},
      {2, {50, 40}, kOld, "right, below: the old picture moved by 40"},
      {3, {10, 10}, kOld, "left, top band: the old picture moved left by 20"},
      {3, {50, 10}, kOld, "left, top band: still the old picture"},
      {3, {70, 10}, kNew, "left, top band: the new picture's first 20 columns at the right"},
      {3, {30, 40}, kOld, "left, below: the old picture moved left by 40"},
      {3, {50, 40}, kNew, "left, below: the new picture's first 40 columns at the right"},
  };
  for (const Case& c : cases) {
    Fixture f(c.kind);
    f.transition.SetParametre(ox::kTransitionSplit, 20);
    // Compared exactly, since a split push moves pixels without scaling or blending them.
    EXPECT_EQ(f.At(0.5, int(c.point.x), int(c.point.y)), c.expected) << c.what;
  }
}

// ---- Property transitions

class Control : public ox::AnimatedControl {
 public:
  void AjouteReference() override { ++references; }
  void Release() override { --references; }
  // Gives the same integer whatever property is asked for; it is the base that relative starts and
  // ends are added to.
  bool bLitPropriete(int32_t, CValeur& valeur) override {
    valeur.SetEntier(current);
    return true;
  }
  bool bEcritPropriete(int32_t number, CValeur& valeur) override {
    // The type code of a sample real value tells the two transition classes apart. Integers and
    // reals end up in one list of doubles, so one comparison serves both.
    written.push_back(valeur.nCode() == CValeur(1.5).nCode() ? rValeurReel(valeur) : nValeurEntier(valeur));
    lastNumber = number;
    return true;
  }
  int references = 1;
  int32_t current = 100;
  int32_t lastNumber = 0;
  std::vector<double> written;
};

TEST(PropertyTransition, MovesFromStartToEndAndLandsExactlyOnIt) {
  Control control;
  {
    CTransitionPropriete move(&control, 10, 20, 203, 0);
    // The transition takes its reference when it is built, before it is started.
    EXPECT_EQ(control.references, 2);
    ASSERT_TRUE(move.bDemarre());
    for (double p : {0.0, 0.3, 0.5, 0.999, 1.0}) move.Calcule(p);
    // The range is 183, and fractions are cut off, not rounded: 0.3 gives 74.9 and writes 74, 0.5
    // gives 111.5 and writes 111, 0.999 gives 202.8 and writes 202. Only 1.0 reaches 203.
    EXPECT_EQ(control.written, (std::vector<double>{20, 74, 111, 202, 203}));
    EXPECT_EQ(control.lastNumber, 10);
  }
  EXPECT_EQ(control.references, 1) << "the transition lets the control go";
  CTransitionPropriete none(nullptr, 10, 0, 1, 0);
  // Building a transition without a control is allowed; it is bDemarre that refuses.
  EXPECT_FALSE(none.bDemarre());
}

TEST(PropertyTransition, RelativeEndsAddTheCurrentValueAndColoursMixByChannel) {
  Control control;
  CTransitionPropriete relative(&control, 11, 0, 50, ox::kPropertyStartRelative | ox::kPropertyEndRelative);
  ASSERT_TRUE(relative.bDemarre());
  EXPECT_EQ(relative.nValeurPour(0.0), 100);
  // The control reads 100, so the start is 100 + 0 and the end 100 + 50.
  EXPECT_EQ(relative.nValeurPour(1.0), 150);
  CTransitionPropriete colour(&control, 20, int32_t(RGB(0, 0, 200)), int32_t(RGB(200, 100, 0)), ox::kPropertyColours);
  // Each channel runs by itself: red from 0 to 200 gives 100, green from 0 to 100 gives 50, blue
  // from 200 down to 0 gives 100.
  EXPECT_EQ(uint32_t(colour.nValeurPour(0.5)), uint32_t(RGB(100, 50, 100)));
  EXPECT_EQ(uint32_t(colour.nValeurPour(1.0)), uint32_t(RGB(200, 100, 0)));
  // Only the end is relative here: 1.5 is added to the integer 100 read from the control, and the
  // fraction has to survive into the 101.5 written.
  CTransitionProprieteReel real(&control, 30, 0.5, 1.5, ox::kPropertyEndRelative);
  ASSERT_TRUE(real.bDemarre());
  real.Calcule(1.0);
  EXPECT_EQ(control.written.back(), 101.5);
}

}  // namespace
