// The totals area of a table on a window that the library opens by name, with the real mouse and keyboard through
// the real DLLs: a sum chosen from the menu of a number column fills a total row kept at the bottom of the rows,
// the rows fit above it and scroll to their last one there, and the sum switched off from the totals' own menu gives
// the rows their room back; a table that shows its rows across keeps none. The colour sub-menu at the end of the same
// menu colours the text of the selected rows.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>

#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "support/context_menu.h"
#include "support/currency_field.h"
#include "support/input.h"
#include "support/persisted_settings.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

using ox::test::MenuOnScreen;
using ox::test::MouseButton;
using ox::test::Screen;

constexpr UINT kSum = 31932;
constexpr UINT kFirstColour = 29800;
constexpr UINT kColourReset = 32079;
constexpr int kCodeWidth96 = 80;
constexpr int kPriceWidth96 = 90;

const std::map<uint32_t, std::wstring> kTexts = {
    {4507, L"Totals"},  {4508, L"Sum"},     {4509, L"Average"}, {4510, L"Count"},          {9039, L"Minimum"},
    {9040, L"Maximum"}, {3937, L"Columns"}, {7663, L"Colours"}, {7664, L"Default colour"}, {4589, L"Total"}};

// A pixel of text: dark, where the stripes, the grid and the band's lines are light.
bool Ink(COLORREF colour) { return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 300; }
// A pixel of the selected row's highlight: far bluer than the stripes.
bool Highlight(COLORREF colour) { return GetBValue(colour) > GetRValue(colour) + 120; }

class TableTotalsOnAWindow : public ColumnsOnAWindowBase {
 protected:
  // Each test has a settings store of its own: a total switched on is saved and would come back at the next opening.
  void SetUp() override {
    ColumnsOnAWindowBase::SetUp();
    TheHost().Library().UseHostTexts(kTexts);
    store = ox::test::UseOwnStore(L"ox_table_totals_", L".bin");
  }
  void TearDown() override {
    ColumnsOnAWindowBase::TearDown();
    TheHost().Library().StopHostTexts();
    ox::test::DropOwnStore(store);
  }
  // The table "Orders" with the columns "Code" and "Price" (a number edit), its rows striped and their separators
  // drawn.
  static Control CodeAndPrice() {
    Control design = Table(L"Orders").At(16, 16, 240, 160);
    auto& part = design.Own<TablePart>();
    Control price = Edit(L"cellPrice");
    price.Own<EditPart>().Kind(EditKind::kNumeric);
    part.Column(L"Code", Edit(L"cellCode"), kCodeWidth96).Column(L"Price", std::move(price), kPriceWidth96);
    Stripe(part);
    part.tableStyle.layout[0] = 1;
    return design;
  }
  // That table with several rows selectable and the rows "n\t3n" from 0 on.
  void OpenTable(int rows) {
    Control design = CodeAndPrice();
    design.Own<TablePart>().MultiSelection(true);
    ASSERT_NE(OpenOrders(std::move(design), 300, 220), nullptr);
    for (int r = 0; r < rows; ++r) {
      const std::wstring row = std::to_wstring(r) + L"\t" + std::to_wstring(r * 3);
      ASSERT_GE(face->nAjouteLigneTexte(row.c_str(), 0), 0);
    }
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpPending();
  }
  // That table with a sum of Price, captioned "Sum", that its description gives, shown across when `across`, and
  // the rows "C\t5r" from 0 to 3.
  void OpenSumTable(bool across) {
    Control design = CodeAndPrice();
    auto& part = design.Own<TablePart>();
    part.columns[1].optionMask = 1u << 0;
    part.totalsActive = 1;
    part.specialCaptions[0] = L"Sum";
    if (across) part.transposed = 1;
    ASSERT_NE(OpenOrders(std::move(design), 300, 220), nullptr);
    for (int r = 0; r < 4; ++r) ASSERT_GE(face->nAjouteLigneTexte((L"C\t" + std::to_wstring(r * 5)).c_str(), 0), 0);
  }
  // Right-clicks a cell of the Price column and chooses the sum in the menu's first sub-menu, the totals.
  bool ChooseSum(int32_t row) {
    RECT title{};
    face->GetRectangleTitreColonne(1, &title);
    return ChooseSumAt(POINT{(title.left + title.right) / 2, row * RowPitch() + RowPitch() / 2});
  }
  // The same at a point of the table's client area.
  bool ChooseSumAt(POINT point) {
    ClientToScreen(hwnd, &point);
    MenuOnScreen::ChooseIn(0, kSum);
    mouse.Click(point, MouseButton::Right);
    const bool seen = MenuOnScreen::WaitSeenAndClosed();
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return seen;
  }
  RECT Client() const {
    RECT rc{};
    GetClientRect(hwnd, &rc);
    return rc;
  }
  RECT DataArea() {
    RECT rc{};
    face->GetRectangleZoneDonnees(&rc);
    return rc;
  }
  // The dark pixels between two heights of the client area, in a column's strip.
  int InkBetween(const ox::test::Capture& capture, int top, int bottom, int column,
                 bool (*ink)(COLORREF) = &Ink) const {
    const int left = column == 0 ? 0 : Screen::Scaled(kCodeWidth96);
    const int right = column == 0 ? Screen::Scaled(kCodeWidth96) : Screen::Scaled(kCodeWidth96 + kPriceWidth96);
    int found = 0;
    for (int y = std::max(top, 0); y < bottom && y < capture.Height(); ++y)
      for (int x = left + 2; x < right - 2; ++x)
        if (ink(capture.Pixel(POINT{x, y}))) ++found;
    return found;
  }

