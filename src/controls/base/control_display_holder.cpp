// The object linked to a control that may hold its display.
#include <utility>

#include "controls/base/control.h"
#include "controls/base/display_holder.h"
#include "controls/base/keep_alive.h"

void CChamp::SetSupportAffichage(ox::DisplayHolder* pclSupport) {
  if (pclSupport == m_pclSupportAffichage) return;
  if (pclSupport) pclSupport->AjouteReference();
  if (ox::DisplayHolder* pclAncien = std::exchange(m_pclSupportAffichage, pclSupport)) pclAncien->nLibereReference();
}

bool CChamp::bAffichageRetenu() { return m_pclSupportAffichage && m_pclSupportAffichage->bRetientAffichage(*this); }

void CChamp::RafraichitSupport() {
  ox::DisplayHolder* pclSupport = m_pclSupportAffichage;
  if (!pclSupport) return;
  // The holder's drawing may run code that lets the control go.
  const ox::KeepAlive alive(*this);
  pclSupport->AjouteReference();
  pclSupport->Rafraichit(*this);
  pclSupport->nLibereReference();
}

bool CChamp::bMontreParSupport(int32_t nMode) {
  ox::DisplayHolder* pclSupport = m_pclSupportAffichage;
  if (!pclSupport) return false;
  const ox::KeepAlive alive(*this);
  pclSupport->AjouteReference();
  const bool bMontre = pclSupport->bMontre(*this, nMode);
  pclSupport->nLibereReference();
  return bMontre;
}
