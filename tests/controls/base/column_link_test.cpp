// The link of a control in a table's rows to a column: its record byte for byte, the ways a column is named,
// and the totals it reads over a range of rows and writes into the control's own column.
#include "controls/base/data/column_link.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bridge/values/value_readers.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "standard_fixture.h"

namespace {

// A table of integer and text cells; the control's own column is 4. The texts of its duration column read as a
// count of minutes, in seconds.
class Table : public ox::TableLiee {
 public:
  int32_t nGetIndiceColonneDuChamp(CChamp*) override { return ownColumn; }
  int32_t nChercheColonne(const wchar_t* name) override {
    return std::wstring(name) == L"price*" || std::wstring(name) == L"PRICE" ? 1 : -1;
  }
  int32_t nChercheColonneLiee(const wchar_t* item) override { return std::wstring(item) == L"Qty" ? 2 : -1; }
  bool bAccepteColonne(int32_t column) override { return column == 2; }
  int32_t nColonneDuChamp(const wchar_t* name) override { return std::wstring(name) == L"EDT_Qty" ? 2 : -1; }
  bool bGetValeurCellule(int32_t column, int64_t row, CValeur& value) override {
    if (auto text = texts.find({column, row}); text != texts.end()) {
      value.Affecte(CValeur(text->second.c_str()));
      return true;
    }
    auto found = cells.find({column, row});
    if (found == cells.end()) return false;
    value.Affecte(CValeur(found->second));
    return true;
  }
  void SetValeurCellule(int32_t column, int64_t row, const CValeur& value) override {
    written.push_back({column, row, nValeurEntier(value)});
  }
  void PrepareSomme(int32_t, CValeur&) override {}
  void RafraichitLigne(int64_t row) override { refreshed.push_back(row); }
  bool bLitTexteColonne(int32_t column, const CValeur& text, CValeur& duration) override {
    ++durationReads;
    if (column != durationColumn) return false;
    CValeur holder;
    duration.Affecte(CValeur(static_cast<int32_t>(_wtoi(pszValeurEnChaine(text, holder)) * 60)));
    return true;
  }

  int32_t ownColumn = 4;
  int32_t durationColumn = 1;
  int32_t durationReads = 0;
  std::map<std::pair<int32_t, int64_t>, int32_t> cells;
  std::map<std::pair<int32_t, int64_t>, std::wstring> texts;
  struct Write {
    int32_t column;
    int64_t row;
    int32_t value;
    bool operator==(const Write&) const = default;
  };
  std::vector<Write> written;
  std::vector<int64_t> refreshed;
};

class ColumnLink : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ox::test::BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is not available";
  }
  std::unique_ptr<CLienColonne> Link(int32_t mode, int32_t kind, const wchar_t* name) {
    std::unique_ptr<CLienColonne> link(CLienColonne::pclCree(nullptr, &table));
    link->SetModeValeur(mode);
    link->SetSource(kind, name);
    link->Resout();
    return link;
  }
  Table table;
};

TEST_F(ColumnLink, RecordByteForByteNewerFormsAndCuts) {
  auto link = Link(ox::kLienMoyenne, ox::kSourceNomColonne, L"PRICE");
  CFluxMemoire out;
  link->Ecrit(out);
  CFluxMemoire name;
  name.EcritChaineUTF8(L"PRICE", true);
  CFluxMemoire expected;
  for (uint32_t w : {1u, 12u + name.nTaille(), 2u, 3u}) expected.EcritEntier(w);
  expected.Ecrit(name.pDonnees(), name.nTaille());
  ASSERT_EQ(out.nTaille(), expected.nTaille());
  EXPECT_EQ(memcmp(out.pDonnees(), expected.pDonnees(), out.nTaille()), 0);

  // Read back, the column is resolved again; a newer writer's extra word is skipped.
  CFluxMemoire newer;
  for (uint32_t w : {2u, 16u + name.nTaille(), 1u, 3u}) newer.EcritEntier(w);
  newer.Ecrit(name.pDonnees(), name.nTaille());
  newer.EcritEntier(77);
  newer.EcritEntier(0xC0FFEE);
  newer.Positionne(0, ox::kSeekFromStart);
  auto read = Link(0, 0, L"");
  read->Lit(newer);
  EXPECT_EQ(read->nGetModeValeur(), ox::kLienSomme);
  EXPECT_STREQ(read->pszGetNomSource(), L"PRICE");
  EXPECT_EQ(read->nColonneSource(), 1);
  EXPECT_EQ(newer.LitEntier(), 0xC0FFEEu);

  for (uint32_t n = 0; n < out.nTaille(); ++n) {
    CFluxMemoire cut;
    cut.Ecrit(out.pDonnees(), n);
    cut.Positionne(0, ox::kSeekFromStart);
    auto target = Link(ox::kLienCompte, ox::kSourceNomAccepte, L"price*");
    try {
      target->Lit(cut);
      ADD_FAILURE() << n;
    } catch (const CXError& error) {
      EXPECT_EQ(error.nIdentifiant, 10011u) << n;
    }
    EXPECT_EQ(target->nGetModeValeur(), ox::kLienCompte) << n;  // nothing changed
    EXPECT_STREQ(target->pszGetNomSource(), L"price*") << n;
  }
}

