// CChampTable: the table, control type 9: a list box whose rows are divided into columns, and the base of the
// hierarchical table, the tree view, the pivot table, the spreadsheet and the looper.
#ifndef CONTROLS_TABLE_TABLE_TABLE_H_
#define CONTROLS_TABLE_TABLE_TABLE_H_

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "controls/base/control_type.h"
#include "controls/base/data/bound_row.h"
#include "controls/base/data/column_link.h"
#include "controls/base/data/table_totals.h"
#include "controls/base/in_place_editor_host.h"
#include "controls/base/key_routing.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_data_source.h"
#include "controls/table/table/table_totals_link.h"
#include "core/containers/growable_array.h"
#include "core/strings/wide_string.h"

class CAttributsLigne;
class CParamTirerRafraichir;
class CParamImage;
class CChampImage;
class IImagePeintre;
class CCadreImages;
class CChamp;
class CChampSaisie;
class CChampTable;
class CChampTableHierarchique;
class CColonne;
class CHoteZoneRepetee;
class CContexteDessin;
class CContexteMesureEcran;
class CControleurTable;
class CDeplaceurColonne;
class CAjusteurLargeurTable;
class CAnimationDeplacementColonne;
class CTacheValeurCellule;
class CElementBase907;
class CCelluleTitre;
class CDispositionTitres;
class CGrilleEntete;
class CElementStyleTable;
class CFenetre;
class CFluxMemoire;
class CInfoCellule;
class CContexteQF;
class IRubriqueQF;
class IDescriptionSource;
class IRubriqueDescription;
class CListeValeurs;
struct DescRechercheTexte;
class CMenu;
class COptionMenu;
class CPeintreTable;
class CStyleTexte;
class CTampon;
class CXError;

namespace ox {
struct CouleursPropres;
struct EtatDetailsLignes;
struct InputStateRecord;
class KeepAlive;
struct KeyEvent;
struct MouseEvent;

inline constexpr int32_t kTableType = ox::nIdType(ox::ControlType::Table);
inline constexpr int32_t kTableKindText = 752;
// The measurement word of a cell: not measured, its text fits, its text is cut off.
inline constexpr int32_t kCellTextUnmeasured = 0;
inline constexpr int32_t kCellTextFits = 1;
inline constexpr int32_t kCellTextCut = 2;

// Options of the table's row operations (`CChampTable::nAjouteLigne` and the others): the row goes at the end even
// when the rows are kept sorted; the row text carries backslash escapes.
// The list's add flags (`kAddRedraw`, `kAddCountOnly`) pass through.
inline constexpr uint32_t kTableRowAtEnd = 0x80;
// The new row does not become the current one (a row that a table reading its source fills itself in with).
inline constexpr uint32_t kTableRowNotCurrent = 0x8;
inline constexpr uint32_t kTableRowEscapes = 0x200;
// The kinds of `CChampTable::bSupprimeLigne`: a row on its own, one of a selection.
inline constexpr int32_t kTableDeleteRow = 0;
inline constexpr int32_t kTableDeleteInSelection = 1;
// The last kind of change of the rows: a row deleted, the rows sorted, a filter applied, the columns' cells resized.
inline constexpr int32_t kTableChangeRowDeleted = 2;
inline constexpr int32_t kTableChangeSorted = 4;
inline constexpr int32_t kTableChangeFiltered = 5;
inline constexpr int32_t kTableChangeColumns = 7;
// The timer that carries on a fill from a named source, and its period in milliseconds.
inline constexpr UINT_PTR kTableFillTimer = 0x9A3;
inline constexpr UINT kTableFillPeriod = 10;
// What a table's cells are drawn for: its window or a print.
enum class CellDrawing : int32_t { Screen = 1, Print = 5 };
}  // namespace ox

namespace ox {

// The table's description block, after the list box's: the version written, the range read, and the version that
// brought each field.
inline constexpr uint32_t kTableVersion = 643;
inline constexpr uint32_t kTableVersionLowest = 605;
inline constexpr uint32_t kTableVersionHighest = 712;
inline constexpr uint32_t kTableVersionRecordReading = 606;
inline constexpr uint32_t kTableVersionEnterKey = 607;
inline constexpr uint32_t kTableVersionHeaderMenu = 608;
inline constexpr uint32_t kTableVersionHeaderHeight = 609;
inline constexpr uint32_t kTableVersionImmediateWrite = 610;
inline constexpr uint32_t kTableVersionSelectionCoding = 611;  // below: the old selection coding
inline constexpr uint32_t kTableVersionEditMode = 612;
inline constexpr uint32_t kTableVersionBlock = 615;
inline constexpr uint32_t kTableVersionTotals = 616;
inline constexpr uint32_t kTableVersionColumnHiding = 617;
inline constexpr uint32_t kTableVersionSpecialRowsAfter = 618;
inline constexpr uint32_t kTableVersionRowResizing = 619;
inline constexpr uint32_t kTableVersionTransposed = 620;
inline constexpr uint32_t kTableVersionProgressUpgrade = 621;  // below: the first progress column's style is upgraded
inline constexpr uint32_t kTableVersionBreaks = 622;
inline constexpr uint32_t kTableVersionOptionL = 623;
inline constexpr uint32_t kTableVersionRememberPosition = 624;
inline constexpr uint32_t kTableVersionFilterKind = 625;
inline constexpr uint32_t kTableVersionOptionsS = 626;
inline constexpr uint32_t kTableVersionHeaderAngle = 627;
inline constexpr uint32_t kTableVersionOptionM = 628;
inline constexpr uint32_t kTableVersionRememberFilters = 629;
inline constexpr uint32_t kTableVersionRememberSort = 630;
inline constexpr uint32_t kTableVersionHeaderGrid = 631;
inline constexpr uint32_t kTableVersionHeaderGridRows = 632;  // below: the header-row height held every grid row
inline constexpr uint32_t kTableVersionTextT = 633;
inline constexpr uint32_t kTableVersionPullToRefresh = 634;
inline constexpr uint32_t kTableVersionBlockedMembers = 635;
inline constexpr uint32_t kTableVersionOptionN = 636;
inline constexpr uint32_t kTableVersionExtraElements = 637;
inline constexpr uint32_t kTableVersionListTexts = 638;
inline constexpr uint32_t kTableVersionOptionNPlain = 639;
inline constexpr uint32_t kTableVersionListWords = 640;
inline constexpr uint32_t kTableVersionLoading = 641;
inline constexpr uint32_t kTableVersionRowDetail = 642;
inline constexpr uint32_t kTableVersionExpandOnHover = 643;
// The break and pull-to-refresh records inside the table's block.
inline constexpr uint32_t kTableBreakBlockWord = 1012;
inline constexpr uint32_t kTableBreakSubRecordVersion = 1005;
inline constexpr uint32_t kTablePullRecordVersion = 1;
// The selection modes of a table: 1 and 3 single, 2 and 4 multiple, 5 none; and the old coding of the
// description's selection word below version 611 (0 none, 1 single, 2 multiple).
inline constexpr int32_t kTableSelectionSingle = 3;
inline constexpr int32_t kTableSelectionMultiple = 4;
inline constexpr int32_t kTableSelectionNone = 5;
inline constexpr int32_t kTableSelectionDefault = kTableSelectionMultiple;
// The table's state beyond the control's 0 to 4: the control stays in state 1, the table answers 5.
inline constexpr int32_t kTableStateExtra = 5;
// The flags of a row move while editing: the move skips the cell's checks (and runs the row entry as such), does
// not enter a cell after it, raises no row exit, skips the list's row-change check, refreshes the lent attributes.
// The words of the table's editing state (`m_tabEtatSaisie`) that are set while the editing ends and starts.
inline constexpr int32_t kTableEditSlotEnding = 2;
inline constexpr int32_t kTableEditSlotStarting = 3;
// What the searches of the next and the previous editable cell answer: a cell in the current row, one in another
// row, none.
inline constexpr int32_t kTableCellInRow = 1;
inline constexpr int32_t kTableCellInOtherRow = 2;
inline constexpr int32_t kTableCellNone = 3;
inline constexpr uint32_t kTableMoveNoCellChecks = 0x1;
inline constexpr uint32_t kTableMoveNoReentry = 0x2;
inline constexpr uint32_t kTableMoveNoRowExit = 0x4;
inline constexpr uint32_t kTableMoveNoRowCheck = 0x8;
inline constexpr uint32_t kTableMoveRefreshAttributes = 0x20;
// The modes of the header entry: a search, a search or a filter by the column's default kind, a filter of the kind
// already chosen.
inline constexpr int32_t kTableHeaderEntrySearch = 0;
inline constexpr int32_t kTableHeaderEntrySearchOrFilter = 1;
inline constexpr int32_t kTableHeaderEntryFilter = 2;
// The ways of editing a cell: by the keyboard or the program, by a click, by a planning's click.
inline constexpr int32_t kTableEditByKeys = 1;
inline constexpr int32_t kTableEditByClick = 2;
inline constexpr int32_t kTableEditByPlanning = 4;
// The selection mode of a table that edits its cells in place, and that of one that raises row events only.
inline constexpr int32_t kTableEffectiveEdit = 5;
inline constexpr int32_t kTableEffectiveRowEvents = 3;
// The sort-indicator word of the description: 1 off, 2 on, anything else follows the content mode.
inline constexpr int32_t kTableSortIndicatorOff = 1;
inline constexpr int32_t kTableSortIndicatorOn = 2;
// The markers of the table's part of a control's style snapshot, from the first to the last that it reads.
inline constexpr uint32_t kTableStyleSnapshotMarker = 7551;
inline constexpr uint32_t kTableStyleSnapshotMarkerLast = 7571;

// The ten special rows of the totals, kind k at `kTableSpecialRowFirst` + k; never memory rows.
inline constexpr int64_t kTableSpecialRowFirst = 0x7FFF0001;
inline constexpr int64_t kTableSpecialRowLast = 0x7FFF000A;
inline constexpr int32_t kTableSpecialRowCount = 10;
// The row of a cell element that is still to be appended.
inline constexpr int64_t kTableRowToAppend = 0x7FFFFFFFFFFFFFFF;
// The special row number of a kind of total, 0 outside 0 to 9; and the kind that an automatic menu command of the
// totals stands for (sum, count, average, minimum, maximum), -1 for any other command.
int64_t nGetIdLigneSpeciale(int32_t nGenre);
int32_t nGetGenreTotalCommande(int32_t nCommande);
inline constexpr int32_t kTableCommandTotalSum = 0x7CBC;
inline constexpr int32_t kTableCommandTotalAverage = 0x7CBD;
inline constexpr int32_t kTableCommandTotalCount = 0x7CBE;
inline constexpr int32_t kTableCommandTotalMinimum = 0x7D97;
inline constexpr int32_t kTableCommandTotalMaximum = 0x7D98;
// A special row's height at 96 dpi that stands for the table's ordinary row height.
inline constexpr int32_t kTableSpecialRowOrdinaryHeight = -1;
// Options of the row-height setters (`CChampTable::SetHauteurLigne`, `DefinitHauteurLigne`).
inline constexpr uint32_t kTableRowHeightRedraw = 0x1;
inline constexpr uint32_t kTableRowHeightAdjust = 0x1;
inline constexpr uint32_t kTableRowHeightBase = 0x2;
inline constexpr uint32_t kTableRowHeightKeepControls = 0x4;
// The mode of `CChampTable::nGetHauteurLigneTotale` that measures a row's cells alone.
inline constexpr int32_t kTableRowHeightCells = 3;
// `CChampTable::AjusteHauteurLigne`: fit the row even while the rows are iterated.
inline constexpr uint32_t kTableFitWhileIterating = 0x20;

// The growth step of the column and display-order arrays, and the images' side at 96 dpi.
inline constexpr int32_t kTableColumnsGrowStep = 8;
inline constexpr int32_t kTableSignSide96 = 16;
inline constexpr int32_t kTableHeaderBottomDefault = 17;
// A header height that the table computes from its header font.
inline constexpr int32_t kTableHeaderHeightComputed = -1;
inline constexpr int32_t kTableExtraElementsDefault = 10000;
// The loading states of a table, and the display modes of its loading window.
inline constexpr int32_t kTableLoadingNone = 0;
inline constexpr int32_t kTableLoadingRunning = 1;
inline constexpr int32_t kTableLoadingProgressive = 2;
inline constexpr int32_t kTableLoadingEnded = 3;
inline constexpr int32_t kTableLoadingModeLoading = 1;
inline constexpr int32_t kTableLoadingModeEnded = 2;
inline constexpr int32_t kTableLoadingModeEmpty = 3;

// Flags of the width sums (`CChampTable::nGetLargeurPlage`): a plain sum, the frozen part only, the anchoring
// reference widths, the initial widths.
inline constexpr uint32_t kTableWidthPlain = 0x1;
inline constexpr uint32_t kTableWidthFrozenOnly = 0x2;
inline constexpr uint32_t kTableWidthAnchorReference = 0x4;
inline constexpr uint32_t kTableWidthInitial = 0x8;
// Flags of a column's strip (`CChampTable::rcGetColonne`): with the header cell, moved by the frame offset, moved
// by the horizontal scrolling, left to right whatever the layout, and never under the frozen part.
inline constexpr uint32_t kTableStripWithTitle = 0x1;
inline constexpr uint32_t kTableStripFrameOffset = 0x2;
inline constexpr uint32_t kTableStripScrolled = 0x4;
inline constexpr uint32_t kTableStripLeftToRight = 0x8;
inline constexpr uint32_t kTableStripPastFrozen = 0x10;
// `CChampTable::ExclutCellulesClip`: the cells that are not selected are taken out, rather than the anchored ones.
inline constexpr uint32_t kTableClipUnselected = 0x1;
// The mouse states of a table that its own mouse handling uses (the derived tables use the others, up to 24).
inline constexpr int32_t kTableMouseNone = 0;
inline constexpr int32_t kTableMouseOverColumnBorder = 1;
inline constexpr int32_t kTableMouseDraggingColumnBorder = 2;
inline constexpr int32_t kTableMouseHeaderPressed = 3;
inline constexpr int32_t kTableMouseHeaderDragged = 4;
// Over a drop-down table's sizing grip, and dragging it.
inline constexpr int32_t kTableMouseDropDownGrip = 5;
inline constexpr int32_t kTableMouseDropDownResizing = 6;
inline constexpr int32_t kTableMouseToggleOpen = 7;
inline constexpr int32_t kTableMouseToggleClosed = 8;
inline constexpr int32_t kTableMouseSelectionZone = 9;
inline constexpr int32_t kTableMouseHeaderHot = 10;
inline constexpr int32_t kTableMouseOverRowBorder = 11;
inline constexpr int32_t kTableMouseDraggingRowBorder = 12;
// Scrolling the table by dragging it with the hand.
inline constexpr int32_t kTableMousePanning = 15;
inline constexpr int32_t kTableMouseSelectingCells = 16;
// A press that a pointer operation took: its release goes on to the list.
inline constexpr int32_t kTableMousePointerOperation = 18;
// A row's detail button pressed.
inline constexpr int32_t kTableMouseDetailButton = 23;
inline constexpr int32_t kTableMouseStateLast = 24;
// The library's cursors of the table: column border, row border, open and closed padlock, closed and open hand.
inline constexpr uint16_t kTableCursorColumnBorder = 8194;
inline constexpr uint16_t kTableCursorRowBorder = 8195;
inline constexpr uint16_t kTableCursorPadlockOpen = 8196;
inline constexpr uint16_t kTableCursorPadlockClosed = 8197;
inline constexpr uint16_t kTableCursorHandClosed = 8200;
inline constexpr uint16_t kTableCursorHandOpen = 8201;
// The slots of the table's width state (`m_tabEtatLargeurs`): the width notification guard, the layout correction
// added to a new width, the size change under way, the frozen layout of the zones, the last move of the
// table's x position at 96 dpi, and the table's width that the anchoring reference widths fit.
inline constexpr int32_t kTableWidthSlotGuard = 0;
inline constexpr int32_t kTableWidthSlotCorrection = 1;
inline constexpr int32_t kTableWidthSlotResizing = 2;
inline constexpr int32_t kTableWidthSlotLayoutFrozen = 3;
inline constexpr int32_t kTableWidthSlotMoveX96 = 4;
inline constexpr int32_t kTableWidthSlotReferenceWidth = 5;  // the table's width when the references were taken
// An option of `nGetColonneEtiree`: the stretching column is answered in a window shown for the editing of its
// layout too, where the columns otherwise keep their described widths.
inline constexpr uint32_t kTableStretchInEditedWindow = 0x200;
// The stretching column fitted to the width that the others leave never goes below this, in pixels.
inline constexpr int32_t kTableStretchWidthMin = 4;
// The zones under the pointer: none, a column title, a column border (the column at its left), the button of a
// title, the grip at a title's left, the grip of a drop-down list, the menu button of the band, the totals band,
// the bottom border of row 0 and the top edge of the rows.
inline constexpr int32_t kTableZoneNone = 0;
inline constexpr int32_t kTableZoneTitle = 3;
inline constexpr int32_t kTableZoneColumnBorder = 4;
inline constexpr int32_t kTableZoneTitleButton = 5;
inline constexpr int32_t kTableZoneTitleGrip = 6;
inline constexpr int32_t kTableZoneDropDownGrip = 7;
inline constexpr int32_t kTableZoneMenuButton = 8;
inline constexpr int32_t kTableZoneTotals = 9;
inline constexpr int32_t kTableZoneFirstRowBorder = 10;
inline constexpr int32_t kTableZoneRowsTop = 11;
// The header band: at most five lines of a title are measured; a column of the header-spanning flag continues the
// title of the column before it, one of the zero-width flag takes no header.
inline constexpr int32_t kTableTitleLinesMax = 5;
inline constexpr uint32_t kColumnHeaderSpans = 0x1;
inline constexpr uint32_t kColumnHeaderZeroWidth = 0x2;
// The header's visual kinds that choose the header cells' states.
inline constexpr int32_t kTableHeaderThemed = 24;
inline constexpr int32_t kTableHeaderKind17 = 17;
inline constexpr int32_t kTableHeaderKind18 = 18;
// The column kind of the progress planning, whose column is never brought into view.
inline constexpr int32_t kTableKindPlanning = 110;

// Options of the table's search (`CChampTable::nCherche`). The mode, bits `kTableSearchModeMask`: the cell begins with
// the text ignoring case; equals it ignoring case; the nearest in sort order; begins with it, case kept; begins with it
// by the runtime's option word 0x10000003. Bit `kTableSearchContains` replaces the mode: the cell contains the text.
inline constexpr uint32_t kTableSearchModeMask = 0x17;
inline constexpr uint32_t kTableSearchStartsWith = 0;
inline constexpr uint32_t kTableSearchEquals = 1;
inline constexpr uint32_t kTableSearchNearest = 2;
inline constexpr uint32_t kTableSearchStartsWithCase = 4;
inline constexpr uint32_t kTableSearchStartsWithOption = 0x10;
inline constexpr uint32_t kTableSearchContains = 0x10000;
inline constexpr uint32_t kTableSearchPlainMarkup = 0x8;  // a marked-up cell text is searched on its plain text
inline constexpr uint32_t kTableSearchComboText = 0x200;  // the texts that a combo box column shows are searched
inline constexpr uint32_t kTableSearchRichText = 0x1000;  // a rich text cell is searched on its plain text
inline constexpr uint32_t kTableSearchIndex = 0x2000;     // the column's index may serve a search from row 0
inline constexpr uint32_t kTableSearchSorted = 0x4000;    // the column is sorted: the binary search, an insertion place
inline constexpr uint32_t kTableSearchSortedExact = 0x8000;  // ... and an equal row is required
// The header entry's completion asks this of the search.
inline constexpr uint32_t kTableSearchEntryCompletion = 0x400;
// The search index's states: dropped by a change of rows; never to be built.
inline constexpr int32_t kTableSearchIndexDropped = 3;
inline constexpr int32_t kTableSearchIndexNever = 4;
// Options of the table's row refresh (`CChampTable::RafraichitLigne`).
inline constexpr uint32_t kTableRefreshRedraw = 0x1;
inline constexpr uint32_t kTableRefreshHeightFlag4 = 0x4;  // passed on to the row-height fit as its flag 4
inline constexpr uint32_t kTableRefreshNoPrepare = 0x8;
inline constexpr uint32_t kTableRefreshNoHeight = 0x10;
inline constexpr uint32_t kTableRefreshHeightForced = 0x20;  // the fit runs even while the list forces a row
inline constexpr uint32_t kTableRefreshInserted = 0x80;
inline constexpr uint32_t kTableRefreshCellOnly = 0x200;
struct IndexRechercheTable;
// The search index's state: the column searched just before, the index of one column (null until built), its state
// and the switch that a change of rows sets, after which the searches never build or use an index again.
struct EtatRechercheTable {
  int32_t nDerniereColonne = -1;
  IndexRechercheTable* pclIndex = nullptr;  // owned
  int32_t nEtat = 0;
  int32_t bInterdit = 0;
};

// A selection visitor: a move of the table's selection that the table runs and completes
// (`CChampTable::bChangeLigneParVisiteur`), as one of the list's actions with its argument. A go-to-row visitor
// names the row it goes to; the others move from the caret row.
struct VisiteurSelection {
  CChampListe::ActionListe pfnAction = nullptr;
  int64_t nArgument = 0;
  bool bVersLigne = false;
};
// Flags of the row change through a selection visitor: the control in entry was left already (the move runs
// without validating it); the move is the user's, and the window hears of it as of a change of the control;
// (0x40, the list's `kActionUntimed`) no stopwatch.
inline constexpr uint32_t kVisitorEntryLeft = 0x1;
inline constexpr uint32_t kVisitorUserChange = 0x2;
inline constexpr uint32_t kVisitorUntimed = 0x40;

// The row refresh's state: the refresh running, the row whose embedded controls are active, the mark of the
// embedded controls' recomputation and the totals' message standing in the queue.
struct EtatRafraichissementLigne {
  int32_t bEnCours = 0;
  int64_t nLigneControlesActifs = -1;
  int32_t bRecalculAttributs = 0;
  int32_t bTotauxEnAttente = 0;
};

// HRESULTs of creation.
inline constexpr HRESULT kTableCreationFailed = static_cast<HRESULT>(0x80004005);

// An entry of the multi-column sort: a column index and its direction.
struct CleTriTable {
  int32_t nColonne = -1;
  int32_t bCroissant = 1;
};
// A sort of the rows, kept to apply it again: its table, its keys in order, how the cells compare (0 by their
// values, 1 by the texts that a combo box column shows) and a value that derived tables carry (-1 for none).
struct CTriTable {
  CChampTable* pclTable = nullptr;
  CTableau<CleTriTable> tabCles{4};
  int32_t nComparaison = 0;
  int64_t nPorte = -1;
  // The destination holds the table, nCles keys of which the source's first ones, and the carried value.
  static void Copie(CTriTable& destination, const CTriTable& source, int32_t nCles);
  static void Vide(CTriTable& tri);
};
// A condition of the table's filter: the columns it tests (the first and the last, the same one for a condition on
// one column), its operator (a filter command, `kFilterEqual` and on) and the value it compares with.
struct CConditionFiltre {
  int32_t nPremiereColonne = -1;
  int32_t nDerniereColonne = -1;
  int32_t nOperateur = 0;
  CValeur valeur;
};
// What a condition's cells are compared by, prepared by the table for one application of the filter: the texts
// that a combo column shows for its values, the plain text of a rich text column's cells.
struct ContexteConditionFiltre {
  int32_t nColonne = -1;  // the column that the context was prepared for
  CChamp* pclCombo = nullptr;
  CChampTable* pclTableRiche = nullptr;  // the table that makes a rich text cell plain, or null
  int32_t nLongueurFixe = 0;  // a time column's: the length of its storage format, which its cells are brought to
};
// The table's filter: its conditions, all of which a row must satisfy.
struct CFiltreTable {
  std::vector<CConditionFiltre> tabConditions;
  // One a column of each condition's range, conditions and columns in order; a column without its context compares
  // the cells' values as they stand.
  std::vector<ContexteConditionFiltre> tabContextes;
  int32_t nGetNbConditions() const { return static_cast<int32_t>(tabConditions.size()); }
  // The condition whose first column that is, or null.
  CConditionFiltre* pclCherche(int32_t nColonne);
  // Removes the condition whose first column that is; false when there is none.
  bool bSupprime(int32_t nColonne);
  // Appends the condition after removing any other whose first column is its own: one condition a column.
  void AjouteCondition(const CConditionFiltre& condition);
  // Whether a row's cells (nColonnes of them) satisfy every condition; a condition on a column beyond them is left
  // out.
  bool bLignePasse(const CCelluleTable* pclCellules, int32_t nColonnes) const;
  // The contexts of the conditions' columns as they are now.
  void PrepareContextes(CChampTable& table);
};
// The options of a table's texts: a rich text cell as plain text; the cells' displayed texts (a masked entry gives
// none) and only the visible columns; multilingual texts in the current language; backslash, tab and line feed
// escaped, and the columns in creation order; no trailing spaces when the application says so. The copies use
// `kTableTextCopy`.
inline constexpr uint32_t kTableTextRichToPlain = 0x01;
inline constexpr uint32_t kTableTextShown = 0x02;
inline constexpr uint32_t kTableTextMultilingual = 0x04;
inline constexpr uint32_t kTableTextEscaped = 0x08;
inline constexpr uint32_t kTableTextTrimSpaces = 0x40;
inline constexpr uint32_t kTableTextCopy =
    kTableTextRichToPlain | kTableTextShown | kTableTextMultilingual | kTableTextTrimSpaces;
// The flags of `CChampTable::EcritCaseACocher`: the column's modification runs; the value is stored as "O" or "N";
// as "1" or "0" (a third state as -1); without either as an integer.
inline constexpr uint32_t kCheckWriteEvent = 0x1;
inline constexpr uint32_t kCheckWriteON = 0x2;
inline constexpr uint32_t kCheckWrite10 = 0x4;
// Filter commands: the operators of a filter's conditions.
inline constexpr int32_t kFilterEqual = 31978;
inline constexpr int32_t kFilterStartsWith = 31979;
inline constexpr int32_t kFilterContains = 31980;
inline constexpr int32_t kFilterEndsWith = 31981;
inline constexpr int32_t kFilterDifferent = 31982;
inline constexpr int32_t kFilterNotStartsWith = 31983;
inline constexpr int32_t kFilterNotContains = 31984;
inline constexpr int32_t kFilterNotEndsWith = 31985;
inline constexpr int32_t kFilterGreater = 31986;
inline constexpr int32_t kFilterGreaterOrEqual = 31987;
inline constexpr int32_t kFilterLess = 31988;
inline constexpr int32_t kFilterLessOrEqual = 31989;
// Between two bounds that the value holds separated by a tab, both included; no default operator.
inline constexpr int32_t kFilterBetween = 32082;
// A selected cell: its row, its column index and a word of the selection, kept sorted by row and column.
struct CelluleSelectionnee {
  int64_t nLigne = -1;
  int32_t nColonne = -1;
  int32_t nMot = 0;
};
// A column of a search over every column: its index, whether marked-up and rich texts are compared on their plain
// text, the combo box whose shown text is compared (null: the cell's text), the mode and the table's sort direction.
struct ColonneRecherche {
  int32_t nColonne = -1;
  int32_t bBalises = 0;
  int32_t bRTF = 0;
  CChamp* pclCombo = nullptr;
  uint32_t nMode = 0;
  int32_t bCroissant = 1;
};
// The modes of a search over every column: the options masked so. Other values than the five modes match always.
inline constexpr uint32_t kTableSearchAllModeMask = 0x10007;
// A title cell that the painter asks about: its column, its kind (`kTitleZoneOwnColumn`: the column's own title,
// without moving to its group's enterable column) and its header row.
struct ZoneTitreTable {
  int32_t nColonne = -1;
  int32_t nGenre = 0;
  int32_t nLigne = -1;
};
inline constexpr int32_t kTitleZoneOwnColumn = 2;
// The states of a title's filter button for the painter: nothing, a normal, hot or pressed title; the button shown,
// hot, or its drop-down open.
inline constexpr int32_t kTitleButtonNone = 0;
inline constexpr int32_t kTitleButtonNormal = 1;
inline constexpr int32_t kTitleButtonHot = 2;
inline constexpr int32_t kTitleButtonPressed = 3;
inline constexpr int32_t kTitleButtonShown = 0x11;
inline constexpr int32_t kTitleButtonShownHot = 0x12;
inline constexpr int32_t kTitleButtonOpen = 0x13;
// A marked cell: its row and its column index.
struct MarqueCelluleTable {
  int64_t nLigne = -1;
  int32_t nColonne = -1;
};
// The options of `CChampTable::bCelluleMarquee`: a cell of a marked column, a cell of a selected row count as marked.
inline constexpr uint32_t kCellMarkCountsColumn = 0x1;
inline constexpr uint32_t kCellMarkCountsRow = 0x2;
// What the zone test answers with its zone: the column (-1 for none), a second index (-1) and a word (0).
struct ResultatZoneTable {
  int32_t nColonne = -1;
  int32_t nSecond = -1;
  int32_t nMot = 0;
};
// The title handed to the test of one title's zones: its column, index and display position, its display state
// (2 the pressed title) and the column's title image, or null.
struct InfoTitreTable {
  CColonne* pclColonne = nullptr;
  int32_t nColonne = -1;
  int32_t nPosition = -1;
  int32_t nEtat = 0;
  void* pclImage = nullptr;
};
// What makes the column object of a column added at run time, for its table and its name: a plain hidden column,
// an attribute bound to a control, or the looper's own.
struct CreateurColonne {
  virtual CColonne* pclCree(CChampTable& table, const wchar_t* pszNom) = 0;

 protected:
  ~CreateurColonne() = default;
};
// An image of the tree tables' expand and collapse signs, with its side at the control's DPI.
struct ImageSigneTable {
  IImagePeintre* pclImage = nullptr;  // one reference, null until loaded (table_tree_images.cpp)
  CParamImage* pclParam = nullptr;    // its strip of states and the state drawn; owned
  int32_t nEtats = 0;                 // 4 for the library's strip, 2 for a picture named by the table
  int32_t nLargeur96 = kTableSignSide96;
  int32_t nHauteur96 = kTableSignSide96;
  int32_t nLargeur = kTableSignSide96;
  int32_t nHauteur = kTableSignSide96;
  CChaine sNom;  // the name it was loaded by; empty: the library's strip
  ImageSigneTable() = default;
  ImageSigneTable(const ImageSigneTable&) = delete;
  ImageSigneTable& operator=(const ImageSigneTable&) = delete;
  ~ImageSigneTable();
  // Lets go of the loaded picture, which the next drawing loads again.
  void Libere();
};
// A column's effective minimum width, at the table's DPI and zoom (table_geometry.cpp).
int32_t nLargeurMinEffective(CChamp& table, const CColonne& colonne, int32_t nZoom);
// The table's row selector band (0 when not shown) and its column header band (0 when not shown), in pixels.
int32_t nLargeurSelecteur(CChampTable& table);
// The client width along the columns: the client height of a transposed table.
int32_t nLargeurTable(CChampTable& table);
// The bounds of a scroll bar over n rows of which `visibles` are shown from `premiere` (the last partly when
// `bPartielle`): its maximum, its page and its position, divided by 100,000 beyond 2,147,483,647 rows.
struct BornesAscenseurLignes {
  int32_t nMax = 0;
  int32_t nPage = 1;
  int32_t nPosition = 0;
};
BornesAscenseurLignes CalculeBornesAscenseurLignes(int64_t n, int64_t premiere, int32_t visibles, bool bPartielle);
int32_t nHauteurBandeTitres(const CChampTable& table);
}  // namespace ox

