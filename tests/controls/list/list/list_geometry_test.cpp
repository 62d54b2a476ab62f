// Where a list's rows lie: the page and its partial last row, the last fully visible row, the column layout, row
// rectangles and the hit test, bringing a row into view, and the vertical range of very long lists. Without a
// window, the rows fit the control's content area.
#include <windows.h>
#include <gtest/gtest.h>

#include "controls/base/control_factory.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "controls/list/list/list_recent.h"
#include "draw/elements/list_element.h"

namespace ox::test {
namespace {

constexpr int kRow = 20;

class ListGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &pclObjet), S_OK);
    list = static_cast<CChampListe*>(pclObjet->pclGetChamp());
    list->pclGetStyleListe()->ligne.nHauteur = kRow;
  }
  void TearDown() override {
    if (list) list->nLibereReference();
  }

  // Sizes the control so that its content area is w x h pixels, then lays the rows out.
  void Client(int w, int h) {
    list->SetTaille96(w, h);
    RECT rc{};
    list->GetRectClient(rc);
    list->SetTaille96(2 * w - (rc.right - rc.left), 2 * h - (rc.bottom - rc.top));
    list->GetRectClient(rc);
    ASSERT_EQ(rc.bottom - rc.top, h);
    ASSERT_EQ(rc.right - rc.left, w);
    list->AjusteColonnes(true);
    list->RecalculeAffichage(0, nullptr);
  }

  void Rows(int n) {
    for (int i = 0; i < n; ++i) list->AjouteLigne(L"row");
    list->RecalculeAffichage(0, nullptr);
  }

  void First(int64_t row) {
    list->m_nPremiereLigneVisible = row;
    list->RecalculeAffichage(0, nullptr);
  }

  RECT Rect(int64_t row) {
    RECT rc{};
    list->RectangleLigne(row, rc);
    return rc;
  }

  CChampListe* list = nullptr;
};

TEST_F(ListGeometry, ThePageCountsAPartlyVisibleLastRowAndToleratesOneMissingPixel) {
  Rows(10);
  struct Case {
    int height;
    int page;
    bool partial;
  };
  for (const Case& c : {Case{95, 5, true}, Case{99, 5, false}, Case{100, 5, false}, Case{101, 6, true}}) {
    Client(120, c.height);
    EXPECT_EQ(list->m_nNbLignesPage, c.page) << c.height;
    EXPECT_EQ(list->m_bDerniereLignePartielle != 0, c.partial) << c.height;
    EXPECT_EQ(list->m_nNbLignesAffichees, c.page) << c.height;
  }
}

TEST_F(ListGeometry, TheLastFullyVisibleRowLeavesOutAPartialRowOfAFullPage) {
  // 3 rows in a window of 10: the page stays 10.
  Rows(3);
  Client(120, 200);
  EXPECT_EQ(list->m_nNbLignesAffichees, 3);
  EXPECT_EQ(list->m_nNbLignesPage, 10);
  EXPECT_EQ(list->nGetDerniereLigneVisible(), 2);

  // 50 rows from row 45 with a page of 10: 5 shown, down to the last row.
  Rows(47);
  First(45);
  EXPECT_EQ(list->m_nNbLignesAffichees, 5);
  EXPECT_EQ(list->nGetDerniereLigneVisible(), 49);

  // A tenth row cut off: the ninth is the last whole one.
  Client(120, 190);
  First(10);
  EXPECT_EQ(list->m_nNbLignesPage, 10);
  EXPECT_TRUE(list->m_bDerniereLignePartielle);
  EXPECT_EQ(list->nGetDerniereLigneVisible(), 18);
  EXPECT_FALSE(list->bDerniereLigneEntiere(10));
}

