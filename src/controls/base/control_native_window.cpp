// The native window of a control: creating, re-creating, attaching and destroying it; its identifier, styles,
// display state, visibility, place in the Z-order and immediate repaint; and the thin window services that every
// control inherits.
#include <string>
#include <utility>

#include <ox220obj/image_module.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/private_messages.h>

#include "bridge/context/application_context.h"
#include "bridge/images/control_picture_source.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_measure.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_transparency.h"
#include "controls/base/control_view.h"
#include "controls/base/control_warnings.h"
#include "controls/base/controller.h"
#include "controls/base/formatting_effects.h"
#include "controls/base/keep_alive.h"
#include "controls/base/root_services.h"
#include "controls/base/standard_control.h"
#include "controls/base/standard_controller.h"
#include "controls/base/window_display_services.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/files/file_system.h"
#include "core/system/clock.h"
#include "core/system/desktop_composition.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "core/text/host_texts.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"
#include "draw/images/svg_image.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"

int32_t ox::g_nCreationFenetreEnCours = 0;

namespace {
// A control's native window. Overlapping controls are siblings: each one's painting leaves out the siblings above
// it, so that a lower control painted last does not cover an upper one. What shows through a transparent control
// it paints itself, from the controls below it.
constexpr DWORD kStyleEnfant = WS_CHILD | WS_CLIPSIBLINGS;
// Above this many user objects in the process, a failed creation says so instead of the system's reason.
constexpr DWORD kObjetsUtilisateurMax = 9500;
constexpr uint32_t kMessageTropObjets = 9087;
// SetWindowPos flags.
constexpr UINT kPlaceSansBouger = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
constexpr UINT kMontreSansRedessin =
    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW;
constexpr UINT kCacheSansRedessin =
    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_HIDEWINDOW;
constexpr UINT kDiffereCache = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_HIDEWINDOW;
constexpr UINT kDiffereMontre = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW;
constexpr UINT kDiffereSansChangement = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
// Focus mode of a control that gives the focus away because it hides or greys.
constexpr int32_t kFocusDepart = 6;
// Bounds the walk up the container-base controls that enclose a control.
constexpr int32_t kEnglobantsMax = 64;

// The control, or one of the container-base controls that enclose it, asks to be repainted before it shows.
bool bRepeintAvantAffichageDemande(CChamp& champ) {
  CChamp* pclChamp = &champ;
  for (int32_t n = 0; pclChamp && n < kEnglobantsMax; ++n) {
    if (pclChamp->bRepeintAvantAffichage()) return true;
    CChamp* pclEnglobant = pclChamp->pclGetChampConteneurBaseEnglobant();
    if (pclEnglobant == pclChamp) break;
    pclChamp = pclEnglobant;
  }
  return false;
}
// The invalidation of `RafraichitMaintenant`: the next painting goes through a buffer.
constexpr uint32_t kInvalideTamponUnique = 0x10;
// Measuring modes of a text: one line, or wrapped in the client width; the character that starts a mark-up.
constexpr int32_t kMesureUneLigne = 0;
constexpr int32_t kMesureRetourLigne = 1;
constexpr wchar_t kCaractereBalise = 0x1B;
// The seed and multiplier of the window identifier's hash.
constexpr uint32_t kGraineIdentifiant = 5381;
constexpr uint32_t kFacteurIdentifiant = 33;

// Whether the name lies on a network drive or on a drive of unknown kind.
bool bLecteurDistantOuInconnu(const wchar_t* pszNom) {
  if (pszNom[0] == L'\\' && pszNom[1] == L'\\') return true;
  if (!pszNom[0] || pszNom[1] != L':') return false;
  const wchar_t szRacine[] = {pszNom[0], L':', L'\\', 0};
  const UINT nType = nTypeLecteur(szRacine);
  return nType == DRIVE_REMOTE || nType == DRIVE_UNKNOWN;
}

// The restriction level caps a requested display state.
int32_t nEtatLimite(int32_t nEtat, int32_t nNiveau) {
  switch (nNiveau) {
    case ox::kRestrictionNoneToNoInput:
      return nEtat == ox::kStateActive ? ox::kStateNoInput : nEtat;
    case ox::kRestrictionGreyed:
      return (nEtat == ox::kStateActive || nEtat == ox::kStateNoInput) ? ox::kStateGreyed : nEtat;
    case ox::kRestrictionHidden:
      return ox::kStateHidden;
    default:
      return nEtat;
  }
}
}  // namespace

// Creating and destroying the window.

// The classes that make resources for their window (buttons, images, containers...) prepare them here.
void CChamp::PrepareCreationFenetre() {}

