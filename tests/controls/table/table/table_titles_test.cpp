// The table's titles on tables made in the test: the zones of a title and of the borders between titles, the header
// cell states, the titles that span columns, the title layout on several lines with its stored form, and the
// extended caption frames that its cells carry.
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/frame_interface.h>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_header_column.h"
#include "controls/table/table/table_header_grid.h"
#include "controls/table/table/table_title_drag.h"
#include "controls/table/table/table_titles_layout.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/table_element.h"
#include "draw/frames/frame_caption_extended.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

constexpr int32_t kTypeEdit = 2;

class TableTitles : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    window = new CFenetre(true);
    table->Hierarchie().pclFenetreMere = window;
  }
  void TearDown() override {
    table->nLibereReference();
    window->nLibereReference();
  }
  // The table's described size, without a window: 300 x 100.
  void Sized() {
    table->Geometrie().nLargeur = table->Geometrie().nLargeurClient = 300;
    table->Geometrie().nHauteur = table->Geometrie().nHauteurClient = 100;
    table->Geometrie().nLargeur96 = 300;
    table->Geometrie().nHauteur96 = 100;
  }
  void Columns(const std::vector<int32_t>& widths) {
    for (int32_t w : widths) {
      CColonne* colonne = table->AjouteNouvelleColonne(L"C", kTypeEdit);
      ASSERT_NE(colonne, nullptr);
      colonne->m_nLargeur = w;
    }
  }
  // The zone at a point of the band, given from the band's left and top.
  int32_t Zone(int32_t x, int32_t y, int32_t* column = nullptr) {
    const RECT band = table->rcGetZoneTitres();
    POINT cadre{};
    table->GetDecalageCadre(cadre);
    ox::ResultatZoneTable resultat;
    const int32_t zone = table->nGetZone(band.left + x - cadre.x, band.top + y - cadre.y, resultat);
    if (column) *column = resultat.nColonne;
    return zone;
  }
  // A table sorts and filters its own rows only in a window out of window mode; the window outlives the table.
  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
};

// A wrapped title keeps room for the marks its title may show: 11 pixels for the sort mark when the style shows the
// indicator and the column can be sorted, 11 more for the filter mark when it can be filtered.
TEST_F(TableTitles, AWrappedTitleKeepsRoomForItsSortAndFilterMarks) {
  Columns({200});
  Sized();
  table->pclGetStyleTable()->cadreEntete.styleLibelle.SetMultiligne(true);
  CColonne& colonne = *table->pclGetColonne(0);
  colonne.SetTitre(L"Quantity ordered");
  // The narrowest width at which the title still holds on one line.
  const auto narrowest = [&] {
    for (int32_t w = 30; w <= 200; ++w) {
      colonne.m_nLargeur = w;
      if (table->nGetNbLignesTitre(0) == 1) return w;
    }
    return -1;
  };
  ASSERT_TRUE(table->bColonneFiltrable(0));
  table->m_bIndicateurTri = 0;
  const int32_t filterOnly = narrowest();
  ASSERT_GT(filterOnly, 30);
  table->m_bIndicateurTri = 1;
  EXPECT_EQ(narrowest(), filterOnly + 11) << "a sortable column";
  colonne.m_bTriable = 0;
  EXPECT_EQ(narrowest(), filterOnly) << "a column that cannot be sorted";
}

