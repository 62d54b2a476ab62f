#include "controls/base/control_interceptions.h"

#include <shellapi.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include <ox220obj/procedure_call.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/clickable_zones.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_services.h"
#include "controls/base/control_transparency.h"
#include "controls/base/control_type.h"
#include "controls/base/controller.h"
#include "controls/base/event_raising.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/interface_object.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_control.h"
#include "controls/base/window_display_services.h"
#include "controls/base/window_event_host.h"
#include "core/system/clock.h"
#include "draw/tooltips/tooltip.h"

namespace ox {

namespace {
// The library-wide counter of registrations; used on the windows' threads only.
int32_t gnDernierIdentifiant = 0;

// The table whose container column shows its cells with a container base that holds the control, directly or
// through nested containers, and that container; null for a control held by no such container.
ox::HoteEditeurEnPlace* pclTableDuConteneur(CChamp& champ, CChamp*& pclConteneur) {
  CChamp* pclTable = pclTableConteneurColonne(champ, pclConteneur);
  return pclTable ? ox::pclCommeHoteEditeurEnPlace(pclTable) : nullptr;
}

// The same, only for a control that lies in that container itself.
ox::HoteEditeurEnPlace* pclTableDuConteneurDirect(CChamp& champ, CChamp*& pclConteneur) {
  ox::HoteEditeurEnPlace* pclTable = pclTableDuConteneur(champ, pclConteneur);
  CConteneurChamps* pclListe = champ.Hierarchie().pclConteneur;
  const bool bDirect = pclListe && pclListe->Proprietaire().pclGetChampConteneurBase() == pclConteneur;
  return bDirect ? pclTable : nullptr;
}

// The VM's 32-bit result type, to which a procedure's answer is converted.
constexpr uint16_t kTypeCodeResult = 14;
// The key messages and double click after which a value the procedure left in the event word takes the message.
bool bMessageAValeurGardee(UINT nMessage) {
  switch (nMessage) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_LBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}
// The hit-test codes that still pass while input is blocked.
constexpr LRESULT kHitCaption = HTCAPTION;
constexpr LRESULT kHitClose = HTCLOSE;

// Calls the record's procedure with (message, first, second) on the caller's behalf; its answer, when it gives one,
// lands in the result value. The record keeps its procedure.
void AppelleAvecTroisEntiers(ISourceProcedureVM& procedure, void* pclAppelant, CValeur* pResultat, UINT nMessage,
                             WPARAM wParam, LPARAM lParam) {
  procedure.nPrepare();
  if (!procedure.bUtilisable()) return;
  IAppelVM* pclAppel = procedure.pclCreeAppel(nullptr);
  if (!pclAppel) return;
  pclAppel->Debute();
  pclAppel->SetObjetAppelant(pclAppelant);
  pclAppel->PrepareResultat(pResultat);
  int32_t nArguments = 0;
  for (const int32_t nArgument :
       {static_cast<int32_t>(nMessage), static_cast<int32_t>(wParam), static_cast<int32_t>(lParam)})
    if (pclAppel->bAjouteEntier(nArgument, 0)) ++nArguments;
  pclAppel->nExecute(&procedure, nArguments, nullptr, 0);
  pclAppel->Libere();
}
}  // namespace

InterceptionRecord::~InterceptionRecord() {
  if (pclProcedure) pclProcedure->Libere();
}

int32_t nNouvelIdentifiantInterception() { return ++gnDernierIdentifiant; }

InterceptionTable::~InterceptionTable() {
  for (auto& [nMessage, pclPremier] : m_chaines) {
    while (pclPremier) delete std::exchange(pclPremier, pclPremier->pclSuivant);
  }
}

InterceptionRecord* InterceptionTable::pclPremier(UINT nMessage) const {
  const auto it = m_chaines.find(nMessage);
  return it == m_chaines.end() ? nullptr : it->second;
}

InterceptionRecord* InterceptionTable::pclDernier(UINT nMessage) const {
  InterceptionRecord* pclEnregistrement = pclPremier(nMessage);
  while (pclEnregistrement && pclEnregistrement->pclSuivant) pclEnregistrement = pclEnregistrement->pclSuivant;
  return pclEnregistrement;
}

bool InterceptionTable::bAjoute(UINT nMessage, InterceptionRecord* pclEnregistrement, int32_t nMode) {
  if (!pclEnregistrement) return false;
  pclEnregistrement->pclSuivant = nullptr;
  InterceptionRecord*& pclPremier = m_chaines[nMessage];
  if (!pclPremier) {
    pclPremier = pclEnregistrement;
    return true;
  }
  if (nMode == kInterceptionRefuseDuplicate) {
    delete pclEnregistrement;
    return true;
  }
  InterceptionRecord* pclDernier = pclPremier;
  while (pclDernier->pclSuivant) pclDernier = pclDernier->pclSuivant;
  pclDernier->pclSuivant = pclEnregistrement;
  return true;
}

bool InterceptionTable::bSupprime(int32_t nIdentifiant) {
  for (auto it = m_chaines.begin(); it != m_chaines.end(); ++it) {
    InterceptionRecord* pclPremier = it->second;
    if (pclPremier->nIdentifiant == nIdentifiant) {
      if (pclPremier->pclSuivant)
        it->second = pclPremier->pclSuivant;
      else
        m_chaines.erase(it);
      delete pclPremier;
      return true;
    }
    for (InterceptionRecord* pclPrecedent = pclPremier; pclPrecedent->pclSuivant;
         pclPrecedent = pclPrecedent->pclSuivant) {
      InterceptionRecord* pclCourant = pclPrecedent->pclSuivant;
      if (pclCourant->nIdentifiant != nIdentifiant) continue;
      pclPrecedent->pclSuivant = pclCourant->pclSuivant;
      delete pclCourant;
      return true;
    }
  }
  return false;
}

}  // namespace ox

