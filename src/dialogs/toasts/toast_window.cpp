#include "dialogs/toasts/toast_window.h"

#include <mutex>
#include <set>

#include <ox220obj/private_messages.h>
#include <ox220obj/procedure_call.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_window_object.h>

#include "bridge/calls/procedure_call.h"
#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/box_entry.h"
#include "controls/base/component_call_scope.h"
#include "controls/base/control_services.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/open_windows.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_opening.h"

namespace {

// The private message that carries a toast to the application's thread.
// The VM's window-opening function that does not wait.
constexpr int32_t kFamilleOuverture = 1;
constexpr int32_t kFonctionOuvertureSansAttente = 11;
constexpr int32_t kParametresToast = 8;
// The character after the designation that selects the opening option of the automatic features' windows.
constexpr wchar_t kOptionOuvertureInterne = L'\x05';
// The language's type code of a window handle.
constexpr uint16_t kCodeHandle = 14;
constexpr int32_t kMillisecondesParCentieme = 10;

// Numbers the toast windows of the process: "Toast_0" first. Only the application's thread changes it.
int32_t gnCompteurToasts = 0;

bool bFilApplication() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  return pclContexte == nullptr || pclContexte->nGetThreadPrincipal() == 0 ||
         pclContexte->nGetThreadPrincipal() == GetCurrentThreadId();
}

// The toasts posted to the application's thread and not handled yet. A posted message carries a bare pointer that
// any program of the desktop could forge: only a pointer posted here is taken.
std::mutex gVerrouToastsPostes;
std::set<const void*> gToastsPostes;

void RetientToastPoste(const void* pclToast) {
  const std::lock_guard<std::mutex> verrou(gVerrouToastsPostes);
  gToastsPostes.insert(pclToast);
}
bool bRetireToastPoste(const void* pclToast) {
  const std::lock_guard<std::mutex> verrou(gVerrouToastsPostes);
  return gToastsPostes.erase(pclToast) != 0;
}

// A toast posted from another thread reaches a window of the application's thread: it is shown there, with the
// window's VM, and the posting's reference is released. A pointer that no toast posted is ignored.
void AfficheToastPoste(void* pclToast, IMachineVirtuelle* pclVM) {
  if (!bRetireToastPoste(pclToast)) return;
  auto* pclFenetre = static_cast<CFenetreToast*>(pclToast);
  pclFenetre->Affiche(pclVM);
  pclFenetre->nLibereReference();
}

const bool gbEntreeToasts = (ox::gpfnAfficheToastPoste = AfficheToastPoste, true);

// A control's toast: anchored on the control's window, with the VM of its code.
void AfficheToastChamp(CChamp& champ, const wchar_t* pszTexte, int32_t nDureeMs) {
  auto* pclToast = new CFenetreToast();
  pclToast->sMessage.Affecte(pszTexte ? pszTexte : L"");
  pclToast->nDuree = nDureeMs;
  pclToast->hProprietaire = champ.hGetHwnd();
  pclToast->Affiche(ox::ContexteExecution(champ));
  pclToast->nLibereReference();
}

const bool gbEntreeToastsChamp = (ox::gpfnAfficheToastChamp = AfficheToastChamp, true);

}  // namespace

CFenetreToast::CFenetreToast() : CFenetre(true) {
  minuterieFermeture.pclCible = this;
  minuterieFermeture.pfnFonction = static_cast<FonctionMinuterie>(&CFenetreToast::FinDelai);
}

CFenetreToast::~CFenetreToast() { minuterieFermeture.Arrete(); }

void CFenetreToast::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CFenetre::AjusteStyles(nStyle, nStyleEtendu);
  nStyleEtendu |= WS_EX_TOOLWINDOW;
}

void CFenetreToast::Affiche(IMachineVirtuelle* pclVM) {
  if (!bFilApplication()) {
    // The owner, else the current window, else a window of the application's thread takes the request.
    HWND hCible = hProprietaire;
    CContexteApplication* pclContexte = gpclContexteApplication;
    if (hCible == nullptr && pclContexte != nullptr && pclContexte->pclGetFenetreEnCours() != nullptr)
      hCible = pclContexte->pclGetFenetreEnCours()->hGetHwnd();
    if (hCible == nullptr) {
      if (CFenetre* pclPrincipale = pclFenetreThreadPrincipal()) hCible = pclPrincipale->hGetHwnd();
    }
    if (hCible == nullptr) return;
    AjouteReference();
    RetientToastPoste(this);
    if (!PostMessageW(hCible, ox::kMessageToast, ox::kToastRequestMarker, reinterpret_cast<LPARAM>(this))) {
      bRetireToastPoste(this);
      nLibereReference();
    }
    return;
  }
  AfficheSurFilPrincipal(pclVM);
}

