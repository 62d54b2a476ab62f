// The scroll-bar sub-controls of a control: where they sit in its non-client area and how their need is asked.
#include "controls/base/control_scroll_bars.h"

#include <algorithm>

#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/controller.h"
#include "controls/base/standard_control.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/frames/frame_style.h"

namespace {
// Moves of a bar: no Z-order, activation or owner Z-order change, no redraw, no changing message.
constexpr UINT kBarMoveFlags = SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;
constexpr int32_t kBarUnderPointHorizontal = 2;
constexpr int32_t kBarUnderPointVertical = 1;
constexpr int32_t kReadingLeftToRight = 1;
constexpr int32_t kReadingRightToLeft = 2;
constexpr int32_t kBarDisabledState = 4;
constexpr int32_t kNoRange = -1;
constexpr int32_t kHitHorizontalScroll = HTHSCROLL;
constexpr int32_t kHitVerticalScroll = HTVSCROLL;

// A bar's window already shown at the rectangle (in its parent's client area): moving it there again changes nothing,
// and a list that refreshes after each row it is given would pay a trip to the window manager for every row.
bool bBarreDejaPlacee(HWND hBarre, const RECT& rc) {
  if (!(GetWindowLongW(hBarre, GWL_STYLE) & WS_VISIBLE)) return false;
  const HWND hParent = GetParent(hBarre);
  // A mirrored parent counts from the right: its rectangles are not compared here.
  if (!hParent || (GetWindowLongW(hParent, GWL_EXSTYLE) & WS_EX_LAYOUTRTL)) return false;
  RECT actuel{};
  if (!GetWindowRect(hBarre, &actuel)) return false;
  MapWindowPoints(HWND_DESKTOP, hParent, reinterpret_cast<POINT*>(&actuel), 2);
  return EqualRect(&actuel, &rc) != FALSE;
}

// A window's rectangle in its parent's client area, from its screen rectangle: a mirrored parent counts from the
// right, so the corners are mapped one by one and the rectangle put back in order.
RECT RectDansParent(HWND hParent, RECT ecran) {
  POINT coins[2]{{ecran.left, ecran.top}, {ecran.right, ecran.bottom}};
  ScreenToClient(hParent, &coins[0]);
  ScreenToClient(hParent, &coins[1]);
  return RECT{std::min(coins[0].x, coins[1].x), std::min(coins[0].y, coins[1].y), std::max(coins[0].x, coins[1].x),
              std::max(coins[0].y, coins[1].y)};
}

// Moves a bar's window to the rectangle without redrawing anything there and then. When the bar really moves, or
// comes out of hiding, both places are painted again later: the bar at its new place, which would otherwise show the
// pixels that were there, and, when it was shown, the part of its parent that it covered and no longer does, which
// would otherwise keep the bar's old picture. A bar moved to where it already stood is left valid: a control read
// right to left places its bars again at each refresh.
void DeplaceBarre(HWND hBarre, const RECT& rc, UINT nDrapeaux) {
  const HWND hParent = GetParent(hBarre);
  const bool bCachee = !(GetWindowLongW(hBarre, GWL_STYLE) & WS_VISIBLE);
  RECT avant{};
  const bool bAvant = GetWindowRect(hBarre, &avant) != FALSE;
  const bool bMontree = hParent && bAvant && IsWindowVisible(hBarre);
  SetWindowPos(hBarre, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, nDrapeaux | SWP_SHOWWINDOW);
  RECT apres{};
  const bool bApres = GetWindowRect(hBarre, &apres) != FALSE;
  const bool bDeplacee = !bAvant || !bApres || !EqualRect(&avant, &apres);
  if (IsWindowVisible(hBarre) && (bCachee || bDeplacee)) InvalidateRect(hBarre, nullptr, FALSE);
  if (!bMontree || !bDeplacee || IsRectEmpty(&avant)) return;
  const RECT ancien = RectDansParent(hParent, avant);
  const RECT actuel = bApres ? RectDansParent(hParent, apres) : rc;
  const ox::GdiObject<HRGN> decouvert(CreateRectRgnIndirect(&ancien));
  const ox::GdiObject<HRGN> nouveau(CreateRectRgnIndirect(&actuel));
  if (CombineRgn(decouvert.get(), decouvert.get(), nouveau.get(), RGN_DIFF) != NULLREGION)
    InvalidateRgn(hParent, decouvert.get(), TRUE);
}

// Moves the bar across to its rectangle when it shows: a hidden one stays hidden.
void ReplaceBarreHorizontaleMontree(CChamp& champ) {
  CChamp* pclBarre = champ.pclGetBarreDefilement(ox::kScrollBarHorizontal);
  if (pclBarre && pclBarre->hGetHwnd() && pclBarre->EtatAffichage().bVisible) champ.PlaceBarreHorizontale();
}
}  // namespace

