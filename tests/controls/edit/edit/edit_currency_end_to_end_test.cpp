// A currency edit through the real DLL: its conversion takes the stand-in runtime's rates, and the mask shows the
// entry currency's symbol.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string.h>

#include <string>
#include <utility>

#include <ox220obj/currency_converter_interface.h>
#include <ox220obj/edit_interface.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/context_menu.h"
#include "support/currency_field.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class CurrencyEdit : public AuthoredWindowTest {
 protected:
  void TearDown() override {
    if (alone) TheHost().Module()->LibereObjet(alone);
    AuthoredWindowTest::TearDown();
  }
  // An edit made by its factory type, without a window.
  IInterfaceChampSaisie* Alone() {
    void* face = nullptr;
    EXPECT_EQ(TheHost().Module()->bCreeChamp(static_cast<int32_t>(ControlType::kEdit), &face), 0);
    alone = face;
    return static_cast<IInterfaceChampSaisie*>(static_cast<IInterfaceChampType*>(face));
  }
  // The conversion's interface of an edit of an open window; the test releases it.
  static IInterfaceConvertisseurMonetaire* ConversionOf(const ControlHandle& control) {
    auto* root = static_cast<IObjetRacine*>(control.Object());
    void* face = root ? root->pclGetInterface() : nullptr;
    if (!face) return nullptr;
    auto* edit = static_cast<IInterfaceChampSaisie*>(static_cast<IInterfaceChampType*>(face));
    auto* conversion = static_cast<IInterfaceConvertisseurMonetaire*>(edit->pclGetInterfaceConversion());
    edit->nLibere();
    return conversion;
  }
  void* alone = nullptr;
  static std::wstring WindowText(HWND hWnd) {
    const int length = GetWindowTextLengthW(hWnd);
    std::wstring text(size_t(length) + 1, L'\0');
    GetWindowTextW(hWnd, text.data(), length + 1);
    text.resize(size_t(length));
    return text;
  }
  // A currency edit named "Price" typed in euros.
  static Control EuroField() {
    Control edit = test::CurrencyField(L"Price", L"999 999,99", test::CurrencyConversion(0));
    edit.At(20, 20, 240, 24);
    return edit;
  }
  // A currency edit typed in that currency, holding its value in it, linked to the named edit.
  static Control LinkedField(const wchar_t* name, int y, uint16_t currency, const wchar_t* linked) {
    Control edit = test::CurrencyField(name, L"999 999,99", test::CurrencyConversion(currency, currency, linked));
    edit.At(20, y, 240, 24);
    return edit;
  }
};

// The first status window of the process, shown with a message, fills the process-wide caches.
class WarmUp : public CurrencyEdit {};
TEST_F(WarmUp, AWindowWithAStatusBarOpensAndCloses) {
  OpenWindow& window = Open(Window(L"Warm").Size(300, 100).StatusBar().Add(Edit(L"Any").At(20, 10, 200, 24)));
  const HWND status = FindWindowExW(window.Hwnd(), nullptr, STATUSCLASSNAMEW, nullptr);
  ASSERT_NE(status, nullptr);
  SendMessageW(status, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(L"-0.5 EUR"));
  UpdateWindow(status);
  test::PumpFor(std::chrono::milliseconds(50));
}