TEST_F(ListGeometry, SingleColumnRowsLieOneRowHeightApartFromTheFirstVisibleRow) {
  Rows(8);
  Client(120, 95);
  for (int k = 0; k < 3; ++k) {
    const RECT rc = Rect(k);
    EXPECT_EQ(rc.top, k * kRow);
    EXPECT_EQ(rc.bottom, (k + 1) * kRow);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.right, 120);
  }
  First(2);
  EXPECT_EQ(Rect(1).bottom, 0) << "a row above the first visible one has no rectangle";
  EXPECT_EQ(Rect(4).top, 2 * kRow);
  EXPECT_TRUE(list->bLigneVisible(5));
  EXPECT_FALSE(list->bLigneVisible(6)) << "the partial row is not visible whole";

  EXPECT_EQ(list->nGetLigneEnPoint(10, 0), 2);
  EXPECT_EQ(list->nGetLigneEnPoint(10, 2 * kRow + 5), 4);
  EXPECT_EQ(list->nGetLigneEnPoint(-1, 5), -1);
  EXPECT_EQ(list->nGetLigneEnPoint(121, 5), -1);
  // Row 8 does not exist: the space below the last row answers none.
  First(4);
  EXPECT_EQ(list->nGetLigneEnPoint(10, 4 * kRow + 2), -1);
}

TEST_F(ListGeometry, ThreeColumnsRunDownEachColumnThenOneColumnWidthAcross) {
  Rows(12);
  list->SetNbColonnes(3);
  Client(70, 60);
  ASSERT_TRUE(list->bMultiColonne());
  EXPECT_EQ(list->nGetLignesParColonne(), 3);
  EXPECT_EQ(list->m_nNbLignesPage, 9);
  EXPECT_FALSE(list->m_bDerniereLignePartielle);
  const int width = list->nGetLargeurColonne();
  EXPECT_EQ(width, 70 / 3);
  for (int k = 3; k <= 5; ++k) {
    const RECT rc = Rect(k);
    EXPECT_EQ(rc.left, width) << k;
    EXPECT_EQ(rc.right, 2 * width) << k;
    EXPECT_EQ(rc.top, (k - 3) * kRow) << k;
  }
  EXPECT_EQ(Rect(6).left, 2 * width);
  EXPECT_EQ(list->nGetLigneEnPoint(width + 2, kRow + 3), 4);
  EXPECT_EQ(list->nGetLigneEnPoint(2 * width + 2, 2 * kRow + 3), 8);
  // A multi-column list scrolls sideways only.
  EXPECT_FALSE(list->bAscenseurVerticalNecessaire(60));
  EXPECT_TRUE(list->bContenuDepasse(70));
}

TEST_F(ListGeometry, ARowPastTheLastColumnBringsItsColumnInAsTheLastOne) {
  // 4 rows per column, 3 columns: row 16 is the first row of the fifth column, shown from row 8 on.
  Rows(24);
  list->SetNbColonnes(3);
  Client(90, 80);
  ASSERT_EQ(list->m_nNbLignesPage, 12);
  int32_t offset = -1;
  EXPECT_EQ(list->nPremiereLignePourDerniere(16, offset), 8);
  EXPECT_EQ(list->nPremiereLignePourDerniere(11, offset), 0);
  EXPECT_EQ(list->nPremiereLignePourDerniere(23, offset), 12);
  list->AfficheLigne(16);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 8);
  EXPECT_EQ(Rect(16).left, 2 * list->nGetLargeurColonne());
  EXPECT_EQ(Rect(16).top, 0);
}

TEST_F(ListGeometry, BringingARowIntoViewScrollsTheLeastNeeded) {
  Rows(30);
  Client(120, 100);
  list->AfficheLigne(3);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0) << "a row already visible changes nothing";
  list->AfficheLigne(5);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 1) << "the row just below scrolls by one row";
  list->AfficheLigne(29);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 25);
  EXPECT_EQ(list->nGetDerniereLigneVisible(), 29);
  list->AfficheLigne(2);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 2);
}

