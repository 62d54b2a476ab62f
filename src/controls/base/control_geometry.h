// The geometry of a control: where it is, in device pixels and at 96 dpi, and its limits.
#ifndef CONTROLS_BASE_CONTROL_GEOMETRY_H_
#define CONTROLS_BASE_CONTROL_GEOMETRY_H_

#include <windows.h>

#include <stdint.h>

namespace ox {

// A maximum width or height that means "no maximum".
inline constexpr int32_t kNoMaximumLength = 0x7FFFFFFF;
// A position that marks a control not placed yet.
inline constexpr int32_t kPositionNotPlaced = -4000;
// The DPI of stored lengths.
inline constexpr int32_t kDesignDpi = 96;

// Position and size of a control in three forms (Part of `CChamp`). Device values are the native window's, in
// the parent's client area; design values are stored at 96 dpi unscaled and scaled with the control's DPI on
// use; the reference points are what anchoring moves. Lengths that the application reads and writes are a
// third form, computed from these (zoom, DPI) and never stored.
struct ControlGeometry {
  // Device pixels.
  int32_t nX = 0;
  int32_t nY = 0;
  int32_t nLargeurClient = 0;
  int32_t nHauteurClient = 0;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  // At 96 dpi.
  int32_t nX96 = 0;
  int32_t nY96 = 0;
  int32_t nLargeur96 = 0;
  int32_t nHauteur96 = 0;
  // Limits at 96 dpi: 0 is no minimum, kNoMaximumLength no maximum.
  int32_t nLargeurMin96 = 0;
  int32_t nHauteurMin96 = 0;
  int32_t nLargeurMax96 = kNoMaximumLength;
  int32_t nHauteurMax96 = kNoMaximumLength;
  // The left-top and right-bottom points that anchoring moves, and the reference size (`SetReferenceTaille`).
  POINT ptReferenceHautGauche{};
  POINT ptReferenceBasDroite{};
  int32_t nLargeurReference = 0;
  int32_t nHauteurReference = 0;
  // Offset of the client origin inside the control.
  POINT ptOrigineClient{};
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_GEOMETRY_H_
