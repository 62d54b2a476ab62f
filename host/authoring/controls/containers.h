// The controls that hold other controls as a designer writes them: the container, the group and the collapsible
// zone, each with its children's records inside its own.
//
//   window.Add(Container(L"Area").At(16, 16, 200, 300).Own<ContainerPart>().VirtualSize(-1, 600)
//                  .Add(Button(L"B").At(8, 500, 80, 24)))
#ifndef OX220_HOST_AUTHORING_CONTROLS_CONTAINERS_H
#define OX220_HOST_AUTHORING_CONTROLS_CONTAINERS_H

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/scroll_bars.h"
#include "record_writer.h"
#include "style_records.h"

namespace ox::authoring {

// The container's element: the shared part, then behind its version a block with the scroll bars' element and
// the background colour (0xFF000001: the control layer's).
struct ContainerElementRecord {
  static constexpr uint32_t kVersion = 12026;
  static constexpr uint32_t kColourUnset = 0xFF000001;
  StyleElementRecord element;
  ScrollBarElementRecord bars;
  uint32_t colour = kColourUnset;

  ContainerElementRecord();
  void Write(RecordWriter& out) const;
};

// What the container kinds share: the element and the children.
class ChildrenPart : public ControlPart {
 public:
  ContainerElementRecord style;
  std::vector<Control> children;

  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void SetBackground(uint32_t colour) override;
  // A caption shows above the content, in a band of its own, inside a line frame.
  void SetCaption(const std::wstring& text) override;
  // A child, numbered in the tab order and stacked above the ones before it, as the window numbers its own.
  void AddChild(Control child);

 protected:
  void WriteChildren(RecordWriter& out) const;

 private:
  int32_t nextTabNumber_ = 0;
};

// The container (type 40) and the groups (42, 43): the children, then the extension after its magic word.
class ContainerPart : public ChildrenPart {
 public:
  static constexpr uint32_t kMagic = 0xDB3450A5;
  static constexpr uint32_t kVersion = 1204;
  uint32_t version = kVersion;  // 0 writes no extension, as descriptions older than it
  std::wstring text1, text2;
  int32_t scrolling = 0;
  int32_t virtualWidth = -1, virtualHeight = -1;  // at 96 DPI
  int32_t displayMode = 2;
  int32_t childrenMode = 0;

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<ContainerPart>(*this); }
  void WriteOwn(RecordWriter& out) const override;

  ContainerPart& Add(Control child) {
    AddChild(std::move(child));
    return *this;
  }
  // A scrollable area of that size; -1 follows the client size.
  ContainerPart& VirtualSize(int32_t width, int32_t height) {
    scrolling = 1;
    virtualWidth = width;
    virtualHeight = height;
    return *this;
  }
};

// The collapsible zone (type 34): the children, then its heights and options.
class CollapsibleZonePart : public ChildrenPart {
 public:
  static constexpr uint32_t kVersion = 1101;
  uint32_t version = kVersion;
  int32_t initiallyExpanded = 1;
  int32_t collapsedHeight = 24, expandedHeight = 200;  // at 96 DPI
  int32_t resizeWindow = 0;
  int32_t animate = 1;

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<CollapsibleZonePart>(*this); }
  void WriteOwn(RecordWriter& out) const override;

  CollapsibleZonePart& Add(Control child) {
    AddChild(std::move(child));
    return *this;
  }
  CollapsibleZonePart& Collapsed(int32_t height) {
    collapsedHeight = height;
    return *this;
  }
  CollapsibleZonePart& StartsCollapsed() {
    initiallyExpanded = 0;
    return *this;
  }
  CollapsibleZonePart& ResizesWindow(bool on = true) {
    resizeWindow = on ? 1 : 0;
    return *this;
  }
  CollapsibleZonePart& Animated(bool on) {
    animate = on ? 1 : 0;
    return *this;
  }
};

