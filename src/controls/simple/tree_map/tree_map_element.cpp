#include "controls/simple/tree_map/tree_map_element.h"

#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/property.h"
#include "controls/simple/tree_map/tree_map_view.h"
#include "core/colours/colour.h"

namespace {
// Colour writes: this restores the colour that the item was added with.
constexpr int32_t kCouleurInitiale = -3;
// What the default colour and no colour read as.
constexpr int32_t kLectureSansCouleur = -1;
constexpr wchar_t kQuatreEspaces[] = L"    ";

// The tooltip as stored: every TAB becomes four spaces.
void AffecteBulle(CChaine& sBulle, const wchar_t* pszTexte) {
  std::wstring texte;
  for (const wchar_t* p = pszTexte ? pszTexte : L""; *p; ++p) {
    if (*p == L'\t')
      texte += kQuatreEspaces;
    else
      texte += *p;
  }
  sBulle.Affecte(texte.c_str());
}
}  // namespace

CElementTreeMap::CElementTreeMap(CChampTreeMap& treeMap, int32_t nIndice) : m_treeMap(&treeMap), m_nIndice(nIndice) {}

CElementTreeMap::~CElementTreeMap() = default;

CItemTreeMap* CElementTreeMap::pclItem() const {
  CChampTreeMap* pclTreeMap = m_treeMap.Get();
  return pclTreeMap ? pclTreeMap->pclGetItem(m_nIndice) : nullptr;
}

void CElementTreeMap::Notifie(Property nPropriete) {
  CChampTreeMap* pclTreeMap = m_treeMap.Get();
  if (!pclTreeMap) return;
  if (nPropriete == Property::RealValue) {
    pclTreeMap->ValeurModifiee();
    return;
  }
  CVueChampTreeMap_Win32* pclVue = pclTreeMap->pclGetVueTreeMap();
  if (pclVue && pclVue->bProprieteRedessine(nPropriete)) pclTreeMap->ElementModifie(m_nIndice);
}

void CElementTreeMap::SetProprieteParId(Property nPropriete, CValeur& valeur) {
  CItemTreeMap* pclElement = pclItem();
  CValeur porteur;
  switch (nPropriete) {
    case Property::Value:
      // The parent path and the label stay those of the name given when the item was added.
      if (pclElement) pclElement->sNom.Affecte(pszValeurEnChaine(valeur, porteur));
      break;
    case Property::Tooltip:
      if (pclElement) AffecteBulle(pclElement->sBulle, pszValeurEnChaine(valeur, porteur));
      break;
    case Property::Caption:
    case Property::Captions:
      if (pclElement) pclElement->sLibelle.Affecte(pszValeurEnChaine(valeur, porteur));
      nPropriete = Property::Caption;
      break;
    case Property::ExtraText:
      if (pclElement) pclElement->sTexteSupplementaire.Affecte(pszValeurEnChaine(valeur, porteur));
      break;
    case Property::TextColour:
      if (pclElement) {
        const int32_t n = nValeurEntier(valeur);
        pclElement->nCouleur = n == kCouleurInitiale ? pclElement->nCouleurInitiale : uint32_t(n);
      }
      break;
    case Property::SecondLine:
      if (pclElement) pclElement->sSecondeLigne.Affecte(pszValeurEnChaine(valeur, porteur));
      break;
    case Property::RealValue:
      // Not clamped: only adding an item keeps values at 0 and above.
      if (pclElement) pclElement->dValeurItem = rValeurReel(valeur);
      break;
    default:
      CObjetElement::SetProprieteParId(nPropriete, valeur);
      return;
  }
  if (pclElement) Notifie(nPropriete);
}

void CElementTreeMap::GetProprieteParId(Property nPropriete, CValeur& resultat) {
  const CItemTreeMap* pclElement = pclItem();
  const auto texte = [&](CChaine CItemTreeMap::* pChamp) {
    resultat.SetChaine(pclElement ? (pclElement->*pChamp).pszOuVide() : L"");
  };
  switch (nPropriete) {
    case Property::Value:
      return texte(&CItemTreeMap::sNom);
    case Property::Tooltip:
      return texte(&CItemTreeMap::sBulle);
    case Property::Caption:
    case Property::Captions:
      return texte(&CItemTreeMap::sLibelle);
    case Property::ExtraText:
      return texte(&CItemTreeMap::sTexteSupplementaire);
    case Property::SecondLine:
      return texte(&CItemTreeMap::sSecondeLigne);
    case Property::RealValue:
      if (!pclElement) return resultat.SetChaine(L"");
      return resultat.SetType12(pclElement->dValeurItem);
    case Property::TextColour: {
      if (!pclElement) return resultat.SetChaine(L"");
      CVueChampTreeMap_Win32* pclVue = m_treeMap.Get()->pclGetVueTreeMap();
      if (!pclVue) return resultat.SetEntier(0);
      const uint32_t nCouleur = pclVue->nCouleurEffective(*pclElement);
      if (bCouleurParDefaut(nCouleur)) return resultat.SetEntier(kLectureSansCouleur);
      return resultat.SetEntier(int32_t(nCouleurRGB(nCouleur)));
    }
    default:
      CObjetElement::GetProprieteParId(nPropriete, resultat);
  }
}
