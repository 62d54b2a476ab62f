// The looper's scrolling questions: whether its lines or repetitions overflow the client area, its scroll ranges
// and page steps, and the first and last lines that a scroll position shows.
#include <stdint.h>

#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/looper/looper.h"
#include "controls/table/table/table_painter.h"

bool CChampZoneRepetee::bDepasseHauteur(int32_t nHauteur) {
  if (bPlusieursParLigneAvecRuptures())
    return nInterrogeMiseEnPage(ox::LooperQuery::kTallerThan, nHauteur, 0, nullptr) != 0;
  int64_t nTotal = 0;
  const int64_t nNombre = nGetNbRepetitions();
  const int64_t n = std::max(m_nRepetitionsParLigne, 1);
  for (int64_t r = 0; r < nNombre && nTotal <= nHauteur; r += n) nTotal += nGetHauteurLigneRepetitions(r);
  return nTotal > nHauteur;
}

bool CChampZoneRepetee::bDepasseLargeur(int32_t nTaille) {
  if (!m_bLargeurColonneImposee && !m_bColonnesSelonLargeur && !m_bHauteursVariablesZR) return false;
  const int32_t nReference = nGetTailleLigneLaPlusLarge();
  if (m_nPositionHorizontale > 0) return true;
  nTaille = std::max(nTaille, 0);
  if (!m_bColonnesSelonLargeur || nTaille < nDpiDepuis96(m_nLargeurColonne))
    return nDpiVers96(nTaille) < nDpiVers96(nReference);
  return false;
}

bool CChampZoneRepetee::bToutVisibleDepuis(int64_t nLigne) {
  return nInterrogeMiseEnPage(ox::LooperQuery::kAllFitFrom, nLigne, 0, nullptr) != 0;
}

int64_t CChampZoneRepetee::nGetDerniereLigneComplete(int64_t nLigne) {
  return nInterrogeMiseEnPage(ox::LooperQuery::kLastFitting, nLigne, 0, nullptr);
}

void CChampZoneRepetee::AppliqueNbLignes(uint32_t nDrapeaux, int64_t nAncienNombre, int64_t nNouveauNombre) {
  if (bPlaceSesLignes() && nAncienNombre != nNouveauNombre) {
    InvalideDebutsDeLigne();
    InvalideHauteurTotale();
  }
  const ox::KeepAlive alive(*this);
  CChampListe::AppliqueNbLignes(nDrapeaux, nAncienNombre, nNouveauNombre);
  // Rows read from the source in a block are counted once they are all in: those in view get their windows. Rows
  // that the program adds tell the range of themselves one by one.
  if (alive.Continue() && m_nModeContenu != ox::kListRowsInMemory && nAncienNombre != nNouveauNombre &&
      !m_bRemplissageEnCours)
    CompleteSupports(true);
}

void CChampZoneRepetee::GetPlageDefilement(int64_t& nTotal, int32_t& nPage) {
  // The walk's total is kept while the list's own total height stays valid.
  if (!m_bTotalMiseEnPageValide || !m_bHauteurTotaleValide) {
    m_nTotalMiseEnPage = nInterrogeMiseEnPage(ox::LooperQuery::kTotalExtent, 0, 0, nullptr);
    m_bTotalMiseEnPageValide = 1;
    m_bHautsDeLigneValides = 0;
  }
  nTotal = m_nTotalMiseEnPage;
  nPage = Geometrie().nHauteurClient;
}

void CChampZoneRepetee::GetBornesDefilement(int64_t& nMax, int32_t& nPage) {
  // Lines of several repetitions under break zones scroll by pixels over the walk's total; a bar that counts rows
  // keeps the table's range.
  if (bPlusieursParLigneAvecRuptures() && bDefilementPixelActif()) {
    GetPlageDefilement(nMax, nPage);
    return;
  }
  if (!bBornesParLignesEntieres()) {
    CChampTable::GetBornesDefilement(nMax, nPage);
    return;
  }
  const int64_t n = m_nRepetitionsParLigne;
  const int64_t N = nGetNbLignesAvecHistorique();
  // Whole lines of repetitions: the range runs to the end of the last line, and a cut line takes a line off the
  // page, so that the thumb at its end names the first row of the last whole lines.
  const bool bPartielle = m_bDerniereLignePartielle != 0;
  int64_t nFin = (N + n - 1) / n * n;
  if (m_nPremiereLigneVisible > 0 && m_nPremiereLigneVisible + m_nNbLignesPage > nFin) {
    nFin = m_nPremiereLigneVisible + m_nNbLignesPage;
    if (bPartielle && nFin > n) nFin -= n;
  }
  int64_t nLignesPage = m_nNbLignesPage;
  if (bPartielle && nLignesPage > n) nLignesPage -= n;
  nMax = std::max<int64_t>(nFin, 1) - 1;
  nPage = static_cast<int32_t>(nLignesPage);
}

