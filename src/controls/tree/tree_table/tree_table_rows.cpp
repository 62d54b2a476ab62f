// The rows of a hierarchical table as nodes: the node of a row, the nodes that the table's row code makes, frees and
// copies, the addressing of rows by parent and child, the walk over the rows shown, and the links made again from
// the row order after a filter.
#include <algorithm>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/tree/tree_table/tree_table.h"
#include "draw/elements/table_element.h"

// ---- The node of a row

CNoeudTableHierarchique* CChampTableHierarchique::pclNoeudMemoire(int64_t nLigne) const {
  if (nLigne < 0 || nLigne >= m_tabLignes.nNombre()) return nullptr;
  return static_cast<CNoeudTableHierarchique*>(m_tabLignes[static_cast<int32_t>(nLigne)].pDonnees);
}

CNoeudTableHierarchique* CChampTableHierarchique::pclGetNoeudLigne(int64_t nLigne) {
  // The rows of a bound tree come from its binding's cache and carry no node of their own.
  if (m_nModeContenu == ox::kListRowsBound) return nullptr;
  return pclNoeudMemoire(nLigne);
}

CCelluleTable* CChampTableHierarchique::pclGetCellulesLigne(int64_t nLigne) {
  if (bEstLigneSpeciale(nLigne)) return CChampTable::pclGetCellulesLigne(nLigne);
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  return pclNoeud ? pclNoeud->pclCellules : nullptr;
}

CNoeudTableHierarchique* CChampTableHierarchique::pclNoeudMot(void* pMot) const {
  // The binding's cache holds a bound row's cells as a flat table's, without a node around them.
  return m_nModeContenu == ox::kListRowsBound ? nullptr : static_cast<CNoeudTableHierarchique*>(pMot);
}

CCelluleTable* CChampTableHierarchique::pclCellulesMot(void* pMot) {
  if (m_nModeContenu == ox::kListRowsBound) return CChampTable::pclCellulesMot(pMot);
  return pMot ? static_cast<CNoeudTableHierarchique*>(pMot)->pclCellules : nullptr;
}

void CChampTableHierarchique::RemplaceCellulesMot(ox::RowRecord& ligne, CCelluleTable* pclCellules) {
  if (m_nModeContenu == ox::kListRowsBound) {
    CChampTable::RemplaceCellulesMot(ligne, pclCellules);
    return;
  }
  auto* pclNoeud = static_cast<CNoeudTableHierarchique*>(ligne.pDonnees);
  if (!pclNoeud) {
    LibereTableauCellules(pclCellules);
    return;
  }
  LibereTableauCellules(std::exchange(pclNoeud->pclCellules, pclCellules));
  // The child's text may have changed: its parent's index no longer holds.
  if (pclNoeud->pclParent) pclNoeud->pclParent->LibereIndex();
}

void CChampTableHierarchique::SetValeurCellule(int32_t nColonne, int64_t nLigne, const CValeur& valeur) {
  CChampTable::SetValeurCellule(nColonne, nLigne, valeur);
  if (nColonne != m_nColonneArbre) return;
  if (CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne)) ApresTexteNoeudModifie(*pclNoeud);
}

void CChampTableHierarchique::ApresTexteNoeudModifie(CNoeudTableHierarchique& noeud) {
  if (noeud.pclParent) noeud.pclParent->LibereIndex();
}

void CChampTableHierarchique::RedimensionneCellulesLigne(ox::RowRecord& ligne, int32_t nAvant, int32_t nApres,
                                                         int32_t nColonne, CCelluleTable* pclNouvelles) {
  if (m_nModeContenu == ox::kListRowsBound) {
    CChampTable::RedimensionneCellulesLigne(ligne, nAvant, nApres, nColonne, pclNouvelles);
    return;
  }
  AdapteCellulesNoeud(pclNoeudMot(ligne.pDonnees), nAvant, nApres, nColonne, pclNouvelles);
}

