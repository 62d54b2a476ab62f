// Decoding and encoding of picture files through GDI+: the bytes of a PNG, GIF, JPEG, BMP, ICO or TIFF file
// become one surface per frame (the frames of an animated GIF, the pages of a TIFF) with their delays; a
// surface becomes the bytes of a file of a format.
#ifndef OX220VM_DRAWING_PICTURE_CODEC_H
#define OX220VM_DRAWING_PICTURE_CODEC_H

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "surface.h"

namespace ox::host {

// What a decoder gives: the frames, their delays and the format name.
struct DecodedPicture {
  std::vector<std::unique_ptr<Surface>> frames;
  std::vector<int32_t> delays;  // milliseconds per frame, for animated pictures
  // The frames follow one another in time (an animated GIF); other frames are pages or an icon's sizes.
  bool animated = false;
  std::wstring format;      // "PNG", "GIF", ...
  int32_t orientation = 0;  // the EXIF orientation tag (a JPEG's APP1 or a PNG's eXIf chunk), 0 without one
};

// The EXIF orientation tag of a JPEG or PNG file's bytes, 0 when it has none.
int32_t ExifOrientation(const void* bytes, size_t size);

// The picture of a file's bytes; false (and nothing changed) when the bytes are no picture GDI+ decodes.
bool DecodePicture(const void* bytes, size_t size, DecodedPicture* picture);
// The picture of a bitmap (a DIB section or a device-dependent bitmap); false when it cannot be read.
bool DecodeBitmap(HBITMAP bitmap, DecodedPicture* picture);

enum class PictureFileFormat { kBmp, kPng, kJpeg, kGif };
// The bytes of a picture file of the format; false when GDI+ cannot write it.
bool EncodePicture(const Surface& surface, PictureFileFormat format, std::vector<uint8_t>* bytes);

}  // namespace ox::host

#endif  // OX220VM_DRAWING_PICTURE_CODEC_H
