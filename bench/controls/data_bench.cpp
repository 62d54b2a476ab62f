// Controls bound to the stand-in host's data engine, over a generated file of a million orders:
// - bound-scroll: a bound list scrolled by pages from the first record to the last, against the same walk done
//   directly on the engine (each record read and its items turned into texts). Near 1 means that the binding's
//   window of rows, with a saved position for every row, costs little beyond the reads themselves.
// - totals-growth: the totals of a column (sum, count, average, minimum, maximum) over a million rows, against the
//   same work over ten files of 100,000. Flat means that nothing in the totals is worse than linear in the rows.
#include <windows.h>

#include <stdio.h>

#include <ox220obj/database_manager.h>
#include <ox220obj/vm_execution.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_link.h"
#include "controls/base/data/browsing_binding.h"
#include "controls/base/data/table_totals.h"
#include "controls/base/standard_control.h"
#include "core/streams/memory_stream.h"
#include "data/data_engine.h"
#include "support/bench.h"

namespace {

namespace data = ox::host::data;

// It divides evenly by kParts, so the ten part files hold 100,000 records each and both sides of
// totals-growth go through the same million rows. CheckTotals also compares the recount with this
// number.
constexpr int64_t kRecords = 1000000;
constexpr int32_t kParts = 10;
constexpr int32_t kPage = 25;
// The position in this array is the position of the value in a row: the list and the reference
// walk both fill values 0 to 2 in this order, so a change here changes the work of both sides
// alike.
const wchar_t* const kItems[] = {L"ID", L"CUSTOMER", L"QUANTITY"};

// The library's values computed by the stand-in VM, once for the program.
bool BindVm() {
  // The static keeps the first outcome for the whole program, a failure included: nothing is tried
  // again, and a benchmark that gets false returns before its first call of Next.
  static const bool bound = [] {
    const HMODULE vm = LoadLibraryW(L"ox220vm.dll");
    if (!vm || !bLieEntreesConversionVM(vm, 2, 2) || !bLieEntreesCalculVM(vm, 2, 2)) return false;
    DemandeCreationLienVM request = {kVersionDemandeAvecServiceModules, vm, 0, 0, nullptr};
    // Only an answer of 1 counts as a link made; anything else makes BindVm false.
    return nExecuteCommandeLien(static_cast<int32_t>(ox::LinkCommand::kCreateLink), &request) == 1;
  }();
  return bound;
}

// The orders of the benchmarks, made once: one file of a million, ten of 100,000.
void MakeFiles() {
  // The first benchmark that gets here pays for the generation and the others find the files made.
  // The callers do this before their loop on Next, so it stays out of the repetitions.
  static const bool made = [] {
    data::GenerateOrders(L"ORDERS", kRecords, 1);
    // The names run from PART0 to PART9, the same names that TotalsGrowthReference builds. The
    // last argument runs from 1 to 10, so that it differs from one part to the next.
    for (int32_t part = 0; part < kParts; ++part)
      data::GenerateOrders(L"PART" + std::to_wstring(part), kRecords / kParts, 1 + part);
    return true;
  }();
  (void)made;
}

// A list without a window that keeps a page of rows, the texts of three items each.
class PageList : public CChampStandard, public ox::BoundList, public CProprietaireLiaison {
 public:
  int32_t nGetType() const override { return 7; }
  int32_t nGetIdTexteType() const override { return 738; }
  // The binding is closed in the destructor's body, while the overrides of this class are still in
  // force; once the body ends, a call back from the binding could no longer reach them.
  ~PageList() override { binding.Ferme(); }

