// The table's painter on a table of the test with rows made in memory, drawn into a memory bitmap the size of its
// client area: the stripes of the row and odd-row styles and their offset, the blank rows that continue them, the
// selected cells over the column styles, the frozen part under horizontal scrolling, the grid lines solid and
// dotted, the transposed layout, the row selector band, the cell edited in place, the special backgrounds of
// cells and columns; and the effective cell styles merged from their sources.
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "../../base/running_window.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/container_fixture.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/native_window.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/simple/label/label.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/table_element.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_style.h"
#include "draw/highlight/search_highlight.h"
#include "draw/text/cell_attributes.h"
#include "draw/text/text_style.h"
#include "support/memory_bitmap.h"

namespace ox::test {
namespace {

constexpr COLORREF kEven = RGB(250, 250, 250);
constexpr COLORREF kOdd = RGB(200, 230, 250);
constexpr COLORREF kSelected = RGB(40, 80, 200);
constexpr COLORREF kColumn = RGB(240, 200, 120);
constexpr COLORREF kFrozen = RGB(120, 200, 120);
constexpr COLORREF kGrid = RGB(255, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A table of edit columns 60 pixels wide at 96 dpi, on a window 200 x 150, whose rows the test makes in memory.
class TablePainter : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 600, 400, nullptr, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    table->Geometrie().nLargeur96 = 200;
    table->Geometrie().nHauteur96 = 150;
    ASSERT_TRUE(table->bCreeFenetreSimple(parent, 1));
    style = table->pclGetStyleTable();
    ASSERT_NE(style, nullptr);
    styleLigne(*style).SetCouleurFond(kEven);
    styleLigneImpaire(*style).SetCouleurFond(kOdd);
    styleLigneSelectionnee(*style).SetCouleurFond(kSelected);
    // No grid unless a test asks for one.
    style->motsDisposition[0] = 0;
    style->motsDisposition[2] = 0;
  }
  void TearDown() override {
    for (ox::RowRecord& row : table->m_tabLignes) {
      CChampTable::LibereTableauCellules(static_cast<CCelluleTable*>(row.pDonnees));
      row.pDonnees = nullptr;
    }
    table->m_tabLignes.Libere();
    table->m_nNbLignes = 0;
    table->DetruitFenetre();
    DestroyWindow(parent);
    table->nLibereReference();
  }
  void Columns(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      CColonne* column = table->AjouteNouvelleColonne(L"C", kColumnKindEdit);
      ASSERT_NE(column, nullptr);
      column->m_nLargeur = table->nDpiDepuis96(60);
    }
  }
  void Rows(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      ox::RowRecord row{};
      row.pDonnees = table->pclNouvellesCellules();
      table->m_tabLignes.Ajoute(row);
    }
    table->m_nNbLignes = table->m_tabLignes.nNombre();
  }
  // A complete style of that background for a column.
  void ColumnStyle(int32_t c, COLORREF background) {
    auto* columnStyle = new CStyleTexte(table->pclGetMesure());
    columnStyle->SetCouleur(kBlack);
    columnStyle->SetCouleurFond(background);
    table->pclGetColonne(c)->m_pclStyle = columnStyle;
  }
  void Paint(MemoryBitmap& canvas) {
    CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
    table->pclGetPeintreTable()->DessineContenu(context);
    context.LiberePeintre();
  }
  int32_t Width() const { return table->Geometrie().nLargeurClient; }
  int32_t Height() const { return table->Geometrie().nHauteurClient; }
  int32_t RowHeight() const { return table->nHauteurLigne(0); }
  // The colour in the middle of row r (blank rows below the last included), in column c's right part.
  COLORREF At(const MemoryBitmap& canvas, int32_t r, int32_t c = 0) const {
    const int32_t w = table->nDpiDepuis96(60);
    return canvas.Pixel(c * w + w - table->nDpiDepuis96(8), r * RowHeight() + RowHeight() / 2);
  }

  CChampTable* table = nullptr;
  CElementStyleTable* style = nullptr;
  HWND parent = nullptr;
};

TEST_F(TablePainter, RowsAlternateTheirStylesAndTheBlankRowsBelowContinueTheStripes) {
  Columns(2);
  Rows(4);
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  ASSERT_GT(Height(), 6 * RowHeight());
  const std::vector<COLORREF> stripes{kEven, kOdd, kEven, kOdd, kEven, kOdd};
  for (int32_t r = 0; r < 6; ++r) {
    EXPECT_EQ(At(canvas, r, 0), stripes[r]) << "row " << r;
    EXPECT_EQ(At(canvas, r, 1), stripes[r]) << "row " << r;
  }
  EXPECT_EQ(canvas.Pixel(Width() - 2, RowHeight() / 2), GetSysColor(COLOR_WINDOW))
      << "right of the last cell is the background of the table, the window's without one of its own";
  EXPECT_NE(canvas.Pixel(Width() / 2, Height() - 1), kBlack) << "blank rows reach the bottom";
}

// A table painted for another owner (a looper's row, a print) draws at the context's origin: its stripes move with
// it, and nothing lands twice as far.
// The painter looks once for a progress planning among the columns, and again after a column came or went.
TEST_F(TablePainter, APlanningColumnAddedOrRemovedAfterADrawingIsSeenAtTheNext) {
  // The planning's cell control, a stand-in: the painter reads only the column's kind.
  const FactoryRegistration planning(kColumnKindPlanning, [](CObjet** ppObjet) -> HRESULT {
    *ppObjet = new ChampSimple(kColumnKindPlanning);
    return S_OK;
  });
  Columns(2);
  CPeintreTable* painter = table->pclGetPeintreTable();
  ASSERT_NE(painter, nullptr);
  EXPECT_FALSE(painter->bAColonnePlanning());
  ASSERT_NE(table->AjouteNouvelleColonne(L"PLAN", kColumnKindPlanning), nullptr);
  EXPECT_TRUE(painter->bAColonnePlanning());
  ASSERT_TRUE(table->bSupprimeColonne(2));
  EXPECT_FALSE(painter->bAColonnePlanning());
}

