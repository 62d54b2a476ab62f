// ox::ConteneurDefilant and ox::ZoneRepliable: the roles of the containers that scroll their children and of the
// collapsible zones, which base code and the windows ask through `dynamic_cast`.
#ifndef CONTROLS_BASE_SCROLLABLE_CONTAINER_H_
#define CONTROLS_BASE_SCROLLABLE_CONTAINER_H_

#include <stdint.h>

class CChamp;

namespace ox {

// What the language and other controls ask of a container whose children can lie in an area larger than its own
// client area. A control is one when `dynamic_cast` finds the role on it; no other control answers it. Lengths are
// device pixels of the control.
class ConteneurDefilant {
 public:
  // A new size of the area; -1 keeps the current content dimension.
  virtual void SetTailleVirtuelle(int32_t nLargeur, int32_t nHauteur) = 0;
  virtual void GetTailleVirtuelle(int32_t& nLargeur, int32_t& nHauteur) = 0;
  virtual bool bDefilementActif() = 0;
  // Scrolls the area so that one of its children comes into view, along both axes.
  virtual void RendVisibleEnfant(CChamp& enfant) = 0;

 protected:
  ~ConteneurDefilant() = default;
};

// The role of a control, or null.
ConteneurDefilant* pclCommeConteneurDefilant(CChamp* pclChamp);

// What a window asks of the collapsible zones among its controls when it saves its size.
class ZoneRepliable {
 public:
  // The pixels by which the window's height differs from the height it would have with the zone in its initial
  // state: positive when the zone resizes its window and is folded though it starts unfolded.
  virtual int32_t nEcartHauteurFenetre() = 0;

 protected:
  ~ZoneRepliable() = default;
};

ZoneRepliable* pclCommeZoneRepliable(CChamp* pclChamp);

}  // namespace ox

#endif  // CONTROLS_BASE_SCROLLABLE_CONTAINER_H_
