// The list controller.
#include "controls/list/list/list_controller.h"

#include <algorithm>

#include "controls/list/list/list.h"

CControleurListe::CControleurListe(CChampListe* pclListe) : CControleurStandard(pclListe) {}

CChampListe* CControleurListe::pclGetListe() const { return static_cast<CChampListe*>(pclGetChamp()); }

int32_t CControleurListe::nPeriodeDefilementAuto(int32_t nDistance) {
  return std::clamp(ox::kListAutoScrollSpan / std::max(nDistance, 1), ox::kListAutoScrollFastest,
                    ox::kListAutoScrollSlowest);
}
