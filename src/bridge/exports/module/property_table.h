// The module's table of property accessors, its refusal rules and its fast reads: how a property number that the
// VM passes reaches the object's own accessors.
#ifndef BRIDGE_EXPORTS_MODULE_PROPERTY_TABLE_H
#define BRIDGE_EXPORTS_MODULE_PROPERTY_TABLE_H

#include <stdint.h>

#include "controls/base/property.h"
#include "controls/base/property_reading.h"

class CChamp;
class CObjet;
class CRecepteurValeur;
class CValeur;
class CXError;

namespace ox {

// One entry of `TabProprietes`: the property whose accessors the number reaches, or none. 143 reaches those of 5
// and 169 those of 110; 231, 232 and 242 reach none.
struct PropertyAccessors {
  Property accesseurs;
  bool bAccesseurs;
};

}  // namespace ox

// The accessors of a property number; an entry without accessors outside 0 to 346.
ox::PropertyAccessors TabProprietes(int32_t nPropriete);

// The getter and the setter of a number on an object. A number outside the table or without accessors throws
// `CXPropNomImplemente`, as a property that the object lacks.
void AppliqueSetter(CObjet& objet, int32_t nPropriete, CValeur& valeur);
void AppliqueGetter(CObjet& objet, int32_t nPropriete, CValeur& resultat);

// The refusal rules of the checked setter: true when the VM may not write the property of this control.
bool bProprieteInterdite(CChamp& champ, int32_t nPropriete);

#endif  // BRIDGE_EXPORTS_MODULE_PROPERTY_TABLE_H
