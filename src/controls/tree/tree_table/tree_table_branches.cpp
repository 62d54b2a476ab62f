// Branches of a hierarchical table moved, swapped and sorted. A branch is one block of rows, so each operation puts
// blocks of row records in a new order, carries the caret and the selected rows to their new numbers, and links the
// moved nodes again at their new places.
#include <algorithm>
#include <vector>

#include "controls/base/keep_alive.h"
#include "controls/tree/tree_table/tree_table.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace {
// A block of rows: its first row and its count.
struct Bloc {
  int64_t nLigne;
  int64_t nLignes;
};

void SignaleErreur(CXError* pclErreur, uint32_t nErreur) {
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, nErreur);
}
// A branch that would change its level in a tree whose levels hold records of their own files (nothing moves).
void SignaleAutreNiveau(CXError* pclErreur, const wchar_t* pszNom) {
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNotAvailable, pszNom);
}
void SignaleLigneSansNoeud(CXError* pclErreur, int64_t nLigne) {
  if (pclErreur)
    CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTreeNodeMissing, static_cast<int32_t>(nLigne + 1));
}
}  // namespace

void CChampTableHierarchique::RangeBlocs(int64_t nPremiere, const std::vector<int64_t>& anciennes,
                                         const std::function<void()>& avantReselection) {
  const int64_t nFin = nPremiere + int64_t(anciennes.size());
  // The new number of each old row of the region.
  std::vector<int64_t> nouvelles(anciennes.size());
  for (size_t i = 0; i < anciennes.size(); ++i) nouvelles[size_t(anciennes[i] - nPremiere)] = nPremiere + int64_t(i);
  const auto nouvelle = [&](int64_t r) { return r >= nPremiere && r < nFin ? nouvelles[size_t(r - nPremiere)] : r; };
  // The selected rows of the region leave the selection and come back at their new numbers.
  std::vector<int64_t> selectionnees;
  for (int64_t r = nPremiere; r < nFin; ++r)
    if (bEstLigneSelectionnee(r)) selectionnees.push_back(r);
  for (const int64_t r : selectionnees) DeselectionneLigne(r);
  std::vector<ox::RowRecord> lignes;
  lignes.reserve(anciennes.size());
  for (const int64_t r : anciennes) lignes.push_back(m_tabLignes[static_cast<int32_t>(r)]);
  for (size_t i = 0; i < lignes.size(); ++i) m_tabLignes[static_cast<int32_t>(nPremiere + int64_t(i))] = lignes[i];
  // The caret, the edited row and the selected cells follow their rows, as they do when the list moves a row.
  struct Region {
    int64_t nPremiere;
    int64_t nFin;
    const int64_t* pnNouvelles;
  };
  const Region region{nPremiere, nFin, nouvelles.data()};
  RenumeroteLignes(
      [](const void* pContexte, int64_t r) {
        const auto& z = *static_cast<const Region*>(pContexte);
        return r >= z.nPremiere && r < z.nFin ? z.pnNouvelles[r - z.nPremiere] : r;
      },
      &region);
  if (avantReselection) avantReselection();
  if (selectionnees.size() == 1 && !bMultiSelectionPossible()) {
    SelectionneLigne(nouvelle(selectionnees.front()));
  } else {
    for (auto it = selectionnees.rbegin(); it != selectionnees.rend(); ++it) AjouteSelection(nouvelle(*it));
  }
  m_nAfficheesAuDessus = -1;
}

// ---- Sorting the children of a node

