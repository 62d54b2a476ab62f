// IExportVersMail: the host's service that sends a control's data by e-mail ("ExportVersMail", 31, 9, asked of
// the module manager). The library asks it whether sending is available, or has it send data from a window, and
// releases it after each use. Slot numbers are our choice; calling convention: stdcall with the object first.
#ifndef OX220OBJ_MAIL_EXPORT_H
#define OX220OBJ_MAIL_EXPORT_H

#include <windows.h>

#include <ox220obj/abi.h>

class CValeur;

class IExportVersMail {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_1(OXSTDCALL, 0);
  OX_SLOT(1) virtual void OXSTDCALL Libere() = 0;
  // Whether e-mail can be sent from this machine.
  OX_SLOT(2) virtual OXBOOL OXSTDCALL bDisponible() = 0;
  // Sends the data, with hFenetre as the owner of what the service shows.
  OX_SLOT(3) virtual void OXSTDCALL Exporte(const CValeur* pDonnees, HWND hFenetre) = 0;
  OX_SLOTS_END(4);

  OX_INTERFACE_BODY(IExportVersMail)
};

#endif  // OX220OBJ_MAIL_EXPORT_H