TEST_F(ListGeometry, ARowTallerThanTheWindowPlacedAtTheBottomIsTheFirstRow) {
  Rows(5);
  Client(120, 15);
  int32_t offset = -1;
  EXPECT_EQ(list->nPremiereLignePourDerniere(3, offset), 3);
  EXPECT_EQ(offset, 0);
}

// Rows 0 to 3 do not fit a window three and a half rows high: to end on row 3 the first row is row 1, or, scrolling
// by pixels, row 0 with the half row hidden above.
TEST_F(ListGeometry, ARowPlacedAtTheBottomPastRowZerosRoomStartsAfterRowZero) {
  Rows(10);
  Client(120, kRow * 7 / 2);
  int32_t offset = -1;
  list->m_bDefilementPixel = 0;
  EXPECT_EQ(list->nPremiereLignePourDerniere(3, offset), 1);
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(list->nPremiereLignePourDerniere(2, offset), 0) << "rows 0 to 2 fit";
  list->m_bDefilementPixel = 1;
  ASSERT_TRUE(list->bDefilementPixelActif());
  EXPECT_EQ(list->nPremiereLignePourDerniere(3, offset), 0);
  EXPECT_EQ(offset, 4 * kRow - kRow * 7 / 2);
}

TEST_F(ListGeometry, TheVerticalRangeKeepsTheFirstRowAndCountsHundredThousandsPast32Bits) {
  list->m_bDefilementPixel = 0;
  Rows(100);
  Client(120, 200);
  First(95);
  int64_t max = 0;
  int32_t page = 0;
  list->GetBornesDefilement(max, page);
  EXPECT_EQ(max, 104);
  EXPECT_EQ(page, 10);

  // Three billion rows without records: 64-bit rows, a 32-bit bar.
  list->m_nNbLignes = 3000000000LL;
  First(1500000000LL);
  list->GetBornesDefilement(max, page);
  EXPECT_EQ(max, 29999);
  EXPECT_EQ(page, 1);
  EXPECT_EQ(list->nGetPositionDefilement(), 15000);
  // Rows and heights past 32 bits stay exact below the first row and clamp where pixels would overflow.
  EXPECT_EQ(list->nGetLigneEnPoint(5, 5), 1500000000LL);
  EXPECT_EQ(Rect(1500000001LL).top, kRow);
  list->m_nNbLignes = 0;
  list->m_nPremiereLigneVisible = 0;
}

TEST_F(ListGeometry, AnEmptyListHasTheRangeZeroToZeroAndNeedsNoBar) {
  Client(120, 100);
  int64_t max = -1;
  int32_t page = 0;
  list->GetBornesDefilement(max, page);
  EXPECT_EQ(max, 0);
  EXPECT_FALSE(list->bLignesDepassent(100));
  // Mode 0 keeps the bar whatever the rows.
  list->m_nModeAscenseurVertical = kListBarAlways;
  EXPECT_TRUE(list->bAscenseurVerticalNecessaire(100));
}

TEST_F(ListGeometry, ScrollingByPixelsRepaintsOnlyTheUncoveredStrip) {
  Client(120, 200);
  RECT scroll{};
  RECT clip{};
  RECT invalid{};
  list->CalculeRectsDefilement(kRow, scroll, clip, invalid);
  EXPECT_EQ(invalid.top, 180);
  EXPECT_EQ(invalid.bottom, 200);
  EXPECT_EQ(scroll.top, kRow);
  list->CalculeRectsDefilement(-kRow, scroll, clip, invalid);
  EXPECT_EQ(invalid.top, 0);
  EXPECT_EQ(invalid.bottom, kRow);
  EXPECT_EQ(scroll.bottom, 180);
}

TEST_F(ListGeometry, StepsPastTheEndOfTheRowsAreCounted) {
  Rows(20);
  Client(120, 100);
  First(12);
  // Rows 12..16 shown; each of the next steps from the fourth on shows one row fewer.
  EXPECT_EQ(list->nCompteLignesEnFin(2), 0);
  EXPECT_EQ(list->nCompteLignesEnFin(5), 2);
  EXPECT_EQ(list->nCompteLignesEnFin(100), 5);
}

