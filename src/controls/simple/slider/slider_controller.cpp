#include "controls/simple/slider/slider_controller.h"

#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/simple/slider/slider.h"

namespace {
// The slider wants the arrow keys.
constexpr LRESULT kCodeDialogue = DLGC_WANTARROWS;
}  // namespace

CControleurPotentiometre::CControleurPotentiometre(CChampPotentiometre* pclCurseur) : CControleurStandard(pclCurseur) {}

CControleurPotentiometre::~CControleurPotentiometre() = default;

CChampPotentiometre& CControleurPotentiometre::Curseur() const {
  return *static_cast<CChampPotentiometre*>(m_pclChamp);
}

CControleur::Gestionnaire CControleurPotentiometre::pfnGetGestionnaire(UINT nMessage) {
  switch (nMessage) {
    case WM_ERASEBKGND:
      return static_cast<Gestionnaire>(&CControleurPotentiometre::OnEffaceFond);
    case WM_GETDLGCODE:
      return static_cast<Gestionnaire>(&CControleurPotentiometre::OnCodeDialogue);
    case WM_SYSCOLORCHANGE:
      return static_cast<Gestionnaire>(&CControleurPotentiometre::OnCouleursSysteme);
    case WM_CHAR:
    case BM_SETSTATE:
    case BM_SETCHECK:
    case BM_SETSTYLE:
      return static_cast<Gestionnaire>(&CControleurPotentiometre::OnIgnore);
    default:
      return CControleurStandard::pfnGetGestionnaire(nMessage);
  }
}

LRESULT CControleurPotentiometre::OnIgnore(WPARAM, LPARAM) { return 0; }
LRESULT CControleurPotentiometre::OnEffaceFond(WPARAM, LPARAM) { return 1; }
LRESULT CControleurPotentiometre::OnCodeDialogue(WPARAM, LPARAM) { return kCodeDialogue; }

LRESULT CControleurPotentiometre::OnCouleursSysteme(WPARAM, LPARAM) {
  if (m_pclChamp) Curseur().Curseur().RechargeCouleurs();
  return 0;
}

int32_t CControleurPotentiometre::nPositionAxe(const ox::MouseEvent& evenement) const {
  return Curseur().bVertical() ? evenement.y : evenement.x;
}

void CControleurPotentiometre::DemarreRepetition(int32_t nDelai) {
  const HWND hWnd = m_pclChamp ? m_pclChamp->hGetHwnd() : nullptr;
  if (!hWnd) return;
  if (m_bRepetition) ArreteRepetition();
  m_nMinuterie =
      SetTimer(hWnd, ox::kSliderRepeatTimer, static_cast<UINT>(nDelai > 0 ? nDelai : USER_TIMER_MINIMUM), nullptr);
  m_bRepetition = true;
}

void CControleurPotentiometre::ArreteRepetition() {
  m_bRepetition = false;
  if (m_nMinuterie && m_pclChamp && m_pclChamp->hGetHwnd()) KillTimer(m_pclChamp->hGetHwnd(), m_nMinuterie);
  m_nMinuterie = 0;
}

void CControleurPotentiometre::Abandonne() {
  const HWND hWnd = m_pclChamp ? m_pclChamp->hGetHwnd() : nullptr;
  const bool bEtaitEnfonce = m_bGlisse || m_bRepetition;
  if (hWnd && GetCapture() == hWnd) ReleaseCapture();
  m_bGlisse = false;
  ArreteRepetition();
  if (bEtaitEnfonce && hWnd) InvalidateRect(hWnd, nullptr, TRUE);
}

