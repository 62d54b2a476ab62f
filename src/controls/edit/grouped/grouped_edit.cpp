#include "controls/edit/grouped/grouped_edit.h"

#include <stdio.h>

#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/wide_string.h"
#include "windows/window/window.h"

namespace {
const ox::FactoryRegistration gEnregistrement(ox::kGroupedEditType, &CChampSaisieGroupe::hrCree);

// An element's name: the group's name, an underscore and the number.
constexpr const wchar_t kFormatNomElement[] = L"%s_%d";
}  // namespace

HRESULT CChampSaisieGroupe::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampSaisieGroupe>(ppObjet, &CChampSaisieGroupe::hrInitialise);
}

// The group holds no rich text: its elements show the value.
CChampSaisieGroupe::CChampSaisieGroupe() : CChampSaisie(false) {}

const ox::PropertyTable& CChampSaisieGroupe::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampSaisieGroupe>(
      CChampSaisie::ProprietesClasse(),
      {
          {Property::Value, [](CChampSaisieGroupe& groupe, CValeur& resultat) { groupe.GetValeurGroupe(resultat); },
           [](CChampSaisieGroupe& groupe, CValeur& valeur) { groupe.SetValeurGroupe(valeur); }},
      });
  return table;
}

CChamp* CChampSaisieGroupe::pclChercheElement(int32_t n) {
  CFenetre* pclFenetre = pclGetFenetreMere();
  if (!pclFenetre) return nullptr;
  CChaine sNom;
  sNom.Formate(kFormatNomElement, pszGetNom(), n);
  return pclFenetre->Conteneur().pclChercheParNom(sNom.pszOuVide());
}

int32_t CChampSaisieGroupe::nGetNbElements() {
  int32_t n = 0;
  while (pclChercheElement(n + 1)) ++n;
  return n;
}

CObjet* CChampSaisieGroupe::pclGetElementGroupe(int32_t n, CXError* pclErreur) {
  if (!pclGetFenetreMere()) return nullptr;
  CChamp* pclElement = pclChercheElement(n);
  // An element that stands for another control gives that control; otherwise only an edit stands as an element: a
  // control of another type that bears an element's name is missing here, though writing the group's value reaches
  // it.
  CChamp* pclDesigne = pclElement ? pclElement->pclGetChampDesigne() : nullptr;
  if (!pclDesigne && pclElement && pclElement->nGetType() == ox::kEditType) pclDesigne = pclElement;
  if (pclDesigne) {
    pclDesigne->AjouteReference();
    return pclDesigne;
  }
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorIndexedControlMissing, pszGetNom(), n);
  return nullptr;
}

CObjet* CChampSaisieGroupe::pclGetElementIndice(int32_t nIndice) {
  CXError erreur;
  CObjet* pclElement = pclGetElementGroupe(nIndice, &erreur);
  if (!pclElement) throw erreur;
  // The element's reference becomes the caller's.
  return pclElement;
}

void CChampSaisieGroupe::SetValeurGroupe(const CValeur& valeur) {
  if (!pclGetFenetreMere()) return;
  for (int32_t n = 1; n < ox::kGroupedEditElementsMax; ++n) {
    CChamp* pclElement = pclChercheElement(n);
    if (!pclElement) break;
    // Each element applies the value in its own way, as a write of its property 1 from the program would.
    CValeur copie(valeur);
    if (pclElement->bRedirigeEcriture(Property::Value, copie)) continue;
    pclElement->bSetProprieteParId(Property::Value, copie, nullptr);
  }
}

void CChampSaisieGroupe::GetValeurGroupe(CValeur& resultat) {
  CChamp* pclPremier = pclGetFenetreMere() ? pclChercheElement(1) : nullptr;
  if (!pclPremier) {
    resultat.SetEntier(0);
    return;
  }
  if (pclPremier->bRedirigeLecture(Property::Value, resultat)) return;
  if (!pclPremier->bGetProprieteParId(Property::Value, resultat, nullptr)) resultat.SetEntier(0);
}
