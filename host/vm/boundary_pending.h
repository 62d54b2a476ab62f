// Declarations that the host needs from the boundary and that <ox220obj/> does not offer yet. Each block is to be
// replaced by the boundary header named above it; nothing here may be included by the library or its tests.
#ifndef OX220VM_BOUNDARY_PENDING_H
#define OX220VM_BOUNDARY_PENDING_H

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>

namespace ox::host::pending {

// Replace with <ox220obj/value.h>: the value's type codes (low byte of the type word) and its flags.
enum TypeCode : uint8_t {
  kEmpty = 0,
  kBoolean = 1,
  kUInt8 = 2,
  kUInt16 = 3,
  kUInt32 = 4,
  kUInt64 = 5,
  kInt8 = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kCurrency = 10,
  kReal32 = 11,
  kReal64 = 12,
  kNumber = 13,
  kInt32Unsigned = 14,
  kInt32Alias = 15,
  kStringVM = 16,
  kChar8 = 17,
  kText8 = 18,
  kString8VM = 19,
  kDate = 24,
  kTime = 25,
  kDateTime = 26,
  kDuration = 27,
  kBytesVM = 28,
  kMemoryBlock = 29,
  kObject = 30,
  kObjectOrNull = 50,
  kObject65 = 65,
  kCharW = 81,
  kComInterface = 83,
  kObjectVM = 108,
  kTextW = 110,
  kObjectVM6F = 111,
  kDate8 = 128,
  kTime8 = 129,
  kObjectVM135 = 135,
  kObjectVM136 = 136,
  kObjectVM141 = 141,
  kObjectVM142 = 142,
  kObjectVM143 = 143,
  kStringVM148 = 148,
  kStringVM149 = 149,
  kUInt64Opaque = 150,
  kBytes16 = 151,
};
inline constexpr uint16_t kFlagNull = 0x0100;   // VAL_NULL
inline constexpr uint16_t kFlagBlank = 0x0400;  // VAL_BLANC
inline constexpr int kValueAreaSize = 22;       // CValeur::abDonnee
inline constexpr int kTemporaryAreaSize = 20;   // the temporaries of the conversion and calculation entries

// Replace with <ox220obj/value.h>: result codes shared by the value getters and the VM's entries.
inline constexpr int32_t kDone = 0;
inline constexpr int32_t kNoValue = 102;  // the empty value
inline constexpr int32_t kIsNull = 103;   // VAL_NULL
inline constexpr int32_t kNoView = 105;   // the type has no such view
inline constexpr int32_t kTooLong = 108;  // a string of 0x7FFFFF00 units or more

// Replace with <ox220obj/vm_strings.h>: the header that precedes the text of a VM string (CChaineVM, CChaineVMA).
struct EnteteChaineVM {
  uint32_t nDrapeaux;
  volatile LONG nReferences;
  uint32_t nCapacite;  // bytes
  uint32_t nLongueur;  // bytes
};
static_assert(sizeof(EnteteChaineVM) == 16);
inline constexpr uint32_t kStringLimitUnits = 0x7FFFFF00;

// Replace with <ox220obj/vm_allocator.h>: the allocator of VM strings (service 13).
class IAllocateurVM {
 public:
  virtual void OXTHISCALL Reserve0() = 0;
  virtual void OXTHISCALL Reserve1() = 0;
  virtual void OXTHISCALL Reserve2() = 0;
  virtual void OXTHISCALL Libere(void* pTexte) = 0;                                          // 3
  virtual int32_t OXTHISCALL nAlloue(void** ppTexte, uint32_t nOctets, int32_t nZero) = 0;     // 4
  virtual int32_t OXTHISCALL nRealloue(void** ppTexte, uint32_t nOctets, int32_t nZero) = 0;   // 5

