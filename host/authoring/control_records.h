// The records of a window's controls: the common part that every control writes (with its base part), the own
// parts of buttons and labels, and the block of a container's children.
#ifndef OX220_HOST_AUTHORING_CONTROL_RECORDS_H
#define OX220_HOST_AUTHORING_CONTROL_RECORDS_H

#include <stdint.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "record_writer.h"
#include "style_records.h"

namespace ox::authoring {

// Factory types of controls, windows and elements (<ox220obj/control_type_numbers.inc>).
enum class ControlType : int32_t {
#define OX_CONTROL_TYPE(name, number) k##name = (number),
#include <ox220obj/control_type_numbers.inc>
};

// Anchoring flags: which of the parent's size changes move or stretch the control, at the control's rates.
enum AnchorFlag : uint16_t {
  kAnchorTop = 0x0001,     // the top follows the parent's height change
  kAnchorHeight = 0x0002,  // the height follows it
  kAnchorLeft = 0x0004,    // the left follows the parent's width change
  kAnchorWidth = 0x0008,   // the width follows it
};
inline constexpr int32_t kWholeRate = 1000;  // rates are thousandths of the parent's change

// The base part: name, identifier, design rectangle and limits at 96 DPI, texts of the shared properties.
struct BasePart {
  static constexpr uint32_t kVersion = 607;
  static constexpr int32_t kNoMaximum = 0x7FFFFFFF;
  std::wstring name;
  uint64_t identifier = 0;
  int32_t x = 0, y = 0, width = 0, height = 0;
  int32_t minWidth = 0, minHeight = 0;
  int32_t maxWidth = kNoMaximum, maxHeight = kNoMaximum;
  int32_t visible = 1;
  std::wstring groups;  // the window's control groups the control belongs to, comma-separated
  std::wstring textB14, text6;
  int32_t integer29 = 0;
  std::wstring tooltip, text7, text59, textB20, textB21;
  int32_t integer134 = 0;
  std::wstring text3;
  uint16_t cursor = 0;
  std::wstring cursorFile;

  void Write(RecordWriter& out) const;
};

// The common part of a control's record, after its type word.
struct CommonPart {
  static constexpr uint32_t kVersion = 621;
  static constexpr int32_t kTabAfterLast = -1;
  BasePart base;
  std::wstring displayedText;
  int32_t layer = 0;
  std::wstring initialValue;
  uint16_t anchoring = 0;
  std::wstring boundText;
  int32_t inTabOrder = 1;
  int32_t secondOrderFlag = 1;
  int32_t shortcut = 0xFFFF;  // none
  int32_t paneAnchored = 0;
  int32_t tabNumber = kTabAfterLast;
  std::wstring text79;
  int32_t plane = 0;
  int32_t integer13 = 0, integer14 = 0;
  int32_t moveXRate = kWholeRate, widthRate = kWholeRate, moveYRate = kWholeRate, heightRate = kWholeRate;
  int32_t rememberedValueMode = 0;
  std::wstring text28, text44;
  std::vector<int32_t> layers, panes;
  int32_t integer302 = 0x7FFFFFFF;
  int32_t verticalMoveRate = 0, verticalHeightRate = 0;
  std::vector<uint8_t> blockedMembers;
  std::wstring attachedText;

  // Writes the type word, then the common part with its style element written by `element`.
  void Write(RecordWriter& out, ControlType type, const std::function<void(RecordWriter&)>& element) const;
};

// The button's own part.
struct ButtonPart {
  static constexpr uint32_t kVersion = 13;
  int32_t visualStateOverride = 0;
  int32_t viewMode = 2;
  int32_t viewOption = 0;
  FrameRecord frame;
  std::wstring caption;
  std::wstring imageName;
  int32_t imageStates = 1;
  std::wstring contentImageName;
  int32_t contentImageStates = 1;
  int32_t kind = 0;  // 0 normal, 1 validation, 2 interruption, 3 cancel, 4 help
  int32_t toggle = 0;
  int32_t ellipsis = 0;
  int32_t imageFrames = 1;
  int32_t layoutFlag = 0;
  int32_t menuMode = 0;
  std::wstring menuName, procedureName;
  int32_t zoneOption1 = 0, zoneOption2 = 0;

  void Write(RecordWriter& out) const;
};

// The label's own block.
struct LabelPart {
  static constexpr uint32_t kVersion = 9;
  int32_t effectEnabled = 1;
  int32_t ellipsis = 0;
  int32_t utf8 = 0;
  int32_t displayFlag = 0;
  // The text effect: 0 none, 2 scrolling text, 3 blinking text; with its period in milliseconds, and for scrolling
  // its direction (1 left, 2 right, 4 down, 8 up) and step in pixels, for blinking its colour.
  int32_t effectKind = 0;
  int32_t effectPeriod = 0;
  int32_t scrollDirection = 1;
  int32_t scrollStep = 3;
  uint32_t blinkColour = 0xFF000000;

  void Write(RecordWriter& out) const;
};

// The block of a container's children: marker, version, count, then one sized record each.
inline constexpr uint32_t kControlBlockMarker = 0xB3F4F2A7;
inline constexpr int32_t kControlBlockVersion = 1701;
void WriteControlBlock(RecordWriter& out, const std::vector<std::function<void(RecordWriter&)>>& records);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROL_RECORDS_H