void CChampTableHierarchique::AdapteCellulesNoeud(CNoeudTableHierarchique* pclNoeud, int32_t nAvant, int32_t nApres,
                                                  int32_t nColonne, CCelluleTable* pclNouvelles) {
  SetDerniereModification(ox::kTableChangeColumns);
  if (!pclNoeud || !pclNoeud->pclCellules) {
    LibereTableauCellules(pclNouvelles);
    return;
  }
  if (!RedimensionneCellules(pclNoeud->pclCellules, nAvant, nApres, nColonne, pclNouvelles)) return;
  // The first column may have changed: the parent's index of its children by text no longer holds.
  if (pclNoeud->pclParent) pclNoeud->pclParent->LibereIndex();
}

bool CChampTableHierarchique::bLigneVisible(int64_t nLigne) {
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  return !pclNoeud || pclNoeud->bAscendantsDeplies();
}

bool CChampTableHierarchique::bAfficheCaseLigne(int64_t nLigne) {
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  return !pclNoeud || (pclNoeud->nDrapeaux & ox::kNodeCheckShown) != 0;
}

void CChampTableHierarchique::SetIndentationNoeud(int64_t nLigne, int32_t nPixels) {
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return;
  pclNoeud->nIndentation = nPixels;
  if (hGetHwnd()) InvalideTout(0);
}

int32_t CChampTableHierarchique::nGetIndentationNoeud(int64_t nLigne) {
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  return pclNoeud ? pclNoeud->nIndentation : -1;
}

// ---- Nodes made, freed and copied by the table's row code

CNoeudTableHierarchique* CChampTableHierarchique::pclNouveauNoeud(CCelluleTable* pclCellules) {
  auto* pclNoeud = new (std::nothrow) CNoeudTableHierarchique;
  if (!pclNoeud) return nullptr;
  pclNoeud->pclCellules = pclCellules;
  if (m_bNouveauxReplies) pclNoeud->SetDeplie(false);
  DonneImageDefaut(*pclNoeud, false);
  DonneImageDefaut(*pclNoeud, true);
  return pclNoeud;
}

void* CChampTableHierarchique::pclCreeMotLigne(CCelluleTable* pclCellules, int64_t nLigne) {
  CNoeudTableHierarchique* pclNoeud = pclNouveauNoeud(pclCellules);
  if (!pclNoeud) {
    LibereTableauCellules(pclCellules);
    return nullptr;
  }
  LieNoeudInsertion(*pclNoeud, nLigne);
  m_nAfficheesAuDessus = -1;
  return pclNoeud;
}

void CChampTableHierarchique::LieNoeudInsertion(CNoeudTableHierarchique& noeud, int64_t nLigne) {
  const int64_t nLignes = m_tabLignes.nNombre();
  if (m_nParentInsertion < 0) {
    // A top-level node goes between the top-level nodes around the row it takes, linked both ways: the one whose
    // branch ends just above, and the one that the row held.
    CNoeudTableHierarchique* pclAvant = nLigne > 0 && nLigne <= nLignes ? pclNoeudMemoire(nLigne - 1) : nullptr;
    if (pclAvant) pclAvant = pclAvant->pclRacine();
    CNoeudTableHierarchique* pclApres = nLigne >= 0 && nLigne < nLignes ? pclNoeudMemoire(nLigne) : nullptr;
    if (pclApres) pclApres = pclApres->pclRacine();
    if (pclApres == pclAvant) pclApres = nullptr;
    noeud.pclPrecedent = pclAvant;
    noeud.pclSuivant = pclApres;
    if (pclAvant) pclAvant->pclSuivant = &noeud;
    if (pclApres) pclApres->pclPrecedent = &noeud;
    return;
  }
  CNoeudTableHierarchique* pclParent = pclNoeudMemoire(m_nParentInsertion);
  if (!pclParent) return;
  CNoeudTableHierarchique* pclAvantQui =
      m_nPositionInsertion >= 0 ? pclParent->pclGetEnfant(m_nPositionInsertion) : nullptr;
  if (!pclAvantQui) {
    // The new last child.
    noeud.pclPrecedent = pclParent->pclDernierFils;
    if (noeud.pclPrecedent) noeud.pclPrecedent->pclSuivant = &noeud;
    noeud.pclSuivant = nullptr;
    pclParent->pclDernierFils = &noeud;
  } else {
    noeud.pclPrecedent = pclAvantQui->pclPrecedent;
    noeud.pclSuivant = pclAvantQui;
    if (noeud.pclPrecedent) noeud.pclPrecedent->pclSuivant = &noeud;
    pclAvantQui->pclPrecedent = &noeud;
  }
  noeud.pclParent = pclParent;
  // Each ancestor counts one more row. Its index of children by text stays right only while the branch that grew
  // is its last child (the offsets of later children move): the appends of a tree filled in order keep theirs.
  const CNoeudTableHierarchique* pclFils = &noeud;
  for (CNoeudTableHierarchique* p = pclParent; p; pclFils = p, p = p->pclParent) {
    ++p->nDescendants;
    if (p->pclDernierFils != pclFils) p->LibereIndex();
  }
  if (!pclAvantQui) noeud.AjouteAIndexParent(LecteurTexte());
}

