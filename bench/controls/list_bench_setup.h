// What the list benchmarks share: a list box of 200 by 300 pixels made by the library's factory and shown in a
// parent window of the benchmark.
#pragma once

#include <windows.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/list/list/list.h"

namespace ox::bench::lists {

// A new list box in `parent`, `prepare` (when given) setting it up before its window is made; null when it cannot
// be made.
inline CChampListe* NewShownList(HWND parent, void (*prepare)(CChampListe&) = nullptr) {
  CObjet* object = nullptr;
  // The library's window classes, the scroll bar's included, as the library registers them when it loads.
  if (!bEnregistreClassesFenetres(GetModuleHandleW(nullptr))) return nullptr;
  if (FAILED(pclCreeChampParType(ox::kListType, &object))) return nullptr;
  auto* list = static_cast<CChampListe*>(object->pclGetChamp());
  list->Geometrie().nLargeur96 = 200;
  list->Geometrie().nHauteur96 = 300;
  if (prepare) prepare(*list);
  if (!list->bCreeFenetreSimple(parent, 1)) return nullptr;
  return list;
}

}  // namespace ox::bench::lists