TEST_F(TablePainter, RowsPaintedAtAContextsOriginLandThere) {
  Columns(2);
  Rows(4);
  constexpr int32_t dx = 40;
  constexpr int32_t dy = 30;
  MemoryBitmap canvas(Width() + 2 * dx, Height() + 2 * dy, kBlack);
  CContexteDessin context(canvas.Dc(), POINT{dx, dy}, 0);
  table->pclGetPeintreTable()->DessineContenu(context);
  context.LiberePeintre();
  const int32_t w = table->nDpiDepuis96(60);
  for (int32_t r = 0; r < 4; ++r)
    EXPECT_EQ(canvas.Pixel(dx + w - table->nDpiDepuis96(8), dy + r * RowHeight() + RowHeight() / 2),
              r % 2 ? kOdd : kEven)
        << "row " << r;
  EXPECT_NE(canvas.Pixel(dx + 2, dy + 2), kBlack) << "the first cell starts at the origin";
  EXPECT_EQ(canvas.Pixel(dx + Width() + dx / 2, dy + RowHeight() / 2), kBlack) << "nothing is drawn past the table";
}

// A hidden row is not drawn and shifts the parity of the rows after it by one: the stripes count only the rows shown,
// whatever offset the last pass left.
TEST_F(TablePainter, AHiddenRowGivesTheRowsAfterItAnOffsetOfOneThatSwapsTheirStripes) {
  Columns(2);
  Rows(4);
  table->m_nDecalageLignesImpaires = 1;
  table->m_tabLignes[1].nDrapeaux |= kRowHiddenInGroup;
  table->m_bGroupes = 1;
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  // Row 0, then rows 2 and 3 in the odd and the even style, then blank rows that go on from them.
  const std::vector<COLORREF> stripes{kEven, kOdd, kEven, kOdd, kEven};
  for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(At(canvas, r), stripes[r]) << "shown row " << r;
  EXPECT_EQ(table->m_nDecalageLignesImpaires, 1);
  EXPECT_EQ(table->pclGetStyleLigne(2), &styleLigneImpaire(*style)) << "row 2 swapped to the odd-row style";
  table->m_tabLignes[1].nDrapeaux &= ~kRowHiddenInGroup;
  Paint(canvas);
  EXPECT_EQ(table->m_nDecalageLignesImpaires, 0) << "each pass counts again from the top row";
  EXPECT_EQ(At(canvas, 2), kEven);
  // Emptied after a pass that met a hidden row, the table's blank rows start on the row style.
  table->m_tabLignes[1].nDrapeaux |= kRowHiddenInGroup;
  Paint(canvas);
  for (ox::RowRecord& row : table->m_tabLignes) {
    CChampTable::LibereTableauCellules(static_cast<CCelluleTable*>(row.pDonnees));
    row.pDonnees = nullptr;
  }
  table->m_tabLignes.Libere();
  table->m_nNbLignes = 0;
  Paint(canvas);
  EXPECT_EQ(At(canvas, 0), kEven);
  EXPECT_EQ(At(canvas, 1), kOdd);
}

TEST_F(TablePainter, BlankRowsStartOnTheParityOfTheRowAfterTheLastOneShown) {
  Columns(1);
  Rows(5);
  table->m_nPremiereLigneVisible = 3;
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  // Rows 3 and 4, then blank rows standing for 5, 6 and 7.
  const std::vector<COLORREF> stripes{kOdd, kEven, kOdd, kEven, kOdd};
  for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(At(canvas, r), stripes[r]) << "shown row " << r;
}

TEST_F(TablePainter, ASelectedCellIgnoresItsColumnsStyle) {
  Columns(2);
  Rows(3);
  ColumnStyle(1, kColumn);
  table->m_tabLignes[1].nDrapeaux |= kRowSelected;
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  EXPECT_EQ(At(canvas, 0, 1), kColumn) << "a complete column style replaces the row style";
  EXPECT_EQ(At(canvas, 1, 0), kSelected);
  EXPECT_EQ(At(canvas, 1, 1), kSelected) << "the selected cell shows the selected-row style";
  EXPECT_EQ(At(canvas, 2, 1), kColumn);
  EXPECT_EQ(At(canvas, 3, 1), kOdd) << "a blank row shows its row style only";
}

TEST_F(TablePainter, AMarkedCellAndEveryCellOfAMarkedColumnShowAsSelected) {
  Columns(3);
  Rows(3);
  table->MarqueCellule(0, 0);
  table->MarqueColonne(2);
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  EXPECT_EQ(At(canvas, 0, 0), kSelected);
  EXPECT_NE(At(canvas, 0, 1), kSelected);
  for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(At(canvas, r, 2), kSelected) << "row " << r;
  EXPECT_NE(At(canvas, 1, 0), kSelected);
  table->EffaceMarquesColonnes();
  table->EffaceMarquesCellules();
  Paint(canvas);
  EXPECT_NE(At(canvas, 0, 0), kSelected);
  EXPECT_NE(At(canvas, 1, 2), kSelected);
}

