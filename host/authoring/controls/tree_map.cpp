/*
 * Sets up a tree map's default frames and appends its style element and its control part to a
 * RecordWriter. In both records a version word comes first, then a sized block with the fields in
 * fixed order.
 */
#include "controls/tree_map.h"

namespace ox::authoring {

TreeMapElementRecord::TreeMapElementRecord() {
  element.frame.captionVisible = 0;
  // As a new tree map's style has them: captions inside their frames, centred both ways.
  for (CaptionFrameRecord* frame : {&item, &selected, &node, &highlightedNode}) {
    frame->captionMode = 3;
    frame->caption.horizontal = frame->caption.vertical = Align::kCentre;
  }
  selected.frame.kind = 21;
  highlightedNode.frame.kind = static_cast<int32_t>(FrameKind::kLine);
}

void TreeMapElementRecord::Write(RecordWriter& out) const {
  element.Write(out);
  out.Word(kVersion);
  const Block block(out);
  for (const CaptionFrameRecord* frame : {&item, &selected, &node, &highlightedNode}) frame->Write(out);
  out.Signed(keptFlag);
  out.Signed(cushion);
}

void TreeMapPart::WriteOwn(RecordWriter& out) const {
  out.Word(version);
  const Block block(out);
  out.Signed(option);
  // The version word is already out, so the fields must match it: 1503 writes option, label mode
  // and mask but no percentage, and 1501 the option alone.
  if (version >= 1502) out.Signed(labelMode);
  if (version >= 1503) out.Text(mask);
  if (version >= 1504) out.Signed(showPercentage);
}

Control TreeMap(std::wstring name) {
  return Control(ControlType::kTreeMap, std::move(name), std::make_unique<TreeMapPart>());
}

}  // namespace ox::authoring
