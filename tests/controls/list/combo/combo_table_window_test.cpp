// A combo box whose drop-down is a table, on a window that the library opens by name, through the real DLLs with
// real keys: its closed field shows the display column's cell of the chosen row, a typed first letter chooses the
// row whose display cell begins with it, and the standard combo queries answer with the display column.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <map>
#include <string>
#include <tuple>

#include <ox220obj/combo_table_interface.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/combo_table.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The code column is narrow and holds one letter; the name column, the display column, holds long names.
Control Towns(const wchar_t* name, const wchar_t* display) {
  Control design = ComboTable(name).At(16, 16, 220, 24);
  design.Own<ComboTablePart>()
      .Column(L"Code", Edit(L"cellCode"), 40)
      .Column(L"TownName", Edit(L"cellName"), 160)
      .Display(display);
  return design;
}

class ComboTableOnAWindow : public AuthoredWindowTest {
 protected:
  // The interface object of a table combo of an open window; the caller releases it.
  static IInterfaceChampComboTable* Face(const ControlHandle& combo) {
    auto* root = static_cast<IObjetRacine*>(combo.Object());
    void* face = root ? root->pclGetInterface() : nullptr;
    return face ? static_cast<IInterfaceChampComboTable*>(static_cast<IInterfaceChampType*>(face)) : nullptr;
  }
  ControlHandle OpenTowns(const wchar_t* display = L"TownName") {
    OpenWindow& window = Open(Window(L"TableCombos").Size(280, 120).Add(Towns(L"Town", display)));
    ControlHandle town = window[L"Town"];
    IInterfaceChampComboTable* face = Face(town);
    EXPECT_NE(face, nullptr);
    if (face) {
      for (const wchar_t* row : {L"B\tBerne", L"C\tCork", L"W\tWellington Harbour"}) face->nAjouteLigne(row);
      face->nLibere();
    }
    return town;
  }
  // Gives the focus to the combo by a click on its field; the drop-down that the click opens is closed again.
  void Focus(const ControlHandle& combo) {
    const RECT r = combo.ScreenRect();
    mouse.Click(POINT{r.left + ox::test::Screen::Scaled(20), (r.top + r.bottom) / 2});
    ox::test::PumpFor(std::chrono::milliseconds(150));
    if (SendMessageW(combo.Hwnd(), CB_GETDROPPEDSTATE, 0, 0)) keys.Press(VK_ESCAPE);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(combo.Hwnd(), CB_GETDROPPEDSTATE, 0, 0) == 0; }));
  }
  static LRESULT Current(const ControlHandle& combo) { return SendMessageW(combo.Hwnd(), CB_GETCURSEL, 0, 0); }
  // The rightmost column of the field, short of the focus rectangle and the button, where a line through the
  // text's middle holds a pixel of another colour than the field's (the band's most frequent colour).
  static int RightmostText(const ControlHandle& combo) {
    RECT client{};
    GetClientRect(combo.Hwnd(), &client);
    const auto capture = ox::test::Capture::Window(combo.Hwnd());
    const int top = client.bottom / 2 - ox::test::Screen::Scaled(3);
    const int bottom = client.bottom / 2 + ox::test::Screen::Scaled(3);
    const int left = ox::test::Screen::Scaled(5);
    const int right = client.right - ox::test::Screen::Scaled(30);
    std::map<COLORREF, int> counts;
    for (int x = left; x < right; ++x)
      for (int y = top; y < bottom; ++y) ++counts[capture.Pixel({x, y})];
    COLORREF background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
      if (count > most) std::tie(background, most) = std::tie(colour, count);
    int rightmost = -1;
    for (int x = left; x < right; ++x)
      for (int y = top; y < bottom; ++y)
        if (!ox::test::Near(capture.Pixel({x, y}), background, 60)) rightmost = x;
    return rightmost;
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keys;
};

