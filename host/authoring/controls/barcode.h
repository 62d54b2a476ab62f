// The bar-code control in window descriptions: the image control's records, then the bar code's own block
// (symbology kind, option word, sample text, the engine's three integer options); a `version` below the current
// one writes the fields of that older version.
//
//   window.Add(BarCode(L"Ean").At(16, 16, 240, 100).Own<BarcodePart>().Kind(1).Sample(L"5901234123457"))
#ifndef OX220_HOST_AUTHORING_CONTROLS_BARCODE_H
#define OX220_HOST_AUTHORING_CONTROLS_BARCODE_H

#include <stdint.h>

#include <memory>
#include <string>

#include "authoring.h"
#include "controls/image.h"

namespace ox::authoring {

struct BarcodePart : ImagePart {
  static constexpr uint32_t kBarcodeVersion = 3;
  int32_t kind = 1;
  uint32_t options = 0x12400000;
  std::wstring sample = L"01234567890";
  int32_t option1 = 0, option2 = 0, option3 = 0;
  uint32_t barcodeVersion = kBarcodeVersion;

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<BarcodePart>(*this); }
  void WriteOwn(RecordWriter& out) const override;

  BarcodePart& Kind(int32_t value) {
    kind = value;
    return *this;
  }
  BarcodePart& Sample(std::wstring text) {
    sample = std::move(text);
    return *this;
  }
  BarcodePart& Options(uint32_t value) {
    options = value;
    return *this;
  }
};

Control BarCode(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_BARCODE_H