TEST_F(TablePainter, MarkingUnmarkingAndClearingColumnMarksRedrawTheTableAsAMarksChange) {
  Columns(3);
  Rows(3);
  struct Case {
    const char* name;
    void (*change)(CChampTable&);
  };
  const Case cases[] = {
      {"mark", [](CChampTable& t) { t.MarqueColonne(1); }},
      {"unmark", [](CChampTable& t) { t.DemarqueColonne(1); }},
      {"clear", [](CChampTable& t) { t.EffaceMarquesColonnes(); }},
  };
  table->MarqueColonne(2);
  for (const Case& c : cases) {
    table->Peinture().nDrapeauxMiseAJour = 0;
    c.change(*table);
    EXPECT_EQ(table->Peinture().nDrapeauxMiseAJour, 0x80u) << c.name;
  }
  EXPECT_EQ(table->nGetNbColonnesMarquees(), 0);
}

// A cell merged down over the next row is drawn as one cell across both rows, without the separator between them,
// and whole when its first row lies above the top row shown.
TEST_F(TablePainter, ACellMergedDownIsDrawnAsOneAcrossItsRowsEvenFromAboveTheTopRow) {
  Columns(2);
  Rows(4);
  style->motsDisposition[0] = 1;
  style->nCouleur1 = kGrid;
  CInfoCellule first(table->pclGetMesure());
  first.SetCouleurFond(kColumn);
  first.nFusion = 0x40;  // merged with the row below
  CInfoCellule covered(table->pclGetMesure());
  covered.SetCouleurFond(kFrozen);
  covered.nFusion = 0x80;  // covered from above
  table->pclGetCellulesMemoire(1)[0].pclInfo = &first;
  table->pclGetCellulesMemoire(2)[0].pclInfo = &covered;
  table->m_bCellulesFusionnees = 1;
  const int32_t h = RowHeight();
  const int32_t x = table->nDpiDepuis96(30);
  {
    MemoryBitmap canvas(Width(), Height(), kBlack);
    Paint(canvas);
    for (int32_t y = h; y < 3 * h - 1; ++y) EXPECT_EQ(canvas.Pixel(x, y), kColumn) << "y " << y;
    EXPECT_EQ(canvas.Pixel(x, 3 * h - 1), kGrid) << "the merged cell's own separator at its bottom";
    EXPECT_EQ(canvas.Pixel(table->nDpiDepuis96(90), 2 * h - 1), kGrid) << "the next column keeps its rows";
    EXPECT_EQ(At(canvas, 2, 1), kEven);
  }
  table->m_nPremiereLigneVisible = 2;
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  for (int32_t y = 0; y < h - 1; ++y) EXPECT_EQ(canvas.Pixel(x, y), kColumn) << "y " << y << " below the top";
  EXPECT_EQ(At(canvas, 0, 1), kEven) << "the top row is row 2";
  EXPECT_EQ(At(canvas, 1, 0), kOdd) << "then row 3";
  table->pclGetCellulesMemoire(1)[0].pclInfo = nullptr;
  table->pclGetCellulesMemoire(2)[0].pclInfo = nullptr;
}

// Behind a row's frame, a cell covered from above keeps the merged cell drawn by the row above, and the row that
// starts the merge draws that cell whole, over the row below too.
TEST_F(TablePainter, BehindARowsFrameAMergedCellKeepsItsWholeRectangle) {
  Columns(2);
  Rows(4);
  CInfoCellule first(table->pclGetMesure());
  first.SetCouleurFond(kColumn);
  first.nFusion = 0x40;  // merged with the row below
  CInfoCellule covered(table->pclGetMesure());
  covered.nFusion = 0x80;  // covered from above
  table->pclGetCellulesMemoire(1)[0].pclInfo = &first;
  table->pclGetCellulesMemoire(2)[0].pclInfo = &covered;
  table->m_bCellulesFusionnees = 1;
  const int32_t h = RowHeight();
  CCadre frame;
  frame.SetGenre(kFrameRounded);  // see-through: the cells' backgrounds go first
  auto behind = [&](int64_t row) {
    MemoryBitmap canvas(Width(), Height(), kBlack);
    CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
    RECT rect{0, static_cast<LONG>(row) * h, Width(), static_cast<LONG>(row + 1) * h};
    frame.SetRect(rect);
    table->pclGetPeintreTable()->DessineFondsFusion(context, rect, row, frame);
    context.LiberePeintre();
    return std::vector<COLORREF>{At(canvas, 1, 0), At(canvas, 2, 0), At(canvas, 1, 1), At(canvas, 2, 1)};
  };
  EXPECT_EQ(behind(2), (std::vector<COLORREF>{kBlack, kBlack, kBlack, kEven})) << "the covered cell is left alone";
  EXPECT_EQ(behind(1), (std::vector<COLORREF>{kColumn, kColumn, kOdd, kBlack})) << "the merged cell over both rows";
  table->pclGetCellulesMemoire(1)[0].pclInfo = nullptr;
  table->pclGetCellulesMemoire(2)[0].pclInfo = nullptr;
}

TEST_F(TablePainter, TheScrolledColumnsStartAtTheFrozenPartsEdgeAndNeverPaintOverIt) {
  Columns(3);
  Rows(2);
  table->pclGetColonne(0)->m_bFigee = 1;
  ColumnStyle(0, kFrozen);
  ColumnStyle(1, kColumn);
  table->m_nPositionHorizontale = table->nDpiDepuis96(20);
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  const int32_t w = table->nDpiDepuis96(60);
  const int32_t y = RowHeight() / 2;
  EXPECT_EQ(canvas.Pixel(w - 1, y), kFrozen);
  EXPECT_EQ(canvas.Pixel(w, y), kColumn) << "the first scrolled column starts right of the frozen one";
  EXPECT_EQ(canvas.Pixel(2 * w - table->nDpiDepuis96(20) - 1, y), kColumn);
  EXPECT_EQ(canvas.Pixel(2 * w - table->nDpiDepuis96(20), y), kEven) << "the second column is scrolled left";
}

