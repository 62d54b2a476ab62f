// The paint options word that every paint entry of a control takes, and the small records of painting.
#ifndef CONTROLS_BASE_PAINT_OPTIONS_H_
#define CONTROLS_BASE_PAINT_OPTIONS_H_

#include <windows.h>

#include <stdint.h>

class CChaine;
class CChamp;

namespace ox {

// The low six bits are WM_PRINT's PRF_ flags, so that a WM_PRINT's lParam is passed on unchanged; the library's
// own bits start at 0x8000.
enum PaintOption : uint32_t {
  kPaintCheckVisible = 0x1,          // paint only a control whose window is shown (PRF_CHECKVISIBLE)
  kPaintNonClient = 0x2,             // the frame (PRF_NONCLIENT)
  kPaintClient = 0x4,                // the client part (PRF_CLIENT)
  kPaintBackground = 0x8,            // the background first (PRF_ERASEBKGND)
  kPaintChildren = 0x10,             // the child windows (PRF_CHILDREN)
  kPaintOwned = 0x20,                // owned windows (PRF_OWNED), passed on
  kPaintHidden = 0x8000,             // a control whose window is hidden
  kPaintNoVisibilityTest = 0x10000,  // the rectangle is not tested; the client may ask for the pressed look
  kPaintForCapture = 0x20000,        // hidden windows are painted, and the bit goes on to the children
  kPaintChildrenClientOnly = 0x80000,
  kPaintDeviceContextAsIs = 0x100000,  // no preparation of the device context
  kPaintNoCellClip = 0x200000,         // no clipping to the control's layout cell
  kPaintVisibleAtCreation = 0x400000,
  kPaintOriginOuter = 0x800000,  // no frame offsets: the client area is painted at the origin
  kPaintCallerPaintsChildren = 0x1000000,
  kPaintForAnother = 0x2000000,   // painted into another control's image
  kPaintAsImage = 0x4000000,      // passed to the client paint: without live-only parts
  kPaintFrameOption = 0x8000000,  // passed to the frame paint
};
// The options of the common sequences.
inline constexpr uint32_t kPaintPrintClientChild = 0x3E;  // what a child window without a control receives
inline constexpr uint32_t kPaintChildBase = kPaintFrameOption;
inline constexpr uint32_t kPaintParentFallback = 0x0400000C;  // WM_PRINTCLIENT to a parent without a control
inline constexpr uint32_t kPaintHostDefault = 0x0800000C;
inline constexpr uint32_t kPaintHostOpaque = 0x0C00000C;
inline constexpr uint32_t kPaintOverlapped = 0x0E00003F;
inline constexpr uint32_t kPaintOverlappedRect = 0x0E40003E;
inline constexpr uint32_t kPaintInto = 0x0E00001E;
inline constexpr uint32_t kPaintIntoHtml = 0x0E00001C;
inline constexpr uint32_t kPaintForTransition = 0x0A80003C;
// The last update flags that a WM_PAINT leaves.
inline constexpr uint32_t kUpdatedByPaint = 0x20000;
// The last update flags of a control whose window a deferred update list (the end of a layout pass) redrew.
inline constexpr uint32_t kUpdateByDeferredList = 0x200;
// Update flags: keep the last update flags as they are; invalidate in full.
inline constexpr uint32_t kUpdateKeepFlags = 0x80000;
inline constexpr uint32_t kUpdateWhole = 0x2000;
inline constexpr uint32_t kUpdateImmediate = 0x100000;
// Invalidation flag that erases the background too.
inline constexpr uint32_t kInvalidateErase = 0x1;
// Invalidation flags that ask the next painting to go through a buffer.
inline constexpr uint32_t kInvalidateBufferedWindow = 0x2814;
inline constexpr uint32_t kInvalidateBufferedNoEffect = 0x4000;
inline constexpr uint32_t kInvalidateBuffered = 0x2010;
inline constexpr uint32_t kInvalidateNoNeighbours = 0x2;
// The painting code through which a control paints its look for a transition's picture.
inline constexpr int32_t kTransitionPaintCode = 140000;

// Drawing-context flags that painting sets.
inline constexpr uint32_t kContextHiddenChildren = 0x40;
inline constexpr uint32_t kContextMarkedPaint = 0x80;
inline constexpr uint32_t kContextFromParent = 0x800;
inline constexpr uint32_t kContextMirroredHost = 0x1800;
inline constexpr uint32_t kContextCallerChildren = 0x10000;
// A drawing context on an off-screen picture of the control.
inline constexpr uint32_t kContextOffScreen = 0x100000;
// The whole native window with its frame, for `InvalideTout` and `ValideTout`.
inline constexpr RECT kWholeWindow{-8000, -8000, 8000, 8000};
// Layout of a right-to-left device context that does not mirror bitmaps.
inline constexpr DWORD kLayoutRightToLeftKeepBitmaps = LAYOUT_RTL | LAYOUT_BITMAPORIENTATIONPRESERVED;

// Moves the logical origin of a device context by (dx, dy) for its own lifetime, as moving the window origin by
// (-dx, -dy) does in a left-to-right context, and puts both origins back at its end. A mirrored context moves its
// viewport origin instead: the window origin of a mirrored context does not move its drawing the same way on every
// system, while the viewport origin is counted from the mirrored side everywhere.
class ShiftedOrigin {
 public:
  ShiftedOrigin(HDC hdc, int32_t dx, int32_t dy) : m_hdc(hdc) {
    GetWindowOrgEx(hdc, &m_fenetre);
    GetViewportOrgEx(hdc, &m_vue);
    if (GetLayout(hdc) & LAYOUT_RTL)
      OffsetViewportOrgEx(hdc, dx, dy, nullptr);
    else
      OffsetWindowOrgEx(hdc, -dx, -dy, nullptr);
  }
  ~ShiftedOrigin() {
    SetWindowOrgEx(m_hdc, m_fenetre.x, m_fenetre.y, nullptr);
    SetViewportOrgEx(m_hdc, m_vue.x, m_vue.y, nullptr);
  }
  ShiftedOrigin(const ShiftedOrigin&) = delete;
  ShiftedOrigin& operator=(const ShiftedOrigin&) = delete;

