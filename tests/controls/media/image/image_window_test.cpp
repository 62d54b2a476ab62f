// Image controls on a window that the library opens by name from authored description bytes, showing pictures from
// files, clicked, scrolled, zoomed and keyed for real through the real DLLs.
#include <gtest/gtest.h>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/image_interface.h>
#include <ox220obj/looper_interface.h>
#include <ox220obj/model_module.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/module_object.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/root_object.h>

#include <windows.h>
#include <stdlib.h>

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "controls/indeterminate_gauge.h"
#include "controls/looper.h"
#include "drawing/drawing.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/drawing/drawing_fixture.h"
#include "runtime/host_runtime.h"
#include "runtime/web_addresses.h"
#include "support/bmp_file.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/memory_bitmap.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Near;
using ox::test::Screen;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kWindowColour = RGB(255, 255, 255);
constexpr int kTolerance = 40;
constexpr UINT kCommandCopy = 31901;
const std::map<uint32_t, std::wstring> kMenuTexts{
    {1946, L"&Copy"}, {3920, L"&Save as..."}, {5505, L"&Open"}, {5503, L"&Quality"}};

// Left half red, right half blue (0xAARRGGBB).
uint32_t Halves(int x, int) { return x < 200 ? 0xFFFF0000u : 0xFF0000FFu; }
uint32_t Wide(int x, int) { return x < 500 ? 0xFF00A000u : 0xFF0000FFu; }
uint32_t Small(int, int) { return 0xFF00A000u; }
// Three 60 x 60 cells side by side: red, green, blue.
uint32_t Cells(int x, int) { return x < 60 ? 0xFFFF0000u : x < 120 ? 0xFF00A000u : 0xFF0000FFu; }
// A 200 x 100 picture: red at top left, green at bottom left, blue on the right.
uint32_t Quarters(int x, int y) { return x >= 100 ? 0xFF0000FFu : y < 50 ? 0xFFFF0000u : 0xFF00A000u; }

// The PNG with an EXIF block (an "eXIf" chunk after the header) that holds only the orientation tag.
std::vector<uint8_t> WithOrientation(std::vector<uint8_t> png, uint16_t orientation) {
  const uint8_t tiff[] = {'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, uint8_t(orientation),
                          0,   0,   0,  0, 0, 0, 0};
  std::vector<uint8_t> chunk = {0, 0, 0, uint8_t(sizeof tiff), 'e', 'X', 'I', 'f'};
  chunk.insert(chunk.end(), std::begin(tiff), std::end(tiff));
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 4; i < chunk.size(); ++i) {
    crc ^= chunk[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  crc = ~crc;
  for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(uint8_t(crc >> shift));
  constexpr size_t kAfterHeader = 8 + 25;  // the signature, then the header chunk
  png.insert(png.begin() + kAfterHeader, chunk.begin(), chunk.end());
  return png;
}

// What a loading window whose control repaints itself shows in the control while the picture loads, and after.
struct LoadingWindowSeen {
  bool drawn = false;                  // the bar showed in the window's place
  bool moved = false;                  // once the bar stepped on, what lies there changed
  bool outsideStill = true;            // the rest of the control did not
  size_t imagePaintsWhileLoading = 0;  // over 300 ms, while the gauge runs its marquee
  size_t gaugePaintsWhileLoading = 0;
  bool pictureShown = false;           // the picture came, the window's place included
  size_t paintsSettledAfterAStep = 0;  // after the picture came, the bar stepped on in the hidden window
};

// Keeps, in the HWND that `found` points to, a system progress bar among the windows walked.
BOOL CALLBACK FindProgressBar(HWND child, LPARAM found) {
  wchar_t name[64] = {};
  GetClassNameW(child, name, 63);
  if (wcscmp(name, PROGRESS_CLASSW) == 0) *reinterpret_cast<HWND*>(found) = child;
  return TRUE;
}

// The loading window holds an indeterminate gauge (a system progress bar running its marquee), which the test also
// steps on as a loading indication would: each step repaints the bar's own window only, which shows nothing on the
// screen.
LoadingWindowSeen StepTheLoadingBar(OpenWindow& window) {
  LoadingWindowSeen seen;
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_loading_stepped.png", ox::host::test::MakePng(400, 400, &Halves));
  const std::wstring address = L"https://pictures.example/stepped.png";
  ox::host::ServeWebAddress(address, path);
  ox::host::Answers().webFetchMilliseconds = 2500;
  ControlHandle image = window[L"Photo"];
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The window lies centred, 100 x 40 in the 160 pixels square.
  const RECT place{Screen::Scaled(30), Screen::Scaled(60), Screen::Scaled(130), Screen::Scaled(100)};
  image.Set(Property::kValue, address);
  HWND bar = nullptr;
  EnumChildWindows(image.Hwnd(), FindProgressBar, reinterpret_cast<LPARAM>(&bar));
  if (!bar) return seen;
  SendMessageW(bar, PBM_SETPOS, 10, 0);
  seen.drawn =
      ox::test::PumpUntil([&] { return !ox::test::Capture::Window(image.Hwnd()).RegionIs(place, face, kTolerance); });
  if (!seen.drawn) return seen;
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const ox::test::Capture first = ox::test::Capture::Window(image.Hwnd());
  const RECT client{0, 0, first.Width(), first.Height()};
  // The control around the window: above, below, left and right of it.
  const RECT around[] = {{0, 0, client.right, place.top},
                         {0, place.bottom, client.right, client.bottom},
                         {0, place.top, place.left, place.bottom},
                         {place.right, place.top, client.right, place.bottom}};
  SendMessageW(bar, PBM_SETPOS, 90, 0);
  seen.moved = ox::test::PumpUntil(
      [&] {
        const ox::test::Capture now = ox::test::Capture::Window(image.Hwnd());
        for (const RECT& part : around)
          seen.outsideStill = seen.outsideStill && now.SameAs(part, first, POINT{part.left, part.top});
        return !now.SameAs(place, first, POINT{place.left, place.top});
      },
      std::chrono::seconds(1));
  {
    // The gauge runs its marquee and repaints at each of its ticks: each of its paints may bring one of the image,
    // never more, where a paint that caused another would keep the image painting.
    ox::test::PumpFor(std::chrono::milliseconds(150));
    ox::test::MessageRecorder recorder;
    recorder.Only({WM_PAINT});
    recorder.Watch(image.Hwnd(), "image");
    recorder.Watch(bar, "gauge");
    ox::test::PumpFor(std::chrono::milliseconds(300));
    for (const ox::test::RecordedMessage& paint : recorder.Recorded())
      ++(paint.window == image.Hwnd() ? seen.imagePaintsWhileLoading : seen.gaugePaintsWhileLoading);
  }
  seen.pictureShown = ox::test::PumpUntil(
      [&] {
        const ox::test::Capture now = ox::test::Capture::Window(image.Hwnd());
        return Near(now.Pixel(POINT{Screen::Scaled(40), Screen::Scaled(70)}), kRed, kTolerance) &&
               Near(now.Pixel(POINT{Screen::Scaled(120), Screen::Scaled(90)}), kBlue, kTolerance);
      },
      std::chrono::seconds(5));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  SendMessageW(bar, PBM_SETPOS, 50, 0);
  seen.paintsSettledAfterAStep = ox::test::PaintsOnceSettled({image.Hwnd()});
  ox::host::Answers().webFetchMilliseconds = 0;
  ox::host::ServeWebAddress(address, L"");
  return seen;
}

class ImageOnAWindow : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenWith(std::vector<Control> images, int width = 300, int height = 300) {
    Window design = Window(L"Pictures").Size(width, height);
    for (Control& image : images) design.Add(std::move(image));
    return Open(design);
  }
  // The picture "Photo", 160 pixels square, that loads in the background, with a loading window of 100 x 40 that
  // holds a system progress bar.
  OpenWindow& OpenWithLoadingBar() {
    TheHost().Register(
        InternalWindowOf(L"Fi_OmbrixChargementImageEnCours", 100, 40, {IndeterminateGauge(L"Busy").At(0, 0, 100, 40)}));
    Control design = Picture(L"Photo", 20, 20, 160, 160, 3);
    design.Own<ImagePart>().backgroundLoading = 1;
    return OpenWith({std::move(design)});
  }
  // The picture "Photo", a square of that side at (20, 20) that reads its pictures in the background, alone on its
  // window.
  ControlHandle OpenLoadingInBackground(int side) {
    Control design = Picture(L"Photo", 20, 20, side, side, 3);
    design.Own<ImagePart>().backgroundLoading = 1;
    return OpenWith({std::move(design)})[L"Photo"];
  }
  static Control Picture(const wchar_t* name, int x, int y, int w, int h, uint32_t mode, bool scrolling = false) {
    Control image = Image(name).At(x, y, w, h);
    image.Own<ImagePart>().Mode(mode).Scrolling(scrolling);
    return image;
  }
  // The stretched picture with a round frame on white, its ring that wide in dark blue.
  static Control RoundPicture(const wchar_t* name, int x, int y, int w, int h, int32_t ring) {
    Control image = Picture(name, x, y, w, h, 3);
    FrameRecord& frame = image.Own<ImagePart>().style.frame.frame;
    frame.kind = static_cast<int32_t>(FrameKind::kCircle);
    frame.background = Rgb(255, 255, 255);
    frame.line = Rgb(0, 0, 200);
    frame.width = ring;
    return image;
  }
  static COLORREF PixelAt(const ControlHandle& control, int x96, int y96) {
    return ox::test::Capture::Window(control.Hwnd()).Pixel(POINT{Screen::Scaled(x96), Screen::Scaled(y96)});
  }
  static bool Shows(const ControlHandle& control, int x96, int y96, COLORREF colour) {
    return ox::test::PumpUntil([&] { return Near(PixelAt(control, x96, y96), colour, kTolerance); });
  }
  void PlaysItsCellsInTurn(bool byTheAnimation);
  // A right click on the image with the real mouse, and that command of its menu chosen (0 closes the menu); false
  // when no menu showed.
  bool ChooseFromMenu(const ControlHandle& image, UINT command) {
    ox::test::MenuOnScreen::Choose(command);
    mouse.Click(image.Centre(), ox::test::MouseButton::Right);
    return ox::test::MenuOnScreen::WaitSeenAndClosed();
  }
  // The stretched picture "Photo", 100 pixels square, that scrolls, showing a file of that name of a red and a blue
  // half, on the foreground window, with the texts of the menu.
  ControlHandle OpenPhoto(const wchar_t* file, std::wstring& path) {
    TheHost().Library().UseHostTexts(kMenuTexts);
    path = ox::test::WriteTemporaryFile(file, ox::host::test::MakePng(400, 400, &Halves));
    OpenWindow& window = OpenWith({Picture(L"Photo", 20, 20, 100, 100, 3, true)});
    ControlHandle image = window[L"Photo"];
    image.Set(Property::kValue, path);
    EXPECT_TRUE(Shows(image, 90, 50, kBlue));
    SetForegroundWindow(window.Hwnd());
    ox::test::PumpPending();
    return image;
  }
  // The picture of that name at 20, 20, 200 pixels square, stretched, given a file of that name of a red and a blue
  // half.
  ControlHandle OpenHalves(const wchar_t* file, const wchar_t* name) {
    const std::wstring path = ox::test::WriteTemporaryFile(file, ox::host::test::MakePng(400, 400, &Halves));
    OpenWindow& window = OpenWith({Picture(name, 20, 20, 200, 200, 3)});
    ControlHandle image = window[name];
    image.Set(Property::kValue, path);
    return image;
  }
  // The picture "Large" at 20, 20, 200 pixels square, natural size with scrolling, given a 400 x 400 file of that
  // name of a red and a blue half: once both its bars show.
  ControlHandle OpenLargePicture(const wchar_t* file) {
    return OpenScrolling(file, ox::host::test::MakePng(400, 400, &Halves), WS_HSCROLL | WS_VSCROLL);
  }
  // The picture "Large" as above showing the PNG bytes written to that file: once the window's bars of `bars` show.
  ControlHandle OpenScrolling(const wchar_t* file, const std::vector<uint8_t>& png, LONG bars) {
    const std::wstring path = ox::test::WriteTemporaryFile(file, png);
    OpenWindow& window = OpenWith({Picture(L"Large", 20, 20, 200, 200, 1, true)});
    ControlHandle image = window[L"Large"];
    image.Set(Property::kValue, path);
    const HWND hwnd = image.Hwnd();
    EXPECT_TRUE(
        ox::test::PumpUntil([&] { return (GetWindowLongW(hwnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) == bars; }));
    return image;
  }
  // A looper of three rows a line of kLine96 apart, each with the picture "Round" at kRoundLeft96, kRoundTop96 in it,
  // kRoundSide96 square, in a round frame with a blue ring 2 pixels wide, showing the file at `path` at its own size
  // (each row's picture read in the background into its row, as rows keep their pictures); answers the looper's
  // window (null when it did not open).
  static constexpr int kLine96 = 60, kRoundLeft96 = 70, kRoundTop96 = 10, kRoundSide96 = 40, kRoundRows = 3;
  HWND OpenRoundPicturesInRows(const std::wstring& path) {
    Control round = RoundPicture(L"Round", kRoundLeft96, kRoundTop96, kRoundSide96, kRoundSide96, 2);
    round.Own<ImagePart>().Mode(1).backgroundLoading = 1;
    Control rows = Looper(L"Rows").At(10, 10, 200, kLine96 * kRoundRows + 20);
    auto& part = rows.Own<LooperPart>();
    part.LineHeight(kLine96).Add(Label(L"Name").At(4, 4, 50, 20)).Add(std::move(round));
    part.tableStyle.layout[0] = 0;  // no line between the rows: they follow each other a line height apart
    OpenWindow& window = OpenWith({std::move(rows)}, 240, kLine96 * kRoundRows + 60);
    ControlHandle looper = window[L"Rows"];
    auto* root = static_cast<IObjetRacine*>(looper.Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    auto* face = raw ? static_cast<IInterfaceChampZoneRepetee*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
    if (!face) return nullptr;
    // The picture is kept per row through an attribute bound to it.
    if (face->pclAjouteAttribut(L"ATT_Round"))
      face->LieAttribut(face->nGetNbAttributs() - 1, L"Round", static_cast<int32_t>(Property::kImage));
    for (const wchar_t* name : {L"one", L"two", L"three"}) face->nAjouteLigne((name + (L"\t" + path)).c_str());
    face->nLibere();
    const HWND hWnd = looper.Hwnd();
    if (!hWnd) return nullptr;
    // The last row's picture, at the centre of its place, once read.
    const POINT centre{Screen::Scaled(kRoundLeft96 + kRoundSide96 / 2),
                       Screen::Scaled(kLine96 * (kRoundRows - 1) + kRoundTop96 + kRoundSide96 / 2)};
    EXPECT_TRUE(ox::test::PumpUntil([&] {
      return Near(ox::test::Capture::Window(hWnd).Pixel(centre), kRed, kTolerance);
    })) << "the rows' pictures show";
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateWindow(hWnd);
    return hWnd;
  }
  // The scroll-bar control of the image's window that stands in for the window's own bar of that direction (a child
  // window of the image with the upright style or without it), or null.
  static HWND BarControl(HWND image, bool upright) {
    for (HWND child = GetWindow(image, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (((GetWindowLongW(child, GWL_STYLE) & SBS_VERT) != 0) == upright) return child;
    return nullptr;
  }
  // A press on the thumb of a horizontal bar control standing at its start (just past its left arrow, as long as
  // the bar is high), dragged that far to the right with the real mouse, then released.
  static void DragThumbAtStart(HWND bar, LONG distance) {
    RECT rc{};
    GetWindowRect(bar, &rc);
    const POINT thumb{rc.left + (rc.bottom - rc.top) + Screen::Scaled(6), (rc.top + rc.bottom) / 2};
    ox::test::InputBatch drag;
    drag.MoveTo(thumb).Press();
    for (int i = 1; i <= 6; ++i) drag.MoveTo(POINT{thumb.x + distance * i / 6, thumb.y});
    drag.Release().Send();
  }
  // The type slots of the control's interface object, with a reference for the caller.
  static IInterfaceChampImage* Slots(const ControlHandle& image) {
    auto* root = static_cast<IObjetRacine*>(image.Object());
    return root ? static_cast<IInterfaceChampImage*>(static_cast<IInterfaceChampType*>(root->pclGetInterface()))
                : nullptr;
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// The system's scroll bars and pop-up menus make lasting drawing objects the first time they show.
class WarmUp : public ImageOnAWindow {};
TEST_F(WarmUp, ScrollBarsAndTheMenuShowOnce) {
  TheHost().Library().UseHostTexts(kMenuTexts);
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_warm.png", ox::host::test::MakePng(400, 400, &Halves));
  OpenWindow& window = OpenWith({Picture(L"Large", 20, 20, 200, 200, 1, true)});
  ControlHandle image = window[L"Large"];
  image.Set(Property::kValue, path);
  EXPECT_TRUE(Shows(image, 100, 100, kRed));
  const HWND bar = BarControl(image.Hwnd(), false);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(bar) != FALSE; }));
  DragThumbAtStart(bar, Screen::Scaled(10));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  image.Set(Property::kValue,
            ox::test::WriteTemporaryFile(L"ox_image_warm_file.png", ox::host::test::MakePng(400, 400, &Halves)));
  SetForegroundWindow(window.Hwnd());
  ox::test::PumpPending();
  EXPECT_TRUE(ChooseFromMenu(image, 0));
  // Saving asks the host for its image module, which the application keeps from then on.
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::wstring saved = std::wstring(folder) + L"ox_image_warm_saved.bmp";
  ox::host::SetBuiltinAnswer(8, 186, saved);
  EXPECT_TRUE(ChooseFromMenu(image, 31921));
  ox::host::SetBuiltinAnswer(8, 186, std::nullopt);
  DeleteFileW(saved.c_str());
}

// The system's progress bar of a loading window makes lasting drawing objects the first time it paints.
TEST_F(WarmUp, ALoadingWindowsProgressBarPaintsOnce) { StepTheLoadingBar(OpenWithLoadingBar()); }

// A 1,000 x 500 picture in a 250 x 250 control, and a 100 x 100 one for the modes that keep or repeat it at its
// size: each display mode puts its corners where the mode says.
TEST_F(ImageOnAWindow, EachDisplayModePlacesTheWidePicture) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_wide.png", ox::host::test::MakePng(1000, 500, &Wide));
  const std::wstring square = ox::test::WriteTemporaryFile(
      L"ox_image_square.png",
      ox::host::test::MakePng(100, 100, [](int x, int) { return x < 50 ? 0xFFFF0000u : 0xFF0000FFu; }));
  struct Case {
    uint32_t mode;
    POINT point;  // at 96 dpi, in the control
    COLORREF colour;
    bool small = false;  // the 100 x 100 picture, red on its left half and blue on its right
  };
  const Case cases[] = {
      // Natural size: the picture's top left corner, its green half fills the control.
      {1, {5, 5}, kGreen},
      {1, {245, 245}, kGreen},
      // Stretched: green on the left, blue on the right, top to bottom.
      {3, {5, 245}, kGreen},
      {3, {245, 5}, kBlue},
      // Fitted with its proportions: a band 250 x 125 at the top, the background below.
      {5, {5, 5}, kGreen},
      {5, {245, 120}, kBlue},
      {5, {125, 200}, kWindowColour},
      // Fitted and centred: the band lies in the middle, 62 pixels from the top.
      {6, {125, 30}, kWindowColour},
      {6, {5, 70}, kGreen},
      {6, {245, 180}, kBlue},
      {6, {125, 220}, kWindowColour},
      // Filled and centred: the area is covered, the picture cut at left and right.
      {8, {5, 5}, kGreen},
      {8, {245, 245}, kBlue},
      // Centred at its size: the middle of the picture, green then blue across the control.
      {2, {5, 5}, kGreen},
      {2, {245, 245}, kBlue},
      // Filled from the top left: half the picture's width, all of it green.
      {7, {5, 5}, kGreen},
      {7, {235, 245}, kGreen},
      // Repeated at its size: the small picture again from 100 on, across and down.
      {4, {25, 25}, kRed, true},
      {4, {75, 25}, kBlue, true},
      {4, {125, 125}, kRed, true},
      {4, {175, 225}, kBlue, true},
      // Fitted but never enlarged: the small picture stays at its size, at the top left or in the middle.
      {9, {25, 25}, kRed, true},
      {9, {75, 75}, kBlue, true},
      {9, {150, 150}, kWindowColour, true},
      {10, {90, 125}, kRed, true},
      {10, {160, 125}, kBlue, true},
      {10, {30, 30}, kWindowColour, true},
      {10, {220, 220}, kWindowColour, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.point.x << "," << c.point.y);
    OpenWindow& window = OpenWith({Picture(L"Photo", 20, 20, 250, 250, c.mode)});
    ControlHandle image = window[L"Photo"];
    image.Set(Property::kValue, c.small ? square : path);
    EXPECT_TRUE(Shows(image, c.point.x, c.point.y, c.colour)) << std::hex << PixelAt(image, c.point.x, c.point.y);
    window.Close();
    ox::test::PumpUntil([&] { return !window.IsOpen(); });
  }
}

// A web address is fetched through the virtual machine, which serves a local file for it: never opened as a file.
TEST_F(ImageOnAWindow, AWebAddressShowsThePictureTheRuntimeFetches) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_web.png", ox::host::test::MakePng(400, 400, &Halves));
  const std::wstring address = L"HTTPS://pictures.example/halves.png";
  ox::host::ServeWebAddress(L"https://pictures.example/halves.png", path);
  OpenWindow& window = OpenWith({Picture(L"Photo", 20, 20, 250, 250, 3)});
  ControlHandle image = window[L"Photo"];
  const int32_t fetches = ox::host::WebFetches();
  image.Set(Property::kValue, address);
  EXPECT_EQ(ox::host::WebFetches(), fetches + 1);
  EXPECT_TRUE(Shows(image, 20, 125, kRed));
  EXPECT_TRUE(Shows(image, 230, 125, kBlue));
  // An address the runtime cannot fetch leaves no picture.
  image.Set(Property::kValue, std::wstring(L"http://pictures.example/missing.png"));
  EXPECT_EQ(ox::host::WebFetches(), fetches + 2);
  EXPECT_TRUE(Shows(image, 20, 125, kWindowColour));
  ox::host::ServeWebAddress(L"https://pictures.example/halves.png", L"");
}

// In the background a web address is fetched on a separate context of the runtime, readied once and given back
// after each fetch; a runtime that makes no such context leaves the address unfetched.
TEST_F(ImageOnAWindow, ABackgroundLoadFetchesItsWebAddressOnASeparateContext) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_web_bg.png", ox::host::test::MakePng(400, 400, &Halves));
  const std::wstring address = L"https://pictures.example/background.png";
  ox::host::ServeWebAddress(address, path);
  ControlHandle image = OpenLoadingInBackground(250);
  const int32_t separate = ox::host::SeparateWebFetches();
  image.Set(Property::kValue, address);
  EXPECT_TRUE(Shows(image, 20, 125, kRed));
  EXPECT_TRUE(Shows(image, 230, 125, kBlue));
  EXPECT_EQ(ox::host::SeparateWebFetches(), separate + 1);
  EXPECT_EQ(ox::host::SeparateServiceInitialisations(), 1);
  EXPECT_EQ(ox::host::LiveSeparateContexts(), 0);
  EXPECT_EQ(image.Text(Property::kValue), address);

  ox::host::Answers().separateContexts = false;
  const int32_t fetches = ox::host::WebFetches();
  image.Set(Property::kValue, std::wstring(L"https://pictures.example/Background.png"));
  ox::test::PumpFor(std::chrono::milliseconds(300));
  ox::host::Answers().separateContexts = true;
  EXPECT_EQ(ox::host::WebFetches(), fetches);
  EXPECT_EQ(ox::host::SeparateServiceInitialisations(), 1);
  ox::host::ServeWebAddress(address, L"");
}

