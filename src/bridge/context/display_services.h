// Display settings that concern every window at once: the screen's resolution, the character set and code
// page of the application's texts, the default link colours.
#ifndef BRIDGE_CONTEXT_DISPLAY_SERVICES_H_
#define BRIDGE_CONTEXT_DISPLAY_SERVICES_H_

#include <windows.h>

#include <stdint.h>

class CXError;

// The screen's horizontal resolution, read once; flag 2 reads it again without replacing the kept value.
int32_t nDPIEcran(uint32_t nOptions);
inline constexpr uint32_t kDPIRelire = 2;

// The character set that fonts use: 127 keeps each font's own.
extern uint8_t nJeuCaracteresPolices;
inline constexpr uint8_t kJeuCaracteresPropre = 127;
// The ANSI code page of the controls' texts; 0 for each window's own.
extern uint32_t nPageCodeApplication;

// Sets the fonts' character set and the application's code page from a GDI character set, or from 65001 for
// UTF-8. Answers the previous character set, or -1 with error 10458 when the code page is not installed.
int32_t nChangeJeuCaracteres(uint32_t nJeuCaracteres, CXError* pErreur);

// The default colour of a link of the kind: kind 1 gives RGB(0, 128, 128), every other RGB(0, 0, 255).
COLORREF nCouleurLienDefaut(int32_t nGenre);

#endif  // BRIDGE_CONTEXT_DISPLAY_SERVICES_H_