  CChamp& Champ() override { return *this; }
  CProprietaireLiaison& Proprietaire() override { return *this; }
  int32_t nGetModeContenu() override { return ox::kContentModeFile; }
  const wchar_t* pszGetSourceListe(int64_t) override { return L"ORDERS"; }
  void SetSourceListe(const wchar_t*) override {}
  // Fills the first three values in place, so the array must hold at least three. The values come
  // through the binding, not through the context argument, which is ignored.
  void LitValeurs(CTableauValeurs& values, CContexteQF*) override {
    for (int32_t i = 0; i < 3; ++i) binding.LitValeurRubrique(values[i], kItems[i], 0);
  }
  // The row's data is a vector on the heap handed over as an untyped pointer. LibereLigne,
  // nInsereDonnees and RemplaceDonnees each cast it back to this exact type and delete it, so a
  // change of the type here must be made in all three.
  void* pCreeDonnees(CTableauValeurs& values) override {
    auto* row = new std::vector<std::wstring>;
    for (int32_t i = 0; i < 3; ++i) {
      CChaine text;
      nTexteValeur(text, &values[i]);
      row->emplace_back(text.pszOuVide());
    }
    return row;
  }
  // The list keeps no rows of its own: it has none to give here, and the count below is asked of
  // the binding.
  ox::RowRecord* pclGetLigne(int64_t) override { return nullptr; }
  int64_t nGetNbLignes() override { return binding.nGetNbEnregistrements(); }
  bool bLigneSupplementaire() override { return false; }
  bool bChargeADemande() override { return false; }
  bool bFiltreLignes() override { return false; }
  int32_t nJugeValeurs(CTableauValeurs&) override { return 1; }
  int32_t nGetColonneTri(const wchar_t*) override { return -1; }
  void Trie(const wchar_t*, int32_t) override {}
  bool bOrdrePropre() override { return false; }
  bool bOrdreTransmissible(const wchar_t*) override { return true; }
  void PrepareOrdre(const wchar_t*) override {}
  void AppliqueOrdre(const wchar_t*, int32_t) override {}
  void EchangeLignes(int64_t, int64_t) override {}
  // Takes ownership of the data even though no row is inserted: it is deleted at once and -1 is
  // returned. RemplaceDonnees consumes its data the same way.
  int64_t nInsereDonnees(int64_t, void* rowData, int32_t) override {
    delete static_cast<std::vector<std::wstring>*>(rowData);
    return -1;
  }
  void RemplaceDonnees(int64_t, void* rowData) override { delete static_cast<std::vector<std::wstring>*>(rowData); }
  void SupprimeLigneMemoire(int64_t) override {}
  void LibereLigne(ox::RowRecord& row, int32_t) override {
    delete static_cast<std::vector<std::wstring>*>(row.pDonnees);
    // With the pointer cleared, releasing the same row a second time deletes null, which does
    // nothing.
    row.pDonnees = nullptr;
  }
  void RedessineLigne(int64_t, int32_t, uint32_t) override {}
  bool bRemplaceEnregistrement(ox::RowRecord&, void*) override { return false; }
  void RemplaceEnregistrement(int64_t, CEntreeParcours&, int32_t) override {}
  void EnregistrementRemplace(int64_t) override {}
  void PrepareRelecture(int64_t) override {}
  void ChargeBlocSuivant() override { binding.nChargeBloc(); }
  void ReinitialiseAffichage() override {}
  void TraiteLigne(ox::RowRecord&, intptr_t, intptr_t) override {}
  int64_t nGetLigneCourante() override { return -1; }
  int64_t nGetLigneForcee() override { return -1; }
  int32_t nGetDrapeauLigneForcee() override { return 0; }
  int64_t nGetNbEnregistrementsPropre() override { return -1; }
  int32_t nGetSens() override { return 0; }
  // The same item as the reference walk names in bLitPremier and bLitSuivant, so that both sides
  // ask for the records in the same order.
  const wchar_t* pszGetRubriqueParcours() override { return L"ID"; }
  const wchar_t* pszGetRubriqueFiltre() override { return L""; }
  bool bFiltreSurRubrique() override { return false; }
  // A block is as long as the page that BoundScroll asks for at each step, 25 rows.
  int32_t nGetTailleBloc() override { return kPage; }
  void SetCapacite(int64_t) override {}
  bool bAccepteRelectureDerniere() override { return false; }
  // The caller gets a reference and may write the flag through it, so the flag has to be a member
  // that lives as long as the list.
  bool& bChargementEnCours() override { return loading_; }
  const wchar_t* pszGetNomVisible() override { return L"LIST"; }
  bool bACodeEvenement(int32_t) override { return false; }
  bool bFenetreOccupee() override { return false; }
  bool bExecuteFiltre(bool& returned, int32_t&, CXError&) override {
    returned = false;
    return true;
  }
  int32_t nGetEcritureAuto() override { return 0; }
  bool bSourceVariable() override { return false; }
  int64_t nGetNbLignesMax() override { return 100000; }
  int32_t nGetNbValeurs() override { return 3; }
  int64_t nAjouteLigne(CTableauValeurs&, int32_t, int32_t, intptr_t) override { return -1; }
  bool bMajLigne(int64_t, CTableauValeurs&, int32_t, int32_t, intptr_t) override { return false; }
  const wchar_t* pszGetSource(int64_t, int64_t) override { return L"ORDERS"; }
  const wchar_t* pszGetRubrique() override { return L"ID"; }
  bool bOrdreInverse() override { return false; }
  bool bAccepteContexte(CContexteQF*) override { return true; }
  void LitEnregistrement(CContexteQF* context, CTableauValeurs& values, int32_t, int32_t) override {
    LitValeurs(values, context);
  }
  bool bEcritEnregistrement(CContexteQF*, int64_t, CXError*) override { return false; }
  // The position is set along with the result, so that a caller never reads an unset variable.
  int32_t nGetPositionLigne(int64_t, int32_t& position) override {
    position = -1;
    return ox::kRowNone;
  }
  bool bModifieEnregistrement(CContexteQF*, const wchar_t*) override { return false; }
  bool bAjouteEnregistrement(CContexteQF*, const wchar_t*) override { return false; }
  bool bSupprimeEnregistrement(CContexteQF*, const wchar_t*) override { return false; }
  bool bParcoursEtendu() override { return false; }
  bool bExigeParcoursEtendu() override { return false; }
  IMachineVirtuelle* pclGetMachine() override { return nullptr; }
  const wchar_t* pszGetNomChamp() override { return L"LIST"; }
  bool bDebutElement(void*, CXError*) override { return false; }
  void FinElement() override {}
  bool bLitElement(CTableauValeurs&, int32_t, void*, CXError*) override { return false; }
  bool bLieElementLigne(int64_t, void*, CXError*) override { return false; }
  bool bEcritLigneElement(int64_t, void*, CXError*) override { return false; }
  int32_t nGetElementLigne(int64_t, void*&) override { return 0; }
  CDescriptionHierarchie* pclGetDescriptionHierarchie() override { return nullptr; }
  void SignaleErreur(int32_t, uint32_t, ox::MessageArguments) override {}
  COXUnknown* pclGetObjetLiaison() override { return nullptr; }

