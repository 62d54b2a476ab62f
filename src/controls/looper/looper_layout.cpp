// The looper's geometry: the extents of its repetitions, its lines and their starts, the keyboard neighbours of a
// row, the layout walk and its queries, and the rectangles of rows.
#include <stdlib.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "bridge/context/feature_set.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/looper/looper.h"

#include "controls/base/keep_alive.h"
#include "controls/looper/looper_row_control.h"
#include "controls/looper/looper_support.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_painter.h"
#include "draw/elements/list_element.h"
#include "draw/elements/table_element.h"
#include "draw/services/scaling_memory.h"

namespace {
// The width of a vertical scroll bar that the scroll-bar reserve keeps.
int32_t nLargeurAscenseur() { return GetSystemMetrics(SM_CXVSCROLL); }
}  // namespace

// ---- Extents

int32_t CChampZoneRepetee::nCalculeTailleRepetition(int32_t nDisponible) {
  if (m_bLargeurColonneImposee || m_bColonnesSelonLargeur) return std::max(nDpiDepuis96(m_nLargeurColonne), 1);
  return m_nRepetitionsParLigne > 0 ? nDisponible / m_nRepetitionsParLigne : nDisponible;
}

int32_t CChampZoneRepetee::nGetTailleRepetitionDefaut() {
  const ox::ControlGeometry& g = Geometrie();
  int32_t nTaille = g.nLargeurClient;
  if (bFenetreMarquee() && !m_bCalculTaille) {
    m_bCalculTaille = 1;
    POINT cadre{};
    GetDecalageCadre(cadre);
    nTaille = g.nLargeur - 2 * cadre.x;
    // The bar's room comes off only when the rows need the bar, as when the windows are made.
    if (m_bAscenseurVertical && bDepasseHauteur(g.nHauteurClient)) nTaille -= nLargeurAscenseur();
    m_bCalculTaille = 0;
  }
  if (m_bTransposee) nTaille = g.nHauteurClient;
  return nCalculeTailleRepetition(nTaille);
}

void CChampZoneRepetee::MemoriseTailleRepetitionDefaut(int32_t nLargeur, int32_t nHauteur) {
  m_nTailleReference = nCalculeTailleRepetition(m_bTransposee ? nHauteur : nLargeur);
}

int32_t CChampZoneRepetee::nGetTailleRepetition(int64_t nLigne) {
  const CAttributsLigne* pclAttributs = pclAttributsExistants(nLigne);
  if (pclAttributs && pclAttributs->nTailleRepetition > 0) return nDpiDepuis96(pclAttributs->nTailleRepetition);
  return nGetTailleRepetitionDefaut();
}

int32_t CChampZoneRepetee::nGetTailleLigneRepetitions(int64_t nLigne) {
  const int32_t n = m_nRepetitionsParLigne;
  if (n <= 0 || nLigne < 0) return 0;
  const int64_t nDebut = nLigne - nLigne % n;
  int32_t nSomme = 0;
  for (int64_t r = nDebut; r < nDebut + n; ++r) nSomme += nGetTailleRepetition(r);
  return nSomme;
}

int32_t CChampZoneRepetee::nGetTailleMinimaleLigne() {
  const int64_t n = std::min<int64_t>(std::max(m_nRepetitionsParLigne, 1), nGetNbLignes());
  return nDpiDepuis96(std::max(m_nLargeurColonne, 1)) * static_cast<int32_t>(n);
}

void CChampZoneRepetee::SetTailleRepetition(int64_t nLigne, int32_t nTaille) {
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  const int32_t nLaPlusLarge = nGetTailleLigneLaPlusLarge();
  const int32_t nAncienneLigne = nGetTailleLigneRepetitions(nLigne);
  const bool bAscenseur = bDepasseLargeur(nGetEtendueTravers());
  CAttributsLigne* pclAttributs = pclCreeAttributsLigne(nLigne);
  if (!pclAttributs) return;
  const int32_t nTaille96 = nDpiVers96(nTaille);
  if (pclAttributs->nTailleRepetition == nTaille96) return;
  pclAttributs->nTailleRepetition = nTaille96;
  m_bHauteursVariablesZR = 1;
  const int32_t nNouvelleLigne = nGetTailleLigneRepetitions(nLigne);
  // A line wider than the widest is the widest; the widest made narrower leaves the widest to be found again.
  if (nNouvelleLigne > nLaPlusLarge)
    m_nLigneLaPlusLarge = nNouvelleLigne;
  else if (nAncienneLigne >= nLaPlusLarge && nNouvelleLigne < nAncienneLigne)
    m_nLigneLaPlusLarge = nCalculeLigneLaPlusLarge(nLaPlusLarge);
  else
    m_nLigneLaPlusLarge = std::max(nLaPlusLarge, nGetTailleMinimaleLigne());
  ApresNouvelleLigneLaPlusLarge(nLaPlusLarge, bAscenseur, true);
  if (hGetHwnd()) Invalide(nullptr, 0);
  if (nLigne == m_nLigneCurseur && bChampModeleAncre()) AjusteFenSupport();
}

int32_t CChampZoneRepetee::nGetEtendueTravers() {
  return m_bTransposee ? Geometrie().nHauteurClient : Geometrie().nLargeurClient;
}

void CChampZoneRepetee::ApresNouvelleLigneLaPlusLarge(int32_t nAvant, bool bAscenseur, bool bPeint) {
  if (m_nLigneLaPlusLarge == nAvant) return;
  m_nLargeurDefilable = m_nLigneLaPlusLarge;
  if (!hGetHwnd()) return;
  const bool bApres = bDepasseLargeur(nGetEtendueTravers());
  if (bAscenseur != bApres) InvalideTout(0);
  // Laid out across, the upright bar scrolls the extent across: it takes the new extent at once.
  if (bBarresEchangees() && (bAscenseur || bApres))
    MetAJourAscenseursTransposes();
  else if (bAscenseur == bApres && bAscenseur)
    MetAJourAscenseurs();
  if (bPeint) UpdateWindow(hGetHwnd());
}

