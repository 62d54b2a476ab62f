// The tree map's layout: the hierarchy of the items' paths, the totals, and the squarified rows of every level.
#include <math.h>
#include <wchar.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "controls/base/control_geometry.h"
#include "controls/simple/tree_map/tree_map.h"
#include "controls/simple/tree_map/tree_map_view.h"

namespace {
int32_t nCompareUnites(const CChaine& a, const CChaine& b) { return wcscmp(a.pszOuVide(), b.pszOuVide()); }

bool bMemeNom(const CChaine& a, const wchar_t* b) { return _wcsicmp(a.pszOuVide(), b ? b : L"") == 0; }

bool bAvantItem(const CItemTreeMap* a, const CItemTreeMap* b) {
  if (a->dValeurItem != b->dValeurItem) return a->dValeurItem > b->dValeurItem;
  return nCompareUnites(a->sLibelle, b->sLibelle) < 0;
}

struct Coupe {
  RectTreeMap premier;
  RectTreeMap second;
};

Coupe DecoupeLargeur(const RectTreeMap& r, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const double dCoupe = floor(t * r.dLargeur + r.x + 0.5);
  Coupe c{r, r};
  c.premier.dLargeur = std::max(0.0, dCoupe - r.x);
  c.second.x = dCoupe;
  c.second.dLargeur = std::max(0.0, r.dLargeur - c.premier.dLargeur);
  return c;
}

Coupe DecoupeHauteur(const RectTreeMap& r, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const double dCoupe = floor(t * r.dHauteur + r.y + 0.5);
  Coupe c{r, r};
  c.premier.dHauteur = std::max(0.0, dCoupe - r.y);
  c.second.y = dCoupe;
  c.second.dHauteur = std::max(0.0, r.dHauteur - c.premier.dHauteur);
  return c;
}

// Whether a row of k entries from the start gives a first rectangle closer to a square than the best so far.
// The sum of the row's values is kept by the caller as the row grows, so that trying a longer row costs the same.
template <class Entree>
bool bRapportAmeliore(bool bLarge, const std::vector<Entree*>& entrees, size_t debut, double dSommeRangee,
                      const RectTreeMap& r, double dTotal, double& dMeilleur) {
  if (dTotal == 0 || dSommeRangee == 0) return false;
  const RectTreeMap bande =
      bLarge ? DecoupeLargeur(r, dSommeRangee / dTotal).premier : DecoupeHauteur(r, dSommeRangee / dTotal).premier;
  const double t = entrees[debut]->dValeur() / dSommeRangee;
  const RectTreeMap premier = bLarge ? DecoupeHauteur(bande, t).premier : DecoupeLargeur(bande, t).premier;
  const double dRapport = std::max(premier.dLargeur / premier.dHauteur, premier.dHauteur / premier.dLargeur);
  if (dMeilleur == -1 || fabs(1 - dMeilleur) > fabs(1 - dRapport)) {
    dMeilleur = dRapport;
    return true;
  }
  return false;
}

template <class Entree>
void Squarifie(RectTreeMap r, const std::vector<Entree*>& entrees, size_t debut, size_t nombre, RectTreeMap* pSortie,
               double dTotal) {
  while (nombre > 0) {
    if (pSortie) *pSortie = r;
    const bool bLarge = r.dLargeur > r.dHauteur;
    size_t k = 0;
    double dMeilleur = -1;
    double dSommeRangee = 0;
    while (k < nombre) {
      const double dEssai = dSommeRangee + entrees[debut + k]->dValeur();
      if (!bRapportAmeliore(bLarge, entrees, debut, dEssai, r, dTotal, dMeilleur)) break;
      dSommeRangee = dEssai;
      ++k;
    }
    if (k == 0) return;
    const Coupe coupe = bLarge ? DecoupeLargeur(r, dSommeRangee / dTotal) : DecoupeHauteur(r, dSommeRangee / dTotal);
    RectTreeMap bande = coupe.premier;
    const RectTreeMap bandeRangee = bande;
    double dReste = dSommeRangee;
    for (size_t i = debut; i < debut + k; ++i) {
      const double dValeur = entrees[i]->dValeur();
      const double t = dReste > 0 ? dValeur / dReste : 0;
      const Coupe part = bLarge ? DecoupeHauteur(bande, t) : DecoupeLargeur(bande, t);
      entrees[i]->SetRect(part.premier);
      dReste -= dValeur;
      bande = part.second;
    }
    if (pSortie) *pSortie = coupe.second;
    if (k >= 2) Squarifie(bandeRangee, entrees, debut, k, nullptr, dSommeRangee);
    dTotal -= dSommeRangee;
    debut += k;
    nombre -= k;
    r = coupe.second;
  }
}

void SansSurface(CNoeudTreeMap& noeud, const RectTreeMap& r) {
  noeud.PourChaque([&r](CNoeudTreeMap& n) {
    n.rect = RectTreeMap{r.x, r.y, 0, 0};
    n.rectPropre = n.rect;
  });
}
}  // namespace

