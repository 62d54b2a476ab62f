// The object linked to a control that may hold its display.
#include <utility>

#include "controls/base/control.h"
#include "controls/base/display_holder.h"
#include "controls/base/keep_alive.h"
#include "core/objects/counted_reference.h"

void CChamp::SetSupportAffichage(ox::DisplayHolder* pclSupport) {
  if (pclSupport == m_pclSupportAffichage) return;
  if (pclSupport) pclSupport->AjouteReference();
  if (ox::DisplayHolder* pclAncien = std::exchange(m_pclSupportAffichage, pclSupport)) pclAncien->nLibereReference();
}

bool CChamp::bAffichageRetenu() { return m_pclSupportAffichage && m_pclSupportAffichage->bRetientAffichage(*this); }

void CChamp::RafraichitSupport() {
  // The holder's drawing may run code that lets the control or the holder go: both stay held for the call.
  const ox::Reference<ox::DisplayHolder> support(m_pclSupportAffichage);
  if (!support) return;
  const ox::KeepAlive alive(*this);
  support->Rafraichit(*this);
}

bool CChamp::bMontreParSupport(int32_t nMode) {
  const ox::Reference<ox::DisplayHolder> support(m_pclSupportAffichage);
  if (!support) return false;
  const ox::KeepAlive alive(*this);
  return support->bMontre(*this, nMode);
}