CInterceptionsGlobales::~CInterceptionsGlobales() {
  for (Entree& entree : m_entrees) delete entree.pclEnregistrement;
}

int32_t CInterceptionsGlobales::nAjoute(ox::InterceptionRecord* pclEnregistrement, Correspondance correspondance) {
  if (!pclEnregistrement) return 0;
  pclEnregistrement->nIdentifiant |= ox::kGlobalInterceptionBit;
  m_entrees.push_back({pclEnregistrement, std::move(correspondance)});
  return pclEnregistrement->nIdentifiant;
}

bool CInterceptionsGlobales::bSupprime(int32_t nIdentifiant) {
  for (auto it = m_entrees.begin(); it != m_entrees.end(); ++it) {
    if (it->pclEnregistrement->nIdentifiant != nIdentifiant) continue;
    delete it->pclEnregistrement;
    m_entrees.erase(it);
    return true;
  }
  return false;
}

bool CInterceptionsGlobales::bCorrespond(CChamp& champ, UINT nMessage) const {
  for (const Entree& entree : m_entrees) {
    if (entree.correspondance && entree.correspondance(champ, nMessage)) return true;
  }
  return false;
}

bool CInterceptionsGlobales::bPourChaque(CChamp& champ, UINT nMessage,
                                         const std::function<bool(ox::InterceptionRecord&)>& action) {
  // A procedure may register or end interceptions: walk a copy of the records that match now.
  std::vector<ox::InterceptionRecord*> correspondants;
  for (const Entree& entree : m_entrees) {
    if (entree.correspondance && entree.correspondance(champ, nMessage))
      correspondants.push_back(entree.pclEnregistrement);
  }
  for (ox::InterceptionRecord* pclEnregistrement : correspondants) {
    const bool bEncore = std::any_of(m_entrees.begin(), m_entrees.end(), [&](const Entree& entree) {
      return entree.pclEnregistrement == pclEnregistrement;
    });
    if (bEncore && action(*pclEnregistrement)) return true;
  }
  return false;
}

// ---- The control's table

void CChamp::InterceptMessage(UINT nMessage, ISourceProcedureVM* pclProcedure) {
  if (!pclProcedure) return;
  if (m_pclInterceptions && m_pclInterceptions->bContient(nMessage)) {
    // One procedure per message through this operation: the second one is let go.
    pclProcedure->Libere();
    return;
  }
  auto* pclEnregistrement = new ox::InterceptionRecord;
  pclEnregistrement->pclProcedure = pclProcedure;
  pclEnregistrement->nIdentifiant = ox::kInterceptionOfControl;
  pclEnregistrement->nThread = GetCurrentThreadId();
  bAjouteInterception(nMessage, pclEnregistrement, ox::kInterceptionRefuseDuplicate);
}

bool CChamp::bAjouteInterception(UINT nMessage, ox::InterceptionRecord* pEnregistrement, int32_t nMode) {
  if (!pEnregistrement) return false;
  if (!m_pclInterceptions) m_pclInterceptions = std::make_unique<ox::InterceptionTable>();
  return m_pclInterceptions->bAjoute(nMessage, pEnregistrement, nMode);
}

