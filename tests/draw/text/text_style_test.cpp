// Text styles: measuring, placing, cutting, drawing (pixels read back from a memory bitmap) and the record.
#include "draw/text/text_style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/canvas.h"
#include "draw/text/justified_layout.h"
#include "draw/text/text_style_interface.h"

namespace {

using ox::test::Canvas;
using ox::test::kWhite;

LOGFONTW Font(const wchar_t* face, int32_t height) {
  LOGFONTW font = {};
  font.lfHeight = height;
  font.lfWeight = FW_NORMAL;
  font.lfQuality = NONANTIALIASED_QUALITY;
  wcscpy(font.lfFaceName, face);
  return font;
}

// A style in Tahoma 13 px, black text, no background.
struct Style : CStyleTexte {
  Style() {
    const LOGFONTW font = Font(L"Tahoma", -13);
    SetPolice(font);
    SetCouleur(0);
  }
};

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

TEST(TextMeasure, EmptyTextsAndLineCounts) {
  Canvas canvas(10, 10);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  Style style;
  int32_t w = -1, h = -1;
  style.Mesure(&ctx, L"", &w, &h, 0);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(style.nNombreLignes(&ctx, L"", 100), 0);
  EXPECT_EQ(style.nNombreLignes(&ctx, L"one two three four", 20), 1);  // single-line
  style.SetMultiligne(true);
  EXPECT_GT(style.nNombreLignes(&ctx, L"one two three four", 40), 2);
  EXPECT_GT(style.nHauteurLigne(&ctx), 10);
}

TEST(TextMeasure, SingleLineIsCappedAndItalicWidens) {
  Canvas canvas(10, 10);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  Style style;
  const std::wstring head(1024, L'x');
  const std::wstring longer = head + std::wstring(2000, L'W');
  const RECT capped = style.CalculeRectTexte(&ctx, longer.c_str(), RECT{}, 0, 0);
  const RECT exact = style.CalculeRectTexte(&ctx, head.c_str(), RECT{}, 0, 0);
  EXPECT_EQ(Width(capped), Width(exact));

  const RECT plain = style.CalculeRectTexte(&ctx, L"Italic", RECT{}, 0, 0);
  style.police().SetItalique(1);
  const RECT italic = style.CalculeRectTexte(&ctx, L"Italic", RECT{}, 0, 0);
  EXPECT_EQ(italic.left, 0);
  EXPECT_GE(Width(italic), Width(plain) + Height(italic) / 4);
  SetLayout(canvas.Dc(), LAYOUT_RTL);
  const RECT mirrored = style.CalculeRectTexte(&ctx, L"Italic", RECT{}, 0, 0);
  SetLayout(canvas.Dc(), 0);
  EXPECT_EQ(mirrored.left, -(Height(italic) / 4));
}

TEST(TextMeasure, LeadingWInArialIsTwoPixelsWider) {
  Canvas canvas(10, 10);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  Style style;
  const LOGFONTW arial = Font(L"Arial", -13);
  style.SetPolice(arial);
  const RECT w = style.CalculeRectTexte(&ctx, L"Wave", RECT{}, 0, 0);
  const RECT other = style.CalculeRectTexte(&ctx, L"aWave", RECT{}, 0, 0);
  const RECT a = style.CalculeRectTexte(&ctx, L"a", RECT{}, 0, 0);
  EXPECT_EQ(Width(w) + 2 + Width(a) - 2, Width(other) + 2);
}

TEST(TextMeasure, RotatedByNinetySwapsWidthAndHeight) {
  Canvas canvas(10, 10);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  Style style;
  int32_t w = 0, h = 0;
  style.Mesure(&ctx, L"Rotated", &w, &h, 0);
  style.police().SetAngle(90);
  int32_t rw = 0, rh = 0;
  style.Mesure(&ctx, L"Rotated", &rw, &rh, 0);
  EXPECT_NEAR(rw, h, 1);
  EXPECT_NEAR(rh, w, 1);
}

TEST(TextMeasure, WrappingStyleSizes) {
  Canvas canvas(10, 10);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  Style style;
  style.SetMultiligne(true);
  int32_t natural = 0, h = 0;
  style.Mesure(&ctx, L"Done.", &natural, &h, 0);
  const int32_t line = style.nHauteurLigne(&ctx);
  // Two pixels too wide, ending with a stop: the natural size stands.
  style.SetRect(RECT{0, 0, natural - 2, 100});
  int32_t w = 0;
  style.Mesure(&ctx, L"Done.", &w, &h, 0);
  EXPECT_EQ(w, natural);
  EXPECT_EQ(h, line);
  // Mode 1 in a rectangle at most two lines high: the available width by the rectangle height.
  style.SetRect(RECT{0, 0, 60, 2 * line});
  style.Mesure(&ctx, L"a rather long text that wraps", &w, &h, 1);
  EXPECT_EQ(w, 60);
  EXPECT_EQ(h, 2 * line);
  // Otherwise it wraps to the width.
  style.SetRect(RECT{0, 0, 60, 200});
  style.Mesure(&ctx, L"a rather long text that wraps", &w, &h, 0);
  EXPECT_LE(w, 60);
  EXPECT_GE(h, 3 * line);
}

// A word wider than the width: the system leaves it overhanging, so the rectangle is set back to the width and
// its height is that of the text broken by hand at the word, or the height limit when the lines exceed it.
TEST(TextMeasure, AWordWiderThanTheWidthKeepsTheRectangleToTheWidth) {
  Canvas canvas(10, 10);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  Style style;
  style.SetMultiligne(true);
  const int32_t line = style.nHauteurLigne(&ctx);
  const int32_t word = Width(style.CalculeRectTexte(&ctx, L"Incomprehensibilities", RECT{}, 0, 0));
  const int32_t width = word / 2;
  const int32_t longWords = ox::kCalculMultiligne | ox::kCalculCoupeMotsLongs;
  auto broken = [&](const wchar_t* text) {
    return Height(style.CalculeRectTexte(&ctx, text, RECT{0, 0, width, 0}, ox::kCalculMultiligne, 0));
  };
  const wchar_t kOne[] = L"Incomprehensibilities ok";
  const wchar_t kTwo[] = L"Incomprehensibilities ok\r\nIncomprehensibilities";
  const wchar_t kTwoBroken[] = L"Incomprehensibilities\r\nok\r\nIncomprehensibilities";
  const int32_t natural = Width(style.CalculeRectTexte(&ctx, L"ok ok", RECT{}, 0, 0));
  struct Case {
    const wchar_t* text;
    int32_t mode, limit;
    int32_t right, height;
  } cases[] = {
      {kOne, longWords, 0, width, broken(L"Incomprehensibilities\r\nok")},
      {kTwo, longWords, 0, width, broken(kTwoBroken)},
      {kTwo, longWords, line, width, line},                    // the second paragraph exceeds the limit
      {kTwo, longWords, 2 * line, width, broken(kTwoBroken)},  // two lines are within a two-line limit
      {kOne, ox::kCalculMultiligne, 0, word, 2 * line},
      {L"ok ok", longWords, 0, natural, line},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " limit " << c.limit);
    const RECT r = style.CalculeRectTexte(&ctx, c.text, RECT{0, 0, width, 0}, c.mode, c.limit);
    EXPECT_EQ(r.right, c.right);
    EXPECT_EQ(Height(r), c.height);
  }
  // Through the style's own measure, the size stays within the rectangle's width.
  style.SetRect(RECT{0, 0, width, 400});
  int32_t w = 0, h = 0;
  style.Mesure(&ctx, kOne, &w, &h, 0);
  EXPECT_EQ(w, width);
  EXPECT_EQ(h, broken(L"Incomprehensibilities\r\nok"));
}

