// IInterfaceProgression: the small interface that every progress bar embeds, through which other modules (the
// window's taskbar button and status-bar gauge, a task on another thread) set its bounds and value as integers
// and read its native window. Version 3. Calling convention: thiscall (our choice, as the drawing interfaces).
#ifndef OX220OBJ_PROGRESS_INTERFACE_H
#define OX220OBJ_PROGRESS_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>

class IInterfaceProgression {
 public:
  static constexpr int32_t kVersion = 3;

  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXTHISCALL nGetVersion() = 0;
  // A bound that would cross the other one is refused; the value is kept inside the bounds.
  OX_SLOT(1) virtual void OXTHISCALL SetMinimum(int32_t nMinimum) = 0;
  OX_SLOT(2) virtual void OXTHISCALL SetMaximum(int32_t nMaximum) = 0;
  // On the bar's own thread the bar repaints at once.
  OX_SLOT(3) virtual void OXTHISCALL SetValeur(int32_t nValeur) = 0;
  OX_SLOT(4) virtual HWND OXTHISCALL hGetFenetre() = 0;
  // The progress bar's own count.
  OX_SLOT(5) virtual int32_t OXTHISCALL nAjouteReference() = 0;
  OX_SLOT(6) virtual int32_t OXTHISCALL nLibere() = 0;
  OX_SLOTS_END(7);

  OX_INTERFACE_BODY(IInterfaceProgression)
};

#endif  // OX220OBJ_PROGRESS_INTERFACE_H
