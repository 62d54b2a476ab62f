// Edit fields on a window that the library opens by name from authored description bytes, typed into for real
// through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/list/library_scroll_bars.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Near;

constexpr int kTolerance = 12;

class EditOnAWindow : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenWith(Control edit) { return Open(Window(L"Edits").Size(320, 160).Add(std::move(edit))); }
  static std::wstring WindowText(HWND hWnd) {
    wchar_t text[256] = {};
    GetWindowTextW(hWnd, text, 256);
    return text;
  }
  static LONG Style(HWND hWnd) { return GetWindowLongW(hWnd, GWL_STYLE); }
  // A field 200 by 40 in the light blue background, and how far its text area lies in from each side of its window.
  struct FramedField {
    HWND hWnd;
    RECT client;
    int haut, bas, gauche, droite;
  };
  FramedField OpenFramedField(const wchar_t* name) {
    OpenWindow& window = OpenWith(Edit(name).At(20, 20, 200, 40).Background(Rgb(200, 230, 255)));
    FramedField field{window[name].Hwnd(), {}, 0, 0, 0, 0};
    RECT fenetre{};
    GetWindowRect(field.hWnd, &fenetre);
    GetClientRect(field.hWnd, &field.client);
    POINT coin{};
    ClientToScreen(field.hWnd, &coin);
    field.haut = coin.y - fenetre.top;
    field.bas = fenetre.bottom - (coin.y + field.client.bottom);
    field.gauche = coin.x - fenetre.left;
    field.droite = fenetre.right - (coin.x + field.client.right);
    return field;
  }

  // A rich note whose upright bar always shows.
  ControlHandle OpenRichNote() {
    Control note = Edit(L"Note").At(8, 8, 240, 96);
    note.Own<EditPart>().Multiline().Bars(EditBars::kAlways, EditBars::kNone).richText = 1;
    note.Own<EditPart>().autoVScroll = 1;
    return OpenWith(std::move(note))[L"Note"];
  }

  // A note with a long line and many lines, both bars always shown, scrolled across to the long line's end and
  // down by a line; its two library bars, null when they do not show.
  HWND OpenScrolledNote(HWND& upright, HWND& across) {
    Control note = Edit(L"Note").At(8, 8, 240, 96);
    note.Own<EditPart>().Multiline().Bars(EditBars::kAlways, EditBars::kAlways);
    note.Own<EditPart>().autoVScroll = 1;
    ControlHandle edit = OpenWith(std::move(note))[L"Note"];
    std::wstring text = L"a line far longer than the note is wide, so that the note scrolls across to show it whole";
    for (int i = 0; i < 20; ++i) text += L"\r\nline " + std::to_wstring(i);
    edit.Set(Property::kValue, text);
    const HWND hWnd = edit.Hwnd();
    SendMessageW(hWnd, EM_SETSEL, 60, 60);
    SendMessageW(hWnd, EM_SCROLLCARET, 0, 0);
    SendMessageW(hWnd, WM_VSCROLL, SB_LINEDOWN, 0);
    ox::test::PumpUntil([&] {
      upright = ox::test::LibraryScrollBar(hWnd, true);
      across = ox::test::LibraryScrollBar(hWnd, false);
      return upright && across;
    });
    return hWnd;
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

class AutomaticBars : public EditOnAWindow {
 protected:
  ControlHandle OpenNote() {
    Control note = Edit(L"Note").At(8, 8, 240, 72);
    note.Own<EditPart>().Multiline().Bars(EditBars::kAutomatic, EditBars::kNone);
    // Without automatic vertical scrolling the system's edit takes no line past its height.
    note.Own<EditPart>().autoVScroll = 1;
    return OpenWith(std::move(note))[L"Note"];
  }
  // The bar comes with the lines of a value, goes with them, and comes again with typed lines.
  void ComeAndGo() {
    ControlHandle edit = OpenNote();
    const HWND hWnd = edit.Hwnd();
    EXPECT_FALSE(Style(hWnd) & WS_VSCROLL);
    edit.Set(Property::kValue, Lines(12));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return (Style(hWnd) & WS_VSCROLL) != 0; }));
    edit.Set(Property::kValue, L"one line");
    EXPECT_TRUE(ox::test::PumpUntil([&] { return (Style(hWnd) & WS_VSCROLL) == 0; }));
    mouse.Click(edit.Centre());
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
    for (int i = 0; i < 8; ++i) keyboard.Press(VK_RETURN);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return (Style(hWnd) & WS_VSCROLL) != 0; }));
  }
  static std::wstring Lines(int count) {
    std::wstring lines;
    for (int i = 0; i < count; ++i) lines += L"line " + std::to_wstring(i) + L"\r\n";
    return lines;
  }
};

