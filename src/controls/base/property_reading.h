// Reading a property by number into a receiver, and the user's error for a property that an object lacks.
#ifndef CONTROLS_BASE_PROPERTY_READING_H_
#define CONTROLS_BASE_PROPERTY_READING_H_

#include <stdint.h>

class CObjet;
class CRecepteurValeur;
class CXError;

// Reads a property into the receiver: the native readers of the value, geometry, state, count, checked and
// visibility properties hand their answer to the receiver directly, the getter serves the rest. False when the
// property is missing or the read raised an error; the error goes to pErreur when given.
bool bLitProprieteParNumero(CObjet& objet, int32_t nPropriete, CRecepteurValeur& recepteur, CXError* pErreur);

// The user's error for a property that the object lacks: 10020 (writing) or 10021 (reading) for the value,
// 10017 with the property's name for any other number; both with the object's name and its kind's label.
// Nothing without an error record.
void RemplitProprieteAbsente(CObjet& objet, int32_t nPropriete, bool bEcriture, CXError* pErreur);

#endif  // CONTROLS_BASE_PROPERTY_READING_H_
