/*
 * Draws content over a soft shadow of itself and keeps the finished picture. Affiche copies the
 * cache when there is one; otherwise it calls Dessine and captures the result from the target.
 * Dessine asks the derived class for the content twice through DessineContenu, first on magenta to
 * find the silhouette, then on the target above the shadow. Between the two, the silhouette is
 * blurred and used to darken a copy of the background. The cache includes that background, so
 * Invalide must be called when the background, the content or a setting changes.
 */
#include "draw/effects/drop_shadow.h"

#include <stdlib.h>

#include <algorithm>
#include <utility>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/shadow_interface.h>

#include "core/graphics/packed_dib.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/dib_filters.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/effects/transparency_mask.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/text_style.h"

namespace {
constexpr DWORD kWhiteness = WHITENESS;
constexpr DWORD kLayoutRtlPreserved = LAYOUT_RTL | LAYOUT_BITMAPORIENTATIONPRESERVED;
constexpr int32_t kRectRightRoom = 7, kRectSecondRightRoom = 8, kRectSecondBottomRoom = 7;

// A memory device context with a bitmap selected, freed at the end of the scope.
class Memoire {
 public:
  Memoire(HDC reference, int32_t largeur, int32_t hauteur)
      : m_dc(CreateCompatibleDC(reference)),
        m_bitmap(hCreeBitmapTravail(reference, largeur, hauteur)),
        m_selection(m_dc.get(), m_dc ? m_bitmap.get() : nullptr) {}
  bool bValide() const { return m_dc && m_bitmap; }
  HDC hDC() const { return m_dc.get(); }

 private:
  // Members are destroyed in reverse order, so the selection must stay last: it ends before the
  // bitmap and the device context it refers to.
  ox::MemoryDc m_dc;
  ox::GdiObject<HBITMAP> m_bitmap;
  ox::ScopedSelect m_selection;
};
}  // namespace

COmbrePortee::~COmbrePortee() {
  // The pointer is cleared before Detruit runs, so a call back into this object no longer finds
  // the interface.
  if (IOmbre* face = std::exchange(m_interface, nullptr)) face->Detruit();
  Invalide();
}

void COmbrePortee::Invalide() {
  // The cache bitmap must leave its device context before it is deleted.
  if (m_cache) SelectObject(m_cache.get(), m_ancienCache);
  m_cache.reset();
  m_bitmapCache.reset();
}

void COmbrePortee::SetDecalage(int32_t x, int32_t y) {
  nDecalageX = x;
  nDecalageY = y;
  const int32_t h = nTailleFlou / 2;
  // The margins only grow. With a blur of 5, h is 2: an offset of 2 needs 4 and keeps the default
  // 6, while an offset of 10 raises the margin to 12.
  nMargeX = std::max(nMargeX, abs(bDroiteAGauche ? -x : x) + h);
  nMargeY = std::max(nMargeY, abs(y) + h);
}

void COmbrePortee::SetIntensite(int32_t intensite) {
  if (intensite >= 0 && intensite <= ox::kShadowMaximumIntensity) nIntensite = intensite;
}

void COmbrePortee::SetTailleFlou(int32_t taille) {
  // Only odd sizes are taken, so that the blur square has a middle pixel.
  if (taille >= ox::kShadowSmallestBlur && taille % 2 == 1) nTailleFlou = taille;
}

void COmbrePortee::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kShadowRecordVersion);
  // Lit reads these words in the same order; a change here must be made there too.
  for (int32_t mot : {nIntensite, nTailleFlou, nDecalageX, nDecalageY, nMargeX, nMargeY})
    flux.EcritEntier(uint32_t(mot));
}

void COmbrePortee::Lit(CFluxMemoire& flux) {
  ox::nLitMot(flux);  // one layout only
  for (int32_t* mot : {&nIntensite, &nTailleFlou, &nDecalageX, &nDecalageY, &nMargeX, &nMargeY})
    *mot = ox::nLitMotSigne(flux);
}

void COmbrePortee::Affiche(HDC dc, int32_t x, int32_t y) {
  if (nLargeur <= 0 || nHauteur <= 0) return;
  if (m_cache) {
    BitBlt(dc, x, y, nLargeur, nHauteur, m_cache.get(), 0, 0, SRCCOPY);
    return;
  }
  Dessine(dc, x, y);
  m_cache.reset(CreateCompatibleDC(dc));
  m_bitmapCache.reset(m_cache ? CreateCompatibleBitmap(dc, nLargeur, nHauteur) : nullptr);
  // Without a cache the drawing is already on the target, and the next display simply draws it
  // anew.
  if (!m_bitmapCache) {
    Invalide();
    return;
  }
  m_ancienCache = SelectObject(m_cache.get(), m_bitmapCache.get());
  BitBlt(m_cache.get(), 0, 0, nLargeur, nHauteur, dc, x, y, SRCCOPY);
}

