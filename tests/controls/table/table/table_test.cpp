// The table's object, its columns and its description record, without a window (and with one for the calls of
// another thread). The records are written by the authoring layer and by hand, so that the library's reader and
// writer are pinned against two independent writers.
#include <windows.h>
#include <gtest/gtest.h>

#include <string.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "bridge/context/display_services.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/native_window.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_header_grid.h"
#include "controls/table/table/table_pull.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/services/scaling_memory.h"
#include "draw/styles/versioned_record.h"
#include "support/multi_threaded_run.h"
#include "support/saved_description.h"
#include "table_hidden_window.h"

namespace ox::test {
namespace {

using ox::authoring::Edit;
using ox::authoring::TablePart;

constexpr uint32_t kErrorCut = 10011;
constexpr uint32_t kErrorTooOld = 10014;
constexpr uint32_t kErrorTooNew = 10084;

CChampTable* NewTable() {
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
  return pclObjet ? pclObjet->pclGetChamp()->pclGetChampTable() : nullptr;
}

// The list box's own part alone, to find where the table's starts.
std::vector<uint8_t> ListPartOf(const TablePart& part) {
  ox::authoring::RecordWriter out;
  part.ListPart::WriteOwn(out);
  return out.Take();
}

// A table's own part with a value other than the default in every field that the table writes back.
TablePart Full() {
  TablePart part;
  part.selectionMode = 3;
  part.optionA = 0;
  part.stretchingColumn = 2;
  part.optionB = 7;
  part.recordReading = 1;
  part.optionD = 1;
  part.headerMenu = 0;
  part.immediateWrite = 0;
  part.editMode = 1;
  part.inputRow = 5;
  part.rememberLayout = 0;
  part.sortIndicator = 2;
  part.linesPerRow = 3;
  part.totalsActive = 1;
  part.totalsShown = 0;
  part.specialCaptions[0] = L"Total";
  part.specialCaptions[4] = L"Last";
  part.columnHiding = 0;
  part.rowResizing = 1;
  part.transposed = 1;
  part.optionL = 0;
  part.rememberPosition = 1;
  part.filterKind = 4;
  part.optionsS = {8, 9};
  part.headerAngle = 45.5;
  part.optionM = 0;
  part.rememberFilters = 1;
  part.rememberSort = 1;
  part.listInteger = 12;
  part.textT = L"tee";
  part.pullToRefresh = 1;
  part.pullWindow = L"WIN_PULL";
  part.tableBlockedMembers = {3, 70};
  part.optionN = 1;
  part.extraOption = 2;
  part.extraText = L"more";
  part.extraValue = 0x123456789LL;
  part.listTexts = {L"one", L"two"};
  part.listIntegers = {1, 2, 3, 4};
  part.loadingOption = 1;
  part.loadingText = L"wait";
  part.detailWindow = L"WIN_DETAIL";
  part.detailIndent = 24;
  part.expandOnHover = 1;
  return part;
}

// A hand-made own part: the list's, then the table's fields as the given writer puts them.
class HandMade {
 public:
  explicit HandMade(const TablePart& list) : b(ListPartOf(list)) {}
  void Word(uint32_t w) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(w >> (8 * i)));
  }
  void Empty() { b.push_back(0); }
  size_t Size() const { return b.size(); }
  void Patch(size_t at, uint32_t w) { memcpy(b.data() + at, &w, 4); }
  std::vector<uint8_t> b;
};

// The table's part of version 611 (before the edit mode and its block) with no column.
std::vector<uint8_t> Version611(uint32_t selection) {
  HandMade h{TablePart()};
  h.Word(611);
  h.Word(selection);
  h.Word(1);   // option A
  h.Word(-1);  // no stretching column
  h.Word(0);   // option B
  h.Word(0);   // option C
  h.Word(0);   // option D
  h.Word(1);   // header menu
  h.Word(17);  // header height, never read back
  h.Word(1);   // option H
  h.Word(0);   // no column
  return h.b;
}

class Table : public ::testing::Test {
 protected:
  // A memory row without cells: what a change of columns must empty.
  void AddBareRow() {
    table->m_tabLignes.Ajoute(ox::RowRecord{});
    table->m_nNbLignes = table->m_tabLignes.nNombre();
  }
  void SetUp() override { table = NewTable(); }
  void TearDown() override {
    if (table) table->nLibereReference();
  }
  CChampTable* table = nullptr;
};