void CChampTableHierarchique::LibereNoeud(CNoeudTableHierarchique* pclNoeud, int32_t nMode) {
  if (!pclNoeud) return;
  LibereTableauCellules(std::exchange(pclNoeud->pclCellules, nullptr));
  // Mode 2: the caller frees a whole branch and counts again itself.
  if (nMode != ox::kTreeFreeInBranch) pclNoeud->AjouteAuxAscendants(-1);
  // Out of its siblings' chain, its parent's last-child link and the homonyms, both ways.
  if (pclNoeud->pclSuivant) pclNoeud->pclSuivant->pclPrecedent = pclNoeud->pclPrecedent;
  if (pclNoeud->pclPrecedent) pclNoeud->pclPrecedent->pclSuivant = pclNoeud->pclSuivant;
  if (CNoeudTableHierarchique* pclParent = pclNoeud->pclParent) {
    if (pclParent->pclDernierFils == pclNoeud) pclParent->pclDernierFils = pclNoeud->pclPrecedent;
    pclParent->LibereIndex();
  }
  if (pclNoeud->pclHomonymePrecedent) pclNoeud->pclHomonymePrecedent->pclHomonymeSuivant = pclNoeud->pclHomonymeSuivant;
  if (pclNoeud->pclHomonymeSuivant) pclNoeud->pclHomonymeSuivant->pclHomonymePrecedent = pclNoeud->pclHomonymePrecedent;
  // Children still linked to it (a branch freed from its top) no longer reach it.
  for (CNoeudTableHierarchique* p = pclNoeud->pclDernierFils; p; p = p->pclPrecedent) p->pclParent = nullptr;
  delete pclNoeud;
}

void CChampTableHierarchique::LibereLigne(ox::RowRecord& ligne, int32_t nMode) {
  m_nAfficheesAuDessus = -1;
  if (m_nModeContenu == ox::kListRowsBound) {
    CChampTable::LibereLigne(ligne, nMode);
    return;
  }
  // A shown row that the filter stores goes from the store too.
  SupprimeLigneReserve(ligne);
  LibereNoeud(static_cast<CNoeudTableHierarchique*>(std::exchange(ligne.pDonnees, nullptr)), nMode);
  CChampListe::LibereLigne(ligne, nMode);
}

