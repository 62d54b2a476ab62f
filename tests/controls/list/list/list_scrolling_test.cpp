// Scrolling a list without a window: one row, a page, the ends, a pixel position, the limits of pixel scrolling
// and the numbers of the range tip.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/list/list/list.h"
#include "draw/elements/list_element.h"

namespace ox::test {
namespace {

constexpr int kRow = 20;

class ListScrolling : public ::testing::Test {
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

  // Sizes the control so that its content area is w x h pixels and fills it with n rows.
  void Fill(int w, int h, int n) {
    list->SetTaille96(w, h);
    RECT rc{};
    list->GetRectClient(rc);
    list->SetTaille96(2 * w - (rc.right - rc.left), 2 * h - (rc.bottom - rc.top));
    for (int i = 0; i < n; ++i) list->AjouteLigne(L"row");
    list->AjusteColonnes(true);
    list->RecalculeAffichage(0, nullptr);
  }

  CChampListe* list = nullptr;
};

TEST_F(ListScrolling, OneRowDownMovesTheFirstRowAndThePixelPositionUntilTheLastRowSitsAtTheBottom) {
  Fill(120, 100, 8);  // a page of 5
  EXPECT_TRUE(list->bDefileLigneSuivante(0));
  EXPECT_EQ(list->m_nPremiereLigneVisible, 1);
  EXPECT_EQ(list->m_nPositionDefilement, kRow);
  EXPECT_TRUE(list->bDefileLigneSuivante(0));
  EXPECT_TRUE(list->bDefileLigneSuivante(0));
  EXPECT_EQ(list->m_nPremiereLigneVisible, 3);
  // Rows 3 to 7 are shown: the last row is at the bottom and nothing moves.
  EXPECT_FALSE(list->bDefileLigneSuivante(0));
  EXPECT_EQ(list->m_nPremiereLigneVisible, 3);
  EXPECT_TRUE(list->bDefileLignePrecedente());
  EXPECT_EQ(list->m_nPremiereLigneVisible, 2);
  EXPECT_EQ(list->m_nPositionDefilement, 2 * kRow);
}

TEST_F(ListScrolling, AStepThatWouldShowTheEndAlignsTheLastRowAtTheBottom) {
  Fill(120, 95, 7);  // a page of 5, the fifth cut off: rows 2 to 5 whole, 6 cut off
  list->m_nPremiereLigneVisible = 2;
  list->RecalculeAffichage(0, nullptr);
  bool bEnFin = false;
  EXPECT_FALSE(list->bDefileLignes(1, bEnFin));
  EXPECT_TRUE(bEnFin);
  EXPECT_EQ(list->nGetDerniereLigneVisible(), 6);
}

TEST_F(ListScrolling, PagesMoveByTheRowsShownLessAPartialOneAndStopAtTheEnds) {
  Fill(120, 190, 100);  // 10 rows shown, the tenth partial
  EXPECT_EQ(list->nGetPasPageHaut(), 9);
  EXPECT_TRUE(list->bDefilePageBas(0));
  EXPECT_EQ(list->m_nPremiereLigneVisible, 9);
  list->m_nPremiereLigneVisible = 3;
  list->RecalculeAffichage(0, nullptr);
  EXPECT_FALSE(list->bDefilePageHaut(0));
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(list->m_nPositionDefilement, 0);
  // From the top, a page up does nothing.
  EXPECT_FALSE(list->bDefilePageHaut(0));
}

TEST_F(ListScrolling, TheEndsPutTheLastRowAtTheBottomAndTheFirstAtTheTop) {
  Fill(120, 100, 50);
  list->DefileFin(true, false);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 45);
  EXPECT_EQ(list->m_nPositionDefilement, 45 * kRow);
  EXPECT_EQ(list->nGetDerniereLigneVisible(), 49);
  list->DefileDebut();
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(list->m_nPositionDefilement, 0);
}

// A row brought into view from below becomes the last row shown, from above the first; a row in view or none
// leaves the list as it was. A partly shown last row is brought in whole by a pixel offset of the first row.
TEST_F(ListScrolling, ARowBroughtIntoViewBecomesTheLastOrTheFirstRowShown) {
  Fill(120, 90, 30);  // four whole rows and half of a fifth
  struct Case {
    int64_t row;
    uint32_t options;
    int64_t first;
    int32_t offset;
  };
  for (const Case& c : {Case{12, 0, 8, 10}, Case{10, 0, 8, 10}, Case{-1, 0, 8, 10}, Case{8, 4, 8, 0}, Case{3, 0, 3, 0},
                        Case{12, 1, 12, 0}, Case{29, 0, 25, 10}, Case{0, 0, 0, 0}}) {
    list->AmeneLigneEnVue(c.row, c.options);
    EXPECT_EQ(list->m_nPremiereLigneVisible, c.first) << c.row;
    EXPECT_EQ(list->m_nDecalagePixels, c.offset) << c.row;
  }
}

// A pan moves the rows by the pixels that the pointer moved, along the axis it moved farther on, and not at all in a
// list whose pan mode refuses it.
TEST_F(ListScrolling, APanMovesTheRowsByItsPixels) {
  Fill(120, 100, 30);
  EXPECT_TRUE(list->bPeutDefilerVerticalement());
  EXPECT_FALSE(list->bPeutDefilerHorizontalement());
  EXPECT_TRUE(list->bDefileVerticalement(PasDefilement{0, 30, 0, 30, 1}));
  EXPECT_EQ(list->m_nPositionDefilement, 30);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 1);
  EXPECT_TRUE(list->bDefileDeuxSens(PasDefilement{4, 25, 6, 55, 1}));
  EXPECT_EQ(list->m_nPositionDefilement, 55);
  EXPECT_TRUE(list->bDefileVerticalement(PasDefilement{0, -80, 0, -25, 1}));
  EXPECT_EQ(list->m_nPositionDefilement, 0);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  for (int32_t mode : {1, 2}) {
    list->m_nModePanoramique = mode;
    EXPECT_FALSE(list->bPeutDefilerVerticalement()) << mode;
  }
}

