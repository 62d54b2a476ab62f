// The tab control: its life, switching panes, its value, its description and its properties.
#include "controls/container/tab.h"

#include <ole2.h>

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include <ox220obj/application_observer.h>
#include <ox220obj/events.h>
#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/control_warnings.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/shortcut_code.h"
#include "controls/container/container_controller.h"
#include "controls/container/tab_pane.h"
#include "controls/container/tab_style.h"
#include "controls/container/tab_swipe.h"
#include "controls/simple/button/button.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "core/text/host_texts.h"
#include "draw/drag_drop/drag_control.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"

namespace {

constexpr int32_t kPageCodeUtf8 = 65001;

const int32_t kEvenementsOnglet[] = {ox::kEventReset, ox::kEventModified, ox::kEventTabPaneAdded,
                                     ox::kEventTabPaneClosed, ox::kEndOfIdentifierList};

const ox::FactoryRegistration gEnregistrement(ox::kTabType, &CChampOnglet::hrCree);

// The focus mode that passes the focus on to a child.
constexpr int32_t kModeFocusEnfant = 1;

}  // namespace

// ---- Life

HRESULT CChampOnglet::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampOnglet>(ppObjet, &CChampOnglet::hrInitialise);
}

CChampOnglet::CChampOnglet() {
  if (!bChargeTexteHote(&gstDescripteurModule, ox::kTabDefaultCaptionText, m_sLibelleDefaut))
    m_sLibelleDefaut.Affecte(L"");
}

CChampOnglet::~CChampOnglet() {
  if (m_pclImageFermeture) std::exchange(m_pclImageFermeture, nullptr)->nLibere();
  if (m_pclImageFondNouveau) std::exchange(m_pclImageFondNouveau, nullptr)->nLibere();
  if (m_pclBoutonNouveau) std::exchange(m_pclBoutonNouveau, nullptr)->nLibereReference();
  if (m_pclImageEntete) std::exchange(m_pclImageEntete, nullptr)->nLibere();
  DetruitFenetre();
  SupprimeTousVolets();
}

HRESULT CChampOnglet::hrInitialise() { return FAILED(hrInitialiseStyle()) ? E_FAIL : S_OK; }

HRESULT CChampOnglet::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleOngletBase(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

CElementStyleOngletBase* CChampOnglet::pclGetStyleOnglet() const {
  return dynamic_cast<CElementStyleOngletBase*>(pclGetStyle());
}

const int32_t* CChampOnglet::pnGetListeNumeros1() const { return kEvenementsOnglet; }

CControleur* CChampOnglet::pclCreeControleur(int32_t nGenre) {
  // The dynamic controller acts as the plain one while the tab is not in its dynamic mode, which the program may
  // turn on after the window is made.
  return nGenre == ox::kCompanionKindOwn ? new CControleurOngletDynamique(this) : nullptr;
}

void CChampOnglet::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  CChampOngletBase::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  const ox::KeepAlive alive(*this);
  // Every pane starts from its designed visibility and state, and makes its windows on the page.
  const CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  ReprendEtatInitialVolets(pclStyle ? std::optional<uint32_t>(pclStyle->cadreVolet.nCouleurFond) : std::nullopt);
  CalculeBandeau();
  PlaceVolets();
  bEnregistreCible();
  CreeFenetresVolets();
  if (!alive.HasNativeWindow() || nGetNombreVoletsListe() == 0) return;
  const int32_t nCourant = nGetVoletCourant();
  if (nCourant < 0) {
    SetVoletCourant(nPremierVoletSelectionnable(0), ox::kPaneReasonCreation);
  } else if (CChampVolet* pclVolet = pclGetVoletCourant()) {
    pclVolet->Affiche();
  }
}

// ---- Switching panes

bool CChampOnglet::bFocusDansVolet(int32_t n) { return bChampEnCoursDansVolet(n); }

void CChampOnglet::DonneFocusAuVolet(int32_t n) {
  CChampVolet* pclVolet = pclGetVoletListe(n);
  if (!pclVolet) return;
  CChamp* pclCible = nullptr;
  if (pclVolet->bPeutPrendreFocus() && pclVolet->DonneFocus(kModeFocusEnfant, &pclCible)) return;
  // A pane without a control that takes the focus: the focus moves on from the tab in its container.
  if (!bAFocus()) return;
  if (CConteneurChamps* pclParent = pclGetConteneur()) pclParent->DeplaceFocusInverse(this, kModeFocusEnfant);
}

