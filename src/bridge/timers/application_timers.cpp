// The timers that the application's code starts through the context interface: system timers without a
// window, and polled timers that the library's waiting loops run.
#include "bridge/timers/application_timers.h"

#include <windows.h>

#include <new>

#include <ox220obj/vm_procedure.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_errors.h"

namespace {

// Identifiers of polled timers: 1, 2, 3 and so on, never reused while the library is loaded.
uintptr_t gnProchainIdentifiantScrute = 1;

int32_t nChercheMinuterie(const CTableau<STMinuterieContexte>& minuteries, uintptr_t identifiant) {
  for (int32_t i = 0; i < minuteries.nNombre(); ++i)
    if (minuteries[i].nIdentifiant == identifiant) return i;
  return -1;
}

// Runs the procedure once. The procedure may remove its own timer, start others or release objects: it is kept
// alive for the run, and nothing of the record is read after it.
void ExecuteProcedure(CContexteApplication& contexte, IProcedureVM* procedure, uintptr_t valeurUtilisateur) {
  if (!procedure) return;
  const int32_t dansMinuterie = contexte.bEstDansMinuterie();
  contexte.SetDansMinuterie(1);
  procedure->nAjouteReference();
  try {
    procedure->nExecute(static_cast<OXMOT>(valeurUtilisateur), 0, 0, 0);
  } catch (...) {
    // An exception never leaves a timer's run: the application's error has been reported by the machine.
  }
  procedure->nLibere();
  contexte.SetDansMinuterie(dansMinuterie);
}

}  // namespace

void CALLBACK ProcMinuterieContexte(HWND /*hFenetre*/, UINT /*nMessage*/, UINT_PTR nIdentifiant, DWORD /*nTemps*/) {
  if (gpclContexteApplication) gpclContexteApplication->ExecuteMinuterieSysteme(nIdentifiant);
}

uintptr_t CContexteApplication::nAjouteMinuterie(IProcedureVM* pclProcedure, CXError* pErreur,
                                                 const STMinuterieContexte& demande) {
  // A worker thread may start a timer only when its procedure allows it, or from within a running timer.
  if (demande.nThread != nThreadPrincipal && !bDansMinuterie &&
      !(pclProcedure && pclProcedure->bHorsThreadPrincipal())) {
    ox::EcritErreur(pErreur, ox::kErrorTimerOffMainThread);
    return 0;
  }

  STMinuterieContexte minuterie = demande;
  minuterie.pclProcedure = pclProcedure;
  if (!minuterie.bScrutee) {
    SetLastError(0);
    const UINT_PTR identifiant = SetTimer(nullptr, 0, minuterie.nPeriode, ProcMinuterieContexte);
    if (identifiant == 0) {
      ox::EcritErreurSysteme(pErreur, ox::kErrorTimerRefused, GetLastError());
      return 0;
    }
    minuterie.nIdentifiant = identifiant;
  } else {
    minuterie.nIdentifiant = gnProchainIdentifiantScrute++;
    minuterie.nDerniereExecution = GetTickCount();
  }
  minuterie.nIdentifiantSysteme = minuterie.nIdentifiant;

  if (pclProcedure) pclProcedure->nAjouteReference();
  try {
    tabMinuteries.Ajoute(minuterie);
  } catch (const std::bad_alloc&) {
    if (pclProcedure) pclProcedure->nLibere();
    if (!minuterie.bScrutee) KillTimer(nullptr, minuterie.nIdentifiantSysteme);
    ox::EcritErreurEntier(pErreur, ox::kErrorOutOfMemory, ox::kTimerRecordsMemoryPlace);
    return 0;
  }
  return minuterie.nIdentifiant;
}

void CContexteApplication::SupprimeMinuterie(uintptr_t nIdentifiant) {
  const int32_t indice = nChercheMinuterie(tabMinuteries, nIdentifiant);
  if (indice < 0) return;
  const STMinuterieContexte minuterie = tabMinuteries[indice];
  if (!minuterie.bScrutee) KillTimer(nullptr, minuterie.nIdentifiantSysteme);
  if (minuterie.pclProcedure) minuterie.pclProcedure->nLibere();
  // Releasing the procedure may have run code that changed the array.
  const int32_t encore = nChercheMinuterie(tabMinuteries, nIdentifiant);
  if (encore >= 0) tabMinuteries.Supprime(encore);
}

void CContexteApplication::ExecuteMinuterieSysteme(uintptr_t nIdentifiantSysteme) {
  if (bMinuteriesSuspendues) return;
  for (int32_t i = 0; i < tabMinuteries.nNombre(); ++i) {
    const STMinuterieContexte& minuterie = tabMinuteries[i];
    if (minuterie.bScrutee || minuterie.nIdentifiantSysteme != nIdentifiantSysteme) continue;
    ExecuteProcedure(*this, minuterie.pclProcedure, minuterie.nValeurUtilisateur);
    return;
  }
}

void CContexteApplication::ExecuteMinuteriesScrutees() {
  if (bMinuteriesSuspendues || tabMinuteries.nNombre() == 0) return;
  const uint32_t thread = GetCurrentThreadId();
  // The count is read again at each step: a procedure may add or remove timers, its own included.
  for (int32_t i = 0; i < tabMinuteries.nNombre();) {
    STMinuterieContexte& minuterie = tabMinuteries[i];
    const uint32_t maintenant = GetTickCount();
    const uint32_t periode = minuterie.nPeriode ? minuterie.nPeriode : 1;
    if (!minuterie.bScrutee || minuterie.nThread != thread || maintenant - minuterie.nDerniereExecution < periode) {
      ++i;
      continue;
    }
    minuterie.nDerniereExecution = maintenant;
    const uintptr_t identifiant = minuterie.nIdentifiant;
    const bool aUnSuivant = i + 1 < tabMinuteries.nNombre();
    const uintptr_t suivant = aUnSuivant ? tabMinuteries[i + 1].nIdentifiant : 0;
    const int32_t sablierAvant = bSablier;
    ExecuteProcedure(*this, minuterie.pclProcedure, minuterie.nValeurUtilisateur);
    if (!sablierAvant && bSablier) AnnuleSablier();
    // Go on after the timer just run. When it removed itself (and perhaps timers before it), the walk goes on
    // at the record that followed it, wherever that now is; the index alone would skip it.
    const int32_t position = nChercheMinuterie(tabMinuteries, identifiant);
    if (position >= 0) {
      i = position + 1;
    } else if (aUnSuivant) {
      const int32_t positionSuivant = nChercheMinuterie(tabMinuteries, suivant);
      if (positionSuivant >= 0) i = positionSuivant;
    }
  }
}

bool CContexteApplication::bAMinuterieScrutee() const {
  for (const STMinuterieContexte& minuterie : tabMinuteries)
    if (minuterie.bScrutee) return true;
  return false;
}

void CContexteApplication::ArreteMinuteries() {
  // The context is going away: its timers stop with it rather than fire into nothing.
  while (tabMinuteries.nNombre() > 0) {
    const STMinuterieContexte minuterie = tabMinuteries[tabMinuteries.nNombre() - 1];
    tabMinuteries.Supprime(tabMinuteries.nNombre() - 1);
    if (!minuterie.bScrutee) KillTimer(nullptr, minuterie.nIdentifiantSysteme);
    if (minuterie.pclProcedure) minuterie.pclProcedure->nLibere();
  }
  tabMinuteries.Libere();
}