// One cell of a memory row: its value, its attribute object (made on demand, owned), a state word of the cell
// drawing and editing, and the cell-selected flag that follows the table's list of selected cells. A row's cell
// array holds one per column in column-index order; a change of columns resizes it, keeping the other cells.
struct CCelluleTable {
  CValeur valeur;
  CInfoCellule* pclInfo = nullptr;
  uint32_t nEtat = 0;
  // The selected flag and the measurement share the record's last word, which keeps the record at its 44 bytes.
  int16_t bSelectionnee = 0;
  // Whether the cell's text fits its width: `kCellTextUnmeasured`, `kCellTextFits` or `kCellTextCut`; back to
  // unmeasured whenever the cell's text or its column's width changes (table_tooltips.cpp).
  int16_t nMesureTexte = 0;
};
namespace ox {
// The record of a special row: shown by at least one column, its cells while the records are attached (one per
// column in creation order, null when detached), its table and its kind. Its caption and height are its line's in
// the totals object (`CChampTable::m_totaux`).
struct LigneSpecialeTable {
  int32_t bActive = 0;
  CCelluleTable* pclCellules = nullptr;
  int32_t nNbCellules = 0;
  CChampTable* pclTable = nullptr;
  int32_t nGenre = 0;
};
}  // namespace ox
#if defined(__i386__)
static_assert(sizeof(CCelluleTable) == 44, "a cell record is 44 bytes");
static_assert(sizeof(ox::RowRecord) == 24, "a row record is 24 bytes");
#endif

namespace ox {
// Where the table's header entry stands: the column whose header it covers (-1 none), the header row (-1 the
// column's own header, else a row of the column groups' header) and whether it covers a whole group; the kind of
// filter being entered (0 a search), and whether typed keys may open it.
// Where the table's last menu opened and what it offered: the row under it, whether it opened on a group header,
// the native sub-menu of the columns with the column of each of its options, every native menu's identifiers by
// position, and the values that its value list offered for its column. A command is read back from these lists,
// never rebuilt: the rows or columns may have changed in between.
struct EtatMenuTable {
  int64_t nLigne = -1;
  int32_t bSurGroupe = 0;
  HMENU hColonnes = nullptr;
  std::vector<int32_t> tabColonnes;
  std::vector<std::pair<HMENU, std::vector<UINT>>> tabNatifs;
  int32_t nColonneValeurs = -1;
  std::vector<std::wstring> tabValeurs;
};

struct SaisieEnteteTable {
  bool bAffichee = false;
  int32_t nColonne = -1;
  int32_t nLigneEntete = -1;
  bool bGroupe = false;
  int32_t nGenre = 0;
  bool bFrappeSaisie = false;
  bool bFrappeInhibee = false;
};
}  // namespace ox

