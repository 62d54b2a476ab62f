// Check boxes and radio buttons on a window that the library opens by name from authored description bytes,
// clicked and walked for real through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>

#include <ox220obj/control_reference.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/options.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/drawing/drawing_fixture.h"
#include "support/bmp_file.h"
#include "support/input.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// Private messages of the options' windows: an option's state and its value, by 1-based number.
constexpr UINT kOptionState = 0x073E;
constexpr UINT kOptionValue = 0x0740;

class OptionsOnAWindow : public AuthoredWindowTest {
 protected:
  // A point inside the glyph of the first option of a column of options that starts at the control's top left.
  static POINT FirstGlyph(const ControlHandle& control) {
    const RECT rect = control.ScreenRect();
    return POINT{rect.left + ox::test::Screen::Scaled(8), rect.top + ox::test::Screen::Scaled(10)};
  }
  // A window of one check box, "Agree", that draws its glyphs from the picture file.
  OpenWindow& OpenGlyphs(const wchar_t* title, const std::wstring& picture) {
    Control agree = CheckBox(L"Agree").At(16, 16, 200, 40);
    agree.Own<OptionsPart>().Options({L"I agree"}).style.glyphImage = picture;
    return Open(Window(title).Size(260, 80).Add(agree));
  }
  // How many pixels of the window show the colour.
  static int Shown(HWND hwnd, COLORREF colour) {
    const auto capture = ox::test::Capture::Window(hwnd);
    return capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, colour, 24);
  }
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// Two windows whose options remember their values.
Window Preferences() {
  Control news = CheckBox(L"News").At(16, 16, 200, 24);
  news.Own<OptionsPart>().Options({L"Send me the news"}).ThreeState();
  news.Common().rememberedValueMode = 1;
  Control flags = CheckBox(L"Flags").At(16, 60, 200, 60);
  flags.Own<OptionsPart>().Options({L"Bold", L"Italic", L"Underline"}).ThreeState();
  flags.Common().rememberedValueMode = 1;
  return Window(L"Preferences").Size(260, 140).Add(news).Add(flags);
}
Window Shirts() {
  Control shirt = RadioButton(L"Shirt").At(16, 16, 200, 80);
  shirt.Own<OptionsPart>().Options({L"Small", L"Medium", L"Large"});
  shirt.Common().rememberedValueMode = 1;
  return Window(L"Shirts").Size(260, 120).Add(shirt);
}

// The program runs at 96 and at 144 dpi: the window and its options take the screen's scale.
TEST_F(OptionsOnAWindow, TheWindowAndItsOptionsFollowTheScreensDpi) {
  const int dpi = ox::test::Screen::Dpi();
  OpenWindow& window = Open(Shirts());
  RECT client{};
  GetClientRect(window.Hwnd(), &client);
  EXPECT_NEAR(client.right, MulDiv(260, dpi, 96), 1);
  const RECT shirt = window[L"Shirt"].ScreenRect();
  EXPECT_EQ(shirt.right - shirt.left, MulDiv(200, dpi, 96));
  EXPECT_EQ(shirt.bottom - shirt.top, MulDiv(80, dpi, 96));
}

TEST_F(OptionsOnAWindow, AClickTogglesAThreeStateCheckBoxThroughItsStatesWithOneChangeEach) {
  Control agree = CheckBox(L"Agree").At(16, 16, 200, 60);
  agree.Own<OptionsPart>().Options({L"I agree", L"Send news"}).ThreeState();
  OpenWindow& window = Open(Window(L"Contract").Size(260, 100).Add(agree));
  ControlHandle box = window[L"Agree"];
  int changes = 0;
  box.On(Event::kOptionChanged, [&] { ++changes; });
  const wchar_t* expected[] = {L"1", L"-1", L"0"};
  for (int i = 0; i < 3; ++i) {
    mouse.Click(FirstGlyph(box));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == i + 1; })) << i;
    EXPECT_EQ(box.Text(Property::kValue), expected[i]) << i;
  }
  EXPECT_EQ(Count(box.Identifier(), Event::kOptionChanged), 3u);
  // The window hears of each change the user made to one of its controls.
  EXPECT_EQ(Count(window.Self().Identifier(), Event::kModified), 3u);
}

