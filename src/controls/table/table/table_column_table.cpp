// The table's own column class: cells whose cell control shows rich content of its own get one instance of that
// control per row, through which the column draws the row's cell and to which it forwards clicks.
#include <windows.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/controller.h"
#include "controls/table/table/table.h"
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
  // TODO(table): after the column's own preparation, a table outside window mode keeps, in a hidden attribute
  // column of kind -100, one instance of this column's cell control per row.
}

void* CColonneTable::pclGetRenduLigne(int64_t /*nLigne*/) {
  // TODO(table): the drawing object of the row's instance in the hidden attribute column (its view's, or the HTML
  // renderer of an HTML edit); a column without that attribute column has none.
  return nullptr;
}

void CColonneTable::DessineTexteCellule(CContexteDessin& /*contexte*/, const RECT& /*rect*/, const wchar_t* pszTexte,
                                        CStyleTexte* /*pclStyle*/) {
  if (!pszTexte || !*pszTexte) return;
  if (!pclGetRenduLigne(0)) return;
  // TODO(table): the row's instance draws the text at the table's zoom, in the style's colour or, for a default
  // colour, in the cell text colour of the table's style.
}

void CColonneTable::MiseEnPage(void* /*pclMiseEnPage*/) {
  // TODO(table): after the column's own layout, the instance of row 0 takes the layout record's scale.
}

void CColonneTable::TransmetClic(int64_t nLigne, const ox::MouseEvent& evenement, int32_t x, int32_t y) {
  if (!pclGetRenduLigne(nLigne)) return;
  // TODO(table): the window of the row's instance.
  HWND hInstance = nullptr;
  TransmetClicFenetre(hInstance, evenement, x, y);
}
