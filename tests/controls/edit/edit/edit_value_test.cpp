// An edit field's value through property 1 of the real DLL: what each VM type stores, what the window shows
// under a mask, and what reads back.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

constexpr uint16_t kNullFlag = 0x100;
constexpr uint16_t kReal64 = 12;
constexpr uint16_t kText = 110;
constexpr uint16_t kByte = 6;
// The predefined text mask of digits and blanks.
constexpr int32_t kDigitsMask = 5;

class EditValue : public AuthoredWindowTest {
 protected:
  static Control Field(const std::wstring& name, EditKind kind, uint16_t vmType, std::wstring mask = L"") {
    Control edit = Edit(name).At(20, 20, 200, 24);
    EditPart& part = edit.Own<EditPart>().Kind(kind).Mask(std::move(mask));
    part.vmType = vmType;
    return edit;
  }
  template <class Case>
  static std::wstring Name(const Case& c) {
    return L"N" + std::to_wstring(c.vmType) + L"_" + std::to_wstring(c.typeWord) + L"_" + c.given;
  }
  OpenWindow& OpenWith(Control edit) { return Open(Window(L"Values").Size(320, 120).Add(std::move(edit))); }
  static std::wstring WindowText(HWND hWnd) {
    const int length = GetWindowTextLengthW(hWnd);
    std::wstring text(size_t(length) + 1, L'\0');
    GetWindowTextW(hWnd, text.data(), length + 1);
    text.resize(size_t(length));
    return text;
  }

  test::Mouse mouse;
  test::Keyboard keyboard;
};

// Numbers with a fraction round half up into an integer edit.
TEST_F(EditValue, AnIntegerEditRoundsHalfUp) {
  struct Case {
    uint16_t vmType;
    uint16_t typeWord;  // 0: a text
    const wchar_t* given;
    const wchar_t* stored;
  };
  const Case cases[] = {
      {8, 0, L"12.6", L"13"},     {8, 0, L"12.5", L"13"},      {8, 0, L"-12.5", L"-12"}, {8, 0, L"7", L"7"},
      {8, kReal64, L"2.5", L"3"}, {8, kReal64, L"-0.5", L"0"}, {9, 0, L"41.49", L"41"},
  };
  Window design = Window(L"Numbers").Size(320, 420);
  int y = 4;
  for (const Case& c : cases) {
    design.Add(Field(Name(c), EditKind::kNumeric, c.vmType).At(8, y, 200, 22));
    y += 26;
  }
  OpenWindow& window = Open(std::move(design));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "VM type " << c.vmType << ", given " << c.given);
    ControlHandle field = window[Name(c)];
    if (c.typeWord == 0) {
      field.Set(Property::kValue, c.given);
    } else {
      host::HostValue value(c.typeWord, c.given);
      field.Set(Property::kValue, value);
    }
    EXPECT_EQ(field.Text(Property::kValue), c.stored);
    EXPECT_EQ(WindowText(field.Hwnd()), c.stored);
  }
}

// A byte VM type keeps 127 for a larger integer: here a text edit whose digits mask keeps its value typed.
TEST_F(EditValue, AByteEditStoresAtMost127) {
  Control field = Field(L"Byte", EditKind::kText, kByte);
  field.Own<EditPart>().maskIsCode = true;
  field.Own<EditPart>().maskCode = kDigitsMask;
  OpenWindow& window = OpenWith(std::move(field));
  ControlHandle edit = window[L"Byte"];
  for (const auto& [given, stored] : {std::pair{200, L"127"}, std::pair{-5, L"-5"}, std::pair{127, L"127"}}) {
    edit.Set(Property::kValue, given);
    EXPECT_EQ(WindowText(edit.Hwnd()), stored) << given;
    EXPECT_EQ(edit.Text(Property::kValue), stored) << given;
  }
}

// A null empties a text edit's window, and the value reads back empty.
TEST_F(EditValue, ANullEmptiesATextEdit) {
  OpenWindow& window = OpenWith(Field(L"Name", EditKind::kText, kText));
  ControlHandle edit = window[L"Name"];
  edit.Set(Property::kValue, L"Hello");
  EXPECT_EQ(WindowText(edit.Hwnd()), L"Hello");
  EXPECT_EQ(edit.Text(Property::kValue), L"Hello");
  host::HostValue null(kText | kNullFlag, L"");
  edit.Set(Property::kValue, null);
  EXPECT_EQ(WindowText(edit.Hwnd()), L"");
  EXPECT_EQ(edit.Text(Property::kValue), L"");
}

// A text edit's value is its window's text: what the user types reads back as it stands.
TEST_F(EditValue, ATextEditReadsBackWhatWasTyped) {
  OpenWindow& window = OpenWith(Field(L"Name", EditKind::kText, kText));
  ControlHandle edit = window[L"Name"];
  mouse.Click(edit.Centre());
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == edit.Hwnd(); }));
  keyboard.Type(L"abc de");
  ASSERT_TRUE(test::PumpUntil([&] { return edit.Text(Property::kValue) == L"abc de"; }))
      << std::string(edit.Text(Property::kValue).begin(), edit.Text(Property::kValue).end());
}

// A date edit shows its stored value through its mask; with the focus, an empty value shows the mask's places.
TEST_F(EditValue, ADateEditShowsItsStoredValueThroughItsMask) {
  OpenWindow& window = OpenWith(Field(L"When", EditKind::kDate, kText, L"JJ/MM/AAAA"));
  ControlHandle edit = window[L"When"];
  edit.Set(Property::kValue, L"20241231");
  EXPECT_EQ(WindowText(edit.Hwnd()), L"31/12/2024");
  EXPECT_EQ(edit.Text(Property::kValue), L"20241231");
  ASSERT_EQ(GetFocus(), edit.Hwnd());
  edit.Set(Property::kValue, L"");
  EXPECT_EQ(WindowText(edit.Hwnd()), L"__/__/____");
}

}  // namespace
}  // namespace ox::authoring