using WarmUp = AutomaticBars;

// The system keeps the bitmaps and regions of its scroll bars' arrows once it has drawn a first bar.
TEST_F(WarmUp, TheSystemsFirstScrollBarDrawn) {
  const HWND hWnd = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE, 0,
                                    0, 120, 120, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(hWnd, nullptr);
  UpdateWindow(hWnd);
  RedrawWindow(hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  DestroyWindow(hWnd);
}

// The first bar that comes and goes fills the process's caches of the bar's pictures.
TEST_F(WarmUp, AnAutomaticBarComesAndGoes) { ComeAndGo(); }

// The first library bars, across and upright, of a note scrolled both ways.
TEST_F(WarmUp, TheFirstLibraryBarsOfANoteScrolledBothWays) {
  HWND upright = nullptr;
  HWND across = nullptr;
  OpenScrolledNote(upright, across);
  ox::test::PumpFor(std::chrono::milliseconds(60));
}

// The first rich note loads the rich-edit library for good.
TEST_F(WarmUp, TheFirstRichNoteLoadsItsLibrary) { EXPECT_NE(OpenRichNote().Hwnd(), nullptr); }

TEST_F(EditOnAWindow, AnEditOpensAsASystemEditThatTakesTypedText) {
  OpenWindow& window = OpenWith(Edit(L"Name").At(20, 20, 200, 24));
  ControlHandle edit = window[L"Name"];
  const HWND hWnd = edit.Hwnd();
  ASSERT_NE(hWnd, nullptr);
  wchar_t className[32] = {};
  GetClassNameW(hWnd, className, 32);
  EXPECT_EQ(_wcsicmp(className, L"Edit"), 0);
  const RECT screen = edit.ScreenRect();
  EXPECT_EQ(screen.right - screen.left, ox::test::Screen::Scaled(200));

  mouse.Click(POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
  keyboard.Type(L"Hello");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd) == L"Hello"; }));
}

TEST_F(EditOnAWindow, TheWindowStylesFollowTheAlignmentAndThePassword) {
  struct Case {
    const wchar_t* name;
    int32_t alignment;
    bool password;
    EditBars bars;
    LONG present;
    LONG absent;
  };
  const Case cases[] = {
      // A single-line, left-aligned edit of normal height runs as a multi-line window.
      {L"Left", 0, false, EditBars::kNone, ES_MULTILINE | ES_AUTOHSCROLL, ES_PASSWORD | WS_VSCROLL | WS_HSCROLL},
      {L"Right", 2, false, EditBars::kNone, ES_RIGHT, ES_MULTILINE},
      {L"Secret", 0, true, EditBars::kNone, ES_PASSWORD, ES_MULTILINE},
  };
  Window design = Window(L"Styles").Size(320, 240);
  int y = 8;
  for (const Case& c : cases) {
    Control edit = Edit(c.name).At(8, y, 200, 40);
    edit.Own<EditPart>().Alignment(c.alignment).Password(c.password).Bars(c.bars, c.bars);
    design.Add(std::move(edit));
    y += 48;
  }
  OpenWindow& window = Open(std::move(design));
  for (const Case& c : cases) {
    const LONG style = Style(window[c.name].Hwnd());
    EXPECT_EQ(style & c.present, c.present) << c.name;
    EXPECT_EQ(style & c.absent, 0) << c.name;
  }
}