// ---- The object and its columns

// A change of DPI and the opposite one give back every length the table rescales, without rounding piling up.
TEST_F(Table, ADpiChangeAndTheOppositeOneRestoreTheRescaledLengths) {
  table->m_nHauteurClientElemSuppl = 301;
  table->m_rcEntete = RECT{1, 2, 203, 17};
  const int32_t dpi = table->nGetDpi(0);
  table->ChangeEchelle(stEchelle{table->bATableEchelle() ? 0 : 1, 100, 100, dpi, dpi * 3 / 2});
  EXPECT_NEAR(table->m_nHauteurClientElemSuppl, 451, 1);
  EXPECT_NEAR(table->m_rcEntete.right, 304, 1);
  table->ChangeEchelle(stEchelle{table->bATableEchelle() ? 0 : 1, 100, 100, dpi * 3 / 2, dpi});
  EXPECT_EQ(table->m_nHauteurClientElemSuppl, 301);
  EXPECT_EQ(table->m_rcEntete.right, 203);
  EXPECT_EQ(table->m_rcEntete.bottom, 17);
}

TEST_F(Table, ATableMadeByItsTypeHasNoColumnAndTheDefaultsOfItsFields) {
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->nGetType(), 9);
  EXPECT_EQ(table->nGetIdTexteType(), 752);
  EXPECT_EQ(table->nGetNbColonnes(), 0);
  EXPECT_EQ(table->m_nModeSelection, 4);
  EXPECT_EQ(table->m_nModeSelectionDecrit, 4);
  EXPECT_EQ(table->m_nColonneEtiree, -1);
  EXPECT_EQ(table->m_rcEntete.bottom, 17);
  EXPECT_EQ(table->m_nHauteurEnteteForcee, -1);
  EXPECT_EQ(table->m_bTotauxAffiches, 1);
  EXPECT_EQ(table->m_nOptionN, 2);
  EXPECT_EQ(table->m_bLigneSaisie, 1);
  EXPECT_EQ(table->m_nValeurElementsEnFin, 10000);
  EXPECT_EQ(table->m_imageDeroule.nLargeur, MulDiv(16, table->nGetDpi(0), 96));
}

TEST_F(Table, AddedColumnsShowAtTheirIndexAndKeepTheMemoryRows) {
  AddBareRow();
  ASSERT_EQ(table->nGetNbLignes(), 1);
  CColonne* code = table->AjouteNouvelleColonne(L"Code", ox::kColumnKindEdit);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->pclEstColonneTable(), nullptr) << "an edit column keeps no copies of its control per row";
  EXPECT_EQ(table->nGetNbLignes(), 1);
  EXPECT_EQ(table->nGetDerniereModification(), ox::kTableChangeColumns);
  ASSERT_NE(table->AjouteNouvelleColonne(L"Town", ox::kColumnKindEdit), nullptr);
  // A kind whose control this library does not build yet gives no column and leaves the table as it was.
  EXPECT_EQ(table->AjouteNouvelleColonne(L"Grid", ox::kColumnKindHtml), nullptr);
  EXPECT_EQ(table->nGetNbColonnes(), 2);
  EXPECT_EQ(table->nGetColonneAffichee(0), 0);
  EXPECT_EQ(table->nGetColonneAffichee(1), 1);
  EXPECT_EQ(table->nGetColonneAffichee(2), -1);
  EXPECT_STREQ(code->sGetTitre().psz(), L"Code");
  EXPECT_STREQ(code->pszGetNom(), L"Code");
  EXPECT_EQ(code->pclGetProprietaire(), table);
  EXPECT_EQ(code->nGetLargeur(), table->nDpiDepuis96(100));
  EXPECT_EQ(table->nGetNbColonnesDecrites(), 2);
  EXPECT_EQ(table->m_bColonnePlanning, 0);
}

TEST_F(Table, ACheckBoxColumnIsTwentyWideAndShowsNoText) {
  CColonne* box = table->AjouteNouvelleColonne(L"Done", ox::kColumnKindCheckBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->nGetLargeurInitiale(), 20);
  EXPECT_EQ(box->nGetLargeur(), table->nDpiDepuis96(20));
  EXPECT_EQ(box->m_nGenreTexte, 1);
  EXPECT_EQ(box->m_bCelluleTexte, 0);
}