// The table: the list box's rows (records `ox::RowRecord` whose data word points to the row's cell array and whose
// object word points to its row attributes), the columns in creation order and their display order, the sort and
// in-place editing state, the ten special rows of the totals, the column header band, the options of its
// description and the state of its automatic features. It draws through `CPeintreTable` and takes its messages
// through `CControleurTable`. A column's index is its place in the column array; its display position its place in
// the display order.
//
// The members are grouped by what they are for. Operations that the derived tables replace are virtual; those
// whose bodies are still to come and that would be virtual, or that replace an operation of the list box, are not
// declared yet (docs/glossary.md, "Table", lists them).
class CChampTable : public CChampListe,
                    public ox::HoteEditeurEnPlace,
                    public ITireRafraichir,
                    public ox::KeyRouting,
                    public ox::TableLiee {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampTable();
  ~CChampTable() override;

  // ---- The object: identity, creation, companions, zoom and DPI (table.cpp)
  // The table's own properties (table_header.cpp for the header height).
  OX_PROPERTY_TABLE
  int32_t nGetType() const override { return ox::kTableType; }
  int32_t nGetIdTexteType() const override { return ox::kTableKindText; }
  HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  CElementStyleTable* pclGetStyleTable() const;
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CPeintreTable* pclGetPeintreTable() const;
  CControleurTable* pclGetControleurTable() const;
  CChampTable* pclGetChampTable() override { return this; }
  // ---- The table of a control shown in its rows that totals a column's values (table_value_link.cpp)
  bool bAccepteColonne(int32_t nColonne) override { return bIndiceColonneValide(nColonne); }
  // The column of the control of that name in the table's window, -1 when it shows in no column of this table.
  int32_t nColonneDuChamp(const wchar_t* pszNomChamp) override;
  bool bGetValeurCellule(int32_t nColonne, int64_t nLigne, CValeur& valeur) override;
  void PrepareSomme(int32_t nColonne, CValeur& somme) override;
  bool bLitTexteColonne(int32_t nColonne, const CValeur& texte, CValeur& valeur) override;
  void RafraichitLigne(int64_t nLigne) override { RafraichitLigne(nLigne, -1, 0); }
  CChamp* pclGetChampSousPoint(int32_t x, int32_t y) override;
  // The table's interface object, `CInterfaceChampTable` (table_interface.cpp).
  void* OXTHISCALL pclCreeInterface() override;
  void ChangeEchelle(const stEchelle& changement) override;
  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;
  // Once the window exists: the height at opening, and what the remembered options and features bring.
  void OnFenetreCreee() override;
  // The images' sides at the control's DPI (16 at 96 dpi, rounded as MulDiv rounds).
  void AppliqueDpiImages();
  // Loads the two tree images when not loaded yet: each by the name that the style element's first or second text
  // gives, in two states half its width wide, or the library's strip of four 16-pixel states
  // (table_tree_images.cpp).
  void ChargeImagesArbre();
  // The pictures of the style's row frames (selection, hover and the row's own picture) that are image frames:
  // the table becomes their owner, which loads them now and again whenever their name changes; and lets them go.
  // The table owns the header frame as well, whose theme and pictures load through it.
  void ChargeImagesCadresLignes();
  void LibereImagesCadresLignes();
  // Lets both go and loads them again from the style's names.
  void RechargeImagesArbre();
  // A tree image, loaded: 0 the first (the marks, the nodes' pictures and the row details' button), 1 the second.
  // Its picture is null when neither its name nor the library's strip loads.
  ox::ImageSigneTable& ImageArbre(int32_t nImage);
  // True when some digitizer is ready: the table's window then gives up the pen service's window property.
  static bool bNumeriseurPret();

  // ---- Columns: creation by kind, adding, the change of columns, removal (table_columns.cpp)
  // Kind 23 makes a `CColonneTable`, kind 40 a `CColonneConteneur`, every other kind a plain `CColonne` of that
  // kind. The caller takes the only reference; null when the cell control cannot be made.
  virtual CColonne* pclCreeColonneParType(const wchar_t* pszNom, int32_t nGenre);
  // Adds a column at the end of both arrays (its display position is its index), every row getting an empty cell
  // for it; from another thread than the window's, the window's thread adds it.
  void AjouteColonne(CColonne* pclColonne);
  // The column at the end of both arrays, the rows' cells grown by one; the table holds the caller's reference once
  // it is added. False, with nothing changed, when memory runs out.
  bool bAjouteColonneAuxTableaux(CColonne* pclColonne);
  // What follows the columns once one went in at a column index: the totals' cells, the header's layouts.
  void MetAJourApresAjoutColonne(int32_t nColonne);
  // Makes a column of that kind, titles it with its name and adds it; null when it could not be made.
  CColonne* AjouteNouvelleColonne(const wchar_t* pszNom, int32_t nGenre);
  // Deletes the column at an index, every row losing its cell; from another thread, on the window's thread.
  bool bSupprimeColonne(int32_t nColonne);
  // Everything that a change of columns resets: the anchor row, the new-row record, the mouse column, the
  // unnumbered columns of a window that has an origin, and a bound table's rows.
  void PrepareChangementColonnes();
  void SupprimeColonnesNonNumerotees();
  // A bound table's rows, which the binding reads again for the new columns; memory rows keep theirs.
  void VideLignesColonnes();
  // Once the columns are set, a bound table whose rows a change of columns dropped reads them again from its source,
  // with its first visible row, its selection and its caret row as they were.
  void RelitLignesLieesApresColonnes();
  struct PlaceLignesLiees {
    bool bEnAttente = false;
    int64_t nPremiere = 0;
    int64_t nCurseur = -1;
    std::vector<int64_t> selection;
  };
  PlaceLignesLiees m_placeLignesLiees;
  // Above 0 while an attribute column is added and attached: the rows are read again once it is attached.
  int32_t m_nRelectureLieeRetenue = 0;
  // A column out of both arrays, the rows losing its cell, without any preparation. False, with nothing changed,
  // when memory runs out.
  bool bRetireColonne(int32_t nColonne);
  int32_t nGetNbColonnes() const { return m_nNbColonnes; }
  // The column at an index; the caller checks the index (`bIndiceColonneValide`).
  CColonne* pclGetColonne(int32_t nColonne) const { return m_tabColonnes[nColonne]; }
  bool bIndiceColonneValide(int32_t nColonne) const { return nColonne >= 0 && nColonne < m_nNbColonnes; }
  // The numbered columns: those that the description writes.
  int32_t nGetNbColonnesDecrites() const;
  // The index of the column shown at a display position, -1 outside.
  int32_t nGetColonneAffichee(int32_t nPosition) const;
  // The cell of a column in a row's cell array, and a row's cell array (null without one).
  static CCelluleTable* pclGetCelluleTableau(CCelluleTable* pclCellules, int32_t nColonne) {
    return pclCellules + nColonne;
  }
  CCelluleTable* pclGetCellulesMemoire(int64_t nLigne);
  // A row's cell array, one empty cell per column (or `nNombre` cells), and its release (null is allowed).
  CCelluleTable* pclNouvellesCellules(int32_t nNombre = -1) const;
  static void LibereTableauCellules(CCelluleTable* pclCellules);
  // The change of columns from another thread: the window's thread serves only the requests that this process
  // registered for them (`ox::nEnvoieRequete`).
  LRESULT TraiteDemandeColonne(UINT nMessage, WPARAM wParam, LPARAM lParam);

  // ---- Description record (table_description.cpp)
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  // The list box's part, then the table's; the reader raises 10014 or 10084 on a version out of range and 10011
  // on a size or count beyond the bytes that remain.
  void EcritDescription(CFluxMemoire& flux);
  bool bLitDescription(CFluxMemoire& flux);
  // The special-row block (inside the table's block), the break block and the pull-to-refresh record.
  void EcritLignesSpeciales(CFluxMemoire& flux);
  void LitLignesSpeciales(CFluxMemoire& flux);
  // A looper keeps its break levels in its own block: its table part holds none of their bytes.
  virtual void EcritRuptures(CFluxMemoire& flux);
  virtual void LitRuptures(CFluxMemoire& flux);
  // A description places the zones' controls from the top of the zones' stack, the table keeps each from the top
  // of its own zone: a zone's top in that stack at 96 dpi, and every zone's controls moved by it, down into the
  // stack (`nSens` 1) or back up into their zones (-1).
  int32_t nGetPositionPile96(int32_t nNiveau, bool bEntete);
  // The height that the stack keeps between the last header and the innermost footer, at 96 dpi: none for a table.
  virtual int32_t nGetHauteurEntreEntetesEtPieds96() { return 0; }
  void RecaleChampsZones(int32_t nSens);
  void EcritTirerRafraichir(CFluxMemoire& flux);
  void LitTirerRafraichir(CFluxMemoire& flux);
  // The special-row captions that the description keeps.
  const CChaine& sGetLibelleLigneSpeciale(int32_t nGenre) const { return m_totaux.sLibelle(nGenre); }

  // ---- Column geometry, state and cell-control settings
  int32_t nGetIndiceColonne(CColonne* pclColonne);
  // ---- Cell drawing
  // A cell's attribute object, never made here: null for a negative row, a bad column or a row without cells.
  // `pclCellules`, when given, is the row's cell array (table_attributes.cpp).
  CInfoCellule* pclGetInfoCellule(int64_t nLigne, int32_t nColonne, CCelluleTable* pclCellules = nullptr);
  // The attributes that drawing uses for a cell of a row's cell array: the cell's own, else its column's, else
  // null (table_attributes.cpp).
  CInfoCellule* pclGetInfoCelluleEffective(CCelluleTable* pclCellules, int32_t nColonne);
  // The cells of the blank row that the painter draws for a new row, made once (table_attributes.cpp).
  void PrepareCellulesVides();
  // Whether every cell of a row holds an empty text; a row without cells is empty (table_attributes.cpp).
  bool bLigneVide(int64_t nLigne);
  // The matches of a search in a cell's displayed text, kept in its attributes (made for a match), and their sum
  // over a row's visible columns; an empty search clears the cell's and finds none (table_attributes.cpp).
  int32_t nSurligneCellule(int64_t nLigne, int32_t nColonne, const DescRechercheTexte& recherche);
  int32_t nSurligneLigne(int64_t nLigne, const DescRechercheTexte& recherche);
  // Hands the column that draws the cell the cell's search highlight, or none, when the cell is drawn on screen or
  // printed; any other drawing leaves the column as it is (table_attributes.cpp).
  void DonneSurlignageCellule(int64_t nLigne, int32_t nColonne, CColonne& dessin, ox::CellDrawing mode);
  // The rows' step of the list's search: the row's cells, through `nSurligneLigne` (table_attributes.cpp).
  int32_t nChargeImageLigne(int64_t nLigne, const RequeteRecherche& requete) override;
  // A cell's record: null for a negative column or a row without cells (table_attributes.cpp).
  CCelluleTable* pclGetCellule(int32_t nColonne, int64_t nLigne, int32_t bArbre);
  // ---- Column focus, events, linked values and prepared texts
  void AfficheColonne(int32_t nColonne);
  // Starts editing the cell of a column in the current row in a way of `bSaisieAutorisee`, or moves the editing to
  // it; false when refused (table_column_focus.cpp).
  bool bEditeCellule(int32_t nColonne, int32_t nFacon);
  // ---- Column cell values, widths and background images
  // The table's blank input row, which the first write turns into a row (table_rows.cpp).
  bool bEstLigneSaisie(int64_t nLigne);
  // Whether the input row shows; a looper shows it on its own terms.
  virtual bool bLigneSaisieVisible();
  void SetLigneSaisie(bool bLigne);
  // The row being added to a bound table's source: none until the bound tables add rows in place.
  bool bEstLigneEnAjout(int64_t nLigne);
  // The rows that the list lays out are the table's whole count (`nGetNbLignesTotal`).
  int64_t nGetNbLignesAffichage() override;
  // An empty row gets a new row after it, which is answered; an empty row is deleted (false) or kept (true).
  int64_t nCreeLigneSiVide(int64_t nLigne);
  bool bSupprimeLigneSiVide(int64_t nLigne);
  // ---- Container column
  // ---- Container column rows: loading, fitting, drawing and input
  // Hands a control the attributes of the cell of (row, column) for modes 1 and 5 (other modes do nothing): the
  // cell's own text and background colours, or the control's own colours given for a cell that sets none
  // (table_container_table.cpp).
  void AppliqueAttributsCellule(int64_t nLigne, int32_t nColonne, CChamp* pclChamp, int32_t nMode,
                                const ox::CouleursPropres& propres);
  // The table's own handling of a child's attribute property; true when it took the value. No property is the
  // table's own here: every one the library knows goes to the child's setter, so the answer is false.
  bool bAppliqueAttributSpecial(CChamp* pclChamp, int32_t nPropriete, const CValeur& valeur);
  // Whether the table sizes its cells to their content. No table of this library does yet: false.
  bool bContenuSuivi() const { return false; }
  // Whether the picture of a cell that an image loading in the background shows is ready: no conversion of the
  // cell runs; `PlanifieChargementImage` starts the cell's conversion for that image control
  // (table_cell_value_task.cpp).
  bool bImageCelluleChargee(int64_t nLigne, int32_t nColonne);
  void PlanifieChargementImage(int64_t nLigne, int32_t nColonne, CChampImage* pclImage);
  // An image control that loads its pictures in the background takes the picture of the cell of (row, column) only
  // once the table holds it: meanwhile it shows that it loads, and the table converts the cell. True when the control
  // is such an image (given the value or waiting for it), false for any other control, which the caller gives the
  // value (a container column's child, a looper's control bound by its value or its picture).
  bool bDonneImageLigne(CChamp* pclChamp, int64_t nLigne, int32_t nColonne, const CValeur& valeur);
  bool bValideCellule();
  // Whether the row being edited may be left for another: the edited cell is left with its checks, then the row's
  // own checks and exit event; true when no row is edited (table_cell_editing.cpp).
  bool bQuitteLigne(int64_t nLigne, int64_t nCible);
  // Whether an edit-mode table with no editor open may leave its current row for the target row of a press: the
  // row's checks, exit event and write run (`bValideSortieLigne`); true when nothing is left (no editor-less
  // edit-mode table, no current row, the same row, no such row) (table_cell_editing.cpp).
  bool bValideSortieSansEditeur(int64_t nCible);
  // The same before a navigation key (an arrow, a page key, Home or End, with Ctrl or not) moves the current row of
  // such a table; true for any other key (table_cell_editing.cpp).
  bool bValideSortieAvantTouche(uint32_t nTouche, bool bCtrl);
  // The row that Page Down (or Page Up) takes the current row to, as the list's page move finds it.
  int64_t nLigneCiblePage(bool bSuivante);
  // Whether a page up without a row count scrolls the records (the caret then stays).
  bool bPageHautSansFinPossible();
  // The last row in view once a page down from this view has scrolled, laid out from its new first row.
  int64_t nDerniereLigneApresPageBas(int32_t p);
  // For each attribute column of a row host bound to the rows' internal controls: stores the bound control's value
  // into the row's internal control (mode 0) or loads the bound control from it (mode 1, which makes the row the
  // loaded row, -1 for none); the count of internal controls handled (table_container_table.cpp).
  void EchangeControlesInternes(int64_t nLigne, int32_t nMode, int32_t* pnNombre, CHoteZoneRepetee& hote);
  int64_t nGetLigneControlesInternes() const { return m_nLigneControlesInternes; }
  // A left press on a control of a container column's cell (column index): the column takes it as it takes one on
  // its cells, while the column stands as the one whose control the table hands the press to; the press that the
  // column sends on to the control goes on as the control's own (table_editor_host.cpp).
  void TraiteClicCellule(int32_t nColonne, CChamp* pclChamp, UINT nMessage, WPARAM wParam, LPARAM lParam,
                         LRESULT& nResultat, bool& bTraite);
  // The column whose cell control the table is handing a press to, -1 outside such a press.
  int32_t nGetColonneClicControle() const { return m_nColonneClicControle; }
  // ---- Row-host interface of the container column
  // When the current row is shown, scrolls across so that a control of a container column, placed in the current
  // row's cell, comes into view (table_container_table.cpp).
  void AfficheControleLigneEnCours(CChamp* pclChamp);
  // Whether the table is bound to a variable or to data through a source that it names (table_container_table.cpp).
  bool bEstLieeSource();
  // The attribute column that keeps, row by row, property p of a child of a container column, made for that column
  // (table_container_table.cpp); -1 and null when there is none.
  CColonne* pclAjouteAttributColonne(CColonne* pclConteneur, CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice);
  CColonne* pclGetAttributColonne(CColonne* pclConteneur, CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice);
  // A left press on a child of a container column's cell in the current row goes on to that child, the container
  // placed over the cell; false when no child is under the point (table_container_table.cpp).
  bool bClicEnfantConteneur(const ox::MouseEvent& evenement);
  // The blank input row becomes a row of its own, which is answered (-1 when none could be made); the editing goes
  // on in it (table_container_table.cpp).
  int64_t nTransformeLigneAjout(int64_t nLigne);
  // The row just made from the blank input row becomes a row like the others: the whole table is drawn again (the
  // new input row shows below it) and the selection's change is told. False when the table went away meanwhile or
  // its window closed (table_container_table.cpp).
  bool bValideLigneAjout(int64_t nLigne);
  // A control that shows a cell (a container column's value child) validated it: the row is drawn again, and a table
  // that writes its cells to its source at once writes that cell (table_container_table.cpp).
  void ValideCelluleParControle(int64_t nLigne, int32_t nColonne);
  // Delivers a column's event; true only when the table's window is still there, its current row unchanged and its
  // in-place editing still on (table_container_table.cpp).
  bool bDeclencheEvenementColonne(int32_t nColonne, int32_t nEvenement);
  // ---- Rows: records whose data word is the row's cell array, freed and copied with their cells (table_rows.cpp)
  void LibereLigne(ox::RowRecord& ligne, int32_t nMode) override;
  void CopieLigne(const ox::RowRecord& source, ox::RowRecord& destination) override;
  // A row's cell array: a memory row's, or an attached special row's; null without one.
  virtual CCelluleTable* pclGetCellulesLigne(int64_t nLigne);
  // The cells of a row word (a record's data word): the word itself in the table; the tree tables keep a node
  // there, which holds the cells.
  virtual CCelluleTable* pclCellulesMot(void* pMot) { return static_cast<CCelluleTable*>(pMot); }
  // The row word of a new row from its cells (the caller's array passes to the word): the cells themselves in the
  // table; a tree table makes the row's node, linked at its insertion point. Null when it cannot be made, the
  // cells then freed.
  virtual void* pclCreeMotLigne(CCelluleTable* pclCellules, int64_t nLigne) {
    (void)nLigne;
    return pclCellules;
  }
  // A row word takes new cells; the former ones are freed.
  virtual void RemplaceCellulesMot(ox::RowRecord& ligne, CCelluleTable* pclCellules);
  // A memory row takes cells read again from its record, in its row word (a tree table's node stays the row's), and
  // is drawn again; without the row, the cells are freed.
  void RemplaceCellulesLigne(int64_t nLigne, CCelluleTable* pclCellules);
  // Hooks of the filter: before a stored row is kept in the rows shown, and after the shown rows changed (the
  // filter applied, every stored row put back). Nothing in the table; a tree table keeps its links in step.
  virtual void AvantLigneGardeeFiltre(const ox::RowRecord& /*ligne*/) {}
  virtual void ApresChangementLignesFiltre() {}
  // ---- Table, tree-table and looper row elements (table_rows.cpp, table_row_heights.cpp)
  // The row element of a 1-based index (type 53), handed out as its interface object with its only reference; null
  // with the row error in `pclErreur` for a row that does not exist.
  void* pclGetElementLigne(int64_t nIndice, CXError* pclErreur) override;
  // A control that keeps a row height of its own besides the table's: not the table.
  virtual bool bHauteurLigneDistincte() { return false; }
  // A row's height through a row element: `kTableRowHeightAdjust` lays the rows out again at once,
  // `kTableRowHeightBase` makes it the row's initial height too, `kTableRowHeightKeepControls` leaves the
  // container columns' children alone.
  void DefinitHauteurLigne(int64_t nLigne, int32_t nHauteur, uint32_t nDrapeaux);
  // The rows laid out again and the scroll position kept after a row's height changed by `nDifference` pixels.
  void HauteurLigneChangee(int64_t nLigne, int32_t nHauteur, int32_t nDifference);
  // A row's height in pixels: a special row's own, or the ordinary one, with the pixel of the grid line below it
  // (mode 0) or without it (mode 1); and its whole height, or the height of its cells alone, without the grid line
  // and the expanded detail below them (`kTableRowHeightCells`). Collapsed rows have height 0.
  int32_t nGetHauteurLigne(int64_t nLigne, int32_t nMode);
  int32_t nGetHauteurLigneTotale(int64_t nLigne, int32_t nMode);
  // The rows' geometry gives a hidden row no room, as the painter draws none, and a shown one its grid line.
  int32_t nHauteurLigne(int64_t nLigne) override;
  // A row's own height, without its grid line: 0 for a hidden row.
  virtual int32_t nHauteurLigneSimple(int64_t nLigne);
  virtual void SetCouleurFondLigne(int64_t nLigne, uint32_t nCouleur);
  // The row as one value: the cells' texts joined by tabs, all columns (options 0) or the visible columns' displayed
  // texts (any other options).
  virtual void GetValeurLigne(int64_t nLigne, CValeur& resultat, uint32_t nOptions);
  // ---- Cell elements (table_elements_cells.cpp)
  bool bCelluleSelectionnee(int64_t nLigne, int32_t nColonne, int32_t nArgument);
  bool bColonneSelectionnee(int32_t nColonne);
  void CalculeLigneSpeciale(int32_t nColonne, int64_t nLigne);
  // The column's cell control, while the table edits this row in place, takes the cell's text colour again.
  void MetAJourEditeurCellule(int64_t nLigne, int32_t nColonne);
  // The column shown right after a column, -1 after the last one.
  int32_t nGetColonneSuivante(int32_t nColonne);
  // The table as a hierarchical table: null for a plain table.
  virtual CChampTableHierarchique* pclCommeTableHierarchique() { return nullptr; }
  // The table as a looper: null for every other table. The breaks ask it (a bound looper keeps its breaks).
  virtual CChampTable* pclCommeZoneRepetee() { return nullptr; }
  // Whether the row-selector band is shown: the style's band option; a looper never shows one.
  virtual bool bSelecteurAffiche();
  // The row whose parity gives a row its stripe: the row itself; a tree table's place of the row among the rows it
  // shows, so that the rows of collapsed branches do not break the stripes.
  virtual int64_t nLigneAlternance(int64_t nLigne) { return nLigne; }
  // The value stored in a cell: a memory row's, a special row's; null when the cell has none.
  const CValeur* pclGetValeurCellule(int32_t nColonne, int64_t nLigne, int32_t nMode);
  // A cell whose state was written: the column's state counts as forced, the row is redrawn.
  void RafraichitCellule(int64_t nLigne, int32_t nColonne);
  void RafraichitEditeur();
  void SelectionneCellule(int64_t nLigne, int32_t nColonne);
  void DeselectionneCellule(int64_t nLigne, int32_t nColonne);
  // ---- Cell display value (table_elements_cells.cpp)
  // The value as the cell shows it, a text (or an empty value of the column's type for a cell without value).
  void AfficheValeurCellule(int64_t nLigne, int32_t nColonne, CValeur& resultat);
  // The text of a total of a kind in a column, with the mask of totals of its kind (`CTotauxTable::GetTexte`).
  void TexteLigneSpeciale(int32_t nGenre, int32_t nColonne, const CValeur& valeur, CChaine& sTexte);
  // ---- Reloading through the binding (table_binding_reload.cpp)
  // Reads the rows again through the existing binding, with the refresh flags of the list; an error of the source
  // goes into the record when one is given, else the table raises it. A memory table has nothing to reload.
  void RechargeDepuisLiaison(uint32_t nOptions, CXError* pclErreur, intptr_t nArgument);
  // Browses the source in the order of an item and fills the table again, the item and its order becoming the
  // browse item; nothing happens when they are those recorded while a sort column is set, unless
  // `ox::kBrowseAgain` is given. False when the source refused the browse: the order recorded stays the one before.
  bool ParcourtSource(const wchar_t* pszRubrique, bool bCroissant, uint32_t nOptions, CXError* pclErreur);
  // ---- Table control object
  // The column that takes up the width left over, -1 for none; an invalid index is ignored.
  void SetColonneEtiree(int32_t nColonne);
  // A cell's value, converted by its column; a looper also finds its lines again when a value moves a group.
  void SetValeurCellule(int32_t nColonne, int64_t nLigne, const CValeur& valeur) override;
  // The column under a point through the zone test: the zone, and the column in `nColonne`.
  int32_t nGetColonneEnPoint(int32_t x, int32_t y, int32_t& nColonne);
  int32_t nGetColonneCelluleEnPoint(int32_t x, int32_t y);
  // A looper has no column at any position.
  virtual int32_t nGetColonneEnX(int32_t x, int32_t y, int64_t nLigne);
  RECT rcGetColonne(int32_t nColonne, uint32_t nDrapeaux);
  RECT rcGetLigneSansRuptures(int64_t nLigne);
  // The looper answers its own permission: the extent option when transposed, and the blocked members.
  virtual bool bLignesRedimensionnables();
  // The cell under the pointer changed: its column's title is drawn again.
  void SetCelluleSurvolee(int32_t nColonne, int64_t nLigne);
  RECT rcGetCellule(int64_t nLigne, int32_t nPosition, const RECT* pRect);
  // A cell's record as it is stored: `pclGetCellule` without the pending new row (table_attributes.cpp).
  CCelluleTable* pclGetCelluleStockee(int32_t nColonne, int64_t nLigne);
  // The table's left press in the rows, which the controller hands it with the point in client coordinates.
  void OnBoutonGaucheEnfonce(ox::MouseEvent& evenement);
  // A drop-down's press while the pointer rests on its grip: the drop-down's resizing starts; false, and nothing
  // done, in any other mouse state.
  bool bAppuiPoigneeDeroulante(int32_t x, int32_t y);
  // The release that ends a drop-down's resizing: the pointer is over the grip again; false in any other state.
  bool bRelacheRedimensionDeroulante();
  // The ordinary click of a press: the list's row selection (unless a cell is edited), then in edit mode the
  // cell's in-place editing, then a container column's control; false when the table or its window went.
  bool bClicOrdinaire(int64_t nLigne, int32_t nColonne, ox::MouseEvent& evenement);
  // A derived table's own share of a press on a cell, asked before the cells' controls: true when it took it.
  // The table takes none.
  virtual bool bAvantClicCellule(int64_t /*nLigne*/, int32_t /*nColonne*/, ox::MouseEvent& /*evenement*/) {
    return false;
  }
  // The tree tables' share of the keys, of the left press and of the double click, asked before the table's own
  // handling: true when they took the event. The table takes none.
  virtual bool bToucheArbre(const ox::KeyEvent& /*evenement*/) { return false; }
  virtual bool bBoutonEnfonceArbre(const ox::MouseEvent& /*evenement*/) { return false; }
  virtual bool bDoubleClicArbre(const ox::MouseEvent& /*evenement*/) { return false; }
  // The least of the header's press and move that the title gestures need: a press on a title starts its move (or
  // its sort at the release), a move with a pressed title follows it (states 3 and 4); true when taken.
  bool bBoutonGaucheEnfonceEntete(int32_t nZone, int32_t nColonne, int32_t x, int32_t y);
  bool bSourisDeplaceeTitrePresse(int32_t x, int32_t y);
  // A left double click on the header band at a point of the screen: a border fits the widths, a title's button
  // opens its filter menu; true when taken.
  bool bDoubleClicEntete(int32_t nZone, int32_t nColonne, int32_t x, int32_t y);
  // A right release on the header band at a point of the screen: the menu of the zone released on; always taken.
  void BoutonDroitRelacheEntete(int32_t nZone, int32_t nColonne, int32_t x, int32_t y);
  // A right press in the rows at a point of the client area: before the context menu, the row (or the cell, when the
  // table selects cells) under the pointer is selected and the table takes the focus; `bTraite` is set when nothing
  // else may follow the press.
  void BoutonDroitEnfonce(int32_t x, int32_t y, bool& bTraite);
  // A right release in the rows: whether the table's context menu may open there (not over a column whose control
  // names a context menu of its own).
  bool bMenuContextuelPermis(int32_t x, int32_t y);
  // A double click in the rows: a row that has a detail opens or closes it; true when taken.
  bool bDoubleClic(int32_t x, int32_t y);
  void DoubleClic(int32_t x, int32_t y) override;
  // The capture goes to the table while its header's menu button is pressed.
  bool bPrendCapture() override;
  virtual int64_t nGetDerniereLigne();
  RECT rcGetBlocNonAncre(int64_t nLigne, int32_t x, int32_t y, int32_t nHauteur, uint32_t nDrapeaux);
  int32_t nGetLargeurAffichageCellule(int32_t nColonne, int64_t nLigne);
  // The row-height setter of the control interface: options `kTableRowHeightRedraw`, `kTableRowHeightBase`,
  // `kTableRowHeightKeepControls` (table_row_heights.cpp).
  virtual void SetHauteurLigne(int64_t nLigne, int32_t nHauteur, uint32_t nOptions);
  // The height kept for an ordinary row given a height in pixels: out of the list's zoom and DPI, so that the row
  // shows at it and follows the zoom from there (`ox::nHauteurLigneHorsEchelle`); the looper, whose lines follow no
  // list zoom, keeps it at 96 dpi alone.
  virtual int32_t nHauteurLigneGardee(int32_t nPixels);
  // Availability of the automatic menu's features (table_menu.cpp); a derived table may answer otherwise.
  virtual bool bColonnesMasquables();
  virtual bool bGrapheDisponible();
  virtual bool bImpressionDisponible();
  virtual bool bOptionDisponible(int32_t nIdentifiant);
  virtual bool bTotauxDisponibles();
  // ---- Cell tooltips (table_tooltips.cpp): the tooltip follows the pointer over the cells and shows a column's
  // tooltip text, or the whole text of a cell whose text is cut off; the control's own tooltip text is the table's.
  const CChaine& sGetBulle() const { return m_sBulleAffichee; }
  bool bAUneBulle() const { return !m_sBulleAffichee.bVide(); }
  void SetBulleAffichee(const wchar_t* pszTexte) { m_sBulleAffichee.Affecte(pszTexte ? pszTexte : L""); }
  // The text that the window's tooltip shows for the table: the one the table chose for the pointer's place.
  const wchar_t* pszGetBulleAffichee() const override;
  void AppliqueBulleAffichee(int32_t nMode);
  void MetAJourBulle(int32_t nColonne, int64_t nLigne, int32_t x, int32_t y, uint32_t nOptions);
  void AfficheBulleTexteTronque(int64_t nLigne, int32_t x, int32_t nColonne);
  void MesureTexteCellule(CCelluleTable* pclCellules, int32_t nColonne, int64_t nLigne);
  void GetRectangleBulle(RECT& rect);
  void GetRectangleCellule(RECT& rect, int64_t nLigne, int32_t nColonne);
  // Every cell of a column, or of the whole table for -1, is measured again before its next truncated-text tip.
  void OublieMesuresTexte(int32_t nColonne);
  // ---- The tooltips of the elements drawn inside cells (table_cell_tooltips.cpp): the message hook passes the mouse
  // messages on, once the control has handled them, to the element under the pointer.
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override;
  void RelaieBulleElement(UINT nMessage, WPARAM wParam, LPARAM lParam);
  // The element whose tooltip shows, only compared; null for none.
  CElementDessineCellule* m_pclElementBulle = nullptr;

  CChaine m_sBulleAffichee;       // the text handed to the control's tooltip
  int32_t m_nColonneBulle = -1;   // the column whose tooltip text is shown, -1 for none
  int32_t m_nRestaureBulle = -1;  // the column whose filter summary shows; the own text comes back at the next move
  int64_t m_nLigneBulleTronquee = -1;  // the cell whose whole text is the tooltip
  int32_t m_nColonneBulleTronquee = -1;
  int64_t m_nLigneSansBulle = -1;  // no truncated-text tip again on this row until the pointer leaves it
  void CopieColonne();
  void MesureLigne(CContexteDessin& contexte, int64_t nLigne, int32_t* pnLargeurs);
  int32_t nMesureCellule(CContexteDessin& contexte, int64_t nLigne, int32_t nColonne, int32_t nColonne2,
                         CStyleTexte* pclStyle, const CValeur& valeur);
  // The drag of a column's border: its start at a border's display position, and each move, which sends the
  // window the new width (private message 0x6CF).
  void DebutRedimensionnementColonne(int32_t nPosition, int32_t x, int32_t y);
  void RedimensionneColonneGlisse(int32_t x, int32_t y);
  // The drag of a row's lower border: its start on the row, each move (the height follows the pointer, never below
  // 3 pixels), and Escape, which gives the row back the height it had at the press.
  void DebutRedimensionnementLigne(int64_t nLigne, int32_t x, int32_t y);
  void RedimensionneLigneGlissee(int32_t x, int32_t y);
  void AnnuleRedimensionnementLigne();
  int32_t nGetLargeursNonAncrees(int32_t& nAvant);
  // ---- Row and cell styles
  // The row style of a row, the odd-row style when the row's low word plus the odd-row offset is odd; not counted.
  CStyleTexte* pclGetStyleLigne(int64_t nLigne);
  // The effective style of a cell (the cell array of its row or null, its row, its column index, whether it is
  // drawn selected), merged from the row, selected-row, column and attribute styles; counted for the caller, who
  // releases it (`nLibereReference`). Null without a style element.
  CStyleTexte* pclGetStyleCellule(CCelluleTable* pclCellules, int64_t nLigne, int32_t nColonne, bool bSelectionnee);
  // ---- Special rows (table_special_rows.cpp)
  // The kind of a special row number, -1 for any other row; exactly the ten special row numbers are special.
  static int32_t nGetLigneSpeciale(int64_t nLigne);
  static bool bEstLigneSpeciale(int64_t nLigne) { return nGetLigneSpeciale(nLigne) >= 0; }
  bool bLigneSpecialeExiste(int64_t nLigne) const { return nGetLigneSpeciale(nLigne) >= 0; }
  ox::LigneSpecialeTable* pclGetLigneSpeciale(int64_t nLigne);
  // The caption of a kind, empty outside 0 to 9; a kind outside them is not set.
  const wchar_t* pszGetLibelleLigneSpeciale(int32_t nGenre) const;
  void SetLibelleLigneSpeciale(int32_t nGenre, const wchar_t* pszLibelle);
  // The totals switched on (the records attached, with one empty cell per column) or off (their cells freed), and
  // shown or not; the table is redrawn when it has a window.
  void SetTotauxActifs(bool bActifs);
  void SetTotauxAffiches(bool bAffiches);
  void AttacheLignesSpeciales();
  void DetacheLignesSpeciales();
  // Some visible column shows a total that the program did not set: the table computes its totals.
  bool bTotauxCalcules();
  // The totals area: shown, and hidden; both false when the table computes no totals or reads its source directly.
  bool bZoneTotauxAffichee();
  bool bZoneTotauxMasquee();
  // A kind's record is in use: attached, and shown by some column that may show it (a text column only counts and
  // shows the custom kinds).
  bool bLigneSpecialeUtilisee(int32_t nGenre);
  // Moves the iterated row to the next special row in use: false past the last one.
  bool bLigneSpecialeSuivante();
  int32_t nGetHauteurLigneSpeciale(int32_t nGenre);
  // The totals area kept at the bottom of the rows: its two lines and each total row in use; 0 when the table shows
  // no computed totals there.
  int32_t nGetHauteurZoneTotaux();
  // The rows that fit in a height leave the totals area out of it.
  int64_t nNbLignesDansHauteur(int32_t nHauteur, int64_t nPremiere, bool& bPartielle) override;
  // The totals area in client coordinates, empty when there is none; and its redrawing (table_totals_painter.cpp).
  RECT rcGetZoneTotaux();
  void RedessineZoneTotaux();
  // ---- Column navigation, lookup and layout services (table_services.cpp)
  // The visible columns at the lowest and the highest display positions, -1 when none is visible.
  int32_t nGetPremiereColonneVisible() const;
  int32_t nGetDerniereColonneVisible() const;
  // The frozen flag of the column shown first; false without columns.
  bool bPremiereColonneFigee();
  // The first column, in creation order, of that name (case ignored); -1 when none.
  int32_t nChercheColonne(const wchar_t* pszNom) override;
  bool bBoutonMenuTitres();
  // One row per line of the text (lines end at CR LF, values at tabs): appended when `nDepart` is -1, else inserted
  // from that row on, one below the other (a table kept sorted puts each at its sorted place). Answers the number of
  // rows that went in, 0 for an empty text; `pnPremiere`, when given, the row where the first line now stands (-1 for
  // none); `pvPlaces`, when given, where each line that went in now stands; `pvRefusees`, when given, the lines (by
  // their order in the text) that the table refused.
  int64_t nAjouteLignesTexte(const wchar_t* pszTexte, int64_t nDepart, int64_t* pnPremiere = nullptr,
                             std::vector<int64_t>* pvPlaces = nullptr, std::vector<int64_t>* pvRefusees = nullptr);
  // The list's window styles, with the children clipped out of the table's painting.
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  // A child by name: the table itself (modes other than 0 and 4), a column, a column's cell control when the table
  // offers them as children (`m_bCellulesEnfants`, modes other than 0), and outward in mode 2.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  // Drawing suspended or resumed for the table and the cell controls of its columns alike.
  void SetSuspendu(bool bSuspendu) override;
  // The end of a suspended animated change: the table is drawn again whole, nothing of its window validated, and its
  // drawing and its cell controls' resume.
  void RedessineApresAnimation(int32_t nGenre, bool bImmediat) override;
  // The table shows through in its own ways as well: rows without colours over a background that lets the parent
  // through, highlighted rows drawn by a picture frame, a picture frame of its own, or a table that redraws fully.
  bool bTransparenceParticuliere() override;
  // After the list's, the table's three row fonts and its columns' cell controls take the DPI; columns that filled
  // the width before keep filling it.
  void AppliqueDPI() override;
  // ---- Painting, scrolling and other overrides (table_overrides.cpp)
  // A row marked for a later fill is filled now and loses its mark; false when the row does not exist or its fill
  // fails. A row without the mark, and every row of a bound table, is ready as it is.
  bool bPrepareLigne(int64_t nLigne, uint32_t nOptions);
  // The i-th selected row, as the list answers it; in a memory table a marked row is filled first, and -1 answers a
  // fill that fails.
  int64_t nGetLigneSelectionnee(int64_t i) override;
  // Whether some column has a set of sub-elements of its own.
  bool bColonneAvecSousElements();
  // No drag of the rows while the edit of a rich-text cell holds selected text.
  bool bPeutCommencerGlisser(POINT point) override;
  // The table's check box and progress bar styles given to the controls of its columns of those kinds; with 1, only
  // its check box and combo columns take them (table_column_styles.cpp).
  void AppliqueStylesColonnes(int32_t nCasesEtCombosSeuls);
  // Takes the look of another table, the table part of its style element copied: with option bit 0 its row styles and
  // line height too (the rows are laid out again); without it the table keeps its own row, odd-row and selected-row
  // styles and line height and takes only their colours. The check box and combo columns take the new look.
  void CopieStyle(CChampTable& source, uint32_t nOptions);
  virtual void StyleCopie(CChampTable&) {}  // after CopieStyle's own copy: what a derived table takes more
  // After the control's own colour, the colours of the table's style: the backgrounds and texts of the row, odd-row
  // and selected-row styles, then its further colours (the default colour and no colour add nothing).
  void AjouteCouleurs(CListeCouleursPalette& liste) override;
  // The table's progress bar style given to its first progress bar column.
  void AppliqueStyleJauges();
  // A row's redraw: a special row of the active totals, a table with merged cells and the forced row of the
  // iteration redraw the whole table; the edited row redraws its cell controls too.
  void RedessineLigne(int64_t nLigne, uint32_t nMode) override;
  // The content scrolled by pixels, or redrawn whole while the table redraws fully or its scrolling is locked.
  void DefilePixels(int32_t dy) override;
  // The strip of a column, with its part of the totals area when the totals are shown.
  void RedessineColonne(int32_t nColonne, uint32_t nMode);
  // Some row on display has a text in that column with the escape marker ESC "C".
  bool bColonneAvecMarqueEchappement(int32_t nColonne);
  // A search of the window's texts: the list's own (caption and rows), then every column's cell control's, and the
  // header band's height computed again.
  int32_t nRechercheTexte(RequeteRecherche& requete) override;
  // The whole table invalidated, and while a cell is edited in place the cell controls that have a window too.
  void InvalideTout(int32_t nEnfants, uint32_t nDrapeaux) override;
  // An invalidation of the table's window; while `InvalidationsRetenues` holds, it is kept to be made when that ends.
  void Invalide(const RECT* pRect, uint32_t nDrapeaux) override;
  // The table's frame refresh, then the same for every column control that has a window of its own.
  void ExecuteRafraichissementCadre() override;
  using CChamp::InvalideTout;
  // The first row shown, and the pixel offset of the first row: the edit controls of the current row follow.
  void SetPremiereLigneVisible(int64_t nLigne, uint32_t nDrapeaux) override;
  void SetDecalagePixel(int32_t nDecalage, bool bRedessine) override;
  // The iterated row moved on: a marked row of a table in memory must be filled first.
  bool bLigneSuivanteParcours() override;
  // The cell controls that the table offers as children enter and leave the name indexes of its ancestors; the
  // columns are no controls, and the table's own lookup finds them.
  void IndexeEnfantsDans(CConteneurChamps& conteneur) override;
  void DesindexeEnfantsDans(CConteneurChamps& conteneur) override;
  // The columns' cell controls, in no container, enter and leave the table's window with it.
  void SetFenetreMere(CChamp* pclFenetre) override;
  // ---- Columns added at run time and built from a data source
  // A column built elsewhere (a clone) takes one more reference, goes in, and gets its windows.
  void AjouteColonneExistante(CColonne* pclColonne);
  void InsereColonneExistante(CColonne* pclColonne, int32_t nPosition);
  CColonne* InsereNouvelleColonne(const wchar_t* pszNom, int32_t nGenre, int32_t nPosition);
  // A copy of one of the table's columns under a new name, made from the source's description and placed after the
  // numbered columns, with its windows; from another thread, on the window's thread. Null when the source is not
  // the table's or the copy could not be made. The table holds the copy.
  CColonne* pclCopieColonne(CColonne& source, const wchar_t* pszNom);
  // A column goes in at a column index (0 to the count) and is shown at that display position, the others keeping
  // their order; another thread's call is the window thread's (private message 0x751 with the position + 1).
  void InsereColonne(CColonne* pclColonne, int32_t nPosition);
  void AttacheFenetreColonne(CColonne* pclColonne);
  void TermineAjoutColonne(CColonne* pclColonne);
  void SupprimeColonnesAuto(bool bGenereesSeules);
  // A new data source name: the columns' links and the browse item of a table of a variable follow it.
  void SetNomSource(const wchar_t* pszNom);
  // The sources of a source name's levels, level 0 first: a plain table's whole name is its one level.
  virtual std::vector<CChaine> SourcesNiveaux(const wchar_t* pszSource) const;
  // A data source given as a text: the part before the first "." names the source (table_overrides.cpp). Always true.
  bool bSetSourceTexte(const wchar_t* pszTexte);
  void ChangeSource(const wchar_t* pszSource) override { SetNomSource(pszSource); }
  // The table's own binding text, by which a table reads its records without its columns' links: a plain table
  // keeps none (empty); the hierarchical table keeps the one of its node source.
  virtual const wchar_t* pszGetTexteLiaison() { return L""; }
  // The per-row step of a multi-level source that rebinds the tree column to the row's level: a plain table has
  // no levels and binds nothing (false); the hierarchical table does.
  virtual bool LieColonneArbreNiveau(int64_t /*nLigne*/, const CValeur& /*valeur*/, int32_t /*nOption*/) {
    return false;
  }
  // The name of the source that a row's records come from (-1: the table's own): a plain table has a single
  // source; the hierarchical table names the source of the row's level.
  virtual const wchar_t* pszGetSourceLigne(int64_t /*nLigne*/) { return pszGetSourceNom(); }
  // The column index that the table designates to its columns, -1 for none: a plain table designates none, the
  // hierarchical table its tree column.
  virtual int32_t nGetColonneDesignee() { return -1; }
  // The columns of a source's description, one for each item and each element of an array item, named "_COL1",
  // "_COL2"... and bound to the items, after the columns went (only the "_COL" ones with
  // `ox::kSourceColumnsKeepOthers`); the options `ox::kSourceColumns...` choose the items and the titles
  // (table_source_columns.cpp).
  void CreeColonnesDescription(IDescriptionSource& description, uint32_t nOptions);
  // The column of an item (its element `nElement` from 1 for an array, else 0), the `nColonne`-th built: false when
  // the item's type has no column.
  bool bCreeColonneRubrique(int32_t nColonne, IRubriqueDescription& rubrique, int32_t nElement, uint32_t nOptions);
  // Builds the columns of a source from its description and fills the table from it (table_source_fill.cpp); the
  // options are those of the columns and `ox::kSourceFill...`. A failure raises its `CXError`: error 10039 without
  // a data context; an unknown source leaves the table as it was.
  void RemplitDepuisSource(const wchar_t* pszNom, uint32_t nOptions);
  // ---- Cell properties and merged cells
  // A cell's own value of a property, kept in its attribute object (table_cell_properties.cpp); false when the
  // cell has none, with `valeur` unchanged. Storing an empty text as the input mask gives the column's back.
  bool bGetProprieteCellule(int32_t nPropriete, int64_t nLigne, int32_t nColonne, CValeur& valeur);
  void SetProprieteCellule(int32_t nPropriete, int64_t nLigne, int32_t nColonne, const CValeur& valeur);
  // The edited row's cell of a column given again to the column's editing control (a container column's children
  // take the whole row, the focused one too).
  void RafraichitEditionColonne(int32_t nColonne);
  bool bCelluleCouverteGauche(int64_t nLigne, int32_t nColonne);
  bool bCelluleCouverteHaut(int64_t nLigne, int32_t nColonne);
  bool bCelluleFusionneeBas(int64_t nLigne, int32_t nColonne);
  bool bLigneEnFusionVerticale(int64_t nLigne);
  bool bFusionVisibleAGauche(int64_t nLigne, int32_t nColonne);
  // The merges (table_merges.cpp): a cell merged across columns is as wide as the displayed columns it covers,
  // one merged downwards as high as the rows it covers; a covered cell answers 0 while its merge shows.
  int32_t nGetLargeurCellule(int64_t nLigne, int32_t nColonne, CCelluleTable* pclCellules);
  int32_t nGetHauteurCellule(int64_t nLigne, int32_t nColonne);
  // The first cell of the merge that covers a cell, up the rows and left along the display order; a cell that no
  // merge covers is its own. The rectangle of that whole merge, in client coordinates, even when its first row is
  // above the first one shown.
  void GetOrigineFusion(int64_t& nLigne, int32_t& nColonne);
  RECT rcGetCelluleFusionnee(int64_t nLigne, int32_t nColonne);
  // The row under a point, a point on a cell merged downwards giving the merge's first row.
  int64_t nGetLigneEnPoint(int32_t x, int32_t y) override;
  void AppliqueProprieteControle(CChamp* pclChamp, int32_t nColonne, int32_t nPropriete, const CValeur& valeur);
  bool bAppliqueProprieteVide(CChamp* pclChamp, int32_t nPropriete, const CValeur& valeur);
  // ---- Automatic column widths
  void RedessineZoneDonnees();
  bool bColonneTriable(int32_t nColonne);
  void AjusteLargeursColonnes(bool bDepuisSource, bool bColonnesAjusteesSeules);
  bool bGetLargeursOptimales(void* pclContexteExecution, CValeur& valeur, int32_t nNombre);
  void MesureTitresColonnes(int32_t* pnLargeurs);
  // The width that a column's title needs in one line: its text, the title margin, the frame's borders and, for a
  // column that sorts, the arrow's room.
  int32_t nMesureTitre(CContexteMesureEcran& contexte, int32_t nColonne);
  // Whether a column's title shows whole in its header: in its width, or in the lines of a header that grows
  // with its wrapped titles. An empty title, or one that another title swallows, always does.
  bool bTitreTientEntete(int32_t nColonne);
  // The table's data context: its binding's once it is bound, else the one that it finds through its window.
  CContexteQF* pclContexteSource();
  // The widths raised to the values of a source's first records, read through that context.
  bool bMesureSurSource(int32_t* pnLargeurs, CContexteQF* pclContexte);
  bool bMesureEnregistrementsSource(const wchar_t* pszSourceName, const wchar_t* pszItemName, int32_t* pnLargeurs,
                                    CContexteQF* pclContexte);
  int32_t nMesureValeurSource(CContexteDessin& contexte, int32_t nColonne, CContexteQF* pclContexte,
                              const wchar_t* pszSourceName);
  void RepartitLargeurRestante(int32_t* pnLargeurs, bool bColonnesAjusteesSeules);
  int32_t nGetNbColonnesVisibles();
  int32_t nGetNbColonnesAjustables();
  // ---- Column, cell and row geometry
  int32_t nGetLargeurTotale();
  int32_t nGetLargeurPlage(int32_t nPremierePosition, int32_t nPositionFin, uint32_t nDrapeaux);
  RECT rcGetColonneAvecTitre(int32_t nColonne);
  RECT rcGetColonneInitiale(int32_t nColonne);
  RECT rcGetZoneDonnees();
  RECT rcGetTitreColonne(int32_t nColonne);
  int32_t nGetLargeurInitialeTotale();
  RECT rcGetLigne(int64_t nLigne);
  RECT rcGetBandeBas();
  RECT rcGetSousDerniereLigne();
  bool bDerniereLigneVisible();
  // Takes out of the clip the cells of a row (in the given row rectangle, else the row's own) from a display
  // position on that are anchored (or, with `ox::kTableClipUnselected`, not selected); answers the clip as it was
  // before, for the caller to restore and delete, or null when nothing was taken out.
  HRGN ExclutCellulesClip(CContexteDessin& contexte, int64_t nLigne, int32_t nPremierePosition, uint32_t nDrapeaux,
                          const RECT* pLigne = nullptr);
  void DessineFocusLigne(CContexteDessin& contexte);
  int32_t nGetColonneEnY(int32_t x, int32_t y, int64_t nLigne);
  // The list's row under a point, without the merges: in a transposed table, the strip under x among those shown.
  int64_t nGetLigneListeEnPoint(int32_t x, int32_t y);
  // `bSansMinimum`: the column's own setter waived its minimum width.
  void SetLargeurColonne(int32_t nColonne, int32_t nLargeur, bool bSansMinimum = false);
  // A column's width at the current zoom, clamped to its minimum (mode 1, the stretching column's fit: at least 4);
  // a hidden column only stores it (table_column_widths.cpp).
  void ChangeLargeurColonne(int32_t nColonne, int32_t nLargeur, int32_t nMode, bool bSansMinimum = false);
  // The layout follows a shown column's new width: the stretching column shown after it takes up the difference, or
  // the columns on its right slide over and only the strip at the moved border is drawn again.
  void AppliqueLargeurColonne(int32_t nColonne, int32_t nLargeur);
  // Tells the columns displayed after a display position (-1: every one) that they moved.
  void NotifiePositionColonnesApres(int32_t nPosition);
  bool bCompenseColonneEtiree(int32_t nColonne, int32_t nNouvelle, int32_t nAncienne, bool bSeule);
  // After a column's visibility or line mode changed: the rows counted again and, with `bHauteurs`, their heights.
  void RafraichitApresChangementColonne(bool bHauteurs, int64_t nIndication);
  // A text memo column that waits for its first value shows rich text once a value is one.
  void DecideTexteRiche(CColonne& colonne, const CValeur& valeur);
  // ---- Horizontal layout, scrolling and column lookup (table_layout.cpp)
  int32_t nGetLargeurFigee();
  int32_t nGetLargeurColonnes(bool bAvecPartieFigee);
  int32_t nGetLargeurVisible();
  void CalculeDefilementHorizontal();
  // The widths across without bringing the bar up to date.
  void CalculeLargeursDefilement(int32_t nLargeurClient) override;
  // The columns decide whether the bar across is needed (`bBesoinAscenseurHorizontal`), unless transposed.
  bool bLargeurContenuDepasse(int32_t nLargeur) override;
  // Brings the horizontal bar up to date with the columns when their widths or the table's changed it.
  void SuitAscenseurColonnes();
  struct EtatAscenseurColonnes {
    bool bBesoin = false;
    int32_t nDefilable = -1;
    int32_t nVisible = -1;
    int32_t nLargeurClient = -1;
  };
  EtatAscenseurColonnes m_etatAscenseurColonnes;
  bool m_bSuitAscenseurColonnes = false;
  // ---- The scroll bars of a table shown across (table_transposed_bars.cpp)
  // Shown across (never a combo box's drop-down), the bar across carries the rows and the upright bar the columns (a
  // looper's rows across); otherwise the list's bars are kept.
  bool bBarresEchangees();
  // Shown across, what the upright bar scrolls down the height: its whole extent and the part in view (the columns'
  // scrollable and visible widths; a looper's rows across and its client height).
  virtual void GetDefilementTravers(int32_t& nDefilable, int32_t& nVisible);
  // Shown across, whether something is out of view down a height of nHauteur: the columns' test.
  virtual bool bAscenseurTraversActif(int32_t nHauteur);
  // Shown across and scrolled by rows, the bar across's maximum, page and position: the table's rule for its rows
  // (a looper's with several rows a line counts whole lines).
  virtual ox::BornesAscenseurLignes BornesLignesTransposees();
  // Both bars shown or hidden as needed, with their ranges, pages and thumbs.
  void MetAJourAscenseursTransposes();
  bool bAscenseurVerticalNecessaire(int32_t nHauteur) override;
  void DemandeMajAscenseurVertical() override;
  void AppliqueMajAscenseurVertical() override;
  void MetAJourAscenseurHorizontal() override;
  void MetAJourAscenseurVertical() override;
  void PlacePositionHorizontale() override;
  void PlacePositionVerticale() override;
  // The rows' range, page and thumb on the bar across.
  void PlaceAscenseurLignesTransposees();
  // ---- Scrolling a transposed table (table_transposed_scrolling.cpp)
  // A scroll code of the horizontal bar (`SB_LINELEFT`...; the thumb's 16-bit position in the high word of
  // `nPosition`): the rows, which stand side by side, scroll; both bars then show where the table stands.
  void DefileLignesTransposees(int32_t nCode, int32_t nPosition);
  // A scroll code of the vertical bar: the columns, stacked from the top, scroll by pixels.
  void DefileColonnesTransposees(int32_t nCode, int32_t nPosition);
  // Transposed, the rows follow each other across the width (never in a combo box's drop-down list).
  bool bDispositionHorizontale() override { return m_bTransposee != 0 && !bEstDeroulanteOuPopup(); }
  bool bColonneVisibleEntierement(int32_t nColonne);
  void* pclGetInterfaceColonne(int32_t nColonne);
  // The table's own window, or a window that some column's cell control recognises.
  bool bEstFenetreDe(HWND hWnd) override;
  // The focus is in the table's own window or, while a cell is edited in place, in a column's cell control.
  bool bAFocus() override;
  // The rows moved sideways by d pixels, the frozen part left in place and the header band following; drawn again
  // whole where moving the pixels would show a wrong picture.
  void DefilePixelsHorizontal(int32_t dx, int32_t nHaut) override;
  bool bBesoinAscenseurHorizontal(int32_t nLargeur);
  bool bBesoinAscenseurApresDelta(int32_t nDelta);
  int32_t nGetNbLignesTotaux();
  int32_t nGetNbLignesTotauxVisibles(int64_t nPremiere, int32_t nPartielle, int32_t nVisibles);
  // Nothing of the old picture is kept when the width changes (the height when transposed) while the header band is
  // shown and the columns follow the table's width: the titles and the cells move.
  void CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                           RECT& source) override;
  // A row moved or two rows swapped by the list, the edit controls of a cell edited in place placed again after.
  void DeplaceLigne(int64_t nDe, int64_t nA, bool bMontre) override;
  void EchangeLignes(int64_t nLigneA, int64_t nLigneB, bool bMontre) override;
  // Both rows are memory rows that the list can move.
  bool bDeuxLignesMemoire(int64_t nLigneA, int64_t nLigneB) const;
  // The list's row numbers, then the table's own: the edited row and the rows of the selected cells, which stay
  // sorted.
  void RenumeroteLignes(ox::RowRenumbering pfnNouvelle, const void* pContexte) override;
  // The edit controls of the current row placed again (mode 0, or a mode of the placement), under the guard that
  // tells the width notifications that they are being placed.
  void ReplaceControlesEdition(int32_t nMode);
  // The list's caret setter, then the edit controls over the new row; no row ends the editing unless the move is
  // quiet (`ox::kCaretQuiet`).
  void SetLigneCurseur(int64_t nLigne, uint32_t nDrapeaux) override;
  // ---- Column resizing and cursor states (table_resizing.cpp)
  void SetCurseur(int32_t nEtat);
  using CChamp::SetCurseur;
  bool bGereCurseur(int32_t nCodeZone);
  bool bAppliqueCurseurSouris(int32_t nZone) override { return bGereCurseur(nZone); }
  void AppliqueAncrage(int32_t nNouvelleLargeur, int32_t nMode);
  using CChamp::AppliqueAncrage;
  bool bRepartitionAncrage(int32_t nDelta, int32_t& nPoidsTotal, int32_t& nReparti, int32_t& nSigne, int32_t& nReste);
  void AjusteColonneEtiree(int32_t nColonne);
  bool bAColonnesAjustables();
  // When its window is created at its described width, columns that miss the client width by a few pixels are
  // brought to it through the anchored columns, and the anchoring starts from that width.
  void AjusteColonnesCreation();
  bool bColonnesTiennent(int32_t nLargeur, int32_t nDisponible);
  // The stretching column, or -1: none, hidden, with anchored columns beside it, at a zoom, or in a window shown
  // for the editing of its layout unless the options carry `ox::kTableStretchInEditedWindow`.
  int32_t nGetColonneEtiree(uint32_t nOptions);
  // The table stands in a window shown for the editing of its layout (a table with no window is in none).
  bool bDansFenetreEditee();
  // The table's size change: the list's, then the data area, the stretching column and the anchored columns.
  void RedimensionneTable(int32_t dx, int32_t dy, int32_t nMode);
  void CadreModifie(int32_t dx, int32_t dy) override;
  // A new origin: when x changed, the anchored columns (and the stretching one) take their widths as their
  // anchoring references, and the move is remembered at 96 dpi.
  void SetReferencePosition(int32_t x, int32_t y, uint32_t nDrapeaux) override;
  // ---- Column header band (table_header.cpp)
  // The band's height: computed, stored, and the band's bottom (its right when transposed) set from its top; with
  // `bRedessine`, a changed height lays the table out again and redraws it.
  virtual void MajHauteurEntete(bool bRedessine);
  // The height that the forced height, the slanted titles, the planning columns, the header grid or the titles on
  // several lines ask for, in pixels; and one line of the band: the style block's header line height at the DPI.
  int32_t nCalculeHauteurEntete();
  int32_t nGetHauteurLigneEntete();
  // The lines that a column's title takes in its width (1 to 5), 0 when the title is not measured.
  int32_t nGetNbLignesTitre(int32_t nColonne);
  // The style block's values that the band reads: shown, titles on several lines, the header text style and the
  // header's visual kind (24 themed, 17 and 18 two other kinds). A looper shows no titles.
  virtual bool bEnteteAffichee();
  bool bTitresMultilignes();
  CStyleTexte* pclGetStyleEntete();
  int32_t nGetGenreEntete();
  // A column's header with the following columns that continue it (their header-spanning flag), 0 for a column of
  // zero width; and its title's width: zoomed, over the columns that it spans, 0 when the previous title swallows it.
  int32_t nGetLargeurEnteteEtendue(int32_t nColonne);
  int32_t nGetLargeurTitre(int32_t nColonne);
  // The drawing state of a column's header cell, and the title frame's state and image for a column (-2, a group
  // title, matches no column).
  int32_t nGetEtatCelluleEntete(int32_t nColonne, bool bEnfonce);
  void AppliqueEtatCadreTitre(CCadreImages& cadre, int32_t nColonne, bool bInactif);
  // Draws the band into the window, or invalidates it when it cannot be drawn at once.
  virtual void DessineBandeEntete();
  // The band's rectangle in the coordinates of the control's outer corner (the band lies in the non-client area,
  // above the rows, on their left when transposed).
  RECT rcGetZoneTitres();
  // The context-menu button at the end of the band (above the vertical scroll bar when it is shown), in the same
  // coordinates; empty when the band has no room for it.
  RECT rcGetBoutonMenu();
  // The band with the menu button when it is shown: what the band's drawing may cover.
  RECT rcGetZoneBandeEtBouton();
  // The band is kept out of the client area, and drawn with the frame.
  void RetireBandesCadre(RECT& rc) override;
  void PeintNonClient(HDC hdc, int32_t x, int32_t y) override;
  // The layout of the titles on several lines, made on first use when `bCree`; and whether the titles are drawn
  // through it (more than one line).
  CDispositionTitres* pclGetDispositionTitres(bool bCree);
  bool bTitresDisposes();
  // The title layout takes the lines, merges and texts of the header grid read with the description, so that its
  // group titles are drawn and answer the pointer.
  void AppliqueGrilleEntete();
  // The title layout lets the header grid go: one line of plain titles.
  void RetireGrilleEntete();
  // The header grid changed through its cells or its interface: while it is shown, the title layout takes it
  // again and the band is laid out and drawn again.
  void MajGrilleEntete();
  // Shows the header grid's lines above the titles, or the plain titles alone, and lays the band out again.
  void SetGrilleEntete(bool bGrille);
  // ---- Zones under the pointer (table_zones.cpp)
  // The zone code (`ox::kTableZone...`) at a point in client coordinates, with its column in `resultat`.
  virtual int32_t nGetZone(int32_t x, int32_t y, ox::ResultatZoneTable& resultat);
  int32_t nGetZoneTitres(int32_t x, int32_t y, ox::ResultatZoneTable& resultat);
  bool bZoneTitreColonne(const ox::InfoTitreTable& info, int32_t& nZone, int32_t x, int32_t y, const RECT& rect);
  // The title walk in display order, along y when transposed.
  int32_t nGetZoneTitresEnOrdre(int32_t x, int32_t y, ox::ResultatZoneTable& resultat);
  int32_t nGetZoneGroupesColonnes(ox::ResultatZoneTable& resultat, int32_t x, int32_t y);
  // The last visible column that a title cell of the layout spans to the right (`nColonne`, its own, when none).
  int32_t nGetDerniereColonneTitre(const CCelluleTitre& cellule, int32_t nColonne);
  bool bDansTitreIncline(int32_t x, int32_t y, int32_t nColonne);
  bool bTitreInclineDeborde(int32_t nColonne);
  bool bBordureLigne(int32_t x, int32_t y, int64_t& nLigne);
  bool bBordureLigneTransposee(int32_t x, int32_t y, int64_t& nLigne);
  bool bBordureColonne(int32_t x, int32_t y, int32_t& nPosition);
  bool bBordureColonneTransposee(int32_t x, int32_t y, int32_t& nPosition);
  // ---- Automatic row heights (table_row_heights.cpp)
  // Fits a row to its multi-line cells (column -1: all columns), within its largest height. Flags:
  // `kTableFitWhileIterating` allows it while the rows are iterated, `kTableRowHeightKeepControls` is passed on.
  virtual void AjusteHauteurLigne(int64_t nLigne, uint32_t nDrapeaux, int32_t nColonne);
  // Sets a row to the height that its cells need, within its largest height: the double click on its bottom border.
  void AjusteHauteurLigneAuContenu(int64_t nLigne);
  void RecalculeHauteursLignes(int32_t nMode);
  // What a burst of recomputations leaves to do once: the rows laid out again, the scroll bar and the table redrawn.
  void TermineDispositionLignes();
  int32_t nGetHauteurNecessaire(int64_t nLigne, int32_t nColonne, uint32_t nDrapeaux, int32_t nMax);
  int32_t nGetHauteurTexteCellule(int64_t nLigne, int32_t nColonne, uint32_t nDrapeaux, int32_t nMax,
                                  CCelluleTable* pclCellules);
  int32_t nGetHauteurMaxLigne(int64_t nLigne);
  bool bLigneAvecTexteGras(int64_t nLigne);
  int32_t nGetHauteurLigneTexte();
  int32_t nGetHauteurEdition(CChamp* pclChamp);
  // ---- Searching rows (table_search.cpp)
  // The keys of a search over a sorted range: columns, their directions and the values searched, `nCles` of each.
  struct CleRechercheTable {
    const int32_t* pnColonnes = nullptr;
    const int32_t* pnCroissant = nullptr;
    int32_t nCles = 0;
    const CValeur* pValeurs = nullptr;
  };
  // The first row from `nDepuis` whose cell of the column matches the value by the options (`ox::kTableSearch...`),
  // -1 for none.
  virtual int64_t nCherche(const CValeur& valeur, int32_t nColonne, uint32_t nOptions, int64_t nDepuis,
                           CXError* pclErreur);
  int64_t nChercheLineaire(const wchar_t* pszTexte, int32_t nColonne, uint32_t nOptions, int64_t nDepuis);
  int64_t nChercheLineaireValeur(const CValeur& valeur, int32_t nColonne, uint32_t nOptions, int64_t nDepuis);
  // The binary search of a sorted column for a text or a value (the other null).
  using CChampListe::nChercheDichotomie;
  int64_t nChercheDichotomie(const wchar_t* pszTexte, const CValeur* pValeur, int32_t nColonne, uint32_t nOptions);
  // The index's answer for an exact search: true when it answered, the row (or -1) in `nLigne`.
  bool bChercheParIndex(const wchar_t* pszTexte, int32_t nColonne, uint32_t nOptions, int64_t& nLigne);
  int32_t nCompareTexteCellule(const wchar_t* pszTexte, int32_t nColonne, int64_t nLigne);
  int32_t nCompareValeurCellule(const CValeur& valeur, int32_t nColonne, int64_t nLigne);
  int32_t nCompareCles(const CleRechercheTable& cles, int64_t nLigne);
  int64_t nChercheParCles(const CleRechercheTable& cles, uint32_t nOptions, int64_t nPremiere, int64_t nFin);
  // The combo box's search of a row that begins with the text; with `bReessaie` the last letter is tried in the
  // other case too. The row found becomes the current one.
  using CChampListe::nChercheTexte;
  int64_t nChercheTexte(const wchar_t* pszTexte, int32_t nColonne, bool bReessaie);
  // The text of a cell as the search compares it, its leading spaces skipped.
  void GetTexteCelluleCherchee(int32_t nColonne, int64_t nLigne, uint32_t nOptions, CChaine& sTexte);
  // An RTF text replaced by its plain text, as the table's hidden rich-text editor reads it. False, the text left
  // as it was, when it is no RTF or no editor could read it.
  bool bTexteBrutDeRTF(CChaine& sTexte);
  bool bColonneComboRecherche(int32_t nColonne);
  // Frees the index without forbidding it: the rows moved or went.
  void OublieIndexRecherche();
  // ---- Refreshing a changed row (table_row_refresh.cpp)
  // The list's row refresh: the row, a column (-1 for all) and options `ox::kTableRefresh...`. Not reentrant: a
  // refresh that its own steps cause only redraws.
  void NotifieLigneModifiee(int64_t nLigne, uint32_t nDrapeaux) override;
  void RafraichitLigne(int64_t nLigne, int32_t nColonne, uint32_t nOptions);
  void EtapesRafraichitLigne(int64_t nLigne, int32_t nColonne, uint32_t nOptions);
  // The totals of the special rows are due again: one message 0x742 at most is posted.
  void DemandeRafraichissementLignesSpeciales();
  void RafraichitColonnesLigne(int64_t nLigne, int32_t nColonne);
  void RecalculeControlesCellules(int64_t nLigne);
  // The search index hears of a changed row: an inserted one moves the rows after it, a change of the indexed
  // column's cell alone keeps it, any other change forbids it.
  void MajIndexRechercheLigne(int64_t nLigne, int32_t nColonne, uint32_t nOptions);
  // The cells' display events: each column's control that has code for the display of a cell runs it with the
  // cell as its current object, the cell's attributes first given back their first values (table_row_refresh.cpp).
  void NotifieAffichageLigne(int64_t nLigne) override;
  void NotifieAffichageCellule(int64_t nLigne, int32_t nColonne);
  // The same for a column whose control is known to have the code.
  void LanceAffichageCellule(int64_t nLigne, int32_t nColonne);
  // Whether the control of column c has code for the display of a cell.
  bool bCodeAffichageCellule(int32_t nColonne);
  bool bCodeAffichageLignes() override;
  // The embedded controls' attributes go from one row record to the other, the source's left without.
  void TransfereControlesCellules(ox::RowRecord* pclSource, ox::RowRecord* pclCible);
  // Gives the embedded controls of a row a state (with a filter, only those of that owner); the last one's former
  // state in `*pnPrecedent`.
  void ActiveControlesLigne(int64_t nLigne, int32_t nEtat, int32_t* pnPrecedent, CChamp* pclFiltreProprietaire);
  // Makes a row the one whose embedded controls are active (-1 for none).
  void SetLigneControlesActifs(int64_t nLigne);
  int64_t nGetLigneControlesActifs() const { return m_rafraichissement.nLigneControlesActifs; }
  // The progress plannings of the planning columns hear of the rows that go, change places, move, are numbered
  // again or filtered: their items name the rows they belong to (table_planning_rows.cpp).
  void SupprimeLignePlannings(int64_t nLigne);
  void EchangeLignesPlannings(int64_t nLigne, int64_t nLigne2);
  void DeplaceLignePlannings(int64_t nDepuis, int64_t nVers);
  void IndexePlannings(bool bConstruit);
  void NotifiePlanningsFiltre(bool bAvant);
  void RafraichitPlanningsLigne(int64_t nLigne, int32_t nColonne, uint32_t nOptions, CXError* pclErreur);
  void ReinitialiseInfoCellule(int64_t nLigne, int32_t nColonne);
  // ---- Other table operations
  // Appends a row (its cells empty) and answers it; -1 for a bound table. `nOptions` are the list's add options.
  int64_t nAjoute(uint32_t nOptions);
  using CChampListe::nAjoute;
  void TermineSaisieCellule(int32_t nArgument);
  // A row from a text cut at its tabs, one value per column (table_rows.cpp). The row is laid out and redrawn at
  // once unless `kAddCountOnly` is among the options, which leaves that to the caller.
  int64_t nAjouteLigneTexte(const wchar_t* pszTexte, uint32_t nOptions);
  // A row of one value per column, in creation order, laid out and redrawn as a text's (table_rows.cpp).
  int64_t nAjouteLigneValeurs(const CValeur* pValeurs, uint32_t nOptions);
  int64_t nAjouteLigneTexteW(const wchar_t* pszWideText, uint32_t nOptions);
  // ---- The fill from a source named by text (table_progressive_fill.cpp)
  // The first `nNombre` records of the source as rows (every record for 0), each column taking the item it is
  // linked to. Raises an error when the table has no data context. A fill that the table notes (`bNote`) keeps its
  // source, so that its fill timer reads on from it; a fill that it does not note leaves that timer's fill alone.
  void RemplitDepuisSourceNommee(const wchar_t* pszSource, int32_t nNombre, bool bNote = true);
  // Keeps the step and starts the fill timer that reads the records after them; false when no timer was set.
  bool bDemarreAllerLigne(int32_t nPas);
  void ArreteRemplissage();
  // One tick of the fill: up to a step of further records (one for a negative step, every one left for 0); the
  // timer stops at the source's end or at a row that cannot be added.
  void EtapeRemplissage();
  bool bRempliProgressivement() const { return m_nMinuterieRemplissage != -1; }
  // Deletes the row of a 32-bit number, sign-extended (table_rows.cpp).
  void SupprimeLigne32(int32_t nLigne);
  // The columns that the language numbers, those its functions leave out of the numbering apart; the n-th of them
  // from 0, null past them.
  int32_t nGetNbColonnesNumerotees();
  CColonne* pclGetColonneNumerotee(int32_t nN);
  // The description of an item of the table's source, for a table whose rows are not in memory: asked of the
  // table's data context, counted for the caller; null without a source name, an item name or a context
  // (table_data_source.cpp).
  IRubriqueQF* pclGetDescriptionRubrique(const wchar_t* pszRubrique);
  // A new row's cells of the columns linked to a currency column: each that the row leaves empty takes the amount
  // of the column that names it, converted into its own currency (table_control_values.cpp).
  void CompleteValeursLiees(const CValeur* pValeurs, int64_t nLigne);
  // A currency column's amount goes to the column that its edit names, in that column's currency, in the list's
  // forced row (else the current row), and on along the links until it comes to a column it went through (the
  // chain of their names, the sending column's first when none is given).
  void RemplitValeurLiee(int32_t nColonne, const CValeur& valeur, const wchar_t* pszChaine = nullptr);
  // An amount in a currency goes to a currency column's cell of the forced row (else the current row) in the
  // column's own currency, and on to the column linked to it with the chain; a column without a conversion takes
  // nothing.
  void SetMontantColonne(int32_t nColonne, const CValeur& montant, uint16_t nDevise, const wchar_t* pszChaine);
  void AppliqueStyleEdition(int64_t nLigne, int32_t nColonne);
  void FormateValeurColonne(int32_t nColonne, const CValeur& valeur, const wchar_t* pszMasque, CChaine& sTexte);
  // A row made of an element of the browsed variable: with `bEnTexte`, its member named as the search source is the
  // row's text when it has one; otherwise each linked column reads its item's member and each other column gives
  // its current value, added as values or, with `bEnTexte`, as their text (table_rows.cpp).
  bool bAjouteLigneDepuisSource(IElementVM* pclElement, bool bEnTexte) override;
  // A row whose first cell holds the value, the others empty (table_rows.cpp).
  int64_t nAjouteLigneValeur(const CValeur& valeur);
  // A table whose rows are not in memory keeps them through a reset that the program asks for; with the selection
  // reset, totals in view are computed again (table_row_access.cpp).
  void ReinitialiseValeur(int32_t nMode) override;
  // A table takes the states 0 to 5; 5 is kept by the table, the control behaving as in state 1
  // (table_properties.cpp).
  bool bEtatValide(int32_t nEtat);
  void SetEtat(int32_t nEtat) override;
  int32_t nGetEtatTable();
  bool bEditionHorsSaisie();
  bool bFondAvecTexte();
  // ---- Colours, fonts and the memory figure of the table's own properties (table_properties.cpp)
  // The background of the row and alternate-row styles; read back when both are alike, else 0.
  void SetCouleurFond(uint32_t nCouleur) override;
  uint32_t nGetCouleurFond();
  // The font goes to the item, selection, row and alternate-row styles; a colour that is set becomes the
  // background of the item and both row styles.
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  // The titles are drawn slanted: an angle is set and the table is not transposed.
  bool bAngleTitreActif();
  int32_t nGetTailleMemoire(uint32_t nDrapeaux) override;
  // The text colour's reset: every row's cells and every column lose their own cell attributes.
  void SupprimeAttributsCellules();
  // Rows shown as columns or back, laid out again; the two scroll bars' modes change places with the axes.
  void SetTransposee(bool bTransposee);
  // A change of one of the table's properties told to its painter, which lays out and repaints what the property
  // shows; nothing while the painter is painting.
  void TransmetMessageVue(Property nPropriete);
  // The sort column of a data-bound table, found again from the item that the rows are browsed by, once the
  // columns' links changed; the titles are redrawn when the sort went to another column.
  void RetrouveColonneTri();
  // True while the table's code fills a row (the row display event): the list's animated scrolls and navigation
  // keys wait, the rows staying where the code reads them.
  bool bNavigationSuspendue() override { return m_bAffichageLigneEnCours != 0; }
  // The row display event sent for the table or one of its break zones, under that guard; 0 when no window takes
  // it.
  int32_t nNotifieAffichageLigne(int32_t nCode);
  int32_t m_bAffichageLigneEnCours = 0;
  // Off, a multiple selection is cut down to the current row; the mode follows, in its pair.
  void SetSelectionMultiple(bool bMultiple);
  // The remembered-filter or remembered-sort switch, written under the table's settings key.
  void SauveOptionMemorisee(bool bFiltre, int32_t nValeur);
  CChaine sGetResumeFiltre();
  // The description of a column's condition: mode 1 puts the column's title in front; false without a condition.
  bool bGetResumeColonne(int32_t nColonne, int32_t nMode, CChaine& sTexte);
  // The restored filter's summary as a toast on the table, shown that long.
  void AfficheToastResumeFiltre(int32_t nDureeMs);
  // How long a restored filter's summary shows, in milliseconds.
  static constexpr int32_t kDureeToastResumeFiltre = 7000;
  void ApresChangementHauteurLigne(int64_t nLigne, uint32_t nOptions, int32_t nDelta);
  // ---- Edit controls over the current row
  // A table that selects cells selects no row when it takes the focus: its cells keep the selection.
  bool bDoitPlacerCurseur(int32_t nRaison) override;
  // ---- Loading modes of a bound table (table_binding_reload.cpp)
  // Each sets the list's loading fields and reads the rows again through the binding; all but `nChargeTout` first
  // end the editing, clear the selection and leave no current row. They answer the records to load (low 32 bits),
  // the row count, the row count, and 1.
  int32_t nChargeNbEnregistrements(int32_t n);
  int32_t nChargeAuto();
  int32_t nChargeTout();
  bool bChargeBloc();
  bool bChargeFixe();
  // A copy of the position of the selected (or caret) row's record, -1 without one; after the rows were read
  // again, the row of that record among those read (-1 when it is not, or when `bCherche` is false), the copy freed.
  int32_t nGardeEnregistrementSelectionne();
  int64_t nRetrouveEnregistrement(int32_t& nEnregistrement, bool bCherche);
  // The editing ended, the selection cleared and no current row, before a change of loading mode.
  void QuitteLignesAvantChargement();
  // The list's four loading fields.
  void SetChampsChargement(int64_t nACharger, bool bPartiel, bool bTout, bool bDirect);
  // A bound table that reads all its records at once (the "all" loading mode).
  bool bChargeToutesLignes() const {
    return m_nModeContenu == ox::kListRowsBound && !m_bChargementPartiel && !m_bLectureDirecte;
  }
  // The column list of the description: n, then the first n columns' kind, name and own record.
  void EcritColonnes(CFluxMemoire& flux, int32_t n, CColonne* const* ppclColonnes);
  // The table's part of the control's style snapshot: the marker 7551 and the sort-indicator option. An older
  // snapshot that has no such part is left where it was.
  void EcritStyleSupplement(CFluxMemoire& flux);
  // The sort-indicator option from its recorded word: 1 off, 2 on, any other on for a table on a source.
  void SetIndicateurTriDepuisMot(int32_t nMot);
  void LitStyleSupplement(CFluxMemoire& flux);
  void EcritStyleType(CFluxMemoire& flux) override { EcritStyleSupplement(flux); }
  void LitStyleType(CFluxMemoire& flux) override { LitStyleSupplement(flux); }
  // The planning object of the first progress-planning column's control, null without such a column.
  CObjet* pclGetObjetPlanning() override;
  // ---- Cell moves and clicks on column controls
  // Every selected cell loses its selection; their rows are redrawn.
  void DemarqueCellulesSelectionnees();
  // ---- Keys during in-place editing
  int32_t nGetIndiceColonneDuChamp(CChamp* pclChamp) override;
  // Leaves the edited cell: its edit's input check, the column's exit event, and with `bEcrit` a bound cell's
  // write to its item; false when one of them refused (table_cell_editing.cpp).
  bool bQuitteCellule(int64_t nLigne, int32_t nColonne, int32_t nReserve, bool bEcrit);
  // The value that a column's cell takes from its control when the cell is left, and the control that gives it
  // (null when the cell keeps its own: a container column whose value child is not typed into).
  CChamp* pclChampValeurCellule(CColonne& colonne, int64_t nLigne, int32_t nColonne, CValeur& valeur);
  // The value that a cell takes from a column's control: an edit's real value, never the scrambled form that a
  // password edit remembers; any other control's remembered value.
  static void GetValeurControleCellule(CChamp* pclChamp, CValeur& valeur);
  // Its pair: a cell's value given to a column's control, in clear form to a password edit.
  static void SetValeurControleCellule(CChamp* pclChamp, CValeur& valeur);
  // The table's look at the messages of its column controls' windows before they handle them: true when the
  // table took the message, its result in `lResultat` (table_cell_keys.cpp).
  bool FiltreMessageFils(HWND hFils, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  ox::Handled TraiteMessageControleInterne(HWND hControle, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                           LRESULT& lResultat) override;
  // The keys of the edited column's control: true when the table took the key (table_cell_keys.cpp).
  bool GereToucheSaisie(int32_t nColonne, WPARAM nTouche, LPARAM lParam);
  // The keys of a transposed table, whose rows stand as columns: Tab, Left and Right go from row to row.
  bool GereToucheTransposee(int32_t nColonne, WPARAM nTouche);
  // A double click on a column's control goes to the table's own double click at that point; true when the table's
  // window went with it.
  bool TransmetDoubleClic(int32_t nColonne, LPARAM lParam, LRESULT& lResultat);
  // The hooks of the derived tables around Escape's cancellation of the edited cell.
  virtual void AvantAnnulationSaisie() {}
  virtual void ApresAnnulationSaisie() {}
  // The hooks of the derived tables on an entry: before the editing starts (false refuses it), as a cell is entered
  // (its value noted for Escape), and as a row's cell is left with its exit accepted, or its editing ends.
  virtual bool bAvantEdition() { return true; }
  virtual void DebutEdition(int64_t /*nLigne*/, int32_t /*nColonne*/) {}
  virtual void FinEdition(int64_t /*nLigne*/) {}
  // Whether a scroll bar of the table (SB_HORZ, SB_VERT) can move, one step of the horizontal one, and whether a
  // multi-line edit scrolls its own text.
  bool bPeutDefiler(int32_t nBarre);
  void DefileUnPas(int32_t nCode);
  // Left or Right in an editor: Ctrl scrolls the table first; true when the arrow leaves the edit's text.
  bool bFlecheQuitteTexte(CChampSaisie* pclSaisie, WPARAM nTouche);
  static bool bEditDefileSeul(CChampSaisie* pclSaisie);
  // Moves to another row while editing, by the list's select-and-show; flags `ox::kTableMove...`
  // (table_cell_editing.cpp).
  bool bChangeLigneEnSaisie(int64_t nCible, uint32_t nDrapeaux);
  // Enters a cell (column -1: the edited one, else the first editable one): the focus to the column's control and
  // the column's entry event; `nTest` is the column's editable test argument, mode 1 raises no event.
  bool bEntreSaisieCellule(int64_t nLigne, int32_t nColonne, int32_t nTest, int32_t nMode);
  // The end of entering a cell whose column has just become the edited one (the one before in `nPrecedente`): the
  // column's entry event (with `bNotifie`), the column before back on a refusal or when its control does not keep
  // the focus, another column's rich-text selection hidden and the entry value noted. With `bFocusAVenir` the control
  // takes the focus only afterwards (a press sent on to a child of a container cell): a cell accepted keeps its
  // column. True when the cell is entered.
  bool bAcheveEntreeCellule(int64_t nLigne, int32_t nColonne, int32_t nPrecedente, bool bNotifie, bool bFocusAVenir);
  // ---- In-place cell editing (table_cell_editing.cpp)
  // The input check of a column whose control is an edit; any other column passes.
  bool bValideEditeurColonne(CColonne* pclColonne);
  // Checks every editable column's control, and enters the first that refuses.
  bool bValideEditeurs();
  // A bound cell's value to its item, with the immediate-write option.
  void EcritCelluleSource(int64_t nLigne, int32_t nColonne);
  bool bEvenementEntreeLigne();
  // Starting the editing of a column (-1: none) in a way of `bSaisieAutorisee`, and opening the controls over the
  // current row for it.
  bool bDemarreSaisie(int32_t nColonne, int32_t nFacon);
  bool bOuvreSaisie(int32_t nColonne, int32_t nFacon);
  void SetColonneEditee(int32_t nColonne, bool bSansDefilement);
  CColonne* pclGetColonneEditee();
  // The current column: the one edited in place, or the last one edited while the editing is closed; null for
  // none.
  CColonne* pclGetColonneEnCours() const {
    return bIndiceColonneValide(m_nColonneSaisie) ? m_tabColonnes[m_nColonneSaisie] : nullptr;
  }
  // Starts the editing (way 2 for mode 2, else 1), or only opens the controls, at the current row's first editable
  // column.
  bool DemarreSaisiePremiereColonne(int32_t nMode);
  bool OuvreSaisiePremiereColonne();
  // ---- The focus of a table edited in place (table_edit_focus.cpp)
  // While the table edits a column, the focus goes to that column's control and the table stays its window's current
  // control; a shown header entry takes the focus in the table's place.
  bool DonneFocus(int32_t nMode, CChamp** ppclCible) override;
  // The table's entry: an edit-mode table entered by the mouse or the program (not by the keyboard's reasons) raises
  // the row entry, and one that edits in place goes on with `bEntreeSaisieParFocus`.
  bool bEvenementEntree(int32_t nRaison) override;
  // The editing that the focus starts or follows: the first editable cell of the current row (row 0 when tabbed into
  // with no current row), or the edited column again.
  bool bEntreeSaisieParFocus(int32_t nRaison);
  // The table's exit: the edited cell is left with its checks, or an edit-mode table raises the row exit.
  bool bEvenementSortie() override;
  // Shows or hides the table with its column controls; a hidden table closes its header entry.
  void SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent) override;
  // The window's plane change: the table's own window as any windowed control's, then what its show or hide brings,
  // once, whether the change went through a batch or not.
  void ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) override;
  // The table's window takes its styles again, and so does the window of every column control.
  void AppliqueStyleFenetre() override;
  // Marks a column's control shown over row r even where its cells cannot be edited, and places the controls again.
  void AfficheControleColonne(int64_t nLigne, int32_t nColonne);
  // The column control's colours, font, edit value and read-only state for the cell of the current row.
  void PrepareControleColonne(CColonne* pclColonne, int32_t nColonne);
  // A hook of the derived tables: a check-box column is edited over its box alone.
  virtual bool bCaseACocherSeule(int32_t /*nColonne*/) { return false; }
  // ---- The header entry (table_header_entry.cpp)
  // Whether a column takes typed entries: its cells are not check boxes, images, progress bars, containers or a
  // planning.
  bool bColonneFiltrable(int32_t nColonne);
  // The entry over a column's title (header row -1: the column's own), in mode `ox::kTableHeaderEntry...`: the editing
  // ends, a search sorts on the column first, and the entry takes the focus. False when it did not open.
  bool OuvreSaisieEntete(int32_t nColonne, int32_t nLigneEntete, bool bGroupe, int32_t nMode);
  void CreeSaisieEntete();
  void DetruitSaisieEntete();
  // Over its column's title, with the horizontal scrolling unless the column is frozen.
  void PlaceSaisieEntete();
  void FermeSaisieEntete();
  // Escape and Enter close the entry, Tab moves it to the next column that takes typed entries; true when taken.
  bool GereToucheSaisieEntete(WPARAM nTouche);
  // The title's button: opens the entry on the column (over a filtered column, with its condition to change),
  // closes it when it stands there already, or moves it there.
  void BasculeSaisieEntete(int32_t nColonne, int32_t nLigneEntete, bool bGroupe);
  // Opens the entry on the column to type a filter of that kind, holding the value (when given) selected.
  bool OuvreSaisieFiltre(int32_t nColonne, int32_t nGenre, const CValeur* pclValeur);
  // For a typed character and the language functions, on a shown table that takes input and a column that takes
  // typed entries: opens the entry in the mode and searches the text in it (when given), the row found made current.
  // False when the entry did not open or the table went away.
  bool OuvreRecherche(int32_t nColonne, int32_t nMode, const wchar_t* pszTexte);
  // Likewise with a filter kind (0 searches; nothing for a kind that is none): a text is then the column's filter.
  void OuvreRechercheFiltre(int32_t nColonne, int32_t nGenre, const wchar_t* pszTexte);
  // A character typed into the table opens the entry on the sort column (or the first that takes typed entries) and
  // searches the column for it: the row found, or -1.
  int64_t nRechercheFrappe(wchar_t c) override;
  bool bAccepteLigneFrappe(int64_t nLigne) override { return bValideSortieSansEditeur(nLigne); }
  // The entry's text searched in its column when it changed since the last search (always with bForce): the row
  // found, or -1.
  int64_t nRechercheEntreeModifiee(bool bForce);
  bool bSaisieEnteteAffichee() const { return m_saisieEntete.bAffichee; }
  CChamp* pclGetSaisieEntete() const { return m_pclChampEntete; }
  // ---- What the column controls ask of the table that edits with them (table_editor_host.cpp)
  CChamp* pclEditeurEnPlace() override;
  bool bToucheEditeur(CChamp& editeur, WPARAM nTouche, LPARAM lParam) override;
  void EditionCelluleSuivante() override;
  void EditionCellulePrecedente() override;
  bool bPlaceEditeurs() override;
  void ReplaceEditeurs() override;
  void RafraichitAffichage() override;
  bool bEstSaisieEntete(const CChamp& champ) override;
  bool bMemoriseColonneMenu(CChamp& champ) override;
  CChamp* pclModeleColonne(CChamp& champ) override;
  bool bFondLaisseLigneCourante() override;
  void TermineSaisieSurClicExterieur() override;
  bool bClicControleConteneur(CChamp& conteneur, HWND hFenetre, UINT nMessage, WPARAM wParam, LPARAM lParam,
                              LRESULT& nResultat) override;
  bool bOrigineConteneurColonne(CChamp& conteneur, POINT& point) override;
  bool bEstConteneurColonne(CChamp& conteneur) override;
  bool bZoneLigneEnCours(RECT& ligne, int32_t& nHauteurVue) override;
  void DefileLignesDePixels(int32_t nPixels) override;
  int64_t nLigneFenetreInterne(CChamp& copie) override;
  // Each row's copy of a column's control stands at the corner of its row's cell, in the table's window; the copies
  // of rows out of view wait out of sight. One row, or every row with -1.
  void PlaceFenetresInternesLignes(int64_t nSeuleLigne = -1);
  // The column controls parked off every cell, and whether they are.
  void RangeControles();
  bool bControleColonneRange(int32_t nColonne);
  bool bControlesRanges();
  // The rectangle of a column's control over a row's cell, in client pixels.
  void CalculeRectangleControle(int64_t nLigne, int32_t nColonne, RECT& rect);
  // Whether the table lets its cells be edited in a way: 1 by the keyboard or program, 2 by a click, 4 by a
  // planning click.
  using CChamp::bSaisieAutorisee;
  bool bSaisieAutorisee(int32_t nFacon);
  // The selection mode that the editing sees: 5 for an active table in edit mode with an editable column other
  // than check boxes, 3 in edit mode otherwise, else the current mode (dimmed when the table is inactive).
  int32_t nGetModeSelectionEffectif();
  // The selection-change notification (33), and the table's reaction to a changed selection that the list's
  // selection operations run last: false when the code closed the window (table_selection_mode.cpp).
  bool NotifieSelection();
  bool bNotifieSelection() override;
  bool bSelectionModifiee();
  // Several rows may be selected: never while a cell is edited, in edit mode, in a combo box's drop-down or in a
  // table that reads its rows straight from its source.
  bool bMultiSelectionPossible() override;
  // The selection visitors: to a row, selected alone (one below the row count only); by a number of rows from the
  // caret row (from the first row when there is none).
  static ox::VisiteurSelection VisiteurVersLigne(int64_t nLigne);
  static ox::VisiteurSelection VisiteurDecalage(int64_t nDecalage);
  // Runs a visitor's move and completes it: the caret row shown, the control modified and, for the user's change,
  // the window told. False when the move let the control or its window go.
  bool bVisiteSelection(const ox::VisiteurSelection& visiteur, uint32_t nDrapeaux);
  // The row change through a selection visitor (flags `ox::kVisitor...`): the visitor, then the selection change
  // (33). False when the change was refused or the window went.
  virtual bool bChangeLigneParVisiteur(const ox::VisiteurSelection& visiteur, uint32_t nDrapeaux);
  // The visitors' moves, run as the list's actions.
  void ActionVaALigne(int64_t nLigne);
  void ActionDecaleLigne(int64_t nDecalage);
  // A bound table's source is put on the current row's record before the row is edited or its column control
  // clicked; true at once for a table in memory, a variable's rows and a row not in the source yet; false when
  // the source could not be put there.
  bool bSynchroniseEnregistrement();
  // The window's "initial size" option: the columns' described widths and visibility, changed and put back.
  bool bDispositionModifiee() override;
  void RestaureDispositionInitiale() override;
  // The four row and column events; false when they refused, closed the window or moved the focus.
  bool bNotifieEntreeLigne();
  bool bNotifieSortieLigne();
  bool bNotifieEntreeColonne(int32_t nColonne);
  bool bNotifieSortieColonne(int32_t nColonne);
  // Whether a row's cell of a column can be edited, with the column's test argument.
  bool bCelluleSaisissable(int64_t nLigne, int32_t nColonne, int32_t nTest);
  // The editable column after (or before) a column in display order in a row; -1 starts from the edge. -1 for none.
  int32_t nColonneSaisissableVoisine(int64_t nLigne, int32_t nColonne, bool bArriere);
  // ---- Cell moves (table_cell_moves.cpp)
  // Leaves the cell (row, column) towards another with its checks and, with `bEcrit`, its write; false for the same
  // cell or a refusal. `bVaCellule` leaves the edited cell (-1: the same column), `bValideCellule` leaves it for
  // nowhere.
  bool bDeplaceCellule(int64_t nDeLigne, int32_t nDeColonne, int64_t nVersLigne, int32_t nVersColonne, bool bEcrit);
  bool bVaCellule(int64_t nLigne, int32_t nColonne, bool bEcrit);
  // The next (previous) editable cell after (before) a column: `ox::kTableCellInRow`, `InOtherRow` with its row, or
  // `None` at the last (first) row.
  int32_t nCelluleSuivante(int32_t nColonne, int64_t& nLigne, int32_t& nColonneTrouvee);
  int32_t nCellulePrecedente(int32_t nColonne, int64_t& nLigne, int32_t& nColonneTrouvee);
  // The moves of the keys: the next cell (at the end, the focus leaves the table unless `bReste`), the previous one,
  // the row's first and last, the rows above and below, a page, the first and last rows. Each that changes the row
  // leaves the cell first, moves the row with its events, then enters a cell of the new row.
  void CelluleSuivante(bool bReste);
  void CellulePrecedente();
  void PremiereCellule();
  void DerniereCellule();
  void LignePrecedenteSaisie();
  void LigneSuivanteSaisie();
  void PagePrecedenteSaisie();
  void PageSuivanteSaisie();
  void PremiereLigneSaisie();
  void DerniereLigneSaisie();
  bool bEntreCelluleDeplacement(int32_t nColonne);
  // Goes to the cell that a search found; at the edge, leaves the table that way unless `bReste`.
  void VaCelluleTrouvee(int32_t nResultat, int64_t nLigne, int32_t nColonne, bool bArriere, bool bReste);
  bool bDeplaceDansLigne(int32_t nColonne);
  bool bChangeLigneDeplacement(int64_t nCible, int64_t nVerifiee, int32_t nColonneVisee, int32_t nColonneEntree);
  // After an entry into a new row failed: edit mode keeps editing on the next editable column, else it ends.
  void RattrapeSaisie();
  // Validates the edited cell, ends the editing and moves the window's focus to the control after (or before) the
  // table.
  void QuitteTable(bool bArriere);
  // A press on a column's control (left, right or non-client left) while the table edits: the editor moves to that
  // cell with its checks first; true when the table kept the press, its result in `lResultat`.
  bool GereClicControle(int32_t nColonne, UINT nMessage, LRESULT& lResultat);
  // Whether a column's control is a combo box with its list open, and that control.
  bool bColonneCombo(int32_t nColonne, CChamp** ppclChamp);
  void ValideSaisieFiltre();
  // ---- Saved table state (table_saved_state.cpp)
  // The table's settings key: a combo's drop-down list keeps its values under the combo's key; any other table under
  // its own. Its checksum adds its context menu, its stretching column and its transposition to the control's.
  void sGetCleSauvegarde(CChaine& sCle) override;
  void sGetChecksum(CChaine& sTexte) override;
  CChaine sGetCleColonne(CColonne& colonne);
  // The window's save at closing and its restore at opening: the layout, zoom, sort, filter and position.
  void SauveDisposition(int32_t nExclusions) override { SauveEtat(nExclusions); }
  void RestaureEtatMemorise() override { RestaureEtat(); }
  // The first display: the remembered position and selection, once.
  void PrepareAffichage() override;
  // The rows' value, and the input histories of the edit columns.
  void SauveValeur() override;
  bool bRestaureValeur() override;
  void SauveEtat(int32_t nOptionsFenetre);
  void RestaureEtat();
  // Whether the saved layout still fits the table; the saved zoom is applied on the way.
  bool bEtatSauveValide();
  void SauvePositionEtSelection();
  void SauveTriEtFiltre();
  // The remembered filter and sort switches, then the filter and sort that they kept.
  void RestaureOptionsMemorisees();
  void RestaurePositionEtSelection();
  // The text of the first row shown, the horizontal scroll and the selection; empty for a table without rows. The
  // table keeps a copy as its last text.
  CChaine sGetPositionEtSelection();
  bool bAppliquePositionEtSelection(const wchar_t* pszTexte, CXError* pclErreur);
  bool bRestaurePositionEtSelectionMemorisee(CXError* pclErreur);
  // The visible columns fill the table's width within 10 pixels.
  bool bColonnesRemplissentLargeur();
  // The columns' input history switch, for an edit column; nothing and 0 for any other.
  void SetMemoriseHistoriqueColonne(int32_t nColonne, bool bMemorise);
  bool bGetMemoriseHistoriqueColonne(int32_t nColonne);
  // ---- Row and column texts (table_row_texts.cpp): cells joined by tabs, rows by CR LF
  void sGetTexteCellule(int64_t nLigne, int32_t nColonne, CChaine& sTexte, uint32_t nOptions);
  void sGetTexteLigne(int64_t nLigne, CChaine& sTexte, uint32_t nOptions);
  // A table shown transposed gives one line per column.
  void sGetTexteToutesLignes(CChaine& sTexte, uint32_t nOptions);
  void sGetTexteToutesLignesTransposees(CChaine& sTexte, uint32_t nOptions);
  // The selected rows in the order of their selection, or the selected cells when there are any.
  void sGetTexteLignesSelectionnees(CChaine& sTexte, uint32_t nOptions);
  void sGetTexteLignesSelectionneesTransposees(CChaine& sTexte, uint32_t nOptions);
  void sGetTexteCellulesSelectionnees(CChaine& sTexte, uint32_t nOptions);
  // One line per column, of the cells of those rows.
  void sGetTexteTranspose(const std::vector<int64_t>& lignes, CChaine& sTexte, uint32_t nOptions);
  void sGetTexteColonne(int32_t nColonne, CChaine& sTexte);
  // A cell for a text of the rows: a bound table reads the row's record when the rows that it holds lack it.
  const CCelluleTable* pclGetCelluleTexte(int32_t nColonne, int64_t nLigne);
  // The columns that a text takes, in display order (creation order with the escaped texts).
  std::vector<int32_t> tabColonnesTexte(uint32_t nOptions);
  void CopieSelection() override;
  void CopieTout() override;
  // ---- Check-box cells
  // A press on a cell: the row's selection and the start of in-place editing; true when the press was taken.
  bool bClicCellule(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& evenement);
  // A press on a cell of an image column runs the column's click event with the row pending: true when the code
  // answered true, closed the window, or the button is up again.
  bool bClicColonneImage(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& evenement);
  // A press on a cell of a kind-85 column, or of a progress planning: the row becomes current, the column's editing
  // starts, and the press goes on to the column's control. True when it went.
  bool bClicColonne85(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& evenement);
  bool bClicColonnePlanning(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& evenement);
  // The press of a kind-85 or planning column passed on to its control, at the point in the control's own window.
  bool bTransmetClicControleColonne(int64_t nLigne, int32_t nColonne, int32_t nFacon, const ox::MouseEvent& evenement);
  // ---- Header mouse handling and drags
  // The pointer moves over the header band: the zone and the column of the non-client hit test, the key state and
  // the point in screen coordinates.
  void SourisDeplaceeEntete(int32_t nZone, int32_t nColonne, uint32_t nEtatTouches, int32_t x, int32_t y);
  // Whether a column's title offers the freeze padlock; freezing a column freezes the columns shown before it and
  // unfreezes those after it.
  bool bCadenasApplicable(int32_t nColonne);
  void FigeColonne(int32_t nColonne, bool bFigee);
  // The pointer moves over the rows: it leaves the header's hover.
  void SourisDeplaceeClient(const ox::MouseEvent& evenement);
  // The column's filter summary as the table's tooltip until the pointer's next move (table_tooltips.cpp).
  void AfficheResumeFiltre(int32_t nColonne);
  // The header's filter menu of the menu column at a point of the screen, for the header zone clicked (the title's
  // button or the rest of the title); true when a menu showed (table_filter_menu.cpp).
  bool bAfficheMenuFiltre(int32_t x, int32_t y, int32_t nZone);
  // The menus of the empty area (and of the header's menu button) and of the totals band, at a point of the screen.
  void AfficheMenuZoneVide(int32_t x, int32_t y);
  // That menu below the header's menu button, from its left edge; false when the table went while it was shown
  // (table_header_mouse.cpp).
  bool bAfficheMenuBoutonEntete();
  void AfficheMenuTotaux(int32_t x, int32_t y);
  // ---- Table drag signature and clipboard copies
  // One line "element type;visible;rich text" per column, in creation order, lines joined by CR LF.
  CChaine sGetSignatureColonnes();
  // A drag of the table's rows carries the signature under the tables' format; a drop is taken only from a table
  // of the same signature, by a table whose rows are in memory.
  void AjouteSignatureColonnes(CSourceDonnees* pclDonnees);
  void RemplitDonneesGlisser(CSourceDonnees* pclDonnees, POINT point, DWORD& nEffets) override;
  bool bSignatureAcceptee(IDataObject* pclDonnees);
  DWORD nSurvolDepotAuto(IDataObject* pclDonnees, DWORD nTouches, POINT point) override;
  bool bDepotAuto(IDataObject* pclDonnees, DWORD nEffet, POINT point) override;
  // The rows that a target took by a move leave through the table's deletion of the selection, which keeps the
  // breaks, merged cells, totals, bound records and planning columns in step; then the derived hook.
  void FinDeplacementSource() override;
  // The selected rows' cells, values cut by tabs and rows by CR LF, as a table of the same columns takes them back.
  void GetTexteGlisser(CChaine& sTexte) override;
  // Dropped lines (CR LF or LF) become rows cut at their tabs into the cells, as the table's own text rows: never a
  // list's text record in a table's row.
  int64_t nInsereTexteLignes(const wchar_t* pszTexte, int64_t nLigne, int64_t& nPremiere) override;
  // The automatic commands that copy the row of the first selected cell (its shown texts) and the column under the
  // menu.
  void CopieLigneSelection();
  // ---- Totals
  int32_t nAjouteTotalPersonnalise(int32_t nColonne, const wchar_t* pszCaption, const wchar_t* pszProcedureDebut,
                                   const wchar_t* pszProcedureLigne, const wchar_t* pszProcedureFin,
                                   CXError* pclErreur);
  void SupprimeTotauxPersonnalises();
  void ActiveTotal(int32_t nColonne, int32_t nGenre, bool bOn);
  bool bAUnTotalCalcule();
  int32_t nLitTotalMemorise(int32_t nColonne, int32_t nGenre);
  bool bLitTotauxMemorises();
  void ActiveLigneSpecialeColonne(int32_t nColonne, int64_t nLigne);
  // A table described with totals: the rows of the kinds that its columns show, computed from the start.
  void InitialiseTotauxDecrits();
  // The saved totals switched on again as the window opens, column by column and kind by kind.
  void RestaureTotauxMemorises();
  // The sum, count, average, minimum and maximum computed again over the rows, into the special rows.
  void RecalculeTotaux();
  // Property 130: held back, the totals only empty at a change; automatic again, they are all computed again.
  void SetTotauxAutomatiques(bool bAutomatiques);
  bool bTotauxAutomatiques() const { return m_totaux.bAutomatique(); }
  // The totals object made for the columns now in the table, and its totals shown in the special rows.
  void PrepareTotaux();
  void ReporteTotaux();
  // Every value of the special rows emptied; the active flags of the special rows from the columns (true when one is).
  void VideTotaux();
  bool bActualiseTotauxActifs();
  // The default caption of a kind that the table computes; empty for the application's kinds.
  static CChaine sGetLibelleTotal(int32_t nGenre);
  // ---- Export
  void ExporteExcel();
  void ExporteRTF();
  void ExporteXML();
  void ExporteParFonction(int32_t nFamily, int32_t nNumero, const wchar_t* pszChemin, bool bHasoptions,
                          uint32_t nOptions);
  int32_t nDemandeRemplacerFichier(const wchar_t* pszChemin);
  // The RTF and XML exports: the file type's runtime description, the extension and the built-in's number.
  void ExporteDocument(uint32_t nTexteType, const wchar_t* pszExtension, int32_t nFonction);
  // An export's failure in the standard message box; nothing for an empty text.
  void AfficheErreurExport(const wchar_t* pszTexte);
  // ---- Printing and reports (table_print.cpp). The table draws nothing on paper: it runs the report made for it,
  // has the runtime's report manager make one, or runs the printing procedures of the runtime's printing window.
  // Printing asked by the language, with the caller's options; false when nothing could print.
  bool bImprime(uint32_t nOptions, CXError* pclErreur);
  // The print command of the automatic menu.
  void ImprimeXev();
  // The report of the table: its file in the reports folder, or one that the report manager knows; false for none.
  bool bChercheEtatTable(CChaine& sEtat);
  // The path of the table's report file in the reports folder: with mode 1 only when the file exists, with mode 0
  // the first free name (the plain name, then "_2", "_3"...). Empty without a reports folder.
  CChaine sGetNomFichierEtat(const wchar_t* pszNomComplet, int32_t nMode);
  // The user's choice between printing (2), making a report (1) and cancelling (0).
  int32_t nDemandeModeImpression();
  bool bImprimeDirectement();
  // Whether the table prints without a report; derived tables may answer false.
  virtual bool bImprimableDirectement() { return true; }
  // The steps of direct printing: the question above 10,000 rows, the orientation that the printing window
  // computes and the user's choice of it, then the printing procedure itself.
  bool bConfirmeGrandNombreLignes();
  bool bCalculeOrientationIdeale(int32_t& nOrientation);
  bool bChoisitOrientation(int32_t& nOrientation);
  bool bImprimeTableXev(int32_t nOrientation);
  bool bImprimeTableAvecEtat(uint32_t nOptions);
  // Whether the table is being printed (a printing procedure of the runtime runs on it).
  bool bImpressionEnCours() const { return m_bImpression != 0; }
  void SetImpressionEnCours(bool bEnCours) { m_bImpression = bEnCours ? 1 : 0; }
  // The full name under which the table's report is looked for: the window's alias in place of its name. What the
  // printing hands to the runtime besides its full name: the count row's caption (its default when empty) and an
  // integer of the table's style (its text margin).
  void GetNomCompletEtat(CChaine& sNom);
  CChaine sGetLibelleNombreImpression() const;
  int32_t nGetEntierImpression() const;
  // Whether a column shows progress planning: such a table always prints with a report.
  bool bAColonnePlanning() const;
  // ---- Data log and chart windows
  void OuvreJournalQF();
  void OuvreGrapheAuto();
  // ---- Mouse buttons on the table (table_mouse_buttons.cpp)
  // The drop queries: rows drop on an enabled memory table that selects rows; data on any enabled table.
  bool bAccepteDepotLignes();
  bool bAccepteDepotDonnees();
  // The table's left-release processing: sets bTraite when the release ended a resizing or panning, or the
  // header took it.
  void OnBoutonGaucheRelache(ox::MouseEvent& evenement, bool& bTraite);
  // The hand-over flags of a press to a cell's control: a double click, a press of the right button.
  static constexpr uint32_t kTransmetDoubleClic = 0x1;
  static constexpr uint32_t kTransmetBoutonDroit = 0x2;
  // A press at (x, y) of the table handed to the control shown in the column's cell of the current row, which is
  // edited first; false when no control lies there or the cell may not be edited.
  bool bTransmetSourisControleCellule(int32_t nColonne, int32_t x, int32_t y, int32_t nA, uint32_t nDrapeaux);
  // Whether the control shown in the column's cell of the current row, being edited, lies at (x, y) of the table.
  bool bControleCelluleEditeEnPoint(int32_t nColonne, int32_t x, int32_t y);
  // Whether the control shown in a cell at (x, y) of the table scrolls by dragging itself, and so keeps a press
  // that would scroll the table.
  bool bControleCelluleDefileParGlisser(int32_t x, int32_t y);
  // Opens a combo box cell's list when the point lies on the arrow that the column shows on that row.
  void OuvreComboCellule(int64_t nLigne, int32_t nColonne, int32_t x, int32_t y);
  // The press that opened a cell's editing goes on to its control; an edit places its caret there or takes back
  // the selection that it kept.
  void TransmetClicSaisieCellule(int32_t nColonne, int32_t x, int32_t y, int32_t nA);
  // The table's controls leave their window: the container columns' controls are told, and the breaks go.
  void SignaleRetraitControlesCellules() override;
  // A press or release handed to a column that keeps a copy of its control for each row, the point made relative
  // to the cell; false for any other column.
  bool bTransmetSourisColonne(int64_t nLigne, int32_t nColonne, ox::MouseEvent& evenement);
  void DebutSelectionGlissee(int64_t nLigne, int32_t nColonne);
  int64_t m_nLigneEnfoncee = -1;  // the row under the pointer at the last press, -1 for none
  // ---- Header sort, scrolling and keys
  bool bEvenementAvantTri(int32_t nColonne, bool bAscending);
  void ClicEnteteColonne(int32_t nColonne, ox::MouseEvent& evenement);
  void AjouteTriMultiple(int32_t nColonne);
  int32_t nChercheTriMultiple(int32_t nColonne);
  bool bDeplaceCelluleClavier(ox::KeyEvent& evenement);
  // The row that a key takes the one selected cell to from its row (the row itself for the keys that keep it).
  int64_t nLigneCelluleClavier(int64_t nLigne, uint32_t nTouche, bool bCtrl);
  bool bAtteintCellule(int64_t nLigne, int32_t nColonne);
  int32_t nGetPremiereColonneInterrupteur();
  void ReinitialiseZoom();
  // Ctrl+wheel zoom: by that step within 10 to 400 percent, the content under x kept under x (table_zoom.cpp).
  void ZoomMolette(int32_t nPas, int32_t x, int32_t y);
  // The table's zoom: an edited cell validated first (a refusal keeps the zoom), the hosted windows placed
  // again, and a single column that filled the table filling it still.
  void SetZoom(int32_t nZoom) override;
  // Not scrolled, one column shown, and its width the client width within 2 pixels without a horizontal bar.
  bool bColonneUniqueRemplit();
  // The internal windows that the table hosts (row details, the pull window, the loading window) take a change of
  // scale, a zoom or a DPI change, and go back to their places.
  void AppliqueEchelleFenetres(const stEchelle& changement);
  // A zoom of the table's own counts as a zoom in effect, besides its window's.
  bool bEstZoome() override;
  // The table's cell controls show their fonts at the table's zoom, on top of their window's.
  int32_t nGetZoomContenu() override;
  // Zoomed away from 100, the table's fonts follow its window's scale; otherwise its own.
  CChamp* pclGetObjetEchelle() override;
  // The fonts of everything the table draws or shows in its cells take its DPI and its zoom (times its window's):
  // the row styles, each column's own style, the title cells' own fonts, the cells' attribute fonts and the cell
  // controls of every column and cell; their measured heights are forgotten. The fonts keep their sizes at 96 dpi
  // and 100 %, so that any number of changes lands back on the same sizes.
  void MetPolicesAEchelle();
  // The table zooms its own content under Ctrl+wheel: its window does not zoom while the cursor is over it.
  bool bGereGesteZoom() override;
  // ---- Column search
  // The completion of the text typed into the header entry: the first row of its column that begins with it (in
  // its case first, in memory), the value then holding that cell's text as shown; -1 when none.
  int64_t nCompleteSaisieEntete(CValeur& valeur) override;
  // The same completion for the cell edited in place, on its column; the edited row, which holds what is typed
  // already, completes nothing, and a bound table's rows stay where they are.
  int64_t nCompleteSaisieEditeur(CChamp& editeur, CValeur& valeur) override;
  // The completion of a text in a column, that row passed over (-1 for none).
  int64_t nCompleteSaisieColonne(int32_t nColonne, int64_t nLigneSautee, CValeur& valeur);
  // The completion of a text in a bound column from its item's records, which leaves the rows in place: 0, else -1.
  int64_t nCompleteSaisieSource(int32_t nColonne, CValeur& valeur);
  // The header entry's text searched in the column, unless Backspace or Delete is down, another search runs or the
  // column's event before the search refuses: the row found, shown at the top, selected alone and made current;
  // -1 when none.
  int64_t nRechercheSaisieEntete(int32_t nColonne);
  // The column's event before a search (event 41): false when its code answers 0, scrolls the table or closes it.
  bool bEvenementAvantRecherche(int32_t nColonne);
  // The header entry's text (a text entry) or value; the empty text without an entry.
  void GetValeurSaisieEntete(CValeur& valeur);
  // Lets the keys typed meanwhile reach the entry until 400 ms pass without one, or until Enter, Up, Down or Escape
  // waits (which is left in the queue).
  void AttendFrappeSuivante();
  void GetTexteCelluleRecherche(int32_t nColonne, int64_t nLigne, CValeur& valeur);
  // A text value without its leading, or its trailing, blanks; other values and the empty text stay.
  void SupprimeEspacesDebutValeur(CValeur& valeur);
  void SupprimeEspacesFinValeur(CValeur& valeur);
  // The row search's options with those that the column's kind of cells adds.
  uint32_t nOptionsRechercheColonne(int32_t nColonne, uint32_t nOptions);
  // ---- Cell control values and notifications (table_control_values.cpp)
  // A cell control, or the header entry, was changed by the user: the list's child notices 17 and 33.
  void OnModificationControle(CChamp* pclChamp) override;
  void OnSortieControle(CChamp* pclChamp) override;
  // Routes a change: the header entry searches or filters; a cell control's value goes into the current row's
  // cell (a typed input row becoming a row first), then the column's own notification runs with the same code.
  void OnNotificationControle(CChamp* pclChamp, int32_t nCode);
  // The control's value into the cell of (column, row), the column's totals computed again for a memory table;
  // nothing for the input row or a row without cells.
  void CopieValeurControle(CChamp* pclChamp, int32_t nColonne, int64_t nLigne);
  // The column's notification with the code; true when the table's window survived it, the current row is the
  // same and a cell is still edited.
  bool bEvenementColonneApres(int32_t nColonne, int32_t nCode);
  // The empty cells of a new row take what their numeric edit columns' controls hold.
  void CopieValeursControles(int64_t nLigne);
  // A column control's value (a combo box's chosen row) goes into the current row's cell, and that row is redrawn;
  // nothing for a control without a window or of no column.
  void MajCelluleDepuisChamp(CChamp* pclChamp);
  // ---- Context menus and automatic commands (table_menu.cpp)
  // The menu of the place right-clicked: a cell's column, else the control's own; (-1, -1) asks from the keyboard.
  int32_t AfficheMenuContextuel(int32_t x, int32_t y) override;
  CMenu* pclGetMenuContextuel(uint32_t nDrapeaux) override;
  bool bAOptionsMenuAuto() override;
  void AjouteOptionsMenuAuto(CMenu* pclMenu) override;
  bool bTraiteCommandeMenu(UINT nCommande) override;
  // The table's own commands; true when the identifier is one of them.
  bool bTraiteCommande(uint16_t nIdentifiant);
  // A command chosen in a menu that the table showed, by its native menu and position: a column's option of the
  // columns sub-menu shows or hides its column, any other goes on as the command of its identifier.
  bool bTraiteCommandeParPosition(HMENU hMenu, int32_t nPosition);
  // The menu of the column at a point of the client area, with a reference; null when the control's own applies.
  CMenu* pclCreeMenuColonne(int32_t x, int32_t y);
  bool bMenuInterditAuPoint(int32_t x, int32_t y);
  // A key that no one took: the option of the table's own menu, else of a shown column's menu, that it is the
  // shortcut of runs.
  bool bTraiteRaccourciClavier(int32_t nCode) override;
  bool bMenuAutomatiqueActif();
  // Records the column that a menu opens on; the other words of the menu state go back to none.
  void InitColonneMenu(int32_t nColonne);
  void AjouteOptionsCopie(CMenu* pclMenu, bool bCopie);
  COptionMenu* AjouteOptionCopieCellule(CMenu* pclMenu);
  CChaine sGetTexteCelluleMenu();
  // The three exports, each offered when the runtime has what it needs and the control does not block it.
  void AjouteMenuExport(CMenu* pclMenu);
  // The label of an export option: a looper's and a tree view's are their own, and the spreadsheet and word-processing
  // labels say whether Windows associates a program with the file type.
  int32_t nGetMessageExport(int32_t nIdentifiant, bool bAssocie);
  void AjouteMenuTotaux(CMenu* pclMenu);
  void AjouteMenuColonnes(CMenu* pclMenu);
  // ---- The colour sub-menu (table_menu_colours.cpp)
  // The sub-menu of the palette colours and their reset, at the end of the automatic menu.
  void AjouteMenuCouleur(CMenu* pclMenu);
  // A palette colour or the reset chosen: the text colour of the column whose title was clicked, else of every cell
  // of the selected rows.
  void AppliqueCouleur(int32_t nIdentifiant);
  // The menu opened on a column's title: true, with that column.
  bool bColonneMenuSeule(int32_t& nColonne);
  // The automatic commands are offered while the table takes input.
  bool bCommandeDisponible(int32_t nIdentifiant);
  // The palette colours are the table's own commands.
  bool bEstCommandeTable(UINT nCommande);
  bool bEstCommandeInterne(UINT nCommande) override;
  void RempliMenuColonnes(CMenu* pclMenu);
  void BasculeVisibiliteColonne(int32_t nColonne, COptionMenu* pclOption);
  // Shows a menu that the table made for itself and remembers its native menus for the command that follows.
  void AfficheMenuTable(CMenu& menu, POINT point);
  void NoteMenuAffiche(CMenu& menu);
  // The filter menu's commands (table_filter_menu.cpp).
  void DebutSaisieFiltre(int32_t nGenre);
  void SupprimeFiltreColonne();
  void FiltreEntreDeuxBornes();
  void FiltreValeurListe(int32_t nIdentifiant);
  void FiltreNotation(int32_t nIdentifiant);
  void RechercheDansColonne();
  // Takes the header entry's typed value as the column's condition, or removes it.
  void ValideSaisieFiltre(int32_t nColonne, int32_t nLigneEntete, bool bGroupe, uint32_t nOptions);
  // The columns that the header group at the column's position spans on a line of the column groups, from it on.
  int32_t nGetNbColonnesGroupe(int32_t nColonne, int32_t nLigneEntete);
  void RempliMenuFiltre(CMenu* pclMenu, int32_t nZone);
  void AjouteMenuValeurs(CMenu* pclMenu, int32_t nColonne);
  // Up to ten distinct texts of a column, in row order; mode 1 for a menu (display texts, within two seconds).
  // The values as the column holds them go to `pValeursBrutes` in the same order (the texts that its filter compares).
  void RempliValeursColonne(int32_t nColonne, std::vector<std::wstring>& valeurs, int32_t nMode,
                            std::vector<std::wstring>* pValeursBrutes = nullptr);
  void AjouteMenuFiltreInterrupteur(CMenu* pclMenu, int32_t nColonne, bool bActif);
  void CocheTout(bool bCoche);
  // ---- Filters
  bool bAvecGroupesColonnes();
  int32_t nGetColonneMenu(int32_t nColonne);
  void SetFiltre(int32_t nColonne, int32_t nGenre, const CValeur& valeur);
  void SupprimeFiltre(int32_t nColonne);
  // The saved filter's text, and the filter read back from one: false, and no filter, when a record is not one.
  CChaine sGetTexteFiltre();
  bool bRestaureFiltre(const wchar_t* pszTexte);
  // ---- Check-box cells (table_check_box_cells.cpp)
  // A column's check boxes toggle by a click (a table that takes input, enabled, that edits by click or in edit mode
  // with row events), and a row's box can be toggled.
  bool bColonneCaseACocher(int32_t nColonne);
  bool bCelluleCaseACocherModifiable(int64_t nLigne);
  bool bPointDansCaseACocher(int64_t nLigne, int32_t nColonne, POINT point);
  // The width that a tree table's tree part takes at the left of a row's cell in that column; none in a table.
  virtual int32_t nLargeurPartieArbre(int64_t /*nLigne*/, int32_t /*nColonne*/) { return 0; }
  // A press on a cell's box toggles it, after the row's ordinary click when it was not selected: true when taken.
  bool bClicZoneControleCellule(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& evenement);
  void BasculeCaseACocher(int64_t nLigne, int32_t nColonne, const ox::MouseEvent& evenement, intptr_t nArgument);
  // Stores a check-box value in the form that the flags (`ox::kCheckWrite...`) ask for, and tells of the change.
  void EcritCaseACocher(int32_t nColonne, int64_t nLigne, const CValeur& valeur, uint32_t nDrapeaux);
  // A check-box value read in two or three states, and whether it had the "O"/"N" or the "1"/"0" form.
  static bool bValeurCaseACocher(const CValeur& valeur, bool& bON, bool& b10);
  static int32_t nValeurCaseACocher(const CValeur& valeur, bool& bON, bool& b10);
  // ---- Row attribute objects
  // A row's attribute object, made on first request from the row style at the default row height; null without a
  // row record (table_attributes.cpp).
  CAttributsLigne* pclCreeAttributsLigne(int64_t nLigne);
  // Deletes every row's attribute object, so that the next request makes it from the current defaults.
  void SupprimeAttributsLignes();
  // ---- Colour and check-box commands
  // A cell's attribute object, made on first request from its column's or its row's style, with both colours left
  // to the default (table_attributes.cpp).
  CInfoCellule* pclCreeInfoCellule(int64_t nLigne, int32_t nColonne);
  // ---- Services (table_services.cpp)
  // The size that the rows' contents need: false for a table without rows. The width is the row selector band's
  // and the visible columns' minimum widths raised by the cells of the rows shown, the height that of every row.
  bool bGetTailleContenu(SIZE& taille);
  // A window fitted to its contents asks the table for a client size: anchored in width, its content's width;
  // anchored in height, every row's height and the totals band under them; each within the window's limits.
  bool bProposeTailleContenu(SIZE& taille, int32_t nLargeurMax, int32_t nHauteurMax, int32_t nReserve) override;
  // After that fitting, a fitting of argument 0 fits the columns' widths to their contents.
  void ApresTailleContenu(int32_t nArgument, int32_t nLargeurAvant, int32_t nHauteurAvant) override;
  int32_t nGetLargeurContenu();
  // The first column, in column order, whose identifier is the one given; null when none.
  CColonne* pclGetColonneParIdentifiant(uint64_t nIdentifiant);
  // One row selected alone, after the column and cell selections were cleared.
  void SelectionneLigneSeule(int64_t nLigne);
  // Runs a pending recomputation of the totals at once: true when one was pending.
  bool bRecalculeTotauxEnAttente();
  // Help at a point of the screen: over a column whose cell control has a help context of its own, that context;
  // elsewhere the table's own (`nGetContexteAideEnPoint` answers which, 0 for none).
  void AideAuPoint(int32_t x, int32_t y) override;
  int32_t nGetContexteAideEnPoint(int32_t x, int32_t y);
  // F1 while a cell is edited in place shows the help message of the edited column's control.
  bool bAfficheMessageAide() override;
  // The table moved: a filter summary left for its first showing is shown once the table shows.
  void DeplaceFenetreControle(int32_t x, int32_t y) override;
  // ---- Cell selection and header release
  // The release of a press on a table that pans its rows, when the press moved nothing: a click on what lies under
  // the pointer (a break zone, a tree mark, a cell's box or image, a row detail's expand button, else the row and
  // its cell), then the header's end of the press (table_cell_selection.cpp).
  void ClicSansDefilement(ox::MouseEvent& evenement);
  bool bRelacheEntete(int32_t nColonne, ox::MouseEvent& evenement);
  // The three cell selections (table_cell_selection.cpp): each refuses a negative row, an invalid column and a
  // disabled cell, ends by redrawing and reacting to the changed selection, and answers that reaction.
  bool bSelectionneCellule(int64_t nLigne, int32_t nColonne);
  bool bInverseCellule(int64_t nLigne, int32_t nColonne);
  bool bEtendSelectionCellules(int64_t nLigne, int32_t nColonne);
  bool bFinSelectionCellules();
  // The press on a cell of a table that selects cells: Ctrl toggles, Shift extends from the anchor, a plain press
  // selects the cell alone. `bSelectionnee` tells whether the cell (or its row) was selected; No lets the press go on.
  ox::Handled nAppuiSelectionCellules(int64_t nLigne, int32_t nColonne, ox::MouseEvent& evenement, bool& bSelectionnee);
  // The pointer moving while cells are selected by dragging: the rectangle from the anchor follows it.
  void GlisseSelectionCellules(int32_t x, int32_t y);
  void InverseSelectionColonne(int32_t nColonne);
  bool bLigneAvecCelluleSelectionnee(int64_t nLigne);
  // The pointer's move over the rows: the list's hot row follows it, the hot column is the column under it in that
  // row (a table that selects cells or columns is redrawn when it changes), and a row detail that opens on hover
  // follows the hot row (table_cell_selection.cpp).
  void SuitCelluleChaude(int32_t x, int32_t y);
  // The pointer left the window: no cell and no title is hot any more, and what showed them is redrawn.
  void OublieCelluleChaude();
  // Whether the hot row follows the pointer: not when the style's hover frame is of the kind without hover, nor in
  // an edit-mode table.
  bool bSuitPointeur();
  bool bEstCelluleChaude(int64_t nLigne, int32_t nColonne);
  // The list's tracking of the hovered row as the selection: never in the effective modes 3 to 5 nor with a
  // multiple selection; else the description's choice (table_cell_selection.cpp).
  bool bSelectionParSuivi() override;
  // ---- Row walk, cell marks and other table services
  bool bRefuseFocusEnfant(CChamp* pclChamp);
  bool bColonneVisible(int32_t nColonne);
  bool bSaisitCellule(int64_t nLigne, int32_t nColonne);
  void SetTexteOptionListe(int32_t nSelector, const wchar_t* pszTexte);
  const wchar_t* pszGetTexteOptionListe(int32_t nSelector);
  // Lays out, once on a screen context, the marked-up texts of a row's cells in every column (-1) or in one, so that
  // their pictures are loaded before they are drawn; answers how many it laid out.
  int32_t PrepareTextesBalises(int64_t nLigne, int32_t nColonne);
  // Every row in turn until the function answers false, whose last answer is answered: a bound table's loaded rows
  // (the current row first when it lies outside them), else the memory rows; then, with `kParcoursAvecSpeciales`,
  // the special rows in use (table_properties.cpp).
  static constexpr uint32_t kParcoursAvecSpeciales = 0x1;
  bool ParcourtLignes(const std::function<bool(int64_t)>& fonction, uint32_t nOptions);
  void SetMarqueCellule(int64_t nLigne, int32_t nColonne, int32_t nMarque);
  int32_t nGetMarqueCellule(int64_t nLigne, int32_t nColonne);
  void AnimeMarquesCellules();
  // The object that the application keeps with a cell: the cell holds one reference; the row is redrawn.
  void SetObjetCellule(int64_t nLigne, int32_t nColonne, CObjet* pclObjet);
  CObjet* pclGetObjetCellule(int64_t nLigne, int32_t nColonne);
  // A cell whose text names a picture file gets the picture as its value, read by the column's image control, at most
  // 101 times until the table's content is released (a text that names no picture stays); not for a table whose rows
  // are made of controls (table_cell_value_task.cpp).
  static constexpr int32_t kConversionsImagesMax = 100;
  void MemoriseImageCellule(int64_t nLigne, int32_t nColonne, CChamp* pclChamp, const CValeur& valeur);
  // The animation of a row inserted among the rows shown: the look from the row's place down to the table's bottom
  // is taken before the insertion, then the rows below slide down by the new row's height over it, on the window's
  // timer; rows inserted together slide by their heights together. False when the row is not shown or the look
  // was taken too recently (table_insertion_animation.cpp).
  bool PrepareAnimationInsertion(int64_t nLigne);
  void AnimeInsertionLigne(int64_t nLigne, int64_t nNombre = 1);
  // A run still playing ends where it is and the table shows its current look (a scroll, another insertion).
  void ArreteAnimationInsertion();
  bool bAColonneNotationVisible();
  // Every row copy of a cell control that the row's cells hold, in column order.
  void ParcourtControlesCellules(int64_t nLigne, const std::function<void(CChamp*)>& fonction);
  // Whether the rows are made of controls: a looper's are, a table's are not.
  bool bLignesEnControles();
  // After a scroll, a table whose rows are made of controls has the list run the display event of the rows it
  // prepared last; a plain table does nothing (table_details.cpp).
  void RafraichitPlageAffichee();
  // The control's move through its interface: the cells of the columns that keep a control's x (or y) row by row
  // move by as much as the table, then the table takes its new place (table_position_columns.cpp).
  void DeplaceAvecColonnesPosition(int32_t x, int32_t y);
  // Between two versions a and b of the table (two languages), after the control's own texts: the totals' captions
  // become b's when the three tables keep their totals' records, and each column that both versions have takes
  // b's title, second text and input mask where its own still equals a's (table_version_copies.cpp).
  void ReporteProprietes(CChamp* pclA, CChamp* pclB) override;
  // A new width adjuster for the window's layout, with one reference for the caller (table_width_adjuster.cpp).
  // TODO(windows): the window's layout asks its tables for their adjusters and runs them after a size change.
  CAjusteurLargeurTable* pclCreeAjusteurLargeur();
  void TermineSaisieClavier(bool& bTraite, CChamp* pclChamp, bool& bTraite2, bool bCancel);
  // False without a current row; else true, with the valid current row (-1 when it is not valid).
  bool bGetLigneCourante(int64_t* pnLigne);
  // The window closes its controls' pop-ups (a press elsewhere, Escape): the first column whose combo box shows its
  // drop-down closes it for that reason; the others are left as they are (table_cell_marks.cpp).
  bool bFermePopup(int32_t nRaison) override;
  // While a cell is edited in place (and its editing is not already ending), the window's Escape ends the editing
  // without validation: the cell and its control get back the value the cell held when it was entered
  // (table_cell_keys.cpp).
  bool bEditeurCellule() override { return m_bEnSaisie && !m_tabEtatSaisie[ox::kTableEditSlotEnding]; }
  void AnnuleSaisieCellule() override;
  // The edited cell and its column's control get back the value the cell held when it was entered.
  void RemetValeurEntree(int32_t nColonne);
  // The cell (row, column) is entered for editing: the value it holds is the one that Escape gives back; and whether
  // it is the cell last entered (table_cell_editing.cpp).
  void NoteEntreeCellule(int64_t nLigne, int32_t nColonne);
  bool bEstCelluleEntree(int64_t nLigne, int32_t nColonne) const;
  // The end of a cancelled or validated keyboard editing once the cell may be left: a bound row is read again from
  // its source (not on a tree view's validation), an edit-mode table keeps its editor open, otherwise the editing
  // ends and the row that a bound table was adding goes (table_cell_keys.cpp).
  void FinitSaisieClavier(bool bAnnule);
  // A column's combo box closes its open drop-down before the rows scroll under it.
  void AvantDefilement(int32_t /*nCode*/) override { bFermePopup(0); }
  // The text colour of the current row as a combo's drop-down shows it: the selected-row style's when the row is
  // selected, the row style's otherwise; the default colour without a current row.
  uint32_t nGetCouleurTexteLigneCourante(uint32_t& nCouleur);
  void SupprimeLigneSimple(int64_t nLigne, CXError* pclErreur);
  int32_t nGetOptionM();
  // ---- Adding, inserting and replacing rows
  // The row operations take a value per column, in creation order, or a text cut at its tabs into those values
  // (`kTableRowEscapes` decodes backslash escapes in it); they answer the row, -1 when nothing was added
  // (table_rows.cpp). Appends and replacements made on another thread run on the window's thread.
  int64_t nInsereLigneTexte(const wchar_t* pszTexte, int64_t nLigne, uint32_t nOptions);
  // The list's insert and change of a row from its text, as the list's interface asks them: the text is cut into
  // the row's cells as the table's own text rows are, never stored as the row itself (table_rows.cpp).
  int64_t nInsereTexte(const wchar_t* pszTexte, int64_t nPosition) override;
  void ModifieTexteLigne(int64_t nLigne, const wchar_t* pszTexte) override;
  bool bEstVide();
  int64_t nAjouteLigne(const CValeur* pValeurs, uint32_t nOptions);
  // Virtual: a tree table puts a plain row between its top-level branches only.
  virtual int64_t nInsereLigne(const CValeur* pValeurs, int64_t nLigne, uint32_t nOptions);
  // A new cell array whose cells hold the values, each converted by its column.
  CCelluleTable* pclCreeCellules(const CValeur* pValeurs, int64_t nLigne);
  // The rows with the input row and the row being added; none for a bound table or a variable without a source.
  int64_t nGetNbLignesTotal();
  int64_t nModifieLigneTexte(const wchar_t* pszTexte, int64_t nLigne);
  int64_t nModifieLigne(const CValeur* pValeurs, int64_t nLigne);
  // The place that keeps the rows sorted on the keys, and the comparison of a row with values on them.
  int64_t nGetPositionTriee(const ox::CleTriTable* pclCles, int32_t nCles, CValeur* pValeurs);
  int64_t nCompareLigneCriteres(const ox::CleTriTable* pclCles, int32_t nCles, const CValeur* pValeurs, int64_t nLigne);
  // Fills one value per column from the text; missing pieces give empty texts and extra pieces are dropped.
  void DecoupeTexteLigne(const wchar_t* pszTexte, uint32_t nOptions, CValeur* pValeurs);
  // Whether the rows are kept sorted, with the keys that keep them.
  bool bGetTriConserve(CTableau<ox::CleTriTable>& cles);
  // Adds a row at the end of a table that browses its source: the row begun there is shown and made current,
  // unless the options keep the current row. The row, or -1.
  int64_t nAjouteLigneLiee(const CValeur* pValeurs, uint32_t nOptions);
  // What follows every added or inserted row. The row meets its columns' formatting rules last, whose code may let
  // the table go: the caller holds the table and looks before it goes on.
  void ApresAjoutLigne(const CValeur* pValeurs, int64_t nLigne);
  // The formatting rules of a column's cell control, run on the cell of one row: the cell is loaded into the
  // control, and what the rules change goes to the cell itself and stays there (nothing is taken back). Each
  // column's cell, for the row (table_cell_formatting.cpp). `bChargee`: the control shows that cell already (its
  // editor's value was just written to it).
  void MetEnFormeCellule(int64_t nLigne, int32_t nColonne, bool bChargee = false);
  // False when the rules' code let the table go.
  bool bMetEnFormeLigne(int64_t nLigne);
  // As the table's display is prepared, its columns' rules become live and format the rows that the table holds.
  void MetEnRouteReglesCellules();
  // Deletes a row; kind 1 deletes it as one of a selection. False when nothing was deleted.
  virtual bool bSupprimeLigne(int64_t nLigne, int32_t nGenre, CXError* pclErreur);
  // Deletes the selected rows, the last first, in one pass over the records. The first refusal of the engine goes
  // into the error record, or is reported about the table without one.
  void SupprimeSelection(CXError* pclErreur = nullptr);
  using CChampListe::SupprimeSelection;
  // While one operation redraws what each of many rows leaves (the list hears of each deleted row and invalidates
  // from it down, or the whole table for a row out of view), the window is invalidated once when it ends: the
  // bounds of what was asked, or the whole table when the rows scrolled meanwhile, since a scroll moves what was
  // invalid already. Under Wine every invalidation is a round trip to the window server. A request with other
  // flags than those kept makes the kept ones first, so each flag goes with its own rectangles.
  struct InvalidationsRetenues {
    explicit InvalidationsRetenues(CChampTable& table);
    ~InvalidationsRetenues();
    InvalidationsRetenues(const InvalidationsRetenues&) = delete;
    InvalidationsRetenues& operator=(const InvalidationsRetenues&) = delete;
    CChampTable& m_table;
    const bool m_bAvant;
    const int64_t m_nPremiere;
    const int32_t m_nDecalage;
    const int32_t m_nPositionHorizontale;
  };
  // The invalidation kept while `InvalidationsRetenues` holds: none, the whole table, or the bounds of rectangles.
  struct InvalidationRetenue {
    bool bRetient = false;
    bool bEnAttente = false;
    bool bTout = false;
    uint32_t nDrapeaux = 0;
    RECT zone{};
  };
  InvalidationRetenue m_invalidationRetenue;
  // Makes the kept invalidation, if any, and keeps nothing more.
  void FaitInvalidationRetenue();
  int64_t nInsereLigneMemoire(const CValeur* pValeurs, int64_t nLigne, uint32_t nOptions);
  // Whether the list shows its last row, so that an insertion asked to keep it there scrolls to it again.
  bool bDoitResterEnFin();
  // Makes a row the current one, and the selected one when the table selects rows; the source stands on its record
  // and the application hears of the new current row, whose code may let the table go (callers hold it).
  void ActiveLigne(int64_t nLigne);
  // ---- Added columns and row attributes
  // Appends a column that the creator makes for the name, its index in `*pnIndice`; the rows keep their cells and
  // gain an empty one. Null when the creator makes none (table_attribute_columns.cpp).
  CColonne* pclAjouteColonne(const wchar_t* pszNom, ox::CreateurColonne& createur, bool bAjouteeExecution,
                             int32_t* pnIndice);
  // A hidden attribute column of type 56 under the name, flagged as added at run time.
  CColonne* pclAjouteColonneCachee(const wchar_t* pszNom, int32_t* pnIndice);
  // A type-41 attribute column named after the control, attached to it for the kind and the element object that
  // asked (`pclDemandeur`, compared only); null when none was made.
  CElementBase907* pclAjouteAttributChamp(CChamp* pclChamp, int32_t nGenre, CObjet* pclDemandeur, int32_t* pnIndice);
  // The same with the column that the creator makes (a container column's attribute, say).
  CElementBase907* pclAjouteAttributCree(ox::CreateurColonne& createur, CChamp* pclChamp, int32_t nGenre,
                                         CObjet* pclDemandeur, int32_t* pnIndice);
  // A hidden column "ATT_" and the item's name (numbered from 2 while taken), bound to the data item.
  CColonne* pclAjouteColonneRubrique(const wchar_t* pszRubrique, int32_t* pnIndice);
  // "ATT_" and the control's name with its brackets made "_", numbered from the column count + 2 while taken.
  CChaine sNomAttribut(CChamp* pclChamp);
  // The column keeps the control's name, the control and the kind; with the window, it makes its own and its cells
  // take the control's value where the kind asks for it.
  void AttacheAttribut(CElementBase907* pclColonne, int32_t nIndice, CChamp* pclChamp, int32_t nGenre);
  // A bound table binds the value column of a control to the control's data item, then to its variable.
  void LieAttributValeur(CChamp* pclChamp, CColonne* pclColonne);
  // The hidden attribute column of a control and a kind, made when `pclCreeAttribut` is asked; the table is
  // redrawn when asked and the new column is the second one. -1 and null when there is none.
  CElementBase907* pclCreeAttribut(CChamp* pclChamp, int32_t nGenre, int32_t* pnIndice, bool bRedessine);
  CElementBase907* pclChercheAttribut(CChamp* pclChamp, int32_t nGenre, int32_t* pnIndice);
  // The attribute column that an element object asked for, of a control and a kind (5 on a label and 52 on an
  // image count as the value); a control without a name has none.
  CElementBase907* pclChercheAttributProprietaire(CObjet* pclDemandeur, CChamp* pclChamp, int32_t nGenre,
                                                  int32_t* pnIndice);
  // ---- Removing, exchanging and moving columns
  // A column's display position, 0 when it is not displayed.
  int32_t nGetPositionAffichageColonne(int32_t nColonne) const;
  // Swaps two columns in the column array and their cells in every row; the sort follows its columns.
  void EchangeColonnes(int32_t nColonne1, int32_t nColonne2);
  // Moves a column to a display position (the place before which it lands, the count for the end); false when
  // nothing moved.
  bool bDeplaceColonne(int32_t nColonne, int32_t nPosition);
  // Whether the user may drag a column to another place, or another column onto its place: a column keeps no movable
  // option nor lock bits, so only a frozen column stays where it is.
  bool bColonneDeplacable(int32_t nColonne);
  void RedessineZoneTitres();
  // ---- Marked cells and marked columns
  // A marked cell carries the cell-selected flag, which the painter draws as selected, and an entry in the list of
  // marked cells, in the order of marking; a marked column carries its own flag. The settings come from other
  // modules through the interface object (table_marks.cpp).
  int32_t nGetOptionSurbrillance() const { return m_nOptionSurbrillance; }
  int32_t nGetOptionMarquageCellules() const { return m_nOptionMarquageCellules; }
  void SetOptionSurbrillance(int32_t nOption) { m_nOptionSurbrillance = nOption; }
  void SetOptionMarquageCellules(int32_t nOption) { m_nOptionMarquageCellules = nOption; }
  // The cell-marking setting is on, the table takes input and it is not bound.
  bool bMarquageCellulesPossible();
  // Nothing for an invalid column or a row without cells; a cell already marked is not listed twice.
  void MarqueCellule(int64_t nLigne, int32_t nColonne);
  void DemarqueCellule(int64_t nLigne, int32_t nColonne);
  // Option bits: `kCellMarkCountsColumn` counts a marked column, `kCellMarkCountsRow` a selected row.
  bool bCelluleMarquee(int64_t nLigne, int32_t nColonne, uint32_t nOptions);
  // Entry i of the list of marked cells; false, and the entry untouched, outside the list.
  bool bGetMarqueCellule(int32_t i, ox::MarqueCelluleTable& marque) const;
  int32_t nGetNbMarquesCellules() const { return m_tabMarquesCellules.nNombre(); }
  // By row first, then by column: -1, 0 or 1.
  static int32_t nCompareMarques(const ox::MarqueCelluleTable& a, const ox::MarqueCelluleTable& b);
  void EffaceMarquesCellules();
  // The marks cleared, then the list's cells marked.
  void RestaureMarquesCellules(const CTableau<ox::MarqueCelluleTable>& marques);
  void MarqueColonne(int32_t nColonne);
  void DemarqueColonne(int32_t nColonne);
  // The column's mark flag; false for an invalid index.
  bool bColonneMarquee(int32_t nColonne);
  int32_t nGetNbColonnesMarquees();
  void EffaceMarquesColonnes();
  // ---- Searching rows by cell text in every column
  // The first row from `nDepuis` on with a searchable cell that matches the value's text in the options' mode
  // (`kTableSearchAllModeMask`), each row's columns in creation order; -1 for none and for a bound table
  // (table_search_columns.cpp).
  int64_t nChercheDansColonnes(const CValeur& valeur, uint32_t nOptions, int64_t nDepuis);
  // An entry for each searchable column: a visible ordinary column, or an attribute column of kind 1, 5 or 164 that
  // names a control.
  void PrepareColonnesRecherche(uint32_t nOptions, CTableau<ox::ColonneRecherche>& colonnes);
  bool bCelluleCorrespond(int64_t nLigne, const ox::ColonneRecherche& colonne, const wchar_t* pszTexte, int32_t n);
  // The list box's text search, its row as a 32-bit number (-1 kept), for the interface object.
  int32_t nChercheTexteListe(const wchar_t* pszTexte, uint32_t nOptions, int64_t nDepuis) {
    return static_cast<int32_t>(CChampListe::nChercheTexte(pszTexte, nOptions, nDepuis));
  }
  // ---- Column header groups, enterable columns and title button states (table_header_groups.cpp)
  // The header-groups setting; the table lays its header out again.
  void SetGroupesColonnes(int32_t nValeur);
  // The setting is on, the titles are not transposed and the group object exists.
  bool bGroupesColonnesActifs();
  // The group object (the title layout), made on first use.
  CDispositionTitres* pclGetGroupesColonnes();
  // The group object with a reference for the caller, or null.
  CDispositionTitres* pclGetInterfaceGroupes();
  // The column's title as the caption of its group's zone: the deepest line at its position, climbing while the zone
  // above takes the title of the column below.
  void MajTitreGroupe(CColonne* pclColonne);
  // The column shown at the first display position of the zone that covers the column on that line.
  int32_t nGetPremiereColonneGroupe(int32_t nColonne, int32_t nNiveau);
  bool bColonneSuivanteLiee(int32_t nColonne);
  int32_t nGetColonneSaisissable(int32_t nColonne);
  bool bColonneSaisissableGroupe(int32_t nColonne, int64_t nLigne, bool bGroupeEntier);
  bool bColonneSaisissableSansGroupe(int32_t nColonne) { return bColonneSaisissableGroupe(nColonne, -1, false); }
  bool bColonneSaisissable(int32_t nColonne);
  // The state of a title's filter button (`ox::kTitleButton...`); `bParDefaut` is 1 when the button shows only
  // because of the column's default filter command.
  int32_t nGetEtatBoutonTitre(const ox::ZoneTitreTable& zone, int32_t& bParDefaut);
  // ---- Tables on a data source: start-up, display and writing rows back (table_data_source.cpp)
  // Sorts a table bound to its source on a data item: through the binding before the browse starts, else the item
  // and direction are remembered for it (option 0x10 keeps the item as the default too).
  void TrieSurRubrique(const wchar_t* pszRubrique, int32_t nSens, uint32_t nOptions);
  // The browse item given to a table on its window is its sort on that item.
  void SetParcours(const wchar_t* pszRubrique, bool bCroissant, uint32_t nOptions, CInfoErreur* pclInfo) override;
  // The stored selection mode, 0 while the binding's refresh suspends it.
  int32_t nGetModeSelectionStocke();
  // Once the window exists: the selection mode from the description, the columns bound to their items.
  void InitApresCreation();
  void LieColonnesRubriques();
  // Every linked column reaches its item of the source; false at the first that cannot, with its message in the
  // caller's record, or reported through the table without one.
  bool bPrepareAccesColonnes(CXError* pclErreur);
  // The initialisation code of the break zones' controls, of the table, of its columns' controls and of its pull
  // zone, in that order, until the window goes.
  void LanceInitialisation();
  void ExecuteInitialisation() override;
  // The caret row read again from its record in the source (not the row being added, nor the input row).
  void RelitLigneEnCours();
  // Every condition of the filter lies on a column bound to an item.
  bool bFiltreSurColonnesLiees();
  // After a row was written into its record: the totals computed again and the row's display event.
  void ApresEcritureLigne(int64_t nLigne);
  // The rows shown again from the source (`ox::kDisplayKeepsSort`, `kDisplayKeepsSpecialRows`); a state that
  // refuses it puts error 10456 into the caller's record.
  void AfficheDepuisSource(uint32_t nOptions, CXError* pclErreur);
  void LibereContenu();
  // ---- Background conversion of cell values (table_cell_value_task.cpp)
  // A cell's value changed: in a column whose image control loads its pictures in the background, a picture held
  // as bytes or named by a text is read and decoded on the application's worker while the cell shows that it is
  // loading, and the result goes back into the cell on the window's thread, unless the cell's value changed
  // meanwhile. A cell whose conversion runs first has it cancelled.
  void SurValeurCelluleModifiee(int32_t nColonne, int64_t nLigne);
  bool bCelluleEnChargement(int64_t nLigne, int32_t nColonne);
  // On the window thread, from the task: the cell's loading mark cleared and the task forgotten; a converted cell
  // counts as done.
  void TermineChargementCellule(CTacheValeurCellule& tache, bool bConvertie);
  // Every conversion still running is cancelled, its cell's mark cleared, and the image columns' pictures forgotten
  // (the content goes, or the window).
  void AnnuleConversionsCellules();
  void AnnuleConversionCellule(CTacheValeurCellule& tache);
  void EffaceMarqueChargement(int64_t nLigne, int32_t nColonne);
  // The table goes: its list lets go of every task, which the worker no longer runs (its queue held the table).
  void LibereConversionsCellules();
  // The window closes: the conversions still running are cancelled (their tasks hold the table), then the list
  // saves its value.
  void FermetureFenetre() override;
  int32_t nGetCellulesEnChargement() const { return m_nCellulesEnChargement; }
  int32_t nGetConversionsTerminees() const { return m_nConversionsTerminees; }
  void VideEtDetacheSource();
  // Writes the current row back into the source (`ox::kWriteRowModify` or `kWriteRowAdd`): false with the error in
  // the caller's record when the engine refused it; a refused addition is cancelled first.
  bool EnregistreLigne(int32_t nMode, bool bDrapeau, CXError* pclErreur);
  // A row of a table bound to a program variable written into its element; a refusal goes into the caller's
  // record (6000, the row from 1 and the table's name), or is reported about the table without one.
  bool bEcritLigneVariable(int64_t nLigne, CXError* pclErreur);
  // A row whose record the binding stands on goes into that record (a modification).
  bool bEcritLigneSource(int64_t nLigne, CXError* pclErreur);
  bool AjouteEnregistrement(CContexteQF* pclContexte, int64_t nLigne, bool bRapport, CXError* pclErreur);
  bool ModifieEnregistrement(CContexteQF* pclContexte, int64_t nLigne, CXError* pclErreur);
  // The row's cells go into the items of the record being written; false at the first value that its item refuses.
  // The hierarchical table puts its binding on the row's level first.
  virtual bool CopieLigneVersEnregistrement(CContexteQF* pclContexte, int64_t nLigne);
  // The item object of a row's cell (row -1: the column's item), with the field number; null for a column that is
  // not written to the source. The caller releases it.
  IRubriqueQF* pclGetRubriqueCellule(int64_t nLigne, int32_t nColonne, CColonne* pclColonne, CContexteQF* pclContexte,
                                     int32_t* pnChamp);
  // The column bound to the binding's linked item, -1 for none; the linked value with it.
  int32_t nGetColonneLien(CContexteQF* pclContexte, CValeur* pValeur);
  void CopieLienVersLigne(CContexteQF* pclContexte, int64_t nLigne);
  void EcritLienDansSource(CContexteQF* pclContexte);
  bool bSourceEst(const wchar_t* pszNom);
  // The first key item of a data file, empty when it has none.
  void sGetPremiereRubriqueCle(const wchar_t* pszFichier, CChaine& sRubrique);
  // A record's values: a bound column's from its item, another column's from its control.
  void LitEnregistrementValeurs(CTableauValeurs& valeurs);
  CCelluleTable* pclValeursEnCellules(const CTableauValeurs& valeurs);
  bool bCellulesLieesEgales(const CCelluleTable* pclCellules1, const CCelluleTable* pclCellules2);
  // The row being added to the source: begun after the last row with the linked value in it, and cancelled.
  int64_t nDebuteAjout();
  // The row being added begun at a row of the browsed source (-1: after the last), with the values given, if any:
  // the rows from there on stand one lower until it is written or cancelled. A place after the rows is the end. A row
  // begun at the end takes the caret unless its caller places it.
  int64_t nDebuteAjoutA(int64_t nLigne, const CValeur* pValeurs, bool bPlaceCurseur = true);
  void AnnuleAjout();
  // True for a row that the source has no record of yet: the row being added, or a memory row of a table that reads
  // its rows from the source which was typed or added by the program.
  bool bLigneSansEnregistrement(int64_t nLigne);
  CCibleParcoursListe* pclCreeCibleParcours() override;
  void LibereDonneesLigne(void* pDonnees) override;
  // ---- Further table operations: row access, clearing, title-click sorting, height changes
  // Every row goes, the rows that the filter held back first, and the filter with them (table_row_access.cpp).
  void SupprimeTout() override;
  // The derived tables' step once every row is gone, before the special rows and the input row follow.
  virtual void ApresSuppressionTout() {}
  // The row's cells become those given (the table takes them); the rows that the filter holds back follow.
  void SetCellulesLigne(int64_t nLigne, CCelluleTable* pclCellules);
  // The sort of a title click: on the column, with the column sorted before as second key. True when it ran; a
  // bound table's source sort is answered true even when the source refused it. False for a hidden column.
  bool bTrieSurColonne(int32_t nColonne, int32_t bCroissant);
  // The rows, with the special rows shown below them.
  int64_t nGetNbLignesAvecSpeciales();
  // Every row's own height, and the break footers' controls, follow a change of the rows' height.
  void ChangeHauteurLigne(int32_t nAncienne, int32_t nNouvelle) override;
  // True when a change of the rows' height also grows every row's own height by as much.
  virtual bool bHauteursPropresSuiventLignes() { return true; }
  // A filter command that the filter set knows, or none (-1, 0).
  bool bOperateurFiltreValide(int32_t nCommande);
  // ---- Sorting rows
  // Sorts the memory rows on the keys (column indexes and directions, non-zero ascending); option bit 1 records
  // the keys of a sort on two or more in the multi-column sort list. The carried value is for derived tables.
  // Option bit 0 memorises the sort, to apply it again when a filter goes; without it the memorised sort is
  // forgotten. The rows, the selection and the current row stay together (table_sorting.cpp).
  // The check of the row that the user modified may stop it: `m_bTriRefuse` then tells so.
  virtual void Trie(const int32_t* pnColonnes, const int32_t* pnSens, int32_t nCles, uint32_t nOptions, int64_t nPorte);
  // The cell being edited is taken in under its editor's checks and its exit event, and a bound table that writes
  // its rows as they are left writes the caret row; a refusal keeps the editor and reports the engine's error
  // (table_sorting.cpp).
  bool bValideLigneModifiee(ox::RowCheckReason nRaison) override;
  // The list's sort of the memory rows, as a table answers it: a row holds its cells, not a text, so the rows are
  // sorted on their columns' cell values, the first column first, ascending; one column may be left out (-1: none).
  // Nothing for bound rows; a combo box whose drop-down the table is shows its current row again (table_sorting.cpp).
  void TrieSurToutesColonnes(int32_t nColonneSautee);
  // After a sort: its keys recorded (option 2) and the sort remembered (option 1) or forgotten.
  void RetientTri(const ox::CTriTable& tri, const int32_t* pnColonnes, const int32_t* pnSens, int32_t nCles,
                  uint32_t nOptions);
  // The current sort as its column names, a "-" before a descending one, a tab between them.
  CChaine sGetTriEnCours();
  // The row's cells stop being merged with the cells above and below it, before it moves.
  virtual void DetacheFusionsLigne(int64_t nLigne, int64_t nPorte);
  // Forgets the memorised sort; option bit 0 also clears the sort indicator.
  void OublieTri(uint32_t nOptions);
  // A bound table's sort on a column: its source browsed in the order of the column's item, which must be a key of
  // the source (only recorded for the next browse while one is under way); the column then shows the sort. Without
  // option bit 0 the item also becomes the first browse's item. False, with the order as it was, when the column
  // cannot sort or the source refused the browse.
  bool bTrieColonneLiee(int32_t nColonne, int32_t nCroissant, uint32_t nOptions);
  // A copy of the memorised sort led by the sort indicator's column, to sort again with; null when the table shows
  // no sort or has no row. RetrieEtLibere sorts the rows with it, then frees it.
  virtual ox::CTriTable* pclCreeTriMemorise();
  virtual void RetrieEtLibere(ox::CTriTable* pclTri);
  void MemoriseTri(const ox::CTriTable& tri);
  // Whether the rows, among those that agree on the outer keys, are already in ascending order on the column.
  bool bOrdreCroissantColonne(int32_t nColonne, const int32_t* pnColonnesExternes, int32_t nExternes);
  // Two rows on one column: -1, 0 or 1 as the first comes before, with or after the second in ascending order.
  virtual int32_t nCompareLignes(int64_t nLigne1, int64_t nLigne2, int32_t nColonne);
  // The same by the texts that the column's combo box shows for the two cells.
  virtual int32_t nCompareTextesAffiches(int64_t nLigne1, int64_t nLigne2, int32_t nColonne);
  // Two cell values without a column.
  int32_t nCompareValeursCellules(const CValeur& valeur1, const CValeur& valeur2);
  int32_t nCompareTextesCellules(const CCelluleTable& cellule1, const CCelluleTable& cellule2, int32_t nColonne);
  // Code unit by code unit: the first that differs decides.
  static int32_t nCompareOrdinal(const wchar_t* psz1, const wchar_t* psz2);
  bool bColonneTrieeParTexteAffiche(int32_t nColonne);
  // The rows are in ascending order on the column.
  virtual bool bLignesTriees(int32_t nColonne);
  using CChampListe::bLignesTriees;
  using CChampListe::nCompareLignes;
  // Sorts by a saved sort text (column names, tab-separated, each after an optional "+" or "-"; at most 16); false,
  // with nothing sorted, when a name names no column.
  bool bAppliqueTriSauve(const wchar_t* pszTri);
  bool bLitCleTri(const wchar_t* pszCle, int32_t& nColonne, int32_t& bCroissant);
  // The quicksort's part of a sort: the first nLignes memory rows ordered by the record's keys, the rows that
  // compare equal in their order of before.
  void TrieSelon(const ox::CTriTable& tri, int64_t nLignes);
  // The sort's work between the plannings' listing of their items by row and its release.
  void TrieLignesIndexees(const int32_t* pnColonnes, const int32_t* pnSens, int32_t nCles, uint32_t nOptions,
                          int64_t nPorte);
  // The UTF-16 text of the column's cell in each of the first nLignes memory rows, as a sort compares them; empty
  // when a row has no cells or holds another kind of value there.
  void LitTextesCle(int32_t nColonne, int32_t nLignes, std::vector<const wchar_t*>& textes);
  // ---- Filtering rows (table_filtering.cpp)
  // While a filter has a condition, every memory row is kept in the store (`m_tabLignesEcartees`) and the row
  // array holds copies of the records of the rows that pass, sharing their cells.
  virtual bool bFiltreActif();
  // Applies the filter again: hides the rows that fail it, or shows every row in stored order when it has no
  // condition left, sorted again by the memorised sort; the first row shown is then selected.
  void AppliqueFiltre();
  // Sets the condition of a column and applies the filter.
  void FiltreColonne(int32_t nColonne, int32_t nOperateur, const CValeur& valeur);
  // A condition over the columns from `nPremiere` to `nDerniere` (a row passes when one of their cells does),
  // which replaces the one that starts at `nPremiere`; the filter is applied.
  void FiltrePlageColonnes(int32_t nPremiere, int32_t nDerniere, int32_t nOperateur, const CValeur& valeur);
  // Removes the condition of a column and applies the filter when there was one.
  void SupprimeFiltreColonne(int32_t nColonne);
  // Appends a copy of a visible row's record to the store.
  virtual void AjouteLigneReserve(int64_t nLigne);
  // Removes a shown row's record from the store while the store is used, so that it keeps no cells freed with the
  // row: every row freed goes through it.
  void SupprimeLigneReserve(const ox::RowRecord& ligne);
  // The store index of a visible row's record, -1 for none; the second form is -1 while the store is not used.
  int32_t nGetIndiceReserve(int64_t nLigne);
  int32_t nGetIndiceReserveSiFiltre(int64_t nLigne);
  void MajLigneReserve(int64_t nLigne, int32_t nIndiceReserve);
  // The filter command that a column's filter takes unless one is chosen: the table's default when it suits the
  // column; 0 for none, for a column out of range and for a bound table.
  int32_t nGetOperateurFiltreDefaut(int32_t nColonne);
  // Whether a filter command suits a column: -1 and 0 always; "=" and "!=" every column; the text tests a text
  // column; the order tests a numeric, date or time column. Any other code never.
  bool bOperateurFiltreApplicable(int32_t nCommande, int32_t nColonne);
  void FiltreColonne();
  // Whether a condition stands on a column that no data item feeds (a bound source cannot filter that one).
  virtual bool bFiltreSurColonneNonLiee();
  // Whether a row of these values (one per column, in creation order) would pass every condition.
  virtual bool bValeursPassentFiltre(const CValeur* pValeurs, int32_t nValeurs);
  // A row just added while filtered that fails the filter: the condition of the column whose menu was opened last
  // goes, so that the row shows.
  void VerifieLigneInsereeFiltre(const CCelluleTable* pclCellules);
  void MetLignesEnReserve();
  void RestaureToutesLignes();
  void ReconstruitLignesFiltrees();
  // The selection list made again from the rows' selected flags, in row order, after the row array changed.
  void ReconstruitSelection();
  // ---- Row insertion and deletion primitives
  // Trims the trailing spaces of the text values of a new row; pictures and XML are left as they are.
  void SupprimeEspacesFinValeurs(CValeur* pValeurs);
  int64_t nAjouteLigneMemoire(const CValeur* pValeurs, uint32_t nOptions);
  bool bSupprimeLigneMemoire(int64_t nLigne);
  // Whether rows were appended or inserted since the caret row was last left.
  bool bLignesAjoutees() const { return m_bLignesAjoutees != 0; }
  // The values' texts joined by tabs, without escapes.
  CChaine sValeursEnTexte(const CValeur* pValeurs, int32_t nValeurs);
  // ---- Row cells, column binding and search (table_row_cells.cpp)
  // A copy of a row's cells, one per column: their values only, without attribute objects; null for null.
  CCelluleTable* pclDupliqueCellules(const CCelluleTable* pclCellules) const;
  // A cell array of nApres cells in place of the caller's one of nAvant, which is freed: the kept cells take their
  // value, attribute object and state along, the new ones are empty texts. With a column index, the cells are
  // inserted or removed there, else at the end. The new array is the one given, or is made here; false, with
  // nothing changed, when it cannot be. A null array stays null (the array given is freed).
  bool RedimensionneCellules(CCelluleTable*& pclCellules, int32_t nAvant, int32_t nApres, int32_t nColonne = -1,
                             CCelluleTable* pclNouvelles = nullptr) const;
  // The first row from nDepart on whose cell of the column equals the value (-1 for none); mode 1 stops at an equal
  // cell only; modes 0, 2 and 4 also at the first greater (smaller, descending) cell of a sorted column; bit 0 of
  // the mode leaves the column's order aside; another mode answers nDepart. A non-negative nFin ends the search
  // before that row.
  int64_t nChercheValeur(const CValeur& valeur, int32_t nColonne, int32_t nMode, int64_t nDepart, int64_t nFin = -1);
  // True when no column may be entered with the argument (`CColonne::bSaisissable`); with bSansCases, check box
  // columns do not count.
  virtual bool bAucuneColonneSaisissable(bool bSansCases, int32_t nArgument);
  // Every row's cells, the stored rows' while a filter holds them (the passing rows then shown again), from nAvant
  // to nApres cells: with a column index, the cells are inserted or removed there, else at the end. The values and
  // attribute objects of the kept cells stay. False, with nothing changed, when memory runs out.
  virtual bool bRedimensionneToutesCellules(int32_t nAvant, int32_t nApres, int32_t nColonne = -1);
  // One row's cells, resized as above (`RedimensionneCellules`, into the array given when there is one); nothing for
  // a row without cells. A tree table resizes its nodes' cells.
  virtual void RedimensionneCellulesLigne(ox::RowRecord& ligne, int32_t nAvant, int32_t nApres, int32_t nColonne = -1,
                                          CCelluleTable* pclNouvelles = nullptr);
  // The columns bound in turn to the items of a record's description (a data file's, a view's or a query's): an
  // item that is no array binds the next column (index -1), an array of n elements the next n columns with the
  // indexes 1 to n; an item that the description cannot give unbinds its column, and the columns left over are
  // unbound. Each item is let go after use.
  virtual void LieColonnesEnregistrement(IDescriptionSource& description);
  // The column list of a description, as `EcritColonnes` writes it: the columns added at run time go first, then
  // each column is made from its kind and name and reads its own record (table_description.cpp).
  void LitColonnes(CFluxMemoire& flux);
  // The first column bound to that data item (its link's item, or its link text), names compared without case; -1
  // for none or an empty name.
  int32_t nChercheColonneLiee(const wchar_t* pszRubrique) override;
  // ---- Selection mode, cell entry and row navigation
  // The row's display event (notification 21), which fills a marked row for the table's code, under the cell-entry
  // guard and with the row as the pending one: false when the window is gone afterwards. The column is unused.
  virtual bool bEntreCellule(int64_t nLigne, int32_t nColonne);
  // The selection mode, 0 to 2 in the old coding; modes 2 and 4 let several rows be selected.
  void SetModeSelection(int32_t nMode);
  // Stores a mode (3 single, 4 multiple, 5 none, or the old coding): crossing between a multiple selection and
  // another mode deselects every row.
  void AppliqueModeSelection(int32_t nMode);
  // Whether the table manages a selection: its stored mode (0 while the binding suspends it) is not 0.
  bool bModeSelectionDefini();
  // The mode as callers see it: 0 none, 1 single, 2 multiple, and in edit mode 5 with a column to enter (check boxes
  // aside), 3 without; 0 in the table's own state.
  int32_t nGetModeSelectionVu();
  // Whether an enabled table edits its cells in place (the mode as callers see it is one of cell entry).
  bool bModeSaisieActif();
  // Whether the user may type into the table: kind 4 in an enabled or read-only table; otherwise, in cell entry, when
  // some column may be entered with the argument.
  virtual bool bSaisiePossible(int32_t nGenre, int32_t nArgument);
  // The marks that keep the keyboard off a cell: the row's flags, else the cell's own state bits (bit 0 greyed,
  // bit 1 state 5); each is false for row -1 or a row without record; column -1 tests the row alone.
  bool bCelluleMasquee(int64_t nLigne, int32_t nColonne);
  bool bCelluleBloquee(int64_t nLigne, int32_t nColonne);
  bool bCelluleInaccessible(int64_t nLigne, int32_t nColonne);
  // The first (or last) column of a row in display order that is shown, not disabled and not covered by a merge;
  // -1 when none (table_selection_keys.cpp).
  int32_t nColonneAccessibleExtreme(int64_t nLigne, bool bDerniere);
  bool bCelluleInactive(int64_t nLigne, int32_t nColonne);
  // The test of the navigation flags: 0x2 and 0x4 inaccessible, 0x2 masked, 0x4 inactive, neither none.
  bool bCelluleAEviter(int64_t nLigne, int32_t nColonne, uint32_t nDrapeaux);
  // The next and the previous row that navigation reaches: with the flags 0x2 or 0x4, skipping those whose cell of
  // the edited column is to be avoided, -1 past the ends; without them, one row on.
  int64_t nLigneSuivante(int64_t nLigne, uint32_t nDrapeaux) override;
  int64_t nLignePrecedente(int64_t nLigne, uint32_t nDrapeaux) override;
  // The data rows among a page of that many rows from the first one: the rows that the special rows take below the
  // last row do not count; at least 1.
  virtual int32_t nGetNbLignesDonneesPage(int32_t nLignesPage, int64_t nPremiere);
  // Leaving the caret row for the target row: every editor's check, then the row's exit event, then (with bForce)
  // the exit checks of the row's edit cells and its height fitted again. False keeps the caret row; true at once
  // while a row exit runs.
  bool bValideSortieLigne(int64_t nCible, bool bForce);
  // ---- Table interface operations and change bookkeeping
  // Notes the last kind of change of the rows (ox::kTableChange...).
  virtual void SetDerniereModification(int32_t nGenre);
  int32_t nGetDerniereModification() const { return m_nDerniereModification; }
  // ---- Moving a column by dragging its title
  // The column mover, made on first use and kept for the table's life.
  CDeplaceurColonne* pclGetDeplaceurColonne();
  // The animated move of the dragged column (table_column_move_animation.cpp): the object, made on first request
  // and kept for the table's life; whether a column is the one moving; the run's progress (false while none runs);
  // whether a gap opens or closes before a display position; the moving column's width and a position's gap as the
  // run stands; and a walk of the shown columns of the data area laid out so, each with its rectangle, that
  // rectangle clipped to the data area and the same across the whole client area, until the function answers false.
  CAnimationDeplacementColonne* pclGetDeplacementColonne();
  bool bColonneEnDeplacement(int32_t nColonne) const;
  bool bGetRatioDeplacement(double& dRatio) const;
  bool bColonneDansDeplacement(int32_t nPosition) const;
  void AjusteLargeurDeplacement(int32_t nColonne, int32_t& nLargeur) const;
  void AjustePositionDeplacement(int32_t nPosition, int32_t& x) const;
  int32_t nGetLargeurDeplacement(int32_t nPosition) const;
  void ParcourtColonnesAnimees(const std::function<bool(int32_t, const RECT&, const RECT&, const RECT&)>& fonction);
  // A step of a title drag: the gap goes to the display position where the column would land (-1: back to its own
  // place). The end of the drag stops the run and, with `bDeplace`, moves the column to its destination; false when
  // no move was animated.
  void AvanceDeplacementColonne(int32_t nColonne, int32_t nDestination);
  bool bTermineDeplacementColonne(bool bDeplace);
  void ArreteAnimationDeplacementColonne();
  // Value 140021 is the column move's progress; the others are the list's.
  bool bSetValeurEtendue(int32_t nIdentifiant, const CValeur& valeur) override;
  // ---- Element services and break-zone control positions
  // A cell written as a program or an element writes it ("table[row].column", "table[row].control" through its
  // attribute column): nothing without the cell; otherwise the value is stored and the row refreshed for that
  // column, fitted and redrawn (table_row_access.cpp).
  void SetValeurElement(int32_t nColonne, int64_t nLigne, const CValeur& valeur);
  // ---- Table painter
  bool bAColonneConteneur();
  CPeintreTable* pclCreePeintre();
  // ---- Pull-to-refresh: the rows pulled down at their top show the pull window above them (table_pull.cpp)
  // The description's switch: on makes the settings (off at first) and turns them on; off frees them.
  void SetTirerPourRafraichir(bool bActif);
  // The settings, made (off, no window name) when there are none.
  CParamTirerRafraichir* pclGetParamTirer();
  bool bTirerPourRafraichirActif();
  // The list's panning asks for the pull interface: false when the feature is off.
  bool bGetTireRafraichir(ITireRafraichir** ppclTire) override;
  bool bGetInterfaceTirer(ITireRafraichir** ppclTire) { return bGetTireRafraichir(ppclTire); }
  // The zone is open: the rows are pushed down and the pull window exists.
  bool bZoneTirerOuverte();
  // (Re)makes the pull window above the rows; false when it cannot be loaded.
  bool bAfficheZoneTirer();
  CChamp* pclGetFenetreTirer() const { return m_pclFenetreTirer; }
  // How far the rows are pushed down (0 when the zone is closed).
  int32_t nGetDecalageTirer() const { return -m_nDecalageTirer; }
  // The pull interface, as the panning drives it: whether a pull may start (the rows at their very top); the
  // zone's height; the rows pushed down by that distance; the pull under way (event 231), the pull far enough
  // (event 232); the release that refreshes (events 233 and 230), with whether the refresh ended.
  bool bPeutTirerPourRafraichir() override;
  int32_t nGetHauteurZoneTirer() override;
  void SetDecalageTirer(int32_t nDistance) override;
  bool bRelacheTirer() override;
  void NotifieTirer() override;
  void DeclencheRafraichissement(int32_t* pbTermine) override;
  void TermineTirer() override {}
  // The pull window above the rows: its bottom on the first row's top.
  void PlaceFenetreTirer();
  // The pull window and the settings go with the table.
  void LibereZoneTirer();
  // ---- A refresh and a load of extra rows that the program signals (table_program_signals.cpp)
  // A refresh by pull-to-refresh marked as running (nested requests counted) or finished; nothing unless the
  // feature is on. Another thread's call is the window thread's (private message 0x779).
  void SignaleRafraichissement(bool bEnCours);
  // Whether a refresh marked as running has not been marked finished yet.
  bool bRafraichissementEnCours();
  // Whether the table may load extra rows at the end: the description allows it and the program fills the rows.
  bool bElemSupplActif();
  // The load of extra rows taken over by the program (state 2) or ended (state 0); another thread's call is the
  // window thread's (private message 0x779).
  void SignaleElemSuppl(bool bActif);
  // ---- The loading-state window over the client area (table_loading.cpp)
  // The option is on, the table shown and its window's controls do not keep their own origin.
  bool bEtatChargementActif();
  // Stores the loading state (ox::kTableLoading...) and shows, switches or closes the window for it and the rows.
  void SetEtatChargement(int32_t nEtat);
  int32_t nGetEtatChargement() const { return m_nEtatChargement; }
  // After the rows changed: a loaded table that got rows closes its window.
  void ActualiseEtatChargement();
  // The program's loading (true) or its end (false); the option is switched on. Another thread's call is posted.
  void SignaleChargement(bool bChargement);
  // The filling loop keeps the window's indeterminate gauges moving, at most every 50 ms.
  void AnimeEtatChargement();
  // Rows given to an empty table while its window is not there yet: the loading state says that they are being
  // fetched, which the start-up turns into the ended state.
  void NoteRemplissageAvantFenetre();
  // The window covers the client area.
  void PlaceFenetreChargement();
  CChamp* pclGetFenetreChargement() const { return m_pclFenetreChargement; }
  bool bCreeFenetreChargement();
  void FermeFenetreChargement();
  // ---- Extra rows at the end (table_extra.cpp)
  // The zone window at the bottom of the table: made hidden (false when it cannot be loaded), its height, shown
  // or hidden.
  bool bAfficheZoneElemSuppl();
  int32_t nGetHauteurZoneElemSuppl();
  void AfficheZoneElemSuppl(bool bAffiche);
  void PlaceZoneElemSuppl();
  CChamp* pclGetFenetreElemSuppl() const { return m_pclFenetreElemSuppl; }
  // Asks the program for more rows (event 241), the zone shown at least 500 ms; nothing at the row limit or while
  // a request runs.
  void DemandeElemSuppl();
  // After the code ran: true when the request stops there, the table let go (left untouched) or without its window
  // (the request ended).
  bool bFinDemandeElemSuppl(const ox::KeepAlive& alive);
  // After a scroll that reached the end of the rows, and after a size change that opened room below full rows.
  void ApresDefilementElemSuppl();
  void ApresRedimensionnementElemSuppl();
  // Set by the program for the length of its work: no request meanwhile.
  void SetElemSupplSuspendu(bool bSuspendu) { m_bElemSupplSuspendu = bSuspendu ? 1 : 0; }
  // Whether a load of extra rows runs (state 1 while the table asks, 2 while the program loads).
  bool bAjoutElementsSupplementaires();
  // ---- Row details: the internal window shown below a row's cells (table_details.cpp)
  // A plain table, not transposed, that names a detail window; and a row whose attributes do not refuse one.
  bool bDetailLigneActif();
  bool bLignePeutAvoirDetail(int64_t nLigne);
  // The expand button's hit test, from the row's left edge to as far right of the button as it stands from it.
  bool bSurBoutonDetail(int32_t x, int32_t y, int64_t* pnLigne);
  // Expands a collapsed row and collapses an expanded one; a load error is reported.
  void BasculeDetailLigne(int64_t nLigne);
  void DeplieDetailLigne(int64_t nLigne, bool bDeplie, CXError* pclErreur);
  // Every row that can have a detail, in order; false when an error stopped it.
  bool DeplieToutesLesLignes(bool bReplie);
  CChamp* pclGetFenetreDetail(int64_t nLigne);
  int32_t nGetHauteurDetail(int64_t nLigne);
  // The height that the row's expanded detail adds to it (0 for a collapsed row).
  int32_t nGetHauteurDetailDeployee(int64_t nLigne);
  int64_t nGetLigneDeFenetreDetail(CChamp* pclFenetre);
  // The table while the code of its expansion event runs, else null; and the row of that event (or of the
  // collapse event), -1 outside them.
  CChampTable* pclGetTableEnDeploiement();
  int64_t nGetLigneEvenementDetail() const;
  // During the expansion event: the row's detail window becomes that of the window named, with those parameters.
  bool DefinitFenetreDetail(const wchar_t* pszNom, const CListeValeurs* pclParametres, CXError* pclErreur);
  // A click inside a detail window selects its row; true when nothing had to be done.
  bool SurClicDansDetail(CChamp* pclEnfant, CChamp* pclFenetre, const ox::MouseEvent& evenement) override;
  // The row without its detail, the expand button of such a row rectangle, the detail's area (empty out of view).
  RECT rcGetPartieNormale(int64_t nLigne);
  RECT rcGetBoutonDetail(const RECT& ligne);
  RECT rcGetZoneDetail(int64_t nLigne);
  // A row's height dragged by its border or given through its row element: an expanded detail takes the change
  // and the row's cells keep theirs, or first grow back to `nCellules` when it is given (a drag's cells at its
  // press). Answers the height that is left for the cells (the whole height for a row without an expanded detail).
  int32_t nSuitDetailHauteurLigne(int64_t nLigne, int32_t nHauteur, int32_t nCellules = -1);
  // The detail windows follow their rows; a row out of view keeps its window far out of sight, and a window under
  // the pinned break headers shows only below them.
  void ReplaceDetailsLignes();
  // The internal windows that the table hosts (its rows' details, the pull, loading and extra rows windows) leave
  // the window that it leaves and join the one it enters: their controls are listed by the table's window.
  void SuitFenetreFenetresHebergees(CChamp* pclFenetre);
  // The table's painting leaves out the areas of the detail windows shown, none of them above `nBasEntetes` (the
  // bottom of the pinned break headers); the DC is saved before the first exclusion when `nEtat` is 0. The saved
  // state, `nEtat` when nothing was left out.
  int32_t nExclutDetailsClip(CContexteDessin& contexte, int32_t nBasEntetes, int32_t nEtat);
  // After a scroll: the detail windows follow their rows.
  void ApresDefilement() override;
  // Hover expansion: the row under the mouse, and the hover timer's tick.
  void SurvolLigne(int64_t nLigne);
  void SurTimerSurvol();
  // The header grid made ready for column groups: a one-row grid when the table has none, switched on.
  CGrilleEntete* pclPrepareEnteteDouble();
  // ---- Table functions: checks, rows, selection, search, filters and columns
  // The table selects cells rather than rows: its option says so, it takes input and its rows are not bound.
  bool bSelectionCellules();
  // ---- Table row values and sort keys
  // Forgets the sort of several columns and the memorised sort; option bit 0 also clears the sort indicator.
  void AnnuleTri(uint32_t nOptions);
  // ---- List and table functions
  // Whether the table is busy loading its rows, at once or progressively.
  bool bEtatEnCours() const {
    return m_nEtatChargement == ox::kTableLoadingRunning || m_nEtatChargement == ox::kTableLoadingProgressive;
  }

  // ---- Breaks: the list of breaks and their zones (table_breaks.cpp)
  CRuptureTable* pclGetRupture(int32_t nNiveau);
  // 0 while the table is transposed.
  int32_t nGetNbRuptures();
  // Appends (or inserts at a clamped index) a new break; its index.
  int32_t nAjouteRupture();
  int32_t nInsereRupture(int32_t nIndice);
  void SetEnteteVisible(int32_t nIndice, bool bVisible);
  bool bGetEnteteVisible(int32_t nIndice);
  void SetPiedVisible(int32_t nIndice, bool bVisible);
  bool bGetPiedVisible(int32_t nIndice);
  void SetRubriqueRupture(int32_t nIndice, const wchar_t* pszRubrique);
  const wchar_t* pszGetRubriqueRupture(int32_t nIndice);
  // The column is kept only when it is a column of the table.
  void SetColonneRupture(int32_t nIndice, int32_t nColonne);
  int32_t nGetColonneRupture(int32_t nIndice);
  CZoneRupture* pclGetEntete(int32_t nIndice);
  CZoneRupture* pclGetPied(int32_t nIndice);
  int32_t nGetHauteurEntete(int32_t nIndice);
  int32_t nGetHauteurPied(int32_t nIndice);
  void SetHauteurEntete(int32_t nIndice, int32_t nHauteur);
  void SetHauteurPied(int32_t nIndice, int32_t nHauteur);
  // Takes a break out of the list, handing its reference to the caller; puts one back.
  CRuptureTable* pclRetireRupture(int32_t nIndice);
  int32_t nInsereObjetRupture(int32_t nIndice, CRuptureTable* pclRupture);
  void EchangeRuptures(int32_t i, int32_t j);
  // Removes and releases a break (`ox::kBreakRemove...`); every break, the last first.
  void SupprimeRupture(int32_t nIndice, intptr_t nMode);
  void SupprimeToutesRuptures(intptr_t nMode);
  // The level of a break, searched from the last; -1.
  int32_t nGetIndiceRupture(const CRuptureTable* pclRupture);
  // A control of a header zone, then of a footer zone, by name, in level order.
  CChamp* pclChercheDansRuptures(const wchar_t* pszNom);
  // A header or footer zone by its name.
  CZoneRupture* pclChercheZoneRupture(const wchar_t* pszNom);
  // The cell that holds a row's break value, and whether two rows have the same one.
  CCelluleTable* pclGetValeurRupture(int32_t nNiveau, int64_t nLigne);
  bool bValeurRuptureEgale(int32_t nNiveau, int64_t nLigneA, int64_t nLigneB);
  // Whether a row starts (or ends) a group of a level.
  bool bBorneRupture(int64_t nLigne, int32_t nNiveau, bool bDebut);
  bool bBorneRuptureCache(int64_t nLigne, int32_t nNiveau, bool bDebut);
  // The looper in its per-row mode keeps a window for each row that it shows; the table never does. Then the rule's
  // answers are cached, and the pinned headers shrink rather than slide.
  virtual bool bModeFenSupport() { return false; }
  // Takes back the window that a swipe uncovered behind a row; only the looper lets its rows slide aside.
  virtual void FermeActionLigne() {}
  // The gaps of a row's zones (its headers on top, its footers at the bottom) inside its rectangle.
  int32_t GetRectEntetesLigne(int64_t nLigne, int32_t nMode, RECT& rect);
  int32_t GetRectPiedsLigne(int64_t nLigne, RECT& rect);
  // A zone's offset inside its gap for a row (-1: every shown header before it counts).
  int32_t GetPositionZone(int64_t nLigne, int32_t nNiveau, bool bEntete, int32_t nHauteur);
  // The rectangle of one zone for a row; empty when the row has none.
  RECT rcGetRectangleZone(int64_t nLigne, int32_t nNiveau, bool bEntete);
  // The zones' width: every column, or the client width when a stretching column makes that larger (a looper's
  // span the width asked for).
  virtual int32_t nGetLargeurZones(int32_t nLargeurClient);
  // The zone under a point of the client area, its level and its rectangle; null.
  CZoneRupture* pclGetZoneAuPoint(POINT point, int64_t& nLigne, int32_t& nNiveau, RECT& rect);
  // The collapse box of a header zone's rectangle.
  RECT rcGetBoiteRepli(const RECT& zone);
  // A zone control's rectangle as designed, for a zone whose top left corner is at (x, y).
  static RECT rcChampDansZone(CChamp& champ, int32_t x, int32_t y);
  // A zone control's place in its zone, from its top left corner: as designed, at the window's zoom.
  static POINT ptPlaceDansZone(CChamp& champ);
  // The control of a zone shown at `rectZone` under a point, and its rectangle; null.
  CChamp* pclGetChampZoneAuPoint(CZoneRupture& zone, const RECT& rectZone, POINT point, RECT& rectChamp);
  // The keyboard leaves a zone's controls forwards or backwards: the table takes the focus and moves on from the
  // zone (`QuitteZoneAvant`, `QuitteZoneArriere`); false without a window.
  bool bQuitteZone(CZoneRupture& zone, bool bArriere);
  bool bQuitteZoneAvant(CZoneRupture& zone);
  bool bQuitteZoneArriere(CZoneRupture& zone);
  // A mouse message over a zone: true when the zone took it.
  bool bTraiteSourisZone(uint32_t nMessage, POINT point);
  // A zone control's own message, seen by the table before the control handles it: its left-button release runs
  // with the row where the zones stand as the table's current row, and gives the focus back to the table after a
  // click on a control that takes no typed text. True when the table delivered the message itself.
  bool bFiltreMessageZone(HWND hFils, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  // A zone control's area redrawn where its window stands, over the row where the zones are placed.
  void RedessineElementLigne(HWND hChamp);
  // Around the search of a zone control under a point: the zones' controls first show the values of the row under
  // the point (each property that attribute columns keep, state and visibility in two passes), then those of the
  // row on which they stand (the caret row when they stand on none).
  void ChargeZonesPourRecherche(int64_t nLigne);
  void RendZonesApresRecherche();
  bool bRupturesRepliables();
  // The zone controls placed for a row (`ox::kBreakRowNone` parks them), and painted into a context.
  void PlaceControlesZones(int64_t nLigne);
  // The table places and attaches its zones' controls itself; a looper lays its zones out with its rows.
  bool bPlaceSesZones();
  // A change of the window's scale (zoom or DPI) reaches the zones: their heights are laid out again, and their
  // controls, which the window leaves to the table, rescale and stand again where the table places them.
  void ChangeEchelleZones(const stEchelle& changement);
  // The controls placed again for the caret row (parked without one), after it changed or the rows moved.
  void ReplaceControlesZones();
  // Some zone control has a window of its own.
  bool bZonesAvecFenetres();
  // Some zone holds a control that follows the table's width (its anchoring moves or stretches it sideways).
  bool bZonesAvecChamps();
  // Every zone's controls move sideways by dx, as the columns do after a column's width changed.
  void DecaleControlesZones(int32_t dx);
  // The controls of every zone follow the table's width change since its first size, as its anchored columns do,
  // and are placed again over their rows.
  void ReancreZonesRuptures();
  // A row shows that zone of its own: not when it is hidden, and in a collapsed group only as the painter draws it.
  bool bZoneMontreeLigne(int64_t nLigne, int32_t nNiveau, bool bEntete);
  // Where a zone's controls wait for a row: the zone of the row's group (the pinned header when it shows), and the
  // group's boundary row in `nBorne`; empty when the zone is not in view.
  RECT rcGetZonePlacee(int64_t nLigne, int32_t nNiveau, bool bEntete, int64_t& nBorne);
  virtual void PeintZone(CZoneRupture& zone, CContexteDessin& contexte, int32_t dx, int32_t dy);
  // The zone's controls that show a column take that column's value at the boundary row of the row's group (the
  // first row for a header, the last for a footer); for a drawing (`bPeinture`), without redrawing their windows.
  // `bSiDifferente`: a control takes its value only when it shows another, and not while it has the focus
  // (a control whose value is set again repaints, and the zone where the controls stand is drawn at every paint).
  void RemplitChampsZone(CZoneRupture& zone, int32_t nNiveau, int64_t nLigne, bool bPeinture,
                         bool bSiDifferente = false);
  // A zone drawn for another row than the one its controls' windows are placed on gives them back that row's values.
  void RetablitChampsZone(CZoneRupture& zone, int32_t nNiveau, int64_t nLigne);
  // The row for which the zone controls' windows are placed (`ox::kBreakRowNone` while they are parked).
  virtual int64_t nGetLigneZonesPlacees();
  // Whether the zone drawn at a row is the one whose controls' windows stand there: they already show that group's
  // values, and filling them for the drawing would only make their windows paint again.
  bool bZonePlaceeSur(CZoneRupture& zone, int32_t nNiveau, int64_t nLigne);
  // The column whose value a zone control shows: the column named by the item of its data link; -1 for none.
  int32_t nGetColonneChampZone(CChamp& champ);
  // The attribute columns bound to a control of a zone: each gives the control, for its bound property, the value
  // of a row. The second form leaves out the columns of one property (-1 for none), only gives to a control that is
  // not going away, and without its notifications meanwhile.
  void ListeColonnesLieesZones(std::vector<int32_t>& colonnes);
  // Whether the zones' controls take the rows' values now: breaks shown, no fill under way, rows to show.
  bool bRemplitZonesRupture();
  void RemplitZonesRupture(int64_t nLigne, CZoneRupture* pclZone);
  void RemplitZonesRuptureSauf(int64_t nLigne, int32_t nProprieteExclue);
  // `bRetenue`: without the control's notifications meanwhile; `bPret`: only to a control that is not going away.
  void DonneValeursColonnesLiees(int64_t nLigne, CZoneRupture* pclZone, int32_t nProprieteExclue, bool bRetenue,
                                 bool bPret, bool bSiDifferente = false);
  // The zones' bound controls take the values of a row's groups: each header its first row's, each footer its last
  // row's.
  void RafraichitZonesRupture(int64_t nLigne);
  // Some zone of a break holds controls and is active.
  bool bZonesActivesPresentes();
  // A mouse message over a zone goes on to a control's window, at the point in the control's coordinates.
  void TransmetSourisZone(HWND hChamp, uint32_t nMessage, POINT point);
  void CreeFenetresZones();
  // Every zone's controls (or one break's) join the table: they notify its window and their names are indexed in
  // its container; and leave a container's index again.
  void RattacheZonesRuptures();
  void RattacheZones(CRuptureTable& rupture);
  void DetacheZones(CRuptureTable& rupture, CConteneurChamps* pclIndex);
  // A break's zone controls give up the focus and leave the navigation order.
  void RetireZonesDuFocus(CRuptureTable& rupture);
  void SetLigneRupturePendante(int64_t nLigne);
  // Whether a row's zones have their values for it (the row's mark), and its setter.
  bool bValeursRuptureCalculees(int64_t nLigne);
  void SetValeursRuptureCalculees(int64_t nLigne, bool bCalculees);
  void MajPiedsDifferee();
  // The groups found again after the rows moved; a looper's line starts follow them.
  virtual void RecalculeMarquesRupture();
  // A zone's height changed by a difference: the table lays itself out again.
  void SurHauteurZone(int32_t nAncienne, int32_t nNouvelle);
  // The zone's own lookup of the break state at the current row, and its change.
  void SurVisibiliteZone();
  // ---- Break groups: heights, collapsing, pinned headers and the break sort (table_breaks_groups.cpp)
  bool bRupturesPossibles();
  bool bRupturesActives();
  bool bRupturesEnCours();
  bool bARuptures() { return bRupturesActives(); }
  bool bRupturesAutorisees() { return bRupturesPossibles(); }
  int32_t nGetNiveauZone(const CZoneRupture* pclZone);
  int32_t nGetHauteurZone(int32_t nNiveau, bool bEntete);
  bool bEstBorne(int64_t nLigne, int32_t nNiveau, uint32_t nDrapeaux);
  // The first (header) or last row of the row's group at a level, -1 when none; with `ppCellule`, that row's cell in
  // column `nColonne` (null for a column the row has not).
  int64_t nGetLigneBorne(int32_t nNiveau, int64_t nLigne, bool bEntete, int32_t nColonne = -1,
                         CCelluleTable** ppCellule = nullptr);
  int32_t nGetHauteurEntetes(int64_t nLigne, int32_t nDernierNiveau, int32_t nMode);
  int32_t nGetHauteurPieds(int64_t nLigne, int32_t nDernierNiveau);
  int32_t nGetHauteurPiedsInterieurs(int32_t nNiveau);
  int32_t nGetHauteurTotaleEntetes();
  // The heights of the zones that a row of a collapsed group carries.
  int32_t nGetHauteurZonesLigne(int64_t nLigne);
  // The zones that a row adds to its height (headers and footers, or a collapsed group's zones).
  int32_t nGetHauteurRupturesLigne(int64_t nLigne);
  // A row in a collapsed group, by its marks.
  bool bLigneDeGroupeReplie(int64_t nLigne);
  bool bLigneMasqueeRupture(int64_t nLigne);
  // A row is hidden in the list's sense when hidden for the list's own reason or folded into a collapsed group.
  bool bLigneMasquee(int64_t nLigne, const ox::RowRecord* pclLigne) override;
  // Breaks make groups of rows that collapse together: the vertical bar then counts the rows shown.
  bool bAvecGroupes() override;
  int32_t nValeurEnteteGroupe(int64_t nLigne) override;
  bool bEstReplie(int64_t nLigne, int32_t nNiveau);
  int32_t nGetNiveauLigne(int64_t nLigne);
  bool bEnteteFixe(int32_t nNiveau);
  bool bAEntetesFixes();
  bool bColonneRupture(const wchar_t* pszColonne);
  void ChangeEtatGroupe(int64_t nLigne, int32_t nNiveau, bool bEnroule, uint32_t nDrapeaux, bool* pbResultat);
  // Told before and after a break group opens or closes, with the same record: nothing in a table; a looper with
  // windows per row keeps a pinned header where it stands.
  virtual void AvantOuvertureGroupe(ox::ChangementGroupe& /*groupe*/) {}
  virtual void ApresOuvertureGroupe(ox::ChangementGroupe& /*groupe*/) {}
  void ChangeEtatSiBorne(int64_t nLigne, int32_t nNiveau, bool bEnroule, uint32_t nDrapeaux);
  void InverseEtatGroupe(int64_t nLigne, int32_t nNiveau, bool* pbResultat);
  // Before a click on a header's collapse box changes the group that starts at a row: the header's procedure, when
  // it has one, with whether the click collapses the group, the row as the current one meanwhile. False when the
  // procedure answers false or the table lost its window.
  bool bExecuteProcedureZone(int64_t nLigne, int32_t nNiveau);
  // The list's pending row while a zone's code runs: the row given, the one it took the place of, and whether the
  // swap changed it.
  struct LigneZones {
    int64_t nLigne = -1;
    int64_t nPrecedente = -1;
    bool bChangee = false;
  };
  // Makes the record's row the pending one and remembers the row it replaces.
  void ChangeLigneZones(LigneZones& ligne);
  // Puts the replaced row back, when the swap changed it.
  void RestaureLigneZones(const LigneZones& ligne);
  void ChangeEtatGroupesLigne(int64_t nLigne, bool bEnroule, uint32_t nDrapeaux);
  // The groups that start at a row change, the inner ones first when collapsing (the outer ones when expanding).
  void ChangeEtatGroupesALigne(int64_t nLigne, bool bEnroule, uint32_t nDrapeaux);
  void ChangeEtatTousGroupes(bool bEnroule);
  // Once every group is open again and no row is hidden, the rows are no longer counted one by one: the scroll
  // bar's count, position and range go back to the row count.
  void OublieGroupesSiTousOuverts();
  void DeplieTout() { ChangeEtatTousGroupes(false); }
  void ReplieTout() { ChangeEtatTousGroupes(true); }
  void MarqueGroupeReplie(int64_t nPremiere, int64_t nDerniere, int32_t nNiveau);
  void RecalculeGroupesReplies();
  void EffaceMarquesInsertion();
  void LibereCacheRuptures();
  // The sort on keys that keeps the groups together: the breaks' columns come first.
  void TrieAvecRuptures(const int32_t* pnColonnes, const int32_t* pnSens, int32_t nNombre, uint32_t nOptions);
  void TrieColonneAvecRuptures(int32_t nColonne, int32_t nSens);
  void InitialiseRuptures();
  void RafraichitRuptures();
  // The pinned headers of the top row's groups, level by level, each with its row and rectangle; the visitor may
  // be empty. True when one was visited; their union in `rect`.
  bool bVisiteEntetesFixes(const std::function<void(int64_t, int32_t, const RECT&)>& visiteur, int32_t nMode,
                           RECT* pRect);
  int32_t nGetHauteurEntetesFixes();
  // A row under the pinned headers is scrolled below them.
  void AfficheSousEntetesFixes(int64_t nLigne);
  // The last pinned header shown (its row, level and rectangle): false when none shows.
  bool bGetEnteteFixe(ox::EnteteFixeTable& sortie);
  // The union of the pinned headers shown for a row's groups; the row's own headers' gap when none. The first form
  // answers false, `rect` untouched, when none is shown for the row.
  bool bGetRectEntetesFixesLigne(int64_t nLigne, RECT& rect);
  void GetRectEnteteFixe(int64_t nLigne, RECT& rect);
  // A row redrawn, and the row before it when a pinned header covers it.
  void RedessineLigneEtEntete(int64_t nLigne, uint32_t nDrapeaux);
  // Some level has a pinned header, whether or not the breaks are in force.
  bool bAEnteteFixeDefini();
  // The row starts a group of the innermost break.
  bool bDebutGroupeInterieur(int64_t nLigne);
  // The cached rule as the painter asks it.
  bool bBorneRupturePlain(int64_t nLigne, int32_t nNiveau, bool bDebut);
  int32_t nGetHauteurTousEntetesLigne(int64_t nLigne);
  // ---- The zones' controls and their levels
  // The level of a zone, with whether it is a header (1) or a footer (0); -1.
  int32_t nGetNiveauZoneChamp(const CZoneRupture* pclZone, int32_t* pbEntete);
  // The zone that holds a control (in it, or in a container of it); null.
  CZoneRupture* pclGetZoneControle(CChamp& champ);
  int32_t nGetNiveauControle(CChamp& champ);
  // The first or last row of the group of a control's zone at a row (`kBorneControle...` force either end).
  static constexpr uint32_t kBorneControlePremiere = 0x1;
  static constexpr uint32_t kBorneControleDerniere = 0x2;
  int64_t nGetLigneBorneControle(CChamp& champ, int64_t nLigne, uint32_t nDrapeaux);
  // Each control of the shown zones, with its break's level, break after break.
  void VisiteChampsZones(const std::function<void(CChamp&, int32_t)>& visiteur);
  // A control of the table by its name: in the cell controls' containers and the zones while the breaks are in
  // force, then among the controls that the table hosts.
  CChamp* pclChercheChamp(const wchar_t* pszNom);
  // The controls that the table hosts, each with one reference: its columns' cell controls, then the controls of
  // the shown zones, break after break (a looper lists its template controls first).
  virtual void ListeChampsHeberges(ox::ReferenceSnapshot<CChamp>& champs);
  // The focus and input state of the hosted controls, kept while the zones compute for another row, and given back
  // with the caret row as the row whose values the controls hold. Kept by the table's painting (`bPeinture`), the
  // state holds the typed text too and its restore draws nothing again.
  void SauveEtatChampsZones(ox::InputStateRecord& etat, bool bPeinture = false);
  void RestaureEtatChampsZones(ox::InputStateRecord& etat);
  bool bSauvegardeZonesEnCours() const { return m_ruptures.bSauvegardeSaisie != 0; }
  int64_t nGetLigneRestaurationZones() const { return m_ruptures.nLigneRestauration; }
  // The zones at a row: the footers of the groups that the row before it ends compute and run their event, the
  // headers of the groups it opens run theirs, then (unless `kBreakFillNoBounds`) every zone takes its group's
  // values; a row without its footers' values arms the deferred update. False when an event closed the window.
  static constexpr uint32_t kBreakFillNoBounds = 0x2;
  bool bRemplitZonesLigne(int64_t nLigne, uint32_t nDrapeaux);
  // The column whose attribute part answers to a name (an owner part before a dot is dropped); -1.
  int32_t nChercheColonneAttribut(const wchar_t* pszNom);
  // Puts a break record at a clamped level and lays the table out again; the level.
  int32_t nPlaceRupture(int32_t nIndice, CRuptureTable* pclRupture);
  // A hidden column for a break's data item that no column shows yet.
  void AjouteRuptureRubrique(const wchar_t* pszRubrique);
  void DeplieLigne(int64_t nLigne);
  void ReplieLigne(int64_t nLigne);
  // ---- Break-state memory (table_breaks_memory.cpp)
  bool bMemoireEtatRuptureActive();
  void BasculeMemoireEtatRupture();
  void SauveEtatRupture();
  void RestaureEtatRupture();
  CChaine sGetEtatRuptureLigne(int64_t nLigne);
  void AppliqueEtatRuptureLigne(const wchar_t* pszLigne);
  // ---- Table break and collapse functions
  bool bEstHierarchique() { return pclCommeTableHierarchique() != nullptr; }
  void EnrouleTout() { ReplieTout(); }
  void DerouleTout() { DeplieTout(); }
  void EnrouleLigne(int64_t nLigne) { ReplieLigne(nLigne); }
  void DerouleLigne(int64_t nLigne) { DeplieLigne(nLigne); }
  // Collapses or expands the row's group of a break, when it has one and is not already so.
  void EnrouleDerouleRupture(int64_t nLigne, int32_t nRupture, bool bEnroule);
  // Toggles the row's group of a break; break -1 stands for the row's node in a table that has nodes.
  void BasculeLigne(int64_t nLigne, int32_t nRupture);
  // The row's node opens or closes, with its event when asked; a table without nodes has none to toggle. The
  // result is 0.
  virtual void BasculeNoeudInterface(int64_t /*nLigne*/, int32_t /*nIgnore*/, bool /*bEvenement*/,
                                     int32_t* pnResultat) {
    if (pnResultat) *pnResultat = 0;
  }

  // ---- Fields, in the order of the object (the list box keeps the rows, the selection and the scrolling)
  int32_t m_nModeSelectionDecrit = ox::kTableSelectionDefault;  // the description's selection mode
  // The list record's multiple-selection flag as read, written back as it was: the table's mode sets the flag in use.
  int32_t m_bMultiSelectionLue = 0;
  CTableau<CColonne*> m_tabColonnes{20};  // creation order; one reference on each
  int32_t m_nNbColonnes = 0;
  // The fill from a named source: its timer (-1 when none runs), its step and its source.
  int32_t m_nMinuterieRemplissage = -1;
  int32_t m_nPasRemplissage = 0;
  CChaine m_sSourceRemplissage;
  static void CALLBACK ProcRemplissage(HWND hWnd, UINT nMessage, UINT_PTR nIdentifiant, DWORD nTemps);
  bool bAjouteLigneEnregistrementNomme(CContexteQF* pclContexte, const wchar_t* pszSource);
  // Reads up to `nLimite` records (all for 0) of the source from the first or after the current one; false once
  // the source ended or a row could not be added.
  bool bLitEnregistrementsNommes(CContexteQF* pclContexte, const wchar_t* pszSource, int32_t nLimite,
                                 bool bDepuisPremier);
  int32_t m_nOptionA = 1;                // cleared while the zone layout is computed
  int32_t m_nColonneEtiree = -1;         // takes up the width left over; -1 none
  int32_t m_nOptionB = 0;                // stored and written back only
  int32_t m_bLectureEnregistrement = 0;  // placing the source on the current row reads its record too
  int32_t m_nOptionD = 0;                // 0: the table itself handles the Enter key
  int32_t m_bBoutonMenuEntete = 1;       // the header band may show the menu button
  int32_t m_bColonnesMasquables = 1;     // the end user may hide columns
  int32_t m_bMemoriseDisposition = 1;    // the column layout is saved and restored
  int32_t m_nLignesTexteParLigne = 0;    // text lines per row, 0 for no limit
  // The style block's option that reserves room for a sort indicator in the titles, kept here until the title
  // layout reads it from the style block.
  int32_t m_bIndicateurTri = 0;
  // The flag that the application's code raises on the table by the language (never lowered here).
  int32_t m_bIndicateurProgramme = 0;
  RECT m_rcEntete{0, 0, 0, ox::kTableHeaderBottomDefault};  // the column header band, in client pixels
  int32_t m_nEtatSouris = 0;                                // the current mouse interaction, which chooses the cursor
  int32_t m_nColonneSouris1 = -1;                           // the two columns of that interaction
  int32_t m_nColonneSouris2 = -1;
  int32_t m_nColonneSouris3 = -1;       // the column whose padlock is under the pointer
  int64_t m_nLigneSouris = -1;          // the row whose lower border is under the pointer or dragged
  int32_t m_nHauteurLignePressee = 0;   // that row's height at the press, and the press point along the rows
  int32_t m_nHauteurDetailPressee = 0;  // the height of that row's expanded detail at the press, 0 for none
  int32_t m_nPressionLigne = 0;
  int32_t m_nDebutRedimensionColonne = 0;  // a dragged border's pointer less the width it gives, along the columns
  int32_t m_nDerniereColonneTriee = -1;    // the last sort by a header click, and its direction
  int32_t m_bDernierTriCroissant = 0;
  int32_t m_bEnSaisie = 0;           // a cell is edited in place
  int32_t m_bEcritureImmediate = 1;  // an edited bound cell is written to its item as soon as it is left
  int32_t m_nColonneTri = -1;        // the single-column sort; its direction is the list's ascending flag
  CTableau<ox::CleTriTable> m_tabTriMultiple{8};
  int32_t m_nColonneSaisie = -1;
  int32_t m_nColonneSaisieCompagnon = -1;
  CValeur m_valSaisie;
  int32_t m_nSaisieCompagnon = -1;
  CTableau<int32_t> m_tabOrdreAffichage{1};  // display position -> column index
  int32_t m_tabEtatSaisie[4] = {-1, -1, 0, 0};
  int64_t m_nLigneSaisie = -1;
  int32_t m_tabDrapeauxSaisie[2] = {};
  int32_t m_bSortieLigneEnCours = 0;       // the row-exit guard: the caret row is being left
  int64_t m_nLigneControlesInternes = -1;  // the row whose internal controls the bound controls show
  int32_t m_nColonneClicControle = -1;     // the column whose cell control is handed a press
  // Set while a program's write of the edited row is given to a container column's children: the focused child
  // takes the value written over what the user typed.
  int32_t m_bRechargeControleFocus = 0;
  int32_t m_bEvenementRecherche = 0;     // a column's event before a search runs
  int32_t m_bClicImageEnCours = 0;       // an image column's click event runs
  int32_t m_bClicTransmis = 0;           // a press goes on to a column's control: the table's entry and exit wait
  CChamp* m_pclChampEntete = nullptr;    // the header's own entry for searching and filtering
  ox::SaisieEnteteTable m_saisieEntete;  // where the header entry stands while it is shown
  // While a typed key is handed to the header entry, which then searches once: its change notice does not.
  bool m_bFrappeVersEntete = false;
  // The cell being edited as it was entered: its value, row and column (-1 when none).
  struct CelluleEntree {
    CValeur valeur;
    int64_t nLigne = -1;
    int32_t nColonne = -1;
  } m_celluleEntree;
  // The background conversions of cells: the tasks not yet completed (one reference each), the cells marked as
  // loading, the conversions started since the content was last released (101 at most),
  // and those that completed.
  std::vector<CTacheValeurCellule*> m_tachesCellules;
  int32_t m_nCellulesEnChargement = 0;
  int32_t m_nConversionsFond = 0;
  int32_t m_nConversionsTerminees = 0;
  int32_t m_nConversionsImages = 0;  // cell texts turned into pictures on the window's thread
  CChaine m_sTexteEnteteCherche;     // the entry's text at its last search
  int32_t m_tabEtatTri[7] = {};
  int32_t m_tabEtatDeplacementColonne[4] = {-1, -1, 0, 0};
  CDeplaceurColonne* m_pclDeplaceurColonne = nullptr;               // one reference, made on the first title drag
  CAnimationDeplacementColonne* m_pclDeplacementColonne = nullptr;  // one reference, made on first request
  int32_t m_bAnimationDeplacementColonne = 0;                       // the table's current run is the column move's
  int32_t m_tabEtatNavigation[3] = {};
  int32_t m_tabEtatSurvol[2] = {};
  // The cell under the pointer {column, row}, -1 when none, and the one before it.
  int32_t m_nColonneCelluleSurvolee = -1;
  int64_t m_nLigneCelluleSurvolee = -1;
  int32_t m_nColonneCelluleSurvoleePrecedente = -1;
  int64_t m_nLigneCelluleSurvoleePrecedente = -1;
  int32_t m_bModeEdition = 0;         // cells are edited in place; forbids a multiple selection
  int32_t m_tabEtatClavier[11] = {};  // the break-update and zoom-in-progress flags among them
  int32_t m_tabEtatDepot[4] = {-1, 0, -1, 0};
  int32_t m_bTotauxActifs = 0;
  int32_t m_bTotauxAffiches = 1;
  ox::LigneSpecialeTable m_tabLignesSpeciales[ox::kTableSpecialRowCount];
  int32_t m_bLignesSpecialesAttachees = 0;
  CValeur m_valTampon;  // a value that the table owns
  int32_t m_bTotauxPerimes = 0;
  // The totals object that computes, keeps and draws the totals, and what the table answers it.
  CTableTotaux m_lienTotaux{*this};
  CTotauxTable m_totaux;
  int32_t m_nHauteurEntete = 0;  // recomputed from the header font; written, never read back
  int32_t m_nHauteurEnteteForcee = ox::kTableHeaderHeightComputed;  // at 96 dpi
  int32_t m_tabEtatMenuXev[6] = {-1, -1, -1, -1, -1, -1};           // the menu column first
  int32_t m_nDerniereCommandeCouleur = 0;                           // the last colour option chosen, 0 before any
  int32_t m_nDernierIndiceCouleur = 0;                              // its palette index
  ox::EtatMenuTable m_menu;                                         // the last menu shown and where it opened
  int32_t m_bRedessinComplet = 0;                                   // scrolling redraws instead of moving the content
  int32_t m_bCellulesFusionnees = 0;
  int32_t m_nEtatSuiviSouris = 0;
  int32_t m_bLignesRedimensionnables = 0;
  int32_t m_tabEtatSuivi2[7] = {-1, -1, 0, 0, -1, -1, 0};
  int32_t m_bTransposee = 0;  // rows shown as columns, the header band on the left
  int32_t m_bDefilementBloque = 0;
  int32_t m_bCellulesAvecAttributs = 0;
  int32_t m_nDecalageLignesImpaires = 0;  // added to a row before the odd-row test
  int32_t m_bMemorisePositionSelection = 0;
  CChaine m_sPositionSelection;        // the last position and selection text
  ox::ImageSigneTable m_imageDeroule;  // the signs of tree tables
  ox::ImageSigneTable m_imageEnroule;
  int32_t m_nOptionL = 1;
  ox::RowRecord* m_pclNouvelleLigne = nullptr;  // owned; freed when the columns change
  int32_t m_tabEtatAffichageLignes[18] = {};
  double m_dAngleEntete = 0.0;  // of the column titles, 0 to 90 degrees
  int32_t m_nOptionM = 1;
  int32_t m_tabEtatLargeurs[8] = {};                 // the notification guard and the layout correction among them
  int32_t m_bColonnePlanning = 0;                    // a column of the progress planning was added
  int32_t m_tabEtatDisposition[8] = {};              // the printing flag among them
  CParamTirerRafraichir* m_pclParamTirer = nullptr;  // owned; null while pull-to-refresh is off
  CChamp* m_pclFenetreTirer = nullptr;               // one reference: the pull window, made on first display
  int32_t m_nDecalageTirer = 0;                      // the rows pushed down by its opposite
  CChaine m_sTexteT;
  int32_t m_tabEtatTirer[5] = {0, 0, 1, 0, 0};
  int32_t m_nOptionN = 2;
  int32_t m_tabEtatZones[6] = {};
  int32_t m_nOptionElementsEnFin = 0;
  int32_t m_nRafraichissementsDemandes = 0;  // refreshes marked running and not yet finished, never below 0
  int32_t m_bRafraichissementTermine = 1;
  int32_t m_nEtatElemSuppl = 0;             // 0 no load, 1 the table asked for rows, 2 the program loads them
  CChamp* m_pclFenetreElemSuppl = nullptr;  // one reference: the zone window at the bottom
  int32_t m_bDemandeElemSupplEnCours = 0;
  int32_t m_bElemSupplSuspendu = 0;
  int32_t m_nHauteurClientElemSuppl = 0;  // the client height at the last size change
  int32_t m_bTablePleineElemSuppl = 0;    // the rows filled the table at the last size change
  CChaine m_sTexteElementsEnFin;
  int64_t m_nValeurElementsEnFin = ox::kTableExtraElementsDefault;
  int32_t m_nHauteurOuverture = 0;
  int32_t m_tabEtatElementsEnFin[4] = {};
  int32_t m_nOptionChargement = 0;
  CChaine m_sTexteChargement;
  int32_t m_nEtatChargement = 0;  // ox::kTableLoading...
  int32_t m_bZoomEnCours = 0;     // set while the table changes its zoom
  int32_t m_bFinChargementAffichee = 0;
  uint32_t m_nDernierRafraichissementJauges = 0;
  CChamp* m_pclFenetreChargement = nullptr;  // one reference, while the loading window shows
  CChaine m_sFenetreDetailLigne;
  int32_t m_nRetraitDetailLigne = 0;
  int32_t m_bDeroulementSurvol = 0;
  int32_t m_tabEtatZonesTest[20] = {};
  int32_t m_tabOptionsS[2] = {};
  CTableau<ox::CelluleSelectionnee> m_tabCellulesSelectionnees{20};
  CTableau<ox::MarqueCelluleTable> m_tabMarquesCellules{20};  // in the order of marking
  int32_t m_nOptionSurbrillance = 0;
  int32_t m_nGroupesColonnes = 0;     // the header-groups setting
  int32_t m_bFiltreDeroule = 0;       // the filter drop-down opened from a pressed title is open
  int32_t m_bFiltreDerouleGarde = 0;  // ... and kept open
  int32_t m_nOptionMarquageCellules = 0;
  int32_t m_tabGlissementCellules[6] = {-1, -1, -1, -1, -1, -1};
  CTableau<ox::CelluleSelectionnee> m_tabCellulesSelectionneesAppui{20};
  // The cell drag: the anchor cell, and the last cell that the rectangle reached (-1 at the press).
  int64_t m_nLigneAncreCellules = -1;
  int32_t m_nColonneAncreCellules = -1;
  int64_t m_nLigneCibleCellules = -1;
  int32_t m_nColonneCibleCellules = -1;
  int32_t m_tabEtatFiltre[2] = {};
  ox::CFiltreTable m_filtre;
  int32_t m_bReserveActive = 0;         // m_tabLignesEcartees holds every memory row
  int32_t m_nDerniereModification = 0;  // the last kind of change of the rows (ox::kTableChange...)
  ox::CTriTable m_triMemorise;          // the sort to apply again, while m_bTriMemorise
  int32_t m_bTriMemorise = 0;
  ox::EtatRechercheTable m_recherche;
  ox::EtatRafraichissementLigne m_rafraichissement;
  int32_t m_bReordonnee = 0;  // set by every sort: the row-change event's code tells by it that it sorted
  int32_t m_bTriRefuse = 0;   // the last sort stopped at the check of the modified row
  CTableau<ox::RowRecord> m_tabLignesEcartees{32};  // set aside by the filter, with their cells and attributes
  int32_t m_tabEtatAttributsLigne[2] = {};
  int32_t m_nColonneFiltre = -1;
  int32_t m_bMemoriseFiltres = 0;
  int32_t m_bMemoriseTri = 0;
  int32_t m_bMemoriseRuptures = 0;
  int32_t m_bResumeEnAttente = 0;
  int32_t m_bGrilleEntete = 0;     // the description carries the grid of header cells
  int32_t m_bCellulesEnfants = 0;  // the lookup of a child by name reaches the columns' cell controls
  CDispositionTitres* m_pclDispositionTitres = nullptr;  // one reference; made on first use
  CGrilleEntete* m_pclGrilleEntete = nullptr;            // owned; read with the description
  int32_t m_nGenreFiltreDefaut = 0;
  int32_t m_nModeSelection = ox::kTableSelectionDefault;  // the current selection mode
  int32_t m_nModeSelectionCompagnon = 0;
  // Properties that the table keeps for the code that reads them: the integer option (111), the option flag of
  // bit 12 of the options (65), the state 5 over the control's state 1 (22), and a colour (329).
  int32_t m_nOptionEntiere111 = 0;
  int32_t m_bOptionTable65 = 0;
  int32_t m_bEtatTable5 = 0;
  uint32_t m_nCouleur329 = ox::kCouleurDefaut;
  // Printing: the report made from the print choice (empty until then), whether a printing procedure runs on the
  // table, and whether the print command of the automatic menu runs.
  CChaine m_sCheminEtat;
  int32_t m_bImpression = 0;
  int32_t m_bImpressionMenu = 0;
  ox::TableSourceState m_source;  // the row being added to the source, and the start-up's state
  // Set by every row appended or inserted, cleared once the caret row's exit code has run. It is what a memory
  // table's "modified" property answers; that property has no number in the property list, so nothing reads it
  // from outside the library yet.
  int32_t m_bLignesAjoutees = 0;
  ox::EtatRupturesTable m_ruptures;
  // The input-row setting, which the description carries after the edit mode: a blank row shown after the last
  // one, typed into to add a row. A table made without a description has it on; older descriptions, off.
  int32_t m_bLigneSaisie = 1;
  // The number of cells whose mark is set, and whether any cell was given an object of its own.
  int32_t m_nNbMarquesCellules = 0;
  uint32_t m_nTopCaptureInsertion = 0;  // the tick count of the last look taken for an insertion, 0 for none
  int32_t m_bAnimationInsertion = 0;    // the control's running animation is an insertion's
  // The column under the pointer in the list's hot row, -1 without one.
  int32_t m_nColonneChaude = -1;
  int32_t m_bObjetCellule = 0;
  int32_t m_nEntierListe633 = 0;
  CChaine m_sTexteListe638a;
  CChaine m_sTexteListe638b;
  int32_t m_tabEntiersListe640[4] = {};
  // The list box's variable row height option, which the table switches on: rows fit their multi-line cells.
  int32_t m_bHauteurLigneAuto = 1;
  // The saved state: the position was restored at the first display; the widths are being restored; the width that
  // the columns hidden again at opening gave back, which the layout adds to the columns (a column shown or hidden
  // while the columns fill the width takes its anchoring width from it or gives it back); the saved filter.
  int32_t m_bPositionRestauree = 0;
  int32_t m_bFiltreRestaure = 0;         // the saved filter was applied before the window's code added its rows
  int32_t m_bResumeFiltreEnAttente = 0;  // the restored filter's summary shows as a toast once the table shows
  int32_t m_bFenetreTraiteTable = 0;     // the window is hearing of a change typed in a cell's control
  bool m_bChangementCouche = false;      // a plane change runs the show or hide steps itself, after the window's
  int32_t m_bRestaurationLargeurs = 0;
  int32_t m_nLargeurRendue = 0;
  // The row details' hover timer and event state (table_details.cpp).
  std::unique_ptr<ox::EtatDetailsLignes> m_pclDetails;
  // The style whose hidden editor turns rich texts into plain texts (`bTexteBrutDeRTF`), made on first use.
  std::unique_ptr<CStyleTexte> m_pclStyleTexteBrut;
  bool bAvantDeploiement(int64_t nLigne, CChamp*& pclDonnee);
  CChamp* pclCreeFenetreDetail(int64_t nLigne, const wchar_t* pszNom, const CListeValeurs* pclParametres,
                               CXError* pclErreur);
  void PlaceFenetreDetail(int64_t nLigne, CChamp& fenetre);
  // The slide of the rows below a row that expands or collapses: the look from the row's cells down is taken
  // before, and pushed by the height that the row took or gave back after.
  bool bPrepareAnimationDetail(int64_t nLigne);
  void JoueAnimationDetail(int32_t nDifference);
  void DetruitDetailsLignes();
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_H_