TEST_F(TableTitles, TheBorderIsThreePixelsEitherSideOfATitlesRightEdgeAndTheGripFiveToEightFromItsLeft) {
  Columns({60, 80});
  Sized();
  table->MajHauteurEntete(false);
  const RECT band = table->rcGetZoneTitres();
  ASSERT_TRUE(table->bEnteteAffichee());
  ASSERT_GT(band.right - band.left, 140);
  ASSERT_EQ(band.bottom - band.top, table->nGetHauteurLigneEntete());
  // Columns that take no input show no search button in their titles' lower right corner.
  for (int32_t c = 0; c < 2; ++c) table->pclGetColonne(c)->m_bSaisissable = 0;
  struct Case {
    int32_t x;
    int32_t zone;
    int32_t column;
  };
  const Case cases[] = {{56, kTableZoneTitle, 0},        {57, kTableZoneColumnBorder, 0},
                        {63, kTableZoneColumnBorder, 0}, {64, kTableZoneTitle, 1},
                        {65, kTableZoneTitleGrip, 1},    {68, kTableZoneTitleGrip, 1},
                        {69, kTableZoneTitle, 1},        {5, kTableZoneTitleGrip, 0},
                        {4, kTableZoneTitle, 0},         {137, kTableZoneColumnBorder, 1}};
  for (const Case& c : cases) {
    int32_t column = -2;
    EXPECT_EQ(Zone(c.x, 5, &column), c.zone) << c.x;
    EXPECT_EQ(column, c.column) << c.x;
  }
  // A column that takes input shows its button there; the border beside it stays the border.
  table->pclGetColonne(0)->m_bSaisissable = 1;
  int32_t column = -2;
  EXPECT_EQ(Zone(56, 5, &column), kTableZoneTitleButton);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(Zone(57, 5, &column), kTableZoneColumnBorder);
  EXPECT_EQ(Zone(30, 5, &column), kTableZoneTitle);
  // With the row selector band the titles start past it, as the columns do: its corner is no title.
  table->pclGetStyleTable()->nMotA = 1;
  table->pclGetStyleTable()->nMotB = 17;
  EXPECT_EQ(Zone(8, 5, &column), kTableZoneNone);
  EXPECT_EQ(Zone(17 + 30, 5, &column), kTableZoneTitle);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(Zone(17 + 57, 5, &column), kTableZoneColumnBorder);
  EXPECT_EQ(column, 0);
}

