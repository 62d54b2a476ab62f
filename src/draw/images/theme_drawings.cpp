/*
 * Draws theme parts once into 32-bit bitmaps with per-pixel coverage and afterwards blends those
 * bitmaps onto the target. bDessine asks hDessin for the bitmap of a theme, part, state and size;
 * hDessin finds it in m_dessins or renders it, and the vector's order records how recently each
 * was used. The bitmaps belong to the vector, and each must be out of any device context when a
 * call ends, so that the next call can select it.
 */
#include "draw/images/theme_drawings.h"

#include <algorithm>

namespace {

// Beyond this many sizes and states the drawing used least recently makes room: a bar whose thumb changes its length
// at every row keeps its arrows and its track.
constexpr size_t kDessinsMax = 32;

// The pixels live inside the bitmap and are valid until it is deleted. Nothing here frees it:
// hDessin deletes it or passes it to m_dessins.
struct ImageMemoire {
  HBITMAP hImage = nullptr;
  uint32_t* pPixels = nullptr;
};

ImageMemoire CreeImage(HDC hdc, int32_t nLargeur, int32_t nHauteur) {
  BITMAPINFO info{};
  // The negative height makes the rows run from the top down, and 32 bits a pixel leave no
  // padding, so the pixels can be walked as one array of width times height.
  info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), nLargeur, -nHauteur, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* pBits = nullptr;
  ImageMemoire image;
  image.hImage = CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
  image.pPixels = static_cast<uint32_t*>(pBits);
  return image;
}

}  // namespace

void CDessinsTheme::Vide() {
  for (const Dessin& dessin : m_dessins)
    if (dessin.hImage) DeleteObject(dessin.hImage);
  m_dessins.clear();
}

HBITMAP CDessinsTheme::hDessin(HDC hdc, HTHEME_OX hTheme, int32_t nPartie, int32_t nEtat, int32_t nLargeur,
                               int32_t nHauteur) {
  // The most recently used drawing is last.
  for (auto it = m_dessins.begin(); it != m_dessins.end(); ++it)
    if (it->hTheme == hTheme && it->nPartie == nPartie && it->nEtat == nEtat && it->nLargeur == nLargeur &&
        it->nHauteur == nHauteur) {
      // Moves the drawing found to the end and keeps the order of the others: with A, B, C and a
      // hit on B, the vector becomes A, C, B.
      std::rotate(it, it + 1, m_dessins.end());
      return m_dessins.back().hImage;
    }
  if (!ox::gTheme.DrawThemeBackground) return nullptr;
  if (m_dessins.size() >= kDessinsMax) {
    if (m_dessins.front().hImage) DeleteObject(m_dessins.front().hImage);
    m_dessins.erase(m_dessins.begin());
  }
  // Drawn once on black and once on white: the difference gives each pixel's coverage, the black one its colour
  // already multiplied by it. A part that the theme says is opaque covers every pixel: once on black gives it.
  const bool bOpaque = ox::gTheme.IsThemeBackgroundPartiallyTransparent &&
                       !ox::gTheme.IsThemeBackgroundPartiallyTransparent(hTheme, nPartie, nEtat);
  ImageMemoire surNoir = CreeImage(hdc, nLargeur, nHauteur);
  ImageMemoire surBlanc = bOpaque ? ImageMemoire{} : CreeImage(hdc, nLargeur, nHauteur);
  const HDC hNoir = CreateCompatibleDC(hdc);
  const HDC hBlanc = bOpaque ? nullptr : CreateCompatibleDC(hdc);
  // Any failed creation skips the drawing; the common clean-up below then frees whatever was made.
  bool bDessine = surNoir.pPixels && hNoir && (bOpaque || (surBlanc.pPixels && hBlanc));
  if (bDessine) {
    const size_t nPixels = size_t(nLargeur) * size_t(nHauteur);
    const RECT tout{0, 0, nLargeur, nHauteur};
    std::fill(surNoir.pPixels, surNoir.pPixels + nPixels, 0u);
    const HGDIOBJ hAvantNoir = SelectObject(hNoir, surNoir.hImage);
    bDessine = SUCCEEDED(ox::gTheme.DrawThemeBackground(hTheme, hNoir, nPartie, nEtat, &tout, nullptr));
    // GDI may still hold batched drawing; it has to reach the bitmap before the code reads the
    // pixels directly.
    GdiFlush();
    SelectObject(hNoir, hAvantNoir);
    if (bOpaque) {
      // GDI drawing does not reliably set the top byte, and a coverage of 0 would make the pixel
      // blend as transparent.
      for (size_t i = 0; bDessine && i < nPixels; ++i) surNoir.pPixels[i] |= 0xFF000000u;
    } else if (bDessine) {
      std::fill(surBlanc.pPixels, surBlanc.pPixels + nPixels, 0x00FFFFFFu);
      const HGDIOBJ hAvantBlanc = SelectObject(hBlanc, surBlanc.hImage);
      bDessine = SUCCEEDED(ox::gTheme.DrawThemeBackground(hTheme, hBlanc, nPartie, nEtat, &tout, nullptr));
      GdiFlush();
      SelectObject(hBlanc, hAvantBlanc);
    }
    // A channel that reads 100 on black and 227 on white differs by 127, so its coverage is 255 -
    // 127 = 128. With channels 100, 60 and 20 on black and 227, 187 and 147 on white, the sum 384
    // gives an alpha of 128 and the pixel 0x80143C64.
    for (size_t i = 0; bDessine && !bOpaque && i < nPixels; ++i) {
      uint32_t nCouvert = 0, nPixel = 0;
      uint32_t anCanal[3];
      for (int32_t c = 0; c < 3; ++c) {
        const int32_t noir = int32_t((surNoir.pPixels[i] >> (8 * c)) & 0xFF);
        const int32_t blanc = int32_t((surBlanc.pPixels[i] >> (8 * c)) & 0xFF);
        nCouvert += uint32_t(255 - std::clamp(blanc - noir, 0, 255));
        anCanal[c] = uint32_t(noir);
      }
      const uint32_t nAlpha = nCouvert / 3;
      // One alpha is averaged from three channels, so a channel could exceed it; premultiplied
      // blending needs each channel to be at most alpha.
      for (int32_t c = 0; c < 3; ++c) nPixel |= std::min(anCanal[c], nAlpha) << (8 * c);
      surNoir.pPixels[i] = nPixel | (nAlpha << 24);
    }
  }
  if (hNoir) DeleteDC(hNoir);
  if (hBlanc) DeleteDC(hBlanc);
  if (surBlanc.hImage) DeleteObject(surBlanc.hImage);
  // A failed drawing is not stored, so the next request tries again.
  if (!bDessine) {
    if (surNoir.hImage) DeleteObject(surNoir.hImage);
    return nullptr;
  }
  m_dessins.push_back(Dessin{hTheme, nPartie, nEtat, nLargeur, nHauteur, surNoir.hImage});
  return surNoir.hImage;
}

