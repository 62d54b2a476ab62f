// The image view's mouse: a press selects a cell or starts a lasso, the lasso follows the mouse (a block of cells,
// or every row between its corners with Shift), the view scrolls by itself while the mouse is held beyond it, and
// the wheel scrolls by lines at the top and by pages further down.
#include <windows.h>

#include <stdint.h>

#include <algorithm>

#include "controls/base/action_stopwatch.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/list/imageview/image_view.h"

namespace {
// The keys that the event reports, or that were down when it was posted (a message's key state, which some
// systems' synthesised mouse messages leave out of their flags).
bool bShift(const ox::MouseEvent& evenement) { return (evenement.wParam & MK_SHIFT) || GetKeyState(VK_SHIFT) < 0; }
bool bCtrl(const ox::MouseEvent& evenement) { return (evenement.wParam & MK_CONTROL) || GetKeyState(VK_CONTROL) < 0; }
bool bToucheBas(int nTouche) { return (GetAsyncKeyState(nTouche) & 0x8000) != 0; }
// The press's selection options: timed, and with the focus just taken on the caret row.
constexpr uint32_t kPressOptions = ox::kActionUntimed | 0x1;
constexpr uint32_t kPressOptionsFocusTaken = ox::kActionUntimed | 0x5;
constexpr int32_t kPressCategory = 5;
constexpr int32_t kFocusReasonPress = ox::kFocusReasonFunction;
constexpr uint32_t kReloadFromSource = 1;
// The drag scroll's selection is not timed.
constexpr uint32_t kAutoScrollAction = 0x40;
// The modes of `DessineLasso`.
constexpr int32_t kLassoErase = 1;
constexpr int32_t kLassoDraw = 2;
}  // namespace

// ---- The press

bool CChampListeImage::bClicLigne(const ox::MouseEvent& evenement, bool bSansMulti) {
  if (!bModeImage()) return CChampListe::bClicLigne(evenement, false);
  const int32_t x = evenement.x;
  const int32_t y = evenement.y;
  const bool bAvaitFocus = bAFocus();
  const HWND hWnd = hGetHwnd();
  const ox::KeepAlive alive(*this);
  if (bPeutPrendreFocus() && !m_pclComboProprietaire && !bAvaitFocus) {
    if (!DonneFocus(kFocusReasonPress, nullptr) || !alive.Continue() || !IsWindow(hWnd)) return false;
  }
  SetCapture(hWnd);
  m_ptLassoDebut = m_ptLassoCourant = POINT{x, y};
  m_ptDebutClic = m_ptClicCourant = POINT{x, y};
  m_plgLassoApplique = PlageLasso{};
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  m_nLigneClic = nLigne;
  const bool bMulti = m_bMultiSelection && !bSansMulti;
  if ((nLigne < 0 && !bMulti) || (nLigne >= 0 && bLigneAvecAttributs(nLigne))) return true;
  if (m_nModeContenu == ox::kListRowsBound && !m_clLiaison.bFinAtteinte() && m_clLiaison.nGetHauteur() == 0) {
    const int64_t nPremiere = m_nPremiereLigneVisible;
    RafraichitDepuisSource(kReloadFromSource);
    if (nPremiere != 0) return true;
  }
  const bool bEtaitSelectionnee = nLigne >= 0 && bEstLigneSelectionnee(nLigne);
  if (bEtaitSelectionnee) {
    if (bOffreGlisser()) return false;
    if (!bMulti && nLigne == m_nLigneCurseur && bAvaitFocus) return true;
  }
  if (!bMulti) {
    CChronoAction chrono;
    chrono.nCodeAction = ox::kEventListSelection;
    chrono.nCodeSecond = kPressCategory;
    chrono.Demarre(this);
    const uint32_t nOptions = !bAvaitFocus && nLigne == m_nLigneCurseur ? kPressOptionsFocusTaken : kPressOptions;
    ExecuteAction(&CChampListe::SelectionneSeule, nLigne, nOptions);
    chrono.Arrete();
  } else {
    SelectionEtendueImage(evenement, nLigne);
  }
  if (!alive.Continue() || !IsWindow(hWnd)) return false;
  // A press on the picture of a row it just selected drags that row rather than starting a lasso.
  if (!bEtaitSelectionnee && nLigne >= 0 && bPointSurImage(nLigne, x, y) && bOffreGlisser()) return false;
  return true;
}

void CChampListeImage::SelectionEtendueImage(const ox::MouseEvent& evenement, int64_t nLigne) {
  if (nLigne < 0) {
    SetLigneSuivie(-1);
    DessineLasso(kLassoDraw);
    return;
  }
  if (bCtrl(evenement)) {
    SetLigneCurseur(nLigne, 0);
    ExecuteAction(&CChampListe::BasculeLigne, nLigne, 0);
    return;
  }
  if (bShift(evenement)) {
    SetLigneCurseur(nLigne, 0);
    SetLigneSuivie(nLigne);
    ExecuteAction(&CChampListe::SelectionneIntervalle, nLigne, 0);
  } else {
    SetLigneSuivie(nLigne);
    ExecuteAction(&CChampListe::SelectionneSeule, nLigne, 0);
  }
  DessineLasso(kLassoDraw);
}

// ---- The mouse moving and the release