TEST_F(TablePainter, GridLinesSeparateTheRowsAndTheCellsAndADottedGridHasEveryOtherPixel) {
  Columns(2);
  Rows(2);
  style->motsDisposition[0] = 1;  // the rows' separators
  style->motsDisposition[2] = 1;  // the cells' separators
  style->nCouleur1 = kGrid;
  style->nCouleur2 = kGrid;
  const int32_t w = table->nDpiDepuis96(60);
  const int32_t h = RowHeight();
  {
    MemoryBitmap canvas(Width(), Height(), kBlack);
    Paint(canvas);
    for (int32_t x = 2; x < 2 * w - 2; ++x) EXPECT_EQ(canvas.Pixel(x, h - 1), kGrid) << "x " << x;
    EXPECT_EQ(canvas.Pixel(w - 1, h / 2), kGrid) << "a cell ends with its vertical line";
    EXPECT_EQ(canvas.Pixel(w - 2, h / 2), kEven);
    EXPECT_EQ(canvas.Pixel(w / 2, h - 2), kEven);
    EXPECT_EQ(canvas.Pixel(w / 2, 2 * h - 1), kGrid);
  }
  style->motsDisposition[1] = 1;  // dotted
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  for (int32_t x = 0; x < w - 2; ++x)
    EXPECT_EQ(canvas.Pixel(x, h - 1) == kGrid, x % 2 == 0) << "x " << x << " of the dotted separator";
}

TEST_F(TablePainter, TransposedRowsAreStripsSideBySideAndTheBlankStripsContinueThem) {
  Columns(2);
  Rows(3);
  table->m_bTransposee = 1;
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  const int32_t w = RowHeight();
  ASSERT_GT(Width(), 6 * w);
  const std::vector<COLORREF> stripes{kEven, kOdd, kEven, kOdd, kEven, kOdd};
  for (int32_t r = 0; r < 6; ++r) {
    EXPECT_EQ(canvas.Pixel(r * w + w / 2, table->nDpiDepuis96(50)), stripes[r]) << "strip " << r;
    EXPECT_EQ(canvas.Pixel(r * w + w / 2, table->nDpiDepuis96(110)), stripes[r]) << "strip " << r;
  }
}

TEST_F(TablePainter, TheRowSelectorBandShowsTheCurrentRowsArrowAndTheCellsStartPastIt) {
  Columns(2);
  Rows(3);
  constexpr COLORREF kArrow = RGB(0, 160, 0);
  style->nMotA = 1;   // the band is shown
  style->nMotB = 17;  // 17 pixels wide at 96 dpi
  style->nCouleur4 = kArrow;
  table->m_nLigneCurseur = 1;
  table->m_tabLignes[2].nDrapeaux |= kRowSelected;
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  const int32_t b = table->nDpiDepuis96(17);
  const int32_t h = RowHeight();
  const RECT bands[3] = {{0, 0, b, h}, {0, h, b, 2 * h}, {0, 2 * h, b, 3 * h}};
  auto arrowPixels = [&](const RECT& r) {
    int32_t n = 0;
    for (int32_t y = r.top; y < r.bottom; ++y)
      for (int32_t x = r.left; x < r.right; ++x) n += canvas.Pixel(x, y) == kArrow;
    return n;
  };
  EXPECT_EQ(arrowPixels(bands[0]), 0);
  EXPECT_GT(arrowPixels(bands[1]), 10) << "the current row's arrow";
  EXPECT_EQ(arrowPixels(bands[2]), 0);
  EXPECT_EQ(At(canvas, 0, 0), kEven) << "the cells start right of the band";
  EXPECT_EQ(canvas.Pixel(b + 1, h / 2), kEven);
  EXPECT_EQ(table->nGetLargeurTotale(), b + 2 * table->nDpiDepuis96(60)) << "the band takes room in the widths";
}

TEST_F(TablePainter, TheCellEditedInPlaceIsLeftToItsEditorAndItsRowShowsNoSelection) {
  Columns(2);
  Rows(2);
  table->m_tabLignes[0].nDrapeaux |= kRowSelected;
  table->m_nLigneCurseur = 0;
  table->m_bEnSaisie = 1;
  table->m_nColonneSaisie = 0;
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  EXPECT_EQ(At(canvas, 0, 0), kBlack) << "the edit's window covers its cell";
  EXPECT_EQ(At(canvas, 0, 1), kEven) << "while a cell is edited, its row is drawn unselected";
  EXPECT_EQ(At(canvas, 1, 0), kOdd);
  // An editor that shows another kind of control than an edit or a combo box (here a label, whose drawing keeps
  // no GDI object of its own) leaves the cells to the painter: the row keeps its selection.
  CColonne* other = table->AjouteNouvelleColonne(L"OTHER", kTypeLibelle);
  ASSERT_NE(other, nullptr);
  other->m_nLargeur = table->nDpiDepuis96(60);
  table->m_nColonneSaisie = 2;
  MemoryBitmap boxCanvas(Width(), Height(), kBlack);
  Paint(boxCanvas);
  EXPECT_EQ(At(boxCanvas, 0, 0), kSelected);
  EXPECT_EQ(At(boxCanvas, 0, 1), kSelected);
  table->m_bEnSaisie = 0;
}

