// The sorted index of an application's data source: its order on two keys and on the source's own order, the run
// of the records of a search key, bookmarks, and what it answers over an empty or missing source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/data/source_index.h"
#include "core/errors/error.h"
#include "runtime/host_runtime.h"
#include "variables/language_variables.h"

#include "../standard_fixture.h"

namespace ox::test {
namespace {

// A source of records made of named values, which counts the references to its records.
class Source : public ox::ApplicationSource, public ox::ApplicationSources {
 public:
  struct Record final : ox::SourceRecord {
    std::vector<CValeur> values;
    int references = 1;
    void AjouteReference() override { ++references; }
    void Libere() override { --references; }
  };
  struct Accessor final : ox::SourceItemAccessor {
    size_t item = 0;
    bool bLit(ox::SourceRecord& record, CValeur& value, CXError*) override {
      value = static_cast<Record&>(record).values[item];
      return true;
    }
    void Detruit() override { delete this; }
  };

  Source(std::vector<std::wstring> items, std::vector<std::vector<CValeur>> rows) : items_(std::move(items)) {
    records_.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) records_[i].values = std::move(rows[i]);
  }
  ox::SourceRecord* pclGetEnregistrement(int64_t index) override {
    if (index < 0 || index >= int64_t(records_.size())) return nullptr;
    records_[size_t(index)].references++;
    return &records_[size_t(index)];
  }
  ox::SourceItemAccessor* pclGetAccesseur(const wchar_t* item, CXError*) override {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == item) {
        auto* accessor = new Accessor;
        accessor->item = i;
        return accessor;
      }
    return nullptr;
  }
  ox::ApplicationSource* pclChercheSource(const wchar_t* name, CXError*) override {
    return std::wstring(name) == L"PEOPLE" ? this : nullptr;
  }
  // Every record is back to the one reference the source holds.
  bool AllReleased() const {
    for (const Record& record : records_)
      if (record.references != 1) return false;
    return true;
  }
  // The place in the source's order of a record that the index handed out; it gives its reference back.
  int64_t Place(ox::SourceRecord* record) {
    if (!record) return -1;
    record->Libere();
    return static_cast<Record*>(record) - records_.data();
  }

 private:
  std::vector<std::wstring> items_;
  std::vector<Record> records_;
};

std::wstring Text(const CValeur& value) {
  CChaine text;
  nTexteValeur(text, &value);
  return text.pszOuVide();
}

class SourceIndex : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(BindHostValues()); }
  // Records 0 to 5: (CITY, AGE, NAME).
  Source people_{{L"CITY", L"AGE", L"NAME"},
                 {{CValeur(L"Lyon"), CValeur(40), CValeur(L"Ana")},
                  {CValeur(L"Brest"), CValeur(30), CValeur(L"Bob")},
                  {CValeur(L"Lyon"), CValeur(20), CValeur(L"Cyd")},
                  {CValeur(L"Brest"), CValeur(30), CValeur(L"Dan")},
                  {CValeur(L"Nice"), CValeur(50), CValeur(L"Eve")},
                  {CValeur(L"Lyon"), CValeur(40), CValeur(L"Fay")}}};
  // The places of the records that the walk from the current search gives.
  std::vector<int64_t> Walk(CIndexSource& index) {
    std::vector<int64_t> places;
    while (ox::SourceRecord* record = index.pclSuivant()) places.push_back(people_.Place(record));
    return places;
  }
};

TEST_F(SourceIndex, IsOrderedOnItsKeysThenOnTheSourcesOrderAndWalksTheRunOfAKey) {
  {
    CIndexSource index(&people_);
    ASSERT_TRUE(index.Construit(L"PEOPLE", L"CITY", L"AGE", nullptr));
    // Without a key: the first entry, whose items are read, then every further one in order, then none.
    ASSERT_TRUE(index.Recherche());
    EXPECT_EQ(index.nGetPosition(), 0);
    CValeur name;
    ASSERT_TRUE(index.bLitRubrique(name, L"NAME", nullptr));
    EXPECT_EQ(Text(name), L"Bob");  // Brest, 30, first of the two
    EXPECT_EQ(Walk(index), (std::vector<int64_t>{3, 2, 0, 5, 4}));
    EXPECT_EQ(index.nGetPosition(), -1);
    EXPECT_FALSE(index.bLitRubrique(name, L"NAME", nullptr));

    // A key: the first entry of its run, whichever the binary search met, then the rest of the run.
    index.Positionne(CValeur(L"Lyon"));
    ASSERT_TRUE(index.Recherche());
    ASSERT_TRUE(index.bLitRubrique(name, L"NAME", nullptr));
    EXPECT_EQ(Text(name), L"Cyd");
    EXPECT_EQ(Walk(index), (std::vector<int64_t>{0, 5}));
    index.Positionne(CValeur(L"Paris"));
    EXPECT_FALSE(index.Recherche());
    EXPECT_EQ(index.pclSuivant(), nullptr);

    // A bookmark comes back to its own index only.
    index.Positionne(CValeur(L"Brest"));
    ASSERT_TRUE(index.Recherche());
    std::unique_ptr<stSignetIndex> bookmark = index.pclMarque();
    Walk(index);
    CIndexSource other(&people_);
    EXPECT_FALSE(other.bRestaurePosition(bookmark));
    ASSERT_NE(bookmark, nullptr);
    EXPECT_TRUE(index.bRestaurePosition(bookmark));
    EXPECT_EQ(bookmark, nullptr);
    EXPECT_EQ(Walk(index), (std::vector<int64_t>{3}));
  }
  EXPECT_TRUE(people_.AllReleased());
}

