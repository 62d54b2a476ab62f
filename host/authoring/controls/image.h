// The image control in window descriptions: the plain style element and its own part (clickable, source
// rectangle, display parameters, animation, frame flag, scrolling, the scroll bars' element and the loading
// options), every field of the current version; a `version` below it writes the fields of that older version.
//
//   window.Add(Image(L"Photo").At(16, 16, 200, 200).Own<ImagePart>().Mode(6).Scrolling())
#ifndef OX220_HOST_AUTHORING_CONTROLS_IMAGE_H
#define OX220_HOST_AUTHORING_CONTROLS_IMAGE_H

#include <stdint.h>

#include <array>
#include <memory>
#include <string>

#include "authoring.h"
#include "controls/scroll_bars.h"

namespace ox::authoring {

// The image's own animation as its record stores it: the options and period that every kind has, then the two
// words of the kind (a strip's frames across and down; a reveal's direction and step count).
struct ImageAnimationRecord {
  int32_t twoWay = 0;
  int32_t loop = 1;
  int32_t reverse = 0;
  int32_t period = 300;  // ms
  std::array<int32_t, 2> own{1, 1};
  void Write(RecordWriter& out) const;
};

struct ImagePart : ControlPart {
  static constexpr uint32_t kVersion = 13;
  StyleElementRecord style;
  int32_t clickable = 0;
  std::array<int32_t, 4> source{0, 0, -1, -1};  // x, y, width, height at 96 dpi; -1 the whole picture
  std::wstring name;                            // stored, never read back
  ImageParametersRecord display;
  int32_t initialAnimation = 0;
  int32_t clickOption = 0;
  int32_t animationMode = 1;  // 1 the cells of a strip, 2 a reveal; the animation's record follows unless 0
  ImageAnimationRecord animation;
  int32_t noEditorOption = 0;
  int32_t scrolling = 0;
  int32_t descriptionValue = 1000;
  ScrollBarElementRecord scrollBars;
  int32_t reloadFollowUp = 0;
  int32_t backgroundLoading = 0;
  int32_t option13 = 0;
  uint32_t version = kVersion;

  ImagePart();
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<ImagePart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;

  // The display mode (1 natural, 2 centred, 3 stretched, 4 tiled, 5 to 10 fitted or filled), flags kept.
  ImagePart& Mode(uint32_t mode) {
    display.options = (display.options & 0xFFFF0000u) | mode;
    return *this;
  }
  ImagePart& Clickable(bool on = true) {
    clickable = on ? 1 : 0;
    return *this;
  }
  ImagePart& Scrolling(bool on = true) {
    scrolling = on ? 1 : 0;
    return *this;
  }
  ImagePart& Animated(bool on = true) {
    initialAnimation = on ? 1 : 0;
    return *this;
  }
  // The picture is a strip whose cells play in turn, each for the period.
  ImagePart& Strip(int32_t across, int32_t down, int32_t periodMs) {
    animationMode = 1;
    animation.own = {across, down};
    animation.period = periodMs;
    return *this;
  }
};

Control Image(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_IMAGE_H
