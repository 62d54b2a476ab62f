// A list box bound to the stand-in host's data engine, its rows read on demand through its binding, on a window of
// its own: the refresh, what it hands the source for its length, its errors and its row-count caption.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_remembered_value.h"
#include "controls/base/paint_fixture.h"
// After the painting fixture: it names gtest's namespace as the test fakes' namespace would hide it.
#include "../../base/data/source_window.h"
#include "../../base/standard_fixture.h"
#include "bridge/context/context_fakes.h"
#include "controls/list/list/list.h"
#include "data/data_engine.h"
#include "draw/elements/list_element.h"
#include "support/pump.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

// The test window with the engine's context as its data context; it keeps the notifications its controls send.
class BoundWindow : public SourceWindow {
 public:
  bool bAccepteNotification(CChamp* /*pclChamp*/, int32_t nCode) override {
    codes.push_back(nCode);
    return false;
  }
  std::vector<int32_t> codes;
};

class BoundList : public EngineWindowTest {
 protected:
  void SetUp() override {
    EngineWindowTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 500, 7));
    window = new BoundWindow;
    window->context = data::NewContext();
    window->runtime = &runtime;
    window->Open(POINT{40, 40});
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &object), S_OK);
    list = static_cast<CChampListe*>(object->pclGetChamp());
    list->Hierarchie().pclFenetreMere = window;
    list->m_nModeContenu = kListRowsBound;
    list->m_sSource.Affecte(L"ORDERS");
    list->m_sRubriqueAffichee.Affecte(L"ID");
    list->m_sRubriqueParcours.Affecte(L"ID");
    list->m_bRemplissageManuel = 1;  // the test refreshes it itself
    auto& geometry = list->Geometrie();
    geometry.nLargeur96 = geometry.nLargeur = 140;
    geometry.nHauteur96 = geometry.nHauteur = 180;
    CChaine reason;
    ASSERT_TRUE(list->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
    PumpPending();
    list->m_clLiaison.SetNoms(L"ORDERS", L"ID");
    window->codes.clear();
  }
  void TearDown() override {
    data::ClearFailures();
    CloseOnSourceWindow(list, window);
    EngineWindowTest::TearDown();
  }
  int Count(int32_t code) const {
    int n = 0;
    for (int32_t c : window->codes) n += c == code;
    return n;
  }
  std::wstring Row(int64_t row) {
    const wchar_t* text = list->pszGetTexteLigne(row);
    return text ? text : L"(none)";
  }
  RuntimeTest runtime;
  BoundWindow* window = nullptr;
  CChampListe* list = nullptr;
};

// The first list painted fills the system's caches (bitmaps of the theme, a region) for the whole run.
using WarmUp = BoundList;
TEST_F(WarmUp, TheFirstBoundListFillsTheSystemsCaches) {
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  UpdateWindow(list->hGetHwnd());
  // A short source too: the bar's thumb of a few pages.
  ASSERT_TRUE(data::GenerateOrders(L"RETURNS", 20, 3));
  list->SetSourceTexte(L"RETURNS");
  UpdateWindow(list->hGetHwnd());
}

// A record that a search finds far down the source comes into view: the list shows rows from where the binding
// placed its window of records around it, and the row the search answers is among them.
TEST_F(BoundList, ARecordFoundFarDownComesIntoViewWithTheRowsAroundIt) {
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  CValeur id;
  id.SetEntier(300);
  const int64_t row = list->nChercheLigneLiee(L"ID", id, 0);
  ASSERT_GT(row, 250);
  EXPECT_GT(list->m_nPremiereLigneVisible, 0);
  EXPECT_TRUE(list->bLigneVisible(row)) << list->m_nPremiereLigneVisible;
  EXPECT_EQ(Row(row), L"300");
}

TEST_F(BoundList, ARefreshReadsTheRowsThroughTheBindingSelectsTheFirstAndSaysSoOnce) {
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  EXPECT_EQ(list->nGetNbLignes(), 500);
  EXPECT_EQ(Row(0), L"1");
  // The rows shown are read at once, not only the first.
  EXPECT_EQ(Row(5), L"6");
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 0);
  EXPECT_EQ(Count(0x23), 1);
  // The binding knows that the program fills the list.
  EXPECT_TRUE(list->m_clLiaison.bRemplissageManuel());

  // With the first-row switch off nothing is selected and no selection is announced.
  window->codes.clear();
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount | kRefreshNoFirstRow));
  EXPECT_EQ(list->nGetLigneSelectionnee(0), -1);
  EXPECT_EQ(Count(0x21), 0);
  EXPECT_EQ(Count(0x23), 1);
}

// The refresh keywords that read the rows again: each selects the first row and says so; the change of rows is
// told once by a bound list's refresh, and by "Reset" for memory rows too; only "Reset" runs the reset hook.
TEST_F(BoundList, EachRereadingKeywordSelectsTheFirstRowAndTellsOfTheChangeOnce) {
  struct Case {
    int32_t mode;
    const wchar_t* keyword;
    int resets, changes;
  };
  for (const Case& c : {Case{kListRowsBound, L"Reset", 1, 1}, Case{kListRowsBound, L"I", 0, 1},
                        Case{kListRowsBound, L"Reexecute", 0, 1}, Case{kListRowsFromSource, L"Reset", 1, 1},
                        Case{kListRowsFromSource, L"I", 0, 0}, Case{kListRowsFromSource, L"Reexecute", 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.keyword);
    list->m_nModeContenu = c.mode;
    ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount | kRefreshNoFirstRow));
    list->ChargeLignesJusqua(-1);
    list->SelectionneLigne(40);
    window->codes.clear();
    list->RafraichitSelonMode(c.keyword);
    list->ChargeLignesJusqua(-1);
    EXPECT_EQ(list->nGetNbLignes(), 500);
    EXPECT_EQ(list->nGetLigneSelectionnee(0), 0);
    EXPECT_EQ(list->nGetLigneSelectionnee(1), -1);
    EXPECT_EQ(Count(14), c.resets);
    EXPECT_EQ(Count(0x21), 1);
    EXPECT_EQ(Count(0x23), c.changes);
  }
}

