// The object that a font description, text style or style element asks for its resolution: the control
// that owns it, or a window.
#ifndef DRAW_FONTS_DPI_SOURCE_H_
#define DRAW_FONTS_DPI_SOURCE_H_

#include <stdint.h>

namespace ox {
constexpr int32_t kDpiReference = 96;
constexpr int32_t kDpiDoubleSize = 192;
constexpr int32_t kZoomReference = 100;
// Code page answer of a source that has none of its own.
constexpr int32_t kPageCodeInconnue = -1;
}  // namespace ox

class CTableImagesFenetre;

// A resolution source. `bGereEchelle` answers true when the source scales fonts itself: its fonts are then
// neither scaled by DPI nor given substitute faces.
class CSourceDPI {
 public:
  virtual int32_t nGetDPI(int32_t reserve = 0) const = 0;
  // The code page of the texts that the source shows, or kPageCodeInconnue.
  virtual int32_t nGetPageCode() const { return ox::kPageCodeInconnue; }
  virtual bool bGereEchelle(int32_t reserve = 0) const = 0;
  // True when records written for this source carry the double-size mark of their fonts.
  virtual bool bMarqueEchelle() const { return false; }
  // The table of the pictures that the source's marked-up texts show (its window's), or null.
  virtual CTableImagesFenetre* pclGetTableImages() const { return nullptr; }
  // Whether those pictures are drawn scaled to the source's resolution (its window asks for it).
  virtual bool bImagesALEchelle() const { return false; }
  // The image loader of the source's window runtime, or null (the application's runtime then answers).
  virtual void* pclGetChargeurImage() const { return nullptr; }

 protected:
  ~CSourceDPI() = default;
};

// The DPI of a source, 96 for none.
int32_t nDPIDeSource(const CSourceDPI* source);
// The source scales fonts itself and shows them at 192 DPI: its records are stored at double size.
bool bSourceDoubleTaille(const CSourceDPI* source);

#endif  // DRAW_FONTS_DPI_SOURCE_H_
