// Marked-up texts: colours, fonts, links and positions drawn inside their measured box; links registered;
// plain text extracted; the item readers.
#include "draw/markup/markup_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge/support/test_vm_services.h"
#include "bridge/vm/vm_string.h"
#include "draw/context/drawing_context.h"
#include "draw/markup/markup_reading.h"
#include "draw/text/canvas.h"

namespace {

using ox::test::Canvas;

struct Link {
  int32_t offset;
  RECT rect;
  std::wstring second;
};

// Collects the links of a text.
class Links : public CGestionLiensTexte {
 public:
  void OublieLiens(const int32_t*) override {
    ++forgets;
    links.clear();
  }
  void AjouteLien(const int32_t*, int32_t offset, const RECT& rect, void*, const wchar_t* second) override {
    links.push_back({offset, rect, second ? second : L""});
  }
  void* pclGetFenetre() override { return nullptr; }
  IEtatLien* pclGetEtat(const int32_t*, int32_t) override { return nullptr; }
  void SetRectCourant(const int32_t*, const RECT&) override {}
  std::vector<Link> links;
  int forgets = 0;
};

CStyleTexte* NewStyle() {
  auto* style = new CStyleTexte;
  LOGFONTW font = {};
  font.lfHeight = -13;
  font.lfWeight = FW_NORMAL;
  font.lfQuality = NONANTIALIASED_QUALITY;
  wcscpy(font.lfFaceName, L"Tahoma");
  style->SetPolice(font);
  style->SetCouleur(0);
  return style;
}

const wchar_t kText[] = L"Plain \x1BTRred\x1BTN \x1BPG+bold\x1BPG- \x1BHlink,0,second\x1BH end";

TEST(Markup, ColourFontAndLinkPaintInsideTheMeasuredBox) {
  Canvas canvas(400, 60);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  CStyleTexte* style = NewStyle();
  style->SetRect(RECT{10, 10, 390, 50});
  int32_t w = 0, h = 0;
  {
    CDessinTexteBalise measure(style, kText);
    measure.Mesure(canvas.Dc(), &w, &h);
  }
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  Links links;
  const int32_t key[ox::kMotsCleLien] = {1, 0, 2, 3, 4};
  CDessinTexteBalise drawer(style, kText);
  drawer.DessineDans(&ctx, 0, key, &links);
  EXPECT_TRUE(ox::test::SaveSheet(canvas, L"markup"));
  const RECT ink = canvas.Ink();
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.right, 10 + w + 1);
  EXPECT_LE(ink.bottom, 10 + h);
  const RECT red = canvas.Box([](COLORREF c) { return c == RGB(255, 0, 0); });
  const RECT blue = canvas.Box([](COLORREF c) { return c == RGB(0, 0, 255); });
  EXPECT_FALSE(IsRectEmpty(&red));
  EXPECT_FALSE(IsRectEmpty(&blue));  // the link's colour
  EXPECT_LT(red.right, blue.left);

  // Registration: the link is added with its offset (the character after "H") and its second text.
  CDessinTexteBalise::EnregistreLiens(kText, key, &links);
  EXPECT_EQ(links.forgets, 1);
  ASSERT_EQ(links.links.size(), 1u);
  EXPECT_EQ(links.links[0].offset, int32_t(wcsstr(kText, L"\x1BH") - kText) + 2);
  EXPECT_EQ(links.links[0].second, L"second");
  nLibereReference(style);
}

TEST(Markup, PositionsAndShapesMoveThePen) {
  Canvas canvas(200, 60);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  CStyleTexte* style = NewStyle();
  style->SetRect(RECT{10, 10, 190, 50});
  CDessinTexteBalise drawer(style, L"\x1BX+40x");
  drawer.Dessine(&ctx, 0, 0, nullptr);
  EXPECT_GE(canvas.Ink().left, 50);
  nLibereReference(style);
}

