// IRepertoireModulesVM: the VM's module directory (runtime slot 80 with service 8), through which the library
// finds the host's persistence service ("Persistance", 2, 1, 4, 1) and spell checker ("CorrecteurOrtho", 6, 1,
// 2, 1); the module manager's slot 9 then turns the answer into the interface that the library keeps. The host
// implements it; the application context calls it. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_VM_MODULE_DIRECTORY_H
#define OX220OBJ_VM_MODULE_DIRECTORY_H

#include <ox220obj/abi.h>

class CXError;  // <ox220obj/error.h>

namespace ox {
inline constexpr wchar_t kPersistenceKey[] = L"Persistance";
inline constexpr int32_t kPersistenceNumbers[4] = {2, 1, 4, 1};
inline constexpr wchar_t kSpellCheckerKey[] = L"CorrecteurOrtho";
inline constexpr int32_t kSpellCheckerNumbers[4] = {6, 1, 2, 1};
}  // namespace ox

class IRepertoireModulesVM {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL, 0);
  OX_RESERVED_2(OXSTDCALL, 4);
  OX_RESERVED_1(OXSTDCALL, 6);
  // The entry of a key and four numbers, or null; pErreur may be null.
  OX_SLOT(7)
  virtual void* OXSTDCALL pclCherche(int32_t nNombre1, int32_t nNombre2, int32_t nNombre3, int32_t nNombre4,
                                     const wchar_t* pszCle, CXError* pErreur) = 0;

  OX_INTERFACE_BODY(IRepertoireModulesVM)
};

#endif  // OX220OBJ_VM_MODULE_DIRECTORY_H
