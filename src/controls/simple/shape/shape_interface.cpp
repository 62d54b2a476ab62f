/*
 * Passes calls on a shape's interface object on to its control, so the control's own index checks
 * apply; flags are exchanged as 0 or 1.
 */
#include "controls/simple/shape/shape_interface.h"

#include "controls/simple/shape/shape.h"

CInterfaceChampForme::CInterfaceChampForme(CChampForme& forme) : CInterfaceChamp(forme) {}

CChampForme& CInterfaceChampForme::Forme() const { return static_cast<CChampForme&>(Champ()); }

// Does not repaint by itself, whereas `SetValeurForme` repaints after storing.
void CInterfaceChampForme::SetGenreForme(int32_t nGenre) { Forme().SetGenre(nGenre); }
int32_t CInterfaceChampForme::nGetGenreForme() { return Forme().nGetGenre(); }
void CInterfaceChampForme::SetValeurForme(int32_t i, int32_t nValeur) { Forme().SetValeur(i, nValeur); }
int32_t CInterfaceChampForme::nGetValeurForme(int32_t i) { return Forme().GetValeur(i); }
void CInterfaceChampForme::SetLissage(int32_t bLissage) { Forme().SetLissage(bLissage != 0); }
int32_t CInterfaceChampForme::nGetLissage() { return Forme().bLissage() ? 1 : 0; }

// Bit 0 asks for the object's deletion; `Detruit` sets it.
void CInterfaceChampForme::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