TEST_F(ListScrolling, PixelScrollingFollowsTheOptionUntilTheRowsAreTooTallUnlessForced) {
  struct Case {
    int rows;
    int pixel;
    int forced;
    bool active;
  };
  const Case cases[] = {{500, 1, 0, true}, {500, 0, 0, false}, {1000, 1, 0, false}, {1000, 0, 1, true}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    Fill(120, 300, c.rows);
    list->m_bDefilementPixel = c.pixel;
    list->m_bDefilementPixelForce = c.forced;
    EXPECT_EQ(list->bDefilementPixelActif(), c.active) << c.rows << " " << c.pixel << " " << c.forced;
  }
}

TEST_F(ListScrolling, APixelPositionNamesItsRowAndTheRestHiddenAboveTheWindow) {
  Fill(120, 300, 500);
  int32_t nReste = -1;
  EXPECT_EQ(list->nGetLigneAPosition(0, nReste), 0);
  EXPECT_EQ(nReste, 0);
  EXPECT_EQ(list->nGetLigneAPosition(2 * kRow + 7, nReste), 2);
  EXPECT_EQ(nReste, 7);
  list->SetPositionDefilement(3 * kRow + 5);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 3);
  EXPECT_EQ(list->m_nDecalagePixels, 5);
  // Back up by the offset: the first row shows whole.
  list->AnnuleDecalagePixel(true);
  EXPECT_EQ(list->m_nDecalagePixels, 0);
}