TEST(TextMeasure, AligneRectCases) {
  struct Case {
    int32_t horizontal, vertical;
    RECT expected;
  } cases[] = {
      {0, 0, {10, 20, 15, 24}},  {1, 1, {12, 23, 17, 27}},  {2, 2, {15, 26, 20, 30}},
      {3, -1, {10, 20, 15, 24}}, {-1, 0, {10, 20, 15, 24}},
  };
  for (const Case& c : cases) {
    RECT r;
    AligneRect(RECT{10, 20, 20, 30}, c.horizontal, c.vertical, 5, 4, &r);
    EXPECT_TRUE(EqualRect(&r, &c.expected)) << c.horizontal << " " << c.vertical;
  }
  RECT odd;
  AligneRect(RECT{0, 0, 10, 10}, 1, 0, 13, 1, &odd);
  EXPECT_EQ(odd.left, -1);  // (10 - 13) / 2 toward zero
}

// Rectangles and margins from a damaged record: every size and place stays in range (the debug build traps an
// overflow) and the answer is the nearest one a coordinate holds.
TEST(TextMeasure, AbsurdRectanglesGiveBoundedRectangles) {
  Canvas canvas(10, 10);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  struct Case {
    RECT rect;
    int32_t margin, horizontal, vertical;
  } cases[] = {
      {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 0, ox::kGauche, ox::kHaut},
      {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, -5, ox::kDroite, ox::kBas},
      {{INT32_MIN, 0, INT32_MAX, 20}, 3, ox::kCentre, ox::kMilieu},
      {{INT32_MAX - 1, 0, INT32_MIN + 1, 20}, INT32_MAX, ox::kDroite, ox::kHaut},
      {{0, 0, 100, 20}, INT32_MIN, ox::kGauche, ox::kHaut},
      {{0, 0, 100, 20}, INT32_MIN, ox::kDroite, ox::kBas},
  };
  for (const Case& c : cases) {
    for (const int32_t mode : {ox::kMesureAjuste, ox::kMesureCoupe, ox::kMesureSansCoupure}) {
      for (const bool lines : {false, true}) {
        Style style;
        style.SetRect(c.rect);
        style.SetMarge(c.margin);
        style.SetAlignement(c.vertical, c.horizontal);
        style.SetMultiligne(lines);
        RECT r{};
        style.CalculeRect(&ctx, L"Country", &r, mode);
        int32_t w = -1, h = -1;
        style.Mesure(&ctx, L"Country", &w, &h, mode);
        // Its callers take the width as right - left.
        const int64_t span = int64_t{r.right} - r.left;
        EXPECT_TRUE(span >= INT32_MIN && span <= INT32_MAX) << c.margin << " " << mode << " " << lines;
        EXPECT_GE(h, 0);
      }
    }
  }
  // The left alignment of a full-range rectangle fits it from its left edge on.
  Style style;
  style.SetRect(RECT{INT32_MIN, 0, INT32_MAX, 20});
  RECT r{};
  style.CalculeRect(&ctx, L"Country", &r, ox::kMesureAjuste);
  EXPECT_EQ(r.left, INT32_MIN);
  EXPECT_EQ(r.right, -1);  // the widest span a coordinate can measure
  RECT aligned;
  AligneRect(RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, ox::kDroite, ox::kBas, INT32_MAX, INT32_MAX, &aligned);
  const RECT lowerRight{0, 0, INT32_MAX, INT32_MAX};
  EXPECT_TRUE(EqualRect(&aligned, &lowerRight));
  AligneRect(RECT{INT32_MAX, 0, INT32_MAX, 0}, ox::kGauche, ox::kHaut, INT32_MAX, 1, &aligned);
  EXPECT_EQ(aligned.left, INT32_MAX);
  EXPECT_EQ(aligned.right, INT32_MAX);  // an edge past the range stops at its end
}

