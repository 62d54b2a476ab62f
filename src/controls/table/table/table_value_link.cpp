// What a table answers to a control shown in its rows that totals the values of one of its columns
// (`CLienColonne`): the control's own column, the column its source names, the cells it reads and writes, and the
// row it refreshes.
#include <windows.h>

#include "bridge/values/value.h"
#include "controls/base/control_container.h"
#include "controls/base/data/column_totals.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_totals_link.h"

int32_t CChampTable::nColonneDuChamp(const wchar_t* pszNomChamp) {
  if (!pszNomChamp || !*pszNomChamp) return -1;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  CObjet* pclObjet = pclFenetre ? pclFenetre->pclChercheObjet(pszNomChamp, ox::kFindIndexOnly) : nullptr;
  if (CChamp* pclChamp = pclObjet ? pclObjet->pclGetChamp() : nullptr) return nGetIndiceColonneDuChamp(pclChamp);
  // The window's index holds no column's control: the table's own columns answer for theirs.
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CChamp* pclCellule = m_tabColonnes[c] ? m_tabColonnes[c]->pclGetChampCellule() : nullptr;
    if (pclCellule && pclCellule->bEstNomme(pszNomChamp)) return c;
  }
  return -1;
}

bool CChampTable::bGetValeurCellule(int32_t nColonne, int64_t nLigne, CValeur& valeur) {
  const CValeur* pclValeur = pclGetValeurCellule(nColonne, nLigne, 0);
  if (!pclValeur) return false;
  valeur.Affecte(*pclValeur);
  return true;
}

namespace {
constexpr uint16_t kCodeMonetaire = 10;
}  // namespace

void CChampTable::PrepareSomme(int32_t nColonne, CValeur& somme) {
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne] : nullptr;
  if (!pclColonne) return;
  CColonneTotaux colonne(pclColonne);
  ValeurDepartSomme(colonne, somme);
}

bool CChampTable::bLitTexteColonne(int32_t nColonne, const CValeur& texte, CValeur& valeur) {
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne] : nullptr;
  if (!pclColonne) return false;
  CColonneTotaux colonne(pclColonne);
  if (colonne.bSaisieDuree()) return colonne.bLitDuree(texte, valeur);
  if (!colonne.bNumerique()) return false;
  valeur.Affecte(texte);
  valeur.nConvertitType(kCodeMonetaire, nullptr, 1);
  return true;
}