// A check box given a glyph picture by name draws its glyph from the picture's columns: the unchecked ones while
// unchecked, the checked ones once a click has checked it.
TEST_F(OptionsOnAWindow, ACheckBoxWithAGlyphPictureDrawsTheColumnOfItsState) {
  constexpr COLORREF kChecked = RGB(20, 60, 220), kUnchecked = RGB(30, 170, 60), kThird = RGB(230, 200, 20);
  constexpr int kCell = 20;
  // Twelve glyphs in a row: four checked ones, four unchecked ones, four of the third state.
  ox::test::MemoryBitmap strip(12 * kCell, kCell, kThird);
  for (int column = 0; column < 8; ++column) {
    const RECT cell{column * kCell, 0, (column + 1) * kCell, kCell};
    const HBRUSH brush = CreateSolidBrush(column < 4 ? kChecked : kUnchecked);
    FillRect(strip.Dc(), &cell, brush);
    DeleteObject(brush);
  }
  wchar_t folder[MAX_PATH] = {};
  ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
  const std::wstring path = std::wstring(folder) + L"ox_glyphs_" + std::to_wstring(GetCurrentProcessId()) + L".png";
  ASSERT_TRUE(strip.SavePng(path.c_str()));
  OpenWindow& window = OpenGlyphs(L"Glyphs", path);
  ControlHandle box = window[L"Agree"];
  const auto shown = [&](COLORREF colour) { return Shown(box.Hwnd(), colour); };
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shown(kUnchecked) > 0; }));
  EXPECT_EQ(shown(kChecked), 0);
  EXPECT_EQ(shown(kThird), 0);
  mouse.Click(FirstGlyph(box));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return box.Text(Property::kValue) == L"1"; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shown(kChecked) > 0 && shown(kUnchecked) == 0; }))
      << shown(kChecked) << " checked, " << shown(kUnchecked) << " unchecked";
  EXPECT_TRUE(ox::test::SaveWindowSheet(window.Hwnd(), L"check_box_glyph_picture"));
  DeleteFileW(path.c_str());
}

// An animated glyph picture plays its frames once through while the mouse is over the option, a row and a frame of
// the picture each 100 ms, and holds the last; moving away shows the first frame again.
TEST_F(OptionsOnAWindow, AnAnimatedGlyphPicturePlaysWhileTheMouseIsOverItsOption) {
  constexpr COLORREF kFirst = RGB(0xE0, 0x20, 0x20), kLast = RGB(0x20, 0xA0, 0x20);
  // Twelve columns and two rows of 16-pixel cells: two frames, so two rows to play.
  const std::wstring path = ox::test::WriteTemporaryFile(
      L"ox_glyphs_animated.gif", ox::host::test::MakeGif(12 * 16, 2 * 16, {0xE02020, 0x20A020}, {10, 10}));
  OpenWindow& window = OpenGlyphs(L"Animated glyphs", path);
  ControlHandle box = window[L"Agree"];
  const auto shown = [&](COLORREF colour) { return Shown(box.Hwnd(), colour); };
  const RECT rect = box.ScreenRect();
  mouse.MoveTo(POINT{rect.right + 20, rect.bottom + 20});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return shown(kFirst) > 0; }));
  EXPECT_EQ(shown(kLast), 0) << "a still option shows the first frame";
  mouse.MoveTo(FirstGlyph(box));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shown(kLast) > 0 && shown(kFirst) == 0; }))
      << shown(kFirst) << " first, " << shown(kLast) << " last";
  // The run is over: the last frame stays while the mouse stays.
  ox::test::PumpFor(std::chrono::milliseconds(400));
  EXPECT_GT(shown(kLast), 0);
  EXPECT_EQ(shown(kFirst), 0);
  EXPECT_TRUE(ox::test::SaveWindowSheet(window.Hwnd(), L"check_box_animated_glyph"));
  mouse.MoveTo(POINT{rect.right + 20, rect.bottom + 20});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shown(kFirst) > 0 && shown(kLast) == 0; }));
  DeleteFileW(path.c_str());
}

TEST_F(OptionsOnAWindow, ADesignedGreyedOptionIsSkippedByTheArrows) {
  Control sizes = CheckBox(L"Sizes").At(16, 16, 200, 80);
  sizes.Own<OptionsPart>().Options({L"Small", L"Medium", L"Large"}).Grey(1);
  OpenWindow& window = Open(Window(L"Order").Size(260, 120).Add(sizes));
  ControlHandle box = window[L"Sizes"];
  int changes = 0;
  box.On(Event::kOptionChanged, [&] { ++changes; });
  EXPECT_EQ(SendMessageW(box.Hwnd(), kOptionState, 2, 0), 4);
  mouse.Click(FirstGlyph(box));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 1; }));
  keyboard.Press(VK_DOWN);
  keyboard.Press(VK_SPACE);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changes == 2; }));
  EXPECT_EQ(SendMessageW(box.Hwnd(), kOptionValue, 3, 0), 1);
  EXPECT_EQ(SendMessageW(box.Hwnd(), kOptionValue, 2, 0), 0);
}

