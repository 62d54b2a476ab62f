// The swipe effect: plain slides at the ends and for kinds without frames, each kind's own geometry on the way
// (going back mirrors going forward), the one frame of a pointer-following move, the window's style put back,
// and a sheet of every kind for a person to look at.
#include "draw/transitions/page_transition.h"

#include <gtest/gtest.h>

#include <string>

#include "core/objects/counted_reference.h"
#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "support/memory_bitmap.h"
#include "support/stepped_clock.h"

namespace {

using ox::test::MemoryBitmap;

// Positions are pixel offsets along the strip of pages, so with a 90 pixel page 0, 90 and 180 show
// pages 0, 1 and 2 squarely, and 135 is halfway from page 1 to page 2.
constexpr int kW = 90, kH = 60;
constexpr COLORREF kPages[] = {RGB(200, 30, 30), RGB(30, 60, 200), RGB(40, 160, 60)};
constexpr COLORREF kBackground = RGB(255, 255, 255);

class Owner : public ox::SwipeOwner {
 public:
  Owner() {
    // WS_CLIPCHILDREN is set here because one test checks that the effect takes this style off and
    // later puts it back.
    window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, kW, kH, nullptr, nullptr, nullptr,
                             nullptr);
  }
  ~Owner() { DestroyWindow(window); }
  HWND hGetFenetre() override { return window; }
  // The vertical owner is 60 wide and 90 high, so the extent along the swipe is 90 in both
  // directions.
  SIZE Taille() override { return vertical ? SIZE{kH, kW} : SIZE{kW, kH}; }
  bool bVertical() override { return vertical; }
  // The duration pointer may be null. The stored duration stays 0 in these tests, so any playing
  // time comes from the effect itself.
  int32_t nGetAnimation(int32_t setting, int32_t* duration) override {
    EXPECT_EQ(setting, ox::kSwipeAnimationSetting);
    if (duration) *duration = this->duration;
    return kind;
  }
  void RemplitFond(HDC hdc, const RECT& rect, uint32_t colour) override {
    FillRect(hdc, &rect, ox::GdiObject<HBRUSH>(CreateSolidBrush(colour)).get());
  }
  // The top 20 rows lie outside the panes; the tab test probes one point on each side of that
  // edge.
  RECT RectVolets() override { return RECT{0, 20, kW, kH}; }

  HWND window;
  bool vertical = false;
  int32_t kind = -1;
  int32_t duration = 0;
};

// A page filled with its colour, with a light mark near its leading corner.
class Page : public ox::SwipePage {
 public:
  // Everything is drawn relative to (x, y), so one Page serves all places on the strip. The mark
  // covers offsets 4 to 13, which puts the probe (8, 8) inside it when the page sits at the
  // origin.
  void Dessine(int32_t index, CContexteDessin& context, int32_t x, int32_t y) override {
    const SIZE size = owner->Taille();
    RECT rect{x, y, x + size.cx, y + size.cy};
    FillRect(context.hDC, &rect, ox::GdiObject<HBRUSH>(CreateSolidBrush(kPages[index])).get());
    RECT mark{x + 4, y + 4, x + 14, y + 14};
    FillRect(context.hDC, &mark, ox::GdiObject<HBRUSH>(CreateSolidBrush(RGB(250, 230, 120))).get());
  }
  // Must be set before the first Dessine, which uses it unchecked.
  Owner* owner = nullptr;
};

// An effect whose strip holds the previous, the current and the next page.
ox::Reference<CEffetTransition> NewEffect(Owner& owner) {
  auto effect = ox::Reference<CEffetTransition>::Adopt(new CEffetTransition(&owner));
  const int32_t s = effect->nTaillePage();
  effect->Initialise(3 * s, s, kBackground);
  Page page;
  page.owner = &owner;
  // The Page is a local, so all its drawing has to happen here; frames drawn after the return can
  // rely only on what is on the strip.
  for (int32_t i = 0; i < 3; ++i) effect->DessinePage(i, i * s, &page);
  return effect;
}

// Each frame gets a fresh black target. Black is neither a page colour nor the background, so a
// pixel the effect left out shows up, and nothing carries over from the frame before.
COLORREF Frame(CEffetTransition& effect, int32_t p, int x, int y) {
  MemoryBitmap target(kW, kH, RGB(0, 0, 0));
  effect.DessinePositionDans(target.Dc(), p);
  return target.Pixel(x, y);
}

// Kind 27 has no row in kMidway; only the test of the ends and the sheet exercise it.
constexpr int32_t kKinds[] = {-1, 22, 23, 24, 25, 26, 27, 28, 29};

