// A small list-like control for the tests of the data bindings, until the list box exists: a windowed control of
// the list box's type that shows a page of the records of a data file or query through a browsing binding, one
// text line per row, scrolls by lines and pages with the keyboard, edits a row and writes it back.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <ox220obj/database_manager.h>
#include <ox220obj/vm_elements.h>

#include "../paint_fixture.h"
#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "controls/base/data/browsing_binding.h"
#include "controls/base/windowed_control.h"
#include "core/errors/error.h"
#include "runtime/host_runtime.h"

namespace ox::test {

// The row data of the test list: the texts of its items.
struct BoundRow {
  std::vector<std::wstring> values;
};

// A row of a list bound to a language variable, which the list holds itself, with the element it came from.
struct VariableRow {
  BoundRow data;
  IElementVM* element = nullptr;
};

class BoundListControl;

// Paints the rows that the binding's window holds, one line each.
class BoundListView : public CVueChamp_Win32 {
 public:
  explicit BoundListView(BoundListControl* control);
  void PeintContenu(CContexteDessin& contexte) override;

 private:
  BoundListControl* control_;
};

class BoundListControl : public PaintsItself<CChampWin32>, public ox::BoundList, public CProprietaireLiaison {
 public:
  static constexpr int32_t kType = 7;  // the list box's, which the loading timer serves
  static constexpr int kLineHeight = 16;

  BoundListControl(std::wstring source, std::vector<std::wstring> items, int32_t page)
      : source_(std::move(source)), items_(std::move(items)), page_(page) {}
  ~BoundListControl() override {
    binding.ArreteChargement();
    binding.Ferme();
    for (VariableRow& row : variableRows)
      if (row.element) row.element->nLibereReference();
  }

  int32_t nGetType() const override { return kType; }
  int32_t nGetIdTexteType() const override { return 738; }
  CVueChamp* pclCreeVue() override { return new BoundListView(this); }

  // Opens the native window in the window (a test window or a real one) and binds to the source, filling the first
  // page.
  bool Open(CChamp& window, CContexteQF* context, CXError* error = nullptr) {
    Hierarchie().pclFenetreMere = &window;
    auto& geometrie = Geometrie();
    geometrie.nLargeur = geometrie.nLargeurClient = 300;
    geometrie.nHauteur = geometrie.nHauteurClient = page_ * kLineHeight;
    bCreeEx(nullptr, WS_CHILD | WS_VISIBLE, window.hGetHwnd(), nullptr, GetModuleHandleW(nullptr),
            RECT{0, 0, 300, page_ * kLineHeight});
    if (!hGetHwnd()) return false;
    CreeVue();
    binding.SetParcoursProgramme(programmed);
    if (!binding.bLieEtRemplit(this, 0, 0, context, error)) return false;
    if (bSourceVariable()) return true;
    if (!binding.bChargementActif()) binding.RepartDuDebut(page_);
    Trim();
    return true;
  }

  // What the rows show: row number and texts, in window order.
  std::vector<std::wstring> Shown(int item = 0) const {
    std::vector<std::wstring> shown;
    if (!source_.empty() && source_[0] == L':') {
      for (size_t i = top_; i < variableRows.size() && i < top_ + size_t(page_); ++i)
        shown.push_back(variableRows[i].data.values[static_cast<size_t>(item)]);
      return shown;
    }
    for (int32_t i = 0; i < binding.nGetHauteur(); ++i) {
      const auto* row = static_cast<const BoundRow*>(binding.pclGetEntreeIndice(i)->ligne.pDonnees);
      if (row) shown.push_back(row->values[static_cast<size_t>(item)]);
    }
    return shown;
  }
  int64_t First() const { return binding.nGetPremiereLigne(); }

  // Scrolling: by lines and pages, and to either end.
  // A record under the window that went takes its saved position with it: the control then places its window
  // again from the top.
  void Down(int32_t lines) {
    if (bSourceVariable()) {
      top_ = std::min(top_ + size_t(lines), variableRows.size() > size_t(page_) ? variableRows.size() - page_ : 0);
      return;
    }
    int32_t added = 0;
    const int64_t target = binding.nGetPremiereLigne() + lines;
    if (binding.nDefile(lines, &added, false) == ox::kScrollNoPosition) {
      Replace(target);
      return;
    }
    binding.AvanceDebut(binding.nGetPremiereLigne() + added);
    Trim();
  }
  void Up(int32_t lines) {
    if (bSourceVariable()) {
      top_ = top_ > size_t(lines) ? top_ - lines : 0;
      return;
    }
    const int64_t target = std::max<int64_t>(binding.nGetPremiereLigne() - lines, 0);
    for (int32_t i = 0; i < lines && binding.nGetPremiereLigne() > 0; ++i)
      if (!binding.bReculeDebut()) {
        Replace(target);
        return;
      }
    Trim();
  }
  void Home() {
    if (bSourceVariable()) return Up(static_cast<int32_t>(top_));
    binding.RepartDuDebut(page_);
    Trim();
  }
  void End() {
    if (bSourceVariable()) return Down(static_cast<int32_t>(variableRows.size()));
    binding.RechargeDeLaFin(page_);
    Trim();
  }

