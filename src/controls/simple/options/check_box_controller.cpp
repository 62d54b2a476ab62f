#include "controls/simple/options/check_box_controller.h"

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_input.h"
#include "controls/simple/options/check_box.h"
#include "controls/simple/options/radio_button.h"
#include "controls/simple/options/recorded_action.h"
#include "core/system/sent_requests.h"

namespace {
// What the dialog code answers: the control wants the arrows, Tab and Enter itself.
constexpr LRESULT kCodeDialogue = DLGC_BUTTON | DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS;
// The modes of the window's key handling: 1 offers Enter to the window's buttons, 0 moves the focus.
constexpr int32_t kModeToucheOfferte = 1;
constexpr int32_t kModeToucheNavigation = 0;

bool bCtrl() { return GetKeyState(VK_CONTROL) < 0; }
bool bMaj() { return GetKeyState(VK_SHIFT) < 0; }
}  // namespace

CControleurInterrupteur::CControleurInterrupteur(CChampInterrupteur* pclChamp) : CControleurStandard(pclChamp) {}

CControleurInterrupteur::~CControleurInterrupteur() = default;

CChampInterrupteur& CControleurInterrupteur::Champ() const { return *static_cast<CChampInterrupteur*>(m_pclChamp); }

const CControleur::Carte& CControleurInterrupteur::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(BM_GETCHECK, &CControleurInterrupteur::OnGetCheck),
                               Entree(BM_SETCHECK, &CControleurInterrupteur::OnSetCheck),
                               Entree(ox::kMessageOptionState, &CControleurInterrupteur::OnEtatOption),
                               Entree(ox::kMessageOptionShown, &CControleurInterrupteur::OnOptionAffichee),
                               Entree(ox::kMessageOptionValue, &CControleurInterrupteur::OnValeurOption),
                               Entree(WM_GETDLGCODE, &CControleurInterrupteur::OnCodeDialogue),
                               Entree(WM_CONTEXTMENU, &CControleurInterrupteur::OnMenuContextuel),
                               // The system class would toggle and paint its own look on these.
                               Entree(WM_CHAR, &CControleurInterrupteur::OnIgnore),
                               Entree(BM_SETSTATE, &CControleurInterrupteur::OnIgnore),
                               Entree(BM_CLICK, &CControleurInterrupteur::OnIgnore),
                           });
  return carte;
}

// ---- Messages of other modules

LRESULT CControleurInterrupteur::OnGetCheck(WPARAM, LPARAM) {
  if (!m_pclChamp) return 0;
  COptionInterrupteur* pclOption = Champ().pclGetOption(0);
  if (!pclOption) return 0;
  CValeur valeur;
  CRecepteurValeur recepteur(valeur);
  pclOption->LitValeur(recepteur);
  // As a boolean: a three-state option's third state (-1) reads as checked.
  return bValeurBooleen(valeur) ? BST_CHECKED : BST_UNCHECKED;
}

LRESULT CControleurInterrupteur::OnSetCheck(WPARAM wParam, LPARAM) {
  if (!m_pclChamp) return 0;
  CChampInterrupteur& champ = Champ();
  COptionInterrupteur* pclOption = champ.pclGetOption(0);
  if (!pclOption) return 0;
  pclOption->SetValeur(wParam == BST_CHECKED ? ox::kOptionChecked : ox::kOptionUnchecked);
  pclOption->MetAJourEtat(
      {.bSurvol = champ.bSourisDansOption(0), .nRedessin = ox::kRedrawOptionWhole, .bToujours = true});
  return 0;
}

LRESULT CControleurInterrupteur::OnEtatOption(WPARAM wParam, LPARAM) {
  COptionInterrupteur* pclOption = m_pclChamp ? Champ().pclGetOption(int32_t(wParam) - 1) : nullptr;
  return pclOption ? pclOption->nGetEtat() : 1;
}

LRESULT CControleurInterrupteur::OnOptionAffichee(WPARAM wParam, LPARAM) {
  COptionInterrupteur* pclOption = m_pclChamp ? Champ().pclGetOption(int32_t(wParam) - 1) : nullptr;
  return pclOption && pclOption->bAffichee() ? 1 : 0;
}

LRESULT CControleurInterrupteur::OnValeurOption(WPARAM wParam, LPARAM) {
  COptionInterrupteur* pclOption = m_pclChamp ? Champ().pclGetOption(int32_t(wParam) - 1) : nullptr;
  if (!pclOption) return 0;
  CValeur valeur;
  CRecepteurValeur recepteur(valeur);
  pclOption->LitValeur(recepteur);
  return valeur.bEstNumerique() || valeur.nCode() == 1 ? nValeurEntier(valeur) : 0;
}

