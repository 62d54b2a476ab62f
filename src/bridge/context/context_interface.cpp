#include "bridge/context/context_interface.h"

#include <windows.h>

#include <ox220obj/interception.h>
#include <ox220obj/private_messages.h>
#include <ox220obj/vm_object.h>
#include <ox220obj/vm_project.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/context/display_services.h"
#include "bridge/context/open_window_services.h"
#include "bridge/images/window_effects.h"
#include "bridge/timers/application_timer_record.h"
#include "bridge/vm/vm_string.h"
#include "core/errors/error.h"
#include "masks/numeric_mask.h"

namespace {

// Private thread message that hands a task to the main thread's loops.
constexpr UINT kMessageTacheVM = ox::kMessageVmTask;
// Private window message that carries a message of the host to the main thread's window.
constexpr UINT kMessagePosteHote = ox::kMessageDeferredCall;

STMinuterieContexte RecordPour(CContexteApplication* contexte, int32_t periode, void* procedure, OXMOT valeur,
                               bool scrutee) {
  STMinuterieContexte minuterie;
  minuterie.nValeurUtilisateur = static_cast<uintptr_t>(valeur);
  minuterie.pclProprietaire = contexte;
  minuterie.pclProcedure = static_cast<IProcedureVM*>(procedure);
  minuterie.bScrutee = scrutee ? 1 : 0;
  minuterie.nPeriode = static_cast<uint32_t>(periode);
  minuterie.nThread = GetCurrentThreadId();
  return minuterie;
}

}  // namespace

void OXTHISCALL CInterfaceContexte::Detruit() {
  CInterfaceContexte* self = this;
  if (self == nullptr) return;
  pclDetruit(1);
}

void OXTHISCALL CInterfaceContexte::AjouteReferenceContexte() { m_pclContexte->AjouteReference(); }
void OXTHISCALL CInterfaceContexte::LibereReferenceContexte() { m_pclContexte->nLibereReference(); }
void* OXTHISCALL CInterfaceContexte::pclGetContexte() { return m_pclContexte; }
void OXTHISCALL CInterfaceContexte::Neutre4() {}

void OXTHISCALL CInterfaceContexte::SetNomImpose(const wchar_t* pszNom) {
  m_pclContexte->bNomImpose = 1;
  m_pclContexte->sNomImpose.Affecte(pszNom);
}

void OXTHISCALL CInterfaceContexte::SetRuntimeVM(IMachineVirtuelle* pclRuntime) {
  m_pclContexte->SetRuntimeVM(pclRuntime);
}

void OXTHISCALL CInterfaceContexte::SetObjetHoteDefaut(void* pObjet) { m_pclContexte->pclObjetHoteDefaut = pObjet; }

void* OXTHISCALL CInterfaceContexte::pclGetInterfaceApplication() {
  // The interface object of the application's root object, with one reference of it.
  void* pclObjet = m_pclContexte->pclObjetApplication;
  return pclObjet ? static_cast<IObjetRacine*>(pclObjet)->pclGetInterface() : nullptr;
}

int32_t OXTHISCALL CInterfaceContexte::nSetValeurHote(int32_t nValeur) {
  m_pclContexte->nValeurHote = static_cast<uint32_t>(nValeur);
  return nValeur;
}

void OXTHISCALL CInterfaceContexte::SetTexteHote1(const wchar_t* pszTexte) {
  m_pclContexte->sTexteHote1.Affecte(pszTexte);
}

void* OXTHISCALL CInterfaceContexte::pclTrouveFenetre(const wchar_t* pszNom) {
  const ox::OpenWindowServices& services = ox::ServicesFenetresOuvertes();
  return services.pfnInterfaceParNom ? services.pfnInterfaceParNom(pszNom) : nullptr;
}

