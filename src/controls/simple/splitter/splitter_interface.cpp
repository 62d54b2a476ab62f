/*
 * Forwards the calls of the splitter's interface object to the control it was built on, turning
 * OXBOOL values to bool and back.
 */
#include "controls/simple/splitter/splitter_interface.h"

#include "controls/simple/splitter/splitter.h"

CInterfaceChampSeparateur::CInterfaceChampSeparateur(CChampSeparateur& separateur) : CInterfaceChamp(separateur) {}

CChampSeparateur& CInterfaceChampSeparateur::Separateur() const { return static_cast<CChampSeparateur&>(Champ()); }

void CInterfaceChampSeparateur::SetPosition(int32_t x, int32_t y) { Separateur().SetPosition(x, y, true, false); }

void CInterfaceChampSeparateur::SetMemorisePosition(OXBOOL bMemorise) {
  Separateur().SetMemorisePosition(bMemorise != OXFALSE);
}

OXBOOL CInterfaceChampSeparateur::bGetMemorisePosition() { return Separateur().bMemorisePosition() ? OXTRUE : OXFALSE; }

// A reference is added for the caller, who must release it; the parameters themselves remain part
// of the splitter.
IParamImage* CInterfaceChampSeparateur::pclGetParamImage() {
  CParamImage& parametres = Separateur().ParamImage();
  parametres.nAjouteReference();
  return &parametres;
}

// Bit 0 of the flags asks for the deletion; without it the call does nothing.
void CInterfaceChampSeparateur::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