TEST_F(EditOnAWindow, APasswordEditShowsDotsAndAReadOnlyOneTheDisabledBackground) {
  Window design = Window(L"Looks").Size(320, 120);
  Control secret = Edit(L"Secret").At(8, 8, 200, 24);
  secret.Own<EditPart>().Password();
  design.Add(std::move(secret));
  Control coloured = Edit(L"Coloured").At(8, 48, 200, 24).Background(Rgb(200, 230, 255));
  design.Add(std::move(coloured));
  OpenWindow& window = Open(std::move(design));
  const HWND hSecret = window[L"Secret"].Hwnd();
  EXPECT_NE(SendMessageW(hSecret, EM_GETPASSWORDCHAR, 0, 0), 0);

  // The field's own background colour fills the window behind the text.
  const HWND hColoured = window[L"Coloured"].Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Window(hColoured);
    return Near(capture.Pixel(POINT{capture.Width() - 6, capture.Height() / 2}), RGB(200, 230, 255), kTolerance);
  })) << std::hex
      << ox::test::Capture::Window(hColoured).Pixel(POINT{6, 6});
}

// The field's sunken frame lies around the text area, and a single line sits in the middle of the spare height:
// the window's client area is the text's line, the bands above and below it take the field's background.
TEST_F(EditOnAWindow, TheFrameSurroundsASingleLineCentredInItsHeight) {
  const FramedField field = OpenFramedField(L"Tall");
  const HWND hWnd = field.hWnd;
  const int haut = field.haut, bas = field.bas;
  // The text area is narrower than the window by the frame, and centred to a pixel.
  EXPECT_GT(haut, 4);
  EXPECT_LE(std::abs(haut - bas), 1) << haut << " above, " << bas << " below";
  EXPECT_LT(field.client.bottom, 40 - 8);

  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Window(hWnd, false);
    // The sunken frame's dark outer line at the top and left, the light one at the bottom, the field's background
    // in the band between the frame and the text.
    const COLORREF dessus = capture.Pixel(POINT{capture.Width() / 2, 0});
    const COLORREF dessous = capture.Pixel(POINT{capture.Width() / 2, capture.Height() - 1});
    const COLORREF bande = capture.Pixel(POINT{capture.Width() / 2, haut - 1});
    return GetRValue(dessus) < 180 && GetRValue(dessous) > GetRValue(dessus) &&
           Near(bande, RGB(200, 230, 255), kTolerance);
  })) << std::hex
      << ox::test::Capture::Window(hWnd, false).Pixel(POINT{100, 0}) << " "
      << ox::test::Capture::Window(hWnd, false).Pixel(POINT{100, haut - 1});
}

// Across the field at mid-height: the sunken frame's two lines on each side, then the field's background all the
// way to the text area. At 144 DPI the frame keeps three pixels for its border and draws two lines: the third takes
// the field's background too, never the window's.
TEST_F(EditOnAWindow, TheFieldsBackgroundReachesItsFramesLines) {
  const FramedField field = OpenFramedField(L"Framed");
  const HWND hWnd = field.hWnd;
  const int gauche = field.gauche, droite = field.droite;
  // The frame's border, at the screen's DPI, and one pixel of band at least.
  EXPECT_GE(gauche, ox::test::Screen::Scaled(2) + 1);
  EXPECT_GE(droite, ox::test::Screen::Scaled(2) + 1);
  const COLORREF fond = RGB(200, 230, 255);
  std::string rangee;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Window(hWnd, false);
    const int y = capture.Height() / 2, w = capture.Width();
    char hex[16];
    rangee.clear();
    for (int x = 0; x < w; ++x) {
      if (x >= gauche && x < w - droite) continue;
      snprintf(hex, sizeof hex, " %06lx", static_cast<unsigned long>(capture.Pixel(POINT{x, y})));
      rangee += hex;
    }
    for (const int x : {0, 1, w - 2, w - 1})
      if (Near(capture.Pixel(POINT{x, y}), fond, kTolerance)) return false;
    for (int x = 2; x < gauche; ++x)
      if (!Near(capture.Pixel(POINT{x, y}), fond, kTolerance)) return false;
    for (int x = w - droite; x < w - 2; ++x)
      if (!Near(capture.Pixel(POINT{x, y}), fond, kTolerance)) return false;
    return true;
  })) << "left and right of the text area:"
      << rangee;
}