void CChampListeImage::DeplacementSourisImage(bool bGlisse, const ox::MouseEvent& evenement, bool bNonClient) {
  const int32_t x = evenement.x;
  const int32_t y = evenement.y;
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  const bool bAvecShift = bShift(evenement);
  if (!bGlisse && !m_bSuiviActif)
    SurvoleLignePoint(x, y);
  else
    SetLigneSurvolee(-1);
  if (!bGlisse) {
    ArreteSuivi(0);
    m_bLassoFormeListe = 0;
  }
  if (!bEstActif()) return;
  if (bEstDeroulanteOuPopup()) {
    if (nLigne < 0 || (nLigne == m_nLigneSuivie && bEstLigneSelectionnee(nLigne))) return;
    m_nLigneSuivie = nLigne;
    ExecuteAction(&CChampListe::SelectionneSeule, nLigne, 0);
    return;
  }
  if (!m_bSuiviActif) return;
  m_ptLassoCourant = POINT{x, y};
  if (bNonClient) return;
  m_nLigneSuivie = nLigne;
  m_bLassoFormeListe = bAvecShift;
  if (m_bMultiSelection || nLigne < 0) {
    ExecuteAction(bAvecShift ? &CChampListe::SelectionneLasso : &CChampListe::SelectionneLassoGrille, 0, 0);
  } else {
    ExecuteAction(&CChampListe::SelectionneSeule, nLigne, 0);
  }
}

void CChampListeImage::FinLasso() {
  ArreteSuivi(0);
  DessineLasso(kLassoErase);
  m_ptLassoDebut = m_ptLassoCourant = POINT{};
}

// ---- The drag scroll

void CChampListeImage::PasDefilementAuto(int32_t nSens, bool bCtrl) {
  if (!bModeImage()) {
    CChampListe::PasDefilementAuto(nSens, bCtrl);
    return;
  }
  const HWND hWnd = hGetHwnd();
  POINT curseur{};
  GetCursorPos(&curseur);
  if (hWnd) ScreenToClient(hWnd, &curseur);
  m_ptLassoCourant = curseur;
  DessineLasso(kLassoErase);
  int64_t nLigne = nGetLigneEnPoint(curseur.x, curseur.y);
  if (nLigne < 0) nLigne = nLigneEnPointLasso(curseur.x, curseur.y, false);
  const int32_t n = nGetParLigne();
  const int32_t P = nPasDefilement();
  const int64_t F0 = m_nPremiereLigneVisible;
  const bool bArriere = nSens != 0;
  Defile(bArriere ? SB_LINEUP : SB_LINEDOWN, 0);
  const int64_t F = m_nPremiereLigneVisible;
  int64_t nCible = ox::nCibleDefilementAuto(bArriere, nLigne, F, m_nNbLignesAffichees, n);
  if (F != F0) {
    LONG& nAxe = m_bRemplissageHorizontal ? m_ptLassoDebut.y : m_ptLassoDebut.x;
    nAxe += bArriere ? P : -P;
  }
  DessineLasso(kLassoDraw);
  if (bCtrl) return;
  nCible = ox::nRameneDansGrille(nCible, n, nGetNbLignes());
  if (nCible < 0) return;
  if (m_bMultiSelection) {
    ExecuteAction(bToucheBas(VK_SHIFT) ? &CChampListe::SelectionneLasso : &CChampListe::SelectionneLassoGrille, nCible,
                  kAutoScrollAction);
  } else if (!bLigneAvecAttributs(nCible)) {
    ExecuteAction(&CChampListe::SelectionneSeule, nCible, kAutoScrollAction);
  }
  DessineLasso(kLassoErase);
  SetLigneCurseur(nCible, 0);
  DessineLasso(kLassoDraw);
}

// ---- The wheel

void CChampListeImage::MoletteImage(int32_t nPas) {
  if (nGetNbLignes() == 0 || nPas == 0) return;
  RECT client{};
  GetRectClient(client);
  const ox::CapaciteGrille capacite = CalculeCapacite(client.right - client.left, client.bottom - client.top, true);
  int32_t nLignes = m_bRemplissageHorizontal ? capacite.nLignes : capacite.nColonnes;
  if (m_bDerniereLignePartielle) --nLignes;
  nPas = ox::nPasMoletteGrille(nPas, nLignes);
  const int64_t F0 = m_nPremiereLigneVisible;
  DessineLasso(kLassoErase);
  // At the top of the grid a notch moves a line, further down a page.
  const int32_t nCode = nPas > 0 ? (F0 == 0 ? SB_LINEUP : SB_PAGEUP) : (F0 == 0 ? SB_LINEDOWN : SB_PAGEDOWN);
  const ox::KeepAlive alive(*this);
  for (int32_t i = 0; i < abs(nPas) && alive.Continue(); ++i) Defile(nCode, 0);
  if (!alive.Continue()) return;
  const int64_t F = m_nPremiereLigneVisible;
  if (F != F0 && m_bSuiviActif) {
    LONG& nAxe = m_bRemplissageHorizontal ? m_ptLassoDebut.y : m_ptLassoDebut.x;
    nAxe += static_cast<LONG>((F0 - F) / std::max(nGetParLigne(), 1) * nPasDefilement());
  }
  DessineLasso(kLassoDraw);
  MetAJourAscenseurDefilement();
  DemarreChargement();
}

// ---- Shift during a lasso

void CChampListeImage::ToucheRelacheeImage() {
  if (!m_bSuiviActif || !m_bLassoFormeListe) return;
  if (!bToucheBas(VK_SHIFT)) m_bLassoFormeListe = 0;
  m_plgLassoApplique = PlageLasso{};
  ExecuteAction(&CChampListe::SelectionneLassoGrille, 0, 0);
}

void CChampListeImage::ToucheEnfonceeLasso() {
  if (!m_bSuiviActif || m_bLassoFormeListe) return;
  if (bToucheBas(VK_SHIFT)) m_bLassoFormeListe = 1;
  m_plgLassoApplique = PlageLasso{};
  ExecuteAction(&CChampListe::SelectionneLasso, 0, 0);
}