// The dockable bar (type 22): its element (two frames: the background and the grip), the children, then its
// positions and options. Positions: 0 top, 1 bottom, 2 left, 3 right, 4 floating.
class DockableBarPart : public ChildrenPart {
 public:
  static constexpr uint32_t kVersion = 704;
  static constexpr uint32_t kElementVersion = 700;
  uint32_t version = kVersion;
  StyleElementRecord element;
  FrameRecord background;
  FrameRecord grip;
  int32_t initialPosition = 0;
  int32_t allowedPositions = 0x1F;
  int32_t spacing = 1;
  int32_t shiftWindowControls = 0;
  int32_t automaticSize = 0;
  int32_t rememberPosition = 1;
  int32_t invertWhileDragged = 0;

  DockableBarPart();
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<DockableBarPart>(*this); }
  void WriteElement(RecordWriter& out) const override;
  void WriteOwn(RecordWriter& out) const override;
  void SetBackground(uint32_t colour) override { background.background = colour; }

  DockableBarPart& Add(Control child) {
    AddChild(std::move(child));
    return *this;
  }
  DockableBarPart& Position(int32_t position) {
    initialPosition = position;
    return *this;
  }
  DockableBarPart& Allowed(int32_t positions) {
    allowedPositions = positions;
    return *this;
  }
  DockableBarPart& Spacing(int32_t pixels) {
    spacing = pixels;
    return *this;
  }
  // The bar sizes itself to its controls and lays them out.
  DockableBarPart& AutomaticSize(bool on = true) {
    automaticSize = on ? 1 : 0;
    return *this;
  }
  DockableBarPart& ShiftsWindowControls(bool on = true) {
    shiftWindowControls = on ? 1 : 0;
    return *this;
  }
  DockableBarPart& RemembersPosition(bool on) {
    rememberPosition = on ? 1 : 0;
    return *this;
  }
  DockableBarPart& InvertsWhileDragged(bool on = true) {
    invertWhileDragged = on ? 1 : 0;
    return *this;
  }
};

// The internal-window control (type 31, or 32 embedded): its window name, and for the embedded form its children;
// then a block with its options.
class InternalWindowPart : public ChildrenPart {
 public:
  static constexpr uint32_t kVersion = 911;
  uint32_t version = kVersion;
  int32_t embedded = 0;
  std::wstring windowName;
  int32_t independentContext = 0;
  int32_t templateOption = 1;
  int32_t scrolling = 0;
  int32_t facadeOption = 0;
  int32_t paged = 0, transitionKind = 3;
  std::wstring text1, text2;
  int32_t displayMode = 0, currentElement = 0, childrenMode = 0;
  int32_t verticalSliding = 0;
  // The size-dependent layouts' own record: written in its sized block when not empty.
  std::vector<uint8_t> layouts;

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<InternalWindowPart>(*this); }
  void WriteOwn(RecordWriter& out) const override;

  InternalWindowPart& Add(Control child) {
    AddChild(std::move(child));
    return *this;
  }
};

// The tab control's element: the shared part, then behind its version the caption styles of the headers, the
// pane and header frames, the header images and the strip's buttons.
struct TabElementRecord {
  static constexpr uint32_t kVersion = 616;
  StyleElementRecord element;
  int32_t horizontalMargin = 2, verticalMargin = 2;  // at 96 DPI
  TextStyleRecord normal, selected;
  FrameRecord pane, header;
  uint32_t selectedBackground = kShadeFace;
  std::wstring topImage;
  uint32_t option1 = 0, option2 = 0, option3 = 0;
  int32_t imageMode = 3;
  ImageParametersRecord normalImage, selectedImage;
  uint32_t textOption = 0;
  std::wstring sideImages[5];  // bottom, left, right, three-header top, three-header other sides
  uint32_t newPaneColour = 0xFF000001;
  std::wstring newPaneImage;
  int32_t headerFrames = 1;
  std::wstring button1;
  int32_t button1States = 5;
  std::wstring closeImage;
  int32_t closeStates = 5;
  int32_t focusRectangle = 1;
  std::wstring button2;
  int32_t button2States = 5;
  int32_t headerSpacing = 0;
  uint32_t inheritedBackground = 0xFF000001;
  int32_t newPaneStates = 4;
  std::wstring newPaneText;

  TabElementRecord();
  void Write(RecordWriter& out) const;
};

