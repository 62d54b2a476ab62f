#include "controls/base/interface_object.h"

#include "controls/base/control.h"

CInterfaceChamp::CInterfaceChamp(CChamp& champ) : CReferenceObjet(champ) {}

CChamp& CInterfaceChamp::Champ() const { return static_cast<CChamp&>(Objet()); }
