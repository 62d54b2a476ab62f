// Off-screen buffers: memory images of each kind and double buffers drawn with the target's coordinates,
// copied, blended and tinted back.
#include "draw/effects/off_screen_buffers.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/system/owned_handle.h"
#include "support/memory_bitmap.h"

#include "draw/context/drawing_context.h"

namespace {

using Target = ox::test::MemoryBitmap;

// Fills off-screen images with plain colours and reads the result from a white target bitmap, or
// straight from the image's own bits. In the double buffer tests the order is the same: make the
// buffer over the target, draw into its hDC, then call one of the Restitue methods, which is what
// changes the target. Inner blocks end a buffer's life before the target's pixels are read.
void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  FillRect(dc, &rect, ox::GdiObject<HBRUSH>(CreateSolidBrush(colour)).get());
}

TEST(MemoryImage, KindsOfBitmap) {
  Target target(10, 10);
  CDCMemoire alpha;
  ASSERT_TRUE(alpha.bCree(target.Dc(), 8, 4, 32, ox::kMemoryTopDown));
  EXPECT_NE(alpha.pBits, nullptr);
  Fill(alpha.hDC, RECT{0, 0, 8, 1}, RGB(255, 0, 0));
  // GDI may batch drawing calls, so the batch must be flushed before the bits are read directly
  // through pBits.
  GdiFlush();
  // A 32-bit pixel holds red in bits 16 to 23, whereas a COLORREF holds it in the low byte, hence
  // 0xFF0000 for RGB(255, 0, 0). The mask leaves out the top byte, which FillRect does not set as
  // an opacity.
  EXPECT_EQ(static_cast<uint32_t*>(alpha.pBits)[0] & 0xFFFFFF, 0xFF0000u) << "top-down: row 0 first";
  CDCMemoire device;
  ASSERT_TRUE(device.bCree(target.Dc(), 8, 4, 0, ox::kMemoryDeviceDib));
  EXPECT_NE(device.pBits, nullptr);
  device.Libere();
  EXPECT_EQ(device.hDC, nullptr);
}

TEST(DoubleBuffer, DrawsWithTheTargetsCoordinatesAndCopiesBack) {
  Target target(100, 100);
  {
    CDoubleTampon buffer(target.Dc(), RECT{20, 30, 60, 70});
    ASSERT_NE(buffer.hDC, nullptr);
    Fill(buffer.hDC, RECT{20, 30, 40, 50}, RGB(255, 0, 0));  // the target's coordinates
    EXPECT_EQ(target.Pixel(25, 35), RGB(255, 255, 255)) << "nothing before restitution";
    buffer.Restitue();
  }
  EXPECT_EQ(target.Pixel(25, 35), RGB(255, 0, 0));
  // This point is inside the buffer's rectangle but outside the red square, so the buffer's
  // initial black is copied over the white.
  EXPECT_EQ(target.Pixel(45, 55), RGB(0, 0, 0)) << "the rest of the buffer as it was made";
  EXPECT_EQ(target.Pixel(15, 35), RGB(255, 255, 255)) << "nothing outside the rectangle";
}

TEST(DoubleBuffer, OpacityAndTint) {
  Target target(40, 40);
  Target work(40, 40);
  {
    CDoubleTampon buffer(target.Dc(), 40, 40);
    Fill(buffer.hDC, RECT{0, 0, 40, 40}, RGB(0, 0, 0));
    // Black at 50 percent over white gives 255 * 0.5, about 128.
    buffer.RestitueOpacite(50, work.Dc(), nullptr);
  }
  EXPECT_NEAR(GetRValue(target.Pixel(10, 10)), 128, 3);
  {
    CDoubleTampon buffer(target.Dc(), 40, 40);
    Fill(buffer.hDC, RECT{0, 0, 40, 40}, RGB(0, 0, 0));
    // A quarter of white mixed into the black buffer gives 255 * 0.25, about 64.
    buffer.RestitueTeinte(RGB(255, 255, 255), 25);
  }
  EXPECT_NEAR(GetRValue(target.Pixel(10, 10)), 64, 3);
  // An opacity past the bounds (a damaged description) is the nearest bound: above 100, the buffer whole.
  for (const int32_t opacity : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
    // The previous pass may have left the target black, so each pass starts from white again.
    Fill(target.Dc(), RECT{0, 0, 40, 40}, RGB(255, 255, 255));
    {
      CDoubleTampon buffer(target.Dc(), 40, 40);
      Fill(buffer.hDC, RECT{0, 0, 40, 40}, RGB(0, 0, 0));
      buffer.RestitueOpacite(opacity, work.Dc(), nullptr);
    }
    if (opacity > 0) EXPECT_EQ(GetRValue(target.Pixel(10, 10)), 0);
  }
  CDoubleTampon empty(target.Dc(), 0, 10);
  EXPECT_EQ(empty.hDC, nullptr);
  // A zero width makes no device context, and restitution must cope with that.
  empty.Restitue();
}

TEST(DoubleBuffer, FromADrawingContextMovesTheRectangle) {
  Target target(100, 100);
  CContexteDessin context(target.Dc(), POINT{10, 10}, 0);
  {
    CDoubleTampon buffer(context, RECT{0, 0, 20, 20});
    // The context's origin (10, 10) is added, so the rectangle kept is in the target's pixels and
    // starts at 10.
    EXPECT_EQ(buffer.rect.left, 10);
    EXPECT_EQ(buffer.bOrigine, 0) << "decided on the rectangle as given";
    // Drawing still uses the context's coordinates: 0 to 19 here lands on 10 to 29 of the target,
    // which covers (15, 15) but not (5, 5).
    Fill(buffer.hDC, RECT{0, 0, 20, 20}, RGB(0, 255, 0));
    buffer.Restitue();
  }
  EXPECT_EQ(target.Pixel(15, 15), RGB(0, 255, 0));
  EXPECT_EQ(target.Pixel(5, 5), RGB(255, 255, 255));
}

}  // namespace