// The system's edit lays its text out in the control's text area: one pixel in from the left, the whole width, a
// single line in the middle of its window's height; it keeps that area when the field is resized.
TEST_F(EditOnAWindow, TheWindowLaysTheTextOutInTheTextArea) {
  Window design = Window(L"Areas").Size(320, 200);
  design.Add(Edit(L"Line").At(8, 8, 200, 24));
  Control note = Edit(L"Note").At(8, 48, 200, 96);
  note.Own<EditPart>().Multiline();
  design.Add(std::move(note));
  OpenWindow& window = Open(std::move(design));
  for (const wchar_t* name : {L"Line", L"Note"}) {
    const HWND hWnd = window[name].Hwnd();
    RECT client{}, format{};
    GetClientRect(hWnd, &client);
    SendMessageW(hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    // The system's edit keeps its font's margins inside the rectangle that it is given.
    const LRESULT marges = SendMessageW(hWnd, EM_GETMARGINS, 0, 0);
    EXPECT_EQ(format.left, 1 + LOWORD(marges)) << name;
    EXPECT_EQ(format.right, client.right - HIWORD(marges)) << name;
    EXPECT_LE(format.top, 1) << name;
  }
  // Resized, the note keeps its text area: one pixel from the left of its new width.
  const HWND hNote = window[L"Note"].Hwnd();
  SetWindowPos(hNote, nullptr, 0, 0, 240, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client{}, format{};
  GetClientRect(hNote, &client);
  SendMessageW(hNote, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const LRESULT marges = SendMessageW(hNote, EM_GETMARGINS, 0, 0);
  EXPECT_EQ(format.left, 1 + LOWORD(marges));
  EXPECT_EQ(format.right, client.right - HIWORD(marges));
}

// A note whose upright bar always shows: the library's bar stands in its frame in place of the system's, drawn
// (arrows and thumb on the bar's face), and the text stops before it.
TEST_F(EditOnAWindow, ANoteShowsTheLibraryBarInsideItsFrameInPlaceOfTheSystems) {
  Control note = Edit(L"Note").At(8, 8, 240, 96);
  note.Own<EditPart>().Multiline().Bars(EditBars::kAlways, EditBars::kNone);
  OpenWindow& window = OpenWith(std::move(note));
  const HWND hWnd = window[L"Note"].Hwnd();
  HWND upright = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (upright = ox::test::LibraryScrollBar(hWnd, true)) != nullptr; }));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  RECT outer{}, client{}, bar{};
  GetWindowRect(hWnd, &outer);
  GetClientRect(hWnd, &client);
  MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  GetWindowRect(upright, &bar);
  // At the right of the frame's inside, whole within the client area.
  EXPECT_GT(bar.right - bar.left, 0);
  EXPECT_GE(bar.left, client.left);
  EXPECT_LE(bar.right, client.right);
  EXPECT_GE(bar.top, client.top);
  EXPECT_LE(bar.bottom, client.bottom);
  // The frame's border and a pixel, laid out once at the screen's DPI, as round the text.
  EXPECT_EQ(outer.right - bar.right, ox::test::Screen::Scaled(3)) << "the bar reaches the frame";
  EXPECT_EQ(bar.top - outer.top, ox::test::Screen::Scaled(3)) << "the bar starts below the frame";
  // The system's bar shows nowhere inside the client area.
  SCROLLBARINFO system{};
  system.cbSize = sizeof(system);
  if (GetScrollBarInfo(hWnd, OBJID_VSCROLL, &system) && !(system.rgstate[0] & STATE_SYSTEM_INVISIBLE)) {
    RECT both{};
    EXPECT_FALSE(IntersectRect(&both, &system.rcScrollBar, &client)) << "the system's bar stays out of the text";
  }
  // The text stops before the bar.
  RECT format{};
  SendMessageW(hWnd, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&format), 2);
  EXPECT_LE(format.right, bar.left);
  // The screen shows the bar: its face holds its arrows and thumb, not one plain colour.
  ox::test::SaveWindowSheet(hWnd, L"edit_library_upright_bar", false);
  const ox::test::Capture screen = ox::test::Capture::Window(hWnd, false);
  const POINT middle{(bar.left + bar.right) / 2 - outer.left, (bar.top + bar.bottom) / 2 - outer.top};
  int differing = 0;
  for (int y = bar.top - outer.top; y < bar.bottom - outer.top; ++y)
    for (int x = bar.left - outer.left; x < bar.right - outer.left; ++x)
      if (!ox::test::Near(screen.Pixel(POINT{x, y}), screen.Pixel(middle), 24)) ++differing;
  EXPECT_GT(differing, (bar.right - bar.left) * 2) << "the bar's arrows and thumb show on its face";
}

