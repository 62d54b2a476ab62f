// The list's scroll-bar commands and horizontal scrolling.
#include <algorithm>

#include <ox220obj/private_messages.h>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/keep_alive.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "controls/list/list/list_recent.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"
#include "draw/markup/markup_drawing.h"
#include "draw/markup/markup_reading.h"

namespace {
// The rows from the first in view that a resizable drop-down measures for its width.
constexpr int64_t kLignesMesureesDeroulante = 50;
// The redraw flag of an uncovered strip, and of a band marked while painting is suspended.
constexpr uint32_t kRedrawStrip = 0x100;
constexpr uint32_t kRedrawSuspendedBand = 0x101;
// The animation of a move by a scroll bar's arrows or track.
constexpr int32_t kAnimationScrollBar = 3;
// Past this many rows (or pixels of width) a message's 16-bit position cannot say where the thumb is.
constexpr int64_t kMessagePositionsMax = 32767;
// A native scroll bar holds 32-bit positions: past them, positions count hundred-thousands of rows.
constexpr int64_t kBarPositionsMax = 0x7FFFFFFF;
constexpr int64_t kRowsPerBarPosition = 100000;
// The endless bar's range, its thumb resting in the middle.
constexpr int32_t kEndlessMiddle = 50;
// The characters whose advance widths a list keeps for the quick bound of a row's width (Latin scripts).
constexpr wchar_t kCaracteresAvances = 0x300;
// The most that the measure of a text adds to its characters' advances for a leading W.
constexpr int32_t kLargeurWInitial = 2;
// `ElargitPourLigne`: the layout that a new need of the horizontal bar asks is posted, not run at once.
constexpr uint32_t kWidenPostLayout = 0x1;
// Marked-up cells centred or right-aligned in the row: their width follows the row's, so they are not measured.
bool bCelluleAlignee(const wchar_t* pszTexte) {
  for (const wchar_t* p = wcschr(pszTexte, ox::kEchappement); p; p = wcschr(p + 1, ox::kEchappement))
    if (p[1] == L'C' && (p[2] == L'C' || p[2] == L'D')) return true;
  return false;
}

CChampAscenseur* pclBarreObjet(CChampListe& liste, int32_t nGenre) {
  CChamp* pclBarre = liste.pclGetBarreDefilement(nGenre);
  return pclBarre && pclBarre->bEstAscenseur() ? static_cast<CChampAscenseur*>(pclBarre) : nullptr;
}

static_assert(ox::kScrollBarVertical == SB_VERT && ox::kScrollBarHorizontal == SB_HORZ);

// The 32-bit position of a bar: the drawn bar's own while it drags its thumb, else the native bar's tracked one.
int32_t nPosition32(CChampListe& liste, int32_t nGenre) {
  if (CChampAscenseur* pclBarre = pclBarreObjet(liste, nGenre); pclBarre && pclBarre->nGetSuivi() == ox::kTrackingThumb)
    return pclBarre->Plage().Valeur();
  SCROLLINFO info{sizeof(info), SIF_TRACKPOS | SIF_POS, 0, 0, 0, 0, 0};
  HWND hWnd = liste.hGetHwnd();
  if (!hWnd || !GetScrollInfo(hWnd, nGenre, &info)) return 0;
  return info.nTrackPos;
}
}  // namespace

// ---- The scroll bars' commands

