// IGestionnaireModules: the host's module manager, which the module object hands to the application context.
// Every part of the library that needs another module of the runtime (painters, images, models, OLE, spell
// checking, ...) asks it for the module's interface by a text key and two numbers; a missing module is a null
// interface. The host implements it; the library calls it. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_MODULE_MANAGER_H
#define OX220OBJ_MODULE_MANAGER_H

#include <windows.h>

#include <ox220obj/abi.h>

class CXError;  // <ox220obj/error.h>

namespace ox {

// The keys and numbers that the library asks for through slot 7. A second number of -1 is chosen by the caller.
struct ModuleKey {
  const wchar_t* pszCle;
  int32_t nNombre1;
  int32_t nNombre2;
};
inline constexpr ModuleKey kModuleDrawing{L"VuvuZed", 47, 61};
inline constexpr ModuleKey kModulePainting{L"ZLangPNT", 48, 61};
inline constexpr ModuleKey kModuleModel{L"MainModel", 11, 70};
inline constexpr ModuleKey kModuleImage{L"MainIMG", 1, 25};  // the first number may be the caller's
inline constexpr ModuleKey kModuleOle{L"MainOLE", 110, 13};
inline constexpr ModuleKey kModuleHtmlToRtf{L"ConvertisseurHtmlRtf", 1, 5};
inline constexpr ModuleKey kModuleQrv{L"MainQRV", 0, 48};
inline constexpr ModuleKey kModuleDatabaseManager{L"QFManager", 76, 7};
inline constexpr ModuleKey kModuleUserGroupware{L"LbkUtilisateur", 31, 2};
inline constexpr ModuleKey kModuleFile{L"OXLFile", 113, -1};
inline constexpr ModuleKey kModuleMailExport{L"ExportVersMail", 31, 9};
inline constexpr ModuleKey kModuleChart{L"GrfGate", 42, 6};
// Our choice: a host's own stand-in for the shell (<ox220obj/shell_requests.h>).
inline constexpr ModuleKey kModuleShellRequests{L"DemandesShell", 0, 1};

}  // namespace ox

class IGestionnaireModules {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL, 0);
  OX_RESERVED_2(OXSTDCALL, 4);
  OX_RESERVED_1(OXSTDCALL, 6);
  // The module's interface for a key and two numbers, or null when the module or that interface is not
  // available. pErreur may be null.
  OX_SLOT(7)
  virtual void* OXSTDCALL pclGetInterface(int32_t nNombre1, int32_t nNombre2, const wchar_t* pszCle,
                                          CXError* pErreur) = 0;
  OX_RESERVED_1(OXSTDCALL, 8);
  // The same interface as one answered by the VM's module directory (runtime slot 80 with 8), in the form that
  // the library keeps ("Persistance", "CorrecteurOrtho").
  OX_SLOT(9) virtual void* OXSTDCALL pclAdapteInterface(void* pInterface) = 0;
  OX_RESERVED_1(OXSTDCALL, 10);
  // With (1, 0): the module handle of the project's main module.
  OX_SLOT(11) virtual HMODULE OXSTDCALL hGetModuleProjet(int32_t nUn, int32_t nZero) = 0;
  // With 0: the runtime module that exports the exchange rates (<ox220obj/exchange_rates.h>), or null. Slot our
  // choice. pErreur may be null.
  OX_SLOT(12) virtual HMODULE OXSTDCALL hGetModuleExecution(int32_t nZero, CXError* pErreur) = 0;
  // A project-level interface ("VMProjet", "ManagerEtatExe"): four numbers, a key, a flag and a further value
  // (form our choice for the last one).
  OX_SLOT(13)
  virtual void* OXSTDCALL pclGetInterfaceProjet(int32_t nNombre1, int32_t nNombre2, int32_t nNombre3, int32_t nNombre4,
                                                const wchar_t* pszCle, OXBOOL bDrapeau, CXError* pErreur) = 0;
  OX_RESERVED_1(OXSTDCALL, 14);
  // Whether the features that depend on host module nNumero may be offered (asked with a second number of 0).
  OX_SLOT(15) virtual OXBOOL OXSTDCALL bModuleAutorise(int32_t nNumero, int32_t nZero) = 0;

  OX_INTERFACE_BODY(IGestionnaireModules)
};

#endif  // OX220OBJ_MODULE_MANAGER_H