// ---- Nodes

CNoeudTreeMap* CNoeudTreeMap::pclAjouteChemin(const CChaine& sChemin) {
  const wchar_t* psz = sChemin.pszOuVide();
  const wchar_t* pszBarre = wcsrchr(psz, L'\\');
  const wchar_t* pszTab = wcsrchr(psz, L'\t');
  const wchar_t* pszSeparateur = std::max(pszBarre ? pszBarre : psz - 1, pszTab ? pszTab : psz - 1);
  CChaine sTete;
  if (pszSeparateur >= psz) sTete.AffecteN(psz, int32_t(pszSeparateur - psz));
  if (bMemeNom(sNom, sTete.pszOuVide())) {
    auto noeud = std::make_unique<CNoeudTreeMap>();
    noeud->sNom.Affecte(psz);
    enfants.push_back(std::move(noeud));
    return enfants.back().get();
  }
  CNoeudTreeMap* pclTete = pclCherche(sTete.pszOuVide());
  if (!pclTete) pclTete = pclAjouteChemin(sTete);
  return pclTete->pclAjouteChemin(sChemin);
}

CNoeudTreeMap* CNoeudTreeMap::pclCherche(const wchar_t* pszNom) {
  for (auto& enfant : enfants) {
    if (bMemeNom(enfant->sNom, pszNom)) return enfant.get();
    if (CNoeudTreeMap* pcl = enfant->pclCherche(pszNom)) return pcl;
  }
  return nullptr;
}

void CNoeudTreeMap::CalculeTotaux() {
  dTotalPropre = 0;
  for (const CItemTreeMap* pclItem : items) dTotalPropre += pclItem->dValeurItem;
  dTotal = dTotalPropre;
  for (auto& enfant : enfants) {
    enfant->CalculeTotaux();
    dTotal += enfant->dTotal;
  }
}

void CNoeudTreeMap::Trie() {
  std::sort(enfants.begin(), enfants.end(),
            [](const std::unique_ptr<CNoeudTreeMap>& a, const std::unique_ptr<CNoeudTreeMap>& b) {
              return a->dTotal > b->dTotal;
            });
  // The hierarchy's runs are mostly in order already.
  if (!std::is_sorted(items.begin(), items.end(), bAvantItem)) std::sort(items.begin(), items.end(), bAvantItem);
  for (auto& enfant : enfants) enfant->Trie();
}

void CNoeudTreeMap::Vide() {
  enfants.clear();
  items.clear();
  dTotal = dTotalPropre = 0;
}

// ---- Layout

