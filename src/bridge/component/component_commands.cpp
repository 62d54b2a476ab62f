#include "bridge/component/component_commands.h"

#include <ox220obj/exports.h>

#include "bridge/component/component_object.h"
#include "bridge/component/message_table.h"
#include "bridge/vm/vm_services.h"
#include "core/text/host_texts.h"

namespace {

using ox::ProxyObject;

// An object of the model module "MainModel": the module's operation 7 or 8 gives an object whose operation 5
// or 6 is the answer.
void* pObjetModele(int32_t nOperationModule, int32_t nOperationObjet) {
  // TODO(boundary): the model module's interface. Until it is declared the module is not available, and the
  // numbers 21 to 24 answer null as they do without the module.
  (void)nOperationModule;
  (void)nOperationObjet;
  return nullptr;
}

}  // namespace

void* pObjetProxy(int32_t nObjet) {
  constexpr int32_t kModele22 = static_cast<int32_t>(ProxyObject::kModelObjectFirst) + 1;
  constexpr int32_t kModele23 = static_cast<int32_t>(ProxyObject::kModelObjectFirst) + 2;
  if (nObjet == kModele22) return pObjetModele(7, 6);
  if (nObjet == kModele23) return pObjetModele(8, 5);
  switch (static_cast<ProxyObject>(nObjet)) {
    case ProxyObject::kModuleObject:
      // TODO(bridge/module): a new CModuleOX.
      return nullptr;
    case ProxyObject::kSpellChecker:
      // TODO(dialogs): a new spell checker, through its interface.
      return nullptr;
    case ProxyObject::kDragFeedbackWindow:
      // TODO(windows): a new translucent drag-feedback window, through its second interface.
      return nullptr;
    case ProxyObject::kModelObjectFirst:
      return pObjetModele(7, 5);
    case ProxyObject::kModelObjectLast:
      return pObjetModele(8, 6);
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
