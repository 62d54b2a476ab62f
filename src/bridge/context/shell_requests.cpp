// Requests to the shell, and the host's stand-in for it that takes them in its place.
#include "bridge/context/shell_requests.h"

#include <shellapi.h>

#include <ox220obj/module_manager.h>
#include <ox220obj/shell_requests.h>

#include "bridge/context/application_context.h"
#include "core/errors/error.h"

namespace ox {
namespace {

// The host's stand-in, with a reference that the caller releases; null when the host has none.
IDemandesShell* pclDemandesShellHote() {
  IGestionnaireModules* pclModules =
      gpclContexteApplication ? gpclContexteApplication->pclGetGestionnaireModules() : nullptr;
  if (!pclModules) return nullptr;
  CXError erreur;  // a host without one answers null
  return static_cast<IDemandesShell*>(pclModules->pclGetInterface(
      kModuleShellRequests.nNombre1, kModuleShellRequests.nNombre2, kModuleShellRequests.pszCle, &erreur));
}

// Above this, the shell's execution call succeeded.
constexpr INT_PTR kShellExecuteSucces = 32;

}  // namespace

bool bDemandeShell(HWND hProprietaire, const wchar_t* pszVerbe, const wchar_t* pszFichier, const wchar_t* pszParametres,
                   const wchar_t* pszDossier, int nAffichage) {
  if (IDemandesShell* pclHote = pclDemandesShellHote()) {
    const bool bPrise =
        pclHote->bExecute(hProprietaire, pszVerbe, pszFichier, pszParametres, pszDossier, nAffichage) != 0;
    pclHote->Libere();
    return bPrise;
  }
  const HINSTANCE hResultat = ShellExecuteW(hProprietaire, pszVerbe, pszFichier, pszParametres, pszDossier, nAffichage);
  return reinterpret_cast<INT_PTR>(hResultat) > kShellExecuteSucces;
}

}  // namespace ox
