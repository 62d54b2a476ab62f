// The application's lock and inactivity sleep: after a period without any window being activated, or on request,
// every window of the application is put away (minimised, or hidden when it cannot be), and the windows come back
// only once the user has passed the lock window "OmbrixLockApp" that the VM runs. While the application sleeps,
// activating one of its windows brings the lock window forward instead.
//
// The state is the application context's; the bodies are here because they act on the windows.
#include <windows.h>

#include <wchar.h>

#include <algorithm>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/keep_alive.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/clock.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"

namespace {

constexpr const wchar_t* kFenetreVerrou = L"OmbrixLockApp";
constexpr const wchar_t* kFenetreBoiteMessage = L"OmbrixMessageBox";
constexpr const wchar_t* kFenetrePatience = L"Patience";
constexpr const wchar_t* kFenetrePatienceOX = L"OX_Patience";
// The inactivity check runs every 30 seconds, or at the delay itself when that is shorter: a delay of a few
// seconds then ends on time instead of up to half a minute late.
constexpr UINT kPeriodeVeille = 30000;
constexpr int32_t kMillisecondesParMinute = 60000;
// The lock window runs as the VM's opening function, with the window's name and the project's name.
constexpr int32_t kFamilleOuverture = 1;
constexpr int32_t kFonctionOuverture = 1;
constexpr int32_t kParametresVerrou = 2;
// The code with which the host's trace routine hears of a window's activation.
constexpr int32_t kTraceActivation = 0;

bool bNomEgal(const wchar_t* pszNom, const wchar_t* pszAutre) {
  return pszNom && CompareStringOrdinal(pszNom, -1, pszAutre, -1, TRUE) == CSTR_EQUAL;
}

// A window that can be reduced to an icon: a top-level window with a minimise box.
bool bIconisable(CFenetre& fenetre) {
  const HWND hWnd = fenetre.hGetHwnd();
  if (!hWnd) return false;
  const LONG nStyle = GetWindowLongW(hWnd, GWL_STYLE);
  return (nStyle & WS_MINIMIZEBOX) && !(nStyle & WS_CHILD);
}

bool bVisibleNonIconisee(CFenetre& fenetre) {
  const HWND hWnd = fenetre.hGetHwnd();
  return hWnd && fenetre.EtatAffichage().bVisible && !IsIconic(hWnd);
}

}  // namespace

// ---- Activity

void CContexteApplication::FenetreActivee(CFenetre* pclFenetre) {
  if (!pclFenetre) return;
  // A wait window shown from another thread is no activity.
  const wchar_t* pszNom = pclFenetre->pszGetNom();
  if (bNomEgal(pszNom, kFenetrePatience) || bNomEgal(pszNom, kFenetrePatienceOX)) {
    const HWND hWnd = pclFenetre->hGetHwnd();
    if (hWnd && GetWindowThreadProcessId(hWnd, nullptr) != nThreadPrincipal) return;
  }
  bAucuneFenetre = 0;
  sNomPremiereFenetre.Affecte(pszNom);
  NotifieActivation();
  if (pclRuntimeVM && !bVeilleImposee) {
    if (const int32_t* pReglages = pclRuntimeVM->pGetReglages(0)) {
      const int32_t nMinutes = pReglages[static_cast<int32_t>(ox::VmSetting::kSleepDelayMinutes)];
      bVeilleActive = nMinutes > 0 ? 1 : 0;
      nDelaiVeille =
          nMinutes > 0 && nMinutes <= INT32_MAX / kMillisecondesParMinute ? nMinutes * kMillisecondesParMinute : 0;
    }
  }
  DemarreMinuterieVeille();
}

void CALLBACK CContexteApplication::MinuterieVeille(HWND, UINT, UINT_PTR, DWORD) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte || !pclContexte->bVeilleActive || pclContexte->nDelaiVeille <= 0) return;
  const uint32_t nMaintenant = static_cast<uint32_t>(ox::Horloge().TickCount());
  // A key or a click since the last activation counts as activity too.
  uint32_t nDebut = pclContexte->nDebutInactivite;
  if (const uint32_t nSaisie = static_cast<uint32_t>(pclContexte->nTickDerniereSaisie);
      pclContexte->nTickDerniereSaisie && static_cast<int32_t>(nSaisie - nDebut) > 0)
    nDebut = nSaisie;
  if (static_cast<int32_t>(nMaintenant - nDebut) < pclContexte->nDelaiVeille) return;
  pclContexte->MetEnVeille();
  pclContexte->ArreteMinuterieVeille();
}

