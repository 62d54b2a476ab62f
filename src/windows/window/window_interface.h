// CInterfaceFenetre: the interface object through which other modules hold a window.
#ifndef WINDOWS_WINDOW_WINDOW_INTERFACE_H_
#define WINDOWS_WINDOW_WINDOW_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/window_interface.h>

#include "controls/base/interface_object.h"

class CFenetre;

namespace ox {
// The range of the window's percentage.
inline constexpr int32_t kPercentageLowest = 100;
inline constexpr int32_t kPercentageHighest = 200;
// Effect durations are given in hundredths of a second and kept in milliseconds.
inline constexpr int32_t kEffectDurationScale = 10;
// The style items that a new style-item list holds.
inline constexpr int32_t kFirstStyleItems[] = {3, 4};
// The frame kinds that a status-bar pane accepts, and the answer for a missing pane.
inline constexpr int32_t kPaneFrameKinds[] = {1, 3, 4};
inline constexpr int32_t kPaneFrameKindMissing = 1;
// A status bar holds at most this many pane objects.
inline constexpr int32_t kMaximumPaneObjects = 256;
}  // namespace ox

// The window's member of the interface-object family: every control operation through the shared slots, and the
// window's own (loading, opening and running it, the fields of its description, its menus, status-bar panes and
// named sub-objects) in the slots of `IInterfaceFenetre`. It holds no reference of its own and owns nothing: its
// references are the window's.
class CInterfaceFenetre : public CInterfaceChamp {
 public:
  explicit CInterfaceFenetre(CFenetre& fenetre);
  CFenetre& Fenetre() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_SLOTS_CONTINUE(118);
#define OX_WINDOW_TYPE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;
  OX220OBJ_WINDOW_TYPE_SLOTS(OX_WINDOW_TYPE_SLOT_)
#undef OX_WINDOW_TYPE_SLOT_
  OX_SLOTS_END(ox::kWindowTypeSlotCount);

 private:
  // Recomputes the style and extended style; applies them at once to a native window.
  void Restyle();
  void SetOptionCadre(int32_t& nChamp, OXBOOL bValeur);
};

#endif  // WINDOWS_WINDOW_WINDOW_INTERFACE_H_
