// CDessinPrimitives: lines, rectangles and ellipses drawn through a painter with a current pen, brush, raster
// operation and offset. The device context and the painter come from the owner through virtual operations, so
// the same code draws for a canvas handed to the virtual machine and for anything else that owns a painter.
#ifndef DRAW_CANVAS_DRAWING_PRIMITIVES_H_
#define DRAW_CANVAS_DRAWING_PRIMITIVES_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/painter_records.h>

class IPeintre;
class IPolicePeintre;

namespace ox {
// Raster operations that leave the device context's mode alone.
inline constexpr int32_t kRasterCopyPen = R2_COPYPEN;
inline constexpr int32_t kRasterUnchanged = 0x100;
// Pen for a colour and width: a solid pen, the current pen (not-set colour) or no line.
DescStylo StyloPrimitive(uint32_t couleur, int32_t largeur, uint32_t mot);
// Brush for a colour: a solid brush, or no fill for the default colour and no colour.
DescBrosse BrossePrimitive(uint32_t couleur);
}  // namespace ox

// The primitives' state and the drawing operations; the owner supplies the device context and the painter.
class CDessinPrimitives {
 public:
  CDessinPrimitives();
  CDessinPrimitives(const CDessinPrimitives&) = delete;
  CDessinPrimitives& operator=(const CDessinPrimitives&) = delete;
  virtual ~CDessinPrimitives();

  // Slot order matters to the owners: validity, device context, painter, mirrored, area changed.
  virtual bool bValide() = 0;
  virtual HDC hGetDC() = 0;
  virtual IPeintre* pclGetPeintre() = 0;
  virtual bool bEstMiroir() = 0;
  // The rectangle is in the caller's coordinates (without the offsets); null means everything.
  virtual void ZoneModifiee(const RECT* pRect) = 0;

  // The sixth argument is accepted and not used.
  void Ligne(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur, int32_t inutilise = 0);
  void Rectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas, uint32_t couleurFond,
                 uint32_t couleurContour);
  void Ellipse(int32_t gauche, int32_t haut, int32_t droite, int32_t bas, uint32_t couleurFond,
               uint32_t couleurContour);

  // Each becomes current and is handed to the painter at once when there is one.
  void SetStylo(const DescStylo& stylo);
  void SetBrosse(const DescBrosse& brosse);
  // Takes over the caller's reference; the previous font object is released.
  void SetPolice(IPolicePeintre* police);

  int32_t nModeRaster = ox::kRasterCopyPen;
  int32_t nLargeurStylo = 1;
  DescStylo stStylo;
  DescBrosse stBrosse;
  IPolicePeintre* pclPolice = nullptr;
  uint32_t nMotStylo = 0;
  HDC hDernierDC = nullptr;
  int32_t nDecalageX = 0;
  int32_t nDecalageY = 0;

 protected:
  // The painter for the next primitive, with the raster operation applied to the device context; null: draw
  // nothing.
  IPeintre* pclPrepare();

 private:
  void Forme(bool ellipse, int32_t gauche, int32_t haut, int32_t droite, int32_t bas, uint32_t couleurFond,
             uint32_t couleurContour);
};

#endif  // DRAW_CANVAS_DRAWING_PRIMITIVES_H_
