// A list box filled from the stand-in host's data engine (the VM's DLL, loaded with the library's objects): the
// rows that a data file gives, their stored values, and the engine's refusal.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../base/data/counted_element.h"
#include "../../base/standard_fixture.h"
#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/list/combo/combo.h"
#include "controls/list/imageview/image_view.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_recent.h"
#include "controls/list/list/list_source.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/records/error_detail.h"
#include "data/data_engine.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

std::wstring Text(const CValeur& value) {
  CValeur holder;
  const wchar_t* text = pszValeurEnChaine(value, holder);
  return text ? text : L"";
}

class ListFromSource : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    data::ResetDatabase();
    ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 12345, 3));
    context = data::NewContext();
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &object), S_OK);
    list = static_cast<CChampListe*>(object->pclGetChamp());
    list->m_nModeContenu = kListRowsFromSource;
    list->m_sRubriqueAffichee.Affecte(L"ID");
    list->m_sRubriqueParcours.Affecte(L"ID");
  }
  void TearDown() override {
    if (list) list->nLibereReference();
    if (context) context->nLibereReference();
    data::ResetDatabase();
  }
  // Binds the list to the source, twenty rows a page, and stops the load that goes on after the first page.
  void BindPaged(CChampListe& target, const wchar_t* source) {
    target.m_nModeContenu = kListRowsBound;
    target.m_sSource.Affecte(source);
    target.m_nNbLignesPage = 20;
    CXError error;
    ASSERT_TRUE(target.m_clLiaison.bLieEtRemplit(target.pclGetCibleParcours(), 0, 0, context, &error))
        << error.nIdentifiant;
    target.m_clLiaison.ArreteChargement();
  }
  // The ID of the source's current record, as the binding reads it.
  static std::wstring CurrentId(CChampListe& target) {
    CValeur value;
    target.m_clLiaison.LitValeurRubrique(value, L"ID", 0);
    return Text(value);
  }
  std::wstring Row(int64_t row) {
    const wchar_t* text = list->pszGetTexteLigne(row);
    return text ? text : L"(none)";
  }
  CContexteQF* context = nullptr;
  CChampListe* list = nullptr;
};

TEST_F(ListFromSource, ADataFileGivesOneRowPerRecordInTheBrowseOrderWithItsStoredItem) {
  list->m_sRubriqueMemorisee.Affecte(L"CUSTOMER");
  list->ChargeDepuisSource(L"ORDERS", 0, 0, context);
  ASSERT_EQ(list->nGetNbLignes(), 12345);
  EXPECT_EQ(list->m_sSource.pszOuVide(), std::wstring(L"ORDERS"));
  EXPECT_EQ(Row(0), L"1");
  EXPECT_EQ(Row(24), L"25");
  EXPECT_EQ(Row(12344), L"12345");
  CValeur stored;
  ASSERT_TRUE(list->bGetValeurMemoriseeLigne(24, stored));
  EXPECT_EQ(Text(stored), data::ReadItem(L"ORDERS", 25, L"CUSTOMER"));

  // A descending browse reads from the last record.
  list->m_bParcoursCroissant = 0;
  list->ChargeDepuisSource(L"ORDERS", 3, 0, context);
  ASSERT_EQ(list->nGetNbLignes(), 3);
  EXPECT_EQ(Row(0), L"12345");
  EXPECT_EQ(Row(2), L"12343");
}

TEST_F(ListFromSource, ALimitReadsThatManyRecordsAndOptionTwoKeepsTheRowsAlreadyThere) {
  list->ChargeDepuisSource(L"ORDERS", 25, 0, context);
  ASSERT_EQ(list->nGetNbLignes(), 25);
  list->ChargeDepuisSource(L"ORDERS", 10, kRecordsKeepRows, context);
  ASSERT_EQ(list->nGetNbLignes(), 35);
  EXPECT_EQ(Row(25), L"1");
  EXPECT_EQ(Row(34), L"10");
}

