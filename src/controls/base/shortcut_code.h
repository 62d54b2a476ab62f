// Shortcut codes: how a key with its modifiers is named when a window looks for the control or the menu option that
// takes it, and when a control or an option compares it with its own shortcut.
#ifndef CONTROLS_BASE_SHORTCUT_CODE_H_
#define CONTROLS_BASE_SHORTCUT_CODE_H_

#include <stdint.h>

namespace ox {

// The virtual-key code sits in the low 16 bits; each held modifier adds its bit.
inline constexpr uint32_t kShortcutKeyMask = 0xFFFF;
inline constexpr uint32_t kShortcutShift = 0x10000000;
inline constexpr uint32_t kShortcutCtrl = 0x20000000;
inline constexpr uint32_t kShortcutAlt = 0x40000000;
// Alt+F4, the key that closes a window: a window's cancel button or menu option takes it as its shortcut.
inline constexpr uint32_t kShortcutAltF4 = kShortcutAlt | 0x73;  // VK_F4
// "No shortcut" is never combined with a modifier.
inline constexpr uint32_t kShortcutNone = 0xFFFF;

constexpr uint32_t nCodeRaccourci(uint32_t nTouche, bool bShift, bool bCtrl, bool bAlt) {
  const uint32_t nCode = nTouche & kShortcutKeyMask;
  if (nCode == kShortcutNone) return kShortcutNone;
  return nCode | (bShift ? kShortcutShift : 0u) | (bCtrl ? kShortcutCtrl : 0u) | (bAlt ? kShortcutAlt : 0u);
}

// A code without any modifier bit.
constexpr bool bSansModificateur(uint32_t nCode) {
  return (nCode & (kShortcutShift | kShortcutCtrl | kShortcutAlt)) == 0;
}

// Options of a control's shortcut test (`CChamp::bRevendiqueTouche`): the focus is on a button; the search keeps to
// the container of the current control, whose enclosing containers are then not asked whether they are enabled.
inline constexpr uint32_t kShortcutSearchFocusOnButton = 0x3000;
inline constexpr uint32_t kShortcutSearchInContainer = 0x8000;

}  // namespace ox

#endif  // CONTROLS_BASE_SHORTCUT_CODE_H_