void CChampListe::GereAscenseurVertical(int32_t nCode, int32_t nPosition) {
  const ox::KeepAlive alive(*this);
  AvantDefilement(0);
  if (!alive.Continue()) return;
  if (bParcoursSansFinActif()) {
    GereAscenseurSansFin(nCode, nPosition);
    return;
  }
  m_clFenetresLignes.FermeSiOuverte();
  const bool bHorizontale = bDispositionHorizontale();
  if (!pclGetBarreDefilement(bHorizontale ? ox::kScrollBarHorizontal : ox::kScrollBarVertical)) return;
  const auto valeurPouce = [&] {
    int64_t v = bHorizontale ? nPositionDepuisPouceHorizontal(nPosition) : nLigneDepuisPouce(nPosition);
    if (!bDefilementPixelActif()) v = nLigneDecaleeDeColonne(nLigneDeIndexDefilement(v));
    return v;
  };
  switch (nCode) {
    case SB_LINEUP:
      DefileHaut(kAnimationScrollBar);
      break;
    case SB_LINEDOWN:
      DefileBas(kAnimationScrollBar);
      break;
    case SB_PAGEUP:
      bDefilePageHaut(kAnimationScrollBar);
      break;
    case SB_PAGEDOWN:
      bDefilePageBas(kAnimationScrollBar);
      break;
    case SB_THUMBPOSITION:
      DefileVersPouce(valeurPouce());
      break;
    case SB_THUMBTRACK: {
      const int64_t v = valeurPouce();
      int32_t nReste = 0;
      const int64_t nLigne = bDefilementPixelActif()
                                 ? nGetLigneAPosition(static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX)), nReste)
                                 : v;
      DemandeDefilement(nLigne, 1);
      if (m_nModeContenu == ox::kListRowsBound && !m_bAscenseurProportionnel) {
        // A bound list reads its records when the thumb is released: only the thumb follows the drag.
        CChampAscenseur* pclBarre = pclBarreObjet(*this, ox::kScrollBarVertical);
        const int32_t nPouce = static_cast<int32_t>(nGetNbLignes() > kBarPositionsMax ? v / kRowsPerBarPosition : v);
        if (pclBarre) pclBarre->SetPosition(nPouce, true);
        if (HWND hWnd = hGetHwnd()) SetScrollPos(hWnd, SB_VERT, nPouce, FALSE);
        RedessineAscenseurVisible(ox::kScrollBarVertical);
        return;
      }
      DefileVersPouce(v);
      break;
    }
    case SB_TOP:
      DefileDebut();
      break;
    case SB_BOTTOM:
      DefileFin(true, true);
      break;
    case SB_ENDSCROLL:
      if (HWND hWnd = hGetHwnd()) PostMessageW(hWnd, ox::kMessageListThumbTrack, 0, 0);
      RedessineAscenseurVisible(ox::kScrollBarVertical);
      break;
    default:
      break;
  }
}

void CChampListe::DefileVersPouce(int64_t v) {
  // The entries of the recent-selection band stand above the rows: the thumb over them scrolls by single rows.
  const int64_t r = bAHistoriqueSelection() ? v - nNbEntreesHistorique() : v;
  if (r < 1) {
    DefileDebut();
    if (v >= 1) DefileParPas(static_cast<int32_t>(std::min<int64_t>(v, INT32_MAX)));
    return;
  }
  if (bDefilementPixelActif()) {
    SetPositionDefilement(static_cast<int32_t>(std::min<int64_t>(r, INT32_MAX)));
    return;
  }
  AffichePremiereLigne(nBorneLigne(r));
}

int64_t CChampListe::nLigneDepuisPouce(int32_t nPosition) {
  CChampAscenseur* pclBarre = pclBarreObjet(*this, ox::kScrollBarVertical);
  if (!pclGetBarreDefilement(ox::kScrollBarVertical)) return 0;
  int64_t v = HIWORD(static_cast<uint32_t>(nPosition));
  const int64_t N = nGetNbLignes();
  if (N > kMessagePositionsMax || bDefilementPixelActif()) v = nPosition32(*this, SB_VERT);
  // Never past the last position that still fills the page.
  int32_t nMax = 0;
  int32_t nPage = 0;
  if (pclBarre) {
    nMax = pclBarre->Plage().Maximum();
    nPage = pclBarre->Plage().Page();
  } else if (HWND hWnd = hGetHwnd()) {
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    GetScrollInfo(hWnd, SB_VERT, &info);
    nMax = info.nMax;
    nPage = static_cast<int32_t>(info.nPage);
  }
  v = std::min<int64_t>(v, std::max<int64_t>(int64_t{nMax} - nPage + 1, 0));
  // A grid's thumb names the first row of a line of cells.
  if (bEnGrille()) {
    const int64_t c = std::max<int32_t>(m_nNbColonnes, 1);
    v = v / c * c;
  }
  if (N > kBarPositionsMax) v *= kRowsPerBarPosition;
  return v;
}

void CChampListe::DemandeDefilement(int64_t nLigne, int32_t /*nMode*/) {
  m_nLigneSousPouce = nIndexVisibleDeLigne(nBorneLigne(nLigne));
  if (HWND hWnd = hGetHwnd())
    PostMessageW(hWnd, ox::kMessageListThumbTrack, 1, static_cast<LPARAM>(static_cast<uint32_t>(m_nLigneSousPouce)));
}

