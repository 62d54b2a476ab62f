/*
 * Moves the selected index and passes highlight changes and acceptance to the owning control.
 */
#include "controls/simple/tree_map/selectable_control.h"

void CSelectionIndice::SetIndiceSelectionne(int32_t nNouveau, int32_t bNotifie, int32_t) {
  if (nIndice >= 0) AfficheSurbrillance(nIndice, false);
  // Stored before the calls below, so the control already reads the new index in them.
  nIndice = nNouveau;
  if (nIndice >= 0) AfficheSurbrillance(nIndice, true);
  if (bNotifie == 1 && !bAccepteSelection()) nIndice = -1;
}

bool CSelectionIndice::bAccepteSelection() { return m_champ.bAccepteSelection(); }

void CSelectionIndice::AfficheSurbrillance(int32_t nIndiceElement, bool bAffiche) {
  m_champ.AfficheSurbrillance(nIndiceElement, bAffiche);
}
