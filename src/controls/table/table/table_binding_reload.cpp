// A table on a data source reads its rows again through its binding: after a change of filter, of browse order or
// of loading mode. The binding walks the source again; a table that browses its records judges each one with its
// filter as the binding reads it, and a table that loads them into memory rows filters those rows after.
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_data_source.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"

// ---- What the binding asks of the table's filter

bool CCibleParcoursTable::bFiltreLignes() { return m_table.bFiltreActif(); }

int32_t CCibleParcoursTable::nJugeValeurs(CTableauValeurs& valeurs) {
  CCelluleTable* pclCellules = m_table.pclValeursEnCellules(valeurs);
  if (!pclCellules) return ox::kFilterKeep;
  const bool bPasse = m_table.m_filtre.bLignePasse(pclCellules, m_table.m_nNbColonnes);
  m_table.LibereTableauCellules(pclCellules);
  return bPasse ? ox::kFilterKeep : ox::kFilterSkip;
}

// ---- The reload

void CChampTable::RechargeDepuisLiaison(uint32_t nOptions, CXError* pclErreur, intptr_t nArgument) {
  if (m_nModeContenu == ox::kListRowsInMemory) return;
  // The row being added is not a record yet: the reload drops it. Rows set aside by a filter come back first, so
  // that the rows read replace all of them, and the filter then holds over the new rows.
  AnnuleAjout();
  const bool bEcartees = m_bReserveActive != 0;
  if (bEcartees) RestaureToutesLignes();
  const ox::KeepAlive garde(*this);
  const bool bLu = RafraichitDepuisSource(nOptions, nArgument, nullptr, pclErreur);
  if (!garde.Continue()) return;
  m_bTotauxPerimes = 1;
  if (bLu && bEcartees && m_nModeContenu != ox::kListRowsBound && bFiltreActif()) AppliqueFiltre();
}

bool CChampTable::ParcourtSource(const wchar_t* pszRubrique, bool bCroissant, uint32_t nOptions, CXError* pclErreur) {
  const wchar_t* pszItem = pszRubrique ? pszRubrique : L"";
  const bool bMemeOrdre = m_sRubriqueParcours.bEgalSansCasse(pszItem) && (m_bParcoursCroissant != 0) == bCroissant;
  if (bMemeOrdre && m_nColonneTri != -1 && !(nOptions & ox::kBrowseAgain)) return true;
  const CChaine sAvant(L"%s", m_sRubriqueParcours.pszOuVide());
  const int32_t bCroissantAvant = m_bParcoursCroissant;
  m_sRubriqueParcours.Affecte(pszItem);
  m_bParcoursCroissant = bCroissant ? 1 : 0;
  // The binding browses on the item from now on, in the source it has.
  const wchar_t* pszSource = m_clLiaison.pszGetSource();
  const CChaine sSource(L"%s", pszSource ? pszSource : m_sSource.pszOuVide());
  m_clLiaison.SetNoms(sSource.pszOuVide(), m_sRubriqueParcours.pszOuVide());
  CXError erreur;
  const ox::KeepAlive garde(*this);
  RechargeDepuisLiaison(ox::kReloadRows, &erreur, 0);
  if (erreur.nNiveau == ox::kErrorLevelNone) return true;
  if (pclErreur) pclErreur->Affecte(erreur);
  if (!garde.Continue()) return false;
  // The source was not browsed in the new order: the order recorded stays the one before.
  m_sRubriqueParcours.Affecte(sAvant.pszOuVide());
  m_bParcoursCroissant = bCroissantAvant;
  m_clLiaison.SetNoms(sSource.pszOuVide(), m_sRubriqueParcours.pszOuVide());
  if (!pclErreur && hGetHwnd()) SignaleErreurSource(erreur, 0);
  return false;
}
