// Windows authored in code, served by name by the stand-in VM and opened through the library's exports: what they
// show, and their controls' events through real input.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include <ox220obj/procedure_call.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_window_object.h>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/holders.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The tests author windows in code, have the host serve them, and then drive them with the real
// mouse, `SetWindowPos` or the VM-side interfaces. What comes back is read from the screen, the
// native window, the controls' properties and the host's records. Since messages must be
// dispatched before a window paints or raises events, a result that takes time is awaited with
// `PumpUntil`; `PumpFor` gives a fixed time to something that must not happen. Windows opened
// through `Open` are owned by the fixture, so references to them stay valid in event code until
// `TearDown` has closed them.
class Opening : public AuthoredWindowTest {
 protected:
  // Destroyed with the fixture object, thus after `TearDown` has closed the windows.
  ox::test::Mouse mouse;
};

TEST_F(Opening, AWindowShowsCentredWithItsTitleClientSizeAndColour) {
  constexpr uint32_t kBlue = Rgb(10, 120, 200);
  OpenWindow& window = Open(Window(L"Plain").Title(L"A plain window").Size(300, 200).Background(kBlue));
  const HWND native = window.Hwnd();
  ASSERT_NE(native, nullptr);
  wchar_t title[64] = {};
  GetWindowTextW(native, title, 64);
  EXPECT_STREQ(title, L"A plain window");
  RECT client{};
  GetClientRect(native, &client);
  // A design counts in pixels at 96 DPI, so the expected client area is scaled: at 120 DPI, 300 by
  // 200 becomes 375 by 250.
  const int dpi = GetDeviceCaps(ox::WindowDc(nullptr).get(), LOGPIXELSX);
  EXPECT_EQ(client.right, MulDiv(300, dpi, 96));
  EXPECT_EQ(client.bottom, MulDiv(200, dpi, 96));
  RECT outer{}, work{};
  GetWindowRect(native, &outer);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // Centred on the work area, to the whole pixel.
  const LONG left = work.left + (work.right - work.left - (outer.right - outer.left)) / 2;
  const LONG top = work.top + (work.bottom - work.top - (outer.bottom - outer.top)) / 2;
  // The halving drops the odd pixel: a work area 1041 high and a window 240 high give 801 / 2 =
  // 400. One pixel either way is therefore accepted.
  EXPECT_NEAR(outer.left, left, 1);
  EXPECT_NEAR(outer.top, top, 1);
  POINT middle{client.right / 2, client.bottom / 2};
  ClientToScreen(native, &middle);
  // The pixel is read from the screen, not from the window, so it turns blue only after the window
  // has painted; the point had to be converted to screen coordinates first.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ox::test::Screen::Pixel(middle) == kBlue; }));
}

// The name was never registered, so the failure must come back in the record: not opened, an error
// number, and a message that names the window.
TEST_F(Opening, AnUnknownNameIsReportedInTheResultRecord) {
  const OpenResult result = TheHost().TryOpen(L"NoSuchWindow");
  EXPECT_FALSE(result.opened);
  EXPECT_NE(result.error.number, 0u);
  EXPECT_NE(result.error.message.find(L"NoSuchWindow"), std::wstring::npos)
      << std::string(result.error.message.begin(), result.error.message.end());
  // The last request must be the failed one. The check for an empty list comes first because
  // `back()` on an empty vector is undefined.
  const auto requests = host::DescriptionRequests();
  ASSERT_FALSE(requests.empty());
  EXPECT_FALSE(requests.back().found);
}

