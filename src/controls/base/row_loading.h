// The mark of a control that its owner configures for one of its rows.
#ifndef CONTROLS_BASE_ROW_LOADING_H_
#define CONTROLS_BASE_ROW_LOADING_H_

#include "controls/base/control.h"

// Marks a control as configured by its owner (`CChamp::bChargeParLigne`: a table or a looper pushes one of its rows
// into it) for a scope, and puts the mark back as it was when the scope ends, also when an exception passes. While
// the mark is set the control takes what it is given without acting as a control of its own: no focus effects on
// its parts, no binding told. The owner keeps the control alive across the scope.
class ChargementParLigne {
 public:
  explicit ChargementParLigne(CChamp& champ) : m_champ(champ), m_bAvant(champ.bChargeParLigne()) {
    champ.SetChargeParLigne(true);
  }
  ~ChargementParLigne() { m_champ.SetChargeParLigne(m_bAvant); }
  ChargementParLigne(const ChargementParLigne&) = delete;
  ChargementParLigne& operator=(const ChargementParLigne&) = delete;

 private:
  CChamp& m_champ;
  bool m_bAvant;
};

#endif  // CONTROLS_BASE_ROW_LOADING_H_