// A fetch of 1 s or more on the control's own context is reported in the runtime's diagnostic mode (warning 10753,
// with the address); in the background, on a separate context, it is not.
TEST_F(ImageOnAWindow, ASlowFetchIsReportedInDiagnosticModeOnlyOnTheControlsOwnContext) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_web_slow.png", ox::host::test::MakePng(40, 40, &Small));
  const std::wstring address = L"https://pictures.example/slow.png";
  ox::host::ServeWebAddress(address, path);
  Control background = Picture(L"Later", 20, 150, 100, 100, 3);
  background.Own<ImagePart>().backgroundLoading = 1;
  OpenWindow& window = OpenWith({Picture(L"Now", 20, 20, 100, 100, 3), std::move(background)});
  ox::host::RuntimeAnswers& answers = ox::host::Answers();
  answers.diagnostics = answers.warnings = true;
  answers.webFetchMilliseconds = 1100;
  ox::host::ClearReportedErrors();
  const auto slowFetches = [] {
    int count = 0;
    for (const ox::host::ReportedError& error : ox::host::ReportedErrors())
      if (error.identifier == 10753) ++count;
    return count;
  };
  window[L"Now"].Set(Property::kValue, address);
  EXPECT_EQ(slowFetches(), 1);
  ControlHandle later = window[L"Later"];
  later.Set(Property::kValue, address);
  EXPECT_TRUE(Shows(later, 50, 50, kGreen));
  EXPECT_EQ(slowFetches(), 1);
  answers.diagnostics = false;
  window[L"Now"].Set(Property::kValue, address);
  EXPECT_EQ(slowFetches(), 1) << "without diagnostics";
  answers.warnings = false;
  answers.webFetchMilliseconds = 0;
  ox::host::ClearReportedErrors();
  ox::host::ServeWebAddress(address, L"");
}

