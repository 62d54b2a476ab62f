// Edit fields: a single-line name with its cue text, a date typed through its mask, a right-aligned amount, a quantity
// with its calculator button, a password, a city that remembers what was typed in it, a multi-line note with its scroll
// bar, an HTML page, a rich-text letter with its formatting bar and a note whose addresses are links.
#include <string>

#include "controls/edit.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 612;
constexpr int32_t kLabelWidth = 120;
constexpr int32_t kFieldLeft = kLeft + kLabelWidth;
constexpr int32_t kFieldWidth = 240;
constexpr int32_t kRowHeight = 24;
constexpr int32_t kRowStep = 36;
constexpr int32_t kTop = 92;
// The letter's row leaves room above it for the formatting bar that floats over it. The letter is as wide as the
// bar, which would otherwise reach over the field beside it; the note of links has the row below.
constexpr int32_t kLetterTop = kTop + 6 * kRowStep + 26;
constexpr int32_t kLetterWidth = kWidth - kLabelWidth;
constexpr int32_t kLetterHeight = 72;
constexpr int32_t kLinksTop = kLetterTop + kLetterHeight + 12;
constexpr int32_t kLinksHeight = 60;

Control Caption(const wchar_t* name, const wchar_t* text, int32_t row) {
  return Label(name)
      .Caption(text)
      .At(kLeft, kTop + row * kRowStep, kLabelWidth, kRowHeight)
      .Font(ox::gallery::kFace, 9)
      .TextColour(ox::gallery::kInkColour)
      .Align(Align::kStart, Align::kCentre);
}

Control Field(const wchar_t* name, int32_t row, int32_t height = kRowHeight) {
  return Edit(name).At(kFieldLeft, kTop + row * kRowStep, kFieldWidth, height);
}
}  // namespace

OX_GALLERY_PAGE(edits, L"Edit fields") {
  Control name = Field(L"Name", 0);
  name.Own<EditPart>().Cue(L"First and last name");
  Control amount = Field(L"Amount", 1);
  amount.Own<EditPart>().Alignment(2).MaxLength(12).clearButton = 3;
  // Beside the amount, a number whose frame holds the button of the calculator.
  constexpr int32_t kQuantityLeft = kFieldLeft + kFieldWidth + 24;
  Control quantityCaption = Caption(L"QuantityCaption", L"Quantity", 1);
  quantityCaption.At(kQuantityLeft, kTop + kRowStep, 72, kRowHeight);
  Control quantity = Edit(L"Quantity").At(kQuantityLeft + 72, kTop + kRowStep, 132, kRowHeight);
  quantity.Own<EditPart>().Kind(EditKind::kNumeric).calculator = 1;
  // Beside the name, a date typed through its mask: the separators stand and only digits go in.
  Control dateCaption = Caption(L"DateCaption", L"Date", 0);
  dateCaption.At(kQuantityLeft, kTop, 72, kRowHeight);
  Control date = Edit(L"Date").At(kQuantityLeft + 72, kTop, 132, kRowHeight);
  date.Own<EditPart>().Kind(EditKind::kDate).Mask(L"JJ/MM/AAAA");
  Control secret = Field(L"Secret", 2);
  secret.Own<EditPart>().Password();
  Control note = Field(L"Note", 3, 96);
  note.Own<EditPart>().Multiline().Bars(EditBars::kAlways, EditBars::kNone);
  note.Own<EditPart>().autoHScroll = 0;
  // Beside the password, a city whose entries are kept; beside the note, an HTML page on the host's web browser.
  Control cityCaption = Caption(L"CityCaption", L"City", 2);
  cityCaption.At(kQuantityLeft, kTop + 2 * kRowStep, 72, kRowHeight);
  Control city = Edit(L"City").At(kQuantityLeft + 72, kTop + 2 * kRowStep, 132, kRowHeight);
  city.Own<EditPart>().keepHistory = 1;
  Control html = Edit(L"Page").At(kQuantityLeft, kTop + 3 * kRowStep, 204, 96);
  html.Own<EditPart>().Multiline().html = 1;
  // Below the letter, a note that underlines the addresses in its text and opens them when clicked.
  Control links = Edit(L"Links").At(kFieldLeft, kLinksTop, kFieldWidth, kLinksHeight);
  links.Own<EditPart>().Multiline().links = 1;
  Control letter = Edit(L"Letter").At(kFieldLeft, kLetterTop, kLetterWidth, kLetterHeight);
  letter.Own<EditPart>().Multiline().richText = 1;
  // No links in the letter: under Wine every RTF stream whose last paragraph mark ends it leaves two heap blocks of
  // the system's rich edit behind, and a rich edit's links copy its RTF at each change.
  // Its formatting bar is always up above it: bold, italic, the face and the alignment of its selection.
  letter.Own<EditPart>().toolbar = 1;
  letter.Own<EditPart>().keepToolbar = 1;
  // A rich text given by the description shows as such once the field's window comes.
  letter.InitialValue(
      L"{\\rtf1\\ansi{\\fonttbl{\\f0 Segoe UI;}}{\\colortbl;\\red180\\green30\\blue30;}"
      L"\\f0\\fs18 Dear {\\b reader},\\par this letter is {\\i rich} and {\\cf1 coloured}.\\par Replies "
      L"to {\\b www.example.org/letters}}");
  // The sunken frames' lower and right sides in the shadow shade: in the highlight shade they would vanish against
  // the page's pale background.
  for (Control* field : {&name, &date, &amount, &quantity, &secret, &city, &note, &html, &links, &letter})
    field->Own<EditPart>().style.field.line = kShadeSecond;
  page.design = Window(L"GalleryEdits")
                    .Title(L"ox220obj gallery: edit fields")
                    .Size(660, kLinksTop + kLinksHeight + 20)
                    .Background(ox::gallery::kPageColour)
                    .Add(ox::gallery::Heading(L"Heading", L"Edit fields", kLeft, 20, kWidth))
                    .Add(ox::gallery::Note(L"Hint", L"Click a field and type.", kLeft, 56, kWidth))
                    .Add(Caption(L"NameCaption", L"Name", 0))
                    .Add(name)
                    .Add(dateCaption)
                    .Add(date)
                    .Add(Caption(L"AmountCaption", L"Amount", 1))
                    .Add(amount)
                    .Add(quantityCaption)
                    .Add(quantity)
                    .Add(Caption(L"SecretCaption", L"Password", 2))
                    .Add(secret)
                    .Add(cityCaption)
                    .Add(city)
                    .Add(Caption(L"NoteCaption", L"Note", 3))
                    .Add(note)
                    .Add(html)
                    .Add(Caption(L"LetterCaption", L"Letter", 6).At(kLeft, kLetterTop, kLabelWidth, kRowHeight))
                    .Add(letter)
                    .Add(Caption(L"LinksCaption", L"Links", 6).At(kLeft, kLinksTop, kLabelWidth, kRowHeight))
                    .Add(links);
  page.events = [](OpenWindow& window) {
    // A field with text shows the cross that empties it.
    window[L"Amount"].Set(Property::kValue, std::wstring(L"1250.00"));
    window[L"Quantity"].Set(Property::kValue, std::wstring(L"12"));
    window[L"Date"].Set(Property::kValue, std::wstring(L"20270102"));
    window[L"Page"].Set(
        Property::kValue,
        std::wstring(L"<html><BODY bgColor=#FFF1C8>An HTML page, edited in the browser.</BODY></html>"));
    window[L"Links"].Set(Property::kValue,
                         std::wstring(L"See www.example.org/help\r\nor ftp://files.example.net/pub\r\nfor the files."));
  };
}