void CContexteApplication::NotifieActivation() {
  if (pfnSortieTrace) pfnSortieTrace(nSortieTrace, kTraceActivation, nullptr);
}

void CContexteApplication::DemarreMinuterieVeille() {
  if (!bVeilleActive) return;
  ArreteMinuterieVeille();
  nDebutInactivite = static_cast<uint32_t>(ox::Horloge().TickCount());
  const UINT nPeriode = nDelaiVeille > 0
                            ? std::clamp(static_cast<UINT>(nDelaiVeille), UINT(USER_TIMER_MINIMUM), kPeriodeVeille)
                            : kPeriodeVeille;
  nIdMinuterieVeille = SetTimer(nullptr, 0, nPeriode, &CContexteApplication::MinuterieVeille);
}

void CContexteApplication::ArreteMinuterieVeille() {
  if (nIdMinuterieVeille) KillTimer(nullptr, nIdMinuterieVeille);
  nIdMinuterieVeille = 0;
}

// ---- Sleep and wake-up

void CContexteApplication::MetEnVeille() {
  if (bEnVeille) return;
  bEnVeille = 1;
  if (bMiseEnVeilleEnCours) return;
  bMiseEnVeilleEnCours = 1;
  bool bIconisee = false;
  // The windows are walked over a snapshot that holds each of them: hiding one may run code that closes another.
  ox::ReferenceSnapshot<CFenetre> fenetres;
  CopieListe(fenetres, nullptr);
  const ox::Reference<CFenetre> courante(pclFenetreEnCours);
  const auto Endort = [&](CFenetre& fenetre) {
    if (bIconisable(fenetre)) {
      fenetre.ChangeEtatFenetre(SW_MINIMIZE);
      bIconisee = true;
    } else {
      fenetre.SetVisible(false, nullptr, nullptr);
    }
    if (lstFenetresEndormies.nNombre() > 0) lstFenetresEndormies.pVaA(lstFenetresEndormies.nNombre() - 1);
    lstFenetresEndormies.pInsere(&fenetre, false);
  };
  if (courante && courante->hGetHwnd()) Endort(*courante);
  // Every window is handled in the first pass: the library keeps no ordering value that defers one to the second.
  for (CFenetre* pclFenetre : fenetres)
    if (pclFenetre != courante.Get() && bVisibleNonIconisee(*pclFenetre)) Endort(*pclFenetre);
  for (CFenetre* pclFenetre : fenetres)
    if (pclFenetre != courante.Get() && bVisibleNonIconisee(*pclFenetre)) Endort(*pclFenetre);
  // When every window was hidden, one stays as an icon so that the application can be found again.
  if (!bIconisee && lstFenetresEndormies.nNombre() > 0) {
    CFenetre* pclIcone = courante && courante->hGetHwnd() ? courante.Get() : *lstFenetresEndormies.pVaA(0);
    if (pclIcone && pclIcone->hGetHwnd()) {
      pclIcone->SetVisible(true, nullptr, nullptr);
      const uint32_t nStyle = static_cast<uint32_t>(GetWindowLongW(pclIcone->hGetHwnd(), GWL_STYLE));
      pclIcone->SetStyleFenetre(nStyle | WS_MINIMIZEBOX);
      pclIcone->ChangeEtatFenetre(SW_MINIMIZE);
      pclFenetreIconeVeille = pclIcone;
      nStyleFenetreIconeVeille = nStyle;
    }
  }
  bMiseEnVeilleEnCours = 0;
}

