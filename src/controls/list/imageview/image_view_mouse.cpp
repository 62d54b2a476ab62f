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
#include "controls/list/imageview/image_view_painter.h"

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
constexpr uint32_t kReloadFromSource = 1;
// Bit 29 of a key message's lParam: Alt is held.
constexpr LPARAM kKeyAltHeld = 1 << 29;
// The row steps that skip rows with attributes.
constexpr uint32_t kStepSelectable = 6;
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
  if (!bPrendFocusAuClic()) return false;
  SetCapture(hWnd);
  m_ptLassoDebut = m_ptLassoCourant = POINT{x, y};
  m_ptDebutClic = m_ptClicCourant = POINT{x, y};
  m_plgLassoApplique = PlageLasso{};
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  m_nLigneClic = nLigne;
  const bool bMulti = bMultiSelectionPossible() && !bSansMulti;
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
  // A drop-down follows the row under the point; between its cells it goes on as the other lists do.
  if (bEstDeroulanteOuPopup() && nLigne >= 0) {
    if (nLigne == m_nLigneSuivie && bEstLigneSelectionnee(nLigne)) return;
    m_nLigneSuivie = nLigne;
    ExecuteAction(&CChampListe::SelectionneSeule, nLigne, 0);
    return;
  }
  if (!m_bSuiviActif) return;
  m_ptLassoCourant = POINT{x, y};
  if (bNonClient) return;
  m_nLigneSuivie = nLigne;
  m_bLassoFormeListe = bAvecShift;
  if (bMultiSelectionPossible() || nLigne < 0) {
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
  if (bMultiSelectionPossible()) {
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

// ---- The keys

void CChampListeImage::ActionCurseurGrille(int64_t nPas) {
  const int64_t nLignes = nGetNbLignes();
  if (nLignes <= 0) return;
  int64_t nCible = -1;
  if (m_nLigneCurseur < 0) {
    nCible = nLigneSuivante(-1, kStepSelectable);
  } else if (m_nPasPageCurseur != 0) {
    nCible = ox::nCiblePageCurseur(m_nLigneCurseur, nPas, nGetParLigne(), nLignes);
  } else {
    nCible = m_nLigneCurseur + nPas;
    if (nCible < 0 || nCible >= nLignes) return;
  }
  // To the nearest row without attributes, the way the caret goes.
  if (nCible >= 0 && bLigneAvecAttributs(nCible))
    nCible = nPas >= 0 ? nLigneSuivante(nCible, kStepSelectable) : nLignePrecedente(nCible, kStepSelectable);
  if (nCible < 0 || nCible >= nLignes) return;
  SetLigneCurseur(nCible, 0);
  AmeneLigneEnVue(nCible, 0);
  AppliqueSelectionCurseur();
}

bool CChampListeImage::bGereToucheGrille(const ox::KeyEvent& evenement) {
  UINT nTouche = evenement.nCodeTouche;
  const bool bCtrl = bToucheBas(VK_CONTROL);
  ToucheEnfonceeLasso();
  if (bGereTouchePressePapier(nTouche)) return true;
  if (bEstDroiteAGauche() && (nTouche == VK_LEFT || nTouche == VK_RIGHT))
    nTouche = nTouche == VK_LEFT ? VK_RIGHT : VK_LEFT;
  if ((evenement.lParam & kKeyAltHeld) && (nTouche == VK_RIGHT || nTouche == VK_LEFT)) {
    TransmetDefilementHorizontal(nTouche == VK_RIGHT ? SB_PAGERIGHT : SB_PAGELEFT, 0);
    return true;
  }
  if (nGetNbLignes() <= 0) return true;
  MetAJourFenetre();
  const bool bSaisie = bEstActif() && !bCtrl;
  const bool bMulti = m_bMultiSelection && !bEstDeroulanteOuPopup();
  const int64_t nParLigne = nGetParLigne();
  // A cell across and a line down, by the fill direction.
  const int64_t nCellule = m_bRemplissageHorizontal ? 1 : m_nNbLignesGrille;
  // In 3D mode a line is one of the scene's bands.
  CPeintreListeImage3D* pclScene = pclGetPeintre3D();
  const int64_t nLigne =
      m_bRemplissageHorizontal ? (pclScene ? pclScene->nElementsParLigne() : m_nNbCellulesParLigne) : 1;
  int64_t nLignesPage = nEtendueDefilement() / std::max(nPasDefilement(), 1);
  if (nLignesPage > 1 && m_bDerniereLignePartielle) --nLignesPage;
  const int64_t nPage = std::max<int64_t>(nLignesPage, 1) * nParLigne;
  const auto curseur = [&](int64_t nPas, bool bPage) {
    m_nPasPageCurseur = bPage ? 1 : 0;
    ExecuteAction(static_cast<ActionListe>(&CChampListeImage::ActionCurseurGrille), nPas, 0);
    m_nPasPageCurseur = 0;
  };
  // Without input, or with Ctrl, the keys scroll by the window's bars: up and down the vertical one, which runs
  // along the lines of cells filled across and along the cells of a column filled downwards; left and right the
  // horizontal one. Each only when its bar has something to scroll.
  RECT client{};
  GetRectClient(client);
  const bool bVerticale = bAscenseurVerticalNecessaire(client.bottom - client.top);
  const bool bHorizontale = bAscenseurHorizontalNecessaire(client.right - client.left);
  const auto defileVertical = [&](int32_t nCode) {
    if (const HWND hWnd = hGetHwnd()) SendMessageW(hWnd, WM_VSCROLL, static_cast<WPARAM>(nCode), 0);
  };
  switch (nTouche) {
    case VK_UP:
    case VK_DOWN:
      if (bSaisie)
        curseur(nTouche == VK_DOWN ? nLigne : -nLigne, false);
      else if (bVerticale)
        defileVertical(nTouche == VK_DOWN ? SB_LINEDOWN : SB_LINEUP);
      break;
    case VK_LEFT:
    case VK_RIGHT:
      if (bSaisie)
        curseur(nTouche == VK_RIGHT ? nCellule : -nCellule, false);
      else if (bHorizontale)
        TransmetDefilementHorizontal(nTouche == VK_RIGHT ? SB_LINERIGHT : SB_LINELEFT, 0);
      break;
    case VK_PRIOR:
    case VK_NEXT:
      if (bSaisie)
        curseur(nTouche == VK_NEXT ? nPage : -nPage, true);
      else if (bVerticale)
        defileVertical(nTouche == VK_NEXT ? SB_PAGEDOWN : SB_PAGEUP);
      break;
    case VK_HOME:
      if (bSaisie)
        ExecuteAction(&CChampListe::ActionPremiereLigne, 0, 0);
      else
        Defile(SB_TOP, 0);
      break;
    case VK_END:
      if (bSaisie)
        ExecuteAction(&CChampListe::ActionDerniereLigne, 0, 0);
      else
        Defile(SB_BOTTOM, 0);
      break;
    case VK_SPACE:
      if (bMulti && m_nLigneCurseur >= 0) ExecuteAction(&CChampListe::BasculeLigne, m_nLigneCurseur, 0);
      break;
    case 'A':
      if (bCtrl && bMulti && bEstActif()) ExecuteAction(&CChampListe::ActionSelectionneTout, 0, 0);
      break;
    default:
      break;
  }
  return true;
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
