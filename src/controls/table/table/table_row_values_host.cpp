#include "controls/table/table/table_row_values_host.h"

#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"

bool CHoteValeursTable::bEstLie(CChamp* pclChamp, int32_t nPropriete) {
  int32_t nIndice = -1;
  return pclGetAttribut(pclChamp, nPropriete, &nIndice) != nullptr;
}

CColonne* CHoteValeursTable::pclGetAttribut(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice) {
  if (pnIndice) *pnIndice = -1;
  CChampTable* pclTable = pclGetTable();
  return pclTable ? pclTable->pclChercheAttribut(pclChampDesSlots(pclChamp), nPropriete, pnIndice) : nullptr;
}

CColonne* CHoteValeursTable::pclCreeAttribut(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice) {
  if (pnIndice) *pnIndice = -1;
  CChampTable* pclTable = pclGetTable();
  return pclTable ? pclTable->pclCreeAttribut(pclChampDesSlots(pclChamp), nPropriete, pnIndice, true) : nullptr;
}

bool CHoteValeursTable::bTableLiee() {
  CChampTable* pclTable = pclGetTable();
  return pclTable && pclTable->bEstLieeSource();
}

CConteneurChamps* CHoteValeursTable::pclGetConteneurTable() {
  CChampTable* pclTable = pclGetTable();
  return pclTable ? pclTable->pclGetConteneur() : nullptr;
}

const wchar_t* CHoteValeursTable::pszGetNomHote() {
  CChampTable* pclTable = pclGetTable();
  return pclTable ? pclTable->pszGetNom() : nullptr;
}

int64_t CHoteValeursTable::nAjouteLigneVide() {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return -1;
  // The new row's code may let the table go.
  const ox::KeepAlive alive(*pclTable);
  // The table's answer: -1 when it adds none (a bound table), else the row where it put the new one.
  const int64_t nLigne = pclTable->nAjoute(ox::kAddRedraw);
  if (!alive.Continue()) return -1;
  return nLigne;
}

bool CHoteValeursTable::bEstLigneAjout(int64_t nLigne) {
  CChampTable* pclTable = pclGetTable();
  return pclTable && pclTable->bEstLigneSaisie(nLigne);
}

bool CHoteValeursTable::bEstEnfantValeur(CChamp* /*pclChamp*/, int32_t* /*pnIndice*/) { return false; }

// A member element's write: the row shows it at once.
void CHoteValeursTable::SetValeurCellule(int32_t nIndice, int64_t nLigne, const CValeur& valeur) {
  if (CChampTable* pclTable = pclGetTable()) pclTable->SetValeurElement(nIndice, nLigne, valeur);
}

const CValeur* CHoteValeursTable::pclGetValeurCellule(int32_t nIndice, int64_t nLigne) {
  CChampTable* pclTable = pclGetTable();
  return pclTable ? pclTable->pclGetValeurCellule(nIndice, nLigne, 1) : nullptr;
}