TEST_F(Table, DeletingAColumnMovesTheLaterIndexesAndTheStretchingColumnDown) {
  for (const wchar_t* name : {L"A", L"B", L"C"}) table->AjouteNouvelleColonne(name, ox::kColumnKindEdit);
  table->m_nColonneEtiree = 2;
  AddBareRow();
  ASSERT_EQ(table->nGetNbLignes(), 1);
  EXPECT_FALSE(table->bSupprimeColonne(3));
  ASSERT_TRUE(table->bSupprimeColonne(0));
  EXPECT_EQ(table->nGetNbLignes(), 1);
  EXPECT_EQ(table->nGetNbColonnes(), 2);
  EXPECT_STREQ(table->pclGetColonne(0)->pszGetNom(), L"B");
  EXPECT_EQ(table->nGetColonneAffichee(0), 0);
  EXPECT_EQ(table->nGetColonneAffichee(1), 1);
  EXPECT_EQ(table->m_nColonneEtiree, 1);
  ASSERT_TRUE(table->bSupprimeColonne(1));
  EXPECT_EQ(table->m_nColonneEtiree, -1);
}

TEST_F(Table, ARowsCellArrayHoldsOneEmptyCellPerColumn) {
  for (const wchar_t* name : {L"A", L"B", L"C"}) table->AjouteNouvelleColonne(name, ox::kColumnKindEdit);
  CCelluleTable* cells = table->pclNouvellesCellules();
  ASSERT_NE(cells, nullptr);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(cells[c].pclInfo, nullptr);
    EXPECT_EQ(cells[c].nEtat, 0u);
    EXPECT_EQ(cells[c].bSelectionnee, 0);
  }
  cells[2].valeur.SetEntier(5);
  CChampTable::LibereTableauCellules(cells);
  CChampTable::LibereTableauCellules(nullptr);
}

// ---- Another thread's columns

class TableWithWindow : public Table {
 protected:
  void SetUp() override {
    Table::SetUp();
    OpenOnAHiddenParent(*table, parent);
  }
  void TearDown() override {
    CloseOnTheHiddenParent(*table, parent);
    Table::TearDown();
  }
  // Runs the call on another thread while this one, the window's, serves what it sends.
  template <class Call>
  void FromAnotherThread(Call call) {
    const ox::test::LibraryMarkerMultiThreadedRun run;
    std::atomic<bool> done{false};
    std::thread other([&] {
      call();
      done = true;
    });
    while (!done) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      Sleep(1);
    }
    other.join();
  }
  HWND parent = nullptr;
};

TEST_F(TableWithWindow, TheTableNotesItsHeightWhenItsWindowHasBeenCreated) {
  table->OnFenetreCreee();
  EXPECT_EQ(table->m_nHauteurOuverture, table->nDpiDepuis96(100));
}

TEST_F(TableWithWindow, AnotherThreadAddsAndDeletesColumnsOnTheWindowsThread) {
  CColonne* pclColonne = nullptr;
  FromAnotherThread([&] { pclColonne = table->AjouteNouvelleColonne(L"Far", ox::kColumnKindEdit); });
  ASSERT_NE(pclColonne, nullptr);
  ASSERT_EQ(table->nGetNbColonnes(), 1);
  EXPECT_EQ(table->pclGetColonne(0), pclColonne);
  FromAnotherThread([&] { EXPECT_TRUE(table->bSupprimeColonne(0)); });
  EXPECT_EQ(table->nGetNbColonnes(), 0);
}

TEST_F(TableWithWindow, AnotherThreadInsertsAColumnOnTheWindowsThreadAtItsDisplayPosition) {
  for (const wchar_t* name : {L"A", L"B", L"C"}) table->AjouteNouvelleColonne(name, ox::kColumnKindEdit);
  table->m_tabOrdreAffichage[0] = 2;
  table->m_tabOrdreAffichage[1] = 0;
  table->m_tabOrdreAffichage[2] = 1;
  CColonne* pclColonne = nullptr;
  FromAnotherThread([&] { pclColonne = table->InsereNouvelleColonne(L"Far", ox::kColumnKindEdit, 1); });
  ASSERT_NE(pclColonne, nullptr);
  ASSERT_EQ(table->nGetNbColonnes(), 4);
  EXPECT_EQ(table->pclGetColonne(1), pclColonne);
  std::vector<int32_t> ordre;
  for (int32_t p = 0; p < 4; ++p) ordre.push_back(table->nGetColonneAffichee(p));
  EXPECT_EQ(ordre, (std::vector<int32_t>{3, 1, 0, 2}));
  // Past the count nothing goes in.
  EXPECT_EQ(table->InsereNouvelleColonne(L"Beyond", ox::kColumnKindEdit, 5), nullptr);
  EXPECT_EQ(table->nGetNbColonnes(), 4);
}

