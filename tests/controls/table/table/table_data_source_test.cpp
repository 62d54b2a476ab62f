// A table on a data file of the stand-in host's engine: its rows read from the records through its binding (all of
// them into memory rows, or a window of them that moves as the rows scroll), and the current row written back into
// its record: a modification, a null value, and the row being added, which an error of the engine cancels.
#include <windows.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <ox220obj/value.h>

#include "../../base/data/counted_element.h"
#include "../../base/data/source_window.h"
// After the painting fixture: it names gtest's namespace as the test fakes' namespace would hide it.
#include "../../base/standard_fixture.h"
#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/edit/edit/edit.h"
#include "controls/media/image/image.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_data_source.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "data/data_engine.h"
#include "support/pump.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

constexpr uint32_t kErrorDisplayRefused = 10456;
constexpr int32_t kDiskFull = 70999;

std::wstring Text(const CValeur* value) {
  if (!value) return L"(none)";
  CValeur holder;
  const wchar_t* text = pszValeurEnChaine(*value, holder);
  return text ? text : L"";
}

// The file PEOPLE, alone in the engine: NAME a unique key, AGE, CITY a key with duplicates, and `count` records
// P1, 21, Town1 to Pn, 20 + n, Townn.
void CreatePeople(int64_t count) {
  data::ResetDatabase();
  ASSERT_TRUE(data::CreateDataFile(L"PEOPLE", {{.name = L"NAME", .key = QfKey::kUnique},
                                               {.name = L"AGE", .type = QfType::kInt32},
                                               {.name = L"CITY", .key = QfKey::kDuplicates}}));
  for (int64_t i = 1; i <= count; ++i)
    ASSERT_TRUE(
        data::AddRecord(L"PEOPLE", {L"P" + std::to_wstring(i), std::to_wstring(20 + i), L"Town" + std::to_wstring(i)}));
}

// A table of three edit columns bound to the items NAME, AGE and CITY of the file PEOPLE (NAME a unique key), with
// `kPeople` records, read in the file's order.
class TableOnSource : public ::testing::TestWithParam<int32_t> {
 protected:
  static constexpr int64_t kPeople = 60;

  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    CreatePeople(kPeople);
    context = data::NewContext();
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &object), S_OK);
    table = object->pclGetChamp()->pclGetChampTable();
    table->m_nModeContenu = GetParam();
    table->m_sSource.Affecte(L"PEOPLE");
    // Without a window no timer reads the later blocks: a loaded table takes every record in its first block.
    table->m_nNbLignesPage = Bound() ? 20 : 100;
    for (const wchar_t* item : {L"NAME", L"AGE", L"CITY"}) {
      table->AjouteNouvelleColonne(item, kColumnKindEdit);
      table->pclGetColonne(table->m_nNbColonnes - 1)->SetLiaison(item);
    }
  }
  void TearDown() override {
    if (table) {
      table->LibereContenu();
      table->nLibereReference();
    }
    if (window) window->nLibereReference();
    if (context) context->nLibereReference();
    data::ClearFailures();
    data::ResetDatabase();
  }
  bool Bound() const { return GetParam() == kListRowsBound; }
  // Puts the control in a window out of window mode, where a table sorts and filters the rows that no binding
  // holds; the window outlives the control.
  void HoldInAWindow(CChamp& champ) {
    window = new CFenetre(true);
    champ.Hierarchie().pclFenetreMere = window;
  }
  void Fill() {
    CXError error;
    ASSERT_TRUE(table->m_clLiaison.bLieEtRemplit(table->pclGetCibleParcours(), 0, 0, context, &error))
        << error.nIdentifiant;
    if (Bound()) {
      table->m_clLiaison.ArreteChargement();
      table->m_clLiaison.RepartDuDebut(20);
    }
    // As the refresh of a window does, the table counts its rows again.
    table->ActualiseNbLignes(1);
  }
  std::wstring Cell(int32_t column, int64_t row) { return Text(table->pclGetValeurCellule(column, row, 0)); }
  int64_t Rows() { return table->nGetNbLignesTotal(); }

  CContexteQF* context = nullptr;
  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
};

TEST_P(TableOnSource, EveryRecordIsARowOfItsColumnsItems) {
  Fill();
  ASSERT_EQ(Rows(), kPeople);
  for (int64_t row : {0, 7, 19}) {
    EXPECT_EQ(Cell(0, row), L"P" + std::to_wstring(row + 1));
    EXPECT_EQ(Cell(1, row), std::to_wstring(21 + row));
    EXPECT_EQ(Cell(2, row), L"Town" + std::to_wstring(row + 1));
  }
  if (!Bound()) {
    EXPECT_EQ(Cell(0, kPeople - 1), L"P" + std::to_wstring(kPeople));
    return;
  }
  // A bound table holds the records of its window alone: the rows below it are read as they scroll into view.
  EXPECT_EQ(Cell(0, 45), L"(none)");
  data::ResetCounts();
  table->m_clLiaison.nDefile(30, nullptr, false);
  EXPECT_GT(data::EngineCounts().reads, 0);
  EXPECT_EQ(Cell(0, 45), L"P46");
  EXPECT_EQ(Cell(2, 45), L"Town46");
}

// The size of a table's content measures the rows in view, which a bound table reads first when its binding does not
// hold their records yet: the same width as once they are held.
TEST_P(TableOnSource, TheContentSizeMeasuresTheRowsInViewThoughTheBindingHadNotReadThem) {
  Fill();
  table->m_nPremiereLigneVisible = 40;
  table->m_nNbLignesAffichees = 5;
  SIZE before{};
  ASSERT_TRUE(table->bGetTailleContenu(before));
  if (Bound()) table->m_clLiaison.nDefile(30, nullptr, false);
  EXPECT_EQ(Cell(0, 44), L"P45");
  SIZE held{};
  ASSERT_TRUE(table->bGetTailleContenu(held));
  EXPECT_EQ(before.cx, held.cx);
  EXPECT_EQ(before.cy, held.cy);
}

// Before a row is edited the source is put back on the row's record, wherever code moved it meanwhile; a table in
// memory leaves it where it is.
TEST_P(TableOnSource, EditingARowPutsTheSourceBackOnItsRecord) {
  Fill();
  ASSERT_GT(Rows(), 5);
  const auto current = [&] {
    int64_t number = 0;
    return context->bNumeroCourant(L"PEOPLE", &number) ? data::ReadItem(L"PEOPLE", number, L"NAME") : L"";
  };
  const auto moveTo = [&](const wchar_t* name) {
    CValeur value;
    value.SetChaine(name);
    return context->bCherche(L"PEOPLE", L"NAME", &value, ox::kQfSearchExact) != 0;
  };
  table->m_nLigneCurseur = 3;
  ASSERT_TRUE(moveTo(L"P9"));
  ASSERT_EQ(current(), L"P9");
  EXPECT_TRUE(table->bSynchroniseEnregistrement());
  EXPECT_EQ(current(), L"P4");
  ASSERT_TRUE(moveTo(L"P9"));
  table->m_nModeContenu = kListRowsInMemory;
  EXPECT_TRUE(table->bSynchroniseEnregistrement());
  EXPECT_EQ(current(), L"P9") << "a table in memory";
  table->m_nModeContenu = GetParam();
}