bool CChamp::bCreeFenetreChamp(HWND hParent, int32_t nMode, CChaine* psErreur, const CRectangle* prc) {
  PrepareCreationFenetre();
  if (hParent && !IsWindow(hParent)) return false;
  CRectangle rc;
  GetRectangleConteneur(rc);
  if (prc) rc = *prc;
  RECT origine{rc.x, rc.y, rc.x + rc.nLargeur, rc.y + rc.nHauteur};
  AjouteOrigineDessin(origine);
  rc.x = origine.left;
  rc.y = origine.top;
  m_geometrie.nLargeur = nDpiDepuis96(m_geometrie.nLargeur96);
  m_geometrie.nHauteur = nDpiDepuis96(m_geometrie.nHauteur96);
  CreeVue();
  m_etat.nEtat = nEtatSelonRestriction(m_etat.nEtatInitial);
  if (!bEstRepete(0))
    m_etat.bVisible = m_etat.nNiveauRestriction == ox::kRestrictionHidden ? false : m_etat.bVisibiliteInitiale;
  if (m_etat.nEtat == ox::kStateHidden) m_etat.bVisible = false;
  DWORD nStyle = kStyleEnfant;
  if (m_etat.bVisible && nMode != 0) nStyle |= WS_VISIBLE;
  const RECT rect{rc.x, rc.y, rc.x + rc.nLargeur, rc.y + rc.nHauteur};
  // The creation parameters reach the window through `bCreeEx` itself; the identifier comes from the name.
  const DWORD nErreurCreation = bCreeEx(nullptr, nStyle, hParent, nullptr, ghModuleBibliotheque, rect);
  if (bAFenetreSysteme()) {
    // The controller starts serving the new window (its set-up), then the view reads the window's styles.
    if (m_pclControleur) m_pclControleur->bInitialise();
    // With its native window the control's image frames can load their pictures.
    ox::ChargeImagesStyle(*this);
    if (m_etat.pclObservateur) m_etat.pclObservateur->FenetreCreee(*this);
    EnregistreBulle();
    return true;
  }
  if (psErreur) {
    // The creation's own error: what ran after it may have set another.
    psErreur->Affecte(pszTexteErreurSysteme(nErreurCreation));
    const DWORD nObjets = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    if (nObjets > kObjetsUtilisateurMax) {
      CChaine sTexte;
      if (bFormateMessageHote(nullptr, kMessageTropObjets, &sTexte, int32_t(nObjets))) *psErreur = sTexte;
    }
  }
  return false;
}

bool CChamp::bCreeFenetreSimple(HWND hParent, int32_t nMode) {
  return bCreeFenetreChamp(hParent, nMode, nullptr, nullptr);
}

bool CChamp::bCreeFenetre(HWND hParent, int32_t nMode, CChaine* psRaison, const CRectangle* prc) {
  return bCreeFenetreChamp(hParent, nMode, psRaison, prc);
}

void CChamp::DetruitFenetre() {
  const HWND hWnd = hGetHwnd();
  if (hWnd && IsWindow(hWnd)) CFenetreWin::Detruit();
}

void CChamp::AttacheFenetre(HWND hWnd) {
  Attache(hWnd);
  CreeVue();
}

void CChamp::DetacheFenetre() {
  DetruitVues();
  Detache();
}

void CChamp::AffecteIdentifiantFenetre() {
  if (!bAFenetreSysteme()) return;
  uint32_t nHash = kGraineIdentifiant;
  for (const wchar_t* p = CObjet::pszGetNom(); p && *p; ++p) nHash = nHash * kFacteurIdentifiant + uint16_t(*p);
  SetWindowLongW(hGetHwnd(), GWL_ID, LONG(nHash));
}

bool CChamp::CreeFenetreSysteme(bool bVisible, HWND hParent, HWND hInsereApres) {
  const int32_t nCreation = std::exchange(ox::g_nCreationFenetreEnCours, 1);
  PrepareCreationFenetre();
  // A window made again gets its view and controller again: re-creation destroyed them with the old one.
  CreeVue();
  RECT rect{m_geometrie.nX, m_geometrie.nY, m_geometrie.nX + m_geometrie.nLargeur,
            m_geometrie.nY + m_geometrie.nHauteur};
  // In a parent laid out from right to left the rectangle already counts from the parent's right edge, as the
  // place read back from the window does (`MemoriseOrigineFenetre`): the system takes it as it stands.
  DWORD nStyle = kStyleEnfant;
  if (bVisible) nStyle |= WS_VISIBLE;
  // The creation parameters reach the window through `bCreeEx` itself; the identifier comes from the name.
  bCreeEx(nullptr, nStyle, hParent, nullptr, ghModuleBibliotheque, rect);
  if (bAFenetreSysteme()) {
    PlaceApres(hInsereApres);
    if (m_pclControleur) m_pclControleur->bInitialise();
    ox::ChargeImagesStyle(*this);
    EnregistreBulle();
  }
  ox::g_nCreationFenetreEnCours = nCreation;
  if (bAFenetreSysteme() && m_etat.bPlacementDiffere) ActualisePlacement();
  return bAFenetreSysteme();
}

