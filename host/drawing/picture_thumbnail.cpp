// Thumbnails of a picture: the current frame laid out in a box on a colour that stands for transparency, resampled
// once, so that a list of pictures draws each cell from a small image of the box's size.
#include <math.h>

#include <algorithm>
#include <memory>

#include <ox220obj/image_parameters.h>

#include "colour_codes.h"
#include "gdiplus_runtime.h"
#include "picture.h"
#include "picture_layout.h"

namespace ox::host {
namespace {

// From this quality byte on, the picture is resampled smoothly; below it, each pixel takes the nearest one.
constexpr int32_t kSmoothQuality = 128;

// A colour as a pixel of a surface: opaque, blue in the low byte.
uint32_t OpaquePixel(COLORREF colour) {
  return 0xFF000000u | (uint32_t(GetRValue(colour)) << 16) | (uint32_t(GetGValue(colour)) << 8) | GetBValue(colour);
}

}  // namespace

IImagePeintre* PictureCompanion::pclCreeVignette(int32_t width, int32_t height, uint32_t transparent) {
  Surface* frame = picture_.CurrentSurface();
  if (frame == nullptr || width <= 0 || height <= 0 || !GdiplusReady()) return nullptr;
  const uint32_t options = parameters_ != nullptr ? parameters_->nGetOptions() : kModeFitCentred;
  const double scale = picture_.Scale() > 0 ? picture_.Scale() : 1.0;
  const RECT box{0, 0, width, height};
  const PictureLayout layout = LayOutPicture(options, frame->Width() / scale, frame->Height() / scale, box);

  auto* thumbnail = new Picture;
  Surface* pixels = thumbnail->bCreeSurface(width, height) ? thumbnail->CurrentSurface() : nullptr;
  if (pixels == nullptr) {
    thumbnail->nLibere();
    return nullptr;
  }
  // The box on the colour first: the picture's transparent pixels and what it leaves of the box show it.
  const std::optional<COLORREF> key = ResolveColour(transparent);
  const uint32_t background = key ? OpaquePixel(*key) : 0;
  std::fill(pixels->Bits(), pixels->Bits() + static_cast<size_t>(width) * height, background);
  {
    GdiFlush();
    Gdiplus::Bitmap source(frame->Width(), frame->Height(), frame->Width() * 4, PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(frame->Bits()));
    Gdiplus::Bitmap target(width, height, width * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels->Bits()));
    Gdiplus::Graphics graphics(&target);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics.SetInterpolationMode(quality_ >= kSmoothQuality ? Gdiplus::InterpolationModeHighQualityBicubic
                                                             : Gdiplus::InterpolationModeNearestNeighbor);
    Gdiplus::ImageAttributes attributes;
    attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);  // no dark seam at the edges
    const RECT& at = layout.destination;
    const LONG tileWidth = at.right - at.left, tileHeight = at.bottom - at.top;
    if (tileWidth > 0 && tileHeight > 0) {
      // One place, or tiles across and down the box from it.
      const LONG fromX = layout.tiled ? at.left - ((at.left + tileWidth - 1) / tileWidth) * tileWidth : at.left;
      const LONG fromY = layout.tiled ? at.top - ((at.top + tileHeight - 1) / tileHeight) * tileHeight : at.top;
      for (LONG y = fromY; y < (layout.tiled ? height : fromY + 1); y += tileHeight)
        for (LONG x = fromX; x < (layout.tiled ? width : fromX + 1); x += tileWidth)
          graphics.DrawImage(&source, Gdiplus::Rect(x, y, tileWidth, tileHeight), 0, 0, frame->Width(), frame->Height(),
                             Gdiplus::UnitPixel, &attributes);
    }
  }
  // The pixels left of the colour become transparent.
  if (key) {
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i)
      if (pixels->Bits()[i] == background) pixels->Bits()[i] = 0;
  }
  pixels->SetHasAlpha(true);
  return thumbnail;
}

}  // namespace ox::host
