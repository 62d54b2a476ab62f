// CInterfaceSourceNoeuds: the interface through which a table's data-source code feeds the nodes of a hierarchical
// table whose records form several levels.
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_TABLE_SOURCE_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_TABLE_SOURCE_H_

#include <stdint.h>

#include <ox220obj/abi.h>

class CChaine;
class CChamp;
class CChampTableHierarchique;
class CObjet;
class CValeur;
class CXError;
class IRappelExpansion;

namespace ox {
// A multi-level source name: one part per level separated by tabs; a leading at sign makes it recursive (as many
// levels as it takes); a part's fields are separated by semicolons, and a field 1 or 2 that starts with a colon
// names an item of the level's source (field 0).
inline constexpr wchar_t kSourceLevelSeparator = L'\t';
inline constexpr wchar_t kSourceFieldSeparator = L';';
inline constexpr wchar_t kSourceRecursiveMark = L'@';
inline constexpr wchar_t kSourceItemMark = L':';
inline constexpr int32_t kSourceRecursiveLevels = 1000;
inline constexpr int32_t kSourceLevelFields = 5;
// The item that a level's field names: the part after the colon of "File:Item", else the field as it stands.
const wchar_t* pszRubriqueChamp(const wchar_t* pszChamp);
// The link "File.Item" of a level's field: the file that the field names before its colon, else `pszFichier` (the
// level's file); empty when the field names no item or there is no file.
CChaine sLienChampNiveau(const wchar_t* pszFichier, const wchar_t* pszChamp);
// The answer of a walk's procedure read as a boolean: an answer that reads as false (a false, a zero) stops the
// walk; no answer, or one that does not read as a boolean, lets it go on. The tree's walks share it.
bool bReponseFausse(const CValeur& resultat);
}  // namespace ox

// The twelve operations, in their order, that the data-source code of the table calls on a hierarchical table: the
// description of the levels, the insertion of a record's row under a parent, and the callbacks that fill a branch
// on demand. Held by the table; the caller never frees it.
class CInterfaceSourceNoeuds {
 public:
  explicit CInterfaceSourceNoeuds(CChampTableHierarchique& arbre) : m_arbre(arbre) {}
  CInterfaceSourceNoeuds(const CInterfaceSourceNoeuds&) = delete;
  CInterfaceSourceNoeuds& operator=(const CInterfaceSourceNoeuds&) = delete;

  // 0: the source name starts with the at sign.
  virtual OXBOOL OXSTDCALL bSourceRecursive();
  // 1: the table as an object.
  virtual CObjet* OXSTDCALL pclGetObjet();
  // 2: 1000 for a recursive source, else the count of tabs of the source name.
  virtual int32_t OXSTDCALL nGetNbSeparateursNiveaux();
  // 3: the fields of a level (any output may be null); false when the level or an asked field is missing, the
  // outputs already written then holding what was read.
  virtual OXBOOL OXSTDCALL bGetChampsNiveau(int32_t nNiveau, CChaine* psChamp0, CChaine* psChamp1, CChaine* psChamp2,
                                            CChaine* psChamp3, CChaine* psChamp4);
  // 4: a source error shown about the control in an information box, unless the control is in window mode.
  virtual void OXSTDCALL SignaleErreurSource(CXError* pclErreur, intptr_t nIgnore1, intptr_t nIgnore2);
  // 5: the owning control.
  virtual CChamp* OXSTDCALL pclGetChamp();
  // 6: whether the control's window runs the library's own window procedure.
  virtual OXBOOL OXSTDCALL bProcedureFenetreInterne();
  // 7: the source name of the level being read.
  virtual void OXSTDCALL SetSourceNiveau(const wchar_t* pszSource);
  // 8: the text kept for the data binding (empty when none).
  virtual const wchar_t* OXSTDCALL pszGetTexteLiaison();
  // 9: a row from the source's current record (one value per column) under a parent row (-1: the top level); the
  // new row, -1 when none was added.
  virtual int64_t OXSTDCALL nAjouteLigneSource(int64_t nParent, const CValeur* pValeurs, intptr_t nArgument1,
                                               intptr_t nArgument2);
  // 10: whether rows added from the source go right after their parent's branch.
  virtual OXBOOL OXSTDCALL bPlaceSousParent();
  // 11: the callback that fills a row's branch at its first expansion (the reference passes to the node).
  virtual void OXSTDCALL SetRappelExpansion(int64_t nLigne, IRappelExpansion* pclRappel);
  // After the twelve operations, so that their places stay.
  virtual ~CInterfaceSourceNoeuds() = default;

 private:
  CChampTableHierarchique& m_arbre;
};

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_TABLE_SOURCE_H_
