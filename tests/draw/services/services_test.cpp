// Small drawing services: device-context layouts, DIB sections and the scaling memory of coordinates.
#include <gtest/gtest.h>

#include "core/colours/colour.h"
#include "draw/services/device_context.h"
#include "draw/services/scaling_memory.h"

namespace {

TEST(DeviceContext, LayoutCodesRoundTrip) {
  HDC dc = CreateCompatibleDC(nullptr);
  for (int32_t code : {0, 1, 2}) {
    SetLayoutDC(dc, code);
    EXPECT_EQ(nGetLayoutDC(dc), code);
  }
  SetLayout(dc, LAYOUT_BITMAPORIENTATIONPRESERVED);
  EXPECT_EQ(nGetLayoutDC(dc), 0);
  EXPECT_EQ(nGetLayoutDC(nullptr), 0);
  SetLayoutDC(dc, 0);

  void* bits = nullptr;
  HBITMAP bitmap = hCreeDIBSection(dc, 4, -3, 24, &bits);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_NE(bits, nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(nBitsParPixelDC(dc), 24);
  SetPixel(dc, 0, 0, RGB(255, 0, 0));
  GdiFlush();
  EXPECT_EQ(static_cast<uint8_t*>(bits)[2], 255) << "top-down: the first line is the top one";
  SelectObject(dc, old);
  DeleteObject(bitmap);
  HBITMAP noBits = hCreeDIBSection(dc, 4, 4, 32, nullptr);
  EXPECT_NE(noBits, nullptr);
  DeleteObject(noBits);
  DeleteDC(dc);
  EXPECT_FALSE(bCouleurParDefaut(0xFBADC0DE));
  EXPECT_FALSE(bCouleurParDefaut(0xFF000001));
}

TEST(ScalingMemory, RescalingSnapsBackToTheRememberedValue) {
  struct Owner {
    int32_t a = 100;
    int32_t b = 100;
  } owner;
  CTableCle table(7);
  table.Ajoute(&owner, &owner.a, stEchelle{1, 100, 150, 1, 1});
  EXPECT_EQ(owner.a, 150);
  struct Case {
    int32_t current, expected;
  } cases[] = {{149, 150}, {152, 150}, {147, 147}};
  // Remembered 100 at multiplier 1 of 150: a current value within 2 pixels of 150 snaps to it.
  CTableCle snap(7);
  owner.b = 100;
  snap.Ajoute(&owner, &owner.b, stEchelle{1, 1, 1, 1, 1});
  for (const Case& c : cases) {
    owner.b = c.current;
    snap.Ajoute(&owner, &owner.b, stEchelle{0, 1, 150, 150, 1});
    EXPECT_EQ(owner.b, c.expected) << c.current;
  }
}

}  // namespace
