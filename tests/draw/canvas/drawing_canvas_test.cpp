// The drawing canvas: primitives on a device context and into a target's picture, the painter it keeps, the
// repaint throttle on a target, and what finishing a drawing leaves behind.
#include "draw/canvas/drawing_canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "core/colours/colour.h"
#include "draw/context/drawing_module_request.h"
#include "draw/frames/frame_fixture.h"

// gtest finds it only in the rectangle's own (global) namespace.
inline bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A control stand-in that records what the canvas asks of it.
class FakeTarget : public ox::CanvasTarget {
 public:
  // The count starts at 0 and has no floor, so it shows the balance of calls: 1 while the canvas
  // holds the target, 0 once it has let go, and a negative number if it released once too often.
  void AddRef() override { ++references; }
  void Release() override { --references; }
  // The painter is handed out without taking a reference; the test that set it keeps ownership and
  // frees it itself. By default it is null, which stands for a target that has no painter to give.
  IPeintre* PicturePainter(bool scaled) override {
    askedScaled = scaled;
    return picturePainter;
  }
  bool RightToLeft() override { return rightToLeft; }
  bool DrawsThroughOwnBuffer() override { return ownBuffer; }
  // A null rectangle, meaning the whole target, is stored as four times -1, the value of kWhole,
  // so full and partial invalidations can be compared in one ordered list.
  void Invalidate(const RECT* rect, int32_t) override { invalidated.push_back(rect ? *rect : RECT{-1, -1, -1, -1}); }
  HWND Window() override { return window; }
  void SetRepaintFlags(uint32_t flags) override { repaintFlags = flags; }
  void SetCanvas(CCanevasDessin* c) override { canvas = c; }
  // The call is recorded and nothing else: picturePainter keeps its value, so a test can still
  // release the painter after the canvas has dropped it.
  void DropPicturePainter(bool repaint) override {
    dropped = true;
    droppedWithRepaint = repaint;
  }

  int references = 0;
  IPeintre* picturePainter = nullptr;
  bool askedScaled = false, rightToLeft = false, ownBuffer = true;
  std::vector<RECT> invalidated;
  HWND window = nullptr;
  uint32_t repaintFlags = 0;
  CCanevasDessin* canvas = nullptr;
  bool dropped = false, droppedWithRepaint = false;
};

const RECT kWhole{-1, -1, -1, -1};

class CanvasTest : public ox::test::PainterTest {
 protected:
  // The module source is global state, installed for each test because gtest builds a new fixture
  // every time. The destructor's body runs before the member canvas is destroyed, so by then the
  // null source is already back in place.
  CanvasTest() { ox::RemplaceSourceModuleDessin(&ox::test::HostDrawingModule); }
  ~CanvasTest() override { ox::RemplaceSourceModuleDessin(nullptr); }
  CCanevasDessin canvas;
};

TEST_F(CanvasTest, ShapesAndLinesOnADeviceContextLandWhereAsked) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  canvas.SetDC(bitmap.Dc());
  canvas.nDecalageX = 100;  // every coordinate moves by the offset
  canvas.nLargeurStylo = 3;
  // The fill colour comes first, the outline colour second. With the offset the x range 10 to 60
  // becomes 110 to 160, so pixel 135 lies inside and pixel 111 still falls in the outline around
  // 110.
  canvas.Rectangle(10, 10, 60, 50, kRed, kBlue);
  // Moved by 100, the bounding box runs from 100 to 180 both ways: its centre is (140, 140), and
  // (102, 102) is inside the box but outside the curve.
  canvas.Ellipse(0, 100, 80, 180, kGreen, ox::kCouleurDefaut);
  canvas.Ligne(0, 220, 80, 220, kBlue);
  EXPECT_EQ(bitmap.Pixel(135, 30), kRed);
  EXPECT_EQ(bitmap.Pixel(111, 30), kBlue);    // the outline, three pixels wide
  EXPECT_EQ(bitmap.Pixel(35, 30), kWhite);    // without the offset: nothing
  EXPECT_EQ(bitmap.Pixel(140, 140), kGreen);  // the ellipse's centre
  EXPECT_EQ(bitmap.Pixel(102, 102), kWhite);  // its bounding box's corner
  EXPECT_EQ(bitmap.Pixel(140, 220), kBlue);
  EXPECT_EQ(bitmap.Pixel(140, 224), kWhite);
}