// A picture fifty times the control's area or more is reported once in checking mode; the same
// picture again is not, another one is, and then the first one again is.
TEST_F(ImageOnAWindow, APictureFarLargerThanTheControlIsReportedOnceInARow) {
  const std::wstring large =
      ox::test::WriteTemporaryFile(L"ox_image_large.png", ox::host::test::MakePng(400, 400, &Small));
  const std::wstring other =
      ox::test::WriteTemporaryFile(L"ox_image_large_other.png", ox::host::test::MakePng(400, 300, &Small));
  OpenWindow& window = OpenWith({Picture(L"Small", 20, 20, 40, 40, 1), Picture(L"Large", 100, 20, 100, 100, 1)});
  ox::host::RuntimeAnswers& answers = ox::host::Answers();
  answers.warnings = true;
  ox::host::ClearReportedErrors();
  const auto warnings = [] {
    std::vector<ox::host::ReportedError> found;
    for (const ox::host::ReportedError& error : ox::host::ReportedErrors())
      if (error.identifier == 10694) found.push_back(error);
    return found;
  };
  // 400 x 400 in 100 x 100 is 16 times the area: no warning.
  window[L"Large"].Set(Property::kValue, large);
  EXPECT_TRUE(warnings().empty());
  ControlHandle small = window[L"Small"];
  for (const std::wstring& path : {large, large, other, large}) small.Set(Property::kValue, path);
  EXPECT_EQ(warnings().size(), 3u) << "the second load of the same picture is not reported";
  answers.warnings = false;
  ox::host::ClearReportedErrors();
}

// With background loading, the worker decodes the pictures; of two values given one after the other only the
// second one's picture shows, and it stays.
// The value that a program reads from an image is an image value whose text is the picture's name; given to
// another image, it shows the same picture there, stretched over that control still when the control grows.
TEST_F(ImageOnAWindow, AValueReadFromAnImageShowsItsPictureOnAnother) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_read_value.png", ox::host::test::MakePng(400, 400, &Halves));
  OpenWindow& window =
      OpenWith({Picture(L"From", 10, 10, 120, 120, 3), Picture(L"To", 150, 10, 120, 120, 3)}, 420, 300);
  ControlHandle from = window[L"From"];
  ControlHandle to = window[L"To"];
  from.Set(Property::kValue, path);
  ASSERT_TRUE(Shows(from, 20, 70, kRed));
  const host::ValueReport report = from.Get(Property::kValue);
  EXPECT_EQ(report.code, static_cast<uint8_t>(TypeCode::kLibraryObject));
  EXPECT_EQ(report.text, path);

  host::HostValue value;
  TheHost().Module()->GetPropriete(static_cast<CChamp*>(from.Object()), static_cast<int32_t>(Property::kValue),
                                   static_cast<CValeur*>(value.Raw()));
  to.Set(Property::kValue, value);
  EXPECT_TRUE(Shows(to, 20, 70, kRed));
  EXPECT_TRUE(Shows(to, 100, 70, kBlue));
  EXPECT_EQ(to.Text(Property::kValue), path);

  // The program's lengths are the screen's pixels.
  to.Set(Property::kWidth, Screen::Scaled(240));
  to.Set(Property::kHeight, Screen::Scaled(240));
  ox::test::PumpPending();
  EXPECT_TRUE(Shows(to, 20, 220, kRed));
  EXPECT_TRUE(Shows(to, 110, 120, kRed)) << "the left half reaches the middle";
  EXPECT_TRUE(Shows(to, 130, 120, kBlue));
  EXPECT_TRUE(Shows(to, 225, 225, kBlue)) << "the right half reaches the corner";
}

TEST_F(ImageOnAWindow, BackgroundLoadingShowsOnlyTheLatestValue) {
  const std::wstring first =
      ox::test::WriteTemporaryFile(L"ox_image_first.png", ox::host::test::MakePng(1200, 1200, &Halves));
  const std::wstring second =
      ox::test::WriteTemporaryFile(L"ox_image_second.png", ox::host::test::MakePng(400, 400, &Wide));
  ControlHandle image = OpenLoadingInBackground(250);
  image.Set(Property::kValue, first);
  image.Set(Property::kValue, second);
  // The second picture is green all over (its blue part lies beyond its width).
  EXPECT_TRUE(Shows(image, 20, 125, kGreen));
  EXPECT_TRUE(Shows(image, 230, 125, kGreen));
  ox::test::PumpFor(std::chrono::milliseconds(300));
  EXPECT_TRUE(Near(PixelAt(image, 230, 125), kGreen, kTolerance)) << std::hex << PixelAt(image, 230, 125);
  EXPECT_EQ(image.Text(Property::kValue), second);
  // A value that is no file is assigned at once and leaves nothing loading.
  image.Set(Property::kValue, std::wstring(L"no such picture.png"));
  EXPECT_TRUE(Shows(image, 125, 125, kWindowColour));
}

// A picture given as the caption is shown at once, and a picture still loading in the background for an earlier
// value does not come over it.
TEST_F(ImageOnAWindow, APictureGivenAsTheCaptionIsNotReplacedByAnEarlierBackgroundLoad) {
  const std::wstring first =
      ox::test::WriteTemporaryFile(L"ox_image_caption_first.png", ox::host::test::MakePng(1200, 1200, &Halves));
  const std::wstring second =
      ox::test::WriteTemporaryFile(L"ox_image_caption_second.png", ox::host::test::MakePng(400, 400, &Wide));
  ControlHandle image = OpenLoadingInBackground(250);
  image.Set(Property::kValue, first);
  image.Set(Property::kCaption, second);
  EXPECT_TRUE(Shows(image, 20, 125, kGreen));
  ox::test::PumpFor(std::chrono::milliseconds(300));
  EXPECT_TRUE(Near(PixelAt(image, 230, 125), kGreen, kTolerance)) << std::hex << PixelAt(image, 230, 125);
  EXPECT_TRUE(Near(PixelAt(image, 20, 125), kGreen, kTolerance)) << std::hex << PixelAt(image, 20, 125);
}

// While a picture loads in the background, the loading window of the application's libraries lies centred in the
// control at its designed size, or shrunk to the control's corner in a smaller one; it is hidden once the picture
// shows. It is drawn as part of the control's own painting, with its controls, over the button face.
TEST_F(ImageOnAWindow, TheLoadingWindowIsDrawnIntoTheControlsPaintingWhileAPictureLoads) {
  constexpr COLORREF kWait = RGB(200, 0, 200);
  TheHost().Register(InternalWindowOf(L"Fi_OmbrixChargementImageEnCours", 100, 40,
                                      {Label(L"Wait").Background(kWait).At(0, 0, 100, 40)}));
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_loading_drawn.png", ox::host::test::MakePng(400, 400, &Halves));
  const std::wstring address = L"https://pictures.example/loading.png";
  ox::host::ServeWebAddress(address, path);
  ox::host::Answers().webFetchMilliseconds = 1500;
  std::vector<Control> designs;
  designs.push_back(Picture(L"Large", 20, 20, 160, 160, 3));
  designs.push_back(Picture(L"Small", 20, 200, 60, 30, 3));
  for (Control& design : designs) design.Own<ImagePart>().backgroundLoading = 1;
  OpenWindow& window = OpenWith(std::move(designs));
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The control's client painting alone, without its child windows.
  const auto printed = [](const ControlHandle& image) {
    RECT client{};
    GetClientRect(image.Hwnd(), &client);
    auto bitmap = std::make_unique<ox::test::MemoryBitmap>(client.right, client.bottom, RGB(0, 0, 0));
    SendMessageW(image.Hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(bitmap->Dc()), PRF_CLIENT);
    return bitmap;
  };
  struct Case {
    const wchar_t* name;
    POINT inside, outside;  // at 96 dpi in the control
  };
  const Case cases[] = {{L"Large", {80, 80}, {10, 10}}, {L"Small", {55, 25}, {-1, -1}}};
  for (const Case& c : cases) window[c.name].Set(Property::kValue, address);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name);
    ControlHandle image = window[c.name];
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Near(PixelAt(image, c.inside.x, c.inside.y), kWait, kTolerance); }))
        << std::hex << PixelAt(image, c.inside.x, c.inside.y);
    const auto painting = printed(image);
    const POINT inside{Screen::Scaled(c.inside.x), Screen::Scaled(c.inside.y)};
    EXPECT_TRUE(Near(painting->Pixel(inside.x, inside.y), kWait, kTolerance))
        << std::hex << painting->Pixel(inside.x, inside.y);
    if (c.outside.x >= 0) {
      const POINT outside{Screen::Scaled(c.outside.x), Screen::Scaled(c.outside.y)};
      EXPECT_TRUE(Near(painting->Pixel(outside.x, outside.y), face, kTolerance))
          << std::hex << painting->Pixel(outside.x, outside.y);
      EXPECT_TRUE(Near(PixelAt(image, c.outside.x, c.outside.y), face, kTolerance));
    } else {
      // Shrunk to the control: its corner is the window's own.
      EXPECT_TRUE(Near(painting->Pixel(0, 0), kWait, kTolerance)) << std::hex << painting->Pixel(0, 0);
    }
  }
  ControlHandle large = window[L"Large"];
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Near(PixelAt(large, 20, 80), kRed, kTolerance); }));
  EXPECT_TRUE(Near(PixelAt(large, 140, 80), kBlue, kTolerance)) << std::hex << PixelAt(large, 140, 80);
  EXPECT_EQ(large.Text(Property::kValue), address);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return window[L"Small"].Text(Property::kValue) == address; }));
  ox::host::Answers().webFetchMilliseconds = 0;
  ox::host::ServeWebAddress(address, L"");
}

// A control of the loading window that repaints itself (a progress bar stepping on, an animation's next frame)
// shows its new look in the image control while the picture loads, in the window's place and only there, and the
// control's painting settles between two steps. Once the picture shows, the hidden window's steps repaint nothing.
TEST_F(ImageOnAWindow, AControlOfTheLoadingWindowThatRepaintsItselfShowsItInTheControlWhileThePictureLoads) {
  const LoadingWindowSeen seen = StepTheLoadingBar(OpenWithLoadingBar());
  ASSERT_TRUE(seen.drawn) << "the bar drawn in the control";
  EXPECT_TRUE(seen.moved) << "the bar's step shown in the control";
  EXPECT_TRUE(seen.outsideStill) << "around the window, the control stays as it is";
  EXPECT_LE(seen.imagePaintsWhileLoading, seen.gaugePaintsWhileLoading + 1) << "a paint that brought another";
  EXPECT_TRUE(seen.pictureShown);
  EXPECT_EQ(seen.paintsSettledAfterAStep, 0u);
}

// The loading window's native window is placed as the control draws it, and hidden once the picture shows.
TEST_F(ImageOnAWindow, BackgroundLoadingShowsTheLoadingWindowMeanwhile) {
  constexpr wchar_t kLoading[] = L"Fi_OmbrixChargementImageEnCours";
  TheHost().Register(InternalWindowOf(kLoading, 100, 40, {Label(L"Wait").Caption(L"Loading").At(4, 4, 90, 20)}));
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_loading.png", ox::host::test::MakePng(1200, 1200, &Halves));
  ControlHandle image = OpenLoadingInBackground(250);
  auto shownChild = [&]() -> HWND {
    for (HWND child = GetWindow(image.Hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (IsWindowVisible(child)) return child;
    return nullptr;
  };
  image.Set(Property::kValue, path);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return shownChild() != nullptr; })) << "the loading window";
  const HWND loading = shownChild();
  RECT rect{};
  GetWindowRect(loading, &rect);
  MapWindowPoints(nullptr, image.Hwnd(), reinterpret_cast<POINT*>(&rect), 2);
  RECT client{};
  GetClientRect(image.Hwnd(), &client);
  EXPECT_EQ(rect.right - rect.left, Screen::Scaled(100));
  EXPECT_EQ(rect.bottom - rect.top, Screen::Scaled(40));
  EXPECT_EQ(rect.left, (client.right - Screen::Scaled(100)) / 2);
  EXPECT_EQ(rect.top, (client.bottom - Screen::Scaled(40)) / 2);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindowVisible(loading); }));
  EXPECT_EQ(image.Text(Property::kValue), path);
}

// A picture deleted by the program after a background load takes its loading window's controls out of its window's
// list: the window, which walks that list at the wheel, never meets them once the picture is gone.
TEST_F(ImageOnAWindow, ADeletedPictureLeavesItsWindowNoControlOfItsLoadingWindow) {
  constexpr int32_t kDeleteControl = 236;
  TheHost().Register(InternalWindowOf(L"Fi_OmbrixChargementImageEnCours", 100, 40,
                                      {Label(L"Wait").Caption(L"Loading").At(4, 4, 90, 20)}));
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_deleted.png", ox::host::test::MakePng(600, 600, &Halves));
  ControlHandle image = OpenLoadingInBackground(250);
  const HWND page = GetAncestor(image.Hwnd(), GA_ROOT);
  image.Set(Property::kValue, path);
  ASSERT_NE(GetWindow(image.Hwnd(), GW_CHILD), nullptr) << "the loading window";
  ASSERT_TRUE(ox::test::PumpUntil([&] { return image.Text(Property::kValue) == path; }));
  void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(image.Hwnd()));
  ASSERT_NE(face, nullptr);
  host::Functions functions(TheHost().Library());
  auto* reference = reinterpret_cast<IReferenceChamp*>(static_cast<void**>(face) + 1);
  const host::CallResult deleted =
      functions.Call(kDeleteControl, {host::Argument::Object(reference, arg::kControlReference)});
  ox::test::PumpPending();
  TheHost().Module()->LibereObjet(face);
  ASSERT_FALSE(deleted.Failed()) << deleted.error.message;
  ox::test::PumpFor(std::chrono::milliseconds(50));
  RECT client{};
  GetClientRect(page, &client);
  POINT middle{client.right / 2, client.bottom / 2};
  ClientToScreen(page, &middle);
  SetForegroundWindow(page);
  ox::test::Mouse mouse;
  mouse.MoveTo(middle);
  mouse.Wheel(-1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(IsWindow(page));
}

