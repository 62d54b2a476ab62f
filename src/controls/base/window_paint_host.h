// What a control's painting asks of the window that holds it.
#ifndef CONTROLS_BASE_WINDOW_PAINT_HOST_H_
#define CONTROLS_BASE_WINDOW_PAINT_HOST_H_

#include <windows.h>

#include <ox220obj/private_messages.h>

namespace ox {

// The answer to the filter query `kMessageFilterQuery` that means "swallow it".
inline constexpr LRESULT kFilterSwallow = 0x5EA1ED01;

// The window's state as a control's painting and message filter see it: an off-screen capture in progress, its
// closing, its busy states, the MDI client area, and a repaint of the whole window. The window object implements it and
// answers it through `CChamp::pclGetHotePeinture`.
class WindowPaintHost {
 public:
  // Whether the window records an off-screen capture, and whether it is closing.
  virtual bool bEnCapture() = 0;
  virtual bool bEnFermeture() = 0;
  // Whether the window is busy: in the modal loop of a move or resize by the user, or closing. Animations that
  // fall behind then are not slowed down, as the lag is the window's.
  virtual bool bEstOccupee() { return false; }
  // The native window of an MDI parent's client area, or null.
  virtual HWND hGetClientMDI() { return nullptr; }
  // Repaints the window with its frame (a rectangle of it, or all of it for null).
  virtual void Redessine(const RECT* /*pRect*/) {}

 protected:
  ~WindowPaintHost() = default;
};

}  // namespace ox

#endif  // CONTROLS_BASE_WINDOW_PAINT_HOST_H_
