// CZoneAncree: a rectangle designed at a reference size of its owner, which follows the owner's size.
#ifndef DRAW_FRAMES_ANCHORED_ZONE_H_
#define DRAW_FRAMES_ANCHORED_ZONE_H_

#include <windows.h>

#include <stdint.h>

class CFluxMemoire;
class CSourceDPI;

namespace ox {
// What follows the owner's size change (`CZoneAncree::nGetDrapeaux`).
enum AnchoredZoneFlag : int32_t {
  kZoneTopFollows = 0x1,
  kZoneHeightFollows = 0x2,
  kZoneLeftFollows = 0x4,
  kZoneWidthFollows = 0x8,
};
inline constexpr int32_t kZoneFactorWhole = 1000;
inline constexpr uint32_t kZoneRecordBytes = 44;
}  // namespace ox

// A zone of a frame (the image or the text zone of a button state): its rectangle and the owner size it was
// designed for, both at 96 dpi, and per-mille factors of the owner's change that move its left side and top and
// stretch its width and height when the matching flags are set.
class CZoneAncree {
 public:
  void SetRect(const RECT& rect) { m_rect = rect; }
  const RECT& GetRect() const { return m_rect; }
  void SetTailleReference(int32_t nLargeur, int32_t nHauteur) {
    m_nLargeurReference = nLargeur;
    m_nHauteurReference = nHauteur;
  }
  void GetTailleReference(int32_t& nLargeur, int32_t& nHauteur) const {
    nLargeur = m_nLargeurReference;
    nHauteur = m_nHauteurReference;
  }
  int32_t nGetDrapeaux() const { return m_nDrapeaux; }
  void SetDrapeaux(int32_t nDrapeaux) { m_nDrapeaux = nDrapeaux; }
  int32_t nGetFacteurGauche() const { return m_nFacteurGauche; }
  int32_t nGetFacteurLargeur() const { return m_nFacteurLargeur; }
  int32_t nGetFacteurHaut() const { return m_nFacteurHaut; }
  int32_t nGetFacteurHauteur() const { return m_nFacteurHauteur; }
  void SetFacteurGauche(int32_t n) { m_nFacteurGauche = n; }
  void SetFacteurLargeur(int32_t n) { m_nFacteurLargeur = n; }
  void SetFacteurHaut(int32_t n) { m_nFacteurHaut = n; }
  void SetFacteurHauteur(int32_t n) { m_nFacteurHauteur = n; }
  // The zone for an owner of that size (device pixels with a DPI source, else 96-dpi lengths), in the same unit.
  RECT CalculeRect(int32_t nLargeur, int32_t nHauteur, const CSourceDPI* pclDpi) const;

  void Copie(const CZoneAncree& source) { *this = source; }
  // The 44-byte record, without a version of its own: the frame's record covers it.
  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);

 private:
  RECT m_rect{};
  int32_t m_nLargeurReference = 0;
  int32_t m_nHauteurReference = 0;
  int32_t m_nDrapeaux = 0;
  int32_t m_nFacteurGauche = ox::kZoneFactorWhole;
  int32_t m_nFacteurLargeur = ox::kZoneFactorWhole;
  int32_t m_nFacteurHaut = ox::kZoneFactorWhole;
  int32_t m_nFacteurHauteur = ox::kZoneFactorWhole;
};

#endif  // DRAW_FRAMES_ANCHORED_ZONE_H_
