// The tree view's mouse and keys: the table's handling, with the tree view's notifications around it.
#include "controls/tree/tree_view/tree_view_controller.h"

#include "controls/base/keep_alive.h"
#include "controls/tree/tree_view/tree_view.h"

CControleurArbre::CControleurArbre(CChampArbre* pclArbre) : CControleurTable(pclArbre) {}

CChampArbre* CControleurArbre::pclGetArbre() const { return static_cast<CChampArbre*>(pclGetChamp()); }

// An inactive tree answers No before the table's handling runs, so the press neither selects nor
// notifies. After the table's handling and after each event, the guard is asked again before the
// tree is touched; once the tree or its window is gone, the answer is Yes.
ox::Handled CControleurArbre::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampArbre* pclArbre = pclGetArbre();
  if (!pclArbre || pclArbre->bEstInactif()) return ox::Handled::No;
  const ox::KeepAlive alive(*pclArbre);
  m_bClicEnAttente = 1;
  const ox::Handled reponse = CControleurTable::OnBoutonGaucheEnfonce(evenement);
  if (!alive.Continue() || !alive.HasNativeWindow()) return ox::Handled::Yes;
  // With 3 rows the click goes out here; with 0 rows it is left to the release, so an empty tree
  // does not get it twice.
  const bool bClic = m_bClicEnAttente && pclArbre->nGetNbLignes() > 0;
  // Cleared before the event goes out, so code run from the click finds no click still pending.
  m_bClicEnAttente = 0;
  if (bClic) pclArbre->nEnvoieNotification(ox::kEventClick);
  if (!alive.Continue() || !alive.HasNativeWindow()) return ox::Handled::Yes;
  if (pclArbre->pclGetPeintreArbre() && pclArbre->nTestePoint(evenement.x, evenement.y) == ox::kTreeZoneEditor) {
    pclArbre->nEnvoieNotification(ox::kEventModified);
    if (!alive.Continue() || !alive.HasNativeWindow()) return ox::Handled::Yes;
  }
  return reponse;
}

ox::Handled CControleurArbre::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampArbre* pclArbre = pclGetArbre();
  if (!pclArbre) return ox::Handled::No;
  const ox::KeepAlive alive(*pclArbre);
  const ox::Handled reponse = CControleurTable::OnBoutonGaucheRelache(evenement);
  if (!alive.Continue()) return ox::Handled::Yes;
  // The count is read after the table's handling, which may have changed the rows.
  if (pclArbre->nGetNbLignes() == 0) pclArbre->nEnvoieNotification(ox::kEventClick);
  return reponse;
}

ox::Handled CControleurArbre::OnBoutonDroitEnfonce(ox::MouseEvent& evenement) {
  CChampArbre* pclArbre = pclGetArbre();
  if (!pclArbre) return ox::Handled::No;
  const ox::KeepAlive alive(*pclArbre);
  if (pclArbre->sGetNomMenuContextuel().bEgalSansCasse(ox::kNoContextMenu)) {
    // Without a context menu the row under the mouse is selected before the right press's event.
    const int64_t nLigne = pclArbre->nGetLigneEnPoint(evenement.x, evenement.y);
    // A row already selected skips this block, so a right press inside a multiple selection does
    // not reduce it to one row.
    if (nLigne != -1 && !pclArbre->bEstLigneSelectionnee(nLigne)) {
      // The open cell entry ends while its row is still the current one; ending it can close the
      // window, hence the test that follows.
      if (pclArbre->m_bEnSaisie) pclArbre->TermineSaisieCellule(0);
      if (!alive.Continue() || !alive.HasNativeWindow()) return ox::Handled::Yes;
      pclArbre->SelectionneLigne(nLigne);
      pclArbre->SetLigneCurseur(nLigne, 0);
      pclArbre->NotifieSelection();
      if (!alive.Continue() || !alive.HasNativeWindow()) return ox::Handled::Yes;
      // The selection event may have undone the selection; the press then stops here, without the
      // table's handling or the right press's event.
      if (!pclArbre->bEstLigneSelectionnee(nLigne)) return ox::Handled::Yes;
    }
  }
  // Copied now because the event below may destroy the tree: the last line tests this handle
  // without reading the object.
  const HWND hArbre = pclArbre->hGetHwnd();
  const ox::Handled reponse = CControleurTable::OnBoutonDroitEnfonce(evenement);
  if (!alive.Continue()) return ox::Handled::Yes;
  pclArbre->nEnvoieNotification(ox::kEventRightButtonDown);
  return hArbre && IsWindow(hArbre) ? reponse : ox::Handled::Yes;
}

bool CControleurArbre::bTraiteToucheAvant(ox::KeyEvent& evenement) {
  CChampArbre* pclArbre = pclGetArbre();
  if (!pclArbre) return false;
  const ox::KeepAlive alive(*pclArbre);
  const bool bTraite = CControleurTable::bTraiteToucheAvant(evenement);
  if (!alive.Continue()) return true;
  // Sent whatever the table answered, once per key-down message, so a held space bar repeats it.
  // Nothing reads the tree afterwards, so no further guard test is needed.
  if (evenement.nMessageTouche == WM_KEYDOWN && evenement.nCodeTouche == VK_SPACE && pclArbre->bModeLibelleNoeud())
    pclArbre->nEnvoieNotification(ox::kEventModified);
  return bTraite;
}
