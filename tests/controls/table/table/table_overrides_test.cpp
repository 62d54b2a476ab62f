// A table's answers to the control core and the list that it overrides: whose focus it has, and what its window
// shows once its rows were moved sideways, on a shown window of the test read back from the screen.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../../base/running_window.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/native_window.h"
#include "controls/simple/options/check_box.h"
#include "controls/simple/progress_bar/progress_bar.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "draw/elements/check_box_element.h"
#include "draw/elements/progress_bar_element.h"
#include "draw/elements/table_element.h"
#include "draw/frames/frame_style.h"
#include "draw/palette/palette_colours.h"
#include "windows/window/window.h"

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
  // The table shown on a window of its own, 200 x 120, on top of the screen; with the library's scroll bars unless
  // told otherwise.
  void OnAShownWindow(bool withBars = true) {
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    if (!withBars) UnregisterClassW(ox::kScrollBarClass, GetModuleHandleW(nullptr));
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

// A selected row that waits for its fill is filled before the table answers it; rows beyond the selection are -1,
// and the table's own columns bring no sub-elements.
TEST_F(TableOverrides, ASelectedRowMarkedForALaterFillIsFilledBeforeItIsAnswered) {
  ox::test::HeldByARunningWindow running(*table);
  for (int r = 0; r < 4; ++r) table->nAjouteLignesTexte(L"A1\tParis\t12\t7", -1);
  table->MarqueLigne(2, true);
  table->SelectionneLigne(2);
  ASSERT_TRUE(table->bEstLigneMarquee(2));
  // Asked as a list, as the list functions and the list's own code ask it.
  CChampListe& list = *table;
  EXPECT_EQ(list.nGetLigneSelectionnee(0), 2);
  EXPECT_FALSE(table->bEstLigneMarquee(2));
  EXPECT_EQ(table->nGetLigneSelectionnee(1), -1);
  EXPECT_EQ(table->nGetLigneSelectionnee(-1), -1);
  // Preparing a row that does not exist fails; an unmarked row is ready as it is.
  EXPECT_FALSE(table->bPrepareLigne(9, 0));
  EXPECT_TRUE(table->bPrepareLigne(1, 0));
  EXPECT_FALSE(table->bColonneAvecSousElements());
}

// A shown row that waits for its fill is filled when it is refreshed; a row that does not exist is not refreshed.
TEST_F(TableOverrides, AShownRowMarkedForALaterFillIsFilledWhenItIsRefreshed) {
  OnAShownWindow();
  ox::test::HeldByARunningWindow running(*table);
  for (int r = 0; r < 4; ++r) table->nAjouteLignesTexte(L"A1\tParis\t12\t7", -1);
  const int64_t rows = table->nGetNbLignes();
  table->MarqueLigne(1, true);
  ASSERT_TRUE(table->bEstLigneMarquee(1));
  table->RafraichitLigne(1, -1, 0);
  EXPECT_FALSE(table->bEstLigneMarquee(1));
  table->RafraichitLigne(rows + 5, -1, 0);
  EXPECT_EQ(table->nGetNbLignes(), rows);
}

// A running window over the test's own native window, which hears the table's row exit: its handler runs in the
// middle of the exit, as the row's exit code would.
class RowExitWindow : public CFenetre {
 public:
  RowExitWindow() : CFenetre(true) {}
  bool bAccepteNotification(CChamp* /*pclChamp*/, int32_t nCode) override {
    if (nCode == ox::kEventRowExit && onRowExit) onRowExit();
    return false;
  }
  std::function<void()> onRowExit;
};

// A shown row that the caret row's exit code writes into is not filled in the middle of the exit: it waits, and the
// next refresh fills it.
TEST_F(TableOverrides, ARowRefreshedWhileTheCaretRowIsLeftWaitsForItsFill) {
  OnAShownWindow();
  auto* exitWindow = new RowExitWindow;
  exitWindow->AttacheFenetre(parent);
  table->Hierarchie().pclFenetreMere = exitWindow;
  for (int r = 0; r < 4; ++r) table->nAjouteLignesTexte(L"A1\tParis\t12\t7", -1);
  table->SetLigneCurseur(0, 0);
  table->MarqueLigne(1, true);
  int exits = 0;
  bool markedInTheExit = false;
  exitWindow->onRowExit = [&] {
    ++exits;
    table->RafraichitLigne(1, -1, 0);
    markedInTheExit = table->bEstLigneMarquee(1);
  };
  EXPECT_TRUE(table->bValideSortieLigne(2, false));
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(markedInTheExit) << "not filled while the row is left";
  EXPECT_TRUE(table->bEstLigneMarquee(1));
  table->RafraichitLigne(1, -1, 0);
  EXPECT_FALSE(table->bEstLigneMarquee(1));
  table->Hierarchie().pclFenetreMere = nullptr;
  exitWindow->DetacheFenetre();
  exitWindow->nLibereReference();
}

// A row refreshed out of view waits for its fill, which its drawing or its reading brings; while the rows are
// walked, a row refreshed is filled at once, since the walk may stand on it next.
TEST_F(TableOverrides, ARowRefreshedOutOfViewWaitsForItsFillUnlessTheRowsAreBeingWalked) {
  ox::test::HeldByARunningWindow running(*table);
  for (int r = 0; r < 4; ++r) table->nAjouteLignesTexte(L"A1\tParis\t12\t7", -1);
  for (int r = 0; r < 4; ++r) ASSERT_TRUE(table->bPrepareLigne(r, 0));
  table->RafraichitLigne(2, -1, 0);
  EXPECT_TRUE(table->bEstLigneMarquee(2)) << "a table without a window shows no row";
  ASSERT_TRUE(table->bPremiereLigneParcours());
  table->RafraichitLigne(2, -1, 0);
  table->RafraichitLigne(3, -1, 0);
  EXPECT_FALSE(table->bEstLigneMarquee(2));
  EXPECT_FALSE(table->bEstLigneMarquee(3));
  table->FinParcours();
  table->RafraichitLigne(3, -1, 0);
  EXPECT_TRUE(table->bEstLigneMarquee(3)) << "the walk is over";
}

// The table's check box and progress bar styles reach the controls of its columns of those kinds; with 1 only the
// check boxes take them, and a progress bar keeps its own bounds and value.
TEST_F(TableOverrides, TheColumnsControlsTakeTheTablesCheckBoxAndProgressBarStyles) {
  CColonne* cases = table->AjouteNouvelleColonne(L"Done", ox::kColumnKindCheckBox);
  CColonne* jauges = table->AjouteNouvelleColonne(L"Progress", ox::kColumnKindProgress);
  ASSERT_NE(cases, nullptr);
  ASSERT_NE(jauges, nullptr);
  auto* pclCase = dynamic_cast<CChampInterrupteur*>(cases->pclGetChampCellule());
  auto* pclJauge = dynamic_cast<CChampJauge*>(jauges->pclGetChampCellule());
  ASSERT_NE(pclCase, nullptr);
  ASSERT_NE(pclJauge, nullptr);
  ASSERT_TRUE(pclJauge->bSetPlage(0, 50));
  pclJauge->StockeValeur(20);
  CElementStyleTable& style = *table->pclGetStyleTable();
  style.interrupteurs.nCouleur1 = 0x00123456;
  style.jauges.nCouleurPositive = 0x00654321;
  const uint32_t nBarreAvant = pclJauge->pclGetStyleJauge()->nCouleurPositive;
  ASSERT_NE(nBarreAvant, 0x00654321u);

  table->AppliqueStylesColonnes(1);
  EXPECT_EQ(pclCase->pclGetStyleInterrupteur()->nCouleur1, 0x00123456u);
  EXPECT_EQ(pclJauge->pclGetStyleJauge()->nCouleurPositive, nBarreAvant);

  table->AppliqueStylesColonnes(0);
  EXPECT_EQ(pclJauge->pclGetStyleJauge()->nCouleurPositive, 0x00654321u);
  EXPECT_EQ(pclJauge->Plage().Maximum(), 50);
  EXPECT_EQ(pclJauge->Plage().Valeur(), 20);

  style.jauges.nCouleurPositive = 0x00ABCDEF;
  table->AppliqueStyleJauges();
  EXPECT_EQ(pclJauge->pclGetStyleJauge()->nCouleurPositive, 0x00ABCDEFu);
}

// A table takes another's look: without the rows' option it keeps its row styles (their alignment here) and its line
// height and takes only their colours; with it, the rows are the other's too. Its check box columns take the new look.
TEST_F(TableOverrides, CopyingAnotherTablesStyleKeepsTheRowStylesUnlessAskedForThem) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
  CChampTable* model = pclObjet->pclGetChamp()->pclGetChampTable();
  CElementStyleTable& theirs = *model->pclGetStyleTable();
  CElementStyleTable& ours = *table->pclGetStyleTable();
  ox::styleLigne(theirs).SetAlignement(ox::kBas, uint32_t(ox::styleLigne(theirs).nGetAlignementH()));
  ox::styleLigne(theirs).SetCouleur(0x00112233);
  ox::styleLigne(theirs).SetCouleurFond(0x00445566);
  ox::styleLigneSelectionnee(theirs).SetCouleurFond(0x00778899);
  theirs.ligne.nHauteur = 32;
  theirs.interrupteurs.nCouleur1 = 0x00123456;
  theirs.cadreEntete.nCouleurFond = 0x00ABCDEF;
  CColonne* cases = table->AjouteNouvelleColonne(L"Done", ox::kColumnKindCheckBox);
  ASSERT_NE(cases, nullptr);
  auto* pclCase = dynamic_cast<CChampInterrupteur*>(cases->pclGetChampCellule());
  ASSERT_NE(pclCase, nullptr);
  const int32_t nLigne = ours.ligne.nHauteur;
  ASSERT_NE(ox::styleLigne(ours).nGetAlignementV(), ox::kBas);

  table->CopieStyle(*model, 0);
  EXPECT_NE(ox::styleLigne(ours).nGetAlignementV(), ox::kBas) << "the row style's alignment";
  EXPECT_EQ(ours.ligne.nHauteur, nLigne);
  EXPECT_EQ(ox::styleLigne(ours).nGetCouleur(), 0x00112233u);
  EXPECT_EQ(ox::styleLigne(ours).nGetCouleurFond(), 0x00445566u);
  EXPECT_EQ(ox::styleLigneSelectionnee(ours).nGetCouleurFond(), 0x00778899u);
  EXPECT_EQ(ours.cadreEntete.nCouleurFond, 0x00ABCDEFu);
  EXPECT_EQ(pclCase->pclGetStyleInterrupteur()->nCouleur1, 0x00123456u);

  table->CopieStyle(*model, 1);
  EXPECT_EQ(ox::styleLigne(ours).nGetAlignementV(), ox::kBas);
  EXPECT_EQ(ours.ligne.nHauteur, 32);
  model->nLibereReference();
}