bool CChamp::bBesoinBarreHorizontale(int32_t /*nLargeurClient*/) { return false; }
bool CChamp::bBesoinBarreVerticale(int32_t /*nHauteurClient*/) { return false; }
bool CChamp::bBarreHorizontaleActive(int32_t /*nLargeurClient*/) { return false; }
bool CChamp::bBarreVerticaleNecessaire() { return bBesoinBarreVerticale(m_geometrie.nHauteurClient); }
CChamp* CChamp::pclGetBarreDefilement(int32_t /*nGenre*/) { return nullptr; }

CChamp* CChampStandard::pclGetBarreDefilement(int32_t nGenre) {
  if (nGenre == ox::kScrollBarHorizontal) return m_pclBarreHorizontale;
  if (nGenre == ox::kScrollBarVertical) return m_pclBarreVerticale;
  return nullptr;
}

int32_t CChamp::nGetPlageBarre(int32_t nGenre) {
  CChamp* pclBarre = pclGetBarreDefilement(nGenre);
  if (!pclBarre || pclBarre->EtatAffichage().nEtat == kBarDisabledState) return kNoRange;
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
  if (!pclBarre->hGetHwnd() || !GetScrollInfo(pclBarre->hGetHwnd(), SB_CTL, &info)) return 0;
  return std::max(info.nMax - info.nMin + 1, 0);
}

int32_t CChamp::nGetPlageBarreVerticale() { return nGetPlageBarre(ox::kScrollBarVertical); }

int32_t CChamp::nGetPlageBarreHorizontale() { return nGetPlageBarre(ox::kScrollBarHorizontal); }

int32_t CChamp::nLargeurBarreVerticale() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (pclBarre && pclBarre->bFenetreVisible()) return std::max(pclBarre->Geometrie().nLargeur, 0);
  return std::max(MulDiv(GetSystemMetrics(SM_CXVSCROLL), nGetDpi(1), nGetDpiSysteme(1)), 0);
}

int32_t CChamp::nHauteurBarreHorizontale() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarHorizontal);
  if (pclBarre && pclBarre->bFenetreVisible()) return std::max(pclBarre->Geometrie().nHauteur, 0);
  return std::max(MulDiv(GetSystemMetrics(SM_CYHSCROLL), nGetDpi(1), nGetDpiSysteme(1)), 0);
}

bool CChamp::bLectureDroiteAGauche() {
  switch (m_geometrie.nOrdreLecture) {
    case kReadingRightToLeft:
      return true;
    case kReadingLeftToRight:
      return false;
    default:
      break;
  }
  // The internal window that holds the control answers first, then the window.
  CChamp* pclFenetreInterne = nullptr;
  if (pclGetProprietaireLecture(0, pclFenetreInterne) && pclFenetreInterne != this)
    return pclFenetreInterne->bLectureDroiteAGauche();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return pclFenetre && pclFenetre != this && pclFenetre->bLectureDroiteAGauche();
}

void CChamp::GetRectBarreVerticale(RECT& rc) {
  RECT interieur{0, 0, m_geometrie.nLargeur, m_geometrie.nHauteur};
  AjusteRectCadre(interieur);
  const LONG w = interieur.right - interieur.left;
  const LONG h = interieur.bottom - interieur.top;
  const int32_t nLargeur = nLargeurBarreVerticale();
  // Read right to left on a window that is not mirrored, the bar goes to the left.
  if (bLectureDroiteAGauche() && !bEstDroiteAGauche()) {
    rc = RECT{-nLargeur, 0, 0, h};
    return;
  }
  rc = RECT{w - nLargeur, 0, w, h};
}

