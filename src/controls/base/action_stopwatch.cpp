/*
 * Measures how long a user action lasts and reports it to the statistics of the control's window.
 * One global pointer names the current stopwatch: starting another stops and reports the former,
 * and the pause functions act on the current one. Demarre has to find statistics before Arrete can
 * report a time, and CChronoPortee ties the two to a scope.
 */
#include "controls/base/action_stopwatch.h"

#include "controls/base/control.h"
#include "core/strings/wide_string.h"
#include "core/system/clock.h"

namespace {

// Used on the windows' thread only.
CChronoAction* gpclChronoCourant = nullptr;

// The system's millisecond tick count, as a 32-bit count widened.
uint64_t nMaintenant() { return static_cast<uint32_t>(ox::Horloge().TickCount()); }

}  // namespace

CChronoAction* pclChronoCourant() { return gpclChronoCourant; }

CChronoAction::~CChronoAction() {
  // Otherwise the global pointer would outlive the object it names.
  if (gpclChronoCourant == this) gpclChronoCourant = nullptr;
  LibereStatistiques();
}

void CChronoAction::LibereStatistiques() {
  // The member is nulled before the release, so a second call releases nothing.
  if (IObjetCompte* pclEnregistrement = std::exchange(m_pclEnregistrement, nullptr)) pclEnregistrement->nRelache();
  if (ox::IStatistiquesFenetre* pclStatistiques = std::exchange(m_pclStatistiques, nullptr)) pclStatistiques->Libere();
}

void CChronoAction::Demarre(CChamp* pclChamp) {
  m_champ = ox::Reference<CChamp>(pclChamp);
  if (gpclChronoCourant && gpclChronoCourant != this) gpclChronoCourant->Arrete();
  gpclChronoCourant = this;
  if (!pclChamp) return;
  // A window, which has no window above it, keeps its own statistics.
  CChamp* pclFenetre = pclChamp->pclGetChampFenetreMere();
  if (!pclFenetre) pclFenetre = pclChamp;
  // The statistics come with a reference that this object now owns, so the one from an earlier
  // start is released.
  if (ox::IStatistiquesFenetre* pclStatistiques = pclFenetre->pclGetStatistiques()) {
    if (m_pclStatistiques) m_pclStatistiques->Libere();
    m_pclStatistiques = pclStatistiques;
  }
  if (!m_pclStatistiques) return;
  m_nDebut = nMaintenant();
  if (m_pclEnregistrement) return;
  CChaine sCle;
  pclChamp->GetNomComplet(sCle);
  m_pclEnregistrement = m_pclStatistiques->pclGetEnregistrement(sCle.pszOuVide());
}

void CChronoAction::Arrete() {
  // A stopwatch that never started timing (no statistics) still lets go of its control.
  if (m_nDebut && m_champ && m_pclStatistiques) {
    const uint64_t nDuree = nEcoule();
    // Code 0xF2 is reported without the control's record, 0 is not reported, and other codes go
    // with the record.
    if (nCodeAction == ox::kActionCodeWithoutRecord)
      m_pclStatistiques->SignaleDureeSansEnregistrement(nDuree);
    else if (nCodeAction != 0)
      m_pclStatistiques->SignaleDuree(m_pclEnregistrement, nCodeAction, nDuree);
    if (nCodeSecond != 0) m_pclStatistiques->SignaleDureeSeconde(m_pclEnregistrement, nCodeSecond, nDuree);
  }
  // Without its control the stopwatch fails the test above, so a second Arrete reports nothing.
  m_champ.Reset();
  if (gpclChronoCourant == this) gpclChronoCourant = nullptr;
}

void CChronoAction::Annule() {
  m_champ.Reset();
  m_nDebut = 0;
}

uint64_t CChronoAction::nEcoule() const {
  const uint64_t nMaintenantMs = nMaintenant();
  // Started at 1000 with 200 of finished pauses and one open since 1900, it answers at 2000: 1000
  // - 200 - 100 = 700. The signed result lets a tick count that wrapped past the start give 0
  // instead of a huge duration.
  int64_t nDuree = static_cast<int64_t>(nMaintenantMs - m_nDebut - m_nTotalPauses);
  if (m_nDebutPause) nDuree -= static_cast<int64_t>(nMaintenantMs - m_nDebutPause);
  return nDuree < 0 ? 0 : static_cast<uint64_t>(nDuree);
}

void SuspendChronoCourant() {
  // A nonzero pause start doubles as the paused flag, so a nested call keeps the first start.
  if (gpclChronoCourant && !gpclChronoCourant->m_nDebutPause) gpclChronoCourant->m_nDebutPause = nMaintenant();
}

void ReprendChronoCourant() {
  CChronoAction* pclChrono = gpclChronoCourant;
  if (!pclChrono || !pclChrono->m_nDebutPause) return;
  // A pause on a stopwatch whose clock never started is dropped, not added to the total.
  if (pclChrono->m_nDebut) pclChrono->m_nTotalPauses += nMaintenant() - pclChrono->m_nDebutPause;
  pclChrono->m_nDebutPause = 0;
}

CChronoPortee::CChronoPortee(CChamp* pclChamp, int32_t nGenre, int32_t nDrapeau, int32_t nParametre) {
  m_chrono.nCodeAction = nGenre;
  m_chrono.nCodeSecond = nParametre;
  // With a flag of 0 no control is held, so the Arrete at the end of the scope reports nothing.
  if (nDrapeau != 0) m_chrono.Demarre(pclChamp);
}