TEST(SwipeEffect, TheEndsArePlainSlidesForEveryKind) {
  Owner owner;
  const auto effect = NewEffect(owner);
  for (int32_t kind : kKinds) {
    owner.kind = kind;
    EXPECT_EQ(Frame(*effect, kW, 40, 40), kPages[1]) << kind;
    EXPECT_EQ(Frame(*effect, 0, 40, 40), kPages[0]) << kind;
    EXPECT_EQ(Frame(*effect, 2 * kW, 40, 40), kPages[2]) << kind;
    // The probe at (40, 40) would still pass with a page some pixels off. The mark at (8, 8) pins
    // the page's corner to the target's corner.
    EXPECT_EQ(Frame(*effect, 2 * kW, 8, 8), RGB(250, 230, 120)) << kind;
  }
  // The owner is declared before the effect and so outlives it; its window still exists when
  // Termine runs.
  effect->Termine();
}

struct Midway {
  int32_t kind;
  // Above kW the swipe heads for the next page, below kW back to the previous one.
  int32_t p;
  POINT point;
  // 0 stands for a blend of pages 1 and 2, which has no single exact colour to compare with.
  COLORREF expected;
  const char* what;
};
// A plain slide at 135 has moved 45 pixels: columns 0 to 44 show page 1 from its column 45 on, and
// page 2 starts at column 45. So x = 20 is page 1 and x = 70 is page 2. Back at 45, page 0 takes
// the left half and page 1 the right.
const Midway kMidway[] = {
    {-1, kW + kW / 2, {20, 30}, kPages[1], "plain slide: the current page's right half on the left"},
    {-1, kW + kW / 2, {70, 30}, kPages[2], "plain slide: the next page comes in"},
    {26, kW / 2, {70, 30}, kPages[1], "a kind without frames slides"},
    {22, kW + kW / 2, {70, 30}, 0, "slide with cross-fade: the next page half blended in"},
    {24, kW + 3 * kW / 4, {61, 30}, kPages[2], "zoom: the next page grows over the current one"},
    {24, kW + kW / 2, {45, 2}, kBackground, "zoom: the background around them"},
    {28, kW + kW / 2, {20, 30}, kPages[1], "cover: the current page slides away"},
    {28, kW + kW / 2, {70, 30}, kPages[2], "and uncovers the next one"},
    {28, kW / 2, {20, 30}, kPages[0], "back: the previous page slides in over"},
    {28, kW / 2, {70, 30}, kPages[1], "the current one, which stays"},
    {29, kW + kW / 4, {45, 30}, kPages[1], "flip: the current face narrows first"},
    {29, kW + kW / 4, {2, 30}, kBackground, "flip: beside it the background"},
    {29, kW + 3 * kW / 4, {45, 30}, kPages[2], "flip: then the next face widens"},
    {29, kW / 4, {45, 30}, kPages[0], "flip back: the previous face widens in its second half"},
    {25, kW + kW / 2, {20, 30}, kPages[1], "inner cube: the current face on the left"},
    {25, kW + kW / 2, {70, 30}, kPages[2], "inner cube: the next face on the right"},
    {23, kW + kW / 2, {30, 30}, kPages[1], "outer cube: the current face"},
    {23, kW + kW / 2, {60, 30}, kPages[2], "outer cube: the next face"},
};

TEST(SwipeEffect, EachKindDrawsItsOwnGeometryOnTheWay) {
  Owner owner;
  const auto effect = NewEffect(owner);
  for (const Midway& c : kMidway) {
    // The kind changes under a live effect, so the effect has to ask the owner for it again rather
    // than keep the first answer.
    owner.kind = c.kind;
    const COLORREF seen = Frame(*effect, c.p, int(c.point.x), int(c.point.y));
    if (c.expected == 0) {
      // Pages 1 and 2 have blue 200 and 60, so an even mix has about 130. An undrawn black pixel
      // has blue 0 and fails the last condition.
      EXPECT_TRUE(seen != kPages[1] && seen != kPages[2] && GetBValue(seen) > 30) << c.what;
    } else {
      EXPECT_EQ(seen, c.expected) << c.what << " (kind " << c.kind << ") 0x" << std::hex << seen;
    }
  }
  effect->Termine();
}

TEST(SwipeEffect, AVerticalSwipeExchangesTheAxes) {
  Owner owner;
  // Has to be set before NewEffect, which lays out the strip from the page size the effect
  // reports.
  owner.vertical = true;
  const auto effect = NewEffect(owner);
  ASSERT_EQ(effect->nTaillePage(), kW) << "the page size is the height";
  owner.kind = 28;
  MemoryBitmap target(kH, kW);
  // 45 of the 90 rows have passed: page 1's lower half fills rows 0 to 44, and page 2 is uncovered
  // below.
  effect->DessinePositionDans(target.Dc(), kW + kW / 2);
  EXPECT_EQ(target.Pixel(30, 20), kPages[1]) << "the current page slides up";
  EXPECT_EQ(target.Pixel(30, 70), kPages[2]);
  effect->Termine();
}