// The system keeps the bitmaps and regions of the first focus rectangle and combo button that it draws.
class WarmUp : public ComboTableOnAWindow {};
TEST_F(WarmUp, AFirstTableComboFocusedWithARowChosen) {
  ControlHandle town = OpenTowns();
  Focus(town);
  keys.Type(L"b");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Current(town) == 0; }));
}

TEST_F(ComboTableOnAWindow, ATypedFirstLetterChoosesTheRowWhoseDisplayCellBeginsWithIt) {
  ControlHandle town = OpenTowns();
  Focus(town);
  keys.Type(L"w");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current(town) == 2; })) << Current(town);
  EXPECT_EQ(town.Text(Property::kDisplayedValue), L"Wellington Harbour");
  ox::test::SaveWindowSheet(town.Hwnd(), L"table_combo_wellington");
  // The field draws the long name, not the one-letter code.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RightmostText(town) > ox::test::Screen::Scaled(100); }))
      << "the text ends at " << RightmostText(town);

  // An upper-case letter finds the row too; a letter that no name begins with changes nothing.
  keys.Type(L"C");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Current(town) == 1; })) << Current(town);
  EXPECT_EQ(town.Text(Property::kDisplayedValue), L"Cork");
  ox::test::SaveWindowSheet(town.Hwnd(), L"table_combo_cork");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RightmostText(town) < ox::test::Screen::Scaled(60); }));
  keys.Type(L"x");
  ox::test::PumpFor(std::chrono::milliseconds(150));
  EXPECT_EQ(Current(town), 1);
}

TEST_F(ComboTableOnAWindow, TheRowTextQueriesAnswerTheDisplayColumnAndMinusOneWithoutABuffer) {
  ControlHandle town = OpenTowns();
  wchar_t text[64] = {};
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text)), 18);
  EXPECT_STREQ(text, L"Wellington Harbour");
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXT, 2, 0), CB_ERR);
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXTLEN, 0, 0), 5);
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXTLEN, 3, 0), CB_ERR);

  // The interface object names another display column: the queries follow it.
  IInterfaceChampComboTable* face = Face(town);
  ASSERT_NE(face, nullptr);
  EXPECT_STREQ(face->pszGetColonneAffichee(), L"TownName");
  face->SetColonneAffichee(L"Code");
  EXPECT_EQ(face->nGetLargeurPropre(), 1);
  face->nLibere();
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text)), 1);
  EXPECT_STREQ(text, L"W");
}

// F4 opens the drop-down: the table, in its window under the field, with the rows' cells of every column.
TEST_F(ComboTableOnAWindow, F4OpensTheTableUnderTheField) {
  ControlHandle town = OpenTowns();
  Focus(town);
  keys.Press(VK_F4);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(town.Hwnd(), CB_GETDROPPEDSTATE, 0, 0) != 0; }));
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetComboBoxInfo(town.Hwnd(), &info));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(info.hwndList) != FALSE; }));
  ox::test::PumpFor(std::chrono::milliseconds(200));
  RECT list{};
  GetWindowRect(info.hwndList, &list);
  const RECT field = town.ScreenRect();
  EXPECT_GE(list.top, field.bottom - 1);
  EXPECT_GT(list.bottom - list.top, ox::test::Screen::Scaled(40));
  ox::test::SaveWindowSheet(info.hwndList, L"table_combo_open", false);
  keys.Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(town.Hwnd(), CB_GETDROPPEDSTATE, 0, 0) == 0; }));
}

// A display column name that names no column: the field shows nothing, a typed letter finds no row.
TEST_F(ComboTableOnAWindow, WithoutADisplayColumnTypingChoosesNothing) {
  ControlHandle town = OpenTowns(L"Nowhere");
  Focus(town);
  keys.Type(L"c");
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(Current(town), CB_ERR);
  EXPECT_EQ(town.Text(Property::kDisplayedValue), L"");
  wchar_t text[8] = {L'?'};
  EXPECT_EQ(SendMessageW(town.Hwnd(), CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)), 0);
  EXPECT_STREQ(text, L"");
}

}  // namespace
}  // namespace ox::authoring