TEST_P(TableOnSource, AColumnWithoutAnItemTakesWhatItsControlHoldsWhenARecordIsRead) {
  table->AjouteNouvelleColonne(L"DONE", kColumnKindProgress);
  CChamp* control = table->pclGetColonne(3)->pclGetChampCellule();
  ASSERT_NE(control, nullptr);
  CValeur held;
  held.SetEntier(42);
  control->SetValeurChamp(held);
  CValeur readBack;
  control->GetValeurChamp(readBack);
  ASSERT_EQ(Text(&readBack), L"42");
  Fill();
  ASSERT_GT(Rows(), 1);
  for (int64_t row : {int64_t{0}, int64_t{1}}) {
    EXPECT_EQ(Cell(3, row), L"42") << row;
    EXPECT_EQ(Cell(0, row), L"P" + std::to_wstring(row + 1)) << row;
  }
}

TEST_P(TableOnSource, AModifiedRowIsWrittenIntoItsRecordAndANullValueMarksTheFieldNull) {
  Fill();
  // The user stands on the row and changes two of its cells.
  table->SetLigneCurseur(3, 0);
  table->SetValeurCellule(1, 3, CValeur(99));
  CValeur blank(L"");
  blank.AjouteDrapeaux(VAL_NULL);
  table->SetValeurCellule(2, 3, blank);
  CXError error;
  ASSERT_TRUE(table->EnregistreLigne(kWriteRowModify, false, &error)) << error.nIdentifiant;
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 4, L"AGE"), L"99");
  EXPECT_TRUE(data::ItemIsNull(L"PEOPLE", 4, L"CITY"));
  EXPECT_FALSE(data::ItemIsNull(L"PEOPLE", 4, L"AGE"));
  // The other records are as they were, and the row shows its record.
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 5, L"AGE"), L"25");
  EXPECT_FALSE(data::ItemIsNull(L"PEOPLE", 5, L"CITY"));
  EXPECT_EQ(Cell(1, 3), L"99");
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), kPeople);
}

TEST_P(TableOnSource, AnAddedRowBecomesARecordAndARealRow) {
  Fill();
  const int64_t before = Rows();
  const CValeur values[] = {CValeur(L"Newcomer"), CValeur(30), CValeur(L"Harbour")};
  const int64_t row = Bound() ? table->nAjouteLigne(values, 0) : table->nDebuteAjout();
  ASSERT_NE(row, -1);
  if (!Bound())
    for (int32_t c = 0; c < 3; ++c) table->SetValeurCellule(c, row, values[c]);
  EXPECT_TRUE(table->bEstLigneEnAjout(row));
  EXPECT_EQ(Rows(), before + 1);
  CXError error;
  ASSERT_TRUE(table->EnregistreLigne(kWriteRowAdd, false, &error)) << error.nIdentifiant;
  EXPECT_FALSE(table->bEstLigneEnAjout(row));
  ASSERT_EQ(data::RecordCount(L"PEOPLE"), kPeople + 1);
  EXPECT_EQ(data::ReadItem(L"PEOPLE", kPeople + 1, L"NAME"), L"Newcomer");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", kPeople + 1, L"CITY"), L"Harbour");
  EXPECT_EQ(table->m_source.nLignesAjoutees, 1);
  if (!Bound()) {
    EXPECT_EQ(Rows(), before + 1);
    EXPECT_EQ(Cell(0, row), L"Newcomer");
  }
}

// The row being added keeps its cells aside from the rows: a column put in or taken out while it is typed moves its
// cells with the columns, so that each value stays in its column and is written into that column's item.
TEST_P(TableOnSource, TheRowBeingAddedKeepsEachValueInItsColumnWhenColumnsChange) {
  Fill();
  const int64_t row = table->nDebuteAjout();
  ASSERT_NE(row, -1);
  const CValeur values[] = {CValeur(L"Newcomer"), CValeur(30), CValeur(L"Harbour")};
  for (int32_t c = 0; c < 3; ++c) table->SetValeurCellule(c, row, values[c]);
  ASSERT_NE(table->InsereNouvelleColonne(L"NOTE", kColumnKindEdit, 0), nullptr);
  ASSERT_EQ(table->m_nNbColonnes, 4);
  EXPECT_EQ(Cell(0, row), L"");
  EXPECT_EQ(Cell(1, row), L"Newcomer");
  EXPECT_EQ(Cell(3, row), L"Harbour");
  ASSERT_TRUE(table->bSupprimeColonne(2));
  ASSERT_EQ(table->m_nNbColonnes, 3);
  EXPECT_EQ(Cell(1, row), L"Newcomer");
  EXPECT_EQ(Cell(2, row), L"Harbour");
  if (Bound()) return;  // the browsed table reads its records again once it has a window
  CXError error;
  ASSERT_TRUE(table->EnregistreLigne(kWriteRowAdd, false, &error)) << error.nIdentifiant;
  ASSERT_EQ(data::RecordCount(L"PEOPLE"), kPeople + 1);
  EXPECT_EQ(data::ReadItem(L"PEOPLE", kPeople + 1, L"NAME"), L"Newcomer");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", kPeople + 1, L"CITY"), L"Harbour");
}

// An error of the engine on the addition, injected or its own (a unique key taken), cancels the row being added and
// comes back to the caller with the engine's number; the file keeps its records.
TEST_P(TableOnSource, AnEngineErrorOnAnAddCancelsTheAddedRowAndRaisesTheError) {
  Fill();
  const int64_t before = Rows();
  struct Case {
    const wchar_t* name;
    bool injected;
  };
  for (const Case& c : {Case{L"Fresh", true}, Case{L"P2", false}}) {
    SCOPED_TRACE(c.name);
    if (c.injected) data::FailCall(L"bAjoute", kDiskFull, L"The disk is full.");
    const int64_t row = table->nDebuteAjout();
    ASSERT_NE(row, -1);
    table->SetValeurCellule(0, row, CValeur(c.name));
    CXError error;
    EXPECT_FALSE(table->EnregistreLigne(kWriteRowAdd, false, &error));
    if (c.injected) EXPECT_EQ(error.nIdentifiant, static_cast<uint32_t>(kDiskFull));
    EXPECT_NE(error.nIdentifiant, 0u);
    EXPECT_FALSE(table->bEstLigneEnAjout(row));
    EXPECT_EQ(table->m_source.pclCellulesAjout, nullptr);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(table->m_nLigneCurseur, -1);
    EXPECT_EQ(data::RecordCount(L"PEOPLE"), kPeople);
    EXPECT_EQ(table->m_source.nLignesAjoutees, 0);
  }
  // The engine writes again once its error has passed.
  const int64_t row = table->nDebuteAjout();
  table->SetValeurCellule(0, row, CValeur(L"Later"));
  CXError error;
  EXPECT_TRUE(table->EnregistreLigne(kWriteRowAdd, false, &error)) << error.nIdentifiant;
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), kPeople + 1);
}

TEST_P(TableOnSource, AFailedModificationRaisesTheErrorAndLeavesTheRecord) {
  Fill();
  data::FailCall(L"bModifie", kDiskFull, L"The disk is full.");
  table->SetLigneCurseur(2, 0);
  table->SetValeurCellule(1, 2, CValeur(7));
  CXError error;
  EXPECT_FALSE(table->EnregistreLigne(kWriteRowModify, false, &error));
  EXPECT_EQ(error.nIdentifiant, static_cast<uint32_t>(kDiskFull));
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 3, L"AGE"), L"23");
  // The bracket was closed: the next write goes through.
  CXError again;
  EXPECT_TRUE(table->EnregistreLigne(kWriteRowModify, false, &again)) << again.nIdentifiant;
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 3, L"AGE"), L"7");
}