namespace {
LRESULT ActualisePlacementSurThread(CChamp& champ, LPARAM) {
  champ.ActualisePlacement();
  return 0;
}
}  // namespace

void CChamp::ActualisePlacement() {
  const HWND hWnd = hGetHwnd();
  if (hWnd && GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
    static const bool bEnregistree = (ox::EnregistreFonctionThread(&ActualisePlacementSurThread), true);
    (void)bEnregistree;
    // The function takes no argument, but the message carries a real address.
    int32_t nSansArgument = 0;
    SendMessageW(hWnd, ox::kMessageCallOnThread, reinterpret_cast<WPARAM>(&ActualisePlacementSurThread),
                 reinterpret_cast<LPARAM>(&nSansArgument));
    return;
  }
  if (m_etat.bPlacementEnCours) return;
  if (!hWnd) {
    m_etat.bPlacementDiffere = true;
    return;
  }
  m_etat.bPlacementDiffere = false;
  m_etat.bPlacementEnCours = true;
  const ox::ControlGeometry& g = m_geometrie;
  if (g.nX != ox::kPositionNotPlaced || g.nY != ox::kPositionNotPlaced) {
    // The frame is computed again as well: what the control draws around its client area may have changed.
    m_geometrie.nDrapeauxPlacement |= ox::kMovingItself;
    SetWindowPos(hWnd, nullptr, g.nX, g.nY, g.nLargeur, g.nHauteur,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
    m_geometrie.nDrapeauxPlacement &= ~ox::kMovingItself;
  }
  m_etat.bPlacementEnCours = false;
}

void CChamp::RecreeFenetre(HWND hParent) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (!hParent) hParent = GetParent(hWnd);
  m_etat.bRecreation = true;
  ox::g_nCreationFenetreEnCours = 1;
  bool bVisible = IsWindowVisible(hWnd) != FALSE;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->bAFenetreSysteme() && !bVisible)
    bVisible = (GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
  DetruitVues();
  LibereObjets();
  const HWND hPrecedente = GetWindow(hWnd, GW_HWNDPREV);
  DetruitFenetre();
  CreeFenetreSysteme(bVisible, hParent, hPrecedente);
  m_etat.bRecreation = false;
  ox::g_nCreationFenetreEnCours = 0;
}

void CChamp::PlaceApres(HWND hInsereApres) {
  SetWindowPos(hGetHwnd(), hInsereApres ? hInsereApres : HWND_BOTTOM, 0, 0, 0, 0, kPlaceSansBouger);
}

// Display state.

int32_t CChamp::nEtatSelonRestriction(int32_t nEtat) { return nEtatLimite(nEtat, m_etat.nNiveauRestriction); }

void CChamp::EleveRestriction(int32_t nNiveau) {
  if (nNiveau >= m_etat.nNiveauRestriction) m_etat.nNiveauRestriction = nNiveau;
}

void CChamp::AppliqueEtatBase(int32_t nEtat) {
  int32_t nAncien = m_etat.nEtat;
  const int32_t nNouveau = nEtatSelonRestriction(nEtat);
  m_etat.nEtat = nNouveau;
  if (m_etat.pclObservateur) m_etat.pclObservateur->EtatChange(nNouveau);
  if (!bAFenetreSysteme() || bEstSousChamp()) return;
  if (nNouveau == ox::kStateHidden && m_etat.bVisible) {
    // A control made visible again while hidden is hidden again.
    if (nAncien == ox::kStateHidden) nAncien = ox::kStateActive;
  } else if (nNouveau == nAncien) {
    return;
  }
  if (nNouveau == ox::kStateActive || nNouveau == ox::kStateNoInput)
    ReactiveSaisieFenetre();
  else if (nNouveau == ox::kStateHidden)
    SetVisible(false, nullptr, nullptr);
  InvalideFenetre(nullptr, 1);
  const auto bInactif = [](int32_t n) { return n == ox::kStateNoInputGreyed || n == ox::kStateGreyed; };
  if (bInactif(nNouveau) || bInactif(nAncien)) {
    // The greyed look changes: the control attached to the window repaints whole.
    if (CChamp* pclAttache = pclGetChampParHwnd(hGetHwnd()))
      pclAttache->Invalide(nullptr, 0);
    else
      DemandeRedessin();
  }
}