// The tab control (type 16): its strip's fields, then one record per pane with the pane's children, then a block
// with the strip's further fields and the dynamic mode's options.
class TabPart : public ControlPart {
 public:
  static constexpr uint32_t kVersion = 608;
  static constexpr uint32_t kPaneVersion = 602;
  // One pane as a designer draws it: its caption, its state (4 greyed), its visibility and its controls, placed
  // in the page.
  struct Pane {
    std::wstring caption;
    std::wstring image;
    int32_t state = 0;
    std::wstring text;
    int32_t visible = 1;
    std::vector<Control> children;
  };
  TabElementRecord style;
  uint32_t version = kVersion;
  int32_t tabHeight = 20;  // at 96 DPI
  int32_t unevenWidths = 1;
  int32_t orientation = 0;  // 0 top, 1 bottom, 2 left, 3 right
  int32_t tabsPerRow = 0;
  std::vector<Pane> panes;
  int32_t imageStates = 1, transitionKind = 0, stripMode = 0;
  int32_t dynamicMode = 0, newPaneOption = 1, closeOptions = 1, descriptionFlag = 1;
  std::wstring defaultWindow, defaultCaption;
  int32_t saveConfiguration = 0, floatingAllowed = 0;
  int32_t indent = 0, maximumTabLength = 0;  // at 96 DPI

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<TabPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  std::vector<TextStyleRecord*> TextStyles() override { return {&style.normal, &style.selected}; }

  // A pane with its controls, numbered in the tab order of the pane.
  TabPart& AddPane(std::wstring caption, std::vector<Control> children, int32_t state = 0);
  TabPart& Orientation(int32_t side) {
    orientation = side;
    return *this;
  }
  TabPart& StripMode(int32_t mode) {
    stripMode = mode;
    return *this;
  }
};

// The toolbox's element: the shared part, then behind its version a block with the margins, the normal and the
// selected caption styles, the normal header frame, the open pane's header frame, the body frame, the caption
// offset of the open header and the focus-rectangle option.
struct ToolBoxElementRecord {
  static constexpr uint32_t kVersion = 602;
  StyleElementRecord element;
  int32_t horizontalMargin = 2, verticalMargin = 2;  // at 96 DPI
  TextStyleRecord normal, selected;
  FrameRecord header, openHeader, body;
  int32_t raisedCaption = 0;
  int32_t focusRectangle = 1;

  ToolBoxElementRecord();
  void Write(RecordWriter& out) const;
};

// The toolbox (type 29): behind its version a block with the header height, the pane count, the header image's
// fields and one record per pane with the pane's children.
class ToolBoxPart : public ControlPart {
 public:
  static constexpr uint32_t kVersion = 601;
  static constexpr uint32_t kPaneVersion = 601;
  using Pane = TabPart::Pane;
  ToolBoxElementRecord style;
  uint32_t version = kVersion;
  int32_t headerHeight = 26;  // at 96 DPI
  int32_t stateCount = 5;
  int32_t animation = 1;
  int32_t imageAsFrame = 0;
  std::wstring headerImage;
  std::vector<Pane> panes;

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<ToolBoxPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  std::vector<TextStyleRecord*> TextStyles() override { return {&style.normal, &style.selected}; }

  // A pane with its controls, numbered in the tab order of the pane.
  ToolBoxPart& AddPane(std::wstring caption, std::vector<Control> children, int32_t state = 0);
};

Control Container(std::wstring name);
// A control that shows the internal window of that name.
Control InternalWindow(std::wstring name, std::wstring windowName);
// An internal window as the VM serves it: a window of that design size whose only control is an embedded internal
// window named after it, which holds the controls.
Window InternalWindowOf(std::wstring name, int32_t width, int32_t height, std::vector<Control> controls);
// Type 43, drawn as a container; `transparent` makes it type 42, which draws nothing of its own.
Control Group(std::wstring name, bool transparent = false);
Control CollapsibleZone(std::wstring name);
Control DockableBar(std::wstring name);
// A tab control; its panes are added through its part.
Control Tab(std::wstring name);
// A toolbox; its panes are added through its part.
Control ToolBox(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_CONTAINERS_H