TEST_F(TablePainter, ACellsDisplayDataGivesItAHatchOrAGradientUnderItsContent) {
  Columns(2);
  Rows(2);
  CCelluleTable* cells = table->pclGetCellulesMemoire(0);
  auto* hatch = new CInfoCellule(table->pclGetMesure());
  hatch->SetGenre(kHachureHorizontale);
  hatch->SetCouleurFond(kColumn);
  hatch->SetCouleur(kGrid);
  cells[0].pclInfo = hatch;
  auto* gradient = new CInfoCellule(table->pclGetMesure());
  gradient->SetGenre(1);
  gradient->SetCouleurFond(kSelected);
  gradient->SetCouleur(kBlack);
  cells[1].pclInfo = gradient;
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  const int32_t w = table->nDpiDepuis96(60);
  const int32_t h = RowHeight();
  int32_t lines = 0;
  int32_t ground = 0;
  for (int32_t y = 0; y < h - 1; ++y) {
    lines += canvas.Pixel(w - 4, y) == kGrid;
    ground += canvas.Pixel(w - 4, y) == kColumn;
  }
  EXPECT_GT(lines, 0) << "the hatch's lines in the cell's text colour";
  EXPECT_GT(ground, lines) << "over its background colour";
  EXPECT_NE(canvas.Pixel(2 * w - 4, 0), canvas.Pixel(2 * w - 4, h - 2)) << "a vertical gradient";
  EXPECT_EQ(At(canvas, 1, 0), kOdd) << "the next row keeps its stripe";
  cells[0].pclInfo = nullptr;
  cells[1].pclInfo = nullptr;
  delete hatch;
  delete gradient;
}

// A cell drawn through a buffer with the per-cell-style flag takes the background of its own style, made from its
// row and its attributes, once the table's cells have attributes; else what lies under the cell shows through.
TEST_F(TablePainter, ABufferedCellWithThePerCellStyleFlagTakesItsOwnStylesBackground) {
  Columns(1);
  Rows(2);
  CCelluleTable* cells = table->pclGetCellulesMemoire(0);
  auto* info = new CInfoCellule(table->pclGetMesure());
  info->SetCouleurFond(kColumn);
  cells[0].pclInfo = info;
  CColonne& column = *table->pclGetColonne(0);
  const int32_t w = table->nDpiDepuis96(60);
  const int32_t h = RowHeight();
  // The style given has no background: the cell's own style alone colours it.
  CStyleTexte given(table->pclGetMesure());
  given.SetCouleur(kBlack);
  given.SetCouleurFond(0xFF000000);
  const CValeur empty;
  auto draw = [&](int64_t row, bool ownStyle) {
    MemoryBitmap canvas(w, h, kFrozen);
    CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
    RECT rect{0, 0, w, h};
    column.DessineCellule(context, empty, row, rect, &given, nullptr, true, ownStyle, true, nullptr, false);
    context.LiberePeintre();
    return canvas.Pixel(w / 2, h / 2);
  };
  EXPECT_EQ(draw(0, false), kFrozen);
  EXPECT_EQ(draw(0, true), kFrozen) << "cells without attributes keep no styles of their own";
  table->m_bCellulesAvecAttributs = 1;
  EXPECT_EQ(draw(0, true), kColumn);
  EXPECT_EQ(draw(1, true), kOdd) << "a cell without attributes takes its row's";
  EXPECT_EQ(draw(0, false), kFrozen);
  table->m_bCellulesAvecAttributs = 0;
  cells[0].pclInfo = nullptr;
  delete info;
}

TEST_F(TablePainter, AColumnWideGradientRunsUnderAllTheColumnsCells) {
  Columns(2);
  Rows(4);
  auto* whole = new CInfoCellule(table->pclGetMesure());
  whole->SetGenre(301);
  CFond fill;
  fill.SetCouleur1(RGB(255, 0, 0));
  fill.SetCouleur2(RGB(0, 0, 255));
  fill.SetAngle(90);
  whole->SetFond(fill);
  whole->SetGenre(301);
  table->pclGetColonne(1)->m_pclStyle = whole;
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  const int32_t x = table->nDpiDepuis96(120) - 4;
  const COLORREF top = canvas.Pixel(x, 1);
  const COLORREF lower = canvas.Pixel(x, 3 * RowHeight() + RowHeight() / 2);
  EXPECT_NE(top, lower) << "one gradient down the column, across the rows";
  EXPECT_GT(GetRValue(top), GetRValue(lower));
  EXPECT_LT(GetBValue(top), GetBValue(lower));
  EXPECT_EQ(At(canvas, 1, 0), kOdd) << "the other column keeps the stripes";
}

// An empty table draws only its empty area, unless it runs in window mode (as a table outside any window does) with
// a container column: then its rows pass draws 30 rows, and those past its last are blank rows that keep the
// stripes, as the empty area does.
class EmptyTablePainter : public TablePainter, public ::testing::WithParamInterface<bool> {};

TEST_P(EmptyTablePainter, InWindowModeAContainerColumnDrawsBlankRowsInItsRowsPass) {
  const bool container = GetParam();
  Columns(1);
  if (container) ASSERT_NE(table->AjouteNouvelleColonne(L"Box", kColumnKindContainer), nullptr);
  ASSERT_TRUE(table->bModeFenetre()) << "a table outside any window";
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  ASSERT_GT(Height(), 4 * RowHeight());
  const std::vector<COLORREF> stripes{kEven, kOdd, kEven, kOdd};
  for (int32_t r = 0; r < 4; ++r) EXPECT_EQ(At(canvas, r), stripes[r]) << "blank row " << r;
  EXPECT_NE(canvas.Pixel(Width() / 2, Height() - 1), kBlack) << "blank rows reach the bottom";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAContainerColumn, EmptyTablePainter, ::testing::Bool());

