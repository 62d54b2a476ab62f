// The zones under the pointer: which part of the table (a title, the border between two titles or two columns,
// the grip of a title, a row border, the menu button of the band, the totals band) lies at a point, with its pixel
// tolerances and its order of precedence, for upright, slanted, transposed and grouped titles.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <cstdlib>

#include "controls/list/list/list_painter.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_header_column.h"
#include "controls/table/table/table_titles_layout.h"
#include "draw/elements/table_element.h"

namespace {
// A border lies this close to a point, in pixels, on either side.
constexpr int32_t kToleranceBordure = 3;
// Over slanted titles, a border counts only this close to the band's bottom (2 from its edge when transposed).
constexpr int32_t kHauteurBordureInclinee = 6;
constexpr int32_t kHauteurBordureInclineeTransposee = 2;
// The grip of a title: from 5 to 8 pixels from its left edge.
constexpr int32_t kDebutPoignee = 5;
constexpr int32_t kFinPoignee = 9;
// The top edge of the rows: from 4 pixels above to 1 below.
constexpr int32_t kHautLignesAvant = -4;
constexpr int32_t kHautLignesApres = 1;
// The point from which a slanted title's edges are counted.
constexpr int32_t kOrigineComptage = -10000;

bool bSegmentsSeCoupent(POINT a, POINT b, POINT c, POINT d) {
  const auto orient = [](POINT p, POINT q, POINT r) {
    const int64_t v = int64_t(q.x - p.x) * (r.y - p.y) - int64_t(q.y - p.y) * (r.x - p.x);
    return v > 0 ? 1 : v < 0 ? -1 : 0;
  };
  return orient(a, b, c) * orient(a, b, d) < 0 && orient(c, d, a) * orient(c, d, b) < 0;
}

// The title's outline at the header angle, on its header rectangle.
void PolygoneTitre(CChampTable& table, int32_t nColonne, const RECT& rect, POINT (&points)[4]) {
  CElementStyleTable* pclStyle = table.pclGetStyleTable();
  const ox::ColonneEnteteTable entete(table, nColonne);
  const bool bPremier = rect.left <= table.rcGetZoneTitres().left;
  if (pclStyle) {
    pclStyle->cadreEntete.PolygoneOblique(&entete, points, rect, bPremier);
    return;
  }
  points[0] = POINT{rect.left, rect.bottom};
  points[1] = POINT{rect.left, rect.top};
  points[2] = POINT{rect.right, rect.top};
  points[3] = POINT{rect.right, rect.bottom};
}
}  // namespace

int32_t CChampTable::nGetColonneEnPoint(int32_t x, int32_t y, int32_t& nColonne) {
  ox::ResultatZoneTable resultat;
  const int32_t nZone = nGetZone(x, y, resultat);
  nColonne = resultat.nColonne;
  return nZone;
}

int32_t CChampTable::nGetZone(int32_t x, int32_t y, ox::ResultatZoneTable& resultat) {
  resultat = ox::ResultatZoneTable{};
  // The grip of a drop-down list that the user may resize wins first: the square drawn at the window's client
  // corner, beside or under the bars' ends (the rows' rectangle has already left that corner).
  if (bEstDeroulanteOuPopup() && bEstEnPopup()) {
    const RECT coin = RectCoinPoignee();
    const int32_t g = nDpiDepuis96(ox::kListGripSize);
    if (x >= coin.right - g && x < coin.right && y >= coin.bottom - g && y < coin.bottom)
      return ox::kTableZoneDropDownGrip;
  }
  if (bBoutonMenuTitres()) {
    const RECT bouton = rcGetBoutonMenu();
    POINT cadre{};
    GetDecalageCadre(cadre);
    if (PtInRect(&bouton, POINT{x + cadre.x, y + cadre.y})) return ox::kTableZoneMenuButton;
  }
  // The list box has no zones of its own under the pointer.
  POINT cadre{};
  GetDecalageCadre(cadre);
  const int32_t xf = x + cadre.x;
  const int32_t yf = y + cadre.y;
  if (bFenetreAvecOrigine()) {
    int64_t nLigne = -1;
    if ((m_bTransposee ? bBordureLigneTransposee(x, y, nLigne) : bBordureLigne(x, y, nLigne)) && nLigne == 0)
      return ox::kTableZoneFirstRowBorder;
    const int32_t v = m_bTransposee ? x : y;
    if (v >= kHautLignesAvant && v <= kHautLignesApres) return ox::kTableZoneRowsTop;
  }
  if (const int32_t nZone = nGetZoneTitres(xf, yf, resultat)) return nZone;
  RECT client{};
  GetRectClient(client);
  const int32_t nHauteur = m_bTransposee ? client.right - client.left : client.bottom - client.top;
  const int32_t v = m_bTransposee ? x : y;
  int32_t nPosition = -1;
  if (v >= 0 && v <= nHauteur &&
      (m_bTransposee ? bBordureColonneTransposee(x, y, nPosition) : bBordureColonne(x, y, nPosition))) {
    resultat.nColonne = nGetColonneAffichee(nPosition);
    return ox::kTableZoneColumnBorder;
  }
  if (bZoneTotauxAffichee()) {
    const RECT totaux = rcGetZoneTotaux();
    if (PtInRect(&totaux, POINT{x, y})) {
      resultat.nColonne = nGetColonneCelluleEnPoint(x, -1);
      return ox::kTableZoneTotals;
    }
  }
  return ox::kTableZoneNone;
}

