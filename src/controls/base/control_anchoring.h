// Anchoring: how a control follows the size changes of its parent.
#ifndef CONTROLS_BASE_CONTROL_ANCHORING_H_
#define CONTROLS_BASE_CONTROL_ANCHORING_H_

#include <windows.h>

#include <stdint.h>

class CChamp;
class CDeferWindowPos;
class CListeMajDifferee;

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
  // Set at run time only, never read from a description.
  kAnchorHeightShrinks = 0x1000,        // the height shrinks as the parent grows, at the height rate, unlimited
  kAnchorWidthShrinks = 0x2000,         // the width shrinks as the parent grows, at the width rate, unlimited
  kAnchorVerticalSplitters = 0x4000,    // the vertical change is the one of the splitters above and below
  kAnchorHorizontalSplitters = 0x8000,  // the horizontal change is the one of the splitters left and right
};

// The splitter references of a control: axis 0 is vertical, 1 horizontal; side 0 is the splitter before the
// control (above or to the left), side 1 the one after it.
inline constexpr int32_t kSplitterAxisVertical = 0;
inline constexpr int32_t kSplitterAxisHorizontal = 1;
inline constexpr int32_t kSplitterBefore = 0;
inline constexpr int32_t kSplitterAfter = 1;

// The part of a parent's change that a rate in thousandths gives, truncated toward zero. The anchoring pass and
// the setters that move the reference rectangle use this one computation, so that a control never jumps when its
// anchoring or its rates change.
constexpr int32_t nPartAncree(int32_t nTaux, int32_t nVariation) {
  return static_cast<int32_t>(static_cast<int64_t>(nTaux) * nVariation / kFullRate);
}

// The positions and changes that one control's anchoring works on: the bases of anchored moves (x, y), the
// positions kept on an axis that is not anchored, the parent's changes, and whether the control moved already.
struct AnchoringPositions {
  int32_t x = 0;
  int32_t xFixe = 0;
  int32_t y = 0;
  int32_t yFixe = 0;
  int32_t dx = 0;
  int32_t dy = 0;
  bool bDeplace = false;
};

// Told after the control moved or changed size (an end-user edit layer, a layout that follows a control).
class IObservateurPlacement {
 public:
  virtual void ChampDeplace(CChamp& champ) = 0;
  virtual void ChampRedimensionne(CChamp& champ) = 0;

 protected:
  ~IObservateurPlacement() = default;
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
  IObservateurPlacement* pclObservateur = nullptr;
  // The fractions of a pixel that `DeplaceAvecTaux` has not applied yet.
  double rResteDeplacement = 0.0;
  double rResteTaille = 0.0;
};

}  // namespace ox

namespace ox {
// The caller flag of an anchoring pass that a programmatic resize of a window runs.
inline constexpr int32_t kAncrageRedimensionnementProgramme = 1;

// Excludes controls from a window's offset pass (a docked bar leaves its own parts where they are).
class ControlFilter {
 public:
  virtual bool bExclut(CChamp& champ) = 0;

 protected:
  ~ControlFilter() = default;
};
}  // namespace ox

// One anchoring pass of a parent over its children: every child moves from its reference rectangle by its share
// of the parent's change. Moves of child windows join the batch; repaints join the update list and run once
// every child has moved.
struct CParamAncrage {
  CDeferWindowPos* pclDiffere = nullptr;  // the batch that child-window moves join; null: move at once
  HWND hParent = nullptr;                 // the native window whose size changed
  int32_t nVariationLargeur = 0;          // the parent's client width minus its reference width
  int32_t nVariationHauteur = 0;          // likewise for the height
  CListeMajDifferee* pclMaj = nullptr;    // optional: repaints to run after the pass
  int32_t nOptionsAppelant = 0;           // the caller's flag, forwarded unchanged
};

#endif  // CONTROLS_BASE_CONTROL_ANCHORING_H_
