// The one way the library asks the shell to open a document, a folder or a program: through the host's stand-in
// for the shell when the host offers one, else through the shell itself. The caller does not wait for what opens.
#ifndef BRIDGE_CONTEXT_SHELL_REQUESTS_H_
#define BRIDGE_CONTEXT_SHELL_REQUESTS_H_

#include <windows.h>

namespace ox {

// The arguments of the shell's execution call; any text may be null. True when the request was taken (the shell
// answered above 32, or the host's stand-in took it).
bool bDemandeShell(HWND hProprietaire, const wchar_t* pszVerbe, const wchar_t* pszFichier, const wchar_t* pszParametres,
                   const wchar_t* pszDossier, int nAffichage);

}  // namespace ox

#endif  // BRIDGE_CONTEXT_SHELL_REQUESTS_H_
