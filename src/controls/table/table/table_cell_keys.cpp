// The table's look at the messages of its column controls while a cell is edited in place: Tab, Enter and the
// arrow and page keys move the editor from cell to cell, Escape ends the editing, the wheel scrolls the table, a
// character that reaches an editor without the focus is dropped.
#include <windows.h>

#include <algorithm>

#include "controls/base/keep_alive.h"
#include "controls/base/key_routing.h"
#include "controls/base/window_input.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
bool bToucheEnfoncee(int nTouche) { return (GetKeyState(nTouche) & 0x8000) != 0; }
// The character that Escape types.
constexpr WPARAM kCaractereEchap = 0x1B;
// Whether an edit takes Tab as a character of its text.
bool bAccepteTabulations(CChampSaisie* pclSaisie) {
  // The edit's Tab flag, as the window's key routing asks it; no edit sets it, so in a cell Tab moves on.
  ox::KeyRouting* pclRoutage = pclSaisie ? ox::pclRoutageTouches(pclSaisie) : nullptr;
  return pclRoutage && pclRoutage->bGardeTabulation();
}
}  // namespace

ox::Handled CChampTable::TraiteMessageControleInterne(HWND hControle, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                      LRESULT& lResultat) {
  if (bFiltreMessageZone(hControle, nMessage, wParam, lParam, lResultat)) return ox::Handled::Yes;
  if (FiltreMessageFils(hControle, nMessage, wParam, lParam, lResultat)) return ox::Handled::Yes;
  return CChampListe::TraiteMessageControleInterne(hControle, nMessage, wParam, lParam, lResultat);
}

bool CChampTable::FiltreMessageFils(HWND hFils, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  // The header entry's own keys; its other messages are its own. A key let go there searches its text again when
  // the text changed.
  if (m_pclChampEntete && hFils == m_pclChampEntete->hGetHwnd()) {
    if (nMessage == WM_KEYDOWN && GereToucheSaisieEntete(wParam)) {
      lResultat = 0;
      return true;
    }
    // The characters of the keys that move or close the entry are not part of its text.
    if (nMessage == WM_CHAR && (wParam == L'\t' || wParam == L'\r' || wParam == kCaractereEchap)) {
      lResultat = 0;
      return true;
    }
    // A deletion searches nothing: the rows stay where the last search put them.
    if (nMessage == WM_KEYUP && bSaisieEnteteAffichee() && wParam != VK_BACK && wParam != VK_DELETE)
      nRechercheEntreeModifiee(false);
    return false;
  }
  // A combo box's edit part belongs to the combo: its messages, its focus loss among them, reach the combo's own
  // filter, and only its keys come on here, as the combo's.
  // The two questions below reach the column's control through this filter: they are its own.
  if (nMessage == ox::kMessageControlQuery || nMessage == CB_GETDROPPEDSTATE) return false;
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFils);
  const int32_t nColonne = pclChamp ? nGetIndiceColonneDuChamp(pclChamp) : -1;
  // A window of no column is not the table's: no column keeps a set of sub-elements that could own it.
  if (nColonne < 0) return false;
  CColonne* pclColonne = m_tabColonnes[nColonne];
  // A planning's control handles its own messages.
  if (pclColonne->nGetTypeCellule() == ox::kTableKindPlanning) return false;
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclColonne->pclGetChampCellule());
  if (nMessage == WM_CHAR && GetFocus() != hFils) {
    lResultat = 0;
    return true;
  }
  // A combo box with its list open keeps every message but Tab, which still moves the editor.
  if (bColonneCombo(nColonne, nullptr)) {
    if (nMessage != WM_KEYDOWN || wParam != VK_TAB) return false;
    return GereToucheSaisie(nColonne, wParam, lParam) ? (lResultat = 0, true) : false;
  }
  switch (nMessage) {
    case WM_CHAR: {
      const auto c = static_cast<wchar_t>(wParam);
      // Tab and Enter move the editor: their characters are dropped, but for an edit that takes tabs or a
      // multi-line cell's Ctrl+Enter.
      if (c == L'\t' && !(bAccepteTabulations(pclSaisie))) {
        lResultat = 0;
        return true;
      }
      if (c == L'\r' && !bToucheEnfoncee(VK_CONTROL) && m_nOptionD == 0) {
        lResultat = 0;
        return true;
      }
      return false;
    }
    case WM_MOUSEWHEEL: {
      // A multi-line edit that scrolls itself keeps the wheel while the table cannot scroll; a combo box with the
      // focus keeps it; otherwise the table scrolls.
      if (pclSaisie && pclSaisie->m_bMultiligne && bEditDefileSeul(pclSaisie) && !bPeutDefiler(SB_VERT)) return false;
      if (pclColonne->pclGetChampCellule() && pclColonne->pclGetChampCellule()->nGetType() == ox::kComboType &&
          GetFocus() == hFils)
        return false;
      const HWND hTable = hGetHwnd();
      lResultat = hTable ? SendMessageW(hTable, WM_MOUSEWHEEL, wParam, lParam) : 0;
      return true;
    }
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
    case WM_MOUSEMOVE:
      m_nEtatSouris = 0;
      return false;
    case WM_LBUTTONDBLCLK:
      return TransmetDoubleClic(nColonne, lParam, lResultat);
    default:
      return false;
  }
}

