// In-process tests' reads and writes of a control's property by number, as the virtual machine makes them (each
// expects the control to take the call), and a value's text.
#ifndef SUPPORT_PROPERTY_ACCESS_H_
#define SUPPORT_PROPERTY_ACCESS_H_

#include <gtest/gtest.h>

#include <stddef.h>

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

// One write of a property and what it reads after it: the text when `text` is given, else the integer.
struct ReadBack {
  Property property;
  CValeur given;
  int32_t number;
  const wchar_t* text = nullptr;
};

// Writes each step in turn, by number, and expects it to read back as the step says.
template <size_t N>
void ExpectEachReadsBack(CObjet& object, const ReadBack (&steps)[N]) {
  for (const ReadBack& step : steps) {
    SCOPED_TRACE(testing::Message() << "property " << int(step.property) << " given " << Text(step.given));
    CValeur given(step.given);
    object.SetProprieteParId(step.property, given);
    CValeur read;
    object.GetProprieteParId(step.property, read);
    if (step.text)
      EXPECT_EQ(Text(read), step.text);
    else
      EXPECT_EQ(nValeurEntier(read), step.number);
  }
}

}  // namespace ox::test

#endif  // SUPPORT_PROPERTY_ACCESS_H_