TEST(TextMeasure, SetAlignementLeavesTheOtherUnchanged) {
  Style style;
  style.SetAlignement(1, 1);
  style.SetAlignement(ox::kAlignementInchange, 2);
  EXPECT_EQ(style.nGetAlignementV(), 1);
  EXPECT_EQ(style.nGetAlignementH(), 2);
}

TEST(TextCutting, WordsAndPrefixes) {
  Canvas canvas(10, 10);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  Style style;
  const RECT one = style.CalculeRectTexte(&ctx, L"alpha beta", RECT{}, 0, 0);
  CChaine text(L"alpha beta gamma delta");
  style.CoupeAuxMots(&ctx, text, Width(one) + 1);
  EXPECT_STREQ(text.psz(), L"alpha beta");
  CChaine crlf(L"alpha\r\nbeta");
  style.CoupeAuxMots(&ctx, crlf, 1000);
  EXPECT_STREQ(crlf.psz(), L"alpha");

  CChaine prefix;
  SIZE size;
  style.CoupeLigneLargeur(&ctx, L"alpha beta gamma", Width(one) + 1, prefix, &size);
  EXPECT_STREQ(prefix.psz(), L"alpha beta");
  EXPECT_EQ(size.cx, Width(one));
  // Not even the first word fits: cut by characters.
  style.CoupeLigneLargeur(&ctx, L"abcdefghij", Width(style.CalculeRectTexte(&ctx, L"abc", RECT{}, 0, 0)), prefix,
                          &size);
  EXPECT_STREQ(prefix.psz(), L"abc");

  CChaine wrapped(L"alpha beta gamma");
  style.CoupeLigne(&ctx, wrapped, Width(one) + 1, 0);
  EXPECT_STREQ(wrapped.psz(), L"alpha beta\r\ngamma");
}

// ---- Drawing

struct DrawFixture : ::testing::Test {
  Canvas canvas{300, 120};
  CContexteDessin ctx{canvas.Dc(), POINT{}, 0};
  Style style;
};

TEST_F(DrawFixture, WrappedOverflowEndsInEllipsis) {
  style.SetMultiligne(true);
  style.SetFormatSupplementaire(DT_END_ELLIPSIS);
  const int32_t line = style.nHauteurLigne(&ctx);
  style.SetRect(RECT{10, 10, 130, 10 + 2 * line});
  const wchar_t* text = L"one two three four five six seven eight nine ten eleven twelve thirteen";
  style.Dessine(&ctx, text, false);
  const RECT ink = canvas.Ink();
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.bottom, 10 + 2 * line);  // nothing below the second line
  EXPECT_LE(ink.right, 130);
  // The ellipsis: three dots at the end of the second line, at its baseline.
  Canvas dots(100, 40);
  CContexteDessin dotsCtx(dots.Dc(), POINT{}, 0);
  Style plain;
  plain.SetRect(RECT{0, 0, 100, 40});
  plain.Dessine(&dotsCtx, L"...", false);
  const RECT dotInk = dots.Ink();
  const RECT tail = canvas.Ink(RECT{10, 10 + line, 130, 10 + 2 * line});
  EXPECT_GT(Width(tail), Width(dotInk));
  // The last ink columns of the second line hold the dots: low pixels only.
  const RECT last = canvas.Ink(RECT{tail.right - Width(dotInk), 10 + line, tail.right, 10 + 2 * line});
  EXPECT_LE(Height(last), Height(dotInk) + 1);
  // The state of the device context is back: a later fill covers the whole canvas.
  const RECT all{0, 0, 300, 120};
  FillRect(canvas.Dc(), &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(canvas.Pixel(20, 10 + 2 * line + 5), RGB(0, 0, 0));
}

