// The copy of a window's form through the clipboard, by its keys, its automatic menu's commands and the language
// functions: what the three clipboard texts hold, which controls take part, and the paste back into the same
// controls (by identifier and checksum text) and into no other.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/combo.h"
#include "controls/options.h"
#include "controls/sliders.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/clipboard.h"
#include "support/holders.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;

// The private format's text opens with this header, and the records follow it at once. A text that
// opens with another header is not pasted.
constexpr wchar_t kHeader[] = L"_COPIEFORMULAIREOX_1";
constexpr uint64_t kNewsId = 0xA1B2C3D4E5F60718ull;
// Leading zeros and letter digits matter here: the record holds ABCDEF, so the paste test can
// offer abcdef as an identifier that must not match.
constexpr uint64_t kVolumeId = 0x0000000000ABCDEFull;
constexpr uint64_t kHiddenId = 0x77ull;
constexpr uint64_t kTownId = 0x5151ull, kSizeId = 0x6262ull;
constexpr int32_t kCopyFunction = 421, kPasteFunction = 422;
constexpr int32_t kStateGreyed = 4;

// Registering a name again gives back the same format number, so each call can ask afresh.
UINT PrivateFormat() { return RegisterClipboardFormatW(L"Format Interne CopieFormulaire Ombrix"); }

using ox::test::ClipboardText;
using ox::test::EmptyTheClipboard;

// Identifiers stand in the copy as upper-case hexadecimal without leading zeros: 0x77 gives 77. A
// 64-bit number takes at most 16 digits, which with the final null fits in 20.
std::wstring Hex(uint64_t n) {
  wchar_t text[20];
  swprintf(text, 20, L"%llX", static_cast<unsigned long long>(n));
  return text;
}

class FormCopyEndToEnd : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    // The clipboard outlives a test, so a copy left by an earlier one could end the wait for a new
    // copy at once.
    EmptyTheClipboard();
  }
  // A check box, a slider, a button (whose value takes no part) and a hidden check box.
  OpenWindow& Form(const wchar_t* name = L"Order") {
    Control news = CheckBox(L"News").At(16, 16, 200, 24);
    news.Own<OptionsPart>().Options({L"Send me the news"});
    news.Common().base.identifier = kNewsId;
    Control volume = Slider(L"Volume").At(16, 50, 210, 40);
    volume.Own<SliderPart>().Bounds(0, 100).Ticks(false, false);
    volume.Common().base.identifier = kVolumeId;
    Control hidden = CheckBox(L"Secret").At(16, 100, 200, 24).Hidden();
    hidden.Own<OptionsPart>().Options({L"Hidden"});
    hidden.Common().base.identifier = kHiddenId;
    // The order of the Add calls is the order in which the copy test expects the records.
    OpenWindow& window = Open(Window(name).Size(300, 180).Add(news).Add(volume).Add(hidden).Add(
        Button(L"Send").Caption(L"Send").At(16, 140, 100, 28)));
    // Keyboard input goes to the foreground window, so the form is brought to the front and its
    // pending messages run before a test presses keys.
    SetForegroundWindow(window.Hwnd());
    ox::test::PumpPending();
    return window;
  }
  // Presses Ctrl+Alt and a letter. A letter's virtual-key code is its upper-case character, so
  // pass 'C', not 'c', whose code 0x63 is a key of the numeric pad.
  static void Keys(char key) {
    ox::test::Keyboard().Chord({VK_CONTROL, VK_MENU, static_cast<WORD>(key)});
    ox::test::PumpPending();
  }
  // A combo that takes typing and one without typing.
  OpenWindow& Combos() {
    Control town = ComboBox(L"Town").At(16, 16, 200, 24);
    town.Own<ComboPart>().Rows(L"Lyon").Rows(L"Nantes");
    town.Common().base.identifier = kTownId;
    Control size = ComboBox(L"Size").At(16, 50, 200, 24);
    size.Own<ComboPart>().Editable(false).Rows(L"Small").Rows(L"Large");
    size.Common().base.identifier = kSizeId;
    return Open(Window(L"Delivery").Size(300, 120).Add(town).Add(size));
  }
  // A null window calls the function without an argument. Failure is reported here, so a test that
  // expects an error calls the function itself.
  void Call(int32_t function, const wchar_t* window) {
    const auto result =
        window ? functions->Call(function, {Argument::Text(window, arg::kWindowName)}) : functions->Call(function, {});
    EXPECT_FALSE(result.Failed()) << result.error.number;
  }
};

// The system keeps what it made for the first combo box of each kind that a window shows.
class WarmUp : public FormCopyEndToEnd {};
// Checks nothing. It stands first because googletest runs suites in the order of their definition
// unless told to shuffle them.
TEST_F(WarmUp, AFirstComboOfEachKind) { Combos(); }

