// The list's native window: its class and styles, when its scroll bars are needed, their ranges and positions (the
// vertical range reaches the native bar through one posted message per burst of changes), moving the window's
// pixels, and which parts are redrawn after a resize or a change of one row.
#include <stdint.h>

#include <algorithm>
#include <limits>
#include <utility>

#include <ox220obj/private_messages.h>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/keep_alive.h"
#include "controls/base/paint_options.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "controls/list/list/list_recent.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/system/owned_handle.h"
#include "draw/elements/list_element.h"

namespace {
// A native scroll bar holds 32-bit positions: past them, positions count hundred-thousands of rows.
constexpr int64_t kBarPositionsMax = 0x7FFFFFFF;
constexpr int64_t kRowsPerBarPosition = 100000;
// The styles that the list decides itself, cleared from the base's proposal first.
constexpr DWORD kStylesListePropres =
    LBS_MULTIPLESEL | LBS_OWNERDRAWFIXED | LBS_MULTICOLUMN | LBS_EXTENDEDSEL | WS_VSCROLL;
// The selection styles, the disabled-but-shown vertical bar and the bar itself.
constexpr DWORD kStylesListe = WS_VSCROLL | LBS_DISABLENOSCROLL | LBS_EXTENDEDSEL | LBS_MULTIPLESEL;
constexpr int32_t kTypeLooper = 30;
// Invalidation modes.
constexpr uint32_t kRedessinBande = 0x80;
// A focus change: the caret row is invalidated as a focus update, without the display effect of a buffered paint.
constexpr uint32_t kRedessinFocusLigne = 0x4 | ox::kInvalidateBufferedNoEffect;
// The text formatting marker: a row holding it is laid out from the client width.
constexpr wchar_t kMarqueFormatage[] = {0x1B, L'C', 0};

CChampAscenseur* pclAscenseur(CChampListe& liste, int32_t nGenre) {
  CChamp* pclBarre = liste.pclGetBarreDefilement(nGenre);
  return pclBarre && pclBarre->bEstAscenseur() ? static_cast<CChampAscenseur*>(pclBarre) : nullptr;
}

// Whether part of `zone` (client coordinates) is hidden on the screen, so that its pixels cannot be moved: a
// control drawn above the list over it, or what the window's visible region leaves out of it (a sibling, a window
// above, a child inside it). The list's own child windows beside the zone, its scroll bars, hide none of it.
bool bZoneMasquee(CChampListe& liste, HWND hWnd, const RECT& zone) {
  RECT ecran = zone;
  MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&ecran), 2);
  if (liste.bRecouvertParDessus(ecran)) return true;
  const ox::WindowDc hdc(hWnd);
  if (!hdc) return false;
  IntersectClipRect(hdc.get(), zone.left, zone.top, zone.right, zone.bottom);
  RECT boite{};
  const int nGenre = GetClipBox(hdc.get(), &boite);
  return nGenre != SIMPLEREGION || !EqualRect(&boite, &zone);
}

int32_t nBorne32(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

// ---- Class and styles

void CChampListe::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampWin32::AjusteStyles(nStyle, nStyleEtendu);
  nStyle &= ~kStylesListePropres;
  nStyle |= LBS_NOINTEGRALHEIGHT;
  nStyle |= bMultiColonne() ? LBS_OWNERDRAWFIXED : LBS_OWNERDRAWVARIABLE;
  nStyle |= kStylesListe;
  if (bMultiColonne()) nStyle |= LBS_MULTICOLUMN;
  if (nGetType() == ox::nIdType(ox::ControlType::Table)) nStyle |= WS_CLIPCHILDREN;
  if (bLectureDroiteAGauche()) nStyleEtendu |= WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT;
  if (m_pclSaisieProprietaire) {
    // The pop-up list of an edit floats above its window.
    nStyleEtendu |= WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    nStyle |= WS_CHILD;
  }
}

void CChampListe::EnvoieLargeurColonne() {
  HWND hWnd = hGetHwnd();
  if (!hWnd || !bMultiColonne()) return;
  // Straight to the system's list procedure: the control's own handling would take it as a request.
  ProcDefaut(hWnd, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(nGetLargeurColonne()), 0);
  Invalide(nullptr, 0);
}

