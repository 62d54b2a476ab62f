// Choosing a menu option: the identifiers that go back to the window as WM_COMMAND, the option's bound procedure
// or its code in the application, the object whose code handles an option of a context menu, and the focus given
// back afterwards.
#include <utility>

#include <ox220obj/procedure_call.h>
#include <ox220obj/vm_object.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"

namespace {
// The identifiers of the automatic features' menus, which the window handles through WM_COMMAND.
constexpr uint16_t kIdAutomatiqueMin = 29900;
constexpr uint16_t kIdAutomatiqueMax = 32170;
// The event code of a menu option's own code.
constexpr int32_t kEvenementOptionMenu = ox::kEventMenuOption;

// The window of a control, or the window itself.
CChamp* pclFenetreDe(CChamp& champ) {
  if (CChamp* pclFenetre = champ.pclGetChampFenetreMere()) return pclFenetre;
  return champ.pclGetServicesAffichage() ? &champ : nullptr;
}

CChamp* pclChampEnCoursDe(CChamp& fenetre) {
  ox::WindowDisplayServices* pclServices = fenetre.pclGetServicesAffichage();
  return pclServices ? pclServices->pclGetChampEnCours() : nullptr;
}

// Holds one reference on an object for a scope.
class ReferenceTenue {
 public:
  explicit ReferenceTenue(CObjet* pclObjet) : m_pclObjet(pclObjet) {
    if (m_pclObjet) m_pclObjet->AjouteReference();
  }
  ReferenceTenue(const ReferenceTenue&) = delete;
  ReferenceTenue& operator=(const ReferenceTenue&) = delete;
  ~ReferenceTenue() {
    if (m_pclObjet) m_pclObjet->nLibereReference();
  }

 private:
  CObjet* m_pclObjet;
};
}  // namespace

bool COptionMenu::bDansMenuContextuel() const {
  if (!m_pclParent || bEstDansBarre()) return false;
  for (const CMenu* pclMenu = m_pclParent; pclMenu; pclMenu = pclMenu->pclGetParentMenu())
    if (!pclMenu->bPopup()) return false;
  return true;
}

void COptionMenu::GetCheminMnemoniques(CChaine& sChemin) const {
  if (m_pclParent) m_pclParent->GetCheminMnemoniques(sChemin);
  const wchar_t cMnemonique = nGetMnemonique();
  if (!cMnemonique) return;
  const wchar_t szCaractere[2] = {cMnemonique, 0};
  sChemin.Ajoute(szCaractere);
}

void COptionMenu::SetProprietaireExecution(CChamp* pclProprietaire) {
  if (pclProprietaire) pclProprietaire->AjouteReference();
  if (CChamp* pclAncien = std::exchange(m_pclProprietaireExecution, pclProprietaire)) pclAncien->nLibereReference();
}

CChamp* COptionMenu::pclGetCibleEvenement(CChamp* pclProprietaire, CChamp* pclChamp) {
  if (!pclProprietaire) return nullptr;
  // An option of a menu bar or of a window's menus has its code run by the window or control it was chosen on.
  if (!bDansMenuContextuel()) return pclProprietaire;
  CContexteApplication* pclContexte = gpclContexteApplication;
  CChamp* pclCandidat = nullptr;
  if (pclContexte && pclContexte->pclGetAppelantMenu()) {
    pclCandidat = pclContexte->pclGetAppelantMenu();
  } else if (pclContexte && !pclContexte->sGetNomAppelantMenu().bVide()) {
    CObjet* pclTrouve = pclProprietaire->pclChercheObjet(pclContexte->sGetNomAppelantMenu().psz(), 0);
    pclCandidat = pclTrouve ? pclTrouve->pclGetChamp() : nullptr;
  }
  if (!pclCandidat) pclCandidat = pclProprietaire;
  // A candidate that cannot run the application's code leaves the option to the owner.
  if (!ox::ContexteExecution(*pclCandidat)) pclCandidat = pclProprietaire;
  if (pclChamp && pclChamp != pclCandidat && ox::ContexteExecution(*pclChamp)) return pclChamp;
  return pclCandidat;
}

bool COptionMenu::bExecuteCode(CChamp& cible) {
  IMachineVirtuelle* pclVM = ox::ContexteExecution(cible);
  if (!pclVM) return false;
  const uint64_t nId = CObjet::nGetIdentifiant();
  void* pclInterface = pclGetInterface();
  pclVM->DebutAppel();
  pclVM->SetObjetCourant(pclInterface);
  const bool bExecute = pclVM->bEvenementObjet(uint32_t(nId), uint32_t(nId >> 32), kEvenementOptionMenu, 0) != 0;
  pclVM->FinAppel();
  if (pclInterface) nLibereReference();
  return bExecute;
}

