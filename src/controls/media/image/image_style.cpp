/*
 * Decides whether an element's image part can be painted from a cached bitmap, and paints it that
 * way. Both the state test and the cache test rest on the frame being an image frame that names a
 * picture. The bitmap is redrawn through the caller's callback only when size, state or source
 * picture differ from those stored with it, then copied; a false return leaves the target
 * untouched.
 */
#include "controls/media/image/image_style.h"

#include <ox220obj/painter_image.h>

#include "draw/context/drawing_context.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"

bool CElementStyleImage::bAPartieImage() {
  const CCadreLibelle& frame = cadre();
  return frame.nGenre == ox::kFrameImage && !frame.sNomImage.bVide();
}

// States count from 0: with nNombreImages at 3, states 0 to 2 have a cell and 3 has none.
bool CElementStyleImage::bAEtatImage(int32_t nEtat) {
  return bAPartieImage() && cadre().bAPlusieursEtats() && nEtat < cadre().nNombreImages;
}

bool CElementStyleImage::bCacheUtilise() {
  if (!bAPartieImage()) return false;
  const CImageCadre* pclImage = cadre().pclGetImageCadre();
  // An opaque picture drawn in all its zones covers the part: what lies under it never shows, and can be left out
  // of the cache.
  if (!pclImage || !pclImage->pclGetSource() || pclImage->pclGetSource()->bEstTransparent()) return false;
  for (int32_t zone : pclImage->abZones)
    if (!zone) return false;
  return true;
}

bool CElementStyleImage::bDessineDepuisCache(CContexteDessin& contexte, POINT position, int32_t nEtat, SIZE taille,
                                             const std::function<void(CContexteDessin&)>& dessine) {
  if (!contexte.hDC || taille.cx <= 0 || taille.cy <= 0 || !bCacheUtilise()) return false;
  const ox::MemoryDc memoire(CreateCompatibleDC(contexte.hDC));
  if (!memoire) return false;
  // A picture loaded again (another resolution, another language) is another object: the cache follows it.
  const IImagePeintre* pclSource = cadre().pclGetImageCadre()->pclGetSource();
  const bool bAJour = m_bitmap && m_tailleBitmap.cx == taille.cx && m_tailleBitmap.cy == taille.cy &&
                      m_nEtatBitmap == nEtat && m_pclSourceBitmap == pclSource;
  const int32_t x = contexte.nOrigineX + position.x, y = contexte.nOrigineY + position.y;
  if (!bAJour) {
    // Made from the target's context, since a new memory context holds a monochrome bitmap. On
    // failure m_bitmap stays empty, so the next call tries again.
    m_bitmap.reset(CreateCompatibleBitmap(contexte.hDC, taille.cx, taille.cy));
    if (!m_bitmap) return false;
    const HGDIOBJ hAncien = SelectObject(memoire.get(), m_bitmap.get());
    {
      CContexteDessin cache(memoire.get(), POINT{0, 0}, 0);
      dessine(cache);
      // The painter lets go of the memory context while the bitmap is still selected in it.
      cache.LiberePeintre();
    }
    SelectObject(memoire.get(), hAncien);
    m_tailleBitmap = taille;
    m_nEtatBitmap = nEtat;
    m_pclSourceBitmap = pclSource;
  }
  const HGDIOBJ hAncien = SelectObject(memoire.get(), m_bitmap.get());
  BitBlt(contexte.hDC, x, y, taille.cx, taille.cy, memoire.get(), 0, 0, SRCCOPY);
  SelectObject(memoire.get(), hAncien);
  return true;
}
