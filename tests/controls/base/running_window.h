// The control under test held by a real window that runs, not one shown for the editing of its layout, for the
// scope's length: what the control asks up its chain to the window (its inherited state, its edit state), the
// window answers.
#pragma once

#include "controls/base/control.h"
#include "controls/base/control_hierarchy.h"
#include "windows/window/window.h"

namespace ox::test {

class HeldByARunningWindow {
 public:
  // Through the control, so that its sub-controls (its scroll bars) follow it to the window and back.
  explicit HeldByARunningWindow(CChamp& champ) : m_champ(champ), m_pclFenetre(new CFenetre(true)) {
    m_champ.SetFenetreMere(m_pclFenetre);
  }
  ~HeldByARunningWindow() {
    m_champ.SetFenetreMere(nullptr);
    m_pclFenetre->nLibereReference();
  }
  HeldByARunningWindow(const HeldByARunningWindow&) = delete;
  HeldByARunningWindow& operator=(const HeldByARunningWindow&) = delete;
  CFenetre& Fenetre() { return *m_pclFenetre; }

 private:
  CChamp& m_champ;
  CFenetre* m_pclFenetre;
};

}  // namespace ox::test
