// CListeMajDifferee: the invalidations, redraws and frame changes that controls ask for while a layout pass
// moves their windows in one batch; they run, in order, once every window has reached its new place. The redraws
// of a window and its descendants asked between two moves are gathered, per window, and run together.
#ifndef DRAW_SERVICES_DEFERRED_UPDATES_H_
#define DRAW_SERVICES_DEFERRED_UPDATES_H_

#include <windows.h>

#include <stdint.h>

#include "core/containers/growable_array.h"

namespace ox {
enum DeferredAction : int32_t {
  kDeferInvalidate = 1,
  kDeferRedrawWithFrame = 2,
  kDeferNothing = 3,
  kDeferFrameChanged = 4,
  kDeferInvalidateWithChildren = 5,
  kDeferRedrawOutside = 6,
  kDeferMove = 7,
};
}  // namespace ox

class CListeMajDifferee {
 public:
  // One request: the action, its window and its rectangle in the window's client coordinates.
  struct Entree {
    int32_t nAction;
    HWND hFenetre;
    RECT rect;
    uint8_t reserve[16];
  };

  CListeMajDifferee() = default;
  // Ignored for an empty rectangle, no window or the desktop window.
  void Ajoute(int32_t action, HWND fenetre, const RECT& rect);
  void AjouteAction4(int32_t inutilise, HWND fenetre);
  void Execute() const;
  int32_t nNombre() const { return m_entrees.nNombre(); }

 private:
  CTableau<Entree> m_entrees{32};
};

// Redraws the rectangle (in the window's client coordinates) in every descendant, the deepest first.
void RedessineDescendants(HWND fenetre, const RECT& rect);

#endif  // DRAW_SERVICES_DEFERRED_UPDATES_H_
