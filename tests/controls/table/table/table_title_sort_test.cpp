// A table's title clicks, sorts, column moves and the steps of its Ctrl+wheel zoom, on tables made in the test: the
// keys that a click on a title sorts on, where a moved column lands, and the zoom's steps; then, with the real
// mouse on a table's window, clicks and releases on its titles, double clicks on its rows' borders, the redraw of a
// widened column and the pointer leaving the rows.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/controller.h"
#include "controls/base/native_window.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_controller.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/table_element.h"
#include "draw/frames/header_frame.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "title_drag_gesture.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

class TableTitles : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    window = new CFenetre(true);
    table->Hierarchie().pclFenetreMere = window;
    for (const wchar_t* name : {L"A", L"B", L"C"}) {
      CColonne* colonne = table->AjouteNouvelleColonne(name, kColumnKindEdit);
      ASSERT_NE(colonne, nullptr);
      colonne->m_nLargeur = 80;
    }
  }
  void TearDown() override {
    table->nLibereReference();
    window->nLibereReference();
  }

  void Rows(const std::vector<const wchar_t*>& rows) {
    for (const wchar_t* row : rows) table->nAjouteLigneTexte(row, 0);
  }
  // The rows as "a,b" for columns A and B, in row order.
  std::vector<std::wstring> Shown() {
    std::vector<std::wstring> shown;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r) {
      std::wstring row;
      for (int32_t c = 0; c < 2; ++c) {
        const CCelluleTable* cellules = table->pclGetCellulesMemoire(r);
        CValeur porteur;
        const wchar_t* text = cellules ? pszValeurTexte(cellules[c].valeur, porteur, nullptr) : nullptr;
        row += (c ? L"," : L"") + std::wstring(text ? text : L"?");
      }
      shown.push_back(row);
    }
    return shown;
  }
  // A click released on the title of a column that was pressed, as the header's release makes it.
  void ClickTitle(int32_t column) {
    table->m_nColonneSouris2 = column;
    ox::MouseEvent evenement;
    table->ClicEnteteColonne(column, evenement);
  }

  // A table sorts and filters its own rows only in a window out of window mode; the window outlives the table.
  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
};

// Without a window the click's sort message goes nowhere: the title sort runs as the window would run it.
TEST_F(TableTitles, TheTitleSortTakesTheColumnSortedBeforeAsItsSecondKeyAndTheSameColumnAgainAlone) {
  Rows({L"3\t1", L"1\t2", L"2\t1"});
  ASSERT_TRUE(table->bTrieSurColonne(0, 1));
  table->m_nDerniereColonneTriee = 0;
  table->m_bDernierTriCroissant = 1;
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"1,2", L"2,1", L"3,1"}));
  // A row added since: sorted by B then A it finds its place among the rows of the same B.
  Rows({L"0\t1"});
  ASSERT_TRUE(table->bTrieSurColonne(1, 1));
  table->m_nDerniereColonneTriee = 1;
  table->m_bDernierTriCroissant = 1;
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"0,1", L"2,1", L"3,1", L"1,2"}));
  // B again, descending and alone: the rows of the same B keep their order.
  Rows({L"1\t1"});
  ASSERT_TRUE(table->bTrieSurColonne(1, 0));
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"1,2", L"0,1", L"2,1", L"3,1", L"1,1"}));
  EXPECT_EQ(table->m_nColonneTri, 1);
  EXPECT_FALSE(table->bTrieSurColonne(3, 1));
}

TEST_F(TableTitles, AClickOnTheSameTitleAgainReversesItsDirectionAndOnlyThePressedTitleSorts) {
  Rows({L"b\tx", L"a\ty"});
  ClickTitle(0);
  EXPECT_EQ(table->m_nDerniereColonneTriee, 0);
  EXPECT_EQ(table->m_bDernierTriCroissant, 1);
  ClickTitle(0);
  EXPECT_EQ(table->m_bDernierTriCroissant, 0);
  // Rows already ascending on another column (x, y) start it descending.
  ClickTitle(1);
  EXPECT_EQ(table->m_nDerniereColonneTriee, 1);
  EXPECT_EQ(table->m_bDernierTriCroissant, 0);
  // A release over another title than the pressed one is no click.
  table->m_nColonneSouris2 = 0;
  ox::MouseEvent evenement;
  table->ClicEnteteColonne(2, evenement);
  EXPECT_EQ(table->m_nDerniereColonneTriee, 1);
}

