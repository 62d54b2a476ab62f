// Plain answers of the common layer for operations whose own concern gives the full body in its own source. Each
// is a weak definition: the concern's body, once linked, replaces it.
#include "controls/base/container_child_fields.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/interface_thread.h"
#include "controls/base/standard_control.h"

#define OX_DEFAUT __attribute__((weak))

OX_DEFAUT void CChamp::SetFenetreMere(CChamp* pclFenetre) { m_hierarchie.pclFenetreMere = pclFenetre; }

OX_DEFAUT CChamp* CChamp::pclGetChampParent() {
  if (m_hierarchie.pclConteneur) return &m_hierarchie.pclConteneur->ChampProprietaire();
  return m_hierarchie.pclFenetreMere;
}

OX_DEFAUT void CChampStandard::AppliqueDPI() {}

OX_DEFAUT void CChamp::AppliqueOrdreEmpilement() {}

OX_DEFAUT bool CChamp::bAccepteSaisieContexte() { return ox::bEstThreadInterface(); }
