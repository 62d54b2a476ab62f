// The drawing records that a description nests: fonts, text styles, frames, frames with a caption, image
// parameters and the style elements of windows, labels and buttons. Each struct starts at the value that a plain
// control of that kind is designed with; Write appends its record.
#ifndef OX220_HOST_AUTHORING_STYLE_RECORDS_H
#define OX220_HOST_AUTHORING_STYLE_RECORDS_H

#include <stdint.h>

#include <array>
#include <string>
#include <vector>

#include "record_writer.h"

namespace ox::authoring {

// Colour codes of descriptions: a plain colour is 0x00BBGGRR; these codes stand for the system's own choices.
inline constexpr uint32_t kDefaultColour = 0xFF000000;   // the control's or window's default colour
inline constexpr uint32_t kShadeLine = 0xF1000000;       // the shade of frame lines
inline constexpr uint32_t kShadeFace = 0xF2000000;       // the face shade of buttons and panes
inline constexpr uint32_t kShadeSecond = 0xF3000000;     // the second shade of frames
inline constexpr uint32_t kShadeHighlight = 0xF1800000;  // the lit face of a button under the mouse
constexpr uint32_t Rgb(uint8_t red, uint8_t green, uint8_t blue) {
  return uint32_t(red) | (uint32_t(green) << 8) | (uint32_t(blue) << 16);
}

// The numeric fields of a logical font at 96 DPI, its face and its colour.
struct FontRecord {
  int32_t height = -12;  // character height in pixels at 96 DPI: 9 points
  int32_t width = 0;
  int32_t escapement = 0;
  int32_t orientation = 0;
  int32_t weight = 400;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strikeOut = 0;
  uint8_t charSet = 1;  // DEFAULT_CHARSET
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 5;  // CLEARTYPE_QUALITY
  uint8_t pitchAndFamily = 0;
  std::wstring face = L"Tahoma";
  uint32_t colour = 0;

  void Write(RecordWriter& out) const;
};

// Alignment codes of text styles.
enum class Align : int32_t { kStart = 0, kCentre = 1, kEnd = 2 };

struct TextStyleRecord {
  static constexpr uint32_t kVersion = 601;
  uint32_t background = kDefaultColour;
  int32_t richText = 0;
  Align horizontal = Align::kStart;
  Align vertical = Align::kStart;
  FontRecord font;
  int32_t multiline = 0;

  void Write(RecordWriter& out) const;
};

// Frame kinds that the authoring layer names.
enum class FrameKind : int32_t {
  kBackground = 1,
  kLine = 2,
  kSunken3D = 5,
  kRaised3D = 6,
  kImage = 24,
  kModel = 30,
  kCircle = 31
};

struct FrameRecord {
  static constexpr uint32_t kVersion = 610;
  int32_t kind = static_cast<int32_t>(FrameKind::kBackground);
  uint32_t background = kDefaultColour;
  uint32_t line = kShadeLine;
  uint32_t second = kShadeSecond;
  int32_t width = 1;
  int32_t cornerWidth = 0;  // written for the rounded kinds only
  int32_t cornerHeight = 0;
  int32_t side = 1;
  // An image frame (kind 24): its picture, a strip of `imageCells` cells across (normal, pressed, disabled, focus,
  // hover), each stretched over the frame without margins.
  std::wstring image;
  int32_t imageCells = 4;
  // A model frame (kind 30): the saved bytes of its model, as the model module loads them.
  std::vector<uint8_t> model;

  void Write(RecordWriter& out) const;
};

struct CaptionFrameRecord {
  static constexpr uint32_t kVersion = 605;
  static constexpr uint32_t kUnknownLineHeight = 0xFFFFFFFF;
  FrameRecord frame;
  int32_t captionVisible = 1;
  TextStyleRecord caption;
  int32_t captionMode = 0;
  std::array<int32_t, 4> innerMargins{};
  int32_t storedCaptionWidth = 0;
  uint32_t lineHeight = kUnknownLineHeight;  // at 96 DPI, as the designer measured it
  std::array<int32_t, 4> captionMargins{};

  void Write(RecordWriter& out) const;
};

struct ImageParametersRecord {
  static constexpr uint32_t kVersion = 12;
  uint32_t options = 0;
  int32_t kind = 1;
  int32_t drawingsX = 1;
  int32_t drawingsY = 1;
  int32_t settingA = 0;
  int32_t settingB = 0;
  int32_t originX = 0;
  int32_t originY = 0;
  int32_t extentX = 0;
  int32_t extentY = 0;
  uint32_t transparentColour = kDefaultColour;
  double scaleX = 1.0;
  double scaleY = 1.0;
  std::array<int32_t, 2> pairC{};
  std::array<int32_t, 4> settingsDToG{};

  void Write(RecordWriter& out) const;
};

// Records keep a transparency in percent where the designer gives an opacity: the word written for an opacity.
constexpr uint32_t TransparencyWord(int32_t opacity) { return static_cast<uint32_t>(100 - opacity); }

// The part of a record that every style element shares: name, frame with caption, option and opacity.
struct StyleElementRecord {
  static constexpr uint32_t kVersion = 7005;
  static constexpr uint32_t kAnimationsVersion = 2401;
  // An animation setting of the element: the situation it concerns, the transition kind and its duration.
  struct Animation {
    int32_t situation = 0;
    int32_t kind = 0;
    int32_t duration = 0;
  };
  std::wstring name;
  CaptionFrameRecord frame;
  int32_t option = 1;
  int32_t opacity = 100;
  std::vector<Animation> animations;  // none: the application's settings apply

  void Write(RecordWriter& out) const;
};

// The element of windows' labels and of static texts: the shared part behind its own version word.
struct LabelElementRecord {
  static constexpr uint32_t kVersion = 701;
  StyleElementRecord element;
  LabelElementRecord();

  void Write(RecordWriter& out) const;
};

// The background element of a window: the shared part, two image parameter sets around the background frame,
// and the colour of an MDI parent's work space.
struct WindowBackgroundRecord {
  StyleElementRecord element;
  ImageParametersRecord image1;
  FrameRecord background;
  ImageParametersRecord image2;
  uint32_t workspaceColour = 0xF7800000;  // the application workspace shade
  WindowBackgroundRecord();

  void Write(RecordWriter& out) const;
};

// The button's element: four states (normal, hover, pressed, default), each a frame and a text style.
struct ButtonState {
  FrameRecord frame;
  TextStyleRecord text;
  int32_t value1 = 0;
  int32_t value2 = 1;
};

struct ButtonElementRecord {
  static constexpr uint32_t kVersion = 272;
  static constexpr int32_t kStates = 4;
  int32_t setting1 = 2;
  int32_t setting2 = 1;
  ImageParametersRecord image1;
  ImageParametersRecord image2;
  int32_t setting3 = 1;
  int32_t setting4 = 1;
  std::array<ButtonState, kStates> states;
  uint32_t outlineColour = 0;
  int32_t option = 1;
  int32_t setting6 = 0;
  int32_t opacity = 100;
  int32_t haloHorizontal = 0;
  int32_t haloVertical = 0;
  std::wstring name;
  int32_t backgroundMode = 0;
  int32_t textSpacing = 0;
  uint32_t separatorColour = 0;
  int32_t separatorOpacity = 120;
  int32_t setting10 = 0;

  void Write(RecordWriter& out) const;
};

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_STYLE_RECORDS_H
