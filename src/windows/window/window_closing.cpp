// The end of a window's life: the close request, the close processing (the question whether the window may close
// and the teardown of an accepted close), hiding before destruction, the off-screen moves, and the handling of the
// native window's destruction.
#include <windows.h>

#include <wchar.h>

#include <utility>

#include <ox220obj/database_manager.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_window_listener.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "core/listeners/listener_list.h"
#include "core/objects/reference_snapshot.h"
#include "draw/tooltips/tooltip.h"
#include "windows/menu/menu.h"
#include "windows/message_bar/message_bar.h"
#include "windows/window/message_events.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_shadow.h"
#include "windows/window/window_taskbar.h"
#include "windows/window/window_validation.h"

namespace {

// The closing event of a window.
constexpr int32_t kNotificationFermeture = ox::kEventClosing;
// An application with more windows than this open does not freeze the owner while a window hides.
constexpr int32_t kFenetresSansGel = 10;

// The application's windows whose owner is the window, each held by a reference.
void CopieFenetresPossedees(const CFenetre& proprietaire, ox::ReferenceSnapshot<CFenetre>& fenetres) {
  ox::ReferenceSnapshot<CFenetre> toutes;
  InstantaneFenetres(toutes);
  for (CFenetre* pclFenetre : toutes)
    if (pclFenetre != &proprietaire && pclFenetre->Mdi().pclFenetreParente == &proprietaire) fenetres.Add(pclFenetre);
}

int32_t nNombreFenetres() {
  if (!gpclContexteApplication) return 0;
  const ox::WindowListLock verrou(*gpclContexteApplication);
  return verrou.Windows().nNombre();
}

bool bNomEgal(const CFenetre& fenetre, const wchar_t* pszNom) {
  const wchar_t* pszFenetre = fenetre.pszGetNom();
  return pszFenetre && _wcsicmp(pszFenetre, pszNom) == 0;
}

// Posts the window's first pending message of that kind to the owner with the same parameters, and takes it off the
// window's queue only once the owner has it: a message that the owner could not take stays, for the window's
// destruction to drain with what it carries rather than drop it.
void RepostePourProprietaire(HWND hWnd, HWND hProprietaire, UINT nMessage) {
  MSG message{};
  if (!PeekMessageW(&message, hWnd, nMessage, nMessage, PM_NOREMOVE)) return;
  if (PostMessageW(hProprietaire, nMessage, message.wParam, message.lParam))
    PeekMessageW(&message, hWnd, nMessage, nMessage, PM_REMOVE);
}

}  // namespace

// ---- The close request

void CFenetre::Ferme(ox::CloseRequester* pclDemandeur) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
    // From another thread the request does not wait, and its requester does not cross.
    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    return;
  }
  const bool bReference = !bEnDestruction();
  if (bReference) AjouteReference();
  // A request made while another is handled (which ignores it) leaves the first one's requester in place.
  ox::CloseRequester* const pclPrecedent = std::exchange(m_fermeture.pclArgFermeture, pclDemandeur);
  SendMessageW(hWnd, WM_CLOSE, 0, 0);
  m_fermeture.pclArgFermeture = pclPrecedent;
  if (bReference) nLibereReference();
}

bool CFenetre::bEnFermeture() { return m_fermeture.bFerme(); }

void CFenetre::FermeFenetresLiees() {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  CopieFenetresPossedees(*this, fenetres);
  for (CFenetre* pclFenetre : fenetres) {
    if (bNomEgal(*pclFenetre, ox::kNomFenetreRecherche)) pclFenetre->Ferme(0);
    // The toasts that the window owns close through their own close operation.
    if (pclFenetre->pclGetToast()) pclFenetre->FermeToast();
  }
}

// ---- The close processing