TEST_F(BoundList, ResetOverASourceThatFailsReportsTheErrorAndDoesNotAnnounceNewRows) {
  // A source that reads: the reset hook, then the change of rows once.
  list->RafraichitSelonMode(L"Reset");
  EXPECT_EQ(Count(14), 1);
  EXPECT_EQ(Count(0x23), 1);
  EXPECT_EQ(list->nGetNbLignes(), 500);

  window->codes.clear();
  data::FailCall(L"bDeclareSource");
  EXPECT_FALSE(list->RafraichitDepuisSource(kRefreshCount));
  data::ClearFailures();
  data::FailCall(L"bDeclareSource");
  const int64_t selected = list->nGetLigneSelectionnee(0);
  list->RafraichitSelonMode(L"Reset");
  EXPECT_EQ(Count(14), 1);
  EXPECT_EQ(Count(0x23), 0);
  // The refusal loses nothing: the rows and the selection stay as they were.
  EXPECT_EQ(list->nGetNbLignes(), 500);
  EXPECT_EQ(list->nGetLigneSelectionnee(0), selected);

  // An unknown keyword is refused with its text.
  uint32_t error = 0;
  try {
    list->RafraichitSelonMode(L"p");
  } catch (CXError& e) {
    error = e.nIdentifiant;
  }
  EXPECT_EQ(error, 10049u);
}

TEST_F(BoundList, PositionReadsTheRowsAgainWhenTheShownRecordsAreGone) {
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  list->SelectionneLigne(2);
  for (int64_t record = 1; record <= 40; ++record) ASSERT_TRUE(data::DeleteRecord(L"ORDERS", record));
  window->codes.clear();
  list->RafraichitSelonMode(L"P");
  EXPECT_EQ(list->nGetNbLignes(), 460);
  EXPECT_EQ(Row(0), L"41");
  EXPECT_FALSE(list->m_bRafraichissementEnCours);
}

// The source's current record, found by its ID, and the record number the source stands on.
bool MakeCurrent(CContexteQF* context, const wchar_t* id) {
  CValeur value;
  value.SetChaine(id);
  return context->bCherche(L"ORDERS", L"ID", &value, ox::kQfSearchExact) != 0;
}
int64_t CurrentRecord(CContexteQF* context) {
  int64_t number = 0;
  return context->bNumeroCourant(L"ORDERS", &number) ? number : -1;
}

TEST_F(BoundList, CurrentRecordShowsAndSelectsTheSourcesRecordAndLeavesTheSourceOnIt) {
  struct Case {
    const wchar_t* id;
    int32_t manualFill;
    int64_t firstRow;  // -1: the last rows fill the list to its bottom
  };
  for (const Case& c : {Case{L"250", 1, 249}, Case{L"250", 0, 249}, Case{L"1", 1, 0}, Case{L"498", 0, -1}}) {
    SCOPED_TRACE(::testing::Message() << "record " << c.id << " manual " << c.manualFill);
    list->m_bRemplissageManuel = c.manualFill;
    ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
    ASSERT_TRUE(MakeCurrent(window->context, c.id));
    const int64_t record = CurrentRecord(window->context);
    list->RafraichitSelonMode(L"*");
    const int64_t row = std::stoll(c.id) - 1;
    EXPECT_EQ(list->nGetLigneSelectionnee(0), row);
    EXPECT_EQ(list->m_nLigneCurseur, row);
    EXPECT_EQ(Row(row), c.id);
    if (c.firstRow >= 0)
      EXPECT_EQ(list->m_nPremiereLigneVisible, c.firstRow);
    else
      EXPECT_EQ(list->m_nPremiereLigneVisible + list->m_nNbLignesAffichees, list->nGetNbLignes());
    EXPECT_EQ(CurrentRecord(window->context), record);
  }
}

// The text that a bound list shows for a value is the displayed item of the record whose stored item equals the
// value, read from the source: the list does not scroll and the source stays where it stood.
TEST_F(BoundList, TheShownTextOfAValueIsItsRecordsDisplayedItemAndMovesNothing) {
  list->m_sRubriqueAffichee.Affecte(L"CUSTOMER");
  list->m_sRubriqueMemorisee.Affecte(L"ID");
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  ASSERT_TRUE(MakeCurrent(window->context, L"7"));
  const int64_t record = CurrentRecord(window->context);
  CValeur customer;
  ASSERT_TRUE(MakeCurrent(window->context, L"300"));
  list->m_clLiaison.LitValeurRubrique(customer, L"CUSTOMER", 0);
  CValeur holder;
  const std::wstring expected = pszValeurEnChaine(customer, holder);
  ASSERT_TRUE(MakeCurrent(window->context, L"7"));
  struct Case {
    int32_t id;
    bool found;
  };
  for (const Case& c : {Case{300, true}, Case{300, true}, Case{3000, false}}) {
    SCOPED_TRACE(c.id);
    CValeur id;
    id.SetEntier(c.id);
    CChaine text;
    EXPECT_EQ(list->bGetTexteAfficheValeur(id, text), c.found);
    if (c.found) EXPECT_EQ(std::wstring(text.pszOuVide()), expected);
    EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
    EXPECT_EQ(CurrentRecord(window->context), record);
  }
  // Without a stored item the value is a row number from 1, its text the row's, a row not held fetched first.
  list->m_sRubriqueMemorisee.Vide();
  list->m_sRubriqueAffichee.Affecte(L"ID");
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  for (const Case& c : {Case{300, true}, Case{1, true}, Case{500, true}, Case{501, false}, Case{0, false}}) {
    SCOPED_TRACE(c.id);
    CChaine text;
    EXPECT_EQ(list->bGetTexteAfficheValeur(CValeur(c.id), text), c.found);
    if (c.found) EXPECT_EQ(std::wstring(text.pszOuVide()), std::to_wstring(c.id));
    EXPECT_EQ(CurrentRecord(window->context), record);
  }
}