void CChamp::GetRectBarreHorizontale(RECT& rc) {
  rc = RECT{};
  if (!pclGetBarreDefilement(ox::kScrollBarHorizontal)) return;
  RECT interieur{0, 0, m_geometrie.nLargeur, m_geometrie.nHauteur};
  AjusteRectCadre(interieur);
  const LONG w = interieur.right - interieur.left;
  const LONG h = interieur.bottom - interieur.top;
  rc = RECT{0, h - nHauteurBarreHorizontale(), w, h};
  // The upright bar's window would stand over the right end of this one, arrow included: while it shows, this bar
  // stops where it begins, and the upright bar keeps the corner. Placed outside on the left, it covers nothing.
  CChamp* pclVerticale = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (!pclVerticale || !pclVerticale->EtatAffichage().bVisible || !pclVerticale->hGetHwnd() ||
      !bBarreVerticaleNecessaire())
    return;
  if (bLectureDroiteAGauche() && !bEstDroiteAGauche()) return;
  rc.right = std::max<LONG>(rc.left, w - nLargeurBarreVerticale());
}

void CChamp::RetireBarreClient(RECT& rc, bool& bBarre) {
  bBarre = bBesoinBarreVerticale(rc.bottom - rc.top);
  if (!bBarre) return;
  const int32_t nLargeur = nLargeurBarreVerticale();
  if (bLectureDroiteAGauche() && !bEstDroiteAGauche()) {
    rc.left += nLargeur;
  } else {
    rc.right -= nLargeur;
  }
}

void CChamp::GetRectContenu(uint32_t nOptions, RECT& rc) {
  const RECT taille{0, 0, m_geometrie.nLargeur, m_geometrie.nHauteur};
  if (const CCadre* pclCadre = pclGetCadre())
    pclCadre->GetRectInterieur(taille, &rc);
  else
    rc = taille;
  bool bVerticale = false;
  int32_t nLargeur = 0;
  if (nOptions & ox::kContentKeepsVerticalBar) {
    RECT copie = rc;
    RetireBarreClient(copie, bVerticale);
    nLargeur = copie.right - copie.left;
  } else {
    RetireBarreClient(rc, bVerticale);
    nLargeur = rc.right - rc.left;
  }
  if (!bBesoinBarreHorizontale(nLargeur)) return;
  rc.bottom -= nHauteurBarreHorizontale();
  // A bar already taken off is not taken off twice; the shorter height may call for one that was not needed.
  if (!(nOptions & ox::kContentRecheckVertical) || (bVerticale && !(nOptions & ox::kContentKeepsVerticalBar))) return;
  RetireBarreClient(rc, bVerticale);
}

int32_t CChamp::nTestBarres(POINT point) {
  POINT cadre{};
  GetDecalageCadre(cadre);
  RECT rc{};
  if (bBesoinBarreHorizontale(m_geometrie.nLargeurClient) && pclGetBarreDefilement(ox::kScrollBarHorizontal)) {
    GetRectBarreHorizontale(rc);
    OffsetRect(&rc, cadre.x, cadre.y);
    if (PtInRect(&rc, point)) return kHitHorizontalScroll;
  }
  if (bBesoinBarreVerticale(m_geometrie.nHauteurClient) && pclGetBarreDefilement(ox::kScrollBarVertical)) {
    GetRectBarreVerticale(rc);
    OffsetRect(&rc, cadre.x, cadre.y);
    if (PtInRect(&rc, point)) return kHitVerticalScroll;
  }
  return 0;
}

// Making the bars.

CChamp* CChamp::pclCreeBarreDefilement(bool bVerticale) {
  CObjet* pclObjet = nullptr;
  if (FAILED(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::ScrollBar), &pclObjet)) || !pclObjet)
    return nullptr;
  CChamp* pclBarre = pclObjet->pclGetChamp();
  if (!pclBarre) {
    pclObjet->nLibereReference();
    return nullptr;
  }
  pclBarre->PrepareBarreIntegree(bVerticale);
  return pclBarre;
}

