// Primitives of the library's background work: semaphores that answer the system's errors as codes, a
// back-off sleep that starts at 1 ms and lengthens slowly, and CThreadTravail, through which an owner starts
// one worker thread, asks it to stop, wakes it and waits for it.
#ifndef CORE_THREADS_WORKER_THREAD_H_
#define CORE_THREADS_WORKER_THREAD_H_

#include <windows.h>

#include <stdint.h>

#include "core/system/owned_handle.h"

namespace ox {
// Answers of nLibereSemaphore.
enum SemaphoreResult : int32_t {
  kSemaphoreReleased = 0,
  kSemaphoreFailed = 2,
  kSemaphoreAtMaximum = 5,
};
// Answers of CThreadTravail::nDemarre.
enum ThreadStart : int32_t {
  kThreadNotCreated = 0,
  kThreadRunning = 1,
  kThreadEndedBeforeRunning = 2,
};
}  // namespace ox

// A back-off wait: {current delay, step, calls before growing, calls so far, maximum}, all in ms.
struct stAttenteProgressive {
  uint32_t nDelai = 1;
  uint32_t nPas = 1;
  uint32_t nSeuil = 100;
  uint32_t nAppels = 0;
  uint32_t nMaximum = 100;
};
void AttenteProgressive(stAttenteProgressive& attente);

// An unnamed semaphore with an initial count of 0: 0, or the system's error.
DWORD nCreeSemaphore(HANDLE* semaphore, LONG maximum);
// Releases one count and yields the processor.
int32_t nLibereSemaphore(HANDLE semaphore);

class CThreadTravail {
 public:
  enum Etat : uint32_t {
    kArret = 1,      // stop asked, or the thread has ended
    kDemarrage = 2,  // start asked, the thread not yet running
    kEnCours = 4,    // running (set by the routine)
    kEnAttente = 8,  // the thread waits for the wake semaphore
  };
  static constexpr unsigned kTaillePile = 64 * 1024;
  static constexpr int kEssaisCreation = 11;
  static constexpr DWORD kPauseEssai = 40;

  // The routine runs on the new thread; it sets kEnCours on entry (clearing kDemarrage) and, on its way out,
  // clears kEnCours and sets kArret.
  using PFN_ROUTINE = void (*)(CThreadTravail& thread);

  // The owner's routine; the record starts stopped, with its two semaphores (wake: maximum 1, task: maximum
  // 0x7FFFFFFF).
  explicit CThreadTravail(PFN_ROUTINE routine);
  ~CThreadTravail();
  CThreadTravail(const CThreadTravail&) = delete;
  CThreadTravail& operator=(const CThreadTravail&) = delete;

  int32_t nDemarre(int32_t parametre);
  // Asks the thread to stop and waits for its end; with a positive time-out, at most that long.
  void Arrete();
  void Reveille();
  bool bEnCours();
  bool bArretDemande();
  bool bAttendDemarrage();

  // For the routine: the flags under the lock.
  void ModifieEtat(uint32_t aPoser, uint32_t aEnlever);
  uint32_t nEtat();

  int32_t nParametre = 0;
  ox::KernelHandle hSemaphoreReveil;
  ox::KernelHandle hSemaphoreTache;
  int32_t nDelaiArret = 0;  // ms; 0 or less: no time-out

 private:
  static unsigned __stdcall PointEntree(void* record);

  uint32_t m_nEtat = kArret;
  CRITICAL_SECTION m_verrou;
  PFN_ROUTINE m_pfnRoutine;
};

// Keeps an object with a reference only while it is alive (its count is not 0); otherwise holds null.
template <typename T>
void InitRefSiActif(T*& detenteur, T* objet) {
  if (objet != nullptr && objet->nReferences() != 0) {
    objet->AjouteReference();
    detenteur = objet;
  } else {
    detenteur = nullptr;
  }
}

#endif  // CORE_THREADS_WORKER_THREAD_H_
