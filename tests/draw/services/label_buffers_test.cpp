// A label's drawing buffers, remade only when the label's size changes.
#include "draw/services/label_buffers.h"

#include <gtest/gtest.h>

#include "core/system/owned_handle.h"

namespace {

// Buffers built on a fake owner take their sizes from it when Prepare runs, so the test can
// prepare, change the owner's fields and prepare again. An unchanged HDC after the second call
// shows that the buffers were kept.
class Label : public ox::LabelBufferOwner {
 public:
  SIZE TailleLibelle() override { return size; }
  SIZE TailleDescription() override { return description; }
  SIZE size = {40, 20};
  SIZE description = {30, 10};
};

TEST(LabelBuffers, RemadeOnlyWhenTheLabelsSizeChanges) {
  Label label;
  CTamponsLibelle buffers(label);
  const ox::WindowDc screenDc(nullptr);
  const HDC screen = screenDc.get();
  buffers.Prepare(screen);
  ASSERT_NE(buffers.premier.hDC, nullptr);
  ASSERT_NE(buffers.second.hDC, nullptr);
  EXPECT_EQ(buffers.premier.nLargeur, 40);
  EXPECT_EQ(buffers.second.nHauteur, 10);
  BITMAP bitmap = {};
  GetObjectW(buffers.second.hBitmap, sizeof bitmap, &bitmap);
  EXPECT_EQ(bitmap.bmBitsPixel, GetDeviceCaps(screen, BITSPIXEL));  // the device's depth, not monochrome
  const HDC first = buffers.premier.hDC;
  buffers.Prepare(screen);
  EXPECT_EQ(buffers.premier.hDC, first);
  // Both sizes change together: premier follows TailleLibelle to a width of 50, and the second
  // buffer's height follows TailleDescription from 10 to 12.
  label.size = {50, 20};
  label.description = {50, 12};
  buffers.Prepare(screen);
  EXPECT_EQ(buffers.premier.nLargeur, 50);
  EXPECT_EQ(buffers.nHauteurSeconde, 12);
}

}  // namespace
