// The splitter as a designer writes it: the shared style element and its own part (orientation, fixed limits,
// remembered position, picture).
//
//   window.Add(Splitter(L"Bar").At(195, 0, 6, 200).Own<SplitterPart>().Remember())
#ifndef OX220_HOST_AUTHORING_CONTROLS_SPLITTER_H
#define OX220_HOST_AUTHORING_CONTROLS_SPLITTER_H

#include <stdint.h>

#include <memory>
#include <string>

#include "authoring.h"
#include "record_writer.h"
#include "style_records.h"

namespace ox::authoring {

struct SplitterPart : ControlPart {
  static constexpr int32_t kVersion = 804;
  StyleElementRecord style;
  int32_t orientation = 1;  // 0 a horizontal bar that moves up and down, 1 a vertical bar
  int32_t fixedMinimum = -1;
  int32_t fixedMaximum = -1;
  int32_t remember = 0;
  std::wstring imageName;
  ImageParametersRecord image;

  SplitterPart();
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<SplitterPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  void SetBackground(uint32_t colour) override { style.frame.frame.background = colour; }

  SplitterPart& Horizontal() {
    orientation = 0;
    return *this;
  }
  SplitterPart& Remember(bool on = true) {
    remember = on ? 1 : 0;
    return *this;
  }
  SplitterPart& Limits(int32_t low, int32_t high) {
    fixedMinimum = low;
    fixedMaximum = high;
    return *this;
  }
};

Control Splitter(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_SPLITTER_H