TEST_F(Opening, ARealClickRaisesOneClickWhoseCodeChangesALabelOnScreen) {
  OpenWindow& window = Open(Window(L"Order")
                                .Size(320, 120)
                                .Background(Rgb(255, 255, 255))
                                .Add(Label(L"Status").Caption(L"Waiting").At(16, 16, 200, 24))
                                .Add(Button(L"Send").Caption(L"&Send").At(16, 56, 96, 28)));
  ControlHandle send = window[L"Send"];
  ControlHandle status = window[L"Status"];
  const RECT label = status.ScreenRect();
  // Waits until at least one pixel of the label is no longer white. At 96 DPI the label has 200 *
  // 24 = 4800 pixels, and a count of 4800 means that no text is drawn yet. Without this wait,
  // `before` could be a blank label, and the first text to appear would pass for the change made
  // by the click.
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    return ox::test::Capture::Screen(label).Count({0, 0, label.right - label.left, label.bottom - label.top},
                                                  Rgb(255, 255, 255)) <
           (label.right - label.left) * (label.bottom - label.top);
  })) << "the label shows its text";
  const ox::test::Capture before = ox::test::Capture::Screen(label);
  // The code looks the label up when the click arrives. Capturing by reference works because the
  // fixture keeps the window until after the test body.
  send.On(Event::kClick, [&] { window[L"Status"].Set(Property::kCaption, L"Sent to the kitchen"); });

  mouse.Click(send.Centre());
  // On failure the message lists the numbers of the events that were recorded, which tells a click
  // that never arrived from one whose code had no effect.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return status.Text(Property::kCaption) == L"Sent to the kitchen"; })) << [] {
    std::string raised;
    for (const auto& e : host::RaisedEvents()) raised += std::to_string(e.event) + " ";
    return raised;
  }();
  EXPECT_EQ(Count(send.Identifier(), Event::kClick), 1u);
  const RECT whole{0, 0, label.right - label.left, label.bottom - label.top};
  // The property can hold the new text before the label is repainted, so the pixels are awaited
  // separately. `whole` starts at 0, 0 because a capture is addressed from its own corner.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !ox::test::Capture::Screen(label).SameAs(whole, before, {0, 0}); }))
      << "the new text is on screen";
}

TEST_F(Opening, AWindowWithoutCaptionTakesItsTitleFromItsTitleLabel) {
  constexpr int32_t kWithoutCaption = 2;
  Window design(L"Receipt");
  design.Size(260, 100).Add(Label(L"RADTITRE").Caption(L"Receipt").At(0, 0, 260, 24));
  // The frame is set on the record directly, and before `Open`, which takes the finished design.
  design.Record().frame = kWithoutCaption;
  OpenWindow& window = Open(design);
  window[L"RADTITRE"].Set(Property::kCaption, L"Receipt 42");
  wchar_t title[64] = {};
  // `title` lives outside the lambda so that the failure message can show the last title read.
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    GetWindowTextW(window.Hwnd(), title, 64);
    return std::wstring(title) == L"Receipt 42";
  })) << "the window's title is still \""
      << std::string(title, title + wcslen(title)) << "\"";
  EXPECT_EQ(window[L"RADTITRE"].Text(Property::kCaption), L"Receipt 42");
}

TEST_F(Opening, PressingThenDraggingOutBeforeTheReleaseRaisesNoClick) {
  OpenWindow& window = Open(Window(L"Drag").Size(320, 120).Add(Button(L"Send").Caption(L"Send").At(16, 16, 96, 28)));
  ControlHandle send = window[L"Send"];
  const RECT button = send.ScreenRect();
  mouse.Press(send.Centre());
  // The release lands 60 pixels right of the button and 40 below it, so press and release do not
  // meet on the same control.
  mouse.MoveTo({button.right + 60, button.bottom + 40});
  mouse.Release({button.right + 60, button.bottom + 40});
  // An absent event cannot be awaited: the fixed 200 ms let a late click be recorded before the
  // count is taken.
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(Count(send.Identifier(), Event::kClick), 0u);
}