TEST_F(ColumnLink, SourcesResolve) {
  EXPECT_EQ(Link(1, ox::kSourceNomAccepte, L"price*")->nColonneSource(), 1);
  EXPECT_EQ(Link(1, ox::kSourceNomColonne, L"PRICE")->nColonneSource(), 1);
  EXPECT_EQ(Link(1, ox::kSourceNomColonne, L"Qty")->nColonneSource(), 2);  // the column bound to the item
  EXPECT_EQ(Link(1, ox::kSourceNomColonne, L"none")->nColonneSource(), -1);
  EXPECT_EQ(Link(1, ox::kSourceChamp, L"EDT_Qty")->nColonneSource(), 2);
  EXPECT_EQ(Link(1, ox::kSourceChamp, L"")->nColonneSource(), -1);
  // Outside any table nothing resolves, nothing is read or written.
  std::unique_ptr<CLienColonne> alone(CLienColonne::pclCree(nullptr, nullptr));
  alone->SetModeValeur(ox::kLienCompte);
  alone->SetSource(ox::kSourceNomAccepte, L"price*");
  alone->Resout();
  EXPECT_EQ(alone->nColonneSource(), -1);
  alone->LitValeur(0);
  alone->EcritValeur(0);
  EXPECT_TRUE(table.written.empty());
}

TEST_F(ColumnLink, TotalsOverARangeWrittenOnceOrTwice) {
  table.cells = {{{1, 0}, 10}, {{1, 1}, 20}, {{1, 2}, 30}};
  auto sum = Link(ox::kLienSomme, ox::kSourceNomColonne, L"PRICE");
  sum->CommencePlage(0);
  for (int64_t row = 0; row < 4; ++row) sum->LitValeur(row);  // row 3 has no cell: not applied
  sum->EcritValeur(0);
  EXPECT_EQ(table.written, (std::vector<Table::Write>{{4, 0, 60}}));
  table.written.clear();
  sum->EcritValeur(2);
  EXPECT_EQ(table.written, (std::vector<Table::Write>{{4, 0, 60}, {4, 2, 60}}));
  EXPECT_EQ(table.refreshed, (std::vector<int64_t>{0, 0, 2}));

  table.written.clear();
  auto average = Link(ox::kLienMoyenne, ox::kSourceNomColonne, L"PRICE");
  average->CommencePlage(0);
  for (int64_t row = 0; row < 3; ++row) average->LitValeur(row);
  average->EcritValeur(0);
  EXPECT_EQ(table.written, (std::vector<Table::Write>{{4, 0, 20}}));

  // A count without a source column counts every row read.
  table.written.clear();
  auto count = Link(ox::kLienCompte, ox::kSourceNomColonne, L"none");
  count->CommencePlage(5);
  for (int64_t row = 5; row < 8; ++row) count->LitValeur(row);
  count->EcritValeur(5);
  EXPECT_EQ(table.written, (std::vector<Table::Write>{{4, 5, 3}}));

  // A control without a column of its own writes nothing.
  table.written.clear();
  table.ownColumn = -1;
  sum->EcritValeur(0);
  EXPECT_TRUE(table.written.empty());
}

// A sum or an average over a duration column adds the durations its texts read as; a count counts the texts.
TEST_F(ColumnLink, TotalsOverADurationColumnReadItsTextsAsDurations) {
  table.texts = {{{1, 0}, L"1"}, {{1, 1}, L"2"}, {{1, 2}, L""}, {{1, 3}, L"3"}};
  struct Case {
    int32_t mode;
    int32_t written;
    int32_t durationReads;
  };
  for (const Case& c : {Case{ox::kLienSomme, 360, 3}, Case{ox::kLienMoyenne, 120, 3}, Case{ox::kLienCompte, 3, 0}}) {
    table.written.clear();
    table.durationReads = 0;
    auto link = Link(c.mode, ox::kSourceNomColonne, L"PRICE");
    link->CommencePlage(0);
    for (int64_t row = 0; row < 4; ++row) link->LitValeur(row);  // the empty text takes no part
    link->EcritValeur(0);
    EXPECT_EQ(table.written, (std::vector<Table::Write>{{4, 0, c.written}})) << c.mode;
    EXPECT_EQ(table.durationReads, c.durationReads) << c.mode;
  }
}

}  // namespace