void CChampTableHierarchique::CopieLigne(const ox::RowRecord& source, ox::RowRecord& destination) {
  if (m_nModeContenu == ox::kListRowsBound) {
    CChampTable::CopieLigne(source, destination);
    return;
  }
  const auto* pclSource = static_cast<const CNoeudTableHierarchique*>(source.pDonnees);
  // The table copies the record and the cells; the node around them copies the source's data.
  ox::RowRecord cellules = source;
  cellules.pDonnees = pclSource ? pclSource->pclCellules : nullptr;
  CChampTable::CopieLigne(cellules, destination);
  if (!pclSource) return;
  auto* pclCopie = new (std::nothrow) CNoeudTableHierarchique;
  if (!pclCopie) {
    LibereTableauCellules(static_cast<CCelluleTable*>(std::exchange(destination.pDonnees, nullptr)));
    return;
  }
  pclCopie->pclCellules = static_cast<CCelluleTable*>(destination.pDonnees);
  pclCopie->CopieDonnees(*pclSource);
  destination.pDonnees = pclCopie;
}

// ---- Row addressing

int64_t CChampTableHierarchique::nGetNbRacines() {
  const int64_t n = m_tabLignes.nNombre();
  int64_t k = 0;
  for (int64_t r = 0; r < n;) {
    const CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(r);
    if (!pclNoeud) {
      ++r;
      continue;
    }
    ++k;
    r += int64_t{pclNoeud->nDescendants} + 1;
  }
  return k;
}

int64_t CChampTableHierarchique::nGetLigneRacine(int64_t n) {
  if (n < 0) return -1;
  const int64_t nLignes = m_tabLignes.nNombre();
  for (int64_t r = 0; r < nLignes;) {
    const CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(r);
    if (!pclNoeud) {
      ++r;
      continue;
    }
    if (n-- == 0) return r;
    r += int64_t{pclNoeud->nDescendants} + 1;
  }
  return -1;
}

int64_t CChampTableHierarchique::nGetLigneFils(int64_t nLigne, int64_t n) {
  if (nLigne == -1) return nGetLigneRacine(n);
  if (nLigne < 0 || nLigne >= nGetNbLignesTotal()) return -1;
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud || n < 0 || n >= pclNoeud->nNombreEnfants()) return -1;
  return nLigne + pclNoeud->nDecalageEnfant(n);
}

int64_t CChampTableHierarchique::nGetLigneParent(int64_t nLigne) {
  if (nLigne < 0 || nLigne >= nGetNbLignesTotal()) return -1;
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return -1;
  if (!pclNoeud->pclParent) return -2;
  return nLigne - pclNoeud->pclParent->nGetDecalageEnfant(pclNoeud);
}

int32_t CChampTableHierarchique::nGetNiveau(int64_t nLigne) {
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  return pclNoeud ? pclNoeud->nNiveau() : -1;
}

int32_t CChampTableHierarchique::nGetTypeNoeud(int64_t nLigne) {
  if (nLigne < 0 || nLigne >= nGetNbLignesTotal()) return -1;
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return -1;
  return pclNoeud->bAEnfants() ? ox::kTreeNodeWithChildren : ox::kTreeNodeLeaf;
}

int32_t CChampTableHierarchique::nGetEtatNoeud(int64_t nLigne) {
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return -1;
  return pclNoeud->bDeplie() ? ox::kTreeNodeExpanded : ox::kTreeNodeCollapsed;
}

int64_t CChampTableHierarchique::nGetPositionFils(int64_t nParent, int64_t n) {
  if (nParent < 0) {
    const int64_t nLignes = nGetNbLignes();
    if (n < 0) return nLignes;
    int64_t r = 0;
    for (; n > 0 && r < nLignes; --n) {
      const CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(r);
      r += pclNoeud ? int64_t{pclNoeud->nDescendants} + 1 : 1;
    }
    return std::min(r, nLignes);
  }
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nParent);
  return pclNoeud ? nParent + pclNoeud->nDecalageEnfant(n) : nParent;
}

int64_t CChampTableHierarchique::nLigneNoeud(const CNoeudTableHierarchique* pclNoeud) {
  // The rows before a node: those of its previous siblings' branches, then its parent's row and the same above.
  int64_t r = 0;
  for (const CNoeudTableHierarchique* p = pclNoeud; p; p = p->pclParent) {
    r += p->nLignesAvant(true);
    if (p->pclParent) ++r;
  }
  return r;
}