bool CChampZoneRepetee::bBornesParLignesEntieres() {
  return bPlusieursParLigne() && !bPlusieursParLigneAvecRuptures() && !bDefilementPixelActif() &&
         nGetNbLignesAvecHistorique() <= INT32_MAX - m_nRepetitionsParLigne;
}

ox::BornesAscenseurLignes CChampZoneRepetee::BornesLignesTransposees() {
  // Several rows a line scroll by whole lines across as they do down.
  if (!bBornesParLignesEntieres()) return CChampTable::BornesLignesTransposees();
  int64_t nMax = 0;
  int32_t nPage = 0;
  GetBornesDefilement(nMax, nPage);
  return {static_cast<int32_t>(nMax), std::max(nPage, 1), static_cast<int32_t>(m_nPremiereLigneVisible)};
}

bool CChampZoneRepetee::bBesoinDefilementVertical(int32_t nHauteur) {
  if (m_nModeAscenseurVertical == ox::kListBarAlways) return true;
  if (m_nModeAscenseurVertical == ox::kListBarNever) return false;
  if (bPlusieursParLigneAvecRuptures()) return bDepasseHauteur(nHauteur);
  return CChampTable::bBesoinBarreVerticale(nHauteur);
}

bool CChampZoneRepetee::bBesoinAscenseurLignes(int32_t nTaille) {
  // Across, the upright bar scrolls the rows' extent across.
  return bBarresEchangees() ? bAscenseurVerticalNecessaire(nTaille) : bBesoinDefilementVertical(nTaille);
}

bool CChampZoneRepetee::bBesoinAscenseurRepetitions(int32_t nTaille) {
  // Across, the bar across scrolls the rows: the table's test of them against the width, in the bar's own mode.
  return bBarresEchangees() ? bAscenseurHorizontalNecessaire(nTaille) : bDepasseLargeur(nTaille);
}

bool CChampZoneRepetee::bBesoinBarreVerticale(int32_t nHauteurClient) { return bBesoinAscenseurLignes(nHauteurClient); }

int32_t CChampZoneRepetee::nGetTailleLigneLaPlusLarge() {
  return m_bHauteursVariablesZR ? m_nLigneLaPlusLarge : nGetTailleMinimaleLigne();
}

void CChampZoneRepetee::GetDefilementTravers(int32_t& nDefilable, int32_t& nVisible) {
  if (!bBarresEchangees()) {
    CChampTable::GetDefilementTravers(nDefilable, nVisible);
    return;
  }
  nVisible = std::max(Geometrie().nHauteurClient, 0);
  // A thumb moved past the rows' end by a narrower line keeps its place until it goes back.
  nDefilable = std::max(nGetTailleLigneLaPlusLarge(), nVisible + std::max(m_nPositionHorizontale, 0));
  nVisible = std::min(nVisible, nDefilable);
  // The offset across the rows is the list's horizontal one: its bounds are these.
  m_nLargeurDefilable = nDefilable;
  m_nLargeurVisibleH = nVisible;
}

bool CChampZoneRepetee::bBesoinBarreHorizontale(int32_t nLargeurClient) {
  if (bBarresEchangees()) return bBesoinAscenseurRepetitions(nLargeurClient);
  if (m_nModeAscenseurHorizontal != ox::kListBarAsNeeded) return CChampTable::bBesoinBarreHorizontale(nLargeurClient);
  return bBesoinAscenseurRepetitions(nLargeurClient) || CChampTable::bBesoinBarreHorizontale(nLargeurClient);
}

int64_t CChampZoneRepetee::nDebutLigneApres(int64_t nLigne) {
  const int64_t n = std::max(m_nRepetitionsParLigne, 1);
  if (!bPlusieursParLigneAvecRuptures()) return nLigne - nLigne % n + n;
  for (int64_t k = 1; k <= n; ++k)
    if (nGetDebutDeLigne(nLigne + k) > nLigne) return nGetDebutDeLigne(nLigne + k);
  return nLigne + n;
}

