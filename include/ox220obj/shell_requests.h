// IDemandesShell: a host's own stand-in for the shell ("DemandesShell", 0, 1, asked of the module manager; key,
// numbers and slots our choice). When the host offers it, the library hands it every request to open a document,
// a folder or a program instead of asking the shell; a host without it leaves the requests to the shell. The
// library releases it after each request. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_SHELL_REQUESTS_H
#define OX220OBJ_SHELL_REQUESTS_H

#include <windows.h>

#include <ox220obj/abi.h>

class IDemandesShell {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_1(OXSTDCALL, 0);
  OX_SLOT(1) virtual void OXSTDCALL Libere() = 0;
  // One request, with the arguments of the shell's own execution call (any text may be null); true when it was
  // taken.
  OX_SLOT(2)
  virtual OXBOOL OXSTDCALL bExecute(HWND hProprietaire, const wchar_t* pszVerbe, const wchar_t* pszFichier,
                                    const wchar_t* pszParametres, const wchar_t* pszDossier, int32_t nAffichage) = 0;
  OX_SLOTS_END(3);

  OX_INTERFACE_BODY(IDemandesShell)
};

#endif  // OX220OBJ_SHELL_REQUESTS_H