  // Public because BoundScroll drives the scrolling on it directly, with the list serving only to
  // answer its calls.
  CLiaisonParcours binding;

 private:
  bool loading_ = false;
};

// Each repetition makes a new list, binds it, walks it and releases it, so the cost of binding and
// closing is timed too, spread over the million records.
void BoundScroll(ox::bench::State& state) {
  if (!BindVm()) return;
  MakeFiles();
  CContexteQF* context = data::NewContext();
  while (state.Next()) {
    auto* list = new PageList;
    list->binding.bLieEtRemplit(list, 0, 0, context, nullptr);
    list->binding.RepartDuDebut(kPage);
    // Starting at a page instead of zero lets the loop run at least once. After that, nDefile
    // writes the number of rows it brought, and the walk ends when it brings none. With full pages
    // of 25, a million records make 40,000 pages.
    int32_t added = kPage;
    while (added > 0) {
      list->binding.nDefile(kPage, &added, false);
      // The start moves by the rows really added, not by a fixed page: from first row 50, a step
      // that added 25 moves it to 75, and a last step that added 10 would move it by 10 only.
      list->binding.AvanceDebut(list->binding.nGetPremiereLigne() + added);
    }
    ox::bench::KeepAlive(list->binding.nGetPremiereLigne());
    // The list is reference counted, so the reference held since new is released here instead of
    // deleting the object. The context is released only after the loop, as every list is bound to
    // it.
    list->nLibereReference();
  }
  context->nLibereReference();
}

// The same records read on the engine: each item of each record into a value, and into its text.
void BoundScrollReference(ox::bench::State& state) {
  if (!BindVm()) return;
  MakeFiles();
  CContexteQF* context = data::NewContext();
  while (state.Next()) {
    int64_t rows = 0;
    // Starts at 1 because 0 is what lets the loop go on: a state that was never written does not
    // pass for a record.
    int32_t out = 1;
    for (bool more = context->bLitPremier(L"ORDERS", L"ID", 0x80);
         more && context->bInformation(&out, ox::kQfInfoRecordState) && out == 0;
         more = context->bLitSuivant(L"ORDERS", L"ID", 0x80)) {
      // The values and the vector of texts are made anew for each record, as pCreeDonnees makes a
      // vector for each row. Moving them out of the loop would spare the reference allocations
      // that the list still pays for.
      CTableauValeurs values(3);
      std::vector<std::wstring> texts;
      for (int32_t i = 0; i < 3; ++i) {
        IRubriqueQF* item = context->pclGetRubrique(L"ORDERS", kItems[i]);
        item->bLitValeur(&values[i], -1, nullptr);
        // Each item obtained is released once its value is read, which makes three pairs of calls
        // per record.
        item->nLibere();
        CChaine text;
        nTexteValeur(text, &values[i]);
        texts.emplace_back(text.pszOuVide());
      }
      ox::bench::KeepAlive(texts.data());
      ++rows;
    }
    ox::bench::KeepAlive(rows);
  }
  context->nLibereReference();
}

// ---- Totals

class QuantityColumn : public ox::TotalledColumn {
 public:
  int32_t nGetTypeControle() override { return ox::kColumnTypeEdit; }
  uint8_t nGetTypeValeur() override { return 8; }
  bool bSaisieDuree() override { return false; }
  bool bNumerique() override { return false; }
  // Five bits are set, as many as the kinds of total that Total reads back.
  uint32_t nGetTotauxActifs() override { return 0x1F; }
  uint32_t nGetTotauxCaches() override { return 0; }
  bool bCompteToutesLignes() override { return false; }
  ox::CustomTotal* pclGetCalcul(int64_t) override { return nullptr; }
  void SetCalcul(int64_t, ox::CustomTotal*) override {}
  void GetMasques(CChaine& totals, CChaine& own) override {
    totals.Vide();
    own.Vide();
  }
  bool bLitDuree(const CValeur&, CValeur&) override { return false; }
  const wchar_t* pszGetNom() override { return L"QUANTITY"; }
};

// A table whose rows are the records of a file, walked on a data context.
class FileTable : public ox::TotalledTable {
 public:
  // The control and the context are borrowed, not owned: both must outlive the table. Only the
  // file's name is kept as a copy of its own.
  FileTable(CChamp& control, CContexteQF* context, std::wstring file)
      : control_(control), context_(context), file_(std::move(file)) {}
  CChamp& Champ() override { return control_; }
  int32_t nGetNbColonnes() override { return 1; }
  // Column 0 is the only one, in step with the count of 1 above; any other index gives null.
  ox::TotalledColumn* pclGetColonne(int32_t i) override { return i == 0 ? &column_ : nullptr; }
  bool bFenetreSysteme() override { return true; }
  // This flag and the next are state kept by the table but handed out by reference, so that the
  // caller can both read and set them.
  bool& bTotauxEnAttente() override { return pending_; }
  bool& bCalculEnCours() override { return computing_; }
  bool bTotauxExemple() override { return false; }
  bool bSansFenetreMere() override { return false; }
  bool bEnRemplissage() override { return false; }
  int32_t nGetModeDonnees() override { return 0; }
  bool bSourceDefinie() override { return true; }
  // Must come before any reading of cells: it obtains the item that GetValeurCellule reads, once
  // for the whole walk instead of once per row.
  bool bPremiereLigne(int64_t& row) override {
    row = 0;
    item_ = context_->pclGetRubrique(file_.c_str(), L"QUANTITY");
    return context_->bLitPremier(file_.c_str(), L"", 0) && Current();
  }
  // The row number is raised before the read, even when no record follows: over three records the
  // rows are 0, 1 and 2, and the call that returns false leaves 3. That call also releases the
  // item, so the next walk can obtain a new one.
  bool bLigneSuivante(int64_t& row) override {
    ++row;
    if (context_->bLitSuivant(file_.c_str(), L"", 0) && Current()) return true;
    if (item_) item_->nLibere();
    item_ = nullptr;
    return false;
  }
  bool bLigneExclue(int64_t) override { return false; }
  // The row and column arguments are ignored: the value is that of the record the context stands
  // on, so cells can be read only in the course of the walk. Without an item the value is left as
  // it was.
  void GetValeurCellule(int64_t, int32_t, CValeur& value) override {
    if (item_) item_->bLitValeur(&value, 1, nullptr);
  }
  bool bALigne(int64_t) override { return false; }
  bool bZoneTotauxPropre() override { return true; }
  RECT GetRectTotaux(bool) override { return RECT{}; }
  POINT GetOrigine() override { return POINT{}; }
  void InvalideRect(const RECT&, uint32_t) override {}
  void RedessineRect(const RECT&, uint32_t) override {}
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