void CChampOnglet::SetVoletCourant(int32_t n, int32_t nRaison) {
  const int32_t nAncien = nGetVoletCourant();
  // 1.
  if (n == nAncien || (!bIndexValide(n) && n != -1)) return;
  // 2.
  if (!hGetHwnd()) {
    FixeVoletCourant(n);
    DeplaceEnfantsPartages(n);
    CalculeBandeau();
    // Then step 9: in a strip of three, the first visible header still follows.
    if (nGenreBandeau() == ox::kStripThree) m_nPremierVisible = n < 1 ? 0 : n - 1;
    return;
  }
  // 3.
  const bool bFocusDedans = bFocusDansVolet(nAncien);
  // 4.
  const bool bTransition = bPrepareTransition(nAncien, n, nRaison);
  // 5. Only the old pane's page can be showing: pages are made hidden and only the current one is ever shown, so
  // the old pane alone hides, and the new one shows at 6 once it is current.
  if (CChampVolet* pclAncien = pclGetVoletListe(nAncien)) pclAncien->Masque();
  // 6.
  const int32_t nRangeesAvant = m_nRangees;
  FixeVoletCourant(n);
  CalculeBandeau();
  if (m_nRangees > 1 || nRangeesAvant > 1) PlaceVolets();
  DeplaceEnfantsPartages(n);
  if (CChampVolet* pclNouveau = pclGetVoletListe(n)) {
    // With an effect to play, the new page shows without painting, so that the screen keeps the old page until the
    // effect's first frame, which is its picture; the effect's end paints the page as it stays.
    const bool bSuspendu = bEstSuspendu();
    if (bTransition) SetSuspendu(true);
    pclNouveau->Affiche();
    SetSuspendu(bSuspendu);
  }
  // 7. The focus enters the new pane before the effect plays, so that the effect's last picture is the pane as it
  // stays, focus included.
  if (bFocusDedans) {
    const ox::KeepAlive alive(*this);
    if (n >= 0)
      DonneFocusAuVolet(n);
    else if (CChamp* pclFenetre = pclGetChampFenetreMere())
      SetFocus(pclFenetre->hGetHwnd());
    // The exit and entry events that the focus runs may close the window, or open another pane, whose own switch
    // then did what follows (and dropped this effect).
    if (!alive.HasNativeWindow() || nGetVoletCourant() != n) return;
  }
  // 8.
  if (bTransition) TermineTransition(n);
  // The swipe follows the new pane, without showing it again.
  if (nRaison != ox::kPaneReasonNoEffect && m_pclPages)
    m_pclPages->defilement.SetPageCourante(m_pclPages->nPageDuVolet(n), ox::kPageNoActivate);
  // A program's selection brings its header into view.
  if (nRaison == ox::kPaneReasonProgram && nGenreBandeau() == ox::kStripScrolling && n >= 0) AmeneOngletEnVue(n);
  // 9.
  if (nGenreBandeau() == ox::kStripThree) m_nPremierVisible = n < 1 ? 0 : n - 1;
  // 10.
  if (!(EtatAffichage().nEtat & ox::kTabStateFlagNumberFromZero)) {
    InvalideTout(0, 0);
    UpdateWindow(hGetHwnd());
  }
}

void CChampOnglet::ChangeSurvol(int32_t n) {
  const int32_t nAncien = std::exchange(m_nSurvol, n);
  if (nAncien == n) return;
  CChampVolet* pclVolet = pclGetVoletListe(n);
  MontreTexteBulle(pclVolet ? pclVolet->pszGetBulle() : L"");
  if (!hGetHwnd() || !bAspectModerne()) return;
  for (int32_t i : {nAncien, n}) {
    RECT rect{};
    if (bGetRectOnglet(i, rect)) InvalidateRect(hGetHwnd(), &rect, FALSE);
  }
}

bool CChampOnglet::bAspectModerne() { return bUtiliseThemeSysteme(); }

bool CChampOnglet::bPrendFocusControle() {
  if (!hGetHwnd()) return false;
  // The tab's own window takes it (its DonneFocus hands the focus to the current pane): the control that had it
  // runs its exit event, which may refuse.
  CChamp* pclCible = nullptr;
  return CChamp::DonneFocus(ox::kFocusReasonFunction, &pclCible);
}

