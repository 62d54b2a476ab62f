// What the column's property entries share: the owning table, its redraw, the integer reading of a value, and the
// entries of the cell control's properties that the column only carries.
#ifndef CONTROLS_TABLE_TABLE_TABLE_COLUMN_PROPERTY_ACCESS_H_
#define CONTROLS_TABLE_TABLE_TABLE_COLUMN_PROPERTY_ACCESS_H_

#include <windows.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_warnings.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace ox::column_properties {

inline CChampTable* pclTableDe(const CColonne& colonne) {
  CChamp* pclProprietaire = colonne.pclGetProprietaire();
  return pclProprietaire ? pclProprietaire->pclGetChampTable() : nullptr;
}

// The owning table drawn again with erasing, when it has a window.
inline void RedessineTable(const CColonne& colonne) {
  if (CChampTable* pclTable = pclTableDe(colonne); pclTable && pclTable->bAFenetreSysteme())
    InvalidateRect(pclTable->hGetHwnd(), nullptr, TRUE);
}

// The value as an integer, with the conversion warnings of the column's window.
inline int32_t nEntier(const CColonne& colonne, const CValeur& valeur) {
  return nValeurEnEntier(colonne.pclGetProprietaire(), false, valeur, 0);
}

// How a carried property reads back when the cell control cannot answer: the empty text, the integer 0, false, or
// a typed value holding the integer 0.
enum class Lecture : uint8_t { Texte, Entier, Booleen, EntierType };

inline void LitCellule(CColonne& colonne, Property p, CValeur& r, Lecture lecture) {
  if (lecture == Lecture::Texte) {
    colonne.GetProprieteCelluleTexte(static_cast<int32_t>(p), r, L"");
    return;
  }
  if (colonne.bGetProprieteCellule(static_cast<int32_t>(p), r)) return;
  if (lecture == Lecture::Booleen)
    r.SetType1(0);
  else
    r.SetEntier(0);
}

// The setter's flags of `CColonne::SetProprieteCellule`: the table is drawn again after the cell control took the
// value (either bit).
inline constexpr uint32_t kRedessineTable = 0x1;
inline constexpr uint32_t kRedessineTableBis = 0x2;

}  // namespace ox::column_properties

// An entry of a property that the column carries to its cell control: read back as `lecture` says, written with
// the setter's flags.
#define OX_PROPRIETE_CELLULE(nom, drapeaux, lecture)                                      \
  {Property::nom,                                                                         \
   [](CColonne& c, Property p, CValeur& r) {                                              \
     ox::column_properties::LitCellule(c, p, r, ox::column_properties::Lecture::lecture); \
   },                                                                                     \
   [](CColonne& c, Property p, CValeur& v) { c.SetProprieteCellule(static_cast<int32_t>(p), v, drapeaux); }}
// A carried property that the column only reads.
#define OX_PROPRIETE_CELLULE_LUE(nom, lecture)                                            \
  {Property::nom,                                                                         \
   [](CColonne& c, Property p, CValeur& r) {                                              \
     ox::column_properties::LitCellule(c, p, r, ox::column_properties::Lecture::lecture); \
   },                                                                                     \
   nullptr}

#endif  // CONTROLS_TABLE_TABLE_TABLE_COLUMN_PROPERTY_ACCESS_H_
