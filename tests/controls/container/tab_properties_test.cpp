// The tab control's and its panes' properties, read and written by number as the virtual machine does, without a
// window: what each keeps, the values it bounds or refuses, and where the ones it hands on arrive.
#include <gtest/gtest.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "controls/container/tab_style.h"
#include "core/colours/colour.h"
#include "support/new_control.h"
#include "support/property_access.h"

namespace ox::test {
namespace {

class TabProperties : public ::testing::Test {
 protected:
  void SetUp() override { tab = static_cast<CChampOnglet*>(NewControl(kTabType)); }
  void TearDown() override {
    if (tab) tab->nLibereReference();
  }
  CChampOnglet* tab = nullptr;
};

// Each step writes a value and reads back what the tab keeps: integers and switches as integers, names as texts.
TEST_F(TabProperties, EachPropertyReadsBackWhatItKeeps) {
  ASSERT_NE(tab, nullptr);
  struct Step {
    Property property;
    CValeur given;
    int32_t number;  // read back as an integer unless a text is expected
    const wchar_t* text = nullptr;
  };
  const std::vector<Step> steps = {
      // The strip image's states stay within 1 to 5.
      {Property::ImageStateCount, CValeur(3), 3},
      {Property::ImageStateCount, CValeur(0), 1},
      {Property::ImageStateCount, CValeur(9), 5},
      // The longest a header may be; a negative length is none.
      {Property::MaximumTabLength, CValeur(120), 120},
      {Property::MaximumTabLength, CValeur(-4), 0},
      // The dynamic panes' options.
      {Property::DynamicMode, CValeur(1), 1},
      {Property::ClosablePanes, CValeur(1), 1},
      {Property::ClosablePanes, CValeur(0), 0},
      {Property::NewPaneOffered, CValeur(1), 1},
      {Property::PaneOption281, CValeur(1), 1},
      {Property::SaveConfiguration, CValeur(1), 1},
      {Property::SaveConfiguration, CValeur(0), 0},
      {Property::DynamicMode, CValeur(0), 0},
      {Property::NewPaneWindow, CValeur(L"WIN_Page"), 0, L"WIN_Page"},
      {Property::NewPaneCaption, CValeur(L"New page"), 0, L"New page"},
      {Property::Image, CValeur(L"strip.png"), 0, L"strip.png"},
      // The strip's colour code: a colour, then the code of the control's own colour.
      {Property::Colour323, CValeur(0x123456), 0x123456},
      {Property::Colour323, CValeur(int32_t(kTabColourFromNextLevel)), int32_t(kTabColourFromNextLevel)},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "property " << int(step.property));
    Set(*tab, step.property, step.given);
    const CValeur read = Get(*tab, step.property);
    if (step.text)
      EXPECT_EQ(Text(read), step.text);
    else
      EXPECT_EQ(nValeurEntier(read), step.number);
  }
}

TEST_F(TabProperties, TheStripColourIsKeptInTheStyleAndStartsAsTheControlsOwn) {
  EXPECT_EQ(uint32_t(nValeurEntier(Get(*tab, Property::Colour323))), kTabColourFromNextLevel);
  Set(*tab, Property::Colour323, CValeur(0x00FF00));
  EXPECT_EQ(tab->pclGetStyleOnglet()->nCouleurFondHeritee, 0x00FF00u);
}

// Bit 0x40 of the option word is the uneven widths of the headers; the other bits are the control layer's.
TEST_F(TabProperties, TheOptionWordCarriesTheUnevenWidths) {
  Set(*tab, Property::Options, CValeur(0));
  EXPECT_EQ(nValeurEntier(Get(*tab, Property::Options)) & kTabOptionUnevenWidths, 0);
  Set(*tab, Property::Options, CValeur(int32_t(kTabOptionUnevenWidths)));
  EXPECT_EQ(nValeurEntier(Get(*tab, Property::Options)) & kTabOptionUnevenWidths, int32_t(kTabOptionUnevenWidths));
}

// Switching the dynamic mode on gives the headers their room for a close cross when they had no margin.
TEST_F(TabProperties, TheDynamicModeGivesTheHeadersAMarginWhenTheyHaveNone) {
  ASSERT_EQ(tab->nMargeOnglet(), 0);
  Set(*tab, Property::DynamicMode, CValeur(1));
  EXPECT_EQ(tab->nMargeOnglet(), kTabMarginDynamic);
}

// Without a value of its own the tab answers whether it has a pane; a stored value wins.
TEST_F(TabProperties, TheUserValueIsWhetherThereIsAPaneUntilOneIsStored) {
  EXPECT_FALSE(bValeurBooleen(Get(*tab, Property::UserValue)));
  AddPaneWithButtons(*tab, 0);
  EXPECT_TRUE(bValeurBooleen(Get(*tab, Property::UserValue)));
  Set(*tab, Property::UserValue, CValeur(L"kept"));
  EXPECT_EQ(Text(Get(*tab, Property::UserValue)), L"kept");
}

// The mark goes to every control of every pane, and the tab answers whether one carries it.
TEST_F(TabProperties, TheMarkReachesTheControlsOfEveryPane) {
  CChampVolet* first = AddPaneWithButtons(*tab, 2);
  CChampVolet* second = AddPaneWithButtons(*tab, 1);
  EXPECT_FALSE(bValeurBooleen(Get(*tab, Property::Checked)));
  Set(*tab, Property::Checked, CValeur(1));
  EXPECT_TRUE(first->bUnChampMarque());
  EXPECT_TRUE(second->bUnChampMarque());
  EXPECT_TRUE(bValeurBooleen(Get(*tab, Property::Checked)));
  Set(*tab, Property::Checked, CValeur(0));
  EXPECT_FALSE(bValeurBooleen(Get(*tab, Property::Checked)));
}

// A pane's colours: -3 is the colour it had when its window was made (none yet here), -2 the 3D face; a caption
// colour of none of its own reads as the code of the next level's colour, a default one as -1.
TEST_F(TabProperties, APanesColoursReadAsTheProgramGaveThem) {
  CChampVolet* pane = AddPaneWithButtons(*tab, 0);
  EXPECT_EQ(uint32_t(nValeurEntier(Get(*pane, Property::TextColour))), kCouleurDefaut2);
  struct Case {
    Property property;
    int32_t given;
    int32_t read;
  };
  for (const Case& c : {Case{Property::BackgroundColour, 0x0000FF, 0x0000FF},
                        Case{Property::BackgroundColour, kTabPaneColourInitial, kTabPaneColourDefault},
                        Case{Property::BackgroundColour, int32_t(kCouleurDefaut), kTabPaneColourDefault},
                        Case{Property::TextColour, 0x00FF00, 0x00FF00},
                        Case{Property::TextColour, int32_t(kSansCouleur), kTabPaneColourDefault}}) {
    SCOPED_TRACE(testing::Message() << "property " << int(c.property) << " given " << c.given);
    Set(*pane, c.property, CValeur(c.given));
    EXPECT_EQ(nValeurEntier(Get(*pane, c.property)), c.read);
  }
  Set(*pane, Property::BackgroundColour, CValeur(kTabPaneColourFace));
  EXPECT_EQ(pane->nGetCouleurFond(), kCouleur3DFace);
}

// A pane's state, initial state and visibility: refused values change nothing.
TEST_F(TabProperties, APanesStatesKeepOnlyTheValuesTheyTake) {
  AddPaneWithButtons(*tab, 0);
  CChampVolet* pane = AddPaneWithButtons(*tab, 0);
  struct Case {
    Property property;
    int32_t given;
    int32_t read;
  };
  for (const Case& c :
       {Case{Property::InitialState, 1, 1}, Case{Property::InitialState, 3, 1}, Case{Property::InitialState, 5, 1},
        Case{Property::InitialState, 0, 0}, Case{Property::State, 4, 4}, Case{Property::State, 7, 4},
        Case{Property::State, 0, 0}, Case{Property::InitialVisible, 0, 0}, Case{Property::InitialVisible, 1, 1},
        Case{Property::Visible, 0, 0}, Case{Property::Visible, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "property " << int(c.property) << " given " << c.given);
    Set(*pane, c.property, CValeur(c.given));
    EXPECT_EQ(nValeurEntier(Get(*pane, c.property)), c.read);
  }
  // State 2 hides the pane; the show bit shows it first and applies the rest.
  Set(*pane, Property::State, CValeur(2));
  EXPECT_FALSE(bValeurBooleen(Get(*pane, Property::Visible)));
  Set(*pane, Property::State, CValeur(int32_t(kPaneStateShowBit) | 1));
  EXPECT_TRUE(bValeurBooleen(Get(*pane, Property::Visible)));
  EXPECT_EQ(nValeurEntier(Get(*pane, Property::State)), 1);
}

// A pane's texts: the alias takes no point, and its name is the tab's with its number, which cannot be written.
TEST_F(TabProperties, APanesTextsAndItsName) {
  CChampVolet* pane = AddPaneWithButtons(*tab, 0);
  Set(*pane, Property::Caption, CValeur(L"Orders"));
  EXPECT_EQ(Text(Get(*pane, Property::Caption)), L"Orders");
  Set(*pane, Property::Tooltip, CValeur(L"The orders of the day"));
  EXPECT_EQ(Text(Get(*pane, Property::Tooltip)), L"The orders of the day");
  Set(*pane, Property::Text67, CValeur(L"by.day"));
  EXPECT_EQ(Text(Get(*pane, Property::Text67)), L"by_day");
  Set(*pane, Property::Image, CValeur(L"orders.png"));
  EXPECT_EQ(Text(Get(*pane, Property::Image)), L"orders.png");
  const std::wstring name = Text(Get(*pane, Property::Name));
  CValeur other(L"Other");
  EXPECT_FALSE(pane->bSetProprieteParId(Property::Name, other, nullptr));
  EXPECT_EQ(Text(Get(*pane, Property::Name)), name);
}

}  // namespace
}  // namespace ox::test
