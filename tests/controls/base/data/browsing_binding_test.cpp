// A list-like control bound to the stand-in host's data engine through its browsing binding: what it reads to
// show and scroll its pages, searches and filters, records that go behind its back, progressive loading on its
// window's timer, and edits written back.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bound_list.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/vm/vm_string.h"
#include "core/errors/error_definitions.h"
#include "data/data_engine.h"
#include "support/leak_check.h"
#include "support/pump.h"

// After the painting fixture, which names the test framework unqualified.
#include "../standard_fixture.h"
#include "source_window.h"

namespace ox::test {
namespace {

using namespace std::chrono_literals;
namespace data = ox::host::data;

const bool countersRegistered = (ox::host::RegisterLeakCounters(&RegisterLeakCounter), true);

constexpr int32_t kPage = 20;
constexpr int32_t kDiskFull = 70999;

std::vector<std::wstring> Numbers(int64_t from, int64_t to) {
  std::vector<std::wstring> numbers;
  for (int64_t n = from; n <= to; ++n) numbers.push_back(std::to_wstring(n));
  return numbers;
}

// The test window, which hands the notifications of its controls to the test when it asks for them.
class NotifiedWindow : public TestWindow {
 public:
  bool bAccepteNotification(CChamp* pclChamp, int32_t nCode) override {
    return notified ? notified(nCode) : TestWindow::bAccepteNotification(pclChamp, nCode);
  }
  std::function<bool(int32_t)> notified;
};

class BrowsingBinding : public EngineWindowTest {
 protected:
  void SetUp() override {
    EngineWindowTest::SetUp();
    if (HasFatalFailure()) return;
    context_ = data::NewContext();
    window_->Open(POINT{40, 40});
  }
  void TearDown() override {
    Close();
    window_->Detruit();
    window_->nLibereReference();
    context_->nLibereReference();
    EngineWindowTest::TearDown();
  }

  BoundListControl& Open(const wchar_t* source, std::vector<std::wstring> items, const wchar_t* order,
                         std::function<void(BoundListControl&)> prepare = {}) {
    list_ = new BoundListControl(source, std::move(items), kPage);
    list_->order = order;
    if (prepare) prepare(*list_);
    CXError error;
    opened_ = list_->Open(*window_, context_, &error);
    openError_ = error.nIdentifiant;
    return *list_;
  }
  void Close() {
    if (!list_) return;
    list_->Detruit();
    list_->nLibereReference();
    list_ = nullptr;
  }

  CContexteQF* context_ = nullptr;
  NotifiedWindow* window_ = new NotifiedWindow;
  BoundListControl* list_ = nullptr;
  bool opened_ = false;
  uint32_t openError_ = 0;
};

TEST_F(BrowsingBinding, ShowsItsFirstPageAndScrollsToTheEndAndBackReadingOnlyWhatItShows) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 12345, 3));
  data::ResetCounts();
  BoundListControl& list = Open(L"ORDERS", {L"ID", L"CUSTOMER"}, L"ID");
  ASSERT_TRUE(opened_) << openError_;
  EXPECT_EQ(list.Shown(), Numbers(1, kPage));
  EXPECT_EQ(list.binding.nGetNbEnregistrements(), 12345);
  EXPECT_FALSE(list.binding.bChargementActif());  // a data file counts its records without a walk

  // Page by page, then to the end at once, and back to the top.
  list.Down(kPage);
  list.Down(kPage);
  EXPECT_EQ(list.Shown(), Numbers(2 * kPage + 1, 3 * kPage));
  list.Up(kPage);
  EXPECT_EQ(list.Shown(), Numbers(kPage + 1, 2 * kPage));
  list.End();
  EXPECT_EQ(list.First(), 12345 - kPage);
  EXPECT_EQ(list.Shown(), Numbers(12345 - kPage + 1, 12345));
  list.Down(kPage);  // nothing after the last record
  EXPECT_EQ(list.Shown().back(), L"12345");
  list.Home();
  EXPECT_EQ(list.Shown(), Numbers(1, kPage));
  EXPECT_LE(data::EngineCounts().reads, 8 * kPage);
  EXPECT_GT(list.redraws, 0);
}

// A list that holds its rows in memory prepares a row for its re-read (a tree-like control names the row's level
// for it) and hears that the re-read ended, also when the row could not be read: it puts its own state back.
TEST_F(BrowsingBinding, AReReadOfARowInMemoryEndsWhatTheListPreparedEvenWhenItFails) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 30, 3));
  BoundListControl& list =
      Open(L"ORDERS", {L"ID", L"CUSTOMER"}, L"ID", [](BoundListControl& l) { l.contentMode = kContentModeMemory; });
  list.rereadsPrepared = list.rereadsEnded = 0;
  EXPECT_FALSE(list.binding.bRelitLigne(0, 0)) << "the list holds no row to read into";
  EXPECT_EQ(list.rereadsPrepared, 1);
  EXPECT_EQ(list.rereadsEnded, 1);
}

