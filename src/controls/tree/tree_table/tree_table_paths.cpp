// Rows of a hierarchical table found by path (the texts of the nodes separated by tabs), by a child's exact text and
// by a value in a column under the tree's rules: a parent restriction that skips other branches whole, and the
// collapsed branches skipped on demand.
#include <wchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_table/tree_table.h"
#include "core/strings/text_compare.h"

namespace {
constexpr wchar_t kSeparateurChemin = L'\t';
// The compare flags of the searches: case ignored, linguistic casing; and the plain prefix of mode 4.
constexpr uint32_t kCompareRecherche = 0x10000001;
constexpr uint32_t kComparePrefixeSimple = 0x10000000;
// The flags that the value search takes off before its mode remains.
constexpr uint32_t kDrapeauxRecherche = ox::kTreeSearchAnyParent | ox::kTreeSearchShownOnly | ox::kTreeSearchComboText |
                                        ox::kTreeSearchTranslated | ox::kTreeSearchIgnored;

// The type codes of the numeric values.
constexpr uint8_t kCodeNumeriquePremier = 2;
constexpr uint8_t kCodeNumeriqueDernier = 15;

const wchar_t* pszSansEspacesDebut(const wchar_t* psz) {
  while (psz && *psz == L' ') ++psz;
  return psz ? psz : L"";
}

std::wstring sTexteCelluleNoeud(void* pContexte, const CNoeudTableHierarchique& noeud, int32_t nColonne) {
  auto& arbre = *static_cast<CChampTableHierarchique*>(pContexte);
  if (!noeud.pclCellules || !arbre.bIndiceColonneValide(nColonne)) return {};
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(noeud.pclCellules[nColonne].valeur, porteur);
  return psz ? psz : L"";
}
}  // namespace

CNoeudTableHierarchique::LecteurTexte CChampTableHierarchique::LecteurTexte() { return {&sTexteCelluleNoeud, this}; }

std::wstring CChampTableHierarchique::sTexteLigne(int64_t nLigne, int32_t nColonne, bool bLibelle) {
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return {};
  if (bLibelle) return pclNoeud->sLibelle.pszOuVide();
  CValeur affichee;
  AfficheValeurCellule(nLigne, nColonne, affichee);
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(affichee, porteur);
  return psz ? psz : L"";
}

int64_t CChampTableHierarchique::nChercheChemin(int64_t nParent, const wchar_t* pszChemin, bool bLibelle) {
  const wchar_t* pszElement = pszChemin ? pszChemin : L"";
  for (;;) {
    const wchar_t* pszTab = wcschr(pszElement, kSeparateurChemin);
    const int32_t n = static_cast<int32_t>(pszTab ? pszTab - pszElement : wcslen(pszElement));
    const int64_t nDebut = nParent < 0 ? 0 : nParent + 1;
    int64_t nLigne = nChercheFilsTexte(pszElement, n, m_nColonneArbre, nDebut, nParent, bLibelle);
    if (nLigne < 0) {
      // Then the same text without regard to case, as a whole.
      const std::wstring sElement(pszElement, static_cast<size_t>(n));
      CValeur valeur;
      valeur.SetChaine(sElement.c_str());
      nLigne = nChercheValeurArbre(valeur, m_nColonneArbre, ox::kTreeSearchWhole, nDebut, nParent);
    }
    if (!pszTab || nLigne < 0) return nLigne;
    pszElement = pszTab + 1;
    nParent = nLigne;
  }
}

