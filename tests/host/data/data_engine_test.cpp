// The stand-in host's database engine through its data contexts, as the library's bindings call them: browsing
// and seeking, saved positions, the write bracket, filters, counts and moves, queries, the ISO countries and CSV
// files, and the errors it gives.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <ox220obj/database_manager.h>
#include <ox220obj/error.h>
#include <ox220obj/value.h>

#include "data/data_engine.h"
#include "host.h"
#include "support/holders.h"
#include "support/leak_check.h"

namespace ox::host::data {
namespace {

const bool countersRegistered = (RegisterLeakCounters(&ox::test::RegisterLeakCounter), true);

CValeur* V(HostValue& value) { return static_cast<CValeur*>(value.Raw()); }

ItemSpec Item(const wchar_t* name, QfType type, QfKey key = QfKey::kNone, int32_t size = 0) {
  ItemSpec spec;
  spec.name = name;
  spec.type = type;
  spec.key = key;
  spec.size = size;
  return spec;
}

class Engine : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDatabase();
    context_ = NewContext();
  }
  void TearDown() override {
    context_->nLibereReference();
    ResetDatabase();
  }

  // A file PEOPLE of five records: NAME is a key with duplicates, AGE a unique key.
  void People() {
    ASSERT_TRUE(
        CreateDataFile(L"PEOPLE", {Item(L"NAME", QfType::kText, QfKey::kDuplicates, 20),
                                   Item(L"AGE", QfType::kInt32, QfKey::kUnique), Item(L"CITY", QfType::kText)}));
    for (const auto& [name, age, city] :
         std::vector<std::tuple<const wchar_t*, const wchar_t*, const wchar_t*>>{{L"Marie", L"41", L"Lyon"},
                                                                                 {L"Ali", L"29", L"Paris"},
                                                                                 {L"Zoé", L"35", L"Nice"},
                                                                                 {L"ali", L"52", L"Lille"},
                                                                                 {L"Bruno", L"18", L"Paris"}})
      ASSERT_TRUE(AddRecord(L"PEOPLE", {name, age, city}));
  }

  // The item of the current record as text; "<error N>" when it cannot be read.
  std::wstring Read(const wchar_t* source, const wchar_t* item) {
    IRubriqueQF* rubrique = context_->pclGetRubrique(source, item);
    if (!rubrique) return L"<no item " + std::to_wstring(LastError()) + L">";
    HostValue value;
    const bool read = rubrique->bLitValeur(V(value), 1, nullptr) != 0;
    rubrique->nLibere();
    return read ? value.Read().text : L"<error " + std::to_wstring(LastError()) + L">";
  }
  int32_t LastError() {
    int32_t number = -1;
    context_->bInformation(&number, kQfInfoLastError);
    return number;
  }
  bool Out() {
    int32_t state = -1;
    context_->bInformation(&state, kQfInfoRecordState);
    return state != 0;
  }
  // The values of an item read through a whole walk, forward or backward.
  std::vector<std::wstring> Walk(const wchar_t* source, const wchar_t* order, const wchar_t* item,
                                 bool backward = false) {
    std::vector<std::wstring> seen;
    bool more = backward ? context_->bLitDernier(source, order, 0) : context_->bLitPremier(source, order, 0);
    while (more && !Out()) {
      seen.push_back(Read(source, item));
      more = backward ? context_->bLitPrecedent(source, order, 0) : context_->bLitSuivant(source, order, 0);
    }
    return seen;
  }

  CContexteQF* context_ = nullptr;
};

TEST_F(Engine, BrowsesInTheOrderOfAnItemBothWaysAndCountsItsReads) {
  People();
  ResetCounts();
  using Names = std::vector<std::wstring>;
  // Texts order without case; equal keys keep the order in which they were added.
  EXPECT_EQ(Walk(L"PEOPLE", L"NAME", L"NAME"), (Names{L"Ali", L"ali", L"Bruno", L"Marie", L"Zoé"}));
  EXPECT_EQ(Walk(L"PEOPLE", L"AGE", L"NAME", true), (Names{L"ali", L"Marie", L"Zoé", L"Ali", L"Bruno"}));
  EXPECT_EQ(Walk(L"PEOPLE", L"", L"CITY"), (Names{L"Lyon", L"Paris", L"Nice", L"Lille", L"Paris"}));
  EXPECT_EQ(EngineCounts().reads, 15);
  // Past the last record the out flag is set; a walk from no record ends with its error.
  EXPECT_TRUE(Out());
  CContexteQF* other = NewContext();
  EXPECT_FALSE(other->bLitSuivant(L"PEOPLE", L"NAME", 0));
  int32_t number = 0;
  other->bInformation(&number, kQfInfoLastError);
  EXPECT_EQ(number, kQfErrorNoCurrentRecord);
  other->nLibereReference();
}