// The header frame places the parts of a grouped caption over the titles of the columns that follow the column:
// each part stands where that column's title is drawn and found, the scrolled part moved by the scroll position
// and a frozen column left in place.
TEST_F(TableTitles, TheTitlesAfterAColumnStandWhereTheyAreDrawnInAScrolledTable) {
  Columns({60, 80, 200});
  Sized();
  table->MajHauteurEntete(false);
  const RECT band = table->rcGetZoneTitres();
  table->m_nPositionHorizontale = 40;
  // Columns that take no input show no search button in their titles.
  for (int32_t c = 0; c < 3; ++c) table->pclGetColonne(c)->m_bSaisissable = 0;
  struct Case {
    const char* name;
    bool frozen;
    int32_t offset, left, right;  // from the band's left
  };
  const Case cases[] = {{"the column itself", false, 0, -40, 20},
                        {"the next column", false, 1, 20, 100},
                        {"the one after", false, 2, 100, 300},
                        {"a frozen column", true, 0, 0, 60},
                        {"the column after a frozen one", true, 1, 20, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table->pclGetColonne(0)->m_bFigee = c.frozen ? 1 : 0;
    const ColonneEnteteTable entete(*table, 0);
    RECT rect{};
    ASSERT_TRUE(entete.bRectColonneDecalee(c.offset, &rect));
    EXPECT_EQ(rect.left, band.left + c.left);
    EXPECT_EQ(rect.right, band.left + c.right);
    // The title found just inside its right edge is that column's.
    int32_t column = -2;
    EXPECT_EQ(Zone(c.right - 10, 5, &column), kTableZoneTitle);
    EXPECT_EQ(column, c.offset);
  }
  const ColonneEnteteTable last(*table, 2);
  RECT rect{};
  EXPECT_FALSE(last.bRectColonneDecalee(1, &rect)) << "no column after the last";
}

TEST_F(TableTitles, ATitleThatSpansTheNextColumnsSwallowsTheirTitlesAndAHiddenOneTakesNoRoom) {
  Columns({60, 30, 40, 50});
  table->pclGetColonne(1)->m_nDrapeauxEntete = kColumnHeaderSpans;
  table->pclGetColonne(2)->m_nDrapeauxEntete = kColumnHeaderSpans;
  EXPECT_EQ(table->nGetLargeurTitre(0), 130);
  EXPECT_EQ(table->nGetLargeurTitre(1), 0);
  EXPECT_EQ(table->nGetLargeurTitre(2), 0);
  EXPECT_EQ(table->nGetLargeurTitre(3), 50);
  table->pclGetColonne(1)->m_bVisible = 0;
  EXPECT_EQ(table->nGetLargeurTitre(0), 100);
  table->pclGetColonne(0)->m_nDrapeauxEntete = kColumnHeaderZeroWidth;
  EXPECT_EQ(table->nGetLargeurEnteteEtendue(0), 0);
}

TEST_F(TableTitles, AHeaderCellShowsItsPressedHotAndSortedStatesByTheHeaderKind) {
  Columns({60, 80});
  CElementStyleTable* style = table->pclGetStyleTable();
  style->cadreEntete.nGenre = kTableHeaderThemed;
  table->m_nColonneTri = 1;
  EXPECT_EQ(table->nGetEtatCelluleEntete(0, false), 0);
  EXPECT_EQ(table->nGetEtatCelluleEntete(1, false), 3);
  EXPECT_EQ(table->nGetEtatCelluleEntete(1, true), 2);
  table->m_nEtatSouris = kTableMouseHeaderPressed;
  table->m_nColonneSouris2 = 0;
  EXPECT_EQ(table->nGetEtatCelluleEntete(0, false), 1);
  style->cadreEntete.nGenre = kTableHeaderKind18;
  EXPECT_EQ(table->nGetEtatCelluleEntete(0, false), 19);
  style->cadreEntete.nGenre = kTableHeaderKind17;
  EXPECT_EQ(table->nGetEtatCelluleEntete(0, false), 21);
  table->m_nEtatSouris = kTableMouseHeaderHot;
  table->m_tabEtatSurvol[0] = 0;
  EXPECT_EQ(table->nGetEtatCelluleEntete(0, false), 22);
  style->cadreEntete.nGenre = 6;
  EXPECT_EQ(table->nGetEtatCelluleEntete(0, false), 0);
  table->m_nEtatSouris = kTableMouseNone;
}

TEST_F(TableTitles, AForcedHeaderHeightWinsOverTheTitles) {
  Columns({60});
  table->m_nHauteurEnteteForcee = 40;
  table->MajHauteurEntete(false);
  EXPECT_EQ(table->m_nHauteurEntete, table->nDpiDepuis96(40));
}

// ---- The title layout

class TitleLayout : public TableTitles {
 protected:
  void SetUp() override {
    TableTitles::SetUp();
    Columns({60, 30, 40});
    layout = table->pclGetDispositionTitres(true);
  }
  uint32_t Flags(int32_t position, int32_t line) {
    CCelluleTitre* cell = layout->pclGetCellule(position, line);
    const uint32_t flags = cell ? cell->nDrapeaux : 0xFFFFFFFF;
    if (cell) cell->Libere();
    return flags;
  }
  void SetFlags(int32_t position, int32_t line, uint32_t flags, const wchar_t* caption = nullptr) {
    CCelluleTitre* cell = layout->pclGetCellule(position, line);
    ASSERT_NE(cell, nullptr);
    cell->nDrapeaux = flags;
    if (caption) cell->sLibelle.Affecte(caption);
    cell->Libere();
  }
  // Titles on two lines, with a group over the first two columns on the top line.
  void GroupOverFirstTwo() {
    layout->SetNbLignes(2);
    SetFlags(0, 0, kTitleMergedRight, L"Group");
    SetFlags(1, 0, kTitleCoveredLeft);
  }
  // The same on the sized table, with the header's height updated; the height of one title line.
  int32_t SizedGroupOverFirstTwo() {
    Sized();
    GroupOverFirstTwo();
    table->MajHauteurEntete(false);
    return layout->nGetHauteurLigne();
  }
  CDispositionTitres* layout = nullptr;
};

TEST_F(TitleLayout, ANewLayoutHasOneLineOfTheColumnTitlesAndGrowsAtTheTop) {
  ASSERT_EQ(layout->nGetNbLignes(), 1);
  EXPECT_EQ(layout->nGetNbColonnes(), 3);
  SetFlags(0, 0, 0, L"Bottom");
  layout->SetNbLignes(3);
  ASSERT_EQ(layout->nGetNbLignes(), 3);
  CCelluleTitre* kept = layout->pclGetCellule(0, 2);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->nLigne, 2);
  EXPECT_STREQ(kept->sLibelle.pszOuVide(), L"Bottom");
  kept->Libere();
  layout->SetNbLignes(1);
  EXPECT_EQ(layout->nGetNbLignes(), 1);
  EXPECT_EQ(layout->pclGetCellule(0, 1), nullptr);
}

