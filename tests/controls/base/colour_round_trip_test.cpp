// The text and background colours written on each kind of control through their property numbers, read back as the
// virtual machine reads them.
#include <windows.h>

#include <gtest/gtest.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "controls/base/property.h"

namespace ox::test {
namespace {

constexpr int32_t kRed = int32_t(RGB(200, 0, 0));
constexpr int32_t kBlue = int32_t(RGB(0, 0, 180));

TEST(ColourRoundTrip, EveryKindReadsBackTheColoursWrittenOnIt) {
  const ControlType kinds[] = {ControlType::Label,    ControlType::Button,        ControlType::Edit,
                               ControlType::CheckBox, ControlType::RadioButton,   ControlType::ListBox,
                               ControlType::ComboBox, ControlType::ImageListView, ControlType::ProgressBar,
                               ControlType::Slider,   ControlType::BarCode,       ControlType::TreeMap,
                               ControlType::Tab,      ControlType::Looper,        ControlType::Table,
                               ControlType::TreeView, ControlType::ScrollBar,     ControlType::SpinButton,
                               ControlType::Image,    ControlType::Shape,         ControlType::Rating};
  for (const ControlType kind : kinds) {
    CObjet* object = nullptr;
    if (pclCreeChampParType(nIdType(kind), &object) != S_OK || !object) {
      ADD_FAILURE() << "kind " << int(kind) << " is not made";
      continue;
    }
    CChamp* control = object->pclGetChamp();
    for (const Property property : {Property::TextColour, Property::BackgroundColour}) {
      for (const int32_t colour : {kRed, kBlue}) {
        CValeur value(colour);
        control->SetProprieteParId(property, value);
        CValeur answer;
        control->GetProprieteParId(property, answer);
        EXPECT_EQ(nValeurEntier(answer), colour)
            << "kind " << int(kind) << ", property " << int(property) << ", colour " << colour;
      }
    }
    control->nLibereReference();
  }
}

}  // namespace
}  // namespace ox::test