// A row whose record the source cannot stand on again (another program deleted it, or the engine refuses the
// restore) is not written at all: the record that the source stood on before keeps its values.
TEST_P(TableOnSource, ARowWhoseRecordCannotBeFoundAgainWritesIntoNoOtherRecord) {
  Fill();
  // A first write leaves the source on the second record.
  table->SetLigneCurseur(1, 0);
  table->SetValeurCellule(1, 1, CValeur(50));
  CXError first;
  ASSERT_TRUE(table->EnregistreLigne(kWriteRowModify, false, &first)) << first.nIdentifiant;
  struct Case {
    const wchar_t* name;
    int64_t row;
    bool deletedOutside;
  };
  for (const Case& c : {Case{L"deleted by another program", 3, true}, Case{L"restore refused", 5, false}}) {
    SCOPED_TRACE(c.name);
    table->SetLigneCurseur(c.row, 0);
    table->SetValeurCellule(1, c.row, CValeur(77));
    if (c.deletedOutside)
      ASSERT_TRUE(data::DeleteRecord(L"PEOPLE", c.row + 1));
    else
      data::FailCall(L"bRestaurePosition", kDiskFull, L"The disk is full.");
    CXError error;
    EXPECT_FALSE(table->EnregistreLigne(kWriteRowModify, false, &error));
    EXPECT_NE(error.nIdentifiant, 0u);
    EXPECT_EQ(data::ReadItem(L"PEOPLE", 2, L"NAME"), L"P2");
    EXPECT_EQ(data::ReadItem(L"PEOPLE", 2, L"AGE"), L"50");
    if (!c.deletedOutside) EXPECT_EQ(data::ReadItem(L"PEOPLE", c.row + 1, L"AGE"), L"26");
  }
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), kPeople - 1);
}

// Deleting a row deletes its record; a refusal of the engine keeps both and comes back to the caller.
// A cell whose value its item cannot hold (a text in a number item) fails the whole write with the engine's error,
// modification or addition: the record keeps every field, and the next write of a value that fits goes through.
TEST_P(TableOnSource, ACellThatItsItemRefusesFailsTheWriteAndLeavesTheRecord) {
  Fill();
  table->SetLigneCurseur(2, 0);
  table->SetValeurCellule(1, 2, CValeur(L"old enough"));
  table->SetValeurCellule(2, 2, CValeur(L"Elsewhere"));
  CXError error;
  EXPECT_FALSE(table->EnregistreLigne(kWriteRowModify, false, &error));
  EXPECT_EQ(error.nIdentifiant, static_cast<uint32_t>(kQfErrorConversion));
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 3, L"AGE"), L"23");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 3, L"CITY"), L"Town3");
  table->SetValeurCellule(1, 2, CValeur(41));
  CXError again;
  EXPECT_TRUE(table->EnregistreLigne(kWriteRowModify, false, &again)) << again.nIdentifiant;
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 3, L"AGE"), L"41");

  const int64_t before = Rows();
  const int64_t row = table->nDebuteAjout();
  ASSERT_NE(row, -1);
  table->SetValeurCellule(0, row, CValeur(L"Newcomer"));
  table->SetValeurCellule(1, row, CValeur(L"unknown"));
  CXError added;
  EXPECT_FALSE(table->EnregistreLigne(kWriteRowAdd, false, &added));
  EXPECT_EQ(added.nIdentifiant, static_cast<uint32_t>(kQfErrorConversion));
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), kPeople);
  EXPECT_FALSE(table->bEstLigneEnAjout(row));
  EXPECT_EQ(Rows(), before);
}

TEST_P(TableOnSource, ADeletedRowTakesItsRecordWithItUnlessTheEngineRefuses) {
  Fill();
  CXError error;
  ASSERT_TRUE(table->bSupprimeLigne(4, 0, &error)) << error.nIdentifiant;
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), kPeople - 1);
  EXPECT_EQ(data::ReadItem(L"PEOPLE", 5, L"NAME"), L"");
  EXPECT_EQ(Rows(), kPeople - 1);
  EXPECT_EQ(Cell(0, 4), L"P6");
  data::FailCall(L"bSupprime", kDiskFull, L"The disk is full.");
  CXError refused;
  EXPECT_FALSE(table->bSupprimeLigne(4, 0, &refused));
  EXPECT_EQ(refused.nIdentifiant, static_cast<uint32_t>(kDiskFull));
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), kPeople - 1);
  EXPECT_EQ(Rows(), kPeople - 1);
  EXPECT_EQ(Cell(0, 4), L"P6");
}

// A record whose position the engine refuses while a table reads its records into memory does not become a row
// without a record, which its first write would add to the file a second time: the fill stops there with the
// engine's error, and every row read keeps its record.
TEST_P(TableOnSource, APositionRefusedWhileTheRecordsAreReadStopsTheFillWithTheEnginesError) {
  if (Bound()) GTEST_SKIP() << "a browsed table's window holds no row without its position";
  data::FailCall(L"bSauvePosition", kDiskFull, L"The position is lost.", 5);
  CXError error;
  EXPECT_FALSE(table->m_clLiaison.bLieEtRemplit(table->pclGetCibleParcours(), 0, 0, context, &error));
  EXPECT_EQ(error.nIdentifiant, static_cast<uint32_t>(kDiskFull));
  table->ActualiseNbLignes(1);
  ASSERT_GT(Rows(), 0);
  EXPECT_LT(Rows(), kPeople);
  for (int64_t row = 0; row < Rows(); ++row) {
    table->SetLigneCurseur(row, 0);
    table->SetValeurCellule(2, row, CValeur(L"Moved"));
    CXError written;
    EXPECT_TRUE(table->EnregistreLigne(kWriteRowModify, false, &written)) << row << ": " << written.nIdentifiant;
  }
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), kPeople);
}

TEST_P(TableOnSource, WritingBackWithoutACurrentRowOrWithoutTheSourceWritesNothing) {
  Fill();
  table->SetLigneCurseur(-1, 0);
  data::ResetCounts();
  CXError error;
  EXPECT_TRUE(table->EnregistreLigne(kWriteRowModify, false, &error));
  EXPECT_EQ(data::EngineCounts().writes, 0);
  // A table whose source went cancels the row being added instead of writing it.
  const int64_t row = table->nDebuteAjout();
  ASSERT_NE(row, -1);
  table->m_clLiaison.Ferme();
  EXPECT_TRUE(table->EnregistreLigne(kWriteRowAdd, false, &error));
  EXPECT_FALSE(table->bEstLigneEnAjout(row));
  EXPECT_EQ(data::EngineCounts().writes, 0);
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), kPeople);
}

TEST_P(TableOnSource, TheSourceIsNamedWithoutCaseAndADisplayWithoutAWindowIsRefused) {
  Fill();
  EXPECT_TRUE(table->bSourceEst(L"people"));
  EXPECT_FALSE(table->bSourceEst(L"PLACES"));
  CXError error;
  table->AfficheDepuisSource(0, &error);
  EXPECT_EQ(error.nIdentifiant, kErrorDisplayRefused);
}

TEST_P(TableOnSource, AnItemOfTheSourceIsDescribedToTheColumnsOnlyWhenTheRowsAreNotInMemory) {
  Fill();
  IRubriqueQF* age = table->pclGetDescriptionRubrique(L"AGE");
  ASSERT_NE(age, nullptr);
  age->nLibere();
  EXPECT_EQ(table->pclGetDescriptionRubrique(L"WEIGHT"), nullptr) << "no such item";
  EXPECT_EQ(table->pclGetDescriptionRubrique(L""), nullptr);
  EXPECT_EQ(table->pclGetDescriptionRubrique(nullptr), nullptr);
  const int32_t mode = table->m_nModeContenu;
  table->m_nModeContenu = kListRowsInMemory;
  EXPECT_EQ(table->pclGetDescriptionRubrique(L"AGE"), nullptr) << "memory rows";
  table->m_nModeContenu = mode;
  table->m_sSource.Affecte(L"");
  EXPECT_EQ(table->pclGetDescriptionRubrique(L"AGE"), nullptr) << "no source name";
  table->m_sSource.Affecte(L"PEOPLE");
}

