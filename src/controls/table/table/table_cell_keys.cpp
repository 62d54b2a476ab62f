// The table's look at the messages of its column controls while a cell is edited in place: Tab, Enter and the
// arrow and page keys move the editor from cell to cell, Escape ends the editing, the wheel scrolls the table, a
// character that reaches an editor without the focus is dropped.
#include <windows.h>

#include <algorithm>

#include "controls/base/keep_alive.h"
#include "controls/base/window_input.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
bool bToucheEnfoncee(int nTouche) { return (GetKeyState(nTouche) & 0x8000) != 0; }
// Whether an edit takes Tab as a character of its text.
bool bAccepteTabulations(CChampSaisie* /*pclSaisie*/) {
  // TODO(edit): the edit's tab-accepting option; no edit takes tabs until it exists.
  return false;
}
}  // namespace

ox::Handled CChampTable::TraiteMessageControleInterne(HWND hControle, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                      LRESULT& lResultat) {
  if (FiltreMessageFils(hControle, nMessage, wParam, lParam, lResultat)) return ox::Handled::Yes;
  return CChampListe::TraiteMessageControleInterne(hControle, nMessage, wParam, lParam, lResultat);
}

bool CChampTable::FiltreMessageFils(HWND hFils, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  // TODO(table): the header's search entry takes Escape, Enter and Tab, with the header entry.
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFils);
  const int32_t nColonne = pclChamp ? nGetIndiceColonneDuChamp(pclChamp) : -1;
  if (nColonne < 0) return false;
  CColonne* pclColonne = m_tabColonnes[nColonne];
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclColonne->pclGetChampCellule());
  switch (nMessage) {
    case WM_CHAR: {
      if (GetFocus() != hFils) {
        lResultat = 0;
        return true;
      }
      const auto c = static_cast<wchar_t>(wParam);
      // Tab and Enter move the editor: their characters are dropped, but for an edit that takes tabs or a
      // multi-line cell's Ctrl+Enter.
      if (c == L'\t' && !(bAccepteTabulations(pclSaisie))) {
        lResultat = 0;
        return true;
      }
      if (c == L'\r' && !bToucheEnfoncee(VK_CONTROL)) {
        lResultat = 0;
        return true;
      }
      return false;
    }
    case WM_MOUSEWHEEL:
      // TODO(table): a multi-line edit that scrolls itself keeps the wheel while the table cannot scroll.
      if (pclSaisie) {
        lResultat = 0;
        return false;
      }
      return false;
    case WM_KEYDOWN:
      if (GereToucheSaisie(nColonne, wParam, lParam)) {
        lResultat = 0;
        return true;
      }
      return false;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
      return GereClicControle(nColonne, nMessage, lResultat);
    default:
      // TODO(table): a double click on a column's control goes to the table's double click, with the header mouse
      // handling.
      return false;
  }
}

bool CChampTable::GereToucheSaisie(int32_t nColonne, WPARAM nTouche, LPARAM lParam) {
  if (!m_bEnSaisie) return false;
  (void)nColonne;
  const ox::KeepAlive alive(*this);
  CColonne* pclColonne = pclGetColonneEditee();
  auto* pclSaisie = pclColonne ? dynamic_cast<CChampSaisie*>(pclColonne->pclGetChampCellule()) : nullptr;
  const bool bShift = bToucheEnfoncee(VK_SHIFT);
  const bool bCtrl = bToucheEnfoncee(VK_CONTROL);
  ox::WindowInput* pclFenetre = pclGetSaisieFenetreMere();
  // The window's shortcuts see every key but Enter and Tab first in an edit-mode table.
  if (nTouche != VK_RETURN && nTouche != VK_TAB && m_bModeEdition && pclFenetre && hGetHwnd() &&
      (nTouche != VK_ESCAPE || nGetModeSelectionEffectif() == ox::kTableEffectiveEdit)) {
    if (pclFenetre->bTraiteTouche(nTouche, lParam, 0)) return true;
    if (!alive.Continue()) return true;
  }
  const bool bDroiteAGauche = (GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  if (bDroiteAGauche && (nTouche == VK_LEFT || nTouche == VK_RIGHT)) nTouche = nTouche == VK_LEFT ? VK_RIGHT : VK_LEFT;
  // TODO(table): a transposed table exchanges rows and columns for Tab and the arrows.
  int32_t nDebut = 0;
  int32_t nFin = 0;
  if (pclSaisie) pclSaisie->GetSelection(nDebut, nFin);
  const int32_t nLongueur = pclSaisie && pclSaisie->hGetHwnd() ? GetWindowTextLengthW(pclSaisie->hGetHwnd()) : 0;
  const bool bMultiligne = pclSaisie && pclSaisie->m_bMultiligne;
  switch (nTouche) {
    case VK_TAB:
      if (bShift) {
        CellulePrecedente();
        return true;
      }
      if (bCtrl && pclColonne && pclColonne->bEstSaisieRTF()) return false;
      if (!bCtrl && bAccepteTabulations(pclSaisie)) return false;
      CelluleSuivante(false);
      return true;
    case VK_RETURN:
      if ((bCtrl || m_nOptionD != 0) && bMultiligne) return false;
      if (pclFenetre && pclFenetre->bTraiteTouche(nTouche, lParam, 0)) return true;
      if (!alive.Continue()) return true;
      CelluleSuivante(false);
      return true;
    case VK_ESCAPE: {
      // The cell's value goes back into its control, and the editing ends.
      if (pclColonne && m_nLigneCurseur >= 0) {
        const CValeur* pclValeur = pclGetValeurCellule(m_nColonneSaisie, m_nLigneCurseur, 0);
        CValeur vide;
        pclColonne->DonneValeurCellule(pclValeur ? *pclValeur : vide, false);
      }
      TermineSaisieCellule(0);
      return true;
    }
    case VK_UP:
      if (bMultiligne) return false;
      LignePrecedenteSaisie();
      return true;
    case VK_DOWN:
      if (bMultiligne) return false;
      LigneSuivanteSaisie();
      return true;
    case VK_PRIOR:
      if (bMultiligne) return false;
      PagePrecedenteSaisie();
      return true;
    case VK_NEXT:
      if (bMultiligne) return false;
      PageSuivanteSaisie();
      return true;
    case VK_HOME:
      if (!bCtrl) return false;
      PremiereLigneSaisie();
      return true;
    case VK_END:
      if (!bCtrl) return false;
      DerniereLigneSaisie();
      return true;
    case VK_LEFT:
      if (!pclSaisie || nDebut != nFin || nDebut != 0) return false;
      CellulePrecedente();
      return true;
    case VK_RIGHT:
      if (!pclSaisie || nDebut != nFin || nFin < nLongueur) return false;
      CelluleSuivante(true);
      return true;
    default:
      return false;
  }
}
