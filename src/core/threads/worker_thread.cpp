#include "core/threads/worker_thread.h"

#include <process.h>

#include "core/system/clock.h"

namespace {
constexpr LONG kMaximumTache = 0x7FFFFFFF;

class Verrou {
 public:
  explicit Verrou(CRITICAL_SECTION& section) : section_(section) { EnterCriticalSection(&section_); }
  ~Verrou() { LeaveCriticalSection(&section_); }
  void Ouvre() { LeaveCriticalSection(&section_); }
  void Ferme() { EnterCriticalSection(&section_); }

 private:
  CRITICAL_SECTION& section_;
};
}  // namespace

void AttenteProgressive(stAttenteProgressive& attente) {
  if (attente.nDelai < attente.nMaximum && attente.nAppels > attente.nSeuil) attente.nDelai += attente.nPas;
  if (attente.nDelai < attente.nMaximum) ++attente.nAppels;
  Sleep(attente.nDelai);
}

DWORD nCreeSemaphore(HANDLE* semaphore, LONG maximum) {
  *semaphore = CreateSemaphoreW(nullptr, 0, maximum, nullptr);
  return *semaphore ? 0 : GetLastError();
}

int32_t nLibereSemaphore(HANDLE semaphore) {
  const BOOL ok = ReleaseSemaphore(semaphore, 1, nullptr);
  const DWORD erreur = ok ? 0 : GetLastError();
  Sleep(0);
  if (ok) return ox::kSemaphoreReleased;
  return erreur == ERROR_TOO_MANY_POSTS ? ox::kSemaphoreAtMaximum : ox::kSemaphoreFailed;
}

CThreadTravail::CThreadTravail(PFN_ROUTINE routine) : m_pfnRoutine(routine) {
  InitializeCriticalSection(&m_verrou);
  nCreeSemaphore(hSemaphoreReveil.put(), 1);
  nCreeSemaphore(hSemaphoreTache.put(), kMaximumTache);
}

CThreadTravail::~CThreadTravail() {
  Arrete();
  DeleteCriticalSection(&m_verrou);
}

void CThreadTravail::ModifieEtat(uint32_t aPoser, uint32_t aEnlever) {
  const Verrou verrou(m_verrou);
  m_nEtat = (m_nEtat & ~aEnlever) | aPoser;
}

uint32_t CThreadTravail::nEtat() {
  const Verrou verrou(m_verrou);
  return m_nEtat;
}

bool CThreadTravail::bEnCours() { return nEtat() & kEnCours; }
bool CThreadTravail::bArretDemande() { return nEtat() & kArret; }

bool CThreadTravail::bAttendDemarrage() {
  stAttenteProgressive attente;
  Verrou verrou(m_verrou);
  while (!(m_nEtat & (kEnCours | kArret))) {
    verrou.Ouvre();
    AttenteProgressive(attente);
    verrou.Ferme();
  }
  return m_nEtat & kEnCours;
}

void CThreadTravail::Reveille() {
  const Verrou verrou(m_verrou);
  if (m_nEtat & kEnAttente) {
    if (m_nEtat & kDemarrage) {
      nLibereSemaphore(hSemaphoreReveil.get());
      m_nEtat &= ~kDemarrage;
    }
    m_nEtat &= ~kEnAttente;
  }
}

unsigned __stdcall CThreadTravail::PointEntree(void* record) {
  auto* thread = static_cast<CThreadTravail*>(record);
  try {
    thread->m_pfnRoutine(*thread);
  } catch (...) {
    // The routine's own exit step did not run: mark the thread ended so that no one waits for it.
    thread->ModifieEtat(kArret, kEnCours | kDemarrage);
  }
  return 0;
}

int32_t CThreadTravail::nDemarre(int32_t parametre) {
  Verrou verrou(m_verrou);
  if (m_nEtat & (kDemarrage | kEnCours)) {
    if (!(m_nEtat & (kArret | kDemarrage))) return ox::kThreadRunning;
    if (m_nEtat & kEnCours) {
      stAttenteProgressive attente;
      while ((m_nEtat & kArret) && (m_nEtat & kEnCours)) {
        verrou.Ouvre();
        AttenteProgressive(attente);
        verrou.Ferme();
      }
    }
    if (m_nEtat & (kDemarrage | kEnCours)) {
      verrou.Ouvre();
      const bool enCours = bAttendDemarrage();
      verrou.Ferme();
      return enCours ? ox::kThreadRunning : ox::kThreadEndedBeforeRunning;
    }
  }
  nParametre = parametre;
  m_nEtat = (m_nEtat & ~kArret) | kDemarrage;
  uintptr_t cree = 0;
  for (int essai = 0; essai < kEssaisCreation; ++essai) {
    cree = _beginthreadex(nullptr, kTaillePile, &PointEntree, this, 0, nullptr);
    if (cree != 0) break;
    if (essai + 1 < kEssaisCreation) Sleep(kPauseEssai);  // no pause after the last attempt
  }
  if (cree == 0) {
    m_nEtat = kArret;
    return ox::kThreadNotCreated;
  }
  // The record keeps no handle: the thread runs on once it is closed.
  ox::KernelHandle(reinterpret_cast<HANDLE>(cree)).reset();
  verrou.Ouvre();
  Sleep(0);
  const bool enCours = bAttendDemarrage();
  verrou.Ferme();
  return enCours ? ox::kThreadRunning : ox::kThreadEndedBeforeRunning;
}

void CThreadTravail::Arrete() {
  const ox::Clock& horloge = ox::Horloge();
  Verrou verrou(m_verrou);
  const uint64_t debut = horloge.TickCount();
  const auto depasse = [&] { return nDelaiArret > 0 && horloge.TickCount() - debut > uint64_t(nDelaiArret); };
  stAttenteProgressive attente;
  if (!(m_nEtat & kEnCours)) {
    while (!(m_nEtat & (kArret | kEnCours)) && !depasse()) {
      verrou.Ouvre();
      AttenteProgressive(attente);
      verrou.Ferme();
    }
  }
  m_nEtat |= kArret;
  verrou.Ouvre();
  Reveille();
  if (hSemaphoreTache) nLibereSemaphore(hSemaphoreTache.get());
  verrou.Ferme();
  attente.nAppels = 0;
  while (m_nEtat & kEnCours) {
    m_nEtat |= kArret;
    verrou.Ouvre();
    AttenteProgressive(attente);
    verrou.Ferme();
    if (depasse()) break;
  }
}
