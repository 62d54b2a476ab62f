// The rich-text functions through the real DLLs, on a rich-text edit of an authored window and on rich text given as
// a text: plain text, attributes read and set, search, replacement, insertion and appending.
#include <gtest/gtest.h>

#include <windows.h>

#include <richedit.h>

#include <stdio.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "browser/browser_double.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "host/authoring/running_code_fixture.h"

namespace ox::authoring {
namespace {

using host::Argument;

constexpr int32_t kAttribute = 144, kPlainText = 181, kSearch = 206, kReplace = 207, kLoadFile = 217, kInsert = 240,
                  kAppend = 241;
constexpr int32_t kBold = 0, kColour = 3, kSize = 5, kFace = 6, kAlignment = 7, kBackground = 10;
constexpr uint32_t kNoRichTextEdit = 10067, kRefusedByThePage = 10446;

std::wstring WindowText(HWND hWnd) {
  std::wstring text(size_t(GetWindowTextLengthW(hWnd)) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(hWnd, text.data(), int(text.size()))));
  return text;
}

class RichTextFunctions : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    Control rich = Edit(L"Letter").At(20, 20, 360, 80);
    rich.Own<EditPart>().Multiline().richText = 1;
    rich.InitialValue(L"{\\rtf1\\ansi plain {\\b bold} end}");
    Control plain = Edit(L"Plain").At(20, 110, 200, 24);
    plain.InitialValue(L"as {\\b typed}");
    window = &Open(Window(L"Letters").Size(420, 160).Add(std::move(rich)).Add(std::move(plain)));
  }
  ControlHandle Letter() { return (*window)[L"Letter"]; }
  ControlHandle Other() { return (*window)[L"Plain"]; }
  Argument Reference(const ControlHandle& control) {
    return Argument::Object(ReferenceOf(Face(control.Hwnd())), arg::kControlReference);
  }
  OpenWindow* window = nullptr;
  // The VM knows the two edits by their full names until the test ends.
  void NameTheEdits() {
    host::SetNamedReference(L"Letters.Letter", ReferenceOf(Face(Letter().Hwnd())));
    host::SetNamedReference(L"Letters.Plain", ReferenceOf(Face(Other().Hwnd())));
  }
  void TearDown() override {
    for (const wchar_t* name : {L"Letters.Letter", L"Letters.Plain"}) host::SetNamedReference(name, nullptr);
    RunningCodeTest::TearDown();
  }
};

// The first hidden rich edit of the process makes the system's lasting objects.
class WarmUp : public RichTextFunctions {};
TEST_F(WarmUp, AHiddenRichEditComesAndGoes) {
  EXPECT_EQ(functions->Call(kPlainText, {Argument::Text(L"{\\rtf1 warm}")}).value.text, L"warm");
}

TEST_F(RichTextFunctions, PlainTextOfAnEditAndOfAText) {
  EXPECT_EQ(functions->Call(kPlainText, {Reference(Letter())}).value.text, L"plain bold end");
  EXPECT_EQ(functions->Call(kPlainText, {Argument::Text(L"{\\rtf1\\ansi Hello\\par World}")}).value.text,
            L"Hello\nWorld");
  // A text that is no rich text comes back as it is.
  EXPECT_EQ(functions->Call(kPlainText, {Argument::Text(L"no {\\b marks} here")}).value.text, L"no {\\b marks} here");
  // Another control answers its value, converted as a text would be, with no error.
  const auto plain = functions->Call(kPlainText, {Reference(Other())});
  EXPECT_EQ(plain.value.text, L"as {\\b typed}");
  EXPECT_EQ(plain.error.number, 0u);
}

// A long rich text loses its pictures before it is converted, each with the groups that it holds: none of the
// picture's data comes out as text.
TEST_F(RichTextFunctions, ALongRichTextLosesItsPicturesWholeBeforeItsPlainTextIsRead) {
  const std::wstring data(40000, L'f');
  for (const std::wstring& picture : {L"{\\pict\\wmetafile8\\picw100\\pich100 " + data + L"}",
                                      L"{\\pict\\wmetafile8\\bliptag7{\\*\\blipuid 0a1b}" + data + L"}"}) {
    const std::wstring rich = L"{\\rtf1\\ansi Hello " + picture + L" world}";
    const std::wstring text = functions->Call(kPlainText, {Argument::Text(rich.c_str())}).value.text;
    EXPECT_EQ(text.size() < 80 ? text : text.substr(0, 40) + L"...", L"Hello  world");
  }
}