void CChampZoneRepetee::RetrouveLigneLaPlusLarge() {
  if (!m_bHauteursVariablesZR) return;
  const int32_t nAvant = m_nLigneLaPlusLarge;
  const bool bAscenseur = hGetHwnd() && bDepasseLargeur(nGetEtendueTravers());
  m_nLigneLaPlusLarge = nCalculeLigneLaPlusLarge(nAvant);
  // The caller lays the rows out, or paints them, once its change is whole.
  ApresNouvelleLigneLaPlusLarge(nAvant, bAscenseur, false);
}

int32_t CChampZoneRepetee::nCalculeLigneLaPlusLarge(int32_t nLaPlusLarge) {
  // Walking bound rows would read every record: the widest stays what it was, an extent that no line passes.
  if (m_nModeContenu != ox::kListRowsInMemory) return std::max(nLaPlusLarge, nGetTailleMinimaleLigne());
  ++m_nParcoursLigneLaPlusLarge;
  nLaPlusLarge = nGetTailleMinimaleLigne();
  const int64_t n = std::max(m_nRepetitionsParLigne, 1);
  const int64_t nNombre = nGetNbLignes();
  for (int64_t r = 0; r < nNombre; r += n) nLaPlusLarge = std::max(nLaPlusLarge, nGetTailleLigneRepetitions(r));
  return nLaPlusLarge;
}

void CChampZoneRepetee::GetAgrandissementRepetition(int64_t nLigne, SIZE& taille) {
  // The growth over the extent that the template controls were laid out for: the default extent memorised for the
  // client size (the live default before any was memorised).
  const int32_t nReference = m_nTailleReference > 0 ? m_nTailleReference : nGetTailleRepetitionDefaut();
  const int32_t dx = nGetTailleRepetition(nLigne) - nReference;
  const int32_t dy = nGetHauteurLigneRepetitions(nLigne) - nGetHauteurLigneDefaut();
  taille = m_bTransposee ? SIZE{dy, dx} : SIZE{dx, dy};
}

void CChampZoneRepetee::SetHauteurLigne(int64_t nLigne, int32_t nHauteur, uint32_t nOptions) {
  // The table keeps the row's height and drops the total that the line tops are walked from.
  CChampTable::SetHauteurLigne(nLigne, nHauteur, nOptions);
  if (bPlusieursParLigne() && (nOptions & ox::kTableRowHeightRedraw) && hGetHwnd()) Invalide(nullptr, 0);
}

void CChampZoneRepetee::SetHauteurLigneZR(int32_t nHauteur96) {
  if (nHauteur96 <= 0) return;
  const int32_t nAncienne = nGetHauteurLigneDefaut();
  m_nHauteurLigne = nHauteur96;
  InvalideHauteurTotale();
  m_bTotalMiseEnPageValide = 0;
  if (!hGetHwnd()) return;
  const int32_t d = nGetHauteurLigneDefaut() - nAncienne;
  AncreChampsModeles(m_bTransposee ? d : 0, m_bTransposee ? 0 : d);
  RecalculeAffichage(0, nullptr);
  Invalide(nullptr, 0);
}

void CChampZoneRepetee::SetLargeurLigneZR(int32_t nLargeur96) {
  if (nLargeur96 <= 0) return;
  const int32_t nAncienne = nDpiDepuis96(m_nLargeurColonne);
  m_nLargeurColonne = nLargeur96;
  m_bTotalMiseEnPageValide = 0;
  if (!hGetHwnd()) return;
  // The change of the row size, scaled.
  const int32_t d = nDpiDepuis96(nLargeur96) - nAncienne;
  AncreChampsModeles(m_bTransposee ? 0 : d, m_bTransposee ? d : 0);
  RecalculeAffichage(0, nullptr);
  // The live row's window is as wide as the rows are now.
  AjusteEtendueSupportDefaut();
  Invalide(nullptr, 0);
}

// ---- Line heights

// Line heights are kept at 96 dpi and at 100 %, and shown at the looper's DPI and its window's zoom; the list's
// own zoom moves no line of the looper.
int32_t CChampZoneRepetee::nLongueurLigneAEchelle(int32_t nLongueur96) {
  return nZoomFenetre(nDpiDepuis96(nLongueur96));
}

int32_t CChampZoneRepetee::nGetHauteurLigneDefaut() { return nLongueurLigneAEchelle(m_nHauteurLigne); }

int32_t CChampZoneRepetee::nHauteurLigneSimple(int64_t nLigne) {
  if (nLigne >= 0 && (nGetDrapeauxLigne(nLigne) & ox::kRowHiddenInGroup)) return 0;
  // With several repetitions on a line, only the line's first row takes room along the rows.
  if (nLigne >= 0 && bPlusieursParLigne() && !bPlusieursParLigneAvecRuptures() && nLigne % m_nRepetitionsParLigne != 0)
    return 0;
  return nHauteurPropreOuDefaut(nLigne);
}

int32_t CChampZoneRepetee::nHauteurLigneGardee(int32_t nPixels) {
  // Zoomed, the least kept height that shows at least the pixels, so that the same height given again at the same
  // zoom keeps its value.
  const int32_t nZoom = nGetZoomFenetre();
  if (nZoom == ox::kZoomNone || nZoom <= 0 || nPixels <= 0) return std::max(nDpiVers96(nPixels), 0);
  int32_t h = std::max(nDpiVers96(MulDiv(nPixels, ox::kZoomNone, nZoom)), 0);
  while (nLongueurLigneAEchelle(h) < nPixels && h < ox::kLargestLength) ++h;
  while (h > 0 && nLongueurLigneAEchelle(h - 1) >= nPixels) --h;
  return h;
}