// In a programmed browse the application makes every read, told which by the notification's code: the rows are
// the records it reads, a read that leaves the records ends the window, and a stop asked during a read fails it.
TEST_F(BrowsingBinding, AProgrammedBrowseShowsTheRecordsThatTheApplicationReads) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 30, 3));
  std::vector<int32_t> codes;
  int64_t stopAt = -1;
  // The application's reads: every other record, either way.
  window_->notified = [&](int32_t code) {
    codes.push_back(code);
    const wchar_t* read = code == ox::kProgrammedFirst      ? L"first"
                          : code == ox::kProgrammedLast     ? L"last"
                          : code == ox::kProgrammedNext     ? L"next"
                          : code == ox::kProgrammedPrevious ? L"previous"
                                                            : nullptr;
    if (!read) return false;
    const auto once = [&](const std::wstring& how) {
      if (how == L"first") return context_->bLitPremier(L"ORDERS", L"ID", ox::kReadOptionBase) != 0;
      if (how == L"last") return context_->bLitDernier(L"ORDERS", L"ID", ox::kReadOptionBase) != 0;
      if (how == L"next") return context_->bLitSuivant(L"ORDERS", L"ID", ox::kReadOptionBase) != 0;
      return context_->bLitPrecedent(L"ORDERS", L"ID", ox::kReadOptionBase) != 0;
    };
    if (once(read) && (code == ox::kProgrammedNext || code == ox::kProgrammedPrevious)) once(read);
    int64_t number = 0;
    if (stopAt != -1 && context_->bNumeroCourant(L"ORDERS", &number) && number == stopAt) list_->binding.DemandeArret();
    return false;
  };
  BoundListControl& list = Open(L"ORDERS", {L"ID"}, L"ID", [](BoundListControl& l) { l.programmed = true; });
  ASSERT_TRUE(opened_) << openError_;
  std::vector<std::wstring> odd;
  for (int n = 1; n <= 29; n += 2) odd.push_back(std::to_wstring(n));
  EXPECT_EQ(list.Shown(), odd);
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front(), ox::kProgrammedFirst);

  // A stop asked while the application reads record 9 fails that read: the window ends before it.
  codes.clear();
  stopAt = 9;
  list.Home();
  EXPECT_EQ(list.Shown(), (std::vector<std::wstring>{L"1", L"3", L"5", L"7"}));
  // The stop was taken once: the next walk reads on past it.
  stopAt = -1;
  list.Home();
  EXPECT_EQ(list.Shown(), odd);
}

TEST_F(BrowsingBinding, FindsWhatASearchAsksAndPlacesTheWindowOnIt) {
  std::wstring error;
  ASSERT_GT(data::LoadCountries(L"COUNTRY", &error), 240) << error;
  BoundListControl& list = Open(L"COUNTRY", {L"NAME", L"ALPHA2"}, L"NAME");
  ASSERT_TRUE(opened_) << openError_;
  EXPECT_EQ(list.Shown().front(), L"Afghanistan");

  // A search by value places the window on the record found and gives its row.
  CValeur france(L"France");
  int64_t first = -1;
  data::ResetCounts();
  const int64_t row = list.binding.nCherche(L"NAME", france, 0, &first);
  ASSERT_GE(row, 0);
  EXPECT_EQ(first, row);
  EXPECT_EQ(list.Shown().front(), L"France");
  EXPECT_EQ(list.Shown(1).front(), L"FR");
  // A row near the start is counted exactly, by reading back to the first record.
  EXPECT_LE(data::EngineCounts().reads, row + 3 * kPage);
  // Mode 0x81 only says whether it is there; the window stays.
  CValeur nowhere(L"Atlantis");
  EXPECT_EQ(list.binding.nCherche(L"NAME", nowhere, 0x81, nullptr), -1);
  EXPECT_EQ(list.binding.nCherche(L"NAME", france, 0x81, nullptr), 1);
  EXPECT_EQ(list.Shown().front(), L"France");
  // Near the end of the order the row is counted from the end; the window ends on the last record.
  const std::wstring lastName = data::ReadItem(L"COUNTRY", data::RecordNumbers(L"COUNTRY", L"NAME").back(), L"NAME");
  CValeur lastValue(lastName.c_str());
  data::ResetCounts();
  const int64_t last = list.binding.nCherche(L"NAME", lastValue, 0, &first);
  EXPECT_EQ(last, data::RecordCount(L"COUNTRY") - 1);
  EXPECT_EQ(first, last - kPage + 1);
  EXPECT_EQ(list.Shown().back(), lastName);
  EXPECT_LE(data::EngineCounts().reads, 3 * kPage);
}

TEST_F(BrowsingBinding, ASearchInASourceSmallerThanTheWindowShowsItWhole) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 5, 3));
  BoundListControl& list = Open(L"ORDERS", {L"ID"}, L"ID");
  ASSERT_TRUE(opened_) << openError_;
  CValeur third;
  third.SetEntier(3);
  int64_t first = -1;
  EXPECT_EQ(list.binding.nCherche(L"ID", third, 0, &first), 2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(list.Shown(), Numbers(1, 5));
  EXPECT_EQ(data::EngineCounts().livePositions, list.binding.nGetHauteur());
}

TEST_F(BrowsingBinding, ComparesByteTextsByTheirBytesWhenTheEngineCannot) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 5, 3));
  BoundListControl& list = Open(L"ORDERS", {L"ID"}, L"ID");
  ASSERT_TRUE(opened_) << openError_;
  auto bytes = [](const char* text) {
    CChaineVMA chaine;
    chaine.nAjoute(text, static_cast<int32_t>(strlen(text)));
    CValeur value;
    value.SetType19(&chaine);
    return value;
  };
  // The euro sign is 0x80 in 8 bits, below the 0xFF of y with diaeresis; as wide characters it is above it.
  struct Case {
    CValeur a, b;
    int32_t expected;
  } const cases[] = {{bytes("\x80"), bytes("\xFF"), -1},
                     {bytes("ab"), bytes("a"), 1},
                     {bytes("a"), bytes("a"), 0},
                     {CValeur(L"\x20AC"), CValeur(L"\xFF"), 1}};
  for (const Case& c : cases) {
    data::FailCall(L"bCompare");
    EXPECT_EQ(list.binding.nCompare(c.a, c.b, L"ID"), c.expected);
  }
}

