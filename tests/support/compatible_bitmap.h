// A bitmap of the screen's own format selected into a memory device context, for a test that draws as a window
// would and reads the pixels back with GetPixel. (MemoryBitmap is the 32-bit DIB whose words a test reads
// directly.)
#ifndef SUPPORT_COMPATIBLE_BITMAP_H_
#define SUPPORT_COMPATIBLE_BITMAP_H_

#include <windows.h>

#include "support/holders.h"

namespace ox::test {

class CompatibleBitmap {
 public:
  CompatibleBitmap(int width, int height) : CompatibleBitmap(WindowDc(nullptr), width, height) {}
  CompatibleBitmap(const CompatibleBitmap&) = delete;
  CompatibleBitmap& operator=(const CompatibleBitmap&) = delete;

  HDC Dc() const { return dc_.get(); }

 private:
  CompatibleBitmap(const WindowDc& screen, int width, int height)
      : dc_(CreateCompatibleDC(screen.get())),
        bitmap_(CreateCompatibleBitmap(screen.get(), width, height)),
        selected_(dc_.get(), bitmap_.get()) {}

  MemoryDc dc_;
  GdiObject<HBITMAP> bitmap_;
  ScopedSelect selected_;
};

}  // namespace ox::test

#endif  // SUPPORT_COMPATIBLE_BITMAP_H_