bool CChampTableHierarchique::bTrieEnfants(int64_t nParent, const ComparaisonLignes& compare) {
  if (m_nModeContenu == ox::kListRowsBound) return false;
  CNoeudTableHierarchique* pclParent = nullptr;
  int64_t nPremiere = 0;
  if (nParent >= 0) {
    pclParent = pclNoeudMemoire(nParent);
    if (!pclParent) return false;
    nPremiere = nParent + 1;
  }
  // The blocks of the children in their order.
  std::vector<Bloc> blocs;
  if (pclParent) {
    int64_t r = nPremiere;
    for (const CNoeudTableHierarchique* p = pclParent->pclPremierFils(); p; p = p->pclSuivant) {
      blocs.push_back({r, 1 + int64_t{p->nDescendants}});
      r += 1 + int64_t{p->nDescendants};
    }
  } else {
    for (int64_t r = 0; r < m_tabLignes.nNombre();) {
      const CNoeudTableHierarchique* p = pclNoeudMemoire(r);
      if (!p) break;
      blocs.push_back({r, 1 + int64_t{p->nDescendants}});
      r += 1 + int64_t{p->nDescendants};
    }
  }
  if (blocs.size() < 2) return true;
  std::vector<Bloc> tries = blocs;
  // Equal children keep their order: the rows, in order already, break the ties.
  std::sort(tries.begin(), tries.end(), [&](const Bloc& a, const Bloc& b) {
    const int n = compare(a.nLigne, b.nLigne);
    return n != 0 ? n < 0 : a.nLigne < b.nLigne;
  });
  bool bChange = false;
  for (size_t i = 0; i < blocs.size() && !bChange; ++i) bChange = tries[i].nLigne != blocs[i].nLigne;
  if (!bChange) return true;

  std::vector<int64_t> anciennes;
  for (const Bloc& bloc : tries)
    for (int64_t r = bloc.nLigne; r < bloc.nLigne + bloc.nLignes; ++r) anciennes.push_back(r);
  RangeBlocs(nPremiere, anciennes);

  // The siblings linked again in the new order.
  CNoeudTableHierarchique* pclAvant = nullptr;
  int64_t r = nPremiere;
  for (const Bloc& bloc : tries) {
    CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(r);
    pclNoeud->pclPrecedent = pclAvant;
    if (pclAvant) pclAvant->pclSuivant = pclNoeud;
    pclAvant = pclNoeud;
    r += bloc.nLignes;
  }
  if (pclAvant) pclAvant->pclSuivant = nullptr;
  if (pclParent) {
    pclParent->pclDernierFils = pclAvant;
    pclParent->LibereIndex();
  }
  ApresDeplacementBranches();
  return true;
}

void CChampTableHierarchique::TrieNiveaux(const int32_t* pnColonnes, const int32_t* pnSens, int32_t nCles,
                                          int64_t nPorte, bool bDessous) {
  m_bReordonnee = 1;
  const auto compare = [&](int64_t a, int64_t b) {
    for (int32_t k = 0; k < nCles; ++k) {
      const int32_t n = nCompareLignes(a, b, pnColonnes[k]);
      if (n != 0) return pnSens[k] ? n : -n;
    }
    return 0;
  };
  // The children of the start row (-1: the top level) among themselves; with `bDessous`, every level below as well,
  // the parents before their children. Sorting a branch's children leaves the other branches' rows in place.
  std::vector<int64_t> parents{nPorte < 0 ? -1 : nPorte};
  while (!parents.empty()) {
    const int64_t nParent = parents.back();
    parents.pop_back();
    if (nParent >= 0 && !pclNoeudMemoire(nParent)) continue;
    bTrieEnfants(nParent, compare);
    if (!bDessous) break;
    const CNoeudTableHierarchique* pclParent = nParent >= 0 ? pclNoeudMemoire(nParent) : nullptr;
    int64_t r = nParent + 1;
    for (const CNoeudTableHierarchique* p = pclParent ? pclParent->pclPremierFils() : pclNoeudMemoire(0); p;
         p = p->pclSuivant) {
      if (p->bAEnfants()) parents.push_back(r);
      r += 1 + int64_t{p->nDescendants};
    }
  }
}

