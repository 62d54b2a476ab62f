// IProjetParametres: the VM's project-level object "VMProjet" (module manager slot 13 with 3, 0, 14, 1 and the
// flag 1), asked for the project's settings root, name, title and options, and released after each use. The host
// implements it; the application context calls it. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_PROJECT_SETTINGS_H
#define OX220OBJ_PROJECT_SETTINGS_H

#include <ox220obj/abi.h>

namespace ox {
inline constexpr wchar_t kProjectSettingsKey[] = L"VMProjet";
inline constexpr int32_t kProjectSettingsNumbers[4] = {3, 0, 14, 1};
}  // namespace ox

class IProjetParametres {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL, 0);
  OX_RESERVED_2(OXSTDCALL, 4);
  OX_SLOT(6) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_RESERVED_2(OXSTDCALL, 7);
  OX_SLOT(9) virtual const wchar_t* OXSTDCALL pszGetNom() = 0;
  // The settings root: a registry path below HKEY_CURRENT_USER.
  OX_SLOT(10) virtual const wchar_t* OXSTDCALL pszGetRacineParametres() = 0;
  // Whether the user groupware applies to windows.
  OX_SLOT(11) virtual OXBOOL OXSTDCALL bGroupware() = 0;
  OX_RESERVED_1(OXSTDCALL, 12);
  // Whether windows share a title (slot 15's).
  OX_SLOT(13) virtual OXBOOL OXSTDCALL bTitreCommun() = 0;
  OX_SLOT(14) virtual int32_t OXSTDCALL nGetOption() = 0;
  OX_SLOT(15) virtual const wchar_t* OXSTDCALL pszGetTitre() = 0;

  OX_INTERFACE_BODY(IProjetParametres)
};

#endif  // OX220OBJ_PROJECT_SETTINGS_H