// The range tip's second line: the browse item of a row's record, among the rows shown or far from them, read
// without moving the source; a list without a browse item has none.
TEST_F(BoundList, TheBrowseItemOfARowIsReadFromItsRecordWithoutMovingTheSource) {
  list->m_sRubriqueParcours.Affecte(L"CUSTOMER");
  list->m_clLiaison.SetNoms(L"ORDERS", L"CUSTOMER");
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  list->AffichePremiereLigne(10);
  const auto customerOf = [&](const std::wstring& id) {
    EXPECT_TRUE(MakeCurrent(window->context, id.c_str()));
    CValeur value;
    list->m_clLiaison.LitValeurRubrique(value, L"CUSTOMER", 0);
    CValeur holder;
    return std::wstring(pszValeurEnChaine(value, holder));
  };
  // Rows held by the binding: the customer of the order each shows.
  const std::wstring expected0 = customerOf(Row(0)), expected12 = customerOf(Row(12));
  ASSERT_TRUE(MakeCurrent(window->context, L"7"));
  const int64_t current = CurrentRecord(window->context);
  std::vector<std::wstring> items;
  for (const int64_t row : {int64_t{0}, int64_t{12}, int64_t{300}, int64_t{499}}) {
    CChaine item;
    list->GetTexteRubriqueLigne(row, item);
    items.push_back(item.pszOuVide());
    EXPECT_FALSE(item.bVide()) << row;
    EXPECT_EQ(CurrentRecord(window->context), current) << row;
  }
  EXPECT_EQ(items[0], expected0);
  EXPECT_EQ(items[1], expected12);
  // Rows far from those shown: in the browse order.
  EXPECT_LE(items[1], items[2]);
  EXPECT_LE(items[2], items[3]);
  // Memory rows read from the source: each row's own record.
  list->m_nModeContenu = kListRowsFromSource;
  list->m_sRubriqueAffichee.Affecte(L"CUSTOMER");
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  list->ChargeLignesJusqua(-1);
  for (const int64_t row : {int64_t{0}, int64_t{300}, int64_t{499}}) {
    CChaine item;
    list->GetTexteRubriqueLigne(row, item);
    EXPECT_EQ(std::wstring(item.pszOuVide()), Row(row)) << row;
    EXPECT_EQ(CurrentRecord(window->context), current) << row;
  }
  list->m_sRubriqueParcours.Vide();
  CChaine none;
  list->GetTexteRubriqueLigne(12, none);
  EXPECT_TRUE(none.bVide());
}

// With the extra first row shown, row r of a bound list is record r: the refresh, the current record, a search,
// the browse item of a row and the text of a row number all count it.
TEST_F(BoundList, TheExtraFirstRowComesBeforeTheRecordsEverywhere) {
  list->m_bLigneVide = 1;
  list->m_sTexteLigneVide.Affecte(L"(all)");
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  EXPECT_EQ(list->nGetNbLignes(), 501);
  EXPECT_EQ(Row(0), L"(all)");
  EXPECT_EQ(Row(1), L"1");
  ASSERT_TRUE(MakeCurrent(window->context, L"250"));
  list->RafraichitSelonMode(L"*");
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 250);
  EXPECT_EQ(Row(250), L"250");
  CValeur id;
  id.SetEntier(300);
  // A record found far down, the rows around it numbered from an estimate of its place: the browse item of a row
  // shown is that of the row's record.
  const int64_t found = list->nChercheLigneLiee(L"ID", id, 0);
  ASSERT_GT(found, 250);
  EXPECT_EQ(Row(found), L"300");
  for (const int64_t row : {found, found + 3}) {
    CChaine item;
    list->GetTexteRubriqueLigne(row, item);
    EXPECT_EQ(std::wstring(item.pszOuVide()), Row(row)) << row;
  }
  for (const auto& [value, text] : {std::pair{1, L"(all)"}, std::pair{2, L"1"}, std::pair{451, L"450"}}) {
    CChaine shown;
    EXPECT_TRUE(list->bGetTexteAfficheValeur(CValeur(value), shown)) << value;
    EXPECT_STREQ(shown.pszOuVide(), text) << value;
  }
  // The caret on the extra row leaves the binding on no record; on another row, on the record before it.
  list->SetLigneCurseur(0, 2);
  EXPECT_FALSE(list->m_clLiaison.MarqueurCourant().bEstValide() &&
               list->m_clLiaison.MarqueurCourant().nGetLigne() >= 0);
  list->SetLigneCurseur(found, 2);
  EXPECT_TRUE(list->m_clLiaison.MarqueurCourant().bEgal(found - 1));
  // Memory rows read from the source start again from the extra row at each refresh.
  list->m_nModeContenu = kListRowsFromSource;
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
    list->ChargeLignesJusqua(-1);
    EXPECT_EQ(list->nGetNbLignes(), 501) << pass;
    EXPECT_EQ(Row(0), L"(all)") << pass;
    EXPECT_EQ(Row(1), L"1") << pass;
    EXPECT_EQ(Row(500), L"500") << pass;
  }
  // A row number past the rows loaded so far loads them first.
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  ASSERT_LT(list->nGetNbLignes(), 300);
  CChaine shown;
  EXPECT_TRUE(list->bGetTexteAfficheValeur(CValeur(301), shown));
  EXPECT_STREQ(shown.pszOuVide(), L"300");
}