void COmbrePortee::Dessine(HDC dc, int32_t x, int32_t y) {
  const int32_t h = nTailleFlou / 2;
  const int32_t ox = bDroiteAGauche ? -nDecalageX : nDecalageX;
  // The shadow must end inside the full size: with a width of 100, an offset of 2 and a blur of 5,
  // W is 100 - (2 + 2) = 96.
  const int32_t W = nLargeur - (abs(ox) + h);
  // The room below the content is the vertical offset's.
  const int32_t H = nHauteur - h - abs(nDecalageY);
  if (W <= 0 || H <= 0) return;

  // The silhouette: the content drawn on magenta.
  CMasqueTransparence* masque = nullptr;
  {
    Memoire silhouette(dc, nLargeur, nHauteur);
    if (!silhouette.bValide()) return;
    const RECT tout{0, 0, nLargeur, nHauteur};
    FillRect(silhouette.hDC(), &tout, ox::GdiObject<HBRUSH>(CreateSolidBrush(ox::kTransparentKey)).get());
    DessineContenu(silhouette.hDC(), 0, 0, true);
    masque = new CMasqueTransparence(silhouette.hDC(), RECT{0, 0, W, H});
  }

  const DWORD disposition = GetLayout(dc);
  // A mirrored layout is switched off while the background is read, so that coordinates run from
  // the left.
  if (disposition) SetLayout(dc, 0);

  Memoire m(dc, 1, 1);
  const ox::GdiObject<HBITMAP> a(hCreeBitmapTravail(dc, W + 2 * h, H + 2 * h));
  const ox::GdiObject<HBITMAP> b(hCreeBitmapTravail(dc, W, H));
  {
    const ox::ScopedSelect select(m.hDC(), a.get());
    // White means no shadow, so the border of h pixels lets the blur fade out at the edges.
    PatBlt(m.hDC(), 0, 0, W + 2 * h, H + 2 * h, kWhiteness);
    // The shift by h centres the blur: for a size of 5, the square at x covers mask columns x - 2
    // to x + 2.
    BitBlt(m.hDC(), h, h, W, H, masque->hDCMasque.get(), 0, 0, SRCCOPY);
  }

  // The bitmaps are read here, after the selections above have ended, because GDI reads the bits
  // only of an unselected bitmap. dibB just supplies a block of the right size for the blur to
  // fill.
  const ox::GlobalMemory dibA(hBitmapVersDIB(a.get()));
  const ox::GlobalMemory dibB(hBitmapVersDIB(b.get()));
  FloutageBoite(dibA.get(), dibB.get(), W, H, nTailleFlou);

  // The background under the shadow, darkened through the soft silhouette.
  {
    const ox::ScopedSelect select(m.hDC(), b.get());
    BitBlt(m.hDC(), 0, 0, W, H, dc, x + ox, y + nDecalageY, SRCCOPY);
  }
  const ox::GlobalMemory fond(hBitmapVersDIB(b.get()));
  AssombritParMasque(fond.get(), dibB.get(), RECT{0, 0, W, H}, nIntensite);

  ox::GdiObject<HBITMAP> c;
  if (const ox::LockedGlobal<BITMAPINFOHEADER> vue(fond.get()); vue) {
    BITMAPINFOHEADER* info = vue.get();
    const uint8_t* bits = reinterpret_cast<const uint8_t*>(info) + info->biSize + nTailleTableCouleurs(*info);
    c.reset(CreateDIBitmap(dc, info, CBM_INIT, bits, reinterpret_cast<BITMAPINFO*>(info), DIB_RGB_COLORS));
  }
  // The layout returns before the copy; the added flag keeps a right-to-left target from mirroring
  // the bitmap.
  if (disposition) SetLayout(dc, disposition == LAYOUT_RTL ? kLayoutRtlPreserved : disposition);
  if (c) {
    const ox::ScopedSelect select(m.hDC(), c.get());
    BitBlt(dc, x + ox, y + nDecalageY, W, H, m.hDC(), 0, 0, SRCCOPY);
  }
  // The content comes last, so it covers the shadow, and it is drawn even when the shadow bitmap
  // could not be made.
  DessineContenu(dc, x, y, false);
  delete masque;
}

COmbrePorteeImage::COmbrePorteeImage(IImagePeintre* image) : m_image(image) {
  // The reference is held for the life of the shadow and given back in the destructor.
  if (m_image) m_image->nAjouteReference();
}

COmbrePorteeImage::~COmbrePorteeImage() {
  if (m_image) m_image->nLibere();
}

void COmbrePorteeImage::DessineContenu(HDC dc, int32_t x, int32_t y, bool /*silhouette*/) {
  if (!m_image) return;
  CContexteDessin contexte(dc, POINT{0, 0}, 0);
  IPeintre* peintre = contexte.pclGetPeintre();
  if (!peintre) return;
  const RectPeintre zone{x, y, m_image->nGetLargeur(), m_image->nGetHauteur()};
  peintre->DessineImage(m_image, nullptr, &zone);
}

void COmbrePorteeRect::DessineContenu(HDC dc, int32_t /*x*/, int32_t /*y*/, bool silhouette) {
  if (!silhouette) return;
  const RECT r = m_secondeForme
                     ? RECT{0, 0, nLargeur - nMargeX - kRectSecondRightRoom, nHauteur - kRectSecondBottomRoom}
                     : RECT{0, 0, nLargeur - kRectRightRoom, nHauteur};
  // Any colour but the magenta key would do for the silhouette. With a width of 100 and a margin
  // of 6 the first form is 93 wide and the second 86.
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void COmbrePorteeTexte::DessineContenu(HDC dc, int32_t x, int32_t y, bool /*silhouette*/) {
  if (!m_style) return;
  CContexteDessin contexte(dc, POINT{0, 0}, 0);
  // The style's own rectangle is moved for the drawing and moved back after it; nothing may return
  // between the two.
  OffsetRect(&m_style->rect(), x, y);
  m_style->Dessine(&contexte, m_texte.pszOuVide(), false);
  OffsetRect(&m_style->rect(), -x, -y);
}