int64_t CChampTableHierarchique::nChercheFilsTexte(const wchar_t* pszTexte, int32_t nLongueur, int32_t nColonne,
                                                   int64_t nDebut, int64_t nParent, bool bLibelle) {
  if (nColonne < 0 || nColonne > m_nNbColonnes || !pszTexte) return -1;
  const bool bRestreint = nParent != ox::kTreeAnyParent;
  const CNoeudTableHierarchique* pclParent = bRestreint && nParent >= 0 ? pclGetNoeudLigne(nParent) : nullptr;
  // A parent's children all lie in its branch: a row without a node has none, and a leaf none either.
  if (bRestreint && nParent >= 0 && !pclParent) return -1;
  const int64_t nLignes = pclParent ? std::min(nGetNbLignes(), nParent + 1 + pclParent->nDescendants) : nGetNbLignes();
  for (int64_t r = std::max<int64_t>(nDebut, 0); r < nLignes;) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (bRestreint && pclNoeud && pclNoeud->pclParent != pclParent) {
      r += int64_t{pclNoeud->nDescendants} + 1;
      continue;
    }
    const std::wstring sTexte = sTexteLigne(r, nColonne, bLibelle);
    if (sTexte.size() == size_t(nLongueur) && wcsncmp(sTexte.c_str(), pszTexte, size_t(nLongueur)) == 0) return r;
    // Under a parent, the children alone are read: their own children are skipped with them.
    r += bRestreint && pclNoeud ? int64_t{pclNoeud->nDescendants} + 1 : 1;
  }
  return -1;
}

int64_t CChampTableHierarchique::nChercheValeurArbre(const CValeur& valeur, int32_t nColonne, uint32_t nDrapeaux,
                                                     int64_t nDebut, int64_t nParent) {
  const bool bRestreint = nParent != ox::kTreeAnyParent && !(nDrapeaux & ox::kTreeSearchAnyParent);
  const bool bAffichees = (nDrapeaux & ox::kTreeSearchShownOnly) != 0;
  const uint32_t nMode = nDrapeaux & ~kDrapeauxRecherche;
  if (nColonne < 0 || nColonne > m_nNbColonnes) return -1;
  // A number searched outside a parent's branch is compared as a value, by the table's own typed search.
  if ((nParent < 0 || !pclGetNoeudLigne(nParent)) && valeur.nCode() >= kCodeNumeriquePremier &&
      valeur.nCode() <= kCodeNumeriqueDernier)
    return nChercheValeur(valeur, nColonne, static_cast<int32_t>(nMode), nDebut);
  // A combo box column is compared on the texts that its combo box shows for the cells' values.
  // TODO(draw): with flag 0x8 a multilingual text is compared in the current language, once such texts are resolved.
  CChamp* pclControleColonne = bIndiceColonneValide(nColonne) ? pclGetColonne(nColonne)->pclGetChampCellule() : nullptr;
  const bool bTexteCombo =
      (nDrapeaux & ox::kTreeSearchComboText) && pclControleColonne && pclControleColonne->nGetType() == ox::kComboType;
  CValeur porteur;
  const wchar_t* pszCherche = pszSansEspacesDebut(pszValeurEnChaine(valeur, porteur));
  const int32_t n = static_cast<int32_t>(wcslen(pszCherche));
  const CNoeudTableHierarchique* pclParent = bRestreint && nParent >= 0 ? pclGetNoeudLigne(nParent) : nullptr;
  if (bRestreint && nParent >= 0 && !pclParent) return -1;
  const int64_t nLignes = pclParent ? std::min(nGetNbLignes(), nParent + 1 + pclParent->nDescendants) : nGetNbLignes();
  for (int64_t r = std::max<int64_t>(nDebut, 0); r < nLignes;) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (!pclNoeud) {
      ++r;
      continue;
    }
    const int64_t nApresBranche = r + int64_t{pclNoeud->nDescendants} + 1;
    if (bRestreint && pclNoeud->pclParent != pclParent) {
      r = nApresBranche;
      continue;
    }
    std::wstring sTexte;
    if (bTexteCombo) {
      CChaine sAffiche;
      GetTexteCelluleCherchee(nColonne, r, ox::kTableSearchComboText, sAffiche);
      sTexte = sAffiche.pszOuVide();
    } else {
      sTexte = sTexteLigne(r, nColonne, false);
    }
    const wchar_t* pszTexte = pszSansEspacesDebut(sTexte.c_str());
    bool bTrouve = false;
    switch (nMode) {
      case ox::kTreeSearchPrefix:
        bTrouve = nCompareTextes(pszTexte, pszCherche, n, kCompareRecherche) == 0;
        break;
      case ox::kTreeSearchWhole:
        bTrouve = nCompareTexteVM(pszTexte, pszCherche, kCompareRecherche) == 0;
        break;
      case ox::kTreeSearchOrdered: {
        // The first row that does not sort before the text in the table's direction.
        const int32_t c = nCompareTextes(pszCherche, pszTexte, n, kCompareRecherche);
        bTrouve = m_bParcoursCroissant ? c <= 0 : c >= 0;
        break;
      }
      case ox::kTreeSearchPrefixPlain:
        bTrouve = nCompareTextes(pszTexte, pszCherche, n, kComparePrefixeSimple) == 0;
        break;
      default:
        bTrouve = true;
        break;
    }
    if (bTrouve) return r;
    if (bRestreint || (bAffichees && !pclNoeud->bDeplie()))
      r = nApresBranche;
    else
      ++r;
  }
  return -1;
}

