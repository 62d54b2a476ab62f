// IConvertisseurValeur: the interface of the converter embedded in every typed value (<ox220obj/value.h>). One
// converter class per VM type code; the value's converter always matches its type code, so that the module that
// reads, copies or destroys a value runs the code of the module that filled it. The library implements the family
// (bridge/values: CConvertisseurValeur, the empty converter of code 0, gives the defaults noted below); a host that
// fills values itself implements the converters of the codes it fills. Both call any value's converter through these
// slots. Calling convention: thiscall (our choice: the converters are plain C++ members on both sides). Results: 0
// done, 102 empty value, 105 no such view (ox::ValueResult); slots 16 and 17 answer 1 on overflow.
#ifndef OX220OBJ_VALUE_CONVERTER_H
#define OX220OBJ_VALUE_CONVERTER_H

#include <ox220obj/abi.h>

class CValeur;  // the library's typed value; its layout is DispositionValeur in <ox220obj/value.h>

namespace ox {
inline constexpr int32_t kValueAreaSize = 22;  // bytes of abDonnee
// Flags of Detruit: 1 frees the content; 1 and 4 together would also free a converter allocated by itself,
// which never happens inside a value.
inline constexpr uint32_t kDestroyContent = 0x1;
inline constexpr uint32_t kDestroyConverterBlock = 0x4;
// Option bit of EcritDonneesOption for text codes: reserve count characters, zeroed, then copy.
inline constexpr uint32_t kWriteOptionReserve = 0x1;
}  // namespace ox

