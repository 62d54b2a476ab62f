/*
 * Answers the commands that the virtual machine sends to the library, and keeps the one link
 * object they act on. Creation goes through bInitialise, which finds the entry and fills the
 * globals of vm_services.h with its answers; the types of the language wait for a command of their
 * own, which needs the type service from that step. A count of users rises with each accepted
 * creation request, and the link is destroyed when it falls back to zero.
 */
#include "bridge/vm/vm_link.h"

#include <ox220obj/vm_type_service.h>

#include "bridge/context/application_context.h"
#include "bridge/vm/vm_services.h"

CLienVM* gpclLienVM = nullptr;
uint32_t nUtilisateursLien = 0;
void* pclTypeCadre = nullptr;
void* pclTypeGeoPosition = nullptr;
void* pclTypeMarqueur = nullptr;
void* pclTypeAdresse = nullptr;
PFN_PARCOURS_FENETRE gpfnParcoursFenetrePourVM = nullptr;

namespace {

using ox::VmService;

// A type service below this version is not asked for the types at all.
constexpr uint32_t kVersionTypesAvecLangage = 2;

// ppType points to the global to fill, so that one loop can serve all rows.
struct TypeLangage {
  void** ppType;
  const char* pszDescripteur;
};

// Rows are bound in this order. The accented letter is written as its two UTF-8 bytes; the second
// escape ends at the "o", which is no hexadecimal digit.
const TypeLangage kTypesLangage[] = {
    {&pclTypeCadre, "+:000:0:VM:Cadre"},
    {&pclTypeGeoPosition, "+:010:13:COM:g\xC3\xA9oPosition"},
    {&pclTypeMarqueur, "+:070:11:MODEL:Marqueur"},
    {&pclTypeAdresse, "+:010:19:COM:Adresse"},
};

// The answer is a pointer-sized word: a service pointer for some requests, a plain number for
// others.
OXMOT nDemandeService(OXPFN_ExecutionVM pfnEntree, VmService nService) {
  return pfnEntree(static_cast<int32_t>(ox::VmCommand::kGetService), static_cast<OXMOT>(nService));
}

// The type is not checked, so T must match the service asked for; an answer of zero becomes a null
// pointer.
template <typename T>
T* pService(OXPFN_ExecutionVM pfnEntree, VmService nService) {
  return reinterpret_cast<T*>(nDemandeService(pfnEntree, nService));
}

}  // namespace

OXPFN_ExecutionVM pfnLieExecutionVM(HMODULE hModuleVM) {
  return reinterpret_cast<OXPFN_ExecutionVM>(reinterpret_cast<void*>(GetProcAddress(hModuleVM, kNomExecutionVM)));
}

// A null module is accepted and leaves the link unbound, with bJoignable false. With a module,
// only a missing entry makes this fail, since CLienVM keeps the inherited bEstValide, which
// answers true.
bool CLienVM::bInitialise(HMODULE hModuleVM, IServiceModulesVM* pclServiceModules) {
  if (hModuleVM == nullptr) return bEstValide();
  m_hModule = hModuleVM;
  const OXPFN_ExecutionVM pfnEntree = pfnLieExecutionVM(hModuleVM);
  if (pfnEntree == nullptr) return false;

  pclServiceTypesVM = pService<IServiceTypesVM>(pfnEntree, VmService::kTypes);
  nDemandeService(pfnEntree, VmService::kUnused10);
  pclServiceChainesVM = pService<IServiceChainesVM>(pfnEntree, VmService::kStrings);
  pclAllocateurVM = pService<IAllocateurVM>(pfnEntree, VmService::kStringAllocator);
  pclServiceNomsVM = pService<IServiceNomsVM>(pfnEntree, VmService::kNames);
  pclMarqueurMultiThread = pService<volatile int32_t>(pfnEntree, VmService::kMultiThreadMarker);
  nDemandeService(pfnEntree, VmService::kUnused17);
  // From here bJoignable can answer true; the requests above went through the local pointer.
  m_pfnEntree = pfnEntree;

  // A module service given by the caller wins, and the virtual machine is then not asked for its
  // own.
  pclServiceModulesVM =
      pclServiceModules != nullptr ? pclServiceModules : pService<IServiceModulesVM>(pfnEntree, VmService::kModules);
  nTypeExecutionVM = static_cast<int32_t>(nDemandeService(pfnEntree, VmService::kRunType));
  nDemandeService(pfnEntree, VmService::kUnused5);
  nLangueApplicationVM = static_cast<int32_t>(nDemandeService(pfnEntree, VmService::kApplicationLanguage));
  nDemandeService(pfnEntree, VmService::kUnused3);
  nOptionsVM = static_cast<uint32_t>(nDemandeService(pfnEntree, VmService::kOptions));
  const auto nNiveau = static_cast<uint32_t>(nDemandeService(pfnEntree, VmService::kVersionLevel));
  // The level only rises: starting from 22, an answer of 20 leaves 22 and an answer of 25 stores
  // 25.
  if (nNiveau > nNiveauVersionVM) nNiveauVersionVM = nNiveau;
  return bEstValide();
}

