// The table's geometry: the width sums of its columns in display order, the strips of a column and of its title,
// the rectangles of a cell and of a row, the non-anchored block of a row, and the column at a position.
#include <windows.h>

#include <stdint.h>

#include <algorithm>

#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "draw/context/drawing_context.h"

namespace {
// How far the non-anchored block of a row may reach outside the table.
constexpr int32_t kMargeBlocNonAncre = 1000;

// The table's client rectangle, {0, 0, width, height}: its window's, or its described size at its DPI.
RECT rcClient(CChampTable& table) {
  RECT rc{};
  table.GetRectClient(rc);
  return rc;
}

// The column at a position v along the axis of the columns, walked from s: the scrolled part starts at the first
// column that is not frozen and never shows under the frozen part. -1 when none.
// In a row, a merged cell has the width of what it covers, and a covered cell none; in the header (row -1), a title
// has the width of the titles that it spans, and a spanned one none.
int32_t nColonneSurAxe(CChampTable& table, int32_t s, int32_t v, int64_t nLigne) {
  const int32_t nFigee = table.nGetLargeurFigee();
  bool bDefilee = false;
  for (int32_t p = 0; p < table.nGetNbColonnes(); ++p) {
    const int32_t c = table.nGetColonneAffichee(p);
    if (c < 0 || !table.pclGetColonne(c)->bEstAffichee()) continue;
    int32_t w = nLigne < 0                    ? table.nGetLargeurTitre(c)
                : table.m_bCellulesFusionnees ? table.nGetLargeurCellule(nLigne, c, nullptr)
                                              : table.pclGetColonne(c)->nGetValeurZoom();
    if (!bDefilee && !table.pclGetColonne(c)->m_bFigee) {
      bDefilee = true;
      s -= table.m_nPositionHorizontale;
      if (s < nFigee) {
        w -= nFigee - s;
        s = nFigee;
      }
    }
    if (s <= v && v < s + w) return c;
    s += w;
  }
  return -1;
}

// The height of the band at the bottom of the rows: the totals area.
int32_t nHauteurBandeBas(CChampTable& table) { return table.nGetHauteurZoneTotaux(); }
}  // namespace

int32_t ox::nLargeurMinEffective(CChamp& /*table*/, const CColonne& colonne, int32_t nZoom) {
  const int32_t nMin = colonne.nGetLargeurMinEcran();
  return nZoom == 100 || nZoom <= 0 ? nMin : MulDiv(nMin, nZoom, 100);
}

bool CChampTable::bSelecteurAffiche() {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  return pclStyle && ox::bBandeauAffiche(*pclStyle);
}

int32_t ox::nLargeurSelecteur(CChampTable& table) {
  if (!table.bSelecteurAffiche()) return 0;
  return table.nDpiDepuis96(ox::nLargeurBandeau96(*table.pclGetStyleTable()));
}

int32_t ox::nHauteurBandeTitres(const CChampTable& table) {
  if (!const_cast<CChampTable&>(table).bEnteteAffichee()) return 0;
  return std::max<int32_t>(0, table.m_bTransposee ? table.m_rcEntete.right - table.m_rcEntete.left
                                                  : table.m_rcEntete.bottom - table.m_rcEntete.top);
}

int32_t CChampTable::nGetLargeurPlage(int32_t nPremierePosition, int32_t nPositionFin, uint32_t nDrapeaux) {
  int32_t nSomme = m_bTransposee ? 0 : ox::nLargeurSelecteur(*this);
  const int32_t nFin = std::min(nPositionFin, m_nNbColonnes);
  for (int32_t p = std::max(nPremierePosition, 0); p < nFin; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0) continue;
    CColonne& colonne = *m_tabColonnes[c];
    if (!colonne.bEstAffichee()) continue;
    if ((nDrapeaux & ox::kTableWidthFrozenOnly) && !colonne.m_bFigee) break;
    if (nDrapeaux & ox::kTableWidthAnchorReference)
      nSomme += colonne.m_nLargeurRefAncrage;
    else if (nDrapeaux & ox::kTableWidthInitial)
      nSomme += nDpiDepuis96(colonne.m_nLargeurInitiale);
    else
      nSomme += colonne.nGetValeurZoom();
  }
  return nSomme;
}

int32_t CChampTable::nGetLargeurTotale() { return nGetLargeurPlage(0, m_nNbColonnes, ox::kTableWidthPlain); }

