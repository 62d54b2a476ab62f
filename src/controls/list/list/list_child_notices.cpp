// The notices that a list's own child controls send it when the user changes them: a table's cell controls and
// its header entry are owned by the table, and tell it of each change through their owner.
#include <ox220obj/events.h>

#include "controls/base/control_hierarchy.h"
#include "controls/list/list/list.h"

namespace {
// The two change notices that a child passes on: the value being changed, and the second change notice.
constexpr int32_t kNoticeModification = ox::kEventModified;
constexpr int32_t kNoticeSecondChange = ox::kEventListSelection;
}  // namespace

void CChampListe::SousChampModifie(CChamp* pclSousChamp, int32_t nCode) {
  if (pclSousChamp == nullptr || pclSousChamp == this || pclSousChamp->Hierarchie().pclProprietaire != this) return;
  if (nCode == kNoticeModification)
    OnModificationControle(pclSousChamp);
  else if (nCode == kNoticeSecondChange)
    OnSortieControle(pclSousChamp);
}