bool CChampTable::TransmetDoubleClic(int32_t nColonne, LPARAM lParam, LRESULT& lResultat) {
  CChamp* pclControle = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne]->pclGetChampCellule() : nullptr;
  const HWND hTable = hGetHwnd();
  if (!hTable || !pclControle || !pclControle->hGetHwnd() || !bAFocus()) return false;
  // The point in the control's client area, moved into the table's. Only the table's double-click action takes it
  // (a row's details): the press itself stays the control's, so the cell is neither entered again nor left.
  POINT point{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
  MapWindowPoints(pclControle->hGetHwnd(), hTable, &point, 1);
  const ox::KeepAlive alive(*this);
  bDoubleClic(point.x, point.y);
  if (alive.Continue() && IsWindow(hTable)) return false;
  lResultat = 0;
  return true;
}

namespace {
// The line of an edit's caret and its number of lines.
int32_t nLigneCaret(HWND hEdit) {
  return hEdit ? static_cast<int32_t>(SendMessageW(hEdit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0)) : 0;
}
int32_t nNbLignesEdit(HWND hEdit) {
  return hEdit ? static_cast<int32_t>(SendMessageW(hEdit, EM_GETLINECOUNT, 0, 0)) : 1;
}
}  // namespace

bool CChampTable::bEditDefileSeul(CChampSaisie* pclSaisie) {
  const HWND hEdit = pclSaisie ? pclSaisie->hGetHwnd() : nullptr;
  return hEdit && (GetWindowLongW(hEdit, GWL_STYLE) & (WS_VSCROLL | ES_AUTOVSCROLL)) != 0;
}

bool CChampTable::bPeutDefiler(int32_t nBarre) {
  const HWND hTable = hGetHwnd();
  if (!hTable) return false;
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE;
  if (!GetScrollInfo(hTable, nBarre, &info)) return false;
  return info.nMax - info.nMin + 1 > static_cast<int32_t>(info.nPage);
}

bool CChampTable::GereToucheSaisie(int32_t nColonne, WPARAM nTouche, LPARAM lParam) {
  if (!m_bEnSaisie) return false;
  (void)nColonne;
  const ox::KeepAlive alive(*this);
  CColonne* pclColonne = pclGetColonneEditee();
  CChamp* pclControle = pclColonne ? pclColonne->pclGetChampCellule() : nullptr;
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclControle);
  const bool bCombo = pclControle && pclControle->nGetType() == ox::kComboType;
  const bool bShift = bToucheEnfoncee(VK_SHIFT);
  const bool bCtrl = bToucheEnfoncee(VK_CONTROL);
  ox::WindowInput* pclFenetre = pclGetSaisieFenetreMere();
  // The window's shortcuts see every key but Enter and Tab first in an edit-mode table.
  if (nTouche != VK_RETURN && nTouche != VK_TAB && m_bModeEdition && pclFenetre && hGetHwnd() &&
      (nTouche != VK_ESCAPE || nGetModeSelectionEffectif() == ox::kTableEffectiveEdit)) {
    if (pclFenetre->bTraiteTouche(nTouche, lParam, 0)) return true;
    if (!alive.Continue()) return true;
  }
  // TODO(windows): the window's flag that a key reached a table's in-place editor.
  // The edit's history list takes the keys while it is open.
  const bool bHistorique = pclSaisie && pclSaisie->m_bPopupOuvert;
  if (bHistorique) return false;
  const bool bDroiteAGauche = (GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  if (bDroiteAGauche && (nTouche == VK_LEFT || nTouche == VK_RIGHT)) nTouche = nTouche == VK_LEFT ? VK_RIGHT : VK_LEFT;
  if (m_bTransposee && (nTouche == VK_TAB || (nTouche >= VK_LEFT && nTouche <= VK_DOWN)))
    return GereToucheTransposee(nColonne, nTouche);
  const HWND hEdit = pclSaisie ? pclSaisie->hGetHwnd() : nullptr;
  const bool bMultiligne = pclSaisie && pclSaisie->m_bMultiligne;
  // A multi-line edit keeps Up and Page Up off its first line, Down and Page Down off its last.
  const bool bPasPremiereLigne = bMultiligne && nLigneCaret(hEdit) > 0;
  const bool bPasDerniereLigne = bMultiligne && nLigneCaret(hEdit) < nNbLignesEdit(hEdit) - 1;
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
      // A tree view validates its cell with Enter: the cell is written, its row is not read again.
      if (nGetType() == ox::nIdType(ox::ControlType::TreeView)) {
        bool bTraite = false;
        bool bDefaut = true;
        TermineSaisieClavier(bTraite, pclControle, bDefaut, false);
        return true;
      }
      if ((bCtrl || m_nOptionD != 0) && bMultiligne) return false;
      // The window's default button may take Enter; the next cell is the table's own, so Enter must not move the
      // window's focus from the table to its next control.
      if (pclFenetre && pclFenetre->bTraiteTouche(nTouche, lParam, ox::kKeyOptionEnterStays)) return true;
      if (!alive.Continue()) return true;
      CelluleSuivante(false);
      return true;
    case VK_ESCAPE: {
      AvantAnnulationSaisie();
      if (!alive.Continue()) return true;
      bool bTraite = false;
      bool bDefaut = true;
      TermineSaisieClavier(bTraite, pclControle, bDefaut, true);
      if (alive.Continue()) ApresAnnulationSaisie();
      return true;
    }
    case VK_UP:
      if (bCombo || bPasPremiereLigne) return false;
      LignePrecedenteSaisie();
      return true;
    case VK_DOWN:
      if (bCombo || bPasDerniereLigne) return false;
      LigneSuivanteSaisie();
      return true;
    case VK_PRIOR:
      if (bCombo || bPasPremiereLigne) return false;
      PagePrecedenteSaisie();
      return true;
    case VK_NEXT:
      if (bCombo || bPasDerniereLigne) return false;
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
    case VK_RIGHT:
      if (!bFlecheQuitteTexte(pclSaisie, nTouche)) return false;
      if (nTouche == VK_LEFT)
        CellulePrecedente();
      else
        CelluleSuivante(true);
      return true;
    default:
      return false;
  }
}

