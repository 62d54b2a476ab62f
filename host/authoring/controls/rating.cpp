/*
 * Writes the rating control's own part, with its later fields depending on the version.
 */
#include "controls/rating.h"

namespace ox::authoring {

RatingPart::RatingPart() { style.frame.captionVisible = 0; }

void RatingPart::WriteOwn(RecordWriter& out) const {
  out.Word(version);
  const Block block(out);
  out.Signed(marks);
  out.Signed(valueMode);
  out.Text(image);
  out.Signed(imageStates);
  // Version 17003 writes the image layout and minimum but no factor; below 17002 the record ends
  // at imageStates.
  if (version >= 17002) {
    out.Signed(imagePerMark);
    out.Signed(singleMark);
  }
  if (version >= 17003) out.Signed(minimum);
  if (version >= 17006) out.Real(factor);
}

Control Rating(std::wstring name) {
  return Control(ControlType::kRating, std::move(name), std::make_unique<RatingPart>());
}

}  // namespace ox::authoring
