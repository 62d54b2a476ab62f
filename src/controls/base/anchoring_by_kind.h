// Anchoring of a control by the kind of change its parent went through: the kind of a change record picks the
// control's query that says whether the control follows that kind of change.
#ifndef CONTROLS_BASE_ANCHORING_BY_KIND_H_
#define CONTROLS_BASE_ANCHORING_BY_KIND_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_anchoring.h"

class CChamp;

namespace ox {
// Kinds of change; any other kind is asked of the fourth query.
enum AnchoringChangeKind : uint32_t {
  kChangementAncrage1 = 0x10001,  // a change of the parent's size on both axes
  kChangementAncrage2 = 0x10002,  // on the horizontal axis
  kChangementAncrage3 = 0x10003,  // on the vertical axis
};

// The parent's sizes before and after a change, and where the moves and repaints of the pass go.
struct ValeursChangementAncrage {
  HWND hParent = nullptr;
  SIZE avant = {};
  SIZE apres = {};
  CDeferWindowPos* pclDiffere = nullptr;  // null: the child windows move at once
  CListeMajDifferee* pclMaj = nullptr;    // null: repaints run at once
};
}  // namespace ox

// A change record: its kind and the anchoring pass that it asks of the controls that follow that kind.
struct CChangementAncrage {
  uint32_t nGenre = ox::kChangementAncrage1;
  CParamAncrage parametres;

  // The record of a change of the parent's size on both axes.
  static CChangementAncrage Depuis(const ox::ValeursChangementAncrage& valeurs);
};

// Applies the change record to the control when the control's query for the record's kind answers yes, and
// answers 1 when it did; 0 without a control or record, or when the control does not follow that kind.
int32_t nAncrageSelonGenre(CChamp* champ, const CChangementAncrage* changement);
// Builds a change record from the change values and applies it by kind, when the control follows changes of
// the first kind.
void AppliqueAncrageGenre(CChamp* champ, const ox::ValeursChangementAncrage* valeurs);

#endif  // CONTROLS_BASE_ANCHORING_BY_KIND_H_
