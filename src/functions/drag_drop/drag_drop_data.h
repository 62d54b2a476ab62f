// The set-up that every drag and drop of the library shares (the system's drag settings, OLE, the library's
// private drag formats), and the small operations that put global memory into an outgoing data object or look
// for a format in an incoming one.
#ifndef FUNCTIONS_DRAG_DROP_DRAG_DROP_DATA_H_
#define FUNCTIONS_DRAG_DROP_DRAG_DROP_DATA_H_

#include <windows.h>

#include <ole2.h>

#include <stdint.h>

class CSourceDonnees;
struct EntreeCacheDonnees;

namespace ox {
// The values read once by the set-up. The formats are 0 when their registration failed.
struct DragDropSettings {
  int32_t nDistance = 2;         // half-size of the square around the press point inside which a move is no drag
  int32_t nDelai = 200;          // milliseconds after which a held button starts a drag
  int32_t nBande = 11;           // width of the band inside a drop target's edge that scrolls it
  CLIPFORMAT nFormatChamp = 0;   // "DnD Ombrix 7": controls dragged between controls
  CLIPFORMAT nFormatTables = 0;  // "DnD OmbrixEx Tables": rows of tables and tree views
  CLIPFORMAT nFormatWidget = 0;  // "DnD Ombrix Widget": tiles of boards
  CLIPFORMAT nFormatTCD = 0;     // "DnD OmbrixEdit TCD": fields of the pivot table
  bool bPret = false;
};
// The values of the set-up; runs it first when it has not run.
const DragDropSettings& ReglagesGlisserDeposer();
}  // namespace ox

// Runs once per process: the three profile values ("windows" section), OleInitialize, the four formats.
void InitGlisserDeposer();

// Whether the data object offers the format in any medium; false for a null data object.
bool bFormatDisponible(IDataObject* pclDonnees, CLIPFORMAT nFormat);
// The format's data as global memory, owned by the caller; null when it is absent or in another medium.
HGLOBAL hGetDonneesFormat(IDataObject* pclDonnees, CLIPFORMAT nFormat);
// A new moveable, zeroed block holding a copy of the bytes; false (and a null handle) when allocation fails.
bool bCreeHGlobal(HGLOBAL* phBloc, const void* pOctets, size_t nTaille);
// Stores the handle as the data object's global-memory data for the format, replacing an earlier one; the data
// object then owns the handle.
EntreeCacheDonnees* pclAjouteFormatHGlobal(CSourceDonnees* pclDonnees, CLIPFORMAT nFormat, HGLOBAL hBloc);
// Adds the text as CF_UNICODETEXT, or, with the ANSI flag, converted to the code page as CF_TEXT.
void AjouteTexteHGlobal(CSourceDonnees* pclDonnees, const wchar_t* pszTexte, bool bAnsi, UINT nPageCode);

#endif  // FUNCTIONS_DRAG_DROP_DRAG_DROP_DATA_H_