LRESULT CControleurInterrupteur::OnCodeDialogue(WPARAM, LPARAM) { return kCodeDialogue; }

LRESULT CControleurInterrupteur::OnIgnore(WPARAM, LPARAM) { return 0; }

LRESULT CControleurInterrupteur::OnMenuContextuel(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp) return 0;
  Champ().MemoriseOptionMenu(POINT{int32_t(int16_t(LOWORD(lParam))), int32_t(int16_t(HIWORD(lParam)))});
  return OnContextMenu(wParam, lParam);
}

// ---- Start of service and size

void CControleurInterrupteur::OnInitialisation() {
  CChampInterrupteur& champ = Champ();
  champ.AutoriseAnimationCoche();
  champ.ChargeImageCoche();
  champ.PositionneOptions(true, false);
}

void CControleurInterrupteur::OnLiberation() {
  if (m_pclChamp) {
    Champ().ArreteAnimationCoche();
    if (Champ().bCocheOptionEntiere()) Champ().ReinitialiseImagesOptions();
  }
  CControleurStandard::OnLiberation();
}

ox::Handled CControleurInterrupteur::OnMinuterie(ox::StateEvent& evenement) {
  if (m_pclChamp && Champ().bMinuterieAnimationCoche(uint32_t(evenement.nValeur))) return ox::Handled::Yes;
  return CControleurStandard::OnMinuterie(evenement);
}

ox::Handled CControleurInterrupteur::OnTaille(ox::SizeEvent& evenement) {
  const ox::Handled nResultat = CControleurStandard::OnTaille(evenement);
  if (m_pclChamp && m_pclChamp->hGetHwnd()) Champ().PositionneOptions(true, false);
  return nResultat;
}

LRESULT CControleurInterrupteur::OnContraintTaille(WPARAM wParam, LPARAM lParam) {
  if (!m_pclChamp) return 0;
  // Only rectangles that the library registered for the request are written to.
  auto* prcCadre = reinterpret_cast<RECT*>(lParam);
  auto* prcLimite = reinterpret_cast<RECT*>(wParam);
  if (ox::bRequeteEnregistree(ox::kMessageConstrainSize, prcCadre)) m_pclChamp->AgranditPourCadre(*prcCadre);
  if (ox::bRequeteEnregistree(ox::kMessageConstrainSize, prcLimite)) Champ().AjusteRectangleMin(*prcLimite);
  return 0;
}

bool CControleurInterrupteur::bCurseurEnPoint(int32_t x, int32_t y) {
  if (!m_pclChamp) return false;
  CChampInterrupteur& champ = Champ();
  COptionInterrupteur* pclOption = champ.pclGetOption(champ.nOptionSousPoint(x, y, true));
  if (!pclOption || pclOption->nGetCurseur() == 0) return CControleurStandard::bCurseurEnPoint(x, y);
  const HCURSOR hCurseur = LoadCursorW(nullptr, MAKEINTRESOURCEW(pclOption->nGetCurseur()));
  if (!hCurseur) return CControleurStandard::bCurseurEnPoint(x, y);
  SetCursor(hCurseur);
  return true;
}

// ---- Mouse

ox::Handled CControleurInterrupteur::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampInterrupteur& champ = Champ();
  if (!champ.CChamp::bEstActif()) return ox::Handled::Yes;
  const HWND hWnd = champ.hGetHwnd();
  if (champ.Focus().bFocusAuClic && !champ.bAFocus()) {
    const ox::KeepAlive alive(champ);
    const bool bPris = champ.DonneFocus(ox::kFocusReasonFunction, nullptr);
    if (!alive.Continue() || !IsWindow(hWnd) || !bPris) return ox::Handled::Yes;
  }
  SetCapture(hWnd);
  // A press beside every option leaves none current: the focus mark goes with the press.
  champ.SetOptionCourante(champ.nOptionSousPoint(evenement.x, evenement.y, false), true, true);
  return ox::Handled::Yes;
}

bool CControleurInterrupteur::bDebutRelache() {
  CChampInterrupteur& champ = Champ();
  // The capture goes back whatever the control's state: one made inactive while pressed must not keep the mouse.
  if (GetCapture() == champ.hGetHwnd()) ReleaseCapture();
  if (champ.CChamp::bEstActif()) return true;
  champ.AnnulePression();
  return false;
}

