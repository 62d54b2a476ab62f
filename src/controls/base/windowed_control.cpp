// The layer of every control with a native child window of its own: its message map, the show-or-hide step of
// layer changes, and the small native-window helpers that the control classes share.
#include "controls/base/windowed_control.h"

#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_view.h"
#include "controls/base/keep_alive.h"
#include "controls/base/paint_options.h"
#include "controls/base/window_display_services.h"
#include "core/errors/error.h"
#include "core/system/owned_handle.h"
#include "core/system/sent_requests.h"
#include "draw/context/drawing_context.h"

namespace {
// The focus hook invalidates the control whole and asks for its frame again.
constexpr uint32_t kInvalideFocus = 5;
// The whole control, erased.
constexpr uint32_t kInvalideEntier = ox::kInvalidateErase;
// Halves of the unique identifier (0x743).
constexpr WPARAM kIdentifiantBas = 0;
constexpr WPARAM kIdentifiantHaut = 1;
// SetWindowPos and DeferWindowPos flags of layer changes.
constexpr UINT kCoucheCache = SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
constexpr UINT kCoucheMontre = SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
constexpr UINT kCoucheMontreSansRedessin = kCoucheMontre | SWP_NOACTIVATE | SWP_NOREDRAW;
}  // namespace

// Message map.

const CFenetreWin::Carte& CChampWin32::CarteMessages() const {
  static const Carte carte(CChampStandard::CarteMessages(),
                           {
                               Entree(WM_SETFOCUS, &CChampWin32::nTraiteFocusRecu),
                               Entree(WM_KILLFOCUS, &CChampWin32::nTraiteFocusPerdu),
                               Entree(WM_ENABLE, &CChampWin32::nTraiteActivation),
                               Entree(WM_SETREDRAW, &CChampWin32::nTraiteRedessin),
                               Entree(WM_NCCALCSIZE, &CChampWin32::nTraiteZoneNonClient),
                               Entree(WM_NCMOUSEMOVE, &CChampWin32::nTraiteSurvol),
                               Entree(WM_MOUSEMOVE, &CChampWin32::nTraiteSurvol),
                               Entree(WM_MOUSEWHEEL, &CChamp::ActiveMolette),
                               Entree(ox::kMessageConstrainSize, &CChampWin32::nTraiteAgrandissement),
                               Entree(ox::kMessageMouseLeft, &CChampWin32::nTraiteSortieSouris),
                               Entree(ox::kMessageScrollBarUpdate, &CChampWin32::nTraiteBarreDefilement),
                               Entree(ox::kMessageReadValue, &CChampWin32::nTraiteLectureValeur),
                               Entree(ox::kMessageProtectedQuery, &CChampWin32::nTraiteRequeteProtegee),
                               Entree(ox::kMessageUniqueIdentifier, &CChampWin32::nTraiteIdentifiant),
                               Entree(ox::kMessageWriteOptions, &CChampWin32::nTraiteEcritureValeur),
                               Entree(ox::kMessageRememberValue, &CChampWin32::nTraiteMemoriseValeur),
                           });
  return carte;
}

void CChampWin32::SurFocus(bool) { InvalideFenetre(nullptr, kInvalideFocus); }

bool CChampWin32::bFiltreFocus(UINT) { return true; }

LRESULT CChampWin32::nTraiteFocusRecu(WPARAM wParam, LPARAM lParam) {
  const ox::KeepAlive alive(*this);
  SurFocus(true);
  if (!alive.Continue() || !bAFenetreSysteme() || !bFiltreFocus(WM_SETFOCUS)) return 0;
  return ProcDefaut(hGetHwnd(), WM_SETFOCUS, wParam, lParam);
}

LRESULT CChampWin32::nTraiteFocusPerdu(WPARAM wParam, LPARAM lParam) {
  const ox::KeepAlive alive(*this);
  SurFocus(false);
  if (!alive.Continue() || !bAFenetreSysteme() || !bFiltreFocus(WM_KILLFOCUS)) return 0;
  return ProcDefaut(hGetHwnd(), WM_KILLFOCUS, wParam, lParam);
}

