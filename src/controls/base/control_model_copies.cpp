// What a control takes from another: the texts carried from one version of a control to the next, and the look
// copied from a model.
#include <cwchar>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "draw/elements/style_element.h"

namespace {
// The option of a look copy that takes the whole caption font, and the frame's kind and colours.
constexpr int32_t kCopieApparenceComplete = 1;
// What the colour properties read for the default colour or no colour.
constexpr int32_t kCouleurLueParDefaut = -1;
}  // namespace

void CChamp::ReporteProprietes(CChamp* pclA, CChamp* pclB) {
  if (!pclA || !pclB) return;
  CValeur propre, deA;
  if (bGetProprieteParId(Property::Caption, propre, nullptr) &&
      pclA->bGetProprieteParId(Property::Caption, deA, nullptr)) {
    CValeur porteurPropre, porteurA;
    if (wcscmp(pszValeurEnChaine(propre, porteurPropre), pszValeurEnChaine(deA, porteurA)) == 0) {
      CValeur deB;
      if (pclB->bGetProprieteParId(Property::Caption, deB, nullptr))
        bSetProprieteParId(Property::Caption, deB, nullptr);
    }
  }
  // Each property the two versions answer; one that either lacks is left out.
  for (Property nPropriete : {Property::Tooltip, Property::TooltipText, Property::SecondText, Property::ExtraText,
                              Property::CellText59, Property::CueText, Property::InputMask}) {
    CValeur valeur;
    if (pclA->bGetProprieteParId(nPropriete, valeur, nullptr)) pclB->bSetProprieteParId(nPropriete, valeur, nullptr);
  }
}

void CChamp::CopieApparence(CChamp& source, int32_t nOptions) {
  if (&source == this) return;
  CValeur couleur;
  if (source.bGetProprieteParId(Property::TextColour, couleur, nullptr))
    bSetProprieteParId(Property::TextColour, couleur, nullptr);
  CValeur fond;
  if (source.bGetProprieteParId(Property::BackgroundColour, fond, nullptr) &&
      nValeurEntier(fond) != kCouleurLueParDefaut)
    bSetProprieteParId(Property::BackgroundColour, fond, nullptr);
  CElementStyle* pclStyle = pclGetStyle();
  CElementStyle* pclSource = source.pclGetStyle();
  if (!pclStyle || !pclSource) return;
  pclStyle->SetOption(pclSource->bOption());
  CCadreLibelle& cadre = pclStyle->cadre();
  CCadreLibelle& cadreSource = pclSource->cadre();
  CPolice& police = cadre.styleLibelle.police();
  if (nOptions == kCopieApparenceComplete) police = cadreSource.styleLibelle.police();
  police.SetJeuCaracteres(cadreSource.styleLibelle.police().nGetJeuCaracteres());
  cadre.styleLibelle.SetCouleur(cadreSource.styleLibelle.nGetCouleur());
  cadre.Affecte(cadreSource, cadre.pclProprietaire, nOptions);
  if (nOptions & kCopieApparenceComplete) cadre.bLibelleVisible = cadreSource.bLibelleVisible;
}
