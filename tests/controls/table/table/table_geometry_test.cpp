// The table's column geometry, its horizontal layout, its mouse states' cursors and the width rules of its
// anchored and stretching columns, on tables made in the test (with a window where the size changes matter).
#include <windows.h>
#include <gtest/gtest.h>
#include <windowsx.h>

#include <utility>
#include <vector>

#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/native_window.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "controls/table/table/table_width_adjuster.h"
#include "draw/context/drawing_context.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

constexpr int32_t kTypeEdit = 2;  // the cell control of an edit column

class TableGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
  }
  void TearDown() override {
    if (window) table->DetruitFenetre();
    if (parent) DestroyWindow(parent);
    table->nLibereReference();
  }
  // Columns of these widths (at the table's DPI), in display order; the weights anchor them.
  void Columns(const std::vector<int32_t>& widths, const std::vector<int32_t>& weights = {}) {
    for (size_t i = 0; i < widths.size(); ++i) {
      CColonne* colonne = table->AjouteNouvelleColonne(L"C", kTypeEdit);
      ASSERT_NE(colonne, nullptr);
      // Described so: the window's creation gives each column its initial width again.
      colonne->m_nLargeur = colonne->m_nLargeurRefAncrage = colonne->m_nLargeurInitiale = widths[i];
      colonne->m_nLargeurMin = 0;
      if (i < weights.size()) colonne->m_nOptionEC = weights[i];
    }
  }
  // The table on a window of its own, 200 x 100 at 96 dpi.
  void OnAWindow() {
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 600, 300, nullptr, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    table->Geometrie().nLargeur96 = 200;
    table->Geometrie().nHauteur96 = 100;
    ASSERT_TRUE(table->bCreeFenetreSimple(parent, 1));
    window = table->hGetHwnd();
  }
  // Three columns 50 wide of anchoring weight 1 on a window of their own: the client's width and height.
  std::pair<int32_t, int32_t> ThreeAnchoredColumnsOnAWindow() {
    OnAWindow();
    Columns({50, 50, 50}, {1, 1, 1});
    RECT client{};
    table->GetRectClient(client);
    return {client.right - client.left, client.bottom - client.top};
  }
  int32_t Width(int32_t c) { return table->pclGetColonne(c)->m_nLargeur; }
  RECT Strip(int32_t c, uint32_t flags = 0) { return table->rcGetColonne(c, flags); }
  CChampTable* table = nullptr;
  HWND parent = nullptr;
  HWND window = nullptr;
};

// The system makes its shared cursors on their first load, for the whole process: they are loaded before the
// tests count handles.
TEST(WarmUp, TheSystemCursorsOfTheTable) {
  for (LPCWSTR id : {IDC_ARROW, IDC_SIZEWE, IDC_SIZENS, IDC_CROSS, IDC_SIZEALL, IDC_HAND, IDC_IBEAM})
    EXPECT_NE(LoadCursorW(nullptr, id), nullptr);
}

TEST_F(TableGeometry, WidthSumsFollowTheDisplayOrderTheFrozenPartAndTheKindOfWidth) {
  Columns({100, 80, 60});
  table->pclGetColonne(0)->m_bFigee = 1;
  table->pclGetColonne(2)->m_nLargeurRefAncrage = 70;
  EXPECT_EQ(table->nGetLargeurTotale(), 240);
  EXPECT_EQ(table->nGetLargeurPlage(1, 3, kTableWidthPlain), 140);
  EXPECT_EQ(table->nGetLargeurPlage(0, 3, kTableWidthPlain | kTableWidthFrozenOnly), 100);
  EXPECT_EQ(table->nGetLargeurPlage(0, 3, kTableWidthAnchorReference), 250);
  EXPECT_EQ(table->nGetLargeurFigee(), 100);
  EXPECT_EQ(table->nGetLargeurColonnes(false), 140);
  // Without frozen columns the frozen sum is empty; a hidden column counts nowhere.
  table->pclGetColonne(0)->m_bFigee = 0;
  EXPECT_EQ(table->nGetLargeurPlage(0, 3, kTableWidthFrozenOnly), 0);
  table->pclGetColonne(1)->m_bVisible = 0;
  EXPECT_EQ(table->nGetLargeurTotale(), 160);
  // The display order, not the index, places a column.
  table->m_tabOrdreAffichage[0] = 2;
  table->m_tabOrdreAffichage[2] = 0;
  EXPECT_EQ(Strip(0).left, 60);
  EXPECT_EQ(Strip(2).left, 0);
}