void CChamp::AttacheBarreDefilement(CChamp*& pclBarre, CChamp* pclNouvelle) {
  if (pclBarre && pclBarre != pclNouvelle) pclBarre->nLibereReference();
  pclBarre = pclNouvelle;
  if (!pclNouvelle) return;
  // A sub-control: the control owns it, places it and tells it its changes.
  pclNouvelle->SetProprietaire(this);
  pclNouvelle->Hierarchie().pclFenetreMere = m_hierarchie.pclFenetreMere;
  pclNouvelle->EtatAffichage().nDrapeauxFenetre |= ox::kWindowFlagSubControl;
}

CChamp* CChampStandard::pclCreeBarreDefilement(bool bVerticale) {
  CChamp*& pclBarre = bVerticale ? m_pclBarreVerticale : m_pclBarreHorizontale;
  if (pclBarre) return pclBarre;
  AttacheBarreDefilement(pclBarre, CChamp::pclCreeBarreDefilement(bVerticale));
  // A new bar takes its look from the control, as after a description is read.
  if (pclBarre) ChargeBarreDefilement(pclBarre);
  return pclBarre;
}

void CChamp::ChargeBarreDefilement(CChamp* /*pclBarre*/) {}

bool CChamp::bThemeActif() {
  // The themes library is loaded at run time: a system without it has no themes.
  using IsAppThemedFn = BOOL(WINAPI*)();
  static const IsAppThemedFn pfnThemee = [] {
    HMODULE hTheme = GetModuleHandleW(L"uxtheme.dll");
    if (!hTheme) hTheme = LoadLibraryW(L"uxtheme.dll");
    return hTheme ? reinterpret_cast<IsAppThemedFn>(reinterpret_cast<void*>(GetProcAddress(hTheme, "IsAppThemed")))
                  : nullptr;
  }();
  return pfnThemee && pfnThemee();
}

// Showing, placing and enabling.

void CChamp::ActualiseBarreVerticale(bool bForce) {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (!pclBarre) pclBarre = pclCreeBarreDefilement(true);
  HWND hWnd = hGetHwnd();
  if (!pclBarre || !hWnd) return;
  if (!pclBarre->hGetHwnd()) CreeFenetreBarre(*pclBarre, true);
  if (!pclBarre->EtatAffichage().bVisible) {
    // Shown here: a bar that was hidden in its place is not moved below, and would stay hidden.
    pclBarre->EtatAffichage().bVisible = true;
    if (HWND hBarre = pclBarre->hGetHwnd()) ShowWindow(hBarre, SW_SHOWNA);
  }
  PlaceBarreVerticale(bForce);
  // The bar across ends where this one begins.
  ReplaceBarreHorizontaleMontree(*this);
}