TEST(SwipeEffect, PlayingAnimatesUnlessFollowingAndTheStyleComesBack) {
  Owner owner;
  // Read before the effect exists, because by the time NewEffect returns the style has already
  // changed.
  const LONG style = GetWindowLongW(owner.window, GWL_STYLE);
  const auto effect = NewEffect(owner);
  EXPECT_EQ(GetWindowLongW(owner.window, GWL_STYLE) & WS_CLIPCHILDREN, 0) << "frames paint over the children";
  ox::test::SteppedClock clock(30);
  const ox::ScopedClock scoped(clock);
  owner.kind = 22;
  effect->Joue(kW, kW, ox::kSwipeFollow);
  EXPECT_EQ(clock.reads, 0) << "following the pointer draws the end at once";
  effect->Joue(kW, kW, ox::kSwipeComplete);
  // The owner reports a duration of 0, yet the play takes time: 150 ms at 30 ms a read needs at
  // least five reads.
  EXPECT_GE(clock.reads, 5) << "150 ms in frames read 30 ms apart";
  // Without this the reads of the completed play would fail the next check.
  clock.reads = 0;
  owner.kind = -1;
  effect->Joue(kW, kW, ox::kSwipeBounce);
  EXPECT_EQ(clock.reads, 0) << "animations switched off";
  effect->Termine();
  // Compares the whole style, so a change to any other bit fails as well.
  EXPECT_EQ(GetWindowLongW(owner.window, GWL_STYLE), style);
}

TEST(SwipeEffect, ATabSlidesItsPaneAreaOnly) {
  Owner owner;
  const auto effect = ox::Reference<CEffetTransitionOnglet>::Adopt(new CEffetTransitionOnglet(&owner));
  effect->Initialise(3 * kW, kW, kBackground);
  Page page;
  page.owner = &owner;
  for (int32_t i = 0; i < 3; ++i) effect->DessinePage(i, i * kW, &page);
  // A flip at the halfway point would leave background at the sides, so pages seen at x = 20 and x
  // = 70 prove that the kind is ignored.
  owner.kind = 29;
  MemoryBitmap target(kW, kH, RGB(0, 0, 0));
  effect->DessinePositionDans(target.Dc(), kW + kW / 2);
  EXPECT_EQ(target.Pixel(20, 10), RGB(0, 0, 0)) << "above the panes nothing is drawn";
  EXPECT_EQ(target.Pixel(20, 40), kPages[1]);
  EXPECT_EQ(target.Pixel(70, 40), kPages[2]) << "a plain slide, whatever the kind";
  effect->Termine();
}

TEST(SwipeEffect, SheetOfEveryKind) {
  Owner owner;
  const auto effect = NewEffect(owner);
  constexpr int kGap = 8, kLabel = 40, kColumns = 7;
  // Each kind takes two rows, forward and back: 18 rows of 68 pixels plus the gap make 1232.
  MemoryBitmap sheet(kLabel + kColumns * (kW + kGap), 2 * int(std::size(kKinds)) * (kH + kGap) + kGap,
                     RGB(236, 238, 242));
  SetBkMode(sheet.Dc(), TRANSPARENT);
  int row = 0;
  for (int32_t kind : kKinds) {
    owner.kind = kind;
    // Forward from the current page to the next, then back to the previous one.
    for (int direction : {1, -1}) {
      const int y = kGap + row * (kH + kGap);
      const std::wstring label = std::to_wstring(kind) + (direction > 0 ? L">" : L"<");
      TextOutW(sheet.Dc(), 4, y + kH / 2 - 7, label.c_str(), int(label.size()));
      for (int column = 0; column < kColumns; ++column) {
        MemoryBitmap cell(kW, kH, RGB(0, 0, 0));
        // Seven columns give 90, 105 and so on to 180 going forward, and 90, 75 and so on to 0
        // going back. Multiplying before dividing keeps these steps exact in integers.
        effect->DessinePositionDans(cell.Dc(), kW + direction * kW * column / (kColumns - 1));
        BitBlt(sheet.Dc(), kLabel + column * (kW + kGap), y, kW, kH, cell.Dc(), 0, 0, SRCCOPY);
      }
      ++row;
    }
  }
  // Only the saving is checked here; the pictures are left to the person looking.
  EXPECT_TRUE(ox::test::SaveSheet(sheet, L"swipe_transitions"));
  effect->Termine();
}

}  // namespace