TEST_F(CanvasTest, NotSetColoursUseTheCurrentPenAndBrushAndTheDefaultOutlineDrawsNone) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  canvas.SetDC(bitmap.Dc());
  // The canvas's own brush and pen come into play where a colour argument is kCouleurNonFixee. The
  // second rectangle names its fill, so it comes out blue although the green brush is still set.
  canvas.SetBrosse(ox::BrossePrimitive(kGreen));
  canvas.SetStylo(ox::StyloPrimitive(kRed, 2, 0));
  canvas.Rectangle(10, 10, 60, 60, ox::kCouleurNonFixee, ox::kCouleurNonFixee);
  canvas.Rectangle(100, 10, 150, 60, kBlue, ox::kCouleurDefaut);
  EXPECT_EQ(bitmap.Pixel(35, 35), kGreen);
  EXPECT_EQ(bitmap.Pixel(10, 35), kRed);
  EXPECT_EQ(bitmap.Pixel(125, 35), kBlue);
  EXPECT_EQ(bitmap.Pixel(100, 35), kBlue);  // no outline: the fill reaches the edge
  EXPECT_EQ(bitmap.Pixel(99, 35), kWhite);
}

TEST_F(CanvasTest, KeepsOnePainterPerDeviceContextAndAppliesTheRasterOperation) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  // This bitmap is local and goes before the fixture's canvas does, so the canvas has to give up
  // its painter on that device context, through Termine, before the test ends.
  ox::test::Bitmap other(20, 20);
  canvas.SetDC(bitmap.Dc());
  IPeintre* first = canvas.pclGetPeintre();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(canvas.pclGetPeintre(), first);
  canvas.SetDC(other.Dc());
  // The new painter is not compared with the first one: if that one was freed, its address may be
  // used again. The device context remembered in hDernierDC is what shows the switch.
  EXPECT_NE(canvas.pclGetPeintre(), nullptr);
  EXPECT_EQ(canvas.hDernierDC, other.Dc());

  canvas.nModeRaster = R2_NOT;
  // The raster mode is set on the canvas, not on the device context, so GetROP2 is asked after a
  // line has been drawn.
  canvas.Ligne(0, 0, 5, 5, kRed);
  EXPECT_EQ(GetROP2(other.Dc()), R2_NOT);
  canvas.Termine(FALSE);
  EXPECT_EQ(canvas.pclObjetPeintre, nullptr);
  EXPECT_FALSE(canvas.bValide());
}

TEST_F(CanvasTest, DrawsIntoTheTargetsPictureThroughItsPainter) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  // The empty callback draws nothing into the picture. Its initial content is not assumed below:
  // two pixels outside the rectangle are compared with each other instead of with a fixed colour.
  IImagePeintre* picture = Picture(40, 40, [](IPeintre*) {});
  ASSERT_NE(picture, nullptr);
  IPeintre* picturePainter = picture->pclGetPeintre();
  ASSERT_NE(picturePainter, nullptr);
  FakeTarget target;
  target.picturePainter = picturePainter;
  canvas.SetCible(&target);
  // This has to be set before hGetDC, which asks the target for its painter and passes the value
  // on as the scaled argument.
  canvas.bImageEchelle = 1;
  EXPECT_EQ(target.references, 1);
  EXPECT_EQ(target.canvas, &canvas);
  EXPECT_TRUE(canvas.bEstCible(&target));

  HDC dc = canvas.hGetDC();
  ASSERT_NE(dc, nullptr);
  EXPECT_TRUE(target.askedScaled);
  canvas.Rectangle(5, 5, 30, 30, kRed, ox::kSansCouleur);
  EXPECT_EQ(GetPixel(dc, 15, 15), kRed);
  EXPECT_EQ(GetPixel(dc, 35, 35) & 0xFFFFFF, GetPixel(dc, 38, 2) & 0xFFFFFF);  // outside stays as it was
  ASSERT_EQ(target.invalidated.size(), 1u);
  // The canvas widens the drawn zone by 3, a pen width of 1 plus 2: 5 - 3 = 2 and 30 + 3 = 33.
  // This holds even though the rectangle was drawn without an outline.
  EXPECT_EQ(target.invalidated[0], (RECT{2, 2, 33, 33}));  // pen width plus 2 on every side

  // The target is local while the canvas belongs to the fixture, so the link must be cut here,
  // before the target goes out of scope. The argument reaches DropPicturePainter as its repaint
  // flag.
  canvas.Termine(TRUE);
  EXPECT_TRUE(target.dropped);
  EXPECT_TRUE(target.droppedWithRepaint);
  EXPECT_EQ(target.canvas, nullptr);
  EXPECT_EQ(target.references, 0);
  EXPECT_EQ(canvas.bImageEchelle, 0);
  EXPECT_FALSE(canvas.bEstCible(&target));
  picturePainter->nLibere();
}