void CChampTreeMap::ConstruitHierarchie() {
  // The items in order of parent path (code units, the empty path first), then of value and label. They are
  // grouped by exact path first, so that only the distinct paths are sorted by path and each group's items among
  // themselves: the same sequence as one sort of every item, without comparing the paths of items of one group.
  // Each group keeps its items' values beside them, which most comparisons need alone.
  struct Cle {
    double dValeur;
    CItemTreeMap* pclItem;
  };
  std::unordered_map<std::wstring_view, size_t> indices;
  std::vector<std::vector<Cle>> groupes;
  for (auto& item : m_items) {
    const std::wstring_view sChemin(item->sCheminParent.pszOuVide(), size_t(item->sCheminParent.nLongueur()));
    const auto [it, bNouveau] = indices.try_emplace(sChemin, groupes.size());
    if (bNouveau) groupes.emplace_back();
    groupes[it->second].push_back(Cle{item->dValeurItem, item.get()});
  }
  std::vector<std::vector<Cle>*> ordre;
  ordre.reserve(groupes.size());
  for (auto& groupe : groupes) {
    std::sort(groupe.begin(), groupe.end(), [](const Cle& a, const Cle& b) {
      if (a.dValeur != b.dValeur) return a.dValeur > b.dValeur;
      return nCompareUnites(a.pclItem->sLibelle, b.pclItem->sLibelle) < 0;
    });
    ordre.push_back(&groupe);
  }
  std::sort(ordre.begin(), ordre.end(), [](const auto* a, const auto* b) {
    return nCompareUnites(a->front().pclItem->sCheminParent, b->front().pclItem->sCheminParent) < 0;
  });
  m_racine.Vide();
  // A run of paths equal without regard to case makes one node, named after the run's first path.
  for (size_t i = 0; i < ordre.size();) {
    const CChaine& sChemin = ordre[i]->front().pclItem->sCheminParent;
    CNoeudTreeMap* pclNoeud = sChemin.bVide() ? &m_racine : m_racine.pclAjouteChemin(sChemin);
    size_t j = i;
    for (; j < ordre.size() && bMemeNom(ordre[j]->front().pclItem->sCheminParent, sChemin.pszOuVide()); ++j)
      for (const Cle& cle : *ordre[j]) pclNoeud->items.push_back(cle.pclItem);
    i = j;
  }
  if (!m_sCheminMarque.bVide()) {
    const wchar_t* psz = m_sCheminMarque.psz();
    m_racine.PourChaque([psz](CNoeudTreeMap& noeud) { noeud.bMarque = bMemeNom(noeud.sNom, psz); });
  }
}

void CChampTreeMap::DisposeNoeud(CNoeudTreeMap& noeud, const RectTreeMap& r) {
  noeud.rectPropre = RectTreeMap{r.x, r.y, 0, 0};
  if (!(r.dLargeur * r.dHauteur >= 1.0)) {
    SansSurface(noeud, r);
    return;
  }
  std::vector<CEntreeTreeMap*> entrees;
  entrees.push_back(&noeud.bloc);
  for (auto& enfant : noeud.enfants) entrees.push_back(enfant.get());
  std::sort(entrees.begin(), entrees.end(),
            [](const CEntreeTreeMap* a, const CEntreeTreeMap* b) { return a->dValeur() > b->dValeur(); });
  Squarifie(r, entrees, 0, entrees.size(), nullptr, noeud.dTotal);
  Squarifie(noeud.rectPropre, noeud.items, 0, noeud.items.size(), nullptr, noeud.dTotalPropre);
  for (auto& enfant : noeud.enfants) DisposeNoeud(*enfant, enfant->rect);
}

void CChampTreeMap::CalculeDisposition() {
  m_racine.rect = RectTreeMap{0, 0, double(Geometrie().nLargeurClient), double(Geometrie().nHauteurClient)};
  // An item that no row reaches (a value of 0, a node without area) has no rectangle: it is neither drawn nor hit.
  for (auto& item : m_items) item->pRect.reset();
  if (m_items.empty()) {
    m_racine.Vide();
    return;
  }
  ConstruitHierarchie();
  m_racine.CalculeTotaux();
  m_racine.Trie();
  DisposeNoeud(m_racine, m_racine.rect);
  if (CVueChampTreeMap_Win32* pclVue = pclGetVueTreeMap()) pclVue->CalculeLibelles();
}
