#include "controls/base/control_type_kinds.h"

#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"

namespace {

// Ranges of control type ids, inclusive.
struct Plage {
  int32_t nPremier;
  int32_t nDernier;
};
constexpr Plage kTypesChamps[] = {{2, 40},  {42, 43},   {47, 47},   {70, 70},   {72, 72},   {74, 74},
                                  {76, 76}, {80, 81},   {85, 88},   {92, 93},   {95, 95},   {97, 97},
                                  {99, 99}, {102, 102}, {111, 111}, {113, 114}, {118, 120}, {124, 124}};

}  // namespace

namespace ox {

bool bEstTypeChamp(int32_t nType) {
  for (const Plage& plage : kTypesChamps)
    if (nType >= plage.nPremier && nType <= plage.nDernier) return true;
  return false;
}

bool bTypeExiste(int32_t nType) {
  return nType != static_cast<int32_t>(ControlType::ImageVariant) && bTypeDisponible(nType);
}

}  // namespace ox
