// CInterfaceCaseBarreEtat: the interface object through which the VM and the window editor reach a status-bar
// pane: the common table of every interface object, then the pane's operations of
// <ox220obj/status_bar_pane_interface.h>, each acting on the pane held.
#ifndef WINDOWS_MESSAGE_BAR_STATUS_BAR_PANE_INTERFACE_H_
#define WINDOWS_MESSAGE_BAR_STATUS_BAR_PANE_INTERFACE_H_

#include <ox220obj/status_bar_pane_interface.h>

#include "controls/base/object_reference.h"

class CCaseBarreEtat;

#define OX_PANE_SLOT_IMPLEMENT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;

class CInterfaceCaseBarreEtat : public CReferenceObjet {
 public:
  explicit CInterfaceCaseBarreEtat(CCaseBarreEtat& cellule);
  CCaseBarreEtat& Case() const;
  IInterfaceCaseBarreEtat* pclGetFacade() { return reinterpret_cast<IInterfaceCaseBarreEtat*>(pclGetReference()); }

  // The common table's destroy slot goes through the pane's own last slot.
  void OXSTDCALL Detruit() override { DetruitInterface(1); }
  // A pane answers for the window of its bar.
  CObjet* OXSTDCALL pclGetFenetre() override;

  OX_SLOTS_CONTINUE(102);
  OX220OBJ_STATUS_BAR_PANE_SLOTS(OX_PANE_SLOT_IMPLEMENT_)
  OX_SLOTS_END(114);
};

#undef OX_PANE_SLOT_IMPLEMENT_

#endif  // WINDOWS_MESSAGE_BAR_STATUS_BAR_PANE_INTERFACE_H_