// The ellipsis follows the last word drawn on the last line that fits, whatever the word break left there: no
// gap wider than a space stands between the words and the dots.
TEST_F(DrawFixture, EllipsisFollowsTheLastDrawnWord) {
  style.SetMultiligne(true);
  style.SetFormatSupplementaire(DT_END_ELLIPSIS);
  const int32_t line = style.nHauteurLigne(&ctx);
  const RECT space = style.CalculeRectTexte(&ctx, L"  ", RECT{}, 0, 0);
  const wchar_t* text = L"Justified lines end at the right edge when they are well filled with words of text";
  for (int32_t right = 130; right <= 160; right += 3) {
    canvas.Clear();
    style.SetRect(RECT{10, 10, right, 10 + 3 * line});
    style.Dessine(&ctx, text, false);
    const RECT last{10, 10 + 2 * line, right, 10 + 3 * line};
    const RECT ink = canvas.Ink(last);
    int32_t gap = 0, widest = 0;
    for (int32_t x = ink.left; x < ink.right; ++x) {
      const RECT column = canvas.Ink(RECT{x, last.top, x + 1, last.bottom});
      gap = IsRectEmpty(&column) ? gap + 1 : 0;
      widest = std::max(widest, gap);
    }
    EXPECT_LT(widest, Width(space)) << "right edge " << right;
  }
}

// A hinted glyph can reach a pixel past its advance: the last glyph of a line keeps all of its ink inside the layout
// rectangle, whatever the alignment, on one line or several, drawn alone or over its background, as when the style
// does not clip at all.
TEST_F(DrawFixture, TheLastGlyphOfALineKeepsItsInk) {
  struct Case {
    bool multiline;
    int32_t alignment;
  };
  const Case cases[] = {{false, ox::kGauche}, {false, ox::kCentre}, {false, ox::kDroite},
                        {true, ox::kGauche},  {true, ox::kCentre},  {true, ox::kDroite}};
  for (const wchar_t* face : {L"Arial", L"Tahoma"}) {
    for (const int32_t height : {-11, -12}) {
      const LOGFONTW font = Font(face, height);
      for (const wchar_t* text : {L"Messages", L"Folders", L"Preview", L"Mixed caps W", L"ATA", L"ABW", L"Jonas"}) {
        for (const Case& c : cases) {
          // Drawn alone, and with its background as a table draws its cells.
          for (const bool withBackground : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << face << " " << height << ", " << text << ", multi-line " << c.multiline << ", alignment "
                         << c.alignment << ", with background " << withBackground);
            Style drawn;
            drawn.SetPolice(font);
            drawn.SetMultiligne(c.multiline);
            drawn.SetAlignement(ox::kMilieu, c.alignment);
            drawn.SetRect(RECT{10, 10, 290, 50});
            const auto draw = [&] {
              canvas.Clear();
              if (withBackground)
                drawn.DessineAvecFond(&ctx, text, false, 1, 4);
              else
                drawn.Dessine(&ctx, text, false);
              return canvas.Ink();
            };
            const RECT clipped = draw();
            drawn.SetDecoupage(false);
            // Only the edge of what the style paints may cut the ink (a glyph right at it): the layout rectangle, or
            // over its background the area it fills.
            RECT unclipped = draw();
            EXPECT_FALSE(IsRectEmpty(&unclipped));
            const RECT painted = withBackground ? RECT{9, 10, 294, 50} : RECT{10, 10, 290, 50};
            IntersectRect(&unclipped, &unclipped, &painted);
            EXPECT_TRUE(EqualRect(&clipped, &unclipped)) << "clipped " << clipped.left << ".." << clipped.right
                                                         << ", unclipped " << unclipped.left << ".." << unclipped.right;
          }
        }
      }
    }
  }
}

TEST_F(DrawFixture, JustifiedTextIsFlushRight) {
  style.SetMultiligne(true);
  style.SetAlignement(ox::kHaut, ox::kJustifie);
  style.SetRect(RECT{10, 10, 210, 110});
  const wchar_t* text = L"Justified lines end at the right edge when they are well filled with words of text";
  style.Dessine(&ctx, text, false);
  const int32_t line = style.nHauteurLigne(&ctx);
  const RECT first = canvas.Ink(RECT{0, 10, 300, 10 + line});
  const RECT second = canvas.Ink(RECT{0, 10 + line, 300, 10 + 2 * line});
  EXPECT_TRUE(ox::test::SaveSheet(canvas, L"justified"));
  EXPECT_NEAR(first.left, 10, 2);
  // Ink stops short of the advance by the last glyph's side bearing.
  EXPECT_NEAR(first.right, 209, 3);
  EXPECT_NEAR(second.right, 209, 3);
  EXPECT_GT(Height(canvas.Ink()), 2 * line);
}