// Before the source is shown, each linked column reaches its item: one that the source lacks is named in the
// caller's record with the column, the link text and the source, and the check stops there.
TEST_P(TableOnSource, ALinkedColumnWhoseItemTheSourceLacksIsNamedBeforeTheSourceIsShown) {
  ASSERT_TRUE(data::CreateDataFile(L"PLACES", {{.name = L"TOWN", .key = QfKey::kUnique}}));
  Fill();
  CXError error;
  EXPECT_TRUE(table->bPrepareAccesColonnes(&error));
  EXPECT_TRUE(error.bVide());
  table->AjouteNouvelleColonne(L"Unlinked", kColumnKindEdit);
  table->AjouteNouvelleColonne(L"Town", kColumnKindEdit);
  table->pclGetColonne(4)->SetLiaison(L"PLACES.TOWN");
  EXPECT_TRUE(table->bPrepareAccesColonnes(&error)) << "an item of another file";
  for (const wchar_t* link : {L"SALARY", L"PLACES.SQUARE"}) {
    SCOPED_TRACE(link);
    table->pclGetColonne(4)->SetLiaison(link);
    CXError refused;
    EXPECT_FALSE(table->bPrepareAccesColonnes(&refused));
    EXPECT_TRUE(refused.bEchec());
    ASSERT_EQ(refused.tabIdTextes.nNombre(), 1);
    EXPECT_EQ(refused.tabIdTextes[0], uint32_t(kMessageItemNotReached));
    // The message names the column, its link text and the table's source.
    const std::wstring message = refused.pszMessage.psz ? refused.pszMessage.psz : L"";
    for (const std::wstring& part : {std::wstring(L"Town"), std::wstring(link), std::wstring(L"PEOPLE")})
      EXPECT_NE(message.find(part), std::wstring::npos) << message;
    EXPECT_FALSE(table->pclGetColonne(4)->bPrepareAccesSource(context, L"PEOPLE", nullptr)) << "no record: false only";
  }
  // Unlinked again, the column takes no part.
  table->pclGetColonne(4)->SetLiaison(L"");
  EXPECT_TRUE(table->bPrepareAccesColonnes(&error));
}

// A new row's linked cells: empty in a table whose new rows start empty, else the linked items' values in the
// current record; a column over a text item takes its value as a text.
TEST_P(TableOnSource, ANewRowsLinkedCellsStartEmptyOrTakeTheCurrentRecordsValues) {
  Fill();
  CValeur key;
  key.SetChaine(L"P9");
  ASSERT_TRUE(context->bCherche(L"PEOPLE", L"NAME", &key, ox::kQfSearchExact));
  table->LieColonnesRubriques();
  EXPECT_EQ(table->pclGetColonne(0)->m_bValeurLieeEnTexte, 1) << "NAME is a text item";
  EXPECT_EQ(table->pclGetColonne(1)->m_bValeurLieeEnTexte, 0) << "AGE is a number";
  int64_t row = table->nDebuteAjout();
  ASSERT_NE(row, -1);
  EXPECT_EQ(Cell(0, row), L"") << "a table with an input row";
  EXPECT_EQ(Cell(2, row), L"");
  table->AnnuleAjout();
  table->m_bLigneSaisie = 0;
  row = table->nDebuteAjout();
  ASSERT_NE(row, -1);
  EXPECT_EQ(Cell(0, row), L"P9");
  EXPECT_EQ(Cell(1, row), L"29");
  EXPECT_EQ(Cell(2, row), L"Town9");
  table->AnnuleAjout();
}

// An attribute column over a linked item: the value of a new row loses its trailing spaces only under the
// application's option, for the bound control's value, and when the bound control trims its texts (an edit).
TEST_P(TableOnSource, AnAttributesLinkedValueLosesItsTrailingSpacesWhereItsEditWouldTrimThem) {
  Fill();
  ASSERT_TRUE(data::AddRecord(L"PEOPLE", {L"Q1", L"30", L"Harbour   "}));
  CValeur key;
  key.SetChaine(L"Q1");
  ASSERT_TRUE(context->bCherche(L"PEOPLE", L"NAME", &key, ox::kQfSearchExact));
  table->m_bLigneSaisie = 0;
  CObjet* edit = nullptr;
  CObjet* image = nullptr;
  ASSERT_EQ(pclCreeChampParType(kEditType, &edit), S_OK);
  ASSERT_EQ(pclCreeChampParType(kImageType, &image), S_OK);
  auto* column = new CColonneAttribut(table, L"ATT_CITY");
  column->SetLiaison(L"CITY");
  const bool ownContext = gpclContexteApplication == nullptr;
  if (ownContext) gpclContexteApplication = new CContexteApplication();
  const int32_t before = gpclContexteApplication->bEstSupprimeEspacesFin();
  struct Case {
    bool option;
    CObjet* bound;
    int32_t property;
    const wchar_t* expected;
  };
  for (const Case c : {Case{true, edit, kAttributeValue, L"Harbour"}, Case{false, edit, kAttributeValue, L"Harbour   "},
                       Case{true, image, kAttributeValue, L"Harbour   "},
                       Case{true, nullptr, kAttributeValue, L"Harbour   "}, Case{true, edit, 57, L"Harbour   "}}) {
    SCOPED_TRACE(::testing::Message() << c.option
                                      << (c.bound == edit ? " edit "
                                          : c.bound       ? " image "
                                                          : " none ")
                                      << c.property);
    gpclContexteApplication->SetSupprimeEspacesFin(c.option);
    column->SetChampLie(c.bound ? c.bound->pclGetChamp() : nullptr);
    column->m_nProprieteLiee = c.property;
    CValeur value;
    ASSERT_TRUE(column->bPrepareValeurCellule(value, 0));
    EXPECT_EQ(Text(&value), c.expected);
  }
  gpclContexteApplication->SetSupprimeEspacesFin(before);
  if (ownContext) {
    gpclContexteApplication->nLibereReference();
    gpclContexteApplication = nullptr;
  }
  column->nLibereReference();
  edit->nLibereReference();
  image->nLibereReference();
}

// The binding asks the table's filter about each record that it reads: a bound table shows the records that pass.
// A table that loads its records filters its memory rows, and the rows that it reads again pass the filter again.
TEST_P(TableOnSource, TheRecordsReadAgainAreThoseThatPassTheFilter) {
  HoldInAWindow(*table);
  CConditionFiltre startsWithP1;
  startsWithP1.nPremiereColonne = startsWithP1.nDerniereColonne = 0;
  startsWithP1.nOperateur = kFilterStartsWith;
  startsWithP1.valeur = CValeur(L"P1");
  if (Bound()) {
    table->m_filtre.tabConditions.push_back(startsWithP1);
    Fill();
  } else {
    Fill();
    table->m_filtre.tabConditions.push_back(startsWithP1);
    table->AppliqueFiltre();
    EXPECT_EQ(Rows(), 11);
  }
  // P1, then P10 to P19, in the file's order; the other records are not rows.
  EXPECT_EQ(Cell(0, 0), L"P1");
  EXPECT_EQ(Cell(0, 1), L"P10");
  EXPECT_EQ(Cell(2, 1), L"Town10");
  EXPECT_EQ(Cell(0, 10), L"P19");
  EXPECT_NE(Cell(0, 11), L"P2");
  // A record added to the file meanwhile comes with the reload when it passes; one that does not stays out.
  ASSERT_TRUE(data::AddRecord(L"PEOPLE", {L"P100", L"40", L"Harbour"}));
  ASSERT_TRUE(data::AddRecord(L"PEOPLE", {L"Q7", L"41", L"Harbour"}));
  CXError error;
  table->RechargeDepuisLiaison(kReloadRows, &error, 0);
  EXPECT_EQ(error.nIdentifiant, 0u);
  if (Bound()) Fill();
  EXPECT_EQ(Cell(0, 11), L"P100");
  EXPECT_EQ(Cell(2, 11), L"Harbour");
  if (!Bound()) EXPECT_EQ(Rows(), 12);
  // Without the condition every record is a row again.
  table->m_filtre.tabConditions.clear();
  table->RechargeDepuisLiaison(kReloadRows, &error, 0);
  if (Bound()) Fill();
  EXPECT_EQ(Cell(0, 1), L"P2");
  if (!Bound()) EXPECT_EQ(Rows(), kPeople + 2);
}

