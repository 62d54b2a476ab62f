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
  explicit HeldByARunningWindow(CChamp& champ) : m_champ(champ), m_pclFenetre(new CFenetre(true)) {
    m_champ.Hierarchie().pclFenetreMere = m_pclFenetre;
  }
  ~HeldByARunningWindow() {
    m_champ.Hierarchie().pclFenetreMere = nullptr;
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