// Typing on a bound list finds, through its source, the first row whose shown item begins with the text, in any
// case, and selects and shows it; a text that no row begins with finds nothing.
TEST_F(BoundList, TypingFindsTheFirstRowOfTheSourceThatBeginsWithTheText) {
  list->m_sRubriqueAffichee.Affecte(L"CUSTOMER");
  list->m_sRubriqueParcours.Affecte(L"CUSTOMER");
  list->m_clLiaison.SetNoms(L"ORDERS", L"CUSTOMER");
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  for (const wchar_t* typed : {L"c02", L"C04"}) {
    SCOPED_TRACE(typed);
    const int64_t row = list->nChercheDebutTexte(typed, 0, 0);
    ASSERT_GE(row, 0);
    const std::wstring text = Row(row);
    EXPECT_EQ(_wcsnicmp(text.c_str(), typed, 3), 0) << text;
    EXPECT_EQ(list->nGetLigneSelectionnee(0), row);
    EXPECT_TRUE(list->bLigneVisible(row));
    // The row before it, read from the source, sorts before the text.
    if (row > 0) {
      list->AffichePremiereLigne(row - 1);
      EXPECT_LT(_wcsnicmp(Row(row - 1).c_str(), typed, 3), 0) << Row(row - 1);
    }
  }
  EXPECT_EQ(list->nChercheDebutTexte(L"Z", 0, 0), -1);
}

// A bound list remembers the text of its selected row with its row number, also when the row is far from those
// the binding holds, and at the next run takes the value back only while that row shows the same text.
TEST_F(BoundList, ARememberedRowFarDownIsCheckedAgainstTheTextOfItsRecord) {
  constexpr wchar_t kRoot[] = L"Software\\OmbrixBoundListRememberTest";
  RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);
  CContexteApplication::pclCree();
  ox::testing::FakeModuleManager modules;
  ox::testing::FakeProjectSettings settings;
  settings.root = std::wstring(kRoot) + L"\\App";
  modules.projectSettings = &settings;
  gpclContexteApplication->SetGestionnaireModules(&modules);
  window->SetNom(L"Orders");
  list->SetNom(L"Numbers");
  list->SetIdentifiant(0x5678ull);
  list->Memorisation().nMode = kRememberValue;
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  CChaine key;
  list->sGetCleSauvegarde(key);
  const auto read = [&](const wchar_t* name) {
    CChaine text;
    return gpclContexteApplication->bLitParametre(nullptr, key.pszOuVide(), name, text) ? std::wstring(text.pszOuVide())
                                                                                        : std::wstring(L"(none)");
  };
  list->SelectionneLigne(399);
  list->AffichePremiereLigne(0);
  ASSERT_EQ(Row(399), L"(none)") << "the binding holds the rows shown, not row 399";
  list->SauveValeur();
  EXPECT_EQ(read(kSettingValue), L"400");
  EXPECT_EQ(read(L"ValAff"), L"400");
  EXPECT_TRUE(list->bIdentificationValide());
  // The records before it went: row 399 shows another record, and the remembered value is not taken.
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", 3));
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  EXPECT_FALSE(list->bIdentificationValide());
  gpclContexteApplication->nLibereReference();
  RegDeleteTreeW(HKEY_CURRENT_USER, kRoot);
}

// A list never read shows the current record all the same: it reads its rows first.
TEST_F(BoundList, CurrentRecordOfAListNotYetReadReadsItsRowsFirst) {
  for (const int32_t mode : {kListRowsBound, kListRowsFromSource}) {
    SCOPED_TRACE(mode);
    list->m_clLiaison.Reinitialise();
    list->SupprimeTout();
    list->m_nModeContenu = mode;
    ASSERT_TRUE(MakeCurrent(window->context, L"250"));
    list->RafraichitSelonMode(L"*");
    EXPECT_EQ(list->nGetLigneSelectionnee(0), 249);
    EXPECT_EQ(Row(249), L"250");
    EXPECT_TRUE(list->bLigneVisible(249));
    EXPECT_EQ(CurrentRecord(window->context), 250);
  }
}

// Another source named through the source property: the rows are those of the new source, for a bound list and
// for memory rows read from it.
TEST_F(BoundList, ANewSourceNamedByItsPropertyGivesItsRows) {
  ASSERT_TRUE(data::GenerateOrders(L"RETURNS", 20, 3));
  for (const int32_t mode : {kListRowsBound, kListRowsFromSource}) {
    SCOPED_TRACE(mode);
    list->m_nModeContenu = mode;
    list->SetSourceTexte(L"ORDERS");
    list->ChargeLignesJusqua(-1);
    EXPECT_EQ(list->nGetNbLignes(), 500);
    CValeur source(L"RETURNS");
    list->SetProprieteParId(Property::Source, source);
    list->ChargeLignesJusqua(-1);
    EXPECT_EQ(list->nGetNbLignes(), 20);
    EXPECT_EQ(Row(5), L"6");
    CValeur read;
    list->GetProprieteParId(Property::Source, read);
    CValeur holder;
    EXPECT_STREQ(pszValeurEnChaine(read, holder), L"RETURNS");
  }
}

