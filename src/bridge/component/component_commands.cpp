#include "bridge/component/component_commands.h"

#include <ox220obj/exports.h>
#include <ox220obj/model_module.h>
#include <ox220obj/vm_module_service.h>

#include "bridge/component/component_object.h"
#include "bridge/component/message_table.h"
#include "bridge/vm/vm_services.h"
#include "core/text/host_texts.h"

namespace {

using ox::ProxyObject;

constexpr int32_t kModeleNombre1 = 11;
constexpr int32_t kModeleNombre2 = 70;
constexpr wchar_t kCleModele[] = L"MainModel";

// An object of the model module "MainModel": its factory 7 or 8 gives the object by its operation 5 or 6. The
// module is released as soon as the factory is obtained, the factory once the object is.
void* pObjetModele(bool bFabrique8, bool bObjet6) {
  if (pclServiceModulesVM == nullptr) return nullptr;
  auto* pModule = static_cast<IModuleModele*>(
      pclServiceModulesVM->pclGetInterface(kModeleNombre1, kModeleNombre2, kCleModele, nullptr));
  if (pModule == nullptr) return nullptr;
  IFabriqueObjetsModele* pFabrique = bFabrique8 ? pModule->pclGetFabrique8() : pModule->pclGetFabrique7();
  pModule->Libere();
  if (pFabrique == nullptr) return nullptr;
  void* pObjet = bObjet6 ? pFabrique->pclGetObjet6() : pFabrique->pclGetObjet5();
  pFabrique->Libere();
  return pObjet;
}

}  // namespace

void* pObjetProxy(int32_t nObjet) {
  constexpr int32_t kModele22 = static_cast<int32_t>(ProxyObject::kModelObjectFirst) + 1;
  constexpr int32_t kModele23 = static_cast<int32_t>(ProxyObject::kModelObjectFirst) + 2;
  if (nObjet == kModele22) return pObjetModele(false, true);
  if (nObjet == kModele23) return pObjetModele(true, false);
  switch (static_cast<ProxyObject>(nObjet)) {
    // NOLINTNEXTLINE(bugprone-branch-clone): three objects not made here, each for its own reason.
    case ProxyObject::kModuleObject:
      // The export pQueryProxy answers it before coming here: the module object stands on the control layer,
      // which this folder may not include.
      return nullptr;
    case ProxyObject::kSpellChecker:
      // TODO(dialogs): a new spell checker, through its interface: the spell checker (`CVerificateurOrthographe`)
      // is not built yet.
      return nullptr;
    case ProxyObject::kDragFeedbackWindow:
      // The export pQueryProxy answers it before coming here: the ghost window stands on the window layer.
      return nullptr;
    case ProxyObject::kModelObjectFirst:
      return pObjetModele(false, false);
    case ProxyObject::kModelObjectLast:
      return pObjetModele(true, true);
    case ProxyObject::kComponentObject:
      return pclCreeObjetComposante();
  }
  return nullptr;
}

void DeclareAucunProxy(void** ppProxy1, uint16_t* pnMot2, void** ppProxy3, uint16_t* pnMot4) {
  if (ppProxy1 != nullptr) *ppProxy1 = nullptr;
  if (pnMot2 != nullptr) *pnMot2 = 0;
  if (ppProxy3 != nullptr) *ppProxy3 = nullptr;
  if (pnMot4 != nullptr) *pnMot4 = 0;
}

int32_t nExecuteCommandeComposante(int32_t nCommande, OXMOT nParametre) {
  switch (static_cast<ox::ComponentCommand>(nCommande)) {
    case ox::ComponentCommand::kRegisterTextCallback:
      pfnChargeTexteHote = reinterpret_cast<PFN_CHARGE_TEXTE_HOTE>(nParametre);
      return 1;
    case ox::ComponentCommand::kLoadMessageText: {
      auto* pDemande = reinterpret_cast<DemandeTexteComposante*>(nParametre);
      if (pDemande == nullptr) return 0;
      pDemande->nResultat =
          nChargeTexteComposante(static_cast<uint32_t>(pDemande->nIdTexte), pDemande->pBuffer, pDemande->nCapacite);
      return pDemande->nResultat;
    }
    case ox::ComponentCommand::kHasMessageText:
      return nGenreTexteComposante(static_cast<uint32_t>(nParametre));
  }
  return 0;
}
