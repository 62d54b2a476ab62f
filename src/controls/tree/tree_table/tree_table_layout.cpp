// The tree column's layout and the rows' heights of a hierarchical table: one indentation box per level, the expand
// mark's box, the node's own width (its image span), and no room for the rows of collapsed branches.
#include <algorithm>

#include "controls/tree/tree_table/tree_table.h"

// ---- Widths of the levels, at 96 dpi

int32_t CChampTableHierarchique::nLargeurDefaut96() const {
  const int32_t n = m_nIndentationDefaut == ox::kNodeIndentDefault ? m_nIndentationIntegree : m_nIndentationDefaut;
  return n == 0 ? ox::kTreeIndentBuiltIn : n;
}

int32_t CChampTableHierarchique::nLargeurRacines96() {
  return nMarquesRacines() != ox::kTreeTopMarksNone ? ox::kTreeTopLevelMarks : 0;
}

int32_t CChampTableHierarchique::nLargeurNiveau96(const CNoeudTableHierarchique* pclNoeud) {
  // An inherited width (0) is looked for at the grandparent, the parent passed over, and so on up; past the top
  // the top level's width applies.
  for (const CNoeudTableHierarchique* p = pclNoeud; p;) {
    if (p->nIndentation == ox::kNodeIndentDefault) return nLargeurDefaut96();
    if (p->nIndentation != ox::kNodeIndentInherited) return p->nIndentation;
    p = p->pclParent ? p->pclParent->pclParent : nullptr;
  }
  return nLargeurRacines96();
}

ox::DispositionNoeud CChampTableHierarchique::dispositionLigne(int64_t nLigne) {
  return dispositionNoeud(pclGetNoeudLigne(nLigne));
}

ox::DispositionNoeud CChampTableHierarchique::dispositionNoeud(const CNoeudTableHierarchique* pclNoeud) {
  ox::DispositionNoeud disposition;
  if (!pclNoeud) return disposition;
  disposition.nNiveau = pclNoeud->nNiveau();
  // Each ancestor's level is laid out with its own parent's width, the top level with the top-level value.
  int32_t nDecalage = 0;
  for (const CNoeudTableHierarchique* a = pclNoeud->pclParent; a; a = a->pclParent)
    nDecalage += a->pclParent ? nLargeurNiveau96(a->pclParent) : nLargeurRacines96();
  disposition.nDecalage = nDpiDepuis96(nDecalage);
  const CNoeudTableHierarchique* pclParent = pclNoeud->pclParent;
  int32_t nMarque = pclParent ? nDpiDepuis96(nLargeurNiveau96(pclParent)) : nDpiDepuis96(nLargeurRacines96());
  if (pclParent && pclParent->nIndentation == ox::kNodeIndentInherited)
    nMarque = std::max(nMarque, nDpiDepuis96(ox::kTreeTopLevelMarks));
  disposition.nLargeurMarque = nMarque;
  disposition.nLargeurPropre =
      nDpiDepuis96(pclNoeud->nIndentation == ox::kNodeIndentDefault ? nLargeurDefaut96() : pclNoeud->nIndentation);
  disposition.bParentSansLargeur = pclParent && pclParent->nIndentation == ox::kNodeIndentInherited;
  return disposition;
}

int32_t CChampTableHierarchique::nZoneArbre(int64_t nLigne) {
  return dispositionLigne(nLigne).nZoneArbre(nDpiDepuis96(ox::kTreeMargin));
}

int32_t CChampTableHierarchique::nLargeurPartieArbre(int64_t nLigne, int32_t nColonne) {
  if (!bEstColonneArbre(nColonne) || !pclGetNoeudLigne(nLigne)) return 0;
  return nZoneArbre(nLigne);
}

bool CChampTableHierarchique::bZoneMarque(int64_t nLigne, int32_t& nDebut, int32_t& nLargeur) {
  const ox::DispositionNoeud d = dispositionLigne(nLigne);
  nDebut = nLargeur = 0;
  if (d.nNiveau < 0 || (d.nNiveau == 0 && nMarquesRacines() == ox::kTreeTopMarksNone)) return false;
  nDebut = d.nDecalage;
  nLargeur = d.nLargeurMarque;
  return nLargeur > 0;
}