void CChampTable::TermineSaisieClavier(bool& bTraite, CChamp* pclChamp, bool& bTraitementDefaut, bool bAnnule) {
  bTraite = true;
  const ox::KeepAlive alive(*this);
  const HWND hWnd = hGetHwnd();
  // TODO(list): a combo box first takes in the text typed in its edit part. The combo describes no such step of its
  // own (its edit part's changes reach its current row as they are typed, through `SynchroniseLigneSurTexte`).
  if (pclChamp && pclChamp->nGetType() == ox::kComboType && !IsWindow(hWnd)) {
    bTraitementDefaut = false;
    return;
  }
  const bool bArbre = nGetType() == ox::nIdType(ox::ControlType::TreeView);
  const int32_t c = bIndiceColonneValide(m_nColonneSaisie) ? m_nColonneSaisie : 0;
  // Cancelled, the cell gets back the value it held when it was entered (its control's changes reached it as they
  // were typed), and that value goes back into its control before the cell is left.
  if (bAnnule) RemetValeurEntree(c);
  if (!bQuitteCellule(m_nLigneCurseur, c, 0, bArbre && !bAnnule)) return;
  if (!alive.Continue() || !IsWindow(hWnd)) return;
  FinitSaisieClavier(bAnnule);
}

void CChampTable::FinitSaisieClavier(bool bAnnule) {
  const ox::KeepAlive alive(*this);
  const bool bArbre = nGetType() == ox::nIdType(ox::ControlType::TreeView);
  // A bound row that the source already holds is read again from it: what was typed into the row goes. A tree view's
  // validation keeps it; the row being added has no record to read yet (a bound table inserts no row of its own).
  if (m_nModeContenu != ox::kListRowsInMemory && !(bArbre && !bAnnule) && m_nLigneCurseur >= 0 &&
      !bEstLigneEnAjout(m_nLigneCurseur)) {
    if (m_clLiaison.bRelitLigne(m_nLigneCurseur, 0) && alive.Continue() && hGetHwnd())
      RedessineLigne(m_nLigneCurseur, 0);
    if (!alive.Continue()) return;
  }
  // An edit-mode table keeps its editor open, but a tree view's validation ends the entry and lets its editor go.
  if (nGetModeSelectionEffectif() == ox::kTableEffectiveEdit && !(bArbre && !bAnnule)) return;
  TermineSaisieCellule(0);
  if (!alive.Continue()) return;
  // The row that a bound table was adding goes with the editing.
  if (m_nModeContenu == ox::kListRowsBound && bEstLigneEnAjout(m_nLigneCurseur)) {
    CXError erreur;
    bSupprimeLigne(m_nLigneCurseur, 0, &erreur);
  }
}

