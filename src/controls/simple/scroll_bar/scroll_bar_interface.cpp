#include "controls/simple/scroll_bar/scroll_bar_interface.h"

#include "controls/simple/scroll_bar/scroll_bar.h"

CInterfaceChampAscenseur::CInterfaceChampAscenseur(CChampAscenseur& ascenseur) : CInterfaceChamp(ascenseur) {}

CChampAscenseur& CInterfaceChampAscenseur::Ascenseur() const { return static_cast<CChampAscenseur&>(Champ()); }

void CInterfaceChampAscenseur::SetOrientation(bool bVerticale) { Ascenseur().SetOrientation(bVerticale); }
int32_t CInterfaceChampAscenseur::nGetOrientation() { return Ascenseur().bEstVerticale() ? 1 : 0; }

void CInterfaceChampAscenseur::SetBornes(int32_t nMinimum, int32_t nMaximum, int32_t nPage) {
  Ascenseur().SetBornes(nMinimum, nMaximum, nPage);
}

int32_t CInterfaceChampAscenseur::nGetPosition() { return Ascenseur().nGetPosition(); }

void CInterfaceChampAscenseur::SetPosition(int32_t nPosition, bool bRedessine) {
  Ascenseur().SetPosition(nPosition, bRedessine);
}

void CInterfaceChampAscenseur::SetRepetition(int32_t nDelai, int32_t nIntervalle) {
  Ascenseur().SetRepetition(nDelai, nIntervalle);
}

void CInterfaceChampAscenseur::GetRepetition(int32_t& nDelai, int32_t& nIntervalle) {
  Ascenseur().GetRepetition(nDelai, nIntervalle);
}

void CInterfaceChampAscenseur::GetBornes(int32_t& nMinimum, int32_t& nMaximum, int32_t& nPage) {
  Ascenseur().GetBornes(nMinimum, nMaximum, nPage);
}

int32_t CInterfaceChampAscenseur::nGetZone(int32_t x, int32_t y) { return Ascenseur().nGetZone(x, y); }

int32_t CInterfaceChampAscenseur::nPositionDepuisPoint(int32_t x, int32_t y) {
  return Ascenseur().nPositionDepuisPoint(x, y);
}

void CInterfaceChampAscenseur::Reserve(int32_t) {}
