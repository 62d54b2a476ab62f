/*
 * Creates, copies and destroys 32-bit pixel surfaces, and keeps one shared, locked set of the
 * memory device contexts they open. Dc adds a context on first use and the destructor removes it,
 * which is how IsSurfaceDc recognises one.
 */
#include "surface.h"

#include <string.h>

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace ox::host {
namespace {

// Larger pictures are refused rather than allocated: 16,384 pixels a side is beyond any control.
constexpr int kLargestSide = 16384;

// The memory device contexts of the live surfaces.
struct SurfaceDcs {
  std::mutex lock;
  std::unordered_set<HDC> dcs;
};

SurfaceDcs& TheDcs() {
  // Allocated once and never deleted, so a surface destroyed during static teardown still finds
  // the lock and the set.
  static auto* dcs = new SurfaceDcs;
  return *dcs;
}

}  // namespace

bool Surface::IsSurfaceDc(HDC dc) {
  SurfaceDcs& known = TheDcs();
  std::lock_guard guard(known.lock);
  return known.dcs.count(dc) != 0;
}

std::unique_ptr<Surface> Surface::Make(int width, int height) {
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return nullptr;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  OwnedBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || bits == nullptr) return nullptr;
  std::unique_ptr<Surface> surface(new Surface);
  surface->bitmap_ = std::move(bitmap);
  surface->bits_ = static_cast<uint32_t*>(bits);
  surface->width_ = width;
  surface->height_ = height;
  memset(bits, 0, static_cast<size_t>(width) * height * 4);
  return surface;
}

Surface::~Surface() {
  if (!dc_) return;
  // GDI does not delete a bitmap while it is selected into a device context, so the previous one
  // goes back first.
  SelectObject(dc_.get(), previousBitmap_);
  SurfaceDcs& known = TheDcs();
  std::lock_guard guard(known.lock);
  // Erased while the context still exists, since Windows may reuse the handle value after its
  // deletion.
  known.dcs.erase(dc_.get());
}

HDC Surface::Dc() {
  if (!dc_) {
    dc_ = MemoryDc(nullptr);
    if (dc_) {
      previousBitmap_ = SelectObject(dc_.get(), bitmap_.get());
      SurfaceDcs& known = TheDcs();
      std::lock_guard guard(known.lock);
      known.dcs.insert(dc_.get());
    }
  }
  GdiFlush();
  return dc_.get();
}

std::unique_ptr<Surface> Surface::Copy(const RECT& zone) const {
  // Clipping moves the origin too: a zone from -10 to 20 copies columns 0 to 19 of a wider
  // surface.
  const int left = std::max<int>(zone.left, 0), top = std::max<int>(zone.top, 0);
  const int right = std::min<int>(zone.right, width_), bottom = std::min<int>(zone.bottom, height_);
  if (right <= left || bottom <= top) return nullptr;
  std::unique_ptr<Surface> copy = Make(right - left, bottom - top);
  if (copy == nullptr) return nullptr;
  // GDI batches drawing, so pending calls must reach the bits before memcpy reads them.
  GdiFlush();
  for (int y = top; y < bottom; ++y) {
    memcpy(&copy->Pixel(0, y - top), &Pixel(left, y), static_cast<size_t>(right - left) * 4);
  }
  copy->hasAlpha_ = hasAlpha_;
  return copy;
}

}  // namespace ox::host