// A rich note whose upright bar always shows: while its text fits, the library's bar has nothing to scroll, though
// the rich edit keeps a range; it scrolls once the lines go past the note's height.
TEST_F(EditOnAWindow, ARichNotesAlwaysShownBarScrollsOnlyWhatGoesPastItsHeight) {
  ControlHandle edit = OpenRichNote();
  edit.Set(Property::kValue, std::wstring(L"one line"));
  const HWND hWnd = edit.Hwnd();
  HWND upright = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (upright = ox::test::LibraryScrollBar(hWnd, true)) != nullptr; }));
  const auto scrollable = [&] {
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(upright, SB_CTL, &info);
    return static_cast<int>(info.nPage) < info.nMax - info.nMin + 1;
  };
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_FALSE(scrollable()) << "one line fits";
  std::wstring lines;
  for (int i = 0; i < 20; ++i) lines += L"line " + std::to_wstring(i) + L"\r\n";
  edit.Set(Property::kValue, lines);
  EXPECT_TRUE(ox::test::PumpUntil(scrollable)) << "twenty lines do not";
}

// A note whose upright bar always shows, plain or rich, given twenty lines and then a single line by the program:
// the library's bar follows each value, though no scrolling tells it of the change.
TEST_F(EditOnAWindow, AnAlwaysShownBarFollowsAValueSetByTheProgram) {
  for (const bool rich : {false, true}) {
    SCOPED_TRACE(rich ? "rich" : "plain");
    Control note = Edit(L"Note").At(8, 8, 240, 96);
    note.Own<EditPart>().Multiline().Bars(EditBars::kAlways, EditBars::kNone).richText = rich ? 1 : 0;
    note.Own<EditPart>().autoVScroll = 1;
    ControlHandle edit = OpenWith(std::move(note))[L"Note"];
    const HWND hWnd = edit.Hwnd();
    HWND upright = nullptr;
    ASSERT_TRUE(ox::test::PumpUntil([&] { return (upright = ox::test::LibraryScrollBar(hWnd, true)) != nullptr; }));
    const auto scrollable = [&] {
      const SCROLLINFO info = ox::test::LibraryScrollBarFigures(upright);
      return static_cast<int>(info.nPage) < info.nMax - info.nMin + 1;
    };
    std::wstring lines;
    for (int i = 0; i < 20; ++i) lines += L"line " + std::to_wstring(i) + L"\r\n";
    edit.Set(Property::kValue, lines);
    EXPECT_TRUE(ox::test::PumpUntil(scrollable)) << ox::test::FiguresText(ox::test::LibraryScrollBarFigures(upright));
    edit.Set(Property::kValue, std::wstring(L"one line again"));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !scrollable(); }))
        << ox::test::FiguresText(ox::test::LibraryScrollBarFigures(upright));
    EXPECT_EQ(ox::test::LibraryScrollBar(hWnd, true), upright) << "the bar still shows";
    ASSERT_TRUE(CloseOpened());
  }
}

// A note with a long line and many lines, both bars always shown, scrolled across and down: the window of its bar
// across ends where its upright bar begins, the upright bar keeping the corner down to the bottom.
TEST_F(EditOnAWindow, WithBothBarsTheBarAcrossEndsAtTheUprightBar) {
  HWND upright = nullptr;
  HWND across = nullptr;
  const HWND hWnd = OpenScrolledNote(upright, across);
  ASSERT_TRUE(upright && across) << "both library bars show";
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ox::test::SaveWindowSheet(hWnd, L"edit_both_bars", false);
  RECT u{};
  RECT a{};
  GetWindowRect(upright, &u);
  GetWindowRect(across, &a);
  EXPECT_EQ(a.right, u.left) << "the bar across stops at the upright bar";
  EXPECT_EQ(u.bottom, a.bottom) << "the upright bar runs down into the corner";
  EXPECT_GT(ox::test::LibraryScrollBarFigures(across).nPos, 0) << "the bar across shows the text scrolled";
  // A click on the upright bar's lower arrow scrolls the text down a line.
  const LRESULT nPremiere = SendMessageW(hWnd, EM_GETFIRSTVISIBLELINE, 0, 0);
  mouse.Click(POINT{(u.left + u.right) / 2, u.bottom - (u.right - u.left) / 2});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(hWnd, EM_GETFIRSTVISIBLELINE, 0, 0) > nPremiere; }))
      << "the upright bar scrolls the text";
  // A click on the bar across's left arrow scrolls it back towards the start of the lines.
  const int nAvant = ox::test::LibraryScrollBarFigures(across).nPos;
  mouse.Click(POINT{a.left + (a.bottom - a.top) / 2, (a.top + a.bottom) / 2});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ox::test::LibraryScrollBarFigures(across).nPos < nAvant; }))
      << "the bar across scrolls the text";
  // Scrolled across by its bar's command, the note keeps its window's bar and its own.

  SendMessageW(hWnd, WM_HSCROLL, SB_LINELEFT, 0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_TRUE(Style(hWnd) & WS_HSCROLL);
  EXPECT_EQ(ox::test::LibraryScrollBar(hWnd, false), across) << "the bar across still shows";
}

