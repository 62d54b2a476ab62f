// The drop-down size that the user gave a combo box, remembered between two runs as "TailleDD".
#ifndef CONTROLS_LIST_COMBO_COMBO_REMEMBERED_SIZE_H_
#define CONTROLS_LIST_COMBO_COMBO_REMEMBERED_SIZE_H_

#include <stdint.h>

namespace ox {

inline constexpr const wchar_t* kComboDropDownSizeSetting = L"TailleDD";
// Bit of the window's option word that keeps the drop-down sizes from being saved.
inline constexpr uint32_t kComboSizeNotSaved = 0x1;

// Two switches (both on for a new combo, both off for a description older than version 5), whether the user
// resized the drop-down during this run, whether a size was read back, and that size in pixels. Each member is the
// combo's field of the same name with an "m_" prefix.
struct ComboRememberedSize {
  int32_t bTailleListeMemorisable = 1;
  int32_t bMemoriserTailleListe = 1;  // also makes the layout checksum cover the designed sizes
  int32_t bTailleListeModifiee = 0;   // never cleared during the run: every later save writes the size again
  int32_t bTailleListeRestauree = 0;
  int32_t nLargeurListeUtilisateur = 0;
  int32_t nHauteurListeUtilisateur = 0;
};

}  // namespace ox

#endif  // CONTROLS_LIST_COMBO_COMBO_REMEMBERED_SIZE_H_