// A column copied from another thread is made on the window's thread with the source's description and goes in
// under its new name; a column's description saved as bytes gives another column the same title and width.
TEST_F(TableWithWindow, AColumnCopiedFromAnotherThreadOrReadFromBytesTakesTheSourcesDescription) {
  CColonne* source = table->AjouteNouvelleColonne(L"Town", ox::kColumnKindEdit);
  ASSERT_NE(source, nullptr);
  source->SetTitre(L"The town");
  source->m_nLargeurInitiale = 123;
  CColonne* copy = nullptr;
  FromAnotherThread([&] { copy = table->pclCopieColonne(*source, L"Town2"); });
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(table->nGetNbColonnes(), 2);
  EXPECT_EQ(table->pclGetColonne(1), copy);
  EXPECT_STREQ(copy->pszGetNom(), L"Town2");
  EXPECT_STREQ(copy->sGetTitre().psz(), L"The town");
  EXPECT_EQ(copy->nGetLargeurInitiale(), 123);

  CTampon bytes;
  source->SauveDansTampon(bytes);
  ASSERT_GT(bytes.nTaille(), 0u);
  CColonne* read = table->pclCreeColonneParType(L"Other", ox::kColumnKindEdit);
  ASSERT_NE(read, nullptr);
  read->ChargeDepuisTampon(bytes);
  EXPECT_STREQ(read->pszGetNom(), L"Town");
  EXPECT_STREQ(read->sGetTitre().psz(), L"The town");
  EXPECT_EQ(read->nGetLargeurInitiale(), 123);
  // Put in at an index, the table holds its own reference.
  table->InsereColonneExistante(read, 1);
  EXPECT_EQ(table->pclGetColonne(1), read);
  EXPECT_EQ(table->pclGetColonne(2), copy);
  read->Release();
  EXPECT_EQ(table->nGetNbColonnes(), 3);
}

TEST_F(TableWithWindow, ColumnMessagesThatThisProcessDidNotRequestAreIgnored) {
  CColonne* loose = table->pclCreeColonneParType(L"Loose", ox::kColumnKindEdit);
  ASSERT_NE(loose, nullptr);
  SendMessageW(table->hGetHwnd(), kMessageTableAddColumn, reinterpret_cast<WPARAM>(loose), 0);
  EXPECT_EQ(table->nGetNbColonnes(), 0);
  table->AjouteNouvelleColonne(L"Kept", ox::kColumnKindEdit);
  SendMessageW(table->hGetHwnd(), kMessageTableDeleteColumn, 0, reinterpret_cast<LPARAM>(table));
  SendMessageW(table->hGetHwnd(), kMessageTableDeleteColumn, 0, 0);
  EXPECT_EQ(table->nGetNbColonnes(), 1);
  loose->Release();
}

// ---- The description record

TEST_F(Table, EveryFieldOfTheCurrentRecordIsReadAndWrittenBackByteForByte) {
  const std::vector<uint8_t> own = OwnPart(Full());
  ASSERT_EQ(Load(*table, own), 0u);
  EXPECT_EQ(table->m_nModeSelection, 3);
  EXPECT_EQ(table->m_nColonneEtiree, 2);
  EXPECT_EQ(table->m_bModeEdition, 1);
  EXPECT_EQ(table->m_bIndicateurTri, 1);
  EXPECT_EQ(table->m_bTotauxActifs, 1);
  EXPECT_STREQ(table->sGetLibelleLigneSpeciale(4).psz(), L"Last");
  EXPECT_EQ(table->m_bTransposee, 1);
  EXPECT_DOUBLE_EQ(table->m_dAngleEntete, 45.5);
  ASSERT_NE(table->pclGetParamTirer(), nullptr);
  EXPECT_TRUE(table->bTirerPourRafraichirActif());
  EXPECT_STREQ(table->pclGetParamTirer()->pszGetNomFenetre(), L"WIN_PULL");
  EXPECT_TRUE(table->EnsembleBloque().bContient(70));
  EXPECT_EQ(table->m_nValeurElementsEnFin, 0x123456789LL);
  EXPECT_STREQ(table->m_sFenetreDetailLigne.psz(), L"WIN_DETAIL");
  EXPECT_EQ(table->m_bDeroulementSurvol, 1);
  EXPECT_EQ(Saved(*table), own);
}

