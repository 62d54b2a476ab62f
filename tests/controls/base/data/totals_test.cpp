// Totals of a table's columns over the records of the stand-in host's data engine: every kind agrees with what the
// test computes itself and stays right as records are added, changed and removed; the values that count; the
// saved forms of the lines and of the calculation texts.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <tuple>
#include <vector>

#include "../standard_fixture.h"
#include "bridge/context/context_fakes.h"
#include "bridge/values/value_readers.h"
#include "controls/base/data/table_totals.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "data/data_engine.h"
#include "draw/context/drawing_context.h"
#include "draw/styles/versioned_record.h"
#include "support/stepped_clock.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

// A column of the test table: an item of the file, with the kinds of totals it carries.
class Column : public ox::TotalledColumn {
 public:
  Column(std::wstring item, int32_t controlType, uint8_t valueType, uint32_t kinds)
      : item(std::move(item)), controlType_(controlType), valueType_(valueType), kinds_(kinds) {}
  int32_t nGetTypeControle() override { return controlType_; }
  uint8_t nGetTypeValeur() override { return valueType_; }
  bool bSaisieDuree() override { return false; }
  bool bNumerique() override { return false; }
  uint32_t nGetTotauxActifs() override { return kinds_; }
  uint32_t nGetTotauxCaches() override { return 0; }
  bool bCompteToutesLignes() override { return false; }
  ox::CustomTotal* pclGetCalcul(int64_t row) override { return row == customRow ? custom : nullptr; }
  void SetCalcul(int64_t row, ox::CustomTotal* calculation) override {
    customRow = row;
    custom = calculation;
  }
  void GetMasques(CChaine& totals, CChaine& own) override {
    totals.Vide();
    own.Affecte(L"99 999,99");
  }
  bool bLitDuree(const CValeur&, CValeur&) override { return false; }
  const wchar_t* pszGetNom() override { return item.c_str(); }

  std::wstring item;
  int64_t customRow = -1;
  ox::CustomTotal* custom = nullptr;

 private:
  int32_t controlType_;
  uint8_t valueType_;
  uint32_t kinds_;
};

// A table whose rows are the records of a data file, walked through a data context.
class RecordsTable : public ox::TotalledTable {
 public:
  RecordsTable(CChamp& control, CContexteQF* context, std::wstring file, std::vector<Column*> columns)
      : control_(control), context_(context), file_(std::move(file)), columns_(std::move(columns)) {}
  CChamp& Champ() override { return control_; }
  int32_t nGetNbColonnes() override { return static_cast<int32_t>(columns_.size()); }
  ox::TotalledColumn* pclGetColonne(int32_t i) override {
    return i >= 0 && i < nGetNbColonnes() ? columns_[static_cast<size_t>(i)] : nullptr;
  }
  bool bFenetreSysteme() override { return true; }
  bool& bTotauxEnAttente() override { return pending; }
  bool& bCalculEnCours() override { return computing; }
  bool bTotauxExemple() override { return false; }
  bool bSansFenetreMere() override { return false; }
  bool bEnRemplissage() override { return false; }
  int32_t nGetModeDonnees() override { return 1; }
  bool bSourceDefinie() override { return true; }
  bool bPremiereLigne(int64_t& row) override {
    row = 0;
    return context_->bLitPremier(file_.c_str(), L"", 0) && Current();
  }
  bool bLigneSuivante(int64_t& row) override {
    ++row;
    return context_->bLitSuivant(file_.c_str(), L"", 0) && Current();
  }
  bool bLigneExclue(int64_t) override { return false; }
  void GetValeurCellule(int64_t, int32_t column, CValeur& value) override {
    IRubriqueQF* item = context_->pclGetRubrique(file_.c_str(), columns_[static_cast<size_t>(column)]->item.c_str());
    value.Vide();
    if (item) {
      item->bLitValeur(&value, 1, nullptr);
      item->nLibere();
    }
  }
  bool bALigne(int64_t) override { return false; }
  bool bZoneTotauxPropre() override { return true; }
  RECT GetRectTotaux(bool) override { return RECT{0, 0, 10, 10}; }
  POINT GetOrigine() override { return POINT{0, 0}; }
  void InvalideRect(const RECT&, uint32_t) override { ++redraws; }
  void RedessineRect(const RECT&, uint32_t) override { ++redraws; }
  int32_t nGetDpi() override { return 96; }
  int32_t nGetHauteurLigne() override { return 20; }
  int32_t nGetHauteurPolice() override { return 8; }
  bool bZoneTotauxFixe() override { return false; }
  int32_t nGetDecalageHorizontal() override { return 0; }
  uint32_t nGetPageCode() override { return 1252; }
  void LitTexte(CFluxMemoire& stream, CChaine& text) override { stream.LitChaine(text); }
  void FormateTotal(int32_t, const CValeur& value, const wchar_t*, CChaine& text) override {
    nTexteValeur(text, &value);
  }