bool CChamp::bSupprimeInterception(int32_t nIdentifiant) {
  return m_pclInterceptions && m_pclInterceptions->bSupprime(nIdentifiant);
}

void CChamp::LibereInterceptions() { m_pclInterceptions.reset(); }

bool CChamp::bEstIntercepte(UINT nMessage) {
  if (m_pclInterceptions && m_pclInterceptions->bContient(nMessage)) return true;
  CInterceptionsGlobales* pclGlobales =
      gpclContexteApplication ? gpclContexteApplication->pclGetInterceptionsGlobales() : nullptr;
  return pclGlobales && pclGlobales->bCorrespond(*this, nMessage);
}

// ---- Pre-processing

namespace {
// The type of a scroll-bar sub-control, whose owner does not filter its messages.
constexpr int32_t kTypeAscenseur = ox::nIdType(ox::ControlType::ScrollBar);
constexpr int32_t kTypeSaisie = ox::nIdType(ox::ControlType::Edit);
// The hosted-controls lookup that leaves out controls that are themselves repeated.
constexpr int32_t kModeSansRepetes = 1;
// The mouse messages that the tooltip relay takes: WM_MOUSEMOVE to WM_XBUTTONDBLCLK.
constexpr UINT kDernierMessageSourisRelaye = 0x20D;

bool bMessageSourisClient(UINT nMessage) { return nMessage >= WM_MOUSEMOVE && nMessage <= WM_MOUSEWHEEL; }
bool bMessageSourisNonClient(UINT nMessage) { return nMessage >= WM_NCMOUSEMOVE && nMessage <= WM_NCXBUTTONDBLCLK; }
// The keyboard messages that count as input: WM_KEYDOWN to WM_UNICHAR.
constexpr UINT kDernierMessageClavierSaisie = 0x109;
bool bMessageSaisie(UINT nMessage) {
  return bMessageSourisClient(nMessage) || (nMessage >= WM_KEYDOWN && nMessage <= kDernierMessageClavierSaisie);
}
// The messages that the clickable zones handle.
bool bMessageZones(UINT nMessage) {
  switch (nMessage) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_SETCURSOR:
    case ox::kZoneMouseLeft:
      return true;
    default:
      return false;
  }
}
}  // namespace

ox::Handled CChamp::FiltreMessageInterface(HWND /*hInutilise*/, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                           LRESULT& lResultat) {
  return FiltreMessage(nMessage, wParam, lParam, lResultat);
}

ox::Handled CChamp::FiltreMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  // A library that is shutting down leaves the message to the window's own handling.
  if (bBibliothequeEnArret()) return ox::Handled::No;
  if (PretraiteMessage(nMessage, wParam, lParam, lResultat) == ox::Handled::Yes) return ox::Handled::Yes;
  if (FiltreParProprietaire(nMessage, wParam, lParam, lResultat) == ox::Handled::Yes) return ox::Handled::Yes;
  // The keys and characters of a control that a table column's container holds are offered to the container, which
  // hands the table's in-place key map those that are the table's.
  if (nMessage == WM_KEYDOWN || nMessage == WM_CHAR) {
    CChamp* pclConteneur = nullptr;
    if (ox::pclTableDuConteneur(*this, pclConteneur) && pclConteneur != this) {
      const ox::KeepAlive alive(*this);
      const ox::Reference<CChamp> conteneur(pclConteneur);
      if (pclConteneur->TraiteMessageControleInterne(hGetHwnd(), nMessage, wParam, lParam, lResultat) ==
          ox::Handled::Yes)
        return ox::Handled::Yes;
      if (!alive.Continue()) return ox::Handled::Yes;
    }
  }
  if (m_pclZones && bMessageZones(nMessage)) {
    // The clickable zones see the mouse first; a message that they take goes no further. The cursor and
    // mouse-left messages carry no point.
    const bool bPoint = nMessage != WM_SETCURSOR && nMessage != ox::kZoneMouseLeft;
    const POINT point = bPoint ? POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)} : POINT{-1, -1};
    if (TraiteZones(nMessage, point) == ox::Handled::Yes) {
      lResultat = nMessage == WM_SETCURSOR ? TRUE : 0;
      return ox::Handled::Yes;
    }
  }
  if (bMessageSaisie(nMessage)) {
    if (gpclContexteApplication) gpclContexteApplication->SetTickDerniereSaisie(ox::Horloge().TickCount());
    // Any input but a mouse move ends the idle period of the control's window.
    if (nMessage != WM_MOUSEMOVE)
      if (CChamp* pclFenetre = pclGetChampFenetreMere()) pclFenetre->CumuleInactivite();
  }
  // A left press on a control of a table column's container goes to the column, which makes it the current
  // control of the cell after the checks of the cell being left; the press that the column sends on comes back
  // here and goes on as the control's own.
  if (nMessage == WM_LBUTTONDOWN || nMessage == WM_NCLBUTTONDOWN) {
    CChamp* pclConteneur = nullptr;
    if (ox::HoteEditeurEnPlace* pclTable = ox::pclTableDuConteneurDirect(*this, pclConteneur)) {
      const ox::KeepAlive alive(*this);
      if (pclTable->bClicControleConteneur(*pclConteneur, hGetHwnd(), nMessage, wParam, lParam, lResultat))
        return ox::Handled::Yes;
      if (!alive.Continue()) return ox::Handled::Yes;
    }
  }
  RelaieInfoBulle(nMessage, wParam, lParam);
  // The parent window's message observer sees the mouse messages of the controls that have a view.
  if ((nMessage >= WM_MOUSEMOVE && nMessage <= kDernierMessageSourisRelaye) || nMessage == ox::kMessageMouseLeft) {
    ox::WindowDisplayServices* pclServices = pclGetVue() ? pclGetServicesAffichageMere() : nullptr;
    if (ox::MessageObserver* pclObservateur = pclServices ? pclServices->pclGetObservateurMessages() : nullptr) {
      const uintptr_t enregistrement[ox::MessageObserver::kRecordWords] = {
          reinterpret_cast<uintptr_t>(hGetHwnd()),           nMessage, wParam, static_cast<uintptr_t>(lParam),
          static_cast<uintptr_t>(ox::Horloge().TickCount()), 0,        0};
      pclObservateur->Observe(*this, enregistrement);
    }
  }
  return ox::Handled::No;
}