// The browse item property with a leading "-" reads the rows in descending order of that item, bound or in memory;
// the same item and order again reads nothing.
TEST_F(BoundList, ADescendingBrowseItemReadsTheRowsFromTheLast) {
  for (const int32_t mode : {kListRowsBound, kListRowsFromSource}) {
    SCOPED_TRACE(mode);
    list->m_nModeContenu = mode;
    CValeur browse(L"-ID");
    list->SetProprieteParId(Property::BrowseItem, browse);
    list->ChargeLignesJusqua(-1);
    EXPECT_EQ(list->nGetNbLignes(), 500);
    EXPECT_EQ(Row(0), L"500");
    EXPECT_EQ(Row(1), L"499");
    list->SelectionneLigne(3);
    window->codes.clear();
    list->SetProprieteParId(Property::BrowseItem, browse);
    EXPECT_EQ(Count(0x23), 0);
    EXPECT_EQ(list->nGetLigneSelectionnee(0), 3);
    CValeur ascending(L"ID");
    list->SetProprieteParId(Property::BrowseItem, ascending);
    list->ChargeLignesJusqua(-1);
    EXPECT_EQ(Row(0), L"1");
  }
}

TEST_F(BoundList, CurrentRecordOfMemoryRowsSelectsItsRowOrTheLastWhenTheSourceIsPastItsRecords) {
  list->m_nModeContenu = kListRowsFromSource;
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  ASSERT_TRUE(MakeCurrent(window->context, L"250"));
  list->RafraichitSelonMode(L"*");
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 249);
  EXPECT_EQ(Row(249), L"250");
  EXPECT_EQ(CurrentRecord(window->context), 250);

  // No record is current: the last row is selected and the list shows its end.
  ASSERT_TRUE(window->context->bLitPremier(L"ORDERS", L"ID", 0));
  window->context->bLitPrecedent(L"ORDERS", L"ID", 0);
  list->RafraichitSelonMode(L"*");
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 499);
  EXPECT_EQ(list->m_nPremiereLigneVisible + list->m_nNbLignesAffichees, 500);
}

TEST_F(BoundList, CurrentRecordWithoutARowCountStartsTheRowsAtTheRecord) {
  list->m_bParcoursSansFin = 1;
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  ASSERT_TRUE(MakeCurrent(window->context, L"250"));
  list->RafraichitSelonMode(L"*");
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 0);
  EXPECT_EQ(Row(0), L"250");
  EXPECT_EQ(Row(1), L"251");

  // Near the end the rows after it do not fill the list: the records before it fill the rest, the same one
  // selected.
  ASSERT_TRUE(MakeCurrent(window->context, L"498"));
  list->RafraichitSelonMode(L"*");
  const int64_t selected = list->nGetLigneSelectionnee(0);
  ASSERT_GT(selected, 0);
  EXPECT_EQ(Row(selected), L"498");
  EXPECT_EQ(Row(0), std::to_wstring(498 - selected));
  EXPECT_EQ(Row(list->nGetNbLignes() - 1), L"500");
  EXPECT_EQ(CurrentRecord(window->context), 498);
}

// Without a row count a refresh counts the rows that the binding holds, from its first record: no more.
TEST_F(BoundList, WithoutARowCountARefreshCountsTheRowsTheBindingHolds) {
  list->m_bParcoursSansFin = 1;
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
    const int64_t held = list->m_clLiaison.nGetHauteur();
    ASSERT_GT(held, 0);
    EXPECT_EQ(list->m_clLiaison.nGetPremiereLigne(), 0) << "pass " << pass;
    EXPECT_EQ(list->nGetNbLignes(), held) << "pass " << pass;
    EXPECT_EQ(Row(0), L"1");
    EXPECT_EQ(Row(held - 1), std::to_wstring(held));
  }
}

// A list without a row count, its rows started at the source's record 250.
class BoundListFromRecord250 : public BoundList {
 protected:
  void SetUp() override {
    BoundList::SetUp();
    if (HasFatalFailure()) return;
    list->m_bParcoursSansFin = 1;
    ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
    ASSERT_TRUE(MakeCurrent(window->context, L"250"));
    list->RafraichitSelonMode(L"*");
    ASSERT_EQ(Row(0), L"250");
  }
};

// Without a row count, going to the top with a binding that holds less than a page starts again from the first
// record with a page of them.
TEST_F(BoundListFromRecord250, WithoutARowCountTheTopStartsAgainFromTheFirstRecordWithAPage) {
  const int32_t page = list->m_nNbLignesPage;
  ASSERT_GT(page, 2);
  // The binding lets all but two of its rows go.
  ASSERT_TRUE(list->m_clLiaison.bRedimensionne(2));
  ASSERT_LT(list->m_clLiaison.nGetHauteur(), page);

  list->DefileDebut();
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(Row(0), L"1");
  EXPECT_EQ(Row(page - 1), std::to_wstring(page));
  EXPECT_GE(list->nGetNbLignes(), page);
}

// Without a row count a new first row moves the binding's window of records instead: the first row stays 0, the
// rows are the records from the new first one, and the caret stays on its record.
TEST_F(BoundListFromRecord250, WithoutARowCountANewFirstRowMovesTheWindowOfRecords) {
  const int64_t held = list->m_clLiaison.nGetHauteur();
  ASSERT_GT(held, 5);
  list->m_nLigneCurseur = 5;

  list->SetPremiereLigneVisible(3, 0);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(Row(0), L"253");
  EXPECT_EQ(Row(held - 1), std::to_wstring(253 + held - 1));
  EXPECT_EQ(list->nGetNbLignes(), held);
  EXPECT_EQ(list->m_nLigneCurseur, 2);

  // Up: the records before it come back.
  list->SetPremiereLigneVisible(-2, 0);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(Row(0), L"251");
  EXPECT_EQ(list->nGetNbLignes(), held);
  EXPECT_EQ(list->m_nLigneCurseur, 4);

  // At the end of the data the window stops with its last records.
  list->SetPremiereLigneVisible(1000, 0);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(list->nGetNbLignes(), held);
  EXPECT_EQ(Row(held - 1), L"500");
}