TEST_F(Table, ColumnsAreMadeFromTheirKindAndNameAndReadTheirOwnRecords) {
  TablePart part;
  part.Column(L"Code", Edit(L"cellCode"), 80).Column(L"Town", Edit(L"cellTown"));
  part.columns[1].title = L"The town";
  part.columns[1].visible = 0;
  part.columns[1].options[5] = 1;  // frozen
  ASSERT_EQ(Load(*table, OwnPart(part)), 0u);
  ASSERT_EQ(table->nGetNbColonnes(), 2);
  CColonne* code = table->pclGetColonne(0);
  CColonne* town = table->pclGetColonne(1);
  EXPECT_STREQ(code->pszGetNom(), L"Code");
  EXPECT_EQ(code->nGetTypeCellule(), 2);
  EXPECT_EQ(code->nGetLargeurInitiale(), 80);
  EXPECT_EQ(code->nGetIdentifiant(), part.columns[0].identifier);
  EXPECT_STREQ(town->sGetTitre().psz(), L"The town");
  EXPECT_EQ(town->m_bVisible, 0);
  EXPECT_EQ(town->m_bFigee, 1);
  EXPECT_EQ(table->nGetColonneAffichee(1), 1);
  // Read again, the record gives the same columns; the old ones go first.
  ASSERT_EQ(Load(*table, Saved(*table)), 0u);
  EXPECT_EQ(table->nGetNbColonnes(), 4);
}

TEST_F(Table, OldSelectionCodesAreConvertedAndOnlyAStoredFiveIsTheEditMode) {
  struct Case {
    uint32_t stored;
    int32_t mode;
    int32_t editMode;
  };
  for (const Case& c : {Case{1, 3, 0}, Case{0, 5, 0}, Case{2, 4, 0}, Case{5, 5, 1}, Case{3, 3, 0}}) {
    CChampTable* t = NewTable();
    ASSERT_EQ(Load(*t, Version611(c.stored)), 0u) << c.stored;
    EXPECT_EQ(t->m_nModeSelection, c.mode) << c.stored;
    EXPECT_EQ(t->m_nModeSelectionDecrit, c.mode) << c.stored;
    EXPECT_EQ(t->m_bModeEdition, c.editMode) << c.stored;
    // Older records keep the defaults of the later fields: remember layout off, option M off, option N 2.
    EXPECT_EQ(t->m_bMemoriseDisposition, 0);
    EXPECT_EQ(t->m_nOptionM, 0);
    EXPECT_EQ(t->m_nOptionN, 2);
    EXPECT_EQ(t->m_bTotauxAffiches, 1);
    t->nLibereReference();
  }
}

TEST_F(Table, VersionsOutsideTheRangeAreRefused) {
  for (auto [version, error] : {std::pair<uint32_t, uint32_t>{604, kErrorTooOld}, {713, kErrorTooNew}}) {
    std::vector<uint8_t> own = Version611(1);
    memcpy(own.data() + ListPartOf(TablePart()).size(), &version, 4);
    EXPECT_EQ(Load(*table, own), error) << version;
    EXPECT_EQ(table->m_nModeSelection, 4);
  }
  for (uint32_t version : {605u, 712u}) {
    TablePart part;
    part.tableVersion = version;
    EXPECT_EQ(Load(*table, OwnPart(part)), 0u) << version;
  }
}

TEST_F(Table, ALaterRecordWithUnknownBytesInItsBlockLoadsAndTheStreamEndsWhereTheBlockDoes) {
  TablePart part;
  part.laterTableFields = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  part.expandOnHover = 1;
  std::vector<uint8_t> own = OwnPart(part);
  // A byte of the next control follows.
  own.push_back(0x5A);
  uint32_t reste = 0;
  ASSERT_EQ(Load(*table, own, &reste), 0u);
  EXPECT_EQ(reste, 1u);
  EXPECT_EQ(table->m_bDeroulementSurvol, 1);
}

