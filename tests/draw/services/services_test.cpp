// Small drawing services: device-context layouts, DIB sections, clip exclusion, byte strings and the scaling
// memory of coordinates.
#include <gtest/gtest.h>

#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/services/byte_strings.h"
#include "draw/services/device_context.h"
#include "draw/services/scaling_memory.h"

namespace {

TEST(DeviceContext, LayoutCodesRoundTrip) {
  const ox::MemoryDc memory(CreateCompatibleDC(nullptr));
  const HDC dc = memory.get();
  for (int32_t code : {0, 1, 2}) {
    SetLayoutDC(dc, code);
    EXPECT_EQ(nGetLayoutDC(dc), code);
  }
  SetLayout(dc, LAYOUT_BITMAPORIENTATIONPRESERVED);
  EXPECT_EQ(nGetLayoutDC(dc), 0);
  EXPECT_EQ(nGetLayoutDC(nullptr), 0);
  SetLayoutDC(dc, 0);

  void* bits = nullptr;
  const ox::GdiObject<HBITMAP> bitmap(hCreeDIBSection(dc, 4, -3, 24, &bits));
  ASSERT_TRUE(bitmap);
  EXPECT_NE(bits, nullptr);
  {
    const ox::ScopedSelect selected(dc, bitmap.get());
    EXPECT_EQ(nBitsParPixelDC(dc), 24);
    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    GdiFlush();
    EXPECT_EQ(static_cast<uint8_t*>(bits)[2], 255) << "top-down: the first line is the top one";
  }
  EXPECT_TRUE(ox::GdiObject<HBITMAP>(hCreeDIBSection(dc, 4, 4, 32, nullptr)));
  EXPECT_FALSE(bCouleurParDefaut(0xFBADC0DE));
  EXPECT_FALSE(bCouleurParDefaut(0xFF000001));
}

TEST(DeviceContext, AnExcludedRectangleIsNoLongerPaintable) {
  const ox::MemoryDc memory(CreateCompatibleDC(nullptr));
  const HDC dc = memory.get();
  const ox::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, 20, 20));
  const ox::ScopedSelect selected(dc, bitmap.get());
  EXPECT_EQ(ExclutRectClip(dc, RECT{5, 5, 10, 10}), COMPLEXREGION);
  EXPECT_TRUE(PtVisible(dc, 4, 4));
  EXPECT_FALSE(PtVisible(dc, 5, 5));
  EXPECT_FALSE(PtVisible(dc, 9, 9));
  EXPECT_TRUE(PtVisible(dc, 10, 10)) << "right and bottom are outside";
  EXPECT_EQ(ExclutRectClip(dc, RECT{0, 0, 20, 20}), NULLREGION);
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

// A window whose children cover the cases of the descendants' walk: a bordered child, one that holds a grandchild
// reaching out of it, a mirrored one and a plain one. Made twice, at two places, to compare two ways of redrawing.
struct WindowTree {
  HWND window, bordered, holder, grandchild, mirrored, plain;

  explicit WindowTree(int x) {
    window = Make(0, WS_POPUP, nullptr, RECT{x, 0, x + 240, 160});
    bordered = Make(0, WS_CHILD | WS_BORDER, window, RECT{10, 10, 60, 60});
    holder = Make(0, WS_CHILD, window, RECT{80, 10, 130, 60});
    grandchild = Make(0, WS_CHILD, holder, RECT{30, 30, 80, 50});
    mirrored = Make(WS_EX_LAYOUTRTL, WS_CHILD, window, RECT{150, 10, 200, 60});
    plain = Make(0, WS_CHILD, window, RECT{10, 90, 60, 140});
    for (HWND w : All()) ValidateRect(w, nullptr);
  }
  ~WindowTree() { DestroyWindow(window); }
  std::vector<HWND> All() const { return {window, bordered, holder, grandchild, mirrored, plain}; }

  static HWND Make(DWORD extended, DWORD style, HWND parent, RECT r) {
    return CreateWindowExW(extended, L"STATIC", L"", style | WS_VISIBLE, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, nullptr, nullptr, nullptr);
  }
};

// Gathering changes nothing that the windows end with: a list of strips, with a move among them, leaves every
// window of the tree the update region that redrawing each strip in every descendant, one at a time, leaves.
TEST(DeferredUpdates, GatheredStripsLeaveTheRegionsOfOneWalkPerStrip) {
  struct Step {
    int32_t action;
    HWND WindowTree::* window;
    RECT rect;
  };
  const Step steps[] = {
      {ox::kDeferInvalidateWithChildren, &WindowTree::window, {0, 0, 30, 30}},
      {ox::kDeferInvalidateWithChildren, &WindowTree::window, {70, 20, 190, 70}},
      {ox::kDeferInvalidateWithChildren, &WindowTree::window, {0, 80, 40, 120}},  // the plain child before it moves
      {ox::kDeferMove, &WindowTree::plain, {120, 90, 121, 91}},
      {ox::kDeferInvalidateWithChildren, &WindowTree::window, {100, 100, 200, 150}},  // and after
      {ox::kDeferInvalidate, &WindowTree::window, {220, 140, 230, 150}},
      {ox::kDeferInvalidateWithChildren, &WindowTree::holder, {0, 0, 45, 45}},
  };
  const WindowTree gathered(0), walked(300);
  ASSERT_NE(walked.plain, nullptr);
  CListeMajDifferee list;
  for (const Step& step : steps) list.Ajoute(step.action, gathered.*step.window, step.rect);
  list.Execute();
  for (const Step& step : steps) {
    const HWND w = walked.*step.window;
    const RECT& r = step.rect;
    if (step.action == ox::kDeferMove) {
      SetWindowPos(w, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      continue;
    }
    InvalidateRect(w, &r, FALSE);
    if (step.action == ox::kDeferInvalidateWithChildren) RedessineDescendants(w, r);
  }
  const std::vector<HWND> ours = gathered.All(), theirs = walked.All();
  const char* names[] = {"window", "bordered", "holder", "grandchild", "mirrored", "plain"};
  for (size_t i = 0; i < ours.size(); ++i) {
    const ox::GdiObject<HRGN> a(CreateRectRgn(0, 0, 0, 0)), b(CreateRectRgn(0, 0, 0, 0));
    GetUpdateRgn(ours[i], a.get(), FALSE);
    GetUpdateRgn(theirs[i], b.get(), FALSE);
    RECT box{};
    EXPECT_NE(GetRgnBox(b.get(), &box), NULLREGION) << names[i] << " is redrawn somewhere";
    EXPECT_TRUE(EqualRgn(a.get(), b.get())) << names[i];
  }
}

}  // namespace