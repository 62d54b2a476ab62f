// Writes what a window shows on screen to a PNG file, through GDI+.
#pragma once

#include <windows.h>

namespace ox::gallery {

// Captures the window with its frame as it is on screen now. Returns false, with the reason on standard
// error, when the capture or the file fails.
bool SaveScreenshot(HWND window, const wchar_t* path);

}  // namespace ox::gallery
