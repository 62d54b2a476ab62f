// Whether a bold font shows as bold. Some font files draw their bold face with the regular face's strokes at some
// pixel sizes (the system's own menu font does at 15 to 17 pixels), so that a text asked in bold looks regular; a
// text that must stand out is then drawn twice, one pixel apart.
#ifndef DRAW_FONTS_BOLD_RENDERING_H_
#define DRAW_FONTS_BOLD_RENDERING_H_

#include <windows.h>

namespace ox {
// True when the bold font draws a sample text with exactly the regular font's ink; the answer is kept per font.
bool bGrasIndiscernable(const LOGFONTW& normale, const LOGFONTW& grasse);
}  // namespace ox

#endif  // DRAW_FONTS_BOLD_RENDERING_H_
