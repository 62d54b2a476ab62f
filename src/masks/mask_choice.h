// The choice of a mask by the kind of value a control holds, as edits and labels make it: a date, time or
// duration mask from a mask text and a storage format, a numeric or hexadecimal mask, or for text values a
// predefined text mask (by number), a "regexp:" mask or a picture mask.
#pragma once

#include <cstdint>

#include "masks/mask.h"

class CXError;

namespace ox {

// Kinds of value of an edit or a label.
enum class InputKind : int32_t { Text = 0, Numeric = 1, Date = 2, Time = 3, Currency = 4, Duration = 5 };

// The mask value of a control: a mask text, or the number of a predefined text mask.
struct MaskValue {
  const wchar_t* text = nullptr;
  bool isNumber = false;
  int32_t number = 0;
};

// What the choice gives back besides the mask.
struct MaskChoice {
  CMasque* mask = nullptr;          // owned by the caller
  bool ok = true;                   // false: the "regexp:" pattern did not compile (the error says why)
  bool clearMaximumLength = false;  // predefined masks 10, 16 and 17 lift the control's maximum length
};

// The mask text that makes a date edit show relative dates.
inline constexpr const wchar_t* kMasqueDureeRelative = L"UseDateRelativeDurationMask";

// The default mask text of a kind.
const wchar_t* MasqueParDefaut(InputKind kind);

// Builds the mask of a kind. `previous` is the mask the control held, whose storage format a date, time or duration
// mask keeps; `displayOption` is the control's display mask text ("UseDateRelativeDurationMask" for relative dates),
// given to the new mask as its display mask; `keepMaximumLength` is the caller's choice for masks 10, 16 and 17.
MaskChoice ChoisitMasque(InputKind kind, const MaskValue& value, const wchar_t* storageFormat, CMasque* previous,
                         const wchar_t* displayOption, bool keepMaximumLength, CXError* error);

}  // namespace ox

// Whether a value's text counts as empty: blank, or only zeros when `zeroEstVide` is set ("000" is empty, "0.00"
// is not).
bool bTexteValeurVide(const wchar_t* texte, bool zeroEstVide);