void CChamp::SetEtat(int32_t nEtat) {
  const int32_t nAncien = m_etat.nEtat;
  const ox::KeepAlive alive(*this);
  AppliqueEtatBase(nEtat);
  if (bAbandonne()) return;
  if (m_etat.nEtat != nAncien) {
    // A condition may test the state; an effect may run the application's code.
    AppliqueReglesMef(ox::kRaisonEtat);
    if (alive.ObjectGone() || bAbandonne()) return;
  }
  const bool bRedessinBloqueLocal = (m_etat.nDrapeauxAffichage & ox::kDisplayRedrawBlocked) != 0;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (bAFenetreSysteme() && m_etat.nEtat != nAncien &&
      (!pclFenetre || !pclFenetre->bAFenetreSysteme() || !pclServices || pclServices->bAfficheeUneFois())) {
    // The frame takes the look of the new state before the window repaints.
    MetAJourStyle();
    m_etat.nDemandeRepeint = ox::kRepaintWhole;
    MetAJourFenetre();
    if (!bEstActif() && GetCapture() == hGetHwnd() && !bRedessinBloqueLocal) {
      CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
      if (pclProprietaire && pclProprietaire->bAFenetreSysteme() && pclProprietaire->bPrendCapture())
        SetCapture(pclProprietaire->hGetHwnd());
      else
        ReleaseCapture();
    }
  }
  if (m_etat.nEtat != ox::kStateActive && !m_etat.bGardeFocusCache && !bRedessinBloqueLocal) DeplaceFocusAilleurs();
}

void CChamp::DeplaceFocusAilleurs() {
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (!pclServices || pclServices->pclGetChampEnCours() != this || pclServices->bVerrouFocus()) return;
  if (CChamp* pclCible = pclServices->pclGetCibleFocus()) {
    pclCible->DonneFocus(kFocusDepart, nullptr);
    return;
  }
  // The window's container moves the focus on from this control.
  if (CConteneurChamps* pclConteneur = pclGetChampFenetreMere()->pclGetConteneurEnfants())
    pclConteneur->DeplaceFocusInverse(this, kFocusDepart);
}

bool CChamp::bPrendCapture() { return false; }

// Visibility.

void CChamp::SetVisible(bool bVisible, HDWP* phLot, HWND hParent) {
  const bool bAncien = m_etat.bVisible;
  m_etat.bVisible = m_etat.nNiveauRestriction == ox::kRestrictionHidden ? false : bVisible;
  if (!bAFenetreSysteme()) return;
  if (CChamp* pclSupport = pclGetSupport())
    if (CConteneurChamps* pclConteneur = pclSupport->pclGetConteneur())
      pclConteneur->Proprietaire().NotifieEnfant(*pclSupport, bAncien, bVisible);
  if (bEstSousChamp()) return;
  // Inside an internal window the native window follows only when the internal-window control asks for it.
  if (bDansHoteFenetreInterne()) {
    CChamp* pclHote = m_hierarchie.pclConteneur->pclGetChampProprietaire();
    if (!pclHote || !pclHote->bEnfantsVisibiliteDirecte()) return;
  }
  // A tab pane's control beside the page is no child of the page's window: it shows only while its pane does.
  if (m_etat.bVisible && m_hierarchie.bHorsVolet && m_hierarchie.pclConteneur &&
      !m_hierarchie.pclConteneur->Proprietaire().bProprietaireAffiche())
    return;
  SetVisibiliteFenetre(m_etat.bVisible ? SW_SHOW : SW_HIDE, phLot, hParent);
}

void CChamp::MontreFenetre(int32_t nMode) { SetVisibiliteFenetre(nMode, nullptr, nullptr); }

void CChamp::SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent) {
  const HWND hWnd = hGetHwnd();
  if (nMode == SW_SHOW && bAffichageDiffere()) return;
  const bool bDiffere = phLot && *phLot && GetParent(hWnd) == hParent;
  const bool bRedessinBloqueLocal = (m_etat.nDrapeauxAffichage & ox::kDisplayRedrawBlocked) != 0;
  if (bRedessinBloqueLocal || bEstSuspendu()) {
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, nMode != SW_HIDE ? kMontreSansRedessin : kCacheSansRedessin);
    return;
  }
  if (bDiffere) {
    const UINT nDrapeaux =
        nMode == SW_HIDE ? kDiffereCache : (nMode == SW_SHOW ? kDiffereMontre : kDiffereSansChangement);
    *phLot = DeferWindowPos(*phLot, hWnd, nullptr, 0, 0, 0, 0, nDrapeaux);
  } else {
    if (bRepeintAvantAffichageDemande(*this)) Invalide(nullptr, 0);
    ShowWindow(hWnd, nMode);
  }
  if (nMode == SW_HIDE && !m_etat.bGardeFocusCache) {
    ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
    if (pclServices && pclServices->pclGetChampEnCours() == this) {
      // With the focus lock set, the focus stays and nothing more happens.
      if (pclServices->bVerrouFocus()) return;
      DeplaceFocusAilleurs();
    }
  }
  if (m_etat.pclObservateur) m_etat.pclObservateur->VisibiliteChange(*this);
}

