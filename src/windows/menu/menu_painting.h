// The colours and frames of the XP look of menus, shared by the options and the popup menu window.
#ifndef WINDOWS_MENU_MENU_PAINTING_H_
#define WINDOWS_MENU_MENU_PAINTING_H_

#include <windows.h>

#include <stdint.h>

// The colours of the XP look, as RGB values: 0 and 1 the left column and an open bar item, 2 a popup option's
// background, 3 the selection fill, 4 the selection line, 5 the line of an open bar item and of the popup's frame.
// Any other index gives black.
uint32_t nCouleurXP(int32_t nIndice);
// A horizontal gradient from the left colour to the right one; false when the system's gradient is missing or the
// device context has a palette.
bool bDegradeHorizontal(HDC hdc, const RECT& rc, uint32_t nGauche, uint32_t nDroite);
// The frame around check marks and around the pictures of checked options (darker when selected).
void DessineCadreXP(HDC hdc, const RECT& rc, bool bSelection);

#endif  // WINDOWS_MENU_MENU_PAINTING_H_
