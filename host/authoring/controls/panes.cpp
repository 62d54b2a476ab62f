/*
 * Builds a list of panes and writes it after the plain list's own part. Pane() and Template() both
 * append to one vector in row order, and templatePosition alone marks which entry is the template.
 * WriteOwn then splits them again, putting the template's record after all the others.
 */
#include "controls/panes.h"

#include <functional>
#include <utility>

namespace ox::authoring {

void PaneRecord::Write(RecordWriter& out) const {
  out.Word(version);
  std::vector<std::function<void(RecordWriter&)>> records;
  records.reserve(controls.size());
  // Each writer refers to its control instead of copying it, so the controls must stay in place
  // until the block is written.
  for (const Control& control : controls)
    records.push_back([&control](RecordWriter& record) { control.Write(record); });
  WriteControlBlock(out, records);
  const Block block(out);
  out.Signed(described);
  // Each later version adds one field: 101 writes the height, 102 also visible, 103 also
  // selectionMode.
  if (version > 100) out.Signed(height);
  if (version > 101) out.Signed(visible);
  if (version > 102) out.Signed(selectionMode);
}

PaneListPart::PaneListPart() {
  // A new list of panes: rows of 23 pixels on a light background, without a caption.
  style.rowHeight = 23;
  style.rowFrame.background = 0xF7F7F7;
}

void PaneListPart::WriteElement(RecordWriter& element) const {
  style.Write(element);
  element.Word(paneStyleVersion);
  const Block block(element);
  element.Word(separator);
}

void PaneListPart::WriteOwn(RecordWriter& out) const {
  ListPart::WriteOwn(out);
  out.Word(paneListVersion);
  const Block block(out);
  // The count leaves the template out: three panes with templatePosition 1 give 2, panes 0 and 2,
  // position 1, then pane 1.
  int32_t described = 0;
  for (size_t i = 0; i < panes.size(); ++i)
    if (static_cast<int32_t>(i) != templatePosition) ++described;
  out.Signed(described);
  for (size_t i = 0; i < panes.size(); ++i)
    if (static_cast<int32_t>(i) != templatePosition) panes[i].Write(out);
  out.Signed(templatePosition);
  // With no template the position -1 is still written, but no record follows it.
  if (templatePosition >= 0 && static_cast<size_t>(templatePosition) < panes.size())
    panes[static_cast<size_t>(templatePosition)].Write(out);
  if (paneListVersion >= kPaneListVersion) out.Word(hostOption);
}

PaneListPart& PaneListPart::Pane(int32_t height, std::vector<Control> controls, int32_t selectionMode) {
  PaneRecord pane;
  pane.height = height;
  pane.selectionMode = selectionMode;
  for (Control& control : controls) {
    // The counter runs on across panes: two tab controls in the first pane get 0 and 1, and the
    // next pane starts at 2.
    if (control.Common().inTabOrder) control.Common().tabNumber = nextTabNumber_++;
    // Plane 0 counts as unset and becomes the control's place in its pane, from 1; a plane already
    // given is kept.
    if (control.Common().plane == 0) control.Common().plane = static_cast<int32_t>(pane.controls.size()) + 1;
    pane.controls.push_back(std::move(control));
  }
  panes.push_back(std::move(pane));
  return *this;
}

PaneListPart& PaneListPart::Template(int32_t height, std::vector<Control> controls, int32_t selectionMode) {
  // This must run before Pane() appends, while the size still equals the new pane's index. A
  // second call makes the earlier template an ordinary pane.
  templatePosition = static_cast<int32_t>(panes.size());
  return Pane(height, std::move(controls), selectionMode);
}

Control PaneList(std::wstring name) {
  return Control(ControlType::kListBoxVariant, std::move(name), std::make_unique<PaneListPart>());
}

}  // namespace ox::authoring