int32_t OXTHISCALL CInterfaceContexte::nAjouteMinuterie(int32_t nPeriode, void* pProcedure, OXMOT nValeurUtilisateur,
                                                        CXError* pErreur) {
  const STMinuterieContexte minuterie = RecordPour(m_pclContexte, nPeriode, pProcedure, nValeurUtilisateur, false);
  return static_cast<int32_t>(m_pclContexte->nAjouteMinuterie(minuterie.pclProcedure, pErreur, minuterie));
}

void OXTHISCALL CInterfaceContexte::SupprimeMinuterie(int32_t nIdentifiant) {
  m_pclContexte->SupprimeMinuterie(static_cast<uint32_t>(nIdentifiant));
}

int32_t OXTHISCALL CInterfaceContexte::nConstante32() { return 32; }
int32_t OXTHISCALL CInterfaceContexte::nConstante44() { return 44; }

void OXTHISCALL CInterfaceContexte::FermeToutesFenetres() {
  if (const auto pfnFerme = ox::ServicesFenetresOuvertes().pfnFermeToutes) pfnFerme();
}

void OXTHISCALL CInterfaceContexte::SetFenetreHote(HWND hFenetre) {
  m_pclContexte->hFenetreHote = hFenetre;
  if (!hFenetre) m_pclContexte->bFenetreHote = 0;
}

HWND OXTHISCALL CInterfaceContexte::hGetFenetreHote() { return m_pclContexte->hFenetreHote; }

HWND OXTHISCALL CInterfaceContexte::hGetFenetreTrace() {
  // TODO(dialogs): the native window of the trace window, once the trace window exists.
  return nullptr;
}

void* OXTHISCALL CInterfaceContexte::pclSetValeurObjet(void* pObjet, int32_t nValeur) {
  // The caller's object keeps the value in the word after its interface table.
  if (pObjet) *reinterpret_cast<int32_t*>(static_cast<char*>(pObjet) + sizeof(void*)) = nValeur;
  return pObjet;
}

int32_t OXTHISCALL CInterfaceContexte::nAjouteMinuterieScrutee(int32_t nPeriode, void* pProcedure,
                                                               OXMOT nValeurUtilisateur, CXError* pErreur) {
  const STMinuterieContexte minuterie = RecordPour(m_pclContexte, nPeriode, pProcedure, nValeurUtilisateur, true);
  return static_cast<int32_t>(m_pclContexte->nAjouteMinuterie(minuterie.pclProcedure, pErreur, minuterie));
}

int32_t OXTHISCALL CInterfaceContexte::nOuvreFenetreModale(void* pDescription) {
  const auto pfnOuvre = ox::ServicesFenetresOuvertes().pfnOuvreModale;
  return pfnOuvre ? pfnOuvre(pDescription, nullptr, 0) : 0;
}

int32_t OXTHISCALL CInterfaceContexte::nOuvreFenetreModaleRappel(void* pDescription,
                                                                 OXPFN_RappelFenetreModale pfnRappel, OXMOT nArgument,
                                                                 int32_t /*nValeur*/) {
  const auto pfnOuvre = ox::ServicesFenetresOuvertes().pfnOuvreModale;
  return pfnOuvre ? pfnOuvre(pDescription, pfnRappel, nArgument) : 0;
}

void OXTHISCALL CInterfaceContexte::RafraichitValeursChamps() {
  if (const auto pfnRafraichit = ox::ServicesFenetresOuvertes().pfnRafraichitValeurs) pfnRafraichit();
}

OXBOOL OXTHISCALL CInterfaceContexte::bSetTitreFenetresEtoile(const wchar_t* pszTitre) {
  return m_pclContexte->bSetTitreFenetresEtoile(pszTitre) ? OXTRUE : OXFALSE;
}

