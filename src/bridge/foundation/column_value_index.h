// CIndexValeurLigne: an index from the values of one column of a table to the row that holds each value, so
// that a row can be found by its value without walking the table. Beside the value table it keeps its entries
// sorted by row, so that the rows after an inserted one are renumbered in one pass.
#ifndef BRIDGE_FOUNDATION_COLUMN_VALUE_INDEX_H
#define BRIDGE_FOUNDATION_COLUMN_VALUE_INDEX_H

#include <stdint.h>

#include "bridge/foundation/value_tables.h"
#include "core/containers/growable_array.h"

class CValeur;

namespace ox {

// What the index asks of the table whose column it indexes; the table's search index answers it from the table.
class SourceValeursColonne {
 public:
  virtual int64_t nGetNbLignes() = 0;
  // The value of a cell, or null when it has none; it stays where it is while the row lives.
  virtual const CValeur* pclGetValeurCellule(int32_t nColonne, int64_t nLigne) = 0;
  virtual bool bIndiceColonneValide(int32_t nColonne) = 0;

 protected:
  ~SourceValeursColonne() = default;
};

}  // namespace ox

class CIndexValeurLigne {
 public:
  // An entry: the cell's value (the key of the value table) and its row.
  struct Entree {
    const CValeur* pValeur;
    int32_t nZero;
    int64_t nLigne;
  };
  static constexpr int32_t kSeauxMinimum = 127;
  static constexpr int32_t kPasTrie = 20;
  static constexpr int32_t kPasTrieGrand = 1024;
  static constexpr int32_t kSeuilPasGrand = 512;

  // nMode as the value table's: 1 compares the values as integers, any other as texts without case.
  CIndexValeurLigne(ox::SourceValeursColonne& source, int32_t nColonne, int32_t nMode);
  ~CIndexValeurLigne();
  CIndexValeurLigne(const CIndexValeurLigne&) = delete;
  CIndexValeurLigne& operator=(const CIndexValeurLigne&) = delete;

  // Indexes every row of the table.
  void Construit();
  // Indexes one row. With bInsertion the row was just inserted: the rows from it on move down by one first, even
  // when its cell has no value. A value already indexed keeps its first row.
  void Ajoute(int64_t nLigne, bool bInsertion);
  // The row of a value: false when the column is not valid or the row found has no value any more; -1 (and
  // true) when the value is not indexed.
  bool bCherche(const CValeur& valeur, int64_t& nLigne);
  // Adds 1 to every row at or after the given one.
  void DecaleLignes(int64_t nLigne);
  void Vide();

  int32_t nNombre() const { return m_tries.nNombre(); }

 private:
  // The entry of the row in the sorted entries, or the last one probed, with the last comparison (0 when found
  // or when there is none).
  int32_t nChercheLigne(int64_t nLigne, int32_t& nComparaison) const;

  ox::SourceValeursColonne& m_source;
  int32_t m_nColonne;
  CTableHachageValeur m_valeurs;
  CTableau<Entree*> m_tries{kPasTrie};
};

#endif  // BRIDGE_FOUNDATION_COLUMN_VALUE_INDEX_H
