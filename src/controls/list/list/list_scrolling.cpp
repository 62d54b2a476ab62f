// Scrolling a list: by rows, by pages, to its ends and to a given first row, by pixels, and the mirror of the rows
// shown in the native list window.
#include <algorithm>
#include <utility>

#include "controls/list/list/list.h"
#include "controls/list/list/list_controller.h"
#include "controls/list/list/list_recent.h"
#include "draw/tooltips/tooltip.h"
#include "windows/window/window.h"

namespace {
// Past this many pixels of content a list scrolls by rows: the native bar's positions would not tell them apart.
constexpr int64_t kPixelContentLimit = 0xFFFF / 4;
// Nor when the content is more than this many client heights.
constexpr int64_t kPixelContentClientHeights = 50;
// A first row taller than this many default rows (and than half the window) scrolls by pixel steps.
constexpr int32_t kTallRowDefaultRows = 3;
// `bDefileLigneSuivante`: keep the pixel offset of the first row.
constexpr int32_t kKeepOffset = 0x1;
// The layout flags of the scrolling operations' relayouts.
constexpr uint32_t kRelayoutAfterStep = 0x2000;
constexpr uint32_t kRelayoutFirstRow = 0x2003;

// Keeps the source's current record while the binding moves its window of records, and puts it back.
class GardeElementLiaison {
 public:
  GardeElementLiaison(CLiaisonParcours& liaison, bool bGarde)
      : m_liaison(liaison), m_nNote(bGarde ? liaison.nSauvePosition(true) : -1) {}
  GardeElementLiaison(const GardeElementLiaison&) = delete;
  GardeElementLiaison& operator=(const GardeElementLiaison&) = delete;
  ~GardeElementLiaison() { Restaure(); }
  void Restaure() {
    if (m_nNote != -1) m_liaison.bEcritElement(std::exchange(m_nNote, -1), ox::kQfRestoreRelease, 0);
  }

 private:
  CLiaisonParcours& m_liaison;
  int32_t m_nNote;
};

// What the window still had to paint before a step of one row (the strips of earlier steps while its redraw is
// blocked): the step drops what it invalidated itself before the rows' pixels move, and this goes back where the
// move carried it.
class AttentePeinture {
 public:
  explicit AttentePeinture(HWND hWnd) : m_hWnd(hWnd), m_hRegion(hWnd ? CreateRectRgn(0, 0, 0, 0) : nullptr) {
    if (m_hRegion && GetUpdateRgn(m_hWnd, m_hRegion.get(), FALSE) <= NULLREGION) m_hRegion.reset();
  }
  void Rend(int32_t dy) {
    if (!m_hRegion) return;
    OffsetRgn(m_hRegion.get(), 0, -dy);
    InvalidateRgn(m_hWnd, m_hRegion.get(), FALSE);
  }

 private:
  HWND m_hWnd;
  ox::GdiObject<HRGN> m_hRegion;
};
}  // namespace

bool CChampListe::bDefilementPixelActif() {
  if (m_bDefilementPixelForce) return true;
  if (bPlaceSesLignes()) return true;
  RECT client{};
  GetRectClient(client);
  const int64_t T = nGetNbLignes() * nHauteurLigneOrdinaire();
  if (T > kPixelContentClientHeights * nLongueurClientLignes(client)) return false;
  if (T > kPixelContentLimit && !bHauteursVariables() && !m_bGroupes) return false;
  if (m_nModeContenu == ox::kListRowsBound && (!m_bAscenseurProportionnel || bHauteursVariables())) return false;
  return m_bDefilementPixel != 0;
}

bool CChampListe::bLignesHautes() {
  RECT client{};
  GetRectClient(client);
  const bool bPixels = bDefilementPixelActif() || m_bDefilementPixel;
  return bPixels && int64_t{kTallRowDefaultRows} * nHauteurLigneDefaut() >= nLongueurClientLignes(client);
}

void CChampListe::ApresDefilement() {}

// ---- The check every row scroll goes through

bool CChampListe::bDefileLignes(int32_t n, bool& bEnFin) {
  bEnFin = false;
  const int64_t N = nGetNbLignes();
  if (N <= 0) return false;
  // The parent window's tooltip would stay over rows that move away.
  if (CFenetre* pclFenetre = pclGetFenetreMere())
    if (CInfoBulle* pclBulle = pclFenetre->pclGetInfoBulleExistante())
      if (HWND hBulle = pclBulle->hGetFenetre(); hBulle && IsWindowVisible(hBulle)) ShowWindow(hBulle, SW_HIDE);
  const int64_t nPremiere = m_nPremiereLigneVisible;
  if (n > 0) {
    if (bEstEnBas()) return false;
    const int64_t nDerniere = nDerniereLigneVisibleDepuis(nPremiere + n, true);
    if (!bParcoursSansFinActif() && nDerniere + 1 >= N) {
      // The move would show the end of the rows: the last row goes to the bottom instead.
      bEnFin = nDerniere + 1 == N;
      DefileFin(true, true);
      return false;
    }
  } else if (n < 0) {
    // The extra first row stands above the rows: one row up onto it is a move when the list is not on it already,
    // or when the band still has entries above. Longer moves onto it go on as any other (the binding's window of
    // records follows the first row through `PlaceCacheSurPremiereLigne`, which leaves the extra row out).
    if (n == -1 && bLigneSupplementaireAffichee() && nPremiere + n <= 0) {
      if (bAHistoriqueSelection() && m_pclHistoriqueSelection->m_nPremiereAffichee > 0) return true;
      return nPremiere != 0;
    }
    if (bEstEnHaut()) return bEstLiee() && bLitLiesAvantPremier(-int64_t{n});
    // The recent-selection band's entries scrolled out of view lie above the first row.
    const int64_t nBande = bAHistoriqueSelection() ? m_pclHistoriqueSelection->m_nPremiereAffichee : 0;
    if (!bParcoursSansFinActif() && nPremiere + n + nBande < 0) {
      DefileDebut();
      return false;
    }
  }
  // A bound list's binding moves its window of records with the first row: every caller places the row cache on the
  // new first row once it has moved it (`PlaceCacheSurPremiereLigne`). Without a row count no rows are counted at
  // the end: the caller's move of the first row moves the binding's window of records by as many (see
  // `PlacePremiereLigne`).
  return true;
}

