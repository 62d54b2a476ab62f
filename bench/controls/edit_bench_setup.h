// What the edit benchmarks share: an edit field made by the library's factory, in a parent window of the benchmark.
#pragma once

#include <windows.h>

#include <stdint.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/edit/edit/edit.h"

namespace ox::bench::edits {

// A top-level window of 500 by 400 pixels that holds the edits, shown so that the focus can go to one of them.
inline HWND ShownParent() {
  static const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr);
  return parent;
}

// A new edit field of the size in `parent`, `prepare` (when given) setting it up before its window is made; null
// when it cannot be made.
inline CChampSaisie* NewEdit(HWND parent, int32_t nLargeur96, int32_t nHauteur96,
                             void (*prepare)(CChampSaisie&) = nullptr) {
  CObjet* object = nullptr;
  // The library's window classes, the scroll bar's included, as the library registers them when it loads.
  if (!bEnregistreClassesFenetres(GetModuleHandleW(nullptr))) return nullptr;
  if (FAILED(pclCreeChampParType(ox::kEditType, &object))) return nullptr;
  auto* edit = static_cast<CChampSaisie*>(object->pclGetChamp());
  edit->Geometrie().nLargeur96 = nLargeur96;
  edit->Geometrie().nHauteur96 = nHauteur96;
  if (prepare) prepare(*edit);
  if (!edit->bCreeFenetreSimple(parent, 1)) return nullptr;
  return edit;
}

}  // namespace ox::bench::edits
