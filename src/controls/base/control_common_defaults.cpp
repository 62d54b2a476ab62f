// Plain answers of the common layer for operations whose own concern gives the full body in its own source. Each
// is a weak definition: the concern's body, once linked, replaces it.
#include "controls/base/container_child_fields.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/interface_thread.h"
#include "controls/base/standard_control.h"

#define OX_DEFAUT __attribute__((weak))

OX_DEFAUT bool CChamp::DonneFocus(int32_t, CChamp**) {
  if (HWND hWnd = hGetHwnd()) SetFocus(hWnd);
  return true;
}

OX_DEFAUT void CChamp::SetFenetreMere(CChamp* pclFenetre) { m_hierarchie.pclFenetreMere = pclFenetre; }

OX_DEFAUT bool CChamp::bExcluRecherche() { return false; }

OX_DEFAUT CChamp* CChamp::pclGetChampParent() {
  if (m_hierarchie.pclConteneur) return &m_hierarchie.pclConteneur->ChampProprietaire();
  return m_hierarchie.pclFenetreMere;
}

OX_DEFAUT void CChampStandard::AppliqueDPI() {}

OX_DEFAUT void CChamp::AppliqueOrdreEmpilement() {}

OX_DEFAUT bool CChamp::bEstDescendant(CChamp* pclAncetre) {
  for (CChamp* pclParent = pclGetChampParent(); pclParent; pclParent = pclParent->pclGetChampParent()) {
    if (pclParent == pclAncetre) return true;
    if (pclParent == pclParent->pclGetChampParent()) break;
  }
  return false;
}

OX_DEFAUT void CChamp::DemandeRedessin() {}
OX_DEFAUT bool CChamp::bFenetreActive(CChamp*) { return false; }

// Answers that message handling asks before their concerns give the full bodies: coordinates and placement
// handlers pass the message on, the control has no controller of its own, and state questions answer as a plain
// visible, active control does.

OX_DEFAUT void CChamp::MetAJourApresFocus() {}
OX_DEFAUT bool CChamp::bAccepteSaisieContexte() { return ox::bEstThreadInterface(); }
