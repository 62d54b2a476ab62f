// The bar-code control in window descriptions: its own style element (its version word, the shared part, the
// effect flag and, when set, the effect's settings; `elementVersion` 700 writes the older element, the shared part
// alone), the image control's own part, then the bar code's own block (symbology kind, option word, sample text,
// the engine's three integer options); a `version` below the current one writes the fields of that older version.
//
//   window.Add(BarCode(L"Ean").At(16, 16, 240, 100).Own<BarcodePart>().Kind(1).Sample(L"5901234123457"))
#ifndef OX220_HOST_AUTHORING_CONTROLS_BARCODE_H
#define OX220_HOST_AUTHORING_CONTROLS_BARCODE_H

#include <stdint.h>

#include <array>
#include <memory>
#include <string>

#include "authoring.h"
#include "controls/image.h"

namespace ox::authoring {

struct BarcodePart : ImagePart {
  static constexpr uint32_t kBarcodeVersion = 3;
  static constexpr uint32_t kElementVersion = 701;
  static constexpr uint32_t kEffectVersion = 700;
  uint32_t elementVersion = kElementVersion;
  int32_t effect = 0;
  std::array<int32_t, 6> effectSettings{50, 5, 2, 2, 6, 6};
  int32_t kind = 1;
  uint32_t options = 0x12400000;
  std::wstring sample = L"01234567890";
  int32_t option1 = 0, option2 = 0, option3 = 0;
  uint32_t barcodeVersion = kBarcodeVersion;

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<BarcodePart>(*this); }
  void WriteElement(RecordWriter& element) const override;
  void WriteOwn(RecordWriter& out) const override;

  BarcodePart& Effect(std::array<int32_t, 6> settings) {
    effect = 1;
    effectSettings = settings;
    return *this;
  }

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
