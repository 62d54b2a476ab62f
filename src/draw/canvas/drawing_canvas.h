// CCanevasDessin: the drawing canvas that the application context holds and hands to the virtual machine's
// drawing functions. It draws the primitives either on an explicit device context, through a painter made for
// it, or on a target control (into the control's picture or onto its window), and throttles the repainting
// that a burst of drawing causes.
#ifndef DRAW_CANVAS_DRAWING_CANVAS_H_
#define DRAW_CANVAS_DRAWING_CANVAS_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/drawing_canvas.h>

#include "draw/canvas/drawing_primitives.h"

class CCanevasDessin;
class CObjet;
class IPeintre;

namespace ox {
// What the canvas needs of the control that it draws on. The image control takes this role, with the painter of its
// drawing picture.
class CanvasTarget {
 public:
  virtual void AddRef() = 0;
  virtual void Release() = 0;
  // The painter of the control's picture (its scaled form when asked), without a reference added; or null.
  virtual IPeintre* PicturePainter(bool scaled) = 0;
  virtual bool RightToLeft() = 0;
  // Whether the control paints through its own buffer, so that it invalidates through its own operation.
  virtual bool DrawsThroughOwnBuffer() = 0;
  // The control's invalidate operation: a rectangle, or null for the whole control.
  virtual void Invalidate(const RECT* rect, int32_t value) = 0;
  virtual HWND Window() = 0;
  virtual void SetRepaintFlags(uint32_t flags) = 0;
  // The control's pointer back to the canvas that draws on it; null when it is no longer the target.
  virtual void SetCanvas(CCanevasDessin* canvas) = 0;
  // The control drops its picture painter, and repaints when asked.
  virtual void DropPicturePainter(bool repaint) = 0;

 protected:
  ~CanvasTarget() = default;
};

// The control that a drawing starts on, in its role of target; null for a control that cannot be drawn on. The
// controls that can be drawn on install it, since the canvas knows no control.
using CanvasTargetOf = CanvasTarget* (*)(CObjet* control);
void SetCanvasTargetOf(CanvasTargetOf resolver);

// Words of the pixel buffer's description.
inline constexpr int32_t kPixelBufferWords = 6;
inline constexpr int32_t kPixelBufferWidthWord = 1;
inline constexpr int32_t kPixelBufferHeightWord = 2;
// The throttle: from this many notifications on, a burst within the period becomes one full invalidation.
inline constexpr int32_t kThrottleCount = 10;
inline constexpr uint32_t kThrottlePeriodMs = 20;
// The value given with the full invalidation, and the repaint flags set on a target's window.
inline constexpr int32_t kInvalidateWhole = 1;
inline constexpr uint32_t kRepaintFlagsCanvas = 0x100000;
// The drawing context's flags for mirrored coordinates.
inline constexpr uint32_t kCanvasContextMirrored = 2;
}  // namespace ox

class CCanevasDessin : public CDessinPrimitives, public IOXCanevasDessin {
 public:
  CCanevasDessin() = default;
  ~CCanevasDessin() override;

  bool bValide() override;
  HDC hGetDC() override;
  IPeintre* pclGetPeintre() override;
  bool bEstMiroir() override;
  void ZoneModifiee(const RECT* pRect) override;
  virtual bool bEstCible(const ox::CanvasTarget* pChamp);

  // The interface handed to the virtual machine.
  void OXTHISCALL Rien0() override {}
  void OXTHISCALL Rien1() override {}
  void OXTHISCALL SetPeintre(IPeintre* pPeintre) override;
  void OXTHISCALL Termine(OXBOOL bRepeint) override;
  OXBOOL OXTHISCALL bEstValide() override { return bValide(); }
  OXBOOL OXTHISCALL bDebuteSurChamp(CObjet* pChamp, OXBOOL bEchelle) override;
  void OXTHISCALL DebuteSurDC(HDC hdc) override;
  IPeintre* OXTHISCALL pclGetPeintreCourant() override { return pclGetPeintre(); }
  void OXTHISCALL ZoneDessinee(const RECT* pRect) override { ZoneModifiee(pRect); }

  // Starting a drawing (the virtual machine's drawing functions do this). The target takes a reference and a
  // pointer back to the canvas; the previous target is let go first.
  void SetCible(ox::CanvasTarget* pCible);
  void SetDC(HDC dc) { hDC = dc; }
  void SetPixels(void* pPixels, const uint32_t (&description)[ox::kPixelBufferWords]);

  // The drawing's pixels and their description, when the drawing is done in memory.
  bool bGetPixels(void** ppPixels, uint32_t (&description)[ox::kPixelBufferWords]) const;

  ox::CanvasTarget* pclCible = nullptr;
  HDC hDC = nullptr;
  IPeintre* pclObjetPeintre = nullptr;
  int32_t bRepeintSuspendu = 0;
  int32_t nNotifications = 0;
  uint32_t nPremierTick = 0;
  void* pPixels = nullptr;
  uint32_t anDescription[ox::kPixelBufferWords] = {};
  int32_t bImageEchelle = 0;

 private:
  IPeintre* pclPeintreCible();
  void DonneObjets(IPeintre* peintre);
  void LibereObjetPeintre();
  // A new drawing: the one under way ends (its target repaints) and the repaint throttle starts again.
  void NouveauDessin();
};

// The application context's canvas, made at the first request; null without a context.
CCanevasDessin* pclCanevasApplication();

#endif  // DRAW_CANVAS_DRAWING_CANVAS_H_
