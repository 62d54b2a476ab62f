/*
 * Passes what other modules ask of a progress bar on to the CChampJauge behind the interface,
 * reached each time through Jauge(). No state is kept here, so what is read is always the bar's
 * current state. Yes-or-no answers are turned into 1 or 0 on the way out.
 */
#include "controls/simple/progress_bar/progress_bar_interface.h"

#include "controls/simple/progress_bar/progress_bar.h"

CInterfaceChampJauge::CInterfaceChampJauge(CChampJauge& jauge) : CInterfaceChamp(jauge) {}

// The downcast is unchecked and relies on the constructor, which accepts nothing but a
// CChampJauge.
CChampJauge& CInterfaceChampJauge::Jauge() const { return static_cast<CChampJauge&>(Champ()); }

void CInterfaceChampJauge::SetValeur(double dValeur) { Jauge().StockeValeur(dValeur); }
void CInterfaceChampJauge::SetMaximum(double dMaximum) { Jauge().bSetMaximum(dMaximum); }
void CInterfaceChampJauge::SetMinimum(double dMinimum) { Jauge().bSetMinimum(dMinimum); }

void CInterfaceChampJauge::SetSensInverse(int32_t bInverse) {
  // The direction is stored before the repaint is asked for, so that the painting sees the new
  // one.
  Jauge().SetInverse(bInverse);
  Jauge().Redessine();
}

void CInterfaceChampJauge::SetAfficheValeur(int32_t bAffiche) { Jauge().SetAfficheValeur(bAffiche); }
int32_t CInterfaceChampJauge::nGetAfficheValeur() { return Jauge().bAfficheValeur() ? 1 : 0; }
int32_t CInterfaceChampJauge::nGetSansTexteAZero() { return Jauge().bSansTexteAZero() ? 1 : 0; }
void CInterfaceChampJauge::SetSansTexteAZero(int32_t bSans) { Jauge().SetSansTexteAZero(bSans); }
void CInterfaceChampJauge::SetOrientation(int32_t nOrientation) { Jauge().SetOrientation(nOrientation); }
// The answer is 1 for a vertical bar and 0 otherwise, whatever number was given to SetOrientation.
int32_t CInterfaceChampJauge::nGetOrientation() { return Jauge().bVertical() ? 1 : 0; }
void CInterfaceChampJauge::SetMode(int32_t nMode) { Jauge().SetMode(nMode); }
int32_t CInterfaceChampJauge::nGetMode() { return Jauge().nGetMode(); }

void CInterfaceChampJauge::SetAncrageImage(int32_t nAncrage) {
  Jauge().SetAncrageImage(nAncrage);
  Jauge().Redessine();
}

int32_t CInterfaceChampJauge::nGetAncrageImage() { return Jauge().nGetAncrageImage(); }
void CInterfaceChampJauge::SetImageEtiree(int32_t bEtiree) { Jauge().SetImageEtiree(bEtiree); }
int32_t CInterfaceChampJauge::nGetImageEtiree() { return Jauge().nGetImageEtiree(); }
void CInterfaceChampJauge::SetCadranCumulatif(int32_t bCumulatif) { Jauge().SetCadranCumulatif(bCumulatif); }
int32_t CInterfaceChampJauge::nGetCadranCumulatif() { return Jauge().nGetCadranCumulatif(); }
void CInterfaceChampJauge::SetDecalageAiguille(int32_t nDecalage) { Jauge().SetDecalageAiguille(nDecalage); }
int32_t CInterfaceChampJauge::nGetDecalageAiguille() { return Jauge().nGetDecalageAiguille(); }

void CInterfaceChampJauge::DetruitInterface(uint32_t nDrapeaux) {
  // Bit 0 asks for the object itself to be freed, and Detruit passes it. Without it nothing
  // happens here; with it, the pointer is dead after the call.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