int32_t CChampTable::nGetZoneTitres(int32_t x, int32_t y, ox::ResultatZoneTable& resultat) {
  if (!bEnteteAffichee()) return ox::kTableZoneNone;
  const RECT bande = rcGetZoneTitres();
  if (!PtInRect(&bande, POINT{x, y})) return ox::kTableZoneNone;
  if (bTitresDisposes()) return nGetZoneGroupesColonnes(resultat, x, y);
  return nGetZoneTitresEnOrdre(x, y, resultat);
}

// The titles in display order along the table's axis (along y when transposed, the titles stacked from the band's
// top): each title starts where the previous one ended, the first column that is not frozen moves back by the
// scroll position, and a title that falls under the frozen part is cut to what shows of it.
int32_t CChampTable::nGetZoneTitresEnOrdre(int32_t x, int32_t y, ox::ResultatZoneTable& resultat) {
  const RECT bande = rcGetZoneTitres();
  const bool bTransposee = m_bTransposee != 0;
  const int32_t nDebut = bTransposee ? bande.top : bande.left;
  // The frozen part and the titles start past the row selector band, as the columns do.
  const int32_t nFigee = nDebut + nGetLargeurFigee();
  int32_t s = nDebut + ox::nLargeurSelecteur(*this);
  bool bDefilee = false;
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0 || !m_tabColonnes[c]->bEstAffichee()) continue;
    int32_t w = nGetLargeurTitre(c);
    if (w == 0) continue;
    if (!bDefilee && !m_tabColonnes[c]->m_bFigee) {
      bDefilee = true;
      s -= m_nPositionHorizontale;
    }
    int32_t d = s;
    if (bDefilee && d < nFigee) {
      w -= nFigee - d;
      d = nFigee;
    }
    if (w > 0) {
      ox::InfoTitreTable info{m_tabColonnes[c], c, p, nGetEtatCelluleEntete(c, false), nullptr};
      int32_t nZone = ox::kTableZoneNone;
      const RECT titre =
          bTransposee ? RECT{bande.left, d, bande.right, d + w} : RECT{d, bande.top, d + w, bande.bottom};
      if (bZoneTitreColonne(info, nZone, x, y, titre)) {
        resultat.nColonne = c;
        return nZone;
      }
    }
    s = d + w;
  }
  return ox::kTableZoneNone;
}

bool CChampTable::bZoneTitreColonne(const ox::InfoTitreTable& info, int32_t& nZone, int32_t x, int32_t y,
                                    const RECT& rect) {
  const bool bTransposee = m_bTransposee != 0;
  const int32_t w = bTransposee ? rect.bottom - rect.top : rect.right - rect.left;
  const int32_t debut = bTransposee ? rect.top : rect.left;
  const int32_t v = bTransposee ? y : x;
  const RECT bande = rcGetZoneTitres();
  const bool bIncline = m_dAngleEntete != 0.0 && !bTransposee;
  bool bBordure = std::abs(v - (debut + w)) <= kToleranceBordure;
  if (bBordure && bIncline && y < bande.bottom - kHauteurBordureInclinee) bBordure = false;
  if (bBordure && bTransposee && m_dAngleEntete != 0.0 && x < bande.right - kHauteurBordureInclineeTransposee)
    bBordure = false;
  if (bBordure) {
    nZone = ox::kTableZoneColumnBorder;
    return true;
  }
  // The search or filter button that the title shows takes the press while the table takes input; the border
  // beside it, which the button may reach, keeps its width's drag.
  if (info.nColonne >= 0 && !bEstInactif() && !bEstSansSaisie()) {
    int32_t bParDefaut = 0;
    if (nGetEtatBoutonTitre(ox::ZoneTitreTable{info.nColonne, 0, -1}, bParDefaut) != ox::kTitleButtonNone) {
      const ox::ColonneEnteteTable entete(*this, info.nColonne);
      RECT bouton{};
      pclGetStyleTable()->cadreEntete.RectGlypheRecherche(rect, &bouton, &entete);
      if (PtInRect(&bouton, POINT{x, y})) {
        nZone = ox::kTableZoneTitleButton;
        return true;
      }
    }
  }
  if (v >= debut + kDebutPoignee && v < debut + kFinPoignee && v < debut + w) {
    nZone = ox::kTableZoneTitleGrip;
    return true;
  }
  if (bIncline && bDansTitreIncline(x, y, info.nColonne)) {
    nZone = ox::kTableZoneTitle;
    return true;
  }
  if (v >= debut && v < debut + w) {
    nZone = ox::kTableZoneTitle;
    return true;
  }
  return false;
}