bool CChampListe::bLitLiesAvantPremier(int64_t n) {
  // Records put before the first one since the rows were read come in above it: the rows shown, the selection and
  // the caret move down by as many rows and keep their records (the binding's own marks moved with its rows).
  int64_t k = 0;
  {
    GardeElementLiaison garde(m_clLiaison, true);
    while (k < n && m_clLiaison.bAjoutePrecedentEnTete()) ++k;
  }
  if (k == 0) return false;
  Invalide(nullptr, 0);
  MetAJourNbLignes(ox::kCountNoPlacing, nGetNbLignes(), 0, 0);
  if (m_nLigneAffichageLie != -1) m_nLigneAffichageLie += k;
  PlacePremiereLigne(m_nPremiereLigneVisible + k, 0);
  for (int64_t& r : m_lstSelection) r += k;
  m_bSelectionTrieeValide = 0;
  if (m_nLigneCurseur != -1) m_nLigneCurseur += k;
  ApresDefilement();
  return true;
}

bool CChampListe::bPasPixelLigneHaute(bool bBas, int32_t& nPas) {
  if (!bDefilementPixelActif()) return false;
  nPas = nHauteurLigneDefaut();
  const int32_t nHaut = nHauteurLigne(m_nPremiereLigneVisible);
  if (!bBas) {
    if (m_nPositionDefilement < nPas) return false;
  } else if (m_nPositionDefilement > 0) {
    int64_t nMax = 0;
    int32_t nPage = 0;
    GetBornesDefilement(nMax, nPage);
    if (int64_t{m_nPositionDefilement} + nPage >= nMax) return false;
  }
  RECT client{};
  GetRectClient(client);
  return nHaut > kTallRowDefaultRows * nPas && nHaut > nLongueurClientLignes(client) / 2;
}

// ---- One row

int64_t CChampListe::nPasDefilementLigne(bool bSuivante, int32_t& nHauteur) {
  nHauteur = nHauteurLigne(bSuivante ? m_nPremiereLigneVisible : m_nPremiereLigneVisible - 1);
  return 1;
}

bool CChampListe::bDefileLigneSuivante(int32_t nMode) {
  if (bEnGrille()) return bDefileGrille(SB_LINEDOWN);
  int32_t h = 0;
  const auto d = static_cast<int32_t>(nPasDefilementLigne(true, h));
  // While the recent-selection band is shown, its first shown entry scrolls out first.
  if (bHistoriqueSelectionAffichee()) h = nHauteurEntreeHistorique(m_pclHistoriqueSelection->m_nPremiereAffichee);
  int32_t nPas = 0;
  if (bPasPixelLigneHaute(true, nPas)) {
    SetPositionDefilement(m_nPositionDefilement + nPas);
    return true;
  }
  bool bEnFin = false;
  if (!bDefileLignes(d, bEnFin)) {
    if (bEnFin) return true;
    const int64_t N = nGetNbLignes();
    if (bDefilementPixelActif() && !bDerniereLigneEntiere(m_nPremiereLigneVisible) && m_bDerniereLignePartielle) {
      int32_t o = 0;
      const int64_t p = nPremiereLignePourDerniere(N - 1, o);
      if (p == m_nPremiereLigneVisible && o != m_nDecalagePixels) {
        SetDecalagePixel(o, true);
      } else if (p != m_nPremiereLigneVisible) {
        DefileFin(true, false);
      }
    }
    return false;
  }
  m_nPositionDefilement += h;
  MetAJourFenetre();
  AttentePeinture attente(hGetHwnd());
  if (!(nMode & kKeepOffset)) {
    h -= m_nDecalagePixels;
    AnnuleDecalagePixel(false);
  }
  DecalePremiereLigne(d, 1);
  PlacePositionVerticale();
  if (bEstLiee()) PlaceCacheSurPremiereLigne();
  RecalculeAffichage(kRelayoutAfterStep, nullptr);
  ActualiseBarresDefilement(false);
  if (HWND hWnd = hGetHwnd()) ValidateRect(hWnd, nullptr);
  DefilePixels(h);
  attente.Rend(h);
  MetAJourFenetre();
  ApresDefilement();
  return true;
}

