// Small drawing services: device-context layouts, DIB sections, clip exclusion, byte strings and the scaling
// memory of coordinates.
#include <gtest/gtest.h>

#include "core/colours/colour.h"
#include "draw/services/byte_strings.h"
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

TEST(DeviceContext, AnExcludedRectangleIsNoLongerPaintable) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 20, 20);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  EXPECT_EQ(ExclutRectClip(dc, RECT{5, 5, 10, 10}), COMPLEXREGION);
  EXPECT_TRUE(PtVisible(dc, 4, 4));
  EXPECT_FALSE(PtVisible(dc, 5, 5));
  EXPECT_FALSE(PtVisible(dc, 9, 9));
  EXPECT_TRUE(PtVisible(dc, 10, 10)) << "right and bottom are outside";
  EXPECT_EQ(ExclutRectClip(dc, RECT{0, 0, 20, 20}), NULLREGION);
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST(ByteStrings, TextIsConvertedAndTheBlockResized) {
  char* text = nullptr;
  EXPECT_EQ(nLongueurChaineOctets(text), 0);
  LibereChaineOctets(&text);  // nothing to free
  ASSERT_TRUE(AffecteChaineOctets(&text, L"Order 42"));
  EXPECT_STREQ(text, "Order 42");
  EXPECT_EQ(nLongueurChaineOctets(text), 8);
  ASSERT_TRUE(RedimChaineOctets(&text, 3));
  EXPECT_EQ(nLongueurChaineOctets(text), 3) << "the terminating zero moves with the length";
  EXPECT_STREQ(text, "Ord");
  ASSERT_TRUE(AffecteChaineOctets(&text, L""));
  EXPECT_EQ(nLongueurChaineOctets(text), 0);
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(RedimChaineOctets(&text, -1));
  EXPECT_NE(text, nullptr) << "a bad length changes nothing";
  LibereChaineOctets(&text);
  EXPECT_EQ(text, nullptr);
  ASSERT_TRUE(RedimChaineOctets(&text, 4));
  EXPECT_EQ(nLongueurChaineOctets(text), 0) << "a new block is zeroed";
  LibereChaineOctets(&text);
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

#include <vector>

#include "core/system/owned_handle.h"
#include "draw/services/deferred_updates.h"

namespace {

TEST(DeferredUpdates, EmptyRequestsAreDroppedAndMovesKeepTheSize) {
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 150, nullptr, nullptr, nullptr, nullptr);
  HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 20, 30, 40, 40, window, nullptr, nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  CListeMajDifferee list;
  list.Ajoute(ox::kDeferInvalidate, window, RECT{10, 10, 10, 20});
  list.Ajoute(ox::kDeferInvalidate, GetDesktopWindow(), RECT{0, 0, 10, 10});
  list.Ajoute(ox::kDeferInvalidate, nullptr, RECT{0, 0, 10, 10});
  EXPECT_EQ(list.nNombre(), 0);
  list.Ajoute(ox::kDeferMove, child, RECT{5, 6, 100, 100});
  list.Ajoute(ox::kDeferNothing, child, RECT{0, 0, 1, 1});
  list.Ajoute(ox::kDeferInvalidateWithChildren, window, RECT{0, 0, 50, 50});
  list.AjouteAction4(0, child);
  EXPECT_EQ(list.nNombre(), 4);
  list.Execute();
  RECT placed;
  GetWindowRect(child, &placed);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.left, 5);
  EXPECT_EQ(placed.top, 6);
  EXPECT_EQ(placed.right - placed.left, 40) << "the size stays";
  DestroyWindow(window);
}

// The strips that a layout pass uncovered in a window are redrawn in each child where they fall on it, once they
// are gathered as when each strip walks the children: each child's update region is its part of the strips.
TEST(DeferredUpdates, StripsRedrawnInChildrenGatheredEndWithTheSameRegions) {
  HWND window =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 150, nullptr, nullptr, nullptr, nullptr);
  HWND left =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 10, 40, 40, window, nullptr, nullptr, nullptr);
  HWND right =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 100, 10, 40, 40, window, nullptr, nullptr, nullptr);
  ASSERT_NE(right, nullptr);
  ValidateRect(window, nullptr);
  ValidateRect(left, nullptr);
  ValidateRect(right, nullptr);
  CListeMajDifferee list;
  list.Ajoute(ox::kDeferInvalidateWithChildren, window, RECT{0, 0, 20, 20});      // the left child's corner
  list.Ajoute(ox::kDeferInvalidateWithChildren, window, RECT{130, 40, 160, 60});  // the right child's corner
  list.Ajoute(ox::kDeferInvalidateWithChildren, window, RECT{60, 100, 90, 120});  // no child
  list.Ajoute(ox::kDeferInvalidate, window, RECT{0, 140, 10, 150});
  list.Execute();
  // The bounds of a window's update region, as {left, top, right, bottom}.
  const auto box = [](HWND w) {
    RECT r{};
    const ox::GdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
    GetUpdateRgn(w, region.get(), FALSE);
    GetRgnBox(region.get(), &r);
    return std::vector<LONG>{r.left, r.top, r.right, r.bottom};
  };
  EXPECT_EQ(box(left), (std::vector<LONG>{0, 0, 10, 10}));
  EXPECT_EQ(box(right), (std::vector<LONG>{30, 30, 40, 40}));
  EXPECT_EQ(box(window), (std::vector<LONG>{0, 0, 160, 150}));
  DestroyWindow(window);
}

}  // namespace