// A text that the VM knows as the full name of a rich-text edit stands for that edit, for its plain text, an attribute,
// a search and a replacement; the name of a plain edit, an unknown name, a text with a line feed and rich text itself
// are content, which comes back as it is.
TEST_F(RichTextFunctions, ATextThatNamesARichEditIsThatEdit) {
  NameTheEdits();
  struct Case {
    const wchar_t* text;
    const wchar_t* plain;
  };
  for (const Case c : {Case{L"Letters.Letter", L"plain bold end"}, Case{L"Letters.Plain", L"Letters.Plain"},
                       Case{L"Letters.Nobody", L"Letters.Nobody"}, Case{L"Letters.Letter\n", L"Letters.Letter\n"},
                       Case{L"{\\rtf1 Letters.Letter}", L"Letters.Letter"}}) {
    const auto plain = functions->Call(kPlainText, {Argument::Text(c.text)});
    EXPECT_EQ(plain.value.text, c.plain) << c.text;
    EXPECT_EQ(plain.error.number, 0u) << c.text;
  }
  const Argument name = Argument::Text(L"Letters.Letter");
  EXPECT_EQ(functions->Call(kSearch, {name, Argument::Text(L"BOLD")}).integer, 7);
  const auto bold =
      functions->Call(kAttribute, {Argument::Text(L"Letters.Letter", arg::kText), Argument::Integer(kBold),
                                   Argument::Integer(1, arg::kTypedValue), Argument::Integer(1), Argument::Integer(5)});
  EXPECT_EQ(bold.value.text, L"0");
  const auto replaced =
      functions->Call(kReplace, {name, Argument::Text(L"Hi"), Argument::Integer(1), Argument::Integer(6)});
  EXPECT_FALSE(replaced.Failed());
  EXPECT_EQ(replaced.text, L"");
  EXPECT_EQ(WindowText(Letter().Hwnd()).substr(0, 8), L"Hi bold ");
  EXPECT_EQ(functions->Call(kPlainText, {name}).value.text, L"Hi bold end");
}

