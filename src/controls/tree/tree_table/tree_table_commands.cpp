// What the user does to the tree of a hierarchical table: the keys that open, close and climb it, the press on an
// expand mark, the double click that toggles a node, and the context menu's item that opens or closes everything.
#include <windows.h>

#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "controls/tree/tree_table/tree_table.h"

namespace {
bool bCtrlEnfonce() { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }
// A row whose flags carry this reachability mark is not toggled by a double click.
constexpr uint32_t kLigneMarqueAtteinte = 0x80;
}  // namespace

// ---- Keys

bool CChampTableHierarchique::bToucheArbre(const ox::KeyEvent& evenement) {
  if (evenement.nMessageTouche != WM_KEYDOWN) return false;
  return bTraiteToucheArbre(static_cast<int32_t>(evenement.nCodeTouche));
}

bool CChampTableHierarchique::bTraiteToucheArbre(int32_t nTouche) {
  // With Ctrl, the keypad's plus and 0 are the table's commands, never the tree's.
  if (bCtrlEnfonce() && (nTouche == VK_ADD || nTouche == VK_NUMPAD0)) return false;
  if (bEstDroiteAGauche() && (nTouche == VK_LEFT || nTouche == VK_RIGHT))
    nTouche = nTouche == VK_LEFT ? VK_RIGHT : VK_LEFT;
  const int64_t nLigne = nGetLigneSelectionnee(0);
  const ox::KeepAlive alive(*this);
  switch (nTouche) {
    case VK_LEFT: {
      const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
      if (pclNoeud && !(pclNoeud->bAEnfants() && pclNoeud->bDeplie()) && pclNoeud->pclParent) {
        // A child that is not an open branch: the caret climbs to its parent, once an edit under way has passed
        // its checks and ended; an edit that refuses keeps the caret where it is.
        if (m_bEnSaisie) {
          if (!bValideCellule() || !alive.Continue()) return true;
          if (m_bEnSaisie) TermineSaisieCellule(0);
          if (!alive.Continue()) return true;
        }
        // With the editor closed, the row is left through its checks and exit code before the caret climbs.
        if (!bValideSortieSansEditeur(nGetLigneParent(nLigne)) || !alive.Continue()) return true;
        AllerAuParent(nLigne);
        return true;
      }
      EnrouleNoeud(nLigne, true);
      if (alive.Continue()) ApresToucheExpansion(nLigne, 1);
      return true;
    }
    case VK_RIGHT:
    case VK_MULTIPLY:
    case VK_ADD:
      DerouleNoeud(nLigne, true);
      if (alive.Continue()) ApresToucheExpansion(nLigne, 1);
      return true;
    case VK_SUBTRACT:
      EnrouleNoeud(nLigne, true);
      if (alive.Continue()) ApresToucheExpansion(nLigne, 1);
      return true;
    default:
      return false;
  }
}

void CChampTableHierarchique::AllerAuParent(int64_t nLigne) {
  const int64_t nParent = nGetLigneParent(nLigne);
  if (nParent < 0) return;
  SetLigneCurseur(nParent, 0);
  AppliqueSelectionCurseur();
  if (nParent < m_nPremiereLigneVisible) {
    SetPremiereLigne(nParent, 0);
    Rafraichit();
    InvalideTout(0);
  }
}

// ---- The mouse

bool CChampTableHierarchique::bBoutonEnfonceArbre(const ox::MouseEvent& evenement) {
  const int64_t nLigne = nGetLigneEnPoint(evenement.x, evenement.y);
  if (nLigne < 0 || !bIndiceColonneValide(m_nColonneArbre)) return false;
  const int32_t nColonne = nGetColonneCelluleEnPoint(evenement.x, evenement.y);
  if (nColonne != m_nColonneArbre) return false;
  const RECT colonne = rcGetColonne(m_nColonneArbre, ox::kTableStripScrolled | ox::kTableStripLeftToRight);
  return bClicMarque(nLigne, nColonne, evenement.x - colonne.left);
}