void CContexteApplication::Reveille() {
  if (!bEnVeille) return;
  bEnVeille = 0;
  bReveilEnCours = 1;
  // Only windows that are still open come back: a window that closed while the application slept left the list.
  ox::ReferenceSnapshot<CFenetre> endormies;
  for (CFenetre* pclFenetre : lstFenetresEndormies)
    if (pclFenetre != pclFenetreIconeVeille && pclFenetre->hGetHwnd()) endormies.Add(pclFenetre);
  for (CFenetre* pclFenetre : endormies) {
    const HWND hWnd = pclFenetre->hGetHwnd();
    if (!hWnd) continue;
    if (!bIconisable(*pclFenetre) && !IsIconic(hWnd)) {
      pclFenetre->SetVisible(true, nullptr, nullptr);
      continue;
    }
    const bool bDesactivee = !IsWindowEnabled(hWnd);
    if (bDesactivee) EnableWindow(hWnd, TRUE);
    SendMessageW(hWnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    if (bDesactivee && IsWindow(hWnd)) EnableWindow(hWnd, FALSE);
  }
  if (CFenetre* pclIcone = pclFenetreIconeVeille; pclIcone && pclIcone->hGetHwnd()) {
    const ox::KeepAlive garde(*pclIcone);
    SendMessageW(pclIcone->hGetHwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
    if (garde.Continue() && pclIcone->hGetHwnd()) pclIcone->SetStyleFenetre(nStyleFenetreIconeVeille);
  }
  pclFenetreIconeVeille = nullptr;
  nStyleFenetreIconeVeille = 0;
  lstFenetresEndormies.Vide();
  bReveilEnCours = 0;
}

void CContexteApplication::OublieFenetreEndormie(const CFenetre& fenetre) {
  for (int32_t i = lstFenetresEndormies.nNombre(); i-- > 0;) {
    if (*lstFenetresEndormies.pVaA(i) == &fenetre) lstFenetresEndormies.SupprimeCourant();
  }
  if (pclFenetreIconeVeille == &fenetre) pclFenetreIconeVeille = nullptr;
}

// ---- The lock window

bool CContexteApplication::bActivationBloquee(CFenetre* pclFenetre) {
  if (!pclFenetre) return false;
  const wchar_t* pszNom = pclFenetre->pszGetNom();
  if (bNomEgal(pszNom, kFenetreVerrou) || bNomEgal(pszNom, kFenetreBoiteMessage)) return false;
  return bEnVeille != 0;
}

void CContexteApplication::DemandeDeverrouillage() {
  if (!bEnVeille) return;
  // The activations that putting the windows away causes ask for nothing.
  if (bMiseEnVeilleEnCours) return;
  if (bDeverrouillageEnCours) {
    if (CFenetre* pclVerrou = pclTrouveFenetre(kFenetreVerrou)) {
      if (IsIconic(pclVerrou->hGetHwnd())) {
        pclVerrou->ChangeEtatFenetre(SW_RESTORE);
        return;
      }
      SetActiveWindow(pclVerrou->hGetHwnd());
    }
    MessageBeep(0);
    return;
  }
  if (!pclRuntimeVM || !bChargeRessourceBibliotheque()) return;
  IMachineVirtuelle* pclVM = pclRuntimeVM;
  CXError erreur;
  CValeur resultat;
  CValeur nom(kFenetreVerrou);
  const CChaine sProjet = pszNomProjet();
  CValeur projet(sProjet.pszOuVide());
  pclVM->SetObjetAppelant(nullptr);
  pclVM->PrepareResultat(&resultat);
  pclVM->bEmpileParametre(&nom, &erreur);
  pclVM->bEmpileParametre(&projet, &erreur);
  bDeverrouillageEnCours = 1;
  const int32_t nEchec = pclVM->nAppelleFonction(kFamilleOuverture, kFonctionOuverture, 0, kParametresVerrou, &erreur);
  bDeverrouillageEnCours = 0;
  if (nEchec != 0 || erreur.bEchec() || resultat.nType() == 0 || !bValeurBooleen(resultat)) return;
  Reveille();
  ArreteMinuterieVeille();
  DemarreMinuterieVeille();
}

void CContexteApplication::TermineApplication() {
  if (pclRuntimeVM) pclRuntimeVM->DemandeFin(0, 0);
  FermeToutesFenetres();
}
