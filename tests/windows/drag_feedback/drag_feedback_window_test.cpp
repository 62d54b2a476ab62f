// The ghost of a dragged item: the mode it chooses from the system and its options, its image painted on the
// screen over what it saved there, its layered window and that window's region.
#include "windows/drag_feedback/drag_feedback_window.h"
#include "bridge/lifecycle/process_lifecycle.h"

#include <gtest/gtest.h>

#include "bridge/context/application_context.h"
#include "controls/base/native_window.h"
#include "core/system/owned_handle.h"
#include "support/pump.h"
#include "support/screen.h"

namespace {

using ox::SystemeFantome;
using ox::test::Near;

// How far, per channel, a colour on screen may stand from the one expected.
constexpr int kColourTolerance = 8;

// Fills the rectangle with its colour and counts its drawings.
class Painter : public IDessinateurFantome {
 public:
  explicit Painter(COLORREF colour) : colour_(colour) {}
  virtual ~Painter() = default;
  // Records each call before it draws, so a test can tell a fresh drawing from a skipped one and
  // see which rectangle the ghost passed. With leftHalfOnly a rectangle from 0 to 100 is filled
  // from 0 to 50, and the rest keeps whatever the ghost's surface held.
  void OXTHISCALL Dessine(HDC hdc, const RECT* rect, void*, int32_t one) override {
    ++drawings;
    lastOne = one;
    lastRect = *rect;
    RECT fill = *rect;
    if (leftHalfOnly) fill.right = fill.left + (fill.right - fill.left) / 2;
    // The brush holder is a temporary that lives until the end of this statement, so the brush
    // exists during the fill and is deleted right after it.
    FillRect(hdc, &fill, ox::GdiObject<HBRUSH>(CreateSolidBrush(colour_)).get());
  }
  // Counts only and deletes nothing at zero, because the tests keep their painters on the stack.
  int32_t OXTHISCALL AjouteReference() override { return ++references; }
  int32_t OXTHISCALL nLibereReference() override { return --references; }

  int drawings = 0;
  // Starts at the test's own reference: a ghost that holds the painter makes it 2, and it must be
  // back at 1 once that ghost is gone.
  int references = 1;
  int32_t lastOne = 0;
  RECT lastRect = {};
  bool leftHalfOnly = false;

 private:
  COLORREF colour_;
};

// Windows 7 without composition, on its own desktop.
SystemeFantome Seven() {
  // The version flags add up: a system with bVista set has bXP set as well, while the XP case
  // below sets bXP alone.
  SystemeFantome system;
  system.bVista = system.bXP = true;
  return system;
}

// Checks the choice of mode without making a window. Without composition a painter gives an image
// on the screen, and no painter gives the outline unless kGhostNeverOutline is set. Composition,
// or a remote Vista session, gives a layered ghost. A remote XP session falls back to the outline,
// or with kGhostNeverOutline to an opaque image even at opacity 60. The two layered options win
// over the system: kGhostLayeredTranslucent gives the translucent layered mode even before XP and
// at opacity 100.
TEST(GhostMode, FollowsTheSystemTheOptionsAndTheOpacity) {
  SystemeFantome composed = Seven();
  composed.bComposition = true;
  SystemeFantome remoteVista = Seven();
  remoteVista.bSessionDistante = true;
  SystemeFantome remoteXp;
  remoteXp.bXP = true;
  remoteXp.bSessionDistante = true;
  SystemeFantome old;  // before Windows XP
  struct Case {
    SystemeFantome system;
    int32_t options;
    int32_t opacity;
    bool painter;
    int32_t mode;
  } cases[] = {
      {Seven(), 0, 100, true, ox::kGhostScreenOpaque},
      {Seven(), 0, 60, true, ox::kGhostScreenTranslucent},
      {Seven(), 0, 60, false, ox::kGhostOutline},
      {Seven(), ox::kGhostNeverOutline, 60, false, ox::kGhostScreenTranslucent},
      {Seven(), 0, 100, false, ox::kGhostOutline},
      {composed, 0, 100, true, ox::kGhostLayeredOpaque},
      {composed, 0, 60, false, ox::kGhostLayeredTranslucentMode},
      {remoteVista, 0, 100, true, ox::kGhostLayeredOpaque},
      {remoteXp, 0, 60, true, ox::kGhostOutline},
      {remoteXp, ox::kGhostNeverOutline, 60, true, ox::kGhostScreenOpaque},
      {old, 0, 60, true, ox::kGhostOutline},
      {old, ox::kGhostLayeredTranslucent, 100, false, ox::kGhostLayeredTranslucentMode},
      {Seven(), ox::kGhostShapedByContent, 100, true, ox::kGhostLayeredOpaque},
      {Seven(), ox::kGhostShapedByContent, 60, true, ox::kGhostLayeredTranslucentMode},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ox::nModeFantome(c.system, c.options, c.opacity, c.painter), c.mode)
        << "options " << c.options << ", opacity " << c.opacity;
  }
  // Opacity is a percentage and alpha runs to 255: 60 * 255 / 100 = 153, the alpha that the
  // layered window test reads back.
  EXPECT_EQ(ox::nAlphaOpacite(60), 153);
}