TEST_F(BrowsingBinding, AFilterValueIsSetByItsKindAndAFilterThatAnswersOutsideItsWordsFails) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 50, 3));
  BoundListControl& list = Open(L"ORDERS", {L"ID"}, L"ID");
  ASSERT_TRUE(opened_) << openError_;
  auto bytes = [](std::string content) {
    CChaineVMA chaine;
    chaine.nAjoute(content.data(), static_cast<int32_t>(content.size()));
    CValeur value;
    value.SetType28(chaine);
    return value;
  };
  CValeur zero;
  zero.SetEntier(0);
  struct Case {
    const char* name;
    CValeur value;
    bool set;
  } const cases[] = {{"no value", CValeur(), false},
                     {"two zero bytes", bytes(std::string("\0\0", 2)), false},
                     {"a zero byte and A", bytes(std::string("\0A", 2)), true},
                     {"one zero byte", bytes(std::string("\0", 1)), false},
                     {"three zero bytes", bytes(std::string("\0\0\0", 3)), true},
                     {"an empty text", CValeur(L""), false},
                     {"a text", CValeur(L"A"), true},
                     {"the number 0", zero, true}};
  for (const Case& c : cases) {
    list.binding.SetFiltre(c.value);
    EXPECT_EQ(list.binding.bFiltreValeur(), c.set) << c.name;
  }
  list.binding.SetFiltre(CValeur());
  Close();

  // The application's record filter answers 3: no record is kept, and the judgement is an error with that number.
  BoundListControl& filtered =
      Open(L"ORDERS", {L"ID"}, L"ID", [](BoundListControl& control) { control.filter = [] { return 3; }; });
  EXPECT_TRUE(filtered.Shown().empty());
  ASSERT_TRUE(context_->bLitPremier(L"ORDERS", L"ID", 0x80));
  CXError error;
  EXPECT_EQ(filtered.binding.nFiltreEnregistrement(&error), ox::kFilterError);
  EXPECT_EQ(error.nIdentifiant, uint32_t(ox::kErrorFilterAnswer));
}

TEST_F(BrowsingBinding, ASearchNearTheEndOfAnUncountedQueryEndsTheWindowOnItsLastRecord) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 2000, 11));
  ASSERT_TRUE(data::CreateQuery(L"BIG", L"ORDERS", L"QUANTITY", L"1", L"60", L"", false));
  BoundListControl& list = Open(L"BIG", {L"ID"}, L"", [](BoundListControl& control) {
    control.blockSize = 10;
    control.onDemand = true;
  });
  ASSERT_TRUE(opened_) << openError_;
  ASSERT_FALSE(list.binding.bComptageFinal());
  const std::vector<int64_t> byId = data::RecordNumbers(L"BIG");
  const std::wstring last = data::ReadItem(L"ORDERS", byId.back(), L"ID");
  const std::wstring before = data::ReadItem(L"ORDERS", byId[byId.size() - 3], L"ID");
  CValeur value(before.c_str());
  int64_t first = -1;
  ASSERT_GE(list.binding.nCherche(L"ID", value, 0, &first), 0);
  ASSERT_FALSE(list.Shown().empty());
  EXPECT_EQ(list.Shown().back(), last);
  EXPECT_EQ(list.Shown().size(), size_t(kPage));
}

// A search of a filtered list that finds a record beyond those loaded so far loads on from it: the window is then
// placed around that record, not around where the loading's block left the source.
TEST_F(BrowsingBinding, ASearchBeyondTheRecordsLoadedShowsTheRecordFoundAtItsRow) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 2000, 11));
  CValeur prefix(L"C0");
  BoundListControl& list = Open(L"ORDERS", {L"CUSTOMER", L"ID"}, L"CUSTOMER", [&](BoundListControl& control) {
    control.blockSize = 10;
    control.filterOnItem = true;
    control.binding.SetFiltre(prefix);
  });
  ASSERT_TRUE(opened_) << openError_;
  ASSERT_NE(list.binding.nGetTimer(), 0u);
  std::wstring expected;
  for (const int64_t record : data::RecordNumbers(L"ORDERS", L"CUSTOMER")) {
    expected = data::ReadItem(L"ORDERS", record, L"CUSTOMER");
    if (expected >= L"C009") break;
  }
  ASSERT_EQ(expected.substr(0, 4), L"C009");
  CValeur value(L"C009");
  int64_t first = -1;
  const int64_t row = list.binding.nCherche(L"CUSTOMER", value, 0, &first);
  ASSERT_GT(row, 20);
  ASSERT_GE(row, first);
  const std::vector<std::wstring> shown = list.Shown();
  ASSERT_LT(size_t(row - first), shown.size());
  EXPECT_EQ(shown[size_t(row - first)], expected);
  for (const std::wstring& customer : shown) EXPECT_EQ(customer.substr(0, 2), L"C0") << customer;
}

TEST_F(BrowsingBinding, ASearchOnAnotherItemPlacesTheWindowInTheBrowsingOrder) {
  std::wstring error;
  ASSERT_GT(data::LoadCountries(L"COUNTRY", &error), 240) << error;
  BoundListControl& list = Open(L"COUNTRY", {L"NAME", L"ALPHA2"}, L"NAME");
  ASSERT_TRUE(opened_) << openError_;
  // Found by its code, France is shown among the names in their order, and its row is its row by name.
  const std::vector<int64_t> byName = data::RecordNumbers(L"COUNTRY", L"NAME");
  int64_t france = -1;
  for (size_t i = 0; i < byName.size(); ++i)
    if (data::ReadItem(L"COUNTRY", byName[i], L"NAME") == L"France") france = int64_t(i);
  ASSERT_GE(france, 0);
  CValeur code(L"FR");
  int64_t first = -1;
  EXPECT_EQ(list.binding.nCherche(L"ALPHA2", code, 0, &first), france);
  ASSERT_GE(list.Shown().size(), 2u);
  EXPECT_EQ(list.Shown().front(), L"France");
  EXPECT_EQ(list.Shown()[1], data::ReadItem(L"COUNTRY", byName[size_t(france) + 1], L"NAME"));
}

TEST_F(BrowsingBinding, ASearchOnANumericItemIsDecidedByWhetherARecordIsCurrent) {
  std::wstring error;
  ASSERT_GT(data::LoadCountries(L"COUNTRY", &error), 240) << error;
  BoundListControl& list = Open(L"COUNTRY", {L"NAME", L"NUMERIC"}, L"NAME");
  ASSERT_TRUE(opened_) << openError_;
  // The engine refuses the call but leaves its current record: on a number that record is what was found; on a
  // text the refusal stands.
  CValeur number;
  number.SetEntier(250);
  data::FailCall(L"bCherche");
  EXPECT_GE(list.binding.nCherche(L"NUMERIC", number, 0, nullptr), 0);
  CValeur name(L"France");
  data::FailCall(L"bCherche");
  EXPECT_EQ(list.binding.nCherche(L"NAME", name, 0, nullptr), -1);
}

