// Whether an exported spreadsheet or word-processing file opens with the office suite that registers itself
// as "OpenOffice", or with the program Windows associates with the extension; read from the registry.
#ifndef CORE_SYSTEM_OFFICE_SUITE_H_
#define CORE_SYSTEM_OFFICE_SUITE_H_

#include <windows.h>

#include <stdint.h>

class CChaine;

namespace ox {
enum ExportKind : int32_t {
  kExportTableur = 31904,          // .xls
  kExportTraitementTexte = 31905,  // .rtf
};
}  // namespace ox

bool bSuiteBureautiquePourExport(int32_t genre);
// Whether Windows associates a program with the file type of an export (the spreadsheet's ".xls", the word
// processor's ".rtf"): the extension names a file type that has a command to open its files.
bool bProgrammeAssociePourExport(int32_t genre);
// The office suite's program folder.
bool bCheminSuiteBureautique(CChaine& chemin);
// Reads a value of an open key (null name: its default value) and always closes the key; the text is left
// alone when the value does not read.
bool bLitValeurCle(const wchar_t* nom, CChaine& texte, HKEY cle);
bool bCleMachineExiste(const wchar_t* sousCle);

#endif  // CORE_SYSTEM_OFFICE_SUITE_H_