// Stops at the first type that is not found: the rows before it are already stored, while its own
// global and the later ones keep their former values.
bool CLienVM::bChargeTypes(void* pContexteVM) {
  if (pclServiceTypesVM == nullptr) return false;
  for (const TypeLangage& type : kTypesLangage) {
    void* pType = pclServiceTypesVM->pclGetType(type.pszDescripteur, pContexteVM);
    if (pType == nullptr) return false;
    *type.ppType = pType;
  }
  return true;
}

bool CLienVM::bRapporteFenetres(void* pVisiteur) {
  if (pVisiteur == nullptr || gpclContexteApplication == nullptr) return false;
  for (CFenetre* pFenetre : gpclContexteApplication->lstGetFenetres())
    if (gpfnParcoursFenetrePourVM != nullptr) gpfnParcoursFenetrePourVM(pFenetre, pVisiteur);
  return true;
}

// Only the link object goes; the services in the globals of vm_services.h stay set.
void DetruitLienVM() {
  delete gpclLienVM;
  gpclLienVM = nullptr;
  // The users went with the link: the next link starts with its own.
  nUtilisateursLien = 0;
}

// Answers 1 for done and 0 for a refusal or an unknown command; kBindTypes alone uses 2 for its
// failure.
int32_t nExecuteCommandeLien(int32_t nCommande, void* pParametre) {
  switch (static_cast<ox::LinkCommand>(nCommande)) {
    case ox::LinkCommand::kCreateLink: {
      const auto* pDemande = static_cast<const DemandeCreationLienVM*>(pParametre);
      // When a link exists, the module and the service in the request are ignored: the request
      // only connects and adds a user.
      if (gpclLienVM == nullptr) {
        gpclLienVM = new CLienVM();
        IServiceModulesVM* pModules = nullptr;
        HMODULE hModule = nullptr;
        if (pDemande != nullptr) {
          hModule = pDemande->hModuleVM;
          // The version is tested before the field is read, because earlier requests do not carry
          // it.
          if (pDemande->nVersion >= kVersionDemandeAvecServiceModules) pModules = pDemande->pclServiceModules;
        }
        if (!gpclLienVM->bInitialise(hModule, pModules)) {
          // A link that could not bind is not kept: a later request binds afresh instead of connecting it.
          DetruitLienVM();
          return 0;
        }
      }
      gpclLienVM->Connecte(pDemande != nullptr ? pDemande->nConnexion1 : 0,
                           pDemande != nullptr ? pDemande->nConnexion2 : 0);
      ++nUtilisateursLien;
      return 1;
    }
    case ox::LinkCommand::kUserLeaves:
      // The count is unsigned: lowering it from 0 would wrap to 4294967295 and keep the link
      // alive.
      if (nUtilisateursLien != 0) --nUtilisateursLien;
      if (nUtilisateursLien == 0 && gpclLienVM != nullptr) {
        // Closed first, so that bJoignable is already false while the link disconnects.
        gpclLienVM->Ferme();
        gpclLienVM->Deconnecte();
        DetruitLienVM();
      }
      return 1;
    case ox::LinkCommand::kReplaceStrings:
      pclServiceChainesVM = static_cast<IServiceChainesVM*>(pParametre);
      return 1;
    case ox::LinkCommand::kNotification1:
      if (gpclLienVM != nullptr) gpclLienVM->Evenement1();
      return 1;
    case ox::LinkCommand::kNotification2:
      if (gpclLienVM != nullptr) gpclLienVM->Evenement2();
      return 1;
    case ox::LinkCommand::kNotification3:
      if (gpclLienVM != nullptr) gpclLienVM->Evenement3();
      return 1;
    case ox::LinkCommand::kBindTypes:
      // Without a recent enough type service there is nothing to bind, and the command counts as
      // done.
      if (pclServiceTypesVM == nullptr ||
          static_cast<uint32_t>(pclServiceTypesVM->nGetVersion()) < kVersionTypesAvecLangage)
        return 1;
      return gpclLienVM != nullptr && gpclLienVM->bChargeTypes(pParametre) ? 1 : 2;
    case ox::LinkCommand::kVisitWindows:
      return gpclLienVM != nullptr && gpclLienVM->bRapporteFenetres(pParametre) ? 1 : 0;
  }
  return 0;
}