TEST_F(BrowsingBinding, TheRowOfARecordInTheOrderOfACompositeKeyIsCounted) {
  data::ItemSpec id, text, key;
  id.name = L"ID";
  id.type = QfType::kInt32;
  text.name = L"TEXT";
  text.type = QfType::kText;
  text.key = QfKey::kUnique;
  key.name = L"KEY";
  key.type = QfType::kBytes;
  key.key = QfKey::kUnique;
  key.parts = {{L"CODE", int32_t(QfType::kText8), 4, false, nullptr}};
  ASSERT_TRUE(data::CreateDataFile(L"CODES", {id, text, key}));
  for (int n = 1; n <= 300; ++n) {
    wchar_t code[8];
    swprintf(code, 8, L"%04d", n);
    ASSERT_TRUE(data::AddRecord(L"CODES", {std::to_wstring(n), code, code}));
  }
  // In the middle of the order a row is an estimate by proportion, except in the order of a composite key,
  // which is counted.
  for (const wchar_t* order : {L"TEXT", L"KEY"}) {
    SCOPED_TRACE(order);
    BoundListControl& list = Open(L"CODES", {L"ID"}, order);
    ASSERT_TRUE(opened_) << openError_;
    ASSERT_TRUE(list.binding.bVaALigne(150));
    int32_t exact = -1;
    const int64_t row = list.binding.nGetLigneCourante(order, 0, &exact);
    EXPECT_EQ(exact, std::wstring(order) == L"KEY" ? 1 : 0);
    if (exact) EXPECT_EQ(row, 150);
    Close();
  }
}

TEST_F(BrowsingBinding, AFilterValueShowsTheRecordsThatStartWithItFromTheFirstToTheLast) {
  std::wstring error;
  ASSERT_GT(data::LoadCountries(L"COUNTRY", &error), 240) << error;
  // Read through the engine's search by value, or through a filter that the engine puts on the control's item.
  for (const bool onItem : {false, true}) {
    SCOPED_TRACE(onItem ? "filtered on its item" : "searched by value");
    BoundListControl& list = Open(L"COUNTRY", {L"NAME", L"ALPHA2"}, L"NAME",
                                  [&](BoundListControl& control) { control.filterOnItem = onItem; });
    ASSERT_TRUE(opened_) << openError_;
    CValeur prefix(L"Ma");
    list.binding.SetFiltre(prefix);
    list.Home();
    const std::vector<std::wstring> shown = list.Shown();
    ASSERT_FALSE(shown.empty());
    for (const std::wstring& name : shown) EXPECT_EQ(name.substr(0, 2), L"Ma") << name;
    // Its end is the last name that starts with it.
    list.End();
    const std::vector<std::wstring> atEnd = list.Shown();
    ASSERT_FALSE(atEnd.empty());
    for (const std::wstring& name : atEnd) EXPECT_EQ(name.substr(0, 2), L"Ma") << name;
    if (shown.size() < size_t(kPage)) EXPECT_EQ(atEnd, shown);
    CValeur none;
    list.binding.SetFiltre(none);
    list.Home();
    EXPECT_EQ(list.Shown().front(), L"Afghanistan");
    Close();
  }
}

TEST_F(BrowsingBinding, ARecordDeletedBehindItsBackIsSkippedNotShownTwice) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 100, 5));
  BoundListControl& list = Open(L"ORDERS", {L"ID"}, L"ID");
  ASSERT_TRUE(opened_);
  // Another program deletes the record of the last row shown and of one further on.
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", kPage));
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", kPage + 5));
  // What a page shows is a run of the records that are left, each once.
  std::vector<std::wstring> left;
  for (int64_t id = 1; id <= 100; ++id)
    if (id != kPage && id != kPage + 5) left.push_back(std::to_wstring(id));
  auto isRunOfLeft = [&](const std::vector<std::wstring>& shown) {
    const auto start = std::find(left.begin(), left.end(), shown.front());
    return left.end() - start >= std::ptrdiff_t(shown.size()) && std::equal(shown.begin(), shown.end(), start);
  };
  list.Down(kPage);
  std::vector<std::wstring> shown = list.Shown();
  ASSERT_EQ(shown.size(), size_t(kPage));
  EXPECT_TRUE(isRunOfLeft(shown)) << ::testing::PrintToString(shown);
  list.Up(kPage);
  shown = list.Shown();
  EXPECT_EQ(shown, std::vector<std::wstring>(left.begin(), left.begin() + kPage));
  // A row whose record went cannot be made current: its position is refused.
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", std::stoll(list.Shown()[3])));
  EXPECT_FALSE(list.binding.bSetLigneCourante(list.First() + 3, 0));
  EXPECT_TRUE(list.binding.bSetLigneCourante(list.First() + 4, 0));
  // Deleting through the binding: the window closes up on the next record.
  const std::wstring fifth = list.Shown()[5];
  int32_t movedBack = 0;
  CXError error;
  ASSERT_TRUE(list.binding.bSupprimeLigne(list.First() + 5, &movedBack, &error));
  shown = list.Shown();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), fifth), 0);
  EXPECT_FALSE(list.binding.bSupprimeLigne(999999, &movedBack, &error));
  EXPECT_EQ(error.nIdentifiant, uint32_t(ox::kErrorNoSuchRow));
}

// The row on which the binding last stood, below the window, follows its record when a row above it goes: a row
// reached from it, and deleted, is the record that stands at that row now.
TEST_F(BrowsingBinding, ARowReachedFromThePositionedRowAfterADeletionAboveItIsTheRecordAtThatRow) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 100, 3));
  BoundListControl& list = Open(L"ORDERS", {L"ID", L"CUSTOMER"}, L"ID");
  ASSERT_TRUE(opened_) << openError_;
  ASSERT_TRUE(list.binding.bVaALigne(25));  // ID 26, below the window
  int32_t movedBack = 0;
  CXError error;
  ASSERT_TRUE(list.binding.bSupprimeLigne(3, &movedBack, &error)) << error.nIdentifiant;  // ID 4
  list.binding.DecaleMarqueurs(-1, 3);  // as the control moves its marks after a deletion
  ASSERT_TRUE(list.binding.bVaALigne(26));
  ASSERT_TRUE(list.binding.bSupprimeLigne(26, &movedBack, &error)) << error.nIdentifiant;
  EXPECT_EQ(data::ReadItem(L"ORDERS", 27, L"ID"), L"27");
  EXPECT_EQ(data::ReadItem(L"ORDERS", 28, L"ID"), L"");
}