LRESULT CChampWin32::nTraiteActivation(WPARAM, LPARAM) {
  InvalideFenetre(nullptr, kInvalideEntier);
  return 0;
}

LRESULT CChampWin32::nTraiteRedessin(WPARAM wParam, LPARAM lParam) {
  SetSuspendu(wParam == 0);
  return ProcDefaut(hGetHwnd(), WM_SETREDRAW, wParam, lParam);
}

LRESULT CChampWin32::nTraiteZoneNonClient(WPARAM wParam, LPARAM lParam) {
  uint8_t& nDrapeaux = EtatAffichage().nDrapeauxChamp;
  const bool bAvant = (nDrapeaux & ox::kControlFlagNonClientCalc) != 0;
  nDrapeaux |= ox::kControlFlagNonClientCalc;
  const LRESULT nResultat = nCalculeZoneNonClient(wParam, lParam);
  if (!bAvant) EtatAffichage().nDrapeauxChamp &= ~ox::kControlFlagNonClientCalc;
  return nResultat;
}

LRESULT CChampWin32::nTraiteSurvol(WPARAM, LPARAM) {
  uint8_t& nDrapeaux = EtatAffichage().nDrapeauxChamp;
  if (bEstInactif() || (nDrapeaux & ox::kControlFlagMouseOver)) return 0;
  nDrapeaux |= ox::kControlFlagMouseOver;
  NotifieEntree();
  return 0;
}

LRESULT CChampWin32::nTraiteAgrandissement(WPARAM wParam, LPARAM lParam) {
  // Only rectangles that the library registered for the request are written to.
  auto* prcCadre = reinterpret_cast<RECT*>(lParam);
  auto* prcLimite = reinterpret_cast<RECT*>(wParam);
  if (ox::bRequeteEnregistree(ox::kMessageConstrainSize, prcCadre)) AgranditPourCadre(*prcCadre);
  if (ox::bRequeteEnregistree(ox::kMessageConstrainSize, prcLimite)) LimiteRectangle(*prcLimite);
  return 0;
}

LRESULT CChampWin32::nTraiteSortieSouris(WPARAM, LPARAM) {
  EtatAffichage().nDrapeauxChamp &= ~ox::kControlFlagMouseOver;
  NotifieSortie();
  return 0;
}

LRESULT CChampWin32::nTraiteBarreDefilement(WPARAM wParam, LPARAM) {
  // The vertical (wParam non-zero) or horizontal scroll-bar sub-control rebuilds its range and position.
  const int32_t nBarre = wParam ? ox::kScrollBarVertical : ox::kScrollBarHorizontal;
  if (CChamp* pclBarre = pclGetBarreDefilement(nBarre)) pclBarre->MetAJourDepuisProprietaire(nBarre);
  return 0;
}

LRESULT CChampWin32::nTraiteLectureValeur(WPARAM, LPARAM) {
  CValeur valeur;
  if (!bGetProprieteParId(Property::Type, valeur, nullptr)) return 0;
  return LRESULT(nValeurEntier(valeur));
}

LRESULT CChampWin32::nTraiteRequeteProtegee(WPARAM wParam, LPARAM lParam) {
  try {
    return nRequete(wParam, lParam);
  } catch (...) {
    // An exception never leaves a window procedure; the caller reads 0.
    return 0;
  }
}

intptr_t CChampWin32::nRequete(WPARAM, LPARAM) { return 0; }

LRESULT CChampWin32::nTraiteIdentifiant(WPARAM wParam, LPARAM) {
  const uint64_t nIdentifiant = nGetIdentifiant();
  if (wParam == kIdentifiantBas) return LRESULT(uint32_t(nIdentifiant));
  if (wParam == kIdentifiantHaut) return LRESULT(uint32_t(nIdentifiant >> 32));
  return 0;
}

