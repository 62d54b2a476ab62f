// The geometry of a control: where it is, in device pixels and at 96 dpi, and its limits.
#ifndef CONTROLS_BASE_CONTROL_GEOMETRY_H_
#define CONTROLS_BASE_CONTROL_GEOMETRY_H_

#include <windows.h>

#include <stdint.h>

class CCompteurRef;

namespace ox {

// A maximum width or height that means "no maximum".
inline constexpr int32_t kNoMaximumLength = 0x7FFFFFFF;
// A position that marks a control not placed yet.
inline constexpr int32_t kPositionNotPlaced = -4000;
// The DPI of stored lengths.
inline constexpr int32_t kDesignDpi = 96;
// Zoom in percent.
inline constexpr int32_t kZoomNone = 100;
// A window without a code page of its own.
inline constexpr int32_t kCodePageNone = -1;
// Flags of `CChamp::SetReferencePosition` and `CChamp::SetReferenceTaille`: keep the first value (x, width) or
// the second (y, height) unchanged.
inline constexpr uint32_t kKeepFirst = 0x4;
inline constexpr uint32_t kKeepSecond = 0x2;
// Flag of `CChamp::SetReferenceTaille`: a container control's children take their own sizes as reference too.
inline constexpr uint32_t kReferenceChildrenToo = 0x1;
// Flag of `CChamp::SetReferenceTaille`: the new reference is where the control stands, so a splitter forgets the
// distance it was dragged from its old one.
inline constexpr uint32_t kReferenceForgetsDisplacement = 0x10;

// Invalidation flag of a control whose window is sized without redrawing.
inline constexpr uint32_t kInvalidateFromResize = 0x1000000;
// The repetition kind of a control not computed yet.
inline constexpr int32_t kRepetitionUnknown = -1;

// Owns the control's DPI scale table (a counted object of the drawing layer), made on the first DPI change.
class ScaleTableHolder {
 public:
  ScaleTableHolder() = default;
  ScaleTableHolder(const ScaleTableHolder&) = delete;
  ScaleTableHolder& operator=(const ScaleTableHolder&) = delete;
  ~ScaleTableHolder();
  // The table, made on first use.
  CCompteurRef& Table();
  bool bExiste() const { return m_pclTable != nullptr; }

 private:
  CCompteurRef* m_pclTable = nullptr;
};

// The largest position or size, either way, that a description or the application may give a control: far
// beyond any screen, and small enough that sums, differences and scalings of positions and sizes stay inside
// 32 bits. A record beyond it is damaged; a length that the application writes is brought within it.
inline constexpr int32_t kLargestLength = 1 << 24;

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
  // The frame offsets: where the client area starts inside the outer rectangle (left-to-right coordinates).
  int32_t nCadreX = 0;
  int32_t nCadreY = 0;
  // PlacementFlag bits.
  uint8_t nDrapeauxPlacement = 0;
  // Growth marks of the layout word: bit 0 the bottom passes the parent's minimum height (unless bit 1), bit 2
  // the right edge passes its minimum width (unless bit 3).
  uint16_t nMotDisposition = 0;
  // Reading order (property 137): 0 inherited, 1 left to right, 2 right to left.
  int32_t nOrdreLecture = 0;
  // The temporary region of the scroll bars' state changes: in place, and its mode.
  bool bRegionGelee = false;
  int32_t nModeRegion = 0;
};

// Bits of `ControlGeometry::nDrapeauxPlacement`.
enum PlacementFlag : uint8_t {
  kPlacedByContainer = 0x01,     // the container places the control; its own handlers leave it alone
  kVerticalBarAtNcCalc = 0x02,   // the control had a vertical scroll bar at the last non-client computation
  kMovingItself = 0x04,          // the library itself is moving or sizing the window
  kMoveDeferred = 0x08,          // a move records the control's position and leaves its window where it is
  kForwardingPosChanged = 0x10,  // a WM_WINDOWPOSCHANGED is being passed on
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_GEOMETRY_H_
