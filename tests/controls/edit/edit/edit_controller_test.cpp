// The edit field's controller with real mouse input, through the real DLLs: the right button, the context menu that
// the field's menu name chooses, and the rich-text field's own messages.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstring>
#include <utility>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "record_writer.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// Whether a popup menu showed while the timer ran; the timer closes it, since the menu's loop holds the thread.
bool gMenuVu = false;
void CALLBACK FermeMenu(HWND, UINT, UINT_PTR, DWORD) {
  const HWND hMenu = FindWindowW(L"#32768", nullptr);
  if (hMenu && IsWindowVisible(hMenu)) {
    gMenuVu = true;
    EndMenu();
  }
}

class EditController : public AuthoredWindowTest {
 protected:
  static POINT Centre(const ControlHandle& handle) {
    const RECT screen = handle.ScreenRect();
    return POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2};
  }

  ox::test::Mouse mouse;
};

// The system's menu fills its caches (fonts, bitmaps, regions) the first time one shows.
class WarmUp : public EditController {};
// The first rich-edit window of the process loads its library, which keeps what it makes for good.
TEST_F(WarmUp, TheFirstRichEditLoadsItsLibrary) {
  Control riche = Edit(L"Rich").At(20, 20, 260, 60);
  riche.Own<EditPart>().Multiline().richText = 1;
  EXPECT_NE(Open(Window(L"Texts").Size(360, 200).Add(std::move(riche)))[L"Rich"].Hwnd(), nullptr);
}
TEST_F(WarmUp, TheFirstMenuShownFillsTheSystemCaches) {
  Control edit = Edit(L"Field").At(20, 20, 260, 24);
  OpenWindow& window = Open(Window(L"Warm").Size(360, 200).Add(std::move(edit)));
  window[L"Field"].Set(Property::kPopupMenu, L"<NO XEV MENU>");
  gMenuVu = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, FermeMenu);
  mouse.Click(Centre(window[L"Field"]), ox::test::MouseButton::Right);
  ox::test::PumpFor(std::chrono::milliseconds(400));
  KillTimer(nullptr, timer);
  EXPECT_TRUE(gMenuVu);
}