// A list that loads its rows on demand, whose window of two rows ends on the last record: deleting that record
// closes the window up on the record before the one left, not on that one again.
TEST_F(BrowsingBinding, DeletingTheLastRecordOfATwoRowWindowReadsTheRecordBeforeIt) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 100, 3));
  BoundListControl& list = Open(L"ORDERS", {L"ID"}, L"ID", [](BoundListControl& l) { l.onDemand = true; });
  ASSERT_TRUE(opened_) << openError_;
  ASSERT_TRUE(list.binding.bRedimensionne(2));
  list.binding.PlaceDebut(98);
  ASSERT_EQ(list.Shown(), (std::vector<std::wstring>{L"99", L"100"}));
  int32_t movedBack = 0;
  CXError error;
  ASSERT_TRUE(list.binding.bSupprimeLigne(99, &movedBack, &error)) << error.nIdentifiant;
  EXPECT_EQ(movedBack, 1);
  EXPECT_EQ(list.First(), 97);
  EXPECT_EQ(list.Shown(), (std::vector<std::wstring>{L"98", L"99"}));
}

// A record changed at a row so that its item now sorts elsewhere stays between the records shown around it: the
// window scrolled away and back shows it at its row again, its neighbours with it, until the places are forgotten.
TEST_F(BrowsingBinding, AChangedRecordStaysBetweenItsNeighboursWhenTheWindowComesBackToIt) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 200, 3));
  BoundListControl& list = Open(L"ORDERS", {L"CUSTOMER", L"ID"}, L"CUSTOMER");
  ASSERT_TRUE(opened_) << openError_;
  const std::vector<std::wstring> before = list.Shown();
  list.Edit(5, 0, L"ZZZZZ");
  list.binding.PlaceEnregistrement(5, false);  // as the control does once the row is written
  std::vector<std::wstring> expected = before;
  expected[5] = L"ZZZZZ";
  EXPECT_EQ(list.Shown(), expected);
  list.Down(kPage);
  list.Up(kPage);
  EXPECT_EQ(list.First(), 0);
  EXPECT_EQ(list.Shown(), expected);
  list.binding.OubliePlaces(true);
  list.Home();
  EXPECT_NE(list.Shown()[5], L"ZZZZZ") << "read again, the record stands in its new place";
}

// A changed record at either end of the file stays there while the window scrolls away and back, also once the row
// beside it is deleted: the record it was placed next to went, and it is walked to from the row's other neighbour.
TEST_F(BrowsingBinding, AChangedRecordStaysAtItsRowWhenTheRowBesideItIsDeleted) {
  struct Case {
    const char* what;
    bool atTheEnd;
    const wchar_t* customer;
  };
  for (const Case& c :
       {Case{"the last record sorts first", true, L"AAAAA"}, Case{"the first record sorts last", false, L"ZZZZZ"}}) {
    SCOPED_TRACE(c.what);
    Close();
    data::ResetDatabase();
    ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 200, 3));
    BoundListControl& list = Open(L"ORDERS", {L"CUSTOMER", L"ID"}, L"CUSTOMER");
    ASSERT_TRUE(opened_) << openError_;
    if (c.atTheEnd) list.End();
    ASSERT_EQ(list.First(), c.atTheEnd ? 180 : 0);
    const int64_t placed = c.atTheEnd ? 199 : 0;
    list.Edit(placed, 0, c.customer);
    list.binding.PlaceEnregistrement(placed, false);
    int32_t movedBack = 0;
    CXError error;
    ASSERT_TRUE(list.binding.bSupprimeLigne(c.atTheEnd ? 198 : 1, &movedBack, &error)) << error.nIdentifiant;
    const std::vector<std::wstring> shown = list.Shown(1);
    ASSERT_EQ(c.atTheEnd ? list.Shown(0).back() : list.Shown(0).front(), c.customer);
    for (const int32_t lines : {kPage, 3}) {
      if (c.atTheEnd) {
        list.Up(lines);
        list.Down(lines);
      } else {
        list.Down(lines);
        list.Up(lines);
      }
      EXPECT_EQ(list.Shown(1), shown) << lines << " rows away and back";
    }
  }
}

// A list that loads its rows on demand scrolls onto a record whose position the engine refuses: that is no end of
// the source, whose count stays unknown, and the next move reads the record.
TEST_F(BrowsingBinding, ARecordRefusedItsPositionWhileScrollingIsNotTheEndOfTheSource) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 100, 3));
  BoundListControl& list = Open(L"ORDERS", {L"ID"}, L"ID", [](BoundListControl& l) { l.onDemand = true; });
  ASSERT_TRUE(opened_) << openError_;
  data::FailCall(L"bSauvePosition", kDiskFull, L"The position is lost.");
  int32_t added = 0;
  EXPECT_EQ(list.binding.nDefile(5, &added, false), ox::kScrollNoPosition);
  EXPECT_EQ(added, 0);
  EXPECT_FALSE(list.binding.bFinAtteinte());
  EXPECT_EQ(list.binding.nGetNbEnregistrements(), ox::kCountUnknown);
  EXPECT_EQ(list.binding.nDefile(5, &added, false), ox::kScrollAllRead);
  EXPECT_EQ(list.Shown().back(), std::to_wstring(kPage + 5));
  data::ClearFailures();
}