CValeur Bytes(const char* text) {
  CChaineVMA bytes;
  bytes.nAjoute(text, static_cast<int32_t>(strlen(text)));
  CValeur value;
  value.SetType28(bytes);
  return value;
}

CValeur Real(double number) {
  CValeur value;
  value.SetType12(number);
  return value;
}

TEST_F(SourceIndex, OrdersMixedKindsOfKeysByKindThenByValue) {
  // Bytes do not compare with numbers, texts compare with both: the numbers come first, then the texts, then the
  // byte strings, each kind in its own order and each key in one run, whatever order the source gives them in.
  const std::vector<CValeur> keys = {CValeur(3), CValeur(L"b"), Bytes("x"), CValeur(1),   Real(2.5),
                                     Bytes("a"), CValeur(L"a"), CValeur(9), CValeur(L"5")};
  std::vector<std::vector<CValeur>> rows;
  for (size_t round = 0; round < 8; ++round)
    for (size_t i = 0; i < keys.size(); ++i) rows.push_back({keys[(i * 5 + round) % keys.size()]});
  Source mixed{{L"KEY"}, std::move(rows)};
  {
    CIndexSource index(&mixed);
    ASSERT_TRUE(index.Construit(L"PEOPLE", L"KEY", L"", nullptr));
    ASSERT_TRUE(index.Recherche());
    std::vector<std::wstring> runs;
    CValeur key;
    do {
      ASSERT_TRUE(index.bLitRubrique(key, L"KEY", nullptr));
      if (runs.empty() || runs.back() != Text(key)) runs.push_back(Text(key));
    } while (mixed.Place(index.pclSuivant()) != -1);
    EXPECT_EQ(runs, (std::vector<std::wstring>{L"1", L"2.5", L"3", L"9", L"5", L"a", L"b", L"a", L"x"}));
    // A number's run is found by its key.
    index.Positionne(CValeur(3));
    ASSERT_TRUE(index.Recherche());
    int64_t count = 1;
    while (mixed.Place(index.pclSuivant()) != -1) ++count;
    EXPECT_EQ(count, 8);
  }
  EXPECT_TRUE(mixed.AllReleased());
}

TEST_F(SourceIndex, AnEmptyTextKeyTakesTheTypeOfNumericKeys) {
  Source ages{{L"AGE"}, {{CValeur(1)}, {CValeur(0)}, {CValeur(2)}, {CValeur(0)}}};
  CIndexSource index(&ages);
  ASSERT_TRUE(index.Construit(L"PEOPLE", L"AGE", L"", nullptr));
  index.Positionne(CValeur(L""));
  ASSERT_TRUE(index.Recherche());
  std::vector<int64_t> places;
  while (ox::SourceRecord* record = index.pclSuivant()) places.push_back(ages.Place(record));
  EXPECT_EQ(places, (std::vector<int64_t>{3}));  // after the first 0 (record 1), the other one
}

TEST_F(SourceIndex, AnswersNothingOverAnEmptyOrMissingSource) {
  Source empty{{L"CITY"}, {}};
  CIndexSource index(&empty);
  ASSERT_TRUE(index.Construit(L"PEOPLE", L"CITY", L"", nullptr));
  EXPECT_FALSE(index.Recherche());
  EXPECT_EQ(index.nGetPosition(), -1);
  EXPECT_EQ(index.pclSuivant(), nullptr);
  EXPECT_FALSE(index.Construit(L"NOWHERE", L"CITY", L"", nullptr));
  EXPECT_FALSE(index.Construit(L"PEOPLE", L"COUNTRY", L"", nullptr));
}

TEST_F(SourceIndex, FindsTheApplicationsSourceByNameThroughTheVirtualMachine) {
  host::LanguageVariable people;
  people.memberNames = {L"CITY", L"NAME"};
  people.elements = {{L"Lyon", L"Ana"}, {L"Brest", L"Bob"}, {L"Lyon", L"Cyd"}};
  host::SetVariable(L"gPeople", people);
  {
    CLienSourcesVM link(host::Runtime());
    CIndexSource index(&link);
    ASSERT_TRUE(index.Construit(L"gPeople", L"CITY", L"", nullptr));
    index.Positionne(CValeur(L"Lyon"));
    ASSERT_TRUE(index.Recherche());
    std::vector<std::wstring> names;
    CValeur name;
    do {
      ASSERT_TRUE(index.bLitRubrique(name, L"NAME", nullptr));
      names.push_back(Text(name));
      ox::SourceRecord* record = index.pclSuivant();
      if (!record) break;
      record->Libere();
    } while (true);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Ana", L"Cyd"}));

    // An unknown source or item fails with the virtual machine's reason.
    CXError error;
    EXPECT_FALSE(index.Construit(L"gNobody", L"CITY", L"", &error));
    EXPECT_NE(std::wstring(error.pszMessage ? error.pszMessage : L"").find(L"gNobody"), std::wstring::npos);
    CXError itemError;
    EXPECT_FALSE(index.Construit(L"gPeople", L"COUNTRY", L"", &itemError));
    EXPECT_NE(std::wstring(itemError.pszMessage ? itemError.pszMessage : L"").find(L"COUNTRY"), std::wstring::npos);
  }
  host::ClearVariables();
  EXPECT_EQ(host::LiveVariableObjects(), 0);  // every record, accessor and source went back
}

}  // namespace
}  // namespace ox::test
