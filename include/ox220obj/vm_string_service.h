// IServiceChainesVM: the VM's string service (service 12, pclServiceChainesVM; Execution(4878) may replace it).
// Compares and maps UTF-16 and 8-bit texts with a locale and flags, so that the library orders and folds texts
// exactly as the application's code does. The host implements it; the library's string helpers call it.
// A length of -1 means NUL-terminated. Comparisons answer 0 for equal, below 0 or above 0 for the order.
// Calling convention: stdcall with the object first (our choice).
#ifndef OX220OBJ_VM_STRING_SERVICE_H
#define OX220OBJ_VM_STRING_SERVICE_H

#include <ox220obj/abi.h>

namespace ox {
// Locales and flags that the library passes.
inline constexpr uint32_t kLocaleUserDefault = 0x400;       // comparisons
inline constexpr uint32_t kLocaleAccentMapping = 0x40C;     // mappings that remove accents
inline constexpr uint32_t kFlagCurrentLocale = 0x10000000;  // the caller's flag: use the service's current locale;
                                                            // removed before the flags reach the service
inline constexpr uint32_t kFlagLengthsGiven = 0x20000000;   // added by comparisons of counted texts
inline constexpr uint32_t kFlagEightBit = 0x40000000;       // added by comparisons of 8-bit texts
}  // namespace ox

class IServiceChainesVM {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_2(OXSTDCALL, 0);
  OX_RESERVED_1(OXSTDCALL, 2);
  // An information word of the service (nServiceChaineInfo).
  OX_SLOT(3) virtual int32_t OXSTDCALL nInfo() = 0;
  // The current locale identifier.
  OX_SLOT(4) virtual uint32_t OXSTDCALL nGetLocale() = 0;
  OX_SLOT(5)
  virtual int32_t OXSTDCALL nCompareW(uint32_t nFlags, const wchar_t* pszTexte1, int32_t nLongueur1,
                                      const wchar_t* pszTexte2, int32_t nLongueur2) = 0;
  OX_SLOT(6)
  virtual int32_t OXSTDCALL nCompareA(uint32_t nFlags, const char* pszTexte1, int32_t nLongueur1, const char* pszTexte2,
                                      int32_t nLongueur2) = 0;
  OX_SLOT(7)
  virtual int32_t OXSTDCALL nCompareLocaleW(uint32_t nLocale, uint32_t nFlags, const wchar_t* pszTexte1,
                                            int32_t nLongueur1, const wchar_t* pszTexte2, int32_t nLongueur2) = 0;
  OX_SLOT(8)
  virtual int32_t OXSTDCALL nCompareLocaleA(uint32_t nLocale, uint32_t nFlags, const char* pszTexte1,
                                            int32_t nLongueur1, const char* pszTexte2, int32_t nLongueur2) = 0;
  OX_RESERVED_2(OXSTDCALL, 9);
  // Mapping in the current locale; answers the mapped length.
  OX_SLOT(11)
  virtual int32_t OXSTDCALL nMappeW(uint32_t nFlags, wchar_t* pDestination, int32_t nCapacite, const wchar_t* pszSource,
                                    int32_t nLongueurSource) = 0;
  OX_SLOT(12)
  virtual int32_t OXSTDCALL nMappeA(uint32_t nFlags, char* pDestination, int32_t nCapacite, const char* pszSource,
                                    int32_t nLongueurSource) = 0;
  // Mapping with an explicit locale (note the order: source before destination); answers the mapped length.
  OX_SLOT(13)
  virtual int32_t OXSTDCALL nMappeLocaleW(uint32_t nLocale, uint32_t nFlags, const wchar_t* pszSource,
                                          int32_t nLongueurSource, wchar_t* pDestination, int32_t nCapacite) = 0;
  // Called by nServiceChaineMappe14 with locale 0x40C, flags 0x100, a text, two values of its caller and -1.
  OX_SLOT(14)
  virtual int32_t OXSTDCALL nMappe14(uint32_t nLocale, uint32_t nFlags, const wchar_t* pszTexte, OXMOT nValeur1,
                                     OXMOT nValeur2, int32_t nLongueur) = 0;
  // The ANSI code page in which the runtime turns UTF-16 texts into 8-bit texts and back; 0 for the system's
  // ANSI code page. The slot is our choice.
  OX_SLOT(15) virtual uint32_t OXSTDCALL nGetPageCodeAnsi() = 0;

  OX_INTERFACE_BODY(IServiceChainesVM)
};

#endif  // OX220OBJ_VM_STRING_SERVICE_H
