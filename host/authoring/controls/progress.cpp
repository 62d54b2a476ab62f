/*
 * Writes a progress bar's style element and own part, with an optional dial record nested in the
 * element. The view kind belongs to the own part and the dial's presence to the element, so Dial()
 * sets both together. Inner braces mark where a block ends and plain fields resume.
 */
#include "controls/progress.h"

namespace ox::authoring {

namespace {
// The bar's frame: a sunken border on the face shade.
constexpr int32_t kBarFrameKind = 4;
constexpr int32_t kCircleFrameKind = 2;
}  // namespace

void FillRecord::Write(RecordWriter& out) const {
  out.Word(kVersion);
  const Block block(out);
  out.Word(first);
  out.Word(second);
  out.Signed(angle);
  out.Signed(colours);
}

DialRecord::DialRecord() {
  frame.kind = kCircleFrameKind;
  frame.line = 0;
}

void DialRecord::Write(RecordWriter& out) const {
  out.Word(1);
  const Block block(out);
  out.Real(startAngle);
  out.Real(endAngle);
  out.Signed(needleShape);
  out.Signed(needleRelief);
  out.Word(options);
  labels.Write(out);
  // The cast gives the braced list a single element type, which the loop needs; the signed width
  // is written as a word.
  for (const uint32_t word : {majorTicks, minorTicks, needle, hub, uint32_t(needleWidth)}) out.Word(word);
  band.Write(out);
  out.Real(needleLength);
  out.Real(needleTail);
  out.Real(bandRadius);
  out.Signed(hubSize);
  // Pointers let the loop visit the four names without copying the strings.
  for (const std::wstring* name : {&hubImage, &faceImage, &frontImage, &needleImage}) out.Text(*name);
  frame.Write(out);
  out.Signed(centreX);
  out.Signed(centreY);
  out.Real(hubRatio);
  out.Real(bandWidthRatio);
}

ProgressElementRecord::ProgressElementRecord() {
  element.frame.captionVisible = 0;
  barFrame.kind = kBarFrameKind;
  barFrame.background = kShadeFace;
}

void ProgressElementRecord::Write(RecordWriter& out) const {
  element.Write(out);
  out.Word(kVersion);
  out.Signed(styleNumber);
  barFrame.Write(out);
  backgroundImage.Write(out);
  barImage.Write(out);
  textFont.Write(out);
  {
    // The braces close this block before the three bar colours, which are written outside it.
    const Block block(out);
    out.Signed(overlay);
    out.Signed(twoColourText);
    out.Word(0);  // no fill
    out.Signed(gradient);
    out.Word(gradientEnd);
    out.Signed(textPosition);
    out.Signed(textVertical);
    // A dial record begins with the word 1, so a single 0 in its place marks a bar without one.
    if (withDial)
      dial.Write(out);
    else
      out.Word(0);
    out.Word(0);  // no nine-zone bar picture
    out.Word(0);  // no nine-zone background picture
  }
  out.Word(positive);
  out.Word(negative);
  out.Word(centreLine);
}

void ProgressBarPart::WriteOwn(RecordWriter& out) const {
  out.Word(kVersion);
  out.Text(backgroundImage);
  out.Text(barImage);
  out.Signed(showValue);
  out.Signed(reversed);
  // The maximum goes first, the reverse of the argument order in Bounds().
  out.Real(maximum);
  out.Real(minimum);
  out.Real(value);
  {
    const Block block(out);
    // showValue is written a second time here, inside the block, from the same field as above.
    for (const int32_t word : {stretchImage, showValue, noTextAtZero, viewKind, animate, cumulative, needleLayerOffset})
      out.Signed(word);
  }
  out.Signed(vertical);
  out.Signed(mode);
  out.Signed(imageAnchoring);
}

Control ProgressBar(std::wstring name) {
  return Control(ControlType::kProgressBar, std::move(name), std::make_unique<ProgressBarPart>());
}

}  // namespace ox::authoring
