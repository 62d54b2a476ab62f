// EnregistrementEcritureVM: the record through which an object of the VM writes itself as bytes (the object's
// slot 11). The size word (92) comes first and the record is 92 bytes on i686; the other fields and their
// places are our choice, and the words after them are zero. The object appends its bytes through pfnEcrit,
// which answers OXFALSE when they cannot be kept.
#ifndef OX220OBJ_VM_WRITE_RECORD_H
#define OX220OBJ_VM_WRITE_RECORD_H

#include <ox220obj/abi.h>

inline constexpr uint32_t kTailleEnregistrementEcritureVM = 92;
inline constexpr int32_t kMotsReservesEcritureVM = 18;

struct EnregistrementEcritureVM;
typedef OXBOOL(OXSTDCALL* PFN_ECRIT_OCTETS_VM)(EnregistrementEcritureVM* pEnregistrement, const void* pOctets,
                                               uint32_t nTaille);

struct EnregistrementEcritureVM {
  uint32_t nTaille;              // kTailleEnregistrementEcritureVM
  void* pTampon;                 // the writer's buffer; only pfnEcrit reads it
  PFN_ECRIT_OCTETS_VM pfnEcrit;  // appends bytes to pTampon
  int32_t nVersionEcriture;      // the object's slot 101 answer
  const void* pValeurAppelant;   // the caller's typed value, or null
  uint32_t anReserve[kMotsReservesEcritureVM];
};
OX_CHECK_SIZE(EnregistrementEcritureVM, 92);
OX_CHECK_OFFSET(EnregistrementEcritureVM, pTampon, 4);
OX_CHECK_OFFSET(EnregistrementEcritureVM, pfnEcrit, 8);
OX_CHECK_OFFSET(EnregistrementEcritureVM, nVersionEcriture, 12);
OX_CHECK_OFFSET(EnregistrementEcritureVM, pValeurAppelant, 16);

#endif  // OX220OBJ_VM_WRITE_RECORD_H