void CFenetreToast::AfficheSurFilPrincipal(IMachineVirtuelle* pclVM) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr || pclVM == nullptr || !pclContexte->bChargeRessourceBibliotheque()) return;
  CPorteeAppelComposant portee(pclVM);
  portee.Entre();
  CXError erreur;

  CChaine sNom;
  sNom.AjouteFormate(L"Toast_%d", gnCompteurToasts);
  ++gnCompteurToasts;
  CChaine sDesignation;
  sDesignation.AjouteFormate(L"%s=%s%c", sNom.pszOuVide(), ox::kToastWindowName, kOptionOuvertureInterne);

  CValeur designation(sDesignation.pszOuVide());
  CValeur message(sMessage.pszOuVide());
  CValeur duree(nDuree / kMillisecondesParCentieme);
  CValeur placement1(nPlacement1);
  CValeur placement2(nPlacement2);
  CValeur proprietaire;
  proprietaire.SetType4(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(hProprietaire)));
  proprietaire.ForceType(kCodeHandle);
  CValeur couleur(nCouleur);
  CValeur option;
  option.SetType1(bOption);
  for (const CValeur* pValeur :
       {&designation, &message, &duree, &placement1, &placement2, &proprietaire, &couleur, &option})
    pclVM->bEmpileParametre(pValeur, &erreur);
  CValeur resultat;
  pclVM->PrepareResultat(&resultat);

  // The opening takes this object, with a reference of its own, as the new window's object.
  AjouteReference();
  CFenetre* pclAvant = pclContexte->SetFenetreCreee(this);
  const int32_t nEchec =
      pclVM->nAppelleFonction(kFamilleOuverture, kFonctionOuvertureSansAttente, 0, kParametresToast, &erreur);
  if (CFenetre* pclRestee = pclContexte->SetFenetreCreee(pclAvant)) pclRestee->nLibereReference();
  portee.Sort();
  // A failed opening is not reported.
  if (nEchec != 0 || erreur.bEchec()) return;

  CFenetre* pclFenetre = pclTrouveFenetre(sNom.pszOuVide());
  if (pclFenetre == nullptr) return;
  minuterieFermeture.Demarre(static_cast<uint32_t>(nDuree), reinterpret_cast<uintptr_t>(pclFenetre));
  pclFenetre->SetLibereADestruction(true);
}

bool CFenetreToast::bAppelleFermeToast(CFenetre& fenetre) {
  auto* pclVM = static_cast<IMachineVirtuelle*>(fenetre.pclGetContexteExecution());
  auto* pclObjet = static_cast<IObjetFenetreVM*>(fenetre.Liens().pclProjet);
  if (pclVM == nullptr || pclObjet == nullptr) return false;
  const DemandeProcedureFenetre demande{sizeof(DemandeProcedureFenetre), ox::kToastCloseProcedure, nullptr, 0, 0};
  ISourceProcedureVM* pclSource = pclObjet->pclChercheProcedure(&demande);
  if (pclSource == nullptr) return false;
  CAppelProcedureVM appel;
  if (!appel.bInitialise(pclSource)) return false;
  // Asking for the window's interface object adds a reference to the window, dropped after the call.
  void* pclInterface = fenetre.pclGetInterface();
  pclVM->SetObjetCourant(pclInterface);
  CXError erreur;
  // A procedure that did not run leaves the closing to the caller, so that the toast still goes.
  const bool bExecutee = appel.nExecute(&erreur) != 0;
  if (pclInterface != nullptr) fenetre.nLibereReference();
  return bExecutee;
}

void CFenetreToast::FinDelai(uintptr_t nFenetre) {
  auto* pclFenetre = reinterpret_cast<CFenetre*>(nFenetre);
  if (pclFenetre == nullptr) return;
  // The timer keeps its period: a window still open one period later is asked again.
  if (!bAppelleFermeToast(*pclFenetre)) pclFenetre->Ferme(0);
}

void CFenetreToast::Ferme() {
  const ox::Reference<CFenetre> garde(this);
  CFenetre* pclParent = Mdi().pclFenetreParente;
  const bool bPopup = pclParent != nullptr && pclParent->Ouverture().bFenetrePopup != 0;
  int32_t bFermeSurDesactivation = 0;
  if (bPopup) bFermeSurDesactivation = std::exchange(pclParent->Cadre().bFermeSurDesactivation, 0);
  CFenetre::Ferme(0);
  if (bPopup) {
    if (HWND hParent = pclParent->hGetHwnd()) SetActiveWindow(hParent);
    pclParent->Cadre().bFermeSurDesactivation = bFermeSurDesactivation;
  }
}

void ListeToasts(std::vector<CFenetreToast*>& toasts) {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) {
    if (CFenetreToast* pclToast = pclFenetre->pclGetToast()) {
      pclToast->AjouteReference();
      toasts.push_back(pclToast);
    }
  }
}
