// Rows going into and out of a hierarchical table: a row inserted as the n-th child of a parent (also from another
// thread), a plain row between the top-level branches, and a row deleted with its whole branch.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/base/keep_alive.h"
#include "controls/base/standard_controller.h"
#include "controls/tree/tree_table/tree_table.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace {
// An insertion asked on another thread, run on the window's thread (private message 0x779): the sender waits, so
// its values stay valid until the row is in.
struct AppelInsertionFils {
  const CValeur* pValeurs = nullptr;
  int64_t nParent = -1;
  int64_t nPosition = -1;
  uint32_t nMode = 0;
  int64_t nResultat = -1;
};

LRESULT InsereFilsSurThread(CChamp& champ, LPARAM lParam) {
  auto& appel = *reinterpret_cast<AppelInsertionFils*>(lParam);
  if (auto* pclArbre = dynamic_cast<CChampTableHierarchique*>(&champ))
    appel.nResultat = pclArbre->nInsereFils(appel.pValeurs, appel.nParent, appel.nPosition, appel.nMode);
  return 0;
}
}  // namespace

int64_t CChampTableHierarchique::SetParentInsertion(int64_t nLigne) {
  return std::exchange(m_nParentInsertion, nLigne);
}

int64_t CChampTableHierarchique::SetPositionInsertion(int64_t nPosition) {
  return std::exchange(m_nPositionInsertion, nPosition);
}

int64_t CChampTableHierarchique::nInsereFils(const CValeur* pValeurs, int64_t nParent, int64_t nPosition,
                                             uint32_t nMode) {
  if (bThreadDifferent() && hGetHwnd()) {
    static const bool bEnregistree = (ox::EnregistreFonctionThread(&InsereFilsSurThread), true);
    (void)bEnregistree;
    AppelInsertionFils appel{pValeurs, nParent, nPosition, nMode};
    SendMessageW(hGetHwnd(), ox::kMessageCallOnThread, reinterpret_cast<WPARAM>(&InsereFilsSurThread),
                 reinterpret_cast<LPARAM>(&appel));
    return appel.nResultat;
  }
  if (!pValeurs) return -1;
  // The rows scroll by rows while the insertion runs.
  const int32_t bDefilementPixel = std::exchange(m_bDefilementPixel, 0);
  const int64_t nAncienParent = std::exchange(m_nParentInsertion, nParent < 0 ? -1 : nParent);
  const int64_t nAnciennePosition = std::exchange(m_nPositionInsertion, nPosition);
  m_bInsertionEnCours = 1;
  const int64_t nCible = nGetPositionFils(nParent < 0 ? -1 : nParent, nPosition);
  // The code of a new current row (a tree that reads its source makes the row current) may let the tree go.
  const ox::KeepAlive alive(*this);
  const int64_t nLigne = nInsereLigneMemoire(pValeurs, nCible, nMode);
  if (!alive.Continue()) return nLigne;
  if (nLigne != -1) ApresAjoutLigne(pValeurs, nLigne);
  if (!alive.Continue()) return nLigne;
  m_bInsertionEnCours = 0;
  m_bDefilementPixel = bDefilementPixel;
  m_nParentInsertion = nAncienParent;
  m_nPositionInsertion = nAnciennePosition;
  if (nLigne != -1 && hGetHwnd() && bEstVisible()) MetAJourAscenseurs();
  return nLigne;
}

int64_t CChampTableHierarchique::nAjouteFils(const CValeur* pValeurs, int64_t nParent, uint32_t nMode) {
  return nInsereFils(pValeurs, nParent, -1, nMode);
}

int64_t CChampTableHierarchique::nAjouteFilsTexte(int32_t nParent, const wchar_t* pszTexte) {
  // The values are cut straight from the text: no buffer bounds its length.
  std::vector<CValeur> valeurs(static_cast<size_t>(std::max(m_nNbColonnes, 1)));
  DecoupeTexteLigne(pszTexte, 0, valeurs.data());
  return nAjouteFils(valeurs.data(), nParent, ox::kTreeAddChildMode);
}