ox::Handled CControleurInterrupteur::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampInterrupteur* pclChamp = &Champ();
  const ox::KeepAlive alive(*pclChamp);
  const HWND hWnd = pclChamp->hGetHwnd();
  if (!bDebutRelache()) return ox::Handled::Yes;
  const int32_t nOption = pclChamp->nOptionSousPoint(evenement.x, evenement.y, false);
  if (nOption != ox::kNoOption) {
    pclChamp->ClicOption(nOption);
    if (!alive.Continue() || !IsWindow(hWnd)) return ox::Handled::Yes;
  }
  const int32_t nCourante = pclChamp->nGetOptionCourante();
  if (COptionInterrupteur* pclOption = pclChamp->pclGetOption(nCourante)) {
    pclOption->MetAJourEtat({.enfonce = false, .bRetient = true, .bSuivi = true, .nRedessin = ox::kRedrawOptionPress});
  }
  return ox::Handled::Yes;
}

ox::Handled CControleurInterrupteur::OnDoubleClicGauche(ox::MouseEvent& evenement) {
  CChampInterrupteur& champ = Champ();
  if (!champ.CChamp::bEstActif()) return ox::Handled::Yes;
  const ox::KeepAlive alive(champ);
  const HWND hWnd = champ.hGetHwnd();
  const ox::Handled nResultat = OnBoutonGaucheEnfonce(evenement);
  if (!alive.Continue() || !IsWindow(hWnd)) return nResultat;
  if (champ.CChamp::bEstActif() || champ.bEstSansSaisie()) champ.DoubleClic(evenement.x, evenement.y);
  return nResultat;
}

ox::Handled CControleurInterrupteur::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampInterrupteur& champ = Champ();
  const bool bActif = champ.CChamp::bEstActif();
  int32_t nSurvol = bActif ? champ.nOptionSousPoint(evenement.x, evenement.y, false) : ox::kNoOption;
  champ.MetAJourBulleOption(champ.nOptionSousPoint(evenement.x, evenement.y, true));
  if (champ.bAvecTheme() && !champ.bCocheOptionEntiere()) nSurvol = ox::kNoOption;
  const int32_t nAncienne = champ.nGetOptionSurvolee();
  if (nSurvol != nAncienne) {
    if (COptionInterrupteur* pclAncienne = champ.pclGetOption(nAncienne))
      pclAncienne->MetAJourEtat({.bSuivi = true, .nRedessin = ox::kRedrawOptionHot});
    champ.SetOptionSurvolee(nSurvol);
  }
  if (COptionInterrupteur* pclSurvol = champ.pclGetOption(champ.nGetOptionSurvolee()))
    pclSurvol->MetAJourEtat({.bSurvol = true, .bSuivi = true, .nRedessin = ox::kRedrawOptionHot});
  const int32_t nCourante = champ.nGetOptionCourante();
  COptionInterrupteur* pclCourante = champ.pclGetOption(nCourante);
  if (bActif && (evenement.wParam & MK_LBUTTON) && pclCourante && pclCourante->bEnfonce()) {
    const bool bDedans = champ.bDansOption(nCourante, POINT{evenement.x, evenement.y});
    pclCourante->MetAJourEtat(
        {.bSurvol = bDedans, .enfonce = true, .bSuivi = true, .nRedessin = ox::kRedrawOptionPress});
  }
  ox::DemandeSortieSouris(champ.hGetHwnd());
  return ox::Handled::Yes;
}

ox::Handled CControleurInterrupteur::OnSourisSortie() {
  CChampInterrupteur& champ = Champ();
  const int32_t nSurvol = champ.nGetOptionSurvolee();
  if (COptionInterrupteur* pclOption = champ.pclGetOption(nSurvol))
    pclOption->MetAJourEtat({.bSuivi = true, .nRedessin = ox::kRedrawOptionHot});
  champ.SetOptionSurvolee(ox::kNoOption);
  return CControleurStandard::OnSourisSortie();
}

// ---- Focus

LRESULT CControleurInterrupteur::OnSetFocus(WPARAM wParam, LPARAM lParam) {
  CChampInterrupteur& champ = Champ();
  // While its owner configures the control for a row, the options stay as the row gave them; the window still
  // hears of the focus.
  COptionInterrupteur* pclCourante = champ.pclGetOption(champ.nGetOptionCourante());
  if (!champ.bChargeParLigne() && (!pclCourante || !pclCourante->bFocus())) {
    const int32_t nPremiere = champ.nOptionSuivante(ox::kNoOption);
    COptionInterrupteur* pclPremiere = champ.pclGetOption(nPremiere);
    if (pclPremiere) champ.SetOptionCourante(nPremiere, pclPremiere->bEnfonce(), false);
  }
  return CControleurStandard::OnSetFocus(wParam, lParam);
}

