// Property numbers: the index of a property in the component's property table, 0 to 346, named in
// <ox220obj/property_numbers.inc>. The VM reads and writes a property of any object by this number; every class
// dispatches it in its own `SetProprieteParId` / `GetProprieteParId` switch onto its named accessors and falls
// back to its base's.
#ifndef CONTROLS_BASE_PROPERTY_H_
#define CONTROLS_BASE_PROPERTY_H_

#include <stdint.h>

#include <ox220obj/module_object.h>

enum class Property : int32_t {
#define OX_PROPERTY(name, number) name = (number),
#include <ox220obj/property_numbers.inc>
};

namespace ox {
static_assert(static_cast<int32_t>(Property::Boolean346) + 1 == kPropertyCount, "every property has a name");

// True for 0 to 346. The module refuses any other number before it dispatches.
constexpr bool bProprieteValide(int32_t number) { return number >= 0 && number < kPropertyCount; }

// The property whose accessors a number uses: 143 reads and writes through those of 5 (the caption), 169 through
// those of 110. Classes therefore never see 143 or 169 in their switches.
constexpr Property ProprieteAccesseurs(Property property) {
  switch (property) {
    case Property::Captions:
      return Property::Caption;
    case Property::Unknown110Alias:
      return Property::Unknown110;
    default:
      return property;
  }
}

// Numbers that no class implements: reading or writing them always ends in `CXPropNomImplemente`.
constexpr bool bSansAccesseur(Property property) {
  return property == Property::NoAccessor231 || property == Property::NoAccessor232 ||
         property == Property::NoAccessor242;
}
}  // namespace ox

#endif  // CONTROLS_BASE_PROPERTY_H_
