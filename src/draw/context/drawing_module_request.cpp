/*
 * Obtains the drawing module for a single request and builds image objects with it. Each helper
 * fetches the module, uses it and releases it before returning, so no module reference is kept
 * here. Loading from a value goes through the same path, after the value has been reduced to bytes
 * or a file name.
 */
#include "draw/context/drawing_module_request.h"

#include <ox220obj/module_manager.h>
#include <ox220obj/painter_image.h>

#include <ox220obj/value.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "core/errors/error.h"
#include "windows/window/image_value.h"

namespace {
ox::DrawingModuleSource gSource = nullptr;
}  // namespace

void ox::RemplaceSourceModuleDessin(DrawingModuleSource source) { gSource = source; }

IFabriquePeintre* pclGetFabriquePeintre(CXError* pErreur) {
  // A replacement source has the last word: its null is returned as it is, without trying the
  // module manager, and pErreur is left alone.
  if (gSource) return gSource();
  if (!gpclContexteApplication || !gpclContexteApplication->pclGetGestionnaireModules()) return nullptr;
  CXError erreurLocale;  // a missing module is only a null answer
  return static_cast<IFabriquePeintre*>(gpclContexteApplication->pclGetGestionnaireModules()->pclGetInterface(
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

IImagePeintre* pclCreeImageDepuisValeur(const CValeur& valeur) {
  if (valeur.bNull() || valeur.nCode() == 0) return nullptr;
  // An image value gives a copy of its picture (the picture itself when it cannot be copied); another object
  // value gives none.
  if (const CImageValeur* objet = CImageValeur::pclDepuisValeur(valeur)) {
    IImagePeintre* image = objet->pclGetImage();
    if (!image) return nullptr;
    // The fallback shares the value's picture, so it adds a reference: the caller releases the
    // result in the same way in both cases.
    if (IImagePeintre* copie = image->pclCopie(0)) return copie;
    image->nAjouteReference();
    return image;
  }
  // Other objects are refused here, before the text conversion below could take them for a file
  // name.
  if (valeur.nCode() == uint8_t(ox::TypeCode::kLibraryObject) || valeur.nCode() == uint8_t(ox::TypeCode::kVmObject))
    return nullptr;
  CChaineVMA octets;
  // Declared out here, like octets, so that the text or bytes stay alive until the image has been
  // loaded.
  CValeur porteur;
  const wchar_t* fichier = nullptr;
  if (valeur.nCode() == uint8_t(ox::TypeCode::kVmBytes)) {
    if (valeur.nGetTamponVM(octets) != ox::kResultOk || octets.bEstVide()) return nullptr;
  } else {
    fichier = pszValeurEnChaine(valeur, porteur);
    if (!fichier || !fichier[0]) return nullptr;
  }
  IImagePeintre* image = pclCreeImagePeintre();
  if (!image) return nullptr;
  const bool charge = fichier ? image->bChargeFichier(fichier, ox::kImageFileKind, nullptr)
                              : image->bChargeMemoire(octets.pTexte(), static_cast<uint32_t>(octets.nLongueur()),
                                                      ox::kImageFormatMemory, 0);
  if (!charge) {
    // A failed load gives up the new image, so the caller never receives an empty one.
    image->nLibere();
    return nullptr;
  }
  return image;
}
