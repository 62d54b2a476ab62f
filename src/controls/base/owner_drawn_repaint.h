// The repaint of a control that lies in a window its owner draws into its own painting (an image's loading window).
#ifndef CONTROLS_BASE_OWNER_DRAWN_REPAINT_H_
#define CONTROLS_BASE_OWNER_DRAWN_REPAINT_H_

#include <windows.h>

class CChamp;

namespace ox {

// Around a control's WM_PAINT. A window that its owner draws into its own painting (`PaintState::
// bDessineParProprietaire`) shows nothing on the screen itself, so what one of its controls repaints (an
// animation's next step) would never be seen. This notes what the control has to repaint before its paint validates
// it, and once the paint is over invalidates the owner's native window there, its children left alone (they are
// the drawn window's, whose paint would bring this back). Not before: the child's paint would take that part of the
// owner's update region away again. Nothing for a message other than WM_PAINT, a control in no such window, or a
// drawn window that is hidden.
class OwnerDrawnRepaint {
 public:
  OwnerDrawnRepaint(CChamp& champ, UINT nMessage);
  ~OwnerDrawnRepaint();
  OwnerDrawnRepaint(const OwnerDrawnRepaint&) = delete;
  OwnerDrawnRepaint& operator=(const OwnerDrawnRepaint&) = delete;

 private:
  HWND m_hProprietaire = nullptr;  // none: nothing to pass on
  RECT m_rect{};                   // in the owner's client coordinates
};

}  // namespace ox

#endif  // CONTROLS_BASE_OWNER_DRAWN_REPAINT_H_
