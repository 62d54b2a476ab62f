// Values in the VM's representation for the host's tests: a value area of a type code, made from a text through
// the VM's own conversion and released through FinConversion.
#ifndef OX220VM_TESTS_VALUE_FIXTURE_H
#define OX220VM_TESTS_VALUE_FIXTURE_H

#include <windows.h>

#include <stdint.h>
#include <string.h>

#include <string>

#include "vm_exports.h"

namespace ox::host::test {

inline constexpr int32_t kText = 110;  // a UTF-16 text in a block

// A value of a type code, given as the text it is converted from.
struct Sample {
  int32_t code;
  const wchar_t* text;
};

class Area {
 public:
  Area() = default;
  Area(const Area&) = delete;
  Area& operator=(const Area&) = delete;
  ~Area() { FinConversion(bytes, code); }

  // Converts the text into a value of the code; answers the conversion's result.
  int32_t Set(int32_t newCode, const wchar_t* text, int32_t flag = 1) {
    FinConversion(bytes, code);
    uint8_t source[22] = {};
    memcpy(source, &text, sizeof text);
    code = newCode;
    return nConversionDepassementExt(source, kText, bytes, newCode, flag, nullptr);
  }
  // Converts this value into another area of the code.
  int32_t ConvertTo(Area& target, int32_t targetCode, int32_t flag = 1, void* options = nullptr) const {
    FinConversion(target.bytes, target.code);
    target.code = targetCode;
    return nConversionDepassementExt(bytes, code, target.bytes, targetCode, flag, options);
  }
  // The value as a text, through the VM's conversion to code 110.
  std::wstring Text() const {
    Area text;
    if (ConvertTo(text, kText) != 0) return L"<no text>";
    const wchar_t* pointer;
    memcpy(&pointer, text.bytes, sizeof pointer);
    return pointer != nullptr ? pointer : L"";
  }

  uint8_t bytes[22] = {};
  int32_t code = 0;
};

}  // namespace ox::host::test

#endif  // OX220VM_TESTS_VALUE_FIXTURE_H
