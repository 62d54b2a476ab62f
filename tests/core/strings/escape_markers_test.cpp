// Escape markers inside texts: the sections between two marks.
#include "core/text_markers/escape_markers.h"

#include <gtest/gtest.h>

#include "core/strings/wide_string.h"

namespace {

TEST(EscapeMarkers, Sections) {
  // The text is set beforehand so that the failed extraction can be shown to leave its destination
  // alone: the opening K mark has no closing one.
  CChaine d(L"unchanged");
  EXPECT_FALSE(
      bExtraitEntreMarques(L"a\x1B"
                           L"Kb",
                           d, ox::kMarqueK, ox::kMarqueK));
  EXPECT_STREQ(d.psz(), L"unchanged");
  // The literals are split after \x1B because a hex escape takes in every hex digit that follows:
  // joined up, the C of the mark would become part of the number.
  EXPECT_TRUE(
      bContientMarqueC(L"x\x1B"
                       L"Cy"));
  EXPECT_FALSE(
      bContientMarqueB(L"x\x1B"
                       L"Cy"));
  std::wstring section;
  ASSERT_TRUE(
      bDecodeSectionMarqueK(L"\x1B"
                            L"Ka\\nb\x1B"
                            L"K",
                            section));
  EXPECT_EQ(section, L"a\nb");
  ASSERT_TRUE(
      bDecodeSectionMarqueK(L"\x1B"
                            L"Ka\\\\b\x1B"
                            L"K",
                            section));
  EXPECT_EQ(section, L"a\\b");
  // An unknown escape is no error: \q keeps both its backslash and its letter.
  ASSERT_TRUE(
      bDecodeSectionMarqueK(L"\x1B"
                            L"Ka\\qb\x1B"
                            L"K",
                            section));
  EXPECT_EQ(section, L"a\\qb");
  // \0 decodes to a real null unit, so the expected text needs its length of 3.
  ASSERT_TRUE(
      bDecodeSectionMarqueK(L"\x1B"
                            L"Ka\\0b\x1B"
                            L"K",
                            section));
  EXPECT_EQ(section, std::wstring(L"a\0b", 3));
  ASSERT_TRUE(
      bDecodeSectionMarqueK(L"\x1B"
                            L"K\x1B"
                            L"K",
                            section));
  EXPECT_TRUE(section.empty());
  // The marks work in pairs: x and z lie inside a pair, y between two pairs, so the result is
  // "xz".
  ASSERT_TRUE(bExtraitMarqueV(L"\x1BVx\x1BVy\x1BVz\x1BV", d));
  EXPECT_STREQ(d.psz(), L"xz");
  ASSERT_TRUE(bExtraitMarqueV(L"\x1BVx\x1BV", d));
  EXPECT_STREQ(d.psz(), L"x");
  ASSERT_TRUE(
      bExtraitMarqueA(L"\x1B"
                      L"A(abc)",
                      &d));
  EXPECT_STREQ(d.psz(), L"abc");
  // An unclosed parenthesis fails, whereas an empty pair succeeds with an empty text.
  EXPECT_FALSE(
      bExtraitMarqueA(L"\x1B"
                      L"A(",
                      &d));
  ASSERT_TRUE(
      bExtraitMarqueA(L"\x1B"
                      L"A()",
                      &d));
  EXPECT_STREQ(d.pszOuVide(), L"");
}

}  // namespace