// An error of the engine while the rows are read again goes into the caller's record, and the rows read before
// stay shown.
TEST_P(TableOnSource, AnEngineErrorDuringTheReloadGoesIntoTheCallersRecord) {
  Fill();
  data::FailCall(L"bPrepareParcours", kDiskFull, L"The disk is full.");
  CXError error;
  table->RechargeDepuisLiaison(kReloadRows, &error, 0);
  EXPECT_EQ(error.nIdentifiant, static_cast<uint32_t>(kDiskFull));
  table->ActualiseNbLignes(1);
  EXPECT_EQ(Rows(), kPeople) << "a refused reload loses no row";
  EXPECT_EQ(Cell(0, 0), L"P1");
  EXPECT_EQ(Cell(2, 7), L"Town8");
  // The next reload reads the records again.
  CXError again;
  table->RechargeDepuisLiaison(kReloadRows, &again, 0);
  EXPECT_EQ(again.nIdentifiant, 0u);
  if (Bound()) Fill();
  EXPECT_EQ(Cell(0, 0), L"P1");
}

// A table that follows a parent record through its linked item (the item its binding filters on, here CITY): the
// row being added takes the parent's value in the column bound to that item, and the record added keeps it. Without
// such a column the value goes straight into the source's record.
TEST_P(TableOnSource, TheLinkedItemsValueGoesIntoTheAddedRowOrStraightIntoTheSource) {
  table->m_sRubriqueParcours.Affecte(L"CITY");
  table->m_clLiaison.SetFiltre(CValeur(L"Town3"));
  Fill();
  // Town3 and Town30 to Town39.
  EXPECT_EQ(Cell(2, 0), L"Town3");
  if (!Bound()) EXPECT_EQ(Rows(), 11);
  CValeur linked;
  EXPECT_EQ(table->nGetColonneLien(context, &linked), 2);
  EXPECT_EQ(Text(&linked), L"Town3");
  const int64_t row = table->nDebuteAjout();
  ASSERT_NE(row, -1);
  EXPECT_EQ(Cell(2, row), L"Town3");
  table->SetValeurCellule(0, row, CValeur(L"Child"));
  CXError error;
  ASSERT_TRUE(table->EnregistreLigne(kWriteRowAdd, false, &error)) << error.nIdentifiant;
  EXPECT_EQ(data::ReadItem(L"PEOPLE", kPeople + 1, L"NAME"), L"Child");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", kPeople + 1, L"CITY"), L"Town3");
  // Once no column shows the item, the source's record takes the value itself.
  table->pclGetColonne(2)->SetLiaison(L"");
  EXPECT_EQ(table->nGetColonneLien(context, nullptr), -1);
  table->EcritLienDansSource(context);
  IRubriqueQF* city = context->pclGetRubrique(L"PEOPLE", L"CITY");
  ASSERT_NE(city, nullptr);
  CValeur written;
  EXPECT_TRUE(city->bLitValeur(&written, 0, nullptr));
  city->nLibere();
  EXPECT_EQ(Text(&written), L"Town3");
  // A table that follows no parent has no linked column and writes nothing.
  table->m_clLiaison.SetFiltre(CValeur());
  EXPECT_EQ(table->nGetColonneLien(context, nullptr), -1);
}

// A row written into its record brings the totals up to date at once, not at the next paint.
TEST_P(TableOnSource, ARowWrittenBackBringsTheTotalsUpToDate) {
  if (Bound()) GTEST_SKIP() << "a browsed table's totals are its source's";
  static_cast<CChampSaisie*>(table->pclGetColonne(1)->pclGetChampCellule())->m_eTypeSaisie = kEditNumeric;
  table->ActiveTotal(1, 0, true);
  Fill();
  table->RecalculeTotaux();
  const auto total = [&] { return Text(table->pclGetValeurCellule(1, kTableSpecialRowFirst, 0)); };
  // 21 + 22 + ... + 80.
  ASSERT_EQ(total(), L"3030");
  table->SetLigneCurseur(0, 0);
  table->SetValeurCellule(1, 0, CValeur(121));
  CXError error;
  ASSERT_TRUE(table->EnregistreLigne(kWriteRowModify, false, &error)) << error.nIdentifiant;
  EXPECT_EQ(total(), L"3130");
  EXPECT_EQ(table->m_bTotauxPerimes, 0);
}

// A record changed in the source behind the table: the caret row reads it again, and the other rows keep what they
// show until they are read.
TEST_P(TableOnSource, TheCaretRowIsReadAgainFromItsRecord) {
  Fill();
  table->SetLigneCurseur(4, 0);
  ASSERT_TRUE(data::ChangeItem(L"PEOPLE", 5, L"CITY", L"Elsewhere"));
  ASSERT_TRUE(data::ChangeItem(L"PEOPLE", 6, L"CITY", L"Nowhere"));
  table->RelitLigneEnCours();
  EXPECT_EQ(Cell(2, 4), L"Elsewhere");
  EXPECT_EQ(Cell(2, 5), L"Town6");
  // The row being added has no record to read.
  const int64_t row = table->nDebuteAjout();
  table->SetValeurCellule(2, row, CValeur(L"Typed"));
  table->RelitLigneEnCours();
  EXPECT_EQ(Cell(2, row), L"Typed");
}

// The sort on an item browses the source in that item's order; the same order asked again reads nothing.
TEST_P(TableOnSource, ASortOnAnItemBrowsesInItsOrderOnce) {
  Fill();
  table->TrieSurRubrique(L"CITY", 0, 0);
  if (Bound()) Fill();
  // In the text order of the towns: Town1, Town10, ..., descending with direction 0.
  EXPECT_EQ(Cell(2, 0), L"Town9");
  EXPECT_EQ(table->m_nColonneTri, 2);
  data::ResetCounts();
  table->TrieSurRubrique(L"city", 0, 0);
  EXPECT_EQ(data::EngineCounts().reads, 0) << "the same order, without case";
  table->TrieSurRubrique(L"CITY", 1, kSortItemDefault);
  if (Bound()) Fill();
  EXPECT_EQ(Cell(2, 0), L"Town1");
  EXPECT_EQ(Cell(2, 1), L"Town10");
  EXPECT_TRUE(table->m_sRubriqueParcoursInitiale.bEgalSansCasse(L"CITY"));
}

