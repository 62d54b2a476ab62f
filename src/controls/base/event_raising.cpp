#include "controls/base/event_raising.h"

#include <optional>
#include <utility>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_event_host.h"
#include "core/errors/error.h"

namespace {

uint32_t nIdentifiantBas(const CChamp& champ) { return static_cast<uint32_t>(champ.nGetIdentifiant()); }
uint32_t nIdentifiantHaut(const CChamp& champ) { return static_cast<uint32_t>(champ.nGetIdentifiant() >> 32); }

// The interface object of the control, with one reference, for the time of one call.
class InterfaceTenue {
 public:
  explicit InterfaceTenue(CChamp& champ) : m_champ(champ), m_pclInterface(champ.pclGetInterface()) {}
  InterfaceTenue(const InterfaceTenue&) = delete;
  InterfaceTenue& operator=(const InterfaceTenue&) = delete;
  ~InterfaceTenue() {
    if (m_pclInterface) m_champ.nLibereReference();
  }
  void* pclGet() const { return m_pclInterface; }

 private:
  CChamp& m_champ;
  void* m_pclInterface;
};

// An element's interface, with the reference that asking for it took, for the time of one event; the reference goes
// however the event ends.
class InterfaceElementTenue {
 public:
  explicit InterfaceElementTenue(CObjet& element) : m_element(element), m_pclInterface(element.pclGetInterface()) {}
  InterfaceElementTenue(const InterfaceElementTenue&) = delete;
  InterfaceElementTenue& operator=(const InterfaceElementTenue&) = delete;
  ~InterfaceElementTenue() { m_element.nLibereReference(); }
  void* pclGet() const { return m_pclInterface; }

 private:
  CObjet& m_element;
  void* m_pclInterface;
};

// The object whose event runs, kept in the application context for the time of the event; the outer event's comes
// back when a nested one ends.
class ChampNotifieTenu {
 public:
  explicit ChampNotifieTenu(CObjet& objet)
      : m_pclContexte(gpclContexteApplication),
        m_pclPrecedent(m_pclContexte ? m_pclContexte->SetChampNotifie(&objet) : nullptr) {}
  ChampNotifieTenu(const ChampNotifieTenu&) = delete;
  ChampNotifieTenu& operator=(const ChampNotifieTenu&) = delete;
  ~ChampNotifieTenu() {
    if (m_pclContexte) m_pclContexte->SetChampNotifie(m_pclPrecedent);
  }

 private:
  CContexteApplication* m_pclContexte;
  CObjet* m_pclPrecedent;
};

// Gives the keyboard focus that event code asked for, and clears the request.
void AppliqueDemandeFocus(CContexteApplication& contexte) {
  const HWND hCible = contexte.SetDemandeFocus(nullptr);
  if (hCible && IsWindow(hCible)) SetFocus(hCible);
}

// After an event's code: a focus request that the code made is applied. The initialisation's and the closing's code
// may ask again for the control that was already asked for.
void AppliqueDemandeFocusApres(CContexteApplication& contexte, HWND hFocusAvant, int32_t nEvenement) {
  const HWND hFocusApres = contexte.hGetDemandeFocus();
  if (!hFocusApres) return;
  if (hFocusApres != hFocusAvant || nEvenement == ox::kEventInitialise || nEvenement == ox::kEventClosing)
    AppliqueDemandeFocus(contexte);
}

// After an event's run: the cursor that the code changed, and asked to have restored, is put back.
void RestaureCurseur(CContexteApplication& contexte, bool bCurseurAvant) {
  if (bCurseurAvant || !contexte.bEstCurseurARestaurer()) return;
  SetCursor(contexte.hGetCurseurARestaurer());
  contexte.OublieCurseurARestaurer();
}

// The host's observer of events, or the one that the window puts in its place; null without either.
OXPFN_ObservateurEvenement pfnObservateur(CContexteApplication* pclContexte, CChamp* pclFenetre, int32_t& nDrapeau) {
  nDrapeau = 0;
  OXPFN_ObservateurEvenement pfn = pclContexte ? pclContexte->pfnGetObservateurEvenement() : nullptr;
  if (!pfn) return nullptr;
  if (ox::WindowEventHost* pclServices = pclFenetre ? pclFenetre->pclGetEvenementsFenetre() : nullptr) {
    if (OXPFN_ObservateurEvenement pfnFenetre = pclServices->pfnGetObservateurEvenement(nDrapeau)) pfn = pfnFenetre;
  }
  return pfn;
}
}  // namespace

