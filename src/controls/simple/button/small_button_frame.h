// The background of a small button that a control draws inside its own view (the button of a board tile's
// header, for one): the caller's colour when the button rests or is greyed, a warm gradient with a golden line
// when the mouse is over it, a deeper one while it is pressed.
#ifndef CONTROLS_SIMPLE_BUTTON_SMALL_BUTTON_FRAME_H_
#define CONTROLS_SIMPLE_BUTTON_SMALL_BUTTON_FRAME_H_

#include <windows.h>

#include <stdint.h>

class CCadre;
class CContexteDessin;

namespace ox {
// The states that draw the highlight; every other state draws the plain background.
enum SmallButtonState : int32_t {
  kSmallButtonNormal = 0,
  kSmallButtonPressed = 1,
  kSmallButtonGreyed = 2,
  kSmallButtonHot = 4,
};
inline constexpr uint32_t kSmallButtonFirstColour = 0x0073E3FF;
inline constexpr uint32_t kSmallButtonSecondColour = 0x007EF2FF;
inline constexpr uint32_t kSmallButtonMiddleColour = 0x006BD8E1;
inline constexpr int32_t kSmallButtonMiddlePosition = 50;  // percent
inline constexpr uint32_t kSmallButtonPressedColour = 0x009BDAE1;
inline constexpr uint32_t kSmallButtonLineColour = 0x00308AC2;
}  // namespace ox

// Gives the frame what the state draws: its background colour, and for the pressed and hot states its fill and
// its rounded golden outline.
void PrepareCadreBouton(CCadre& cadre, uint32_t nCouleur, int32_t nEtat);
// Draws the background in the rectangle through a frame of its own, made and destroyed in the call.
void DessineCadreBouton(const uint32_t& nCouleur, CContexteDessin& contexte, int32_t nGauche, int32_t nHaut,
                        int32_t nDroite, int32_t nBas, int32_t nEtat);

#endif  // CONTROLS_SIMPLE_BUTTON_SMALL_BUTTON_FRAME_H_
