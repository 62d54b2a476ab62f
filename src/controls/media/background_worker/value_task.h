// Background conversions of values: a picture held as bytes or named by a file path is read and decoded on the
// application's background worker, and the result is handed back on the window thread. Everything that the worker
// touches is the task's own: a snapshot of the source taken on the window thread, the bytes read and the decoded
// picture. Whether the result still matters (the control has a window, the source is still current) is decided on
// the window thread, which cancels a task whose source went stale; a cancelled task stops waiting at the gate.
#ifndef CONTROLS_MEDIA_BACKGROUND_WORKER_VALUE_TASK_H_
#define CONTROLS_MEDIA_BACKGROUND_WORKER_VALUE_TASK_H_

#include <windows.h>

#include <stdint.h>

#include <atomic>
#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/media/background_worker/background_worker.h"
#include "core/objects/counted_reference.h"

class IImagePeintre;

namespace ox {
// The library-wide gate of background conversions: -1 lets any number run, 0 makes every new conversion wait, a
// positive count is how many more may run at once (each gives its pass back when it ends). A conversion that
// waits sleeps on an event until the gate opens or its task is cancelled; it never spins.
class PorteConversions {
 public:
  static void Fixe(int32_t nPasses);
  static int32_t nGetPasses();

  // One pass of the gate, taken by the constructor (which waits while the gate is at 0) and given back by the
  // destructor. Not taken when the cancel event was set first.
  class Passe {
   public:
    explicit Passe(HANDLE hAnnulation);
    ~Passe();
    Passe(const Passe&) = delete;
    Passe& operator=(const Passe&) = delete;
    bool bPrise() const { return m_bPrise; }

   private:
    bool m_bPrise = false;
    bool m_bComptee = false;  // a pass of a limited gate, to give back
  };
};
}  // namespace ox

// A background value task: its reference count (interlocked), the source value, the owner control and the result
// value, set on the window thread from what the worker produced. `bExecute` runs on the worker; `Applique` and
// `Abandonne` on the window thread, after a conversion that succeeded or failed. The owner is kept alive by the
// worker's queue, which holds a reference on it from the posting until the completion has run on the window thread;
// the task's own last reference may go on either thread, so it holds nothing that only the window thread may let
// go: its values are emptied there (`LibereValeurs`) when it completes.
class CTacheValeur : public ITacheFond {
 public:
  // Takes the snapshot of the source on the calling (window) thread; a value that is neither bytes nor a text
  // gives an empty snapshot, which converts to nothing.
  CTacheValeur(CChamp& proprietaire, const CValeur& source);
  CTacheValeur(const CTacheValeur&) = delete;
  CTacheValeur& operator=(const CTacheValeur&) = delete;

  void AjouteReference() override { InterlockedIncrement(&m_references); }
  void Libere() override {
    if (InterlockedDecrement(&m_references) == 0) delete this;
  }
  CChamp* pclGetChamp() override { return m_pclProprietaire; }
  int32_t bPrioritaire() override { return 0; }
  int32_t nExecute() override { return bExecute() ? 1 : 0; }
  void TermineSucces() override { Applique(); }
  void TermineEchec() override { Abandonne(); }

  // On the worker: nothing once cancelled; waits for a pass of the gate, then reads the picture's bytes (from the
  // snapshot, or from the file that the text names) and decodes them. True when converted.
  bool bExecute();
  virtual void Applique() = 0;
  virtual void Abandonne() = 0;

  // On the window thread: the result no longer matters; a wait at the gate ends at once.
  void Annule();
  bool bAnnulee() const { return m_bAnnulee.load(); }

  const CValeur& Source() const { return m_source; }
  CValeur& Resultat() { return m_resultat; }
  // After a conversion, on the window thread: the picture's bytes as a value (code 28) in the result, and the
  // decoded picture with its reference, taken by the caller (null when taken already).
  void PrepareResultat();
  IImagePeintre* pclPrendImage();
  // On the window thread, once the task is done with them: the source and the result are emptied.
  void LibereValeurs();

 protected:
  virtual ~CTacheValeur();

 private:
  volatile LONG m_references = 1;
  CValeur m_source;
  CChamp* m_pclProprietaire;
  CValeur m_resultat;
  // The worker's own data.
  std::vector<uint8_t> m_octets;
  std::wstring m_sFichier;
  IImagePeintre* m_pclImage = nullptr;  // one reference, made on the window thread
  std::atomic<bool> m_bAnnulee{false};
  HANDLE m_hAnnulation = nullptr;  // manual-reset event, set by `Annule`
};

#endif  // CONTROLS_MEDIA_BACKGROUND_WORKER_VALUE_TASK_H_