void* OXTHISCALL CInterfaceContexte::pclTrouveFenetreDansThread(const wchar_t* pszNom, void* pAppelant) {
  // Without a calling object this is the lookup by name.
  if (!pAppelant) return pclTrouveFenetre(pszNom);
  // TODO(bridge): with a calling object, the search starts from the caller's main window (a qualified name from
  // the window that the caller answers for its first part) and climbs the caller's scopes. Those four answers (main
  // window, window by name, scope test, parent) are operations of the VM's code and scope objects whose interface
  // the host boundary does not declare; until it does, a caller finds no window rather than one outside its scope.
  return nullptr;
}

void* OXTHISCALL CInterfaceContexte::pclSetObjetHoteSuivant(void* pObjet) {
  m_pclContexte->pclObjetHoteSuivant = pObjet;
  return pObjet;
}

void* OXTHISCALL CInterfaceContexte::pclGetObjetHoteSuivant() { return m_pclContexte->pclObjetHoteSuivant; }

void OXTHISCALL CInterfaceContexte::SetSortieTrace(OXPFN_SortieTrace pfnSortie, OXMOT nContexte) {
  m_pclContexte->pfnSortieTrace = pfnSortie;
  m_pclContexte->nSortieTrace = nContexte;
}

void OXTHISCALL CInterfaceContexte::Neutre30(OXMOT /*nIgnore*/) {}
void OXTHISCALL CInterfaceContexte::Neutre31(OXMOT /*nIgnore*/) {}

void OXTHISCALL CInterfaceContexte::SetTexteHote2(const wchar_t* pszTexte) {
  m_pclContexte->sTexteHote2.Affecte(pszTexte);
}

void OXTHISCALL CInterfaceContexte::SetTexteHote3(const wchar_t* pszTexte) {
  m_pclContexte->sTexteHote3.Affecte(pszTexte);
}

int32_t OXTHISCALL CInterfaceContexte::nSetModeOuvertureHote(int32_t nMode) {
  return m_pclContexte->nModeOuvertureHote = nMode;
}

int32_t OXTHISCALL CInterfaceContexte::nGetModeOuvertureHote() { return m_pclContexte->nModeOuvertureHote; }

OXBOOL OXTHISCALL CInterfaceContexte::bPosteTache(OXMOT nTache) {
  return PostThreadMessageW(m_pclContexte->nThreadPrincipal, kMessageTacheVM, 0, nTache);
}

int32_t OXTHISCALL CInterfaceContexte::nJoueEffetFenetre(HWND hFenetre, HDC hdcSource, int32_t nLargeur,
                                                         int32_t nHauteur, int32_t nEffet, int32_t nDuree,
                                                         int32_t nDrapeau) {
  CXError erreur;  // this slot does not report the effect's failure
  return ::nJoueEffetFenetre(hFenetre, hdcSource, nLargeur, nHauteur, nEffet, nDuree, nDrapeau, &erreur);
}

void OXTHISCALL CInterfaceContexte::ChargeReglagesVM() { m_pclContexte->ChargeReglagesVM(); }

OXBOOL OXTHISCALL CInterfaceContexte::bPosteMessageHote(WPARAM wParam, LPARAM lParam) {
  // The host's message goes to the main thread's window, which hands it on; without one nothing is posted.
  const auto pfnHwnd = ox::ServicesFenetresOuvertes().pfnHwndThreadPrincipal;
  const HWND hFenetre = pfnHwnd ? pfnHwnd() : nullptr;
  if (!hFenetre) return OXFALSE;
  return PostMessageW(hFenetre, kMessagePosteHote, wParam, lParam) ? OXTRUE : OXFALSE;
}

int32_t OXTHISCALL CInterfaceContexte::nJoueEffetFenetreErreur(HWND hFenetre, HDC hdcSource, int32_t nLargeur,
                                                               int32_t nHauteur, int32_t nEffet, int32_t nDuree,
                                                               int32_t nDrapeau, CXError* pErreur) {
  return ::nJoueEffetFenetre(hFenetre, hdcSource, nLargeur, nHauteur, nEffet, nDuree, nDrapeau, pErreur);
}