void CChamp::CreeFenetreBarre(CChamp& barre, bool bVerticale) {
  const bool bAvant = SetEnCreation(true);
  barre.SetEnCreation(true);
  SendMessageW(hGetHwnd(), ox::kMessageScrollBarUpdate, bVerticale ? 1 : 0, reinterpret_cast<LPARAM>(&barre));
  barre.SetEnCreation(false);
  SetEnCreation(bAvant);
  // A new child window goes below its siblings: the bar goes above the control's other child windows, which would
  // otherwise cover it wherever they reach its strip (a looper's live row spans the client's width).
  if (HWND hBarre = barre.hGetHwnd(); hBarre && GetParent(hBarre) == hGetHwnd())
    SetWindowPos(hBarre, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void CChamp::PlaceBarreVerticale(bool bForce) {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (!pclBarre) return;
  RECT rc{};
  GetRectBarreVerticale(rc);
  ox::ControlGeometry& b = pclBarre->Geometrie();
  const bool bMemeTaille = b.nLargeur == rc.right - rc.left && b.nHauteur == rc.bottom - rc.top;
  UINT nDrapeaux = kBarMoveFlags;
  if (bMemeTaille && !bForce) {
    const bool bMemePlace = b.nX == rc.left && b.nY == rc.top;
    if (bMemePlace && m_hierarchie.pclFenetreMere && !bFenetreMarquee() && !bLectureDroiteAGauche()) return;
    nDrapeaux |= SWP_NOSIZE;
  }
  b.nX = rc.left;
  b.nY = rc.top;
  b.nLargeur = rc.right - rc.left;
  b.nHauteur = rc.bottom - rc.top;
  if (HWND hBarre = pclBarre->hGetHwnd(); hBarre && !bBarreDejaPlacee(hBarre, rc)) DeplaceBarre(hBarre, rc, nDrapeaux);
}

void CChamp::MiseAJourBarreVerticale(bool bForce) {
  if (bBarreVerticaleNecessaire()) {
    ActualiseBarreVerticale(bForce);
  } else {
    MasqueBarreVerticale();
  }
}

void CChamp::MasqueBarreVerticale() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (!pclBarre) return;
  HWND hWnd = hGetHwnd();
  if (!bEstSuspendu() && pclBarre->hGetHwnd()) pclBarre->DetruitFenetre();
  if (hWnd) EnableScrollBar(hWnd, SB_VERT, ESB_DISABLE_BOTH);
  if (pclBarre->EtatAffichage().bVisible) {
    pclBarre->EtatAffichage().bVisible = false;
    if (HWND hBarre = pclBarre->hGetHwnd()) ShowWindow(hBarre, SW_HIDE);
  }
  // The bar across takes back the corner.
  ReplaceBarreHorizontaleMontree(*this);
}

void CChamp::ActualiseBarresDefilement(bool /*bHorizontale*/) {
  HWND hWnd = hGetHwnd();
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarHorizontal);
  if (!bBesoinBarreHorizontale(m_geometrie.nLargeurClient)) {
    if (pclBarre && pclBarre->EtatAffichage().bVisible) {
      pclBarre->EtatAffichage().bVisible = false;
      if (HWND hBarre = pclBarre->hGetHwnd()) ShowWindow(hBarre, SW_HIDE);
    }
    // The window's own bar, already gone, is left alone: each change of its style redraws the whole frame.
    if (hWnd && (GetWindowLongW(hWnd, GWL_STYLE) & WS_HSCROLL)) {
      EnableScrollBar(hWnd, SB_HORZ, ESB_DISABLE_BOTH);
      SetWindowLongW(hWnd, GWL_STYLE, GetWindowLongW(hWnd, GWL_STYLE) & ~WS_HSCROLL);
    }
    return;
  }
  if (!pclBarre) pclBarre = pclCreeBarreDefilement(false);
  if (!pclBarre || !hWnd) return;
  if (!pclBarre->hGetHwnd()) CreeFenetreBarre(*pclBarre, false);
  pclBarre->EtatAffichage().bVisible = true;
  ActiveBarre(pclBarre, SB_HORZ, bBarreHorizontaleActive(m_geometrie.nLargeurClient));
  PlaceBarreHorizontale();
}

void CChamp::PlaceBarreHorizontale() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarHorizontal);
  if (!pclBarre) return;
  RECT rc{};
  GetRectBarreHorizontale(rc);
  ox::ControlGeometry& b = pclBarre->Geometrie();
  b.nX = rc.left;
  b.nY = rc.top;
  b.nLargeur = rc.right - rc.left;
  b.nHauteur = rc.bottom - rc.top;
  if (HWND hBarre = pclBarre->hGetHwnd(); hBarre && !bBarreDejaPlacee(hBarre, rc))
    DeplaceBarre(hBarre, rc, kBarMoveFlags);
}

