// A running test window whose data context is a context of the stand-in host's engine: the controls put on it bind
// to its files as they are made, and their timers read the records on.
#pragma once

#include "controls/base/paint_fixture.h"
#include "data/data_engine.h"

namespace ox::test {

class SourceWindow : public TestWindow {
 public:
  void* pclGetContexteDonnees() override { return context; }
  // A running window, not one shown by the window editor.
  bool bEtatFenetre() override { return false; }
  CContexteQF* context = nullptr;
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
