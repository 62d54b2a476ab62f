// The plain container's properties read and written by number as the virtual machine does, without a window.
#include <gtest/gtest.h>

#include <stdint.h>

#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/container/collapsible_zone.h"
#include "controls/container/container_base.h"
#include "controls/container/internal_window.h"
#include "controls/container/toolbox.h"
#include "support/new_control.h"
#include "support/property_access.h"

namespace ox::test {
namespace {

using ContainerProperties = NewControlTest<CChampConteneurBase, kContainerBaseType>;

TEST_F(ContainerProperties, EachPropertyReadsBackWhatItKeeps) {
  ASSERT_NE(control, nullptr);
  const ReadBack steps[] = {
      {Property::Source, CValeur(L"CUSTOMER"), 0, L"CUSTOMER"},
      {Property::BrowseItem, CValeur(L"CUSTOMER.NAME"), 0, L"CUSTOMER.NAME"},
      // The display modes are 0 to 3; any other is ignored, a negative one too.
      {Property::BindingMode, CValeur(3), 3},
      {Property::BindingMode, CValeur(4), 3},
      {Property::BindingMode, CValeur(-1), 3},
      {Property::BindingMode, CValeur(1), 1},
      {Property::ModificationAllowed, CValeur(1), 1},
      {Property::ModificationAllowed, CValeur(0), 0},
      // The virtual size, the width in pixels as given.
      {Property::ContentWidthPixels, CValeur(640), 640},
      {Property::ContentHeight, CValeur(480), 480},
      {Property::ContentWidthPixels, CValeur(700), 700},
      {Property::Colour323, CValeur(0x123456), 0x123456},
  };
  ExpectEachReadsBack(*control, steps);
  // Writing one side of the virtual size keeps the other.
  EXPECT_EQ(nValeurEntier(Get(Property::ContentHeight)), 480);
}

// The container's value is its own while no window hears it.
TEST_F(ContainerProperties, TheValueIsKeptWithoutAWindow) {
  Set(Property::Value, CValeur(L"kept"));
  EXPECT_EQ(Text(Get(Property::Value)), L"kept");
}

// A size written before the container has its window is kept, and its reference grows with it, so the window
// opens at that size without taking the change for a growth of its owner.
TEST_F(ContainerProperties, ASizeWrittenBeforeTheWindowIsKeptWithItsReference) {
  ASSERT_EQ(control->hGetHwnd(), nullptr);
  control->SetTaille(120, 80);
  control->SetReferenceTaille(120, 80, 0);
  Set(Property::Width, CValeur(300));
  Set(Property::Height, CValeur(200));
  EXPECT_EQ(nValeurEntier(Get(Property::Width)), 300);
  EXPECT_EQ(nValeurEntier(Get(Property::Height)), 200);
  EXPECT_EQ(control->Geometrie().nLargeurReference, 300);
  EXPECT_EQ(control->Geometrie().nHauteurReference, 200);
}

// The mark goes to every child through the child's own setter.
TEST_F(ContainerProperties, TheMarkReachesEveryChild) {
  for (int i = 0; i < 2; ++i) {
    CChamp* button = NewControl(nIdType(ControlType::Button));
    control->Conteneur().AjouteChamp(button, 0);
    button->nLibereReference();
  }
  ASSERT_FALSE(control->Conteneur().bUnEnfantMarque());
  Set(Property::Checked, CValeur(1));
  EXPECT_TRUE(control->Conteneur().bUnEnfantMarque());
  Set(Property::Checked, CValeur(0));
  EXPECT_FALSE(control->Conteneur().bUnEnfantMarque());
}

// The toolbox's header picture, a pane's picture and visibility, the collapsible zone's initial state and the
// internal window's returned value, read and written by number without a window.
TEST(ContainerFamilyProperties, EachReadsBackWhatItKeeps) {
  struct Case {
    int32_t type;
    ReadBack step;
  };
  const Case cases[] = {
      {kToolBoxType, {Property::Image, CValeur(L"header.png"), 0, L"header.png"}},
      {kToolBoxType, {Property::Image, CValeur(L""), 0, L""}},
      {kToolBoxPaneType, {Property::Image, CValeur(L"pane.png"), 0, L"pane.png"}},
      // Booleans: read as numbers.
      {kToolBoxPaneType, {Property::Visible, CValeur(0), 0}},
      {kToolBoxPaneType, {Property::Visible, CValeur(1), 1}},
      {kCollapsibleZoneType, {Property::UserValue, CValeur(0), 0}},
      {kCollapsibleZoneType, {Property::UserValue, CValeur(7), 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type);
    CChamp* control = NewControl(c.type);
    ASSERT_NE(control, nullptr);
    ExpectEachReadsBack(*control, {&c.step, 1});
    control->nLibereReference();
  }
}

// An internal window whose host stored no parameters returns no value: the write is refused and loses nothing.
TEST(ContainerFamilyProperties, AnInternalWindowWithoutParametersRefusesItsReturnedValue) {
  CChamp* window = NewControl(kInternalWindowType);
  ASSERT_NE(window, nullptr);
  CValeur value(L"result");
  EXPECT_FALSE(window->bSetProprieteParId(Property::ReturnedValue, value, nullptr));
  CValeur read;
  EXPECT_FALSE(window->bGetProprieteParId(Property::ReturnedValue, read, nullptr));
  // Without pages, its height is its own.
  test::Set(*window, Property::Height, CValeur(120));
  EXPECT_EQ(nValeurEntier(test::Get(*window, Property::Height)), 120);
  window->nLibereReference();
}

}  // namespace
}  // namespace ox::test