void CChampTableHierarchique::Trie(const int32_t* pnColonnes, const int32_t* pnSens, int32_t nCles, uint32_t nOptions,
                                   int64_t nPorte) {
  // Bound rows come in the binding's order.
  if (m_nModeContenu == ox::kListRowsBound || nCles <= 0) {
    CChampTable::Trie(pnColonnes, pnSens, nCles, nOptions, nPorte);
    return;
  }
  // A row that the user modified is validated first; a refusal leaves the branches as they are.
  m_bTriRefuse = 0;
  {
    const ox::KeepAlive alive(*this);
    if (!bValideLigneModifiee(ox::RowCheckReason::Sort) || !alive.Continue()) {
      m_bTriRefuse = 1;
      return;
    }
  }
  // The rows that a filter hides are sorted with the others: every row comes back first (the start row followed by
  // its node), and the filter applies again after.
  const bool bFiltre = m_bReserveActive != 0;
  int64_t nDepart = nPorte;
  if (bFiltre) {
    const CNoeudTableHierarchique* pclDepart = nPorte >= 0 ? pclNoeudMemoire(nPorte) : nullptr;
    RestaureToutesLignes();
    nDepart = pclDepart ? nLigneNoeud(pclDepart) : -1;
  }
  // A row without a node has no children to sort; the whole tree goes down every level unless told not to.
  if (nPorte < 0 || nDepart >= 0)
    TrieNiveaux(pnColonnes, pnSens, nCles, nDepart, nPorte < 0 && (nOptions & ox::kTreeSortTopLevelOnly) == 0);
  if (bFiltre) AppliqueFiltre();
  ox::CTriTable tri;
  tri.pclTable = this;
  for (int32_t k = 0; k < nCles; ++k) tri.tabCles.Ajoute(ox::CleTriTable{pnColonnes[k], pnSens[k] ? 1 : 0});
  tri.nPorte = nPorte;
  RetientTri(tri, pnColonnes, pnSens, nCles, nOptions);
  if (hGetHwnd()) {
    InvalideTout(0);
    RedessineZoneTitres();
  }
}

bool CChampTableHierarchique::bLignesTriees(int32_t nColonne) {
  if (nGetModeContenu() == ox::kListRowsBound) return CChampTable::bLignesTriees(nColonne);
  const bool bTextes = bColonneTrieeParTexteAffiche(nColonne);
  const int64_t n = nGetNbLignes();
  int64_t nAvant = -1;
  for (int64_t r = 0; r < n;) {
    const CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(r);
    if (nAvant >= 0 &&
        (bTextes ? nCompareTextesAffiches(nAvant, r, nColonne) : nCompareLignes(nAvant, r, nColonne)) == 1)
      return false;
    nAvant = r;
    r += pclNoeud ? int64_t{pclNoeud->nDescendants} + 1 : 1;
  }
  return true;
}

void CChampTableHierarchique::RetrieEtLibere(ox::CTriTable* pclTri) {
  if (!pclTri) return;
  if (m_nModeContenu == ox::kListRowsBound) {
    CChampTable::RetrieEtLibere(pclTri);
    return;
  }
  // The whole tree again on the record's keys; what the table remembers of its sort stays.
  std::vector<int32_t> colonnes, sens;
  for (const ox::CleTriTable& cle : pclTri->tabCles) {
    colonnes.push_back(cle.nColonne);
    sens.push_back(cle.bCroissant);
  }
  if (!colonnes.empty()) TrieNiveaux(colonnes.data(), sens.data(), static_cast<int32_t>(colonnes.size()), -1, true);
  ox::CTriTable::Vide(*pclTri);
  delete pclTri;
  if (hGetHwnd()) InvalideTout(0);
}

// ---- Moving a branch

int64_t CChampTableHierarchique::nDeplaceBlocAvant(int64_t nSource, int64_t nLongueur, int64_t nCible) {
  // The rows between the block and the target close up; the block lands before the target row.
  std::vector<int64_t> anciennes;
  if (nCible < nSource) {
    for (int64_t r = nSource; r < nSource + nLongueur; ++r) anciennes.push_back(r);
    for (int64_t r = nCible; r < nSource; ++r) anciennes.push_back(r);
    RangeBlocs(nCible, anciennes);
    return nCible;
  }
  if (nCible <= nSource + nLongueur) return nSource;
  for (int64_t r = nSource + nLongueur; r < nCible; ++r) anciennes.push_back(r);
  for (int64_t r = nSource; r < nSource + nLongueur; ++r) anciennes.push_back(r);
  RangeBlocs(nSource, anciennes);
  return nCible - nLongueur;
}

