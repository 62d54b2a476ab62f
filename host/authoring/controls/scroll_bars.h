// Scroll bars and range scroll bars as a designer writes them: the scroll bar's style element (track, arrows and
// thumb frames) and its own part of the description, pinned to the bytes the library reads.
//
//   window.Add(ScrollBar(L"Volume").At(16, 16, 200, 17).Own<ScrollBarPart>().Bounds(0, 100, 10).Horizontal())
#ifndef OX220_HOST_AUTHORING_CONTROLS_SCROLL_BARS_H
#define OX220_HOST_AUTHORING_CONTROLS_SCROLL_BARS_H

#include <stdint.h>

#include <memory>
#include <string>

#include "authoring.h"
#include "record_writer.h"
#include "style_records.h"

namespace ox::authoring {

// The element of both kinds of scroll bar: the shared part, then the track, the margins, the two arrows, the thumb,
// the arrows' glyph colour and a block with the skin pictures of each orientation.
struct ScrollBarElementRecord {
  static constexpr uint32_t kVersion = 6;
  StyleElementRecord element;
  FrameRecord track;
  int32_t marginX = 0;
  int32_t marginY = 0;
  FrameRecord firstArrow;
  FrameRecord secondArrow;
  FrameRecord thumb;
  uint32_t glyphColour = 0xF4000000;
  std::wstring verticalSkin;
  std::wstring horizontalSkin;
  int32_t skinned = 1;

  ScrollBarElementRecord();
  void Write(RecordWriter& out) const;
};

// The scroll bar's own part: orientation, bounds, repeat timing, and its line step in the block.
struct ScrollBarRecord {
  static constexpr uint32_t kVersionWithoutStep = 4;
  static constexpr uint32_t kVersionWithStep = 5;
  int32_t orientation = 1;  // 0 horizontal
  int32_t minimum = 1;
  int32_t maximum = 100;
  int32_t page = 10;
  int32_t repeatDelay = 300;    // -1: the system's value
  int32_t repeatInterval = 50;  // -1: the system's value
  int32_t lineStep = 1;

  void Write(RecordWriter& out) const;
};

// The range scroll bar's own part: the scroll bar's words, then its count and whether the count is set.
struct RangeScrollBarRecord {
  static constexpr uint32_t kVersion = 5;
  int32_t orientation = 0;
  int32_t minimum = 1;
  int32_t maximum = 100;
  int32_t page = 100;
  int32_t repeatDelay = 300;
  int32_t repeatInterval = 50;
  int32_t count = 1;
  int32_t explicitCount = 0;

  void Write(RecordWriter& out) const;
};

class ScrollBarPart : public ControlPart {
 public:
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<ScrollBarPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override { record.Write(out); }
  void SetBackground(uint32_t colour) override { style.track.background = colour; }

  ScrollBarPart& Horizontal() {
    record.orientation = 0;
    return *this;
  }
  ScrollBarPart& Bounds(int32_t minimum, int32_t maximum, int32_t page) {
    record.minimum = minimum;
    record.maximum = maximum;
    record.page = page;
    return *this;
  }
  ScrollBarPart& Repeat(int32_t delay, int32_t interval) {
    record.repeatDelay = delay;
    record.repeatInterval = interval;
    return *this;
  }
  ScrollBarPart& LineStep(int32_t step) {
    record.lineStep = step;
    return *this;
  }

  ScrollBarElementRecord style;
  ScrollBarRecord record;
};

class RangeScrollBarPart : public ControlPart {
 public:
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<RangeScrollBarPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override { record.Write(out); }
  void SetBackground(uint32_t colour) override { style.track.background = colour; }

  RangeScrollBarPart& Vertical() {
    record.orientation = 1;
    return *this;
  }
  // The whole range, first to last value.
  RangeScrollBarPart& Range(int32_t minimum, int32_t maximum) {
    record.minimum = minimum;
    record.maximum = maximum;
    if (!record.explicitCount) record.page = maximum - minimum + 1;
    return *this;
  }
  // The window's length; the start is the bar's position.
  RangeScrollBarPart& Count(int32_t count) {
    record.count = count;
    record.explicitCount = 1;
    record.page = count;
    return *this;
  }

  ScrollBarElementRecord style;
  RangeScrollBarRecord record;
};

Control ScrollBar(std::wstring name);
Control RangeScrollBar(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_SCROLL_BARS_H
