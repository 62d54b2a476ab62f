/*
 * Runs a set of transitions against the clock, either in a blocking loop (`bJoue`) or on timer
 * ticks (`bDemarre`, then `Etape` until `Termine`). Both ways pass the checks of
 * `bVerifieDemarrage`, then for each frame compute the progress, draw it with `DessineImage` and
 * let `bCompteImage` cut a run that is too slow. The runner is counted and takes extra references
 * on itself while it runs, since the host or the callback may drop theirs during a frame.
 */
#include "draw/transitions/transition_runner.h"

#include <utility>

#include "bridge/context/application_context.h"
#include "core/colours/colour.h"
#include "core/objects/counted_reference.h"
#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "core/system/remote_session.h"
#include "draw/transitions/view_transition.h"

namespace {
// The timed run asks for the shortest period; the frames follow the clock, not the ticks.
constexpr uint32_t kPeriodeEtape = 1;

void Remplit(HDC hdc, const RECT& zone, uint32_t nCouleur) {
  const ox::GdiObject<HBRUSH> brosse(hCreeBrosse(nCouleur));
  FillRect(hdc, &zone, brosse.get());
}
}  // namespace

// The timer's callback: it lives in the runner, and each step holds the runner itself.
class CMinuterieRappels::Rappel final : public IRappelMinuterie {
 public:
  explicit Rappel(CMinuterieRappels& runner) : m_runner(runner) {}
  // Counting does nothing because the runner's destructor deletes this object itself; a release by
  // the timer must not free it.
  void AjouteReference() override {}
  void Release() override {}
  void SurMinuterie() override { m_runner.Etape(); }

 private:
  CMinuterieRappels& m_runner;
};

CMinuterieRappels::CMinuterieRappels() : m_minuterie(0), m_pclRappelMinuterie(new Rappel(*this)) {}

CMinuterieRappels::~CMinuterieRappels() {
  // The timer is stopped and loses its callback before that object is deleted, so no tick can
  // reach freed memory.
  m_minuterie.Arrete();
  m_minuterie.SetRappel(nullptr);
  delete m_pclRappelMinuterie;
  for (CTransitionVue* pclTransition : m_tabTransitions) delete pclTransition;
  ox::Reference<IRappelMinuterie>::Adopt(m_pclRappel).Reset();
  ox::Reference<ox::TransitionHost>::Adopt(m_pclHote).Reset();
}

void CMinuterieRappels::AjouteReference() { InterlockedIncrement(&m_nReferences); }

int32_t CMinuterieRappels::Release() {
  const LONG nReste = InterlockedDecrement(&m_nReferences);
  if (nReste == 0) delete this;
  return nReste;
}

void CMinuterieRappels::AttacheRappel(IRappelMinuterie* pclRappel) {
  // The new reference is taken before the old one is dropped, so attaching the same callback again
  // cannot free it.
  if (pclRappel) pclRappel->AjouteReference();
  ox::Reference<IRappelMinuterie>::Adopt(std::exchange(m_pclRappel, pclRappel)).Reset();
}

void CMinuterieRappels::SetHote(ox::TransitionHost* pclHote) {
  // Unlike `AttacheRappel`, this takes over the caller's reference without adding one.
  ox::Reference<ox::TransitionHost>::Adopt(std::exchange(m_pclHote, pclHote)).Reset();
}

void CMinuterieRappels::AjouteTransition(CTransitionVue* pclTransition) {
  // The runner owns the transition from here and deletes it in its destructor.
  if (pclTransition) m_tabTransitions.push_back(pclTransition);
}

HWND CMinuterieRappels::hFenetre() { return m_pclHote ? m_pclHote->hGetFenetre() : nullptr; }

CDCMemoire* CMinuterieRappels::pclCreeImage() {
  // Made at the first request and then kept: a later change of `m_rect` does not resize it. An
  // empty rectangle gives null.
  if (!m_image.hDC && !IsRectEmpty(&m_rect)) {
    const HWND hWnd = hFenetre();
    const ox::WindowDc hdc(hWnd);
    m_image.bCree(hdc.get(), m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, 0, 0);
  }
  return m_image.hDC ? &m_image : nullptr;
}

