#include "colour_codes.h"

namespace ox::host {
namespace {

// A colour code of the theme and the system colour it stands for.
struct SystemColour {
  uint32_t code;
  int index;
};

constexpr SystemColour kSystemColours[] = {
    {0xF1000000, COLOR_BTNHIGHLIGHT}, {0xF1800000, COLOR_BTNHIGHLIGHT}, {0xF2000000, COLOR_BTNFACE},
    {0xF3000000, COLOR_BTNSHADOW},    {0xF3800000, COLOR_3DDKSHADOW},   {0xF4000000, COLOR_BTNTEXT},
    {0xF4800000, COLOR_WINDOW},       {0xF5000000, COLOR_HIGHLIGHT},    {0xF5800000, COLOR_HIGHLIGHTTEXT},
    {0xF6000000, COLOR_WINDOWTEXT},   {0xF6800000, COLOR_SCROLLBAR},    {0xF7000000, COLOR_MENUTEXT},
    {0xF7000001, COLOR_MENU},         {0xF7800000, COLOR_APPWORKSPACE}, {0xF7900001, COLOR_INFOBK},
    {0xF7900002, COLOR_INFOTEXT},
};

}  // namespace

std::optional<COLORREF> ResolveColour(uint32_t code) {
  if (code == kColourNone || code == kColourDefault || code == kColourDefault2 || code == kColourNotSet) {
    return std::nullopt;
  }
  for (const SystemColour& colour : kSystemColours) {
    if (colour.code == code) return GetSysColor(colour.index);
  }
  // Plain colours, and the palette-relative form of them (a flag in the high byte).
  return code & 0x00FFFFFF;
}

}  // namespace ox::host
