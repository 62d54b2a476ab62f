/*
 * Softens and darkens packed 24-bit DIBs directly in their memory blocks. FloutageBoite writes the
 * mean of a sliding square into a second block, and AssombritParMasque scales an image in place by
 * a mask, which may be the result of the first. Both open their blocks with VueDIB, whose lock
 * lasts as long as the view, and return without writing when a block is unsuitable.
 */
#include "draw/effects/dib_filters.h"

#include <algorithm>
#include <vector>

#include "core/graphics/packed_dib.h"
#include "core/system/owned_handle.h"

namespace {
constexpr int32_t kFullPercent = 100;
constexpr int32_t kChannelRange = 255;
constexpr int32_t kChannels = 3;  // blue, green, red

// A locked view of a packed DIB: its header and the start of its bits.
class VueDIB {
 public:
  // m_entete is read from m_verrou, so the lock must stay declared first: members are initialised
  // in the order of their declaration.
  explicit VueDIB(HGLOBAL bloc) : m_verrou(bloc), m_entete(m_verrou.get()) {}
  bool bValide() const { return m_entete && m_entete->biBitCount == ox::kBitsCouleursVraies && m_entete->biHeight > 0; }
  uint8_t* pBits() const {
    return reinterpret_cast<uint8_t*>(m_entete) + m_entete->biSize + nTailleTableCouleurs(*m_entete);
  }
  int32_t nPas() const { return nPasLigneDIB(m_entete->biWidth, ox::kBitsCouleursVraies); }
  int32_t nLargeur() const { return m_entete->biWidth; }
  int32_t nHauteur() const { return m_entete->biHeight; }
  // Rows of a packed DIB run from the bottom up.
  uint8_t* pLigne(int32_t y) const { return pBits() + size_t(nHauteur() - 1 - y) * nPas(); }

 private:
  const ox::LockedGlobal<BITMAPINFOHEADER> m_verrou;
  BITMAPINFOHEADER* const m_entete;
};
}  // namespace

void FloutageBoite(HGLOBAL source, HGLOBAL destination, int32_t largeur, int32_t hauteur, int32_t taille) {
  VueDIB src(source), dst(destination);
  if (!src.bValide() || !dst.bValide() || taille <= 0) return;
  // The size is cut to the destination before the source is tested against it.
  largeur = std::min(largeur, dst.nLargeur());
  hauteur = std::min(hauteur, dst.nHauteur());
  if (src.nLargeur() < largeur + taille - 1 || src.nHauteur() < hauteur + taille - 1) return;
  const int32_t aire = taille * taille;
  // With largeur 4 and taille 3, six source columns take part: the last square covers columns 3 to
  // 5.
  const int32_t colonnes = largeur + taille - 1;
  // Running sums of each source column over the rows of the square, per channel.
  std::vector<int32_t> sommes(size_t(colonnes) * kChannels, 0);
  for (int32_t y = 0; y < taille; ++y) {
    const uint8_t* ligne = src.pLigne(y);
    for (int32_t x = 0; x < colonnes * kChannels; ++x) sommes[x] += ligne[x];
  }
  for (int32_t y = 0; y < hauteur; ++y) {
    uint8_t* sortie = dst.pLigne(y);
    for (int32_t c = 0; c < kChannels; ++c) {
      int32_t fenetre = 0;
      for (int32_t x = 0; x < taille; ++x) fenetre += sommes[x * kChannels + c];
      for (int32_t x = 0; x < largeur; ++x) {
        sortie[x * kChannels + c] = uint8_t(fenetre / aire);
        // Adding one column sum and taking one away replaces a new sum of taille columns.
        if (x + taille < colonnes) fenetre += sommes[(x + taille) * kChannels + c] - sommes[x * kChannels + c];
      }
    }
    // The same exchange for rows: row y leaves and row y + taille enters, so the sums then belong
    // to output row y + 1.
    if (y + taille < src.nHauteur() && y + 1 < hauteur) {
      const uint8_t* entrante = src.pLigne(y + taille);
      const uint8_t* sortante = src.pLigne(y);
      for (int32_t x = 0; x < colonnes * kChannels; ++x) sommes[x] += entrante[x] - sortante[x];
    }
  }
}

void AssombritParMasque(HGLOBAL image, HGLOBAL masque, const RECT& rect, int32_t intensite) {
  VueDIB img(image), msk(masque);
  if (!img.bValide() || !msk.bValide()) return;
  // The factor runs from p per cent at mask 0 to 100 per cent at mask 255: with p = 40, a channel
  // of 100 becomes 40 under black.
  const int32_t p = intensite;
  for (int32_t y = std::max<LONG>(rect.top, 0); y < std::min<LONG>(rect.bottom, img.nHauteur()); ++y) {
    uint8_t* ligne = img.pLigne(y);
    const uint8_t* ligneMasque = msk.pLigne(y);
    for (int32_t x = std::max<LONG>(rect.left, 0); x < std::min<LONG>(rect.right, img.nLargeur()); ++x) {
      const int32_t m = ligneMasque[x * kChannels];  // the mask's blue byte
      for (int32_t c = 0; c < kChannels; ++c)
        ligne[x * kChannels + c] = uint8_t(ligne[x * kChannels + c] * (m * (kFullPercent - p) + p * kChannelRange) /
                                           (kFullPercent * kChannelRange));
    }
  }
}