  bool pending = false;
  bool computing = false;
  int redraws = 0;

 private:
  bool Current() {
    int32_t state = 1;
    context_->bInformation(&state, kQfInfoRecordState);
    return state == 0;
  }
  CChamp& control_;
  CContexteQF* context_;
  std::wstring file_;
  std::vector<Column*> columns_;
};

std::wstring Text(const CValeur* value) {
  CChaine text;
  if (value) nTexteValeur(text, value);
  return text.pszOuVide();
}

constexpr uint32_t kFiveKinds = 0x1F;
// Records of the test's file; the benchmark totals a million.
constexpr int64_t kRows = 20000;

class Totals : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    data::ResetDatabase();
    context_ = data::NewContext();
  }
  void TearDown() override {
    context_->nLibereReference();
    data::ResetDatabase();
  }
  // What the test computes itself over the file: sum, count, minimum and maximum of QUANTITY.
  struct Expected {
    int64_t sum = 0, count = 0, minimum = INT64_MAX, maximum = INT64_MIN;
  };
  Expected Compute(const wchar_t* file) {
    Expected e;
    for (const int64_t record : data::RecordNumbers(file)) {
      const int64_t q = std::stoll(data::ReadItem(file, record, L"QUANTITY"));
      e.sum += q;
      ++e.count;
      e.minimum = std::min(e.minimum, q);
      e.maximum = std::max(e.maximum, q);
    }
    return e;
  }
  void ExpectTotals(CTotauxTable& totals, const Expected& e) {
    EXPECT_EQ(Text(totals.pclGetTotal(ox::kTotalSum, 0)), std::to_wstring(e.sum));
    EXPECT_EQ(Text(totals.pclGetTotal(ox::kTotalCount, 0)), std::to_wstring(e.count));
    EXPECT_EQ(Text(totals.pclGetTotal(ox::kTotalMinimum, 0)), std::to_wstring(e.minimum));
    EXPECT_EQ(Text(totals.pclGetTotal(ox::kTotalMaximum, 0)), std::to_wstring(e.maximum));
    double average = 0;
    nValeurVersReel(*totals.pclGetTotal(ox::kTotalAverage, 0), &average);
    EXPECT_NEAR(average, double(e.sum) / double(e.count), 1e-6);
    EXPECT_EQ(totals.pclGetTotal(ox::kTotalAverage, 0)->nCode(), 12);  // an average of integers is a real
  }
  CContexteQF* context_ = nullptr;
  ChampStandardTest control_;
};

