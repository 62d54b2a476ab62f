// The indeterminate progress control in window descriptions: the image control's records, then its own block
// (mode, image strip, frame count, animation flag, colour, cycle duration); a `version` below the current one
// writes the fields of that older version.
//
//   window.Add(IndeterminateGauge(L"Busy").At(16, 16, 200, 20))
#ifndef OX220_HOST_AUTHORING_CONTROLS_INDETERMINATE_GAUGE_H
#define OX220_HOST_AUTHORING_CONTROLS_INDETERMINATE_GAUGE_H

#include <stdint.h>

#include <memory>
#include <string>

#include "authoring.h"
#include "controls/image.h"

namespace ox::authoring {

struct IndeterminateGaugePart : ImagePart {
  static constexpr uint32_t kGaugeVersion = 2003;
  int32_t mode = 0;  // 0 and 1 the system's marquee bar, 2 an image strip
  std::wstring strip;
  int32_t frames = 5;
  int32_t animation = 1;
  uint32_t colour = 0x808080;
  int32_t cycleMilliseconds = 2000;
  uint32_t gaugeVersion = kGaugeVersion;

  IndeterminateGaugePart() { Mode(6); }
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<IndeterminateGaugePart>(*this); }
  void WriteOwn(RecordWriter& out) const override;
};

Control IndeterminateGauge(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_INDETERMINATE_GAUGE_H