int32_t CChampZoneRepetee::nGetPasPageHaut() {
  if (!bPlusieursParLigne()) return CChampTable::nGetPasPageHaut();
  if (!bPlusieursParLigneAvecRuptures()) return m_nNbLignesPage;
  // Lines of different lengths: back by the rows in view, to the start of the line that row is on, or to the line
  // before it when it starts one.
  const int64_t nPremiere = m_nPremiereLigneVisible;
  if (nPremiere <= 0) return 0;
  const int64_t r = nPremiere - m_nNbLignesAffichees;
  int64_t q = r > 0 ? nGetDebutDeLigne(r) : 0;
  if (q == r) q = nLignePrecedente(r, ox::kLooperAcrossLines);
  q = std::clamp<int64_t>(q, 0, nPremiere);
  // Break headers take room: a page from that line may end short of the rows above the old first one. It then
  // starts as many lines later as it takes to show them.
  while (q < nPremiere && nDerniereLigneVisibleDepuis(q, false) + 1 < nPremiere) {
    const int64_t nSuivante = nDebutLigneApres(q);
    if (nSuivante <= q || nSuivante >= nPremiere) break;
    q = nSuivante;
  }
  return static_cast<int32_t>(std::min<int64_t>(nPremiere - q, INT32_MAX));
}

int32_t CChampZoneRepetee::nGetPasPageBas() {
  if (!bPlusieursParLigne()) return CChampTable::nGetPasPageBas();
  if (bPlusieursParLigneAvecRuptures()) {
    // On to the row after the last one the page shows whole; a first line taller than the view still moves on.
    const int64_t nPremiere = std::max<int64_t>(m_nPremiereLigneVisible, 0);
    const int64_t nApres = std::max(nGetDerniereLigneVisible() + 1, nDebutLigneApres(nPremiere));
    return static_cast<int32_t>(std::clamp<int64_t>(nApres - nPremiere, 1, INT32_MAX));
  }
  const int32_t p = m_nNbLignesPage;
  return m_bDerniereLignePartielle && p - m_nRepetitionsParLigne > 0 ? p - m_nRepetitionsParLigne : p;
}

int64_t CChampZoneRepetee::nPasDefilementLigne(bool bSuivante, int32_t& nHauteur) {
  const int64_t nPremiere = m_nPremiereLigneVisible;
  if (!bPlusieursParLigne() || (!bSuivante && nPremiere <= 0))
    return CChampTable::nPasDefilementLigne(bSuivante, nHauteur);
  if (bSuivante) {
    nHauteur = nGetHauteurLigneRepetitions(nPremiere);
    return std::max<int64_t>(nDebutLigneApres(nPremiere) - nPremiere, 1);
  }
  const int64_t nDebut = nGetDebutLigneGrille(nPremiere - 1);
  nHauteur = nGetHauteurLigneRepetitions(nDebut);
  return std::max<int64_t>(nPremiere - nDebut, 1);
}

int64_t CChampZoneRepetee::nGetNbLignesDefilementPixels(int32_t nPixels, int64_t nLigne, bool& bPartielle) {
  bPartielle = false;
  const int64_t nNombre = nGetNbRepetitions();
  int32_t nSomme = 0;
  int64_t r = std::max<int64_t>(nLigne, 0);
  const int64_t nDebut = r;
  // Whole lines from the row: each adds its line's height, until the sum reaches the pixels.
  while (r < nNombre && nSomme < nPixels) {
    nSomme += nGetHauteurLigneRepetitions(r);
    r = nDebutLigneApres(r);
  }
  // Past the last row the lines take the default height, so that the count ends at the height.
  const int64_t n = std::max(m_nRepetitionsParLigne, 1);
  const int32_t nDefaut = std::max(nGetHauteurLigneDefaut(), 1);
  while (nSomme < nPixels) {
    nSomme += nDefaut;
    r += n;
  }
  // An overshoot of one pixel is the grid line below the row.
  if (nSomme > nPixels && !(nSomme == nPixels + 1 && ox::nPixelGrilleHorizontale(pclGetStyleTable()) > 0))
    bPartielle = true;
  return r - nDebut;
}

int64_t CChampZoneRepetee::nNbLignesDansHauteur(int32_t nHauteur, int64_t nPremiere, bool& bPartielle) {
  // Several repetitions a line, with breaks or without: whole lines, each of n rows, not one row per line height.
  if (!bPlusieursParLigne() || nHauteur <= 0) return CChampTable::nNbLignesDansHauteur(nHauteur, nPremiere, bPartielle);
  return nGetNbLignesDefilementPixels(nHauteur, nPremiere, bPartielle);
}