TEST_F(Totals, EveryKindAgreesWithTheTestsOwnSumsAndFollowsTheChangesOfTheRecords) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", kRows, 17));
  Column quantity(L"QUANTITY", ox::kColumnTypeEdit, 8, kFiveKinds);
  Column paid(L"PAID", ox::kColumnTypeCheckBox, 1, ox::nBitTotal(ox::kTotalCount));
  Column customer(L"CUSTOMER", ox::kColumnTypeEdit, 110, kFiveKinds);
  RecordsTable table(control_, context_, L"ORDERS", {&quantity, &paid, &customer});
  CTotauxTable totals;
  totals.Initialise(&table);
  totals.RecalculeColonne(-1);
  ExpectTotals(totals, Compute(L"ORDERS"));
  // A check-box column counts only the checked rows; a text column carries counts but no sums.
  int64_t checked = 0;
  for (const int64_t record : data::RecordNumbers(L"ORDERS"))
    checked += data::ReadItem(L"ORDERS", record, L"PAID") == L"1";
  EXPECT_EQ(Text(totals.pclGetTotal(ox::kTotalCount, 1)), std::to_wstring(checked));
  EXPECT_EQ(Text(totals.pclGetTotal(ox::kTotalCount, 2)), std::to_wstring(kRows));
  EXPECT_EQ(totals.pclGetTotal(ox::kTotalSum, 2)->nCode(), 0);
  EXPECT_FALSE(table.pending);

  // Rows added, changed and removed.
  ASSERT_TRUE(data::AddRecord(L"ORDERS", {L"0", L"C99999", L"1", L"1000", L"1", L"20240101", L"1"}));
  ASSERT_TRUE(data::ChangeItem(L"ORDERS", 7, L"QUANTITY", L"0"));
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", 8));
  totals.RecalculeColonne(0);
  ExpectTotals(totals, Compute(L"ORDERS"));

  // Deferred: a change only empties them until automatic totals come back.
  totals.SetAutomatique(false);
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", 9));
  totals.RecalculeColonne(0);
  EXPECT_TRUE(table.pending);
  EXPECT_EQ(totals.pclGetTotal(ox::kTotalSum, 0)->nCode(), 0);
  totals.SetAutomatique(true);
  EXPECT_FALSE(table.pending);
  ExpectTotals(totals, Compute(L"ORDERS"));

  // Recomputing every column waits while totals are pending; deferred, it only empties them.
  const std::wstring count = Text(totals.pclGetTotal(ox::kTotalCount, 0));
  ASSERT_TRUE(data::DeleteRecord(L"ORDERS", 10));
  table.pending = true;
  totals.RecalculeTout();
  EXPECT_EQ(Text(totals.pclGetTotal(ox::kTotalCount, 0)), count);
  table.pending = false;
  totals.RecalculeTout();
  ExpectTotals(totals, Compute(L"ORDERS"));
  totals.SetAutomatique(false);
  totals.RecalculeTout();
  EXPECT_TRUE(table.pending);
  EXPECT_EQ(totals.pclGetTotal(ox::kTotalCount, 0)->nCode(), 0);
}

// The runtime of a control that reports warnings: it keeps their numbers and texts.
class WarningRuntime : public ox::testing::FakeRuntime {
 public:
  OXBOOL OXSTDCALL bAvertissementsActifs() override { return 1; }
  void OXSTDCALL SignaleErreurObjet(CXError* error, void*) override { Note(error); }
  void OXSTDCALL SignaleErreurDirecte(CXError* error) override { Note(error); }
  void Note(CXError* error) {
    numbers.push_back(error->nIdentifiant);
    texts.push_back(error->pszMessage ? error->pszMessage : L"");
  }
  std::vector<uint32_t> numbers;
  std::vector<std::wstring> texts;
};

class ControlWithWarnings : public ChampStandardTest {
 public:
  void* pclGetContexteExecution() override { return &runtime; }
  WarningRuntime runtime;
};

class WindowInDiagnosticMode : public ChampStandardTest {
 public:
  bool bDiagnostic() override { return diagnostic; }
  bool diagnostic = true;
};

// A computation of a bound table that takes more than a second is reported to a window in its diagnostic mode,
// with the seconds it took and the rows it read; a quicker one, or another window, says nothing.
TEST_F(Totals, ASlowComputationWarnsAWindowInItsDiagnosticMode) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 50, 17));
  ControlWithWarnings control;
  WindowInDiagnosticMode window;
  control.Hierarchie().pclFenetreMere = &window;
  Column quantity(L"QUANTITY", ox::kColumnTypeEdit, 8, kFiveKinds);
  RecordsTable table(control, context_, L"ORDERS", {&quantity});
  CTotauxTable totals;
  totals.Initialise(&table);
  const struct {
    uint64_t step;
    bool diagnostic;
    size_t warnings;
  } cases[] = {{1001, true, 1}, {1000, true, 0}, {1001, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    control.runtime.numbers.clear();
    control.runtime.texts.clear();
    window.diagnostic = c.diagnostic;
    SteppedClock clock(c.step);
    const ox::ScopedClock scoped(clock);
    totals.RecalculeColonne(-1);
    ASSERT_EQ(control.runtime.numbers.size(), c.warnings);
    EXPECT_EQ(Text(totals.pclGetTotal(ox::kTotalCount, 0)), L"50") << "the totals are there all the same";
    if (c.warnings == 0) continue;
    EXPECT_EQ(control.runtime.numbers[0], ox::kWarningTotalsSlow);
    EXPECT_NE(control.runtime.texts[0].find(L"1.001"), std::wstring::npos) << control.runtime.texts[0];
    EXPECT_NE(control.runtime.texts[0].find(L"50"), std::wstring::npos) << control.runtime.texts[0];
  }
  control.Hierarchie().pclFenetreMere = nullptr;
}