bool CChampListe::bDefileLignePrecedente() {
  if (bEnGrille()) return bDefileGrille(SB_LINEUP);
  int32_t h = 0;
  const auto d = static_cast<int32_t>(nPasDefilementLigne(false, h));
  int32_t nPas = 0;
  if (bPasPixelLigneHaute(false, nPas)) {
    SetPositionDefilement(m_nPositionDefilement - nPas);
    return true;
  }
  bool bEnFin = false;
  if (!bDefileLignes(-d, bEnFin)) {
    const bool bDecale = m_nDecalagePixels != 0;
    AnnuleDecalagePixel(true);
    if (bDecale) RecalculeAffichage(0, nullptr);
    return false;
  }
  MetAJourFenetre();
  AttentePeinture attente(hGetHwnd());
  // Records read in above the first row have moved it: the height is the rows' above it now.
  nPasDefilementLigne(false, h);
  h += m_nDecalagePixels;
  SetDecalagePixel(0, false);
  // At the first row, the recent-selection band's entry above the shown ones comes back into view.
  if (m_nPremiereLigneVisible == 0 && bAHistoriqueSelection())
    h = nHauteurEntreeHistorique(m_pclHistoriqueSelection->m_nPremiereAffichee - d);
  m_nPositionDefilement = std::max(m_nPositionDefilement - h, 0);
  DecalePremiereLigne(-d, 1);
  PlacePositionVerticale();
  if (bEstLiee()) PlaceCacheSurPremiereLigne();
  ActualiseBarresDefilement(false);
  bool bRecharge = false;
  RecalculeAffichage(3, &bRecharge);
  if (bRecharge) return false;
  if (HWND hWnd = hGetHwnd()) ValidateRect(hWnd, nullptr);
  DefilePixels(-h);
  attente.Rend(-h);
  MetAJourFenetre();
  ApresDefilement();
  return true;
}

void CChampListe::DefileHaut(int32_t nAnimation) {
  if (bEnGrille()) {
    bDefileGrille(SB_LINEUP);
    return;
  }
  if (bMultiColonne()) {
    DefileColonne(false);
    return;
  }
  // A step that moves nothing bumps against the top.
  const bool bAnime = bPrepareAnimation(nAnimation);
  bDefileLignePrecedente();
  if (bAnime) JoueAnimationDeplacement(0);
}

void CChampListe::DefileLigne(bool bHaut) {
  if (bHaut) {
    if (m_nDecalagePixels != 0) {
      AnnuleDecalagePixel(true);
      PlacePositionVerticale();
    } else {
      bDefileLignePrecedente();
    }
    return;
  }
  if (m_bDerniereLignePartielle) {
    MontreDerniereLignePartielle(nGetDerniereLigneVisible() + m_nNbColonnes);
  } else {
    bDefileLigneSuivante(kKeepOffset);
  }
}

// ---- Pages

int32_t CChampListe::nGetPasPageHaut() {
  int32_t p = m_nNbLignesAffichees;
  if (!bDerniereLigneEntiere(m_nPremiereLigneVisible) && p > 1) --p;
  return p;
}

void CChampListe::InvalidePageLignes() {
  // A page shows other rows in the same frame: its scroll bars redraw themselves as they move and its bands (a
  // table's header) show the same, so only the client area is drawn again, as `Invalide` would draw it.
  if (!bAFenetreSysteme() || bEstSuspendu() || bAbandonne()) return;
  NoteMiseAJour(0);
  RECT client{};
  GetRectClient(client);
  InvalideRect(&client, false);
  InvalideVoisinsTransparents(&client, 0);
}

bool CChampListe::bDefilePageHaut(int32_t nAnimation) {
  const int32_t p = nGetPasPageHaut();
  if (p <= 0) return false;
  RECT client{};
  GetRectClient(client);
  const int32_t nAncienne = m_nPositionDefilement;
  // A page is the client's length along the rows, which go across when they are laid out so.
  m_nPositionDefilement = std::max<int32_t>(m_nPositionDefilement - nLongueurClientLignes(client), 0);
  AnnuleDecalagePixel(true);
  bool bEnFin = false;
  const int64_t nAvant = m_nPremiereLigneVisible;
  if (!bDefileLignes(-p, bEnFin)) {
    if (m_nPremiereLigneVisible == nAvant && nAvant > 0) m_nPositionDefilement = nAncienne;
    return false;
  }
  const bool bAnime = nAnimation && bPrepareAnimation(nAnimation);
  DecalePremiereLigne(-p, 0);
  if (bEstLiee()) PlaceCacheSurPremiereLigne();
  PlacePositionVerticale();
  RecalculeAffichage(3, nullptr);
  if (bAnime)
    JoueAnimationDeplacement(0);
  else
    InvalidePageLignes();
  ActualiseBarresDefilement(false);
  ApresDefilement();
  return true;
}

bool CChampListe::bDefilePageBas(int32_t nAnimation) {
  const int32_t p = nGetPasPageBas();
  if (p <= 0) return false;
  RECT client{};
  GetRectClient(client);
  m_nPositionDefilement += nLongueurClientLignes(client);
  bool bEnFin = false;
  if (!bDefileLignes(p, bEnFin)) return false;
  const bool bAnime = nAnimation && bPrepareAnimation(nAnimation);
  AnnuleDecalagePixel(true);
  DecalePremiereLigne(p, bParcoursSansFinActif() ? 1 : 0);
  if (bEstLiee()) PlaceCacheSurPremiereLigne();
  PlacePositionVerticale();
  bool bRecharge = false;
  RecalculeAffichage(2, &bRecharge);
  if (bRecharge) {
    // The rows were read again from the source: the picture taken before the move shows rows that are gone.
    if (bAnime) AnnuleCaptureTransition();
    return false;
  }
  if (bAnime)
    JoueAnimationDeplacement(0);
  else
    InvalidePageLignes();
  ActualiseBarresDefilement(false);
  ApresDefilement();
  return true;
}

