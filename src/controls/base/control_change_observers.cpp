// What hears of a control's changes: its change observer and its bindings.
#include <memory>
#include <utility>

#include "controls/base/broadcaster.h"
#include "controls/base/change_observer.h"
#include "controls/base/control.h"
#include "controls/base/keep_alive.h"
#include "core/objects/counted_reference.h"

void CChamp::SetObservateurModification(ox::ChangeObserver* pclObservateur) {
  if (pclObservateur == m_pclObservateurModification) return;
  // The new observer is held before the old one goes: releasing it may run its own code.
  if (pclObservateur) pclObservateur->AjouteReference();
  if (ox::ChangeObserver* pclAncien = std::exchange(m_pclObservateurModification, pclObservateur))
    pclAncien->nLibereReference();
}

void CChamp::NotifieObservateur() {
  // The observer may replace itself or close the window while it runs: both stay held for the call.
  const ox::Reference<ox::ChangeObserver> observateur(m_pclObservateurModification);
  if (!observateur) return;
  const ox::KeepAlive alive(*this);
  observateur->ChampModifie(*this);
}

void CChamp::AjouteLiaisonModification(ox::IEcouteurDiffusion* pclLiaison) {
  if (!pclLiaison) return;
  if (!m_pclLiaisons) m_pclLiaisons = std::make_unique<CDiffuseur>();
  m_pclLiaisons->Ajoute(pclLiaison);
}

void CChamp::RetireLiaisonModification(ox::IEcouteurDiffusion* pclLiaison) {
  if (m_pclLiaisons) m_pclLiaisons->Retire(pclLiaison);
}

void CChamp::NotifieLiaisons(int32_t nCode) {
  if (!m_pclLiaisons || m_pclLiaisons->nNombre() == 0) return;
  if (pclGetDetenteur()) return;
  const ox::KeepAlive alive(*this);
  m_pclLiaisons->NotifieTous2(nCode, reinterpret_cast<intptr_t>(this));
}
