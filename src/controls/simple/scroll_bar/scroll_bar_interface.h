// CInterfaceChampAscenseur: the interface object of a scroll bar and of a range scroll bar.
#ifndef CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_INTERFACE_H_
#define CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/interface_object.h"

class CChampAscenseur;

// What other modules do with a scroll bar without knowing its class: its orientation, bounds, position and repeat
// timing, and its hit test. Each operation acts on the bar that the object holds.
class CInterfaceChampAscenseur : public CInterfaceChamp {
 public:
  explicit CInterfaceChampAscenseur(CChampAscenseur& ascenseur);
  CChampAscenseur& Ascenseur() const;

  void SetOrientation(bool bVerticale);
  int32_t nGetOrientation();
  void SetBornes(int32_t nMinimum, int32_t nMaximum, int32_t nPage);
  int32_t nGetPosition();
  void SetPosition(int32_t nPosition, bool bRedessine);
  void SetRepetition(int32_t nDelai, int32_t nIntervalle);
  // -1 stands for the system's value.
  void GetRepetition(int32_t& nDelai, int32_t& nIntervalle);
  void GetBornes(int32_t& nMinimum, int32_t& nMaximum, int32_t& nPage);
  int32_t nGetZone(int32_t x, int32_t y);
  int32_t nPositionDepuisPoint(int32_t x, int32_t y);
  // Kept for callers of the table; it does nothing.
  void Reserve(int32_t nArgument);
};

#endif  // CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_INTERFACE_H_