// ---- The ends

void CChampListe::DefileDebut() {
  if (bEstEnHaut()) return;
  AnnuleDecalagePixel(true);
  SetPremiereLigneVisible(0, 1);
  // Without a row count, a binding that holds less than a page starts again from the first record with a page of
  // them: the rows are those it holds.
  if (bParcoursSansFinActif() && m_clLiaison.nGetHauteur() < m_nNbLignesPage) {
    GardeElementLiaison garde(m_clLiaison, true);
    m_clLiaison.RepartDuDebut(std::max(m_nNbLignesPage, 1));
    m_nNbLignes = m_clLiaison.nGetHauteur();
  }
  PlacePositionVerticale();
  RecalculeAffichage(1, nullptr);
  if (bEstLiee() && !bParcoursSansFinActif()) {
    // The binding's window goes back to the first record; a binding that holds no window reads it anew.
    const int32_t nAffichees = m_nNbLignesAffichees;
    const int32_t bPartielle = m_bDerniereLignePartielle;
    GardeElementLiaison garde(m_clLiaison, true);
    const bool bRevenue = m_clLiaison.nGetHauteur() > 0 ? m_clLiaison.RechargeDuDebut()
                                                        : m_clLiaison.RepartDuDebut(std::max(m_nNbLignesPage, 1));
    if (!bRevenue && nGetNbLignes() > 0) {
      // The binding reads no record from the start any more (the records went away under it): the rows are read
      // again from the source.
      garde.Restaure();
      RafraichitDepuisSource(ox::kRefreshCount);
    } else {
      RecalculeAffichage(0, nullptr);
      if (m_nNbLignesAffichees != nAffichees || m_bDerniereLignePartielle != bPartielle) RecalculeAffichage(0, nullptr);
    }
  }
  SetPremiereLigneVisible(0, 0);
  m_nPositionDefilement = 0;
  if (hGetHwnd()) {
    Invalide(nullptr, 0);
    ActualiseBarresDefilement(false);
  }
  ApresDefilement();
}

void CChampListe::DefileFin(bool bSynchroLiaison, bool bSiPasEnFin) {
  if (bSiPasEnFin && bEstEnBas()) return;
  if (bEnGrille()) {
    bDefileGrille(SB_BOTTOM);
    return;
  }
  ActualiseNbLignes(0);
  const int64_t N = nGetNbLignes();
  if (N <= 0) return;
  int32_t o = 0;
  int64_t nPremiere = nPremiereLignePourDerniere(N - 1, o);
  SetDecalagePixel(o, false);
  if (bMultiColonne()) {
    const int64_t k = std::max(nGetLignesParColonne(), 1);
    const int64_t nBorne = k - m_nNbLignesAffichees + N - 1;
    nPremiere = std::max<int64_t>(nBorne >= 0 ? nBorne / k * k : 0, 0);
  }
  SetPremiereLigneVisible(nPremiere, 0);
  m_nPositionDefilement =
      static_cast<int32_t>(std::min<int64_t>(nHauteurAvant(m_nPremiereLigneVisible) + m_nDecalagePixels, INT32_MAX));
  bool bRecharge = false;
  RecalculeAffichage(2, &bRecharge);
  if (bRecharge) return;
  if (!bEstLiee() && !bDerniereLigneEntiere(m_nPremiereLigneVisible) && m_nNbLignesPage > 1 && !bMultiColonne()) {
    // Rows laid out in lines of cells move down by a whole line; a looper that places its repetitions of different
    // heights itself moves down by its own step, the line shown first.
    int32_t h = 0;
    const int64_t nPas = bEnGrille() ? std::max(m_nNbColonnes, 1) : std::max<int64_t>(nPasDefilementLigne(true, h), 1);
    PlacePremiereLigne(m_nPremiereLigneVisible + nPas, 0);
    RecalculeAffichage(2, &bRecharge);
    if (bRecharge) return;
  }
  PlacePositionVerticale();
  if (bEstLiee() && !bCacheCouvreAffichage()) {
    // The binding's window is read back from the last record, as many records as the rows shown.
    GardeElementLiaison garde(m_clLiaison, bSynchroLiaison);
    m_clLiaison.RechargeDeLaFin(static_cast<int32_t>(nNbLignesACharger(m_nNbLignesAffichees)));
    PlaceCacheSurPremiereLigne();
    garde.Restaure();
    if (m_bAjusteLignesLiees) RecalculeAffichage(0, nullptr);
  }
  Invalide(nullptr, 0);
  ActualiseBarresDefilement(false);
  ApresDefilement();
}

// ---- A given first row

