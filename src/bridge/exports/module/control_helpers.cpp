#include "bridge/exports/module/control_helpers.h"

#include <wchar.h>

#include "controls/base/control.h"
#include "core/strings/wide_string.h"

bool CChamp::bSetProprieteParIdFiltre(Property nPropriete, CValeur& valeur, CXError* pclErreur) {
  if (nPropriete == Property::Tooltip) {
    // TODO(base): the write is skipped (answer false, no error) when the control's associated object has
    // an owner that refuses it; until controls have associated objects, every write goes through.
  }
  return bSetProprieteParId(nPropriete, valeur, pclErreur);
}

void RenommeSiEgal(CObjet& objetA, const CObjet& objetB, const CObjet& objetC) {
  if (wcscmp(objetA.pszGetNom(), objetB.pszGetNom()) != 0) return;
  // A's own name may be C's text: keep a copy while it changes.
  CChaine sNom;
  sNom.Affecte(objetC.pszGetNom());
  objetA.SetNom(sNom.pszOuVide());
}