TEST_F(CurrencyEdit, TheMaskShowsTheSymbolOfTheEntryCurrencyFromTheRuntimesRates) {
  struct Case {
    uint16_t entry;
    const wchar_t* symbol;
  };
  for (const Case& c : {Case{1, L"USD"}, Case{3, L"JPY"}}) {
    Control edit = test::CurrencyField(L"Price", L"999 999,99 $", test::CurrencyConversion(c.entry));
    edit.At(20, 20, 240, 24);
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

// The window's initialisation code changes the entry currency through the conversion's interface: when the window
// is first shown, the mask takes the new currency's symbol and the value shows in it.
TEST_F(CurrencyEdit, AnEntryCurrencyChangedByTheInitialisationShowsWhenTheWindowOpens) {
  Control edit = test::CurrencyField(L"Price", L"999 999,99 $", test::CurrencyConversion(1));
  edit.At(20, 20, 240, 24);
  const uint64_t identifier = edit.Identifier();
  Window design = Window(L"PricesAtOpening").Size(300, 110).Add(Button(L"OK").At(20, 60, 80, 26)).Add(std::move(edit));
  bool changed = false;
  design.On(Event::kInitialise, [&] {
    ControlHandle price(TheHost(), L"PricesAtOpening", L"Price", identifier);
    price.Set(Property::kValue, L"12");
    IInterfaceConvertisseurMonetaire* conversion = ConversionOf(price);
    if (!conversion) return;
    conversion->SetDeviseSaisie(3);
    conversion->Libere();
    changed = true;
  });
  OpenWindow& window = Open(design);
  ASSERT_TRUE(changed);
  const std::wstring shown = WindowText(window[L"Price"].Hwnd());
  EXPECT_NE(shown.find(L"JPY"), std::wstring::npos) << std::string(shown.begin(), shown.end());
  EXPECT_EQ(shown.find(L"USD"), std::wstring::npos) << std::string(shown.begin(), shown.end());
}

// Two edits linked to each other: an amount typed in euros into the first shows in dollars in the second, which
// does not write it back.
TEST_F(CurrencyEdit, AnAmountTypedIntoAnEditFollowsIntoItsLinkedEditOnce) {
  OpenWindow& window = Open(Window(L"Linked")
                                .Size(300, 110)
                                .Add(LinkedField(L"EUROS", 10, 0, L"DOLLARS"))
                                .Add(LinkedField(L"DOLLARS", 50, 1, L"EUROS")));
  const HWND euros = window[L"EUROS"].Hwnd();
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == euros; }));
  test::Keyboard().Type(L"100");
  ASSERT_TRUE(test::PumpUntil([&] { return window[L"DOLLARS"].Text(Property::kValue) == L"110"; })) << std::string(
      window[L"DOLLARS"].Text(Property::kValue).begin(), window[L"DOLLARS"].Text(Property::kValue).end());
  EXPECT_EQ(window[L"EUROS"].Text(Property::kValue), L"100");
  // Its tooltip shows the amount in the table's other default currency, the dollar.
  const std::wstring tip = window[L"EUROS"].Text(Property::kTooltip);
  EXPECT_EQ(tip.rfind(L"= 110", 0), 0u) << std::string(tip.begin(), tip.end());
  EXPECT_EQ(tip.substr(tip.size() < 4 ? 0 : tip.size() - 4), L" USD") << std::string(tip.begin(), tip.end());
}

// A decimal amount typed with the real keys, a decimal point among them, is held and follows into the linked edit
// rounded to the conversion's two decimals, halves away from zero, negative ones too; the edit shows what was typed.
TEST_F(CurrencyEdit, ATypedDecimalAmountFollowsRoundedToTwoDecimals) {
  const auto field = [](const wchar_t* name, int y, const wchar_t* linked) {
    Control edit = test::CurrencyField(name, L"-999 999,999", test::CurrencyConversion(0, 0, linked));
    edit.At(20, y, 240, 24);
    return edit;
  };
  OpenWindow& window =
      Open(Window(L"Rounded").Size(300, 110).Add(field(L"TYPED", 10, L"SHOWN")).Add(field(L"SHOWN", 50, L"TYPED")));
  const HWND typed = window[L"TYPED"].Hwnd();
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == typed; }));
  const auto text = [](const std::wstring& s) { return std::string(s.begin(), s.end()); };
  for (const auto& [keys, rounded] : {std::pair{L"10.005", L"10.01"}, std::pair{L"-10.005", L"-10.01"}}) {
    SendMessageW(typed, EM_SETSEL, 0, -1);
    test::Keyboard().Type(keys);
    EXPECT_TRUE(test::PumpUntil([&] { return window[L"SHOWN"].Text(Property::kValue) == rounded; }))
        << text(window[L"SHOWN"].Text(Property::kValue)) << " shown " << text(WindowText(typed));
    EXPECT_EQ(window[L"TYPED"].Text(Property::kValue), rounded);
    EXPECT_EQ(WindowText(typed), keys);
  }
}

// Three edits linked in a ring: the amount typed into the first goes round once, to every edit, and stops before
// it comes back. An edit's name inside another's ("A" in "BA") does not count as one that the amount went through.
TEST_F(CurrencyEdit, AnAmountGoesRoundARingOfLinkedEditsOnceEvenWhenANameEndsAnother) {
  OpenWindow& window = Open(Window(L"Ring")
                                .Size(300, 150)
                                .Add(LinkedField(L"BA", 10, 0, L"C"))
                                .Add(LinkedField(L"C", 50, 1, L"A"))
                                .Add(LinkedField(L"A", 90, 0, L"BA")));
  const HWND first = window[L"BA"].Hwnd();
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == first; }));
  int echoes = 0;
  window[L"BA"].On(Event::kModified, [&] { ++echoes; });
  test::Keyboard().Type(L"100");
  ASSERT_TRUE(test::PumpUntil([&] { return window[L"A"].Text(Property::kValue) == L"100"; }))
      << std::string(window[L"A"].Text(Property::kValue).begin(), window[L"A"].Text(Property::kValue).end());
  EXPECT_EQ(window[L"C"].Text(Property::kValue), L"110");
  EXPECT_EQ(window[L"BA"].Text(Property::kValue), L"100");
  // One change for each key typed: the amount that came round to the first edit's link was not set again.
  EXPECT_EQ(echoes, 3);
}

