// An anchoring pass over controls that moves them from where they stand rather than from their references.
#ifndef CONTROLS_BASE_ANCHORING_FROM_PLACE_H_
#define CONTROLS_BASE_ANCHORING_FROM_PLACE_H_

#include <vector>

#include "controls/base/control.h"
#include "controls/base/control_geometry.h"
#include "core/objects/reference_snapshot.h"

namespace ox {

// An anchoring pass that moves `controles` from where they stand: during `passe` their references are their current
// places and sizes; after it, their own references shifted by what the pass moved and grew them.
template <class Passe>
void AncreDepuisPlaceActuelle(const ReferenceSnapshot<CChamp>& controles, Passe&& passe) {
  std::vector<ControlGeometry> avant;
  avant.reserve(size_t(controles.Count()));
  for (CChamp* pclChamp : controles) {
    ControlGeometry& v = pclChamp->Geometrie();
    avant.push_back(v);
    v.ptReferenceHautGauche = POINT{v.nX, v.nY};
    v.nLargeurReference = v.nLargeur;
    v.nHauteurReference = v.nHauteur;
  }
  passe();
  for (int32_t i = 0; i < controles.Count(); ++i) {
    ControlGeometry& v = controles[i]->Geometrie();
    const ControlGeometry& a = avant[size_t(i)];
    v.ptReferenceHautGauche = POINT{a.ptReferenceHautGauche.x + v.nX - a.nX, a.ptReferenceHautGauche.y + v.nY - a.nY};
    v.nLargeurReference = a.nLargeurReference + v.nLargeur - a.nLargeur;
    v.nHauteurReference = a.nHauteurReference + v.nHauteur - a.nHauteur;
  }
}

}  // namespace ox

#endif  // CONTROLS_BASE_ANCHORING_FROM_PLACE_H_
