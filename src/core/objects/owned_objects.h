// Emptying an array of counted objects (`CTableauObjets` holds one reference of each) while keeping its storage.
#ifndef CORE_OBJECTS_OWNED_OBJECTS_H_
#define CORE_OBJECTS_OWNED_OBJECTS_H_

#include "core/containers/growable_array.h"
#include "core/objects/reference_counted.h"

// Drops the reference of each object of the array that is not null, in index order, then empties the array; its
// storage stays for the next additions.
void LibereTableauObjets(CTableau<IObjetCompte*>& tableau);

#endif  // CORE_OBJECTS_OWNED_OBJECTS_H_
