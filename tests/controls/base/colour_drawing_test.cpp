// The text and background colours written at run time, by property number as the language writes them, on controls
// of a window that the library opens by name through the real DLLs: where each control draws them, which it ignores,
// and that the description's colour (-3) written back draws the control as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/barcode.h"
#include "controls/combo.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/image_view.h"
#include "controls/list.h"
#include "controls/looper.h"
#include "controls/options.h"
#include "controls/progress.h"
#include "controls/rating.h"
#include "controls/scroll_bars.h"
#include "controls/shape.h"
#include "controls/sliders.h"
#include "controls/spin.h"
#include "controls/table.h"
#include "controls/tree_map.h"
#include "controls/tree_view.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// Colours that nothing on these windows draws by itself.
constexpr COLORREF kPlum = RGB(150, 30, 120);
constexpr COLORREF kTeal = RGB(0, 150, 140);
// Smoothed text takes the colour only at the heart of its strokes.
constexpr int kTolerance = 40;
constexpr int32_t kDescriptionColour = -3;
constexpr int32_t kLibraryDefault = -2;
constexpr int32_t kActive = 0;
constexpr int32_t kNoInput = 1;
constexpr int32_t kGreyed = 4;

// The tested control is always named "C"; an edit beside it holds the focus, so that no caret or focus rectangle
// crosses it.
Control EditOf(bool multiline) {
  Control edit = Edit(L"C").At(16, 48, 200, multiline ? 64 : 28);
  edit.Own<EditPart>().Multiline(multiline);
  return edit;
}

Control HalfBar() {
  Control bar = ProgressBar(L"C").At(16, 48, 200, 24);
  bar.Own<ProgressBarPart>().Value(50).style.element.option = 0;  // drawn without the system theme
  return bar;
}

Control Ean13() {
  Control code = BarCode(L"C").At(16, 48, 240, 80);
  code.Own<BarcodePart>().Kind(1).Sample(L"5901234123457");
  return code;
}

Control PlainSlider() {
  Control slider = Slider(L"C").At(16, 48, 200, 40);
  slider.Own<SliderPart>().Bounds(0, 100).Page(10);
  return slider;
}

// Where a colour should show: the share of the control's client pixels in it (`least`, for a background), or a few
// pixels of ink (`inkPixels`, for a text); both 0 when the control ignores the colour and draws exactly as before.
struct Case {
  const wchar_t* what;
  std::function<Control()> design;
  Property property;
  int32_t state;
  double least;   // share of the client area, or 0 for ignored
  int inkPixels;  // pixels at least, when `least` is 0 and the colour still shows (text)
  // The description leaves the colour to the library: its default (-2) draws as before too.
  bool libraryDefaultToo = false;
};

