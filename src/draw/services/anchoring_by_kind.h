// Anchoring of a control by the kind of change its parent went through: the kind of a change record picks the
// control's query that says whether the control follows that kind of change.
#ifndef DRAW_SERVICES_ANCHORING_BY_KIND_H_
#define DRAW_SERVICES_ANCHORING_BY_KIND_H_

#include <stdint.h>

class CChamp;

namespace ox {
// Kinds of change (the third word of a change record); any other kind is asked of the fourth query.
enum AnchoringChangeKind : uint32_t {
  kChangementAncrage1 = 0x10001,
  kChangementAncrage2 = 0x10002,
  kChangementAncrage3 = 0x10003,
};
constexpr int32_t kMotGenreChangement = 2;
}  // namespace ox

// Applies the change record to the control when the control's query for the record's kind answers yes, and
// answers what the control's anchoring answered; 0 without a control or when the control does not follow.
int32_t nAncrageSelonGenre(CChamp* champ, const void* changement);
// Builds a change record from the change values and applies it by kind, when the control follows changes of
// the first kind.
void AppliqueAncrageGenre(CChamp* champ, const void* valeurs);

#endif  // DRAW_SERVICES_ANCHORING_BY_KIND_H_
