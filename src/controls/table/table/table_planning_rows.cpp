// The progress plannings of a table's planning columns follow the rows that their items belong to: each planning
// column's planning, in column order, hears of every row that goes, changes place, moves, is numbered again or is
// filtered.
#include <stdint.h>

#include <functional>

#include "controls/base/control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_planning_rows.h"

namespace {
// Every planning column's planning, in column order. A column whose control answers no planning that follows rows
// is passed over.
void ParcourtPlannings(CChampTable& table, const std::function<void(ox::PlanningRows&)>& fonction) {
  if (!table.m_bColonnePlanning) return;
  for (int32_t c = 0; c < table.nGetNbColonnes(); ++c) {
    CColonne* pclColonne = table.pclGetColonne(c);
    if (!pclColonne || !pclColonne->bEstColonnePlanning()) continue;
    CChamp* pclChamp = pclColonne->pclGetChampCellule();
    // TODO(schedule): the progress planning control answers its planning object, which follows the table's rows.
    auto* pclPlanning = dynamic_cast<ox::PlanningRows*>(pclChamp ? pclChamp->pclGetObjetPlanning() : nullptr);
    if (pclPlanning) fonction(*pclPlanning);
  }
}
}  // namespace

void CChampTable::SupprimeLignePlannings(int64_t nLigne) {
  ParcourtPlannings(*this, [nLigne](ox::PlanningRows& planning) { planning.SupprimeLigne(nLigne); });
}

void CChampTable::EchangeLignesPlannings(int64_t nLigne, int64_t nLigne2) {
  ParcourtPlannings(*this, [=](ox::PlanningRows& planning) { planning.EchangeLignes(nLigne, nLigne2); });
}

void CChampTable::DeplaceLignePlannings(int64_t nDepuis, int64_t nVers) {
  if (nDepuis == nVers) return;
  ParcourtPlannings(*this, [=](ox::PlanningRows& planning) { planning.DeplaceLigne(nDepuis, nVers); });
}

void CChampTable::IndexePlannings(bool bConstruit) {
  ParcourtPlannings(*this, [bConstruit](ox::PlanningRows& planning) { planning.IndexeLignes(bConstruit); });
}

void CChampTable::NotifiePlanningsFiltre(bool bAvant) {
  ParcourtPlannings(*this, [bAvant](ox::PlanningRows& planning) { planning.NotifieFiltre(bAvant); });
}