void CChampListe::GereAscenseurSansFin(int32_t nCode, int32_t nPosition) {
  CChampAscenseur* pclBarre = pclBarreObjet(*this, ox::kScrollBarVertical);
  HWND hWnd = hGetHwnd();
  const auto placeBarre = [&](int32_t nPouce) {
    if (pclBarre) pclBarre->SetPosition(nPouce, true);
    if (hWnd) SetScrollPos(hWnd, SB_VERT, nPouce, FALSE);
  };
  const bool bActive = bEstActif();
  switch (nCode) {
    case SB_LINEUP:
      bActive ? (void)ExecuteAction(&CChampListe::ActionLignePrecedente, 0, 0) : DefileHaut(0);
      break;
    case SB_LINEDOWN:
      bActive ? (void)ExecuteAction(&CChampListe::ActionLigneSuivante, 0, 0) : DefileBas(0);
      break;
    case SB_PAGEUP:
      bActive ? (void)ExecuteAction(&CChampListe::ActionPagePrecedente, 0, 0) : (void)bDefilePageHaut(0);
      break;
    case SB_PAGEDOWN:
      bActive ? (void)ExecuteAction(&CChampListe::ActionPageSuivante, 0, 0) : (void)bDefilePageBas(0);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      // The thumb follows the drag while each move past the middle takes one row that way.
      m_bGlissementCurseur = 1;
      const int64_t nPouce = nLigneDepuisPouce(nPosition);
      if (nPouce < kEndlessMiddle)
        bActive ? (void)ExecuteAction(&CChampListe::ActionLignePrecedente, 0, 0) : DefileHaut(0);
      else if (nPouce > kEndlessMiddle)
        bActive ? (void)ExecuteAction(&CChampListe::ActionLigneSuivante, 0, 0) : DefileBas(0);
      placeBarre(static_cast<int32_t>(nPouce));
      RedessineAscenseurVisible(ox::kScrollBarVertical);
      m_bGlissementCurseur = 0;
      return;
    }
    case SB_TOP:
      bActive ? (void)ExecuteAction(&CChampListe::ActionPremiereLigne, 0, 0) : DefileDebut();
      break;
    case SB_BOTTOM:
      bActive ? (void)ExecuteAction(&CChampListe::ActionDerniereLigne, nGetNbLignes() - 1, 0) : DefileFin(true, true);
      break;
    case SB_ENDSCROLL:
      RedessineAscenseurVisible(ox::kScrollBarVertical);
      return;
    default:
      return;
  }
  placeBarre(kEndlessMiddle);
  RedessineAscenseurVisible(ox::kScrollBarVertical);
}

void CChampListe::GereAscenseurColonnes(int32_t nCode, int32_t nPosition) {
  switch (nCode) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
      DefileColonne(false);
      break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
    case SB_RIGHT:
      DefileColonne(true);
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // The thumb counts columns: its column's first row becomes the first shown.
      DefileVersColonne(int64_t{nPositionDepuisPouceHorizontal(nPosition)} * nGetLignesParColonne());
      break;
    case SB_LEFT:
      DefileVersColonne(0);
      break;
    case SB_ENDSCROLL:
      if (CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarHorizontal)) {
        if (HWND hBarre = pclBarre->hGetHwnd())
          RedrawWindow(hBarre, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        else
          pclBarre->Invalide(nullptr, 0);
      }
      break;
    default:
      break;
  }
}

int32_t CChampListe::nPositionDepuisPouceHorizontal(int32_t nPosition) {
  if (m_nLargeurDefilable > kMessagePositionsMax && pclGetBarreDefilement(ox::kScrollBarHorizontal))
    return nPosition32(*this, SB_HORZ);
  return HIWORD(static_cast<uint32_t>(nPosition));
}

void CChampListe::MetAJourAscenseurs() {
  if (bMajAscenseursSuspendue()) return;
  // A bar whose part the mouse was over leaves its hot look once the mouse moves in the rows.
  for (const int32_t nGenre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal}) {
    CChampAscenseur* pclBarre = pclBarreObjet(*this, nGenre);
    if (!pclBarre || pclBarre->nGetPartieSurvolee() == ox::kPartNone) continue;
    pclBarre->SetPartieSurvolee(ox::kPartNone);
    if (!pclBarre->bEstGrise()) pclBarre->Redessine(ox::kScrollRedrawMouse);
  }
}

void CChampListe::GetRectClient(RECT& rect) {
  // The native list window's client area once it exists (as the size handling last took it: the window may not have
  // its new size yet); before, the frame's content moved to the origin.
  if (HWND hWnd = hGetHwnd()) {
    const ox::ControlGeometry& g = Geometrie();
    if (g.nLargeurClient > 0 || g.nHauteurClient > 0)
      rect = RECT{0, 0, g.nLargeurClient, g.nHauteurClient};
    else
      GetClientRect(hWnd, &rect);
  } else {
    GetRectangleContenu(rect);
    OffsetRect(&rect, -rect.left, -rect.top);
  }
  // The rows leave the corner of a size grip free.
  AjusteRectClientBas(rect);
  AjusteRectClientDroite(rect);
}

