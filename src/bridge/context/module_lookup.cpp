// The module interfaces that the application context asks of the host's module manager for itself.
#include <windows.h>

#include <ox220obj/database_manager.h>
#include <ox220obj/image_module.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/user_rights.h>

#include "bridge/context/application_context.h"
#include "core/errors/error.h"

namespace {

// This library's own module, whichever name it was loaded under.
HMODULE hModuleBibliotheque() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<const wchar_t*>(&hModuleBibliotheque), &module);
  return module;
}

void* pclDemandeModule(IGestionnaireModules* gestionnaire, const ox::ModuleKey& cle) {
  CXError erreur;  // a missing module is only a null interface
  return gestionnaire->pclGetInterface(cle.nNombre1, cle.nNombre2, cle.pszCle, &erreur);
}

}  // namespace

void CContexteApplication::SetGestionnaireModules(IGestionnaireModules* pclGestionnaire) {
  // The first manager given stays for the life of the context.
  if (!pclGestionnaireModules) pclGestionnaireModules = pclGestionnaire;
}

void* CContexteApplication::pclGetModuleOLE() {
  if (!pclModuleOLE && pclGestionnaireModules) pclModuleOLE = pclDemandeModule(pclGestionnaireModules, ox::kModuleOle);
  return pclModuleOLE;
}

IModuleImage* CContexteApplication::pclGetModuleImage() {
  if (!pclModuleImage && pclGestionnaireModules)
    pclModuleImage = static_cast<IModuleImage*>(pclDemandeModule(pclGestionnaireModules, ox::kModuleImage));
  return pclModuleImage;
}

void* CContexteApplication::pclGetConvertisseurHtmlRtf() {
  if (!pclConvertisseurHtmlRtf && pclGestionnaireModules)
    pclConvertisseurHtmlRtf = pclDemandeModule(pclGestionnaireModules, ox::kModuleHtmlToRtf);
  return pclConvertisseurHtmlRtf;
}

void* CContexteApplication::pclGetModuleQrv() {
  // Asked every time; the caller owns the answer.
  return pclGestionnaireModules ? pclDemandeModule(pclGestionnaireModules, ox::kModuleQrv) : nullptr;
}

IUtilisateurGroupware* CContexteApplication::pclGetUtilisateurGroupware() {
  return pclGestionnaireModules
             ? static_cast<IUtilisateurGroupware*>(pclDemandeModule(pclGestionnaireModules, ox::kModuleUserGroupware))
             : nullptr;
}

IGestionnaireDonnees* CContexteApplication::pclGetGestionnaireDonnees(CXError* pErreur) {
  if (!pclGestionnaireModules) return nullptr;
  const ox::ModuleKey& cle = ox::kModuleDatabaseManager;
  return static_cast<IGestionnaireDonnees*>(
      pclGestionnaireModules->pclGetInterface(cle.nNombre1, cle.nNombre2, cle.pszCle, pErreur));
}

void* CContexteApplication::pclGetContexteDonneesDefaut() {
  if (pclContexteDonneesDefaut) return pclContexteDonneesDefaut;
  CXError erreur;
  IGestionnaireDonnees* pclGestionnaire = pclGetGestionnaireDonnees(&erreur);
  if (!pclGestionnaire) return nullptr;
  // The manager keeps the default context; the application only points at it.
  pclContexteDonneesDefaut = static_cast<IContexteDonnees*>(pclGestionnaire->pclGetContexteDefaut());
  pclGestionnaire->Libere();
  return pclContexteDonneesDefaut;
}

bool CContexteApplication::bGestionnaireDonneesOccupe() {
  CXError erreur;
  IGestionnaireDonnees* pclGestionnaire = pclGetGestionnaireDonnees(&erreur);
  if (!pclGestionnaire) return false;
  const bool bOccupe = pclGestionnaire->nEtat() != 0;
  pclGestionnaire->Libere();
  return bOccupe;
}

bool CContexteApplication::bModuleProjetEstHote() {
  if (!pclGestionnaireModules) return false;
  return pclGestionnaireModules->hGetModuleProjet(1, 0) != hModuleBibliotheque();
}
