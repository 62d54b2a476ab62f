// IInterfaceGrilleEntete and IInterfaceCelluleEntete: the interface of a table's header grid (the grid of header
// cells above the column titles, whose cells merge across columns and rows to carry the titles of column groups)
// and of one of its header cells, as the table hands them out (slot 323 of <ox220obj/table_interface.h>).
//
// Both are counted and refer to their table weakly: once the table is gone, or has no grid any more, getters answer
// 0, the empty text or an empty rectangle and setters do nothing. Cells are addressed by display position (0 to
// the column count - 1) and by row (0 at the top). Rectangles and points are in the table's client pixels: the
// header band lies above the client area, so its rows have negative coordinates in an upright table.
//
// The slots and their order are our choice. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_HEADER_GRID_INTERFACE_H
#define OX220OBJ_HEADER_GRID_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/byte_buffer.h>

#include <windows.h>

class IInterfaceCelluleEntete {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXSTDCALL AjouteReference() = 0;
  // Drops a reference; the last one deletes the object.
  OX_SLOT(1) virtual void OXSTDCALL Libere() = 0;
  // The cell's row and display position.
  OX_SLOT(2) virtual int32_t OXSTDCALL nGetLigne() = 0;
  OX_SLOT(3) virtual int32_t OXSTDCALL nGetColonne() = 0;
  // The caption; the empty text for none. Setting it lays the grid out again.
  OX_SLOT(4) virtual const wchar_t* OXSTDCALL pszGetTexte() = 0;
  OX_SLOT(5) virtual void OXSTDCALL SetTexte(const wchar_t* pszTexte) = 0;
  // How many cells of its row the cell covers (1 for none merged), and the merge set to n cells (below 1 counts as
  // 1; stops at the grid's last column).
  OX_SLOT(6) virtual int32_t OXSTDCALL nGetSpanColonnes() = 0;
  OX_SLOT(7) virtual void OXSTDCALL SetSpanColonnes(int32_t n) = 0;
  // The same downwards, over the rows.
  OX_SLOT(8) virtual int32_t OXSTDCALL nGetSpanLignes() = 0;
  OX_SLOT(9) virtual void OXSTDCALL SetSpanLignes(int32_t n) = 0;
  // The cell stands in the last column, or its merge reaches it.
  OX_SLOT(10) virtual OXBOOL OXSTDCALL bDernierDeFusion() = 0;
  // The rectangle of the merged cell as shown: the visible columns and the rows that it covers; empty while the
  // cell is covered by another or the grid is not shown.
  OX_SLOT(11) virtual void OXSTDCALL GetRect(RECT* pRect) = 0;
  OX_SLOTS_END(12);

  OX_INTERFACE_BODY(IInterfaceCelluleEntete)
};

class IInterfaceGrilleEntete {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXSTDCALL AjouteReference() = 0;
  // Drops a reference; the last one deletes the object (the grid stays with its table).
  OX_SLOT(1) virtual void OXSTDCALL Libere() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nGetNbLignes() = 0;
  // Grows the grid with plain rows at the top, or shrinks it from the top: the bottom row holds the column titles.
  // The table lays its header out again. A negative count counts as 0.
  OX_SLOT(3) virtual void OXSTDCALL SetNbLignes(int32_t n) = 0;
  // The display positions the grid covers: the table's described columns.
  OX_SLOT(4) virtual int32_t OXSTDCALL nGetNbColonnes() = 0;
  // The header cell at a display position of a row, with one reference for the caller; null outside the grid.
  OX_SLOT(5) virtual IInterfaceCelluleEntete* OXSTDCALL pclGetCellule(int32_t nPosition, int32_t nLigne) = 0;
  // The grid's record, as the table's description keeps it, copied into the buffer (emptied without a grid).
  OX_SLOT(6) virtual void OXSTDCALL Sauve(ITampon* pTampon) = 0;
  // Reads a record into the grid and lays the header out again. A record made for another number of columns is
  // skipped and leaves the grid as it was; a damaged one too. Answers whether it was read.
  OX_SLOT(7) virtual OXBOOL OXSTDCALL bCharge(const ITampon* pTampon) = 0;
  // The rectangle of the cell at a display position of a row, as `IInterfaceCelluleEntete::GetRect`.
  OX_SLOT(8) virtual void OXSTDCALL GetRectCellule(int32_t nPosition, int32_t nLigne, RECT* pRect) = 0;
  // Whether a shown cell contains the point; its display position and row are written only then.
  OX_SLOT(9) virtual OXBOOL OXSTDCALL bCelluleEnPoint(int32_t x, int32_t y, int32_t* pnPosition, int32_t* pnLigne) = 0;
  OX_SLOTS_END(10);

  OX_INTERFACE_BODY(IInterfaceGrilleEntete)
};

#endif  // OX220OBJ_HEADER_GRID_INTERFACE_H