bool CChampListe::bBarreAffichee(int32_t nGenre) {
  // The bar as last shown, not as the rows would now need it: the need is measured on this very rectangle. A bar
  // made and never shown has no window, or a hidden one.
  CChamp* pclBarre = pclGetBarreDefilement(nGenre);
  if (!pclBarre || !pclBarre->EtatAffichage().bVisible) return false;
  const HWND hBarre = pclBarre->hGetHwnd();
  return hBarre && (GetWindowLongW(hBarre, GWL_STYLE) & WS_VISIBLE);
}

bool CChampListe::bRemplitFenetreMere() {
  // A list whose window ends at its parent's client corner, where the window's own size grip sits.
  const HWND hWnd = hGetHwnd();
  if (!hWnd || bEstDeroulanteOuPopup()) return false;
  if (m_bRetientRemplitMere && m_nRemplitMereRetenu >= 0) return m_nRemplitMereRetenu != 0;
  // The place and size are the control's: while anchoring moves and resizes it, the list lays its rows out before
  // its window takes them. A window held elsewhere than where its place counts from keeps the place it has.
  const ox::ControlGeometry& g = Geometrie();
  // A tab's control outside its page stands where the tab's own children stand.
  HWND hHote = hGetHwndHote();
  if (CChamp* pclOnglet = nullptr; Hierarchie().bHorsVolet && bDansVoletOnglet(pclOnglet))
    hHote = pclOnglet->hGetHwndHote();
  CoinFenetreMere& coin = m_coinFenetreMere;
  RECT parent{};
  bool bRemplit = false;
  if (coin.hParent && coin.hFenetre == hWnd && coin.hHote == hHote && coin.nX == g.nX && coin.nY == g.nY &&
      coin.nLargeur == g.nLargeur && coin.nHauteur == g.nHauteur && GetClientRect(coin.hParent, &parent) &&
      parent.right == coin.nDroiteMere && parent.bottom == coin.nBasMere) {
    bRemplit = coin.bRemplit;
  } else {
    coin.hParent = nullptr;
    RECT fenetre{};
    const HWND hParent = (GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD) ? GetParent(hWnd) : nullptr;
    if (hParent && GetWindowRect(hWnd, &fenetre) && GetClientRect(hParent, &parent)) {
      MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&fenetre), 2);
      const bool bPlaceDuChamp = hParent == hHote;
      const int32_t nGauche = bPlaceDuChamp ? g.nX : fenetre.left;
      const int32_t nHaut = bPlaceDuChamp ? g.nY : fenetre.top;
      bRemplit = nGauche + g.nLargeur == parent.right && nHaut + g.nHauteur == parent.bottom;
      coin = CoinFenetreMere{hWnd,       hParent,    hHote,        g.nX,          g.nY,
                             g.nLargeur, g.nHauteur, parent.right, parent.bottom, bRemplit};
    }
  }
  if (m_bRetientRemplitMere) m_nRemplitMereRetenu = bRemplit ? 1 : 0;
  return bRemplit;
}

void CChampListe::AjusteRectClientBas(RECT& rect) {
  if (bBarreAffichee(ox::kScrollBarHorizontal)) return;
  if (!bPoigneeSousLignes() || nBandePoigneeSousBarre() > 0) return;
  rect.bottom = std::max(rect.top, rect.bottom - nDpiDepuis96(ox::kListGripSize));
}

int32_t CChampListe::nBandePoigneeSousBarre() {
  // Rows laid out down the list only: across, the bottom's room is beside the rows, not after them.
  if (bDispositionHorizontale() || !bEstDeroulanteOuPopup() || !bEstEnPopup() || !bPoigneeSousLignes()) return 0;
  if (bBarreAffichee(ox::kScrollBarHorizontal) || !bBarreAffichee(ox::kScrollBarVertical)) return 0;
  return nDpiDepuis96(ox::kListGripSize);
}

void CChampListe::AjusteRectClientDroite(RECT& rect) {
  // Under a vertical bar the grip takes the bar's end instead.
  if (!bEstDeroulanteOuPopup() || !bEstEnPopup() || bBarreAffichee(ox::kScrollBarVertical)) return;
  rect.right = std::max(rect.left, rect.right - nDpiDepuis96(ox::kListGripSize));
}

bool CChampListe::bPoigneeSousLignes() { return bPoigneeRedimensionnement() || bRemplitFenetreMere(); }