  // An edit of a shown row's item, written back.
  void Edit(int64_t row, int item, const std::wstring& text) {
    if (bSourceVariable()) {
      if (row < 0 || row >= int64_t(variableRows.size())) return;
      variableRows[size_t(row)].data.values[static_cast<size_t>(item)] = text;
      binding.SurLigneModifiee(row);
      return;
    }
    CEntreeParcours* entry = binding.pclGetEntree(row, 0);
    if (!entry || !entry->ligne.pDonnees) return;
    static_cast<BoundRow*>(entry->ligne.pDonnees)->values[static_cast<size_t>(item)] = text;
    binding.SurLigneModifiee(row);
  }

  // A row added by the user at the end, written back; false when the binding refused it.
  bool Add(std::vector<std::wstring> values, CXError* error = nullptr) {
    variableRows.push_back({BoundRow{std::move(values)}, nullptr});
    return binding.bSurLigneAjoutee(int64_t(variableRows.size()) - 1, error);
  }

  // BoundList
  CChamp& Champ() override { return *this; }
  CProprietaireLiaison& Proprietaire() override { return *this; }
  int32_t nGetModeContenu() override { return contentMode; }
  const wchar_t* pszGetSourceListe(int64_t) override { return source_.c_str(); }
  void SetSourceListe(const wchar_t* source) override { source_ = source ? source : L""; }
  void LitValeurs(CTableauValeurs& values, CContexteQF*) override {
    for (size_t i = 0; i < items_.size() && int32_t(i) < values.nNombre(); ++i)
      binding.LitValeurRubrique(values[static_cast<int32_t>(i)], items_[i].c_str(), 0);
  }
  void* pCreeDonnees(CTableauValeurs& values) override {
    auto* row = new BoundRow;
    for (size_t i = 0; i < items_.size(); ++i) {
      CChaine text;
      nTexteValeur(text, &values[static_cast<int32_t>(i)]);
      row->values.emplace_back(text.pszOuVide());
    }
    ++liveRows;
    return row;
  }
  ox::RowRecord* pclGetLigne(int64_t) override { return nullptr; }
  int64_t nGetNbLignes() override { return binding.nGetNbEnregistrements(); }
  bool bLigneSupplementaire() override { return false; }
  bool bChargeADemande() override { return onDemand; }
  bool bFiltreLignes() override { return static_cast<bool>(judge); }
  int32_t nJugeValeurs(CTableauValeurs& values) override { return judge ? judge(values) : 1; }
  int32_t nGetColonneTri(const wchar_t*) override { return -1; }
  void Trie(const wchar_t*, int32_t) override {}
  bool bOrdrePropre() override { return false; }
  bool bOrdreTransmissible(const wchar_t*) override { return true; }
  void PrepareOrdre(const wchar_t*) override {}
  void AppliqueOrdre(const wchar_t*, int32_t) override {}
  void EchangeLignes(int64_t, int64_t) override {}
  int64_t nInsereDonnees(int64_t, void* data, int32_t position) override {
    LibereDonnees(data);
    binding.pclLitElement(position);
    return -1;
  }
  void RemplaceDonnees(int64_t, void* data) override { LibereDonnees(data); }
  void SupprimeLigneMemoire(int64_t) override {}
  void LibereLigne(ox::RowRecord& row, int32_t) override {
    LibereDonnees(row.pDonnees);
    row.pDonnees = nullptr;
  }
  void RedessineLigne(int64_t, int32_t, uint32_t) override { ++redraws; }
  bool bRemplaceEnregistrement(ox::RowRecord&, void*) override { return false; }
  void RemplaceEnregistrement(int64_t, CEntreeParcours&, int32_t) override {}
  void EnregistrementRemplace(int64_t) override {}
  void PrepareRelecture(int64_t) override { ++rereadsPrepared; }
  void FinRelecture(int64_t) override { ++rereadsEnded; }
  void ChargeBlocSuivant() override {
    const int32_t more = binding.nChargeBloc();
    ++blocks;
    if (hGetHwnd()) PostMessageW(hGetHwnd(), ox::kMessageLoadingDone, more, 0);
  }
  void ReinitialiseAffichage() override {}
  void TraiteLigne(ox::RowRecord&, intptr_t, intptr_t) override {}
  int64_t nGetLigneCourante() override { return binding.MarqueurCourant().nGetLigne(); }
  int64_t nGetLigneForcee() override { return -1; }
  int32_t nGetDrapeauLigneForcee() override { return 0; }
  int64_t nGetNbEnregistrementsPropre() override { return -1; }
  int32_t nGetSens() override { return reverse ? 1 : 0; }
  const wchar_t* pszGetRubriqueParcours() override { return order.c_str(); }
  const wchar_t* pszGetRubriqueFiltre() override { return filterItem.c_str(); }
  bool bFiltreSurRubrique() override { return filterOnItem; }
  int32_t nGetTailleBloc() override { return blockSize; }
  void SetCapacite(int64_t capacity) override { this->capacity = capacity; }
  bool bAccepteRelectureDerniere() override { return false; }
  bool& bChargementEnCours() override { return loading_; }
  const wchar_t* pszGetNomVisible() override { return L"LIST"; }
  bool bACodeEvenement(int32_t event) override {
    return (event == ox::kEventRecordFilter && filter) || (event == ox::kEventProgrammedBrowse && programmed);
  }
  bool bFenetreOccupee() override { return false; }
  bool bExecuteFiltre(bool& returned, int32_t& value, CXError&) override {
    returned = false;
    if (!filter) return true;
    returned = true;
    value = filter();
    return true;
  }