TEST_F(Engine, SeeksByValueExactlyByPrefixOrToTheNearestRecord) {
  People();
  HostValue ali(std::wstring(L"ALI")), b(std::wstring(L"B")), c(std::wstring(L"C")), age(35), missing(30);
  struct Case {
    const wchar_t* item;
    HostValue* value;
    uint32_t options;
    bool last;
    const wchar_t* expected;  // NAME found, null when none
  } cases[] = {
      {L"NAME", &ali, kQfSearchExact, false, L"Ali"},
      {L"NAME", &ali, kQfSearchExact, true, L"ali"},
      {L"NAME", &b, kQfSearchExact | kQfSearchPrefix, false, L"Bruno"},
      {L"NAME", &c, kQfSearchExact | kQfSearchPrefix, false, nullptr},
      {L"NAME", &c, 0, false, L"Marie"},  // the first record after the value
      {L"AGE", &age, kQfSearchExact, false, L"Zoé"},
      {L"AGE", &missing, kQfSearchExact, false, nullptr},
      {L"AGE", &missing, 0, false, L"Zoé"},
      {L"AGE", &missing, 0, true, L"Ali"},  // the last one before it
  };
  for (const Case& test : cases) {
    const bool called = test.last ? context_->bChercheDernier(L"PEOPLE", test.item, V(*test.value), test.options)
                                  : context_->bCherche(L"PEOPLE", test.item, V(*test.value), test.options);
    ASSERT_TRUE(called) << LastError();
    if (test.expected) {
      EXPECT_FALSE(Out()) << test.item << L" " << test.expected;
      EXPECT_EQ(Read(L"PEOPLE", L"NAME"), test.expected);
    } else {
      EXPECT_TRUE(Out()) << test.item;
    }
  }
  // A search leaves the walk in the item's order.
  ASSERT_TRUE(context_->bCherche(L"PEOPLE", L"NAME", V(b), kQfSearchExact | kQfSearchPrefix));
  ASSERT_TRUE(context_->bLitSuivant(L"PEOPLE", L"NAME", 0));
  EXPECT_EQ(Read(L"PEOPLE", L"NAME"), L"Marie");
  // Between two bounds.
  HostValue low(20), high(30);
  ASSERT_TRUE(context_->bChercheEntre(L"PEOPLE", L"AGE", V(low), V(high), 0));
  EXPECT_EQ(Read(L"PEOPLE", L"NAME"), L"Ali");
}