// Wrapping inside a cell: a run taller than one line is cut at whole words, each piece on its own line, and the
// block reports the height of all its lines and the width from where it started to the right edge.
TEST(Markup, ARunTooLongForItsCellIsCutAtWords) {
  Canvas canvas(200, 120);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  CStyleTexte* style = NewStyle();
  style->SetMultiligne(true);
  const int32_t line = style->nHauteurLigne(&ctx);
  const RECT three = style->CalculeRectTexte(&ctx, L"one two three", RECT{}, ox::kCalculAvecMarge, 0);
  const RECT cell{10, 10, 10 + (three.right - three.left) + 2, 110};
  style->SetRect(cell);
  const wchar_t kRun[] = L"\x1BTRone two three one two three one\x1BTN";
  int32_t w = 0, h = 0;
  {
    CDessinTexteBalise measure(style, kRun);
    measure.SetCoupureCellule(true, cell);
    measure.Mesure(canvas.Dc(), &w, &h);
  }
  EXPECT_EQ(h, 3 * line);
  EXPECT_EQ(w, cell.right - cell.left);

  CDessinTexteBalise drawer(style, kRun);
  drawer.SetCoupureCellule(true, cell);
  drawer.Dessine(&ctx, 0, 0, nullptr);
  const RECT red = canvas.Box([](COLORREF c) { return c == RGB(255, 0, 0); });
  EXPECT_GE(red.left, cell.left);
  EXPECT_LE(red.right, cell.right);
  EXPECT_GE(red.top, cell.top);
  EXPECT_GT(red.bottom, cell.top + 2 * line);  // the third line is drawn
  EXPECT_LE(red.bottom, cell.top + 3 * line);
  // The last piece, "one", stands alone at the left of the third line.
  const RECT last = canvas.Box([](COLORREF c) { return c == RGB(255, 0, 0); },
                               RECT{0, cell.top + 2 * line, 200, cell.top + 3 * line});
  const RECT one = style->CalculeRectTexte(&ctx, L"one", RECT{}, 0, 0);
  EXPECT_LE(last.right, cell.left + (one.right - one.left) + 1);
  nLibereReference(style);
}

TEST(Markup, PlainTextOfItems) {
  struct Case {
    const wchar_t* text;
    const wchar_t* plain;
  } cases[] = {
      {L"a\x1BTRb\x1BPG+c", L"abc"},
      {L"go \x1BHhere&#44now,0,x\x1BH!", L"go here,now!"},
      {L"\x1BQuiet", L"Quiet"},  // an unknown code letter is plain text
      {L"\x1BKhidden\x1BKshown", L"shown"},
      {L"x\x1BX+12y", L"xy"},
  };
  for (const Case& c : cases) {
    CChaine plain;
    CDessinTexteBalise::ExtraitTexte(c.text, plain, ox::kExtraitSansSeparateurs);
    EXPECT_STREQ(plain.pszOuVide(), c.plain) << c.plain;
  }
  // Without the option an escape character stands between runs and items (never two in a row, none for hidden
  // texts), and after a link's text; numbered pictures give their numbers.
  const Case separated[] = {
      {L"a\x1BTRb\x1BPG+c",
       L"a\x1B"
       L"b\x1B"
       L"c"},
      {L"go \x1BHhere,0,x\x1BH!", L"go \x1Bhere\x1B!"},
      {L"\x1BKhidden\x1BKshown", L"shown"},
      {L"a\x1BTR", L"a\x1B"},  // an item that gives no text still stands apart
      {L"x\x1B"
       L"B2[3]y",
       L"x\x1B"
       L"2,3\x1By"},
  };
  for (const Case& c : separated) {
    CChaine plain;
    CDessinTexteBalise::ExtraitTexte(c.text, plain, 0);
    EXPECT_STREQ(plain.pszOuVide(), c.plain) << c.text;
  }

  // An 8-bit text in the run time's code page (1252) gives its plain text in that code page.
  ox::test::Allocateur();
  CChaineVMA plain8;
  ExtraitTexteBaliseA("caf\xE9 \x1BTRrouge\x1BPG+!", plain8, nullptr);
  EXPECT_STREQ(plain8.pszTexte(), "caf\xE9 rouge!");
  ExtraitTexteBaliseA(nullptr, plain8, nullptr);
  EXPECT_TRUE(plain8.bEstVide());
}

TEST(Markup, ColourReaderAndNumberReader) {
  struct Case {
    const wchar_t* text;
    uint32_t colour;
  } cases[] = {
      {L"RVB(1,2,3)", RGB(1, 2, 3)},
      {L"rgb(1,2,3)", RGB(1, 2, 3)},
      {L"Q", 0},
      {L"c", RGB(0, 128, 128)},
      {L"1", 0},  // no caller's style: black
  };
  for (const Case& c : cases) {
    const wchar_t* p = c.text;
    EXPECT_EQ(ox::nLitCouleur(p, nullptr), c.colour) << c.text;
  }
  CStyleTexte* style = NewStyle();
  style->SetCouleur(RGB(9, 9, 9));
  const wchar_t* one = L"1";
  EXPECT_EQ(ox::nLitCouleur(one, style), RGB(9, 9, 9));
  nLibereReference(style);
  const wchar_t* p = L"12,,7)";
  EXPECT_EQ(ox::nLitNombre(p, -1, L')'), 12);
  EXPECT_EQ(ox::nLitNombre(p, -1, L')'), -1);
  EXPECT_EQ(ox::nLitNombre(p, -1, L')'), 7);
  EXPECT_STREQ(p, L")");
  const wchar_t* minus = L"-3";
  EXPECT_EQ(ox::nLitNombre(minus, 5, L')'), 5);
}

