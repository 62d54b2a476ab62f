/*
 * Prepares drawings as masks and packed pixel blocks and filters those blocks in memory.
 * CMasqueTransparence splits a drawing on magenta into an image and a mask, each in its own device
 * context. hBitmapVersDIB turns a bitmap into a block, FloutageBoite averages one such block into
 * another, and AssombritParMasque then darkens an image in place through a mask. Both filters
 * reach the pixels through VueDIB and leave the blocks unchanged when one of them is not 24-bit
 * and bottom-up. sCodeCouleur stands apart and writes a colour as short text.
 */
#include "draw/effects/bitmap_helpers.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "core/system/system_helpers.h"

namespace {
constexpr int32_t kTrueColourBits = ox::kBitsCouleursVraies;
constexpr int32_t kPaletteBits = 8, kSmallPaletteBits = 4;
constexpr uint32_t kNoColour = 0xFFFFFFFF, kSystemColour = 0xFFFFFFFE;
constexpr int32_t kFullPercent = 100;
constexpr int32_t kChannelRange = 255;

struct CodeCouleur {
  uint32_t couleur;
  wchar_t code;
};
// Sorted by rising value because sCodeCouleur searches by halves; a new entry must keep the order.
// Red is the low byte, so 0x0000FF gives R and 0xFF0000 gives B.
constexpr CodeCouleur kCodes[] = {{0x000000, L'N'}, {0x000080, L'r'}, {0x0000FF, L'R'}, {0x008000, L'v'},
                                  {0x008080, L'j'}, {0x00FF00, L'V'}, {0x00FFFF, L'J'}, {0x800000, L'b'},
                                  {0x800080, L'm'}, {0x808000, L'c'}, {0x808080, L'g'}, {0xC0C0C0, L'G'},
                                  {0xFF0000, L'B'}, {0xFF00FF, L'M'}, {0xFFFF00, L'C'}, {0xFFFFFF, L'W'}};

// A locked view of a packed DIB: its header and the start of its bits.
class VueDIB {
 public:
  explicit VueDIB(HGLOBAL bloc) : m_bloc(bloc) {
    if (bloc) m_entete = static_cast<BITMAPINFOHEADER*>(GlobalLock(bloc));
  }
  VueDIB(const VueDIB&) = delete;
  VueDIB& operator=(const VueDIB&) = delete;
  ~VueDIB() {
    if (m_entete) GlobalUnlock(m_bloc);
  }
  // A null block fails here too. The height must be positive because pLigne counts rows from the
  // bottom, and the callers step three bytes a pixel.
  bool bValide() const { return m_entete && m_entete->biBitCount == kTrueColourBits && m_entete->biHeight > 0; }
  uint8_t* pBits() const {
    return reinterpret_cast<uint8_t*>(m_entete) + m_entete->biSize + nTailleTableCouleurs(*m_entete);
  }
  // Rows are padded to four bytes: a width of 5 needs 15 bytes and gets (120 + 31) / 32 * 4 = 16.
  int32_t nPas() const { return int32_t(((m_entete->biWidth * kTrueColourBits + 31) / 32) * 4); }
  int32_t nLargeur() const { return m_entete->biWidth; }
  int32_t nHauteur() const { return m_entete->biHeight; }
  // Rows of a packed DIB run from the bottom up.
  uint8_t* pLigne(int32_t y) const { return pBits() + size_t(nHauteur() - 1 - y) * nPas(); }

 private:
  HGLOBAL m_bloc;
  BITMAPINFOHEADER* m_entete = nullptr;
};

// The negative height puts the top row first, and 32 bits a pixel need no row padding, so a plain
// array indexed y * width + x matches the bits.
BITMAPINFO InfoHautEnBas(int32_t largeur, int32_t hauteur) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = largeur;
  info.bmiHeader.biHeight = -hauteur;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}
}  // namespace