// ---- Bar modes and needs

void CChampListe::SetModeAscenseur(int32_t nMode, bool bVertical) {
  (bVertical ? m_nModeAscenseurVertical : m_nModeAscenseurHorizontal) = nMode;
  if (!hGetHwnd()) return;
  SetWindowPos(hGetHwnd(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RecalculeAffichage(0, nullptr);
  Rafraichit();
  MetAJourAscenseurHorizontal();
}

int32_t CChampListe::nGetModeAscenseur(bool bVertical) const {
  return bVertical ? m_nModeAscenseurVertical : m_nModeAscenseurHorizontal;
}

bool CChampListe::bPoigneeRedimensionnement() { return bEstDeroulanteOuPopup() && bEstEnPopup(); }

bool CChampListe::bBarreHorizontaleCoin() {
  return pclGetBarreDefilement(ox::kScrollBarHorizontal) &&
         (bBarreAffichee(ox::kScrollBarHorizontal) || bAscenseurHorizontalNecessaire(Geometrie().nLargeurClient));
}

bool CChampListe::bBarreVerticaleCoin() {
  return pclGetBarreDefilement(ox::kScrollBarVertical) &&
         (bBarreAffichee(ox::kScrollBarVertical) || bBarreVerticaleNecessaire());
}

RECT CChampListe::RectCoinPoignee() {
  // The grip's square, widened to the bars' corner: as wide as the upright bar when it shows, as high as the bar
  // across when it shows.
  RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (client.right <= 0 && client.bottom <= 0 && hGetHwnd()) GetClientRect(hGetHwnd(), &client);
  const int32_t g = nDpiDepuis96(ox::kListGripSize);
  const int32_t w = bBarreVerticaleCoin() ? std::max(g, nLargeurBarreVerticale()) : g;
  const int32_t h = bBarreHorizontaleCoin() ? std::max(g, nHauteurBarreHorizontale()) : g;
  return RECT{client.right - w, client.bottom - h, client.right, client.bottom};
}

void CChampListe::GetRectBarreVerticale(RECT& rc) {
  CChampWin32::GetRectBarreVerticale(rc);
  // The grip of a resizable drop-down lies in the bottom-right corner, under the bar's end: its own square, or the
  // bars' corner when the bar across shows.
  if (!bPoigneeRedimensionnement()) return;
  const int32_t g = nDpiDepuis96(ox::kListGripSize);
  const int32_t h = bBarreHorizontaleCoin() ? std::max(g, nHauteurBarreHorizontale()) : g;
  rc.bottom = std::max(rc.top, rc.bottom - h);
}

void CChampListe::GetRectBarreHorizontale(RECT& rc) {
  CChampWin32::GetRectBarreHorizontale(rc);
  // The bar across of a resizable drop-down stops at the grip's corner: beside the upright bar, or the grip's side.
  // The corner is at the client's right, as the grip's hit area and the client's room are; a list read right to
  // left is laid out mirrored, so its corner is drawn at the left without a branch here.
  if (!bPoigneeRedimensionnement() || IsRectEmpty(&rc)) return;
  const int32_t g = nDpiDepuis96(ox::kListGripSize);
  const int32_t w = bBarreVerticaleCoin() ? std::max(g, nLargeurBarreVerticale()) : g;
  RECT verticale{};
  CChampWin32::GetRectBarreVerticale(verticale);
  rc.right = std::max(rc.left, std::min<LONG>(rc.right, verticale.right - w));
}

void CChampListe::SetAscenseurVisible(bool bVertical, bool bVisible) {
  SetModeAscenseur(bVisible ? ox::kListBarAlways : ox::kListBarNever, bVertical);
}

bool CChampListe::bAscenseurVerticalNecessaire(int32_t nHauteur) {
  if (bEnGrille()) return bBesoinBarreVerticale(nHauteur);
  if (bMultiColonne() || m_nModeAscenseurVertical == ox::kListBarNever) return false;
  if (m_nModeAscenseurVertical == ox::kListBarAlways) return true;
  RECT client{};
  GetRectClient(client);
  if (bEstDeroulanteOuPopup() && m_nLargeurContenu > client.right - client.left) return true;
  // A looper with content shows its bar while the window that holds it is shown for editing.
  if (nGetTypeChamp() == kTypeLooper && m_nModeContenu != ox::kListRowsInMemory)
    if (CChamp* pclFenetre = pclGetChampFenetreMere(); pclFenetre && pclFenetre->bEtatFenetre()) return true;
  if (m_nDecalagePixels != 0) return true;
  return bLignesDepassent(nHauteur - nBandePoigneeSousBarre());
}

bool CChampListe::bLignesDepassent(int32_t nHauteur) {
  if (nHauteur <= 0 || nGetNbLignes() == 0) return false;
  // A closed drop-down shows no rows.
  if (bEstDeroulanteOuPopup() && !(hGetHwnd() && IsWindowVisible(hGetHwnd()))) return false;
  if (bParcoursSansFinActif()) return true;
  int32_t nAffichees = 0;
  int32_t nPage = 0;
  bool bPartielle = false;
  CalculeLignesVisibles(nHauteur, m_nPremiereLigneVisible, nAffichees, nPage, bPartielle);
  if (m_nPremiereLigneVisible > 0 || m_nDecalagePixels != 0) return true;
  // Rows that the list places itself (lines of several rows, each group starting a line under its header) are not
  // counted against a page of rows: their laid-out height is.
  if (bPlaceSesLignes()) return nHauteurAvant(-1) > nHauteur;
  const int64_t N = nGetNbLignesDefilement();
  // The page counts every row it spans, hidden ones too; the rows counted for scrolling are the rows shown.
  const int64_t nDansPage = bAvecGroupes() ? nLignesDansHauteur(m_nPremiereLigneVisible) : nPage;
  return N > nDansPage || (N == nDansPage && bPartielle);
}

bool CChampListe::bAscenseurHorizontalNecessaire(int32_t nLargeur) {
  if (bEnGrille()) return bBesoinBarreHorizontale(nLargeur);
  if (m_nModeAscenseurHorizontal == ox::kListBarNever) return false;
  if (m_nModeAscenseurHorizontal == ox::kListBarAlways) return true;
  return bContenuDepasse(nLargeur);
}

bool CChampListe::bContenuDepasse(int32_t nLargeur) {
  if (!bMultiColonne()) return bLargeurContenuDepasse(nLargeur);
  return static_cast<int64_t>(nGetLignesParColonne()) * m_nNbColonnes < nGetNbLignes();
}

// ---- The vertical range and position

void CChampListe::GetBornesDefilement(int64_t& nMax, int32_t& nPage) {
  RECT client{};
  GetRectClient(client);
  if (bDefilementPixelActif()) {
    nMax = nHauteurContenuBornee(std::numeric_limits<int64_t>::max());
    nPage = client.bottom - client.top;
    return;
  }
  // The entries of the recent-selection band count above the rows.
  int64_t N = nGetNbLignesAvecHistorique();
  const int64_t nPremiere = m_nPremiereLigneVisible;
  const bool bPartielle = m_bDerniereLignePartielle != 0;
  // The range never cuts off the current first row.
  if (nPremiere > 0 && nPremiere + m_nNbLignesPage > N) {
    N = nPremiere + m_nNbLignesPage;
    if (bPartielle && N > 1) --N;
  }
  if (N == 0) N = 1;
  int64_t nLignesPage = m_nNbLignesPage;
  if (bPartielle && nLignesPage > 1) --nLignesPage;
  nMax = N - 1;
  if (bAvecGroupes()) {
    // Rows hidden in folded groups take no place on the bar, and the page holds the rows shown from the first.
    nMax = std::max<int64_t>(N - nCompteLignesMasquees(nGetNbLignes()) - 1, 0);
    nLignesPage = nLignesDansHauteur(nPremiere);
    if (bPartielle && nLignesPage > 1) --nLignesPage;
  }
  if (nMax > kBarPositionsMax) {
    nMax /= kRowsPerBarPosition;
    nLignesPage = std::max<int64_t>(nLignesPage / kRowsPerBarPosition, 1);
  }
  nPage = static_cast<int32_t>(nLignesPage);
}

void CChampListe::DemandeMajAscenseurVertical() {
  if (bEnGrille()) {
    MetAJourAscenseursGrille();
    return;
  }
  int64_t nMax = 0;
  int32_t nPage = 0;
  GetBornesDefilement(nMax, nPage);
  if (CChampAscenseur* pclBarre = pclAscenseur(*this, ox::kScrollBarVertical))
    pclBarre->SetBornes(0, nBorne32(nMax), nPage);
  HWND hWnd = hGetHwnd();
  if (!hWnd || bEstSuspendu()) return;
  // One update serves a burst of requests: the frame over the bar is repainted when any of them asked for it.
  if (!m_bCadreBarreInchange) m_bMajCadrePostee = 1;
  if (m_bMajAscenseurPostee) return;
  m_bMajAscenseurPostee = 1;
  PostMessageW(hWnd, ox::kMessageListScrollRangeUpdate, 0, 0);
}

void CChampListe::AppliqueMajAscenseurVertical() {
  // A grid keeps its bars itself.
  if (bEnGrille()) return;
  if (!m_bMajAscenseurPostee) return;
  m_bMajAscenseurPostee = 0;
  const bool bCadre = std::exchange(m_bMajCadrePostee, 0) != 0;
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  int64_t nMax = 0;
  int32_t nPage = 0;
  GetBornesDefilement(nMax, nPage);
  // The system's own bar is never shown: the client area covers its place and the list's bar is drawn inside it.
  // Redrawn, the system would paint it right of the client area, over the frame's right side.
  SetScrollRange(hWnd, SB_VERT, 0, nBorne32(nMax), FALSE);
  SetScrollPos(hWnd, SB_VERT, nGetPositionDefilement(), FALSE);
  if (bCadre) RepeintCadreSurBarreNative();
}

void CChampListe::GriseAscenseurVertical(CChampAscenseur& barre, bool bGrise) {
  if (!bGrise && barre.EtatAffichage().nEtat != ox::kStateGreyed) return;
  barre.EtatAffichage().nEtat = bGrise ? ox::kStateGreyed : ox::kStateActive;
  if (const HWND hWnd = hGetHwnd()) EnableScrollBar(hWnd, SB_VERT, bGrise ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
  RepeintCadreSurBarreNative();
  if (!bGrise) barre.Invalide(nullptr, 0);
}

void CChampListe::RepeintCadreSurBarreNative() {
  const HWND hWnd = hGetHwnd();
  // A grid keeps its bars itself; a hidden or suspended list paints its frame when it shows.
  if (!hWnd || bEnGrille() || !IsWindowVisible(hWnd) || bEstSuspendu() || bSansCadre()) return;
  const ox::WindowDc hdc = ox::WindowDc::Whole(hWnd);
  if (hdc) PeintNonClient(hdc.get(), 0, 0);
}

int32_t CChampListe::nGetPositionDefilement() {
  if (bDefilementPixelActif()) {
    // The pixel top of the first row plus its offset.
    return nBorne32(nHauteurAvant(m_nPremiereLigneVisible) + m_nDecalagePixels);
  }
  // The recent-selection band's entries scrolled out of view count before the first row.
  int64_t nPosition = nIndexVisibleDeLigne(m_nPremiereLigneVisible) +
                      (m_pclHistoriqueSelection ? m_pclHistoriqueSelection->m_nPremiereAffichee : 0);
  if (nGetNbLignes() > kBarPositionsMax) nPosition /= kRowsPerBarPosition;
  return nBorne32(nPosition);
}

void CChampListe::PlacePositionVerticale() {
  // A grid keeps its bars itself.
  if (bEnGrille()) return;
  CChampAscenseur* pclBarre = pclAscenseur(*this, ox::kScrollBarVertical);
  if (!pclBarre || !pclBarre->hGetHwnd() || pclBarre->EtatAffichage().nEtat == ox::kStateGreyed) return;
  HWND hWnd = hGetHwnd();
  if (bParcoursSansFinActif()) {
    // Without a row count the thumb rests in the middle, except while it is dragged.
    constexpr int32_t kMilieu = 50;
    if (m_bGlissementCurseur) return;
    pclBarre->SetPosition(kMilieu, false);
    if (hWnd) SetScrollPos(hWnd, SB_VERT, kMilieu, FALSE);
    return;
  }
  const int32_t nPosition = nGetPositionDefilement();
  if (pclBarre->Plage().Valeur() == nPosition) return;
  // The thumb is drawn again where the rows put it with the next paint (a jump to the end or a page repaints the
  // rows, which the bar's own window does not share), except while the user drags it.
  if (m_bGlissementCurseur)
    pclBarre->SetPosition(nPosition, false);
  else
    pclBarre->DeplaceCurseur(nPosition);
  if (hWnd) SetScrollPos(hWnd, SB_VERT, nPosition, FALSE);
}

void CChampListe::PlacePositionHorizontale() {
  // A grid keeps its bars itself.
  if (bEnGrille()) return;
  CChampAscenseur* pclBarre = pclAscenseur(*this, ox::kScrollBarHorizontal);
  if (!pclBarre || !pclBarre->hGetHwnd()) return;
  int32_t nPosition =
      bMultiColonne() ? nBorne32(m_nPremiereLigneVisible / nGetLignesParColonne()) : m_nPositionHorizontale;
  if (bLectureDroiteAGauche()) nPosition = (m_nLargeurDefilable - m_nLargeurVisibleH) - nPosition;
  pclBarre->SetPosition(nPosition, false);
  if (HWND hWnd = hGetHwnd()) SetScrollPos(hWnd, SB_HORZ, nPosition, FALSE);
}

// ---- Bringing the bars up to date

void CChampListe::MetAJourAscenseurVertical() {
  if (bMajAscenseursSuspendue()) return;
  if (bEnGrille()) {
    MetAJourAscenseurVerticalGrille();
    return;
  }
  CChampAscenseur* pclBarre = pclAscenseur(*this, ox::kScrollBarVertical);
  if (bMultiColonne() || !pclBarre) return;
  if (bParcoursSansFinActif()) {
    constexpr int32_t kDernierePosition = 99;
    pclBarre->SetBornes(0, kDernierePosition, 0);
    PlacePositionVerticale();
    return;
  }
  RECT client{};
  GetRectClient(client);
  // A drop-down whose rows take the grip's room back under its shown bar may hold them all in that room: its need
  // was measured without the room, and the bar stays, with nothing to scroll.
  const bool bVoulue = m_nModeAscenseurVertical == ox::kListBarAlways ||
                       (bEstDeroulanteOuPopup() && m_nLargeurContenu > client.right - client.left) ||
                       nBandePoigneeSousBarre() > 0;
  if (bVoulue && !bLignesDepassent(client.bottom - client.top)) {
    // Shown but with nothing to scroll.
    GriseAscenseurVertical(*pclBarre, true);
    return;
  }
  GriseAscenseurVertical(*pclBarre, false);
  DemandeMajAscenseurVertical();
  PlacePositionVerticale();
}

void CChampListe::MetAJourAscenseurHorizontal() {
  if (bMajAscenseursSuspendue()) return;
  if (bEnGrille()) {
    MetAJourAscenseursGrille();
    return;
  }
  RECT client{};
  GetRectClient(client);
  const int32_t nLargeurClient = client.right - client.left;
  HWND hWnd = hGetHwnd();
  if (m_nModeAscenseurHorizontal == ox::kListBarAlways && !bContenuDepasse(nLargeurClient)) {
    // Always shown: only its enabled state and place follow.
    ActualiseBarresDefilement(true);
    PlacePositionHorizontale();
    return;
  }
  CalculeLargeursDefilement(nLargeurClient);
  ActualiseBarresDefilement(true);
  CChampAscenseur* pclBarre = pclAscenseur(*this, ox::kScrollBarHorizontal);
  if (!pclBarre || !bAscenseurHorizontalNecessaire(nLargeurClient)) return;
  if (!bMultiColonne()) {
    const int32_t nMax = std::max(m_nLargeurDefilable, 1) - 1;
    const int32_t nPage = std::max(m_nLargeurVisibleH, 0);
    pclBarre->SetBornes(0, nMax, nPage);
    if (hWnd) {
      SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, nMax, static_cast<UINT>(nPage), 0, 0};
      SetScrollInfo(hWnd, SB_HORZ, &info, FALSE);
    }
  } else {
    const int64_t k = nGetLignesParColonne();
    const int64_t N = nGetNbLignes();
    const int64_t nDerniere = N / k - (N % k == 0 && N > 0 ? 1 : 0);
    pclBarre->SetBornes(0, nBorne32(nDerniere), m_nNbColonnes);
    if (hWnd) {
      SCROLLINFO info{
          sizeof(info), SIF_RANGE | SIF_PAGE, 0, nBorne32(nDerniere), static_cast<UINT>(m_nNbColonnes), 0, 0};
      SetScrollInfo(hWnd, SB_HORZ, &info, FALSE);
    }
  }
  PlacePositionHorizontale();
}

void CChampListe::Rafraichit() {
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // A closed drop-down has nothing to show.
  if (bEstDeroulanteOuPopup() && !IsWindowVisible(hWnd)) return;
  RECT client{};
  GetRectClient(client);
  if (!bAscenseurVerticalNecessaire(client.bottom - client.top)) {
    const int32_t nBandeAvant = nBandePoigneeSousBarre();
    MasqueBarreVerticale();
    RelaieBandePoignee(nBandeAvant);
    return;
  }
  const bool bNouvelle = !pclGetBarreDefilement(ox::kScrollBarVertical);
  const int32_t nBandeAvant = nBandePoigneeSousBarre();
  ActualiseBarreVerticale(true);
  RelaieBandePoignee(nBandeAvant);
  // While painting is suspended the new bar's frame waits, and is made at the next refresh that paints.
  if (bNouvelle && bEstSuspendu()) m_bCadreEnAttente = 1;
  if ((bNouvelle || m_bCadreEnAttente) && !bEstSuspendu()) {
    m_bCadreEnAttente = 0;
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  MetAJourAscenseurVertical();
}

void CChampListe::RelaieBandePoignee(int32_t nBandeAvant) {
  // The rows' height follows the grip's room that the shown bar lends them: the rows are laid out again in the new
  // height and the band at the bottom is drawn again.
  const int32_t nBande = nBandePoigneeSousBarre();
  if (nBande == nBandeAvant) return;
  RecalculeAffichage(0, nullptr);
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT client{};
  GetClientRect(hWnd, &client);
  client.top = std::max(client.top, client.bottom - std::max(nBande, nBandeAvant));
  InvalidateRect(hWnd, &client, FALSE);
}

// ---- Moving pixels and redrawing rows

RECT CChampListe::rcBandeHorsBarres(int32_t nGauche, int32_t nHaut, int32_t nBas) {
  RECT client{};
  GetRectClient(client);
  const int32_t H = client.bottom - client.top;
  RECT bande{std::max(nGauche, 0), nHaut, client.right - client.left, nBas};
  if (CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
      pclBarre && pclBarre->hGetHwnd() && IsWindowVisible(pclBarre->hGetHwnd())) {
    // The vertical bar stands at the left when the list reads from right to left.
    const ox::ControlGeometry& barre = pclBarre->Geometrie();
    if (barre.nX > bande.right / 2)
      bande.right = std::clamp(barre.nX, static_cast<int32_t>(bande.left), static_cast<int32_t>(bande.right));
    else
      bande.left =
          std::clamp(barre.nX + barre.nLargeur, static_cast<int32_t>(bande.left), static_cast<int32_t>(bande.right));
  }
  if (CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarHorizontal);
      pclBarre && pclBarre->hGetHwnd() && IsWindowVisible(pclBarre->hGetHwnd()))
    bande.bottom = std::clamp(std::min(nBas, pclBarre->Geometrie().nY), nHaut, H);
  return bande;
}

void CChampListe::CalculeRectsDefilement(int32_t dy, RECT& defile, RECT& coupe, RECT& invalide) {
  RECT client{};
  GetRectClient(client);
  const RECT bande = rcBandeHorsBarres(0, 0, client.bottom - client.top);
  const int32_t x0 = bande.left;
  const int32_t W = bande.right;
  const int32_t H = bande.bottom;
  coupe = RECT{x0, 0, W, H};
  if (dy < 0) {
    defile = RECT{x0, 0, W, H + dy};
    invalide = RECT{x0, 0, W, -dy};
  } else {
    defile = RECT{x0, dy, W, H};
    invalide = RECT{x0, H - dy, W, H};
  }
}

void CChampListe::DefilePixels(int32_t dy) {
  HWND hWnd = hGetHwnd();
  if (!hWnd || bEstSuspendu()) return;
  // The bar's position was set without a repaint: its thumb is drawn again where the rows now put it, whether the
  // rows move or are drawn again.
  if (CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical); pclBarre && !m_bGlissementCurseur)
    if (HWND hBarre = pclBarre->hGetHwnd()) InvalidateRect(hBarre, nullptr, FALSE);
  if (bParcoursSansFinActif()) {
    Invalide(nullptr, 0);
    return;
  }
  MetAJourFenetre();
  RECT defile{};
  RECT coupe{};
  RECT invalide{};
  if (CPeintreListe* pclPeintre = pclGetPeintre())
    pclPeintre->RectanglesDefilement(dy, defile, coupe, invalide);
  else
    CalculeRectsDefilement(dy, defile, coupe, invalide);
  // Only the part that moves must be all on the screen: the rows beside a scroll bar of the list's own move.
  if (IsRectEmpty(&defile) || bZoneMasquee(*this, hWnd, coupe)) {
    Invalide(nullptr, 0);
    return;
  }
  // The system answers in a region what the move did not cover, the list invalidating it itself: asked for no
  // region, some systems invalidate the whole window.
  const ox::GdiObject<HRGN> decouvert(CreateRectRgn(0, 0, 0, 0));
  m_bDefilementPixelsEnCours = 1;
  ScrollWindowEx(hWnd, 0, -dy, &defile, &coupe, decouvert.get(), nullptr, SW_SCROLLCHILDREN);
  m_bDefilementPixelsEnCours = 0;
  RECT reste{};
  if (decouvert && GetRgnBox(decouvert.get(), &reste) != NULLREGION) UnionRect(&invalide, &invalide, &reste);
  Invalide(&invalide, kRedessinBande);
}

void CChampListe::InvalideZoneLigne(const RECT& zone, uint32_t nMode) {
  if (bDansHoteFenetreInterne())
    Invalide(&zone, nMode);
  else
    InvalideFenetre(&zone, nMode);
}

void CChampListe::RedessineLigne(int64_t nLigne, uint32_t nMode) {
  HWND hWnd = hGetHwnd();
  if (!hWnd || !bLigneVisible(nLigne) || !IsWindowVisible(hWnd)) return;
  // TODO(windows): nothing while the window that holds the list has its no-redraw state set.
  RECT rect{};
  RectangleLigne(nLigne, rect);
  InvalideZoneLigne(rect, nMode);
  // The row's entry in the recent-selection band is redrawn too.
  if (bHistoriqueSelectionAffichee()) m_pclHistoriqueSelection->InvalideLigne(nLigne);
}

void CChampListe::SurFocus(bool bRecu) {
  // A themed list draws its frame in the focus state: the whole window is painted again, frame included.
  if (CPeintreListe* pclPeintre = pclGetPeintre(); pclPeintre && pclPeintre->bCadreTheme()) {
    CChampWin32::SurFocus(bRecu);
    return;
  }
  RedessineFocus();
}

void CChampListe::RedessineFocus() {
  // The focus shows on the caret row alone.
  if (nGetNbLignes() > 0 && m_nLigneCurseur >= 0)
    RedessineLigne(m_nLigneCurseur, kRedessinFocusLigne);
  else
    CChampWin32::SurFocus(bAFocus());
}

void CChampListe::RedessineDepuisLigne(int64_t nLigne) {
  if (bEnGrille()) {
    RedessineDepuisCellule(nLigne);
    return;
  }
  RECT client{};
  GetRectClient(client);
  if (nLigne < m_nPremiereLigneVisible || nLigne >= m_nPremiereLigneVisible + m_nNbLignesPage) {
    Invalide(nullptr, 0);
    return;
  }
  RECT rect{};
  RectangleLigne(nLigne, rect);
  // In columns, the rest of the window across.
  const RECT reste{bMultiColonne() ? 0 : rect.left, rect.top, client.right, client.bottom};
  Invalide(&reste, 0);
}

// ---- Size changes and showing

void CChampListe::CadreModifie(int32_t dx, int32_t dy) {
  CChampWin32::CadreModifie(dx, dy);
  OnChangeTaille(dx, dy);
}

void CChampListe::ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) {
  const ox::KeepAlive alive(*this);
  CChampWin32::ChangeCouche(nAncienne, nNouvelle, phDiffere, nDrapeaux);
  // Hiding the list may have moved the focus, and the focus's code may have closed the window.
  if (!alive.Continue() || !bAFenetreSysteme()) return;
  if (!bSurCouche(nNouvelle, (nDrapeaux & ox::kLayerWithAncestors) != 0)) return;
  // Rows may have gone, or the list grown, while it was away: its last row goes back to the bottom.
  if (m_nPremiereLigneVisible > 0) bRemonteSiEspaceLibre();
}