TEST_F(TitleLayout, ACellMergedDownToTheLastLineShowsItsColumnsTitleAndAGroupCellNone) {
  layout->SetNbLignes(2);
  SetFlags(0, 0, kTitleMergedDown);
  SetFlags(0, 1, kTitleCoveredAbove);
  CCelluleTitre* down = layout->pclGetCellule(0, 0);
  CCelluleTitre* group = layout->pclGetCellule(1, 0);
  EXPECT_TRUE(layout->bAtteintDerniereLigne(*down));
  EXPECT_STREQ(down->pszGetLibelle(), L"C");
  EXPECT_FALSE(layout->bAtteintDerniereLigne(*group));
  EXPECT_STREQ(group->pszGetLibelle(), L"");
  down->Libere();
  group->Libere();
}

TEST_F(TitleLayout, TheRightEdgeOfAGroupTitleIsTheBorderOfTheLastColumnThatItSpans) {
  const int32_t line = SizedGroupOverFirstTwo();
  ASSERT_EQ(table->rcGetZoneTitres().bottom - table->rcGetZoneTitres().top, 2 * line);
  struct Case {
    int32_t x, y, zone, column;
  };
  // Widths 60, 30 and 40: the group covers the first two columns on the top line.
  const Case cases[] = {{60, line / 2, kTableZoneTitle, 0},
                        {88, line / 2, kTableZoneColumnBorder, 1},
                        {58, line + line / 2, kTableZoneColumnBorder, 0},
                        {88, line + line / 2, kTableZoneColumnBorder, 1},
                        {100, line / 2, kTableZoneTitle, 2}};
  for (const Case& c : cases) {
    int32_t column = -2;
    EXPECT_EQ(Zone(c.x, c.y, &column), c.zone) << c.x << "," << c.y;
    EXPECT_EQ(column, c.column) << c.x << "," << c.y;
  }
}

// The dragged title's rectangle on titles laid out on two lines: the first column with its group above it, or the
// group alone as the first cell met; a column inside the group has its own title only.
TEST_F(TitleLayout, ADraggedTitleTakesTheGroupTitlesThatStartAtItsColumn) {
  const int32_t line = SizedGroupOverFirstTwo();
  CDeplaceurColonne* mover = table->pclGetDeplaceurColonne();
  ASSERT_NE(mover, nullptr);
  const RECT first = table->rcGetTitreColonne(0);
  const RECT second = table->rcGetTitreColonne(1);
  RECT rect{};
  mover->GetRectTitre(0, rect, kTitleRectUnite | kTitleRectWalk);
  EXPECT_EQ(rect.left, first.left);
  EXPECT_EQ(rect.right, second.right) << "the group spans the first two columns";
  EXPECT_EQ(rect.top, first.bottom - 2 * line);
  EXPECT_EQ(rect.bottom, first.bottom);
  mover->GetRectTitre(0, rect, 0);
  EXPECT_EQ(rect.right, second.right);
  EXPECT_EQ(rect.bottom, first.bottom - line) << "the group's cell on the top line comes first";
  rect = RECT{};
  mover->GetRectTitre(1, rect, kTitleRectUnite | kTitleRectWalk);
  EXPECT_EQ(rect.left, second.left);
  EXPECT_EQ(rect.right, second.right);
  EXPECT_EQ(rect.top, second.bottom - line);
  EXPECT_EQ(rect.bottom, second.bottom);
}