// With the reload follow-up on, a photograph is turned upright as its EXIF orientation says: mirrored, turned by a
// half or a quarter; without the tag, or with 1, it stays as it is.
TEST_F(ImageOnAWindow, TheExifOrientationTurnsThePictureUpright) {
  struct Case {
    uint16_t orientation;
    POINT red, green, blue;  // at 96 dpi in the control, the picture at its natural size
  };
  const Case cases[] = {
      {1, {25, 25}, {25, 75}, {150, 50}}, {2, {175, 25}, {175, 75}, {50, 50}}, {3, {175, 75}, {175, 25}, {50, 50}},
      {6, {75, 25}, {25, 25}, {50, 150}}, {8, {25, 175}, {75, 175}, {50, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "orientation " << c.orientation);
    const std::wstring path = ox::test::WriteTemporaryFile(
        L"ox_image_exif.png", WithOrientation(ox::host::test::MakePng(200, 100, &Quarters), c.orientation));
    Control design = Picture(L"Photo", 20, 20, 250, 250, 1);
    design.Own<ImagePart>().reloadFollowUp = 1;
    OpenWindow& window = OpenWith({std::move(design)});
    ControlHandle image = window[L"Photo"];
    image.Set(Property::kValue, path);
    EXPECT_TRUE(Shows(image, c.red.x, c.red.y, kRed)) << std::hex << PixelAt(image, c.red.x, c.red.y);
    EXPECT_TRUE(Shows(image, c.green.x, c.green.y, kGreen)) << std::hex << PixelAt(image, c.green.x, c.green.y);
    EXPECT_TRUE(Shows(image, c.blue.x, c.blue.y, kBlue)) << std::hex << PixelAt(image, c.blue.x, c.blue.y);
    window.Close();
    ox::test::PumpUntil([&] { return !window.IsOpen(); });
  }
}

// An icon file holding a red 16-pixel, a green 32-pixel and a blue 64-pixel picture.
std::vector<uint8_t> ThreeSizeIcon() {
  return ox::host::test::MakeIcon({{16, 0xFFFF0000u}, {32, 0xFF00A000u}, {64, 0xFF0000FFu}});
}

// An icon of several sizes shows the largest that fits in the control, else its smallest.
TEST_F(ImageOnAWindow, AnIconShowsTheLargestOfItsSizesThatFits) {
  const std::wstring path = ox::test::WriteTemporaryFile(L"ox_image_sizes.ico", ThreeSizeIcon());
  OpenWindow& window = OpenWith({Picture(L"Middle", 20, 20, 40, 40, 1), Picture(L"Tiny", 100, 20, 10, 10, 1)});
  ControlHandle middle = window[L"Middle"], tiny = window[L"Tiny"];
  middle.Set(Property::kValue, path);
  tiny.Set(Property::kValue, path);
  EXPECT_TRUE(Shows(middle, 20, 20, kGreen)) << std::hex << PixelAt(middle, 20, 20);
  EXPECT_TRUE(Shows(middle, 36, 36, kWindowColour)) << std::hex << PixelAt(middle, 36, 36);
  EXPECT_TRUE(Shows(tiny, 5, 5, kRed)) << std::hex << PixelAt(tiny, 5, 5);
  // The sizes are not an animation: the size shown stays.
  ox::test::PumpFor(std::chrono::milliseconds(500));
  EXPECT_TRUE(Near(PixelAt(middle, 20, 20), kGreen, kTolerance)) << std::hex << PixelAt(middle, 20, 20);
}

TEST_F(ImageOnAWindow, ABmpShowsAtItsSize) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_small.bmp", ox::host::test::MakeBmp24(50, 40, &Small));
  OpenWindow& window = OpenWith({Picture(L"Photo", 20, 20, 100, 100, 1)});
  ControlHandle image = window[L"Photo"];
  image.Set(Property::kCaption, path);
  EXPECT_TRUE(Shows(image, 45, 35, kGreen));
  EXPECT_TRUE(Shows(image, 70, 70, kWindowColour));
  EXPECT_EQ(image.Text(Property::kValue), path);
}

// The shell's drop of files on a window, as the system posts it: a DROPFILES block of wide names.
void DropFiles(HWND target, const std::vector<std::wstring>& names) {
  size_t characters = 1;
  for (const std::wstring& name : names) characters += name.size() + 1;
  const HGLOBAL block = GlobalAlloc(GHND, sizeof(DROPFILES) + characters * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = POINT{10, 10};
  drop->fWide = TRUE;
  auto* text = reinterpret_cast<wchar_t*>(drop + 1);
  for (const std::wstring& name : names) {
    memcpy(text, name.c_str(), name.size() * sizeof(wchar_t));
    text += name.size() + 1;
  }
  GlobalUnlock(block);
  PostMessageW(target, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
}

// A picture file dropped on an image shows; a file that holds no picture leaves the shown one; the first of several
// files that holds a picture is taken.
TEST_F(ImageOnAWindow, ADroppedPictureFileShows) {
  const std::wstring halves =
      ox::test::WriteTemporaryFile(L"ox_image_dropped.png", ox::host::test::MakePng(400, 400, &Halves));
  const std::wstring small =
      ox::test::WriteTemporaryFile(L"ox_image_dropped.bmp", ox::host::test::MakeBmp24(50, 40, &Small));
  const std::wstring text =
      ox::test::WriteTemporaryFile(L"ox_image_dropped.txt", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
  OpenWindow& window = OpenWith({Picture(L"Photo", 20, 20, 100, 100, 3)});
  ControlHandle image = window[L"Photo"];
  EXPECT_NE(GetWindowLongW(image.Hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  DropFiles(image.Hwnd(), {halves});
  EXPECT_TRUE(Shows(image, 20, 50, kRed));
  EXPECT_TRUE(Shows(image, 80, 50, kBlue));
  EXPECT_EQ(image.Text(Property::kValue), halves);
  DropFiles(image.Hwnd(), {text});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(Shows(image, 80, 50, kBlue));
  EXPECT_EQ(image.Text(Property::kValue), halves);
  DropFiles(image.Hwnd(), {text, small});
  EXPECT_TRUE(Shows(image, 80, 50, kGreen));
  EXPECT_EQ(image.Text(Property::kValue), small);
}

// A picture file dropped while an earlier value's picture loads in the background stays: the load is dropped.
TEST_F(ImageOnAWindow, ADroppedPictureIsNotReplacedByAnEarlierBackgroundLoad) {
  const std::wstring large =
      ox::test::WriteTemporaryFile(L"ox_image_drop_large.png", ox::host::test::MakePng(1200, 1200, &Halves));
  const std::wstring small =
      ox::test::WriteTemporaryFile(L"ox_image_drop_small.bmp", ox::host::test::MakeBmp24(50, 40, &Small));
  ControlHandle image = OpenLoadingInBackground(100);
  image.Set(Property::kValue, large);
  DropFiles(image.Hwnd(), {small});
  EXPECT_TRUE(Shows(image, 80, 50, kGreen));
  ox::test::PumpFor(std::chrono::milliseconds(300));
  EXPECT_TRUE(Shows(image, 80, 50, kGreen));
  EXPECT_EQ(image.Text(Property::kValue), small);
}

// Descriptions of the oldest version read and of the newest make the control; one past it is refused (the record's
// error, 10084), and the window, which reads its controls tolerantly, opens without that control.
TEST_F(ImageOnAWindow, RecordsUpToTheNewestVersionOpenAndALaterOneIsLeftOut) {
  for (const uint32_t version : {4u, 105u, 106u}) {
    SCOPED_TRACE(testing::Message() << "version " << version);
    Control design = Picture(L"Photo", 20, 20, 100, 100, 3);
    design.Own<ImagePart>().version = version;
    OpenWindow& window = OpenWith({std::move(design)});
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(GetWindow(window.Hwnd(), GW_CHILD) != nullptr, version != 106u);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// A fitted picture follows the control's size as it is resized step by step, from the picture already decoded.
TEST_F(ImageOnAWindow, ResizingFitsThePictureAgainWithoutDecodingItAgain) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_resized.png", ox::host::test::MakePng(1000, 500, &Wide));
  OpenWindow& window = OpenWith({Picture(L"Photo", 0, 0, 250, 250, 6)});
  ControlHandle image = window[L"Photo"];
  const long before = ox::host::PicturesDecoded();
  image.Set(Property::kValue, path);
  ASSERT_TRUE(Shows(image, 5, 125, kGreen));
  const long decoded = ox::host::PicturesDecoded();
  ASSERT_GT(decoded, before);
  for (int step = 1; step <= 10; ++step) {
    SetWindowPos(image.Hwnd(), nullptr, 0, 0, Screen::Scaled(250 - 10 * step), Screen::Scaled(250),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateWindow(image.Hwnd());
  }
  // 150 wide: the picture is 150 by 75, centred from 87 down, green on its left half and blue on its right.
  EXPECT_TRUE(Shows(image, 30, 125, kGreen));
  EXPECT_TRUE(Shows(image, 120, 125, kBlue));
  EXPECT_TRUE(Shows(image, 30, 70, kWindowColour));
  EXPECT_EQ(ox::host::PicturesDecoded(), decoded);
}

// A 400 x 400 picture in a 200 x 200 control with scrolling: both bars; the horizontal thumb dragged to the right
// brings the blue half under a point that showed red.
TEST_F(ImageOnAWindow, DraggingTheHorizontalThumbScrollsTheLargePicture) {
  ControlHandle image = OpenLargePicture(L"ox_image_halves.png");
  const HWND hwnd = image.Hwnd();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(Shows(image, 170, 100, kRed));

  // The bar the user sees is the control's own, drawn with its style, in the client area's bottom strip.
  const HWND bar = BarControl(hwnd, false);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(IsWindowVisible(bar));
  RECT rc{};
  GetWindowRect(bar, &rc);
  DragThumbAtStart(bar, rc.right - rc.left);
  EXPECT_TRUE(Shows(image, 170, 100, kBlue)) << std::hex << PixelAt(image, 170, 100);
  EXPECT_GT(GetScrollPos(hwnd, SB_HORZ), 0);
}

// Zoomed to 150, the 400 x 400 picture is 600 x 600: the two bar controls show in place of the window's bars, hold
// the same range, page and position, and scrolling by the horizontal one moves the picture. Scrolling turned off
// hides and disables both and takes the window's bars away; turned on again, both come back.
TEST_F(ImageOnAWindow, TheBarControlsScrollAZoomedPictureAndFollowScrollingOffAndOn) {
  ControlHandle image = OpenLargePicture(L"ox_image_bar_controls.png");
  const HWND hwnd = image.Hwnd();
  ASSERT_NE(hwnd, nullptr);
  image.Set(Property::kZoom, 150);
  ASSERT_DOUBLE_EQ(std::stod(image.Text(Property::kZoom)), 150.0);
  const HWND upright = BarControl(hwnd, true), across = BarControl(hwnd, false);
  ASSERT_NE(upright, nullptr);
  ASSERT_NE(across, nullptr);
  const auto barsShown = [&] { return IsWindowVisible(upright) && IsWindowVisible(across); };
  ASSERT_TRUE(ox::test::PumpUntil(barsShown));
  ox::test::SaveWindowSheet(GetAncestor(hwnd, GA_ROOT), L"image-zoomed-bars");
  EXPECT_TRUE(IsWindowEnabled(upright) && IsWindowEnabled(across));
  const auto windowBars = [&] { return GetWindowLongW(hwnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL); };
  EXPECT_EQ(windowBars(), WS_HSCROLL | WS_VSCROLL);
  // The bars stand inside the control, at its right and bottom edges.
  RECT control{}, vertical{}, horizontal{};
  GetWindowRect(hwnd, &control);
  GetWindowRect(upright, &vertical);
  GetWindowRect(across, &horizontal);
  EXPECT_LE(vertical.right, control.right);
  EXPECT_GT(vertical.right, control.right - Screen::Scaled(4));
  EXPECT_GT(horizontal.bottom, control.bottom - Screen::Scaled(4));
  EXPECT_LE(horizontal.right, vertical.left) << "the bar across ends where the upright bar begins";
  for (const int kind : {SB_VERT, SB_HORZ}) {
    SCOPED_TRACE(kind == SB_VERT ? "vertical" : "horizontal");
    SCROLLINFO own{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0}, shown{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(hwnd, kind, &own));
    SendMessageW(kind == SB_VERT ? upright : across, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&shown));
    EXPECT_NEAR(own.nMax, Screen::Scaled(600) - 1, 2);
    EXPECT_EQ(shown.nMax, own.nMax);
    EXPECT_EQ(shown.nPage, own.nPage);
    EXPECT_EQ(shown.nPos, 0);
  }
  // 600 wide, red to 300: the point at 170 shows red, and blue once the thumb went to the end.
  EXPECT_TRUE(Shows(image, 170, 100, kRed));
  RECT rc{};
  GetWindowRect(across, &rc);
  // Just before the right arrow (as long as the bar is high): the track at the start, the thumb at the end.
  const POINT beforeArrow{rc.right - rc.left - (rc.bottom - rc.top) - Screen::Scaled(3), (rc.bottom - rc.top) / 2};
  const COLORREF track = ox::test::Capture::Window(across).Pixel(beforeArrow);
  DragThumbAtStart(across, rc.right - rc.left);
  EXPECT_TRUE(Shows(image, 170, 100, kBlue)) << std::hex << PixelAt(image, 170, 100);
  SCROLLINFO end{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(hwnd, SB_HORZ, &end));
  const int position = GetScrollPos(hwnd, SB_HORZ);
  EXPECT_EQ(position, end.nMax - int(end.nPage) + 1) << "at the end";
  EXPECT_EQ(SendMessageW(across, SBM_GETPOS, 0, 0), position) << "the bar control holds the window's position";
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    return !Near(ox::test::Capture::Window(across).Pixel(beforeArrow), track, 8);
  })) << "the thumb reaches the end of its track";
  ox::test::SaveWindowSheet(GetAncestor(hwnd, GA_ROOT), L"image-zoomed-bars-at-the-end");

  IInterfaceChampImage* slots = Slots(image);
  ASSERT_NE(slots, nullptr);
  slots->SetDefilement(OXFALSE);
  ox::test::PumpPending();
  EXPECT_FALSE(slots->bGetDefilement());
  EXPECT_FALSE(IsWindowVisible(upright) || IsWindowVisible(across));
  EXPECT_FALSE(IsWindowEnabled(upright) || IsWindowEnabled(across));
  EXPECT_EQ(windowBars(), 0);
  // Back to its start at its own size: the left half shows at 170 again.
  EXPECT_DOUBLE_EQ(std::stod(image.Text(Property::kZoom)), 100.0);
  EXPECT_TRUE(Shows(image, 170, 100, kRed));

  slots->SetDefilement(OXTRUE);
  ox::test::PumpPending();
  EXPECT_TRUE(barsShown());
  EXPECT_TRUE(IsWindowEnabled(upright) && IsWindowEnabled(across));
  EXPECT_EQ(windowBars(), WS_HSCROLL | WS_VSCROLL);
  EXPECT_EQ(GetScrollPos(hwnd, SB_HORZ), 0);
  EXPECT_EQ(SendMessageW(across, SBM_GETPOS, 0, 0), 0);
  slots->nLibere();
}

// A picture wider than the control and lower than it needs only the bar across: the upright bar control stays
// hidden, the bar across runs the whole width, and after the control was hidden and shown again it still scrolls
// the picture.
TEST_F(ImageOnAWindow, AWidePictureScrollsByTheBarAcrossAloneAfterTheControlShowsAgain) {
  ControlHandle image = OpenScrolling(L"ox_image_wide_bar.png", ox::host::test::MakePng(1000, 150, &Wide), WS_HSCROLL);
  const HWND hwnd = image.Hwnd();
  ASSERT_EQ(GetWindowLongW(hwnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL);
  const HWND across = BarControl(hwnd, false);
  ASSERT_NE(across, nullptr);
  const HWND upright = BarControl(hwnd, true);
  EXPECT_TRUE(!upright || !IsWindowVisible(upright));
  RECT control{}, bar{};
  GetClientRect(hwnd, &control);
  GetWindowRect(across, &bar);
  EXPECT_EQ(bar.right - bar.left, control.right) << "the whole width: no upright bar to stop at";

  // The drag cursor shows over the picture, not over the bar, which asks its parent first.
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  SetCursor(arrow);
  EXPECT_EQ(SendMessageW(hwnd, WM_SETCURSOR, WPARAM(across), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), FALSE);
  EXPECT_EQ(GetCursor(), arrow);
  EXPECT_EQ(SendMessageW(hwnd, WM_SETCURSOR, WPARAM(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), TRUE);
  EXPECT_NE(GetCursor(), arrow) << "the drag cursor";

  image.Set(Property::kVisible, 0);
  ox::test::PumpPending();
  image.Set(Property::kVisible, 1);
  ox::test::PumpPending();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(across) != FALSE; }));
  EXPECT_TRUE(IsWindowEnabled(across));
  EXPECT_TRUE(Shows(image, 100, 60, kGreen));
  DragThumbAtStart(across, bar.right - bar.left);
  EXPECT_TRUE(Shows(image, 100, 60, kBlue)) << std::hex << PixelAt(image, 100, 60);
  EXPECT_GT(GetScrollPos(hwnd, SB_HORZ), 0);
}

TEST_F(ImageOnAWindow, CtrlAndTheWheelZoomAroundTheCursorAndArrowsScroll) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_zoom.png", ox::host::test::MakePng(400, 400, &Halves));
  OpenWindow& window = OpenWith({Picture(L"Large", 20, 20, 200, 200, 1, true)});
  ControlHandle image = window[L"Large"];
  image.Set(Property::kValue, path);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (GetWindowLongW(image.Hwnd(), GWL_STYLE) & WS_HSCROLL) != 0; }));
  EXPECT_EQ(std::stod(image.Text(Property::kZoom)), 100.0);

  mouse.MoveTo(image.Centre());
  keyboard.Down(VK_CONTROL);
  mouse.Wheel(1);
  keyboard.Up(VK_CONTROL);
  // Three lines up: the zoom grows by a tenth, at least 2 percent.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return std::stod(image.Text(Property::kZoom)) > 100.0; }));
  EXPECT_DOUBLE_EQ(std::stod(image.Text(Property::kZoom)), 110.0);
  // The point under the cursor stayed in place: the picture moved by a tenth of the cursor's position.
  EXPECT_GT(GetScrollPos(image.Hwnd(), SB_HORZ), 0);

  // Without Ctrl the wheel scrolls down.
  const int before = GetScrollPos(image.Hwnd(), SB_VERT);
  mouse.Wheel(-1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetScrollPos(image.Hwnd(), SB_VERT) > before; }));

  // A size change keeps the zoom the wheel chose, and the place scrolled to as far as the new range allows.
  const int scrolled = GetScrollPos(image.Hwnd(), SB_VERT);
  image.Set(Property::kWidth, Screen::Scaled(240));
  ox::test::PumpPending();
  EXPECT_DOUBLE_EQ(std::stod(image.Text(Property::kZoom)), 110.0);
  EXPECT_EQ(GetScrollPos(image.Hwnd(), SB_VERT), scrolled);
  const HWND upright = BarControl(image.Hwnd(), true);
  ASSERT_NE(upright, nullptr);
  EXPECT_TRUE(IsWindowVisible(upright));
  EXPECT_EQ(SendMessageW(upright, SBM_GETPOS, 0, 0), scrolled);
}