void CChamp::ActiveBarre(CChamp* pclBarre, int32_t nGenre, bool bActive) {
  if (!pclBarre) return;
  const int32_t nEtat = bActive ? ox::kStateActive : ox::kStateGreyed;
  if (pclBarre->EtatAffichage().nEtat != nEtat) pclBarre->EtatAffichage().nEtat = nEtat;
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  GeleRegion(0);
  EnableScrollBar(hWnd, nGenre, bActive ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  DegeleRegion();
}

void CChamp::GeleRegion(int32_t nMode) {
  HWND hWnd = hGetHwnd();
  ox::ControlGeometry& g = m_geometrie;
  if (!hWnd || bAbandonne() || !bThemeActif() || g.bRegionGelee || !IsWindowVisible(hWnd)) return;
  HRGN hRegion = nullptr;
  if (nMode == 0) {
    hRegion = CreateRectRgn(0, 0, 0, 0);
  } else {
    // A window region is in window coordinates: the client rectangle moves by the frame around it.
    RECT client{};
    GetClientRect(hWnd, &client);
    RECT fenetre{};
    GetWindowRect(hWnd, &fenetre);
    POINT origine{0, 0};
    ClientToScreen(hWnd, &origine);
    OffsetRect(&client, origine.x - fenetre.left, origine.y - fenetre.top);
    hRegion = CreateRectRgnIndirect(&client);
  }
  // The window owns the region from here.
  SetWindowRgn(hWnd, hRegion, FALSE);
  g.bRegionGelee = true;
  g.nModeRegion = nMode;
}

void CChamp::DegeleRegion() {
  if (!m_geometrie.bRegionGelee) return;
  if (HWND hWnd = hGetHwnd()) SetWindowRgn(hWnd, nullptr, FALSE);
  m_geometrie.bRegionGelee = false;
}

// Painting.

void CChamp::PeintBarre(CContexteDessin& contexte, CChamp* pclBarre) {
  if (bSansPeintureBarres() || !pclBarre || !pclBarre->hGetHwnd() || !pclBarre->EtatAffichage().bVisible) return;
  POINT cadre{};
  GetDecalageCadre(cadre);
  const ox::ControlGeometry& b = pclBarre->Geometrie();
  const int x = b.nX + cadre.x + contexte.nOrigineX;
  const int y = b.nY + cadre.y + contexte.nOrigineY;
  // Moved from where the device context stands: a buffer or a print may have its own origin already.
  const ox::ShiftedOrigin origine(contexte.hDC, x, y);
  const RECT zone{0, 0, b.nLargeur, b.nHauteur};
  CContexteDessin local(contexte.hDC, POINT{0, 0}, contexte.nDrapeaux);
  if (bEstDroiteAGauche() && !(pclBarre->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::ColumnType41) &&
                               !pclBarre->Hierarchie().pclProprietaire)) {
    // Painted unmirrored into a buffer, then copied back unmirrored where the bar's leftmost pixel falls in the
    // mirrored context: its last column. The copy goes through a left-to-right layout, as a mirrored copy that
    // keeps bitmaps does not land on the same pixel everywhere.
    CDoubleTampon tampon(contexte.hDC, zone);
    SetLayout(tampon.hDC, 0);
    CContexteDessin dansTampon(tampon.hDC, POINT{0, 0}, contexte.nDrapeaux);
    pclBarre->PeintContenu(dansTampon);
    POINT gauche{b.nLargeur - 1, 0};
    LPtoDP(contexte.hDC, &gauche, 1);
    const DWORD nDisposition = GetLayout(contexte.hDC);
    SetLayout(contexte.hDC, 0);
    DPtoLP(contexte.hDC, &gauche, 1);
    BitBlt(contexte.hDC, gauche.x, gauche.y, b.nLargeur, b.nHauteur, tampon.hDC, 0, 0, SRCCOPY);
    SetLayout(contexte.hDC, nDisposition);
  } else if (!bPeintBarresDirectement()) {
    CDoubleTampon tampon(contexte.hDC, zone);
    CContexteDessin dansTampon(tampon.hDC, POINT{0, 0}, contexte.nDrapeaux);
    pclBarre->PeintContenu(dansTampon);
    tampon.Restitue();
  } else {
    pclBarre->PeintContenu(local);
  }
}

void CChamp::PeintBarreVerticale(CContexteDessin& contexte) {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (!pclBarre || !pclBarre->hGetHwnd()) return;
  RECT rc{};
  GetRectBarreVerticale(rc);
  AjouteDecalageCadre(rc);
  contexte.DecaleRect(rc);
  if (!RectVisible(contexte.hDC, &rc)) return;
  PeintBarre(contexte, pclBarre);
  pclBarre->CadreModifie(0, 0);
}

