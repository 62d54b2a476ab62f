// The check box and the radio button in a design: their style element, their block with one record per option,
// and the makers `CheckBox` and `RadioButton`.
//
//   Control colours = CheckBox(L"Colours").At(16, 16, 300, 80).Columns(3);
//   colours.Own<OptionsPart>().Options({L"Red", L"Green", L"Blue"}).Check(1);
#ifndef OX220_HOST_AUTHORING_CONTROLS_OPTIONS_H
#define OX220_HOST_AUTHORING_CONTROLS_OPTIONS_H

#include <stdint.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "authoring.h"

namespace ox::authoring {

// An option's check state and state.
enum class OptionValue : int32_t { kChecked = 1, kUnchecked = 2, kThirdState = 3 };
enum class OptionState : int32_t { kActive = 0, kHidden = 2, kGreyed = 4 };

// One option's record.
struct OptionRecord {
  static constexpr uint32_t kVersion = 14;
  std::wstring caption = L"Option";
  OptionState state = OptionState::kActive;
  OptionValue value = OptionValue::kUnchecked;  // written, never read: the control restores values
  int32_t visible = 1;
  std::wstring tooltip;
  int32_t threeState = 0;
  int32_t number134 = 0;
  std::wstring secondary;
  std::wstring image;
  int32_t imageStates = 1;
  int32_t height = 0;  // 96 DPI; 0 for none
  std::wstring returnValue;

  void Write(RecordWriter& out) const;
};

// The element of check boxes and radio buttons: the shared part, the glyph's frame and colours, the caption's and
// the secondary text's styles, the framed-mode size and the glyph image's parameters.
struct OptionsElementRecord {
  static constexpr uint8_t kVersion = 24;
  StyleElementRecord element;
  uint8_t kind = 3;
  FrameRecord frame1;
  uint32_t colour1 = 0xF4000000;  // the glyph's colours: the system's button text,
  uint32_t colour2 = 0xF4800000;  // window background,
  TextStyleRecord caption;
  uint32_t colour3 = kShadeLine;    // highlight
  uint32_t colour4 = kShadeSecond;  // and shadow
  int32_t showFocus = 1;
  FrameRecord frame2;
  TextStyleRecord secondary;
  int32_t glyphPlacement = 0;  // 2 puts the glyph on the right
  int32_t glyphInFrame = 0;
  int32_t framedSize = 0;
  int32_t word3 = 0;
  ImageParametersRecord image;
  int32_t count = 1;
  uint32_t colour5 = 0xF5800000;
  std::wstring glyphImage;
  uint32_t checkedCaptionColour = 0xFF000001;  // the caption's own
  std::array<int32_t, 4> rect{};
  int32_t word4 = 0;
  int32_t word5 = 2;
  int32_t word6 = 0;
  OptionsElementRecord();

  void Write(RecordWriter& out) const;
};

// What a check box or radio button writes after its common part.
class OptionsPart : public ControlPart {
 public:
  static constexpr uint32_t kVersion = 15;

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<OptionsPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  std::vector<TextStyleRecord*> TextStyles() override { return {&style.caption}; }
  void SetBackground(uint32_t colour) override { style.element.frame.frame.background = colour; }

  // Replaces the options by one per caption.
  OptionsPart& Options(std::initializer_list<std::wstring> captions);
  OptionsPart& Columns(int32_t columns);
  OptionsPart& ThreeState();
  OptionsPart& Grey(size_t option);
  OptionsPart& Hide(size_t option);
  OptionsPart& ReturnValues(std::initializer_list<std::wstring> values);

  OptionsElementRecord style;
  int32_t columns = 1;
  std::vector<OptionRecord> options;
  int32_t threeState = 0;
  int32_t singleRowSpread = 1;
  int32_t contentColumns = 1;
  int32_t frameStyle1 = 0;
  int32_t frameStyle2 = 0;
  int32_t glyphRows = 1;
  int32_t wholeOptionGlyph = 0;
  int32_t returnValueMode = 0;
  int32_t textLayout = 1;
  int32_t distribute = 1;
  int32_t heightMode = 0;
  int32_t imageOption = 1;
  int32_t placedOnly = 1;
  std::vector<uint8_t> blockedMembers;
  int32_t uncheckedCell = 0;
};

Control CheckBox(std::wstring name);
Control RadioButton(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_OPTIONS_H