TEST_F(ListScrolling, TheHorizontalPositionStaysWithinTheScrollableWidth) {
  Fill(120, 100, 3);
  list->m_nLargeurDefilable = 500;
  list->m_nLargeurVisibleH = 200;
  for (const auto& [asked, kept] : {std::pair{400, 300}, std::pair{-5, 0}, std::pair{120, 120}}) {
    list->SetPositionHorizontale(asked);
    EXPECT_EQ(list->m_nPositionHorizontale, kept) << asked;
  }
  // Right to left, the position asked is mirrored across the scrollable width; a page wider than the width
  // leaves no position however far the one asked lies.
  list->Geometrie().nOrdreLecture = 2;
  struct Cas {
    int32_t nLargeur, nPage, nDemande, nGardee;
  };
  for (const Cas& c : {Cas{500, 200, 100, 200}, Cas{500, 200, 400, 0}, Cas{500, 200, -5, 300},
                       Cas{100, 200, INT32_MAX, 0}, Cas{100, 200, INT32_MIN, 0},
                       Cas{INT32_MAX, 0, INT32_MIN + 1, INT32_MAX}, Cas{INT32_MAX, 10, -20, INT32_MAX - 10}}) {
    list->m_nLargeurDefilable = c.nLargeur;
    list->m_nLargeurVisibleH = c.nPage;
    list->SetPositionHorizontale(c.nDemande);
    EXPECT_EQ(list->m_nPositionHorizontale, c.nGardee) << c.nLargeur << " " << c.nPage << " " << c.nDemande;
  }
}

// A pan across moves the horizontal position by its distance and stops at either edge, in both reading orders: a
// right-to-left position is the one the scroll bar shows, mirrored across the scrollable width.
TEST_F(ListScrolling, APanAcrossMovesByItsDistanceAndStopsAtTheEdges) {
  Fill(120, 100, 3);
  list->m_nLargeurDefilable = 500;
  list->m_nLargeurVisibleH = 200;
  struct Cas {
    int32_t nOrdre, nDepart, dx, nGardee;  // the start and the position kept, as stored
  };
  for (const Cas& c : {Cas{1, 100, 50, 150}, Cas{1, 20, -30, 0}, Cas{1, 280, 50, 300}, Cas{2, 200, 10, 190},
                       Cas{2, 200, -10, 210}, Cas{2, 20, 50, 0}, Cas{2, 280, -50, 300}}) {
    list->Geometrie().nOrdreLecture = c.nOrdre;
    list->m_nPositionHorizontale = c.nDepart;
    EXPECT_TRUE(list->bDefileHorizontalement(PasDefilement{c.dx, 0, c.dx, 0, 0}));
    EXPECT_EQ(list->m_nPositionHorizontale, c.nGardee) << c.nOrdre << " " << c.nDepart << " " << c.dx;
  }
}

TEST_F(ListScrolling, RowRangeHeightsAreUniformPastTheExactLimitAndCountTheWholeListPast32Bits) {
  Fill(120, 100, 10);
  EXPECT_EQ(list->nLignesCalculExact(), 1000);
  EXPECT_EQ(list->nHauteurLignes(2, 7, 0), 5 * kRow);
  EXPECT_EQ(list->nHauteurLignes(7, 2, 0), 0);
  EXPECT_EQ(list->nHauteurAvant(-1), 10 * kRow);
  EXPECT_EQ(list->nHauteurAvant(200'000'000), int64_t{200'000'000} * kRow);
}

TEST_F(ListScrolling, TheRangeTipGroupsTheDigitsOfItsNumbersByThree) {
  // The groups are parted by the user's thousands separator: a space in a French setting, a comma here.
  wchar_t sep[8] = {};
  ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, sep, 8), 0);
  struct Case {
    int64_t n;
    std::wstring text;
  };
  const std::wstring s1(sep);
  for (const Case& c : {Case{1, L"1"}, Case{25, L"25"}, Case{12345, L"12" + s1 + L"345"},
                        Case{1234567890123, L"1" + s1 + L"234" + s1 + L"567" + s1 + L"890" + s1 + L"123"}}) {
    CChaine s;
    list->FormateNombreBulle(c.n, s);
    EXPECT_EQ(std::wstring(s.pszOuVide()), c.text) << c.n;
  }
}

}  // namespace
}  // namespace ox::test
