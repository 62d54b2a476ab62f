/*
 * Turns a parent's sizes before and after a change into a change record, then passes the record's
 * parameters to a control's anchoring if the control answers yes to the query that the record's
 * kind selects.
 */
#include "controls/base/anchoring_by_kind.h"

#include "controls/base/control.h"

namespace {
constexpr int32_t kAppliedResult = 1;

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

CChangementAncrage CChangementAncrage::Depuis(const ox::ValeursChangementAncrage& valeurs) {
  CChangementAncrage changement;
  changement.nGenre = ox::kChangementAncrage1;
  // The growth is the size after minus the size before, so shrinking is negative: from 300 by 200
  // to 340 by 180 gives 40 and -20.
  changement.parametres = CParamAncrage{valeurs.pclDiffere, valeurs.hParent, valeurs.apres.cx - valeurs.avant.cx,
                                        valeurs.apres.cy - valeurs.avant.cy, valeurs.pclMaj};
  return changement;
}

int32_t nAncrageSelonGenre(CChamp* champ, const CChangementAncrage* changement) {
  if (!champ || !changement) return 0;
  if (!bSuitChangement(champ, nRequeteAncrage(changement->nGenre))) return 0;
  champ->AppliqueAncrage(changement->parametres);
  return kAppliedResult;
}

void AppliqueAncrageGenre(CChamp* champ, const ox::ValeursChangementAncrage* valeurs) {
  // Depuis sets the first kind, so query 1 is the one that nAncrageSelonGenre asks again; a no
  // here spares building the record.
  if (!champ || !valeurs || !bSuitChangement(champ, 1)) return;
  const CChangementAncrage changement = CChangementAncrage::Depuis(*valeurs);
  nAncrageSelonGenre(champ, &changement);
}