TEST_F(ListGeometry, TheRecentBandLiesAboveTheRowsAndScrollsOutBeforeThemAndBackAfterThem) {
  list->m_bDefilementPixel = 0;
  Rows(20);
  Client(120, 100);
  list->AjouteHistoriqueSelection(7, 0);
  list->AjouteHistoriqueSelection(3, 1);
  CBandeHistoriqueListe* band = list->m_pclHistoriqueSelection;
  ASSERT_NE(band, nullptr);
  const int separator = 4;
  ASSERT_EQ(band->nHauteur(), 2 * kRow + separator);
  EXPECT_EQ(list->nGetNbLignesDefilement(), 22);
  int64_t max = 0;
  int32_t page = 0;
  list->GetBornesDefilement(max, page);
  EXPECT_EQ(max, 21);
  EXPECT_EQ(Rect(0).top, 2 * kRow + separator);
  EXPECT_EQ(list->nGetLigneEnPoint(5, kRow + 2), 3) << "the band's second entry";
  EXPECT_EQ(list->nGetLigneEnPoint(5, 2 * kRow + separator + 2), 0);
  EXPECT_EQ(list->nGetLigneEnPoint(5, 3 * kRow + separator + 2), 1);

  // Down: the band's entries go first, the rows after them.
  struct Step {
    int64_t first;
    int32_t bandFirst;
    int32_t position;
    int32_t top;  // of row `first`
  };
  auto expect = [&](const Step& s, const char* when) {
    EXPECT_EQ(list->m_nPremiereLigneVisible, s.first) << when;
    EXPECT_EQ(band->m_nPremiereAffichee, s.bandFirst) << when;
    EXPECT_EQ(list->nGetPositionDefilement(), s.position) << when;
    EXPECT_EQ(Rect(s.first).top, s.top) << when;
  };
  ASSERT_TRUE(list->bDefileLigneSuivante(0));
  expect({0, 1, 1, kRow + separator}, "one entry out");
  ASSERT_TRUE(list->bDefileLigneSuivante(0));
  expect({0, 2, 2, 0}, "the whole band out");
  ASSERT_TRUE(list->bDefileLigneSuivante(0));
  expect({1, 2, 3, 0}, "then the rows");
  // Up: the rows first, then the band's entries come back.
  ASSERT_TRUE(list->bDefileLignePrecedente());
  expect({0, 2, 2, 0}, "back to the first row");
  ASSERT_TRUE(list->bDefileLignePrecedente());
  expect({0, 1, 1, kRow + separator}, "the last entry back");
  list->DefileDebut();
  expect({0, 0, 0, 2 * kRow + separator}, "the top shows the whole band");
}

TEST_F(ListGeometry, AnEntryJoiningTheBandWhileTheListIsScrolledDownHidesTheBandUntilItIsScrolledBack) {
  list->m_bDefilementPixel = 0;
  Rows(20);
  Client(120, 100);
  list->AjouteHistoriqueSelection(7, 0);
  CBandeHistoriqueListe* band = list->m_pclHistoriqueSelection;
  ASSERT_NE(band, nullptr);
  First(5);
  band->Insere(3, 0);
  // Only the separator is left of the band.
  EXPECT_EQ(band->m_nPremiereAffichee, 2);
  EXPECT_EQ(band->nHauteur(), 4);
  EXPECT_FALSE(list->bHistoriqueSelectionAffichee());
  list->DefileDebut();
  EXPECT_EQ(band->m_nPremiereAffichee, 0);
  EXPECT_EQ(band->nHauteur(), 2 * kRow + 4);
  // At the top, an entry shows at once.
  band->Insere(9, 5);
  EXPECT_EQ(band->m_nPremiereAffichee, 0);
  EXPECT_EQ(band->nGetEntree(2), 9);
}

