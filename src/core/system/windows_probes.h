// Small questions asked of Windows: loaded class libraries, display depth, wheel steps, message kinds,
// mnemonic keys, glyphs, top-level windows and menu item states.
#ifndef CORE_SYSTEM_WINDOWS_PROBES_H_
#define CORE_SYSTEM_WINDOWS_PROBES_H_

#include <windows.h>

#include <stdint.h>

namespace ox {
// Added to a mnemonic key by `nCodeToucheChiffre`.
constexpr uint32_t kMnemonicKeyFlag = 0x40000000;
}  // namespace ox

// True when a foreign class library ("MFC90UD" or "MFC90U") is loaded in the process.
bool bMFCChargee();
bool bAffichage8BitsOuMoins(HDC dc);
bool bDCAOrigineDecalee(HDC dc);
bool bGlypheDisponible(HDC dc, wchar_t character);
// The lines to scroll for a wheel message; with the page setting, sets `*byPage` and answers 1 or -1.
int32_t nLignesDefilementMolette(WPARAM wParam, BOOL* byPage);
bool bEstMessageSouris(UINT message);
bool bEstMessageEntree(UINT message);
// The mnemonic key of a label (the character after its first '&'), with `ox::kMnemonicKeyFlag`; 0 when none.
uint32_t nCodeToucheChiffre(const wchar_t* label);
// The first window up from this one that is not a child (a popup parent is answered at once); 0 when none.
HWND hFenetreNonEnfant(HWND window);
void GriseOptionMenu(HMENU menu, UINT command);
void ActiveOptionMenu(HMENU menu, UINT command);

#endif  // CORE_SYSTEM_WINDOWS_PROBES_H_