// The arrows scroll the picture to its very end on either bar, the bar controls following; a new picture that fits
// takes both bars away, and one larger again brings them back at the start.
TEST_F(ImageOnAWindow, TheArrowsScrollToTheEndAndANewPictureStartsTheBarsAgain) {
  ControlHandle image = OpenLargePicture(L"ox_image_keys.png");
  const HWND hwnd = image.Hwnd();
  ASSERT_NE(hwnd, nullptr);
  const HWND upright = BarControl(hwnd, true), across = BarControl(hwnd, false);
  ASSERT_NE(upright, nullptr);
  ASSERT_NE(across, nullptr);
  SetForegroundWindow(GetAncestor(hwnd, GA_ROOT));
  SetFocus(hwnd);
  ox::test::PumpPending();
  for (const int kind : {SB_HORZ, SB_VERT}) {
    SCOPED_TRACE(kind == SB_VERT ? "vertical" : "horizontal");
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(hwnd, kind, &info));
    const int end = info.nMax - int(info.nPage) + 1;
    ASSERT_GT(end, 0);
    // A step is a twentieth of the range at most: forty presses go past the end.
    for (int i = 0; i < 40; ++i) keyboard.Press(kind == SB_VERT ? VK_DOWN : VK_RIGHT);
    ox::test::PumpPending();
    EXPECT_EQ(GetScrollPos(hwnd, kind), end) << "the last pixels show";
    EXPECT_EQ(SendMessageW(kind == SB_VERT ? upright : across, SBM_GETPOS, 0, 0), end);
  }
  // Right at the end, the blue half's last column and the bottom row show.
  EXPECT_TRUE(Shows(image, 150, 150, kBlue)) << std::hex << PixelAt(image, 150, 150);

  image.Set(Property::kValue,
            ox::test::WriteTemporaryFile(L"ox_image_keys_small.png", ox::host::test::MakePng(150, 150, &Halves)));
  const auto windowBars = [&] { return GetWindowLongW(hwnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL); };
  ASSERT_TRUE(ox::test::PumpUntil([&] { return windowBars() == 0; }));
  EXPECT_FALSE(IsWindowVisible(upright) || IsWindowVisible(across));

  image.Set(Property::kValue,
            ox::test::WriteTemporaryFile(L"ox_image_keys_again.png", ox::host::test::MakePng(400, 400, &Halves)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return windowBars() == (WS_HSCROLL | WS_VSCROLL); }));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(upright) && IsWindowVisible(across); }));
  for (const int kind : {SB_HORZ, SB_VERT}) {
    EXPECT_EQ(GetScrollPos(hwnd, kind), 0);
    EXPECT_EQ(SendMessageW(kind == SB_VERT ? upright : across, SBM_GETPOS, 0, 0), 0);
  }
  EXPECT_TRUE(Shows(image, 100, 100, kRed));
}

// The wheel turned over the bar across scrolls across, wherever the system sends it; over the picture it scrolls
// down.
TEST_F(ImageOnAWindow, TheWheelOverTheBarAcrossScrollsAcross) {
  ControlHandle image = OpenLargePicture(L"ox_image_wheel_bar.png");
  const HWND hwnd = image.Hwnd();
  ASSERT_NE(hwnd, nullptr);
  const HWND across = BarControl(hwnd, false);
  ASSERT_NE(across, nullptr);
  SetForegroundWindow(GetAncestor(hwnd, GA_ROOT));
  SetFocus(hwnd);
  ox::test::PumpPending();
  RECT bar{};
  GetWindowRect(across, &bar);
  const POINT middle{(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2};
  mouse.MoveTo(middle);
  // As the system may send it: to the control that has the focus, and to the window under the cursor.
  for (const HWND target : {hwnd, across}) {
    SCOPED_TRACE(target == hwnd ? "to the picture" : "to the bar");
    SendMessageW(hwnd, WM_HSCROLL, SB_TOP, 0);
    SendMessageW(target, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), MAKELPARAM(middle.x, middle.y));
    ox::test::PumpPending();
    EXPECT_GT(GetScrollPos(hwnd, SB_HORZ), 0);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 0);
  }
  mouse.MoveTo(image.Centre());
  SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), MAKELPARAM(image.Centre().x, image.Centre().y));
  ox::test::PumpPending();
  EXPECT_GT(GetScrollPos(hwnd, SB_VERT), 0);
}

// The scroll bars' own messages move the picture: a line, a page, to the end and back to the start, on either bar.
TEST_F(ImageOnAWindow, TheScrollBarsMessagesMoveThePicture) {
  const HWND hwnd = OpenLargePicture(L"ox_image_bars.png").Hwnd();
  ASSERT_NE(hwnd, nullptr);
  for (const int bar : {SB_VERT, SB_HORZ}) {
    SCOPED_TRACE(bar == SB_VERT ? "vertical" : "horizontal");
    const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    const auto scroll = [&](WPARAM code) {
      SendMessageW(hwnd, message, code, 0);
      ox::test::PumpPending();
      return GetScrollPos(hwnd, bar);
    };
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(hwnd, bar, &info));
    const int end = info.nMax - std::max<int>(int(info.nPage) - 1, 0);
    ASSERT_GT(end, 0);
    const int line = scroll(SB_LINEDOWN);
    EXPECT_GT(line, 0);
    const int page = scroll(SB_PAGEDOWN);
    EXPECT_GT(page, line);
    EXPECT_EQ(scroll(SB_BOTTOM), end);
    EXPECT_EQ(scroll(SB_LINEDOWN), end) << "no further than the end";
    EXPECT_EQ(scroll(SB_TOP), 0);
  }
}

// Fitted whole, the picture needs no bar: both go, though they took room when the fit was computed; back at its
// size it needs both again.
TEST_F(ImageOnAWindow, AZoomThatFitsThePictureHidesBothBars) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_fit_zoom.png", ox::host::test::MakePng(400, 400, &Halves));
  OpenWindow& window = OpenWith({Picture(L"Large", 20, 20, 200, 200, 1, true)});
  ControlHandle image = window[L"Large"];
  image.Set(Property::kValue, path);
  const HWND hwnd = image.Hwnd();
  const auto bars = [&] { return GetWindowLongW(hwnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL); };
  ASSERT_TRUE(ox::test::PumpUntil([&] { return bars() == (WS_HSCROLL | WS_VSCROLL); }));
  image.Set(Property::kZoom, -1);
  EXPECT_DOUBLE_EQ(std::stod(image.Text(Property::kZoom)), 50.0);
  EXPECT_EQ(bars(), 0);
  EXPECT_TRUE(Shows(image, 190, 190, kBlue));
  image.Set(Property::kZoom, 100);
  EXPECT_EQ(bars(), WS_HSCROLL | WS_VSCROLL);
}