// The control's own wish; showing also asks the container-base controls that enclose it.
bool CChamp::bRepeintAvantAffichage() { return false; }

bool CChamp::bAffichageDiffere() {
  if (!m_etat.bVisible || !bCreationDiffereePossible()) return true;
  // A control off its window's current plane was answered above (`bCreationDiffereePossible`); no container keeps
  // planes of its own to report.
  CChamp* pclType98 = nullptr;
  if (bDansChampType98(pclType98) && pclType98) return true;
  return false;
}

void CChamp::ActiveSaisieFenetre(bool bActive) {
  if (bAFenetreSysteme()) EnableWindow(hGetHwnd(), bActive);
}

void CChamp::ReactiveSaisieFenetre() { ActiveSaisieFenetre(true); }

bool CChamp::bSaisieFenetreActive() { return bAFenetreSysteme() && IsWindowEnabled(hGetHwnd()); }

void CChamp::SetMarque(bool bMarque) {
  if (bMarque)
    m_etat.nDrapeauxFenetre |= ox::kWindowFlagMark;
  else
    m_etat.nDrapeauxFenetre &= ~ox::kWindowFlagMark;
  if (bMarque && pclGetChampFenetreMere()) pclGetChampFenetreMere()->SetMarque(true);
}

// Styles.

void CChamp::SetStyleFenetre(DWORD nStyle) {
  if (bAFenetreSysteme()) SetWindowLongW(hGetHwnd(), GWL_STYLE, LONG(nStyle));
}

void CChamp::AppliqueStyleFenetre() {
  if (!bAFenetreSysteme()) return;
  const DWORD nActuel = DWORD(GetWindowLongW(hGetHwnd(), GWL_STYLE));
  DWORD nStyle = nActuel;
  DWORD nEtendu = 0;
  AjusteStyles(nStyle, nEtendu);
  if (nStyle != nActuel) SetStyleFenetre(nStyle);
}

void CChamp::AppliqueStyleEtenduFenetre() {
  if (!bAFenetreSysteme()) return;
  const DWORD nActuel = DWORD(GetWindowLongW(hGetHwnd(), GWL_EXSTYLE));
  DWORD nStyle = 0;
  DWORD nEtendu = nActuel;
  AjusteStyles(nStyle, nEtendu);
  if (nEtendu != nActuel) SetWindowLongW(hGetHwnd(), GWL_EXSTYLE, LONG(nEtendu));
}

bool CChamp::bBarreVerticaleFenetre() {
  return bAFenetreSysteme() && (GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_VSCROLL) != 0;
}

bool CChamp::bBarreHorizontaleFenetre() {
  return bAFenetreSysteme() && (GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_HSCROLL) != 0;
}

// Repaint and capture.

void CChamp::MetAJourFenetre() {
  if (!bAFenetreSysteme() || (m_etat.nDrapeauxAffichage & ox::kDisplayRedrawBlocked) || bAbandonne()) return;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->bAFenetreSysteme()) {
    ox::WindowDisplayServices* pclServices = pclFenetre->pclGetServicesAffichage();
    if (pclServices && (!pclServices->bAfficheeUneFois() || pclServices->bPeintureGelee())) return;
    if (pclFenetre->bEstSuspendu()) return;
  }
  if (bEstSuspendu() || bEnMiseAJourGroupee() || bThreadDifferent()) return;
  UpdateWindow(hGetHwnd());
}

// Whether the control is inside a bulk update. No control counts bulk updates apart from the suspension of its
// painting, which the callers test on their own.
bool CChamp::bEnMiseAJourGroupee() { return false; }

void CChamp::RafraichitMaintenant() {
  if (bPeintParDelegue()) {
    Invalide(nullptr, kInvalideTamponUnique);
    return;
  }
  if (!bAFenetreSysteme()) return;
  UpdateWindow(hGetHwnd());
  Invalide(nullptr, kInvalideTamponUnique);
  const RECT client{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient};
  ValidateRect(hGetHwnd(), &client);
}

bool CChamp::bPeintParDelegue() { return false; }

