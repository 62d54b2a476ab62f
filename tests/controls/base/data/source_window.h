// A running test window whose data context is a context of the stand-in host's engine: the controls put on it bind
// to its files as they are made, and their timers read the records on.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/paint_fixture.h"
// After the painting fixture: it names gtest's namespace as the test fakes' namespace would hide it.
#include "../standard_fixture.h"
#include "data/data_engine.h"

namespace ox::test {

class SourceWindow : public TestWindow {
 public:
  void* pclGetContexteDonnees() override { return context; }
  // A running window, not one shown by the window editor.
  bool bEtatFenetre() override { return false; }
  CContexteQF* context = nullptr;
};

// A test of controls that have windows and read the stand-in host's engine: the library's window classes are
// registered for the suite, the host's values are bound, and each test starts and ends on an empty database. A
// fixture's own SetUp calls this one first and stops on its failure; its TearDown calls this one last.
class EngineWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    ox::host::data::ResetDatabase();
  }
  void TearDown() override { ox::host::data::ResetDatabase(); }
};

// Ends a control made on a source window, then the window (made with `new`) and its context.
inline void CloseOnSourceWindow(CChamp* control, SourceWindow* window) {
  if (control) {
    control->Detruit();
    control->nLibereReference();
  }
  if (window) {
    window->Detruit();
    CContexteQF* context = window->context;
    window->nLibereReference();
    if (context) context->nLibereReference();
  }
}

}  // namespace ox::test
