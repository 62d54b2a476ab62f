#include "controls/base/broadcaster.h"

#include "core/objects/reference_snapshot.h"

CDiffuseur::~CDiffuseur() {
  // The list's references go with it.
  for (ox::IEcouteurDiffusion* pclEcouteur : m_ecouteurs) pclEcouteur->nLibereReference();
}

void CDiffuseur::Ajoute(ox::IEcouteurDiffusion* pclEcouteur) {
  if (!pclEcouteur) return;
  pclEcouteur->AjouteReference();
  m_ecouteurs.Ajoute(pclEcouteur);
}

void CDiffuseur::Retire(ox::IEcouteurDiffusion* pclEcouteur) {
  for (int32_t i = 0; i < m_ecouteurs.nNombre(); ++i) {
    if (m_ecouteurs[i] != pclEcouteur) continue;
    m_ecouteurs.Supprime(i);
    pclEcouteur->nLibereReference();
    return;
  }
}

int32_t CDiffuseur::NotifieTous(intptr_t a) {
  // Each listener is held for the walk: one may remove itself or another while it is notified.
  const ox::ReferenceSnapshot<ox::IEcouteurDiffusion> ecouteurs(m_ecouteurs);
  for (ox::IEcouteurDiffusion* pclEcouteur : ecouteurs) pclEcouteur->Notifie(a);
  return 0;
}

int32_t CDiffuseur::NotifieTous2(intptr_t a, intptr_t b) {
  const ox::ReferenceSnapshot<ox::IEcouteurDiffusion> ecouteurs(m_ecouteurs);
  for (ox::IEcouteurDiffusion* pclEcouteur : ecouteurs) pclEcouteur->Notifie2(a, b);
  return 0;
}
