// A table on a data source: what the table answers its browsing binding (a row is an array of cells, one per
// column, read from the items that the columns are bound to), and the state of the row that the user is adding to
// the source.
#ifndef CONTROLS_TABLE_TABLE_TABLE_DATA_SOURCE_H_
#define CONTROLS_TABLE_TABLE_TABLE_DATA_SOURCE_H_

#include <stdint.h>

#include "controls/list/list/list_source.h"

class CChampTable;
struct CCelluleTable;

namespace ox {
// The modes of `CChampTable::EnregistreLigne`.
inline constexpr int32_t kWriteRowModify = 0;
inline constexpr int32_t kWriteRowAdd = 1;
// The code under which an engine's error is reported to its data context.
inline constexpr int32_t kEngineErrorReportCode = 2000;
// The mark of a memory row whose record was added while the engine could not tell its position: the row has a
// record all the same, and is never added again.
inline constexpr uint32_t kTableRowWrittenUnplaced = 0x20000000;
// Options of `CChampTable::AfficheDepuisSource`.
inline constexpr uint32_t kDisplayKeepsSpecialRows = 0x4;
inline constexpr uint32_t kDisplayKeepsSort = 0x20;
// The display after a change of filter: the rows counted again, the order kept.
inline constexpr uint32_t kDisplayFiltered = 0x21;
// Options of `CChampTable::ParcourtSource`: browse again even in the order already recorded.
inline constexpr uint32_t kBrowseAgain = 0x20;
// Options of `CChampTable::TrieSurRubrique`: the item becomes the browse's default one too.
inline constexpr uint32_t kSortItemDefault = 0x10;
// Options of `CChampTable::RechargeDepuisLiaison` (refresh flags of the list): the rows counted again.
inline constexpr uint32_t kReloadRows = 0x01;
// Of a value: the flag that marks it null for the data engine.
inline constexpr uint32_t kValueNullFlag = 0x400;
// Columns of this kind keep no value of the source and are never written to it.
inline constexpr int32_t kColumnKindNotWritten = 8;

// The table's side of its data source: the row being added (its cells live here until the source takes it, after
// the last row), the rows added through the table, and whether the table's start-up has run.
struct TableSourceState {
  int64_t nLigneEnAjout = -1;
  CCelluleTable* pclCellulesAjout = nullptr;
  int64_t nLignesAjoutees = 0;  // -1 when not counted
  int32_t bInitialisee = 0;
};
}  // namespace ox

// The table as its binding's list and owner. A row's data is a cell array of the table's columns; the values of a
// record are read column by column, from the bound item of each column.
class CCibleParcoursTable : public CCibleParcoursListe {
 public:
  explicit CCibleParcoursTable(CChampTable& table);

  // ox::BoundList
  void LitValeurs(CTableauValeurs& valeurs, CContexteQF* pclContexte) override;
  void* pCreeDonnees(CTableauValeurs& valeurs) override;
  // The cells read again go into the row's word, which the table's rows may wrap (a tree table's nodes).
  void RemplaceDonnees(int64_t nLigne, void* pDonnees) override;
  // The table's filter judges each record as the binding reads it: its conditions hold over the record's values.
  bool bFiltreLignes() override;
  int32_t nJugeValeurs(CTableauValeurs& valeurs) override;
  // The rows are in an item's order when the column bound to the item leads the table's sort; the sort on an item
  // sorts on that column in the binding's direction word (0 ascending) (table_sorting.cpp).
  int32_t nGetColonneTri(const wchar_t* pszRubrique) override;
  void Trie(const wchar_t* pszRubrique, int32_t nSens) override;

  // CProprietaireLiaison
  int32_t nGetNbValeurs() override;
  int64_t nAjouteLigne(CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition, intptr_t nElement) override;
  bool bMajLigne(int64_t nLigne, CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition,
                 intptr_t nElement) override;
  bool bEcritEnregistrement(CContexteQF* pclContexte, int64_t nLigne, CXError* pclErreur) override;

 private:
  CChampTable& m_table;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_DATA_SOURCE_H_
