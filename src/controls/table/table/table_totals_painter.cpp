// The totals area at the bottom of a table's rows: its background in the first row's colour between two lines, and
// one strip per total row in use, each cell of a column that has a total showing its value, aligned as the column's
// text and scrolled with the columns past the frozen part.
#include <windows.h>

#include <algorithm>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_geometry.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/table_element.h"
#include "draw/text/text_style.h"

namespace {
// The text of a total keeps 1 pixel from its cell's left edge and 3 from its right edge.
constexpr int32_t kMargeGaucheTotal = 1;
constexpr int32_t kMargeDroiteTotal = 3;
// The row whose effective style fills the cells of the totals.
constexpr int64_t kLigneStyleTotaux = -2;
}  // namespace

RECT CChampTable::rcGetZoneTotaux() {
  if (nGetHauteurZoneTotaux() <= 0) return RECT{};
  return rcGetBandeBas();
}

void CChampTable::RedessineZoneTotaux() {
  if (!hGetHwnd()) return;
  const RECT r = rcGetZoneTotaux();
  if (!IsRectEmpty(&r)) InvalidateRect(hGetHwnd(), &r, FALSE);
}

void CChampTable::TexteLigneSpeciale(int32_t nGenre, int32_t nColonne, const CValeur& valeur, CChaine& sTexte) {
  PrepareTotaux();
  m_totaux.GetTexte(nGenre, nColonne, valeur, sTexte);
}

void CPeintreTable::DessineTotaux(CContexteDessin& contexte, RECT& rect) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || IsRectEmpty(&rect) || !contexte.bRectVisible(&rect)) return;
  const int32_t nEtat = contexte.nRestreintRect(rect, 0);
  // The totals object draws its area, back through the painter for the separators, the cells and the captions.
  pclTable->PrepareTotaux();
  pclTable->m_totaux.Dessine(contexte, rect);
  contexte.RestaureDC(nEtat, 0);
}

void CPeintreTable::DessineLigneTotaux(int32_t nGenre, CContexteDessin& contexte, RECT& rect,
                                       const std::vector<CChaine>& masques) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !contexte.hDC) return;
  const int64_t nLigne = ox::nGetIdLigneSpeciale(nGenre);
  const int32_t nEtat = contexte.nRestreintRect(rect, 0);
  int32_t x = rect.left + ox::nLargeurSelecteur(*pclTable);
  const int32_t nFin = pclTable->Geometrie().nLargeurClient;
  const ox::GdiObject<HPEN> stylo(hCreeStyloColonnes());
  bool bDefilee = false;
  for (int32_t p = 0; p < pclTable->nGetNbColonnes() && x < nFin; ++p) {
    const int32_t c = pclTable->nGetColonneAffichee(p);
    if (c < 0 || !pclTable->pclGetColonne(c)->bEstAffichee()) continue;
    CColonne& colonne = *pclTable->pclGetColonne(c);
    // The scrolled columns start at the first one that is not frozen and never paint over the frozen ones.
    if (!bDefilee && !colonne.m_bFigee && pclTable->m_nPositionHorizontale > 0) {
      RECT reste{x, rect.top, nFin, rect.bottom};
      contexte.DecaleRect(reste);
      IntersectClipRect(contexte.hDC, reste.left, reste.top, reste.right, reste.bottom);
      x -= pclTable->m_nPositionHorizontale;
      bDefilee = true;
    }
    const int32_t w = colonne.nGetValeurZoom();
    if (w <= 0) continue;
    RECT cellule{x, rect.top, x + w, rect.bottom};
    x += w;
    if (cellule.right > 0 && contexte.bRectVisible(&cellule)) {
      if (CStyleTexte* pclStyle = pclTable->pclGetStyleCellule(nullptr, kLigneStyleTotaux, c, false)) {
        contexte.RemplitRect(cellule, pclStyle->nGetCouleurFond());
        const CValeur* pclValeur = pclTable->pclGetValeurCellule(c, nLigne, 0);
        if (colonne.nGetTypeCellule() != ox::kColumnKindPlanning && colonne.bOptionLigneSpeciale(nGenre) && pclValeur &&
            pclValeur->nCode() != 0)
          DessineCelluleTotal(contexte, cellule, nGenre, c, *pclValeur,
                              static_cast<size_t>(c) < masques.size() ? masques[size_t(c)] : CChaine(), *pclStyle);
        ::nLibereReference(pclStyle);
      }
    }
    if (stylo) DessineTraitVertical(contexte, x, rect.top, rect.bottom - rect.top, stylo.get());
  }
  contexte.RestaureDC(nEtat, 0);
}

