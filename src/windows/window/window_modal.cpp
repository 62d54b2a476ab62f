// The window's modal run and message loops, the disabling of the application's other windows while a window is
// modal, enabling across threads, and modal nesting.
#include <windows.h>

#include <utility>

#include <ox220obj/vm_window_object.h>

#include "bridge/context/application_context.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/message_loops.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"

namespace {

// The application's open windows but one, each held by a reference for the walk: a window closed by code that the
// walk runs stays valid until the walk ends.
void CopieFenetres(ox::ReferenceSnapshot<CFenetre>& fenetres, const CFenetre* pclExclue) {
  ox::ReferenceSnapshot<CFenetre> toutes;
  InstantaneFenetres(toutes);
  for (CFenetre* pclFenetre : toutes)
    if (pclFenetre != pclExclue) fenetres.Add(pclFenetre);
}

// The window object bound to a native window, or null (a foreign window, a control that is no window).
CFenetre* pclFenetreDe(HWND hWnd) {
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hWnd);
  if (!pclChamp || pclChamp->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::Window)) return nullptr;
  return static_cast<CFenetre*>(pclChamp);
}

bool bEstAncetre(HWND hAncetre, HWND hDepuis) {
  for (HWND h = GetParent(hDepuis); h; h = GetParent(h))
    if (h == hAncetre) return true;
  return false;
}

// The window's object in the virtual machine, null until the window is bound.
IObjetFenetreVM* pclObjetVM(const ox::WindowLinks& liens) { return static_cast<IObjetFenetreVM*>(liens.pclProjet); }

// One message of a modal loop: the end of the last nesting level ends the loop (and is not dispatched); the idle
// task switches the idle step on. Answers false when the loop ends.
bool bTraiteMessageBoucle(const MSG& message, int32_t nNiveauModal, bool& bInactivite) {
  if (message.message == ox::kMessageFinNiveauModal && nNiveauModal < 1) return false;
  if (message.message == ox::kMessageTacheInactivite) bInactivite = true;
  TraiteMessage(message);
  return true;
}

}  // namespace

bool bEstPopupDe(HWND h, HWND hProprietaire) {
  if (!h || h == hProprietaire) return false;
  const HWND hBureau = GetDesktopWindow();
  for (;;) {
    const LONG_PTR nStyle = GetWindowLongPtrW(h, GWL_STYLE);
    if (!(nStyle & WS_POPUP) || (nStyle & WS_CHILD)) return false;
    h = GetParent(h);
    if (!h || h == hBureau) return false;
    if (h == hProprietaire) return true;
  }
}

// ---- Enabling across threads

void CFenetre::ActiveFenetreSysteme(HWND hWnd, int32_t bActive) {
  DWORD nProcessus = 0;
  const DWORD nThread = GetWindowThreadProcessId(hWnd, &nProcessus);
  if (nThread != 0 && nThread != GetCurrentThreadId()) {
    if (CFenetre* pclCible = pclFenetreDe(hWnd)) {
      // The target enables itself on its own thread; the caller waits for it.
      pclCible->Modal().bDemandeActivationEnAttente = 1;
      SendMessageW(hWnd, ox::kMessageDemandeActivation, WPARAM(bActive != 0), 0);
      return;
    }
  }
  EnableWindow(hWnd, bActive != 0);
}

void CFenetre::OnDemandeActivation(WPARAM wParam) {
  m_modal.bDemandeActivationEnAttente = 0;
  if (!m_peinture.bPeintureSuspendue) {
    m_modal.bActivationEnCours = 1;
    if (HWND hWnd = hGetHwnd()) ActiveFenetreSysteme(hWnd, wParam != 0);
    m_modal.bActivationEnCours = 0;
    return;
  }
  // Painting is suspended: the request comes back once painting resumes, and an enable is not lost meanwhile.
  if (wParam) m_modal.bActivationDifferee = 1;
  m_modal.bDemandeActivationEnAttente = 1;
  PostMessageW(hGetHwnd(), ox::kMessageDemandeActivation, wParam, 0);
}

// ---- Disabling the application while the window is modal

void CFenetre::DesactiveFenetresPourModal(HWND hParent) {
  m_modal.lstFenetresDesactivees.Vide();
  if (!hParent) return;
  auto desactive = [this](HWND h) {
    ActiveFenetreSysteme(h, FALSE);
    if (m_modal.lstFenetresDesactivees.nNombre() > 0)
      m_modal.lstFenetresDesactivees.pVaA(m_modal.lstFenetresDesactivees.nNombre() - 1);
    m_modal.lstFenetresDesactivees.pInsere(h, false);
  };
  // The parent is always recorded, even when it was disabled already: it is enabled again when this window goes.
  desactive(hParent);
  ox::ReferenceSnapshot<CFenetre> fenetres;
  CopieFenetres(fenetres, this);
  for (CFenetre* pclAutre : fenetres) {
    const HWND h = pclAutre->hGetHwnd();
    if (!h || h == hParent) continue;
    // Only a window that is enabled now is recorded: one that someone else disabled stays disabled when this
    // window goes.
    if (!IsWindowEnabled(h)) continue;
    if (bEstPopupDe(h, hParent) || bEstAncetre(h, hParent)) desactive(h);
  }
}