// The record on which the loading goes on deleted between two blocks, by another program: the loading finds its
// place again through the records it counted, and its count ends at the records left.
TEST_F(BrowsingBinding, ALoadingWhoseNextRecordIsDeletedBetweenTwoBlocksCountsEveryRecordLeft) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 2000, 11));
  ASSERT_TRUE(data::CreateQuery(L"BIG", L"ORDERS", L"QUANTITY", L"1", L"60", L"", false));
  BoundListControl& list = Open(L"BIG", {L"ID"}, L"", [](BoundListControl& control) { control.blockSize = 10; });
  ASSERT_TRUE(opened_) << openError_;
  ASSERT_NE(list.binding.nGetTimer(), 0u);
  // The loading goes on after the last record that the first fill read, the last one shown.
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", std::stoll(list.Shown().back())));
  const int64_t left = data::RecordCount(L"BIG");
  ASSERT_TRUE(PumpUntil([&] { return list.binding.nGetTimer() == 0; }, 20s));
  EXPECT_EQ(list.binding.nGetNbEnregistrements(), left);
  EXPECT_TRUE(list.binding.bComptageFinal());
}

TEST_F(BrowsingBinding, LoadsAQueryProgressivelyOnItsWindowsTimerAndStopsWhenItGoes) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 12345, 11));
  ASSERT_TRUE(data::CreateQuery(L"BIG", L"ORDERS", L"QUANTITY", L"1", L"60", L"", false));
  const int64_t expected = data::RecordCount(L"BIG");
  BoundListControl& list = Open(L"BIG", {L"ID"}, L"", [](BoundListControl& control) { control.blockSize = 10; });
  ASSERT_TRUE(opened_) << openError_;
  // The first block is shown at once; the count grows in blocks from the window's idle time.
  EXPECT_TRUE(list.binding.bChargementActif());
  EXPECT_NE(list.binding.nGetTimer(), 0u);
  EXPECT_FALSE(list.Shown().empty());
  const int64_t atStart = list.binding.nGetNbEnregistrements();
  EXPECT_LT(atStart, expected);
  ASSERT_TRUE(PumpUntil([&] { return list.binding.nGetTimer() == 0; }, 20s));
  EXPECT_GT(list.blocks, 1);
  EXPECT_EQ(list.binding.nGetNbEnregistrements(), expected);
  EXPECT_TRUE(list.binding.bComptageFinal());
  // The same control loads again (a reload after a filter, a new source): its blocks run again.
  const int blocksBefore = list.blocks;
  CXError error;
  ASSERT_TRUE(list.binding.bLieEtRemplit(&list, 0, 0, context_, &error));
  ASSERT_NE(list.binding.nGetTimer(), 0u);
  ASSERT_TRUE(PumpUntil([&] { return list.binding.nGetTimer() == 0; }, 20s));
  EXPECT_GT(list.blocks, blocksBefore + 1);
  EXPECT_EQ(list.binding.nGetNbEnregistrements(), expected);

  // Closed in the middle of a loading: the timer goes with it, and nothing reads the binding afterwards.
  Close();
  BoundListControl& again = Open(L"BIG", {L"ID"}, L"", [](BoundListControl& control) { control.blockSize = 10; });
  ASSERT_TRUE(opened_);
  ASSERT_NE(again.binding.nGetTimer(), 0u);
  PumpFor(120ms);
  Close();
  PumpFor(200ms);
  EXPECT_EQ(data::EngineCounts().livePositions, 0);

  // The window closed in the middle of a loading: no tick comes any more, and the control goes cleanly after it.
  BoundListControl& last = Open(L"BIG", {L"ID"}, L"", [](BoundListControl& control) { control.blockSize = 10; });
  ASSERT_TRUE(opened_);
  ASSERT_NE(last.binding.nGetTimer(), 0u);
  DestroyWindow(window_->hGetHwnd());
  const int blocks = last.blocks;
  PumpFor(200ms);
  EXPECT_EQ(last.blocks, blocks);
  Close();
  EXPECT_EQ(data::EngineCounts().livePositions, 0);
}

TEST_F(BrowsingBinding, LoadingWaitsForADisabledWindowAndAnEmptyQueryNeedsNoTimer) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 12345, 11));
  ASSERT_TRUE(data::CreateQuery(L"NONE", L"ORDERS", L"QUANTITY", L"100000", L"200000", L"", false));
  BoundListControl& empty = Open(L"NONE", {L"ID"}, L"");
  ASSERT_TRUE(opened_) << openError_;
  EXPECT_EQ(empty.binding.nGetTimer(), 0u);
  EXPECT_EQ(empty.binding.nGetLignesChargees(), 0);
  EXPECT_EQ(empty.binding.nGetNbEnregistrements(), 0);
  EXPECT_TRUE(empty.Shown().empty());
  Close();

  ASSERT_TRUE(data::CreateQuery(L"BIG", L"ORDERS", L"QUANTITY", L"1", L"60", L"", false));
  BoundListControl& list = Open(L"BIG", {L"ID"}, L"", [](BoundListControl& control) { control.blockSize = 10; });
  ASSERT_TRUE(opened_);
  ASSERT_NE(list.binding.nGetTimer(), 0u);
  // While its window is disabled the ticks do nothing; enabled again, the loading goes on to its end.
  EnableWindow(window_->hGetHwnd(), FALSE);
  const int blocks = list.blocks;
  PumpFor(200ms);
  EXPECT_EQ(list.blocks, blocks);
  EnableWindow(window_->hGetHwnd(), TRUE);
  ASSERT_TRUE(PumpUntil([&] { return list.binding.nGetTimer() == 0; }, 20s));
  EXPECT_EQ(list.binding.nGetNbEnregistrements(), data::RecordCount(L"BIG"));
}

TEST_F(BrowsingBinding, AMoveOfUpTo5000RecordsIsASkipAndAFartherOneGoesByProportion) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 12345, 3));
  BoundListControl& list = Open(L"ORDERS", {L"ID"}, L"ID");
  ASSERT_TRUE(opened_);
  auto id = [&] {
    CValeur value;
    list.binding.LitValeurRubrique(value, L"ID", 0);
    return nValeurEntier(value);
  };
  // The proportional positioning fails once: only the farther move meets it.
  data::FailCall(L"bPositionneProportion");
  ASSERT_TRUE(list.binding.bVaALigne(0));
  ASSERT_TRUE(list.binding.bDeplaceRelatif(5000, 0));
  EXPECT_EQ(id(), 5001);
  ASSERT_TRUE(list.binding.bVaALigne(0));
  EXPECT_FALSE(list.binding.bDeplaceRelatif(5001, 0));
  ASSERT_TRUE(list.binding.bVaALigne(0));
  ASSERT_TRUE(list.binding.bDeplaceRelatif(6172, 0));  // half way, by proportion: near the middle
  EXPECT_NEAR(id(), 6173, 20);
}

