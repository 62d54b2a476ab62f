// A table's answers to the control core and the list that it overrides: whose focus it has, and what its window
// shows once its rows were moved sideways, on a shown window of the test read back from the screen.
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/native_window.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace ox::test {
namespace {

constexpr int32_t kTypeEdit = 2;  // the cell control of an edit column

class TableOverrides : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    const wchar_t* titles[] = {L"Code", L"Town", L"Price", L"Stock"};
    for (int i = 0; i < 4; ++i) {
      CColonne* colonne = table->AjouteNouvelleColonne(titles[i], kTypeEdit);
      ASSERT_NE(colonne, nullptr);
      colonne->SetTitre(titles[i]);
      colonne->m_nLargeur = colonne->m_nLargeurRefAncrage = 90;
    }
  }
  void TearDown() override {
    if (window) table->DetruitFenetre();
    if (parent) DestroyWindow(parent);
    table->nLibereReference();
  }
  // The table shown on a window of its own, 200 x 120, on top of the screen.
  void OnAShownWindow() {
    ASSERT_TRUE(CFenetreWin::bInitFenetresWin(GetModuleHandleW(nullptr)));
    parent = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    table->Geometrie().nLargeur96 = 200;
    table->Geometrie().nHauteur96 = 120;
    ASSERT_TRUE(table->bCreeFenetreSimple(parent, 1));
    window = table->hGetHwnd();
    for (int r = 0; r < 8; ++r) table->nAjouteLignesTexte(L"A1\tParis\t12\t7", -1);
    ShowWindow(parent, SW_SHOWNOACTIVATE);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    table->MajHauteurEntete(false);
    Repainted();
  }
  // Frame and client painted again in full.
  void Repainted() {
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    GdiFlush();
  }
  // What the screen shows of the table's window, frame included.
  std::vector<COLORREF> Screen() {
    RECT rect{};
    GetWindowRect(window, &rect);
    const HDC screen = GetDC(nullptr);
    std::vector<COLORREF> pixels;
    for (int y = rect.top; y < rect.bottom; y += 2)
      for (int x = rect.left; x < rect.right; ++x) pixels.push_back(GetPixel(screen, x, y));
    ReleaseDC(nullptr, screen);
    return pixels;
  }
  CChampTable* table = nullptr;
  HWND parent = nullptr;
  HWND window = nullptr;
};

// The system keeps the bitmaps and regions of the first shown table's frame and scroll bars for the whole process:
// a first table is shown and scrolled sideways before the tests count handles.
TEST(WarmUp, AFirstShownTableScrollsSideways) {
  struct Shown : TableOverrides {
    void TestBody() override {
      SetUp();
      OnAShownWindow();
      table->CalculeDefilementHorizontal();
      table->SetPositionHorizontale(37);
      SetFocus(window);
      Repainted();
      Screen();
      TearDown();
    }
  } shown;
  shown.TestBody();
}

// The control core asks the table itself whether it has the focus: its own window answers.
TEST_F(TableOverrides, TheControlCoreAsksTheTableWhetherTheFocusIsItsOwn) {
  OnAShownWindow();
  CChamp& champ = *table;
  SetFocus(parent);
  EXPECT_FALSE(champ.bAFocus());
  SetFocus(window);
  EXPECT_TRUE(champ.bAFocus());
}

// Drawing suspended through the control core holds for the columns' cell controls too, and resumes for them.
TEST_F(TableOverrides, TheColumnsCellControlsFollowTheTablesDrawingSuspension) {
  CChamp& champ = *table;
  for (const bool suspended : {true, false}) {
    champ.SetSuspendu(suspended);
    EXPECT_EQ(table->bEstSuspendu(), suspended);
    for (int32_t c = 0; c < table->nGetNbColonnes(); ++c)
      EXPECT_EQ(table->pclGetColonne(c)->pclGetChampCellule()->bEstSuspendu(), suspended) << c;
  }
}

// Scrolled sideways, the window shows what a full redraw at the new position shows: the header's titles follow
// the columns, a frozen first column stays in place.
TEST_F(TableOverrides, RowsMovedSidewaysShowWhatAFullRedrawShows) {
  for (const bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen first column" : "no frozen column");
    table->pclGetColonne(0)->m_bFigee = frozen;
    OnAShownWindow();
    ASSERT_TRUE(table->bEnteteAffichee());
    ASSERT_GT(table->m_nHauteurEntete, 0);
    table->CalculeDefilementHorizontal();
    const std::vector<COLORREF> before = Screen();
    for (const int32_t x : {37, 120, 0}) {
      SCOPED_TRACE(x);
      table->SetPositionHorizontale(x);
      UpdateWindow(window);
      GdiFlush();
      const std::vector<COLORREF> scrolled = Screen();
      Repainted();
      EXPECT_EQ(scrolled, Screen());
      if (x != 0) EXPECT_NE(scrolled, before);
    }
    table->DetruitFenetre();
    DestroyWindow(parent);
    window = parent = nullptr;
  }
}

}  // namespace
}  // namespace ox::test
