// A memory bitmap and the host's drawing module, loaded from the stand-in host at run time, for the frame
// tests; and the helpers that build records by hand.
#pragma once

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <utility>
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

// The host's drawing module with the flags that each picture was made with noted: `Source` stands in for the
// library's module lookup (`RemplaceSourceModuleDessin`).
class NotedPictures final : public IFabriquePeintre {
 public:
  void OXSTDCALL Libere() override {}
  IPeintre* OXSTDCALL pclCreePeintre(HDC hdc, uint32_t flags) override {
    return WithHost([&](IFabriquePeintre& host) { return host.pclCreePeintre(hdc, flags); });
  }
  IPeintre* OXSTDCALL pclCreePeintreDouble(HDC hdc, HDC hdc2, uint32_t flags) override {
    return WithHost([&](IFabriquePeintre& host) { return host.pclCreePeintreDouble(hdc, hdc2, flags); });
  }
  IImagePeintre* OXSTDCALL pclCreeImage(uint32_t flags) override {
    made.push_back(flags);
    return WithHost([&](IFabriquePeintre& host) { return host.pclCreeImage(flags); });
  }
  IClasseElement* OXSTDCALL pclGetClasse(const wchar_t* key, int32_t zero) override {
    return WithHost([&](IFabriquePeintre& host) { return host.pclGetClasse(key, zero); });
  }

  static IFabriquePeintre* Source() { return &noted; }
  static NotedPictures noted;
  std::vector<uint32_t> made;

 private:
  template <typename F>
  static auto WithHost(F call) -> decltype(call(std::declval<IFabriquePeintre&>())) {
    IFabriquePeintre* host = HostDrawingModule();
    if (!host) return nullptr;
    auto result = call(*host);
    host->Libere();
    return result;
  }
};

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