  // A sum switched on from a cell's menu, the rows scrolled to their last one, and the sum switched off again from the
  // totals' own menu.
  void SumOnAndOff() {
    OpenTable(40);
    const RECT client = Client();
    EXPECT_EQ(DataArea().bottom, client.bottom) << "no totals area before a total";
    const int strip = RowPitch();
    ASSERT_TRUE(ChooseSum(2));
    const RECT rows = DataArea();
    const int band = client.bottom - rows.bottom;
    EXPECT_GE(band, strip) << "one total row and its two lines";
    EXPECT_LE(band, strip + 3);
    ox::test::Capture after = Repainted();
    // 0 + 3 + ... + 117 = 2340 under Price; under Code, whose rows no longer show through, the row's caption.
    EXPECT_GT(InkBetween(after, rows.bottom + 2, client.bottom - 1, 1), 0) << "the sum is written in its cell";
    EXPECT_GT(InkBetween(after, rows.bottom + 2, client.bottom - 1, 0), 0) << "the caption left of the first total";
    ox::test::SaveWindowSheet(hwnd, L"table-totals-sum");

    // Ctrl+End makes the last row current and brings it in: it shows whole, selected, right above the totals.
    SetFocus(hwnd);
    keyboard.Chord({VK_CONTROL, VK_END});
    ox::test::PumpFor(std::chrono::milliseconds(100));
    ox::test::Capture last = Repainted();
    const int whole = (strip - 4) * (Screen::Scaled(kCodeWidth96) - 4);
    EXPECT_GT(InkBetween(last, rows.bottom - strip + 2, rows.bottom - 2, 0, &Highlight), whole / 2)
        << "row 39 just above the band";
    EXPECT_EQ(InkBetween(last, rows.bottom + 2, client.bottom - 1, 0, &Highlight), 0) << "and nothing of it below";
    EXPECT_GT(InkBetween(last, rows.bottom + 2, client.bottom - 1, 1), 0) << "the band stays at the bottom";
    ox::test::SaveWindowSheet(hwnd, L"table-totals-sum-last-row");

    // Chosen again from the menu of the totals themselves, the sum goes off and the rows take their room back. That
    // menu is the totals' sub-menu alone, as in the cell's menu.
    RECT title{};
    face->GetRectangleTitreColonne(1, &title);
    ASSERT_TRUE(ChooseSumAt(POINT{(title.left + title.right) / 2, (rows.bottom + client.bottom) / 2}));
    ASSERT_EQ(MenuOnScreen::Items().size(), 1u);
    EXPECT_EQ(MenuOnScreen::Items()[0].id, static_cast<UINT>(-1)) << "the totals' sub-menu";
    ASSERT_FALSE(MenuOnScreen::SubItems().empty());
    EXPECT_TRUE(MenuOnScreen::SubItems()[0].checked) << "the sum is on: its option is checked";
    EXPECT_EQ(DataArea().bottom, client.bottom);
    EXPECT_GT(InkBetween(Repainted(), 0, client.bottom, 0, &Highlight), 0) << "the current row stays in view";
  }

