/*
 * Runs one animation at a time: starting records the current time, and each tick turns the time
 * since then into a fraction of the duration. The animation pointer doubles as the running flag.
 * Stopping releases the timer, so the next start makes another.
 */
#include "bridge/animation/animation_clock.h"

#include <windows.h>

CHorlogeAnimation::CHorlogeAnimation(FabriqueMinuterie pfnFabrique, Horloge pfnHorloge)
    : m_pfnFabrique(pfnFabrique), m_pfnHorloge(pfnHorloge) {}

CHorlogeAnimation::~CHorlogeAnimation() {
  bArrete();
  if (m_pclMinuterie) m_pclMinuterie->Libere();
}

uint32_t CHorlogeAnimation::nMaintenant() const { return m_pfnHorloge ? m_pfnHorloge() : GetTickCount(); }

bool CHorlogeAnimation::bDemarre(ox::ClockedAnimation* pclAnimation) {
  if (!pclAnimation || m_pclAnimation) return false;
  if (!m_pclMinuterie) {
    m_pclMinuterie = m_pfnFabrique ? m_pfnFabrique() : nullptr;
    if (!m_pclMinuterie) return false;
    m_pclMinuterie->SetClient(this);
  }
  m_pclAnimation = pclAnimation;
  m_nDebut = nMaintenant();
  m_nEcoule = 0;
  m_pclMinuterie->Prepare();
  m_pclMinuterie->Demarre(pclAnimation->nIntervalle(0));
  pclAnimation->Demarree();
  return true;
}

bool CHorlogeAnimation::bArrete() {
  if (!m_pclAnimation) return false;
  if (m_pclMinuterie) {
    m_pclMinuterie->Arrete();
    m_pclMinuterie->Libere();
    m_pclMinuterie = nullptr;
  }
  m_pclAnimation = nullptr;
  return true;
}

void CHorlogeAnimation::Tick() {
  ox::ClockedAnimation* animation = m_pclAnimation;
  if (!animation) return;
  const uint32_t maintenant = nMaintenant();
  // Unsigned subtraction survives the counter's wrap: from 0xFFFFFFF0 to 0x10 gives 32 ms.
  const uint32_t ecoule = maintenant - m_nDebut;
  m_nEcoule = ecoule;
  const uint32_t duree = animation->nDuree();
  // A zero duration fails this test, so the division never sees it and the run ends at its first
  // tick.
  if (ecoule < duree) {
    double progression = static_cast<double>(ecoule) / static_cast<double>(duree);
    progression = progression < 0.0 ? 0.0 : progression > 1.0 ? 1.0 : progression;
    if (!animation->bProgression(progression)) bArrete();
    return;
  }
  const bool encore = animation->bFinDeTour();
  animation->bProgression(1.0);
  if (encore) {
    m_nEcoule = 0;
    // Restarts from this tick, dropping any overshoot: a 200 ms run ended at 215 restarts at 215.
    m_nDebut = maintenant;
  } else if (m_pclAnimation) {
    bArrete();  // unless the animation was stopped during these calls
  }
}