// The focus rectangle goes round the caret row, one pixel short of the grid line below it; none without a caret row,
// and none over a selection that a skinned frame shows.
TEST_F(TablePainter, TheFocusRectangleGoesRoundTheCaretRowUnlessASkinnedFrameShowsTheSelection) {
  Columns(2);
  Rows(3);
  style->motsDisposition[0] = 1;
  style->nCouleur1 = kGrid;
  const int32_t h = RowHeight();
  const int32_t x = table->nDpiDepuis96(70);
  auto focus = [&](int32_t y) {
    MemoryBitmap canvas(Width(), Height(), kBlack);
    CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
    table->pclGetPeintreTable()->DessineFocus(context);
    context.LiberePeintre();
    int32_t n = 0;
    for (int32_t px = x; px < x + 20; ++px) n += canvas.Pixel(px, y) != kBlack;
    return n;
  };
  EXPECT_EQ(focus(0), 0) << "no caret row, no rectangle on the first row";
  table->SelectionneLigne(1);
  table->m_nLigneCurseur = 1;
  EXPECT_GT(focus(h), 5) << "its top";
  EXPECT_GT(focus(2 * h - 2), 5) << "its bottom, above the grid line";
  EXPECT_EQ(focus(2 * h - 1), 0);
  cadreSelection(*style).nGenre = kFrameImage;
  EXPECT_EQ(focus(h), 0) << "the skinned selection shows itself";
  cadreSelection(*style).nGenre = 0;
}

// A row marked for a later fill is filled as it is drawn, and drawn as any other.
TEST_F(TablePainter, AMarkedRowIsFilledAsItIsDrawn) {
  Columns(2);
  Rows(3);
  ox::test::HeldByARunningWindow running(*table);
  table->MarqueLigne(1, true);
  ASSERT_TRUE(table->bEstLigneMarquee(1));
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  EXPECT_FALSE(table->bEstLigneMarquee(1));
  EXPECT_EQ(At(canvas, 1), kOdd);
}

// ---- Effective cell styles

TEST_F(TablePainter, RowStylesAlternateOnTheLowWordOfTheRowPlusTheOffset) {
  EXPECT_EQ(table->pclGetStyleLigne(0), &styleLigne(*style));
  EXPECT_EQ(table->pclGetStyleLigne(1), &styleLigneImpaire(*style));
  EXPECT_EQ(table->pclGetStyleLigne(0x100000001LL), &styleLigneImpaire(*style));
  EXPECT_EQ(table->pclGetStyleLigne(0x200000000LL), &styleLigne(*style));
  EXPECT_EQ(table->pclGetStyleLigne(kTableBlankEvenRow), &styleLigne(*style));
  EXPECT_EQ(table->pclGetStyleLigne(kTableBlankOddRow), &styleLigneImpaire(*style));
  table->m_nDecalageLignesImpaires = 1;
  EXPECT_EQ(table->pclGetStyleLigne(0), &styleLigneImpaire(*style));
  EXPECT_EQ(table->pclGetStyleLigne(kTableBlankEvenRow), &styleLigneImpaire(*style));
}

TEST_F(TablePainter, CellStylesMergeTheirSourcesAndShareWhatTheyDoNotChange) {
  Columns(2);
  Rows(2);
  styleLigne(*style).SetCouleur(kBlack);
  CCelluleTable* cells = table->pclGetCellulesMemoire(0);
  // No column style, no attribute: the row style itself, with one more reference.
  CStyleTexte* plain = table->pclGetStyleCellule(cells, 0, 0, false);
  EXPECT_EQ(plain, &styleLigne(*style));
  nLibereReference(plain);

  // A column style without a background takes the row's; the text colour stays its own.
  auto* partial = new CStyleTexte(table->pclGetMesure());
  partial->SetCouleur(kGrid);
  table->pclGetColonne(0)->m_pclStyle = partial;
  CStyleTexte* merged = table->pclGetStyleCellule(cells, 0, 0, false);
  ASSERT_NE(merged, nullptr);
  EXPECT_NE(merged, partial) << "a private copy";
  EXPECT_EQ(merged->nGetCouleur(), kGrid);
  EXPECT_EQ(merged->nGetCouleurFond(), kEven);
  EXPECT_EQ(partial->nGetCouleurFond(), kCouleurDefaut) << "the column's style is left as it was";
  nLibereReference(merged);

  // An attribute style comes before the column's, completed from it, then from the row.
  auto* attribute = new CInfoCellule(table->pclGetMesure());
  attribute->SetCouleurFond(kColumn);
  attribute->SetCouleur(kCouleurDefaut);
  cells[0].pclInfo = attribute;
  CStyleTexte* own = table->pclGetStyleCellule(cells, 0, 0, false);
  EXPECT_EQ(own->nGetCouleurFond(), kColumn);
  EXPECT_EQ(own->nGetCouleur(), kGrid);
  nLibereReference(own);

  // Selected: the selected-row style, what it lacks coming from the unselected cell.
  styleLigneSelectionnee(*style).SetCouleur(kCouleurDefaut);
  CStyleTexte* selected = table->pclGetStyleCellule(cells, 0, 0, true);
  EXPECT_EQ(selected->nGetCouleurFond(), kSelected);
  EXPECT_EQ(selected->nGetCouleur(), kGrid);
  nLibereReference(selected);

  // A table that selects nothing, and one in edit mode without a cell being edited, draw nothing selected.
  table->m_nModeSelection = kTableSelectionNone;
  CStyleTexte* noSelection = table->pclGetStyleCellule(cells, 0, 0, true);
  EXPECT_EQ(noSelection->nGetCouleurFond(), kColumn);
  nLibereReference(noSelection);
  table->m_nModeSelection = kTableSelectionSingle;
  table->m_bModeEdition = 1;
  ASSERT_EQ(table->nGetModeSelectionEffectif(), kTableEffectiveEdit);
  CStyleTexte* editMode = table->pclGetStyleCellule(cells, 0, 0, true);
  EXPECT_EQ(editMode->nGetCouleurFond(), kColumn);
  nLibereReference(editMode);
  table->m_bModeEdition = 0;
  cells[0].pclInfo = nullptr;
  delete attribute;
}