LRESULT CChampWin32::nTraiteEcritureValeur(WPARAM wParam, LPARAM) {
  CValeur valeur;
  valeur.SetEntier(int32_t(wParam));
  bSetProprieteParId(Property::Options, valeur, nullptr);
  return 0;
}

LRESULT CChampWin32::nTraiteMemoriseValeur(WPARAM wParam, LPARAM) {
  m_nValeurMemorisee = wParam;
  return 1;
}

// The left-button relays give the window's original procedure its own handling of the clicks.

void CChampWin32::ClicGauchePresse(WPARAM wParam, LPARAM lParam) {
  if (bAFenetreSysteme()) ProcDefaut(hGetHwnd(), WM_LBUTTONDOWN, wParam, lParam);
}

void CChampWin32::ClicGaucheRelache(WPARAM wParam, LPARAM lParam) {
  if (bAFenetreSysteme()) ProcDefaut(hGetHwnd(), WM_LBUTTONUP, wParam, lParam);
}

void CChampWin32::ClicGaucheNonClient(WPARAM wParam, LPARAM lParam) {
  if (bAFenetreSysteme()) ProcDefaut(hGetHwnd(), WM_NCLBUTTONDOWN, wParam, lParam);
}

// Layers.

void CChampWin32::ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) {
  if (!bAFenetreSysteme() || bDansModele()) return;
  const bool bAvecAncetres = (nDrapeaux & ox::kLayerWithAncestors) != 0;
  const bool bSurAncienne = bSurCouche(nAncienne, bAvecAncetres);
  const bool bSurNouvelle = bSurCouche(nNouvelle, bAvecAncetres);
  if (!bSurAncienne && !bSurNouvelle) return;
  const HWND hWnd = hGetHwnd();
  const bool bVisibleAvant = IsWindowVisible(hWnd) != FALSE;
  // The window that should be the control's native parent: its parent window's, or its owner control's.
  CChamp* pclParent = Hierarchie().pclProprietaire ? Hierarchie().pclProprietaire : pclGetChampFenetreMere();
  const HWND hParentAttendu = pclParent ? pclParent->hGetHwnd() : nullptr;
  const bool bDiffereUtilisable = phDiffere && *phDiffere && GetParent(hWnd) == hParentAttendu;

  // A change made here directly tells the control's observer after; the show operation tells it itself, except where
  // it stops early, and then this tells it when the window changed.
  bool bDirect = false;
  bool bAffichageMuet = false;
  if (bSurAncienne && !bSurNouvelle) {
    if (bDiffereUtilisable) {
      *phDiffere = DeferWindowPos(*phDiffere, hWnd, nullptr, 0, 0, 0, 0, kCoucheCache);
      bDirect = true;
    } else {
      bAffichageMuet = bAffichageSansObservateur(SW_HIDE);
      MontreFenetre(SW_HIDE);
      if (!hGetHwnd()) return;
    }
    if (GetCapture() == hWnd) ReleaseCapture();
  } else if (bSurNouvelle && EtatAffichage().bVisible && !bVisibleAvant) {
    // Redraw is off, or drawing suspended, for the control or its window: the window shows without a repaint, which
    // comes when drawing resumes.
    CChamp* pclFenetre = pclGetChampFenetreMere();
    const bool bRedessinCoupe = !bRedessinActif() || bEstSuspendu() ||
                                (pclFenetre && (!pclFenetre->bRedessinActif() || pclFenetre->bEstSuspendu()));
    bDirect = bDiffereUtilisable || bRedessinCoupe;
    if (bDiffereUtilisable) {
      *phDiffere = DeferWindowPos(*phDiffere, hWnd, nullptr, 0, 0, 0, 0, kCoucheMontre);
    } else if (bRedessinCoupe) {
      SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, kCoucheMontreSansRedessin);
      InvalideTout(0u);
    } else {
      bAffichageMuet = bAffichageSansObservateur(SW_SHOW);
      MontreFenetre(SW_SHOW);
      if (!hGetHwnd()) return;
    }
  }
  if (bAffichageMuet) bDirect = (IsWindowVisible(hWnd) != FALSE) != bVisibleAvant;
  if (bDirect && EtatAffichage().pclObservateur) EtatAffichage().pclObservateur->VisibiliteChange(*this);
}

