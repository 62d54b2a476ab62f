// The interface object of a table combo: the combo's slots, then the table combo's own, each forwarding to it.
#include "controls/list/combo/combo_table_interface.h"

#include <string.h>

#include "controls/list/combo/combo_table.h"
#include "controls/table/table/table.h"
#include "core/streams/memory_stream.h"

CInterfaceChampComboTable::CInterfaceChampComboTable(CChampComboTable& combo) : CInterfaceChampCombo(combo) {}

// The downcast is unchecked; it holds because the constructor accepts nothing but a
// CChampComboTable.
CChampComboTable& CInterfaceChampComboTable::ComboTable() const { return static_cast<CChampComboTable&>(Champ()); }

// Null while the combo has no drop-down table, so callers must test the result.
IInterfaceChampType* CInterfaceChampComboTable::pclGetInterfaceTable() {
  CChampTable* pclTable = ComboTable().pclGetTable();
  return pclTable ? static_cast<IInterfaceChampType*>(pclTable->pclGetInterface()) : nullptr;
}

void CInterfaceChampComboTable::SetColonneAffichee(const wchar_t* pszNom) { ComboTable().SetColonneAffichee(pszNom); }
const wchar_t* CInterfaceChampComboTable::pszGetColonneAffichee() {
  return ComboTable().sGetColonneAffichee().pszOuVide();
}
// The number is kept as given: 5 reads back as 5, and the combo treats anything but 0 as true.
void CInterfaceChampComboTable::SetLargeurPropre(int32_t bPropre) { ComboTable().m_bLargeurPropre = bPropre; }
int32_t CInterfaceChampComboTable::nGetLargeurPropre() { return ComboTable().m_bLargeurPropre; }
void CInterfaceChampComboTable::SetTailleListeMemorisee(int32_t bMemorisee) {
  ComboTable().m_tailleListe.bTailleListeMemorisable = bMemorisee;
}
int32_t CInterfaceChampComboTable::nGetTailleListeMemorisee() {
  return ComboTable().m_tailleListe.bTailleListeMemorisable;
}

// Writing leaves the position at the end, hence the rewind before the control reads. A null or
// empty buffer gives an empty stream, which the control refuses at the type word, before it enters
// its plain combo mode.
void CInterfaceChampComboTable::ChargeCommeCombo(ITampon* pclTampon) {
  CFluxMemoire flux;
  if (pclTampon && pclTampon->nTaille) flux.Ecrit(pclTampon->pDonnees, pclTampon->nTaille);
  flux.nRembobine();
  ComboTable().ChargeCommeCombo(flux);
}

// The record is written in full to a local stream first, so the caller's buffer is sized once, to
// the exact length, and stays untouched if the writing raises an error.
void CInterfaceChampComboTable::SauveCommeCombo(ITampon* pclTampon) {
  if (!pclTampon) return;
  CFluxMemoire flux;
  ComboTable().SauveCommeCombo(flux);
  pclTampon->Alloue(flux.nTaille());
  if (flux.nTaille()) memcpy(pclTampon->pDonnees, flux.pDonnees(), flux.nTaille());
}

// The qualified name calls the combo's version directly, without virtual dispatch.
void CInterfaceChampComboTable::DetruitInterfaceTable(uint32_t nDrapeaux) {
  CInterfaceChampCombo::DetruitInterface(nDrapeaux);
}
