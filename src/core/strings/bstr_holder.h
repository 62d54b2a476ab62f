// A BSTR made from a UTF-16 text, freed with its holder when the holder owns it.
#ifndef CORE_STRINGS_BSTR_HOLDER_H_
#define CORE_STRINGS_BSTR_HOLDER_H_

#include <windows.h>

#include <oleauto.h>

#include <stdint.h>

class CChaineBSTR {
 public:
  explicit CChaineBSTR(const wchar_t* texte, bool proprietaire = true)
      : bstr(SysAllocString(texte)), bProprietaire(proprietaire ? 1 : 0) {}
  ~CChaineBSTR() {
    if (bProprietaire && bstr) SysFreeString(bstr);
  }
  CChaineBSTR(const CChaineBSTR&) = delete;
  CChaineBSTR& operator=(const CChaineBSTR&) = delete;

  BSTR bstr;
  int32_t bProprietaire;  // 32-bit: the holder's layout is {BSTR, owner flag}
};

#endif  // CORE_STRINGS_BSTR_HOLDER_H_
