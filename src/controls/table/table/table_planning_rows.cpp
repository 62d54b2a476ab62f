// The progress plannings of a table's planning columns follow the rows that their items belong to: each planning
// column's planning, in column order, hears of every row that goes, changes place, moves, is numbered again or is
// filtered, and refreshes the items of a row that changed.
#include <stdint.h>

#include <functional>

#include "controls/base/control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_planning_rows.h"

namespace {
// Every planning column's planning in column order, with its column's index, or only the given column's when it is
// a planning column (-1: every one). A column whose control answers no planning that follows rows is passed over.
void ParcourtPlannings(CChampTable& table, const std::function<void(ox::PlanningRows&, int32_t)>& fonction,
                       int32_t nSeuleColonne = -1) {
  if (!table.m_bColonnePlanning) return;
  for (int32_t c = 0; c < table.nGetNbColonnes(); ++c) {
    if (nSeuleColonne != -1 && c != nSeuleColonne) continue;
    CColonne* pclColonne = table.pclGetColonne(c);
    if (!pclColonne || !pclColonne->bEstColonnePlanning()) continue;
    CChamp* pclChamp = pclColonne->pclGetChampCellule();
    // TODO(schedule): the progress planning control answers its planning object, which follows the table's rows.
    // The object comes with a reference for the walk, given back once the planning has heard.
    CObjet* pclObjet = pclChamp ? pclChamp->pclGetObjetPlanning() : nullptr;
    if (!pclObjet) continue;
    if (auto* pclPlanning = dynamic_cast<ox::PlanningRows*>(pclObjet)) fonction(*pclPlanning, c);
    pclObjet->nLibereReference();
  }
}
}  // namespace

void CChampTable::SupprimeLignePlannings(int64_t nLigne) {
  ParcourtPlannings(*this, [nLigne](ox::PlanningRows& planning, int32_t) { planning.SupprimeLigne(nLigne); });
}

void CChampTable::EchangeLignesPlannings(int64_t nLigne, int64_t nLigne2) {
  ParcourtPlannings(*this, [=](ox::PlanningRows& planning, int32_t) { planning.EchangeLignes(nLigne, nLigne2); });
}

void CChampTable::DeplaceLignePlannings(int64_t nDepuis, int64_t nVers) {
  if (nDepuis == nVers) return;
  ParcourtPlannings(*this, [=](ox::PlanningRows& planning, int32_t) { planning.DeplaceLigne(nDepuis, nVers); });
}

void CChampTable::IndexePlannings(bool bConstruit) {
  ParcourtPlannings(*this, [bConstruit](ox::PlanningRows& planning, int32_t) { planning.IndexeLignes(bConstruit); });
}

void CChampTable::NotifiePlanningsFiltre(bool bAvant) {
  ParcourtPlannings(*this, [bAvant](ox::PlanningRows& planning, int32_t) { planning.NotifieFiltre(bAvant); });
}

void CChampTable::RafraichitPlanningsLigne(int64_t nLigne, int32_t nColonne, uint32_t nOptions, CXError* pclErreur) {
  // Column -1 refreshes the row in every planning column; another column only when it is a planning column.
  if (nColonne < -1) return;
  ParcourtPlannings(
      *this, [=](ox::PlanningRows& planning, int32_t c) { planning.RafraichitLigne(nLigne, c, nOptions, pclErreur); },
      nColonne);
}