int32_t CChampZoneRepetee::nHauteurPropreOuDefaut(int64_t nLigne) {
  // A row given a height (by the program or by a drag) is laid out at it; the others follow the looper's default
  // line height.
  const CAttributsLigne* pclAttributs = pclAttributsExistants(nLigne);
  if (pclAttributs && pclAttributs->nHauteur > 0) return nLongueurLigneAEchelle(pclAttributs->nHauteur);
  return nGetHauteurLigneDefaut();
}

int32_t CChampZoneRepetee::nHauteurTable(int64_t nLigne) {
  // A row of a collapsed group shows its group's zones only.
  if (nLigne >= 0 && ((nGetDrapeauxLigne(nLigne) & ox::kRowHiddenInGroup) || bLigneDeGroupeReplie(nLigne))) return 0;
  const int32_t h = nHauteurPropreOuDefaut(nLigne);
  return h > 0 ? h + ox::nPixelGrilleHorizontale(pclGetStyleTable()) : h;
}

int32_t CChampZoneRepetee::nGetHauteurLigneRepetitions(int64_t nLigne) {
  if (bPlusieursParLigne() && !bPlusieursParLigneAvecRuptures() && nLigne >= 0) {
    const int64_t nDebut = nLigne - nLigne % m_nRepetitionsParLigne;
    return nHauteurLigne(nDebut);
  }
  return nHauteurLigne(nLigne);
}

int32_t CChampZoneRepetee::nGetHauteurAffichage(int64_t nLigne) {
  if (bPlusieursParLigne() && nLigne > 0) {
    const int32_t h = nHauteurLigne(nLigne - nLigne % m_nRepetitionsParLigne);
    if (h == 0 && bPlusieursParLigneAvecRuptures()) return nGetHauteurLigneDefaut();
  }
  return nHauteurLigne(nLigne);
}

