// The spin button in window descriptions: its style element (four colours and an optional image name after the
// shared part) and its own part (glyph directions, bounds, step, repeat timing, orientation, wrap).
#ifndef OX220_HOST_AUTHORING_CONTROLS_SPIN_H
#define OX220_HOST_AUTHORING_CONTROLS_SPIN_H

#include <stdint.h>

#include <memory>
#include <string>

#include "authoring.h"

namespace ox::authoring {

struct SpinElementRecord {
  // The element's word before its colours: whether an image name follows.
  static constexpr uint32_t kNoImageTag = 0xFBADC0DE;
  static constexpr uint32_t kImageTag = 0xFBADC0DF;
  StyleElementRecord element;
  uint32_t fill = kShadeFace;
  uint32_t line = kShadeLine;
  uint32_t second = kShadeSecond;
  uint32_t glyph = 0xF4000000;  // the shade of button text
  std::wstring imageName;

  void Write(RecordWriter& out) const;
};

struct SpinPart : ControlPart {
  static constexpr int32_t kVersion = 3;
  SpinElementRecord style;
  int32_t increaseDirection = 3;  // right, as a horizontal spin lays itself out
  int32_t decreaseDirection = 1;  // left
  int32_t maximum = 100;
  int32_t minimum = 0;
  int32_t step = 1;
  int32_t repeatDelay = 300;    // milliseconds; -1 the system keyboard's delay
  int32_t repeatInterval = 50;  // milliseconds; -1 the system keyboard's rate
  int32_t vertical = 0;
  std::wstring text;
  int32_t wrap = 0;
  int32_t version = kVersion;  // older versions write fewer fields

  SpinPart();
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<SpinPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  void SetBackground(uint32_t colour) override { style.fill = colour; }

  SpinPart& Bounds(int32_t low, int32_t high) {
    minimum = low;
    maximum = high;
    return *this;
  }
  SpinPart& Step(int32_t amount) {
    step = amount;
    return *this;
  }
  SpinPart& Wrap(bool on = true) {
    wrap = on ? 1 : 0;
    return *this;
  }
  SpinPart& Vertical(bool on = true);
  SpinPart& Repeat(int32_t delay, int32_t interval) {
    repeatDelay = delay;
    repeatInterval = interval;
    return *this;
  }
};

Control Spin(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_SPIN_H
