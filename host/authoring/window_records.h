// The description block of a window: its format words, the window record (the control layer's base part, the
// background element, the sized block of the window's own values, the menus) and the block of its controls.
#ifndef OX220_HOST_AUTHORING_WINDOW_RECORDS_H
#define OX220_HOST_AUTHORING_WINDOW_RECORDS_H

#include <stdint.h>

#include <array>
#include <string>
#include <vector>

#include "control_records.h"
#include "record_writer.h"
#include "style_records.h"

namespace ox::authoring {

// A menu option's record, with the state record of its style element.
struct MenuOptionRecord {
  static constexpr uint32_t kVersion = 708;
  static constexpr uint32_t kStyleVersion = 7201;
  std::wstring name;
  uint64_t identifier = 0;
  std::wstring text;
  std::wstring imageName;
  int32_t state = 0;
  int32_t visible = 1;
  std::wstring secondText;
  uint16_t commandIdentifier = 0;
  int32_t separator = 0;
  int32_t checked = 0;
  int32_t shortcut = 0;
  TextStyleRecord normalStyle;
  TextStyleRecord selectedStyle;
  // The look word of the style element: 0 the system's menus, 1 the library's drawn look (for a menu, its bar).
  int32_t look = 0;
  std::wstring alias;
  // A sub-menu is written as a menu record whose own part is this option and whose options are the children.
  bool subMenu = false;
  std::vector<MenuOptionRecord> children;

  void Write(RecordWriter& out) const;
  void WriteAsMenu(RecordWriter& out, int32_t tag) const;
};

// A menu: its own option part, then its options (sub-menus among them) and its tag.
struct MenuRecord {
  static constexpr uint32_t kVersion = 706;
  MenuOptionRecord self;
  std::vector<MenuOptionRecord> options;
  int32_t tag = 0;

  void Write(RecordWriter& out) const;
};

// A pane of the window's status bar: its record in the list of panes.
struct StatusPaneRecord {
  static constexpr uint32_t kVersion = 5;
  // The designer's pane text shade.
  static constexpr uint32_t kTextShade = 0xF4000000;
  StatusPaneRecord() { style.font.colour = kTextShade; }
  std::wstring name;
  uint64_t identifier = 0;
  std::wstring text;
  int32_t width = 100;  // at 96 DPI
  TextStyleRecord style;
  std::wstring secondText;
  int32_t visible = 1;
  int32_t border = 0;     // 1 none, 3 raised, other values sunken
  int32_t widthMode = 0;  // 0 fixed, 1 the content's, 2 a share of the free width
  int32_t weight = 0;
  int32_t editable = 0;
  int32_t content = 0;  // 0 text, 1 gauge, 2 messages, 3 date, 4 time, 5 caret, 6 Caps Lock, 7 Insert, 8 user, 9 code
  std::wstring image;

  void Write(RecordWriter& out) const;
};

// Opening states of a window.
enum class OpeningState : int32_t {
  kSystemDefault = 0,
  kAtPosition = 1,
  kCentredOnWorkArea = 2,
  kCentredOnParent = 3,
  kMaximised = 4,
};

// The window record. Each field starts at what a new window of the designer has.
// One alternative layout of a window: the client size it is meant for at 96 DPI (0 for any size), the device
// kinds it suits (0 all), its animation mode, and the values it gives to controls, by control identifier: pairs
// {key, integer}, the keys being 30 x, 31 y, 32 width, 33 height, 47 anchoring, 74 visible.
struct LayoutRecord {
  static constexpr uint32_t kVersion = 6;
  static constexpr uint32_t kSetVersion = 2;
  std::wstring name;
  int32_t width = 0, height = 0;
  int32_t options = 0;
  int32_t dpi = 96;
  int32_t animationMode = 2;
  std::vector<std::pair<uint64_t, std::vector<std::pair<int32_t, int32_t>>>> controls;

  void Write(RecordWriter& out) const;
};

struct WindowRecord {
  static constexpr uint32_t kVersion = 7155;
  static constexpr int32_t kShapeMarker = 13;
  BasePart base;
  WindowBackgroundRecord background;
  OpeningState openingState = OpeningState::kCentredOnWorkArea;
  std::wstring title;
  std::wstring frameImage;
  // The frame image is drawn as the window's background, stretched to the client area (a nine-zone picture with
  // no margins), and the window takes the shape of its opaque pixels.
  int32_t frameImageShown = 0;
  int32_t customShape = 0;
  std::wstring icon;
  int32_t statusBar = 0, titleBar = 1, systemMenu = 1, minimiseButton = 1, maximiseButton = 1, scrollBars = 0;
  int32_t windowKind = 0;  // 0 ordinary, 1 MDI parent, 2 MDI child
  std::wstring mdiImage;
  std::array<int32_t, 4> controlsZone{};
  int32_t ownDataContext = 0;
  std::wstring groups;
  int32_t resizable = 1;
  int32_t frame = 0;
  int32_t followsMonitorDpi = 1;
  int32_t sizeGrip = 0, optionB = 0;
  int32_t helpButton = 0;
  std::wstring helpFile;
  int32_t gripWithoutDrawing = 0, autoValidation = 0;
  int32_t designWidth = 0, designHeight = 0;
  int32_t autoValidationDelay = 0;
  std::wstring autoValidationButton;
  int32_t rememberSizeAndPosition = 0;
  std::wstring mdiFrameGroup;
  std::wstring gripImage;
  int32_t displayMode = 0, value2Version7016 = 0;
  int32_t opacity = 100;
  int32_t activityLink = 1;
  std::array<int32_t, 4> effects{};  // opening and closing effects and their durations
  int32_t fitToContent = 0;
  int32_t greyWhenInactive = 1;
  std::wstring text7023, text1Version7024, text2Version7024;
  int32_t shapeMarginX = 0, shapeMarginY = 0;
  int32_t mouseOnDefaultButton = 0;
  int32_t vistaFrame = 0;
  std::array<int32_t, 4> frameMargins{};
  std::wstring linkedWindows;
  int32_t extendedFrame = 0;
  std::array<int32_t, 4> rectVersion7032{};
  int32_t dockingZones = 0;
  int32_t value7117 = 0, value7120 = 0, value7121 = 0;
  std::wstring text7121;
  int32_t percentage = 0;
  int32_t value7125 = 0;
  std::wstring text7126;
  int32_t value7127 = 0;
  std::vector<uint8_t> options;  // members 0 to 127 of the window's option set
  uint32_t windowColour1 = 0, windowColour2 = 0;
  int32_t value7154 = 0, value7255 = 0;
  MenuRecord mainMenu;
  std::vector<MenuRecord> furtherMenus;
  std::vector<StatusPaneRecord> statusPanes;  // none: the window makes its one default pane
  std::vector<LayoutRecord> layouts;          // written only when there are two or more

  void Write(RecordWriter& out) const;
};

// The format words of a window block.
inline constexpr uint32_t kWindowBlockKind = 2;
inline constexpr uint32_t kWindowBlockVersion = 0x00060007;

// A whole window block: format words, window record, then the controls' records written by `controls`.
std::vector<uint8_t> WriteWindowBlock(const WindowRecord& window,
                                      const std::vector<std::function<void(RecordWriter&)>>& controls);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_WINDOW_RECORDS_H