TEST_F(Engine, SavedPositionsComeBackAndARecordThatWentIsRefused) {
  People();
  ASSERT_TRUE(context_->bLitPremier(L"PEOPLE", L"AGE", 0));  // Bruno, 18
  int32_t bruno = -1, copy = -1, ali = -1;
  ASSERT_TRUE(context_->bSauvePosition(&bruno, L"PEOPLE", L"AGE"));
  ASSERT_TRUE(context_->bDupliquePosition(&copy, bruno));
  ASSERT_TRUE(context_->bLitSuivant(L"PEOPLE", L"AGE", 0));  // Ali, 29
  ASSERT_TRUE(context_->bSauvePosition(&ali, L"PEOPLE", L"AGE"));
  EXPECT_EQ(EngineCounts().livePositions, 3);
  EXPECT_TRUE(context_->bMemeEnregistrement(bruno, copy));
  EXPECT_FALSE(context_->bMemeEnregistrement(bruno, ali));
  int64_t number = 0;
  ASSERT_TRUE(context_->bNumeroPosition(ali, &number));
  EXPECT_EQ(number, 2);

  // Restored with its order: the walk goes on from there.
  ASSERT_TRUE(context_->bRestaurePosition(bruno, kQfRestoreKeep));
  EXPECT_EQ(Read(L"PEOPLE", L"NAME"), L"Bruno");
  ASSERT_TRUE(context_->bLitSuivant(L"PEOPLE", L"AGE", 0));
  EXPECT_EQ(Read(L"PEOPLE", L"NAME"), L"Ali");

  // Another program deletes Ali: the position is refused, never used, and released when asked.
  ASSERT_TRUE(DeleteRecord(L"PEOPLE", 2));
  EXPECT_FALSE(context_->bPositionValide(ali));
  EXPECT_FALSE(context_->bRestaurePosition(ali, kQfRestoreRelease));
  EXPECT_EQ(LastError(), kQfErrorPositionGone);
  EXPECT_FALSE(context_->bRestaurePosition(ali, 0));
  EXPECT_EQ(LastError(), kQfErrorUnknownPosition);
  // The walk that stood on Ali reads on with the second form only.
  EXPECT_FALSE(context_->bLitSuivant(L"PEOPLE", L"AGE", 0));
  EXPECT_EQ(LastError(), kQfErrorOrderChanged);
  ASSERT_TRUE(context_->bLitSuivantBis(L"PEOPLE", L"AGE", 0));
  EXPECT_EQ(Read(L"PEOPLE", L"NAME"), L"Zoé");

  ASSERT_TRUE(context_->bRestaurePosition(copy, kQfRestoreRelease));
  EXPECT_TRUE(context_->bLiberePosition(bruno));
  EXPECT_FALSE(context_->bLiberePosition(bruno));
  EXPECT_EQ(EngineCounts().livePositions, 0);
}

// A walk names its source call after call, in any case; what the engine keeps of the name it found last never
// outlives the source: a closed source is walked anew, a reset database's file of the same name is the new one.
TEST_F(Engine, ASourceNamedInAnyCaseIsTheSameUntilItGoes) {
  People();
  ASSERT_TRUE(context_->bLitPremier(L"people", L"AGE", 0));
  EXPECT_EQ(Read(L"PEOPLE", L"NAME"), L"Bruno");
  ASSERT_TRUE(context_->bLitSuivant(L"People", L"AGE", 0));
  EXPECT_EQ(Read(L"people", L"name"), L"Ali");
  // Positions saved on the same name and order, and on others, each restore their own.
  int32_t ali = -1, zoe = -1;
  ASSERT_TRUE(context_->bSauvePosition(&ali, L"people", L"AGE"));
  ASSERT_TRUE(context_->bLitSuivant(L"PEOPLE", L"AGE", 0));
  ASSERT_TRUE(context_->bSauvePosition(&zoe, L"PEOPLE", L"NAME"));
  ASSERT_TRUE(context_->bRestaurePosition(ali, kQfRestoreRelease));
  EXPECT_EQ(Read(L"PEOPLE", L"NAME"), L"Ali");
  ASSERT_TRUE(context_->bLitSuivant(L"PEOPLE", L"AGE", 0));
  EXPECT_EQ(Read(L"PEOPLE", L"NAME"), L"Zoé");
  ASSERT_TRUE(context_->bRestaurePosition(zoe, kQfRestoreRelease));
  ASSERT_TRUE(context_->bLitPrecedent(L"PEOPLE", L"NAME", 0));
  EXPECT_EQ(Read(L"PEOPLE", L"NAME"), L"Marie");

  ASSERT_TRUE(context_->bFermeSource(L"people"));
  EXPECT_EQ(Read(L"people", L"NAME"), L"<error " + std::to_wstring(kQfErrorNoCurrentRecord) + L">");

  context_->nLibereReference();
  ResetDatabase();
  context_ = NewContext();
  EXPECT_EQ(Read(L"people", L"NAME"), L"<no item " + std::to_wstring(kQfErrorUnknownSource) + L">");
  ASSERT_TRUE(CreateDataFile(L"PEOPLE", {Item(L"NAME", QfType::kText, QfKey::kDuplicates, 20)}));
  ASSERT_TRUE(AddRecord(L"PEOPLE", {L"Yann"}));
  ASSERT_TRUE(context_->bLitPremier(L"people", L"NAME", 0));
  EXPECT_EQ(Read(L"people", L"NAME"), L"Yann");
}