// The green pixels of column c's cell in the first row (columns 60 pixels wide at 96 dpi).
int GreenIn(const MemoryBitmap& canvas, CChampTable& table, int32_t c) {
  const int32_t w = table.nDpiDepuis96(60);
  int n = 0;
  for (int32_t y = 0; y < table.nHauteurLigne(0); ++y)
    for (int32_t x = c * w; x < (c + 1) * w; ++x) n += canvas.Pixel(x, y) == RGB(0, 255, 0);
  return n;
}

// A cell that a search highlighted shows its matches in the search's colour, in an edit cell, a label cell and a
// combo cell whose list is filled by program, on screen and in print, until a later search clears them; the column
// keeps no highlight once the cell is drawn, and the cell's highlight keeps its references.
TEST_F(TablePainter, ASearchedCellShowsItsMatchesInTheSearchsColourUntilTheNextSearch) {
  Columns(1);
  CColonne* label = table->AjouteNouvelleColonne(L"L", kColumnKindLabel);
  ASSERT_NE(label, nullptr);
  label->m_nLargeur = table->nDpiDepuis96(60);
  CColonne* town = table->AjouteNouvelleColonne(L"T", kColumnKindCombo);
  ASSERT_NE(town, nullptr);
  town->m_nLargeur = table->nDpiDepuis96(60);
  auto* combo = dynamic_cast<CChampCombo*>(town->pclGetChampCellule());
  ASSERT_NE(combo, nullptr);
  combo->m_bSaisissable = 0;
  combo->AjouteLigneTexte(L"Bern");
  combo->AjouteLigneTexte(L"WORD town");
  table->nAjouteLigneTexte(L"plain WORD\tWORD plain\t", 0);
  // The combo's cell holds the number of its list's row.
  table->pclGetCellule(2, 0, 1)->valeur = CValeur(2);
  DescRechercheTexte search;
  search.sTexte.Affecte(L"WORD");
  search.nCouleur = 0x00FF00;
  ASSERT_EQ(table->nSurligneLigne(0, search), 3) << "a match in each of the three cells";
  for (const bool printing : {false, true}) {
    std::vector<int32_t> references;
    for (int32_t c = 0; c < 3; ++c) {
      CInfoCellule* info = table->pclGetInfoCellule(0, c);
      ASSERT_NE(info, nullptr);
      ASSERT_NE(info->pclGetSurlignage(), nullptr);
      references.push_back(info->pclGetSurlignage()->nReferences());
    }
    table->SetImpressionEnCours(printing);
    MemoryBitmap canvas(Width(), Height(), kBlack);
    Paint(canvas);
    table->SetImpressionEnCours(false);
    EXPECT_GT(GreenIn(canvas, *table, 0), 0) << "the edit cell's match; printing " << printing;
    EXPECT_GT(GreenIn(canvas, *table, 1), 0) << "the label cell's match; printing " << printing;
    EXPECT_GT(GreenIn(canvas, *table, 2), 0) << "the combo cell's match; printing " << printing;
    for (int32_t c = 0; c < 3; ++c) {
      EXPECT_EQ(table->pclGetColonne(c)->pclGetSurlignageDessin(), nullptr) << c;
      EXPECT_EQ(table->pclGetInfoCellule(0, c)->pclGetSurlignage()->nReferences(), references[c]) << c;
    }
  }

  DescRechercheTexte none;
  table->nSurligneLigne(0, none);
  MemoryBitmap after(Width(), Height(), kBlack);
  Paint(after);
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(GreenIn(after, *table, c), 0) << c;
}

// A password column is never searched: its stars show no match and the row's count leaves it out, and a highlight
// that its cell kept from before it became a password is not drawn.
TEST_F(TablePainter, APasswordColumnSearchedForAPartOfItsTextShowsNoMatch) {
  Columns(2);
  auto* secret = dynamic_cast<CChampSaisie*>(table->pclGetColonne(1)->pclGetChampCellule());
  ASSERT_NE(secret, nullptr);
  table->nAjouteLigneTexte(L"plain WORD\tsWORDs", 0);
  DescRechercheTexte search;
  search.sTexte.Affecte(L"WORD");
  search.nCouleur = 0x00FF00;
  ASSERT_EQ(table->nSurligneLigne(0, search), 2) << "before: both cells";
  secret->m_bMotDePasse = 1;
  ASSERT_TRUE(secret->bEstMotDePasse());
  MemoryBitmap stale(Width(), Height(), kBlack);
  Paint(stale);
  EXPECT_GT(GreenIn(stale, *table, 0), 0);
  EXPECT_EQ(GreenIn(stale, *table, 1), 0) << "an earlier highlight over the stars";

  EXPECT_EQ(table->nSurligneLigne(0, search), 1) << "the password's match is not counted";
  const CInfoCellule* info = table->pclGetInfoCellule(0, 1);
  EXPECT_TRUE(!info || !info->pclGetSurlignage()) << "nor kept";
  MemoryBitmap canvas(Width(), Height(), kBlack);
  Paint(canvas);
  EXPECT_GT(GreenIn(canvas, *table, 0), 0);
  EXPECT_EQ(GreenIn(canvas, *table, 1), 0);
}

