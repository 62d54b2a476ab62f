// The status bar's messages, panes and gauge through the function table, on the window whose code runs.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kStatusMessage = 14, kGauge = 76, kStatusPane = 242;
constexpr uint32_t kOptionalInteger = arg::kOptional | arg::kInteger, kOptionalText = arg::kOptional | arg::kText,
                   kReference = arg::kControlReference;

// The content defaults to 0; in the window that these tests open, the pane "Messages" alone gets
// another value, 2.
StatusPaneRecord Pane(const wchar_t* name, int32_t width, int32_t content = 0) {
  StatusPaneRecord pane;
  pane.name = name;
  pane.width = width;
  pane.content = content;
  return pane;
}

// The gauge's native window when it shows in the window's status bar, else null.
HWND GaugeWindow(HWND window) {
  struct Search {
    HWND found = nullptr;
  } search;
  // The enumeration also reaches children of children, so the gauge is found however deep it sits.
  // The callback returns TRUE even after a match, so the walk runs to its end, and the result
  // travels out through the address of search.
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) WINAPI -> BOOL {
        IModuleOX* module = TheHost().Module();
        void* face = reinterpret_cast<void*>(module->nAppelChampFenetre(child));
        if (face == nullptr) return TRUE;
        // The control reference interface lies one pointer's size past the start of the face, so
        // the address is moved by that much before the cast.
        auto* common = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(face) + sizeof(void*));
        const wchar_t* name = common->pszGetNom();
        if (name != nullptr && wcscmp(name, L"_StatusGauge") == 0 && IsWindowVisible(child))
          reinterpret_cast<Search*>(data)->found = child;
        // Every face obtained above is released here, match or not. The name is compared before
        // this, while the face is still held.
        module->LibereObjet(face);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}
// A gauge that exists but is hidden counts as not showing, because GaugeWindow accepts visible
// windows only.
bool GaugeShows(HWND window) { return GaugeWindow(window) != nullptr; }

class StatusFunctions : public RunningCodeTest {
 protected:
  OpenWindow& OpenOrders() {
    OpenWindow& window =
        Open(Window(L"Orders").Size(420, 160).StatusBar({Pane(L"Messages", 200, 2), Pane(L"Count", 80)}));
    RunIn(window.Hwnd());
    return window;
  }
  // Finds the pane by its name within the window and reads a property as text, so widths and
  // colours are compared as strings such as L"50". The gauge's own text is read the same way,
  // under the name _StatusGaugeText.
  std::wstring PaneText(OpenWindow& window, const wchar_t* pane, Property property = Property::kCaption) {
    return ControlHandle(TheHost(), window.Name(), pane, 0).Text(property);
  }
};

// The first status bar and gauge of the process fill process-wide caches.
class WarmUp : public StatusFunctions {};
// It expects nothing of the results: it shows a message, starts the gauge and ends it, once each.
// Its suite is defined before the StatusFunctions tests, so by default it runs ahead of them.
TEST_F(WarmUp, AStatusBarShowsAMessageAndAGauge) {
  OpenOrders();
  functions->Call(kStatusMessage, {Argument::Text(L"Warm", arg::kOptional | arg::kTextValue)});
  functions->Call(kGauge, {Argument::Integer(1, kOptionalInteger), Argument::Integer(2)});
  functions->Call(kGauge);
}

TEST_F(StatusFunctions, AMessageGoesToTheMessagePaneAndAReferenceToNoPaneIsAnError) {
  OpenWindow& window = OpenOrders();
  EXPECT_FALSE(functions->Call(kStatusMessage, {Argument::Text(L"Saved", arg::kOptional | arg::kTextValue)}).Failed());
  EXPECT_EQ(PaneText(window, L"Messages"), L"Saved");
  // Called without arguments, the function empties the message pane.
  functions->Call(kStatusMessage);
  EXPECT_EQ(PaneText(window, L"Messages"), L"");

  // A reference to nothing names no pane.
  const CallResult none =
      functions->CallSyntax(kStatusMessage, 3, {Argument::Object(nullptr, kReference), Argument::Text(L"12")});
  EXPECT_EQ(none.error.number, 10127u);
}

