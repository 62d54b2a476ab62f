// How the language names the controls that its functions hand back: the full name by which the running code
// designates a control, the designation value {full name, reference}, and the control that has the focus.
#ifndef FUNCTIONS_CONTROLS_CONTROL_NAMES_H
#define FUNCTIONS_CONTROLS_CONTROL_NAMES_H

#include <stdint.h>

class CChaine;
class CChamp;
class CObjet;
class CObjetComposante;

// The full name of the control from the running code: its name, after its container control's when it lies in
// one, after its window's when that is not the running code's window ("(_NULL)" without window); the empty text
// when no window runs the code.
void NomCompletChamp(CObjetComposante& appelant, CChamp& champ, CChaine& sNom);
// The designation value {name, reference} (the reference null without control), handed as the result.
void* pclCreeResultatNomReference(CObjetComposante& appelant, const wchar_t* pszNom, CChamp* pclChamp);
// Lists of references handed as a result: two controls (each may be null), two null ones, or one control.
void* pclCreeListeDeuxReferences(CObjetComposante& appelant, CChamp* pclPremier, CChamp* pclSecond);
void* pclCreeListeDeuxReferencesVides(CObjetComposante& appelant);
void* pclCreeListeUneReference(CObjetComposante& appelant, CChamp* pclChamp);
// The control that has the focus: the forced-focus window's or the system's, else the main window's current one.
CChamp* pclGetChampFocus();
// The focused control as the running code names it: its full name and the control (empty and null when none).
void NomChampFocus(CObjetComposante& appelant, CChaine& sNom, CChamp*& pclChamp);

// The object that a name designates as the running code sees it: the VM's answer, else a window of that name,
// else a control of the running window; null when none.
CObjet* pclObjetDesigne(CObjetComposante& appelant, const wchar_t* pszNom);

// The current option (from 0) of a check box or radio button; -1 for any other control.
int32_t nOptionCouranteInterrupteur(CChamp& champ);

#endif  // FUNCTIONS_CONTROLS_CONTROL_NAMES_H