// A source given as a text names the file before its first dot, or the whole text without one.
TEST_F(TableOverrides, ASourceGivenAsATextNamesWhatComesBeforeItsFirstDot) {
  struct Cas {
    const wchar_t* texte;
    const wchar_t* source;
  };
  for (const Cas& c : {Cas{L"Client.Nom", L"Client"}, Cas{L"Client", L"Client"}, Cas{L"Order.Line.Qty", L"Order"}}) {
    EXPECT_TRUE(table->bSetSourceTexte(c.texte));
    EXPECT_STREQ(table->pszGetSourceNom(), c.source) << c.texte;
  }
}

// Besides the control core's own reasons, a table shows what lies under it where its rows have no colours over a
// background that lets it through, where a picture frame draws its selected or hovered rows or its own frame, and
// while it redraws fully; in edit mode on an active table the picture frames draw no rows and count for nothing.
TEST_F(TableOverrides, TheTableTellsTheControlCoreWhereItShowsWhatLiesUnderIt) {
  CElementStyleTable& style = *table->pclGetStyleTable();
  struct Case {
    const char* what;
    bool rowsWithoutColours;
    int32_t controlFrame;
    const wchar_t* controlPicture;
    int32_t selectionFrame;
    int32_t hoverFrame;
    bool fullRedraw;
    bool shows;
    bool editMode = false;
  };
  const Case cases[] = {
      {"coloured rows", false, ox::kFrameLine, L"", ox::kFrameLine, ox::kFrameLine, false, false},
      {"rows without colours on an opaque frame", true, ox::kFrameLine, L"", ox::kFrameLine, ox::kFrameLine, false,
       false},
      {"rows without colours on a rounded frame", true, ox::kFrameRounded, L"", ox::kFrameLine, ox::kFrameLine, false,
       true},
      {"coloured rows on a rounded frame", false, ox::kFrameRounded, L"", ox::kFrameLine, ox::kFrameLine, false, false},
      {"selected rows drawn by a picture", false, ox::kFrameLine, L"", ox::kFrameImage, ox::kFrameLine, false, true},
      {"hovered rows drawn by a picture", false, ox::kFrameLine, L"", ox::kFrameLine, ox::kFrameImage, false, true},
      {"a picture frame", false, ox::kFrameImage, L"skin.png", ox::kFrameLine, ox::kFrameLine, false, true},
      {"a picture frame without a picture", false, ox::kFrameImage, L"", ox::kFrameLine, ox::kFrameLine, false, false},
      {"a full redraw", false, ox::kFrameLine, L"", ox::kFrameLine, ox::kFrameLine, true, true},
      {"selected rows drawn by a picture in edit mode", false, ox::kFrameLine, L"", ox::kFrameImage, ox::kFrameLine,
       false, false, true},
      {"hovered rows drawn by a picture in edit mode", false, ox::kFrameLine, L"", ox::kFrameLine, ox::kFrameImage,
       false, false, true},
      {"a picture frame in edit mode", false, ox::kFrameImage, L"skin.png", ox::kFrameLine, ox::kFrameLine, false, true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t row = c.rowsWithoutColours ? ox::kCouleurDefaut : RGB(250, 250, 250);
    ox::styleLigne(style).SetCouleurFond(row);
    ox::styleLigneImpaire(style).SetCouleurFond(c.rowsWithoutColours ? ox::kSansCouleur : RGB(200, 230, 250));
    style.cadre().nGenre = c.controlFrame;
    style.cadre().nCouleurFond = RGB(255, 255, 255);
    style.cadre().sNomImage.Affecte(c.controlPicture);
    ox::cadreSelection(style).nGenre = c.selectionFrame;
    ox::cadreSurvol(style).nGenre = c.hoverFrame;
    table->m_bRedessinComplet = c.fullRedraw;
    table->m_bModeEdition = c.editMode;
    ASSERT_EQ(table->nGetModeSelectionEffectif() == kTableEffectiveEdit, c.editMode);
    EXPECT_EQ(static_cast<CChamp&>(*table).bTransparenceParticuliere(), c.shows);
  }
}

// Drawing suspended through the control core holds for the columns' cell controls too, and resumes for them.
// A table that its container places leaves every change of its position to it: hiding it then keeps its title
// entry, which a table that places itself closes.
TEST_F(TableOverrides, ATablePlacedByItsContainerLeavesItsPositionChangesToIt) {
  OnAShownWindow();
  const UINT hide = SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
  table->Geometrie().nDrapeauxPlacement |= kPlacedByContainer;
  table->m_saisieEntete.bAffichee = true;
  SetWindowPos(window, nullptr, 0, 0, 0, 0, hide);
  EXPECT_TRUE(table->bSaisieEnteteAffichee());
  table->Geometrie().nDrapeauxPlacement &= ~kPlacedByContainer;
  ShowWindow(window, SW_SHOWNOACTIVATE);
  SetWindowPos(window, nullptr, 0, 0, 0, 0, hide);
  EXPECT_FALSE(table->bSaisieEnteteAffichee());
}

TEST_F(TableOverrides, TheColumnsCellControlsFollowTheTablesDrawingSuspension) {
  CChamp& champ = *table;
  for (const bool suspended : {true, false}) {
    champ.SetSuspendu(suspended);
    EXPECT_EQ(table->bEstSuspendu(), suspended);
    for (int32_t c = 0; c < table->nGetNbColonnes(); ++c)
      EXPECT_EQ(table->pclGetColonne(c)->pclGetChampCellule()->bEstSuspendu(), suspended) << c;
  }
}

// At the end of an animated change the table resumes its drawing and its cell controls', and nothing of its
// window is left valid: asked to, it has painted at once.
// A window's palette takes the colours of the table's style after the table's own, in the style's order, without
// the default colour, no colour or a colour twice.
TEST_F(TableOverrides, ThePaletteTakesTheColoursOfTheTablesStyle) {
  CElementStyleTable* style = table->pclGetStyleTable();
  ASSERT_NE(style, nullptr);
  ox::styleLigne(*style).SetCouleurFond(RGB(10, 0, 0));
  ox::styleLigneImpaire(*style).SetCouleurFond(RGB(20, 0, 0));
  ox::styleLigne(*style).SetCouleur(RGB(30, 0, 0));
  ox::styleLigneImpaire(*style).SetCouleur(ox::kCouleurDefaut);
  ox::styleLigneSelectionnee(*style).SetCouleurFond(RGB(50, 0, 0));
  ox::styleLigneSelectionnee(*style).SetCouleur(ox::kSansCouleur);
  style->nCouleur1 = RGB(70, 0, 0);
  style->nCouleur2 = RGB(10, 0, 0);
  style->nCouleur3 = RGB(90, 0, 0);
  style->nCouleur4 = RGB(100, 0, 0);
  CListeCouleursPalette own;
  table->CChamp::AjouteCouleurs(own);
  CListeCouleursPalette palette;
  table->AjouteCouleurs(palette);
  const std::vector<uint32_t> expected = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0), RGB(50, 0, 0),
                                          RGB(70, 0, 0), RGB(90, 0, 0), RGB(100, 0, 0)};
  ASSERT_EQ(palette.nNombre, own.nNombre + static_cast<int32_t>(expected.size()));
  const std::vector<uint32_t> added(palette.tabCouleurs + own.nNombre, palette.tabCouleurs + palette.nNombre);
  EXPECT_EQ(added, expected);
}

