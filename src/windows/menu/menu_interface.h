// CInterfaceOptionMenu and CInterfaceMenu: the interface objects through which other modules reach a menu option
// and a menu: the common table of every interface object, then the menu operations of <ox220obj/menu_interface.h>,
// each acting on the object held.
#ifndef WINDOWS_MENU_MENU_INTERFACE_H_
#define WINDOWS_MENU_MENU_INTERFACE_H_

#include <ox220obj/menu_interface.h>

#include "controls/base/object_reference.h"

class CMenu;
class COptionMenu;

#define OX_MENU_SLOT_IMPLEMENT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters;

class CInterfaceOptionMenu : public CReferenceObjet {
 public:
  explicit CInterfaceOptionMenu(COptionMenu& option);
  COptionMenu& Option() const;
  IInterfaceOptionMenu* pclGetFacade() { return reinterpret_cast<IInterfaceOptionMenu*>(pclGetReference()); }

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_SLOTS_CONTINUE(102);
  OX220OBJ_MENU_OPTION_SLOTS(OX_MENU_SLOT_IMPLEMENT_)
  OX220OBJ_MENU_OPTION_END_SLOTS(OX_MENU_SLOT_IMPLEMENT_)
  OX_SLOTS_END(137);
};

class CInterfaceMenu : public CReferenceObjet {
 public:
  explicit CInterfaceMenu(CMenu& menu);
  CMenu& Menu() const;
  // The menu as the option it also is, for the operations that an option and a menu share.
  COptionMenu& Option() const;
  IInterfaceMenu* pclGetFacade() { return reinterpret_cast<IInterfaceMenu*>(pclGetReference()); }

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_SLOTS_CONTINUE(102);
  OX220OBJ_MENU_OPTION_SLOTS(OX_MENU_SLOT_IMPLEMENT_)
  OX220OBJ_MENU_SLOTS(OX_MENU_SLOT_IMPLEMENT_)
  OX_SLOTS_END(156);
};

#undef OX_MENU_SLOT_IMPLEMENT_

// The option behind an interface object that the library handed out, or null for another object's.
COptionMenu* pclOptionDeFacade(IInterfaceOptionMenu* pclFacade);

#endif  // WINDOWS_MENU_MENU_INTERFACE_H_