bool CChampTableHierarchique::bZoneImage(int64_t nLigne, int32_t& nDebut, int32_t& nLargeur) {
  const ox::DispositionNoeud d = dispositionLigne(nLigne);
  nDebut = nLargeur = 0;
  if (d.nNiveau < 0 || (d.nNiveau == 0 && nMarquesRacines() != ox::kTreeTopMarksAndImages)) return false;
  nDebut = d.nDecalage + d.nLargeurMarque;
  nLargeur = d.nLargeurPropre;
  return nLargeur > 0;
}

// ---- Rows shown above the view, and the stripes

int64_t CChampTableHierarchique::nGetAfficheesAuDessus() {
  if (m_nAfficheesAuDessus < 0 || m_nPremiereAfficheesAuDessus != m_nPremiereLigneVisible) {
    m_nAfficheesAuDessus = nGetNbLignesAffichees(m_nPremiereLigneVisible);
    m_nPremiereAfficheesAuDessus = m_nPremiereLigneVisible;
  }
  return m_nAfficheesAuDessus;
}

int64_t CChampTableHierarchique::nLigneAlternance(int64_t nLigne) {
  if (nLigne < 0 || bEstLigneSpeciale(nLigne)) return nLigne;
  const int64_t nPremiere = m_nPremiereLigneVisible;
  if (nLigne < nPremiere) return nGetNbLignesAffichees(nLigne);
  // The rows in view are few: those shown between the first one and the row are counted.
  int64_t k = nGetAfficheesAuDessus();
  for (int64_t r = nPremiere; r >= 0 && r < nLigne; r = nLigneSuivante(r, 0)) ++k;
  return k;
}

// ---- Heights

int32_t CChampTableHierarchique::nHauteurLigneSimple(int64_t nLigne) {
  // A row of a collapsed branch stays in the rows without room.
  if (nLigne >= 0 && !bEstLigneSpeciale(nLigne) && !bLigneVisible(nLigne)) return 0;
  return CChampTable::nHauteurLigneSimple(nLigne);
}

int64_t CChampTableHierarchique::nLignesSansPlaceApres(int64_t nLigne) {
  if (nLigne < 0 || bEstLigneSpeciale(nLigne) || bRupturesActives()) return 0;
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud || pclNoeud->bDeplie() || pclNoeud->nDescendants <= 0) return 0;
  // The branch ends where the node's count says: its last row is under the node, the row after it is not.
  const int64_t nDerniere = nLigne + pclNoeud->nDescendants;
  const CNoeudTableHierarchique* pclDerniere = pclGetNoeudLigne(nDerniere);
  if (!pclDerniere || !pclDerniere->bEstDescendantDe(pclNoeud)) return 0;
  const CNoeudTableHierarchique* pclApres = pclGetNoeudLigne(nDerniere + 1);
  if (pclApres && pclApres->bEstDescendantDe(pclNoeud)) return 0;
  return pclNoeud->nDescendants;
}

// ---- The vertical bar over the shown rows

void CChampTableHierarchique::GetBornesDefilement(int64_t& nMax, int32_t& nPage) {
  const int64_t N = nGetNbLignes();
  if (m_bDefilementHauteurs && nGetModeContenu() != ox::kListRowsInMemory && N > 0) {
    CChampTable::GetBornesDefilement(nMax, nPage);
    const int32_t h0 = std::max(nHauteurLigne(0), 1);
    nMax = std::max<int64_t>(nHauteurLignes(0, N, 0) / h0 - 1, 0);
    return;
  }
  if (bDefilementPixelActif() || !pclGetNoeudLigne(0)) {
    CChampTable::GetBornesDefilement(nMax, nPage);
    return;
  }
  RECT client{};
  GetRectClient(client);
  const int32_t nParPage = std::max<int32_t>((client.bottom - client.top) / std::max(nHauteurLigneOrdinaire(), 1), 1);
  // The range never cuts off the shown rows from the first one in view.
  int64_t nAffichees = nGetNbLignesAffichees(N);
  nAffichees = std::max(nAffichees, nGetAfficheesAuDessus() + nParPage);
  nMax = std::max<int64_t>(nAffichees - 1, 0);
  nPage = nParPage;
}

