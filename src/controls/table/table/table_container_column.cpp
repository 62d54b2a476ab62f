// The container column: its value child, found by name among the controls of its cells' container.
#include "controls/table/table/table_container_column.h"

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/table/table/table_element_interfaces.h"

CColonneConteneur::CColonneConteneur(CChamp* pclProprietaire, const wchar_t* pszNom)
    : CColonne(pclProprietaire, pszNom, ox::kColumnKindContainer) {}

void* CColonneConteneur::pclCreeInterface() {
  return static_cast<IReferenceChamp*>(new CInterfaceColonneConteneur(*this));
}

void CColonneConteneur::SetNomEnfantValeur(const wchar_t* pszNom) {
  m_sNomEnfantValeur.Affecte(pszNom);
  ResoutEnfantValeur();
}

void CColonneConteneur::ResoutEnfantValeur() {
  m_pclEnfantValeur = nullptr;
  if (m_sNomEnfantValeur.bVide() || !m_pclChampCellule) return;
  if (CConteneurChamps* pclEnfants = m_pclChampCellule->pclGetConteneurEnfants())
    m_pclEnfantValeur = pclEnfants->pclChercheParNom(m_sNomEnfantValeur.psz());
}
