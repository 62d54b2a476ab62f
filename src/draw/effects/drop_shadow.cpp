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
      : dc(CreateCompatibleDC(reference)), bitmap(hCreeBitmapTravail(reference, largeur, hauteur)) {
    if (dc && bitmap) m_ancien = SelectObject(dc, bitmap);
  }
  Memoire(const Memoire&) = delete;
  Memoire& operator=(const Memoire&) = delete;
  ~Memoire() {
    if (dc) SelectObject(dc, m_ancien), DeleteDC(dc);
    if (bitmap) DeleteObject(bitmap);
  }
  bool bValide() const { return dc && bitmap; }
  HDC dc;
  HBITMAP bitmap;

 private:
  HGDIOBJ m_ancien = nullptr;
};
}  // namespace

COmbrePortee::~COmbrePortee() {
  if (IOmbre* face = std::exchange(m_interface, nullptr)) face->Detruit();
  Invalide();
}

void COmbrePortee::Invalide() {
  if (m_cache) {
    SelectObject(m_cache, m_ancienCache);
    DeleteDC(m_cache);
  }
  if (m_bitmapCache) DeleteObject(m_bitmapCache);
  m_cache = nullptr;
  m_bitmapCache = nullptr;
}

void COmbrePortee::SetDecalage(int32_t x, int32_t y) {
  nDecalageX = x;
  nDecalageY = y;
  const int32_t h = nTailleFlou / 2;
  nMargeX = std::max(nMargeX, abs(bDroiteAGauche ? -x : x) + h);
  nMargeY = std::max(nMargeY, abs(y) + h);
}

void COmbrePortee::SetIntensite(int32_t intensite) {
  if (intensite >= 0 && intensite <= ox::kShadowMaximumIntensity) nIntensite = intensite;
}

void COmbrePortee::SetTailleFlou(int32_t taille) {
  if (taille >= ox::kShadowSmallestBlur && taille % 2 == 1) nTailleFlou = taille;
}

void COmbrePortee::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kShadowRecordVersion);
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
    BitBlt(dc, x, y, nLargeur, nHauteur, m_cache, 0, 0, SRCCOPY);
    return;
  }
  Dessine(dc, x, y);
  m_cache = CreateCompatibleDC(dc);
  m_bitmapCache = m_cache ? CreateCompatibleBitmap(dc, nLargeur, nHauteur) : nullptr;
  if (!m_bitmapCache) {
    Invalide();
    return;
  }
  m_ancienCache = SelectObject(m_cache, m_bitmapCache);
  BitBlt(m_cache, 0, 0, nLargeur, nHauteur, dc, x, y, SRCCOPY);
}

void COmbrePortee::Dessine(HDC dc, int32_t x, int32_t y) {
  const int32_t h = nTailleFlou / 2;
  const int32_t ox = bDroiteAGauche ? -nDecalageX : nDecalageX;
  const int32_t W = nLargeur - (abs(ox) + h);
  // The room below the content is the vertical offset's.
  const int32_t H = nHauteur - h - abs(nDecalageY);
  if (W <= 0 || H <= 0) return;

  // The silhouette: the content drawn on magenta.
  CMasqueTransparence* masque = nullptr;
  {
    Memoire silhouette(dc, nLargeur, nHauteur);
    if (!silhouette.bValide()) return;
    HBRUSH magenta = CreateSolidBrush(ox::kTransparentKey);
    const RECT tout{0, 0, nLargeur, nHauteur};
    FillRect(silhouette.dc, &tout, magenta);
    DeleteObject(magenta);
    DessineContenu(silhouette.dc, 0, 0, true);
    masque = new CMasqueTransparence(silhouette.dc, RECT{0, 0, W, H});
  }

  const DWORD disposition = GetLayout(dc);
  if (disposition) SetLayout(dc, 0);

  Memoire m(dc, 1, 1);
  HBITMAP a = hCreeBitmapTravail(dc, W + 2 * h, H + 2 * h);
  HBITMAP b = hCreeBitmapTravail(dc, W, H);
  HGDIOBJ ancien = SelectObject(m.dc, a);
  PatBlt(m.dc, 0, 0, W + 2 * h, H + 2 * h, kWhiteness);
  BitBlt(m.dc, h, h, W, H, masque->hDCMasque, 0, 0, SRCCOPY);
  SelectObject(m.dc, ancien);

  HGLOBAL dibA = hBitmapVersDIB(a);
  HGLOBAL dibB = hBitmapVersDIB(b);
  FloutageBoite(dibA, dibB, W, H, nTailleFlou);

  // The background under the shadow, darkened through the soft silhouette.
  ancien = SelectObject(m.dc, b);
  BitBlt(m.dc, 0, 0, W, H, dc, x + ox, y + nDecalageY, SRCCOPY);
  SelectObject(m.dc, ancien);
  HGLOBAL fond = hBitmapVersDIB(b);
  AssombritParMasque(fond, dibB, RECT{0, 0, W, H}, nIntensite);

  HBITMAP c = nullptr;
  if (fond) {
    auto* info = static_cast<BITMAPINFOHEADER*>(GlobalLock(fond));
    const uint8_t* bits = reinterpret_cast<const uint8_t*>(info) + info->biSize + nTailleTableCouleurs(*info);
    c = CreateDIBitmap(dc, info, CBM_INIT, bits, reinterpret_cast<BITMAPINFO*>(info), DIB_RGB_COLORS);
    GlobalUnlock(fond);
  }
  if (disposition) SetLayout(dc, disposition == LAYOUT_RTL ? kLayoutRtlPreserved : disposition);
  if (c) {
    ancien = SelectObject(m.dc, c);
    BitBlt(dc, x + ox, y + nDecalageY, W, H, m.dc, 0, 0, SRCCOPY);
    SelectObject(m.dc, ancien);
    DeleteObject(c);
  }
  DessineContenu(dc, x, y, false);

  DeleteObject(a);
  DeleteObject(b);
  for (HGLOBAL bloc : {dibA, dibB, fond})
    if (bloc) GlobalFree(bloc);
  delete masque;
}

COmbrePorteeImage::COmbrePorteeImage(IImagePeintre* image) : m_image(image) {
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
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void COmbrePorteeTexte::DessineContenu(HDC dc, int32_t x, int32_t y, bool /*silhouette*/) {
  if (!m_style) return;
  CContexteDessin contexte(dc, POINT{0, 0}, 0);
  OffsetRect(&m_style->rect(), x, y);
  m_style->Dessine(&contexte, m_texte.pszOuVide(), false);
  OffsetRect(&m_style->rect(), -x, -y);
}