// A filter typed over a group's header covers the columns that the group spans on its line: a row passes when one
// of them does.
TEST_F(TitleLayout, AGroupsFilterCoversTheColumnsThatTheGroupSpans) {
  GroupOverFirstTwo();
  EXPECT_EQ(table->nGetNbColonnesGroupe(0, 0), 2);
  EXPECT_EQ(table->nGetNbColonnesGroupe(2, 0), 1);
  EXPECT_EQ(table->nGetNbColonnesGroupe(0, 1), 1) << "the line of the column titles";
  EXPECT_EQ(table->nGetNbColonnesGroupe(0, 5), 1) << "no such line";
  for (const wchar_t* row : {L"ax\tb\tc", L"a\tb\tx", L"a\tbx\tc", L"a\tb\tc"}) table->nAjouteLigneTexte(row, 0);
  table->FiltrePlageColonnes(0, table->nGetNbColonnesGroupe(0, 0) - 1, kFilterContains, CValeur(L"x"));
  ASSERT_EQ(table->nGetNbLignes(), 2);
  CChaine first, second;
  table->sGetTexteCellule(0, 0, first, 0);
  table->sGetTexteCellule(1, 1, second, 0);
  EXPECT_STREQ(first.pszOuVide(), L"ax");
  EXPECT_STREQ(second.pszOuVide(), L"bx");
}

TEST_F(TitleLayout, RemovingTheFirstOrTheLastColumnClearsTheBitsThatPointedPastIt) {
  SetFlags(0, 0, kTitleMergedRight);
  SetFlags(1, 0, kTitleCoveredLeft | kTitleMergedRight);
  SetFlags(2, 0, kTitleCoveredLeft);
  ASSERT_TRUE(table->bSupprimeColonne(0));
  EXPECT_EQ(layout->nGetNbColonnes(), 2);
  EXPECT_EQ(Flags(0, 0), kTitleMergedRight);
  ASSERT_TRUE(table->bSupprimeColonne(1));
  EXPECT_EQ(Flags(0, 0), 0u);
}

// A layout made before the table had columns gets cells on each of its lines when columns come, each on its line.
TEST_F(TableTitles, ALayoutMadeWithoutColumnsGivesTheColumnsThatComeACellOnEachOfItsLines) {
  CDispositionTitres* layout = table->pclGetDispositionTitres(true);
  ASSERT_EQ(layout->nGetNbColonnes(), 0);
  layout->SetNbLignes(3);
  Columns({40, 50});
  EXPECT_EQ(layout->nGetNbColonnes(), 2);
  for (int32_t line = 0; line < 3; ++line)
    for (int32_t position = 0; position < 2; ++position) {
      CCelluleTitre* cell = layout->pclGetCellule(position, line);
      ASSERT_NE(cell, nullptr) << position << "," << line;
      EXPECT_EQ(cell->nLigne, line) << position;
      EXPECT_EQ(cell->nColonne, position) << line;
      cell->Libere();
    }
}

TEST_F(TitleLayout, ALineIsTheTotalHeightSharedByTheLinesAndAGroupOverAHiddenColumnIsAsWideAsTheVisibleOnes) {
  layout->SetNbLignes(2);
  layout->m_nHauteurTotale = 90;
  EXPECT_EQ(layout->nGetHauteurLigne(), table->nDpiDepuis96(45));
  SetFlags(0, 0, kTitleMergedRight, L"Group");
  SetFlags(1, 0, kTitleCoveredLeft | kTitleMergedRight);
  SetFlags(2, 0, kTitleCoveredLeft);
  table->pclGetColonne(1)->m_bVisible = 0;
  CCelluleTitre* group = layout->pclGetCellule(0, 0);
  EXPECT_EQ(layout->GetTailleCellule(*group).cx, 100);
  group->Libere();
}