// A table shown outside any window of the application shows sample totals, and reads no row for them: "999", and
// the longest sample duration in a duration column, whose count stays a sample number.
TEST_F(Totals, ATableOnNoWindowShowsSampleTotals) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 5, 17));
  class SampleTable : public RecordsTable {
   public:
    using RecordsTable::RecordsTable;
    bool bSansFenetreMere() override { return true; }
    bool bPremiereLigne(int64_t&) override {
      ADD_FAILURE() << "no row is read";
      return false;
    }
  };
  class DurationColumn : public Column {
   public:
    using Column::Column;
    bool bSaisieDuree() override { return true; }
  };
  Column quantity(L"QUANTITY", ox::kColumnTypeEdit, 8, kFiveKinds);
  DurationColumn time(L"QUANTITY", ox::kColumnTypeEdit, 8,
                      ox::nBitTotal(ox::kTotalSum) | ox::nBitTotal(ox::kTotalCount));
  SampleTable table(control_, context_, L"ORDERS", {&quantity, &time});
  CTotauxTable totals;
  totals.Initialise(&table);
  totals.RecalculeColonne(-1);
  for (int32_t kind = ox::kTotalSum; kind <= ox::kTotalMaximum; ++kind)
    EXPECT_EQ(Text(totals.pclGetTotal(kind, 0)), L"999") << kind;
  EXPECT_EQ(totals.pclGetTotal(ox::kTotalSum, 1)->nCode(), 27) << "a duration";
  EXPECT_EQ(Text(totals.pclGetTotal(ox::kTotalCount, 1)), L"999");
}

// The totals area: a separator above and below, its lines in kind order from its top + 1, or side by side from its
// left + 1 in a horizontal layout, each as tall (or as wide) as its own height or the default one (the font's
// height + 2 when rows are more than twice as tall), with the masks of their columns.
TEST_F(Totals, TheLinesStackOrStandSideBySideInAHorizontalLayoutWithTheirMasks) {
  ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 5, 17));
  class DrawnTable : public RecordsTable {
   public:
    using RecordsTable::RecordsTable;
    bool bAPeintre() override { return true; }
    bool bHorizontal() override { return horizontal; }
    void DessineSeparateurTotaux(CContexteDessin&, int32_t, int32_t y, int32_t) override { separators.push_back(y); }
    void DessineLigneTotaux(int32_t kind, CContexteDessin&, RECT& rect, const std::vector<CChaine>& masks) override {
      lines.push_back({kind, rect, masks.empty() ? std::wstring() : masks[0].pszOuVide()});
    }
    struct Line {
      int32_t kind;
      RECT rect;
      std::wstring mask;
    };
    bool horizontal = false;
    std::vector<int32_t> separators;
    std::vector<Line> lines;
  };
  Column quantity(L"QUANTITY", ox::kColumnTypeEdit, 8, ox::nBitTotal(ox::kTotalSum) | ox::nBitTotal(ox::kTotalCount));
  DrawnTable table(control_, context_, L"ORDERS", {&quantity});
  CTotauxTable totals;
  totals.Initialise(&table);
  totals.SetHauteur96(ox::kTotalCount, 15);
  totals.RecalculeColonne(-1);
  const RECT area{0, 100, 300, 150};
  CContexteDessin context;
  for (const bool horizontal : {false, true}) {
    SCOPED_TRACE(horizontal);
    table.horizontal = horizontal;
    table.lines.clear();
    table.separators.clear();
    totals.Dessine(context, area);
    EXPECT_EQ(table.separators, (std::vector<int32_t>{100, 149}));
    ASSERT_EQ(table.lines.size(), 2u);
    const RECT sum = horizontal ? RECT{1, 101, 11, 149} : RECT{0, 101, 300, 111};
    const RECT count = horizontal ? RECT{11, 101, 26, 149} : RECT{0, 111, 300, 126};
    EXPECT_EQ(table.lines[0].kind, ox::kTotalSum);
    EXPECT_TRUE(EqualRect(&table.lines[0].rect, &sum));
    EXPECT_EQ(table.lines[1].kind, ox::kTotalCount);
    EXPECT_TRUE(EqualRect(&table.lines[1].rect, &count));
    EXPECT_EQ(table.lines[1].mask, L"999 999 999 999 999");
    EXPECT_FALSE(table.lines[0].mask.empty()) << "the column's mask in its form for totals";
    // A point falls on the line drawn under it, in either layout: a line of the default height is as tall (or as
    // wide) as it is drawn.
    for (const auto& line : table.lines) {
      const int64_t row = ox::nLigneTotal(line.kind);
      EXPECT_EQ(totals.nLigneSousPoint(area, POINT{line.rect.left, line.rect.top}), row);
      EXPECT_EQ(totals.nLigneSousPoint(area, POINT{line.rect.right - 1, line.rect.bottom - 1}), row);
    }
    const RECT& last = table.lines.back().rect;
    EXPECT_EQ(totals.nLigneSousPoint(area, horizontal ? POINT{last.right, 120} : POINT{5, last.bottom}), -1);
    EXPECT_EQ(totals.nLigneSousPoint(area, POINT{5, 100}), -1) << "the separator is no line";
  }
}

