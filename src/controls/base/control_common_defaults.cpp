// Plain answers of the common layer for operations whose own concern gives the full body in its own source. Each
// is a weak definition: the concern's body, once linked, replaces it.
#include "controls/base/container_child_fields.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/interface_thread.h"
#include "controls/base/standard_control.h"

#define OX_DEFAUT __attribute__((weak))

// TODO(base): the control's cached tab index goes back to -1 too.
OX_DEFAUT void CChamp::SetFenetreMere(CChamp* pclFenetre) { m_hierarchie.pclFenetreMere = pclFenetre; }

// TODO(base): with a host container, its own answer, the first hosting element that names a control, and the
// host's other holders come first.
OX_DEFAUT CChamp* CChamp::pclGetChampParent() {
  if (m_hierarchie.pclConteneur) return &m_hierarchie.pclConteneur->ChampProprietaire();
  return m_hierarchie.pclFenetreMere;
}

// TODO(base): the common layer answers whether the dashboard relay (`TransmetAuTableauDeBord` (1)) answers non-zero;
// the ordinary layer adds the repeated-row and row-host cases.
OX_DEFAUT bool CChamp::bAccepteSaisieContexte() { return ox::bEstThreadInterface(); }