// Keeping the position: the first row shown stays; the source standing on the selected record, that record is
// selected again where it now is; the source elsewhere, the same row number is selected.
class KeepingThePosition : public BoundList, public ::testing::WithParamInterface<int32_t> {};
TEST_P(KeepingThePosition, SelectsTheSameRecordOrTheSameRow) {
  list->m_nModeContenu = GetParam();
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  list->ChargeLignesJusqua(-1);
  list->AffichePremiereLigne(20);
  list->SelectionneEtMontre(30);
  ASSERT_EQ(Row(30), L"31");
  const int64_t first = list->m_nPremiereLigneVisible;
  ASSERT_GT(first, 0);
  for (int64_t record = 1; record <= 4; ++record) ASSERT_TRUE(data::DeleteRecord(L"ORDERS", record));

  // The source stands on the selected record: it is selected four rows up.
  ASSERT_TRUE(MakeCurrent(window->context, L"31"));
  const int64_t current = CurrentRecord(window->context);
  window->codes.clear();
  list->RafraichitSelonMode(L"psztaCourantEnreg");
  EXPECT_EQ(list->nGetNbLignes(), 496);
  EXPECT_EQ(list->m_nPremiereLigneVisible, first);
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 26);
  EXPECT_EQ(Row(26), L"31");
  EXPECT_EQ(CurrentRecord(window->context), current);
  EXPECT_EQ(Count(14), 1);
  EXPECT_GE(Count(0x21), 1);

  // The source stands elsewhere: the same row number, now another record.
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", 5));
  ASSERT_TRUE(MakeCurrent(window->context, L"400"));
  list->RafraichitSelonMode(L"psztaCourantEnreg");
  EXPECT_EQ(list->m_nPremiereLigneVisible, first);
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 26);
  EXPECT_EQ(Row(26), L"32");
  const int64_t elsewhere = CurrentRecord(window->context);
  EXPECT_EQ(elsewhere, 400);

  // Neither mode leaves the source anywhere else than where the application put it.
  list->RafraichitSelonMode(L"P");
  EXPECT_EQ(CurrentRecord(window->context), elsewhere);
}
// The selected record moved in the browse order: it is selected again at its new place, shown.
TEST_P(KeepingThePosition, FollowsTheSelectedRecordToItsNewPlace) {
  list->m_nModeContenu = GetParam();
  list->m_sRubriqueAffichee.Affecte(L"CUSTOMER");
  list->m_sRubriqueParcours.Affecte(L"CUSTOMER");
  list->m_clLiaison.SetNoms(L"ORDERS", L"CUSTOMER");
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  list->ChargeLignesJusqua(-1);
  // The application selects its record, then changes the browse item of the record.
  ASSERT_TRUE(MakeCurrent(window->context, L"42"));
  list->RafraichitSelonMode(L"*");
  const int64_t before = list->nGetLigneSelectionnee(0);
  ASSERT_GE(before, 0);
  ASSERT_LT(before, 499);
  ASSERT_EQ(Row(before), data::ReadItem(L"ORDERS", 42, L"CUSTOMER"));
  ASSERT_TRUE(data::ChangeItem(L"ORDERS", 42, L"CUSTOMER", L"C99999"));
  ASSERT_TRUE(MakeCurrent(window->context, L"42"));
  list->RafraichitSelonMode(L"psztaCourantEnreg");
  list->ChargeLignesJusqua(-1);
  const int64_t row = list->nGetLigneSelectionnee(0);
  EXPECT_EQ(row, 499);
  EXPECT_EQ(Row(row), L"C99999");
  EXPECT_TRUE(list->bLigneVisible(row));
  EXPECT_EQ(CurrentRecord(window->context), 42);
}
INSTANTIATE_TEST_SUITE_P(BoundAndMemoryRows, KeepingThePosition,
                         ::testing::Values(kListRowsBound, kListRowsFromSource));

// Memory rows read from the source are read again by "P" with the first row shown and the selected rows kept, and
// the source left where it stood; a list that loads its rows progressively reads them as far as the rows it showed.
TEST_F(BoundList, PositionReadsMemoryRowsAgainKeepingTheFirstRowAndTheSelection) {
  list->m_nModeContenu = kListRowsFromSource;
  list->m_bMultiSelection = 1;
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  list->ChargeLignesJusqua(-1);
  list->AffichePremiereLigne(5);
  list->SelectionneLigne(12);
  list->AjouteSelection(8);
  const int64_t first = list->m_nPremiereLigneVisible;
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", 1));
  ASSERT_TRUE(MakeCurrent(window->context, L"77"));
  const int64_t current = CurrentRecord(window->context);
  list->RafraichitSelonMode(L"P");
  list->ChargeLignesJusqua(-1);
  EXPECT_EQ(list->nGetNbLignes(), 499);
  EXPECT_EQ(Row(0), L"2");
  EXPECT_EQ(list->m_nPremiereLigneVisible, first);
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 12);
  EXPECT_EQ(list->nGetLigneSelectionnee(1), 8);
  EXPECT_EQ(list->nGetLigneSelectionnee(2), -1);
  EXPECT_EQ(CurrentRecord(window->context), current);
}