TEST_F(DrawFixture, JustifiedTextTallerThanItsRectangleReportsItsHeight) {
  style.SetMultiligne(true);
  style.SetAlignement(ox::kHaut, ox::kJustifie);
  const int32_t line = style.nHauteurLigne(&ctx);
  const wchar_t* text = L"Justified lines end at the right edge when they are well filled with words of text";
  style.SetRect(RECT{10, 10, 110, 10 + line});
  style.Dessine(&ctx, text, false);
  EXPECT_EQ(style.rect().top, 10);
  EXPECT_GE(style.rect().bottom - style.rect().top, 4 * line);
  EXPECT_EQ((style.rect().bottom - style.rect().top) % line, 0);
  // A text of one short line gives back the height of that line.
  style.SetRect(RECT{10, 10, 110, 10 + 5 * line});
  style.Dessine(&ctx, L"Short", false);
  EXPECT_EQ(style.rect().bottom, 10 + line);
}

TEST_F(DrawFixture, GreyedReliefAndRotatedTextLandAtTheirOffsets) {
  style.SetRect(RECT{20, 20, 200, 60});
  style.Dessine(&ctx, L"Offsets", false);
  const RECT plain = canvas.Ink();
  ASSERT_FALSE(IsRectEmpty(&plain));

  canvas.Clear();
  style.Dessine(&ctx, L"Offsets", true);
  const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  const RECT light = canvas.Box([&](COLORREF c) { return c == highlight; });
  const RECT dark = canvas.Box([&](COLORREF c) { return c == shadow; });
  if (highlight != kWhite) {
    EXPECT_EQ(light.left, plain.left + 1);
    EXPECT_EQ(light.top, plain.top + 1);
  }
  EXPECT_EQ(dark.left, plain.left);
  EXPECT_EQ(dark.top, plain.top);

  canvas.Clear();
  style.SetEffet(5);
  style.SetCouleurOmbre(RGB(255, 0, 0));
  style.SetCouleurLumiere(RGB(0, 0, 255));
  style.Dessine(&ctx, L"Offsets", false);
  const RECT red = canvas.Box([](COLORREF c) { return c == RGB(255, 0, 0); });
  const RECT blue = canvas.Box([](COLORREF c) { return c == RGB(0, 0, 255); });
  const RECT black = canvas.Box([](COLORREF c) { return c == RGB(0, 0, 0); });
  EXPECT_EQ(red.left, plain.left + 1);
  EXPECT_EQ(red.top, plain.top + 1);
  EXPECT_EQ(blue.left, plain.left - 1);
  EXPECT_EQ(blue.top, plain.top - 1);
  EXPECT_EQ(black.left, plain.left);
  style.SetEffet(0);

  // Rotated by 90 degrees, the text runs upwards from the bottom of its box.
  canvas.Clear();
  style.police().SetAngle(90);
  style.SetRect(RECT{20, 10, 200, 110});
  style.Dessine(&ctx, L"Offsets", false);
  const RECT rotated = canvas.Ink();
  EXPECT_GT(Height(rotated), Width(rotated));
  EXPECT_GE(rotated.left, 20);
  EXPECT_GE(rotated.top, 10);
  int32_t w = 0, h = 0;
  style.Mesure(&ctx, L"Offsets", &w, &h, 0);
  EXPECT_NEAR(rotated.bottom, 10 + h, 3);
}

TEST_F(DrawFixture, BackgroundIsFilledAroundTextWithoutTextColour) {
  style.SetCouleur(0xFF000000);
  style.SetCouleurFond(RGB(0, 200, 0));
  style.SetRect(RECT{10, 10, 110, 40});
  style.DessineAvecFond(&ctx, L"Hidden", false, 5, 5);
  EXPECT_EQ(canvas.Count(RGB(0, 200, 0), RECT{5, 10, 115, 40}), 110 * 30);
  EXPECT_EQ(canvas.Pixel(4, 20), kWhite);
}