// The fill and text colour items of a text: the last of each, or the first and the last after it. ("F" is a hex
// digit, so a fill item's escape stands in a string of its own.)
TEST(Markup, FillAndTextColoursOfAText) {
  constexpr uint32_t kUnset = 0x12345678;
  struct Case {
    const wchar_t* text;
    uint32_t fill, textColour;                            // the last of each
    uint32_t firstFill, laterFill, firstText, laterText;  // the first of each and the last after it
  } cases[] = {
      {L"plain", kUnset, kUnset, kUnset, kUnset, kUnset, kUnset},
      {L"\x1B"
       L"FRa",
       RGB(255, 0, 0), kUnset, RGB(255, 0, 0), kUnset, kUnset, kUnset},
      {L"\x1B"
       L"FRa\x1BTBb\x1B"
       L"FVc\x1B"
       L"FNd\x1BTRGB(1,2,3)e",
       RGB(0, 0, 0), RGB(1, 2, 3), RGB(255, 0, 0), RGB(0, 0, 0), RGB(0, 0, 255), RGB(1, 2, 3)},
      {L"\x1BPG+\x1BTc\x1BH\x1B", kUnset, RGB(0, 128, 128), kUnset, kUnset, RGB(0, 128, 128), kUnset},
      {L"\x1BT1 caller's colour", kUnset, RGB(9, 9, 9), kUnset, kUnset, RGB(9, 9, 9), kUnset},
  };
  CStyleTexte* style = NewStyle();
  style->SetCouleur(RGB(9, 9, 9));
  for (const Case& c : cases) {
    CDessinTexteBalise drawer(style, c.text);
    uint32_t fill = kUnset, text = kUnset;
    drawer.GetCouleurs(&fill, &text);
    EXPECT_EQ(fill, c.fill) << c.text;
    EXPECT_EQ(text, c.textColour) << c.text;
    uint32_t colours[4] = {kUnset, kUnset, kUnset, kUnset};
    drawer.GetDeuxCouleurs(&colours[0], &colours[1], &colours[2], &colours[3]);
    EXPECT_EQ(colours[0], c.firstFill) << c.text;
    EXPECT_EQ(colours[1], c.laterFill) << c.text;
    EXPECT_EQ(colours[2], c.firstText) << c.text;
    EXPECT_EQ(colours[3], c.laterText) << c.text;
    drawer.GetCouleurs(nullptr, nullptr);
    drawer.GetDeuxCouleurs(nullptr, nullptr, nullptr, nullptr);
  }
  nLibereReference(style);
}

TEST(Markup, FontItemSizeAndLongFace) {
  Canvas canvas(10, 10);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  CStyleTexte* style = NewStyle();
  CDessinTexteBalise drawer(style, L"\x1BPT12T\x1BP(ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn)x");
  int32_t w, h;
  drawer.MesureTexte(L"\x1BPT12T\x1BP(ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn)x", &w, &h);
  // Measuring never changes the font; drawing does until it ends.
  LOGFONTW font;
  drawer.style().GetLogFont(font);
  EXPECT_EQ(font.lfHeight, -13);
  // Drawn, the long face is cut and the text goes on after its closing bracket: only "x" shows.
  Canvas wide(200, 30);
  CContexteDessin wideCtx(wide.Dc(), POINT{}, 0);
  style->SetRect(RECT{0, 0, 200, 30});
  CDessinTexteBalise longFace(style, L"\x1BP(ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn)x");
  longFace.Dessine(&wideCtx, 0, 0, nullptr);
  const RECT ink = wide.Ink();
  EXPECT_FALSE(IsRectEmpty(&ink));
  EXPECT_LT(ink.right - ink.left, 12);
  int32_t plain, bold;
  drawer.MesureTexte(L"bold text", &plain, &h);
  drawer.MesureTexte(L"\x1BPG+bold text", &bold, &h);
  EXPECT_GT(bold, plain);
  nLibereReference(style);
}

}  // namespace