void CFenetre::ReactiveFenetresDesactivees() {
  for (HWND h : m_modal.lstFenetresDesactivees)
    if (IsWindow(h)) ActiveFenetreSysteme(h, TRUE);
  m_modal.lstFenetresDesactivees.Vide();
}

void CFenetre::RedesactiveFenetres() {
  for (HWND h : m_modal.lstFenetresDesactivees)
    if (IsWindow(h)) ActiveFenetreSysteme(h, FALSE);
}

// ---- Modal nesting

void CFenetre::EntreNiveauModal() {
  if (m_ouverture.bCaptureEnCours) return;
  CFenetre* pclBoucle = m_modal.pclFenetreBoucle;
  if (!pclBoucle) return;
  if (pclBoucle != this) pclBoucle->AjouteReference();
  ++pclBoucle->Modal().nNiveauModal;
}

void CFenetre::SortNiveauModal() {
  if (m_ouverture.bCaptureEnCours) return;
  CFenetre* pclBoucle = m_modal.pclFenetreBoucle;
  if (!pclBoucle) return;
  --pclBoucle->Modal().nNiveauModal;
  if (pclBoucle != this) {
    m_modal.pclFenetreBoucle = nullptr;
    pclBoucle->nLibereReference();
  }
  if (HWND hWnd = hGetHwnd()) PostMessageW(hWnd, ox::kMessageFinNiveauModal, 0, 0);
}

CFenetre* CFenetre::pclAutreFenetreMemeBoucle() {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  CopieFenetres(fenetres, this);
  for (CFenetre* pclAutre : fenetres)
    if (pclAutre->Modal().pclFenetreBoucle == m_modal.pclFenetreBoucle) return pclAutre;
  return nullptr;
}

ox::IModalLoopHook* CFenetre::pclCrochetBoucle() {
  if (m_modal.bSansCrochetModal || !gpclContexteApplication) return nullptr;
  return gpclContexteApplication->pclGetCrochetBoucle();
}

// ---- The modal run

void CFenetre::DevientCourante() {
  if (!gpclContexteApplication) return;
  CFenetre* pclCourante = gpclContexteApplication->pclGetFenetreEnCours();
  if (pclCourante == this) return;
  // The window that was current comes back when this one's modal run ends.
  m_modal.pclFenetreCourantePrecedente = pclCourante;
  m_modal.hFenetreCourantePrecedente = pclCourante ? pclCourante->hGetHwnd() : nullptr;
  SetFenetreEnCours(this);
}

void CFenetre::BoucleModale() {
  // Event code may close and release the window while the run goes on: it stays in memory until the run ends.
  const ox::KeepAlive garde(*this);
  // A combo box's open list keeps the mouse: a click outside it must still close it.
  if (GetCapture() && !pclGetComboOuverte()) ReleaseCapture();
  // The opener's reference is the run's from here on.
  const bool bReference = m_modal.bReferenceBoucle != 0;
  m_modal.bReferenceBoucle = 0;
  DevientCourante();

  CContexteApplication* pclContexte = gpclContexteApplication;
  // The run of the application's first window is announced; the built-in boxes and the login window neither
  // announce theirs nor count as the first window.
  const bool bPremiere = pclContexte && !bEstBoiteMessage() && !bEstFenetreLogin();
  if (bPremiere && (pclContexte->bGetAucuneFenetre() || m_ouverture.bPremiereFenetre)) {
    if (HWND hWnd = hGetHwnd()) PostMessageW(hWnd, ox::kMessageDebutBoucleModale, 0, 0);
  }
  if (bPremiere && pclContexte->bGetAucuneFenetre()) pclContexte->SetAucuneFenetre(0);
  // A modal run starts the application's inactivity period again.
  if (pclContexte) pclContexte->FenetreActivee(this);
  // An opening effect that still plays on its worker thread ends before the loop takes input.
  if (nGetNbTraitementsEnCours()) {
    AttendFinTraitements();
    if (hGetHwnd()) AmeneSourisBoutonDefaut();
  }

  ox::IModalLoopHook* pclCrochet = pclCrochetBoucle();
  const bool bSondage =
      (pclContexte && pclContexte->bAMinuterieScrutee()) || (pclCrochet && pclCrochet->bBoucleSondee());
  // TODO(bridge): for a built-in box, the owner window's code object is told too when the application asks for it,
  // once the application context keeps that choice and the code object takes the notice.
  if (IObjetFenetreVM* pclObjet = pclObjetVM(m_liens)) pclObjet->DebutBoucleModale();
  ReprendChronoCourant();
  if (bSondage)
    BoucleMessagesAttente();
  else
    BoucleMessages();
  SuspendChronoCourant();
  if (IObjetFenetreVM* pclObjet = pclObjetVM(m_liens)) pclObjet->FinBoucleModale();

  if (pclContexte) {
    CFenetre* pclPrecedente = m_modal.pclFenetreCourantePrecedente;
    SetFenetreEnCours((pclPrecedente && IsWindow(m_modal.hFenetreCourantePrecedente)) ? pclPrecedente : nullptr);
  }

  if (m_modal.nNiveauModal > 0) {
    CFenetre* pclAutre = pclAutreFenetreMemeBoucle();
    if (pclAutre && pclAutre->hGetHwnd()) {
      pclAutre->AjouteReference();
      TransfereModalite(pclAutre, m_modal.hFenetreCourantePrecedente);
      if (bReference) nLibereReference();
      pclAutre->Modal().bReferenceBoucle = 1;
      pclAutre->BoucleModale();
      return;
    }
  }
  if (bReference) nLibereReference();
}