TEST_F(TitleLayout, TheStoredFormComesBackAndALayoutForOtherColumnsIsSkippedLeavingOneLine) {
  GroupOverFirstTwo();
  CFluxMemoire flux;
  layout->Ecrit(flux);
  const uint32_t size = flux.nRembobine();
  layout->SetNbLignes(1);
  layout->Lit(flux);
  EXPECT_EQ(flux.nPosition(), size);
  ASSERT_EQ(layout->nGetNbLignes(), 2);
  EXPECT_EQ(Flags(0, 0), kTitleMergedRight);
  CCelluleTitre* group = layout->pclGetCellule(0, 0);
  EXPECT_STREQ(group->sLibelle.pszOuVide(), L"Group");
  group->Libere();

  // A record made by hand for 5 columns, with a line count far beyond its bytes: skipped whole.
  CFluxMemoire autre;
  autre.EcritEntier(kTitlesLayoutVersion);
  autre.EcritEntier(3 * 4);
  autre.EcritEntier(5);
  autre.EcritEntier(1000000);
  autre.nRembobine();
  layout->Lit(autre);
  EXPECT_EQ(layout->nGetNbLignes(), 1);
  EXPECT_EQ(layout->nGetNbColonnes(), 3);

  // The right count with a line count beyond the bytes of its block fails with 10011 before any cell is made, even
  // when the stream goes on with enough bytes for them, and leaves the plain titles on one line.
  CFluxMemoire coupe;
  coupe.EcritEntier(kTitlesLayoutVersion);
  coupe.EcritEntier(3 * 4);
  coupe.EcritEntier(3);
  coupe.EcritEntier(2);
  for (int i = 0; i < 2 * 3; ++i) {
    coupe.EcritEntier(kTitleMergedRight);
    coupe.EcritChaineUTF8(L"Next", true);
  }
  coupe.nRembobine();
  try {
    layout->Lit(coupe);
    ADD_FAILURE() << "a line count beyond its block was read";
  } catch (const CXError& erreur) {
    EXPECT_EQ(erreur.nIdentifiant, uint32_t(kErrorBlockOverrun));
  }
  EXPECT_EQ(layout->nGetNbLignes(), 1);
  EXPECT_EQ(layout->nGetNbColonnes(), 3);
  EXPECT_EQ(Flags(0, 0), 0u);
}

// A column moved to another place leaves the captions and flags where they were; each cell shows the column now at
// its place. The layout saved as bytes comes back from them, and a cell is found at a point of the band.
TEST_F(TitleLayout, AMovedColumnKeepsTheCaptionsInPlaceAndTheBytesGiveTheLayoutBack) {
  const int32_t line = SizedGroupOverFirstTwo();
  SetFlags(2, 1, 0, L"Last");
  CColonne* const first = table->pclGetColonne(0);
  ASSERT_TRUE(table->bDeplaceColonne(0, 2));
  for (int32_t position = 0; position < 3; ++position)
    for (int32_t row = 0; row < 2; ++row) {
      CCelluleTitre* cell = layout->pclGetCellule(position, row);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->pclColonne, table->pclGetColonne(table->nGetColonneAffichee(position))) << position << "," << row;
      EXPECT_EQ(cell->nLigne, row) << position << "," << row;
      cell->Libere();
    }
  CCelluleTitre* last = layout->pclGetCellule(2, 1);
  EXPECT_NE(last->pclColonne, first) << "the first column went to the middle";
  EXPECT_STREQ(last->sLibelle.pszOuVide(), L"Last");
  last->Libere();
  CCelluleTitre* moved = layout->pclGetCellule(1, 1);
  EXPECT_EQ(moved->pclColonne, first);
  moved->Libere();
  EXPECT_EQ(Flags(0, 0), kTitleMergedRight);

  // Widths 30, 60 and 40 now: the third title starts 90 pixels into the band.
  const RECT band = table->rcGetZoneTitres();
  int32_t position = -1, row = -1;
  ASSERT_TRUE(layout->bCelluleEnPoint(band.left + 100, band.top + line + line / 2, position, row));
  EXPECT_EQ(position, 2);
  EXPECT_EQ(row, 1);
  EXPECT_FALSE(layout->bCelluleEnPoint(band.left - 5, band.top + line / 2, position, row));
  EXPECT_EQ(position, 2) << "left alone when no cell holds the point";

  CTampon bytes;
  layout->Sauve(bytes);
  ASSERT_GT(bytes.nTaille(), 0u);
  layout->SetNbLignes(1);
  layout->Charge(bytes);
  ASSERT_EQ(layout->nGetNbLignes(), 2);
  EXPECT_EQ(Flags(0, 0), kTitleMergedRight);
  CCelluleTitre* group = layout->pclGetCellule(0, 0);
  EXPECT_STREQ(group->sLibelle.pszOuVide(), L"Group");
  group->Libere();
  EXPECT_EQ(table->m_nHauteurEntete, 2 * line) << "the header laid out again";
  // No bytes are a damaged record: the reading fails and leaves the plain titles on one line.
  EXPECT_THROW(layout->Charge(CTampon()), CXError);
  EXPECT_EQ(layout->nGetNbLignes(), 1);
  EXPECT_EQ(layout->nGetNbColonnes(), 3);
}

