// A memory bitmap to draw into with the host's drawing module, obtained as the library obtains it, and the
// records and picture files that the tests hand to it.
#pragma once

#include <windows.h>

#include <stdint.h>
#include <stdlib.h>

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/drawing_module.h>
#include <ox220obj/image_parameters.h>
#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "support/memory_bitmap.h"

namespace ox::host::test {

using Bitmap = ox::test::MemoryBitmap;

// The drawing module, asked of the module service with its key and numbers.
IFabriquePeintre* DrawingModule();

DescStylo Pen(COLORREF colour, int width = 1, uint8_t alpha = 255, uint32_t style = 0);
DescBrosse Brush(COLORREF colour, uint8_t alpha = 255);

// Display parameters as the library keeps them, with their defaults.
class Parameters final : public IParamImage {
 public:
  uint32_t options = 1;
  int32_t genre = 2, across = 1, down = 1, current = 0;
  uint32_t transparent = 0x00FF00FF;
  double scaleX = 1.0, scaleY = 1.0;

  void OXTHISCALL Reserve() override {}
  int32_t OXTHISCALL nAjouteReference() override { return 0; }
  int32_t OXTHISCALL nLibere() override { return 0; }
  IParamImage* OXTHISCALL pclGetParam() override { return this; }
  void OXTHISCALL SetOptions(uint32_t n) override { options = n; }
  uint32_t OXTHISCALL nGetOptions() override { return options; }
  int32_t OXTHISCALL SetGenre(int32_t n) override { return genre = n; }
  int32_t OXTHISCALL nGetGenre() override { return genre; }
  void OXTHISCALL SetNombreDessins(int32_t x, int32_t y) override { across = x, down = y, current = 0; }
  int32_t OXTHISCALL nGetDessinsX() override { return across; }
  int32_t OXTHISCALL nGetDessinsY() override { return down; }
  int32_t OXTHISCALL nGetReglageA() override { return 0; }
  int32_t OXTHISCALL SetReglageA(int32_t n) override { return n; }
  int32_t OXTHISCALL SetDessinCourant(int32_t n) override {
    const int32_t previous = current + 1;
    current = n - 1 < 0 ? 0 : n - 1;
    return previous;
  }
  int32_t OXTHISCALL nGetDessinCourant() override { return current; }
  int32_t OXTHISCALL SetReglageB(int32_t n) override { return n; }
  int32_t OXTHISCALL nGetReglageB() override { return 0; }
  void OXTHISCALL SetOrigine(PointPeintre) override {}
  void OXTHISCALL GetOrigine(PointPeintre* origin) override { *origin = {0, 0}; }
  int32_t OXTHISCALL SetEtendueX(int32_t n) override { return n; }
  int32_t OXTHISCALL SetEtendueY(int32_t n) override { return n; }
  int32_t OXTHISCALL nGetEtendueX() override { return 0; }
  int32_t OXTHISCALL nGetEtendueY() override { return 0; }
  OXBOOL OXTHISCALL bModeParticulier() override { return 0; }
  uint32_t OXTHISCALL SetCouleurTransparente(uint32_t n) override { return transparent = n; }
  void OXTHISCALL GetCouleurTransparente(uint32_t* colour) override { *colour = transparent; }
  void OXTHISCALL SetEchelle(double x, double y) override { scaleX = x, scaleY = y; }
  void OXTHISCALL SetPaireC(int32_t, int32_t) override {}
  int32_t OXTHISCALL nGetReglageD() override { return 10; }
  int32_t OXTHISCALL SetReglageD(int32_t n) override { return n; }
  int32_t OXTHISCALL nGetReglageE() override { return 1; }
  int32_t OXTHISCALL SetReglageE(int32_t n) override { return n; }
  int32_t OXTHISCALL nGetReglageF() override { return 0; }
  int32_t OXTHISCALL SetReglageF(int32_t n) override { return n; }
  int32_t OXTHISCALL nGetReglageG() override { return 0; }
  int32_t OXTHISCALL SetReglageG(int32_t n) override { return n; }
  void OXTHISCALL GetEchelle(double* x, double* y) override { *x = scaleX, *y = scaleY; }
  int32_t OXTHISCALL nGetReglageH() override { return 0; }
  int32_t OXTHISCALL SetReglageH(int32_t n) override { return n; }
  int32_t OXTHISCALL nGetPaireC1() override { return 0; }
  int32_t OXTHISCALL nGetPaireC2() override { return 0; }
  int32_t OXTHISCALL nLibereImplementation() override { return 0; }
};

// Picture files made for the tests: a PNG of `width` x `height` whose pixels `pixel(x, y)` gives as 0xAARRGGBB,
// a 24-bit BMP of the same, and a GIF of single-colour frames (0x00RRGGBB each).
std::vector<uint8_t> MakePng(int width, int height, uint32_t (*pixel)(int x, int y));
std::vector<uint8_t> MakeBmp24(int width, int height, uint32_t (*pixel)(int x, int y));
// Each frame shows for its entry of `hundredths` (in hundredths of a second; 5 for a frame without one).
std::vector<uint8_t> MakeGif(int width, int height, const std::vector<uint32_t>& frameColours,
                             const std::vector<uint16_t>& hundredths = {});
// An icon file of square images stored as PNGs: one of each side given, in its colour (0xAARRGGBB).
std::vector<uint8_t> MakeIcon(const std::vector<std::pair<int, uint32_t>>& sizes);

// Holds a counted object of the drawing module and releases it.
template <typename Object>
class Held {
 public:
  explicit Held(Object* object) : object_(object) {}
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    if (object_ != nullptr) object_->nLibere();
  }
  Object* operator->() const { return object_; }
  Object* get() const { return object_; }

 private:
  Object* object_;
};

// A drawing test: a bitmap, a painter on it, and the leak check of the host's drawing objects.
class DrawingTest : public ::testing::Test {
 protected:
  DrawingTest();
  ~DrawingTest() override;
  // A picture of the module loaded from bytes, held by the test.
  IImagePeintre* PictureOf(const std::vector<uint8_t>& bytes);

  Bitmap bitmap{200, 120};
  IPeintre* painter = nullptr;
  std::vector<IImagePeintre*> pictures;
};

// A byte buffer as the library's, into which a model or a picture saves itself.
class Buffer final : public ITampon {
 public:
  Buffer() { pDonnees = nullptr, nTaille = 0; }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer() { free(pDonnees); }
  void OXTHISCALL Detruit(uint32_t) override {}
  void OXTHISCALL Alloue(uint32_t size) override {
    if (size == nTaille) return;
    free(pDonnees);
    nTaille = size;
    pDonnees = size != 0 ? malloc(size) : nullptr;
  }
};

}  // namespace ox::host::test
