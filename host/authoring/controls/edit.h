// The edit field in window descriptions: its style element (the typed text's font and colour, the input zone's
// frame, the scroll bars' element and a picture frame) and its own part, every field of the current version; a
// `version` below it writes the fields of that older version, for tests of old descriptions.
#ifndef OX220_HOST_AUTHORING_CONTROLS_EDIT_H
#define OX220_HOST_AUTHORING_CONTROLS_EDIT_H

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/scroll_bars.h"

namespace ox::authoring {

struct EditElementRecord {
  static constexpr uint32_t kVersion = 3;
  StyleElementRecord element;
  FontRecord font;
  FrameRecord field;
  uint32_t textColour = 0xF4800000;
  ScrollBarElementRecord scrollBars;
  int32_t fieldWord = 0;
  FrameRecord pictureFrame;
  std::wstring picture;

  EditElementRecord();
  void Write(RecordWriter& out) const;
};

// Value kinds and scroll-bar modes of an edit.
enum class EditKind : int32_t { kText = 0, kNumeric = 1, kDate = 2, kTime = 3, kDuration = 5 };
enum class EditBars : int32_t { kAlways = 0, kAutomatic = 1, kNone = 2 };

struct EditPart : ControlPart {
  static constexpr uint32_t kVersion = 643;
  EditElementRecord style;
  int32_t maxLength = 0;
  int32_t richText = 0;
  int32_t multiline = 0;
  int32_t kind = 0;
  uint16_t vmType = 110;
  int32_t alignment = 0;
  int32_t zeroIsEmpty = 1;
  uint32_t flags = 0x2;  // 1 select all on entry, 2 the style's disabled background, 4 completion from the file
  int32_t password = 0;
  int32_t autoVScroll = 0;
  int32_t autoHScroll = 1;
  int32_t mandatory = 0;
  int32_t nextWhenFull = 0;
  bool maskIsCode = false;
  int32_t maskCode = 0;
  std::wstring mask;
  std::wstring storageFormat;
  int32_t conversion = 0;
  std::vector<uint8_t> conversionRecord;  // the currency conversion's own record, written when `conversion` is set
  int32_t nullWhenEmpty = 0;
  std::wstring minimum;
  std::wstring maximum;
  int32_t ellipsis = 0;
  int32_t optionA = 1;
  int32_t optionB = 0;
  bool maskReplaced = false;
  std::wstring maskAsGiven;
  int32_t keepHistory = 0;
  int32_t links = 0;
  int32_t spelling = 0;
  EditBars vertical = EditBars::kNone;
  EditBars horizontal = EditBars::kNone;
  std::wstring cue;
  int32_t utf8 = 0;
  int32_t toolbar = 0;
  int32_t ink = 0;
  int32_t keepToolbar = 0;
  int32_t calendar = 0;
  int32_t autoHint = 1;
  int32_t boundsHint = 0;
  int32_t html = 0;
  int32_t htmlOption = 1;
  int32_t pathCompletion = 0;
  bool image = false;
  int32_t imageSetting1 = 0;
  int32_t imageSetting2 = 0;
  std::wstring imageName;
  std::wstring displayMask;
  int32_t calculator = 0;
  int32_t optionC = 0;
  std::wstring textOption;
  std::vector<uint8_t> disabledFeatures;  // in increasing order
  int32_t clearButton = 0;
  uint32_t version = kVersion;
  std::vector<uint8_t> extra;  // bytes that a newer writer adds at the end of the block

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<EditPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  void SetBackground(uint32_t colour) override { style.field.background = colour; }

  EditPart& Kind(EditKind value) {
    kind = static_cast<int32_t>(value);
    return *this;
  }
  EditPart& Multiline(bool on = true) {
    multiline = on ? 1 : 0;
    return *this;
  }
  EditPart& Password(bool on = true) {
    password = on ? 1 : 0;
    return *this;
  }
  EditPart& MaxLength(int32_t length) {
    maxLength = length;
    return *this;
  }
  EditPart& Mask(std::wstring text) {
    mask = std::move(text);
    return *this;
  }
  EditPart& Cue(std::wstring text) {
    cue = std::move(text);
    return *this;
  }
  EditPart& Bars(EditBars v, EditBars h) {
    vertical = v;
    horizontal = h;
    return *this;
  }
  EditPart& Alignment(int32_t value) {
    alignment = value;
    return *this;
  }
};

Control Edit(std::wstring name);
// A grouped edit: an edit whose value reaches the edits of its window named after it, "NAME_1", "NAME_2"...
Control GroupedEdit(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_EDIT_H