TEST_F(OptionsOnAWindow, ARadioButtonsValueIsTheNumberOfTheClickedOption) {
  Control size = RadioButton(L"Size").At(16, 16, 200, 80);
  size.Own<OptionsPart>().Options({L"Small", L"Medium", L"Large"});
  OpenWindow& window = Open(Window(L"Shirt").Size(260, 120).Add(size));
  ControlHandle radio = window[L"Size"];
  EXPECT_EQ(radio.Text(Property::kValue), L"1");
  radio.Set(Property::kValue, 3);
  EXPECT_EQ(radio.Text(Property::kValue), L"3");
  EXPECT_EQ(SendMessageW(radio.Hwnd(), kOptionValue, 3, 0), 1);
  mouse.Click(FirstGlyph(radio));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return radio.Text(Property::kValue) == L"1"; }));
  EXPECT_EQ(Count(radio.Identifier(), Event::kOptionChanged), 1u);
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return radio.Text(Property::kValue) == L"2"; }));
  EXPECT_EQ(Count(radio.Identifier(), Event::kOptionChanged), 2u);
}

// A group with the focus shows one focus mark, round the focused option's caption: none runs round the whole
// group along the control's edges.
TEST_F(OptionsOnAWindow, AFocusedGroupShowsTheFocusOnlyRoundItsFocusedOption) {
  Control topping = RadioButton(L"Topping").At(16, 16, 200, 80);
  topping.Own<OptionsPart>().Options({L"Ham", L"Cheese", L"Olives"});
  Control extras = CheckBox(L"Extras").At(16, 110, 200, 60);
  extras.Own<OptionsPart>().Options({L"Bread", L"Salad"});
  OpenWindow& window = Open(Window(L"Pizza").Size(260, 190).Add(topping).Add(extras));
  // Whether the control's outer edges hold one colour each, as they do with no rectangle drawn along them.
  const auto plainEdges = [](HWND control) {
    const auto capture = ox::test::Capture::Window(control);
    const int w = capture.Width(), h = capture.Height();
    const RECT edges[] = {{0, 0, w, 1}, {0, h - 1, w, h}, {0, 0, 1, h}, {w - 1, 0, w, h}};
    for (const RECT& edge : edges)
      if (!capture.RegionIs(edge, capture.Pixel(POINT{edge.left, edge.top}), 8)) return false;
    return true;
  };
  ControlHandle radio = window[L"Topping"];
  ControlHandle box = window[L"Extras"];
  mouse.Click(FirstGlyph(radio));
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return radio.Text(Property::kValue) == L"2"; }));
  ASSERT_EQ(GetFocus(), radio.Hwnd());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return plainEdges(radio.Hwnd()); }));
  EXPECT_TRUE(ox::test::SaveWindowSheet(window.Hwnd(), L"options_focus_radio"));
  const auto focused = ox::test::Capture::Window(radio.Hwnd());
  const RECT inside{1, 1, focused.Width() - 1, focused.Height() - 1};
  mouse.Click(FirstGlyph(box));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == box.Hwnd(); }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return plainEdges(box.Hwnd()); }));
  // With the focus gone the radio button's mark went away: the mark was inside the group, round "Cheese".
  EXPECT_TRUE(ox::test::PumpUntil(
      [&] { return !focused.SameAs(inside, ox::test::Capture::Window(radio.Hwnd()), POINT{1, 1}); }));
  EXPECT_TRUE(plainEdges(radio.Hwnd()));
  EXPECT_TRUE(ox::test::SaveWindowSheet(window.Hwnd(), L"options_focus_check"));
}

TEST_F(OptionsOnAWindow, AThirdStateAndARadioSelectionSurviveReopening) {
  const Window design = Preferences();
  const Window shirts = Shirts();
  {
    OpenWindow& other = Open(shirts);
    other[L"Shirt"].Set(Property::kValue, 3);
    other.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !other.IsOpen(); }));
    OpenWindow& window = Open(design);
    window[L"News"].Set(Property::kValue, -1);
    HWND flagsWindow = window[L"Flags"].Hwnd();
    // The third option goes to the third state through the keys: unchecked, checked, third state.
    mouse.Click(FirstGlyph(window[L"Flags"]));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(flagsWindow, kOptionValue, 1, 0) == 1; }));
    keyboard.Press(VK_DOWN);
    keyboard.Press(VK_DOWN);
    keyboard.Press(VK_SPACE);
    keyboard.Press(VK_SPACE);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(flagsWindow, kOptionValue, 3, 0) == -1; }));
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  EXPECT_EQ(Open(shirts)[L"Shirt"].Text(Property::kValue), L"3");
  OpenWindow& again = Open(design);
  EXPECT_EQ(again[L"News"].Text(Property::kValue), L"-1");
  const HWND flagsWindow = again[L"Flags"].Hwnd();
  EXPECT_EQ(SendMessageW(flagsWindow, kOptionValue, 1, 0), 1);
  EXPECT_EQ(SendMessageW(flagsWindow, kOptionValue, 2, 0), 0);
  EXPECT_EQ(SendMessageW(flagsWindow, kOptionValue, 3, 0), -1);
}