int64_t CChampZoneRepetee::nCalculePremiereLigneVisible(int64_t nLigne, int32_t& nDecalage) {
  nDecalage = 0;
  // Bound, the rows are those of the block read so far, the extra first row included (the count has it): the walk
  // back reads no further block, and the answer stays among them.
  const int64_t nNombre = nGetNbRepetitions();
  if (nNombre <= 0 || nLigne <= 0) return 0;
  nLigne = std::min(nLigne, nNombre - 1);
  const int32_t nChargementAvant = m_bChargementEnCours;
  if (m_nModeContenu == ox::kListRowsBound && bChargementProgressif()) m_bChargementEnCours = 1;
  const int64_t nPremiere = nPremiereLigneVisiblePour(nLigne, nDecalage);
  m_bChargementEnCours = nChargementAvant;
  return std::min(nPremiere, nNombre - 1);
}

int64_t CChampZoneRepetee::nPremiereLigneVisiblePour(int64_t nLigne, int32_t& nDecalage) {
  const ox::ControlGeometry& g = Geometrie();
  int32_t nDisponible = m_bTransposee ? g.nLargeurClient : g.nHauteurClient;
  // A horizontal bar shown takes its height off.
  if (hGetHwnd() && (GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_HSCROLL)) nDisponible -= GetSystemMetrics(SM_CYHSCROLL);
  const int64_t n = std::max(m_nRepetitionsParLigne, 1);
  const int64_t nLigneCible = nGetDebutLigneGrille(nLigne);
  // Back line by line from the target's line, adding each line's height.
  int64_t nDebut = nLigneCible;
  int64_t nSomme = nGetHauteurLigneRepetitions(nDebut);
  while (nSomme < nDisponible && nDebut > 0) {
    const int64_t nPrecedent = nGetDebutLigneGrille(nDebut - 1);
    nSomme += nGetHauteurLigneRepetitions(nPrecedent);
    nDebut = nPrecedent;
  }
  if (nSomme <= nDisponible) return nDebut;
  // Too much: the first line shown moves forward by as many lines as the excess covers.
  const int32_t nLongueurDebut = nGetHauteurLigneRepetitions(nDebut);
  if (nDebut == nLigneCible && nLongueurDebut <= nDisponible) return nDebut;
  const int64_t nExces = nSomme - nDisponible;
  if (bDefilementPixelActif()) {
    nDecalage = static_cast<int32_t>(std::min<int64_t>(nExces, nLongueurDebut));
    return nDebut;
  }
  const int64_t nLignes = (nLigneCible - nDebut + n - 1) / n + 1;
  if (nLignes <= 1) return nLigneCible;
  const int64_t nAvance = (nExces / std::max(nGetHauteurLigneDefaut(), 1) + 1) * n;
  int64_t nPremiere = nDebut;
  // Whole lines forward, never past the target's line.
  for (int64_t k = 0; k < nAvance && nPremiere < nLigneCible; k += n) nPremiere = nDebutLigneApres(nPremiere);
  return std::min(nPremiere, nLigneCible);
}

int64_t CChampZoneRepetee::nDerniereLigneVisibleDepuis(int64_t nPremiere, bool bDispositionStockee) {
  if (nPremiere < 0 || !bPlusieursParLigne())
    return CChampTable::nDerniereLigneVisibleDepuis(nPremiere, bDispositionStockee);
  if (!bPlusieursParLigneAvecRuptures()) {
    // Several a line without breaks: the last row of the last line shown whole, a line cut at the bottom left out.
    const int64_t n = m_nRepetitionsParLigne;
    int64_t nDerniere = std::min<int64_t>(nPremiere + m_nNbLignesAffichees, nGetNbLignes()) - 1;
    const bool bPartielle = bDispositionStockee ? m_bDerniereLignePartielle != 0 : !bDerniereLigneEntiere(nPremiere);
    const int64_t nDebut = nDerniere - nDerniere % n;
    if (bPartielle && nDebut > nPremiere) nDerniere = nDebut - 1;
    return std::max(nDerniere, nPremiere);
  }
  // Everything from the row fits: the last row; else the last row whose zones and controls fit.
  if (bToutVisibleDepuis(nPremiere)) return nGetNbLignes() - 1;
  return std::max(nGetDerniereLigneComplete(nPremiere), nPremiere);
}

int64_t CChampZoneRepetee::nPremiereLignePourDerniere(int64_t nLigne, int32_t& nDecalage) {
  // Several repetitions a line: back from the row's line by whole lines, so that the first row starts its line.
  if (!bPlusieursParLigne()) return CChampTable::nPremiereLignePourDerniere(nLigne, nDecalage);
  return nCalculePremiereLigneVisible(nLigne, nDecalage);
}