TEST_F(StatusFunctions, APaneIsAddedWithItsWidthOrGetsTheNewWidth) {
  OpenWindow& window = OpenOrders();
  EXPECT_FALSE(functions->Call(kStatusPane, {Argument::Text(L"Added", kOptionalText)}).Failed());
  // No width was given, so the new pane gets 50.
  EXPECT_EQ(PaneText(window, L"Added", Property::kWidth), L"50");
  functions->Call(kStatusPane, {Argument::Text(L"Count", kOptionalText), Argument::Integer(120)});
  EXPECT_EQ(PaneText(window, L"Count", Property::kWidth), L"120");
  // The third argument sets the background colour, and the width given with it still applies: the
  // pane goes from 120 to 90.
  functions->Call(kStatusPane,
                  {Argument::Text(L"Count", kOptionalText), Argument::Integer(90), Argument::Integer(0x0000FF)});
  EXPECT_EQ(PaneText(window, L"Count", Property::kWidth), L"90");
  EXPECT_EQ(PaneText(window, L"Count", Property::kBackgroundColour), std::to_wstring(0x0000FF));
}

TEST_F(StatusFunctions, TheGaugeShowsForEverySyntaxAndGoesWithTheMessagePaneBack) {
  OpenWindow& window = OpenOrders();
  const Argument value = Argument::Integer(1, kOptionalInteger);
  // The position in this list decides the syntax: entry 0 is called as syntax 2 and entry 8 as
  // syntax 10, so a row inserted or moved changes what is tested. Maximums of 0 and -4 are
  // included because the gauge must show for them as well. The last row leaves the gauge at 1 of 4
  // in green, which the pixel checks below rely on.
  const std::vector<std::vector<Argument>> calls = {
      {value},
      {value, Argument::Integer(3)},
      {value, Argument::Integer(0), Argument::Text(L"Half")},
      {value, Argument::Integer(-4), Argument::Text(L""), Argument::Integer(0x00FF00)},
      {value, Argument::Integer(4), Argument::Text(L""), Argument::Integer(0x00FF00), Argument::Integer(77)},
      {value, Argument::Text(L"Sending"), Argument::Integer(0x00FF00)},
      {value, Argument::Text(L"Sending"), Argument::Integer(0x00FF00), Argument::Integer(77)},
      {value, Argument::Integer(4), Argument::Integer(0x00FF00)},
      {value, Argument::Integer(4), Argument::Integer(0x00FF00), Argument::Integer(77)},
  };
  for (size_t syntax = 0; syntax < calls.size(); ++syntax) {
    EXPECT_FALSE(functions->CallSyntax(kGauge, static_cast<int32_t>(syntax) + 2, calls[syntax]).Failed());
    EXPECT_TRUE(GaugeShows(window.Hwnd())) << "syntax " << syntax + 2;
  }
  RECT whole{};
  GetWindowRect(window.Hwnd(), &whole);
  // Pending paint messages are handled before the picture is taken.
  ox::test::PumpPending();
  ox::test::SaveScreenSheet(whole, L"status_gauge");
  // The green bar fills its frame from near the top to near the bottom, whose outline stays round it.
  const HWND gauge = GaugeWindow(window.Hwnd());
  ASSERT_NE(gauge, nullptr);
  const ox::test::Capture shot = ox::test::Capture::Window(gauge, false);
  const int h = shot.Height();
  // With at least 12 rows, the samples at a quarter, half and three quarters stay clear of the
  // outline: for 12 they are rows 3, 6 and 9.
  ASSERT_GE(h, 12);
  for (int y : {h / 4, h / 2, 3 * h / 4})
    EXPECT_EQ(shot.Pixel(POINT{6, y}), RGB(0, 255, 0)) << "row " << y << " of " << h;
  EXPECT_NE(shot.Pixel(POINT{6, 0}), RGB(0, 255, 0));
  // At 1 of 4 the bar ends well short of the right edge, so the last column must not be green.
  EXPECT_NE(shot.Pixel(POINT{shot.Width() - 1, h / 2}), RGB(0, 255, 0));
  functions->Call(kGauge);
  EXPECT_FALSE(GaugeShows(window.Hwnd()));
  EXPECT_FALSE(functions->Call(kStatusMessage, {Argument::Text(L"Done", arg::kOptional | arg::kTextValue)}).Failed());
  EXPECT_EQ(PaneText(window, L"Messages"), L"Done");
  ox::test::PumpPending();
  ox::test::SaveScreenSheet(whole, L"status_gauge_restored");
}

