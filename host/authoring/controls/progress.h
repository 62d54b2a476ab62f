// The progress bar in window descriptions: its style element (bar frame, picture parameters, value text, bar
// colours and, for a dial, the dial's record) and its own part (pictures, bounds, value, view kind, layout).
#ifndef OX220_HOST_AUTHORING_CONTROLS_PROGRESS_H
#define OX220_HOST_AUTHORING_CONTROLS_PROGRESS_H

#include <stdint.h>

#include <memory>
#include <string>

#include "authoring.h"

namespace ox::authoring {

// The colours and fill steps of a fill record.
struct FillRecord {
  static constexpr uint32_t kVersion = 1908;
  uint32_t first = 0x0000FF00;
  uint32_t second = 0x000000FF;
  int32_t angle = 2;
  int32_t colours = 2;

  void Write(RecordWriter& out) const;
};

// The dial of the circular view.
struct DialRecord {
  double startAngle = -225.0;  // degrees, 0 pointing right, growing clockwise
  double endAngle = 45.0;
  int32_t needleShape = 2;
  int32_t needleRelief = 0;
  uint32_t options = 0x5003B;  // ticks, band and labels
  TextStyleRecord labels;
  uint32_t majorTicks = 0x00000000;
  uint32_t minorTicks = 0x00C0C0C0;
  uint32_t needle = 0x000000FF;
  uint32_t hub = kShadeSecond;
  int32_t needleWidth = 5;
  FillRecord band;
  double needleLength = 0.85;
  double needleTail = 0.15;
  double bandRadius = 0.9;
  int32_t hubSize = 0;
  std::wstring hubImage, faceImage, frontImage, needleImage;
  FrameRecord frame;
  int32_t centreX = 500, centreY = 500;  // thousandths of the control's width and height
  double hubRatio = 0.1;
  double bandWidthRatio = 0.065;

  DialRecord();
  void Write(RecordWriter& out) const;
};

struct ProgressElementRecord {
  static constexpr uint32_t kVersion = 23;
  StyleElementRecord element;
  int32_t styleNumber = 5;
  FrameRecord barFrame;
  ImageParametersRecord backgroundImage;
  ImageParametersRecord barImage;
  FontRecord textFont;
  int32_t overlay = 0;
  int32_t twoColourText = 1;
  int32_t gradient = 0;
  uint32_t gradientEnd = 0x0000FF00;
  int32_t textPosition = 0;  // 0 left, 1 centre, 2 right
  int32_t textVertical = 1;
  bool withDial = false;  // a bar view with the default label font writes its dial as one word
  DialRecord dial;
  uint32_t positive = 0xF5000000;  // the selection shade
  uint32_t negative = 0x000000FF;
  uint32_t centreLine = 0x00FF0000;

  ProgressElementRecord();
  void Write(RecordWriter& out) const;
};

struct ProgressBarPart : ControlPart {
  static constexpr uint32_t kVersion = 9;
  ProgressElementRecord style;
  std::wstring backgroundImage, barImage;
  int32_t showValue = 0;
  int32_t reversed = 0;
  double maximum = 100.0, minimum = 0.0, value = 0.0;
  int32_t stretchImage = 0;
  int32_t noTextAtZero = 1;
  int32_t viewKind = 0;  // 0 bar, 1 dial
  int32_t animate = 0;
  int32_t cumulative = 0;
  int32_t needleLayerOffset = 16;
  int32_t vertical = 0;
  int32_t mode = 0;  // 0 normal, 1 centred
  int32_t imageAnchoring = 1;

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<ProgressBarPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  void SetBackground(uint32_t colour) override { style.barFrame.background = colour; }

  ProgressBarPart& Bounds(double low, double high) {
    minimum = low;
    maximum = high;
    return *this;
  }
  ProgressBarPart& Value(double v) {
    value = v;
    return *this;
  }
  ProgressBarPart& BarColour(uint32_t colour) {
    style.positive = style.negative = colour;
    return *this;
  }
  ProgressBarPart& Dial() {
    viewKind = 1;
    style.withDial = true;
    return *this;
  }
  ProgressBarPart& ShowValue(int32_t position = 1) {
    showValue = 1;
    style.textPosition = position;
    return *this;
  }
};

Control ProgressBar(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_PROGRESS_H