void bProcedureFenetreEvenement(int32_t nEvenement, CChamp* pclChamp, IMachineVirtuelle* pclRuntime, int32_t nMode,
                                bool& bStop) {
  bStop = false;
  if (!pclChamp || !pclRuntime) return;
  CChamp* pclFenetre = pclChamp->pclGetChampFenetreMere();
  ox::WindowEventHost* pclServices = pclChamp->pclGetEvenementsFenetreMere();
  if (!pclFenetre || !pclServices) return;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  if (nMode == ox::kWindowProcedureAfter && !hFenetre) return;
  const OXMOT nProcedure = pclServices->nGetProcedureEvenement(*pclChamp, nEvenement, nMode);
  if (!nProcedure) return;

  const InterfaceTenue interfaceObjet(*pclChamp);
  CValeur resultat;
  CXError erreur;
  pclRuntime->SetReceptacleResultat(&resultat);
  pclRuntime->SetObjetCourant(interfaceObjet.pclGet());
  const int32_t nErreur =
      pclRuntime->nExecuteCodeChamp(nIdentifiantBas(*pclChamp), nIdentifiantHaut(*pclChamp), nProcedure,
                                    pclChamp->Evenements().nCode, reinterpret_cast<OXMOT>(&erreur), 0, 0);
  pclRuntime->SetReceptacleResultat(nullptr);
  if (nErreur != 0 && nErreur != ox::kProcedureErrorQuiet) {
    MessageBeep(0);
    // The error's message goes to the running call, which shows it.
    if (CXError* pclErreurAppel = pclRuntime->pclGetErreurAppel()) pclErreurAppel->Affecte(erreur);
  }
  bStop = (hFenetre && !IsWindow(hFenetre)) || resultat.nType() != 0;
}

