// Retitling the window whose code runs, and a window's background text, through the function table.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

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

constexpr int32_t kCurrentWindowTitle = 98, kBackgroundText = 141;
constexpr uint32_t kText = arg::kText;

std::wstring Title(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// The pixels of the client area's middle band that differ from its corner's colour, as the screen shows them.
int InkedPixels(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ox::test::PumpPending();
  const ox::test::Capture capture = ox::test::Capture::Window(window);
  const RECT band{capture.Width() / 4, capture.Height() / 3, 3 * capture.Width() / 4, 2 * capture.Height() / 3};
  const COLORREF paper = capture.Pixel(POINT{4, 4});
  return (band.right - band.left) * (band.bottom - band.top) - capture.Count(band, paper, 8);
}

class TitleFunctions : public RunningCodeTest {
 protected:
  OpenWindow& OpenOrders() {
    OpenWindow& window = Open(Window(L"Orders").Title(L"Orders").Size(360, 160));
    RunIn(window.Hwnd());
    return window;
  }
};

TEST_F(TitleFunctions, TheRunningWindowTakesTheNewTitle) {
  OpenWindow& window = OpenOrders();
  EXPECT_FALSE(functions->Call(kCurrentWindowTitle, {Argument::Text(L"Orders of May")}).Failed());
  EXPECT_EQ(Title(window.Hwnd()), L"Orders of May");
  // A title that starts with U+0004 is set whole and becomes the base title.
  EXPECT_FALSE(functions->Call(kCurrentWindowTitle, {Argument::Text(L"\x04Orders of June")}).Failed());
  EXPECT_NE(Title(window.Hwnd()).find(L"Orders of June"), std::wstring::npos);
  // Without a running window nothing happens.
  host::SetRunningObject(nullptr);
  EXPECT_FALSE(functions->Call(kCurrentWindowTitle, {Argument::Text(L"Nobody")}).Failed());
}

TEST_F(TitleFunctions, AnEscapedTitleOrFunction141GivesTheWindowABackgroundText) {
  OpenWindow& window = OpenOrders();
  EXPECT_EQ(InkedPixels(window.Hwnd()), 0);
  functions->Call(kCurrentWindowTitle, {Argument::Text(L"\x1BNNo order yet")});
  EXPECT_GT(InkedPixels(window.Hwnd()), 20);
  EXPECT_EQ(Title(window.Hwnd()), L"Orders") << "the caption stays";

  const CallResult set = functions->Call(
      kBackgroundText,
      {Argument::String(L"Orders"), Argument::Text(L"Drop files here", kText), Argument::Integer(L'C')});
  EXPECT_EQ(set.integer, 1);
  EXPECT_FALSE(set.Failed());
  EXPECT_GT(InkedPixels(window.Hwnd()), 20);

  // An empty text takes the background text away from the screen.
  const CallResult cleared = functions->Call(
      kBackgroundText, {Argument::String(L"Orders"), Argument::Text(L"", kText), Argument::Integer(L'C')});
  EXPECT_EQ(cleared.integer, 1);
  EXPECT_FALSE(cleared.Failed());
  EXPECT_EQ(InkedPixels(window.Hwnd()), 0);

  const CallResult missing = functions->Call(
      kBackgroundText, {Argument::String(L"Nowhere"), Argument::Text(L"Text", kText), Argument::Integer(L'C')});
  EXPECT_EQ(missing.error.number, 10001u);
  EXPECT_EQ(missing.integer, 0);
}

}  // namespace
}  // namespace ox::authoring