// A second edit whose bar comes and goes leaves nothing behind.
TEST_F(AutomaticBars, AnAutomaticBarComesWithTheLinesThatNeedItAndGoesWithThem) { ComeAndGo(); }

// At the edge, the automatic bar of one direction counts the strip that the control's own bar of the other
// direction takes inside the client area: text that reaches under that bar, by less than its thickness, needs the
// automatic bar; text that ends before it needs none.
TEST_F(AutomaticBars, TheNeedAtTheEdgeLeavesOutTheOtherBarsStrip) {
  struct Case {
    bool upright;  // the automatic bar's direction
    bool under;    // the text reaches under the other bar
  };
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << (c.upright ? "upright" : "across") << (c.under ? ", under" : ", before"));
    Control note = Edit(L"Note").At(8, 8, 240, 96);
    note.Own<EditPart>().Multiline().Bars(c.upright ? EditBars::kAutomatic : EditBars::kAlways,
                                          c.upright ? EditBars::kAlways : EditBars::kAutomatic);
    note.Own<EditPart>().autoVScroll = 1;
    ControlHandle edit = OpenWith(std::move(note))[L"Note"];
    const HWND hWnd = edit.Hwnd();
    HWND other = nullptr;
    ASSERT_TRUE(ox::test::PumpUntil([&] { return (other = ox::test::LibraryScrollBar(hWnd, !c.upright)) != nullptr; }));
    RECT client{}, bar{};
    GetClientRect(hWnd, &client);
    GetWindowRect(other, &bar);
    const int thickness = c.upright ? bar.bottom - bar.top : bar.right - bar.left;
    const int room = (c.upright ? client.bottom : client.right) - thickness;
    ASSERT_GT(thickness, 0);
    const HDC dc = GetDC(hWnd);
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // Lines or letters up to the last that fits before the other bar, and one more when the text goes under it.
    std::wstring text;
    int extent = 0;
    for (int n = 1;; ++n) {
      std::wstring more = c.upright ? (n > 1 ? text + L"\r\n" : text) + L"line" : text + L"x";
      SIZE size{};
      GetTextExtentPoint32W(dc, more.c_str(), int(more.size()), &size);
      const int next = c.upright ? n * metrics.tmHeight : size.cx;
      if (next > room && !c.under) break;
      text = std::move(more);
      extent = next;
      if (next > room) break;
    }
    SelectObject(dc, font);
    ReleaseDC(hWnd, dc);
    ASSERT_LE(extent, c.upright ? client.bottom : client.right) << "within the client area";
    edit.Set(Property::kValue, text);
    const LONG scroll = c.upright ? WS_VSCROLL : WS_HSCROLL;
    if (c.under)
      EXPECT_TRUE(ox::test::PumpUntil([&] { return (Style(hWnd) & scroll) != 0; })) << extent << " > " << room;
    else {
      ox::test::PumpFor(std::chrono::milliseconds(60));
      EXPECT_FALSE(Style(hWnd) & scroll) << extent << " <= " << room;
    }
    ASSERT_TRUE(CloseOpened());
  }
}