void CChampListe::AffichePremiereLigne(int64_t nLigne) {
  nLigne = std::max<int64_t>(nLigne, 0);
  // Rows laid out several a line: the row's line comes first (lines of different lengths start where the derived
  // control says).
  const bool bPlacement = bPlaceSesLignes();
  nLigne = bEnGrille() && !bPlacement ? nLigne - nLigne % std::max(m_nNbColonnes, 1) : nDebutDeLigneAffichee(nLigne);
  const int64_t N = nGetNbLignes();
  if (!hGetHwnd() || N <= 0) return;
  if (nLigne == 0) {
    DefileDebut();
    return;
  }
  if (m_nDecalagePixels != 0) {
    Invalide(nullptr, 0);
    SetDecalagePixel(0, false);
    RecalculeAffichage(0, nullptr);
    ApresDefilement();
  }
  const int64_t nPremiere = m_nPremiereLigneVisible;
  if (nLigne == nPremiere) return;
  // One step is a whole line: of the grid's cells, or of the rows that a derived control lays out on a line.
  int32_t h = 0;
  const int64_t nPasBas = bEnGrille() ? std::max(m_nNbColonnes, 1) : std::max<int64_t>(nPasDefilementLigne(true, h), 1);
  const int64_t nPasHaut =
      bEnGrille() ? std::max(m_nNbColonnes, 1) : std::max<int64_t>(nPasDefilementLigne(false, h), 1);
  if (!bPlacement && nLigne == nPremiere + nPasBas) {
    bDefileLigneSuivante(0);
    return;
  }
  if (!bPlacement && nLigne == nPremiere - nPasHaut) {
    bDefileLignePrecedente();
    return;
  }
  if (!bPlacement && bEstLiee() && std::abs(nLigne - nPremiere) <= m_nNbLignesAffichees) {
    DefileParPas(static_cast<int32_t>(nLigne - nPremiere));
    return;
  }
  // A row so near the end that the list is better scrolled to its end.
  bool bPresFin = bEstLiee() && static_cast<double>(N - m_nNbLignesAffichees - nLigne) / static_cast<double>(N) < 0.001;
  if (!bPlacement && nLigne + m_nNbLignesPage > N) bPresFin = true;
  // Not while the binding loads its records progressively: the end is not known yet.
  if (bPresFin && !bParcoursSansFinActif() && !bChargementProgressif()) {
    DefileFin(true, true);
    return;
  }
  // Rows that the control places itself, or rows that share a line, are not each of the default height: the
  // position is the line's top.
  const int64_t nHaut =
      bPlacement || nLignesParLigneAffichee() > 1 ? nHauteurAvant(nLigne) : int64_t{nHauteurLigneOrdinaire()} * nLigne;
  m_nPositionDefilement = static_cast<int32_t>(std::min<int64_t>(nHaut, INT32_MAX));
  SetPremiereLigne(nLigne, 0);
}

void CChampListe::SetPremiereLigne(int64_t nLigne, int32_t nMode) {
  if (!(nMode & kKeepOffset)) AnnuleDecalagePixel(false);
  SetPremiereLigneVisible(nLigne, 0);
  PlacePositionVerticale();
  RECT client{};
  GetRectClient(client);
  if (bMultiColonne() && bAscenseurHorizontalNecessaire(client.right - client.left)) PlacePositionHorizontale();
  bool bRecharge = false;
  RecalculeAffichage(kRelayoutFirstRow, &bRecharge);
  if (bRecharge) return;
  if (bEstLiee()) {
    GardeElementLiaison garde(m_clLiaison, true);
    PlaceCacheSurPremiereLigne();
    garde.Restaure();
    if (m_bAjusteLignesLiees) RecalculeAffichage(0, nullptr);
  }
  if (bEstSuspendu()) return;
  Invalide(nullptr, 0);
  ActualiseBarresDefilement(false);
  ApresDefilement();
}

void CChampListe::DefileParPas(int32_t nPas) {
  if (nPas == 0) return;
  const int64_t n = nPas < 0 ? -int64_t{nPas} : nPas;
  // A step passes one row, or a whole line of a looper's repetitions: down, no step goes past the line that holds
  // the row asked for; up, the steps stop on it or above.
  for (int64_t i = 0; i < n;) {
    int32_t h = 0;
    const int64_t d = std::max<int64_t>(nPasDefilementLigne(nPas > 0, h), 1);
    if (nPas < 0) {
      DefileHaut(0);
    } else if (i + d > n || !bDefileLigneSuivante(0)) {
      break;
    }
    i += d;
  }
  ActualiseBarresDefilement(false);
  Invalide(nullptr, 0);
  if (hGetHwnd()) SynchroniseListeNative();
}

int32_t CChampListe::nHauteurEntreeHistorique(int32_t nIndex) {
  const CBandeHistoriqueListe* pclBande = m_pclHistoriqueSelection;
  if (!pclBande || nIndex < 0 || nIndex >= pclBande->nGetNbEntrees()) return nHauteurLigneDefaut();
  // The last entry carries the separator below the band.
  const int32_t h = nHauteurLigne(pclBande->nGetEntree(nIndex));
  return nIndex == pclBande->nGetNbEntrees() - 1 ? h + ox::kRecentBandSeparator : h;
}

bool CChampListe::bDecaleHistoriqueSelection(int64_t n) {
  // While the band is shown, or when a move up would pass the first row, its first shown entry moves first.
  CBandeHistoriqueListe* pclBande = m_pclHistoriqueSelection;
  if (!pclBande || n == 0) return false;
  if (!bHistoriqueSelectionAffichee() && !(bAHistoriqueSelection() && n < 0 && m_nPremiereLigneVisible + n < 0))
    return false;
  const int64_t nAvant = pclBande->m_nPremiereAffichee;
  const int64_t nApres = std::clamp<int64_t>(nAvant + n, 0, pclBande->nGetNbEntrees());
  pclBande->m_nPremiereAffichee = static_cast<int32_t>(nApres);
  return nApres - nAvant == n;
}