  // CProprietaireLiaison
  int32_t nGetEcritureAuto() override { return ox::kWriteBackModified | ox::kWriteBackAdded | ox::kWriteBackDeleted; }
  bool bSourceVariable() override { return !source_.empty() && source_[0] == L':'; }
  int64_t nGetNbLignesMax() override { return 100000; }
  int32_t nGetNbValeurs() override { return static_cast<int32_t>(items_.size()); }
  // A list bound to a variable holds its rows; one bound to a file keeps none outside the binding's window.
  int64_t nAjouteLigne(CTableauValeurs& values, int32_t, int32_t position, intptr_t element) override {
    binding.pclLitElement(position);
    if (!bSourceVariable() || (rowLimit >= 0 && variableRows.size() >= size_t(rowLimit))) return -1;
    auto* data = static_cast<BoundRow*>(pCreeDonnees(values));
    variableRows.push_back({std::move(*data), element == -1 ? nullptr : reinterpret_cast<IElementVM*>(element)});
    LibereDonnees(data);
    return int64_t(variableRows.size()) - 1;
  }
  bool bMajLigne(int64_t, CTableauValeurs&, int32_t, int32_t position, intptr_t) override {
    binding.pclLitElement(position);
    return true;
  }
  const wchar_t* pszGetSource(int64_t, int64_t) override { return source_.c_str(); }
  const wchar_t* pszGetRubrique() override { return order.c_str(); }
  bool bOrdreInverse() override { return reverse; }
  bool bAccepteContexte(CContexteQF* context) override { return bAutoriseParSource(context); }
  void LitEnregistrement(CContexteQF* context, CTableauValeurs& values, int32_t, int32_t) override {
    LitValeurs(values, context);
  }
  // The row's texts into the record, inside a write bracket: a modification of its record, or a new one.
  bool bEcritEnregistrement(CContexteQF* context, int64_t row, CXError*) override {
    CEntreeParcours* entry = binding.pclGetEntree(row, 0);
    if (!entry || !entry->ligne.pDonnees) return false;
    if (!context->bDebutEcriture(source_.c_str(), entry->ligne.nPosition == -1)) return Report(context);
    const auto* data = static_cast<const BoundRow*>(entry->ligne.pDonnees);
    for (size_t i = 0; i < items_.size(); ++i) {
      IRubriqueQF* item = context->pclGetRubrique(source_.c_str(), items_[i].c_str());
      CValeur value(data->values[i].c_str());
      const bool written = item && item->bEcritValeur(&value, 1, nullptr);
      if (item) item->nLibere();
      if (!written) {
        Report(context);
        context->AnnuleEcriture(source_.c_str());
        return false;
      }
    }
    return true;
  }
  int32_t nGetPositionLigne(int64_t row, int32_t& position) override {
    position = binding.nGetPositionLigne(row);
    return position == -1 ? ox::kRowNone : ox::kRowPositioned;
  }
  bool bModifieEnregistrement(CContexteQF* context, const wchar_t* source) override {
    if (context->bModifie(source)) return true;
    Report(context);
    context->AnnuleEcriture(source);
    return false;
  }
  bool bAjouteEnregistrement(CContexteQF* context, const wchar_t* source) override {
    if (context->bAjoute(source)) return true;
    Report(context);
    context->AnnuleEcriture(source);
    return false;
  }
  bool bSupprimeEnregistrement(CContexteQF* context, const wchar_t* source) override {
    return context->bSupprime(source) || Report(context);
  }
  bool bParcoursEtendu() override { return extendedWalk; }
  bool bExigeParcoursEtendu() override { return extendedRequired; }
  IMachineVirtuelle* pclGetMachine() override { return bSourceVariable() ? ox::host::Runtime() : nullptr; }
  const wchar_t* pszGetNomChamp() override { return L"LIST"; }
  bool bDebutElement(void*, CXError*) override {
    ++accesses;
    return true;
  }
  void FinElement() override { --accesses; }
  // The element's members, one per item.
  bool bLitElement(CTableauValeurs& values, int32_t count, void* element, CXError* error) override {
    auto* vmElement = static_cast<IElementVM*>(element);
    for (int32_t i = 0; i < count; ++i)
      if (!vmElement->bLitMembre(i, &values[i], error)) return false;
    return true;
  }
  // The row takes the element when it has none yet (a forward walk gives rows without one).
  bool bLieElementLigne(int64_t row, void* element, CXError*) override {
    if (row < 0 || row >= int64_t(variableRows.size())) return false;
    VariableRow& held = variableRows[size_t(row)];
    if (!held.element) {
      held.element = static_cast<IElementVM*>(element);
      held.element->nAjouteReference();
    }
    return true;
  }
  bool bEcritLigneElement(int64_t row, void* element, CXError* error) override {
    if (row < 0 || row >= int64_t(variableRows.size())) return false;
    const BoundRow& data = variableRows[size_t(row)].data;
    for (size_t i = 0; i < data.values.size(); ++i) {
      CValeur value(data.values[i].c_str());
      if (!static_cast<IElementVM*>(element)->bEcritMembre(int32_t(i), &value, error)) return false;
    }
    return true;
  }
  int32_t nGetElementLigne(int64_t row, void*& element) override {
    element = row >= 0 && row < int64_t(variableRows.size()) ? variableRows[size_t(row)].element : nullptr;
    return element ? 1 : 0;
  }
  CDescriptionHierarchie* pclGetDescriptionHierarchie() override { return nullptr; }
  void SignaleErreur(int32_t, uint32_t number, ox::MessageArguments) override { reported.push_back({number, L""}); }
  COXUnknown* pclGetObjetLiaison() override { return nullptr; }

