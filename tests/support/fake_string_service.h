// A string service of our own for white-box tests that run without the host: it compares and copies texts
// exactly, and reports the code page that the test sets. Installing it binds it as the runtime's; the destructor
// puts back what was bound before.
#pragma once

#include <string.h>
#include <wchar.h>

#include <string>

#include <ox220obj/vm_string_service.h>

// Replaces the string service bound to this global pointer for as long as a test object lives.
// Constructing the object saves the current pointer and binds the object itself; destroying it
// restores the saved one. In between, calls made through the pointer reach its overrides, which
// drop flags and locales and pass the text to three private helpers, one for copying and two for
// comparing. The code page is the only setting a test can change, and it affects no comparison or
// copy.
extern IServiceChainesVM* pclServiceChainesVM;

namespace ox::test {

class ServiceChainesTest final : public IServiceChainesVM {
 public:
  // The initialiser reads the global before the body overwrites it, which is what keeps the
  // earlier service. Nested objects must be destroyed in reverse order of construction, or a
  // pointer to a dead one is put back.
  explicit ServiceChainesTest(uint32_t nPageCode) : m_nPageCode(nPageCode), m_pclAvant(pclServiceChainesVM) {
    pclServiceChainesVM = this;
  }
  ~ServiceChainesTest() { pclServiceChainesVM = m_pclAvant; }
  // A copy would not bind itself, yet its destructor would still rebind the saved service.
  ServiceChainesTest(const ServiceChainesTest&) = delete;
  ServiceChainesTest& operator=(const ServiceChainesTest&) = delete;

  void SetPageCode(uint32_t nPageCode) { m_nPageCode = nPageCode; }

  int32_t OXSTDCALL nInfo() override { return 0; }
  uint32_t OXSTDCALL nGetLocale() override { return 0x409; }
  int32_t OXSTDCALL nCompareW(uint32_t, const wchar_t* a, int32_t na, const wchar_t* b, int32_t nb) override {
    return CompareUnits(a, na, b, nb);
  }
  int32_t OXSTDCALL nCompareA(uint32_t, const char* a, int32_t na, const char* b, int32_t nb) override {
    return CompareBytes(a, na, b, nb);
  }
  int32_t OXSTDCALL nCompareLocaleW(uint32_t, uint32_t, const wchar_t* a, int32_t na, const wchar_t* b,
                                    int32_t nb) override {
    return CompareUnits(a, na, b, nb);
  }
  int32_t OXSTDCALL nCompareLocaleA(uint32_t, uint32_t, const char* a, int32_t na, const char* b, int32_t nb) override {
    return CompareBytes(a, na, b, nb);
  }
  int32_t OXSTDCALL nMappeW(uint32_t, wchar_t* destination, int32_t capacity, const wchar_t* source,
                            int32_t length) override {
    return Copy(destination, capacity, source, length);
  }
  int32_t OXSTDCALL nMappeA(uint32_t, char* destination, int32_t capacity, const char* source,
                            int32_t length) override {
    return Copy(destination, capacity, source, length);
  }
  // Source comes before destination here, unlike in nMappeW, so the arguments are reordered for
  // Copy.
  int32_t OXSTDCALL nMappeLocaleW(uint32_t, uint32_t, const wchar_t* source, int32_t length, wchar_t* destination,
                                  int32_t capacity) override {
    return Copy(destination, capacity, source, length);
  }
  // The destination arrives as an integer holding an address, hence the cast.
  int32_t OXSTDCALL nMappe14(uint32_t, uint32_t, const wchar_t* text, OXMOT destination, OXMOT capacity,
                             int32_t length) override {
    return Copy(reinterpret_cast<wchar_t*>(destination), int32_t(capacity), text, length);
  }
  uint32_t OXSTDCALL nGetPageCodeAnsi() override { return m_nPageCode; }

 private:
  // Copies a text of either width: at most `capacity` units, terminated when there is room; answers its length.
  template <class Unit>
  static int32_t Copy(Unit* destination, int32_t capacity, const Unit* source, int32_t length) {
    // A negative length means zero-terminated text, and the terminator is not counted.
    const int32_t n = length < 0 ? int32_t(std::char_traits<Unit>::length(source)) : length;
    // A null destination or a capacity of 0 only measures: nothing is written, but the length is
    // still returned.
    if (destination && capacity > 0) {
      const int32_t copied = n < capacity ? n : capacity;
      std::char_traits<Unit>::copy(destination, source, size_t(copied));
      // With "abcd" and capacity 3, "abc" is written without a terminator and 4 is returned; with
      // capacity 5 the terminator fits.
      if (copied < capacity) destination[copied] = 0;
    }
    return n;
  }
  static int32_t CompareUnits(const wchar_t* a, int32_t na, const wchar_t* b, int32_t nb) {
    const size_t la = na < 0 ? wcslen(a) : size_t(na), lb = nb < 0 ? wcslen(b) : size_t(nb);
    const int c = wmemcmp(a, b, la < lb ? la : lb);
    // When the shared prefix is equal the shorter text sorts first: "ab" against "abc" gives -1.
    return c != 0 ? c : (la < lb ? -1 : la > lb ? 1 : 0);
  }
  static int32_t CompareBytes(const char* a, int32_t na, const char* b, int32_t nb) {
    const size_t la = na < 0 ? strlen(a) : size_t(na), lb = nb < 0 ? strlen(b) : size_t(nb);
    // memcmp compares unsigned bytes, so 0xE9 sorts after 'z' whatever the page code.
    const int c = memcmp(a, b, la < lb ? la : lb);
    return c != 0 ? c : (la < lb ? -1 : la > lb ? 1 : 0);
  }

  uint32_t m_nPageCode;
  IServiceChainesVM* m_pclAvant;
};

}  // namespace ox::test