void CChampListe::DecalePremiereLigne(int64_t n, uint32_t nDrapeaux) {
  const int32_t nBandeAvant = m_pclHistoriqueSelection ? m_pclHistoriqueSelection->m_nPremiereAffichee : 0;
  const bool bBande =
      m_pclHistoriqueSelection &&
      (bHistoriqueSelectionAffichee() || (bAHistoriqueSelection() && n < 0 && m_nPremiereLigneVisible + n < 0));
  if (bDecaleHistoriqueSelection(n)) return;
  if (bBande) {
    // An upward move that the band did not take whole puts the first row at 0; a downward one goes on with the rest.
    if (n < 0) {
      PlacePremiereLigne(0, nDrapeaux);
      return;
    }
    n -= m_pclHistoriqueSelection->m_nPremiereAffichee - nBandeAvant;
  }
  if (m_nModeContenu == ox::kListRowsBound && m_nLigneAffichageLie != -1) m_nLigneAffichageLie += n;
  PlacePremiereLigne(m_nPremiereLigneVisible + n, nDrapeaux);
}

void CChampListe::SetPremiereLigneVisible(int64_t nLigne, uint32_t nDrapeaux) {
  int64_t d = nLigne - m_nPremiereLigneVisible;
  // Row 0 brings the whole recent-selection band back into view.
  if (nLigne == 0 && bAHistoriqueSelection()) d -= m_pclHistoriqueSelection->m_nPremiereAffichee;
  if (bDecaleHistoriqueSelection(d)) return;
  if (m_nModeContenu == ox::kListRowsBound) m_nLigneAffichageLie = nLigne;
  PlacePremiereLigne(nLigne, nDrapeaux);
}

void CChampListe::PlacePremiereLigne(int64_t nLigne, uint32_t /*nDrapeaux*/) {
  if (bParcoursSansFinActif()) {
    // Without a row count the binding's window of records moves instead, the first row staying 0: the rows are
    // those it holds, and the caret stays on its record.
    const int64_t d = nLigne - m_nPremiereLigneVisible;
    m_nPremiereLigneVisible = 0;
    if (d == 0) return;
    int32_t nDeplace = 0;
    {
      GardeElementLiaison garde(m_clLiaison, true);
      nDeplace = m_clLiaison.nDecaleFenetre(static_cast<int32_t>(std::clamp<int64_t>(d, INT32_MIN + 1, INT32_MAX)));
    }
    m_nNbLignes = m_clLiaison.nGetHauteur();
    if (m_nLigneCurseur >= 0) m_nLigneCurseur = std::max<int64_t>(m_nLigneCurseur - nDeplace, 0);
    return;
  }
  nLigne = std::max<int64_t>(nLigne, 0);
  if (nLigne == 0 && m_nPremiereLigneVisible != 0) {
    RECT client{};
    GetRectClient(client);
    // Along the rows: the height, or the width when they go across.
    const int32_t nLongueur = nLongueurClientLignes(client);
    if (bBarreLignesNecessaire(nLongueur)) {
      m_nPremiereLigneVisible = 0;
      // Back at the start, rows that all fit need no bar any more: it goes, and the frame closes over its place.
      if (!bBarreLignesNecessaire(nLongueur) && !bEstSuspendu() && hGetHwnd()) {
        if (bDispositionHorizontale()) MetAJourAscenseurHorizontal();
        Rafraichit();
        RafraichitCadre();
      }
    }
  }
  if (bMultiColonne()) {
    const int64_t k = std::max(nGetLignesParColonne(), 1);
    nLigne = nLigne / k * k;
  }
  // A grid's first row starts a line of cells.
  if (bEnGrille()) nLigne -= nLigne % std::max(nGetElementsParLigneGrille(), 1);
  m_nPremiereLigneVisible = nLigne;
}

void CChampListe::AfficheLigneLiee(int64_t nLigne) {
  const int64_t nAvant = m_nPremiereLigneVisible;
  SetPremiereLigneVisible(nLigne, 0);
  if (!hGetHwnd()) return;
  // The binding's window of records starts at the new first row.
  if (m_nPremiereLigneVisible != nAvant) PlaceCacheSurPremiereLigne();
  RecalculeAffichage(2, nullptr);
  PlacePositionVerticale();
  ActualiseBarresDefilement(false);
  m_nPositionDefilement = static_cast<int32_t>(std::min<int64_t>(nHauteurAvant(m_nPremiereLigneVisible), INT32_MAX));
  Invalide(nullptr, 0);
  ApresDefilement();
}

void CChampListe::TransmetPositionSouris(int32_t x, int32_t y) {
  // The controller scrolls by time steps while the press is held beyond the rows.
  CControleurListe* pclControleur = pclGetControleurListe();
  if (!pclControleur) return;
  m_ptClicCourant = POINT{x, y};
  pclControleur->DemarreDefilementAuto(x, y);
}

// ---- Pixels

void CChampListe::SetPositionDefilement(int32_t nPosition) {
  m_nPositionDefilement = std::max(nPosition, 0);
  int32_t nReste = 0;
  const int64_t nLigne = nBorneLigne(nGetLigneAPosition(m_nPositionDefilement, nReste));
  if (nLigne == m_nPremiereLigneVisible) {
    MetAJourFenetre();
    const int32_t d = nReste - m_nDecalagePixels;
    if (d == 0) return;
    SetDecalagePixel(nReste, false);
    PlacePositionVerticale();
    DefilePixels(d);
    RecalculeAffichage(2, nullptr);
    ActualiseBarresDefilement(false);
    ApresDefilement();
    return;
  }
  SetDecalagePixel(nReste, false);
  SetPremiereLigne(nLigne, kKeepOffset);
}