TEST_F(Engine, WritesOnlyInsideABracketAndKeepsKeysUnique) {
  People();
  ASSERT_TRUE(context_->bLitPremier(L"PEOPLE", L"AGE", 0));
  IRubriqueQF* city = context_->pclGetRubrique(L"PEOPLE", L"CITY");
  ASSERT_NE(city, nullptr);
  HostValue rennes(std::wstring(L"Rennes"));
  EXPECT_FALSE(city->bEcritValeur(V(rennes), 1, nullptr));
  EXPECT_EQ(LastError(), kQfErrorWriteOutsideBracket);
  EXPECT_FALSE(context_->bModifie(L"PEOPLE"));
  EXPECT_EQ(LastError(), kQfErrorWriteOutsideBracket);

  // A modification: the buffer starts from the record, and the record keeps its values until it is written.
  ASSERT_TRUE(context_->bDebutEcriture(L"PEOPLE", 0));
  ASSERT_TRUE(city->bEcritValeur(V(rennes), 1, nullptr));
  EXPECT_EQ(Read(L"PEOPLE", L"CITY"), L"Rennes");
  IRubriqueQF* stored = context_->pclGetRubriqueStockee(L"PEOPLE", L"CITY");
  HostValue before;
  ASSERT_TRUE(stored->bLitValeur(V(before), 1, nullptr));
  EXPECT_EQ(before.Read().text, L"Paris");
  stored->nLibere();
  ASSERT_TRUE(context_->bModifie(L"PEOPLE"));
  EXPECT_EQ(ReadItem(L"PEOPLE", 5, L"CITY"), L"Rennes");

  // An addition that takes a unique key fails and adds nothing; a free one is added and becomes current.
  IRubriqueQF* age = context_->pclGetRubrique(L"PEOPLE", L"AGE");
  HostValue taken(41), free(60);
  ASSERT_TRUE(context_->bDebutEcriture(L"PEOPLE", 1));
  ASSERT_TRUE(age->bEcritValeur(V(taken), 1, nullptr));
  EXPECT_FALSE(context_->bAjoute(L"PEOPLE"));
  EXPECT_EQ(LastError(), kQfErrorDuplicateKey);
  ASSERT_TRUE(age->bEcritValeur(V(free), 1, nullptr));
  ASSERT_TRUE(context_->bAjoute(L"PEOPLE"));
  EXPECT_EQ(RecordCount(L"PEOPLE"), 6);
  EXPECT_EQ(Read(L"PEOPLE", L"AGE"), L"60");
  // A value that the item cannot hold.
  HostValue word(std::wstring(L"sixty"));
  ASSERT_TRUE(context_->bDebutEcriture(L"PEOPLE", 0));
  EXPECT_FALSE(age->bEcritValeur(V(word), 1, nullptr));
  EXPECT_EQ(LastError(), kQfErrorConversion);
  context_->AnnuleEcriture(L"PEOPLE");
  // Deleting the current record, then reading on from its place.
  ASSERT_TRUE(context_->bLitPremier(L"PEOPLE", L"AGE", 0));
  ASSERT_TRUE(context_->bSupprime(L"PEOPLE"));
  ASSERT_TRUE(context_->bLitSuivant(L"PEOPLE", L"AGE", 0));
  EXPECT_EQ(Read(L"PEOPLE", L"NAME"), L"Ali");
  EXPECT_EQ(EngineCounts().deletions, 1);
  age->nLibere();
  city->nLibere();
}