// Both bars automatic: the upright bar that many lines bring takes its strip inside the client area, so that a
// line which fits the whole width but not the width beside that bar brings the bar across too.
TEST_F(AutomaticBars, ALineThatOnlyTheUprightBarsStripPushesOutBringsTheBarAcross) {
  // The upright bar's thickness and the client width, from a note whose upright bar always shows.
  int thickness = 0;
  int width = 0;
  {
    Control probe = Edit(L"Probe").At(8, 8, 240, 96);
    probe.Own<EditPart>().Multiline().Bars(EditBars::kAlways, EditBars::kNone);
    const HWND hProbe = OpenWith(std::move(probe))[L"Probe"].Hwnd();
    HWND upright = nullptr;
    ASSERT_TRUE(ox::test::PumpUntil([&] { return (upright = ox::test::LibraryScrollBar(hProbe, true)) != nullptr; }));
    RECT client{}, bar{};
    GetClientRect(hProbe, &client);
    GetWindowRect(upright, &bar);
    thickness = bar.right - bar.left;
    width = client.right;
    ASSERT_TRUE(CloseOpened());
  }
  ASSERT_GT(thickness, 4);
  Control note = Edit(L"Note").At(8, 8, 240, 96);
  note.Own<EditPart>().Multiline().Bars(EditBars::kAutomatic, EditBars::kAutomatic);
  note.Own<EditPart>().autoVScroll = 1;
  ControlHandle edit = OpenWith(std::move(note))[L"Note"];
  const HWND hWnd = edit.Hwnd();
  RECT client{};
  GetClientRect(hWnd, &client);
  ASSERT_EQ(client.right, width);
  // A line of letters that ends a few pixels short of the right edge, under where the upright bar will stand.
  const HDC dc = GetDC(hWnd);
  const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hWnd, WM_GETFONT, 0, 0)));
  std::wstring line;
  for (;;) {
    SIZE size{};
    const std::wstring more = line + L"x";
    GetTextExtentPoint32W(dc, more.c_str(), int(more.size()), &size);
    if (size.cx > width - 2) break;
    line = more;
  }
  SIZE extent{};
  GetTextExtentPoint32W(dc, line.c_str(), int(line.size()), &extent);
  SelectObject(dc, font);
  ReleaseDC(hWnd, dc);
  ASSERT_GT(extent.cx, width - thickness) << "the line reaches under the upright bar";
  std::wstring text = line;
  for (int i = 0; i < 20; ++i) text += L"\r\nline " + std::to_wstring(i);
  edit.Set(Property::kValue, text);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return (Style(hWnd) & WS_VSCROLL) != 0; })) << "the lines need the upright bar";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return (Style(hWnd) & WS_HSCROLL) != 0; }))
      << extent.cx << " fits " << width << " but not " << width - thickness;
}

TEST_F(EditOnAWindow, ANumberThatNoLongerFitsItsMarginsShowsTheOverflowTextUntilItFitsAgain) {
  Control amount = Edit(L"Amount").At(20, 20, 90, 24);
  amount.Own<EditPart>().Kind(EditKind::kNumeric).Mask(L"9999999999").vmType = 8;
  ControlHandle edit = OpenWith(std::move(amount))[L"Amount"];
  const HWND hWnd = edit.Hwnd();
  edit.Set(Property::kValue, 123456789);
  const std::wstring shown = WindowText(hWnd);
  ASSERT_NE(shown, L"+++++");
  edit.Set(Property::kStyleLength, 60);
  EXPECT_EQ(WindowText(hWnd), L"+++++");
  edit.Set(Property::kStyleLength, 0);
  EXPECT_EQ(WindowText(hWnd), shown);
}

TEST_F(EditOnAWindow, TheMouseShowsTheIBeamOverAnEditableFieldAndTheArrowOverOneThatTakesNoInput) {
  OpenWindow& window = OpenWith(Edit(L"Name").At(20, 20, 200, 24));
  ControlHandle edit = window[L"Name"];
  const HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const POINT centre = edit.Centre();
  const POINT outside{centre.x, centre.y + ox::test::Screen::Scaled(60)};
  const auto hoverGives = [&](HCURSOR expected) {
    mouse.MoveTo(outside);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    mouse.MoveTo(centre);
    return ox::test::PumpUntil([&] { return GetCursor() == expected; });
  };
  EXPECT_TRUE(hoverGives(beam));
  edit.Set(Property::kState, 1);
  EXPECT_TRUE(hoverGives(arrow));
  edit.Set(Property::kState, 0);
  EXPECT_TRUE(hoverGives(beam));
}

