// CModuleImage: what the file dialogs ask of the application's image module "MainIMG": the filters of the pictures
// that can be opened, saved, or written as bitmaps. Without the module, the library's own texts stand in.
#ifndef BRIDGE_IMAGES_IMAGE_FILTERS_H
#define BRIDGE_IMAGES_IMAGE_FILTERS_H

class IModuleImage;

namespace ox {
// The host texts of the filters that stand in for the module's.
inline constexpr unsigned kTextOpenPictureFilter = 225;
inline constexpr unsigned kTextSavePictureFilter = 271;
}  // namespace ox

class CModuleImage {
 public:
  // The module of the application context (asked for once and kept by the context); none without one.
  CModuleImage();
  explicit CModuleImage(IModuleImage* pclModule) : m_pclModule(pclModule) {}

  IModuleImage* pclGetModuleImage() const { return m_pclModule; }
  // The texts stay valid until the module's next call, or the next call for the library's own.
  const wchar_t* pszGetFiltreOuverture();
  const wchar_t* pszGetFiltreEnregistrement();
  const wchar_t* pszGetFiltreBitmap();

 private:
  IModuleImage* m_pclModule;
};

#endif  // BRIDGE_IMAGES_IMAGE_FILTERS_H