ox::Handled CChamp::FiltreParProprietaire(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (!pclProprietaire || nGetTypeChamp() == kTypeAscenseur) return ox::Handled::No;
  // A control of a repeated row goes to its owner only with its mouse messages, and then only for the owner's
  // interceptions, unless it lies in a caret-and-selection element.
  CObjet* pclElement = nullptr;
  const bool bRangee =
      pclProprietaire->pclGetRangeeHote() != nullptr && !bDansElementSelection(kModeSansRepetes, pclElement);
  const bool bSouris = bMessageSourisClient(nMessage) || bMessageSourisNonClient(nMessage);
  if (bRangee && !bSouris) return ox::Handled::No;
  // An edit control that stands for a column's cell goes to the column's own owner.
  CChamp* pclCible = pclProprietaire;
  CChamp* pclModele = nullptr;
  if (nGetTypeChamp() == kTypeSaisie && pclProprietaire->bGetChampModele(pclModele) &&
      pclProprietaire->m_hierarchie.pclProprietaire)
    pclCible = pclProprietaire->m_hierarchie.pclProprietaire;
  // A client mouse message's point is carried into the owner's client coordinates; a non-client one is in screen
  // coordinates for everyone.
  LPARAM lParamCible = lParam;
  const HWND hWnd = hGetHwnd();
  if (bMessageSourisClient(nMessage) && hWnd && pclCible->hGetHwnd()) {
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    MapWindowPoints(hWnd, pclCible->hGetHwnd(), &point, 1);
    lParamCible = MAKELPARAM(static_cast<int16_t>(point.x), static_cast<int16_t>(point.y));
  }
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChamp> cible(pclCible);
  if (pclCible->TraiteInterceptions(nMessage, wParam, lParamCible, lResultat) == ox::Handled::Yes)
    return ox::Handled::Yes;
  if (!hWnd || !IsWindow(hWnd)) return ox::Handled::Yes;  // the owner's code destroyed the control's window
  if (bRangee) return ox::Handled::No;
  if (pclCible->TraiteMessageControleInterne(hWnd, nMessage, wParam, lParam, lResultat) == ox::Handled::Yes)
    return ox::Handled::Yes;
  return IsWindow(hWnd) ? ox::Handled::No : ox::Handled::Yes;
}

ox::Handled CChamp::TraiteMessageControleInterne(HWND, UINT, WPARAM, LPARAM, LRESULT&) { return ox::Handled::No; }

