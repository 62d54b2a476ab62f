// A table (or a looper) moved by the program: the columns that keep, row by row, the x or the y of one of its
// controls keep the rows' controls where they were in the table, so each of their cells moves by as much as the table.
#include <stdint.h>

#include "bridge/values/value.h"
#include "bridge/values/value_result.h"
#include "controls/base/control_geometry.h"
#include "controls/base/property.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"

namespace {
// The property that a column keeps row by row: its element kind. Columns with no element part keep none.
int32_t nProprieteGardee(CColonne& colonne) {
  CElementBase907* pclAttribut = colonne.pclEstAttribut();
  return pclAttribut ? pclAttribut->m_nProprieteLiee : 0;
}
}  // namespace

void CChampTable::DeplaceAvecColonnesPosition(int32_t x, int32_t y) {
  const int32_t dx = x - Geometrie().nX;
  const int32_t dy = y - Geometrie().nY;
  const int64_t nLignes = m_tabLignes.nNombre();
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    const int32_t nPropriete = nProprieteGardee(*m_tabColonnes[c]);
    int32_t d = 0;
    if (nPropriete == static_cast<int32_t>(Property::X))
      d = dx;
    else if (nPropriete == static_cast<int32_t>(Property::Y))
      d = dy;
    if (d == 0) continue;
    for (int64_t r = 0; r < nLignes; ++r) {
      CCelluleTable* pclCellule = pclGetCellule(c, r, 0);
      // A row that keeps no position of its own leaves its control where its template puts it.
      int32_t n = 0;
      if (!pclCellule || pclCellule->valeur.nCode() == 0 || pclCellule->valeur.nGetEntierType(&n) != ox::kResultOk)
        continue;
      pclCellule->valeur.SetEntier(n + d);
    }
  }
  SetPosition(x, y);
}