// "P" on a bound list whose first records shown went: the selected rows of a multiple selection stay on their
// records, and the source stays where the application left it.
TEST_F(BoundList, PositionKeepsTheSelectedRecordsOfAMultipleSelection) {
  list->m_bMultiSelection = 1;
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  list->SelectionneLigne(3);
  list->AjouteSelection(7);
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", 1));
  ASSERT_TRUE(MakeCurrent(window->context, L"77"));
  list->RafraichitSelonMode(L"P");
  EXPECT_EQ(list->nGetNbLignes(), 499);
  EXPECT_EQ(Row(0), L"2");
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 2);
  EXPECT_EQ(list->nGetLigneSelectionnee(1), 6);
  EXPECT_EQ(list->nGetLigneSelectionnee(2), -1);
  EXPECT_EQ(Row(2), L"4");
  EXPECT_EQ(Row(6), L"8");
  EXPECT_EQ(CurrentRecord(window->context), 77);
}

TEST_F(BoundList, PositionKeepsTheFirstRowAndTheSelectedRecordOfASingleSelectionList) {
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  ASSERT_TRUE(MakeCurrent(window->context, L"250"));
  list->RafraichitSelonMode(L"*");
  list->SelectionneEtMontre(253);
  ASSERT_EQ(Row(253), L"254");

  // Nothing changed: the same rows, the same row selected.
  list->RafraichitSelonMode(L"P");
  EXPECT_EQ(list->m_nPremiereLigneVisible, 249);
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 253);
  EXPECT_EQ(list->m_nLigneCurseur, 253);

  // The first two records shown were deleted: the first row shows the next record and the selected record keeps
  // its selection two rows up.
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", 250));
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", 251));
  list->RafraichitSelonMode(L"P");
  EXPECT_EQ(list->nGetNbLignes(), 498);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 249);
  EXPECT_EQ(Row(249), L"252");
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 251);
  EXPECT_EQ(Row(251), L"254");
  EXPECT_EQ(list->m_nLigneCurseur, 251);
  EXPECT_FALSE(list->m_bRafraichissementEnCours);
}

TEST_F(BoundList, TheRowCountCaptionShowsTheCountAndGoesBackToItsOwnText) {
  list->m_sLibelleBase.Affecte(L"Orders");
  list->pclGetStyleListe()->cadre().bLibelleVisible = 1;
  list->RafraichitDepuisSource(kRefreshCount);
  list->MetAJourLibelleCompte(true, true);
  EXPECT_EQ(std::wstring(list->Description().sTexteAffiche.pszOuVide()), L"Orders (500)");
  list->MetAJourLibelleCompte(false, false);
  EXPECT_EQ(std::wstring(list->Description().sTexteAffiche.pszOuVide()), L"Orders");

  // A list without a caption, or shown by the window editor, keeps its caption as it is.
  list->pclGetStyleListe()->cadre().bLibelleVisible = 0;
  list->MetAJourLibelleCompte(true, false);
  EXPECT_EQ(std::wstring(list->Description().sTexteAffiche.pszOuVide()), L"Orders");
}

