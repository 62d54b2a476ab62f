// The SVG picture holder: loading through the drawing module, direct drawing, and the cached rendering.
#include "draw/images/svg_image.h"

#include <cwchar>
#include <utility>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/painter_records.h>

#include "core/graphics/blending.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/images/gdiplus_loader.h"
#include "draw/images/image_parameters.h"

namespace {
constexpr size_t kCheminMax = 260;
constexpr wchar_t kExtensionSvg[] = L".SVG";
constexpr int32_t kBitsCache = 32;
constexpr uint8_t kOpaque = 255;
}  // namespace

bool bEstFichierSVG(const wchar_t* pszChemin) {
  if (!pszChemin) return false;
  const size_t nLongueur = wcslen(pszChemin);
  if (nLongueur > kCheminMax) return false;
  // The extension is what follows the last dot of the last path part.
  const wchar_t* pszPoint = wcsrchr(pszChemin, L'.');
  // A dot in a folder name does not count: for "C:\a.svg\b" the last dot starts ".svg\b", and the
  // separator in it makes the answer false.
  if (!pszPoint || wcspbrk(pszPoint, L"\\/")) return false;
  return _wcsicmp(pszPoint, kExtensionSvg) == 0;
}

CImageSVG::~CImageSVG() { Libere(); }

void CImageSVG::Libere() {
  LibereCache();
  // The member is cleared before the release, so a second call finds nothing to give back.
  if (IImagePeintre* pclRendu = std::exchange(m_pclRendu, nullptr)) pclRendu->nLibere();
}

void CImageSVG::LibereCache() {
  m_dcCache.Libere();
  m_nLargeurCache = m_nHauteurCache = 0;
}

bool CImageSVG::bCharge(const void* pDonnees, uint32_t nTaille, const wchar_t* pszChemin) {
  Libere();
  if (!bEstFichierSVG(pszChemin) || !pDonnees || nTaille == 0) return false;
  IImagePeintre* pclRendu = pclCreeImagePeintre();
  if (!pclRendu) return false;
  if (!pclRendu->bChargeMemoire(pDonnees, nTaille, ox::kImageFormatMemory, 0)) {
    pclRendu->nLibere();
    return false;
  }
  m_pclRendu = pclRendu;
  return true;
}

// Needs a loaded picture, which Dessine checks before either route leads here. Without a painter
// nothing is drawn.
void CImageSVG::DessineDirect(CContexteDessin& contexte, int32_t nLargeur, int32_t nHauteur) {
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return;
  CParamImage parametres;
  parametres.SetOptions(contexte.nDrapeaux);
  const RectPeintre cible{0, 0, nLargeur, nHauteur};
  pclPeintre->DessineImage(m_pclRendu, &parametres, &cible);
}

bool CImageSVG::bPrepareCache(HDC hReference, int32_t nLargeur, int32_t nHauteur) {
  LibereCache();
  if (!bDemarreGdiPlus()) return false;
  const bool bCree =
      m_dcCache.bCree(hReference, nLargeur, nHauteur, kBitsCache, ox::kMemoryDeviceDib | ox::kMemoryTopDown);
  if (bCree) {
    RemplitRectangleNoirGdiPlus(m_dcCache.hDC, RECT{0, 0, nLargeur, nHauteur});
    // GDI batches its drawing, so the queue is emptied before the bits are touched directly; the
    // mask below then keeps the colour and clears the top byte, 0xFF000000 becoming 0.
    GdiFlush();
    // Every pixel starts transparent: only what the picture draws shows.
    auto* pPixels = static_cast<uint32_t*>(m_dcCache.pBits);
    for (int32_t i = 0; pPixels && i < nLargeur * nHauteur; ++i) pPixels[i] &= 0x00FFFFFF;
  }
  // Reached with or without a bitmap, so that a successful start is matched by a stop.
  ArreteGdiPlus();
  if (!bCree) return false;
  // The size is recorded only once the bitmap exists; after a failure it stays 0 x 0, and the next
  // cached draw of a real size tries again.
  m_nLargeurCache = nLargeur;
  m_nHauteurCache = nHauteur;
  CContexteDessin contexteCache(m_dcCache.hDC, POINT{0, 0}, 0);
  DessineDirect(contexteCache, nLargeur, nHauteur);
  // The painter must be done with the device context, and its drawing flushed, before Dessine
  // blends from it.
  contexteCache.LiberePeintre();
  GdiFlush();
  return true;
}

void CImageSVG::Dessine(CContexteDessin& contexte, int32_t nLargeur, int32_t nHauteur, CParamImage* /*pclParametres*/,
                        int32_t nMode) {
  if (!m_pclRendu) return;
  if (nMode != ox::kSvgDrawCached) {
    DessineDirect(contexte, nLargeur, nHauteur);
    return;
  }
  if (nLargeur < 0 || nHauteur < 0) return;
  // The cache holds one size: drawing at 100 x 50, then 200 x 100, then 100 x 50 renders three
  // times, while repeats of the same size only blend.
  if (!m_dcCache.hDC || m_nLargeurCache != nLargeur || m_nHauteurCache != nHauteur) {
    if (!bPrepareCache(contexte.hDC, nLargeur, nHauteur)) return;
  }
  RECT cible{0, 0, nLargeur, nHauteur};
  contexte.DecaleRect(cible);
  bAlphaBlend(contexte.hDC, cible.left, cible.top, nLargeur, nHauteur, m_dcCache.hDC, 0, 0, kOpaque, true);
}
