// The language functions on a tree map's items: an item added with its value, colour and tooltip, every item
// deleted, the item under a point, an item found by its name, counted or deleted, and a path highlighted. The
// program numbers items from 1; a control that is no tree map is refused with the message that names the kind.
#include <stdint.h>

#include <wchar.h>

#include "controls/base/control.h"
#include "controls/simple/tree_map/tree_map.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"

namespace {

using ox::fn::Fonction;

// What the functions answer for a control that is no tree map, or for no item.
constexpr int32_t kAucun = -1;
// The colour argument that leaves the item its automatic colour.
constexpr int32_t kSansCouleur = -1;
// How a path is highlighted: the nodes of that name, or the first one of that name with the nodes above it.
constexpr int32_t kSurligneNoeuds = 0;
constexpr int32_t kSurligneAvecParents = 1;

// The tree map that the designation names, or null after the error that names the expected kind.
CChampTreeMap* pclVerifieTreeMap(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
  if (pclChamp != nullptr && pclChamp->nGetType() == ox::kTreeMapType) return static_cast<CChampTreeMap*>(pclChamp);
  SignaleErreurMessage(appelant, pclChamp, ox::kTreeMapTypeText);
  return nullptr;
}

// 394: the item with its value (none below 0), its colour (-1: the automatic one) and its tooltip (its name when
// none is given); the new item's number.
int32_t nTreeMapAjoute(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszNom, int32_t nCouleur,
                       const wchar_t* pszBulle, double dValeur) {
  CChampTreeMap* pclTreeMap = pclVerifieTreeMap(appelant, pclObjet);
  if (pclTreeMap == nullptr) return kAucun;
  const uint32_t nCouleurItem = nCouleur == kSansCouleur ? ox::kTreeMapNoColour : uint32_t(nCouleur);
  const int32_t nIndice = pclTreeMap->nAjouteElement(pszNom, nCouleurItem, dValeur);
  if (CItemTreeMap* pclItem = pclTreeMap->pclGetItem(nIndice))
    pclItem->SetBulle(pszBulle != nullptr ? pszBulle : pszOuVide(pszNom));
  return nIndice + 1;
}
int32_t nTreeMapAjouteValeur(CObjetComposante& a, CObjet* o, const wchar_t* pszNom, double dValeur) {
  return nTreeMapAjoute(a, o, pszNom, kSansCouleur, nullptr, dValeur);
}
int32_t nTreeMapAjouteCouleur(CObjetComposante& a, CObjet* o, const wchar_t* pszNom, double dValeur, int32_t nCouleur) {
  return nTreeMapAjoute(a, o, pszNom, nCouleur, nullptr, dValeur);
}
int32_t nTreeMapAjouteCouleurBulle(CObjetComposante& a, CObjet* o, const wchar_t* pszNom, double dValeur,
                                   int32_t nCouleur, const wchar_t* pszBulle) {
  return nTreeMapAjoute(a, o, pszNom, nCouleur, pszOuVide(pszBulle), dValeur);
}
int32_t nTreeMapAjouteBulle(CObjetComposante& a, CObjet* o, const wchar_t* pszNom, double dValeur,
                            const wchar_t* pszBulle) {
  return nTreeMapAjoute(a, o, pszNom, kSansCouleur, pszOuVide(pszBulle), dValeur);
}

// 395: every item deleted.
void TreeMapSupprimeTout(CObjetComposante& appelant, CObjet* pclObjet) {
  if (CChampTreeMap* pclTreeMap = pclVerifieTreeMap(appelant, pclObjet)) pclTreeMap->SupprimeTout();
}

// 410: the number of the item under a point of the control given at 96 DPI; none while the items are not laid out.
int32_t nTreeMapElementEnPosition(CObjetComposante& appelant, CObjet* pclObjet, int32_t x, int32_t y) {
  CChampTreeMap* pclTreeMap = pclVerifieTreeMap(appelant, pclObjet);
  if (pclTreeMap == nullptr) return kAucun;
  const int32_t nIndice = pclTreeMap->nElementEn(pclTreeMap->nDpiDepuis96(x), pclTreeMap->nDpiDepuis96(y));
  return nIndice < 0 ? kAucun : nIndice + 1;
}

// 411 and 455: the first item from a number on (from the first below 1) whose name is the text, case aside.
int32_t nTreeMapChercheElementDepuis(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte,
                                     int32_t nDebut) {
  CChampTreeMap* pclTreeMap = pclVerifieTreeMap(appelant, pclObjet);
  if (pclTreeMap == nullptr) return kAucun;
  const int32_t nIndice = pclTreeMap->nChercheElement(pszOuVide(pszTexte), nDebut < 1 ? 0 : nDebut - 1);
  return nIndice < 0 ? kAucun : nIndice + 1;
}
int32_t nTreeMapChercheElement(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte) {
  return nTreeMapChercheElementDepuis(appelant, pclObjet, pszTexte, 0);
}

// 412: the path highlighted; error 10042 for a mode that is neither.
void TreeMapAfficheCheminMode(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin, int32_t nMode) {
  CChampTreeMap* pclTreeMap = pclVerifieTreeMap(appelant, pclObjet);
  if (pclTreeMap == nullptr) return;
  switch (nMode) {
    case kSurligneNoeuds:
      pclTreeMap->MarqueChemin(pszOuVide(pszChemin));
      return;
    case kSurligneAvecParents:
      pclTreeMap->MarqueCheminEtParents(pszOuVide(pszChemin));
      return;
    default:
      SignaleErreur(appelant, ox::kErrorInvalidValue, nMode);
  }
}
void TreeMapAfficheChemin(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszChemin) {
  TreeMapAfficheCheminMode(appelant, pclObjet, pszChemin, kSurligneNoeuds);
}

// 413: item n deleted (nothing outside the items), or the last item whose name is the text, case aside.
void TreeMapSupprimeNumero(CObjetComposante& appelant, CObjet* pclObjet, int32_t nNumero) {
  if (CChampTreeMap* pclTreeMap = pclVerifieTreeMap(appelant, pclObjet)) pclTreeMap->SupprimeElement(nNumero - 1);
}
void TreeMapSupprimeNom(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszNom) {
  CChampTreeMap* pclTreeMap = pclVerifieTreeMap(appelant, pclObjet);
  if (pclTreeMap == nullptr) return;
  const wchar_t* pszCherche = pszOuVide(pszNom);
  for (int32_t i = pclTreeMap->nGetNombre() - 1; i >= 0; --i) {
    if (_wcsicmp(pclTreeMap->pclGetItem(i)->sNom.pszOuVide(), pszCherche) != 0) continue;
    pclTreeMap->SupprimeElement(i);
    return;
  }
}

// 419: the number of items.
int32_t nTreeMapNombre(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTreeMap* pclTreeMap = pclVerifieTreeMap(appelant, pclObjet);
  return pclTreeMap != nullptr ? pclTreeMap->nGetNombre() : kAucun;
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kReel = ox::arg::kReal,
                   kTexte = ox::arg::kTextValue, kChamp = ox::arg::kControlDesignation;

constexpr DescSyntaxe k394[] = {
    Syntaxe<Fonction::kTreeMapAdd, nTreeMapAjouteValeur, kEntier, kChamp, kTexte, kReel>(),
    Syntaxe<Fonction::kTreeMapAdd, nTreeMapAjouteCouleur, kEntier, kChamp, kTexte, kReel, kEntier>(),
    Syntaxe<Fonction::kTreeMapAdd, nTreeMapAjouteCouleurBulle, kEntier, kChamp, kTexte, kReel, kEntier, kTexte>(),
    Syntaxe<Fonction::kTreeMapAdd, nTreeMapAjouteBulle, kEntier, kChamp, kTexte, kReel, kTexte>()};
constexpr DescSyntaxe k395[] = {Syntaxe<Fonction::kTreeMapDeleteAll, TreeMapSupprimeTout, kRien, kChamp>()};
constexpr DescSyntaxe k410[] = {
    Syntaxe<Fonction::kTreeMapItemAt, nTreeMapElementEnPosition, kEntier, kChamp, kEntier, kEntier>()};
constexpr DescSyntaxe k411[] = {
    Syntaxe<Fonction::kTreeMapFind, nTreeMapChercheElement, kEntier, kChamp, kTexte>(),
    Syntaxe<Fonction::kTreeMapFind, nTreeMapChercheElementDepuis, kEntier, kChamp, kTexte, kEntier>()};
constexpr DescSyntaxe k412[] = {
    Syntaxe<Fonction::kTreeMapHighlightPath, TreeMapAfficheChemin, kRien, kChamp, kTexte>(),
    Syntaxe<Fonction::kTreeMapHighlightPath, TreeMapAfficheCheminMode, kRien, kChamp, kTexte, kEntier>()};
constexpr DescSyntaxe k413[] = {Syntaxe<Fonction::kTreeMapDelete, TreeMapSupprimeNumero, kRien, kChamp, kEntier>(),
                                Syntaxe<Fonction::kTreeMapDelete, TreeMapSupprimeNom, kRien, kChamp, kTexte>()};
constexpr DescSyntaxe k419[] = {Syntaxe<Fonction::kTreeMapCount, nTreeMapNombre, kEntier, kChamp>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTreeMapAdd, k394),           ox::fn::Ligne(Fonction::kTreeMapDeleteAll, k395),
    ox::fn::Ligne(Fonction::kTreeMapItemAt, k410),        ox::fn::Ligne(Fonction::kTreeMapFind, k411),
    ox::fn::Ligne(Fonction::kTreeMapHighlightPath, k412), ox::fn::Ligne(Fonction::kTreeMapDelete, k413),
    ox::fn::Ligne(Fonction::kTreeMapCount, k419),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleTreeMap = {"tree maps", kLignes};
}  // namespace ox::fn