// The suite holds one reference to the application context from before the first ghost until after
// the last, since ghosts enter themselves in its list. The constructor runs anew for each test, so
// every test starts on a white area whatever the one before it left there.
class Ghost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  }
  static void TearDownTestSuite() { gpclContexteApplication->nLibereReference(); }

  // The ghosts that paint on the screen paint over whatever is there: here, a white stretch of the bare screen.
  Ghost() {
    const ox::WindowDc screenDc(nullptr);
    const HDC screen = screenDc.get();
    // Encloses every place that the tests below use; a ghost placed outside it would be compared
    // with unknown pixels.
    const RECT area = {100, 100, 500, 400};
    FillRect(screen, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }

  static COLORREF At(int x, int y) { return ox::test::Screen::Pixel(POINT{x, y}); }
};

TEST_F(Ghost, AnOpaqueScreenImageMovesAndGivesTheScreenBack) {
  Painter red(RGB(255, 0, 0));
  auto* ghost = new CFenetreFantome;
  ghost->SetSysteme(Seven());
  ghost->SetOpacite(100);
  ghost->SetDessinateur(&red);
  // The ghost takes a reference of its own to the painter, which it gives back when it is
  // destroyed.
  EXPECT_EQ(red.references, 2);
  ASSERT_EQ(ghost->nGetMode(), ox::kGhostScreenOpaque);

  const RECT first = {150, 150, 190, 170};  // 40 wide: a multiple of 8
  ghost->Affiche(&first, nullptr);
  EXPECT_EQ(red.lastOne, 1);
  EXPECT_TRUE(Near(At(160, 160), RGB(255, 0, 0), kColourTolerance));
  // The same place again draws nothing.
  ghost->Affiche(&first, nullptr);
  EXPECT_EQ(red.drawings, 1);

  // A width of 30 is widened to 32.
  const RECT second = {170, 160, 200, 180};
  ghost->Affiche(&second, nullptr);
  // 170 + 32 = 202. The right edge is exclusive, so the pixel at x = 200 lies outside the
  // rectangle asked for and is red only because of the widening.
  EXPECT_EQ(ghost->GetRectAffiche().right, 202);
  EXPECT_TRUE(Near(At(200, 170), RGB(255, 0, 0), kColourTolerance));
  // What the first place left is white again.
  EXPECT_TRUE(Near(At(155, 155), RGB(255, 255, 255), kColourTolerance));
  // Placed again at that width it is drawn again: it keeps the widened rectangle, not the one asked for.
  const int drawings = red.drawings;
  ghost->Affiche(&second, nullptr);
  EXPECT_EQ(red.drawings, drawings + 1);
  EXPECT_TRUE(Near(At(200, 170), RGB(255, 0, 0), kColourTolerance));
  EXPECT_TRUE(Near(At(203, 170), RGB(255, 255, 255), kColourTolerance));

  ghost->Efface();
  EXPECT_FALSE(ghost->bAffiche());
  EXPECT_TRUE(Near(At(180, 170), RGB(255, 255, 255), kColourTolerance));
  ghost->nLibereReference();
  EXPECT_EQ(red.references, 1);
}

TEST_F(Ghost, ATranslucentScreenImageLetsTheBackgroundThrough) {
  Painter black(RGB(0, 0, 0));
  auto* ghost = new CFenetreFantome;
  ghost->SetSysteme(Seven());
  ghost->SetDessinateur(&black);
  // No opacity was set, so this mode also shows that the default is below 100.
  ASSERT_EQ(ghost->nGetMode(), ox::kGhostScreenTranslucent);
  const RECT place = {150, 150, 190, 170};
  ghost->Affiche(&place, nullptr);
  // 60 % black over white: about 40 % of the white shows.
  const COLORREF seen = At(160, 160);
  EXPECT_TRUE(Near(seen, RGB(102, 102, 102), 12)) << std::hex << seen;
  // The ghost is released while it is still shown, without Efface: its destruction alone must put
  // the white back.
  ghost->nLibereReference();
  EXPECT_TRUE(Near(At(160, 160), RGB(255, 255, 255), kColourTolerance));
}

