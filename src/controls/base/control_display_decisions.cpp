// Display decisions of an ordinary control: whether its parent window may paint it, which parts of a device
// context it keeps out of another window's painting, and how its frame is redrawn.
#include <windows.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_transparency.h"
#include "controls/base/control_type.h"
#include "controls/base/window_display_services.h"
#include "core/system/owned_handle.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"

namespace {

// The repaint requests that the painting decision tests as they are.
constexpr uint32_t kRepeintType89 = 0x800;
constexpr uint32_t kRepeintParFenetre = 0x20000;
// Bit 4 of the control-flag byte: the control keeps its own painting.
constexpr uint8_t kDrapeauPeintureLocale = 0x10;
// RedrawWindow flags of a frame redrawn through a region: invalidate, no children, the frame.
constexpr UINT kRedessinCadre = RDW_INVALIDATE | RDW_NOCHILDREN | RDW_FRAME;
// A value below this is a mode, not a region.
constexpr intptr_t kPremiereRegion = 2;
// Kinds of the two scroll-bar sub-controls, which are the control's windowed sub-elements.
constexpr int32_t kBarres[] = {0, 1};
// Panes nest a few levels deep; a loop in a damaged hierarchy stops here.
constexpr int32_t kNiveauxVoletsMax = 64;
// The repetition kind whose repeated elements a container lists.
constexpr int32_t kRepetitionListee = 8;
// Options of `PeintAvecFondParent`: the parent's background is painted already.
constexpr uint32_t kPeintureSurFondParent = 0x0A30001E;
// Invalidation flags of the neighbours over an animated rectangle once its animation is collected.
constexpr uint32_t kInvalideApresAnimation = 0x2000000;
constexpr int32_t kTypeActiveX = ox::nIdType(ox::ControlType::ActiveX);
constexpr int32_t kTypeType89 = ox::nIdType(ox::ControlType::PaneContainerVariant);

}  // namespace

// ---- The frame-area region of a window computing its update region

namespace ox {
HRGN ghRegionCadres = nullptr;
bool gbCadreDansRegion = false;
}  // namespace ox

// ---- Enclosing objects

bool CChamp::bDansVoletMarque(CChamp*& pclVolet) {
  pclVolet = nullptr;
  CChamp* pclPane = nullptr;
  if (!bDansVoletBase(true, pclPane) || !pclPane) return false;
  pclVolet = pclPane;
  // The nearest pane, then the panes that enclose it, outward.
  for (int32_t nNiveaux = 0; pclPane && nNiveaux < kNiveauxVoletsMax; ++nNiveaux) {
    if (pclPane->bMarqueVolet()) return true;
    CChamp* pclSuivant = nullptr;
    if (!pclPane->bDansVoletBase(true, pclSuivant) || pclSuivant == pclPane) return false;
    pclPane = pclSuivant;
  }
  return false;
}

bool CChamp::bDansVoletFlottant(CChamp*& pclVolet) {
  pclVolet = nullptr;
  int32_t nNiveaux = 0;
  for (CConteneurChamps* pclConteneur = Hierarchie().pclConteneur; pclConteneur && nNiveaux < kNiveauxVoletsMax;
       pclConteneur = pclConteneur->Proprietaire().pclGetConteneurParent(), ++nNiveaux) {
    if ((pclVolet = pclConteneur->Proprietaire().pclGetVoletFlottant())) return true;
  }
  return false;
}

CChamp* CChamp::pclGetCadreFenetreParenteLibre() {
  CChamp* pclVolet = nullptr;
  if (bDansVoletMarque(pclVolet)) return nullptr;
  return pclGetCadreFenetreParente();
}

// ---- Painting through the parent window

bool CChamp::bAfficheHorsFenetre() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  if (!pclFenetre || !pclConteneur) return false;
  if (ox::WindowDisplayServices* pclServices = pclFenetre->pclGetServicesAffichage()) {
    CChamp* pclEnCours = pclServices->pclGetChampEnCours();
    if (pclEnCours && (pclEnCours == this || pclEnCours == pclGetChampConteneurBaseEnglobant())) return true;
  }
  if (bAfficheHorsFenetreClasse()) return true;
  CConteneurChamps* pclConteneurFenetre = pclFenetre->pclGetConteneurEnfants();
  if (pclConteneur == pclConteneurFenetre) return false;
  // The top-level ancestor of the native window, climbing while the window is a child and no popup.
  if (HWND hWnd = hGetHwnd()) {
    HWND hHaut = hWnd;
    for (;;) {
      const LONG nStyle = GetWindowLongW(hHaut, GWL_STYLE);
      if (!(nStyle & WS_CHILD) || (nStyle & WS_POPUP)) break;
      HWND hParent = GetParent(hHaut);
      if (!hParent) break;
      hHaut = hParent;
    }
    if (hHaut == pclFenetre->hGetHwnd()) return false;
  }
  for (CConteneurChamps* pcl = pclConteneur; pcl && pcl != pclConteneurFenetre;) {
    if (pcl->Proprietaire().bEstBarre()) return true;
    CChamp* pclProprietaire = pcl->pclGetChampProprietaire();
    if (!pclProprietaire || pclProprietaire == pclFenetre) break;
    pcl = pclProprietaire->Hierarchie().pclConteneur;
  }
  return false;
}