void COptionMenu::AppelleProcedure() {
  ISourceProcedureVM* pclProcedure = m_pclProcedure.get();
  if (!pclProcedure) return;
  pclProcedure->nPrepare();
  if (!pclProcedure->bUtilisable()) return;
  IAppelVM* pclAppel = pclProcedure->pclCreeAppel(nullptr);
  if (!pclAppel) return;
  pclAppel->Debute();
  int32_t nArguments = 0;
  // The procedure receives the option, then its parameter when it was given one. An object value holds an object of
  // the virtual machine's, whose first two slots take and drop a reference: the option's own interface object would
  // be destroyed by the value's first slot call, so the value holds the machine's object of the option's name.
  CValeur option;
  void* pclObjet = pclGetObjetVM();
  option.SetType6C(pclObjet);
  if (pclObjet) static_cast<IObjetVM*>(pclObjet)->nLibereReference();
  if (pclAppel->bAjouteValeur(&option, 0)) ++nArguments;
  if (m_pParametre && pclAppel->bAjouteValeur(m_pParametre.get(), 0)) ++nArguments;
  pclAppel->nExecute(pclProcedure, nArguments, nullptr, 0);
  pclAppel->Libere();
}

void COptionMenu::Execute(CChamp* pclDonne) {
  if (m_nGardeExecution || !pclDonne) return;
  CChamp* pclFenetre = pclFenetreDe(*pclDonne);
  if (!pclFenetre) return;
  // The option's code may remove the option from its menu.
  const ReferenceTenue optionTenue(this);
  CChronoAction chrono;
  chrono.Demarre(pclDonne);
  CContexteApplication* pclContexte = gpclContexteApplication;
  CFenetre* pclFenetreCourante = pclContexte ? pclContexte->pclGetFenetreEnCours() : nullptr;
  // TODO(bridge): the application context's automation observer is told the identifier and the name.

  const uint16_t nId = m_nIdentifiant;
  const bool bAutomatique = nId >= kIdAutomatiqueMin && nId <= kIdAutomatiqueMax;
  if (bAutomatique || pclDonne->bEstCommandeInterne(nId)) {
    if (nId >= kIdAutomatiqueMin) chrono.nCodeSecond = nId;
    if (const HWND hDonne = pclDonne->hGetHwnd()) PostMessageW(hDonne, WM_COMMAND, WPARAM(nId), 0);
    chrono.Arrete();
    return;
  }

  CChamp* pclChampEnCours = pclChampEnCoursDe(*pclFenetre);
  if (pclChampEnCours && !pclChampEnCours->bPeutPerdreFocus()) {
    chrono.Annule();
    return;
  }
  const ReferenceTenue champTenu(pclChampEnCours);
  SetProprietaireExecution(pclDonne);

  bool bFocus = false;
  if (!m_pclProcedure) {
    if (CChamp* pclCible = pclGetCibleEvenement(pclDonne, pclDonne)) {
      const ox::KeepAlive donneTenu(*pclDonne);
      const ReferenceTenue cibleTenue(pclCible);
      if (donneTenu.ObjectGone() || !pclDonne->hGetHwnd()) {
        SetProprietaireExecution(nullptr);
      } else if (bExecuteCode(*pclCible)) {
        bFocus = true;
      } else {
        // TODO(bridge): the target runs the application's event "*M*" with the option's mnemonic path
        // (`GetCheminMnemoniques`) and its identifier, once the runtime offers events by name.
        bFocus = !donneTenu.ObjectGone() && pclDonne->hGetHwnd();
      }
    } else {
      SetProprietaireExecution(nullptr);
    }
  } else {
    AppelleProcedure();
    bFocus = true;
  }
  if (!bFocus) {
    chrono.Arrete();
    return;
  }
  SetProprietaireExecution(nullptr);
  // The control that had the focus gets it back when nothing else took the window or the focus meanwhile.
  CFenetre* pclFenetreApres = pclContexte ? pclContexte->pclGetFenetreEnCours() : nullptr;
  if (pclChampEnCours && pclFenetreApres == pclFenetreCourante && pclChampEnCoursDe(*pclFenetre) == pclChampEnCours) {
    const HWND hChamp = pclChampEnCours->hGetHwnd();
    if (hChamp && IsWindow(hChamp) && GetFocus() != hChamp) SetFocus(hChamp);
  }
  chrono.Arrete();
}
