// The pointer over the header band: the mouse state and its cursor follow the zone under the pointer (a title
// becomes hot, a border offers resizing, the menu button and the empty parts rest).
#include <windows.h>

#include <stdint.h>

#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

void CChampTable::SourisDeplaceeEntete(int32_t nZone, int32_t nColonne, uint32_t /*nEtatTouches*/, int32_t /*x*/,
                                       int32_t /*y*/) {
  if (!bIndiceColonneValide(nColonne)) nColonne = -1;
  if (m_nLigneSurvolee != -1) SetLigneSurvolee(-1);
  if (m_nEtatSouris == ox::kTableMouseDraggingColumnBorder) {
    // TODO(table): while the left button is down the live width goes to the window (its private message), with the
    // controller's column resizing.
    if (!(GetKeyState(VK_LBUTTON) & 0x8000)) SetCurseur(ox::kTableMouseNone);
    return;
  }
  if (m_nEtatSouris == ox::kTableMouseHeaderPressed || m_nEtatSouris == ox::kTableMouseHeaderDragged) {
    SetCurseur(nZone == ox::kTableZoneTitle && nColonne != m_nColonneSouris2 ? ox::kTableMouseHeaderDragged
                                                                             : ox::kTableMouseHeaderPressed);
    return;
  }
  // TODO(table): the hovered cell follows the pointer and the header entry shows the text cursor over its title,
  // with the cell hover and the header entry.
  int32_t nPosition = -1;
  for (int32_t p = 0; p < m_nNbColonnes && nColonne >= 0; ++p)
    if (nGetColonneAffichee(p) == nColonne) nPosition = p;
  switch (nZone) {
    case ox::kTableZoneTitle: {
      const bool bChange = m_tabEtatSurvol[0] != nColonne;
      // The hot column is set after the state: leaving state 10 forgets it.
      SetCurseur(ox::kTableMouseHeaderHot);
      m_tabEtatSurvol[0] = nColonne;
      // TODO(table): the column's header tooltip shows, with the cell tooltips.
      if (bChange) DessineBandeEntete();
      break;
    }
    case ox::kTableZoneColumnBorder:
      // TODO(table): a column whose user resizing is refused rests, with the column's resizing option.
      m_nColonneSouris1 = nPosition;
      SetCurseur(nColonne >= 0 ? ox::kTableMouseOverColumnBorder : ox::kTableMouseNone);
      break;
    // TODO(table): the freeze padlock of a column that can be frozen takes states 7 and 8 over the grip, a filtered
    // column's filter shows as the tooltip over its button, and over the totals band the tooltip of the total
    // under the pointer is prepared, with frozen columns, the filters and the totals.
    case ox::kTableZoneTitleGrip:
    case ox::kTableZoneTitleButton:
    case ox::kTableZoneNone:
    case ox::kTableZoneMenuButton:
    case ox::kTableZoneTotals:
      SetCurseur(ox::kTableMouseNone);
      break;
    default:
      break;
  }
}
