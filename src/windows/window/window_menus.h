// The menus, status bar and size grip of a window.
#ifndef WINDOWS_WINDOW_WINDOW_MENUS_H_
#define WINDOWS_WINDOW_WINDOW_MENUS_H_

#include <windows.h>

#include <stdint.h>

#include "core/containers/linked_list.h"
#include "core/strings/wide_string.h"

class CBarreMessage;
class CChamp;
class CFenBarreRTF;
class CMenu;

namespace ox {

// Closes the formatting bar and lets it go with its current control; the rich-text edits bring it.
void DetruitBarreRTF(CFenBarreRTF* pclBarre);
// Places the formatting bar, when it is up, next to its edit again: the window moved, was laid out or scrolled.
void ReplaceBarreRTF(CFenBarreRTF* pclBarre);
// Shows the bar again for its current control when it is not up and that control always shows it (the window was
// activated).
void RattacheBarreRTF(CFenBarreRTF* pclBarre);
// Places the bar's floating window again and puts it back above the window it serves, when the bar is up (the
// window came to the top).
void RemonteBarreRTF(CFenBarreRTF* pclBarre);
// Repaints the bar's buttons at once when the bar is up (the window was greyed or restored).
void RafraichitBarreRTF(CFenBarreRTF* pclBarre);
// Whether the native window is the bar's floating window or one of its children.
bool bFenetreDeBarreRTF(CFenBarreRTF* pclBarre, HWND hWnd);
// The control that the bar serves (null for none), and the bar hidden and let go of it (the control leaves).
CChamp* pclChampBarreRTF(CFenBarreRTF* pclBarre);
void DetacheBarreRTF(CFenBarreRTF* pclBarre);
// In edit time, paints the bar into the window's client area when it is up and its edit always shows it.
void DessineBarreRTFDansFenetre(CFenBarreRTF* pclBarre, HDC hdc);

// The main menu, the further menus, the drawn menu bar, the status bar and the size grip. The window owns each
// object here and releases it at destruction.
struct WindowMenus {
  CMenu* pclMenuPrincipal = nullptr;  // made by the constructor, attached to the window
  CListeChainee<CMenu*> lstMenusSupplementaires;
  // The context menu that a control of the window shows, while it shows; not a reference.
  CMenu* pclMenuContextuelAffiche = nullptr;
  CChamp* pclBarreMenu = nullptr;  // the drawn menu bar control, when there is one
  int32_t bBarreEtat = 0;          // the description asks for a status bar
  HWND hBarreEtat = nullptr;
  CBarreMessage* pclBarreEtat = nullptr;  // the status bar, made by the constructor
  CChamp* pclPoignee = nullptr;           // the size grip control, made by the constructor
  int32_t bPoigneeTaille = 1;             // a size grip is wanted
  int32_t bPoigneeSansDessin = 0;
  int32_t bMenuAideIndisponible = 0;
  // The "OmbrixHelp" option's copies are being made again: removing a linked copy touches its source option,
  // whose change would ask for the same work in the middle of it.
  int32_t bMenuAideEnRafraichissement = 0;
  // The last status message and whether it stays until another replaces it.
  CChaine sDernierMessage;
  int32_t bMessagePersistant = 0;
  // The progress gauge and its text while the status bar shows a gauge; null otherwise.
  CChamp* pclJauge = nullptr;
  CChamp* pclTexteJauge = nullptr;  // the internal window of the help menu could not be opened: never again
  // The window's buttons show their user shortcuts (the remembered "BoutonAvecRaccourciXev").
  int32_t bBoutonAvecRaccourci = 0;
  // The formatting bar of the window's rich-text and HTML edits, made when one first needs it.
  CFenBarreRTF* pclBarreRTF = nullptr;
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_MENUS_H_