TEST_F(ListFromSource, AnUnknownSourceOrAnUnknownBrowseItemIsReportedAndLosesNothing) {
  list->ChargeDepuisSource(L"ORDERS", 5, 0, context);
  uint32_t error = 0;
  try {
    list->ChargeDepuisSource(L"NO_SUCH_FILE", 0, 0, context);
  } catch (CXError& e) {
    error = e.nIdentifiant;
  }
  EXPECT_NE(error, 0u);
  EXPECT_EQ(list->nGetNbLignes(), 5);
  EXPECT_EQ(list->m_sSource.pszOuVide(), std::wstring(L"ORDERS"));

  // A browse item that the file does not know is forgotten: the records come in the file's own order.
  list->m_sRubriqueParcours.Affecte(L"NOPE");
  list->ChargeDepuisSource(L"ORDERS", 2, 0, context);
  EXPECT_TRUE(list->m_sRubriqueParcours.bVide());
  EXPECT_EQ(list->nGetNbLignes(), 2);
}

// An engine that fails part of the way through a fill has not reached the end of its records: the rows read stay
// and the engine's error reaches the caller, on the first read as on a later one.
TEST_F(ListFromSource, AnEngineErrorDuringAFillIsRaisedAndTheRowsReadStay) {
  constexpr int32_t kDiskGone = 70999;
  struct Case {
    const wchar_t* read;
    int32_t skip;
    int64_t rows;
  };
  for (const Case& c : {Case{L"bLitSuivant", 9, 10}, Case{L"bLitPremier", 0, 0}}) {
    SCOPED_TRACE(c.read);
    data::FailCall(c.read, kDiskGone, L"The disk has gone.", c.skip);
    uint32_t error = 0;
    try {
      list->ChargeDepuisSource(L"ORDERS", 0, 0, context);
    } catch (CXError& e) {
      error = e.nIdentifiant;
    }
    EXPECT_EQ(error, static_cast<uint32_t>(kDiskGone));
    EXPECT_EQ(list->nGetNbLignes(), c.rows);
  }
  // Once the engine reads again, every record comes.
  list->ChargeDepuisSource(L"ORDERS", 0, 0, context);
  EXPECT_EQ(list->nGetNbLignes(), 12345);
}