  struct Report_ {
    uint32_t number;
    std::wstring text;
  };
  CLiaisonParcours binding;
  std::wstring order;
  std::wstring filterItem;
  bool filterOnItem = false;
  bool reverse = false;
  bool programmed = false;
  bool extendedWalk = false;
  bool extendedRequired = false;
  // Rows loaded on demand.
  bool onDemand = false;
  // The rows it takes from a variable before it refuses to add one (-1: no limit).
  int rowLimit = -1;
  std::vector<VariableRow> variableRows;
  int32_t accesses = 0;
  int64_t capacity = 0;
  int32_t blockSize = 50;
  std::function<int32_t(CTableauValeurs&)> judge;
  std::function<int32_t()> filter;
  std::vector<Report_> reported;
  int redraws = 0;
  int blocks = 0;
  // How the rows are held (its rows in memory hold no record here), and the re-reads of a row begun and ended.
  int32_t contentMode = ox::kContentModeFile;
  int rereadsPrepared = 0;
  int rereadsEnded = 0;
  int liveRows = 0;

 private:
  // An error of the engine, as the control reports it to its user: its number and text.
  bool Report(CContexteQF* context) {
    const ox::ErrorLayout& error = ox::ErrorFields(context->pclGetErreur());
    reported.push_back({error.nIdentifiant, error.pszMessage.psz ? error.pszMessage.psz : L""});
    return false;
  }
  void LibereDonnees(void* data) {
    if (!data) return;
    delete static_cast<BoundRow*>(data);
    --liveRows;
  }
  void Replace(int64_t first) {
    binding.RepartDuDebut(page_);
    Trim();
    binding.PlaceDebut(first);
    Trim();
  }
  // The window keeps one page.
  void Trim() {
    if (binding.nGetHauteur() > page_) binding.bRedimensionne(page_);
  }

  std::wstring source_;
  std::vector<std::wstring> items_;
  int32_t page_;
  size_t top_ = 0;
  bool loading_ = false;
};

inline BoundListView::BoundListView(BoundListControl* control) : CVueChamp_Win32(control), control_(control) {}

inline void BoundListView::PeintContenu(CContexteDessin& contexte) {
  RECT client;
  GetRectClient(client);
  Fill(contexte, client, kWhite);
  const std::vector<std::wstring> rows = control_->Shown();
  POINT origin{0, 0};
  contexte.DecalePoints(&origin, 1);
  for (size_t i = 0; i < rows.size(); ++i)
    TextOutW(contexte.hDC, origin.x + 2, origin.y + int(i) * BoundListControl::kLineHeight, rows[i].c_str(),
             static_cast<int>(rows[i].size()));
}

}  // namespace ox::test