TEST_F(StatusFunctions, EndingTheGaugeShowsTheWindowsMessageAgain) {
  OpenWindow& window = OpenOrders();
  // The message is set before the gauge starts and never again, so the text read at the end can
  // only be the one that the gauge had replaced.
  functions->Call(kStatusMessage, {Argument::Text(L"Sending orders", arg::kOptional | arg::kTextValue)});
  functions->Call(kGauge, {Argument::Integer(1, kOptionalInteger), Argument::Integer(3)});
  ASSERT_TRUE(GaugeShows(window.Hwnd()));
  functions->Call(kGauge);
  EXPECT_FALSE(GaugeShows(window.Hwnd()));
  EXPECT_EQ(PaneText(window, L"Messages"), L"Sending orders");
}

TEST_F(StatusFunctions, WithoutATextTheGaugeShowsItsTruncatedPercentage) {
  OpenWindow& window = OpenOrders();
  // The percentage is cut, not rounded: 2 of 3 is 66.67 and shows as 66. It is held between 0 and
  // 100, so 150 of 100 gives 100 and -5 of 100 gives 0. A maximum of 0 shows 100 % instead of
  // failing on the division.
  const struct {
    int32_t value, maximum;
    const wchar_t* text;
  } cases[] = {{1, 3, L"33 %"}, {2, 3, L"66 %"}, {150, 100, L"100 %"}, {-5, 100, L"0 %"}, {1, 0, L"100 %"}};
  // All cases run on one window without ending the gauge between them, so each call must also
  // replace the text of the call before.
  for (const auto& c : cases) {
    EXPECT_FALSE(
        functions->Call(kGauge, {Argument::Integer(c.value, kOptionalInteger), Argument::Integer(c.maximum)}).Failed());
    EXPECT_EQ(PaneText(window, L"_StatusGaugeText"), c.text) << c.value << " of " << c.maximum;
  }
  // A text of the program's own is shown as typed, percent signs and all.
  functions->Call(kGauge,
                  {Argument::Integer(1, kOptionalInteger), Argument::Integer(3), Argument::Text(L"[%d %s] 5%")});
  EXPECT_EQ(PaneText(window, L"_StatusGaugeText"), L"[%d %s] 5%");
}

TEST_F(StatusFunctions, WithoutAWindowNothingHappensAndNothingFails) {
  // This test opens no window, and clearing the running object leaves the functions no code from
  // which to find one. Each call must then succeed without effect.
  host::SetRunningObject(nullptr);
  EXPECT_FALSE(functions->Call(kStatusMessage, {Argument::Text(L"Saved", arg::kOptional | arg::kTextValue)}).Failed());
  EXPECT_FALSE(functions->Call(kStatusPane, {Argument::Text(L"Added", kOptionalText)}).Failed());
  EXPECT_FALSE(functions->Call(kGauge, {Argument::Integer(1, kOptionalInteger)}).Failed());
  EXPECT_FALSE(functions->Call(kGauge).Failed());
}

}  // namespace
}  // namespace ox::authoring