// A fill sorted by the binding (the source browsed on one item, the list ordered on another) over a list that
// already has rows sorts only the rows it adds: the rows that were there stay first and as they were.
TEST_F(ListFromSource, ASortedFillOverRowsAlreadyThereSortsOnlyTheRowsItAdds) {
  ASSERT_TRUE(data::GenerateOrders(L"FEW", 8, 7));
  list->ChargeDepuisSource(L"ORDERS", 3, 0, context);
  ASSERT_EQ(list->nGetNbLignes(), 3);
  list->m_sSource.Affecte(L"FEW");
  list->m_sRubriqueParcours.Affecte(L"CUSTOMER");
  list->m_clLiaison.SetNoms(L"FEW", L"ID");
  CXError error;
  ASSERT_TRUE(list->m_clLiaison.bLieEtRemplit(list->pclGetCibleParcours(), 0, 0, context, &error))
      << error.nIdentifiant;
  ASSERT_EQ(list->nGetNbLignes(), 11);
  EXPECT_EQ(Row(0), L"1");
  EXPECT_EQ(Row(1), L"2");
  EXPECT_EQ(Row(2), L"3");
  std::vector<std::wstring> ids, customers;
  for (int64_t i = 3; i < 11; ++i) {
    ids.push_back(Row(i));
    customers.push_back(data::ReadItem(L"FEW", std::stoi(Row(i)), L"CUSTOMER"));
  }
  std::vector<std::wstring> sortedIds = ids;
  std::sort(sortedIds.begin(), sortedIds.end(),
            [](const auto& a, const auto& b) { return std::stoi(a) < std::stoi(b); });
  EXPECT_EQ(sortedIds, (std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"}));
  EXPECT_TRUE(std::is_sorted(customers.begin(), customers.end(),
                             [](const auto& a, const auto& b) { return _wcsicmp(a.c_str(), b.c_str()) < 0; }));
  list->m_clLiaison.ArreteChargement();
  list->m_clLiaison.Ferme();
}

TEST_F(ListFromSource, TheBindingFillsMemoryRowsThroughTheListsTargetAPageAtATime) {
  list->m_sSource.Affecte(L"ORDERS");
  list->m_sRubriqueMemorisee.Affecte(L"CUSTOMER");
  list->m_nNbLignesPage = 20;
  CXError error;
  ASSERT_TRUE(list->m_clLiaison.bLieEtRemplit(list->pclGetCibleParcours(), 0, 0, context, &error))
      << error.nIdentifiant;
  // The first record and a page after it come at once; the rest would come chunk by chunk on the window's timer.
  ASSERT_EQ(list->nGetNbLignes(), 21);
  EXPECT_TRUE(list->m_clLiaison.bChargementActif());
  EXPECT_EQ(Row(0), L"1");
  EXPECT_EQ(Row(20), L"21");
  // Each row keeps its record's position and its stored item.
  EXPECT_NE(list->pclGetLigne(10)->nPosition, -1);
  EXPECT_NE(list->pclGetLigne(10)->nPosition, list->pclGetLigne(11)->nPosition);
  CValeur stored;
  ASSERT_TRUE(list->bGetValeurMemoriseeLigne(10, stored));
  EXPECT_EQ(Text(stored), data::ReadItem(L"ORDERS", 11, L"CUSTOMER"));
  list->m_clLiaison.ArreteChargement();
  list->m_clLiaison.Ferme();
}

// A list that may hold at most n rows (its source's row limit) keeps the first n records and says there were more;
// a source of exactly n records fills it without a word.
TEST_F(ListFromSource, AMemoryFillStopsAtTheRowLimitAndReportsTheRecordsLeftOut) {
  ASSERT_TRUE(data::GenerateOrders(L"FIFTEEN", 15, 7));
  struct Case {
    const wchar_t* source;
    bool filled;
    uint32_t error;
  };
  for (const Case& c : {Case{L"ORDERS", false, ox::kErrorTooManyRows}, Case{L"FIFTEEN", true, 0}}) {
    SCOPED_TRACE(c.source);
    list->SupprimeTout();
    list->m_sSource.Affecte(c.source);
    list->m_nNbLignesPage = 20;
    list->m_nMaxLignesSource = 15;
    CXError error;
    EXPECT_EQ(list->m_clLiaison.bLieEtRemplit(list->pclGetCibleParcours(), 0, 0, context, &error), c.filled);
    EXPECT_EQ(error.nIdentifiant, c.error);
    ASSERT_EQ(list->nGetNbLignes(), 15);
    EXPECT_EQ(Row(0), L"1");
    EXPECT_EQ(Row(14), L"15");
    EXPECT_FALSE(list->m_clLiaison.bChargementActif());
    list->m_clLiaison.Ferme();
  }
}

// A first read that the engine refuses reaches the caller with the engine's error when it is one that a first
// read reports (a file that cannot be opened, say); another failure reads as a source without records.
TEST_F(ListFromSource, AFirstReadRefusedByTheEngineReportsOnlyTheErrorsOfAFirstRead) {
  struct Case {
    int32_t number;
    bool filled;
    uint32_t error;
  };
  for (const Case& c : {Case{70034, false, 70034}, Case{70150, false, 70150}, Case{70999, true, 0}}) {
    SCOPED_TRACE(c.number);
    list->m_sSource.Affecte(L"ORDERS");
    list->m_nNbLignesPage = 20;
    data::FailCall(L"bLitPremier", c.number, L"The file cannot be opened.");
    CXError error;
    EXPECT_EQ(list->m_clLiaison.bLieEtRemplit(list->pclGetCibleParcours(), 0, 0, context, &error), c.filled);
    EXPECT_EQ(error.nIdentifiant, c.error);
    EXPECT_EQ(list->nGetNbLignes(), 0);
    list->m_clLiaison.Ferme();
  }
}

// An image view keeps an image record of its own in each row, whichever way the source's records come: read by a
// data file's fill, page by page through the binding's target, and as a bound list's cache.
TEST_F(ListFromSource, AnImageViewFedByASourceHoldsImageRowsCaptionedByTheRecords) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kImageViewType, &object), S_OK);
  auto* view = static_cast<CChampListeImage*>(object->pclGetChamp());
  view->m_nModeContenu = kListRowsFromSource;
  view->m_sRubriqueAffichee.Affecte(L"ID");
  view->m_sRubriqueParcours.Affecte(L"ID");
  const auto caption = [&](int64_t row) {
    const wchar_t* text = view->pszGetTexteLigne(row);
    return std::wstring(text ? text : L"(none)");
  };
  view->ChargeDepuisSource(L"ORDERS", 5, 0, context);
  ASSERT_EQ(view->nGetNbLignes(), 5);
  EXPECT_EQ(caption(4), L"5");
  ASSERT_NE(view->pclGetLigneImage(4), nullptr);
  EXPECT_EQ(view->pclGetLigneImage(4)->nEtat(), kImageToLoad);

  view->m_nNbLignesPage = 20;
  CXError error;
  ASSERT_TRUE(view->m_clLiaison.bLieEtRemplit(view->pclGetCibleParcours(), 0, 0, context, &error))
      << error.nIdentifiant;
  view->m_clLiaison.ArreteChargement();
  // The binding's first record and a page come after the five rows already there.
  ASSERT_EQ(view->nGetNbLignes(), 26);
  EXPECT_EQ(caption(5), L"1");
  EXPECT_EQ(caption(25), L"21");
  // A record read again makes the row anew.
  CTableauValeurs values(1);
  values[0] = CValeur(L"Berne");
  ox::BoundList* target = view->pclGetCibleParcours();
  target->RemplaceDonnees(3, target->pCreeDonnees(values));
  EXPECT_EQ(caption(3), L"Berne");
  EXPECT_EQ(view->pclGetLigneImage(3)->nEtat(), kImageToLoad);
  view->m_clLiaison.Ferme();

  view->m_nModeContenu = kListRowsBound;
  view->m_sSource.Affecte(L"ORDERS");
  ASSERT_TRUE(view->m_clLiaison.bLieEtRemplit(view->pclGetCibleParcours(), 0, 0, context, &error))
      << error.nIdentifiant;
  view->m_clLiaison.ArreteChargement();
  view->m_clLiaison.RepartDuDebut(20);
  EXPECT_EQ(caption(0), L"1");
  ASSERT_NE(view->pclGetLigneImage(1), nullptr);
  EXPECT_EQ(view->pclGetLigneImage(1)->nEtat(), kImageToLoad);
  view->m_clLiaison.Ferme();
  view->nLibereReference();
}

