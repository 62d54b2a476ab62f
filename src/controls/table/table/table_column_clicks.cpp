// The presses on cells of the columns that take them themselves: an image column runs its click event, and the
// columns of kind 85 and the progress planning hand the press to their control once their editing has started.
#include <windows.h>

#include <utility>

#include "controls/base/control_display_state.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_event_answer.h"

namespace {
// The cell-control types of the columns that take their presses.
constexpr int32_t kTypeImage = 8;
constexpr int32_t kTypeColonne85 = 0x55;

bool bColonneLectureSeule(CColonne& colonne) {
  const int32_t nEtat = colonne.nGetEtat();
  return nEtat == ox::kStateNoInput || nEtat == ox::kStateNoInputGreyed;
}
}  // namespace

bool CChampTable::bClicColonneImage(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& /*evenement*/) {
  if (!bIndiceColonneValide(nColonne) || nLigne < 0 || nLigne >= nGetNbLignes() || m_bClicImageEnCours) return false;
  CColonne& colonne = *m_tabColonnes[nColonne];
  CChamp* pclChamp = colonne.pclGetChampCellule();
  if (colonne.nGetTypeCellule() != kTypeImage || bColonneLectureSeule(colonne) || !pclChamp) return false;
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChamp> champ(pclChamp);
  const HWND hTable = hGetHwnd();
  // The column's code reads the row it was pressed on as the table's value.
  m_nLigneEnAttente = nLigne;
  m_bClicImageEnCours = 1;
  ox::ReponseEvenement reponse(*pclChamp);
  pclChamp->bNotifie(ox::kEventClick, 0, 0, nullptr);
  reponse.Rend();
  if (!alive.Continue()) return true;
  m_bClicImageEnCours = 0;
  m_nLigneEnAttente = -1;
  if (!hTable || !IsWindow(hTable) || reponse.bRepondVrai()) return true;
  // A press that the event's code let go of (a message box, say) ends there.
  return (GetKeyState(VK_LBUTTON) & 0x8000) == 0;
}

bool CChampTable::bClicColonne85(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& evenement) {
  if (!bIndiceColonneValide(nColonne) || m_tabColonnes[nColonne]->nGetTypeCellule() != kTypeColonne85) return false;
  return bTransmetClicControleColonne(nLigne, nColonne, ox::kTableEditByClick, evenement);
}

bool CChampTable::bClicColonnePlanning(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& evenement) {
  if (!bIndiceColonneValide(nColonne) || m_tabColonnes[nColonne]->nGetTypeCellule() != ox::kTableKindPlanning)
    return false;
  return bTransmetClicControleColonne(nLigne, nColonne, ox::kTableEditByPlanning, evenement);
}

bool CChampTable::bTransmetClicControleColonne(int64_t nLigne, int32_t nColonne, int32_t nFacon,
                                               const ox::MouseEvent& evenement) {
  CColonne& colonne = *m_tabColonnes[nColonne];
  CChamp* pclChamp = colonne.pclGetChampCellule();
  if (nLigne < 0 || nLigne >= nGetNbLignes() || !pclChamp || bColonneLectureSeule(colonne) ||
      colonne.nGetEtat() == ox::kStateGreyed)
    return false;
  if (!bSaisieAutorisee(nFacon) || !bEstActif()) return false;
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChamp> champ(pclChamp);
  if (nLigne != m_nLigneCurseur && (!bChangeLigneEnSaisie(nLigne, 0) || !alive.Continue() || !hGetHwnd())) return false;
  if (!m_bEnSaisie && (!bDemarreSaisie(nColonne, nFacon) || !alive.Continue() || !hGetHwnd())) return false;
  const HWND hControle = pclChamp->hGetHwnd();
  if (!hControle || !IsWindow(hControle)) return false;
  // The control stands over its cell (a planning over the table's height): the point in its own client area.
  POINT point{evenement.x, evenement.y};
  MapWindowPoints(hGetHwnd(), hControle, &point, 1);
  // The focus that the press moves into the control is no entry or exit of the table.
  const int32_t bAvant = std::exchange(m_bClicTransmis, 1);
  SendMessageW(hControle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  if (alive.Continue()) m_bClicTransmis = bAvant;
  return true;
}