void CChampOnglet::ActiveOnglet(int32_t n) {
  CChampVolet* pclVolet = pclGetVoletListe(n);
  if (!pclVolet) return;
  const ox::KeepAlive alive(*this);
  NotifieObservateur(kNotificationTabActivated, nullptr, n, nullptr);
  if (!alive.Continue()) return;
  // A scrolling strip moves by one header when the first header past either end of what shows is reached: the
  // last header that shows brings the next one in.
  if (nGenreBandeau() == ox::kStripScrolling) {
    const int32_t nFin = nFinOngletsVisibles();
    if (n == m_nPremierVisible - 1 && m_nPremierVisible > 0) {
      --m_nPremierVisible;
      Redispose();
    } else if (n == nFin - 1 && nFin < nGetNombreVoletsListe()) {
      ++m_nPremierVisible;
      Redispose();
    }
  }
  if (n == nGetVoletCourant()) {
    if (!bAFocus() && !bFocusDansVolet(n)) DonneFocusAuVolet(n);
    return;
  }
  // A greyed pane refuses the click.
  if (pclVolet->nGetEtatVolet() != ox::kStateActive || !bVoletSelectionnable(n)) return;
  // The control that has the focus lets it go first: its exit event may keep the pane.
  if (!bFocusDansVolet(n) && !bAFocus() && (!bPrendFocusControle() || !alive.Continue())) return;
  SetVoletCourant(n, ox::kPaneReasonClick);
  if (!alive.Continue()) return;
  if (!bExecuteChangementVolet() || !alive.Continue()) return;
  if (bFocusDansVolet(n)) return;
  // The first control of the pane that accepts the focus takes it; without one the tab keeps it.
  CChamp* pclCible = nullptr;
  if (CChampVolet* pclNouveau = pclGetVoletListe(n); pclNouveau && pclNouveau->bPeutPrendreFocus())
    pclNouveau->DonneFocus(kModeFocusEnfant, &pclCible);
}

bool CChampOnglet::bSurvolDepotPropre(IDataObject* /*pclDonnees*/, DWORD /*nTouches*/, POINT point, DWORD& nEffet) {
  const int32_t n = nVoletSousPoint(point);
  if (n < 0 || n == nGetVoletCourant()) return false;
  CChampVolet* pclVolet = pclGetVoletListe(n);
  if (!pclVolet) return false;
  nEffet = DROPEFFECT_NONE;
  if (pclVolet->nGetEtatVolet() == ox::kStateGreyed || !bSaisieAutorisee()) return true;
  if (nGetModeCible() != ox::kDragDropNone) return false;
  if (!bVoletSelectionnable(n)) return true;
  const ox::KeepAlive alive(*this);
  SetVoletCourant(n, ox::kPaneReasonClick);
  if (alive.Continue()) bExecuteChangementVolet();
  return true;
}

void CChampOnglet::LibereObjets() {
  // The drop target goes with the window that it serves.
  RevoqueCible();
  CChampOngletBase::LibereObjets();
}

bool CChampOnglet::bTraiteRaccourci(uint32_t nCodeTouche) {
  const int32_t n = nChercheVoletRaccourci(nCodeTouche);
  if (n < 0) return false;
  const ox::KeepAlive alive(*this);
  // A tab that a click gives the focus takes it first, so that the control that had it runs its exit event.
  if (Focus().bFocusAuClic && !bAFocus() && (!bPrendFocusControle() || !alive.Continue())) return true;
  SetVoletCourant(n, ox::kPaneReasonKeyboard);
  if (alive.Continue()) bExecuteChangementVolet();
  return true;
}

bool CChampOnglet::bRevendiqueTouche(int32_t nTouche, intptr_t nDonnees) {
  const uint32_t nCode = uint32_t(nTouche);
  const uint32_t nModificateurs = nCode & (ox::kShortcutShift | ox::kShortcutCtrl | ox::kShortcutAlt);
  if (nModificateurs == ox::kShortcutAlt && nChercheVoletRaccourci(nCode) >= 0) {
    m_nToucheRevendiquee = nCode;
    return true;
  }
  return CChampOngletBase::bRevendiqueTouche(nTouche, nDonnees);
}

void CChampOnglet::ActiveParClavier() {
  const uint32_t nCode = m_nToucheRevendiquee;
  m_nToucheRevendiquee = 0;
  if (nCode == 0 || !bTraiteRaccourci(nCode)) CChampOngletBase::ActiveParClavier();
}

