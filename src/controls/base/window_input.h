// What a control's handlers ask of the window that holds it about the input that reaches them.
#ifndef CONTROLS_BASE_WINDOW_INPUT_H_
#define CONTROLS_BASE_WINDOW_INPUT_H_

#include <windows.h>

#include <stdint.h>

namespace ox {
struct WheelEvent;

// The option of `WindowInput::bTraiteTouche` of a caller that handles Enter itself: Enter does not move the focus.
inline constexpr int32_t kKeyOptionEnterStays = 0x1;

// The window's part in the keys, shortcuts, wheel and tooltip notifications that reach its controls: a
// controller or a key handler asks it first, and leaves the message when the window took it. The window object
// implements it and answers it through `CChamp::pclGetSaisieFenetre`.
class WindowInput {
 public:
  // Keyboard: true when the window took the key as its own (navigation, default buttons, shortcuts).
  virtual bool bTraiteTouche(WPARAM nTouche, LPARAM nDonnees, int32_t nMode) = 0;
  // System keys: the window answers only Alt released without the extended-key bit.
  virtual bool bTraiteToucheSysteme(WPARAM nTouche, LPARAM nDonnees) = 0;
  virtual bool bTraiteRaccourci(WPARAM nTouche, LPARAM nDonnees) = 0;
  // Moves the focus to the next control (bArriere: the previous one) as Tab does; true when it moved.
  virtual bool bDeplaceFocusClavier(bool /*bArriere*/, bool /*bCtrl*/) { return false; }
  // Ctrl+wheel: true when the window's zoom took the event.
  virtual bool bZoomMolette(WheelEvent& evenement) = 0;
  // The tooltip's answer to a notification of a tool it owns (the tooltip itself is `CChamp::pclGetInfoBulle`).
  virtual bool bInfoBulleRepond(const NMHDR& entete, LRESULT& lResultat) = 0;

 protected:
  ~WindowInput() = default;
};

}  // namespace ox

#endif  // CONTROLS_BASE_WINDOW_INPUT_H_
