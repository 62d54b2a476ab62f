// What a table's export to a file offers: the file types of the save dialog and the default extension, decided by
// the size of what is exported (the older spreadsheet format holds at most 65,530 rows and 254 columns).
#ifndef CONTROLS_TABLE_TABLE_TABLE_EXPORT_H_
#define CONTROLS_TABLE_TABLE_TABLE_EXPORT_H_

#include <stdint.h>

#include <string>

namespace ox {

// The largest table that the older spreadsheet format (".xls") can hold.
inline constexpr int64_t kExportAncienTableurLignesMax = 65530;
inline constexpr int32_t kExportAncienTableurColonnesMax = 254;

// The choice offered by a spreadsheet export: the filter (entries separated by CR LF, description and pattern by
// a tab) and the default extension.
struct ChoixExportTableur {
  std::wstring sFiltre;
  std::wstring sExtension;
  bool bAncienFormat = false;  // whether ".xls" is offered
};

// `pszDescription` is the runtime's description of a spreadsheet file.
ChoixExportTableur ChoixExportTableurPour(const wchar_t* pszDescription, int64_t nLignes, int32_t nColonnes);

}  // namespace ox

#endif  // CONTROLS_TABLE_TABLE_TABLE_EXPORT_H_