int32_t CChampTable::nGetLargeurInitialeTotale() {
  int32_t nSomme = ox::nLargeurSelecteur(*this);
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c]->bEstAffichee()) nSomme += nDpiDepuis96(m_tabColonnes[c]->m_nLargeurInitiale);
  return nSomme;
}

int32_t CChampTable::nGetLargeursNonAncrees(int32_t& nAvant) {
  // The block runs from the first non-anchored visible column to the last, in display order.
  const int32_t nBande = ox::nLargeurSelecteur(*this);
  int32_t x = nBande;
  int32_t nDebut = -1;
  int32_t nFinBloc = -1;
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0 || !m_tabColonnes[c]->bEstAffichee()) continue;
    const int32_t w = m_tabColonnes[c]->nGetValeurZoom();
    if (m_tabColonnes[c]->nGetPourcentageAncrage() == 0) {
      if (nDebut < 0) nDebut = x;
      nFinBloc = x + w;
    }
    x += w;
  }
  if (nDebut < 0) {
    nAvant = x;
    return 0;
  }
  nAvant = nDebut;
  return nFinBloc - nDebut;
}

RECT CChampTable::rcGetColonne(int32_t nColonne, uint32_t nDrapeaux) {
  RECT rc{};
  if (!bIndiceColonneValide(nColonne)) return rc;
  int32_t nPosition = -1;
  for (int32_t p = 0; p < m_nNbColonnes && nPosition < 0; ++p)
    if (nGetColonneAffichee(p) == nColonne) nPosition = p;
  if (nPosition < 0) return rc;
  const RECT R = rcClient(*this);
  const int32_t x = nGetLargeurPlage(0, nPosition, ox::kTableWidthPlain);
  const int32_t w = m_tabColonnes[nColonne]->nGetValeurZoom();
  POINT decalage{};
  GetDecalageCadre(decalage);
  rc = R;
  if (m_bTransposee) {
    rc.top = R.top + x;
    rc.bottom = rc.top + w;
  } else if (bEstDroiteAGauche()) {
    if (nDrapeaux & ox::kTableStripLeftToRight) {
      rc.left = decalage.x + x;
      rc.right = rc.left + w;
    } else {
      rc.right = R.right - x;
      rc.left = rc.right - w;
    }
  } else {
    rc.left = R.left + x;
    rc.right = rc.left + w;
  }
  const int32_t nTitres = ox::nHauteurBandeTitres(*this);
  if ((nDrapeaux & ox::kTableStripWithTitle) && nTitres > 0) {
    if (!m_bTransposee)
      rc.top -= nTitres;
    else if (bEstDroiteAGauche())
      rc.right += nTitres;
    else
      rc.left -= nTitres;
  }
  if (nDrapeaux & ox::kTableStripFrameOffset) OffsetRect(&rc, decalage.x, decalage.y);
  if ((nDrapeaux & ox::kTableStripScrolled) && !m_tabColonnes[nColonne]->m_bFigee) {
    OffsetRect(&rc, -m_nPositionHorizontale, 0);
    if (nDrapeaux & ox::kTableStripPastFrozen) rc.left = std::max<LONG>(rc.left, nGetLargeurFigee());
  }
  return rc;
}

RECT CChampTable::rcGetColonneAvecTitre(int32_t nColonne) { return rcGetColonne(nColonne, ox::kTableStripWithTitle); }

RECT CChampTable::rcGetColonneInitiale(int32_t nColonne) {
  RECT rc{};
  if (!bIndiceColonneValide(nColonne)) return rc;
  const int32_t w = nDpiDepuis96(m_tabColonnes[nColonne]->m_nLargeurInitiale);
  const RECT R = rcClient(*this);
  if (R.right - R.left == 0 && R.bottom - R.top == 0) {
    (m_bTransposee ? rc.bottom : rc.right) = w;
    return rc;
  }
  int32_t nPosition = 0;
  while (nPosition < m_nNbColonnes && nGetColonneAffichee(nPosition) != nColonne) ++nPosition;
  const int32_t x = nGetLargeurPlage(0, nPosition, ox::kTableWidthPlain);
  const int32_t nTitres = ox::nHauteurBandeTitres(*this);
  rc = R;
  if (m_bTransposee) {
    rc.top = R.top + x;
    rc.bottom = std::max<LONG>(rc.top + w, rc.top);
    rc.left -= nTitres;
  } else {
    rc.left = R.left + x;
    rc.right = std::max<LONG>(rc.left + w, rc.left);
    rc.top -= nTitres;
  }
  return rc;
}

