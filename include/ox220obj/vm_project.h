// IProjetVM: the project object that runtime slot 210 answers; the application context reads the project's
// collection and its forbidden automatic features from it when it loads the VM's settings. The host implements
// it. Calling convention: stdcall with the object first (our choice).
#ifndef OX220OBJ_VM_PROJECT_H
#define OX220OBJ_VM_PROJECT_H

#include <ox220obj/abi.h>
#include <ox220obj/vm_object.h>

namespace ox {
inline constexpr int32_t kProjectVersionWithFeatureSet = 3;       // slot 2's answer from which slot 6 is asked
inline constexpr int32_t kProjectVersionWithLanguageSwitch = 10;  // slot 2's answer from which slot 13 is asked
inline constexpr int32_t kProjectVersionWithNameTest = 9;         // slot 2's answer from which slot 14 is asked
}  // namespace ox

class IProjetVM {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_2(OXSTDCALL, 0);
  // The project object's version.
  OX_SLOT(2) virtual int32_t OXSTDCALL nGetVersion() = 0;
  OX_RESERVED_2(OXSTDCALL, 3);
  OX_RESERVED_1(OXSTDCALL, 5);
  // The record of forbidden automatic features: its third 32-bit word, when above 0, says that a 128-member set
  // follows (read by the library's set object). The library passes 0.
  OX_SLOT(6) virtual const void* OXSTDCALL pGetFonctionsAutoInterdites(int32_t nZero) = 0;
  // The object that fills the context's collection together with slot 33's list; released through its slot 1.
  OX_SLOT(7) virtual IObjetVM* OXSTDCALL pclGetObjetCollection() = 0;
  OX_RESERVED_4(OXSTDCALL, 8);
  OX_RESERVED_1(OXSTDCALL, 12);
  // From version 10 on: non-zero when the project's windows may change language while open (name our choice).
  OX_SLOT(13) virtual int32_t OXSTDCALL nChangementLangue() = 0;
  // From version 9 on: non-zero when the project knows a window of that name (slot number our choice).
  OX_SLOT(14) virtual OXBOOL OXSTDCALL bConnaitNom(const wchar_t* pszNom) = 0;
  OX_RESERVED_16(OXSTDCALL, 15);
  OX_RESERVED_2(OXSTDCALL, 31);
  // The project's collection list, or null. The library passes 0.
  OX_SLOT(33) virtual void* OXSTDCALL pGetListeCollection(int32_t nZero) = 0;

  OX_INTERFACE_BODY(IProjetVM)
};

#endif  // OX220OBJ_VM_PROJECT_H
