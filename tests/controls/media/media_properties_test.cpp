// The image family's own properties read and written by number as the virtual machine does, without a window: the
// indeterminate gauge's strip, the bar code's caption and the image's source rectangle.
#include <gtest/gtest.h>

#include <stdint.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/media/barcode/barcode.h"
#include "controls/media/image/image.h"
#include "controls/media/indeterminate_gauge/indeterminate_gauge.h"
#include "support/new_control.h"
#include "support/property_access.h"

namespace ox::test {
namespace {

TEST(IndeterminateGaugeProperties, TheStripsNameReadsBackAndEmptiesAgain) {
  CChamp* gauge = NewControl(kIndeterminateGaugeType);
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(Text(Get(*gauge, Property::Image)), L"");
  for (const wchar_t* name : {L"strip.png", L"", L"other.bmp"}) {
    Set(*gauge, Property::Image, CValeur(name));
    EXPECT_EQ(Text(Get(*gauge, Property::Image)), name);
  }
  gauge->nLibereReference();
}

// A bar code's caption is text beside its symbol, not a picture to load: it reads back and leaves the value encoded.
TEST(BarcodeProperties, TheCaptionIsTextAndLeavesTheValue) {
  CChamp* code = NewControl(kBarcodeType);
  ASSERT_NE(code, nullptr);
  Set(*code, Property::Value, CValeur(L"4006381333931"));
  for (const wchar_t* caption : {L"Item code", L""}) {
    Set(*code, Property::Caption, CValeur(caption));
    EXPECT_EQ(Text(Get(*code, Property::Caption)), caption);
    EXPECT_EQ(Text(Get(*code, Property::Value)), L"4006381333931");
  }
  code->nLibereReference();
}

TEST(ImageProperties, TheSourceHeightTakesMinusOneAndAboveAndRefusesLess) {
  CChamp* image = NewControl(kImageType);
  ASSERT_NE(image, nullptr);
  for (int32_t height : {-1, 0, 48}) {
    Set(*image, Property::SourceHeight, CValeur(height));
    EXPECT_EQ(nValeurEntier(Get(*image, Property::SourceHeight)), height);
  }
  CValeur below(-2);
  EXPECT_FALSE(image->bSetProprieteParId(Property::SourceHeight, below, nullptr));
  EXPECT_EQ(nValeurEntier(Get(*image, Property::SourceHeight)), 48) << "a refused height keeps the last one";
  image->nLibereReference();
}

}  // namespace
}  // namespace ox::test