 protected:
  ~IAllocateurVM() = default;
};

// Replace with <ox220obj/vm_string_service.h>: the string service (service 12). Lengths of -1 mean
// NUL-terminated; comparisons answer 0 for equal.
class IServiceChainesVM {
 public:
  virtual int32_t OXTHISCALL nReserve0() = 0;
  virtual int32_t OXTHISCALL nReserve1() = 0;
  virtual int32_t OXTHISCALL nReserve2() = 0;
  virtual int32_t OXTHISCALL nInfo() = 0;                                                                  // 3
  virtual int32_t OXTHISCALL nLocaleCourante() = 0;                                                        // 4
  virtual int32_t OXTHISCALL nCompareW(uint32_t nDrapeaux, const wchar_t* p1, int32_t n1, const wchar_t* p2,
                                       int32_t n2) = 0;                                                    // 5
  virtual int32_t OXTHISCALL nCompareA(uint32_t nDrapeaux, const char* p1, int32_t n1, const char* p2,
                                       int32_t n2) = 0;                                                    // 6
  virtual int32_t OXTHISCALL nCompareLocaleW(uint32_t nLocale, uint32_t nDrapeaux, const wchar_t* p1, int32_t n1,
                                             const wchar_t* p2, int32_t n2) = 0;                           // 7
  virtual int32_t OXTHISCALL nCompareLocaleA(uint32_t nLocale, uint32_t nDrapeaux, const char* p1, int32_t n1,
                                             const char* p2, int32_t n2) = 0;                              // 8
  virtual int32_t OXTHISCALL nReserve9() = 0;
  virtual int32_t OXTHISCALL nReserve10() = 0;
  virtual int32_t OXTHISCALL nMappeW(uint32_t nDrapeaux, wchar_t* pDestination, int32_t nCapacite,
                                     const wchar_t* pSource, int32_t nSource) = 0;                         // 11
  virtual int32_t OXTHISCALL nMappeA(uint32_t nDrapeaux, char* pDestination, int32_t nCapacite, const char* pSource,
                                     int32_t nSource) = 0;                                                 // 12
  virtual int32_t OXTHISCALL nMappeLocaleW(uint32_t nLocale, uint32_t nDrapeaux, const wchar_t* pSource,
                                           int32_t nSource, wchar_t* pDestination, int32_t nDestination) = 0;  // 13
  virtual int32_t OXTHISCALL nMappe14(uint32_t nLocale, uint32_t nDrapeaux, const wchar_t* pTexte, OXMOT a, OXMOT b,
                                      int32_t nFin) = 0;                                                   // 14

 protected:
  ~IServiceChainesVM() = default;
};

// Replace with <ox220obj/vm_name_service.h>: the name service (service 15).
class IServiceNomsVM {
 public:
  virtual void OXTHISCALL Reserve0() = 0;
  virtual const wchar_t* OXTHISCALL pszNomFonction(const void* pDescription, int32_t nMoinsUn) = 0;  // 1
  virtual void OXTHISCALL Reserve2() = 0;
  virtual void OXTHISCALL Reserve3() = 0;
  virtual const wchar_t* OXTHISCALL pszNomPropriete(const void* pDescription, int32_t nLangue) = 0;   // 4

 protected:
  ~IServiceNomsVM() = default;
};

// Replace with <ox220obj/vm_type_service.h>: an object that the type service gives to a client holder or to a
// control's secondary interface. Operations 0 and 1 count references; the others are forwarded by the library.
class IObjetTypesVM {
 public:
  virtual int32_t OXTHISCALL nAjouteReference() = 0;                                            // 0
  virtual int32_t OXTHISCALL nLibereReference() = 0;                                            // 1
  virtual int32_t OXTHISCALL nReserve2() = 0;
  virtual int32_t OXTHISCALL nReserve3() = 0;
  virtual int32_t OXTHISCALL nReserve4() = 0;
  virtual int32_t OXTHISCALL nReserve5() = 0;
  virtual int32_t OXTHISCALL nReserve6() = 0;
  virtual int32_t OXTHISCALL nOperation7(OXMOT a, void* pContexte, OXMOT b) = 0;               // 7
  virtual int32_t OXTHISCALL nOperation8(OXMOT a, OXMOT b, OXMOT c, void* pContexte, OXMOT d) = 0;  // 8
  virtual int32_t OXTHISCALL nAvantAbandon() = 0;                                               // 9
  virtual int32_t OXTHISCALL nOperation10(OXMOT a, OXMOT zero) = 0;                             // 10
  virtual int32_t OXTHISCALL nOperation11(OXMOT a, OXMOT b, OXMOT c, OXMOT zero) = 0;           // 11
  virtual int32_t OXTHISCALL nReserve12() = 0;
  virtual int32_t OXTHISCALL nReserve13() = 0;
  virtual int32_t OXTHISCALL nReserve14() = 0;
  virtual int32_t OXTHISCALL nReserve15() = 0;
  virtual int32_t OXTHISCALL nReserve16() = 0;
  virtual int32_t OXTHISCALL nOperation17(OXMOT a, OXMOT zero) = 0;                             // 17
  virtual int32_t OXTHISCALL nOperation18(OXMOT a, OXMOT b, OXMOT c, OXMOT zero) = 0;           // 18
  virtual int32_t OXTHISCALL nReserve19() = 0;
  virtual int32_t OXTHISCALL nReserve20() = 0;
  virtual int32_t OXTHISCALL nReserve21() = 0;
  virtual int32_t OXTHISCALL nReserve22() = 0;
  virtual int32_t OXTHISCALL nReserve23() = 0;
  virtual int32_t OXTHISCALL nReserve24() = 0;
  virtual int32_t OXTHISCALL nReserve25() = 0;
  virtual int32_t OXTHISCALL nReserve26() = 0;
  virtual int32_t OXTHISCALL nReserve27() = 0;
  virtual int32_t OXTHISCALL nReserve28() = 0;
  virtual int32_t OXTHISCALL nReserve29() = 0;
  virtual int32_t OXTHISCALL nReserve30() = 0;
  virtual int32_t OXTHISCALL nReserve31() = 0;
  virtual int32_t OXTHISCALL nReserve32() = 0;
  virtual int32_t OXTHISCALL nReserve33() = 0;
  virtual int32_t OXTHISCALL nReserve34() = 0;
  virtual int32_t OXTHISCALL nReserve35() = 0;
  virtual int32_t OXTHISCALL nReserve36() = 0;
  virtual int32_t OXTHISCALL nReserve37() = 0;
  virtual int32_t OXTHISCALL nReserve38() = 0;
  virtual int32_t OXTHISCALL nTexte(wchar_t** ppChaineVM, const wchar_t* a, const wchar_t* b, OXMOT c) = 0;  // 39