// The conversion's interface, reached from the edit's: its settings read back, the runtime's rates and symbols
// answer, and a holder keeps the conversion after the edit switched it off.
TEST_F(CurrencyEdit, TheConversionsInterfaceReadsAndWritesItsSettingsAndAnswersTheRuntimesRates) {
  IInterfaceChampSaisie* edit = Alone();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->pclGetInterfaceConversion(), nullptr);
  edit->SetConversion(1);
  auto* conversion = static_cast<IInterfaceConvertisseurMonetaire*>(edit->pclGetInterfaceConversion());
  ASSERT_NE(conversion, nullptr);
  EXPECT_EQ(edit->pclGetInterfaceConversion(), conversion);
  conversion->Libere();

  // The settings of a new conversion, then each written and read back.
  EXPECT_EQ(conversion->nGetDeviseSaisie(), 0);
  EXPECT_EQ(conversion->nGetDeviseValeur(), 0);
  EXPECT_EQ(conversion->nGetDeviseBulle(), 0xFFFF);
  EXPECT_EQ(conversion->nGetOptionBulle(), 1);
  EXPECT_EQ(conversion->nGetDecimales(), 6);
  EXPECT_STREQ(conversion->pszGetChampLie(), L"");
  conversion->SetDeviseSaisie(1);
  conversion->SetDeviseValeur(2);
  conversion->SetDeviseBulle(3);
  conversion->SetOptionBulle(0);
  conversion->SetOption1(5);
  conversion->SetDecimales(2);
  conversion->SetDecimales(7);
  conversion->SetDecimales(-1);
  std::wstring name = L"DOLLARS";
  conversion->SetChampLie(name.c_str());
  name = L"changed";
  EXPECT_EQ(conversion->nGetDeviseSaisie(), 1);
  EXPECT_EQ(conversion->nGetDeviseValeur(), 2);
  EXPECT_EQ(conversion->nGetDeviseBulle(), 3);
  EXPECT_EQ(conversion->nGetOptionBulle(), 0);
  EXPECT_EQ(conversion->nGetDecimales(), 2);
  EXPECT_STREQ(conversion->pszGetChampLie(), L"DOLLARS");
  conversion->SetChampLie(nullptr);
  EXPECT_STREQ(conversion->pszGetChampLie(), L"");
  EXPECT_EQ(conversion->nPartageConversion1(), 0);

  // The stand-in runtime's table: euro (its first default), dollar, pound and yen.
  struct Rate {
    uint16_t currency;
    uint32_t rate;
    const wchar_t* symbol;
  };
  for (const Rate& r : {Rate{0, 1000000, L"EUR"}, Rate{1, 1100000, L"USD"}, Rate{3, 160000000, L"JPY"},
                        Rate{0xFFFF, 1000000, L"EUR"}, Rate{4, 0xFFFFFFFE, L""}}) {
    EXPECT_EQ(conversion->nGetTaux(r.currency), r.rate) << r.currency;
    EXPECT_STREQ(conversion->pszGetSymbole(r.currency), r.symbol) << r.currency;
  }
  EXPECT_EQ(conversion->nGetTaux(0xFFFE), 0xFFFFFFFEu);

  // Deleting the interface object leaves the conversion: the next request makes another.
  conversion->Detruit();
  conversion = static_cast<IInterfaceConvertisseurMonetaire*>(edit->pclGetInterfaceConversion());
  ASSERT_NE(conversion, nullptr);
  EXPECT_EQ(conversion->nGetDeviseSaisie(), 1);
  // Switched off, the edit drops its conversion, which the holder keeps until it releases it.
  edit->SetConversion(0);
  EXPECT_EQ(edit->nGetConversion(), 0);
  EXPECT_EQ(edit->pclGetInterfaceConversion(), nullptr);
  EXPECT_EQ(conversion->nGetDeviseValeur(), 2);
  conversion->Libere();
  // On again, a new conversion starts from its first settings; the flag keeps its number.
  edit->SetConversion(3);
  EXPECT_EQ(edit->nGetConversion(), 3);
  conversion = static_cast<IInterfaceConvertisseurMonetaire*>(edit->pclGetInterfaceConversion());
  ASSERT_NE(conversion, nullptr);
  EXPECT_EQ(conversion->nGetDeviseSaisie(), 0);
  conversion->Libere();
}