void CChampListe::OnChangeTaille(int32_t dx, int32_t dy) {
  RECT client{};
  GetRectClient(client);
  const int32_t W = client.right - client.left;
  if (CElementStyleListe* pclStyle = pclGetStyleListe()) {
    // The row styles lay their texts out in a row of the new width.
    const RECT ligne{0, 0, W, nHauteurLigneDefaut()};
    pclStyle->ligne.styleNormal.SetRect(ligne);
    pclStyle->ligne.styleSecond.SetRect(ligne);
  }
  HWND hWnd = hGetHwnd();
  const bool bHorizontaleAvant = hWnd && (GetWindowLongW(hWnd, GWL_STYLE) & WS_HSCROLL);
  const bool bBesoinHorizontaleAvant = bAscenseurHorizontalNecessaire(W - dx);
  AjusteColonnes(false);
  // The rows are laid out again when their length changes: the width when they go across.
  if ((bDispositionHorizontale() ? dx : dy) != 0) {
    if (m_nModeContenu == ox::kListRowsBound && m_clLiaison.nGetHauteur() == 0) {
      bRemplitSiVide();
      return;
    }
    const int32_t nPosition = m_nModeContenu == ox::kListRowsBound ? m_clLiaison.nSauvePosition(false) : 0;
    bool bRecharge = false;
    RecalculeAffichage(0x3, &bRecharge);
    if (m_nModeContenu == ox::kListRowsBound) m_clLiaison.RemplacePositionChargement(nPosition);
    if (bRecharge) return;
  }
  bRemonteSiEspaceLibre();
  if (!hWnd) return;
  if (dx != 0 || dy != 0 || bLectureDroiteAGauche()) Rafraichit();
  MetAJourAscenseurHorizontal();
  if (dx != 0) OnChangeLargeur(W - dx);
  if (bBesoinHorizontaleAvant != bAscenseurHorizontalNecessaire(W))
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
  if (bHorizontaleAvant != ((GetWindowLongW(hWnd, GWL_STYLE) & WS_HSCROLL) != 0)) PosteMessageUnique();
  if (bPoigneeRedimensionnement()) {
    // The grip is drawn in the client's corner, at its size at the DPI, in the bars' corner when they show.
    const RECT coin = RectCoinPoignee();
    Invalide(&coin, 0);
  }
}