// The caption of a total row stands left of the first column that carries a total and stops at that column; when
// that is the first column, the caption shares its cell before a total aligned right and leaves a total aligned left
// alone; past the frozen columns the caption stops with them.
TEST_F(TablePainter, ATotalRowsCaptionStopsAtTheFirstColumnWithATotalOrSharesTheFirstColumnsCell) {
  Columns(3);
  for (const wchar_t* row : {L"1\t2\t3", L"4\t5\t6"}) table->nAjouteLigneTexte(row, 0);
  const int32_t w = table->nDpiDepuis96(60);
  constexpr int32_t kCount = 1;  // the kind of total that text columns take
  ColumnStyle(0, kEven);
  // The dark pixels of the totals area between two x positions.
  const auto ink = [&](int32_t column, bool alignRight, bool frozen, int32_t from, int32_t to) {
    for (int32_t c = 0; c < 3; ++c) table->ActiveTotal(c, kCount, c == column);
    table->m_totaux.SetLibelle(kCount, L"WWWWWWWWWWWWWWWWWWWW");
    table->pclGetColonne(0)->m_nGenreTexte = alignRight ? kDroite : kGauche;
    table->pclGetColonne(0)->m_bFigee = frozen ? 1 : 0;
    table->m_nPositionHorizontale = frozen ? table->nDpiDepuis96(10) : 0;
    RECT area = table->rcGetZoneTotaux();
    EXPECT_FALSE(IsRectEmpty(&area));
    MemoryBitmap canvas(Width(), Height(), kEven);
    CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
    table->pclGetPeintreTable()->DessineTotaux(context, area);
    context.LiberePeintre();
    int n = 0;
    for (int32_t y = area.top + 2; y < area.bottom - 2; ++y)
      for (int32_t x = from; x < to; ++x) {
        const COLORREF c = canvas.Pixel(x, y);
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 300) ++n;
      }
    return n;
  };
  // A count on the second column: the caption fills the first column up to it, and nothing of it goes past.
  EXPECT_GT(ink(1, false, false, 2, w - 2), 0);
  EXPECT_EQ(ink(1, false, false, w + table->nDpiDepuis96(20), 3 * w - 2), 0) << "the caption stops at the total";
  // A count on the first column: the caption before a total aligned right, none beside a total aligned left.
  EXPECT_GT(ink(0, true, false, 2, w / 2), 0) << "the caption before the total";
  EXPECT_GT(ink(0, true, false, w - table->nDpiDepuis96(12), w - 2), 0) << "the total, 2, against the right edge";
  EXPECT_EQ(ink(0, false, false, w / 2, w - 2), 0) << "a total aligned left keeps its cell to itself";
  // The first column frozen and the others scrolled: a total on the third column, the caption stops with the first.
  EXPECT_GT(ink(2, false, true, 2, w - 2), 0);
  EXPECT_EQ(ink(2, false, true, w + 2, 2 * w - table->nDpiDepuis96(12)), 0) << "nothing past the frozen column";
}

// With the column-selection or the cell-selection option on, the skinned hover frame goes round the cell under the
// pointer alone; without them, round the whole hovered row.
TEST_F(TablePainter, TheSkinnedHoverFrameGoesRoundTheHotCellWhenTheTableShowsCells) {
  Columns(3);
  Rows(3);
  CCadre& frame = cadreSurvol(*style);
  frame.nGenre = kFrameImage;
  ASSERT_TRUE(table->bSuitPointeur());
  const int32_t h = RowHeight();
  const int32_t w = table->nDpiDepuis96(60);
  struct Case {
    const char* what;
    int32_t columnOption, cellOption;
    bool cellAlone;
  };
  const Case cases[] = {
      {"no option: the row", 0, 0, false},
      {"column selection: the cell", 1, 0, true},
      {"cell selection: the cell", 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table->m_tabOptionsS[0] = c.columnOption;
    table->m_tabOptionsS[1] = c.cellOption;
    // The pointer over the second cell of the second row (the tracking itself is the geometry tests').
    table->m_nLigneSurvolee = 1;
    table->m_nColonneChaude = 1;
    ASSERT_TRUE(table->bEstCelluleChaude(1, 1));
    frame.SetRect(RECT{});
    MemoryBitmap canvas(Width(), Height(), kBlack);
    Paint(canvas);
    const RECT drawn = frame.GetRect();
    EXPECT_EQ(drawn.top, h);
    EXPECT_EQ(drawn.bottom, 2 * h);
    if (c.cellAlone) {
      EXPECT_EQ(drawn.left, w);
      EXPECT_EQ(drawn.right, 2 * w);
    } else {
      EXPECT_EQ(drawn.left, 0);
      EXPECT_GE(drawn.right, 3 * w);
    }
  }
  table->m_nLigneSurvolee = -1;
  table->m_nColonneChaude = -1;
  frame.nGenre = 0;
}

}  // namespace
}  // namespace ox::test
