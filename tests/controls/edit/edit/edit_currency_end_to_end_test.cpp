// A currency edit through the real DLL: its conversion takes the stand-in runtime's rates, and the mask shows the
// entry currency's symbol.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "record_writer.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class CurrencyEdit : public AuthoredWindowTest {
 protected:
  static std::wstring WindowText(HWND hWnd) {
    const int length = GetWindowTextLengthW(hWnd);
    std::wstring text(size_t(length) + 1, L'\0');
    GetWindowTextW(hWnd, text.data(), length + 1);
    text.resize(size_t(length));
    return text;
  }
  // A conversion whose user types in that currency, the value being in euros.
  static std::vector<uint8_t> Conversion(uint16_t entry, uint16_t value = 0, const wchar_t* linked = L"") {
    RecordWriter out;
    out.Word(701);
    out.Half(entry);
    out.Half(value);
    out.Signed(1);
    out.Signed(1);
    out.Signed(1);
    out.Text(linked);
    out.Signed(0);
    out.Signed(2);
    out.Half(0xFFFF);
    return out.Take();
  }
};

TEST_F(CurrencyEdit, TheMaskShowsTheSymbolOfTheEntryCurrencyFromTheRuntimesRates) {
  struct Case {
    uint16_t entry;
    const wchar_t* symbol;
  };
  for (const Case& c : {Case{1, L"USD"}, Case{3, L"JPY"}}) {
    Control edit = Edit(L"Price").At(20, 20, 240, 24);
    EditPart& part = edit.Own<EditPart>().Kind(EditKind::kNumeric).Mask(L"999 999,99 $");
    part.vmType = 10;
    part.conversion = 1;
    part.conversionRecord = Conversion(c.entry);
    // The button comes first and takes the focus: the edit shows its display form.
    OpenWindow& window = Open(Window(L"Prices" + std::to_wstring(c.entry))
                                  .Size(300, 110)
                                  .Add(Button(L"OK").At(20, 60, 80, 26))
                                  .Add(std::move(edit)));
    window[L"Price"].Set(Property::kValue, L"12");
    const std::wstring shown = WindowText(window[L"Price"].Hwnd());
    EXPECT_NE(shown.find(c.symbol), std::wstring::npos);
  }
}

// Two edits linked to each other: an amount typed in euros into the first shows in dollars in the second, which
// does not write it back.
TEST_F(CurrencyEdit, AnAmountTypedIntoAnEditFollowsIntoItsLinkedEditOnce) {
  const auto field = [](const wchar_t* name, int y, uint16_t currency, const wchar_t* linked) {
    Control edit = Edit(name).At(20, y, 240, 24);
    EditPart& part = edit.Own<EditPart>().Kind(EditKind::kNumeric).Mask(L"999 999,99");
    part.vmType = 10;
    part.conversion = 1;
    part.conversionRecord = Conversion(currency, currency, linked);
    return edit;
  };
  OpenWindow& window = Open(
      Window(L"Linked").Size(300, 110).Add(field(L"EUROS", 10, 0, L"DOLLARS")).Add(field(L"DOLLARS", 50, 1, L"EUROS")));
  const HWND euros = window[L"EUROS"].Hwnd();
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == euros; }));
  test::Keyboard().Type(L"100");
  ASSERT_TRUE(test::PumpUntil([&] { return window[L"DOLLARS"].Text(Property::kValue) == L"110"; })) << std::string(
      window[L"DOLLARS"].Text(Property::kValue).begin(), window[L"DOLLARS"].Text(Property::kValue).end());
  EXPECT_EQ(window[L"EUROS"].Text(Property::kValue), L"100");
}

}  // namespace
}  // namespace ox::authoring
