// The VM's number objects (type code 13): exact decimals of up to 38 decimals with a 128-bit mantissa, created and
// released by the number service that the VM's pQueryProxy(102) hands out. Their 18 bytes of data are the
// mantissa's magnitude (16 bytes, least significant first), the count of decimals and a sign byte (1 negative).
#ifndef OX220VM_VALUES_NUMBER_OBJECT_H
#define OX220VM_VALUES_NUMBER_OBJECT_H

#include "value_codes.h"
#include "values/decimal.h"

namespace ox::host {

inline constexpr int kNumberMaximumScale = 38;

class NumberObject final : public INombreVM {
 public:
  NumberObject();
  void OXSTDCALL LitDonnees(void* destination) override;
  void OXSTDCALL EcritDonnees(const void* source) override;
  OXBOOL OXSTDCALL bEstPositif() override;

  Decimal Value() const;
  // False when the value does not fit (more than 128 bits of mantissa after rounding to 38 decimals).
  bool SetValue(const Decimal& value);
  void Destroy();

 private:
  ~NumberObject();
  uint8_t data_[kVmNumberDataSize] = {};
};

// A number object's value given its bytes; false when they are not a number's.
bool DecimalFromNumberData(const uint8_t* data, Decimal& value);
bool NumberDataFromDecimal(const Decimal& value, uint8_t* data);

IServiceNombresVM* NumberService();

}  // namespace ox::host

#endif  // OX220VM_VALUES_NUMBER_OBJECT_H
