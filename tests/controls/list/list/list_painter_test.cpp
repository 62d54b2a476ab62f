// The list painter's drawing of one row into a memory bitmap, on a list without a window: the tab columns of a
// row text, the colours of a selected and of a greyed row, and what a measuring call leaves in the row record.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"
#include "support/memory_bitmap.h"

namespace ox::test {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 20;

// A bitmap in memory that a row is drawn into, read back pixel by pixel.
class RowBitmap : public MemoryBitmap {
 public:
  RowBitmap() : MemoryBitmap(kWidth, kHeight) {}
  // The darkest channel sum of a column, over the whole height.
  int Darkness(int x) const {
    int darkest = 3 * 255;
    for (int y = 0; y < kHeight; ++y) {
      const COLORREF c = Pixel(x, y);
      darkest = std::min(darkest, GetRValue(c) + GetGValue(c) + GetBValue(c));
    }
    return darkest;
  }
  // The first column at or after x that holds ink darker than the limit, or -1.
  int FirstInk(int from, int to, int limit = 3 * 160) const {
    for (int x = from; x < to; ++x)
      if (Darkness(x) < limit) return x;
    return -1;
  }
};

class ListPainter : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &pclObjet), S_OK);
    list = static_cast<CChampListe*>(pclObjet->pclGetChamp());
    list->Geometrie().nLargeurClient = kWidth;
    list->Geometrie().nHauteurClient = 100;
    // One column as wide as the client area, as the layout gives it once the list has a window.
    list->m_nLargeurColonne = kWidth;
    CAttributsLigne& rows = list->pclGetStyleListe()->ligne;
    rows.nHauteur = kHeight;
    rows.styleNormal.SetCouleurFond(ox::kBlanc);
    rows.styleNormal.SetCouleur(ox::kNoir);
    rows.styleSecond.SetCouleurFond(ox::kCouleurFondSelection);
    rows.styleSecond.SetCouleur(ox::kCouleurTexteSelection);
    painter = std::make_unique<CPeintreListe>(list);
  }
  void TearDown() override {
    painter.reset();
    if (list) list->nLibereReference();
  }
  void Draw(RowBitmap& bitmap, int64_t row, bool measure = false) {
    CContexteDessin context(bitmap.Dc(), POINT{}, 0);
    painter->DessineLigne(row, context, 0, 0, measure);
  }

  CChampListe* list = nullptr;
  std::unique_ptr<CPeintreListe> painter;
};

TEST_F(ListPainter, EachTabPieceStartsAtTheSumOfTheColumnWidthsBeforeIt) {
  list->AjouteLigne(L"A\tB\tC");
  list->m_tabLargeursTabulation[0] = 100;
  list->m_tabLargeursTabulation[1] = 50;
  RowBitmap bitmap;
  Draw(bitmap, 0);
  // A near 0, B near 100 and C near 150, each a few pixels of margin and bearing after its column's start.
  const int a = bitmap.FirstInk(0, 100);
  const int b = bitmap.FirstInk(60, 150);
  const int c = bitmap.FirstInk(140, kWidth);
  EXPECT_GE(a, 0);
  EXPECT_LT(a, 8);
  EXPECT_GE(b, 100);
  EXPECT_LT(b, 108);
  EXPECT_GE(c, 150);
  EXPECT_LT(c, 158);
  EXPECT_EQ(bitmap.FirstInk(a + 12, 100), -1) << "only A in the first column";
}

TEST_F(ListPainter, AZeroColumnWidthStopsTheRowThere) {
  list->AjouteLigne(L"A\tB\tC");
  list->m_tabLargeursTabulation[0] = 100;
  list->m_tabLargeursTabulation[1] = 0;
  RowBitmap bitmap;
  Draw(bitmap, 0);
  EXPECT_GE(bitmap.FirstInk(100, 150), 100);
  EXPECT_EQ(bitmap.FirstInk(115, kWidth), -1);
}

TEST_F(ListPainter, ASelectedRowTakesTheSelectedStyleAndAGreyedRowTheGreyedTextShade) {
  list->AjouteLigne(L"Bali");
  list->AjouteLigne(L"Berne");
  list->pclGetLigne(0)->nDrapeaux |= ox::kRowSelected;
  list->pclGetLigne(1)->nDrapeaux |= ox::kRowSkippedByRange;
  RowBitmap selected;
  Draw(selected, 0);
  EXPECT_EQ(selected.Pixel(kWidth - 5, kHeight / 2), GetSysColor(COLOR_HIGHLIGHT));
  RowBitmap greyed;
  Draw(greyed, 1);
  RowBitmap normal;
  list->pclGetLigne(1)->nDrapeaux &= ~ox::kRowSkippedByRange;
  Draw(normal, 1);
  // The greyed text is lighter than the black of the same row drawn normally, and still ink.
  int greyedDarkest = 3 * 255;
  int normalDarkest = 3 * 255;
  for (int x = 0; x < 60; ++x) {
    greyedDarkest = std::min(greyedDarkest, greyed.Darkness(x));
    normalDarkest = std::min(normalDarkest, normal.Darkness(x));
  }
  EXPECT_LT(normalDarkest, 3 * 60);
  EXPECT_GT(greyedDarkest, normalDarkest + 3 * 40);
  EXPECT_LT(greyedDarkest, 3 * 230);
}