// With the extra first row shown, row r of a bound list is record r - 1: a pending row that the cache does not
// hold fetches that record, and the extra row itself fetches none.
TEST_F(ListFromSource, APendingRowOfABoundListWithTheExtraFirstRowFetchesTheRecordBeforeIt) {
  ASSERT_NO_FATAL_FAILURE(BindPaged(*list, L"ORDERS"));
  list->m_clLiaison.RepartDuDebut(20);
  const int64_t held = list->m_clLiaison.nGetPremiereLigne() + list->m_clLiaison.nGetHauteur();
  ASSERT_GT(held, 0);
  ASSERT_LT(list->m_clLiaison.nGetIndiceCache(held), 0);
  list->m_bLigneVide = 1;
  list->SetLigneEnAttente(0);
  EXPECT_FALSE(list->m_clLiaison.bLigneMarquee(0));
  // Row `held` is the last record held: nothing to fetch; the row after it is the first record beyond the cache.
  list->SetLigneEnAttente(held);
  EXPECT_FALSE(list->m_clLiaison.bLigneMarquee(held));
  list->SetLigneEnAttente(held + 1);
  EXPECT_TRUE(list->m_clLiaison.bLigneMarquee(held));
  EXPECT_FALSE(list->m_clLiaison.bLigneMarquee(held + 1));
  list->m_clLiaison.Ferme();
}