TEST_F(ImageOnAWindow, AThreeFrameGifCyclesUntilTheAnimationStops) {
  const std::wstring path = ox::test::WriteTemporaryFile(
      L"ox_image_frames.gif", ox::host::test::MakeGif(60, 60, {0xFF0000, 0x00A000, 0x0000FF}));
  OpenWindow& window = OpenWith({Picture(L"Anim", 20, 20, 60, 60, 1)});
  ControlHandle image = window[L"Anim"];
  image.Set(Property::kValue, path);
  std::set<COLORREF> seen;
  ox::test::PumpUntil(
      [&] {
        const COLORREF c = PixelAt(image, 30, 30);
        for (COLORREF frame : {kRed, kGreen, kBlue})
          if (Near(c, frame, kTolerance)) seen.insert(frame);
        return seen.size() == 3;
      },
      std::chrono::seconds(5));
  EXPECT_EQ(seen.size(), 3u);

  // Stopped, it rests on its last frame.
  image.Set(Property::kAnimated, 0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Near(PixelAt(image, 30, 30), kBlue, kTolerance); }));
  ox::test::PumpFor(std::chrono::milliseconds(500));
  EXPECT_TRUE(Near(PixelAt(image, 30, 30), kBlue, kTolerance));
}

// Each frame shows for the length the file gives it: a red frame of 1.5 s between two frames of 50 ms shows
// most of the time, and the short ones still come round.
TEST_F(ImageOnAWindow, AGifPlaysItsFramesAtTheirOwnLengths) {
  const std::wstring path = ox::test::WriteTemporaryFile(
      L"ox_image_lengths.gif", ox::host::test::MakeGif(60, 60, {0xFF0000, 0x00A000, 0x0000FF}, {150, 5, 5}));
  OpenWindow& window = OpenWith({Picture(L"Anim", 20, 20, 60, 60, 1)});
  ControlHandle image = window[L"Anim"];
  image.Set(Property::kValue, path);
  int red = 0, others = 0;
  const auto start = std::chrono::steady_clock::now();
  ox::test::PumpUntil(
      [&] {
        const COLORREF c = PixelAt(image, 30, 30);
        if (Near(c, kRed, kTolerance))
          ++red;
        else if (Near(c, kGreen, kTolerance) || Near(c, kBlue, kTolerance))
          ++others;
        return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(3500);
      },
      std::chrono::seconds(6));
  EXPECT_GT(others, 0);
  EXPECT_GT(red, 3 * others);
}

// A picture of one frame whose record makes it a strip of three cells across shows one cell at a time, in turn,
// until the animation is switched off: the record's animation names the cells, or the display parameters cut the
// picture into them and the animation plays them all.
TEST_F(ImageOnAWindow, AStripSetUpFromItsRecordPlaysItsCellsInTurn) {
  for (const bool byTheAnimation : {true, false}) {
    SCOPED_TRACE(byTheAnimation ? "cells of the animation" : "cells of the display parameters");
    PlaysItsCellsInTurn(byTheAnimation);
  }
}

void ImageOnAWindow::PlaysItsCellsInTurn(bool byTheAnimation) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_strip.png", ox::host::test::MakePng(180, 60, &Cells));
  Control design = Picture(L"Strip", 20, 20, 60, 60, 1);
  ImagePart& part = design.Own<ImagePart>().Animated().Strip(byTheAnimation ? 3 : 1, 1, 60);
  if (!byTheAnimation) part.display.drawingsX = 3;
  OpenWindow& window = OpenWith({std::move(design)});
  ControlHandle image = window[L"Strip"];
  image.Set(Property::kValue, path);
  std::set<COLORREF> seen;
  bool oneCellAtATime = true;
  ox::test::PumpUntil(
      [&] {
        const auto shot = ox::test::Capture::Window(image.Hwnd());
        const COLORREF left = shot.Pixel(POINT{Screen::Scaled(5), Screen::Scaled(30)});
        const COLORREF right = shot.Pixel(POINT{Screen::Scaled(55), Screen::Scaled(30)});
        for (COLORREF cell : {kRed, kGreen, kBlue}) {
          if (!Near(left, cell, kTolerance)) continue;
          seen.insert(cell);
          oneCellAtATime = oneCellAtATime && Near(right, cell, kTolerance);
        }
        return seen.size() == 3;
      },
      std::chrono::seconds(5));
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(oneCellAtATime);

  image.Set(Property::kAnimated, 0);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  const COLORREF frozen = PixelAt(image, 30, 30);
  ox::test::PumpFor(std::chrono::milliseconds(400));
  EXPECT_EQ(PixelAt(image, 30, 30), frozen);
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

// A reveal from the left that its record sets up opens the picture step by step, then shows it whole.
TEST_F(ImageOnAWindow, ARevealSetUpFromItsRecordOpensThePictureFromTheLeft) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_reveal.png", ox::host::test::MakePng(60, 60, &Small));
  Control design = Picture(L"Reveal", 20, 20, 60, 60, 1);
  ImagePart& part = design.Own<ImagePart>().Animated();
  part.animationMode = 2;
  part.animation.loop = 0;
  part.animation.period = 150;
  part.animation.own = {1, 4};  // from the left, in four steps
  OpenWindow& window = OpenWith({std::move(design)});
  ControlHandle image = window[L"Reveal"];
  image.Set(Property::kValue, path);
  const bool partly = ox::test::PumpUntil(
      [&] {
        const auto shot = ox::test::Capture::Window(image.Hwnd());
        return Near(shot.Pixel(POINT{Screen::Scaled(5), Screen::Scaled(30)}), kGreen, kTolerance) &&
               !Near(shot.Pixel(POINT{Screen::Scaled(55), Screen::Scaled(30)}), kGreen, kTolerance);
      },
      std::chrono::seconds(5));
  EXPECT_TRUE(partly);
  EXPECT_TRUE(Shows(image, 55, 30, kGreen));
}

TEST_F(ImageOnAWindow, AClickableImageIsAButtonThatRaisesOneClick) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_button.png", ox::host::test::MakePng(40, 40, &Small));
  Control design = Picture(L"Go", 20, 20, 60, 60, 3);
  design.Own<ImagePart>().Clickable();
  OpenWindow& window = OpenWith({std::move(design), Picture(L"Still", 120, 20, 60, 60, 3)});
  ControlHandle clickable = window[L"Go"];
  ControlHandle still = window[L"Still"];
  clickable.Set(Property::kValue, path);
  wchar_t className[32] = {};
  GetClassNameW(clickable.Hwnd(), className, 32);
  EXPECT_STREQ(className, L"Button");
  EXPECT_EQ(clickable.Text(Property::kType), L"30001");
  EXPECT_EQ(still.Text(Property::kType), L"8");

  mouse.Click(clickable.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count(clickable.Identifier(), Event::kClick) >= 1; }));
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(Count(clickable.Identifier(), Event::kClick), 1u);
  // A plain picture lets the click through: it raises nothing.
  mouse.Click(still.Centre());
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(Count(still.Identifier(), Event::kClick), 0u);
}

// What the window beneath a picture was given of the non-client mouse messages: each message and its point.
std::vector<std::pair<UINT, LPARAM>> gNonClientBeneath;
WNDPROC gBeneathProcedure = nullptr;
LRESULT CALLBACK RecordNonClient(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCMOUSEMOVE || message == WM_NCLBUTTONDOWN || message == WM_NCLBUTTONUP)
    gNonClientBeneath.emplace_back(message, lParam);
  return CallWindowProcW(gBeneathProcedure, hwnd, message, wParam, lParam);
}

// A plain picture passes the non-client mouse messages (on its border, say) to the window beneath, with their
// screen point; a clickable one keeps them.
TEST_F(ImageOnAWindow, APlainPicturePassesNonClientMouseMessagesBeneath) {
  Control clickable = Picture(L"Go", 120, 20, 60, 60, 3);
  clickable.Own<ImagePart>().Clickable();
  OpenWindow& window = OpenWith({Picture(L"Still", 20, 20, 60, 60, 3), std::move(clickable)});
  ControlHandle still = window[L"Still"];
  ControlHandle go = window[L"Go"];
  const HWND parent = GetParent(still.Hwnd());
  gNonClientBeneath.clear();
  gBeneathProcedure =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordNonClient)));
  const POINT at = still.Centre();
  const LPARAM point = MAKELPARAM(at.x, at.y);
  for (const UINT message : {WM_NCMOUSEMOVE, WM_NCLBUTTONDOWN, WM_NCLBUTTONUP})
    SendMessageW(still.Hwnd(), message, HTBORDER, point);
  const std::vector<std::pair<UINT, LPARAM>> passed = gNonClientBeneath;
  gNonClientBeneath.clear();
  for (const UINT message : {WM_NCLBUTTONDOWN, WM_NCLBUTTONUP}) SendMessageW(go.Hwnd(), message, HTBORDER, point);
  const std::vector<std::pair<UINT, LPARAM>> kept = gNonClientBeneath;
  SetWindowLongPtrW(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gBeneathProcedure));
  const std::vector<std::pair<UINT, LPARAM>> expected{
      {WM_NCMOUSEMOVE, point}, {WM_NCLBUTTONDOWN, point}, {WM_NCLBUTTONUP, point}};
  EXPECT_EQ(passed, expected);
  EXPECT_TRUE(kept.empty());
}

// A plain picture lets the mouse through, unless the application has code for its hover events: then the real
// mouse's entry and exit raise them. The picture beside it, without such code, neither keeps the mouse nor hears it.
TEST_F(ImageOnAWindow, APictureWithCodeForItsHoverEventsKeepsTheMouseAndHearsItComeAndGo) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_hover.png", ox::host::test::MakePng(40, 40, &Small));
  OpenWindow& window = OpenWith({Picture(L"Watched", 20, 20, 60, 60, 3), Picture(L"Plain", 120, 20, 60, 60, 3)});
  ControlHandle watched = window[L"Watched"];
  ControlHandle plain = window[L"Plain"];
  watched.Set(Property::kValue, path);
  plain.Set(Property::kValue, path);
  ExpectHoverHeardOnlyWithCode(watched, plain, 80);
}

// A picture that keeps the mouse without being a button hears its double click when the application has code for
// it; without such code the double click goes to what lies below.
TEST_F(ImageOnAWindow, APictureWithCodeForItsDoubleClickHearsIt) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_double.png", ox::host::test::MakePng(40, 40, &Small));
  OpenWindow& window = OpenWith({Picture(L"Heard", 20, 20, 60, 60, 3), Picture(L"Deaf", 120, 20, 60, 60, 3)});
  ControlHandle heard = window[L"Heard"];
  ControlHandle deaf = window[L"Deaf"];
  int doubleClicks = 0;
  for (ControlHandle* control : {&heard, &deaf}) {
    control->On(Event::kHoverEnter, [] {});
    control->Set(Property::kValue, path);
  }
  heard.On(Event::kDoubleClick, [&] { ++doubleClicks; });
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(heard.Centre());
  mouse.Click(heard.Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return doubleClicks == 1; })) << doubleClicks;
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(deaf.Centre());
  mouse.Click(deaf.Centre());
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(Count(deaf.Identifier(), Event::kDoubleClick), 0u);
  EXPECT_EQ(doubleClicks, 1);
}

// The click's code runs with the focus on the picture; the control that had the focus then gets it back.
TEST_F(ImageOnAWindow, AClickOnAPictureGivesTheFocusBackToTheControlThatHadIt) {
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"ox_image_focus.png", ox::host::test::MakePng(40, 40, &Small));
  Control design = Picture(L"Go", 20, 60, 60, 60, 3);
  design.Own<ImagePart>().Clickable();
  OpenWindow& window = OpenWith({Edit(L"Name").At(20, 20, 120, 24), std::move(design)});
  ControlHandle edit = window[L"Name"];
  ControlHandle clickable = window[L"Go"];
  clickable.Set(Property::kValue, path);
  mouse.Click(edit.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit.Hwnd(); }));
  HWND focusDuringClick = nullptr;
  clickable.On(Event::kClick, [&] { focusDuringClick = GetFocus(); });
  mouse.Click(clickable.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count(clickable.Identifier(), Event::kClick) >= 1; }));
  EXPECT_EQ(focusDuringClick, clickable.Hwnd());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit.Hwnd(); }));
}

TEST_F(ImageOnAWindow, TheMenuCopiesTheShownPictureAsABitmap) {
  // A stretched picture that scrolls takes the mouse (a plain one lets it through) and shows no bar.
  std::wstring path;
  ControlHandle image = OpenPhoto(L"ox_image_copy.png", path);
  if (HasFailure()) return;

  ASSERT_TRUE(ChooseFromMenu(image, kCommandCopy));
  ASSERT_NE(ox::test::MenuOnScreen::Find(kCommandCopy), nullptr);
  // The file exists: open and the quality toggle are offered.
  ASSERT_NE(ox::test::MenuOnScreen::Find(31972), nullptr);
  EXPECT_FALSE(ox::test::MenuOnScreen::Find(31972)->greyed);

  ASSERT_TRUE(ox::test::PumpUntil([] { return IsClipboardFormatAvailable(CF_BITMAP) != 0; }));
  ASSERT_TRUE(OpenClipboard(nullptr));
  const HBITMAP bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  ASSERT_NE(bitmap, nullptr);
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, Screen::Scaled(100));
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  EXPECT_TRUE(Near(GetPixel(memory, Screen::Scaled(10), Screen::Scaled(50)), kRed, kTolerance));
  EXPECT_TRUE(Near(GetPixel(memory, Screen::Scaled(90), Screen::Scaled(50)), kBlue, kTolerance));
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  // The clipboard's bitmap is deleted with its content.
  EmptyClipboard();
  CloseClipboard();

  // A folder is no picture file: open is greyed and the quality toggle is not offered.
  image.Set(Property::kValue, path.substr(0, path.find_last_of(L'\\')));
  ASSERT_TRUE(ChooseFromMenu(image, 0));
  ASSERT_NE(ox::test::MenuOnScreen::Find(31972), nullptr);
  EXPECT_TRUE(ox::test::MenuOnScreen::Find(31972)->greyed);
  EXPECT_EQ(ox::test::MenuOnScreen::Find(31971), nullptr);
}