bool CMinuterieRappels::bVerifieDemarrage() {
  if (bSessionDistante()) return false;
  if (m_pclHote && m_pclHote->bEstVue() && IsRectEmpty(&m_rect)) return false;
  if (m_nDuree < ox::kTransitionShortest || m_nDuree > ox::kTransitionLongest) return false;
  for (CTransitionVue* pclTransition : m_tabTransitions) {
    // Set before `bDemarre`, so that a transition can already reach its runner there. One refusal
    // cancels the whole run, even if earlier transitions have started.
    pclTransition->pclRunner = this;
    if (!pclTransition->bDemarre()) return false;
  }
  m_nDebut = ox::Horloge().TickCount();
  m_nImages = 0;
  // Progress stays between 0 and 1, so the first frame always differs from this and is drawn.
  m_dPrecedente = -1.0;
  m_bFinAtteinte = 0;
  m_bEnCours = 1;
  return true;
}

double CMinuterieRappels::dProgressionFinale() const {
  // A round trip ends where it began, at 0, and a one-way run at 1; inversion exchanges the two.
  const double dFin = m_bAllerRetour ? 0.0 : 1.0;
  return m_bInverse ? 1.0 - dFin : dFin;
}

bool CMinuterieRappels::bCalculeProgression() {
  const uint32_t e = uint32_t(ox::Horloge().TickCount() - m_nDebut);
  m_nEcoule = e;
  if (e >= m_nDuree) {
    m_dProgression = dProgressionFinale();
    return false;
  }
  double p = double(e) / m_nDuree;
  // At 160 ms of 200, p is 0.8; a round trip makes it 0.4 on the way back, and inversion then 0.6.
  if (m_bAllerRetour) p = p <= 0.5 ? 2 * p : 2 * (1 - p);
  if (m_bInverse) p = 1 - p;
  m_dProgression = p;
  return true;
}

bool CMinuterieRappels::bCompteImage() {
  ++m_nImages;
  m_dPrecedente = m_dProgression;
  if (m_nEcoule >= 1) m_dImagesParSeconde = m_nImages * 1000.0 / m_nEcoule;
  const int32_t nMinimum = gpclContexteApplication ? gpclContexteApplication->nGetCadenceMinimaleTransitions() : 0;
  // False asks the caller to cut the run. Three frames in 200 ms make 15 a second, which fails a
  // minimum of 20. The first two frames are never judged, and a minimum of 0 turns the test off.
  return !(nMinimum > 0 && m_nImages >= 3 && nMinimum > m_dImagesParSeconde);
}

void CMinuterieRappels::DessineImage() {
  const double p = m_dProgression;
  if (m_pclHote && m_bMarque) m_pclHote->SetEffetEnCours(true);
  if (m_image.hDC && m_pclHote) {
    const RECT zone{0, 0, m_image.nLargeur, m_image.nHauteur};
    Remplit(m_image.hDC, zone, m_pclHote->nCouleurFond(ox::kTransitionDefaultBackground));
    m_pclHote->PeintDans(m_image.hDC, m_rect, m_nParametrePeinture);
  }
  for (CTransitionVue* pclTransition : m_tabTransitions) pclTransition->Calcule(pclTransition->Adoucit(p));
  if (m_pclHote && m_bMarque) m_pclHote->SetEffetEnCours(false);
  bool bMontree = false;
  for (CTransitionVue* pclTransition : m_tabTransitions) {
    // The first transition that shows the frame itself ends the search; the host displays it only
    // if none did.
    if (pclTransition->bAffiche(p == 1.0)) {
      bMontree = true;
      break;
    }
  }
  if (!bMontree && m_pclHote) {
    if (!m_pclHote->bEstVue()) {
      m_pclHote->RedessineEnfants();
    } else if (!m_image.hDC) {
      CContexteApplication* pclContexte = gpclContexteApplication;
      // The flag covers this paint alone, and the local pointer ensures that it is cleared on the
      // context where it was set.
      if (pclContexte) pclContexte->SetPeintureEnTransition(1);
      m_pclHote->PeintMaintenant(m_nParametrePeinture);
      if (pclContexte) pclContexte->SetPeintureEnTransition(0);
    } else {
      if (const HDC hdc = m_pclHote->hGetDC()) {
        BitBlt(hdc, m_rect.left, m_rect.top, m_image.nLargeur, m_image.nHauteur, m_image.hDC, 0, 0, SRCCOPY);
        m_pclHote->LibereDC(hdc);
      }
    }
  }
  // The callback may detach itself (its view forgets the run): it lives until it returns.
  if (const ox::Reference<IRappelMinuterie> pclRappel(m_pclRappel); pclRappel) pclRappel->SurMinuterie();
}