TEST_F(TableGeometry, StripsOfAColumnItsTitleAndAScrolledCell) {
  Columns({100, 80, 60});
  table->m_rcEntete = RECT{0, 0, 0, 20};
  table->m_nHauteurEntete = 20;
  EXPECT_EQ(Strip(1).left, 100);
  EXPECT_EQ(Strip(1).right, 180);
  EXPECT_EQ(Strip(1, kTableStripWithTitle).top, Strip(1).top - 20);
  const RECT title = table->rcGetTitreColonne(1);
  EXPECT_EQ(title.bottom - title.top, 20);
  // A header height not computed yet is computed from the header's font first.
  table->m_nHauteurEntete = 0;
  const RECT computed = table->rcGetTitreColonne(1);
  EXPECT_GT(table->m_nHauteurEntete, 0);
  EXPECT_EQ(computed.bottom - computed.top, table->m_nHauteurEntete);
  const RECT none = table->rcGetColonne(3, 0);
  EXPECT_TRUE(IsRectEmpty(&none));
  // Scrolled by 30 with a frozen first column: the scrolled cell starts at the frozen width, ends at its true end.
  table->pclGetColonne(0)->m_bFigee = 1;
  table->m_nPositionHorizontale = 30;
  const RECT row{0, 40, 300, 60};
  const RECT cell = table->rcGetCellule(0, 1, &row);
  EXPECT_EQ(cell.left, 100);
  EXPECT_EQ(cell.right, 150);
  EXPECT_EQ(table->rcGetCellule(0, 2, &row).left, 150);
  EXPECT_EQ(Strip(2, kTableStripScrolled).left, 150);
  EXPECT_EQ(Strip(0, kTableStripScrolled).left, 0);
  // Transposed, the columns run down.
  table->m_nPositionHorizontale = 0;
  table->m_bTransposee = 1;
  EXPECT_EQ(Strip(1).top, 100);
  EXPECT_EQ(Strip(1).bottom, 180);
}

TEST_F(TableGeometry, TheColumnAtAPositionSkipsTheFrozenPartAndAnswersNoneOutside) {
  Columns({100, 80, 60});
  table->m_rcEntete = RECT{0, 0, 0, 20};
  EXPECT_EQ(table->nGetColonneEnX(-1, 5, 0), -1);
  EXPECT_EQ(table->nGetColonneEnX(0, 5, 0), 0);
  EXPECT_EQ(table->nGetColonneEnX(179, 5, 0), 1);
  EXPECT_EQ(table->nGetColonneEnX(180, 5, 0), 2);
  EXPECT_EQ(table->nGetColonneEnX(240, 5, 0), -1);
  table->pclGetColonne(0)->m_bFigee = 1;
  table->m_nPositionHorizontale = 30;
  // Under the frozen part the first column answers; the scrolled column starts past it.
  EXPECT_EQ(table->nGetColonneEnX(99, 5, 0), 0);
  EXPECT_EQ(table->nGetColonneEnX(100, 5, 0), 1);
  EXPECT_EQ(table->nGetColonneEnX(149, 5, 0), 1);
  EXPECT_EQ(table->nGetColonneEnX(150, 5, 0), 2);
}

// In the header row a title that spans the next column answers for it; in a row, each cell answers for itself.
TEST_F(TableGeometry, TheHeaderRowFindsTheTitleThatSpansThePointAndARowItsOwnCell) {
  Columns({100, 80, 60});
  table->pclGetColonne(1)->m_nDrapeauxEntete = kColumnHeaderSpans;
  EXPECT_EQ(table->nGetColonneEnX(150, -5, -1), 0);
  EXPECT_EQ(table->nGetColonneEnX(200, -5, -1), 2);
  EXPECT_EQ(table->nGetColonneEnX(150, 5, 0), 1);
}

