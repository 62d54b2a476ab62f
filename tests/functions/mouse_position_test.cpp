// The mouse position of the running event in its four coordinate systems, read by a button's code that a real
// click runs, through the function table.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <optional>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/image.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

// Numbers in the function table, passed to functions->Call: one answers the horizontal position,
// the other the vertical, both with the same optional mode argument.
constexpr int32_t kMouseX = 137, kMouseY = 138;
constexpr uint32_t kInvalidValue = 10042;

// What the button's code read while the click ran.
struct Reading {
  CallResult defaultX, defaultY;  // no mode: the control's client area
  CallResult screenX, screenY, windowX, windowY, imageX, unknownMode;
};

class MousePosition : public RunningCodeTest {};

TEST_F(MousePosition, TheClickThatRunsTheCodeIsPlacedInEachCoordinateSystem) {
  Control print = Button(L"Print").Caption(L"Print").At(40, 30, 120, 40);
  // Stays empty until the button's code has run, so it also serves as the signal that the wait
  // below tests.
  std::optional<Reading> reading;
  // The code is attached through the identifier while print still holds the control; Add later
  // moves the control into the window.
  host::SetEventCode(print.Identifier(), static_cast<int32_t>(Event::kClick), [&] {
    Reading r;
    r.defaultX = functions->Call(kMouseX);
    r.defaultY = functions->Call(kMouseY);
    r.screenX = functions->Call(kMouseX, {Argument::Integer(1)});
    r.screenY = functions->Call(kMouseY, {Argument::Integer(1)});
    r.windowX = functions->Call(kMouseX, {Argument::Integer(0)});
    r.windowY = functions->Call(kMouseY, {Argument::Integer(0)});
    r.imageX = functions->Call(kMouseX, {Argument::Integer(3)});  // not an image control
    r.unknownMode = functions->Call(kMouseY, {Argument::Integer(7)});
    // Assigned last, so a reading that has a value is a complete one.
    reading = r;
  });
  OpenWindow& window = Open(Window(L"Orders").Size(360, 200).Add(std::move(print)));
  const HWND button = window[L"Print"].Hwnd();
  // Must come before the click: without a running object the functions answer -1 instead of a
  // position.
  host::SetRunningObject(Face(button));

  POINT click{25, 12};
  // Converts in place: from here on click holds screen coordinates, which mode 1 must answer,
  // while the default mode must still answer 25 and 12.
  ClientToScreen(button, &click);
  ox::test::Mouse().Click(click);
  // The click is handled only while messages are pumped. The assertion ends the test before an
  // empty reading could be dereferenced.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return reading.has_value(); }));

  EXPECT_EQ(reading->defaultX.integer, 25);
  EXPECT_EQ(reading->defaultY.integer, 12);
  EXPECT_EQ(reading->screenX.integer, click.x);
  EXPECT_EQ(reading->screenY.integer, click.y);
  POINT inWindow = click;
  ScreenToClient(window.Hwnd(), &inWindow);
  EXPECT_EQ(reading->windowX.integer, inWindow.x);
  EXPECT_EQ(reading->windowY.integer, inWindow.y);
  for (const CallResult* r : {&reading->defaultX, &reading->screenY, &reading->windowX, &reading->imageX})
    EXPECT_FALSE(r->Failed());
  // Both cases answer -1, so the number alone does not tell them apart: mode 3 on a button is no
  // failure, while the unknown mode 7 also carries an error.
  EXPECT_EQ(reading->imageX.integer, -1);
  EXPECT_EQ(reading->unknownMode.integer, -1);
  EXPECT_EQ(reading->unknownMode.error.number, kInvalidValue);
}

// The code that the mouse's leaving an image runs has no mouse message of its own: it reads the last point that
// the image's window received.
TEST_F(MousePosition, AnImagesCodeReadsTheLastPointThatTheImageReceived) {
  Control photo = Image(L"Photo").At(40, 30, 120, 80);
  photo.Own<ImagePart>();
  std::optional<CallResult> x, y;
  host::SetEventCode(photo.Identifier(), static_cast<int32_t>(Event::kHoverLeave), [&] {
    x = functions->Call(kMouseX);
    y = functions->Call(kMouseY);
  });
  OpenWindow& window = Open(Window(L"Orders").Size(360, 200).Add(std::move(photo)));
  const HWND image = window[L"Photo"].Hwnd();
  host::SetRunningObject(Face(image));
  ox::test::Mouse mouse;
  POINT inside{30, 20};
  ClientToScreen(image, &inside);
  mouse.MoveTo(inside);
  // Lets the image receive the move at (30, 20) before the pointer goes on. Windows merges pending
  // mouse moves, so without this pause the image might never see that point.
  ox::test::PumpFor(std::chrono::milliseconds(100));
  POINT outside{300, 170};
  ClientToScreen(window.Hwnd(), &outside);
  mouse.MoveTo(outside);
  // Waiting for x is enough, since the same run of the code sets y right after it.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return x.has_value(); }));
  EXPECT_EQ(x->integer, 30);
  EXPECT_EQ(y->integer, 20);
}

TEST_F(MousePosition, WithoutARunningControlThereIsNoPosition) {
  host::SetRunningObject(nullptr);
  for (int32_t function : {kMouseX, kMouseY}) {
    // No argument and then the screen mode: even a screen position, which needs no control to be
    // measured from, is answered with -1 and no error.
    for (const std::vector<Argument>& arguments : {std::vector<Argument>{}, {Argument::Integer(1)}}) {
      const CallResult result = functions->Call(function, arguments);
      EXPECT_FALSE(result.Failed());
      EXPECT_EQ(result.integer, -1);
    }
  }
}

}  // namespace
}  // namespace ox::authoring