int64_t CChampListe::nGetLigneAPosition(int32_t nPosition, int32_t& nReste) {
  nReste = 0;
  if (nPosition <= 0) return 0;
  if (bPlaceSesLignes()) return nLigneAPositionPlacee(nPosition, nReste);
  // The rows walked, hidden ones included: they take no height.
  const int64_t N = nGetNbLignesAvecHistorique() + (nGetNbLignesAffichage() - nGetNbLignes());
  if (bHauteursVariables() && nLignesCalculExact() > N) {
    // Rows of their own heights are walked from the top while they are few.
    const int64_t nPas = bMultiColonne() ? std::max(nGetLignesParColonne(), 1) : nLignesParLigneAffichee();
    int64_t nSomme = 0;
    int64_t i = 0;
    for (; i < N; i += nPas) {
      const int32_t h = nHauteurLigne(i);
      if (nSomme + h > nPosition) {
        nReste = static_cast<int32_t>(nPosition - nSomme);
        return i;
      }
      nSomme += h;
    }
    return i;
  }
  // Many rows of their own heights take the mean height of the first hundred lines: the rows that share a line count
  // its height once.
  constexpr int64_t kRowsForMean = 100;
  int64_t h = bHauteursVariables() ? nHauteurLignes(0, kRowsForMean * nLignesParLigneAffichee(), 0) / kRowsForMean
                                   : nHauteurLigne(-1);
  h = std::max<int64_t>(h, 1);
  nReste = static_cast<int32_t>(nPosition % h);
  return nPosition / h * nLignesParLigneAffichee();
}

int64_t CChampListe::nLigneAPositionPlacee(int32_t nPosition, int32_t& nReste) {
  // The shown rows from the top, until one reaches past the position; past the rows, the last one.
  nReste = 0;
  // The rows walked, hidden ones included: they take no height.
  const int64_t N = nGetNbLignesAvecHistorique() + (nGetNbLignesAffichage() - nGetNbLignes());
  int64_t nSomme = 0;
  int64_t nLigne = 0;
  for (int64_t i = 0; i >= 0 && i < N;) {
    nLigne = i;
    nReste = static_cast<int32_t>(std::min<int64_t>(nPosition - nSomme, INT32_MAX));
    nSomme += nHauteurLigne(i);
    if (nSomme > nPosition) break;
    const int64_t j = nLigneSuivante(i, ox::kRowStepPlain);
    if (j <= i) break;
    i = j;
  }
  return nLigne;
}

void CChampListe::SetDecalagePixel(int32_t nDecalage, bool bRedessine) {
  if (!bDefilementPixelActif()) {
    m_nDecalagePixels = 0;
    return;
  }
  m_nDecalagePixels = nDecalage;
  if (!bRedessine) return;
  ActualiseNbLignes(0);
  RecalculeAffichage(2, nullptr);
  PlacePositionVerticale();
  MetAJourFenetre();
  Invalide(nullptr, 0);
}

void CChampListe::AnnuleDecalagePixel(bool bMajAscenseur) {
  if (m_nDecalagePixels == 0) return;
  Invalide(nullptr, 0);
  SetDecalagePixel(0, false);
  RecalculeAffichage(2, nullptr);
  if (bMajAscenseur) PlacePositionVerticale();
  ApresDefilement();
}

// ---- Across

void CChampListe::SetPositionHorizontale(int32_t x) {
  // In 64 bits: a right-to-left position mirrored across a page wider than the range stays a number.
  const int64_t nFin = std::clamp<int64_t>(int64_t{m_nLargeurDefilable} - m_nLargeurVisibleH, 0, INT32_MAX);
  const int64_t nDemande = bLectureDroiteAGauche() ? int64_t{m_nLargeurDefilable} - m_nLargeurVisibleH - x : x;
  x = static_cast<int32_t>(std::clamp<int64_t>(nDemande, 0, nFin));
  const int32_t nAncienne = m_nPositionHorizontale;
  m_nPositionHorizontale = x;
  if (x == nAncienne || bEstSuspendu()) return;
  RECT client{};
  GetRectClient(client);
  DefilePixelsHorizontal(nAncienne - x, m_nHautZoneH);
  if (!bAscenseurHorizontalNecessaire(client.right - client.left)) {
    RecalculeAffichage(0, nullptr);
  } else {
    PlacePositionHorizontale();
    ActualiseBarresDefilement(true);
  }
}

// ---- The native list

