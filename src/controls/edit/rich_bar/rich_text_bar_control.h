// The control that shows the formatting bar's buttons: an internal-window control loaded with the runtime's
// compiled window of the bar.
#ifndef CONTROLS_EDIT_RICH_BAR_RICH_TEXT_BAR_CONTROL_H_
#define CONTROLS_EDIT_RICH_BAR_RICH_TEXT_BAR_CONTROL_H_

#include <stdint.h>

class CFenBarreRTF;
class IControleBarreRTF;

namespace ox {
// The look and name that the bar control is made with.
inline constexpr wchar_t kNomControleBarreRTF[] = L"__OmbrixXEV_BarreRTF";
inline constexpr uint32_t kFondBarreRTF = 0xF2000000;
inline constexpr uint32_t kCouleurCadreBarreRTF = 0xF3000000;
inline constexpr int32_t kGenreCadreBarreRTF = 23;

// Makes the bar control for the bar's window: named, coloured and framed, indexed in the window's
// container. Null when the runtime's compiled library does not load or the bar has no window.
IControleBarreRTF* pclCreeControleBarreRTF(CFenBarreRTF& barre);
}  // namespace ox

#endif  // CONTROLS_EDIT_RICH_BAR_RICH_TEXT_BAR_CONTROL_H_
