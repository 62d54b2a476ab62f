// This library's table of error definitions and the names of its error numbers.
#ifndef CORE_ERRORS_ERROR_DEFINITIONS_H_
#define CORE_ERRORS_ERROR_DEFINITIONS_H_

#include <stdint.h>

#include <array>

// One error definition: the number, the message text that describes it, the code copied into the error
// object, and the level it gets.
struct stErrorDef {
  uint32_t nIdentifiant;
  uint32_t nIdTexte;
  int32_t nCodeDefinition;
  int32_t nNiveau;
};

namespace ox {
constexpr int32_t kErrorDefinitionCount = 396;
}  // namespace ox

// The 396 definitions, in the table's own order (not sorted; 10676 appears twice with equal fields). Searched
// linearly; the first match wins.
extern const std::array<stErrorDef, ox::kErrorDefinitionCount> gstErrorDef;

// The first definition of the identifier in a table, or null.
const stErrorDef* pclChercheDefinition(const stErrorDef* definitions, int32_t count, uint32_t identifier);

namespace ox {

// Error numbers of this library. Add the name of a number here, and its message to the message table, when
// the code that raises it is written.
enum ErrorNumber : uint32_t {
  kErrorFirst = 10001,
  kErrorWindowNotFound = 10001,            // %1 window name
  kErrorNotAnMdiChild = 10003,             // %1 window name: opened as an MDI child, it is none
  kErrorNoMdiFrame = 10004,                // no MDI frame window is open
  kErrorControlNotFound = 10005,           // %1 reference name
  kErrorNoWindowOfThatName = 10006,        // %1 window name
  kErrorUnknownOptionWord = 10007,         // %1 the word
  kErrorTextArgument = 10009,              // %1 the number of a further argument that cannot be made text
  kErrorWrongControlType = 10010,          // %1 control name
  kErrorBlockOverrun = 10011,              // %1 bytes read, %2 bytes declared (both as texts)
  kErrorUnknownTypeId = 10012,             // %1 type id
  kErrorInvalidDescription = 10013,        // %1 the value found (may be absent)
  kErrorRecordTooOld = 10014,              // %1 module name ("OXOBJ")
  kErrorNumberNotValid = 10015,            // %1 the number, %2 the name of its owner (a pane's number, %3 the count)
  kErrorNotAvailable = 10016,              // %1 object name: the operation is not available for it
  kErrorPropertyNotAvailable = 10017,      // %1 property name, %2 control name
  kErrorCaptionNotAvailable = 10020,       // %1 control name
  kErrorCaptionNotAvailableFor = 10021,    // %1 control name, %2 kind text
  kErrorNoDefinition = 10022,              // not in the table: gives level 3 and a debug line
  kErrorWindowNotCreated = 10023,          // %1 control name, %2 reason
  kErrorChildWindowNotCreated = 10024,     // %1 control name, %2 kind text, %3 reason
  kErrorDescriptionNotFound = 10019,       // %1 window name, %2 the virtual machine's text
  kErrorNoRunningWindow = 10034,           // no window runs the calling code
  kErrorInvalidValue = 10042,              // %1 the value
  kErrorNoTemplateName = 10169,            // no style template was named and the application has none
  kErrorModelNotFound = 10170,             // %1 model control name, %2 template name
  kErrorMdiChildNotModal = 10066,          // %1 window name
  kErrorElementNumberOutOfRange = 10038,   // %1 the 1-based number, %2 control name, %3 the count of elements
  kErrorArgumentMissing = 10051,           // %1 the call's argument count, %2 the count it needs
  kErrorIndexOutOfRange = 10055,           // %1 parameter number, %2 the value, %3 the lowest, %4 the highest
  kErrorNothingToEnumerate = 10056,        // %1 object name: it designates nothing or holds nothing to walk through
  kErrorInvalidWindowState = 10059,        // %1 the state code
  kErrorWindowNotMade = 10110,             // %1 window name
  kErrorInternalWindowAsWindow = 10143,    // %1 window name
  kErrorImageOperationRefused = 10044,     // %1 kind text, %2 control name: the control has no image
  kErrorReferenceEmpty = 10063,            // %1 reference name, %2 "?": the reference designates no control
  kErrorPropertyRefused = 10072,           // %1 property name
  kErrorIndexedControlMissing = 10074,     // %1 control name, %2 index: no control of that name bears the index
  kErrorLinkInvalid = 10075,               // %1 link text
  kErrorImageModeRefused = 10080,          // %1 the property's name, %2 control name
  kErrorImageSourceXNegative = 10081,      // %1 control name: an image's source x below 0
  kErrorImageSourceYNegative = 10082,      // %1 control name: an image's source y below 0
  kErrorImageSourceWidth = 10095,          // %1 control name: an image's source width below -1
  kErrorImageSourceHeight = 10096,         // %1 control name: an image's source height below -1
  kErrorImageRenderingEmpty = 10171,       // %1 control's full name: a rendering of a control with no client area
  kErrorCaptureWithoutSize = 10173,        // %1 control name: a control of width or height 0 is captured
  kErrorImageNotDescribable = 10739,       // a file designation that cannot be described
  kErrorImageRenderingOption = 10703,      // %1 control name: an image's rendering option outside 1 to 3
  kErrorTreeRowInsideBranch = 10302,       // a plain row goes only between the top-level branches of a tree
  kErrorTreeSearchStartNotFound = 10077,   // the start path of a tree view's search by identifier names no item
  kErrorTreeCopyWithoutSource = 10128,     // a tree view's copy was given no source path
  kErrorTreePathNotFound = 10129,          // %1 the path, its tabs written "+TAB+": it names no item
  kErrorTreeCopyIntoItself = 10130,        // a branch is copied into itself
  kErrorTreeCaptionAtDestination = 10131,  // an item of that caption exists at the destination
  kErrorTreeNoEnumeration = 10141,         // %1 the parent's path ("+TAB+"), %2 control name: no child enumeration
  kErrorTreeBadItemKind = 10158,           // the item kind of a tree view's search is not one it knows
  kErrorNotATreeView = 10132,              // %1 control name: a tree view's function on another control
  kErrorTreeImageArgument = 10111,         // an item's image given as a number other than 0 and 7
  kErrorTreeModifyArgument = 10124,        // a change of item with an image number other than 0 and 7, or a text number
  kErrorTreeEnumerationStart = 10079,      // a walk through a tree view's items from a number other than 0
  kErrorThirdStateInUse = 10090,           // %1 control name: an option in the third state keeps three-state mode
  kErrorThirdStateRefused = 10091,         // %1 control name: an option that is not three-state takes no third state
  kErrorNotADockableBar = 10092,           // %1 control name
  kErrorNotAnHtmlControl = 10093,          // %1 control name
  kErrorRecordTooNew = 10084,              // %1 module name ("OXOBJ")
  kErrorNameAlreadyUsed = 10122,           // %1 control name
  kErrorCopyNameMissing = 10125,           // a copy needs a new name
  kErrorStatusPaneUnknown = 10127,         // %1 reference name: no status-bar pane of that name
  kErrorInternalWindowRefused = 10142,     // %1 control name, %2 its kind text: not an unlocked internal-window control
  kErrorNoDialogDescription = 10200,       // no compiled dialog description has the identifier
  kErrorRecordHeaderCut = 10201,
  kErrorRecordNeedsNewerReader = 10202,
  kErrorDialogValueNotSimple = 10204,    // the value given to a dialog box is not a simple value
  kErrorPositionTextUnreadable = 10420,  // a table's position and selection text is not one
  kErrorNoRememberedPosition = 10421,    // %1 table name: no text kept and the table does not remember one
  kErrorPositionOfDirectTable = 10422,   // a table that reads its rows straight from its source keeps none
  kErrorTransitionUnderWay = 10423,      // a transition has been begun and not played
  kErrorNoTransitionUnderWay = 10424,    // no transition was begun
  kErrorPropertyNameUnknown = 10434,     // %1 the name
  kErrorWrongKindForFunction = 10416,    // %1 function name, %2 control name, %3 its kind, %4 the kind expected
  kErrorSpellingUnavailable = 10440,     // no spell checker serves the application
  kErrorAddToHierarchicalTable = 10437,  // a hierarchical table adds no record to its source from a row
  kErrorContainsOnBoundTable = 10438,    // %1 the table: a search for a contained text on a table bound to a source
  kErrorNoEditPart = 10445,              // %1 control name: the control has no edit part
  kErrorDockingNotAllowed = 10449,
  kErrorCopySourceInvalid = 10462,    // %1 reference name: designates nothing, or an object that cannot be copied
  kErrorCopyTargetInvalid = 10469,    // %1 the window part of the name, %2 the object's name
  kErrorNoSearchResult = 10478,       // %1 designation name: its window keeps no search result
  kErrorInternalWindowFixed = 10479,  // an internal-window control of mode 1 keeps the window it shows
  kErrorModalOpeningRefused = 10453,
  kErrorDisplayFromSourceRefused = 10456,  // %1 the table: it cannot show its source in its present state       // the
                                           // VM refuses a modal opening here
  kWarningImageMissing = 10600,            // %1 image name
  kWarningTableNotInMemory = 10636,        // the rows of a table bound to data are not deleted by the program
  kWarningPictureNoFile = 10640,           // an image control's picture has no file to give
  kWarningPictureTooLarge = 10694,         // %1 picture name, %2 how many times the control's area it covers
  kWarningPictureNotAnimatable = 10755,    // %1 the picture's format number: it cannot be animated cell by cell
  kWarningSlowWebFetch = 10753,            // %1 the web address, %2 the seconds its fetch took ("%1.3f")
  kWarningTemplateNotFound = 10628,        // %1 style template name
  kWarningTemplateImageMissing = 10638,    // %1 image path, %2 the template's name text
  kWarningStateShowBit = 10610,            // a display state (property 22) written with its show bit
  kWarningInvalidState = 10618,            // a display state outside 0 to 4
  kWarningLineFeedSingleLine = 10619,      // a text with a line feed given to a single-line edit
  kWarningRowHeightNotPositive = 10620,    // %1 the height given
  kWarningStorageFormatKind = 10617,       // a storage format given to an edit that is no date, time or duration
  kWarningInvalidDateValue = 10687,        // %1 the text: a date or time value that is no real date or time
  kWarningImageSlow = 10601,               // %1 image name, %2 seconds taken ("%1.3f")
  kWarningLinkedWindowMissing = 10602,     // %1 the name of the window to open
  kWarningNumberTooWide = 10606,           // %1 the text, %2 the text shown instead, %3 the first position cut off
  kWarningWaitOffMainThread = 10608,       // a wait that lets messages through runs on another thread
  kWarningWaitInTimer = 10609,             // a wait that lets messages through runs inside a timer procedure
  kWarningPopupMenuNumberUnknown = 10622,  // %1 the text given
  kWarningPopupMenuNameUnknown = 10623,    // %1 the name given
  kWarningWindowCannotTakeFocus = 10625,   // %1 window name
  kWarningFocusToNextControl = 10626,      // %1 hidden control's name, %2 the name of the control that took the focus
  kWarningHiddenControlNoFocus = 10627,    // %1 hidden control's name
  kWarningValueNotConverted = 10629,       // %1 the value's text
  kWarningValueNotANumber = 10630,         // %1 the text
  kWarningTextCut = 10631,                 // in the test mode, a label's text does not fit
  kWarningFrameImageAnimated = 10632,      // %1 image name: an animated picture frames a window by its first image
  kWarningFrameImageVector = 10633,        // %1 image name: a window's frame stretches a drawn picture as pixels
  kWarningFocusNotVisible = 10634,         // a control that is not visible cannot take the focus
  kWarningFocusInactive = 10635,           // a greyed or disabled control cannot take the focus
  kWarningListRowNotReached = 10642,       // %1 list name: its binding cannot reach the record of the caret row
  kErrorTypeNotCreatable = 10649,          // %1 type id
  kErrorCreationParentInvalid = 10650,     // %1 the parent part of the name, %2 the new name
  kErrorCreationNoRunningControl = 10651,  // %1 the new name: no control runs the code
  kErrorColumnNameWithoutParent = 10652,
  kErrorColumnParentNotTable = 10653,  // %1 the parent part of the name
  kErrorPaneParentNotTab = 10654,      // %1 the name
  kErrorNotInTab = 10668,              // a pane number for a control outside any tab
  kErrorTabPaneAliasUnknown = 10679,   // %1 the tab's name, %2 the alias: no dynamic pane has it
  kErrorDescriptionBuffer = 10677,     // a description buffer of another type of control, or no buffer
  kErrorNewPaneRefused = 10702,
  kErrorCreationRefused = 10733,        // the running code's context refuses creations
  kErrorNoSource = 10039,               // the binding has no data source
  kErrorNoSuchRow = 10068,              // %1 row number, %2 control name
  kErrorListEmpty = 10060,              // %1 row number, %2 control name: the list has no row
  kErrorNoBrowseProcess = 10123,        // the control browses by program and has no code for it
  kErrorTooManyRows = 10164,            // %1 the maximum, "999 999 999 999 999"
  kErrorRecordNotReached = 10463,       // %1 control name: its binding cannot reach its first shown record
  kErrorFilterAnswer = 10165,           // %1 the number that the record filter answered
  kErrorVariableNotWalkable = 10415,    // %1 variable name, %2 control name
  kErrorExtendedWalkRequired = 10425,   // %1 variable name, %2 control name
  kErrorDisplayedValueUnknown = 10175,  // %1 the value's text, %2 file, %3 item
  kWarningItemUnread = 10603,           // %1 item, %2 file, %3 the engine's error text
  kWarningLinkedRecordMissing = 10604,  // %1 control name, %2 key text, %3 linked file, %4 item
  kWarningLinkedKeyEmpty = 10605,       // %1 control name, %2 linked file, %3 item
  kWarningTotalsSlow = 10639,           // %1 seconds ("%1.3f"), %2 rows read
  kErrorNoFreeCalculation = 10744,      // every line of custom calculations is in use
  kErrorNoCalculationName = 10745,      // a custom total given no caption
  kErrorCalculationNameUsed = 10746,    // %1 calculation name, %2 column name
  kErrorComboExpected = 10008,          // %1 control name: not a combo box
  kErrorTableRowText = 10018,           // %1 control name: a table's row is not changed as one text
  kErrorBoundListRefused = 10043,       // %1 control name, %2 kind text: the rows are a data binding's
  kErrorDisplayOptionUnknown = 10049,   // %1 the option text
  kErrorListWithoutSource = 10050,      // %1 control name, %2 kind text
  kErrorArgumentNotNumeric = 10054,     // %1 the argument's position
  kErrorListWithoutImages = 10126,      // %1 reference name
  kErrorNoSuchSelectedRow = 10140,      // %1 the 1-based rank among the selected rows
  kErrorRowAtPointRefused = 10153,      // %1 control name, %2 kind text
  kErrorNotInRow = 10154,               // %1 control name: a property that a control in one row has not
  kErrorDisplayTooNested = 10207,       // %1 the text naming the calling code
  // The table functions.
  kErrorOutOfMemoryRow = 10027,         // %1 the size in bytes of one row's cells
  kErrorNoSuchColumn = 10028,           // %1 the designation, %2 table name
  kErrorBoundSortKeys = 10029,          // %1 table name: a data-bound table sorts on one column
  kErrorSortArgumentNotText = 10030,    // %1 the argument's position
  kErrorNotAColumn = 10035,             // %1 name, %2 kind text (or "?" when it designates nothing)
  kErrorTableWithoutSource = 10037,     // %1 control name
  kErrorLoadingOptionUnknown = 10070,   // %1 the option text
  kErrorRowChangeRefused = 10139,       // the VM refuses the row change of a source-filled table
  kErrorNotALooper = 10145,             // %1 control name, %2 kind text
  kErrorNotALooperAttribute = 10146,    // %1 name, %2 kind text: a control that stands for no looper attribute
  kErrorRowNotAdded = 10147,            // %1 control name: its source is not loaded
  kErrorMoveNotALooper = 10404,         // %1 control name: the looper's row move on another control
  kErrorNotABreakElement = 10151,       // %1 reference name, %2 kind text
  kErrorNotALine = 10156,               // %1 control name, %2 kind text: no shape control drawing a line
  kErrorNotADateEdit = 10414,           // %1 reference name: no date edit, nor a table column of dates
  kErrorNotACollapsibleTable = 10300,   // %1 control name: no table, looper or hierarchical table
  kErrorTreeTableNoNode = 10301,        // %1 control name: a row or path of a hierarchical table that names no node
  kErrorTreeNodeMissing = 10647,        // %1 the 1-based row: a tree table's move or swap from a row without node
  kErrorNotAnOptionControl = 10644,     // %1 control name: no check box or radio button
  kErrorNotAnOptionControl2 = 10645,    // %1 control name: the same, for the second set of option functions
  kErrorLastOption = 10646,             // %1 control name, %2 the count: its only option is never deleted
  kErrorNoBreakToToggle = 10427,        // %1 reference name or empty, %2 table name
  kErrorCollapseOnBoundTable = 10438,   // %1 control name: the collapse functions on a data-bound table
  kErrorNotABreakOfTable = 10740,       // %1 element's full name, %2 table name
  kErrorBreakNames = 10750,             // %1 the text: two different names separated by a tab are wanted
  kErrorBreakNotByProgram = 10751,      // a break that the language did not add
  kErrorBreaksNotAllowed = 10752,       // %1 table name
  kErrorRowEditOff = 10168,             // %1 control name
  kWarningTooManyRowValues = 10607,     // %1 the values given, %2 the columns
  kWarningNoCaretRow = 10624,           // %1 table name
  kWarningBoundListNotEmptied = 10636,  // %1 list name: a data-bound list does not delete all its rows
  kWarningBoundSortFirstKey = 10671,    // %1 table name: only the first key is applied
  kErrorNoRowSelected = 10402,          // %1 control name
  kErrorMoveOptionUnknown = 10403,      // %1 the parameter number
  kErrorRowMultiSelection = 10413,      // %1 control name: -1 names no single row of a multiple selection
  kErrorLast = 10757,
};

// Messages of the module's table that errors take in place of their own.
enum MessageNumber : uint32_t {
  kMessageVariableNotFound = 5842,       // %1 variable name, %2 control name
  kMessageItemNotReached = 5887,         // %1 column name, %2 item text, %3 source name
  kMessageTransferFailed = 5898,         // %1 control name: its bound data could not be moved
  kMessageVariableRowNotWritten = 6000,  // %1 row number (from 1), %2 control name: a row not written to its variable
};

}  // namespace ox

#endif  // CORE_ERRORS_ERROR_DEFINITIONS_H_
