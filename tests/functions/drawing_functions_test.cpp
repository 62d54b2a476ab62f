// The language's drawing functions on an image control, through the real DLL: the calls are handed over to the
// VM's drawing family, whose stand-in draws through the library's canvas into the control's drawing picture. What
// was drawn shows on screen, over what the control showed, stays when the drawing ends, and goes when the control
// takes a new picture; a control that is no image cannot be drawn on.
#include <gtest/gtest.h>

#include <windows.h>

#include <ox220obj/drawing_canvas.h>
#include <ox220obj/module_object.h>

#include <string>
#include <utility>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "controls/image.h"
#include "host/authoring/running_code_fixture.h"
#include "host/drawing/drawing_fixture.h"
#include "support/bmp_file.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;
using ox::test::Near;

// The library's functions and the drawing family's numbers that it hands them to.
constexpr int32_t kStart = 99, kEnd = 100, kRectangle = 101, kLine = 102, kEllipse = 107, kText = 105;
constexpr int32_t kFamilyDrawingNumberStart = 7;
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 160, 0), kYellow = RGB(255, 255, 0);
constexpr int kTolerance = 24;

uint32_t Green(int, int) { return 0xFF00A000u; }

class DrawingFunctions : public RunningCodeTest {
 protected:
  // An image showing a green picture at its own size, and an edit.
  OpenWindow& OpenCanvas() {
    Control canvas = Image(L"Canvas").At(10, 10, 160, 100);
    canvas.Own<ImagePart>().Mode(1);
    OpenWindow& window =
        Open(Window(L"Drawing").Size(360, 200).Add(std::move(canvas)).Add(Edit(L"Name").At(190, 10, 120, 24)));
    RunIn(window.Hwnd());
    green = ox::test::WriteTemporaryFile(L"ox_drawing_green.png", host::test::MakePng(400, 400, &Green));
    window[L"Canvas"].Set(Property::kValue, green);
    EXPECT_TRUE(Shows(window[L"Canvas"], 80, 50, kGreen));
    return window;
  }
  Argument Target(const ControlHandle& control) {
    return Argument::Object(ReferenceOf(Face(control.Hwnd()))->pclGetElement(), arg::kDrawingTarget);
  }
  static Argument Int(int32_t n) { return Argument::Integer(n); }
  CallResult Draw(int32_t function, std::vector<Argument> arguments) { return functions->Call(function, arguments); }
  // A point of the control in its own pixels: the drawing's coordinates.
  static COLORREF PixelAt(const ControlHandle& control, int x, int y) {
    return ox::test::Capture::Window(control.Hwnd()).Pixel(POINT{x, y});
  }
  static bool Shows(const ControlHandle& control, int x, int y, COLORREF colour) {
    return ox::test::PumpUntil([&] { return Near(PixelAt(control, x, y), colour, kTolerance); });
  }
  std::wstring green;
};

TEST_F(DrawingFunctions, WhatIsDrawnOnAnImageShowsOverItsPictureAndStaysWhenTheDrawingEnds) {
  OpenWindow& window = OpenCanvas();
  ControlHandle canvas = window[L"Canvas"];

  const CallResult started = Draw(kStart, {Target(canvas)});
  EXPECT_EQ(started.status, 1);
  EXPECT_EQ(started.number, kFamilyDrawingNumberStart);
  ASSERT_TRUE(started.carriedOut);
  EXPECT_EQ(started.integer, 1);

  ASSERT_TRUE(Draw(kRectangle, {Int(10), Int(10), Int(50), Int(40), Int(kRed), Int(kBlue)}).carriedOut);
  EXPECT_TRUE(Shows(canvas, 30, 25, kRed));
  EXPECT_TRUE(Shows(canvas, 10, 25, kBlue));  // its outline
  Draw(kLine, {Int(60), Int(70), Int(140), Int(70), Int(kBlue), Int(3)});
  EXPECT_TRUE(Shows(canvas, 100, 70, kBlue));
  Draw(kEllipse, {Int(100), Int(10), Int(150), Int(50), Int(kYellow)});
  EXPECT_TRUE(Shows(canvas, 125, 30, kYellow));
  Draw(kText, {Int(12), Int(80), Argument::Text(L"WWWW")});
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    for (int x = 12; x < 40; ++x)
      if (Near(PixelAt(canvas, x, 86), RGB(0, 0, 0), 96)) return true;
    return false;
  })) << "no dark pixel of the text";
  // Around what was drawn, the control's picture as it showed.
  EXPECT_TRUE(Shows(canvas, 80, 30, kGreen));

  ASSERT_TRUE(Draw(kEnd, {}).carriedOut);
  EXPECT_TRUE(Shows(canvas, 30, 25, kRed));
  EXPECT_TRUE(Shows(canvas, 100, 70, kBlue));
  // It is still there once the whole window was painted again.
  RedrawWindow(window.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_TRUE(Shows(canvas, 30, 25, kRed));

  // A new picture ends the drawing picture: the control shows its picture alone.
  canvas.Set(Property::kValue, green);
  EXPECT_TRUE(Shows(canvas, 30, 25, kGreen));
  EXPECT_TRUE(Shows(canvas, 100, 70, kGreen));
}