TEST_F(TableOverrides, AfterAnAnimatedChangeTheWholeTableIsDrawnAgain) {
  OnAShownWindow();
  CChamp& champ = *table;
  for (const bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "painted at once" : "painted later");
    champ.SetSuspendu(true);
    ValidateRect(window, nullptr);
    champ.RedessineApresAnimation(0, immediate);
    EXPECT_FALSE(table->bEstSuspendu());
    for (int32_t c = 0; c < table->nGetNbColonnes(); ++c)
      EXPECT_FALSE(table->pclGetColonne(c)->pclGetChampCellule()->bEstSuspendu()) << c;
    RECT client{}, pending{};
    GetClientRect(window, &client);
    const bool waiting = GetUpdateRect(window, &pending, FALSE) != 0;
    EXPECT_EQ(waiting, !immediate);
    if (!immediate) EXPECT_TRUE(EqualRect(&pending, &client));
    ValidateRect(window, nullptr);
  }
}

// Visible columns that filled the client width within a few pixels fill it after the DPI is applied: the others
// share the difference, one pixel more for the first ones; with anchored columns it waits for their next
// distribution as the layout correction.
TEST_F(TableOverrides, ColumnsThatFilledTheWidthFillItAfterTheDpiIsApplied) {
  OnAShownWindow();
  RECT client{};
  table->GetRectClient(client);
  const int32_t width = client.right - client.left;
  struct Case {
    const char* what;
    int32_t missing;
    bool anchored;
    int32_t widths[4];
    int32_t correction;
  };
  // The declared widths are a quarter of the client width each, less the missing pixels from the last one.
  const int32_t q = width / 4, last = width - 3 * q;
  const Case cases[] = {
      {"3 pixels short", 3, false, {q + 1, q + 1, q + 1, last - 3}, 0},
      {"5 pixels short", 5, false, {q + 2, q + 1, q + 1, last - 4}, 0},
      {"2 pixels over", -2, false, {q - 1, q - 1, q, last + 2}, 0},
      {"6 pixels short: not filling", 6, false, {q, q, q, last - 6}, 0},
      {"3 pixels short, anchored", 3, true, {q, q, q, last - 3}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int32_t n = 0; n < 4; ++n) {
      CColonne& colonne = *table->pclGetColonne(n);
      colonne.SetLargeurInitialeEcran(n < 3 ? q : last - c.missing);
      colonne.m_nLargeur = colonne.nGetLargeurInitialeEcran();
      colonne.m_nOptionEC = c.anchored && n == 1 ? 1 : 0;
    }
    table->m_tabEtatLargeurs[ox::kTableWidthSlotCorrection] = 0;
    table->AppliqueDPI();
    for (int32_t n = 0; n < 4; ++n) EXPECT_EQ(table->pclGetColonne(n)->m_nLargeur, c.widths[n]) << n;
    EXPECT_EQ(table->m_tabEtatLargeurs[ox::kTableWidthSlotCorrection], c.correction);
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

// A window made again for the table gives its bars windows again, children of the new window: the bars' windows
// went with the first one.
TEST_F(TableOverrides, AWindowMadeAgainGivesTheBarsNewWindows) {
  for (const int pass : {1, 2}) {
    SCOPED_TRACE(pass);
    OnAShownWindow();
    table->CalculeDefilementHorizontal();
    for (const int32_t kind : {ox::kScrollBarVertical, ox::kScrollBarHorizontal}) {
      SCOPED_TRACE(kind == ox::kScrollBarVertical ? "upright bar" : "bar across");
      CChamp* bar = table->pclGetBarreDefilement(kind);
      ASSERT_NE(bar, nullptr);
      const HWND barWindow = bar->hGetHwnd();
      ASSERT_NE(barWindow, nullptr);
      EXPECT_EQ(GetParent(barWindow), window);
      EXPECT_TRUE(IsWindowVisible(barWindow));
    }
    table->DetruitFenetre();
    DestroyWindow(parent);
    window = parent = nullptr;
  }
}

}  // namespace
}  // namespace ox::test