TEST_F(TableTitles, ATableThatSelectsColumnsSelectsTheClickedColumnAloneAndSortsOnlyOnAClickOnASelectedOne) {
  Rows({L"b\tx", L"a\ty"});
  table->m_tabOptionsS[0] = 2;
  table->MarqueColonne(2);
  ClickTitle(0);
  // The first click selects A alone and sorts nothing.
  EXPECT_TRUE(table->bColonneSelectionnee(0));
  EXPECT_FALSE(table->bColonneSelectionnee(2));
  EXPECT_EQ(table->m_nDerniereColonneTriee, -1);
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"b,x", L"a,y"}));
  // The second click, on the selected column, sorts; the column stays selected.
  ClickTitle(0);
  EXPECT_EQ(table->m_nDerniereColonneTriee, 0);
  EXPECT_TRUE(table->bColonneSelectionnee(0));
  // Without the option a title click selects nothing.
  table->m_tabOptionsS[0] = 0;
  ClickTitle(1);
  EXPECT_FALSE(table->bColonneSelectionnee(1));
  EXPECT_EQ(table->m_nDerniereColonneTriee, 1);
}

TEST_F(TableTitles, TheMultiColumnSortKeepsThePlainSortFirstAndAColumnAgainReversesItAndDropsTheKeysAfter) {
  Rows({L"2\tb", L"1\tb", L"1\ta"});
  table->m_nDerniereColonneTriee = 1;
  table->m_bDernierTriCroissant = 1;
  table->AjouteTriMultiple(0);
  ASSERT_EQ(table->m_tabTriMultiple.nNombre(), 2);
  EXPECT_EQ(table->m_tabTriMultiple[0].nColonne, 1);
  EXPECT_EQ(table->m_tabTriMultiple[1].nColonne, 0);
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"1,a", L"1,b", L"2,b"}));
  table->AjouteTriMultiple(1);
  ASSERT_EQ(table->m_tabTriMultiple.nNombre(), 1);
  EXPECT_EQ(table->m_tabTriMultiple[0].bCroissant, 0);
  EXPECT_EQ(table->m_nDerniereColonneTriee, 1);
  EXPECT_EQ(table->m_bDernierTriCroissant, 0);
  // Rows of the same B keep the order that they had.
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"1,b", L"2,b", L"1,a"}));
}

// A title fitted in a sort on several columns makes room for its key's rank beside the arrow as well.
TEST_F(TableTitles, ATitleMeasuredInASortOnSeveralColumnsMakesRoomForItsRank) {
  Rows({L"2\tb", L"1\tb", L"1\ta"});
  table->m_nDerniereColonneTriee = 1;
  table->m_bDernierTriCroissant = 1;
  CContexteMesureEcran contexte;
  const int32_t alone = table->nMesureTitre(contexte, 0);
  ASSERT_GT(alone, 0);
  table->AjouteTriMultiple(0);
  ASSERT_EQ(table->m_tabTriMultiple.nNombre(), 2);
  CCadreImages& cadre = table->pclGetStyleTable()->cadreEntete;
  cadre.nRangTri = 2;
  const int32_t rank = cadre.TailleRangTri(contexte).cx;
  cadre.nRangTri = 0;
  ASSERT_GT(rank, 0);
  EXPECT_EQ(table->nMesureTitre(contexte, 0), alone + rank);
}

