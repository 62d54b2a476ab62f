// IModuleEditeurImage: the runtime's picture editor "ZLangPNT" (48, 61; <ox220obj/module_manager.h>), to which an
// image control hands its picture for the user to edit. The editor reads and writes the picture through the
// control's image source (<ox220obj/image_source.h>) and keeps its own reference to it. The runtime implements it;
// the library asks the module manager for it each time and releases it at once. Calling convention: stdcall with
// the object first. Slot 1 is our choice.
#ifndef OX220OBJ_IMAGE_EDITOR_MODULE_H
#define OX220OBJ_IMAGE_EDITOR_MODULE_H

#include <windows.h>

#include <ox220obj/abi.h>

class ISourceImage;  // <ox220obj/image_source.h>

class IModuleEditeurImage {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXSTDCALL EditeSource(ISourceImage* pclSource) = 0;
  OX_SLOT(1) virtual void OXSTDCALL Libere() = 0;

  OX_INTERFACE_BODY(IModuleEditeurImage)
};

#endif  // OX220OBJ_IMAGE_EDITOR_MODULE_H
