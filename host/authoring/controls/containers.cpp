/*
 * Assembles controls that hold other controls and serialises them through a RecordWriter, where
 * the order of the calls is the record's layout. A part receives its children through AddChild, or
 * pane by pane through AddPane for tabs and toolboxes, and they get their tab numbers and planes
 * at that moment, not on writing. On writing, the element record and WriteOwn emit their fields,
 * and the children pass through WriteControls, which calls Write on each of them, so nested
 * containers recurse. Except in the toolbox, WriteOwn tests the part's version to decide which
 * later fields follow.
 */
#include "controls/containers.h"

#include "control_records.h"

namespace ox::authoring {

namespace {
// A plain background with no caption, on the window's face shade.
constexpr int32_t kNoCaption = 0;
// The height of a caption's line at 96 DPI, as a designer measures it for the default font.
constexpr uint32_t kCaptionLineHeight = 20;

// A pane of a tab or a toolbox: its controls numbered in the tab order and given planes in their order.
TabPart::Pane NewPane(std::wstring caption, std::vector<Control> children, int32_t state) {
  TabPart::Pane pane;
  pane.caption = std::move(caption);
  pane.state = state;
  // The counter is local, so each pane numbers its controls from 0. Controls outside the tab order
  // use up no number but do count for planes: with three children of which the second is outside
  // the order, the tab numbers are 0, none, 1 and the planes 1, 2, 3.
  int32_t tabNumber = 0;
  for (Control& child : children) {
    if (child.Common().inTabOrder) child.Common().tabNumber = tabNumber++;
    // Must run before the push_back, while the size is still this child's index. Plane 0 means
    // "not chosen"; a plane set beforehand is kept.
    if (child.Common().plane == 0) child.Common().plane = static_cast<int32_t>(pane.children.size()) + 1;
    pane.children.push_back(std::move(child));
  }
  return pane;
}

// Controls as the records of a control block, in their order.
void WriteControls(RecordWriter& out, const std::vector<Control>& controls) {
  std::vector<std::function<void(RecordWriter&)>> records;
  records.reserve(controls.size());
  // Each callback refers to the element in `controls`, not to a copy, so the vector must stay
  // unchanged until the callbacks have run.
  for (const Control& control : controls)
    records.push_back([&control](RecordWriter& record) { control.Write(record); });
  WriteControlBlock(out, records);
}

// A pane's record after its version (and the block that a toolbox opens there): its caption, image, state, text and
// visibility, then its controls.
void WritePane(RecordWriter& out, const TabPart::Pane& pane) {
  // The caller has already written the pane's version word, since a toolbox opens a block between
  // that word and these fields and a tab does not.
  out.Text(pane.caption);
  out.Text(pane.image);
  out.Signed(pane.state);
  out.Text(pane.text);
  out.Signed(pane.visible);
  WriteControls(out, pane.children);
}
}  // namespace

ContainerElementRecord::ContainerElementRecord() {
  element.frame.captionVisible = kNoCaption;
  bars.element.frame.captionVisible = kNoCaption;
}

void ContainerElementRecord::Write(RecordWriter& out) const {
  element.Write(out);
  out.Word(kVersion);
  const Block block(out);
  bars.Write(out);
  out.Word(colour);
}

void ChildrenPart::SetBackground(uint32_t colour) {
  // The colour is written twice, in the shared element's frame and again behind the scroll bars,
  // so both copies are set together.
  style.colour = colour;
  style.element.frame.frame.background = colour;
}

void ChildrenPart::SetCaption(const std::wstring& text) {
  CaptionFrameRecord& frame = style.element.frame;
  frame.captionVisible = text.empty() ? 0 : 1;
  // An empty caption only hides the band: a line frame and line height set by an earlier non-empty
  // caption stay as they are. The text itself is not kept here.
  if (text.empty()) return;
  frame.frame.kind = static_cast<int32_t>(FrameKind::kLine);
  frame.lineHeight = kCaptionLineHeight;
}

void ChildrenPart::AddChild(Control child) {
  // The counter lives in the part, so numbering continues over separate calls and in a clone. A
  // control pushed straight into `children` gets neither number nor plane.
  if (child.Common().inTabOrder) child.Common().tabNumber = nextTabNumber_++;
  if (child.Common().plane == 0) child.Common().plane = static_cast<int32_t>(children.size()) + 1;
  children.push_back(std::move(child));
}

void ChildrenPart::WriteChildren(RecordWriter& out) const { WriteControls(out, children); }

void ContainerPart::WriteOwn(RecordWriter& out) const {
  WriteChildren(out);
  // Version 0 ends the record after the children, without even the magic word. Any other version
  // writes the magic, the version and a block holding at least the two texts and `scrolling`;
  // 1203, for example, adds the virtual size and the display mode but not `childrenMode`.
  if (version == 0) return;
  out.Word(kMagic);
  out.Word(version);
  const Block block(out);
  out.Text(text1);
  out.Text(text2);
  out.Signed(scrolling);
  if (version >= 1202) {
    out.Signed(virtualWidth);
    out.Signed(virtualHeight);
  }
  if (version >= 1203) out.Signed(displayMode);
  if (version >= 1204) out.Signed(childrenMode);
}

void CollapsibleZonePart::WriteOwn(RecordWriter& out) const {
  WriteChildren(out);
  out.Word(version);
  out.Signed(initiallyExpanded);
  out.Signed(collapsedHeight);
  out.Signed(expandedHeight);
  out.Signed(resizeWindow);
  // The block is opened for older versions too; below 1101 it simply has no fields.
  const Block block(out);
  if (version >= 1101) out.Signed(animate);
}

DockableBarPart::DockableBarPart() {
  // The bar shows no caption of its own: its caption is its floating frame's title.
  element.frame.captionVisible = 0;
  // Raised lines around the bar and its grip, on the face of a bar.
  background.kind = 3;
  background.background = 0xF2000000;
  grip.kind = 3;
}

// Writes the bar's own `element` and two frames in place of the inherited `style`, so what
// SetCaption changes in `style` does not reach this record.
void DockableBarPart::WriteElement(RecordWriter& out) const {
  out.Word(kElementVersion);
  element.Write(out);
  background.Write(out);
  grip.Write(out);
}

void DockableBarPart::WriteOwn(RecordWriter& out) const {
  WriteChildren(out);
  out.Word(version);
  out.Signed(initialPosition);
  if (version >= 701) out.Signed(allowedPositions);
  if (version >= 702) out.Signed(spacing);
  if (version >= 703) {
    out.Word(5);
    out.Signed(shiftWindowControls);
    out.Signed(automaticSize);
    out.Signed(rememberPosition);
  }
  // Version 703 stops here with its options written but no block.
  if (version < 704) return;
  const Block block(out);
  out.Signed(invertWhileDragged);
}

void InternalWindowPart::WriteOwn(RecordWriter& out) const {
  out.Word(version);
  out.Signed(embedded);
  out.Text(windowName);
  // The version decides where the children go: directly after the window name before 901, inside
  // the block from 901 on. When `embedded` is 0, children that were added are not written at all.
  if (version < 901) {
    // Before the block: the children alone.
    if (embedded) WriteChildren(out);
    return;
  }
  out.Signed(independentContext);
  const Block block(out);
  if (embedded) WriteChildren(out);
  if (version >= 902) {
    out.Signed(templateOption);
    out.Signed(scrolling);
  }
  if (version >= 903) out.Signed(facadeOption);
  if (version >= 904) {
    out.Signed(paged);
    out.Signed(transitionKind);
  }
  if (version >= 905) {
    out.Text(text1);
    out.Text(text2);
  }
  // No field belongs to 907, so such a record differs from a 906 one only in its version word.
  if (version >= 906) out.Signed(displayMode);
  if (version >= 908) out.Signed(currentElement);
  if (version >= 909) out.Signed(childrenMode);
  if (version >= 910) {
    // The size-dependent layouts: a zero word, whether there are any, and then their record in a sized block.
    out.Word(0);
    out.Flag(!layouts.empty());
    if (!layouts.empty()) {
      // This `block` hides the outer one and is a plain position, so it has to be closed by hand.
      // Closing it before `verticalSliding` keeps that field out of the layouts' block.
      const size_t block = out.BeginBlock();
      out.Raw(layouts.data(), layouts.size());
      out.EndBlock(block);
    }
  }
  if (version >= 911) out.Signed(verticalSliding);
}

Control InternalWindow(std::wstring name, std::wstring windowName) {
  auto part = std::make_unique<InternalWindowPart>();
  part->windowName = std::move(windowName);
  return Control(ControlType::kInternalWindow, std::move(name), std::move(part));
}

Window InternalWindowOf(std::wstring name, int32_t width, int32_t height, std::vector<Control> controls) {
  auto part = std::make_unique<InternalWindowPart>();
  part->embedded = 1;
  // Going through Add gives the controls their tab numbers and planes; the part must be filled
  // before it is moved into `inner`.
  for (Control& control : controls) part->Add(std::move(control));
  // `name` is copied here because the window below takes the same name.
  Control inner(ControlType::kInternalWindowLocked, name, std::move(part));
  inner.At(0, 0, width, height);
  Window window(name);
  window.Size(width, height).Internal().Add(std::move(inner));
  return window;
}

TabElementRecord::TabElementRecord() {
  element.frame.captionVisible = kNoCaption;
  pane.kind = static_cast<int32_t>(FrameKind::kRaised3D);
  pane.background = kShadeFace;
  header.background = kShadeFace;
}

void TabElementRecord::Write(RecordWriter& out) const {
  element.Write(out);
  out.Word(kVersion);
  out.Signed(horizontalMargin);
  out.Signed(verticalMargin);
  normal.Write(out);
  selected.Write(out);
  pane.Write(out);
  header.Write(out);
  out.Word(selectedBackground);
  out.Text(topImage);
  out.Word(option1);
  out.Word(option2);
  out.Word(option3);
  out.Signed(imageMode);
  // The fields up to `imageMode` stand outside the block; the images and everything after them go
  // inside.
  const Block block(out);
  normalImage.Write(out);
  selectedImage.Write(out);
  out.Word(textOption);
  for (const std::wstring& image : sideImages) out.Text(image);
  out.Word(newPaneColour);
  out.Text(newPaneImage);
  out.Signed(headerFrames);
  out.Text(button1);
  out.Signed(button1States);
  out.Text(closeImage);
  out.Signed(closeStates);
  out.Signed(focusRectangle);
  out.Text(button2);
  out.Signed(button2States);
  out.Signed(headerSpacing);
  out.Word(inheritedBackground);
  out.Signed(newPaneStates);
  out.Text(newPaneText);
}

TabPart& TabPart::AddPane(std::wstring caption, std::vector<Control> children, int32_t state) {
  panes.push_back(NewPane(std::move(caption), std::move(children), state));
  return *this;
}

void TabPart::WriteOwn(RecordWriter& out) const {
  out.Word(version);
  out.Signed(tabHeight);
  out.Signed(unevenWidths);
  out.Signed(orientation);
  out.Signed(tabsPerRow);
  out.Word(static_cast<uint32_t>(panes.size()));
  // The reader's only count of panes is the word just before, so one record must follow for each
  // pane. The pane version is a constant and does not follow `version`.
  for (const Pane& pane : panes) {
    out.Word(kPaneVersion);
    WritePane(out, pane);
  }
  // Below 602 the record ends with the panes. At exactly 602 a block follows with nothing in it,
  // and each later version appends to it: 605 writes three fields.
  if (version < 602) return;
  const Block block(out);
  if (version >= 603) out.Signed(imageStates);
  if (version >= 604) out.Signed(transitionKind);
  if (version >= 605) out.Signed(stripMode);
  if (version >= 606) {
    out.Signed(dynamicMode);
    out.Signed(newPaneOption);
    out.Signed(closeOptions);
    out.Signed(descriptionFlag);
    out.Text(defaultWindow);
    out.Text(defaultCaption);
    out.Signed(saveConfiguration);
    out.Signed(floatingAllowed);
    for (int32_t i = 0; i < 4; ++i) out.Word(0);  // no blocked members
  }
  if (version >= 607) out.Signed(indent);
  if (version >= 608) out.Signed(maximumTabLength);
}

// The captions are visited through pointers because a braced list of the records themselves would
// hold copies, leaving the members unaligned.
ToolBoxElementRecord::ToolBoxElementRecord() {
  element.frame.captionVisible = kNoCaption;
  header.kind = static_cast<int32_t>(FrameKind::kRaised3D);
  header.background = kShadeFace;
  openHeader.background = kShadeFace;
  body.background = kShadeFace;
  // The toolbox's own captions are centred in height at the left of their headers.
  for (TextStyleRecord* caption : {&normal, &selected}) caption->vertical = Align::kCentre;
}

void ToolBoxElementRecord::Write(RecordWriter& out) const {
  element.Write(out);
  out.Word(kVersion);
  const Block block(out);
  out.Signed(horizontalMargin);
  out.Signed(verticalMargin);
  normal.Write(out);
  selected.Write(out);
  header.Write(out);
  openHeader.Write(out);
  body.Write(out);
  out.Signed(raisedCaption);
  out.Signed(focusRectangle);
}

ToolBoxPart& ToolBoxPart::AddPane(std::wstring caption, std::vector<Control> children, int32_t state) {
  panes.push_back(NewPane(std::move(caption), std::move(children), state));
  return *this;
}

void ToolBoxPart::WriteOwn(RecordWriter& out) const {
  // The version is written but not tested: changing it alters this word and no other field.
  out.Word(version);
  const Block block(out);
  out.Signed(headerHeight);
  // The count is separated from the pane records by the animation and header image fields.
  out.Word(static_cast<uint32_t>(panes.size()));
  out.Signed(stateCount);
  out.Signed(animation);
  out.Signed(imageAsFrame);
  out.Text(headerImage);
  out.Flag(!headerImage.empty());
  for (const Pane& pane : panes) {
    out.Word(kPaneVersion);
    // Lives for one turn of the loop, so each pane's block closes before the next pane's version
    // word is written.
    const Block paneBlock(out);
    WritePane(out, pane);
  }
}

Control ToolBox(std::wstring name) {
  return Control(ControlType::kToolBox, std::move(name), std::make_unique<ToolBoxPart>());
}

Control Tab(std::wstring name) { return Control(ControlType::kTab, std::move(name), std::make_unique<TabPart>()); }

Control Container(std::wstring name) {
  return Control(ControlType::kContainerBase, std::move(name), std::make_unique<ContainerPart>());
}

Control Group(std::wstring name, bool transparent) {
  // Both kinds share ContainerPart and differ only in the control type.
  return Control(transparent ? ControlType::kType42Flagged : ControlType::kType43, std::move(name),
                 std::make_unique<ContainerPart>());
}

Control DockableBar(std::wstring name) {
  return Control(ControlType::kDockableBar, std::move(name), std::make_unique<DockableBarPart>());
}

Control CollapsibleZone(std::wstring name) {
  return Control(ControlType::kCollapsibleContainer, std::move(name), std::make_unique<CollapsibleZonePart>());
}

}  // namespace ox::authoring