TEST_F(DrawingFunctions, ADrawingGoesOnWhereTheLastOneStoppedAndABurstShowsWhole) {
  OpenWindow& window = OpenCanvas();
  ControlHandle canvas = window[L"Canvas"];
  ASSERT_EQ(Draw(kStart, {Target(canvas)}).integer, 1);
  Draw(kRectangle, {Int(0), Int(0), Int(20), Int(20), Int(kRed), Int(kRed)});
  Draw(kEnd, {});
  // A second drawing keeps the first one's shapes; thirty in a row repaint as one.
  ASSERT_EQ(Draw(kStart, {Target(canvas)}).integer, 1);
  for (int k = 0; k < 30; ++k) Draw(kRectangle, {Int(4 * k), Int(60), Int(4 * k + 4), Int(90), Int(kBlue), Int(kBlue)});
  Draw(kEnd, {});
  EXPECT_TRUE(Shows(canvas, 10, 10, kRed));
  for (int x : {2, 60, 118}) EXPECT_TRUE(Shows(canvas, x, 75, kBlue)) << x;
  EXPECT_TRUE(Shows(canvas, 140, 75, kGreen));
}

// A window that closes while its image is drawn on ends the drawing: the canvas lets the control go with it.
TEST_F(DrawingFunctions, ClosingTheWindowEndsTheDrawingOnItsImage) {
  OpenWindow& window = OpenCanvas();
  auto* canvas = static_cast<IOXCanevasDessin*>(TheHost().Module()->pclGetServiceContexte());
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(Draw(kStart, {Target(window[L"Canvas"])}).integer, 1);
  Draw(kRectangle, {Int(10), Int(10), Int(50), Int(40), Int(kRed), Int(kBlue)});
  EXPECT_TRUE(canvas->bEstValide());
  // The test's own references to the window's controls go first, as the application's would.
  for (void* face : std::exchange(faces, {})) TheHost().Module()->LibereObjet(face);
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  EXPECT_FALSE(canvas->bEstValide());
  // Drawing goes on with nothing to draw on.
  Draw(kRectangle, {Int(0), Int(0), Int(20), Int(20), Int(kRed), Int(kRed)});
  Draw(kEnd, {});
}

TEST_F(DrawingFunctions, AControlThatIsNoImageCannotBeDrawnOn) {
  OpenWindow& window = OpenCanvas();
  const CallResult refused = Draw(kStart, {Target(window[L"Name"])});
  ASSERT_TRUE(refused.carriedOut);
  EXPECT_EQ(refused.integer, 0);
  // With nothing to draw on, a shape draws nothing anywhere.
  Draw(kRectangle, {Int(0), Int(0), Int(150), Int(90), Int(kRed), Int(kRed)});
  EXPECT_TRUE(Shows(window[L"Canvas"], 30, 25, kGreen));
  Draw(kEnd, {});
}

}  // namespace
}  // namespace ox::authoring