TEST_F(Engine, EveryItemTypeKeepsTheValuesItIsGiven) {
  struct Case {
    QfType type;
    uint16_t code;  // the value code of its reads
    const wchar_t* text;
  } cases[] = {
      {QfType::kInt64, 9, L"-9000000000"},   {QfType::kText8, 18, L"texte"},
      {QfType::kInt16, 7, L"-300"},          {QfType::kInt8, 6, L"-12"},
      {QfType::kInt32, 8, L"123456"},        {QfType::kReal32, 11, L"1.5"},
      {QfType::kReal64, 12, L"2.25"},        {QfType::kUInt64, 5, L"18000000000000000000"},
      {QfType::kUInt16, 3, L"65000"},        {QfType::kDate, 128, L"20240229"},
      {QfType::kTime, 129, L"235959999"},    {QfType::kUInt8, 2, L"200"},
      {QfType::kBytes, 28, L"octets"},       {QfType::kCurrency, 10, L"12.345678"},
      {QfType::kUInt32, 4, L"4000000000"},   {QfType::kDateTime, 26, L"20240229123456789"},
      {QfType::kDuration, 27, L"010203004"}, {QfType::kChar8, 17, L"x"},
      {QfType::kBoolean, 1, L"1"},           {QfType::kText, 110, L"texte ünicode"},
      {QfType::kNumber, 13, L"3.75"},
  };
  std::vector<ItemSpec> items;
  std::vector<std::wstring> texts;
  for (const Case& test : cases) {
    items.push_back(Item((L"I" + std::to_wstring(items.size())).c_str(), test.type));
    texts.push_back(test.text);
  }
  ASSERT_TRUE(CreateDataFile(L"TYPES", items));
  ASSERT_TRUE(AddRecord(L"TYPES", texts));
  // Written again through a context as values of their own type, and read back.
  ASSERT_TRUE(context_->bLitPremier(L"TYPES", L"", 0));
  ASSERT_TRUE(context_->bDebutEcriture(L"TYPES", 1));
  for (size_t i = 0; i < items.size(); ++i) {
    IRubriqueQF* item = context_->pclGetRubrique(L"TYPES", items[i].name.c_str());
    HostValue value(cases[i].code, cases[i].text);
    EXPECT_TRUE(item->bEcritValeur(V(value), 1, nullptr)) << items[i].name;
    item->nLibere();
  }
  ASSERT_TRUE(context_->bAjoute(L"TYPES"));
  for (int64_t record : {1, 2}) {
    ASSERT_TRUE(context_->bLitPremier(L"TYPES", L"", 0));
    if (record == 2) ASSERT_TRUE(context_->bLitSuivant(L"TYPES", L"", 0));
    for (size_t i = 0; i < items.size(); ++i) {
      IRubriqueQF* item = context_->pclGetRubrique(L"TYPES", items[i].name.c_str());
      HostValue value;
      ASSERT_TRUE(item->bLitValeur(V(value), 1, nullptr));
      EXPECT_EQ(item->nGetType(), static_cast<int32_t>(cases[i].type));
      item->nLibere();
      const ValueReport report = value.Read();
      EXPECT_EQ(report.code, cases[i].code) << items[i].name;
      HostValue expected(cases[i].code, cases[i].text);
      EXPECT_EQ(report.text, expected.Read().text) << items[i].name << L" of record " << record;
    }
  }
}

