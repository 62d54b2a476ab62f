// The application's background worker: one thread that takes tasks from a queue, runs the slow part of each
// there, and brings each task's completion back to the main thread's window as a posted call.
// Controls that need background work make the tasks (`ITacheFond`); the application context submits them
// (`CContexteApplication::PosteTache`) and makes the worker on first use.
#ifndef CONTROLS_MEDIA_BACKGROUND_WORKER_BACKGROUND_WORKER_H_
#define CONTROLS_MEDIA_BACKGROUND_WORKER_BACKGROUND_WORKER_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "core/containers/linked_list.h"
#include "core/threads/worker_thread.h"

class CChamp;

// A task of the background worker, reference counted; the worker knows it only through these operations.
class ITacheFond {
 public:
  virtual void AjouteReference() = 0;
  virtual void Libere() = 0;
  // The background part, on the worker thread: the result word that chooses the completion.
  virtual int32_t nExecute() = 0;
  // Completions on the main thread: after a nonzero result word, after a zero one.
  virtual void TermineSucces() = 0;
  virtual void TermineEchec() = 0;
  // The control that the task belongs to; its completion is posted only while that control has a native window.
  virtual CChamp* pclGetChamp() = 0;
  // Nonzero: the task is taken before the others once the queue is reordered.
  virtual int32_t bPrioritaire() = 0;

 protected:
  ~ITacheFond() = default;
};

// The worker's queue: new tasks go in at the head and the worker takes them at the tail, so they run in the order
// of submission until `Reordonne` puts the priority tasks at the tail. The lock guards only the list, never a
// running task.
class CFileTaches {
 public:
  CFileTaches();
  CFileTaches(const CFileTaches&) = delete;
  CFileTaches& operator=(const CFileTaches&) = delete;

  void AjouteReference() { InterlockedIncrement(&m_references); }
  void Libere();

  // Takes a reference on the task, and one on its control, and queues it at the head. Called on the thread that
  // posts the task: a control's count is interlocked only while the VM runs several threads, so the worker thread
  // never touches it.
  void Ajoute(ITacheFond* pclTache);
  // The task at the tail with the queue's reference, taken off the list, and its control with the reference that
  // `Ajoute` took (null for a task without a control); null when the queue is empty.
  ITacheFond* pclPrend(CChamp*& pclChamp);
  // Sorts the queue: priority tasks after the others, equal flags by address, the lower first; the worker
  // takes from the tail, so the priority tasks run first, the one at the highest address first.
  void Reordonne(int32_t /*nInutilise*/ = 0);
  int32_t nNombre();

  // A control reference that the worker thread must not let go (a completion that could not be posted): kept
  // until a thread that posts tasks gives it back, with `LibereChampsEnAttente` or when the queue goes.
  void GardeChamp(CChamp* pclChamp);
  // Gives back the kept control references; called on the thread that posts the tasks.
  void LibereChampsEnAttente();
  // Whether the caller runs on the thread that posts the tasks (the one that made the last `Ajoute`).
  bool bSurThreadPoste() const { return GetCurrentThreadId() == m_nThreadPoste; }

 private:
  // Releases every queued task unrun, and its control.
  ~CFileTaches();

  struct Entree {
    ITacheFond* pclTache;
    CChamp* pclChamp;  // with a reference, taken on the posting thread
  };

  volatile LONG m_references = 1;
  CListeChainee<Entree> m_taches;
  std::vector<CChamp*> m_champsEnAttente;  // each with the reference `Ajoute` took
  volatile DWORD m_nThreadPoste = 0;       // the thread of the last `Ajoute`
  CRITICAL_SECTION m_verrou;
};

// The worker: its queue and its thread, which starts on the first submission and stops when the worker goes.
class CTravailleurFond {
 public:
  CTravailleurFond();
  CTravailleurFond(const CTravailleurFond&) = delete;
  CTravailleurFond& operator=(const CTravailleurFond&) = delete;

  void AjouteReference() { InterlockedIncrement(&m_references); }
  void Libere();

  // Gives back the control references kept from completions that could not be posted, starts the thread when it
  // does not run, then queues the task.
  void Soumet(ITacheFond* pclTache);
  CFileTaches& File() { return *m_pclFile; }
  bool bEnCours() { return m_thread.bEnCours(); }

  // Hands the result of a task's background part to the main thread's window; when the task's control has no
  // native window, as the background part ends or as the completion comes to run, the result is dropped. The
  // reference on the control (taken when the task was queued) goes with it and is let go on the window thread,
  // whether the completion runs or not; when the completion cannot be posted at all (no application context, no
  // main window), the queue keeps that reference (`GardeChamp`).
  static void TermineTache(CFileTaches& file, ITacheFond* pclTache, CChamp* pclChamp, int32_t nResultat);

 private:
  // Stops the thread (waiting for its loop to end), then releases the queue and the tasks still in it.
  ~CTravailleurFond();
  static void Boucle(CThreadTravail& thread);

  // The thread record, which leads its routine back to the worker.
  struct Thread : CThreadTravail {
    explicit Thread(CTravailleurFond& travailleur) : CThreadTravail(&Boucle), owner(travailleur) {}
    CTravailleurFond& owner;
  };

  volatile LONG m_references = 1;
  CFileTaches* m_pclFile;
  Thread m_thread;
};

#endif  // CONTROLS_MEDIA_BACKGROUND_WORKER_BACKGROUND_WORKER_H_
