// Copies of a control made at run time from its own description: the description is written to a memory stream
// and read back into a new control of the same type, which then takes a new name, an optional position and its
// own native window. The language's copy function uses mode 0; the other modes serve the containers that make
// copies of their children (sub-copies, looper rows, list sub-controls, transition copies).
#ifndef CONTROLS_BASE_CONTROL_CLONING_H_
#define CONTROLS_BASE_CONTROL_CLONING_H_

#include <windows.h>

#include <stdint.h>

class CChamp;
class CConteneurChamps;
class CXError;

namespace ox {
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
}  // namespace ox

// What a copy is asked to be.
struct CDemandeDuplication {
  CConteneurChamps* pclConteneur = nullptr;  // null: the container that holds the source
  const wchar_t* pszNom = nullptr;           // null: the name read from the description
  int32_t x = ox::kPositionSource;           // device pixels at the copy's DPI
  int32_t y = ox::kPositionSource;
  int32_t nMode = ox::kCopieLangage;
  HWND hParent = nullptr;                    // null: derived from the source
  CChamp* pclFenetreProprietaire = nullptr;  // the window, given to the copy before anything else
  CChamp* pclProprietaire = nullptr;         // the owner control, given before the window: its DPI is the copy's
  uint32_t nOptionsHote = 0;                 // host options of a hosted internal window, given before its window
};

// The copy of the source, held by its container, or null with the error filled (no error for a source that no
// container holds).
CChamp* pclDupliqueChamp(CChamp& source, const CDemandeDuplication& demande, CXError* pclErreur);

#endif  // CONTROLS_BASE_CONTROL_CLONING_H_