bool CChamp::bPeintParFenetreAdmise(uint32_t nOptions) {
  CChamp* pclVolet = nullptr;
  if (bDansVoletMarque(pclVolet)) return false;
  CChamp* pclCadre = pclGetCadreFenetreParente();
  ox::WindowDisplayServices* F = pclCadre ? pclCadre->pclGetServicesAffichage() : nullptr;
  if (!F) return false;
  if (!bAccepteEffetsFenetre(F->pclGetEffetCadre() ? 1 : 0) || !F->bCadreAccepteOptions(nOptions) ||
      F->bCadreSuspendu())
    return false;
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  if (pclConteneur && pclConteneur->Proprietaire().bSansIndexation(0)) return false;
  if (CChamp* pclProprietaire = Hierarchie().pclProprietaire) {
    CConteneurChamps* pclConteneurProprietaire = pclProprietaire->Hierarchie().pclConteneur;
    if (pclConteneurProprietaire && pclConteneurProprietaire->Proprietaire().bSansIndexation(0)) return false;
  }
  void* pEntree = nullptr;
  uint64_t nCle = 0;
  return bTrouveDansRepetition(pEntree, nCle) || !pclGetCellule();
}

bool CChamp::bPeintParFenetreGrisee() { return bVoileFenetre() && !bAfficheHorsFenetre(); }

bool CChamp::bPeintParFenetreParente(uint32_t nOptions) {
  if (!bPeintParFenetreAdmise(nOptions)) return false;
  if (bPeintParFenetreGrisee()) return true;
  CChamp* pclCadre = pclGetCadreFenetreParente();
  ox::WindowDisplayServices* F = pclCadre ? pclCadre->pclGetServicesAffichage() : nullptr;
  if (!F) return false;
  if (gpclContexteApplication && gpclContexteApplication->bEstPeintureParFenetresParentes()) return true;
  const uint32_t nDemande = EtatAffichage().nDemandeRepeint;
  if (nDemande == kRepeintType89) {
    CChamp* pclType89 = pclGetPartieType89();
    return pclType89 && pclType89->bAccepteRepeintType89();
  }
  if (bFondParDefaut() || bFondTransparent()) {
    for (int32_t nGenre : kBarres) {
      CChamp* pclBarre = pclGetBarreDefilement(nGenre);
      if (pclBarre && pclBarre->bEstSuspendu()) return false;
    }
  }
  if (F->bCadrePeintToujours()) return true;
  if (EtatAffichage().nDrapeauxChamp & kDrapeauPeintureLocale) return false;
  return nDemande == kRepeintParFenetre;
}

// ---- Animations

void CChamp::TermineCollecteAnimation() {
  InvalideVoisinsTransparents(&m_peinture.rcAnime, kInvalideApresAnimation);
  FinCollecteAnimation();
}

// ---- Frame redraw

