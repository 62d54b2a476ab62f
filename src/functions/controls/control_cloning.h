// Copies of a control made at run time from its own description: the description is written to a memory stream
// and read back into a new control of the same type, which then takes a new name, an optional position and its
// own native window. The language's copy function uses mode 0; the other modes serve the containers that make
// copies of their children (sub-copies, looper rows, list sub-controls, transition copies).
#ifndef FUNCTIONS_CONTROLS_CONTROL_CLONING_H
#define FUNCTIONS_CONTROLS_CONTROL_CLONING_H

#include <windows.h>

#include <stdint.h>

class CChaine;
class CChamp;
class CConteneurChamps;
class CFenetre;
class CObjetComposante;
class CXError;
class IReferenceChamp;

namespace ox::fn {
// Modes of a copy.
enum ModeDuplication : int32_t {
  kCopieLangage = 0,     // the language's copy function
  kCopieSousChamp = 1,   // sub-copies named "__%s[%d]"
  kCopieRangee = 2,      // per-row copies of a looper
  kCopieListe = 4,       // sub-control of a list-based control
  kCopieTransition = 8,  // internal-window copies for transition effects
};
// Keeps the position read from the description.
inline constexpr int32_t kPositionSource = -1;
}  // namespace ox::fn

// What a copy is asked to be.
struct CDemandeDuplication {
  CConteneurChamps* pclConteneur = nullptr;  // null: the container that holds the source
  const wchar_t* pszNom = nullptr;           // null: the name read from the description
  int32_t x = ox::fn::kPositionSource;       // device pixels at the copy's DPI
  int32_t y = ox::fn::kPositionSource;
  int32_t nMode = ox::fn::kCopieLangage;
  HWND hParent = nullptr;                      // null: derived from the source
  CFenetre* pclFenetreProprietaire = nullptr;  // given to the copy before anything else
};

// The copy of the source, held by its container, or null with the error filled (no error for a source that no
// container holds).
CChamp* pclDupliqueChamp(CChamp& source, const CDemandeDuplication& demande, CXError* pclErreur);

// True when the text holds a '.', with the text before the first '.' in the out string (left untouched otherwise).
bool bCoupeAuPoint(const wchar_t* pszTexte, CChaine& sAvant);

// The language's copy of a referenced control under a new name ("WINDOW.NAME" copies into another window), at x
// and y in the program's units (-1 keeps the source's place): a new reference to the copy, or null with the error
// recorded in the calling object.
IReferenceChamp* pclDupliqueObjet(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszNom,
                                  int32_t x, int32_t y);

#endif  // FUNCTIONS_CONTROLS_CONTROL_CLONING_H