int64_t CChampTableHierarchique::nCherche(const CValeur& valeur, int32_t nColonne, uint32_t nOptions, int64_t nDepuis,
                                          CXError* /*pclErreur*/) {
  return nChercheValeurArbre(valeur, nColonne, nOptions, nDepuis, -1);
}

int64_t CChampTableHierarchique::nPositionTrieeFils(const CValeur* pValeurs, uint32_t nDrapeaux, int64_t nPremiere,
                                                    int64_t nFin) {
  if (nFin <= nPremiere) return (nDrapeaux & ox::kTreeSortedEmptyRow) ? nPremiere : -1;
  if (!pValeurs) return -1;
  CTableau<ox::CleTriTable> cles(4);
  if (!bGetTriConserve(cles)) cles.Ajoute(ox::CleTriTable{m_nColonneArbre, 1});
  return nPositionTrieeFilsCles(cles.begin(), cles.nNombre(), pValeurs, nDrapeaux, nPremiere, nFin);
}

int64_t CChampTableHierarchique::nPositionTrieeFilsCles(const ox::CleTriTable* pclCles, int32_t nCles,
                                                        const CValeur* pValeurs, uint32_t nDrapeaux, int64_t nPremiere,
                                                        int64_t nFin) {
  if (nFin <= nPremiere) return (nDrapeaux & ox::kTreeSortedEmptyRow) ? nPremiere : -1;
  if (!pValeurs || nCles <= 0) return -1;
  // A positive comparison: the row sorts after the key values. The walk goes from sibling to sibling.
  int64_t r = nPremiere;
  int64_t nPas = 0;
  int64_t c = nCompareLigneCriteres(pclCles, nCles, pValeurs, r);
  for (;;) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    const int64_t nSuivant = r + (pclNoeud ? int64_t{pclNoeud->nDescendants} : 0) + 1;
    if (c >= 0 || nSuivant >= nFin) break;
    r = nSuivant;
    ++nPas;
    c = nCompareLigneCriteres(pclCles, nCles, pValeurs, r);
  }
  if (nDrapeaux & ox::kTreeSortedExactRow) return c == 0 ? r : -1;
  return nPas + (c < 0 ? 1 : 0);
}