void CChamp::PeintBarreHorizontale(CContexteDessin& contexte) {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarHorizontal);
  if (!pclBarre || !pclBarre->hGetHwnd()) return;
  RECT horizontale{};
  GetRectBarreHorizontale(horizontale);
  AjouteDecalageCadre(horizontale);
  RECT visible = horizontale;
  contexte.DecaleRect(visible);
  if (!RectVisible(contexte.hDC, &visible)) return;
  PeintBarre(contexte, pclBarre);
  pclBarre->CadreModifie(0, 0);
  if (!bBarreVerticaleNecessaire()) return;
  // The square where the two bars meet takes the control's background, where the upright bar does not run down
  // into it: its bottom arrow, painted before, stays whole.
  RECT verticale{};
  GetRectBarreVerticale(verticale);
  AjouteDecalageCadre(verticale);
  const RECT coin{verticale.left, std::max(horizontale.top, verticale.bottom), verticale.right, horizontale.bottom};
  if (IsRectEmpty(&coin)) return;
  uint32_t nCouleur = ox::kCouleurDefaut;
  GetCouleurFond(nCouleur);
  if (bCouleurParDefaut(nCouleur)) nCouleur = ox::kCouleurFondFenetre;
  contexte.RemplitRect(coin, nCouleur);
}

namespace {

// Paints one scroll bar at once into the control's whole window, or leaves it to the next paint when a redraw is
// already asked for.
void RedessineBarre(CChamp& champ, CChamp* pclBarre) {
  HWND hWnd = champ.hGetHwnd();
  if (!hWnd || !pclBarre || champ.bSansPeintureBarres()) return;
  if (champ.bRedessinDemande()) {
    InvalidateRect(hWnd, nullptr, FALSE);
    return;
  }
  const ox::WindowDc hdc = ox::WindowDc::Whole(hWnd);
  CContexteDessin contexte(hdc.get(), POINT{0, 0}, 0);
  champ.PeintBarre(contexte, pclBarre);
}

}  // namespace

void CChamp::RedessineBarreVerticale() { RedessineBarre(*this, pclGetBarreDefilement(ox::kScrollBarVertical)); }

void CChamp::RedessineBarreHorizontale() { RedessineBarre(*this, pclGetBarreDefilement(ox::kScrollBarHorizontal)); }

// Positions and the native scroll information.

bool CChamp::bBarreVerticaleVisible() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  return pclBarre && pclBarre->hGetHwnd() && IsWindowVisible(pclBarre->hGetHwnd());
}

bool CChamp::bBarreHorizontaleVisible() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarHorizontal);
  return pclBarre && pclBarre->hGetHwnd() && IsWindowVisible(pclBarre->hGetHwnd());
}

int32_t CChamp::nGetPositionBarreVerticale() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
  return pclBarre && pclBarre->hGetHwnd() && GetScrollInfo(pclBarre->hGetHwnd(), SB_CTL, &info) ? info.nPos : 0;
}

int32_t CChamp::nGetPositionBarreHorizontale() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarHorizontal);
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
  return pclBarre && pclBarre->hGetHwnd() && GetScrollInfo(pclBarre->hGetHwnd(), SB_CTL, &info) ? info.nPos : 0;
}

void CChamp::SetPositionBarre(int32_t nGenre, int32_t nPosition) {
  if (nGenre != ox::kScrollBarHorizontal && nGenre != ox::kScrollBarVertical) return;
  CChamp* pclBarre = pclGetBarreDefilement(nGenre);
  if (pclBarre && pclBarre->hGetHwnd()) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPosition, 0};
    SetScrollInfo(pclBarre->hGetHwnd(), SB_CTL, &info, FALSE);
  }
  if (HWND hWnd = hGetHwnd())
    SendMessageW(hWnd, nGenre == ox::kScrollBarHorizontal ? WM_HSCROLL : WM_VSCROLL,
                 MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(nPosition)), 0);
}

int32_t CChamp::nLitInfoDefilement(int32_t nGenre, UINT nMasque, SCROLLINFO& info) {
  info = SCROLLINFO{sizeof(SCROLLINFO), nMasque, 0, 0, 0, 0, 0};
  HWND hWnd = hGetHwnd();
  return hWnd ? GetScrollInfo(hWnd, nGenre, &info) : 0;
}

