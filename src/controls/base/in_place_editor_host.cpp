#include "controls/base/in_place_editor_host.h"

#include <stdint.h>

#include "controls/base/control.h"
#include "controls/base/standard_control.h"

namespace {
// The deepest nesting of containers that a walk up from a control goes through.
constexpr int32_t kNiveauxConteneursMax = 64;
}  // namespace

namespace ox {

HoteEditeurEnPlace* pclCommeHoteEditeurEnPlace(CChamp* pclChamp) { return dynamic_cast<HoteEditeurEnPlace*>(pclChamp); }

CChamp* pclTableDuConteneurColonne(CChamp& conteneur) {
  // A container that a column shows is that column's own control: the table owns it as a column's model.
  CChampStandard* pclSupport = conteneur.pclGetSupport();
  CChamp* pclTable = nullptr;
  if (!pclSupport || !pclSupport->bGetEnglobantModele(pclTable, 0) || !pclTable || pclTable == &conteneur)
    return nullptr;
  HoteEditeurEnPlace* pclHote = pclCommeHoteEditeurEnPlace(pclTable);
  return pclHote && pclHote->bEstConteneurColonne(conteneur) ? pclTable : nullptr;
}

CChamp* pclTableConteneurColonne(CChamp& champ, CChamp*& pclConteneur) {
  pclConteneur = nullptr;
  CChamp* pclBase = champ.pclGetChampConteneurBaseEnglobant();
  for (int32_t nNiveaux = 0; pclBase && nNiveaux < kNiveauxConteneursMax; ++nNiveaux) {
    if (CChamp* pclTable = pclTableDuConteneurColonne(*pclBase)) {
      pclConteneur = pclBase;
      return pclTable;
    }
    CChamp* pclSuivant = pclBase->pclGetChampConteneurBaseEnglobant();
    if (pclSuivant == pclBase) break;
    pclBase = pclSuivant;
  }
  return nullptr;
}

}  // namespace ox
