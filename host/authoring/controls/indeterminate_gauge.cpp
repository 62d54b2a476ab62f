#include "controls/indeterminate_gauge.h"

namespace ox::authoring {

namespace {
constexpr uint32_t kVersionColour = 2002;
constexpr uint32_t kVersionDuration = 2003;
}  // namespace

void IndeterminateGaugePart::WriteOwn(RecordWriter& out) const {
  ImagePart::WriteOwn(out);
  out.Word(gaugeVersion);
  const Block block(out);
  out.Signed(mode);
  out.Text(strip, false);
  out.Signed(frames);
  out.Signed(animation);
  if (gaugeVersion >= kVersionColour) out.Word(colour);
  if (gaugeVersion >= kVersionDuration) out.Signed(cycleMilliseconds);
}

Control IndeterminateGauge(std::wstring name) {
  return Control(ControlType::kIndeterminateGauge, std::move(name), std::make_unique<IndeterminateGaugePart>());
}

}  // namespace ox::authoring