TEST_F(Engine, FiltersCountsAndMoves) {
  ASSERT_TRUE(GenerateOrders(L"ORDERS", 1000, 7));
  int64_t count = 0;
  ASSERT_TRUE(context_->bNombreEnregistrements(&count, L"ORDERS", kQfCountDirect));
  EXPECT_EQ(count, 1000);
  EXPECT_TRUE(context_->bPeutCompter(L"ORDERS", L"ID"));

  // Skipping and proportions, in the order of ID: 1000 at the first record, 1 at the last.
  ASSERT_TRUE(context_->bLitPremier(L"ORDERS", L"ID", 0));
  ASSERT_TRUE(context_->bAvance(L"ORDERS", L"ID", 499, 0));
  EXPECT_EQ(Read(L"ORDERS", L"ID"), L"500");
  int32_t perMille = 0;
  ASSERT_TRUE(context_->bGetProportion(&perMille, L"ORDERS", L"ID", 0));
  EXPECT_EQ(perMille, 1000 - (499 * 999) / 999);
  ASSERT_TRUE(context_->bRecule(L"ORDERS", L"ID", 600, 0));
  EXPECT_TRUE(Out());
  // A count far beyond the records, or below zero, reaches none.
  for (const int64_t distance : {INT64_MAX, INT64_MIN + 1, int64_t{-3}}) {
    ASSERT_TRUE(context_->bLitPremier(L"ORDERS", L"ID", 0));
    ASSERT_TRUE(context_->bAvance(L"ORDERS", L"ID", distance, 0));
    EXPECT_TRUE(Out()) << distance;
  }
  ASSERT_TRUE(context_->bPositionneProportion(L"ORDERS", L"ID", 1, 0));
  EXPECT_EQ(Read(L"ORDERS", L"ID"), L"1000");
  ASSERT_TRUE(context_->bPositionneProportion(L"ORDERS", L"ID", 1000, 0));
  EXPECT_EQ(Read(L"ORDERS", L"ID"), L"1");

  // The counting mark goes its own way: reads do not move it.
  int64_t moved = 0;
  ASSERT_TRUE(context_->bPrepareParcours(L"ORDERS", 0, 2));
  ASSERT_TRUE(context_->bDeplace(L"ORDERS", L"ID", -400, 1, &moved));
  EXPECT_EQ(moved, 400);
  ASSERT_TRUE(context_->bLitPremier(L"ORDERS", L"ID", 0));
  ASSERT_TRUE(context_->bDeplace(L"ORDERS", L"ID", -1000, 1, &moved));
  EXPECT_EQ(moved, 599);

  // A filter: only the records between its bounds, and a count that needs a walk.
  HostValue low(10), high(19);
  ASSERT_TRUE(context_->bFiltre(L"ORDERS", L"QUANTITY", V(low), V(high)));
  const wchar_t* text = nullptr;
  ASSERT_TRUE(context_->bTexteFiltre(L"ORDERS", &text));
  EXPECT_EQ(std::wstring(text), L"QUANTITY between 10 and 19");
  EXPECT_FALSE(context_->bNombreEnregistrements(&count, L"ORDERS", kQfCountDirect));
  ASSERT_TRUE(context_->bNombreEnregistrements(&count, L"ORDERS", 0));
  const std::vector<std::wstring> quantities = Walk(L"ORDERS", L"ID", L"QUANTITY");
  EXPECT_EQ(static_cast<int64_t>(quantities.size()), count);
  for (const std::wstring& quantity : quantities) EXPECT_TRUE(std::stoi(quantity) >= 10 && std::stoi(quantity) <= 19);
  HostValue bound;
  ASSERT_TRUE(context_->bInformationSource(L"ORDERS", -1, kQfSourceInfoFilterHigh, V(bound)));
  EXPECT_EQ(bound.Read().text, L"19");
  ASSERT_TRUE(context_->bSuspendFiltre(L"ORDERS", L"QUANTITY", 1));
  EXPECT_EQ(Walk(L"ORDERS", L"ID", L"ID").size(), 1000u);
  ASSERT_TRUE(context_->bFinFiltre(L"ORDERS", L"QUANTITY"));
  EXPECT_EQ(context_->pszRubriqueFiltre(L"ORDERS"), nullptr);
}

TEST_F(Engine, QueriesAreSortedFilteredViewsThatCannotBeWritten) {
  People();
  ASSERT_TRUE(CreateQuery(L"ADULTS", L"PEOPLE", L"AGE", L"21", L"120", L"NAME", true));
  EXPECT_EQ(Walk(L"ADULTS", L"", L"NAME"), (std::vector<std::wstring>{L"Zoé", L"Marie", L"ali", L"Ali"}));
  HostValue kind;
  ASSERT_TRUE(context_->bInformationSource(L"ADULTS", -1, kQfSourceInfoKind, V(kind)));
  EXPECT_EQ(kind.Read().text, std::to_wstring(kQfKindQuery));
  EXPECT_FALSE(context_->bPeutCompter(L"ADULTS", L""));
  int64_t count = 0;
  EXPECT_FALSE(context_->bNombreEnregistrements(&count, L"ADULTS", kQfCountDirect));
  ASSERT_TRUE(context_->bNombreEnregistrements(&count, L"ADULTS", 0));
  EXPECT_EQ(count, 4);
  ASSERT_TRUE(context_->bLitPremier(L"ADULTS", L"", 0));
  EXPECT_FALSE(context_->bDebutEcriture(L"ADULTS", 0));
  EXPECT_EQ(LastError(), kQfErrorReadOnly);
  // A change of the file is seen by the query's next walk.
  ASSERT_TRUE(ChangeItem(L"PEOPLE", 5, L"AGE", L"70"));
  EXPECT_EQ(Walk(L"ADULTS", L"", L"NAME").front(), L"Zoé");
  EXPECT_EQ(RecordCount(L"ADULTS"), 5);
}