TEST_F(DrawFixture, RecordRoundTripAndOldLayout) {
  style.SetCouleurFond(0x112233);
  style.SetAlignement(1, 2);
  style.SetMultiligne(true);
  style.SetEffet(3);
  CFluxMemoire first;
  style.Ecrit(first);
  EXPECT_EQ(*reinterpret_cast<uint32_t*>(first.pDonnees()), 602u);
  first.Positionne(0, ox::kSeekFromStart);
  CStyleTexte copy;
  int32_t mark = 7;
  copy.Lit(first, 1, &mark);
  EXPECT_EQ(mark, -1);
  EXPECT_EQ(first.nReste(), 0u);
  CFluxMemoire second;
  copy.Ecrit(second);
  ASSERT_EQ(first.nTaille(), second.nTaille());
  EXPECT_EQ(memcmp(first.pDonnees(), second.pDonnees(), first.nTaille()), 0);

  // A record that starts with 700 has no version word: 700 is its background colour.
  CFluxMemoire old;
  old.EcritEntier(700);
  old.EcritEntier(0);
  old.EcritEntier(2);
  old.EcritEntier(1);
  CPolice font;
  const LOGFONTW logFont = Font(L"Arial", -12);
  font.SetLogFont(&logFont);
  font.Ecrit(old);
  old.EcritEntier(0xDEADBEEF);
  old.Positionne(0, ox::kSeekFromStart);
  CStyleTexte read;
  read.Lit(old, 1, &mark);
  EXPECT_EQ(read.nGetCouleurFond(), 700u);
  EXPECT_EQ(read.nGetAlignementH(), 2);
  EXPECT_FALSE(read.bMultiligne());
  EXPECT_EQ(old.LitEntier(), 0xDEADBEEFu);

  for (uint32_t n = 0; n < first.nTaille(); ++n) {
    CFluxMemoire cut;
    cut.Ecrit(first.pDonnees(), n);
    cut.Positionne(0, ox::kSeekFromStart);
    CStyleTexte target;
    EXPECT_ANY_THROW(target.Lit(cut, 1, &mark)) << n;
  }
}

// ---- Justified layout

struct FixedMeasure : IMesureMots {
  // Every character 10 wide, lines 12 high.
  void Mesure(SIZE* size, const wchar_t* text) override { *size = SIZE{10 * LONG(wcslen(text)), 12}; }
  bool bLargeursPrefixes(const wchar_t*, int32_t length, std::vector<int32_t>& widths) override {
    widths.resize(size_t(length));
    for (int32_t i = 0; i < length; ++i) widths[size_t(i)] = 10 * (i + 1);
    ++prefixCalls;
    return true;
  }
  int prefixCalls = 0;
};

// Mirrored, a text stands where the mirror of its upright place is, with the same letters, whole: each line's box
// is mirrored (the letters stay upright in it), for every alignment, on one line or several, cut at a layout
// rectangle as wide as the text or wider. The text is drawn over a background of its own, so that each row of
// pixels shows the boxes of its lines' glyphs.
TEST(TextMirrored, EachLineStandsAtTheMirrorOfItsUprightPlace) {
  constexpr int kWidth = 300, kHeight = 80;
  struct Case {
    bool multiline;
    int32_t alignment;
    bool rightToLeft;
  };
  const Case cases[] = {{false, ox::kGauche, false}, {false, ox::kCentre, false}, {false, ox::kDroite, false},
                        {false, ox::kGauche, true},  {true, ox::kGauche, false},  {true, ox::kCentre, false},
                        {true, ox::kDroite, false}};
  for (const Case& c : cases) {
    for (const int extra : {0, 7}) {
      SCOPED_TRACE(::testing::Message() << "multi-line " << c.multiline << ", alignment " << c.alignment
                                        << ", right to left " << c.rightToLeft << ", wider by " << extra);
      const wchar_t* text = c.multiline ? L"Town\r\nCode name\r\nWnm" : L"Town";
      Canvas upright(kWidth, kHeight), mirrored(kWidth, kHeight);
      SetLayout(mirrored.Dc(), LAYOUT_RTL);
      CContexteDessin uprightCtx(upright.Dc(), POINT{}, 0), mirroredCtx(mirrored.Dc(), POINT{}, 0);
      Style style;
      style.SetMultiligne(c.multiline);
      style.SetDroiteAGauche(c.rightToLeft);
      style.SetAlignement(ox::kHaut, c.alignment);
      style.SetCouleurFond(0x00FFFF);
      const RECT natural = style.CalculeRectTexte(&uprightCtx, text, RECT{}, 0, 0);
      const RECT layout{20, 10, 20 + Width(natural) + extra, 10 + Height(natural)};
      style.SetRect(layout);
      style.Dessine(&uprightCtx, text, false);
      style.SetRect(layout);
      style.Dessine(&mirroredCtx, text, false);
      int rows = 0;
      for (int y = 0; y < kHeight; ++y) {
        const RECT row{0, y, kWidth, y + 1};
        const RECT shown = upright.Ink(row), mirror = mirrored.Ink(row);
        if (IsRectEmpty(&shown)) {
          EXPECT_TRUE(IsRectEmpty(&mirror)) << "row " << y;
          continue;
        }
        ++rows;
        // The row's box [left, right) mirrored is [kWidth - right, kWidth - left); the pixels in it come unturned.
        ASSERT_EQ(mirror.left, kWidth - shown.right)
            << "row " << y << ", upright " << shown.left << ".." << shown.right;
        ASSERT_EQ(mirror.right, kWidth - shown.left) << "row " << y;
        const int dx = kWidth - shown.left - shown.right;
        int differing = 0;
        for (int x = shown.left; x < shown.right; ++x) differing += mirrored.Pixel(x + dx, y) != upright.Pixel(x, y);
        ASSERT_EQ(differing, 0) << "row " << y;
      }
      EXPECT_GE(rows, Height(natural) - 1);
    }
  }
}

