// The application's MDI frame and the opening of its children, shared with the other opening functions.
#ifndef FUNCTIONS_MDI_MDI_FUNCTIONS_H_
#define FUNCTIONS_MDI_MDI_FUNCTIONS_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

class CFenetre;
class CObjetComposante;
struct OptionsOuverture;

// The application's MDI frame: the first open window whose kind is MDI parent; null when none.
CFenetre* pclParentMDI();
// Opens the named window as a child of the MDI frame and answers its alias: the given one, else the options'
// alias, else the calling object's next automatic alias. The call's arguments from the first parameter number on
// become the window's parameters. Errors go into the calling object's error record and the answer is then empty:
// 10004 without a frame, 10003 when the window is no MDI child.
CChaine sOuvreFilleMDI(CObjetComposante& appelant, const wchar_t* pszNom, const wchar_t* pszAlias,
                       const wchar_t* pszTitre, int32_t nPremierParametre, const OptionsOuverture* pOptions);

#endif  // FUNCTIONS_MDI_MDI_FUNCTIONS_H_
