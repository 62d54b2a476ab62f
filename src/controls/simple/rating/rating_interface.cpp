/*
 * Lets other modules read and set a rating control's value mode, image size and layout flags by
 * passing the calls on to the control or, for the size, to its view.
 */
#include "controls/simple/rating/rating_interface.h"

#include "controls/simple/rating/rating.h"
#include "controls/simple/rating/rating_view.h"

CInterfaceChampNotation::CInterfaceChampNotation(CChampNotation& notation) : CInterfaceChamp(notation) {}

CChampNotation& CInterfaceChampNotation::Notation() const { return static_cast<CChampNotation&>(Champ()); }

int32_t CInterfaceChampNotation::nGetModeValeur() { return Notation().nGetModeValeur(); }
void CInterfaceChampNotation::SetModeValeur(int32_t nMode) { Notation().SetModeValeur(nMode); }

// Without a view the size is 0 by 0. Either pointer may be null, for a caller that wants one side.
void CInterfaceChampNotation::GetTailleImage(int32_t* pnLargeur, int32_t* pnHauteur) {
  SIZE taille{};
  if (CVueChampNotation_Win32* pclVue = Notation().pclGetVueNotation()) taille = pclVue->GetTailleImage();
  if (pnLargeur) *pnLargeur = taille.cx;
  if (pnHauteur) *pnHauteur = taille.cy;
}

int32_t CInterfaceChampNotation::nGetImageParMarque() { return Notation().bImageParMarque() ? 1 : 0; }
void CInterfaceChampNotation::SetImageParMarque(int32_t bParMarque) { Notation().SetImageParMarque(bParMarque != 0); }
int32_t CInterfaceChampNotation::nGetMarqueUnique() { return Notation().bMarqueUnique() ? 1 : 0; }
void CInterfaceChampNotation::SetMarqueUnique(int32_t bUnique) { Notation().SetMarqueUnique(bUnique != 0); }
void CInterfaceChampNotation::Reserve1() {}
void CInterfaceChampNotation::Reserve2() {}
void CInterfaceChampNotation::Reserve3() {}
void CInterfaceChampNotation::Reserve4() {}

// Bit 0 of the flags asks for the object itself to be freed, and `Detruit` sets it; without that
// bit nothing happens.
void CInterfaceChampNotation::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