TEST_F(TableTitles, AColumnLandsBeforeThePositionItIsDroppedAtAndTheCountIsTheEnd) {
  struct Case {
    int32_t column;
    int32_t position;
    bool moved;
    std::vector<int32_t> order;
  };
  for (const Case& c : std::vector<Case>{
           {0, 2, true, {1, 0, 2}},   // dropped after its right neighbour
           {2, 0, true, {2, 0, 1}},   // to the front
           {0, 3, true, {1, 2, 0}},   // to the end
           {1, 1, false, {0, 1, 2}},  // its own place
           {1, 2, false, {0, 1, 2}},  // just after itself: its own place too
       }) {
    for (int32_t p = 0; p < 3; ++p) table->m_tabOrdreAffichage[p] = p;
    EXPECT_EQ(table->bDeplaceColonne(c.column, c.position), c.moved) << c.column << " to " << c.position;
    std::vector<int32_t> order;
    for (int32_t p = 0; p < 3; ++p) order.push_back(table->nGetColonneAffichee(p));
    EXPECT_EQ(order, c.order) << c.column << " to " << c.position;
    EXPECT_EQ(table->nGetPositionAffichageColonne(c.order[0]), 0);
  }
}

TEST(TableWheelZoom, StepsOnceBySignAddingUpTurnsBelowANotchAndForgettingThemWhenTheTurnReverses) {
  struct Case {
    std::vector<int32_t> deltas;
    std::vector<int32_t> steps;
  };
  for (const Case& c : std::vector<Case>{
           {{120}, {15}},
           {{-120}, {-15}},
           {{240}, {15}},
           {{240, 60, 60}, {15, 0, 15}},
           {{-360}, {-15}},
           {{60, 60}, {0, 15}},
           {{40, 40, 40}, {0, 0, 15}},
           {{60, -60, -60}, {0, 0, -15}},
           {{-30, 150}, {0, 15}},
       }) {
    int32_t reste = 0;
    std::vector<int32_t> steps;
    for (int32_t delta : c.deltas) steps.push_back(CControleurTable::nPasZoomMolette(delta, reste));
    EXPECT_EQ(steps, c.steps) << c.deltas.size() << " turns from " << c.deltas[0];
  }
}

// ---- With the real mouse, on a table's window

class TableTitlesOnAWindow : public TableTitles {
 protected:
  void SetUp() override {
    TableTitles::SetUp();
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    // A table fits its rows only on a window shown for running: it is given one.
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(1, &pclObjet), S_OK);
    owner = pclObjet->pclGetChamp();
    table->Hierarchie().pclFenetreMere = owner;
    parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 40, 40, 400, 260, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    table->Geometrie().nLargeur96 = 300;
    table->Geometrie().nHauteur96 = 200;
    ASSERT_TRUE(table->bCreeFenetreSimple(parent, 1));
    ShowWindow(table->hGetHwnd(), SW_SHOWNA);
    table->MajHauteurEntete(true);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    ASSERT_GT(ox::nHauteurBandeTitres(*table), 0);
  }
  void TearDown() override {
    table->DetruitFenetre();
    DestroyWindow(parent);
    table->Hierarchie().pclFenetreMere = nullptr;
    owner->nLibereReference();
    TableTitles::TearDown();
  }
  POINT OnScreen(POINT point) {
    ClientToScreen(table->hGetHwnd(), &point);
    return point;
  }
  // A click on the middle of a column's title; the next one waits so that they make no double click.
  void ClickTitle(int32_t column) {
    const RECT title = table->rcGetTitreColonne(column);
    mouse.Click(OnScreen(POINT{(title.left + title.right) / 2, (title.top + title.bottom) / 2}));
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }
  void DoubleClick(POINT client) {
    mouse.Click(OnScreen(client));
    mouse.Click(OnScreen(client));
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }

  CChamp* owner = nullptr;
  HWND parent = nullptr;
  ox::test::Mouse mouse;
};

// The system keeps the bitmaps and regions of the first native window, scroll bars and frames that it draws, and of
// the first row that it measures to fit, for the whole process: a first table's row is fitted by a double click on
// its border before the tests count handles.
class WarmUp : public TableTitlesOnAWindow {};
TEST_F(WarmUp, AFirstTableOnAWindowWithARowFitted) {
  Rows({L"a\tb\tc"});
  table->m_bLignesRedimensionnables = 1;
  table->SetHauteurLigne(0, 3 * table->nHauteurLigneDefaut(), kTableRowHeightRedraw);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  DoubleClick(POINT{40, table->rcGetLigneSansRuptures(0).bottom - 2});
}

