// IFenetreActivite: a window's object in the host's activity module "MainQRV" (module key `ox::kModuleQrv`), which
// the module answers for a window's interface object when the window is created. The window reports its user's
// mouse activity to it and asks it about the controls that it registered. The host implements it; the library
// calls it. Every control is passed as its interface object. Slot numbers and calling convention (stdcall with the
// object first) are our choice.
#ifndef OX220OBJ_ACTIVITY_MODULE_H
#define OX220OBJ_ACTIVITY_MODULE_H

#include <windows.h>

#include <ox220obj/abi.h>

namespace ox {

// What the window reports of one native message: seven 32-bit words.
struct ActivityRecord {
  uint32_t hFenetre;  // the window's native handle, truncated to 32 bits
  uint32_t nMessage;
  uint32_t wParam;
  uint32_t lParam;
  uint32_t nTick;  // GetTickCount when the message arrived
  uint32_t nReserve1;
  uint32_t nReserve2;
};
OX_CHECK_SIZE(ActivityRecord, 28);

}  // namespace ox

class IFenetreActivite {
 public:
  OX_SLOTS_BEGIN();
  // A record of the window's activity; the control is null for the window's own messages.
  OX_SLOT(0) virtual void OXSTDCALL Notifie(void* pclControle, const ox::ActivityRecord* pEnregistrement) = 0;
  // A control's client size ({0, 0, width, height}) and drawing size, with the caller's argument.
  OX_SLOT(1) virtual void OXSTDCALL TailleClient(void* pclControle, int32_t nArgument, const RECT* pRect) = 0;
  OX_SLOT(2) virtual void OXSTDCALL TailleDessin(void* pclControle, int32_t nArgument, const RECT* pRect) = 0;
  // Adjusts a rectangle of the control in place.
  OX_SLOT(3) virtual void OXSTDCALL AjusteRect(void* pclControle, RECT* pRect) = 0;
  // A value of the module for (a, b).
  OX_SLOT(4) virtual int32_t OXSTDCALL nValeur(int32_t a, int32_t b) = 0;
  OX_SLOT(5) virtual void OXSTDCALL Libere() = 0;
  // The module's button in the window's caption: its glyph drawn in the rectangle (the state is 0), and its action
  // when the user clicked it, with the window's native handle.
  OX_SLOT(6) virtual void OXSTDCALL DessineBouton(HDC hdc, const RECT* pRect, int32_t nEtat) = 0;
  OX_SLOT(7) virtual void OXSTDCALL ActionBouton(HWND hFenetre) = 0;
  // The names of the window's controls whose value is remembered, one a line ("\n"), relative to the window; null
  // when the module keeps no list. The text stays the object's until its next call.
  OX_SLOT(8) virtual const wchar_t* OXSTDCALL pszGetValeursMemorisees() = 0;
  OX_SLOTS_END(9);

  OX_INTERFACE_BODY(IFenetreActivite)
};

// IModuleActivite: the activity module itself, as the host's module manager answers it for `ox::kModuleQrv`. When a
// window is created the library hands it the window's interface object and keeps the window's object it answers
// (null when the module keeps none for that window). Each answer of the module manager is released once used.
class IModuleActivite {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual IFenetreActivite* OXSTDCALL pclGetFenetre(void* pclInterfaceFenetre) = 0;
  OX_SLOT(1) virtual void OXSTDCALL Libere() = 0;
  OX_SLOTS_END(2);

  OX_INTERFACE_BODY(IModuleActivite)
};

#endif  // OX220OBJ_ACTIVITY_MODULE_H