// Moving the caret of a bound list makes the caret row's record the binding's current one, and leaves the source
// where it stood, so that a walk or a load going on from there is not disturbed.
TEST_F(ListFromSource, TheCaretOfABoundListLeavesTheSourceWhereItStood) {
  ASSERT_NO_FATAL_FAILURE(BindPaged(*list, L"ORDERS"));
  list->m_clLiaison.RepartDuDebut(20);
  const auto current = [&] { return CurrentId(*list); };
  const std::wstring before = current();
  ASSERT_NE(before, L"6");
  for (uint32_t flags : {0u, 1u}) {
    list->SetLigneCurseur(5, flags | 2);
    EXPECT_TRUE(list->m_clLiaison.MarqueurCourant().bEgal(5)) << flags;
    EXPECT_EQ(current(), before) << flags;
  }
  list->m_clLiaison.Ferme();
}

// A bound list with a stored item takes a value as the stored value of a record: the value designates the row of
// that record, and the source is left where it stood. A value that no record holds designates no row; with the extra
// first row shown, its value designates that row and the records' rows come one lower.
TEST_F(ListFromSource, AValueOfABoundListDesignatesTheRecordThatStoresItAndLeavesTheSourceWhereItStood) {
  list->m_sRubriqueMemorisee.Affecte(L"ID");
  list->m_sValeurLigneVide.Affecte(L"none");
  ASSERT_NO_FATAL_FAILURE(BindPaged(*list, L"ORDERS"));
  list->m_clLiaison.RepartDuDebut(20);
  const auto current = [&] { return CurrentId(*list); };
  const std::wstring before = current();
  struct Case {
    bool extraRow;
    CValeur value;
    int64_t row;
  };
  const Case cases[] = {
      {false, CValeur(7), 6}, {false, CValeur(L"12"), 11}, {false, CValeur(18), 17},    {false, CValeur(99999), -1},
      {false, CValeur(), -1}, {true, CValeur(7), 7},       {true, CValeur(L"none"), 0}, {true, CValeur(99999), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "extra row " << c.extraRow << " value " << Text(c.value));
    list->m_bLigneVide = c.extraRow ? 1 : 0;
    bool beyond = true;
    EXPECT_EQ(list->nGetLigneDeValeur(c.value, beyond), c.row);
    EXPECT_FALSE(beyond);
    EXPECT_EQ(current(), before);
  }
  list->m_clLiaison.Ferme();
}

// The value that stands for "no row": -1 without a stored item, else what the source says of the stored item's
// type: 0 for a number, the empty text for a text.
TEST_F(ListFromSource, TheEmptyValueOfABoundListFollowsItsStoredItemsType) {
  ASSERT_NO_FATAL_FAILURE(BindPaged(*list, L"ORDERS"));
  struct Case {
    const wchar_t* item;
    const wchar_t* empty;
  };
  for (const Case c : {Case{L"", L"-1"}, Case{L"QUANTITY", L"0"}, Case{L"ID", L"0"}, Case{L"CUSTOMER", L""}}) {
    list->m_sRubriqueMemorisee.Affecte(c.item);
    CValeur value;
    list->GetValeurVide(value);
    EXPECT_EQ(Text(value), c.empty) << c.item;
  }
  list->m_clLiaison.Ferme();
}

// The recent-selection band of a bound list keeps the records of its rows, so that it draws them while the binding's
// window of records is elsewhere; a row that leaves the band, or the band freed, lets its record go.
TEST_F(ListFromSource, TheRecentBandKeepsTheRecordsOfItsBoundRowsWhileTheyAreInIt) {
  ASSERT_NO_FATAL_FAILURE(BindPaged(*list, L"ORDERS"));
  list->AjouteHistoriqueSelection(5, 0);
  list->AjouteHistoriqueSelection(7, 0);
  list->AjouteHistoriqueSelection(9, 0);
  list->m_clLiaison.PlaceDebut(200);
  for (const int64_t row : {5, 7}) EXPECT_NE(list->m_clLiaison.pclGetEntree(row, 0), nullptr) << row;
  EXPECT_EQ(list->m_clLiaison.pclGetEntree(6, 0), nullptr) << "not in the band";
  list->SupprimeHistoriqueSelection(list->m_pclHistoriqueSelection->nIndexDe(5));
  EXPECT_EQ(list->m_clLiaison.pclGetEntree(5, 0), nullptr);
  EXPECT_NE(list->m_clLiaison.pclGetEntree(7, 0), nullptr);
  list->LibereHistoriqueSelection();
  EXPECT_EQ(list->m_clLiaison.pclGetEntree(7, 0), nullptr);
  list->m_clLiaison.Ferme();
}