TEST_F(Opening, AnAuthoredButtonLooksDifferentNormalHoveredPressedAndGreyed) {
  // The first button takes the focus and the default look, so the second one shows the plain states.
  OpenWindow& window = Open(Window(L"Looks")
                                .Size(240, 100)
                                .Add(Button(L"Other").Caption(L"Other").At(16, 56, 96, 28))
                                .Add(Button(L"Send").Caption(L"Send").At(16, 16, 96, 28)));
  ControlHandle send = window[L"Send"];
  const RECT face = send.ScreenRect();
  const RECT all{0, 0, face.right - face.left, face.bottom - face.top};
  // Off both buttons but still over the window: at 96 DPI Send covers x 16 to 112 and y 16 to 44,
  // so this is client point 152, 74, to the right of Other as well.
  const POINT outside{face.right + 40, face.bottom + 30};
  // Each look is taken once the screen has settled on it.
  auto settled = [&](const wchar_t* name) {
    // Captures the button again and again until two successive captures are equal, which lets a
    // transition finish. If that does not happen within 500 ms, the latest capture is used all the
    // same.
    ox::test::Capture look = ox::test::Capture::Screen(face);
    ox::test::PumpUntil(
        [&] {
          ox::test::Capture again = ox::test::Capture::Screen(face);
          const bool same = again.SameAs(all, look, {0, 0});
          // Kept even when it differs, so that the next round compares with the newest look and
          // not with the first one.
          look = again;
          return same;
        },
        std::chrono::milliseconds(500));
    ox::test::SaveScreenSheet(face, name);  // with OX_SHEET_DIR, to be looked at
    return look;
  };
  mouse.MoveTo(outside);
  const ox::test::Capture normal = settled(L"authored_normal");
  mouse.MoveTo(send.Centre());
  const ox::test::Capture hovered = settled(L"authored_hovered");
  mouse.Press(send.Centre());
  const ox::test::Capture pressed = settled(L"authored_pressed");
  // Releasing outside ends the press without a click, which the count at the end of the test
  // relies on. Only then is the button greyed, so that the greyed look is not mixed with the
  // pressed one.
  mouse.Release(outside);
  send.Set(Property::kState, 4);  // greyed
  const ox::test::Capture greyed = settled(L"authored_greyed");

  EXPECT_FALSE(normal.SameAs(all, hovered, {0, 0})) << "hovered";
  EXPECT_FALSE(normal.SameAs(all, pressed, {0, 0})) << "pressed";
  EXPECT_FALSE(hovered.SameAs(all, pressed, {0, 0})) << "hovered and pressed";
  EXPECT_FALSE(normal.SameAs(all, greyed, {0, 0})) << "greyed";
  EXPECT_EQ(Count(send.Identifier(), Event::kClick), 0u);
}

TEST_F(Opening, WideningMovesARightAnchoredControlByTheChangeAndShrinkingRestoresIt) {
  OpenWindow& window = Open(Window(L"Anchors")
                                .Size(300, 150)
                                .Add(Button(L"Go").Caption(L"Go").At(200, 100, 80, 28).AnchorRight())
                                .Add(Button(L"Stay").Caption(L"Stay").At(16, 100, 80, 28)));
  const HWND native = window.Hwnd();
  // Measures from the client area's corner, so the result depends on the layout alone and not on
  // where the window stands on the screen.
  auto leftOf = [&](const wchar_t* name) {
    RECT rect = window[name].ScreenRect();
    POINT corner{rect.left, rect.top};
    ScreenToClient(native, &corner);
    return corner.x;
  };
  const int32_t go = leftOf(L"Go");
  const int32_t stay = leftOf(L"Stay");
  RECT outer{};
  GetWindowRect(native, &outer);
  // `SWP_NOMOVE` makes the two zeros count for nothing; only the width changes. The 100 are real
  // pixels, not scaled ones: at 96 DPI Go moves from 200 to 300 while Stay remains at 16.
  SetWindowPos(native, nullptr, 0, 0, outer.right - outer.left + 100, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return leftOf(L"Go") == go + 100; })) << leftOf(L"Go") << " from " << go;
  // Read after Go has moved, when the new layout has been applied; earlier, an unchanged position
  // would prove nothing.
  EXPECT_EQ(leftOf(L"Stay"), stay);
  SetWindowPos(native, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return leftOf(L"Go") == go; }));
}

TEST_F(Opening, EachWindowHasItsObjectInTheVmUntilItCloses) {
  // Drops the records of earlier windows, so that the one record expected below is this window's.
  host::ClearWindowObjects();
  OpenWindow& window = Open(Window(L"Bound").Size(200, 100));
  auto records = host::WindowObjects();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].window, L"Bound");
  EXPECT_TRUE(records[0].bound);
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  // The first list was taken while the window was open, so it is fetched again. Comparing with a
  // one-element vector also demands that the end was reported once, not twice.
  records = host::WindowObjects();
  EXPECT_EQ(records[0].endCodes, std::vector<int32_t>{kWindowObjectReleased});
  EXPECT_TRUE(records[0].released);
}