// The options that the index access hands out are the caller's to release: the check box keeps its own, reads
// them on, and closes whole.
TEST_F(OptionsOnAWindow, OptionsReachedByIndexAndReleasedLeaveTheCheckBoxWhole) {
  OpenWindow& window = Open(Preferences());
  auto* root = static_cast<IObjetRacine*>(window[L"Flags"].Object());
  ASSERT_NE(root, nullptr);
  auto* common = reinterpret_cast<IReferenceChamp*>(static_cast<void**>(root->pclGetInterface()) + 1);
  const HWND flagsWindow = window[L"Flags"].Hwnd();
  for (int round = 0; round < 2; ++round) {
    for (int32_t n = 1; n <= 3; ++n) {
      CObjet* option = common->pclGetElementIndice(n);
      ASSERT_NE(option, nullptr) << n;
      reinterpret_cast<IObjetRacine*>(option)->nLibereReference();
    }
  }
  for (const int32_t n : {0, 4, -1}) EXPECT_ANY_THROW(common->pclGetElementIndice(n)) << n;
  // The options are still there to be clicked.
  mouse.Click(FirstGlyph(window[L"Flags"]));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(flagsWindow, kOptionValue, 1, 0) == 1; }));
  EXPECT_EQ(SendMessageW(flagsWindow, kOptionValue, 3, 0), 0);
  common->nLibere();
  window.Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

// A check box described with more columns than it has options loads whole while the runtime builds its window:
// it answers as many columns as it has options and is drawn as one described with a column for each.
TEST_F(OptionsOnAWindow, ACheckBoxDescribedWithMoreColumnsThanOptionsHasAColumnForEachOption) {
  std::vector<ox::test::Capture> drawn;
  for (const int32_t columns : {2, 3}) {
    SCOPED_TRACE(columns);
    Control flags = CheckBox(L"Flags").At(16, 16, 300, 40);
    flags.Own<OptionsPart>().Options({L"Bold", L"Italic"}).Columns(columns);
    OpenWindow& window = Open(Window(L"Styles" + std::to_wstring(columns)).Size(340, 80).Add(flags));
    ControlHandle box = window[L"Flags"];
    EXPECT_EQ(box.Text(Property::kColumnCount), L"2");
    ox::test::PumpFor(std::chrono::milliseconds(50));
    drawn.push_back(ox::test::Capture::Window(box.Hwnd()));
  }
  ASSERT_EQ(drawn[0].Width(), drawn[1].Width());
  EXPECT_TRUE(drawn[1].SameAs(RECT{0, 0, drawn[1].Width(), drawn[1].Height()}, drawn[0], POINT{0, 0}));
}