TEST_F(FormCopyEndToEnd, TheKeysCopyTheVisibleInputControlsAndPasteThemBack) {
  OpenWindow& window = Form();
  window[L"News"].Set(Property::kValue, 1);
  window[L"Volume"].Set(Property::kValue, 42);
  window[L"Secret"].Set(Property::kValue, 1);
  Keys('C');
  // The keys take effect as messages are pumped, so the test waits until the private format,
  // emptied in SetUp, holds something.
  ASSERT_TRUE(ox::test::PumpUntil([] { return ClipboardText(PrivateFormat()) != L"(nothing)"; }));

  const std::wstring copy = ClipboardText(PrivateFormat());
  ASSERT_EQ(copy.rfind(kHeader, 0), 0u) << copy;
  // Two records, in the window's order: the check box, then the slider; nothing of the button or the hidden box.
  const std::wstring news = L"[Champ]" + Hex(kNewsId) + L"[Valeur]";
  const std::wstring volume = L"[Champ]" + Hex(kVolumeId) + L"[Valeur]";
  const size_t atNews = copy.find(news), atVolume = copy.find(volume);
  ASSERT_NE(atNews, std::wstring::npos) << copy;
  ASSERT_NE(atVolume, std::wstring::npos) << copy;
  EXPECT_EQ(atNews, wcslen(kHeader));
  EXPECT_LT(atNews, atVolume);
  EXPECT_EQ(copy.find(L"[Champ]" + Hex(kHiddenId)), std::wstring::npos) << "a hidden control is not copied";
  // The last ten characters are the eight of [Valeur] and the two digits: the final value ends the
  // text, with nothing after it.
  EXPECT_EQ(copy.substr(copy.size() - 10), L"[Valeur]42") << copy;
  size_t records = 0;
  // Counting every record also catches one from the button, which has no identifier here to search
  // for.
  for (size_t at = copy.find(L"[Champ]"); at != std::wstring::npos; at = copy.find(L"[Champ]", at + 1)) ++records;
  EXPECT_EQ(records, 2u);
  // The plain texts hold only the values, one a line, each line ended. The hidden box was set to 1
  // too, so copying it would add a line.
  EXPECT_EQ(ClipboardText(CF_UNICODETEXT), L"1\r\n42\r\n");
  EXPECT_EQ(ClipboardText(CF_TEXT), L"1\r\n42\r\n");

  // Every value now differs from the one set before the copy, so a value that returns can only
  // come from the paste.
  window[L"News"].Set(Property::kValue, 0);
  window[L"Volume"].Set(Property::kValue, 7);
  window[L"Secret"].Set(Property::kValue, 0);
  Keys('V');
  EXPECT_TRUE(ox::test::PumpUntil([&] { return window[L"Volume"].Text(Property::kValue) == L"42"; }));
  EXPECT_EQ(window[L"News"].Text(Property::kValue), L"1");
  EXPECT_EQ(window[L"Secret"].Text(Property::kValue), L"0") << "a hidden control is not pasted";
}

TEST_F(FormCopyEndToEnd, AComboThatTakesTypingCarriesItsTextAndOneWithoutTypingTakesNoPart) {
  OpenWindow& window = Combos();
  // Grenoble is not among the combo's rows, so only the typed text itself can carry it.
  window[L"Town"].Set(Property::kValue, L"Grenoble");
  Call(kCopyFunction, nullptr);
  const std::wstring copy = ClipboardText(PrivateFormat());
  EXPECT_NE(copy.find(L"[Champ]" + Hex(kTownId) + L"[Valeur]"), std::wstring::npos) << copy;
  EXPECT_EQ(copy.find(L"[Champ]" + Hex(kSizeId)), std::wstring::npos) << copy;
  EXPECT_EQ(copy.substr(copy.size() - 8), L"Grenoble") << copy;

  window[L"Town"].Set(Property::kValue, L"Brest");
  Call(kPasteFunction, nullptr);
  EXPECT_EQ(window[L"Town"].Text(Property::kValue), L"Grenoble");
}

TEST_F(FormCopyEndToEnd, TheAutomaticMenusOptionsCopyAndPaste) {
  constexpr WPARAM kCopyOption = 32012, kPasteOption = 32013;
  OpenWindow& window = Form();
  window[L"Volume"].Set(Property::kValue, 25);
  // The command is sent straight to the window without opening the menu. SendMessageW returns once
  // it is handled, so no wait is needed.
  SendMessageW(window.Hwnd(), WM_COMMAND, kCopyOption, 0);
  EXPECT_EQ(ClipboardText(CF_UNICODETEXT), L"0\r\n25\r\n");
  window[L"Volume"].Set(Property::kValue, 80);
  SendMessageW(window.Hwnd(), WM_COMMAND, kPasteOption, 0);
  EXPECT_EQ(window[L"Volume"].Text(Property::kValue), L"25");
}