int32_t CChampTable::nGetZoneGroupesColonnes(ox::ResultatZoneTable& resultat, int32_t x, int32_t y) {
  CDispositionTitres* pclDisposition = pclGetDispositionTitres(false);
  if (!pclDisposition) return ox::kTableZoneNone;
  struct Visiteur final : VisiteurTitres {
    CChampTable* pclTable = nullptr;
    POINT point{};
    int32_t nZone = ox::kTableZoneNone;
    int32_t nColonne = -1;
    bool bVisite(CCelluleTitre& cellule, const RECT& rect) override {
      if (!PtInRect(&rect, point) || !cellule.pclColonne) return true;
      const int32_t c = pclTable->nGetIndiceColonne(cellule.pclColonne);
      ox::InfoTitreTable info{cellule.pclColonne, c, cellule.nColonne, pclTable->nGetEtatCelluleEntete(c, false),
                              nullptr};
      int32_t n = ox::kTableZoneNone;
      if (!pclTable->bZoneTitreColonne(info, n, point.x, point.y, rect)) return true;
      if (n == ox::kTableZoneTitle && !PtInRect(&rect, point)) return true;
      nZone = n;
      nColonne = c;
      // The right edge of a title that spans columns is the border of the last visible one.
      if (n == ox::kTableZoneColumnBorder) nColonne = pclTable->nGetDerniereColonneTitre(cellule, c);
      return false;
    }
  } visiteur;
  visiteur.pclTable = this;
  visiteur.point = POINT{x, y};
  pclDisposition->Visite(visiteur, nullptr);
  if (visiteur.nZone != ox::kTableZoneNone) resultat.nColonne = visiteur.nColonne;
  return visiteur.nZone;
}

int32_t CChampTable::nGetDerniereColonneTitre(const CCelluleTitre& cellule, int32_t nColonne) {
  CDispositionTitres* pclDisposition = cellule.pclDisposition;
  if (!pclDisposition) return nColonne;
  int32_t nDerniere = nColonne;
  for (int32_t p = cellule.nColonne; p < pclDisposition->nGetNbColonnes(); ++p) {
    CCelluleTitre* pclCellule = pclDisposition->pclGetCellule(p, cellule.nLigne);
    if (!pclCellule) break;
    const uint32_t nDrapeaux = pclCellule->nDrapeaux;
    if (pclCellule->pclColonne && pclCellule->pclColonne->bEstAffichee())
      nDerniere = nGetIndiceColonne(pclCellule->pclColonne);
    pclCellule->Libere();
    if (!(nDrapeaux & ox::kTitleMergedRight)) break;
  }
  return nDerniere;
}

bool CChampTable::bDansTitreIncline(int32_t x, int32_t y, int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return false;
  RECT rect = rcGetTitreColonne(nColonne);
  POINT cadre{};
  GetDecalageCadre(cadre);
  OffsetRect(&rect, cadre.x - m_nPositionHorizontale, cadre.y);
  POINT points[4];
  PolygoneTitre(*this, nColonne, rect, points);
  const POINT origine{kOrigineComptage, kOrigineComptage};
  const POINT point{x, y};
  int32_t nCroisements = 0;
  for (int32_t i = 0; i < 4; ++i)
    if (bSegmentsSeCoupent(origine, point, points[i], points[(i + 1) % 4])) ++nCroisements;
  return (nCroisements & 1) != 0;
}

bool CChampTable::bTitreInclineDeborde(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return false;
  RECT rect = rcGetTitreColonne(nColonne);
  if (!m_tabColonnes[nColonne]->m_bFigee) OffsetRect(&rect, -m_nPositionHorizontale, 0);
  POINT points[4];
  PolygoneTitre(*this, nColonne, rect, points);
  const int32_t h = ox::nHauteurBandeTitres(*this);
  RECT client{};
  GetRectClient(client);
  const int32_t nLargeur = client.right - client.left;
  return std::any_of(std::begin(points), std::end(points),
                     [&](POINT p) { return p.x < -h / 2 || p.x > nLargeur + h / 2; });
}