LRESULT CControleurInterrupteur::OnKillFocus(WPARAM wParam, LPARAM lParam) {
  CChampInterrupteur& champ = Champ();
  const int32_t nCourante = champ.nGetOptionCourante();
  COptionInterrupteur* pclCourante = champ.bChargeParLigne() ? nullptr : champ.pclGetOption(nCourante);
  if (pclCourante) {
    pclCourante->SetFocus(false);
    champ.RedessineOption(nCourante, ox::kRedrawOptionWhole);
    // Losing the focus forgets every press, so that a press never toggles after it.
    for (int32_t i = 0; i < champ.nGetNbOptions(); ++i) {
      COptionInterrupteur& option = *champ.pclGetOption(i);
      if (!option.bEnfonce()) continue;
      option.MetAJourEtat({.bSurvol = champ.bSourisDansOption(i),
                           .enfonce = false,
                           .bRetient = true,
                           .nRedessin = ox::kRedrawOptionWhole,
                           .bToujours = true});
    }
  }
  return CControleurStandard::OnKillFocus(wParam, lParam);
}

// ---- Keyboard

bool CControleurInterrupteur::bToucheAFenetre(ox::KeyEvent& evenement, int32_t nMode) {
  ox::WindowInput* pclFenetre = m_pclChamp ? m_pclChamp->pclGetSaisieFenetreMere() : nullptr;
  return pclFenetre && pclFenetre->bTraiteTouche(evenement.wParam, evenement.lParam, nMode);
}

uint32_t CControleurInterrupteur::nToucheLogique(uint32_t nTouche) {
  if (!m_pclChamp || !m_pclChamp->bEstDroiteAGauche()) return nTouche;
  if (nTouche == VK_LEFT) return VK_RIGHT;
  if (nTouche == VK_RIGHT) return VK_LEFT;
  return nTouche;
}

bool CControleurInterrupteur::bTraiteToucheAvant(ox::KeyEvent& evenement) {
  if (evenement.nMessageTouche != WM_KEYDOWN && evenement.nMessageTouche != WM_SYSKEYDOWN) return false;
  CChampInterrupteur& champ = Champ();
  if (!champ.CChamp::bEstActif()) return false;
  const bool bControle = bCtrl(), bMajuscule = bMaj();
  const uint32_t nTouche = nToucheLogique(evenement.nCodeTouche);
  if (nTouche == VK_RETURN && !bControle && !bMajuscule) {
    const ox::KeepAlive alive(champ);
    if (bToucheAFenetre(evenement, kModeToucheOfferte)) return true;
    if (!alive.Continue()) return true;
  }
  const int32_t nCourante = champ.nGetOptionCourante();
  switch (nTouche) {
    case VK_TAB:
    case VK_RETURN: {
      if (bControle) return true;
      // With no current option (a press beside every option took it away) there is no option to walk from: the key
      // leaves the control, as it does from the last option.
      const int32_t nCible = !champ.pclGetOption(nCourante) ? ox::kNoOption
                             : bMajuscule                   ? champ.nOptionPrecedente(nCourante)
                                                            : champ.nOptionSuivante(nCourante);
      if (!champ.bTabulationOptions() || nCible == ox::kNoOption)
        bToucheAFenetre(evenement, kModeToucheNavigation);
      else
        champ.SetOptionCourante(nCible, false, false);
      return true;
    }
    case VK_SPACE: {
      COptionInterrupteur* pclOption = champ.pclGetOption(nCourante);
      if (pclOption && !pclOption->bEnfonce()) {
        pclOption->MetAJourEtat({.bSurvol = champ.bSourisDansOption(nCourante),
                                 .enfonce = true,
                                 .bRetient = true,
                                 .nRedessin = ox::kRedrawOptionPress,
                                 .bToujours = true});
      }
      return true;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      const bool bColonnes = champ.nGetNbColonnes() > 1;
      int32_t nCible = ox::kNoOption;
      if (nTouche == VK_LEFT)
        nCible = bColonnes ? champ.nOptionColonnePrecedente(nCourante) : champ.nOptionPrecedente(nCourante);
      else if (nTouche == VK_UP)
        nCible = champ.nOptionPrecedente(nCourante);
      else if (nTouche == VK_RIGHT)
        nCible = bColonnes ? champ.nOptionColonneSuivante(nCourante) : champ.nOptionSuivante(nCourante);
      else
        nCible = champ.nOptionSuivante(nCourante);
      if (nCible != ox::kNoOption) champ.SetOptionCourante(nCible, false, false);
      return true;
    }
    default:
      return false;
  }
}

