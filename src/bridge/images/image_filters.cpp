// The file dialogs' picture filters: the image module's, else the library's own.
#include "bridge/images/image_filters.h"

#include <ox220obj/image_module.h>

#include "bridge/context/application_context.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "core/text/host_texts.h"

namespace {
// A host text loaded into a string that lives as long as the library; the empty text when it cannot be loaded.
const wchar_t* pszFiltreModule(IModuleImage& module, int32_t nGenre) {
  const wchar_t* pszFiltre = module.pszGetFiltre(nGenre);
  return pszFiltre ? pszFiltre : L"";
}
const wchar_t* pszTexteFiltre(unsigned nTexte) {
  static CChaine* psTexte = new CChaine;
  psTexte->Vide();
  bChargeTexteHote(&gstDescripteurModule, nTexte, *psTexte);
  return psTexte->pszOuVide();
}
}  // namespace

CModuleImage::CModuleImage()
    : m_pclModule(gpclContexteApplication ? gpclContexteApplication->pclGetModuleImage() : nullptr) {}

const wchar_t* CModuleImage::pszGetFiltreOuverture() {
  if (m_pclModule) return pszFiltreModule(*m_pclModule, ox::kImageFilterOpen);
  return pszTexteFiltre(ox::kTextOpenPictureFilter);
}

const wchar_t* CModuleImage::pszGetFiltreEnregistrement() {
  if (m_pclModule) return pszFiltreModule(*m_pclModule, ox::kImageFilterSave);
  return pszTexteFiltre(ox::kTextSavePictureFilter);
}

const wchar_t* CModuleImage::pszGetFiltreBitmap() {
  if (m_pclModule) return pszFiltreModule(*m_pclModule, ox::kImageFilterBitmap);
  return L"Bitmap (*.bmp)|*.bmp||";
}