namespace {
// Where the captions of the totals end: the left edge of the first shown column that carries a kind of total, or
// the right edge of the first shown column when that one carries it (the caption then shares its cell); a caption
// never reaches into the scrolled columns past the frozen ones.
struct LimiteLibelles {
  int32_t nDroite = 0;
  int32_t nColonnePartagee = -1;  // the first shown column, when the captions share its cell
};

LimiteLibelles limiteLibelles(CChampTable& table, const RECT& rect) {
  LimiteLibelles limite{rect.right, -1};
  const int32_t nDebut = rect.left + ox::nLargeurSelecteur(table);
  const bool bPremiereFigee = table.bPremiereColonneFigee();
  for (int32_t nGenre = 0; nGenre < ox::kTableSpecialRowCount; ++nGenre) {
    if (!table.bLigneSpecialeUtilisee(nGenre)) continue;
    int32_t x = nDebut;
    int32_t nDerniereFigee = -1;
    bool bPremiere = true;
    for (int32_t p = 0; p < table.nGetNbColonnes(); ++p) {
      const int32_t c = table.nGetColonneAffichee(p);
      if (c < 0 || !table.pclGetColonne(c)->bEstAffichee()) continue;
      CColonne& colonne = *table.pclGetColonne(c);
      const int32_t w = std::max(0, colonne.nGetValeurZoom());
      if (!colonne.m_bFigee && bPremiereFigee && nDerniereFigee >= 0) {
        // Past the frozen columns: the caption ends with them.
        if (!colonne.bOptionLigneSpeciale(nGenre)) {
          limite.nDroite = std::min(limite.nDroite, nDerniereFigee - 1);
          break;
        }
      }
      if (colonne.bOptionLigneSpeciale(nGenre)) {
        const int32_t nDecalage = colonne.m_bFigee ? 0 : table.m_nPositionHorizontale;
        const int32_t nBord = (bPremiere ? x + w : x) - nDecalage;
        if (nBord < limite.nDroite) {
          limite.nDroite = nBord;
          limite.nColonnePartagee = bPremiere ? c : -1;
        }
        break;
      }
      x += w;
      if (colonne.m_bFigee) nDerniereFigee = x;
      bPremiere = false;
    }
  }
  return limite;
}
}  // namespace