void CMinuterieRappels::RedessineFenetres() {
  if (const HWND hWnd = hFenetre()) RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool CMinuterieRappels::bJoue() {
  if (!bVerifieDemarrage()) {
    RedessineFenetres();
    return false;
  }
  AjouteReference();  // what a frame's code does to the view cannot free the runner under the loop
  while (bCalculeProgression()) {
    bool bCoupe = false;
    if (m_dProgression != m_dPrecedente) {
      DessineImage();
      bCoupe = !bCompteImage();
    }
    MSG msg;
    // A click or a wheel turn ends the run early. The message is only looked at, not removed, so
    // it is still handled normally after the return.
    if (bCoupe || PeekMessageW(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE | PM_NOYIELD) ||
        PeekMessageW(&msg, nullptr, WM_MOUSEWHEEL, WM_MOUSEWHEEL, PM_NOREMOVE | PM_NOYIELD)) {
      m_dProgression = dProgressionFinale();
      break;
    }
    Sleep(0);
  }
  m_bFinAtteinte = 1;
  if (m_bImageFinale) DessineImage();
  m_bEnCours = 0;
  if (m_pclHote && m_pclHote->bEstVue()) {
    // Drops the pending repaint of the area, which would otherwise draw again over the run's last
    // frame.
    if (const HWND hWnd = hFenetre()) ValidateRect(hWnd, &m_rect);
    m_pclHote->InvalideEnfants();
  }
  Release();
  return true;
}

bool CMinuterieRappels::bDemarre() {
  if (m_bEnCours) return true;
  if (!bVerifieDemarrage()) {
    RedessineFenetres();
    return false;
  }
  m_minuterie.hFenetre = hFenetre();
  m_minuterie.SetRappel(m_pclRappelMinuterie);
  m_minuterie.Demarre(kPeriodeEtape, 0);
  AjouteReference();  // held by the timed run until its end
  m_bMinuterieTenue = 1;
  if (!m_minuterie.bEnMarche()) {
    // No timer: the change shows at once, on its final frame.
    m_dProgression = dProgressionFinale();
    // This also gives back the reference just taken, so no member is touched afterwards.
    Termine();
    return false;
  }
  return true;
}

void CMinuterieRappels::Etape() {
  // A frame may run code that lets another tick in; such a nested step is ignored, as is a tick
  // arriving after the run has ended.
  if (m_bDansEtape || !m_bEnCours) return;
  m_bDansEtape = 1;
  AjouteReference();
  bool bFin = !bCalculeProgression();
  if (!bFin && m_dProgression != m_dPrecedente) {
    DessineImage();
    if (!bCompteImage()) {
      m_dProgression = dProgressionFinale();
      bFin = true;
    }
  }
  if (bFin) Termine();
  m_bDansEtape = 0;  // NOLINT(clang-analyzer-cplusplus.NewDelete): the reference taken above keeps the object
  Release();
}

void CMinuterieRappels::Termine() {
  AjouteReference();
  m_bFinAtteinte = 1;
  DessineImage();
  m_bEnCours = 0;
  if (m_pclHote) m_pclHote->SetEffetEnCours(false);
  // The timer is stopped and the running state cleared before the host is told, so the host finds
  // the run already over.
  m_minuterie.Arrete();
  if (m_pclHote) m_pclHote->TransitionTerminee();
  // The exchange gives the timed run's reference back once, whichever of `Termine` and `Arrete`
  // comes first.
  if (std::exchange(m_bMinuterieTenue, 0)) Release();
  Release();  // NOLINT(clang-analyzer-cplusplus.NewDelete): the reference taken above, which kept the object
}

void CMinuterieRappels::Interrompt() {
  if (m_pclHote) m_pclHote->Invalide(m_rect, ox::kTransitionInvalidateFlag);
  // The host is invalidated in any case, but only a timed run is brought to its final frame:
  // `bJoue` does not start the timer.
  if (m_minuterie.bEnMarche() && m_bEnCours) {
    m_dProgression = dProgressionFinale();
    Termine();
  }
}

void CMinuterieRappels::Demarre(uint32_t, uintptr_t) { bDemarre(); }

void CMinuterieRappels::Arrete() {
  // The owner goes (its window closes): the run stops where it is, without another frame.
  if (!m_bEnCours) return;
  m_bEnCours = 0;
  m_minuterie.Arrete();
  // Kept last, because it may free the runner.
  if (std::exchange(m_bMinuterieTenue, 0)) Release();
}