TEST_F(BrowsingBinding, AnEditReachesTheEngineInsideAWriteBracketAndAnErrorKeepsBothSides) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 50, 2));
  BoundListControl& list = Open(L"ORDERS", {L"ID", L"CUSTOMER"}, L"ID");
  ASSERT_TRUE(opened_);
  data::ResetCounts();
  list.Edit(3, 1, L"NEWNAME");
  EXPECT_EQ(data::ReadItem(L"ORDERS", 4, L"CUSTOMER"), L"NEWNAME");
  EXPECT_EQ(data::EngineCounts().writes, 1);
  EXPECT_TRUE(list.reported.empty());

  const std::wstring before = data::ReadItem(L"ORDERS", 6, L"CUSTOMER");
  data::FailCall(L"bModifie", 71234, L"The record is locked by another user.");
  list.Edit(5, 1, L"REFUSED");
  ASSERT_EQ(list.reported.size(), 1u);
  EXPECT_EQ(list.reported[0].number, 71234u);
  EXPECT_EQ(list.reported[0].text, L"The record is locked by another user.");
  EXPECT_EQ(data::ReadItem(L"ORDERS", 6, L"CUSTOMER"), before);
  EXPECT_EQ(list.Shown(1)[5], L"REFUSED");
  // The bracket was closed: the next write is a plain one again.
  list.Edit(5, 1, L"ACCEPTED");
  EXPECT_EQ(data::ReadItem(L"ORDERS", 6, L"CUSTOMER"), L"ACCEPTED");
}

TEST_F(BrowsingBinding, ASourceThatTheWindowNamesIsClosedForTheControlsWindowWhenItsBrowseEnds) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 30, 4));
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS$WIN", 30, 4));
  ASSERT_TRUE(data::CreateQuery(L"SOME$WIN", L"ORDERS", L"QUANTITY", L"1", L"60", L"", false));
  struct Case {
    const wchar_t* source;
    int64_t closes;
  } const cases[] = {{L"ORDERS", 0}, {L"ORDERS$WIN", 1}, {L"SOME$WIN", 0}};  // a query's browse only ends
  for (const Case& c : cases) {
    data::ResetCounts();
    BoundListControl& list = Open(c.source, {L"ID"}, L"ID");
    ASSERT_TRUE(opened_) << c.source;
    list.binding.FermeSource();
    EXPECT_FALSE(list.binding.bEstLiee());
    EXPECT_EQ(data::EngineCounts().closes, c.closes) << c.source;
    EXPECT_EQ(data::EngineCounts().closesForWindow, c.closes) << c.source;
    Close();
  }
}

TEST_F(BrowsingBinding, FailsToBindWithTheEnginesErrorAndRunsTheRecordFilter) {
  Open(L"NOWHERE", {L"ID"}, L"");
  EXPECT_FALSE(opened_);
  EXPECT_EQ(openError_, uint32_t(kQfErrorUnknownSource));
  Close();
  // A context that refuses the control's window binds nothing.
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 200, 9));
  data::FailCall(L"bAccepteFenetre");
  Open(L"ORDERS", {L"ID"}, L"ID");
  EXPECT_FALSE(opened_);
  EXPECT_FALSE(list_->binding.bEstLiee());
  Close();

  // The application's record filter keeps the even orders and stops at 40.
  int calls = 0;
  BoundListControl& list = Open(L"ORDERS", {L"ID"}, L"ID", [&](BoundListControl& control) {
    control.filter = [&calls, &control] {
      ++calls;
      CValeur id;
      control.binding.LitValeurRubrique(id, L"ID", 0);
      const int32_t n = nValeurEntier(id);
      return n > 40 ? ox::kFilterStop : n % 2 == 0 ? ox::kFilterKeep : ox::kFilterSkip;
    };
  });
  ASSERT_TRUE(opened_);
  EXPECT_EQ(list.Shown(),
            (std::vector<std::wstring>{L"2",  L"4",  L"6",  L"8",  L"10", L"12", L"14", L"16", L"18", L"20",
                                       L"22", L"24", L"26", L"28", L"30", L"32", L"34", L"36", L"38", L"40"}));
  EXPECT_GT(calls, 0);
  EXPECT_TRUE(list.binding.bChargementActif());  // records filtered one by one cannot be counted at once
}

TEST(BoundRowPosition, KeepsItsEntryAndRowByItsOwnRules) {
  CIndicePaire position;
  position.Set(5);
  EXPECT_EQ(position.nGetLigne(), -1);  // only its owner makes it valid
  position.SetLigneDirecte(5);
  EXPECT_TRUE(position.bEgal(5));
  EXPECT_FALSE(position.bEgal(-1));
  EXPECT_EQ(position.nGetIdentifiant(), -1);  // no entry
  position.Set(-1);
  EXPECT_FALSE(position.bEstValide());
}

TEST(BoundRowPosition, AListOfPositionsHoldsOneReferenceOnEachEntryUntilItLetsThePositionGo) {
  auto* pclEntree = new CEntreeParcours(nullptr);
  auto* pclAutre = new CEntreeParcours(nullptr);
  {
    CListePaires liste;
    liste.Ajoute(pclEntree, 7);
    liste.Ajoute(pclAutre, int64_t{1} << 33);  // the row's high half counts
    liste.Ajoute(pclAutre, 7);
    EXPECT_EQ(pclEntree->nGetReferences(), 2);
    EXPECT_EQ(pclAutre->nGetReferences(), 3);
    CEntreeParcours* pclTrouvee = nullptr;
    EXPECT_TRUE(liste.bCherche(7, &pclTrouvee));
    EXPECT_EQ(pclTrouvee, pclEntree);  // the first at that row
    EXPECT_FALSE(liste.bCherche(int64_t{1} << 32, &pclTrouvee));
    EXPECT_FALSE(liste.bCherche(-1, &pclTrouvee));
    liste.Supprime(7);
    EXPECT_EQ(pclEntree->nGetReferences(), 1);
    EXPECT_EQ(liste.nGetNombre(), 2);
    EXPECT_TRUE(liste.bCherche(7, &pclTrouvee));
    EXPECT_EQ(pclTrouvee, pclAutre);
    liste.Supprime(3);  // no position there: nothing changes
    EXPECT_EQ(liste.nGetNombre(), 2);
  }
  EXPECT_EQ(pclAutre->nGetReferences(), 1);  // the list let its two positions go
  pclAutre->Libere();
  pclEntree->Libere();
}