void OXTHISCALL CInterfaceContexte::DebutSablier() { m_pclContexte->DebutSablier(); }
void OXTHISCALL CInterfaceContexte::FinSablier() { m_pclContexte->FinSablier(); }

void OXTHISCALL CInterfaceContexte::SetInterception(void* pInterception) {
  auto* interception = static_cast<IInterception*>(pInterception);
  m_pclContexte->pclInterception = interception;
  if (interception && interception->bRestreintFonctionsAuto()) m_pclContexte->RestreintFonctionsAuto();
}

int32_t OXTHISCALL CInterfaceContexte::nAfficheTrace(uint32_t /*nFlags*/, void* /*pAppelant*/, CXError* /*pErreur*/) {
  // TODO(dialogs): show the trace window (`nAfficheTrace`), on the main thread, once the trace window
  // exists.
  return 0;
}

void OXTHISCALL CInterfaceContexte::FermeTrace() {
  // TODO(dialogs): destroy the trace window (`FermeTrace`) once the trace window exists.
}

OXBOOL OXTHISCALL CInterfaceContexte::bAjouteTrace(const wchar_t* /*pszTexte*/, OXMOT /*nIgnore1*/,
                                                   OXMOT /*nIgnore2*/) {
  if (!m_pclContexte->pclRuntimeVM) return OXFALSE;
  // TODO(dialogs): add the text to the trace window (`AjouteTrace`) and answer 1, once the trace window
  // exists.
  return OXFALSE;
}

void OXTHISCALL CInterfaceContexte::Neutre47(OXMOT /*nIgnore*/) {}

void OXTHISCALL CInterfaceContexte::SetVeilleActive(OXBOOL bActive) {
  m_pclContexte->bVeilleImposee = 1;
  if (bActive != m_pclContexte->bVeilleActive) {
    m_pclContexte->bVeilleActive = bActive;
    if (bActive)
      m_pclContexte->DemarreMinuterieVeille();
    else
      m_pclContexte->ArreteMinuterieVeille();
  }
}

int32_t OXTHISCALL CInterfaceContexte::nSetDelaiVeille(int32_t nDelai) { return m_pclContexte->nDelaiVeille = nDelai; }

void OXTHISCALL CInterfaceContexte::SetEnVeille(OXBOOL bEnVeille) {
  if ((bEnVeille != 0) == (m_pclContexte->bEnVeille != 0)) return;
  if (bEnVeille)
    m_pclContexte->MetEnVeille();
  else
    m_pclContexte->Reveille();
}

int32_t OXTHISCALL CInterfaceContexte::nGetDelaiVeille() { return m_pclContexte->nDelaiVeille; }
OXBOOL OXTHISCALL CInterfaceContexte::bGetVeilleActive() { return m_pclContexte->bVeilleActive; }

void OXTHISCALL CInterfaceContexte::SetFenetreHoteGeree(HWND hFenetre) {
  SetFenetreHote(hFenetre);
  m_pclContexte->bFenetreHote = 1;
}

void* OXTHISCALL CInterfaceContexte::pclCreeCollection() { return ::pclCreeCollection(nullptr); }
int32_t OXTHISCALL CInterfaceContexte::nZero55() { return 0; }
OXBOOL OXTHISCALL CInterfaceContexte::bGetMinuteriesSuspendues() { return m_pclContexte->bMinuteriesSuspendues; }

OXBOOL OXTHISCALL CInterfaceContexte::bSetMinuteriesSuspendues(OXBOOL bSuspendues) {
  return m_pclContexte->bMinuteriesSuspendues = bSuspendues;
}

const wchar_t* OXTHISCALL CInterfaceContexte::pszGetExtensionsMedia() { return ::pszExtensionsMedia(); }

void* OXTHISCALL CInterfaceContexte::pclCreeObjetMedia1() {
  // TODO(media): a new object of the media family, first kind. Waits on that family: nothing describes its objects
  // beyond their creation, so none is made.
  return nullptr;
}