int64_t CChampTableHierarchique::nDeplaceBranche(int64_t nSource, int64_t nCible, bool bEnFils, CXError* pclErreur) {
  if (nSource < 0 || nCible < -1) {
    SignaleLigneSansNoeud(pclErreur, nSource < 0 ? nSource : nCible);
    return -1;
  }
  if (nSource == nCible) return nSource;
  if (m_nModeContenu == ox::kListRowsBound) return -1;
  CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(nSource);
  if (nCible == -1 && pclNoeud) {
    if (pclNoeud->pclParent && bNiveauxEnFichiers()) {
      SignaleAutreNiveau(pclErreur, pszGetNom());
      return -1;
    }
    const int64_t nLigne = nDeplaceEnTete(nSource, *pclNoeud);
    ApresDeplacementBranches();
    if (hGetHwnd()) Rafraichit();
    return nLigne;
  }
  CNoeudTableHierarchique* pclCible = nCible >= 0 ? pclNoeudMemoire(nCible) : nullptr;
  if (!pclNoeud || !pclCible) {
    SignaleLigneSansNoeud(pclErreur, !pclNoeud ? nSource : nCible);
    return -1;
  }
  if (pclCible->bEstDescendantDe(pclNoeud)) {
    SignaleErreur(pclErreur, ox::kErrorTreeCopyIntoItself);
    return -1;
  }
  if (pclCible->nNiveau() + (bEnFils ? 1 : 0) != pclNoeud->nNiveau() && bNiveauxEnFichiers()) {
    SignaleAutreNiveau(pclErreur, pszGetNom());
    return -1;
  }
  const int64_t nLigne = bEnFils ? nDeplaceEnFils(nSource, nCible, *pclNoeud, *pclCible)
                                 : nDeplaceApres(nSource, nCible, *pclNoeud, *pclCible);
  ApresDeplacementBranches();
  if (hGetHwnd()) Rafraichit();
  return nLigne;
}

int64_t CChampTableHierarchique::nDeplaceEnFils(int64_t nSource, int64_t nCible, CNoeudTableHierarchique& noeud,
                                                CNoeudTableHierarchique& cible) {
  const int64_t nLongueur = 1 + int64_t{noeud.nDescendants};
  noeud.Detache();
  const int64_t nLigne = nDeplaceBlocAvant(nSource, nLongueur, nCible + 1);
  // The first child of the target.
  CNoeudTableHierarchique* pclPremier = cible.pclPremierFils();
  noeud.pclParent = &cible;
  noeud.pclPrecedent = nullptr;
  noeud.pclSuivant = pclPremier;
  if (pclPremier)
    pclPremier->pclPrecedent = &noeud;
  else
    cible.pclDernierFils = &noeud;
  for (CNoeudTableHierarchique* p = &cible; p; p = p->pclParent) {
    p->nDescendants += static_cast<int32_t>(nLongueur);
    p->LibereIndex();
  }
  return nLigne;
}

int64_t CChampTableHierarchique::nDeplaceApres(int64_t nSource, int64_t nCible, CNoeudTableHierarchique& noeud,
                                               CNoeudTableHierarchique& cible) {
  const int64_t nLongueur = 1 + int64_t{noeud.nDescendants};
  // The row after the target's branch, counted before the source leaves it (when the target is its ancestor).
  const int64_t nApres = nCible + 1 + int64_t{cible.nDescendants};
  noeud.Detache();
  const int64_t nLigne = nDeplaceBlocAvant(nSource, nLongueur, nApres);
  // Right after the target among its siblings; top-level nodes are chained as siblings too.
  CNoeudTableHierarchique* pclApres = cible.pclSuivant;
  noeud.pclParent = cible.pclParent;
  noeud.pclPrecedent = &cible;
  noeud.pclSuivant = pclApres;
  cible.pclSuivant = &noeud;
  if (pclApres) pclApres->pclPrecedent = &noeud;
  if (CNoeudTableHierarchique* pclParent = cible.pclParent) {
    if (pclParent->pclDernierFils == &cible) pclParent->pclDernierFils = &noeud;
    for (CNoeudTableHierarchique* p = pclParent; p; p = p->pclParent) {
      p->nDescendants += static_cast<int32_t>(nLongueur);
      p->LibereIndex();
    }
  }
  return nLigne;
}

