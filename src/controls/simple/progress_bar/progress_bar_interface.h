// CInterfaceChampJauge: the interface object of a progress bar.
#ifndef CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_INTERFACE_H_
#define CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_INTERFACE_H_

#include <stdint.h>

#include "controls/base/interface_object.h"

class CChampJauge;

// What other modules set and read of a progress bar: its value and bounds (without a repaint), its direction,
// value text, orientation, mode, picture layout and dial settings. Each operation acts on the bar it holds; only
// those that say so repaint.
class CInterfaceChampJauge : public CInterfaceChamp {
 public:
  explicit CInterfaceChampJauge(CChampJauge& jauge);
  CChampJauge& Jauge() const;

  void SetValeur(double dValeur);
  // A bound that would cross the other one is refused.
  void SetMaximum(double dMaximum);
  void SetMinimum(double dMinimum);
  // Repaints.
  void SetSensInverse(int32_t bInverse);
  void SetAfficheValeur(int32_t bAffiche);
  int32_t nGetAfficheValeur();
  int32_t nGetSansTexteAZero();
  void SetSansTexteAZero(int32_t bSans);
  void SetOrientation(int32_t nOrientation);
  int32_t nGetOrientation();
  // Repaints.
  void SetMode(int32_t nMode);
  int32_t nGetMode();
  // Repaints.
  void SetAncrageImage(int32_t nAncrage);
  int32_t nGetAncrageImage();
  void SetImageEtiree(int32_t bEtiree);
  int32_t nGetImageEtiree();
  void SetCadranCumulatif(int32_t bCumulatif);
  int32_t nGetCadranCumulatif();
  // Negative offsets count as 0; repaints.
  void SetDecalageAiguille(int32_t nDecalage);
  int32_t nGetDecalageAiguille();
};

#endif  // CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_INTERFACE_H_