// Memory rows read from a source, by the fill and then up to a row or to the end: each row is kept in order, the
// count and the layout follow the rows read, and the caption counts them while more remain and goes back to its
// own text once the last is read.
TEST_F(BoundList, MemoryRowsReadInChunksAreCountedAndLaidOutWithTheirCaption) {
  list->m_nModeContenu = kListRowsFromSource;
  list->m_sLibelleBase.Affecte(L"Orders");
  list->pclGetStyleListe()->cadre().bLibelleVisible = 1;
  const auto caption = [&] { return std::wstring(list->Description().sTexteAffiche.pszOuVide()); };
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  const int64_t filled = list->nGetNbLignes();
  ASSERT_GT(filled, 0);
  ASSERT_LT(filled, 500) << "the fill reads the first rows only";
  EXPECT_EQ(Row(filled - 1), std::to_wstring(filled));

  list->ChargeLignesJusqua(filled + 10);
  const int64_t part = list->nGetNbLignes();
  ASSERT_GT(part, filled);
  ASSERT_LT(part, 500);
  EXPECT_EQ(caption(), L"Orders (" + std::to_wstring(part) + L")");

  list->ChargeLignesJusqua(-1);
  ASSERT_EQ(list->nGetNbLignes(), 500);
  EXPECT_EQ(Row(part), std::to_wstring(part + 1));
  EXPECT_EQ(Row(499), L"500");
  EXPECT_EQ(caption(), L"Orders");
  // The layout took in every row: the end of the list shows the last one.
  SendMessageW(list->hGetHwnd(), WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  EXPECT_EQ(list->m_nPremiereLigneVisible + list->m_nNbLignesAffichees, 500);
}

// A list bound to 12,345 records browsed by a duplicate key, scrolled by line, page, thumb and to its ends: after
// each move the binding holds the records of the rows shown, in the source's order of that key, without reading
// them from elsewhere.
TEST_F(BoundList, ScrollingManyRecordsByLinePageThumbAndEndsShowsTheSourcesRecords) {
  data::ResetDatabase();
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 12345, 11));
  list->m_sRubriqueParcours.Affecte(L"CUSTOMER");
  list->m_clLiaison.SetNoms(L"ORDERS", L"CUSTOMER");
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  ASSERT_EQ(list->nGetNbLignes(), 12345);
  const std::vector<int64_t> order = data::RecordNumbers(L"ORDERS", L"CUSTOMER");
  ASSERT_EQ(order.size(), 12345u);
  const HWND hwnd = list->hGetHwnd();
  const auto shows = [&](const char* move) {
    SCOPED_TRACE(move);
    const int64_t first = list->m_nPremiereLigneVisible;
    ASSERT_GT(list->m_nNbLignesAffichees, 0);
    for (int64_t row = first; row < first + list->m_nNbLignesAffichees; ++row) {
      // Only what the binding holds, so that a record read on demand cannot hide a window left behind.
      CEntreeParcours* entry = list->m_clLiaison.pclGetEntree(row, 1);
      ASSERT_NE(entry, nullptr) << "row " << row << " first " << first;
      const wchar_t* text = static_cast<const wchar_t*>(entry->ligne.pDonnees);
      ASSERT_EQ(std::wstring(text ? text : L""), data::ReadItem(L"ORDERS", order[static_cast<size_t>(row)], L"ID"))
          << "row " << row << " first " << first;
    }
  };
  const auto scroll = [&](int code) { SendMessageW(hwnd, WM_VSCROLL, MAKEWPARAM(code, 0), 0); };
  shows("filled");
  for (int i = 0; i < 3; ++i) scroll(SB_LINEDOWN);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 3);
  shows("three lines down");
  scroll(SB_PAGEDOWN);
  EXPECT_GT(list->m_nPremiereLigneVisible, 3);
  shows("a page down");
  scroll(SB_LINEUP);
  shows("a line up");
  scroll(SB_PAGEUP);
  shows("a page up");
  // The thumb's jumps walk the source from the window's first record (a jump farther than the binding walks goes
  // by proportion, near the record).
  list->DefileVersPouce(4000);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 4000);
  shows("the thumb at 4000");
  list->DefileVersPouce(8500);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 8500);
  shows("the thumb at 8500");
  for (int i = 0; i < 2; ++i) scroll(SB_LINEUP);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 8498);
  shows("two lines up from the thumb");
  scroll(SB_PAGEDOWN);
  shows("a page down from the thumb");
  scroll(SB_BOTTOM);
  EXPECT_EQ(list->m_nPremiereLigneVisible + list->m_nNbLignesAffichees, 12345);
  shows("the end");
  scroll(SB_LINEDOWN);
  EXPECT_EQ(list->m_nPremiereLigneVisible + list->m_nNbLignesAffichees, 12345);
  shows("a line down at the end");
  scroll(SB_PAGEUP);
  shows("a page up from the end");
  scroll(SB_TOP);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  shows("the top");
  // The keys move the caret and the rows with it.
  SetFocus(hwnd);
  SendMessageW(hwnd, WM_KEYDOWN, VK_END, 0);
  PumpPending();
  EXPECT_EQ(list->m_nLigneCurseur, 12344);
  shows("End");
  SendMessageW(hwnd, WM_KEYDOWN, VK_PRIOR, 0);
  PumpPending();
  shows("Page Up");
  SendMessageW(hwnd, WM_KEYDOWN, VK_HOME, 0);
  PumpPending();
  EXPECT_EQ(list->m_nLigneCurseur, 0);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  shows("Home");
}

// Records put before the first one while the list stands at its top come in above it when it is scrolled up: the
// rows, the selection and the caret keep their records, and the new record shows at the top.
TEST_F(BoundList, ScrollingUpAtTheTopReadsTheRecordsPutBeforeTheFirstOne) {
  list->m_sRubriqueParcours.Affecte(L"CUSTOMER");
  list->m_clLiaison.SetNoms(L"ORDERS", L"CUSTOMER");
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  const std::wstring second = Row(1);
  list->SelectionneEtMontre(1);
  const HWND hwnd = list->hGetHwnd();
  // Nothing before the first record: the list stays.
  SendMessageW(hwnd, WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(list->nGetNbLignes(), 500);
  std::wstring error;
  ASSERT_TRUE(data::AddRecord(L"ORDERS", {L"9001", L"A0001", L"1", L"1", L"1", L"20200101", L"0"}, &error)) << error;
  ASSERT_TRUE(data::AddRecord(L"ORDERS", {L"9002", L"A0002", L"1", L"1", L"1", L"20200101", L"0"}, &error)) << error;
  // One row up reads one record: it shows at the top, and the rows below it keep their records.
  SendMessageW(hwnd, WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_EQ(list->nGetNbLignes(), 502) << "the source counted again";
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(Row(0), L"9002");
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 2);
  EXPECT_EQ(list->m_nLigneCurseur, 2);
  EXPECT_EQ(Row(2), second);
  SendMessageW(hwnd, WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(Row(0), L"9001");
  EXPECT_EQ(Row(1), L"9002");
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 3);
  EXPECT_EQ(list->nGetNbLignes(), 502);
  // The end still shows the last record.
  SendMessageW(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
  const std::vector<int64_t> order = data::RecordNumbers(L"ORDERS", L"CUSTOMER");
  EXPECT_EQ(Row(501), data::ReadItem(L"ORDERS", order.back(), L"ID"));
}

// A bound list scrolled back to its top after the source lost its records reads its rows again from the source
// instead of keeping rows that no record stands behind.
TEST_F(BoundList, ScrollingToTheTopAfterTheRecordsWentAwayReadsTheRowsAgain) {
  ASSERT_TRUE(list->RafraichitDepuisSource(kRefreshCount));
  ASSERT_EQ(list->nGetNbLignes(), 500);
  const HWND hwnd = list->hGetHwnd();
  SendMessageW(hwnd, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  SendMessageW(hwnd, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  ASSERT_GT(list->m_nPremiereLigneVisible, 0);
  for (const int64_t record : data::RecordNumbers(L"ORDERS")) ASSERT_TRUE(data::DeleteRecord(L"ORDERS", record));
  SendMessageW(hwnd, WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
  PumpPending();
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  EXPECT_EQ(list->nGetNbLignes(), 0);
}

}  // namespace
}  // namespace ox::test
