// IHoteFenetreInterne: the host object of internal windows that a window's interface object hands out (slot 280 of
// <ox220obj/window_interface.h>). A caller shows one of the application's internal windows through it, either
// inside the window that made the host or, after pushing parameters for it, in a window of its own under a parent
// window of the caller's; then reads its size and moves it. The host is counted: 1 at creation, freed by the last
// release, which also takes the internal window down. The library implements it (controls/container:
// CHoteFenetreInterne); the VM and the host call it. Calling convention: stdcall with the object first (our choice).
#ifndef OX220OBJ_INTERNAL_WINDOW_HOST_H
#define OX220OBJ_INTERNAL_WINDOW_HOST_H

#include <windows.h>

#include <ox220obj/abi.h>

class CValeur;            // <ox220obj/value.h>
class CXError;            // <ox220obj/error.h>
class IMachineVirtuelle;  // <ox220obj/vm_runtime.h>

class IHoteFenetreInterne {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nLibere() = 0;
  // Opens the named internal window into a control of the host's window, its description taken from the source
  // (null: the running one); a failure is described in pErreur, which may be null. True when it opened.
  OX_SLOT(2)
  virtual OXBOOL OXSTDCALL bOuvreDansFenetre(const wchar_t* pszNom, IMachineVirtuelle* pclSource, CXError* pErreur) = 0;
  // The opened internal window's designed size at the control's DPI (0 by 0 before one opened); always 1.
  OX_SLOT(3) virtual OXBOOL OXSTDCALL bGetTaille(SIZE* pTaille) = 0;
  // Moves the internal window's control to (x, y) in pixels of its parent window; nothing before one opened.
  OX_SLOT(4) virtual void OXSTDCALL Deplace(int32_t x, int32_t y) = 0;
  // Appends a copy of the value to the parameters of the next separate opening; always 1.
  OX_SLOT(5) virtual OXBOOL OXSTDCALL bAjouteParametre(const CValeur* pValeur) = 0;
  // Loads the internal window named by the last bOuvreDansFenetre into a window of the host's own, whose control's
  // native window becomes a child of hParent, with the parameters pushed so far; the internal window shown in the
  // host's window so far goes. The failure goes to pErreur. True when it loaded.
  OX_SLOT(6) virtual OXBOOL OXSTDCALL bOuvreFenetreSeparee(HWND hParent, CXError* pErreur) = 0;
  // Does nothing.
  OX_SLOT(7) virtual void OXSTDCALL Neutre7() = 0;
  OX_SLOTS_END(8);

  OX_INTERFACE_BODY(IHoteFenetreInterne)
};

#endif  // OX220OBJ_INTERNAL_WINDOW_HOST_H