// And those of a first table with breaks whose column is widened.
TEST_F(WarmUp, AFirstTableWithBreaksWidened) {
  Rows({L"a\t1\tx", L"b\t2\ty"});
  table->SetColonneRupture(table->nAjouteRupture(), 0);
  UpdateWindow(table->hGetHwnd());
  table->ChangeLargeurColonne(1, table->pclGetColonne(1)->nGetValeurZoom() + 20, 0);
  UpdateWindow(table->hGetHwnd());
  ox::test::PumpFor(std::chrono::milliseconds(30));
}

TEST_F(TableTitlesOnAWindow, ClickingTitleBAfterASortsByBThenAAndBAgainByBAlone) {
  Rows({L"3\t1", L"1\t2", L"2\t1"});
  ClickTitle(0);
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"1,2", L"2,1", L"3,1"}));
  // A row added since finds its place by A among the rows of the same B.
  Rows({L"0\t1"});
  ClickTitle(1);
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"0,1", L"2,1", L"3,1", L"1,2"}));
  // B again sorts descending on B alone: the rows of the same B keep their order.
  Rows({L"1\t1"});
  ClickTitle(1);
  EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"1,2", L"0,1", L"2,1", L"3,1", L"1,1"}));
}

TEST_F(TableTitlesOnAWindow, ADoubleClickWithinThreePixelsOfARowsBottomFitsItsHeight) {
  Rows({L"a\tb\tc", L"d\te\tf"});
  table->m_bLignesRedimensionnables = 1;
  const int32_t fitted = table->nHauteurLigneDefaut();
  table->SetHauteurLigne(0, 3 * fitted, kTableRowHeightRedraw);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  const RECT row = table->rcGetLigneSansRuptures(0);
  // Farther from the border the double click is an ordinary one.
  DoubleClick(POINT{40, row.bottom - 8});
  EXPECT_EQ(table->nGetHauteurLigneTotale(0, 1), 3 * fitted);
  DoubleClick(POINT{40, row.bottom - 2});
  EXPECT_EQ(table->nGetHauteurLigneTotale(0, 1), fitted);
  // Rows that the user may not resize keep their height.
  table->m_bLignesRedimensionnables = 0;
  table->SetHauteurLigne(0, 3 * fitted, kTableRowHeightRedraw);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  DoubleClick(POINT{40, table->rcGetLigneSansRuptures(0).bottom - 2});
  EXPECT_EQ(table->nGetHauteurLigneTotale(0, 1), 3 * fitted);
  // Nor do the rows of a table whose resizing the application blocked.
  table->m_bLignesRedimensionnables = 1;
  table->EnsembleBloque().Ajoute(15);
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 30));
  DoubleClick(POINT{40, table->rcGetLigneSansRuptures(0).bottom - 2});
  EXPECT_EQ(table->nGetHauteurLigneTotale(0, 1), 3 * fitted);
  table->EnsembleBloque().Retire(15);
}

// A title pressed and released over its neighbour's before the drag begins (a move shorter than the drag threshold)
// moves its column there, unless either column is frozen: the frozen column stays first and frozen.
TEST_F(TableTitlesOnAWindow, ATitleReleasedOverAFrozenNeighboursMovesNothing) {
  Rows({L"a\tb\tc"});
  for (const bool frozen : {true, false}) {
    table->pclGetColonne(0)->SetFigee(frozen);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    const RECT b = table->rcGetTitreColonne(1);
    const int32_t y = (b.top + b.bottom) / 2;
    // Past the border's tolerance of A's right edge, before B's grip; back over A by less than the threshold.
    // The press waits in the table's drag loop: the move and the release come from another thread, well before the
    // drag would begin by itself.
    const POINT over = OnScreen(POINT{b.left - 2, y});
    ox::authoring::Gesture(mouse, OnScreen(POINT{b.left + 4, y}), [&] {
      ox::test::InputBatch().MoveTo(over).Send();
      ox::authoring::Pause();
      ox::test::InputBatch().Release().Send();
    });
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    if (frozen) {
      EXPECT_EQ(table->nGetPositionAffichageColonne(1), 1) << "B stays after the frozen A";
      EXPECT_EQ(table->nGetPositionAffichageColonne(0), 0);
      EXPECT_TRUE(table->pclGetColonne(0)->m_bFigee) << "A stays frozen";
    } else {
      EXPECT_EQ(table->nGetPositionAffichageColonne(1), 0) << "B moves before A";
    }
  }
}

