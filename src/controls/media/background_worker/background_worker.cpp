#include "controls/media/background_worker/background_worker.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "bridge/context/posted_calls.h"
#include "controls/base/control.h"

namespace {

constexpr DWORD kPauseFileVide = 10;  // ms between two looks at an empty queue

class SectionVerrouillee {
 public:
  explicit SectionVerrouillee(CRITICAL_SECTION& section) : m_section(section) { EnterCriticalSection(&m_section); }
  ~SectionVerrouillee() { LeaveCriticalSection(&m_section); }
  SectionVerrouillee(const SectionVerrouillee&) = delete;
  SectionVerrouillee& operator=(const SectionVerrouillee&) = delete;

 private:
  CRITICAL_SECTION& m_section;
};

// The completion of one task, carried to the window thread of its control. It holds a reference on the task and
// the one on its control that the queue took on the posting thread, until the completion has run or until the
// posted call is dropped unrun: the application may let the control go meanwhile, and the completion still finds
// it whole. A control whose native window is gone by the end of the background part only gets its reference back.
// A control whose native window went while the completion waited (its window was closed meanwhile) gets no
// completion either. A completion dropped unrun on the worker thread, where the control's count is not guarded,
// gives the control's reference to the queue; dropped on the thread that posted the task (the posted call was
// taken out of the queue of a window that went), it gives the reference back there and then.
class CFinTache {
 public:
  CFinTache(CFileTaches& file, ITacheFond* pclTache, CChamp* pclChamp, int32_t nResultat, bool bTermine)
      : m_pclFile(&file),
        m_pclTache(bTermine ? pclTache : nullptr),
        m_champ(ox::Reference<CChamp>::Adopt(pclChamp)),
        m_nResultat(nResultat) {
    m_pclFile->AjouteReference();
    if (m_pclTache) m_pclTache->AjouteReference();
  }
  CFinTache(const CFinTache&) = delete;
  CFinTache& operator=(const CFinTache&) = delete;

  void AjouteReference() { InterlockedIncrement(&m_references); }
  void Release() {
    if (InterlockedDecrement(&m_references) == 0) delete this;
  }
  void Execute(int32_t /*nInutilise*/) {
    if (ITacheFond* pclTache = std::exchange(m_pclTache, nullptr)) {
      if (!m_champ->bAFenetreSysteme()) {
        // The result is dropped, as for a control that had no native window when the background part ended.
      } else if (m_nResultat != 0) {
        pclTache->TermineSucces();
      } else {
        pclTache->TermineEchec();
      }
      pclTache->Libere();
    }
    m_champ.Reset();
    // On the window thread: the references kept from completions that could not be posted come back here too.
    m_pclFile->LibereChampsEnAttente();
  }

 private:
  ~CFinTache() {
    if (m_pclTache) m_pclTache->Libere();
    if (m_champ && m_pclFile->bSurThreadPoste())
      m_champ.Reset();
    else if (m_champ)
      m_pclFile->GardeChamp(m_champ.Detach());
    m_pclFile->Libere();
  }

  volatile LONG m_references = 1;
  CFileTaches* m_pclFile;
  ITacheFond* m_pclTache;
  ox::Reference<CChamp> m_champ;
  int32_t m_nResultat;
};

}  // namespace

CFileTaches::CFileTaches() { InitializeCriticalSection(&m_verrou); }

CFileTaches::~CFileTaches() {
  {
    const SectionVerrouillee verrou(m_verrou);
    for (const Entree& entree : m_taches) {
      entree.pclTache->Libere();
      if (entree.pclChamp) entree.pclChamp->nLibereReference();
    }
    m_taches.Vide();
    for (CChamp* pclChamp : m_champsEnAttente) pclChamp->nLibereReference();
    m_champsEnAttente.clear();
  }
  DeleteCriticalSection(&m_verrou);
}

void CFileTaches::Libere() {
  if (InterlockedDecrement(&m_references) == 0) delete this;
}

