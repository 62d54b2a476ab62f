#include "controls/base/standard_controller.h"

#include <mutex>
#include <set>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_interceptions.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_stacking.h"
#include "controls/base/formatting_effects.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_control.h"
#include "controls/base/windowed_control.h"
#include "core/system/owned_handle.h"
#include "core/system/sent_requests.h"
#include "draw/frames/frame_style.h"

namespace ox {

namespace {
// The functions that code of the library registered for calls on a control's thread.
std::mutex& VerrouFonctions() {
  static std::mutex verrou;
  return verrou;
}
std::set<LPARAM>& FonctionsEnregistrees() {
  static std::set<LPARAM> fonctions;
  return fonctions;
}
// Values at or below this are never functions of the library.
constexpr uintptr_t kLowestCallValue = 0x10000;
// The property that kMessageReadValue reads, and the one that kMessageWriteOptions writes.
constexpr Property kPropertyReadValue = Property::Type;
constexpr Property kPropertyWrittenOptions = Property::Options;
// Flags of the whole-control invalidation on enabling.
constexpr uint32_t kInvalidateWhole = ox::kInvalidateErase;

using PfnTrackMouseEvent = BOOL(WINAPI*)(LPTRACKMOUSEEVENT);
}  // namespace

void EnregistreFonctionThread(ControlThreadFunction pfnFonction) {
  const std::lock_guard verrou(VerrouFonctions());
  FonctionsEnregistrees().insert(reinterpret_cast<LPARAM>(pfnFonction));
}

bool bFonctionThreadEnregistree(LPARAM pfnFonction) {
  const std::lock_guard verrou(VerrouFonctions());
  return FonctionsEnregistrees().count(pfnFonction) != 0;
}

void DemandeSortieSouris(HWND hWnd) {
  // Looked up at every call, as the system may not offer it.
  const ox::LoadedModule user(LoadLibraryW(L"User32.dll"));
  if (!user) return;
  if (auto pfn = reinterpret_cast<PfnTrackMouseEvent>(GetProcAddress(user.get(), "TrackMouseEvent"))) {
    TRACKMOUSEEVENT demande{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hWnd, 0};
    pfn(&demande);
  }
}

}  // namespace ox

namespace {
bool bSurvolee(CChamp& champ) { return (champ.EtatAffichage().nDrapeauxChamp & ox::kControlFlagMouseOver) != 0; }

void SetSurvolee(CChamp& champ, bool bSurvol) {
  auto& nDrapeaux = champ.EtatAffichage().nDrapeauxChamp;
  nDrapeaux = bSurvol ? (nDrapeaux | ox::kControlFlagMouseOver) : (nDrapeaux & ~ox::kControlFlagMouseOver);
}

LRESULT nValeurEntiere32(const CValeur& valeur) {
  switch (static_cast<ox::TypeCode>(valeur.nCode())) {
    case ox::TypeCode::kInt8:
    case ox::TypeCode::kUInt8:
    case ox::TypeCode::kInt16:
    case ox::TypeCode::kUInt16:
    case ox::TypeCode::kInt32:
    case ox::TypeCode::kUInt32:
      return static_cast<LRESULT>(nValeurEntier(valeur));
    default:
      return 0;
  }
}
}  // namespace

bool CControleurStandard::bRepeintSurvol() {
  if (!m_pclChamp->bEstActif() && !m_pclChamp->bAFocus()) return false;
  const CCadre* pclCadre = m_pclChamp->pclGetCadre();
  return pclCadre && pclCadre->bAPlusieursEtats();
}

ox::Handled CControleurStandard::SurvolDebut() {
  if (!m_pclChamp || m_pclChamp->bEstInactif() || bSurvolee(*m_pclChamp)) return ox::Handled::Yes;
  const HWND hWnd = m_pclChamp->hGetHwnd();
  SetSurvolee(*m_pclChamp, true);
  m_pclChamp->NotifieEntree();
  // The entry event may have destroyed the window.
  if (!m_pclChamp->bAFenetreSysteme()) return ox::Handled::Yes;
  if (bRepeintSurvol()) m_pclChamp->RafraichitMaintenant();
  if (hWnd && IsWindow(hWnd)) ox::DemandeSortieSouris(hWnd);
  return ox::Handled::Yes;
}

void CControleurStandard::FinSurvol() {
  if (!m_pclChamp || m_pclChamp->bEstInactif() || !bSurvolee(*m_pclChamp)) return;
  SetSurvolee(*m_pclChamp, false);
  m_pclChamp->NotifieSortie();
  if (m_pclChamp->bAFenetreSysteme() && bRepeintSurvol()) m_pclChamp->RafraichitMaintenant();
}

