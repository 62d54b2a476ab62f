// A rich-text edit's links and drawing through the real DLLs: a link shows the text's own format under its
// underline and colour, hovering it leaves the text's format alone, and the edit printed into a memory context
// shows its rich text.
#include <gtest/gtest.h>

#include <windows.h>

#include <richedit.h>

#include <algorithm>
#include <string>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// "see " 0-3, the address 4-22, the space 23, "end" 24-26: all in a 30-point face, far above the window's font.
constexpr wchar_t kLargeLink[] = L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs60 see www.example.org/abc end}";

bool IsLinkBlue(COLORREF c) { return GetBValue(c) > 160 && GetRValue(c) < 110 && GetGValue(c) < 110; }
bool IsDark(COLORREF c) { return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90; }

class RichEditLinks : public AuthoredWindowTest {
 protected:
  ControlHandle OpenNote(const std::wstring& rtf) {
    Control note = Edit(L"Note").At(8, 8, 460, 120);
    note.Own<EditPart>().Multiline().richText = 1;
    note.Own<EditPart>().links = 1;
    OpenWindow& window = Open(Window(L"Links").Size(500, 160).Add(std::move(note)));
    ControlHandle edit = window[L"Note"];
    hWnd_ = edit.Hwnd();
    edit.Set(Property::kValue, rtf);
    RedrawWindow(hWnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return edit;
  }
  POINT Position(int index) {
    POINT point{};
    SendMessageW(hWnd_, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), index);
    return point;
  }
  // The height of the window's own font, which a link drawn without the text's format would take.
  int WindowFontHeight() {
    TEXTMETRICW metrics{};
    const HDC dc = GetDC(hWnd_);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hWnd_, WM_GETFONT, 0, 0)));
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hWnd_, dc);
    return metrics.tmHeight;
  }
  // The rows between the first and the last blue pixel over the characters [from, to) of the first line.
  template <typename Pixels>
  int BlueHeight(const Pixels& pixel, int from, int to, int bottom) {
    const POINT start = Position(from), end = Position(to);
    int top = -1, last = -1;
    for (int y = start.y; y < bottom; ++y)
      for (int x = start.x; x < end.x; ++x)
        if (IsLinkBlue(pixel(x, y))) {
          if (top < 0) top = y;
          last = y;
          break;
        }
    return top < 0 ? 0 : last - top + 1;
  }
  // The mouse rests on the address; whether the hand shows.
  bool HoverLink() {
    POINT point = Position(8);
    point.y += 10;
    ClientToScreen(hWnd_, &point);
    mouse.MoveTo(point);
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    return ox::test::PumpUntil([&] { return Cursor() == hand; }, std::chrono::milliseconds(800));
  }
  static HCURSOR Cursor() {
    CURSORINFO info{};
    info.cbSize = sizeof info;
    GetCursorInfo(&info);
    return info.hCursor;
  }

  HWND hWnd_ = nullptr;
  ox::test::Mouse mouse;
};

// The rich-edit library, the hand cursor and the first capture fill the process's caches.
class WarmUp : public RichEditLinks {};
TEST_F(WarmUp, AFirstRichLinkIsHovered) {
  ControlHandle edit = OpenNote(kLargeLink);
  HoverLink();
  edit.Text(Property::kValue);
  CHARRANGE link = {4, 23};
  SendMessageW(hWnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&link));
  UpdateWindow(hWnd_);
  mouse.MoveTo(POINT{0, 0});
}

TEST_F(RichEditLinks, ALinkShowsTheTextsOwnFontUnderlinedInTheLinkColour) {
  OpenNote(kLargeLink);
  const ox::test::Capture capture = ox::test::Capture::Window(hWnd_);
  const auto pixel = [&](int x, int y) { return capture.Pixel(POINT{x, y}); };
  RECT client{};
  GetClientRect(hWnd_, &client);
  // The address's glyphs are as tall as the text's 30 points, not as the window's font.
  const int blue = BlueHeight(pixel, 4, 23, client.bottom);
  EXPECT_GT(blue, 2 * WindowFontHeight()) << "window font " << WindowFontHeight();
  // "see" before it and "end" after it keep the text's own colour.
  EXPECT_EQ(BlueHeight(pixel, 0, 3, client.bottom), 0);
  EXPECT_EQ(BlueHeight(pixel, 24, 27, client.bottom), 0);
  int dark = 0;
  for (int y = Position(0).y; y < client.bottom; ++y)
    for (int x = Position(0).x; x < Position(3).x; ++x) dark += IsDark(pixel(x, y));
  EXPECT_GT(dark, 20);
}

TEST_F(RichEditLinks, HoveringALinkLeavesTheTextsOwnFormatAlone) {
  ControlHandle edit = OpenNote(kLargeLink);
  ASSERT_TRUE(HoverLink());
  // The link's underline and colour belong to its drawing: the text read back has none of them.
  const std::wstring value = edit.Text(Property::kValue);
  EXPECT_EQ(value.find(L"\\ul"), std::wstring::npos) << value;
  EXPECT_EQ(value.find(L"\\cf"), std::wstring::npos) << value;
  CHARRANGE link = {4, 23};
  SendMessageW(hWnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&link));
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  SendMessageW(hWnd_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_FALSE(format.dwEffects & CFE_UNDERLINE);
  mouse.MoveTo(POINT{0, 0});
}

TEST_F(RichEditLinks, PrintedIntoAMemoryContextTheEditShowsItsRichText) {
  ControlHandle edit = OpenNote(
      L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red220\\green0\\blue0;}"
      L"\\f0\\fs40 plain {\\cf1 red} words}");
  RECT client{};
  GetClientRect(hWnd_, &client);
  ox::test::MemoryBitmap image(client.right, client.bottom, RGB(255, 255, 255));
  SendMessageW(hWnd_, WM_PRINT, reinterpret_cast<WPARAM>(image.Dc()), PRF_CLIENT);
  // "red" (6-8) is red in the image, "plain" (0-4) dark, where the window shows them.
  int red = 0, dark = 0;
  const POINT plain = Position(0), plainEnd = Position(5), redStart = Position(6), redEnd = Position(9);
  for (int y = plain.y; y < std::min<int>(client.bottom, plain.y + 30); ++y) {
    for (int x = redStart.x; x < redEnd.x; ++x) {
      const COLORREF c = image.Pixel(x, y);
      red += GetRValue(c) > 160 && GetGValue(c) < 90 && GetBValue(c) < 90;
    }
    for (int x = plain.x; x < plainEnd.x; ++x) dark += IsDark(image.Pixel(x, y));
  }
  EXPECT_GT(red, 20);
  EXPECT_GT(dark, 20);
  static_cast<void>(edit);
}

}  // namespace
}  // namespace ox::authoring