// ---- The rows shown

int64_t CChampTableHierarchique::nGetNbLignesAffichees(int64_t n) {
  if (bEstVide() || n <= 0) return 0;
  int64_t k = 0;
  for (int64_t r = 0; r < n;) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    if (!pclNoeud) break;
    ++k;
    r += pclNoeud->bDeplie() ? 1 : int64_t{pclNoeud->nDescendants} + 1;
  }
  return k;
}

int64_t CChampTableHierarchique::nGetLigneAffichee(int64_t k) {
  if (k <= 0) return 0;
  const int64_t nLignes = m_tabLignes.nNombre();
  for (int64_t r = 0; r < nLignes;) {
    const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
    r += !pclNoeud || pclNoeud->bDeplie() ? 1 : int64_t{pclNoeud->nDescendants} + 1;
    if (--k == 0) return r;
  }
  return nLignes;
}

int64_t CChampTableHierarchique::nLigneSuivante(int64_t nLigne, uint32_t nDrapeaux) {
  const int64_t nLignes = nGetNbLignes();
  const bool bSauteAttributs = (nDrapeaux & (ox::kRowStepSkipAttributes | ox::kRowStepSkipAttributesToo)) != 0;
  if (!bSauteAttributs) {
    const CNoeudTableHierarchique* pclNoeud = bEstLigneSpeciale(nLigne) ? nullptr : pclGetNoeudLigne(nLigne);
    // A collapsed branch is stepped over whole, whatever its descendants' own states.
    int64_t r =
        nLigne + (pclNoeud && !pclNoeud->bDeplie() && pclNoeud->bAEnfants() ? int64_t{pclNoeud->nDescendants} + 1 : 1);
    while (r < nLignes && (!bLigneVisible(r) || bLigneMasquee(r, pclGetLigne(r)))) ++r;
    return r;
  }
  // A walk that keeps off rows: the first row shown whose cell of the edited column the table lets the keyboard
  // reach, -1 at the end.
  for (int64_t r = nLigne + 1; r < nLignes; ++r) {
    if (const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r); pclNoeud && !pclNoeud->bAscendantsDeplies()) {
      // The rows under a hidden node are hidden too.
      r += pclNoeud->nDescendants;
      continue;
    }
    if (!bCelluleAEviter(r, m_nColonneSaisie, nDrapeaux)) return r;
    if (bEstDerniereLigne(r)) return -1;
  }
  return -1;
}

int64_t CChampTableHierarchique::nLignePrecedente(int64_t nLigne, uint32_t nDrapeaux) {
  const bool bSauteAttributs = (nDrapeaux & (ox::kRowStepSkipAttributes | ox::kRowStepSkipAttributesToo)) != 0;
  for (int64_t r = nLigne - 1; r >= 0; --r) {
    if (!bLigneVisible(r)) continue;
    if (bSauteAttributs ? bCelluleAEviter(r, m_nColonneSaisie, nDrapeaux) : bLigneMasquee(r, pclGetLigne(r))) continue;
    return r;
  }
  return -1;
}

// ---- Links made again from the row order

void CChampTableHierarchique::RelieNoeuds(int64_t nLignes) { nRelieBranche(nullptr, 0, nLignes); }