// Without a shown vertical bar the header's menu button stands at the band's end, past the last title, only where
// the columns leave it room: it never covers a title nor takes its clicks. Never for a table without a context menu.
TEST_F(TableGeometry, TheMenuButtonStandsWithoutAVerticalBarOnlyWhereTheColumnsLeaveItRoom) {
  Columns({50, 50});
  OnAWindow();
  table->m_bBoutonMenuEntete = 1;
  ASSERT_TRUE(table->bEnteteAffichee());
  ASSERT_FALSE(table->bBarreVerticaleVisible());
  EXPECT_TRUE(table->bBoutonMenuTitres());
  RECT client{};
  table->GetRectClient(client);
  const RECT button = table->rcGetBoutonMenu();
  const int32_t room = (client.right - client.left) - (button.right - button.left);
  ASSERT_GT(room, 100);
  // The last title ends where the button begins; then one pixel under it; then far past the table's edge.
  const std::pair<int32_t, bool> cases[] = {{room - 50, true}, {room - 49, false}, {250 + room, false}};
  for (const auto& [last, shown] : cases) {
    table->pclGetColonne(1)->m_nLargeur = last;
    EXPECT_EQ(table->bBoutonMenuTitres(), shown) << "titles " << 50 + last << " wide, room " << room;
  }
  table->pclGetColonne(1)->m_nLargeur = 50;
  CValeur none(L"<NO CONTEXT MENU>");
  table->SetMenuContextuel(none);
  EXPECT_FALSE(table->bBoutonMenuTitres());
}

// Painting around the anchored cells of a row (or around the unselected ones: a cell selected by its column is
// not) takes them out of the clip, once the clip as it was is saved; a row with nothing to take out saves nothing.
TEST_F(TableGeometry, TheCellsLeftOutOfARowsClipAreItsAnchoredOrItsUnselectedOnes) {
  Columns({100, 80, 60}, {0, 1, 0});
  const HDC hdc = CreateCompatibleDC(nullptr);
  const HDC screen = GetDC(nullptr);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 300, 100);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ previous = SelectObject(hdc, bitmap);
  CContexteDessin contexte(hdc, POINT{}, 0);
  const RECT row{0, 20, 300, 40};
  const auto visible = [&](int32_t x) { return PtVisible(hdc, x, 30) != FALSE; };
  struct Case {
    uint32_t flags;
    int32_t selectedColumn;
    bool first, second, third;
  };
  for (const Case& c : {Case{0, -1, true, false, true}, Case{kTableClipUnselected, -1, false, false, false},
                        Case{kTableClipUnselected, 2, false, false, true}}) {
    table->EffaceMarquesColonnes();
    if (c.selectedColumn >= 0) table->MarqueColonne(c.selectedColumn);
    HRGN saved = table->ExclutCellulesClip(contexte, 0, 0, c.flags, &row);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(visible(50), c.first);
    EXPECT_EQ(visible(140), c.second);
    EXPECT_EQ(visible(200), c.third);
    SelectClipRgn(hdc, saved);
    DeleteObject(saved);
    EXPECT_TRUE(visible(140));
  }
  table->pclGetColonne(1)->m_nOptionEC = 0;
  EXPECT_EQ(table->ExclutCellulesClip(contexte, 0, 0, 0, &row), nullptr);
  SelectObject(hdc, previous);
  DeleteObject(bitmap);
  DeleteDC(hdc);
}

TEST_F(TableGeometry, TheNonAnchoredBlockSpansFromTheFirstToTheLastColumnWithoutWeight) {
  Columns({50, 100, 40, 70, 30}, {1, 0, 2, 0, 1});
  int32_t before = 0;
  EXPECT_EQ(table->nGetLargeursNonAncrees(before), 210);
  EXPECT_EQ(before, 50);
  const RECT block = table->rcGetBlocNonAncre(0, 10, 20, 18, 0);
  EXPECT_EQ(block.left, 60);
  EXPECT_EQ(block.right, 270);
  EXPECT_EQ(block.bottom - block.top, 18);
  EXPECT_GE(table->rcGetBlocNonAncre(0, -5000, 0, 18, 0).left, -1000);
}

