// Sliders as a designer writes them: the slider's style element (two picture settings, the tick colour, the
// track frame and the thumb frame after the shared part) and its own part of the description.
//
//   window.Add(Slider(L"Volume").At(16, 16, 200, 40).Own<SliderPart>().Bounds(0, 100).Page(10))
#ifndef OX220_HOST_AUTHORING_CONTROLS_SLIDERS_H
#define OX220_HOST_AUTHORING_CONTROLS_SLIDERS_H

#include <stdint.h>

#include <memory>
#include <string>

#include "authoring.h"
#include "record_writer.h"
#include "style_records.h"

namespace ox::authoring {

struct SliderElementRecord {
  static constexpr uint32_t kSubVersion = 2;
  StyleElementRecord element;
  ImageParametersRecord backgroundImage;
  ImageParametersRecord thumbImage;
  uint32_t tickColour = 0xF4000000;  // the shade of button text
  FrameRecord track;
  FrameRecord thumb;

  SliderElementRecord();
  void Write(RecordWriter& out) const;
};

struct SliderPart : ControlPart {
  static constexpr int32_t kVersion = 6;
  SliderElementRecord style;
  int32_t maximum = 100;
  int32_t minimum = 0;
  int32_t orientation = 0;
  int32_t page = 10;
  int32_t ticksBefore = 1;
  int32_t ticksAfter = 1;
  std::wstring backgroundImage;
  int32_t backgroundDrawings = 1;
  std::wstring thumbImage;
  int32_t thumbStates = 2;
  int32_t repeatDelay = 300;     // milliseconds; -1 the system keyboard's delay
  int32_t repeatInterval = 300;  // milliseconds; -1 the system keyboard's speed
  int32_t thumbKind = 1;         // 1 the plain thumb, 2 to 9 a built-in picture
  int32_t optionA = 0, optionB = 0, flagC = 1;
  int32_t version = kVersion;

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<SliderPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  void SetBackground(uint32_t colour) override { style.element.frame.frame.background = colour; }

  SliderPart& Bounds(int32_t low, int32_t high) {
    minimum = low;
    maximum = high;
    return *this;
  }
  SliderPart& Page(int32_t amount) {
    page = amount;
    return *this;
  }
  SliderPart& Vertical(bool on = true) {
    orientation = on ? 1 : 0;
    return *this;
  }
  SliderPart& Ticks(bool before, bool after) {
    ticksBefore = before ? 1 : 0;
    ticksAfter = after ? 1 : 0;
    return *this;
  }
  SliderPart& Thumb(int32_t kind) {
    thumbKind = kind;
    return *this;
  }
  SliderPart& Repeat(int32_t delay, int32_t interval) {
    repeatDelay = delay;
    repeatInterval = interval;
    return *this;
  }
};

// The rotary slider's element: the slider's, then a zero word, the ring's width, the rim and the range arc.
struct RotarySliderPart : SliderPart {
  int32_t ringWidth = 4;
  int32_t rim = 1;
  int32_t rangeArc = 0;
  int32_t startAngle = 225;
  int32_t endAngle = 495;
  int32_t rotation = -90;
  int32_t innerCircle = 0;
  int32_t ringOutline = 0;
  int32_t indicator = 1;  // 1 a line, 2 a dot

  RotarySliderPart();
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<RotarySliderPart>(*this); }
  void WriteElement(RecordWriter& element) const override;
  void WriteOwn(RecordWriter& out) const override;

  RotarySliderPart& Angles(int32_t start, int32_t end) {
    startAngle = start;
    endAngle = end;
    return *this;
  }
  RotarySliderPart& Indicator(int32_t kind) {
    indicator = kind;
    return *this;
  }
};

Control Slider(std::wstring name);
Control RotarySlider(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_SLIDERS_H