HBITMAP hCreeBitmapTravail(HDC reference, int32_t largeur, int32_t hauteur) {
  if (!bSessionDistante()) return CreateCompatibleBitmap(reference, largeur, hauteur);
  BITMAPINFO info = InfoHautEnBas(largeur, hauteur);
  // Replaces the 32 bits set by InfoHautEnBas.
  info.bmiHeader.biBitCount = kTrueColourBits;
  void* bits = nullptr;
  return CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

CMasqueTransparence::CMasqueTransparence(HDC source, const RECT& rect)
    : nLargeur(rect.right - rect.left), nHauteur(rect.bottom - rect.top) {
  hDCMasque = CreateCompatibleDC(source);
  hDCImage = CreateCompatibleDC(source);
  hMasque = hCreeBitmapTravail(source, nLargeur, nHauteur);
  hImage = hCreeBitmapTravail(source, nLargeur, nHauteur);
  m_ancienneImage = SelectObject(hDCImage, hImage);
  m_ancienMasque = SelectObject(hDCMasque, hMasque);
  // An empty rectangle stops only after the handles are stored, so the destructor has the same
  // work to do in both cases.
  if (nLargeur <= 0 || nHauteur <= 0) return;
  // The drawing is read once as 32-bit pixels, not a pixel a call.
  std::vector<uint32_t> pixels(size_t(nLargeur) * nHauteur);
  HDC lecture = CreateCompatibleDC(source);
  HBITMAP copie = CreateCompatibleBitmap(source, nLargeur, nHauteur);
  HGDIOBJ ancien = SelectObject(lecture, copie);
  BitBlt(lecture, 0, 0, nLargeur, nHauteur, source, rect.left, rect.top, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a device context, so the copy is taken
  // out first.
  SelectObject(lecture, ancien);
  BITMAPINFO info = InfoHautEnBas(nLargeur, nHauteur);
  GetDIBits(lecture, copie, 0, UINT(nHauteur), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(copie);
  DeleteDC(lecture);
  std::vector<uint32_t> image(pixels.size()), masque(pixels.size());
  constexpr uint32_t kMagentaBgr = 0x00FF00FF;  // blue, green, red in memory order
  for (size_t i = 0; i < pixels.size(); ++i) {
    // The fourth byte of a 32-bit BI_RGB pixel carries no colour and may hold anything, so it is
    // dropped before the comparison.
    const uint32_t c = pixels[i] & 0x00FFFFFF;
    const bool transparent = c == kMagentaBgr;
    // Only an exact match with the key counts: 0x00FF00FF gives a black image and a white mask,
    // while 0x00FE00FF keeps its colour and gets a black mask.
    image[i] = transparent ? 0 : c;
    masque[i] = transparent ? 0x00FFFFFF : 0;
  }
  SetDIBitsToDevice(hDCImage, 0, 0, DWORD(nLargeur), DWORD(nHauteur), 0, 0, 0, UINT(nHauteur), image.data(), &info,
                    DIB_RGB_COLORS);
  SetDIBitsToDevice(hDCMasque, 0, 0, DWORD(nLargeur), DWORD(nHauteur), 0, 0, 0, UINT(nHauteur), masque.data(), &info,
                    DIB_RGB_COLORS);
}

CMasqueTransparence::~CMasqueTransparence() {
  // The former bitmap goes back first, since GDI does not delete a bitmap that is still selected.
  if (hDCImage) SelectObject(hDCImage, m_ancienneImage), DeleteDC(hDCImage);
  if (hDCMasque) SelectObject(hDCMasque, m_ancienMasque), DeleteDC(hDCMasque);
  if (hImage) DeleteObject(hImage);
  if (hMasque) DeleteObject(hMasque);
}

HGLOBAL hBitmapVersDIB(HBITMAP bitmap) {
  BITMAP description{};
  if (!GetObjectW(bitmap, sizeof description, &description)) return nullptr;
  // The depth of the bitmap, rounded up to one that a packed DIB keeps; 1 bit stays as it is.
  int32_t bits = description.bmPlanes * description.bmBitsPixel;
  // For example 16 and 32 bits become 24, 5 to 8 become 8, and 2 to 4 become 4.
  if (bits >= 9)
    bits = kTrueColourBits;
  else if (bits >= 5)
    bits = kPaletteBits;
  else if (bits >= 2)
    bits = kSmallPaletteBits;
  return hDIBDepuisBitmap(bitmap, WORD(bits));
}

void FloutageBoite(HGLOBAL source, HGLOBAL destination, int32_t largeur, int32_t hauteur, int32_t taille) {
  VueDIB src(source), dst(destination);
  if (!src.bValide() || !dst.bValide() || taille <= 0) return;
  largeur = std::min(largeur, dst.nLargeur());
  hauteur = std::min(hauteur, dst.nHauteur());
  // The square of the last pixel reaches taille - 1 further right and down, so a smaller source is
  // refused before any read.
  if (src.nLargeur() < largeur + taille - 1 || src.nHauteur() < hauteur + taille - 1) return;
  const int32_t aire = taille * taille;
  const int32_t colonnes = largeur + taille - 1;
  // Running sums of each source column over the rows of the square, per channel.
  std::vector<int32_t> sommes(size_t(colonnes) * 3, 0);
  for (int32_t y = 0; y < taille; ++y) {
    const uint8_t* ligne = src.pLigne(y);
    for (int32_t x = 0; x < colonnes * 3; ++x) sommes[x] += ligne[x];
  }
  for (int32_t y = 0; y < hauteur; ++y) {
    uint8_t* sortie = dst.pLigne(y);
    for (int32_t c = 0; c < 3; ++c) {
      // The window slides along the column sums, so the cost of a pixel does not grow with taille.
      int32_t fenetre = 0;
      for (int32_t x = 0; x < taille; ++x) fenetre += sommes[x * 3 + c];
      for (int32_t x = 0; x < largeur; ++x) {
        sortie[x * 3 + c] = uint8_t(fenetre / aire);
        // The column that leaves is exchanged for the one that enters. At the last pixel x +
        // taille equals colonnes, so nothing past the sums is read.
        if (x + taille < colonnes) fenetre += sommes[(x + taille) * 3 + c] - sommes[x * 3 + c];
      }
    }
    // Moves the sums down one row for the next pass; the last row needs no move.
    if (y + taille < src.nHauteur() && y + 1 < hauteur) {
      const uint8_t* entrante = src.pLigne(y + taille);
      const uint8_t* sortante = src.pLigne(y);
      for (int32_t x = 0; x < colonnes * 3; ++x) sommes[x] += entrante[x] - sortante[x];
    }
  }
}

void AssombritParMasque(HGLOBAL image, HGLOBAL masque, const RECT& rect, int32_t intensite) {
  VueDIB img(image), msk(masque);
  if (!img.bValide() || !msk.bValide()) return;
  const int32_t p = intensite;
  // The rectangle is clipped to the image alone, so the mask must cover the same area.
  for (int32_t y = std::max<LONG>(rect.top, 0); y < std::min<LONG>(rect.bottom, img.nHauteur()); ++y) {
    uint8_t* ligne = img.pLigne(y);
    const uint8_t* ligneMasque = msk.pLigne(y);
    for (int32_t x = std::max<LONG>(rect.left, 0); x < std::min<LONG>(rect.right, img.nLargeur()); ++x) {
      // One channel stands for the whole mask, which is taken as grey. With p = 50 a channel of
      // 200 stays 200 at m = 255, becomes 150 at m = 128 and 100 at m = 0.
      const int32_t m = ligneMasque[x * 3];
      for (int32_t c = 0; c < 3; ++c)
        ligne[x * 3 + c] =
            uint8_t(ligne[x * 3 + c] * (m * (kFullPercent - p) + p * kChannelRange) / (kFullPercent * kChannelRange));
    }
  }
}

const wchar_t* sCodeCouleur(uint32_t couleur, wchar_t* tampon) {
  // The two special values come before the table because they are no 24-bit colours. The buffer
  // must hold kColourCodeCapacity characters.
  if (couleur == kNoColour) return wcscpy(tampon, L"T");
  if (couleur == kSystemColour) return wcscpy(tampon, L"S");
  // Finds the first entry not below the colour, or the last entry. For 0x0000FF the bounds go from
  // 0..15 to 0..7, 0..3, 2..3 and 2..2, which is R.
  int32_t bas = 0, haut = int32_t(sizeof kCodes / sizeof kCodes[0]) - 1;
  while (bas < haut) {
    const int32_t milieu = (bas + haut) / 2;
    if (kCodes[milieu].couleur < couleur)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  if (kCodes[bas].couleur == couleur) {
    tampon[0] = kCodes[bas].code;
    tampon[1] = 0;
    return tampon;
  }
  // Low byte first: 0x00112233 gives RVB(51,34,17).
  swprintf(tampon, ox::kColourCodeCapacity, L"RVB(%d,%d,%d)", int(couleur & 0xFF), int((couleur >> 8) & 0xFF),
           int((couleur >> 16) & 0xFF));
  return tampon;
}