void CChamp::SetRedessinBloque(bool bBloque) {
  if (bBloque)
    m_etat.nDrapeauxAffichage |= ox::kDisplayRedrawBlocked;
  else
    m_etat.nDrapeauxAffichage &= ~ox::kDisplayRedrawBlocked;
  for (const int32_t nGenre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal})
    if (CChamp* pclBarre = pclGetBarreDefilement(nGenre)) pclBarre->SetRedessinBloque(bBloque);
}

void CChamp::RelacheCapture() {
  if (!ox::bToucheEnfoncee(VK_LBUTTON) && bAFenetreSysteme() && GetCapture() == hGetHwnd()) ReleaseCapture();
}

// Flag readers.

bool CChamp::bSourisDessus() {
  if (m_etat.nDrapeauxAffichage & ox::kDisplayRedrawBlocked) return false;
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (pclBarre && (pclBarre->EtatAffichage().nDrapeauxChamp & ox::kControlFlagMouseOver)) return true;
  return (m_etat.nDrapeauxChamp & ox::kControlFlagMouseOver) != 0;
}

bool CChamp::bEtatAffiche6() {
  if (m_etat.nDrapeauxAffichage & ox::kDisplayRedrawBlocked) return false;
  return (m_etat.nDrapeauxAffichage & ox::kDisplayState6) != 0;
}

bool CChamp::bRedessinActif() { return !(m_etat.nDrapeauxAffichage & ox::kDisplayRedrawBlocked); }

bool CChamp::bCreeEnExecutionMarque() {
  return m_etat.bCreeEnExecution && (m_etat.nDrapeauxAffichage & ox::kDisplayState6);
}

bool CChamp::bASauver() { return m_etat.bVisible || !(m_etat.nDrapeauxChamp & ox::kControlFlagUnsavedWhenHidden); }

// Services.

bool ox::bRedirigeNom(const wchar_t* pszNom, const wchar_t* pszSource, const wchar_t* pszCible, CChaine& sResultat) {
  if (!pszNom || !*pszNom || !pszSource || !pszCible) return false;
  std::wstring source = pszSource;
  std::wstring cible = pszCible;
  const std::wstring nom = pszNom;
  const auto bCommencePar = [&](const std::wstring& debut) {
    return !debut.empty() && nom.size() >= debut.size() &&
           CompareStringOrdinal(nom.c_str(), int(debut.size()), debut.c_str(), int(debut.size()), TRUE) == CSTR_EQUAL;
  };
  if (!bCommencePar(source)) {
    const auto retireFin = [](std::wstring& texte) {
      while (!texte.empty() && (texte.back() == L'\\' || texte.back() == L'/')) texte.pop_back();
    };
    retireFin(source);
    retireFin(cible);
    // One level up from both, unless that would cut the drive: a backslash before the fifth character stays.
    const size_t nBarre = source.rfind(L'\\');
    constexpr size_t kPremiereBarreCoupable = 4;
    if (nBarre != std::wstring::npos && nBarre >= kPremiereBarreCoupable) {
      const size_t nCoupe = source.size() - nBarre;
      source.erase(nBarre);
      if (cible.size() > nCoupe) cible.erase(cible.size() - nCoupe);
    }
    if (!bCommencePar(source)) return false;
  }
  std::wstring resultat = cible;
  if (resultat.empty() || resultat.back() != L'\\') resultat += L'\\';
  size_t nReste = source.size();
  if (nReste < nom.size() && nom[nReste] == L'\\') ++nReste;
  resultat += nom.substr(nReste);
  sResultat.Affecte(resultat.c_str());
  return true;
}

bool CChamp::bTraduitNomImage(const wchar_t* pszNom, CChaine& sNom) {
  if (!pszNom || !*pszNom || !gpclContexteApplication) return false;
  // TODO(bridge): the application context's redirection setting; names are not redirected until it exists.
  if (!bRedirectionActive()) return false;
  CChaine sSource;
  CChaine sCible;
  if (!bGetRepertoiresRedirection(sSource, sCible)) return false;
  return ox::bRedirigeNom(pszNom, sSource.pszOuVide(), sCible.pszOuVide(), sNom);
}

bool CChamp::bRedirectionActive() { return false; }

bool CChamp::bGetRepertoiresRedirection(CChaine& sSource, CChaine& sCible) {
  CChamp* pclParent = pclGetChampParent();
  if (!pclParent || pclParent == this) return false;
  return pclParent->bGetRepertoiresRedirection(sSource, sCible);
}

void* CChamp::pclGetObjetImage(CXError* pclErreur) {
  ErreurImageRefusee(pclErreur);
  return nullptr;
}

bool CChamp::bOperationImage(intptr_t, intptr_t, intptr_t, CXError* pclErreur) {
  ErreurImageRefusee(pclErreur);
  return false;
}