TEST_F(FormCopyEndToEnd, TheFunctionsCopyFromOneWindowIntoAnotherOfTheSameControls) {
  OpenWindow& first = Form(L"First");
  first[L"News"].Set(Property::kValue, 1);
  first[L"Volume"].Set(Property::kValue, 63);
  Call(kCopyFunction, L"First");
  // Form gives both windows the same identifiers, so records copied from the first find their
  // controls in the second.
  OpenWindow& second = Form(L"Second");
  EXPECT_EQ(second[L"Volume"].Text(Property::kValue), L"0");
  // A greyed control is copied but takes nothing on pasting.
  second[L"News"].Set(Property::kState, kStateGreyed);
  Call(kPasteFunction, L"Second");
  EXPECT_EQ(second[L"Volume"].Text(Property::kValue), L"63");
  // The copy holds 1 for this box, so 0 shows that its record was passed over.
  EXPECT_EQ(second[L"News"].Text(Property::kValue), L"0");

  const auto missing = functions->Call(kCopyFunction, {Argument::Text(L"Nowhere", arg::kWindowName)});
  EXPECT_EQ(missing.error.number, 10001u);
}

TEST_F(FormCopyEndToEnd, APasteTakesOnlyRecordsOfItsOwnHeaderIdentifiersAndChecksums) {
  OpenWindow& window = Form();
  window[L"Volume"].Set(Property::kValue, 30);
  Call(kCopyFunction, nullptr);
  const std::wstring copy = ClipboardText(PrivateFormat());
  const size_t at = copy.find(L"[Champ]" + Hex(kVolumeId) + L"[Valeur]");
  ASSERT_NE(at, std::wstring::npos) << copy;
  // Skips the 7 characters of [Champ], the identifier and the 8 of [Valeur]. For ABCDEF the
  // checksum starts 7 + 6 + 8 = 21 characters after the record does.
  const size_t checksumAt = at + 7 + Hex(kVolumeId).size() + 8;
  // The checksum is taken from a real copy, up to the next [Valeur], so the cases need not know
  // how it is computed.
  const std::wstring checksum = copy.substr(checksumAt, copy.find(L"[Valeur]", checksumAt) - checksumAt);
  const std::wstring good = L"[Champ]" + Hex(kVolumeId) + L"[Valeur]" + checksum + L"[Valeur]";

  struct Case {
    std::wstring text;
    const wchar_t* volume;
  };
  // The cases share one window and depend on their order: the first sets 55, and each refused text
  // must leave that 55 in place. Refused texts with a value carry another number, so a wrong paste
  // would show.
  const Case cases[] = {
      {std::wstring(kHeader) + good + L"55", L"55"},
      {std::wstring(L"_COPIEFORMULAIREOX_2") + good + L"56", L"55"},                         // a foreign header
      {std::wstring(kHeader) + L"[Champ]abcdef[Valeur]" + checksum + L"[Valeur]57", L"55"},  // lower case
      {std::wstring(kHeader) + L"[Champ]" + Hex(kVolumeId) + L"[Valeur]1" + checksum + L"[Valeur]58", L"55"},
      {std::wstring(kHeader) + L"[Champ]" + Hex(kVolumeId) + L"[Valeur]" + checksum, L"55"},  // no value part
      {std::wstring(kHeader) + good + L"59[Valeur]extra", L"59"},  // parts past the third are ignored
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ox::test::PutOnClipboard({{PrivateFormat(), c.text}}));
    Call(kPasteFunction, nullptr);
    EXPECT_EQ(window[L"Volume"].Text(Property::kValue), c.volume) << std::wstring(c.text);
  }
}

TEST_F(FormCopyEndToEnd, AWindowWithoutCopiedControlsPutsTheHeaderAloneAndKeepsOtherFormats) {
  OpenWindow& window = Open(Window(L"Empty").Size(200, 80).Add(Button(L"Send").Caption(L"Send").At(10, 10, 90, 28)));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  memcpy(ox::LockedGlobal<void>(block).get(), "bmp", 4);
  // Once this succeeds the system owns the block, so the test must not free it.
  SetClipboardData(CF_DIF, block);
  CloseClipboard();
  Call(kCopyFunction, L"Empty");
  EXPECT_EQ(ClipboardText(PrivateFormat()), kHeader);
  // An empty text differs from the (nothing) awaited in the keys test: the format is there, but
  // holds no lines.
  EXPECT_EQ(ClipboardText(CF_UNICODETEXT), L"");
  EXPECT_EQ(ClipboardText(CF_TEXT), L"");
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIF)) << "the clipboard is not emptied";
  (void)window;
}

}  // namespace
}  // namespace ox::authoring