class IConvertisseurValeur {
 public:
  OX_SLOTS_BEGIN();
  // Frees what the value owns (heap text, string reference, object reference) and reinstalls the empty
  // converter. Default: reinstalls the empty converter.
  OX_SLOT(0) virtual void OXTHISCALL Detruit(uint32_t nFlags) = 0;
  // The destination takes this code and a copy of the data, then this value's VAL_NULL and VAL_BLANC.
  // Default: only the flags.
  OX_SLOT(1) virtual void OXTHISCALL CopieVers(CValeur* pDestination) = 0;
  // Size of what the value area holds (4 for pointer-held values on i686). Default: 0, 102.
  OX_SLOT(2) virtual int32_t OXTHISCALL nGetTailleStockage(uint32_t* pnTaille) = 0;
  // Address of the value area. Default: null, 102.
  OX_SLOT(3) virtual int32_t OXTHISCALL nGetAdresseStockage(void** ppAdresse) = 0;
  // Copies the held bytes (for pointer-held values: the pointer). Default: 102.
  OX_SLOT(4) virtual int32_t OXTHISCALL nLitStockage(void* pDestination) = 0;
  // Size of the data, terminator included. Default: 0, 102.
  OX_SLOT(5) virtual int32_t OXTHISCALL nGetTailleDonnees(uint32_t* pnTaille) = 0;
  // Address of the data (a text without block: a static empty text). Default: null, 102.
  OX_SLOT(6) virtual int32_t OXTHISCALL nGetAdresseDonnees(const void** ppAdresse) = 0;
  // Copies the data, terminator included. Default: 102.
  OX_SLOT(7) virtual int32_t OXTHISCALL nLitDonnees(void* pDestination) = 0;
  // Sets the value from bytes. Default: EcritDonneesPtr(p).
  OX_SLOT(8) virtual void OXTHISCALL EcritDonnees(const void* p, uint32_t nOctets) = 0;
  // Sets the value from a pointer to a value of the code (texts NUL-terminated). Default: nothing.
  OX_SLOT(9) virtual void OXTHISCALL EcritDonneesPtr(const void* p) = 0;
  // The value as 8-bit text. Default: null, 105.
  OX_SLOT(10) virtual int32_t OXTHISCALL nGetTexteA(const char** ppszTexte) = 0;
  // The value as UTF-16 text. Default: null, 105.
  OX_SLOT(11) virtual int32_t OXTHISCALL nGetTexteW(const wchar_t** ppszTexte) = 0;
  // Length in characters. Default: 0, 105.
  OX_SLOT(12) virtual int32_t OXTHISCALL nGetLongueurTexte(uint32_t* pnLongueur) = 0;
  // True when the value is zero or more. Default: true.
  OX_SLOT(13) virtual OXBOOL OXTHISCALL bEstPositif() = 0;
  // Data size without terminator. Default: slot 5.
  OX_SLOT(14) virtual int32_t OXTHISCALL nGetTailleDonneesSansFin(uint32_t* pnTaille) = 0;
  // Copies the data without terminator. Default: slot 7.
  OX_SLOT(15) virtual int32_t OXTHISCALL nLitDonneesSansFin(void* pDestination) = 0;
  // Adds or subtracts 1: 1 when the result left the type's range, else 0. Default: 105.
  OX_SLOT(16) virtual int32_t OXTHISCALL nIncremente() = 0;
  OX_SLOT(17) virtual int32_t OXTHISCALL nDecremente() = 0;
  // Text setters (lengths in units). Defaults: slots 18 and 20 call slot 8, slots 19 and 21 call slot 9.
  OX_SLOT(18) virtual void OXTHISCALL EcritTexteA(const char* psz, int32_t nLongueur) = 0;
  OX_SLOT(19) virtual void OXTHISCALL EcritTexteAsz(const char* psz) = 0;
  OX_SLOT(20) virtual void OXTHISCALL EcritTexteW(const wchar_t* psz, int32_t nLongueur) = 0;
  OX_SLOT(21) virtual void OXTHISCALL EcritTexteWsz(const wchar_t* psz) = 0;
  // The same with a code page. Defaults: slots 18 to 21, the code page dropped.
  OX_SLOT(22) virtual void OXTHISCALL EcritTexteACodePage(uint32_t nCodePage, const char* psz, int32_t nLongueur) = 0;
  OX_SLOT(23) virtual void OXTHISCALL EcritTexteAszCodePage(uint32_t nCodePage, const char* psz) = 0;
  OX_SLOT(24)
  virtual void OXTHISCALL EcritTexteWCodePage(uint32_t nCodePage, const wchar_t* psz, int32_t nLongueur) = 0;
  OX_SLOT(25) virtual void OXTHISCALL EcritTexteWszCodePage(uint32_t nCodePage, const wchar_t* psz) = 0;
  // Text codes: option bit 0 reserves nNombre characters plus terminator, all zero, and copies at most nNombre
  // characters from p when not null. Default: slot 8 with (p, nNombre).
  OX_SLOT(26) virtual void OXTHISCALL EcritDonneesOption(const void* p, uint32_t nNombre, uint32_t nOptions) = 0;

  // The fields that every converter works on; they follow the interface pointer inside the value.
  uint16_t nType;                        // low byte: VM type code; high byte: VAL_NULL, VAL_BLANC
  uint8_t abDonnee[ox::kValueAreaSize];  // the VM's representation of the value (often unaligned: use memcpy)

  OX_INTERFACE_BODY(IConvertisseurValeur)
};

// The converters of the heap texts (codes 18 and 110) have three more slots. The text is 8-bit for code 18,
// UTF-16 for code 110.
class IConvertisseurTexteValeur : public IConvertisseurValeur {
 public:
  OX_SLOTS_CONTINUE(27);
  // A new block of n characters plus terminator, copied and terminated; a null or empty text leaves no block.
  OX_SLOT(27) virtual void OXTHISCALL EcritTexteN(const void* pTexte, int32_t n) = 0;
  // A new block holding a copy of the NUL-terminated text; null or empty: no block.
  OX_SLOT(28) virtual void OXTHISCALL EcritTexteSz(const void* pTexte) = 0;
  // Frees the block; the pointer becomes null.
  OX_SLOT(29) virtual void OXTHISCALL LibereTexte() = 0;

  OX_INTERFACE_BODY(IConvertisseurTexteValeur)
};

#if defined(__i386__)
static_assert(sizeof(IConvertisseurValeur) == 28, "IConvertisseurValeur size");
#endif

#endif  // OX220OBJ_VALUE_CONVERTER_H
