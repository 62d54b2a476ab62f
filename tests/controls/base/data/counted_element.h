// An element of a language variable that counts the references held on it, for the tests of who releases a row's
// element.
#pragma once

#include <ox220obj/vm_elements.h>

namespace ox::test {

class CountedElement : public IElementVM {
 public:
  int32_t OXSTDCALL nAjouteReference() override { return ++references; }
  int32_t OXSTDCALL nLibereReference() override { return --references; }
  int32_t OXSTDCALL nNombreMembres() override { return 0; }
  OXBOOL OXSTDCALL bLitMembre(int32_t, CValeur*, CXError*) override { return 0; }
  OXBOOL OXSTDCALL bEcritMembre(int32_t, const CValeur*, CXError*) override { return 0; }
  int32_t OXSTDCALL nIndiceMembre(const wchar_t*, CXError*) override { return -1; }
  int32_t references = 1;
};

}  // namespace ox::test
