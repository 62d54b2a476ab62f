// The designation of a window to open: an optional alias and "=", the window's name, then optionally a height
// and a width after commas, and the marker characters that the compiled code may have put in.
#ifndef FUNCTIONS_OPENING_WINDOW_DESIGNATION_H_
#define FUNCTIONS_OPENING_WINDOW_DESIGNATION_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

class CFenetre;

namespace ox {
// Bits of `OptionsOuverture::nOptions`.
inline constexpr uint32_t kOpeningWidth = 0x1;
inline constexpr uint32_t kOpeningHeight = 0x2;
inline constexpr uint32_t kOpeningAlias = 0x4;
inline constexpr uint32_t kOpeningOnTop = 0x100;     // the window goes on top of the others when shown
inline constexpr uint32_t kOpeningTopmost = 0x200;   // the window stays above all others
inline constexpr uint32_t kOpeningUnused = 0x400;    // not used at opening
inline constexpr uint32_t kOpeningCodeFlag = 0x800;  // sets a flag that the window's own code reads
}  // namespace ox

// What a designation asks of the window besides its name.
struct OptionsOuverture {
  uint32_t nOptions = 0;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  CChaine sAlias;
};

// Removes the first occurrence of the marker from the text (a marker in last place cuts the text there); true when
// there was one.
bool RetireMarqueurNom(CChaine& sTexte, wchar_t cMarqueur);
// Parses a designation into the window's name and its options.
void AnalyseNomOuverture(const wchar_t* pszDesignation, CChaine& sNom, OptionsOuverture& options);
// Gives the window the size, alias, Z order and flag that the designation asked for.
void AppliqueOptionsOuverture(CFenetre& fenetre, const OptionsOuverture& options);

#endif  // FUNCTIONS_OPENING_WINDOW_DESIGNATION_H_
