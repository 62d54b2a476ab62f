// What a window remembers of its size and position.
#ifndef WINDOWS_WINDOW_WINDOW_REMEMBERED_H_
#define WINDOWS_WINDOW_WINDOW_REMEMBERED_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// The settings that the whole project shares are saved under one group; the greying rate is one of them.
inline constexpr wchar_t kGroupeParametresProjet[] = L"GlobalAuProjet";
inline constexpr wchar_t kParametreTauxGrisage[] = L"TauxDZR";

// Remembered size and position: whether to remember, the alias under which it is saved, and what restoring
// applied.
struct WindowRemembered {
  int32_t bMemoriseTaillePosition = 1;
  CChaine sAlias;
  int32_t bAliasGenere = 0;  // the alias is an automatic one, given to a second copy of an open window
  int32_t nExtensionHauteur = 0;
  int32_t nExtensionLargeur = 0;
  int32_t nAffichageRestaure = 0;  // 1 show maximised, 2 show normal, 0 no restored show state
  int32_t bPlacementRestaure = 0;
  int32_t nExclusionsMemorisation = 0;  // bit 0: no size and position; bit 1: no control configurations
  CChaine sNomSauvegarde;               // the last save name handed out
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_REMEMBERED_H_