RECT CChampTable::rcGetTitreColonne(int32_t nColonne) {
  if (m_nHauteurEntete == 0 && bEnteteAffichee()) MajHauteurEntete(false);
  RECT rc = rcGetColonne(nColonne, ox::kTableStripWithTitle);
  if (IsRectEmpty(&rc)) return rc;
  const int32_t nTitres = ox::nHauteurBandeTitres(*this);
  if (m_bTransposee)
    rc.right = std::max<LONG>(rc.left, rc.left + nTitres);
  else
    rc.bottom = std::max<LONG>(rc.top, rc.top + nTitres);
  return rc;
}

RECT CChampTable::rcGetZoneDonnees() {
  RECT rc = rcClient(*this);
  const int32_t nBande = ox::nLargeurSelecteur(*this);
  if (m_bTransposee)
    rc.top += nBande;
  else
    rc.left += nBande;
  // The totals area under the rows is not theirs.
  if (hGetHwnd()) {
    const int32_t nTotaux = nHauteurBandeBas(*this);
    if (m_bTransposee)
      rc.right = std::max<LONG>(rc.left, rc.right - nTotaux);
    else
      rc.bottom = std::max<LONG>(rc.top, rc.bottom - nTotaux);
  }
  return rc;
}

RECT CChampTable::rcGetCellule(int64_t nLigne, int32_t nPosition, const RECT* pRect) {
  RECT rc{};
  if (pRect)
    rc = *pRect;
  else
    rc = rcGetLigneSansRuptures(nLigne);
  const int32_t c = nGetColonneAffichee(nPosition);
  if (c < 0) return RECT{rc.left, rc.top, rc.left, rc.top};
  CColonne& colonne = *m_tabColonnes[c];
  int32_t x = nGetLargeurPlage(0, nPosition, ox::kTableWidthPlain);
  if (m_bTransposee) x += ox::nLargeurSelecteur(*this);
  // A scrolled column moves whole; only its start is kept clear of the frozen part.
  int32_t nDebut = colonne.m_bFigee ? x : x - m_nPositionHorizontale;
  int32_t nFin = nDebut;
  if (!colonne.m_bFigee) {
    const int32_t c0 = nGetColonneAffichee(0);
    if (c0 >= 0 && m_tabColonnes[c0]->m_bFigee)
      nDebut = std::max(nDebut, nGetLargeurPlage(0, nPosition, ox::kTableWidthPlain | ox::kTableWidthFrozenOnly));
  }
  // A merged cell spans the widths and heights of the cells that it covers; a covered one has none.
  if (colonne.bEstAffichee())
    nFin += m_bCellulesFusionnees ? nGetLargeurCellule(nLigne, c, nullptr) : colonne.nGetValeurZoom();
  if (m_bTransposee) {
    rc.top = nDebut;
    rc.bottom = nFin;
    if (m_bCellulesFusionnees && nLigne >= 0) rc.right = rc.left + nGetHauteurCellule(nLigne, c);
  } else {
    rc.left = nDebut;
    rc.right = nFin;
    if (m_bCellulesFusionnees && nLigne >= 0) rc.bottom = rc.top + nGetHauteurCellule(nLigne, c);
  }
  return rc;
}

RECT CChampTable::rcGetBlocNonAncre(int64_t /*nLigne*/, int32_t x, int32_t y, int32_t nHauteur, uint32_t nDrapeaux) {
  int32_t L = 0;
  const int32_t W = nGetLargeursNonAncrees(L);
  RECT rc = m_bTransposee ? RECT{x, y + L, x + nHauteur, y + L + W} : RECT{x + L, y, x + L + W, y + nHauteur};
  // The caller gives the top of the row's cells, below the break headers drawn with the row.
  const int32_t nBande = ox::nLargeurSelecteur(*this);
  if (m_bTransposee)
    OffsetRect(&rc, 0, nBande);
  else
    OffsetRect(&rc, nBande, 0);
  if (nDrapeaux & 1) {
    if (m_bTransposee)
      OffsetRect(&rc, 0, -m_nPositionHorizontale);
    else
      OffsetRect(&rc, -m_nPositionHorizontale, 0);
    const int32_t c0 = nGetColonneAffichee(0);
    if (m_nPositionHorizontale > 0 && c0 >= 0 && m_tabColonnes[c0]->m_bFigee)
      (m_bTransposee ? rc.top : rc.left) = (m_bTransposee ? y : x) + L;
  }
  const RECT client = rcClient(*this);
  rc.left = std::max<int32_t>(rc.left, -kMargeBlocNonAncre);
  rc.right = std::min<int32_t>(rc.right, client.right - client.left + kMargeBlocNonAncre);
  return rc;
}