ox::Handled CControleurInterrupteur::OnToucheRelachee(ox::KeyEvent& evenement) {
  CChampInterrupteur* pclChamp = &Champ();
  if (evenement.nCodeTouche != VK_SPACE) return ox::Handled::Yes;
  const int32_t nCourante = pclChamp->nGetOptionCourante();
  COptionInterrupteur* pclOption = pclChamp->pclGetOption(nCourante);
  if (!pclOption || !pclOption->bEnfonce()) return ox::Handled::Yes;
  const ox::KeepAlive alive(*pclChamp);
  pclOption->SetEnfonce(false);
  pclChamp->BasculeOption(nCourante);
  // The action recorder hears of the toggle and may run code that lets the control go.
  if (!alive.Continue()) return ox::Handled::Yes;
  pclOption->MetAJourEtat(
      {.bSurvol = pclChamp->bSourisDansOption(nCourante), .nRedessin = ox::kRedrawOptionPress, .bToujours = true});
  pclChamp->SignaleModification();
  return ox::Handled::Yes;
}

// ---- The radio button

CControleurSelecteur::CControleurSelecteur(CChampSelecteur* pclChamp) : CControleurInterrupteur(pclChamp) {}

CChampSelecteur& CControleurSelecteur::Selecteur() const { return *static_cast<CChampSelecteur*>(m_pclChamp); }

ox::Handled CControleurSelecteur::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampSelecteur* pclChamp = &Selecteur();
  const ox::KeepAlive alive(*pclChamp);
  const HWND hWnd = pclChamp->hGetHwnd();
  if (!bDebutRelache()) return ox::Handled::Yes;
  const int32_t nOption = pclChamp->nOptionSousPoint(evenement.x, evenement.y, false);
  if (pclChamp->pclGetOption(nOption)) {
    CActionEnregistree action(ox::kRecordedRadioSelection, pclChamp, nOption);
    EnregistreActionUtilisateur(action);
  }
  pclChamp->SelectionneOption(nOption, true);
  if (!alive.Continue() || !IsWindow(hWnd)) return ox::Handled::Yes;
  if (pclChamp->bALiaison()) {
    pclChamp->InvalideTout(0, ox::kRedrawOptionPress);
    pclChamp->MetAJourFenetre();
  }
  return ox::Handled::Yes;
}

bool CControleurSelecteur::bTraiteToucheAvant(ox::KeyEvent&) { return false; }

ox::Handled CControleurSelecteur::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  CChampSelecteur& champ = Selecteur();
  if (!champ.CChamp::bEstActif()) return ox::Handled::No;
  return champ.bTraiteClavier(evenement) ? ox::Handled::Yes : ox::Handled::No;
}

ox::Handled CControleurSelecteur::OnToucheRelachee(ox::KeyEvent&) { return ox::Handled::Yes; }

LRESULT CControleurSelecteur::OnSetFocus(WPARAM wParam, LPARAM lParam) {
  CChampSelecteur& champ = Selecteur();
  const int32_t nSelection = champ.nGetSelection();
  if (nSelection > ox::kNoSelection && !champ.bChargeParLigne()) {
    COptionInterrupteur* pclSelection = champ.pclGetOption(nSelection);
    if (!pclSelection || !pclSelection->bFocus()) {
      const int32_t nCochee = champ.nGetOptionCochee();
      const int32_t nDepart = nCochee >= 0 ? nCochee : 0;
      int32_t nCible = ox::kNoOption;
      for (int32_t i = nDepart; i < champ.nGetNbOptions() && nCible == ox::kNoOption; ++i)
        if (champ.pclGetOption(i)->bSelectionnable()) nCible = i;
      if (nCible != ox::kNoOption) {
        const ox::KeepAlive alive(champ);
        champ.SetOptionCourante(nCible, true, false);
        champ.SelectionneOption(nCible, false);
        if (!alive.Continue()) return 0;
      }
    }
  }
  // The group chose its option above: past the check boxes' choice of a first option.
  return CControleurStandard::OnSetFocus(wParam, lParam);  // NOLINT(bugprone-parent-virtual-call)
}
