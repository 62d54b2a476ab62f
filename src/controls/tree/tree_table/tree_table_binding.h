// What a hierarchical table answers its browsing binding: the levels of its multi-level source name as the
// hierarchy that the binding walks, a node made for each record under its parent's row, and each level's records
// read into the columns bound to that level's file.
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_TABLE_BINDING_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_TABLE_BINDING_H_

#include <stdint.h>

#include "controls/base/data/hierarchical_fill.h"
#include "controls/table/table/table_data_source.h"

class CChampTableHierarchique;

namespace ox {
// The fields of a level of the source name, as the binding reads them: the level's file; the item of its records
// that holds their parent's key (the empty value or 0 for the roots of a recursive file); the item that the tree
// column shows, which is also the order in which the level's records are read; the item whose value the next
// level's records hold in their link item; a fifth text kept as it stands.
inline constexpr int32_t kLevelFieldFile = 0;
inline constexpr int32_t kLevelFieldLink = 1;
inline constexpr int32_t kLevelFieldShown = 2;
inline constexpr int32_t kLevelFieldKey = 3;
inline constexpr int32_t kLevelFieldOther = 4;
}  // namespace ox

// The hierarchical table as its binding's list, owner and hierarchy description. A record of level 0 becomes a
// top-level row; the records of the next level whose link item equals its key item become its children, read the
// first time the row opens. The tree view keeps the flat fill of a table.
class CCibleParcoursTableHierarchique : public CCibleParcoursTable, public CDescriptionHierarchie {
 public:
  explicit CCibleParcoursTableHierarchique(CChampTableHierarchique& arbre);

  // ox::BoundList
  // The level-0 file, for the binding's declaration of its source.
  const wchar_t* pszGetSourceListe(int64_t nLigne) override;
  // A source name of several levels is kept whole: the binding gives back only its level-0 file.
  void SetSourceListe(const wchar_t* pszSource) override;
  // The columns bound to the file of the level being read take its record's items; the columns of the other
  // levels' files stay empty.
  void LitValeurs(CTableauValeurs& valeurs, CContexteQF* pclContexte) override;
  // A row read again reads its own level's items.
  void PrepareRelecture(int64_t nLigne) override;
  // Once the row was read again, or could not be, the binding is back on level 0.
  void FinRelecture(int64_t nLigne) override;
  // The order of a level that shows no item of its own: the table's browse item for level 0, the level's link item
  // below it.
  const wchar_t* pszGetRubriqueParcours() override;
  // The tree column is each level's column.
  void LieColonneNiveau(int32_t nNiveau, const wchar_t* pszSource) override;

  // CProprietaireLiaison
  // A row of a flat fill (a variable of one level) is a top-level item of the tree, made as a level's rows are.
  int64_t nAjouteLigne(CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition, intptr_t nElement) override;
  const wchar_t* pszGetSource(int64_t nLigne1, int64_t nLigne2) override;
  CDescriptionHierarchie* pclGetDescriptionHierarchie() override;

  // CDescriptionHierarchie
  bool bRecursive() override;
  int64_t nGetLimite() override;
  int32_t nGetNiveauMax() override;
  // A level's file, shown item (the browse item), fifth text, link item and key item; false without the level.
  bool bDecritNiveau(int32_t nNiveau, CChaine& sSource, CChaine& sRubrique, CChaine& sTroisieme, CChaine& sRubriqueLien,
                     CChaine& sRubriqueCle) override;
  void SignaleAvertissement(CXError& erreur) override;
  void SetChemin(const wchar_t* pszTexte) override;
  // The record's row under the parent row (-1: the top level), keeping the record's saved position; a variable's
  // element is not kept with the row.
  int64_t nAjouteElement(int64_t nParent, CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition,
                         intptr_t nElement) override;
  // A row's children are read the first time it opens; the whole tree at once when a level shows no item while the
  // next one shows one (that level makes no rows to open: its records' children go to its parent).
  bool bDeveloppementADemande() override;
  void AttacheDeveloppement(int64_t nLigne, CDeveloppementDiffere* pclObjet) override;

 private:
  // The tree table's levels; the tree view names its items by path and answers its binding as a flat table does.
  bool bNiveaux() const;
  // The text of a level's field, empty when the level or the field is missing.
  CChaine sChampNiveau(int32_t nNiveau, int32_t nChamp);

  CChampTableHierarchique& m_arbre;
  CChaine m_sRubriqueNiveau;  // the last level's browse item that `pszGetRubriqueParcours` answered
};

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_TABLE_BINDING_H_