int32_t CControleurPotentiometre::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  if (!m_pclChamp || !m_pclChamp->bSaisieAutorisee()) return ox::kEventStop;
  CChampPotentiometre& curseur = Curseur();
  const HWND hWnd = curseur.hGetHwnd();
  if (!hWnd) return ox::kEventStop;
  const ox::KeepAlive alive(curseur);
  if (curseur.bPeutPrendreFocus() && !curseur.bAFocus()) {
    if (!curseur.DonneFocus(ox::kFocusReasonFunction, nullptr)) return ox::kEventStop;
    if (!alive.Continue() || !IsWindow(hWnd)) return ox::kEventStop;
  }
  const int32_t p = nPositionAxe(evenement);
  SetCapture(hWnd);
  const RECT& r = curseur.GetRectCurseur();
  const bool bSurCurseur =
      evenement.x >= r.left && evenement.x < r.right && evenement.y >= r.top && evenement.y < r.bottom;
  if (!bSurCurseur) {
    const int32_t nValeurPoint = curseur.nValeurDepuisPosition(p);
    const int32_t nValeur = curseur.Plage().Valeur();
    m_nCible = nValeurPoint;
    DemarreRepetition(curseur.nGetDelaiInitial());
    if (p < curseur.nPositionDepuisValeur() && nValeurPoint < nValeur) {
      m_nDirection = -1;
      curseur.ModifieValeur(int64_t(nValeur) - 1);
    } else if (p >= curseur.nPositionDepuisValeur() && nValeurPoint > nValeur) {
      m_nDirection = 1;
      curseur.ModifieValeur(int64_t(nValeur) + 1);
    }
    // The event's code may have closed the window, or let the slider go.
    if (!alive.Continue() || !curseur.hGetHwnd()) return ox::kEventStop;
  } else {
    m_bGlisse = true;
    curseur.SetDecalagePrise(p - curseur.nPositionDepuisValeur());
  }
  // Greyed by the event's code: the press is over.
  if (!curseur.bSaisieAutorisee()) {
    Abandonne();
    return ox::kEventStop;
  }
  curseur.InvalideRect(nullptr, true);
  UpdateWindow(hWnd);
  return ox::kEventStop;
}

void CControleurPotentiometre::Relache() {
  if (!m_pclChamp) return;
  const HWND hWnd = m_pclChamp->hGetHwnd();
  if (hWnd && GetCapture() == hWnd) ReleaseCapture();
  m_bGlisse = false;
  if (m_bRepetition) ArreteRepetition();
  if (hWnd) {
    m_pclChamp->InvalideRect(nullptr, true);
    UpdateWindow(hWnd);
  }
}

int32_t CControleurPotentiometre::OnBoutonGaucheRelache(ox::MouseEvent&) {
  if (!m_pclChamp) return ox::kEventStop;
  // A control that lost its input still lets the mouse go.
  if (!m_pclChamp->bSaisieAutorisee()) {
    Abandonne();
    return ox::kEventStop;
  }
  Relache();
  return ox::kEventStop;
}

int32_t CControleurPotentiometre::OnSourisDeplacee(ox::MouseEvent& evenement) {
  if (!m_pclChamp) return ox::kEventStop;
  if (m_pclChamp->bSaisieAutorisee() && m_pclChamp->hGetHwnd()) {
    CChampPotentiometre& curseur = Curseur();
    const int32_t p = nPositionAxe(evenement);
    if (m_bRepetition) {
      const int32_t t = curseur.nValeurDepuisPosition(p);
      if ((m_nDirection > 0 && t < curseur.Plage().Valeur()) || (m_nDirection < 0 && t > curseur.Plage().Valeur()))
        m_nDirection = -m_nDirection;
      m_nCible = t;
    }
    if (m_bGlisse) {
      const ox::KeepAlive alive(curseur);
      const int32_t q = p - curseur.nGetDecalagePrise();
      int32_t nValeur;
      if (q <= curseur.nGetDebutPiste())
        nValeur = curseur.Plage().Minimum();
      else if (q >= curseur.nGetFinPiste())
        nValeur = curseur.Plage().Maximum();
      else
        nValeur = curseur.nValeurDepuisPosition(q);
      curseur.ModifieValeur(nValeur);
      if (!alive.Continue() || !curseur.hGetHwnd()) return ox::kEventStop;
    }
  }
  SurvolDebut();
  return ox::kEventStop;
}