bool CChampWin32::bAffichageSansObservateur(int32_t nMode) {
  // Redraw blocked or drawing suspended: the window changes without a word.
  if (!bRedessinActif() || bEstSuspendu()) return true;
  if (nMode != SW_HIDE || EtatAffichage().bGardeFocusCache) return false;
  // A hidden current control under the focus lock keeps the focus, and nothing more happens.
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  return pclServices && pclServices->pclGetChampEnCours() == this && pclServices->bVerrouFocus();
}

bool CChampWin32::bDansModele() {
  CChamp* pclModele = nullptr;
  return bGetChampModele(pclModele) && pclModele;
}

bool CChampWin32::bSurCouche(int32_t nCouche, bool bAvecAncetres) {
  const auto bSur = [nCouche](CChampStandard& champ) {
    const ox::Stacking& empilement = champ.Empilement();
    // Layer 0 is every layer, on either side.
    if (empilement.nCouche == ox::kEveryLayer || nCouche == ox::kEveryLayer || empilement.nCouche == nCouche)
      return true;
    for (int32_t n : empilement.tabCouches)
      if (n == nCouche) return true;
    return false;
  };
  if (!bSur(*this)) return false;
  if (!bAvecAncetres) return true;
  for (CChamp* pclParent = pclGetChampParent(); pclParent && pclParent != pclGetChampFenetreMere();
       pclParent = pclParent->pclGetChampParent()) {
    CChampStandard* pclSupport = pclParent->pclGetSupport();
    if (pclSupport && !bSur(*pclSupport)) return false;
    if (pclParent->pclGetChampParent() == pclParent) break;
  }
  return true;
}

// Native-window helpers.

void ox::DeplaceFenetreSysteme(HWND hWnd, int32_t x, int32_t y) {
  SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

POINT ox::GetPositionSouris(HWND hWnd) {
  POINT point{};
  GetCursorPos(&point);
  ScreenToClient(hWnd, &point);
  return point;
}

CRectangle ox::GetRectFenetre(HWND hWnd) {
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  CRectangle rc;
  rc.x = rect.left;
  rc.y = rect.top;
  rc.nLargeur = rect.right - rect.left;
  rc.nHauteur = rect.bottom - rect.top;
  return rc;
}

void ox::AfficheFenetreSysteme(HWND hWnd, bool bAffiche) { ShowWindow(hWnd, bAffiche ? SW_SHOW : SW_HIDE); }

bool ox::bCopieTexteDansPressePapier(const wchar_t* pszTexte) {
  if (!OpenClipboard(nullptr)) return false;
  const size_t nLongueur = pszTexte ? wcslen(pszTexte) : 0;
  ox::GlobalMemory bloc(GlobalAlloc(GMEM_MOVEABLE, (nLongueur + 1) * sizeof(wchar_t)));
  bool bPlace = false;
  if (bloc) {
    if (ox::LockedGlobal<wchar_t> pDestination(bloc.get()); pDestination) {
      if (nLongueur) wmemcpy(pDestination.get(), pszTexte, nLongueur);
      pDestination.get()[nLongueur] = L'\0';
      pDestination.reset();
      EmptyClipboard();
      bPlace = SetClipboardData(CF_UNICODETEXT, bloc.get()) != nullptr;
    }
    // The clipboard owns the block once it accepted it.
    if (bPlace) static_cast<void>(bloc.release());
  }
  CloseClipboard();
  return bPlace;
}

CContexteFenetre::CContexteFenetre(HWND hWnd) : m_dc(ox::WindowDc::Whole(hWnd)) {
  m_pclContexte = std::make_unique<CContexteDessin>(m_dc.get(), POINT{}, 0);
}

CContexteFenetre::~CContexteFenetre() = default;
