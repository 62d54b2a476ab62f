// CGrilleEntete: the grid of header cells above a table's column titles, whose cells merge across columns and rows
// to carry the titles of column groups.
#ifndef CONTROLS_TABLE_TABLE_TABLE_HEADER_GRID_H_
#define CONTROLS_TABLE_TABLE_TABLE_HEADER_GRID_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <vector>

#include "core/strings/wide_string.h"
#include "draw/text/text_style.h"

class CChampTable;
class CFluxMemoire;

namespace ox {
// The header grid's record, and the version that brought the cells' text styles.
inline constexpr uint32_t kHeaderGridVersion = 1002;
inline constexpr uint32_t kHeaderGridVersionStyles = 1002;
// The flags of a header cell: merged with the cell on its right, with the cell below; covered by a cell on its
// left, by a cell above.
inline constexpr uint32_t kHeaderCellMergedRight = 0x2;
inline constexpr uint32_t kHeaderCellMergedDown = 0x4;
inline constexpr uint32_t kHeaderCellCoveredLeft = 0x4000;
inline constexpr uint32_t kHeaderCellCoveredAbove = 0x8000;
// The notification that a header cell sends its grid when it changed: {row, display position, what changed}.
inline constexpr int32_t kHeaderCellChanged = 35;
enum class HeaderCellChange : int32_t { Text = 1, ColumnSpan = 2, RowSpan = 3 };
}  // namespace ox

// One header cell: its flags, its text and its text style.
struct CelluleGrilleEntete {
  explicit CelluleGrilleEntete(CSourceDPI* source) : style(source) {}
  bool bVisible() const { return !(nDrapeaux & (ox::kHeaderCellCoveredLeft | ox::kHeaderCellCoveredAbove)); }
  uint32_t nDrapeaux = 0;
  CChaine sTexte;
  CStyleTexte style;
};

// R rows of C header cells, C being the table's described columns. The cells of a row are addressed by display
// position; a merge runs right (and down) while the merged bit continues.
class CGrilleEntete {
 public:
  CGrilleEntete(CChampTable& table, int32_t nColonnes);

  int32_t nGetNbLignes() const { return int32_t(m_lignes.size()); }
  int32_t nGetNbColonnes() const { return m_nColonnes; }
  // Rows are added and removed at the top: the bottom row holds the column titles. A new top row is not covered
  // from above.
  void SetNbLignes(int32_t n);
  // The table's columns changed: each row gets that many cells (new ones plain).
  void SetNbColonnes(int32_t n);
  // The column shown at a display position went: each row loses its cell there. A new last cell merges right no
  // more, and a new first cell is not covered from the left.
  void SupprimePosition(int32_t nPosition);
  CelluleGrilleEntete* pclGetCellule(int32_t nLigne, int32_t nPosition);
  // The spans of a cell: 1 plus the cells that the merge continues into.
  int32_t nGetSpanColonnes(int32_t nLigne, int32_t nPosition);
  int32_t nGetSpanLignes(int32_t nLigne, int32_t nPosition);
  // Merges n cells from the cell (below 1 counts as 1), stopping at the grid's edge; the cells that the old span
  // covered beyond the new one are freed.
  void SetSpanColonnes(int32_t nLigne, int32_t nPosition, int32_t n);
  void SetSpanLignes(int32_t nLigne, int32_t nPosition, int32_t n);
  // Whether some cell merges with or is covered by another.
  bool bAFusions() const;
  // The cell's merge reaches the last column.
  bool bDernierDeFusion(int32_t nLigne, int32_t nPosition);
  // The grid's height: one header line per row.
  int32_t nGetHauteur();

  // A notification from one of its header cells: a changed cell (`kHeaderCellChanged`) is recorded and the table
  // lays its header out again from the grid. Others are ignored.
  struct Notification {
    int32_t nLigne = -1;
    int32_t nPosition = -1;
    int32_t nGenre = 0;
  };
  void Notifie(int32_t nNotification, int32_t nLigne, int32_t nPosition, int32_t nGenre);
  const Notification& DerniereNotification() const { return m_derniere; }

  void Ecrit(CFluxMemoire& flux);
  // Reads a record; one made for another number of columns is skipped through its size and leaves the grid as it
  // was. Answers whether it was read.
  bool bLit(CFluxMemoire& flux);

 private:
  using Ligne = std::vector<std::unique_ptr<CelluleGrilleEntete>>;
  Ligne NouvelleLigne() const;

  CChampTable& m_table;
  int32_t m_nColonnes;
  std::vector<Ligne> m_lignes;
  Notification m_derniere;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_HEADER_GRID_H_
