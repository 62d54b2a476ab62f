// In-process tests' reads and writes of a control's property by number, as the virtual machine makes them (each
// expects the control to take the call), and a value's text.
#ifndef SUPPORT_PROPERTY_ACCESS_H_
#define SUPPORT_PROPERTY_ACCESS_H_

#include <gtest/gtest.h>

#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"

namespace ox::test {

// A value as its text; the empty text when it has none.
inline std::wstring Text(const CValeur& value) {
  CValeur holder;
  const wchar_t* text = pszValeurEnChaine(value, holder);
  return text ? text : L"";
}

inline CValeur Get(CChamp& control, Property p) {
  CValeur value;
  EXPECT_TRUE(control.bGetProprieteParId(p, value, nullptr)) << "property " << int(p);
  return value;
}

inline void Set(CChamp& control, Property p, CValeur value) {
  EXPECT_TRUE(control.bSetProprieteParId(p, value, nullptr)) << "property " << int(p);
}

}  // namespace ox::test

#endif  // SUPPORT_PROPERTY_ACCESS_H_