int32_t CChampListe::nHauteurReserveePoignee() {
  // Asked before the list takes its new size: a bar across shown at the old size says nothing of the new one.
  return bPoigneeSousLignes() ? nDpiDepuis96(ox::kListGripSize) : 0;
}

int64_t CChampListe::nHauteurContenuBornee(int64_t nLimite) {
  // The recent-selection band's height comes first while it shows entries.
  int64_t nSomme = bHistoriqueSelectionAffichee() ? m_pclHistoriqueSelection->nHauteur() : 0;
  const int64_t N = nGetNbLignes();
  if (!bHauteursVariables()) {
    nSomme += N * nHauteurLigne(0);
  } else {
    for (int64_t i = 0; i < N && nSomme < nLimite; ++i) nSomme += nHauteurLigne(i);
  }
  return std::min(nSomme, nLimite);
}

int64_t CChampListe::nBorneLigne(int64_t nLigne) {
  return std::clamp<int64_t>(nLigne, 0, std::max<int64_t>(nGetNbLignes() - 1, 0));
}

int64_t CChampListe::nLignesCalculExact() {
  constexpr int64_t kUniformRows = 1000;
  constexpr int64_t kSummedPixels = 0x3FFFC;
  if (!bHauteursVariables() && !m_bGroupes) return kUniformRows;
  return kSummedPixels / std::max(nHauteurLigneOrdinaire(), 1);
}

int64_t CChampListe::nHauteurLignes(int64_t nDe, int64_t nA, int32_t nMode) {
  const int64_t N = nGetNbLignes();
  const int64_t nFin = nA < 0 ? N : nA;
  if (nDe >= nFin) return 0;
  // The recent-selection band's height comes first while it shows entries.
  const int64_t nBase = bHistoriqueSelectionAffichee() ? m_pclHistoriqueSelection->nHauteur() : 0;
  if (nMode == 1 || ((bHauteursVariables() || bAvecGroupes()) && N < nLignesCalculExact())) {
    // Cells of a grid line share its height: the line is counted once.
    const int64_t nPas = bEnGrille() ? nLignesParLigneAffichee() : 1;
    int64_t nSomme = 0;
    for (int64_t i = nDe; i < nFin; i += nPas) nSomme += nHauteurLigne(i);
    return nBase + nSomme;
  }
  return nBase + nHauteurLignesUniformes(nDe, nFin);
}

int64_t CChampListe::nHauteurLignesUniformes(int64_t nDe, int64_t nFin) {
  // Rows that share a line count that line's height once; a part line counts whole.
  const int64_t nPas = nLignesParLigneAffichee();
  if (nPas > 1 && !m_bGroupes) return (nFin - nDe + nPas - 1) / nPas * nHauteurLigne(0);
  if (!m_bGroupes) return (nFin - nDe) * nHauteurLigne(0);
  // Rows hidden in their groups may take no room (a table's take none): they are counted at the height of the first
  // hidden one, and the others at the height of the first row shown, row 0's being 0 when it is hidden.
  const int64_t N = nGetNbLignes();
  int64_t nModele = 0;
  while (nModele < N && bLigneMasquee(nModele, pclGetLigne(nModele))) ++nModele;
  const int64_t h = nModele < N ? nHauteurLigne(nModele) : nHauteurLigneDefaut();
  int64_t nMasquees = 0;
  int64_t nPremiereMasquee = -1;
  for (int64_t i = nDe; i < nFin; ++i) {
    if (!bLigneMasquee(i, pclGetLigne(i))) continue;
    if (nPremiereMasquee < 0) nPremiereMasquee = i;
    ++nMasquees;
  }
  const int64_t hMasquee = nMasquees > 0 ? nHauteurLigne(nPremiereMasquee) : 0;
  return (nFin - nDe - nMasquees) * h + nMasquees * hMasquee;
}

int64_t CChampListe::nHauteurAvantPlacee(int64_t nLigne) {
  // The rows walked, hidden ones included: they take no height.
  const int64_t N = nGetNbLignesAvecHistorique() + (nGetNbLignesAffichage() - nGetNbLignes());
  const int64_t nFin = nLigne < 0 ? N : std::min(nLigne, N);
  int64_t nSomme = 0;
  for (int64_t i = 0; i >= 0 && i < nFin;) {
    nSomme += nHauteurLigne(i);
    const int64_t j = nLigneSuivante(i, ox::kRowStepPlain);
    if (j <= i) break;
    i = j;
  }
  return nSomme;
}