int64_t CChampTableHierarchique::nChercheMulticolonne(const ox::CleTriTable* pclCles, int32_t nCles,
                                                      const CValeur* pValeurs, uint32_t nDrapeaux, int64_t nNoeud) {
  if (!pclCles || !pValeurs || nCles <= 0) return -1;
  for (int32_t k = 0; k < nCles; ++k)
    if (!bIndiceColonneValide(pclCles[k].nColonne)) return -1;
  // The descendants of the node, or the whole tree under the top level.
  int64_t nPremiere = 0;
  int64_t nFin = nGetNbLignes();
  if (nNoeud >= 0) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nNoeud);
    if (!pclNoeud) return -1;
    nPremiere = nNoeud + 1;
    nFin = std::min(nFin, nPremiere + pclNoeud->nDescendants);
  }
  if (nDrapeaux & (ox::kTreeSortedEmptyRow | ox::kTreeSortedExactRow)) {
    // A node without children places anything first.
    if (nFin <= nPremiere) return (nDrapeaux & ox::kTreeSortedEmptyRow) ? 0 : -1;
    // The sorted place among the node's children, the listed columns as the sort keys: each value as its column
    // stores it.
    std::vector<CValeur> cles(static_cast<size_t>(m_nNbColonnes));
    for (int32_t k = 0; k < nCles; ++k)
      pclGetColonne(pclCles[k].nColonne)
          ->ConvertitValeurCellule(cles[static_cast<size_t>(pclCles[k].nColonne)], pValeurs[k]);
    return nPositionTrieeFilsCles(pclCles, nCles, cles.data(), nDrapeaux, nPremiere, nFin);
  }
  // Else the first descendant whose every listed cell holds its value: its whole text with mode 1, its start
  // otherwise, case ignored.
  const bool bEntier = (nDrapeaux & ~kDrapeauxRecherche) == ox::kTreeSearchWhole;
  std::vector<std::wstring> cherches;
  cherches.reserve(static_cast<size_t>(nCles));
  for (int32_t k = 0; k < nCles; ++k) {
    CValeur porteur;
    cherches.emplace_back(pszSansEspacesDebut(pszValeurEnChaine(pValeurs[k], porteur)));
  }
  for (int64_t r = nPremiere; r < nFin; ++r) {
    bool bTrouve = true;
    for (int32_t k = 0; k < nCles && bTrouve; ++k) {
      const std::wstring sTexte = sTexteLigne(r, pclCles[k].nColonne, false);
      const wchar_t* pszTexte = pszSansEspacesDebut(sTexte.c_str());
      const wchar_t* pszCherche = cherches[static_cast<size_t>(k)].c_str();
      bTrouve = bEntier ? nCompareTexteVM(pszTexte, pszCherche, kCompareRecherche) == 0
                        : nCompareTextes(pszTexte, pszCherche, static_cast<int32_t>(wcslen(pszCherche)),
                                         kCompareRecherche) == 0;
    }
    if (bTrouve) return r;
  }
  return -1;
}

int64_t CChampTableHierarchique::nChercheDebutTexte(const wchar_t* pszTexte, int64_t nDepuis, uint32_t nOptions) {
  if (!pszTexte || !*pszTexte || m_nModeContenu == ox::kListRowsBound) return -1;
  int64_t nDebut = std::max<int64_t>(nDepuis, 0);
  if (nOptions & ox::kSearchAfterCurrent) {
    // The row shown after the current one: past its branch when that is collapsed, whose rows the search would
    // otherwise take for shown ones.
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(m_nLigneCurseur);
    nDebut = m_nLigneCurseur + 1 + (pclNoeud && !pclNoeud->bDeplie() ? int64_t{pclNoeud->nDescendants} : 0);
  }
  CValeur valeur;
  valeur.SetChaine(pszTexte);
  int64_t nLigne = nChercheValeurArbre(valeur, m_nColonneArbre, ox::kTreeSearchKeyboard, nDebut, -1);
  // Past the last row that matches, the search goes on from the first row.
  if (nLigne < 0 && nDebut > 0) nLigne = nChercheValeurArbre(valeur, m_nColonneArbre, ox::kTreeSearchKeyboard, 0, -1);
  if (nLigne >= 0 && !(nOptions & ox::kSearchNoSelect)) SelectionneEtMontre(nLigne);
  return nLigne;
}

void CChampTableHierarchique::GetTexteAfficheLigne(int64_t nLigne, CChaine& sTexte, uint32_t /*nMode*/,
                                                   bool* pbSequences) {
  if (pbSequences) *pbSequences = false;
  sTexte.Affecte(sTexteLigne(nLigne, m_nColonneArbre, false).c_str());
}