TEST_F(RichTextFunctions, AttributesOfARangeAreReadAndSet) {
  // Over a range: the value before, then the range is set.
  const auto before =
      functions->Call(kAttribute, {Reference(Letter()), Argument::Integer(kBold),
                                   Argument::Integer(1, arg::kTypedValue), Argument::Integer(1), Argument::Integer(5)});
  EXPECT_EQ(before.value.text, L"0");
  CHARRANGE plain = {0, 5};
  SendMessageW(Letter().Hwnd(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&plain));
  EXPECT_EQ(functions->Call(kAttribute, {Reference(Letter()), Argument::Integer(kBold)}).value.text, L"1");
  // A selection partly bold reads as the empty text, not false.
  CHARRANGE mixed = {4, 8};
  SendMessageW(Letter().Hwnd(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&mixed));
  EXPECT_EQ(functions->Call(kAttribute, {Reference(Letter()), Argument::Integer(kBold)}).value.text, L"");
  // A size set on the selection: 10.5 points are 210 twips, read back as 10.5.
  CHARRANGE first = {0, 5};
  SendMessageW(Letter().Hwnd(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&first));
  functions->Call(kAttribute,
                  {Reference(Letter()), Argument::Integer(kSize), Argument::Text(L"10.5", arg::kTypedValue)});
  CHARFORMAT2W format = {};
  format.cbSize = sizeof format;
  SendMessageW(Letter().Hwnd(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_EQ(format.yHeight, 210);
  EXPECT_EQ(functions->Call(kAttribute, {Reference(Letter()), Argument::Integer(kSize)}).value.text, L"10.5");
  // A plain edit is no rich-text edit.
  EXPECT_EQ(functions->Call(kAttribute, {Reference(Other()), Argument::Integer(kBold)}).error.number, kNoRichTextEdit);
}

// Colours, faces and the alignment set on the selection, as the rich edit holds them and as they read back; the
// automatic colours read as their own numbers.
TEST_F(RichTextFunctions, ColoursFacesAndTheAlignmentAreSetAndReadBack) {
  const HWND hWnd = Letter().Hwnd();
  CHARRANGE first = {0, 5};
  SendMessageW(hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&first));
  auto set = [&](int32_t attribute, Argument value) {
    return functions->Call(kAttribute, {Reference(Letter()), Argument::Integer(attribute), value});
  };
  auto read = [&](int32_t attribute) {
    return functions->Call(kAttribute, {Reference(Letter()), Argument::Integer(attribute)}).value.text;
  };
  auto format = [&] {
    CHARFORMAT2W f = {};
    f.cbSize = sizeof f;
    SendMessageW(hWnd, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&f));
    return f;
  };
  struct Colour {
    int32_t attribute;
    int32_t colour;
    int32_t automatic;  // the language's automatic colour
    uint32_t automaticReads;
    DWORD effect;
    COLORREF CHARFORMAT2W::* field;
  };
  for (const Colour& c :
       {Colour{kColour, 0x0000C0, -3, 0xF4000000, CFE_AUTOCOLOR, &CHARFORMAT2W::crTextColor},
        Colour{kBackground, 0x80FF80, -1, 0xFF000000, CFE_AUTOBACKCOLOR, &CHARFORMAT2W::crBackColor}}) {
    SCOPED_TRACE(c.attribute);
    set(c.attribute, Argument::Integer(c.colour, arg::kTypedValue));
    EXPECT_EQ(format().*c.field, COLORREF(c.colour));
    EXPECT_FALSE(format().dwEffects & c.effect);
    EXPECT_EQ(read(c.attribute), std::to_wstring(c.colour));
    set(c.attribute, Argument::Integer(c.automatic, arg::kTypedValue));
    EXPECT_TRUE(format().dwEffects & c.effect);
    EXPECT_EQ(read(c.attribute), std::to_wstring(int32_t(c.automaticReads)));
  }

  struct Face {
    const wchar_t* name;
    BYTE charset;
  };
  for (const Face& f :
       {Face{L"Wingdings", SYMBOL_CHARSET}, Face{L"arial narrow", ANSI_CHARSET}, Face{L"Tahoma", DEFAULT_CHARSET}}) {
    set(kFace, Argument::Text(f.name, arg::kTypedValue));
    EXPECT_EQ(read(kFace), f.name);
    // The system's rich edit answers the set it chose for the default one.
    if (f.charset != DEFAULT_CHARSET) EXPECT_EQ(format().bCharSet, f.charset) << f.name;
  }

  struct Alignment {
    int32_t value;
    WORD paragraph;
    const wchar_t* reads;
  };
  for (const Alignment& a : {Alignment{1, PFA_CENTER, L"1"}, Alignment{2, PFA_RIGHT, L"2"},
                             Alignment{3, PFA_JUSTIFY, L"3"}, Alignment{7, PFA_LEFT, L"0"}}) {
    set(kAlignment, Argument::Integer(a.value, arg::kTypedValue));
    PARAFORMAT2 paragraph = {};
    paragraph.cbSize = sizeof paragraph;
    SendMessageW(hWnd, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
    EXPECT_EQ(paragraph.wAlignment, a.paragraph) << a.value;
    EXPECT_EQ(read(kAlignment), a.reads) << a.value;
  }
}

// An HTML edit's selection is read and changed by its page: 36 points are HTML size 7; bold has no reading.
TEST_F(RichTextFunctions, AnHtmlEditsAttributesGoToItsPage) {
  Control page = Edit(L"Page").At(20, 20, 300, 100);
  page.Own<EditPart>().Multiline().html = 1;
  OpenWindow& pages = Open(Window(L"Pages").Size(360, 150).Add(std::move(page)));
  ControlHandle edit = pages[L"Page"];
  edit.Set(Property::kValue, std::wstring(L"<p>some words</p>"));
  oxhost::browser::PageState* state = oxhost::browser::StateInWindow(edit.Hwnd());
  ASSERT_NE(state, nullptr);
  const auto set =
      functions->Call(kAttribute, {Reference(edit), Argument::Integer(kSize), Argument::Text(L"36", arg::kTypedValue)});
  EXPECT_FALSE(set.Failed());
  EXPECT_EQ(state->fontSize, 7);
  EXPECT_EQ(functions->Call(kAttribute, {Reference(edit), Argument::Integer(kSize)}).value.text, L"36");
  const auto bold = functions->Call(kAttribute, {Reference(edit), Argument::Integer(kBold)});
  EXPECT_EQ(bold.error.number, kRefusedByThePage);
  EXPECT_EQ(bold.value.text, L"");
}

TEST_F(RichTextFunctions, SearchFindsTextOfAnotherCase) {
  CHARRANGE start = {0, 0};
  SendMessageW(Letter().Hwnd(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&start));
  EXPECT_EQ(functions->Call(kSearch, {Reference(Letter()), Argument::Text(L"BOLD")}).integer, 7);
  EXPECT_EQ(functions->Call(kSearch, {Reference(Letter()), Argument::Text(L"absent")}).integer, 0);
  EXPECT_EQ(functions->Call(kSearch, {Argument::Text(L"{\\rtf1\\ansi one two}"), Argument::Text(L"two")}).integer, 5);
}

TEST_F(RichTextFunctions, ReplacingInsertingAndAppending) {
  functions->Call(kInsert, {Reference(Letter()), Argument::Text(L"Dear "), Argument::Integer(1)});
  functions->Call(kAppend, {Reference(Letter()), Argument::Text(L" now")});
  EXPECT_EQ(WindowText(Letter().Hwnd()).substr(0, 24), L"Dear plain bold end now");
  functions->Call(kReplace, {Reference(Letter()), Argument::Text(L"Hi"), Argument::Integer(1), Argument::Integer(5)});
  EXPECT_EQ(WindowText(Letter().Hwnd()).substr(0, 8), L"Hi plain");
  const auto replaced = functions->Call(kReplace, {Argument::Text(L"{\\rtf1\\ansi abc}"), Argument::Text(L"X"),
                                                   Argument::Integer(2), Argument::Integer(3)});
  EXPECT_EQ(replaced.text.rfind(L"{\\rtf1", 0), 0u);
  EXPECT_NE(replaced.text.find(L"aXc"), std::wstring::npos) << replaced.text;
}

// A position counts from 1 in every syntax: one before the first inserts at the start, into a rich-text edit by
// reference, by its full name, or into a content text.
TEST_F(RichTextFunctions, APositionBeforeTheFirstInsertsAtTheStartInEverySyntax) {
  NameTheEdits();
  EXPECT_FALSE(functions->Call(kInsert, {Reference(Letter()), Argument::Text(L"1"), Argument::Integer(-1)}).Failed());
  const auto named =
      functions->Call(kInsert, {Argument::Text(L"Letters.Letter"), Argument::Text(L"2"), Argument::Integer(-1)});
  EXPECT_FALSE(named.Failed());
  EXPECT_EQ(named.text, L"");
  EXPECT_EQ(WindowText(Letter().Hwnd()), L"21plain bold end");
  const auto content =
      functions->Call(kInsert, {Argument::Text(L"{\\rtf1\\ansi abc}"), Argument::Text(L"X"), Argument::Integer(-1)});
  EXPECT_EQ(functions->Call(kPlainText, {Argument::Text(content.text)}).value.text.substr(0, 4), L"Xabc");
}

// A source text that the VM knows as the full name of a rich-text edit takes the text itself and the answer is
// empty; a plain edit takes nothing, by reference or by name, and any other source is content: the name of a plain
// edit, a short name, a text with a line feed and an empty text.
TEST_F(RichTextFunctions, ASourceThatNamesAnEditIsThatEdit) {
  NameTheEdits();
  const auto appended = functions->Call(kAppend, {Argument::Text(L"Letters.Letter"), Argument::Text(L" now")});
  EXPECT_FALSE(appended.Failed());
  EXPECT_EQ(appended.text, L"");
  const auto inserted =
      functions->Call(kInsert, {Argument::Text(L"Letters.Letter"), Argument::Text(L"Dear "), Argument::Integer(1)});
  EXPECT_EQ(inserted.text, L"");
  EXPECT_EQ(WindowText(Letter().Hwnd()).substr(0, 24), L"Dear plain bold end now");
  // A plain edit is no rich-text edit: by reference an error, by name content, and it is left as it was.
  const std::wstring plain = WindowText(Other().Hwnd());
  for (const int32_t number : {kInsert, kAppend}) {
    std::vector<Argument> arguments = {Reference(Other()), Argument::Text(L"so ")};
    if (number == kInsert) arguments.push_back(Argument::Integer(1));
    EXPECT_EQ(functions->Call(number, arguments).error.number, kNoRichTextEdit) << number;
    arguments[0] = Argument::Text(L"Letters.Plain");
    EXPECT_NE(functions->Call(number, arguments).text, L"") << number;
  }
  EXPECT_EQ(WindowText(Other().Hwnd()), plain);
  // Not a name: a short name the VM does not know, a text with a line feed, and an empty one.
  for (const wchar_t* source : {L"Letter", L"Letters.Letter\n"}) {
    const auto content = functions->Call(kAppend, {Argument::Text(source), Argument::Text(L"!")});
    EXPECT_EQ(functions->Call(kPlainText, {Argument::Text(content.text)}).value.text.substr(0, 6), L"Letter") << source;
  }
  EXPECT_EQ(WindowText(Letter().Hwnd()).substr(0, 24), L"Dear plain bold end now");
  const auto empty = functions->Call(kAppend, {Argument::Text(L""), Argument::Text(L"only")});
  EXPECT_EQ(functions->Call(kPlainText, {Argument::Text(empty.text)}).value.text, L"only");
}

BOOL CALLBACK CollectHiddenParent(HWND hWnd, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(hWnd, name, 16);
  if (_wcsicmp(name, L"Static") == 0 && !IsWindowVisible(hWnd) &&
      (GetWindowLongW(hWnd, GWL_STYLE) & 0xCF0000) == 0xCF0000)
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(hWnd);
  return TRUE;
}
std::vector<HWND> HiddenParents() {
  std::vector<HWND> found;
  EnumThreadWindows(GetCurrentThreadId(), CollectHiddenParent, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The calling object converts its rich texts in one hidden edit, made on the first conversion and reused; a plain
// text and a text that is no rich text need none.
TEST_F(RichTextFunctions, PlainTextConversionsShareOneHiddenEdit) {
  const std::vector<HWND> before = HiddenParents();
  EXPECT_EQ(functions->Call(kPlainText, {Argument::Text(L"no marks")}).value.text, L"no marks");
  EXPECT_EQ(HiddenParents().size(), before.size());
  EXPECT_EQ(functions->Call(kPlainText, {Argument::Text(L"{\\rtf1\\ansi one}")}).value.text, L"one");
  const std::vector<HWND> first = HiddenParents();
  ASSERT_LE(first.size(), before.size() + 1);
  EXPECT_EQ(functions->Call(kPlainText, {Argument::Text(L"{\\rtf1\\ansi two {\\b three}}")}).value.text, L"two three");
  EXPECT_EQ(functions->Call(kPlainText, {Reference(Other())}).value.text, L"as {\\b typed}");
  EXPECT_EQ(HiddenParents(), first);
  EXPECT_EQ(first.size(), before.size() + 1);
}

// Another control's value is taken as a text would be: the full name of a rich-text edit gives that edit's plain
// text, and a column's value is converted from rich text.
TEST_F(RichTextFunctions, AnotherControlsValueIsTakenAsAText) {
  NameTheEdits();
  Other().Set(Property::kValue, std::wstring(L"Letters.Letter"));
  EXPECT_EQ(functions->Call(kPlainText, {Reference(Other())}).value.text, L"plain bold end");
  Other().Set(Property::kValue, std::wstring(L"{\\rtf1\\ansi in {\\i plain}}"));
  EXPECT_EQ(functions->Call(kPlainText, {Reference(Other())}).value.text, L"in plain");
}

// Another control's plain text, read after a call that failed on it, reports no error: nothing of the failure (its
// number, level, definition, message or details) is left in the caller's record.
TEST_F(RichTextFunctions, PlainTextAfterAFailedCallLeavesNoError) {
  const auto failed = functions->Call(kAttribute, {Reference(Other()), Argument::Integer(kBold)});
  ASSERT_EQ(failed.error.number, kNoRichTextEdit);
  ASSERT_NE(failed.error.debug, L"") << "the failure leaves its details in the record";
  const auto plain = functions->Call(kPlainText, {Reference(Other())});
  EXPECT_EQ(plain.value.text, L"as {\\b typed}");
  EXPECT_FALSE(plain.Failed());
  EXPECT_EQ(plain.error.number, 0u);
  EXPECT_EQ(plain.error.definitionCode, 0);
  EXPECT_EQ(plain.error.message, L"");
  EXPECT_EQ(plain.error.debug, L"");
}

// Code that works with byte strings gets the plain text and the face name as byte strings (code 0x13); other code
// gets strings.
TEST_F(RichTextFunctions, ByteStringCodeGetsByteStrings) {
  struct Mode {
    explicit Mode(int32_t mode) { host::SetStringMode(mode); }
    ~Mode() { host::SetStringMode(0); }
  };
  constexpr uint8_t kByteString = 0x13;
  CHARRANGE first = {0, 5};
  SendMessageW(Letter().Hwnd(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&first));
  const auto face = functions->Call(kAttribute, {Reference(Letter()), Argument::Integer(kFace)});
  EXPECT_NE(face.value.code, kByteString);
  ASSERT_NE(face.value.text, L"");
  for (const int32_t mode : {1, 2}) {
    Mode bytes(mode);
    const auto plain = functions->Call(kPlainText, {Reference(Letter())});
    EXPECT_EQ(plain.value.code, kByteString) << mode;
    EXPECT_EQ(plain.value.text, L"plain bold end") << mode;
    const auto bytesFace = functions->Call(kAttribute, {Reference(Letter()), Argument::Integer(kFace)});
    EXPECT_EQ(bytesFace.value.code, kByteString) << mode;
    EXPECT_EQ(bytesFace.value.text, face.value.text) << mode;
  }
  Mode strings(3);
  EXPECT_NE(functions->Call(kPlainText, {Reference(Letter())}).value.code, kByteString);
}

TEST_F(RichTextFunctions, AFileIsLoadedIntoTheEdit) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"ox-load-file.rtf";
  FILE* file = _wfopen(path.c_str(), L"wb");
  ASSERT_NE(file, nullptr);
  fputs("{\\rtf1\\ansi loaded {\\b from} \\'e9t\\'e9}", file);
  fclose(file);
  const auto loaded = functions->Call(kLoadFile, {Reference(Letter()), Argument::Text(path, arg::kText)});
  EXPECT_EQ(loaded.integer, 1);
  EXPECT_FALSE(loaded.Failed());
  // Taken as rich text: the marks are gone, the bold word is bold.
  EXPECT_EQ(WindowText(Letter().Hwnd()), L"loaded from \u00e9t\u00e9");
  CHARRANGE word = {7, 11};
  SendMessageW(Letter().Hwnd(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&word));
  EXPECT_EQ(functions->Call(kAttribute, {Reference(Letter()), Argument::Integer(kBold)}).value.text, L"1");
  // A file that cannot be read is a lesser error and changes nothing.
  const auto missing = functions->Call(kLoadFile, {Reference(Letter()), Argument::Text(path + L".absent", arg::kText)});
  EXPECT_EQ(missing.integer, 0);
  EXPECT_EQ(missing.error.level, 2);
  EXPECT_EQ(WindowText(Letter().Hwnd()), L"loaded from \u00e9t\u00e9");
  // A plain edit takes nothing.
  const auto plain = functions->Call(kLoadFile, {Reference(Other()), Argument::Text(path, arg::kText)});
  EXPECT_EQ(plain.integer, 0);
  EXPECT_EQ(plain.error.number, kNoRichTextEdit);
  DeleteFileW(path.c_str());
}

}  // namespace
}  // namespace ox::authoring
