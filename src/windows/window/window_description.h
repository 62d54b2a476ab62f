// The stored description of a window: the block's format numbers and the values that only the record fills.
#ifndef WINDOWS_WINDOW_WINDOW_DESCRIPTION_H_
#define WINDOWS_WINDOW_WINDOW_DESCRIPTION_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

class CListeAgencements;
class CListeStyles;

namespace ox {

// The window block: its format kind and container version (high half 6, low half 6 or 7 accepted).
inline constexpr uint32_t kWindowBlockKind = 2;
inline constexpr uint32_t kWindowContainerVersion = 0x00060007;
// The window record: the versions written (with and without a high-resolution mode) and the range accepted.
inline constexpr uint32_t kWindowRecordVersion = 7155;
inline constexpr uint32_t kWindowRecordVersionHighResolution = 7255;
inline constexpr uint32_t kWindowRecordOldest = 7001;
inline constexpr uint32_t kWindowRecordNewest = 7350;
// The word that follows a custom shape; another value drops the shape's points.
inline constexpr uint32_t kWindowShapeMarker = 13;

// The window's description values that only its record fills, with the record's defaults. The values whose meaning
// no code gives yet keep the name of the record version that brought them.
struct WindowDescription {
  int32_t nModeHauteResolution = 0;  // selects the window's high-resolution drawing
  int32_t bContexteIndependant = 0;  // the window wants a data context of its own
  int32_t nOptionB = 0;
  int32_t nValeur2Version7016 = 0;
  int32_t bTailleAuContenu = 0;  // fit the window to its content when it opens and no size is remembered
  int32_t bDZRActif = 1;         // the window greys when inactive
  CChaine sGroupeCadreMDI;       // a group of the MDI parent shown while this MDI child is active
  CChaine sImageGrippe;          // the size grip's image
  CChaine sTexteVersion7023;
  CChaine sTexte1Version7024;
  CChaine sTexte2Version7024;
  int32_t bSourisSurBoutonDefaut = 0;  // move the mouse onto the default button when shown
  int32_t bCadreVista = 0;             // drawn frame option
  CChaine sFenetresLiees;              // further window names (CR LF after each) whose rights apply here
  int32_t bCadreEtendu = 0;            // the drawn frame extends into the client area
  RECT rcVersion7032{};
  int32_t bZonesAncrage = 0;  // docking zones for dockable bars
  int32_t nValeurVersion7117 = 0;
  int32_t nValeurVersion7120 = 0;
  int32_t nValeurVersion7121 = 0;
  CChaine sTexteVersion7121;
  int32_t nPourcentage = 0;  // 100 to 200, read by the layout transition drawing
  int32_t nValeurVersion7125 = 0;
  CChaine sTexteVersion7126;
  int32_t nValeurVersion7127 = 0;
  int32_t nValeurVersion7154 = 0;
  int32_t nValeurVersion7255 = 0;
  CListeStyles* pclListeStyles = nullptr;    // the optional style-item list, owned
  CListeAgencements* pclSousBloc = nullptr;  // the layout set, when the description carries one, owned

  uint32_t nVersionEcrite() const {
    return nModeHauteResolution != 0 ? kWindowRecordVersionHighResolution : kWindowRecordVersion;
  }
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_DESCRIPTION_H_