void* OXTHISCALL CInterfaceContexte::pclCreeObjetMedia2() {
  // TODO(media): a new object of the media family, second kind; none is made, as for the first kind.
  return nullptr;
}

int32_t OXTHISCALL CInterfaceContexte::nZero61() { return 0; }

OXBOOL OXTHISCALL CInterfaceContexte::bChargeRessourceBibliotheque() {
  return m_pclContexte->bChargeRessourceBibliotheque() ? OXTRUE : OXFALSE;
}

void OXTHISCALL CInterfaceContexte::Neutre63(OXMOT /*nIgnore*/) {}

int32_t OXTHISCALL CInterfaceContexte::nSetVersionHote(int32_t nVersion) {
  return m_pclContexte->nVersionHote = nVersion;
}

int32_t OXTHISCALL CInterfaceContexte::nGetVersionHote() { return m_pclContexte->nVersionHote; }
int32_t OXTHISCALL CInterfaceContexte::nGetValeurHote6() { return m_pclContexte->nValeurHote6; }

int32_t OXTHISCALL CInterfaceContexte::nSetValeurHote6(int32_t nValeur) {
  return m_pclContexte->nValeurHote6 = nValeur;
}

int32_t OXTHISCALL CInterfaceContexte::nZero68(OXMOT /*nIgnore*/) { return 0; }
int32_t OXTHISCALL CInterfaceContexte::nZero69(OXMOT /*nIgnore*/) { return 0; }

int32_t OXTHISCALL CInterfaceContexte::nChangeJeuCaracteres(uint32_t nCodePage) {
  return ::nChangeJeuCaracteres(nCodePage, nullptr);
}

void OXTHISCALL CInterfaceContexte::Neutre71(OXMOT /*nIgnore1*/, OXMOT /*nIgnore2*/) {}

void* OXTHISCALL CInterfaceContexte::pclGetInterfaceFenetreEnCours() {
  const ox::OpenWindowServices& services = ox::ServicesFenetresOuvertes();
  return services.pfnInterfaceCourante ? services.pfnInterfaceCourante() : nullptr;
}

HWND OXTHISCALL CInterfaceContexte::hGetFenetreEnCours() {
  const ox::OpenWindowServices& services = ox::ServicesFenetresOuvertes();
  return services.pfnHwndCourante ? services.pfnHwndCourante() : nullptr;
}

int32_t OXTHISCALL CInterfaceContexte::nSetValeurHote4(int32_t nValeur) {
  m_pclContexte->nValeurHote4 = static_cast<uint32_t>(nValeur);
  return nValeur;
}

void (*gpfnChangeValeurFenetres)(int32_t nValeur) = nullptr;

void OXTHISCALL CInterfaceContexte::AppliqueValeurFenetres(int32_t nValeur) {
  CContexteApplication& contexte = *m_pclContexte;
  if (contexte.bChangementEnCours || contexte.bChangementBloque || !contexte.pclRuntimeVM) return;
  IProjetVM* pclProjet = contexte.pclRuntimeVM->pclGetProjet(0);
  if (!pclProjet) return;
  if (pclProjet->nGetVersion() >= ox::kProjectVersionWithLanguageSwitch && !pclProjet->nChangementLangue()) return;
  if (!gpfnChangeValeurFenetres) return;
  contexte.bChangementEnCours = 1;
  gpfnChangeValeurFenetres(nValeur);
  contexte.bChangementEnCours = 0;
}

int32_t OXTHISCALL CInterfaceContexte::nZero76(OXMOT /*nIgnore1*/, OXMOT /*nIgnore2*/, OXMOT /*nIgnore3*/) { return 0; }

int32_t OXTHISCALL CInterfaceContexte::nSetValeurHote7(int32_t nValeur) {
  return m_pclContexte->nValeurHote7 = nValeur;
}

