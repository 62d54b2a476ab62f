// The frame of one button of a spin control, with its arrow or plus and minus glyph.
#ifndef DRAW_ELEMENTS_SPIN_FRAME_H_
#define DRAW_ELEMENTS_SPIN_FRAME_H_

#include "core/colours/colour.h"
#include "draw/frames/frame_style.h"

class CContexteDessin;
class CElementStyleSpin;

namespace ox {
enum DirectionSpin : int32_t { kSpinHaut = 0, kSpinGauche = 1, kSpinBas = 2, kSpinDroite = 3 };
enum ModeSigneSpin : int32_t { kSpinFleches = 0, kSpinSignes = 1 };
}  // namespace ox

class CCadreFlecheSpin : public CCadre {
 public:
  CCadreFlecheSpin();
  // Draws the button in the colours of the spin's style and the kind of the template frame.
  using CCadre::Dessine;
  void Dessine(CContexteDessin& ctx, const CElementStyleSpin* colours, const CCadre* model, int32_t direction,
               bool pressed, bool disabled, bool stateOption);
  bool bContient(int32_t x, int32_t y) const;
  void DessineFleche(CContexteDessin& ctx, int32_t direction, uint32_t colour);
  void DessineFlecheInactive(CContexteDessin& ctx, int32_t direction);

  uint32_t nCouleurFleche = ox::kCouleurTexteBouton;
  int32_t nModeSigne = ox::kSpinFleches;
};

#endif  // DRAW_ELEMENTS_SPIN_FRAME_H_