int64_t CChampTableHierarchique::nDeplaceEnTete(int64_t nSource, CNoeudTableHierarchique& noeud) {
  const int64_t nLongueur = 1 + int64_t{noeud.nDescendants};
  // The top-level node that will follow it: the first one, or its own next when it is the first already.
  CNoeudTableHierarchique* pclPremier = pclNoeudMemoire(0);
  if (pclPremier == &noeud) pclPremier = noeud.pclSuivant;
  noeud.Detache();
  nDeplaceBlocAvant(nSource, nLongueur, 0);
  // The first of the top-level nodes.
  noeud.pclPrecedent = nullptr;
  noeud.pclSuivant = pclPremier != &noeud ? pclPremier : nullptr;
  if (noeud.pclSuivant) noeud.pclSuivant->pclPrecedent = &noeud;
  return 0;
}

int64_t CChampTableHierarchique::nDeplaceNoeud(int64_t nLigne, int64_t nParent, bool bPremier, CXError* pclErreur) {
  if (nLigne < 0 || nParent < -1) {
    SignaleLigneSansNoeud(pclErreur, nLigne < 0 ? nLigne : nParent);
    return -1;
  }
  if (nLigne == nParent) return nLigne;
  CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(nLigne);
  if (!pclNoeud) {
    SignaleLigneSansNoeud(pclErreur, nLigne);
    return -1;
  }
  if (nParent == -1) {
    // After the last top-level branch.
    int64_t nDerniere = -1;
    for (int64_t r = 0; r < m_tabLignes.nNombre();) {
      const CNoeudTableHierarchique* p = pclNoeudMemoire(r);
      if (!p) break;
      nDerniere = r;
      r += 1 + int64_t{p->nDescendants};
    }
    if (nDerniere == nLigne) return nLigne;
    return nDeplaceBranche(nLigne, nDerniere, false, pclErreur);
  }
  CNoeudTableHierarchique* pclParent = pclNoeudMemoire(nParent);
  if (!pclParent) {
    SignaleLigneSansNoeud(pclErreur, nParent);
    return -1;
  }
  if (pclParent->bEstDescendantDe(pclNoeud)) {
    SignaleErreur(pclErreur, ox::kErrorTreeCopyIntoItself);
    return -1;
  }
  if (bPremier || !pclParent->bAEnfants()) return nDeplaceBranche(nLigne, nParent, true, pclErreur);
  // After the parent's last child.
  const CNoeudTableHierarchique* pclDernier = pclParent->pclDernierFils;
  if (pclDernier == pclNoeud) return nLigne;
  return nDeplaceBranche(nLigne, nParent + pclParent->nDescendants - pclDernier->nDescendants, false, pclErreur);
}

// ---- Swapping two branches

bool CChampTableHierarchique::bEchangeBranches(int64_t nLigne1, int64_t nLigne2, CXError* pclErreur) {
  const int64_t a = std::min(nLigne1, nLigne2);
  const int64_t b = std::max(nLigne1, nLigne2);
  if (m_nModeContenu == ox::kListRowsBound) return false;
  CNoeudTableHierarchique* pclA = pclNoeudMemoire(a);
  CNoeudTableHierarchique* pclB = pclNoeudMemoire(b);
  if (!pclA || !pclB) {
    SignaleLigneSansNoeud(pclErreur, !pclA ? a : b);
    return false;
  }
  if (a == b) return true;
  if (pclA->bEstDescendantDe(pclB) || pclB->bEstDescendantDe(pclA)) {
    SignaleErreur(pclErreur, ox::kErrorTreeCopyIntoItself);
    return false;
  }
  if (pclA->nNiveau() != pclB->nNiveau() && bNiveauxEnFichiers()) {
    SignaleAutreNiveau(pclErreur, pszGetNom());
    return false;
  }
  // B's block, the rows between, then A's block.
  const int64_t la = 1 + int64_t{pclA->nDescendants};
  const int64_t lb = 1 + int64_t{pclB->nDescendants};
  std::vector<int64_t> anciennes;
  for (int64_t r = b; r < b + lb; ++r) anciennes.push_back(r);
  for (int64_t r = a + la; r < b; ++r) anciennes.push_back(r);
  for (int64_t r = a; r < a + la; ++r) anciennes.push_back(r);
  // The nodes trade places before the rows are selected again, so that each row is redrawn where it now stands.
  RangeBlocs(a, anciennes, [pclA, pclB] { pclA->Echange(pclB); });
  ApresDeplacementBranches();
  if (hGetHwnd()) Rafraichit();
  return true;
}