TEST_F(ListPainter, MeasuringLeavesWhetherTheTextFitsAndDrawingClearsIt) {
  list->AjouteLigne(L"A");
  list->AjouteLigne(L"A text far too wide for the three hundred pixels of this row, by a long way indeed");
  RowBitmap bitmap;
  Draw(bitmap, 0, true);
  EXPECT_EQ(list->pclGetLigne(0)->nReserve, ox::kRowTextFits);
  Draw(bitmap, 1, true);
  EXPECT_EQ(list->pclGetLigne(1)->nReserve, ox::kRowTextTooWide);
  // Measuring draws nothing.
  EXPECT_EQ(bitmap.FirstInk(0, kWidth), -1);
  Draw(bitmap, 1);
  EXPECT_EQ(list->pclGetLigne(1)->nReserve, ox::kRowTextDrawn);
  EXPECT_GE(bitmap.FirstInk(0, kWidth), 0);
}

TEST_F(ListPainter, ARowWithoutRecordDrawsNothing) {
  RowBitmap bitmap;
  Draw(bitmap, 7);
  EXPECT_EQ(bitmap.FirstInk(0, kWidth), -1);
  EXPECT_EQ(bitmap.Pixel(kWidth / 2, kHeight / 2), RGB(255, 255, 255));
}

// The system's first size grip drawn makes the pens it keeps for the rest of the process.
class WarmUp : public ListPainter {};
TEST_F(WarmUp, AFirstSizeGripDrawn) {
  MemoryBitmap bitmap(40, 40);
  RECT grip{0, 0, 40, 40};
  DrawFrameControl(bitmap.Dc(), &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

// The corner where a drop-down's grip stands takes the list's background colour, else the corner colour of its
// style element, else white; a default colour or no colour passes to the next. A list that copies another's look
// takes its corner colour too.
class GripCorner : public ListPainter {};
TEST_F(GripCorner, TakesTheListsColourThenItsStylesThenWhite) {
  constexpr uint32_t kRed = 0x000000FF, kGreen = 0x0000FF00, kBlue = 0x00FF0000;
  constexpr int kOuterWidth = 160, kOuterHeight = 90;
  struct Case {
    uint32_t background;
    uint32_t corner;
    COLORREF seen;
  };
  const Case cases[] = {
      {kCouleurDefaut, kSansCouleur, RGB(255, 255, 255)},
      {kCouleurDefaut, kRed, RGB(255, 0, 0)},
      {kSansCouleur, kRed, RGB(255, 0, 0)},
      {kGreen, kRed, RGB(0, 255, 0)},
      {kGreen, kCouleurDefaut, RGB(0, 255, 0)},
      {kCouleurDefaut, kCouleurDefaut, RGB(255, 255, 255)},
  };
  CElementStyleListe& style = *list->pclGetStyleListe();
  EXPECT_EQ(style.nCouleurCoin, kSansCouleur) << "no corner colour by default";
  // Outer size 40 pixels wider and higher than the client: the corner is 40 pixels square, the grip's 12 in it.
  list->Geometrie().nLargeur = kOuterWidth;
  list->Geometrie().nHauteur = kOuterHeight;
  list->Geometrie().nLargeurClient = kOuterWidth - 40;
  list->Geometrie().nHauteurClient = kOuterHeight - 40;
  const int b = style.cadre().nLargeurBordure();
  const POINT inCorner{kOuterWidth - b - 36, kOuterHeight - b - 36};
  const auto drawn = [&] {
    MemoryBitmap bitmap(kOuterWidth, kOuterHeight, RGB(1, 2, 3));
    CContexteDessin context(bitmap.Dc(), POINT{}, 0);
    painter->DessineCoin(context);
    return bitmap.Pixel(inCorner.x, inCorner.y);
  };
  for (const Case& c : cases) {
    style.cadre().nCouleurFond = c.background;
    style.nCouleurCoin = c.corner;
    EXPECT_EQ(drawn(), c.seen) << std::hex << c.background << " " << c.corner;
  }
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kListType, &object), S_OK);
  auto* other = static_cast<CChampListe*>(object->pclGetChamp());
  other->pclGetStyleListe()->nCouleurCoin = kBlue;
  style.cadre().nCouleurFond = kCouleurDefaut;
  style.nCouleurCoin = kSansCouleur;
  list->CopieApparenceListe(*other, 0);
  other->nLibereReference();
  EXPECT_EQ(style.nCouleurCoin, kBlue);
  // The copied look brings the other list's background too: the corner colour shows without one.
  style.cadre().nCouleurFond = kCouleurDefaut;
  EXPECT_EQ(drawn(), RGB(0, 0, 255));
}

}  // namespace
}  // namespace ox::test