TEST_F(TableGeometry, TransposedRowsRunFromLeftToRightFromTheFirstVisibleRow) {
  OnAWindow();
  Columns({50, 60});
  for (int32_t i = 0; i < 5; ++i) table->m_tabLignes.Ajoute(ox::RowRecord{});
  table->m_nNbLignes = table->m_tabLignes.nNombre();
  table->m_bTransposee = 1;
  table->m_nPremiereLigneVisible = 2;
  const int32_t h = table->nHauteurLigne(0);
  ASSERT_GT(h, 0);
  const RECT above = table->rcGetLigne(1);
  EXPECT_TRUE(IsRectEmpty(&above));
  EXPECT_EQ(table->rcGetLigne(2).left, 0);
  const RECT fourth = table->rcGetLigne(4);
  EXPECT_EQ(fourth.left, 2 * h);
  EXPECT_EQ(fourth.right, 3 * h);
  EXPECT_EQ(fourth.top, 0);
  RECT client{};
  table->GetRectClient(client);
  EXPECT_EQ(fourth.bottom, client.bottom - client.top);
  EXPECT_TRUE(table->bDerniereLigneVisible());
  EXPECT_EQ(table->rcGetSousDerniereLigne().left, fourth.right);
}

// Transposed, the row under a point is the strip under its x among those shown from the first visible row, and the
// cell's column the one under its y; the hover finds the same row and cell. Left of the strips, past the last one or
// below the columns there is none.
// The elements that a column draws inside its cells: a stand-in provider of the second column (from x = 40) finds
// one element in the left part of rows 0 and 1, each with its tooltip text; row 1's has none, so the table's own
// text shows.
struct StandInElement : CElementDessineCellule {
  explicit StandInElement(const wchar_t* tip) : text(tip) {}
  void GetTexteBulle(CChaine& texte) override { texte.Affecte(text); }
  const wchar_t* text;
};
struct StandInProvider : CFournisseurElementsCellule {
  CElementDessineCellule* pclElementEnPoint(int64_t row, int32_t x, int32_t) override {
    if (x >= 55) return nullptr;
    return row == 0 ? static_cast<CElementDessineCellule*>(&first) : row == 1 ? &second : nullptr;
  }
  StandInElement first{L"Due on Monday"};
  StandInElement second{L""};
};
struct ElementColumn : CColonne {
  explicit ElementColumn(CChamp* owner) : CColonne(owner, L"E", kTypeEdit) {}
  CFournisseurElementsCellule* pclGetFournisseurElements() override { return &provider; }
  StandInProvider provider;
};