int64_t CChampTableHierarchique::nInsereLigne(const CValeur* pValeurs, int64_t nLigne, uint32_t nOptions) {
  return nInsereLigneArbre(pValeurs, nLigne, nOptions, nullptr);
}

int64_t CChampTableHierarchique::nInsereLigneArbre(const CValeur* pValeurs, int64_t nLigne, uint32_t nOptions,
                                                   CXError* pclErreur) {
  if (m_nModeContenu == ox::kListRowsBound || !pValeurs) return -1;
  const CNoeudTableHierarchique* pclNoeud = nLigne > 0 && nLigne < nGetNbLignes() ? pclGetNoeudLigne(nLigne) : nullptr;
  if (pclNoeud && pclNoeud->pclParent) {
    if (pclErreur) {
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTreeRowInsideBranch);
      return -1;
    }
    throw _CXErrorModule1(ox::kErrorTreeRowInsideBranch);
  }
  // With a kept sort, the row goes to its sorted place among the top-level nodes, after their branches.
  nLigne = std::clamp<int64_t>(nLigne, 0, nGetNbLignes());
  CTableau<ox::CleTriTable> cles(4);
  if (bGetTriConserve(cles)) {
    const int64_t nAvant = nPositionTrieeFils(pValeurs, 0, 0, nGetNbLignes());
    nLigne = nAvant >= 0 ? nGetPositionFils(-1, nAvant) : nGetNbLignes();
  }
  const int64_t nAncienParent = std::exchange(m_nParentInsertion, -1);
  const ox::KeepAlive alive(*this);
  const int64_t nInseree = nInsereLigneMemoire(pValeurs, nLigne, nOptions);
  if (!alive.Continue()) return nInseree;
  m_nParentInsertion = nAncienParent;
  if (nInseree != -1) ApresAjoutLigne(pValeurs, nInseree);
  return nInseree;
}

// ---- Deleting

bool CChampTableHierarchique::bSupprimeLigne(int64_t nLigne, int32_t nGenre, CXError* pclErreur) {
  const bool bCurseur = nLigne == m_nLigneCurseur && nGetType() == ox::nIdType(ox::ControlType::TreeView);
  return bSupprimeBranche(nLigne, bCurseur, nGenre, pclErreur);
}

void CChampTableHierarchique::SupprimeDescendants(int64_t nLigne, CNoeudTableHierarchique& noeud) {
  // The whole branch below the row goes in one move: each node is freed from the last row up (so it is a leaf when
  // it goes) without touching the counts above, which then lose the branch at once.
  const int32_t nDescendants = noeud.nDescendants;
  if (nDescendants <= 0) return;
  SupprimePlageLignes(nLigne + 1, nDescendants, ox::kTreeFreeInBranch);
  noeud.pclDernierFils = nullptr;
  noeud.nDescendants = 0;
  noeud.LibereIndex();
  noeud.AjouteAuxAscendants(-nDescendants);
}

void CChampTableHierarchique::RelitAscendantsLigneEnCours() {
  if (m_nModeContenu == ox::kListRowsInMemory || !m_clLiaison.bEstLiee() || m_sSource.pszOuVide()[0] == L':' ||
      bSourceRecursive())
    return;
  const int64_t nLigne = m_nLigneCurseur;
  if (nLigne < 0 || nLigne >= nGetNbLignes() || bEstLigneEnAjout(nLigne) || bEstLigneSaisie(nLigne)) return;
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return;
  // The rows are taken first: a re-read replaces a row's cells, never its node.
  std::vector<int64_t> ancetres;
  for (const CNoeudTableHierarchique* p = pclNoeud->pclParent; p; p = p->pclParent)
    if (const int64_t nParent = nLigneNoeud(p); nParent >= 0) ancetres.push_back(nParent);
  const ox::KeepAlive alive(*this);
  for (const int64_t nParent : ancetres) {
    const bool bRelue = m_clLiaison.bRelitLigne(nParent, 0);
    if (!alive.Continue()) return;
    if (bRelue && hGetHwnd()) RedessineLigne(nParent, 0);
  }
}

