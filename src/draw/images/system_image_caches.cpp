/*
 * Hands out counted entries that each wrap one image, and lets requests with the same resource
 * number and colours share an entry while sharing is allowed. A request looks in the map first; on
 * a miss the virtual pclCreeImage makes the image, from a bitmap resource or from a bitmap file in
 * memory. Libere must get the number and colours of the request, because it rebuilds the key from
 * them to tell a shared entry from one that was kept out of the map.
 */
#include "draw/images/system_image_caches.h"

#include <ox220obj/image_module.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "core/errors/error.h"
#include "draw/context/drawing_module_request.h"
#include "draw/images/image_parameters.h"

namespace {

constexpr int32_t kBitmapFileFormat = 2;  // the drawing module's format number of a bitmap file in memory

IModuleImage* ModuleImage() {
  if (!gpclContexteApplication || !gpclContexteApplication->pclGetGestionnaireModules()) return nullptr;
  CXError erreur;  // no module is only a null answer
  return static_cast<IModuleImage*>(gpclContexteApplication->pclGetGestionnaireModules()->pclGetInterface(
      ox::kModuleImage.nNombre1, ox::kModuleImage.nNombre2, ox::kModuleImage.pszCle, &erreur));
}

// Gives the image shared display parameters and its whole size as its source rectangle.
void PrepareImage(IImagePeintre* image) {
  auto* parametres = new CParamImagePartage;
  if (IAnimationImage* animation = image->pclGetAnimation()) {
    animation->SetParametres(parametres);
    const RectPeintre source{0, 0, image->nGetLargeur(), image->nGetHauteur()};
    animation->SetRectangle(&source);
  }
  parametres->nLibere();
}

}  // namespace

CEntreeCacheImage::~CEntreeCacheImage() {
  if (pclImage) pclImage->nLibere();
}

CCacheImagesSysteme::~CCacheImagesSysteme() {
  // Entries in the map go whatever their use count, so users must give theirs back before the
  // cache is destroyed. Unshared entries are not in the map and stay with their users.
  for (auto& [key, entry] : m_entrees) delete entry;
}

IImagePeintre* CCacheImagesSysteme::pclCreeImage(uint32_t nIdentifiant, const uint32_t* pnCouleurs) {
  auto* bitmap = new CBitmapCouleursSysteme(ghModuleBibliotheque, nIdentifiant, pnCouleurs);
  IImagePeintre* image = nullptr;
  if (bitmap->hGetBitmap())
    if (IModuleImage* module = ModuleImage()) {
      image = module->pclCreeImageBitmap(bitmap->hGetBitmap());
      module->Libere();
    }
  bitmap->nLibereReference();
  return image;
}

IImagePeintre* CCacheImagesBIN::pclCreeImage(uint32_t nIdentifiant, const uint32_t* pnCouleurs) {
  auto* fichier = new CFichierBMPCouleursSysteme(ghModuleBibliotheque, nIdentifiant, pnCouleurs);
  IImagePeintre* image = nullptr;
  if (fichier->pbGetOctets()) {
    image = pclCreeImagePeintre();
    // A file that does not load must not leave a blank image behind: it is released, and the null
    // answer makes pclImage cache nothing.
    if (image && !image->bChargeMemoire(fichier->pbGetOctets(), fichier->nGetTaille(), kBitmapFileFormat, 0)) {
      image->nLibere();
      image = nullptr;
    }
  }
  fichier->nLibereReference();
  return image;
}

CEntreeCacheImage* CCacheImagesSysteme::pclImage(uint32_t nIdentifiant, const uint32_t* pnCouleurs, bool* pbCree) {
  if (pbCree) *pbCree = false;
  const ox::SystemBitmapKey key = ox::CleBitmapSysteme(nIdentifiant, pnCouleurs);
  // Asked at each request: entries stored earlier stay in the map while sharing is refused and are
  // found again once it is allowed.
  const bool partage = bPartageImagesAutorise();
  if (partage) {
    auto found = m_entrees.find(key);
    if (found != m_entrees.end()) {
      found->second->pclImage->nAjouteReference();
      ++found->second->nUtilisations;
      return found->second;
    }
  }
  IImagePeintre* image = pclCreeImage(nIdentifiant, pnCouleurs);
  if (!image) return nullptr;
  PrepareImage(image);
  auto* entry = new CEntreeCacheImage(image);
  if (partage) m_entrees.emplace(key, entry);
  if (pbCree) *pbCree = true;
  return entry;
}

// Three shared requests leave nUtilisations at 3 and two references added to the image's first
// one. The first two calls here release one each; the third leaves the first reference to the
// entry's destructor.
void CCacheImagesSysteme::Libere(uint32_t nIdentifiant, const uint32_t* pnCouleurs, CEntreeCacheImage* pclEntree) {
  if (!pclEntree) return;
  auto found = m_entrees.find(ox::CleBitmapSysteme(nIdentifiant, pnCouleurs));
  if (found == m_entrees.end() || found->second != pclEntree) {
    // An entry of its own, made while sharing was refused.
    if (--pclEntree->nUtilisations == 0) delete pclEntree;
    return;
  }
  // A shared use also took a reference on the image.
  if (pclEntree->nUtilisations > 1) pclEntree->pclImage->nLibere();
  if (--pclEntree->nUtilisations == 0) {
    // Taken out of the map before the deletion, so that no later request finds a dead entry.
    m_entrees.erase(found);
    delete pclEntree;
  }
}
