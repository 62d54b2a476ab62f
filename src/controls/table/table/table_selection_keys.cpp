// The keys that a table selecting cells moves its selected cell with, the check box that Space toggles, and the
// zoom reset of Ctrl+0.
#include <windows.h>

#include <algorithm>

#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
// Moves a table's single selected cell from the keyboard. The key handler starts from the first
// selected cell, derives a target row and column separately, then hands both to bAtteintCellule.
// The helpers may return a row outside the table or column -1, so that method must check the
// target before it changes the selection.
constexpr uint32_t kAltEnfonce = 0x20000000;  // the key message's context bit
// The test of a cell that the keyboard may enter.
constexpr int32_t kSaisieCelluleClavier = 2;
// The redraw of a changed selection.
constexpr uint32_t kRedessinSelection = 1;

bool bCtrlEnfonce() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }

// The next (or previous) visible column in creation order; -1 when none.
int32_t nColonneVisibleVoisine(CChampTable& table, int32_t nColonne, int32_t nPas) {
  // The index test ends the walk at either end, so nPas must not be 0: a hidden column would then
  // be tested forever.
  for (int32_t c = nColonne + nPas; table.bIndiceColonneValide(c); c += nPas)
    if (table.pclGetColonne(c)->bEstAffichee()) return c;
  return -1;
}
}  // namespace

// The first (or last) column of a row in display order that is shown, may be edited, is not disabled and is not
// covered by a merge.
int32_t CChampTable::nColonneAccessibleExtreme(int64_t nLigne, bool bDerniere) {
  for (int32_t i = 0; i < m_nNbColonnes; ++i) {
    // Display positions are walked from the wanted end: with 5 columns and bDerniere, i = 0 reads
    // position 4.
    const int32_t c = nGetColonneAffichee(bDerniere ? m_nNbColonnes - 1 - i : i);
    if (c >= 0 && m_tabColonnes[c]->bEstAffichee() && bCelluleSaisissable(nLigne, c, kSaisieCelluleClavier) &&
        !bCelluleInaccessible(nLigne, c))
      return c;
  }
  return -1;
}

int64_t CChampTable::nLigneCelluleClavier(int64_t nLigne, uint32_t nTouche, bool bCtrl) {
  const int64_t nDerniere = nGetDerniereLigne();
  switch (nTouche) {
    case VK_PRIOR:
      // Paging is clamped: from row 3 with 10 rows shown, 3 - 10 = -7 becomes 0.
      return std::max<int64_t>(nLigne - m_nNbLignesAffichees, 0);
    case VK_NEXT:
      return std::min<int64_t>(nLigne + m_nNbLignesAffichees, nDerniere);
    case VK_UP:
      // A single step is not clamped: Up on row 0 gives -1, which is left to the row check in
      // bAtteintCellule.
      return bCtrl ? 0 : nLigne - 1;
    case VK_DOWN:
      return bCtrl ? nDerniere : nLigne + 1;
    case VK_HOME:
      return bCtrl ? 0 : nLigne;
    case VK_END:
      return bCtrl ? nDerniere : nLigne;
    default:
      return nLigne;
  }
}

bool CChampTable::bDeplaceCelluleClavier(ox::KeyEvent& evenement) {
  if (m_tabCellulesSelectionnees.nNombre() == 0) return false;
  const int64_t r = m_tabCellulesSelectionnees[0].nLigne;
  const int32_t c = m_tabCellulesSelectionnees[0].nColonne;
  const bool bCtrl = bCtrlEnfonce();
  uint32_t nTouche = evenement.nCodeTouche;
  const bool bAlt = (evenement.lParam & kAltEnfonce) != 0 || evenement.nTouche == ox::kModifierAlt ||
                    (evenement.nModificateurs & ox::kModifierAlt) != 0;
  if (bAlt && (nTouche == VK_LEFT || nTouche == VK_RIGHT)) return false;
  // Only the key is mirrored, so right to left Ctrl+Left reaches the last visible column.
  if (bEstDroiteAGauche() && (nTouche == VK_LEFT || nTouche == VK_RIGHT))
    nTouche = nTouche == VK_LEFT ? VK_RIGHT : VK_LEFT;
  const int64_t nLigne = nLigneCelluleClavier(r, nTouche, bCtrl);
  int32_t nColonne = c;
  switch (nTouche) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
      break;
    case VK_LEFT:
      nColonne = bCtrl ? nGetPremiereColonneVisible() : nColonneVisibleVoisine(*this, c, -1);
      break;
    case VK_RIGHT:
      nColonne = bCtrl ? nGetDerniereColonneVisible() : nColonneVisibleVoisine(*this, c, 1);
      break;
    case VK_HOME:
      // Without Ctrl the row stays, so its own cells are tested for entry; with Ctrl the column
      // only has to be visible.
      nColonne = bCtrl ? nGetPremiereColonneVisible() : nColonneAccessibleExtreme(r, false);
      break;
    case VK_END:
      nColonne = bCtrl ? nGetDerniereColonneVisible() : nColonneAccessibleExtreme(r, true);
      break;
    default:
      return false;
  }
  // The result is dropped: a navigation key at the table's edge is still consumed.
  bAtteintCellule(nLigne, nColonne);
  return true;
}

bool CChampTable::bAtteintCellule(int64_t nLigne, int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne) || !bVerifieIndiceLigne(nLigne, ox::kRowCheckNoLoading, nullptr)) return false;
  if (!m_tabColonnes[nColonne]->bEstAffichee()) return false;
  const ox::KeepAlive alive(*this);
  DeselectionneTout();
  DemarqueCellulesSelectionnees();
  EffaceMarquesColonnes();
  SelectionneEtAffiche(nLigne);
  // Selecting the row may run code that destroys the table or its window, so no member is touched
  // before this test.
  if (!alive.Continue() || !hGetHwnd()) return false;
  // The row selected just above is dropped again, leaving the cell alone selected.
  DeselectionneTout();
  SelectionneCellule(nLigne, nColonne);
  AfficheColonne(nColonne);
  AfficheLigne(nLigne);
  InvalideTout(0, kRedessinSelection);
  // Comes last because the notification may destroy the table; false then tells the caller so.
  return bSelectionModifiee();
}

int32_t CChampTable::nGetPremiereColonneInterrupteur() {
  // Goes by creation order, not display order.
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c]->nGetTypeCellule() == ox::kColumnKindCheckBox && bCelluleSaisissable(-1, c, 1)) return c;
  return -1;
}

// An empty table gives -1.
int64_t CChampTable::nGetDerniereLigne() { return nGetNbLignes() - 1; }

void CChampTable::ReinitialiseZoom() {
  if (nGetZoom() == 100) return;
  SetZoom(100);
  // RDW_FRAME includes the titles, which lie outside the client area, and RDW_UPDATENOW paints
  // before returning.
  if (hGetHwnd()) RedrawWindow(hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}
