// A value read out of a value area, in the form the host computes with. Reading an area gives a Datum; storing a
// Datum into an area of a type code converts it to that type (value_area.h).
#ifndef OX220VM_VALUES_DATUM_H
#define OX220VM_VALUES_DATUM_H

#include <stdint.h>

#include <string>

#include "values/decimal.h"

namespace ox::host {

struct Datum {
  enum class Kind {
    kEmpty,     // code 0 and the codes without a converter
    kBoolean,   // boolean
    kInteger,   // integers of every width (decimal with scale 0)
    kDecimal,   // currency (scale 6) and number objects
    kReal,      // 32- and 64-bit reals
    kText,      // UTF-16 and 8-bit texts, characters; 8-bit texts are decoded through their code page
    kBytes,     // byte strings, memory blocks and 16-byte values
    kDate,      // day number
    kTime,      // millisecond of the day
    kDateTime,  // milliseconds since 0001-01-01
    kDuration,  // milliseconds
    kObject,    // objects and interfaces: compared by identity, never converted
  };

  Kind kind = Kind::kEmpty;
  uint8_t code = 0;  // the type code it was read from
  bool boolean = false;
  Decimal number;     // kInteger, kDecimal
  double real = 0;    // kReal
  std::wstring text;  // kText; also the raw text of a date or time that was not a valid one
  std::string bytes;  // kBytes
  int64_t count = 0;  // kDate, kTime, kDateTime, kDuration
  const void* object = nullptr;

  static Datum Boolean(bool value) {
    Datum d;
    d.kind = Kind::kBoolean;
    d.boolean = value;
    return d;
  }
  static Datum Integer(const BigInteger& value) {
    Datum d;
    d.kind = Kind::kInteger;
    d.number = {value, 0};
    return d;
  }
  static Datum Number(const Decimal& value) {
    Datum d;
    d.kind = Kind::kDecimal;
    d.number = value;
    return d;
  }
  static Datum Real(double value) {
    Datum d;
    d.kind = Kind::kReal;
    d.real = value;
    return d;
  }
  static Datum Text(std::wstring value) {
    Datum d;
    d.kind = Kind::kText;
    d.text = std::move(value);
    return d;
  }
  static Datum Bytes(std::string value) {
    Datum d;
    d.kind = Kind::kBytes;
    d.bytes = std::move(value);
    return d;
  }
  static Datum Counted(Kind kind, int64_t value) {
    Datum d;
    d.kind = kind;
    d.count = value;
    return d;
  }

  bool IsNumeric() const { return kind == Kind::kInteger || kind == Kind::kDecimal || kind == Kind::kReal; }
  bool IsCalendar() const {
    return kind == Kind::kDate || kind == Kind::kTime || kind == Kind::kDateTime || kind == Kind::kDuration;
  }
};

}  // namespace ox::host

#endif  // OX220VM_VALUES_DATUM_H