// On a mirrored device context a rotated multi-line text is drawn line by line: each line lands where it would
// alone, the next one moved across the lines by the unrotated line height, perpendicular to the baseline.
TEST(TextMirrored, RotatedLinesStepAcrossByTheLineHeight) {
  constexpr int kWidth = 300, kHeight = 160;
  const LOGFONTW flat = Font(L"Tahoma", -13);
  Canvas measure(10, 10);
  const ox::GdiObject<HFONT> font(CreateFontIndirectW(&flat));
  const HGDIOBJ old = SelectObject(measure.Dc(), font.get());
  const wchar_t* const lines[] = {L"Ab", L"Cdq", L"Efg"};
  SIZE heights[3] = {};
  for (int n = 0; n < 3; ++n) GetTextExtentPoint32W(measure.Dc(), lines[n], int(wcslen(lines[n])), &heights[n]);
  SelectObject(measure.Dc(), old);
  for (const int angle : {90, 30, -90, 150}) {
    SCOPED_TRACE(::testing::Message() << "angle " << angle);
    const double a = angle * 3.14159265358979323846 / 180.0;
    Canvas together(kWidth, kHeight), apart(kWidth, kHeight);
    SetLayout(together.Dc(), LAYOUT_RTL);
    SetLayout(apart.Dc(), LAYOUT_RTL);
    CContexteDessin togetherCtx(together.Dc(), POINT{}, 0), apartCtx(apart.Dc(), POINT{}, 0);
    Style style;
    style.SetMultiligne(true);
    style.police().SetAngle(angle);
    const RECT rect{100, 60, 140, 100};
    style.DessineTexteDans(&togetherCtx, L"Ab\r\nCdq\r\nEfg", rect, false);
    int x = rect.left, y = rect.top;
    for (int n = 0; n < 3; ++n) {
      style.DessineTexteDans(&apartCtx, lines[n], RECT{x, y, x + 1000, y + 1000}, false);
      x += int(std::fabs(heights[n].cy * std::sin(a)));
      y += int(std::fabs(heights[n].cy * std::cos(a)));
    }
    const RECT ink = together.Ink();
    ASSERT_FALSE(IsRectEmpty(&ink));
    int differing = 0;
    for (int py = 0; py < kHeight; ++py)
      for (int px = 0; px < kWidth; ++px) differing += together.Pixel(px, py) != apart.Pixel(px, py);
    EXPECT_EQ(differing, 0) << "ink " << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom
                            << "; apart " << apart.Ink().left << "," << apart.Ink().top << "," << apart.Ink().right
                            << "," << apart.Ink().bottom;
  }
}

TEST(JustifiedLayout, FullLinesEndAtTheRightEdgeAndBreaksCount) {
  FixedMeasure measure;
  {
    // Width 115: "aaa bbb ccc" uses 110; its two gaps grow by 3 and 2 so that "ccc" ends at 115.
    CMiseEnPageMots layout(115, 100, &measure);
    layout.Prepare(L"aaa bbb ccc dd");
    layout.Dispose();
    ASSERT_EQ(layout.nNombreMots(), 4);
    EXPECT_EQ(layout.mot(0).x, 0);
    EXPECT_EQ(layout.mot(1).x, 43);
    EXPECT_EQ(layout.mot(2).x + layout.mot(2).largeur, 115);  // flush right
    EXPECT_EQ(layout.mot(3).y, 12);
    EXPECT_EQ(layout.mot(3).x, 0);  // the last line stays ragged
  }
  {
    CMiseEnPageMots layout(200, 100, &measure);
    layout.Prepare(L"aa bb");  // far from full: ragged
    layout.Dispose();
    EXPECT_EQ(layout.mot(1).x, 30);
  }
  {
    CMiseEnPageMots layout(200, 100, &measure);
    layout.Prepare(L"aa\r\nbb\ncc");
    layout.Dispose();
    EXPECT_EQ(layout.mot(1).y, 24);  // CR LF: two lines down
    EXPECT_EQ(layout.mot(2).y, 36);
    EXPECT_EQ(layout.nHauteur(), 48);  // the laid-out height, past the rectangle's when it must
  }
  {
    measure.prefixCalls = 0;
    CMiseEnPageMots layout(30, 100, &measure);
    layout.Prepare(L"abcdefgh");  // longer than a line: cut into pieces that fit
    layout.Dispose();
    EXPECT_EQ(layout.nNombreMots(), 3);
    EXPECT_EQ(measure.prefixCalls, 1);  // one pass over the word
    EXPECT_EQ(layout.mot(1).y, 12);
  }
  {
    CMiseEnPageMots layout(30, 100, &measure);
    layout.Prepare(L"");
    layout.Dispose();
    EXPECT_EQ(layout.nNombreMots(), 0);
    EXPECT_EQ(layout.nNombreLignes(), 0);
  }
}

