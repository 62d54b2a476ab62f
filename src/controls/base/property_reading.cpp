/*
 * Reads a property of an object by number into a receiver, and turns a failure into a false answer
 * plus an optional error. A number with an entry in the reader table goes straight from the
 * object's accessor to the receiver; another goes through the object's property dispatch into a
 * temporary value, which is then assigned to the receiver. Both paths run inside one try block, so
 * a library error or a missing property thrown by either ends the same way.
 */
#include "controls/base/property_reading.h"

#include <array>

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
  // The range test comes first, so 347 or -1 never reaches the object's switch. The cast above is
  // defined even for these, since the enumeration's underlying type is int32_t, and the exception
  // carries the number as given.
  if (!ox::bProprieteValide(nPropriete) || ox::bSansAccesseur(propriete)) throw CXPropNomImplemente(propriete);
  objet.GetProprieteParId(ox::ProprieteAccesseurs(propriete), resultat);
}

}  // namespace

// Does nothing without an error to fill. The write flag changes only the message for the value
// property; the general message names the property and is the same for reading and writing.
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

namespace {

// The native readers that hand their answer to a receiver directly, by number; null for every other number. The
// checked and visible getters answer booleans; the readers give the same.
using LecteurNatif = void (*)(CObjet& objet, CRecepteurValeur& recepteur);

// Built at compile time. The array starts out all null, so a number without an entry here takes
// the dispatch path.
constexpr std::array<LecteurNatif, ox::kPropertyCount> kLecteursNatifs = [] {
  std::array<LecteurNatif, ox::kPropertyCount> lecteurs{};
  const auto lecteur = [&](Property propriete, LecteurNatif pfnLecteur) {
    lecteurs[static_cast<size_t>(propriete)] = pfnLecteur;
  };
  lecteur(Property::Value, [](CObjet& objet, CRecepteurValeur& recepteur) { objet.LitValeur(recepteur); });
  lecteur(Property::X, [](CObjet& objet, CRecepteurValeur& recepteur) { recepteur.SetEntier(objet.nGetX()); });
  lecteur(Property::Y, [](CObjet& objet, CRecepteurValeur& recepteur) { recepteur.SetEntier(objet.nGetY()); });
  lecteur(Property::Height,
          [](CObjet& objet, CRecepteurValeur& recepteur) { recepteur.SetEntier(objet.nGetHauteur()); });
  lecteur(Property::Width,
          [](CObjet& objet, CRecepteurValeur& recepteur) { recepteur.SetEntier(objet.nGetLargeur()); });
  lecteur(Property::State, [](CObjet& objet, CRecepteurValeur& recepteur) { recepteur.SetEntier(objet.nGetEtat()); });
  lecteur(Property::Count,
          [](CObjet& objet, CRecepteurValeur& recepteur) { recepteur.SetEntier(objet.nGetNombreElements()); });
  lecteur(Property::Checked,
          [](CObjet& objet, CRecepteurValeur& recepteur) { recepteur.SetBooleen(objet.bGetEtatCoche()); });
  lecteur(Property::Visible,
          [](CObjet& objet, CRecepteurValeur& recepteur) { recepteur.SetBooleen(objet.bEstVisible()); });
  return lecteurs;
}();

}  // namespace

bool bLitProprieteParNumero(CObjet& objet, int32_t nPropriete, CRecepteurValeur& recepteur, CXError* pErreur) {
  try {
    if (ox::bProprieteValide(nPropriete)) {
      // The range test above keeps the index inside the table.
      if (const LecteurNatif pfnLecteur = kLecteursNatifs[static_cast<size_t>(nPropriete)]) {
        pfnLecteur(objet, recepteur);
        return true;
      }
    }
    CValeur valeur;
    LitParGetter(objet, nPropriete, valeur);
    // When the receiver refuses the value, the answer is false and nothing is written to the error
    // here.
    return recepteur.Affecte(valeur, 0) != 0;
  } catch (CXError& erreur) {
    // The thrown error may be the caller's own object, which then already holds the details and is
    // not assigned to itself.
    if (pErreur && pErreur != &erreur) pErreur->Affecte(erreur);
  } catch (const CXPropNomImplemente&) {
    RemplitProprieteAbsente(objet, nPropriete, false, pErreur);
  }
  return false;
}