// A sort on a column's item while the rows are being read only records the order for the next browse; out of a fill
// it browses at once and forgets the keys of an earlier sort on several columns.
TEST_P(TableOnSource, ASortOnABoundColumnDuringAFillOnlyRecordsItsOrder) {
  // A browsed table sorts on a column only with its window's engine context (the functions' tests cover it).
  if (Bound()) GTEST_SKIP();
  Fill();
  table->m_tabTriMultiple.Ajoute(CleTriTable{0, 1});
  table->m_tabTriMultiple.Ajoute(CleTriTable{1, 0});
  data::ResetCounts();
  table->m_bRemplissageEnCours = 1;
  const bool recorded = table->bTrieColonneLiee(2, 0, 1);
  table->m_bRemplissageEnCours = 0;
  EXPECT_TRUE(recorded);
  EXPECT_EQ(data::EngineCounts().reads, 0) << "nothing read during the fill";
  EXPECT_TRUE(table->m_sRubriqueParcours.bEgalSansCasse(L"CITY"));
  EXPECT_EQ(table->m_nColonneTri, 2);
  EXPECT_EQ(Cell(0, 0), L"P1");
  EXPECT_EQ(table->m_tabTriMultiple.nNombre(), 2);
  ASSERT_TRUE(table->bTrieColonneLiee(0, 0, 1));
  if (Bound()) Fill();
  EXPECT_EQ(Cell(0, 0), L"P9");
  EXPECT_EQ(table->m_nColonneTri, 0);
  EXPECT_EQ(table->m_tabTriMultiple.nNombre(), 0);
  EXPECT_FALSE(table->m_sRubriqueParcoursInitiale.bEgalSansCasse(L"NAME")) << "option 1 keeps the first browse's item";
}

// A title click on a browsed table's column that cannot sort (its item is no key) is answered as a click that ran:
// the rows stay in the source's order, and the selection is taken again as after a sort.
TEST_P(TableOnSource, ATitleClickOnABrowsedColumnThatCannotSortIsAnsweredAndSortsNothing) {
  if (!Bound()) GTEST_SKIP();
  Fill();
  table->SelectionneLigne(2);
  EXPECT_TRUE(table->bTrieSurColonne(1, 0));
  EXPECT_EQ(Cell(0, 0), L"P1");
  EXPECT_EQ(table->m_nColonneTri, -1);
  EXPECT_EQ(table->nGetLigneSelectionnee(0), 2) << "the selected record is found again and stays selected";
  table->DeselectionneTout();
  table->SetLigneCurseur(-1, 0);
  EXPECT_TRUE(table->bTrieSurColonne(1, 0));
  EXPECT_EQ(table->nGetLigneSelectionnee(0), 0) << "with no row noted, the first row is selected";
  table->pclGetColonne(1)->m_bVisible = 0;
  EXPECT_FALSE(table->bTrieSurColonne(1, 0)) << "a hidden column";
}

// A row without its cells writes nothing into its record: the write fails with the row's error in the caller's
// record, and the record stays as it was.
TEST_P(TableOnSource, ARowWithoutCellsFailsTheRecordWrite) {
  // A browsed table's rows below its window have no cells until they scroll into view.
  if (!Bound()) GTEST_SKIP();
  Fill();
  const int64_t missing = 45;
  ASSERT_EQ(Cell(0, missing), L"(none)");
  CXError error;
  auto* owner = static_cast<CCibleParcoursListe*>(table->pclGetCibleParcours());
  EXPECT_FALSE(static_cast<CProprietaireLiaison*>(owner)->bEcritEnregistrement(context, missing, &error));
  EXPECT_EQ(error.nIdentifiant, static_cast<uint32_t>(kErrorOutOfMemoryRow));
  EXPECT_EQ(data::RecordCount(L"PEOPLE"), kPeople);
}

// A fill from a data file fits the columns to its first records, and keeps for anchoring the difference of the
// table's reference width and its client width. The fitting widths read the same records without applying them.
TEST_P(TableOnSource, AFillFromTheSourceFitsOnItsRecordsAndKeepsTheWidthCorrection) {
  Fill();
  ASSERT_TRUE(data::AddRecord(L"PEOPLE", {L"P0 has a name long enough to widen its column", L"1", L"Town"}));
  table->Geometrie().nLargeur = 600;
  table->Geometrie().nLargeurClient = 560;
  table->Geometrie().nLargeurReference = 600;
  table->m_tabEtatLargeurs[kTableWidthSlotCorrection] = 0;
  table->RemplitDepuisSource(L"PEOPLE", 0);
  ASSERT_EQ(table->m_nNbColonnes, 3);
  EXPECT_EQ(table->m_tabEtatLargeurs[kTableWidthSlotCorrection], 40);

  // Five entries for three columns: the last two stay 0. The long name, first in its item's order, makes the
  // first column the widest.
  // The measure leaves the source on the record that the program was on.
  ASSERT_TRUE(context->bLitDernier(L"PEOPLE", L"NAME", 0));
  int64_t before = 0, after = 0;
  ASSERT_TRUE(context->bNumeroCourant(L"PEOPLE", &before));
  CValeur widths[5];
  ASSERT_TRUE(table->bGetLargeursOptimales(nullptr, widths[0], 5));
  ASSERT_TRUE(context->bNumeroCourant(L"PEOPLE", &after));
  EXPECT_EQ(after, before);
  EXPECT_GT(nValeurEntier(widths[0]), 2 * nValeurEntier(widths[2]));
  EXPECT_GT(nValeurEntier(widths[1]), 0);
  EXPECT_EQ(nValeurEntier(widths[3]), 0);
  EXPECT_EQ(nValeurEntier(widths[4]), 0);
  // Without its data file the table reads nothing: no width comes back.
  table->SetNomSource(L"NOSUCHFILE");
  EXPECT_FALSE(table->bGetLargeursOptimales(nullptr, widths[0], 5));
  EXPECT_EQ(nValeurEntier(widths[0]), 0);
}

INSTANTIATE_TEST_SUITE_P(ContentModes, TableOnSource, ::testing::Values(kListRowsFromSource, kListRowsBound),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                           return info.param == kListRowsBound ? std::string("Browsed") : std::string("Loaded");
                         });

// A memory table shows nothing from a source and reports nothing.
// Only a bound table that reads all its records at once, browsed upwards on a column's item, holds its rows in
// that column's order; in the other loading modes its rows are never taken as sorted.
TEST_P(TableOnSource, ABoundTableIsInItsColumnsOrderOnlyWhenItReadsAllItsRecords) {
  if (!Bound()) GTEST_SKIP() << "memory rows compare their cells";
  table->m_sRubriqueParcours.Affecte(L"NAME");
  table->m_clLiaison.SetNoms(L"PEOPLE", L"NAME");
  Fill();
  EXPECT_FALSE(table->bLignesTriees(0));
  table->m_bChargementPartiel = 0;
  table->m_bChargerTout = 1;
  EXPECT_TRUE(table->bLignesTriees(0));
  EXPECT_FALSE(table->bLignesTriees(1)) << "the source is not browsed on AGE";
  table->m_bParcoursCroissant = 0;
  EXPECT_FALSE(table->bLignesTriees(0)) << "browsed downwards";
  table->m_bParcoursCroissant = 1;
  table->m_bLectureDirecte = 1;
  EXPECT_FALSE(table->bLignesTriees(0)) << "a table that reads its rows directly";
}

// A bound table that reads its rows straight from its source has no row numbers: it keeps no position, refuses one
// with 10422, and offers no filter menu on its titles.
TEST_P(TableOnSource, ATableThatReadsItsRowsDirectlyKeepsNoPositionAndOffersNoFilterMenu) {
  if (!Bound()) GTEST_SKIP() << "only a bound table reads its rows directly";
  Fill();
  table->SetLigneCurseur(3, 0);
  const CChaine saved = table->sGetPositionEtSelection();
  ASSERT_FALSE(saved.bVide());
  table->m_tabEtatMenuXev[0] = 0;
  EXPECT_TRUE(table->bAfficheMenuFiltre(0, 0, 3)) << "the menu is built, though no window shows it";
  table->m_bLectureDirecte = 1;
  EXPECT_TRUE(table->sGetPositionEtSelection().bVide());
  CXError error;
  EXPECT_FALSE(table->bAppliquePositionEtSelection(saved.pszOuVide(), &error));
  EXPECT_EQ(error.nIdentifiant, uint32_t(kErrorPositionOfDirectTable));
  EXPECT_TRUE(table->bAppliquePositionEtSelection(L"", &error)) << "an empty text is nothing to apply";
  EXPECT_FALSE(table->bAfficheMenuFiltre(0, 0, 3));
}

