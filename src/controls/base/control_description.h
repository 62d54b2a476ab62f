// The fields of a control's description record that no other concern of the control keeps.
#ifndef CONTROLS_BASE_CONTROL_DESCRIPTION_H_
#define CONTROLS_BASE_CONTROL_DESCRIPTION_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// Versions of the common part of the description and of its base part.
inline constexpr uint32_t kDescriptionVersion = 621;
inline constexpr uint32_t kDescriptionOldest = 602;
inline constexpr uint32_t kDescriptionNewest = 700;
inline constexpr uint32_t kDescriptionBaseVersion = 607;
inline constexpr uint32_t kDescriptionBaseNewest = 704;
// The formatting-rule list of a description.
inline constexpr uint32_t kFormattingRulesVersion = 1501;
// Only the low 12 bits of the stored anchoring flags are read back.
inline constexpr uint16_t kStoredAnchoringMask = 0x0FFF;
// "No shortcut" in field 15.
inline constexpr int32_t kNoShortcut = 0xFFFF;
// The constructed value of property 302.
inline constexpr int32_t kProperty302Unset = 0x7FFFFFFF;
// A cursor record of base version 606 with this number and no file means no cursor.
inline constexpr uint16_t kCursorResetMark = 0xF00D;

// Texts and numbers that the description stores and restores for the properties that own them (named after
// their property numbers where the property is not built yet).
struct DescriptionFields {
  CChaine sTexteAffiche;  // drawn in the control's frame
  int32_t nRaccourci = kNoShortcut;
  CChaine sTexte79;
  int32_t nEntier13 = 0;
  int32_t nEntier14 = 0;
  CChaine sTexte28;
  CChaine sLiaison;  // the named link (property 44)
  int32_t nEntier302 = kProperty302Unset;
  CChaine sTexteAttache;  // the attached text; empty for none
  // The bound text as the description held it.
  CChaine sLienCharge;
  // Base part.
  int32_t nEntier29 = 0;
  CChaine sTexteB14;
  CChaine sTexte6;
  CChaine sTexte7;
  CChaine sTexte59;
  CChaine sTexteB20;
  CChaine sTexteB21;
  int32_t nEntier134 = 0;
  CChaine sTexte3;
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_DESCRIPTION_H_