void CChampZoneRepetee::ChangeEchelle(const stEchelle& changement) {
  // The line heights stay at 96 dpi and 100 % (a description saved while zoomed keeps them so): they are read
  // through the window's zoom on use.
  AdapteValeurDpi(m_nTailleReference, changement);
  InvalideDebutsDeLigne();
  m_bTotalMiseEnPageValide = 0;
  InvalideHauteurTotale();
  // The table gives the break zones' controls the change.
  const ox::KeepAlive alive(*this);
  CChampTable::ChangeEchelle(changement);
  if (!alive.Continue() || !hGetHwnd()) return;
  RecalculeAffichage(0, nullptr);
  if (bAvecFenetresSupport()) {
    // The controls in the rows' windows take the change as the window's own controls did, and the rows' windows go
    // to their rows' new places.
    ChangeEchelleSupports(changement);
    if (!alive.Continue()) return;
    PlaceSupportsVisibles();
  } else if (m_bEnSaisie) {
    PositionneSupportDefaut(false);
  } else if (m_pclSupportDefaut && m_pclSupportDefaut->hGetHwnd()) {
    const int32_t w = std::max(nGetTailleRepetitionDefaut(), 0);
    const int32_t h = nGetHauteurLigneDefaut();
    SetWindowPos(m_pclSupportDefaut->hGetHwnd(), nullptr, 0, 0, m_bTransposee ? h : w, m_bTransposee ? w : h,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (!alive.Continue()) return;
  // The break zones' controls go back over the live row's zones, at their zoomed places.
  if (!bAvecFenetresSupport() && !m_bTransposee) PlaceControlesRuptures(m_nLigneSupportDefaut);
  MetAJourAscenseurs();
  Invalide(nullptr, 0);
}

void CChampZoneRepetee::SetTransposee(bool bTransposee) {
  if (int32_t(bTransposee) == m_bTransposee) return;
  const int32_t nLong = nGetHauteurLigneDefaut();
  CChampTable::SetTransposee(bTransposee);
  // The reference is the default across extent of the new flow, as when the windows are made: taken from the along
  // extent, the live row would cover a slice of its row across, and back down be as narrow as the rows are high.
  m_nTailleReference = nGetTailleRepetitionDefaut();
  if (!m_pclSupportDefaut) return;
  const int32_t w = m_bTransposee ? nLong : m_nTailleReference;
  const int32_t h = m_bTransposee ? m_nTailleReference : nLong;
  m_pclSupportDefaut->SetTaille(w, h);
  if (m_pclSupportDefaut->hGetHwnd())
    SetWindowPos(m_pclSupportDefaut->hGetHwnd(), nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The live row goes over its row where the new layout puts it.
  if (m_nLigneSupportDefaut >= 0 && m_nLigneSupportDefaut < nGetNbLignes()) PlaceFenSupport(m_nLigneSupportDefaut);
}

// ---- Breaks, lines and neighbours

int32_t CChampZoneRepetee::nGetHauteurEntetesOuvertes(int64_t nLigne) {
  if (nGetNbNiveauxRupture() <= 0) return 0;
  if (nLigne < 0) {
    // Above every row: the header zones of the breaks that show them, every break's on a window that lays its
    // controls out as a form.
    if (!bFenetreMarquee()) return nGetHauteurTotaleEntetes();
    int32_t h = 0;
    for (int32_t n = 0; n < nGetNbRuptures(); ++n) h += pclGetRupture(n)->Entete().nHauteurPixels();
    return h;
  }
  return nGetHauteurEntetes(nLigne, -1, ox::kBreakGapWhole);
}

int32_t CChampZoneRepetee::nGetHauteurPiedsFermes(int64_t nLigne) {
  if (nLigne < 0 || nGetNbNiveauxRupture() <= 0) return 0;
  return nGetHauteurPieds(nLigne, -1);
}

bool CChampZoneRepetee::bOuvreGroupe(int64_t nLigne) {
  const int32_t nNiveaux = nGetNbNiveauxRupture();
  return nNiveaux > 0 && nLigne >= 0 && bBorneRupture(nLigne, nNiveaux - 1, true);
}

int32_t CChampZoneRepetee::nGetNbNiveauxRupture() { return bRupturesActives() ? nGetNbRuptures() : 0; }

bool CChampZoneRepetee::bPlusieursParLigneAvecRuptures() { return bPlusieursParLigne() && nGetNbNiveauxRupture() > 0; }

int64_t CChampZoneRepetee::nGetDebutDeLigne(int64_t nLigne) {
  if (nLigne <= 0) return 0;
  if (bOuvreGroupe(nLigne)) return nLigne;
  // The nearest group start at or before each row, kept with the rows: one pass after the rows, their order, their
  // values or the breaks changed, so that the line start of any row costs the same.
  const int64_t nNombre = nGetNbLignes();
  if (nLigne >= nNombre) {
    int64_t g = -1;
    for (int64_t r = nLigne - 1; r >= 0 && g < 0; --r)
      if (bOuvreGroupe(r)) g = r;
    if (g < 0) return 0;
    return g + ((nLigne - g) / m_nRepetitionsParLigne) * m_nRepetitionsParLigne;
  }
  // A break added, removed or set on another column moves the groups too.
  const int32_t nNiveaux = nGetNbNiveauxRupture();
  bool bValides = static_cast<int64_t>(m_tabDebutsDeLigne.size()) == nNombre &&
                  static_cast<int32_t>(m_tabRupturesDebutsDeLigne.size()) == nNiveaux;
  for (int32_t k = 0; bValides && k < nNiveaux; ++k)
    bValides = m_tabRupturesDebutsDeLigne[static_cast<size_t>(k)] == nGetColonneRupture(k);
  if (!bValides) {
    m_tabRupturesDebutsDeLigne.resize(static_cast<size_t>(nNiveaux));
    for (int32_t k = 0; k < nNiveaux; ++k) m_tabRupturesDebutsDeLigne[static_cast<size_t>(k)] = nGetColonneRupture(k);
    m_tabDebutsDeLigne.assign(static_cast<size_t>(nNombre), -1);
    int64_t g = -1;
    for (int64_t r = 0; r < nNombre; ++r) {
      if (bOuvreGroupe(r)) g = r;
      m_tabDebutsDeLigne[static_cast<size_t>(r)] = g;
    }
  }
  // The group start before the row (the row itself opens none).
  const int64_t g = m_tabDebutsDeLigne[static_cast<size_t>(nLigne - 1)];
  if (g < 0) return 0;
  const int64_t n = std::max(m_nRepetitionsParLigne, 1);
  return g + ((nLigne - g) / n) * n;
}

int64_t CChampZoneRepetee::nGetDebutLigneGrille(int64_t nLigne) {
  if (nLigne < 0) return 0;
  if (bPlusieursParLigneAvecRuptures()) return nGetDebutDeLigne(nLigne);
  return nLigne - nLigne % std::max(m_nRepetitionsParLigne, 1);
}

bool CChampZoneRepetee::bEstDebutDeLigne(int64_t nLigne) {
  return nLigne == 0 || bOuvreGroupe(nLigne) || nGetDebutDeLigne(nLigne) == nLigne;
}

void CChampZoneRepetee::DeplaceAuClavier(UINT nTouche, bool bCtrl) {
  const ox::KeepAlive alive(*this);
  // What the looper shows is up to date before the move.
  MetAJourFenetre();
  if (!alive.Continue()) return;
  const bool bSuivante = nTouche == VK_RIGHT || nTouche == VK_DOWN;
  const ox::VisiteurSelection visiteur{
      bSuivante ? &CChampListe::ActionLigneSuivante : &CChampListe::ActionLignePrecedente, 1, false};
  if (nTouche == VK_UP || nTouche == VK_DOWN) {
    // A line up or down: the repetition above or below.
    bChangeLigneParVisiteur(visiteur, ox::kVisitorUserChange);
    return;
  }
  // Left and Right go from repetition to repetition, across the ends of the lines.
  m_bPasRepetition = 1;
  bChangeLigneParVisiteur(visiteur, ox::kVisitorUserChange);
  if (alive.ObjectGone()) return;
  m_bPasRepetition = 0;
  if (!alive.Continue()) return;
  // With Ctrl the rows also scroll across, when they are wider than the looper, whether or not the row changed.
  if (bCtrl && bAscenseurHorizontalNecessaire(nLargeurClient()))
    TransmetDefilementHorizontal(bSuivante ? SB_LINERIGHT : SB_LINELEFT, 0);
}

int64_t CChampZoneRepetee::nLigneSuivante(int64_t nLigne, uint32_t nDrapeaux) {
  // The page down looks for the row after the one before the last row shown: that row, not the row a line below.
  // Home and End step along the rows: the first row and the last one, not a line away from the ends.
  if (m_bPasRepetition || (nDrapeaux & (ox::kLooperPageProbe | ox::kRowStepAlongRows)))
    nDrapeaux &= ~ox::kLooperAcrossLines;
  const int64_t n = m_nRepetitionsParLigne;
  if (!(nDrapeaux & ox::kLooperAcrossLines) || n <= 1) return CChampTable::nLigneSuivante(nLigne, nDrapeaux);
  if (!bPlusieursParLigneAvecRuptures()) return nLigne + n;
  for (int64_t k = 1; k <= n; ++k) {
    const int64_t nDebut = nGetDebutDeLigne(nLigne + k);
    if (nDebut > nLigne) return nDebut;
  }
  return nGetDebutDeLigne(nLigne + n);
}

int64_t CChampZoneRepetee::nLignePrecedente(int64_t nLigne, uint32_t nDrapeaux) {
  if (m_bPasRepetition || (nDrapeaux & ox::kRowStepAlongRows)) nDrapeaux &= ~ox::kLooperAcrossLines;
  const int64_t n = m_nRepetitionsParLigne;
  if (!(nDrapeaux & ox::kLooperAcrossLines) || n <= 1) return CChampTable::nLignePrecedente(nLigne, nDrapeaux);
  if (!bPlusieursParLigneAvecRuptures()) return nLigne - n;
  return nLigne > 0 ? nGetDebutDeLigne(nLigne - 1) : nLigne - n;
}

void CChampZoneRepetee::SetNbLignesParLigne(int32_t n) {
  if (n <= 0 || m_bChangeColonnesEnCours || n == m_nRepetitionsParLigne) return;
  m_nRepetitionsParLigne = n;
  InvalideDebutsDeLigne();
  InvalideHauteurTotale();
  // The lines hold other rows: the widest is found again before the layout.
  RetrouveLigneLaPlusLarge();
  if (!hGetHwnd()) return;
  m_bChangeColonnesEnCours = 1;
  // The rows with windows of their own are laid out again on their new lines.
  if (bAvecFenetresSupport()) PlaceSupportsVisibles();
  // The first row shown starts the line of the caret row (of the first row shown when there is none).
  const int64_t nReference = m_nLigneCurseur >= 0 ? m_nLigneCurseur : m_nPremiereLigneVisible;
  const int64_t nPremiere = bPlusieursParLigneAvecRuptures() && nReference >= 0
                                ? nGetDebutDeLigne(nReference)
                                : nGetDebutLigneGrille(m_nPremiereLigneVisible);
  if (nPremiere != m_nPremiereLigneVisible) SetPremiereLigneVisible(nPremiere, 0);
  RecalculeAffichage(0, nullptr);
  Invalide(nullptr, 0);
  if (hGetHwnd() && IsWindowVisible(hGetHwnd())) UpdateWindow(hGetHwnd());
  if (m_bEnSaisie) PositionneSupportDefaut(false);
  m_bChangeColonnesEnCours = 0;
}

// ---- The layout walk

template <typename Visiteur>
bool CChampZoneRepetee::bParcourtMiseEnPage(int64_t nPremiere, int64_t nFin, Visiteur&& visiteur) {
  const int32_t nLargeurClient = Geometrie().nLargeurClient;
  const int32_t n = std::max(m_nRepetitionsParLigne, 1);
  int32_t y = -m_nDecalagePixels;
  int32_t x = -m_nPositionHorizontale;
  int32_t nPosition = 0;
  int32_t nDecalageEntete = 0;
  bool bNouvelleLigne = true;
  int32_t nAvance = 0;
  int32_t nHauteurLigne = 0;
  int64_t nDebutLigne = nPremiere;
  // A walk may go on past the last row (the ghost rows of a marked window): those cells take the default sizes
  // and belong to no group, so that they follow the last row's line and, after its footers, make lines of their own.
  const int64_t nNombre = nGetNbRepetitions();
  for (int64_t r = nPremiere; r < nFin; ++r) {
    const bool bAuDela = r >= nNombre;
    const int64_t nTaille = bAuDela ? -1 : r;
    if (bNouvelleLigne) {
      nAvance = bAuDela ? nHauteurTable(-1) : nGetHauteurLigneRepetitions(r);
      nHauteurLigne = nHauteurTable(nTaille);
      nDebutLigne = r;
      bNouvelleLigne = false;
    }
    const int32_t w = nGetTailleRepetition(nTaille);
    const int32_t nEntetes = bAuDela ? 0 : nGetHauteurEntetesOuvertes(r);
    const int32_t nPieds = bAuDela ? 0 : nGetHauteurPiedsFermes(r);
    CMiseEnPageLigneZR m;
    m.bEnteteTrouvee = nEntetes > 0;
    m.bPiedTrouve = nPieds > 0;
    m.rcEntete = RECT{0, y, nLargeurClient, y + nEntetes};
    if (nEntetes > 0) nDecalageEntete = nEntetes;
    m.rcLigne = RECT{x, y + nDecalageEntete, x + w, y + nDecalageEntete + nHauteurLigne};
    x += w;
    m.rcPied = RECT{0, m.rcLigne.bottom, nLargeurClient, m.rcLigne.bottom + nPieds};
    m.nDebutLigne = nDebutLigne;
    ++nPosition;
    bool bFin = false;
    if (nPieds > 0) {
      if (!(bFenetreMarquee() && r == 0)) bFin = true;
      if (r != nDebutLigne) y += nPieds;
      nDecalageEntete = 0;
    }
    if (nPosition >= n) bFin = true;
    // A row that opens a group starts a line of its own.
    if (r + 1 < nFin && r + 1 < nNombre && bOuvreGroupe(r + 1)) bFin = true;
    // A collapsed group shows its first row: the walk goes on at its last row when that row's footer shows (the
    // row right after included, so that no footer is lost), else after it on a new line; a group collapsed to the
    // end makes its first row the last one laid out, so that the total extent counts it.
    int64_t nReprise = r;
    if (!bAuDela && m_bGroupes && (nGetDrapeauxLigne(r) & ox::kRowCollapsedFirst)) {
      int64_t e = r;
      while (e + 1 < nFin && !(nGetDrapeauxLigne(e) & ox::kRowCollapsedLast)) ++e;
      if (e > r && nGetHauteurPiedsFermes(e) > 0) {
        nReprise = e - 1;
      } else {
        nReprise = e;
        bFin = true;
      }
    }
    m.bFinLigne = bFin ? 1 : 0;
    m.bDerniere = nReprise + 1 >= nFin ? 1 : 0;
    if (!visiteur(r, m)) return false;
    r = nReprise;
    if (bFin) {
      x = -m_nPositionHorizontale;
      nDecalageEntete = 0;
      y += nAvance;
      nPosition = 0;
      bNouvelleLigne = true;
    }
  }
  return true;
}

CParcoursZoneRepetee::CParcoursZoneRepetee(ox::LooperQuery genre, int64_t a, int64_t b, RECT* destination)
    : nGenre(genre), nArgumentA(a), nArgumentB(b), pDestination(destination) {}

bool CParcoursZoneRepetee::bInitialise(CChampZoneRepetee& zone) {
  pclZone = &zone;
  nDepart = zone.m_nPremiereLigneVisible;
  nCible = zone.Geometrie().nHauteurClient;
  switch (nGenre) {
    case ox::LooperQuery::kTallerThan:
      nCible = static_cast<int32_t>(nArgumentA);
      if (nCible < 1 || zone.m_nPremiereLigneVisible > 0 || zone.m_nDecalagePixels >= 1) {
        nResultat = 1;
        return false;
      }
      nResultat = 0;
      return true;
    case ox::LooperQuery::kAllFitFrom:
    case ox::LooperQuery::kLastFitting:
      nDepart = nArgumentA;
      nResultat = -1;
      return true;
    case ox::LooperQuery::kRowAtPoint:
      point = POINT{static_cast<int16_t>(nArgumentA & 0xFFFF), static_cast<int16_t>((nArgumentA >> 16) & 0xFFFF)};
      nResultat = -1;
      return true;
    case ox::LooperQuery::kTotalExtent:
      nDepart = 0;
      nResultat = 0;
      return true;
    case ox::LooperQuery::kHeaderRect:
    case ox::LooperQuery::kFooterRect:
    case ox::LooperQuery::kRowRect:
      nResultat = 0;
      return true;
  }
  nResultat = 0;
  return false;
}

bool CParcoursZoneRepetee::bVisite(int64_t nLigne, const CMiseEnPageLigneZR& m) {
  switch (nGenre) {
    case ox::LooperQuery::kTallerThan:
      if (m.rcPied.bottom <= nCible) return true;
      nResultat = 1;
      return false;
    case ox::LooperQuery::kAllFitFrom:
      if (m.rcPied.bottom <= nCible) return true;
      nResultat = 0;
      return false;
    case ox::LooperQuery::kLastFitting:
      if (m.rcPied.bottom <= nCible) {
        nResultat = nLigne;
        return true;
      }
      nResultat = nLigne - 1;
      return false;
    case ox::LooperQuery::kRowAtPoint:
      if ((m.bEnteteTrouvee && PtInRect(&m.rcEntete, point)) || PtInRect(&m.rcLigne, point)) {
        nResultat = nLigne;
        return false;
      }
      return true;
    case ox::LooperQuery::kTotalExtent:
      if (m.bDerniere) {
        nResultat = m.rcPied.bottom + pclZone->m_nDecalagePixels;
        nDerniereDebutLigne = m.nDebutLigne;
      }
      return true;
    case ox::LooperQuery::kHeaderRect:
    case ox::LooperQuery::kFooterRect:
    case ox::LooperQuery::kRowRect:
      if (nLigne != nArgumentA) return true;
      if (pDestination)
        *pDestination = nGenre == ox::LooperQuery::kHeaderRect   ? m.rcEntete
                        : nGenre == ox::LooperQuery::kFooterRect ? m.rcPied
                                                                 : m.rcLigne;
      nResultat = 1;
      return false;
  }
  return false;
}

int64_t CChampZoneRepetee::nInterrogeMiseEnPage(ox::LooperQuery nGenre, int64_t a, int64_t b, RECT* pDestination) {
  CParcoursZoneRepetee parcours(nGenre, a, b, pDestination);
  if (!parcours.bInitialise(*this)) return parcours.nResultat;
  const bool bComplet =
      bParcourtMiseEnPage(parcours.nDepart, nGetNbLignes(),
                          [&parcours](int64_t r, const CMiseEnPageLigneZR& m) { return parcours.bVisite(r, m); });
  if (!bComplet) return parcours.nResultat;
  switch (nGenre) {
    case ox::LooperQuery::kAllFitFrom:
      return 1;
    case ox::LooperQuery::kLastFitting:
      return parcours.nResultat;
    case ox::LooperQuery::kRowAtPoint:
      return -1;
    case ox::LooperQuery::kTotalExtent:
      m_nLigneMosaique = parcours.nDerniereDebutLigne;
      return parcours.nResultat;
    default:
      return 0;
  }
}

// ---- Pixel positions of the lines

const std::vector<std::pair<int64_t, int64_t>>& CChampZoneRepetee::HautsDesLignes() {
  // The tops are kept while the walk's total is: the total is found first, and finding it again drops them.
  int64_t nTotal = 0;
  int32_t nPage = 0;
  GetPlageDefilement(nTotal, nPage);
  if (m_bHautsDeLigneValides) return m_tabHautsDeLigne;
  m_tabHautsDeLigne.clear();
  // The top of each line, from the top of the first line (the walk starts above it by the pixel offset).
  bParcourtMiseEnPage(0, nGetNbLignes(), [&](int64_t r, const CMiseEnPageLigneZR& m) {
    if (r == m.nDebutLigne) m_tabHautsDeLigne.emplace_back(r, int64_t{m.rcEntete.top} + m_nDecalagePixels);
    return true;
  });
  // A bound looper keeps neither: its source changes its records without telling it, so each call walks again.
  if (m_nModeContenu == ox::kListRowsBound) return m_tabHautsDeLigne;
  m_bHautsDeLigneValides = 1;
  // The list's own total stands for the walk's from now on: whatever changes the rows' heights drops it, and the
  // kept total and tops with it.
  m_nHauteurTotale = static_cast<int32_t>(std::min<int64_t>(nTotal, INT32_MAX));
  m_bHauteurTotaleValide = 1;
  return m_tabHautsDeLigne;
}

int64_t CChampZoneRepetee::nHauteurAvantPlacee(int64_t nLigne) {
  if (nLigne < 0 || nLigne >= nGetNbLignes()) {
    int64_t nTotal = 0;
    int32_t nPage = 0;
    GetPlageDefilement(nTotal, nPage);
    return nTotal;
  }
  // The top of the row's line: the last line that starts at or before the row.
  const auto& hauts = HautsDesLignes();
  auto it = std::upper_bound(hauts.begin(), hauts.end(), nLigne,
                             [](int64_t r, const std::pair<int64_t, int64_t>& h) { return r < h.first; });
  return it == hauts.begin() ? 0 : std::prev(it)->second;
}

int64_t CChampZoneRepetee::nLigneAPositionPlacee(int32_t nPosition, int32_t& nReste) {
  // The last line whose top is at or above the position: its first row, and the pixels from its top.
  const auto& hauts = HautsDesLignes();
  auto it = std::upper_bound(hauts.begin(), hauts.end(), int64_t{nPosition},
                             [](int64_t p, const std::pair<int64_t, int64_t>& h) { return p < h.second; });
  int64_t nDebut = 0;
  int64_t nHaut = 0;
  if (it != hauts.begin()) {
    nDebut = std::prev(it)->first;
    nHaut = std::prev(it)->second;
  }
  nReste = static_cast<int32_t>(std::clamp<int64_t>(nPosition - nHaut, 0, INT32_MAX));
  return nDebut;
}

// ---- The break bands of a row

void CChampZoneRepetee::DessineBandesRupture(CPeintreTable& peintre, CContexteDessin& contexte, int64_t nLigne,
                                             RECT& corps, uint32_t nDrapeauxZone) {
  const int32_t N = nGetNbNiveauxRupture();
  if (N <= 0 || nLigne < 0) return;
  // A row of a collapsed group shows the headers up to its group's level on its first row and the footers of the
  // outer levels on its last row.
  int32_t nDernierEntete = N - 1;
  int32_t nDernierPied = N - 1;
  if (bLigneDeGroupeReplie(nLigne)) {
    const uint32_t nMarques = nGetDrapeauxLigne(nLigne);
    const int32_t L = nGetNiveauLigne(nLigne) < 0 ? N - 1 : nGetNiveauLigne(nLigne);
    nDernierEntete = (nMarques & ox::kRowCollapsedFirst) ? L : -1;
    nDernierPied = (nMarques & ox::kRowCollapsedLast) ? L - 1 : -1;
  }
  // The zones span the client area: the looper's attributes take no width.
  const int32_t x = -m_nPositionHorizontale;
  const int32_t w = Geometrie().nLargeurClient + m_nPositionHorizontale;
  for (int32_t n = 0; n < N; ++n) {
    if (n > nDernierEntete || !bEstBorne(nLigne, n, ox::kBreakStart)) continue;
    peintre.DessineZoneLigne(nLigne, n, 1 | nDrapeauxZone, contexte, x, corps.top, w);
    corps.top += nGetHauteurZone(n, true);
  }
  // The footers stack up from the bottom: the outer one lowest, the inner ones above it.
  for (int32_t n = 0; n < N; ++n) {
    if (n > nDernierPied || !bEstBorne(nLigne, n, 0)) continue;
    corps.bottom -= nGetHauteurZone(n, false);
    peintre.DessineZoneLigne(nLigne, n, nDrapeauxZone, contexte, x, corps.bottom, w);
  }
  if (corps.bottom < corps.top) corps.bottom = corps.top;
}

void CChampZoneRepetee::DessineBandesMosaique(CPeintreTable& peintre, CContexteDessin& contexte) {
  if (!bPlusieursParLigneAvecRuptures()) return;
  const int32_t nFinClient = Geometrie().nHauteurClient;
  const int32_t N = nGetNbNiveauxRupture();
  // With windows per row, the zones' controls are the band windows' copies.
  const uint32_t nSansControles = bAvecFenetresSupport() ? 2 : 0;
  bParcourtMiseEnPage(m_nPremiereLigneVisible, nGetNbLignes(), [&](int64_t r, const CMiseEnPageLigneZR& m) {
    if (m.rcEntete.top >= nFinClient) return false;
    // Each level's zone in its place in the band, as the live row's zone controls stand.
    const int32_t w = m.rcEntete.right - m.rcEntete.left;
    if (m.bEnteteTrouvee)
      for (int32_t n = 0; n < N; ++n)
        if (bEstBorne(r, n, ox::kBreakStart))
          peintre.DessineZoneLigne(r, n, 1 | nSansControles, contexte, m.rcEntete.left,
                                   m.rcEntete.top + GetPositionZone(r, n, true, 0), w);
    if (m.bPiedTrouve) {
      int32_t y = m.rcPied.bottom;
      for (int32_t n = 0; n < N; ++n) {
        if (!bEstBorne(r, n, 0)) continue;
        y -= nGetHauteurZone(n, false);
        peintre.DessineZoneLigne(r, n, nSansControles, contexte, m.rcPied.left, y, w);
      }
    }
    return true;
  });
}

// ---- Rectangles and the row at a point

void CChampZoneRepetee::GetRectangleLigne(int64_t nLigne, RECT& rect) {
  rect = RECT{};
  // Nothing before the first row shown, nor past the repetitions laid out.
  if (nLigne < m_nPremiereLigneVisible || nLigne < 0 || nLigne >= nGetNbRepetitions()) return;
  if (bPlusieursParLigneAvecRuptures()) {
    nInterrogeMiseEnPage(ox::LooperQuery::kRowRect, nLigne, 0, &rect);
    return;
  }
  const int64_t n = std::max(m_nRepetitionsParLigne, 1);
  int32_t nTravers = -m_nPositionHorizontale;
  int32_t nLong = 0;
  int64_t nDebut = m_nPremiereLigneVisible;
  for (; nDebut + n <= nLigne; nDebut += n) nLong += nGetHauteurLigneRepetitions(nDebut);
  if (n > 1) {
    const int64_t k = (nLigne - m_nPremiereLigneVisible) % n;
    for (int64_t r = nLigne - k; r < nLigne; ++r) nTravers += nGetTailleRepetition(r);
  }
  nLong -= m_nDecalagePixels;
  const int32_t nLongueur = nGetHauteurLigneRepetitions(nLigne);
  const int32_t nLargeur = nGetTailleRepetition(nLigne);
  if (m_bTransposee)
    rect = RECT{nLong, nTravers, nLong + nLongueur, nTravers + nLargeur};
  else
    rect = RECT{nTravers, nLong, nTravers + nLargeur, nLong + nLongueur};
  // The row's band holds the header zones of the groups it opens above its controls and the footer zones of the
  // groups it closes below them.
  if (nGetNbNiveauxRupture() > 0) {
    rect.top += nGetHauteurEntetesOuvertes(nLigne);
    rect.bottom -= nGetHauteurPiedsFermes(nLigne);
    if (rect.bottom < rect.top) rect.bottom = rect.top;
  }
}

void CChampZoneRepetee::GetRectangleBandeRupture(int64_t nLigne, bool bEntete, RECT& rect) {
  rect = RECT{};
  nInterrogeMiseEnPage(bEntete ? ox::LooperQuery::kHeaderRect : ox::LooperQuery::kFooterRect, nLigne, 0, &rect);
}

void CChampZoneRepetee::ListeCellulesPosees(int64_t nFin, std::vector<std::pair<int64_t, RECT>>& cellules) {
  cellules.clear();
  const int32_t nFinClient = m_bTransposee ? Geometrie().nLargeurClient : Geometrie().nHauteurClient;
  bParcourtMiseEnPage(std::max<int64_t>(m_nPremiereLigneVisible, 0), nFin, [&](int64_t r, const CMiseEnPageLigneZR& m) {
    if (m.rcLigne.top >= nFinClient) return false;
    cellules.emplace_back(r, m.rcLigne);
    return true;
  });
}

void CChampZoneRepetee::ListeLignesVisibles(std::vector<std::pair<int64_t, RECT>>& lignes) {
  lignes.clear();
  const ox::ControlGeometry& g = Geometrie();
  const int64_t nNombre = nGetNbRepetitions();
  const int32_t nFinClient = m_bTransposee ? g.nLargeurClient : g.nHauteurClient;
  if (bPlusieursParLigneAvecRuptures()) {
    ListeCellulesPosees(nNombre, lignes);
    return;
  }
  // Line after line from the first row shown, each row placed after the ones before it on its line.
  const int64_t n = std::max(m_nRepetitionsParLigne, 1);
  int32_t nLong = -m_nDecalagePixels;
  for (int64_t nDebut = std::max<int64_t>(m_nPremiereLigneVisible, 0); nDebut < nNombre && nLong < nFinClient;
       nDebut += n) {
    const int32_t nLongueur = nGetHauteurLigneRepetitions(nDebut);
    int32_t nTravers = -m_nPositionHorizontale;
    for (int64_t r = nDebut; r < std::min(nDebut + n, nNombre); ++r) {
      const int32_t nLargeur = nGetTailleRepetition(r);
      const RECT rect = m_bTransposee ? RECT{nLong, nTravers, nLong + nLongueur, nTravers + nLargeur}
                                      : RECT{nTravers, nLong, nTravers + nLargeur, nLong + nLongueur};
      if (nLongueur > 0) lignes.emplace_back(r, rect);
      nTravers += nLargeur;
    }
    nLong += nLongueur;
  }
}

int64_t CChampZoneRepetee::nGetLigneAuPoint(int32_t x, int32_t y) {
  const ox::ControlGeometry& g = Geometrie();
  if (x < 0 || y < 0 || x > g.nLargeurClient || y > g.nHauteurClient) return -1;
  if (bPlusieursParLigneAvecRuptures()) {
    const int64_t nPoint = (static_cast<int64_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x);
    return nInterrogeMiseEnPage(ox::LooperQuery::kRowAtPoint, nPoint, 0, nullptr);
  }
  std::vector<std::pair<int64_t, RECT>> lignes;
  ListeLignesVisibles(lignes);
  const POINT point{x, y};
  for (const auto& [nLigne, rect] : lignes)
    if (PtInRect(&rect, point)) return nLigne;
  return -1;
}

int64_t CChampZoneRepetee::nGetLigneEnPoint(int32_t x, int32_t y) { return nGetLigneAuPoint(x, y); }

void CChampZoneRepetee::RedessineLigne(int64_t nLigne, uint32_t nMode) {
  if (!hGetHwnd() || nLigne < 0 || nLigne >= nGetNbRepetitions()) return;
  RECT rect{};
  GetRectangleLigne(nLigne, rect);
  if (IsRectEmpty(&rect)) return;
  // The row's zones show its group's values: they are drawn again with it, across the looper.
  if (nGetNbNiveauxRupture() > 0) {
    const int32_t nEntetes = nGetHauteurEntetesOuvertes(nLigne);
    const int32_t nPieds = nGetHauteurPiedsFermes(nLigne);
    if (nEntetes > 0 || nPieds > 0) {
      rect.left = 0;
      rect.right = Geometrie().nLargeurClient;
      rect.top -= nEntetes;
      rect.bottom += nPieds;
    }
  }
  Invalide(&rect, nMode);
  // With windows per row, the row's own windows paint again, their backgrounds erased.
  if (bAvecFenetresSupport()) {
    for (int32_t b = 0; b < 4; ++b) {
      CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(nLigne, b);
      if (pclSupport && pclSupport->hGetHwnd())
        RedrawWindow(pclSupport->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    return;
  }
  // The live row's controls show over the row: they paint again too.
  if (nLigne == m_nLigneSupportDefaut && m_pclSupportDefaut && m_pclSupportDefaut->hGetHwnd())
    RedrawWindow(m_pclSupportDefaut->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

int32_t CChampZoneRepetee::nGetZone(int32_t /*x*/, int32_t /*y*/, ox::ResultatZoneTable& resultat) {
  resultat = ox::ResultatZoneTable{};
  return ox::kTableZoneNone;
}
