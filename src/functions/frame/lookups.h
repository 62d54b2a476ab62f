// How a language function finds the window or control that its call names, starting from the calling object:
// the control, menu element or window whose code runs, a window by name and a control by name as the running
// code sees it. None of them records an error but `pclFenetreNommee`: each answers null and the body reports what
// it needs.
#ifndef FUNCTIONS_FRAME_LOOKUPS_H
#define FUNCTIONS_FRAME_LOOKUPS_H

#include <stdint.h>

class CChamp;
class CFenetre;
class CObjet;
class CObjetComposante;
class IReferenceChamp;

namespace ox::fn {
// Modes of `pclGetChampCourant`.
inline constexpr int32_t kChampSeul = 0;
inline constexpr int32_t kChampOuTableDeColonne = 1;  // a column's code answers the control that owns the column
}  // namespace ox::fn

// The object whose code runs (a control, a window, a column, a menu element...), or null.
CObjet* pclGetObjetCourant(CObjetComposante& appelant);
// The control or window whose code runs, or null.
CChamp* pclGetChampCourant(CObjetComposante& appelant, int32_t nMode);
// The menu element whose code runs, or null.
CObjet* pclGetMenuCourant(CObjetComposante& appelant);
// The window in which the running code acts, or null.
CFenetre* pclGetFenetreCourante(CObjetComposante& appelant);
// As `pclGetFenetreCourante`; in the project's own code, the application's main window.
CFenetre* pclGetFenetreCouranteOuProjet(CObjetComposante& appelant);
// An open window by name (the empty name: the current window, else the main window), or null.
CFenetre* pclChercheFenetre(CObjetComposante& appelant, const wchar_t* pszNom);
// As `pclChercheFenetre` (a null name is the empty one), recording error 10001 with the name when no window has it.
CFenetre* pclFenetreNommee(CObjetComposante& appelant, const wchar_t* pszNom);
// A control by name as the running code sees it, or null.
CChamp* pclChercheChampDepuisCode(CObjetComposante& appelant, const wchar_t* pszNom);
// The application's main window (the first window that the application opened, while it is open), or null.
CFenetre* pclGetFenetrePrincipale();
// The name of the application's main window; the empty text when there is none.
const wchar_t* pszGetNomFenetrePrincipale();

// The control that a reference designates (a control or a window), or null.
CChamp* pclChampDeReference(IReferenceChamp* pclReference);
// A control reference as a call gave it; a null one stands for the object whose code runs, whose reference the VM
// gives. Null when no code runs either.
IReferenceChamp* pclReferenceOuCourante(CObjetComposante& appelant, IReferenceChamp* pclReference);
// The window of a control (a window is its own), or null.
CFenetre* pclFenetreDeChamp(CChamp* pclChamp);
// Closes the window for the running code, which is told around the window's own code that the close runs, then wakes
// a message loop that waits on the calling thread. A window without native window is left alone.
void FermeFenetreEtReveille(CObjetComposante& appelant, CFenetre& fenetre);

#endif  // FUNCTIONS_FRAME_LOOKUPS_H