bool CChampOnglet::bToucheBandeau(uint32_t nCodeTouche, bool bCtrl, bool bMaj) {
  const ox::KeepAlive alive(*this);
  switch (nCodeTouche) {
    case VK_TAB:
      if (!bCtrl) return false;
      return bCtrlTab(bMaj);
    case VK_HOME:
    case VK_END: {
      if (bCtrl) return false;
      int32_t n = -1;
      if (nCodeTouche == VK_HOME) {
        n = nPremierVoletSelectionnable(0);
      } else {
        for (int32_t i = nGetNombreVoletsListe() - 1; i >= 0 && n < 0; --i)
          if (bVoletSelectionnable(i)) n = i;
      }
      if (n < 0 || n == nGetVoletCourant()) return true;
      SetVoletCourant(n, ox::kPaneReasonKeyboard);
      if (alive.Continue()) bExecuteChangementVolet();
      return true;
    }
    case VK_RETURN: {
      // Enter goes into the current pane, unless the window has a default button, which Enter presses.
      CFenetre* pclFenetre = pclGetFenetreMere();
      if (bCtrl || !pclFenetre || pclFenetre->pclGetBoutonDefaut() || nGetVoletCourant() < 0) return false;
      DonneFocusAuVolet(nGetVoletCourant());
      return true;
    }
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      // The arrows go round the panes that can be selected; a right-to-left window reads Left and Right the other
      // way.
      const bool bDroiteAGauche = hGetHwnd() && (GetWindowLongW(hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
      bool bSuivant = nCodeTouche == VK_RIGHT || nCodeTouche == VK_DOWN;
      if (bDroiteAGauche && (nCodeTouche == VK_LEFT || nCodeTouche == VK_RIGHT)) bSuivant = !bSuivant;
      const bool bChange = bSuivant ? bSelectionneVoletSuivant(0) : bSelectionneVoletPrecedent();
      if (bChange && alive.Continue()) bExecuteChangementVolet();
      return true;
    }
    default:
      return false;
  }
}

bool CChampOnglet::bPrendCtrlTab() {
  return hGetHwnd() && IsWindowEnabled(hGetHwnd()) && IsWindowVisible(hGetHwnd()) && nGetVoletCourant() >= 0;
}

bool CChampOnglet::bCtrlTab(bool bArriere) {
  const ox::KeepAlive alive(*this);
  const bool bChange = bArriere ? bSelectionneVoletPrecedent() : bSelectionneVoletSuivant(0);
  if (!bChange || !alive.Continue()) return false;
  if (!bExecuteChangementVolet() || !alive.Continue()) return true;
  if (!bAFocus() && !bFocusDansVolet(nGetVoletCourant())) DonneFocusAuVolet(nGetVoletCourant());
  return true;
}

CConteneurChamps* CChampOnglet::pclGetConteneurVoletCourant() {
  CChampVolet* pclVolet = pclGetVoletCourant();
  return pclVolet ? &pclVolet->Conteneur() : nullptr;
}

bool CChampOnglet::bAfficheVolet(int32_t n) {
  if (!bVoletSelectionnable(n)) return false;
  SetVoletCourant(n, ox::kPaneReasonProgram);
  return true;
}

bool CChampOnglet::bPeutPrendreFocus() {
  CChampVolet* pclVolet = pclGetVoletCourant();
  return CChampWin32::bPeutPrendreFocus() && pclVolet && pclVolet->bPeutPrendreFocus();
}

bool CChampOnglet::DonneFocus(int32_t nMode, CChamp** ppclCible) {
  CChampVolet* pclVolet = pclGetVoletCourant();
  return pclVolet && pclVolet->DonneFocus(nMode, ppclCible);
}

// ---- Colours

void CChampOnglet::SetCouleurFond(uint32_t nCouleur) {
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  if (!pclStyle) return;
  CCadre& page = pclStyle->cadreVolet;
  CCadre& entete = pclStyle->cadreEntete;
  if (!m_couleursDessinees)
    m_couleursDessinees = CouleursDessinees{page.nCouleurFond,
                                            page.nCouleurLigne,
                                            page.nCouleur2,
                                            entete.nCouleurFond,
                                            entete.nCouleurLigne,
                                            entete.nCouleur2,
                                            pclStyle->nCouleurFondSelection};
  if (bCouleurParDefaut(nCouleur) || nCouleur == ox::kSansCouleur) {
    const CouleursDessinees& d = *m_couleursDessinees;
    page.nCouleurFond = d.nPage;
    page.nCouleurLigne = d.nLignePage;
    page.nCouleur2 = d.nSecondPage;
    entete.nCouleurFond = d.nEntete;
    entete.nCouleurLigne = d.nLigneEntete;
    entete.nCouleur2 = d.nSecondEntete;
    pclStyle->nCouleurFondSelection = d.nSelection;
  } else {
    // Every header and the page share the colour, as they share the face colour by default; the frames' light and
    // dark lines are its lighter and darker shades.
    page.nCouleurFond = entete.nCouleurFond = pclStyle->nCouleurFondSelection = nCouleur;
    for (CCadre* pclCadre : {&page, &entete}) {
      pclCadre->nCouleurLigne = nCouleurNuance2(nCouleur);
      pclCadre->nCouleur2 = nCouleurNuance(nCouleur);
    }
  }
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i)) pclVolet->SetCouleurPage(page.nCouleurFond);
  if (!hGetHwnd()) return;
  InvalidateRect(hGetHwnd(), nullptr, TRUE);
  if (CChampVolet* pclCourant = pclGetVoletListe(nGetVoletCourant()); pclCourant && pclCourant->hGetHwnd())
    RedrawWindow(pclCourant->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

uint32_t CChampOnglet::nGetCouleurPage() {
  const CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  return pclStyle ? pclStyle->cadreVolet.nCouleurFond : ox::kCouleurDefaut;
}

// ---- The value

void CChampOnglet::LitValeurOnglet(CValeur& resultat) {
  if (m_bModeDynamique && !bEtatFenetre()) {
    // While a close event runs, the value names the pane being closed.
    const int32_t n = m_nVoletEvenement >= 0 ? m_nVoletEvenement : nGetVoletCourant();
    CVoletOnglet* pclVolet = pclGetVoletDynamique(n);
    resultat.SetChaine(pclVolet ? pclVolet->sAlias().pszOuVide() : L"");
    return;
  }
  resultat.SetEntier(nGetVoletCourant() + 1);
}

void CChampOnglet::EcritValeurOnglet(const CValeur& valeur) {
  const bool bDynamique = m_bModeDynamique && !bEtatFenetre();
  if (bDynamique && (bTypeValeurGroupe10(valeur) || bTypeValeurGroupe11(valeur))) {
    // A text names a dynamic pane by its alias.
    CValeur porteur;
    const int32_t n = nChercheVoletParAlias(pszValeurEnChaine(valeur, porteur));
    if (n >= 0 && bVoletSelectionnable(n)) SetVoletCourant(n, ox::kPaneReasonProgram);
    return;
  }
  int32_t n = nValeurEntier(valeur);
  if (n == 0 && (EtatAffichage().nEtat & ox::kTabStateFlagNumberFromZero)) n = 1;
  // In the dynamic mode a number selects only a pane of the description.
  if (bDynamique && (!bIndexValide(n - 1) || pclGetVoletDynamique(n - 1))) return;
  if (!bVoletSelectionnable(n - 1)) {
    ErreurAvertissement(this, false, ox::kWarningPaneNotSelectable, n);
    return;
  }
  SetVoletCourant(n - 1, ox::kPaneReasonProgram);
}

// ---- The description

void CChampOnglet::SetOrientation(int32_t nOrientation) {
  m_nOrientation = nOrientation < ox::kStripTop || nOrientation > ox::kStripRight ? ox::kStripTop : nOrientation;
}

void CChampOnglet::SetHauteurOnglet96(int32_t nHauteur96) {
  m_nHauteurOnglet96 = std::max(nHauteur96, 1);
  if (!hGetHwnd()) return;
  Redispose();
  InvalideTout(1, 0);
}

void CChampOnglet::SetModeBandeau(int32_t nMode) {
  m_nModeBandeau = nMode < ox::kStripRows || nMode > ox::kStripScrolling ? ox::kStripRows : nMode;
  // A strip of three headers starts one before the current one; the others start at the first.
  m_nPremierVisible = nGenreBandeau() == ox::kStripThree ? std::max(nGetVoletCourant() - 1, 0) : 0;
  if (!hGetHwnd()) return;
  Redispose();
  InvalideTout(1, 0);
}

void CChampOnglet::SetOngletsParRangee(int32_t nNombre) {
  m_nOngletsParRangee = std::max(nNombre, 0);
  if (!hGetHwnd()) return;
  Redispose();
  InvalideTout(1, 0);
}

void CChampOnglet::ChangeOrientation(int32_t nOrientation, bool bTournePolices) {
  SetOrientation(nOrientation);
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  if (bTournePolices && pclStyle) {
    // The captions read upwards on a strip at the left, downwards on one at the right.
    const int32_t nAngle = m_nOrientation == ox::kStripLeft    ? ox::kTabCaptionAngleLeft
                           : m_nOrientation == ox::kStripRight ? ox::kTabCaptionAngleRight
                                                               : 0;
    pclStyle->styleNormal.police().SetAngle(nAngle);
    pclStyle->styleSelection.police().SetAngle(nAngle);
  }
  if (!hGetHwnd()) return;
  // The header image follows the side, and so do the strip's and the page's places.
  RedemarreAnimationEntete();
  Redispose();
  InvalideTout(1, 0);
}

void CChampOnglet::SauveDescriptionType(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  flux.EcritEntier(ox::kTabVersion);
  flux.EcritEntier(uint32_t(m_nHauteurOnglet96));
  flux.EcritEntier(uint32_t(m_bLargeursInegales));
  flux.EcritEntier(uint32_t(m_nOrientation));
  flux.EcritEntier(uint32_t(m_nOngletsParRangee));
  int32_t nStatiques = 0;
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i)
    if (pclGetVoletListe(i)) ++nStatiques;
  flux.EcritEntier(uint32_t(nStatiques));
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i)) pclVolet->SauveDescriptionVolet(flux, true);
  const ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_nEtatsImage));
  flux.EcritEntier(uint32_t(m_nGenreTransition));
  flux.EcritEntier(uint32_t(m_nModeBandeau));
  flux.EcritEntier(m_bModeDynamique ? 1u : 0u);
  flux.EcritEntier(uint32_t(m_bNouveauVolet));
  flux.EcritEntier(uint32_t(m_bOptionsFermeture));
  flux.EcritEntier(uint32_t(m_nDrapeauDescription));
  ox::EcritTexteCompact(flux, m_sFenetreDefaut);
  ox::EcritTexteCompact(flux, m_sLibelleDefaut);
  flux.EcritEntier(uint32_t(m_bSauveConfiguration));
  flux.EcritEntier(uint32_t(m_bFlottantPermis));
  for (uint32_t nMot : m_nMembresBloques) flux.EcritEntier(nMot);
  flux.EcritEntier(uint32_t(m_nRetrait96));
  flux.EcritEntier(uint32_t(m_nLongueurMax96));
}

