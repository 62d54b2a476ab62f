// The library's 32-bit colour codes as the drawing module resolves them: plain 0x00BBGGRR colours, the codes of
// the system's theme colours (read at each drawing, so that a theme change shows at the next paint), and the
// codes of the default colour and of no colour, which draw nothing.
#ifndef OX220VM_DRAWING_COLOUR_CODES_H
#define OX220VM_DRAWING_COLOUR_CODES_H

#include <windows.h>

#include <stdint.h>

#include <optional>

namespace ox::host {

inline constexpr uint32_t kColourNone = 0xFFFFFFFF;
inline constexpr uint32_t kColourDefault = 0xFF000000;
inline constexpr uint32_t kColourDefault2 = 0xFF000001;
inline constexpr uint32_t kColourNotSet = 0xFBADC0DE;

// The plain colour of a code, or nothing for the default colour, no colour and a colour that is not set.
std::optional<COLORREF> ResolveColour(uint32_t code);

}  // namespace ox::host

#endif  // OX220VM_DRAWING_COLOUR_CODES_H
