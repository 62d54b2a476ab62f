// The hidden rich-text edit that a calling object keeps for its plain-text conversions (the rich-text functions
// make it on first use); the object destroys it when it goes.
#ifndef FUNCTIONS_EDITS_RICH_TEXT_CONVERSION_H
#define FUNCTIONS_EDITS_RICH_TEXT_CONVERSION_H

#include <windows.h>

class CChampSaisie;

namespace ox::fn {
// Destroys the edit's window, releases the edit and destroys its parent window; either may be null.
void DetruitSaisieConversion(CChampSaisie* pclSaisie, HWND hParent);
}  // namespace ox::fn

#endif  // FUNCTIONS_EDITS_RICH_TEXT_CONVERSION_H