class ColourDrawing : public AuthoredWindowTest {
 protected:
  // The pixels of the tested control in the colour.
  static int Count(const ControlHandle& control, COLORREF colour) {
    const ox::test::Capture capture = ox::test::Capture::Window(control.Hwnd());
    return capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, colour, kTolerance);
  }
  static int Area(const ControlHandle& control) {
    RECT client{};
    GetClientRect(control.Hwnd(), &client);
    return client.right * client.bottom;
  }
  // Whether two captures of the control are the same, pixel for pixel.
  static bool Same(const ox::test::Capture& a, const ox::test::Capture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           a.SameAs(RECT{0, 0, a.Width(), a.Height()}, b, POINT{0, 0});
  }
  // Waits until two captures a moment apart agree, and answers the last one.
  static ox::test::Capture Settled(const ControlHandle& control) {
    ox::test::Capture last = ox::test::Capture::Window(control.Hwnd());
    ox::test::PumpUntil([&] {
      ox::test::PumpFor(std::chrono::milliseconds(60));
      ox::test::Capture now = ox::test::Capture::Window(control.Hwnd());
      const bool same = Same(now, last);
      last = now;
      return same;
    });
    return last;
  }

  void Run(const Case& c, COLORREF colour, const wchar_t* text) {
    SCOPED_TRACE(c.what);
    OpenWindow& window = Open(Window(L"Colours").Size(300, 160).Add(Edit(L"Focus").At(16, 8, 80, 24)).Add(c.design()));
    ControlHandle control = window[L"C"];
    ASSERT_NE(control.Hwnd(), nullptr);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"Focus"].Hwnd(); }));
    if (text) control.Set(Property::kValue, text);
    if (c.state != kActive) control.Set(Property::kState, c.state);
    const ox::test::Capture before = Settled(control);
    ASSERT_EQ(Count(control, colour), 0) << "the colour is on the control before it is set";

    control.Set(c.property, int32_t(colour));
    if (c.least > 0) {
      const int wanted = int(c.least * Area(control));
      EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(control, colour) >= wanted; }))
          << Count(control, colour) << " pixels in the colour, " << wanted << " wanted";
    } else if (c.inkPixels > 0) {
      EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(control, colour) >= c.inkPixels; }))
          << Count(control, colour) << " pixels in the colour";
    } else {
      ox::test::PumpFor(std::chrono::milliseconds(200));
      EXPECT_TRUE(Same(Settled(control), before)) << Count(control, colour) << " pixels in the colour";
    }

    const auto drawsAsBefore = [&](int32_t reset) {
      control.Set(c.property, reset);
      EXPECT_TRUE(ox::test::PumpUntil([&] { return Same(ox::test::Capture::Window(control.Hwnd()), before); }))
          << "after " << reset << ", " << Count(control, colour) << " pixels in the colour";
    };
    drawsAsBefore(kDescriptionColour);
    if (c.libraryDefaultToo) {
      control.Set(c.property, int32_t(colour));
      drawsAsBefore(kLibraryDefault);
    }
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
};

// A window with a control of every kind, named "K0", "K1"...; answers how many.
int EveryKind(Window& design) {
  const std::function<Control(std::wstring)> kinds[] = {
      Label,   Button, Edit,   CheckBox, RadioButton, ListBox,   ComboBox, ImageView, ProgressBar, Slider, BarCode,
      TreeMap, Tab,    Looper, Table,    TreeView,    ScrollBar, Spin,     Image,     Shape,       Rating};
  int n = 0;
  for (const auto& kind : kinds) {
    design.Add(kind(L"K" + std::to_wstring(n)).At(8 + (n % 5) * 124, 8 + (n / 5) * 76, 116, 68));
    ++n;
  }
  return n;
}

