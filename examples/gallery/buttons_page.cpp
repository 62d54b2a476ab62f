// Buttons and labels: the kinds of buttons, a toggle, labels aligned three ways, and a label that the buttons'
// event code writes on.
#include <memory>
#include <string>

#include "pages.h"

using namespace ox::authoring;

namespace {
// Gives the three alignment samples a background of their own, so that the edges of each rectangle
// show and the place of the text inside it can be judged.
constexpr uint32_t kCardColour = Rgb(255, 255, 255);
constexpr int32_t kLeft = 24;
// With kLeft as the margin on both sides this fills the window's width: 24 + 472 + 24 = 520. Both
// rows below rely on it: Cancel ends at 372 + 100 = 472, and the three samples with their gaps
// take 3 * 152 + 2 * 8 = 472. A change here means new offsets there.
constexpr int32_t kWidth = 472;
}  // namespace

OX_GALLERY_PAGE(buttons, L"Buttons and labels") {
  // The names given to the controls are the keys by which the event code finds them, so renaming
  // Send, Draft, Cancel or Status here needs the same change below.
  page.design =
      Window(L"GalleryButtons")
          .Title(L"ox220obj gallery: buttons and labels")
          .Size(520, 340)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Buttons and labels", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"Click a button: its event code writes on the label below.", kLeft, 56,
                                 kWidth))
          .Add(Button(L"Send")
                   .Caption(L"&Send")
                   .Kind(ButtonKind::kValidation)
                   .At(kLeft, 92, 100, 30)
                   .Font(ox::gallery::kFace, 9))
          .Add(Button(L"Draft").Caption(L"Save &draft").At(kLeft + 112, 92, 100, 30).Font(ox::gallery::kFace, 9))
          .Add(Button(L"Pin").Caption(L"&Pin").Toggle().At(kLeft + 224, 92, 100, 30).Font(ox::gallery::kFace, 9))
          .Add(Button(L"Cancel")
                   .Caption(L"Cancel")
                   .Kind(ButtonKind::kCancel)
                   .At(kLeft + 372, 92, 100, 30)
                   .Font(ox::gallery::kFace, 9))
          .Add(Label(L"Status")
                   .Caption(L"Nothing sent yet.")
                   .At(kLeft, 138, kWidth, 28)
                   .Font(ox::gallery::kFace, 10, true)
                   .TextColour(ox::gallery::kAccentColour))
          .Add(ox::gallery::Note(L"Alignments", L"Labels align their text to the left, the centre or the right:", kLeft,
                                 184, kWidth))
          .Add(Label(L"Start")
                   .Caption(L"Left")
                   .At(kLeft, 210, 152, 40)
                   .Background(kCardColour)
                   .Font(ox::gallery::kFace, 10)
                   .TextColour(ox::gallery::kInkColour)
                   .Align(Align::kStart, Align::kCentre)
                   .Padding(10, 0))
          .Add(Label(L"Middle")
                   .Caption(L"Centre")
                   .At(kLeft + 160, 210, 152, 40)
                   .Background(kCardColour)
                   .Font(ox::gallery::kFace, 10)
                   .TextColour(ox::gallery::kInkColour)
                   .Align(Align::kCentre, Align::kCentre))
          .Add(Label(L"End")
                   .Caption(L"Right")
                   .At(kLeft + 320, 210, 152, 40)
                   .Background(kCardColour)
                   .Font(ox::gallery::kFace, 10)
                   .TextColour(ox::gallery::kInkColour)
                   .Align(Align::kEnd, Align::kCentre)
                   .Padding(10, 0))
          .Add(Label(L"Multiline")
                   .Caption(L"A label wraps a longer text over several lines when its rectangle is tall enough "
                            L"for them, in the font of its style.")
                   .At(kLeft, 262, kWidth, 48)
                   .Font(ox::gallery::kFace, 9)
                   .TextColour(ox::gallery::kMutedColour));
  // The handlers keep a reference to the window and run at later clicks, so the window object must
  // outlive them.
  page.events = [](OpenWindow& window) {
    // The count is on the heap because this function has returned by the time a click comes. The
    // handler's captured pointer keeps it alive, and copies of the handler would share the one
    // count.
    auto sent = std::make_shared<int>(0);
    window[L"Send"].On(Event::kClick, [&window, sent] {
      // Counts before the text is built, so the first click gives "Sent 1 time." and the second
      // "Sent 2 times."
      ++*sent;
      window[L"Status"].Set(Property::kCaption,
                            L"Sent " + std::to_wstring(*sent) + (*sent == 1 ? L" time." : L" times."));
    });
    // Replaces the label's text but leaves the count alone: Send, Draft, Send ends with "Sent 2
    // times."
    window[L"Draft"].On(Event::kClick, [&window] { window[L"Status"].Set(Property::kCaption, L"Draft saved."); });
    // Cancel doesn't reset the count either; this handler only writes the label.
    window[L"Cancel"].On(Event::kClick, [&window] { window[L"Status"].Set(Property::kCaption, L"Cancelled."); });
  };
}
