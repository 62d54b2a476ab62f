// The contrast caret: which backgrounds need the bitmap caret, and the caret it gives an edit window.
#include "draw/caret/contrast_caret.h"

#include <gtest/gtest.h>

namespace {

TEST(ContrastCaret, OnlyBackgroundsCloseToTheirInverseGetTheBitmap) {
  struct Case {
    uint32_t background;
    bool bitmap;
  } cases[] = {
      {0x808080, true},     // mid-grey: its inverse 0x7F7F7F is all but the same
      {0x000000, false},    // black
      {0xFFFFFF, false},    // white
      {0xFFFFFFFF, false},  // no background
      {0x0000FF, false},    // red against cyan
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    EXPECT_EQ(CCaretContraste::bFaibleContraste(c.background), c.bitmap);
  }
}

TEST(ContrastCaret, AGreyEditGetsItsCaretFromTheBitmapOnce) {
  HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 100, 24, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  CCaretContraste caret;
  caret.Applique(edit, 0xFFFFFF, 14);
  EXPECT_EQ(caret.hGetBitmap(), nullptr);
  caret.Applique(edit, 0x808080, 14);
  const HBITMAP first = caret.hGetBitmap();
  ASSERT_NE(first, nullptr);
  BITMAP info = {};
  GetObjectW(first, sizeof(info), &info);
  EXPECT_EQ(info.bmWidth, 1);
  EXPECT_EQ(info.bmHeight, 14);
  caret.Applique(edit, 0x808080, 14);
  EXPECT_EQ(caret.hGetBitmap(), first);
  DestroyCaret();
  DestroyWindow(edit);
}

}  // namespace
