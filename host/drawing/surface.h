// A surface of the drawing module: the pixels of one picture frame, as a top-down 32-bit DIB section with
// premultiplied alpha, which both GDI (AlphaBlend, through its own memory device context) and GDI+ (a bitmap
// over the same bits) read and write.
#ifndef OX220VM_DRAWING_SURFACE_H
#define OX220VM_DRAWING_SURFACE_H

#include <windows.h>

#include <stdint.h>

#include <memory>

#include "gdi_holders.h"

namespace ox::host {

// The pixels of one frame (see above).
class Surface {
 public:
  // A transparent surface of the size, or null when it cannot be made (empty or too large).
  static std::unique_ptr<Surface> Make(int width, int height);

  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint32_t* Bits() const { return bits_; }
  uint32_t& Pixel(int x, int y) const { return bits_[static_cast<size_t>(y) * width_ + x]; }
  HBITMAP Bitmap() const { return bitmap_.get(); }
  // The memory device context that holds the bitmap, made at the first request and kept.
  HDC Dc();
  // The memory device context when it has been made, else null.
  HDC DcIfMade() const { return dc_.get(); }
  // Whether a device context is the memory device context of a live surface.
  static bool IsSurfaceDc(HDC dc);
  // Whether the frame came with an alpha channel; a surface without one is drawn with the colour key.
  bool HasAlpha() const { return hasAlpha_; }
  void SetHasAlpha(bool hasAlpha) { hasAlpha_ = hasAlpha; }
  // The bits per pixel of the file's frame that the surface was decoded from; 32 for a surface made here.
  int SourceBits() const { return sourceBits_; }
  void SetSourceBits(int bits) { sourceBits_ = bits; }
  // A copy of a zone of the surface (clipped to it), or null when the zone is empty.
  std::unique_ptr<Surface> Copy(const RECT& zone) const;

 private:
  Surface() = default;

  int width_ = 0;
  int height_ = 0;
  uint32_t* bits_ = nullptr;
  bool hasAlpha_ = true;
  int sourceBits_ = 32;
  OwnedBitmap bitmap_;
  MemoryDc dc_;
  HGDIOBJ previousBitmap_ = nullptr;
};

}  // namespace ox::host

#endif  // OX220VM_DRAWING_SURFACE_H