TEST_F(Table, TheSpecialRowsComeBeforeTheColumnHidingOptionOnlyWhenTheTotalsAreActive) {
  TablePart part;
  part.specialCaptions[1] = L"Sum";
  part.columnHiding = 0;
  for (int active : {0, 1}) {
    part.totalsActive = active;
    CChampTable* t = NewTable();
    ASSERT_EQ(Load(*t, OwnPart(part)), 0u) << active;
    EXPECT_STREQ(t->sGetLibelleLigneSpeciale(1).psz(), L"Sum");
    EXPECT_EQ(t->m_bColonnesMasquables, 0);
    EXPECT_EQ(Saved(*t), OwnPart(part));
    t->nLibereReference();
  }
}

// The captions of the calculated rows are kept only when a shown column has one: a check-box column alone does not
// make the record count them.
TEST_F(Table, TheCalculatedRowsCaptionsAreSavedOnlyWhenAColumnShowsOne) {
  TablePart part;
  part.Column(L"Code", Edit(L"cellCode"));
  for (bool calculated : {false, true}) {
    CChampTable* written = NewTable();
    ASSERT_EQ(Load(*written, OwnPart(part)), 0u);
    ASSERT_NE(written->AjouteNouvelleColonne(L"Done", ox::kColumnKindCheckBox), nullptr);
    written->ActiveTotal(0, 1, true);
    ASSERT_EQ(written->m_bTotauxActifs, 1);
    written->m_totaux.SetLibelle(1, L"Rows");
    CXError error;
    if (calculated)
      ASSERT_GE(written->nAjouteTotalPersonnalise(0, L"Margin", L"", L"", L"", &error), 0);
    else
      written->m_totaux.SetLibelle(5, L"Margin");
    CChampTable* read = NewTable();
    ASSERT_EQ(Load(*read, Saved(*written)), 0u) << calculated;
    EXPECT_STREQ(read->sGetLibelleLigneSpeciale(1).pszOuVide(), L"Rows") << calculated;
    EXPECT_STREQ(read->sGetLibelleLigneSpeciale(5).pszOuVide(), calculated ? L"Margin" : L"") << calculated;
    written->nLibereReference();
    read->nLibereReference();
  }
}

// The grid of header cells is written under titles that are not slanted (or stand on the left), and a grid that
// reads back without rows is none, its flag cleared.
TEST_F(Table, TheHeaderGridIsWrittenOnlyUnderUnslantedTitlesAndAGridWithoutRowsIsNone) {
  struct Case {
    double angle;
    int32_t transposed;
    int32_t rows;
    int32_t kept;
  };
  TablePart part;
  part.Column(L"Code", Edit(L"cellCode"));
  for (const Case& c : {Case{0.0, 0, 1, 1}, Case{30.0, 0, 1, 0}, Case{30.0, 1, 1, 1}, Case{0.0, 0, 0, 0}}) {
    CChampTable* written = NewTable();
    ASSERT_EQ(Load(*written, OwnPart(part)), 0u);
    written->m_pclGrilleEntete = new CGrilleEntete(*written, 1);
    written->m_pclGrilleEntete->SetNbLignes(c.rows);
    written->m_bGrilleEntete = 1;
    written->m_dAngleEntete = c.angle;
    written->m_bTransposee = c.transposed;
    CChampTable* read = NewTable();
    ASSERT_EQ(Load(*read, Saved(*written)), 0u) << c.angle << " " << c.rows;
    EXPECT_EQ(read->m_bGrilleEntete, c.kept) << c.angle << " " << c.transposed << " " << c.rows;
    EXPECT_EQ(read->m_pclGrilleEntete != nullptr, c.kept != 0) << c.angle << " " << c.transposed << " " << c.rows;
    written->nLibereReference();
    read->nLibereReference();
  }
}

