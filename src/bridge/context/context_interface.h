// The library's side of the context interface: the 100 operations of `IInterfaceContexte` through which the
// virtual machine and the host drive the application context.
//
// Two words: the interface table and a plain pointer to the owning context (no reference held). The context
// creates it on the first request and deletes it when it is destroyed.
#ifndef BRIDGE_CONTEXT_CONTEXT_INTERFACE_H_
#define BRIDGE_CONTEXT_CONTEXT_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>
#include <ox220obj/context_interface.h>

class CContexteApplication;

class CInterfaceContexte : public IInterfaceContexte {
 public:
  explicit CInterfaceContexte(CContexteApplication* pclContexte) : m_pclContexte(pclContexte) {}

#define OX_CONTEXT_SLOT_OVERRIDE_(slot, result, name, parameters, arguments) result OXTHISCALL name parameters override;
  OX220OBJ_CONTEXT_INTERFACE_SLOTS(OX_CONTEXT_SLOT_OVERRIDE_)
#undef OX_CONTEXT_SLOT_OVERRIDE_

  CContexteApplication* pclContexte() const { return m_pclContexte; }

 private:
  ~CInterfaceContexte() = default;

  CContexteApplication* m_pclContexte;
};

#endif  // BRIDGE_CONTEXT_CONTEXT_INTERFACE_H_
