// The list's row-display pass: the rows of a range run their display event, for the code that gives each row its
// look.
#include <stdint.h>

#include <algorithm>

#include "controls/base/keep_alive.h"
#include "controls/list/list/list.h"

void CChampListe::PasseAffichageLignes(int32_t /*nOption*/, int64_t nPremiere, int64_t nFin) {
  // A bound list's rows come from their source as they are read; a window laid out for editing runs no code.
  if (m_nModeContenu == ox::kListRowsBound || bFenetreAvecOrigine() || !bCodeAffichageLignes()) return;
  const ox::KeepAlive alive(*this);
  // The code may add or delete rows: the count is read again before each row.
  for (int64_t r = std::max<int64_t>(nPremiere, 0); r < nFin && r < nGetNbLignes(); ++r) {
    NotifieAffichageLigne(r);
    if (!alive.Continue() || !hGetHwnd()) return;
  }
}