TEST(TotalValues, OnlyTypedNonEmptyValuesCountAndAnAverageOfNothingIsEmpty) {
  ASSERT_TRUE(BindHostValues());
  CValeur empty(L""), text(L"x"), number(4), none;
  CValeur null(4);
  null.AjouteDrapeaux(VAL_NULL);
  CValeur blank(4);
  blank.AjouteDrapeaux(VAL_BLANC);
  EXPECT_FALSE(bValeurCumulable(empty));
  EXPECT_FALSE(bValeurCumulable(none));
  EXPECT_FALSE(bValeurCumulable(null));
  EXPECT_FALSE(bValeurCumulable(blank));
  EXPECT_TRUE(bValeurCumulable(text));
  EXPECT_TRUE(bValeurCumulable(number));
  Column combo(L"C", ox::kColumnTypeCombo, 8, 2);
  CValeur zero(0), minus(-1);
  EXPECT_FALSE(bValeurComptee(zero, &combo));
  EXPECT_FALSE(bValeurComptee(minus, &combo));
  EXPECT_TRUE(bValeurComptee(number, &combo));
  // The first usable value becomes the minimum as it is; an average of no value is empty.
  CValeur minimum, sum(0), count(0);
  CumuleMinimum(null, minimum);
  EXPECT_EQ(minimum.nCode(), 0);
  CumuleMinimum(number, minimum);
  EXPECT_EQ(nValeurEntier(minimum), 4);
  TermineMoyenne(sum, count);
  EXPECT_EQ(sum.nCode(), 0);
  // A kind beyond the ten has no bit.
  EXPECT_EQ(ox::nBitTotal(10), 0u);
}

TEST(TotalsRecords, TenLinesAreWrittenAndOnlyTheCountGivenIsReadBack) {
  ASSERT_TRUE(BindHostValues());
  CTotauxTable written;
  written.SetLibelle(ox::kTotalSum, L"Total");
  written.SetLibelle(ox::kTotalAverage, L"Average");
  written.SetLibelle(7, L"Custom");
  CFluxMemoire stream;
  written.Ecrit(stream);
  // Hand-assembled: version, block size, count 5 (no custom kind shown), ten line records.
  const uint8_t* bytes = stream.pDonnees();
  uint32_t words[3];
  memcpy(words, bytes, sizeof words);
  EXPECT_EQ(words[0], 1u);
  EXPECT_EQ(words[1], stream.nTaille() - 4);
  EXPECT_EQ(words[2], 5u);
  stream.nRembobine();
  CTotauxTable read;
  read.Lit(stream);
  EXPECT_STREQ(read.pszGetLibelle(ox::kTotalSum), L"Total");
  EXPECT_STREQ(read.pszGetLibelle(ox::kTotalAverage), L"Average");
  EXPECT_STREQ(read.pszGetLibelle(7), L"");  // beyond the count: skipped by the block size
  EXPECT_EQ(stream.nPosition(), stream.nTaille());

  for (const uint32_t version : {0u, 0xFFFFFFFFu, 102u}) {
    CFluxMemoire bad;
    bad.EcritEntier(version);
    bad.EcritEntier(8);
    bad.EcritEntier(0);
    bad.nRembobine();
    CTotauxTable refused;
    try {
      refused.Lit(bad);
      ADD_FAILURE() << "version " << version;
    } catch (CXError& error) {
      EXPECT_EQ(error.nIdentifiant,
                version != 102 ? uint32_t(ox::kErrorRecordTooOld) : uint32_t(ox::kErrorRecordTooNew));
    }
  }
}

