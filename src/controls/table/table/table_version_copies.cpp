// What a table takes from another version of itself (the same window's description in another language): beyond
// the texts that every control takes, the captions of its totals and its columns' texts.
#include <stdint.h>

#include <algorithm>
#include <cwchar>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/property.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
// The column texts that follow the other version.
constexpr Property kProprietesColonne[] = {Property::Title, Property::SecondText, Property::InputMask};

// The target takes b's value where its own still equals a's; a value that the program changed is kept. A property
// that one of the three does not answer changes nothing.
void ReporteSiInchangee(CObjet& cible, CObjet& a, CObjet& b, Property nPropriete) {
  CValeur propre, deA, deB;
  if (!cible.bGetProprieteParId(nPropriete, propre, nullptr) || !a.bGetProprieteParId(nPropriete, deA, nullptr)) return;
  CValeur porteurPropre, porteurA;
  if (wcscmp(pszValeurEnChaine(propre, porteurPropre), pszValeurEnChaine(deA, porteurA)) != 0) return;
  if (b.bGetProprieteParId(nPropriete, deB, nullptr)) cible.bSetProprieteParId(nPropriete, deB, nullptr);
}
}  // namespace

void CChampTable::ReporteProprietes(CChamp* pclA, CChamp* pclB) {
  if (!pclA || !pclB) return;
  CChamp::ReporteProprietes(pclA, pclB);
  CChampTable* pclTableA = pclA->pclGetChampTable();
  CChampTable* pclTableB = pclB->pclGetChampTable();
  if (!pclTableA || !pclTableB) return;
  if (m_bLignesSpecialesAttachees && pclTableA->m_bLignesSpecialesAttachees && pclTableB->m_bLignesSpecialesAttachees)
    for (int32_t k = 0; k < ox::kTableSpecialRowCount; ++k)
      SetLibelleLigneSpeciale(k, pclTableB->sGetLibelleLigneSpeciale(k).pszOuVide());
  const int32_t n = std::min({m_nNbColonnes, pclTableA->nGetNbColonnes(), pclTableB->nGetNbColonnes()});
  for (int32_t c = 0; c < n; ++c)
    for (Property nPropriete : kProprietesColonne)
      ReporteSiInchangee(*m_tabColonnes[c], *pclTableA->pclGetColonne(c), *pclTableB->pclGetColonne(c), nPropriete);
}