TEST_F(Ghost, TwoOverlappingScreenImagesGiveTheScreenBackWhicheverMoves) {
  Painter red(RGB(255, 0, 0));
  Painter blue(RGB(0, 0, 255));
  auto* one = new CFenetreFantome;
  auto* two = new CFenetreFantome;
  for (CFenetreFantome* ghost : {one, two}) {
    ghost->SetSysteme(Seven());
    ghost->SetOpacite(100);
  }
  one->SetDessinateur(&red);
  two->SetDessinateur(&blue);
  // Both are 48 wide, a multiple of 8, so neither is widened. They overlap from (174, 170) to
  // (198, 190), which holds the point (180, 180) checked below.
  const RECT a = {150, 150, 198, 190};
  const RECT b = {174, 170, 222, 210};
  one->Affiche(&a, nullptr);
  two->Affiche(&b, nullptr);
  EXPECT_TRUE(Near(At(210, 200), RGB(0, 0, 255), kColourTolerance));
  // The first moves away from the second: its old place comes back white, the second is whole again.
  const RECT away = {300, 150, 348, 190};
  // The hard case: the second ghost was drawn over the first, so what lay under it in the overlap
  // was red. Putting back either saved image by itself would leave a white hole in the second or
  // bring stale red back later.
  one->Affiche(&away, nullptr);
  EXPECT_TRUE(Near(At(160, 160), RGB(255, 255, 255), kColourTolerance));
  EXPECT_TRUE(Near(At(180, 180), RGB(0, 0, 255), kColourTolerance));
  EXPECT_TRUE(Near(At(310, 160), RGB(255, 0, 0), kColourTolerance));
  two->Efface();
  one->Efface();
  // One point from each area: the first place alone, the overlap, the second place alone, and the
  // place moved to. Red at (180, 180) would mean that the second ghost gave back an outdated copy
  // of the screen.
  for (POINT p : {POINT{160, 160}, POINT{180, 180}, POINT{210, 200}, POINT{310, 160}})
    EXPECT_TRUE(Near(At(p.x, p.y), RGB(255, 255, 255), kColourTolerance)) << p.x << "," << p.y;
  one->nLibereReference();
  two->nLibereReference();
}

TEST_F(Ghost, WithoutAPainterItIsADoubleDottedOutlineThatErasesItself) {
  auto* ghost = new CFenetreFantome;
  ghost->SetSysteme(Seven());
  ASSERT_EQ(ghost->nGetMode(), ox::kGhostOutline);
  const RECT place = {150, 150, 250, 200};
  ghost->Affiche(&place, nullptr);
  const ox::test::Capture drawn = ox::test::Capture::Screen(RECT{150, 150, 250, 200});
  // The capture starts at the ghost's corner, so its coordinates are relative to it. The top strip
  // has 100 * 2 = 200 pixels; fewer white ones mean that something was drawn there.
  EXPECT_LT(drawn.Count(RECT{0, 0, 100, 2}, RGB(255, 255, 255)), 200);  // two dotted rows at the top
  EXPECT_TRUE(drawn.RegionIs(RECT{2, 2, 98, 48}, RGB(255, 255, 255)));
  ghost->Efface();
  const ox::test::Capture erased = ox::test::Capture::Screen(RECT{150, 150, 250, 200});
  EXPECT_TRUE(erased.RegionIs(RECT{0, 0, 100, 50}, RGB(255, 255, 255)));
  ghost->nLibereReference();
}