void CChamp::RelaieInfoBulle(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (nMessage < WM_MOUSEMOVE || nMessage > kDernierMessageSourisRelaye) return;
  if (m_peinture.nOptionsPeinture & ox::kPaintRelaysTooltip) {
    RelaieMessageBulle(nMessage, wParam, lParam);
    return;
  }
  // A tool of the window's tooltip has its mouse seen by the tooltip itself; over any other control, a tip that
  // another tool shows or waits to show is dropped.
  if (m_bBulleEnregistree) return;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (CInfoBulle* pclInfoBulle = pclFenetre ? pclFenetre->pclGetInfoBulleExistante() : nullptr)
    pclInfoBulle->LibereBulleEnAttente(hGetHwnd());
}

ox::Handled CChamp::PretraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  if (nMessage == WM_LBUTTONDOWN || nMessage == WM_NCLBUTTONDOWN) TermineSaisieTableSurClic(nMessage, wParam);
  if (TraiteInterceptions(nMessage, wParam, lParam, lResultat) == ox::Handled::Yes) return ox::Handled::Yes;
  const uint32_t nBloque = gpclContexteApplication ? gpclContexteApplication->nGetSaisieBloquee() : 0;
  if ((nBloque & ox::kInputBlocked) && bEstSaisieBloquee(nMessage, wParam, lParam, nBloque)) {
    lResultat = 0;
    return ox::Handled::Yes;
  }
  return ox::Handled::No;
}

void CChamp::TermineSaisieTableSurClic(UINT nMessage, WPARAM wParam) {
  CChamp* pclFocus = pclGetChampParHwnd(GetFocus());
  if (!pclFocus) return;
  CChamp* pclTable = pclFocus->Hierarchie().pclProprietaire;
  // The keyboard of a combo box is in its edit part: the combo box's own owner is the one that counts.
  if (pclTable && pclTable->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::ComboBox))
    pclTable = pclTable->Hierarchie().pclProprietaire;
  if (!pclTable || pclTable == this || pclTable->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::Table))
    return;
  const HWND hWnd = hGetHwnd();
  if (pclTable->bEstFenetreDe(hWnd)) return;
  if (hWnd && pclTable->hGetHwnd() && IsChild(pclTable->hGetHwnd(), hWnd)) return;
  if (bGardeSaisieTable()) return;
  if (nMessage == WM_NCLBUTTONDOWN && pclGetCadre() && wParam == static_cast<WPARAM>(ox::kHitClose)) return;
  if (nMessage == WM_LBUTTONDOWN && pclGetSupport()) return;
  // A clicked combo box goes on only while its list is open.
  if (nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::ComboBox) && !bListeDeroulee()) return;
  if (bBloqueFinSaisieTable()) return;
  if (gpclContexteApplication && (gpclContexteApplication->nGetSaisieBloquee() & ox::kInputBlocked)) return;
  if (ox::HoteEditeurEnPlace* pclHote = ox::pclCommeHoteEditeurEnPlace(pclTable))
    pclHote->TermineSaisieSurClicExterieur();
}

bool CChamp::bEstSaisieBloquee(UINT nMessage, WPARAM wParam, LPARAM lParam, uint32_t nDrapeaux) {
  if (nMessage >= WM_MOUSEMOVE && nMessage <= WM_XBUTTONDBLCLK) return true;
  if (nMessage >= WM_KEYDOWN && nMessage <= WM_UNICHAR) return true;
  switch (nMessage) {
    case WM_NCRBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDBLCLK:
      return true;
    case WM_NCLBUTTONDOWN: {
      // Moving the window by its caption still works, and with bit 1 so does its close button.
      const HWND hWnd = hGetHwnd();
      const LRESULT lZone = hWnd ? ProcDefaut(hWnd, WM_NCHITTEST, 0, lParam) : HTNOWHERE;
      if (lZone == ox::kHitCaption) return false;
      if ((nDrapeaux & ox::kInputBlockedButClose) && (lZone == ox::kHitClose || wParam == HTCLOSE)) return false;
      return true;
    }
    default:
      return false;
  }
}

