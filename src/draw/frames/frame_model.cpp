/*
 * Reaches the host's model module to get a renderer, and moves models in and out as plain bytes.
 * The module comes from the replacement source if one is set, otherwise from the application's
 * module manager. Copying builds on the rest: a renderer creates an empty model, the source is
 * saved to bytes and the copy loads them.
 */
#include "draw/frames/frame_model.h"

#include <stdlib.h>
#include <string.h>

#include <ox220obj/module_manager.h>

#include "bridge/context/application_context.h"
#include "core/errors/error.h"
#include "draw/services/module_buffer.h"

namespace {
ox::ModelModuleSource gSource = nullptr;

IModuleModele* pclGetModuleModele() {
  if (gSource) return gSource();
  if (!gpclContexteApplication || !gpclContexteApplication->pclGetGestionnaireModules()) return nullptr;
  CXError erreur;  // a missing module is only a null answer
  return static_cast<IModuleModele*>(gpclContexteApplication->pclGetGestionnaireModules()->pclGetInterface(
      ox::kModuleModel.nNombre1, ox::kModuleModel.nNombre2, ox::kModuleModel.pszCle, &erreur));
}

}  // namespace

void ox::RemplaceSourceModuleModele(ModelModuleSource source) { gSource = source; }

IRenduModele* ox::pclGetRenduModele() {
  IModuleModele* module = pclGetModuleModele();
  if (!module) return nullptr;
  IRenduModele* rendu = module->pclGetRendu();
  module->Libere();
  return rendu;
}

bool ox::bSauveModele(IModele* modele, std::vector<uint8_t>& octets) {
  if (!modele) return false;
  ox::TamponModule tampon;
  if (!modele->bSauve(&tampon)) return false;
  const uint8_t* debut = static_cast<const uint8_t*>(tampon.pDonnees);
  // The bytes are copied out because the buffer ends with this function; on failure above,
  // `octets` keeps its former content.
  octets.assign(debut, debut + tampon.nTaille);
  return true;
}

bool ox::bChargeModele(IModele* modele, const std::vector<uint8_t>& octets) {
  if (!modele) return false;
  ox::TamponModule tampon;
  tampon.Alloue(uint32_t(octets.size()));
  if (!octets.empty()) {
    if (!tampon.pDonnees) return false;
    memcpy(tampon.pDonnees, octets.data(), octets.size());
  }
  return modele->bCharge(&tampon) != FALSE;
}

IModele* ox::pclCopieModele(IModele* source) {
  if (!source) return nullptr;
  IRenduModele* rendu = pclGetRenduModele();
  if (!rendu) return nullptr;
  IModele* copie = rendu->pclCreeModele();
  rendu->Libere();
  std::vector<uint8_t> octets;
  // Loading is tried only after saving succeeded. In the shared case the source gains a reference,
  // so the caller releases the result the same way whether it is a copy or the source.
  if (copie && (!bSauveModele(source, octets) || !bChargeModele(copie, octets))) {
    // A model that cannot be carried over as bytes is shared instead.
    copie->nLibere();
    source->nAjouteReference();
    return source;
  }
  return copie;
}