void CChamp::ErreurImageRefusee(CXError* pclErreur) {
  if (!pclErreur) return;
  CChaine sGenre;
  sGetTexteHote(sGenre);
  CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorImageOperationRefused, sGenre.pszOuVide(),
                     CObjet::pszGetNom());
}

bool CChamp::bEstDansListeMessages(UINT nMessage, int32_t nListe) {
  switch (nListe) {
    case 0:
      return bEstDansListe0(int32_t(nMessage));
    case 1:
      return bEstDansListe(int32_t(nMessage), ox::kIdentifierListSecond);
    case 2:
      return bEstMessageSaisie(nMessage);
    default:
      return false;
  }
}

void CChamp::GetNomCompletChemin(CChaine& sTexte) {
  CChaine sNom;
  GetNomComplet(sNom);
  std::wstring texte = sNom.pszOuVide();
  for (wchar_t& c : texte)
    if (c == L'.') c = L'\\';
  sTexte.Affecte(texte.c_str());
}

void CChamp::GetChecksumTexte(CChaine& sTexte) { sGetChecksum(sTexte); }

// Forwarders.

void CChamp::NotifieTailleVue(const RECT& rect, SIZE taille, bool bCreation) {
  if (CVueChamp* pclVue = pclGetVue()) pclVue->OnTailleClient(rect, taille, bCreation);
}

void CChamp::SignaleVue(intptr_t nValeur) {
  if (CVueChamp* pclVue = pclGetVue()) pclVue->Signale(nValeur);
}

void CChamp::NotifieVue(Property nPropriete, int64_t nElement) {
  CVueChamp* pclVue = pclGetVue();
  if (pclVue && !pclVue->pclGetAnimation())
    pclVue->RedessineTout(nPropriete, static_cast<intptr_t>(nElement), ox::kViewElementChange, 0);
}

intptr_t CChamp::nQuestionVue() {
  CVueChamp* pclVue = pclGetVue();
  return pclVue ? pclVue->nQuestion() : 0;
}

void CChamp::RafraichitDansFenetre() {
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (!pclServices || !bAFenetreSysteme()) return;
  pclServices->SetEnMiseAJour(true);
  UpdateWindow(hGetHwnd());
  pclServices->SetEnMiseAJour(false);
}

void CChamp::ImprimeNonClient(HDC hdc) {
  if (bAFenetreSysteme()) ProcDefaut(hGetHwnd(), WM_PRINT, reinterpret_cast<WPARAM>(hdc), LPARAM(ox::kPaintNonClient));
}

CChamp* CChamp::pclGetCadreFenetreParente() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre || !pclFenetre->bAFenetreSysteme()) return nullptr;
  const LONG nStyle = GetWindowLongW(pclFenetre->hGetHwnd(), GWL_STYLE);
  if (!(nStyle & WS_CHILD) || !(nStyle & WS_VISIBLE)) return nullptr;
  // TODO(windows): only when the window's view has no frame of its own.
  return pclFenetre;
}

