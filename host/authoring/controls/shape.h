// The shape in window descriptions: the plain style element (its frame gives the colours) and its own part
// (kind, the first seven values, smoothing, the values after the eighth, background image, value 7).
#ifndef OX220_HOST_AUTHORING_CONTROLS_SHAPE_H
#define OX220_HOST_AUTHORING_CONTROLS_SHAPE_H

#include <stdint.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "authoring.h"

namespace ox::authoring {

// The figure that a shape draws, as its record gives it.
enum class ShapeKind : int32_t {
  kLine = 0,
  kArrow = 1,  // a line with arrowheads
  kSeparator = 2,
  kRectangle = 3,
  kEllipse = 4,
  kDiamond = 5,
  kPolygon = 6,
  kRoundRectangle = 7,
};

struct ShapePart : ControlPart {
  static constexpr uint32_t kVersion = 1203;
  StyleElementRecord style;
  int32_t kind = static_cast<int32_t>(ShapeKind::kSeparator);
  std::array<int32_t, 8> values{};
  std::vector<int32_t> more;  // values 8 and after
  int32_t smoothing = 1;
  std::wstring image;
  uint32_t version = kVersion;

  ShapePart();
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<ShapePart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  void SetBackground(uint32_t colour) override { style.frame.frame.background = colour; }

  ShapePart& Kind(ShapeKind value) {
    kind = static_cast<int32_t>(value);
    return *this;
  }
  ShapePart& Value(size_t i, int32_t value);
  // A polygon of points in thousandths of the drawing box.
  ShapePart& Polygon(int32_t border, const std::vector<std::pair<int32_t, int32_t>>& points);
  ShapePart& Colours(uint32_t fill, uint32_t line) {
    style.frame.frame.background = fill;
    style.frame.frame.line = line;
    return *this;
  }
};

Control Shape(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_SHAPE_H
