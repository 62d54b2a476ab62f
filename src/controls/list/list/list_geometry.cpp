// Where the rows of a list lie in its window: row heights, the single- and multi-column layouts, the three layout
// numbers (rows shown, rows per page, partial last row) that painting, hit testing and navigation read instead of
// measuring again, row rectangles, and the first row that brings a row into view.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <limits>

#include "controls/base/control_scroll_bars.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_recent.h"
#include "controls/list/list/row_height_scale.h"
#include "draw/elements/list_element.h"

namespace {
// The flags of `CChampListe::RecalculeAffichage`.
constexpr uint32_t kRelayoutToBinding = 0x1;  // passed on to the binding
constexpr uint32_t kRelayoutRefillOnFailure = ox::kListRelayoutRefillOnFailure;
constexpr uint32_t kRelayoutKeepCache = ox::kListRelayoutKeepCache;
constexpr uint32_t kRelayoutNoFetch = 0x100;  // do not fetch rows
constexpr uint32_t kRelayoutNoBars = 0x200;   // neither update the scroll bar nor refresh
// Bound rows re-fit the window at most this many times, so that a source whose rows keep changing cannot loop.
constexpr int32_t kSettlePasses = 11;

int32_t nBorne32(int64_t n) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Floor division, for a numerator that may be negative.
int64_t nDivisionBasse(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// `SetPremiereLigne`: the pixel offset just set stays.
constexpr int32_t kKeepOffset = 0x1;

// Makes a row the first visible one with a pixel offset, through the scrolling: the band, the binding's window, the
// scroll bar, the redraw and the after-scroll hook follow.
void PlacePremiere(CChampListe& liste, int64_t nLigne, int32_t nDecalage) {
  liste.SetDecalagePixel(nDecalage, false);
  liste.SetPremiereLigne(std::max<int64_t>(nLigne, 0), kKeepOffset);
  liste.m_nPositionDefilement = static_cast<int32_t>(
      std::min<int64_t>(liste.nHauteurAvant(liste.m_nPremiereLigneVisible) + liste.m_nDecalagePixels, INT32_MAX));
}
}  // namespace

// ---- Row heights and columns

int32_t ox::nHauteurLigneAEchelle(CChampListe& liste, int32_t nHauteur96) {
  const int32_t h = liste.nDpiDepuis96Force(nHauteur96);
  const int32_t nZoom = liste.nGetZoom();
  // The list's own zoom, then its window's: a zoomed window shows its rows as tall as their zoomed text.
  return liste.nZoomFenetre(nZoom == ox::kListZoomDefault ? h : MulDiv(h, nZoom, ox::kListZoomDefault));
}

int32_t ox::nHauteurLigneHorsEchelle(CChampListe& liste, int32_t nPixels) {
  const int32_t nZoom = MulDiv(liste.nGetZoom(), liste.nGetZoomFenetre(), ox::kListZoomDefault);
  if (nZoom == ox::kListZoomDefault || nZoom <= 0 || nPixels <= 0) return liste.nDpiVers96Force(nPixels);
  int32_t h = std::max(liste.nDpiVers96Force(MulDiv(nPixels, ox::kListZoomDefault, nZoom)), 0);
  while (nHauteurLigneAEchelle(liste, h) < nPixels && h < std::numeric_limits<int32_t>::max() / 4) ++h;
  while (h > 0 && nHauteurLigneAEchelle(liste, h - 1) >= nPixels) --h;
  return h;
}

int32_t CChampListe::nHauteurLigneDefaut() {
  // A combo box whose drop-down is a table shows that table, which answers its own row height.
  const CElementStyleListe* pclStyle = pclGetStyleListe();
  return ox::nHauteurLigneAEchelle(*this, pclStyle ? pclStyle->ligne.nHauteur : ox::kHauteurLigneDefaut);
}

int32_t CChampListe::nHauteurLigne(int64_t nLigne) {
  if (nLigne >= 0) {
    // A row with attributes of its own keeps its own height, even 0.
    const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
    if (pclLigne && pclLigne->pObjet)
      return ox::nHauteurLigneAEchelle(*this, static_cast<CAttributsLigne*>(pclLigne->pObjet)->nHauteur);
  }
  return nHauteurLigneDefaut();
}

int32_t CChampListe::nGetLargeurColonne() { return std::max(nDpiDepuis96(m_nLargeurColonne), 1); }

void CChampListe::SetLargeurColonne(int32_t nLargeur) { m_nLargeurColonne = std::max(nDpiVers96(nLargeur), 1); }

bool CChampListe::bMultiColonne() { return m_nNbColonnes > 1; }

void CChampListe::AjusteColonnes(bool bForce) {
  RECT client{};
  GetRectClient(client);
  const int32_t W = client.right - client.left;
  if (m_bColonnesSelonLargeur) {
    if (m_nLargeurColonne < 0) SetLargeurColonne(W);
    const int32_t w = nGetLargeurColonne();
    int32_t n = W / w;
    // Zoomed, a window one pixel short of an extra column still gets it.
    if (m_nZoom != ox::kListZoomDefault && (W + 1) / w == n + 1) ++n;
    n = std::max(n, 1);
    if (n != m_nNbColonnes) SetNbColonnes(n);
    return;
  }
  if (m_bLargeurColonneImposee) return;
  const int32_t nAncienne = m_nLargeurColonne;
  SetLargeurColonne(W / std::max(m_nNbColonnes, 1));
  if (m_nLargeurColonne == nAncienne && !bForce) return;
  EnvoieLargeurColonne();
  Invalide(nullptr, 0);
}

void CChampListe::SetNbColonnes(int32_t nNombre) {
  m_nNbColonnes = std::max(nNombre, 1);
  // The window's multi-column style changes with the layout.
  if (HWND hWnd = hGetHwnd()) RecreeFenetre(GetParent(hWnd));
}

int32_t CChampListe::nGetLignesParColonne() {
  RECT client{};
  GetRectClient(client);
  return std::max<int32_t>((client.bottom - client.top) / std::max(nHauteurLigne(0), 1), 1);
}

// ---- The three layout numbers

bool CChampListe::bParcoursSansFinActif() {
  // Only a bound list that is neither a drop-down nor a pop-up browses without a row count; the plain list box's
  // description reader turns the option off.
  return m_bParcoursSansFin && m_nModeContenu == ox::kListRowsBound && !bEstDeroulanteOuPopup();
}

int64_t CChampListe::nNbLignesDansHauteur(int32_t nHauteur, int64_t nPremiere, bool& bPartielle) {
  bPartielle = false;
  if (bMultiColonne()) return static_cast<int64_t>(nGetLignesParColonne()) * m_nNbColonnes;
  if (nHauteur <= 0) return 0;
  if (!bHauteursVariables()) {
    const int32_t h = std::max(nHauteurLigne(0), 1);
    const int32_t r = nHauteur % h;
    // A row cut by a single pixel still counts as whole.
    bPartielle = r != 0 && h - r != 1;
    return nHauteur / h + (r != 0 ? 1 : 0);
  }
  // Rows without room add nothing to the height: they are passed over while it is not reached. Rows past the last
  // take the height of the first of them, a pixel at least, and are counted at once: a height from a damaged
  // record, or rows of no height, end the walk all the same.
  int64_t nSomme = 0;
  int64_t nLigne = std::max<int64_t>(nPremiere, 0);
  const int64_t nDebut = nLigne;
  const int64_t nNombre = nGetNbLignesAffichage();
  while (nSomme < nHauteur && nLigne < nNombre) {
    nSomme += nHauteurLigne(nLigne);
    if (nSomme < nHauteur) nLigne += nLignesSansPlaceApres(nLigne);
    ++nLigne;
  }
  if (nSomme < nHauteur) {
    const int64_t h = std::max<int64_t>(nHauteurLigne(nLigne), 1);
    const int64_t nApres = (nHauteur - nSomme + h - 1) / h;
    nSomme += nApres * h;
    nLigne += nApres;
  }
  bPartielle = nSomme != nHauteur;
  return nLigne - nDebut;
}

void CChampListe::CalculeLignesVisibles(int32_t nHauteur, int64_t nPremiere, int32_t& nAffichees, int32_t& nPage,
                                        bool& bPartielle, bool bSansChargement) {
  if (bParcoursSansFinActif()) nPremiere = 0;
  // A row scrolled partly out at the top still counts.
  nPage = nBorne32(nNbLignesDansHauteur(nBorne32(int64_t{nHauteur} + m_nDecalagePixels), nPremiere, bPartielle));
  int64_t N = nGetNbLignesAffichage();
  if (bChargeLignesDeLaVue() && m_clLiaison.bChargementActif() && N < nPage && !bSansChargement) {
    // The rows up to page + 1 are loaded first; rows filled from a source come in without scrolling the list.
    ChargeLignesJusqua(int64_t{nPage} + 1, m_nModeContenu == ox::kListRowsBound);
    N = nGetNbLignesAffichage();
  }
  if (N < nPage)
    nAffichees = nBorne32(nPremiere > 0 ? std::max<int64_t>(N - nPremiere, 0) : N);
  else
    nAffichees = nBorne32(std::min<int64_t>(std::max<int64_t>(N - nPremiere, 0), nPage));
}

void CChampListe::RecalculeAffichage(uint32_t nDrapeaux, bool* pbRecharge) {
  if (pbRecharge) *pbRecharge = false;
  if (bEnGrille()) {
    RecalculeAffichageGrille(!(nDrapeaux & kRelayoutKeepCache));
    return;
  }
  const int32_t nAnciennesAffichees = m_nNbLignesAffichees;
  const int32_t nAnciennePage = m_nNbLignesPage;
  const int32_t bAnciennePartielle = m_bDerniereLignePartielle;
  RECT client{};
  GetRectClient(client);
  // Rows that go across fill the width.
  const int32_t nHauteur = nLongueurClientLignes(client);
  auto calcule = [&] {
    bool bPartielle = false;
    CalculeLignesVisibles(nHauteur, m_nPremiereLigneVisible, m_nNbLignesAffichees, m_nNbLignesPage, bPartielle);
    m_bDerniereLignePartielle = bPartielle ? 1 : 0;
    m_nPremiereLignePreparee = m_nPremiereLigneVisible;
    m_nFinLignesPreparees = m_nPremiereLigneVisible + m_nNbLignesAffichees;
  };
  calcule();

  if (m_nModeContenu == ox::kListRowsBound && !(nDrapeaux & kRelayoutKeepCache) && m_clLiaison.nGetHauteur() > 0) {
    // Settling the bound rows: the binding holds the rows of the window, then the window is fitted to them.
    if (bParcoursSansFinActif() && m_nNbLignesPage > nAnciennePage && nAnciennesAffichees == nAnciennePage &&
        m_clLiaison.nGetHauteur() < m_nNbLignesPage + 1) {
      m_clLiaison.bRedimensionne(m_nNbLignesPage + 1);
      m_nNbLignes = m_clLiaison.nGetHauteur();
      calcule();
    }
    auto demande = [&] {
      const int64_t n = nGetNbLignes() > 0 ? nNbLignesACharger(m_nNbLignesAffichees) : 0;
      const bool bTient = m_clLiaison.bRedimensionne(nBorne32(n));
      // Without a row count the rows are those the binding holds, fewer when its window just shrank.
      if (bParcoursSansFinActif()) m_nNbLignes = m_clLiaison.nGetHauteur();
      return bTient;
    };
    if (!demande() && (nDrapeaux & kRelayoutRefillOnFailure)) {
      // The binding could not hold them: the rows are read again from the source, the list keeping its place.
      if (!m_bRafraichissementEnCours) RafraichitPosition();
      if (pbRecharge) *pbRecharge = true;
      return;
    }
    if (m_bAjusteLignesLiees) {
      for (int32_t nPasse = 0; nPasse < kSettlePasses; ++nPasse) {
        const int32_t nAvant = m_nNbLignesAffichees;
        const int32_t bAvant = m_bDerniereLignePartielle;
        calcule();
        if (bParcoursSansFinActif() && m_nNbLignesAffichees > 0 && m_nNbLignesAffichees < m_nNbLignesPage &&
            m_clLiaison.nGetHauteur() > 0 && !(nDrapeaux & kRelayoutNoFetch)) {
          m_clLiaison.bRedimensionne(m_clLiaison.nGetHauteur() + m_nNbLignesPage - m_nNbLignesAffichees);
          m_nNbLignes = m_clLiaison.nGetHauteur();
          calcule();
        }
        if (m_nNbLignesAffichees == nAvant && m_bDerniereLignePartielle == bAvant) break;
        demande();
      }
    }
  }

  const bool bInchange = m_nNbLignesPage == nAnciennePage && m_nNbLignesAffichees == nAnciennesAffichees &&
                         m_bDerniereLignePartielle == bAnciennePartielle;
  // The native list's items follow the rows shown, changed or not.
  if (hGetHwnd()) SynchroniseListeNative();
  if (bInchange) return;
  if (!(nDrapeaux & kRelayoutNoBars) && m_bAjusteLignesLiees) MetAJourAscenseurVertical();
  if (!(nDrapeaux & kRelayoutNoBars) && bHauteursVariables() && !bMultiColonne() && hGetHwnd()) Rafraichit();
}

int64_t CChampListe::nNbLignesACharger(int64_t n) {
  // The extra first row is the list's own, not one of the binding's.
  if (bLigneSupplementaireAffichee() && m_nPremiereLigneVisible == 0 && n > 0) --n;
  if (n <= 0 && nGetNbLignes() > 0) n = 1;
  return n;
}

// ---- The last fully visible row

bool CChampListe::bDerniereLigneEntiere(int64_t nPremiere) {
  if (bParcoursSansFinActif()) nPremiere = 0;
  // Rows laid out several a line by a derived control end with their last line, whose empty places count as rows.
  const int64_t n = bEnGrille() ? 1 : nLignesParLigneAffichee();
  const int64_t N = (nGetNbLignes() + n - 1) / n * n;
  return N < nPremiere + m_nNbLignesPage || !m_bDerniereLignePartielle;
}

int64_t CChampListe::nDerniereLigneVisibleDepuis(int64_t nPremiere, bool bDispositionStockee) {
  int64_t nDerniere = nPremiere + m_nNbLignesAffichees - 1;
  const bool bPartielle = bDispositionStockee ? m_bDerniereLignePartielle != 0 : !bDerniereLigneEntiere(nPremiere);
  // At the top, the recent-selection band's entries still in view take the place of as many rows.
  if (nPremiere == 0 && bAHistoriqueSelection())
    nDerniere -= std::max(m_pclHistoriqueSelection->nGetNbEntrees() - m_pclHistoriqueSelection->m_nPremiereAffichee, 0);
  if (bPartielle && nDerniere > 0 && m_nNbLignesAffichees > 1 && m_nNbLignesAffichees >= m_nNbLignesPage) --nDerniere;
  return nDerniere;
}

int64_t CChampListe::nGetDerniereLigneVisible() { return nDerniereLigneVisibleDepuis(m_nPremiereLigneVisible, false); }

bool CChampListe::bEstDerniereLigne(int64_t nLigne) {
  if (nLigne < 0) return false;
  if (bParcoursSansFinActif() && m_nNbLignesAffichees == m_nNbLignesPage) return false;
  return nLigne == nGetNbLignes() - 1;
}

int64_t CChampListe::nGetNbLignesDefilement() {
  // The recent-selection band's entries scroll too; the rows hidden in folded groups do not.
  const int64_t n = nGetNbLignesAvecHistorique() + (nGetNbLignesAffichage() - nGetNbLignes());
  return bAvecGroupes() ? n - nCompteLignesMasquees(nGetNbLignes()) : n;
}

int64_t CChampListe::nIndexVisibleDeLigne(int64_t nLigne) {
  return bAvecGroupes() && nLigne > 0 ? nLigne - nCompteLignesMasquees(nLigne) : nLigne;
}

// ---- Row rectangles and the hit test

void CChampListe::RectangleLigne(int64_t nLigne, RECT& rect) {
  rect = RECT{};
  const int64_t nPremiere = m_nPremiereLigneVisible;
  if (nLigne < nPremiere) return;
  // The rows start below the recent-selection band while some of its entries are in view.
  const int64_t nHautBande = bHistoriqueSelectionAffichee() ? m_pclHistoriqueSelection->nHauteur() : 0;
  int64_t nGauche = 0;
  int64_t nLargeur = 0;
  int64_t y = nHautBande;
  if (bMultiColonne()) {
    // Rows run down a column, then on to the next column to the right.
    const int64_t k = nGetLignesParColonne();
    nLargeur = nGetLargeurColonne();
    nGauche = (nLigne - nPremiere) / k * nLargeur;
    y += (nLigne - nPremiere) % k * nHauteurLigne(0);
  } else {
    RECT client{};
    GetRectClient(client);
    nLargeur = client.right - client.left;
    if (!bHauteursVariables())
      y += (nLigne - nPremiere) * nHauteurLigne(0);
    else
      for (int64_t i = nPremiere; i < nLigne && y <= std::numeric_limits<int32_t>::max();
           i += 1 + nLignesSansPlaceApres(i))
        y += nHauteurLigne(i);
  }
  const int64_t nHaut = y - m_nDecalagePixels;
  rect =
      RECT{nBorne32(nGauche), nBorne32(nHaut), nBorne32(nGauche + nLargeur), nBorne32(nHaut + nHauteurLigne(nLigne))};
}

void CChampListe::RectangleLigneRelatif(int64_t nLigne, RECT& rect) {
  const int64_t nPremiere = m_nPremiereLigneVisible;
  RECT client{};
  GetRectClient(client);
  int64_t y = 0;
  if (!bHauteursVariables()) {
    y = (nLigne - nPremiere) * nHauteurLigne(0);
  } else {
    for (int64_t i = nPremiere; i < nLigne; ++i) y += nHauteurLigne(i);
    for (int64_t i = nLigne; i < nPremiere; ++i) y -= nHauteurLigne(i);
  }
  y -= m_nDecalagePixels;
  rect = RECT{0, nBorne32(y), client.right - client.left, nBorne32(y + nHauteurLigne(nLigne))};
}

bool CChampListe::bLigneVisible(int64_t nLigne) {
  if (nLigne < m_nPremiereLigneVisible) return false;
  RECT client{};
  GetRectClient(client);
  if (bHauteursVariables() && !bMultiColonne()) {
    // The heights above the row are summed only while they leave it room in the view: a row far below (the one
    // just appended to a long list) is found out of view in the few rows that fill it.
    const int64_t nBas = nLongueurClientLignes(client);
    int64_t y = (bHistoriqueSelectionAffichee() ? m_pclHistoriqueSelection->nHauteur() : 0) - m_nDecalagePixels;
    for (int64_t i = m_nPremiereLigneVisible; i < nLigne; i += 1 + nLignesSansPlaceApres(i))
      if ((y += nHauteurLigne(i)) >= nBas) return false;
  }
  RECT rect{};
  RectangleLigne(nLigne, rect);
  // The row's extent along the rows, which go across when they are laid out so.
  if (IsRectEmpty(&rect) || rect.top < 0 || rect.bottom > nLongueurClientLignes(client)) return false;
  // Every column puts its rows at the same heights: a row of a column past the right edge is out of view too.
  return !bMultiColonne() || rect.right <= client.right - client.left;
}

int64_t CChampListe::nGetLigneEnPoint(int32_t x, int32_t y) {
  RECT client{};
  GetRectClient(client);
  if (x < 0 || x > client.right - client.left) return -1;
  int64_t nHautBande = 0;
  if (bHistoriqueSelectionAffichee()) {
    // A point on an entry of the recent-selection band answers that entry's row.
    const int32_t nEntree = m_pclHistoriqueSelection->nEntreeEnPoint(y);
    if (nEntree >= 0) return m_pclHistoriqueSelection->nGetEntree(nEntree);
    nHautBande = m_pclHistoriqueSelection->nHauteur();
  }
  const POINT point{x, y};
  const int64_t nPremiere = m_nPremiereLigneVisible;
  const int64_t nFin = nPremiere + m_nNbLignesAffichees;
  if (nFin <= nPremiere) return -1;
  int64_t nTrouvee = -1;
  if (bMultiColonne() || !bHauteursVariables()) {
    // Uniform rows: the row under the point follows from one division, checked against its rectangle.
    const int64_t h = std::max(nHauteurLigne(0), 1);
    int64_t i = 0;
    if (bMultiColonne()) {
      const int64_t w = nGetLargeurColonne();
      i = x / w * nGetLignesParColonne() + nDivisionBasse(y - nHautBande, h);
    } else {
      i = nDivisionBasse(int64_t{y} - nHautBande + m_nDecalagePixels, h);
    }
    RECT rect{};
    if (i >= 0 && nPremiere + i < nFin) {
      RectangleLigne(nPremiere + i, rect);
      if (PtInRect(&rect, point)) nTrouvee = nPremiere + i;
    }
  } else {
    int64_t nHaut = nHautBande - m_nDecalagePixels;
    for (int64_t nLigne = nPremiere; nLigne < nFin; ++nLigne) {
      const int64_t nBas = nHaut + nHauteurLigne(nLigne);
      if (y >= nHaut && y < nBas && x < client.right - client.left) {
        nTrouvee = nLigne;
        break;
      }
      nHaut = nBas;
    }
  }
  return nTrouvee >= 0 && nTrouvee < nGetNbLignes() ? nTrouvee : -1;
}

// ---- Bringing rows into view

int64_t CChampListe::nPremiereLignePourDerniere(int64_t nLigne, int32_t& nDecalage) {
  nDecalage = 0;
  if (bMultiColonne()) {
    // The row's column becomes the last column shown.
    const int64_t k = nGetLignesParColonne();
    return std::max<int64_t>(nDivisionBasse(nLigne + k - m_nNbLignesAffichees, k) * k, 0);
  }
  RECT client{};
  GetRectClient(client);
  // The recent-selection band's height is taken off the height while it has entries.
  const int64_t nDisponible =
      nLongueurClientLignes(client) - (bAHistoriqueSelection() ? m_pclHistoriqueSelection->nHauteur() : 0);
  const bool bPixels = bDefilementPixelActif();
  // A bound list that fits its rows measures them on their records: the binding's window walks back with the rows
  // and is put back after.
  const bool bParcourtCache = m_nModeContenu == ox::kListRowsBound && m_bAjusteLignesLiees && !bParcoursSansFinActif();
  const int64_t nSupplementaire = bLigneSupplementaireAffichee() ? 1 : 0;
  const int64_t nCacheAvant = m_clLiaison.nGetPremiereLigne();
  if (bParcourtCache) {
    // Never past the last row that the binding can give.
    nLigne = std::min(nLigne, m_clLiaison.nGetNbEnregistrements() - 1 + nSupplementaire);
  }
  const auto trouve = [&](int64_t nPremiere) {
    if (bParcourtCache && m_clLiaison.nGetPremiereLigne() != nCacheAvant) m_clLiaison.PlaceDebut(nCacheAvant);
    return std::max<int64_t>(nPremiere, 0);
  };
  int64_t nSomme = 0;
  // Row 0 counts too: when the rows from it to the row do not fit, the first row is past it.
  for (int64_t i = nLigne; i >= 0; --i) {
    if (bParcourtCache && i >= nSupplementaire && m_clLiaison.nGetIndiceCache(i - nSupplementaire) < 0)
      m_clLiaison.PlaceDebut(i - nSupplementaire);
    nSomme += nHauteurLigne(i);
    if (nSomme == nDisponible) return trouve(i);
    if (nSomme > nDisponible) {
      // A single row taller than the window is its own first row.
      if (i == nLigne) return trouve(i);
      if (!bPixels) return trouve(i + 1);
      nDecalage = nBorne32(nSomme - nDisponible);
      return trouve(i);
    }
  }
  return trouve(0);
}

void CChampListe::AfficheLigne(int64_t nLigne) {
  if (bEnGrille()) {
    AmeneCelluleEnVue(nLigne, 0);
    return;
  }
  const int64_t nDerniere = nGetDerniereLigneVisible();
  if (bLigneVisible(nLigne) && nLigne <= nDerniere) return;
  // A row cut by the bottom edge (the last one shown, counted among the shown rows when the list ends on it) is
  // below as much as a row past the edge.
  const bool bCoupee = !bMultiColonne() && nLigne > m_nPremiereLigneVisible && nLigne <= nDerniere;
  if (nLigne > nDerniere || bCoupee) {
    int32_t nDecalage = 0;
    const int64_t nPremiere = nPremiereLignePourDerniere(nLigne, nDecalage);
    PlacePremiere(*this, nPremiere, nDecalage);
    // Rows of other heights may still leave it below: one row more at a time, until a step is refused, and never
    // past the row itself.
    const auto resteEnBas = [&] {
      return nLigne > nGetDerniereLigneVisible() || (!bMultiColonne() && !bLigneVisible(nLigne));
    };
    for (int64_t nAvant = -1; resteEnBas() && m_nPremiereLigneVisible < nLigne && m_nPremiereLigneVisible != nAvant;) {
      nAvant = m_nPremiereLigneVisible;
      if (!bDefileLigneSuivante(0)) break;
    }
  } else if (nLigne < m_nPremiereLigneVisible) {
    PlacePremiere(*this, nLigne, 0);
  }
  RedessineAscenseurVisible(ox::kScrollBarVertical);
}

void CChampListe::DefileColonne(bool bVersDroite) {
  const int32_t d = nGetLignesParColonne() * (bVersDroite ? 1 : -1);
  // Only while a column lies that way.
  if (bVersDroite ? m_nPremiereLigneVisible + d >= nGetNbLignes() : m_nPremiereLigneVisible == 0) return;
  MetAJourFenetre();
  m_nPremiereLigneVisible = std::max<int64_t>(m_nPremiereLigneVisible + d, 0);
  PlacePositionHorizontale();
  PlaceCacheSurPremiereLigne();
  RecalculeAffichage(0, nullptr);
  RECT client{};
  GetRectClient(client);
  const int32_t nLargeur = nGetLargeurColonne();
  HWND hWnd = hGetHwnd();
  if (hWnd && (client.right - client.left) % nLargeur == 0) {
    // The columns move by a whole column width: the window's bits move and the uncovered column is repainted.
    const int32_t dx = bVersDroite ? -nLargeur : nLargeur;
    ScrollWindowEx(hWnd, dx, 0, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
  } else {
    Invalide(nullptr, 0);
  }
}

void CChampListe::DefileVersColonne(int64_t nLigne) {
  const int64_t k = nGetLignesParColonne();
  if (nLigne == m_nPremiereLigneVisible + k || nLigne == m_nPremiereLigneVisible - k) {
    DefileColonne(nLigne > m_nPremiereLigneVisible);
    return;
  }
  m_nPremiereLigneVisible = std::max<int64_t>(nDivisionBasse(nLigne, k) * k, 0);
  PlacePositionHorizontale();
  bool bRecharge = false;
  RecalculeAffichage(kRelayoutToBinding | kRelayoutRefillOnFailure, &bRecharge);
  if (!bRecharge && m_nModeContenu == ox::kListRowsBound) m_clLiaison.PlaceDebut(m_nPremiereLigneVisible);
  Invalide(nullptr, 0);
}

void CChampListe::DefileBas(int32_t nAnimation) {
  // A list just filled because its binding held nothing has nothing to scroll yet.
  if (bRemplitSiVide()) return;
  if (bEnGrille()) {
    bDefileGrille(SB_LINEDOWN);
    return;
  }
  if (bMultiColonne()) {
    DefileColonne(true);
    return;
  }
  // A step that moves nothing bumps against the end.
  const bool bAnime = bPrepareAnimation(nAnimation);
  bDefileLigneSuivante(0);
  if (bAnime) JoueAnimationDeplacement(0);
}

void CChampListe::PlaceCacheSurPremiereLigne() {
  if (m_nModeContenu != ox::kListRowsBound) return;
  if (bParcoursSansFinActif()) {
    // Without a row count, the rows are those the binding holds.
    m_nNbLignes = m_clLiaison.nGetHauteur();
    return;
  }
  int64_t nLigne = m_nPremiereLigneVisible;
  // With the extra first row, the binding's rows start one row later.
  if (bLigneSupplementaireAffichee() && nLigne > 0) --nLigne;
  m_clLiaison.PlaceDebut(nLigne);
}

// ---- Blank space, the whole content and the end of the rows

bool CChampListe::bEspaceLibreEnBas(int32_t nAffichees) {
  if (bParcoursSansFinActif() || nGetNbLignes() == 0) return false;
  if (m_nModeContenu == ox::kListRowsBound && m_clLiaison.bChargementActif()) return false;
  if (m_nPremiereLigneVisible > 0 || m_nDecalagePixels != 0) {
    const int32_t nVides = m_nNbLignesPage - nAffichees - (m_bDerniereLignePartielle ? 1 : 0);
    if (nVides >= 1) return true;
  }
  if (m_nPremiereLigneVisible == 0 && m_nDecalagePixels != 0 && m_bDerniereLignePartielle) {
    RECT client{};
    GetRectClient(client);
    const int32_t nLongueur = nLongueurClientLignes(client);
    return nHauteurContenuBornee(nLongueur + 1) <= nLongueur;
  }
  return false;
}

bool CChampListe::bRemonteSiEspaceLibre() {
  if (!bEspaceLibreEnBas(m_nNbLignesAffichees)) return false;
  // The last row goes to the bottom of the window.
  DefileFin(true, false);
  return true;
}

bool CChampListe::bGetTailleIdeale(SIZE& taille, int32_t nLimite) {
  if (bMultiColonne() || nGetNbLignes() == 0) return false;
  // The widest row is measured first, and a bound list loading progressively loads all its rows.
  CalculeLargeurMax();
  if (m_nModeContenu == ox::kListRowsBound && bChargementProgressif()) ChargeLignesJusqua(-1);
  taille.cx = m_nLargeurContenu;
  const int64_t N = nGetNbLignes();
  int64_t nSomme = 0;
  if (!bHauteursVariables()) {
    nSomme = N * nHauteurLigne(0);
  } else {
    for (int64_t i = 0; i < N && nSomme <= nLimite; ++i) nSomme += nHauteurLigne(i);
  }
  taille.cy = nSomme > nLimite ? nLimite : nBorne32(nSomme);
  return true;
}

bool CChampListe::bHauteurLignesSiToutesTiennent(int32_t nHauteur, int64_t& nHauteurLignes) {
  // Past this many rows the measure stops: a drop-down that holds them all is far higher than any screen.
  constexpr int64_t kLignesMesurees = 1024;
  if (nGetNbLignes() <= 0 || bLignesDepassent(nHauteur)) return false;
  // The height above the row past the last one measured: a looper's lines of several rows and its break zones count
  // as it lays them out, a list's as its rows.
  nHauteurLignes = nHauteurAvant(std::min(nGetNbLignes(), kLignesMesurees));
  return true;
}

int64_t CChampListe::nCompteLignesEnFin(int64_t n) {
  if (bParcoursSansFinActif() || n <= 0) return 0;
  // Step i shows min(page, N - first - i) rows: it shows one row fewer than step i - 1 once the rows end before the
  // page does, and as long as some row is left.
  const int64_t nReste = nGetNbLignes() - m_nPremiereLigneVisible;
  const int64_t nDe = std::max<int64_t>(1, nReste - m_nNbLignesPage + 1);
  const int64_t nA = std::min(n, nReste);
  return std::max<int64_t>(nA - nDe + 1, 0);
}