void CFenetre::TransfereModalite(CFenetre* pclAutre, HWND hFenetreCourantePrecedente) {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  CopieFenetres(fenetres, nullptr);
  for (CFenetre* pclFenetre : fenetres) {
    ox::WindowModal& modal = pclFenetre->Modal();
    if (modal.pclFenetreBoucle != this) continue;
    modal.pclFenetreBoucle = pclAutre;
    if (pclFenetre != pclAutre) pclAutre->AjouteReference();
    if (pclFenetre != this) nLibereReference();
  }
  pclAutre->Modal().nNiveauModal += m_modal.nNiveauModal;
  m_modal.nNiveauModal = 0;
  pclAutre->Modal().hFenetreCourantePrecedente = hFenetreCourantePrecedente;
  pclAutre->Modal().pclFenetreCourantePrecedente = m_modal.pclFenetreCourantePrecedente;
}

void CFenetre::BoucleMessages() {
  const ox::KeepAlive garde(*this);
  bool bInactivite = gpclContexteApplication && gpclContexteApplication->bEstModeGo();
  MSG message{};
  for (;;) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) return;  // WM_QUIT
    if (!bTraiteMessageBoucle(message, m_modal.nNiveauModal, bInactivite) || !hGetHwnd()) return;
    if (gpclContexteApplication && gpclContexteApplication->bAMinuterieScrutee()) {
      BoucleMessagesAttente();
      return;
    }
    if (bInactivite && !TraiteInactivite(message)) return;
  }
}

void CFenetre::BoucleMessagesAttente() {
  const ox::KeepAlive garde(*this);
  bool bInactivite = gpclContexteApplication && gpclContexteApplication->bEstModeGo();
  MSG message{};
  MSG dernier{};
  for (;;) {
    if (gpclContexteApplication) gpclContexteApplication->ExecuteMinuteriesScrutees();
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      Sleep(1);
    } else {
      // WM_QUIT ends the polling loop as it ends the blocking one.
      if (message.message == WM_QUIT) return;
      if (!bTraiteMessageBoucle(message, m_modal.nNiveauModal, bInactivite)) return;
      dernier = message;
    }
    if (!hGetHwnd()) return;
    if (bInactivite && !TraiteInactivite(dernier)) return;
  }
}

bool CFenetre::TraiteInactivite(const MSG& dernier) {
  const HWND hWnd = hGetHwnd();
  if (GetQueueStatus(QS_ALLINPUT | QS_ALLPOSTMESSAGE) == 0) {
    if (IObjetFenetreVM* pclObjet = pclObjetVM(m_liens)) {
      CFenetre* pclActive = gpclContexteApplication ? gpclContexteApplication->pclGetFenetreEnCours() : nullptr;
      pclObjet->Inactivite(pclActive ? pclActive->hGetHwnd() : nullptr);
    }
  }
  if (dernier.message == ox::kMessageTacheInactivite) {
    if (IObjetFenetreVM* pclObjet = pclObjetVM(m_liens)) pclObjet->TacheInactivite(static_cast<OXMOT>(dernier.lParam));
  }
  // The window's code may have closed it meanwhile.
  return hWnd && IsWindow(hWnd);
}
