// Where the user left a table, kept as a short text between two openings of its window: the first row shown, the
// horizontal scroll, the selected rows and the selected cells. `CPositionEtSelection` is the record behind the
// text: captured from a table and written as the text when it saves, parsed from the text and applied to the table
// when it restores.
#ifndef CONTROLS_TABLE_TABLE_TABLE_POSITION_SELECTION_H_
#define CONTROLS_TABLE_TABLE_TABLE_POSITION_SELECTION_H_

#include <stdint.h>

#include "core/containers/growable_array.h"
#include "core/strings/wide_string.h"

class CChampTable;

namespace ox {
// The first line of the text, which marks it as a table's position and selection.
inline constexpr wchar_t kPositionSelectionMarker[] = L"<POS & SEL OZ>";
}  // namespace ox

// The text has four lines separated by CR LF: the marker, "first row,horizontal position", the selected rows
// separated by commas, and the selected cells as "row:column" separated by commas. Every number is written and read
// in decimal, the rows on 64 bits.
class CPositionEtSelection {
 public:
  // A selected cell: its row and its column index (the word is carried along, never read or written).
  struct Cellule {
    int64_t nLigne = 0;
    int32_t nColonne = 0;
    int32_t nMot = 0;
  };

  // Appends the table's selected rows, in the order of its selection, and its selected cells.
  void Capture(CChampTable& table);
  void VersTexte(CChaine& sTexte) const;
  // False when the text is not one: no marker, a malformed second line or no third line. The rows and cells are
  // read up to the first element that is missing or does not start with a digit; a negative number never does.
  bool bDepuisTexte(const wchar_t* pszTexte);
  // Rows and cells that the table no longer has are skipped.
  void Applique(CChampTable& table) const;
  // The row when the table has it (a table that loads its rows progressively loads up to it first), else -1.
  static int64_t nLigneValide(CChampTable& table, int64_t nLigne);

  int64_t nPremiereLigne = 0;
  int32_t nPositionHorizontale = 0;
  CTableau<int64_t> tabLignes{8};
  CTableau<Cellule> tabCellules{8};
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_POSITION_SELECTION_H_