// A right click gives the field the focus; "<NO XEV MENU>" shows the system edit's own menu, "<NO CONTEXT MENU>"
// shows none at all, whether the menu is asked by the mouse or from the keyboard (the message at (-1, -1) that the
// system sends for Shift+F10).
TEST_F(EditController, RightClickTakesTheFocusAndShowsTheMenuThatItsNameChooses) {
  struct Case {
    const wchar_t* menu;
    bool keyboard;
    bool shown;
  };
  const Case cases[] = {
      {L"<NO XEV MENU>", false, true},
      {L"<NO CONTEXT MENU>", false, false},
      {L"<NO XEV MENU>", true, true},
      {L"<NO CONTEXT MENU>", true, false},
  };
  for (const Case& c : cases) {
    OpenWindow& window = Open(Window(L"Menus")
                                  .Size(360, 200)
                                  .Add(Edit(L"First").At(20, 20, 260, 24))
                                  .Add(Edit(L"Field").At(20, 70, 260, 24)));
    ControlHandle first = window[L"First"];
    ControlHandle field = window[L"Field"];
    field.Set(Property::kPopupMenu, c.menu);
    SetWindowTextW(field.Hwnd(), L"some text");
    mouse.Click(Centre(c.keyboard ? field : first));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == (c.keyboard ? field : first).Hwnd(); }));

    gMenuVu = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, FermeMenu);
    if (c.keyboard)
      SendMessageW(field.Hwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field.Hwnd()), MAKELPARAM(-1, -1));
    else
      mouse.Click(Centre(field), ox::test::MouseButton::Right);
    ox::test::PumpFor(std::chrono::milliseconds(400));
    KillTimer(nullptr, timer);
    EXPECT_EQ(GetFocus(), field.Hwnd()) << c.menu << " keyboard " << c.keyboard;
    EXPECT_EQ(gMenuVu, c.shown) << c.menu << " keyboard " << c.keyboard;
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// A rich-text field reports, as a change by the user, what its rich edit changed by itself and said later; a plain
// field knows no such message.
TEST_F(EditController, RichTextFieldReportsTheChangesOfItsRichEdit) {
  constexpr UINT kModificationDifferee = 0x771;
  Control riche = Edit(L"Rich").At(20, 20, 260, 60);
  riche.Own<EditPart>().Multiline().richText = 1;
  OpenWindow& window =
      Open(Window(L"Texts").Size(360, 200).Add(std::move(riche)).Add(Edit(L"Plain").At(20, 100, 260, 24)));
  int rich = 0, plain = 0;
  window[L"Rich"].On(Event::kModified, [&] { ++rich; });
  window[L"Plain"].On(Event::kModified, [&] { ++plain; });
  SendMessageW(window[L"Rich"].Hwnd(), kModificationDifferee, 0, 0);
  SendMessageW(window[L"Plain"].Hwnd(), kModificationDifferee, 0, 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(rich, 1);
  EXPECT_EQ(plain, 0);
  // Its background is never erased under it: the rich edit paints its whole client area.
  const HDC hdc = GetDC(window[L"Rich"].Hwnd());
  EXPECT_EQ(SendMessageW(window[L"Rich"].Hwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0), 1);
  ReleaseDC(window[L"Rich"].Hwnd(), hdc);
}

// Data binding asks a field with a currency conversion for its difference with its linked field, in a record of
// the library's own: a record that another sender hands over gets nothing, of the right size or not.
TEST_F(EditController, ACurrencyFieldWritesItsDifferenceOnlyForTheLibrarysOwnRequest) {
  RecordWriter conversion;
  conversion.Word(701);
  conversion.Half(1);  // typed in the second currency of the rates, the value in the first
  conversion.Half(0);
  conversion.Signed(1);
  conversion.Signed(1);
  conversion.Signed(1);
  conversion.Text(L"");
  conversion.Signed(0);
  conversion.Signed(2);
  conversion.Half(0xFFFF);
  Control edit = Edit(L"Price").At(20, 20, 240, 24);
  EditPart& part = edit.Own<EditPart>().Kind(EditKind::kNumeric).Mask(L"999 999,99");
  part.vmType = 10;
  part.conversion = 1;
  part.conversionRecord = conversion.Take();
  OpenWindow& window = Open(Window(L"Difference").Size(300, 80).Add(std::move(edit)));
  const HWND hWnd = window[L"Price"].Hwnd();

  constexpr UINT kDifference = 0x6D7;
  constexpr size_t kRecord = 12;  // the amount's five words, then the currency code
  for (size_t size : {size_t{10}, kRecord}) {
    unsigned char record[16];
    memset(record, 0xA5, sizeof record);
    EXPECT_EQ(SendMessageW(hWnd, kDifference, size, reinterpret_cast<LPARAM>(record)), 0) << size;
    for (unsigned char byte : record) EXPECT_EQ(byte, 0xA5) << size;
  }
}

// The system's caret inverts what lies under it, which on a mid-grey background gives a grey that no one sees: a
// focused field of such a background shows its caret in the inverse colour instead, and a white one keeps the
// usual black caret.
TEST_F(EditController, TheCaretShowsOnABackgroundCloseToItsOwnInverse) {
  struct Case {
    uint32_t background;
    COLORREF caretSeen;
  };
  const Case cases[] = {{Rgb(128, 128, 128), RGB(255, 255, 255)}, {Rgb(255, 255, 255), RGB(0, 0, 0)}};
  for (const Case& c : cases) {
    OpenWindow& window =
        Open(Window(L"Caret").Size(360, 200).Add(Edit(L"Field").At(20, 20, 260, 24).Background(c.background)));
    const HWND hWnd = window[L"Field"].Hwnd();
    mouse.Click(Centre(window[L"Field"]));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
    SendMessageW(hWnd, EM_SETSEL, 0, 0);
    // The caret blinks: one of its shown phases within two blinks is enough.
    bool seen = false;
    ox::test::PumpUntil(
        [&] {
          POINT caret{};
          if (!GetCaretPos(&caret)) return false;
          ClientToScreen(hWnd, &caret);
          const POINT middle{caret.x, caret.y + ox::test::Screen::Scaled(6)};
          seen = ox::test::Near(ox::test::Screen::Pixel(middle), c.caretSeen, 40);
          return seen;
        },
        std::chrono::milliseconds(2 * GetCaretBlinkTime() + 200));
    EXPECT_TRUE(seen) << std::hex << c.background;
  }
}

}  // namespace
}  // namespace ox::authoring