void CChamp::PurgeFileVista() {
  // Tells the system that the thread still reads its queue (Vista and later count a busy thread as hung).
  if (!bEstWindowsVista()) return;
  MSG message;
  PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

void CChamp::LibereObjets() {
  if (m_etat.pclObservateur) std::exchange(m_etat.pclObservateur, nullptr)->Libere();
  if (CControleur* pclControleur = pclGetControleur()) pclControleur->Libere();
  LibereImage();
  AnnuleCaptureTransition();
  DetruitVues();
}

// Measuring a text in the control's style.

bool CChamp::bMesureTexte(const wchar_t* pszTexte, SIZE& taille, bool bRetourLigne) {
  taille = SIZE{};
  // The control's font description comes with its style element; without one there is nothing to measure with.
  if (!m_pclStyle) return false;
  CStyleTexte& source = m_pclStyle->cadre().styleLibelle;
  const wchar_t* pszMesure = pszTexte ? pszTexte : L"";
  const bool bRiche = source.nGetRTF() != 0 && bEstTexteRTF(pszMesure);
  // The copy shares the control's editor, made here once rather than by every measuring copy.
  if (bRiche) source.CreeSaisieRiche();
  CStyleTexte style;
  style.Copie(source);
  const int32_t nMode = bRetourLigne ? kMesureRetourLigne : kMesureUneLigne;
  const HWND hWnd = hGetHwnd();
  const ox::WindowDc dc(hWnd);
  const HDC hdc = dc.get();
  if (!hdc) return false;
  {
    CContexteDessin contexte(hdc, POINT{}, 0);
    if (wcschr(pszMesure, kCaractereBalise)) {
      // Marked-up text: its own drawer measures it.
      CDessinTexteBalise balise(&style, pszMesure);
      int32_t nLargeur = 0;
      int32_t nHauteur = 0;
      balise.Mesure(hdc, &nLargeur, &nHauteur);
      taille = SIZE{nLargeur, nHauteur};
    } else if (bRiche && (bRetourLigne || wcspbrk(pszMesure, L"\r\n"))) {
      // Rich text on several lines: the width that it asks for, and its height at the client width.
      const int32_t nLargeur = style.AffecteTexteRiche(pszMesure);
      taille = SIZE{nLargeur, style.SetTexteRiche(hdc, m_geometrie.nLargeurClient, pszMesure)};
    } else if (bRiche) {
      int32_t nLargeur = 0, nHauteur = 0;
      style.Mesure(&contexte, pszMesure, &nLargeur, &nHauteur, nMode);
      taille = SIZE{nLargeur, nHauteur};
    } else {
      style.MesureDC(&contexte, pszMesure, nMode, bRetourLigne ? m_geometrie.nLargeurClient : 0, &taille);
    }
  }
  return true;
}

// Loading a picture.

void CChamp::ChargeImageControle(const wchar_t* pszNom, IImageChargee*& pclImage, SIZE* pTaille, int32_t nMode) {
  CChaine sRedirige;
  if (bTraduitNomImage(pszNom, sRedirige)) pszNom = sRedirige.pszOuVide();
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (pclServices && pclServices->bSansImages()) {
    if (IImageChargee* pclAncienne = std::exchange(pclImage, nullptr)) pclAncienne->nLibere();
    return;
  }
  // TODO(bridge): the load is traced as an event of kind 0x30003 of the control's execution context (or of the
  // application's, when the window lends it), once the runtime interface gives its trace object.
  if (!gpclContexteApplication) return;
  const wchar_t* pszCharge = pszNom ? pszNom : L"";
  const uint64_t nDebut = ox::Horloge().TickCount();
  SIZE taille{};
  gpclContexteApplication->nChargeImage(nullptr, pszCharge, &pclImage, pTaille ? pTaille : &taille, uint32_t(nMode));
  if (pclImage) {
    const RectPeintre rect{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient};
    pclImage->SetRectangle(&rect);
    // TODO(bridge): a control that paints through a buffer (`bTamponRequis`) prepares the picture for buffered
    // drawing, once the image module's picture offers that operation.
    return;
  }
  if (!*pszCharge) return;
  // A file that is there, or on a drive that may be slow to answer, and still gave no picture: how long it took.
  if (bFichierExiste(pszCharge) || bLecteurDistantOuInconnu(pszCharge)) {
    wchar_t szSecondes[32];
    swprintf(szSecondes, std::size(szSecondes), L"%1.3f", double(ox::Horloge().TickCount() - nDebut) / 1000.0);
    ErreurAvertissement(this, false, ox::kWarningImageSlow, pszCharge, szSecondes);
  }
  if (!bEstFichierSVG(pszCharge)) ErreurAvertissement(this, false, ox::kWarningImageMissing, pszCharge);
}

void CChamp::ChargeImageAvecTaille(const wchar_t* pszNom, intptr_t a, intptr_t b, IImagePeintre*& pclImage,
                                   SIZE& taille) {
  taille = SIZE{};
  if (!gpclContexteApplication) return;
  IImagePeintre* pclNouvelle = nullptr;
  SIZE mesure{};
  CSourceImageChamp source;
  if (gpclContexteApplication->nChargeImageFichier(&source, pszNom, OXMOT(a), &pclNouvelle, &mesure, OXMOT(b), 0) &&
      pclNouvelle) {
    pclImage = pclNouvelle;
    taille = SIZE{pclNouvelle->nGetLargeur(), pclNouvelle->nGetHauteur()};
  }
}

bool CChamp::bProcedureFenetreInterne() {
  const HWND hWnd = hGetHwnd();
  return hWnd && bProcedureBibliotheque(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hWnd, GWLP_WNDPROC)));
}

bool CChamp::bSansSousClassementExterne() {
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  if (pclFenetre && pclFenetre != this && pclFenetre->bSansSousClassementExterne()) return true;
  // A native window whose procedure is none of the library's is subclassed by someone else.
  const auto bEtrangere = [](CChamp& champ) { return champ.hGetHwnd() && !champ.bProcedureFenetreInterne(); };
  if (bEtrangere(*this)) return false;
  for (const ox::Reference<CChamp>& dessus : m_peinture.tabDessus)
    if (dessus && bEtrangere(*dessus)) return false;
  return true;
}

bool CChamp::bRenduNCActif() const { return ::bRenduNCActif(hGetHwnd()); }
