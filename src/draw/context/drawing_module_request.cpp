#include "draw/context/drawing_module_request.h"

#include <ox220obj/module_manager.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "core/errors/error.h"

namespace {
ox::DrawingModuleSource gSource = nullptr;
}  // namespace

void ox::RemplaceSourceModuleDessin(DrawingModuleSource source) { gSource = source; }

IFabriquePeintre* pclGetFabriquePeintre(CXError* pErreur) {
  if (gSource) return gSource();
  if (!gpclContexteApplication || !gpclContexteApplication->pclGestionnaireModules) return nullptr;
  CXError erreurLocale;  // a missing module is only a null answer
  return static_cast<IFabriquePeintre*>(gpclContexteApplication->pclGestionnaireModules->pclGetInterface(
      ox::kModuleDrawing.nNombre1, ox::kModuleDrawing.nNombre2, ox::kModuleDrawing.pszCle,
      pErreur ? pErreur : &erreurLocale));
}

bool bModulePeintreDisponible() {
  IFabriquePeintre* module = pclGetFabriquePeintre();
  if (!module) return false;
  module->Libere();
  return true;
}

IImagePeintre* pclCreeImagePeintre(uint32_t nDrapeaux) {
  IFabriquePeintre* module = pclGetFabriquePeintre();
  if (!module) return nullptr;
  IImagePeintre* image = module->pclCreeImage(nDrapeaux);
  module->Libere();
  return image;
}