int32_t CChampTable::nGetColonneEnX(int32_t x, int32_t y, int64_t nLigne) {
  if (m_bTransposee) return nGetColonneEnY(x, y, nLigne);
  // Slanted titles lean over their neighbours: the header's own test knows their outlines.
  if (nLigne < 0 && y < 0 && m_dAngleEntete != 0) {
    int32_t nColonne = -1;
    nGetColonneEnPoint(x, y, nColonne);
    return nColonne;
  }
  POINT decalage{};
  GetDecalageCadre(decalage);
  return nColonneSurAxe(*this, m_rcEntete.left - decalage.x, x, nLigne);
}

int32_t CChampTable::nGetColonneEnY(int32_t /*x*/, int32_t y, int64_t nLigne) {
  // The transposed table lays its columns out from the client's top, past the row-selector band as its cells are;
  // its header band is at its left. The header's own top lies in the outer coordinates, below any caption.
  return nColonneSurAxe(*this, ox::nLargeurSelecteur(*this), y, nLigne);
}

RECT CChampTable::rcGetLigne(int64_t nLigne) {
  RECT rc{};
  // A special row of the totals is drawn in the totals area, not among the rows.
  if (const int32_t nGenre = nGetLigneSpeciale(nLigne); nGenre >= 0 && bLigneSpecialeUtilisee(nGenre)) return rc;
  if (!m_bTransposee) {
    RectangleLigne(nLigne, rc);
    return rc;
  }
  if (nLigne < m_nPremiereLigneVisible) return rc;
  // The rows run from left to right; their heights are summed from the first visible row, in 64 bits.
  const int64_t nGauche = nHauteurLignes(m_nPremiereLigneVisible, nLigne, 0) - m_nDecalagePixels;
  const int64_t nDroite = nGauche + nHauteurLigne(nLigne);
  const RECT client = rcClient(*this);
  const auto borne = [](int64_t v) { return LONG(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  return RECT{borne(nGauche), 0, borne(nDroite), client.bottom - client.top};
}

int64_t CChampTable::nGetLigneListeEnPoint(int32_t x, int32_t y) {
  if (!m_bTransposee) return CChampListe::nGetLigneEnPoint(x, y);
  // The rows stand side by side from the first one shown, as far as the painter draws them: up to the client's right
  // edge.
  const RECT client = rcClient(*this);
  const int32_t nLargeur = client.right - client.left;
  if (x < 0 || x > nLargeur) return -1;
  const POINT point{x, y};
  const int64_t N = nGetNbLignes();
  for (int64_t nLigne = m_nPremiereLigneVisible; nLigne < N; ++nLigne) {
    const RECT ligne = rcGetLigne(nLigne);
    if (ligne.left >= nLargeur) break;
    if (PtInRect(&ligne, point)) return nLigne;
  }
  return -1;
}

RECT CChampTable::rcGetLigneSansRuptures(int64_t nLigne) {
  RECT rc = rcGetLigne(nLigne);
  if (nLigne < 0 || !bRupturesActives()) return rc;
  // A collapsed group's row shows only its zones: no cells.
  if (bLigneDeGroupeReplie(nLigne)) return RECT{rc.left, rc.bottom, rc.right, rc.bottom};
  rc.top += nGetHauteurEntetes(nLigne, -1, ox::kBreakGapWhole);
  rc.bottom -= nGetHauteurPieds(nLigne, -1);
  if (rc.bottom < rc.top) rc.bottom = rc.top;
  return rc;
}

RECT CChampTable::rcGetBandeBas() {
  RECT rc = rcClient(*this);
  const int32_t nHauteur = nHauteurBandeBas(*this);
  if (m_bTransposee)
    rc.left = std::max<LONG>(rc.left, rc.right - nHauteur);
  else
    rc.top = std::max<LONG>(rc.top, rc.bottom - nHauteur);
  return rc;
}

RECT CChampTable::rcGetSousDerniereLigne() {
  RECT rc{};
  if (!hGetHwnd() || nGetNbLignes() == 0) return rc;
  const RECT derniere = rcGetLigne(nGetNbLignes() - 1);
  const RECT client = rcClient(*this);
  const int32_t nHauteur = nHauteurBandeBas(*this);
  if (m_bTransposee) return RECT{derniere.right, client.top, derniere.right + nHauteur, client.bottom};
  return RECT{client.left, derniere.bottom, client.right, derniere.bottom + nHauteur};
}

bool CChampTable::bDerniereLigneVisible() {
  if (nGetNbLignes() == 0) return true;
  const RECT derniere = rcGetLigne(nGetNbLignes() - 1);
  const RECT client = rcClient(*this);
  return m_bTransposee ? derniere.right < client.right - client.left : derniere.bottom < client.bottom - client.top;
}

int32_t CChampTable::nGetColonneCelluleEnPoint(int32_t x, int32_t y) {
  // A point on a break zone is on no cell.
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  if (nLigne >= 0 && bRupturesActives()) {
    const RECT cellules = rcGetLigneSansRuptures(nLigne);
    if (y < cellules.top || y >= cellules.bottom) return -1;
  }
  // A point on a cell covered from above belongs to the first row of its merge.
  return nGetColonneEnX(x, y, nLigne);
}

HRGN CChampTable::ExclutCellulesClip(CContexteDessin& contexte, int64_t nLigne, int32_t nPremierePosition,
                                     uint32_t nDrapeaux, const RECT* pLigne) {
  if (!contexte.hDC) return nullptr;
  HRGN hSauvee = nullptr;
  const RECT ligne = pLigne ? *pLigne : rcGetLigneSansRuptures(nLigne);
  for (int32_t p = std::max(nPremierePosition, 0); p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0 || !m_tabColonnes[c]->bEstAffichee()) continue;
    // A cell counts as selected through itself, its column or its row.
    const bool bExclue =
        (nDrapeaux & ox::kTableClipUnselected)
            ? !bCelluleSelectionnee(nLigne, c, 0) && !bColonneSelectionnee(c) && !bEstLigneSelectionnee(nLigne)
            : m_tabColonnes[c]->nGetPourcentageAncrage() != 0;
    if (!bExclue) continue;
    if (!hSauvee) {
      // The clip region as it was, saved before the first exclusion (none: the whole context).
      hSauvee = CreateRectRgn(0, 0, 0, 0);
      if (GetClipRgn(contexte.hDC, hSauvee) != 1) {
        DeleteObject(hSauvee);
        hSauvee = CreateRectRgn(0, 0, 0, 0);
        SetRectRgn(hSauvee, INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2);
      }
    }
    RECT rc = rcGetCellule(nLigne, p, &ligne);
    contexte.DecaleRect(rc);
    ExcludeClipRect(contexte.hDC, rc.left, rc.top, rc.right, rc.bottom);
  }
  return hSauvee;
}

void CChampTable::DessineFocusLigne(CContexteDessin& contexte) {
  // A skinned selection frame shows the selected rows and cells itself: no focus rectangle over them.
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (pclStyle && ox::cadreSelection(*pclStyle).nGenre == ox::kFrameImage &&
      (nGetLigneSelectionnee(0) != -1 || m_tabCellulesSelectionnees.nNombre() > 0))
    return;
  if (m_bEnSaisie || m_nLigneCurseur < 0 || !bLigneVisible(m_nLigneCurseur)) return;
  const RECT client = rcClient(*this);
  const int32_t nEtat = contexte.nRestreintRect(client, 0);
  const RECT ligne = rcGetLigneSansRuptures(m_nLigneCurseur);
  const RECT rc0 = rcGetLigne(m_nLigneCurseur);
  RECT rc = m_bTransposee ? rcGetBlocNonAncre(m_nLigneCurseur, rc0.left, ligne.top, ligne.right - ligne.left, 1)
                          : rcGetBlocNonAncre(m_nLigneCurseur, rc0.left, ligne.top, ligne.bottom - ligne.top, 1);
  // The last pixel line is the grid's.
  if (pclStyle && ox::bGrilleHorizontale(*pclStyle)) {
    if (m_bTransposee)
      --rc.right;
    else
      --rc.bottom;
  }
  contexte.DecaleRect(rc);
  if (contexte.hDC) DrawFocusRect(contexte.hDC, &rc);
  contexte.RestaureDC(nEtat, 0);
}
