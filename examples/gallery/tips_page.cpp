// Rich text, found words and tooltips: labels that draw RTF in its own colours and fonts, wrapped to their width;
// a right-aligned note whose found words are highlighted, the current one in its own colour; buttons whose
// tooltips are marked up, painted by the library at the size it measures.
#include <string>

#include "calls/function_calls.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
// Heading, texts and buttons start at this left edge. The second column starts at 264, and its 232
// wide boxes end at 496, the same right edge as the 472 wide heading.
constexpr int32_t kLeft = 24;
constexpr int32_t kColumn = 264;
constexpr int32_t kSearchWindowText = 560;
constexpr int32_t kWholeWords = 2;
constexpr uint32_t kCurrentColour = Rgb(0, 128, 64);
constexpr uint32_t kFoundColour = Rgb(214, 80, 0);

// The colour table opens with an empty entry, so \cf1 is the first colour given (22, 96, 180),
// \cf2 the second and \cf3 the third. \fs counts half points, so 19 is 9.5 points. Where two
// spaces follow a control word, the first ends the word and the second is drawn.
constexpr wchar_t kRichText[] =
    L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red22\\green96\\blue180;\\red200\\green40\\blue40;"
    L"\\red34\\green40\\blue49;}\\f0\\fs19\\cf3 Orders from \\b\\cf1 Brantwick\\b0\\cf3  ship in "
    L"\\i two days\\i0 ; \\cf2\\b late payers\\b0\\cf3  wait for their payment first.}";

constexpr wchar_t kNotes[] =
    L"An order ships once it is paid. A second order from the same customer waits until the first order has left "
    L"the warehouse, and a cancelled order is never shipped.";

Control Section(const wchar_t* name, const wchar_t* text, int32_t x, int32_t y) {
  return Label(name)
      .Caption(text)
      .At(x, y, 232, 18)
      .Font(ox::gallery::kFace, 9, true)
      .TextColour(ox::gallery::kInkColour);
}

// Takes the width from the caller, so the same text wraps differently in each label.
Control Rich(const wchar_t* name, int32_t x, int32_t y, int32_t width, int32_t height) {
  return Label(name).Caption(kRichText).RichText().Multiline().At(x, y, width, height).Background(Rgb(255, 255, 255));
}

// The row and the size are fixed and x alone varies: at 24 and 140, two buttons 104 wide leave a
// gap of 12.
Control Tip(const wchar_t* name, const wchar_t* caption, const std::wstring& tip, int32_t x) {
  return Button(name).Caption(caption).At(x, 268, 104, 28).Font(ox::gallery::kFace, 9).Tooltip(tip);
}
}  // namespace

OX_GALLERY_PAGE(tips, L"Rich text, highlights and tooltips") {
  const std::wstring kEscape(1, L'\x1B');
  // The sums run from left to right and need a std::wstring on one side of each plus. With the
  // escape character held as a std::wstring, the literals after it can be appended one by one.
  const std::wstring shipTip = L"Ship the order" + kEscape + L"PG+" + L"\r\n" + kEscape + L"TB" + L"Twelve items, " +
                               kEscape + L"TR" + L"two on back order";
  const std::wstring holdTip = L"Hold the order until the customer's payment arrives";
  page.design =
      Window(L"GalleryTips")
          .Title(L"ox220obj gallery: rich text, highlights and tooltips")
          .Size(520, 320)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Rich text, highlights and tooltips", kLeft, 20, 472))
          .Add(ox::gallery::Note(L"Line", L"RTF drawn in its own colours; found words marked where they wrap.", kLeft,
                                 56, 472))
          .Add(Section(L"RichTitle", L"Rich text, at two widths", kLeft, 88))
          .Add(Rich(L"RichWide", kLeft, 110, 232, 52))
          .Add(Rich(L"RichNarrow", kLeft, 170, 150, 84))
          .Add(Section(L"FoundTitle", L"Found words, right-aligned", kColumn, 88))
          .Add(Label(L"Notes")
                   .Caption(kNotes)
                   .Multiline()
                   .Align(Align::kEnd)
                   .Font(ox::gallery::kFace, 9)
                   .TextColour(ox::gallery::kInkColour)
                   .Background(Rgb(255, 255, 255))
                   .Padding(6, 4)
                   .At(kColumn, 110, 232, 144))
          .Add(Tip(L"Ship", L"&Ship", shipTip, kLeft))
          .Add(Tip(L"Hold", L"&Hold", holdTip, kLeft + 116))
          .Add(ox::gallery::Note(L"TipNote", L"Rest the mouse on a button for its tooltip.", kColumn, 274, 232));
  // Runs on the open window, since the search needs a live window object to work on.
  page.events = [](OpenWindow& window) {
    ox::host::Functions functions(window.GetHost().Library());
    if (!functions.Ready()) return;
    // Self gives a handle with an empty name, which resolves to the window itself rather than to
    // one of its controls. The current colour goes before the colour of the other found words.
    functions.Call(kSearchWindowText, {ox::host::Argument::Object(window.Self().Object(), ox::arg::kObjectDesignation),
                                       ox::host::Argument::Text(L"order"), ox::host::Argument::Integer(kWholeWords),
                                       ox::host::Argument::Integer(int32_t(kCurrentColour)),
                                       ox::host::Argument::Integer(int32_t(kFoundColour))});
  };
}