void NotifieChamp(int32_t nEvenement, CChamp* pclChamp, IMachineVirtuelle* pclRuntime, OXMOT nValeurA, OXMOT nValeurB,
                  CObjet* pclObjetCourant) {
  if (!pclChamp) return;
  // Event code may destroy the control and its window: both stay in memory until the event is over.
  const ox::KeepAlive alive(*pclChamp);
  const ChampNotifieTenu notifie(*pclChamp);

  if (ox::EventHook* pclCrochet = pclChamp->Evenements().pclCrochet) {
    if (alive.ObjectGone()) return;
    pclCrochet->AvantEvenement(nEvenement);
    if (alive.ObjectGone() || !pclChamp->bAFenetreSysteme()) return;
  }

  const InterfaceTenue interfaceObjet(*pclChamp);
  // The object that the code runs on, held as long as the run lasts.
  std::optional<InterfaceElementTenue> interfaceCourant;
  if (pclObjetCourant) interfaceCourant.emplace(*pclObjetCourant);
  CContexteApplication* pclContexte = gpclContexteApplication;
  {
    CChamp* pclFenetre = pclChamp->pclGetChampFenetreMere();
    int32_t nDrapeau = 0;
    if (OXPFN_ObservateurEvenement pfn = pfnObservateur(pclContexte, pclFenetre, nDrapeau)) {
      pfn(pclChamp->pszGetNom(), nEvenement, nDrapeau);
      if (pclFenetre && !pclFenetre->bAFenetreSysteme()) return;
    }
  }
  // While the library opens one of its dialog boxes, the box's window and its buttons notify its hook.
  if (pclContexte && pclContexte->pfnGetCrochetEvenementsFenetre()) {
    CChamp* pclFenetre = pclChamp->nGetType() == static_cast<int32_t>(ox::ControlType::Window)
                             ? pclChamp
                             : pclChamp->pclGetChampFenetreMere();
    if (void* pclBoite = pclFenetre ? pclFenetre->pclGetBoiteDialogue() : nullptr) {
      pclContexte->pfnGetCrochetEvenementsFenetre()(pclChamp->pszGetNom(), nEvenement, pclBoite);
      if (alive.ObjectGone() || !pclChamp->bAFenetreSysteme()) return;
    }
  }
  if (!pclRuntime || !pclContexte) return;

  const bool bProcedures = pclChamp->Evenements().bProceduresFenetre;
  if (bProcedures) {
    bool bStop = false;
    bProcedureFenetreEvenement(nEvenement, pclChamp, pclRuntime, ox::kWindowProcedureBefore, bStop);
    if (bStop) return;
  }

  const bool bCurseurAvant = pclContexte->bEstCurseurARestaurer() != 0;
  const HWND hFocusAvant = pclContexte->hGetDemandeFocus();

  pclRuntime->DebutAppel();
  pclContexte->SetRuntimeEvenement(pclRuntime);
  pclRuntime->SetObjetCourant(interfaceCourant ? interfaceCourant->pclGet() : interfaceObjet.pclGet());
  pclRuntime->nExecuteCodeChamp(nIdentifiantBas(*pclChamp), nIdentifiantHaut(*pclChamp), static_cast<OXMOT>(nEvenement),
                                pclChamp->Evenements().nCode, nValeurB, nValeurA, 0);

  AppliqueDemandeFocusApres(*pclContexte, hFocusAvant, nEvenement);

  if (bProcedures && !alive.ObjectGone()) {
    bool bStop = false;
    bProcedureFenetreEvenement(nEvenement, pclChamp, pclRuntime, ox::kWindowProcedureAfter, bStop);
  }

  pclContexte->SetRuntimeEvenement(nullptr);
  pclRuntime->FinAppel();
  RestaureCurseur(*pclContexte, bCurseurAvant);
}

void NotifieElement(int32_t nEvenement, CObjet& element, CChamp& porteur, IMachineVirtuelle& runtime, OXMOT nValeurA) {
  // The code may delete the element or close the window: the holder stays in memory until the code is over, and the
  // interface's reference keeps the element.
  const ox::KeepAlive alive(porteur);
  // Held before the element is named: the reference may be the element's last, and goes once the outer object is
  // named again.
  const InterfaceElementTenue interfaceElement(element);
  const ChampNotifieTenu notifie(element);
  CChamp* pclFenetre =
      porteur.nGetType() == static_cast<int32_t>(ox::ControlType::Window) ? &porteur : porteur.pclGetChampFenetreMere();
  const uint64_t nIdentifiant = element.nGetIdentifiant();
  CContexteApplication* pclContexte = gpclContexteApplication;
  int32_t nDrapeau = 0;
  if (OXPFN_ObservateurEvenement pfn = pfnObservateur(pclContexte, pclFenetre, nDrapeau)) {
    pfn(element.pszGetNom(), nEvenement, nDrapeau);
    if (pclFenetre && !pclFenetre->bAFenetreSysteme()) return;
  }
  const bool bCurseurAvant = pclContexte && pclContexte->bEstCurseurARestaurer() != 0;
  const HWND hFocusAvant = pclContexte ? pclContexte->hGetDemandeFocus() : nullptr;
  runtime.DebutAppel();
  if (pclContexte) pclContexte->SetRuntimeEvenement(&runtime);
  runtime.SetObjetCourant(interfaceElement.pclGet());
  runtime.nExecuteCodeChamp(static_cast<uint32_t>(nIdentifiant), static_cast<uint32_t>(nIdentifiant >> 32),
                            static_cast<OXMOT>(nEvenement), 0, 0, nValeurA, 0);
  if (pclContexte) {
    AppliqueDemandeFocusApres(*pclContexte, hFocusAvant, nEvenement);
    pclContexte->SetRuntimeEvenement(nullptr);
  }
  runtime.FinAppel();
  if (pclContexte) RestaureCurseur(*pclContexte, bCurseurAvant);
}
