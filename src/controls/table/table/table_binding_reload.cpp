// A table on a data source reads its rows again through its binding: after a change of filter, of browse order or
// of loading mode. The binding walks the source again; a table that browses its records judges each one with its
// filter as the binding reads it, and a table that loads them into memory rows filters those rows after.
#include <algorithm>
#include <utility>

#include "controls/base/data_link.h"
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

// ---- Loading modes

namespace {
// The rows read again after a change of loading mode: counted again, without an argument.
constexpr uint32_t kRechargeMode = ox::kReloadRows;
}  // namespace

void CChampTable::SetChampsChargement(int64_t nACharger, bool bPartiel, bool bTout, bool bDirect) {
  m_nEnregistrementsACharger = nACharger;
  m_bChargementPartiel = bPartiel ? 1 : 0;
  m_bChargerTout = bTout ? 1 : 0;
  m_bLectureDirecte = bDirect ? 1 : 0;
}

void CChampTable::QuitteLignesAvantChargement() {
  TermineSaisieCellule(0);
  DeselectionneTout();
  SetLigneCurseur(-1, 0);
}

int32_t CChampTable::nChargeNbEnregistrements(int32_t n) {
  QuitteLignesAvantChargement();
  int64_t nACharger = 0;
  if (n >= 0) {
    nACharger = n;
  } else if (n == -1) {
    // As many records as the source has.
    const wchar_t* pszSource = m_clLiaison.pszGetSource();
    const CChaine sSource(L"%s", pszSource ? pszSource : m_sSource.pszOuVide());
    int64_t nNombre = 0;
    if (CContexteQF* pclContexte = ox::ContexteQF(*this);
        pclContexte && pclContexte->bNombreEnregistrements(&nNombre, sSource.pszOuVide(), 0))
      nACharger = std::max<int64_t>(nNombre, 0);
  }
  SetChampsChargement(nACharger, true, false, false);
  RechargeDepuisLiaison(kRechargeMode, nullptr, 0);
  return static_cast<int32_t>(m_nEnregistrementsACharger);
}

int32_t CChampTable::nChargeAuto() {
  QuitteLignesAvantChargement();
  SetChampsChargement(-1, true, true, false);
  const ox::KeepAlive garde(*this);
  RechargeDepuisLiaison(kRechargeMode, nullptr, 0);
  // The blocks that the reload left to the timer are read now, one after the other.
  while (garde.Continue() && bChargeBloc()) {
  }
  if (!garde.Continue()) return 0;
  m_bChargerTout = 0;
  return static_cast<int32_t>(nGetNbLignes());
}

int32_t CChampTable::nChargeTout() {
  // Every record is read at once; the selected row's record stays the selected and current row.
  SetChampsChargement(-1, false, true, false);
  int32_t nEnregistrement = nGardeEnregistrementSelectionne();
  const ox::KeepAlive garde(*this);
  RechargeDepuisLiaison(kRechargeMode, nullptr, 0);
  if (!garde.Continue()) return 0;
  if (const int64_t nRetrouvee = nRetrouveEnregistrement(nEnregistrement, true); nRetrouvee >= 0) {
    SetLigneCurseur(nRetrouvee, 0);
    SelectionneLigne(nRetrouvee);
  }
  return static_cast<int32_t>(nGetNbLignes());
}

int32_t CChampTable::nGardeEnregistrementSelectionne() {
  // A table edited in place shows its caret row as its selection.
  const int64_t nSelection = nGetLigneSelectionnee(0) >= 0 ? nGetLigneSelectionnee(0) : m_nLigneCurseur;
  int32_t nEnregistrement = -1;
  if (nSelection >= 0) m_clLiaison.bDupliquePosition(nEnregistrement, m_clLiaison.nGetPositionLigne(nSelection));
  return nEnregistrement;
}

int64_t CChampTable::nRetrouveEnregistrement(int32_t& nEnregistrement, bool bCherche) {
  if (nEnregistrement == -1) return -1;
  int64_t nRetrouvee = -1;
  for (int32_t i = 0; bCherche && i < m_clLiaison.nGetHauteur() && nRetrouvee < 0; ++i) {
    const int64_t nLigne = m_clLiaison.nGetLigneDeIndice(i);
    if (m_clLiaison.bMemePosition(nEnregistrement, m_clLiaison.nGetPositionLigne(nLigne))) nRetrouvee = nLigne;
  }
  m_clLiaison.pclLitElement(std::exchange(nEnregistrement, -1));
  return nRetrouvee;
}

bool CChampTable::bChargeFixe() {
  QuitteLignesAvantChargement();
  SetChampsChargement(-1, true, false, true);
  RechargeDepuisLiaison(kRechargeMode, nullptr, 0);
  return true;
}

bool CChampTable::bChargeBloc() {
  // A saved position is put back by the restore itself, which reads the rows up to it: nothing waits here.
  return nLitBlocSuivant() != 0;
}