// A list whose execution context is given, a runtime in or out of its checking mode.
// A bound drop-down that has not read its rows and cannot read them now keeps its pending values: the combo's value
// stays what it was, rather than becoming no value.
TEST_F(ListFromSource, ADropDownWhoseDeferredReadingFailsKeepsItsPendingValues) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kComboType, &object), S_OK);
  auto* combo = static_cast<CChampCombo*>(object->pclGetChamp());
  CChampListe* dropDown = combo->pclGetListe();
  ASSERT_NE(dropDown, nullptr);
  auto* window = new WindowWithData(context);
  dropDown->SetFenetreMere(window);
  const HWND hWnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  dropDown->Attache(hWnd);
  dropDown->m_nModeContenu = kListRowsBound;
  dropDown->m_sSource.Affecte(L"NO_SUCH_FILE");
  dropDown->m_sRubriqueMemorisee.Affecte(L"CUSTOMER");
  dropDown->m_sRubriqueAffichee.Affecte(L"ID");
  dropDown->m_valEnAttente.SetChaine(L"C42");
  dropDown->m_valAfficheEnAttente.SetChaine(L"42");
  ASSERT_TRUE(dropDown->bLectureDiffereeEnAttente());
  dropDown->ReporteSelectionDansCombo();
  EXPECT_EQ(Text(dropDown->m_valEnAttente), L"C42");
  EXPECT_EQ(Text(dropDown->m_valAfficheEnAttente), L"42");
  CValeur value;
  dropDown->GetValeur(value);
  EXPECT_EQ(Text(value), L"C42");
  dropDown->Detache();
  DestroyWindow(hWnd);
  dropDown->SetFenetreMere(nullptr);
  combo->nLibereReference();
  window->nLibereReference();
}

class ListInContext : public CChampListe {
 public:
  void* pclGetContexteExecution() override { return runtime; }
  IMachineVirtuelle* runtime = nullptr;
};
class CheckingRuntime : public RuntimeTest {
 public:
  OXBOOL OXSTDCALL bAvertissementsActifs() override { return checking; }
  OXBOOL checking = 1;
};

// A bound list whose binding reaches its first shown record passes its check; once the records are gone, the check
// fails with the record message and the list's name in the details.
TEST_F(ListFromSource, ABoundListThatCannotReachItsFirstShownRecordFailsItsBindingCheck) {
  CInfoErreur memory;
  list->m_nModeContenu = kListRowsInMemory;
  EXPECT_TRUE(list->bVerifieLiaison(memory)) << "a list filled by program passes";
  ASSERT_TRUE(data::GenerateOrders(L"FEW", 3, 1));
  list->SetNom(L"LST_Few");
  ASSERT_NO_FATAL_FAILURE(BindPaged(*list, L"FEW"));
  list->m_clLiaison.RepartDuDebut(20);
  CInfoErreur reached;
  EXPECT_TRUE(list->bVerifieLiaison(reached));
  EXPECT_EQ(reached.tabEntrees.nNombre(), 0);

  for (const int64_t record : data::RecordNumbers(L"FEW")) ASSERT_TRUE(data::DeleteRecord(L"FEW", record));
  CInfoErreur lost;
  EXPECT_FALSE(list->bVerifieLiaison(lost));
  ASSERT_EQ(lost.tabEntrees.nNombre(), 1);
  EXPECT_STREQ(lost.tabEntrees[0]->sDetail.pszOuVide(), list->pszGetNomVisible());
  list->m_clLiaison.Ferme();
}