 private:
  HDC m_hdc;
  POINT m_fenetre{};
  POINT m_vue{};
};

// Moves the logical origin of a device context to the corner of the rectangle where a control paints, for its own
// lifetime, and puts the context back at its end. A control laid out as the context is takes the shift as
// `ShiftedOrigin` gives it. A left-to-right control under a mirrored context is painted in its own order, on the
// context laid out left to right for the time: a mirrored context maps a point x to the pixel width - 1 - x, so
// the control's left edge is the pixel after the one that the rectangle's right edge maps to. The clip region is
// the device's and stays.
class ControlOrigin {
 public:
  ControlOrigin(HDC hdc, const RECT& rect, bool bControleMiroir) : m_hdc(hdc), m_disposition(GetLayout(hdc)) {
    GetWindowOrgEx(hdc, &m_fenetre);
    GetViewportOrgEx(hdc, &m_vue);
    if ((m_disposition & LAYOUT_RTL) && !bControleMiroir) {
      POINT coin{rect.right, rect.top};
      LPtoDP(hdc, &coin, 1);
      SetLayout(hdc, 0);
      SetWindowOrgEx(hdc, 0, 0, nullptr);
      SetViewportOrgEx(hdc, coin.x + 1, coin.y, nullptr);
    } else if (m_disposition & LAYOUT_RTL) {
      OffsetViewportOrgEx(hdc, rect.left, rect.top, nullptr);
    } else {
      OffsetWindowOrgEx(hdc, -rect.left, -rect.top, nullptr);
    }
  }
  ~ControlOrigin() {
    if (GetLayout(m_hdc) != m_disposition) SetLayout(m_hdc, m_disposition);
    SetWindowOrgEx(m_hdc, m_fenetre.x, m_fenetre.y, nullptr);
    SetViewportOrgEx(m_hdc, m_vue.x, m_vue.y, nullptr);
  }
  ControlOrigin(const ControlOrigin&) = delete;
  ControlOrigin& operator=(const ControlOrigin&) = delete;

 private:
  HDC m_hdc;
  DWORD m_disposition;
  POINT m_fenetre{};
  POINT m_vue{};
};

// One child window in painting order: flag 2 marks the first of two paintings of a control painted again above
// the others, flag 1 the second.
struct ChildPaintRecord {
  HWND hWnd = nullptr;
  CChamp* pclChamp = nullptr;
  int32_t nDrapeaux = 0;
  int32_t nIndice = 0;
};
inline constexpr int32_t kChildPaintAgainAbove = 2;
inline constexpr int32_t kChildPaintAfter = 1;

// The window's device context held around a paint.
struct DrawingRecord {
  HDC hdc = nullptr;
  int32_t nEtat = 0;          // the saved state to restore, 0 for none
  int32_t nClip = 0;          // the clip result
  bool bStyleRetire = false;  // the window's clip-children style was taken off for the time
};
// Purposes of `CChamp::DebutDessin` that never clip to the visible part.
inline constexpr int32_t kDrawPurposeWhole = -1;
inline constexpr int32_t kDrawPurposeUnclipped = 24;

// Invalidates a window and all its children (RDW_INVALIDATE | RDW_ALLCHILDREN).
void RedessineFenetre(HWND hWnd, const RECT* pRect);
// An image name redirected from the source directory to the target one, when it lies under the source or one level
// above it; false when it does not.
bool bRedirigeNom(const wchar_t* pszNom, const wchar_t* pszSource, const wchar_t* pszCible, CChaine& sResultat);

}  // namespace ox

#endif  // CONTROLS_BASE_PAINT_OPTIONS_H_