bool CChampTableHierarchique::bSupprimeDescendantsLigne(int64_t nLigne) {
  if (m_nModeContenu == ox::kListRowsBound) return false;
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud || pclNoeud->nDescendants == 0) return true;
  if (m_bEnSaisie && m_nLigneCurseur > nLigne && m_nLigneCurseur <= nLigne + pclNoeud->nDescendants)
    TermineSaisieCellule(0);
  SupprimeDescendants(nLigne, *pclNoeud);
  if (hGetHwnd()) Rafraichit();
  return true;
}

void CChampTableHierarchique::FinDeplacementSource() {
  // The table's deletion of the selection, row by row from the last up, takes each row's branch with it.
  const ox::KeepAlive alive(*this);
  CChampTable::SupprimeSelection();
  if (alive.Continue()) ApresDeplacementSource();
}

bool CChampTableHierarchique::bSupprimeBranche(int64_t nLigne, bool bCurseur, int32_t nGenre, CXError* pclErreur) {
  if (bEstLigneSpeciale(nLigne) || bEstLigneSaisie(nLigne)) return false;
  // The tree's nodes live in its memory rows: a table that reads the binding's cache alone has none to delete.
  if (m_nModeContenu == ox::kListRowsBound) return false;
  if (!bVerifieIndiceLigne(nLigne, ox::kRowCheckMustExist, pclErreur)) return false;
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  // Rows read from a data file take their records with them, the descendants' first, from the last one up (each is
  // a leaf by the time it goes); the first record that the engine refuses stops the deletion there.
  const bool bSurFichier =
      m_nModeContenu == ox::kListRowsFromSource && m_clLiaison.bLieeFichier() && m_clLiaison.bEstLiee();
  if (bSurFichier && pclNoeud) {
    for (int64_t r = nLigne + pclNoeud->nDescendants; r > nLigne; --r)
      if (!bSupprimeBranche(r, false, nGenre, pclErreur)) return false;
  }
  // An in-place edit on the caret row, or on a row of the branch that goes with it, ends first; a check box being
  // edited opens again afterwards.
  bool bCaseEditee = false;
  int32_t nColonneEditee = -1;
  const int64_t nDerniere = nLigne + (pclNoeud ? int64_t{pclNoeud->nDescendants} : 0);
  if (m_bEnSaisie && m_nLigneCurseur >= nLigne && m_nLigneCurseur <= nDerniere) {
    nColonneEditee = m_nColonneSaisie;
    bCaseEditee = bIndiceColonneValide(nColonneEditee) &&
                  pclGetColonne(nColonneEditee)->nGetTypeCellule() == ox::kColumnKindCheckBox;
    TermineSaisieCellule(0);
  }
  if (bSurFichier) {
    // Each level's records lie in the level's own file: the binding deletes the row's record there, then goes back
    // to level 0.
    const ox::KeepAlive alive(*this);
    NommeNiveauLiaison(nLigne);
    const bool bSupprimee = CChampTable::bSupprimeLigne(nLigne, nGenre, pclErreur);
    if (!alive.Continue()) return bSupprimee;
    NommeNiveauLiaison(-1);
    if (!bSupprimee) return false;
    RelitAscendantsLigneEnCours();
    if (!alive.Continue()) return true;
  } else {
    if (pclNoeud) SupprimeDescendants(nLigne, *pclNoeud);
    if (!bSupprimeLigneMemoire(nLigne)) return false;
  }
  if (bCurseur && !bEstVide()) {
    const int64_t n = nGetNbLignes();
    SelectionneEtAffiche(std::min(nLigne, n - 1));
  }
  if (bCaseEditee && !bEstVide()) bEntreSaisieCellule(std::min(nLigne, nGetNbLignes() - 1), nColonneEditee, 0, 0);
  if (hGetHwnd()) Rafraichit();
  return true;
}