int32_t CControleurPotentiometre::OnMolette(ox::WheelEvent& evenement) {
  if (!m_pclChamp || !m_pclChamp->bSaisieAutorisee()) return ox::kEventStop;
  if (bOnMoletteAvant(evenement)) return ox::kEventStop;
  CChampPotentiometre& curseur = Curseur();
  const HWND hWnd = curseur.hGetHwnd();
  if (!hWnd) return ox::kEventStop;
  RECT interieur{};
  GetClientRect(hWnd, &interieur);
  const POINT point{evenement.x, evenement.y};
  if (!PtInRect(&interieur, point)) {
    if (m_bTransmission) return ox::kEventStop;
    const ox::KeepAlive alive(curseur);
    m_bTransmission = true;
    CChamp* pclFenetre = curseur.pclGetChampFenetreMere();
    if (CControleur* pclControleur = pclFenetre ? pclFenetre->pclGetControleur() : nullptr)
      pclControleur->OnMouseWheel(evenement.wParam, evenement.lParam);
    if (alive.Continue()) m_bTransmission = false;
    return ox::kEventStop;
  }
  if (GetCapture() == hWnd) return ox::kEventStop;
  const int64_t s = evenement.nDelta > 0 ? 1 : -1;
  curseur.ModifieValeur(int64_t(curseur.Plage().Valeur()) - s * curseur.Plage().Pas());
  return ox::kEventStop;
}

int32_t CControleurPotentiometre::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  if (!m_pclChamp || !m_pclChamp->bSaisieAutorisee()) return ox::kEventContinue;
  CChampPotentiometre& curseur = Curseur();
  // In 64 bits: a page step near either end of the integers must reach the bound, not wrap round.
  const int64_t v = curseur.Plage().Valeur();
  const bool bVertical = curseur.bVertical();
  const int64_t nSens = curseur.bEstDroiteAGauche() ? -1 : 1;
  switch (evenement.nCodeTouche) {
    case VK_RIGHT:
      if (!bVertical) curseur.ModifieValeur(v + nSens);
      break;
    case VK_LEFT:
      if (!bVertical) curseur.ModifieValeur(v - nSens);
      break;
    case VK_UP:
      if (bVertical) curseur.ModifieValeur(v - 1);
      break;
    case VK_DOWN:
      if (bVertical) curseur.ModifieValeur(v + 1);
      break;
    case VK_HOME:
      curseur.ModifieValeur(curseur.Plage().Minimum());
      break;
    case VK_END:
      curseur.ModifieValeur(curseur.Plage().Maximum());
      break;
    case VK_PRIOR:
      curseur.ModifieValeur(v - curseur.Plage().Pas());
      break;
    case VK_NEXT:
      curseur.ModifieValeur(v + curseur.Plage().Pas());
      break;
    default:
      break;
  }
  return ox::kEventStop;
}

int32_t CControleurPotentiometre::OnMinuterie(ox::StateEvent& evenement) {
  if (!m_pclChamp || static_cast<UINT_PTR>(evenement.nValeur) != ox::kSliderRepeatTimer) return ox::kEventContinue;
  if (!m_pclChamp->bSaisieAutorisee()) {
    Abandonne();
    return ox::kEventStop;
  }
  if (!m_bRepetition) return ox::kEventStop;
  CChampPotentiometre& curseur = Curseur();
  const HWND hWnd = curseur.hGetHwnd();
  if (GetCapture() != hWnd || GetKeyState(VK_LBUTTON) >= 0) {
    ox::MouseEvent vide;
    return OnBoutonGaucheRelache(vide);
  }
  const int64_t v = curseur.Plage().Valeur();
  if ((m_nDirection > 0 && v + 1 <= m_nCible) || (m_nDirection < 0 && v - 1 >= m_nCible)) {
    DemarreRepetition(curseur.nGetIntervalle());
    curseur.ModifieValeur(v + m_nDirection);
  } else {
    curseur.ModifieValeur(m_nCible);
  }
  return ox::kEventStop;
}

int32_t CControleurPotentiometre::OnTaille(ox::SizeEvent& evenement) {
  const int32_t nResultat = CControleurStandard::OnTaille(evenement);
  if (m_pclChamp) Curseur().CalculeDisposition();
  return nResultat;
}