int32_t CChamp::RedessineCadreRegion(intptr_t nModeOuRegion) {
  if (bEstSuspendu() || bSansCadre()) return 0;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->bEstSuspendu()) {
    if (nModeOuRegion < kPremiereRegion) {
      RedessineCadre();
      return 0;
    }
    HRGN hRegion = reinterpret_cast<HRGN>(nModeOuRegion);
    POINT decalage{};
    GetDecalageCadre(decalage);
    OffsetRgn(hRegion, -decalage.x, -decalage.y);
    RedrawWindow(hGetHwnd(), nullptr, hRegion, kRedessinCadre);
    return 0;
  }
  ox::WindowDisplayServices* pclServices = pclFenetre ? pclFenetre->pclGetServicesAffichage() : nullptr;
  CChamp* pclCadre = pclGetCadreFenetreParente();
  ox::WindowDisplayServices* F = pclCadre ? pclCadre->pclGetServicesAffichage() : nullptr;
  const bool bServiceActif = pclServices && pclServices->bPartieServiceActive();
  // Painted by the parent window's frame: nothing to do here.
  if (bPeintParFenetreParente(0) && !bServiceActif && F && F->bCadrePeintEnfants()) return 0;
  const bool bEstRegion = nModeOuRegion >= kPremiereRegion;
  const ox::WindowDc dc(hGetHwnd(), hGetDCFenetre(bEstRegion ? 2 : static_cast<int32_t>(nModeOuRegion),
                                                  bEstRegion ? reinterpret_cast<HRGN>(nModeOuRegion) : nullptr));
  const HDC hdc = dc.get();
  if (!hdc) return 0;
  if (!ox::ghRegionCadres && (!pclFenetre || !bServiceActif || !bAccepteEffetsFenetre(0))) {
    PeintNonClient(hdc, 0, 0);
  } else if (ox::ghRegionCadres) {
    ox::gbCadreDansRegion = true;
    if (GetClipRgn(hdc, ox::ghRegionCadres) != 1) {
      RECT rc{};
      GetWindowRect(hGetHwnd(), &rc);
      CombineRgn(ox::ghRegionCadres,
                 ox::GdiObject<HRGN>(CreateRectRgn(0, 0, rc.right - rc.left, rc.bottom - rc.top)).get(), nullptr,
                 RGN_COPY);
    }
    POINT decalage{};
    GetDecalageCadre(decalage);
    int32_t dx = decalage.x;
    const bool bFenetreDroiteAGauche =
        pclFenetre && (GetWindowLongW(pclFenetre->hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    const bool bDroiteAGauche = GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL;
    if (bFenetreDroiteAGauche && !bDroiteAGauche) dx = Geometrie().nLargeur - decalage.x - Geometrie().nLargeurClient;
    OffsetRgn(ox::ghRegionCadres, -dx, -decalage.y);
  }
  return 0;
}

// ---- Keeping a control out of another window's painting

void CChamp::ExclutDuContexte(HDC hdc, CChamp* pclCible, uint32_t nOptions, int32_t& nEtatSauve) {
  if (bTranslucide()) return;
  if (nOptions & 1) {
    for (int32_t nGenre : kBarres) {
      CChamp* pclBarre = pclGetBarreDefilement(nGenre);
      if (pclBarre && pclBarre->bEstAffiche()) pclBarre->ExclutDuContexte(hdc, pclCible, 0, nEtatSauve);
    }
  }
  if (bFondParDefaut()) return;
  RECT rc{};
  if (bFondTransparent())
    rc = RECT{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  else
    GetRectangleInterieur(rc);
  ExclutRectDansFenetre(hdc, rc, pclCible, nEtatSauve);
}

void CChamp::ExclutRectDansFenetre(HDC hdc, const RECT& rect, CChamp* pclCible, int32_t& nEtatSauve) {
  if (!nEtatSauve) nEtatSauve = SaveDC(hdc);
  if (!pclCible) return;
  RECT rc = rect;
  RectClientVersEcran(rc);
  pclCible->RectEcranVersClient(rc);
  if (bEstDroiteAGauche() == pclCible->bEstDroiteAGauche()) ExcludeClipRect(hdc, rc.left, rc.top, rc.right, rc.bottom);
}

int32_t CChamp::nExclutSousElements(HDC hdc) {
  int32_t nEtatSauve = 0;
  for (int32_t nGenre : kBarres) {
    CChamp* pclBarre = pclGetBarreDefilement(nGenre);
    if (pclBarre && pclBarre->bEstAffiche()) pclBarre->ExclutDuContexte(hdc, this, 0, nEtatSauve);
  }
  return nEtatSauve;
}

// ---- Frames, style, paint shortcuts

bool CChamp::bCadreAPlusieursEtats() {
  CElementStyle* pclStyle = pclGetStyle();
  return pclStyle && pclStyle->cadre().bAPlusieursEtats();
}

bool CChamp::bEtatCadreVariable() { return (bEstActif() || bAFocus()) && bCadreAPlusieursEtats(); }

bool CChamp::bIndicateurStyleEffectif() {
  CElementStyle* pclStyle = pclGetStyle();
  const bool bPropre = pclStyle && pclStyle->bOption();
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (bPropre && pclProprietaire && pclProprietaire->nGetTypeChamp() == kTypeType89) return true;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre || pclFenetre == this) return bPropre;
  CElementStyle* pclStyleFenetre = pclFenetre->pclGetStyle();
  return bPropre && pclStyleFenetre && pclStyleFenetre->bOption();
}

bool CChamp::bContientActiveX() {
  for (int32_t nGenre : kBarres) {
    CChamp* pclBarre = pclGetBarreDefilement(nGenre);
    if (pclBarre && pclBarre != this && pclBarre->nGetTypeChamp() == kTypeActiveX) return true;
  }
  CChamp* pclBase = pclGetChampConteneurBaseEnglobant();
  return pclBase && pclBase != this && pclBase->bContientActiveX();
}

void CChamp::PeintAvecFondParent(CContexteDessin& contexte) {
  PeintFondParentFenetre(contexte, 0);
  PeintAvecOptions(contexte, kPeintureSurFondParent, nullptr);
}

// ---- Repeated elements

bool CChamp::bTrouveDansRepetition(void*& pEntree, uint64_t& nCle) {
  pEntree = nullptr;
  nCle = 0;
  if (nGetGenreRepetition() != kRepetitionListee) return false;
  // No container keeps a table of repeated elements: a looper's rows are its table's, drawn from its templates.
  return false;
}

void CChamp::MetAJourStyle() {
  if (CElementStyle* pclStyle = pclGetStyle()) pclStyle->cadre().AppliqueEtat(nGetEtatImage());
}

CZonesActives* CChamp::pclGetZonesActives() {
  // A control that a layout cell places without repeating it has its zones handled by the cell.
  if (pclGetCellule() && !bEstRepete(0)) return nullptr;
  return &Zones();
}