namespace ox {
namespace {
struct BarresNatives {
  SCROLLINFO verticale{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  SCROLLINFO horizontale{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  LONG_PTR nStyle = 0;
};

BarresNatives SauveBarresNatives(HWND hWnd) {
  BarresNatives barres;
  GetScrollInfo(hWnd, SB_VERT, &barres.verticale);
  GetScrollInfo(hWnd, SB_HORZ, &barres.horizontale);
  barres.nStyle = GetWindowLongPtrW(hWnd, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL);
  return barres;
}

bool bBarreVisible(HWND hWnd, int nBarre) {
  return (GetWindowLongPtrW(hWnd, GWL_STYLE) & (nBarre == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

void RestaureBarre(HWND hWnd, int nBarre, SCROLLINFO info, bool bVisible) {
  SCROLLINFO actuelle{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(hWnd, nBarre, &actuelle);
  if (bBarreVisible(hWnd, nBarre) == bVisible && actuelle.nMin == info.nMin && actuelle.nMax == info.nMax &&
      actuelle.nPage == info.nPage && actuelle.nPos == info.nPos)
    return;
  info.fMask = SIF_ALL;
  // Not redrawn: the system's bar is never shown (the list's own is drawn in the client area), and drawn it would
  // land right of the client area, over the frame.
  SetScrollInfo(hWnd, nBarre, &info, FALSE);
  if (bBarreVisible(hWnd, nBarre) != bVisible) ShowScrollBar(hWnd, nBarre, bVisible ? TRUE : FALSE);
}

void RestaureBarresNatives(HWND hWnd, const BarresNatives& barres) {
  RestaureBarre(hWnd, SB_VERT, barres.verticale, (barres.nStyle & WS_VSCROLL) != 0);
  RestaureBarre(hWnd, SB_HORZ, barres.horizontale, (barres.nStyle & WS_HSCROLL) != 0);
}
}  // namespace
}  // namespace ox

void CChampListe::AppliqueSynchroListeNative() {
  if (m_bSynchroNativeEnAttente && !m_bSynchroNativeDifferee) SynchroniseListeNative();
}

void CChampListe::SynchroniseListeNative() {
  HWND hWnd = hGetHwnd();
  if (!hWnd || m_bSynchroListeNative || bEstSuspendu()) return;
  const int32_t nPremiere = static_cast<int32_t>(m_nPremiereLigneVisible);
  if (m_nNbLignesAffichees == m_nNbLignesListeNative && nPremiere == m_nPremiereLigneListeNative) return;
  // Each sync makes the native list redraw its scroll bars, and rows of no height (those of a collapsed branch)
  // keep adding items in view: a run of rows added from code updates the items once, from the message loop.
  if (m_bSynchroNativeDifferee) {
    if (!std::exchange(m_bSynchroNativeEnAttente, 1)) PostMessageW(hWnd, ox::kMessageListScrollRangeUpdate, 0, 0);
    return;
  }
  m_bSynchroNativeEnAttente = 0;
  m_bSynchroListeNative = 1;
  LRESULT n = ProcDefaut(hWnd, LB_GETCOUNT, 0, 0);
  // Rows of the same count and heights as the native list's items only give those items their new row numbers,
  // which the native list neither draws nor measures: its scroll bars and its frame are left alone.
  bool bMemesItems = n == m_nNbLignesAffichees;
  for (int32_t i = 0; bMemesItems && i < m_nNbLignesAffichees; ++i)
    bMemesItems = ProcDefaut(hWnd, LB_GETITEMHEIGHT, i, 0) == (nHauteurLigne(m_nPremiereLigneVisible + i) & 0xFFFF);
  if (bMemesItems) {
    for (int32_t i = 0; i < m_nNbLignesAffichees; ++i)
      ProcDefaut(hWnd, LB_SETITEMDATA, i, static_cast<LPARAM>(m_nPremiereLigneVisible + i));
    m_nNbLignesListeNative = m_nNbLignesAffichees;
    m_nPremiereLigneListeNative = nPremiere;
    m_bSynchroListeNative = 0;
    return;
  }
  // The native list sets its own scroll bars from its items whenever it may draw: the list's bars, which follow
  // all its rows, are put back as they were.
  const ox::BarresNatives barres = ox::SauveBarresNatives(hWnd);
  // The native list draws its items again once they are all there: left off, it would draw none, and turned on
  // in a window without its visible style, it would show the window. A shown window in a hidden parent is turned
  // off too: each item that it took with its drawing on would redraw its scroll bars.
  const bool bVisible = (GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
  if (bVisible) ProcDefaut(hWnd, WM_SETREDRAW, 0, 0);
  while (n < m_nNbLignesAffichees) {
    ProcDefaut(hWnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
    ++n;
  }
  while (n > m_nNbLignesAffichees && n > 0) {
    ProcDefaut(hWnd, LB_DELETESTRING, 0, 0);
    --n;
  }
  // Only the items whose height changed are measured again: each new height makes the native list lay out its
  // page and its scroll bars, so that a list growing by one row would otherwise lay out all its rows in view.
  for (int32_t i = 0; i < m_nNbLignesAffichees; ++i) {
    const int64_t nLigne = m_nPremiereLigneVisible + i;
    ProcDefaut(hWnd, LB_SETITEMDATA, i, static_cast<LPARAM>(nLigne));
    const LRESULT nHauteur = nHauteurLigne(nLigne) & 0xFFFF;
    if (ProcDefaut(hWnd, LB_GETITEMHEIGHT, i, 0) != nHauteur)
      ProcDefaut(hWnd, LB_SETITEMHEIGHT, i, MAKELPARAM(nHauteur, 0));
  }
  if (bVisible) ProcDefaut(hWnd, WM_SETREDRAW, 1, 0);
  ox::RestaureBarresNatives(hWnd, barres);
  RepeintCadreSurBarreNative();
  m_nNbLignesListeNative = m_nNbLignesAffichees;
  m_nPremiereLigneListeNative = nPremiere;
  m_bSynchroListeNative = 0;
}
