#include "controls/base/property_reading.h"

#include "bridge/component/component_description.h"
#include "bridge/values/value.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/root_object.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/wide_string.h"

namespace {

// The getter of a number: the accessors it shares, or the exception of a property that no object has.
void LitParGetter(CObjet& objet, int32_t nPropriete, CValeur& resultat) {
  const auto propriete = static_cast<Property>(nPropriete);
  if (!ox::bProprieteValide(nPropriete) || ox::bSansAccesseur(propriete)) throw CXPropNomImplemente(propriete);
  objet.GetProprieteParId(ox::ProprieteAccesseurs(propriete), resultat);
}

}  // namespace

void RemplitProprieteAbsente(CObjet& objet, int32_t nPropriete, bool bEcriture, CXError* pErreur) {
  if (!pErreur) return;
  CChaine sGenre;
  objet.sGetTexteHote(sGenre);
  if (nPropriete == static_cast<int32_t>(Property::Value)) {
    CXError::SetErreur(pErreur, &gstDescripteurModule,
                       bEcriture ? ox::kErrorCaptionNotAvailable : ox::kErrorCaptionNotAvailableFor, objet.pszGetNom(),
                       sGenre.pszOuVide());
    return;
  }
  CXError::SetErreur(pErreur, &gstDescripteurModule, ox::kErrorPropertyNotAvailable, pszNomPropriete(nPropriete),
                     objet.pszGetNom(), sGenre.pszOuVide());
}

bool bLitProprieteParNumero(CObjet& objet, int32_t nPropriete, CRecepteurValeur& recepteur, CXError* pErreur) {
  try {
    switch (static_cast<Property>(nPropriete)) {
      case Property::Value:
        objet.LitValeur(recepteur);
        return true;
      case Property::X:
        recepteur.SetEntier(objet.nGetX());
        return true;
      case Property::Y:
        recepteur.SetEntier(objet.nGetY());
        return true;
      case Property::Height:
        recepteur.SetEntier(objet.nGetHauteur());
        return true;
      case Property::Width:
        recepteur.SetEntier(objet.nGetLargeur());
        return true;
      case Property::State:
        recepteur.SetEntier(objet.nGetEtat());
        return true;
      case Property::Count:
        recepteur.SetEntier(objet.nGetNombreElements());
        return true;
      // The getters of these two answer booleans; the fast path gives the same.
      case Property::Checked:
        recepteur.SetBooleen(objet.bGetEtatCoche());
        return true;
      case Property::Visible:
        recepteur.SetBooleen(objet.bEstVisible());
        return true;
      default: {
        CValeur valeur;
        LitParGetter(objet, nPropriete, valeur);
        return recepteur.Affecte(valeur, 0) != 0;
      }
    }
  } catch (CXError& erreur) {
    if (pErreur && pErreur != &erreur) pErreur->Affecte(erreur);
  } catch (const CXPropNomImplemente&) {
    RemplitProprieteAbsente(objet, nPropriete, false, pErreur);
  }
  return false;
}
