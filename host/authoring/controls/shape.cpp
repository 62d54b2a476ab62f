/*
 * Builds the shape's part of a window description: the setters fill one numbered run of values,
 * which WriteOwn then splits around the smoothing and the image.
 */
#include "controls/shape.h"

namespace ox::authoring {

ShapePart::ShapePart() { style.frame.captionVisible = 0; }

ShapePart& ShapePart::Value(size_t i, int32_t value) {
  if (i < values.size()) {
    values[i] = value;
  } else {
    // Index 10 is more[2], as the array holds eight values; the list grows to three entries and
    // the gap is filled with zeros.
    if (more.size() <= i - values.size()) more.resize(i - values.size() + 1, 0);
    more[i - values.size()] = value;
  }
  return *this;
}

ShapePart& ShapePart::Polygon(int32_t border, const std::vector<std::pair<int32_t, int32_t>>& points) {
  Kind(ShapeKind::kPolygon);
  Value(0, border);
  Value(1, static_cast<int32_t>(points.size()));
  // The points follow the border and the count: a third point fills values 6 and 7, and a fourth
  // starts the overflow list at value 8.
  for (size_t i = 0; i < points.size(); ++i) {
    Value(2 + 2 * i, points[i].first);
    Value(3 + 2 * i, points[i].second);
  }
  return *this;
}

void ShapePart::WriteOwn(RecordWriter& out) const {
  out.Signed(kind);
  for (size_t i = 0; i < 7; ++i) out.Signed(values[i]);
  const Block block(out);
  out.Word(version);
  out.Signed(smoothing);
  // From version 1203 the count is one above the values written; before, one value fewer than the count.
  if (version >= 1203) {
    out.Word(static_cast<uint32_t>(more.size() + 1));
    for (const int32_t v : more) out.Signed(v);
  } else {
    out.Word(static_cast<uint32_t>(more.size()));
    for (size_t i = 0; i + 1 < more.size(); ++i) out.Signed(more[i]);
  }
  out.Text(image);
  if (version >= 1203) out.Signed(values[7]);
}

Control Shape(std::wstring name) {
  return Control(ControlType::kShape, std::move(name), std::make_unique<ShapePart>());
}

}  // namespace ox::authoring
