// An edit field's value of 1,048,576 characters set and read back through property 1, against the same text set
// with SetWindowTextW and read with GetWindowTextW on a system edit of the same styles. Near 1 means that the
// value's way into and out of the window adds no more than a copy to what the system does anyway.
#include <windows.h>

#include <string>

#include "bridge/values/value.h"
#include "controls/base/property.h"
#include "edit_bench_setup.h"
#include "support/bench.h"

namespace {

constexpr size_t kCharacters = size_t(1) << 20;

// A line of words, without line feeds, as a single-line edit holds it.
const std::wstring& Texte() {
  static const std::wstring text = [] {
    std::wstring t;
    t.reserve(kCharacters);
    const wchar_t word[] = L"valeur ";
    while (t.size() < kCharacters) t.push_back(word[t.size() % 7]);
    return t;
  }();
  return text;
}

// A hidden top-level window that holds the edits.
HWND Parent() {
  static const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 100, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr);
  return parent;
}

CChampSaisie* Edit() {
  static CChampSaisie* const edit = ox::bench::edits::NewEdit(Parent(), 300, 24);
  return edit;
}

void ValueThroughProperty(ox::bench::State& state) {
  CChampSaisie* edit = Edit();
  if (!edit) return;
  CValeur value;
  value.SetChaine(Texte().c_str());
  while (state.Next()) {
    edit->SetProprieteParId(Property::Value, value);
    CValeur read;
    edit->GetProprieteParId(Property::Value, read);
    ox::bench::KeepAlive(read.nType());
  }
}

void ValueThroughWindowText(ox::bench::State& state) {
  static const HWND edit = [] {
    const LONG style = Edit() ? GetWindowLongW(Edit()->hGetHwnd(), GWL_STYLE) : WS_CHILD | ES_AUTOHSCROLL;
    return CreateWindowExW(0, L"EDIT", L"", DWORD(style), 0, 30, 300, 24, Parent(), nullptr, GetModuleHandleW(nullptr),
                           nullptr);
  }();
  std::wstring read;
  while (state.Next()) {
    SetWindowTextW(edit, Texte().c_str());
    read.resize(size_t(GetWindowTextLengthW(edit)) + 1);
    read.resize(size_t(GetWindowTextW(edit, read.data(), int(read.size()))));
    ox::bench::KeepAlive(read.size());
  }
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::CompareTimes("edit-value", ValueThroughProperty, ValueThroughWindowText);

}  // namespace
