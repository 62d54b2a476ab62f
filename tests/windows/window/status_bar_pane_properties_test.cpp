// A status bar pane's properties read and written by number as the virtual machine does, before the pane has a bar.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/property_not_implemented.h"
#include "core/colours/colour.h"
#include "support/property_access.h"
#include "windows/message_bar/status_bar_pane.h"

namespace ox::test {
namespace {

class PaneProperties : public ::testing::Test {
 protected:
  void TearDown() override { pane->nLibereReference(); }
  CValeur Get(Property p) { return test::Get(*pane, p); }
  void Set(Property p, CValeur value) { test::Set(*pane, p, value); }
  CCaseBarreEtat* pane = new CCaseBarreEtat();
};

TEST_F(PaneProperties, EachPropertyReadsBackWhatItKeeps) {
  const ReadBack steps[] = {
      {Property::Caption, CValeur(L"Ready"), 0, L"Ready"},
      {Property::Value, CValeur(L"Saved"), 0, L"Saved"},
      // Without a window the width is taken as an integer; it is never negative.
      {Property::Width, CValeur(140), 140},
      {Property::Width, CValeur(-5), 0},
      {Property::TextColour, CValeur(int32_t(RGB(10, 20, 30))), int32_t(RGB(10, 20, 30))},
      {Property::BackgroundColour, CValeur(int32_t(RGB(200, 210, 220))), int32_t(RGB(200, 210, 220))},
      {Property::HorizontalAlignment, CValeur(2), 2},
      {Property::InitialWidth, CValeur(75), 75},
      {Property::UserValue, CValeur(L"Welcome"), 0, L"Welcome"},
      {Property::Image, CValeur(L"disk.png"), 0, L"disk.png"},
      {Property::Visible, CValeur(0), 0},
      {Property::Visible, CValeur(1), 1},
      {Property::InitialVisible, CValeur(0), 0},
      // A negative weight is ignored.
      {Property::WidthRate, CValeur(3), 3},
      {Property::WidthRate, CValeur(-1), 3},
      {Property::WidthRate, CValeur(0), 0},
  };
  ExpectEachReadsBack(*pane, steps);
  // The text is one, under both numbers; the initial text is apart from it.
  EXPECT_EQ(Text(Get(Property::Caption)), L"Saved");
  // The text colour and the background colour are kept apart.
  EXPECT_EQ(nValeurEntier(Get(Property::TextColour)), int32_t(RGB(10, 20, 30)));
}

// -3 takes the description's colour, -2 the face shade, which reads as the colour it stands for.
TEST_F(PaneProperties, ColoursReadAsRgbAndTakeTheDescriptionsOrTheFaceShade) {
  pane->nCouleurTexteDescription = RGB(1, 2, 3);
  pane->nCouleurFondDescription = RGB(4, 5, 6);
  Set(Property::TextColour, CValeur(-3));
  Set(Property::BackgroundColour, CValeur(-3));
  EXPECT_EQ(nValeurEntier(Get(Property::TextColour)), int32_t(RGB(1, 2, 3)));
  EXPECT_EQ(nValeurEntier(Get(Property::BackgroundColour)), int32_t(RGB(4, 5, 6)));
  Set(Property::BackgroundColour, CValeur(-2));
  EXPECT_EQ(nValeurEntier(Get(Property::BackgroundColour)), int32_t(nCouleurRGB(kCouleur3DFace)));
  EXPECT_EQ(nValeurEntier(Get(Property::TextColour)), int32_t(RGB(1, 2, 3)));
}

// The type reads 40002 and cannot be written.
TEST_F(PaneProperties, TheTypeIsReadOnly) {
  EXPECT_EQ(nValeurEntier(Get(Property::Type)), 40002);
  CValeur value(5);
  EXPECT_THROW(pane->SetProprieteParId(Property::Type, value), CXPropNomImplemente);
}

}  // namespace
}  // namespace ox::test
