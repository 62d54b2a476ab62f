// In-process tests' reads and writes of a control's property by number, as the virtual machine makes them (each
// expects the control to take the call), a value's text, and the tables of writes that such tests go through.
#ifndef SUPPORT_PROPERTY_ACCESS_H_
#define SUPPORT_PROPERTY_ACCESS_H_

#include <gtest/gtest.h>

#include <stddef.h>
#include <stdint.h>

#include <array>
#include <span>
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

// A boolean value, as the virtual machine passes one.
inline CValeur Boolean(int32_t b) {
  CValeur value;
  value.SetType1(b);
  return value;
}

inline CValeur Get(CObjet& object, Property p) {
  CValeur value;
  EXPECT_TRUE(object.bGetProprieteParId(p, value, nullptr)) << "property " << int(p);
  return value;
}

inline void Set(CObjet& object, Property p, CValeur value) {
  EXPECT_TRUE(object.bSetProprieteParId(p, value, nullptr)) << "property " << int(p);
}

// A value as a number: a real as itself, any other as its integer.
inline double Number(const CValeur& value) {
  constexpr int32_t kRealCode = 12;
  return value.nCode() == kRealCode ? rValeurReel(value) : double(nValeurEntier(value));
}

// One write of a property and what it reads after it: the text when `text` is given, else the number.
struct ReadBack {
  Property property;
  CValeur given;
  double number;
  const wchar_t* text = nullptr;
};

// Writes each step in turn, by number, and expects the object to take it and to read it back as the step says.
inline void ExpectEachReadsBack(CObjet& object, std::span<const ReadBack> steps) {
  for (const ReadBack& step : steps) {
    SCOPED_TRACE(testing::Message() << "property " << int(step.property) << " given " << Text(step.given));
    Set(object, step.property, step.given);
    const CValeur read = Get(object, step.property);
    if (step.text)
      EXPECT_EQ(Text(read), step.text);
    else
      EXPECT_EQ(Number(read), step.number);
  }
}

// One integer write of a property and what each of the properties watched reads after it, in their order.
template <size_t N>
struct WriteReads {
  Property property;
  int32_t given;
  std::array<int32_t, N> reads;
};

// Writes each step in turn, by number, and expects the watched properties to read as the step says: for the
// properties that hold one another within bounds.
template <size_t N>
void ExpectEachWriteReads(CObjet& object, const std::array<Property, N>& watched,
                          std::span<const WriteReads<N>> steps) {
  for (const WriteReads<N>& step : steps) {
    SCOPED_TRACE(testing::Message() << "property " << int(step.property) << " given " << step.given);
    Set(object, step.property, CValeur(step.given));
    for (size_t i = 0; i < N; ++i)
      EXPECT_EQ(nValeurEntier(Get(object, watched[i])), step.reads[i]) << "property " << int(watched[i]);
  }
}

}  // namespace ox::test

#endif  // SUPPORT_PROPERTY_ACCESS_H_