// A linked edit named through the interface of an open edit follows what the user types into it.
TEST_F(CurrencyEdit, ALinkedEditNamedThroughTheInterfaceFollowsTheTypedAmount) {
  const auto field = [](const wchar_t* name, int y, uint16_t currency) {
    Control edit = test::CurrencyField(name, L"999 999,99", test::CurrencyConversion(currency, currency));
    edit.At(20, y, 240, 24);
    return edit;
  };
  OpenWindow& window = Open(Window(L"Named").Size(300, 110).Add(field(L"EUROS", 10, 0)).Add(field(L"POUNDS", 50, 1)));
  IInterfaceConvertisseurMonetaire* euros = ConversionOf(window[L"EUROS"]);
  IInterfaceConvertisseurMonetaire* pounds = ConversionOf(window[L"POUNDS"]);
  ASSERT_NE(euros, nullptr);
  ASSERT_NE(pounds, nullptr);
  pounds->SetDeviseSaisie(2);
  pounds->SetDeviseValeur(2);
  euros->SetChampLie(L"POUNDS");
  euros->Libere();
  pounds->Libere();
  const HWND hEuros = window[L"EUROS"].Hwnd();
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == hEuros; }));
  test::Keyboard().Type(L"100");
  ASSERT_TRUE(test::PumpUntil([&] { return window[L"POUNDS"].Text(Property::kValue) == L"85"; }));
  EXPECT_EQ(window[L"EUROS"].Text(Property::kValue), L"100");
}

// The value is held in euros and shown in dollars: a value given by the program shows converted, and an amount
// typed in dollars is held converted back, its display then marked as the approximation of what was typed.
TEST_F(CurrencyEdit, TheValueIsShownAndTypedInTheEntryCurrency) {
  Control edit = test::CurrencyField(L"Price", L"999 999,99", test::CurrencyConversion(1, 0, L"", 1));
  edit.At(20, 20, 240, 24);
  OpenWindow& window =
      Open(Window(L"Dollars").Size(300, 110).Add(Button(L"OK").At(20, 60, 80, 26)).Add(std::move(edit)));
  ControlHandle price = window[L"Price"];
  price.Set(Property::kValue, L"100");
  const std::wstring shown = WindowText(price.Hwnd());
  EXPECT_NE(shown.find(L"110"), std::wstring::npos) << std::string(shown.begin(), shown.end());
  EXPECT_EQ(shown.find(L'~'), std::wstring::npos);
  EXPECT_EQ(price.Text(Property::kValue), L"100");

  test::Mouse().Click(price.Centre());
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == price.Hwnd(); }));
  SendMessageW(price.Hwnd(), EM_SETSEL, 0, -1);
  test::Keyboard().Type(L"55");
  test::Keyboard().Press(VK_TAB);
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() != price.Hwnd(); }));
  EXPECT_EQ(price.Text(Property::kValue), L"50");
  const std::wstring marked = WindowText(price.Hwnd());
  EXPECT_EQ(marked.rfind(L"~", 0), 0u) << std::string(marked.begin(), marked.end());
  EXPECT_NE(marked.find(L"55"), std::wstring::npos) << std::string(marked.begin(), marked.end());
}

// The status bar shows the difference with the linked edit while the edit has the focus: typed in euros, the
// amount follows in pounds rounded to whole pounds, and the euros weigh more.
TEST_F(CurrencyEdit, TheStatusBarShowsTheDifferenceWithTheLinkedEdit) {
  const auto field = [](const wchar_t* name, int y, uint16_t currency, const wchar_t* linked, int32_t decimals) {
    Control edit =
        test::CurrencyField(name, L"999 999,99", test::CurrencyConversion(currency, currency, linked, 0, decimals));
    edit.At(20, y, 240, 24);
    return edit;
  };
  OpenWindow& window = Open(Window(L"Difference")
                                .Size(300, 130)
                                .StatusBar()
                                .Add(field(L"EUROS", 10, 0, L"POUNDS", 2))
                                .Add(field(L"POUNDS", 45, 2, L"", 0)));
  const HWND euros = window[L"EUROS"].Hwnd();
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == euros; }));
  test::Keyboard().Type(L"1");
  ASSERT_TRUE(test::PumpUntil([&] { return window[L"POUNDS"].Text(Property::kValue) == L"1"; }));
  const HWND status = FindWindowExW(window.Hwnd(), nullptr, STATUSCLASSNAMEW, nullptr);
  ASSERT_NE(status, nullptr);
  std::wstring shown;
  // 1 euro less 1 pound in euros (1 / 0.85): a negative amount after a blank, then the euro's symbol.
  ASSERT_TRUE(test::PumpUntil([&] {
    wchar_t text[64] = {};
    SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
    shown = text;
    return !shown.empty();
  }));
  EXPECT_EQ(shown.rfind(L" -0.1764", 0), 0u) << std::string(shown.begin(), shown.end());
  EXPECT_EQ(shown.substr(shown.size() - 4), L" EUR") << std::string(shown.begin(), shown.end());
}

