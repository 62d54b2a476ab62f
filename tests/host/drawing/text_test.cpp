// Texts of the drawing module: fonts from LOGFONTW or the library's font record, measuring, laid-out texts, and
// texts drawn in rectangles, translucent or into pictures.
#include <gtest/gtest.h>

#include <string.h>

#include <ox220obj/painter_text.h>

#include "drawing_fixture.h"

namespace ox::host::test {
namespace {

// The colour that Ink() takes as empty. Tests fill the bitmap with it between drawings, or ink
// from an earlier text would widen the next box.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Takes a positive character height and stores it negated, the form in which GDI leaves out the
// internal leading. The other fields stay zero, which lets the font mapper use its defaults.
LOGFONTW Face(int height, int weight = FW_NORMAL) {
  LOGFONTW font{};
  font.lfHeight = -height;
  font.lfWeight = weight;
  wcscpy(font.lfFaceName, L"Tahoma");
  return font;
}

// The library's font record: an operation table and a count, then the face name, style, points, angle, a carried
// word, the record's size and the character set.
struct FontRecord {
  // The tests leave this null, so a font has to be made from the record's fields without a call
  // through the table.
  const void* table = nullptr;
  int32_t references = 0;
  wchar_t name[32] = L"Tahoma";
  uint32_t style = 1;
  int32_t points = 12;
  int32_t angle = 0;
  int32_t carried = -3;
  // Equals the record's length with 4-byte pointers and 2-byte characters: 4 + 4 + 64 for the
  // table, count and name, then nine 4-byte fields, 36 more, make 108.
  uint32_t size = 108;
  uint32_t characterSet = 1;
  uint32_t words[3] = {};
};

// The box of the pixels that are not white, or an empty box.
RECT Ink(const Bitmap& bitmap) {
  // The box starts inside out so that the first inked pixel sets all four edges. If no pixel is
  // found, right stays 0, which is how the tests recognise an empty bitmap.
  RECT box{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.Pixel(x, y) == kWhite) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      // Right and bottom are exclusive: a single pixel at (12, 20) gives the box 12, 20, 13, 21.
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  return box;
}

using TextTest = DrawingTest;

TEST_F(TextTest, TextLandsInItsRectangleAndAlignment) {
  const LOGFONTW face = Face(16);
  Held<IPolicePeintre> font(painter->pclCreePoliceLogFont(&face, 1.0));
  ASSERT_NE(font.get(), nullptr);
  const DescBrosse black = Brush(RGB(0, 0, 0));
  // Position and size, so the text may use x from 10 to 160 and y from 10 to 40; the limits below
  // follow from these.
  const RectPeintre left{10, 10, 150, 30};
  painter->DessineTexte(font.get(), &black, L"Hello", -1, &left, DT_LEFT | DT_SINGLELINE);
  RECT ink = Ink(bitmap);
  EXPECT_GE(ink.left, 10);
  EXPECT_LT(ink.left, 20);
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.bottom, 40);
  // Left-aligned ink must end before x = 90 and right-aligned ink must start after it, so one
  // result cannot pass for the other.
  EXPECT_LT(ink.right, 90);
  bitmap.Fill(kWhite);
  painter->DessineTexte(font.get(), &black, L"Hello", -1, &left, DT_RIGHT | DT_SINGLELINE);
  ink = Ink(bitmap);
  EXPECT_GT(ink.left, 90);
  EXPECT_LE(ink.right, 160);
  // Leaves up to 10 pixels between the last glyph and the edge at 160, since a glyph need not fill
  // its advance width.
  EXPECT_GE(ink.right, 150);
  // The painter's origin moves it; no brush or a brush of no colour draws nothing.
  bitmap.Fill(kWhite);
  const DescBrosse none = Brush(0xFFFFFFFF);
  painter->DessineTexte(font.get(), &none, L"Hello", -1, &left, DT_LEFT);
  painter->DessineTexte(font.get(), nullptr, L"Hello", -1, &left, DT_LEFT);
  EXPECT_EQ(Ink(bitmap).right, 0);
  painter->SetOrigine({0, 60});
  painter->DessineTexte(font.get(), &black, L"Hello", -1, &left, DT_LEFT | DT_SINGLELINE);
  // The origin's 60 is added to the rectangle's top of 10. No refill was needed first, because the
  // two calls before drew nothing.
  EXPECT_GE(Ink(bitmap).top, 70);
}

TEST_F(TextTest, MeasuresGrowWithTextFontAndWrapping) {
  const LOGFONTW face = Face(16);
  Held<IPolicePeintre> font(painter->pclCreePoliceLogFont(&face, 1.0));
  // The same face at scale 2.0, so its line height can be held against twice the plain one.
  Held<IPolicePeintre> twice(painter->pclCreePoliceLogFont(&face, 2.0));
  double shortWidth = 0, shortHeight = 0, longWidth = 0, height = 0, bigWidth = 0, bigHeight = 0;
  ASSERT_TRUE(painter->bMesureTexte(font.get(), L"Hi", -1, DT_SINGLELINE, &shortWidth, &shortHeight));
  ASSERT_TRUE(painter->bMesureTexte(font.get(), L"Hi there", -1, DT_SINGLELINE, &longWidth, &height));
  ASSERT_TRUE(painter->bMesureTexte(twice.get(), L"Hi", -1, DT_SINGLELINE, &bigWidth, &bigHeight));
  EXPECT_GT(shortWidth, 0);
  EXPECT_GT(longWidth, shortWidth);
  // Font metrics are rounded to pixels and do not scale exactly, hence the tolerance.
  EXPECT_NEAR(bigHeight, 2 * shortHeight, 3);
  // Wrapped in 40 pixels, three words take three lines.
  double wrappedWidth = 40, wrappedHeight = 0;
  ASSERT_TRUE(painter->bMesureTexte(font.get(), L"one two three", -1, DT_WORDBREAK, &wrappedWidth, &wrappedHeight));
  EXPECT_LE(wrappedWidth, 40);
  EXPECT_GE(wrappedHeight, 3 * shortHeight - 1);
  // A null text makes measuring fail; it does not count as an empty text of size zero.
  EXPECT_FALSE(painter->bMesureTexte(font.get(), nullptr, 0, 0, &wrappedWidth, &wrappedHeight));

  // The library's font record: its points at 96 DPI, its bold flag.
  FontRecord record;
  // At 96 DPI a point is 4/3 of a pixel, so 24 points are 32 pixels and 12 points are 16.
  record.points = 24;
  Held<IPolicePeintre> large(painter->pclCreePolice(&record));
  // The record is changed and used again while the first font lives. Each font must take its
  // values when it is made, or all three would measure alike.
  record.points = 12;
  Held<IPolicePeintre> normal(painter->pclCreePolice(&record));
  record.style = 8;
  Held<IPolicePeintre> heavy(painter->pclCreePolice(&record));
  double largeWidth = 0, largeHeight = 0, normalWidth = 0, normalHeight = 0, heavyWidth = 0, heavyHeight = 0;
  painter->bMesureTexte(large.get(), L"Sample", -1, DT_SINGLELINE, &largeWidth, &largeHeight);
  painter->bMesureTexte(normal.get(), L"Sample", -1, DT_SINGLELINE, &normalWidth, &normalHeight);
  painter->bMesureTexte(heavy.get(), L"Sample", -1, DT_SINGLELINE, &heavyWidth, &heavyHeight);
  EXPECT_NEAR(largeHeight, 2 * normalHeight, 4);
  EXPECT_GT(heavyWidth, normalWidth);
}

TEST_F(TextTest, LaidOutTextKnowsItsSizeAndDrawsAtItsPosition) {
  const LOGFONTW face = Face(16);
  Held<IPolicePeintre> font(painter->pclCreePoliceLogFont(&face, 1.0));
  Held<IMiseEnPageTexte> layout(painter->pclCreeMiseEnPage(font.get(), L"Layout", -1, 1));
  double width = 0, height = 0, measuredWidth = 0, measuredHeight = 0;
  layout->GetTaille(&width, &height);
  // DT_NOPREFIX matters for texts with an ampersand; the laid-out size must equal this single-line
  // measure exactly.
  painter->bMesureTexte(font.get(), L"Layout", -1, DT_SINGLELINE | DT_NOPREFIX, &measuredWidth, &measuredHeight);
  EXPECT_EQ(width, measuredWidth);
  EXPECT_EQ(height, measuredHeight);
  const DescBrosse blue = Brush(RGB(0, 0, 255));
  layout->Dessine(painter, 30, 40, &blue);
  const RECT ink = Ink(bitmap);
  EXPECT_GE(ink.left, 30);
  EXPECT_GE(ink.top, 40);
  // One pixel is allowed beyond the measured size for rounding and smoothed edges.
  EXPECT_LE(ink.right, 30 + width + 1);
  EXPECT_LE(ink.bottom, 40 + height + 1);
}

TEST_F(TextTest, TranslucentTextAndTextInAPictureBlend) {
  const LOGFONTW face = Face(20, FW_BOLD);
  Held<IPolicePeintre> font(painter->pclCreePoliceLogFont(&face, 1.0));
  const DescBrosse faint = Brush(RGB(0, 0, 0), 100);
  const RectPeintre rect{0, 0, 200, 40};
  painter->DessineTexte(font.get(), &faint, L"IIII", -1, &rect, DT_SINGLELINE);
  // Searches for the lowest red value. Black at alpha 100 over white leaves 255 * 155 / 255 = 155
  // where a glyph covers the whole pixel, which lies between the two limits below.
  int darkest = 255;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 100; ++x) darkest = std::min<int>(darkest, GetRValue(bitmap.Pixel(x, y)));
  }
  EXPECT_LT(darkest, 220);  // drawn
  EXPECT_GT(darkest, 120);  // but not black

  // Into a picture: the glyphs keep their alpha, the rest stays transparent.
  bitmap.Fill(kWhite);
  IFabriquePeintre* module = DrawingModule();
  Held<IImagePeintre> picture(module->pclCreeImage(0));
  // The picture is used after this release, so it has to work without the caller's reference to
  // the module.
  module->Libere();
  ASSERT_TRUE(picture->bCreeSurface(100, 40));
  {
    // The block ends this painter's life before the picture itself is drawn onto the bitmap.
    Held<IPeintre> inside(picture->pclGetPeintre());
    const DescBrosse red = Brush(RGB(255, 0, 0));
    inside->DessineTexte(font.get(), &red, L"IIII", -1, &rect, DT_SINGLELINE);
  }
  const RectPeintre at{0, 50, 100, 40};
  painter->DessineImage(picture.get(), nullptr, &at);
  const RECT ink = Ink(bitmap);
  EXPECT_GE(ink.top, 50);
  EXPECT_LT(ink.left, 30);
  bool red = false;
  // Both loops stop at the first pure red pixel, so a later pixel cannot overwrite the find. Pure
  // red shows that a fully covered pixel kept its full alpha on the way through the picture.
  for (int x = ink.left; x < ink.right && !red; ++x) {
    for (int y = ink.top; y < ink.bottom && !red; ++y) red = bitmap.Pixel(x, y) == RGB(255, 0, 0);
  }
  EXPECT_TRUE(red);
}

}  // namespace
}  // namespace ox::host::test