int64_t CChampListe::nHauteurAvant(int64_t nLigne) {
  if (bPlaceSesLignes()) return nHauteurAvantPlacee(nLigne);
  if (nLigne != -1) return nHauteurLignes(0, nLigne, 0);
  if (m_bHauteurTotaleValide && !bEstLiee()) return m_nHauteurTotale;
  const int64_t h = nHauteurLignes(0, -1, 0);
  m_nHauteurTotale = static_cast<int32_t>(std::min<int64_t>(h, INT32_MAX));
  m_bHauteurTotaleValide = 1;
  return h;
}

// ---- The widest row

int32_t CChampListe::nLargeurTexteLigne(const wchar_t* pszTexte) {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  if (!pclStyle || !pszTexte) return 0;
  const bool bBalise = wcschr(pszTexte, ox::kEchappement) != nullptr;
  if (bBalise && bCelluleAlignee(pszTexte)) return -1;
  CStyleTexte& style = pclStyle->ligne.styleNormal;
  // One device context of the screen's kind for every measure: a window's would be asked for each row.
  if (!m_dcMesure.get()) m_dcMesure = ox::MemoryDc(CreateCompatibleDC(nullptr));
  HDC hdc = m_dcMesure.get();
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  if (!bBalise) {
    CContexteDessin contexte(hdc, POINT{0, 0}, 0);
    style.Mesure(&contexte, pszTexte, &nLargeur, &nHauteur, ox::kMesureSansCoupure);
  } else {
    CDessinTexteBalise balise(&style, pszTexte);
    balise.Mesure(hdc, &nLargeur, &nHauteur);
  }
  return nLargeur + nDpiDepuis96(pclStyle->nGetMargeTexte()) + style.nGetMarge();
}

bool CChampListe::bPasPlusLargeQue(const wchar_t* pszTexte, int32_t nLargeur) {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  if (!pclStyle) return false;
  CStyleTexte& style = pclStyle->ligne.styleNormal;
  if (style.nGetRTF() || style.police().bItalique()) return false;
  HFONT hPolice = style.police().hGetFont();
  if (!hPolice) return false;
  if (hPolice != m_hPoliceAvances || !m_pnAvances) {
    // The advance widths of the font's first characters, read once for the font.
    if (!m_dcMesure.get()) m_dcMesure = ox::MemoryDc(CreateCompatibleDC(nullptr));
    if (!m_pnAvances) m_pnAvances = std::make_unique<int32_t[]>(kCaracteresAvances);
    const ox::ScopedSelect choix(m_dcMesure.get(), hPolice);
    INT* pnAvances = reinterpret_cast<INT*>(m_pnAvances.get());
    static_assert(sizeof(INT) == sizeof(int32_t));
    if (!GetCharWidth32W(m_dcMesure.get(), 0, kCaracteresAvances - 1, pnAvances)) return false;
    m_hPoliceAvances = hPolice;
  }
  // A single line of plain text is as wide as its characters' advances, a leading W of some faces a little more;
  // a tab may widen it, other characters have no entry.
  // (Summed in 64 bits: the margins of a damaged description may be anything.)
  int64_t nSomme = int64_t{pszTexte[0] == L'W' ? kLargeurWInitial : 0} + nDpiDepuis96(pclStyle->nGetMargeTexte()) +
                   style.nGetMarge();
  for (const wchar_t* p = pszTexte; *p; ++p) {
    if (*p == L'\t' || *p >= kCaracteresAvances) return false;
    nSomme += m_pnAvances[*p];
    if (nSomme > nLargeur) return false;
  }
  return true;
}

void CChampListe::ElargitPourLigne(int64_t nLigne, uint32_t nDrapeaux) {
  // A resizable drop-down widens even without a horizontal bar: its user may make it as wide as its rows. A
  // combo's drop-down measures its rows at its first opening.
  if ((m_nModeAscenseurHorizontal == ox::kListBarNever && !bEstEnPopup()) || bMultiColonne()) return;
  if (m_pclComboProprietaire && m_pclComboProprietaire->m_deroulement.bListeAPreparer) return;
  // The text as the painter draws it, its marks included.
  const wchar_t* pszTexte = pszGetTexteLigne(nLigne);
  if (!pszTexte || !pszTexte[0]) return;
  // Most rows of a long fill cannot be wider than the widest: they are not measured.
  if (bPasPlusLargeQue(pszTexte, m_nLargeurContenu)) return;
  const int32_t nLargeur = nLargeurTexteLigne(pszTexte);
  if (nLargeur <= m_nLargeurContenu) return;
  RECT client{};
  GetRectClient(client);
  const int32_t W = client.right - client.left;
  const bool bAvant = bAscenseurHorizontalNecessaire(W);
  m_nLargeurContenu = nLargeur;
  const bool bApres = bAscenseurHorizontalNecessaire(W);
  if (!hGetHwnd() || bAvant == bApres) return;
  // The client area changes with the bar: the control lays itself out again, later when it is laying out now.
  if ((nDrapeaux & kWidenPostLayout) || (EtatAffichage().nDrapeauxFenetre & ox::kWindowFlagFrameRefreshRunning))
    PosteMessageUnique();
  else
    ExecuteRafraichissementCadre();
  if (!bApres) return;
  MetAJourAscenseurHorizontal();
  if (pclGetBarreDefilement(ox::kScrollBarHorizontal)) PlaceBarreHorizontale();
}