void CChampTable::RemetValeurEntree(int32_t nColonne) {
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne] : nullptr;
  if (!pclColonne || m_nLigneCurseur < 0 || !m_bEnSaisie) return;
  if (m_celluleEntree.nLigne == m_nLigneCurseur && m_celluleEntree.nColonne == nColonne &&
      pclGetCelluleStockee(nColonne, m_nLigneCurseur)) {
    SetValeurCellule(nColonne, m_nLigneCurseur, m_celluleEntree.valeur);
    RedessineLigne(m_nLigneCurseur, 0);
  }
  const CValeur* pclValeur = pclGetValeurCellule(nColonne, m_nLigneCurseur, 0);
  CValeur vide;
  pclColonne->DonneValeurCellule(pclValeur ? *pclValeur : vide, false);
  // A container's child that has the focus shows the value back too, over what was typed into it.
  if (pclColonne->pclGetColonneConteneur()) RafraichitEditionColonne(nColonne);
}

// Escape handled by the window: the cell is cancelled without its exit checks. An edit-mode table keeps its editor
// open on the value given back, as on the key map's own Escape; the window's cancel button is not pressed either way.
void CChampTable::AnnuleSaisieCellule() {
  if (!bEditeurCellule()) return;
  const ox::KeepAlive alive(*this);
  // A pop-up list that the control of the focus shows, or a cell combo's, closes first as Escape closes it: it would
  // stay shown over the value given back, holding the mouse.
  if (CChamp* pclFocus = CChamp::pclGetChampParHwnd(GetFocus()); pclFocus && pclFocus != this) {
    const ox::KeepAlive garde(pclFocus);
    if (ox::KeyRouting* pclRoutage = ox::pclRoutageTouches(pclFocus)) pclRoutage->bFermePopup(ox::kPopupCloseEscape);
    if (!alive.Continue()) return;
  }
  bFermePopup(ox::kPopupCloseEscape);
  if (!alive.Continue()) return;
  AvantAnnulationSaisie();
  if (!alive.Continue() || !m_bEnSaisie) return;
  RemetValeurEntree(bIndiceColonneValide(m_nColonneSaisie) ? m_nColonneSaisie : 0);
  if (!alive.Continue() || !hGetHwnd()) return;
  FinitSaisieClavier(true);
  if (alive.Continue()) ApresAnnulationSaisie();
}

bool CChampTable::bFlecheQuitteTexte(CChampSaisie* pclSaisie, WPARAM nTouche) {
  const bool bGauche = nTouche == VK_LEFT;
  // Ctrl scrolls a table wider than its view: Left only scrolls, Right may still leave the text.
  if (bToucheEnfoncee(VK_CONTROL) && bPeutDefiler(SB_HORZ)) {
    DefileUnPas(bGauche ? SB_LINELEFT : SB_LINERIGHT);
    if (bGauche) return false;
  }
  if (!pclSaisie) return false;
  int32_t nDebut = 0;
  int32_t nFin = 0;
  pclSaisie->GetSelection(nDebut, nFin);
  if (nDebut != nFin) return false;
  const HWND hEdit = pclSaisie->hGetHwnd();
  return bGauche ? nDebut == 0 : nFin >= (hEdit ? GetWindowTextLengthW(hEdit) : 0);
}

void CChampTable::DefileUnPas(int32_t nCode) {
  if (const HWND hTable = hGetHwnd()) SendMessageW(hTable, WM_HSCROLL, nCode, 0);
}

// In a transposed table the rows stand as columns: Tab and Left and Right go from row to row, Up and Down from
// cell to cell.
bool CChampTable::GereToucheTransposee(int32_t nColonne, WPARAM nTouche) {
  CChamp* pclControle = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne]->pclGetChampCellule() : nullptr;
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclControle);
  const bool bCombo = pclControle && pclControle->nGetType() == ox::kComboType;
  const bool bShift = bToucheEnfoncee(VK_SHIFT);
  const HWND hEdit = pclSaisie ? pclSaisie->hGetHwnd() : nullptr;
  const bool bMultiligne = pclSaisie && pclSaisie->m_bMultiligne;
  switch (nTouche) {
    case VK_TAB:
      if (bShift)
        LignePrecedenteSaisie();
      else
        LigneSuivanteSaisie();
      return true;
    case VK_LEFT:
    case VK_RIGHT:
      if (!bFlecheQuitteTexte(pclSaisie, nTouche)) return false;
      if (nTouche == VK_LEFT)
        LignePrecedenteSaisie();
      else
        LigneSuivanteSaisie();
      return true;
    case VK_UP:
      if (bCombo || (bMultiligne && nLigneCaret(hEdit) > 0)) return false;
      CellulePrecedente();
      return true;
    case VK_DOWN:
      if (bCombo || (bMultiligne && nLigneCaret(hEdit) < nNbLignesEdit(hEdit) - 1)) return false;
      CelluleSuivante(true);
      return true;
    default:
      return false;
  }
}
