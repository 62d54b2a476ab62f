#include "controls/barcode.h"

namespace ox::authoring {

namespace {
constexpr uint32_t kVersionOptions = 2;
constexpr uint32_t kVersionOption3 = 3;
}  // namespace

void BarcodePart::WriteElement(RecordWriter& element) const {
  if (elementVersion < kElementVersion) {
    style.Write(element);
    return;
  }
  element.Word(elementVersion);
  style.Write(element);
  element.Signed(effect);
  if (!effect) return;
  element.Word(kEffectVersion);
  for (int32_t setting : effectSettings) element.Signed(setting);
}

void BarcodePart::WriteOwn(RecordWriter& out) const {
  ImagePart::WriteOwn(out);
  out.Word(barcodeVersion);
  const Block block(out);
  out.Signed(kind);
  out.Word(options);
  out.Text(sample, false);
  if (barcodeVersion >= kVersionOptions) {
    out.Signed(option1);
    out.Signed(option2);
  }
  if (barcodeVersion >= kVersionOption3) out.Signed(option3);
}

Control BarCode(std::wstring name) {
  return Control(ControlType::kBarCode, std::move(name), std::make_unique<BarcodePart>());
}

}  // namespace ox::authoring