bool CChampTableHierarchique::bClicMarque(int64_t nLigne, int32_t nColonne, int32_t x) {
  if (nColonne != m_nColonneArbre || nLigne < 0 || nLigne >= nGetNbLignes() || bEstLigneSpeciale(nLigne) || x < 0)
    return false;
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return false;
  int32_t nDebut = 0, nLargeur = 0;
  if (!bZoneMarque(nLigne, nDebut, nLargeur)) return false;
  const ox::KeepAlive alive(*this);
  if (pclNoeud->bExpansionEnAttente()) {
    if (!bExecuteExpansion(pclNoeud, nLigne) || !alive.Continue()) return false;
    pclNoeud = pclGetNoeudLigne(nLigne);
    if (!pclNoeud) return false;
  }
  // A leaf has no mark to press: the press is the row's.
  if (!pclNoeud->bAEnfants()) return false;
  if (x > nDebut && x < nDebut + nLargeur) {
    if (m_bEnSaisie && bIndiceColonneValide(m_nColonneSaisie) &&
        pclGetColonne(m_nColonneSaisie)->nGetTypeCellule() == ox::kColumnKindCheckBox) {
      TermineSaisieCellule(0);
    } else if (!bEstLigneSelectionnee(nLigne) && bActivationParMarque()) {
      // The row becomes the current one first, as a press on it would make it.
      SetLigneCurseur(nLigne, 0);
      AppliqueSelectionCurseur();
      if (!alive.Continue() || !alive.HasNativeWindow()) return true;
      if (!bEstLigneSelectionnee(nLigne) && m_nModeSelection != ox::kTableSelectionNone) return true;
    }
    BasculeNoeud(nLigne, true);
    if (!alive.Continue()) return true;
    if (hGetHwnd() && GetCapture() == hGetHwnd()) ReleaseCapture();
  }
  return x < nDebut + nLargeur;
}

bool CChampTableHierarchique::bDoubleClicArbre(const ox::MouseEvent& evenement) {
  const int64_t nLigne = nGetLigneEnPoint(evenement.x, evenement.y);
  if (nLigne < 0) return false;
  return bDoubleClicNoeud(nLigne, nGetColonneCelluleEnPoint(evenement.x, evenement.y));
}

bool CChampTableHierarchique::bDoubleClicNoeud(int64_t nLigne, int32_t nColonne) {
  if (m_bEnSaisie && !(m_nColonneSaisie == m_nColonneArbre && bIndiceColonneValide(m_nColonneArbre) &&
                       pclGetColonne(m_nColonneArbre)->nGetTypeCellule() == ox::kColumnKindCheckBox))
    return false;
  if (nColonne != m_nColonneArbre || nLigne < 0 || nLigne >= nGetNbLignes()) return false;
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if (!pclNoeud || !pclLigne || (pclLigne->nDrapeaux & kLigneMarqueAtteinte)) return false;
  const ox::KeepAlive alive(*this);
  if (pclNoeud->bExpansionEnAttente()) {
    if (!bExecuteExpansion(pclNoeud, nLigne) || !alive.Continue()) return false;
    pclNoeud = pclGetNoeudLigne(nLigne);
    if (!pclNoeud) return false;
  }
  if (!pclNoeud->bAEnfants() && !bBasculeSansFils()) return false;
  BasculeNoeud(nLigne, true);
  return true;
}

// ---- The context menu's item that opens or closes everything

bool CChampTableHierarchique::bMenuDeroulementDisponible() { return m_nModeContenu != ox::kListRowsBound; }

int32_t CChampTableHierarchique::nEtatMenuDeroulement(int64_t nLigneMenu) {
  if (bEstVide()) return ox::kTreeMenuStateNone;
  if (nLigneMenu < 0) {
    bool bAvecEnfants = false;
    const int64_t nLignes = nGetNbLignes();
    for (int64_t r = 0; r < nLignes;) {
      const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(r);
      if (!pclNoeud) break;
      if (pclNoeud->bAEnfants()) {
        bAvecEnfants = true;
        if (!pclNoeud->bToutDeplie()) return ox::kTreeMenuStateExpand;
      }
      r += int64_t{pclNoeud->nDescendants} + 1;
    }
    return bAvecEnfants ? ox::kTreeMenuStateCollapse : ox::kTreeMenuStateNone;
  }
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigneMenu);
  if (!pclNoeud || !pclNoeud->bAEnfants()) return ox::kTreeMenuStateNone;
  if (!pclNoeud->bDeplie()) return ox::kTreeMenuStateExpand;
  return pclNoeud->bToutDeplie() ? ox::kTreeMenuStateCollapse : ox::kTreeMenuStateExpand;
}

void CChampTableHierarchique::ExecuteMenuDeroulement(int64_t nLigneMenu) {
  if (nLigneMenu < 0) {
    const CNoeudTableHierarchique* pclPremier = pclGetNoeudLigne(0);
    bool bToutOuvert = pclPremier && pclPremier->bDeplie();
    for (const CNoeudTableHierarchique* p = pclPremier; p && bToutOuvert; p = p->pclSuivant)
      bToutOuvert = p->bToutDeplie();
    if (bToutOuvert)
      EnrouleTout();
    else
      DerouleTout();
    return;
  }
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigneMenu);
  if (!pclNoeud || !pclNoeud->bAEnfants()) return;
  if (pclNoeud->bDeplie() && pclNoeud->bToutDeplie())
    EnrouleBranche(nLigneMenu);
  else
    DerouleBranche(nLigneMenu);
}
