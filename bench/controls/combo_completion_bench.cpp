// The completion of a text typed into an editable combo box whose drop-down holds 10,000 rows, against the search
// of a system combo box of the same rows with CB_FINDSTRING. Both look for the first row that begins with the text,
// near the end of the rows; the combo also shows the row in its edit part with the completed tail selected. Near 1
// means that the completion costs little beside the search itself.
#include <windows.h>

#include <stdio.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "support/bench.h"

namespace {

constexpr int kRows = 10000;
// The typed text: it begins only the row before the last.
constexpr const wchar_t* kTyped = L"row 09998";

const wchar_t* RowText(int i) {
  static wchar_t text[32];
  swprintf(text, 32, L"Row %05d", i);
  return text;
}

HWND Parent() {
  static const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr);
  return parent;
}

CChampCombo* Combo() {
  static CChampCombo* combo = [] {
    CObjet* object = nullptr;
    if (!bEnregistreClassesFenetres(GetModuleHandleW(nullptr))) return static_cast<CChampCombo*>(nullptr);
    if (FAILED(pclCreeChampParType(ox::kComboType, &object))) return static_cast<CChampCombo*>(nullptr);
    auto* c = static_cast<CChampCombo*>(object->pclGetChamp());
    c->Geometrie().nLargeur96 = 200;
    c->Geometrie().nHauteur96 = 24;
    if (!c->bCreeFenetreSimple(Parent(), 1) || !c->pclGetSaisie() || !c->pclGetListe())
      return static_cast<CChampCombo*>(nullptr);
    for (int i = 0; i < kRows; ++i) c->nAjouteLigne(RowText(i), 1);
    return c;
  }();
  return combo;
}

void CompletingInTheCombo(ox::bench::State& state) {
  CChampCombo* combo = Combo();
  if (!combo) return;
  CChampSaisie* edit = combo->pclGetSaisie();
  while (state.Next()) {
    edit->SetTexteFenetre(kTyped);
    SendMessageW(edit->hGetHwnd(), EM_SETSEL, 9, 9);
    combo->CompleteSaisie();
  }
}

void FindingInASystemCombo(ox::bench::State& state) {
  static const HWND system = [] {
    const HWND c = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 0, 40, 200, 200, Parent(),
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < kRows; ++i) SendMessageW(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(RowText(i)));
    return c;
  }();
  wchar_t text[32] = {};
  while (state.Next()) {
    SetWindowTextW(system, kTyped);
    const LRESULT row = SendMessageW(system, CB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(kTyped));
    SendMessageW(system, CB_GETLBTEXT, WPARAM(row), reinterpret_cast<LPARAM>(text));
    SetWindowTextW(system, text);
    SendMessageW(system, CB_SETEDITSEL, 0, MAKELPARAM(9, -1));
  }
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::CompareTimes("combo-completion", CompletingInTheCombo, FindingInASystemCombo);

}  // namespace
