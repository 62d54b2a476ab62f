// The runtime's export of a table to a file, as far as the stand-in host carries it out: the library asks for it
// with the table's interface object as the calling object and (empty text, path[, options]) as arguments.
#ifndef OX220VM_RUNTIME_TABLE_EXPORTS_H
#define OX220VM_RUNTIME_TABLE_EXPORTS_H

#include <stdint.h>

#include <string>
#include <vector>

namespace ox::host {

// Whether (family, number) is one of the three exports of a table: spreadsheet, RTF, XML.
bool IsTableExport(int32_t family, int32_t number);
// Writes the file of an export from the table behind the interface object: the column titles, then each row (only
// the selected rows with option 0x10), one cell text after another. A spreadsheet is written as tab-separated
// text, whatever its extension; RTF and XML in their own plain forms. False when there is no table or the file
// cannot be written.
bool WriteTableExport(int32_t family, int32_t number, void* tableInterface, const std::vector<std::wstring>& arguments);

}  // namespace ox::host

#endif  // OX220VM_RUNTIME_TABLE_EXPORTS_H
