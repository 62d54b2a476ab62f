// Paint tests whose controls take part in the system's drag and drop, driven with the real mouse: the application
// context and the drag formats are made, the window comes to the front, and the controls that a test placed on it are
// destroyed in the end, with a button that a failed gesture left pressed let go.
#pragma once

#include <windows.h>

#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/paint_fixture.h"
#include "functions/drag_drop/drag_drop_data.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::test {

class DragTest : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    CContexteApplication::pclCree();
    InitGlisserDeposer();
    SetForegroundWindow(window->hGetHwnd());
    PumpPending();
  }
  void TearDown() override {
    for (CChamp* control : made) {
      control->Detruit();
      control->nLibereReference();
    }
    if (GetKeyState(VK_LBUTTON) < 0) Mouse().Release(POINT{20, 20});
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
    PaintTest::TearDown();
  }

  // The controls to destroy in the end, each with the reference that made it.
  std::vector<CChamp*> made;
};

}  // namespace ox::test
