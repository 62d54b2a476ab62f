// IServiceNomsVM: the VM's name service (service 15, pclServiceNomsVM). The names of the language functions and
// of the properties live only on the VM's side; the library asks for them by description record. The host
// implements it; the module object and the function code call it. Calling convention: stdcall with the object
// first (our choice).
#ifndef OX220OBJ_VM_NAME_SERVICE_H
#define OX220OBJ_VM_NAME_SERVICE_H

#include <ox220obj/abi.h>

struct DescFonctions;   // <ox220obj/functions.h>
struct DescProprietes;  // <ox220obj/component_description.h>

namespace ox {
// Language index of property names.
enum class NameLanguage : int32_t { kCurrent = -1, kFrench = 0, kEnglish = 1, kChinese = 2 };
}  // namespace ox

class IServiceNomsVM {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_1(OXSTDCALL, 0);
  // The name of a language function; the library passes -1 as nLangue. Null when unknown.
  OX_SLOT(1) virtual const wchar_t* OXSTDCALL pszNomFonction(const DescFonctions* pFonction, int32_t nLangue) = 0;
  OX_RESERVED_2(OXSTDCALL, 2);
  // The name of a property in a language (ox::NameLanguage). Null when unknown.
  OX_SLOT(4) virtual const wchar_t* OXSTDCALL pszNomPropriete(const DescProprietes* pPropriete, int32_t nLangue) = 0;

  OX_INTERFACE_BODY(IServiceNomsVM)
};

#endif  // OX220OBJ_VM_NAME_SERVICE_H