bool CDessinsTheme::bDessine(HDC hdc, HTHEME_OX hTheme, int32_t nPartie, int32_t nEtat, const RECT& rect,
                             const RECT* pMorceaux, int32_t nMorceaux) {
  const int32_t nLargeur = rect.right - rect.left;
  const int32_t nHauteur = rect.bottom - rect.top;
  if (!hdc || !hTheme || nLargeur <= 0 || nHauteur <= 0) return false;
  const HBITMAP hImage = hDessin(hdc, hTheme, nPartie, nEtat, nLargeur, nHauteur);
  if (!hImage) return false;
  const HDC hMemoire = CreateCompatibleDC(hdc);
  if (!hMemoire) return false;
  const HGDIOBJ hAvant = SelectObject(hMemoire, hImage);
  // The constant alpha of 255 leaves the blending to the per-pixel coverage alone.
  const BLENDFUNCTION melange = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  bool bFait = true;
  const auto copie = [&](const RECT& morceau) {
    RECT cible{};
    // Pieces use the target's coordinates. For a rect of (10, 20, 110, 40), the piece (50, 0, 200,
    // 30) is cut to (50, 20, 110, 30) and read from (40, 0) in the bitmap. A piece wholly outside
    // is skipped and is no failure.
    if (!IntersectRect(&cible, &morceau, &rect)) return;
    // The blend comes before bFait in the condition, so the remaining pieces are still drawn after
    // one fails, while the failure is kept.
    bFait = AlphaBlend(hdc, cible.left, cible.top, cible.right - cible.left, cible.bottom - cible.top, hMemoire,
                       cible.left - rect.left, cible.top - rect.top, cible.right - cible.left, cible.bottom - cible.top,
                       melange) != FALSE &&
            bFait;
  };
  if (pMorceaux) {
    for (int32_t i = 0; i < nMorceaux; ++i) copie(pMorceaux[i]);
  } else {
    copie(rect);
  }
  SelectObject(hMemoire, hAvant);
  DeleteDC(hMemoire);
  return bFait;
}