TEST_F(TitleLayout, ALayoutOfVersion1001HasNoCellFrames) {
  CFluxMemoire flux;
  flux.EcritEntier(1001);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(3);
  flux.EcritEntier(1);
  for (int i = 0; i < 3; ++i) {
    flux.EcritEntier(0);
    flux.EcritChaineUTF8(L"T", true);
  }
  bloc.Ferme();
  const uint32_t size = flux.nRembobine();
  layout->Lit(flux);
  EXPECT_EQ(flux.nPosition(), size);
  CCelluleTitre* cell = layout->pclGetCellule(2, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_STREQ(cell->sLibelle.pszOuVide(), L"T");
  cell->Libere();
}

// ---- The grid of header cells

TEST_F(TableTitles, AColumnSpanOfThreeOnTheSecondLastCellMergesTwoAndAShorterSpanFreesTheRest) {
  Columns({60, 30, 40, 50});
  CGrilleEntete grid(*table, 4);
  grid.SetNbLignes(2);
  grid.SetSpanColonnes(0, 2, 3);
  EXPECT_EQ(grid.nGetSpanColonnes(0, 2), 2);
  EXPECT_EQ(grid.pclGetCellule(0, 3)->nDrapeaux, kHeaderCellCoveredLeft);
  EXPECT_TRUE(grid.bDernierDeFusion(0, 2));
  grid.SetSpanColonnes(0, 0, 3);
  EXPECT_EQ(grid.nGetSpanColonnes(0, 0), 3);
  EXPECT_FALSE(grid.pclGetCellule(0, 1)->bVisible());
  grid.SetSpanColonnes(0, 0, 1);
  EXPECT_EQ(grid.nGetSpanColonnes(0, 0), 1);
  EXPECT_TRUE(grid.pclGetCellule(0, 1)->bVisible());
  EXPECT_TRUE(grid.pclGetCellule(0, 2)->bVisible());
  grid.SetSpanLignes(0, 1, 2);
  EXPECT_EQ(grid.nGetSpanLignes(0, 1), 2);
  EXPECT_FALSE(grid.pclGetCellule(1, 1)->bVisible());
}

TEST_F(TableTitles, AHeaderGridRecordForFiveColumnsIsSkippedByASixColumnTable) {
  Columns({10, 10, 10, 10, 10});
  CGrilleEntete five(*table, 5);
  five.SetNbLignes(2);
  five.pclGetCellule(0, 0)->sTexte.Affecte(L"Group");
  CFluxMemoire flux;
  five.Ecrit(flux);
  flux.EcritEntier(0xC0FFEE);  // what follows the record
  flux.nRembobine();
  CGrilleEntete six(*table, 6);
  six.SetNbLignes(1);
  EXPECT_FALSE(six.bLit(flux));
  EXPECT_EQ(six.nGetNbLignes(), 1);
  EXPECT_EQ(ox::nLitMot(flux), 0xC0FFEEu);
  flux.Positionne(0, kSeekFromStart);
  CGrilleEntete again(*table, 5);
  EXPECT_TRUE(again.bLit(flux));
  ASSERT_EQ(again.nGetNbLignes(), 2);
  EXPECT_STREQ(again.pclGetCellule(0, 0)->sTexte.pszOuVide(), L"Group");
  EXPECT_EQ(again.nGetHauteur(), 2 * table->nGetHauteurLigneEntete());
}

// ---- Extended caption frames

TEST(ExtendedFrame, AFreshFrameOverridesNothingAndExplicitColoursAreDerivedBits) {
  CCadreLibelleEtendu base;
  CCadreLibelleEtendu over;
  EXPECT_EQ(over.nMasqueEffectif(), 0u);
  EXPECT_EQ(CCadreLibelleEtendu::pclFusionne(&base, over, nullptr, nullptr), &base);
  over.nCouleurFond = 0x00123456;
  EXPECT_EQ(over.nMasqueEffectif(), kSurchargeFondDerive);
  EXPECT_EQ(over.nGetMasqueStocke(), 0u);
  over.nCouleurFond = kCouleurDefaut;
  EXPECT_EQ(over.nMasqueEffectif(), 0u);
  over.AjouteMasque(kSurchargeFondDerive | kSurchargeCouleurPoliceDerivee);
  EXPECT_EQ(over.nGetMasqueStocke(), 0u);
}

TEST(ExtendedFrame, TheFrameBitLeavesTheBackgroundAndTheBackgroundBitLeavesTheBorder) {
  CCadreLibelleEtendu target;
  target.nGenre = kFrameRaised3D;
  target.nCouleurFond = 0x00AAAAAA;
  CCadreLibelleEtendu source;
  source.nGenre = kFrameLine;
  source.nCouleurFond = 0x00111111;
  source.AjouteMasque(kSurchargeCadre);
  source.nCouleurFond = kCouleurDefaut;
  CCadreLibelleEtendu::AppliqueSurcharges(target, source);
  EXPECT_EQ(target.nGenre, kFrameLine);
  EXPECT_EQ(target.nCouleurFond, 0x00AAAAAAu);
  CCadreLibelleEtendu colour;
  colour.nGenre = kFrameSunken3D;
  colour.nCouleurFond = 0x00222222;
  CCadreLibelleEtendu::AppliqueSurcharges(target, colour);
  EXPECT_EQ(target.nGenre, kFrameLine);
  EXPECT_EQ(target.nCouleurFond, 0x00222222u);
}

TEST(ExtendedFrame, ARecordWithATrailingFieldOfALaterWriterIsReadAndTheFieldSkipped) {
  CCadreLibelleEtendu frame;
  frame.AjouteMasque(kSurchargeGras | kSurchargeCadre);
  CFluxMemoire flux;
  {
    flux.EcritEntier(kCadreLibelleEtenduTag);
    ox::BlocEcrit bloc(flux);
    CCadreLibelle::Ecrit(flux, frame);
    flux.EcritEntier(frame.nGetMasqueStocke());
    flux.EcritEntier(0xDEADBEEF);  // a later field
  }
  const uint32_t size = flux.nRembobine();
  CCadreLibelleEtendu read;
  CCadreLibelleEtendu::Lit(read, flux, 1);
  EXPECT_EQ(flux.nPosition(), size);
  EXPECT_EQ(read.nGetMasqueStocke(), kSurchargeGras | kSurchargeCadre);
}

// A byte buffer of the test's, as another module hands one.
class Buffer : public ITampon {
 public:
  Buffer() {
    pDonnees = nullptr;
    nTaille = 0;
  }
  void OXTHISCALL Detruit(uint32_t) override {}
  void OXTHISCALL Alloue(uint32_t n) override {
    bytes.resize(n);
    pDonnees = bytes.data();
    nTaille = n;
  }
  std::vector<uint8_t> bytes;
};

TEST(ExtendedFrame, ItsInterfaceObjectKeepsTheDerivedBitsOutAndCarriesTheRecordThroughAByteBuffer) {
  CCadreLibelleEtendu frame;
  auto* face = static_cast<ICadreLibelleEtendu*>(frame.pclGetInterface());
  face->ModifieMasque(kSurchargeFondDerive | kSurchargeCouleurPoliceDerivee, OXTRUE);
  EXPECT_EQ(frame.nGetMasqueStocke(), 0u);
  EXPECT_FALSE(face->bTesteMasque(kSurchargeFondDerive));
  face->ModifieMasque(kSurchargeGras | kSurchargeItalique, OXTRUE);
  face->ModifieMasque(kSurchargeItalique, OXFALSE);
  EXPECT_TRUE(face->bTesteMasque(kSurchargeGras));
  Buffer buffer;
  EXPECT_EQ(face->SauveDansTampon(&buffer), OXTRUE);
  EXPECT_GT(buffer.nTaille, 8u);
  EXPECT_EQ(face->pclVideMasque(), &frame);
  EXPECT_EQ(frame.nGetMasqueStocke(), 0u);
  EXPECT_EQ(face->ChargeDepuisTampon(&buffer), OXTRUE);
  EXPECT_EQ(frame.nGetMasqueStocke(), kSurchargeGras);
  face->Libere();
}

}  // namespace
}  // namespace ox::test