ox::Handled CControleurStandard::OnSourisSortie() {
  FinSurvol();
  return ox::Handled::Yes;
}

LRESULT CControleurStandard::OnSortieSourisPrive(WPARAM, LPARAM) {
  if (!m_pclChamp) return 0;
  if (m_pclChamp->bSourisDessus()) {
    SetSurvolee(*m_pclChamp, false);
    m_pclChamp->NotifieSortie();
    if (!m_pclChamp->bAFenetreSysteme()) return 0;
  }
  if (bRepeintSurvol()) m_pclChamp->RafraichitMaintenant();
  OnSourisSortie();
  return 0;
}

LRESULT CControleurStandard::OnNcMouseMove(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp || m_pclChamp->bEstInactif()) return 0;
  if (!m_pclChamp->bSourisDessus()) {
    SetSurvolee(*m_pclChamp, true);
    m_pclChamp->NotifieEntree();
    if (!m_pclChamp->bAFenetreSysteme()) return 0;
  }
  ox::MouseEvent evenement = ox::EvenementSourisNonClient(WM_NCMOUSEMOVE, wParam, lParam);
  m_pclChamp->bPreTraiteSouris(WM_NCMOUSEMOVE, evenement);
  return 0;
}

ox::Handled CControleurStandard::RouteMolette(ox::WheelEvent& evenement) {
  if (bOnMoletteAvant(evenement)) return ox::Handled::Yes;
  if (!m_pclChamp) return ox::Handled::Yes;
  CChamp* pclFenetre = m_pclChamp->pclGetChampFenetreMere();
  if (!pclFenetre) return ox::Handled::Yes;
  if (!m_pclChamp->bAFocus() && !m_pclChamp->bRelaieMolette()) {
    nProcDefaut(WM_MOUSEWHEEL, evenement.wParam, evenement.lParam);
  } else if (CControleur* pclControleurFenetre = pclFenetre->pclGetControleur()) {
    pclControleurFenetre->OnMouseWheel(evenement.wParam, evenement.lParam);
  }
  return ox::Handled::Yes;
}

ox::Handled CControleurStandard::TransmetBoutonGauche(ox::MouseEvent& evenement) {
  const UINT nMessage = evenement.nMessage == WM_LBUTTONUP ? WM_LBUTTONUP : WM_LBUTTONDOWN;
  nProcDefaut(nMessage, evenement.wParam, evenement.lParam);
  return ox::Handled::Yes;
}

ox::Handled CControleurStandard::OnTaille(ox::SizeEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::No;
  m_pclChamp->nTraiteTaille(evenement.wParam, evenement.lParam);
  return ox::Handled::Yes;
}

ox::Handled CControleurStandard::OnDeplacement(ox::SizeEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::No;
  m_pclChamp->nTraiteDeplacement(evenement.wParam, evenement.lParam);
  return ox::Handled::Yes;
}

bool CControleurStandard::bMenuContextuelPermis() {
  // An application procedure that intercepts the context menu decides instead of the menu.
  if (m_pclChamp && m_pclChamp->bEstIntercepte(WM_CONTEXTMENU)) {
    LRESULT lResultat = 0;
    m_pclChamp->TraiteInterceptions(WM_CONTEXTMENU, 0, 0, lResultat);
    return false;
  }
  return true;
}

bool CControleurStandard::bCurseurEnPoint(int32_t, int32_t) { return false; }

LRESULT CControleurStandard::OnEnable(WPARAM, LPARAM) {
  if (m_pclChamp) m_pclChamp->Invalide(nullptr, ox::kInvalidateWhole);
  return 0;
}

LRESULT CControleurStandard::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp) return 0;
  auto& nDrapeaux = m_pclChamp->EtatAffichage().nDrapeauxChamp;
  const uint8_t nAvant = nDrapeaux & ox::kControlFlagNonClientCalc;
  nDrapeaux |= ox::kControlFlagNonClientCalc;
  const LRESULT lResultat = m_pclChamp->nCalculeZoneNonClient(wParam, lParam);
  nDrapeaux = static_cast<uint8_t>((nDrapeaux & ~ox::kControlFlagNonClientCalc) | nAvant);
  return lResultat;
}

LRESULT CControleurStandard::OnShowWindow(WPARAM wParam, LPARAM lParam) {
  if (wParam && m_pclChamp) AccordeBarresAffichage();
  return nProcDefaut(WM_SHOWWINDOW, wParam, lParam);
}