// Save as writes the format that the chosen name's extension says, whatever its case, and nothing for another one;
// open has the runtime open the picture's file.
TEST_F(ImageOnAWindow, TheMenuSavesInTheFormatOfTheExtensionAndOpensThroughTheRuntime) {
  std::wstring path;
  ControlHandle image = OpenPhoto(L"ox_image_save.png", path);
  if (HasFailure()) return;
  const auto choose = [&](UINT command) { return ChooseFromMenu(image, command); };
  constexpr int32_t kFileFamily = 8, kFileDialog = 186, kOpenFile = 119;
  constexpr UINT kCommandSaveAs = 31921, kCommandOpen = 31972;
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // Each format's file starts with its signature; an empty one means nothing is written.
  struct Case {
    const wchar_t* name;
    std::vector<uint8_t> signature;
  };
  const Case cases[] = {
      {L"ox_image_saved.JPG", {0xFF, 0xD8}}, {L"ox_image_saved.gif", {'G', 'I', 'F', '8'}},
      {L"ox_image_saved.Bmp", {'B', 'M'}},   {L"ox_image_saved.png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}},
      {L"ox_image_saved.tif", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + wcslen(c.name)));
    const std::wstring target = std::wstring(folder) + c.name;
    DeleteFileW(target.c_str());
    ox::host::SetBuiltinAnswer(kFileFamily, kFileDialog, target);
    ox::host::ClearBuiltinCalls();
    ASSERT_TRUE(choose(kCommandSaveAs));
    ox::host::SetBuiltinAnswer(kFileFamily, kFileDialog, std::nullopt);
    // The dialog proposes the picture's own name, in the picture's own folder.
    const auto calls = ox::host::RecordedBuiltinCalls();
    const auto dialog = std::find_if(calls.begin(), calls.end(), [&](const auto& call) {
      return call.family == kFileFamily && call.number == kFileDialog;
    });
    ASSERT_NE(dialog, calls.end());
    ASSERT_FALSE(dialog->arguments.empty());
    EXPECT_EQ(dialog->arguments[0], path.substr(0, path.find_last_of(L'.')) + L".jpg");
    const HANDLE file = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, !c.signature.empty());
    if (file == INVALID_HANDLE_VALUE) continue;
    std::vector<uint8_t> bytes(GetFileSize(file, nullptr));
    DWORD read = 0;
    ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr);
    CloseHandle(file);
    ASSERT_GE(bytes.size(), c.signature.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + ptrdiff_t(c.signature.size())), c.signature);
    if (c.signature[0] == 'B') {
      // The bitmap is the control as it shows: red on the left, blue on the right.
      const auto word = [&](size_t at) {
        int32_t n = 0;
        memcpy(&n, &bytes[at], 4);
        return n;
      };
      const int32_t offset = word(10), width = word(18), height = word(22);
      const int32_t bits = bytes[28] | bytes[29] << 8;
      ASSERT_TRUE(bits == 24 || bits == 32);
      const int32_t stride = (width * (bits / 8) + 3) & ~3;
      const auto pixel = [&](int32_t x, int32_t y) {
        const int32_t row = height > 0 ? height - 1 - y : y;
        const uint8_t* p = &bytes[size_t(offset + row * stride + x * (bits / 8))];
        return RGB(p[2], p[1], p[0]);
      };
      EXPECT_EQ(width, Screen::Scaled(100));
      EXPECT_TRUE(Near(pixel(Screen::Scaled(10), Screen::Scaled(50)), kRed, kTolerance));
      EXPECT_TRUE(Near(pixel(Screen::Scaled(90), Screen::Scaled(50)), kBlue, kTolerance));
    }
    DeleteFileW(target.c_str());
  }

  ox::host::ClearBuiltinCalls();
  ASSERT_TRUE(choose(kCommandOpen));
  ASSERT_TRUE(ox::test::PumpUntil([] { return !ox::host::RecordedBuiltinCalls().empty(); }));
  const auto calls = ox::host::RecordedBuiltinCalls();
  EXPECT_EQ(calls[0].family, kFileFamily);
  EXPECT_EQ(calls[0].number, kOpenFile);
  ASSERT_EQ(calls[0].arguments.size(), 1u);
  EXPECT_EQ(calls[0].arguments[0], path);
}

// A strip of five 10 x 10 cells: normal red, pressed, disabled and focus grey, hover green.
uint32_t FrameCells(int x, int) { return x < 10 ? 0xFFFF0000u : x >= 40 ? 0xFF00A000u : 0xFF808080u; }

// The style's image frame shows its hover cell while the real mouse is over the control, and its normal cell again
// once the mouse has left; a control that loads its pictures in the background keeps the normal cell.
TEST_F(ImageOnAWindow, TheStylesImageFrameShowsItsHoverCellUnderTheMouse) {
  // The opaque strip is drawn through the style's cached bitmap, the PNG directly.
  const std::wstring opaque =
      ox::test::WriteTemporaryFile(L"ox_image_frame_cells.bmp", ox::host::test::MakeBmp24(50, 10, &FrameCells));
  const std::wstring png =
      ox::test::WriteTemporaryFile(L"ox_image_frame_cells.png", ox::host::test::MakePng(50, 10, &FrameCells));
  const auto framed = [&](const wchar_t* name, int x, const std::wstring& strip, bool background) {
    Control design = Picture(name, x, 20, 100, 80, 3);
    ImagePart& part = design.Own<ImagePart>();
    part.backgroundLoading = background ? 1 : 0;
    FrameRecord& frame = part.style.frame.frame;
    frame.kind = static_cast<int32_t>(FrameKind::kImage);
    frame.image = strip;
    frame.imageCells = 5;
    return design;
  };
  OpenWindow& window = OpenWith(
      {framed(L"Framed", 20, opaque, false), framed(L"Loading", 160, png, true), Edit(L"Name").At(20, 120, 120, 24)},
      300, 160);
  ControlHandle image = window[L"Framed"];
  ControlHandle loading = window[L"Loading"];
  ControlHandle edit = window[L"Name"];
  // The focus is elsewhere: a focused picture shows its focus cell.
  mouse.Click(edit.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit.Hwnd(); }));
  ASSERT_TRUE(Shows(image, 50, 40, kRed));
  ASSERT_TRUE(Shows(loading, 50, 40, kRed));
  mouse.MoveTo(image.Centre());
  EXPECT_TRUE(Shows(image, 50, 40, kGreen));
  EXPECT_TRUE(Shows(image, 5, 5, kGreen));
  mouse.MoveTo(edit.Centre());
  EXPECT_TRUE(Shows(image, 50, 40, kRed));

  mouse.MoveTo(loading.Centre());
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_TRUE(Near(PixelAt(loading, 50, 40), kRed, kTolerance));
}

// Through the type slots of the interface object: the display word changes what shows, and the capture is the
// control as it paints.
TEST_F(ImageOnAWindow, TheTypeSlotsSetTheModeAndCaptureTheControl) {
  ControlHandle image = OpenHalves(L"ox_image_slots.png", L"Photo");
  ASSERT_TRUE(Shows(image, 190, 100, kBlue));
  IInterfaceChampImage* slots = Slots(image);
  ASSERT_NE(slots, nullptr);
  slots->SetModeAffichage(1);
  EXPECT_EQ(slots->nGetModeAffichage() & 0xFFFFu, 1u);
  EXPECT_TRUE(Shows(image, 190, 100, kRed));
  const HBITMAP capture = slots->hCaptureControle();
  ASSERT_NE(capture, nullptr);
  BITMAP info{};
  ASSERT_NE(GetObjectW(capture, sizeof info, &info), 0);
  RECT rect{};
  GetWindowRect(image.Hwnd(), &rect);
  EXPECT_EQ(info.bmWidth, rect.right - rect.left);
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, capture);
  EXPECT_TRUE(Near(GetPixel(dc, Screen::Scaled(100), Screen::Scaled(100)), kRed, kTolerance));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(capture);
  slots->nLibere();
}

// The drawing functions' picture, as the runtime reaches it through the type slots: it has the control's pixels and
// resolution, starts from what the control shows, shows what is drawn on it, and goes when drawing ends.
TEST_F(ImageOnAWindow, TheDrawingPictureStartsFromTheControlAndShowsWhatIsDrawnUntilDrawingEnds) {
  ControlHandle image = OpenHalves(L"ox_image_drawing.png", L"Canvas");
  ASSERT_TRUE(Shows(image, 190, 100, kBlue));
  IInterfaceChampImage* slots = Slots(image);
  ASSERT_NE(slots, nullptr);

  const HBITMAP bitmap = slots->hGetBitmapDessin();
  ASSERT_NE(bitmap, nullptr);
  IImagePeintre* drawing = slots->pclGetImageDessin();
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(slots->hGetBitmapDessin(), bitmap) << "the picture is kept";
  // The client's own pixels, which are its 96-dpi size times the resolution factor that the picture carries.
  RECT client{};
  GetClientRect(image.Hwnd(), &client);
  BITMAP info{};
  ASSERT_NE(GetObjectW(bitmap, sizeof info, &info), 0);
  EXPECT_EQ(info.bmWidth, client.right);
  EXPECT_EQ(std::abs(info.bmHeight), client.bottom);
  EXPECT_EQ(info.bmWidth, Screen::Scaled(200));
  EXPECT_DOUBLE_EQ(drawing->dGetEchelle(), Screen::Dpi() / 96.0);
  const HDC dc = drawing->hGetDC();
  ASSERT_NE(dc, nullptr);
  GdiFlush();
  EXPECT_TRUE(Near(GetPixel(dc, Screen::Scaled(190), Screen::Scaled(100)), kBlue, kTolerance));
  EXPECT_TRUE(Near(GetPixel(dc, Screen::Scaled(10), Screen::Scaled(100)), kRed, kTolerance));

  // What the program draws shows in place of the picture.
  const HBRUSH green = CreateSolidBrush(kGreen);
  const RECT square{Screen::Scaled(50), Screen::Scaled(50), Screen::Scaled(100), Screen::Scaled(100)};
  FillRect(dc, &square, green);
  DeleteObject(green);
  GdiFlush();
  slots->RafraichitDessin();
  EXPECT_TRUE(Shows(image, 75, 75, kGreen));
  EXPECT_TRUE(Shows(image, 190, 100, kBlue));
  EXPECT_TRUE(Shows(image, 20, 150, kRed));

  // Ending the drawing lets the picture go: the control shows its own picture again, and a new drawing starts
  // from it.
  slots->FinDessin();
  EXPECT_TRUE(Shows(image, 75, 75, kRed));
  IImagePeintre* again = slots->pclGetImageDessin();
  ASSERT_NE(again, nullptr);
  GdiFlush();
  EXPECT_TRUE(Near(GetPixel(again->hGetDC(), Screen::Scaled(75), Screen::Scaled(75)), kRed, kTolerance));
  // A new value ends the drawing too.
  const HBRUSH blue = CreateSolidBrush(kBlue);
  FillRect(again->hGetDC(), &square, blue);
  DeleteObject(blue);
  GdiFlush();
  slots->RafraichitDessin();
  EXPECT_TRUE(Shows(image, 75, 75, kBlue));
  image.Set(Property::kValue,
            ox::test::WriteTemporaryFile(L"ox_image_drawing_next.png", ox::host::test::MakePng(400, 400, &Halves)));
  EXPECT_TRUE(Shows(image, 75, 75, kRed));
  slots->FinDessin2();
  slots->nLibere();
}