bool CFenetre::bAccepteFermeture(bool bSiDetruite) {
  // A window that no code serves closes without asking anyone.
  if (!m_liens.pclProjet) return true;
  // An MDI parent asks its MDI children first, and every window asks the windows that depend on it.
  if (m_mdi.bParentMdi() && !bFillesMDIAcceptentFermeture()) return hGetHwnd() ? false : bSiDetruite;
  if (!bFenetresDependantesAcceptentFermeture()) return hGetHwnd() ? false : bSiDetruite;
  if (!m_fermeture.bEvenementFermeture) {
    // The children accepted: each saves what it remembers and lets its code object go.
    if (m_mdi.bParentMdi()) SauveEtLibereFillesMDI();
    return true;
  }

  {
    ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
    for (CChamp* pclChamp : champs)
      if (!pclChamp->bAccepteFermetureFenetre()) return false;
  }

  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte) {
    pclContexte->SetAnnulationFermeture(nullptr, 0);
  }
  // TODO(bridge): the value that the window returns is read from the window's runtime interface here, and copied
  // into valeurFenetre after the event when it has a type, once that interface can read it.
  const ox::KeepAlive garde(*this);
  // The requester stays with the closing event: it is told before and after it, whatever the event does.
  ox::CloseRequester* pclDemandeur = m_fermeture.pclArgFermeture;
  if (pclDemandeur) pclDemandeur->AvantTraitement();
  nEnvoieNotification(kNotificationFermeture);
  if (pclDemandeur) pclDemandeur->ApresTraitement();
  if (!hGetHwnd()) return bSiDetruite;
  if (pclContexte && pclContexte->pclGetAnnulationFermeture() == this) return false;
  // TODO(bridge): the window's execution context hands the text "__ESC__" to the window's runtime interface as the
  // returned text, once that interface takes a window's returned text.
  if (!hGetHwnd()) return bSiDetruite;
  if (m_mdi.bParentMdi()) SauveEtLibereFillesMDI();
  return true;
}

void CFenetre::TraiteFermeture(bool& bRefuse) {
  if (m_fermeture.bTraitementFermeture) return;
  m_fermeture.bTraitementFermeture = 1;
  const ox::KeepAlive garde(*this);

  FermeFenetresLiees();
  if (auto* pclOmbre = static_cast<COmbreFenetre*>(Effets().pclOmbre)) pclOmbre->Arrete();
  const bool bAccepte = bAccepteFermeture(false);
  if (ox::IModalLoopHook* pclCrochet = pclCrochetBoucle()) pclCrochet->FenetreSeFerme(*this, pclGetContexteExecution());
  if (!hGetHwnd()) return;
  if (!bAccepte) {
    m_fermeture.bTraitementFermeture = 0;
    bRefuse = true;
    return;
  }

  m_fermeture.bFermetureEnCours = 1;
  // The windows of other threads that depend on this one close on their threads now that this one goes.
  FermeDependantesAutresThreads();
  if (!hGetHwnd()) return;
  ArreteEffetsFenetres();
  if (!hGetHwnd()) return;
  // The application's windows finish their effects first, so that none still plays over this one's close.
  AttendFinEffets();
  if (!hGetHwnd()) return;
  // The message events registered for the window go before its code object does.
  while (bSupprimeEvenementFenetre(this)) {
  }
  // So do the application's procedures registered for the window's own messages.
  LibereInterceptions();
  SauveEtatFermeture();
  {
    // The windows that depend on this one save their state now: they close with it.
    ox::ReferenceSnapshot<CFenetre> fenetres;
    InstantaneFenetres(fenetres);
    for (CFenetre* pclFenetre : fenetres)
      if (pclFenetre != this && pclFenetre->Mdi().pclFenetreParente == this) pclFenetre->SauveEtatFermeture();
  }
  FermeControles();
  if (bEffetFermetureAJouer()) JoueEffet(false);
  if (!hGetHwnd()) return;
  ArreteEnregistrementVM();
  if (!hGetHwnd()) return;
  if (m_liens.bContexteDonneesPropre) {
    // The window's own data context goes back to the database manager, with the VM object it served.
    auto* pclContexteDonnees = static_cast<IContexteDonnees*>(std::exchange(m_liens.pclContexteDonnees, nullptr));
    m_liens.bContexteDonneesPropre = 0;
    if (pclContexteDonnees) pclContexteDonnees->Libere(m_liens.pclProjet);
  }
  TermineStatistiques();
  LibereObjetVM();
  m_ouverture.bChampsInitialises = 0;
  {
    ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
    for (CChamp* pclChamp : champs) pclChamp->SupprimeBulle();
  }

  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte && pclContexte->pclGetFenetreEnCours() == this) SetFenetreEnCours(nullptr);
  if (m_ouverture.bModale()) ReactiveFenetresDesactivees();
  if (pclContexte && m_mdi.bFilleMdi()) pclContexte->SetFilleMDIEnFermeture(this);
  RafraichitBoutons(nullptr);
  if (!m_ouverture.bFenetrePopup) {
    // Handing the activation back runs the code of the window that takes it.
    ox::CloseRequester* pclDemandeur = m_fermeture.pclArgFermeture;
    if (pclDemandeur) pclDemandeur->AvantTraitement();
    CacheAvantFermeture();
    if (pclDemandeur) pclDemandeur->ApresTraitement();
  }
  if (pclContexte) pclContexte->SetFilleMDIEnFermeture(nullptr);
  if (hGetHwnd()) m_focus.pclChampFocusDemande = nullptr;
  // bTraitementFermeture stays set: the window is on its way out.
}