// The countries listed by name, bound before each test.
class CountriesBrowsed : public BrowsingBinding {
 protected:
  void SetUp() override {
    BrowsingBinding::SetUp();
    if (HasFatalFailure()) return;
    std::wstring error;
    ASSERT_GT(data::LoadCountries(L"COUNTRY", &error), 240) << error;
    Open(L"COUNTRY", {L"NAME", L"ALPHA2"}, L"NAME");
    ASSERT_TRUE(opened_) << openError_;
  }
};

// What the binding tells of its source: the kind of a data file, the one value that a filter keeps, and whether its
// records can still be counted without a walk since it was bound (false: the caller loads them again).
TEST_F(CountriesBrowsed, TellsItsSourcesKindExactFilterAndAChangeInHowItIsCounted) {
  BoundListControl& list = *list_;
  CLiaisonParcours& binding = list.binding;
  EXPECT_TRUE(binding.bSourceType101());
  CValeur exact;
  EXPECT_FALSE(binding.bEstFiltreExact(exact)) << "no filter";
  EXPECT_TRUE(binding.bVerifieComptage());

  CValeur fr(L"FR"), gb(L"GB");
  ASSERT_TRUE(context_->bFiltre(L"COUNTRY", L"ALPHA2", &fr, &fr));
  ASSERT_TRUE(binding.bEstFiltreExact(exact));
  CChaine text;
  nTexteValeur(text, &exact);
  EXPECT_STREQ(text.pszOuVide(), L"FR");
  EXPECT_FALSE(binding.bVerifieComptage()) << "a filtered file is counted only by a walk";
  EXPECT_TRUE(binding.bVerifieComptage()) << "the change was told once";
  ASSERT_TRUE(context_->bFiltre(L"COUNTRY", L"ALPHA2", &fr, &gb));
  EXPECT_FALSE(binding.bEstFiltreExact(exact)) << "two bounds";
  ASSERT_TRUE(context_->bFinFiltre(L"COUNTRY", L"ALPHA2"));
  // Counted directly again: only some kinds of source take that without a reload, and a data file is not one.
  EXPECT_FALSE(binding.bVerifieComptage());
  EXPECT_TRUE(binding.bVerifieComptage());

  binding.Reinitialise();
  EXPECT_FALSE(binding.bSourceType101()) << "unbound";
  EXPECT_TRUE(binding.bVerifieComptage()) << "unbound";
}

// The source's current record, put at the head of the window, is row 0's record for every reader of the row: its
// text, the current mark that the row has, and the position the row is restored from.
TEST_F(CountriesBrowsed, TheCurrentRecordPlacedAtTheHeadIsRowZerosForTheRowsMarkAndPosition) {
  BoundListControl& list = *list_;
  CLiaisonParcours& binding = list.binding;
  const std::vector<int64_t> order = data::RecordNumbers(L"COUNTRY", L"NAME");
  const std::vector<std::wstring> names = list.Shown();
  ASSERT_GE(names.size(), 6u);
  ASSERT_TRUE(binding.bSetLigneCourante(0, 0));

  // Moved by a count of records: as many as there are, then fewer at the end.
  ASSERT_TRUE(context_->bLitPremier(L"COUNTRY", L"NAME", ox::kReadOptionBase));
  EXPECT_EQ(binding.nAvance(4), 4);
  int64_t number = 0;
  ASSERT_TRUE(context_->bNumeroCourant(L"COUNTRY", &number));
  EXPECT_EQ(number, order[4]);

  binding.PlaceCourantEnTete();
  EXPECT_EQ(list.Shown().front(), names[4]);
  EXPECT_EQ(list.Shown()[1], names[1]);
  CEntreeParcours* entry = binding.pclGetEntree(0, 0);
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->ligne.pDonnees, nullptr);
  EXPECT_EQ(static_cast<const BoundRow*>(entry->ligne.pDonnees)->values[0], names[4]) << "the row's current mark";
  ASSERT_TRUE(context_->bLitDernier(L"COUNTRY", L"NAME", ox::kReadOptionBase));
  ASSERT_TRUE(binding.bRestaureLigne(0));
  ASSERT_TRUE(context_->bNumeroCourant(L"COUNTRY", &number));
  EXPECT_EQ(number, order[4]);

  ASSERT_TRUE(context_->bLitDernier(L"COUNTRY", L"NAME", ox::kReadOptionBase));
  ASSERT_TRUE(context_->bLitPrecedent(L"COUNTRY", L"NAME", ox::kReadOptionBase));
  EXPECT_EQ(binding.nAvance(5), 1);
}

TEST(BlockSize, GrowsWhenTicksAreFastAndShrinksWhenTheyAreSlow) {
  struct Case {
    int32_t block;
    uint32_t elapsed;
    int32_t expected;
  } const cases[] = {{100, 0, 1000}, {100, 5, 1000}, {100, 20, 200},
                     {100, 25, 100}, {100, 50, 100}, {100, 120, 50},
                     {100, 500, 10}, {1, 5000, 1},   {0x3FFFFFFF, 0, 0x3FFFFFFF}};
  for (const Case& c : cases)
    EXPECT_EQ(CLiaisonParcours::nAdapteBloc(c.block, c.elapsed), c.expected) << c.block << " " << c.elapsed;
}

}  // namespace
}  // namespace ox::test