TEST(CanvasThrottle, ABurstOfNotificationsBecomesOneFullInvalidation) {
  // The target is declared before the canvas so that it outlives it: locals are destroyed in
  // reverse order.
  FakeTarget target;
  CCanevasDessin canvas;
  canvas.SetCible(&target);
  const RECT zone{1, 2, 3, 4};
  const uint32_t start = GetTickCount();
  // Of the 12 calls, the first ten pass their own zone on, the eleventh becomes an invalidation of
  // the whole target and suspends the throttle, and the twelfth adds nothing, which makes 11
  // entries.
  for (int i = 0; i < 12; ++i) canvas.ZoneModifiee(&zone);
  if (GetTickCount() - start >= ox::kThrottlePeriodMs) GTEST_SKIP() << "the burst took too long";
  ASSERT_EQ(target.invalidated.size(), 11u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(target.invalidated[i], zone) << i;
  EXPECT_EQ(target.invalidated[10], kWhole);
  EXPECT_EQ(canvas.bRepeintSuspendu, 1);

  // Finishing on a target keeps the throttle as it is: still suspended.
  canvas.Termine(FALSE);
  // Taking a target with SetCible does not restart the throttle, so the next notification is
  // swallowed and the count stays at 11. Starting through bDebuteSurChamp does restart it.
  canvas.SetCible(&target);
  canvas.ZoneModifiee(&zone);
  EXPECT_EQ(target.invalidated.size(), 11u);
  canvas.Termine(FALSE);
  // Finishing without a target resets it.
  canvas.Termine(FALSE);
  // The previous Termine already let go of the target, so the second one found none and took the
  // path that clears the suspension and the count.
  EXPECT_EQ(canvas.bRepeintSuspendu, 0);
  EXPECT_EQ(canvas.nNotifications, 0);
}

TEST(CanvasThrottle, SlowNotificationsEachInvalidateTheirOwnZone) {
  FakeTarget target;
  CCanevasDessin canvas;
  canvas.SetCible(&target);
  const RECT zone{1, 2, 3, 4};
  canvas.ZoneModifiee(&zone);
  // Moving the first tick back by two periods replaces a real wait. The 14 calls that follow
  // exceed the ten of a burst, yet none is merged: 1 + 14 + the null one = 16.
  canvas.nPremierTick -= 2 * ox::kThrottlePeriodMs;  // the first one was long ago
  for (int i = 0; i < 14; ++i) canvas.ZoneModifiee(&zone);
  canvas.ZoneModifiee(nullptr);
  ASSERT_EQ(target.invalidated.size(), 16u);
  EXPECT_EQ(target.invalidated[15], kWhole);
  EXPECT_EQ(canvas.bRepeintSuspendu, 0);
}

TEST(CanvasThrottle, ATargetWithoutItsOwnBufferHasItsWindowInvalidated) {
  // The window has to be visible, because Windows gathers no update region for a hidden one.
  HWND window =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  // A window just shown has its client area to repaint; emptying that region first means that what
  // GetUpdateRect finds later came from the canvas.
  ValidateRect(window, nullptr);
  FakeTarget target;
  target.ownBuffer = false;
  target.window = window;
  CCanevasDessin canvas;
  canvas.SetCible(&target);
  RECT zone{10, 10, 20, 20};
  canvas.ZoneModifiee(&zone);
  RECT update{};
  EXPECT_TRUE(GetUpdateRect(window, &update, FALSE));
  // The zone arrives unchanged, since ZoneModifiee was called directly; the widening seen with
  // Rectangle belongs to the drawing call. GetUpdateRect leaves the region in place, hence the
  // second ValidateRect below.
  EXPECT_EQ(update, zone);
  EXPECT_EQ(target.repaintFlags, ox::kRepaintFlagsCanvas);
  EXPECT_TRUE(target.invalidated.empty());

  // With an explicit device context the window is left alone.
  ValidateRect(window, nullptr);
  // The value 1 is no real device context. It serves to show that one is set, and nothing may be
  // drawn through it.
  canvas.SetDC(reinterpret_cast<HDC>(1));
  canvas.ZoneModifiee(&zone);
  EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
  canvas.SetDC(nullptr);
  canvas.Termine(FALSE);
  DestroyWindow(window);
}

// The drawing functions start a drawing on a control: the canvas asks the installed resolver for its target.
class CanvasStart : public testing::Test {
 protected:
  CanvasStart() { ox::SetCanvasTargetOf(&Resolve); }
  ~CanvasStart() override { ox::SetCanvasTargetOf(nullptr); }
  // The control is a FakeTarget's address in disguise, so it is compared and never used as a
  // CObjet. Anything other than the two registered addresses gives null. The two pointers are
  // static because the resolver is a plain function without an object.
  static ox::CanvasTarget* Resolve(CObjet* control) {
    return reinterpret_cast<FakeTarget*>(control) == first    ? first
           : reinterpret_cast<FakeTarget*>(control) == second ? second
                                                              : nullptr;
  }
  static CObjet* Control(FakeTarget& target) { return reinterpret_cast<CObjet*>(&target); }
  static inline FakeTarget* first = nullptr;
  static inline FakeTarget* second = nullptr;
  FakeTarget a, b;
  CCanevasDessin canvas;
};

TEST_F(CanvasStart, ANewDrawingEndsTheOneUnderWayAndStartsTheThrottleAgain) {
  first = &a;
  second = &b;
  ASSERT_TRUE(canvas.bDebuteSurChamp(Control(a), OXTRUE));
  EXPECT_TRUE(canvas.bEstCible(&a));
  EXPECT_EQ(canvas.bImageEchelle, 1);
  EXPECT_EQ(a.references, 1);
  const RECT zone{1, 2, 3, 4};
  for (int i = 0; i < 12; ++i) canvas.ZoneModifiee(&zone);
  canvas.bRepeintSuspendu = 1;  // as a burst leaves it, however slow this machine is

  // Another control: the first one's drawing ends and it repaints; the throttle counts afresh.
  ASSERT_TRUE(canvas.bDebuteSurChamp(Control(b), OXFALSE));
  EXPECT_TRUE(a.dropped);
  EXPECT_TRUE(a.droppedWithRepaint);
  EXPECT_EQ(a.references, 0);
  EXPECT_EQ(a.canvas, nullptr);
  EXPECT_EQ(b.canvas, &canvas);
  EXPECT_EQ(canvas.bImageEchelle, 0);
  EXPECT_EQ(canvas.bRepeintSuspendu, 0);
  canvas.ZoneModifiee(&zone);
  ASSERT_FALSE(b.invalidated.empty());
  EXPECT_EQ(b.invalidated.back(), zone);

  // A control that cannot be drawn on changes nothing; a device context ends the drawing on the control.
  EXPECT_FALSE(canvas.bDebuteSurChamp(reinterpret_cast<CObjet*>(&canvas), OXFALSE));
  EXPECT_FALSE(canvas.bDebuteSurChamp(nullptr, OXFALSE));
  EXPECT_TRUE(canvas.bEstCible(&b));
  canvas.DebuteSurDC(reinterpret_cast<HDC>(1));
  EXPECT_TRUE(b.dropped);
  EXPECT_EQ(b.references, 0);
  EXPECT_EQ(canvas.pclCible, nullptr);
  EXPECT_EQ(canvas.hGetDC(), reinterpret_cast<HDC>(1));
  canvas.Termine(FALSE);
  EXPECT_FALSE(canvas.bValide());
}

TEST(CanvasPixels, GivesThePixelBufferOnlyWhenThereIsOne) {
  CCanevasDessin canvas;
  void* pixels = nullptr;
  uint32_t description[ox::kPixelBufferWords] = {};
  EXPECT_FALSE(canvas.bGetPixels(&pixels, description));
  uint32_t buffer[4] = {};
  const uint32_t layout[ox::kPixelBufferWords] = {0, 2, 2, 32, 8, 0};
  // The canvas hands back this very address, not a copy, so the buffer must live as long as
  // someone may ask for it.
  canvas.SetPixels(buffer, layout);
  ASSERT_TRUE(canvas.bGetPixels(&pixels, description));
  EXPECT_EQ(pixels, buffer);
  EXPECT_EQ(description[ox::kPixelBufferWidthWord], 2u);
  EXPECT_EQ(description[ox::kPixelBufferHeightWord], 2u);
}

TEST(CanvasValidity, NeedsADeviceContextAPainterOrATarget) {
  CCanevasDessin canvas;
  EXPECT_FALSE(canvas.bEstValide());
  FakeTarget target;
  canvas.SetCible(&target);
  // A target is enough to be valid, even one whose painter is null; validity does not promise that
  // a primitive will draw.
  EXPECT_TRUE(canvas.bEstValide());
  canvas.Ligne(0, 0, 1, 1, kRed);  // no painter: nothing drawn, nothing reported
  EXPECT_TRUE(target.invalidated.empty());
  canvas.Termine(FALSE);
  EXPECT_FALSE(canvas.bEstValide());
}

}  // namespace
