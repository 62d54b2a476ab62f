// The properties that a window answers itself before the common ones of every control: its title, which a title
// label of a window without caption also sets when its own text changes, and the value it returns when it closes.
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/property.h"
#include "windows/window/window.h"

void CFenetre::SetProprieteParId(Property nPropriete, CValeur& valeur) {
  switch (nPropriete) {
    case Property::Title: {
      CValeur porteur;
      CChaine sTexte(pszValeurEnChaine(valeur, porteur, int32_t(nGetPageCode())));
      SetTitre(sTexte.pszOuVide());
      return;
    }
    case Property::ReturnedValue:
      m_liens.valeurFenetre.Affecte(valeur);
      return;
    case Property::Planes:
      SetPlan(valeur);
      return;
    default:
      CChamp::SetProprieteParId(nPropriete, valeur);
  }
}

void CFenetre::GetProprieteParId(Property nPropriete, CValeur& resultat) {
  switch (nPropriete) {
    case Property::Title:
      resultat.SetChaine(m_titre.sTitre.pszOuVide());
      return;
    case Property::ReturnedValue:
      resultat.Affecte(m_liens.valeurFenetre);
      return;
    case Property::Planes:
      GetPlan(resultat);
      return;
    default:
      CChamp::GetProprieteParId(nPropriete, resultat);
  }
}