int64_t CChampTableHierarchique::nRelieBranche(CNoeudTableHierarchique* /*pclParent*/, int64_t nPremiere,
                                               int64_t nFin) {
  // One pass in row order: every node is chained after the last child seen of its parent (or after the last
  // top-level node), then the counts are summed from the last row up. Linear in the rows, whatever the depth.
  nFin = std::min<int64_t>(nFin, m_tabLignes.nNombre());
  for (int64_t r = nPremiere; r < nFin; ++r)
    if (CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(r)) {
      pclNoeud->pclDernierFils = pclNoeud->pclPrecedent = pclNoeud->pclSuivant = nullptr;
      pclNoeud->nDescendants = 0;
      pclNoeud->LibereIndex();
    }
  CNoeudTableHierarchique* pclDerniereRacine = nullptr;
  for (int64_t r = nPremiere; r < nFin; ++r) {
    CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(r);
    if (!pclNoeud) continue;
    CNoeudTableHierarchique*& pclAvant = pclNoeud->pclParent ? pclNoeud->pclParent->pclDernierFils : pclDerniereRacine;
    pclNoeud->pclPrecedent = pclAvant;
    if (pclAvant) pclAvant->pclSuivant = pclNoeud;
    pclAvant = pclNoeud;
  }
  for (int64_t r = nFin - 1; r >= nPremiere; --r)
    if (CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(r); pclNoeud && pclNoeud->pclParent)
      pclNoeud->pclParent->nDescendants += 1 + pclNoeud->nDescendants;
  return nFin - nPremiere;
}

void CChampTableHierarchique::AvantLigneGardeeFiltre(const ox::RowRecord& ligne) {
  // A row that passes brings its whole ancestor chain back before it, in tree order.
  ox::ReconstructionFiltreArbre& reconstruction = m_reconstructionFiltre;
  if (m_tabLignes.nNombre() == 0) {
    reconstruction.places.clear();
    reconstruction.indices.clear();
    for (int32_t i = 0; i < m_tabLignesEcartees.nNombre(); ++i)
      reconstruction.indices.emplace(static_cast<const CNoeudTableHierarchique*>(m_tabLignesEcartees[i].pDonnees), i);
  }
  const auto* pclNoeud = static_cast<const CNoeudTableHierarchique*>(ligne.pDonnees);
  if (!pclNoeud) return;
  std::vector<const CNoeudTableHierarchique*> manquants;
  for (const CNoeudTableHierarchique* p = pclNoeud->pclParent; p && !reconstruction.places.count(p); p = p->pclParent)
    manquants.push_back(p);
  for (auto it = manquants.rbegin(); it != manquants.rend(); ++it) {
    const auto trouve = reconstruction.indices.find(*it);
    if (trouve == reconstruction.indices.end()) continue;
    m_tabLignes.Ajoute(m_tabLignesEcartees[trouve->second]);
    reconstruction.places.insert(*it);
  }
  reconstruction.places.insert(pclNoeud);
}

void CChampTableHierarchique::AjouteLigneReserve(int64_t nLigne) {
  if (!m_bReserveActive || nLigne < 0 || nLigne >= m_tabLignes.nNombre()) return;
  const ox::RowRecord& ligne = m_tabLignes[static_cast<int32_t>(nLigne)];
  const auto* pclNoeud = static_cast<const CNoeudTableHierarchique*>(ligne.pDonnees);
  if (!pclNoeud || !pclNoeud->pclParent) {
    m_tabLignesEcartees.Ajoute(ligne);
    return;
  }
  // After the parent's branch as the store holds it, rather than right after the parent: the store stays in tree
  // order and the new child stays the last of its siblings when every row comes back.
  const int32_t n = m_tabLignesEcartees.nNombre();
  for (int32_t i = 0; i < n; ++i)
    if (m_tabLignesEcartees[i].pDonnees == pclNoeud->pclParent) {
      int32_t j = i + 1;
      while (j < n) {
        const auto* pclSuivant = static_cast<const CNoeudTableHierarchique*>(m_tabLignesEcartees[j].pDonnees);
        if (!pclSuivant || !pclSuivant->bEstDescendantDe(pclNoeud->pclParent)) break;
        ++j;
      }
      m_tabLignesEcartees.Insere(ligne, j);
      return;
    }
  m_tabLignesEcartees.Insere(ligne, 0);
}

void CChampTableHierarchique::ApresChangementLignesFiltre() {
  m_reconstructionFiltre.places.clear();
  m_reconstructionFiltre.indices.clear();
  m_nNbLignes = m_tabLignes.nNombre();
  RelieNoeuds(m_tabLignes.nNombre());
}