// Over an element the tooltip shows the element's text (the table's own where the element has none); off the
// elements, the table's own text comes back. The table's message hook passes its mouse messages on to the same step.
TEST_F(TableGeometry, TheElementsDrawnInACellShowTheirOwnTooltipsAndGiveTheTablesBack) {
  OnAWindow();
  Columns({40});
  auto* column = new ElementColumn(table);
  table->AjouteColonne(column);
  column->Release();  // the table holds its own reference once the column is in
  ASSERT_EQ(table->nGetIndiceColonne(column), 1);
  column->m_nLargeur = 40;
  for (int32_t i = 0; i < 3; ++i) table->m_tabLignes.Ajoute(ox::RowRecord{});
  table->m_nNbLignes = table->m_tabLignes.nNombre();
  table->m_nNbLignesAffichees = 3;
  table->SetBulle(L"Orders", 0);
  const auto at = [&](int64_t row, int32_t dx) {
    const RECT r = table->rcGetLigne(row);
    return MAKELPARAM(table->pclGetColonne(0)->m_nLargeur + dx, (r.top + r.bottom) / 2);
  };
  struct Case {
    int64_t row;
    int32_t dx;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {0, 5, L"Due on Monday"}, {0, 25, L"Orders"}, {1, 5, L"Orders"},
      {0, 5, L"Due on Monday"}, {2, 5, L"Orders"},  {0, 5, L"Due on Monday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " at " << c.dx);
    ASSERT_EQ(table->nGetColonneCelluleEnPoint(GET_X_LPARAM(at(c.row, c.dx)), GET_Y_LPARAM(at(c.row, c.dx))), 1);
    table->RelaieBulleElement(WM_MOUSEMOVE, 0, at(c.row, c.dx));
    EXPECT_STREQ(table->pszGetBulleAffichee(), c.shown);
  }
  EXPECT_EQ(table->m_pclElementBulle, &column->provider.first);
  // Through the message hook, as the pointer leaves the element.
  LRESULT result = 0;
  table->TraiteMessage(WM_MOUSEMOVE, 0, at(0, 30), result);
  EXPECT_STREQ(table->pszGetBulleAffichee(), L"Orders");
  EXPECT_EQ(table->m_pclElementBulle, nullptr);
  table->TraiteMessage(WM_MOUSEMOVE, 0, at(0, 2), result);
  EXPECT_STREQ(table->pszGetBulleAffichee(), L"Due on Monday");
}

// A row's marked-up cell texts are laid out ahead of their drawing, in every column or in the one asked for; plain
// texts and other values are left alone.
TEST_F(TableGeometry, TheMarkedUpTextsOfARowAreLaidOutAheadOfTheirDrawing) {
  OnAWindow();
  Columns({40, 40, 40});
  ASSERT_EQ(table->nAjouteLigneTexte(L"\x1BH<b>bold</b>\tplain\tsee \x1BH<i>this</i>", 0), 0);
  ASSERT_EQ(table->nAjouteLigneTexte(L"plain\t\t", 0), 1);
  EXPECT_EQ(table->PrepareTextesBalises(0, -1), 2);
  EXPECT_EQ(table->PrepareTextesBalises(0, 2), 1);
  EXPECT_EQ(table->PrepareTextesBalises(0, 1), 0);
  EXPECT_EQ(table->PrepareTextesBalises(1, -1), 0);
  EXPECT_EQ(table->PrepareTextesBalises(0, 7), 0) << "no such column";
  EXPECT_EQ(table->PrepareTextesBalises(9, -1), 0) << "no such row";
}

TEST_F(TableGeometry, TransposedTheRowUnderAPointIsTheStripUnderItsXAndTheHoverFindsTheSameCell) {
  OnAWindow();
  Columns({20, 25});
  for (int32_t i = 0; i < 5; ++i) table->m_tabLignes.Ajoute(ox::RowRecord{});
  table->m_nNbLignes = table->m_tabLignes.nNombre();
  table->m_bTransposee = 1;
  table->m_nPremiereLigneVisible = 1;
  ox::cadreSurvol(*table->pclGetStyleTable()).nGenre = 0;
  ASSERT_TRUE(table->bSuitPointeur());
  const int32_t h = table->nHauteurLigne(0);
  ASSERT_GT(h, 0);
  struct Case {
    int32_t x, y;
    int64_t row;
    int32_t column;
  };
  RECT client{};
  table->GetRectClient(client);
  ASSERT_GT(client.bottom - client.top, 50);
  const Case cases[] = {
      {h / 2, 10, 1, 0},  {2 * h + 1, 30, 3, 1},   {4 * h - 1, 44, 4, 1},
      {h / 2, 50, 1, -1}, {4 * h + 1, 10, -1, -1}, {-1, 10, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
    EXPECT_EQ(table->nGetLigneEnPoint(c.x, c.y), c.row);
    if (c.row >= 0) EXPECT_EQ(table->nGetColonneCelluleEnPoint(c.x, c.y), c.column);
    table->SuitCelluleChaude(c.x, c.y);
    EXPECT_EQ(table->m_nLigneSurvolee, c.row);
    EXPECT_EQ(table->m_nColonneChaude, c.column);
  }
}

TEST(TableScrollBar, TheRowsBarCountsByHundredThousandsBeyondTheThirtyTwoBitRange) {
  const BornesAscenseurLignes big = CalculeBornesAscenseurLignes(3000000000LL, 500000, 20, false);
  EXPECT_EQ(big.nMax, 29999);
  EXPECT_EQ(big.nPage, 1);
  EXPECT_EQ(big.nPosition, 5);
  const BornesAscenseurLignes small = CalculeBornesAscenseurLignes(100, 0, 10, true);
  EXPECT_EQ(small.nMax, 98);
  EXPECT_EQ(small.nPage, 9);
  EXPECT_EQ(CalculeBornesAscenseurLignes(0, 0, 0, false).nMax, 0);
  // Scrolled past the end, the rows in view count.
  EXPECT_EQ(CalculeBornesAscenseurLignes(10, 8, 5, false).nMax, 12);
}

TEST_F(TableGeometry, LookupsOfColumnsByObjectAndByCellControl) {
  Columns({50, 60});
  EXPECT_EQ(table->nGetIndiceColonne(nullptr), -1);
  EXPECT_EQ(table->nGetIndiceColonne(table->pclGetColonne(1)), 1);
  EXPECT_EQ(table->nGetIndiceColonneDuChamp(nullptr), -1);
  EXPECT_EQ(table->nGetIndiceColonneDuChamp(table->pclGetColonne(1)->pclGetChampCellule()), 1);
  EXPECT_EQ(table->nGetIndiceColonneDuChamp(table), -1);
  EXPECT_EQ(table->pclGetInterfaceColonne(2), nullptr);
  EXPECT_FALSE(table->bEstFenetreDe(nullptr));
}

TEST_F(TableGeometry, TheTablesWindowsAreItsOwnAndThoseOfItsCellControls) {
  OnAWindow();
  Columns({50, 60});
  EXPECT_TRUE(table->bEstFenetreDe(window));
  EXPECT_FALSE(table->bEstFenetreDe(parent));
  HWND other = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
  EXPECT_FALSE(table->bEstFenetreDe(other));
  DestroyWindow(other);
  SetFocus(window);
  EXPECT_TRUE(table->bAFocus());
}

TEST_F(TableGeometry, BringingAColumnIntoViewScrollsItToTheLeftOfTheScrolledPart) {
  OnAWindow();
  Columns({80, 120, 120, 120});
  const int32_t w = table->nGetLargeurVisible();
  ASSERT_GT(w, 0);
  table->CalculeDefilementHorizontal();
  // Entirely visible: no scrolling.
  table->AfficheColonne(0);
  EXPECT_EQ(table->m_nPositionHorizontale, 0);
  // The last column lands at the left of the scrolled part as far as the scrolling reaches.
  table->AfficheColonne(2);
  EXPECT_EQ(table->m_nPositionHorizontale, 200);
  table->AfficheColonne(3);
  EXPECT_TRUE(table->bColonneVisibleEntierement(3));
  // A frozen first column is never scrolled away: the column after it brings the scrolling back to 0.
  table->pclGetColonne(0)->m_bFigee = 1;
  table->CalculeDefilementHorizontal();
  table->AfficheColonne(1);
  EXPECT_EQ(table->m_nPositionHorizontale, 0);
}

TEST_F(TableGeometry, SharesOfAWidthChangeGiveTheRemainderToTheFirstAnchoredColumns) {
  Columns({50, 50, 50}, {1, 1, 1});
  int32_t total = 0, spread = 0, sign = 0, rest = 0;
  ASSERT_TRUE(table->bRepartitionAncrage(10, total, spread, sign, rest));
  EXPECT_EQ(total, 3);
  EXPECT_EQ(spread, 9);
  EXPECT_EQ(sign, 1);
  EXPECT_EQ(rest, 1);
  ASSERT_TRUE(table->bRepartitionAncrage(-10, total, spread, sign, rest));
  EXPECT_EQ(spread, -9);
  EXPECT_EQ(sign, -1);
  EXPECT_EQ(rest, 1);
  table->pclGetColonne(0)->m_nOptionEC = 0;
  table->pclGetColonne(1)->m_nOptionEC = 0;
  table->pclGetColonne(2)->m_bVisible = 0;
  EXPECT_FALSE(table->bRepartitionAncrage(10, total, spread, sign, rest));
  EXPECT_FALSE(table->bAColonnesAjustables());
}

// Three anchored columns of weight 1: the table made 10 pixels wider moves their right borders by 4, 7 and 10;
// made 10 narrower than it was, their widths change by -4, -3 and -3.
TEST_F(TableGeometry, AnchoredColumnsShareTheTablesWidthChanges) {
  const auto [w, h] = ThreeAnchoredColumnsOnAWindow();
  std::vector<LONG> borders;
  for (int32_t c = 0; c < 3; ++c) borders.push_back(Strip(c).right);
  table->RedimensionneTable(0, 0, 0);  // the references fit the table as it is
  table->m_tabEtatLargeurs[kTableWidthSlotReferenceWidth] = w;
  table->Geometrie().nLargeurClient = w + 10;
  table->Geometrie().nHauteurClient = h;
  table->RedimensionneTable(10, 0, 0);
  const LONG moved[] = {4, 7, 10};
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(Strip(c).right - borders[c], moved[c]) << c;
  table->Geometrie().nLargeurClient = w - 10;
  table->RedimensionneTable(-20, 0, 0);
  EXPECT_EQ(Width(0), 46);
  EXPECT_EQ(Width(1), 47);
  EXPECT_EQ(Width(2), 47);
  // Never below the minimum width.
  table->pclGetColonne(0)->m_nLargeurMin = table->nDpiVers96(49);
  table->RedimensionneTable(0, 0, 0);
  EXPECT_EQ(Width(0), table->nDpiDepuis96(table->nDpiVers96(49)));
}

// An adjuster asked for before the table's first size change, when no reference width is taken yet, keeps the
// table's width as it is: run at once it changes nothing, and the anchored columns then share what the table gains.
TEST_F(TableGeometry, AWidthAdjusterMadeBeforeAnyReferenceKeepsTheTablesWidth) {
  const auto [w, h] = ThreeAnchoredColumnsOnAWindow();
  table->m_tabEtatLargeurs[kTableWidthSlotReferenceWidth] = 0;
  CAjusteurLargeurTable* adjuster = table->pclCreeAjusteurLargeur();
  EXPECT_EQ(adjuster->nGetLargeurReference(), w);
  adjuster->Ajuste();
  EXPECT_EQ(std::vector<int32_t>({Width(0), Width(1), Width(2)}), std::vector<int32_t>({50, 50, 50}));
  table->Geometrie().nLargeurClient = w + 30;
  table->Geometrie().nHauteurClient = h;
  adjuster->Ajuste();
  EXPECT_EQ(std::vector<int32_t>({Width(0), Width(1), Width(2)}), std::vector<int32_t>({60, 60, 60}));
  // A transposed table keeps its height.
  table->m_bTransposee = 1;
  table->m_tabEtatLargeurs[kTableWidthSlotReferenceWidth] = -1;
  CAjusteurLargeurTable* transposed = table->pclCreeAjusteurLargeur();
  EXPECT_EQ(transposed->nGetLargeurReference(), h);
  table->m_bTransposee = 0;
  transposed->nLibereReference();
  adjuster->nLibereReference();
}

TEST_F(TableGeometry, WithoutAnchoredColumnsOrAStretchingColumnTheWidthsStay) {
  OnAWindow();
  Columns({50, 60});
  table->m_tabEtatLargeurs[kTableWidthSlotReferenceWidth] = 100;
  table->RedimensionneTable(30, 0, 0);
  EXPECT_EQ(Width(0), 50);
  EXPECT_EQ(Width(1), 60);
}

TEST_F(TableGeometry, TheStretchingColumnTakesTheWidthThatTheOthersLeave) {
  OnAWindow();
  Columns({50, 60, 40});
  table->m_nColonneEtiree = 1;
  EXPECT_EQ(table->nGetColonneEtiree(0), 1);
  RECT client{};
  table->GetRectClient(client);
  table->AjusteColonneEtiree(1);
  EXPECT_EQ(Width(1), client.right - client.left - 90);
  EXPECT_TRUE(table->bColonnesTiennent(client.right - client.left, client.right - client.left));
  // An anchored column or a zoom takes the stretching away.
  table->pclGetColonne(2)->m_nOptionEC = 1;
  EXPECT_EQ(table->nGetColonneEtiree(0), -1);
  table->pclGetColonne(2)->m_nOptionEC = 0;
  table->SetZoom(115);
  EXPECT_EQ(table->nGetColonneEtiree(0), -1);
}

// A window shown for the editing of its layout keeps the columns as described: no stretching column unless the
// caller asks for it, and a size change shares nothing, except through the width adjuster's mode.
TEST_F(TableGeometry, InAWindowShownForEditingTheColumnsKeepTheirDescribedWidths) {
  OnAWindow();
  auto* edited = new CFenetre(true);
  // Through the table, which takes its scroll bars along.
  table->SetFenetreMere(edited);
  Columns({50, 60, 40});
  table->m_nColonneEtiree = 1;
  EXPECT_EQ(table->nGetColonneEtiree(0), 1);
  edited->SetAffichageEdition(true);
  EXPECT_EQ(table->nGetColonneEtiree(0), -1);
  EXPECT_EQ(table->nGetColonneEtiree(kTableStretchInEditedWindow), 1);
  table->m_nColonneEtiree = -1;
  for (int32_t c = 0; c < 3; ++c) table->pclGetColonne(c)->m_nOptionEC = 1;
  table->AppliqueAncrage(30, 0);
  table->AppliqueAncrage(30, 1);
  EXPECT_EQ(Width(0) + Width(1) + Width(2), 150);
  table->AppliqueAncrage(30, 2);
  EXPECT_EQ(Width(0) + Width(1) + Width(2), 180);
  table->SetFenetreMere(nullptr);
  edited->nLibereReference();
}

// The only column, filling the table, keeps filling it at every zoom, without a horizontal scroll bar.
TEST_F(TableGeometry, TheOnlyColumnThatFillsTheTableKeepsFillingItAtEveryZoom) {
  OnAWindow();
  RECT client{};
  table->GetRectClient(client);
  Columns({client.right - client.left});
  ASSERT_TRUE(table->bColonneUniqueRemplit());
  for (const int32_t zoom : {150, 115, 400, 10, 135, 100}) {
    table->SetZoom(zoom);
    table->GetRectClient(client);
    EXPECT_NEAR(table->nGetLargeurTotale(), client.right - client.left, 1) << zoom;
    EXPECT_TRUE(table->bColonneUniqueRemplit()) << zoom;
  }
}

HCURSOR System(LPCWSTR id) { return LoadCursorW(nullptr, id); }

TEST_F(TableGeometry, EachMouseStateShowsItsCursorAndTransposingSwapsTheBorderCursors) {
  OnAWindow();
  struct Case {
    int32_t state;
    LPCWSTR cursor;
    LPCWSTR transposed;
  };
  // Without the library's own border cursors the system's sizing cursors stand for them.
  const Case cases[] = {{1, IDC_SIZEWE, IDC_SIZENS},
                        {11, IDC_SIZENS, IDC_SIZEWE},
                        {4, IDC_CROSS, IDC_CROSS},
                        {16, IDC_SIZEALL, IDC_SIZEALL},
                        {0, IDC_ARROW, IDC_ARROW}};
  for (const Case& c : cases) {
    for (int32_t transposed : {0, 1}) {
      table->m_bTransposee = transposed;
      table->SetCurseur(c.state == 0 ? 3 : 0);
      table->SetCurseur(c.state);
      EXPECT_EQ(table->m_nEtatSouris, c.state);
      EXPECT_EQ(GetCursor(), System(transposed ? c.transposed : c.cursor)) << c.state << " " << transposed;
    }
  }
  // Entering the current state again changes nothing; leaving state 10 clears the hot header column.
  SetCursor(System(IDC_ARROW));
  table->SetCurseur(11);
  SetCursor(System(IDC_IBEAM));
  table->SetCurseur(11);
  EXPECT_EQ(GetCursor(), System(IDC_IBEAM));
  table->m_tabEtatSurvol[0] = 2;
  table->SetCurseur(10);
  table->SetCurseur(1);
  EXPECT_EQ(table->m_tabEtatSurvol[0], -1);
  // Dragging a border captures the mouse.
  table->SetCurseur(2);
  EXPECT_EQ(GetCapture(), window);
  ReleaseCapture();
  table->SetCurseur(0);
}

}  // namespace
}  // namespace ox::test
