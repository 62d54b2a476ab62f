#include "controls/simple/label/label_interface.h"

#include "controls/simple/label/label.h"

CInterfaceChampLibelle::CInterfaceChampLibelle(CChampLibelle& libelle) : CInterfaceChamp(libelle) {}

CChampLibelle& CInterfaceChampLibelle::Libelle() const { return static_cast<CChampLibelle&>(Champ()); }

CEffetTexte* CInterfaceChampLibelle::pclGetEffet() { return Libelle().pclGetEffet(); }

void CInterfaceChampLibelle::SetGenreEffet(int32_t nGenre) { Libelle().SetGenreEffet(nGenre + 1); }

bool CInterfaceChampLibelle::bEstTitre() { return Libelle().bEstTitreRAD(); }

void CInterfaceChampLibelle::SetTexteMasque(const wchar_t* pszTexte) { Libelle().SetTexteMasque(pszTexte); }

CEnregistrementAuxiliaire* CInterfaceChampLibelle::pclGetAuxiliaire() { return Libelle().pclGetAuxiliaire(); }