 private:
  bool Current() {
    // The result of the call below is not tested; starting at 1 means that a call that writes
    // nothing reads as no current record, which ends the walk.
    int32_t state = 1;
    context_->bInformation(&state, ox::kQfInfoRecordState);
    return state == 0;
  }
  CChamp& control_;
  CContexteQF* context_;
  std::wstring file_;
  QuantityColumn column_;
  IRubriqueQF* item_ = nullptr;
  bool pending_ = false;
  bool computing_ = false;
};

// A bare control whose one use here is to be what FileTable returns from Champ.
class Owner : public CChampStandard {
 public:
  int32_t nGetType() const override { return 9; }
  int32_t nGetIdTexteType() const override { return 738; }
};

// The five totals of the quantities of a file, as the table's totals give them.
struct Totals {
  double sum = 0, count = 0, average = 0, minimum = 0, maximum = 0;
};

// A missing total becomes -1. No recount can give a count of -1, so a missing count is caught by
// CheckTotals.
double TotalOf(const CTotauxTable& totals, int32_t kind) {
  const CValeur* value = totals.pclGetTotal(kind, 0);
  return value ? rValeurReel(*value) : -1;
}

// Both sides of totals-growth run this function, so a new context, owner and table are part of
// every call: one set per repetition for the large file, ten for the parts.
Totals Total(const std::wstring& file) {
  CContexteQF* context = data::NewContext();
  auto* owner = new Owner;
  Totals result;
  {
    // The inner block ends before the owner and the context are released, since the table refers
    // to both. The totals are declared after the table and so destroyed before it.
    FileTable table(*owner, context, file);
    CTotauxTable totals;
    totals.Initialise(&table);
    totals.RecalculeColonne(-1);
    ox::bench::KeepAlive(totals.pclGetTotal(ox::kTotalSum, 0));
    // The values are matched to the fields of Totals by position, so the kinds must stay in the
    // order of that declaration.
    result = {TotalOf(totals, ox::kTotalSum), TotalOf(totals, ox::kTotalCount), TotalOf(totals, ox::kTotalAverage),
              TotalOf(totals, ox::kTotalMinimum), TotalOf(totals, ox::kTotalMaximum)};
  }
  owner->nLibereReference();
  context->nLibereReference();
  return result;
}

// The same totals worked out here, from every record of the file read on the engine.
Totals Recount(const std::wstring& file) {
  CContexteQF* context = data::NewContext();
  Totals expected;
  int64_t sum = 0, count = 0;
  int32_t minimum = 0, maximum = 0, state = 1;
  for (bool more = context->bLitPremier(file.c_str(), L"", 0);
       more && context->bInformation(&state, ox::kQfInfoRecordState) && state == 0;
       more = context->bLitSuivant(file.c_str(), L"", 0)) {
    IRubriqueQF* item = context->pclGetRubrique(file.c_str(), L"QUANTITY");
    CValeur value;
    item->bLitValeur(&value, 1, nullptr);
    item->nLibere();
    const int32_t quantity = nValeurEntier(value);
    // The first record sets both bounds. Had they simply started from 0, quantities of 7 and then
    // 3 would leave a minimum of 0 instead of 3.
    minimum = count == 0 ? quantity : std::min(minimum, quantity);
    maximum = count == 0 ? quantity : std::max(maximum, quantity);
    // The sum is 64 bits wide: a million 32-bit quantities stay below about 2.2e15, which neither
    // overflows it nor exceeds the whole numbers that a double holds exactly.
    sum += quantity;
    ++count;
  }
  context->nLibereReference();
  expected.sum = static_cast<double>(sum);
  expected.count = static_cast<double>(count);
  // An empty file gives an average of 0 instead of a division by zero.
  expected.average = count ? static_cast<double>(sum) / static_cast<double>(count) : 0;
  expected.minimum = minimum;
  expected.maximum = maximum;
  return expected;
}

// Totals that disagree with the recount stop the benchmarks: a fast wrong answer is no result.
void CheckTotals(const std::wstring& file) {
  const Totals got = Total(file);
  const Totals expected = Recount(file);
  // The tolerance is relative above 1 and absolute below: for an expected 5,000,000 it is 0.005,
  // so a sum that is off by one fails, while rounding in the average passes. A NaN fails too, as
  // its comparison is false.
  const auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
  // The count is also held against kRecords because two walks that both stopped early would agree
  // with each other. This makes the check fit only for a file of the full million: a part file
  // would fail it.
  if (expected.count == kRecords && same(got.sum, expected.sum) && same(got.count, expected.count) &&
      same(got.average, expected.average) && same(got.minimum, expected.minimum) && same(got.maximum, expected.maximum))
    return;
  fprintf(stderr,
          "totals-growth: the totals of %ls are wrong: sum %.0f (expected %.0f), count %.0f (%.0f), average %.9f "
          "(%.9f), minimum %.0f (%.0f), maximum %.0f (%.0f)\n",
          file.c_str(), got.sum, expected.sum, got.count, expected.count, got.average, expected.average, got.minimum,
          expected.minimum, got.maximum, expected.maximum);
  fflush(stderr);
  // Ends the whole program with status 1, so no later benchmark runs.
  std::exit(1);
}

void TotalsGrowth(ox::bench::State& state) {
  if (!BindVm()) return;
  MakeFiles();
  // The comma expression runs the check once, before the first repetition and outside its time. It
  // needs the link and the files, so it must stay after BindVm and MakeFiles.
  static const bool checked = (CheckTotals(L"ORDERS"), true);
  (void)checked;
  while (state.Next()) Total(L"ORDERS");
}

// Work linear in the rows costs the same here as over the single file, for a ratio near 1.
// Quadratic work would show as about 10: a million squared against ten times 100,000 squared.
void TotalsGrowthReference(ox::bench::State& state) {
  if (!BindVm()) return;
  MakeFiles();
  while (state.Next())
    for (int32_t part = 0; part < kParts; ++part) Total(L"PART" + std::to_wstring(part));
}

// Both registrations happen while the program's static objects are initialised; the measured
// function comes first and its reference second.
[[maybe_unused]] const bool gScroll = ox::bench::CompareTimes("bound-scroll", BoundScroll, BoundScrollReference);
[[maybe_unused]] const bool gTotals = ox::bench::CompareTimes("totals-growth", TotalsGrowth, TotalsGrowthReference);

}  // namespace