// The record of a table's calculation texts: ten of twelve texts are read into the kinds in order, the rest is
// skipped by the block size; a version outside 1 to 101 is refused, a negative one as too old.
TEST(TotalsRecords, TheCalculationTextsReadTenIntoTheKindsAndSkipTheRest) {
  ASSERT_TRUE(BindHostValues());
  auto texts = [](CFluxMemoire& stream, uint32_t listVersion, uint32_t textVersion) {
    stream.EcritEntier(listVersion);
    ox::BlocEcrit block(stream);
    stream.EcritEntier(12);
    for (int i = 0; i < 12; ++i) {
      stream.EcritEntier(textVersion);
      stream.EcritChaineUTF8(std::to_wstring(i).c_str(), true);
      ox::BlocEcrit line(stream);
    }
    block.Ferme();
    stream.EcritEntier(0xC0FFEE);  // what follows the record
    stream.nRembobine();
  };
  CFluxMemoire stream;
  texts(stream, 1, 101);
  CCalculTable kinds[ox::kTotalKinds];
  LitListeTextesCalcul(stream, kinds, ox::kTotalKinds);
  for (int k = 0; k < ox::kTotalKinds; ++k) EXPECT_STREQ(kinds[k].sTexte.pszOuVide(), std::to_wstring(k).c_str());
  EXPECT_EQ(ox::nLitMot(stream), 0xC0FFEEu);

  for (const auto& [list, text, error] : {std::tuple{0u, 1u, ox::kErrorRecordTooOld},
                                          {0xFFFFFFFFu, 1u, ox::kErrorRecordTooOld},
                                          {102u, 1u, ox::kErrorRecordTooNew},
                                          {1u, 0xFFFFFFFEu, ox::kErrorRecordTooOld},
                                          {1u, 102u, ox::kErrorRecordTooNew}}) {
    CFluxMemoire bad;
    texts(bad, list, text);
    CCalculTable refused[ox::kTotalKinds];
    try {
      LitListeTextesCalcul(bad, refused, ox::kTotalKinds);
      ADD_FAILURE() << list << " " << text;
    } catch (CXError& thrown) {
      EXPECT_EQ(thrown.nIdentifiant, uint32_t(error)) << list << " " << text;
    }
  }
}

TEST(TotalsRecords, ACustomCalculationTakesAFreeLineOnceForAColumn) {
  ASSERT_TRUE(BindHostValues());
  ChampStandardTest control;
  Column column(L"QUANTITY", ox::kColumnTypeEdit, 8, kFiveKinds);
  RecordsTable table(control, nullptr, L"", {&column});
  CTotauxTable totals;
  totals.Initialise(&table);
  CXError error;
  EXPECT_EQ(totals.nAjouteCalcul(L"Margin", 0, nullptr, &error), 0x7FFF0006);
  EXPECT_STREQ(totals.pszGetLibelle(5), L"Margin");
  // With every custom line in use by the column's kinds, a new name finds none; the name in use for a column that
  // has its calculation already is refused.
  Column every(L"QUANTITY", ox::kColumnTypeEdit, 8, 0x3FF);
  RecordsTable full(control, nullptr, L"", {&every});
  CTotauxTable used;
  used.Initialise(&full);
  used.SetLibelle(5, L"Margin");
  EXPECT_EQ(used.nTrouveLigneCalcul(L"Other", 0, &error), -1);
  EXPECT_EQ(error.nIdentifiant, uint32_t(ox::kErrorNoFreeCalculation));
  EXPECT_EQ(used.nTrouveLigneCalcul(L"Margin", 0, &error), 0x7FFF0006);
  class Nothing : public ox::CustomTotal {
    void Demarre(CValeur&) override {}
    void Cumule(CValeur&, const CValeur&) override {}
    void Termine(CValeur&) override {}
    void Detruit() override {}
  } nothing;
  every.SetCalcul(0x7FFF0006, &nothing);
  EXPECT_EQ(used.nTrouveLigneCalcul(L"Margin", 0, &error), -1);
  EXPECT_EQ(error.nIdentifiant, uint32_t(ox::kErrorCalculationNameUsed));
}

}  // namespace
}  // namespace ox::test
