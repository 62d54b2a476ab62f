// In-process tests' controls made by the library's factory, without a window: a new control of a factory type, a
// fixture that holds one and reads and writes its properties, and a pane of a tab or toolbox filled with buttons.
#ifndef SUPPORT_NEW_CONTROL_H_
#define SUPPORT_NEW_CONTROL_H_

#include <gtest/gtest.h>

#include <stdint.h>

#include "controls/base/control.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "controls/container/tab_base.h"
#include "controls/container/tab_pane.h"
#include "support/property_access.h"

namespace ox::test {

// A new control of the factory type, with one reference for the caller; null, and a failure, when it is refused.
inline CChamp* NewControl(int32_t type) {
  CObjet* object = nullptr;
  EXPECT_EQ(pclCreeChampParType(type, &object), S_OK);
  return object ? object->pclGetChamp() : nullptr;
}

// A new pane at the end of the control's panes, holding that many new buttons; the control holds the pane.
inline CChampVolet* AddPaneWithButtons(CChampOngletBase& control, int32_t buttons) {
  CChampVolet* pane = control.pclCreeVolet();
  control.AjouteVolet(pane, 0);
  pane->nLibereReference();
  for (int32_t i = 0; i < buttons; ++i) {
    CChamp* button = NewControl(ox::nIdType(ox::ControlType::Button));
    pane->Conteneur().AjouteChamp(button, 0);
    button->nLibereReference();
  }
  return pane;
}

// A fixture that holds a new control of the factory type, without a window, and reads and writes its properties.
template <class ControlClass, int32_t kType>
class NewControlTest : public ::testing::Test {
 protected:
  void SetUp() override { control = static_cast<ControlClass*>(NewControl(kType)); }
  void TearDown() override {
    if (control) control->nLibereReference();
  }
  CValeur Get(Property p) { return test::Get(*control, p); }
  int32_t Number(Property p) { return nValeurEntier(Get(p)); }
  void Set(Property p, CValeur value) { test::Set(*control, p, value); }
  ControlClass* control = nullptr;
};

}  // namespace ox::test

#endif  // SUPPORT_NEW_CONTROL_H_