TEST_F(Ghost, ALayeredGhostIsATopmostToolWindowThatFollowsAndKeepsItsLimit) {
  Painter red(RGB(255, 0, 0));
  auto* ghost = new CFenetreFantome;
  // No system is set here: kGhostLayeredTranslucent decides the mode by itself, so the test does
  // not depend on the machine it runs on.
  ghost->SetOptions(ox::kGhostLayeredTranslucent | ox::kGhostMouseTransparent);
  ghost->SetDessinateur(&red);
  ASSERT_EQ(ghost->nGetMode(), ox::kGhostLayeredTranslucentMode);
  ghost->SetLimite(RECT{0, 0, 180, 1000});
  const RECT place = {150, 150, 200, 180};
  ghost->Affiche(&place, nullptr);
  HWND window = ghost->hGetFenetre();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsWindowVisible(window));
  const LONG style = GetWindowLongW(window, GWL_EXSTYLE);
  for (LONG bit : {LONG(WS_EX_TOPMOST), LONG(WS_EX_TOOLWINDOW), LONG(WS_EX_NOPARENTNOTIFY), LONG(WS_EX_TRANSPARENT),
                   LONG(WS_EX_LAYERED)})
    EXPECT_TRUE(style & bit) << std::hex << bit;
  BYTE alpha = 0;
  DWORD flags = 0;
  EXPECT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
  // The default opacity of 60 again, as 153 of 255.
  EXPECT_EQ(alpha, 153);
  // Cut to the limit; the drawing keeps its place: the part cut off at the right is lost.
  RECT shown;
  GetWindowRect(window, &shown);
  EXPECT_EQ(shown.left, 150);
  EXPECT_EQ(shown.right, 180);
  // The window is only 180 - 150 = 30 wide, yet the painter still gets the full width of 50 in the
  // ghost's own coordinates, so the image is cropped and not squeezed.
  EXPECT_EQ(red.lastRect.left, 0);
  EXPECT_EQ(red.lastRect.right, 50);
  // Takes effect on the window already shown, without another Affiche.
  ghost->SetOpacite(100);
  EXPECT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 255);

  // Efface only hides the window; the last release destroys it, which the two checks below tell
  // apart.
  ghost->Efface();
  EXPECT_FALSE(IsWindowVisible(window));
  ghost->nLibereReference();
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(Ghost, AShapedGhostTakesTheShapeOfWhatIsDrawn) {
  Painter red(RGB(255, 0, 0));
  red.leftHalfOnly = true;
  auto* ghost = new CFenetreFantome;
  ghost->SetOptions(ox::kGhostShapedByContent);
  ghost->SetOpacite(100);
  ghost->SetDessinateur(&red);
  const RECT place = {150, 150, 250, 180};
  ghost->Affiche(&place, nullptr);
  // GetWindowRgn copies into a region that must already exist, hence the empty one; it answers
  // ERROR when the window has no region.
  const ox::GdiObject<HRGN> shapeHeld(CreateRectRgn(0, 0, 0, 0));
  const HRGN shape = shapeHeld.get();
  ASSERT_NE(GetWindowRgn(ghost->hGetFenetre(), shape), ERROR);
  RECT box;
  GetRgnBox(shape, &box);
  // The place is 100 by 30 and the painter fills its left half, so the shape's box is 50 by 30,
  // relative to the window's corner.
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 50);
  EXPECT_EQ(box.bottom, 30);
  ghost->nLibereReference();
}

TEST_F(Ghost, ARegionGivenByTheCallerStaysTheCallers) {
  Painter red(RGB(255, 0, 0));
  auto* ghost = new CFenetreFantome;
  ghost->SetOptions(ox::kGhostLayeredTranslucent);
  ghost->SetDessinateur(&red);
  // A bare handle on purpose: the test deletes it itself below, to show that it still owns it.
  HRGN mine = CreateRectRgn(0, 0, 20, 10);
  const RECT place = {150, 150, 200, 180};
  ghost->Deplace(&place, mine, nullptr);
  const ox::GdiObject<HRGN> shapeHeld(CreateRectRgn(0, 0, 0, 0));
  const HRGN shape = shapeHeld.get();
  // SetWindowRgn makes the system the owner of the region it gets, so the window must have been
  // given a copy for the caller's handle to stay usable.
  ASSERT_NE(GetWindowRgn(ghost->hGetFenetre(), shape), ERROR);
  EXPECT_TRUE(EqualRgn(shape, mine));
  // The caller's region is still a live object of the caller's.
  RECT box;
  EXPECT_EQ(GetRgnBox(mine, &box), SIMPLEREGION);
  EXPECT_TRUE(DeleteObject(mine));

  // With a region rectangle the ghost makes its own region and frees it.
  const RECT moved = {160, 150, 210, 180};
  const RECT part = {0, 0, 30, 30};
  ghost->DeplaceAvecRegion(moved, &part, nullptr);
  ASSERT_NE(GetWindowRgn(ghost->hGetFenetre(), shape), ERROR);
  GetRgnBox(shape, &box);
  // 30 and no longer 20: the new region replaced the earlier one, whose source is already deleted.
  EXPECT_EQ(box.right, 30);
  ghost->nLibereReference();
}

TEST_F(Ghost, EveryLiveGhostIsListedUntilItGoes) {
  // Compared with the count at the start and not with zero, so the test does not depend on what
  // the list already holds.
  const int32_t before = gpclContexteApplication->tabGetFenetresFantomes().nNombre();
  auto* ghost = new CFenetreFantome;
  EXPECT_EQ(gpclContexteApplication->tabGetFenetresFantomes().nNombre(), before + 1);
  ghost->AjouteReference();
  // A new ghost starts with one reference, so after AjouteReference the first release leaves 1 and
  // the ghost lives on; the second reaches 0, destroys it and takes it off the list.
  EXPECT_EQ(ghost->nLibereReference(), 1);
  EXPECT_EQ(ghost->nLibereReference(), 0);
  EXPECT_EQ(gpclContexteApplication->tabGetFenetresFantomes().nNombre(), before);
}

}  // namespace