TEST_F(Table, EveryCutOfTheTablesPartAndEveryOversizedCountOrBlockFailsWith10011) {
  TablePart part = Full();
  part.Column(L"Code", Edit(L"cellCode"));
  const std::vector<uint8_t> own = OwnPart(part);
  const size_t start = ListPartOf(part).size();
  for (size_t n = start; n < own.size(); ++n) {
    CChampTable* t = NewTable();
    EXPECT_EQ(Load(*t, std::vector<uint8_t>(own.begin(), own.begin() + ptrdiff_t(n))), kErrorCut) << n;
    t->nLibereReference();
  }
  // A column count beyond what remains.
  std::vector<uint8_t> many = Version611(1);
  const uint32_t huge = 0x10000000;
  memcpy(many.data() + many.size() - 4, &huge, 4);
  EXPECT_EQ(Load(*table, many), kErrorCut);
  // A block that declares more than the record holds.
  std::vector<uint8_t> wide = OwnPart(TablePart());
  const size_t block = start + 16 * 4 + 4;  // after the fields up to the reserved word, and the column count
  uint32_t size = 0;
  memcpy(&size, wide.data() + block, 4);
  ASSERT_EQ(size, wide.size() - block);
  size += 1;
  memcpy(wide.data() + block, &size, 4);
  EXPECT_EQ(Load(*table, wide), kErrorCut);
}

TEST_F(Table, SpecialRowBlocksOutsideTheirVersionsAndCutBreakRecordsAreRefused) {
  TablePart part;
  const std::vector<uint8_t> own = OwnPart(part);
  const size_t block = ListPartOf(part).size() + 17 * 4;
  // The special rows follow the size word, the two totals words and the column-hiding word.
  const size_t rows = block + 4 * 4;
  uint32_t version = 0;
  memcpy(&version, own.data() + rows, 4);
  ASSERT_EQ(version, 1u);
  for (auto [v, error] : {std::pair<uint32_t, uint32_t>{0, kErrorTooOld}, {102, kErrorTooNew}}) {
    std::vector<uint8_t> bad = own;
    memcpy(bad.data() + rows, &v, 4);
    EXPECT_EQ(Load(*table, bad), error) << v;
  }
  // A break whose record holds only its size word is cut, and so is a header grid's flag without its record.
  const uint32_t one = 1;
  TablePart withBreaks;
  withBreaks.tableVersion = 622;
  withBreaks.laterTableFields = {0, 0, 0, 0};  // room for a break's size word
  std::vector<uint8_t> breaks = OwnPart(withBreaks);
  memcpy(breaks.data() + breaks.size() - 8, &one, 4);
  EXPECT_EQ(Load(*table, breaks), kErrorCut);
  TablePart withGrid;
  withGrid.tableVersion = 631;
  std::vector<uint8_t> grid = OwnPart(withGrid);
  memcpy(grid.data() + grid.size() - 4, &one, 4);
  EXPECT_EQ(Load(*table, grid), kErrorCut);
}

// ---- The column's own record

// A column of a new table read from the authoring layer's record of that column; the error's number, 0 when it
// loaded and used every byte.
uint32_t LoadColumn(CColonne& column, const ox::authoring::TableColumnRecord& record) {
  ox::authoring::RecordWriter out;
  record.Write(out);
  const std::vector<uint8_t> bytes = out.Take();
  CFluxMemoire flux;
  flux.Ecrit(bytes.data(), uint32_t(bytes.size()));
  flux.nRembobine();
  try {
    column.LitDescription(flux);
  } catch (CXError& e) {
    return e.nIdentifiant;
  }
  EXPECT_EQ(flux.nReste(), 0u);
  return 0;
}

ox::authoring::TableColumnRecord ColumnRecord(uint32_t version) {
  TablePart part;
  part.Column(L"Town", Edit(L"cellTown"), 70);
  ox::authoring::TableColumnRecord record = part.columns[0];
  record.version = version;
  return record;
}

// A title in 8-bit text is read in the code page of its table's texts: 0xFD is a dotless i in the Turkish one.
TEST_F(Table, AColumnsEightBitTitleIsReadInItsTablesCodePage) {
  CColonne* column = table->AjouteNouvelleColonne(L"Old", ox::kColumnKindEdit);
  ASSERT_NE(column, nullptr);
  const auto record = [] {
    ox::authoring::RecordWriter out;
    out.Word(601);
    out.Text(L"Town");
    out.Word64(0);
    out.Word(70);
    out.Raw("K\xFDz", 4);  // with its terminating zero
    for (int i = 0; i < 8; ++i) out.Word(0);
    out.Text(L"");
    return out.Take();
  }();
  const uint32_t before = nPageCodeApplication;
  for (auto [page, title] : {std::pair<uint32_t, const wchar_t*>{0, L"K\u00FDz"}, {1254, L"K\u0131z"}}) {
    nPageCodeApplication = page;
    CFluxMemoire flux;
    flux.Ecrit(record.data(), uint32_t(record.size()));
    flux.nRembobine();
    column->LitDescription(flux);
    EXPECT_STREQ(column->sGetTitre().psz(), title) << page;
  }
  nPageCodeApplication = before;
}

