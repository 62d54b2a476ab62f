// A tree map that grows to 100,000 paths in 100 folders: adding them one by one and laying them out, against the
// same work done on ten tree maps of 10,000 (the reference). Flat means the same time per item for one large tree
// map as for ten small ones: nothing in adding, grouping or squarifying is quadratic in the items.
#include <windows.h>

#include <stdio.h>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/simple/tree_map/tree_map.h"
#include "support/bench.h"

namespace {

constexpr int32_t kItems = 100000;
constexpr int32_t kParts = 10;
constexpr int32_t kFolders = 100;

void Grow(int32_t nItems) {
  CObjet* object = nullptr;
  if (FAILED(pclCreeChampParType(ox::kTreeMapType, &object))) return;
  auto* map = static_cast<CChampTreeMap*>(object->pclGetChamp());
  wchar_t path[64];
  for (int32_t i = 0; i < nItems; ++i) {
    swprintf(path, 64, L"Disk\\Folder%d\\file%d.dat", i % kFolders, i);
    map->nAjouteElement(path, ox::kTreeMapNoColour, double(1 + i % 97));
  }
  map->Geometrie().nLargeurClient = 1600;
  map->Geometrie().nHauteurClient = 1000;
  map->CalculeDisposition();
  ox::bench::KeepAlive(map->pclGetItem(nItems - 1)->RectArrondi());
  map->nLibereReference();
}

void TreeMapGrowth(ox::bench::State& state) {
  while (state.Next()) Grow(kItems);
}

void TreeMapGrowthReference(ox::bench::State& state) {
  while (state.Next())
    for (int32_t part = 0; part < kParts; ++part) Grow(kItems / kParts);
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::CompareTimes("treemap-growth", TreeMapGrowth, TreeMapGrowthReference);

}  // namespace