bool CChampTable::bBordureLigne(int32_t x, int32_t y, int64_t& nLigne) {
  // A list that shows several rows per line has one border under each line.
  const int64_t nPas = std::max(1, nGetElementsParLigneGrille());
  const int64_t nDernier =
      bFenetreAvecOrigine() ? m_nPremiereLigneVisible + 1 : m_nPremiereLigneVisible + m_nNbLignesAffichees;
  RECT client{};
  GetRectClient(client);
  for (int64_t n = m_nPremiereLigneVisible; n < std::min(nDernier, nGetNbLignes()); n += nPas) {
    const RECT ligne = rcGetLigneSansRuptures(n);
    const RECT bande{0, ligne.bottom - kToleranceBordure, client.right - client.left, ligne.bottom + kToleranceBordure};
    if (!PtInRect(&bande, POINT{x, y})) continue;
    if (bLigneMasquee(n, pclGetLigne(n))) return false;
    // The list has no test that would refuse one row its resizing: every shown row's border offers it.
    // No border under a cell merged downwards: the point is inside the merged cell.
    if (m_bCellulesFusionnees && bCelluleFusionneeBas(n, nGetColonneEnX(x, y, n))) return false;
    nLigne = n;
    return true;
  }
  return false;
}

bool CChampTable::bBordureLigneTransposee(int32_t x, int32_t y, int64_t& nLigne) {
  const int64_t nDernier =
      bFenetreAvecOrigine() ? m_nPremiereLigneVisible + 1 : m_nPremiereLigneVisible + m_nNbLignesAffichees;
  RECT client{};
  GetRectClient(client);
  for (int64_t n = m_nPremiereLigneVisible; n < std::min(nDernier, nGetNbLignes()); ++n) {
    const RECT ligne = rcGetLigne(n);
    const RECT bande{ligne.right - kToleranceBordure, 0, ligne.right + kToleranceBordure, client.bottom - client.top};
    if (!PtInRect(&bande, POINT{x, y})) continue;
    if (bLigneMasquee(n, pclGetLigne(n))) return false;
    nLigne = n;
    return true;
  }
  return false;
}

bool CChampTable::bBordureColonne(int32_t x, int32_t y, int32_t& nPosition) {
  POINT cadre{};
  GetDecalageCadre(cadre);
  int32_t s = rcGetZoneTitres().left - cadre.x;
  // In the row under the point, a cell merged across columns has the width of what it covers: no border inside
  // it, and the one at its end belongs to the last column that it covers.
  const int64_t nLigne = m_bCellulesFusionnees ? nGetLigneEnPoint(x, y) : -1;
  const auto largeur = [&](int32_t c) {
    return nLigne >= 0 ? nGetLargeurCellule(nLigne, c, nullptr) : m_tabColonnes[c]->nGetValeurZoom();
  };
  bool bDefilee = false;
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0 || !m_tabColonnes[c]->bEstAffichee()) continue;
    const int32_t w = largeur(c);
    if (!bDefilee && !m_tabColonnes[c]->m_bFigee) {
      bDefilee = true;
      s -= m_nPositionHorizontale;
    }
    if (w > 0 && std::abs(x - (s + w)) <= kToleranceBordure) {
      nPosition = p;
      for (int32_t q = p + 1; q < m_nNbColonnes; ++q) {
        const int32_t d = nGetColonneAffichee(q);
        if (d < 0 || !m_tabColonnes[d]->bEstAffichee()) continue;
        if (largeur(d) != 0) break;
        nPosition = q;
      }
      return true;
    }
    s += w;
  }
  return false;
}

bool CChampTable::bBordureColonneTransposee(int32_t x, int32_t y, int32_t& nPosition) {
  (void)x;
  POINT cadre{};
  GetDecalageCadre(cadre);
  int32_t s = rcGetZoneTitres().top - cadre.y;
  bool bDefilee = false;
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0 || !m_tabColonnes[c]->bEstAffichee()) continue;
    const int32_t w = m_tabColonnes[c]->nGetValeurZoom();
    if (!bDefilee && !m_tabColonnes[c]->m_bFigee) {
      bDefilee = true;
      s -= m_nPositionHorizontale;
    }
    if (std::abs(y - (s + w)) <= kToleranceBordure) {
      nPosition = p;
      return true;
    }
    s += w;
  }
  return false;
}
