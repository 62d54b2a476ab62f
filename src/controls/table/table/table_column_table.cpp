// The class of a table's columns of kind 23: cells whose cell control shows rich content of its own get one instance
// of that control per row, through which the column draws the row's cell and to which it forwards clicks.
#include <windows.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/controller.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"

namespace {
// ChildWindowFromPointEx: skip invisible, disabled and transparent windows.
constexpr UINT kFenetresIgnorees = CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT;

// A whole left click on the deepest child of the instance's window under the point, so that links and buttons
// inside the rendered content react; a click on the instance's window itself is not forwarded.
void TransmetClicFenetre(HWND hInstance, const ox::MouseEvent& evenement, int32_t x, int32_t y) {
  HWND hCible = ox::pclGetFenetreEnPoint(hInstance, x, y);
  if (!hCible || hCible == hInstance || evenement.nMessage != WM_LBUTTONDOWN) return;
  RECT rectInstance{};
  RECT rectCible{};
  GetWindowRect(hInstance, &rectInstance);
  GetWindowRect(hCible, &rectCible);
  const int32_t xCible = x + rectInstance.left - rectCible.left;
  const int32_t yCible = y + rectInstance.top - rectCible.top;
  const LPARAM lPoint = MAKELPARAM(static_cast<WORD>(xCible), static_cast<WORD>(yCible));
  SendMessageW(hCible, WM_LBUTTONDOWN, evenement.wParam, lPoint);
  SendMessageW(hCible, WM_LBUTTONUP, evenement.wParam, lPoint);
}
}  // namespace

HWND ox::pclGetFenetreEnPoint(HWND hFenetre, int32_t x, int32_t y) {
  if (!hFenetre) return nullptr;
  HWND hEnfant = ChildWindowFromPointEx(hFenetre, POINT{x, y}, kFenetresIgnorees);
  if (!hEnfant || hEnfant == hFenetre) return hEnfant;
  POINT point{x, y};
  ClientToScreen(hFenetre, &point);
  ScreenToClient(hEnfant, &point);
  HWND hPlusProfond = pclGetFenetreEnPoint(hEnfant, point.x, point.y);
  return hPlusProfond ? hPlusProfond : hEnfant;
}

void CColonneTable::PrepareFenetre() {
  CColonne::MetAJourCellule();
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (!pclTable || !m_pclChampCellule || m_pclAttributLignes) return;
  // A table in window mode keeps no copies of its cell controls.
  if (pclTable->bModeFenetre()) return;
  int32_t nIndice = -1;
  m_pclAttributLignes = pclTable->pclChercheAttribut(m_pclChampCellule, ox::kAttributeInternalWindow, &nIndice);
  if (!m_pclAttributLignes)
    m_pclAttributLignes = pclTable->pclCreeAttribut(m_pclChampCellule, ox::kAttributeInternalWindow, &nIndice, true);
}

CVueChamp* CColonneTable::pclGetRenduLigne(int64_t nLigne) {
  CChamp* pclInstance = m_pclAttributLignes ? m_pclAttributLignes->pclGetFenetreInterneLigne(nLigne) : nullptr;
  if (!pclInstance) return nullptr;
  // TODO(edit): an HTML edit without a view of its own answers its HTML renderer: an object that draws a given text
  // into a device context over a rectangle with a text style and a zoom, and keeps a scale. The edit has none: its
  // HTML view draws only its own page, through its browser window.
  return pclInstance->pclGetVue();
}

void CColonneTable::DessineTexteCellule(CContexteDessin& /*contexte*/, const CValeur& valeur, const RECT& /*rect*/,
                                        int64_t nLigne, CStyleTexte* /*pclStyle*/, bool /*bCouleurDefaut*/) {
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
  if (!pszTexte || !*pszTexte) return;
  if (!pclGetRenduLigne(nLigne)) return;
  // TODO(edit): the row's renderer draws the text over the cell at the table's zoom (its DPI against the window's),
  // in the style's colour or, for a default colour, in the cell text colour of the table's style, once the edit has
  // an HTML renderer that draws a given text into a context. Neither the edit nor a control's view has one.
}

void CColonneTable::MiseEnPage(void* /*pclMiseEnPage*/) {
  // TODO(edit): after the column's own layout, the renderer of row 0 takes the layout record's scale, once the edit
  // has an HTML renderer that keeps a scale (see pclGetRenduLigne).
}

void CColonneTable::TransmetClic(int64_t nLigne, const ox::MouseEvent& evenement, int32_t x, int32_t y) {
  if (!pclGetRenduLigne(nLigne)) return;
  CChamp* pclInstance = m_pclAttributLignes->pclGetFenetreInterneLigne(nLigne);
  TransmetClicFenetre(pclInstance->hGetHwnd(), evenement, x, y);
}