// The first window of every kind fills the process's shared caches of fonts, pictures and theme parts.
class WarmUp : public ColourDrawing {};
TEST_F(WarmUp, AWindowOfEveryKindOpensAndCloses) {
  Window design = Window(L"Kinds").Size(640, 400);
  EveryKind(design);
  OpenWindow& window = Open(design);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

// An edit's field takes its background colour and its text the text colour, on one line or several, read-only
// too; a greyed edit keeps its background colour and draws its text in the greyed colour whatever was set.
TEST_F(ColourDrawing, AnEditDrawsItsColoursUnlessGreyedForTheText) {
  const Case cases[] = {
      {L"single-line background", [] { return EditOf(false); }, Property::kBackgroundColour, kActive, 0.6, 0, true},
      {L"multi-line background", [] { return EditOf(true); }, Property::kBackgroundColour, kActive, 0.6, 0, true},
      {L"read-only background", [] { return EditOf(false); }, Property::kBackgroundColour, kNoInput, 0.6, 0, true},
      {L"greyed background", [] { return EditOf(true); }, Property::kBackgroundColour, kGreyed, 0.6, 0, true},
      {L"single-line text", [] { return EditOf(false); }, Property::kTextColour, kActive, 0, 12},
      {L"multi-line text", [] { return EditOf(true); }, Property::kTextColour, kActive, 0, 12},
      {L"read-only text", [] { return EditOf(true); }, Property::kTextColour, kNoInput, 0, 12},
      {L"greyed text", [] { return EditOf(false); }, Property::kTextColour, kGreyed, 0, 0},
  };
  for (const Case& c : cases) Run(c, c.property == Property::kTextColour ? kPlum : kTeal, L"WWWMMM");
}

// A progress bar draws its bar in the text colour, unless greyed, and its empty part in the background colour; a
// bar code its bars and its ground; a slider and a tree map their background around what they draw on it, and
// nothing of a text colour, which goes to their frame's line, a line that their plain frame does not draw.
TEST_F(ColourDrawing, GaugesCodesSlidersAndTreeMapsDrawTheirColours) {
  const Case cases[] = {
      {L"progress bar's bar", HalfBar, Property::kTextColour, kActive, 0.35, 0},
      {L"progress bar's empty part", HalfBar, Property::kBackgroundColour, kActive, 0.35, 0},
      {L"greyed progress bar's bar", HalfBar, Property::kTextColour, kGreyed, 0, 0},
      {L"bar code's bars", Ean13, Property::kTextColour, kActive, 0.1, 0},
      {L"bar code's ground", Ean13, Property::kBackgroundColour, kActive, 0.3, 0},
      {L"slider's background", PlainSlider, Property::kBackgroundColour, kActive, 0.4, 0},
      {L"slider's text colour", PlainSlider, Property::kTextColour, kActive, 0, 0},
      {L"tree map's background", [] { return TreeMap(L"C").At(16, 48, 200, 80); }, Property::kBackgroundColour, kActive,
       0.8, 0, true},
      {L"tree map's text colour", [] { return TreeMap(L"C").At(16, 48, 200, 80); }, Property::kTextColour, kActive, 0,
       0},
  };
  for (const Case& c : cases) Run(c, c.property == Property::kTextColour ? kPlum : kTeal, nullptr);
}

// Every kind of control on an open window reads back the colours written on it, by number, as the language reads
// them.
TEST_F(ColourDrawing, EveryKindOnAnOpenWindowReadsBackTheColoursWrittenOnIt) {
  Window design = Window(L"Kinds").Size(640, 400);
  const int n = EveryKind(design);
  OpenWindow& window = Open(design);
  for (int k = 0; k < n; ++k) {
    ControlHandle control = window[L"K" + std::to_wstring(k)];
    ASSERT_TRUE(control.Exists()) << k;
    for (const Property property : {Property::kTextColour, Property::kBackgroundColour}) {
      for (const COLORREF colour : {kPlum, kTeal}) {
        control.Set(property, int32_t(colour));
        EXPECT_EQ(control.Text(property), std::to_wstring(colour))
            << "control " << k << ", property " << int(property) << ", colour " << colour;
      }
    }
  }
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

// A list box keeps its background in its rows' style; a combo reads its colours from its drop-down and writes them
// on its drop-down and its edit part. The colour written -3 reads back as the window opened with it.
TEST_F(ColourDrawing, ListsAndCombosTakeBackTheColoursTheyOpenedWith) {
  const std::function<Control()> designs[] = {
      [] { return ListBox(L"C").At(16, 48, 200, 60); },
      [] {
        Control combo = ComboBox(L"C").At(16, 48, 200, 24);
        combo.Own<ComboPart>().Rows(L"Bali\r\nBerne").Editable(false);
        return combo;
      },
      [] {
        Control combo = ComboBox(L"C").At(16, 48, 200, 24);
        combo.Own<ComboPart>().Rows(L"Bali\r\nBerne").Editable(true);
        return combo;
      },
  };
  for (int d = 0; d < 3; ++d) {
    OpenWindow& window =
        Open(Window(L"Colours").Size(300, 160).Add(Edit(L"Focus").At(16, 8, 80, 24)).Add(designs[d]()));
    ControlHandle control = window[L"C"];
    ASSERT_TRUE(control.Exists());
    for (const Property property : {Property::kTextColour, Property::kBackgroundColour}) {
      SCOPED_TRACE(std::to_wstring(d) + L", property " + std::to_wstring(int(property)));
      const std::wstring opened = control.Text(property);
      control.Set(property, int32_t(kTeal));
      ASSERT_EQ(control.Text(property), std::to_wstring(kTeal));
      control.Set(property, kDescriptionColour);
      EXPECT_EQ(control.Text(property), opened);
    }
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

}  // namespace
}  // namespace ox::authoring
