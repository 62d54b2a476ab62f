// The children of a node put in a new order: each child's branch is one block of rows, so the blocks are sorted and
// copied back in their new order, and the siblings are linked again in that order.
#include <algorithm>
#include <vector>

#include "controls/tree/tree_table/tree_table.h"

bool CChampTableHierarchique::bTrieEnfants(int64_t nParent, const ComparaisonLignes& compare) {
  if (m_nModeContenu == ox::kListRowsBound) return false;
  CNoeudTableHierarchique* pclParent = nullptr;
  int64_t nPremiere = 0;
  if (nParent >= 0) {
    pclParent = pclNoeudMemoire(nParent);
    if (!pclParent) return false;
    nPremiere = nParent + 1;
  }
  // The blocks of the children in their order: {first row, row count}.
  struct Bloc {
    int64_t nLigne;
    int64_t nLignes;
  };
  std::vector<Bloc> blocs;
  const int64_t nLignes = m_tabLignes.nNombre();
  if (pclParent) {
    int64_t r = nPremiere;
    for (const CNoeudTableHierarchique* p = pclParent->pclPremierFils(); p; p = p->pclSuivant) {
      blocs.push_back({r, 1 + int64_t{p->nDescendants}});
      r += 1 + int64_t{p->nDescendants};
    }
  } else {
    for (int64_t r = 0; r < nLignes;) {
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

  // The rows of the region in their new order; the caret row follows its node.
  const int64_t nFin = blocs.back().nLigne + blocs.back().nLignes;
  std::vector<ox::RowRecord> lignes;
  lignes.reserve(static_cast<size_t>(nFin - nPremiere));
  int64_t nCurseur = m_nLigneCurseur;
  for (const Bloc& bloc : tries) {
    if (m_nLigneCurseur >= bloc.nLigne && m_nLigneCurseur < bloc.nLigne + bloc.nLignes)
      nCurseur = nPremiere + int64_t(lignes.size()) + (m_nLigneCurseur - bloc.nLigne);
    for (int64_t r = bloc.nLigne; r < bloc.nLigne + bloc.nLignes; ++r)
      lignes.push_back(m_tabLignes[static_cast<int32_t>(r)]);
  }
  for (size_t i = 0; i < lignes.size(); ++i) m_tabLignes[static_cast<int32_t>(nPremiere + int64_t(i))] = lignes[i];
  m_nLigneCurseur = nCurseur;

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
  m_nAfficheesAuDessus = -1;
  if (hGetHwnd()) Rafraichit();
  return true;
}
