// Anchoring: how a control follows the size changes of its parent.
#ifndef CONTROLS_BASE_CONTROL_ANCHORING_H_
#define CONTROLS_BASE_CONTROL_ANCHORING_H_

#include <stdint.h>

class CChamp;

namespace ox {

// A rate in thousandths that takes the whole change.
inline constexpr int32_t kFullRate = 1000;

// The low four bits of the anchoring flags (property 47): which reference edge follows the parent.
enum AnchoringFlag : uint16_t {
  kAnchorTop = 0x1,     // the reference top follows the height change at the vertical move rate
  kAnchorHeight = 0x2,  // the reference height follows it at the height rate
  kAnchorLeft = 0x4,    // the reference left follows the width change at the horizontal move rate
  kAnchorWidth = 0x8,   // the reference width follows it at the width rate
  kAnchorEdgeMask = 0xF,
};

// The anchoring state of an ordinary control (`CChampStandard`). Rates are thousandths of the parent's change:
// with a width rate of 500, a parent 100 pixels wider makes the control 50 wider. Anchoring computes every
// placement from the reference rectangle and the parent's total change, never by adding steps, so that a
// hundred resizes leave no drift.
struct Anchoring {
  uint16_t nDrapeaux = 0;                 // AnchoringFlag bits and the description's further anchoring flags
  int32_t nTauxDeplacementX = kFullRate;  // property 92
  int32_t nTauxLargeur = kFullRate;       // property 93
  int32_t nTauxDeplacementY = kFullRate;  // property 94
  int32_t nTauxHauteur = kFullRate;       // property 95
  // The two vertical rates of `CChamp::DeplaceAvecTaux` (properties 313 and 314).
  int32_t nTauxHauteurVertical = 0;
  int32_t nTauxDeplacementVertical = 0;
  // While set, size changes of the parent do not move the control (bit 4 of the ordinary layer's flag byte).
  bool bSuspendu = false;
  // The splitters that this control follows; `CChamp::OublieReference` clears the one that dies.
  static constexpr int32_t kSplitterReferenceCount = 4;
  CChamp* apclSeparateurs[kSplitterReferenceCount] = {};
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_ANCHORING_H_