// The values that the header's menu offers for a column are those of every record: a bound table reads the records
// outside its window for them, and its window stays where it was.
TEST_P(TableOnSource, TheValuesOfAColumnAreThoseOfEveryRecordAndTheWindowStays) {
  // Every record of the window lives in one town; the last three records in towns of their own.
  for (int64_t record = 1; record <= kPeople - 3; ++record)
    ASSERT_TRUE(data::ChangeItem(L"PEOPLE", record, L"CITY", L"Inland"));
  Fill();
  std::vector<std::wstring> values;
  table->RempliValeursColonne(2, values, 2);
  EXPECT_EQ(values, (std::vector<std::wstring>{L"Inland", L"Town58", L"Town59", L"Town60"}));
  EXPECT_EQ(Cell(0, 0), L"P1");
  if (!Bound()) return;
  EXPECT_EQ(table->m_clLiaison.nGetPremiereLigne(), 0);
  EXPECT_EQ(Cell(0, 45), L"(none)") << "the rows below the window are read as they scroll into view";
}

// A table bound to a program variable cannot write its row into the variable's element here: the write is refused
// with 6000 (the row and the table), never reported as done.
TEST_P(TableOnSource, ARowOfATableOnAVariableIsNotReportedAsWritten) {
  if (Bound()) GTEST_SKIP() << "a variable fills memory rows";
  table->m_nModeContenu = kListRowsOfVariable;
  table->m_sSource.Affecte(L":people");
  CXError error;
  ASSERT_TRUE(table->m_clLiaison.bLieEtRemplit(table->pclGetCibleParcours(), 0, 0, context, &error))
      << error.nIdentifiant;
  table->nAjouteLigneTexte(L"P1\t21\tTown1", 0);
  table->nAjouteLigneTexte(L"P2\t22\tTown2", 0);
  table->SetLigneCurseur(1, 0);
  CXError written;
  EXPECT_FALSE(table->EnregistreLigne(kWriteRowModify, false, &written));
  EXPECT_EQ(written.nIdentifiant, 6000u);
  EXPECT_NE(written.nNiveau, kErrorLevelNone);
  EXPECT_EQ(table->nGetNbLignes(), 2) << "the row stays";
}

// A table of memory rows on a window of its own, which reads its records a block at a time on its timer.
class TableLoadingOnAWindow : public EngineWindowTest {
 protected:
  static constexpr int64_t kPeople = 400;
  void SetUp() override {
    EngineWindowTest::SetUp();
    if (!HasFatalFailure()) Open(kPeople);
  }
  // The table opened over that many records, its first rows read.
  void Open(int64_t people) {
    CreatePeople(people);
    window = new SourceWindow;
    window->context = data::NewContext();
    window->runtime = &runtime;
    window->Open(POINT{40, 40});
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &object), S_OK);
    table = object->pclGetChamp()->pclGetChampTable();
    table->Hierarchie().pclFenetreMere = window;
    table->m_nModeContenu = kListRowsFromSource;
    table->m_sSource.Affecte(L"PEOPLE");
    for (const wchar_t* item : {L"NAME", L"AGE", L"CITY"}) {
      table->AjouteNouvelleColonne(item, kColumnKindEdit);
      table->pclGetColonne(table->m_nNbColonnes - 1)->SetLiaison(item);
    }
    auto& geometry = table->Geometrie();
    geometry.nLargeur96 = geometry.nLargeur = 240;
    geometry.nHauteur96 = geometry.nHauteur = 150;
    CChaine reason;
    ASSERT_TRUE(table->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
    // The window binds the table and reads its first rows; the others come block by block, on the loading's timer,
    // which this pump leaves in the queue so that the loading is at its start however fast or slow the machine is.
    PumpAllButTimers();
  }
  static void PumpAllButTimers() {
    MSG message;
    for (int n = 0; n < 20000 && (PeekMessageW(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
                                  PeekMessageW(&message, nullptr, WM_TIMER + 1, 0xFFFFFFFF, PM_REMOVE));
         ++n) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  void TearDown() override {
    CloseOnSourceWindow(table, window);
    EngineWindowTest::TearDown();
  }
  std::wstring Cell(int32_t column, int64_t row) { return Text(table->pclGetValeurCellule(column, row, 0)); }
  RuntimeTest runtime;
  SourceWindow* window = nullptr;
  CChampTable* table = nullptr;
};

// The first table on a window, with all its rows read and one of them current, draws into the system's caches.
class WarmUp : public TableLoadingOnAWindow {};
TEST_F(WarmUp, TheFirstTableOnAWindowFillsTheSystemsCaches) {
  table->ChargeLignesJusqua(-1);
  table->SelectionneLigneSeule(1);
  table->SetLigneCurseur(1, 0);
  EXPECT_EQ(table->nGetNbLignes(), kPeople);
}

// A row begun before every record is read stays after the last one: written, it is the new record's row, and the
// record read in at the place where it was begun keeps a row of its own.
TEST_F(TableLoadingOnAWindow, ARowBegunBeforeEveryRecordIsReadTakesNoOtherRowsRecord) {
  constexpr int64_t kMany = 2000;
  CloseOnSourceWindow(table, window);
  Open(kMany);
  ASSERT_TRUE(table->m_clLiaison.bChargementActif());
  const int64_t place = table->nGetNbLignes();
  ASSERT_LT(place, kMany);
  const int64_t row = table->nDebuteAjout();
  ASSERT_NE(row, -1);
  const CValeur values[] = {CValeur(L"Newcomer"), CValeur(30), CValeur(L"Harbour")};
  for (int32_t c = 0; c < 3; ++c) table->SetValeurCellule(c, row, values[c]);
  CXError error;
  ASSERT_TRUE(table->EnregistreLigne(kWriteRowAdd, false, &error)) << error.nIdentifiant;
  ASSERT_EQ(data::RecordCount(L"PEOPLE"), kMany + 1);
  EXPECT_EQ(data::ReadItem(L"PEOPLE", kMany + 1, L"NAME"), L"Newcomer");
  ASSERT_EQ(table->nGetNbLignes(), kMany + 1);
  EXPECT_EQ(Cell(0, place), L"P" + std::to_wstring(place + 1));
  EXPECT_EQ(Cell(0, kMany), L"Newcomer");
  // Each of the two rows writes into its own record.
  for (const auto& [r, age] : {std::pair<int64_t, int32_t>{place, 91}, {kMany, 92}}) {
    table->SelectionneLigneSeule(r);
    table->SetLigneCurseur(r, 0);
    ASSERT_EQ(table->nGetLigneEnCoursValide(), r);
    table->SetValeurCellule(1, r, CValeur(age));
    CXError written;
    ASSERT_TRUE(table->EnregistreLigne(kWriteRowModify, false, &written)) << written.nIdentifiant;
  }
  EXPECT_EQ(data::ReadItem(L"PEOPLE", place + 1, L"AGE"), L"91");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", kMany + 1, L"AGE"), L"92");
  EXPECT_EQ(data::ReadItem(L"PEOPLE", kMany + 1, L"NAME"), L"Newcomer");
}

// The record of the last row read so far goes before the next block, deleted by the table or by another program: the
// loading goes on from the first record that no row holds, and every record left ends in a row of its own, once.
TEST_F(TableLoadingOnAWindow, TheLastRowReadLosingItsRecordBeforeTheNextBlockStopsNoLoading) {
  constexpr int64_t kMany = 2000;
  for (const bool byTheTable : {true, false}) {
    SCOPED_TRACE(byTheTable ? "deleted by the table" : "deleted by another program");
    CloseOnSourceWindow(table, window);
    Open(kMany);
    ASSERT_NE(table->m_clLiaison.nGetTimer(), 0u);
    const int64_t last = table->nGetNbLignes() - 1;
    ASSERT_GT(last, 0);
    ASSERT_LT(last, kMany - 1);
    const std::wstring name = Cell(0, last);
    if (byTheTable) {
      CXError error;
      ASSERT_TRUE(table->bSupprimeLigne(last, 0, &error)) << error.nIdentifiant;
    } else {
      ASSERT_TRUE(data::DeleteRecord(L"PEOPLE", last + 1));
    }
    const int64_t rows = byTheTable ? kMany - 1 : kMany;
    EXPECT_TRUE(PumpUntil([&] { return table->m_clLiaison.nGetTimer() == 0; }, std::chrono::seconds(30)));
    ASSERT_EQ(table->nGetNbLignes(), rows);
    std::map<std::wstring, int> seen;
    for (int64_t row = 0; row < rows; ++row) ++seen[Cell(0, row)];
    EXPECT_EQ(seen.size(), static_cast<size_t>(rows));
    EXPECT_EQ(seen.count(name), byTheTable ? 0u : 1u);
    for (int64_t person : {int64_t{1}, last, last + 2, kMany})
      EXPECT_EQ(seen[L"P" + std::to_wstring(person)], 1) << person;
  }
}

// The table's part of a control's style snapshot: the marker and the sort-indicator option, read back whatever the
// content mode; a stream that ends there, or that holds another reader's word, is left as it was.
TEST(TableStyleSnapshot, TheSortIndicatorComesBackAndAnotherReadersWordStays) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &object), S_OK);
  CChampTable* table = object->pclGetChamp()->pclGetChampTable();
  for (int32_t on : {0, 1}) {
    table->m_bIndicateurTri = on;
    CFluxMemoire stream;
    table->EcritStyleSupplement(stream);
    stream.nRembobine();
    EXPECT_EQ(stream.nReste(), 8u);
    table->m_bIndicateurTri = 1 - on;
    table->LitStyleSupplement(stream);
    EXPECT_EQ(table->m_bIndicateurTri, on);
    EXPECT_EQ(stream.nReste(), 0u);
  }
  struct Case {
    uint32_t marker;
    bool read;
  };
  for (const Case& c : {Case{7550, false}, Case{7551, true}, Case{7571, true}, Case{7572, false}, Case{12, false}}) {
    table->m_bIndicateurTri = 0;
    CFluxMemoire stream;
    stream.EcritEntier(c.marker);
    stream.EcritEntier(kTableSortIndicatorOn);
    stream.nRembobine();
    table->LitStyleSupplement(stream);
    EXPECT_EQ(table->m_bIndicateurTri, c.read ? 1 : 0) << c.marker;
    EXPECT_EQ(stream.nReste(), c.read ? 0u : 8u) << c.marker;
  }
  CFluxMemoire empty;
  table->LitStyleSupplement(empty);
  EXPECT_EQ(empty.nReste(), 0u);
  // A marker without its word is a cut record.
  CFluxMemoire cut;
  cut.EcritEntier(kTableStyleSnapshotMarker);
  cut.EcritMot(2);
  cut.nRembobine();
  try {
    table->LitStyleSupplement(cut);
    ADD_FAILURE() << "a cut snapshot was read";
  } catch (const CXError& error) {
    EXPECT_EQ(error.nIdentifiant, uint32_t(kErrorBlockOverrun));
  }
  // Copied through the control's own snapshot, from one table to another.
  table->m_bIndicateurTri = 1;
  CTampon buffer;
  table->CopieStyleVersTampon(buffer);
  CObjet* otherObject = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &otherObject), S_OK);
  CChampTable* other = otherObject->pclGetChamp()->pclGetChampTable();
  other->m_bIndicateurTri = 0;
  other->ChargeStyleDepuisTampon(buffer);
  EXPECT_EQ(other->m_bIndicateurTri, 1);
  EXPECT_EQ(table->pclGetObjetPlanning(), nullptr) << "no progress-planning column";
  other->nLibereReference();
  table->nLibereReference();
}

