// The wording of the library's messages. A message's %1, %2 ... take the arguments of its error in order.
// Add a row, in identifier order, when the code that raises its error is written.
#include "bridge/component/message_table.h"

namespace ox {

// Rows are UTF-8 and are packed with flags 0, which the reader takes as UTF-8, so a text in
// another encoding would unpack wrongly. The numbers in a text are a contract with the code that
// raises the error: 20011 expects the bytes read first and the bytes declared second, and swapping
// %1 and %2 here would swap them in the message. The table builder sorts the rows again, so a
// misplaced row is still found, but of two rows with one identifier only the first is ever used.
const MessageText kMessageTexts[] = {
    {225, "An error occurred in the windows and controls library."},
    {596, "The window \"%1\" was not found."},
    {737, "window"},
    {741, "application"},
    {745, "column"},
    {986, "group of controls"},
    {20005, "The control \"%1\" was not found."},
    {20009, "The further argument number %1 cannot be turned into text."},
    {20010, "\"%1\" is not a control of the expected type."},
    {20011, "A block was read past its end: %1 bytes read where %2 were declared."},
    {20012, "The control type %1 is unknown."},
    {20013, "The description is not valid (%1)."},
    {20014, "The data was saved by a version of %1 too old to be read."},
    {20016, "This operation is not available for \"%1\"."},
    {20017, "The property \"%1\" is not available for the control \"%2\"."},
    {20020, "The caption is not available for the control \"%1\"."},
    {20021, "The caption is not available for the control \"%1\" (%2)."},
    {20023, "The window of the control \"%1\" could not be created. %2"},
    {20024, "The window of the control \"%1\" (%2) could not be created. %3"},
    {20027, "Not enough memory (%1)."},
    {20034, "No window runs this code."},
    {20040, "The system refused the timer: %1"},
    {20042, "The value \"%1\" is not valid."},
    {20063, "\"%1\" designates no control (%2)."},
    {20072, "The property \"%1\" cannot be changed."},
    {20075, "The link \"%1\" is not valid: a link reads FILE.ITEM, optionally with an index in brackets."},
    {20084, "The data was saved by a version of %1 newer than this one."},
    {20092, "\"%1\" is not a dockable bar."},
    {20093, "\"%1\" is not an HTML control."},
    {20122, "A control named \"%1\" already exists here."},
    {20148, "The transition effect could not be prepared."},
    {20200, "The project has no dialog box of that identifier."},
    {20204, "A dialog box takes only a simple value."},
    {20205, "A timer cannot be started from this thread."},
    {20416, "%1: the control \"%2\" (%3) is not %4."},
    {20417, "The day code \"%1\" must have 2 or 4 to 8 characters."},
    {20430, "The system library \"%1\" could not be loaded."},
    {20449, "This docking position is not allowed."},
    {20458, "The code page %1 of the character set %2 is not installed."},
    {20600, "The image \"%1\" was not found."},
    {20601, "The image \"%1\" was not found after %2 seconds."},
    {20622, "The window has no popup menu number %1."},
    {20623, "The window has no popup menu named \"%1\"."},
    {20629, "The value \"%1\" cannot be converted to an integer."},
    {20630, "The text \"%1\" does not start with a number."},
    {20634, "The control cannot take the focus: it is not visible."},
    {20635, "The control cannot take the focus: it is greyed or disabled."},
    {20649, "Controls of type %1 cannot be created at run time."},
};
// Computed here because other files see the array only as an extern of unknown size, where sizeof
// cannot be applied. A new row is counted without further change: with 16-byte rows, as on 64-bit
// Windows, three rows give 48 / 16 = 3. The table builder loops up to this count, so the array
// needs no closing row.
const int32_t kMessageTextCount = sizeof kMessageTexts / sizeof kMessageTexts[0];

}  // namespace ox
