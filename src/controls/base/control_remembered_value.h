// The remembered value of a control: its value saved at closing and restored at the next opening.
#ifndef CONTROLS_BASE_CONTROL_REMEMBERED_VALUE_H_
#define CONTROLS_BASE_CONTROL_REMEMBERED_VALUE_H_

#include <stdint.h>

#include <string>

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

// The window's option of a control that holds its remembered-value mode.
inline constexpr int32_t kRememberOption = 2001;
// The automatic-feature command that switches remembering from the control's menu.
inline constexpr int32_t kRememberValueCommand = 31926;
// The maker's development environments: inside them the feature is not offered. A setting of the library.
inline constexpr int kDevelopmentEnvironmentModuleCount = 4;
extern const wchar_t* const kDevelopmentEnvironmentModules[kDevelopmentEnvironmentModuleCount];

// The name under which a window saves its settings and those of its controls: its alias, unless the alias is
// empty, begins with "ALIAS_" or is the window's name (in any case) followed by "_" and seven hexadecimal digits;
// the window's name then.
std::wstring NomSauvegardeFenetre(const wchar_t* pszAlias, const wchar_t* pszNom);

// What the control layer keeps for remembering a value. A saved value is applied only when its stored
// identifier ("QUID") and checksum equal the current ones.
struct RememberedValue {
  int32_t nMode = kRememberNever;
  bool bSansIdentifiant = false;  // the identifier is not written (bit 5 of the ordinary layer's flag byte)
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_REMEMBERED_VALUE_H_