void CFileTaches::Ajoute(ITacheFond* pclTache) {
  if (pclTache == nullptr) return;
  const SectionVerrouillee verrou(m_verrou);
  m_nThreadPoste = GetCurrentThreadId();
  pclTache->AjouteReference();
  CChamp* pclChamp = pclTache->pclGetChamp();
  if (pclChamp) pclChamp->AjouteReference();
  m_taches.pVaA(0);
  m_taches.pInsere(Entree{pclTache, pclChamp}, true);
}

ITacheFond* CFileTaches::pclPrend(CChamp*& pclChamp) {
  pclChamp = nullptr;
  const SectionVerrouillee verrou(m_verrou);
  Entree* pDerniere = m_taches.pVaA(m_taches.nNombre() - 1);
  if (pDerniere == nullptr) return nullptr;
  const Entree entree = *pDerniere;
  m_taches.SupprimeCourant();
  pclChamp = entree.pclChamp;
  return entree.pclTache;
}

void CFileTaches::Reordonne(int32_t) {
  const SectionVerrouillee verrou(m_verrou);
  std::vector<Entree> taches(m_taches.begin(), m_taches.end());
  std::sort(taches.begin(), taches.end(), [](const Entree& a, const Entree& b) {
    const bool prioriteA = a.pclTache->bPrioritaire() != 0;
    const bool prioriteB = b.pclTache->bPrioritaire() != 0;
    if (prioriteA != prioriteB) return prioriteB;
    return std::less<ITacheFond*>()(a.pclTache, b.pclTache);
  });
  m_taches.Vide();
  for (const Entree& entree : taches) {
    m_taches.pVaA(m_taches.nNombre() - 1);
    m_taches.pInsere(entree, false);
  }
}

void CFileTaches::GardeChamp(CChamp* pclChamp) {
  if (pclChamp == nullptr) return;
  const SectionVerrouillee verrou(m_verrou);
  m_champsEnAttente.push_back(pclChamp);
}

void CFileTaches::LibereChampsEnAttente() {
  std::vector<CChamp*> champs;
  {
    const SectionVerrouillee verrou(m_verrou);
    champs.swap(m_champsEnAttente);
  }
  // Outside the lock: a control's last release may run any of its code.
  for (CChamp* pclChamp : champs) pclChamp->nLibereReference();
}

int32_t CFileTaches::nNombre() {
  const SectionVerrouillee verrou(m_verrou);
  return m_taches.nNombre();
}

CTravailleurFond::CTravailleurFond() : m_pclFile(new CFileTaches()), m_thread(*this) {}

CTravailleurFond::~CTravailleurFond() {
  if (m_thread.bEnCours()) m_thread.Arrete();
  m_pclFile->Libere();
}

void CTravailleurFond::Libere() {
  if (InterlockedDecrement(&m_references) == 0) delete this;
}

void CTravailleurFond::Soumet(ITacheFond* pclTache) {
  m_pclFile->LibereChampsEnAttente();
  if (!m_thread.bEnCours()) m_thread.nDemarre(0);
  m_pclFile->Ajoute(pclTache);
}

void CTravailleurFond::Boucle(CThreadTravail& thread) {
  thread.ModifieEtat(CThreadTravail::kEnCours, CThreadTravail::kDemarrage);
  CFileTaches* pclFile = static_cast<Thread&>(thread).owner.m_pclFile;
  pclFile->AjouteReference();
  while (!thread.bArretDemande()) {
    CChamp* pclChamp = nullptr;
    if (ITacheFond* pclTache = pclFile->pclPrend(pclChamp)) {
      TermineTache(*pclFile, pclTache, pclChamp, pclTache->nExecute());
      pclTache->Libere();
    } else {
      WaitForSingleObject(thread.hSemaphoreReveil.get(), 0);
      Sleep(kPauseFileVide);
    }
  }
  pclFile->Libere();
  thread.ModifieEtat(CThreadTravail::kArret, CThreadTravail::kEnCours);
}

void CTravailleurFond::TermineTache(CFileTaches& file, ITacheFond* pclTache, CChamp* pclChamp, int32_t nResultat) {
  if (pclChamp == nullptr) return;
  auto* pclFin = new CFinTache(file, pclTache, pclChamp, nResultat, pclChamp->bAFenetreSysteme());
  PosteAppelMembre(pclFin, &CFinTache::Execute, int32_t{0});
  pclFin->Release();
}