TEST_F(Opening, AWindowClosedByItsOwnInitialisationCodeNeitherCrashesNorLeaks) {
  Window design(L"Brief");
  design.Size(200, 100).Add(Label(L"Note").Caption(L"Gone at once").At(8, 8, 150, 20));
  bool ran = false;
  design.On(Event::kInitialise, [&] {
    ran = true;
    // `TryOpen` has not returned yet, so there is no handle to close; the window is reached by its
    // name instead.
    OpenWindow(TheHost(), L"Brief").Close();
  });
  TheHost().Register(design);
  TheHost().TryOpen(L"Brief");  // opened or not: the window is gone either way
  EXPECT_TRUE(ran);
  // This window was not opened through `Open`, so the fixture will not close it and the test
  // itself must see it gone.
  EXPECT_TRUE(ox::test::PumpUntil([] { return !OpenWindow(TheHost(), L"Brief").IsOpen(); }));
}

TEST_F(Opening, ClickCodeMayCloseItsOwnWindow) {
  OpenWindow& window =
      Open(Window(L"Closing").Size(240, 100).Add(Button(L"Close").Caption(L"Close").At(16, 16, 96, 28)));
  // The close is asked for while the button's own click is still being handled. `TearDown` later
  // calls `Close` on this window again, although it is closed by then.
  window[L"Close"].On(Event::kClick, [&window] { window.Close(); });
  mouse.Click(window[L"Close"].Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

// An internal window is served by name as one, and never as an ordinary window; its procedures are C++ code that
// the library finds and runs through the window's object, as it does for a window that it opened.
TEST_F(Opening, AnInternalWindowIsServedAsOneAndRunsItsProceduresByName) {
  std::vector<std::wstring> seen;
  TheHost().Register(Window(L"FI_Tools")
                         .Internal()
                         .Size(200, 32)
                         .Add(Button(L"Bold").At(4, 4, 60, 24))
                         .Procedure(L"Refresh", [&](const std::vector<std::wstring>& arguments) {
                           seen = arguments;
                           return 7;
                         }));
  host::HostBuffer internal;
  // A null result means that the description was found and written to the buffer. The name was
  // registered as `FI_Tools`, so case does not matter here; asking for the same name as an
  // ordinary window must give an error instead.
  EXPECT_EQ(host::Runtime()->pclChercheDescriptionSecours(0, L"fi_tools", &internal, host::kInternalWindow, 0),
            nullptr);
  EXPECT_GT(internal.nTaille, 0u);
  host::HostBuffer ordinary;
  EXPECT_NE(host::Runtime()->pclChercheDescriptionSecours(0, L"FI_Tools", &ordinary, host::kOrdinaryWindow, 0),
            nullptr);

  IObjetFenetreVM* object = host::Runtime()->pclCreeObjetFenetre(L"FI_Tools", 0, 0, 0);
  ASSERT_NE(object, nullptr);
  // The request begins with its own size. `REFRESH` must find the procedure registered as
  // `Refresh`, while an unregistered name gives null.
  const DemandeProcedureFenetre request{sizeof(DemandeProcedureFenetre), L"REFRESH", nullptr, 0, 0};
  ISourceProcedureVM* procedure = object->pclChercheProcedure(&request);
  ASSERT_NE(procedure, nullptr);
  const DemandeProcedureFenetre unknown{sizeof(DemandeProcedureFenetre), L"Other", nullptr, 0, 0};
  EXPECT_EQ(object->pclChercheProcedure(&unknown), nullptr);
  IAppelVM* call = procedure->pclCreeAppel(nullptr);
  ASSERT_NE(call, nullptr);
  // Arguments are passed in the order they are added, and their number is given again to
  // `nExecute`. The procedure receives them as text: the integer 3 arrives as `3`.
  call->bAjouteEntier(3, 0);
  call->bAjouteTexte(L"bold", nullptr);
  EXPECT_EQ(call->nExecute(procedure, 2, nullptr, 0), 7);
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"3", L"bold"}));
  EXPECT_EQ(host::WindowProcedureRuns(L"fi_tools", L"refresh"), 1);
  // Each object obtained here is released by the test, in the reverse order of creation.
  call->Libere();
  procedure->Libere();
  object->nLibere();
}

}  // namespace
}  // namespace ox::authoring
