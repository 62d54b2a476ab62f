// Help files of controls.
#ifndef CONTROLS_BASE_CONTROL_HELP_H_
#define CONTROLS_BASE_CONTROL_HELP_H_

#include "core/strings/wide_string.h"

namespace ox {

// True for "file.chm" and "file.chm::/topic.htm": a name longer than its extension whose four characters before
// the topic part are ".CHM", in any case. Other help files are WinHelp files.
bool bFichierAideCompile(const wchar_t* pszFichier);
// The component library beside a help file, where the topics of WinHelp files are looked for: its folder and
// base name with the library's extension.
CChaine sFichierBibliothequeAide(const wchar_t* pszFichierAide);

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_HELP_H_
