// The exception of a property that an object lacks.
#ifndef CONTROLS_BASE_PROPERTY_NOT_IMPLEMENTED_H_
#define CONTROLS_BASE_PROPERTY_NOT_IMPLEMENTED_H_

#include "controls/base/property.h"

// Thrown by the root's property dispatch when no class of the object handles the property number. It carries no
// text: whoever catches it (the module's checked accessors, `CChamp::bSetProprieteParId`) makes the user's error
// (10017, or 10020 / 10021 for the value) with the property's and the object's names.
class CXPropNomImplemente {
 public:
  explicit CXPropNomImplemente(Property property) : m_property(property) {}
  Property Propriete() const { return m_property; }

 private:
  Property m_property;
};

#endif  // CONTROLS_BASE_PROPERTY_NOT_IMPLEMENTED_H_
