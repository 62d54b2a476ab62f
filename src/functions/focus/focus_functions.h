// Giving the keyboard focus to a control, a column or a window from the language, shared by the focus functions
// and by the other code that moves the focus on the program's behalf.
#ifndef FUNCTIONS_FOCUS_FOCUS_FUNCTIONS_H
#define FUNCTIONS_FOCUS_FOCUS_FUNCTIONS_H

#include <windows.h>

class CChamp;
class CFenetre;
class CObjet;
class CObjetComposante;

namespace ox {
class IVoletOnglet;
}  // namespace ox

// Gives the focus to the object: a window is activated (an MDI child through its frame), a control takes the focus
// once the pane that holds it is shown; a hidden control hands it to the next control in the tab order. The
// warnings go to the VM of the calling object, when one is given.
void DonneFocusObjet(CChamp& objet, CObjet* pclSource, CObjetComposante* pclAppelant);
// The object's system window handle, null when it has none.
HWND hGetHandleObjet(CChamp& objet);
// The tab pane that holds the control at any depth, or null.
ox::IVoletOnglet* pclGetVoletDeChamp(CChamp& champ);
// The control that has the focus in the window, or null.
CChamp* pclGetChampActifFenetre(CFenetre* pclFenetre);

#endif  // FUNCTIONS_FOCUS_FOCUS_FUNCTIONS_H