ox::Handled CChamp::TraiteInterceptions(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  if (pszGetNom()[0] == L'\0' && !bInterceptionSansNom()) return ox::Handled::No;
  if (m_pclInterceptions && !m_pclInterceptions->bVide()) {
    if (ox::InterceptionRecord* pclDernier = m_pclInterceptions->pclDernier(nMessage)) {
      if (AppelleProcedureInterception(*pclDernier, nMessage, wParam, lParam, lResultat) == ox::Handled::Yes)
        return ox::Handled::Yes;
    }
  }
  if (m_pclInterceptions) {
    if (ox::InterceptionRecord* pclPremier = m_pclInterceptions->pclPremier(ox::kEveryMessage)) {
      if (AppelleProcedureInterception(*pclPremier, nMessage, wParam, lParam, lResultat) == ox::Handled::Yes)
        return ox::Handled::Yes;
    }
  }
  CInterceptionsGlobales* pclGlobales =
      gpclContexteApplication ? gpclContexteApplication->pclGetInterceptionsGlobales() : nullptr;
  if (!pclGlobales) return ox::Handled::No;
  const bool bPrise = pclGlobales->bPourChaque(*this, nMessage, [&](ox::InterceptionRecord& enregistrement) {
    return AppelleProcedureInterception(enregistrement, nMessage, wParam, lParam, lResultat) == ox::Handled::Yes;
  });
  return bPrise ? ox::Handled::Yes : ox::Handled::No;
}

ox::Handled CChamp::AppelleProcedureInterception(ox::InterceptionRecord& enregistrement, UINT nMessage, WPARAM wParam,
                                                 LPARAM lParam, LRESULT& lResultat) {
  IMachineVirtuelle* pclRuntime = ox::ContexteExecution(*this);
  ox::WindowEventHost* pclFenetre = pclGetEvenementsFenetreMere();
  if (!pclRuntime || !pclFenetre) return ox::Handled::No;
  const ox::KeepAlive alive(*this);
  const HWND hWnd = hGetHwnd();
  bool bTraite = false;

  ox::CurrentEventRecord& evenement = pclFenetre->EvenementCourant();
  evenement = ox::CurrentEventRecord{hWnd, pszGetNom(), nMessage, wParam, lParam};

  bool bArret = false;
  const bool bEvenementsMessage = pclFenetre->bExecuteEvenementMessage(nMessage | 0x10000, *this, 1, bArret);
  if (bEvenementsMessage && bArret) return ox::Handled::Yes;
  if (!enregistrement.pclProcedure) return ox::Handled::No;

  const ox::EventSource sourceAvant = gpclContexteApplication->SourceEvenement();
  if (nMessage == WM_DROPFILES) MemorisePointDepot(reinterpret_cast<HDROP>(wParam));
  const bool bGaucheAvant = ox::bToucheEnfoncee(VK_LBUTTON);

  // The control's interface object is the procedure's caller; its answer, if any, lands in `retour`.
  CValeur retour;
  void* pclInterface = pclGetInterface();
  pclRuntime->SetReceptacleResultat(&retour);
  ox::AppelleAvecTroisEntiers(*enregistrement.pclProcedure, pclInterface, &retour, nMessage, wParam, lParam);
  pclRuntime->SetReceptacleResultat(nullptr);
  if (pclInterface) nLibereReference();

  if (retour.nType() != 0) {
    CValeur converti(retour);
    if (converti.nConvertitType(ox::kTypeCodeResult) == 0 && !converti.bNull()) lResultat = nValeurEntier(converti);
    bTraite = true;
  }
  if (evenement.nRetour != ox::CurrentEventRecord::kNoReturnValue) {
    lResultat = evenement.nRetour;
    bTraite = true;
  }
  if (nMessage == WM_LBUTTONDOWN && bGaucheAvant && !ox::bToucheEnfoncee(VK_LBUTTON)) bTraite = true;

  const void* pclGarde = gpclContexteApplication->SourceEvenement().pclSource;
  gpclContexteApplication->SetSourceEvenement(sourceAvant);
  ApresInterception(nMessage, wParam, lParam, bTraite);
  if (ox::bMessageAValeurGardee(nMessage) && pclGarde) bTraite = true;
  if (!hWnd || !IsWindow(hWnd) || alive.ObjectGone()) return ox::Handled::Yes;
  if (bEvenementsMessage) {
    bool bArretApres = false;
    pclFenetre->bExecuteEvenementMessage(nMessage | 0x10000, *this, 0, bArretApres);
    if (bArretApres) bTraite = true;
  }
  return bTraite ? ox::Handled::Yes : ox::Handled::No;
}

void CChamp::ApresInterception(UINT nMessage, WPARAM, LPARAM, bool) {
  if (nMessage == WM_DROPFILES) m_evenements.bDepotEnCours = false;
}

void CChamp::MemorisePointDepot(HDROP hDepot) {
  POINT point{};
  if (hDepot) DragQueryPoint(hDepot, &point);
  m_evenements.pointDepot = point;
  m_evenements.bDepotEnCours = true;
}
