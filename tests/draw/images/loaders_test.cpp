// The GDI+ and theme loaders: counted start-ups, pens' caps, colours and pixels of the wrappers.
#include <gtest/gtest.h>

#include "draw/images/gdiplus_loader.h"
#include "draw/images/theme_loader.h"
#include "support/memory_bitmap.h"

namespace {

// Checks how GDI+ and the theme library are started, used and let go through their loaders. Each
// successful bDemarreGdiPlus is balanced by one ArreteGdiPlus, and brushes and pens live between
// the two. The theme functions sit in ox::gTheme, which LibereUxTheme empties and a later
// bUxThemeDisponible fills again.
TEST(GdiPlusLoader, StartUpsAreCounted) {
  // The counts are compared with their starting values, since earlier code in the process may
  // already hold GDI+.
  const int32_t references = ox::nReferencesGdiPlus(), startups = ox::nDemarragesGdiPlus();
  ASSERT_TRUE(bDemarreGdiPlus());
  ASSERT_TRUE(bDemarreGdiPlus());
  EXPECT_EQ(ox::nDemarragesGdiPlus(), startups + 2);
  ArreteGdiPlus();
  EXPECT_EQ(ox::nDemarragesGdiPlus(), startups + 1);
  EXPECT_GT(ox::nReferencesGdiPlus(), 0) << "still loaded";
  ArreteGdiPlus();
  EXPECT_EQ(ox::nDemarragesGdiPlus(), startups);
  EXPECT_EQ(ox::nReferencesGdiPlus(), references);
  ArreteGdiPlus();  // nothing to balance
  EXPECT_EQ(ox::nDemarragesGdiPlus(), startups);
  EXPECT_EQ(ox::nReferencesGdiPlus(), references);
}

TEST(GdiPlusLoader, WrappersDraw) {
  // A COLORREF has red in its low byte and ARGB has it above green, so 0x00302010 becomes
  // 0xFF102030.
  EXPECT_EQ(ox::nArgbOpaque(RGB(16, 32, 48)), 0xFF102030u);
  ASSERT_TRUE(bDemarreGdiPlus());
  const ox::test::MemoryBitmap image(40, 40, RGB(0, 0, 0));
  HDC dc = image.Dc();
  RemplitRectangleNoirGdiPlus(dc, RECT{0, 0, 10, 10});
  PinceauGdiPlus* brush = pclCreePinceauGdiPlus(RGB(0, 0, 255));
  PinceauGdiPlus* copy = pclClonePinceauGdiPlus(brush);
  DetruitPinceauGdiPlus(brush);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->nStatut, 0);
  RemplitEllipseGdiPlus(dc, copy, RECT{10, 10, 40, 40});  // the copy outlives its original
  DetruitPinceauGdiPlus(copy);
  EXPECT_EQ(pclClonePinceauGdiPlus(nullptr), nullptr);
  StyloGdiPlus* pen = pclCreeStyloGdiPlus(RGB(255, 0, 0), 4);
  ASSERT_NE(pen, nullptr);
  EXPECT_EQ(pen->nStatut, 0);
  TraceLigneGdiPlus(dc, pen, 0, 30, 8, 30);
  DetruitStyloGdiPlus(pen);
  TraceLigneGdiPlus(dc, nullptr, 0, 0, 10, 10);  // nothing for no pen
  EXPECT_EQ(image.Raw(5, 5) & 0xFFFFFF, 0u);
  EXPECT_EQ(image.Raw(25, 25) & 0xFFFFFF, 0x0000FFu);
  // The ellipse is centred on (25, 25) with a radius of 15; (11, 11) lies 14 away on both axes,
  // nearly 20 in all.
  EXPECT_EQ(image.Raw(11, 11) & 0xFFFFFF, 0u) << "outside the ellipse";
  EXPECT_EQ(image.Raw(4, 30) & 0xFF0000, 0xFF0000u);
  ArreteGdiPlus();
}

TEST(ThemeLoader, ActivityIsAskedOnce) {
  if (!bUxThemeDisponible()) GTEST_SKIP() << "no theme library";
  const bool first = bThemeActif();
  EXPECT_EQ(bThemeActif(), first);
  // Drops the remembered answer, so the next call has to ask again.
  ox::OublieThemeActif();
  EXPECT_EQ(bThemeActif(), first);
  CTheme theme;
  bOuvreTheme(theme, nullptr, L"BUTTON");
}

TEST(ThemeLoader, ShutdownFreesTheLibraryAndALaterStartUpLoadsItAgain) {
  if (!bUxThemeDisponible()) GTEST_SKIP() << "no theme library";
  const HMODULE before = GetModuleHandleW(L"UxTheme.dll");
  ASSERT_NE(before, nullptr);
  LibereUxTheme();
  // A pointer left here would lead into a library that may be unloaded.
  EXPECT_EQ(ox::gTheme.OpenThemeData, nullptr);
  LibereUxTheme();  // a second shutdown frees nothing more
  ASSERT_TRUE(bUxThemeDisponible());
  EXPECT_NE(ox::gTheme.OpenThemeData, nullptr);
  EXPECT_EQ(GetModuleHandleW(L"UxTheme.dll"), before);
}

}  // namespace
