/*
 * Stores decimals in the fixed bytes of the VM's number objects and reads them back.
 * DecimalFromNumberData and NumberDataFromDecimal convert between the two forms, and each refuses
 * what it cannot represent. NumberObject passes its writes through them, so data_ holds a valid
 * number from construction on. The service creates and frees the objects, and a shared atomic
 * count tracks how many are alive.
 */
#include "values/number_object.h"

#include "host.h"

#include <windows.h>

#include <string.h>

namespace ox::host {
namespace {

constexpr int kMagnitudeBytes = 16;
constexpr int kScaleByte = 16;
constexpr int kSignByte = 17;

volatile LONG liveNumbers = 0;

// The number service: creates number objects and releases them.
class NumberServiceImpl final : public IServiceNombresVM {
 public:
  INombreVM* OXSTDCALL pclCreeNombre(int32_t) override { return new NumberObject(); }
  // The cast holds only for numbers that pclCreeNombre made; a null is ignored.
  void OXSTDCALL LibereNombre(INombreVM* number) override {
    if (number != nullptr) static_cast<NumberObject*>(number)->Destroy();
  }
};

}  // namespace

// Magnitude 1234 with scale 2 and sign byte 1 reads as -12.34. On failure value is left untouched.
bool DecimalFromNumberData(const uint8_t* data, Decimal& value) {
  if (data[kScaleByte] > kNumberMaximumScale || data[kSignByte] > 1) return false;
  uint8_t magnitude[kMagnitudeBytes + 1] = {};  // one more byte keeps the top bit out of the sign
  memcpy(magnitude, data, kMagnitudeBytes);
  value.mantissa = BigInteger::FromTwosComplement(magnitude, sizeof magnitude);
  if (data[kSignByte] == 1) value.mantissa = -value.mantissa;
  value.scale = data[kScaleByte];
  return true;
}

bool NumberDataFromDecimal(const Decimal& value, uint8_t* data) {
  Decimal fitted = value.Normalised();
  if (fitted.scale > kNumberMaximumScale && !fitted.Rescaled(kNumberMaximumScale, fitted)) return false;
  BigInteger magnitude = fitted.mantissa.IsNegative() ? -fitted.mantissa : fitted.mantissa;
  // A magnitude with bit 127 set needs a 17th byte, or two's complement would take it for
  // negative. data is written only after the checks pass.
  uint8_t bytes[kMagnitudeBytes + 1];
  if (magnitude.BitLength() > 8 * kMagnitudeBytes || !magnitude.ToTwosComplement(bytes, sizeof bytes)) return false;
  memcpy(data, bytes, kMagnitudeBytes);
  data[kScaleByte] = static_cast<uint8_t>(fitted.scale);
  data[kSignByte] = fitted.mantissa.IsNegative() ? 1 : 0;
  return true;
}

NumberObject::NumberObject() { InterlockedIncrement(&liveNumbers); }
NumberObject::~NumberObject() { InterlockedDecrement(&liveNumbers); }
void NumberObject::Destroy() { delete this; }

void NumberObject::LitDonnees(void* destination) { memcpy(destination, data_, sizeof data_); }

void NumberObject::EcritDonnees(const void* source) {
  // Bytes that are not a number's leave the object as it was.
  uint8_t incoming[kVmNumberDataSize] = {};
  // A null source leaves the zeros, which are valid and store 0.
  if (source != nullptr) memcpy(incoming, source, sizeof incoming);
  Decimal check;
  if (DecimalFromNumberData(incoming, check)) memcpy(data_, incoming, sizeof data_);
}

OXBOOL NumberObject::bEstPositif() { return data_[kSignByte] == 0 ? OXTRUE : OXFALSE; }

Decimal NumberObject::Value() const {
  Decimal value;
  DecimalFromNumberData(data_, value);
  return value;
}

bool NumberObject::SetValue(const Decimal& value) { return NumberDataFromDecimal(value, data_); }

IServiceNombresVM* NumberService() {
  static NumberServiceImpl service;
  return &service;
}

// Swapping 0 for 0 reads the count atomically without changing it.
int32_t LiveNumberObjects() { return InterlockedCompareExchange(&liveNumbers, 0, 0); }

}  // namespace ox::host
