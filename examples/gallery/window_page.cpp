// The window itself: opened by name, centred, with its title, client size and colour from its description; its
// controls follow its edges when it is resized, and its own button closes it.
#include "pages.h"

using namespace ox::authoring;

OX_GALLERY_PAGE(window, L"The window") {
  page.design =
      Window(L"GalleryWindow")
          .Title(L"ox220obj gallery: the window")
          .Size(520, 300)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"A window opened by name", 24, 20, 472))
          .Add(
              ox::gallery::Note(L"Line1", L"Its title, client size and colour come from its description.", 24, 56, 472))
          .Add(ox::gallery::Note(L"Line2", L"Resize it: the buttons keep to the right-hand corner.", 24, 76, 472))
          .Add(Label(L"Panel")
                   .Caption(L"This panel stretches with the window.")
                   .At(24, 112, 472, 96)
                   .Background(Rgb(255, 255, 255))
                   .Font(ox::gallery::kFace, 10)
                   .TextColour(ox::gallery::kInkColour)
                   .Align(Align::kCentre, Align::kCentre)
                   .StretchWidth()
                   .StretchHeight())
          .Add(Button(L"About")
                   .Caption(L"&About")
                   .At(304, 240, 92, 30)
                   .Font(ox::gallery::kFace, 9)
                   .AnchorRight()
                   .AnchorBottom())
          .Add(Button(L"Close")
                   .Caption(L"&Close")
                   .Kind(ButtonKind::kCancel)
                   .At(404, 240, 92, 30)
                   .Font(ox::gallery::kFace, 9)
                   .AnchorRight()
                   .AnchorBottom());
  page.events = [](OpenWindow& window) {
    window[L"About"].On(Event::kClick, [&window] {
      window[L"Panel"].Set(Property::kCaption, L"A window of ox220obj.dll, described in bytes and opened by name.");
    });
    // The click's code closes the window that raised it.
    window[L"Close"].On(Event::kClick, [&window] { window.Close(); });
  };
}
