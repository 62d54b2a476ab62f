/*
 * Forwards calls from other modules to the scroll bar given at construction, converting values
 * between the interface's types and the bar's own. Range, position and hit-test rules stay in the
 * bar, so arguments pass through unchecked.
 */
#include "controls/simple/scroll_bar/scroll_bar_interface.h"

#include "controls/simple/scroll_bar/scroll_bar.h"

CInterfaceChampAscenseur::CInterfaceChampAscenseur(CChampAscenseur& ascenseur) : CInterfaceChamp(ascenseur) {}

// The downcast has no runtime check; it relies on the constructor accepting only a
// CChampAscenseur.
CChampAscenseur& CInterfaceChampAscenseur::Ascenseur() const { return static_cast<CChampAscenseur&>(Champ()); }

// Any value other than OXFALSE selects vertical, so 2 reads back as 1.
void CInterfaceChampAscenseur::SetOrientation(OXBOOL bVerticale) { Ascenseur().SetOrientation(bVerticale != OXFALSE); }
int32_t CInterfaceChampAscenseur::nGetOrientation() { return Ascenseur().bEstVerticale() ? 1 : 0; }

void CInterfaceChampAscenseur::SetBornes(int32_t nMinimum, int32_t nMaximum, int32_t nPage) {
  Ascenseur().SetBornes(nMinimum, nMaximum, nPage);
}

int32_t CInterfaceChampAscenseur::nGetPositionAscenseur() { return Ascenseur().Plage().Valeur(); }

void CInterfaceChampAscenseur::SetPositionAscenseur(int32_t nPosition, OXBOOL bRedessine) {
  Ascenseur().SetPosition(nPosition, bRedessine != OXFALSE);
}

void CInterfaceChampAscenseur::SetRepetition(int32_t nDelai, int32_t nIntervalle) {
  Ascenseur().SetRepetition(nDelai, nIntervalle);
}

// The bar fills locals by reference, which lets a caller pass null for a value it does not want.
void CInterfaceChampAscenseur::GetRepetition(int32_t* pnDelai, int32_t* pnIntervalle) {
  int32_t nDelai = 0, nIntervalle = 0;
  Ascenseur().GetRepetition(nDelai, nIntervalle);
  if (pnDelai) *pnDelai = nDelai;
  if (pnIntervalle) *pnIntervalle = nIntervalle;
}

void CInterfaceChampAscenseur::GetBornes(int32_t* pnMinimum, int32_t* pnMaximum, int32_t* pnPage) {
  const ox::RangeModel<int32_t>& plage = Ascenseur().Plage();
  if (pnMinimum) *pnMinimum = plage.Minimum();
  if (pnMaximum) *pnMaximum = plage.Maximum();
  if (pnPage) *pnPage = plage.Page();
}

int32_t CInterfaceChampAscenseur::nGetZone(int32_t x, int32_t y) { return Ascenseur().nGetZone(x, y); }

int32_t CInterfaceChampAscenseur::nPositionDepuisPoint(int32_t x, int32_t y) {
  return Ascenseur().nPositionDepuisPoint(x, y);
}

// Does nothing, but its slot must stay: callers depend on the slot order.
void CInterfaceChampAscenseur::Reserve(int32_t) {}

// Only bit 0 frees the object: 1, as Detruit passes, deletes it, while 2 leaves it alive.
void CInterfaceChampAscenseur::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