// The same lost records, with the list in an execution context: checked in its checking mode only.
TEST_F(ListFromSource, AListOutOfItsContextsCheckingModeSkipsItsBindingCheck) {
  ASSERT_TRUE(data::GenerateOrders(L"FEW", 3, 1));
  auto* checked = new ListInContext;
  ASSERT_EQ(checked->hrInitialise(), S_OK);
  CheckingRuntime runtime;
  checked->runtime = &runtime;
  checked->m_sRubriqueAffichee.Affecte(L"ID");
  checked->m_sRubriqueParcours.Affecte(L"ID");
  ASSERT_NO_FATAL_FAILURE(BindPaged(*checked, L"FEW"));
  checked->m_clLiaison.RepartDuDebut(20);
  for (const int64_t record : data::RecordNumbers(L"FEW")) ASSERT_TRUE(data::DeleteRecord(L"FEW", record));
  for (const OXBOOL checking : {OXBOOL(1), OXBOOL(0)}) {
    runtime.checking = checking;
    CInfoErreur info;
    EXPECT_EQ(checked->bVerifieLiaison(info), !checking) << checking;
    EXPECT_EQ(info.tabEntrees.nNombre(), checking ? 1 : 0) << checking;
  }
  checked->m_clLiaison.Ferme();
  checked->nLibereReference();
}

// A bound image view loads a row's picture with its binding taken to the row's record for the time of the load
// and put back where it stood, so that a walk or a load going on from there is not disturbed. (The pictures
// themselves are seen through the real DLLs, in the image view's window tests.)
TEST_F(ListFromSource, ABoundImageViewLoadsARowsPictureAndLeavesTheBindingWhereItStood) {
  ASSERT_TRUE(data::CreateDataFile(L"PHOTOS", {{.name = L"ID"}, {.name = L"PICTURE"}}));
  for (int i = 1; i <= 40; ++i)
    ASSERT_TRUE(data::AddRecord(L"PHOTOS", {std::to_wstring(i), L"photo" + std::to_wstring(i) + L".bmp"}));
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kImageViewType, &object), S_OK);
  auto* view = static_cast<CChampListeImage*>(object->pclGetChamp());
  view->m_sRubriqueAffichee.Affecte(L"ID");
  view->m_sRubriqueParcours.Affecte(L"ID");
  view->m_sRubriqueImage.Affecte(L"PICTURE");
  ASSERT_NO_FATAL_FAILURE(BindPaged(*view, L"PHOTOS"));
  view->m_clLiaison.RepartDuDebut(20);
  const auto current = [&] { return CurrentId(*view); };
  const std::wstring before = current();
  ASSERT_NE(before, L"");
  ASSERT_NE(before, L"6");
  ASSERT_NE(view->pclGetLigneImage(5), nullptr);
  view->bChargeImageLigne(5);
  EXPECT_NE(view->pclGetLigneImage(5)->nEtat(), kImageToLoad);
  EXPECT_EQ(current(), before);
  view->m_clLiaison.Ferme();
  view->nLibereReference();
}

// A row made of a variable's element takes the reference it is given; a row refused (the list is full) leaves it
// to the caller, which lets it go: it goes once.
TEST(ListOnAVariable, ARowRefusedLeavesTheElementsReferenceToTheCaller) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kListType, &object), S_OK);
  auto* list = static_cast<CChampListe*>(object->pclGetChamp());
  list->m_sSource.Affecte(L":gCodes");
  list->m_nMaxLignesSource = 1;
  CProprietaireLiaison& owner = list->pclGetCibleParcours()->Proprietaire();
  CTableauValeurs values(1);
  values[0].SetChaine(L"A");
  CountedElement element;
  element.nAjouteReference();
  EXPECT_EQ(owner.nAjouteLigne(values, 1, -1, reinterpret_cast<intptr_t>(&element)), 0);
  EXPECT_EQ(element.references, 1) << "the row took its reference";
  element.nAjouteReference();
  EXPECT_EQ(owner.nAjouteLigne(values, 1, -1, reinterpret_cast<intptr_t>(&element)), -1);
  EXPECT_EQ(element.references, 2) << "no row: the reference is still the caller's";
  list->nLibereReference();
}

}  // namespace
}  // namespace ox::test
