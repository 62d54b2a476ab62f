// The language's copy of a control (`pclDupliqueChamp` in controls/base makes the copy), and the split of a name
// "WINDOW.NAME".
#ifndef FUNCTIONS_CONTROLS_CONTROL_CLONING_H
#define FUNCTIONS_CONTROLS_CONTROL_CLONING_H

#include <stdint.h>

class CChaine;
class CColonne;
class CObjetComposante;
class IReferenceChamp;

// True when the text holds a '.', with the text before the first '.' in the out string (left untouched otherwise).
bool bCoupeAuPoint(const wchar_t* pszTexte, CChaine& sAvant);

// A copy of a table's column under a new name, placed after the table's numbered columns: the new column (the
// table holds it), or null with error 10122 recorded when the table has a column of that name already.
CColonne* pclDupliqueColonne(CObjetComposante& appelant, CColonne& colonne, const wchar_t* pszNom);

// The language's copy of a referenced control under a new name ("WINDOW.NAME" copies into another window), at x
// and y in the program's units (-1 keeps the source's place): a new reference to the copy, or null with the error
// recorded in the calling object.
IReferenceChamp* pclDupliqueObjet(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszNom,
                                  int32_t x, int32_t y);

#endif  // FUNCTIONS_CONTROLS_CONTROL_CLONING_H