int64_t CChampTableHierarchique::nIndexVisibleDeLigne(int64_t nLigne) {
  if (!pclGetNoeudLigne(0)) return nLigne;
  return nLigne == m_nPremiereLigneVisible ? nGetAfficheesAuDessus() : nGetNbLignesAffichees(nLigne);
}

int64_t CChampTableHierarchique::nLignesAfficheesEnVue() {
  const int64_t nPremiere = m_nPremiereLigneVisible;
  int64_t nDansVue = 0;
  const int64_t nFin = nPremiere + m_nNbLignesAffichees;
  for (int64_t r = nPremiere; r >= 0 && r < nFin; r = nLigneSuivante(r, 0)) ++nDansVue;
  if (!bDerniereLigneEntiere(nPremiere) && nDansVue > 1) --nDansVue;
  return nDansVue;
}

int64_t CChampTableHierarchique::nDerniereLigneVisibleDepuis(int64_t nPremiere, bool bDispositionStockee) {
  const int64_t N = nGetNbLignes();
  if (!pclGetNoeudLigne(0) || nPremiere < 0 || nPremiere >= N || (nPremiere == 0 && bAHistoriqueSelection()))
    return CChampTable::nDerniereLigneVisibleDepuis(nPremiere, bDispositionStockee);
  // The view spans row indexes, the hidden rows of collapsed branches among them: what it holds is its shown rows,
  // less a cut last one, and from another first row the same number of shown rows.
  int64_t nDansVue = 0;
  const int64_t nFin = m_nPremiereLigneVisible + m_nNbLignesAffichees;
  for (int64_t r = m_nPremiereLigneVisible; r >= 0 && r < nFin && r < N; r = nLigneSuivante(r, 0)) ++nDansVue;
  const bool bPartielle = bDispositionStockee ? m_bDerniereLignePartielle != 0 : !bDerniereLigneEntiere(nPremiere);
  if (bPartielle && nDansVue > 1 && m_nNbLignesAffichees >= m_nNbLignesPage) --nDansVue;
  int64_t r = nPremiere;
  for (int64_t k = 1; k < nDansVue; ++k) {
    const int64_t s = nLigneSuivante(r, 0);
    // Past the last shown row: as many rows past the end as the view still has room for.
    if (s <= r || s >= N) return N - 1 + (nDansVue - k);
    r = s;
  }
  return r;
}

int32_t CChampTableHierarchique::nGetPasPageHaut() {
  const int64_t nPremiere = m_nPremiereLigneVisible;
  if (nPremiere <= 0) return 0;
  const int64_t nDansVue = nLignesAfficheesEnVue();
  int64_t r = nPremiere;
  for (int64_t k = 0; k < std::max<int64_t>(nDansVue, 1) && r > 0; ++k) {
    const int64_t p = nLignePrecedente(r, 0);
    if (p < 0) {
      r = 0;
      break;
    }
    r = p;
  }
  return static_cast<int32_t>(nPremiere - r);
}

int32_t CChampTableHierarchique::nGetPasPageBas() {
  const int64_t nPremiere = std::max<int64_t>(m_nPremiereLigneVisible, 0);
  const int64_t nNombre = nGetNbLignes();
  if (nPremiere >= nNombre) return 0;
  // The last whole shown row (where a page down's caret goes), then the shown row after it; a first row taller
  // than the view still moves on by one shown row.
  int64_t nBas = nGetDerniereLigneVisible();
  if (nBas < nPremiere) nBas = nPremiere;
  int64_t nApres = nLigneSuivante(nBas, 0);
  // No shown row after the page: the step reaches past the last row, and the view goes to its end.
  if (nApres <= nBas) nApres = nNombre;
  return static_cast<int32_t>(std::min<int64_t>(nApres - nPremiere, INT32_MAX));
}