bool CChamp::bInfoDefilementIdentique(int32_t nGenre, CChamp* pclBarre) {
  if (!pclBarre || !hGetHwnd() || !pclBarre->hGetHwnd()) return true;
  SCROLLINFO propre{}, barre{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  nLitInfoDefilement(nGenre, SIF_ALL, propre);
  GetScrollInfo(pclBarre->hGetHwnd(), SB_CTL, &barre);
  // Only a bar whose range exceeds its page shows its values.
  if (static_cast<int32_t>(propre.nPage) >= propre.nMax - propre.nMin + 1) return true;
  return propre.nMin == barre.nMin && propre.nMax == barre.nMax && propre.nPage == barre.nPage &&
         propre.nPos == barre.nPos && propre.nTrackPos == barre.nTrackPos;
}

void CChamp::SynchroniseBarre(int32_t nGenre, CChamp* pclBarre) {
  if (!pclBarre || !hGetHwnd()) return;
  SCROLLINFO info{};
  const bool bEtaitVisible = pclBarre->EtatAffichage().bVisible;
  // The bar across ends where the upright bar begins, and takes back the corner when it goes.
  const auto replaceHorizontale = [&] {
    if (nGenre == SB_VERT && pclBarre->EtatAffichage().bVisible != bEtaitVisible) ReplaceBarreHorizontaleMontree(*this);
  };
  if (!nLitInfoDefilement(nGenre, SIF_ALL, info)) {
    pclBarre->EtatAffichage().bVisible = false;
    if (HWND hBarre = pclBarre->hGetHwnd()) ShowWindow(hBarre, SW_HIDE);
    replaceHorizontale();
    return;
  }
  const bool bDefile = static_cast<int32_t>(info.nPage) < info.nMax - info.nMin + 1 &&
                       !(info.nMin == 0 && info.nMax == 0 && info.nPage == 0);
  if (bDefile) {
    if (pclBarre->EtatAffichage().nEtat != ox::kStateActive) pclBarre->SetEtat(ox::kStateActive);
    if (!pclBarre->EtatAffichage().bVisible) {
      pclBarre->EtatAffichage().bVisible = true;
      if (HWND hBarre = pclBarre->hGetHwnd()) ShowWindow(hBarre, SW_SHOWNA);
    }
  } else {
    // A range that fits its page disables the bar rather than hiding it.
    info.fMask |= SIF_DISABLENOSCROLL;
    pclBarre->SetEtat(ox::kStateGreyed);
  }
  if (HWND hBarre = pclBarre->hGetHwnd())
    SendMessageW(hBarre, SBM_SETSCROLLINFO, FALSE, reinterpret_cast<LPARAM>(&info));
  replaceHorizontale();
}

void CChamp::SynchroniseBarreHorizontale() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarHorizontal);
  if (pclBarre && bBesoinBarreHorizontale(m_geometrie.nLargeurClient)) SynchroniseBarre(SB_HORZ, pclBarre);
}

void CChamp::SynchroniseBarreVerticale() {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (pclBarre && bBarreVerticaleNecessaire()) SynchroniseBarre(SB_VERT, pclBarre);
}

void CChamp::SynchroniseBarres() {
  SynchroniseBarreHorizontale();
  SynchroniseBarreVerticale();
}

int32_t CChamp::nBarreSousPoint(int32_t x, int32_t y) {
  POINT point{x, y};
  RetireDecalageCadre(point);
  const auto contient = [&point](CChamp* pclBarre) {
    RECT rc{};
    pclBarre->GetRectangle(rc);
    return PtInRect(&rc, point) != FALSE;
  };
  CChamp* pclHorizontale = pclGetBarreDefilement(ox::kScrollBarHorizontal);
  if (pclHorizontale && bBesoinBarreHorizontale(m_geometrie.nLargeurClient) && contient(pclHorizontale))
    return kBarUnderPointHorizontal;
  CChamp* pclVerticale = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (pclVerticale && bBarreVerticaleNecessaire() && contient(pclVerticale)) return kBarUnderPointVertical;
  return 0;
}
