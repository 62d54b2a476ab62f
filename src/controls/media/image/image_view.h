// CRenduControle: the view of the image control and of the controls built on it.
#ifndef CONTROLS_MEDIA_IMAGE_IMAGE_VIEW_H_
#define CONTROLS_MEDIA_IMAGE_IMAGE_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_view.h"

class CCadreLibelle;
class CChampImage;
class CContexteDessin;
class CInterfaceCodeBarre;
class IImagePeintre;

// What other code asks of a view that can draw its control's picture anywhere and keep an off-screen copy of it.
class CDessinHorsEcran {
 public:
  // The picture into the context, its rectangle moved by (x, y); a width or height above 0 replaces the client's.
  virtual void DessineImage(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur) = 0;
  virtual void InvalideCache() = 0;
  // The off-screen copy (no reference added; null when none), filled first when the control has a partner.
  virtual IImagePeintre* pclGetCache() = 0;

 protected:
  ~CDessinHorsEcran() = default;
};

// Draws an image control: its loading mark while a picture loads, else its content (the picture at its zoom and
// scroll positions, with the display parameters, the current frame of an animation and the control's DPI, and a
// named picture's marked-up text), clipped to a circular frame when the style has one. A control with a drawing
// partner gets an off-screen copy of its content, made once and copied until it is invalidated.
class CRenduControle : public CVueChamp_Win32, public CDessinHorsEcran {
 public:
  explicit CRenduControle(CChampImage* pclImage);
  ~CRenduControle() override;

  void PeintContenu(CContexteDessin& contexte) override;
  bool bProprieteRedessine(Property nPropriete) const override;
  // A picture that may have transparent parts (none, one with alpha or frames, an SVG), unless it is tiled, needs
  // the parent's background behind it; otherwise the style's frame decides (drawn through a region). The view of a
  // bar code always says so.
  bool bCadreParRegion() override;
  // The capabilities of the view: its off-screen drawing, and the bar-code interface of a bar code's view.
  CDessinHorsEcran* pclGetDessinHorsEcran() { return this; }
  virtual CInterfaceCodeBarre* pclGetCodeBarre() { return nullptr; }

  void DessineImage(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur) override;
  void InvalideCache() override { m_bCacheValide = 0; }
  IImagePeintre* pclGetCache() override;

  // The content; a frame drawn in passes holds any painter made here inside its shape.
  void DessineContenu(CContexteDessin& contexte, CCadreLibelle* pclCadre = nullptr);
  // The style's model or round frame, drawn in passes around the content; null for any other frame.
  CCadreLibelle* pclCadreParPasses();
  void DessineDansCadre(CContexteDessin& contexte, CCadreLibelle& cadre);
  // The rectangle the picture is laid out in: the client area, or the scrolled content at the zoom.
  RECT RectDestination(int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur);

 private:
  CChampImage& Image() const;
  void DessineChargement(CContexteDessin& contexte);
  // The drawing picture that the program draws on, in place of the picture.
  void DessineImageDessin(CContexteDessin& contexte);
  bool bUtiliseCache();
  void PrepareCache();
  void CopieCache(CContexteDessin& contexte);

  IImagePeintre* m_pclCache = nullptr;  // one reference
  int32_t m_bCacheValide = 0;
};

#endif  // CONTROLS_MEDIA_IMAGE_IMAGE_VIEW_H_
