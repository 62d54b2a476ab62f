// CElementStyleImage: the style element of the image control and of the controls built on it.
#ifndef CONTROLS_MEDIA_IMAGE_IMAGE_STYLE_H_
#define CONTROLS_MEDIA_IMAGE_IMAGE_STYLE_H_

#include <windows.h>

#include <stdint.h>

#include <functional>

#include "core/system/owned_handle.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/elements/style_element.h"

class CContexteDessin;
class IImagePeintre;

// The image control's style element: the common part, the frames of its scroll bars' four states, and its image
// part. The image part is the element's own frame when that frame is an image frame naming a picture: a strip whose
// cells are the control's states (normal, pressed, disabled, focus, hover). A part that covers the control (an
// opaque picture drawn in all its zones) is drawn once into a bitmap at the control's size and state, and copied
// from there until the control is redrawn, resized or its style changes.
class CElementStyleImage : public CElementStyle {
 public:
  explicit CElementStyleImage(CSourceDPI* source) : CElementStyle(source), etats(source) {}
  ~CElementStyleImage() override = default;

  bool bAPartieImage();
  // The image part holds a cell of its own for the frame state (`ox::FrameState`).
  bool bAEtatImage(int32_t nEtat);
  // The cached bitmap is used: an image part whose loaded picture covers the control.
  bool bCacheUtilise();
  // Draws the image part for the state at the size into the context at the position (from the context's origin),
  // through the cache; false when the cache is not used (the caller draws the part itself). `dessine` draws the part
  // into the cache's context, from its origin.
  bool bDessineDepuisCache(CContexteDessin& contexte, POINT position, int32_t nEtat, SIZE taille,
                           const std::function<void(CContexteDessin&)>& dessine);
  // The cache is made again on the next paint.
  void OublieBitmap() { m_bitmap.reset(); }
  HBITMAP hGetBitmap() const { return m_bitmap.get(); }

  CElementStyleEtats etats;

 private:
  ox::GdiObject<HBITMAP> m_bitmap;
  SIZE m_tailleBitmap{};
  int32_t m_nEtatBitmap = 0;
  const IImagePeintre* m_pclSourceBitmap = nullptr;  // the picture it was drawn from, compared only
};

#endif  // CONTROLS_MEDIA_IMAGE_IMAGE_STYLE_H_