TEST_F(Engine, FailsHonestlyOnWhatItDoesNotHaveAndOnInjectedErrors) {
  People();
  EXPECT_FALSE(context_->bLitPremier(L"NOBODY", L"", 0));
  EXPECT_EQ(LastError(), kQfErrorUnknownSource);
  EXPECT_FALSE(context_->bLitPremier(L"PEOPLE", L"SHOE_SIZE", 0));
  EXPECT_EQ(LastError(), kQfErrorUnknownItem);
  EXPECT_EQ(context_->pclGetRubrique(L"PEOPLE", L"SHOE_SIZE"), nullptr);
  std::wstring error;
  EXPECT_FALSE(AddRecord(L"PEOPLE", {L"Léa", L"quarante"}, &error));
  EXPECT_NE(error.find(L"AGE"), std::wstring::npos) << error;
  EXPECT_FALSE(CreateDataFile(L"PEOPLE", {Item(L"X", QfType::kInt32)}, &error));

  // An injected error, after one call that passes, with its text and number.
  FailCall(L"bLitSuivant", 70999, L"The disk is full.", 1);
  ASSERT_TRUE(context_->bLitPremier(L"PEOPLE", L"NAME", 0));
  EXPECT_TRUE(context_->bLitSuivant(L"PEOPLE", L"NAME", 0));
  EXPECT_FALSE(context_->bLitSuivant(L"PEOPLE", L"NAME", 0));
  const ErrorLayout& fields = ErrorFields(context_->pclGetErreur());
  EXPECT_EQ(fields.nIdentifiant, 70999u);
  EXPECT_EQ(std::wstring(fields.pszMessage.psz), L"The disk is full.");
  EXPECT_TRUE(context_->bLitSuivant(L"PEOPLE", L"NAME", 0));
  EXPECT_EQ(LastError(), 0);
  // After a reset, what a context still holds fails.
  int32_t position = -1;
  ASSERT_TRUE(context_->bSauvePosition(&position, L"PEOPLE", L"NAME"));
  ResetDatabase();
  EXPECT_FALSE(context_->bRestaurePosition(position, 0));
  EXPECT_EQ(EngineCounts().livePositions, 0);
}

TEST_F(Engine, LoadsTheSystemsCountriesAndCsvFiles) {
  std::wstring error;
  const int64_t countries = LoadCountries(L"COUNTRY", &error);
  ASSERT_GT(countries, 240) << error;
  EXPECT_EQ(RecordCount(L"COUNTRY"), countries);
  HostValue france(std::wstring(L"FR")), number(392);
  ASSERT_TRUE(context_->bCherche(L"COUNTRY", L"ALPHA2", V(france), kQfSearchExact));
  EXPECT_EQ(Read(L"COUNTRY", L"NAME"), L"France");
  EXPECT_EQ(Read(L"COUNTRY", L"NUMERIC"), L"250");
  ASSERT_TRUE(context_->bCherche(L"COUNTRY", L"NUMERIC", V(number), kQfSearchExact));
  EXPECT_EQ(Read(L"COUNTRY", L"ALPHA3"), L"JPN");
  ASSERT_TRUE(context_->bLitPremier(L"COUNTRY", L"NAME", 0));
  EXPECT_EQ(Read(L"COUNTRY", L"NAME"), L"Afghanistan");

  ASSERT_TRUE(CreateDataFile(L"NOTES", {Item(L"TITLE", QfType::kText), Item(L"PAGES", QfType::kInt32)}));
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"ox_notes.csv";
  const char csv[] = "PAGES,TITLE\r\n12,\"Hello, \"\"world\"\"\"\n3,\"two\nlines\"\n";
  {
    const ox::FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    WriteFile(file.get(), csv, sizeof csv - 1, &written, nullptr);
  }
  EXPECT_EQ(LoadCsv(L"NOTES", path, &error), 2) << error;
  EXPECT_EQ(ReadItem(L"NOTES", 1, L"TITLE"), L"Hello, \"world\"");
  EXPECT_EQ(ReadItem(L"NOTES", 2, L"TITLE"), L"two\nlines");
  EXPECT_EQ(ReadItem(L"NOTES", 2, L"PAGES"), L"3");
  EXPECT_EQ(LoadCsv(L"NOTES", path + L".missing", &error), -1);
  DeleteFileW(path.c_str());
}

}  // namespace
}  // namespace ox::host::data