// So is a special row's caption: the first one's empty text becomes an 8-bit one, and the two blocks around it
// grow by the three bytes that it gains.
TEST_F(Table, ASpecialRowsEightBitCaptionIsReadInItsTablesCodePage) {
  std::vector<uint8_t> own = OwnPart(TablePart());
  const size_t block = ListPartOf(TablePart()).size() + 16 * 4 + 4;  // no column
  const size_t caption = block + 32;  // the totals, the column hiding, the rows' version, size and count, a version
  ASSERT_EQ(own[caption], 0);
  own.erase(own.begin() + ptrdiff_t(caption));
  const uint8_t text[] = {'K', 0xFD, 'z', 0};
  own.insert(own.begin() + ptrdiff_t(caption), std::begin(text), std::end(text));
  for (size_t at : {block, block + 20}) {
    uint32_t size = 0;
    memcpy(&size, own.data() + at, 4);
    size += 3;
    memcpy(own.data() + at, &size, 4);
  }
  const uint32_t before = nPageCodeApplication;
  for (auto [page, title] : {std::pair<uint32_t, const wchar_t*>{0, L"K\u00FDz"}, {1254, L"K\u0131z"}}) {
    nPageCodeApplication = page;
    CChampTable* t = NewTable();
    ASSERT_EQ(Load(*t, own), 0u) << page;
    EXPECT_STREQ(t->sGetLibelleLigneSpeciale(0).psz(), title) << page;
    t->nLibereReference();
  }
  nPageCodeApplication = before;
}

TEST_F(Table, AColumnReadsEachFieldFromTheVersionThatBroughtItAndRefusesOthers) {
  CColonne* column = table->AjouteNouvelleColonne(L"Old", ox::kColumnKindEdit);
  ASSERT_NE(column, nullptr);
  // A first version ends with the link: no cell control part, no trailer.
  ox::authoring::TableColumnRecord first = ColumnRecord(601);
  first.link = L"TOWN.NAME";
  first.options[0] = 7;  // a text kind above 4 reads as 0
  ASSERT_EQ(LoadColumn(*column, first), 0u);
  EXPECT_STREQ(column->pszGetNom(), L"Town");
  EXPECT_EQ(column->nGetLargeurInitiale(), 70);
  EXPECT_EQ(column->nGetLargeur(), table->nDpiDepuis96(70));
  EXPECT_EQ(column->m_nGenreTexte, 0);
  EXPECT_EQ(column->m_bLiee, 1);
  // Word wrap: on for records before the block, off for those of the block before its own field.
  for (auto [version, wrap] : {std::pair<uint32_t, int32_t>{605, 1}, {606, 0}, {608, 0}}) {
    ox::authoring::TableColumnRecord record = ColumnRecord(version);
    record.visible = 0;
    ASSERT_EQ(LoadColumn(*column, record), 0u) << version;
    EXPECT_EQ(column->m_bRetourLigne, wrap) << version;
    EXPECT_EQ(column->m_bVisible, 0) << version;
    EXPECT_EQ(column->m_bLiee, 0) << version;
  }
  EXPECT_EQ(LoadColumn(*column, ColumnRecord(600)), kErrorTooOld);
  EXPECT_EQ(LoadColumn(*column, ColumnRecord(706)), kErrorTooNew);
  // The current record gives the fields of its block.
  ox::authoring::TableColumnRecord current = ColumnRecord(616);
  current.options = {2, 0, 20, 0, 0, 1, 0, 0};
  current.ellipsis = 0x8000;
  current.image = L"town.png";
  current.property326 = 1;
  ASSERT_EQ(LoadColumn(*column, current), 0u);
  EXPECT_EQ(column->m_bFigee, 1);
  EXPECT_EQ(column->m_nEllipse, 0x8000u);
  EXPECT_STREQ(column->m_clImage.sGetNom().psz(), L"town.png");
}

}  // namespace
}  // namespace ox::test
