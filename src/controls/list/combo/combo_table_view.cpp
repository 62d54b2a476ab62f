#include "controls/list/combo/combo_table_view.h"

#include "controls/list/combo/combo_table.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "draw/context/drawing_context.h"
#include "draw/text/text_style.h"

CVueChampComboTable_Win32::CVueChampComboTable_Win32(CChampComboTable* pclCombo, int32_t nArgument)
    : CVueChampCombo_Win32(pclCombo, nArgument) {}

void CVueChampComboTable_Win32::DessineLigneChamp(CContexteDessin& contexte, const RECT& rect,
                                                  const ox::RowRecord& enregistrement, bool bEtat, uint32_t nDrapeaux) {
  auto& combo = static_cast<CChampComboTable&>(Combo());
  // A value drawn for itself, without the cells of a row, keeps the combo's text drawing.
  auto* pclCellules = static_cast<CCelluleTable*>(enregistrement.pDonnees);
  if (&enregistrement != &combo.m_ligne.stLigneCourante || !pclCellules)
    return CVueChampCombo_Win32::DessineLigneChamp(contexte, rect, enregistrement, bEtat, nDrapeaux);
  const bool bFocus = combo.bAFocus();
  if (!(nDrapeaux & ox::kComboDrawNoBackground)) DessineFondLigne(contexte, rect, nullptr, bFocus, bEtat);
  CChampTable* pclTable = combo.pclGetTable();
  const int32_t c = combo.nColonneAffichee();
  if (!pclTable || c < 0 || !contexte.hDC) return;
  CColonne* pclColonne = pclTable->pclGetColonne(c);
  // The cell's style for no row in particular: the column's and the row style, the selected row's under focus.
  CStyleTexte* pclStyle = pclTable->pclGetStyleCellule(pclCellules, -1, c, bFocus);
  if (!pclColonne || !pclStyle) return;
  const int nEtat = SaveDC(contexte.hDC);
  RECT clip = rect;
  contexte.DecaleRect(clip);
  IntersectClipRect(contexte.hDC, clip.left, clip.top, clip.right, clip.bottom);
  // The cell fills the field, its text centred in the field's height as the plain combo writes its own: a copy of
  // the cell's style, whatever vertical alignment the rows have.
  RECT cellule = rect;
  CStyleTexte centre;
  centre.Copie(*pclStyle);
  centre.SetAlignement(ox::kMilieu, uint32_t(pclStyle->nGetAlignementH()));
  // Over a field that the system's look has drawn, an unselected cell keeps its background off the field's border.
  if ((nDrapeaux & ox::kComboDrawNoBackground) && !bFocus) centre.SetCouleurFond(ox::kCouleurDefaut);
  pclColonne->DessineCellule(contexte, CChampTable::pclGetCelluleTableau(pclCellules, c)->valeur,
                             combo.m_ligne.nLigneCourante, cellule, &centre, nullptr, false, false, true, nullptr,
                             false);
  RestoreDC(contexte.hDC, nEtat);
  ::nLibereReference(pclStyle);
}