void CChampListe::OnChangeLargeur(int32_t nAncienneLargeur) {
  RECT client{};
  GetRectClient(client);
  const int32_t W = client.right - client.left;
  if (W == nAncienneLargeur) return;
  if (bHistoriqueSelectionAffichee()) {
    const RECT bande{0, 0, W, m_pclHistoriqueSelection->nHauteur()};
    Invalide(&bande, 0);
  }
  // The rows whose marked-up texts lay out on the width are drawn again; a table's rows hold cells, not texts.
  const int64_t nFin = pclGetChampTable() ? 0 : m_nPremiereLigneVisible + m_nNbLignesAffichees;
  for (int64_t nLigne = m_nPremiereLigneVisible; nLigne < nFin; ++nLigne) {
    const wchar_t* pszTexte = pszGetTexteLigne(nLigne);
    if (pszTexte && wcsstr(pszTexte, kMarqueFormatage)) RedessineLigne(nLigne, 0);
  }
  if (m_nLigneCurseur >= 0 && bLigneVisible(m_nLigneCurseur)) {
    RECT rect{};
    RectangleLigne(m_nLigneCurseur, rect);
    rect.left = std::min(nAncienneLargeur, W);
    rect.left = std::max<LONG>(rect.left - 1, 0);
    Invalide(&rect, 0);
  }
}

void CChampListe::OnAffiche() {
  Rafraichit();
  AjusteColonnes(false);
}