void CFenetre::FermeControles() {
  m_fermeture.bFermetureControles = 1;
  {
    ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
    for (CChamp* pclChamp : champs) pclChamp->FermetureFenetre();
  }
  m_fermeture.bFermetureControles = 0;
}

// ---- Hiding before destruction

void CFenetre::CacheAvantFermeture() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // Shown by its placement, or one of the windows it owns is.
  // Neither the library's message box nor a toast is hidden.
  if (!(bEstAffichee() || bAFenetreFilleVisible()) || bNomEgal(*this, ox::kNomBoiteMessage) || pclGetToast()) return;
  if (m_mdi.bFilleMdi()) {
    // The frame takes its next child, unless it is going away itself.
    CFenetre* pclCadre = m_mdi.pclPremierActif;
    if (pclCadre && pclCadre->hGetHwnd()) {
      if (IsZoomed(hWnd)) pclCadre->Redessine(nullptr);
      if (pclCadre->bEnFermeture()) return;
      const ox::KeepAlive garde(*this);
      pclCadre->bActiveFilleMDISuivante();
      if (!garde.Continue() || !IsWindow(hWnd)) return;
    }
  }

  // The window that takes the activation back: the parent, or the owner of a top-level window that is no popup.
  HWND hParent = GetParent(hWnd);
  if (!hParent) hParent = GetWindow(hWnd, GW_OWNER);
  if (!hParent || !IsWindowEnabled(hParent)) return;
  CFenetre* pclProprietaire = m_mdi.pclFenetreParente;
  const HWND hProprietaire = pclProprietaire ? pclProprietaire->hGetHwnd() : nullptr;

  // An owner still opening (its controls not told yet) only gets the activation back, and an activation message.
  if (pclProprietaire && !pclProprietaire->Ouverture().bChampsInitialises) {
    if (GetActiveWindow() == hWnd) {
      pclProprietaire->EtatFermeture().bActivationRendueEnCours = 1;
      SetActiveWindow(hParent);
      pclProprietaire->EtatFermeture().bActivationRendueEnCours = 0;
      if (hProprietaire) PostMessageW(hProprietaire, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(hProprietaire));
    }
    return;
  }

  RECT rcFenetre{};
  GetWindowRect(hWnd, &rcFenetre);
  // A window that defers its layout is left as it is: unfreezing it afterwards would end its deferral.
  const bool bGel = pclProprietaire && hProprietaire && !bEstSuspendu() && !pclProprietaire->bEstSuspendu() &&
                    nNombreFenetres() <= kFenetresSansGel;
  if (bGel) SendMessageW(hProprietaire, WM_SETREDRAW, FALSE, 0);

  m_fermeture.bDeplacementHorsEcran = 1;
  DeplaceHorsEcran();
  if (bThemeActif() && !IsZoomed(hWnd)) SetWindowRgn(hWnd, CreateRectRgn(0, 0, 0, 0), FALSE);

  if (bGel) {
    SendMessageW(hProprietaire, WM_SETREDRAW, TRUE, 0);
    RedessineSousFenetre(rcFenetre);
    UpdateWindow(hProprietaire);
  }

  if (pclProprietaire) pclProprietaire->EtatFermeture().bActivationRendueEnCours = 1;
  SetActiveWindow(hParent);
  if (pclProprietaire) pclProprietaire->EtatFermeture().bActivationRendueEnCours = 0;
  if (!IsWindow(hWnd)) return;
  if (m_mdi.bFilleMdi()) {
    CFenetre* pclCadre = m_mdi.pclPremierActif;
    if (pclCadre && pclCadre->pclGetFilleMDIActive(true) == this && !GetActiveWindow())
      pclCadre->bActiveFilleMDISuivante();
    if (!IsWindow(hWnd)) return;
  }
  // Between MDI windows the activation goes through the MDI client first.
  const bool bModaleAffichee = m_ouverture.bModale() && EtatAffichage().bVisible;
  if (pclProprietaire && bModaleAffichee && pclProprietaire->m_mdi.bFilleMdi() && hProprietaire) {
    CFenetre* pclCadre = pclProprietaire->m_mdi.pclPremierActif;
    if (const HWND hClient = pclCadre ? pclCadre->hGetClientMDI() : nullptr)
      SendMessageW(hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hProprietaire), 0);
    SendMessageW(hProprietaire, ox::kMessageActivationRendue, 0, 0);
    return;
  }
  if (pclProprietaire && bModaleAffichee && pclProprietaire->m_mdi.bParentMdi()) {
    if (CFenetre* pclFille = pclProprietaire->pclGetFilleMDIActive(false); pclFille && pclFille->hGetHwnd()) {
      SendMessageW(pclProprietaire->hGetClientMDI(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pclFille->hGetHwnd()), 0);
      SendMessageW(pclFille->hGetHwnd(), ox::kMessageActivationRendue, 0, 0);
      return;
    }
  }
  SendMessageW(hParent, ox::kMessageActivationRendue, 0, 0);
}

