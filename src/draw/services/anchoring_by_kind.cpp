#include "draw/services/anchoring_by_kind.h"

// The control answers whether it follows a kind of change: asked here, declared further down the layers.
#include "controls/base/control.h"

namespace {
// Which of the control's four anchoring queries a kind of change asks (1 to 4).
int32_t nRequeteAncrage(uint32_t genre) {
  switch (genre) {
    case ox::kChangementAncrage1:
      return 1;
    case ox::kChangementAncrage2:
      return 2;
    case ox::kChangementAncrage3:
      return 3;
    default:
      return 4;
  }
}

bool bSuitChangement(CChamp* champ, int32_t requete) { return champ->bSuitAncrageGenre(requete); }
}  // namespace

int32_t nAncrageSelonGenre(CChamp* champ, const void* changement) {
  if (!champ || !changement) return 0;
  const uint32_t genre = static_cast<const uint32_t*>(changement)[ox::kMotGenreChangement];
  if (!bSuitChangement(champ, nRequeteAncrage(genre))) return 0;
  // TODO(windows): the change record (`CChangementAncrage`) that a window builds from its previous and new sizes
  // becomes the control's anchoring block (`CChamp::AppliqueAncrage`), and its result is answered; until windows
  // build it, nothing is applied.
  return 0;
}

void AppliqueAncrageGenre(CChamp* champ, const void* valeurs) {
  if (!champ || !valeurs || !bSuitChangement(champ, 1)) return;
  // TODO(windows): build the change record (`CChangementAncrage`) from the values and run it through
  // `nAncrageSelonGenre`.
}