void CChampListe::CalculeLargeurMax() {
  const bool bRedimensionnable = bEstEnPopup();
  if (nGetType() != ox::kListType || (m_nModeAscenseurHorizontal == ox::kListBarNever && !bRedimensionnable)) return;
  if (m_nModeContenu == ox::kListRowsBound || bMultiColonne()) return;
  // A resizable drop-down measures the rows in view and a few more, not all of them.
  const int64_t N = nGetNbLignes();
  const int64_t nPremiere = bRedimensionnable ? std::max<int64_t>(0, m_nPremiereLigneVisible) : 0;
  const int64_t nFin = bRedimensionnable ? std::min(nPremiere + kLignesMesureesDeroulante, N) : N;
  for (int64_t i = nPremiere; i < nFin; ++i) ElargitPourLigne(i, 0);
}

void CChampListe::NotifieLigneModifiee(int64_t nLigne, uint32_t nDrapeaux) {
  if (nLigne == 0 && nGetType() == ox::kListType && m_tabLargeursTabulation[0] == 0) CalculeTabulations();
  if (hGetHwnd()) {
    if (nDrapeaux & ox::kRowChangeRedraw) RedessineLigne(nLigne, 0);
    if (CRafraichissementListe* pclEcouteur = pclGetEcouteurLignes())
      pclEcouteur->Signale(static_cast<intptr_t>(nLigne), static_cast<intptr_t>(nDrapeaux), 0);
  }
  if (nGetType() != ox::kListType) return;
  ElargitPourLigne(nLigne, (nDrapeaux & ox::kRowChangeRedraw) ? 0 : kWidenPostLayout);
  // A marked-up row text is laid out once on the row's style, so that its pictures are loaded before it is drawn.
  CElementStyleListe* pclStyle = pclGetStyleListe();
  if (!hGetHwnd() || !pclStyle) return;
  // A row's own attributes only where it has them, as the painter reads them: asking for them would give the row a
  // copy of the style's.
  const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  auto* pclAttributs = pclLigne ? static_cast<CAttributsLigne*>(pclLigne->pObjet) : nullptr;
  DessineTexteBaliseEcran(&(pclAttributs ? *pclAttributs : pclStyle->ligne).styleNormal, pszGetTexteLigne(nLigne));
}

// ---- The scroll-bar objects

void CChampListe::RafraichitAscenseurs() {
  for (int32_t nGenre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal})
    if (CChamp* pclBarre = pclGetBarreDefilement(nGenre)) {
      // Its hover look would outlive the pointer that left it.
      pclBarre->EtatAffichage().nDrapeauxChamp &= ~ox::kControlFlagMouseOver;
      pclBarre->Invalide(nullptr, 0);
    }
  RafraichitCadre();
}

int32_t CChampListe::nGetPageHorizontale() { return m_nLargeurVisibleH; }

void CChampListe::TransmetDefilementHorizontal(WPARAM wParam, LPARAM lParam) {
  // The window's procedure hands it to the list's controller.
  if (HWND hWnd = hGetHwnd()) SendMessageW(hWnd, WM_HSCROLL, wParam, lParam);
}

void CChampListe::DefilePixelsHorizontal(int32_t dx, int32_t nHaut) {
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT client{};
  GetRectClient(client);
  if (std::abs(dx) > nGetPageHorizontale()) {
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateWindow(hWnd);
    return;
  }
  DefileFenetreHorizontal(dx, 0, nHaut, client.bottom - client.top);
  PlacePositionHorizontale();
}

