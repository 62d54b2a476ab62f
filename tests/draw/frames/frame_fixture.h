// A memory bitmap and the host's drawing module, loaded from the stand-in host at run time, for the frame
// tests; and the helpers that build records by hand.
#pragma once

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <ox220obj/drawing_module.h>
#include <ox220obj/model_module.h>
#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "core/streams/memory_stream.h"
#include "draw/fonts/dpi_source.h"
#include "support/memory_bitmap.h"

namespace ox::test {

using Bitmap = MemoryBitmap;

// The drawing module of the stand-in host, or null when it cannot be loaded.
IFabriquePeintre* HostDrawingModule();
// The model module of the stand-in host, or null when it cannot be loaded.
IModuleModele* HostModelModule();

// A bitmap with a painter of the host on it; the test is skipped without the host.
class PainterTest : public ::testing::Test {
 protected:
  PainterTest();
  ~PainterTest() override;
  // A picture of the size, painted by the callback through the picture's painter.
  IImagePeintre* Picture(int width, int height, const std::function<void(IPeintre*)>& paint);

  Bitmap bitmap{400, 300};
  IPeintre* painter = nullptr;
  std::vector<IImagePeintre*> pictures;
};

// A resolution source of a chosen DPI that leaves the scaling of fonts to them.
class Resolution final : public CSourceDPI {
 public:
  explicit Resolution(int dpi) : dpi_(dpi) {}
  int32_t nGetDPI(int32_t) const override { return dpi_; }
  bool bGereEchelle(int32_t) const override { return false; }

 private:
  int dpi_;
};

using Words = std::vector<uint32_t>;
void Append(CFluxMemoire& stream, const Words& words);
std::vector<uint8_t> Bytes(const CFluxMemoire& stream);
// The error number that the action raised, 0 for none.
uint32_t ErrorOf(const std::function<void()>& action);

}  // namespace ox::test