void CChampOnglet::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  const uint32_t nVersion = nLitVersion(flux, ox::kTabVersionLowest, ox::kTabVersionHighest);
  m_nHauteurOnglet96 = ox::nLitMotSigne(flux);
  if (m_nHauteurOnglet96 < 1) m_nHauteurOnglet96 = 1;
  m_bLargeursInegales = ox::nLitMotSigne(flux);
  SetOrientation(ox::nLitMotSigne(flux));
  m_nOngletsParRangee = ox::nLitMotSigne(flux);
  if (m_nOngletsParRangee < 0) m_nOngletsParRangee = 0;
  // Each pane's description is at least its version and four words.
  const uint32_t nVolets = ox::nLitNombre(flux, 5 * ox::kRecordWordSize);
  SupprimeTousVolets();
  for (uint32_t i = 0; i < nVolets; ++i) AjouteVoletDescription().ChargeDescriptionVolet(flux);
  if (nVersion < ox::kTabVersionBlock) return;
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (nVersion >= ox::kTabVersionImageStates) {
    m_nEtatsImage = ox::nLitMotSigne(flux);
    if (m_nEtatsImage < 1) m_nEtatsImage = 1;
    if (m_nEtatsImage > 5) m_nEtatsImage = 5;
  }
  if (nVersion >= ox::kTabVersionTransition) m_nGenreTransition = ox::nLitMotSigne(flux);
  if (nVersion >= ox::kTabVersionStripMode) {
    m_nModeBandeau = ox::nLitMotSigne(flux);
    if (m_nModeBandeau < ox::kStripRows || m_nModeBandeau > ox::kStripScrolling) m_nModeBandeau = ox::kStripRows;
  }
  if (nVersion >= ox::kTabVersionDynamic) {
    m_bModeDynamique = ox::nLitMot(flux) != 0;
    m_bNouveauVolet = ox::nLitMotSigne(flux);
    m_bOptionsFermeture = ox::nLitMotSigne(flux);
    m_nDrapeauDescription = ox::nLitMotSigne(flux);
    ox::LitTexte(flux, m_sFenetreDefaut);
    ox::LitTexte(flux, m_sLibelleDefaut);
    m_bSauveConfiguration = ox::nLitMotSigne(flux);
    m_bFlottantPermis = ox::nLitMotSigne(flux);
    for (uint32_t& nMot : m_nMembresBloques) nMot = ox::nLitMot(flux);
    if (m_bModeDynamique && m_nMargeOnglet96 == 0) m_nMargeOnglet96 = ox::kTabMarginDynamic;
  }
  if (nVersion >= ox::kTabVersionIndent) {
    m_nRetrait96 = ox::nLitMotSigne(flux);
    if (m_nRetrait96 < 0) m_nRetrait96 = 0;
  }
  if (nVersion >= ox::kTabVersionMaximumLength) {
    m_nLongueurMax96 = ox::nLitMotSigne(flux);
    if (m_nLongueurMax96 < 0) m_nLongueurMax96 = 0;
  }
  bloc.Ferme();
}