void CPeintreTable::DessineLibelleTotal(int32_t nGenre, CContexteDessin& contexte, const RECT& rect) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !contexte.hDC) return;
  const CChaine& sLibelle = pclTable->sGetLibelleLigneSpeciale(nGenre);
  const int32_t nPremiere = pclTable->nGetColonneAffichee(0);
  if (sLibelle.bVide() || nPremiere < 0) return;
  const LimiteLibelles limite = limiteLibelles(*pclTable, rect);
  RECT zone{rect.left, rect.top, limite.nDroite, rect.bottom};
  if (!pclTable->bPremiereColonneFigee()) zone.left -= pclTable->m_nPositionHorizontale;
  if (zone.right <= zone.left) return;
  CStyleTexte* pclStyle = pclTable->pclGetStyleCellule(nullptr, kLigneStyleTotaux, nPremiere, false);
  if (!pclStyle) return;
  CStyleTexte& style = *pclStyle;
  const uint32_t nCouleur = style.nGetCouleur();
  if (limite.nColonnePartagee >= 0) {
    // Beside the first column's own total: before it when that total is centred or to the right; a total to the
    // left keeps the cell to itself.
    CColonne& colonne = *pclTable->pclGetColonne(limite.nColonnePartagee);
    const CValeur* pclValeur =
        pclTable->pclGetValeurCellule(limite.nColonnePartagee, ox::nGetIdLigneSpeciale(nGenre), 0);
    int32_t nLargeur = 0;
    if (pclValeur && pclValeur->nCode() != 0) {
      CChaine sTotal;
      pclTable->TexteLigneSpeciale(nGenre, limite.nColonnePartagee, *pclValeur, sTotal);
      int32_t nHauteur = 0;
      if (!sTotal.bVide()) style.Mesure(&contexte, sTotal.pszOuVide(), &nLargeur, &nHauteur, ox::kMesureSansCoupure);
      nLargeur += kMargeDroiteTotal;
    }
    if (colonne.m_nGenreTexte == ox::kGauche)
      zone.right = zone.left;
    else if (colonne.m_nGenreTexte == ox::kCentre)
      zone.right = zone.left + (zone.right - zone.left - nLargeur) / 2;
    else
      zone.right -= nLargeur;
    // The caption keeps the rows' own text colour, not the colour that the column gives its values; a row style
    // without one draws in the system's text colour.
    CElementStyleTable* pclElement = pclTable->pclGetStyleTable();
    const uint32_t nTexte = pclElement ? ox::styleLigne(*pclElement).nGetCouleur() : ox::kCouleurDefaut;
    style.SetCouleur(bCouleurParDefaut(nTexte) ? GetSysColor(COLOR_WINDOWTEXT) : nTexte);
  }
  const RECT texte{zone.left + kMargeGaucheTotal, zone.top, zone.right - kMargeGaucheTotal, zone.bottom};
  if (texte.right > texte.left) {
    const int32_t nVertical = style.nGetAlignementV();
    const int32_t nHorizontal = style.nGetAlignementH();
    const uint32_t nFond = style.nGetCouleurFond();
    const bool bMultiligne = style.bMultiligne();
    style.SetAlignement(ox::kMilieu, ox::kGauche);
    style.SetMultiligne(false);
    style.SetCouleurFond(ox::kCouleurDefaut);
    // In the middle of the line's height, as the totals beside it.
    const RECT rectAvant = style.rect();
    style.SetRect(texte);
    style.Dessine(&contexte, sLibelle.pszOuVide(), pclTable->bEstInactif() || pclTable->bEstSansSaisie());
    style.SetRect(rectAvant);
    style.SetMultiligne(bMultiligne);
    style.SetCouleurFond(nFond);
    style.SetAlignement(uint32_t(nVertical), uint32_t(nHorizontal));
  }
  style.SetCouleur(nCouleur);
  ::nLibereReference(pclStyle);
}

void CPeintreTable::DessineCelluleTotal(CContexteDessin& contexte, RECT& rect, int32_t nGenre, int32_t nColonne,
                                        const CValeur& valeur, const CChaine& sMasque, CStyleTexte& style) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !pclTable->bIndiceColonneValide(nColonne)) return;
  CColonne& colonne = *pclTable->pclGetColonne(nColonne);
  CChaine sTexte;
  // An application's calculation that answered a text shows it as it stands.
  if (nGenre >= ox::kTotalFirstCustom && valeur.bEstChaine())
    pclTable->TexteLigneSpeciale(nGenre, nColonne, valeur, sTexte);
  else
    pclTable->FormateValeurColonne(nColonne, valeur, sMasque.pszOuVide(), sTexte);
  if (sTexte.bVide()) return;
  RECT texte{rect.left + kMargeGaucheTotal, rect.top, rect.right - kMargeDroiteTotal, rect.bottom};
  if (texte.right <= texte.left) return;
  const int32_t nVertical = style.nGetAlignementV();
  const int32_t nHorizontal = style.nGetAlignementH();
  const uint32_t nFond = style.nGetCouleurFond();
  const bool bConteneur = colonne.nGetTypeCellule() == ox::kColumnKindContainer;
  // A total stands where its column's texts stand; a container column's at the right.
  style.SetAlignement(ox::kMilieu, bConteneur ? uint32_t(ox::kDroite) : static_cast<uint32_t>(colonne.m_nGenreTexte));
  style.SetCouleurFond(ox::kCouleurDefaut);
  // The style lays the text out in its rectangle by its alignments.
  const RECT rectAvant = style.rect();
  style.SetRect(texte);
  style.Dessine(&contexte, sTexte.pszOuVide(), pclTable->bEstInactif() || pclTable->bEstSansSaisie());
  style.SetRect(rectAvant);
  style.SetCouleurFond(nFond);
  style.SetAlignement(uint32_t(nVertical), uint32_t(nHorizontal));
}