void CControleurStandard::AccordeBarresAffichage() {
  // The first scroll bar records whether the bars were laid out for a shown control.
  CChamp* pclPremiere = m_pclChamp->pclGetBarreDefilement(ox::kScrollBarVertical);
  if (!pclPremiere) return;
  const bool bAffiche = m_pclChamp->bEstAffiche();
  if (bAffiche == pclPremiere->EtatAffichage().bVisible) return;
  if (!bAffiche) {
    // Hidden and disabled until the control shows again.
    const HWND hWnd = m_pclChamp->hGetHwnd();
    for (const int32_t nGenre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal}) {
      CChamp* pclBarre = m_pclChamp->pclGetBarreDefilement(nGenre);
      if (!pclBarre) continue;
      pclBarre->EtatAffichage().bVisible = false;
      if (const HWND hBarre = pclBarre->hGetHwnd()) ShowWindow(hBarre, SW_HIDE);
      if (hWnd) EnableScrollBar(hWnd, nGenre == ox::kScrollBarVertical ? SB_VERT : SB_HORZ, ESB_DISABLE_BOTH);
    }
    return;
  }
  m_pclChamp->MiseAJourBarreVerticale(true);
  m_pclChamp->ActualiseBarresDefilement(true);
  if (!(m_pclChamp->EtatAffichage().nDrapeauxChamp & ox::kControlFlagNonClientCalc)) m_pclChamp->DemandeRedessin();
}

LRESULT CControleurStandard::OnNcLButtonDown(WPARAM wParam, LPARAM lParam) {
  return nProcDefaut(WM_NCLBUTTONDOWN, wParam, lParam);
}

LRESULT CControleurStandard::OnContraintTaille(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp) return 0;
  // Each rectangle is written to: only one that this process registered for the request (`ox::RequeteEnvoyee`).
  auto* prcCadre = reinterpret_cast<RECT*>(lParam);
  auto* prcLimite = reinterpret_cast<RECT*>(wParam);
  if (ox::bRequeteEnregistree(ox::kMessageConstrainSize, prcCadre)) m_pclChamp->AgranditPourCadre(*prcCadre);
  if (ox::bRequeteEnregistree(ox::kMessageConstrainSize, prcLimite)) m_pclChamp->LimiteRectangle(*prcLimite);
  return 0;
}

LRESULT CControleurStandard::ChangementFocus(bool bRecu, WPARAM wParam, LPARAM lParam) {
  ox::StateEvent evenement;
  evenement.wParam = wParam;
  evenement.lParam = lParam;
  evenement.nValeur = bRecu ? 1 : 0;
  if (bRecu)
    OnFocusRecu(evenement);
  else
    OnFocusPerdu(evenement);
  if (!m_pclChamp) return 0;
  {
    // A condition may test the focus; an effect may run the application's code.
    const ox::KeepAlive alive(*m_pclChamp);
    m_pclChamp->AppliqueReglesMef(bRecu ? ox::kRaisonFocusRecu : ox::kRaisonFocusPerdu);
    if (!alive.Continue() || !m_pclChamp) return 0;
  }
  const UINT nMessage = bRecu ? WM_SETFOCUS : WM_KILLFOCUS;
  // The windowed layer's focus hook, as its own handler of the message would run it: the ordinary layer repaints
  // the whole control for its focus look. Its focus filter may then keep the message from the default procedure.
  if (CChampWin32* pclWin32 = m_pclChamp->pclGetChampWin32()) {
    const ox::KeepAlive alive(*m_pclChamp);
    pclWin32->SurFocus(bRecu);
    if (!alive.Continue() || !m_pclChamp->bAFenetreSysteme() || !pclWin32->bFiltreFocus(nMessage)) return 0;
  }
  if (!bFocusAuProcDefaut(nMessage)) return 0;
  return nProcDefaut(nMessage, wParam, lParam);
}

LRESULT CControleurStandard::OnSetFocus(WPARAM wParam, LPARAM lParam) { return ChangementFocus(true, wParam, lParam); }

LRESULT CControleurStandard::OnKillFocus(WPARAM wParam, LPARAM lParam) {
  return ChangementFocus(false, wParam, lParam);
}

LRESULT CControleurStandard::OnSetRedraw(WPARAM wParam, LPARAM lParam) {
  if (m_pclChamp) m_pclChamp->SetSuspendu(wParam == 0);
  return nProcDefaut(WM_SETREDRAW, wParam, lParam);
}

LRESULT CControleurStandard::OnMetAJourBarreDefilement(WPARAM wParam, LPARAM) {
  // The vertical (wParam non-zero) or horizontal scroll-bar sub-control rebuilds its range and position.
  if (!m_pclChamp) return 0;
  const int32_t nBarre = wParam ? ox::kScrollBarVertical : ox::kScrollBarHorizontal;
  if (CChamp* pclBarre = m_pclChamp->pclGetBarreDefilement(nBarre)) pclBarre->MetAJourDepuisProprietaire(nBarre);
  return 0;
}