// A sheet of what text styles draw, written as text_styles.png when OX_SHEET_DIR names a folder, for a person to look
// at: wrapped text cut by an ellipsis, justified text, greyed, relief and rotated text, and a marked-up text.
TEST(TextSheet, DrawsEveryKindOfText) {
  constexpr int kWidth = 440, kHeight = 250;
  Canvas sheet(kWidth, kHeight);
  CContexteDessin ctx(sheet.Dc(), POINT{}, 0);
  const wchar_t* words = L"Justified lines end at the right edge when they are well filled with words of text";

  Style wrapped;
  wrapped.SetMultiligne(true);
  wrapped.SetFormatSupplementaire(DT_END_ELLIPSIS);
  const int32_t line = wrapped.nHauteurLigne(&ctx);
  const RECT wrappedBox{10, 10, 150, 10 + 3 * line};
  wrapped.SetRect(wrappedBox);
  wrapped.Dessine(&ctx, words, false);

  Style justified;
  justified.SetMultiligne(true);
  justified.SetAlignement(ox::kHaut, ox::kJustifie);
  const RECT justifiedBox{170, 10, 350, 10 + 4 * line};
  justified.SetRect(justifiedBox);
  justified.Dessine(&ctx, words, false);

  Style greyed;
  const RECT greyedBox{10, 90, 150, 90 + line};
  greyed.SetRect(greyedBox);
  greyed.Dessine(&ctx, L"Greyed text", true);

  Style relief;
  relief.SetEffet(5);
  relief.SetCouleurOmbre(RGB(128, 128, 128));
  relief.SetCouleurLumiere(RGB(255, 255, 255));
  relief.SetCouleurFond(RGB(212, 208, 200));
  const RECT reliefBox{10, 120, 150, 120 + line + 4};
  relief.SetRect(reliefBox);
  relief.DessineAvecFond(&ctx, L"Relief text", false, 0, 0);

  Style rotated;
  rotated.police().SetAngle(90);
  const RECT rotatedBox{370, 10, 430, 150};
  rotated.SetRect(rotatedBox);
  rotated.Dessine(&ctx, L"Rotated text", false);

  Style marked;
  marked.SetMultiligne(true);
  const RECT markedBox{10, 170, 430, 240};
  marked.SetRect(markedBox);
  marked.DessineBalise(&ctx,
                       L"\x1BP(Arial)Plain, \x1BTRred\x1BTN, \x1BPG+bold\x1BPG-, \x1BPT16Tlarger\x1BPT10T and "
                       L"\x1BHa link,0,second\x1BH in one marked-up text",
                       ox::kOptionDessinBalise, false);

  // Each piece keeps to its own box.
  for (const RECT& box : {wrappedBox, justifiedBox, greyedBox, reliefBox, rotatedBox, markedBox}) {
    EXPECT_FALSE(IsRectEmpty(&box));
    const RECT ink = sheet.Ink(box);
    EXPECT_FALSE(IsRectEmpty(&ink)) << box.left << "," << box.top;
  }
  const RECT red = sheet.Box([](COLORREF c) { return c == RGB(255, 0, 0); }, markedBox);
  EXPECT_FALSE(IsRectEmpty(&red));
  EXPECT_TRUE(ox::test::SaveSheet(sheet, L"text_styles"));
}

}  // namespace

namespace {

TEST(TextStyleInterface, SlotsReachTheStyleAndAddAReference) {
  auto* style = new CStyleTexte;
  IStyleTexte* face = style->pclGetInterface();
  EXPECT_EQ(face->nOteReference(), 1);  // the reference that the request added
  face->SetCouleur(RGB(1, 2, 3));
  EXPECT_EQ(style->nGetCouleur(), RGB(1, 2, 3));
  face->SetAlignement(ox::kAlignementInchange, ox::kDroite);
  EXPECT_EQ(face->nGetAlignementH(), ox::kDroite);
  const RECT r{1, 2, 3, 4};
  face->SetRect(&r);
  face->Deplace(10, 20);
  EXPECT_EQ(face->pGetRect()->left, 11);
  EXPECT_EQ(face->pclGetStyle(), style);
  face->Detruit();  // the style lives on and makes a new interface object when asked
  IStyleTexte* again = style->pclGetInterface();
  EXPECT_EQ(again->nOteReference(), 1);
  nLibereReference(style);  // takes the interface object with it
}

}  // namespace
