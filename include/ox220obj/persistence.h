// IPersistance: the host's persistence service ("Persistance"), in which the application context's settings
// store keeps remembered values when the host offers it (otherwise the registry). Every value is text; keys are
// relative (the service never sees the project's settings root). The host implements it; the settings store
// (bridge/settings) calls it and releases it through slot 7. Calling convention: stdcall with the object first.
// pProprietaire is the caller's owner object (a window object, or the runtime interface), passed through.
#ifndef OX220OBJ_PERSISTENCE_H
#define OX220OBJ_PERSISTENCE_H

#include <ox220obj/abi.h>

namespace ox {
// The default text that tells a missing remembered value ("Val") from a stored empty one.
inline constexpr wchar_t kNullMarker[] = L"***<NULL>***";
inline constexpr char kNullMarkerAnsi[] = "***<NULL>***";
}  // namespace ox

class IPersistance {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_4(OXSTDCALL, 0);
  OX_RESERVED_2(OXSTDCALL, 4);
  OX_RESERVED_1(OXSTDCALL, 6);
  OX_SLOT(7) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_SLOT(8)
  virtual int32_t OXSTDCALL nEcrit(const wchar_t* pszCle, const wchar_t* pszNom, const wchar_t* pszValeur, OXMOT nZero,
                                   void* pProprietaire) = 0;
  // Non-zero when *ppszValeur received a text that the service allocated (the default for a missing value);
  // free it with slot 10.
  OX_SLOT(9)
  virtual OXBOOL OXSTDCALL bLit(const wchar_t* pszCle, const wchar_t* pszNom, wchar_t** ppszValeur,
                                const wchar_t* pszDefaut, OXMOT nZero, void* pProprietaire) = 0;
  OX_SLOT(10) virtual void OXSTDCALL LibereTexte(wchar_t* pszTexte) = 0;
  OX_RESERVED_2(OXSTDCALL, 11);
  // Around a group of writes (a window's saved size and position).
  OX_SLOT(13) virtual void OXSTDCALL DebutGroupe() = 0;
  OX_SLOT(14) virtual void OXSTDCALL FinGroupe() = 0;
  // The same for 8-bit texts in a code page; free with slot 17.
  OX_SLOT(15)
  virtual int32_t OXSTDCALL nEcritAnsi(const wchar_t* pszCle, const wchar_t* pszNom, const char* pszValeur,
                                       uint32_t nCodePage, OXMOT nZero, void* pProprietaire) = 0;
  OX_SLOT(16)
  virtual OXBOOL OXSTDCALL bLitAnsi(const wchar_t* pszCle, const wchar_t* pszNom, char** ppszValeur, uint32_t nCodePage,
                                    const char* pszDefaut, OXMOT nZero, void* pProprietaire) = 0;
  OX_SLOT(17) virtual void OXSTDCALL LibereTexteAnsi(char* pszTexte) = 0;

  OX_INTERFACE_BODY(IPersistance)
};

#endif  // OX220OBJ_PERSISTENCE_H
