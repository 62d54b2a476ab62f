/*
 * Replaces the caret of an edit window when inverting the background would barely show. The colour
 * test comes first and keeps no state; the bitmap is built by the first call that needs it and
 * reused by later ones.
 */
#include "draw/caret/contrast_caret.h"

#include <math.h>

#include "core/colours/colour.h"
#include "draw/services/colour_conversion.h"

bool CCaretContraste::bFaibleContraste(uint32_t nCouleurFond) {
  if (nCouleurFond == ox::kSansCouleur) return false;
  const uint32_t nCouleur = nCouleurRGB(nCouleurFond);
  double couleur[3] = {}, inverse[3] = {};
  CouleurVersTSL(couleur, nCouleur);
  // Mid grey 0x808080 inverts to 0x7F7F7F, nearly the same colour.
  CouleurVersTSL(inverse, nCouleur ^ 0xFFFFFF);
  const double ecart = fabs(couleur[0] - inverse[0]) + fabs(couleur[1] - inverse[1]) + fabs(couleur[2] - inverse[2]);
  return ecart <= ox::kContrastCaretThreshold;
}

void CCaretContraste::Applique(HWND hEdition, uint32_t nCouleurFond, int32_t nHauteurCaret) {
  if (!hEdition || !bFaibleContraste(nCouleurFond)) return;
  if (!m_bitmap.get()) {
    const ox::WindowDc hdc(hEdition);
    if (!hdc) return;
    const int32_t nHauteur = nHauteurCaret > 0 ? nHauteurCaret : 1;
    // Made from the window's device context, since a fresh memory one would give a monochrome
    // bitmap.
    m_bitmap.reset(CreateCompatibleBitmap(hdc.get(), ox::kContrastCaretWidth, nHauteur));
    if (const ox::MemoryDc memoire{CreateCompatibleDC(hdc.get())}; memoire && m_bitmap.get()) {
      const ox::ScopedSelect select(memoire.get(), m_bitmap.get());
      const RECT tout = {0, 0, ox::kContrastCaretWidth, nHauteur};
      const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(nCouleurRGB(nCouleurFond) ^ 0xFFFFFF));
      FillRect(memoire.get(), &tout, brosse.get());
    }
  }
  if (!m_bitmap.get()) return;
  HideCaret(hEdition);
  // CreateCaret destroys the previous caret and leaves the new one hidden until ShowCaret; with a
  // bitmap it ignores the width and height.
  CreateCaret(hEdition, m_bitmap.get(), 0, 0);
  ShowCaret(hEdition);
}