// Tab and Shift+Tab leave a check box or a radio button for the edit after it and the edit before it, however the
// click that focused it fell: on the first glyph or beside every option. A check box first walks its options with
// Tab (forwards from the first, backwards to it); a radio button leaves at once; the arrows still move between the
// options in between.
TEST_F(OptionsOnAWindow, TabAndShiftTabLeaveTheOptionsForTheNextAndThePreviousControl) {
  struct Case {
    const wchar_t* name;
    Control (*make)(std::wstring);
    bool threeOptions;
    bool besideTheOptions;
    bool backwards;
    int tabsBeforeLeaving;
    WORD arrowFirst;
  };
  const Case cases[] = {
      {L"one option, tab", &CheckBox, false, false, false, 0, 0},
      {L"one option, shift+tab", &CheckBox, false, false, true, 0, 0},
      {L"one option clicked beside, tab", &CheckBox, false, true, false, 0, 0},
      {L"one option clicked beside, shift+tab", &CheckBox, false, true, true, 0, 0},
      {L"three options, tab", &CheckBox, true, false, false, 2, 0},
      {L"three options, shift+tab", &CheckBox, true, false, true, 0, 0},
      {L"three options, down then shift+tab", &CheckBox, true, false, true, 1, VK_DOWN},
      {L"three options clicked beside, tab", &CheckBox, true, true, false, 0, 0},
      {L"radio button, tab", &RadioButton, true, false, false, 0, 0},
      {L"radio button, down then shift+tab", &RadioButton, true, false, true, 0, VK_DOWN},
      {L"radio button clicked beside, tab", &RadioButton, true, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t height = c.threeOptions ? 72 : 24, below = 44 + height + 10;
    Control options = c.make(L"Choice").At(10, 44, 300, height);
    if (c.threeOptions)
      options.Own<OptionsPart>().Options({L"Red", L"Green", L"Blue"});
    else
      options.Own<OptionsPart>().Options({L"Agree"});
    OpenWindow& window = Open(Window(L"Walked")
                                  .Size(340, below + 44)
                                  .Add(Edit(L"Before").At(10, 10, 120, 24))
                                  .Add(options)
                                  .Add(Edit(L"After").At(10, below, 120, 24)));
    SetForegroundWindow(window.Hwnd());
    ControlHandle choice = window[L"Choice"];
    const HWND target = window[c.backwards ? L"Before" : L"After"].Hwnd();
    const RECT rect = choice.ScreenRect();
    // Past the end of every caption, at the bottom right corner.
    const POINT beside{rect.right - ox::test::Screen::Scaled(4), rect.bottom - ox::test::Screen::Scaled(2)};
    mouse.Click(c.besideTheOptions ? beside : FirstGlyph(choice));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == choice.Hwnd(); }));
    if (c.arrowFirst) keyboard.Press(c.arrowFirst);
    const auto tab = [&] {
      if (c.backwards) keyboard.Down(VK_SHIFT);
      keyboard.Press(VK_TAB);
      if (c.backwards) keyboard.Up(VK_SHIFT);
    };
    for (int i = 0; i < c.tabsBeforeLeaving; ++i) {
      tab();
      ox::test::PumpFor(std::chrono::milliseconds(50));
      ASSERT_EQ(GetFocus(), choice.Hwnd()) << "tab " << i + 1 << " moves between the options";
    }
    tab();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == target; })) << "the last tab leaves the control";
    ASSERT_TRUE(CloseOpened());
  }
}

}  // namespace
// The box of a lone option and its caption, as the pixels that stand apart from the control's background show them.
RECT InkOf(HWND control) {
  const auto capture = ox::test::Capture::Window(control);
  return capture.InkIn(RECT{0, 0, capture.Width(), capture.Height()}, capture.Pixel(POINT{0, 0}), 48);
}

// On a window zoomed to 200 % a lone check box or radio button draws its box and its caption twice as large, the
// caption whole; zoomed back, as it was.
TEST_F(OptionsOnAWindow, OnAZoomedWindowTheBoxAndTheCaptionOfAnOptionTakeTheZoom) {
  struct Case {
    const wchar_t* kind;
    Control (*make)(std::wstring);
    const wchar_t* sheet;
  };
  for (const Case& c : {Case{L"check box", &CheckBox, L"check_box_zoomed"},
                        Case{L"radio button", &RadioButton, L"radio_button_zoomed"}}) {
    SCOPED_TRACE(c.kind);
    Control member = c.make(L"Member").At(16, 16, 120, 24);
    member.Own<OptionsPart>().Options({L"Member"});
    OpenWindow& window = Open(Window(c.sheet).Size(200, 60).Add(member));
    const HWND hwnd = window[L"Member"].Hwnd();
    const RECT at100 = InkOf(hwnd);
    ASSERT_GT(at100.right - at100.left, 0);
    window.Self().Set(Property::kZoom, 200);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    const RECT zoomed = InkOf(hwnd);
    // The box and the caption grow twice as large; the few pixels between them stay as they are.
    EXPECT_NEAR(zoomed.right - zoomed.left, 2 * (at100.right - at100.left) - 6, 4) << "the box and the caption, whole";
    EXPECT_NEAR(zoomed.bottom - zoomed.top, 2 * (at100.bottom - at100.top), 4);
    EXPECT_NEAR(zoomed.left, 2 * at100.left, 3) << "the box";
    RECT control{};
    GetClientRect(hwnd, &control);
    EXPECT_LT(zoomed.right, control.right) << "the caption stands inside the control";
    ox::test::SaveWindowSheet(window.Hwnd(), c.sheet);
    window.Self().Set(Property::kZoom, 100);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    const RECT back = InkOf(hwnd);
    EXPECT_EQ(back.right - back.left, at100.right - at100.left);
    EXPECT_EQ(back.bottom - back.top, at100.bottom - at100.top);
  }
}

}  // namespace ox::authoring
