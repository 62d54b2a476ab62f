// GDI+'s headers (which need min and max in their namespace) and the look-up of its encoders by MIME type. Header
// only: the drawing module, the gallery and the tests' support, which link none of each other, all write pictures
// through it.
#ifndef OX220VM_DRAWING_GDIPLUS_ENCODERS_H
#define OX220VM_DRAWING_GDIPLUS_ENCODERS_H

#include <windows.h>

#include <objbase.h>

#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include <stdint.h>
#include <wchar.h>

#include <vector>

namespace ox::host {

// The class of the encoder that writes the MIME type ("image/png"), once GDI+ runs; false when it has none or does
// not answer.
inline bool FindImageEncoder(const wchar_t* mimeType, CLSID* encoder) {
  UINT count = 0, size = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
  std::vector<uint8_t> buffer(size);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (wcscmp(codecs[i].MimeType, mimeType) == 0) {
      *encoder = codecs[i].Clsid;
      return true;
    }
  }
  return false;
}

}  // namespace ox::host

#endif  // OX220VM_DRAWING_GDIPLUS_ENCODERS_H