TEST_F(ListGeometry, TheWidestRowSetsTheContentWidthExceptCellsThatFollowTheRowsWidth) {
  Client(120, 100);
  list->AjouteLigne(L"a");
  EXPECT_GT(list->m_nLargeurContenu, 0);
  EXPECT_FALSE(list->bContenuDepasse(120));
  list->AjouteLigne(L"a row of text much wider than the list that holds it");
  const int32_t wide = list->m_nLargeurContenu;
  EXPECT_GT(wide, 120);
  EXPECT_TRUE(list->bContenuDepasse(120));
  list->AjouteLigne(L"short");
  EXPECT_EQ(list->m_nLargeurContenu, wide) << "the width never shrinks for a narrower row";
  // A centred or right-aligned cell takes the row's width: it is not measured.
  EXPECT_EQ(list->nLargeurTexteLigne(L"\x1B"
                                     L"CCcentred"),
            -1);
  EXPECT_EQ(list->nLargeurTexteLigne(L"\x1B"
                                     L"CDright"),
            -1);
  list->AjouteLigne(
      L"\x1B"
      L"CCa centred cell much, much wider than any other row of this list");
  EXPECT_EQ(list->m_nLargeurContenu, wide);
  // The quick bound that spares the measure of most rows never holds a row narrower than it is.
  for (const wchar_t* text : {L"Row 12345 of the list", L"WWW iii", L"a&b", L"x", L"\x0132sselmeer \x0152UVRE"}) {
    const int32_t width = list->nLargeurTexteLigne(text);
    EXPECT_FALSE(list->bPasPlusLargeQue(text, width - 1)) << width;
    EXPECT_TRUE(list->bPasPlusLargeQue(text, width + 2)) << width;
  }
  EXPECT_FALSE(list->bPasPlusLargeQue(L"a\tb", 10000)) << "a tab may widen it";
  // Without a horizontal bar nothing is measured.
  list->m_nModeAscenseurHorizontal = kListBarNever;
  list->AjouteLigne(L"the widest row of them all, wider than every row before it by far");
  EXPECT_EQ(list->m_nLargeurContenu, wide);
}

TEST_F(ListGeometry, TheRowTipShowsTheWholeTextOfACutRowButNotOfThePressedOneNorOfMarkedUpText) {
  list->AjouteLigne(L"a row cut by the list's width");
  list->AjouteLigne(L"fits");
  list->AjouteLigne(
      L"\x1B"
      L"BGmarked up and cut");
  // What the painter found when it measured each row.
  const int32_t measured[] = {ox::kRowTextTooWide, ox::kRowTextFits, ox::kRowTextTooWide};
  for (int64_t row = 0; row < 3; ++row) list->pclGetLigne(row)->nReserve = measured[row];
  list->BulleLigneTronquee(0);
  EXPECT_STREQ(list->pszGetBulleAffichee(), L"a row cut by the list's width");
  EXPECT_EQ(list->m_nLigneBulle, 0);
  list->BulleLigneTronquee(1);
  EXPECT_STREQ(list->pszGetBulleAffichee(), L"") << "a row that fits takes the tip away";
  list->BulleLigneTronquee(2);
  EXPECT_STREQ(list->pszGetBulleAffichee(), L"");
  list->m_nLigneClic = 0;
  list->BulleLigneTronquee(0);
  EXPECT_STREQ(list->pszGetBulleAffichee(), L"") << "the row just pressed";
  EXPECT_EQ(list->m_nLigneClic, 0);
  list->BulleLigneTronquee(0);
  EXPECT_STREQ(list->pszGetBulleAffichee(), L"");
  list->BulleLigneTronquee(1);
  EXPECT_EQ(list->m_nLigneClic, -1) << "another row forgets the press";
  list->BulleLigneTronquee(0);
  EXPECT_STREQ(list->pszGetBulleAffichee(), L"a row cut by the list's width");
  EXPECT_STREQ(list->pszGetBulle(), L"") << "the row tip is not the list's own tooltip text";
}

}  // namespace
}  // namespace ox::test
