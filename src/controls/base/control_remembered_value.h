// The remembered value of a control: its value saved at closing and restored at the next opening.
#ifndef CONTROLS_BASE_CONTROL_REMEMBERED_VALUE_H_
#define CONTROLS_BASE_CONTROL_REMEMBERED_VALUE_H_

#include <stdint.h>

namespace ox {

// The remembered-value mode of a control's description.
enum RememberMode : int32_t {
  kRememberNever = 0,
  kRememberValue = 1,
  kRememberForced = 2,
};

// Names of the settings under a control's settings key.
inline constexpr wchar_t kSettingValue[] = L"Val";
inline constexpr wchar_t kSettingForcedValue[] = L"ValForce";
inline constexpr wchar_t kSettingIdentifier[] = L"QUID";
inline constexpr wchar_t kSettingChecksum[] = L"Checksum";
inline constexpr wchar_t kSettingRemember[] = L"MemoriserValeur";

// What the control layer keeps for remembering a value. A saved value is applied only when its stored
// identifier ("QUID") and checksum equal the current ones.
struct RememberedValue {
  int32_t nMode = kRememberNever;
  bool bSansIdentifiant = false;  // the identifier is not written (bit 5 of the ordinary layer's flag byte)
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_REMEMBERED_VALUE_H_