TEST_F(EditOnAWindow, AFieldMadeReadOnlyAtRunTimeRefusesTypingAndTakesItAgainOnceActive) {
  OpenWindow& window = OpenWith(Edit(L"Name").At(20, 20, 200, 24));
  ControlHandle edit = window[L"Name"];
  const HWND hWnd = edit.Hwnd();
  edit.Set(Property::kState, 1);
  EXPECT_TRUE(Style(hWnd) & ES_READONLY);
  const RECT screen = edit.ScreenRect();
  mouse.Click(POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
  keyboard.Type(L"abc");
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(WindowText(hWnd), L"");
  edit.Set(Property::kState, 0);
  EXPECT_FALSE(Style(hWnd) & ES_READONLY);
  keyboard.Type(L"abc");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd) == L"abc"; }));
}

TEST_F(EditOnAWindow, TheTextMarginsMoveTheTextAreaInsideTheFrame) {
  OpenWindow& window = OpenWith(Edit(L"Name").At(20, 20, 200, 24));
  ControlHandle edit = window[L"Name"];
  const HWND hWnd = edit.Hwnd();
  auto area = [&] {
    RECT client{}, outer{};
    GetClientRect(hWnd, &client);
    MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    GetWindowRect(hWnd, &outer);
    return RECT{client.left - outer.left, 0, outer.right - client.right, 0};
  };
  const RECT before = area();
  edit.Set(Property::kStyleLength, 10);
  edit.Set(Property::kSpacing, 6);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const RECT after = area();
  // The application's lengths are the screen's pixels, kept at 96 dpi: a pixel may go in the rounding.
  EXPECT_NEAR(after.left - before.left, 10, 1);
  EXPECT_NEAR(after.right - before.right, 6, 1);
  // The margins show the field's background, not what was behind the window.
  HDC screen = GetDC(nullptr);
  RECT outer{};
  GetWindowRect(hWnd, &outer);
  const COLORREF margin = GetPixel(screen, outer.left + before.left + 5, (outer.top + outer.bottom) / 2);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(margin, GetSysColor(COLOR_WINDOW));
}

// The search of `HasTool`: the control's window, and whether a tooltip of the thread has it as a tool.
struct ToolSearch {
  HWND control;
  bool found = false;
};

BOOL CALLBACK FindTool(HWND window, LPARAM parameter) {
  auto& s = *reinterpret_cast<ToolSearch*>(parameter);
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (_wcsicmp(name, L"tooltips_class32") != 0) return TRUE;
  const LRESULT count = SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    TTTOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    if (SendMessageW(window, TTM_ENUMTOOLSW, WPARAM(i), reinterpret_cast<LPARAM>(&tool)) &&
        tool.uId == reinterpret_cast<UINT_PTR>(s.control))
      s.found = true;
  }
  return TRUE;
}

// Whether a tooltip of the thread has a tool for the control's window.
bool HasTool(HWND hControl) {
  ToolSearch search{hControl};
  EnumThreadWindows(GetCurrentThreadId(), FindTool, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// An edit whose tooltip is its bounds alone is a tool of its window's tooltip; without the bounds flag it is none.
TEST_F(EditOnAWindow, AnEditWhoseTipIsItsBoundsAloneGetsATool) {
  const auto field = [](const wchar_t* name, int y, int32_t hint) {
    Control edit = Edit(name).At(20, y, 240, 24);
    EditPart& part = edit.Own<EditPart>().Kind(EditKind::kNumeric).Mask(L"-99999");
    part.vmType = 8;
    part.minimum = L"1";
    part.maximum = L"10";
    part.boundsHint = hint;
    return edit;
  };
  OpenWindow& window = Open(Window(L"Bounds").Size(320, 120).Add(field(L"WITH", 10, 1)).Add(field(L"WITHOUT", 50, 0)));
  ox::test::PumpPending();
  EXPECT_TRUE(HasTool(window[L"WITH"].Hwnd()));
  EXPECT_FALSE(HasTool(window[L"WITHOUT"].Hwnd()));
}

}  // namespace
}  // namespace ox::authoring
