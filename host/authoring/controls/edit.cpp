#include "controls/edit.h"

namespace ox::authoring {

namespace {
// The word that introduces the picture frame's block.
constexpr uint32_t kPictureFrameWord = 130;
}  // namespace

EditElementRecord::EditElementRecord() {
  element.frame.captionVisible = 0;
  font.colour = 0xF4000000;
  field.kind = static_cast<int32_t>(FrameKind::kSunken3D);
  field.background = kDefaultColour;
  pictureFrame.background = kShadeFace;
}

void EditElementRecord::Write(RecordWriter& out) const {
  element.Write(out);
  out.Word(kVersion);
  font.Write(out);
  field.Write(out);
  out.Word(textColour);
  scrollBars.Write(out);
  const Block block(out);
  out.Signed(0);  // no second text style
  out.Signed(fieldWord);
  pictureFrame.Write(out);
  out.Word(kPictureFrameWord);
  const Block pictureBlock(out);
  out.Text(picture);
}

void EditPart::WriteOwn(RecordWriter& out) const {
  out.Word(version);
  out.Signed(maxLength);
  out.Signed(richText);
  out.Signed(multiline);
  out.Signed(kind);
  out.Half(vmType);
  const bool datedKind = kind == 2 || kind == 3 || kind == 5;
  const int32_t verticalPresent = vertical != EditBars::kNone ? 1 : 0;
  const int32_t horizontalPresent = horizontal != EditBars::kNone ? 1 : 0;
  if (version >= 604) {
    for (int32_t value : {alignment, zeroIsEmpty, static_cast<int32_t>(flags), password, autoVScroll, autoHScroll,
                          verticalPresent, horizontalPresent, nextWhenFull, mandatory})
      out.Signed(value);
  } else {
    out.Signed(alignment);
    out.Signed(zeroIsEmpty);
    out.Signed(static_cast<int32_t>(flags));
    if (version >= 602) out.Signed(password);
    if (version >= 603) {
      out.Signed(autoVScroll);
      out.Signed(autoHScroll);
      out.Signed(verticalPresent);
      out.Signed(horizontalPresent);
    }
  }
  out.Flag(maskIsCode);
  if (maskIsCode)
    out.Signed(maskCode);
  else
    out.Text(mask);
  if (version >= 605 && datedKind) out.Text(storageFormat);
  if (version >= 607) out.Signed(conversion);
  if (version >= 607 && conversion != 0) out.Raw(conversionRecord.data(), conversionRecord.size());
  if (version >= 608) out.Signed(nullWhenEmpty);
  if (version >= 609) {
    out.Text(minimum);
    out.Text(maximum);
  }
  if (version < 611) return;
  const Block block(out);
  if (version >= 612) out.Signed(ellipsis);
  if (version >= 613) out.Signed(optionA);
  if (version >= 614) out.Signed(optionB);
  if (version >= 615) {
    out.Flag(maskReplaced);
    if (maskReplaced) out.Text(maskAsGiven);
  }
  if (version >= 616) out.Signed(keepHistory);
  if (version >= 617) out.Signed(0);
  if (version >= 618) out.Signed(links);
  if (version >= 619) out.Signed(spelling);
  if (version >= 620) {
    out.Signed(static_cast<int32_t>(vertical));
    out.Signed(static_cast<int32_t>(horizontal));
  }
  if (version >= 621) out.Text(cue);
  if (version >= 622) out.Signed(utf8);
  if (version >= 623) out.Signed(toolbar);
  if (version >= 624) out.Signed(ink);
  if (version >= 625) out.Signed(keepToolbar);
  if (version >= 627) out.Signed(calendar);
  if (version >= 629) out.Signed(autoHint);
  if (version >= 630) out.Signed(boundsHint);
  if (version >= 631) out.Signed(html);
  if (version >= 632) out.Signed(htmlOption);
  if (version >= 633) out.Signed(pathCompletion);
  if (version >= 634) {
    if (version >= 635) out.Signed(0);
    out.Flag(image);
    if (image) {
      out.Word(1);
      const Block imageBlock(out);
      out.Signed(imageSetting1);
      out.Signed(imageSetting2);
      out.Text(imageName);
    }
  }
  if (version >= 637) out.Text(displayMask);
  if (version >= 638) out.Signed(calculator);
  if (version >= 639) out.Signed(optionC);
  if (version >= 640) out.Text(textOption);
  if (version >= 641) {
    out.Byte(static_cast<uint8_t>(disabledFeatures.size()));
    for (uint8_t member : disabledFeatures) out.Byte(member);
  }
  if (version >= 643) out.Signed(clearButton);
  for (uint8_t byte : extra) out.Byte(byte);
}

Control Edit(std::wstring name) { return Control(ControlType::kEdit, std::move(name), std::make_unique<EditPart>()); }

Control GroupedEdit(std::wstring name) {
  return Control(ControlType::kEditVariant, std::move(name), std::make_unique<EditPart>());
}

}  // namespace ox::authoring
