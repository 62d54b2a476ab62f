#include "core/objects/owned_objects.h"

void LibereTableauObjets(CTableau<IObjetCompte*>& tableau) {
  for (IObjetCompte* pclObjet : tableau)
    if (pclObjet) pclObjet->nRelache();
  // From the end, so that nothing moves and the storage stays.
  for (int32_t n = tableau.nNombre() - 1; n >= 0; --n) tableau.Supprime(n);
}