// A round frame holds the picture inside its ring and draws the ring over it: the picture shows inside, the ring
// crosses the diagonal, and the corners outside the ring show no picture.
TEST_F(ImageOnAWindow, ARoundFrameDrawsItsRingOverThePicture) {
  const std::wstring path = ox::test::WriteTemporaryFile(
      L"ox_image_round.png", ox::host::test::MakePng(40, 40, [](int, int) { return 0xFFFF0000u; }));
  OpenWindow& window = OpenWith({RoundPicture(L"Round", 20, 20, 60, 60, 4)}, 120, 120);
  ControlHandle image = window[L"Round"];
  image.Set(Property::kValue, path);
  ASSERT_TRUE(Shows(image, 30, 30, kRed));
  const auto shown = ox::test::Capture::Window(image.Hwnd());
  const int side = std::min(shown.Width(), shown.Height());
  int ring = 0, picture = 0;
  for (int i = 0; i < side / 2; ++i) {
    const COLORREF pixel = shown.Pixel(POINT{i, i});
    if (Near(pixel, RGB(0, 0, 200), kTolerance)) ++ring;
    if (Near(pixel, kRed, kTolerance)) ++picture;
  }
  EXPECT_GE(ring, 2) << "the ring crosses the diagonal";
  EXPECT_GE(picture, 2) << "the picture shows inside the ring";
  const int depth = side / 8;
  int outside = 0;
  for (int i = 0; i < depth; ++i)
    for (int j = 0; i + j < depth; ++j)
      for (const POINT p :
           {POINT{i, j}, POINT{side - 1 - i, j}, POINT{i, side - 1 - j}, POINT{side - 1 - i, side - 1 - j}})
        if (Near(shown.Pixel(p), kRed, kTolerance)) ++outside;
  EXPECT_EQ(outside, 0) << "the picture shows in the corners, outside the ring";
  // The ring is drawn once, where the frame's strips lie: across the whole control's middle it is crossed twice.
  const auto whole = ox::test::Capture::Window(image.Hwnd(), false);
  int crossings = 0;
  for (int x = 0, y = whole.Height() / 2; x < whole.Width(); ++x)
    if (Near(whole.Pixel(POINT{x, y}), RGB(0, 0, 200), kTolerance) &&
        (x == 0 || !Near(whole.Pixel(POINT{x - 1, y}), RGB(0, 0, 200), kTolerance)))
      ++crossings;
  EXPECT_EQ(crossings, 2);
  DeleteFileW(path.c_str());
}

// The saved bytes of a model of the host's model module: a rounded rectangle of corners of that radius, with a
// border of that width and colour on every side.
std::vector<uint8_t> RoundedModel(double radius, double width, uint32_t colour) {
  auto* module = static_cast<IModuleModele*>(ox::host::ModuleManager()->pclGetInterface(
      ox::kModuleModel.nNombre1, ox::kModuleModel.nNombre2, ox::kModuleModel.pszCle, nullptr));
  if (!module) return {};
  IRenduModele* renderer = module->pclGetRendu();
  module->Libere();
  IModele* model = renderer->pclCreeModele();
  renderer->Libere();
  model->SetLargeurBord(width);
  model->SetCouleurBord(colour);
  model->SetBordVisible(1);
  const CoteModele side{1, width};
  model->SetCoteHaut(&side);
  model->SetCoteGauche(&side);
  model->SetCoteBas(&side);
  model->SetCoteDroit(&side);
  model->SetForme(1, radius, radius);
  ox::host::test::Buffer saved;
  std::vector<uint8_t> bytes;
  if (model->bSauve(&saved) && saved.pDonnees)
    bytes.assign(static_cast<const uint8_t*>(saved.pDonnees),
                 static_cast<const uint8_t*>(saved.pDonnees) + saved.nTaille);
  model->nLibere();
  return bytes;
}

// A model frame fills its shape with the frame's background, holds the picture inside its rounded corners and lays
// its outline over what the picture drew: the transparent half of the picture shows the fill, the opaque half the
// picture, the sides the border, and the corners beyond the rounding neither picture nor fill.
TEST_F(ImageOnAWindow, AModelFrameFillsHoldsAndOutlinesThePicture) {
  constexpr COLORREF kBorder = RGB(0, 0, 200);
  constexpr int kRadius = 24, kWidth = 4;
  const std::wstring path = ox::test::WriteTemporaryFile(
      L"ox_image_model.png", ox::host::test::MakePng(40, 40, [](int x, int) { return x < 20 ? 0xFFFF0000u : 0u; }));
  Control design = Picture(L"Model", 20, 20, 80, 80, 3);
  FrameRecord& frame = design.Own<ImagePart>().style.frame.frame;
  frame.kind = static_cast<int32_t>(FrameKind::kModel);
  frame.background = Rgb(0, 160, 0);
  frame.model = RoundedModel(kRadius, kWidth, kBorder);
  ASSERT_FALSE(frame.model.empty());
  OpenWindow& window = OpenWith({std::move(design)}, 140, 140);
  ControlHandle image = window[L"Model"];
  image.Set(Property::kValue, path);
  ASSERT_TRUE(Shows(image, 20, 40, kRed));
  // The whole control, its frame's strips with it.
  const auto shown = ox::test::Capture::Window(image.Hwnd(), false);
  const int side = std::min(shown.Width(), shown.Height()), middle = side / 2;
  const int width = Screen::Scaled(kWidth), radius = Screen::Scaled(kRadius);
  const auto border = [&](POINT p) { return Near(shown.Pixel(p), kBorder, kTolerance); };
  // Across the middle and down it: one band of border from the near edge, as wide as the border, and the border
  // at the far edge.
  for (const bool across : {true, false}) {
    const auto at = [&](int i) { return across ? POINT{i, middle} : POINT{middle, i}; };
    int bands = 0, last = -1;
    for (int i = 0; i < middle; ++i) {
      if (!border(at(i))) continue;
      if (i == 0 || !border(at(i - 1))) ++bands;
      if (bands == 1) last = i;
    }
    EXPECT_EQ(bands, 1) << (across ? "across" : "down") << ": the outline is drawn once, at the control's edges";
    EXPECT_TRUE(border(at(0))) << (across ? "across" : "down");
    EXPECT_NEAR(last + 1, width, 1) << (across ? "across" : "down");
    EXPECT_TRUE(border(at(side - 1))) << (across ? "across" : "down");
  }
  EXPECT_TRUE(Near(shown.Pixel(POINT{width + 1, middle}), kRed, kTolerance)) << "the picture meets the outline";
  EXPECT_TRUE(Near(shown.Pixel(POINT{side / 4, middle}), kRed, kTolerance));
  EXPECT_TRUE(Near(shown.Pixel(POINT{3 * side / 4, middle}), kGreen, kTolerance)) << "the fill behind the picture";
  // Beyond the rounded corners, clear of the outline's half width and a pixel of smoothing: neither picture nor
  // border.
  int outside = 0;
  for (int i = 0; i < radius; ++i)
    for (int j = 0; j < radius; ++j) {
      if (std::hypot(radius - i, radius - j) <= radius + width / 2.0 + 2) continue;
      for (const POINT p :
           {POINT{i, j}, POINT{side - 1 - i, j}, POINT{i, side - 1 - j}, POINT{side - 1 - i, side - 1 - j}})
        if (Near(shown.Pixel(p), kRed, kTolerance) || border(p)) ++outside;
    }
  EXPECT_EQ(outside, 0) << "the corners beyond the rounding show picture or border";
  DeleteFileW(path.c_str());
}

// ---- A round frame painted in part, through a buffer

// Frames drawn in passes, painted again in part: a control that is not quite opaque paints through a buffer, whose
// origin is the corner of the part.
class RoundFrameInPart : public ImageOnAWindow {
 protected:
  // A control wider than tall: its round frame is the circle of the centred square, and the picture drawn alone in
  // the control's ellipse would reach past it on the left and right.
  ControlHandle OpenWide() {
    path_ = ox::test::WriteTemporaryFile(L"ox_image_round_wide.png",
                                         ox::host::test::MakePng(40, 20, [](int, int) { return 0xFFFF0000u; }));
    OpenWindow& window = OpenWith({RoundPicture(L"Wide", 20, 20, 120, 60, 2)}, 200, 140);
    ControlHandle image = window[L"Wide"];
    image.Set(Property::kValue, path_);
    return image;
  }
  void TearDown() override {
    if (!path_.empty()) DeleteFileW(path_.c_str());
    ImageOnAWindow::TearDown();
  }
  std::wstring path_;
};

// Painted again in part, the control draws into a buffer whose origin is the part's corner: the picture stays
// inside the circle there as well, and the ring is drawn.
TEST_F(RoundFrameInPart, ThePictureStaysInsideTheCircleWhenAPartIsPaintedThroughABuffer) {
  ControlHandle image = OpenWide();
  image.Set(Property::kOpacity, 99);
  ASSERT_TRUE(Shows(image, 60, 30, kRed));
  EXPECT_FALSE(Near(PixelAt(image, 6, 30), kRed, kTolerance)) << "whole: outside the circle";
  const RECT part{0, Screen::Scaled(24), Screen::Scaled(48), Screen::Scaled(60)};
  InvalidateRect(image.Hwnd(), &part, FALSE);
  UpdateWindow(image.Hwnd());
  ox::test::PumpPending();
  EXPECT_TRUE(Near(PixelAt(image, 40, 30), kRed, kTolerance)) << std::hex << PixelAt(image, 40, 30);
  EXPECT_FALSE(Near(PixelAt(image, 6, 30), kRed, kTolerance)) << "in part: outside the circle";
}

// A model frame's bottom left corner, painted again in part, shows no picture beyond its rounding.
TEST_F(RoundFrameInPart, AModelFramesCornerStaysClearWhenAPartIsPaintedThroughABuffer) {
  constexpr int kRadius = 24;
  path_ = ox::test::WriteTemporaryFile(L"ox_image_model_part.png",
                                       ox::host::test::MakePng(40, 40, [](int, int) { return 0xFFFF0000u; }));
  Control design = Picture(L"Model", 20, 20, 80, 80, 3);
  FrameRecord& frame = design.Own<ImagePart>().style.frame.frame;
  frame.kind = static_cast<int32_t>(FrameKind::kModel);
  frame.background = Rgb(255, 255, 255);
  frame.model = RoundedModel(kRadius, 1, RGB(0, 0, 200));
  ASSERT_FALSE(frame.model.empty());
  OpenWindow& window = OpenWith({std::move(design)}, 140, 140);
  ControlHandle image = window[L"Model"];
  image.Set(Property::kValue, path_);
  image.Set(Property::kOpacity, 99);
  ASSERT_TRUE(Shows(image, 40, 40, kRed));
  // The picture's pixels in the corner, clear of the outline and a pixel of smoothing.
  const auto pictureBeyondTheRounding = [&] {
    const auto shown = ox::test::Capture::Window(image.Hwnd(), false);
    const int bottom = shown.Height() - 1, radius = Screen::Scaled(kRadius);
    int count = 0;
    for (int i = 0; i < radius; ++i)
      for (int j = 0; j < radius; ++j)
        if (std::hypot(radius - i, radius - j) > radius + 3 &&
            Near(shown.Pixel(POINT{i, bottom - j}), kRed, kTolerance))
          ++count;
    return count;
  };
  EXPECT_EQ(pictureBeyondTheRounding(), 0) << "whole";
  RECT client{};
  GetClientRect(image.Hwnd(), &client);
  const RECT part{0, Screen::Scaled(40), Screen::Scaled(40), client.bottom};
  InvalidateRect(image.Hwnd(), &part, FALSE);
  UpdateWindow(image.Hwnd());
  ox::test::PumpPending();
  EXPECT_TRUE(Shows(image, 20, 60, kRed));
  EXPECT_EQ(pictureBeyondTheRounding(), 0) << "in part";
}

// The first looper's row images, kept for the process.
TEST_F(WarmUp, AFirstLooperWithPicturesInItsRows) {
  const std::wstring path = ox::test::WriteTemporaryFile(
      L"ox_image_round_rows_warm.png", ox::host::test::MakePng(80, 80, [](int, int) { return 0xFFFF0000u; }));
  EXPECT_NE(OpenRoundPicturesInRows(path), nullptr);
  DeleteFileW(path.c_str());
}

// Painted into its looper's rows, with no window of its own, the picture keeps inside its round frame at its place
// in each row. At its own size, larger than the control, it covers the client area up to its bottom right corner,
// which lies outside the ring: nothing of it shows past the ring.
TEST_F(ImageOnAWindow, ARoundFrameHoldsThePictureInsideItsRingInALoopersRows) {
  const std::wstring path = ox::test::WriteTemporaryFile(
      L"ox_image_round_rows.png", ox::host::test::MakePng(80, 80, [](int, int) { return 0xFFFF0000u; }));
  const HWND hWnd = OpenRoundPicturesInRows(path);
  ASSERT_NE(hWnd, nullptr);
  const auto shown = ox::test::Capture::Window(hWnd);
  const int left = Screen::Scaled(kRoundLeft96), side = Screen::Scaled(kRoundSide96);
  // Past the ring's outer edge, with a pixel for its shading and one for the shape's own extra pixel.
  const double beyond = side / 2.0 + 2;
  for (int row = 0; row < kRoundRows; ++row) {
    const int top = Screen::Scaled(kLine96 * row + kRoundTop96);
    int ring = 0, picture = 0, outside = 0;
    for (int i = 0; i < side; ++i) {
      const COLORREF pixel = shown.Pixel(POINT{left + i, top + i});
      if (Near(pixel, RGB(0, 0, 200), kTolerance)) ++ring;
      if (Near(pixel, kRed, kTolerance)) ++picture;
    }
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        if (std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0) > beyond &&
            Near(shown.Pixel(POINT{left + x, top + y}), kRed, kTolerance))
          ++outside;
    EXPECT_GE(ring, 2) << "row " << row << ": the ring crosses the diagonal";
    EXPECT_GE(picture, side / 3) << "row " << row << ": the picture shows inside the ring";
    EXPECT_EQ(outside, 0) << "row " << row << ": the picture shows past the ring";
  }
  ox::test::SaveWindowSheet(hWnd, L"image-round-in-looper-rows");
  DeleteFileW(path.c_str());
}

}  // namespace
}  // namespace ox::authoring
