// The scroll bars of a table shown across: its rows stand side by side under the bar across, its columns are stacked
// from the top beside the upright bar. The bar across is shown as the rows need it; the upright bar stays while the
// list keeps its bars (a table does from its construction), greyed while the columns fit the height, and goes only in
// mode "never". Each bar's range, page and thumb follow its own axis; a table laid out the usual way keeps the list's
// bars. A looper laid out across has the same bar across; its upright bar carries its rows' extent across instead of
// columns (`GetDefilementTravers`, `bAscenseurTraversActif`).
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <utility>

#include <ox220obj/private_messages.h>

#include "controls/base/control_display_state.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "controls/table/table/table.h"

namespace {
CChampAscenseur* pclBarreObjet(CChampTable& table, int32_t nGenre) {
  CChamp* pclBarre = table.pclGetBarreDefilement(nGenre);
  return pclBarre && pclBarre->bEstAscenseur() ? static_cast<CChampAscenseur*>(pclBarre) : nullptr;
}

// The bar's thumb goes to a position that the table computed; while the user drags it, it stays under the pointer
// and only takes the value.
void PlaceCurseur(CChampAscenseur& barre, int32_t nPosition) {
  if (barre.Plage().Valeur() == nPosition) return;
  if (barre.nGetSuivi() == ox::kTrackingThumb)
    barre.SetPosition(nPosition, false);
  else
    barre.DeplaceCurseur(nPosition);
}
}  // namespace

bool CChampTable::bBarresEchangees() { return bDispositionHorizontale(); }

void CChampTable::GetDefilementTravers(int32_t& nDefilable, int32_t& nVisible) {
  CalculeLargeursDefilement(0);
  nDefilable = m_nLargeurDefilable;
  nVisible = m_nLargeurVisibleH;
}

bool CChampTable::bAscenseurTraversActif(int32_t nHauteur) { return bBesoinAscenseurHorizontal(nHauteur); }

ox::BornesAscenseurLignes CChampTable::BornesLignesTransposees() {
  return ox::CalculeBornesAscenseurLignes(nGetNbLignes(), m_nPremiereLigneVisible, m_nNbLignesAffichees,
                                          m_bDerniereLignePartielle != 0);
}

void CChampTable::MetAJourAscenseursTransposes() {
  if (!bBarresEchangees() || !hGetHwnd()) return;
  MetAJourAscenseurHorizontal();
  Rafraichit();
}

bool CChampTable::bAscenseurVerticalNecessaire(int32_t nHauteur) {
  if (!bBarresEchangees()) return CChampListe::bAscenseurVerticalNecessaire(nHauteur);
  // The columns, stacked from the top, against the height: the test that decides a plain table's bar across. The
  // rows' own test decides the bar across (`bLargeurContenuDepasse`).
  // A list that keeps its bars shows it greyed while the columns fit (`MetAJourAscenseurVertical`); mode "never"
  // still takes it away.
  if (m_nModeAscenseurVertical == ox::kListBarNever) return false;
  if (m_nModeAscenseurVertical == ox::kListBarAlways || m_bGardeAscenseurs) return true;
  return bAscenseurTraversActif(nHauteur);
}

void CChampTable::DemandeMajAscenseurVertical() {
  if (!bBarresEchangees()) {
    CChampListe::DemandeMajAscenseurVertical();
    return;
  }
  // The rows' range is the bar across's, set at once: the system's upright bar is left to the columns.
  PlaceAscenseurLignesTransposees();
}

void CChampTable::AppliqueMajAscenseurVertical() {
  if (!bBarresEchangees()) {
    CChampListe::AppliqueMajAscenseurVertical();
    return;
  }
  // The native list, sized, set both of the system's bars from its own items: the rows' range goes back on the bar
  // across and the columns' on the upright one (an update posted before the table was turned only sets them again).
  const bool bPostee = std::exchange(m_bMajAscenseurPostee, 0) != 0;
  m_bMajCadrePostee = 0;
  if (!bPostee) return;
  PlaceAscenseurLignesTransposees();
  const HWND hWnd = hGetHwnd();
  CChampAscenseur* pclBarre = pclBarreObjet(*this, ox::kScrollBarVertical);
  if (!hWnd || bEstSuspendu() || !pclBarre) return;
  // A greyed upright bar keeps the system's one disabled: the frame over it is painted again only when the native
  // list had enabled it.
  if (pclBarre->bEstGrise()) {
    if (EnableScrollBar(hWnd, SB_VERT, ESB_DISABLE_BOTH)) RepeintCadreSurBarreNative();
    return;
  }
  // The system's upright bar is never shown: its range and thumb go back without painting it or the frame over it.
  int32_t nDefilable = 0;
  int32_t nVisible = 0;
  GetDefilementTravers(nDefilable, nVisible);
  SCROLLINFO info{
      sizeof(info), SIF_RANGE | SIF_PAGE, 0, std::max(nDefilable, 1) - 1, UINT(std::max(nVisible, 0)), 0, 0};
  SetScrollInfo(hWnd, SB_VERT, &info, FALSE);
  if (GetScrollPos(hWnd, SB_VERT) != m_nPositionHorizontale) SetScrollPos(hWnd, SB_VERT, m_nPositionHorizontale, FALSE);
}