// ---- Properties

const ox::PropertyTable& CChampOnglet::ProprietesClasse() {
  using ox::PropertyChange;
  using ox::PropertyEffect;
  static const ox::PropertyTable table =
      ox::PropertyTable::De<
          CChampOnglet>(CChampStandard::ProprietesClasse(),
                        {
                            // The program's selection raises no change event.
                            {Property::Value, [](CChampOnglet& t, CValeur& resultat) { t.LitValeurOnglet(resultat); },
                             [](CChampOnglet& t, CValeur& valeur) { t.EcritValeurOnglet(valeur); }},
                            // Every pane's controls take it.
                            {Property::Checked,
                             [](CChampOnglet& t, CValeur& resultat) { resultat.SetType1(t.bUnVoletMarque() ? 1 : 0); },
                             [](CChampOnglet& t, CValeur& valeur) {
                               ox::ReferenceSnapshot<CChamp> enfants;
                               t.CollecteDescendants(enfants);
                               for (CChamp* pclEnfant : enfants)
                                 if (pclEnfant->pclGetConteneur() &&
                                     pclEnfant->pclGetConteneur()->Proprietaire().pclGetVoletOnglet())
                                   pclEnfant->bSetProprieteParId(Property::Checked, valeur, nullptr);
                             }},
                            {Property::Image,
                             [](CChampOnglet& t, CValeur& resultat) {
                               resultat.SetChaine(t.m_sImageBandeau.pszOuVide());
                             },
                             [](CChampOnglet& t, CValeur& valeur) {
                               CValeur porteur;
                               t.m_sImageBandeau.Affecte(pszValeurEnChaine(valeur, porteur));
                               t.RedemarreAnimationEntete();
                               t.Redispose();
                               t.InvalideTout(1, 0);
                             }},
                            {Property::ImageStateCount,
                             [](CChampOnglet& t, CValeur& resultat) { resultat.SetEntier(t.m_nEtatsImage); },
                             [](CChampOnglet& t, CValeur& valeur) {
                               int32_t n = nValeurEntier(valeur);
                               t.m_nEtatsImage = n < 1 ? 1 : (n > 5 ? 5 : n);
                               t.Redispose();
                               t.InvalideTout(1, 0);
                             }},
                            // The option word: bit 0x40 says that each header is as long as its own content.
                            {Property::Options,
                             [](CChampOnglet& t, Property propriete, CValeur& resultat) {
                               CChampStandard::ProprietesClasse().Lit(t, propriete, resultat);
                               uint32_t nMot = uint32_t(nValeurEntier(resultat));
                               if (t.m_bLargeursInegales) nMot |= ox::kTabOptionUnevenWidths;
                               resultat.SetEntier(int32_t(nMot));
                             },
                             [](CChampOnglet& t, Property propriete, CValeur& valeur) {
                               t.m_bLargeursInegales =
                                   (uint32_t(nValeurEntier(valeur)) & ox::kTabOptionUnevenWidths) ? 1 : 0;
                               CChampStandard::ProprietesClasse().Ecrit(t, propriete, valeur);
                               t.Redispose();
                             }},
                            {Property::MaximumTabLength,
                             [](CChampOnglet& t, CValeur& resultat) { resultat.SetEntier(t.m_nLongueurMax96); },
                             [](CChampOnglet& t, CValeur& valeur) {
                               const int32_t n = nValeurEntier(valeur);
                               t.m_nLongueurMax96 = n < 0 ? 0 : n;
                               t.Redispose();
                               t.InvalideTout(0, 0);
                             }},
                            {Property::DynamicMode,
                             [](CChampOnglet& t, CValeur& resultat) { resultat.SetType1(t.m_bModeDynamique ? 1 : 0); },
                             [](CChampOnglet& t, CValeur& valeur) {
                               const bool b = bValeurBooleen(valeur) != 0;
                               if (b == t.m_bModeDynamique) return;
                               t.m_bModeDynamique = b;
                               if (b && t.m_nMargeOnglet96 == 0) t.m_nMargeOnglet96 = ox::kTabMarginDynamic;
                               t.Redispose();
                               t.InvalideTout(1, 0);
                             }},
                            {Property::ClosablePanes,
                             [](CChampOnglet& t, CValeur& resultat) {
                               resultat.SetType1(t.m_bOptionsFermeture ? 1 : 0);
                             },
                             [](CChampOnglet& t, CValeur& valeur) {
                               t.m_bOptionsFermeture = bValeurBooleen(valeur) != 0;
                               t.Redispose();
                             }},
                            {Property::NewPaneOffered,
                             [](CChampOnglet& t, CValeur& resultat) { resultat.SetType1(t.m_bNouveauVolet ? 1 : 0); },
                             [](CChampOnglet& t, CValeur& valeur) {
                               t.m_bNouveauVolet = bValeurBooleen(valeur) != 0;
                               t.Redispose();
                             }},
                            {Property::NewPaneWindow,
                             [](CChampOnglet& t, CValeur& resultat) {
                               resultat.SetChaine(t.m_sFenetreDefaut.pszOuVide());
                             },
                             [](CChampOnglet& t, CValeur& valeur) {
                               CValeur porteur;
                               t.m_sFenetreDefaut.Affecte(pszValeurEnChaine(valeur, porteur));
                             }},
                            {Property::NewPaneCaption,
                             [](CChampOnglet& t, CValeur& resultat) {
                               resultat.SetChaine(t.m_sLibelleDefaut.pszOuVide());
                             },
                             [](CChampOnglet& t, CValeur& valeur) {
                               CValeur porteur;
                               t.m_sLibelleDefaut.Affecte(pszValeurEnChaine(valeur, porteur));
                             }},
                            {Property::PaneOption281,
                             [](CChampOnglet& t, CValeur& resultat) { resultat.SetType1(t.m_bFlottantPermis ? 1 : 0); },
                             [](CChampOnglet& t, CValeur& valeur) {
                               t.m_bFlottantPermis = bValeurBooleen(valeur) != 0;
                             }},
                            {Property::SaveConfiguration,
                             [](CChampOnglet& t, CValeur& resultat) {
                               resultat.SetType1(t.m_bSauveConfiguration ? 1 : 0);
                             },
                             [](CChampOnglet& t, CValeur& valeur) {
                               t.m_bSauveConfiguration = bValeurBooleen(valeur) != 0;
                             }},
                            // The value the program stored, else whether the tab has a pane.
                            {Property::UserValue,
                             [](CChampOnglet& t, Property nPropriete, CValeur& resultat) {
                               if (t.ValeurUtilisateur().nType() != 0)
                                 CChampStandard::ProprietesClasse().Lit(t, nPropriete, resultat);
                               else
                                 resultat.SetType1(t.nGetNombreVoletsListe() > 0 ? 1 : 0);
                             },
                             [](CChampOnglet& t, Property nPropriete, CValeur& valeur) {
                               CChampStandard::ProprietesClasse().Ecrit(t, nPropriete, valeur);
                             }},
                            // A tab out of the navigation order that takes no focus still answers its place.
                            {Property::TabNumber,
                             [](CChampOnglet& t, Property nPropriete, CValeur& resultat) {
                               if (!t.Focus().bDansOrdreTab && !t.bPeutPrendreFocus())
                                 resultat.SetEntier(t.Focus().nNumeroOrdre + 1);
                               else
                                 CChampStandard::ProprietesClasse().Lit(t, nPropriete, resultat);
                             },
                             [](CChampOnglet& t, Property nPropriete, CValeur& valeur) {
                               CChampStandard::ProprietesClasse().Ecrit(t, nPropriete, valeur);
                             }},
                            // The headers' captions follow the code page: UTF-8 or the default.
                            {Property::CharacterSet, nullptr,
                             [](CChampOnglet& t, Property nPropriete, CValeur& valeur) {
                               if (CElementStyleOngletBase* pclStyle = t.pclGetStyleOnglet()) {
                                 const int32_t nPage = t.nEntierPropriete(valeur) == kPageCodeUtf8 ? kPageCodeUtf8 : 0;
                                 pclStyle->styleNormal.SetPageCode(nPage);
                                 pclStyle->styleSelection.SetPageCode(nPage);
                               }
                               CChampStandard::ProprietesClasse().Ecrit(t, nPropriete, valeur);
                             }},
                            // The page's colour: -1 for the default colour and for none, else RGB.
                            {Property::BackgroundColour,
                             [](CChampOnglet& t, CValeur& resultat) {
                               const uint32_t nCouleur = t.nGetCouleurPage();
                               resultat.SetEntier(bCouleurParDefaut(nCouleur) || nCouleur == ox::kSansCouleur
                                                      ? ox::kColourReadDefault
                                                      : int32_t(nCouleurRGB(nCouleur)));
                             },
                             [](CChampOnglet& t, Property nPropriete, CValeur& valeur) {
                               CChampStandard::ProprietesClasse().Ecrit(t, nPropriete, valeur);
                             }},
                            // The strip's colour code, kept in its style; 0xFF000001 stands for the control's own.
                            {Property::Colour323,
                             [](CChampOnglet& t, CValeur& resultat) {
                               const CElementStyleOngletBase* pclStyle = t.pclGetStyleOnglet();
                               resultat.SetEntier(
                                   int32_t(pclStyle ? pclStyle->nCouleurFondHeritee : ox::kTabColourFromNextLevel));
                             },
                             [](CChampOnglet& t, CValeur& valeur) {
                               if (CElementStyleOngletBase* pclStyle = t.pclGetStyleOnglet())
                                 pclStyle->nCouleurFondHeritee = uint32_t(nValeurEntier(valeur));
                             },
                             PropertyEffect::Repaint},
                        });
  return table;
}
