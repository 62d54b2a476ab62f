// CInterfaceChampSpin: the interface object of a spin button.
#ifndef CONTROLS_SIMPLE_SPIN_SPIN_INTERFACE_H_
#define CONTROLS_SIMPLE_SPIN_SPIN_INTERFACE_H_

#include <stdint.h>

#include "controls/base/interface_object.h"

class CChampSpin;

// What other modules (the spreadsheet's and the tab control's navigation arrows) read and set of a spin: its
// value and bounds, step, wrapping, repeat timing, orientation and focus. Each operation acts on the spin that
// the object holds.
class CInterfaceChampSpin : public CInterfaceChamp {
 public:
  explicit CInterfaceChampSpin(CChampSpin& spin);
  CChampSpin& Spin() const;

  int32_t nGetValeur();
  int32_t nGetMaximum();
  int32_t nGetMinimum();
  int32_t nGetPas();
  bool bGetBoucle();
  int32_t nGetDelaiRepetition();
  int32_t nGetIntervalleRepetition();
  // Never null: the empty text when the spin has none.
  const wchar_t* pszGetTexte();
  // Two queries that a spin answers with 0.
  int32_t nGetRequete1() { return 0; }
  int32_t nGetRequete2() { return 0; }
  int32_t nGetReserve();
  int32_t nGetOrientation();
  // Stores the value, then brings it into the bounds (above the maximum first, then below the minimum).
  void SetValeur(int32_t nValeur);
  void SetMaximum(int32_t nMaximum);
  void SetMinimum(int32_t nMinimum);
  void SetPas(int32_t nPas);
  void SetBoucle(bool bBoucle);
  // Below 1: the system keyboard's delay, or its rate.
  void SetDelaiRepetition(int32_t nDelai);
  void SetIntervalleRepetition(int32_t nIntervalle);
  // Three operations that a spin takes and ignores.
  void SetOption1(int32_t) {}
  void SetOption2(int32_t) {}
  void SetOption3(int32_t) {}
  void SetBorneAvantPas(bool bBorne);
  void SetOrientation(int32_t nOrientation);
  // The interface object of the spin's owner control (an embedding control), with a reference; null without.
  CInterfaceChamp* pclGetInterfaceProprietaire();
  // Asks the spin to take the focus.
  void PrendFocus();
};

#endif  // CONTROLS_SIMPLE_SPIN_SPIN_INTERFACE_H_