  // A table that shows its rows across keeps no totals: the sum that its description gives the Price column takes no
  // band at the right of its rows, and a Price cell's menu offers no totals. Turned upright, the same sum shows in its
  // band under the rows, and the menu offers the totals again.
  void AcrossThenUpright() {
    ASSERT_NO_FATAL_FAILURE(OpenSumTable(true));
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpFor(std::chrono::milliseconds(100));
    const RECT client = Client();
    const RECT across = DataArea();
    EXPECT_EQ(across.right, client.right) << "no band of totals at the rows' right";
    EXPECT_EQ(across.bottom, client.bottom) << "nor under them";
    ox::test::SaveWindowSheet(hwnd, L"table-totals-transposed");

    // The menu of a Price cell, in the first row's strip, has no totals sub-menu (it is counted against the menu of
    // the table upright below).
    RECT title{};
    face->GetRectangleTitreColonne(1, &title);
    const POINT cell{ox::test::Screen::Scaled(6), (title.top + title.bottom) / 2};
    // The menu at a point of the client area: its sub-menus, the first one opened with `first`.
    const auto menuAt = [&](POINT point, bool first) {
      ClientToScreen(hwnd, &point);
      if (first)
        MenuOnScreen::ChooseIn(0, 0);
      else
        MenuOnScreen::Choose(0);
      mouse.Click(point, MouseButton::Right);
      EXPECT_TRUE(MenuOnScreen::WaitSeenAndClosed());
      ox::test::PumpFor(std::chrono::milliseconds(50));
      return std::count_if(MenuOnScreen::Items().begin(), MenuOnScreen::Items().end(),
                           [](const MenuOnScreen::Item& item) { return item.id == static_cast<UINT>(-1); });
    };
    const auto acrossSubMenus = menuAt(cell, false);

    // Upright, the band comes under the rows with the sum, 0 + 5 + 10 + 15, and its caption.
    Orders().Set(Property::kVertical, 1);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    const RECT upright = Client();
    const RECT rows = DataArea();
    ASSERT_LT(rows.bottom, upright.bottom) << "the totals area under the rows";
    const ox::test::Capture shot = Repainted();
    int ink = 0;
    for (int y = rows.bottom + 2; y < upright.bottom - 1; ++y)
      for (int x = 2; x < upright.right - 2; ++x) ink += Ink(shot.Pixel(POINT{x, y})) ? 1 : 0;
    EXPECT_GT(ink, 0) << "the sum and its caption";
    face->GetRectangleTitreColonne(1, &title);
    EXPECT_EQ(menuAt(POINT{(title.left + title.right) / 2, RowPitch() / 2}, true), acrossSubMenus + 1)
        << "the totals' sub-menu comes first";
    EXPECT_TRUE(std::any_of(MenuOnScreen::SubItems().begin(), MenuOnScreen::SubItems().end(),
                            [](const MenuOnScreen::Item& item) { return item.id == kSum && item.checked; }))
        << "the sum, on";
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// The system keeps the bitmaps and regions of the first menus, native scroll bars and scrolls that it draws for the
// whole process: the gestures are made once before the tests count handles.
class WarmUp : public TableTotalsOnAWindow {};
TEST_F(WarmUp, AFirstTableMenuShownOnATableThatScrolls) { SumOnAndOff(); }
TEST_F(WarmUp, AFirstTableTurnedUprightWithItsMenus) { AcrossThenUpright(); }

TEST_F(TableTotalsOnAWindow, ASumChosenFromTheMenuFillsItsRowAtTheBottomAndTheRowsScrollToTheirLastAboveIt) {
  SumOnAndOff();
}

TEST_F(TableTotalsOnAWindow, ATableShowingItsRowsAcrossKeepsNoTotalsAndShowsThemOnceUpright) { AcrossThenUpright(); }

// A table whose description gives its Price column a sum opens with the total row under its rows: the sum of the
// rows that the program adds, and the row's caption left of it, under Code.
TEST_F(TableTotalsOnAWindow, ASumThatTheDescriptionGivesShowsFromTheOpeningWithItsCaption) {
  ASSERT_NO_FATAL_FAILURE(OpenSumTable(false));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const RECT client = Client();
  const RECT rows = DataArea();
  ASSERT_LT(rows.bottom, client.bottom) << "the totals area under the rows";
  const ox::test::Capture capture = Repainted();
  EXPECT_GT(InkBetween(capture, rows.bottom + 2, client.bottom - 1, 1), 0) << "the sum, 30";
  EXPECT_GT(InkBetween(capture, rows.bottom + 2, client.bottom - 1, 0), 0) << "its caption";
  ox::test::SaveWindowSheet(hwnd, L"table-totals-described");

  // The sum stands where its column's numbers stand: at the left, then at the right once the column is aligned so.
  const int middle = Screen::Scaled(kCodeWidth96 + kPriceWidth96 / 2);
  const auto inkInHalf = [&](const ox::test::Capture& shot, bool rightHalf) {
    const int left = rightHalf ? middle : Screen::Scaled(kCodeWidth96) + 2;
    const int right = rightHalf ? Screen::Scaled(kCodeWidth96 + kPriceWidth96) - 2 : middle;
    int found = 0;
    for (int y = rows.bottom + 2; y < client.bottom - 1; ++y)
      for (int x = left; x < right; ++x) found += Ink(shot.Pixel(POINT{x, y})) ? 1 : 0;
    return found;
  };
  EXPECT_EQ(inkInHalf(capture, true), 0) << "a column aligned at the left";
  face->SetAlignementColonne(1, 2);
  const ox::test::Capture right = Repainted();
  EXPECT_EQ(inkInHalf(right, false), 0) << "a column aligned at the right";
  EXPECT_GT(inkInHalf(right, true), 0);
}

// The colour sub-menu comes after the columns sub-menu: ten colours of the automatic series and the reset. A colour
// chosen over a selected row colours every cell of the selected rows; the reset gives them the default colour back.
TEST_F(TableTotalsOnAWindow, AColourOfTheMenuColoursTheTextOfTheSelectedRowsAndTheResetTakesItBack) {
  OpenTable(3);
  face->SelectionneLigne(0);
  face->AjouteSelection(2);
  const std::wstring plain = Get(Column(0, 2), Property::kTextColour).text;
  RECT title{};
  face->GetRectangleTitreColonne(0, &title);
  POINT point{(title.left + title.right) / 2, 2 * RowPitch() + RowPitch() / 2};
  ClientToScreen(hwnd, &point);
  MenuOnScreen::ChooseIn(1, kFirstColour + 3);
  MenuOnScreen::SaveAs(L"table_colour_menu");
  mouse.Click(point, MouseButton::Right);
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  ox::test::PumpFor(std::chrono::milliseconds(50));
  int colours = 0;
  for (const auto& item : MenuOnScreen::SubItems())
    if (!item.separator) ++colours;
  EXPECT_EQ(colours, 11) << "ten colours and the reset";
  // The fourth colour of the series, 0x00BBGGRR.
  const std::wstring fourth = std::to_wstring(0xFFA3B2);
  for (int32_t row : {1, 3})
    for (int32_t column : {0, 1}) {
      SCOPED_TRACE(row * 10 + column);
      EXPECT_EQ(Get(Column(column, row), Property::kTextColour).text, fourth);
    }
  EXPECT_EQ(Get(Column(0, 2), Property::kTextColour).text, plain) << "the row left unselected keeps its colour";
  ox::test::SaveWindowSheet(hwnd, L"table-colour-of-selected-rows");

  MenuOnScreen::ChooseIn(1, kColourReset);
  mouse.Click(point, MouseButton::Right);
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Get(Column(1, 3), Property::kTextColour).text, plain);
}

// A sum on a currency column keeps its cents: 0.10 + 0.20 + 0.05 read back as the currency 0.35, written under its
// column. A count shows through the mask of counts, whatever its column's own mask.
TEST_F(TableTotalsOnAWindow, ACurrencySumKeepsItsCentsAndACountShowsThroughTheMaskOfCounts) {
  Control design = Table(L"Orders").At(16, 16, 240, 160);
  auto& part = design.Own<TablePart>();
  Control amount = Edit(L"cellAmount");
  amount.Own<EditPart>().Kind(static_cast<EditKind>(4));  // a currency
  part.Column(L"Code", Edit(L"cellCode"), kCodeWidth96).Column(L"Amount", std::move(amount), kPriceWidth96);
  part.columns[0].optionMask = 1u << 1;
  part.columns[1].optionMask = 1u << 0;
  part.totalsActive = 1;
  Stripe(part);
  part.tableStyle.layout[0] = 1;
  ASSERT_NE(OpenOrders(std::move(design), 300, 220), nullptr);
  for (const wchar_t* row : {L"A\t0.10", L"B\t0.20", L"C\t0.05"}) ASSERT_GE(face->nAjouteLigneTexte(row, 0), 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const RECT client = Client();
  const RECT rows = DataArea();
  ASSERT_LT(rows.bottom, client.bottom) << "the totals area under the rows";
  const ox::test::Capture capture = Repainted();
  EXPECT_GT(InkBetween(capture, rows.bottom + 2, client.bottom - 1, 1), 0) << "the sum";
  ox::test::SaveWindowSheet(hwnd, L"table-totals-currency");

  constexpr int32_t kSumRow = 0x7FFF0001;
  constexpr int32_t kCountRow = 0x7FFF0002;
  const host::ValueReport sum = Get(Column(1, kSumRow), Property::kValue);
  EXPECT_EQ(sum.code, 10) << "a currency";
  EXPECT_EQ(sum.text, L"0.35");
  const host::ValueReport count = Get(Column(0, kCountRow), Property::kValue);
  EXPECT_EQ(count.text, L"3");
  EXPECT_EQ(Get(Column(0, kCountRow), Property::kDisplayedValue).text, L"3") << "the mask of counts";
}

// The sum of a currency column whose edit follows another column is written as that edit writes its amounts: held in
// euros, entered and shown in dollars (100 euros are 110 dollars), under the column's mask for totals.
TEST_F(TableTotalsOnAWindow, TheSumOfALinkedCurrencyColumnShowsAsItsEditShowsAmounts) {
  Control design = Table(L"Orders").At(16, 16, 240, 160);
  auto& part = design.Own<TablePart>();
  part.Column(L"EUROS", test::CurrencyField(L"cellEuros", L"999 999,99", test::CurrencyConversion(0, 0)), kCodeWidth96)
      .Column(L"DOLLARS", test::CurrencyField(L"cellDollars", L"999 999,99", test::CurrencyConversion(1, 0, L"EUROS")),
              kPriceWidth96);
  part.columns[1].optionMask = 1u << 0;
  part.totalsActive = 1;
  Stripe(part);
  part.tableStyle.layout[0] = 1;
  ASSERT_NE(OpenOrders(std::move(design), 300, 220), nullptr);
  for (const wchar_t* row : {L"\t60", L"\t40"}) ASSERT_GE(face->nAjouteLigneTexte(row, 0), 0);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  constexpr int32_t kSumRow = 0x7FFF0001;
  const host::ValueReport sum = Get(Column(1, kSumRow), Property::kValue);
  const host::ValueReport shown = Get(Column(1, kSumRow), Property::kDisplayedValue);
  EXPECT_EQ(sum.text, L"100") << "held in euros";
  EXPECT_EQ(shown.text, L"110.00") << "the sum in dollars, as the edit shows it";
}

}  // namespace
}  // namespace ox::authoring
