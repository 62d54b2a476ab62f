// The rating control in window descriptions: the plain style element and its own part (number of marks, value
// mode, mark image, image layout, minimum and factor).
#ifndef OX220_HOST_AUTHORING_CONTROLS_RATING_H
#define OX220_HOST_AUTHORING_CONTROLS_RATING_H

#include <stdint.h>

#include <memory>
#include <string>

#include "authoring.h"

namespace ox::authoring {

struct RatingPart : ControlPart {
  static constexpr uint32_t kVersion = 17006;
  StyleElementRecord style;
  int32_t marks = 5;
  int32_t valueMode = 0;  // 0 whole marks, 1 halves, 2 any value
  std::wstring image;     // empty: the library's stars
  int32_t imageStates = 1;
  int32_t imagePerMark = 0;
  int32_t singleMark = 0;
  int32_t minimum = 0;
  double factor = 1.0;
  uint32_t version = kVersion;  // older versions write fewer fields

  RatingPart();
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<RatingPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;

  RatingPart& Marks(int32_t count) {
    marks = count;
    return *this;
  }
  RatingPart& Halves() {
    valueMode = 1;
    return *this;
  }
  RatingPart& Free() {
    valueMode = 2;
    return *this;
  }
  RatingPart& Minimum(int32_t value) {
    minimum = value;
    return *this;
  }
  RatingPart& Factor(double value) {
    factor = value;
    return *this;
  }
  RatingPart& SingleMark(bool on = true) {
    singleMark = on ? 1 : 0;
    return *this;
  }
};

Control Rating(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_RATING_H