// The conversion bit of the options property switches the conversion itself on and off, not only its flag.
TEST_F(CurrencyEdit, TheOptionsPropertySwitchesTheConversionOnAndOff) {
  Control edit = Edit(L"Amount").At(20, 20, 240, 24);
  edit.Own<EditPart>().Kind(EditKind::kNumeric).Mask(L"999 999,99");
  OpenWindow& window = Open(Window(L"Options").Size(300, 80).Add(std::move(edit)));
  EXPECT_EQ(ConversionOf(window[L"Amount"]), nullptr);
  window[L"Amount"].Set(Property::kOptions, 256);
  IInterfaceConvertisseurMonetaire* conversion = ConversionOf(window[L"Amount"]);
  ASSERT_NE(conversion, nullptr);
  EXPECT_STREQ(conversion->pszGetSymbole(conversion->nGetDeviseSaisie()), L"EUR");
  conversion->Libere();
  EXPECT_EQ(window[L"Amount"].Text(Property::kOptions), L"256");
  window[L"Amount"].Set(Property::kOptions, 0);
  EXPECT_EQ(ConversionOf(window[L"Amount"]), nullptr);
}

// The first menu of the process fills the system's caches of menu windows.
TEST_F(WarmUp, AFirstCurrencyMenuShows) {
  OpenWindow& window = Open(Window(L"WarmCurrencies").Size(300, 80).Add(EuroField()));
  const RECT screen = window[L"Price"].ScreenRect();
  // An option chosen draws the menu's highlight and the edit's new symbol once.
  test::MenuOnScreen::Choose(0x1B6D + 1);
  test::Mouse().Click(POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2},
                      test::MouseButton::Right);
  EXPECT_TRUE(test::MenuOnScreen::WaitSeenAndClosed());
  EXPECT_TRUE(test::PumpUntil([&] { return window[L"Price"].Text(Property::kCurrencyCode) == L"1"; }));
}

// A right click on a converting edit offers the runtime's currencies, the entry currency checked; the one chosen
// becomes the entry currency.
TEST_F(CurrencyEdit, ARightClickOffersTheCurrenciesAndTheOneChosenIsTypedIn) {
  OpenWindow& window = Open(Window(L"Currencies").Size(300, 80).Add(EuroField()));
  const RECT screen = window[L"Price"].ScreenRect();
  // The dollar, second of the runtime's currencies, is chosen from inside the menu's loop.
  constexpr UINT kFirstCurrency = 0x1B6D;
  test::MenuOnScreen::Choose(kFirstCurrency + 1);
  test::Mouse().Click(POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2},
                      test::MouseButton::Right);
  ASSERT_TRUE(test::MenuOnScreen::WaitSeenAndClosed());
  const test::MenuOnScreen::Item* euro = test::MenuOnScreen::Find(kFirstCurrency);
  const test::MenuOnScreen::Item* dollar = test::MenuOnScreen::Find(kFirstCurrency + 1);
  ASSERT_NE(euro, nullptr);
  ASSERT_NE(dollar, nullptr);
  EXPECT_EQ(euro->text, L"EUR");
  EXPECT_EQ(dollar->text, L"USD");
  EXPECT_TRUE(euro->checked);
  EXPECT_FALSE(dollar->checked);
  // The edit's own menu did not follow it.
  EXPECT_EQ(test::MenuOnScreen::Find(31917 /* copy */), nullptr);
  EXPECT_TRUE(test::PumpUntil([&] { return window[L"Price"].Text(Property::kCurrencyCode) == L"1"; }));
}

}  // namespace
}  // namespace ox::authoring