int32_t OXTHISCALL CInterfaceContexte::nGetValeurHote7() { return m_pclContexte->nValeurHote7; }
int32_t OXTHISCALL CInterfaceContexte::nZero79() { return 0; }
void OXTHISCALL CInterfaceContexte::Neutre80(OXMOT /*nIgnore*/) {}

int32_t OXTHISCALL CInterfaceContexte::nSetValeurHote2(int32_t nValeur) {
  m_pclContexte->nValeurHote2 = static_cast<uint32_t>(nValeur);
  return nValeur;
}

void* OXTHISCALL CInterfaceContexte::pclCreeCollectionDepuis(void* pSource) { return ::pclCreeCollection(pSource); }

wchar_t OXTHISCALL CInterfaceContexte::cGetSeparateurDecimal() { return cSeparateurDecimalMasques(); }

wchar_t OXTHISCALL CInterfaceContexte::cGetSeparateurMilliers() { return cSeparateurMilliersMasques(); }

void OXTHISCALL CInterfaceContexte::ReinitialiseAlias() { m_pclContexte->ReinitialiseAlias(); }

OXBOOL OXTHISCALL CInterfaceContexte::bSeparateurImpose(int32_t nGenre) {
  return bSeparateurLangageImpose(nGenre) ? OXTRUE : OXFALSE;
}

void OXTHISCALL CInterfaceContexte::GardeObjet(void* pObjet) {
  m_pclContexte->GardeObjet(static_cast<IObjetVM*>(pObjet));
}
void OXTHISCALL CInterfaceContexte::Neutre88(OXMOT /*nIgnore*/) {}

void OXTHISCALL CInterfaceContexte::RedemarreChronosFenetres() {
  // TODO(windows): restart the activity stopwatches of every open window: each window's three activity resets
  // (`CFenetre::ReinitialiseAutomatique`, its action record's, `CFenetre::ReinitialiseActivite`), then its usage
  // stopwatch record zeroed and restarted. Windows keep no usage stopwatch record and none of the three resets yet.
}

int32_t OXTHISCALL CInterfaceContexte::nZero90(OXMOT /*nIgnore1*/, OXMOT /*nIgnore2*/, OXMOT /*nIgnore3*/) { return 0; }

int32_t OXTHISCALL CInterfaceContexte::nGetSecondesApplication() { return m_pclContexte->nSecondesEcoulees(); }

int32_t OXTHISCALL CInterfaceContexte::nSetValeurHote8(int32_t nValeur) {
  return m_pclContexte->nValeurHote8 = nValeur;
}

int32_t OXTHISCALL CInterfaceContexte::nZero93() { return 0; }
void OXTHISCALL CInterfaceContexte::Neutre94(OXMOT /*nIgnore1*/, OXMOT /*nIgnore2*/, OXMOT /*nIgnore3*/,
                                             OXMOT /*nIgnore4*/) {}
void OXTHISCALL CInterfaceContexte::Neutre95(OXMOT /*nIgnore1*/, OXMOT /*nIgnore2*/, OXMOT /*nIgnore3*/) {}

int32_t OXTHISCALL CInterfaceContexte::nLibereTexteVM(OXMOT /*nIgnore1*/, OXMOT /*nIgnore2*/, wchar_t** ppTexteVM) {
  if (ppTexteVM) {
    LibereChaineVM(*ppTexteVM);
    *ppTexteVM = nullptr;
  }
  return 0;
}

OXBOOL OXTHISCALL CInterfaceContexte::bAppelExterne() {
  return (m_pclContexte->bAppelCOM || m_pclContexte->bAppelExterne) ? OXTRUE : OXFALSE;
}

int32_t OXTHISCALL CInterfaceContexte::nZero98() { return 0; }

void* OXTHISCALL CInterfaceContexte::pclDetruit(uint32_t nFlags) {
  this->CInterfaceContexte::~CInterfaceContexte();
  if (nFlags & 1) ::operator delete(this);
  // The address is given back, as a deleting destructor does; nothing reads through it.
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete)
  return this;
}
