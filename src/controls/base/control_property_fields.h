// The values that the common layer's property accessors keep for every control.
#ifndef CONTROLS_BASE_CONTROL_PROPERTY_FIELDS_H_
#define CONTROLS_BASE_CONTROL_PROPERTY_FIELDS_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// Property 302 written as 1 or 0 stores the largest or the smallest 32-bit value.
inline constexpr int32_t kLimitLargest = 0x7FFFFFFF;
inline constexpr int32_t kLimitSmallest = INT32_MIN;
// Property 21 reads -1 for the default colour and for no colour.
inline constexpr int32_t kColourReadDefault = -1;
// The caption mode of a frame whose caption shows whatever its width.
inline constexpr int32_t kCaptionModeFixed = 3;
// Bits of the command word (property 185) that run a command once and are not kept.
inline constexpr int32_t kCommandOnceByState = 0x1000;
inline constexpr int32_t kCommandOnce = 0x2000;

// What the accessors of the common layer store as it is, or nearly (named by property number where the
// property has no meaning of its own here).
struct PropertyFields {
  int32_t nEntier264 = 0;
  CChaine sNomControle37;  // a control's name; read back only while that control exists
  bool bBooleen265 = false;
  int32_t nMotCommande = 0;  // property 185, without its one-shot bits
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_PROPERTY_FIELDS_H_