LRESULT CControleurStandard::OnLitValeur(WPARAM, LPARAM) {
  if (!m_pclChamp) return 0;
  CValeur valeur;
  if (!m_pclChamp->bGetProprieteParId(ox::kPropertyReadValue, valeur, nullptr)) return 0;
  return nValeurEntiere32(valeur);
}

LRESULT CControleurStandard::OnLitTexte(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp) return 0;
  // The text is written into the buffer: only one that this process registered for the request.
  auto* pTampon = reinterpret_cast<void*>(lParam);
  if (!ox::bRequeteEnregistree(ox::kMessageReadText, pTampon)) return 0;
  return m_pclChamp->nLitTexteDansTampon(pTampon, static_cast<int32_t>(wParam));
}

LRESULT CControleurStandard::OnLongueurTexte(WPARAM, LPARAM) {
  return m_pclChamp ? m_pclChamp->nLitTexteDansTampon(nullptr, 0) : 0;
}

LRESULT CControleurStandard::OnRequeteProtegee(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp) return 0;
  if (CChampWin32* pclWin32 = m_pclChamp->pclGetChampWin32()) return pclWin32->nTraiteRequeteProtegee(wParam, lParam);
  return 0;
}

LRESULT CControleurStandard::OnLitTexteElement(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp) return 0;
  auto* pTampon = reinterpret_cast<void*>(lParam);
  if (!ox::bRequeteEnregistree(ox::kMessageReadElementText, pTampon)) return 0;
  return m_pclChamp->nLitTexteElement(pTampon, LOWORD(wParam), HIWORD(wParam));
}

LRESULT CControleurStandard::OnLongueurTexteElement(WPARAM wParam, LPARAM) {
  return m_pclChamp ? m_pclChamp->nLitTexteElement(nullptr, 0, static_cast<int32_t>(wParam)) : 0;
}

LRESULT CControleurStandard::OnIdentifiantUnique(WPARAM wParam, LPARAM) {
  if (!m_pclChamp) return 0;
  const uint64_t nIdentifiant = m_pclChamp->nGetIdentifiant();
  if (wParam == 0) return static_cast<LRESULT>(static_cast<uint32_t>(nIdentifiant));
  if (wParam == 1) return static_cast<LRESULT>(static_cast<uint32_t>(nIdentifiant >> 32));
  return 0;
}

LRESULT CControleurStandard::OnEcritOptions(WPARAM wParam, LPARAM) {
  if (!m_pclChamp) return 0;
  CValeur valeur(static_cast<int32_t>(wParam));
  m_pclChamp->bSetProprieteParId(ox::kPropertyWrittenOptions, valeur, nullptr);
  return 0;
}

LRESULT CControleurStandard::OnAppelFonction(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp || static_cast<uintptr_t>(wParam) <= ox::kLowestCallValue ||
      static_cast<uintptr_t>(lParam) <= ox::kLowestCallValue)
    return 0;
  // Only the library's own registered functions are ever called; any other value is ignored.
  if (!ox::bFonctionThreadEnregistree(static_cast<LPARAM>(wParam))) return 0;
  const auto pfnFonction = reinterpret_cast<ox::ControlThreadFunction>(wParam);
  return pfnFonction(*m_pclChamp->pclGetObjetComplet(), lParam);
}

LRESULT CControleurStandard::OnMemoriseValeur(WPARAM wParam, LPARAM lParam) {
  CChampWin32* pclWin32 = m_pclChamp ? m_pclChamp->pclGetChampWin32() : nullptr;
  return pclWin32 ? pclWin32->nTraiteMemoriseValeur(wParam, lParam) : 0;
}

void CControleurStandard::EnvoieABarreDefilement(UINT nMessage, WPARAM wParam, LPARAM lParam, bool bVerticale) {
  if (!m_pclChamp) return;
  CChamp* pclBarre = m_pclChamp->pclGetBarreDefilement(bVerticale ? ox::kScrollBarVertical : ox::kScrollBarHorizontal);
  if (!pclBarre || !pclBarre->hGetHwnd()) return;
  // The point of lParam, in the control's client coordinates, goes into the scroll bar's.
  POINT point{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
  m_pclChamp->ClientVersEcran(point);
  pclBarre->EcranVersClient(point);
  SendMessageW(pclBarre->hGetHwnd(), nMessage, wParam, MAKELPARAM(point.x, point.y));
}
