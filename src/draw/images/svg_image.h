// CImageSVG: an SVG picture held by the object that shows it, drawn at any size either straight through the
// drawing context's painter or through a cached rendering of the last size asked, which is blended onto the target
// with its transparency. The picture itself is read and drawn by the drawing module's renderer.
#ifndef DRAW_IMAGES_SVG_IMAGE_H_
#define DRAW_IMAGES_SVG_IMAGE_H_

#include <windows.h>

#include <stdint.h>

#include "draw/effects/off_screen_buffers.h"

class CContexteDessin;
class CParamImage;
class IImagePeintre;

namespace ox {
// Drawing modes of `CImageSVG::Dessine`.
inline constexpr int32_t kSvgDrawDirect = 0;
inline constexpr int32_t kSvgDrawCached = 1;
}  // namespace ox

// Whether the path names an SVG file: at most 260 characters, with the extension ".SVG" in any case.
bool bEstFichierSVG(const wchar_t* pszChemin);

class CImageSVG {
 public:
  CImageSVG() = default;
  CImageSVG(const CImageSVG&) = delete;
  CImageSVG& operator=(const CImageSVG&) = delete;
  ~CImageSVG();

  // Drops the picture and its cache; then, for an SVG file's path with its bytes, has the drawing module's renderer
  // read them and keeps it. False, with no picture, otherwise.
  bool bCharge(const void* pDonnees, uint32_t nTaille, const wchar_t* pszChemin);
  // Draws the picture over (0, 0, width, height) of the context; nothing without a picture.
  void Dessine(CContexteDessin& contexte, int32_t nLargeur, int32_t nHauteur, CParamImage* pclParametres,
               int32_t nMode);
  void LibereCache();
  void Libere();

  bool bCharge() const { return m_pclRendu != nullptr; }
  int32_t nLargeurCache() const { return m_nLargeurCache; }
  int32_t nHauteurCache() const { return m_nHauteurCache; }
  HDC hCache() const { return m_dcCache.hDC; }

 private:
  void DessineDirect(CContexteDessin& contexte, int32_t nLargeur, int32_t nHauteur);
  // Makes the cache of that size: transparent black, with the picture drawn in it.
  bool bPrepareCache(HDC hReference, int32_t nLargeur, int32_t nHauteur);

  IImagePeintre* m_pclRendu = nullptr;  // one reference
  CDCMemoire m_dcCache;
  int32_t m_nLargeurCache = 0;
  int32_t m_nHauteurCache = 0;
};

#endif  // DRAW_IMAGES_SVG_IMAGE_H_