void CFenetre::DeplaceHorsEcran() {
  if (!m_fermeture.bDeplacementHorsEcran) return;
  if (HWND hWnd = hGetHwnd()) MoveWindow(hWnd, ox::kOffScreenPosition.x, ox::kOffScreenPosition.y, 0, 0, TRUE);
  Geometrie().nX = ox::kOffScreenPosition.x;
  Geometrie().nY = ox::kOffScreenPosition.y;
  m_fermeture.bDeplacementHorsEcran = 0;
}

void CFenetre::RangeHorsEcran() {
  ox::ControlGeometry& g = Geometrie();
  if (ox::bPositionNonDefinie(g.nX, g.nY)) return;
  m_fermeture.ptPositionSauvee = POINT{g.nX, g.nY};
  if (HWND hWnd = hGetHwnd())
    SetWindowPos(hWnd, nullptr, ox::kOffScreenPosition.x, ox::kOffScreenPosition.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  g.nX = ox::kOffScreenPosition.x;
  g.nY = ox::kOffScreenPosition.y;
}

void CFenetre::ReplaceDepuisHorsEcran() {
  ox::ControlGeometry& g = Geometrie();
  if (!ox::bPositionNonDefinie(g.nX, g.nY)) return;
  const POINT position = m_fermeture.ptPositionSauvee;
  if (HWND hWnd = hGetHwnd())
    SetWindowPos(hWnd, nullptr, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  g.nX = position.x;
  g.nY = position.y;
}

void CFenetre::RedessineSousFenetre(RECT& rcEcran) {
  CFenetre* pclProprietaire = m_mdi.pclFenetreParente;
  const HWND hProprietaire = pclProprietaire ? pclProprietaire->hGetHwnd() : nullptr;
  if (!hProprietaire) return;
  RECT rc = rcEcran;
  MapWindowPoints(nullptr, hProprietaire, reinterpret_cast<POINT*>(&rc), 2);
  InvalidateRect(hProprietaire, &rc, FALSE);
  RedrawWindow(hProprietaire, &rc, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CFenetre::MetAuPremierPlan() {
  if (HWND hWnd = hGetHwnd()) SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

// ---- Destruction of the native window

void CFenetre::OnDestroy(UINT) {
  const HWND hWnd = hGetHwnd();
  m_fermeture.bFenetreEnDestruction = 1;
  SauveEtatFermeture();
  LibereDoubleTampons();
  m_barreTaches.progression.Libere();
  LiberePalette();
  // A running effect is done with the window before its native window goes.
  AttendFinExecutionEffet();
  // The count-down's timer goes with the native window.
  if (m_validation.nIdMinuterieValidation && hWnd) KillTimer(hWnd, m_validation.nIdMinuterieValidation);
  m_validation.nIdMinuterieValidation = 0;

  CContexteApplication* pclContexte = gpclContexteApplication;
  // The runtime object is told that the window closes, detached and released.
  LibereObjetVM();
  if (pclContexte && pclContexte->pclGetFenetreEnCours() == this) SetFenetreEnCours(nullptr);

  CFenetre* pclProprietaire = m_mdi.pclFenetreParente;
  if (m_ouverture.bModale() && pclProprietaire) pclProprietaire->DecrementeFenetresPrincipales();
  if (pclProprietaire && hWnd) {
    if (const HWND hProprietaire = pclProprietaire->hGetHwnd()) {
      RepostePourProprietaire(hWnd, hProprietaire, ox::kMessageReposte1);
      RepostePourProprietaire(hWnd, hProprietaire, ox::kMessageReposte2);
    }
  }
  SortNiveauModal();
  RetireFenetre(*this);
  // The listeners still posted to the window would go with it unnotified and never released.
  CListeEcouteursApplication::RetireMessagesEnAttente(hWnd);
  // The message events registered for the window and its controls go with it.
  while (bSupprimeEvenementFenetre(this)) {
  }
  // So do the application's procedures registered for the window's own messages.
  LibereInterceptions();
  if (m_ouverture.bModale()) ReactiveFenetresDesactivees();

  // The menu bar leaves the native window, and the native menus go.
  if (CMenu* pclMenu = m_menus.pclMenuPrincipal) {
    if (hWnd && IsWindow(hWnd) && GetMenu(hWnd) && GetMenu(hWnd) == pclMenu->hGetMenuNatif()) SetMenu(hWnd, nullptr);
    pclMenu->DetruitMenuNatif();
  }
  for (CMenu* pclMenu : m_menus.lstMenusSupplementaires) pclMenu->DetruitMenuNatif();
  DetruitBarreMenu();
  {
    ox::ReferenceSnapshot<CChamp> champs(m_focus.lstChamps);
    for (CChamp* pclChamp : champs) pclChamp->SupprimeBulle();
  }
  delete m_pclInfoBulle;
  m_pclInfoBulle = nullptr;
  // The last search's occurrences hold the controls: they go before the controls do.
  DetruitResultatsRecherche();
  // The status bar's native window and the gauge go with the window.
  LibereJaugeBarreEtat();
  if (m_menus.pclBarreEtat) m_menus.pclBarreEtat->DetruitFenetre();
  m_menus.hBarreEtat = nullptr;

  if (hWnd && IsWindow(hWnd)) {
    // A window without parent loses its frame before it goes, so that the frame does not flash.
    if (bThemeActif() && !IsZoomed(hWnd) && !GetParent(hWnd)) SetWindowRgn(hWnd, CreateRectRgn(0, 0, 0, 0), FALSE);
    DetruitVues();
  }
  // The control layer's handling follows: its objects released, then the default processing.
}