 protected:
  ~IObjetTypesVM() = default;
};

// Replace with <ox220obj/vm_type_service.h>: the type service (service 9).
class IServiceTypesVM {
 public:
  virtual int32_t OXTHISCALL nVersion() = 0;                                                         // 0
  virtual void* OXTHISCALL pclTypeDescripteur(const void* pDescripteur) = 0;                         // 1
  virtual IObjetTypesVM* OXTHISCALL pclObjetInterface(void* pInterface) = 0;                         // 2
  virtual IObjetTypesVM* OXTHISCALL pclObjetClient(void* pClient) = 0;                               // 3
  virtual void* OXTHISCALL pclTypeLangage(const char* pszDescripteur, void* pContexte) = 0;          // 4
  virtual int32_t OXTHISCALL nTexte(wchar_t** ppChaineVM, const wchar_t* a, const wchar_t* b, OXMOT c) = 0;  // 5

 protected:
  ~IServiceTypesVM() = default;
};

// Replace with <ox220obj/vm_module_service.h>: the module and object service (service 7).
class IServiceModulesVM {
 public:
  virtual void OXTHISCALL Reserve0() = 0;
  virtual void OXTHISCALL Reserve1() = 0;
  virtual void OXTHISCALL Reserve2() = 0;
  virtual void OXTHISCALL Reserve3() = 0;
  virtual void OXTHISCALL Reserve4() = 0;
  virtual void OXTHISCALL Reserve5() = 0;
  virtual void OXTHISCALL Reserve6() = 0;
  virtual void* OXTHISCALL pclModule(int32_t nPremier, int32_t nSecond, const wchar_t* pszCle, void* pErreur) = 0;  // 7

 protected:
  ~IServiceModulesVM() = default;
};

// Replace with <ox220obj/vm_numbers.h>: the VM's number service (the VM's pQueryProxy(102)) and its objects
// (type code 13), whose data is 18 bytes.
class IObjetNombreVM {
 public:
  virtual void OXTHISCALL LitDonnees(void* pDestination) = 0;                  // 0: copies the 18 bytes out
  virtual void OXTHISCALL EcritDonnees(const void* pSource, int32_t nOctets) = 0;  // 1
  virtual OXBOOL OXTHISCALL bEstPositif() = 0;                                 // 2

 protected:
  ~IObjetNombreVM() = default;
};
class IServiceNombresVM {
 public:
  virtual IObjetNombreVM* OXTHISCALL pclCreeNombre(int32_t nZero) = 0;  // 0
  virtual void OXTHISCALL LibereNombre(IObjetNombreVM* pNombre) = 0;    // 1

 protected:
  ~IServiceNombresVM() = default;
};
inline constexpr int32_t kNumberServiceProxy = 102;
inline constexpr int kNumberDataSize = 18;

}  // namespace ox::host::pending


namespace ox::host::pending {

// Replace with ox::ErrorLayout of <ox220obj/error.h>: the leading fields of the error object, byte-packed.
#pragma pack(push, 1)
struct ErrorHead {
  const void* vtable;
  int32_t nRef;
  int32_t nNiveau;
  uint32_t nIdentifiant;
  const wchar_t* pszMessage;
  const wchar_t* pszDebug;
  const wchar_t* pszComplement;
  const wchar_t* pszNomModule;
  const wchar_t* pszVersionModule;
  uint8_t bMarque;
  int32_t nCodeDefinition;
};
#pragma pack(pop)

// Replace with <ox220obj/exports.h> once it offers them: the version pair that the VM hands to
// bInitZLConvFromVM and bInitZLCalcFromVM.
inline constexpr int32_t kBindingVersion = 2;
inline constexpr int32_t kBindingMinimumVersion = 2;

}  // namespace ox::host::pending

#endif  // OX220VM_BOUNDARY_PENDING_H
