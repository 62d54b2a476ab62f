// CPorteeAppelComposant: the scope around calls that make the VM run one of the library's own compiled windows.
#ifndef CONTROLS_BASE_COMPONENT_CALL_SCOPE_H_
#define CONTROLS_BASE_COMPONENT_CALL_SCOPE_H_

#include <stdint.h>

class IMachineVirtuelle;

// Lives on the stack of a function that has the VM open or run one of the library's own compiled windows (the
// toast window, the automatic features' windows): entering switches a setting of the VM off and marks the
// application context, leaving (or the destructor, whatever happened in between) puts both back as they were.
// Without a VM interface it does nothing at all.
class CPorteeAppelComposant {
 public:
  // Takes a hold on the interface (not owned); null is accepted.
  explicit CPorteeAppelComposant(IMachineVirtuelle* pclVM);
  CPorteeAppelComposant(const CPorteeAppelComposant&) = delete;
  CPorteeAppelComposant& operator=(const CPorteeAppelComposant&) = delete;
  ~CPorteeAppelComposant();

  void Entre();
  void Sort();
  bool bActive() const { return m_bActive != 0; }

 private:
  // Runs the VM's function that switches the setting, with its argument; answers its boolean result.
  int32_t bAppelleFonction(int32_t nArgument);

  IMachineVirtuelle* m_pclVM;
  int32_t m_bActive = 0;
  int32_t m_nReponse = 0;  // the function's answer on entry, handed back on leaving
};

#endif  // CONTROLS_BASE_COMPONENT_CALL_SCOPE_H_
