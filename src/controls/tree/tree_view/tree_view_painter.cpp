// The tree view's painter and the hit test of its rows: the expand mark, the image span, the item's check box, the
// caption, the area right of it and the in-place editor.
#include "controls/tree/tree_view/tree_view_painter.h"

#include <algorithm>
#include <string>

#include "controls/table/table/table_column.h"
#include "controls/tree/tree_view/tree_view.h"
#include "draw/context/drawing_context.h"

namespace {
// The gap after the text's start that still counts as the row's, and the margin right of the editor that counts
// as the editor's, at 96 dpi.
constexpr int32_t kEcartDebutTexte = 4;
constexpr int32_t kMargeEditeur = 6;
// The room of a node's check box before its caption in caption mode: a gap and the box, at 96 dpi.
constexpr int32_t kEcartCase = 6;
constexpr int32_t kCoteCase = 13;
// The text's right edge is this far after its measured width.
constexpr int32_t kMargeDroiteTexte = 2;
}  // namespace

CPeintreArbre::CPeintreArbre(CChampArbre* pclArbre) : CPeintreTableHierarchique(pclArbre) {}

void CPeintreArbre::DessineContenu(CContexteDessin& contexte) {
  CPeintreTableHierarchique::DessineContenu(contexte);
  auto* pclArbre = dynamic_cast<CChampArbre*>(pclGetTable());
  RECT ligne{};
  if (!pclArbre || !contexte.hDC || !pclArbre->bGetLigneDepotDessinee(ligne)) return;
  contexte.DecaleRect(ligne);
  InvertRect(contexte.hDC, &ligne);
}

bool CChampArbre::bRectangleTexte(int64_t nLigne, int32_t& nGauche, int32_t& nDroite) {
  nGauche = nDroite = 0;
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud || m_nNbColonnes == 0) return false;
  const RECT colonne = rcGetColonne(nGetColonneArbre(), ox::kTableStripScrolled | ox::kTableStripLeftToRight);
  nGauche = colonne.left + nZoneArbre(nLigne);
  if (bModeLibelleNoeud() && (pclNoeud->nDrapeaux & ox::kNodeCheckShown) &&
      pclGetColonne(0)->nGetTypeCellule() == ox::kColumnKindCheckBox)
    nGauche += kEcartCase + nDpiDepuis96Force(kCoteCase);
  const std::wstring sLibelle = sLibelleNoeud(pclNoeud);
  nDroite = nGauche + (sLibelle.empty() ? 0 : nLargeurTexte(sLibelle.c_str())) + kMargeDroiteTexte;
  return true;
}

bool CChampArbre::bReduitAuTexteNoeud(int64_t nLigne, RECT& rect) {
  int32_t nGauche = 0, nDroite = 0;
  if (!bRectangleTexte(nLigne, nGauche, nDroite)) return false;
  const RECT colonne = rcGetColonne(nGetColonneArbre(), ox::kTableStripScrolled | ox::kTableStripLeftToRight);
  const LONG nDebut = rect.left;
  rect.left = std::min<LONG>(rect.right, nDebut + (nGauche - colonne.left));
  rect.right = std::min<LONG>(rect.right, nDebut + (nDroite - colonne.left));
  return true;
}

int32_t CChampArbre::nTestePoint(int32_t x, int32_t y) {
  const int64_t nLigne = nGetLigneEnPoint(x, y);
  if (nLigne < 0) return ox::kTreeZoneNoRow;
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  const RECT colonne = rcGetColonne(nGetColonneArbre(), ox::kTableStripScrolled | ox::kTableStripLeftToRight);
  int32_t nDebutMarque = 0, nLargeurMarque = 0;
  if (!bZoneMarque(nLigne, nDebutMarque, nLargeurMarque)) {
    // No mark box: its place is where the image span starts.
    const ox::DispositionNoeud d = dispositionLigne(nLigne);
    nDebutMarque = d.nDecalage;
    nLargeurMarque = d.nLargeurMarque;
  }
  const int32_t nGaucheMarque = colonne.left + nDebutMarque;
  const int32_t nDroiteMarque = nGaucheMarque + nLargeurMarque;
  if (x < nGaucheMarque) return ox::kTreeZoneElsewhere;
  if (x <= nDroiteMarque)
    return pclNoeud && pclNoeud->bAEnfants() && nLargeurMarque > 0 ? ox::kTreeZoneExpand : ox::kTreeZoneElsewhere;
  int32_t nDebutTexte = 0, nFinTexte = 0;
  bRectangleTexte(nLigne, nDebutTexte, nFinTexte);
  // In caption mode the text starts after the item's box and its gap, which belong to the box.
  const int32_t nFinImage = colonne.left + nZoneArbre(nLigne);
  if (bModeLibelleNoeud() && nDebutTexte > nFinImage && x > nFinImage && x <= nDebutTexte) return ox::kTreeZoneEditor;
  if (x <= nDebutTexte) return ox::kTreeZoneIcon;
  if (x <= nDebutTexte + nDpiDepuis96(kEcartDebutTexte)) return ox::kTreeZoneElsewhere;
  if (m_bEnSaisie && m_nNbColonnes > 0 && pclGetColonne(0)->nGetTypeCellule() == ox::kColumnKindCheckBox) {
    CChamp* pclEditeur = pclGetColonne(0)->pclGetChampCellule();
    const HWND hEditeur = pclEditeur ? pclEditeur->hGetHwnd() : nullptr;
    RECT editeur{};
    if (hEditeur && IsWindowVisible(hEditeur) && GetWindowRect(hEditeur, &editeur)) {
      MapWindowPoints(HWND_DESKTOP, hGetHwnd(), reinterpret_cast<POINT*>(&editeur), 2);
      if (x <= editeur.right + nDpiDepuis96(kMargeEditeur) && y >= editeur.top && y <= editeur.bottom)
        return ox::kTreeZoneEditor;
    }
  }
  const std::wstring sLibelle = sLibelleNoeud(pclNoeud);
  if (sLibelle.empty()) return ox::kTreeZoneText;
  const int32_t nLargeur = nLargeurTexte(sLibelle.c_str());
  return x >= nDebutTexte + nDpiDepuis96(kEcartDebutTexte) + nLargeur ? ox::kTreeZoneRightOfText : ox::kTreeZoneText;
}