void CChampListe::DefileFenetreHorizontal(int32_t dx, int32_t nGauche, int32_t nHaut, int32_t nBas) {
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT client{};
  GetRectClient(client);
  int32_t W = client.right - client.left;
  const int32_t H = client.bottom - client.top;
  // While painting is suspended the band is only marked, to be drawn when painting resumes.
  if (bEstSuspendu()) {
    const RECT zone{nGauche, nHaut, W, nBas};
    Invalide(&zone, kRedrawSuspendedBand);
    return;
  }
  if (dx == 0) return;
  const RECT horsBarres = rcBandeHorsBarres(nGauche, nHaut, nBas);
  const int32_t x0 = horsBarres.left;
  W = horsBarres.right;
  nBas = horsBarres.bottom;
  RECT defile{};
  RECT bande{};
  if (dx > 0) {
    defile = RECT{x0, nHaut, W - dx, nBas};
    bande = RECT{x0, nHaut, x0 + dx, nBas};
  } else {
    defile = RECT{x0 - dx, nHaut, W, nBas};
    bande = RECT{W + dx, nHaut, W, nBas};
  }
  // A fully visible, opaque list repaints whole: moving its pixels would gain nothing.
  if (!bEstPartiellementMasque() && !bTranslucide() && !m_bTextesMarques) {
    InvalidateRect(hWnd, nullptr, TRUE);
    return;
  }
  // The system answers in a region what the move did not cover (a part hidden on the screen among it), the list
  // invalidating it itself: asked for no region, some systems invalidate the whole window.
  RECT coupe{x0, 0, W, H};
  const ox::GdiObject<HRGN> decouvert(CreateRectRgn(0, 0, 0, 0));
  m_bDefilementPixelsEnCours = 1;
  ScrollWindowEx(hWnd, dx, 0, &defile, &coupe, decouvert.get(), nullptr, bMultiColonne() ? 0 : SW_SCROLLCHILDREN);
  m_bDefilementPixelsEnCours = 0;
  RECT reste{};
  if (decouvert && GetRgnBox(decouvert.get(), &reste) != NULLREGION) UnionRect(&bande, &bande, &reste);
  Invalide(&bande, kRedrawStrip);
  if (bAFocus() && nGetLigneSelectionnee(0) < 0 && nGetNbLignes() > 0) RedessineCurseur();
  UpdateWindow(hWnd);
}

void CChampListe::MontreDerniereLignePartielle(int64_t nLigne) {
  if (!bDefilementPixelActif()) {
    if (nLigne != m_nPremiereLigneVisible) bDefileLigneSuivante(0);
    return;
  }
  int32_t o = 0;
  const int64_t p = nPremiereLignePourDerniere(nBorneLigne(nLigne), o);
  SetPositionDefilement(static_cast<int32_t>(std::min<int64_t>(nHauteurAvant(p) + o, INT32_MAX)));
}

namespace {
// `AmeneLigneEnVue`: the row is brought wholly into view.
constexpr uint32_t kShowRowInView = 0x1;
}  // namespace

void CChampListe::SelectionneEtMontre(int64_t nLigne) {
  // The last shown row cut by the bottom edge while the shown rows fill the page.
  const auto bDerniereCoupee = [&](int64_t r) {
    return m_nNbLignesAffichees > 1 && m_nNbLignesAffichees == m_nNbLignesPage && m_bDerniereLignePartielle &&
           r == m_nPremiereLigneVisible + m_nNbLignesAffichees - 1;
  };
  if (bParcoursSansFinActif() && nLigne >= 0) {
    // Without a row count the rows are the records held: a row just past them, or cut at the bottom, comes up by
    // one row's scroll, and its number with it.
    const bool bJusteApres = m_nNbLignesAffichees > 1 && nLigne == m_nPremiereLigneVisible + m_nNbLignesAffichees;
    if ((bJusteApres || bDerniereCoupee(nLigne)) && bDefileLigneSuivante(0)) --nLigne;
    if (!bLigneVisibleEntiere(nLigne, 0)) return;
  }
  if (nLigne < 0 || nLigne >= nGetNbLignes()) nLigne = -1;
  if (nLigne == -1) {
    m_valEnAttente.SetChaine(L"");
    m_valAfficheEnAttente.SetChaine(L"");
    DeselectionneTout();
    SetLigneCurseur(-1, 0);
    return;
  }
  if (bDerniereCoupee(nLigne)) MontreDerniereLignePartielle(nLigne);
  if (!bLigneVisibleEntiere(nLigne, 0)) AmeneLigneEnVue(nLigne, kShowRowInView);
  if (nLigne == m_nLigneCurseur && !bEstLigneSelectionnee(nLigne)) RedessineLigne(nLigne, 0);
  SelectionneLigne(nLigne);
  SetLigneCurseur(nLigne, 0);
}
