/*
 * Forwards the label's slots of the interface object to the CChampLibelle it was built on,
 * adapting only the effect number and the boolean result.
 */
#include "controls/simple/label/label_interface.h"

#include "controls/simple/label/label.h"

CInterfaceChampLibelle::CInterfaceChampLibelle(CChampLibelle& libelle) : CInterfaceChamp(libelle) {}

CChampLibelle& CInterfaceChampLibelle::Libelle() const { return static_cast<CChampLibelle&>(Champ()); }

void* CInterfaceChampLibelle::pclGetEffet() { return Libelle().pclGetEffet(); }

// Callers count effect kinds from one lower than the label does: 0 here is the label's 1.
void CInterfaceChampLibelle::SetGenreEffet(int32_t nGenre) { Libelle().SetGenreEffet(nGenre + 1); }

OXBOOL CInterfaceChampLibelle::bEstTitre() { return Libelle().bEstTitreRAD() ? OXTRUE : OXFALSE; }

void CInterfaceChampLibelle::SetTexteMasque(const wchar_t* pszTexte) { Libelle().SetTexteMasque(pszTexte); }

void* CInterfaceChampLibelle::pclGetAuxiliaire() { return Libelle().pclGetAuxiliaire(); }

void CInterfaceChampLibelle::DetruitInterface(uint32_t nDrapeaux) {
  // Only bit 0 frees the object, and nothing may use it afterwards.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