void CChampTable::MetAJourAscenseurHorizontal() {
  if (!bBarresEchangees()) {
    CChampListe::MetAJourAscenseurHorizontal();
    return;
  }
  if (bMajAscenseursSuspendue()) return;
  // Shown as the rows need it, greyed when shown always while they fit the width.
  ActualiseBarresDefilement(true);
  PlaceAscenseurLignesTransposees();
  // A size change lets the native list set its own bar across after this: the range is put back once it is done.
  const HWND hWnd = hGetHwnd();
  if (!hWnd || bEstSuspendu() || m_bMajAscenseurPostee) return;
  m_bMajAscenseurPostee = 1;
  PostMessageW(hWnd, ox::kMessageListScrollRangeUpdate, 0, 0);
}

void CChampTable::PlaceAscenseurLignesTransposees() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT client{};
  GetRectClient(client);
  if (!bAscenseurHorizontalNecessaire(client.right - client.left)) return;
  // TODO(list): the position adds the rows that progressive loading skipped, once the list counts them; its loading
  // reads every row in order and keeps no such count.
  ox::BornesAscenseurLignes lignes = BornesLignesTransposees();
  // Scrolled by pixels, the bar runs over the rows' extent, a page the table's width, at the pixel position.
  if (bDefilementPixelActif()) {
    lignes.nMax = static_cast<int32_t>(std::min<int64_t>(nHauteurContenuBornee(INT32_MAX), INT32_MAX));
    lignes.nPage = std::max<int32_t>(client.right - client.left, 1);
    lignes.nPosition = nGetPositionDefilement();
  }
  CChampAscenseur* pclBarre = pclBarreObjet(*this, ox::kScrollBarHorizontal);
  if (pclBarre) pclBarre->SetBornes(0, lignes.nMax, lignes.nPage);
  // A suspended table leaves the system's bar as it is, as it does for its rows' upright bar.
  if (!bEstSuspendu()) {
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, lignes.nMax, UINT(lignes.nPage), 0, 0};
    SetScrollInfo(hWnd, SB_HORZ, &info, FALSE);
  }
  if (pclBarre && pclBarre->hGetHwnd() && !pclBarre->bEstGrise()) PlaceCurseur(*pclBarre, lignes.nPosition);
  if (GetScrollPos(hWnd, SB_HORZ) != lignes.nPosition) SetScrollPos(hWnd, SB_HORZ, lignes.nPosition, FALSE);
}

void CChampTable::MetAJourAscenseurVertical() {
  if (!bBarresEchangees()) {
    CChampListe::MetAJourAscenseurVertical();
    return;
  }
  if (bMajAscenseursSuspendue()) return;
  CChampAscenseur* pclBarre = pclBarreObjet(*this, ox::kScrollBarVertical);
  if (!pclBarre) return;
  const HWND hWnd = hGetHwnd();
  RECT client{};
  GetRectClient(client);
  int32_t nDefilable = 0;
  int32_t nVisible = 0;
  GetDefilementTravers(nDefilable, nVisible);
  if ((m_nModeAscenseurVertical == ox::kListBarAlways || m_bGardeAscenseurs) &&
      !bAscenseurTraversActif(client.bottom - client.top)) {
    // Shown always or kept, with nothing out of view down the height.
    GriseAscenseurVertical(*pclBarre, true);
    return;
  }
  GriseAscenseurVertical(*pclBarre, false);
  const int32_t nMax = std::max(nDefilable, 1) - 1;
  const int32_t nPage = std::max(nVisible, 0);
  pclBarre->SetBornes(0, nMax, nPage);
  if (hWnd && !bEstSuspendu()) {
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE, 0, nMax, UINT(nPage), 0, 0};
    SetScrollInfo(hWnd, SB_VERT, &info, FALSE);
    // A row added beside the bar leaves the frame over it as it was.
    if (!m_bCadreBarreInchange) RepeintCadreSurBarreNative();
  }
  PlacePositionHorizontale();
}

void CChampTable::PlacePositionHorizontale() {
  if (!bBarresEchangees()) {
    CChampListe::PlacePositionHorizontale();
    return;
  }
  // The position down the columns (or a looper's rows across), which run down whatever the reading order, on the
  // upright bar.
  CChampAscenseur* pclBarre = pclBarreObjet(*this, ox::kScrollBarVertical);
  if (!pclBarre || !pclBarre->hGetHwnd() || pclBarre->bEstGrise()) return;
  PlaceCurseur(*pclBarre, m_nPositionHorizontale);
  if (const HWND hWnd = hGetHwnd(); hWnd && GetScrollPos(hWnd, SB_VERT) != m_nPositionHorizontale)
    SetScrollPos(hWnd, SB_VERT, m_nPositionHorizontale, FALSE);
}

void CChampTable::PlacePositionVerticale() {
  if (!bBarresEchangees()) {
    CChampListe::PlacePositionVerticale();
    return;
  }
  PlaceAscenseurLignesTransposees();
}
