// The column's indexed names: a column array reached through its first column, and a column's cells reached by
// indexing it with a row number.
#include <wchar.h>

#include "bridge/vm/vm_services.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_elements.h"
#include "controls/tree/tree_table/tree_table_cell.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace {
// The run option under which an index past the rows names the row to add.
constexpr uint32_t kOptionAjoutElement = 0x1;

// The column of the table with exactly that name, in any letter case; null when there is none.
CColonne* pclColonneNommee(CChampTable& table, const wchar_t* pszNom) {
  for (int32_t i = 0; i < table.nGetNbColonnes(); ++i) {
    CColonne* pclColonne = table.pclGetColonne(i);
    if (pclColonne && _wcsicmp(pclColonne->pszGetNom(), pszNom) == 0) return pclColonne;
  }
  return nullptr;
}

int32_t nIndiceDe(CChampTable& table, const CColonne* pclColonne) {
  for (int32_t i = 0; i < table.nGetNbColonnes(); ++i)
    if (table.pclGetColonne(i) == pclColonne) return i;
  return -1;
}

CChaine sNomBase(const wchar_t* pszNom) {
  const wchar_t* pszCrochet = wcschr(pszNom, L'[');
  CChaine sBase(pszNom);
  if (pszCrochet) sBase.Tronque(static_cast<int32_t>(pszCrochet - pszNom));
  return sBase;
}
}  // namespace

bool CColonne::bNomIndice() { return wcschr(pszGetNom(), L'[') != nullptr; }

bool CColonne::bEstNomme(const wchar_t* pszNom) const {
  if (CObjetElement::bEstNomme(pszNom)) return true;
  const wchar_t* pszCrochet = wcschr(pszGetNom(), L'[');
  if (!pszCrochet || !pszNom) return false;
  const size_t nBase = static_cast<size_t>(pszCrochet - pszGetNom());
  return wcslen(pszNom) == nBase && _wcsnicmp(pszGetNom(), pszNom, nBase) == 0;
}

int32_t CColonne::nNombreColonnesTableau() {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (!pclTable) return 0;
  const CChaine sBase = sNomBase(pszGetNom());
  int32_t nNombre = 0;
  while (pclColonneNommee(*pclTable, CChaine(L"%s[%d]", sBase.pszOuVide(), nNombre + 1).pszOuVide())) ++nNombre;
  return nNombre;
}

CObjet* CColonne::pclGetElementIndice(int32_t nIndice) {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (!pclTable) return nullptr;
  if (bNomIndice() && !m_bIndiceTableau) {
    const CChaine sNom(L"%s[%d]", sNomBase(pszGetNom()).pszOuVide(), nIndice);
    CColonne* pclColonne = pclColonneNommee(*pclTable, sNom.pszOuVide());
    if (!pclColonne) throw _CXErrorModule1(ox::kErrorIndexedControlMissing, pszGetNom(), nIndice);
    pclColonne->m_bIndiceTableau = 1;
    pclColonne->AjouteReference();
    return pclColonne;
  }
  m_bIndiceTableau = 0;
  return pclGetCellule(nIndice);
}

CObjet* CColonne::pclGetCellule(int32_t nIndice) {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (!pclTable) return nullptr;
  // A special row of the totals keeps its own number.
  const bool bSpeciale = pclTable->bLigneSpecialeExiste(nIndice);
  int64_t nLigne = bSpeciale ? nIndice : static_cast<int64_t>(nIndice) - 1;
  // Under the run's append option a row at or past the end names the row that the cell's first write adds.
  if (!bSpeciale && (nOptionsVM & kOptionAjoutElement)) {
    pclTable->bResoutIndiceAjout(nLigne);
  } else if (!bSpeciale) {
    CXError erreur;
    if (!pclTable->bVerifieIndiceLigne(nLigne, ox::kRowCheckMustExist, &erreur)) {
      if (uint32_t(erreur.nIdentifiant) != 0) throw erreur;
      return nullptr;
    }
  }
  const int32_t nColonne = nIndiceDe(*pclTable, this);
  if (nColonne < 0) return nullptr;
  return pclCreeElementCellule(nLigne, nColonne);
}

CObjet* CColonne::pclCreeElementCellule(int64_t nLigne, int32_t nColonne) {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (!pclTable) return nullptr;
  // A hierarchical table's cell also stands for the node of its row.
  if (CChampTableHierarchique* pclArbre = pclTable->pclCommeTableHierarchique())
    return new CElementCelluleArbre(pclArbre, nLigne, nColonne);
  return new CElementCellule(pclTable, nLigne, nColonne);
}