// A table in memory with the one edit column "Code"; null when no table could be made.
CChampTable* TableOfCodes() {
  CObjet* object = nullptr;
  EXPECT_EQ(pclCreeChampParType(kTableType, &object), S_OK);
  if (!object) return nullptr;
  CChampTable* table = object->pclGetChamp()->pclGetChampTable();
  table->AjouteNouvelleColonne(L"Code", kColumnKindEdit);
  return table;
}

TEST(TableOnNoSource, DisplayingAMemoryTableFromItsSourceDoesNothing) {
  CChampTable* table = TableOfCodes();
  ASSERT_NE(table, nullptr);
  table->nAjouteLigneTexte(L"A", 0);
  CXError error;
  table->AfficheDepuisSource(0, &error);
  EXPECT_EQ(error.nIdentifiant, 0u);
  EXPECT_EQ(table->nGetNbLignes(), 1);
  EXPECT_EQ(table->nDebuteAjout(), -1);
  EXPECT_FALSE(table->bSourceEst(L"PEOPLE"));
  table->nLibereReference();
}

// A table that browses no file has no record to delete: the caller hears why, and the rows stay.
TEST(TableOnNoSource, ABrowsedTableOnNoFileRefusesADeleteWithTheNoSourceError) {
  CChampTable* table = TableOfCodes();
  ASSERT_NE(table, nullptr);
  table->m_nModeContenu = kListRowsBound;
  CXError error;
  EXPECT_FALSE(table->bSupprimeLigne(0, 0, &error));
  EXPECT_EQ(error.nIdentifiant, static_cast<uint32_t>(kErrorNoSource));
  table->nLibereReference();
}

// A row made of a variable's element takes the reference it is given; a row refused (the table is full) leaves it
// to the caller, which lets it go: it goes once.
TEST(TableOnAVariable, ARowRefusedLeavesTheElementsReferenceToTheCaller) {
  CChampTable* table = TableOfCodes();
  ASSERT_NE(table, nullptr);
  table->m_nModeContenu = kListRowsOfVariable;
  table->m_sSource.Affecte(L":gCodes");
  table->m_nMaxLignesSource = 1;
  CProprietaireLiaison& owner = table->pclGetCibleParcours()->Proprietaire();
  CTableauValeurs values(1);
  values[0].SetChaine(L"A");
  CountedElement element;
  element.nAjouteReference();
  EXPECT_EQ(owner.nAjouteLigne(values, 1, -1, reinterpret_cast<intptr_t>(&element)), 0);
  EXPECT_EQ(element.references, 1) << "the row took its reference";
  element.nAjouteReference();
  EXPECT_EQ(owner.nAjouteLigne(values, 1, -1, reinterpret_cast<intptr_t>(&element)), -1);
  EXPECT_EQ(element.references, 2) << "no row: the reference is still the caller's";
  EXPECT_EQ(table->nGetNbLignes(), 1);
  table->LibereContenu();
  table->nLibereReference();
}

}  // namespace
}  // namespace ox::test