// A column widened slides the pixels right of its border, where the table is partly hidden (a fully shown one is
// redrawn whole); but a table with breaks, whose headers and footers span the rows, or with a picture behind its
// rows, is redrawn whole, the columns left of the border included.
TEST_F(TableTitlesOnAWindow, AColumnWidenedRedrawsATableWithBreaksOrAPictureBehindItsRowsWhole) {
  Rows({L"a\t1\tx", L"a\t2\ty", L"b\t3\tz"});
  const HWND hwnd = table->hGetHwnd();
  // The window that holds the table hides its right part.
  RECT shown{};
  GetWindowRect(hwnd, &shown);
  SetWindowPos(parent, nullptr, 0, 0, (shown.right - shown.left) * 2 / 3, shown.bottom - shown.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Whether column A, left of the widened column B, is drawn again: a mark painted over A's first row, which only a
  // redraw of that column takes away.
  const auto widenedRedrawsA = [&] {
    InvalidateRect(hwnd, nullptr, TRUE);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    UpdateWindow(hwnd);
    const RECT a = table->rcGetTitreColonne(0);
    const RECT row = table->rcGetLigneSansRuptures(0);
    const POINT inA{(a.left + a.right) / 2, (row.top + row.bottom) / 2};
    constexpr COLORREF kMark = RGB(255, 0, 255);
    const HDC dc = GetDC(hwnd);
    const RECT mark{inA.x - 2, inA.y - 2, inA.x + 3, inA.y + 3};
    const ox::GdiObject<HBRUSH> brush(CreateSolidBrush(kMark));
    FillRect(dc, &mark, brush.get());
    const bool marked = GetPixel(dc, inA.x, inA.y) == kMark;
    table->ChangeLargeurColonne(1, table->pclGetColonne(1)->nGetValeurZoom() + 20, 0);
    UpdateWindow(hwnd);
    const bool redrawn = marked && GetPixel(dc, inA.x, inA.y) != kMark;
    ReleaseDC(hwnd, dc);
    return redrawn;
  };
  // The first widening brings the horizontal scroll bar, which redraws every table whole.
  widenedRedrawsA();
  EXPECT_FALSE(widenedRedrawsA()) << "a plain table slides the pixels right of the border";
  // The picture behind the rows: the style's image frame with a picture's name.
  CCadre& picture = table->pclGetStyleTable()->cadre4;
  const int32_t kind = picture.nGenre;
  picture.nGenre = kFrameImage;
  picture.sNomImage.Affecte(L"behind.png");
  EXPECT_TRUE(widenedRedrawsA()) << "a picture behind the rows";
  picture.nGenre = kind;
  picture.sNomImage.Affecte(L"");
  table->SetColonneRupture(table->nAjouteRupture(), 0);
  EXPECT_TRUE(widenedRedrawsA()) << "breaks";
}

// The pixels right of a widened column slide over with it, unless a cell was given an object of its own: then the
// columns right of the border are drawn again in place.
TEST_F(TableTitlesOnAWindow, AColumnWidenedWhereACellHoldsAnObjectRedrawsTheColumnsAfterIt) {
  Rows({L"a\t1\tx", L"b\t2\ty"});
  // No column stretches to take the width up, and the columns keep within the table's width.
  table->m_nColonneEtiree = -1;
  table->ChangeLargeurColonne(2, 40, 0);
  const HWND hwnd = table->hGetHwnd();
  // The window that holds the table hides its lower part, so that the table scrolls its pixels.
  RECT shown{};
  GetWindowRect(hwnd, &shown);
  SetWindowPos(parent, nullptr, 0, 0, shown.right - shown.left + 20, (shown.bottom - shown.top) * 2 / 3,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  constexpr COLORREF kMark = RGB(255, 0, 255);
  constexpr int32_t kWider = 20;
  for (const bool object : {false, true}) {
    if (object) table->SetObjetCellule(1, 0, nullptr);
    InvalidateRect(hwnd, nullptr, TRUE);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    UpdateWindow(hwnd);
    // A mark painted over column C's first row.
    const RECT c = table->rcGetTitreColonne(2);
    const RECT row = table->rcGetLigneSansRuptures(0);
    const POINT inC{c.left + 5, (row.top + row.bottom) / 2};
    const HDC dc = GetDC(hwnd);
    const RECT mark{inC.x - 2, inC.y - 2, inC.x + 3, inC.y + 3};
    const HBRUSH brush = CreateSolidBrush(kMark);
    FillRect(dc, &mark, brush);
    DeleteObject(brush);
    ASSERT_EQ(GetPixel(dc, inC.x, inC.y), kMark);
    table->ChangeLargeurColonne(1, table->pclGetColonne(1)->nGetValeurZoom() + kWider, 0);
    UpdateWindow(hwnd);
    EXPECT_EQ(GetPixel(dc, inC.x + kWider, inC.y) == kMark, !object)
        << (object ? "drawn again in place" : "slid over with column C");
    ReleaseDC(hwnd, dc);
  }
}

// Above a shown vertical scroll bar, at the end of the band, the menu button shows its picture. The bar is a window
// inside the client area, under the band's end: the button had stood past it, outside the table.
TEST_F(TableTitlesOnAWindow, TheMenuButtonAboveAShownVerticalBarShowsItsPicture) {
  for (int32_t row = 0; row < 30; ++row) Rows({L"a\t1\tx"});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return table->bBarreVerticaleVisible(); }));
  ASSERT_TRUE(table->bBoutonMenuTitres());
  const HWND hwnd = table->hGetHwnd();
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const Capture capture = Capture::Window(hwnd, false);
  const RECT button = table->rcGetBoutonMenu();
  ASSERT_FALSE(IsRectEmpty(&button));
  int dark = 0;
  for (int y = button.top + 1; y < button.bottom - 1; ++y)
    for (int x = button.left + 1; x < button.right - 1; ++x) {
      const COLORREF c = capture.Pixel(POINT{x, y});
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100) ++dark;
    }
  EXPECT_GT(dark, 4) << "the picture's dark pages";
  // In the bar's own column, inside the window.
  RECT bar{};
  table->GetRectBarreVerticale(bar);
  POINT frame{};
  table->GetDecalageCadre(frame);
  EXPECT_EQ(button.left, frame.x + bar.left);
  EXPECT_LE(button.right, capture.Width());
}

// The pointer leaving the table leaves no cell hovered.
TEST_F(TableTitlesOnAWindow, ThePointerLeavingTheTableLeavesNoCellHovered) {
  Rows({L"a\tb\tc", L"d\te\tf"});
  const RECT row = table->rcGetLigneSansRuptures(1);
  const RECT b = table->rcGetTitreColonne(1);
  mouse.MoveTo(OnScreen(POINT{(b.left + b.right) / 2, (row.top + row.bottom) / 2}));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return table->m_nLigneCelluleSurvolee == 1; }));
  EXPECT_EQ(table->m_nColonneCelluleSurvolee, 1);
  RECT outside{};
  GetWindowRect(table->hGetHwnd(), &outside);
  mouse.MoveTo(POINT{outside.right + 20, (outside.top + outside.bottom) / 2});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return table->m_nColonneCelluleSurvolee == -1; }));
  EXPECT_EQ(table->m_nLigneCelluleSurvolee, -1);
}

}  // namespace
}  // namespace ox::test
