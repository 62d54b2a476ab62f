#include "controls/edit/edit/edit_interface.h"

#include "controls/edit/edit/edit.h"

CInterfaceChampSaisie::CInterfaceChampSaisie(CChampSaisie& saisie) : CInterfaceChamp(saisie) {}

CChampSaisie& CInterfaceChampSaisie::Saisie() const { return static_cast<CChampSaisie&>(Champ()); }
